/*
 * Compares bar counts, spacings, areas and diameters with values worked out by hand. Counts of
 * bars round up and spacings round down to half a centimetre, with lengths in metres and areas in
 * square metres. Where no value exists the functions answer with marker values, and these are
 * checked too: -1, 0 or 1e100. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "stelvo/material/rebar.h"

TEST(Rebar, CountsSpacingsAndDiameters) {
  EXPECT_EQ(Bars_For_Area(3.14e-4, 0.020), 1);
  EXPECT_EQ(Bars_For_Area(3.15e-4, 0.020), 2);
  // One 20 mm bar has 3.1416 cm², so two legs give 6.283 and 6.3 needs a second set. The leg count
  // enters by its magnitude: as one leg, -2 would yield 3.
  EXPECT_EQ(Bars_For_Area_Legs(6.3e-4, 0.020, -2), 2);
  EXPECT_DOUBLE_EQ(Bar_Spacing_For_Area(0.00056, 0.012), 0.20);   // 20.2 cm down to 20.0
  EXPECT_DOUBLE_EQ(Bar_Spacing_For_Area(0.000524, 0.010), 0.145);  // 14.99 cm: the half counts
  EXPECT_EQ(Bar_Spacing_For_Area(5e-9, 0.010), 0.0);
  EXPECT_EQ(Bar_Count_For_Length(1.0, 0.5), 3);
  EXPECT_EQ(Bar_Count_For_Length(0.1, 0.5), 2);
  EXPECT_EQ(Bar_Diameter_Below(0.0065), 0.006);
  // The search is strict: 6 mm itself does not count as below 6 mm.
  EXPECT_EQ(Bar_Diameter_Below(0.006), -1);
  EXPECT_EQ(Bar_Diameter_Below(0.010), 0.008);
  EXPECT_EQ(Bar_Diameter_Below(0.05), 0.032);
  EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.01, 1, 0.02), 0.05);
  EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.01, 2, 0.02), 0.06);
  EXPECT_EQ(Bar_Gaps_In_Width(1.0, 0.05, 0.1, 0.02), 7);  // (1 - 0.1 - 0.02) / 0.12
  EXPECT_EQ(Bar_Gaps_In_Width(0.2, 0.05, 0.1, 0.02), 0);
}

TEST(Rebar, WholeQuotientsAreNotLostToRoundingNoise) {
  // Each quotient is a whole number by hand, but its floating-point value
  // lies just beside it (0.3 / 0.1 = 2.9999999999999996).
  EXPECT_EQ(Bar_Count_For_Length(0.3, 0.1), 4);  // 3 gaps, 4 bars
  EXPECT_EQ(Bar_Count_For_Length(0.6, 0.2), 4);
  const double quarter_pi = 0.785398163397448279;
  const double own_area = quarter_pi * 0.014 * 0.014 / 0.15;  // diameter 14 at 15 cm
  EXPECT_DOUBLE_EQ(Bar_Spacing_For_Area(own_area, 0.014), 0.150);
  EXPECT_EQ(Bars_For_Area(3 * quarter_pi * 0.014 * 0.014, 0.014), 3);  // exactly three bars
  EXPECT_EQ(Bars_For_Area_Legs(6 * quarter_pi * 0.014 * 0.014, 0.014, 2), 3);
  EXPECT_EQ(Bar_Gaps_In_Width(0.6, 0.05, 0.1, 0.02), 4);  // (0.6 - 0.1 - 0.02) / 0.12 = 4
}

TEST(Rebar, AreasRoundedToSixDecimals) {
  EXPECT_DOUBLE_EQ(Bars_Area(2, 0.010), 0.000157);
  EXPECT_DOUBLE_EQ(Area_Per_Metre(0.15, 0.012), 0.000754);
  EXPECT_EQ(Area_Per_Metre(0, 0.012), 0.0);
  EXPECT_NEAR(Bundle_Area(2, 3, 0.010), 2 * 0.785398163397448279 * 3 * 1e-4, 1e-15);
  EXPECT_EQ(Bundle_Area(-1, 3, 0.010), 0.0);
  EXPECT_EQ(Bar_Diameter_For_Area(6e-4, 2, 1.0), 6);   // 2 x 20 mm = 6.28 cm²
  EXPECT_EQ(Bar_Diameter_For_Area(1e-2, 2, 1.0), -1);
  int n = 0, i = 0;
  // 4 x 20 mm = 12.57 cm² would fit more closely, but the fewest bars win over the smallest area.
  ASSERT_EQ(Bars_And_Diameter_For_Area(1.2e-3, 2, 5, 7, 1.0, &n, &i), 1);
  EXPECT_EQ(n, 3);  // 2 x 25 mm = 9.82 cm² is short; 3 x 25 mm = 14.73 cm²
  EXPECT_EQ(i, 7);
  EXPECT_EQ(Bars_And_Diameter_For_Area(NAN, 2, 5, 7, 1.0, &n, &i), 0);
  EXPECT_EQ(Bars_And_Diameter_For_Area(1e-3, 2, 7, 5, 1.0, &n, &i), 0);
}

TEST(Rebar, CirclesAndLengths) {
  // The spacing is the chord, 2 * 0.5 * sin(30°) = 0.5; along the arc it would be 0.524.
  EXPECT_NEAR(Bar_Spacing_On_Circle(6, 0.5), 0.5, 1e-12);
  EXPECT_EQ(Bar_Spacing_On_Circle(0, 0.5), 1e100);
  EXPECT_DOUBLE_EQ(Bar_Spacing_On_Length(5, 2.0), 0.5);
  EXPECT_EQ(Bar_Spacing_On_Length(1, 2.0), 1e100);
  EXPECT_EQ(Bars_On_Circle(0.5, 0.5), 6);
}
