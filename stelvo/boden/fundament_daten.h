// The plain records that cross the call frame of the foundation checks: the
// foundation, a soil layer in front of it, the load resultant of one
// combination at the base and the required safeties of a combination. The
// project record holds the foundation by value and the wall analysis fills
// it; the checks only read it (except the taken-over flag, which the checks
// set and the owner clears whenever the record changes).
//
// Units: m, kN, kN/m (strip, per metre), kN/m2, kN/m3, angles in degrees.
#pragma once

constexpr int FUNDAMENT_NAME_MAX = 31;  // characters of a layer name

enum Fundament_Grundriss {
  GRUNDRISS_KREIS = 0,
  GRUNDRISS_STREIFEN = 1,
  GRUNDRISS_RECHTECK = 2,
  // 3 or more: a polygon with that many corners
};

// A soil layer of the ground in front of the footing; the first one begins
// at the terrain there.
struct Fundament_Schicht {
  char name[FUNDAMENT_NAME_MAX + 1];
  double dicke;
  double gamma;          // above ground water
  double gamma_auftrieb;  // below ground water
  double phi;
  double kohaesion;
  double beiwert;        // layer coefficient; <= 0 (at 2 decimals): not given
  double wert_7;         // carried into the layer table and the earth-pressure layer
  double delta;          // wall-friction angle; below -0.0001: not given
  double faktor;
  double e_s;            // stiffness modulus, kN/m2
};

struct Fundament_Daten {
  int norm;              // 0 DIN 1054:1976 (global safety), 1 DIN 1054:2005, 2 EN 1997-1 with DIN 1054:2010
  int momente_aus;       // nonzero: the checks take both moments as 0
  char zeichen_n;        // letter of the normal-force symbol
  char zeichen_m;        // letter of the moment symbols
  int grundriss;         // Fundament_Grundriss, or the corner count of a polygon
  double *x;             // circle: [0] radius; rectangle: [0] side b_x; polygon: x coordinates
  double *y;             // strip: [0] width; rectangle: [0] side b_y; polygon: y coordinates
  double dicke;          // height of the foundation body
  double wichte;
  double e_modul;
  double verhaeltnis;
  double einbindetiefe;  // depth of the base below the terrain in front
  int schichten_gegeben;
  double bodenwert;
  int anzahl_schichten;
  Fundament_Schicht *schichten;
  double wassertiefe;    // below the terrain in front; 99: none
  int erdwiderstand_ein;
  int erdwiderstand_verfahren;  // 0 at-rest pressure, 1 plane, 2 curved from the limit angle on
  double grenzwinkel;           // friction-angle limit of method 2
  int wandreibung_klasse;       // 0..3 roughness class, above 3: each layer's angle
  double wandreibung_verhaeltnis;  // delta/phi of a layer without angle
  int kohaesion_ein;
  int kohaesion_anteil;         // percent
  int uebernommen;              // taken over into the checks' working state
};

// The resultant of one combination about the centre of the base. For the
// strip x runs along the wall: V, H_y and M_x carry the loads.
struct Sohlfugen_Last {
  double V;        // compression positive
  double H_x, H_y;
  double M_x;      // about the x axis: its lever arm runs along y
  double M_y;
  double H_luft;   // the air-side horizontal part (sliding)
};

// The five required global safeties of a combination.
struct Kombination_Sicherheiten {
  double eta[5];
};

// The block of check options that some check types start from cleared.
struct Nachweis_Optionsblock {
  int wahl;
  double wert_1, wert_2;
  int schalter_1, schalter_2;
  int zeilenmarke;
};

// Writes the defaults (one x and one y value of 1.0, one default layer,
// allocated) and returns the layer.
Fundament_Schicht *Default_Fundament_Daten(Fundament_Daten *d);
void Init_Fundament_Schicht(Fundament_Schicht *s);
// Frees the coordinates and layers and sets their counts to 0.
void Free_Fundament_Daten(Fundament_Daten *d);
// Every field; coordinates and layers into the destination's own storage.
void Copy_Fundament_Daten(Fundament_Daten *dst, const Fundament_Daten *src);
// How many x and y values the plan shape holds (the circle its radius).
int Fundament_Werteanzahl(const Fundament_Daten *d);
void Init_Sohlfugen_Last(Sohlfugen_Last *l);
void Init_Faktorsatz(Kombination_Sicherheiten *k);
void Clear_Option_Block(Nachweis_Optionsblock *o);
