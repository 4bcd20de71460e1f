// Generation rules and the generator (see gen_rules.h).
#include "stelvo/nachweise/gen_rules.h"

#include <cstdio>
#include <cstring>

#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/gen_factor_rows.h"
#include "stelvo/nachweise/gen_windows.h"
#include "stelvo/nachweise/lkom_generator.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise/lkom_params.h"
#include "stelvo/nachweise/nachweis_module.h"

namespace {

// Carries a generation rule between its stored form and the generator's working state. Loading
// first resets the window lists and the marks in the flat tables, then applies the object rows,
// the placement in the lists and the parameters, in that order, because each step builds on the
// one before. Storing collects the same data back from tables, lists and parameters. The factor
// rows travel by their own functions, which copy them from the working rows and pass them through
// the text file.
enum { ROW_ACTION = 1, ROW_CASE = 2, ROW_IMPERFECTION = 3 };
// A stored rule holds one factor row per object of the load structure; a
// count beyond this is a damaged section.
constexpr int MAX_STORED_ROWS = 1000000;
// The order of the row arrays in the file: actions, load cases, imperfections.
constexpr int FILE_ORDER[3] = {LKOM_ROWS_ACTIONS, LKOM_ROWS_CASES, LKOM_ROWS_IMPERFECTIONS};

// Pointer and count are cleared together, because the reader and the store function fill a rule
// again only where they have rows.
void Free_Stored_Rows(Generierungsvorschrift* rule) {
  for (int i = 0; i < 3; ++i) {
    Free_If_Set(rule->rows[i]);
    rule->rows[i] = nullptr;
    rule->work[i] = 0;
  }
}

// The object rows of a rule: may-lead marks, modes and groups.
void Take_Object_Rows(const Generierungsvorschrift* rule) {
  // A row whose number is not in the flat tables is skipped, and an object without a row keeps the
  // defaults set before this call.
  for (int i = 0; rule->lines && i < rule->line_count; ++i) {
    const Generierungszeile& z = rule->lines[i];
    // A group outside 0 to 9 counts as 0, so a stored 12 puts the object among the independent
    // ones.
    const int group = z.group >= 0 && z.group <= LKOM_GROUPS ? z.group : 0;
    if (z.kind == ROW_CASE) {
      if (FlatLastfall* c = Find_Flat_Lastfall(z.number)) {
        c->generator[LKOM_MODE] = z.value;
        c->generator[LKOM_GROUP] = group;
      }
    } else if (z.kind == ROW_IMPERFECTION) {
      if (FlatImperfektion* m = Find_Flat_Imperfektion(z.number)) {
        m->generator[LKOM_MODE] = z.value;
        m->generator[LKOM_GROUP] = group;
      }
    } else if (z.kind == ROW_ACTION) {
      // For an action the value column holds the may-lead mark instead of a mode, and the group
      // column is not used.
      if (FlatEinwirkung* a = Find_Flat_Einwirkung(z.number)) a->selected = z.value;
    }
  }
}

// A load case or imperfection into its group's list (the group takes its
// mode) or into the independent window.
void Place_Object(int kind, void* object, const int* generator) {
  // Every member placed overwrites the mode of its group, so the last one placed decides it.
  const int g = generator[LKOM_GROUP];
  if (g >= 1 && g <= LKOM_GROUPS) {
    Lkom_Group_Record(g)->mode = generator[LKOM_MODE];
    Append_Lkom_Window_Entry(Lkom_Group_List(g), kind, object);
  } else {
    Append_Lkom_Window_Entry(Lkom_Window_List(LKOM_WINDOW_POOL), kind, object);
  }
}

void Take_Parameters(const Generierungsvorschrift* rule) {
  Lkom_Generator_Parameters* p = Lkom_Generator_Params();
  // The rule knows its check as a pointer, the generator by index, so the index is worked out anew
  // on each load.
  p->check_index = Index_Of_Nachweis(rule->owner);
  p->rule = rule->rule_index;
  // The array positions are a fixed layout shared with Give_Parameters; changing one side alone
  // would mix up the parameters of stored rules.
  p->limit_state = rule->settings[0];
  p->combination = rule->settings[1];
  p->without_imperfections = rule->settings[2];
  p->different_imperfections = rule->settings[3];
  p->both_signs = rule->extra;
  p->leading_unfavourable = rule->settings2[0];
  p->main_combinations = rule->settings2[1];
}

// Reverses Take_Parameters except for the check index, as the caller sets the owner itself.
void Give_Parameters(Generierungsvorschrift* rule) {
  const Lkom_Generator_Parameters* p = Lkom_Generator_Params();
  rule->rule_index = p->rule;
  rule->settings[0] = p->limit_state;
  rule->settings[1] = p->combination;
  rule->settings[2] = p->without_imperfections;
  rule->settings[3] = p->different_imperfections;
  rule->extra = p->both_signs;
  rule->settings2[0] = p->leading_unfavourable;
  rule->settings2[1] = p->main_combinations;
}

void Write_Row(FILE* file, const Rule_Factor_Row& r) {
  // The format keeps six decimals, so 1.35 is written as 1.350000 and finer digits are lost when
  // the row is read back.
  std::fprintf(file, " %d %d %f %f %f %f\n", r.number, r.defined, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
}

}  // namespace

void Load_Generierungsvorschrift(const Generierungsvorschrift* rule) {
  // This has to come first: it sizes the lists for the present tables, and the appends below need
  // that room.
  Init_Lkom_Window_Lists();
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  // Each action gets a definite 1 or 0 here, so that one without a stored row does not keep the
  // mark of the rule loaded before.
  for (int i = 0; i < t->n_actions; ++i) t->actions[i].selected = t->actions[i].kind == 2 || t->actions[i].kind == 4;
  // Group 0 makes an object that the rule does not mention land in the independent window.
  for (int i = 0; i < t->n_cases; ++i) {
    t->cases[i].generator[LKOM_MODE] = 3;
    t->cases[i].generator[LKOM_GROUP] = 0;
  }
  for (int i = 0; i < t->n_imperfections; ++i) {
    t->imperfections[i].generator[LKOM_MODE] = 3;
    t->imperfections[i].generator[LKOM_GROUP] = 0;
  }
  // Without a rule the lists stay as initialised, with every object independent and in the window
  // for both ways, and the parameters are left alone.
  if (!rule) return;
  Take_Object_Rows(rule);
  // The initialisation has put every object into these two windows; without clearing them the
  // placement below would list objects twice.
  Clear_Lkom_Window_List(Lkom_Window_List(LKOM_WINDOW_POOL));
  Clear_Lkom_Window_List(Lkom_Window_List(LKOM_WINDOW_BOTH));
  for (int i = 0; i < t->n_cases; ++i) Place_Object(LKOM_ENTRY_CASE, &t->cases[i], t->cases[i].generator);
  for (int i = 0; i < t->n_imperfections; ++i)
    Place_Object(LKOM_ENTRY_IMPERFECTION, &t->imperfections[i], t->imperfections[i].generator);
  // Reads the group lists and the independent window, so it can only run once all objects are
  // placed.
  Place_Lkom_Mode_Windows();
  Take_Parameters(rule);
}

Generierungsvorschrift* Store_Generierungsvorschrift(NachweisNode* check, Generierungsvorschrift* rule) {
  // Remembered because the pointer is set below; it decides later whether a failure removes the
  // rule and whether the check counts one more.
  const bool created = !rule;
  if (rule) {
    Free_If_Set(rule->lines);
    rule->lines = nullptr;
    rule->line_count = 0;
  } else {
    rule = Create_Generierungsvorschrift(check);
    if (!rule) return nullptr;
    // Numbering continues above the highest number instead of the count, so after rules 1 and 4
    // comes 5 and no number is used twice.
    rule->number = 1 + Max_Generierungsvorschrift_Number(check);
    char name[48];
    std::snprintf(name, sizeof name, "Generierungsvorschrift %d", rule->number);
    // The copy fills the whole name field, so the padding length has to stay in step with the size
    // of that field.
    std::memcpy(rule->name, Pad_Copy(name, 30), sizeof rule->name);
  }
  int limit = 0;
  Get_Lkom_Limits(nullptr, &limit, nullptr, nullptr);
  const int n = N_Generated_Lkoms_Exist();
  // The sign records whether the limit was exceeded: with a limit of 500, 620 combinations are
  // stored as -620, while exactly 500 stays positive.
  rule->generated = n > limit ? -n : n;
  Give_Parameters(rule);
  rule->owner = check;

  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  const int count = t->n_actions + t->n_cases + t->n_imperfections;
  // With no objects at all the rule is still stored, with a null row pointer and a count of 0.
  if (count > 0) {
    rule->lines = static_cast<Generierungszeile*>(QMUCalloc(QMU_TAG, count, sizeof(Generierungszeile)));
    if (!rule->lines) {
      // Without its object rows the rule would generate from defaults: a
      // rule made here goes again, an existing one keeps no rows.
      if (created) {
        Free_Generierungsvorschrift(rule);
        check->n_gen++;  // the release counted down a rule that was never counted
      }
      return nullptr;
    }
  }
  // The three loops fill exactly the count computed above. The group is looked up in the lists and
  // not taken from the object's generator field, because moving an entry between windows does not
  // update that field.
  Generierungszeile* z = rule->lines;
  for (int i = 0; i < t->n_actions; ++i) *z++ = {ROW_ACTION, t->actions[i].number, t->actions[i].selected, 0};
  for (int i = 0; i < t->n_cases; ++i)
    *z++ = {ROW_CASE, t->cases[i].number, t->cases[i].generator[LKOM_MODE], Lkom_Group_Of(&t->cases[i])};
  for (int i = 0; i < t->n_imperfections; ++i)
    *z++ = {ROW_IMPERFECTION, t->imperfections[i].number, t->imperfections[i].generator[LKOM_MODE],
            Lkom_Group_Of(&t->imperfections[i])};
  rule->line_count = count;
  Store_Rule_Factor_Rows(rule);
  // Counted only now that the rule is complete, which is why the failure path above has to even
  // out the count.
  if (created) check->n_gen++;
  return rule;
}

void Store_Rule_Factor_Rows(Generierungsvorschrift* rule) {
  if (!rule) return;
  // The old rows go first in either mode, so a rule switched back to standard factors keeps none.
  Free_Stored_Rows(rule);
  const Lkom_Factor_State* s = Lkom_Factor_Settings();
  rule->kind = s->mode;
  // The field sw has two meanings: the situation in mode 1, where no rows are stored, and the
  // basis otherwise.
  if (s->mode == 1) {
    rule->sw = s->situation;
    return;
  }
  rule->sw = s->basis;
  for (int which = 0; which < 3; ++which) {
    int n = 0;
    const Lkom_Factor_Row* working = Lkom_Factor_Rows(which, &n);
    if (n <= 0) continue;
    auto* stored = static_cast<Rule_Factor_Row*>(QMUCalloc(QMU_TAG, n, sizeof(Rule_Factor_Row)));
    // If the allocation fails, this array stays null with count 0, so the rule remains consistent
    // and is written without these rows.
    if (!stored) continue;
    for (int i = 0; i < n; ++i)
      stored[i] = {working[i].number, working[i].defined, working[i].psi_dom, working[i].psi_sub,
                   working[i].gamma_sup, working[i].gamma_inf};
    rule->rows[which] = stored;
    rule->work[which] = n;
  }
}

void Write_Rule_Factor_Rows(FILE* file, const Generierungsvorschrift* rule) {
  if (!file || !rule) return;
  // The order in the head differs from the order of the rows: 3 load cases, 2 actions and 1
  // imperfection start with "3 2" and end with 1, but the 2 action rows come first, then the 3
  // load-case rows.
  std::fprintf(file, "%d %d %d %d %d\n", rule->work[LKOM_ROWS_CASES], rule->work[LKOM_ROWS_ACTIONS], rule->kind,
               rule->sw, rule->work[LKOM_ROWS_IMPERFECTIONS]);
  for (int which : FILE_ORDER)
    for (int i = 0; rule->rows[which] && i < rule->work[which]; ++i) Write_Row(file, rule->rows[which][i]);
}

int Read_Rule_Factor_Rows(FILE* file, Generierungsvorschrift* rule) {
  if (!file || !rule) return 0;
  Free_Stored_Rows(rule);
  // Set before the scan, so that every early return leaves a rule with standard factors.
  rule->kind = 1;
  rule->sw = 1;
  int counts[3] = {0, 0, 0}, kind = 1, sw = 1;
  int r = std::fscanf(file, "%d%d%d%d%d", &counts[LKOM_ROWS_CASES], &counts[LKOM_ROWS_ACTIONS], &kind, &sw,
                      &counts[LKOM_ROWS_IMPERFECTIONS]);
  // This also covers an empty file, where the scan gives the negative EOF.
  if (r < 5) return r;
  for (int c : counts)
    if (c < 0 || c > MAX_STORED_ROWS) return 0;  // a damaged head: standard factors, no rows
  // Taken over only after all three counts have passed the check, so a rejected head changes
  // nothing.
  rule->kind = kind;
  rule->sw = sw;
  for (int which : FILE_ORDER) {
    if (counts[which] == 0) continue;
    auto* stored = static_cast<Rule_Factor_Row*>(QMUCalloc(QMU_TAG, counts[which], sizeof(Rule_Factor_Row)));
    if (!stored) return 0;
    rule->rows[which] = stored;
    rule->work[which] = counts[which];
    for (int i = 0; i < counts[which]; ++i) {
      Rule_Factor_Row& row = stored[i];
      r = std::fscanf(file, "%d%d%lf%lf%lf%lf", &row.number, &row.defined, &row.psi_dom, &row.psi_sub,
                      &row.gamma_sup, &row.gamma_inf);
    }
  }
  // After a row this is that row's scan result, 6 when complete; with three zero counts it is
  // still the 5 of the head.
  return r;
}
