/*
 * Builds the common frame of a table dialog and sets the row buttons of its table.
 * Open_Table_Sheet defines the sheet and its view area and returns the corners and handles the
 * caller needs to place a table there. Activating the sheet, running its events and closing it are
 * left to the caller.
 */
#include "stelvo/app/tabellenblatt.h"

#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/record_table.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_area_focus.h"

Table_Sheet Open_Table_Sheet(int left, int right, int up, int down, const char* title, int capacity,
                             const char* help_key, int help_x, int escape_gap, int hslider) {
  Table_Sheet s;
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  s.x0 = cx - left, s.x1 = cx + right, s.y0 = cy - up, s.y1 = cy + down;
  // The corners go in by address and may be changed, so all positions below are taken from them
  // only after this call.
  Check_Prop_Sheet_Frames(&s.x0, &s.y0, &s.x1, &s.y1);
  Define_Prop_Sheet(s.x0, s.y0, s.x1, s.y1, 1, 0, title, capacity, 1);
  s.cancel = Add_Single_Button_to_PS(s.x0 + 16, s.y1 - 27, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(s.x0 + help_x, s.y1 - 27, 1, 0, 0, help_key);
  Add_Single_Button_to_PS(s.x1 - 43, s.y1 - 27, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int escape = Add_Escape_Area_to_PS(s.x0 + 9, s.y0 + 41, s.x1 - 28, s.y1 - escape_gap, 1, 3);
  s.area = Define_Scrollable_View_Area(s.x0 + 9, s.y0 + 41, s.x1 - 10, s.y1 - 37, hslider, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  Set_View_Area_Sheet_Keys(s.area, escape);
  return s;
}

void Set_Table_Row_Buttons(int table) {
  Set_Record_Table_Option(table, RECORD_TABLE_DELETE, 0, -2);
  Set_Record_Table_Option(table, RECORD_TABLE_DUPLICATE, 19, -2);
  Set_Record_Table_Option(table, RECORD_TABLE_APPEND, 3, -2);
  Set_Record_Table_Option(table, RECORD_TABLE_ROW_NUMBERS, -8, 10);
}
