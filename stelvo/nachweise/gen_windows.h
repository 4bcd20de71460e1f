// The window lists of the generation dialog: the load cases and
// imperfections of the flat tables arranged in nine groups that act alike
// and only together, in the window of independent objects, and in the three
// windows that give their mode (both ways, always unfavourable, always
// favourable), where a group moves as one entry. The generator reads the
// nine group lists; a generation rule stores the placement. The windows on
// the screen: stelvo/nachweise_dialoge/gen_windows_screen.h.
#pragma once

enum {
  LKOM_ENTRY_EMPTY = 0,
  LKOM_ENTRY_GROUP = 1,
  LKOM_ENTRY_CASE = 2,
  LKOM_ENTRY_IMPERFECTION = 3,
};

// Window codes: the groupings page (independent objects, left and right
// group of the selected pair) and the modes page (both ways, unfavourable,
// favourable).
enum {
  LKOM_WINDOW_POOL = 31,
  LKOM_WINDOW_GROUP_LEFT = 32,
  LKOM_WINDOW_GROUP_RIGHT = 33,
  LKOM_WINDOW_BOTH = 21,
  LKOM_WINDOW_UNFAVOURABLE = 22,
  LKOM_WINDOW_FAVOURABLE = 23,
};

constexpr int LKOM_GROUPS = 9;

struct Lkom_Window_Entry {
  int kind;      // LKOM_ENTRY_*
  void* object;  // Lkom_Group, FlatLastfall or FlatImperfektion
};

struct Lkom_Group {
  int index;  // 0 ... 8
  int mode;   // 1 ... 3
  char name[16];
};

// Every list has room for n entries (load cases + imperfections); the filled
// entries stand at the front, the first empty one ends the list.
int Lkom_Window_Capacity();
// The list of a window code (32 and 33 show the selected pair of groups);
// null for another code or before the lists are built.
Lkom_Window_Entry* Lkom_Window_List(int code);
// The list of group g (1 ... 9); null outside.
Lkom_Window_Entry* Lkom_Group_List(int g);
Lkom_Group* Lkom_Group_Record(int g);

// Frees and makes anew all thirteen lists; windows 21 and 31 then list every
// load case and then every imperfection; every object and group has mode 3.
void Init_Lkom_Window_Lists();
void Free_Lkom_Window_Lists();
// Appends at the list's first empty place; 0 when the list is full.
int Append_Lkom_Window_Entry(Lkom_Window_Entry* list, int kind, void* object);
void Clear_Lkom_Window_List(Lkom_Window_Entry* list);
// The first group (1 ... 9) whose list holds the object, else 0.
int Lkom_Group_Of(const void* object);
// Puts every group with members as one entry into the window of its mode,
// then every entry of the independent window into the window of its own
// mode (the mode windows are expected empty).
void Place_Lkom_Mode_Windows();
// On entering the modes page: the placement in the mode windows becomes the
// modes of their objects and groups, the windows are refilled from the
// groupings, and the members of a group take the group's mode.
void Sync_Lkom_Window_Lists();

// The mode (1 ... 3) of an entry's object.
int Lkom_Entry_Mode(const Lkom_Window_Entry& entry);
void Set_Lkom_Entry_Mode(const Lkom_Window_Entry& entry, int mode);

// The number of filled entries of a window's list (0 for another code).
int Lkom_Window_Count(int code);
// The selected pair p (0 ... 7): windows 32 and 33 show groups p + 1, p + 2.
int Lkom_Group_Pair();
// Selects the pair, clamped to 0 ... 7.
void Set_Lkom_Group_Pair(int pair);
// Moves the entry at index of one window's list to another's, which is then
// sorted (groups, load cases, imperfections; each by its table place); the
// entries behind it move up. 0 when a list is missing, both are one list,
// the index holds no entry or the target is full.
int Move_Lkom_Window_Entry(int from, int index, int to);
