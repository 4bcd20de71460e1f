// The objects a check can apply to, one table per object kind (0 to 8),
// filled by the program that hosts the check module; explicit object lists
// are cleaned against them (the dialog that lets the user pick objects:
// stelvo/nachweise_dialoge/object_selection.h).
//
// An explicit list is one block from the C heap: the count n, then n object
// numbers; null is an empty selection. Whoever receives a list owns it.
#pragma once

constexpr int OBJECT_KINDS = 9;
// The raster font the labels are measured and listed in.
constexpr int OBJECT_LIST_FONT = 4096;

struct Object_Table_Entry {
  int number;
  int selected;
  char label[31];  // "%d: %s", cut to 30 characters
};

struct Object_Table {
  Object_Table_Entry* entries;
  int count;
  int capacity;
  int label_width;  // widest label in pixels in the list font
};

// Null for a kind outside 0 to 8.
const Object_Table* Get_Object_Table(int kind);
Object_Table* Object_Table_For_Update(int kind);

// Replaces the kind's table by an empty one of the capacity.
void Init_Object_Table(int kind, int capacity);
// Appends an entry labelled "number: name" (name trimmed); dropped when the
// table is full or missing.
void Add_Object_Table_Entry(int kind, int number, const char* name);
int Object_Exists(int number, int kind);
// The list's numbers that the kind's table holds, once each and in table
// order, as a new list (null when none); the list passed in is released.
int* Clean_Object_Selection(int* list, int kind);
// Sets the switch of each entry whose number the list holds (the first
// such entry), clears all others.
void Mark_Object_Selection(int kind, const int* list);
// The numbers of the switched-on entries in table order as a new list;
// null when none (or no memory).
int* Selected_Objects(int kind);
