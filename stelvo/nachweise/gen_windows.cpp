// The window lists of the generation (see gen_windows.h).
#include "stelvo/nachweise/gen_windows.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lkom_params.h"

namespace {

using List = std::vector<Lkom_Window_Entry>;

// The windows of the generation: the lists' length, the flat tables the
// lists point into (a new flattening leaves the lists pointing at freed
// entries, so they count as empty until they are built again), the lists,
// the group records, the pair of groups shown.
struct Fenster {
  // The length of every list, load cases plus imperfections, so that any single list could take
  // all objects; 0 means not built.
  int capacity = 0;
  const FlatLastfall* built_cases = nullptr;
  const FlatImperfektion* built_imperfections = nullptr;
  int built_n_cases = 0, built_n_imperfections = 0;
  List pool, both, unfavourable, favourable;
  List groups[LKOM_GROUPS];
  Lkom_Group group_records[LKOM_GROUPS];
  // Zero-based index of the left group. It stays at 7 or below, because the right window uses the
  // next index.
  int pair = 0;
};
Fenster W;

// The counts are compared as well as the addresses, since a new table may come to lie where the
// old one was.
bool Lists_Current() {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  return t->cases == W.built_cases && t->imperfections == W.built_imperfections && t->n_cases == W.built_n_cases &&
         t->n_imperfections == W.built_n_imperfections;
}

List* List_Of(int code) {
  // Outdated lists are emptied before a pointer to them is handed out, so callers never reach
  // entries of freed tables.
  if (!Lists_Current()) Free_Lkom_Window_Lists();
  switch (code) {
    case LKOM_WINDOW_POOL: return &W.pool;
    case LKOM_WINDOW_BOTH: return &W.both;
    case LKOM_WINDOW_UNFAVOURABLE: return &W.unfavourable;
    case LKOM_WINDOW_FAVOURABLE: return &W.favourable;
    case LKOM_WINDOW_GROUP_LEFT: return &W.groups[W.pair];
    case LKOM_WINDOW_GROUP_RIGHT: return &W.groups[W.pair + 1];
  }
  return nullptr;
}

int Mode_Window(int mode) {
  if (mode == 2) return LKOM_WINDOW_UNFAVOURABLE;
  if (mode == 1) return LKOM_WINDOW_FAVOURABLE;
  return LKOM_WINDOW_BOTH;
}

// Stops at the first empty entry, so anything behind a gap would be invisible; whoever removes an
// entry has to close the gap.
int Filled(const List& list) {
  int n = 0;
  while (n < static_cast<int>(list.size()) && list[n].kind != LKOM_ENTRY_EMPTY) ++n;
  return n;
}

// Order within a list: groups, load cases, imperfections; each by its place
// in its table.
int Table_Position(const Lkom_Window_Entry& e) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  switch (e.kind) {
    case LKOM_ENTRY_GROUP: return static_cast<Lkom_Group*>(e.object)->index;
    // The pointer difference is the index in the table, valid only while the entry points into the
    // present tables.
    case LKOM_ENTRY_CASE: return static_cast<int>(static_cast<FlatLastfall*>(e.object) - t->cases);
    case LKOM_ENTRY_IMPERFECTION:
      return static_cast<int>(static_cast<FlatImperfektion*>(e.object) - t->imperfections);
  }
  return 0;
}

bool Before(const Lkom_Window_Entry& a, const Lkom_Window_Entry& b) {
  // Relies on the numeric values of the entry kinds: 1 for groups, 2 for load cases, 3 for
  // imperfections.
  if (a.kind != b.kind) return a.kind < b.kind;
  return Table_Position(a) < Table_Position(b);
}

void Sort_List(List& list) {
  const int n = Filled(list);
  // Swaps neighbours until a pass changes nothing. With a new entry at the end, places 1 3 5 2
  // become 1 3 2 5, then 1 2 3 5. Equal entries are not swapped, so the loop ends.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int i = 0; i + 1 < n; ++i)
      if (Before(list[i + 1], list[i])) {
        std::swap(list[i], list[i + 1]);
        swapped = true;
      }
  }
}

}  // namespace

int Lkom_Window_Capacity() {
  if (!Lists_Current()) Free_Lkom_Window_Lists();
  return W.capacity;
}

Lkom_Window_Entry* Lkom_Window_List(int code) {
  List* l = List_Of(code);
  return l && !l->empty() ? l->data() : nullptr;
}

Lkom_Window_Entry* Lkom_Group_List(int g) {
  if (!Lists_Current()) Free_Lkom_Window_Lists();
  if (g < 1 || g > LKOM_GROUPS || W.groups[g - 1].empty()) return nullptr;
  return W.groups[g - 1].data();
}

// Needs no check of the tables, as the records point to nothing in them; they survive the freeing
// of the lists and are reset only by the initialisation.
Lkom_Group* Lkom_Group_Record(int g) { return g >= 1 && g <= LKOM_GROUPS ? &W.group_records[g - 1] : nullptr; }

void Free_Lkom_Window_Lists() {
  // Swapping with a temporary gives the memory back, which clear would not do. Pointers handed out
  // earlier are invalid from here on.
  for (List* l : {&W.pool, &W.both, &W.unfavourable, &W.favourable}) List().swap(*l);
  for (List& l : W.groups) List().swap(l);
  W.capacity = 0;
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  // Recording the present tables makes the empty lists count as current, so later calls do not
  // free them again each time.
  W.built_cases = t->cases;
  W.built_imperfections = t->imperfections;
  W.built_n_cases = t->n_cases;
  W.built_n_imperfections = t->n_imperfections;
}

void Init_Lkom_Window_Lists() {
  Free_Lkom_Window_Lists();
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  // Has to be set before the first append, which searches only as far as this capacity.
  W.capacity = t->n_cases + t->n_imperfections;
  for (List* l : {&W.pool, &W.both, &W.unfavourable, &W.favourable}) l->assign(W.capacity, {LKOM_ENTRY_EMPTY, nullptr});
  for (List& l : W.groups) l.assign(W.capacity, {LKOM_ENTRY_EMPTY, nullptr});
  for (int i = 0; i < t->n_cases; ++i) {
    t->cases[i].generator[LKOM_MODE] = 3;
    for (List* l : {&W.both, &W.pool}) Append_Lkom_Window_Entry(l->data(), LKOM_ENTRY_CASE, &t->cases[i]);
  }
  for (int i = 0; i < t->n_imperfections; ++i) {
    t->imperfections[i].generator[LKOM_MODE] = 3;
    for (List* l : {&W.both, &W.pool}) Append_Lkom_Window_Entry(l->data(), LKOM_ENTRY_IMPERFECTION, &t->imperfections[i]);
  }
  for (int g = 0; g < LKOM_GROUPS; ++g) {
    W.group_records[g].index = g;
    W.group_records[g].mode = 3;
    // The name counts from 1 while the index counts from 0; "Gruppierung 9" takes 13 characters
    // and fits the 16 of the field.
    std::snprintf(W.group_records[g].name, sizeof W.group_records[g].name, "Gruppierung %d", g + 1);
  }
}

int Append_Lkom_Window_Entry(Lkom_Window_Entry* list, int kind, void* object) {
  // A null list, as returned for an unknown code or unbuilt lists, is accepted and gives 0. Any
  // other pointer has to be the start of a list of full capacity.
  if (!list) return 0;
  for (int i = 0; i < W.capacity; ++i)
    if (list[i].kind == LKOM_ENTRY_EMPTY) {
      list[i] = {kind, object};
      return 1;
    }
  return 0;
}

void Clear_Lkom_Window_List(Lkom_Window_Entry* list) {
  if (list) std::fill(list, list + W.capacity, Lkom_Window_Entry{LKOM_ENTRY_EMPTY, nullptr});
}

int Lkom_Group_Of(const void* object) {
  if (!Lists_Current()) Free_Lkom_Window_Lists();
  // Compares addresses, so the object has to be the entry in the flat table itself and not a copy.
  for (int g = 0; g < LKOM_GROUPS; ++g)
    for (int i = 0; i < Filled(W.groups[g]); ++i)
      if (W.groups[g][i].object == object) return g + 1;
  return 0;
}

int Lkom_Entry_Mode(const Lkom_Window_Entry& e) {
  switch (e.kind) {
    case LKOM_ENTRY_GROUP: return static_cast<Lkom_Group*>(e.object)->mode;
    case LKOM_ENTRY_CASE: return static_cast<FlatLastfall*>(e.object)->generator[LKOM_MODE];
    case LKOM_ENTRY_IMPERFECTION: return static_cast<FlatImperfektion*>(e.object)->generator[LKOM_MODE];
  }
  return 3;
}

void Set_Lkom_Entry_Mode(const Lkom_Window_Entry& e, int mode) {
  switch (e.kind) {
    // Changes only the group's record; its members take the mode over in Sync_Lkom_Window_Lists.
    case LKOM_ENTRY_GROUP: static_cast<Lkom_Group*>(e.object)->mode = mode; break;
    case LKOM_ENTRY_CASE: static_cast<FlatLastfall*>(e.object)->generator[LKOM_MODE] = mode; break;
    case LKOM_ENTRY_IMPERFECTION: static_cast<FlatImperfektion*>(e.object)->generator[LKOM_MODE] = mode; break;
  }
}

void Place_Lkom_Mode_Windows() {
  if (Lkom_Window_Capacity() <= 0) return;
  // Groups go in before the independent objects, which gives the windows the same order as the
  // sort.
  for (int g = 0; g < LKOM_GROUPS; ++g)
    if (Filled(W.groups[g]) > 0)
      Append_Lkom_Window_Entry(Lkom_Window_List(Mode_Window(W.group_records[g].mode)), LKOM_ENTRY_GROUP,
                               &W.group_records[g]);
  for (int i = 0; i < Filled(W.pool); ++i)
    Append_Lkom_Window_Entry(Lkom_Window_List(Mode_Window(Lkom_Entry_Mode(W.pool[i]))), W.pool[i].kind, W.pool[i].object);
}

void Sync_Lkom_Window_Lists() {
  if (Lkom_Window_Capacity() <= 0) return;
  const struct {
    List* list;
    int mode;
  } windows[3] = {{&W.both, 3}, {&W.unfavourable, 2}, {&W.favourable, 1}};
  for (const auto& w : windows) {
    // The modes are read out of a window before it is cleared, as the placement is the only record
    // of what the user moved there.
    for (int i = 0; i < Filled(*w.list); ++i) Set_Lkom_Entry_Mode((*w.list)[i], w.mode);
    Clear_Lkom_Window_List(w.list->data());
  }
  Place_Lkom_Mode_Windows();
  // Comes last so that the group wins: a load case still standing in the window for both ways but
  // meanwhile moved into a group of mode 2 first gets 3, then 2.
  for (int g = 0; g < LKOM_GROUPS; ++g)
    for (int i = 0; i < Filled(W.groups[g]); ++i) Set_Lkom_Entry_Mode(W.groups[g][i], W.group_records[g].mode);
}

int Lkom_Window_Count(int code) {
  const List* l = List_Of(code);
  return l ? Filled(*l) : 0;
}

int Lkom_Group_Pair() { return W.pair; }
// The upper bound is 7, so that the right window still shows the ninth group.
void Set_Lkom_Group_Pair(int pair) { W.pair = std::clamp(pair, 0, LKOM_GROUPS - 2); }

int Move_Lkom_Window_Entry(int from, int index, int to) {
  List* source = List_Of(from);
  List* target = List_Of(to);
  if (!source || !target || target == source || index < 0 || index >= Filled(*source)) return 0;
  const Lkom_Window_Entry entry = (*source)[index];
  // Appended before it is removed from the source, so a full target leaves both lists unchanged.
  if (!Append_Lkom_Window_Entry(target->data(), entry.kind, entry.object)) return 0;
  source->erase(source->begin() + index);
  // Restores the full length after the erase; the other functions index up to the common capacity.
  // The source keeps its order, so only the target is sorted.
  source->push_back({LKOM_ENTRY_EMPTY, nullptr});
  Sort_List(*target);
  return 1;
}
