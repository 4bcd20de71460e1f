// The generation dialog driven by script: the check and the defaults it
// opens with, the controls that follow the rule and limit state, refused
// red entries, the pages, the settings written into a rule on OK and
// nothing on cancel; and the standard generation rule of a new check.
#include "stelvo/nachweise/lkom_generation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "generator_fixture.h"
#include "stelvo/nachweise/gen_factor_rows.h"
#include "stelvo/nachweise_dialoge/lkom_adoption.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise_dialoge/lkom_generation_dialog.h"
#include "support/headless_screen.h"

namespace {

using gentest::Fill;

// The sheet is centred on the 860 x 635 screen: top left (172, 116).
constexpr int X0 = 172, Y0 = 116;

// "probe" steps of a script check the activity of controls while the
// dialog waits: each names control ids and their expected activities.
std::function<void(const zw::ScriptStep&)> probe_step;

std::string Probe(const std::map<int, int>& expected) {
  std::string line = "probe";
  for (const auto& [id, activity] : expected) line += " " + std::to_string(id) + " " + std::to_string(activity);
  return line + "\n";
}

class LkomGeneration : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);  // the pictures
    zktest::open_headless_screen();
    zw::register_verb("probe", [](const zw::ScriptStep& step, const std::string&) {
      if (probe_step) probe_step(step);
      return true;
    });
    probe_step = [](const zw::ScriptStep& step) {
      for (size_t i = 0; i + 1 < step.args.size(); i += 2)
        EXPECT_EQ(zw::control_activity(std::stoi(step.args[i])), std::stoi(step.args[i + 1]))
            << "control " << step.args[i] << " at script line " << step.line;
    };
    Free_All_Nachweise();
    Free_Nachweis_Types();
    Reset_Factor_Tables();
    Set_Lkom_Limits(5000, 5000, 1000, 100);
    Set_Lkom_Generation_Defaults(0, 0, 0, 1, 1);
    Set_Lkom_Rule_Storing_Allowed(1);
    Nachweis_Module_Params()->din1055_set = 1;
    *Nachweis_Current_Records() = {};
    Structure(0);
    type_ = New_Type(10, 1 | 2 | 4 | 8, 1);
    check_ = New_Check(type_, "Nachweis A");
  }
  void TearDown() override {
    Clear_Generated_Lkoms();
    Free_Lkom_Window_Lists();
    Free_All_Nachweise();
    Free_Nachweis_Types();
    Fill({}, {});
    *Lkom_Generator_Params() = {0, 0, 0, 0, 0, 0, 0, 1, 1};
    Set_Lkom_Generation_Defaults(0, 0, 0, 1, 1);  // the program-start values other tests expect
    Nachweis_Module_Params()->din1055_set = 1;
    probe_step = nullptr;
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  // Permanent load, an imposed load and wind, one load case each, and the
  // given number of imperfections.
  static void Structure(int imperfections) {
    Fill({{1, 1, 0}, {2, 2, 1}, {3, 2, 7}}, {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}}, imperfections);
  }
  static NachweisTyp* New_Type(int number, int rule_class, int combination_mask) {
    NachweisTyp* t = Append_Nachweis_Typ();
    t->number = number;
    std::snprintf(t->name, sizeof t->name, " Typ %d ", number);
    t->rule_class = rule_class;
    t->default_rule = 2;  // Eurocode
    t->limit_state_class = 3;
    t->default_limit_state = 1;
    t->service_class = 7;
    t->default_service = 2;
    t->combination_mask = combination_mask;
    t->calc_mode = 1;
    t->char_factor = 1.0;
    return t;
  }
  static NachweisNode* New_Check(NachweisTyp* type, const char* name) {
    NachweisNode* c = Create_NachweisNode();
    c->type = type;
    std::snprintf(c->name, sizeof c->name, "%s", name);
    return c;
  }
  // Runs the dialog with the script; the script must be used up.
  static void Run(Generierungsvorschrift* rule, const std::string& script) {
    zktest::load_script(script);
    Edit_Lkom_Generierung(rule);
    EXPECT_EQ(zw::peek_step(), nullptr) << "script left over";
    EXPECT_EQ(zw::sheet_depth(), 0);
  }
  // OK, then storing the rule in the adoption sheet (its preselection).
  static std::string Store() { return "button 2\nsheet \"Übernahmemodus\"\nbutton 10\n"; }
  NachweisTyp* type_ = nullptr;
  NachweisNode* check_ = nullptr;
};

TEST_F(LkomGeneration, NoCheckAllowingCombinationsOnlyTellsSo) {
  type_->combination_mask = 0;
  Run(nullptr, "answer ok \"kein Nachweis,\"\n");
  EXPECT_EQ(check_->n_gen, 0);
}

// The imperfection switches follow the number of imperfections; the
// leading-load-case switch starts at 0 for the types 121 and 125.
TEST_F(LkomGeneration, OpeningDefaultsFollowTheStructureAndType) {
  const struct {
    int imperfections, type;
    int without, a111, a112, a113, leading;
  } cases[] = {{0, 10, 1, -1, -1, -1, 1}, {1, 10, 0, 1, 1, -1, 1}, {2, 10, 0, 1, 1, 1, 1},
               {0, 121, 1, -1, -1, -1, 0}, {0, 125, 1, -1, -1, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("imperfections " + std::to_string(c.imperfections) + ", type " + std::to_string(c.type));
    Free_All_Nachweise();
    Structure(c.imperfections);
    type_->number = c.type;
    check_ = New_Check(type_, "Nachweis A");
    Run(nullptr, Probe({{101, 1}, {111, c.a111}, {112, c.a112}, {113, c.a113}, {114, 1}, {115, 0}}) + Store());
    ASSERT_EQ(check_->n_gen, 1);
    const Generierungsvorschrift* g = check_->gen_head;
    EXPECT_EQ(g->rule_index, 1);    // Eurocode, the type's default rule 2
    EXPECT_EQ(g->settings[0], 0);   // ultimate limit state, default 1
    EXPECT_EQ(g->settings[2], c.without);
    EXPECT_EQ(g->settings2[0], c.leading);
    EXPECT_EQ(g->settings2[1], 1);  // main combinations: the default
  }
}

// Which controls each superposition rule and limit state leaves active,
// inactive (-1) or hidden (0); the gamma(G) set chosen last is stored.
TEST_F(LkomGeneration, RuleAndLimitStateDriveTheControls) {
  Run(nullptr, "sheet \"Generierung von Lastkollektiven\"\n"
               "set 102 3\n" + Probe({{103, -1}, {104, -1}, {114, 0}, {115, 0}, {120, 0}}) +
               "set 102 2\n" + Probe({{103, -1}, {104, -1}, {114, 0}, {115, 1}, {120, 1}}) +
               "set 102 1\nset 103 0\n" + Probe({{103, 1}, {104, -1}, {114, 1}, {115, 0}, {120, 1}}) +
               "set 103 1\n" + Probe({{104, 1}}) +
               "set 102 0\nset 103 0\n" + Probe({{103, 1}, {104, 1}}) +
               "set 104 2\n" + Store());
  ASSERT_NE(check_->gen_head, nullptr);
  EXPECT_EQ(check_->gen_head->rule_index, 0);
  EXPECT_EQ(check_->gen_head->settings[0], 0);
  EXPECT_EQ(check_->gen_head->settings[1], 2);  // gamma(G) = 0.95 / 1.05
}

// A check whose type allows no combinations stays unchosen, a red rule
// goes back to the type's default; the generation reaches the first check.
TEST_F(LkomGeneration, RedCheckAndRedRuleAreRefused) {
  type_->rule_class = 1 | 2 | 8;  // no DIN 18800
  NachweisNode* other = New_Check(New_Type(20, 15, 0), "Nachweis B");
  Run(nullptr, "set 101 1\nanswer ok \"kein Lastkollektiv zugeordnet werden!\"\n"
               "set 102 2\nanswer ok \"nicht erlaubt!\"\n" +
               Probe({{103, 1}, {114, 1}, {115, 0}}) + Store());
  EXPECT_EQ(other->n_gen, 0);
  ASSERT_EQ(check_->n_gen, 1);
  EXPECT_EQ(check_->gen_head->rule_index, 1);
}

// Cancel keeps the rule, the combinations and the generator's parameters.
TEST_F(LkomGeneration, CancelLeavesTheCheckAsItWas) {
  Generierungsvorschrift* rule = Create_Standard_Generierungsvorschrift(check_);
  check_->n_gen++;
  for (int i = 0; i < 2; ++i) {
    Create_LastkollektivNode(check_);
    check_->n_lkom++;
  }
  *Lkom_Generator_Params() = {0, 2, 1, 1, 0, 1, 0, 0, 1};
  const Lkom_Generator_Parameters before = *Lkom_Generator_Params();
  Run(rule, Probe({{101, -1}}) + "set 102 3\nset 102 0\nbutton 1002\nbutton 1004\nbutton 3\n");
  EXPECT_EQ(rule->rule_index, 1);
  EXPECT_EQ(check_->n_lkom, 2);
  EXPECT_EQ(check_->n_gen, 1);
  EXPECT_EQ(std::memcmp(Lkom_Generator_Params(), &before, sizeof before), 0);
  EXPECT_EQ(Generated_Lkom_Check()->lkom_head, nullptr);
}

// OK on an edited rule updates that rule, and the editor's current record
// becomes it.
TEST_F(LkomGeneration, OkUpdatesTheEditedRule) {
  Generierungsvorschrift* rule = Create_Standard_Generierungsvorschrift(check_);
  check_->n_gen++;
  Run(rule, "set 102 3\n" + Store());
  EXPECT_EQ(check_->n_gen, 1);
  EXPECT_EQ(check_->gen_head, rule);
  EXPECT_EQ(rule->rule_index, 3);
  EXPECT_EQ(Nachweis_Current_Records()->gen, rule);
}

// Generating now while a rule is edited: the warning, then the rule gives
// way to the combinations, numbered from 1.
TEST_F(LkomGeneration, GeneratingNowReplacesTheEditedRule) {
  Generierungsvorschrift* rule = Create_Standard_Generierungsvorschrift(check_);
  check_->n_gen++;
  Run(rule, "button 2\nsheet \"Übernahmemodus\"\nset 1 0\nanswer ok \"aufgegeben.\"\nbutton 10\n");
  EXPECT_EQ(check_->n_gen, 0);
  EXPECT_EQ(check_->gen_head, nullptr);
  ASSERT_GT(check_->n_lkom, 0);
  int number = 0;
  for (const LastkollektivNode* l = check_->lkom_head; l; l = l->next) EXPECT_EQ(l->number, ++number);
  EXPECT_EQ(number, check_->n_lkom);
  EXPECT_EQ(Nachweis_Current_Records()->check, check_);
}

// A click on the action list clears the imposed load's may-lead mark; a
// load case dragged into the first group is stored there; PNGs of the four
// pages.
TEST_F(LkomGeneration, MarksAndGroupsReachTheRule) {
  Structure(2);
  std::string shots[4];
  const char* names[4] = {"gen_allgemein.png", "gen_faktoren.png", "gen_gruppen.png", "gen_wirkung.png"};
  for (int i = 0; i < 4; ++i) shots[i] = zktest::screenshot_path("nachweise", names[i]);
  // The action list's first row has its base line 21 pixels below the
  // list's top (256); the pool window lists its entries from 17 below its
  // top (112), 16 apart; the first group window stands 160 to the right.
  const std::string script =
      "click " + std::to_string(X0 + 215 + 40) + " " + std::to_string(Y0 + 256 + 21 - 4) + "\n" +
      "screenshot \"" + shots[0] + "\"\n" +
      "button 1004\nscreenshot \"" + shots[1] + "\"\n" +
      "button 1002\n"
      "press " + std::to_string(X0 + 22 + 40) + " " + std::to_string(Y0 + 112 + 17 - 4) + "\n" +
      "move " + std::to_string(X0 + 182 + 60) + " " + std::to_string(Y0 + 112 + 60) + "\n" +
      "release " + std::to_string(X0 + 182 + 60) + " " + std::to_string(Y0 + 112 + 60) + "\n" +
      "screenshot \"" + shots[2] + "\"\n" +
      "button 1003\nscreenshot \"" + shots[3] + "\"\n" + Store();
  Run(nullptr, script);
  ASSERT_NE(check_->gen_head, nullptr);
  const Generierungsvorschrift* g = check_->gen_head;
  ASSERT_EQ(g->line_count, 3 + 3 + 2);
  const Generierungszeile expected[8] = {{1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 1, 0}, {2, 1, 3, 1},
                                         {2, 2, 3, 0}, {2, 3, 3, 0}, {3, 1, 3, 0}, {3, 2, 3, 0}};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(g->lines[i].kind, expected[i].kind);
    EXPECT_EQ(g->lines[i].number, expected[i].number);
    EXPECT_EQ(g->lines[i].value, expected[i].value);
    EXPECT_EQ(g->lines[i].group, expected[i].group);
  }
  for (const std::string& s : shots) EXPECT_GT(zktest::dark_pixels(s), 2000u) << s;
}

// Going back to standard factors asks first; "no" keeps the user's factors.
TEST_F(LkomGeneration, FactorPageAsksBeforeStandard) {
  // The view area starts at (184, 202); the radio buttons of the factor
  // mode stand at (115, 25) and (230, 25) in it.
  const std::string user = "click " + std::to_string(X0 + 12 + 232) + " " + std::to_string(Y0 + 86 + 21) + "\n";
  const std::string standard = "click " + std::to_string(X0 + 12 + 117) + " " + std::to_string(Y0 + 86 + 21) + "\n";
  int mode_after_user = 0;
  probe_step = [&](const zw::ScriptStep&) { mode_after_user = Lkom_Factor_Settings()->mode; };
  Run(nullptr, "button 1004\n" + user + "probe\n" + standard + "answer no \"zurücksetzen?\"\nbutton 3\n");
  EXPECT_EQ(mode_after_user, 2);
  EXPECT_EQ(Lkom_Factor_Settings()->mode, 2);
}

// The generator's own setting of the may-lead marks does not reach the
// rule, also beyond the 128th action: actions of kind 3 start unmarked.
TEST_F(LkomGeneration, MarksOfManyActionsSurviveTheRun) {
  std::vector<gentest::Action> actions;
  for (int i = 0; i < 130; ++i) actions.push_back({i + 1, i % 2 ? 3 : 2, 1});
  Fill(actions, {{1, 0, 0}, {2, 1, 0}});
  Run(nullptr, Store());
  ASSERT_NE(check_->gen_head, nullptr);
  const Generierungsvorschrift* g = check_->gen_head;
  ASSERT_EQ(g->line_count, 132);
  for (int i = 0; i < 130; ++i) EXPECT_EQ(g->lines[i].value, i % 2 ? 0 : 1) << "action " << i + 1;
}

// The standard rule: defaults from the check type and the module, one row
// per object.
TEST_F(LkomGeneration, StandardRuleTakesTheTypeDefaults) {
  Structure(1);
  Nachweis_Module_Params()->din1055_set = 2;
  Set_Lkom_Generation_Defaults(1, 0, 1, 0, 1);
  for (int i = 0; i < 3; ++i) Flat_Load_Tables_For_Update()->actions[i].selected = i == 1;  // may-lead marks
  const struct {
    int default_rule, default_limit, default_service;
    int rule, limit, combination;
  } cases[] = {
      {1, 1, 2, 0, 0, 1},   // DIN 1055-100 ultimate: the global gamma(G) set 2
      {2, 2, 4, 1, 1, 2},   // Eurocode serviceability, quasi-permanent
      {8, 1, 2, 3, 0, 1},   // characteristic: the serviceability default
      {16, 1, 2, 0, 0, 1},  // an unlisted rule presets nothing: rule 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("default rule " + std::to_string(c.default_rule));
    type_->default_rule = c.default_rule;
    type_->default_limit_state = c.default_limit;
    type_->default_service = c.default_service;
    Generierungsvorschrift* g = Create_Standard_Generierungsvorschrift(check_);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(check_->n_gen, 0);  // counting is the caller's
    EXPECT_STREQ(g->name, "Standardgenerierungsvorschrift");
    EXPECT_EQ(g->number, 1);
    EXPECT_EQ(g->generated, 0);
    EXPECT_EQ(g->rule_index, c.rule);
    EXPECT_EQ(g->settings[0], c.limit);
    EXPECT_EQ(g->settings[1], c.combination);
    EXPECT_EQ(g->settings[2], 1);
    EXPECT_EQ(g->settings[3], 0);
    EXPECT_EQ(g->extra, 1);
    EXPECT_EQ(g->settings2[0], 0);
    EXPECT_EQ(g->settings2[1], 1);
    EXPECT_EQ(g->kind, 1);
    EXPECT_EQ(g->sw, 0);
    EXPECT_EQ(g->work[0] + g->work[1] + g->work[2], 0);
    ASSERT_EQ(g->line_count, 3 + 3 + 1);
    const Generierungszeile expected[7] = {{1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 0, 0}, {2, 1, 3, 0},
                                           {2, 2, 3, 0}, {2, 3, 3, 0}, {3, 1, 3, 0}};
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(g->lines[i].kind, expected[i].kind);
      EXPECT_EQ(g->lines[i].number, expected[i].number);
      EXPECT_EQ(g->lines[i].value, expected[i].value);
      EXPECT_EQ(g->lines[i].group, 0);
    }
    Free_Generierungsvorschrift(g);
    check_->n_gen++;
  }
}

}  // namespace
