// The settlement check: the strip (layer loop, relief, moment shares and
// tilt, limits, results, moduli, notes, register and the list), the
// rectangle with its corners and tilts, the polygon and the circle.
#include "stelvo/boden/setzung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/angles.h"
#include "stelvo/boden/ausnutzung.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/setzung_beiwerte.h"
#include "stelvo/boden/setzung_intern.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"
#include "support/golden.h"
#include "tests/stelvo/boden/nachweis_fixture.h"
#include "tests/stelvo/boden/nachweis_treiber.h"

namespace {

constexpr const char *NICHT_ERMITTELT = "Die Setzung konnte nicht ermittelt werden.";
constexpr const char *KEIN_MODUL = "Der Bettungsmodul konnte nicht aus der Setzung ermittelt werden.";

// Strip 2 m wide, base 1 m deep; 1 m of 18 kN/m3 above the base, then
// 2 m of E_s 10 MN/m2 and 100 m of E_s 40 MN/m2. Allowed 3 cm and 0.5 deg.
class SetzungTest : public zktest::Nachweis_Fixture {
 protected:
  void SetUp() override {
    Nachweis_Fixture::SetUp();
    d.einbindetiefe = 1.0;
    Schichten({{1.0, 18.0, 5000.0}, {2.0, 20.0, 10000.0}, {100.0, 20.0, 40000.0}});
    Init_Setzung_Optionen(&o);
    o.grenztiefe = 4.0;
    o.zul_setzung = 0.03;
    o.zul_neigung_x = o.zul_neigung_y = 0.5 * 0.017453292519943295;
  }
  void TearDown() override {
    Nachweis_Fixture::TearDown();
    Oli_Literature_Reset();
  }
  void Schichten(const std::vector<Steife_Schicht> &s) { Steife_Schichten(s); }
  int Lauf(FILE *liste, const std::vector<Sohlfugen_Last> &l) {
    erg.assign(l.size(), -7.0);
    modul.assign(l.size(), -7.0);
    return Nachweis_Setzung(liste, 2, &d, static_cast<int>(l.size()), l.data(), &o, 1, erg.data(), modul.data());
  }
  // The record of a run, computed without the list.
  Setzung_Rechnung Rechnung(const std::vector<Sohlfugen_Last> &l) {
    Prepare_Fundament_Daten(&d, o.zeilenstart, 1);
    return Rechne_Setzung(static_cast<int>(l.size()), l.data(), o);
  }
  static Sohlfugen_Last Last(double V, double M = 0.0) { return Sohlfugen_Last{V, 0.0, 0.0, M, 0.0, 0.0}; }
  static bool Notiz(int n, const char *text) {
    for (const std::string &s : Notizen(n))
      if (s == text) return true;
    return false;
  }
  Setzung_Optionen o{};
  std::vector<double> erg, modul;
};

// V = 200: sigma_0 = 100, sigma_a = 18 * 1 = 18, 100 - 2 * 18 >= 0 so
// sigma_0' = 82. The strip of width 2 at z = 2 and 4 has the coefficients of
// the unit strip at 1 and 2: 0.672 and 1.038.
//   s_m1 = 0.672 * 82 * 2 / 10000           = 0.0110208
//   s_m2 = (1.038 - 0.672) * 82 * 2 / 40000 = 0.0015006,  s3 = 0.0125214
// eta = 0.0125214 / 0.03 = 0.41738 -> result 2.3959; modulus 82 / s3 = 6549.
TEST_F(SetzungTest, LayerLoopOfACentricLoad) {
  const Setzung_Rechnung r = Rechnung({Last(200.0)});
  EXPECT_NEAR(2.3959, r.ergebnisse[0], 0.002);
  EXPECT_NEAR(6549.0, r.bettungsmoduln[0], 5.0);
  EXPECT_NEAR(0.0125214, r.summe.S, 1e-5);  // coefficients to 3 decimals
  EXPECT_EQ(0.0, r.summe.A_x);
  EXPECT_EQ(0, r.massgebend);
  EXPECT_FALSE(r.ueberschritten);
  EXPECT_TRUE(r.warnung.empty());
  EXPECT_EQ((std::vector<std::string>{"\316b\210 zulässige Setzung und Schiefstellung eingehalten"}), r.urteil);
  EXPECT_TRUE(Notizen(9).empty());  // computing files nothing
  // The check returns and files what it computed.
  EXPECT_EQ(0, Lauf(nullptr, {Last(200.0)}));
  EXPECT_EQ(r.ergebnisse, erg);
  EXPECT_EQ(r.bettungsmoduln, modul);
  EXPECT_NEAR(1.3, Registerwert("Setzung"), 0.051);  // 1.25 cm at 1 decimal
  EXPECT_NEAR(0.0, Registerwert("Schiefstellung (um x-Achse)"), 1e-12);
  EXPECT_EQ(0, Get_Massgebende_Kombination());
}

// One layer of E_s 20000 below 1 m above the base; V = 300, M = 30:
// sigma_0' = 150 - 18 = 132; f(4 / 2 = 2) = 1.038;
//   s_m = 1.038 * 132 * 2 / 20000 = 0.0137016
// The strip is the rectangle 200 x 2: side ratio capped at 10; its tilt
// coefficient at z / b = 2 from the rows 5 and 2 extended to 10:
//   4.84047 + 5 * (4.84047 - 4.40759) / 3 = 5.5619 -> held at 5.09
//   s_r = 5.09 * 2 / 2 * 30 / (2^2 * 20000) = 0.00190875
//   s1 = 0.01179285, s2 = 0.01561035, tilt = atan(2 * 0.00190875 / 2) = 0.109363 deg
// eta = 0.01561035 / 0.03 = 0.520345 -> result 1.92180. The opposite moment
// gives the same s_max and result, and the tilt changes its sign.
TEST_F(SetzungTest, MomentSharesAndTheSignOfTheTilt) {
  Schichten({{1.0, 18.0, 5000.0}, {100.0, 20.0, 20000.0}});
  const Setzung_Rechnung r = Rechnung({Last(300.0, 30.0), Last(300.0, -30.0)});
  for (int j = 0; j < 2; ++j) {
    EXPECT_NEAR(1.92180, r.ergebnisse[j], 0.0005) << j;
    EXPECT_NEAR(132.0 / 0.0137016, r.bettungsmoduln[j], 6.0) << j;
  }
  EXPECT_NEAR(0.01561035, r.summe.S, 1e-5);
  EXPECT_NEAR(0.109363, Rad_To_Deg(r.summe.A_x), 1e-5);
  EXPECT_EQ(0, r.massgebend);  // the first of equal ones
  const std::string liste = zktest::capture([&](FILE *s) { Lauf(s, {Last(300.0, 30.0), Last(300.0, -30.0)}); });
  EXPECT_NE(std::string::npos, liste.find("0.1"));
  EXPECT_NE(std::string::npos, liste.find("-0.1"));  // second row of the tilt column
}

// The same soil entered as one layer or cut into rows at 1 m and 2.5 m below
// the base: each row takes the increment of the tilt coefficient over its own
// depth, so the sums are those of the single layer (tilt 0.109363 deg, see
// above), not a full share per row.
TEST_F(SetzungTest, TiltDoesNotDependOnHowALayerIsSplit) {
  const std::vector<std::vector<Steife_Schicht>> profile = {
      {{1.0, 18.0, 5000.0}, {100.0, 20.0, 20000.0}},
      {{1.0, 18.0, 5000.0}, {1.0, 20.0, 20000.0}, {99.0, 20.0, 20000.0}},
      {{1.0, 18.0, 5000.0}, {1.0, 20.0, 20000.0}, {1.5, 20.0, 20000.0}, {97.5, 20.0, 20000.0}},
  };
  for (size_t i = 0; i < profile.size(); ++i) {
    SCOPED_TRACE(i);
    Reset();
    Schichten(profile[i]);
    Lauf(nullptr, {Last(300.0, 30.0)});
    EXPECT_NEAR(1.92180, erg[0], 0.0005);
    EXPECT_NEAR(0.109363, Registerwert("Schiefstellung (um x-Achse)"), 1e-5);
  }
}

// The table ends 2 m below the base, d_s = 4: the last row reaches down to
// d_s and takes its share from its top: s3 = 1.038 * 82 * 2 / 10000.
TEST_F(SetzungTest, LimitDepthBelowTheTable) {
  d.uebernommen = 0;
  Prepare_Fundament_Daten(&d, 0, 1);
  const Fundament_Schicht s[] = {d.schichten[0], d.schichten[1]};
  Build_Fundament_Schichttabelle(2, s, 99.0, 0.0);
  Lauf(nullptr, {Last(200.0)});
  EXPECT_NEAR(82.0 / (1.038 * 82 * 2 / 10000), modul[0], 3.0);
}

// The relief: none when twice the relief exceeds sigma_0; taken at the
// rounding edge sigma_0 = 2 sigma_a (36: sigma_0' = 18); none without
// embedment. Pure centric shares at one layer of E_s 20000 (d_s = 4):
// s3 = 1.038 * sigma_0' * 2 / 20000, so sigma_0' / s3 = 20000 / 2.076 for
// every pressure: the ratio is the modulus; the relief shows in s_max.
TEST_F(SetzungTest, ExcavationRelief) {
  struct Fall {
    double t, V, sigma_0s;
  } faelle[] = {{1.0, 2 * 36.0, 18.0}, {1.0, 2 * 35.99, 35.99}, {1.0, 2 * 100.0, 82.0}, {0.0, 2 * 100.0, 100.0}};
  for (const Fall &f : faelle) {
    Reset();
    d.einbindetiefe = f.t;
    Schichten({{1.0, 18.0, 20000.0}, {100.0, 20.0, 20000.0}});
    Lauf(nullptr, {Last(f.V)});
    // zul s = 3 cm: result = 0.03 / s3.
    EXPECT_NEAR(0.03 / (1.038 * f.sigma_0s * 2 / 20000), erg[0], 0.01 * erg[0]) << f.V;
  }
}

// A layer ending exactly at the base carries markers; the rows below count.
// A user limit depth of 0.004 rounds to none: the depth is searched.
TEST_F(SetzungTest, UserLimitDepthThatRoundsToNone) {
  o.grenztiefe = 0.004;
  const std::string liste = zktest::capture([&](FILE *s) { Lauf(s, {Last(200.0)}); });
  EXPECT_EQ(std::string::npos, liste.find("Benutzervorgabe"));
  EXPECT_NE(std::string::npos, liste.find("kennzeichnenden Punkt."));
  EXPECT_NE(std::string::npos, liste.find("---"));  // the row above the base
  EXPECT_GT(erg[0], 1.0);
  EXPECT_TRUE(std::isfinite(modul[0]) && modul[0] > 0.0);
}

// Limits met at their rounding edge (3 decimals), exceeded just beyond it.
// With M = 0: s_max = s3 = 0.0125214 (see above); a limit 0.0004 m below
// still rounds to 0 difference, 0.0006 below does not.
TEST_F(SetzungTest, LimitsAtTheirRoundingEdge) {
  const double s3 = 0.672 * 82 * 2 / 10000 + 0.366 * 82 * 2 / 40000;
  for (const auto &f : {std::make_pair(s3 - 0.0004, true), std::make_pair(s3 - 0.0007, false)}) {
    Reset();
    o.zul_setzung = f.first;
    const std::string liste = zktest::capture([&](FILE *s) { Lauf(s, {Last(200.0)}); });
    EXPECT_EQ(f.second, liste.find("Setzung und Schiefstellung eingehalten") != std::string::npos) << f.first;
    EXPECT_EQ(f.second, !Notiz(1, "Die zulässige Setzung und/oder die zulässige Schiefstellung werden überschritten."));
    EXPECT_EQ(f.second, erg[0] >= 0.95) << erg[0];
  }
}

// Limits of 0 stand for "none given": nothing can be exceeded, the list says
// so. M = 8 tilts the strip of the moment test above by 0.109363 * 8 / 30 =
// 0.02916 deg (the tilt is linear in M there): shown as 0.03 deg, not 0.0.
TEST_F(SetzungTest, LimitsOfZeroAreNoLimitsAndSmallTiltsShow) {
  Schichten({{1.0, 18.0, 5000.0}, {100.0, 20.0, 20000.0}});
  o.zul_setzung = 0.0;
  o.zul_neigung_x = o.zul_neigung_y = 0.0;
  const std::string liste = zktest::capture([&](FILE *s) { Lauf(s, {Last(300.0, 8.0)}); });
  EXPECT_EQ(999.0, erg[0]);
  EXPECT_NE(std::string::npos, liste.find("keine Vorgabe"));
  EXPECT_NE(std::string::npos, liste.find("Setzung und Schiefstellung eingehalten"));
  EXPECT_EQ(std::string::npos, liste.find("überschritten"));
  EXPECT_FALSE(Notiz(1, "Die zulässige Setzung und/oder die zulässige Schiefstellung werden überschritten."));
  EXPECT_NE(std::string::npos, liste.find("= 0.03° (ohne Grenzwert)")) << liste;
  EXPECT_NEAR(0.02916, Registerwert("Schiefstellung (um x-Achse)"), 1e-4);
}

// No compression (V = -50, the wall pulled up): no contact, so no
// settlement: the combination fails (ratio 0, modulus 0 with the note) and
// the list says why. E_s 0 in a row within d_s: the combination fails.
// Nothing is NaN.
TEST_F(SetzungTest, NoLoadAndNoStiffnessGiveZeroModuli) {
  const std::string zug = zktest::capture([&](FILE *s) { Lauf(s, {Last(-50.0), Last(200.0)}); });
  EXPECT_EQ(0.0, erg[0]);
  EXPECT_GT(erg[1], 0.0);
  EXPECT_NE(std::string::npos, zug.find("\316bDie Sohlfuge erhält im Lastkollektiv 1 keine Druckkraft (N = -50.00)!"))
      << zug;
  EXPECT_EQ(std::string::npos, zug.find("eingehalten"));
  EXPECT_EQ(0.0, modul[0]);
  EXPECT_GT(modul[1], 0.0);
  EXPECT_TRUE(Notiz(1, KEIN_MODUL));
  // Listed alone as the governing combination 3 of a run: its own number.
  Reset();
  o.zeilenstart = 3;
  const std::string allein = zktest::capture([&](FILE *s) { Lauf(s, {Last(-50.0)}); });
  EXPECT_NE(std::string::npos, allein.find("\316bDie Sohlfuge erhält im Lastkollektiv 3 keine Druckkraft (N = -50.00)!"))
      << allein;
  o.zeilenstart = 0;

  Reset();
  Schichten({{1.0, 18.0, 5000.0}, {2.0, 20.0, 0.0}, {100.0, 20.0, 40000.0}});
  const Setzung_Rechnung r = Rechnung({Last(200.0), Last(300.0)});
  EXPECT_TRUE(r.gescheitert);
  EXPECT_EQ("\316b\210 Die Setzung konnte nicht für alle LK ermittelt werden.", r.warnung);
  EXPECT_TRUE(r.urteil.empty());  // the warning stands alone
  EXPECT_EQ(0, r.massgebend);
  const std::string liste = zktest::capture([&](FILE *s) { Lauf(s, {Last(200.0), Last(300.0)}); });
  for (int j = 0; j < 2; ++j) {
    EXPECT_EQ(0.0, erg[j]);
    EXPECT_EQ(0.0, modul[j]);
  }
  EXPECT_TRUE(Notiz(1, NICHT_ERMITTELT));
  EXPECT_EQ(0, Get_Massgebende_Kombination());
  EXPECT_EQ(std::string::npos, liste.find("nan"));
  std::string ohne = liste;
  ohne.replace(ohne.find("infolge"), 7, "");
  EXPECT_EQ(std::string::npos, ohne.find("inf"));
  EXPECT_EQ(std::string::npos, liste.find("eingehalten"));
  // Figures not computed are no figures that meet the limits.
  EXPECT_EQ(std::string::npos, liste.find("max s\316\\max\316r")) << liste;
}

// The tilt is compared unrounded. The strip of the moment test above tilts
// by atan(5.09 M / 80000): M = 55.7 gives 0.20305 deg, 13 % over an allowed
// 0.18 deg (3.544e-3 against 3.142e-3 rad, equal at three decimals of a
// radian), shown with the decimals that set the two apart; M = 47 gives
// 0.17134 deg, within it.
TEST_F(SetzungTest, TiltLimitIsComparedUnrounded) {
  const struct {
    double M;
    bool erfuellt;
    const char* zeile;
  } faelle[] = {{55.7, false, "max |\272| = \316b0.20° > 0.18°"}, {47.0, true, "max |\272| = 0.17° < 0.18°"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.M);
    Reset();
    Schichten({{1.0, 18.0, 5000.0}, {100.0, 20.0, 20000.0}});
    o.zul_neigung_x = o.zul_neigung_y = Deg_To_Rad(0.18);
    const std::string liste = zktest::capture([&](FILE *s) { Lauf(s, {Last(300.0, f.M)}); });
    EXPECT_NE(std::string::npos, liste.find(f.zeile)) << liste;
    EXPECT_EQ(!f.erfuellt, liste.find("zulässige Schiefstellung wird überschritten") != std::string::npos);
    EXPECT_EQ(!f.erfuellt, Notiz(1, "Die zulässige Setzung und/oder die zulässige Schiefstellung werden überschritten."));
    EXPECT_EQ(f.erfuellt, erg[0] >= 1.0) << erg[0];
  }
}

// The summary's comparison shows figures that agree with its sign: a value
// over its limit gets as many decimals as set its figure above the limit's.
//   tilt 0.11464 deg over 0.11456: both 0.1146 at 4 decimals, apart at 5
//   tilt 0.114603 over 0.1146: apart only at 6 decimals
//   settlement 2.14 cm over 2.06 (0.8 mm, over the millimetre): both 2.1
//   0.20305 over 0.18: apart at the 2 decimals given
// and one within it below: 1.96 cm within 2.04 (both 2.0 at one decimal),
// 0.203 deg within 0.25 (both 0.2), apart at two decimals; 2.04 cm kept
// against 2.00 (0.4 mm over, within the millimetre) shows "=".
TEST(SetzungVergleich, AFailingFigureStandsAboveItsLimit) {
  const struct {
    bool ok;
    double wert, grenze, faktor;
    int stellen;
    bool je_zahl;
    const char *zeile;
  } faelle[] = {
      {false, 0.11464, 0.11456, 1.0, 4, true, "\316b0.11464° > 0.11456°\316r"},
      {false, 0.114603, 0.1146, 1.0, 1, true, "\316b0.114603° > 0.114600°\316r"},
      {false, 0.0214, 0.0206, 100.0, 1, false, "\316b2.14 > 2.06\316r cm"},
      {false, 0.20305, 0.18, 1.0, 2, true, "\316b0.20° > 0.18°\316r"},
      {true, 0.0196, 0.0204, 100.0, 1, false, "1.96 < 2.04\316r cm"},
      {true, 0.203, 0.25, 1.0, 1, true, "0.20° < 0.25°\316r"},
      {true, 0.0204, 0.0200, 100.0, 1, false, "2.0 = 2.0\316r cm"},
  };
  for (const auto &f : faelle) {
    const char *einheit = f.je_zahl ? "°" : " cm";
    EXPECT_EQ(f.zeile, Setzung_Vergleich(f.ok, f.wert, f.grenze, f.faktor, f.stellen, einheit, f.je_zahl)) << f.wert;
  }
}

TEST_F(SetzungTest, EmptyLayerTable) {
  d.schichten_gegeben = 0;
  Schichten({});
  d.schichten_gegeben = 0;
  const std::string liste = zktest::capture([&](FILE *s) { EXPECT_EQ(1, Lauf(s, {Last(200.0), Last(100.0)})); });
  for (int j = 0; j < 2; ++j) {
    EXPECT_EQ(0.0, erg[j]);
    EXPECT_EQ(0.0, modul[j]);
  }
  EXPECT_EQ(-1, Get_Massgebende_Kombination());
  EXPECT_NE(std::string::npos, liste.find("Setzungen"));
  EXPECT_NE(std::string::npos, liste.find("Für den Nachweis sind keine Bodenschichten vorhanden!"));
  EXPECT_TRUE(Notiz(1, NICHT_ERMITTELT));
}

// Square 2 x 2, base 1 m deep below 1 m of 18 kN/m3, then E_s 10 MN/m2;
// d_s = 4 (z / b = 2); V = 400, M_x = 100.
//   sigma_0 = 100, sigma_a = 18, sigma_0' = 82.
//   f of the characteristic point (0.87 of each side) at z / b = 2: the depth
//   integral of the Boussinesq corner stresses (Newmark), summed numerically
//   over 200000 slices: f = 0.63868 (0.639 in the DIN 4019 influence table).
//   s_5 = 0.63868 * 82 * 2 / 10000 = 0.0104744
//   Tilt coefficient of a rigid square at z / b = 2: f_y = 3.89869 (table
//   value, side ratio 1), s_y = 3.89869 * 2 * 0.5 * 100 / (2^2 * 2 * 10000)
//   = 0.00487336; no M_y: s_x = 0.
//   s1 = s2 = s5 - s_y = 0.0056010, s3 = s4 = s5 + s_y = 0.0153478
//   alpha_x = atan(2 * s_y / 2) = 0.00487332 rad = 0.279221 deg, alpha_y = 0
//   eta = max(0.0153478 / 0.03, 0.00487332 / 0.00872665) = 0.558433 -> 1.79072
//   modulus 82 / 0.0104744 = 7828.6
TEST_F(SetzungTest, SquareWithAMomentAboutX) {
  Rechteck(2.0, 2.0);
  Schichten({{1.0, 18.0, 5000.0}, {100.0, 20.0, 10000.0}});
  const std::string liste = zktest::capture([&](FILE *s) {
    EXPECT_EQ(0, Lauf(s, {Sohlfugen_Last{400.0, 0.0, 0.0, 100.0, 0.0, 0.0}}));
  });
  EXPECT_NEAR(1.79072, erg[0], 0.0005);
  EXPECT_NEAR(7828.6, modul[0], 2.0);
  EXPECT_NEAR(0.279221, Registerwert("Schiefstellung (um x-Achse)"), 1e-5);
  EXPECT_NEAR(0.0, Registerwert("Schiefstellung (um y-Achse)"), 1e-12);
  EXPECT_NEAR(1.53478, Registerwert("Setzung"), 0.0005);
  EXPECT_NE(std::string::npos, liste.find("zulässige Setzung und Schiefstellung eingehalten"));
  // The corners in the summary row: s1 = s2 = 0.6 cm, s3 = s4 = 1.5 cm, s5 = 1.0 cm.
  EXPECT_NE(std::string::npos, liste.find("   1    0.6    0.6    1.5    1.5    1.0 "));
  EXPECT_FALSE(Notiz(1, KEIN_MODUL));
}

// A rectangle 1 x 15 (b_y above ten times b_x) with d_s = 2, below the
// base 0.1 m of E_s 5000, then E_s 10000; V = 1500 (sigma_0' = 82),
// M_x = 20, M_y = 10. Side ratios q_x = min(15, 10) / 1 = 10 (capped) and
// q_y = 1 / 15; b_min = 1.
//   f_x at z / b_min = 0.1: rows 5 and 2 extended to 10:
//     1.08839 + 5 * (1.08839 - 1.08688) / 3 = 1.0909067
//   f_x at 2.0: 4.84047 + 5 * (4.84047 - 4.40759) / 3 = 5.5619 -> 5.09
//   f_y at 0.1: rows 0.1 and 0.15 extended to 1/15:
//     0.12023 - (1/30) * (0.17906 - 0.12023) / 0.05 = 0.0810 -> 0.1
//   f_y at 2.0: 1.08183 - (1/30) * (1.49164 - 1.08183) / 0.05 = 0.8086233
//   S_x = 0.5 * 10 / 15 * (1.0909067 / 5000 + (5.09 - 1.0909067) / 10000)
//       = 2.0603022e-4; alpha_y = atan(2 * S_x / 1) = 0.0236093 deg
//   S_y = 0.5 * 20 / 15 * (0.1 / 5000 + (0.8086233 - 0.1) / 10000)
//       = 6.057487e-5; alpha_x = atan(2 * S_y / 15) = 4.62758e-4 deg
TEST_F(SetzungTest, LongRectangleCapsItsSideRatio) {
  Rechteck(1.0, 15.0);
  Schichten({{1.0, 18.0, 5000.0}, {0.1, 20.0, 5000.0}, {100.0, 20.0, 10000.0}});
  o.grenztiefe = 2.0;
  const std::string liste = zktest::capture([&](FILE *s) {
    EXPECT_EQ(0, Lauf(s, {Sohlfugen_Last{1500.0, 0.0, 0.0, 20.0, 10.0, 0.0}}));
  });
  EXPECT_GT(erg[0], 1.0);
  EXPECT_NE(std::string::npos, liste.find("zulässige Setzung und Schiefstellung eingehalten"));
  EXPECT_NEAR(0.0236093, Registerwert("Schiefstellung (um y-Achse)"), 1e-6);
  EXPECT_NEAR(4.62758e-4, Registerwert("Schiefstellung (um x-Achse)"), 1e-8);
  // The same footing turned by 90 degrees with its moments: the tilts swap.
  Reset();
  Rechteck(15.0, 1.0);
  EXPECT_EQ(0, Lauf(nullptr, {Sohlfugen_Last{1500.0, 0.0, 0.0, 10.0, 20.0, 0.0}}));
  EXPECT_NEAR(0.0236093, Registerwert("Schiefstellung (um x-Achse)"), 1e-6);
  EXPECT_NEAR(4.62758e-4, Registerwert("Schiefstellung (um y-Achse)"), 1e-8);
}

// A polygon: the rectangle 4 x 2 turned by 30 degrees about its centre.
// Its equivalent rectangle is 4 x 2 in the principal axes; the moments
// M_x = 100 cos 30, M_y = 100 sin 30 turn into M_x' = 100, M_y' = 0.
//   q_y = 4 / 2 = 2, z / b_min = 4 / 2 = 2: f_y = 4.40759
//   S_y = 4.40759 * 2 * 0.5 * 100 / (2^2 * 4 * 10000) = 0.00275474
//   alpha_x = atan(2 * S_y / 2) = 0.157834 deg, alpha_y = 0
// The polygon gets the rectangle's summary and verdict; its modulus is 0.
TEST_F(SetzungTest, PolygonAsItsEquivalentRectangle) {
  const double c = std::cos(M_PI / 6.0), s = std::sin(M_PI / 6.0);
  Gedrehtes_Rechteck(4.0, 2.0, M_PI / 6.0);
  Schichten({{1.0, 18.0, 5000.0}, {100.0, 20.0, 10000.0}});
  const std::string liste = zktest::capture([&](FILE *f) {
    EXPECT_EQ(0, Lauf(f, {Sohlfugen_Last{800.0, 0.0, 0.0, 100.0 * c, 100.0 * s, 0.0}}));
  });
  EXPECT_NEAR(0.157834, Registerwert("Schiefstellung (um x-Achse)"), 1e-5);
  EXPECT_NEAR(0.0, Registerwert("Schiefstellung (um y-Achse)"), 1e-9);
  EXPECT_EQ(0.0, modul[0]);
  EXPECT_GT(erg[0], 1.0);
  EXPECT_NE(std::string::npos, liste.find("max s\316\\max"));
  EXPECT_NE(std::string::npos, liste.find("zulässige Setzung und Schiefstellung eingehalten"));
  // Without a user limit depth the rectangle search runs on it: a found
  // depth, not the empty one, in the pressure table.
  Reset();
  o.grenztiefe = 0.0;
  EXPECT_EQ(0, Lauf(nullptr, {Sohlfugen_Last{800.0, 0.0, 0.0, 100.0 * c, 100.0 * s, 0.0}}));
  EXPECT_GT(erg[0], 1.0);
  EXPECT_LT(erg[0], 999.0);
}

// A circle forms no settlement: no layer table, both limits exceeded,
// results and moduli 0.
TEST_F(SetzungTest, CircleHasNoSettlement) {
  d.grundriss = GRUNDRISS_KREIS;
  d.x[0] = 1.5;
  const std::string liste = zktest::capture([&](FILE *s) { EXPECT_EQ(0, Lauf(s, {Last(300.0), Last(100.0)})); });
  for (int j = 0; j < 2; ++j) {
    EXPECT_EQ(0.0, erg[j]);
    EXPECT_EQ(0.0, modul[j]);
  }
  EXPECT_EQ(std::string::npos, liste.find("Kote"));
  EXPECT_NE(std::string::npos, liste.find("zulässige Setzung wird überschritten"));
  EXPECT_NE(std::string::npos, liste.find("zulässige Schiefstellung wird überschritten"));
  EXPECT_TRUE(Notiz(1, "Die zulässige Setzung und/oder die zulässige Schiefstellung werden überschritten."));
  EXPECT_TRUE(Notiz(1, KEIN_MODUL));
  EXPECT_EQ(std::string::npos, liste.find("nan"));
}

// Where the settlement of a combination could not be determined (E_s 0 in
// the layer within d_s: no combination has one) or the shape has none (the
// circle), the largest settlement and tilt are not known: the summary and
// the register say "n.e." in their place, no 0.0 that would seem to keep the
// limits. A later run that determines them files the figures again: V = 200
// on the stiff layers gives s_max = 0.0125214 m (the centric load above),
// 1.25 cm, and no tilt.
TEST_F(SetzungTest, UndeterminedSettlementIsFiledAsNotDetermined) {
  const char *const keys[] = {"Setzung", "Schiefstellung (um x-Achse)"};
  struct Fall {
    bool weich, kreis, ermittelt;
  } faelle[] = {{true, false, false}, {false, false, true}, {false, true, false}};
  for (const Fall &f : faelle) {
    SCOPED_TRACE(testing::Message() << f.weich << f.kreis);
    Oli_Notes_Open(9);
    if (f.weich) Schichten({{1.0, 18.0, 5000.0}, {2.0, 20.0, 0.0}, {100.0, 20.0, 40000.0}});
    else Schichten({{1.0, 18.0, 5000.0}, {2.0, 20.0, 10000.0}, {100.0, 20.0, 40000.0}});
    if (f.kreis) {
      d.grundriss = GRUNDRISS_KREIS;
      d.x[0] = 1.5;
    }
    Lauf(nullptr, {Last(200.0)});
    const std::vector<std::string> summe = Notizen(9);
    // The circle files a tilt about either axis.
    EXPECT_EQ(f.ermittelt ? 0 : f.kreis ? 3 : 2, std::count(summe.begin(), summe.end(), "\316b= n.e."));
    for (const char *key : keys) {
      SCOPED_TRACE(key);
      const int i = Find_Ausnutzung("", key);
      ASSERT_GE(i, 0);
      const Ausnutzung_Entry &row = Get_Ausnutzung()->rows[i];
      EXPECT_EQ(f.ermittelt ? AUSNUTZUNG_LIMIT : AUSNUTZUNG_TEXT, row.kind);
      if (f.ermittelt) {
        EXPECT_EQ(nullptr, row.owned_text);
      } else {
        ASSERT_NE(nullptr, row.owned_text);
        EXPECT_STREQ("n.e.", row.owned_text);
      }
    }
    if (f.ermittelt) {
      EXPECT_NEAR(1.25214, Registerwert("Setzung"), 1e-3);  // coefficients to 3 decimals
      EXPECT_NE(summe.end(), std::find(summe.begin(), summe.end(), "\316b= 1.3 cm"));
    }
  }
}

// Five runs: one blank row and one row per key.
TEST_F(SetzungTest, RepeatedRunsKeepTheRegisterShort) {
  for (int i = 0; i < 5; ++i) Lauf(nullptr, {Last(200.0 + i)});
  const Ausnutzung_Register *r = Get_Ausnutzung();
  int leer = 0;
  for (int i = 0; i < r->count; ++i) leer += r->rows[i].kind == AUSNUTZUNG_BLANK;
  EXPECT_EQ(1, leer);
  EXPECT_EQ(3, r->count);
}

// A marked combination outside the range lists all combinations.
TEST_F(SetzungTest, MarkedCombinationOutOfRangeListsAll) {
  o.markiert = 5;
  const std::string liste = zktest::capture([&](FILE *s) { Lauf(s, {Last(200.0), Last(300.0)}); });
  EXPECT_NE(std::string::npos, liste.find("LK 1:"));
  EXPECT_NE(std::string::npos, liste.find("LK 2:"));
  o.markiert = 1;
  const std::string eine = zktest::capture([&](FILE *s) { Lauf(s, {Last(200.0), Last(300.0)}); });
  EXPECT_EQ(std::string::npos, eine.find("LK 1:"));
  EXPECT_NE(std::string::npos, eine.find("LK 2:"));
  EXPECT_EQ(0, Lauf(nullptr, {}));
  EXPECT_EQ(-1, Get_Massgebende_Kombination());
}

// The computation alone on the strip of the first test: the relief, the
// layer rows and the settlements, the result, and nothing listed, noted or
// registered. Rows below the terrain in front: 0..1 m ends at the base
// (no share), 1..3 m is z = 2 with f = 0.672, the last row is cut at
// d_s = 4 (level 5) with f = 1.038:
//   s_m = 0.672 * 82 * 2 / 10000 = 0.0110208, (1.038 - 0.672) * 82 * 2 / 40000 = 0.0015006
// With E_s 0 in the second row the combination fails and governs.
TEST_F(SetzungTest, ComputationAloneGivesTheLayerRows) {
  Prepare_Fundament_Daten(&d, 0, 1);
  const Sohlfugen_Last l[] = {Last(200.0), Last(300.0)};
  const Setzung_Rechnung r = Rechne_Setzung(2, l, o);
  EXPECT_DOUBLE_EQ(18.0, r.sigma_a);
  EXPECT_NEAR(82.0, r.f.sigma_0s[0], 1e-9);
  EXPECT_NEAR(150.0 - 18.0, r.f.sigma_0s[1], 1e-9);
  const Setzung_Schichtwerte &t = r.f.schichten[0];
  ASSERT_EQ(3, t.C);
  const double kote[] = {1.0, 3.0, 5.0}, z[] = {0.0, 2.0, 4.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(kote[i], t.spalten[0][i], 1e-9) << i;
    EXPECT_NEAR(z[i], t.spalten[1][i], 1e-9) << i;
  }
  EXPECT_EQ(OLI_MISSING, t.spalten[4][0]);
  EXPECT_NEAR(0.672, t.spalten[2][1], 0.0005);
  EXPECT_NEAR(1.038, t.spalten[2][2], 0.0005);
  EXPECT_NEAR(0.0110208, t.spalten[4][1], 1e-5);
  EXPECT_NEAR(0.0015006, t.spalten[4][2], 1e-5);
  EXPECT_NEAR(0.0, t.spalten[5][1], 1e-15);  // no moment, no tilt share
  EXPECT_NEAR(0.0125214, r.f.s[2][0], 2e-5);
  EXPECT_NEAR(0.0125214 * 132.0 / 82.0, r.summe.S, 3e-5);  // the larger load governs
  EXPECT_TRUE(r.summe.setzung_ok && r.summe.neigung_ok);
  EXPECT_NEAR(2.3959, r.ergebnisse[0], 0.002);
  EXPECT_NEAR(82.0 / 0.0125214, r.bettungsmoduln[0], 10.0);
  EXPECT_EQ(1, r.massgebend);
  EXPECT_FALSE(r.gescheitert);
  EXPECT_TRUE(Notizen(1).empty());
  EXPECT_EQ(0, Get_Ausnutzung()->count);

  Reset();
  Schichten({{1.0, 18.0, 5000.0}, {2.0, 20.0, 0.0}, {100.0, 20.0, 40000.0}});
  Prepare_Fundament_Daten(&d, 0, 1);
  const Setzung_Rechnung g = Rechne_Setzung(2, l, o);
  EXPECT_TRUE(g.gescheitert);
  EXPECT_EQ(OLI_NOT_DETERMINED, g.f.schichten[0].spalten[4][1]);
  EXPECT_EQ(0.0, g.f.s_max[0]);
  EXPECT_EQ(0.0, g.ergebnisse[1]);
  EXPECT_EQ(0, g.massgebend);
  EXPECT_TRUE(g.ohne_modul);
  EXPECT_TRUE(Notizen(1).empty());
}

void Einleitung(FILE *s) { std::fprintf(s, "#INCLUDE\n%%PROJ%%%s\n", "nw_setzung.oli"); }

// Code mode 0: the executor's two runs, the governing combination listed.
// Code mode 2: one listed run of three combinations with the second marked:
// only its derivation is written and its rows are highlighted. Both with the
// include and a user limit depth.
TEST_F(SetzungTest, GoldenLists) {
  const std::vector<Sohlfugen_Last> l = {Last(200.0, 10.0), Last(300.0, -40.0), Last(250.0, 0.0)};
  o.drucken = Einleitung;
  d.norm = 0;
  std::vector<double> e(l.size()), m(l.size());
  const std::string liste_0 = zktest::capture([&](FILE *s) {
    zktest::Nachweis_Ausfuehren(s, 3, e.data(), &o.zeilenstart, [&](FILE *f, int erste, int anzahl) {
      return Nachweis_Setzung(f, 2, &d, anzahl, l.data() + erste, &o, 1, e.data() + erste, m.data() + erste);
    });
  });
  EXPECT_GOLDEN_IN("boden", "setzung_streifen_0.oli", liste_0);

  Reset();
  Oli_Reset_Writer_State();
  Oli_Legend_Reset();
  Oli_Literature_Reset();
  d.norm = 2;
  o.zeilenstart = 0;
  o.markiert = 1;
  EXPECT_GOLDEN_IN("boden", "setzung_streifen_2.oli", zktest::capture([&](FILE *s) { Lauf(s, l); }));
}

// A rectangle 3 x 2 in code mode 2, two combinations with moments about
// both axes, the limit depth searched.
TEST_F(SetzungTest, GoldenListOfARectangle) {
  Rechteck(3.0, 2.0);
  d.norm = 2;
  o.grenztiefe = 0.0;
  const std::vector<Sohlfugen_Last> l = {Sohlfugen_Last{600.0, 0.0, 0.0, 40.0, -30.0, 0.0},
                                         Sohlfugen_Last{900.0, 0.0, 0.0, -10.0, 80.0, 0.0}};
  EXPECT_GOLDEN_IN("boden", "setzung_rechteck.oli", zktest::capture([&](FILE *s) { Lauf(s, l); }));
}

}  // namespace

// The tilts show to 5 % of themselves: 0.061 deg is 0.1 at one decimal (64 %
// high) and 0.06 at two (1.6 %); 0.25 is 0.2 at one (%.1f rounds the half
// to even, 20 % low); 0.203 is 0.2 at one (1.5 %); 0.0012 needs four; 0.5
// and no tilt keep one.
TEST(SetzungNeigung, DecimalsShowEachTiltToFivePercent) {
  const struct {
    std::vector<double> grad;
    int stellen;
  } faelle[] = {{{0.061, 0.25}, 2}, {{0.061}, 2}, {{0.25}, 2}, {{0.203}, 1}, {{0.0012}, 4}, {{0.5, 0.0}, 1}};
  for (const auto &f : faelle)
    EXPECT_EQ(f.stellen, Setzung_Neigung_Stellen(static_cast<int>(f.grad.size()), f.grad.data())) << f.grad[0];
}

// One measure alone, for the executor's choice of loads: the strip of the
// moment test (s = 1.561 cm against 3 cm, tilt 0.109363 deg against 0.5)
// judged by its tilt gives 0.5 / 0.109363 = 4.5720, by its settlement
// 3 / 1.561 = 1.9218, and without a settlement limit 1 / 0.01561 m = 64.06.
// Rows that share a number (a combination with its settlement's and its
// tilt's loads) list it in the tables and derivations.
TEST_F(SetzungTest, OneMeasureAloneAndRowsUnderOneNumber) {
  Schichten({{1.0, 18.0, 5000.0}, {100.0, 20.0, 20000.0}});
  const struct {
    int massstab;
    double zul_setzung, ergebnis;
  } faelle[] = {{SETZUNG_NUR_NEIGUNG, 0.03, 0.5 / 0.109363}, {SETZUNG_NUR_SETZUNG, 0.03, 0.03 / 0.01561035},
                {SETZUNG_NUR_SETZUNG, 0.0, 1.0 / 0.01561035}};
  for (const auto &f : faelle) {
    o.massstab = f.massstab;
    o.zul_setzung = f.zul_setzung;
    EXPECT_NEAR(f.ergebnis, Rechnung({Last(300.0, 30.0)}).ergebnisse[0], 2e-3 * f.ergebnis) << f.massstab;
  }
  o.massstab = SETZUNG_BEIDE;
  o.zul_setzung = 0.03;
  const int nummern[] = {3, 3};
  o.nummern = nummern;
  const std::string liste = zktest::capture([&](FILE *s) { Lauf(s, {Last(300.0, 30.0), Last(200.0, -40.0)}); });
  size_t at = liste.find("\316_LK 3:");
  ASSERT_NE(std::string::npos, at) << liste;
  EXPECT_NE(std::string::npos, liste.find("\316_LK 3:", at + 1));
  EXPECT_EQ(std::string::npos, liste.find("\316_LK 1:"));
  EXPECT_NE(std::string::npos, liste.find("\n   3   300.00    30.00")) << liste;
  EXPECT_NE(std::string::npos, liste.find("\n   3   200.00   -40.00")) << liste;
}

// The same soil described with its second layer ending at the water (2 m
// below the terrain, 1 m below the base) or 100 m deep: below the water both
// weigh gamma' 10, so the overburden 4 m down is 18 + 20 + 2 x 10 = 58 kN/m2
// either way, and the searched limit depth and the settlement agree.
TEST_F(SetzungTest, WaterBelowTheLastDescribedLayer) {
  o.grenztiefe = 0.0;
  d.wassertiefe = 2.0;
  std::vector<double> tiefe, setzung;
  for (double dicke : {1.0, 100.0}) {
    Reset();
    Schichten({{1.0, 18.0, 5000.0}, {dicke, 20.0, 10000.0}});
    d.schichten[1].gamma_auftrieb = 10.0;
    const Setzung_Rechnung r = Rechnung({Last(200.0)});
    EXPECT_NEAR(58.0, Calc_Setzung_Ueberlagerung(4.0), 1e-9) << dicke;
    tiefe.push_back(r.f.d_s[0]);
    setzung.push_back(r.summe.S);
  }
  EXPECT_NEAR(tiefe[0], tiefe[1], 1e-9);
  EXPECT_NEAR(setzung[0], setzung[1], 1e-12);
}
