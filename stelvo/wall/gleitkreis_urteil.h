// The verdict of the slope-failure check, computed without the list: the
// smallest ratio eta_vorh / eta_erf of the rows against 1.0, read as a safety
// or (in the utilisation mode of the run) as its reciprocal, with the line
// the list shows and the note a failure leaves for the summary; or the
// reason why no check could be made.
#pragma once

#include "stelvo/boden/nachweis_urteil.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/wall/gleitkreis_lauf.h"

// The shared verdict (not made: no sensible circle; met: the smallest ratio,
// at two decimals, is at least 1) with the rows it was read from.
struct Gleitkreis_Urteil : Nachweis_Urteil {
  double kleinstes = UNBEGRENZT;  // the smallest ratio; UNBEGRENZT or more: no circle
  int massgebend = -1;       // the first row with the smallest ratio, -1 with none sensible
};

// The utilisation of a ratio eta_vorh / eta_erf: its reciprocal, capped at
// VERHAELTNIS_UNBEGRENZT as the other checks cap theirs, for a ratio at or
// next to 0 (a circle that nothing holds, as with phi = 0 and c = 0).
double Gleitkreis_Ausnutzung(double verhaeltnis);

// The verdict over the ratios of n rows (UNBEGRENZT or more: no circle); the
// smallest of them decides.
Gleitkreis_Urteil Beurteile_Gleitkreise(const WSM_Gleitkreis_Lauf* lauf, int n, const double* verhaeltnis);
// The verdict of a check that cannot be made: its reason and its note.
Gleitkreis_Urteil Gleitkreis_Ohne_Nachweis(const char* grund, const char* notiz);

