// The dialog "Bew.fläche Stabstahl": adds up the areas of chosen numbers of
// bars per diameter.
#include "stelvo/dialogs/rebar_dialog.h"

#include <cstdio>

#include "platform/window/sheet_bounds.h"
#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/screen_text.h"
#include "stelvo/core/rounding.h"
#include "stelvo/material/rebar.h"

namespace {

// The row index selects label, count and standard diameter alike, so kRowLabels must follow the
// order of Standard_Bar_Diameter.
constexpr int kRows = 9;  // 6 ... 28 mm; 32 mm is not offered
constexpr int kCancel = 1;
constexpr int kConfirm = 2;
// The fields get ids 10 to 18, clear of the two buttons.
constexpr int kFirstField = 10;

// Kept between calls. The fields edit counts directly, so the numbers typed reappear next time,
// even after a cancel.
struct Bar_Dialog_State {
  bool placed = false;
  int cx = 0, cy = 0;
  double counts[kRows] = {};
};
Bar_Dialog_State g_bar_dialog;

const char* const kRowLabels[kRows] = {"  6 =", "  8 =", " 10 =", " 12 =", " 14 =", " 16 =", " 20 =", " 25 =", " 28 ="};

// The area comes in m²; 0.000314 is shown as 3.14 cm².
void Show_Area(int x, int y, double area) {
  char text[32];
  std::snprintf(text, sizeof text, "%6.2f cm²", area * 10000);
  Draw_Bar_Frame(x, y, 11);
  Draw_Text_State_Colour(x, y, text, 0, 0);
}

}  // namespace

double Bar_Area_Dialog() {
  Bar_Dialog_State& s = g_bar_dialog;
  if (!s.placed) {
    s.cx = NPIXEL_X / 2;
    s.cy = NPIXEL_Y / 2;
    s.placed = true;
  }
  int left = s.cx - 109, right = s.cx + 108, top = s.cy - 165, bottom = s.cy + 164;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  // The frame check may have moved the sheet, so the centre is taken back from its result with the
  // same offsets.
  s.cx = left + 109;
  s.cy = top + 165;
  Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Bew.fläche Stabstahl", 29, 1);
  int dx = 0, dy = 0;
  // The loop reads dx and dy anew without another call, so both variables must live until the
  // sheet is undefined.
  Prop_Sheet_Displacement(&dx, &dy);

  for (int i = 0; i < kRows; ++i) {
    char label[8];
    // The sign, five label characters and the terminator take 7 of the 8 bytes.
    std::snprintf(label, sizeof label, "\x8C%s", kRowLabels[i]);  // 0x8C: diameter sign
    Draw_Funny_Text_to_PS(left + 68, top + 54 + 25 * i, label, 0, 2);
  }
  Draw_Funny_Line_to_PS(4, left + 80, top + 264, left + 203, top + 264);
  Draw_Funny_Text_to_PS(left + 91, top + 283, "\xB2 =", 0, 2);  // 0xB2: sum sign
  for (int i = 0; i < kRows; ++i) {
    int field = Add_Float_to_PS(left + 13, top + 42 + 25 * i, 1, kFirstField + i, 10, "%2.0f", &s.counts[i]);
    Add_SingleStep_to_Float(field, 0, 1, 99);
    Bound_Float_of_PS(field, "Die Anzahl der Stäbe");  // a count beyond is refused as typed
  }
  int cancel = Add_Single_Button_to_PS(left + 12, top + 301, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  int confirm = Add_Single_Button_to_PS(left + 179, top + 302, 1, kConfirm, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS(confirm, "übernehmen");
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();

  // Returned on cancel; a confirmed dialog without bars gives 0 instead.
  double result = -1;
  for (;;) {
    // The sheet's top left moves with the user's drags.
    const int x = left + dx, y = top + dy;
    double total = 0;
    // Any event other than the two buttons comes back here, so areas and sum follow each edited
    // count.
    for (int i = 0; i < kRows; ++i) {
      double area = Bars_Area(s.counts[i], Standard_Bar_Diameter(i));
      total += area;
      Show_Area(x + 123, y + 54 + 25 * i, area);
    }
    Show_Area(x + 123, y + 283, total);
    int id = Edit_Prop_Sheet();
    if (id == kCancel) break;
    if (id == kConfirm) {
      result = total;
      break;
    }
  }
  // Placed after the loop so that cancelling keeps the dragged position as well.
  s.cx += dx;
  s.cy += dy;
  Undefine_Prop_Sheet();
  return result;
}
