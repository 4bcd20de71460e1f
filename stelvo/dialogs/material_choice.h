// Drop-down lists of concrete classes and reinforcing steels, with
// separators and an item for a free definition; the choice fields over them;
// and the dialogs that define a free concrete or steel.
#pragma once

struct Concrete_Grade_EC;
struct Steel_Grade_EC;

// Attribute bits of the items.
constexpr int CHOICE_DIN1045_CONCRETE = 1;
constexpr int CHOICE_LIGHTWEIGHT = 2;
constexpr int CHOICE_FREE_CONCRETE = 4;
constexpr int CHOICE_DIN1045_STEEL = 0x10;
constexpr int CHOICE_FREE_STEEL = 32;
constexpr int CHOICE_SEPARATOR = 0x1000;
constexpr int CHOICE_CODE_FREE_CONCRETE = 20;
constexpr int CHOICE_CODE_FREE_STEEL = 5;

struct Choice_List {
  int long_list;  // 0: only the first group
  int flag;       // concrete lists: the grade rows add the alpha_c row
  int count;
  int stride;     // bytes per text: 9 concrete, 13 steel
  char* texts;    // count texts of stride bytes
  int* colours;
  int* attributes;
  int* codes;     // -1 for separators
};

// flags bit 0: the DIN 1045 classes; long list and bit 1: the lightweight
// classes, bit 2: the free item; bit 3 becomes the list's flag.
Choice_List* New_Concrete_Choice_List(int long_list, int flags);
// kind 0: the three DIN 1045 steels; 1: also "BSt 500 (A)", "BSt 500 (B)"
// and "frei"; 2: the same with "B500A" and "B500B".
Choice_List* New_Steel_Choice_List(int kind);
void Free_Choice_List(Choice_List* list);
// The first item with the code (mask nonzero: sharing a bit with it); 0 when none.
int Choice_List_Position(const Choice_List* list, int code, int mask);
// Code and attributes of the item at the position, a separator resolved to
// the nearest item above it; code -1 and attributes 0 outside the list.
void Choice_List_Code(const Choice_List* list, int position, int* code, int* attributes);
// The position itself, or on a separator the nearest item above it (0 at the latest).
int Choice_List_Resolve(const Choice_List* list, int position);

// 8 * (widest label / 8) + 33: the width of the choice field showing the texts.
int Sheet_Choice_Width(const char* texts, int stride, int count, int font);
// Moves the selection off a separator, then the choice field.
int Sheet_Choice_From_List(int x, int y, const Choice_List* list, int* selection, const int* state);
// "Betongüte" / "Stahlgüte" at (x, y) and the choice at x + 75; 0. The
// first and fourth arguments are not read.
int Sheet_Concrete_Choice(int first, int x, int y, int fourth, const Choice_List* list, int* selection);
int Sheet_Steel_Choice(int first, int x, int y, int fourth, const Choice_List* list, int* selection);

// While set, the grade rows show a link to the parameter dialogs instead of
// the parameter panels.
void Set_Material_Panel_Hook(void* pointer);
void* Material_Panel_Hook();

// The free definition in a dialog of one page: 1 confirmed (values stored
// in the record's units), 0 cancelled (the record as before the call). A
// record without a material yet (fck or fyk 0) first gets class defaults.
int Edit_Free_Concrete(Concrete_Grade_EC* record);
int Edit_Free_Steel(Steel_Grade_EC* record);
