// The dialog of user-defined envelope rules driven by script: the
// preselection from a rule's lines, a refused red rule, the lists that
// Eurocode serviceability activates, the standard button, cancel keeping
// the lines, and "erzeugen" giving the lines of the factor tables.
#include "stelvo/nachweise_dialoge/extr_user_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/headless_screen.h"

namespace {

struct Factor {
  int object;
  double dom, sub, sup, inf;
};

class ExtrUserDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Free_Nachweis_Types();
    Free_All_Nachweise();
    Reset_Factor_Tables();
    Nachweis_Module_Params()->snow = 0;
    // G, an imposed load, an accidental and an earthquake action; load cases
    // 3 (G), 5 and 7 (imposed load), 9 (accidental).
    Init_Flat_Einwirkungen(4);
    Add_Flat_Einwirkung(1, "Eigengewicht", 1, 0, 0, 0, 0);
    Add_Flat_Einwirkung(2, "Nutzlast", 2, 0, 0, 0, 0);
    Add_Flat_Einwirkung(3, "Anprall", 99, 10, 0, 0, 0);
    Add_Flat_Einwirkung(4, "Erdbeben", 100, 10, 0, 0, 0);
    Init_Flat_Lastfallordner(0);
    Init_Flat_Lastfaelle(4);
    Add_Flat_Lastfall(3, "G", 0, 0);
    Add_Flat_Lastfall(5, "Q1", 1, 0);
    Add_Flat_Lastfall(7, "Q2", 1, 0);
    Add_Flat_Lastfall(9, "A", 2, 0);
    Init_Flat_Imperfektionen(0);
    Finish_Flat_Load_Tables();

    NachweisTyp* type = Append_Nachweis_Typ();
    type->number = 10;
    type->rule_class = 1 | 2 | 8;  // no DIN 18800
    type->limit_state_class = 3;
    type->service_class = 7;
    check_ = Create_NachweisNode();
    check_->type = type;
    std::snprintf(check_->name, sizeof check_->name, "%-50s", "Biegung");
    rule_.owner = check_;
    rule_.rule = 2;
    rule_.basis = 1;
    rule_.spare1 = 0;
    rule_.limit_state[0] = 1, rule_.limit_state[1] = 1;
    rule_.service[0] = 1, rule_.service[1] = 1;
    rule_.lines = static_cast<Extremierungsfaktor*>(QMUMalloc(QMU_TAG, 2 * sizeof(Extremierungsfaktor)));
    rule_.lines[0] = {3, 1, 1, 1, 1};
    rule_.lines[1] = {7, 1, 1, 1, 1};
    rule_.line_count = 2;
  }
  void TearDown() override {
    QMUFree(QMU_TAG, rule_.lines);
    Free_All_Nachweise();
    Free_Nachweis_Types();
    Init_Flat_Einwirkungen(0);
    Init_Flat_Lastfaelle(0);
    zktest::close_headless_screen();
  }
  static std::vector<int> Selected() {
    std::vector<int> out;  // actions, then load cases
    const Flat_Load_Tables* t = Get_Flat_Load_Tables();
    for (int i = 0; i < t->n_actions; ++i)
      if (t->actions[i].selected) out.push_back(t->actions[i].number);
    for (int i = 0; i < t->n_cases; ++i)
      if (t->cases[i].selected) out.push_back(100 + t->cases[i].number);
    return out;
  }
  void Expect_Lines(const std::vector<Factor>& expected) const {
    ASSERT_EQ(rule_.line_count, static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i));
      EXPECT_EQ(rule_.lines[i].object, expected[i].object);
      EXPECT_NEAR(rule_.lines[i].t_dom, expected[i].dom, 1e-12);
      EXPECT_NEAR(rule_.lines[i].t_sub, expected[i].sub, 1e-12);
      EXPECT_NEAR(rule_.lines[i].t_sup, expected[i].sup, 1e-12);
      EXPECT_NEAR(rule_.lines[i].t_inf, expected[i].inf, 1e-12);
    }
  }
  NachweisNode* check_ = nullptr;
  Extremierungsvorschrift rule_{};
};

// The sheet is centred: its corner at (134, 145); list rows from content
// y 21 with the text 30 pixels in.
std::string Tick(int row) {
  return "click " + std::to_string(134 + 193 + 32) + " " + std::to_string(145 + 68 + 21 + 16 * row - 4) + "\n";
}

TEST_F(ExtrUserDialog, PreselectionAndCancelKeepingTheLines) {
  zktest::load_script("sheet \"benutzerdefinierter\"\n" + Tick(1) + "button 30\n");  // ticks load case 5
  EXPECT_EQ(Edit_User_Extremierung(check_, &rule_), 0);
  EXPECT_EQ(zw::peek_step(), nullptr);
  // Load cases 3 and 7 with their actions, and the click's 5.
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 103, 105, 107}));
  Expect_Lines({{3, 1, 1, 1, 1}, {7, 1, 1, 1, 1}});
  EXPECT_EQ(rule_.rule, 2);
}

TEST_F(ExtrUserDialog, EurocodeServiceabilityGeneratesItsLines) {
  const std::string shot = zktest::screenshot_path("nachweise", "extr_user.png");
  zktest::load_script("set 1 2\nanswer ok \"nicht erlaubt!\"\n"  // DIN 18800 is red
                      "set 3 1\n"                                // serviceability
                      "set 4 2\n"                                // quasi-permanent, now active
                      "screenshot \"" + shot + "\"\n"
                      "button 32\n");
  Edit_User_Extremierung(check_, &rule_);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(rule_.rule, 2);
  EXPECT_EQ(rule_.limit_state[0], 2);
  EXPECT_EQ(rule_.service[0], 4);
  // Quasi-permanent, per load case: G with 1.0 both ways, the imposed load
  // with psi 2 = 0.3 and gamma 1.0 / 0.
  Expect_Lines({{3, 1, 1, 1, 1}, {7, 0.3, 0.3, 1, 0}});
  EXPECT_GT(zktest::dark_pixels(shot), 500u);
}

TEST_F(ExtrUserDialog, StandardButtonSelectsAllButAccidentalAndEarthquake) {
  rule_.spare2 = 2;
  zktest::load_script("button 20\nbutton 32\n");
  Edit_User_Extremierung(check_, &rule_);
  EXPECT_EQ(zw::peek_step(), nullptr);
  // Basis actions from spare word 1, Eurocode ultimate, set reset to 0:
  // G 1.35 / 1.0, the imposed load leading 1.0 or accompanying 0.7, 1.5 / 0.
  EXPECT_EQ(rule_.basis, 0);
  EXPECT_EQ(rule_.spare2, 0);
  Expect_Lines({{1, 1, 1, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0}});
}

}  // namespace
