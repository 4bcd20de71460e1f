// Thickness-weighted layer means over a depth interval.
#include "stelvo/boden/schichtmittelwert.h"

#include <gtest/gtest.h>

TEST(Schichtmittelwert, MeansAndValuesAtADepth) {
  const double dicke[] = {2.0, 3.0};
  const double wert[] = {10.0, 20.0};
  struct Fall {
    double t, z, expected;
  };
  const Fall faelle[] = {
      {2.0, 1.0, 15.0},   // [1, 3] half in each layer
      {0.0, 2.0, 10.0},   // boundary belongs to the upper layer
      {0.0, 2.5, 20.0},
      {1.0, 0.5, 10.0},
      {2.0, -1.0, 10.0},  // above the top counts with the first layer
      {-1.0, -4.0, 10.0},
      {0.0, 7.0, 20.0},   // below the last layer: the last layer's value
      {4.0, 3.0, 10.0},   // [3, 7]: 2 m of 20 below the profile dilute to 10
      {5.0, 0.0, 16.0},   // integral 2*10 + 3*20 over 5
      {3.0, 0.0, 40.0 / 3.0},
  };
  for (const Fall &f : faelle)
    EXPECT_DOUBLE_EQ(f.expected, Calc_Schichtmittelwert(f.t, f.z, 2, dicke, wert)) << f.t << " " << f.z;

  const double eine_dicke[] = {2.0};
  const double ein_wert[] = {10.0};
  EXPECT_DOUBLE_EQ(5.0, Calc_Schichtmittelwert(2.0, 1.0, 1, eine_dicke, ein_wert));
  EXPECT_EQ(0.0, Calc_Schichtmittelwert(2.0, 1.0, 0, nullptr, nullptr));
  EXPECT_EQ(0.0, Calc_Schichtmittelwert(0.0, 1.0, 0, nullptr, nullptr));

  // Zero-thickness layers contribute nothing.
  const double mit_null[] = {2.0, 0.0, 3.0};
  const double werte_null[] = {10.0, 99.0, 20.0};
  EXPECT_DOUBLE_EQ(16.0, Calc_Schichtmittelwert(5.0, 0.0, 3, mit_null, werte_null));
}

TEST(Schichtmittelwert, IntervalWhollyAboveTheProfileTakesTheFirstLayer) {
  const double dicke[] = {2.0, 3.0};
  const double wert[] = {10.0, 20.0};
  EXPECT_DOUBLE_EQ(10.0, Calc_Schichtmittelwert(1.0, -3.0, 2, dicke, wert));
  EXPECT_DOUBLE_EQ(10.0, Calc_Schichtmittelwert(1.0, -1.0, 2, dicke, wert));  // ends at the top
  EXPECT_DOUBLE_EQ(20.0, Calc_Schichtmittelwert(-2.0, 1e6, 2, dicke, wert));  // far below
}
