// Rotational spring of the footing-soil system.
#include "stelvo/boden/drehfeder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stelvo/boden/ausnutzung.h"
#include "stelvo/core/alloc.h"
#include "support/golden.h"
#include "tests/stelvo/boden/nachweis_fixture.h"

namespace {

TEST(Drehfeder, FormFactorOfTheSideRatio) {
  const double faelle[][3] = {
      {1, 1, 0.45}, {1, 2, 0.42}, {2, 1, 0.42}, {1, 4, 0.35}, {4, 1, 0.35},
      {1, 3, 0.42 - (0.5 - 1.0 / 3.0) * 0.28},  // 0.37333
      {3, 4, 0.45 - 0.25 * 0.06},               // 0.435
  };
  for (const auto &f : faelle) EXPECT_NEAR(f[2], Drehfeder_Formfaktor(f[0], f[1]), 1e-12) << f[0] << " " << f[1];
}

class DrehfederTest : public zktest::Nachweis_Fixture {
 protected:
  void SetUp() override {
    Nachweis_Fixture::SetUp();
    d.einbindetiefe = 1.0;
    Schichten({{100.0, 20000.0}});
  }
  void TearDown() override {
    Nachweis_Fixture::TearDown();
    Oli_Literature_Reset();
  }
  // Layers of 20 kN/m3 given as (thickness, E_s).
  void Schichten(const std::vector<std::pair<double, double>> &s) {
    std::vector<Steife_Schicht> v;
    for (const auto &p : s) v.push_back({p.first, 20.0, p.second});
    Steife_Schichten(v);
  }
  int Lauf(FILE *liste, double sigma = 0.0) {
    d.uebernommen = 0;
    return Calc_Drehfeder_Fundament(liste, 2, &d, sigma, 1, &c_x, &c_y);
  }
  double c_x = -7.0, c_y = -7.0;
};

// Rectangle 2 x 4 (one layer, E_s 20000): f = 0.42, A = 8,
// k_s = 20000 / (sqrt(8) 0.42) = 16835.9; I_x = 8 * 2^2 / 12 = 2.6667,
// I_y = 8 * 4^2 / 12 = 10.6667: c_x = 44895.7, c_y = 179582.8. Turned
// through 90 degrees the two springs change places.
TEST_F(DrehfederTest, RectangleInBothOrientations) {
  const double k_s = 20000.0 / (std::sqrt(8.0) * 0.42);
  Rechteck(2.0, 4.0);
  EXPECT_EQ(0, Lauf(nullptr));
  EXPECT_NEAR(k_s * 32.0 / 12.0, c_x, 0.01);
  EXPECT_NEAR(k_s * 128.0 / 12.0, c_y, 0.01);
  EXPECT_NEAR(44895.7, c_x, 0.5);
  Rechteck(4.0, 2.0);
  EXPECT_EQ(0, Lauf(nullptr));
  EXPECT_NEAR(k_s * 128.0 / 12.0, c_x, 0.01);
  EXPECT_NEAR(k_s * 32.0 / 12.0, c_y, 0.01);
  EXPECT_NEAR(k_s * 128.0 / 12.0, Registerwert("Drehfeder (um die x-Achse)"), 0.01);
  EXPECT_NEAR(k_s * 32.0 / 12.0, Registerwert("Drehfeder (um die y-Achse)"), 0.01);
}

// Strip 2 m: f = 0.25, A = 2, k_s = 20000 / (sqrt(2) 0.25) = 56568.5;
// c_x = k_s * 2 / 12 = 9428.1, c_y = k_s * 8 / 12 = 37712.4; only c_x is
// filed. Two runs leave one blank row.
TEST_F(DrehfederTest, StripFilesTheSpringAboutX) {
  EXPECT_EQ(0, Lauf(nullptr));
  EXPECT_NEAR(9428.1, c_x, 0.1);
  EXPECT_NEAR(37712.4, c_y, 0.1);
  Lauf(nullptr);
  EXPECT_NEAR(9428.1, Registerwert("Drehfeder (um die x-Achse)"), 0.1);
  EXPECT_EQ(-1.0, Registerwert("Drehfeder (um die y-Achse)"));
  EXPECT_EQ(2, Get_Ausnutzung()->count);
  EXPECT_EQ(AUSNUTZUNG_BLANK, Get_Ausnutzung()->rows[0].kind);
}

// Several layers without a pressure: d_s = 2 b = 4 below the base at 1 m;
// the mean over 2 m of 10000 and 2 m of 40000 is 25000:
// k_s = 25000 / (sqrt(2) 0.25) = 70710.7, c_x = k_s * 2 / 12 = 11785.1.
// With a pressure the searched depth takes a mean between the two moduli.
TEST_F(DrehfederTest, SeveralLayersTakeTheMeanToTheLimitDepth) {
  Schichten({{1.0, 5000.0}, {2.0, 10000.0}, {100.0, 40000.0}});
  std::string liste = zktest::capture([&](FILE *s) { EXPECT_EQ(0, Lauf(s)); });
  EXPECT_NEAR(11785.1, c_x, 0.1);
  EXPECT_NE(std::string::npos, liste.find("= 2\316/.\316r2.00 = 4.00m"));
  EXPECT_NE(std::string::npos, liste.find("E\316\\m,cal\316r = 25000.00"));
  EXPECT_EQ(0, Lauf(nullptr, 150.0));
  const double k_min = 10000.0 / (std::sqrt(2.0) * 0.25), k_max = 40000.0 / (std::sqrt(2.0) * 0.25);
  EXPECT_GT(c_x, k_min * 2.0 / 12.0);
  EXPECT_LT(c_x, k_max * 2.0 / 12.0);
  // One layer: its modulus directly, no limit depth.
  Schichten({{3.0, 12000.0}});
  liste = zktest::capture([&](FILE *s) { Lauf(s, 150.0); });
  EXPECT_NEAR(12000.0 / (std::sqrt(2.0) * 0.25) * 2.0 / 12.0, c_x, 0.01);
  EXPECT_EQ(std::string::npos, liste.find("Grenztiefe"));
}

TEST_F(DrehfederTest, OtherPlansAndMissingLayersGiveNothing) {
  d.grundriss = GRUNDRISS_KREIS;
  EXPECT_EQ(1, Lauf(nullptr));
  EXPECT_EQ(0.0, c_x);
  EXPECT_EQ(0.0, c_y);
  d.grundriss = GRUNDRISS_STREIFEN;
  // Layers given but switched off: an empty table, no search.
  Schichten({{1.0, 5000.0}, {100.0, 40000.0}});
  d.schichten_gegeben = 0;
  c_x = c_y = -7.0;
  EXPECT_EQ(1, Lauf(nullptr, 150.0));
  EXPECT_EQ(0.0, c_x);
  EXPECT_EQ(0.0, c_y);
  EXPECT_EQ(0, Get_Ausnutzung()->count);
}

TEST_F(DrehfederTest, GoldenListOfARectangle) {
  Rechteck(3.0, 2.0);
  Schichten({{1.0, 5000.0}, {2.0, 10000.0}, {100.0, 40000.0}});
  EXPECT_GOLDEN_IN("boden", "drehfeder_rechteck.oli", zktest::capture([&](FILE *s) { Lauf(s); }));
}

}  // namespace
