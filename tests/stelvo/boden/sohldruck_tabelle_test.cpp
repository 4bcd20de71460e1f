// Base pressure check with the soil-report value or the DIN 1054 tables.
// Worked strip: width 1.5 m, t = 1.0 m, V = 300 kN/m, M = 30 kNm/m, so
// e = 0.1 m, b' = 1.5 - 2 * 0.1 = 1.3 m and sigma_E = 300 / 1.3 = 230.77.
// Table values at t = 1.0 read by hand for b' = 1.3: bearing table
// 370 + 0.6 * (470 - 370) = 430, settlement table 370 + 0.6 * (360 - 370) =
// 364; code mode 2 takes 1.4 * 430 = 602, rounded to 600.
#include "stelvo/boden/sohldruck_tabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/boden/fundament_zustand.h"
#include "support/golden.h"
#include "tests/stelvo/boden/nachweis_fixture.h"
#include "tests/stelvo/boden/nachweis_treiber.h"

namespace {

constexpr double SIGMA_E = 300.0 / 1.3;
constexpr const char *KEY_MU = "Aufnehmbarer Sohldruck";
constexpr const char *KEY_ETA = "zulässige Bodenpressung";
constexpr const char *SCHLUSS = "Die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben.";

class Sohldruck : public zktest::Nachweis_Fixture {
 protected:
  void SetUp() override {
    Nachweis_Fixture::SetUp();
    d.y[0] = 1.5;
    d.einbindetiefe = 1.0;
    d.wassertiefe = 99.0;
    d.norm = 1;
    Init_Optionen_Regelfall(&o);
    o.setzungsempfindlich = 0;
    Oli_Notes_Open(0);
  }
  void TearDown() override {
    Oli_Literature_Reset();
    Nachweis_Fixture::TearDown();
  }
  static Sohlfugen_Last Last(double V, double M_x = 0.0, double H_y = 0.0) {
    return Sohlfugen_Last{V, 0.0, H_y, M_x, 0.0, 0.0};
  }
  // One run over all combinations; the list is returned.
  std::string Lauf(const std::vector<Sohlfugen_Last> &l, double voraussetzung = 1.0) {
    erg.assign(l.size(), -5.0);
    d.uebernommen = 0;
    return zktest::capture([&](FILE *s) {
      EXPECT_EQ(0, Nachweis_Sohldruck_Tabelle(s, 2, &d, static_cast<int>(l.size()), l.data(), nullptr, &o,
                                              voraussetzung, 1, erg.data()));
    });
  }
  // The executor's two runs, the governing row marked.
  std::string Ausfuehrung(const std::vector<Sohlfugen_Last> &l) {
    Oli_Reset_Writer_State();
    Oli_Legend_Reset();
    Oli_Literature_Reset();
    erg.assign(l.size(), -5.0);
    o.zeilenmarke_aus = 0;
    o.massgebend = 0;
    d.uebernommen = 0;
    return zktest::capture([&](FILE *s) {
      zktest::Nachweis_Ausfuehren(s, static_cast<int>(l.size()), erg.data(), &o.massgebend,
                                  [&](FILE *liste, int erste, int anzahl) {
                                    return Nachweis_Sohldruck_Tabelle(liste, 2, &d, anzahl, l.data() + erste, nullptr,
                                                                      &o, 1.0, 1, erg.data() + erste);
                                  });
    });
  }
  // The record of one run, computed without the list.
  Sohldruck_Ergebnis Rechnung(const std::vector<Sohlfugen_Last> &l, double voraussetzung = 1.0) {
    d.uebernommen = 0;
    Prepare_Fundament_Daten(&d, o.massgebend, 1);
    return Rechne_Sohldruck_Tabelle(static_cast<int>(l.size()), l.data(), nullptr, o, voraussetzung);
  }
  // A fresh record take-over and list writer for the next golden list.
  void Neue_Liste() {
    Reset();
    Oli_Reset_Writer_State();
    Oli_Literature_Reset();
  }
  static bool Hat(const std::string &text, const std::string &teil) { return text.find(teil) != std::string::npos; }
  Regelfall_Optionen o{};
  std::vector<double> erg;
};

TEST_F(Sohldruck, WorkedStripCasesPerCodeMode) {
  struct Fall {
    int norm, setzung;
    double sigma_R;
    const char *key;
    const char *urteil;
  };
  const Fall faelle[] = {
      {1, 0, 430.0, KEY_MU, "Der aufnehmbare Sohldruck wird eingehalten."},
      {2, 0, 600.0, KEY_MU, "Der aufnehmbare Sohldruck wird eingehalten."},
      {1, 1, 364.0, KEY_MU, "Der aufnehmbare Sohldruck wird eingehalten."},
      {0, 0, 430.0, KEY_ETA, "Die zulässige Bodenpressung wird eingehalten."},
  };
  for (const Fall &c : faelle) {
    Reset();
    d.norm = c.norm;
    o.setzungsempfindlich = c.setzung;
    const std::string liste = Lauf({Last(300.0, 30.0)});
    const double r = c.sigma_R / SIGMA_E;
    EXPECT_NEAR(r, erg[0], 1e-9) << c.norm << c.setzung;
    const double register_wert = c.norm == 0 ? r : 1.0 / r;
    EXPECT_NEAR(register_wert, Register(c.key), 1e-9) << c.norm;
    EXPECT_EQ(0, Get_Fundament_Zustand()->massgebend);
    EXPECT_TRUE(Hat(liste, c.urteil)) << c.norm;
    EXPECT_TRUE(Notizen(1).empty()) << c.norm;
    char wert[32];
    std::snprintf(wert, sizeof wert, "\316b= %.2f", register_wert);
    const std::vector<std::string> summe = Notizen(9);
    ASSERT_EQ(3u, summe.size());
    EXPECT_EQ(wert, summe[2]);
    EXPECT_EQ(c.norm == 0 ? "\316bzulässige Bodenpressung" : "\316bAufnehmbarer Sohldruck", summe[0]);
  }
  // Worked numbers of the first case: 1.86 and mu 0.54.
  Reset();
  d.norm = 1;
  o.setzungsempfindlich = 0;
  Lauf({Last(300.0, 30.0)});
  EXPECT_NEAR(1.86, erg[0], 0.005);
  EXPECT_NEAR(0.54, Register(KEY_MU), 0.005);
}

// The record of each way a run ends, computed and neither listed nor filed:
// b' = 1.3 and table value 430 as above.
TEST_F(Sohldruck, RecordOfEachOutcome) {
  using E = Sohldruck_Ergebnis;
  struct Fall {
    const char *name;
    std::vector<Sohlfugen_Last> lasten;
    double voraussetzung, t, d_w;
    E::Ausgang ausgang;
    std::vector<double> ergebnisse;
    int massgebend;
    double mu_max;
    bool erfuellt;
    std::string urteil, notiz;
  };
  const std::string nicht = "Die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben.";
  const Fall faelle[] = {
      // mu = 230.77 / 430 = 0.5367 governs over the first row's 76.92 / 430.
      {"kept", {Last(100.0, 10.0), Last(300.0, 30.0)}, 1.0, 1.0, 99.0, E::URTEIL, {430.0 / (100.0 / 1.3), 430.0 / SIGMA_E}, 1,
       SIGMA_E / 430.0, true, "\306\316\\max\316r = 0.54 < 1.0  \316b\210 Der aufnehmbare Sohldruck wird eingehalten.", ""},
      // mu = 923.08 / 430 = 2.1467.
      {"exceeded", {Last(1200.0, 120.0)}, 1.0, 1.0, 99.0, E::URTEIL, {430.0 / (1200.0 / 1.3)}, 0, 1200.0 / 1.3 / 430.0,
       false, "\306\316\\max\316r = \316b2.15 > 1.0  \316b\210 Der aufnehmbare Sohldruck wird überschritten.",
       "Der aufnehmbare Sohldruck wird überschritten."},
      {"precondition", {Last(300.0, 30.0)}, 0.5, 1.0, 99.0, E::VORAUSSETZUNG_FEHLT, {0.0}, -1, 999.0, false, "", nicht},
      // Ground water above a base 0.6 m deep.
      {"ground water", {Last(300.0, 30.0)}, 1.0, 0.6, 0.4, E::GRUNDWASSER, {0.0}, -1, 999.0, false, "", nicht},
      // No load: no compression in the base, so no contact.
      {"no load", {Last(0.0), Last(300.0, 30.0)}, 1.0, 1.0, 99.0, E::NULL_BREITE, {0.0, 430.0 / SIGMA_E}, 0, 999.0,
       false, "\316bDie Sohlfuge erhält im Lastkollektiv 1 keine Druckkraft (N = 0.00)!",
       "Der Nachweis des aufnehmbaren Sohldrucks konnte nicht geführt werden."},
      // H/V = 0.25 > 0.2 in the second row.
      {"outside", {Last(300.0, 30.0), Last(300.0, 0.0, 75.0)}, 1.0, 1.0, 99.0, E::AUSSERHALB, {430.0 / SIGMA_E, 0.0},
       1, 999.0, false, "", nicht},
  };
  for (const Fall &c : faelle) {
    SCOPED_TRACE(c.name);
    Reset();
    d.einbindetiefe = c.t;
    d.wassertiefe = c.d_w;
    const E r = Rechnung(c.lasten, c.voraussetzung);
    EXPECT_EQ(c.ausgang, r.ausgang);
    ASSERT_EQ(c.ergebnisse.size(), r.ergebnisse.size());
    for (size_t i = 0; i < c.ergebnisse.size(); ++i) EXPECT_NEAR(c.ergebnisse[i], r.ergebnisse[i], 1e-9) << i;
    EXPECT_EQ(c.massgebend, r.massgebend);
    EXPECT_NEAR(c.mu_max, r.mu_max, 1e-9);
    EXPECT_EQ(c.erfuellt, r.urteil.erfuellt);
    EXPECT_EQ(c.urteil, r.urteil.zeile);
    EXPECT_EQ(c.notiz, r.urteil.notiz);
    // Nothing filed by the computation.
    EXPECT_TRUE(Notizen(1).empty());
    EXPECT_TRUE(Notizen(9).empty());
  }
  // The reasons the record carries for the list.
  Reset();
  d.einbindetiefe = 0.6;
  d.wassertiefe = 0.4;
  EXPECT_STREQ("\316b  und die Einbindetiefe ist geringer als 0.8 m.", Rechnung({Last(300.0, 30.0)}).grundwasser);
  Reset();
  d.einbindetiefe = 1.0;
  d.wassertiefe = 99.0;
  const E r = Rechnung({Last(300.0, 30.0), Last(300.0, 0.0, 75.0)});
  ASSERT_EQ(1u, r.ausserhalb.size());
  EXPECT_EQ(1, r.ausserhalb[0].kombination);
  EXPECT_EQ(0u, r.ausserhalb[0].grund.find("Bedingung der zulässigen Lastneigung nicht eingehalten"));
  EXPECT_EQ("Tabelle A.1", r.referenz);
}

TEST_F(Sohldruck, ExceededResistanceFailsWithItsNote) {
  // 4 x 300 kN/m on b' = 1.3: sigma_E = 923.08 > 430, mu = 2.15.
  const std::string liste = Lauf({Last(1200.0, 120.0)});
  EXPECT_NEAR(430.0 / (1200.0 / 1.3), erg[0], 1e-9);
  EXPECT_TRUE(Hat(liste, "\316b2.15 > 1.0  \316b\210 Der aufnehmbare Sohldruck wird überschritten."));
  EXPECT_EQ(std::vector<std::string>{"Der aufnehmbare Sohldruck wird überschritten."}, Notizen(1));
  EXPECT_NEAR(1200.0 / 1.3 / 430.0, Register(KEY_MU), 1e-9);
}

TEST_F(Sohldruck, SoilReportValue) {
  d.norm = 2;
  o.bodengutachten = 250.0;
  const std::string liste = Lauf({Last(300.0, 30.0), Last(200.0)});
  // 1.4 * 250 = 350 for every combination; b' of the second is 1.5.
  EXPECT_NEAR(350.0 / SIGMA_E, erg[0], 1e-9);
  EXPECT_NEAR(350.0 / (200.0 / 1.5), erg[1], 1e-9);
  EXPECT_TRUE(Hat(liste, "laut Bodengutachten: \314\316\\R,d\316r = 350.00 kN/m\316/2"));
  EXPECT_FALSE(Hat(liste, "Der Wert"));
  EXPECT_FALSE(Hat(liste, "Beschaffenheit"));
  EXPECT_NEAR(SIGMA_E / 350.0, Register(KEY_MU), 1e-9);
}

TEST_F(Sohldruck, PreconditionHintAndNotMet) {
  const std::string hinweis = Lauf({Last(300.0, 30.0)}, -1.0);
  EXPECT_TRUE(Hat(hinweis, "\316bHinweis:"));
  EXPECT_NEAR(430.0 / SIGMA_E, erg[0], 1e-9);
  const std::vector<std::string> n0 = Notizen(0);
  ASSERT_EQ(2u, n0.size());
  EXPECT_EQ("Der Nachweise gegen Kippen und/oder der Nachweis der zulässigen Ausmitte wurden nicht geführt.", n0[0]);
  EXPECT_EQ(96u, n0[1].size());  // '+' and the text padded to 95
  EXPECT_EQ(0u, n0[1].find("+Dies ist aber Voraussetzung für eine Regelfallbemessung! "));
  EXPECT_TRUE(Notizen(1).empty());

  for (double p : {0.5, 0.0, 0.99}) {
    Reset();
    Oli_Notes_Open(0);
    const std::string liste = Lauf({Last(300.0, 30.0), Last(100.0)}, p);
    EXPECT_EQ((std::vector<double>{0.0, 0.0}), erg) << p;
    EXPECT_TRUE(Hat(liste, "Nachweis gegen Kippen und/oder Nachweis der zulässigen Ausmitte nicht erbracht.")) << p;
    EXPECT_TRUE(Hat(liste, "die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben.")) << p;
    EXPECT_FALSE(Hat(liste, "\316bAnmerkungen:")) << p;
    EXPECT_EQ(std::vector<std::string>{SCHLUSS}, Notizen(1)) << p;
    EXPECT_EQ(999.0, Register(KEY_MU)) << p;
    EXPECT_EQ(0, Oli_Notes_Count(0)) << p;
  }
  // Under DIN 1054:1976 the register gets the safety 0.
  Reset();
  d.norm = 0;
  Lauf({Last(300.0, 30.0)}, 0.5);
  EXPECT_EQ(0.0, Register(KEY_ETA));
  // 1.0 counts as met.
  Reset();
  d.norm = 1;
  Lauf({Last(300.0, 30.0)}, 1.0);
  EXPECT_NEAR(430.0 / SIGMA_E, erg[0], 1e-9);
}

// A base without compression (no load, or the wall pulled up) has no
// contact: the check is not met, and the list says why.
TEST_F(Sohldruck, VanishedEffectiveWidth) {
  for (double V : {0.0, -9847.0})
  for (double M : {0.0, 20.0}) {
    Reset();
    const std::string liste = Lauf({Last(V, M), Last(300.0, 30.0)});
    EXPECT_EQ(0.0, erg[0]) << M;
    EXPECT_NEAR(430.0 / SIGMA_E, erg[1], 1e-9) << M;
    EXPECT_EQ(0, Get_Fundament_Zustand()->massgebend) << M;
    char grund[120];
    std::snprintf(grund, sizeof grund, "\316bDie Sohlfuge erhält im Lastkollektiv 1 keine Druckkraft (N = %.2f)!", V);
    EXPECT_TRUE(Hat(liste, grund)) << M << liste;
    EXPECT_TRUE(Hat(liste, "Nachweis kann nicht geführt werden.")) << M;
    EXPECT_FALSE(Hat(liste, "eingehalten")) << M;
    EXPECT_EQ(std::vector<std::string>{"Der Nachweis des aufnehmbaren Sohldrucks konnte nicht geführt werden."},
              Notizen(1));
    EXPECT_EQ(999.0, Register(KEY_MU));
  }
  // The executor lists the governing combination alone, under its own number.
  Reset();
  const std::string allein = Ausfuehrung({Last(300.0, 30.0), Last(-9847.0, 20.0)});
  EXPECT_TRUE(Hat(allein, "\316bDie Sohlfuge erhält im Lastkollektiv 2 keine Druckkraft (N = -9847.00)!")) << allein;
}

TEST_F(Sohldruck, CombinationOutsideTheMethod) {
  // H/V = 75/300 = 0.25 > 0.2: the load inclination is outside the tables.
  const std::string liste = Lauf({Last(300.0, 30.0), Last(300.0, 0.0, 75.0)});
  EXPECT_NEAR(430.0 / SIGMA_E, erg[0], 1e-9);
  EXPECT_EQ(0.0, erg[1]);
  EXPECT_EQ(1, Get_Fundament_Zustand()->massgebend);
  // The remark is printed (which closes note list 10) under "Anmerkungen:".
  EXPECT_EQ(1, Oli_Notes_Count(10));
  const size_t anmerkungen = liste.find("\316bAnmerkungen:");
  const size_t notiz = liste.find("LK 2: Bedingung der zulässigen Lastneigung nicht eingehalten");
  ASSERT_NE(std::string::npos, anmerkungen);
  ASSERT_NE(std::string::npos, notiz);
  EXPECT_LT(anmerkungen, notiz);
  EXPECT_TRUE(Hat(liste.substr(notiz, 120), "= 0.25 > 0.2"));
  EXPECT_TRUE(Hat(liste, "die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben."));
  EXPECT_FALSE(Hat(liste, "wird eingehalten"));
  EXPECT_EQ(std::vector<std::string>{SCHLUSS}, Notizen(1));
  EXPECT_EQ(999.0, Register(KEY_MU));
  // A later run within the method prints no stale remarks.
  Reset();
  const std::string danach = Lauf({Last(300.0, 30.0)});
  EXPECT_FALSE(Hat(danach, "Anmerkungen"));
  EXPECT_EQ(0, Oli_Notes_Count(10));
  // Listed alone by the executor, the remark keeps the combination's number.
  Reset();
  const std::string allein = Ausfuehrung({Last(300.0, 30.0), Last(300.0, 0.0, 75.0)});
  EXPECT_TRUE(Hat(allein, "LK 2: Bedingung der zulässigen Lastneigung nicht eingehalten")) << allein;
  EXPECT_FALSE(Hat(allein, "LK 1:"));
}

// The sentence on the table names the table the values came from, and is
// left out when no table was read.
TEST_F(Sohldruck, TheTableSentenceNamesItsTable) {
  // Non-cohesive soil in code mode 1 (DIN 1054:2005): Tabelle A.1.
  EXPECT_TRUE(Hat(Lauf({Last(300.0, 30.0)}), "ist aus Tabelle A.1 zu ermitteln."));
  Reset();
  // H/V = 0.25 > 0.2 only: the combination never reaches a table.
  EXPECT_FALSE(Hat(Lauf({Last(300.0, 0.0, 75.0)}), "zu ermitteln"));
  Reset();
  o.bodenart = 2;  // rock has a value of its own, no table reference
  EXPECT_FALSE(Hat(Lauf({Last(300.0, 30.0)}), "zu ermitteln"));
}

TEST_F(Sohldruck, GroundWaterAboveTheBase) {
  struct Fall {
    double t, d_w;
    const char *zeile;  // null: the check goes on
  };
  const Fall faelle[] = {
      {0.6, 0.4, "und die Einbindetiefe ist geringer als 0.8 m."},
      {1.0, 0.8, "und die Einbindetiefe ist geringer als die Fundamentbreite."},
      {1.0, 1.0, "und die Einbindetiefe ist geringer als die Fundamentbreite."},  // at the base counts
      {1.0, 1.01, nullptr},
      {1.6, 1.0, nullptr},  // deeper than the width 1.5
  };
  for (const Fall &c : faelle) {
    Reset();
    d.einbindetiefe = c.t;
    d.wassertiefe = c.d_w;
    const std::string liste = Lauf({Last(300.0, 30.0)});
    if (c.zeile) {
      EXPECT_TRUE(Hat(liste, "Der Grundwasserspiegel liegt oberhalb der Gründungssohle")) << c.t << " " << c.d_w;
      EXPECT_TRUE(Hat(liste, c.zeile)) << c.t << " " << c.d_w;
      EXPECT_EQ(0.0, erg[0]);
      EXPECT_EQ(std::vector<std::string>{SCHLUSS}, Notizen(1));
      EXPECT_EQ(999.0, Register(KEY_MU));
    } else {
      EXPECT_FALSE(Hat(liste, "Grundwasserspiegel")) << c.t << " " << c.d_w;
      EXPECT_GT(erg[0], 1.0) << c.t << " " << c.d_w;
    }
  }
}

TEST_F(Sohldruck, EqualLargestUtilisationsKeepTheFirst) {
  o.zeilenmarke_aus = 0;
  const std::string liste = Lauf({Last(100.0), Last(300.0, 30.0), Last(300.0, 30.0)});
  EXPECT_EQ(1, Get_Fundament_Zustand()->massgebend);
  EXPECT_EQ(erg[1], erg[2]);
  // Only the first of the two is marked bold.
  EXPECT_TRUE(Hat(liste, "\n   2 \316b  300.00\316r"));
  EXPECT_FALSE(Hat(liste, "\n   3 \316b"));
  EXPECT_NEAR(SIGMA_E / 430.0, Register(KEY_MU), 1e-9);
}

TEST_F(Sohldruck, RectangleTakesTheSmallerReducedSideAsWidth) {
  // 4 x 1.5 with e = 0.1 across the short side: b' = 1.3, a' = 4 (ratio
  // above 2: no shape raise), table 430 on A' = 5.2; either orientation.
  struct Fall {
    double b_x, b_y, M_x, M_y;
  };
  for (const Fall &c : {Fall{4.0, 1.5, 30.0, 0.0}, Fall{1.5, 4.0, 0.0, 30.0}}) {
    Reset();
    Rechteck(c.b_x, c.b_y);
    Lauf({Sohlfugen_Last{300.0, 0.0, 0.0, c.M_x, c.M_y, 0.0}});
    EXPECT_NEAR(430.0 / (300.0 / 5.2), erg[0], 1e-9) << c.b_x;
  }
}

TEST_F(Sohldruck, SecondSetGivesTheEffectiveBaseInCodeMode2) {
  d.norm = 2;
  // Design V = 1.35 * 300 on the characteristic b' = 1.3.
  const Sohlfugen_Last bem = Last(405.0, 60.0), k = Last(300.0, 30.0);
  d.uebernommen = 0;
  double r = 0.0;
  Nachweis_Sohldruck_Tabelle(nullptr, 2, &d, 1, &bem, &k, &o, 1.0, 1, &r);
  EXPECT_NEAR(600.0 / (405.0 / 1.3), r, 1e-9);
}

TEST_F(Sohldruck, GoldenNonCohesivePerCodeMode) {
  const char *namen[] = {"sohldruck_nichtbindig_1976.oli", "sohldruck_nichtbindig_2005.oli",
                         "sohldruck_nichtbindig_2010.oli"};
  for (int norm = 0; norm < 3; ++norm) {
    Reset();
    d.norm = norm;
    o.hohe_festigkeit = norm == 1;
    const std::string liste = Ausfuehrung({Last(250.0, 10.0), Last(300.0, 30.0)});
    EXPECT_EQ(2, o.massgebend);
    EXPECT_GOLDEN_IN("boden", namen[norm], liste);
  }
}

TEST_F(Sohldruck, GoldenOtherSoils) {
  // Cohesive silt, stiff, on a strip of 0.6: b' = 0.6 - 2 * 0.1 = 0.4 < 0.5.
  d.y[0] = 0.6;
  o.bodenart = 1;
  Oli_Reset_Writer_State();
  std::string liste = Lauf({Last(100.0, 10.0)});
  EXPECT_NEAR(180.0 / 250.0, erg[0], 1e-9);
  EXPECT_TRUE(Hat(liste, "Für die Berechnung werden die Werte für b' = 0.5 m verwendet."));
  const std::vector<std::string> n0 = Notizen(0);
  ASSERT_EQ(2u, n0.size());
  EXPECT_EQ(0u, n0[0].find("Die Regelfallbemessung gilt bei bindigen Böden"));
  EXPECT_EQ(97u, n0[1].size());  // '+' and the text padded to 96
  EXPECT_GOLDEN_IN("boden", "sohldruck_bindig_schmal.oli", liste);

  Neue_Liste();
  d.y[0] = 1.5;
  o.bodenart = 2;
  o.lagerung = 0;
  o.zustand = 0;
  EXPECT_GOLDEN_IN("boden", "sohldruck_fels.oli", Lauf({Last(300.0, 30.0)}));

  Neue_Liste();
  d.norm = 2;
  o.bodengutachten = 250.0;
  EXPECT_GOLDEN_IN("boden", "sohldruck_gutachten_2010.oli", Lauf({Last(300.0, 30.0)}));

  Neue_Liste();
  d.norm = 1;
  o.bodengutachten = -1.0;
  o.bodenart = 0;
  EXPECT_GOLDEN_IN("boden", "sohldruck_ausserhalb.oli", Lauf({Last(300.0, 30.0), Last(300.0, 0.0, 75.0)}));
}

}  // namespace
