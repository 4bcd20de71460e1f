// Combination lines and the "#NACHWEISE" block (see lkom_lines.h).
#include "stelvo/nachweise/lkom_lines.h"

#include <algorithm>

#include "stelvo/core/report.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/check_objects.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/gen_factor_rows.h"
#include "stelvo/nachweise/gen_rules.h"
#include "stelvo/nachweise/lkom_generator.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise/lkom_tree.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise/nad_ec0_apply.h"
#include "stelvo/nachweise/timber_lines.h"

namespace {

constexpr int kMaxField = 99;  // field numbers above are left out of the data line

template <typename T>
T* Nth(T* head, int index) {
  // A negative index does not enter the loop and fails the test below, and an index past the end
  // runs head down to null, so both answer null.
  for (; head && index > 0; --index) head = head->next;
  return index == 0 ? head : nullptr;
}

int Type_Number(const NachweisNode* c) { return c && c->type ? c->type->number : 0; }

// The kind of the action of a load case (first flat load case of that
// number), or -1.
int Kind_Of_Lastfall(int number) {
  const FlatLastfall* c = Find_Flat_Lastfall(number);
  return c && c->action ? c->action->kind : -1;
}

int Flags_Of_Kinds(bool accidental, bool earthquake) {
  return (accidental ? LKOM_ACCIDENTAL : 0) | (earthquake ? LKOM_EARTHQUAKE : 0);
}

// Flags of an envelope rule: 1 on actions, 16 for DIN 18800, and the
// situation flags of the actions its lines name.
int Envelope_Flags(const Extremierungsvorschrift* r) {
  bool accidental = false, earthquake = false;
  for (int i = 0; i < r->line_count; ++i) {
    const FlatEinwirkung* a = Action_Of_Rule_Line(r, i);
    accidental |= a && a->kind == 99;
    earthquake |= a && a->kind == 100;
  }
  // The bits are disjoint and can be joined: a rule with basis 0 and rule 4 that has a line on an
  // earthquake action gives 1 + 16 + 512 = 529.
  return (r->basis == 0 ? 1 : 0) | (r->rule == 4 ? 16 : 0) | Flags_Of_Kinds(accidental, earthquake);
}

// A combination's head and factor lines, by the timber writer of its type
// where there is one.
void Write_Combination(FILE* f, const NachweisNode* check, const LastkollektivNode* k, int flags) {
  // A timber writer takes over the whole record, so the plain head and lines below must not follow
  // it.
  if (Timber_Lkom_Writer timber = Timber_Lkom_Writer_Of(Type_Number(check))) {
    timber(f, check, k, flags);
    return;
  }
  std::fprintf(f, "    %d %d %d '%s' /\n", k->number, flags, k->line_count, k->name);
  for (int i = 0; i < k->line_count; ++i)
    std::fprintf(f, "        %d %f %f /\n", k->lines[i].lastfall, k->lines[i].psi, k->lines[i].gamma);
}

void Over_Limit_Message(const NachweisNode* check, const Generierungsvorschrift* rule) {
  int generation = 0;
  Get_Lkom_Limits(nullptr, &generation, nullptr, nullptr);
  char lines[3][160];
  std::snprintf(lines[0], sizeof lines[0], "Nachweis %d: %s", check->number, Trim_Copy(check->name));
  std::snprintf(lines[1], sizeof lines[1], "Generierungsvorschrift %d: %s", rule->number, Trim_Copy(rule->name));
  std::snprintf(lines[2], sizeof lines[2], "erzeugt mehr als die zulässigen %d Lastkollektive;", generation);
  Report_Box("Warnung", {lines[0], lines[1], lines[2], "diese Lastkollektive werden nicht übergeben."});
}

// Counts what Write_Objects will print for the same list, since the check's head record carries
// the sum before the objects are written. The two must read selection alike: 0 takes the whole
// object table, 2 the explicit list with its length in element 0, and another value gives no
// objects.
int Objects_Of_List(const NachweisNode* c, int l) {
  switch (c->selection[l]) {
    case 0: {
      const Object_Table* t = Get_Object_Table(c->type->object_kind[l]);
      return t ? t->count : 0;
    }
    case 2:
      return c->explicit_list[l] ? c->explicit_list[l][0] : 0;
    default:
      return 0;
  }
}

void Write_Objects(FILE* f, const NachweisNode* c) {
  for (int l = 0; l < c->type->n_lists && l < NACHWEIS_OBJECT_LISTS; ++l) {
    const int kind = c->type->object_kind[l];
    if (c->selection[l] == 0) {
      const Object_Table* t = Get_Object_Table(kind);
      for (int i = 0; t && i < t->count; ++i) std::fprintf(f, "    %d %d /\n", t->entries[i].number, kind);
    } else if (c->selection[l] == 2 && c->explicit_list[l]) {
      for (int i = 1; i <= c->explicit_list[l][0]; ++i) std::fprintf(f, "    %d %d /\n", c->explicit_list[l][i], kind);
    }
  }
}

bool Takes_Part(const NachweisNode* c, int linear, int nonlinear) {
  if (!c->type || !(c->flags & NACHWEIS_AKTIV)) return false;
  // Calculation mode 1 needs the linear run and mode 2 the non-linear one; a check of another mode
  // is written in either.
  const int mode = c->type->calc_mode;
  if ((mode == 1 && !linear) || (mode == 2 && !nonlinear)) return false;
  // A check that has envelope rules alone drops out while the envelope switch is off, because none
  // of its rules would be written.
  return (Nachweis_Envelope_Switch() && c->n_extr > 0) || c->n_lkom > 0 || c->n_gen > 0;
}

const Nachweis_Block_Writers kDefaultWriters = {Write_Extremierung_Line, Write_Lastkollektiv_Line,
                                                Write_Generierung_Lines};

}  // namespace

// The flags add up over the lines: a combination naming both an accidental and an earthquake load
// case gives 256 + 512 = 768. A null combination gives 0, and a load case without an action adds
// nothing, as its kind counts as -1.
int Lkom_Situation_Flags(const LastkollektivNode* k) {
  bool accidental = false, earthquake = false;
  for (int i = 0; k && i < k->line_count; ++i) {
    const int kind = Kind_Of_Lastfall(k->lines[i].lastfall);
    accidental |= kind == 99;
    earthquake |= kind == 100;
  }
  return Flags_Of_Kinds(accidental, earthquake);
}

int Write_Lkgruppe_Combinations(const NachweisNode* check, const Generierungsvorschrift* rule, FILE* f) {
  if (!check || !rule || !f) return 0;
  // The rule must be loaded first: it fills the shared generator parameters, which the factor rows
  // and the generator then read. The run leaves its combinations in the scratch check and its
  // count in the rule, so rule->generated speaks for this run only after Do_Generate_Lkoms.
  Load_Generierungsvorschrift(rule);
  Init_Lkom_Factor_Rows();
  Apply_Rule_Factor_Rows(rule);
  Do_Generate_Lkoms();
  // The count line names the combinations that follow, so that a reader
  // never takes more or fewer than are there.
  int written = 0;
  // Cancellation is tested before the count, since a run ended by Esc can have kept combinations
  // that would otherwise be written as if complete.
  if (Lkom_Run_Cancelled()) {
    written = LKOM_CANCELLED;
  } else if (rule->generated >= 1) {
    const LastkollektivNode* head = Generated_Lkom_Check()->lkom_head;
    // The list is walked twice because its length goes out ahead of it; the length is counted here
    // and not taken from rule->generated.
    for (const LastkollektivNode* k = head; k; k = k->next) ++written;
    if (written) std::fprintf(f, " %d /\n", written);
    for (const LastkollektivNode* k = head; k; k = k->next) Write_Combination(f, check, k, Lkom_Situation_Flags(k));
  } else if (rule->generated < 0) {
    Over_Limit_Message(check, rule);
    written = LKOM_OVER_LIMIT;
  }
  // Clearing comes last because the loops above read the nodes it removes. It also runs after Esc
  // or at the limit, so that no leftovers stay in the scratch check.
  Clear_Generated_Lkoms();
  return written;
}

int Write_Generated_Lkoms(int check_index, int rule_index, FILE* f) {
  if (!f || check_index < 0 || rule_index < 0) return 0;
  const NachweisNode* check = Nth(First_Nachweis(), check_index);
  const Generierungsvorschrift* rule = check ? Nth(check->gen_head, rule_index) : nullptr;
  return rule ? Write_Lkgruppe_Combinations(check, rule, f) : 0;
}

int Write_Extremierung_Line(FILE* f, const NachweisNode* check, const Extremierungsvorschrift* r, int flags) {
  if (Timber_Extr_Writer timber = Timber_Extr_Writer_Of(Type_Number(check))) {
    timber(f, check, r, flags);
    return 1;
  }
  std::fprintf(f, "    %d %d %d '%s' /\n", r->number, flags, r->line_count, r->name);
  for (int i = 0; i < r->line_count; ++i) {
    const Extremierungsfaktor& x = r->lines[i];
    std::fprintf(f, "        %d %f %f %f %f /\n", x.object, x.t_dom, x.t_sub, x.t_sup, x.t_inf);
  }
  return 1;
}

int Write_Lastkollektiv_Line(FILE* f, const NachweisNode* check, const LastkollektivNode* k, int flags) {
  Write_Combination(f, check, k, flags);
  return 1;
}

// The head carries 0 where a combination has its line count. The answers -1 (over the limit) and
// -2 (ended by Esc) also lead to the count line " 0 /", and the writer still answers 1.
int Write_Generierung_Lines(FILE* f, const NachweisNode* check, const Generierungsvorschrift* rule, int flags) {
  std::fprintf(f, "    %d %d %d '%s' /\n", rule->number, flags, 0, rule->name);
  // The count line stays when nothing is generated, so that a reader
  // always finds one.
  if (Write_Lkgruppe_Combinations(check, rule, f) <= 0) std::fputs(" 0 /\n", f);
  return 1;
}

// Values are collected by field number first, because properties may share a field or come in any
// order. Kind 1 keeps the last value and kind 2 the first, but only among their own kind: a later
// kind 1 value replaces one of kind 2, and the first kind 2 value replaces an earlier one of kind
// 1.
void Write_Nachweis_Data_Line(const NachweisNode* c, FILE* f) {
  int words[kMaxField + 1] = {};
  bool taken[kMaxField + 1] = {};
  int highest = 0;
  const NachweisTyp* t = c ? c->type : nullptr;
  for (int e = 0; t && e < t->n_props && e < NACHWEIS_DATA_WORDS; ++e) {
    const Nachweis_Property& p = t->props[e];
    if (p.field < 1 || p.field > kMaxField) continue;
    if (p.kind == 1) {
      words[p.field] = c->data[e];  // the last one wins
    } else if (p.kind == 2) {
      if (taken[p.field]) continue;  // the first one wins
      taken[p.field] = true;
      words[p.field] = c->data[e];
    } else {
      continue;
    }
    highest = std::max(highest, p.field);
  }
  // Fields without a property print as 0, which keeps each value at its place: 5 in field 1 and 8
  // in field 3 give " 5 0 8 /".
  for (int i = 1; i <= highest; ++i) std::fprintf(f, " %d", words[i]);
  std::fputs(" /\n", f);
}

int Write_NACHWEISE_Block(FILE* f, int linear, int nonlinear, const Nachweis_Block_Writers* w) {
  if (!f) return 0;
  if (!w) w = &kDefaultWriters;
  Apply_NAD_EC0_Factors();
  std::fputs("\n#NACHWEISE\n", f);
  // The switch is read once here so that the envelope count in each head and the envelope lines
  // after it agree.
  const bool envelopes = Nachweis_Envelope_Switch() != 0;
  for (const NachweisNode* c = First_Nachweis(); c; c = c->next) {
    if (!Takes_Part(c, linear, nonlinear)) continue;
    int objects = 0;
    for (int l = 0; l < c->type->n_lists && l < NACHWEIS_OBJECT_LISTS; ++l) objects += Objects_Of_List(c, l);
    std::fprintf(f, " %d %d %d %d %d '%s' %d /\n /\n", c->number, c->type->number, envelopes ? c->n_extr : 0,
                 c->n_lkom, objects, c->name, c->n_gen);
    Write_Nachweis_Data_Line(c, f);
    if (envelopes)
      for (const Extremierungsvorschrift* r = c->extr_head; r; r = r->next) w->envelope(f, c, r, Envelope_Flags(r));
    for (const LastkollektivNode* k = c->lkom_head; k; k = k->next) w->combination(f, c, k, Lkom_Situation_Flags(k));
    // Generation rules get flags 0, since the situation depends on the load cases of each
    // combination; Write_Lkgruppe_Combinations works it out for each one.
    for (const Generierungsvorschrift* g = c->gen_head; g; g = g->next) w->generation(f, c, g, 0);
    Write_Objects(f, c);
  }
  std::fputs(" 0 /\n", f);
  return std::ferror(f) ? 0 : 1;
}

int Write_NACHWEISE_Block_Default(FILE* f, int linear, int nonlinear) {
  return Write_NACHWEISE_Block(f, linear, nonlinear, nullptr);
}
