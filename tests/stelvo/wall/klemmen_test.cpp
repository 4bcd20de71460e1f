// Input clamps and Coulomb's slip-plane angle.
#include <gtest/gtest.h>

#include <cmath>

#include "stelvo/wall/klemmen.h"

TEST(Klemmen, RaiseToTheBoundOnly) {
  const struct {
    void (*klemme)(double*);
    double ein, aus;
  } faelle[] = {
      {Clamp_Nicht_Negativ, -0.5, 0.0}, {Clamp_Nicht_Negativ, 3.0, 3.0}, {Clamp_Mindestens_10, 9.99, 10.0},
      {Clamp_Mindestens_10, 12.0, 12.0}, {Clamp_Mindestens_1, 0.0, 1.0}, {Clamp_Mindestens_1, 1.5, 1.5},
  };
  for (const auto& f : faelle) {
    double wert = f.ein;
    f.klemme(&wert);
    EXPECT_EQ(wert, f.aus) << f.ein;
  }
}

// a = b = d = 0: k = sin c / sin c = 1, t = 1 / cos c + tan c, so the result
// is atan(cos c / (1 + sin c)) + c = 45 deg + c/2; at c = 30 deg: 60 deg.
TEST(Klemmen, CoulombSlipAngle) {
  const double grad = 3.14159265358979323846 / 180.0;
  EXPECT_NEAR(Calc_Gleitwinkel_Coulomb(0.0, 0.0, 30.0 * grad, 0.0), 60.0 * grad, 1e-12);
  EXPECT_EQ(Calc_Gleitwinkel_Coulomb(0.0, 0.0, 0.0, 0.0), 0.0);            // sin(c - b) = 0
  EXPECT_EQ(Calc_Gleitwinkel_Coulomb(0.0, 0.0, 30.0 * grad, -40.0 * grad), 0.0);  // k < 0
}
