// Search bars (an edit field with its history and seven buttons) and
// information-text boxes (rows of text at two levels).
#pragma once

#include <string>
#include <vector>

struct OLITable;

// ---- Edit field ---------------------------------------------------------------

struct EditList {
  std::string text;                  // the text being edited
  int visible = 15;                  // characters shown
  int capacity = 10;                 // texts kept in the history
  std::vector<std::string> history;  // latest first
  int cursor = 0;                    // byte position of the caret in text
};

EditList* newEditList(int visible_chars, int history_size);
void deleteEditList(EditList* field);
// Sets the text (a null text empties it); the caret goes to its end.
void setEditListText(EditList* field, const char* text);
const char* getEditListText(const EditList* field);
// Puts the current text at the head of the history (once; the oldest beyond
// the capacity drops out).
void rememberEditListText(EditList* field);
// One key as the event queue reports it: printable bytes insert, 8 deletes
// before the caret, 339 after it, 331/333 move left/right, 327/335 home/end,
// 328/336 step through the history. 1 when the key was taken.
int EditListKey(EditList* field, int key);

// ---- Search bar ---------------------------------------------------------------

// The seven controls in order; the bar reports first id + k for control k.
enum {
  SEARCH_LEAVE = 0,      // back to the caller's view
  SEARCH_HELP = 1,
  SEARCH_FIELD = 2,      // the edit field (reports nothing to do)
  SEARCH_BACKWARD = 3,
  SEARCH_FORWARD = 4,
  SEARCH_OPTION_ON = 5,  // the table's option 0x100 on (fixed-pitch font)
  SEARCH_OPTION_OFF = 6,
  SEARCH_CONTROLS = 7
};

struct SearchButtonsInfo {
  int options = 0;       // 36 in the table screen
  int x = 0, y = 0;      // top left corner
  const char* help_key = nullptr;
  int first_id = 21;
};
struct SearchButtonsOut {
  int height = 0;        // pixels the bar takes
  int ids = 0;           // control ids it takes
};

struct SearchButtons {
  int dx = 0, dy = 0;    // sheet displacement, stored by the caller before a click
  EditList* field = nullptr;
  int visible = 15, history = 10;
  int font = 0;          // 1: the table is shown in the fixed-pitch font
  SearchButtonsInfo info;
  std::string help_key;
  bool active = false;
  std::vector<int> areas;  // click areas registered in the current sheet
  std::string message;   // shown in the bar after a search without hit
};

SearchButtons* newSearchButtons(EditList* field, int visible_chars, int history_size);
void deleteSearchButtons(SearchButtons* bar);
// Lays the bar out at info's position; fills out. 1 on success, 0 for a null
// argument.
int getSearchButtonsInfo(SearchButtons* bar, const SearchButtonsInfo* info, SearchButtonsOut* out);
void setSearchButtonsFont(SearchButtons* bar, int font);
int getSearchButtonsFont(const SearchButtons* bar);
// The bar's first control id; with an id, that id when it is one of the bar's
// (at least the first id), else -1.
int getSearchButtonsButton(const SearchButtons* bar);
int getSearchButtonsButton(const SearchButtons* bar, int id);
// Control k of the bar at a screen point (displacement applied), -1 for none.
int SearchButtonsHit(const SearchButtons* bar, int x, int y);
// Rectangle of control k (screen, displacement applied); false for a bad k.
bool SearchButtonsRect(const SearchButtons* bar, int k, int* x0, int* y0, int* x1, int* y1);
// The bar's own note after a search without hit ("... nicht gefunden").
void SearchButtonsNotFoundMessage(SearchButtons* bar);

// Searches the field's text in the view's body from the row after the last
// hit (before it when flags bit 2 is clear: bit 2 set searches forward), marks
// the row found and scrolls it into view. 0 when not found (or empty text).
int selectOLITableString(EditList* field, OLITable* view, int flags);

// ---- Information-text box -----------------------------------------------------

struct InfoTextRow {
  std::string text;      // as given (style escapes kept)
  int level = 0;         // 0 title level, 1 indented
};

struct InfoText {
  std::vector<InfoTextRow> rows;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int scroll = 0;
  bool active = false;
};

InfoText* newEmptyInfoText();
void deleteInfoText(InfoText* box);
// Keeps the first n rows.
void truncateInfoTextRows(InfoText* box, int n);
// One row; the number of rows afterwards (0 for a null box).
int addInfoTextRow(InfoText* box, const char* text, int level);
// A text of several lines, one row each.
int addInfoText(InfoText* box, const char* text, int level);
