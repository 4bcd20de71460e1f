// Rounding, guarded power, table interpolation and digit counts.
//
// Round_To_Decimals is the rounding used all over the program before values
// are compared or printed; the interpolation routines read the design tables
// (column tables and two-way tables with keys in the first row and column).
#pragma once

#include <cmath>

namespace rounding_detail {

// Exact powers of ten 10^0 ... 10^18.
inline constexpr double kPowersOfTen[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                            1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                            1e14, 1e15, 1e16, 1e17, 1e18};

// floor(v), the same double, without a library call for |v| < 2^52 (where
// every integer is a double and truncation is exact).
inline double Floor_Exact(double v) {
  if (!(std::fabs(v) < 4503599627370496.0)) return std::floor(v);
  const double t = static_cast<double>(static_cast<long long>(v));
  return t > v ? t - 1.0 : t == v ? v : t;  // v itself when whole (keeps -0)
}

// Round_To_Decimals for n outside 0 ... 13.
double Round_To_Decimals_Other(double x, int n);

}  // namespace rounding_detail

// x rounded to n decimals: floor(x * 10^n + 0.5) / 10^n for n from 0 to 13,
// so halves go towards plus infinity for either sign (-2.5 -> -2). For n of
// 14 and more the value is formatted with n decimals and read back.
// Inline: the tolerance tests of the geometry call it in their inner loops.
inline double Round_To_Decimals(double x, int n) {
  if (n >= 0 && n <= 13) {
    const double p = rounding_detail::kPowersOfTen[n];
    return rounding_detail::Floor_Exact(x * p + 0.5) / p;
  }
  return rounding_detail::Round_To_Decimals_Other(x, n);
}

// Round_To_Decimals(d, k) <= 0 for k from 0 to 13, the same answer, the
// rounding taken only near the bound (d up to 1.5 units of the k-th decimal).
inline bool Rounds_Not_Above_Zero(double d, int k) {
  if (d <= 0) return true;
  if (d > 1.5 / rounding_detail::kPowersOfTen[k]) return false;
  return Round_To_Decimals(d, k) <= 0;
}

// Round_To_Decimals(a, k) == 0 for k from 0 to 13, the same answer, the
// rounding taken only near the bound.
inline bool Rounds_To_Zero(double a, int k) {
  if (a >= 0 && a < 0.25 / rounding_detail::kPowersOfTen[k]) return true;
  if (a > 1.5 / rounding_detail::kPowersOfTen[k]) return false;
  return Round_To_Decimals(a, k) == 0;
}

// Round_To_Decimals(d, k) < 0 for k from 0 to 13, the same answer, the
// rounding taken only near the bound.
inline bool Rounds_Below_Zero(double d, int k) {
  if (d >= 0) return false;
  if (d < -1.5 / rounding_detail::kPowersOfTen[k]) return true;
  return Round_To_Decimals(d, k) < 0;
}

// 0 when x <= 0; x * x when e is exactly 2; pow(x, e) otherwise.
double Pow_Guarded(double x, double e);

// Interpolates the value column of a row-major table of rows x row_length
// doubles over its key column at x. Keys run ascending or descending (read
// from the first and last keys). Outside the table the end values are held
// unless extrapolate is not 0, in which case the end interval's line goes on.
// A vertical step (equal keys, different values) gives +1e100 for x >= 0 and
// -1e100 for x < 0. A table of one row gives that row's value; no rows give 0.
double Interpolate_Table_Column(const double *table, int rows, int row_length, double x,
                                int key_column, int value_column, int extrapolate);

// Interpolates a two-way table of (rows + 1) x (columns + 1) doubles: row 0
// holds the column keys from column 1 on, column 0 the row keys from row 1
// on, the rest the values. x is the row argument, y the column argument.
// Vertical steps between columns give +1e100 for y >= 0, -1e100 for y < 0.
// A table of one row or one column answers that row's or column's values;
// no rows or columns give 0.
double Interpolate_Table_2D(const double *table, int rows, int columns, double x, double y,
                            int extrapolate);

// Number of decimal digits of v, 1 at least (0 and negative numbers give 1).
int Count_Digits(int v);
