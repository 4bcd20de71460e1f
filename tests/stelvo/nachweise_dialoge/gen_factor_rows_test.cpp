// The generator's working factor rows: standard factors derived from the
// factor tables (values of the built-in tables worked by hand), user
// factors taken from a rule, and the lookup per load case.
#include "stelvo/nachweise/gen_factor_rows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "generator_fixture.h"

using namespace gentest;

namespace {

struct Factors {
  int defined;
  double dom, sub, sup, inf;
};

void Expect_Row(const Lkom_Factor_Row& r, const Factors& f) {
  EXPECT_EQ(r.defined, f.defined) << r.number;
  EXPECT_NEAR(r.psi_dom, f.dom, 1e-12) << r.number;
  EXPECT_NEAR(r.psi_sub, f.sub, 1e-12) << r.number;
  EXPECT_NEAR(r.gamma_sup, f.sup, 1e-12) << r.number;
  EXPECT_NEAR(r.gamma_inf, f.inf, 1e-12) << r.number;
}

void Expect_Action_Rows(const std::vector<Factors>& expected) {
  int n = 0;
  const Lkom_Factor_Row* rows = Lkom_Factor_Rows(LKOM_ROWS_ACTIONS, &n);
  ASSERT_EQ(n, static_cast<int>(expected.size()));
  for (int i = 0; i < n; ++i) Expect_Row(rows[i], expected[i]);
}

class FactorRows : public GeneratorTest {
 protected:
  void Standard(int rule, int limit_state, int combination, int situation) {
    Load_Generierungsvorschrift(nullptr);
    Init_Lkom_Factor_Rows();
    *Lkom_Generator_Params() = {0, rule, limit_state, combination, 0, 0, 0, 1, 1};
    *Lkom_Factor_Settings() = {1, 1, situation, Lkom_Factor_Settings()->has_accidental,
                               Lkom_Factor_Settings()->has_earthquake};
    Compute_Standard_Lkom_Factors();
  }
};

}  // namespace

// Actions: G (permanent), Q (category A), C (constraint, category index 8,
// temperature), A (accidental); load cases 1, 2 of Q, 3 of G, 4 of C, 5 of
// A; one imperfection.
TEST_F(FactorRows, StandardFactorsByRule) {
  Fill({{1, 1, 0}, {2, 2, 0}, {3, 4, 8}, {4, 99, 10}}, {{1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, 2, 0}, {5, 3, 0}}, 1);
  // The characteristic rule with the type's factor 1.35: the old-standard
  // partial factors times 1.35, psi 1; the accidental action does not take
  // part in the persistent situation.
  type_->char_factor = 1.35;
  Standard(3, 0, 0, 0);
  Expect_Action_Rows({{1, 1, 1, 1.35, 1.35}, {1, 1, 1, 1.35, 0}, {1, 1, 1, 1.35, 0}, {0, 0, 0, 0, 0}});
  type_->char_factor = 1.0;

  // DIN 1055-100 ultimate, set 1, linear: psi X / psi 0 (0.7 for A, 0.6 for
  // temperature), the constraint action 1.0 / 0.
  Standard(0, 0, 0, 0);
  Expect_Action_Rows({{1, 1, 1, 1.35, 1.0}, {1, 1, 0.7, 1.5, 0}, {1, 1, 0.6, 1.0, 0}, {0, 0, 0, 0, 0}});
  // The same for a non-linear type: the constraint action takes 1.5.
  type_->calc_mode = 2;
  Standard(0, 0, 0, 0);
  Expect_Action_Rows({{1, 1, 1, 1.35, 1.0}, {1, 1, 0.7, 1.5, 0}, {1, 1, 0.6, 1.5, 0}, {0, 0, 0, 0, 0}});
  type_->calc_mode = 1;

  // Eurocode, accidental situation: the accidental pair with psi 1 / psi 2,
  // the accidental action with 1.0 / 1.0.
  Standard(1, 0, 0, 1);
  Expect_Action_Rows({{1, 1, 1, 1.0, 1.0}, {1, 0.5, 0.3, 1.0, 0}, {1, 0.5, 0, 1.0, 0}, {1, 1, 1, 1.0, 1.0}});

  // Load cases take their action's row; the imperfection acts with 1.
  int n = 0;
  const Lkom_Factor_Row* cases = Lkom_Factor_Rows(LKOM_ROWS_CASES, &n);
  ASSERT_EQ(n, 5);
  EXPECT_EQ(cases[0].number, 1);
  Expect_Row(cases[0], {1, 0.5, 0.3, 1.0, 0});
  Expect_Row(cases[1], {1, 0.5, 0.3, 1.0, 0});
  Expect_Row(cases[2], {1, 1, 1, 1.0, 1.0});
  Expect_Row(Lkom_Factor_Rows(LKOM_ROWS_IMPERFECTIONS, &n)[0], {1, 1, 1, 1, 1});
  double f[4];
  Get_Lkom_Factors(1, &f[0], &f[1], &f[2], &f[3]);
  EXPECT_DOUBLE_EQ(f[1], 0.3);
  Get_Lkom_Factors(5, &f[0], &f[1], &f[2], &f[3]);  // beyond the table: zeros
  EXPECT_EQ(f[0] + f[1] + f[2] + f[3], 0.0);
  // The may-lead marks survive the derivation.
  EXPECT_EQ(Get_Flat_Load_Tables()->actions[0].selected, 0);
  EXPECT_EQ(Get_Flat_Load_Tables()->actions[1].selected, 1);
}

// A stored design situation that the load structure cannot support falls
// back to the persistent one when the rule is applied.
TEST_F(FactorRows, SituationFallsBack) {
  Generierungsvorschrift* rule = Create_Generierungsvorschrift(check_);
  rule->kind = 1;
  const struct {
    std::vector<Action> actions;
    int stored, applied;
  } cases[] = {
      {{{1, 2, 0}}, 1, 0},
      {{{1, 2, 0}, {2, 99, 10}}, 1, 1},
      {{{1, 2, 0}, {2, 99, 10}}, 2, 0},
      {{{1, 2, 0}, {2, 100, 10}}, 2, 2},
  };
  for (const auto& c : cases) {
    Fill(c.actions, {{1, 0, 0}});
    Load_Generierungsvorschrift(nullptr);
    Init_Lkom_Factor_Rows();
    rule->sw = c.stored;
    Apply_Rule_Factor_Rows(rule);
    EXPECT_EQ(Lkom_Factor_Settings()->situation, c.applied) << c.stored;
    EXPECT_EQ(Lkom_Factor_Settings()->basis, 1);
  }
}

// User factors per load case: a stored row of load case 9, which no longer
// exists, is ignored; the new load case 12 has no row and acts with 0.
TEST_F(FactorRows, UserRowsByNumber) {
  Fill({{1, 2, 0}}, {{5, 0, 0}, {12, 0, 0}});
  Load_Generierungsvorschrift(nullptr);
  Init_Lkom_Factor_Rows();
  Generierungsvorschrift* rule = Create_Generierungsvorschrift(check_);
  rule->kind = 2;
  rule->sw = 2;
  static Rule_Factor_Row stored[2] = {{9, 1, 1, 1, 9, 9}, {5, 1, 0.8, 0.6, 1.4, 0.2}};
  rule->rows[LKOM_ROWS_CASES] = static_cast<Rule_Factor_Row*>(std::malloc(sizeof stored));
  std::memcpy(rule->rows[LKOM_ROWS_CASES], stored, sizeof stored);
  rule->work[LKOM_ROWS_CASES] = 2;
  Apply_Rule_Factor_Rows(rule);
  EXPECT_EQ(Lkom_Factor_Settings()->mode, 2);
  EXPECT_EQ(Lkom_Factor_Settings()->basis, 2);
  double f[4];
  Get_Lkom_Factors(0, &f[0], &f[1], &f[2], &f[3]);
  EXPECT_EQ(std::vector<double>(f, f + 4), (std::vector<double>{0.8, 0.6, 1.4, 0.2}));
  Get_Lkom_Factors(1, &f[0], &f[1], &f[2], &f[3]);
  EXPECT_EQ(std::vector<double>(f, f + 4), (std::vector<double>{0, 0, 0, 0}));
  int n = 0;
  EXPECT_EQ(Lkom_Factor_Rows(LKOM_ROWS_ACTIONS, &n)[0].defined, 0);  // no stored action row
}
