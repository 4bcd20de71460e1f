// The common layer of the foundation checks: the working state taken over
// from the current Fundament_Daten (plan values, symbol texts, the layer
// table of the ground in front of the footing, the characteristic passive
// earth pressure there) and the numerical helpers the checks share.
//
// One state per program; single-threaded, not re-entrant.
#pragma once

#include <cstdio>

#include "stelvo/boden/erddruck_records.h"
#include "stelvo/boden/fundament_daten.h"

// One row of the layer table, from the terrain in front of the footing down.
struct Fundament_Schichtzeile {
  double dicke;
  double wichte;  // gamma above, gamma' below the ground-water table
  double phi;
  double kohaesion;
  double beiwert;  // given, else 0.4 with cohesion and 0.3 without
  double e_s;
  double wert_7;
  double delta;    // given, else the wall-friction ratio times phi
};

constexpr int FUNDAMENT_SYMBOL_MAX = 15;
constexpr double FUNDAMENT_MINDESTTIEFE = 100.0;  // the layer table reaches at least this deep

struct Fundament_Zustand {
  Fundament_Daten daten;  // working copy with its own coordinates and layers
  FILE *liste;            // list stream of the current check (null: silent)
  int zeilenstart;        // first combination number of the check's table
  int notizliste;
  int massgebend;         // governing combination of the last check, -1 none
  char symbol_n[FUNDAMENT_SYMBOL_MAX + 1];
  char symbol_m[FUNDAMENT_SYMBOL_MAX + 1];
  char symbol_mx[FUNDAMENT_SYMBOL_MAX + 1];
  char symbol_my[FUNDAMENT_SYMBOL_MAX + 1];
  double b_x, b_y, A, r;  // plan values; b_x = UNBEGRENZT for the strip
  // A polygon's principal axis u (along b_x) in radians counter-clockwise
  // from x; 0 for the other plans. The checks turn H and M into u, v by it.
  double winkel;
  int anzahl_zeilen;
  Fundament_Schichtzeile *zeilen;
  double E_p;  // characteristic passive earth pressure in front, kN per metre of face
  double z_s;  // depth of its resultant below the terrain in front
  Erddruck_Profil profil;  // the records behind E_p, kept for its derivation
  Erddruck_Vorgaben vorgaben;
  Erddruck_Abschnitt *abschnitte;
  int anzahl_abschnitte;
  int vorgaben_offen;  // defaults not yet written into the working copy
};

const Fundament_Zustand *Get_Fundament_Zustand();
// Frees what the state holds and gives it its values at program start
// (defaults not yet written, no combination governing): for tests.
void Reset_Fundament_Zustand();
// The list stream of the current check (kept for the checks' own writers).
void Set_Fundament_Liste(FILE *liste);
void Set_Massgebende_Kombination(int i);
int Get_Massgebende_Kombination();
// The number under which row i (from 0) of the check's table lists its
// combination: the table numbers its rows from the row-start number, from 1
// when that is not set.
int Kombinationsnummer(int i);

// The first call of every check: row-start number and note list are taken
// from every call; the record is taken over unless its flag says it was.
// 1 when it had been taken over, else 0.
int Prepare_Fundament_Daten(Fundament_Daten *d, int zeilenstart, int notizliste);
// Takes the record over unconditionally; sets its flag; 0.
int Set_Fundament_Daten(Fundament_Daten *d, int zeilenstart, int notizliste);

void Build_Fundament_Schichttabelle(int n, const Fundament_Schicht *schichten, double wassertiefe,
                                    double tiefengrenze);
// Lengthens the last row of the layer table by the given thickness (nothing
// with an empty table); the change lasts until the next take-over.
void Extend_Fundament_Schichttabelle(double zusatz);
// Passive earth pressure on the front face between two depths below the
// terrain in front, per metre of face, and the depth of its resultant.
int Calc_Erdwiderstand_Fundament(double z_oben, double t, double *E_p, double *z_s);
// The share f of the passive earth pressure mobilised against H_x and H_y
// (strip, rectangle, circle) and the moments it adds about the base.
void Calc_Erdwiderstand_Anteil(double f, double H_x, double H_y, double *R_x, double *R_y, double *dM_x,
                               double *dM_y);
// The same along the resultant horizontal force for any plan; outputs
// written only where given.
void Calc_Erdwiderstand_Anteil_Polygon(int n, const double *x, const double *y, double f, double H_x,
                                       double H_y, double *R_x, double *R_y, double *dM_x, double *dM_y);
// out[0] = M_b / N, out[1] = M_a / N; both UNBEGRENZT for |N| < 0.00001.
double *Calc_Lastausmitten(double *out, double N, double M_a, double M_b);

// Means of a layer-table column over [z, z + t] below the terrain in front
// (the value at z when t <= 0); 0 with an empty table.
double Mean_Schicht_Wichte(double t, double z);
double Mean_Schicht_Reibungswinkel(double t, double z);
double Mean_Schicht_Kohaesion(double t, double z);
double Mean_Schicht_Beiwert(double t, double z);
double Mean_Schicht_Steifemodul(double t, double z);

// Rebuilds the layer table down to z + 1 and returns the overburden z times
// the mean effective unit weight over [0, z].
double Calc_Ueberlagerungsspannung(int n, const Fundament_Schicht *schichten, double wassertiefe, double z);
