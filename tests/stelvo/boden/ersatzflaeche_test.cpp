// Effective base areas: side reductions worked by hand (B' = B - 2e).
#include "stelvo/boden/ersatzflaeche.h"

#include <gtest/gtest.h>

TEST(Ersatzflaeche, RectangleAndStripReduceEachSideByTwiceItsEccentricity) {
  struct Fall {
    double N, M_b, M_a, a, b, a_red, b_red;
  };
  const Fall faelle[] = {
      {100.0, 30.0, 0.0, 1.0, 2.0, 1.0, 1.4},     // strip 2 m, e = 0.3
      {-100.0, -30.0, 0.0, 1.0, 2.0, 1.0, 1.4},   // tension reduces alike
      {200.0, 40.0, 20.0, 3.0, 2.0, 2.8, 1.6},    // e_a = 0.1, e_b = 0.2
      {100.0, 150.0, 0.0, 1.0, 2.0, 1.0, 0.0},    // e = 1.5 > b/2: no area left
      {0.00001, 0.0, 0.0, 1.0, 2.0, 1.0, 2.0},    // just at the threshold: a force
      {0.0000099, 0.0, 0.0, 1.0, 2.0, 0.0, 0.0},  // below it: no normal force
      {-0.0000099, 0.0, 0.0, 1.0, 2.0, 0.0, 0.0},
  };
  for (const Fall &f : faelle) {
    double a = -1.0, b = -1.0;
    const double A = Calc_Ersatzflaeche_Rechteck(f.N, f.M_b, f.M_a, f.a, f.b, &a, &b);
    EXPECT_NEAR(f.a_red, a, 1e-12) << f.N << " " << f.M_b;
    EXPECT_NEAR(f.b_red, b, 1e-12) << f.N << " " << f.M_b;
    EXPECT_NEAR(f.a_red * f.b_red, A, 1e-12);
  }
}

TEST(Ersatzflaeche, CircleReducesTheRadiusByTheResultantEccentricity) {
  double r = 0.0;
  // e = sqrt(0.3^2 + 0.4^2) = 0.5; r' = 1.5
  EXPECT_NEAR(3.141592653589793 * 2.25, Calc_Ersatzflaeche_Kreis(100.0, 30.0, 40.0, 2.0, &r), 1e-12);
  EXPECT_NEAR(1.5, r, 1e-12);
  // e = 2.5 > r: r' stays negative, no area
  EXPECT_EQ(0.0, Calc_Ersatzflaeche_Kreis(100.0, 150.0, 200.0, 2.0, &r));
  EXPECT_NEAR(-0.5, r, 1e-12);
  EXPECT_EQ(0.0, Calc_Ersatzflaeche_Kreis(0.0, 0.0, 0.0, 2.0, &r));
  EXPECT_LT(r, -1e99);
}
