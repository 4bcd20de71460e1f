// The building factors of the active annex in the Eurocode factor tables.
#include <gtest/gtest.h>

#include <cstring>

#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise_dialoge/nachweis_installation.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nachweise/nad_ec0_apply.h"
#include "stelvo/zelkextr/action_factors.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "support/headless_screen.h"

namespace {

int g_refreshed = 0;
void refresh() { ++g_refreshed; }

// The page redraw stands in for the editor: it sees whether the refresh ran
// before it and answers a page result of its own.
int g_refreshed_at_redraw = -1;
int redraw() {
  g_refreshed_at_redraw = g_refreshed;
  return 7;
}

class ApplyEc0 : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Factor_Tables();
    ec0 = Get_NAD_EC0();
    Init_NAD_EC0(ec0);
    saved_snow = Nachweis_Module_Params()->snow;
    Nachweis_Module_Params()->snow = 0, g_refreshed = 0;
  }
  void TearDown() override {
    Nachweis_Module_Params()->snow = saved_snow;
    Init_NAD_EC0(ec0);
    Reset_Factor_Tables();
  }
  NAD_EC0* ec0 = nullptr;
  int saved_snow = 0;
};

// Every building factor a code of its place: situation s, row r, effect e
// (0 unfavourable, 1 favourable) holds s + r / 10 + e / 100.
TEST_F(ApplyEc0, PartialFactorsByTableAndColumn) {
  for (int s = 0; s < kEc0GammaTables; ++s)
    for (int r = 0; r < kEc0BuildingRows; ++r)
      for (int e = 0; e < 2; ++e) ec0->building_gamma[s][r][e] = s + r / 10.0 + e / 100.0;
  Apply_NAD_EC0_Factors();
  const FactorTables& t = *Get_Factor_Tables();
  struct Case {
    const char* name;
    const double* table;
    int situation, effect;
    double column6;
  } cases[] = {
      {"persistent sup", t.Eurocode_gamma_sup1_norm, 0, 0, 0.0},
      {"persistent inf", t.Eurocode_gamma_inf1_norm, 0, 1, 0.0},
      {"accidental sup", t.Eurocode_gamma_sup1_spec, 1, 0, 1.5},  // row 5 sup
      {"accidental inf", t.Eurocode_gamma_inf1_spec, 1, 1, 1.5},  // also the sup of row 5
      {"earthquake sup", t.Eurocode_situation4_sup, 2, 0, 2.6},   // row 6 sup
      {"earthquake inf", t.Eurocode_situation4_inf, 2, 1, 2.6},
      {"serviceability sup", t.Eurocode_gebrauch_sup, 3, 0, 0.0},
      {"serviceability inf", t.Eurocode_gebrauch_inf, 3, 1, 0.0},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 5; ++k)
      EXPECT_DOUBLE_EQ(c.table[k], c.situation + k / 10.0 + c.effect / 100.0) << c.name << " column " << k + 1;
    EXPECT_DOUBLE_EQ(c.table[5], c.column6) << c.name;
  }
  // The DIN tables stay as they were.
  Reset_Factor_Tables();
  const double din = Get_Factor_Tables()->DIN1045_gamma_sup1_linear_norm[0];
  Apply_NAD_EC0_Factors();
  EXPECT_EQ(Get_Factor_Tables()->DIN1045_gamma_sup1_linear_norm[0], din);
}

// EN 1990 Table A1.1: snow below 1000 m psi 0.5 / 0.2 / 0, above 0.7 / 0.5 /
// 0.2; wind (index 7) 0.6 / 0.2 / 0, temperature 0.6 / 0.5 / 0.
TEST_F(ApplyEc0, CombinationFactorsFollowTheSnowFlag) {
  const FactorTables& t = *Get_Factor_Tables();
  for (int snow = 0; snow < 2; ++snow) {
    Nachweis_Module_Params()->snow = snow;
    Apply_NAD_EC0_Factors();
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_0[6], snow ? 0.7 : 0.5);
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_1[6], snow ? 0.5 : 0.2);
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_2[6], snow ? 0.2 : 0.0);
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_0[0], 0.7);  // dwellings and offices, row 0
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_2[2], 0.8);  // storage (category E), row 2
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_0[7], 0.6);  // wind, row 8
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_1[8], 0.5);  // temperature, row 9
  }
  // The earthquake column and the sub-code 11 (row 11).
  ec0->building_psi[11][3] = 0.44;
  Apply_NAD_EC0_Factors();
  EXPECT_DOUBLE_EQ(t.Eurocode_situation4[10], 0.44);
}

TEST_F(ApplyEc0, TwiceGivesTheSameTablesAndRefreshesTheChecks) {
  Check_Module_Ops ops{};
  ops.refresh_factors = refresh;
  const Check_Module_Ops* before = Install_Check_Module(&ops);
  ec0->building_gamma[1][5][0] = 1.0, ec0->building_gamma[1][5][1] = 0.9;
  Apply_NAD_EC0_Factors();
  const FactorTables once = *Get_Factor_Tables();
  Apply_NAD_EC0_Factors();
  EXPECT_EQ(std::memcmp(&once, Get_Factor_Tables(), sizeof once), 0);
  EXPECT_EQ(once.Eurocode_gamma_sup1_spec[5], 1.0);
  EXPECT_EQ(once.Eurocode_gamma_inf1_spec[5], 1.0);
  EXPECT_EQ(g_refreshed, 2);
  Install_Check_Module(before);
}

// The last step redraws the editor's current envelope-rule page, after the
// refresh, and the application answers what the redraw answered; without a
// registered redraw it answers 0.
TEST_F(ApplyEc0, EndsWithThePageRedrawAndReturnsItsResult) {
  Check_Module_Ops ops{};
  ops.refresh_factors = refresh;
  const Check_Module_Ops* before = Install_Check_Module(&ops);
  EXPECT_EQ(Apply_NAD_EC0_Factors(), 0);
  Set_EC0_Page_Redraw(redraw);
  EXPECT_EQ(Apply_NAD_EC0_Factors(), 7);
  EXPECT_EQ(g_refreshed_at_redraw, 2);
  Set_EC0_Page_Redraw(nullptr);
  EXPECT_EQ(Apply_NAD_EC0_Factors(), 0);
  EXPECT_EQ(g_refreshed, 3);
  Install_Check_Module(before);
}

// The default annex (the EN 1990 values of the EC0 block's defaults) gives
// these tables, worked out by hand from the building rows: column k of a
// partial-factor table is row k - 1; psi index 6 is snow below 1000 m (row 6)
// or above (row 7), indices 7 to 10 are rows 8 to 11.
TEST_F(ApplyEc0, DefaultAnnexGivesTheHandWorkedTables) {
  const FactorTables& t = *Get_Factor_Tables();
  Apply_NAD_EC0_Factors();
  struct Gamma {
    const char* name;
    const double* table;
    double expected[6];
  } gammas[] = {
      {"persistent sup", t.Eurocode_gamma_sup1_norm, {1.35, 1.50, 1.35, 1.00, 1.00, 0.0}},
      {"persistent inf", t.Eurocode_gamma_inf1_norm, {1.00, 0.00, 0.00, 0.00, 1.00, 0.0}},
      {"accidental sup", t.Eurocode_gamma_sup1_spec, {1.00, 1.00, 1.00, 1.00, 1.00, 1.00}},
      {"accidental inf", t.Eurocode_gamma_inf1_spec, {1.00, 0.00, 0.00, 0.00, 1.00, 1.00}},
      {"earthquake sup", t.Eurocode_situation4_sup, {1.00, 1.00, 1.00, 1.00, 1.00, 1.00}},
      {"earthquake inf", t.Eurocode_situation4_inf, {1.00, 0.00, 0.00, 0.00, 1.00, 1.00}},
      {"serviceability sup", t.Eurocode_gebrauch_sup, {1.00, 1.00, 1.00, 1.00, 1.00, 0.0}},
      {"serviceability inf", t.Eurocode_gebrauch_inf, {1.00, 0.00, 0.00, 0.00, 1.00, 0.0}},
  };
  for (const Gamma& g : gammas)
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(g.table[k], g.expected[k]) << g.name << " column " << k + 1;
  struct Psi {
    const char* name;
    const double* table;
    double expected[11];
    double snow_above;  // index 6 with the snow flag set
  } psis[] = {
      {"psi 0", t.Eurocode_psi_0, {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8}, 0.7},
      {"psi 1", t.Eurocode_psi_1, {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.2, 0.5, 1.0, 0.7}, 0.5},
      {"psi 2", t.Eurocode_psi_2, {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5}, 0.2},
      {"psi 2E", t.Eurocode_situation4, {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.5, 0.0, 0.0, 1.0, 0.5}, 0.5},
  };
  for (int snow = 0; snow < 2; ++snow) {
    Nachweis_Module_Params()->snow = snow;
    Apply_NAD_EC0_Factors();
    for (const Psi& p : psis)
      for (int i = 0; i < 11; ++i)
        EXPECT_DOUBLE_EQ(p.table[i], i == 6 && snow ? p.snow_above : p.expected[i]) << p.name << " index " << i;
  }
}

// An annex with gamma G,sup 1.40 reaches the standard envelope rule of a
// Eurocode check through the refresh that the application ends in.
TEST_F(ApplyEc0, AnotherGammaReachesARefreshedStandardRule) {
  zktest::open_headless_screen();
  const Check_Module_Ops* before = Get_Check_Module();
  Install_Nachweis_Module();
  Free_Nachweis_Types();
  NachweisTyp* type = Append_Nachweis_Typ();
  type->number = 40;
  type->limit_state_class = type->default_limit_state = 1;
  type->rule_class = type->default_rule = 2;
  type->calc_mode = 1;
  type->envelope_mask = 1;
  NachweisNode* check = Create_NachweisNode();
  check->type = type;
  Extremierungsvorschrift* rule = Append_Extremierungsvorschrift(check);
  rule->kind = 1;
  check->n_extr = 1;
  Init_Flat_Einwirkungen(1);
  Add_Flat_Einwirkung(1, "G", 1, 0, 0, 0, 0);
  Init_Flat_Lastfallordner(0);
  Init_Flat_Lastfaelle(1);
  Add_Flat_Lastfall(10, "LF", 0, 0);
  Init_Flat_Imperfektionen(0);
  Finish_Flat_Load_Tables();

  ec0->building_gamma[0][0][0] = 1.40;
  Apply_NAD_EC0_Factors();
  ASSERT_EQ(rule->line_count, 1);
  EXPECT_EQ(rule->lines[0].object, 1);
  EXPECT_DOUBLE_EQ(rule->lines[0].t_sup, 1.40);
  EXPECT_DOUBLE_EQ(rule->lines[0].t_inf, 1.00);

  Install_Check_Module(before);
  Free_Nachweis_Types();
  Init_Flat_Einwirkungen(0);
  Init_Flat_Lastfaelle(0);
  Finish_Flat_Load_Tables();
  zktest::close_headless_screen();
}

}  // namespace
