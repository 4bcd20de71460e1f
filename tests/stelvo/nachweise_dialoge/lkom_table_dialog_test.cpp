// The combination tables dialog driven by script: opened on a combination,
// its rule and ticks changed, a refused rule, and the lines generated from
// the factor tables; cancel leaves the combination alone.
#include "stelvo/nachweise_dialoge/lkom_table_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise_dialoge/selection_list.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/headless_screen.h"

namespace {

class LkomTableDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Free_Nachweis_Types();
    Free_All_Nachweise();
    Reset_Factor_Tables();
    Nachweis_Module_Params()->snow = 0;
    // G (position 0), an imposed load (1) and wind (2), one load case each.
    Init_Flat_Einwirkungen(3);
    Add_Flat_Einwirkung(1, "Eigengewicht", 1, 0, 0, 0, 0);
    Add_Flat_Einwirkung(2, "Nutzlast", 2, 0, 0, 0, 0);
    Add_Flat_Einwirkung(3, "Wind", 2, 7, 0, 0, 0);
    Init_Flat_Lastfallordner(0);
    Init_Flat_Lastfaelle(3);
    Add_Flat_Lastfall(1, "Eigengewicht", 0, 0);
    Add_Flat_Lastfall(3, "Nutzlast", 1, 0);
    Add_Flat_Lastfall(4, "Wind", 2, 0);
    Init_Flat_Imperfektionen(0);
    Finish_Flat_Load_Tables();

    type_ = Append_Nachweis_Typ();
    type_->number = 10;
    std::snprintf(type_->name, sizeof type_->name, "Biegung mit L\x84ngskraft");
    type_->rule_class = 1 | 2 | 8;  // no DIN 18800
    type_->limit_state_class = 3;
    type_->service_class = 7;
    type_->combination_mask = 1;
    check_ = Create_NachweisNode();
    check_->type = type_;
    comb_ = Create_LastkollektivNode(check_);
    comb_->rule = 2;
    comb_->limit_state[0] = 1, comb_->limit_state[1] = 1;
    comb_->service[0] = 1, comb_->service[1] = 1;
    comb_->spare1 = 1;  // the imposed load leads
    comb_->lines = static_cast<Lastkollektivfaktor*>(QMUMalloc(QMU_TAG, 2 * sizeof(Lastkollektivfaktor)));
    comb_->lines[0] = {1, 0, 1, 1, 1};  // G acting favourably
    comb_->lines[1] = {3, 1, 1, 1.5, 1.5};
    comb_->line_count = 2;
  }
  void TearDown() override {
    Free_All_Nachweise();
    Free_Nachweis_Types();
    Init_Flat_Einwirkungen(0);
    Init_Flat_Lastfaelle(0);
    zktest::close_headless_screen();
  }
  NachweisTyp* type_ = nullptr;
  NachweisNode* check_ = nullptr;
  LastkollektivNode* comb_ = nullptr;
};

// The sheet is centred (430, 317): its top left corner is (134, 145); the
// list area's rows start at content y 21 with the text 30 pixels in.
std::string Tick(int row) {
  return "click " + std::to_string(134 + 193 + 32) + " " + std::to_string(145 + 68 + 21 + 16 * row - 4) + "\n";
}

TEST_F(LkomTableDialog, RuleAndTicksChangedThenGenerated) {
  const std::string shot = zktest::screenshot_path("nachweise", "lkom_table.png");
  zktest::load_script("sheet \"Lastkollektiv-Tabellen\"\n"
                      "set 1 2\nanswer ok \"nicht erlaubt!\"\n"  // DIN 18800 is red
                      "set 1 0\n"                                // DIN 1055-100
                      "set 6 1\n" +                              // gamma(G) 0.90 / 1.10
                      Tick(2) +                                  // wind
                      "screenshot \"" + shot + "\"\n"
                      "button 32\n");
  EXPECT_EQ(Edit_Lkom_Table(type_, comb_), 32);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(comb_->rule, 1);
  EXPECT_EQ(comb_->limit_state[0], 1);
  EXPECT_EQ(comb_->service[0], 1);
  EXPECT_EQ(comb_->spare3, 1);
  EXPECT_EQ(comb_->spare1, 1);
  // Set 2 of DIN 1055-100: G favourable 0.9; the imposed load leads with
  // 1.5; wind accompanies with psi 0 = 0.6 and 1.5.
  ASSERT_EQ(comb_->line_count, 3);
  const struct {
    int lastfall, kind;
    double psi, gamma, factor;
  } expected[] = {{1, 0, 1, 0.9, 0.9}, {3, 1, 1, 1.5, 1.5}, {4, 1, 0.6, 1.5, 0.9}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(comb_->lines[i].lastfall, expected[i].lastfall);
    EXPECT_EQ(comb_->lines[i].kind, expected[i].kind);
    EXPECT_NEAR(comb_->lines[i].psi, expected[i].psi, 1e-12);
    EXPECT_NEAR(comb_->lines[i].gamma, expected[i].gamma, 1e-12);
    EXPECT_NEAR(comb_->lines[i].factor, expected[i].factor, 1e-12);
  }
  EXPECT_GT(zktest::dark_pixels(shot), 500u);
}

TEST_F(LkomTableDialog, OpeningTicksTheLinesAndCancelKeepsThem) {
  zktest::load_script("button 30\n");
  EXPECT_EQ(Edit_Lkom_Table(type_, comb_), 30);
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  EXPECT_EQ(t->cases[0].selected, 1);
  EXPECT_EQ(t->cases[0].unfavourable, 0);
  EXPECT_EQ(t->cases[1].selected, 1);
  EXPECT_EQ(t->cases[1].unfavourable, 1);
  EXPECT_EQ(t->cases[2].selected, 0);
  EXPECT_EQ(comb_->line_count, 2);
  EXPECT_EQ(comb_->rule, 2);
}

// A right click in the list opens the local menu; "invertieren" turns the
// ticks taken from the combination's lines.
TEST_F(LkomTableDialog, RightClickOpensTheLocalMenu) {
  zktest::load_script("rclick " + std::to_string(134 + 300) + " " + std::to_string(145 + 200) +
                      "\nmenu \"invertieren\"\nbutton 30\n");
  EXPECT_EQ(Edit_Lkom_Table(type_, comb_), 30);
  EXPECT_EQ(zw::peek_step(), nullptr);
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  EXPECT_EQ(t->cases[0].selected, 0);
  EXPECT_EQ(t->cases[1].selected, 0);
  EXPECT_EQ(t->cases[2].selected, 1);
}

}  // namespace
