// The combination generator against tables worked by hand: the passes of
// each superposition rule with the standard factors of the factor tables,
// and the candidates, filters, limits and interruptions of a run.
#include "stelvo/nachweise/lkom_generator.h"

#include <gtest/gtest.h>

#include "generator_fixture.h"
#include <algorithm>

#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "stelvo/nachweise_dialoge/nachweis_tree.h"
#include "stelvo/nachweise/lkom_candidates.h"
#include "stelvo/screens/screen_progress.h"

using namespace gentest;

namespace {

// A permanent action G, a category-A imposed action Q and a wind action W
// (category index 7), one load case each: load cases 1, 2 and 3.
void G_Q_W() { Fill({{1, 1, 0}, {2, 2, 0}, {3, 2, 7}}, {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}}); }

class Generator : public GeneratorTest {
 protected:
  void Progress_Of_Twenty_Imperfections(int rule, size_t kept);
};

}  // namespace

// EN 1990 expression (6.10), each variable action leading in turn. The
// odometer turns load case 1 fastest (state 1 favourable, 2 unfavourable);
// the pass of Q keeps the candidates with Q unfavourable, then the pass of
// W those with W unfavourable. Factors from the built-in tables:
// G 1.35 / 1.0, Q and W 1.5 / 0 (a favourable variable action has no line),
// psi 1.0 leading, psi0 0.7 for Q and 0.6 for W accompanying.
TEST_F(Generator, EurocodeUltimateIsExpression610) {
  G_Q_W();
  Generate_Standard(1);
  Expect_Combinations({
      {1, 1, {{1, 1, 1.0, 1.0}, {2, 1, 1.5, 1.5}}},
      {2, 1, {{1, 1, 1.35, 1.35}, {2, 1, 1.5, 1.5}}},
      {3, 1, {{1, 1, 1.0, 1.0}, {2, 1, 1.5, 1.5}, {3, 0.6, 1.5, 0.9}}},
      {4, 1, {{1, 1, 1.35, 1.35}, {2, 1, 1.5, 1.5}, {3, 0.6, 1.5, 0.9}}},
      {5, 2, {{1, 1, 1.0, 1.0}, {3, 1, 1.5, 1.5}}},
      {6, 2, {{1, 1, 1.35, 1.35}, {3, 1, 1.5, 1.5}}},
      {7, 2, {{1, 1, 1.0, 1.0}, {2, 0.7, 1.5, 1.05}, {3, 1, 1.5, 1.5}}},
      {8, 2, {{1, 1, 1.35, 1.35}, {2, 0.7, 1.5, 1.05}, {3, 1, 1.5, 1.5}}},
  });
  const LastkollektivNode* first = Generated_Lkom_Check()->lkom_head;
  EXPECT_STREQ(first->name, "Lastkollektiv Auto #1         ");
  EXPECT_EQ(first->rule, 2);
  EXPECT_EQ(first->limit_state[0], 1);
}

// DIN 1055-100 with its three sets of partial factors for the permanent
// action (1.35 / 1.0, 1.1 / 0.9, 1.05 / 0.95); everything else as above.
TEST_F(Generator, Din1055EachSet) {
  const struct {
    double sup, inf;
  } sets[3] = {{1.35, 1.0}, {1.1, 0.9}, {1.05, 0.95}};
  for (int set = 0; set < 3; ++set) {
    SCOPED_TRACE("set " + std::to_string(set + 1));
    G_Q_W();
    Generate_Standard(0, 0, set);
    const double s = sets[set].sup, i = sets[set].inf;
    Expect_Combinations({
        {1, 1, {{1, 1, i, i}, {2, 1, 1.5, 1.5}}},
        {2, 1, {{1, 1, s, s}, {2, 1, 1.5, 1.5}}},
        {3, 1, {{1, 1, i, i}, {2, 1, 1.5, 1.5}, {3, 0.6, 1.5, 0.9}}},
        {4, 1, {{1, 1, s, s}, {2, 1, 1.5, 1.5}, {3, 0.6, 1.5, 0.9}}},
        {5, 2, {{1, 1, i, i}, {3, 1, 1.5, 1.5}}},
        {6, 2, {{1, 1, s, s}, {3, 1, 1.5, 1.5}}},
        {7, 2, {{1, 1, i, i}, {2, 0.7, 1.5, 1.05}, {3, 1, 1.5, 1.5}}},
        {8, 2, {{1, 1, s, s}, {2, 0.7, 1.5, 1.05}, {3, 1, 1.5, 1.5}}},
    });
    EXPECT_EQ(Generated_Lkom_Check()->lkom_head->rule, 1);
  }
}

// DIN 18800: the main pass takes every candidate with psi 0.9 ("HK") for
// the variable actions; the secondary pass of each marked action allows
// only it and the permanent action to act unfavourably, with psi 1.0
// ("NK"). Its candidates equal to main combinations are discarded.
TEST_F(Generator, Din18800MainAndSecondaryPasses) {
  G_Q_W();
  Generate_Standard(2);
  const double h = 0.9 * 1.5;
  Expect_Combinations({
      {1, 0, {{1, 1, 1.0, 1.0}}},
      {2, 0, {{1, 1, 1.35, 1.35}}},
      {3, 0, {{1, 1, 1.0, 1.0}, {2, 0.9, 1.5, h}}},
      {4, 0, {{1, 1, 1.35, 1.35}, {2, 0.9, 1.5, h}}},
      {5, 0, {{1, 1, 1.0, 1.0}, {3, 0.9, 1.5, h}}},
      {6, 0, {{1, 1, 1.35, 1.35}, {3, 0.9, 1.5, h}}},
      {7, 0, {{1, 1, 1.0, 1.0}, {2, 0.9, 1.5, h}, {3, 0.9, 1.5, h}}},
      {8, 0, {{1, 1, 1.35, 1.35}, {2, 0.9, 1.5, h}, {3, 0.9, 1.5, h}}},
      {9, 1, {{1, 1, 1.0, 1.0}, {2, 1, 1.5, 1.5}}},
      {10, 1, {{1, 1, 1.35, 1.35}, {2, 1, 1.5, 1.5}}},
      {11, 1, {{1, 1, 1.0, 1.0}, {3, 1, 1.5, 1.5}}},
      {12, 1, {{1, 1, 1.35, 1.35}, {3, 1, 1.5, 1.5}}},
  });
  EXPECT_EQ(Generated_Lkom_Check()->lkom_head->rule, 4);
}

// The characteristic rule with the type's factor 1.2: every partial factor
// of the old-standard tables (1.0; favourable 1.0 for G, 0 otherwise) times
// 1.2, psi 1. G favourable and unfavourable give equal lines, so every
// second candidate is a duplicate.
TEST_F(Generator, CharacteristicWithFactor) {
  type_->char_factor = 1.2;
  G_Q_W();
  Generate_Standard(3);
  Expect_Combinations({
      {1, 0, {{1, 1, 1.2, 1.2}}},
      {2, 0, {{1, 1, 1.2, 1.2}, {2, 1, 1.2, 1.2}}},
      {3, 0, {{1, 1, 1.2, 1.2}, {3, 1, 1.2, 1.2}}},
      {4, 0, {{1, 1, 1.2, 1.2}, {2, 1, 1.2, 1.2}, {3, 1, 1.2, 1.2}}},
  });
  EXPECT_EQ(Generated_Lkom_Check()->lkom_head->rule, 8);
}

// The Part's candidate cases under user-defined factors per action
// (psi dom, psi sub, gamma sup, gamma inf).
TEST_F(Generator, CandidatesAndFilters) {
  struct Setup {
    const char* name;
    std::vector<Action> actions;
    std::vector<Case> cases;
    std::vector<std::vector<double>> factors;
    int rule;
    std::vector<int> modes;  // per load case; empty: all 3
    bool no_marks;           // no action may lead
    std::vector<Combination> expected;
  } setups[] = {
      // Both favourable first; gamma inf 0 leaves that candidate without
      // lines, so it is discarded and the numbering goes on without it.
      {"two independent",
       {{1, 2, 0}, {2, 2, 0}},
       {{1, 0, 0}, {2, 1, 0}},
       {{1, 1, 1.5, 0}, {1, 1, 1.2, 0}},
       3,
       {},
       false,
       {{1, 0, {{1, 1, 1.5, 1.5}}}, {2, 0, {{2, 1, 1.2, 1.2}}}, {3, 0, {{1, 1, 1.5, 1.5}, {2, 1, 1.2, 1.2}}}}},
      // Load case 1 always unfavourable: only candidates with it unfavourable.
      {"mode filter",
       {{1, 2, 0}, {2, 2, 0}},
       {{1, 0, 0}, {2, 1, 0}},
       {{1, 1, 2, 1}, {1, 1, 2, 1}},
       3,
       {2, 3},
       false,
       {{1, 0, {{1, 1, 2, 2}, {2, 1, 1, 1}}}, {2, 0, {{1, 1, 2, 2}, {2, 1, 2, 2}}}}},
      // A, B, C alternatives of group A of their action, D independent: for
      // each selected member the four direction pairs with D, the member
      // turning fastest; the unselected members have no line.
      {"alternative group",
       {{1, 2, 0}, {2, 2, 0}},
       {{1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 1, 0}},
       {{1, 1, 2, 1}, {1, 1, 3, 1}},
       3,
       {},
       false,
       {{1, 0, {{1, 1, 1, 1}, {4, 1, 1, 1}}},
        {2, 0, {{1, 1, 2, 2}, {4, 1, 1, 1}}},
        {3, 0, {{1, 1, 1, 1}, {4, 1, 3, 3}}},
        {4, 0, {{1, 1, 2, 2}, {4, 1, 3, 3}}},
        {5, 0, {{2, 1, 1, 1}, {4, 1, 1, 1}}},
        {6, 0, {{2, 1, 2, 2}, {4, 1, 1, 1}}},
        {7, 0, {{2, 1, 1, 1}, {4, 1, 3, 3}}},
        {8, 0, {{2, 1, 2, 2}, {4, 1, 3, 3}}},
        {9, 0, {{3, 1, 1, 1}, {4, 1, 1, 1}}},
        {10, 0, {{3, 1, 2, 2}, {4, 1, 1, 1}}},
        {11, 0, {{3, 1, 1, 1}, {4, 1, 3, 3}}},
        {12, 0, {{3, 1, 2, 2}, {4, 1, 3, 3}}}}},
      // No action may lead: every action leads in turn, also the permanent
      // one (psi dom for the leader, psi sub for the others).
      {"no may-lead marks",
       {{1, 1, 0}, {2, 2, 0}},
       {{1, 0, 0}, {2, 1, 0}},
       {{1, 1, 1.35, 1.0}, {1.0, 0.7, 1.5, 0}},
       0,
       {},
       true,
       {{1, 0, {{1, 1, 1.35, 1.35}}},
        {2, 0, {{1, 1, 1.35, 1.35}, {2, 0.7, 1.5, 1.05}}},
        {3, 1, {{1, 1, 1.0, 1.0}, {2, 1, 1.5, 1.5}}},
        {4, 1, {{1, 1, 1.35, 1.35}, {2, 1, 1.5, 1.5}}}}},
  };
  for (const Setup& s : setups) {
    SCOPED_TRACE(s.name);
    Fill(s.actions, s.cases);
    Load_Generierungsvorschrift(nullptr);
    if (s.no_marks)
      for (int i = 0; i < Get_Flat_Load_Tables()->n_actions; ++i) Flat_Load_Tables_For_Update()->actions[i].selected = 0;
    for (size_t i = 0; i < s.modes.size(); ++i) Flat_Load_Tables_For_Update()->cases[i].generator[LKOM_MODE] = s.modes[i];
    User_Factors(s.factors);
    Lkom_Generator_Params()->rule = s.rule;
    Do_Generate_Lkoms();
    Expect_Combinations(s.expected);
  }
}

// A non-linear check type enumerates the subsets of the imperfections, each
// included one with both signs: {}, {1}+, {1}-, {2}+, {2}-, then {1, 2}
// with (+, +), (-, +), (+, -), (-, -). Load case 1 acts always
// unfavourably, so each subset yields one combination.
TEST_F(Generator, ImperfectionSubsetsAndSigns) {
  type_->calc_mode = 2;
  Fill({{1, 2, 0}}, {{1, 0, 0}}, 2);
  Load_Generierungsvorschrift(nullptr);
  Flat_Load_Tables_For_Update()->cases[0].generator[LKOM_MODE] = 2;
  User_Factors({{1, 1, 2, 1}});
  *Lkom_Generator_Params() = {0, 3, 0, 0, 1, 1, 1, 1, 1};
  Do_Generate_Lkoms();
  const Line lc = {1, 1, 2, 2};
  auto imp = [](int n, double sign) { return Line{-n, 1, sign, sign}; };
  Expect_Combinations({
      {1, 0, {lc}},
      {2, 0, {lc, imp(1, 1)}},
      {3, 0, {lc, imp(1, -1)}},
      {4, 0, {lc, imp(2, 1)}},
      {5, 0, {lc, imp(2, -1)}},
      {6, 0, {lc, imp(1, 1), imp(2, 1)}},
      {7, 0, {lc, imp(1, -1), imp(2, 1)}},
      {8, 0, {lc, imp(1, 1), imp(2, -1)}},
      {9, 0, {lc, imp(1, -1), imp(2, -1)}},
  });
  // Without the two switches only the subsets of exactly one imperfection
  // with sign +1 remain.
  *Lkom_Generator_Params() = {0, 3, 0, 0, 0, 0, 0, 1, 1};
  Do_Generate_Lkoms();
  Expect_Combinations({{1, 0, {lc, imp(1, 1)}}, {2, 0, {lc, imp(2, 1)}}});
}

// On a linear check type imperfections are not enumerated: one that must
// always be included rejects every candidate.
TEST_F(Generator, ImperfectionModeOnLinearType) {
  Fill({{1, 2, 0}}, {{1, 0, 0}}, 1);
  Load_Generierungsvorschrift(nullptr);
  Flat_Load_Tables_For_Update()->imperfections[0].generator[LKOM_MODE] = 2;
  User_Factors({{1, 1, 2, 1}});
  Lkom_Generator_Params()->rule = 3;
  Do_Generate_Lkoms();
  Expect_Combinations({});
}

// Four independent load cases give 16 distinct combinations; with the
// generation limit 5 the rule is refused before it runs: the count says
// "over the limit" (6), nothing is kept, and a rule stored from it carries -6.
TEST_F(Generator, GenerationLimit) {
  Fill({{1, 2, 0}}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  Load_Generierungsvorschrift(nullptr);
  User_Factors({{1, 1, 2, 1}});
  Lkom_Generator_Params()->rule = 3;
  Do_Generate_Lkoms();
  EXPECT_EQ(N_Generated_Lkoms_Exist(), 16);
  Set_Lkom_Limits(5, 5, 5, 5);
  Do_Generate_Lkoms();
  EXPECT_EQ(N_Generated_Lkoms_Exist(), 6);
  EXPECT_EQ(Generated_Lkom_Check()->n_lkom, 0);
  Generierungsvorschrift* rule = Store_Generierungsvorschrift(check_, nullptr);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->generated, -6);
}

// Load counts around the limit 5000 under expression (6.10): a permanent
// case G and a cases of Q and b of W, Q and W leading in turn. Counted by
// hand: the pass of Q keeps 2 (G) x (2^a - 1) (Q, one unfavourable at
// least) x 2^b (W) combinations, the pass of W 2 x 2^a x (2^b - 1), none
// equal across passes, so 2 (2^(a+b+1) - 2^a - 2^b) in all. Up to the limit
// every combination is kept; beyond it the run ends at limit + 1, either
// by running into it or, where one pass alone exceeds it, refused before
// it starts with nothing kept. 20 + 20 and 30 + 30 cases end at once.
TEST_F(Generator, LoadCountsAroundTheLimit) {
  struct Row {
    int a, b, limit;
    int count;  // the count the run answers
    int kept;   // combinations in the scratch check
  } rows[] = {
      {5, 5, 5000, 3968, 3968},  // below
      {5, 5, 3968, 3968, 3968},  // at
      {5, 5, 3967, 3968, 3968},  // one above: the run reaches the limit
      {6, 5, 5000, 5001, 5001},  // 8000: no pass alone exceeds, the run reaches the limit
      {7, 6, 5000, 5001, 0},     // 32512, the pass of Q alone 16256: refused
      {20, 20, 5000, 5001, 0},
      {30, 30, 5000, 5001, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.a) + " + " + std::to_string(r.b) + " below " + std::to_string(r.limit));
    std::vector<Case> cases = {{1, 0, 0}};
    for (int i = 0; i < r.a + r.b; ++i) cases.push_back({2 + i, i < r.a ? 1 : 2, 0});
    Fill({{1, 1, 0}, {2, 2, 0}, {3, 2, 7}}, cases);
    Set_Lkom_Limits(r.limit, r.limit, 1000, 100);
    Generate_Standard(1);
    EXPECT_EQ(N_Generated_Lkoms_Exist(), r.count);
    EXPECT_EQ(Generated_Lkom_Check()->n_lkom, r.kept);
  }
}

// Load cases whose two directions give the same line lead to equal
// combinations, which the run keeps once: 14 cases of which 4 have gamma
// sup = gamma inf give 2^10 = 1024 combinations, far below the 2^14
// candidates, and are not refused under the limit 1500.
TEST_F(Generator, EqualCombinationsDoNotCountAgainstTheLimit) {
  std::vector<Case> cases;
  for (int i = 0; i < 14; ++i) cases.push_back({1 + i, i < 10 ? 0 : 1, 0});
  Fill({{1, 2, 0}, {2, 2, 0}}, cases);
  Set_Lkom_Limits(1500, 1500, 1000, 100);
  Load_Generierungsvorschrift(nullptr);
  User_Factors({{1, 1, 2, 1}, {1, 1, 1.5, 1.5}});
  Lkom_Generator_Params()->rule = 3;
  Do_Generate_Lkoms();
  EXPECT_EQ(N_Generated_Lkoms_Exist(), 1024);
  EXPECT_EQ(Generated_Lkom_Check()->n_lkom, 1024);
}

// 40 load cases of an action Z whose factors are all 0 (a load that does
// not act in the design situation) among G (case 1) and Q (case 22): they
// give no line in either direction, so the run keeps what it keeps without
// them, in the same order, instead of turning 2^40 directions in vain.
// Worked by hand under (6.10) with user factors G 1.35 / 1.0, Q 1.5 / 0
// with psi0 0.7, G turning fastest. The pass of Q keeps G 1.0 and 1.35
// with Q leading. In the pass of Z a Z case must act unfavourably: the
// first (case 2) does so without a line, so the pass keeps G alone (1.0,
// 1.35), then with Q accompanying (1.05).
TEST_F(Generator, LoadCasesWithoutLinesDoNotMultiplyTheCandidates) {
  std::vector<Case> cases = {{1, 0, 0}};
  for (int i = 0; i < 20; ++i) cases.push_back({2 + i, 2, 0});
  cases.push_back({22, 1, 0});
  for (int i = 0; i < 20; ++i) cases.push_back({23 + i, 2, 0});
  Fill({{1, 1, 0}, {2, 2, 0}, {3, 2, 0}}, cases);
  Load_Generierungsvorschrift(nullptr);
  User_Factors({{1, 1, 1.35, 1.0}, {1, 0.7, 1.5, 0}, {0, 0, 0, 0}});
  Lkom_Generator_Params()->rule = 1;
  Do_Generate_Lkoms();
  Expect_Combinations({
      {1, 1, {{1, 1, 1.0, 1.0}, {22, 1, 1.5, 1.5}}},
      {2, 1, {{1, 1, 1.35, 1.35}, {22, 1, 1.5, 1.5}}},
      {3, 2, {{1, 1, 1.0, 1.0}}},
      {4, 2, {{1, 1, 1.35, 1.35}}},
      {5, 2, {{1, 1, 1.0, 1.0}, {22, 0.7, 1.5, 1.05}}},
      {6, 2, {{1, 1, 1.35, 1.35}, {22, 0.7, 1.5, 1.05}}},
  });
  // Without the leading filter no Z case need act unfavourably: the pass
  // of Z keeps G alone first (G favourable, then unfavourable), then G
  // with Q accompanying.
  Lkom_Generator_Params()->leading_unfavourable = 0;
  Do_Generate_Lkoms();
  Expect_Combinations({
      {1, 1, {{1, 1, 1.0, 1.0}}},
      {2, 1, {{1, 1, 1.35, 1.35}}},
      {3, 1, {{1, 1, 1.0, 1.0}, {22, 1, 1.5, 1.5}}},
      {4, 1, {{1, 1, 1.35, 1.35}, {22, 1, 1.5, 1.5}}},
      {5, 2, {{1, 1, 1.0, 1.0}, {22, 0.7, 1.5, 1.05}}},
      {6, 2, {{1, 1, 1.35, 1.35}, {22, 0.7, 1.5, 1.05}}},
  });
}

// Keys typed during a run are read one a candidate; Esc ends the run with
// what was kept so far. Without keys the run keeps four combinations.
TEST_F(Generator, EscEndsRun) {
  Fill({{1, 2, 0}, {2, 2, 0}}, {{1, 0, 0}, {2, 1, 0}});
  Load_Generierungsvorschrift(nullptr);
  User_Factors({{1, 0.5, 1.5, 0}, {1, 0.5, 1.5, 0}});
  Do_Generate_Lkoms();
  EXPECT_EQ(N_Generated_Lkoms_Exist(), 4);
  zw::clear_events();
  zw::push_key('a');
  zw::push_key('b');
  zw::push_key(27);
  zw::push_key('c');
  Do_Generate_Lkoms();
  // Candidates of Q1's pass: both favourable (rejected), Q1 unfavourable
  // (kept), Q2 unfavourable (rejected, Esc read).
  Expect_Combinations({{1, 0, {{1, 1, 1.5, 1.5}}}});
  EXPECT_EQ(Lkom_Run_Cancelled(), 1);
  EXPECT_EQ(hitkey(), 'c');
  zw::clear_events();
  // Rules 2 and 3 poll as well: Esc read at the first candidate (both
  // favourable, no line) ends the run with nothing kept.
  // Without a key rule 2 keeps 5 (the main pass each case alone and both,
  // then each action's secondary pass it alone with psi 1), rule 3 keeps 3.
  for (const auto& [rule, all] : {std::pair{2, 5}, {3, 3}}) {
    SCOPED_TRACE("rule " + std::to_string(rule));
    Lkom_Generator_Params()->rule = rule;
    zw::push_key(27);
    Do_Generate_Lkoms();
    Expect_Combinations({});
    EXPECT_EQ(Lkom_Run_Cancelled(), 1);
    Do_Generate_Lkoms();
    EXPECT_EQ(N_Generated_Lkoms_Exist(), all);
    EXPECT_EQ(Lkom_Run_Cancelled(), 0);
  }
  // Within a batch an Esc ends every later run at once; after the batch
  // runs go on as before.
  Begin_Lkom_Batch();
  zw::push_key(27);
  Do_Generate_Lkoms();
  Do_Generate_Lkoms();
  Expect_Combinations({});
  EXPECT_EQ(Lkom_Run_Cancelled(), 1);
  End_Lkom_Batch();
  Do_Generate_Lkoms();
  EXPECT_EQ(N_Generated_Lkoms_Exist(), 3);
  zw::clear_events();
}

// A creation that fails ends the run; the count is what was kept.
TEST_F(Generator, FailedCreationKeepsCount) {
  Fill({{1, 2, 0}}, {{1, 0, 0}, {2, 0, 0}});
  Load_Generierungsvorschrift(nullptr);
  User_Factors({{1, 1, 2, 1}});
  Lkom_Generator_Params()->rule = 3;
  Fail_Lkom_Creation(3);
  testing::internal::CaptureStdout();
  Do_Generate_Lkoms();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // the tree agrees
  Expect_Combinations({{1, 0, {{1, 1, 1, 1}, {2, 1, 1, 1}}}, {2, 0, {{1, 1, 2, 2}, {2, 1, 1, 1}}}});
}

// 245 alternative folders get the group codes 11 ... 255; the two load
// cases of the last one stay alternatives of group 255.
TEST_F(Generator, GroupCodesAbove250) {
  std::vector<Folder> folders(245, Folder{1, 0, -1});
  Fill({{1, 2, 0}}, {{1, 0, -245}, {2, 0, -245}}, 0, folders);
  ASSERT_EQ(Get_Flat_Load_Tables()->highest_group, 255);
  Load_Generierungsvorschrift(nullptr);
  User_Factors({{1, 1, 2, 1}});
  Lkom_Generator_Params()->rule = 3;
  Do_Generate_Lkoms();
  EXPECT_EQ(Lkom_Alternative_Groups(), 255);
  Expect_Combinations({{1, 0, {{1, 1, 1, 1}}}, {2, 0, {{1, 1, 2, 2}}}, {3, 0, {{2, 1, 1, 1}}}, {4, 0, {{2, 1, 2, 2}}}});
}

// DIN 18800 without main combinations and without marked actions keeps
// nothing; with one marked action only its secondary pass runs.
TEST_F(Generator, Din18800WithoutMainPass) {
  G_Q_W();
  Load_Generierungsvorschrift(nullptr);
  Init_Lkom_Factor_Rows();
  *Lkom_Generator_Params() = {0, 2, 0, 0, 0, 0, 0, 1, 0};
  Compute_Standard_Lkom_Factors();
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; i < t->n_actions; ++i) t->actions[i].selected = 0;
  Do_Generate_Lkoms();
  Expect_Combinations({});
  // The run sets every mark again.
  EXPECT_EQ(t->actions[0].selected + t->actions[1].selected + t->actions[2].selected, 3);
  t->actions[0].selected = t->actions[1].selected = 0;
  Do_Generate_Lkoms();
  Expect_Combinations({{1, 1, {{1, 1, 1.0, 1.0}}},
                       {2, 1, {{1, 1, 1.35, 1.35}}},
                       {3, 1, {{1, 1, 1.0, 1.0}, {3, 1, 1.5, 1.5}}},
                       {4, 1, {{1, 1, 1.35, 1.35}, {3, 1, 1.5, 1.5}}}});
}

// The check index selects the check whose type the scratch check takes; an
// index beyond the list selects the first check. Accidental and earthquake
// actions are told by the load cases of a combination's lines.
TEST_F(Generator, CheckIndexAndSituationOfLines) {
  NachweisTyp* nonlinear = Append_Nachweis_Typ();
  nonlinear->calc_mode = 2;
  Create_NachweisNode()->type = nonlinear;
  const struct {
    int index;
    const NachweisTyp* type;
    int imperfections;
  } cases[] = {{0, type_, 0}, {1, nonlinear, 1}, {5, type_, 0}};
  for (const auto& c : cases) {
    Lkom_Generator_Params()->check_index = c.index;
    Clear_Generated_Lkoms();
    EXPECT_EQ(Generated_Lkom_Check()->type, c.type) << c.index;
    EXPECT_EQ(Lkom_Imperfection_Switch(), c.imperfections) << c.index;
  }
  Lkom_Generator_Params()->check_index = 0;

  Fill({{1, 2, 0}, {2, 99, 10}, {3, 100, 10}}, {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}});
  Lastkollektivfaktor lines[3] = {{1, 0, 1, 1, 1}, {2, 0, 1, 1, 1}, {3, 0, 1, 1, 1}};
  LastkollektivNode l = {};
  l.lines = lines;
  const struct {
    int count;
    int first;
    int accidental, earthquake;
  } combos[] = {{1, 0, 0, 0}, {2, 0, 1, 0}, {1, 2, 0, 1}, {2, 1, 1, 1}, {0, 0, 0, 0}};
  for (const auto& c : combos) {
    l.lines = lines + c.first;
    l.line_count = c.count;
    EXPECT_EQ(Lkom_Has_Accidental_Action(&l), c.accidental) << c.count << c.first;
    EXPECT_EQ(Lkom_Has_Earthquake_Action(&l), c.earthquake) << c.count << c.first;
  }
  EXPECT_EQ(Lkom_Has_Accidental_Action(nullptr), 0);
}

// With the editor open a run shows a progress bar at the dialog's place and,
// after each million candidates of any rule, the text of the count, which
// it erases at the end. Twenty imperfections of a non-linear check give 2^20
// subsets, of which only the twenty of exactly one imperfection (sign +)
// pass without the switches; load case 1 acts always unfavourably, so each
// passing subset keeps one combination whatever the rule.
TEST_F(Generator, ProgressWhileTheEditorIsOpen) {
  for (const int rule : {1, 2, 3}) {
    SCOPED_TRACE("rule " + std::to_string(rule));
    Progress_Of_Twenty_Imperfections(rule, 20);
  }
}

// A window group of load cases turns as one: 64 cases of one group give the
// two combinations all favourable and all unfavourable, from two candidates
// rather than 2^64 (a run that turned each case would not end).
TEST_F(Generator, AWindowGroupTurnsItsCasesTogether) {
  std::vector<Case> cases;
  for (int i = 1; i <= 64; ++i) cases.push_back({i, 0, 0});
  Fill({{1, 2, 0}}, cases);
  Load_Generierungsvorschrift(nullptr);
  for (int i = 0; i < 64; ++i)
    Append_Lkom_Window_Entry(Lkom_Group_List(1), LKOM_ENTRY_CASE, &Flat_Load_Tables_For_Update()->cases[i]);
  User_Factors({{1, 1, 2, 1}});
  Lkom_Generator_Params()->rule = 3;
  Do_Generate_Lkoms();
  std::vector<Line> favourable, unfavourable;
  for (int i = 1; i <= 64; ++i) favourable.push_back({i, 1, 1, 1}), unfavourable.push_back({i, 1, 2, 2});
  Expect_Combinations({{1, 0, favourable}, {2, 0, unfavourable}});
  EXPECT_EQ(Lkom_Run_Cancelled(), 0);
}

// Cases 1, 3 and 5 in a window group, 2, 4 and 6 on their own: the
// combinations and their numbers are those of turning every case (case 1
// fastest, favourable 1.0, unfavourable 2.0) and keeping the candidates
// whose grouped cases agree, worked out here by that odometer over all 64
// candidates.
TEST_F(Generator, TiedCasesKeepTheOrderOfTurningEveryCase) {
  std::vector<Case> cases;
  for (int i = 1; i <= 6; ++i) cases.push_back({i, 0, 0});
  Fill({{1, 2, 0}}, cases);
  Load_Generierungsvorschrift(nullptr);
  for (int i : {0, 2, 4})
    Append_Lkom_Window_Entry(Lkom_Group_List(1), LKOM_ENTRY_CASE, &Flat_Load_Tables_For_Update()->cases[i]);
  User_Factors({{1, 1, 2, 1}});
  Lkom_Generator_Params()->rule = 3;
  Do_Generate_Lkoms();
  std::vector<Combination> expected;
  for (int k = 0; k < 64; ++k) {
    auto unfavourable = [k](int i) { return ((k >> i) & 1) != 0; };
    if (unfavourable(0) != unfavourable(2) || unfavourable(0) != unfavourable(4)) continue;
    Combination c{static_cast<int>(expected.size()) + 1, 0, {}};
    for (int i = 0; i < 6; ++i) {
      const double f = unfavourable(i) ? 2.0 : 1.0;
      c.lines.push_back({i + 1, 1, f, f});
    }
    expected.push_back(c);
  }
  ASSERT_EQ(expected.size(), 16u);
  Expect_Combinations(expected);
}

void Generator::Progress_Of_Twenty_Imperfections(int rule, size_t kept) {
  type_->calc_mode = 2;
  Fill({{1, 2, 0}}, {{1, 0, 0}}, 20);
  Load_Generierungsvorschrift(nullptr);
  Flat_Load_Tables_For_Update()->cases[0].generator[LKOM_MODE] = 2;
  User_Factors({{1, 1, 2, 1}});
  *Lkom_Generator_Params() = {0, rule, 0, 0, 0, 0, 0, 1, 1};
  pxFgc(GetVUZColor(-1));
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  // The text stands four pixels above the line position, at the left edge.
  const int left = 40, line = 300;
  size_t most_dark = 0;
  bool bar_open = false;
  const int ticker = zw::add_ticker(0, [&] {
    size_t dark = 0;
    const std::vector<unsigned>& px = zw::frame_pixels();
    for (int y = line - 16; y <= line - 1; ++y)
      for (int x = left; x < left + 470; ++x) dark += px[static_cast<size_t>(y) * NPIXEL_X + x] == 0;
    if (dark > most_dark) {
      EXPECT_TRUE(zw::save_screenshot(zktest::screenshot_path("lkom_generator", "progress.png")));
    }
    most_dark = std::max(most_dark, dark);
    for (int s = 0; s < SMALL_PROGRESS_BARS; ++s) bar_open |= Get_Small_Progress_Bar(s)->in_use != 0;
  });
  Set_Nachweis_Editor_Open(1);
  Set_Lkom_Progress_Position(left, line);
  Do_Generate_Lkoms();
  Set_Nachweis_Editor_Open(0);
  Set_Lkom_Progress_Position(-1, 0);
  zw::remove_ticker(ticker);
  EXPECT_EQ(Generated().size(), kept);
  EXPECT_EQ(Lkom_Run_Cancelled(), 0);
  EXPECT_GT(most_dark, 50u);  // the text was shown
  EXPECT_TRUE(bar_open);
  for (int s = 0; s < SMALL_PROGRESS_BARS; ++s) EXPECT_EQ(Get_Small_Progress_Bar(s)->in_use, 0);
  size_t dark = 0;
  const std::vector<unsigned>& px = zw::frame_pixels();
  for (int y = line - 16; y <= line - 1; ++y)
    for (int x = left; x < left + 470; ++x) dark += px[static_cast<size_t>(y) * NPIXEL_X + x] == 0;
  EXPECT_EQ(dark, 0u);  // and erased
  EXPECT_EQ(currentMouseCursor(), 0);
}
