// The slip-circle search: grids of centres, radius rules, the governing
// circle of every combination against a brute-force scan of the same
// candidates, the rim test, and the listing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"
#include "stelvo/wall/gleitkreis_suche.h"
#include "support/golden.h"
#include "tests/stelvo/wall/gleitkreis_lauf_fixture.h"

namespace {

struct Gleitkreis_Suche_Test : Gleitkreis_Lauf_Fixture {
  void SetUp() override {
    Gleitkreis_Lauf_Fixture::SetUp();
    lauf.liste_alle_kreise = lauf.plot_sicherheit = lauf.liste_detailliert = lauf.tabelle_momente = 0;
    lauf.raster_art = 1;
    lauf.radius_regel = 1;
    lauf.p1_y = 1.0;
    lauf.p1_z = 5.0;
    komb.resize(1);
  }
  void Kombinationen(int m) {
    komb.resize(m);
    for (int c = 0; c < m; ++c) {
      Init_Gleitkreis_Kombination(&komb[c]);
      std::snprintf(komb[c].name, sizeof komb[c].name, "LK %d", c + 1);
    }
  }
  // One evaluation as a run of its own (the reference scan).
  double Wert(int c, double y, double z, double r) {
    Z().Erste_Auswertung = 1;
    Z().Letzte_Auswertung = 1;
    return Calc_Gleitkreis(&lauf, c, y, z, r, nullptr, nullptr);
  }
  // A grid of the one centre (MY, MZ), bound for the run.
  void Ein_Zentrum() {
    lauf.raster_y1 = lauf.raster_y2 = MY;
    lauf.raster_z1 = lauf.raster_z2 = MZ;
    lauf.raster_ny = lauf.raster_nz = 1;
    Binden();
  }
  int Suche(FILE* f = nullptr) {
    Binden();
    FILE* liste = f ? f : std::tmpfile();
    const int e = Calc_Gleitkreise(liste, 1, 2, &lauf);
    if (!f) std::fclose(liste);
    return e;
  }
};

std::string Mittelpunkt_Text(double y, double z, double r) {
  char t[200];
  std::snprintf(t, sizeof t, "y\316\\m\316r = %.2f m|z\316\\m\316r = %.2f m|r = %.2f m", y, z, r);
  return t;
}

// The centre, radius and place of the smallest value over the rectangle in
// search order (the first of equal values), each circle through P1.
struct Bester {
  double y, z, r, wert;
  bool rand;
};
Bester Scan(Gleitkreis_Suche_Test& t, double y1, double z1, double y2, double z2, int ny, int nz) {
  Bester b{0, 0, 0, 1e100, false};
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < ny; ++i) {
      const double y = y1 + i * (y2 - y1) / (ny - 1), z = z1 + j * (z2 - z1) / (nz - 1);
      const double r = std::hypot(t.lauf.p1_y - y, t.lauf.p1_z - z);
      const double w = t.Wert(0, y, z, r);
      if (w < b.wert) b = {y, z, r, w, i == 0 || j == 0 || i == ny - 1 || j == nz - 1};
    }
  return b;
}

// The listed governing circle: its centre and radius texts in order.
bool Gelistet(const std::string& liste, const Bester& b) {
  std::string t = Mittelpunkt_Text(b.y, b.z, b.r);
  size_t at = 0;
  for (size_t p = 0, q; p <= t.size(); p = q + 1) {
    q = t.find('|', p);
    if (q == std::string::npos) q = t.size();
    at = liste.find(t.substr(p, q - p), at);
    if (at == std::string::npos) return false;
  }
  return true;
}

// The circles through P1 are least safe near the centre (0.75, -0.5): on the
// grid y 0.25 ... 2.25 by 0.5, z -2 ... 1 by 0.75 it is the second column,
// one step inside the rim; on y 0.75 ... 2.75 the first, on the rim. The
// search's result and the list's hint answer the same.
TEST_F(Gleitkreis_Suche_Test, RectangleFindsTheBestCentreAndTellsTheRim) {
  struct Fall {
    double y1, z1, y2, z2;
    bool rand;
  } faelle[] = {{-0.5, -3, 1.5, 1, false}, {0.5, -1, 2.5, 3, true}, {1.5, 1, -0.5, -3, false},
                {0.25, -2, 2.25, 1, false}, {0.75, -2, 2.75, 1, true}};
  lauf.liste_detailliert = 1;
  lauf.plot_sicherheit = 1;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.y1);
    Binden();
    const Bester b = Scan(*this, std::min(f.y1, f.y2), std::min(f.z1, f.z2), std::max(f.y1, f.y2),
                          std::max(f.z1, f.z2), 5, 5);
    ASSERT_EQ(b.rand, f.rand);
    lauf.raster_y1 = f.y1;
    lauf.raster_z1 = f.z1;
    lauf.raster_y2 = f.y2;
    lauf.raster_z2 = f.z2;
    lauf.raster_ny = lauf.raster_nz = 5;
    FILE* liste = std::tmpfile();
    EXPECT_EQ(Suche(liste), f.rand ? -1 : 0);
    const std::string text = Lies(liste);
    std::fclose(liste);
    EXPECT_TRUE(Gelistet(text, b)) << Mittelpunkt_Text(b.y, b.z, b.r);
    // A governing centre on an outermost point of the grid: a circle beyond
    // it may be worse, and the list says so.
    EXPECT_EQ(text.find("Das Raster sollte erweitert werden.") != std::string::npos, f.rand);
    EXPECT_EQ(Z().Aufgebaut, 0);
    // The contour plot over the 25 centres, starting at the smaller corner.
    EXPECT_NE(text.find("Sicherheit in Abhängigkeit vom Gleitkreismittelpunkt"), std::string::npos);
    char knoten[60];
    std::snprintf(knoten, sizeof knoten, "#LOADNODES\n 25\n %.3f %.3f\n", std::min(f.y1, f.y2),
                  std::min(f.z1, f.z2));
    EXPECT_NE(text.find(knoten), std::string::npos);
  }
}

TEST_F(Gleitkreis_Suche_Test, RadiusRules) {
  // One centre; P1 and P2 at distances 9 and 12.
  lauf.raster_y1 = lauf.raster_y2 = 1.0;
  lauf.raster_z1 = lauf.raster_z2 = -4.0;
  lauf.raster_ny = lauf.raster_nz = 1;
  lauf.p2_y = 1.0;
  lauf.p2_z = 8.0;
  lauf.liste_detailliert = 1;
  struct Fall {
    int regel;
    double schritt;
    std::vector<double> radien;  // the radii searched, in order
  } faelle[] = {
      {1, 1.0, {9.0}},
      {2, 1.0, {9.0, 10.0, 11.0}},          // 12 never evaluated
      {2, 10.0, {9.0, 10.5}},               // at least two radii
      {3, 2.4, {0.0, 2.4, 4.8, 7.2, 9.6}},  // from radius 0
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.regel * 100 + f.schritt);
    lauf.radius_regel = f.regel;
    lauf.radius_schritt = f.schritt;
    Binden();
    Bester b{1.0, -4.0, -1.0, 1e100, true};
    for (double r : f.radien) {
      const double w = Wert(0, 1.0, -4.0, r);
      if (w < b.wert) {
        b.r = r;
        b.wert = w;
      }
    }
    ASSERT_LT(b.wert, 1e100);
    FILE* liste = std::tmpfile();
    EXPECT_EQ(Suche(liste), -1);  // a single centre lies on the rim
    const std::string text = Lies(liste);
    std::fclose(liste);
    EXPECT_TRUE(Gelistet(text, b)) << Mittelpunkt_Text(b.y, b.z, b.r);
  }
}

TEST_F(Gleitkreis_Suche_Test, GridCountOfOneGivesOneLineAtTheFirstCorner) {
  lauf.raster_y1 = 1.0;
  lauf.raster_y2 = 3.0;
  lauf.raster_z1 = -6.0;
  lauf.raster_z2 = -2.0;
  lauf.raster_ny = 1;
  lauf.raster_nz = 3;
  lauf.liste_alle_kreise = 1;
  for (int m : {1, 2}) {
    Kombinationen(m);
    FILE* liste = std::tmpfile();
    EXPECT_EQ(Suche(liste), -1);
    const std::string text = Lies(liste);
    std::fclose(liste);
    // The table of centres comes before the governing circles.
    const std::string tabelle = text.substr(0, text.find("Maßgebende Gleitkreise"));
    EXPECT_NE(tabelle.find("Berechnete Gleitkreise"), std::string::npos);
    EXPECT_EQ(tabelle.find("3.00"), std::string::npos);  // no centre at y2
    EXPECT_NE(tabelle.find("-6.00"), std::string::npos);
    EXPECT_NE(tabelle.find("-4.00"), std::string::npos);
    // The name column only with more than one combination.
    EXPECT_EQ(tabelle.find("Bemsit.") != std::string::npos, m == 2) << m;
  }
}

TEST_F(Gleitkreis_Suche_Test, NoSensibleCircle) {
  // Every centre lies below the terrain.
  lauf.raster_y1 = 6;
  lauf.raster_y2 = 8;
  lauf.raster_z1 = 5;
  lauf.raster_z2 = 7;
  Oli_Notes_Open(1);
  Binden();
  const Gleitkreis_Suche s = Rechne_Gleitkreise(&lauf);
  EXPECT_FALSE(s.urteil.gefuehrt);
  EXPECT_EQ(s.urteil.notiz, "Böschungsbruchnachweis für Gleitkreisvariation konnte nicht geführt werden.");
  EXPECT_EQ(Oli_Notes_Count(1), 0);  // computed, not filed
  FILE* liste = std::tmpfile();
  EXPECT_EQ(Suche(liste), 0);
  const std::string text = Lies(liste);
  std::fclose(liste);
  EXPECT_NE(text.find("Die vorgegebene Variationsvorschrift führt zu keinem sinnvollen Gleitkreis."),
            std::string::npos);
  EXPECT_NE(text.find("\210 Nachweis kann nicht geführt werden."), std::string::npos);
  EXPECT_EQ(text.find("Maßgebende Gleitkreise"), std::string::npos);
  ASSERT_EQ(Oli_Notes_Count(1), 1);
  EXPECT_STREQ(Oli_Notes_Line(1, 0),
               "Böschungsbruchnachweis für Gleitkreisvariation konnte nicht geführt werden.");
  EXPECT_EQ(Z().Aufgebaut, 0);
}

// A horizontal force of 10000 kN/m at (3, 1), inside every circle of the
// grid, drives far beyond what the slices can hold: every centre keeps a
// value (none is dropped as not computable), each above 1 as a
// utilisation, and the verdict reads exceeded.
TEST_F(Gleitkreis_Suche_Test, OverloadedCirclesFailInsteadOfBeingDropped) {
  lauf.ergebnisart = 1;
  lauf.eta_start = 1.0;
  lauf.raster_y1 = -1;
  lauf.raster_y2 = 3;
  lauf.raster_z1 = -6;
  lauf.raster_z2 = -2;
  lauf.raster_ny = lauf.raster_nz = 5;
  std::vector<Gleitkreis_Linienlast> last = {{1, 0.0, -10000.0, 0.0, 3.0, 1.0}};
  komb[0].anzahl_linienlasten = 1;
  komb[0].linienlasten = last.data();
  Binden();
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 5; ++i) {
      const double y = -1.0 + i, z = -6.0 + j;
      const double w = Wert(0, y, z, std::hypot(lauf.p1_y - y, lauf.p1_z - z));
      EXPECT_LT(w, 1.0) << y << " " << z;  // R/E below 1: the circle fails
    }
  Oli_Notes_Open(1);
  const Gleitkreis_Suche s = Rechne_Gleitkreise(&lauf);
  EXPECT_FALSE(s.urteil.erfuellt);
  EXPECT_GT(1.0 / s.urteil.kleinstes, 1.0);
  EXPECT_EQ(s.urteil.notiz, "Keine ausreichende Böschungsstabilität vorhanden.");
  FILE* liste = std::tmpfile();
  Suche(liste);
  const std::string text = Lies(liste);
  std::fclose(liste);
  EXPECT_NE(text.find("Maximale Ausnutzung der Böschungsstabilität überschritten"), std::string::npos);
  EXPECT_EQ(text.find("eingehalten"), std::string::npos);
  komb[0].anzahl_linienlasten = 0;
  komb[0].linienlasten = nullptr;
}

// phi = 0 and c = 0: nothing holds the circles, the resistance is 0 and
// the utilisation unbounded; it is listed capped at 999, as the other checks
// list theirs, in the table and the verdict.
TEST_F(Gleitkreis_Suche_Test, UtilisationWithoutResistanceIsCapped) {
  lauf.ergebnisart = 1;
  Boden(19, 10, 0, 0);
  Ein_Zentrum();
  FILE* liste = std::tmpfile();
  Suche(liste);
  const std::string text = Lies(liste);
  std::fclose(liste);
  EXPECT_NE(text.find("\306\316\\max\316r = \316b999.000 > 1.0"), std::string::npos) << text;
  EXPECT_EQ(text.find("999.9"), std::string::npos) << text;
  EXPECT_EQ(Gleitkreis_Ausnutzung(0.0), 999.0);
  EXPECT_EQ(Gleitkreis_Ausnutzung(1e-6), 999.0);
  EXPECT_EQ(Gleitkreis_Ausnutzung(0.5), 2.0);
}

TEST_F(Gleitkreis_Suche_Test, GivenCircles) {
  Kombinationen(2);
  komb[1].eta_erf = 2.0;
  Binden();
  const double y[2] = {MY, 7}, z[2] = {MZ, 5}, r[2] = {R, 1};  // the second has no body
  for (int detail : {1, 0}) {
    SCOPED_TRACE(detail);
    lauf.schalter_2 = detail;
    lauf.tabelle_momente = 1;
    FILE* liste = std::tmpfile();
    EXPECT_EQ(Calc_Vorgegebene_Gleitkreise(liste, 1, 2, &lauf, 2, y, z, r), 0);
    const std::string text = Lies(liste);
    std::fclose(liste);
    EXPECT_NE(text.find("Gleitkreise"), std::string::npos);
    // Circle 1 listed under its number with its governing combination.
    EXPECT_EQ(text.find("Nr.1") != std::string::npos, detail == 1);
    EXPECT_EQ(text.find("Anfang/Ende") != std::string::npos, detail == 1);
    EXPECT_EQ(text.find("Nr.2"), std::string::npos);
    EXPECT_EQ(text.find("\316bGleitkreise") != std::string::npos, detail == 0);
    // eta 2.5156 against 1.0 and 2.0: ratios 2.52 and 1.26.
    EXPECT_NE(text.find("2.52"), std::string::npos);
    EXPECT_NE(text.find("1.26"), std::string::npos);
    EXPECT_NE(text.find("Wirksame Kr"), std::string::npos);
    EXPECT_EQ(Z().Aufgebaut, 0);
  }
  Oli_Notes_Open(1);
  const Gleitkreis_Vorgaben_Rechnung v = Rechne_Vorgegebene_Gleitkreise(&lauf, 1, y + 1, z + 1, r + 1);
  EXPECT_FALSE(v.urteil.gefuehrt);
  EXPECT_EQ(v.urteil.zeile, "\316bKeiner der vorgegebenen Gleitkreise ist sinnvoll.");
  Binden();
  FILE* liste = std::tmpfile();
  EXPECT_EQ(Calc_Vorgegebene_Gleitkreise(liste, 1, 2, &lauf, 1, y + 1, z + 1, r + 1), 0);
  const std::string text = Lies(liste);
  std::fclose(liste);
  EXPECT_NE(text.find("Keiner der vorgegebenen Gleitkreise ist sinnvoll."), std::string::npos);
  EXPECT_NE(text.find("\210 Nachweis kann nicht geführt werden."), std::string::npos);
  ASSERT_EQ(Oli_Notes_Count(1), 1);
  EXPECT_STREQ(Oli_Notes_Line(1, 0),
               "Böschungsbruchnachweis für vorgegebene Gleitkreise konnte nicht geführt werden.");
}

// The computations alone on the circle of the independent slice
// calculation: centre (1, -4), radius 9 (through P1 = (1, 5)), eta =
// 2.5155649086 with driving forces 178.7996199 and resisting tangential
// forces 449.7820496; against eta_erf 1 and 2 the ratios are 2.5155649 and
// 1.2577825. Nothing is listed or noted; the state stays for the listing.
TEST_F(Gleitkreis_Suche_Test, ComputationsAloneGiveTheGoverningCircles) {
  constexpr double ETA = 2.5155649086, TREIBEND = 178.7996199490, SUMME_T = 449.7820496233;
  Kombinationen(2);
  komb[1].eta_erf = 2.0;
  Ein_Zentrum();
  Oli_Notes_Open(1);
  const Gleitkreis_Suche s = Rechne_Gleitkreise(&lauf);
  ASSERT_EQ(s.kombinationen.size(), 2u);
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    const Gleitkreis_Zeile& k = s.kombinationen[c];
    EXPECT_DOUBLE_EQ(k.y, MY);
    EXPECT_DOUBLE_EQ(k.z, MZ);
    EXPECT_NEAR(k.r, R, 1e-12);
    EXPECT_NEAR(k.eta, ETA, 1e-6);
    EXPECT_NEAR(k.verhaeltnis, ETA / (c + 1), 1e-6);
    EXPECT_NEAR(k.beitrag[GK_TREIBEND], TREIBEND, 1e-6);
    EXPECT_NEAR(k.beitrag[GK_SUMME_T], SUMME_T, 1e-6);
    EXPECT_NEAR(k.beitrag[GK_E], R * TREIBEND, 1e-5);
  }
  EXPECT_NEAR(s.urteil.kleinstes, ETA / 2, 1e-6);
  ASSERT_EQ(s.zentren.size(), 1u);
  EXPECT_NEAR(s.zentren[0].wert, ETA / 2, 1e-6);  // the centre's best ratio, under the second
  EXPECT_EQ(s.zentren[0].name, "LK 2");
  EXPECT_EQ(s.k_best, 0);
  EXPECT_EQ(s.ergebnis, -1);  // a single centre lies on the rim
  // The verdict: 1.2578 against 1.0 passes, the second combination governs.
  EXPECT_TRUE(s.urteil.gefuehrt);
  EXPECT_TRUE(s.urteil.erfuellt);
  EXPECT_EQ(s.urteil.massgebend, 1);
  EXPECT_NE(s.urteil.zeile.find("= 1.26 > 1.0"), std::string::npos) << s.urteil.zeile;
  EXPECT_EQ(s.urteil.notiz, "");
  EXPECT_EQ(Oli_Notes_Count(1), 0);
  EXPECT_EQ(Z().Aufgebaut, 1);

  // The given circles: the second has no body.
  const double y[2] = {MY, 7}, z[2] = {MZ, 5}, r[2] = {R, 1};
  const Gleitkreis_Vorgaben_Rechnung v = Rechne_Vorgegebene_Gleitkreise(&lauf, 2, y, z, r);
  ASSERT_EQ(v.zeilen.size(), 4u);
  EXPECT_NEAR(v.zeilen[0].eta, ETA, 1e-6);
  EXPECT_NEAR(v.zeilen[1].verhaeltnis, ETA / 2, 1e-6);
  EXPECT_NEAR(v.zeilen[1].beitrag[GK_SUMME_T], SUMME_T, 1e-6);
  EXPECT_EQ(v.zeilen[2].eta, GLEITKREIS_NICHT_SINNVOLL);
  EXPECT_EQ(v.zeilen[3].verhaeltnis, GLEITKREIS_NICHT_SINNVOLL);
  EXPECT_EQ(v.massgebend, (std::vector<int>{0, -1}));  // ties go to the first combination
  EXPECT_NEAR(v.kleinstes, ETA / 2, 1e-6);
  EXPECT_TRUE(v.urteil.erfuellt);
  EXPECT_EQ(v.urteil.massgebend, 1);  // circle 1 under the second combination
  EXPECT_EQ(Oli_Notes_Count(1), 0);
}

// A required safety below 1 makes the ratio exceed the circle's safety: the
// verdict reads the ratio 2.5155649 / 0.5 = 5.0311298 of the slice
// calculation above, not the bare safety 2.52.
TEST_F(Gleitkreis_Suche_Test, VerdictReadsTheRatioUnderARequiredSafetyBelowOne) {
  constexpr double VERHAELTNIS = 2.5155649086 / 0.5;
  Kombinationen(1);
  komb[0].eta_erf = 0.5;
  Ein_Zentrum();
  const Gleitkreis_Suche s = Rechne_Gleitkreise(&lauf);
  EXPECT_NEAR(s.urteil.kleinstes, VERHAELTNIS, 1e-6);
  EXPECT_NE(s.urteil.zeile.find("= 5.03 > 1.0"), std::string::npos) << s.urteil.zeile;
}

TEST_F(Gleitkreis_Suche_Test, HalfRingsAndStructureBox) {
  // Half rings: 3 rings of radius 1.5 around (1, -6): rings 1.5 and 1.0 with
  // ceil(pi r / 0.5) = 10 and 7 points, then the point itself.
  lauf.raster_art = 2;
  lauf.raster_y1 = 1.0;
  lauf.raster_z1 = -6.0;
  lauf.raster_r = 1.5;
  lauf.raster_ny = 3;
  lauf.liste_alle_kreise = 1;
  FILE* liste = std::tmpfile();
  EXPECT_EQ(Suche(liste), 0);  // never -1 outside a rectangle
  std::string text = Lies(liste);
  std::fclose(liste);
  EXPECT_NE(text.find("\n   18 "), std::string::npos);
  // First point at angle 0 of the outer ring, a point of the inner ring at
  // angle pi/7 (z = -6 + sin(pi/7) = -5.57).
  EXPECT_NE(text.find("2.50"), std::string::npos);
  EXPECT_NE(text.find("-5.57"), std::string::npos);
  EXPECT_EQ(text.find("\n   19 "), std::string::npos);

  // Box around the structures, widened three times its size to the left and
  // upward; without structures -100 ... 100.
  lauf.raster_art = 3;
  lauf.raster_ny = lauf.raster_nz = 2;
  std::vector<double> ky{2, 3, 3, 2}, kz{1, 1, 2, 2};
  BOESCH_KOERPER k{25.0, 4, ky.data(), kz.data()};
  for (int mit : {1, 0}) {
    Binden();
    lauf.anzahl_koerper = mit;
    lauf.koerper = &k;
    liste = std::tmpfile();
    Suche(liste);
    text = Lies(liste);
    std::fclose(liste);
    const char* ecken[2][2] = {{"  -1.00  -2.00", "   3.00   2.00"}, {"-100.00", "100.00"}};
    for (const char* e : ecken[mit ? 0 : 1]) EXPECT_NE(text.find(e), std::string::npos) << e;
    EXPECT_EQ(text.find("\n    5 "), std::string::npos);
  }
}

TEST_F(Gleitkreis_Suche_Test, TiesGoToTheFirstCombination) {
  // Two equal combinations: every centre's governing combination is the first.
  Kombinationen(2);
  lauf.raster_y1 = -0.5;
  lauf.raster_y2 = 1.5;
  lauf.raster_z1 = -3.0;
  lauf.raster_z2 = 1.0;
  lauf.raster_ny = lauf.raster_nz = 3;
  lauf.liste_alle_kreise = 1;
  FILE* liste = std::tmpfile();
  Suche(liste);
  const std::string text = Lies(liste);
  std::fclose(liste);
  const std::string tabelle = text.substr(0, text.find("Maßgebende Gleitkreise"));
  EXPECT_NE(tabelle.find("LK 1"), std::string::npos);
  EXPECT_EQ(tabelle.find("LK 2"), std::string::npos);
}

}  // namespace

namespace {

// The whole listing of a search over 3 x 3 centres with two combinations (the
// second with a partial factor on the friction), an anchor, a pile and the
// earth resistance at the exit end: the table of centres, the contour block,
// the governing circles with their pictures and slice tables, the summary
// and the verdict.
TEST_F(Gleitkreis_Suche_Test, ListingPinned) {
  Oli_Reset_Writer_State();  // headings numbered from the start
  Kombinationen(2);
  komb[1].gamma_phi = 1.25;
  lauf.erdwiderstand_austritt = 1;
  lauf.liste_detailliert = 1;
  lauf.plot_sicherheit = 1;
  lauf.raster_y1 = -0.5;
  lauf.raster_y2 = 1.5;
  lauf.raster_z1 = -3.0;
  lauf.raster_z2 = 1.0;
  lauf.raster_ny = lauf.raster_nz = 3;
  BOESCH_ANKER a;
  Init_Boesch_Anker(&a);
  a.y_kopf = 6, a.z_kopf = 0.5, a.y_ende = 0, a.z_ende = 6;
  a.abstand = 2.0;
  a.f_a = 100.0;
  anker = {a};
  BOESCH_PFAHL p;
  Init_Boesch_Pfahl(&p);
  p.y_kopf = p.y_fuss = 2;
  p.z_kopf = 2;
  p.z_fuss = 12;
  p.d = 0.5;
  p.abstand = 2;
  p.m_zul = 50;
  pfaehle = {p};
  FILE* liste = std::tmpfile();
  Suche(liste);
  const std::string text = Lies(liste);
  std::fclose(liste);
  for (const char* teil : {"#LOADNODES\n 9\n", "#SHOWGRAFIC\n", "Rechenwerte der Lamellen aus Eigenlast",
                           "Rechenwerte der Verpressanker", "Rechenwerte der Pfähle", "Maßgebende Gleitkreise"})
    EXPECT_NE(text.find(teil), std::string::npos) << teil;
  EXPECT_GOLDEN_IN("wall", "gleitkreis_suche.oli", text);
  Oli_Literature_Reset();  // the pile table registered its source
}

// The detailed listing of two given circles in the utilisation kind, each
// under its number with its governing combination (the second, whose
// friction and cohesion carry a partial factor): heading, centre, ends and
// lowest point beside the picture, the slice tables, then the verdict.
// By hand, slice 1 of circle 1 (centre (1, -4), radius 9, meeting the
// terrain at y = 1 - sqrt(17) = -3.12 and 1 + sqrt(65) = 9.06, five slices
// of 2.437 m): centre y = -1.905, circle depth -4 + sqrt(81 - 2.905^2) =
// 4.518 under terrain at 4, so h = 0.518 and G = 19 x 2.437 x 0.518 = 24.0;
// phi = atan(tan 30 / 1.25) = 24.8, c = 10 / 1.25 = 8.0, alpha =
// asin(-2.905 / 9) = -18.8 and G sin(alpha) = -7.7.
TEST_F(Gleitkreis_Suche_Test, GivenCirclesListingPinned) {
  Oli_Reset_Writer_State();  // headings numbered from the start
  Oli_Legend_Reset();
  Kombinationen(2);
  komb[1].gamma_phi = komb[1].gamma_c = 1.25;
  lauf.ergebnisart = 1;
  lauf.schalter_2 = 1;
  Binden();
  const double y[2] = {MY, 2.0}, z[2] = {MZ, -3.0}, r[2] = {R, 8.0};
  FILE* liste = std::tmpfile();
  EXPECT_EQ(Calc_Vorgegebene_Gleitkreise(liste, 1, 2, &lauf, 2, y, z, r), 0);
  const std::string text = Lies(liste);
  std::fclose(liste);
  for (const char* teil : {"Nr.1", "Nr.2", "Anfang/Ende", "Rechenwerte der Lamellen aus Eigenlast"})
    EXPECT_NE(text.find(teil), std::string::npos) << teil;
  EXPECT_GOLDEN_IN("wall", "gleitkreis_vorgaben.oli", text);
  // The legend says what the slices' column height h_Boden is.
  FILE* legende = std::tmpfile();
  const int ausgabe = Oli_Legend_Output();
  Oli_Set_Legend_Output(1);
  Oli_Legend_Print(legende);
  Oli_Set_Legend_Output(ausgabe);
  EXPECT_NE(Lies(legende).find("Höhe des Bodens über der Gleitfläche am Bezugspunkt der Lamelle"), std::string::npos);
  std::fclose(legende);
  Oli_Legend_Reset();
}

}  // namespace
