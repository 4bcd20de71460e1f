// The adoption of generated combinations: what the sheet offers at, above
// and beyond the combination limits, its choices by script, and the
// combinations or rule the check gets.
#include "stelvo/nachweise_dialoge/lkom_adoption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator_fixture.h"
#include "support/headless_screen.h"

namespace {

// Runs the adoption step on real check lists, with one check of one type as the target and the
// scratch check holding the candidates. The tests ask for the offer, drive the sheet by script, or
// call the adoption directly, then read the check, the scratch check and the editor's current
// records. Limits, generator parameters, current records and both lists are global, so each test
// starts from the state built in SetUp, and TearDown empties the lists again.
class LkomAdoption : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);  // the pictures
    zktest::open_headless_screen();
    // Checks go before types, because each check points at its type.
    Free_All_Nachweise();
    Free_Nachweis_Types();
    // The first argument is the limit for rules, the last the one for generating at once.
    Set_Lkom_Limits(5000, 5000, 1000, 100);
    Reset_Lkom_Adoption();
    *Nachweis_Current_Records() = {};
    gentest::Fill({{1, 2, 1}}, {{1, 0, 0}});
    type_ = Append_Nachweis_Typ();
    type_->number = 10;
    check_ = Create_NachweisNode();
    check_->type = type_;
    *Lkom_Generator_Params() = {0, 1, 0, 0, 0, 0, 0, 1, 1};
    // Comes after the check and the parameters: the scratch check takes its type from the check
    // that the parameters' first value, index 0, selects.
    Clear_Generated_Lkoms();
  }
  void TearDown() override {
    // The scratch check points at a type as well, so it is cleared while the types still exist.
    Clear_Generated_Lkoms();
    Free_All_Nachweise();
    Free_Nachweis_Types();
    gentest::Fill({}, {});
    Reset_Lkom_Adoption();
    zktest::close_headless_screen();
  }
  // Combinations of the check with the given numbers.
  void Combinations(const std::vector<int>& numbers) {
    for (int n : numbers) {
      // Creating a node only links it into the list; the count is kept by the caller.
      Create_LastkollektivNode(check_)->number = n;
      check_->n_lkom++;
    }
  }
  // Candidates in the scratch check.
  static void Candidates(int n) {
    NachweisNode* s = Generated_Lkom_Check();
    for (int i = 0; i < n; ++i) {
      // Numbers from 100 up make a missing renumbering visible: an adopted candidate must not show
      // up as 100.
      Create_LastkollektivNode(s)->number = 100 + i;
      s->n_lkom++;
    }
  }
  std::vector<int> Numbers() const {
    std::vector<int> out;
    for (const LastkollektivNode* l = check_->lkom_head; l; l = l->next) {
      // Adopted candidates come from the scratch check, so their owner must have changed along
      // with the list.
      EXPECT_EQ(l->owner, check_);
      out.push_back(l->number);
    }
    return out;
  }
  NachweisTyp* type_ = nullptr;
  NachweisNode* check_ = nullptr;
};

// With the program's limits (immediate 100, rules 5000, generation 5000).
TEST_F(LkomAdoption, OfferAtAndBeyondTheLimits) {
  // Both limits are inclusive: 100 may still be generated at once, 101 only stored as a rule, and
  // 5001 neither. Where both ways are open, the rule is preselected.
  const struct {
    int found;
    bool editing, allowed;
    bool store, now, rule;
    int preselected;
  } cases[] = {
      {0, false, true, true, true, true, LKOM_ADOPT_RULE},
      {100, false, true, true, true, true, LKOM_ADOPT_RULE},
      {101, false, true, true, false, true, LKOM_ADOPT_RULE},
      {5000, false, true, true, false, true, LKOM_ADOPT_RULE},
      {5001, false, true, true, false, false, LKOM_ADOPT_NOTHING},
      {50, false, false, false, true, false, LKOM_ADOPT_NOW},
      {101, false, false, false, false, false, LKOM_ADOPT_NOTHING},
      {50, true, true, true, true, true, LKOM_ADOPT_RULE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.found) + (c.editing ? " editing" : "") + (c.allowed ? "" : " no rules"));
    Set_Lkom_Rule_Storing_Allowed(c.allowed);
    const Lkom_Adoption_Offer o = Lkom_Adoption_Offer_For(c.found, c.editing);
    EXPECT_EQ(o.store_offered, c.store);
    EXPECT_EQ(o.now_possible, c.now);
    EXPECT_EQ(o.rule_possible, c.rule);
    EXPECT_EQ(o.preselected, c.preselected);
  }
  // Without a rule limit no rule is offered, not even for an edited rule.
  Set_Lkom_Rule_Storing_Allowed(1);
  Set_Lkom_Limits(0, 5000, 1000, 100);
  // 50 is within the immediate limit of 100, so generating now is the choice left.
  EXPECT_EQ(Lkom_Adoption_Offer_For(50, true).preselected, LKOM_ADOPT_NOW);
}

TEST_F(LkomAdoption, CountLine) {
  // A run that exceeds the limit reports limit + 1, so 5001 stands for an unknown larger number
  // and the text names the limit instead.
  const struct {
    int found;
    const char* text;
  } cases[] = {{0, "0 Lastkollektive."}, {5000, "5000 Lastkollektive."}, {5001, "über 5000 Lastkollektive."}};
  for (const auto& c : cases) {
    char text[64];
    Lkom_Adoption_Count_Text(c.found, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

// The choices by script: generating now within the limit, refused above
// it, a warning while a rule is edited, nothing beyond both limits.
TEST_F(LkomAdoption, SheetChoices) {
  const std::string shot = zktest::screenshot_path("nachweise", "uebernahme.png");
  Generierungsvorschrift rule{};
  const struct {
    int found;
    bool editing;
    std::string script;
    int result, choice;
  } cases[] = {
      {100, false, "sheet \"Übernahmemodus\"\nset 1 0\nscreenshot \"" + shot + "\"\nbutton 10\n", 1, LKOM_ADOPT_NOW},
      {101, false, "set 1 0\nanswer ok \"zu viele\"\nbutton 10\n", 1, LKOM_ADOPT_RULE},
      {50, true, "set 1 0\nanswer ok \"aufgegeben.\"\nbutton 10\n", 1, LKOM_ADOPT_NOW},
      {50, false, "button 11\n", 0, LKOM_ADOPT_RULE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    zktest::load_script(c.script);
    // Choice -1 and tick 1 are values the sheet must overwrite, so the checks below cannot pass on
    // leftovers.
    Lkom_Adoption a{check_, c.editing ? &rule : nullptr, c.found, -1, 1};
    EXPECT_EQ(Ask_Lkom_Adoption(&a), c.result);
    EXPECT_EQ(a.choice, c.choice);
    EXPECT_EQ(a.delete_existing, 0);  // the box starts unticked
    // A message box that never appeared would leave its answer step in the script.
    EXPECT_EQ(zw::peek_step(), nullptr);
  }
  EXPECT_GT(zktest::dark_pixels(shot), 2000u);

  // Beyond both limits only cancel, help and the overview remain.
  zw::register_verb("probe", [](const zw::ScriptStep&, const std::string&) {
    EXPECT_EQ(zw::control_activity(1), -1);
    EXPECT_EQ(zw::control_activity(10), -1);
    EXPECT_EQ(zw::control_activity(11), 1);
    EXPECT_EQ(zw::control_activity(2), 1);
    return true;
  });
  // The probe runs while the sheet waits; button 11 then cancels, as the sheet would not return
  // otherwise.
  zktest::load_script("probe\nbutton 11\n");
  Lkom_Adoption beyond{check_, nullptr, 5001, -1, 0};
  EXPECT_EQ(Ask_Lkom_Adoption(&beyond), 0);
  EXPECT_EQ(beyond.choice, LKOM_ADOPT_NOTHING);
}

// The overview shows the candidates; the editor then has no current
// combination.
TEST_F(LkomAdoption, OverviewOfTheCandidates) {
  Candidates(2);
  Combinations({1});
  // Set to a real combination first, so that the null at the end shows a change.
  Nachweis_Current_Records()->lkom = check_->lkom_head;
  zktest::load_script("button 2\nsheet \"die generierten Lastkollektive\"\nbutton 1\nbutton 11\n");
  Lkom_Adoption a{check_, nullptr, 2, -1, 0};
  EXPECT_EQ(Ask_Lkom_Adoption(&a), 0);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(Nachweis_Current_Records()->lkom, nullptr);
}

TEST_F(LkomAdoption, GeneratingNowAppendsAndNumbersFromOne) {
  // With 4, 7, 9 and two candidates the whole list is renumbered 1 to 5; the tick removes the old
  // ones first, leaving 1 and 2. Without candidates or tick, 4, 7, 9 keep their numbers.
  const struct {
    std::vector<int> existing;
    int candidates, tick;
    std::vector<int> numbers;
  } cases[] = {
      {{1, 2, 3}, 2, 0, {1, 2, 3, 4, 5}},
      {{4, 7, 9}, 2, 0, {1, 2, 3, 4, 5}},
      {{4, 7, 9}, 2, 1, {1, 2}},
      {{4, 7, 9}, 0, 0, {4, 7, 9}},
      {{4, 7, 9}, 0, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.candidates) + " candidates, tick " + std::to_string(c.tick));
    while (check_->lkom_head) Free_LastkollektivNode(check_->lkom_head);
    Combinations(c.existing);
    Candidates(c.candidates);
    Adopt_Generated_Lkoms({check_, nullptr, c.candidates, LKOM_ADOPT_NOW, c.tick});
    EXPECT_EQ(Numbers(), c.numbers);
    EXPECT_EQ(check_->n_lkom, static_cast<int>(c.numbers.size()));
    EXPECT_EQ(Generated_Lkom_Check()->lkom_head, nullptr);
    EXPECT_EQ(Generated_Lkom_Check()->n_lkom, 0);
    EXPECT_EQ(Nachweis_Current_Records()->check, check_);
  }
}

// Generating now while a rule is edited replaces the rule; storing keeps
// the rule and drops the candidates.
TEST_F(LkomAdoption, GeneratingNowReplacesTheEditedRule) {
  Generierungsvorschrift* rule = Create_Generierungsvorschrift(check_);
  check_->n_gen++;
  Candidates(3);
  Adopt_Generated_Lkoms({check_, rule, 3, LKOM_ADOPT_NOW, 0});
  EXPECT_EQ(check_->n_gen, 0);
  EXPECT_EQ(check_->gen_head, nullptr);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
  // The replaced rule is gone from the check, so the current record must not point at it.
  EXPECT_EQ(Nachweis_Current_Records()->gen, nullptr);
}

TEST_F(LkomAdoption, StoringMakesOrUpdatesARule) {
  Combinations({1, 2});
  Candidates(2);
  Adopt_Generated_Lkoms({check_, nullptr, 2, LKOM_ADOPT_RULE, 1});
  ASSERT_EQ(check_->n_gen, 1);
  Generierungsvorschrift* rule = check_->gen_head;
  // The name is padded with blanks to 30 characters.
  EXPECT_STREQ(rule->name, "Generierungsvorschrift 1      ");
  // Taken from the generator parameters, where SetUp put rule 1.
  EXPECT_EQ(rule->rule_index, 1);
  EXPECT_EQ(check_->n_lkom, 0);  // the tick
  EXPECT_EQ(Generated_Lkom_Check()->lkom_head, nullptr);
  EXPECT_EQ(Nachweis_Current_Records()->gen, rule);

  // Passing an existing rule rewrites it in place from the parameters: same node, count still 1,
  // index now 3, even with 0 combinations found.
  Lkom_Generator_Params()->rule = 3;
  Adopt_Generated_Lkoms({check_, rule, 0, LKOM_ADOPT_RULE, 0});
  EXPECT_EQ(check_->n_gen, 1);
  EXPECT_EQ(check_->gen_head, rule);
  EXPECT_EQ(rule->rule_index, 3);
}

}  // namespace
