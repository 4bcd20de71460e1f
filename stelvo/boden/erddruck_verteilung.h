// Earth-pressure distribution over the wall height: turns a soil profile and
// its settings into depth sections with stresses, wall friction,
// coefficients (with citations) and ordinates, for one side of the wall
// (side 0 passive, other values active).
//
// The library keeps its working state in one static module record (working
// copies of profile and settings, working layers and their ordinate records)
// and serves one calculation at a time.
#pragma once

#include "stelvo/boden/erddruck_records.h"

// Per-layer working record of a calculation.
struct Erddruck_Ordinate {
  double gamma;          // unit weight used (above or below the water table)
  double kohaesion;      // cohesion used
  double k_c;            // cohesion coefficient with the layer's wall friction
  double k_c0;           // cohesion coefficient with wall friction 0
  double k_c_faktor;     // 2 where the coefficient's formula gives half the full form, else 1
  char kc_gleichung[101];  // citation of this layer's cohesion coefficient
  char kc_quelle[131];
  int gelaende_index;    // governing ground-surface segment, -1 none
  double beta;           // ground inclination acting on the layer
  double beta_faktor;    // factor of the ground-surface influence
  double gelaende_last;  // load of the raised ground on the layer
  double *verhaeltnis;   // per ground-surface segment
  double *tiefe_1;
  double *tiefe_2;
  double faktor_oben;    // share of the overburden reaching the layer top
  double faktor_unten;   // the same at the bottom
};

// The module state, one per thread.
struct Erddruck_Modul {
  Erddruck_Profil profil;      // working copy; its layers are cut and split
  Erddruck_Vorgaben vorgaben;  // working copy
  Erddruck_Ordinate *ordinaten;
  int kapazitaet;              // layer and ordinate records allocated
  int ordinaten_allokiert;     // ordinate records physically allocated
  int normjahr;                // 0 or 2021
  double *schicht_neigung;     // ground inclination per working layer
  int anzahl_neigung;
};

Erddruck_Modul *Get_Erddruck_Modul();
// Releases all memory the module keeps for the calling thread (a thread
// that ends after using it calls it last).
void Free_Erddruck_Modul_Faden();

int Calc_Erddruck_Verteilung(int side, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben,
                             Erddruck_Abschnitt **abschnitte);
// Working copies of profile and settings for a calculation that builds on the
// module state: sub-layers when the settings' breite is positive, aktivanteil
// clamped to [0, 1], room for `mehr` further layers. Release_Erddruck_Modul
// restores the layer count and releases the working profile and the arrays
// of the ordinate records.
void Prepare_Erddruck_Modul(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, int mehr);
void Release_Erddruck_Modul();
void Calc_Erddruck_Ordinaten(int side, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben);
int Split_Erddruck_Schicht(int i, double x);
void Unterteile_Erddruck_Schichten();
void Calc_Ersatzbreiten(double *breite_g, double *breite_c, double t, double phi);
void Init_Erddruck_Ordinate(Erddruck_Ordinate *o);
void Scale_Erddruck_Abschnitt(Erddruck_Abschnitt *a, double x);
void Scale_Erddruck_Abschnitte(int n, Erddruck_Abschnitt *a, double c, double limit);
int Append_Erddruck_Abschnitt_Kopien(int count, Erddruck_Abschnitt **abschnitte, int n,
                                     const Erddruck_Abschnitt *quelle);
double Calc_Grenztiefe(int *anzahl, Erddruck_Schicht **schichten, int verfahren, double wert);

// Wall-friction angle of a working layer for one side (magnitude, degrees):
// the given angle, else the active ratio, else the passive rule bounded by
// delta_p_max and phi - delta_p_abstand.
double Calc_Erddruck_Wandreibung(int side, const Erddruck_Schicht *s);

// Coefficients of a working layer whose limit and at-rest values are given:
// they hold for level ground; where the ground rises at beta (degrees) the
// formulas' growth from level ground to beta is added to both. Returns the
// coefficient mixed by the profile's aktivanteil; *K and *K0 receive the
// limit and at-rest values.
double Mix_Erddruckbeiwert_Vorgabe(int side, const Erddruck_Schicht *s, double beta, double delta, double *K,
                                   double *K0);

// ---- ground surface, influence lines, relieving platform ------------------
void Apply_Erddruck_Gelaende(int side);
double Calc_Tiefe_Linie_Phi(int side, int index, double *verhaeltnis, double x, double z);
double Calc_Tiefe_Linie_Gleitflaeche(int side, int index, double *verhaeltnis, double x, double z);
int Apply_Erddruck_Kragplatte();

// ---- edition switch and small services --------------------------------------
int Set_Erddruck_Normjahr(int jahr);
int Set_Erddruck_Normjahr_2021();
int Get_Erddruck_Normjahr();
double Div_Cos_Winkeldifferenz(double a, int flag, double b, double x);
int Get_Erddruck_Schichtgrenzen(int side, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben,
                                int unbenutzt, int flag);
