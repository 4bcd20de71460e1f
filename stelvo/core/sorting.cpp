// Sorting, bit and number helpers of the tool layer.
#include "stelvo/core/sorting.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"

namespace {

// Equality within this distance is not transitive: 0, 0.000008 and 0.000016 are equal pairwise as
// neighbours, yet the first is less than the third.
constexpr double TOLERANCE = 0.00001;

int compare_doubles(double a, double b) {
  const double d = a - b;
  if (d > -TOLERANCE && d < TOLERANCE) return 0;
  return d < 0 ? -1 : 1;
}

// Compares instead of subtracting, because a difference such as INT_MIN - 1 would overflow.
int compare_ints(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A merge sort: the tolerance makes "equal" non-transitive, which a merge
// sort survives without ever reading outside the array (unlike the
// unguarded insertion steps of quicksort-style sorts).
template <class T, class Compare>
void merge_sort(T* data, int n, Compare cmp) {
  if (n < 2) return;
  std::vector<T> scratch(static_cast<size_t>(n));
  // Sorted runs double in length per pass. For n = 5 the widths are 1, 2 and 4; at width 2 the
  // runs [0,2) and [2,4) merge, while [4,5) has no partner.
  for (int width = 1; width < n; width *= 2) {
    for (int lo = 0; lo < n; lo += 2 * width) {
      // Both bounds are cut at n, so a last run without a partner gets mid == hi and is simply
      // copied.
      const int mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
      // The right element is taken when it is strictly smaller; on a tie the left one goes first,
      // so equal elements keep their order.
      int i = lo, j = mid, k = lo;
      while (i < mid && j < hi) scratch[k++] = cmp(data[j], data[i]) < 0 ? data[j++] : data[i++];
      while (i < mid) scratch[k++] = data[i++];
      while (j < hi) scratch[k++] = data[j++];
    }
    // The next pass reads its runs from data, so the merged result has to go back before width
    // doubles.
    std::copy(scratch.begin(), scratch.end(), data);
  }
}

void fill_index(int* index, int n) {
  for (int i = 0; i < n; ++i) index[i] = i;
}

// Sorts positions and leaves values untouched: {3, 1, 2} gives the index {1, 2, 0} ascending and
// {0, 2, 1} descending. Descending swaps the comparator's arguments rather than reversing the
// result, so ties keep the caller's order in both directions.
void sort_index_doubles(int n, const double* values, int* index, int ascending) {
  if (n < 1 || !values || !index) return;
  fill_index(index, n);
  // The comparators hold the array: sorts on several threads at once (the
  // slip-circle search) each read their own.
  if (ascending) merge_sort(index, n, [values](int i, int j) { return compare_doubles(values[i], values[j]); });
  else merge_sort(index, n, [values](int i, int j) { return compare_doubles(values[j], values[i]); });
}

// Decides duplicates and key runs by the caller's decimals, independently of the TOLERANCE that
// orders the values.
bool rounds_to_zero(double distance, int decimals) {
  return Round_To_Decimals(std::fabs(distance), decimals) == 0.0;
}

}  // namespace

void Index_Sort_Ascending(const double* values, int* index, int n) { sort_index_doubles(n, values, index, 1); }

void Index_Sort_Doubles(int n, const double* values, int* index, int ascending) {
  sort_index_doubles(n, values, index, ascending);
}

void Index_Sort_Ints(int n, const int* values, int* index, int ascending) {
  if (n < 1 || !values || !index) return;
  fill_index(index, n);
  if (ascending) merge_sort(index, n, [values](int i, int j) { return compare_ints(values[i], values[j]); });
  else merge_sort(index, n, [values](int i, int j) { return compare_ints(values[j], values[i]); });
}

void Sort_Doubles(int n, double* values, int ascending) {
  if (n < 2 || !values) return;
  if (ascending) merge_sort(values, n, compare_doubles);
  else merge_sort(values, n, [](double a, double b) { return compare_doubles(b, a); });
}

// Compacts in place: kept never exceeds i, so no unread value is overwritten. Entries from the
// returned count up to n - 1 are leftovers of the sorted array.
int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals) {
  if (n < 1 || !values) return 0;
  Sort_Doubles(n, values, ascending);
  // Each value is compared with its neighbour in the sorted array, not with
  // the last value kept: a chain of close neighbours collapses to its first.
  int kept = 1;
  double previous = values[0];
  for (int i = 1; i < n; ++i) {
    const double v = values[i];
    if (!rounds_to_zero(v - previous, decimals)) values[kept++] = v;
    previous = v;
  }
  return kept;
}

// With keys {2, 1, 2}, second {9, 5, 4}, ascending and a positive secondary flag, order starts as
// {1, 0, 2}. The run of equal keys is then reordered to {1, 2, 0}, giving keys {1, 2, 2} and
// second {5, 4, 9}.
int Sort_Value_Pairs(int n, double* keys, int ascending, double* second, int secondary, int decimals) {
  if (n < 1 || !keys || !second) return 0;
  // The copies hold the original positions that order refers to; writing the result straight from
  // keys and second would overwrite entries still needed.
  const std::vector<double> k(keys, keys + n), s(second, second + n);
  std::vector<int> order(static_cast<size_t>(n));
  sort_index_doubles(n, k.data(), order.data(), ascending);
  if (secondary > 0) {
    int start = 0;
    // Runs one step past the end so that the last run is closed too; the i < n test must come
    // first to keep order[n] from being read.
    for (int i = 1; i <= n; ++i) {
      const bool run_goes_on = i < n && rounds_to_zero(k[order[i]] - k[order[i - 1]], decimals);
      if (run_goes_on) continue;
      if (i - start >= 2) {
        merge_sort(order.data() + start, i - start,
                   [&s](int a, int b) { return compare_doubles(s[a], s[b]); });
      }
      start = i;
    }
  }
  for (int i = 0; i < n; ++i) {
    keys[i] = k[order[i]];
    second[i] = s[order[i]];
  }
  return 0;
}

void Swap_Doubles(double* a, double* b) {
  const double t = *a;
  *a = *b;
  *b = t;
}

int Index_Of_Extreme(int n, const double* values, int flag) {
  if (n < 2 || !values) return 0;
  int best = 0;
  for (int i = 1; i < n; ++i) {
    if (flag ? values[i] > values[best] : values[i] < values[best]) best = i;
  }
  return best;
}

void Min_Max_Index(int n, const double* values, int* index_min, int* index_max) {
  if (n <= 0 || !values) return;
  // Values at or beyond these limits never win, and an index without a winner stays 0.
  double lo = 1e200, hi = -1e200;
  int imin = 0, imax = 0;
  for (int i = 0; i < n; ++i) {
    if (values[i] < lo) {
      lo = values[i];
      imin = i;
    }
    if (values[i] > hi) {
      hi = values[i];
      imax = i;
    }
  }
  if (index_min) *index_min = imin;
  if (index_max) *index_max = imax;
}

// Without values the result is the start value 1e31 with index 0, so index 0 alone does not prove
// that a minimum was found.
double Min_With_Index(const double* values, int n, int* index) {
  double lo = 1e31;
  int at = 0;
  for (int i = 0; values && i < n; ++i) {
    if (values[i] < lo) {
      lo = values[i];
      at = i;
    }
  }
  if (index) *index = at;
  return lo;
}

double Max_With_Index(const double* values, int n, int* index) {
  double hi = -1e31;
  int at = 0;
  for (int i = 0; values && i < n; ++i) {
    if (values[i] > hi) {
      hi = values[i];
      at = i;
    }
  }
  if (index) *index = at;
  return hi;
}

namespace {
// A shift by 32 or more is undefined, hence the mask: bit 33 acts as bit 1 and bit -1 as bit 31.
// The unsigned type lets bit 31 be used.
unsigned bit_mask(int bit) { return 1u << (static_cast<unsigned>(bit) & 31u); }
}  // namespace

int Bit_Test(int flags, int bit) { return (static_cast<unsigned>(flags) & bit_mask(bit)) ? 1 : 0; }

int Bit_Set(int* flags, int bit) {
  *flags = static_cast<int>(static_cast<unsigned>(*flags) | bit_mask(bit));
  return 1;
}

int Bit_Clear(int* flags, int bit) {
  *flags = static_cast<int>(static_cast<unsigned>(*flags) & ~bit_mask(bit));
  return 1;
}

int Bit_Assign(int value, int* flags, int bit) {
  if (value) Bit_Set(flags, bit);
  else Bit_Clear(flags, bit);
  return *flags;
}

double Normalize_Angle_360(double degrees) {
  // fmod keeps the sign of its first argument: 750 gives 30, while -30 stays -30 and becomes 330
  // below.
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0) r = 0.0;  // a tiny negative remainder rounds up to 360
  return r + 0.0;           // no negative zero
}

// The upper half circle moves down one turn: 270 becomes -90, and 180 becomes -180.
double Normalize_Angle_180(double degrees) {
  const double r = Normalize_Angle_360(degrees);
  return r >= 180.0 ? r - 360.0 : r;
}

// The mean ordinate is R / L, so the two ends add up to 2R / L, and the moment about the left end
// fixes the right one. R = 12, L = 6, e = 4 gives right = 4 * (2 - 1) = 4 and left = 0; e = 3
// gives 2 at both ends.
void Trapezoid_Ordinates(double* left, double* right, double R, double e, double L) {
  if (std::fabs(L) < 0.00001) {
    *left = 0.0;
    *right = 0.0;
    return;
  }
  *right = 2.0 * R / L * (3.0 * e / L - 1.0);
  *left = 2.0 * R / L - *right;
}

// For x {2, 0}, y {20, 0} and a = 3 the index is {1, 0}, and the line through (0, 0) and (2, 20)
// extrapolates to 30.
double Interpolate_Unsorted(int n, const double* x, const double* y, double a) {
  if (n < 1 || !x || !y) return 0.0;
  if (n == 1) return y[0];
  // The byte count is passed as an int, so n is limited before the multiplication can overflow.
  if (n > INT_MAX / static_cast<int>(sizeof(int))) Exit_Out_Of_Memory();
  int* index = static_cast<int*>(Alloc_Block(nullptr, n * static_cast<int>(sizeof(int)), 0));
  Index_Sort_Ascending(x, index, n);
  // Abscissae equal at 4 decimals stand in the order of the caller's arrays.
  for (int i = 0; i + 1 < n; ++i) {
    if (rounds_to_zero(x[index[i]] - x[index[i + 1]], 4) && index[i] > index[i + 1]) {
      const int t = index[i];
      index[i] = index[i + 1];
      index[i + 1] = t;
    }
  }
  int first = n - 2;  // no interval holds a: the last two points extrapolate
  if (a <= x[index[0]]) {
    first = 0;
  } else {
    // The first interval holding a wins, so at a step the interval to its left is used: with
    // sorted x {0, 1, 1, 2} and a = 1 it is the one from 0 to 1.
    for (int i = 0; i + 1 < n; ++i) {
      if (x[index[i]] <= a && a <= x[index[i + 1]]) {
        first = i;
        break;
      }
    }
  }
  // The coordinates are copied out before the index is freed, as the returns below no longer have
  // it.
  const double xa = x[index[first]], ya = y[index[first]];
  const double xb = x[index[first + 1]], yb = y[index[first + 1]];
  Free_And_Null(&index);
  // The exact test is enough to prevent a division by zero; abscissae that are merely close still
  // give a slope.
  if (xa != xb) return ya + (yb - ya) / (xb - xa) * (a - xa);
  if (ya == yb) return ya;
  return a >= 0 ? 1e100 : -1e100;
}
