// Factor lines of envelope rules: the table choice per code family, limit
// state, combination and set with its warnings, the standard rule of a
// check, the bridge lines, the annex switches of EN 1991, the comparison and
// the kmod and psi lookups. Expected lines are worked by hand from the
// built-in factor tables.
#include "stelvo/nachweise/factor_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/window/headless.h"
#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/check_factors.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nad/nad.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/headless_screen.h"

namespace {

struct Line {
  int object;
  double dom, sub, sup, inf;
};

// Texts of the trace are UTF-8; the test's own literals are code page 850.
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

const std::string A_SHORT = U8(u8"Einwirkungen vom Typ \"Sonderlast\" bewirken\n"
                               u8"eine \"außergewöhnliche Bemessungssituation\"!");
const std::string A_LONG = A_SHORT + U8(u8"\n \n------- WARNUNG: -------\nEs sind mehrere\nSonderlastfälle\n"
                                        u8"ausgewählt !?!\n-----------------------------");
const std::string A2_LONG = A_SHORT + U8(u8"\n \n------- WARNUNG: -------\nEs sind mehr als eine\n"
                                         u8"Sonderlasteinwirkung\nausgewählt !?!\n-----------------------------");
const std::string E_SHORT = U8(u8"Einwirkungen vom Typ \"Erdbeben\" bewirken\neine \"Erdbeben-Bemessungssituation\"!");
const std::string C_SHORT = U8(u8"Einwirkungen vom Typ \"Sonderlast\" bewirken\n"
                               u8"eine \"außergewöhnliche Kombination\"!");
const std::string S_TEXT = "[Warnung] Sonderlasten werden beim\nGebrauchstauglichkeitsnachweis\ni.d.R. nicht angesetzt!";
const std::string T_TEXT = "[Warnung] Sonder- und Erdbebenlasten werden\nbeim Gebrauchstauglichkeitsnachweis\n"
                           "i.d.R. nicht angesetzt!";
const std::string F_TEXT = U8(u8"[Warnung] Sonder- und Erdbebenlasten werden\nbeim Ermüdungsnachweis\n"
                              u8"i.d.R. nicht angesetzt!");
const std::string B_TEXT = U8(u8"[Warnung] Die aktuelle Auswahl enthält sowohl Sonderlasten als\n"
                              u8"auch Lasten vom Typ \"Erdbeben\". Diese Kombination\n"
                              u8"ist von der Norm nicht abgedeckt. Sie wird hier als\n"
                              u8"außergewöhnliche Bemessungssituation behandelt!");
const std::string Q_TEXT = "Die aktuelle Auswahl bewirkt eine \nBemessungssituation vom Typ \"Erdbeben\".";
const std::string R_TEXT = U8(u8"Die aktuelle Auswahl bewirkt eine \naußergewöhnliche Bemessungssituation.");

// The message boxes shown since the trace was cleared.
std::vector<std::string> Warnings() {
  std::vector<std::string> out;
  const std::string prefix = "message Draw_Message: ";
  for (const std::string& l : zw::trace_lines())
    if (l.rfind(prefix, 0) == 0) {
      // The trace joins the lines of a box with " | ".
      std::string text = l.substr(prefix.size());
      for (size_t at; (at = text.find(" | ")) != std::string::npos;) text.replace(at, 3, "\n");
      out.push_back(text);
    }
  return out;
}

// Takes the count by address: it is read after the builder has run.
std::vector<Line> Lines(Extremierungsfaktor* list, const int* count) {
  std::vector<Line> out;
  for (int i = 0; list && i < *count; ++i) out.push_back({list[i].object, list[i].t_dom, list[i].t_sub, list[i].t_sup, list[i].t_inf});
  if (list) QMUFree(QMU_TAG, list);
  return out;
}

void Expect_Lines(const std::vector<Line>& got, const std::vector<Line>& want, const std::string& name) {
  ASSERT_EQ(got.size(), want.size()) << name;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].object, want[i].object) << name << " line " << i;
    EXPECT_NEAR(got[i].dom, want[i].dom, 1e-12) << name << " object " << want[i].object;
    EXPECT_NEAR(got[i].sub, want[i].sub, 1e-12) << name << " object " << want[i].object;
    EXPECT_NEAR(got[i].sup, want[i].sup, 1e-12) << name << " object " << want[i].object;
    EXPECT_NEAR(got[i].inf, want[i].inf, 1e-12) << name << " object " << want[i].object;
  }
}

// Actions: 1 permanent, 2 imposed category A, 3 wind (code a set), 4 snow,
// 5 and 7 accidental, 6 earthquake, 8 liquid pressure; load cases 11 ... 18
// of these actions in that order.
void Action_Fixture() {
  Init_Flat_Einwirkungen(8);
  Add_Flat_Einwirkung(1, "G", 1, 0, 0, 0, 0);
  Add_Flat_Einwirkung(2, "Q", 2, 0, 0, 2, 0);
  Add_Flat_Einwirkung(3, "W", 2, 7, 1, 3, 0);
  Add_Flat_Einwirkung(4, "S", 2, 6, 0, 3, 0);
  Add_Flat_Einwirkung(5, "A", 99, 10, 0, 4, 0);
  Add_Flat_Einwirkung(6, "E", 100, 10, 0, 1, 0);
  Add_Flat_Einwirkung(7, "A2", 99, 10, 0, 0, 0);
  Add_Flat_Einwirkung(8, "H", 3, 0, 0, 0, 0);
  Init_Flat_Lastfallordner(0);
  Init_Flat_Lastfaelle(8);
  for (int i = 0; i < 8; ++i) Add_Flat_Lastfall(11 + i, "LF", i, 0);
  Init_Flat_Imperfektionen(0);
  Finish_Flat_Load_Tables();
}

// Selects the actions (basis 0) or load cases (basis 1) of the listed actions.
void Select(int basis, std::vector<int> action_numbers) {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; i < t->n_actions; ++i) t->actions[i].selected = 0;
  for (int i = 0; i < t->n_cases; ++i) t->cases[i].selected = 0;
  for (int n : action_numbers) {
    if (basis == 0) Find_Flat_Einwirkung(n)->selected = 1;
    else Find_Flat_Lastfall(10 + n)->selected = 1;
  }
}

NachweisTyp* Type(int number, int rule, int limit_state = 1, int service = 0, int envelope_mask = 1) {
  NachweisTyp* t = Append_Nachweis_Typ();
  t->number = number;
  t->default_rule = rule;
  t->default_limit_state = limit_state;
  t->default_service = service;
  t->envelope_mask = envelope_mask;
  return t;
}

NachweisNode Check_Of(NachweisTyp* type) {
  NachweisNode c = {};
  c.type = type;
  return c;
}

int g_lead = 0, g_wind = 0;
int Test_Switches(int* lead, int* wind) {
  *lead = g_lead;
  *wind = g_wind;
  return 1;
}

class FactorLines : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Free_Nachweis_Types();
    Reset_Factor_Tables();
    params = *Nachweis_Module_Params();
    Nachweis_Module_Params()->snow = 0;
    Nachweis_Module_Params()->din1055_set = 1;
    Set_Factor_Warnings_Off(0);
    Set_NdT_Lines_Switch(0);
    Action_Fixture();
  }
  void TearDown() override {
    *Nachweis_Module_Params() = params;
    Set_Annex_Lead_Psi_Function(nullptr);
    Set_NdT_Lines_Switch(0);
    Set_Factor_Warnings_Off(0);
    Free_Nachweis_Types();
    Init_Flat_Einwirkungen(0);
    Init_Flat_Lastfallordner(0);
    Init_Flat_Lastfaelle(0);
    zktest::close_headless_screen();
  }
  // Scripts one OK per expected warning and clears the trace.
  void Expect_Boxes(size_t n) {
    std::string script;
    for (size_t i = 0; i < n; ++i) script += "answer ok\n";
    zw::clear_trace();
    zktest::load_script(script);
  }
  Nachweis_Module_Parameters params;
};

const std::vector<int> BASE = {1, 2, 3, 4};
const std::vector<int> WITH_ACC = {1, 2, 3, 4, 5};
const std::vector<int> WITH_TWO_ACC = {1, 2, 3, 4, 5, 7};
const std::vector<int> WITH_EQ = {1, 2, 3, 4, 6};
const std::vector<int> WITH_BOTH = {1, 2, 3, 4, 5, 6};

}  // namespace

// Every case: family, limit state, combination and set of a user rule over
// a selection of actions, with the lines worked from the tables the choice
// names and the warnings it shows.
TEST_F(FactorLines, TableChoiceByFamilyLimitStateCombinationAndSet) {
  struct Case {
    const char* name;
    int type_id, type_service;
    int family, basis, limit_state, combination, set, snow, ndt;
    std::vector<int> selection;
    std::vector<Line> lines;
    std::vector<std::string> warnings;
  } cases[] = {
      // Eurocode, ultimate: norm pair with psi X / psi 0.
      {"EC ULS", 10, 0, 2, 0, 1, 0, 0, 0, 0, BASE,
       {{1, 1, 1, 1.35, 1}, {2, 1, .7, 1.5, 0}, {3, 1, .6, 1.5, 0}, {4, 1, .5, 1.5, 0}}, {}},
      // An accidental action: the accidental pair with psi 1 / psi 2.
      {"EC ULS accidental", 10, 0, 2, 0, 1, 0, 0, 0, 0, WITH_ACC,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .2, 0, 1, 0}, {4, .2, 0, 1, 0}, {5, 1, 1, 1, 1}}, {A_SHORT}},
      {"EC ULS two accidental", 10, 0, 2, 0, 1, 0, 0, 0, 0, WITH_TWO_ACC,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .2, 0, 1, 0}, {4, .2, 0, 1, 0}, {5, 1, 1, 1, 1}, {7, 1, 1, 1, 1}},
       {A2_LONG}},
      // Earthquake: the earthquake pair with its own psi (0.5 for snow).
      {"EC ULS earthquake", 10, 0, 2, 0, 1, 0, 0, 0, 0, WITH_EQ,
       {{1, 1, 1, 1, 1}, {2, .3, .3, 1, 0}, {3, 0, 0, 1, 0}, {4, .5, .5, 1, 0}, {6, 1, 1, 1, 1}}, {E_SHORT}},
      {"EC ULS both", 10, 0, 2, 0, 1, 0, 0, 0, 0, WITH_BOTH,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .2, 0, 1, 0}, {4, .2, 0, 1, 0}, {5, 1, 1, 1, 1}, {6, 1, 1, 1, 1}},
       {A_SHORT}},
      {"EC ULS type 214", 214, 0, 2, 0, 1, 0, 0, 0, 0, BASE,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .2, 0, 1, 0}, {4, .2, 0, 1, 0}}, {}},
      // Type 43: serviceability pair, psi 1 / psi 2, psi 1.0 for wind (code a).
      {"EC fatigue 43", 43, 0, 2, 0, 1, 0, 0, 0, 0, WITH_ACC,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, 1, 1, 1, 0}, {4, .2, 0, 1, 0}, {5, 1, 1, 0, 0}}, {F_TEXT}},
      // Eurocode serviceability, rare, frequent, quasi-permanent.
      {"EC rare", 10, 0, 2, 0, 2, 1, 0, 0, 0, BASE,
       {{1, 1, 1, 1, 1}, {2, 1, .7, 1, 0}, {3, 1, .6, 1, 0}, {4, 1, .5, 1, 0}}, {}},
      {"EC frequent accidental", 10, 0, 2, 0, 2, 2, 0, 0, 0, WITH_ACC,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .2, 0, 1, 0}, {4, .2, 0, 1, 0}, {5, 1, 1, 0, 0}}, {T_TEXT}},
      {"EC quasi-permanent", 10, 0, 2, 0, 2, 4, 0, 0, 0, BASE,
       {{1, 1, 1, 1, 1}, {2, .3, .3, 1, 0}, {3, 0, 0, 1, 0}, {4, 0, 0, 1, 0}}, {}},
      {"EC combination 3", 10, 0, 2, 0, 2, 3, 0, 0, 0, BASE, {}, {}},
      {"EC limit state 3", 10, 0, 2, 0, 3, 1, 0, 0, 0, BASE, {}, {}},
      // DIN 1055-100 ultimate, the three sets and the snow switch.
      {"DIN set 1", 10, 0, 1, 0, 1, 0, 0, 0, 0, BASE,
       {{1, 1, 1, 1.35, 1}, {2, 1, .7, 1.5, 0}, {3, 1, .6, 1.5, 0}, {4, 1, .5, 1.5, 0}}, {}},
      {"DIN set 1 snow", 10, 0, 1, 0, 1, 0, 0, 1, 0, BASE,
       {{1, 1, 1, 1.35, 1}, {2, 1, .7, 1.5, 0}, {3, 1, .6, 1.5, 0}, {4, 1, .7, 1.5, 0}}, {}},
      {"DIN set 2", 10, 0, 1, 0, 1, 0, 1, 0, 0, {1, 2}, {{1, 1, 1, 1.1, .9}, {2, 1, .7, 1.5, 0}}, {}},
      {"DIN set 3", 10, 0, 1, 0, 1, 0, 2, 0, 0, {1, 2}, {{1, 1, 1, 1.05, .95}, {2, 1, .7, 1.5, 0}}, {}},
      {"DIN set outside", 10, 0, 1, 0, 1, 0, 3, 0, 0, BASE, {}, {}},
      {"DIN accidental", 10, 0, 1, 0, 1, 0, 0, 0, 0, WITH_ACC,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .5, 0, 1, 0}, {4, .2, 0, 1, 0}, {5, 1, 1, 1, 1}}, {A_SHORT}},
      {"DIN accidental snow", 10, 0, 1, 0, 1, 0, 0, 1, 0, WITH_TWO_ACC,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .5, 0, 1, 0}, {4, .5, .2, 1, 0}, {5, 1, 1, 1, 1}, {7, 1, 1, 1, 1}},
       {A_LONG}},
      // The accidental sets differ in the favourable factor of liquid pressure.
      {"DIN accidental set 1", 10, 0, 1, 0, 1, 0, 0, 0, 0, {5, 8}, {{5, 1, 1, 1, 1}, {8, 1, 1, 1, 1}}, {A_SHORT}},
      {"DIN accidental set 2", 10, 0, 1, 0, 1, 0, 1, 0, 0, {5, 8}, {{5, 1, 1, 1, 1}, {8, 1, 1, 1, 1}}, {A_SHORT}},
      {"DIN accidental set 3", 10, 0, 1, 0, 1, 0, 2, 0, 0, {5, 8}, {{5, 1, 1, 1, 1}, {8, 1, 1, 1, 0}}, {A_SHORT}},
      {"DIN accidental set outside", 10, 0, 1, 0, 1, 0, 5, 0, 0, {5, 8}, {}, {A_SHORT}},
      {"DIN set 1 liquid", 10, 0, 1, 0, 1, 0, 0, 0, 0, {8}, {{8, 1, 1, 1.35, 0}}, {}},
      {"DIN earthquake", 10, 0, 1, 0, 1, 0, 0, 0, 0, WITH_EQ,
       {{1, 1, 1, 1, 1}, {2, .3, .3, 1, 0}, {3, 0, 0, 1, 0}, {4, 0, 0, 1, 0}, {6, 1, 1, 1, 1}}, {E_SHORT}},
      // Default serviceability combination 1: the fatigue tables.
      {"DIN fatigue", 10, 1, 1, 0, 1, 0, 0, 0, 0, BASE,
       {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 0}, {3, 0, 0, 1, 0}, {4, 0, 0, 1, 0}}, {}},
      {"DIN type 71", 71, 0, 1, 0, 1, 0, 0, 0, 0, BASE,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .5, 0, 1, 0}, {4, .2, 0, 1, 0}}, {}},
      {"DIN type 82", 82, 0, 1, 0, 1, 0, 0, 0, 0, BASE,
       {{1, 1, 1, 1, 1}, {2, .3, .3, 1, 0}, {3, 0, 0, 1, 0}, {4, 0, 0, 1, 0}}, {}},
      // DIN 1055-100 serviceability.
      {"DIN rare accidental", 10, 0, 1, 0, 2, 1, 0, 0, 0, WITH_ACC,
       {{1, 1, 1, 1, 1}, {2, 1, .7, 1, 0}, {3, 1, .6, 1, 0}, {4, 1, .5, 1, 0}, {5, 1, 1, 0, 0}}, {S_TEXT}},
      {"DIN frequent", 10, 0, 1, 0, 2, 2, 0, 0, 0, BASE,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .5, 0, 1, 0}, {4, .2, 0, 1, 0}}, {}},
      {"DIN quasi-permanent snow", 10, 0, 1, 0, 2, 4, 0, 1, 0, BASE,
       {{1, 1, 1, 1, 1}, {2, .3, .3, 1, 0}, {3, 0, 0, 1, 0}, {4, .2, .2, 1, 0}}, {}},
      // DIN 18800.
      {"DIN 18800", 10, 0, 4, 0, 1, 0, 0, 0, 0, BASE,
       {{1, 1, 1, 1.35, 1}, {2, 1, .9, 1.5, 0}, {3, 1, .9, 1.5, 0}, {4, 1, .9, 1.5, 0}}, {}},
      {"DIN 18800 accidental", 10, 0, 4, 0, 1, 0, 0, 0, 0, WITH_ACC,
       {{1, 1, 1, 1, 1}, {2, .9, .9, 1, 0}, {3, .9, .9, 1, 0}, {4, .9, .9, 1, 0}, {5, 1, 1, 1, 0}}, {C_SHORT}},
      // Characteristic: gamma sup by check type 1, 2 or any other.
      {"characteristic type 1", 1, 0, 8, 0, 1, 0, 0, 0, 0, WITH_ACC,
       {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 0}, {3, 1, 1, 1, 0}, {4, 1, 1, 1, 0}, {5, 1, 1, 1, 0}}, {}},
      {"characteristic type 2", 2, 0, 8, 0, 1, 0, 0, 0, 0, {2}, {{2, 1, 1, .8, 0}}, {}},
      {"unknown family", 10, 0, 3, 0, 1, 0, 0, 0, 0, BASE, {}, {}},
      // Load-case basis: lines name the load cases.
      {"EC ULS load cases", 10, 0, 2, 1, 1, 0, 0, 0, 0, {1, 2, 5}, {{11, 1, 1, 1, 1}, {12, .5, .3, 1, 0}, {15, 1, 1, 1, 1}},
       {A_SHORT}},
      // The North German Plain choice: accidental tables, short warnings.
      {"NdT DIN", 10, 0, 1, 0, 1, 0, 0, 0, 1, WITH_TWO_ACC,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .5, 0, 1, 0}, {4, .2, 0, 1, 0}, {5, 1, 1, 1, 1}, {7, 1, 1, 1, 1}},
       {A_SHORT}},
      {"NdT EC", 10, 0, 2, 0, 1, 0, 0, 0, 1, BASE,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .2, 0, 1, 0}, {4, .2, 0, 1, 0}}, {A_SHORT}},
      {"NdT DIN 18800", 10, 0, 4, 0, 1, 0, 0, 0, 1, BASE,
       {{1, 1, 1, 1, 1}, {2, .9, .9, 1, 0}, {3, .9, .9, 1, 0}, {4, .9, .9, 1, 0}}, {C_SHORT}},
      {"NdT DIN rare", 10, 0, 1, 0, 2, 1, 0, 0, 1, {2}, {{2, 1, .7, 1, 0}}, {S_TEXT}},
      // The switch acts on actions only.
      {"NdT load cases", 10, 0, 2, 1, 1, 0, 0, 0, 1, {2}, {{12, 1, .7, 1.5, 0}}, {}},
  };
  for (const Case& c : cases) {
    Free_Nachweis_Types();
    NachweisNode check = Check_Of(Type(c.type_id, c.family, c.limit_state, c.type_service));
    Nachweis_Module_Params()->snow = c.snow;
    Set_NdT_Lines_Switch(c.ndt);
    Select(c.basis, c.selection);
    Expect_Boxes(c.warnings.size());
    int count = -1;
    Extremierungsfaktor* list =
        Build_Factor_Lines(&check, &count, c.family, c.basis, c.limit_state, c.combination, c.set);
    EXPECT_EQ(count, static_cast<int>(c.lines.size())) << c.name;
    Expect_Lines(Lines(list, &count), c.lines, c.name);
    EXPECT_EQ(Warnings(), c.warnings) << c.name;
  }
}

TEST_F(FactorLines, WarningsOffShowsNoBox) {
  NachweisNode check = Check_Of(Type(10, 2));
  Set_Factor_Warnings_Off(1);
  for (int family : {1, 2, 4}) {
    Select(0, WITH_BOTH);
    zw::clear_trace();  // no script: a box would fail the test
    int count = 0;
    Lines(Build_Factor_Lines(&check, &count, family, 0, 1, 0, 0), &count);
    Lines(Build_Factor_Lines(&check, &count, family, 0, 2, 1, 0), &count);
    EXPECT_TRUE(Warnings().empty()) << family;
  }
}

// With the annex's EN 1991 switches at 2 the leading action takes the
// accompanying factor (wind by its own switch), for the types 214, 224, 81
// and 82 only.
TEST_F(FactorLines, LeadingPsiByTheEc1Switches) {
  Set_Annex_Lead_Psi_Function(Test_Switches);
  struct Case {
    int type_id, lead, wind;
    double q_dom, w_dom;
  } cases[] = {
      {214, 0, 0, .5, .2}, {214, 2, 0, .3, .2}, {214, 0, 2, .5, 0}, {214, 2, 2, .3, 0},
      {224, 1, 1, .5, .2}, {224, 2, 2, .3, 0},  {10, 2, 2, .5, .2},
  };
  for (const Case& c : cases) {
    Free_Nachweis_Types();
    NachweisNode check = Check_Of(Type(c.type_id, 2));
    g_lead = c.lead, g_wind = c.wind;
    Select(0, {2, 3});
    int count = 0;
    // Type 10 takes the accidental pair here through its accidental action.
    if (c.type_id == 10) {
      Select(0, {2, 3, 5});
      Expect_Boxes(1);
    }
    const std::vector<Line> got = Lines(Build_Factor_Lines(&check, &count, 2, 0, 1, 0, 0), &count);
    ASSERT_GE(got.size(), 2u);
    EXPECT_DOUBLE_EQ(got[0].dom, c.q_dom) << c.type_id << " " << c.lead << c.wind;
    EXPECT_DOUBLE_EQ(got[1].dom, c.w_dom) << c.type_id << " " << c.lead << c.wind;
    EXPECT_DOUBLE_EQ(got[0].sub, .3);
  }
  // Load-case basis finds the action through its load case.
  g_lead = 2, g_wind = 0;
  Extremierungsfaktor lines[] = {{12, .5, .3, 1, 0}, {99, .5, .3, 1, 0}};
  Adjust_Psi_By_Ec1(1, lines, 2);
  EXPECT_DOUBLE_EQ(lines[0].t_dom, .3);
  EXPECT_DOUBLE_EQ(lines[1].t_dom, .5);  // no such load case: stays
  // Without an EN 1991 block nothing changes.
  Set_Annex_Lead_Psi_Function(nullptr);
  lines[0].t_dom = .5;
  Adjust_Psi_By_Ec1(1, lines, 2);
  EXPECT_DOUBLE_EQ(lines[0].t_dom, .5);
}

TEST_F(FactorLines, MakeKeepsOnlyLinesThatTakePart) {
  const FactorTables& t = *Get_Factor_Tables();
  // Serviceability of DIN 1055-100: gamma sup 0, gamma inf 1 in column 6.
  Select(0, {1, 5});
  int count = -1;
  Expect_Lines(Lines(Make_Factor_Lines(0, t.gamma_inf_gebrauch_allways, t.gamma_sup_gebrauch_allways,
                                       t.DIN1045_psi_X, t.DIN1045_psi_0, &count, 0),
                     &count),
               {{1, 1, 1, 1, 1}}, "action basis drops gamma sup 0");
  const double inf_one[6] = {1, 1, 1, 1, 1, 1};
  Select(1, {1, 5});
  Expect_Lines(Lines(Make_Factor_Lines(1, inf_one, t.gamma_sup_gebrauch_allways, t.DIN1045_psi_X, t.DIN1045_psi_0,
                                       &count, 0),
                     &count),
               {{11, 1, 1, 1, 1}, {15, 1, 1, 0, 1}}, "load-case basis keeps gamma inf 1");
  // Both psi 0: dropped without all, kept with all.
  Select(0, {2});
  Expect_Lines(Lines(Make_Factor_Lines(0, t.Eurocode_gamma_inf1_norm, t.Eurocode_gamma_sup1_norm, t.psi_zero,
                                       t.psi_zero, &count, 0),
                     &count),
               {}, "psi 0 without all");
  Expect_Lines(Lines(Make_Factor_Lines(0, t.Eurocode_gamma_inf1_norm, t.Eurocode_gamma_sup1_norm, t.psi_zero,
                                       t.psi_zero, &count, 1),
                     &count),
               {{2, 0, 0, 1.5, 0}}, "psi 0 with all");
  // Nothing selected: no list and the count untouched.
  Select(0, {});
  count = 42;
  EXPECT_EQ(Make_Factor_Lines(0, t.gamma_zero, t.gamma_zero, t.psi_zero, t.psi_zero, &count, 1), nullptr);
  EXPECT_EQ(count, 42);
  // Kinds outside 1 ... 5, 99, 100 and categories outside 0 ... 10 take no part.
  Flat_Load_Tables* f = Flat_Load_Tables_For_Update();
  f->actions[0].kind = 0;
  f->actions[1].category = 11;
  Select(0, {1, 2, 3});
  Expect_Lines(Lines(Make_Factor_Lines(0, t.Eurocode_gamma_inf1_norm, t.Eurocode_gamma_sup1_norm, t.Eurocode_psi_X,
                                       t.Eurocode_psi_0, &count, 1),
                     &count),
               {{3, 1, .6, 1.5, 0}}, "kind 0 and category 11");
}

// The standard rule: tables by the type's defaults, the selection it marks
// and its four further results.
TEST_F(FactorLines, StandardLinesByTheTypeDefaults) {
  struct Case {
    const char* name;
    int type_id, rule, limit_state, service, module_set;
    std::vector<Line> lines;
    std::vector<int> selected;  // actions marked afterwards
  } cases[] = {
      {"EC ULS", 10, 2, 1, 0, 1,
       {{1, 1, 1, 1.35, 1}, {2, 1, .7, 1.5, 0}, {3, 1, .6, 1.5, 0}, {4, 1, .5, 1.5, 0}, {8, 1, 1, 1.35, 0}}, {1, 2, 3, 4, 8}},
      {"EC ULS type 224", 224, 2, 1, 0, 1,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .2, 0, 1, 0}, {4, .2, 0, 1, 0}, {8, 1, 1, 1, 1}}, {1, 2, 3, 4, 8}},
      // Frequent: wind (psi 0.2 / 0) stays, quasi-permanent drops it.
      {"EC frequent", 10, 2, 2, 2, 1,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .2, 0, 1, 0}, {4, .2, 0, 1, 0}, {8, 1, 1, 1, 1}}, {1, 2, 3, 4, 8}},
      {"EC quasi-permanent", 10, 2, 2, 4, 1, {{1, 1, 1, 1, 1}, {2, .3, .3, 1, 0}, {8, 1, 1, 1, 1}}, {1, 2, 3, 4, 8}},
      {"EC fatigue 43", 43, 2, 1, 0, 1,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, 1, 1, 1, 0}, {4, .2, 0, 1, 0}, {8, 1, 1, 1, 1}}, {1, 2, 3, 4, 8}},
      {"DIN module set 2", 10, 1, 1, 0, 2,
       {{1, 1, 1, 1.1, .9}, {2, 1, .7, 1.5, 0}, {3, 1, .6, 1.5, 0}, {4, 1, .5, 1.5, 0}, {8, 1, 1, 1.35, 0}}, {1, 2, 3, 4, 8}},
      {"DIN module set 3", 10, 1, 1, 0, 3,
       {{1, 1, 1, 1.05, .95}, {2, 1, .7, 1.5, 0}, {3, 1, .6, 1.5, 0}, {4, 1, .5, 1.5, 0}, {8, 1, 1, 1.35, 0}}, {1, 2, 3, 4, 8}},
      {"DIN module set 7", 10, 1, 1, 0, 7,
       {{1, 1, 1, 1.35, 1}, {2, 1, .7, 1.5, 0}, {3, 1, .6, 1.5, 0}, {4, 1, .5, 1.5, 0}, {8, 1, 1, 1.35, 0}}, {1, 2, 3, 4, 8}},
      {"DIN fatigue 33", 33, 1, 1, 0, 1, {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 0}}, {1, 2, 3, 4, 8}},
      {"DIN type 81", 81, 1, 1, 0, 1, {{1, 1, 1, 1, 1}, {2, .3, .3, 1, 0}, {8, 1, 1, 1, 1}}, {1, 2, 3, 4, 8}},
      {"DIN type 124", 124, 1, 1, 0, 1,
       {{1, 1, 1, 1, 1}, {2, .5, .3, 1, 0}, {3, .5, 0, 1, 0}, {4, .2, 0, 1, 0}, {8, 1, 1, 1, 1}}, {1, 2, 3, 4, 8}},
      {"DIN rare", 10, 1, 2, 1, 1,
       {{1, 1, 1, 1, 1}, {2, 1, .7, 1, 0}, {3, 1, .6, 1, 0}, {4, 1, .5, 1, 0}, {8, 1, 1, 1, 0}}, {1, 2, 3, 4, 8}},
      {"DIN combination 3", 10, 1, 2, 3, 1, {}, {}},  // no tables: nothing marked
      {"DIN 18800", 10, 4, 1, 0, 1,
       {{1, 1, 1, 1.35, 1}, {2, 1, .9, 1.5, 0}, {3, 1, .9, 1.5, 0}, {4, 1, .9, 1.5, 0}, {8, 1, 1, 1.5, 0}}, {1, 2, 3, 4, 8}},
      // The characteristic rule keeps accidental and earthquake actions.
      {"characteristic", 3, 8, 1, 0, 1,
       {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 0}, {3, 1, 1, 1, 0}, {4, 1, 1, 1, 0}, {5, 1, 1, 1, 0}, {6, 1, 1, 1, 0},
        {7, 1, 1, 1, 0}, {8, 1, 1, 1, 0}},
       {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    Free_Nachweis_Types();
    NachweisNode check = Check_Of(Type(c.type_id, c.rule, c.limit_state, c.service));
    Nachweis_Module_Params()->din1055_set = c.module_set;
    Select(0, {});
    int count = -1, rule = -1, basis = -1, ls = -1, comb = -1;
    Extremierungsfaktor* list = Build_Standard_Factor_Lines(&check, &count, &rule, &basis, &ls, &comb);
    Expect_Lines(Lines(list, &count), c.lines, c.name);
    EXPECT_EQ(rule, c.rule) << c.name;
    EXPECT_EQ(basis, 0) << c.name;
    EXPECT_EQ(ls, c.limit_state) << c.name;
    EXPECT_EQ(comb, c.service) << c.name;
    std::vector<int> selected;
    for (int i = 0; i < Get_Flat_Load_Tables()->n_actions; ++i)
      if (Get_Flat_Load_Tables()->actions[i].selected) selected.push_back(Get_Flat_Load_Tables()->actions[i].number);
    EXPECT_EQ(selected, c.selected) << c.name;
  }
  // A type without envelope rules in the combination mode gives nothing.
  Free_Nachweis_Types();
  NachweisNode check = Check_Of(Type(10, 2, 1, 0, 2));
  int count = -1;
  EXPECT_EQ(Build_Standard_Factor_Lines(&check, &count, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(count, 0);
}

TEST_F(FactorLines, CompareLines) {
  Extremierungsfaktor a[] = {{1, 1, .7, 1.5, 0}, {2, 1, 1, 1.35, 1}};
  Extremierungsfaktor b[] = {{1, 1, .7, 1.5, 0}, {2, 1, 1, 1.35, 1}};
  EXPECT_EQ(Compare_Factor_Lines(a, 2, a, 2), 0);
  EXPECT_EQ(Compare_Factor_Lines(a, 2, b, 2), 0);
  EXPECT_EQ(Compare_Factor_Lines(nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(Compare_Factor_Lines(a, 2, b, 1), 1);
  EXPECT_EQ(Compare_Factor_Lines(a, 2, nullptr, 2), 1);  // a count without lines
  for (int field = 0; field < 5; ++field) {
    Extremierungsfaktor c[] = {b[0], b[1]};
    double* values[] = {&c[1].t_dom, &c[1].t_sub, &c[1].t_sup, &c[1].t_inf};
    if (field == 0) c[1].object = 3;
    else *values[field - 1] += 1e-9;
    EXPECT_EQ(Compare_Factor_Lines(a, 2, c, 2), 1) << field;
  }
}

TEST_F(FactorLines, KmodAndPsiLookups) {
  Nachweis_Module_Parameters* p = Nachweis_Module_Params();
  const double kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
  for (int i = 0; i < 5; ++i) p->kmod[i] = kmod[i];
  EXPECT_DOUBLE_EQ(Kmod_Of_Duration_Class(0), 0.6);
  EXPECT_DOUBLE_EQ(Kmod_Of_Duration_Class(4), 1.1);
  EXPECT_DOUBLE_EQ(Kmod_Of_Duration_Class(5), 0);
  EXPECT_DOUBLE_EQ(Kmod_Of_Duration_Class(-1), 0);

  // Accidental action 5 (class 4) found through load case 15 of the second line.
  Extremierungsvorschrift rule = {};
  Extremierungsfaktor lines[] = {{12, 1, 1, 1, 1}, {15, 1, 1, 1, 1}, {17, 1, 1, 1, 1}};
  rule.lines = lines;
  rule.line_count = 3;
  rule.basis = 1;
  EXPECT_EQ(Find_Accidental_Kmod(&rule), 1);
  EXPECT_DOUBLE_EQ(Accidental_Kmod(), 1.1);
  EXPECT_EQ(Kmod_Found_Action()->number, 5);
  // No earthquake action among them: 0, and the earthquake kmod stays.
  const double before = Earthquake_Kmod();
  EXPECT_EQ(Find_Earthquake_Kmod(&rule), 0);
  EXPECT_DOUBLE_EQ(Earthquake_Kmod(), before);
  EXPECT_EQ(Kmod_Found_Action()->number, 5);
  // Action basis: action 6 (class 1).
  lines[1].object = 6;
  rule.basis = 0;
  EXPECT_EQ(Find_Earthquake_Kmod(&rule), 1);
  EXPECT_DOUBLE_EQ(Earthquake_Kmod(), 0.7);
  EXPECT_EQ(Kmod_Found_Action()->number, 6);

  // psi 2 of an action: 1.0 where no psi applies.
  FlatEinwirkung a = {};
  struct Case {
    int kind, category, snow;
    double din, ec2, ec1;
  } cases[] = {
      {2, 0, 0, .3, .3, .5}, {2, 6, 0, 0, 0, .2}, {2, 6, 1, .2, 0, .2}, {2, 7, 0, 0, 0, .2},
      {4, 7, 0, 1, 1, 1},    {4, 8, 0, 0, 0, .5}, {1, 0, 0, 1, 1, 1},   {2, 11, 0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    a.kind = c.kind, a.category = c.category;
    p->snow = c.snow;
    EXPECT_DOUBLE_EQ(Psi2_Of_Action(&a), c.din) << c.kind << "/" << c.category;
    EXPECT_DOUBLE_EQ(Eurocode_Psi2_Of_Action(&a), c.ec2) << c.kind << "/" << c.category;
    EXPECT_DOUBLE_EQ(Eurocode_Psi1_Of_Action(&a), c.ec1) << c.kind << "/" << c.category;
  }
  EXPECT_DOUBLE_EQ(Psi2_Of_Action(nullptr), 1.0);
}

namespace {

// A road bridge: one permanent action; folders of the types 101 permanent,
// 107 settlement, 110 temperature, 112 wind, 115 lane, 120 accidental and
// 119 earthquake with the load cases 21 ... 27, and load case 28 outside
// any folder.
void Road_Bridge_Fixture() {
  Init_Flat_Einwirkungen(1);
  Add_Flat_Einwirkung(1, "G", 1, 0, 0, 0, 0);
  const int codes[] = {101, 107, 110, 112, 115, 120, 119};
  Init_Flat_Lastfallordner(7);
  for (int i = 0; i < 7; ++i) Add_Flat_Lastfallordner("O", 0, -1, codes[i], i);
  Init_Flat_Lastfaelle(8);
  for (int i = 0; i < 7; ++i) Add_Flat_Lastfall(21 + i, "LF", 0, -(i + 1));
  Add_Flat_Lastfall(28, "LF", 0, 0);
  Finish_Flat_Load_Tables();
}

void Select_Cases(std::vector<int> numbers) {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; i < t->n_cases; ++i) t->cases[i].selected = 0;
  for (int n : numbers) Find_Flat_Lastfall(n)->selected = 1;
}

std::vector<int> Selected_Cases() {
  std::vector<int> out;
  for (int i = 0; i < Get_Flat_Load_Tables()->n_cases; ++i)
    if (Get_Flat_Load_Tables()->cases[i].selected) out.push_back(Get_Flat_Load_Tables()->cases[i].number);
  return out;
}

const std::vector<int> ALL_CASES = {21, 22, 23, 24, 25, 26, 27, 28};

}  // namespace

// Built-in road-bridge factors of check type 331: 1.35 / 1.0 permanent,
// 0.4 x 1.0 settlement, temperature (1, 0.8, 0.6 x 1.35, 0), wind psi0 0.3,
// lane psi0 0.4, traffic 1.5.
TEST_F(FactorLines, BridgeLinesOfTheStandardRuleAndOfUserRules) {
  Road_Bridge_Fixture();
  NachweisNode check = Check_Of(Type(331, 32, 1, 0));
  const std::vector<Line> common = {
      {21, 1, 1, 1.35, 1}, {22, 1, 1, .4, 0}, {23, 1, .8, .81, 0}, {24, 1, .3, 1.5, 0}, {25, 1, .4, 1.5, 0}};
  // The standard rule marks every load case, drops the accidental and
  // earthquake ones and the load case without a bridge type.
  Select_Cases({});
  zw::clear_trace();
  int count = -1, rule = -1, basis = -1, ls = -1, comb = -1;
  Extremierungsfaktor* list = Build_Standard_Factor_Lines(&check, &count, &rule, &basis, &ls, &comb);
  Expect_Lines(Lines(list, &count), common, "standard");
  EXPECT_EQ(Selected_Cases(), (std::vector<int>{21, 22, 23, 24, 25, 28}));
  EXPECT_EQ(rule, 32);
  EXPECT_EQ(basis, 1);
  EXPECT_TRUE(Warnings().empty());

  // A user rule keeps every selected load case, with zeros where the load
  // case has no bridge type; both situations: warning B.
  Select_Cases(ALL_CASES);
  Expect_Boxes(1);
  std::vector<Line> all = common;
  all.push_back({26, 0, 0, 1.5, 1.5});
  all.push_back({27, 0, 0, 1.5, 0});
  all.push_back({28, 0, 0, 0, 0});
  list = Build_Factor_Lines(&check, &count, 2, 0, 1, 1, 0);  // family and basis do not matter
  Expect_Lines(Lines(list, &count), all, "user rule");
  EXPECT_EQ(Warnings(), std::vector<std::string>{B_TEXT});

  // Nothing selected: no list, no warning.
  Select_Cases({});
  zw::clear_trace();
  list = Build_Bridge_Factor_Lines(&check, &count, 1);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(count, 0);
  // Only accidental load cases without all: nothing left.
  Select_Cases({26});
  EXPECT_EQ(Build_Bridge_Factor_Lines(&check, &count, 0), nullptr);
  EXPECT_TRUE(Warnings().empty());
}

// The situation of the selection reaches check type 61 in the applications
// 114 and 115 only; the warnings B, Q and R are shown even with the
// factor warnings off.
TEST_F(FactorLines, BridgeSituationOfTheSelection) {
  Road_Bridge_Fixture();
  Set_Factor_Warnings_Off(1);
  NachweisNode check = Check_Of(Type(61, 32, 1, 0));
  struct Case {
    const char* app;
    std::vector<int> selection;
    std::string warning;
    int situation;
    std::vector<Line> lines;
  } cases[] = {
      // Accidental rule: accidental gamma 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0.
      {"114", {21, 23, 26, 27}, B_TEXT, 1,
       {{21, 1, 1, 1, 1}, {23, .6, .5, .6, 0}, {26, 1, 1, 1, 1}, {27, 0, 0, 1, 1}}},
      {"115", {21, 27}, Q_TEXT, 2, {{21, 1, 1, 1, 1}, {27, 1, 1, 1, 1}}},
      {"114", {21, 24, 26}, R_TEXT, 1, {{21, 1, 1, 1, 1}, {24, .5, 0, 1, 0}, {26, 1, 1, 1, 1}}},
      {"114", {21, 25}, "", 0, {{21, 1, 1, 1.35, 1}, {25, 1, .4, 1.5, 0}}},
      // Another application: the situation stays as it was (0), so the
      // persistent rule applies.
      {"80", {21, 26, 27}, B_TEXT, 0, {{21, 1, 1, 1.35, 1}, {26, 0, 0, 1.5, 1.5}, {27, 0, 0, 1.5, 0}}},
  };
  for (const Case& c : cases) {
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", c.app, 1);
    Select_Cases(c.selection);
    Expect_Boxes(c.warning.empty() ? 0 : 1);
    int count = 0;
    Extremierungsfaktor* list = Build_Factor_Lines(&check, &count, 32, 1, 1, 1, 0);
    Expect_Lines(Lines(list, &count), c.lines, c.warning);
    EXPECT_EQ(Selection_Situation(), c.situation) << c.app;
    EXPECT_EQ(Warnings(), c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
  }
  ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
}

// An annex check type over a fixture annex whose factors differ from the
// defaults.
TEST_F(FactorLines, BridgeLinesOfAnAnnexCheckType) {
  Road_Bridge_Fixture();
  NAD_EC0* e = Get_NAD_EC0();
  const NAD_EC0 saved = *e;
  const double gamma[][3] = {{0, 1.4, .95}, {4, 1.2, 0}, {6, 1.45, 0}, {10, 1.55, 0}, {12, 1.6, 0}};
  for (const auto& g : gamma) e->bridge_gamma[0][int(g[0])][0] = g[1], e->bridge_gamma[0][int(g[0])][1] = g[2];
  e->road_bridge_psi[11][0] = .65, e->road_bridge_psi[8][0] = .35, e->road_bridge_psi[1][0] = .45;
  NachweisNode check = Check_Of(Type(531, 16, 1, 0));
  Select_Cases({});
  int count = 0;
  Extremierungsfaktor* list = Build_Standard_Factor_Lines(&check, &count, nullptr, nullptr, nullptr, nullptr);
  Expect_Lines(Lines(list, &count),
               {{21, 1, 1, 1.4, .95}, {22, 1, 1, .48, 0}, {23, 1, .65, .96, 0}, {24, 1, .35, 1.55, 0},
                {25, 1, .45, 1.45, 0}},
               "annex standard");
  *e = saved;
}
