// Base pressure check of a shallow footing: the existing pressure on the
// effective base area against the value from the soil report or the value of
// the simplified method of DIN 1054 for standard cases (tables and factor f).
//
// Results per combination: allowable (or design) resistance over existing
// pressure, at least 1.0 when met (the safety eta under DIN 1054:1976); 0 for
// a combination that vanishes in width or lies outside the simplified method,
// and for every combination when the check stops before the combinations.
#pragma once

#include <cstdio>

#include "stelvo/boden/fundament_daten.h"
#include "stelvo/boden/regelfall_tabelle.h"

// S: the resultants of the combinations (design values under partial
// factors); S_k: the characteristic resultants, read only in code mode 2 for
// the effective base and the table value (none: S serves for both).
// voraussetzung: at least 1 when the overturning and eccentricity checks were
// met, 0 to below 1 when not, negative when they were not carried out.
// Returns 0.
int Nachweis_Sohldruck_Tabelle(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *S,
                               const Sohlfugen_Last *S_k, Regelfall_Optionen *o, double voraussetzung,
                               int notizliste, double *ergebnisse);
