// The example wall through the whole chain: the load and check model is built
// from the project, handed to the load-structure and check modules, which
// regenerate the combinations, read back and visited into the project's check
// entries. Expected combinations are worked by hand from the generator's rules
// and the published partial factors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/frame/aeussere_liste.h"
#include "stelvo/frame/rahmen_lauf_daten.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_visitor.h"
#include "check_module_echo.h"
#include "support/check_model_fixture.h"
#include "support/golden.h"

namespace {

// One combination as "situation: key*factor ...", factors to two decimals.
std::string Satz_Text(const Lastkollektiv_Satz& lk) {
  std::string out = std::to_string(lk.situation) + ":";
  char text[48];
  for (int i = 0; i < lk.anzahl; ++i) {
    std::snprintf(text, sizeof text, " %d*%.2f", lk.lastfall[i], lk.faktor[i]);
    out += text;
  }
  return out;
}

// The combinations of every filled entry, sorted within each entry.
using Kombis = std::map<int, std::vector<std::string>>;

Kombis Entries(const WSM_Projekt* p) {
  Kombis all;
  for (int i = 0; i < BEMESSUNG_EINTRAEGE; ++i) {
    const Bemessung_Eintrag& b = p->Bemessung[i];
    for (int c = 0; c < b.anzahl; ++c) all[b.code].push_back(Satz_Text(b.lastkollektive[c]));
  }
  for (int i = 0; i < NACHWEIS_EINTRAEGE; ++i) {
    const Nachweis_Eintrag& e = p->Nachweise[i];
    for (int c = 0; c < e.anzahl; ++c) all[e.typ].push_back(Satz_Text(e.lastkollektive[c]));
  }
  for (auto& [typ, list] : all) std::sort(list.begin(), list.end());
  return all;
}

// The lines of a combination for the golden dump: key and factor.
std::string Lines(const Lastkollektiv_Satz& lk) {
  std::string out;
  char text[48];
  for (int l = 0; l < lk.anzahl; ++l) {
    std::snprintf(text, sizeof text, " %d*%.4f", lk.lastfall[l], lk.faktor[l]);
    out += text;
  }
  return out + "\n";
}

// Every entry in build order with its global combination numbers and the
// factor of each line, for the golden dump.
std::string Dump(const WSM_Projekt* p) {
  std::string dump;
  char text[96];
  for (int i = 0; i < BEMESSUNG_EINTRAEGE; ++i) {
    const Bemessung_Eintrag& b = p->Bemessung[i];
    if (b.anzahl <= 0) continue;
    std::snprintf(text, sizeof text, "design %d: %d\n", b.code, b.anzahl);
    dump += text;
    for (int c = 0; c < b.anzahl; ++c) {
      std::snprintf(text, sizeof text, "  #%d situation %d:", b.nummer[c], b.lastkollektive[c].situation);
      dump += text + Lines(b.lastkollektive[c]);
    }
  }
  for (int i = 0; i < NACHWEIS_EINTRAEGE; ++i) {
    const Nachweis_Eintrag& e = p->Nachweise[i];
    if (e.anzahl <= 0) continue;
    std::snprintf(text, sizeof text, "check %d: %d\n", e.typ, e.anzahl);
    dump += text;
    for (int c = 0; c < e.anzahl; ++c)
      dump += "  situation " + std::to_string(e.lastkollektive[c].situation) + ":" + Lines(e.lastkollektive[c]);
  }
  return dump;
}

class ExampleWall : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::use_check_model_modules();
  }
  void TearDown() override {
    zktest::free_current_model();
    Release();
  }

  // Reads the example afresh under the geotechnical code.
  void Load(int code) {
    Release();
    p = new WSM_Projekt;
    Init_Projekt(p);
    FILE* f = std::fopen(ZK_SOURCE_DIR "/examples/WAND1_00.INP", "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Projekt_INP(f, p), 0);
    std::fclose(f);
    p->Grundbaunorm = code;
    Set_Load_Model_Project(p);
  }
  void Release() {
    if (!p) return;
    Reset_Bemessung_Eintraege(p);
    for (int typ : Aeussere_Nachweis_Reihenfolge) Free_Nachweis_Ergebnis(p, typ);
    Set_Load_Model_Project(nullptr);
    Free_Projekt(p);
    delete p;
    p = nullptr;
  }

  // Builds, regenerates and visits; the number of combinations visited.
  int Build_And_Visit() {
    Rahmen_Lauf lauf = Init_Rahmen_Lauf(p);
    if (Build_Load_And_Check_Model(lauf, p->Grundbaunorm) != 1) return -1;
    Visit_Zaehler z{0, 0};
    NachweisVisitor* v = Get_Host_Nachweis_Visitor();
    v->user_data = &z;
    if (Visit_Nachweise(lauf.nachweise, v, nullptr, nullptr) != 1) return -1;
    return z.offset;
  }

  WSM_Projekt* p = nullptr;
};

// The permanent cases 1 (wall), 2 (soil) and 3 (excess water: the water
// tables differ, 2.00 m against 1.00 m) act together, so each check gets one
// combination at the unfavourable and one at the favourable factor, or one
// when both factors agree. Situation 0 is BS-P / LF 1, the only situation
// the permanent cases have.
std::vector<std::string> Permanent(std::vector<double> factors) {
  std::vector<std::string> out;
  char text[64];
  for (double f : factors) {
    std::snprintf(text, sizeof text, "0: 1*%.2f 2*%.2f 3*%.2f", f, f, f);
    out.push_back(text);
  }
  return out;
}

TEST_F(ExampleWall, CombinationsPerGeotechnicalCode) {
  // Reinforced concrete (DIN EN 1992-1-1 with DIN EN 1990): design 1.35 and
  // 1.00; crack width, fatigue and stresses with the characteristic 1.00.
  const Kombis stahlbeton = {
      {41, Permanent({1.0, 1.35})}, {42, Permanent({1.0})}, {43, Permanent({1.0})}, {44, Permanent({1.0})}};
  // The example selects bearing capacity, sliding, overturning, both gaping
  // joint checks and the allowable base pressure (bits 1 to 6).
  struct Fall {
    int code;
    Kombis geo;
  };
  const Fall faelle[] = {
      // DIN 1054:1976, global safety: every permanent load with 1.0.
      {0,
       {{401, Permanent({1.0})},
        {402, Permanent({1.0})},
        {403, Permanent({1.0})},
        {404, Permanent({1.0})},
        {405, Permanent({1.0})}}},
      // DIN 1054:2005 from the project's action table, LF 1 column: 430
      // rows 1 and 0 (1.05, 0.95); 434, 435 rows 5 and 7 (1.35, 1.00);
      // 431 to 433 row 11 (1.00) twice.
      {1,
       {{430, Permanent({0.95, 1.05})},
        {431, Permanent({1.0})},
        {432, Permanent({1.0})},
        {433, Permanent({1.0})},
        {434, Permanent({1.0, 1.35})},
        {435, Permanent({1.0, 1.35})}}},
      // DIN EN 1997-1 with DIN 1054:2010, BS-P: EQU 1.10 / 0.90; GEO-2 for
      // sliding, bearing capacity and the base pressure 1.35 / 1.00; SLS 1.00.
      {2,
       {{450, Permanent({0.9, 1.1})},
        {451, Permanent({1.0, 1.35})},
        {452, Permanent({1.0, 1.35})},
        {460, Permanent({1.0, 1.35})},
        {470, Permanent({1.0})},
        {471, Permanent({1.0})}}},
  };
  for (const Fall& fall : faelle) {
    Load(fall.code);
    Kombis expected = stahlbeton;
    expected.insert(fall.geo.begin(), fall.geo.end());
    int total = 0;
    for (const auto& [typ, list] : expected) total += static_cast<int>(list.size());
    EXPECT_EQ(Build_And_Visit(), total) << "code " << fall.code;
    EXPECT_EQ(Entries(p), expected) << "code " << fall.code;
  }
}

// An area load on the terrain (BS-P, BS-T, BS-A) and a line load on the stem
// (BS-P) add load cases 101 and 201; the area load opens the situations
// BS-T and BS-A, which arrive as situation 1 and 2 from the group ids.
TEST_F(ExampleWall, LoadsAndSituationsReachTheChecks) {
  Load(2);
  ASSERT_EQ(Resize_Flaechenlasten(1, &p->Flaechenlasten), 1);
  p->Anzahl_Flaechenlasten = 1;
  Init_Flaechenlast(&p->Flaechenlasten[0]);
  p->Flaechenlasten[0].Lastoptionen = 2 | 4 | 8;
  p->Flaechenlasten[0].q = 10.0;
  ASSERT_EQ(Resize_Linienlasten(1, &p->Linienlasten), 1);
  p->Anzahl_Linienlasten = 1;
  Init_Linienlast(&p->Linienlasten[0]);
  p->Linienlasten[0].Pz = 20.0;
  ASSERT_GT(Build_And_Visit(), 0);
  const Kombis all = Entries(p);

  // Sliding (GEO-2): permanent 1.35 or 1.00; a variable load acts with
  // gamma_Q or not at all. BS-P 1.35 / 1.50, BS-T 1.20 / 1.30, BS-A 1.10 / 1.10.
  std::vector<std::string> gleiten;
  auto add = [&](int situation, double g, const char* variable) {
    char text[96];
    std::snprintf(text, sizeof text, "%d: 1*%.2f 2*%.2f 3*%.2f%s", situation, g, g, g, variable);
    gleiten.push_back(text);
  };
  for (double g : {1.0, 1.35})
    for (const char* v : {"", " 101*1.50", " 201*1.50", " 101*1.50 201*1.50"}) add(0, g, v);
  for (double g : {1.0, 1.2})
    for (const char* v : {"", " 101*1.30"}) add(1, g, v);
  for (double g : {1.0, 1.1})
    for (const char* v : {"", " 101*1.10"}) add(2, g, v);
  std::sort(gleiten.begin(), gleiten.end());
  ASSERT_EQ(all.count(451), 1u);
  EXPECT_EQ(all.at(451), gleiten);

  // The gaping joint under permanent load (SLS, permanent actions only)
  // keeps the permanent cases alone; under total load (470) no BS-A or BS-E.
  EXPECT_EQ(all.at(471), std::vector<std::string>({"0: 1*1.00 2*1.00 3*1.00"}));
  for (const std::string& k : all.at(470)) EXPECT_TRUE(k[0] == '0' || k[0] == '1') << k;
}

// The visitor's entries of the example wall under each code: counts, global
// combination numbers of the design entries, the factor of each line.
TEST_F(ExampleWall, VisitedEntriesDump) {
  std::string dump;
  for (int code = 0; code <= 2; ++code) {
    Load(code);
    const int visited = Build_And_Visit();
    dump += "code " + std::to_string(code) + ", visited " + std::to_string(visited) + "\n" + Dump(p);
  }
  EXPECT_GOLDEN_IN("frame", "beispielwand_eintraege.txt", dump);
}

}  // namespace
