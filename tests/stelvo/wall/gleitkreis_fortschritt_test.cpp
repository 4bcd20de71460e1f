// The slip-circle search shows its progress only through the installed
// hooks: without any it runs to its end with no screen open; a hook sees
// the bars and the lines under them, and its answer to the cancel question
// stops the search on one thread and on several.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/wall/gleitkreis_parallel.h"
#include "stelvo/wall/gleitkreis_suche.h"
#include "stelvo/zelkextr/nachweis_fortschritt.h"
#include "tests/stelvo/wall/gleitkreis_lauf_fixture.h"

namespace {

// What the test hooks saw, and when they ask to stop.
struct Protokoll {
  std::vector<std::string> titel;
  std::vector<float> stand[3];
  std::vector<std::string> zeilen[3];
  int beginn = 0, ende = 0;
  float stop_bei = -1.0f;  // stop once bar 0 stands here; -1: never
};
Protokoll P;

Nachweis_Fortschritt_Hooks Test_Hooks() {
  Nachweis_Fortschritt_Hooks h = {};
  h.beginn = [](const char* const t[3]) {
    ++P.beginn;
    for (int i = 0; i < 3; ++i) P.titel.push_back(t[i] ? t[i] : "-");
  };
  h.stand = [](int b, float w) { P.stand[b].push_back(w); };
  h.zeile = [](int b, const char* t) { P.zeilen[b].push_back(t); };
  h.abbrechen = [] { return P.stop_bei >= 0 && !P.stand[0].empty() && P.stand[0].back() >= P.stop_bei ? 1 : 0; };
  h.ende = [] { ++P.ende; };
  return h;
}

// 3 x 3 centres over the slope, each with radii from P1 to P2 at 1 m steps,
// two combinations.
struct Gleitkreis_Fortschritt_Test : Gleitkreis_Lauf_Fixture {
  void SetUp() override {
    Gleitkreis_Lauf_Fixture::SetUp();
    P = Protokoll{};
    lauf.liste_alle_kreise = lauf.plot_sicherheit = lauf.liste_detailliert = lauf.tabelle_momente = 0;
    lauf.raster_art = 1;
    lauf.raster_y1 = -0.5, lauf.raster_y2 = 1.5, lauf.raster_z1 = -3.0, lauf.raster_z2 = 1.0;
    lauf.raster_ny = lauf.raster_nz = 3;
    lauf.radius_regel = 2;
    lauf.p1_y = 1.0, lauf.p1_z = 5.0, lauf.p2_y = 1.0, lauf.p2_z = 8.0;
    lauf.radius_schritt = 1.0;
    Binden();
  }
  void TearDown() override {
    Set_Nachweis_Fortschritt_Hooks({});
    Set_Gleitkreis_Faeden(0);
    Gleitkreis_Lauf_Fixture::TearDown();
  }
};

TEST_F(Gleitkreis_Fortschritt_Test, WithoutHooksTheSearchRunsToItsEnd) {
  Set_Gleitkreis_Faeden(1);
  const Gleitkreis_Suche ohne = Rechne_Gleitkreise(&lauf);
  Free_Gleitkreis_Zustand();
  EXPECT_FALSE(ohne.abgebrochen);
  ASSERT_LT(ohne.bester, 9e99);
  EXPECT_EQ(P.beginn, 0);

  Set_Nachweis_Fortschritt_Hooks(Test_Hooks());
  const Gleitkreis_Suche mit = Rechne_Gleitkreise(&lauf);
  EXPECT_FALSE(mit.abgebrochen);
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(mit.kombinationen[c].eta, ohne.kombinationen[c].eta) << c;
    EXPECT_EQ(mit.kombinationen[c].r, ohne.kombinationen[c].r) << c;
  }
  EXPECT_EQ(P.titel, (std::vector<std::string>{"Mittelpunkt", "Lastkombination", "Radius"}));
  EXPECT_EQ(P.beginn, 1);
  EXPECT_EQ(P.ende, 1);
  // Bar 0 at each centre in turn, bar 1 at each combination of each centre.
  EXPECT_EQ(P.stand[0], (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_EQ(P.zeilen[0].size(), 9u);
  EXPECT_EQ(P.zeilen[0].front(), "1. von 9 Positionen");
  EXPECT_EQ(P.zeilen[0].back(), "9. von 9 Positionen");
  ASSERT_EQ(P.zeilen[1].size(), 18u);
  EXPECT_EQ(P.zeilen[1][1], "2. von 2 Lastkombinationen");
  ASSERT_FALSE(P.zeilen[2].empty());
  EXPECT_EQ(P.zeilen[2].front().substr(0, 7), "1. von ");
}

TEST_F(Gleitkreis_Fortschritt_Test, CancelStopsTheSearch) {
  Set_Nachweis_Fortschritt_Hooks(Test_Hooks());
  for (int faeden : {1, 4}) {
    SCOPED_TRACE(faeden);
    P = Protokoll{};
    P.stop_bei = 3.0f;
    Set_Gleitkreis_Faeden(faeden);
    const Gleitkreis_Suche s = Rechne_Gleitkreise(&lauf);
    EXPECT_TRUE(s.abgebrochen);
    // Nothing reported after the answer: the bar's last value is the first
    // at or past the stop. On several threads the calling thread counts
    // the centres the helpers finished too, so the count may jump past 3.
    const std::vector<float>& stand = P.stand[0];
    ASSERT_FALSE(stand.empty());
    for (size_t i = 0; i + 1 < stand.size(); ++i) EXPECT_LT(stand[i], 3.0f) << i;
    EXPECT_GE(stand.back(), 3.0f);
    if (faeden == 1) {
      EXPECT_EQ(stand.back(), 3.0f);
      EXPECT_EQ(P.zeilen[1].size(), 6u);  // the combinations of centres 1 to 3
    }
    // The window closed, the state released.
    EXPECT_EQ(P.ende, 1);
    EXPECT_EQ(Z().Aufgebaut, 0);
  }
  // The check lists nothing and says it was stopped.
  P = Protokoll{};
  P.stop_bei = 0.0f;
  Set_Gleitkreis_Faeden(1);
  lauf.liste_detailliert = 1;
  FILE* liste = std::tmpfile();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(Calc_Gleitkreise(liste, 1, 2, &lauf), GLEITKREIS_ABGEBROCHEN);
  EXPECT_EQ(std::ftell(liste), 0L);
  std::fclose(liste);
}

TEST_F(Gleitkreis_Fortschritt_Test, CancelStopsTheGivenCircles) {
  Set_Nachweis_Fortschritt_Hooks(Test_Hooks());
  const double y[2] = {MY, 2.0}, z[2] = {MZ, -3.0}, r[2] = {R, 8.0};
  P.stop_bei = 0.0f;  // at the first circle
  const Gleitkreis_Vorgaben_Rechnung v = Rechne_Vorgegebene_Gleitkreise(&lauf, 2, y, z, r);
  EXPECT_TRUE(v.abgebrochen);
  EXPECT_EQ(P.titel, (std::vector<std::string>{"Gleitkreis", "Lastkombination", "-"}));
  EXPECT_EQ(P.stand[0], std::vector<float>{0});
  EXPECT_TRUE(P.stand[1].empty());
  EXPECT_EQ(P.ende, 1);
  EXPECT_EQ(Z().Aufgebaut, 0);
  P = Protokoll{};
  P.stop_bei = 1.0f;  // at the second circle, after the first was evaluated
  FILE* liste = std::tmpfile();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(Calc_Vorgegebene_Gleitkreise(liste, 1, 2, &lauf, 2, y, z, r), GLEITKREIS_ABGEBROCHEN);
  EXPECT_EQ(P.stand[1], (std::vector<float>{0, 1}));
  EXPECT_EQ(std::ftell(liste), 0L);
  std::fclose(liste);
}

}  // namespace
