// The common frame of the two dialogs that compose the lines of one envelope
// rule or one combination: a 592 x 344 sheet with pick lists on the left,
// the selection list of actions or load cases on the right, the reset
// button with its texts, and the buttons cancel (30), help (31) and
// generate (32). The sheet reopens where the user left it.
#pragma once

#include "stelvo/dialogs/sheet_place.h"

struct Rule_Sheet {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int dx = 0, dy = 0;            // how far the user moved it
  int area = 0;                  // the selection list's scrollable area
  Sheet_Place* place = nullptr;  // where the sheet reopens
};

enum Rule_Sheet_Code { RULE_SHEET_AREA = 5, RULE_SHEET_STANDARD = 20, RULE_SHEET_CANCEL = 30, RULE_SHEET_HELP = 31,
                       RULE_SHEET_GENERATE = 32 };
// Activities of the pick lists.
constexpr int RULE_LIST_ACTIVE = 1, RULE_LIST_INACTIVE = -1, RULE_LIST_HIDDEN = 0;

// The entries of the limit-state, combination-type and gamma(G) lists.
extern const char* const RULE_LIMIT_STATES[2];
extern const char* const RULE_SERVICES[3];
extern const char* const RULE_GAMMA_SETS[3];
// Position of the lowest set bit of a rule word (0 for 1 or less).
int Rule_Bit_Index(int word);
// Limit-state and combination words 1, 2, 4 from list indices 0, 1, 2 and back.
int Word_Of_List_Index(int index);
int List_Index_Of_Word(int word);
// red[i] for every entry whose bit 1 << i the mask lacks.
void Red_Entries(int mask, int count, bool* red);
// Whether the choice of an entry whose bit the mask lacks is refused: then
// the message of Show_Not_Allowed with the name.
bool Refuse_Not_Allowed(int mask, int index, const char* name);

// The choices of the lists every rule dialog has: rule (code 1), limit
// state (3) and combination type (4).
struct Rule_List_Choice {
  int rule, limit, service;
};
enum { RULE_LIST_RULE = 1, RULE_LIST_LIMIT = 3, RULE_LIST_SERVICE = 4 };
struct NachweisTyp;
// For a code of these lists: a choice the type does not allow is refused
// and the previous one restored; true when the code was one of them.
bool Check_Rule_List_Choice(int code, const NachweisTyp* type, const char* name, Rule_List_Choice* now,
                            const Rule_List_Choice& previous);

// Defines a dialog sheet of the size at the place: its corner goes to x0,
// y0; dx, dy follow the user's moves of it (Remember_Sheet_Place at close).
void Define_Sheet_At_Place(const Sheet_Place& place, int width, int height, const char* title, int capacity, int* x0,
                           int* y0, int* dx, int* dy);

// Defines the sheet at the place, which Close_Rule_Sheet updates.
void Open_Rule_Sheet(Rule_Sheet& s, const char* title, Sheet_Place* place);
// A pick list at (17, y) of the sheet with its label 7 pixels above; an
// entry is red where red[i] is set (red may be null).
int Add_Rule_List(const Rule_Sheet& s, int y, const char* label, int id, int activity, int* index,
                  const char* const* entries, int count, const bool* red);
// Sets a pick list's activity; a list that stays visible shows its chosen
// entry, also one the program set.
void Set_Rule_List_Activity(int list, int activity);
// The framed selection area with its heading, the reset texts, the
// picture and the three buttons; connects the selection list's local menu.
void Add_Rule_Sheet_Frame(Rule_Sheet& s, const char* heading, const char* reset_first, const char* reset_second,
                          const char* generate_tooltip, const char* help_key);
// Replaces the heading over the selection area.
void Redraw_Rule_Sheet_Heading(const Rule_Sheet& s, const char* heading);
// The content size of the selection area from the list's columns.
void Size_Rule_Sheet_Area(const Rule_Sheet& s);
// Hands a press in the selection area to the list.
void Track_Rule_Sheet_Area(const Rule_Sheet& s);
// Remembers the centre and removes the sheet.
void Close_Rule_Sheet(Rule_Sheet& s);
