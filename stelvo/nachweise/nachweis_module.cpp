// The check module's linked model (see nachweis_module.h).
#include "stelvo/nachweise/nachweis_module.h"

#include <cstdlib>
#include <cstring>

#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"
#include "stelvo/core/report.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"

namespace {

// The list of the checks and the records of the current one.
struct Nachweise {
  // Head and tail are null together when the list is empty; the link helpers below take both by
  // reference so that they can keep this rule.
  NachweisNode* head = nullptr;
  NachweisNode* tail = nullptr;
  Nachweis_Current current = {};
};
Nachweise N;

void Out_Of_Memory(const char* text) {
  Report_Box("Speicherallokierungsfehler", &text, 1);
}

template <typename T>
T* New_Record(const char* text) {
  // No constructor runs on this memory, so T must stay a plain struct, and every record made here
  // goes back through QMUFree with the same tag.
  T* r = static_cast<T*>(QMUCalloc(QMU_TAG, 1, sizeof(T)));
  if (!r) Out_Of_Memory(text);
  return r;
}

// Writes length + 1 bytes: a length of 30 needs the char[31] of the rules, 50 the char[51] of a
// check.
void Blank_Name(char* name, int length) {
  std::memset(name, ' ', length);
  name[length] = '\0';
}

// Appends or prepends a record to a doubly linked list.
template <typename T>
void Link_Last(T*& first, T*& last, T* r) {
  r->prev = last;
  r->next = nullptr;
  if (last) last->next = r;
  else first = r;
  last = r;
}
template <typename T>
void Link_First(T*& first, T*& last, T* r) {
  r->prev = nullptr;
  r->next = first;
  if (first) first->prev = r;
  else last = r;
  first = r;
}
// An end moves only when the record really is that end, so a record without neighbours that is in
// no list leaves head and tail untouched.
template <typename T>
void Unlink(T*& first, T*& last, T* r) {
  if (r->prev) r->prev->next = r->next;
  else if (first == r) first = r->next;
  if (r->next) r->next->prev = r->prev;
  else if (last == r) last = r->prev;
  // Cleared links make a second Unlink of the same record harmless to its former neighbours.
  r->prev = r->next = nullptr;
}

// The exchange sort of the module: swaps two neighbours only when the later
// one has the strictly smaller number, then starts again at the head.
template <typename T>
void Exchange_Sort(T*& first, T*& last) {
  // Numbers 3, 1, 2 become 1, 3, 2, then after a restart 1, 2, 3. Equal numbers keep their order,
  // and the strict comparison is also what ends the loop: swapping equals would restart forever.
  // The restarts make it slow on long unsorted lists.
  T* a = first;
  while (a && a->next) {
    T* b = a->next;
    if (b->number < a->number) {
      // relink: ... p a b n ...  ->  ... p b a n ...
      T* p = a->prev;
      // Both outer neighbours must be read before the links of a and b are overwritten below.
      T* n = b->next;
      if (p) p->next = b;
      else first = b;
      if (n) n->prev = a;
      else last = a;
      b->prev = p;
      b->next = a;
      a->prev = b;
      a->next = n;
      // The record moved forward may also be smaller than its new predecessor, which only a fresh
      // pass from the head finds.
      a = first;
    } else {
      a = b;
    }
  }
}

// Sets the owner but links nothing; the two callers choose the end of the list. Until one of them
// links it, the record is reachable only through the returned pointer.
Extremierungsvorschrift* New_Extr(NachweisNode* check) {
  auto* r = New_Record<Extremierungsvorschrift>("Extremierung kann nicht erzeugt werden!");
  if (!r) return nullptr;
  Blank_Name(r->name, 30);
  r->owner = check;
  return r;
}

}  // namespace

NachweisNode* Create_NachweisNode() {
  auto* c = New_Record<NachweisNode>("Nachweis kann nicht erzeugt werden!");
  if (!c) return nullptr;
  Blank_Name(c->name, 50);
  c->tree_flags = 2;
  Link_Last(N.head, N.tail, c);
  return c;
}

// The caller must raise n_extr for a record it keeps, because Free_Extr lowers it: without that,
// creating and freeing one rule takes the count from 0 to -1.
Extremierungsvorschrift* Append_Extremierungsvorschrift(NachweisNode* check) {
  if (!check) return nullptr;
  Extremierungsvorschrift* r = New_Extr(check);
  if (r) Link_Last(check->extr_head, check->extr_tail, r);
  return r;
}

Extremierungsvorschrift* Prepend_Extremierungsvorschrift(NachweisNode* check) {
  if (!check) return nullptr;
  Extremierungsvorschrift* r = New_Extr(check);
  if (r) Link_First(check->extr_head, check->extr_tail, r);
  return r;
}

LastkollektivNode* Create_LastkollektivNode(NachweisNode* check) {
  if (!check) return nullptr;
  auto* r = New_Record<LastkollektivNode>("Lastkollektiv kann nicht erzeugt werden!");
  if (!r) return nullptr;
  Blank_Name(r->name, 30);
  r->owner = check;
  Link_Last(check->lkom_head, check->lkom_tail, r);
  return r;
}

Generierungsvorschrift* Create_Generierungsvorschrift(NachweisNode* check) {
  if (!check) return nullptr;
  auto* r = New_Record<Generierungsvorschrift>("Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
  if (!r) return nullptr;
  Blank_Name(r->name, 30);
  r->kind = 1;
  r->sw = 1;
  r->owner = check;
  Link_Last(check->gen_head, check->gen_tail, r);
  return r;
}

// Unlinking comes before the release because it reads the rule's own prev and next. A rule without
// an owner is in no reachable list, so it is only reported and freed.
void Free_Extr(Extremierungsvorschrift* rule) {
  if (!rule) return;
  Free_If_Set(rule->lines);
  if (NachweisNode* c = rule->owner) {
    Unlink(c->extr_head, c->extr_tail, rule);
    c->n_extr--;
  } else {
    std::printf("Free_Extr: keine Nachweiszuordnung\n");
  }
  // The editor's current record must not outlive the rule it points to.
  if (N.current.extr == rule) N.current.extr = nullptr;
  QMUFree(QMU_TAG, rule);
}

void Free_LastkollektivNode(LastkollektivNode* comb) {
  if (!comb) return;
  Free_If_Set(comb->lines);
  if (NachweisNode* c = comb->owner) {
    Unlink(c->lkom_head, c->lkom_tail, comb);
    c->n_lkom--;
  }
  if (N.current.lkom == comb) N.current.lkom = nullptr;
  QMUFree(QMU_TAG, comb);
}

void Free_Generierungsvorschrift(Generierungsvorschrift* rule) {
  if (!rule) return;
  Free_If_Set(rule->lines);
  for (Rule_Factor_Row*& rows : rule->rows) Free_If_Set(rows);
  if (NachweisNode* c = rule->owner) {
    Unlink(c->gen_head, c->gen_tail, rule);
    c->n_gen--;
  }
  if (N.current.gen == rule) N.current.gen = nullptr;
  QMUFree(QMU_TAG, rule);
}

// Each child release unlinks itself through its owner, which moves the head on. The loops
// therefore end only if every child's owner is this check; a child moved to another check must
// have its owner changed too.
void Free_NachweisNode(NachweisNode* c) {
  if (!c) return;
  while (c->extr_head) Free_Extr(c->extr_head);
  while (c->lkom_head) Free_LastkollektivNode(c->lkom_head);
  while (c->gen_head) Free_Generierungsvorschrift(c->gen_head);
  for (int*& list : c->explicit_list) Free_If_Set(list);
  Free_If_Set(c->comment);
  Unlink(N.head, N.tail, c);
  // Only the check itself is compared here; the child releases above have already cleared current
  // entries that pointed to its children.
  if (N.current.check == c) N.current.check = nullptr;
  // The type record is left alone, since the check merely points to its definition.
  QMUFree(QMU_TAG, c);
}

void Free_All_Nachweise() {
  while (N.head) Free_NachweisNode(N.head);
  N.current = {};
}

NachweisNode* First_Nachweis() { return N.head; }
NachweisNode* Last_Nachweis() { return N.tail; }

void Sort_Nachweise() { Exchange_Sort(N.head, N.tail); }
void Sort_Extremierungsvorschriften(Extremierungsvorschrift** first, Extremierungsvorschrift** last) {
  if (first && last) Exchange_Sort(*first, *last);
}
void Sort_LastkollektivNodes(LastkollektivNode** first, LastkollektivNode** last) {
  if (first && last) Exchange_Sort(*first, *last);
}
void Sort_Generierungsvorschriften(Generierungsvorschrift** first, Generierungsvorschrift** last) {
  if (first && last) Exchange_Sort(*first, *last);
}

int Count_Nachweise_Module() {
  int n = 0;
  for (NachweisNode* c = N.head; c; c = c->next) ++n;
  return n;
}

int Count_Active_Nachweise() {
  int n = 0;
  for (NachweisNode* c = N.head; c; c = c->next) n += (c->flags & NACHWEIS_AKTIV) != 0;
  return n;
}

int Count_Active_Nachweise_Of_Type(int type_number) {
  int n = 0;
  // A check whose type is unknown has a null type and counts for no number, even when it is
  // active.
  for (NachweisNode* c = N.head; c; c = c->next)
    n += c->type && c->type->number == type_number && (c->flags & NACHWEIS_AKTIV);
  return n;
}

// Adds up one full scan per number, so a number given twice has its checks counted twice.
int Count_Active_Nachweise_Of_Types(std::initializer_list<int> type_numbers) {
  int n = 0;
  for (int t : type_numbers) n += Count_Active_Nachweise_Of_Type(t);
  return n;
}

// The head and a check outside the list both give 0, so the answer alone does not prove
// membership.
int Index_Of_Nachweis(const NachweisNode* check) {
  int i = 0;
  for (NachweisNode* c = N.head; c; c = c->next, ++i)
    if (c == check) return i;
  return 0;
}

// The search starts at 0, so a check without rules, or with only negative numbers, gives 0.
int Max_Generierungsvorschrift_Number(const NachweisNode* check) {
  if (!check) return 0;
  int m = 0;
  for (Generierungsvorschrift* g = check->gen_head; g; g = g->next)
    if (g->number > m) m = g->number;
  return m;
}

// Mode 3 counts on both sides: modes 1, 3 and 2 give 2 linear and 2 nonlinear, so the sum can
// exceed the number of checks.
void Count_Nachweise_By_Calc_Mode(int* linear, int* nonlinear) {
  int l = 0, n = 0;
  for (NachweisNode* c = N.head; c; c = c->next) {
    if (!c->type) continue;
    const int mode = c->type->calc_mode;
    l += mode == 1 || mode == 3;
    n += mode == 2 || mode == 3;
  }
  if (linear) *linear = l;
  if (nonlinear) *nonlinear = n;
}

int Uses_Auto_Extremierungen(const NachweisNode* check) {
  if (!(Get_Nachweis_Module_Flags() & 32) || !check || !check->type) return 0;
  const NachweisTyp* t = check->type;
  // The bit test on calc_mode lets modes 1 and 3 through and stops mode 2.
  if (t->limit_state_class != 1 || t->rule_class != 2 || !(t->calc_mode & 1)) return 0;
  if (t->number == 43 || t->number == 81 || t->number == 82 || t->number == 224) return 0;
  return Nachweis_Module_Params()->auto_envelopes != 0;
}

// The minus sign marks entries already renumbered, so that a later pair cannot change them again.
// Exchanging 3 and 5 in the entries 3, 5: the call 3 to 5 gives -5, 5, the call 5 to 3 gives -5,
// -3, and a closing call with another mode gives 5, 3. Without that closing call the lists keep
// negative numbers.
void Renumber_Object_References(int old_number, int new_number, int mode, int object_kind) {
  for (NachweisNode* c = N.head; c; c = c->next) {
    for (int l = 0; l < NACHWEIS_OBJECT_LISTS; ++l) {
      int* list = c->explicit_list[l];
      if (c->selection[l] != 2 || !list) continue;
      // With a kind given, a check without a type is skipped, because only the type tells what a
      // list holds. The closing call must cover at least the same kinds.
      if (object_kind >= 0 && !(c->type && l < c->type->n_lists && c->type->object_kind[l] == object_kind)) continue;
      // Element 0 holds the count, so the entries run from 1 up to and including list[0].
      for (int i = 1; i <= list[0]; ++i) {
        if (mode == 0) {
          if (list[i] == old_number) list[i] = -new_number;
        } else {
          list[i] = std::abs(list[i]);
        }
      }
    }
  }
}

// Hands out the live record, not a copy; the release functions reset its entries when the records
// they name are freed.
Nachweis_Current* Nachweis_Current_Records() { return &N.current; }
