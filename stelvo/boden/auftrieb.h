// Safety against uplift: the normal force in the base of every combination
// against the uplift force of the ground water on the footing.
#pragma once

#include <cstdio>

#include "stelvo/boden/fundament_daten.h"
#include "stelvo/boden/klaffende_fuge.h"

constexpr double WICHTE_WASSER = 10.0;  // kN/m3

struct Auftrieb_Optionen {
  double reserve;   // not read by the check
  int massgebend;   // row-start number of the table
  Nachweis_Druckfunktion drucken;  // called after the introduction when set
};

void Init_Auftrieb_Optionen(Auftrieb_Optionen *o);

// Results: q = eta_vorh / eta_erf with eta_vorh = V / N_a and eta_erf the
// fifth required safety of the combination; 999 for every combination when
// the ground water does not reach the base (nothing is written then).
// Returns 0.
int Nachweis_Auftrieb(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *S,
                      const Kombination_Sicherheiten *K, Auftrieb_Optionen *o, int notizliste, double *ergebnisse);
