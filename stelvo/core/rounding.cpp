#include "stelvo/core/rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Buffers of the formatted rounding path (many decimals): the built format
// and the formatted number. They keep the last texts between calls.
struct Rounding_Text_State {
  char format[16];
  char number[200];
};
// One per thread: the slip-circle search rounds on several threads at once.
thread_local Rounding_Text_State g_round_text;

const double kTableTolerance = 1e-5;
const double kVerticalStep = 1e100;

}  // namespace

double rounding_detail::Round_To_Decimals_Other(double x, int n) {
  if (n < 0) {
    // No caller passes a negative count; round to whole tens, hundreds, ...
    // with the same rule of halves upwards.
    const double p = n >= -18 ? rounding_detail::kPowersOfTen[-n] : std::pow(10.0, -static_cast<double>(n));
    return std::floor(x / p + 0.5) * p;
  }
  std::snprintf(g_round_text.format, sizeof g_round_text.format, "%%.%dlf", n);
  const double shifted = x + std::pow(10.0, static_cast<double>(-n - 6));
  const int len = std::snprintf(g_round_text.number, sizeof g_round_text.number,
                                g_round_text.format, shifted);
  if (len < 0 || len >= static_cast<int>(sizeof g_round_text.number)) {
    // The text would not fit the buffer: such values (beyond about 1e180 with
    // many decimals) hold no fraction a double could show; keep the value
    // rather than read back a cut-off text.
    return x;
  }
  return std::strtod(g_round_text.number, nullptr);
}

double Pow_Guarded(double x, double e) {
  if (x <= 0.0) return 0.0;
  if (e == 2.0) return x * x;
  return std::pow(x, e);
}

double Interpolate_Table_Column(const double *table, int rows, int row_length, double x,
                                int key_column, int value_column, int extrapolate) {
  const double t = kTableTolerance;
  const int last = rows - 1;
  auto key = [&](int r) { return table[static_cast<long>(r) * row_length + key_column]; };
  auto value = [&](int r) { return table[static_cast<long>(r) * row_length + value_column]; };
  // A table of one row has no interval: its value holds everywhere. Without
  // rows there is nothing to read.
  if (rows < 1) return 0.0;
  if (rows == 1) return value(0);

  const bool ascending = key(last) > key(0);

  int i = last - 1;
  for (int r = 0; r < last; ++r) {
    if (ascending ? x <= key(r + 1) : key(r + 1) <= x) {
      i = r;
      break;
    }
  }
  int a = i;
  int b = i + 1;

  if (!extrapolate) {
    if (ascending) {
      if (x < key(0) - t) a = b = 0;
      else if (x > key(last) + t) a = b = last;
    } else {
      if (x > key(0) + t) a = b = 0;
      else if (x < key(last) - t) a = b = last;
    }
  }

  const double va = value(a);
  const double vb = value(b);
  if (std::fabs(va - vb) < t) return va;
  const double ka = key(a);
  const double kb = key(b);
  if (ka != kb) return va + (vb - va) / (kb - ka) * (x - ka);
  return x >= 0.0 ? kVerticalStep : -kVerticalStep;
}

double Interpolate_Table_2D(const double *table, int rows, int columns, double x, double y,
                            int extrapolate) {
  const double t = kTableTolerance;
  const int m = columns;
  auto column_key = [&](int j) { return table[j]; };  // row 0, columns 1 ... m
  // Without rows or columns there is nothing to read; a table of one column
  // answers that column's value over the rows.
  if (rows < 1 || m < 1) return 0.0;
  if (m == 1) return Interpolate_Table_Column(table + 2, rows, 2, x, 0, 1, extrapolate);

  const bool descending = column_key(1) > column_key(2);

  int j;
  if (!descending) {
    if (y <= column_key(2) || m <= 2) {
      j = 1;
    } else {
      j = m - 1;
      for (int c = 2; c < m; ++c) {
        if (y <= column_key(c + 1)) {
          j = c;
          break;
        }
      }
    }
  } else {
    if (y >= column_key(2) || m <= 2) {
      j = 1;
    } else {
      j = m - 1;
      for (int c = 2; c < m; ++c) {
        if (y >= column_key(c + 1)) {
          j = c;
          break;
        }
      }
    }
  }
  int ja = j;
  int jb = j + 1;

  if (!extrapolate) {
    if (!descending) {
      if (y < column_key(1) - t) ja = jb = 1;
      else if (y > column_key(m) + t) ja = jb = m;
    } else {
      if (y > column_key(1) + t) ja = jb = 1;
      else if (y < column_key(m) - t) ja = jb = m;
    }
  }

  const double *data = table + (m + 1);
  const double va = Interpolate_Table_Column(data, rows, m + 1, x, 0, ja, extrapolate);
  const double vb = Interpolate_Table_Column(data, rows, m + 1, x, 0, jb, extrapolate);
  if (std::fabs(va - vb) < t) return va;
  const double ca = column_key(ja);
  const double cb = column_key(jb);
  if (ca != cb) return va + (vb - va) / (cb - ca) * (y - ca);
  return y >= 0.0 ? kVerticalStep : -kVerticalStep;
}

int Count_Digits(int v) {
  double z = static_cast<double>(v);
  int count = 0;
  do {
    z *= 0.1;
    ++count;
  } while (std::floor((z - 1.0) * 1e8 + 0.5) * 1e-8 >= 0.0);
  return count;
}
