// The dialog "Tabellenspalte belegen": fills the current column of the
// current record table, whole or in a row range, with a number series.
#include <cstdio>

#include "platform/window/events.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/record_table.h"

namespace record_table {
Record_Table* current_table();
Record_Table_Column* current_column();
}  // namespace record_table

namespace {

constexpr int WIDTH = 326, HEIGHT = 238;
// The labels in our fonts are wider than the layout was drawn for: the
// alternatives and the value fields stand a little further right, and the
// row labels use the small font, so that no control covers a label.
constexpr int ALTERNATIVE_X = 116, VALUE_X = 208;
enum { ID_OK = 1, ID_CANCEL = 2, ID_RANGE = 3, ID_FIRST = 4, ID_LAST = 5 };

// The dialog's centre, kept for the run (moved with the sheet).
struct Centre {
  bool placed = false;
  int x = 0, y = 0;
};
Centre C;

}  // namespace

void Fill_Record_Table_Column() {
  Record_Table* t = record_table::current_table();
  const Record_Table_Column* c = record_table::current_column();
  if (!t || !c) return;
  if (!C.placed) {
    C.placed = true;
    C.x = NPIXEL_X / 2, C.y = NPIXEL_Y / 2;
  }
  int x0 = C.x - WIDTH / 2, y0 = C.y - HEIGHT / 2;
  int x1 = x0 + WIDTH - 1, y1 = y0 + HEIGHT - 1;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Tabellenspalte belegen", 20, 1);
  int range = 1;
  double first = 1, last = 1000, start = 1, increment = 0;
  char printed[64];
  const int value_width = std::snprintf(printed, sizeof printed, c->format, 1.0);
  Draw_Funny_Text_to_PS(x0 + 21, y0 + 60, "anwenden auf", 4096, 2);
  const int whole = Add_Alternativ_Button_to_PS(x0 + ALTERNATIVE_X, y0 + 50, 1, ID_RANGE, 0, &range, 1);
  Add_Aligned_Connected_Text_to_Button_of_PS(whole, "gesamte Spalte", 0, 2);
  const int part = Add_Alternativ_Button_to_PS(x0 + ALTERNATIVE_X, y0 + 67, 1, ID_RANGE, 0, &range, 2);
  Add_Aligned_Connected_Text_to_Button_of_PS(part, "Zeilenausschnitt", 0, 2);
  const int first_field = Add_Float_to_PS(x0 + 90, y0 + 91, -1, ID_FIRST, 5, "%5.0f", &first);
  const int last_field = Add_Float_to_PS(x0 + 237, y0 + 91, -1, ID_LAST, 5, "%5.0f", &last);
  Draw_Funny_Text_to_PS(x0 + 21, y0 + 104, "erste Zeile", 4098, 2);
  Draw_Funny_Text_to_PS(x0 + 168, y0 + 104, "letzte Zeile", 4098, 2);
  Draw_Funny_Text_to_PS(x0 + 21, y0 + 141, "Startwert", 4096, 2);
  Draw_Funny_Text_to_PS(x0 + 22, y0 + 153, "(für erste Zeile)", 4098, 2);
  Add_Float_to_PS(x0 + VALUE_X, y0 + 133, 1, 0, value_width, c->format, &start);
  Draw_Funny_Text_to_PS(x0 + 21, y0 + 173, "Inkrement", 4096, 2);
  Draw_Funny_Text_to_PS(x0 + 22, y0 + 185, "(Zuwachs für jede weitere Zeile)", 4098, 2);
  Add_Float_to_PS(x0 + VALUE_X, y0 + 165, 1, 0, value_width, c->format, &increment);
  Add_Single_Button_to_PS(x0 + 19, y0 + 210, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x0 + 152, y0 + 210, 1, 0, 0, "");
  Add_Single_Button_to_PS(x0 + 285, y0 + 210, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  msStCu(x0 + 27, y0 + 218);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  int id = 0;
  do {
    id = Edit_Prop_Sheet();
    if (id == ID_RANGE) {
      const int activity = range == 2 ? 1 : -1;
      Change_Activity_PS(first_field, activity);
      Change_Activity_PS(last_field, activity);
      id = ID_FIRST;
    }
    if (id == ID_FIRST && first > last) {
      last = first;
      Change_Activity_PS(last_field, range == 2 ? 1 : -1);  // shows the new value
    }
    if (id == ID_LAST && first > last) {
      first = last;
      Change_Activity_PS(first_field, range == 2 ? 1 : -1);
    }
  } while (id != ID_OK && id != ID_CANCEL && getkeymask() != 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  C.x = (x0 + x1) / 2 + dx, C.y = (y0 + y1) / 2 + dy;
  Undefine_Prop_Sheet();
  if (id != ID_OK) return;
  // Whole column: rows from 0; a range: rows counted from 1, k from 0 at
  // the first row of the range.
  int row_number = range == 1 ? 0 : 1;
  const int from = range == 1 ? 0 : static_cast<int>(first);
  const int to = range == 1 ? t->row_count : static_cast<int>(last);
  for (Record_Table_Row* row = t->first_row; row; row = row->next, ++row_number) {
    if (row_number < from || row_number > to) continue;
    *reinterpret_cast<double*>(static_cast<char*>(row->record) + c->offset) = start + (row_number - from) * increment;
  }
}
