// Table values of the allowable base pressure: expected values read by hand
// from the DIN 1054 tables (non-cohesive 2/1 of the 1976 edition, cohesive
// 3-6, rock) and the factors worked from the rules of the simplified method.
#include "stelvo/boden/regelfall_tabelle.h"

#include <gtest/gtest.h>

#include <string>

#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"

namespace {

// Checks the lookup of allowable base pressures: a test sets the options in o, Boden hands code
// mode and depths to the library, and Wert or a direct table call returns the pressure with its
// factor and refusal text. The lookup takes no foundation record as an argument, so Boden has to
// run first whenever a depth or the code mode changes. Negative results are refusals: -2 from the
// load checks, -1 for a width or depth outside the table or an unknown soil kind. The pressure is
// the bare table figure; the factor is compared separately and not multiplied in.
class Regelfall : public ::testing::Test {
 protected:
  // The option defaults mark the soil as settlement-sensitive, which would bring in a second
  // table; setting 0 lets tests start from the bearing table alone. Water at 99 m lies too deep to
  // lower the factor.
  void SetUp() override {
    Default_Fundament_Daten(&d);
    Init_Optionen_Regelfall(&o);
    o.setzungsempfindlich = 0;
    Boden(1, 1.0, 99.0);
  }
  void TearDown() override {
    Free_Fundament_Daten(&d);
    Oli_Reset_Writer_State();
  }
  // Code mode, embedment depth and ground-water depth below the terrain.
  void Boden(int norm, double t, double d_w) {
    d.norm = norm;
    d.einbindetiefe = t;
    d.wassertiefe = d_w;
    Set_Fundament_Daten(&d, 0, 1);
  }
  // Seeds f with -7 and text with "x" so that an output the lookup leaves unwritten shows up in
  // the comparison. It does not reset referenz and schmal: tests preset these themselves to see
  // whether the lookup touches them. b_min feeds the embedment check and is independent of a and
  // b.
  double Wert(double a, double b, double N, double H_a, double H_b, double b_min) {
    f = -7.0;
    text[0] = 'x';
    text[1] = '\0';
    return Tabellenwert_Regelfall(&o, a, b, N, H_a, H_b, b_min, &f, text, referenz, &schmal);
  }
  Fundament_Daten d{};
  Regelfall_Optionen o{};
  double f = 0.0;
  char text[REGELFALL_TEXT_MAX + 1] = "";
  char referenz[REGELFALL_REFERENZ_MAX + 1] = "vorher";
  int schmal = 0;
};

// Fills a fresh record instead of the fixture's o, because SetUp has already changed one of the
// defaults there.
TEST_F(Regelfall, OptionDefaults) {
  Regelfall_Optionen r;
  Init_Optionen_Regelfall(&r);
  EXPECT_EQ(-1.0, r.bodengutachten);
  EXPECT_EQ(0, r.bodenart);
  EXPECT_EQ(1, r.setzungsempfindlich);
  EXPECT_EQ(0, r.hohe_festigkeit);
  EXPECT_EQ(1.5, r.erhoehung);
  EXPECT_EQ(0, r.bodentyp);
  EXPECT_EQ(0, r.konsistenz);
  EXPECT_EQ(1, r.lagerung);
  EXPECT_EQ(1, r.zustand);
  EXPECT_EQ(0, r.massgebend);
  EXPECT_EQ(nullptr, r.drucken);
  EXPECT_EQ(1, r.zeilenmarke_aus);
}

TEST_F(Regelfall, NonCohesiveBearingTableWithItsFactors) {
  // In the rows, a = 0 stands for a strip and a = -1 for a circle with b as r'; otherwise a and b
  // are the two sides in either order. sigma is the table value before f is applied.
  struct Fall {
    const char *was;
    double t, d_w, a, b, N, H_a, H_b;
    double sigma, f;
    const char *text;
  };
  const char *breite = "Breite bzw. Ersatzbreite zu klein (b' < 0.3)";
  const char *tiefe = "Einbindetiefe zu klein (t < 0.3)";
  // Water factor: 0.6 at or above the base, rising linearly to 1 at one width below it, so 0.5 m
  // below a 1 m strip gives 0.6 + 0.4 * 0.5 = 0.8. Horizontal load: (1 - H/N) squared, but to the
  // first power when H runs along the long side of a footing with a ratio above 2, so 0.9 instead
  // of 0.81. In the last row 6 and 8 combine to a resultant of 10, hence 0.81, and the product is
  // 1.2 * 0.8 * 0.81 = 0.7776.
  const Fall faelle[] = {
      {"narrow: fixed value, nothing applied", 1.0, 1.0, 0.0, 0.45, 100.0, 0.0, 10.0, 150.0, 1.0, ""},
      {"b' 0.29 below 0.3", 1.0, 99.0, 0.0, 0.29, 100.0, 0.0, 0.0, -1.0, 1.0, breite},
      {"b' 0.296 rounds to 0.3", 1.0, 99.0, 0.0, 0.296, 100.0, 0.0, 0.0, 150.0, 1.0, ""},
      {"t 0.29 below 0.3", 0.29, 99.0, 0.0, 1.0, 100.0, 0.0, 0.0, -1.0, 1.0, tiefe},
      {"t 0.296 rounds to 0.3, shallow", 0.296, 99.0, 0.0, 1.0, 100.0, 0.0, 0.0, 150.0, 1.0, ""},
      {"t 0.4996 is not shallow: row 0.5", 0.4996, 99.0, 0.0, 1.0, 100.0, 0.0, 0.0, 300.0, 1.0, ""},
      {"t 0.4996 with water: factor applies", 0.4996, 0.4996, 0.0, 1.0, 100.0, 0.0, 0.0, 300.0, 0.6, ""},
      {"strip 1.0 at t 1.0", 1.0, 99.0, 0.0, 1.0, 100.0, 0.0, 0.0, 370.0, 1.0, ""},
      {"strip 2.5 reads b = 2.0", 1.0, 99.0, 0.0, 2.5, 100.0, 0.0, 0.0, 570.0, 1.0, ""},
      {"t 2.5 reads t = 2.0", 2.5, 99.0, 0.0, 1.25, 100.0, 0.0, 0.0, 550.0, 1.0, ""},
      {"square 1.5, t >= 0.9: raised", 1.0, 99.0, 1.5, 1.5, 100.0, 0.0, 0.0, 470.0, 1.2, ""},
      {"square 1.5, t 0.8 < 0.9", 0.8, 99.0, 1.5, 1.5, 100.0, 0.0, 0.0, 442.0, 1.0, ""},
      {"circle r' 1.5 is compact", 1.0, 99.0, -1.0, 1.5, 100.0, 0.0, 0.0, 470.0, 1.2, ""},
      {"rectangle ratio 2 is not compact", 1.0, 99.0, 2.0, 1.0, 100.0, 0.0, 0.0, 370.0, 1.0, ""},
      {"ratio 1.996 rounds to 2", 1.0, 99.0, 1.996, 1.0, 100.0, 0.0, 0.0, 370.0, 1.0, ""},
      {"ratio 1.99 is compact", 1.0, 99.0, 1.99, 1.0, 100.0, 0.0, 0.0, 370.0, 1.2, ""},
      {"water 0.5 below the base", 1.0, 1.5, 0.0, 1.0, 100.0, 0.0, 0.0, 370.0, 0.8, ""},
      {"water at the base", 1.0, 1.0, 0.0, 1.0, 100.0, 0.0, 0.0, 370.0, 0.6, ""},
      {"water above the base", 1.0, 0.4, 0.0, 1.0, 100.0, 0.0, 0.0, 370.0, 0.6, ""},
      {"water one width below the base", 1.0, 2.0, 0.0, 1.0, 100.0, 0.0, 0.0, 370.0, 1.0, ""},
      {"strip, H/N 0.1", 1.0, 99.0, 0.0, 1.0, 100.0, 0.0, 10.0, 370.0, 0.81, ""},
      {"5 x 2, H along the 5 m side", 1.0, 99.0, 5.0, 2.0, 100.0, 10.0, 0.0, 570.0, 0.9, ""},
      {"2 x 5 given the other way round", 1.0, 99.0, 2.0, 5.0, 100.0, 0.0, 10.0, 570.0, 0.9, ""},
      {"5 x 2, H along the 2 m side", 1.0, 99.0, 5.0, 2.0, 100.0, 0.0, 10.0, 570.0, 0.81, ""},
      {"4 x 2, ratio 2: squared form", 1.0, 99.0, 4.0, 2.0, 100.0, 10.0, 0.0, 570.0, 0.81, ""},
      {"H with N 0: factor 0", 1.0, 99.0, 0.0, 1.0, 0.0, 0.0, 5.0, 370.0, 0.0, ""},
      {"all at once: square, water, H", 1.0, 1.5, 1.0, 1.0, 100.0, 6.0, 8.0, 370.0, 1.2 * 0.8 * 0.81, ""},
  };
  for (const Fall &c : faelle) {
    Boden(1, c.t, c.d_w);
    // Hides the fixture's f, since this test calls the bearing table directly and not through
    // Wert; the seeds serve the same purpose as there.
    double f = -7.0;
    char text[REGELFALL_TEXT_KURZ + 1] = "x";
    EXPECT_NEAR(c.sigma, Tabellenwert_Nichtbindig(&f, text, c.a, c.b, c.N, c.H_a, c.H_b), 1e-9) << c.was;
    EXPECT_NEAR(c.f, f, 1e-12) << c.was;
    EXPECT_STREQ(c.text, text) << c.was;
  }
}

TEST_F(Regelfall, LoadInclinationLimitsEverySoil) {
  const char *neigung =
      "Bedingung der zulässigen Lastneigung nicht eingehalten "
      "(tan \275\316\\E\316r = H\316\\k\316r/N\316\\k\316r = %s > 0.2)";
  struct Fall {
    int bodenart;
    double N, H;
    double sigma;
    const char *tan;
  };
  // The ratio H/N is compared at two decimals, so 0.204 passes and 0.206 is refused. N = 0.004
  // rounds to no normal force and is refused even without a horizontal load. Soil kind 7 gives -2
  // and not the -1 of an unknown kind, which pins the load check as the first step.
  const Fall faelle[] = {
      {0, 100.0, 20.4, 370.0, nullptr},  // 0.204 rounds to 0.20
      {0, 100.0, 20.6, -2.0, "0.21"},
      {1, 100.0, 25.0, -2.0, "0.25"},
      {2, 100.0, 25.0, -2.0, "0.25"},
      {0, 0.004, 0.0, -2.0, "0.00"},     // no normal force left at 2 decimals
      {7, 100.0, 30.0, -2.0, "0.30"},    // before the soil kind is looked at
  };
  for (const Fall &c : faelle) {
    o.bodenart = c.bodenart;
    // The first case passes and writes a table name, so the marker has to be restored before each
    // case; otherwise a refusal would be compared with a stale name.
    std::snprintf(referenz, sizeof referenz, "vorher");
    const double sigma = Wert(0.0, 1.0, c.N, 0.0, c.H, 2.0);
    EXPECT_EQ(c.sigma, sigma) << c.bodenart << " " << c.H;
    if (c.tan) {
      char erwartet[200];
      std::snprintf(erwartet, sizeof erwartet, neigung, c.tan);
      EXPECT_STREQ(erwartet, text);
      EXPECT_STREQ("vorher", referenz);  // no table chosen
    } else {
      // The accepted case has H/N = 0.204, and its factor uses the unrounded ratio: (1 - 0.204)
      // squared = 0.6336. Rounding serves the limit check alone.
      EXPECT_NEAR(0.796 * 0.796, f, 1e-12);
    }
  }
}

TEST_F(Regelfall, NonCohesiveHorizontalLoadAgainstEmbedment) {
  Boden(1, 0.5, 99.0);
  // The message ends with the symbol from the library's foundation state, so it is built after
  // Boden has set that state.
  const std::string erwartet = std::string("Res. Horizontallast im Verhältnis zur Vertikallast zu groß "
                                           "(t < 1.4\316/.\316rb\316/.\316rH\316\\Res\316r/") +
                               Get_Fundament_Zustand()->symbol_n + ")";
  // The refusal adds one legend entry for the symbols in its text. Comparing with a count taken
  // beforehand keeps the test independent of entries filed earlier.
  const int legende = Oli_Legend_Count();
  // 1.4 * 2.0 * 0.19 = 0.532 > 0.5
  EXPECT_EQ(-2.0, Wert(0.0, 1.0, 100.0, 0.0, 19.0, 2.0));
  EXPECT_EQ(erwartet, text);
  EXPECT_STREQ("vorher", referenz);
  EXPECT_EQ(legende + 1, Oli_Legend_Count());
  // 1.4 * 2.0 * 0.18 = 0.504 rounds to 0.50
  EXPECT_EQ(300.0, Wert(0.0, 1.0, 100.0, 0.0, 18.0, 2.0));
  EXPECT_NEAR(0.82 * 0.82, f, 1e-12);
  EXPECT_STREQ("Tabelle A.1", referenz);
}

TEST_F(Regelfall, SettlementSensitiveChoosesTheSmallerProduct) {
  struct Fall {
    const char *was;
    int sensitive;
    double t, a, b, N, H;
    double sigma, f;
    int setzung;  // 1: settlement table governs
    const char *text;
  };
  // The smaller product of value and factor governs. Strip 1.3 reads 370 + 0.6 * 100 = 430 for
  // bearing against 364 for settlement; with H/N = 0.1 the bearing product falls to 430 * 0.81 =
  // 348.3 and governs, as the load does not reduce the settlement value. Above 3 m the settlement
  // factor grows by 0.1 per metre, so width 4 gives 1.1. A refusal in one table beats a valid
  // value in the other: at b' 0.296 bearing rounds to 0.30 and passes, while settlement sees 0.296
  // and fails.
  const Fall faelle[] = {
      {"strip 4.0, insensitive", 0, 1.0, 0.0, 4.0, 100.0, 0.0, 570.0, 1.0, 0, ""},
      {"strip 4.0: 240 * 1.1 < 570", 1, 1.0, 0.0, 4.0, 100.0, 0.0, 240.0, 1.1, 1, ""},
      {"strip 1.3: 364 < 430", 1, 1.0, 0.0, 1.3, 100.0, 0.0, 364.0, 1.0, 1, ""},
      {"strip 1.0: tie keeps the bearing table", 1, 1.0, 0.0, 1.0, 100.0, 0.0, 370.0, 1.0, 0, ""},
      {"square 1.5 at t 0.5: 1.2 above 1 m", 1, 0.5, 1.5, 1.5, 100.0, 0.0, 330.0, 1.2, 1, ""},
      {"square 0.9 at t 0.5: bearing 280", 1, 0.5, 0.9, 0.9, 100.0, 0.0, 280.0, 1.0, 0, ""},
      {"horizontal load lowers the bearing value", 1, 1.0, 0.0, 1.3, 100.0, 10.0, 430.0, 0.81, 0, ""},
      {"width 5.0004 rounds to 5", 1, 1.0, 0.0, 5.0004, 100.0, 0.0, 240.0, 1.0 + 0.1 * 2.0004, 1, ""},
      {"width 5.004 above 5", 1, 1.0, 0.0, 5.004, 100.0, 0.0, -1.0, 1.0, 1,
       "Breite bzw. Ersatzbreite zu groß (b' > 5)"},
      {"b' 0.296: settlement rounds to 3 decimals", 1, 1.0, 0.0, 0.296, 100.0, 0.0, -1.0, 1.0, 1,
       "Breite bzw. Ersatzbreite zu klein (b' < 0.3)"},
      {"b' 0.29: both fail, bearing text", 1, 1.0, 0.0, 0.29, 100.0, 0.0, -1.0, 1.0, 0,
       "Breite bzw. Ersatzbreite zu klein (b' < 0.3)"},
      {"t 0.296 fails the settlement table", 1, 0.296, 0.0, 1.0, 100.0, 0.0, -1.0, 1.0, 1,
       "Einbindetiefe zu klein (t < 0.3)"},
      {"narrow 0.45: 150 in both", 1, 1.0, 0.0, 0.45, 100.0, 0.0, 150.0, 1.0, 0, ""},
  };
  // First index is the code mode, second is 1 where the settlement table governs. The code mode
  // changes the table's name here but not its figures, so the same cases run for all three modes.
  const char *const ref[3][2] = {{"Tabelle 2", "Tabelle 1"},
                                 {"Tabelle A.1", "Tabelle A.2"},
                                 {"Tabelle A 6.1", "Tabelle A 6.2"}};
  for (int norm = 0; norm < 3; ++norm) {
    for (const Fall &c : faelle) {
      Boden(norm, c.t, 99.0);
      o.setzungsempfindlich = c.sensitive;
      // b_min = 0.1 keeps the embedment check out of play: even the case with H = 10 needs just
      // 1.4 * 0.1 * 0.1 = 0.014 m.
      EXPECT_NEAR(c.sigma, Wert(c.a, c.b, c.N, 0.0, c.H, 0.1), 1e-9) << c.was;
      EXPECT_NEAR(c.f, f, 1e-12) << c.was;
      EXPECT_STREQ(c.text, text) << c.was;
      EXPECT_STREQ(ref[norm][c.setzung], referenz) << c.was << " " << norm;
    }
  }
}

// The increase multiplies whichever non-cohesive table governs, on top of its own factor: 1.1 *
// 1.5 = 1.65 for the 4 m strip. Switching to cohesive soil with both options still set gives a
// factor of 1, so neither option reaches those tables.
TEST_F(Regelfall, HighStrengthRaisesTheNonCohesiveFactor) {
  o.hohe_festigkeit = 1;
  o.erhoehung = 1.5;
  EXPECT_EQ(370.0, Wert(0.0, 1.0, 100.0, 0.0, 0.0, 1.0));
  EXPECT_NEAR(1.5, f, 1e-12);
  o.setzungsempfindlich = 1;
  EXPECT_EQ(240.0, Wert(0.0, 4.0, 100.0, 0.0, 0.0, 4.0));
  EXPECT_NEAR(1.1 * 1.5, f, 1e-12);
  o.bodenart = 1;  // not for cohesive soil
  EXPECT_EQ(180.0, Wert(0.0, 1.0, 100.0, 0.0, 0.0, 1.0));
  EXPECT_NEAR(1.0, f, 1e-12);
}

TEST_F(Regelfall, CohesiveTablesWithWidthReduction) {
  struct Fall {
    const char *was;
    int typ, konsistenz;
    double t, a, b, H;
    double sigma, f;
    const char *text;
  };
  const char *zu_schmal = "Breite bzw. Ersatzbreite zu klein (b' < 0.2 m)";
  const char *zu_flach = "Einbindetiefe zu klein (t < 0.5 m)";
  const char *zu_breit = "Breite bzw. Ersatzbreite ist zu groß (b' > 5.0 m)";
  // Above 2 m the factor drops by 0.1 per metre, so 2.5 m gives 1 - 0.1 * 0.5 = 0.95. At 5.01 m
  // the value is refused but the reduced factor 0.699 is still returned. Depth 0.496 passes the
  // limit as 0.50, yet the value is read unrounded: the slope from 220 at 0.5 m to 280 at 1.0 m is
  // 120 per metre, giving 219.52. Horizontal load within the limit leaves the factor at 1.
  const Fall faelle[] = {
      {"mixed fest t 1.25, strip 2.5", 1, 2, 1.25, 0.0, 2.5, 0.0, 410.0, 0.95, ""},
      {"silt steif t 1.0", 0, 0, 1.0, 0.0, 1.0, 0.0, 180.0, 1.0, ""},
      {"silt fest t 2.0", 0, 2, 2.0, 0.0, 1.0, 0.0, 250.0, 1.0, ""},
      {"clayey silt halbfest t 0.75", 2, 1, 0.75, 0.0, 1.0, 0.0, 190.0, 1.0, ""},
      {"clay halbfest t 1.75", 3, 1, 1.75, 0.0, 1.0, 0.0, 220.0, 1.0, ""},
      {"clay steif t 3.0 reads t 2.0", 3, 0, 3.0, 0.0, 1.0, 0.0, 150.0, 1.0, ""},
      {"square at t 0.5: raised, no depth rule", 3, 1, 0.5, 1.0, 1.0, 0.0, 140.0, 1.2, ""},
      {"circle is compact", 2, 2, 1.0, -1.0, 1.5, 0.0, 320.0, 1.2, ""},
      {"H/N 0.15 is allowed", 1, 0, 1.0, 0.0, 1.0, 15.0, 180.0, 1.0, ""},
      {"width 2.0004 rounds to 2", 1, 1, 1.0, 0.0, 2.0004, 0.0, 280.0, 1.0, ""},
      {"width 5.004 rounds to 5.00", 1, 1, 1.0, 0.0, 5.004, 0.0, 280.0, 1.0 - 0.1 * 3.004, ""},
      {"width 5.01", 1, 1, 1.0, 0.0, 5.01, 0.0, -1.0, 1.0 - 0.1 * 3.01, zu_breit},
      {"width 0.19", 1, 1, 1.0, 0.0, 0.19, 0.0, -1.0, 1.0, zu_schmal},
      {"depth 0.49", 1, 1, 0.49, 0.0, 1.0, 0.0, -1.0, 1.0, zu_flach},
      {"depth 0.496 rounds to 0.5", 1, 1, 0.496, 0.0, 1.0, 0.0, 220.0 - 0.004 * 120.0, 1.0, ""},
  };
  const char *const ref[4][3] = {{"Tabelle 3", "Tabelle A.3", "Tabelle A 6.5"},
                                 {"Tabelle 4", "Tabelle A.4", "Tabelle A 6.6"},
                                 {"Tabelle 5", "Tabelle A.5", "Tabelle A 6.7"},
                                 {"Tabelle 6", "Tabelle A.6", "Tabelle A 6.8"}};
  o.bodenart = 1;
  for (int norm = 0; norm < 3; ++norm) {
    for (const Fall &c : faelle) {
      Boden(norm, c.t, 0.0);  // ground water plays no part here
      o.bodentyp = c.typ;
      o.konsistenz = c.konsistenz;
      EXPECT_NEAR(c.sigma, Wert(c.a, c.b, 100.0, 0.0, c.H, 0.1), 1e-9) << c.was;
      EXPECT_NEAR(c.f, f, 1e-12) << c.was;
      EXPECT_STREQ(c.text, text) << c.was;
      EXPECT_STREQ(ref[c.typ][norm], referenz) << c.was;
      // schmal is not reset in this loop, so a flag raised by an earlier case would show here too.
      // The 0.19 m strip is refused and does not raise it either.
      EXPECT_EQ(0, schmal) << c.was;
    }
  }
}

TEST_F(Regelfall, NarrowCohesiveFootingPerCodeMode) {
  o.bodenart = 1;
  o.bodentyp = 0;
  struct Fall {
    int norm;
    double b;
    double sigma;
    int schmal;
  };
  // Below 0.5 m, code mode 0 lowers the value to 80, while modes 1 and 2 keep 180 and raise the
  // flag instead. The comparison uses three decimals: 0.499 still counts as narrow, 0.4996 becomes
  // 0.500 and does not.
  const Fall faelle[] = {
      {0, 0.4, 80.0, 0},    {1, 0.4, 180.0, 1},   {2, 0.4, 180.0, 1},
      {0, 0.196, 80.0, 0},  // 0.196 passes the 0.2 limit at 2 decimals
      {1, 0.499, 180.0, 1}, {1, 0.4996, 180.0, 0},  // rounds to 0.5 at 3 decimals
      {0, 0.4996, 180.0, 0},
  };
  for (const Fall &c : faelle) {
    Boden(c.norm, 1.0, 99.0);
    schmal = 0;
    EXPECT_EQ(c.sigma, Wert(0.0, c.b, 100.0, 0.0, 0.0, 0.5)) << c.norm << " " << c.b;
    EXPECT_EQ(c.schmal, schmal) << c.norm << " " << c.b;
  }
  // The flag is only ever set, never cleared.
  schmal = 1;
  Boden(1, 1.0, 99.0);
  Wert(0.0, 1.0, 100.0, 0.0, 0.0, 1.0);
  EXPECT_EQ(1, schmal);
}

TEST_F(Regelfall, RockAndCodesOutsideTheTables) {
  o.bodenart = 2;
  struct Fall {
    int lagerung, zustand;
    double sigma;
  };
  // The pair lagerung and zustand selects the value; a code of either outside 0 and 1 gives 0, not
  // a refusal. The width of 0.1 m, too narrow for the soil tables, is accepted for rock.
  const Fall faelle[] = {
      {0, 0, 4000.0}, {0, 1, 1500.0}, {1, 0, 2000.0}, {1, 1, 1000.0},
      {2, 0, 0.0},    {-1, 1, 0.0},   {0, 2, 0.0},    {1, -1, 0.0},
  };
  for (const Fall &c : faelle) {
    o.lagerung = c.lagerung;
    o.zustand = c.zustand;
    std::snprintf(referenz, sizeof referenz, "vorher");
    EXPECT_EQ(c.sigma, Wert(0.0, 0.1, 100.0, 0.0, 0.0, 0.1)) << c.lagerung << " " << c.zustand;
    EXPECT_EQ(1.0, f);
    EXPECT_STREQ("", text);
    // Rock overwrites the preset marker with an empty name, unlike the cohesive lookup with a soil
    // type outside its tables further down, which leaves it in place.
    EXPECT_STREQ("", referenz);
  }

  // Cohesive soil type or consistency outside the tables: value 0.
  o.bodenart = 1;
  o.bodentyp = 4;
  o.konsistenz = 1;
  std::snprintf(referenz, sizeof referenz, "vorher");
  EXPECT_EQ(0.0, Wert(0.0, 1.0, 100.0, 0.0, 0.0, 1.0));
  EXPECT_STREQ("vorher", referenz);
  o.bodentyp = -1;
  EXPECT_EQ(0.0, Wert(0.0, 1.0, 100.0, 0.0, 0.0, 1.0));
  // The soil type is valid again here, so the 0 comes from the consistency alone; the values lie
  // just below, just above and far beyond the codes 0 to 2.
  for (int k : {-1, 3, 1000}) {
    o.bodentyp = 1;
    o.konsistenz = k;
    EXPECT_EQ(0.0, Wert(0.0, 1.0, 100.0, 0.0, 0.0, 1.0)) << k;
  }

  // Unknown soil kind: -1 without a text, reference untouched.
  o.bodenart = 3;
  std::snprintf(referenz, sizeof referenz, "vorher");
  EXPECT_EQ(-1.0, Wert(0.0, 1.0, 100.0, 0.0, 0.0, 1.0));
  EXPECT_STREQ("", text);
  EXPECT_STREQ("vorher", referenz);
}

}  // namespace
