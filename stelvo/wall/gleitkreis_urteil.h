// The verdict of the slope-failure check, computed without the list: the
// smallest ratio eta_vorh / eta_erf of the rows against 1.0, read as a safety
// or (in the utilisation mode of the run) as its reciprocal, with the line
// the list shows and the note a failure leaves for the summary; or the
// reason why no check could be made.
#pragma once

#include <cstdio>
#include <string>

#include "stelvo/wall/gleitkreis_lauf.h"

struct Gleitkreis_Urteil {
  bool gefuehrt = true;      // false: no sensible circle, the check cannot be made
  bool erfuellt = true;      // the smallest ratio, at two decimals, is at least 1
  double kleinstes = 1e100;  // the smallest ratio; 1e100 or more: no circle
  int massgebend = -1;       // the first row with the smallest ratio, -1 with none sensible
  std::string zeile;         // the verdict line, or the reason no check was made
  std::string notiz;         // the note for the summary; empty when the check holds
};

// The verdict over n rows' ratios (1e100 or more: no circle) and the smallest
// ratio the check found.
Gleitkreis_Urteil Beurteile_Gleitkreise(const WSM_Gleitkreis_Lauf* lauf, int n, const double* verhaeltnis,
                                        double kleinstes);
// The verdict of a check that cannot be made: its reason and its note.
Gleitkreis_Urteil Gleitkreis_Ohne_Nachweis(const char* grund, const char* notiz);

// The verdict line, a failure as a marked warning; without a check its reason
// and the warning that the check cannot be made.
void Print_Gleitkreis_Urteil(FILE* liste, const Gleitkreis_Urteil& u);
// The note of a failed or impossible check into the note list.
void Gleitkreis_Urteil_Ablegen(const Gleitkreis_Urteil& u, int notizliste);
