// The generator's working factor rows (see gen_factor_rows.h).
#include "stelvo/nachweise/gen_factor_rows.h"

#include <cstdio>
#include <vector>

#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"

namespace {

// The working rows (load cases, actions, imperfections) and their settings.
struct Faktor_Zeilen {
  // Indexed by LKOM_ROWS_*. A row's position equals the object's position in its flat table, which
  // Get_Lkom_Factors relies on.
  std::vector<Lkom_Factor_Row> rows[3];
  Lkom_Factor_State state = {1, 1, 0, 0, 0};
};
// Init_Lkom_Factor_Rows must run after each refilling of the flat tables and before a rule is
// applied, as applying a rule only fills existing rows.
Faktor_Zeilen zeilen;

void Clear_Factors(Lkom_Factor_Row& r) {
  r.defined = 0;
  r.psi_dom = r.psi_sub = r.gamma_sup = r.gamma_inf = 0.0;
}

void Add_Row(int which, int number, const char* label) {
  Lkom_Factor_Row r = {};
  r.number = number;
  std::snprintf(r.label, sizeof r.label, "%s", Trim_Copy(label));
  zeilen.rows[which].push_back(r);
}

// The first stored row of the rule with the number.
const Rule_Factor_Row* Stored_Row(const Generierungsvorschrift* rule, int which, int number) {
  const Rule_Factor_Row* stored = rule->rows[which];
  for (int i = 0; stored && i < rule->work[which]; ++i)
    if (stored[i].number == number) return &stored[i];
  return nullptr;
}

}  // namespace

Lkom_Factor_State* Lkom_Factor_Settings() { return &zeilen.state; }
void Reset_Lkom_Factor_Rows() { zeilen = Faktor_Zeilen{}; }

// The pointer holds only until the rows are built again or reset.
Lkom_Factor_Row* Lkom_Factor_Rows(int which, int* count) {
  if (which < 0 || which > 2) {
    if (count) *count = 0;
    return nullptr;
  }
  if (count) *count = static_cast<int>(zeilen.rows[which].size());
  return zeilen.rows[which].empty() ? nullptr : zeilen.rows[which].data();
}

void Init_Lkom_Factor_Rows() {
  for (auto& r : zeilen.rows) r.clear();
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  for (int i = 0; i < t->n_cases; ++i) Add_Row(LKOM_ROWS_CASES, t->cases[i].number, t->cases[i].label);
  // Only these two flags are derived anew; mode, basis and situation survive a rebuild.
  zeilen.state.has_accidental = zeilen.state.has_earthquake = 0;
  for (int i = 0; i < t->n_actions; ++i) {
    Add_Row(LKOM_ROWS_ACTIONS, t->actions[i].number, t->actions[i].label);
    if (t->actions[i].kind == 99) zeilen.state.has_accidental = 1;
    if (t->actions[i].kind == 100) zeilen.state.has_earthquake = 1;
  }
  for (int i = 0; i < t->n_imperfections; ++i)
    Add_Row(LKOM_ROWS_IMPERFECTIONS, t->imperfections[i].number, t->imperfections[i].label);
}

void Apply_Rule_Factor_Rows(const Generierungsvorschrift* rule) {
  if (!rule) return;
  zeilen.state.mode = rule->kind;
  if (zeilen.state.mode == 1) {
    zeilen.state.basis = 1;
    // The rule's sw has two meanings: the design situation with standard factors, the basis with
    // user factors.
    zeilen.state.situation = rule->sw;
    // A rule stored with situation 2 falls back to 0 when the present tables have no action of
    // kind 100.
    if ((zeilen.state.situation == 1 && !zeilen.state.has_accidental) || (zeilen.state.situation == 2 && !zeilen.state.has_earthquake))
      zeilen.state.situation = 0;
    // Takes no arguments, so mode, basis and situation have to be set in the shared state before
    // the call.
    Compute_Standard_Lkom_Factors();
    return;
  }
  zeilen.state.basis = rule->sw;
  zeilen.state.situation = 0;
  // The stored arrays are load cases, actions, imperfections: the same
  // order as the working rows.
  for (int which = 0; which < 3; ++which)
    for (Lkom_Factor_Row& r : zeilen.rows[which]) {
      // Clearing first leaves an object without a stored row undefined, so it acts with factor 0
      // instead of keeping values from an earlier rule.
      Clear_Factors(r);
      // Matching by number keeps a stored rule usable when objects have been added or reordered;
      // for duplicates the first stored row counts.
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
  // Zeroed up front so that every early return below answers 0. Callers may pass null for factors
  // they don't need.
  for (double* o : out)
    if (o) *o = 0.0;
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  // Both sizes are tested because the flat tables may have been refilled since the rows were
  // built.
  if (position < 0 || position >= t->n_cases || position >= static_cast<int>(zeilen.rows[LKOM_ROWS_CASES].size())) return;
  const Lkom_Factor_Row* r = &zeilen.rows[LKOM_ROWS_CASES][position];
  if (zeilen.state.basis == 1) {
    const FlatEinwirkung* a = t->cases[position].action;
    if (!a || a->index < 0 || a->index >= static_cast<int>(zeilen.rows[LKOM_ROWS_ACTIONS].size())) return;
    // The action's index is its table position and thus its row: a load case at position 4 whose
    // action has index 2 reads action row 2.
    r = &zeilen.rows[LKOM_ROWS_ACTIONS][a->index];
  }
  if (!r->defined) return;
  const double v[4] = {r->psi_dom, r->psi_sub, r->gamma_sup, r->gamma_inf};
  for (int i = 0; i < 4; ++i)
    if (out[i]) *out[i] = v[i];
}
