// Slices of a slip circle: whether a trial circle gives a sliding body, its
// ends, the passive wedge at the exit end, the slices with their geometry,
// weights, water pressures and design soil values, and the geometric helpers
// on the working state (Gleitkreis_Zustand_Global()).
#pragma once

#include "stelvo/wall/gleitkreis_zustand.h"

// Result codes of Calc_Lamellen.
enum {
  LAMELLEN_OK = 0,
  LAMELLEN_KEIN_KOERPER = 1,  // centre below the terrain, < 2 terrain intersections
  LAMELLEN_DUENN = 2,         // a slice thinner than 0.001 m at its centre
  LAMELLEN_BAUWERK = 3,       // the circle cuts a structure, or the body is too narrow
  LAMELLEN_FLACH = 4          // the body is shallower than the minimum depth
};

// Sizes the scratch buffers of the run from the state's layers, terrain,
// structures and water levels (call once after building the state, before
// the first circle), and arms the slice-count message of the run.
void Size_Gleitkreis_Puffer();
// Releases the run's buffers.
void Free_Gleitkreis_Puffer();
// The message that the slice width cannot be kept as the slice count reached
// its limit: once a run; a state with Meldung_Sammeln only notes it.
void Melde_Lamellenzahl();

int Calc_Lamellen(int lamellen_min, int gleiche_breiten, int bezugspunkt_modus, double keil_y,
                  double breite_max, double koerper_breite_min, double koerper_tiefe_min);
// The mean friction angle along the circle of the slices last cut
// (Reibungswinkel_Kreis) and the limit distance of variable loads
// (Grenzabstand); taken on the first call after Calc_Lamellen, as only the
// surcharges ask for them.
void Calc_Reibung_Kreis();

// Index of the layer holding the point (on a boundary counts as inside), -1 none.
int Schicht_An_Punkt(double y, double z);
// Fills the level list of the vertical at y: each layer's first boundary
// intersection, then 1000.
void Fill_Niveaus(double y);
// Mean of the layers' phi over [z1, z2], weighted by overlap; 0 for none.
double Mittlerer_Reibungswinkel(double z1, double z2);
// Terrain level and slip-surface level (never above the terrain) at y.
void Gelaende_Und_Gleitflaeche_An(double y, double* z_t, double* z_s);
// Weight per unit area of the soil between the two levels at y (level list
// of the vertical filled by the caller).
double Bodengewicht_Saeule(double y, double z_oben, double z_unten);
// Ground-water level at y, 1000 without water line.
double Wasserstand_An(double y);
double Alte_Gelaendehoehe_An(double y);

void Init_Gleitkreis_Schicht(Gleitkreis_Schicht* schicht);
// n layers with defaults named "Schicht %d"; null for n < 1.
void Alloc_Gleitkreis_Schichten(int n, Gleitkreis_Schicht** schichten);
