// Overturning about the edges of the base, worked by hand: the moment of a
// row about an edge is f M -+ (b/2) f V; its sign decides whether it
// destabilises (D) or stabilises (S); mu = D / S of the worst edge.
#include "stelvo/boden/flgr_kippen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/boden/ausnutzung.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"
#include "support/golden.h"
#include "tests/stelvo/boden/nachweis_fixture.h"

namespace {

void Drucken(FILE *liste) { Oli_Text(liste, "Einschub"); }

class Kippen : public zktest::Nachweis_Fixture {
 protected:
  void SetUp() override {
    Nachweis_Fixture::SetUp();
    d.norm = 2;
    Init_Kippen_Optionen(&o);
    o.n = 0;
  }
  void TearDown() override {
    Free_Kippen_Optionen(&o);
    Nachweis_Fixture::TearDown();
  }
  // Load-case rows and, per combination, the factor of each row (G = 1).
  void Setze(const std::vector<Kippen_Lastfall> &zeilen, const std::vector<std::vector<double>> &faktoren) {
    Free_Kippen_Optionen(&o);
    o.m = static_cast<int>(zeilen.size());
    o.n = static_cast<int>(faktoren.size());
    const int m = o.m > 0 ? o.m : 1, nm = (o.n > 0 ? o.n : 1) * m;
    o.zeilen = static_cast<Kippen_Lastfall *>(Alloc_Block(nullptr, m * static_cast<int>(sizeof(Kippen_Lastfall)), 1));
    o.F = static_cast<double *>(Alloc_Block(nullptr, nm * static_cast<int>(sizeof(double)), 1));
    o.G = static_cast<double *>(Alloc_Block(nullptr, nm * static_cast<int>(sizeof(double)), 1));
    for (size_t j = 0; j < zeilen.size(); ++j) o.zeilen[j] = zeilen[j];
    for (int i = 0; i < o.n; ++i)
      for (int j = 0; j < o.m; ++j) {
        o.F[i * o.m + j] = faktoren[static_cast<size_t>(i)][static_cast<size_t>(j)];
        o.G[i * o.m + j] = 1.0;
      }
  }
  double Lauf(FILE *liste, std::vector<double> &erg) {
    erg.assign(static_cast<size_t>(o.n > 0 ? o.n : 1), -7.0);
    return Nachweis_Kippen(liste, 2, &d, 0, nullptr, nullptr, &o, 1, erg.data());
  }
  // The strip's record, computed without the list.
  Kippen_Ergebnis Rechnung() {
    Prepare_Fundament_Daten(&d, o.massgebend, 1);
    return Rechne_Kippen(o, nullptr, nullptr, 1.0, 2.0);
  }
  static double Register() { return Nachweis_Fixture::Register("Kippen"); }
  Kippen_Optionen o{};
};

TEST_F(Kippen, StripWithoutDestabilisingAction) {
  // V = 100, M_x = 30, b = 2: edge 2: S = 30 + 100; edge 3: S = 100 - 30.
  Setze({{100.0, 0.0, 0.0, 30.0, 0.0}}, {{1.0}});
  std::vector<double> erg;
  double r = 0.0;
  const std::string out = zktest::capture([&](FILE *s) { r = Lauf(s, erg); });
  EXPECT_EQ(999.0, r);
  EXPECT_EQ(999.0, erg[0]);
  EXPECT_NE(std::string::npos, out.find("Keine destabilisierende Beanspruchung vorhanden \210 Der Nachweis entfällt."));
  EXPECT_EQ(std::string::npos, out.find("#SHOWTABLE"));
  EXPECT_TRUE(Notizen(1).empty());
  EXPECT_EQ((std::vector<std::string>{"\316bKippen", "\316b\306\316\\max\316r\316b", "\316b= 0.00"}), Notizen(9));
  EXPECT_EQ(0.0, Register());
}

TEST_F(Kippen, StripFailsAtTheLowerEdge) {
  // Rows (V 100) and (M_x 150): edge 3: D = 150, S = 100, mu = 1.5;
  // edge 2: S = 100 + 150, D = 0. A second combination with the moment
  // at 0.5: D = 75, mu = 0.75.
  Setze({{100.0, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 150.0, 0.0}}, {{1.0, 0.5}, {1.0, 1.0}});
  const Kippen_Ergebnis r = Rechnung();
  EXPECT_EQ((std::vector<double>{75.0, 150.0}), r.M_dst);
  EXPECT_EQ((std::vector<double>{100.0, 100.0}), r.M_stb);
  EXPECT_STREQ("  x (unten)", r.Kante(1));
  EXPECT_EQ(1, r.massgebend);
  EXPECT_NEAR(1.5, r.mu_max, 1e-12);
  EXPECT_NEAR(1.0 / 0.75, r.ergebnisse[0], 1e-12);
  EXPECT_NEAR(1.0 / 1.5, r.ergebnisse[1], 1e-12);
  EXPECT_NEAR(1.0 / 1.5, r.ergebnis, 1e-12);
  EXPECT_FALSE(r.urteil.erfuellt);
  EXPECT_EQ("\306\316\\max\316r = \316b1.50 > 1.0  \316b\210 Der Nachweis gegen Kippen ist nicht erfüllt", r.urteil.zeile);
  EXPECT_TRUE(r.hinweis.empty());
  // Computing files nothing; the check files what it computed.
  EXPECT_TRUE(Notizen(9).empty());
  EXPECT_EQ(-1.0, Register());
  std::vector<double> erg;
  EXPECT_NEAR(r.ergebnis, Lauf(nullptr, erg), 1e-12);
  EXPECT_EQ(r.ergebnisse, erg);
  EXPECT_EQ(1, Get_Massgebende_Kombination());
  EXPECT_EQ((std::vector<std::string>{"Der Nachweis gegen Kippen ist nicht erfüllt."}), Notizen(1));
  EXPECT_EQ("\316b= 1.50", Notizen(9)[2]);
  EXPECT_NEAR(1.5, Register(), 1e-12);
}

TEST_F(Kippen, RectangleReportsTheEarlierOfEqualEdges) {
  Rechteck(2.0, 2.0);
  // Row 1: V = 100 stabilises every edge by 100. Row 2 (M_x, M_y):
  // (-50, 50): edge 0 D = 50 (m_0 = 50), edge 2 D = 50 (m_2 = -50): links.
  // (50, -50): edge 1 D = 50, edge 3 D = 50: rechts.
  struct Fall {
    double M_x, M_y;
    const char *kante;
  };
  for (const Fall &f : {Fall{-50.0, 50.0, "  y (links)"}, Fall{50.0, -50.0, "  y (rechts)"},
                        Fall{60.0, 0.0, "  x (unten)"}}) {
    Reset();
    Setze({{100.0, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, f.M_x, f.M_y}}, {{1.0, 1.0}});
    std::vector<double> erg;
    double r = 0.0;
    const std::string out = zktest::capture([&](FILE *s) { r = Lauf(s, erg); });
    const double mu = f.M_y == 0.0 ? 0.6 : 0.5;
    EXPECT_NEAR(1.0 / mu, r, 1e-12) << f.kante;
    EXPECT_NE(std::string::npos, out.find(f.kante)) << f.kante;
    EXPECT_NE(std::string::npos, out.find("Maßgebende Kante"));
  }
}

TEST_F(Kippen, LiftOffNamesTheCombinationsAndFails) {
  // Rows V = 100 and V = -150 (factor 1: sum -50, lifts off, mu 1.5 about
  // either edge; factor 0.5: sum 25, mu = 75 / 100 = 0.75).
  const std::vector<Kippen_Lastfall> zeilen = {{100.0, 0, 0, 0, 0}, {-150.0, 0, 0, 0, 0}};
  struct Fall {
    std::vector<int> hebt;  // per combination: 1 lifts off
    const char *hinweis;    // empty: no note
  };
  const std::vector<Fall> faelle = {
      {{0, 0}, ""},
      {{0, 1}, "Infolge des Lastkollektiv 2 \316_hebt das Fundament ab."},
      {{1, 0, 1, 1}, "Infolge der Lastkollektive 1, 3 und 4 \316_hebt das Fundament ab."},
      {std::vector<int>(12, 1), "Infolge der Lastkollektive 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 ... \316_hebt"},
  };
  for (const Fall &f : faelle) {
    Reset();
    std::vector<std::vector<double>> faktoren;
    for (int h : f.hebt) faktoren.push_back({1.0, h ? 1.0 : 0.5});
    Setze(zeilen, faktoren);
    std::vector<double> erg;
    double r = 0.0;
    const std::string out = zktest::capture([&](FILE *s) { r = Lauf(s, erg); });
    const bool hebt = std::string(f.hinweis).size() > 0;
    const Kippen_Ergebnis k = Rechnung();
    EXPECT_EQ(hebt, k.hinweis.find(f.hinweis) != std::string::npos && !k.hinweis.empty()) << k.hinweis;
    EXPECT_EQ(hebt, !k.abheben.empty());
    EXPECT_EQ(!hebt, k.urteil.erfuellt);
    for (size_t i = 0; i < f.hebt.size(); ++i) {
      EXPECT_NEAR(f.hebt[i] ? 1.0 / 999.0 : 1.0 / 0.75, erg[i], 1e-12) << i;
      // The detail list's ratio is the table's: 999 where the base lifts
      // off (its moments alone give 150 / 100 = 1.5), else 75 / 100.
      const Kippen_Anteile a = Rechne_Kippen_Anteile(o, static_cast<int>(i));
      EXPECT_EQ(k.mu[i], a.mu) << i;
      EXPECT_EQ(f.hebt[i] ? 999.0 : 0.75, a.mu) << i;
      EXPECT_EQ(f.hebt[i] != 0, a.abgehoben) << i;
    }
    EXPECT_NEAR(hebt ? 1.0 / 999.0 : 1.0 / 0.75, r, 1e-12);
    EXPECT_EQ(hebt, out.find(f.hinweis) != std::string::npos && out.find("Hinweis") != std::string::npos);
    EXPECT_EQ(hebt, out.find("nicht erfüllt") != std::string::npos);
    EXPECT_NE(std::string::npos, out.find("n\316\\0\316r"));  // a row lifts: the sum column
    EXPECT_EQ(hebt ? std::vector<std::string>{"Der Nachweis gegen Kippen ist nicht erfüllt."}
                   : std::vector<std::string>{},
              Notizen(1));
    EXPECT_EQ(hebt ? 999.0 : 0.75, Register());
    if (f.hebt.size() == 12) {
      EXPECT_EQ(std::string::npos, out.find(", 12"));
    }
  }
}

// A row takes its favourable factor about the edge it holds and its
// unfavourable one about the edge it overturns. Strip b = 2: the weight
// (V 100, factor 0.9 both ways), an earth pressure towards the toe (M_x -60,
// 1.1 where it overturns, 1.0 where it holds) and a load towards the heel
// (M_x 80, 1.5 both ways).
//   Toe (edge 2, m = M_x + V): D = 1.1 * 60 = 66, S = 0.9 * 100 + 1.5 * 80 =
//   210, mu = 0.314. Heel (edge 3, m = M_x - V): D = 1.5 * 80 = 120,
//   S = 0.9 * 100 + 1.0 * 60 = 150, mu = 0.80 (with 1.1 on the earth
//   pressure it would be 120 / 156 = 0.769).
// Against lift-off a downward force holds and an upward one lifts: weight
// 0.9 * 100, the earth pressure's vertical component 1.0 * 20, an uplift of 101
// at 1.1: sum 90 + 20 - 111.1 = -1.1 < 0 (with 1.1 on the 20: +0.9).
// An inclined earth pressure is one row with two parts: E_v = 40 at the heel
// edge (lever +1.0) and E_h = 50 at 1.2 m above the base (M_x = 40 - 60 =
// -20, of it -60 from E_h), with the weight V 100; 1.05 unfavourable, 0.95
// favourable. Toe (edge 2): E_h overturns, D = 1.05 * 60 = 63; E_v holds with
// (-20 + 60) + 40 = 80, S = 0.95 * (100 + 80) = 171; mu = 0.368. Netted in
// the row (-20 + 40 = 20, holding) there would be no destabilising action.
TEST_F(Kippen, EachEdgeClassifiesTheRowsItself) {
  struct Fall {
    std::vector<Kippen_Lastfall> zeilen;
    std::vector<double> dst, stb;
    double mu;
    const char *text;  // in the list
  } faelle[] = {
      {{{100.0, 0, 0, 0, 0}, {0.0, 0, 0, -60.0, 0}, {0.0, 0, 0, 80.0, 0}}, {0.9, 1.1, 1.5}, {0.9, 1.0, 1.5}, 0.80,
       "\306\316\\max\316r = 0.80 < 1.0"},
      {{{100.0, 0, 0, 0, 0}, {20.0, 0, 0, -20.0, 0}, {-101.0, 0, 0, 0, 0}}, {0.9, 1.1, 1.1}, {0.9, 1.0, 1.0}, 999.0,
       "   -1.10"},
      {{{100.0, 0, 0, 0, 0}, {40.0, 0, 50.0, -20.0, 0, -60.0, 0}, {0.0, 0, 0, 0, 0}}, {1.05, 1.05, 0.0},
       {0.95, 0.95, 0.0}, 63.0 / 171.0, "\306\316\\max\316r = 0.37 < 1.0"},
  };
  for (const Fall &f : faelle) {
    SCOPED_TRACE(f.text);
    Reset();
    Setze(f.zeilen, {f.dst});
    o.F_stb = static_cast<double *>(Alloc_Block(nullptr, 3 * static_cast<int>(sizeof(double)), 1));
    std::copy(f.stb.begin(), f.stb.end(), o.F_stb);
    std::vector<double> erg;
    double r = 0.0;
    const std::string out = zktest::capture([&](FILE *s) { r = Lauf(s, erg); });
    EXPECT_NEAR(1.0 / f.mu, r, 1e-12);
    EXPECT_NE(std::string::npos, out.find(f.text)) << out;
  }
}

// A row of earth resistance holds only, and only as far as the thrust
// towards the air side asks for it. Strip b = 2 (edge 2 the toe, edge 3 the
// heel), rows: wall V = 100 at the centre; earth pressure H = -30 at 1.0 m
// (m = -30); earth resistance H = +200 at 0.3 m (m = +60) with its upward
// part V = -40 at the toe's front face (m_V = +40); a variable stem load
// H = -20 at 2.0 m (m = -40), 1.5 where it drives, 0 where it holds.
// Taken whole as an action, the resistance tipped the heel: D = 40 + 40
// + 60 = 140 against S = 100 + 30: mu = 1.08 at "x (unten)". Capped:
//   LK 1 without the stem load: thrust 30, share 30/200 = 0.15: toe S = 100
//     + 0.15 x 60 = 109, D = 30: mu = 0.2752; the heel has nothing that tips.
//   LK 2 with it: thrust 30 + 1.5 x 20 = 60, share 0.3: S = 100 + 18 = 118,
//     D = 30 + 60 = 90: mu = 0.7627 (0.826 with the stem load left out of
//     the thrust).
//   LK 3, the resistance at 0.1 (20 below the thrust 30): all of it holds:
//     S = 100 + 6 = 106, D = 30: mu = 0.2830.
TEST_F(Kippen, EarthResistanceHoldsOnlyAsFarAsTheThrustAsksForIt) {
  Kippen_Lastfall widerstand{-40.0, 0.0, 200.0, 100.0, 0.0, 60.0, 0.0};
  widerstand.widerstand = true;
  Setze({{100.0, 0, 0, 0, 0}, {0.0, 0, -30.0, -30.0, 0, -30.0, 0}, widerstand, {0.0, 0, -20.0, -40.0, 0, -40.0, 0}},
        {{1.0, 1.0, 0.0, 0.0}, {1.0, 1.0, 0.0, 1.5}, {1.0, 1.0, 0.0, 0.0}});
  const double stb[3][4] = {{1.0, 1.0, 1.0, 0.0}, {1.0, 1.0, 1.0, 0.0}, {1.0, 1.0, 0.1, 0.0}};
  o.F_stb = static_cast<double *>(Alloc_Block(nullptr, 12 * static_cast<int>(sizeof(double)), 1));
  for (int i = 0; i < 3; ++i) std::copy(stb[i], stb[i] + 4, o.F_stb + 4 * i);
  const Kippen_Ergebnis r = Rechnung();
  const double mu[3] = {30.0 / 109.0, 90.0 / 118.0, 30.0 / 106.0};
  const double anteil[3] = {0.15, 0.3, 1.0};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(mu[i], r.mu[static_cast<size_t>(i)], 1e-12);
    EXPECT_STREQ("  x (oben)", r.Kante(i));
    EXPECT_NEAR(anteil[i], Kippen_Widerstand_Anteil(o, i), 1e-12);
    // The rows' shares add up to the check; the resistance's upward part
    // lifts nothing.
    const Kippen_Anteile a = Rechne_Kippen_Anteile(o, i);
    EXPECT_NEAR(mu[i], a.mu, 1e-12);
    EXPECT_NEAR(anteil[i] * stb[i][2] * 200.0, a.widerstand_H, 1e-9);
    EXPECT_NEAR(anteil[i] * stb[i][2] * 60.0, a.zeilen[2].stb, 1e-9);
    EXPECT_EQ(0.0, a.zeilen[2].dst);
    EXPECT_EQ(0.0, a.zeilen[2].n);
    EXPECT_NEAR(100.0, r.summe_V[static_cast<size_t>(i)], 1e-12);
  }
  EXPECT_EQ(1, r.massgebend);
  EXPECT_TRUE(r.urteil.erfuellt);
}

TEST_F(Kippen, PassiveEarthPressureStabilisesBothEdges) {
  Eine_Schicht();  // E_p = 20 kN/m at z_s = 4/3
  // H_y = 10 against half of E_p on the metre of face: 10, lever
  // t - z_s = 2/3: m_Ep = 6.667. Edge 3: D = 150, S = 100 + 6.667.
  Setze({{100.0, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 150.0, 0.0}}, {{1.0, 1.0}});
  o.abminderung = 0.5;
  const Sohlfugen_Last P[] = {{0.0, 0.0, 10.0, 0.0, 0.0, 0.0}};
  const double p[] = {1.0};
  double erg[1];
  double r = 0.0;
  const std::string out = zktest::capture(
      [&](FILE *s) { r = Nachweis_Kippen(s, 2, &d, 1, P, p, &o, 1, erg); });
  EXPECT_NEAR((100.0 + 20.0 / 3.0) / 150.0, r, 1e-9);
  EXPECT_NEAR((100.0 + 20.0 / 3.0) / 150.0, erg[0], 1e-9);
  EXPECT_NE(std::string::npos, out.find("m\316\\Ep\316r"));
  EXPECT_NE(std::string::npos, out.find("6.67"));
  // Without the factor array the passive moment does not count.
  EXPECT_NEAR(100.0 / 150.0, Nachweis_Kippen(nullptr, 2, &d, 1, P, nullptr, &o, 1, erg), 1e-12);
}

TEST_F(Kippen, NoCombination) {
  Setze({{100.0, 0, 0, 0, 0}}, {});
  const Kippen_Ergebnis k = Rechnung();
  EXPECT_EQ(-1, k.massgebend);
  EXPECT_EQ(-1.0, k.mu_max);
  EXPECT_TRUE(k.urteil.erfuellt);
  EXPECT_EQ(999.0, k.ergebnis);
  std::vector<double> erg;
  const std::string out = zktest::capture([&](FILE *s) { Lauf(s, erg); });
  EXPECT_NE(std::string::npos, out.find("\306\316\\max\316r = -1.00 < 1.0"));
}

TEST_F(Kippen, PolygonWritesTheHeadingAndZeroResults) {
  d.grundriss = 4;
  d.x = static_cast<double *>(Alloc_Block(d.x, 4 * sizeof(double), 0));
  d.y = static_cast<double *>(Alloc_Block(d.y, 4 * sizeof(double), 0));
  const double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
  std::copy(x, x + 4, d.x);
  std::copy(y, y + 4, d.y);
  Setze({{100.0, 0, 0, 50.0, 0}}, {{1.0}, {1.0}});
  o.drucken = Drucken;
  std::vector<double> erg;
  double r = 1.0;
  const std::string out = zktest::capture([&](FILE *s) { r = Lauf(s, erg); });
  EXPECT_EQ(0.0, r);
  EXPECT_EQ((std::vector<double>{0.0, 0.0}), erg);
  EXPECT_NE(std::string::npos, out.find("Nachweis gegen Kippen (EQU)"));
  EXPECT_NE(std::string::npos, out.find("Einschub"));
  EXPECT_EQ(std::string::npos, out.find("#SHOWTABLE"));
  EXPECT_TRUE(Notizen(9).empty());
}

TEST_F(Kippen, FreeingClearsTheCallbackSlot) {
  Setze({{100.0, 0, 0, 0, 0}}, {{1.0}});
  o.drucken = Drucken;
  Free_Kippen_Optionen(&o);
  EXPECT_EQ(nullptr, o.drucken);
  EXPECT_EQ(nullptr, o.zeilen);
  EXPECT_EQ(nullptr, o.F);
  EXPECT_EQ(nullptr, o.F_stb);
  EXPECT_EQ(nullptr, o.G);
  EXPECT_EQ(0, o.m);
}

TEST_F(Kippen, StripLists) {
  d.norm = 1;
  o.zeilenmarke_aus = 0;
  Setze({{100.0, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 150.0, 0.0}}, {{1.0, 0.5}, {1.0, 1.0}});
  std::vector<double> erg;
  EXPECT_GOLDEN_IN("boden", "kippen_streifen.oli", zktest::capture([&](FILE *s) {
                     Lauf(s, erg);
                     Oli_Legend_Print(s);
                   }));
  Reset();
  Oli_Reset_Writer_State();
  Oli_Legend_Reset();
  d.norm = 2;
  Setze({{100.0, 0, 0, 0, 0}, {-150.0, 0, 0, 0, 0}}, {{1.0, 0.5}, {1.0, 1.0}});
  EXPECT_GOLDEN_IN("boden", "kippen_abheben.oli", zktest::capture([&](FILE *s) {
                     Lauf(s, erg);
                     Oli_Legend_Print(s);
                   }));
}

}  // namespace
