// The interactive editor of the load structure, "Verwaltung der
// Einwirkungen": a sheet of 630 x 530 pixels with a bar of buttons across
// the top, the tree of the structure on the left and the page of the current
// object on the right. It edits the model in place; the model keeps every
// change whichever way the sheet is left.
#pragma once

struct Einwirk_Args;

// Events of the sheet: the bar's buttons, the sheet-wide codes, the pages'
// controls (19 ... 47) and the tree (from 48).
enum {
  EINW_SCHEMES = 1,
  EINW_NEW_EINWIRKUNG = 2,
  EINW_NEW_LASTFALL = 3,
  EINW_NEW_IMPERFEKTION = 4,
  EINW_DELETE = 5,
  EINW_RENUMBER = 6,
  EINW_NEW_ORDNER = 7,
  EINW_OVERVIEW = 8,
  EINW_CHECK = 9,
  EINW_CANCEL = 10,
  EINW_HELP = 11,
  EINW_END = 12,
  EINW_IMPORT = 13,
  EINW_GROUP_NAMES = 14,
  EINW_MOVED = 15,
  EINW_KEY = 16,
  EINW_DISPLAY = 17,
  EINW_COMMENT = 18,
  EINW_FIRST_PAGE_EVENT = 19,
  EINW_LAST_PAGE_EVENT = 47,
  EINW_TREE = 48,
};

constexpr int EINW_SHEET_WIDTH = 630, EINW_SHEET_HEIGHT = 530;

// Runs the editor. The record (null: the default record) gives the flags,
// the objects to select first, the locked keys and the offered lists. 1
// when ended with "Bearbeitung beenden" (the keys of the action, load case
// and imperfection shown last are written back into the record), 0 when
// cancelled (the record unchanged).
int Edit_Einwirkungen(Einwirk_Args* args);
int Edit_Einwirkungen_Default();

// The activity (1 active, -1 greyed) the bar's button of the event has now,
// by the editor's record, the locked keys, the current object and the
// model; 0 for the import button without an import function. Meaningful
// while the editor runs (the record is the editor's).
int Einwirk_Editor_Button_Activity(int event);

// The pages lie this far right of the layout's corner (the tree is left of
// them).
constexpr int EINW_PAGE_SHIFT = 72;

// The top left corner of the editor's layout on the screen (the sheet's
// corner, moved with it); the pages are placed from it.
void Einwirk_Editor_Origin(int* x, int* y);
// Takes (x, y) as the layout's corner on the current sheet and follows the
// sheet's later moves; the editor sets it when it opens its sheet.
void Set_Einwirk_Editor_Origin(int x, int y);

// The build assistant, which the editor runs when it opens on a model
// without actions (null: none).
void Set_Einwirk_Editor_Assistant(void (*assistant)());
