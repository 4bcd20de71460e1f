// Plays the check executor of the wall analysis for one foundation check: a
// silent run over all combinations, the first smallest result governs, its
// number + 1 goes into the option record, then a run with the list for that
// combination alone (every array advanced to it, its result written there).
#pragma once

#include <cstdio>
#include <functional>

#include "stelvo/boden/ausnutzung.h"
#include "stelvo/core/sorting.h"
#include "stelvo/lists/oli_notes.h"

namespace zktest {

// lauf (list, first combination, count): one run of the check over the
// combinations first .. first + count - 1, results written from first on.
// Returns the governing index.
inline int Nachweis_Ausfuehren(FILE *liste, int n, const double *ergebnisse, int *massgebend_feld,
                               const std::function<double(FILE *, int, int)> &lauf) {
  lauf(nullptr, 0, n);
  int g_min = 0, g_max = 0;
  Min_Max_Index(n, ergebnisse, &g_min, &g_max);
  if (massgebend_feld) *massgebend_feld = g_min + 1;
  lauf(liste, g_min, 1);
  return g_min;
}

// Empties what a check files besides its results: the frame's note list 1,
// the summary list 9 and the utilisation register (no position).
inline void Nachweis_Ablage_Leeren() {
  Oli_Notes_Open(1);
  Oli_Notes_Open(9);
  Free_Ausnutzung();
  Set_Ausnutzung_Position("");
}

}  // namespace zktest
