// Combination tables: the factor lines of one combination from the factor
// tables per superposition rule, limit state, combination type, gamma(G)
// set and main or secondary combination, with the warnings on the design
// situation, the EN 1991 switches of the annex and the bridge factors.
// Expected factors are worked by hand from the built-in tables (the
// persistent Eurocode rows are those of EN 1990 Table A1.2(B): gamma G
// 1.35 / 1.00, gamma Q 1.5; psi 0 of category A 0.7 and of wind 0.6).
#include "stelvo/nachweise/lkom_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/check_factors.h"
#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/headless_screen.h"

namespace {

// Expected or received factor line. A negative lastfall is an imperfection (-1 is imperfection 1),
// and kind is 1 for unfavourable and 0 for favourable. In the expected lines factor is psi times
// gamma, for example 0.7 x 1.5 = 1.05.
struct Line {
  int lastfall, kind;
  double psi, gamma, factor;
};

// Actions by position: 0 G, 1 imposed load category A, 2 wind (code a set),
// 3 accidental, 4 earthquake, 5 bridge traffic, 6 an action of category 11.
// Load cases: 1 G unfavourable, 2 G favourable, 3 A, 4 wind, 5 and 8
// accidental, 6 earthquake, 7 in a main-lane folder (116), 9 category 11;
// imperfection 1.
void Fill_Fixture() {
  // The numbers start at 1 while load cases refer to an action by its position from 0, so action
  // number 3 (wind) is position 2.
  const struct {
    int number, kind, category, code_a;
  } actions[] = {{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 2, 7, 1}, {4, 99, 10, 0}, {5, 100, 10, 0}, {6, 2, 0, 0}, {7, 2, 11, 0}};
  Init_Flat_Einwirkungen(7);
  for (const auto& a : actions) Add_Flat_Einwirkung(a.number, "E", a.kind, a.category, a.code_a, 0, 0);
  Init_Flat_Lastfallordner(1);
  Add_Flat_Lastfallordner("Hauptspur", 5, -1, 116, 0);
  // Group 0 means no folder; -1 puts load case 7 into the only folder, which the bridge test
  // needs.
  const struct {
    int number, action, group;
  } cases[] = {{1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 2, 0}, {5, 3, 0}, {6, 4, 0}, {7, 5, -1}, {8, 3, 0}, {9, 6, 0}};
  Init_Flat_Lastfaelle(9);
  for (const auto& c : cases) Add_Flat_Lastfall(c.number, "LF", c.action, c.group);
  Init_Flat_Imperfektionen(1);
  Add_Flat_Imperfektion(1, "Schiefstellung");
  Finish_Flat_Load_Tables();
  // The unfavourable flags are set on the finished tables. Only load case 2 is favourable; it
  // shares action G with load case 1, so one combination can show both gamma G values.
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; i < t->n_cases; ++i) t->cases[i].unfavourable = t->cases[i].number != 2;
}

// Ticks exactly the given load cases. The old ticks are cleared first, so nothing carries over
// from one table row to the next. The numbers must exist in the fixture, because the result of the
// search is used directly.
void Select(const std::vector<int>& cases, bool imperfection = false) {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; i < t->n_cases; ++i) t->cases[i].selected = 0;
  for (int n : cases) Find_Flat_Lastfall(n)->selected = 1;
  t->imperfections[0].selected = imperfection;
}

// Values handed out by Test_Switches. They are globals because the hook is a plain function and
// cannot capture a test's locals: 0 leaves an action's switch off, 2 makes it take psi 2 when
// leading.
int g_lead = 0, g_wind = 0;
int Test_Switches(int* lead, int* wind) {
  *lead = g_lead;
  *wind = g_wind;
  return 1;
}

// Gives each test freshly reset factor tables, the fixture's load tables and no hooks. The
// settings involved are global to the module, so whatever a test installs has to be taken back in
// TearDown.
class LkomTable : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Free_Nachweis_Types();
    Reset_Factor_Tables();
    // Copied before snow is changed, so that TearDown can put back the module's own values.
    params_ = *Nachweis_Module_Params();
    Nachweis_Module_Params()->snow = 0;
    Set_Factor_Warnings_Off(0);
    Set_Table_Lkom_Check(nullptr);
    Fill_Fixture();
  }
  void TearDown() override {
    *Nachweis_Module_Params() = params_;
    Set_Annex_Lead_Psi_Function(nullptr);
    Set_Factor_Warnings_Off(0);
    // The bridge test registers a check that lives on its stack; without this call the module
    // would keep a pointer to it after the test.
    Set_Table_Lkom_Check(nullptr);
    Free_Nachweis_Types();
    Init_Flat_Einwirkungen(0);
    Init_Flat_Lastfallordner(0);
    Init_Flat_Lastfaelle(0);
    Init_Flat_Imperfektionen(0);
    zktest::close_headless_screen();
  }
  // Appends a check type. The defaults describe a linear check with characteristic factor 1.0, and
  // rows override only what they examine.
  NachweisTyp* Type(int number, int calc_mode = 1, int default_service = 0, double char_factor = 1.0) {
    NachweisTyp* t = Append_Nachweis_Typ();
    t->number = number;
    t->calc_mode = calc_mode;
    t->default_service = default_service;
    t->char_factor = char_factor;
    // Bit 1 matches the module's mode, which Select_Table_Lkom_Factors_If_Allowed tests against
    // this mask.
    t->combination_mask = 1;
    return t;
  }
  Nachweis_Module_Parameters params_{};
};

// Copies the list and then frees it, so the caller must not touch it afterwards. With count 0 the
// result is empty.
std::vector<Line> Lines_Of(Lastkollektivfaktor* list, int count) {
  std::vector<Line> out;
  for (int i = 0; i < count; ++i)
    out.push_back({list[i].lastfall, list[i].kind, list[i].psi, list[i].gamma, list[i].factor});
  QMUFree(QMU_TAG, list);
  return out;
}

void Expect_Lines(const std::vector<Line>& got, const std::vector<Line>& expected) {
  // Ends this function on a different length, so the loop cannot index past the shorter vector.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("line of load case " + std::to_string(expected[i].lastfall));
    EXPECT_EQ(got[i].lastfall, expected[i].lastfall);
    EXPECT_EQ(got[i].kind, expected[i].kind);
    // Compared with a tolerance because products such as 0.6 x 1.5 are not exact in binary.
    EXPECT_NEAR(got[i].psi, expected[i].psi, 1e-12);
    EXPECT_NEAR(got[i].gamma, expected[i].gamma, 1e-12);
    EXPECT_NEAR(got[i].factor, expected[i].factor, 1e-12);
  }
}

// Message texts a case must show, in order (one line of each).
std::string Answers(const std::vector<std::string>& messages) {
  std::string script;
  for (const std::string& m : messages) {
    std::string quoted;
    // Quotes inside a message need a backslash, or the script's quoted text would end early; K
    // contains such quotes.
    for (char ch : m) quoted += ch == '"' ? std::string("\\\"") : std::string(1, ch);
    script += "answer ok \"" + quoted + "\"\n";
  }
  return script;
}

// Fragments that identify the message boxes. A_TWICE is a line found only in the longer form of
// the accidental message, which tells it apart from A.
const std::string ZERO = "ergeben sich einige Faktoren zu 0!";
const std::string A = "außergewöhnliche Bemessungssituation";
const std::string A_TWICE = "Sonderlasteinwirkung";
const std::string E = "Erdbeben-Bemessungssituation";
const std::string S = "Gebrauchstauglichkeitsnachweis";
const std::string F = "beim Ermüdungsnachweis";
const std::string K = "eine \"außergewöhnliche Kombination\"!";

// Runs the selection once per row and compares messages and lines. With wind leading, for example,
// key 2 gives load case 4 psi 1 and 1 x 1.5 = 1.5, while load case 3 accompanies with 0.7 x 1.5 =
// 1.05.
TEST_F(LkomTable, FactorsPerRuleLimitStateAndSet) {
  const struct Case {
    const char* what;
    int type, calc_mode, default_service;
    double char_factor;
    // The meaning of key depends on the rule. For rules 1 and 2 it is the position of the leading
    // action (1 imposed load, 2 wind); for rule 4 it is 0 for the main and 1 for the secondary
    // combination. Service 1 is rare, 2 frequent and 4 quasi-permanent.
    int rule, key, limit_state, service, set;
    std::vector<int> selected;
    bool imperfection;
    // In the order in which the boxes appear. A factor of 0 does not always bring ZERO: the
    // fatigue row with load case 5 expects only F.
    std::vector<std::string> messages;
    std::vector<Line> lines;
  } cases[] = {
      {"EC persistent, A leading", 10, 1, 0, 1.0, 2, 1, 1, 1, 0, {1, 2, 3, 4}, false, {},
       {{1, 1, 1, 1.35, 1.35}, {2, 0, 1, 1.0, 1.0}, {3, 1, 1, 1.5, 1.5}, {4, 1, 0.6, 1.5, 0.9}}},
      {"EC persistent, wind leading", 10, 1, 0, 1.0, 2, 2, 1, 1, 0, {3, 4}, false, {},
       {{3, 1, 0.7, 1.5, 1.05}, {4, 1, 1, 1.5, 1.5}}},
      {"DIN 1055-100 set 1.00 / 1.35", 10, 1, 0, 1.0, 1, 1, 1, 1, 0, {1, 2, 3, 4}, false, {},
       {{1, 1, 1, 1.35, 1.35}, {2, 0, 1, 1.0, 1.0}, {3, 1, 1, 1.5, 1.5}, {4, 1, 0.6, 1.5, 0.9}}},
      {"DIN 1055-100 set 0.90 / 1.10", 10, 1, 0, 1.0, 1, 1, 1, 1, 1, {1, 2}, false, {},
       {{1, 1, 1, 1.1, 1.1}, {2, 0, 1, 0.9, 0.9}}},
      {"DIN 1055-100 set 0.95 / 1.05", 10, 1, 0, 1.0, 1, 1, 1, 1, 2, {1, 2}, false, {},
       {{1, 1, 1, 1.05, 1.05}, {2, 0, 1, 0.95, 0.95}}},
      {"DIN 1055-100 unknown set", 10, 1, 0, 1.0, 1, 1, 1, 1, 3, {1, 2}, false, {}, {}},
      {"DIN 1055-100 non-linear with imperfection", 10, 2, 0, 1.0, 1, 1, 1, 1, 0, {1, 3}, true, {},
       {{1, 1, 1, 1.35, 1.35}, {3, 1, 1, 1.5, 1.5}, {-1, 1, 1, 1, 1}}},
      {"DIN 1055-100 fatigue", 10, 1, 1, 1.0, 1, 1, 1, 1, 0, {1, 3, 4}, false, {ZERO},
       {{1, 1, 1, 1.0, 1.0}, {3, 1, 1, 1.0, 1.0}, {4, 1, 0, 1.0, 0}}},
      {"DIN 1055-100 type 81", 81, 1, 0, 1.0, 1, 1, 1, 1, 0, {1, 3}, false, {},
       {{1, 1, 1, 1.0, 1.0}, {3, 1, 0.3, 1.0, 0.3}}},
      {"DIN 1055-100 frequent", 10, 1, 0, 1.0, 1, 1, 2, 2, 0, {1, 2, 3, 4}, false, {ZERO},
       {{1, 1, 1, 1, 1}, {2, 0, 1, 1, 1}, {3, 1, 0.5, 1, 0.5}, {4, 1, 0, 1, 0}}},
      {"DIN 1055-100 quasi-permanent", 10, 1, 0, 1.0, 1, 2, 2, 4, 0, {3}, false, {}, {{3, 1, 0.3, 1, 0.3}}},
      {"DIN 1055-100 serviceability, unknown combination", 10, 1, 0, 1.0, 1, 1, 2, 3, 0, {3}, false, {}, {}},
      {"DIN 1055-100 rare with accidental", 10, 1, 0, 1.0, 1, 1, 2, 1, 0, {3, 5}, false, {S, ZERO},
       {{3, 1, 1, 1, 1}, {5, 1, 1, 0, 0}}},
      {"EC rare", 10, 1, 0, 1.0, 2, 1, 2, 1, 0, {3, 4}, false, {}, {{3, 1, 1, 1, 1}, {4, 1, 0.6, 1, 0.6}}},
      {"EC accidental", 10, 1, 0, 1.0, 2, 1, 1, 1, 0, {1, 3, 4, 5}, false, {A, ZERO},
       {{1, 1, 1, 1, 1}, {3, 1, 0.5, 1, 0.5}, {4, 1, 0, 1, 0}, {5, 1, 1, 1, 1}}},
      {"EC one accidental load case", 10, 1, 0, 1.0, 2, 1, 1, 1, 0, {5}, false, {A}, {{5, 1, 1, 1, 1}}},
      {"EC two accidental load cases", 10, 1, 0, 1.0, 2, 1, 1, 1, 0, {5, 8}, false, {A_TWICE},
       {{5, 1, 1, 1, 1}, {8, 1, 1, 1, 1}}},
      {"EC earthquake", 10, 1, 0, 1.0, 2, 1, 1, 1, 0, {2, 3, 6}, false, {E},
       {{2, 0, 1, 1, 1}, {3, 1, 0.3, 1, 0.3}, {6, 1, 1, 1, 1}}},
      {"EC fatigue with accidental", 43, 1, 0, 1.0, 2, 1, 1, 1, 0, {3, 4, 5}, false, {F},
       {{3, 1, 0.5, 1, 0.5}, {4, 1, 1, 1, 1}, {5, 1, 1, 0, 0}}},
      {"DIN 18800 main", 10, 1, 0, 1.0, 4, 0, 1, 1, 0, {1, 3, 4}, false, {},
       {{1, 1, 1, 1.35, 1.35}, {3, 1, 0.9, 1.5, 1.35}, {4, 1, 0.9, 1.5, 1.35}}},
      {"DIN 18800 secondary", 10, 1, 0, 1.0, 4, 1, 2, 1, 0, {3, 4}, false, {},
       {{3, 1, 1, 1.5, 1.5}, {4, 1, 1, 1.5, 1.5}}},
      {"DIN 18800 accidental", 10, 1, 0, 1.0, 4, 0, 1, 1, 0, {3, 5}, false, {K},
       {{3, 1, 0.9, 1, 0.9}, {5, 1, 1, 1, 1}}},
      {"characteristic, type 2", 2, 1, 0, 1.0, 8, 0, 1, 1, 0, {1, 2, 3}, false, {},
       {{1, 1, 1, 1, 1}, {2, 0, 1, 1, 1}, {3, 1, 1, 0.8, 0.8}}},
      {"characteristic, type 1, factor 1.35", 1, 1, 0, 1.35, 8, 0, 1, 1, 0, {2, 3}, false, {},
       {{2, 0, 1, 1.35, 1.35}, {3, 1, 1, 1.35, 1.35}}},
      {"category beyond the tables", 10, 1, 0, 1.0, 2, 1, 1, 1, 0, {3, 9}, false, {}, {{3, 1, 1, 1.5, 1.5}}},
      {"unknown rule", 10, 1, 0, 1.0, 64, 1, 1, 1, 0, {3}, false, {}, {}},
      {"unknown limit state", 10, 1, 0, 1.0, 2, 1, 3, 1, 0, {3}, false, {}, {}},
      {"nothing selected", 10, 1, 0, 1.0, 2, 1, 1, 1, 0, {}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Leaves the row's type as the only one, since several rows use the same number.
    Free_Nachweis_Types();
    NachweisTyp* type = Type(c.type, c.calc_mode, c.default_service, c.char_factor);
    Select(c.selected, c.imperfection);
    zktest::load_script(Answers(c.messages));
    // Starts at a value no result can have, so a call that returns null without writing the count
    // fails the comparison below.
    int count = -1;
    Lastkollektivfaktor* list = Select_Table_Lkom_Factors(type, &count, c.rule, c.key, c.limit_state, c.service, c.set);
    // A step left over means that an expected message did not appear.
    EXPECT_EQ(zw::peek_step(), nullptr);
    // Compares the whole list of messages, so the row with A followed by ZERO is left out; its
    // last box is a different one.
    if (c.messages == std::vector<std::string>{A}) {
      EXPECT_EQ(zw::message_text(),
                "Einwirkungen vom Typ \"Sonderlast\" bewirken\neine \"außergewöhnliche Bemessungssituation\"!");
    } else if (c.messages == std::vector<std::string>{A_TWICE}) {
      EXPECT_EQ(zw::message_text(),
                "Einwirkungen vom Typ \"Sonderlast\" bewirken\neine \"außergewöhnliche Bemessungssituation\"!\n \n"
                "------- WARNUNG: -------\nEs sind mehr als eine\nSonderlasteinwirkung\nausgewählt !?!\n"
                "-----------------------------");
    }
    // Null and a count of 0 must go together. This is checked before Lines_Of frees the list.
    EXPECT_EQ(list == nullptr, count == 0);
    Expect_Lines(Lines_Of(list, count), c.lines);
  }
}

TEST_F(LkomTable, WarningsOffShowNothingAndTheModeDecides) {
  NachweisTyp* type = Type(10);
  // With warnings on, this selection would bring the accidental message and ZERO, as in the row
  // "EC accidental" above.
  Select({3, 4, 5});
  Set_Factor_Warnings_Off(1);
  int count = 0;
  Lastkollektivfaktor* list = Select_Table_Lkom_Factors(type, &count, 2, 1, 1, 1, 0);  // no script: no box
  // Wind is among the three although its psi is 0: lines with a zero factor are kept.
  EXPECT_EQ(count, 3);
  QMUFree(QMU_TAG, list);
  type->combination_mask = 2;  // not the module's mode
  // A value that must be overwritten, which shows that a refusal also resets the count.
  count = 7;
  EXPECT_EQ(Select_Table_Lkom_Factors_If_Allowed(type, &count, 2, 1, 1, 1, 0), nullptr);
  EXPECT_EQ(count, 0);
  // 3 contains bit 1 as well as bit 2, so the type is allowed again.
  type->combination_mask = 3;
  list = Select_Table_Lkom_Factors_If_Allowed(type, &count, 2, 1, 1, 1, 0);
  EXPECT_EQ(count, 3);
  QMUFree(QMU_TAG, list);
}

TEST_F(LkomTable, AnnexSwitchesGiveTheLeadingActionTheAccompanyingPsi) {
  // Type 214 takes the accidental tables: psi 1 for the leading, psi 2 for the
  // accompanying action, gamma 1.0.
  NachweisTyp* type = Type(214);
  Set_Annex_Lead_Psi_Function(Test_Switches);
  Select({3, 4});
  const struct {
    int lead, wind, key;
    double psi_a, psi_wind;
  } cases[] = {
      {0, 0, 1, 0.5, 0.0},  // A leads with psi 1 = 0.5; wind accompanies with psi 2 = 0
      {2, 0, 1, 0.3, 0.0},  // the switch: A leads with psi 2 = 0.3
      {2, 0, 2, 0.3, 0.2},  // wind leads with psi 1 = 0.2; its own switch is off
      {0, 2, 2, 0.3, 0.0},  // wind's switch: psi 2 = 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lead) + " " + std::to_string(c.wind) + " " + std::to_string(c.key));
    // Set before the call, because the hook reads them while the factors are being chosen.
    g_lead = c.lead, g_wind = c.wind;
    // ZERO is expected as soon as one psi is 0, since gamma is 1 here and the factor equals psi.
    // Only the third row, with 0.3 and 0.2, stays without a message.
    const bool zero = c.psi_a == 0 || c.psi_wind == 0;
    zktest::load_script(zero ? Answers({ZERO}) : "");
    int count = 0;
    Lastkollektivfaktor* list = Select_Table_Lkom_Factors(type, &count, 2, c.key, 1, 1, 0);
    EXPECT_EQ(zw::peek_step(), nullptr);
    Expect_Lines(Lines_Of(list, count), {{3, 1, c.psi_a, 1, c.psi_a}, {4, 1, c.psi_wind, 1, c.psi_wind}});
  }
}

TEST_F(LkomTable, BridgeRulesTakeTheFactorsOfTheFolderType) {
  NachweisTyp* type = Type(331);
  Select({1, 2, 7});
  // Preset so that the refusal without a current check has to set it to 0.
  int count = 5;
  EXPECT_EQ(Select_Table_Lkom_Factors(type, &count, 16, 5, 1, 1, 0), nullptr);  // no current check
  EXPECT_EQ(count, 0);

  NachweisNode check = {};
  check.type = type;
  Set_Table_Lkom_Check(&check);
  double dom = 0, sub = 0, sup = 0, inf = 0;
  // The expected values come from the same lookup by check type and folder type 116, so the test
  // checks how they are chosen and multiplied and not the numbers themselves.
  Get_Check_Factors(331, 116, check.data, &dom, &sub, &sup, &inf);
  // With a gamma of 0 the line of load case 7 would look like the zero lines and the comparison
  // would prove little.
  ASSERT_GT(sup, 0.0);
  for (int rule : {16, 32})
    for (int key : {5, 1}) {
      SCOPED_TRACE(std::to_string(rule) + " key " + std::to_string(key));
      // Load case 7 belongs to the action at position 5, so it leads with key 5 and takes dom;
      // with key 1 it accompanies and takes sub.
      const double psi = key == 5 ? dom : sub;
      Lastkollektivfaktor* list = Select_Table_Lkom_Factors(type, &count, rule, key, 1, 1, 0);
      // Load cases outside bridge-specific folders get zeros and no message.
      Expect_Lines(Lines_Of(list, count), {{1, 1, 0, 0, 0}, {2, 1, 0, 0, 0}, {7, 1, psi, sup, psi * sup}});
    }
}

}  // namespace
