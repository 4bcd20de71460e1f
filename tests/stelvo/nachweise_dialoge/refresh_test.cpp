// Refresh of the checks: automatic envelope rules by the trailer's word,
// the North German Plain line values, user-defined rules kept and
// renumbered, the result of a refresh, cleaned object lists, and checks of
// an unknown type left alone.
#include "stelvo/nachweise/refresh.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "generator_fixture.h"
#include "stelvo/nachweise/check_objects.h"
#include "stelvo/nachweise/nachweis_settings.h"

namespace {

std::string Trimmed(const char* name) {
  std::string s = name;
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// "number name" of every envelope rule of the check.
std::vector<std::string> Rules(const NachweisNode* c) {
  std::vector<std::string> out;
  for (const Extremierungsvorschrift* r = c->extr_head; r; r = r->next)
    out.push_back(std::to_string(r->number) + " " + Trimmed(r->name));
  return out;
}

// An ultimate Eurocode type under linear analysis, so that the automatic
// rules apply once module flag 32 and the word are set.
class Refresh : public gentest::GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    type_->limit_state_class = 1;
    type_->rule_class = 2;
    type_->envelope_mask = 1;
    Set_Nachweis_Module_Flags(31 | 32);
  }
  void TearDown() override {
    Reset_Nachweis_Settings();
    GeneratorTest::TearDown();
  }
  Extremierungsvorschrift* Rule(int kind, const char* name, int number) {
    Extremierungsvorschrift* r = Append_Extremierungsvorschrift(check_);
    r->kind = kind;
    r->number = number;
    std::snprintf(r->name, sizeof r->name, "%-30s", name);
    check_->n_extr++;
    return r;
  }
};

}  // namespace

TEST_F(Refresh, AutomaticRulesByWord) {
  struct Case {
    int word;
    std::vector<gentest::Action> actions;
    std::vector<std::string> rules;
  } cases[] = {
      {1, {{1, 1, 0}, {2, 2, 1}}, {"1 automatisch (suv Bs)", "2 eigene"}},
      // One accidental action, no earthquake, no snow of category 6.
      {15, {{1, 1, 0}, {2, 2, 1}, {3, 99, 0}}, {"1 automatisch (suv Bs)", "2 automatisch (ag Bs)", "3 eigene"}},
      {15,
       {{1, 1, 0}, {2, 2, 6}, {3, 99, 0}, {4, 100, 0}},
       {"1 automatisch (suv Bs)", "2 automatisch (ag Bs)", "3 automatisch (NdT)", "4 automatisch (Erdbeben)",
        "5 eigene"}},
      {8, {{1, 1, 0}, {2, 2, 1}}, {"1 eigene"}},  // no earthquake action
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    std::vector<gentest::Case> lcs;
    for (size_t i = 0; i < c.actions.size(); ++i) lcs.push_back({static_cast<int>(10 + i), static_cast<int>(i), 0});
    gentest::Fill(c.actions, lcs);
    while (check_->extr_head) Free_Extr(check_->extr_head);
    Rule(1, "Standardkombination", 1);
    Rule(2, "eigene", 7);
    Nachweis_Module_Params()->auto_envelopes = c.word;
    ASSERT_TRUE(Uses_Auto_Extremierungen(check_));
    Refresh_Nachweis_Factors();
    EXPECT_EQ(Rules(check_), c.rules);
    EXPECT_EQ(check_->n_extr, static_cast<int>(c.rules.size()));
    for (const Extremierungsvorschrift* r = check_->extr_head; r && r->kind == 1; r = r->next) {
      EXPECT_EQ(r->rule, 2);
      EXPECT_EQ(r->limit_state[0], 1);
      EXPECT_GT(r->line_count, 0);
    }
  }
}

TEST_F(Refresh, NorthGermanPlainTakesTheLastSnowAction) {
  gentest::Fill({{1, 1, 0}, {5, 2, 6}, {6, 2, 6}}, {{10, 0, 0}, {11, 1, 0}, {12, 2, 0}});
  Nachweis_Module_Params()->auto_envelopes = 4;
  Create_Auto_Extremierungen(check_);
  ASSERT_EQ(Rules(check_), std::vector<std::string>{"1 automatisch (NdT)"});
  const Extremierungsvorschrift* r = check_->extr_head;
  EXPECT_EQ(r->auto_kind, 4);
  int seen = 0;
  for (int i = 0; i < r->line_count; ++i) {
    const Extremierungsfaktor& x = r->lines[i];
    if (x.object == 6) {
      ++seen;
      EXPECT_EQ(x.t_dom, 1.0);
      EXPECT_EQ(x.t_sub, 1.0);
      EXPECT_EQ(x.t_sup, 2.3);
      EXPECT_EQ(x.t_inf, 0.0);
    } else {
      EXPECT_NE(x.t_sup, 2.3) << x.object;
    }
  }
  EXPECT_EQ(seen, 1);
}

TEST_F(Refresh, ResultAndCleanedObjectLists) {
  // Without flat load cases nothing happens.
  gentest::Fill({{1, 1, 0}}, {});
  Extremierungsvorschrift* standard = Rule(1, "Standardkombination", 1);
  EXPECT_EQ(Refresh_Nachweis_Factors(), 0);
  EXPECT_EQ(standard->line_count, 0);

  gentest::Fill({{1, 1, 0}, {2, 2, 1}}, {{10, 0, 0}, {11, 1, 0}});
  // The first refresh gives the standard rule its lines; the second finds
  // the same lines.
  EXPECT_EQ(Refresh_Nachweis_Factors(), 1);
  EXPECT_EQ(standard->line_count, 2);
  EXPECT_EQ(standard->rule, 2);
  EXPECT_EQ(Refresh_Nachweis_Factors(), 0);

  // A generation rule makes the result 1 although nothing changed, and its
  // count is stored.
  Load_Generierungsvorschrift(nullptr);
  Init_Lkom_Factor_Rows();
  Generierungsvorschrift* g = Store_Generierungsvorschrift(check_, nullptr);
  ASSERT_NE(g, nullptr);
  g->generated = 0;
  EXPECT_EQ(Refresh_Nachweis_Factors(), 1);
  EXPECT_GT(g->generated, 0);

  // Explicit lists in mode 2 follow the object table; mode 0 stays.
  type_->n_lists = 2;
  type_->object_kind[0] = 6;
  type_->object_kind[1] = 7;
  Init_Object_Table(6, 4);
  for (int n : {5, 7, 8}) Add_Object_Table_Entry(6, n, "Stab");
  auto List = [](std::vector<int> numbers) {
    int* l = static_cast<int*>(std::malloc(sizeof(int) * (numbers.size() + 1)));
    l[0] = static_cast<int>(numbers.size());
    std::copy(numbers.begin(), numbers.end(), l + 1);
    return l;
  };
  check_->selection[0] = 2;
  check_->explicit_list[0] = List({9, 7, 5, 7});
  check_->selection[1] = 2;
  check_->explicit_list[1] = List({1});  // kind 7 has no table: emptied
  check_->selection[2] = 2;
  check_->explicit_list[2] = List({4});  // beyond the type's two lists: kept
  Refresh_Nachweis_Factors();
  ASSERT_NE(check_->explicit_list[0], nullptr);
  EXPECT_EQ(std::vector<int>(check_->explicit_list[0], check_->explicit_list[0] + 3), (std::vector<int>{2, 5, 7}));
  EXPECT_EQ(check_->explicit_list[1], nullptr);
  ASSERT_NE(check_->explicit_list[2], nullptr);
  EXPECT_EQ(check_->explicit_list[2][1], 4);
  Init_Object_Table(6, 0);

  // A check whose type is unknown is left as it is.
  NachweisNode* unknown = Create_NachweisNode();
  unknown->type_number = 999;
  Extremierungsvorschrift* kept = Append_Extremierungsvorschrift(unknown);
  kept->kind = 1;
  Refresh_Nachweis_Factors();
  EXPECT_EQ(kept->line_count, 0);
  EXPECT_EQ(unknown->extr_head, kept);
}

TEST_F(Refresh, LeadingMarksAreRestoredAfterTheRun) {
  std::vector<gentest::Action> actions;
  std::vector<gentest::Case> cases;
  for (int i = 0; i < 130; ++i) {
    actions.push_back({i + 1, 2, 1});
    if (i < 2) cases.push_back({100 + i, i, 0});
  }
  gentest::Fill(actions, cases);
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; i < t->n_actions; ++i) t->actions[i].selected = i % 3 == 0;
  Load_Generierungsvorschrift(nullptr);
  Init_Lkom_Factor_Rows();
  Compute_Standard_Lkom_Factors();
  // Loading set every mark of a variable action; the marks before the run
  // are those now in the table.
  for (int i = 0; i < t->n_actions; ++i) t->actions[i].selected = i % 3 == 0;
  EXPECT_EQ(Generate_Lkoms_Keeping_Leading_Flags(), 130);
  for (int i = 0; i < t->n_actions; ++i) EXPECT_EQ(t->actions[i].selected, i % 3 == 0) << i;
}
