// Bearing capacity of the shallow footing ("Grundbruch") to DIN 4017: the
// 2006 edition with the characteristic resistance R_n,k and the partial
// factor of each combination, and the 1979 edition (parts 1 and 2) with
// tabulated factors and global safeties. The entry chooses the edition by the
// code mode of the foundation record.
//
// Each check writes its derivation into the list (none: silent), its
// warnings into the frame's note list and its summary into note list 9, and
// files its governing value in the utilisation register. Results are the
// ratio of the admissible to the existing load per combination (at least 1.0
// when met, 99.0 under tension, 0.0 when the check cannot be made).
#pragma once

#include <cstdio>

#include "stelvo/boden/fundament_daten.h"
#include "stelvo/boden/klaffende_fuge.h"

struct Grundbruch_Optionen {
  double zweiter_winkel;  // degrees; not 0 at 3 decimals: the base inclination is shown
  double sohlneigung;     // base inclination alpha, degrees; counts for the strip only
  int bezugsgroesse;      // 1979: 1 load only, 2 shear parameters only, else both
  int tiefenbeiwerte;     // nonzero: depth factors applied and listed
  double abminderung;     // share of the passive earth pressure in front that is mobilised
  int massgebend;         // first number of the combination column
  Nachweis_Druckfunktion drucken;  // called right after the heading when set
  int zeilenmarke_aus;    // 0: the governing row of every table is marked
};

Grundbruch_Optionen *Init_Grundbruch_Optionen(Grundbruch_Optionen *o);

// Takes the record over, then runs the 2006 check (code mode not 0) or the
// 1979 check (code mode 0). Returns that check's result.
int Nachweis_Grundbruch(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *bemessung,
                        const Sohlfugen_Last *charakteristisch, const Kombination_Sicherheiten *sicherheiten,
                        const double *teilsicherheiten, Grundbruch_Optionen *o, int notizliste,
                        double *ergebnisse);

// Both return 1 when the layer table is empty (the check then reports that it
// cannot be made and fails every combination), else 0.
int Nachweis_Grundbruch_DIN4017_2006(FILE *liste, int ebene, int n, const Sohlfugen_Last *bemessung,
                                     const Sohlfugen_Last *charakteristisch, const double *teilsicherheiten,
                                     Grundbruch_Optionen *o, double *ergebnisse);
int Nachweis_Grundbruch_DIN4017_1979(FILE *liste, int ebene, int n, const Sohlfugen_Last *bemessung,
                                     const Sohlfugen_Last *charakteristisch,
                                     const Kombination_Sicherheiten *sicherheiten, Grundbruch_Optionen *o,
                                     double *ergebnisse);

// Depth of the failure body below the base for the effective width b', the
// horizontal load H along b' and the vertical load V; phi_m receives the
// mean friction angle (degrees) over that depth. Lengthens the last row of
// the layer table when the body reaches below it.
double Calc_Grundbruchtiefe(double *phi_m, double b, double H, double V);

// Shape factors for the effective sides a' >= b' (a' = 0: strip; a' < 0: a
// circle or square), the friction angle in degrees and the bearing-capacity
// factor N_d of the depth term.
void Calc_Formbeiwerte(double *nu_c, double *nu_d, double *nu_b, double a, double b, double phi, double N_d);

// Load-inclination factors of DIN 4017 part 2 (1979). 0 computed, 1 no case
// applies (all 0), 2 phi = 0 and H above A' c (kappa_d 1, the others 0).
int Calc_Lastneigungsbeiwerte_1979(double *kappa_d, double *kappa_b, double *kappa_c, double phi, double c,
                                   double H, double V, double A);
