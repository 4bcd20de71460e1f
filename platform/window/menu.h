// Menus: pop-up menus (Menue_Manager) and the desktop's menu bar.
//
// The records are read in place, in the layout the programs fill:
//   entry  {text, active (1/0), sub-menu, extra text, exec data, callback}
//   header {entry count, longest text, is-sub-menu, has-sub-menus, user
//           value, entries}
// A program may hand the address of a larger record that begins with the
// header (the menu's address is what the library is given).
//
// Choosing a command entry runs its callback with MENUE_EXEC_DATA holding the
// entry's exec data; the choice is not returned to the caller.
//
// Headless script verb:
//   menu "TEXT" ["SUB" ...]   chooses the entry by its text (blanks at the
//                             ends ignored), walking into sub-menus; the last
//                             must be an active command entry. Without texts
//                             the pop-up is cancelled.
// It answers a running Menue_Manager; in a program's own wait
// (GetQMUMessage) it chooses in the desktop menu bar, whose event bit then
// comes back, and QMUExecMenu runs the entry.
#pragma once

struct MENUE_t;

typedef void (*MENUE_FCT)(void);

struct MEN_TEXT_t {
  const char* text;
  int active;
  MENUE_t* subMenu;
  const char* extraText;
  void* execData;
  MENUE_FCT callback;
};

struct MENUE_t {
  int entryCount;
  int maxTextLength;
  int isSubMenu;
  int hasSubMenus;
  int userValue;
  MEN_TEXT_t* entries;
};

// The exec data of the entry whose callback runs (null otherwise).
extern void* MENUE_EXEC_DATA;
// The menu connected to the current sheet window (Connect_Menue_to_Property_Sheet).
extern MENUE_t* PROP_SHEET_MENUE;

// Shows the menu at the mouse and runs the chosen entry's callback. Returns 1
// when an entry ran, 0 when the menu was cancelled.
int Menue_Manager(MENUE_t* menu);
void Connect_Menue_to_Property_Sheet(MENUE_t* menu);

// Look and timing (kept).
// Colours of the menus (colour codes): face, outer frame line, light and
// dark bevel edges, text and background of the entry under the mouse. Until
// called, the desktop's colours and a blue highlight.
void Set_Menue_Colours(int menu, int shadow, int sunny, int line, int white, int button);
// A shadow beside every menu, as Set_Prop_Sheet_Shadow: shifted by (dx, dy),
// in `colour`, covering `depth` percent of its pixels (0: none).
void Set_Menue_Shadow(int dx, int dy, int colour, int depth);
// Spaces of the menus, in pixels (each 0 to 40): the texts' indent after the
// frame, the least space after the longest text, the width of the column of
// sub-menu arrows at the right edge, and the space added to the font's line
// height between rows. Until called: 7, 18, 9 and rows of 18 pixels.
void Set_Menue_Spaces(int indent, int after_text, int arrows, int row_gap);
// The menus' font by number (font.h); 0 (and below) the sheet font.
void Set_Menue_Font(int font);
void Set_Menue_Click_Time(double seconds);

// The desktop menu bar of the window.
void QMUSetMenu(MENUE_t* menu);
void QMUMenuActivity(int on);
// Runs the entry chosen in the menu bar (after the menu event bit of
// GetQMUMessage); 1 when one ran, 0 when none was chosen.
int QMUExecMenu();

namespace zw {
// The entry a path of texts names (null when none); for tests and the verb.
MEN_TEXT_t* menu_entry(MENUE_t* menu, const char* const* path, int count);
// Chooses in the desktop menu bar as the user would; false when the path
// names no active command entry or no bar is set.
bool choose_desktop_menu(const char* const* path, int count);
}  // namespace zw
