// Sorts with tolerance, unique and pair sorts, extremes, bits, angles and the
// unsorted interpolation.
#include <gtest/gtest.h>

#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/core/sorting.h"

namespace {

std::vector<double> sorted_by(const std::vector<double>& v, const std::vector<int>& index) {
  std::vector<double> out;
  for (int i : index) out.push_back(v[i]);
  return out;
}

TEST(Sorting, IndexSortsAscendingAndDescending) {
  const std::vector<double> v = {3.0, -1.0, 2.5, 10.0, 0.0};
  std::vector<int> index(v.size(), -7);
  Index_Sort_Ascending(v.data(), index.data(), 5);
  EXPECT_EQ(index, (std::vector<int>{1, 4, 2, 0, 3}));
  Index_Sort_Doubles(5, v.data(), index.data(), 0);
  EXPECT_EQ(sorted_by(v, index), (std::vector<double>{10.0, 3.0, 2.5, 0.0, -1.0}));

  const std::vector<int> iv = {5, -2, 9, 5, 0};
  Index_Sort_Ints(5, iv.data(), index.data(), 1);
  EXPECT_EQ(iv[index[0]], -2);
  EXPECT_EQ(iv[index[4]], 9);
  Index_Sort_Ints(5, iv.data(), index.data(), 0);
  EXPECT_EQ(iv[index[0]], 9);
  EXPECT_EQ(iv[index[4]], -2);
}

TEST(Sorting, ValuesCloserThanTheToleranceCompareEqual) {
  // Equal values keep some order between them, but values farther apart than
  // the tolerance never swap, also among many near-equal chains.
  std::vector<double> v;
  for (int i = 0; i < 200; ++i) v.push_back((i * 37 % 200) * 0.000004);  // chains of near-equals
  v.push_back(1.000009);
  v.push_back(1.000001);
  std::vector<int> index(v.size());
  Index_Sort_Ascending(v.data(), index.data(), static_cast<int>(v.size()));
  for (size_t i = 1; i < index.size(); ++i) EXPECT_GT(v[index[i]] - v[index[i - 1]], -0.00001) << i;
  EXPECT_GE(v[index[200]], 1.0);
  EXPECT_GE(v[index[201]], 1.0);
}

struct UniqueCase {
  std::vector<double> in;
  int ascending, decimals;
  std::vector<double> out;
};

TEST(Sorting, SortUniqueDoubles) {
  const UniqueCase cases[] = {
      {{1.008, 1.0, 1.004}, 1, 2, {1.0}},           // a chain collapses to its first value
      {{1.02, 1.0}, 1, 2, {1.0, 1.02}},
      {{1.0, 3.0, 2.0, 3.0, 1.0}, 0, 3, {3.0, 2.0, 1.0}},
      {{5.0, 5.0004}, 1, 4, {5.0, 5.0004}},
      {{5.0, 5.00004}, 1, 4, {5.0}},
      {{7.0}, 1, 2, {7.0}},
  };
  for (const auto& c : cases) {
    std::vector<double> v = c.in;
    const int kept = Sort_Unique_Doubles(static_cast<int>(v.size()), v.data(), c.ascending, c.decimals);
    v.resize(static_cast<size_t>(kept));
    EXPECT_EQ(v, c.out) << c.in[0] << " decimals " << c.decimals;
  }
  EXPECT_EQ(Sort_Unique_Doubles(0, nullptr, 1, 2), 0);
  std::vector<double> d = {2.0, 1.0, 3.0};
  Sort_Doubles(3, d.data(), 0);
  EXPECT_EQ(d, (std::vector<double>{3.0, 2.0, 1.0}));
}

TEST(Sorting, ValuePairsOrderRunsByTheSecondValues) {
  std::vector<double> keys = {2.0, 1.0, 2.001, 1.0, 3.0};
  std::vector<double> second = {9.0, 5.0, 1.0, 4.0, 0.0};
  Sort_Value_Pairs(5, keys.data(), 1, second.data(), 1, 2);
  // Keys 2.0 and 2.001 are one run at 2 decimals: ordered by the second values.
  EXPECT_EQ(keys, (std::vector<double>{1.0, 1.0, 2.001, 2.0, 3.0}));
  EXPECT_EQ(second, (std::vector<double>{4.0, 5.0, 1.0, 9.0, 0.0}));

  keys = {1.0, 3.0, 2.0};
  second = {10.0, 30.0, 20.0};
  Sort_Value_Pairs(3, keys.data(), 0, second.data(), 0, 2);
  EXPECT_EQ(keys, (std::vector<double>{3.0, 2.0, 1.0}));
  EXPECT_EQ(second, (std::vector<double>{30.0, 20.0, 10.0}));
}

TEST(Sorting, Extremes) {
  const double v[] = {3.0, 7.0, 7.0, -2.0, -2.0};
  EXPECT_EQ(Index_Of_Extreme(3, v, 1), 1);
  EXPECT_EQ(Index_Of_Extreme(5, v, 0), 3);
  EXPECT_EQ(Index_Of_Extreme(1, v, 1), 0);
  int imin = -1, imax = -1;
  Min_Max_Index(5, v, &imin, &imax);
  EXPECT_EQ(imin, 3);
  EXPECT_EQ(imax, 1);
  Min_Max_Index(5, v, nullptr, &imax);  // either address may be null
  imin = imax = -1;
  Min_Max_Index(0, v, &imin, &imax);
  EXPECT_EQ(imin, -1);
  int at = -1;
  EXPECT_EQ(Min_With_Index(v, 5, &at), -2.0);
  EXPECT_EQ(at, 3);
  EXPECT_EQ(Max_With_Index(v, 5, &at), 7.0);
  EXPECT_EQ(at, 1);
  EXPECT_EQ(Min_With_Index(v, 0, &at), 1e31);
  EXPECT_EQ(at, 0);
  double a = 1.0, b = 2.0;
  Swap_Doubles(&a, &b);
  EXPECT_EQ(a, 2.0);
  EXPECT_EQ(b, 1.0);
}

TEST(Bits, NumbersAreTakenModulo32) {
  int flags = 0;
  EXPECT_EQ(Bit_Set(&flags, 33), 1);
  EXPECT_EQ(flags, 2);
  EXPECT_EQ(Bit_Test(flags, 1), 1);
  EXPECT_EQ(Bit_Test(flags, 0), 0);
  Bit_Set(&flags, 31);
  EXPECT_EQ(Bit_Test(flags, 63), 1);
  EXPECT_EQ(Bit_Clear(&flags, 31), 1);
  EXPECT_EQ(flags, 2);
  EXPECT_EQ(Bit_Assign(1, &flags, 4), 18);
  EXPECT_EQ(Bit_Assign(0, &flags, 1), 16);
}

TEST(Angles, NormalisedRanges) {
  const struct {
    double in, to360, to180;
  } cases[] = {{180, 180, -180}, {-90, 270, -90}, {360, 0, 0}, {725, 5, 5}, {-720, 0, 0}, {539, 179, 179}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(Normalize_Angle_360(c.in), c.to360) << c.in;
    EXPECT_DOUBLE_EQ(Normalize_Angle_180(c.in), c.to180) << c.in;
  }
  EXPECT_LT(Normalize_Angle_360(-1e-20), 360.0);
}

TEST(Trapezoid, EdgeOrdinates) {
  double l = -1, r = -1;
  Trapezoid_Ordinates(&l, &r, 10.0, 2.0, 4.0);
  EXPECT_DOUBLE_EQ(l, 2.5);
  EXPECT_DOUBLE_EQ(r, 2.5);
  Trapezoid_Ordinates(&l, &r, 10.0, 1.0, 3.0);
  EXPECT_NEAR(r, 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(l, 20.0 / 3.0);
  Trapezoid_Ordinates(&l, &r, 10.0, 0.0, 0.000001);
  EXPECT_EQ(l, 0.0);
  EXPECT_EQ(r, 0.0);
}

TEST(InterpolateUnsorted, IntervalsExtrapolationAndSteps) {
  Reset_Alloc_Count();
  const double x[] = {2, 0, 1};
  const double y[] = {20, 0, 10};
  const struct {
    double a, want;
  } cases[] = {{1.5, 15}, {5, 50}, {-1, -10}, {0, 0}, {2, 20}, {0.25, 2.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, x, y, c.a), c.want) << c.a;
  EXPECT_EQ(Get_Alloc_Count(), 0);  // the index array is released again

  EXPECT_EQ(Interpolate_Unsorted(0, x, y, 1.0), 0.0);
  EXPECT_EQ(Interpolate_Unsorted(1, x, y, 9.0), 20.0);
  // The first interval holding a wins, so a = 1 lies in (0, 1), not in the step.
  const double sx[] = {0, 1, 1, 2};
  const double sy[] = {0, 5, 7, 9};
  EXPECT_EQ(Interpolate_Unsorted(4, sx, sy, 1.0), 5.0);
  // Below the smallest abscissa the first two points are used: a vertical step.
  const double vx[] = {1, 1, 2};
  const double vy[] = {5, 7, 9};
  EXPECT_EQ(Interpolate_Unsorted(3, vx, vy, 0.5), 1e100);
  const double nx[] = {-1, -1, 0};
  const double ny[] = {1, 3, 4};
  EXPECT_EQ(Interpolate_Unsorted(3, nx, ny, -3.0), -1e100);
  // Abscissae equal at 4 decimals keep the order of the caller's arrays:
  // (1.00001, 8) at index 2 comes before (1, 4) at index 3, so a between them
  // falls into the interval from (0, 0), not into the steep (1, 1.00001).
  const double qx[] = {0, 2, 1.00001, 1};
  const double qy[] = {0, 0, 8, 4};
  EXPECT_NEAR(Interpolate_Unsorted(4, qx, qy, 1.000005), 8.0 / 1.00001 * 1.000005, 1e-9);
  // Equal points are no step.
  const double ex[] = {0, 1, 1};
  const double ey[] = {0, 5, 5};
  EXPECT_EQ(Interpolate_Unsorted(3, ex, ey, 1.0), 0 + 5.0);
}

}  // namespace
