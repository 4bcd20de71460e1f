// Combination, rule and group results accumulated from load-case results of
// two points and two components, against sums computed by hand.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "extrinfo_model.h"
#include "stelvo/zelkextr/lk_generator.h"
#include "stelvo/zelkextr/result_accumulation.h"

namespace {

using Vec = std::vector<double>;
using Results = std::map<int, Vec>;  // number -> point 0 then point 1

int Get(int number, int, void* user, Result_Matrix* out) {
  Results& results = *static_cast<Results*>(user);
  auto it = results.find(number);
  if (it == results.end()) return 0;
  *out = Result_Matrix{it->second.data(), 2, 2, 2};
  return 1;
}

// Action W (number 1): L1, L2. Action Q (2): L3 in the alternative group G
// (type 30), L4 of alternative kind 30. Action P (3): L5, split into L6, L7.
struct Model {
  Einwirkung* w = Create_Einwirkung(1, 2, 1, 1, 0, "W", 0, nullptr);
  Einwirkung* q = Create_Einwirkung(1, 2, 1, 2, 1, "Q", 0, nullptr);
  Einwirkung* p = Create_Einwirkung(1, 2, 1, 3, 2, "P", 0, nullptr);
  Lastfall* l1 = New_Lastfall(w, 1, 1, 0, "L1", 0, nullptr, nullptr);
  Lastfall* l2 = New_Lastfall(w, 1, 2, 1, "L2", 0, nullptr, nullptr);
  Lastfallgruppe* g = New_Lastfallgruppe(q, 30, 0, 1, 0, "G", 0, nullptr, nullptr);
  Lastfall* l3 = New_Lastfall(q, 1, 3, 2, "L3", 0, nullptr, g);
  Lastfall* l4 = New_Lastfall(q, 30, 4, 3, "L4", 0, nullptr, nullptr);
  Lastfall* l5 = New_Lastfall(p, 1, 5, 4, "L5", 0, nullptr, nullptr);
  Lastfall* l6 = nullptr;
  Lastfall* l7 = nullptr;
  Results results{{1, {1, 2, 3, -1}},  {2, {-2, 1, 0, 4}}, {3, {5, 0, -1, -1}},
                  {4, {0, -3, 2, 2}},  {6, {1, 1, 1, 0}},  {7, {0, 2, -2, 1}}};
  Model() {
    l5->split_einwirkung = Create_Einwirkung(1, 2, 1, 0, 0, "S", 0, nullptr);
    l6 = New_Lastfall(l5->split_einwirkung, 1, 6, 0, "L6", 0, nullptr, nullptr);
    l7 = New_Lastfall(l5->split_einwirkung, 1, 7, 1, "L7", 0, nullptr, nullptr);
  }
  ~Model() {
    Free_Einwirkung(w);
    Free_Einwirkung(q);
    Free_Einwirkung(p);
  }
};

void ExpectVec(const double* actual, const Vec& expected) {
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << "element " << i;
}

TEST(ResultAccumulation, CombinationOfLoadCaseSplitAndActionLines) {
  Model m;
  Lastkollektiv* k = Create_Lastkollektiv(KIND_LASTFALL, 20, 0, "K");
  Add_Lastkollektiv_Line(k, KIND_LASTFALL, m.l1, 1.35, 1.0);
  Add_Lastkollektiv_Line(k, KIND_LASTFALL, m.l5, 1.5, 0.7);     // L6 + L7, x 1.05
  Add_Lastkollektiv_Line(k, KIND_EINWIRKUNG, m.w, 1.0, 0.5);    // (L1 + L2) x 0.5
  Table info(Create_ExtrInfo(2, 0, 1));
  double buffer[4] = {};
  Result_Context c{0, Get, nullptr, &m.results, buffer, 2, 2, 4, info.get()};
  ASSERT_EQ(Calc_Lastkollektiv_Result(&c, k), 1);
  EXPECT_EQ(c.initialised, 1);
  // p0: 1.35 {1, 2} + 1.05 ({1, 1} + {0, 2}) + 0.5 ({1, 2} + {-2, 1})
  ExpectVec(buffer, {1.9, 7.35, 4.5, 1.2});
  EXPECT_EQ(Formula(Get_ExtrInfo_Extra_Cell(info.get(), 0, 0)), "1.35*Lf1+0.7*1.5*(Lf6+Lf7)+0.5*(Lf1+Lf2)");

  // An initialised buffer takes the combination on top.
  double more[4] = {10, 10, 10, 10};
  Result_Context added{1, Get, nullptr, &m.results, more, 2, 2, 4, nullptr};
  ASSERT_EQ(Calc_Lastkollektiv_Result(&added, k), 1);
  ExpectVec(more, {11.9, 17.35, 14.5, 11.2});

  // The whole combination at once through the second getter.
  Results whole{{20, {7, 8, 9, 10}}};
  Result_Context at_once{0, nullptr, Get, &whole, buffer, 2, 2, 4, info.get()};
  ASSERT_EQ(Calc_Lastkollektiv_Result(&at_once, k), 1);
  ExpectVec(buffer, {7, 8, 9, 10});
  EXPECT_EQ(Formula(Get_ExtrInfo_Extra_Cell(info.get(), 1, 0)), "Lk20");

  // Failures: a missing result, results of another number of points, a small buffer.
  Results partial{{1, {1, 2, 3, -1}}};
  Result_Context missing{0, Get, nullptr, &partial, buffer, 2, 2, 4, nullptr};
  EXPECT_EQ(Calc_Lastkollektiv_Result(&missing, k), 0);
  Result_Context three_points{0, Get, nullptr, &m.results, buffer, 3, 1, 4, nullptr};
  EXPECT_EQ(Calc_Lastkollektiv_Result(&three_points, k), 0);
  Result_Context small{0, Get, nullptr, &m.results, buffer, 2, 2, 3, nullptr};
  EXPECT_EQ(Calc_Lastkollektiv_Result(&small, k), 0);

  // A combination without lines produces no values.
  Lastkollektiv* empty = Create_Lastkollektiv(KIND_LASTFALL, 21, 0, "E");
  Result_Context none{0, Get, nullptr, &m.results, buffer, 2, 2, 4, nullptr};
  EXPECT_EQ(Calc_Lastkollektiv_Result(&none, empty), 1);
  EXPECT_EQ(none.initialised, 0);
  Free_Lastkollektiv(empty);
  Free_Lastkollektiv(k);
}

struct RuleFixture {
  Model m;
  Extremierung* rule = Create_Extremierung(KIND_LASTFALL, 1, 0, "R");
  Table info{Create_ExtrInfo(2, 2, 0)};
  double buffer[16] = {};
  Result_Context c{0, Get, nullptr, &m.results, buffer, 2, 2, 16, info.get()};
  RuleFixture() {
    Add_Extremierung_Line(rule, KIND_LASTFALL, m.l1, 1.35, 1.0, 0.7, 1.0);
    Add_Extremierung_Line(rule, KIND_LASTFALL, m.l2, 1.5, 0.0, 0.7, 1.0);
    Add_Extremierung_Line(rule, KIND_LASTFALL, m.l3, 1.5, 0.0, 0.6, 1.0);
    Add_Extremierung_Line(rule, KIND_LASTFALL, m.l4, 1.5, 0.0, 1.0, 1.0);
  }
  ~RuleFixture() { Free_Extremierung(rule); }
  // Point p, minimum (0) or maximum (1) block, vector j.
  const double* V(int p, int sense, int j) const { return buffer + p * 8 + sense * 4 + j * 2; }
};

TEST(ResultAccumulation, RuleWithLeadingActionAndAlternatives) {
  {
    // No alternative under evaluation; W leads: L1 with 1.35 / 1.0, L2 with
    // 1.5 alone; L3 and L4 belong to alternatives and stay out.
    RuleFixture f;
    const Extremierung_Pass pass{nullptr, f.m.w, nullptr};
    ASSERT_EQ(Calc_Extremierung_Result(&f.c, f.rule, &pass), 1);
    ExpectVec(f.V(0, 0, 0), {-2, 3.5});   // {1, 2} + 1.5 {-2, 1}
    ExpectVec(f.V(0, 1, 0), {1.35, 2.7});
    ExpectVec(f.V(0, 0, 1), {1, 2});
    ExpectVec(f.V(0, 1, 1), {-1.65, 4.2});
    ExpectVec(f.V(1, 1, 0), {4.05, 4.65});  // 1.35 {3, -1}, and L2's 1.5 {0, 4}: 0 counts as not below 0
    EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(f.info.get(), 0, 1, 1)), "1.35*Lf1+1.5*Lf2");
    EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(f.info.get(), 0, 0, 0)), "Lf1+1.5*Lf2");
    EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(f.info.get(), 0, 1, 0)), "Lf1");
  }
  {
    // W accompanies: psi 0.7 on L1 and L2.
    RuleFixture f;
    const Extremierung_Pass pass{nullptr, f.m.q, nullptr};
    ASSERT_EQ(Calc_Extremierung_Result(&f.c, f.rule, &pass), 1);
    ExpectVec(f.V(0, 1, 0), {0.945, 1.89});  // 0.7 x 1.35 {1, 2}
    EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(f.info.get(), 0, 0, 1)), "0.945*Lf1");
  }
  {
    // A group under evaluation that holds only alternative members: no values.
    RuleFixture f;
    const Extremierung_Pass pass{f.m.g, nullptr, nullptr};
    ASSERT_EQ(Calc_Extremierung_Result(&f.c, f.rule, &pass), 1);
    EXPECT_EQ(f.c.initialised, 0);
  }
}

TEST(ResultAccumulation, RuleActionLinesAndNestedRules) {
  Model m;
  Extremierung* rule = Create_Extremierung(KIND_EINWIRKUNG, 1, 0, "R");
  Add_Extremierung_Line(rule, KIND_EINWIRKUNG, m.w, 1.35, 1.0, 0.7, 1.0);
  const Extremierung_Pass pass{nullptr, m.w, nullptr};
  double buffer[16] = {};
  {
    // Through the action getter: W's own results {2, 2} at both points.
    Results actions{{1, {2, 2, 2, 2}}};
    Table info(Create_ExtrInfo(2, 2, 0));
    Result_Context c{0, Get, Get, &actions, buffer, 2, 2, 16, info.get()};
    ASSERT_EQ(Calc_Extremierung_Result(&c, rule, &pass), 1);
    ExpectVec(buffer + 4, {2.7, 2.7});
    EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(info.get(), 0, 0, 1)), "1.35*Ew1");
  }
  {
    // Without it: L1 and L2 one by one; a nested rule adds L1 once more.
    Extremierung* sub = Create_Extremierung(KIND_LASTFALL, 2, 0, "U");
    Add_Extremierung_Line(sub, KIND_LASTFALL, m.l1, 1.0, 1.0, 1.0, 1.0);
    Add_Unterextremierung(rule, sub);
    Result_Context c{0, Get, nullptr, &m.results, buffer, 2, 2, 16, nullptr};
    ASSERT_EQ(Calc_Extremierung_Result(&c, rule, &pass), 1);
    // Point 0, component 0: L1 {1, 2} (max 1.35, min 1.0), L2 {-2, 1} (min 1.35, max 1.0), L1 again.
    ExpectVec(buffer + 4, {1.35 - 2 + 1, 2.7 + 1 + 2});
    ExpectVec(buffer + 0, {1 - 2.7 + 1, 2 + 1.35 + 2});
    Result_Context small{0, Get, nullptr, &m.results, buffer, 2, 2, 15, nullptr};
    EXPECT_EQ(Calc_Extremierung_Result(&small, rule, &pass), 0);
  }
  Free_Extremierung(rule);
}

// Generator types that keep each combination's values (flag bit 0) or not.
LkGeneratorType keeping, enveloping;

TEST(ResultAccumulation, GroupEnvelopeAndKeptCombinations) {
  Model m;
  Nachweis* check = Create_Nachweis(0, 1, 0, "N", 0, nullptr);
  LastkollektivGruppe* group = New_LastkollektivGruppe(check, 0, 3, 0, "G", LKGEN_DEFAULT, nullptr);
  Lastkollektiv* k1 = Create_Lastkollektiv(KIND_LASTFALL, 1, 0, "K1");
  Add_Lastkollektiv_Line(k1, KIND_LASTFALL, m.l1, 1.0, 1.0);
  Lastkollektiv* k2 = Create_Lastkollektiv(KIND_LASTFALL, 2, 1, "K2");
  Add_Lastkollektiv_Line(k2, KIND_LASTFALL, m.l2, 1.5, 1.0);
  Add_Generated_Lastkollektiv(group, k1);
  Add_Generated_Lastkollektiv(group, k2);
  keeping = enveloping = *group->generator;
  keeping.Flags = [](const LastkollektivGruppe*, const LkGeneratorType*) { return 1; };
  enveloping.Flags = [](const LastkollektivGruppe*, const LkGeneratorType*) { return 0; };
  const LkGeneratorType* own = group->generator;
  group->generator = &enveloping;

  Table info(Create_ExtrInfo(2, 2, 0));
  double buffer[24] = {};
  Result_Context c{0, Get, nullptr, &m.results, buffer, 2, 2, 16, info.get()};
  EXPECT_EQ(Gruppe_Result_Stride(group, 2), 8);
  ASSERT_EQ(Calc_Gruppe_Result(&c, group), 1);
  // Point 0: K1 {1, 2}, K2 {-3, 1.5}: K2 is the minimum of both components.
  ExpectVec(buffer + 0, {-3, 1.5, -3, 1.5});
  ExpectVec(buffer + 4, {1, 2, 1, 2});
  // Point 1: K1 {3, -1}, K2 {0, 6}.
  ExpectVec(buffer + 8, {0, 6, 3, -1});
  ExpectVec(buffer + 12, {3, -1, 0, 6});
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(info.get(), 0, 0, 0)), "Lk2:1.5*Lf2");
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(info.get(), 1, 1, 1)), "Lk2:1.5*Lf2");
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(info.get(), 1, 0, 1)), "Lk1:Lf1");

  // Kept: each combination's values follow the extremes.
  group->generator = &keeping;
  EXPECT_EQ(Gruppe_Result_Stride(group, 2), 12);
  Result_Context kept{0, Get, nullptr, &m.results, buffer, 2, 2, 24, nullptr};
  ASSERT_EQ(Calc_Gruppe_Result(&kept, group), 1);
  ExpectVec(buffer + 8, {1, 2, -3, 1.5});
  ExpectVec(buffer + 20, {3, -1, 0, 6});
  ExpectVec(buffer + 0, {-3, 1.5, -3, 1.5});
  ExpectVec(buffer + 12, {0, 6, 3, -1});
  Result_Context small{0, Get, nullptr, &m.results, buffer, 2, 2, 23, nullptr};
  EXPECT_EQ(Calc_Gruppe_Result(&small, group), 0);

  // Row capacities: 2147483640 / (8 c + 4) with c = 2n^2 + 2m^2 + (count (n + m) kept, else 2n (n + m)).
  EXPECT_EQ(Gruppe_Row_Capacity(group, 2, 3), 7354396);  // c = 8 + 18 + 2 x 5
  EXPECT_EQ(Nachweis_Row_Capacity(check, 2, 3), 7354396);
  group->generator = &enveloping;
  EXPECT_EQ(Gruppe_Row_Capacity(group, 2, 3), 5772805);  // c = 8 + 18 + 20
  EXPECT_EQ(Gruppe_Row_Capacity(group, 5000, 0), 2);      // c = 10^8
  EXPECT_EQ(Gruppe_Row_Capacity(group, 10000, 0), 0);
  EXPECT_EQ(Gruppe_Row_Capacity(nullptr, 2, 3), 2147483640L);
  Nachweisgruppe* list = Create_Nachweisgruppe();
  EXPECT_EQ(Nachweisgruppe_Row_Capacity(list, 2, 3), 2147483640L);
  Append_Nachweis(list, check);
  New_Nachweis(list, 0, 2, 1, "M", 0, nullptr);  // no groups
  EXPECT_EQ(Nachweisgruppe_Row_Capacity(list, 2, 3), 5772805);
  group->generator = own;
  Free_Nachweisgruppe(list);
}

}  // namespace
