// Object tables of the checks (see check_objects.h).
#include "stelvo/nachweise/check_objects.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/fonts/font.h"
#include "stelvo/core/texttool.h"

namespace {

// The tables of the object kinds.
struct Objekte {
  Object_Table tables[OBJECT_KINDS];
};
// Static storage starts zeroed, so before Init_Object_Table each table is empty: lookups find
// nothing and additions are dropped.
Objekte O;

Object_Table* Table(int kind) { return kind >= 0 && kind < OBJECT_KINDS ? &O.tables[kind] : nullptr; }

// Clears every switch, then sets the first entry of each listed number.
void Mark_List(Object_Table* t, const int* list) {
  if (!t) return;
  for (int i = 0; i < t->count; ++i) t->entries[i].selected = 0;
  // Place 0 holds the count and the numbers start at 1. A null list just leaves all switches
  // cleared, and a number listed twice sets the same switch again, which is how duplicates vanish.
  for (int k = 1; list && k <= list[0]; ++k)
    for (int i = 0; i < t->count; ++i)
      if (t->entries[i].number == list[k]) {
        t->entries[i].selected = 1;
        break;
      }
}

// The selected numbers in table order; null when none (or no memory).
int* Selected_List(const Object_Table* t) {
  int n = 0;
  for (int i = 0; t && i < t->count; ++i) n += t->entries[i].selected != 0;
  if (!n) return nullptr;
  // One place more than the numbers, for the count in front.
  int* list = static_cast<int*>(std::malloc(sizeof(int) * static_cast<size_t>(n + 1)));
  if (!list) return nullptr;
  list[0] = n;
  for (int i = 0, k = 1; i < t->count; ++i)
    if (t->entries[i].selected) list[k++] = t->entries[i].number;
  return list;
}

}  // namespace

const Object_Table* Get_Object_Table(int kind) { return Table(kind); }
Object_Table* Object_Table_For_Update(int kind) { return Table(kind); }

void Init_Object_Table(int kind, int capacity) {
  Object_Table* t = Table(kind);
  if (!t) return;
  // Pointers to entries obtained earlier become invalid here.
  std::free(t->entries);
  *t = {};
  // If the allocation fails, the capacity stays 0 and later additions are dropped.
  if (capacity > 0)
    if ((t->entries = static_cast<Object_Table_Entry*>(std::calloc(capacity, sizeof(Object_Table_Entry)))))
      t->capacity = capacity;
}

void Add_Object_Table_Entry(int kind, int number, const char* name) {
  Object_Table* t = Table(kind);
  if (!t || !t->entries || t->count >= t->capacity) return;
  Object_Table_Entry& e = t->entries[t->count++];
  char label[300];
  std::snprintf(label, sizeof label, "%d: %s", number, Trim_Copy(name ? name : ""));
  Copy_Trim_Pad(label, e.label, sizeof e.label, 0);
  e.number = number;
  e.selected = 0;
  // Measured on the stored label, after the cut to 30 characters, so that the width fits what the
  // list shows.
  t->label_width = std::max(t->label_width, Text_Width_In_RFont(e.label, OBJECT_LIST_FONT));
}

int Object_Exists(int number, int kind) {
  const Object_Table* t = Table(kind);
  for (int i = 0; t && i < t->count; ++i)
    if (t->entries[i].number == number) return 1;
  return 0;
}

void Mark_Object_Selection(int kind, const int* list) { Mark_List(Table(kind), list); }
int* Selected_Objects(int kind) { return Selected_List(Table(kind)); }

int* Clean_Object_Selection(int* list, int kind) {
  Object_Table* t = Table(kind);
  // The table's switches serve as working storage, so cleaning a list also overwrites the kind's
  // current selection.
  Mark_List(t, list);
  // Only possible after marking, which still reads the list; from here on the switches carry the
  // result.
  std::free(list);
  return Selected_List(t);
}
