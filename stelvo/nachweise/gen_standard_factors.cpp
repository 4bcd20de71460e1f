// The standard factor rows of the generator: the factor lines of the check
// for the current parameters, one row per action, handed on to the load
// cases of each action.
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/gen_factor_rows.h"
#include "stelvo/nachweise/lkom_params.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/zelkextr/action_factors.h"

namespace {

// Fills the generator's working factor rows with the standard factors of the check. The generator
// parameters are translated into the codes of the factor-line builder, and while it runs the
// actions' selected marks tell who takes part in the situation instead of who may lead; the saved
// marks are put back afterwards. Action rows are filled first, because the load cases copy theirs
// from them. Imperfections get 1.0 throughout.
constexpr int CONSTRAINT = 4;

// Rules from 3 upwards are characteristic, 2 and 1 have their own families, and anything else, 0
// included, falls to DIN 1055.
int Family_Of_Rule(int rule) {
  if (rule >= 3) return FAMILY_CHARACTERISTIC;
  return rule == 2 ? FAMILY_DIN18800 : rule == 1 ? FAMILY_EUROCODE : FAMILY_DIN1055;
}

// Check types whose factors never include accidental or earthquake actions.
bool Without_Extraordinary(int type_number) {
  for (int n : {71, 72, 81, 82, 124})
    if (type_number == n) return true;
  return false;
}

// Whether an action takes part in the factors of the design situation.
bool Takes_Part(int kind, int situation, int type_number) {
  // This exclusion goes before the situation, so for these check types even situation 1 or 2
  // brings in neither kind.
  if ((kind == 99 || kind == 100) && Without_Extraordinary(type_number)) return false;
  // Kind 99 takes part only in situation 1 and kind 100 only in situation 2; kinds below 99 take
  // part in each.
  switch (situation) {
    case 1: return kind < 100;
    case 2: return kind < 99 || kind == 100;
    default: return kind < 99;
  }
}

const Extremierungsfaktor* Entry_Of(const Extremierungsfaktor* list, int count, int number) {
  // A null list gives no match, and of several lines for one object the first counts.
  for (int i = 0; list && i < count; ++i)
    if (list[i].object == number) return &list[i];
  return nullptr;
}

}  // namespace

void Compute_Standard_Lkom_Factors() {
  const NachweisNode* check = Lkom_Parameter_Check();
  // Without a check or type the function still runs through; without a check no lines are built,
  // and action and load-case rows end up undefined with zeros.
  const NachweisTyp* type = check ? check->type : nullptr;
  const Lkom_Generator_Parameters* p = Lkom_Generator_Params();
  Lkom_Factor_State* s = Lkom_Factor_Settings();
  const int family = Family_Of_Rule(p->rule);
  const int limit_state = p->limit_state == 0 ? 1 : 2;
  // Maps 0, 1, 2, 3 to 1, 2, 4, 6; the builder receives the untranslated value as well.
  const int combination = p->combination == 0 ? 1 : 2 * p->combination;
  // Only the characteristic family is scaled: with a char_factor of 1.4 a line factor of 1.0
  // becomes a gamma of 1.4. The psi values are never scaled.
  const double b = family == FAMILY_CHARACTERISTIC && type ? type->char_factor : 1.0;
  const int type_number = type ? type->number : 0;

  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  // Keeps the user's may-lead marks while the field is borrowed for the build.
  std::vector<int> marks(t->n_actions);
  for (int i = 0; i < t->n_actions; ++i) {
    marks[i] = t->actions[i].selected;
    t->actions[i].selected = Takes_Part(t->actions[i].kind, s->situation, type_number);
  }
  int count = 0;
  Extremierungsfaktor* list = nullptr;
  if (check) {
    Set_Factor_Warnings_Off(1);
    list = Build_Factor_Lines(check, &count, family, 0, limit_state, combination, p->combination);
    Set_Factor_Warnings_Off(0);
  }
  // DIN 1055-100 with non-linear analysis: constraint actions take the
  // non-linear partial factor.
  if (p->rule == 0 && p->limit_state == 0 && s->situation == 0 && type && type->calc_mode == 2)
    for (int i = 0; list && i < count; ++i)
      if (const FlatEinwirkung* a = Find_Flat_Einwirkung(list[i].object); a && a->kind == CONSTRAINT)
        list[i].t_sup = Get_Factor_Tables()->DIN1045_gamma_sup1_nonlin_norm[CONSTRAINT - 1];

  int n_actions = 0, n_cases = 0, n_imperfections = 0;
  Lkom_Factor_Row* actions = Lkom_Factor_Rows(LKOM_ROWS_ACTIONS, &n_actions);
  for (int i = 0; i < n_actions; ++i) {
    if (i < t->n_actions) t->actions[i].selected = marks[i];
    Lkom_Factor_Row& r = actions[i];
    // Reset first, so that an action without a factor line does not keep values from an earlier
    // calculation.
    r.defined = 0;
    r.psi_dom = r.psi_sub = r.gamma_sup = r.gamma_inf = 0.0;
    if (const Extremierungsfaktor* e = Entry_Of(list, count, r.number)) {
      r.defined = 1;
      r.psi_dom = e->t_dom;
      r.psi_sub = e->t_sub;
      r.gamma_sup = e->t_sup * b;
      r.gamma_inf = e->t_inf * b;
    }
  }
  // Restores the marks the loop above did not reach: with 5 actions and 3 rows it handles indices
  // 3 and 4.
  for (int i = n_actions; i < t->n_actions; ++i) t->actions[i].selected = marks[i];
  // The list belongs to this function and can go now, as the rows hold copies of its values.
  if (list) QMUFree(QMU_TAG, list);

  Lkom_Factor_Row* cases = Lkom_Factor_Rows(LKOM_ROWS_CASES, &n_cases);
  for (int i = 0; i < n_cases && i < t->n_cases; ++i) {
    const FlatEinwirkung* a = t->cases[i].action;
    // The index of the action is used as a row position, so it is checked against the number of
    // rows; a load case without a usable action gets an empty row.
    const bool has = a && a->index >= 0 && a->index < n_actions;
    const Lkom_Factor_Row from = has ? actions[a->index] : Lkom_Factor_Row{};
    // Copied field by field, because the row has to keep the load case's own number.
    cases[i].defined = from.defined;
    cases[i].psi_dom = from.psi_dom;
    cases[i].psi_sub = from.psi_sub;
    cases[i].gamma_sup = from.gamma_sup;
    cases[i].gamma_inf = from.gamma_inf;
  }
  s->basis = 1;
  Lkom_Factor_Row* imperfections = Lkom_Factor_Rows(LKOM_ROWS_IMPERFECTIONS, &n_imperfections);
  for (int i = 0; i < n_imperfections; ++i) {
    Lkom_Factor_Row& r = imperfections[i];
    r.defined = 1;
    r.psi_dom = r.psi_sub = r.gamma_sup = r.gamma_inf = 1.0;
  }
}
