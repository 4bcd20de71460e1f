// The window lists of the generation dialog: the load cases and
// imperfections of the flat tables arranged in nine groups that act alike
// and only together, in the window of independent objects, and in the three
// windows that give their mode (both ways, always unfavourable, always
// favourable), where a group moves as one entry. The generator reads the
// nine group lists; a generation rule stores the placement.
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

// ---- the windows on the screen ---------------------------------------------------

// Screen rectangle of a window (set by the dialog); the three windows of a
// page share width and height.
void Set_Lkom_Window_Place(int code, int left, int top);
void Set_Lkom_Window_Size(int width, int height);
// The selected pair p (0 ... 7): windows 32 and 33 show groups p + 1, p + 2.
int Lkom_Group_Pair();
// Draws a window's list with its origin at (x, y) into the rectangle.
void Draw_Lkom_Window(int code, int x, int y, int left, int top, int right, int bottom);
// Drawing callback of a window's view area: the window code is the data;
// the element's origin tells the scroll offset, which is remembered.
void Draw_Lkom_Window_Area(int x0, int y0, int x1, int y1, void* data);
// Slider callback under the groupings page: p = (position + 150) / 500, at
// most 7; unless quiet the two group windows are redrawn.
void Scroll_Lkom_Groups(int quiet, int position);
// The drag of the entry under the mouse out of the window; a drop strictly
// inside another window of the same page moves it there.
void Drag_Lkom_Window_Entry(int code);
