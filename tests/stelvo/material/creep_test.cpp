#include <gtest/gtest.h>

#include <cmath>

#include "stelvo/material/creep.h"

// Expected values worked from the stated formulas independently.
TEST(Creep, CoefficientCases) {
  struct Case {
    double rh;
    int cement;
    double h0, t0, t, fcm, phi;
  } cases[] = {
      {80, 1, 300, 28, 25550, 38, 1.6573690861807913},
      {50, 0, 150, 7, 25550, 33, 3.9589446583978574},  // below 35: factors 1
      {60, 5, 600, 90, 25550, 78, 0.7873108142345144},
      // C20/25 (fcm 28, below 35): EN 1992-1-1 B.3a and B.8a without the
      // strength factors: phi_RH = 1.51299, beta_H = 563.01.
      {70, 2, 200, 28, 25550, 28, 2.3254590347389774},
      {80, 1, 0, 28, 25550, 38, 0.0},    // no notional size
      {80, 1, 300, 28, 28, 38, 0.0},     // loaded at t
      {80, 1, 300, 28, 10, 38, 0.0},     // loaded after t: no creep, no NaN
      {80, 1, 300, 28, 25550, 0, 0.0},   // no strength given
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Creep_Coefficient(c.rh, c.cement, c.h0, c.t0, c.t, c.fcm), c.phi, 1e-12)
        << c.rh << " " << c.h0 << " " << c.t;
}

TEST(Creep, ShrinkageInBothVariants) {
  struct Case {
    int code;
    double rh;
    int cement;
    double h0, fcm, fck, eps;
  } cases[] = {
      {4, 80, 1, 300, 38, 30, -0.2500869303837411},
      {4, 100, 3, 250, 48, 40, -0.07499999999999901},  // RH 100: autogenous only
      {21, 50, 0, 600, 18, 10, -0.34333263232495403},  // fck 10: drying only
      {1, 80, 1, 300, 38, 30, -0.36408408560955513},
      {1, 99, 0, 200, 33, 25, -0.1471801461721971},    // RH 99, fcm <= 35: beta_RH 0.25
      {2, 40, 5, 1000, 58, 50, -0.5151135485911529},
      {4, 80, 1, 0.0005, 38, 30, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Set_Creep_Shrinkage_Code(c.code), c.code);
    EXPECT_NEAR(Shrinkage_Strain(c.rh, c.cement, c.h0, 0, 25550, c.fcm, c.fck), c.eps, 1e-12) << c.code << " " << c.rh;
  }
}

TEST(Creep, StrengthDevelopmentByCode) {
  Set_Creep_Shrinkage_Code(4);
  EXPECT_DOUBLE_EQ(Concrete_Beta_Cc_Code(0, 28), 1.0);
  EXPECT_NEAR(Concrete_Beta_Cc_Code(0, 7), 0.6838614092123558, 1e-15);
  Set_Creep_Shrinkage_Code(1);
  EXPECT_DOUBLE_EQ(Concrete_Beta_Cc_Code(0, 28), 1.0);
  EXPECT_NEAR(Concrete_Beta_Cc_Code(0, 7), 0.8187307530779818, 1e-15);
  EXPECT_STREQ(Cement_Class_Name(3), "42.5 R");
}
