// Shared between the computation and the list writer of the base pressure
// check: the working columns of the last run and the pieces of its list.
#pragma once

#include <cstdio>
#include <array>
#include <string>
#include <vector>

#include "stelvo/boden/regelfall_tabelle.h"

constexpr int SOHLDRUCK_ANMERKUNGEN = 10;  // note list of the combinations outside the method

// Module storage of the check, one value per combination each.
struct Sohldruck_Felder {
  int n;
  double *N, *M_x, *M_y;       // working resultants (characteristic in code mode 2 when given)
  double *V;                   // normal force of the first set of resultants
  double *a, *b, *H_a, *H_b;   // effective sides and the horizontal forces along them
  double *sigma_E, *sigma_R, *sigma_Tab, *f, *mu, *eta;
  char referenz[REGELFALL_REFERENZ_MAX + 1];  // the table the last combination read
  int schmal;                  // a cohesive effective width was raised to 0.5 m

  std::array<double **, 14> Alle() {
    return {&N, &M_x, &M_y, &V, &a, &b, &H_a, &H_b, &sigma_E, &sigma_R, &sigma_Tab, &f, &mu, &eta};
  }
};

// Extremes and flags of one run over the combinations.
struct Sohldruck_Lauf {
  double mu_max = 0.0;
  double eta_min = 1e100;
  bool alle_anwendbar = true;
  int null_breite = -1;  // the last combination without effective width
  // The combinations outside the simplified method, with the reason.
  struct Ausserhalb {
    int kombination;
    std::string grund;
  };
  std::vector<Ausserhalb> ausserhalb;
};

const Sohldruck_Felder &Get_Sohldruck_Felder();
// 0 DIN 1054:1976, 1 DIN 1054:2005, 2 DIN 1054:2010 (from the code mode).
int Sohldruck_Modus();

// Builds the four symbol texts of the code mode (kept for the later pieces);
// heading, source and the explanatory texts, then the print callback.
void Sohldruck_Erklaerung(FILE *liste, int ebene, const Regelfall_Optionen &o);
// The hint that the overturning and eccentricity checks were not carried out.
void Sohldruck_Hinweis_Voraussetzung(FILE *liste);
// The soil-report value or the soil description with the ground-water rule;
// false when the rule stops the check.
bool Sohldruck_Baugrund(FILE *liste, const Regelfall_Optionen &o, double b_min);
// The table reference and both result tables of the run.
void Sohldruck_Tabellen(FILE *liste, const Regelfall_Optionen &o, int massgebend);
// The verdict of a run inside the method (zero width, exceeded or kept) and
// the narrow-width hint; sets mu 999 / eta 0 for a zero width.
void Sohldruck_Urteil(FILE *liste, Sohldruck_Lauf *l);
// Remarks of note list 10 and the closing line that the simplified method
// does not apply.
void Sohldruck_Schluss(FILE *liste);
// Summary lines in note list 9 and the register row.
void Sohldruck_Zusammenfassung(double mu_max, double eta_min);
