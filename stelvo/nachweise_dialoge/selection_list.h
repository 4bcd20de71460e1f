// The selection list of the check dialogs: the flat actions, or the flat load
// cases (and imperfections), in columns of rows with a check mark each,
// drawn into a scrollable area of the sheet. A click or a dragged rectangle
// toggles entries; for load cases of permanent actions a symbol behind the
// label shows and toggles whether the load case acts unfavourably. The list
// works directly on the flags of the flat tables.
#pragma once

#include <vector>

#include "platform/window/sheet.h"

struct MENUE_t;

struct Selection_List_State {
  int shows_cases = 0;       // 0 the actions; else the load cases (and imperfections)
  int symbol_mode = 0;       // 0 plain; >0 the symbol of kind-1 load cases; 2 also imperfections
  int variable_only = 0;     // actions of kinds 2, 3 and 4 only
  int combination_type = 0;  // no symbol for 3 and 4
  int rows_per_column = 14;
  int column_width = 0;
  int column_count = 0;
  int scroll_offset = 0;     // horizontal, remembered by the drawing callback
  int scroll_y = 0;          // vertical (a one-column list), remembered likewise
  int sheet_x = 0, sheet_y = 0;
};
Selection_List_State* Selection_List();

// The list area relative to the sheet's top left corner.
constexpr int SELECTION_AREA_X0 = 193, SELECTION_AREA_Y0 = 68, SELECTION_AREA_X1 = 572, SELECTION_AREA_Y1 = 309;

// Draws the list with its first column at x and rows from y + 21; a region
// other than (-1, -1, -1, -1) toggles the entries it hits while drawing.
void Draw_Selection_List(int x, int y, int region_x1, int region_y1, int region_x2, int region_y2);
// Drawing callback of the list's scrollable area.
void Selection_List_Area_Callback(int reserved, int sx, int sy, int x0, int y0, int x1, int y1, void* user);
// The list area's describer for the sheets' layout check: the entries'
// stripes, marks, symbols and texts where the drawing puts them.
void Describe_Selection_List_Area(void* user, std::vector<PS_AREA_PIECE>& pieces);
// The column width by the shown kind and the symbol mode.
void Set_Selection_Column_Width();
// The local menu: "alle auswählen", "alle abwählen", "invertieren".
void Select_All_Entries();
void Deselect_All_Entries();
void Invert_Entries();
MENUE_t* Selection_List_Menu();
// Redraws the list into the rectangle (screen coordinates).
void Redraw_Selection_List(int x1, int y1, int x2, int y2);
// Follows a press in the list area (screen rectangle): a click toggles the
// entry under it, a drag of more than 8 pixels every entry in the rectangle.
void Track_Selection_Click(int x1, int y1, int x2, int y2);
// "Rot dargestellte Listenelemente" / "sind im aktuellen Nachweis" / name /
// "nicht erlaubt!".
void Show_Not_Allowed(const char* name);
