// Deviations of the project's partial safety factors of DIN 1054:2005 from
// the standard tables.
#include "stelvo/wall/beiwerte_2005_pruefung.h"

#include "stelvo/wall/gr_dat01.h"

namespace {

// Compares the project's factors with the standard tables, either one cell, answered as 1 or 0, or
// the whole table, answered as a count of deviations. Both checks read flat arrays, three values a
// row, and share one tolerance.
constexpr double TOLERANCE = 0.00001;

bool equal(double value, double standard) {
  const double d = value - standard;
  return d > -TOLERANCE && d < TOLERANCE;
}

}  // namespace

int Check_Einwirkungsbeiwerte_2005(const double* a, int row, int column) {
  if (column >= 0 && column <= 2 && row >= 0 && row < 13) {
    // Compares a[33] or a[36] with 1.0 instead of a table value.
    if (row >= 11) return equal(a[3 * row], 1.0);
    return equal(a[3 * row + column], Standardwerte_Einwirkungen_2005[row][column]);
  }
  if (column != -1) return 0;
  int n = 0;
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 3; ++c) n += !equal(a[3 * r + c], Standardwerte_Einwirkungen_2005[r][c]);
  return n + !equal(a[33], 1.0) + !equal(a[36], 1.0);
}

int Check_Widerstandsbeiwerte_2005(const double* all, int row, int column) {
  // The resistances follow the 39 action values, so row 0, column 0 is all[39] and row 11, column
  // 2 is all[74].
  const double* w = all + EINWIRKUNGSBEIWERTE_2005;
  if (column >= 0 && column <= 2 && row >= 0 && row < 12)
    return equal(w[3 * row + column], Standardwerte_Widerstaende_2005[row][column]);
  if (column != -1) return 0;
  int n = 0;
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 3; ++c) n += !equal(w[3 * r + c], Standardwerte_Widerstaende_2005[r][c]);
  return n;
}
