// Generation rules: the factor-row lines of the check section, and the
// transfer of a rule into the generator's tables and window lists and back.
#include "stelvo/nachweise/gen_rules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "generator_fixture.h"
#include "support/scratch_file.h"

using namespace gentest;

namespace {

std::string Written(const Generierungsvorschrift* rule) {
  zktest::Scratch_File f;
  Write_Rule_Factor_Rows(f.fp, rule);
  return f.contents();
}

// Actions 1 (G) and 2 (Q); load cases 5, 7 of Q and 6 of G; imperfection 1.
void Structure() { Fill({{1, 1, 0}, {2, 2, 0}}, {{5, 1, 0}, {6, 0, 0}, {7, 1, 0}}, 1); }

class GenRules : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    type_->calc_mode = 2;
    Structure();
  }
};

}  // namespace

// Standard factors: the head only, with the design situation.
TEST_F(GenRules, StandardRuleHead) {
  Load_Generierungsvorschrift(nullptr);
  Init_Lkom_Factor_Rows();
  *Lkom_Factor_Settings() = {1, 1, 2, 0, 0};
  Generierungsvorschrift* rule = Store_Generierungsvorschrift(check_, nullptr);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(Written(rule), "0 0 1 2 0\n");
  EXPECT_EQ(rule->number, 1);
  EXPECT_STREQ(rule->name, "Generierungsvorschrift 1      ");
  EXPECT_EQ(check_->n_gen, 1);
  // The next rule of the check is numbered after the largest.
  rule->number = 4;
  Generierungsvorschrift* next = Store_Generierungsvorschrift(check_, nullptr);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->number, 5);
  EXPECT_STREQ(next->name, "Generierungsvorschrift 5      ");
  EXPECT_EQ(check_->n_gen, 2);
}

// User factors per load case: the head (load cases, actions, 2, basis,
// imperfections), then the action, load-case and imperfection rows; read
// back, also from the four-decimal lines of the load and check model.
TEST_F(GenRules, UserFactorRowsWrittenAndReadBack) {
  Load_Generierungsvorschrift(nullptr);
  User_Factors({{1, 1, 1.35, 1}, {1, 0.7, 1.5, 0}});
  *Lkom_Factor_Settings() = {2, 2, 0, 0, 0};
  int n = 0;
  Lkom_Factor_Row* cases = Lkom_Factor_Rows(LKOM_ROWS_CASES, &n);
  ASSERT_EQ(n, 3);
  cases[2] = {7, 1, "", 0.5, 0.25, 1.125, 0.0625};
  Generierungsvorschrift* rule = Store_Generierungsvorschrift(check_, nullptr);
  ASSERT_NE(rule, nullptr);
  const std::string expected =
      "3 2 2 2 1\n"
      " 1 1 1.000000 1.000000 1.350000 1.000000\n"
      " 2 1 1.000000 0.700000 1.500000 0.000000\n"
      " 5 0 0.000000 0.000000 0.000000 0.000000\n"
      " 6 0 0.000000 0.000000 0.000000 0.000000\n"
      " 7 1 0.500000 0.250000 1.125000 0.062500\n"
      " 1 1 1.000000 1.000000 1.000000 1.000000\n";
  EXPECT_EQ(Written(rule), expected);

  const std::string four_decimals =
      "3 2 2 2 1\n1 1 1.0000 1.0000 1.3500 1.0000\n2 1 1.0000 0.7000 1.5000 0.0000\n"
      "5 0 0.0000 0.0000 0.0000 0.0000\n6 0 0.0000 0.0000 0.0000 0.0000\n"
      "7 1 0.5000 0.2500 1.1250 0.0625\n1 1 1.0000 1.0000 1.0000 1.0000\n";
  for (const std::string& text : {expected, four_decimals}) {
    Generierungsvorschrift* back = Create_Generierungsvorschrift(check_);
    zktest::Scratch_File f(text);
    EXPECT_EQ(Read_Rule_Factor_Rows(f.fp, back), 6);
    EXPECT_EQ(Written(back), expected);
    Free_Generierungsvorschrift(back);
    check_->n_gen++;
  }
}

// A head with fewer than five numbers leaves standard factors and no rows;
// a negative or huge count is refused the same way.
TEST_F(GenRules, DamagedHead) {
  Generierungsvorschrift* rule = Create_Generierungsvorschrift(check_);
  for (const char* text : {"3 2 2\n", "-1 2 2 2 0\n", "2000000 0 2 2 0\n"}) {
    SCOPED_TRACE(text);
    zktest::Scratch_File f(text);
    EXPECT_LT(Read_Rule_Factor_Rows(f.fp, rule), 5);
    EXPECT_EQ(Written(rule), "0 0 1 1 0\n");
  }
}

// Loading: duplicated rows (the second wins), a group of modes 3 and 1 (the
// group stands in the favourable window), a group number outside 0 ... 9
// (independent), and a new action (its mark follows its kind).
TEST_F(GenRules, LoadPlacesGroupsAndModes) {
  Generierungsvorschrift* rule = Create_Generierungsvorschrift(check_);
  Generierungszeile rows[] = {
      {1, 1, 1, 0},  // G may lead
      {2, 5, 3, 2}, {2, 7, 2, 4}, {2, 7, 1, 2},  // load case 7 twice: mode 1, group 2
      {2, 6, 2, 12},                             // group 12 counts as independent
      {3, 1, 2, 0},
  };
  rule->lines = static_cast<Generierungszeile*>(std::calloc(6, sizeof(Generierungszeile)));
  std::copy(std::begin(rows), std::end(rows), rule->lines);
  rule->line_count = 6;
  rule->rule_index = 2;
  rule->settings[0] = 1;
  rule->extra = 1;
  Load_Generierungsvorschrift(rule);

  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  EXPECT_EQ(t->actions[0].selected, 1);  // from the row
  EXPECT_EQ(t->actions[1].selected, 1);  // no row: kind 2 may lead
  EXPECT_EQ(t->cases[2].generator[LKOM_MODE], 1);
  EXPECT_EQ(t->cases[1].generator[LKOM_GROUP], 0);
  const Lkom_Window_Entry* g2 = Lkom_Group_List(2);
  ASSERT_NE(g2, nullptr);
  EXPECT_EQ(g2[0].object, &t->cases[0]);
  EXPECT_EQ(g2[1].object, &t->cases[2]);
  EXPECT_EQ(g2[2].kind, LKOM_ENTRY_EMPTY);
  EXPECT_EQ(Lkom_Group_Record(2)->mode, 1);
  const Lkom_Window_Entry* fav = Lkom_Window_List(LKOM_WINDOW_FAVOURABLE);
  EXPECT_EQ(fav[0].kind, LKOM_ENTRY_GROUP);
  EXPECT_EQ(fav[0].object, Lkom_Group_Record(2));
  const Lkom_Window_Entry* unfav = Lkom_Window_List(LKOM_WINDOW_UNFAVOURABLE);
  EXPECT_EQ(unfav[0].object, &t->cases[1]);
  EXPECT_EQ(unfav[1].object, &t->imperfections[0]);
  EXPECT_EQ(Lkom_Window_List(LKOM_WINDOW_BOTH)[0].kind, LKOM_ENTRY_EMPTY);
  EXPECT_EQ(Lkom_Generator_Params()->rule, 2);
  EXPECT_EQ(Lkom_Generator_Params()->limit_state, 1);
  EXPECT_EQ(Lkom_Generator_Params()->both_signs, 1);

  // Storing takes the groups from the window lists.
  Lkom_Factor_Settings()->mode = 1;
  Generierungsvorschrift* stored = Store_Generierungsvorschrift(check_, rule);
  ASSERT_EQ(stored, rule);
  ASSERT_EQ(rule->line_count, 6);
  const Generierungszeile expect[] = {{1, 1, 1, 0}, {1, 2, 1, 0}, {2, 5, 3, 2},
                                      {2, 6, 2, 0}, {2, 7, 1, 2}, {3, 1, 2, 0}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rule->lines[i].kind, expect[i].kind);
    EXPECT_EQ(rule->lines[i].number, expect[i].number);
    EXPECT_EQ(rule->lines[i].value, expect[i].value);
    EXPECT_EQ(rule->lines[i].group, expect[i].group);
  }
  EXPECT_EQ(rule->rule_index, 2);
  EXPECT_EQ(rule->extra, 1);
}
