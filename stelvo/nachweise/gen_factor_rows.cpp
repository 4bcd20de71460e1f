// The generator's working factor rows (see gen_factor_rows.h).
#include "stelvo/nachweise/gen_factor_rows.h"

#include <cstdio>
#include <vector>

#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"

namespace {

std::vector<Lkom_Factor_Row> rows[3];
Lkom_Factor_State state = {1, 1, 0, 0, 0};

void Clear_Factors(Lkom_Factor_Row& r) {
  r.defined = 0;
  r.psi_dom = r.psi_sub = r.gamma_sup = r.gamma_inf = 0.0;
}

void Add_Row(int which, int number, const char* label) {
  Lkom_Factor_Row r = {};
  r.number = number;
  std::snprintf(r.label, sizeof r.label, "%s", Trim_Copy(label));
  rows[which].push_back(r);
}

// The first stored row of the rule with the number.
const Rule_Factor_Row* Stored_Row(const Generierungsvorschrift* rule, int which, int number) {
  const Rule_Factor_Row* stored = rule->rows[which];
  for (int i = 0; stored && i < rule->work[which]; ++i)
    if (stored[i].number == number) return &stored[i];
  return nullptr;
}

}  // namespace

Lkom_Factor_State* Lkom_Factor_Settings() { return &state; }

Lkom_Factor_Row* Lkom_Factor_Rows(int which, int* count) {
  if (which < 0 || which > 2) {
    if (count) *count = 0;
    return nullptr;
  }
  if (count) *count = static_cast<int>(rows[which].size());
  return rows[which].empty() ? nullptr : rows[which].data();
}

void Init_Lkom_Factor_Rows() {
  for (auto& r : rows) r.clear();
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  for (int i = 0; i < t->n_cases; ++i) Add_Row(LKOM_ROWS_CASES, t->cases[i].number, t->cases[i].label);
  state.has_accidental = state.has_earthquake = 0;
  for (int i = 0; i < t->n_actions; ++i) {
    Add_Row(LKOM_ROWS_ACTIONS, t->actions[i].number, t->actions[i].label);
    if (t->actions[i].kind == 99) state.has_accidental = 1;
    if (t->actions[i].kind == 100) state.has_earthquake = 1;
  }
  for (int i = 0; i < t->n_imperfections; ++i)
    Add_Row(LKOM_ROWS_IMPERFECTIONS, t->imperfections[i].number, t->imperfections[i].label);
}

void Apply_Rule_Factor_Rows(const Generierungsvorschrift* rule) {
  if (!rule) return;
  state.mode = rule->kind;
  if (state.mode == 1) {
    state.basis = 1;
    state.situation = rule->sw;
    if ((state.situation == 1 && !state.has_accidental) || (state.situation == 2 && !state.has_earthquake))
      state.situation = 0;
    Compute_Standard_Lkom_Factors();
    return;
  }
  state.basis = rule->sw;
  state.situation = 0;
  // The stored arrays are load cases, actions, imperfections: the same
  // order as the working rows.
  for (int which = 0; which < 3; ++which)
    for (Lkom_Factor_Row& r : rows[which]) {
      Clear_Factors(r);
      if (const Rule_Factor_Row* s = Stored_Row(rule, which, r.number)) {
        r.defined = s->defined;
        r.psi_dom = s->psi_dom;
        r.psi_sub = s->psi_sub;
        r.gamma_sup = s->gamma_sup;
        r.gamma_inf = s->gamma_inf;
      }
    }
}

void Get_Lkom_Factors(int position, double* psi_dom, double* psi_sub, double* gamma_sup, double* gamma_inf) {
  double* out[4] = {psi_dom, psi_sub, gamma_sup, gamma_inf};
  for (double* o : out)
    if (o) *o = 0.0;
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  if (position < 0 || position >= t->n_cases || position >= static_cast<int>(rows[LKOM_ROWS_CASES].size())) return;
  const Lkom_Factor_Row* r = &rows[LKOM_ROWS_CASES][position];
  if (state.basis == 1) {
    const FlatEinwirkung* a = t->cases[position].action;
    if (!a || a->index < 0 || a->index >= static_cast<int>(rows[LKOM_ROWS_ACTIONS].size())) return;
    r = &rows[LKOM_ROWS_ACTIONS][a->index];
  }
  if (!r->defined) return;
  const double v[4] = {r->psi_dom, r->psi_sub, r->gamma_sup, r->gamma_inf};
  for (int i = 0; i < 4; ++i)
    if (out[i]) *out[i] = v[i];
}
