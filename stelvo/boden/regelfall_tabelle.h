// Base pressure of the simplified method of DIN 1054 for standard cases: the
// tables of the allowable base pressure (non-cohesive soil with and without
// a settlement limit, four cohesive soils, rock) and the value of one load
// combination with its factor f, the table reference for the list, or the
// reason why the method does not apply.
//
// Both operations read the embedment depth and the ground-water depth of the
// current Fundament_Zustand; they keep no state of their own.
#pragma once

#include <cstdio>

typedef void (*Regelfall_Druckfunktion)(FILE *liste);

// The options of the base-pressure check (one record per check type).
struct Regelfall_Optionen {
  double bodengutachten;     // kN/m2 from the soil report; negative: use the tables
  int bodenart;              // 0 non-cohesive, 1 cohesive, 2 rock
  int setzungsempfindlich;   // non-cohesive soil only
  int hohe_festigkeit;       // non-cohesive soil only: the value is raised
  double erhoehung;          // factor of that raise (1.5 = 50 %)
  int bodentyp;              // cohesive: 0 silt, 1 mixed-grained, 2 clayey silt, 3 clay
  int konsistenz;            // 0 stiff, 1 semi-firm, 2 firm
  int lagerung;              // rock: 0 uniform firm mass, 1 changing layers or jointed
  int zustand;               // rock: 0 sound, 1 brittle or weathered
  int massgebend;            // row-start number of the listed run
  Regelfall_Druckfunktion drucken;  // called after the explanatory texts when set
  int zeilenmarke_aus;       // 0: the governing row of both tables is marked
};

void Init_Optionen_Regelfall(Regelfall_Optionen *o);

constexpr int REGELFALL_TEXT_KURZ = 47;      // failure text of the non-cohesive value
constexpr int REGELFALL_TEXT_MAX = 99;       // failure text of a combination
constexpr int REGELFALL_REFERENZ_MAX = 13;   // "Tabelle A 6.1"

// Value of the non-cohesive table (bearing capacity governs) for an effective
// base a x b under N with the horizontal forces H_a along a and H_b along b;
// 150 for the shallow or narrow footing, -1 with a text when the method does
// not apply. f and an empty text are written on every other path.
double Tabellenwert_Nichtbindig(double *f, char *text, double a, double b, double N, double H_a,
                                double H_b);

// Value of one combination: a is the larger effective side (0 strip, -1
// circle), b the smaller (r' of a circle), H_a and H_b the horizontal forces
// along them, b_min the smaller side of the plan. Negative when the method
// does not apply (-1 width, depth or soil outside the tables, -2 load
// inclination or horizontal load), with the reason in text. The reference
// names the table read and keeps its previous value when no table was
// chosen; the narrow-width flag is only ever set.
double Tabellenwert_Regelfall(const Regelfall_Optionen *o, double a, double b, double N, double H_a,
                              double H_b, double b_min, double *f, char *text, char *referenz,
                              int *schmal);
