// Bearing capacity to DIN 4017 (1979) under global safety. Expected values:
// the table of DIN 4017 part 1 read by hand, the factor formulas of part 2
// worked by hand, and an independent reference calculation of the iteration
// on the safety and of both reference quantities (uniform soil: phi 30,
// c as given, gamma 20, t = 1; eta_p 2.0, eta_r = eta_c = 1.3).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "stelvo/boden/grundbruch_intern.h"
#include "support/golden.h"
#include "tests/stelvo/boden/grundbruch_fixture.h"
#include "tests/stelvo/boden/nachweis_treiber.h"

namespace {

using zktest::GrundbruchTest;

// Checks the global-safety bearing capacity check from its parts up to its printed lists. The
// tabled factors and the load inclination factors are first tested alone, as plain functions. The
// fixture then runs the whole check, whose results come back on four paths: the result array, the
// utilisation register, the notes and the list text. Register and notes carry over from run to
// run, so a test that reads them after several runs calls Reset() before each case. Result ratios
// are the safety reached over the safety required, so 1.0 is the limit.
TEST(Grundbruch1979Beiwerte, TableInterpolatesAndExtrapolates) {
  struct Fall {
    double phi, N_c, N_d, N_b;
  };
  // Between rows the values are linear: phi 31.25 lies midway between 30 and 32.5, so N_c = (30 +
  // 37) / 2 = 33.5. Outside the table the end slopes go on unclamped: at -2.5 degrees N_c falls by
  // 0.3 per degree from 5 to 4.25, below its value at phi 0.
  const Fall faelle[] = {
      {30.0, 30.0, 18.0, 10.0},   {22.5, 17.5, 8.0, 3.0},      {0.0, 5.0, 1.0, 0.0},
      {31.25, 33.5, 21.5, 12.5},  {2.5, 5.75, 1.25, 0.0},     // halfway between rows
      {45.0, 123.0, 120.0, 113.0},                             // last slope: N_d + 11.2 per degree
      {-2.5, 4.25, 0.75, 0.0},                                 // first slope
  };
  for (const Fall &f : faelle) {
    double c, d, b;
    Grundbruch_Tabellenwerte_1979(f.phi, &c, &d, &b);
    EXPECT_NEAR(f.N_c, c, 1e-12) << f.phi;
    EXPECT_NEAR(f.N_d, d, 1e-12) << f.phi;
    EXPECT_NEAR(f.N_b, b, 1e-12) << f.phi;
  }
}

TEST(Grundbruch1979Beiwerte, LoadInclinationFactorsInEachCase) {
  const double X = 100 + 20 / std::tan(30 * 3.141592653589793 / 180);  // V + A' c cot phi
  // The friction terms use H / (V + A' c cot phi): X = 100 + 2 * 10 * 1.732 = 134.64, so k_d = (1
  // - 14 / 134.64)^3 = 0.719.
  const double kd = std::pow(1 - 0.7 * 20 / X, 3);
  struct Fall {
    double phi, c, H, V, A, k_d, k_b, k_c;
    int r;
    const char *was;
  };
  // With phi 0 only k_c depends on H, as 0.5 (1 + sqrt(1 - H / (A c))); past H = A c the root has
  // no real value, and the function returns 2 with k_c 0. With friction k_c = k_d - (1 - k_d) /
  // (N_d - 1), where N_d = 18 at 30 degrees gives the 17. Return value 1 stands for soil without
  // any strength or with negative cohesion, and then all three factors are 0.
  const Fall faelle[] = {
      {0, 10, 10, 100, 2, 1, 0, 0.5 * (1 + std::sqrt(0.5)), 0, "phi 0, H / (A c) = 0.5"},
      {0, 10, 20, 100, 2, 1, 0, 0.5, 0, "phi 0, H = A c"},
      {0, 10, 25, 100, 2, 1, 0, 0, 2, "phi 0, 25 / 20 > 1"},
      {30, 10, 20, 100, 2, kd, std::pow(1 - 20 / X, 3), kd - (1 - kd) / 17, 0, "friction and cohesion"},
      {30, 0, 20, 100, 2, 0.86 * 0.86 * 0.86, 0.512, 0, 0, "friction only"},
      {30, 0, 120, 100, 2, std::pow(1 - 0.84, 3), 0, 0, 0, "H above V: base 1 - H/V held at 0"},
      {30, 0, 150, 100, 2, 0, 0, 0, 0, "both bases held at 0"},
      {0, 0, 20, 100, 2, 0, 0, 0, 1, "neither friction nor cohesion"},
      {30, -5, 20, 100, 2, 0, 0, 0, 1, "negative cohesion"},
  };
  for (const Fall &f : faelle) {
    // The start value 9 is no possible result, so a factor left unwritten on an error return would
    // show up.
    double d = 9, b = 9, c = 9;
    EXPECT_EQ(f.r, Calc_Lastneigungsbeiwerte_1979(&d, &b, &c, f.phi, f.c, f.H, f.V, f.A)) << f.was;
    EXPECT_NEAR(f.k_d, d, 1e-12) << f.was;
    EXPECT_NEAR(f.k_b, b, 1e-12) << f.was;
    EXPECT_NEAR(f.k_c, c, 1e-12) << f.was;
  }
}

class Grundbruch1979 : public GrundbruchTest {
 protected:
  void SetUp() override {
    GrundbruchTest::SetUp();
    // Selects global safety. The tests call Reset() without setting it again, so they rely on it
    // surviving that call.
    d.norm = 0;
  }
  // One layer: thickness 30, unit weight 20, phi 30, cohesion c.
  void Boden(double c) { Schichten({{30.0, 20.0, 30.0, c}}); }
  // The cells of the first row of the load table (rows unmarked), which
  // ends with the direction letter (rectangles) and the method text.
  static std::vector<std::string> Lastzeile(const std::string &liste) {
    std::vector<std::string> w;
    // The blanks and the 1 are the row number as an unmarked row prints it; a row mark in front
    // would leave the result empty, which callers must test before using back().
    const size_t p = liste.find("\n   1 ");
    if (p == std::string::npos) return w;
    std::string zeile = liste.substr(p + 1, liste.find('\n', p + 1) - p - 1);
    size_t i = 0;
    while ((i = zeile.find_first_not_of(' ', i)) != std::string::npos) {
      // For the last cell e is npos; substr then takes the rest of the line, and the next search
      // from npos ends the loop.
      const size_t e = zeile.find(' ', i);
      w.push_back(zeile.substr(i, e - i));
      i = e;
    }
    return w;
  }
};

TEST_F(Grundbruch1979, IterationOnTheSafetyOfTheStrip) {
  struct Fall {
    double H, c, ratio;
    const char *was;
  };
  // Failure loads are divided by eta_p = 2 and by V = 500. Second case: k_d = (1 - 0.07)^3 =
  // 0.804357 and k_b = 0.9^3 = 0.729, so V_b = 2 (400 * 0.729 + 360 * 0.804357) = 1162.337 and the
  // ratio is 1.1623. With cohesion, A' c does not scale with the load, so the inclination changes
  // with the safety and more passes are needed.
  const Fall faelle[] = {
      {0, 0, 1520.0 / 2 / 500, "centric, kappa 1: V_b = 2 (10 * 20 * 2 + 18 * 20 * 1)"},
      {50, 0, 1162.33704 / 2 / 500, "c = 0: H / W stays H / V, settled in the second pass"},
      {50, 10, 1.6471070413213715, "two passes"},
      {200, 80, 2.369702388112944, "four passes"},
      {750, 0, 0.0, "H / V = 1.5: every kappa 0, no failure load"},
  };
  o.bezugsgroesse = 1;
  for (const Fall &f : faelle) {
    Reset();
    Boden(f.c);
    double erg[1];
    EXPECT_EQ(0, Lauf(nullptr, {Last(500, f.H)}, erg));
    EXPECT_NEAR(f.ratio, erg[0], 1e-9) << f.was;
    EXPECT_NEAR(f.ratio, Register()->value, 1e-9) << f.was;
  }
  // Reset() ran at the start of each case, so these notes belong to the last one alone, the case
  // with ratio 0.
  EXPECT_EQ((std::vector<std::string>{"Keine ausreichende Sicherheit gegen Grundbruch vorhanden."}), Notizen(1));
  EXPECT_EQ((std::vector<std::string>{"\316bGrundbruch", "\316b\301\316\\min\316r\316b", "\316b= 0.00"}), Notizen(9));
  EXPECT_STREQ("\301", Register()->symbol);
  // A required safety of 0 on a frictional soil without cohesion admits nothing.
  Reset();
  Boden(0);
  double erg[1];
  Lauf(nullptr, {Last(500, 50)}, erg, 1.0, 1.4, {Kombination_Sicherheiten{{0.0, 1.3, 1.3, 1.0, 1.0}}});
  EXPECT_EQ(0.0, erg[0]);
}

TEST_F(Grundbruch1979, ReferenceQuantityChoice) {
  struct Fall {
    int bezug;
    double H, c, ratio;
    const char *methode;
  };
  // Values 0 and 3 both take the larger of the two results. For H = 200, c = 80 "Last" gives only
  // 2.3697 (see the iteration test), so 3 settles on "Scherbeiwerte" with 3.0276.
  const Fall faelle[] = {
      {1, 50, 10, 1.6471070413213715, "Last"}, {2, 50, 10, 1.5480082184233652, "Scherbeiw."},
      {0, 50, 10, 1.6471070413213715, "Last"},        // "Last" admits more
      {3, 200, 80, 3.0275968986201938, "Scherbeiw."},  // "Scherbeiwerte" admits more
  };
  for (const Fall &f : faelle) {
    Reset();
    Boden(f.c);
    o.bezugsgroesse = f.bezug;
    double erg[1];
    const std::string liste = zktest::capture([&](FILE *s) { Lauf(s, {Last(500, f.H)}, erg); });
    EXPECT_NEAR(f.ratio, erg[0], 1e-9) << f.bezug;
    ASSERT_FALSE(Lastzeile(liste).empty());
    EXPECT_EQ(f.methode, Lastzeile(liste).back()) << f.bezug;
  }
}

TEST_F(Grundbruch1979, DirectionsOfRectangles) {
  struct Fall {
    double b_x, b_y, H_x, H_y;
    int bezug;
    double ratio;
    const char *richtung;
    const char *was;
  };
  // The letter names the direction variant that governs. In the square with H_x = H_y both
  // variants fail at the same load, and the tie falls to b under "Last" but to a under
  // "Scherbeiwerte". A ratio of 0.0 here marks a case whose figure is not compared, not an
  // expected failure.
  const Fall faelle[] = {
      {6, 2, 40, 0, 1, 10.57255833982366, "a", "a'/b' = 3: the parallel factors alone"},
      {3, 2, 40, 10, 1, 5.381064208685827, "a", "a'/b' = 1.5: interpolated"},
      {3, 2, 40, 10, 2, 4.844255672705068, "a", "reduced shear parameters"},
      {2, 2, 30, 30, 1, 3.789897707012734, "b", "square, equal failure loads under 'Last'"},
      {2, 2, 30, 30, 2, 3.5264868969450336, "a", "square, equal failure loads under 'Scherbeiwerte'"},
      {3, 2, 0, 10, 1, 0.0, "b", "no load along a': variant b' only"},
  };
  for (const Fall &f : faelle) {
    Reset();
    Boden(10);
    Rechteck(f.b_x, f.b_y);
    o.bezugsgroesse = f.bezug;
    double erg[1];
    const std::string liste = zktest::capture([&](FILE *s) { Lauf(s, {Last(600, f.H_y, 0, f.H_x)}, erg); });
    if (f.ratio > 0) {
      EXPECT_NEAR(f.ratio, erg[0], 1e-9) << f.was;
    }
    const std::vector<std::string> w = Lastzeile(liste);
    // The direction is the last cell but one, so two cells are needed before indexing.
    ASSERT_GE(w.size(), 2u) << f.was;
    EXPECT_EQ(f.richtung, w[w.size() - 2]) << f.was;
    EXPECT_EQ(f.bezug == 1 ? "Last" : "Scherbeiw.", w.back()) << f.was;
  }
}

TEST_F(Grundbruch1979, ShapesGiveFiniteValues) {
  Boden(10);
  o.bezugsgroesse = 0;
  for (int form = 0; form < 4; ++form) {
    const std::string liste = Formenlauf(form);
    EXPECT_NE(std::string::npos, liste.find("Sicherheit gegen Grundbruch ausreichend")) << form;
  }
}

TEST_F(Grundbruch1979, FailuresWithoutWidthOrLayers) {
  Boden(10);
  // Tension in the design load (no compression: not met), no effective width,
  // an ordinary combination; the last failing one names its reason.
  std::vector<Sohlfugen_Last> l = {Last(500), Last(500, 0, 600), Last(500)};
  std::vector<Sohlfugen_Last> bem = l;
  bem[0].V = -10;
  std::vector<Kombination_Sicherheiten> s(3, Kombination_Sicherheiten{{2.0, 1.3, 1.3, 1.0, 1.0}});
  double erg[3];
  const std::string liste = zktest::capture([&](FILE *f) {
    // The return value stays 0 although one combination could not be checked; the run below
    // without layers returns 1.
    EXPECT_EQ(0, Nachweis_Grundbruch(f, 2, &d, 3, bem.data(), l.data(), s.data(), nullptr, &o, 1, erg));
  });
  EXPECT_EQ(0.0, erg[0]);  // no compression in the design load: not met
  EXPECT_EQ(0.0, erg[1]);
  EXPECT_GT(erg[2], 1.0);
  // Counted from 0, whereas the list text counts from 1. Combinations 0 and 1 both have result 0,
  // and the later one governs.
  EXPECT_EQ(1, Get_Massgebende_Kombination());
  EXPECT_NE(std::string::npos, liste.find("\316bDie Ersatzbreite im Lastkollektiv 2 wird Null!"));
  EXPECT_EQ((std::vector<std::string>{"Nachweis gegen Grundbruch konnte nicht geführt werden."}), Notizen(1));
  EXPECT_EQ(0.0, Register()->value);

  Reset();
  d.schichten_gegeben = 0;
  // Non-zero start values prove that the early exit still writes a 0 for both combinations.
  erg[0] = erg[1] = 7.0;
  const std::string leer = zktest::capture([&](FILE *f) { EXPECT_EQ(1, Lauf(f, {Last(500), Last(500)}, erg)); });
  EXPECT_EQ(0.0, erg[0]);
  EXPECT_EQ(0.0, erg[1]);
  EXPECT_EQ(-1, Get_Massgebende_Kombination());
  EXPECT_NE(std::string::npos, leer.find("\316bFür den Nachweis sind keine Bodenschichten vorhanden!"));
  EXPECT_EQ((std::vector<std::string>{"Nachweis gegen Grundbruch konnte nicht geführt werden."}), Notizen(1));
  EXPECT_EQ((std::vector<std::string>{"\316bGrundbruch", "\316b\301\316\\min\316r\316b", "\316b= 0.00"}), Notizen(9));
  EXPECT_EQ(0.0, Register()->value);
  EXPECT_STREQ("min", Register()->unit);
}

TEST_F(Grundbruch1979, StripListsForBothReferenceQuantities) {
  // With the base at 1 m the two thin layers lie beside the footing and the third lies below it.
  Schichten({{0.5, 18.0, 27.5, 2.0}, {0.5, 19.0, 30.0, 0.0}, {20.0, 20.0, 32.5, 5.0}});
  struct Fall {
    int bezug;
    const char *datei, *eta;
  };
  // The third combination governs: 380.29 / 400 under "Last", 337.95 / 400
  // with the shear parameters reduced.
  const Fall faelle[] = {{1, "grundbruch_1979_streifen_last.oli", "\316b= 0.95"},
                         {2, "grundbruch_1979_streifen_scherbeiwerte.oli", "\316b= 0.84"}};
  for (const Fall &f : faelle) {
    Reset();
    o.bezugsgroesse = f.bezug;
    const std::vector<Sohlfugen_Last> l = {{500.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                                           {450.0, 0.0, 80.0, 90.0, 0.0, 0.0},
                                           {400.0, 0.0, -100.0, -120.0, 0.0, 0.0}};
    const std::vector<Kombination_Sicherheiten> eta = {{{2.0, 1.3, 1.3, 1.0, 1.0}},
                                                       {{1.5, 1.2, 1.2, 1.0, 1.0}},
                                                       {{2.0, 1.3, 1.3, 1.0, 1.0}}};
    EXPECT_GOLDEN_IN("boden", f.datei, Ausfuehrung(l, eta, 1.0));
    // The executor stores the governing combination counted from 1.
    EXPECT_EQ(3, o.massgebend);
    const std::vector<std::string> n9 = Notizen(9);
    ASSERT_EQ(6u, n9.size());  // the silent and the listed run
    // Each run leaves three notes, so index 5 is the figure from the listed run.
    EXPECT_EQ(f.eta, n9[5]);
    EXPECT_EQ(std::vector<std::string>(2, "Keine ausreichende Sicherheit gegen Grundbruch vorhanden."), Notizen(1));
    // Skipping four characters (the control byte, b, = and a blank) leaves the number. The
    // tolerance is half the last printed digit: 337.95 / 400 = 0.8449 prints as 0.84, which is
    // 0.0049 off.
    EXPECT_NEAR(std::atof(f.eta + 4), Register()->value, 0.005);
    EXPECT_STREQ("min", Register()->unit);
  }
}

}  // namespace
