// Refresh of the checks (see refresh.h).
#include "stelvo/nachweise/refresh.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "stelvo/core/datafile.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/check_objects.h"
#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/gen_factor_rows.h"
#include "stelvo/nachweise/gen_rules.h"
#include "stelvo/nachweise/lkom_generator.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/editor_tree.h"
#include "stelvo/nachweise/nachweis_typen.h"

namespace {

// Bits, so that one settings word can ask for several automatic rules. Each rule keeps its single
// bit in auto_kind, and timber_lines.cpp compares that with the plain number 4, so the values must
// stay as they are.
enum { AUTO_SUV = 1, AUTO_AG = 2, AUTO_NDT = 4, AUTO_EQ = 8 };

// Marks the flat actions of kinds 1 to 5 and the extra kind as selected,
// all others not; the number of actions of the extra kind.
int Mark_Actions(int extra_kind) {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  int extra = 0;
  for (int i = 0; i < t->n_actions; ++i) {
    FlatEinwirkung& a = t->actions[i];
    // Callers pass -1 as the extra kind to ask for kinds 1 to 5 alone.
    a.selected = (a.kind >= 1 && a.kind <= 5) || a.kind == extra_kind;
    extra += a.kind == extra_kind;
  }
  return extra;
}

// One automatic rule at the head of the check's rules; null when memory
// runs out (the creation shows its message).
Extremierungsvorschrift* Auto_Rule(NachweisNode* c, const char* name, int auto_kind) {
  Extremierungsvorschrift* r = Prepend_Extremierungsvorschrift(c);
  if (!r) return nullptr;
  Copy_Trim_Pad(name, r->name, sizeof r->name, 4);
  r->kind = 1;
  r->auto_kind = auto_kind;
  r->rule = r->default_rule = 2;
  r->limit_state[0] = r->limit_state[1] = 1;
  r->lines = Build_Factor_Lines(c, &r->line_count, 2, 0, 1, 0, 0);
  c->n_extr++;
  return r;
}

// Fresh standard lines of the check's standard rules; true when some rule's
// lines changed.
bool Refresh_Standard_Rules(NachweisNode* c) {
  bool changed = false;
  for (Extremierungsvorschrift* r = c->extr_head; r; r = r->next) {
    if (r->kind != 1) continue;
    int count = 0, rule = 0, basis = 0, limit_state = 0, combination = 0;
    Extremierungsfaktor* lines = Build_Standard_Factor_Lines(c, &count, &rule, &basis, &limit_state, &combination);
    // The comparison needs the old lines, so it comes before they are freed. Once one rule differs
    // it is skipped, but the remaining rules still get their fresh lines, each rule owning its own
    // array.
    if (!changed) changed = Compare_Factor_Lines(r->lines, r->line_count, lines, count) != 0;
    Free_If_Set(r->lines);
    r->lines = lines;
    r->line_count = count;
    r->rule = r->default_rule = rule;
  }
  return changed;
}

void Refresh_Generation_Rules(NachweisNode* c) {
  for (Generierungsvorschrift* g = c->gen_head; g; g = g->next) Regenerate_Generierungsvorschrift(c, g);
}

}  // namespace

int Generate_Lkoms_Keeping_Leading_Flags() {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  std::vector<int> marks(t->n_actions);
  // The marks are saved by position, so putting them back relies on the generator leaving the
  // order of the actions unchanged.
  for (int i = 0; i < t->n_actions; ++i) marks[i] = t->actions[i].selected;
  Do_Generate_Lkoms();
  t = Flat_Load_Tables_For_Update();
  // The tables are fetched again after the run and the smaller count limits the loop: with 5 marks
  // saved and 3 actions left, 3 are restored.
  const int n = std::min<int>(t->n_actions, static_cast<int>(marks.size()));
  for (int i = 0; i < n; ++i) t->actions[i].selected = marks[i];
  return n;
}

void Create_Auto_Extremierungen(NachweisNode* c) {
  if (!c) return;
  Nachweis_Current* current = Nachweis_Current_Records();
  // The current record must not point to a rule that is freed below. It is dropped for any rule of
  // this check, including a user-defined one that stays.
  if (current->extr && current->extr->owner == c) current->extr = nullptr;
  for (Extremierungsvorschrift* r = c->extr_head; r;) {
    // The successor is read before the rule is freed, as its link is gone afterwards.
    Extremierungsvorschrift* next = r->next;
    if (r->kind == 1) Free_Extr(r);
    r = next;
  }
  Set_Factor_Warnings_Off(1);
  const int word = Nachweis_Module_Params()->auto_envelopes;
  bool ok = true;
  // Each rule goes to the head of the list, so the order of creation is the reverse of the final
  // order. With all four bits set and all actions present, suv becomes number 1, ag 2, NdT 3 and
  // earthquake 4, and user-defined rules start at 5. A rule that could not be created stops the
  // later ones.
  if (word & AUTO_EQ && Mark_Actions(100) > 0) ok = Auto_Rule(c, "automatisch (Erdbeben)", AUTO_EQ) != nullptr;
  if (ok && word & AUTO_NDT) {
    Mark_Actions(-1);
    int snow = 0;
    bool found = false;
    const Flat_Load_Tables* t = Get_Flat_Load_Tables();
    for (int i = 0; i < t->n_actions; ++i)
      if (t->actions[i].kind == 2 && t->actions[i].category == 6) {
        // There is no early exit, so the last matching action gives the number.
        snow = t->actions[i].number;
        found = true;
      }
    if (found) {
      // The switch is on just for this one build and is reset before the result is looked at, so a
      // failed creation cannot leave it on for the next rule.
      Set_NdT_Lines_Switch(1);
      Extremierungsvorschrift* r = Auto_Rule(c, "automatisch (NdT)", AUTO_NDT);
      Set_NdT_Lines_Switch(0);
      ok = r != nullptr;
      for (int i = 0; r && i < r->line_count; ++i)
        if (r->lines[i].object == snow) {
          r->lines[i].t_dom = r->lines[i].t_sub = 1.0;
          r->lines[i].t_sup = 2.3;
          r->lines[i].t_inf = 0.0;
        }
    }
  }
  if (ok && word & AUTO_AG && Mark_Actions(99) > 0) ok = Auto_Rule(c, "automatisch (ag Bs)", AUTO_AG) != nullptr;
  if (ok && word & AUTO_SUV) {
    Mark_Actions(-1);
    Auto_Rule(c, "automatisch (suv Bs)", AUTO_SUV);
  }
  int number = 0;
  for (Extremierungsvorschrift* r = c->extr_head; r; r = r->next) r->number = ++number;
}

int Refresh_Nachweis_Factors() {
  if (Get_Flat_Load_Tables()->n_cases == 0) return 0;
  const bool editor = Check_Editor_Open() != 0;
  // The tree is emptied before rules are freed or replaced and built again once all checks are
  // done. The return above comes earlier, so without load cases the tree stays untouched.
  if (editor) Clear_Check_Editor_Tree(1);
  bool result = false;
  for (NachweisNode* c = First_Nachweis(); c; c = c->next) {
    if (!c->type) continue;
    // Rebuilding automatic rules does not set the result, so a check with these and no generation
    // rule does not turn the return value to 1.
    if (Uses_Auto_Extremierungen(c))
      Create_Auto_Extremierungen(c);
    else if (Refresh_Standard_Rules(c))
      result = true;
    if (c->gen_head) {
      Refresh_Generation_Rules(c);
      result = true;
    }
    // Bounded by the type's list count and by the size of the arrays in the check. Only lists with
    // selection 2 are cleaned, and the returned list takes the place of the old pointer.
    for (int l = 0; l < c->type->n_lists && l < NACHWEIS_OBJECT_LISTS; ++l)
      if (c->selection[l] == 2) c->explicit_list[l] = Clean_Object_Selection(c->explicit_list[l], c->type->object_kind[l]);
  }
  if (editor) Build_Check_Editor_Tree(0);
  return result ? 1 : 0;
}

int Refresh_Nachweis_Factors_Hook() { return Refresh_Nachweis_Factors(); }

void Regenerate_Generierungsvorschrift(NachweisNode* check, Generierungsvorschrift* rule) {
  Load_Generierungsvorschrift(rule);
  Init_Lkom_Factor_Rows();
  Apply_Rule_Factor_Rows(rule);
  Generate_Lkoms_Keeping_Leading_Flags();
  // Storing has to come before the clearing below, which discards the candidates the rule takes
  // its result from.
  Store_Generierungsvorschrift(check, rule);
  Clear_Generated_Lkoms();
}
