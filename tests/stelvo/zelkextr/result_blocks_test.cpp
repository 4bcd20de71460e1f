// Sizes and offsets of the engine's result blocks, worked from the layouts:
// n_pnt = 2, n_lf = 3, n_nw = 2 unless a case says otherwise.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using namespace engine_test;

// Offset of a matrix from the start of its block's row.
long Offset(const double* base, const double* part) { return part - base; }

TEST(EngineResultBlocks, StridesAndOffsetsFollowTheSizes) {
  Engine_Model m;
  NachweisResultSource three{3, All_Points, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  NachweisValueOps two{2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  m.source = three;
  m.values = two;
  m.type.n_pnt = 2;

  Lastkollektiv_Result* lk = Create_Lastkollektiv_Result(m.check, -1);
  ASSERT_NE(lk, nullptr);
  EXPECT_EQ(lk->components.stride, 5);  // n_lf + n_nw
  EXPECT_EQ(lk->components.cols, 3);
  EXPECT_EQ(Offset(lk->components.data, lk->values.data), 3);
  EXPECT_EQ(lk->values.cols, 2);
  EXPECT_EQ(lk->values.rows, 2);
  EXPECT_EQ(lk->info, nullptr);
  Free_Lastkollektiv_Result(lk);

  Nachweis_Extremwerte* nx = Create_Nachweis_Extremwerte(m.check, -1);
  ASSERT_NE(nx, nullptr);
  EXPECT_EQ(nx->components.stride, 26);  // 2 x 9 + 2 x 4
  EXPECT_EQ(nx->components.max_offset, 9);
  EXPECT_EQ(Offset(nx->components.data, nx->values.data), 18);
  EXPECT_EQ(nx->values.max_offset, 4);
  Free_Nachweis_Extremwerte(nx);

  Extremierung_Result* ex = Create_Extremierung_Result(m.check, -1);
  ASSERT_NE(ex, nullptr);
  EXPECT_EQ(ex->components.stride, 38);  // 18 + 2 x 3 x 2 + 8
  EXPECT_EQ(Offset(ex->components.data, ex->state_values.data), 18);
  EXPECT_EQ(Offset(ex->components.data, Extremierung_State_Values(ex, 1, 5)), 38 + 18 + 10);
  EXPECT_EQ(Offset(ex->components.data, ex->values.data), 30);
  Free_Extremierung_Result(ex);

  // A group evaluated one by one: n_lk = 2; S = 2 x 5 + 18 + 8.
  LastkollektivGruppe_Result* gr = Create_LastkollektivGruppe_Result(m.check, m.group, -1);
  ASSERT_NE(gr, nullptr);
  EXPECT_EQ(gr->n_lk, 2);
  EXPECT_EQ(gr->type_flags, 1);
  EXPECT_EQ(gr->combinations.stride, 36);
  EXPECT_EQ(Offset(gr->combinations.data, gr->components.data), 6);
  EXPECT_EQ(Offset(gr->combinations.data, gr->combination_values.data), 24);
  EXPECT_EQ(Offset(gr->combinations.data, gr->values.data), 28);
  EXPECT_EQ(Offset(gr->combinations.data, Gruppe_Lastkollektiv_Values(gr, 1, 1)), 36 + 24 + 2);
  Free_LastkollektivGruppe_Result(gr);
  // Enveloped as a whole: one "combination" per extreme state, n_lk = 6; S = 6 x 5 + 26.
  Group_Flags() = 0;
  gr = Create_LastkollektivGruppe_Result(m.check, m.group, -1);
  ASSERT_NE(gr, nullptr);
  EXPECT_EQ(gr->n_lk, 6);
  EXPECT_EQ(gr->combinations.stride, 56);
  EXPECT_EQ(Offset(gr->combinations.data, gr->components.data), 18);
  EXPECT_EQ(Offset(gr->combinations.data, gr->values.data), 48);
  Free_LastkollektivGruppe_Result(gr);

  // Another variant: its points and components, no check values.
  NachweisResultSource one{1, All_Points, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  const NachweisCalcVariant variant{0, 4, 0, &one};
  const NachweisCalcVariant* variants[1] = {&variant};
  m.type.n_variant = 1;
  m.type.variant = variants;
  nx = Create_Nachweis_Extremwerte(m.check, 0);
  ASSERT_NE(nx, nullptr);
  EXPECT_EQ(nx->components.rows, 4);
  EXPECT_EQ(nx->components.stride, 2);
  EXPECT_EQ(nx->values.cols, 0);
  Free_Nachweis_Extremwerte(nx);

  // Provenance tables only while the switch is on.
  Nachweis_Provenance_Switch = 1;
  ex = Create_Extremierung_Result(m.check, -1);
  Nachweis_Provenance_Switch = 0;
  ASSERT_NE(ex, nullptr);
  ASSERT_NE(ex->info, nullptr);
  ASSERT_NE(ex->value_info, nullptr);
  EXPECT_EQ(ex->info->n_comp, 3);
  EXPECT_EQ(ex->value_info->n_comp, 2);
  Free_Extremierung_Result(ex);

  // No blocks for a check without data or descriptor.
  NachweisData* data = m.check->data;
  m.check->data = nullptr;
  EXPECT_EQ(Create_Lastkollektiv_Result(m.check, -1), nullptr);
  EXPECT_EQ(Create_LastkollektivGruppe_Result(m.check, m.group, -1), nullptr);
  m.check->data = data;
  EXPECT_EQ(Create_Nachweis_Extremwerte(nullptr, -1), nullptr);
}

TEST(EngineResultBlocks, GroupAboveTheSizeLimitIsRefused) {
  Reset_Nachweis_Error_List();
  Engine_Model m;
  NachweisResultSource six{6, All_Points, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  NachweisValueOps four{4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  m.source = six;
  m.values = four;
  m.type.n_pnt = 100000;
  for (int k = 2; k < 500; ++k) Add_Generated_Lastkollektiv(m.group, Create_Lastkollektiv(KIND_LASTFALL, 100 + k, k, "K"));
  ASSERT_EQ(Count_Gruppe_Lastkollektive(m.group), 500);
  // S = 500 x 10 + 2 x 36 + 2 x 16 = 5104; (8 S + 4) x 100000 bytes > 2147483640.
  EXPECT_EQ(Create_LastkollektivGruppe_Result(m.check, m.group, -1), nullptr);
  EXPECT_EQ(Logged(), (std::vector<std::string>{
                          "Create_LastkollektivGruppe_Result: Nachweis 1, LastkollektivGruppe 30: QMUMalloc: "
                          "n_pnt = 100000, n = 510400000",
                          "Create_LastkollektivGruppe_Result: n_lk = 500, n_lf = 6, n_nw = 4"}));
}

}  // namespace
