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

#include "stelvo/boden/fundament_daten.h"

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
