// Eccentricity of the load resultant in the base joint: under permanent load
// the resultant must stay in the first kern (no gaping joint), under total
// load in the second kern (the joint gapes at most to the centroid).
//
// Each check writes its derivation into the list (none: silent), its
// warnings into the frame's note list and its summary into note list 9, and
// files its governing value in the utilisation register. Results are the
// ratio of the admissible to the existing measure (at least 1.0 when met,
// 999 when no eccentric load acts).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/boden/fundament_daten.h"
#include "stelvo/boden/nachweis_urteil.h"
#include "stelvo/core/unbounded.h"

typedef void (*Nachweis_Druckfunktion)(FILE *liste);

struct Ausmitte_Staendig_Optionen {
  Nachweis_Druckfunktion drucken;  // called right after the heading when set
};

struct Klaffende_Fuge_Optionen {
  double abminderung;  // share of the passive earth pressure in front that is mobilised
  int massgebend;      // governing combination number: first number of the table
  Nachweis_Druckfunktion drucken;
  int zeilenmarke_aus;  // 0: the governing row of the table is marked
};

void Init_Ausmitte_Staendig_Optionen(Ausmitte_Staendig_Optionen *o);
void Init_Klaffende_Fuge_Optionen(Klaffende_Fuge_Optionen *o);

double Nachweis_Klaffende_Fuge_Staendig(FILE *liste, int ebene, Fundament_Daten *d, Sohlfugen_Last last,
                                        Ausmitte_Staendig_Optionen *o, int notizliste);
double Nachweis_Klaffende_Fuge_Gesamtlast(FILE *liste, int ebene, Fundament_Daten *d, int n,
                                          const Sohlfugen_Last *lasten, Klaffende_Fuge_Optionen *o,
                                          int notizliste, double *ergebnisse);
// What the permanent-load check of a strip or rectangle found, computed
// without the list: the loads, the eccentricities, the measure F = e_x/b_x +
// e_y/b_y against 1/6, the verdict and its texts.
struct Ausmitte_Staendig_Ergebnis {
  double V = 0.0, M_x = 0.0, M_y = 0.0;
  bool ausmittig = false;            // a moment acts; else no table and no verdict
  bool ohne_druck = false;           // the base carries no compression: not met, whatever the moments
  double e_x = 0.0, e_y = 0.0, F = 0.0;
  double eta = VERHAELTNIS_UNBEGRENZT, mu = 0.0;  // the result filed under global safety / partial factors
  Nachweis_Urteil urteil;            // the measure against its limit, and the note when not met
  std::vector<std::string> schluss;  // where the resultant lies, and what follows
};

// What the total-load check found: per combination the loads with the
// passive relief, the eccentricities, the measure d and the result; the
// largest measure and its combination, the verdict and its texts. The arrays
// hold at least one item so that a table always gets valid columns.
struct Klaffende_Fuge_Ergebnis {
  int n = 0;                         // combinations
  std::vector<double> V, M_x, M_y, e_x, e_y, d, ergebnis;
  double grenze = 0.0;               // the admissible measure
  bool elliptisch = false;           // the rectangle's measure (e_x/b_x)^2 + (e_y/b_y)^2
  double d_max = -UNBEGRENZT;
  int massgebend = -1;
  int ohne_druck = -1;               // the first combination whose base carries no compression: not met
  bool ausmittig = false;            // the largest measure is not 0: table and verdict
  double eta = VERHAELTNIS_UNBEGRENZT, mu = 0.0;
  Nachweis_Urteil urteil;
  std::vector<std::string> schluss;
};

// Both computations read the prepared foundation data and write and file
// nothing; b_x = 1.0, b_y = the width for the strip.
Ausmitte_Staendig_Ergebnis Rechne_Klaffende_Fuge_Staendig(double b_x, double b_y, double V, double M_x, double M_y);
Klaffende_Fuge_Ergebnis Rechne_Klaffende_Fuge_Gesamtlast(int n, const Sohlfugen_Last *lasten,
                                                         const Klaffende_Fuge_Optionen *o, double b_x, double b_y,
                                                         double grenze);
// The list of a computed check (zeilenmarke_aus as for the worker below).
void Print_Klaffende_Fuge_Staendig(FILE *liste, const Ausmitte_Staendig_Ergebnis &r);
void Print_Klaffende_Fuge_Gesamtlast(FILE *liste, const Klaffende_Fuge_Ergebnis &r, const int *zeilenmarke_aus);
// Files a computed check: the note when not met, the summary lines and the
// register row; the total-load check also its governing combination.
void Klaffende_Fuge_Staendig_Ablegen(const Ausmitte_Staendig_Ergebnis &r);
void Klaffende_Fuge_Gesamtlast_Ablegen(const Klaffende_Fuge_Ergebnis &r);

// Workers of strip (b_x = 1.0, b_y = the width) and rectangle.
double Calc_Klaffende_Fuge_Staendig(double b_x, double b_y, double V, double M_x, double M_y);
double Calc_Klaffende_Fuge_Gesamtlast(int n, const Sohlfugen_Last *lasten, const Klaffende_Fuge_Optionen *o,
                                      double b_x, double b_y, const int *zeilenmarke_aus, double grenze,
                                      double *ergebnisse);
// Polygonal plans: the normal stress at the centroid per combination; every
// result 0 (no verdict); returns 0.
double Nachweis_Klaffende_Fuge_Polygon(int ecken, const double *x, const double *y, int n,
                                       const Sohlfugen_Last *lasten, double *ergebnisse);
// The older permanent-load form over a list of combinations (first kern,
// linear measure); 999 for circle and polygon.
double Nachweis_Klaffende_Fuge_Staendig_Liste(FILE *liste, int ebene, Fundament_Daten *d, int n,
                                              const Sohlfugen_Last *lasten, Nachweis_Druckfunktion *drucken,
                                              int notizliste);
