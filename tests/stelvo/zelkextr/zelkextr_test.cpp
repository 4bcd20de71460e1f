// The superposition engine on the small check of engine_fixture.h. The
// expected states were worked by hand: the rule takes, per component, the
// factor of each load case that makes it extreme (psi_leit for the leading
// action, psi_begleit for the other), once with A and once with B leading.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine_fixture.h"
#include "extrinfo_model.h"
#include "platform/runtime/crt.h"

namespace {

using namespace engine_test;

void ExpectVec(const double* actual, const Vec& expected, const char* what) {
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " [" << i << "]";
}

// The check's component extremes per point: minimum vectors of N and M,
// then maximum vectors. Rule states (A leading: L1 x 1.35 / 1.0, L2 x 0.9 /
// 0; B leading: L1 x 0.945 / 0.7, L2 x 1.5 / 0), K20 = 1.35 L1 + 1.5 L2,
// group K31 = L1, K32 = L1 + L2; the largest of each wins, the first on ties.
const Vec EXTREMES[3] = {
    // p0: min N 0.7 L1 + 1.5 L2 (rule, B), min M 0.7 L1 (rule, B);
    //     max N 1.35 L1 (rule, A), max M K20 {-0.15, 4.2}.
    {-0.8, 2.9, 0.7, 1.4, 1.35, 2.7, -0.15, 4.2},
    // p1: min N 0.7 L1, min M 1.35 L1 (A); max N K20 {7.2, -0.6}, max M 0.7 L1 + 1.5 L2.
    {1.4, -0.7, 2.7, -1.35, 7.2, -0.6, 5.9, 0.05},
    // p2: min N 0.7 L1, min M 0.7 L1 + 1.5 L2; max N K20 {2.85, 1.05}, max M 1.35 L1.
    {0.7, 2.1, 2.2, -0.9, 2.85, 1.05, 1.35, 4.05},
};
// Check values v = N + M: p0 rule states 2.1, 4.05, 2.1, 4.05 and K20 4.05
// (a tie keeps the rule's), group 3, 3; p1 rule 0.7, 6.195, 1.35, 5.95, K20
// 6.6, group 1, 4.5. Flags: 1 computed, 2 above 5, 8 spread above 4.
const Vec VALUES = {2.1, 4.05, 0.7, 6.6, 0, 0};
const std::vector<int> FLAGS = {1, 1 | 2 | 8, 0};

TEST(SuperpositionEngine, ExtremesCheckValuesFlagsAndOutputWorkedByHand) {
  Reset_Nachweis_Error_List();
  for (int node = 0; node < 2; ++node) {
    SCOPED_TRACE(node ? "node path" : "block path");
    Engine_Model m;
    if (node) m.values.node_fn = Node_Values;
    Calls().points.clear();
    Nachweis_Output* out = Create_Nachweis_Output(3, 2);
    ASSERT_EQ(Calc_Nachweis_Result(m.list, out, -1, nullptr, nullptr), 1);
    ASSERT_EQ(m.seen.called, 1);
    ASSERT_TRUE(m.seen.block);
    for (int p = 0; p < 3; ++p) ExpectVec(m.seen.components.data() + 8 * p, EXTREMES[p], "state");
    ExpectVec(m.seen.values.data(), {VALUES[0], VALUES[1], VALUES[2], VALUES[3]}, "check value");
    EXPECT_EQ(m.seen.flags, FLAGS);
    // Output: smallest and largest check value; point 2 is not evaluated
    // but takes the check's flags (none).
    EXPECT_EQ(Calls().points, (std::vector<int>{0, 0, 1, 1}));
    ExpectVec(out->values.data, VALUES, "output");
    EXPECT_EQ(out->flags[0], 16 | 1);
    EXPECT_EQ(out->flags[1], 16 | 11);
    EXPECT_EQ(out->flags[2], 0);
    EXPECT_EQ(out->written, 1);
    Free_Nachweis_Output(out);
    if (node) {
      // One record per point in the run's directory: the point word, 33
      // doubles and 22 ints (1 + 2 x 2 x 2 + 2 rows of 3 values and 2 ints).
      const std::string parked = rt::run_temp_dir() + "/temp.xtr";
      ASSERT_TRUE(std::filesystem::exists(parked));
      EXPECT_EQ(std::filesystem::file_size(parked), 3u * (4 + 33 * 8 + 22 * 4));
    }
  }
  EXPECT_EQ(Logged(), std::vector<std::string>{});
}

TEST(SuperpositionEngine, ProvenanceNamesEachExtreme) {
  for (int node = 0; node < 2; ++node) {
    SCOPED_TRACE(node ? "node path" : "block path");
    Reset_Nachweis_Error_List();
    Engine_Model m;
    if (node) m.values.node_fn = Node_Values;
    Nachweis_Provenance_Switch = 1;  // before the model: the output needs its table
    Nachweis_Output* out = Create_Nachweis_Output(3, 2);
    ASSERT_EQ(Calc_Nachweis_Result(m.list, out, -1, nullptr, nullptr), 1);
    Nachweis_Provenance_Switch = 0;
    const std::string K20 = "Lk20:1.35*Lf1+1.5*Lf2";
    const std::vector<std::string> expected = {
        // p0: N from the rule (B leading, then A), M from the rule and K20;
        // check values of the rule's states "minimum N" and "maximum N".
        "Ex10:0.7*Lf1+1.5*Lf2", "Ex10:1.35*Lf1", "Ex10:0.7*Lf1", K20, "Ex10:0.7*Lf1+1.5*Lf2", "Ex10:1.35*Lf1",
        // p1: the largest check value is K20's.
        "Ex10:0.7*Lf1", K20, "Ex10:1.35*Lf1", "Ex10:0.7*Lf1+1.5*Lf2", "Ex10:0.7*Lf1", K20,
        // p2: no check values.
        "Ex10:0.7*Lf1", K20, "Ex10:0.7*Lf1+1.5*Lf2", "Ex10:1.35*Lf1", "", ""};
    EXPECT_EQ(m.seen.formulas, expected);
    // Largest check value at p0: the rule's maximum state of N with A
    // leading; at p1: the own combination.
    EXPECT_EQ(Formula(Get_ExtrInfo_Extra_Cell(out->info, 0, 1)), "Nw1:Ex10:1.35*Lf1");
    EXPECT_EQ(Formula(Get_ExtrInfo_Extra_Cell(out->info, 1, 1)), "Nw1:Lk20:1.35*Lf1+1.5*Lf2");
    EXPECT_EQ(Formula(Get_ExtrInfo_Extra_Cell(out->info, 2, 1)), "");
    Free_Nachweis_Output(out);
  }
}

}  // namespace

namespace {

using namespace engine_test;

int Refuse_Check(NachweisData*, Nachweis*, void*, int) { return 0; }
int Refuse_Rule(NachweisData*, Nachweis*, Extremierung*, void*, int) { return 0; }
int Refuse_Rule_Exit(NachweisData*, Nachweis*, Extremierung*, Extremierung_Result*, void*, int) { return 0; }
int Refuse_Combination(NachweisData*, Nachweis*, Lastkollektiv*, void*, int) { return 0; }
int Refuse_Combination_Exit(NachweisData*, Nachweis*, Lastkollektiv*, Lastkollektiv_Result*, void*, int) { return 0; }
int Refuse_Group(NachweisData*, Nachweis*, LastkollektivGruppe*, void*, int) { return 0; }
int Refuse_Generated(NachweisData*, Nachweis*, LastkollektivGruppe*, Lastkollektiv*, void*, int) { return 0; }
int Refuse_Generated_Exit(NachweisData*, Nachweis*, LastkollektivGruppe*, Lastkollektiv*, Lastkollektiv_Result*,
                          void*, int) {
  return 0;
}
int Refuse_Group_Exit(NachweisData*, Nachweis*, LastkollektivGruppe*, LastkollektivGruppe_Result*, void*, int) {
  return 0;
}
int Refuse_Check_Exit(NachweisData*, Nachweis*, Nachweis_Extremwerte*, void*, int) { return 0; }
int Refuse_Total_Exit(NachweisData*, Nachweis*, Extremierung*, Nachweis_Extremwerte*, void*, int) { return 0; }

const std::string CALC = "Calc_Nachweis_Result: Nachweis 1";
const std::string FAILED = "_Calc_Nachweis_Result_0: Nachweis 1";
const std::string RULE = "Calc_Extremierung_Nachweis_Result: Nachweis 1, Extremierung 10";
const std::string COMBINATION = "Calc_Lastkollektiv_Nachweis_Result: Nachweis 1, Lastkollektiv 20";
const std::string GROUP = "Calc_LastkollektivGruppe_Nachweis_Result: Nachweis 1, LastkollektivGruppe 30";

TEST(SuperpositionEngine, EachFailingStepCallbackWritesItsMessages) {
  struct Case {
    const char* slot;
    void (*arm)(NachweisCalcOps&);
    bool nested;  // the rule gets a partial rule
    int result;
    std::vector<std::string> messages;
  } cases[] = {
      {"Init_Nachweis", [](NachweisCalcOps& o) { o.Init_Nachweis = Refuse_Check; }, false, 0,
       {"Init_Nachweis: Nachweis 1", CALC}},
      {"Init_Extremierung", [](NachweisCalcOps& o) { o.Init_Extremierung = Refuse_Rule; }, false, 0,
       {"Init_Extremierung: Nachweis 1, Extremierung 10", RULE, FAILED, CALC}},
      {"Exit_Extremierung", [](NachweisCalcOps& o) { o.Exit_Extremierung = Refuse_Rule_Exit; }, false, 0,
       {"Exit_Extremierung: Nachweis 1, Extremierung 10", RULE, FAILED, CALC}},
      {"Init_Lastkollektiv", [](NachweisCalcOps& o) { o.Init_Lastkollektiv = Refuse_Combination; }, false, 0,
       {"Init_Lastkollektiv: Nachweis 1, Lastkollektiv 20", COMBINATION, FAILED, CALC}},
      {"Exit_Lastkollektiv", [](NachweisCalcOps& o) { o.Exit_Lastkollektiv = Refuse_Combination_Exit; }, false, 0,
       {"Exit_Lastkollektiv: Nachweis 1, Lastkollektiv 20", COMBINATION, FAILED, CALC}},
      {"Init_LastkollektivGruppe", [](NachweisCalcOps& o) { o.Init_LastkollektivGruppe = Refuse_Group; }, false, 0,
       {"Init_LastkollektivGruppe: Nachweis 1, LastkollektivGruppe 30", GROUP, FAILED, CALC}},
      // Refusing a generated combination skips it: no failure.
      {"Init_LastkollektivGruppenLastkollektiv",
       [](NachweisCalcOps& o) { o.Init_LastkollektivGruppenLastkollektiv = Refuse_Generated; }, false, 1, {}},
      {"Exit_LastkollektivGruppenLastkollektiv",
       [](NachweisCalcOps& o) { o.Exit_LastkollektivGruppenLastkollektiv = Refuse_Generated_Exit; }, false, 0,
       {"Exit_LastkollektivGruppenLastkollektiv: Nachweis 1, LastkollektivGruppe 30, Lastkollektiv 31",
        "Exit_LastkollektivGruppenLastkollektiv: Nachweis 1, LastkollektivGruppe 30, Lastkollektiv 32", GROUP,
        FAILED, CALC}},
      {"Exit_LastkollektivGruppe", [](NachweisCalcOps& o) { o.Exit_LastkollektivGruppe = Refuse_Group_Exit; }, false,
       0, {"Exit_LastkollektivGruppe: Nachweis 1, LastkollektivGruppe 30", GROUP, FAILED, CALC}},
      {"Exit_Nachweis", [](NachweisCalcOps& o) { o.Exit_Nachweis = Refuse_Check_Exit; }, false, 0,
       {"Exit_Nachweis: Nachweis 1", CALC}},
      {"Init_ExtremierungTotal", [](NachweisCalcOps& o) { o.Init_ExtremierungTotal = Refuse_Rule; }, true, 0,
       {"Init_ExtremierungTotal: Nachweis 1, Extremierung 10", RULE, FAILED, CALC}},
      {"Exit_ExtremierungTotal", [](NachweisCalcOps& o) { o.Exit_ExtremierungTotal = Refuse_Total_Exit; }, true, 0,
       {"Exit_ExtremierungTotal: Nachweis 1, Extremierung 10", RULE, FAILED, CALC}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    Reset_Nachweis_Error_List();
    Engine_Model m;
    Group_Flags() = GRUPPE_EACH_LASTKOLLEKTIV | GRUPPE_LK_CALLBACKS;
    c.arm(m.ops);
    if (c.nested) {
      Extremierung* sub = Create_Extremierung(KIND_LASTFALL, 11, 0, "U");
      Add_Extremierung_Line(sub, KIND_LASTFALL, m.l1, 1.0, 1.0, 1.0, 1.0);
      Add_Unterextremierung(m.rule, sub);
    }
    EXPECT_EQ(Calc_Nachweis_Result(m.list, nullptr, -1, nullptr, nullptr), c.result);
    EXPECT_EQ(Logged(), c.messages);
  }
}

TEST(SuperpositionEngine, ChecksWithoutDescriptorFailAtTheirFirstRule) {
  Reset_Nachweis_Error_List();
  Engine_Model m;
  NachweisData* kept = m.check->data;
  NachweisData bare = *kept;
  bare.param = nullptr;  // check data without a descriptor

  // A group of a missing check, a missing group, a check without
  // descriptor or without data.
  EXPECT_EQ(Calc_LastkollektivGruppe_Nachweis_Result(nullptr, m.group, nullptr, -1), 0);
  EXPECT_EQ(Calc_LastkollektivGruppe_Nachweis_Result(m.check, nullptr, nullptr, -1), 0);
  m.check->data = &bare;
  EXPECT_EQ(Calc_LastkollektivGruppe_Nachweis_Result(m.check, m.group, nullptr, -1), 0);
  m.check->data = nullptr;
  EXPECT_EQ(Calc_LastkollektivGruppe_Nachweis_Result(m.check, m.group, nullptr, -1), 0);
  EXPECT_EQ(Logged(), (std::vector<std::string>{
                          "Calc_LastkollektivGruppe_Nachweis_Result: nachw == NULL",
                          "Calc_LastkollektivGruppe_Nachweis_Result: Nachweis 1: lgrp == NULL",
                          "Calc_LastkollektivGruppe_Nachweis_Result: Nachweis 1: nwdata == NULL",
                          "Calc_LastkollektivGruppe_Nachweis_Result: Nachweis 1: nwdata->param == NULL",
                      }));
  EXPECT_EQ(m.seen.called, 0);  // no callback without a descriptor

  // A check with a rule only fails at its rule.
  m.group->generator = m.own_type;
  Remove_LastkollektivGruppe(m.check, m.group);
  m.group = nullptr;
  Remove_Lastkollektiv(m.check, m.own);
  Reset_Nachweis_Error_List();
  m.check->data = &bare;
  EXPECT_EQ(Calc_Nachweis_Result(m.list, nullptr, -1, nullptr, nullptr), 0);
  EXPECT_EQ(Logged(), (std::vector<std::string>{RULE, FAILED, CALC}));
  EXPECT_EQ(m.seen.called, 0);
  m.check->data = kept;

  // Only the filter's checks are computed; a missing list fails, an empty one succeeds.
  EXPECT_EQ(Calc_Nachweis_Result(m.list, nullptr, -1, [](Nachweis*, void*) { return 0; }, nullptr), 1);
  EXPECT_EQ(m.seen.called, 0);
  EXPECT_EQ(Calc_Nachweis_Result(nullptr, nullptr, -1, nullptr, nullptr), 0);
  Nachweisgruppe* empty = Create_Nachweisgruppe();
  EXPECT_EQ(Calc_Nachweis_Result(empty, nullptr, -1, nullptr, nullptr), 1);
  Free_Nachweisgruppe(empty);
}

// What the exit callbacks were handed: whether each block was missing.
struct Exits {
  int rule = -1, combination = -1, group = -1;
};
Exits exits;

TEST(SuperpositionEngine, VariantsOutOfRangeHaveNoResultSource) {
  Engine_Model m;
  NachweisResultSource fewer{2, All_Points, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  const NachweisCalcVariant variant{0, 3, 0, &fewer};
  const NachweisCalcVariant* variants[3] = {&variant, &variant, &variant};
  m.type.n_variant = 3;
  m.type.variant = variants;
  m.ops.Exit_Extremierung = [](NachweisData*, Nachweis*, Extremierung*, Extremierung_Result* r, void*, int) {
    exits.rule = r == nullptr;
    return 1;
  };
  m.ops.Exit_Lastkollektiv = [](NachweisData*, Nachweis*, Lastkollektiv*, Lastkollektiv_Result* r, void*, int) {
    exits.combination = r == nullptr;
    return 1;
  };
  m.ops.Exit_LastkollektivGruppe = [](NachweisData*, Nachweis*, LastkollektivGruppe*, LastkollektivGruppe_Result* r,
                                      void*, int) {
    exits.group = r == nullptr;
    return 1;
  };
  for (int variant_index : {5, -2}) {
    Reset_Nachweis_Error_List();
    exits = Exits{};
    EXPECT_EQ(Calc_Nachweis_Result(m.list, nullptr, variant_index, nullptr, nullptr), 0);
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            RULE, COMBINATION, "Calc_LastkollektivGruppe_Nachweis_Result: Nachweis 1: get_result == NULL",
                            GROUP, FAILED, CALC}));
    EXPECT_EQ(exits.rule, 1);
    EXPECT_EQ(exits.combination, 1);
    EXPECT_EQ(exits.group, 1);
  }

  // A valid variant superposes the components only: no check values, no flags.
  Reset_Nachweis_Error_List();
  m.seen = Seen{};
  EXPECT_EQ(Calc_Nachweis_Result(m.list, nullptr, 1, nullptr, nullptr), 1);
  ASSERT_EQ(m.seen.components.size(), 24u);
  for (int p = 0; p < 3; ++p) ExpectVec(m.seen.components.data() + 8 * p, EXTREMES[p], "state");
  EXPECT_TRUE(m.seen.values.empty());
  EXPECT_EQ(m.seen.flags, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(exits.rule, 0);

  // The node path knows the default variant's sizes only.
  Reset_Nachweis_Error_List();
  m.values.node_fn = Node_Values;
  EXPECT_EQ(Calc_Nachweis_Result(m.list, nullptr, 1, nullptr, nullptr), 0);
  EXPECT_EQ(Logged(), (std::vector<std::string>{"Fill_Nachweis_Node_Data: Nachweis 1",
                                                "_Calc_Nachweis_Result_1: Nachweis 1", CALC}));
}

TEST(SuperpositionEngine, FailedCombinationStaysOutOfTheEnvelope) {
  Reset_Nachweis_Error_List();
  Engine_Model m;
  Lastfall* l3 = New_Lastfall(m.b, 1, 3, 2, "L3", 0, nullptr, nullptr);  // no results
  Add_Lastkollektiv_Line(m.own, KIND_LASTFALL, l3, 1.0, 1.0);
  EXPECT_EQ(Calc_Nachweis_Result(m.list, nullptr, -1, nullptr, nullptr), 0);
  EXPECT_EQ(Logged(), (std::vector<std::string>{COMBINATION, FAILED, CALC}));
  ASSERT_EQ(m.seen.called, 1);
  // Without K20 the rule keeps max M at p0 (1.35 L1 + 0.9 L2) and max N at
  // p1 (0.945 L1 + 1.5 L2); the largest check value at p1 is the rule's 6.195.
  ExpectVec(m.seen.components.data() + 4, {1.35, 2.7, 0.45, 3.6}, "p0 maxima");
  ExpectVec(m.seen.components.data() + 12, {6.39, -0.195, 5.9, 0.05}, "p1 maxima");
  ExpectVec(m.seen.values.data() + 2, {0.7, 6.195}, "p1 check values");
}

TEST(SuperpositionEngine, CheckWithoutPartsSucceedsWithoutExtremes) {
  Reset_Nachweis_Error_List();
  Engine_Model m;
  m.group->generator = m.own_type;
  m.group = nullptr;
  Free_Nachweis_Parts(m.check);
  EXPECT_EQ(Calc_Nachweis_Result(m.list, nullptr, -1, nullptr, nullptr), 1);
  EXPECT_EQ(m.seen.called, 1);
  EXPECT_FALSE(m.seen.block);
}

}  // namespace

namespace {

using namespace engine_test;

// What the group callbacks were handed at point 1.
struct Group_Seen {
  int n_lk = 0;
  Vec state_values;  // per state: check value
  Vec components;    // of state 2 (maximum N) or of combination K32
  Vec extremes;      // check-value minimum and maximum
  std::vector<int> each;  // per generated combination: number, value x 10, flags at p1
};
Group_Seen group_seen;

int Keep_Group(NachweisData*, Nachweis*, LastkollektivGruppe*, LastkollektivGruppe_Result* r, void*, int) {
  group_seen.n_lk = r->n_lk;
  for (int s = 0; s < r->n_lk; ++s) group_seen.state_values.push_back(*Gruppe_Lastkollektiv_Values(r, 1, s));
  const double* c = Gruppe_Lastkollektiv_Components(r, 1, r->n_lk == 4 ? 2 : 1);
  group_seen.components.assign(c, c + 2);
  group_seen.extremes = {*Extreme_Matrix_Min_Row(&r->values, 1), *Extreme_Matrix_Max_Row(&r->values, 1)};
  return 1;
}

int Keep_Generated(NachweisData*, Nachweis*, LastkollektivGruppe*, Lastkollektiv* k, Lastkollektiv_Result* r, void*,
                   int) {
  group_seen.each.push_back(k->header.id);
  group_seen.each.push_back(static_cast<int>(10 * Result_Matrix_Row(&r->values, 1)[0] + 0.5));
  group_seen.each.push_back(r->flags[1]);
  return 1;
}

TEST(SuperpositionEngine, GroupBlocksHandedToTheirCallbacks) {
  Reset_Nachweis_Error_List();
  {
    // Enveloped as a whole: the states are p1 minimum N K31 {2, -1},
    // minimum M K31, maximum N K32 {5, -0.5}, maximum M K32; check values 1,
    // 1, 4.5, 4.5 through the state function.
    Engine_Model m;
    Group_Flags() = 0;
    m.ops.Exit_LastkollektivGruppe = Keep_Group;
    group_seen = Group_Seen{};
    ASSERT_EQ(Calc_Nachweis_Result(m.list, nullptr, -1, nullptr, nullptr), 1);
    EXPECT_EQ(group_seen.n_lk, 4);
    ExpectVec(group_seen.state_values.data(), {1, 1, 4.5, 4.5}, "state values");
    ExpectVec(group_seen.components.data(), {5, -0.5}, "maximum N");
    ExpectVec(group_seen.extremes.data(), {1, 4.5}, "extremes");
  }
  {
    // One by one with the per-combination callbacks: K31 = L1 gives 1, K32 =
    // L1 + L2 gives 4.5 at p1.
    Engine_Model m;
    Group_Flags() = GRUPPE_EACH_LASTKOLLEKTIV | GRUPPE_LK_CALLBACKS;
    m.ops.Exit_LastkollektivGruppe = Keep_Group;
    m.ops.Exit_LastkollektivGruppenLastkollektiv = Keep_Generated;
    group_seen = Group_Seen{};
    ASSERT_EQ(Calc_Nachweis_Result(m.list, nullptr, -1, nullptr, nullptr), 1);
    EXPECT_EQ(group_seen.n_lk, 2);
    ExpectVec(group_seen.state_values.data(), {1, 4.5}, "combination values");
    ExpectVec(group_seen.components.data(), {5, -0.5}, "K32");
    EXPECT_EQ(group_seen.each, (std::vector<int>{31, 10, 1, 32, 45, 1}));
    // Refusing K32 before its evaluation leaves it without check values.
    m.ops.Init_LastkollektivGruppenLastkollektiv = [](NachweisData*, Nachweis*, LastkollektivGruppe*,
                                                      Lastkollektiv* k, void*, int) -> int { return k->header.id != 32; };
    group_seen = Group_Seen{};
    ASSERT_EQ(Calc_Nachweis_Result(m.list, nullptr, -1, nullptr, nullptr), 1);
    EXPECT_EQ(group_seen.each, (std::vector<int>{31, 10, 1}));
    ExpectVec(group_seen.extremes.data(), {1, 1}, "extremes without K32");
  }
  EXPECT_EQ(Logged(), std::vector<std::string>{});
}

// A generated combination refused by its Init callback stays out of the
// check's extremes on both paths. With the group alone, point 1 has K31 = L1
// {2, -1} (check value 1) and K32 = L1 + L2 {5, -0.5} (4.5); refusing K32
// leaves 1 as the largest check value.
TEST(SuperpositionEngine, RefusedGroupCombinationStaysOutOfTheExtremes) {
  for (int node = 0; node < 2; ++node) {
    SCOPED_TRACE(node ? "node path" : "block path");
    Reset_Nachweis_Error_List();
    Engine_Model m;
    Remove_Extremierung(m.check, m.rule);
    Remove_Lastkollektiv(m.check, m.own);
    Group_Flags() = GRUPPE_EACH_LASTKOLLEKTIV | GRUPPE_LK_CALLBACKS;
    if (node) m.values.node_fn = Node_Values;
    for (bool refuse : {false, true}) {
      m.ops.Init_LastkollektivGruppenLastkollektiv = nullptr;
      if (refuse)
        m.ops.Init_LastkollektivGruppenLastkollektiv = [](NachweisData*, Nachweis*, LastkollektivGruppe*,
                                                          Lastkollektiv* k, void*, int) -> int {
          return k->header.id != 32;
        };
      m.seen = Seen{};
      ASSERT_EQ(Calc_Nachweis_Result(m.list, nullptr, -1, nullptr, nullptr), 1);
      ASSERT_EQ(m.seen.values.size(), 6u);
      ExpectVec(m.seen.values.data() + 2, {1, refuse ? 1.0 : 4.5}, refuse ? "K32 refused" : "both");
      // The components are the group's states, whatever the callbacks say.
      ExpectVec(m.seen.components.data() + 12, {5, -0.5}, "p1 maximum N");
    }
    EXPECT_EQ(Logged(), std::vector<std::string>{});
  }
}

TEST(NachweisOutput, ApplyMergeAndProvenanceCopies) {
  Nachweis_Provenance_Switch = 1;
  Nachweis_Output* a = Create_Nachweis_Output(2, 1);
  Nachweis_Output* b = Create_Nachweis_Output(3, 1);
  Nachweis_Provenance_Switch = 0;
  ASSERT_TRUE(a && b);
  // Apply: every point in order, with the written flag.
  auto fill = [](int written, int point, double* row, ExtrInfo*, void* user) {
    row[0] = 10 * (point + 1) + written;
    ++*static_cast<int*>(user);
    return 4;
  };
  int calls = 0;
  EXPECT_EQ(Apply_Nachweis_Output(a, fill, &calls), 1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(a->values.data[1], 20);
  EXPECT_EQ(a->flags[1], 4);
  EXPECT_EQ(a->written, 1);
  EXPECT_EQ(Apply_Nachweis_Output(a, nullptr, nullptr), 0);

  // Merge a's two points into b from point 2: only a's point 0 fits.
  auto add = [](int source_flags, int target_flags, int i, int j, double* source, double* target, ExtrInfo* si,
                ExtrInfo* ti) {
    target[0] += source[0] + 100 * i + 1000 * j;
    return source_flags | target_flags | (si && ti ? 32 : 0);
  };
  EXPECT_EQ(Merge_Nachweis_Output(a, b, 2, add), 1);
  EXPECT_EQ(b->values.data[2], 10 + 2000);
  EXPECT_EQ(b->values.data[1], 0);
  EXPECT_EQ(b->flags[2], 4 | 32);
  EXPECT_EQ(b->written, 1);
  EXPECT_EQ(Merge_Nachweis_Output(a, b, -1, add), 0);
  Nachweis_Output* c = Create_Nachweis_Output(1, 1);
  EXPECT_EQ(Merge_Nachweis_Output(a, c, 5, add), 1);  // nothing combined
  EXPECT_EQ(c->written, 0);

  // Without a check under evaluation the chain is copied as it is.
  ProvenanceModel pm;
  Table source(Create_ExtrInfo(1, 0, 1));
  const ExtrInfoEntry term = Term(EXTR_TERM_LASTFALL, 1.35, 1.0, pm.lf1);
  Set_ExtrInfo_Entry(&term, Get_ExtrInfo_Extra_Cell(source.get(), 0, 0));
  EXPECT_EQ(Copy_Nachweis_Provenance(Get_ExtrInfo_Extra_Cell(source.get(), 0, 0), b->info, 1, 0), 1);
  EXPECT_EQ(Formula(Get_ExtrInfo_Extra_Cell(b->info, 1, 0)), "1.35*Lf1");
  EXPECT_EQ(Copy_Nachweis_Provenance(Get_ExtrInfo_Extra_Cell(source.get(), 0, 0), b->info, 1, 1), 0);  // no slot
  EXPECT_EQ(Copy_Nachweis_Provenance(nullptr, b->info, 1, 0), 0);
  Free_Nachweis_Output(a);
  Free_Nachweis_Output(b);
  Free_Nachweis_Output(c);
}

TEST(NachweisOutput, EvaluationNeedsValidExtremes) {
  Engine_Model m;
  Nachweis_Extremwerte* x = Create_Nachweis_Extremwerte(m.check, -1);
  Nachweis_Output* out = Create_Nachweis_Output(3, 2);
  ASSERT_TRUE(x && out);
  EXPECT_EQ(Eval_Nachweis_Output(m.check->data, m.check, x, out, Into_Output), 1);  // not valid: no change
  EXPECT_EQ(out->written, 0);
  EXPECT_EQ(Eval_Nachweis_Output(nullptr, m.check, x, out, Into_Output), 0);
  EXPECT_EQ(Eval_Nachweis_Output(m.check->data, m.check, nullptr, out, Into_Output), 0);
  // An output with more points than the extremes is read only beside them.
  Nachweis_Output* wide = Create_Nachweis_Output(5, 2);
  x->valid = 1;
  x->flags[2] = 8;
  Calls().points.clear();
  EXPECT_EQ(Eval_Nachweis_Output(m.check->data, m.check, x, wide, Into_Output), 1);
  EXPECT_EQ(Calls().points, (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(wide->flags[2], 8);
  EXPECT_EQ(wide->flags[3], 0);
  Free_Nachweis_Output(wide);
  Free_Nachweis_Output(out);
  Free_Nachweis_Extremwerte(x);
}

}  // namespace
