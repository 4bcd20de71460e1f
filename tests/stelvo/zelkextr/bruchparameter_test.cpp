// The failure-state search over (d, a): the step limitation, load factors of
// the hand-worked cases through the prepared search, the direction range and
// the zero target.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_bruchparameter.h"
#include "tests/stelvo/zelkextr/bau.h"

namespace {

constexpr double PI = std::numbers::pi;

TEST(Bruchparameter, StepLimitation) {
  struct Fall {
    double d, dd, da, erwartet_dd, erwartet_da;
  } faelle[] = {
      {32.0, 5.0, 0.0, 0.5, 0.0},  // s = |33 - 32|/2 = 0.5
      {10.0, 1.0, 0.7, 1.0 / std::sqrt(4.25), 0.7 / std::sqrt(4.25)},  // q = 0.25 + 4
      {10.0, 1.0, 0.1, 1.0, 0.1},  // q < 1: unchanged
      {1.0, 3.0, 0.0, 0.5, 0.0},   // s = 0.5 (|1|/2 raised to 0.5)
      {2.0, -3.0, 0.0, -1.0, 0.0}, // s = 1
  };
  for (const Fall& c : faelle) {
    double s[2] = {c.dd, c.da};
    Begrenze_Bruchschritt(c.d, s);
    EXPECT_NEAR(s[0], c.erwartet_dd, 1e-12) << c.d;
    EXPECT_NEAR(s[1], c.erwartet_da, 1e-12) << c.d;
  }
  // Through the driver function's request 3.
  double x[2] = {32.0, 0.0}, step[2] = {5.0, 0.0};
  int iflag = 3;
  Residuum_Bruchparameter(2, x, step, nullptr, 2, iflag);
  EXPECT_DOUBLE_EQ(step[0], 0.5);
}

// Concrete 0.3 x 0.5 with bottom bars 0.002: the bending capacity from the
// parabola-rectangle block (17/21 b x fcd at 99/238 x) balancing yielding
// bars; and pure compression at -2 per mille with top and bottom bars.
TEST(Bruchparameter, PreparedSearchGivesHandLoadFactors) {
  const double As = 0.002, fcd = 17500.0, fyd = 500000.0;
  const double x = fyd * As / (17.0 / 21.0 * 0.3 * fcd);
  const double Mu = fyd * As * (0.45 - 99.0 / 238.0 * x);
  for (int fall = 0; fall < 2; ++fall) {
    Bau b;
    b.Rechteck(b.Linie("C30/37"), 0.0, 0.0, 0.3, 0.5);
    Spannungsdehnungslinie* s = b.Linie("BSt 500 S");
    b.Staebe(s, {{0.05, 0.05, As / 2}, {0.25, 0.05, As / 2}});
    if (fall == 1) b.Staebe(s, {{0.05, 0.45, As / 2}, {0.25, 0.45, As / 2}});
    const Querschnitt_Schnittgroessen ziel = fall == 0 ? Querschnitt_Schnittgroessen{0.0, -1.0, 0.0, 0.0}
                                                       : Querschnitt_Schnittgroessen{-1.0, -0.25, 0.15, 0.0};
    const double lambda = fall == 0 ? Mu : fcd * 0.15 + 2.0 * (500000.0 / 2.381) * 2 * As;
    Bruchparameter_Ergebnis r{};
    const Iterations_Vorgaben v{1e-7, 200};
    ASSERT_TRUE(Solve_Bruchzustand_Parameter_Auto(b.qs, &ziel, 1.0, &v, &r, 0)) << fall;
    EXPECT_NEAR(r.lambda, lambda, 1e-3 * lambda) << fall;
    EXPECT_GE(r.zustand.alpha, 0.0);
    EXPECT_LT(r.zustand.alpha, 2 * PI);
    EXPECT_EQ(Solver_Zustand().qs, nullptr);
  }
}

TEST(Bruchparameter, ZeroTargetIsEnlarged) {
  Bau b;
  b.Rechteck(b.Linie("C30/37"), 0.0, 0.0, 0.3, 0.5);
  const Querschnitt_Schnittgroessen null{};
  Ziel_Vorbereitung v{};
  Prepare_Bruch_Ziel(b.qs, &null, 1.0, &v);
  EXPECT_EQ(v.faktor, 1e6);
  EXPECT_EQ(v.ziel.N, 0.0);
  // The uniform compression limit acts at the centroid (0.15, 0.25).
  EXPECT_NEAR(v.ys, 0.15, 1e-9);
  EXPECT_NEAR(v.zs, 0.25, 1e-9);
  EXPECT_NEAR(v.groessen.N, 17500.0 * 0.15, 1e-6);
  Bruchparameter_Ergebnis r{};
  Solve_Bruchzustand_Parameter_Auto(b.qs, &null, 1.0, nullptr, &r, 0);
  EXPECT_EQ(r.lambda, 1e16);
}

}  // namespace

namespace {

// The angle residual by hand against the target (1, 0, 1) about the origin.
TEST(Bruchparameter, AngleResidual) {
  Loeser_Zustand& z = Solver_Zustand();
  const Loeser_Zustand vorher = z;
  z.ys = z.zs = 0.0;
  for (double& s : z.S) s = 1.0;
  z.ziel = Querschnitt_Schnittgroessen{1.0, 0.0, 1.0, 0.0};
  z.momentenlaenge = 1.0;
  z.winkelgewicht[0] = z.winkelgewicht[1] = 1.0;
  struct Fall {
    Querschnitt_Schnittgroessen R;
    double r1, r2;
  } faelle[] = {
      {{0.0, 0.0, 2.0, 0.0}, -PI / 4, 0.0},        // (N, |M|) = (0, 2) against (1, 1)
      {{0.0, 2.0, 0.0, 0.0}, -PI / 4, -PI / 2},    // moment turned by a right angle
      {{3.0, 0.0, 3.0, 0.0}, 0.0, 0.0},            // parallel
  };
  for (Fall& c : faelle) {
    double r[2];
    Calc_Winkel_Residuum(&c.R, r);
    EXPECT_NEAR(r[0], c.r1, 1e-14);
    EXPECT_NEAR(r[1], c.r2, 1e-14);
  }
  z.winkelgewicht[0] = 2.0;
  Querschnitt_Schnittgroessen R{0.0, 0.0, 2.0, 0.0};
  double r[2];
  Calc_Winkel_Residuum(&R, r);
  EXPECT_NEAR(r[0], -PI / 2, 1e-14);
  z = vorher;
}

}  // namespace
