// Alternatives inside an extreme-value rule: of the load cases of one
// alternative group at most one acts. Every extreme takes the member that
// makes it most extreme with its factor (psi x gamma_a or psi x gamma_b),
// or, for a variable action, none where no member helps; a permanent
// action's alternative always has one member acting. Expected states are
// worked by hand at point 0 from the load-case results below; each case runs
// through the block path and the node path.
#include <gtest/gtest.h>

#include <array>

#include "engine_fixture.h"

namespace {

using namespace engine_test;

// Load-case results at point 0 as {N, M}; points 1 and 2 are not looked at.
const std::map<int, Vec> ALTERNATIVE_RESULTS{{3, {2, 1, 0, 0, 0, 0}},  {4, {-3, 2, 0, 0, 0, 0}},
                                             {5, {0, 4, 0, 0, 0, 0}},  {6, {2, -1, 0, 0, 0, 0}},
                                             {7, {1, 1, 0, 0, 0, 0}}};

struct Alternatives_Model : Engine_Model {
  // Q variable (number 3): L3 and L4 in alternative group A (kind 30);
  // W variable (4): L5 additive; G permanent (5): L6 and L7 in group B.
  Einwirkung* q = Create_Einwirkung(1, 2, 1, 3, 2, "Q", 0, nullptr);
  Einwirkung* w = Create_Einwirkung(1, 2, 1, 4, 3, "W", 0, nullptr);
  Einwirkung* g = Create_Einwirkung(0, 1, 1, 5, 4, "G", 0, nullptr);
  Lastfall* l3 = New_Lastfall(q, 30, 3, 2, "L3", 0, nullptr, nullptr);
  Lastfall* l4 = New_Lastfall(q, 30, 4, 3, "L4", 0, nullptr, nullptr);
  Lastfall* l5 = New_Lastfall(w, 1, 5, 4, "L5", 0, nullptr, nullptr);
  Lastfall* l6 = New_Lastfall(g, 31, 6, 5, "L6", 0, nullptr, nullptr);
  Lastfall* l7 = New_Lastfall(g, 31, 7, 6, "L7", 0, nullptr, nullptr);
  Nachweis* alone = nullptr;  // a check holding only the rule under test
  Extremierung* rule = nullptr;

  Alternatives_Model() {
    for (const auto& [number, rows] : ALTERNATIVE_RESULTS) Results()[number] = rows;
    NachweisData* data = Create_Nachweis_Data(401, 0, 0, Lookup);
    data->extra_ints[0] = data->extra_ints[1] = data->extra_ints[2] = 1;
    alone = New_Nachweis(list, 0, 2, 1, "A", 401, data);
    rule = New_Extremierung(alone, KIND_LASTFALL, 40, 0, "R");
  }
  ~Alternatives_Model() {
    for (const auto& entry : ALTERNATIVE_RESULTS) Results().erase(entry.first);
    Free_Nachweis_Parts(alone);  // its lines name the load cases freed below
    Free_Nachweis_Data(alone->data);
    alone->data = nullptr;
    Free_Einwirkung(q);
    Free_Einwirkung(w);
    Free_Einwirkung(g);
  }
};

// Point 0's component extremes: minimum N, minimum M, maximum N, maximum M.
using States = std::array<Vec, 4>;

void Expect_States(const Seen& seen, const States& expected) {
  ASSERT_GE(seen.components.size(), 8u);
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(seen.components[2 * k + i], expected[k][i], 1e-9) << "state " << k;
}

TEST(RuleAlternatives, MostUnfavourableMemberPerExtreme) {
  struct Case {
    const char* what;
    void (*lines)(Alternatives_Model&);
    States expected;
  } cases[] = {
      // L3 x 1.5 / 0 and L4 x 1.5 / 0 (Q leads): L3 gives {3, 1.5} to the
      // maxima, L4 {-4.5, 3} to the minimum of N and the maximum of M (3 >
      // 1.5); nothing makes M negative, so none acts for its minimum. Added
      // as ordinary load cases the maximum of M would be {-1.5, 4.5}.
      {"opposite signs",
       [](Alternatives_Model& m) {
         Add_Extremierung_Line(m.rule, KIND_LASTFALL, m.l3, 1.5, 0.0, 0.7, 1.0);
         Add_Extremierung_Line(m.rule, KIND_LASTFALL, m.l4, 1.5, 0.0, 0.7, 1.0);
       },
       {Vec{-4.5, 3}, Vec{0, 0}, Vec{3, 1.5}, Vec{-4.5, 3}}},
      // Q leading: L5 x 0.7 x 1.5 = 1.05 gives {0, 4.2}; alternatives as
      // above: max N {3, 5.7}, min N {-4.5, 3}, max M {-4.5, 7.2}, min M 0.
      // W leading: L5 x 1.5 = {0, 6}; the alternatives accompany with 0.6 x
      // 1.5 = 0.9: L3 {1.8, 0.9}, L4 {-2.7, 1.8}: max N {1.8, 6.9}, min N
      // {-2.7, 1.8}, max M {-2.7, 7.8} (L4 again), min M 0. The envelope
      // takes max M from W leading, the rest from Q leading.
      {"leading and accompanying",
       [](Alternatives_Model& m) {
         Add_Extremierung_Line(m.rule, KIND_LASTFALL, m.l3, 1.5, 0.0, 0.6, 1.0);
         Add_Extremierung_Line(m.rule, KIND_LASTFALL, m.l4, 1.5, 0.0, 0.6, 1.0);
         Add_Extremierung_Line(m.rule, KIND_LASTFALL, m.l5, 1.5, 0.0, 0.7, 1.0);
       },
       {Vec{-4.5, 3}, Vec{0, 0}, Vec{3, 5.7}, Vec{-2.7, 7.8}}},
      // Permanent G by its action line, L6 and L7 with 1.35 / 1.0: one of
      // them always acts.
      // L6: min N {2, -1}, max N {2.7, -1.35}, min M {2.7, -1.35}, max M {2,
      // -1}; L7: min N {1, 1}, max N and max M {1.35, 1.35}, min M {1, 1}.
      // The smallest N is L7's 1 (not 0: "none" is no choice here).
      {"permanent action",
       [](Alternatives_Model& m) {
         Add_Extremierung_Line(m.rule, KIND_EINWIRKUNG, m.g, 1.35, 1.0, 1.0, 1.0);
       },
       {Vec{1, 1}, Vec{2.7, -1.35}, Vec{2.7, -1.35}, Vec{1.35, 1.35}}},
  };
  for (const Case& c : cases) {
    for (int node = 0; node < 2; ++node) {
      SCOPED_TRACE(std::string(c.what) + (node ? ", node path" : ", block path"));
      Reset_Nachweis_Error_List();
      Alternatives_Model m;
      c.lines(m);
      if (node) m.values.node_fn = Node_Values;
      ASSERT_EQ(_Calc_Nachweis_Result(m.alone, nullptr, -1), 1);
      Expect_States(m.seen, c.expected);
      EXPECT_EQ(Logged(), std::vector<std::string>{});
    }
  }
}

// The provenance of an extreme names the one member that acts with its
// factor, beside the ordinary load cases.
TEST(RuleAlternatives, ProvenanceNamesTheActingMember) {
  Reset_Nachweis_Error_List();
  Alternatives_Model m;
  Add_Extremierung_Line(m.rule, KIND_LASTFALL, m.l3, 1.5, 0.0, 0.6, 1.0);
  Add_Extremierung_Line(m.rule, KIND_LASTFALL, m.l4, 1.5, 0.0, 0.6, 1.0);
  Add_Extremierung_Line(m.rule, KIND_LASTFALL, m.l5, 1.5, 0.0, 0.7, 1.0);
  Nachweis_Provenance_Switch = 1;
  const int result = _Calc_Nachweis_Result(m.alone, nullptr, -1);
  Nachweis_Provenance_Switch = 0;
  ASSERT_EQ(result, 1);
  ASSERT_GE(m.seen.formulas.size(), 4u);
  // Point 0: min N, max N, min M, max M (the worked states of the case
  // "leading and accompanying" above); min M: nothing acts (L5 with its
  // factor 0 prints no term).
  EXPECT_EQ(m.seen.formulas[0], "Ex40:1.5*Lf4");
  EXPECT_EQ(m.seen.formulas[1], "Ex40:1.05*Lf5+1.5*Lf3");
  EXPECT_EQ(m.seen.formulas[2], "Ex40:");
  EXPECT_EQ(m.seen.formulas[3], "Ex40:1.5*Lf5+0.9*Lf4");
}

}  // namespace
