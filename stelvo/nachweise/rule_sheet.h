// The common frame of the two dialogs that compose the lines of one envelope
// rule or one combination: a 592 x 344 sheet with pick lists on the left,
// the selection list of actions or load cases on the right, the reset
// button with its texts, and the buttons cancel (30), help (31) and
// generate (32). The sheet reopens where the user left it.
#pragma once

struct Rule_Sheet {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int dx = 0, dy = 0;  // how far the user moved it
  int area = 0;        // the selection list's scrollable area
  int* centre_x = nullptr;
  int* centre_y = nullptr;
};

enum Rule_Sheet_Code { RULE_SHEET_AREA = 5, RULE_SHEET_STANDARD = 20, RULE_SHEET_CANCEL = 30, RULE_SHEET_HELP = 31,
                       RULE_SHEET_GENERATE = 32 };
// Activities of the pick lists.
constexpr int RULE_LIST_ACTIVE = 1, RULE_LIST_INACTIVE = -1, RULE_LIST_HIDDEN = 0;

// Defines the sheet around the remembered centre (the screen's centre while
// it is negative).
void Open_Rule_Sheet(Rule_Sheet& s, const char* title, int* centre_x, int* centre_y);
// A pick list at (17, y) of the sheet with its label 7 pixels above; an
// entry is red where red[i] is set (red may be null).
int Add_Rule_List(const Rule_Sheet& s, int y, const char* label, int id, int activity, int* index,
                  const char* const* entries, int count, const bool* red);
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
