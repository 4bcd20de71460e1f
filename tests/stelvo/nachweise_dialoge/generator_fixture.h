// A small load structure in the flat tables and one check for the tests of
// the combination generator, its rules, factor rows and window lists.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/gen_factor_rows.h"
#include "stelvo/nachweise/gen_rules.h"
#include "stelvo/nachweise/gen_windows.h"
#include "stelvo/nachweise/lkom_generator.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise/lkom_params.h"
#include "stelvo/nachweise/lkom_tree.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/headless_screen.h"
#include "support/nachweis_screens.h"

namespace gentest {

struct Action {
  int number, kind, category;
};
struct Case {
  int number, action_index, group;  // group as the load structure passes it
};
struct Folder {
  int type_code, action_index, parent;  // parent: running index or -1
};

// One generated line: load case, psi, gamma, factor.
struct Line {
  int lastfall;
  double psi, gamma, factor;
};
struct Combination {
  int number;
  int pass;
  std::vector<Line> lines;
};

inline void Fill(const std::vector<Action>& actions, const std::vector<Case>& cases, int imperfections = 0,
                 const std::vector<Folder>& folders = {}) {
  Init_Flat_Einwirkungen(static_cast<int>(actions.size()));
  for (const Action& a : actions) Add_Flat_Einwirkung(a.number, "E", a.kind, a.category, 0, 0, 0);
  Init_Flat_Lastfallordner(static_cast<int>(folders.size()));
  for (size_t i = 0; i < folders.size(); ++i)
    Add_Flat_Lastfallordner("O", folders[i].action_index, folders[i].parent, folders[i].type_code, static_cast<int>(i));
  Init_Flat_Lastfaelle(static_cast<int>(cases.size()));
  for (const Case& c : cases) Add_Flat_Lastfall(c.number, "LF", c.action_index, c.group);
  Init_Flat_Imperfektionen(imperfections);
  for (int i = 1; i <= imperfections; ++i) Add_Flat_Imperfektion(i, "Imp");
  Finish_Flat_Load_Tables();
}

// The scratch check's combinations in list order.
inline std::vector<Combination> Generated() {
  std::vector<Combination> out;
  for (const LastkollektivNode* l = Generated_Lkom_Check()->lkom_head; l; l = l->next) {
    Combination c{l->number, l->spare1, {}};
    for (int i = 0; i < l->line_count; ++i)
      c.lines.push_back({l->lines[i].lastfall, l->lines[i].psi, l->lines[i].gamma, l->lines[i].factor});
    out.push_back(c);
  }
  return out;
}

inline void Expect_Combinations(const std::vector<Combination>& expected) {
  const std::vector<Combination> got = Generated();
  ASSERT_EQ(got.size(), expected.size());
  EXPECT_EQ(N_Generated_Lkoms_Exist(), static_cast<int>(expected.size()));
  for (size_t k = 0; k < got.size(); ++k) {
    SCOPED_TRACE("combination " + std::to_string(k + 1));
    EXPECT_EQ(got[k].number, expected[k].number);
    EXPECT_EQ(got[k].pass, expected[k].pass);
    ASSERT_EQ(got[k].lines.size(), expected[k].lines.size());
    for (size_t i = 0; i < got[k].lines.size(); ++i) {
      EXPECT_EQ(got[k].lines[i].lastfall, expected[k].lines[i].lastfall);
      EXPECT_NEAR(got[k].lines[i].psi, expected[k].lines[i].psi, 1e-9);
      EXPECT_NEAR(got[k].lines[i].gamma, expected[k].lines[i].gamma, 1e-9);
      EXPECT_NEAR(got[k].lines[i].factor, expected[k].lines[i].factor, 1e-9);
    }
  }
}

// The headless screen (label widths), one check of a check type, limits
// and parameters at their program-start values.
class GeneratorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zktest::open_headless_screen(); }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override {
    Reset_Factor_Tables();
    type_ = Append_Nachweis_Typ();
    ASSERT_NE(type_, nullptr);
    type_->number = 10;
    type_->calc_mode = 1;
    type_->default_rule = 2;
    type_->default_limit_state = 1;
    type_->default_service = 2;
    type_->char_factor = 1.0;
    check_ = Create_NachweisNode();
    ASSERT_NE(check_, nullptr);
    check_->type = type_;
    Set_Lkom_Limits(5000, 5000, 1000, 100);
    *Lkom_Generator_Params() = {0, 1, 0, 0, 0, 0, 0, 1, 1};
    *Lkom_Factor_Settings() = {1, 1, 0, 0, 0};
  }
  void TearDown() override {
    Clear_Generated_Lkoms();
    Free_Lkom_Window_Lists();
    Fail_Lkom_Creation(0);
    Free_Nachweis_Types();
    Fill({}, {});
  }
  // Loads the defaults (or the rule), derives the standard factors and runs.
  void Generate_Standard(int rule, int limit_state = 0, int combination = 0) {
    Load_Generierungsvorschrift(nullptr);
    Init_Lkom_Factor_Rows();
    Lkom_Generator_Parameters* p = Lkom_Generator_Params();
    p->rule = rule;
    p->limit_state = limit_state;
    p->combination = combination;
    Compute_Standard_Lkom_Factors();
    Do_Generate_Lkoms();
  }
  // User-defined factors per action: each action i gets row[i] (psi dom,
  // psi sub, gamma sup, gamma inf); imperfections get factor 1.
  static void User_Factors(const std::vector<std::vector<double>>& rows) {
    Init_Lkom_Factor_Rows();
    Lkom_Factor_Settings()->mode = 2;
    Lkom_Factor_Settings()->basis = 1;
    int n = 0;
    Lkom_Factor_Row* a = Lkom_Factor_Rows(LKOM_ROWS_ACTIONS, &n);
    for (int i = 0; i < n && i < static_cast<int>(rows.size()); ++i) {
      a[i].defined = 1;
      a[i].psi_dom = rows[i][0];
      a[i].psi_sub = rows[i][1];
      a[i].gamma_sup = rows[i][2];
      a[i].gamma_inf = rows[i][3];
    }
    Lkom_Factor_Row* m = Lkom_Factor_Rows(LKOM_ROWS_IMPERFECTIONS, &n);
    for (int i = 0; i < n; ++i) {
      m[i].defined = 1;
      m[i].psi_dom = m[i].psi_sub = m[i].gamma_sup = m[i].gamma_inf = 1.0;
    }
  }
  NachweisTyp* type_ = nullptr;
  NachweisNode* check_ = nullptr;
};

}  // namespace gentest
