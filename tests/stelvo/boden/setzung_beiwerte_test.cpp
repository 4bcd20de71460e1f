// Stresses, settlement coefficients, overburden and limit depth under the
// characteristic point.
#include "stelvo/boden/setzung_beiwerte.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stelvo/boden/fundament_zustand.h"
#include "tests/stelvo/boden/nachweis_fixture.h"

namespace {

struct Wert {
  double L1, L2, z, sigma, f;
};

// Worked values for p = 1 under the characteristic point (DIN 4019 tables
// for the square; the strip is the rectangle 100 b x b).
TEST(SetzungBeiwerte, WorkedStressesAndCoefficients) {
  const Wert werte[] = {
      {1, 1, 1, 0.234, 0.488},   {1, 1, 2, 0.094, 0.639},   {100, 1, 1, 0.467, 0.672},
      {100, 1, 2, 0.288, 1.038}, {100, 1, 4, 0.155, 1.455},
  };
  for (const Wert &w : werte) {
    EXPECT_NEAR(w.sigma, Calc_Bodenspannung_Rechteck(1.0, w.L1, w.L2, 0.87 * w.L1, 0.87 * w.L2, w.z), 0.0006)
        << w.L1 << " " << w.z;
    EXPECT_NEAR(w.f, Calc_Setzungsbeiwert(w.L1, w.L2, w.z), 0.0006) << w.L1 << " " << w.z;
  }
}

// Below the corner of a square 1 x 1 at z = 1 (m = n = 1) the published
// influence value is 0.1752; at the centre of a 2 x 2 square the four
// corner squares add up to 4 * 0.1752 = 0.7008. Scaled by p = 150.
TEST(SetzungBeiwerte, CornerAndCentreAgreeWithTheInfluenceTable) {
  EXPECT_NEAR(150.0 * 0.1752, Calc_Bodenspannung_Rechteck(150.0, 1, 1, 0.0, 0.0, 1.0), 0.02);
  EXPECT_NEAR(150.0 * 0.7008, Calc_Bodenspannung_Rechteck(150.0, 2, 2, 1.0, 1.0, 1.0), 0.05);
  // Side order does not matter: a 1 x 3 strip piece seen from either side.
  EXPECT_DOUBLE_EQ(Calc_Bodenspannung_Rechteck(1, 3, 1, 2.5, 0.3, 0.8),
                   Calc_Bodenspannung_Rechteck(1, 1, 3, 0.3, 2.5, 0.8));
  // Positions beyond the sides are clamped to the edge.
  EXPECT_DOUBLE_EQ(Calc_Bodenspannung_Rechteck(1, 2, 1, 2.0, 1.0, 0.5),
                   Calc_Bodenspannung_Rechteck(1, 2, 1, 5.0, 9.0, 0.5));
}

// At and above the base (z rounding to 0 at 3 decimals) the stress is p,
// and f is 0 at the base.
TEST(SetzungBeiwerte, AtAndAboveTheBase) {
  for (double z : {0.0, 0.0004, -1.0})
    for (double L1 : {1.0, 3.0, 1e100})
      EXPECT_DOUBLE_EQ(80.0, Calc_Bodenspannung_Rechteck(80.0, L1, 2.0, 0.87 * L1, 1.74, z)) << z << " " << L1;
  EXPECT_EQ(0.0, Calc_Setzungsbeiwert(1, 1, 0.0));
  EXPECT_EQ(0.0, Calc_Setzungsbeiwert(200, 2, 0.0));
}

// f b is the integral of sigma_B / p from the base down (Simpson, 400
// steps); the square tends to about 0.858, the strip keeps growing.
TEST(SetzungBeiwerte, CoefficientIsTheDepthIntegralOfTheStress) {
  for (const double a : {1.0, 2.5, 100.0}) {
    const double b = 1.0, z = 3.0;
    const int n = 400;
    const double h = z / n;
    double s = 1.0 + Calc_Bodenspannung_Rechteck(1, a, b, 0.87 * a, 0.87 * b, z);
    for (int i = 1; i < n; ++i)
      s += (i % 2 ? 4.0 : 2.0) * Calc_Bodenspannung_Rechteck(1, a, b, 0.87 * a, 0.87 * b, i * h);
    EXPECT_NEAR(s * h / 3.0 / b, Calc_Setzungsbeiwert(a, b, z), 2e-4) << a;
  }
  EXPECT_NEAR(0.858, Calc_Setzungsbeiwert(1, 1, 1e4), 0.002);
  EXPECT_GT(Calc_Setzungsbeiwert(100, 1, 40), Calc_Setzungsbeiwert(100, 1, 20) + 0.1);
  // The coefficient is referred to b: a 2 x 2 square gives half the f of
  // 1 x 1 at twice the depth times 2 / 2 -- the same f.
  EXPECT_NEAR(Calc_Setzungsbeiwert(1, 1, 1), Calc_Setzungsbeiwert(2, 2, 2), 1e-12);
}

class SetzungGrenztiefe : public zktest::Nachweis_Fixture {
 protected:
  // Takes the record over, then replaces the layer table by the given rows
  // (thickness, effective unit weight), ending at their own bottom.
  void Tabelle(double t, std::initializer_list<std::pair<double, double>> zeilen) {
    d.einbindetiefe = t;
    Prepare_Fundament_Daten(&d, 0, 1);
    Fundament_Schicht s[4];
    int n = 0;
    for (const auto &z : zeilen) {
      Init_Fundament_Schicht(&s[n]);
      s[n].dicke = z.first;
      s[n].gamma = s[n].gamma_auftrieb = z.second;
      ++n;
    }
    Build_Fundament_Schichttabelle(n, s, 99.0, 0.0);
  }
  static double Tiefe() {
    const Fundament_Zustand &z = *Get_Fundament_Zustand();
    double T = 0.0;
    for (int i = 0; i < z.anzahl_zeilen; ++i) T += z.zeilen[i].dicke;
    return T;
  }
};

// Rows 2 m of 18 and 3 m of 10 kN/m3.
TEST_F(SetzungGrenztiefe, OverburdenWalksTheRows) {
  Tabelle(1.0, {{2.0, 18.0}, {3.0, 10.0}});
  const double faelle[][2] = {
      {0.0, 0.0}, {-1.0, 0.0}, {1.0, 18.0},        // within the first row
      {2.0, 36.0}, {4.0, 36.0 + 2.0 * 10.0},        // 36 + 20 = 56
      {5.0, 66.0}, {7.0, 66.0},                     // the table is used up at 5 m
  };
  for (const auto &f : faelle) EXPECT_NEAR(f[1], Calc_Setzung_Ueberlagerung(f[0]), 1e-12) << f[0];
}

TEST_F(SetzungGrenztiefe, EmptyTableHasNoOverburden) {
  Tabelle(1.0, {});
  EXPECT_EQ(0.0, Calc_Setzung_Ueberlagerung(3.0));
}

// Uniform soil of 20 kN/m3, base 1 m deep: at the result z the stress under
// the characteristic point meets 0.2 * 20 * (1 + z) within 0.001.
TEST_F(SetzungGrenztiefe, SearchesConverge) {
  struct Fall {
    bool streifen;
    double sigma, b_x, b_y;
  } faelle[] = {{true, 150.0, 0, 2.0}, {true, 300.0, 0, 1.0}, {false, 200.0, 3.0, 2.0}, {false, 100.0, 1.0, 1.0}};
  for (const Fall &f : faelle) {
    Tabelle(1.0, {{100.0, 20.0}});
    const double z = f.streifen ? Calc_Grenztiefe_Streifen(f.sigma, f.b_y)
                                : Calc_Grenztiefe_Rechteck(f.sigma, f.b_x, f.b_y, 0.87 * f.b_x, 0.87 * f.b_y);
    const double sigma_B = f.streifen ? Calc_Bodenspannung_Rechteck(f.sigma, 1e100, f.b_y, 8.7e99, 0.87 * f.b_y, z)
                                      : Calc_Bodenspannung_Rechteck(f.sigma, f.b_x, f.b_y, 0.87 * f.b_x,
                                                                    0.87 * f.b_y, z);
    EXPECT_GT(z, 0.0);
    EXPECT_LT(std::fabs(sigma_B - 0.2 * 20.0 * (1.0 + z)), 0.001) << f.sigma << " " << z;
  }
  // Strip 2 m, 150 kN/m2, unit strip influences 0.2025 at 3 b and 0.1856
  // at 3.3 b: sigma_B(6) = 30.4 above 0.2 * 20 * 7 = 28, sigma_B(6.6) = 27.8
  // below 0.2 * 20 * 7.6 = 30.4: the root lies between.
  Tabelle(1.0, {{100.0, 20.0}});
  const double z = Calc_Grenztiefe_Streifen(150.0, 2.0);
  EXPECT_GT(z, 6.0);
  EXPECT_LT(z, 6.6);
}

// sigma_0' = 0: r = -0.2 sigma_ue below the terrain, so the search climbs
// until the overburden vanishes at z = -t; a pressure below 0.2 times the
// overburden at the base (0.2 * 20 * 2 = 8) ends above the base, where
// sigma_B = p: 0.2 * 20 * (2 + z) = 5 gives z = -0.75.
// Circle r = 1, base 1 m deep in soil of 20 kN/m3: the root of
// sigma_0 * k(z / r) = 0.2 * 20 * (1 + z) with the tabled stress factor k:
//   k(2.0) = 0.216: sigma_0 = 0.2 * 20 * 3 / 0.216 = 55.5556 gives z = 2
//   k(1.0) = 0.409: sigma_0 = 0.2 * 20 * 2 / 0.409 = 19.5599 gives z = 1
//   r = 2, k(1.5) = (0.314 + 0.276) / 2 = 0.295, z = 3:
//          sigma_0 = 0.2 * 20 * 4 / 0.295 = 54.2373
TEST_F(SetzungGrenztiefe, CircleSearchUsesTheStressTable) {
  const double faelle[][3] = {{1.0, 55.5556, 2.0}, {1.0, 19.5599, 1.0}, {2.0, 54.2373, 3.0}};
  for (const auto &f : faelle) {
    Tabelle(1.0, {{100.0, 20.0}});
    EXPECT_NEAR(f[2], Calc_Grenztiefe_Kreis(f[1], f[0]), 0.001) << f[1];
  }
}

TEST_F(SetzungGrenztiefe, SmallPressuresEndAboveTheBase) {
  Tabelle(2.0, {{100.0, 20.0}});
  EXPECT_NEAR(-2.0, Calc_Grenztiefe_Streifen(0.0, 2.0), 0.01);
  EXPECT_NEAR(-0.75, Calc_Grenztiefe_Streifen(5.0, 2.0), 0.001);
  EXPECT_NEAR(-0.75, Calc_Grenztiefe_Rechteck(5.0, 2.0, 3.0, 1.74, 2.61), 0.001);
}

// A table of 3 m under a base 1 m deep: the search passes its bottom and
// lengthens the last row; the overburden then follows the row's weight
// below 3 m, and a later call sees the deeper table.
TEST_F(SetzungGrenztiefe, SearchLengthensTheLastRow) {
  Tabelle(1.0, {{1.0, 18.0}, {2.0, 20.0}});
  const double z = Calc_Grenztiefe_Streifen(200.0, 2.0);
  EXPECT_GE(Tiefe(), 1.0 + z);
  EXPECT_NEAR(18.0 + 20.0 * (1.0 + z - 1.0), Calc_Setzung_Ueberlagerung(1.0 + z), 1e-9);
  const double tiefe = Tiefe();
  EXPECT_EQ(2, Get_Fundament_Zustand()->anzahl_zeilen);
  // Same search again: nothing left to lengthen, same depth.
  EXPECT_DOUBLE_EQ(z, Calc_Grenztiefe_Streifen(200.0, 2.0));
  EXPECT_DOUBLE_EQ(tiefe, Tiefe());
}

// A pressure far too large for the start depth and step: the step halves
// only on a sign change, so from z = b = 0.001 with h = 0.0005 the search
// walks down in equal steps and its 1000th evaluation is at
// z = 0.001 + 999 * 0.0005 = 0.5005, where the stress is still far above.
TEST_F(SetzungGrenztiefe, SearchEndsAtItsEvaluationLimit) {
  Tabelle(1.0, {{100.0, 20.0}});
  const double z = Calc_Grenztiefe_Streifen(1e6, 0.001);
  EXPECT_NEAR(0.5005, z, 1e-9);
}

}  // namespace
