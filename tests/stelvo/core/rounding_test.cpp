#include "stelvo/core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RoundCase {
  double x;
  int n;
  double expected;
};

TEST(RoundToDecimals, TablePathRoundsHalvesUpwardForEitherSign) {
  const RoundCase cases[] = {
      {2.5, 0, 3.0},       {-2.5, 0, -2.0},      {-2.51, 0, -3.0},   {0.125, 2, 0.13},
      {1.23456, 3, 1.235}, {7.0, 0, 7.0},        {-0.125, 2, -0.12}, {-1.23456, 3, -1.235},
      {0.0, 5, 0.0},       {123.456789, 5, 123.45679}, {1.5e-13, 13, 2e-13},
      {-7.49, 0, -7.0},
  };
  for (const auto &c : cases) {
    EXPECT_DOUBLE_EQ(Round_To_Decimals(c.x, c.n), c.expected) << c.x << " n=" << c.n;
  }
}

// The reference: the rounding rule written out with the library's floor.
double Reference_Round(double x, int n) {
  const double p = std::pow(10.0, n);
  return std::floor(x * p + 0.5) / p;
}

TEST(RoundToDecimals, SameDoublesAsTheRuleWithTheLibraryFloor) {
  // Halves, values a hair beside them, whole numbers, zeros of both signs,
  // huge values beyond 2^52 and the non-finite ones.
  const double near_half = std::nextafter(0.5, 1.0), below_half = std::nextafter(0.5, 0.0);
  const double xs[] = {0.0,          -0.0,        0.5,         -0.5,        near_half, below_half,
                       -near_half,   -below_half, 1.5,         -1.5,        2.0,       -2.0,
                       1e-9,         -1e-9,       123.4565,    -123.4565,   4.5e15,    -4.5e15,
                       9007199254740993.0,        -9007199254740993.0,      1e300,     -1e300,
                       HUGE_VAL,     -HUGE_VAL,   0.014999999, 0.015000001, -0.0049,   -0.0051};
  for (double x : xs)
    for (int n = 0; n <= 13; ++n) {
      const double a = Round_To_Decimals(x, n), e = Reference_Round(x, n);
      EXPECT_TRUE(a == e && std::signbit(a) == std::signbit(e)) << x << " n=" << n << ": " << a << " " << e;
    }
  EXPECT_TRUE(std::isnan(Round_To_Decimals(std::nan(""), 3)));
}

TEST(RoundToDecimals, ComparisonsWithZeroAnswerAsTheRounding) {
  // Around every bound of the comparisons: 0, a quarter, a half and one and
  // a half units of the last decimal, and the neighbouring doubles.
  for (int k = 0; k <= 13; ++k) {
    const double unit = std::pow(10.0, -k);
    for (double f : {0.0, 0.25, 0.4999999, 0.5, 0.5000001, 1.0, 1.4999999, 1.5, 1.5000001, 3.0, 1e6})
      for (double sign : {1.0, -1.0}) {
        const double base = sign * f * unit;
        for (double d : {std::nextafter(base, -HUGE_VAL), base, std::nextafter(base, HUGE_VAL)}) {
          const double r = Reference_Round(d, k);
          EXPECT_EQ(Rounds_Not_Above_Zero(d, k), r <= 0) << d << " k=" << k;
          EXPECT_EQ(Rounds_Below_Zero(d, k), r < 0) << d << " k=" << k;
          EXPECT_EQ(Rounds_To_Zero(d, k), r == 0) << d << " k=" << k;
        }
      }
  }
}

TEST(RoundToDecimals, TextPathForFourteenAndMoreDecimals) {
  // The small addend 10^(-n-6) makes halves go up on the text path too.
  EXPECT_DOUBLE_EQ(Round_To_Decimals(1.234567890123456789, 14), 1.23456789012346);
  EXPECT_DOUBLE_EQ(Round_To_Decimals(0.5e-14, 14), 1e-14);
  EXPECT_DOUBLE_EQ(Round_To_Decimals(-0.4e-14, 14), 0.0);
  EXPECT_DOUBLE_EQ(Round_To_Decimals(3.0, 20), 3.0);
  EXPECT_DOUBLE_EQ(Round_To_Decimals(-42.25, 15), -42.25);
  // A value whose text would not fit the buffer is kept as it is.
  EXPECT_DOUBLE_EQ(Round_To_Decimals(1e300, 20), 1e300);
}

TEST(RoundToDecimals, NegativeDecimalsRoundToTens) {
  EXPECT_DOUBLE_EQ(Round_To_Decimals(1234.0, -2), 1200.0);
  EXPECT_DOUBLE_EQ(Round_To_Decimals(1250.0, -2), 1300.0);
}

TEST(PowGuarded, Cases) {
  EXPECT_EQ(Pow_Guarded(-1.0, 0.5), 0.0);
  EXPECT_EQ(Pow_Guarded(0.0, 3.0), 0.0);
  EXPECT_EQ(Pow_Guarded(3.0, 2.0), 9.0);
  EXPECT_DOUBLE_EQ(Pow_Guarded(4.0, 0.5), 2.0);
  EXPECT_DOUBLE_EQ(Pow_Guarded(2.0, 10.0), 1024.0);
}

// Row length 3: a dummy column between keys and values checks the indexing.
const double kAscending[] = {0, -1, 5, 10, -1, 15, 20, -1, 35};
const double kDescending[] = {20, -1, 35, 10, -1, 15, 0, -1, 5};

struct ColumnCase {
  double x;
  int extrapolate;
  double expected;
};

TEST(InterpolateTableColumn, AscendingAndDescendingGiveTheSameValues) {
  const ColumnCase cases[] = {
      {15, 0, 25},   {0, 0, 5},     {10, 0, 15},   {20, 0, 35},  {-3, 0, 5},
      {25, 0, 35},   {-3, 1, 2},    {25, 1, 45},   {5, 1, 10},
      // Within the tolerance beyond an end the end interval's line applies.
      {20.000005, 0, 35.00001}, {-0.000005, 0, 4.999995},
  };
  for (const auto &c : cases) {
    EXPECT_NEAR(Interpolate_Table_Column(kAscending, 3, 3, c.x, 0, 2, c.extrapolate), c.expected,
                1e-9)
        << "ascending x=" << c.x << " flag=" << c.extrapolate;
    EXPECT_NEAR(Interpolate_Table_Column(kDescending, 3, 3, c.x, 0, 2, c.extrapolate), c.expected,
                1e-9)
        << "descending x=" << c.x << " flag=" << c.extrapolate;
  }
  // Just beyond the tolerance the end value is held.
  EXPECT_EQ(Interpolate_Table_Column(kAscending, 3, 3, 20.00002, 0, 2, 0), 35.0);
}

TEST(InterpolateTableColumn, RepeatedKeysAndVerticalSteps) {
  const double repeated[] = {0, 0, 10, 1, 20, 2, 20, 3};
  EXPECT_DOUBLE_EQ(Interpolate_Table_Column(repeated, 4, 2, 10, 0, 1, 0), 1.0);
  EXPECT_DOUBLE_EQ(Interpolate_Table_Column(repeated, 4, 2, 15, 0, 1, 0), 1.5);

  const double step[] = {0, 0, 10, 1, 10, 2};
  EXPECT_EQ(Interpolate_Table_Column(step, 3, 2, 15, 0, 1, 1), 1e100);
  EXPECT_EQ(Interpolate_Table_Column(step, 3, 2, 15, 0, 1, 0), 2.0);

  // The sign comes from the argument, not from the step's direction.
  const double negative_step[] = {-20, 0, -10, 5, -10, 1};
  EXPECT_EQ(Interpolate_Table_Column(negative_step, 3, 2, -5, 0, 1, 1), -1e100);

  // Equal end keys count as descending: beyond them the first row is held.
  const double equal_ends[] = {5, 1, 5, 2};
  EXPECT_EQ(Interpolate_Table_Column(equal_ends, 2, 2, 7, 0, 1, 0), 1.0);
  EXPECT_EQ(Interpolate_Table_Column(equal_ends, 2, 2, 3, 0, 1, 0), 2.0);
  EXPECT_EQ(Interpolate_Table_Column(equal_ends, 2, 2, 7, 0, 1, 1), 1e100);
}

TEST(InterpolateTableColumn, EqualValuesGiveTheLowerRowWhateverTheKeys) {
  const double flat[] = {3, 7.0, 8, 7.000001};
  EXPECT_EQ(Interpolate_Table_Column(flat, 2, 2, 100, 0, 1, 1), 7.0);
  EXPECT_EQ(Interpolate_Table_Column(flat, 2, 2, 5, 0, 1, 0), 7.0);
  const double flat_step[] = {3, 7.0, 3, 7.000001};
  EXPECT_EQ(Interpolate_Table_Column(flat_step, 2, 2, 3, 0, 1, 1), 7.0);
}

// Row keys 0, 10 (x); column keys 1, 2, 4 (y); value = 10 * x + y.
const double kTwoWay[] = {
    999, 1,  2,  4,
    0,   1,  2,  4,
    10,  101, 102, 104,
};
const double kTwoWayDescending[] = {
    999, 4,   2,   1,
    10,  104, 102, 101,
    0,   4,   2,   1,
};

struct TwoWayCase {
  double x, y;
  int extrapolate;
  double expected;
};

TEST(InterpolateTable2D, OneAndTwoWayWithClampingAndExtrapolation) {
  const TwoWayCase cases[] = {
      {5, 1.5, 0, 51.5},  {5, 3, 0, 53},    {0, 4, 0, 4},      {10, 2, 0, 102},
      {5, 0, 0, 51},      {5, 6, 0, 54},    {-5, 3, 0, 3},     {15, 3, 0, 103},
      {5, 0, 1, 50},      {5, 6, 1, 56},    {-5, 3, 1, -47},   {15, 6, 1, 156},
      {5, 4.000005, 0, 54.000005},
  };
  for (const auto &c : cases) {
    EXPECT_NEAR(Interpolate_Table_2D(kTwoWay, 2, 3, c.x, c.y, c.extrapolate), c.expected, 1e-9)
        << "ascending x=" << c.x << " y=" << c.y << " flag=" << c.extrapolate;
    EXPECT_NEAR(Interpolate_Table_2D(kTwoWayDescending, 2, 3, c.x, c.y, c.extrapolate),
                c.expected, 1e-9)
        << "descending x=" << c.x << " y=" << c.y << " flag=" << c.extrapolate;
  }
}

TEST(InterpolateTable2D, VerticalStepBetweenColumnsTakesTheSignOfY) {
  // Column keys 1, 2, 2: beyond 2 with extrapolation the last pair has equal keys.
  const double t[] = {
      0, 1, 2, 2,
      0, 1, 2, 3,
      1, 1, 2, 3,
  };
  EXPECT_EQ(Interpolate_Table_2D(t, 2, 3, 0.5, 3, 1), 1e100);
  EXPECT_EQ(Interpolate_Table_2D(t, 2, 3, 0.5, 3, 0), 3.0);
  const double n[] = {
      0, -1, -2, -2,
      0, 1, 2, 3,
      1, 1, 2, 3,
  };
  EXPECT_EQ(Interpolate_Table_2D(n, 2, 3, 0.5, -3, 1), -1e100);
}

TEST(InterpolateTables, OneRowOrOneColumnAnswerItsValues) {
  // Each table sits between guard values that a read outside it would pick up.
  const double one_row[] = {999, 5, 7, 999};
  const double one_column[] = {999, 99, 10, 0, 1, 2, 5, 999, 999};
  const double one_row_2d[] = {999, 99, 0, 10, 4, 2, 6, 999};
  const double one_cell[] = {999, 99, 10, 4, 7, 999};
  for (int flag : {0, 1}) {
    for (double x : {-100.0, 5.0, 5.000001, 100.0}) {
      EXPECT_EQ(Interpolate_Table_Column(one_row + 1, 1, 2, x, 0, 1, flag), 7.0) << x;
      EXPECT_EQ(Interpolate_Table_2D(one_cell + 1, 1, 1, x, x, flag), 7.0) << x;
    }
    for (double y : {-5.0, 0.0, 10.0, 50.0}) {
      // Row keys 0 and 2 with values 1 and 5 in the single column (key 10).
      EXPECT_NEAR(Interpolate_Table_2D(one_column + 1, 2, 1, 1, y, flag), 3, 1e-12) << y;
      // Column keys 0 and 10 with values 2 and 6 in the single row (key 4),
      // whatever the row argument.
      EXPECT_NEAR(Interpolate_Table_2D(one_row_2d + 1, 1, 2, y, 5, flag), 4, 1e-12) << y;
      EXPECT_NEAR(Interpolate_Table_2D(one_row_2d + 1, 1, 2, y, 2.5, flag), 3, 1e-12) << y;
    }
  }
  EXPECT_NEAR(Interpolate_Table_2D(one_column + 1, 2, 1, 3, 0, 1), 7, 1e-12);
  EXPECT_EQ(Interpolate_Table_2D(one_column + 1, 2, 1, 3, 0, 0), 5.0);
}

TEST(CountDigits, Edges) {
  const struct {
    int v, digits;
  } cases[] = {{0, 1},        {7, 1},         {9, 1},           {10, 2},
               {12345, 5},    {-40, 1},       {99999999, 8},    {100000000, 9},
               {999999994, 9}, {999999995, 10}, {1000000000, 10}, {2147483647, 10}};
  for (const auto &c : cases) EXPECT_EQ(Count_Digits(c.v), c.digits) << c.v;
}

}  // namespace
