// The defaults of a new generation and the standard generation rule (see
// lkom_generation.h).
#include <cstring>

#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lkom_generation.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/core/alloc.h"

namespace {

// Builds the rule a new check starts from by turning the check type's bit-coded defaults into
// zero-based indices, adding the module's generation defaults and appending one row per flat
// object. Creation runs in a fixed order, because the combination preset depends on the rule and
// limit state chosen just before it. The rows mirror the flat tables as they stand at the call, so
// those must already describe the current load structure.
enum { ROW_ACTION = 1, ROW_CASE = 2, ROW_IMPERFECTION = 3 };
constexpr int BOTH_WAYS = 3;

}  // namespace

int Lkom_Code_Index(int code, int count) {
  // With count 3, code 4 gives 2, while 0, 3 and 8 match no single bit in range and give -1.
  for (int i = 0; i < count; ++i)
    if (code == 1 << i) return i;
  return -1;
}

bool Nachweis_Allows_Lkoms(const NachweisNode* check) {
  // The mode is a bit position: mode 1 tests mask value 2. A null check or a check without a type
  // allows nothing.
  return check && check->type && (check->type->combination_mask & (1 << Nachweis_Combination_Mode()));
}

int Lkom_Default_Combination(const NachweisTyp* type, int rule, int limit_state) {
  // The module counts its sets from 1, so set 1 becomes index 0.
  if (rule == 0 && limit_state == 0) return Nachweis_Module_Params()->din1055_set - 1;
  return type ? Lkom_Code_Index(type->default_service, 3) : -1;
}

Generierungsvorschrift* Create_Standard_Generierungsvorschrift(NachweisNode* check) {
  if (!check) return nullptr;
  Generierungsvorschrift* rule = Create_Generierungsvorschrift(check);
  if (!rule) return nullptr;
  std::memcpy(rule->name, Pad_Copy("Standardgenerierungsvorschrift", 30), sizeof rule->name);
  rule->number = 1;
  rule->generated = 0;

  const NachweisTyp* type = check->type;
  if (type) {
    // Codes other than the listed ones preset nothing: the rule keeps 0.
    const int r = Lkom_Code_Index(type->default_rule, 4), l = Lkom_Code_Index(type->default_limit_state, 2);
    if (r >= 0) rule->rule_index = r;
    if (l >= 0) rule->settings[0] = l;
    // Reads back the index and limit state stored above, so it must follow them; a negative answer
    // leaves settings[1] untouched.
    const int c = Lkom_Default_Combination(type, rule->rule_index, rule->settings[0]);
    if (c >= 0) rule->settings[1] = c;
  }
  Get_Lkom_Generation_Defaults(&rule->settings[2], &rule->settings[3], &rule->extra, &rule->settings2[0],
                               &rule->settings2[1]);

  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  // Must equal the total of the three fill loops below, which write through z without a bounds
  // check.
  const int count = t->n_actions + t->n_cases + t->n_imperfections;
  if (count > 0) {
    rule->lines = static_cast<Generierungszeile*>(QMUCalloc(QMU_TAG, count, sizeof(Generierungszeile)));
    if (!rule->lines) {
      Free_Generierungsvorschrift(rule);
      check->n_gen++;  // the release counted down a rule that was never counted
      return nullptr;
    }
  }
  Generierungszeile* z = rule->lines;
  for (int i = 0; i < t->n_actions; ++i) *z++ = {ROW_ACTION, t->actions[i].number, t->actions[i].selected, 0};
  for (int i = 0; i < t->n_cases; ++i) *z++ = {ROW_CASE, t->cases[i].number, BOTH_WAYS, 0};
  for (int i = 0; i < t->n_imperfections; ++i) *z++ = {ROW_IMPERFECTION, t->imperfections[i].number, BOTH_WAYS, 0};
  rule->line_count = count;
  rule->kind = 1;
  rule->sw = 0;
  return rule;
}
