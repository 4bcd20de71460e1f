// The frame shared by the small sheets of the design options.
#include "stelvo/app/dialogblatt.h"

#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_area_focus.h"

// Builds the common frame of a small sheet: cancel and OK buttons, optional help, and a scrollable
// view area for the caller to fill. A negative *cx puts the centre in the middle of the screen.
// Close_Dialog_Sheet later adds the displacement noted here to that centre, so the caller's
// variables carry the place to the next opening.
Dialog_Sheet Open_Dialog_Sheet(int* cx, int* cy, int width, int height, const char* title, const char* help_key,
                               int focus) {
  if (*cx < 0) *cx = NPIXEL_X / 2, *cy = NPIXEL_Y / 2;
  int x0 = *cx - width / 2, y0 = *cy - height / 2, x1 = x0 + width - 1, y1 = y0 + height - 1;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  const int saved = pxBuff(-1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 50, 1);
  Dialog_Sheet s{};
  s.cancel = Add_Single_Button_to_PS(x0 + 14, y1 - 29, 1, 9, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  if (help_key) Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 29, 1, 0, 0, help_key);
  s.ok = Add_Single_Button_to_PS(x1 - 40, y1 - 29, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 32, x1 - 10, y1 - 40, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  s.area = Define_Scrollable_View_Area(x0 + 10, y0 + 32, x1 - 10, y1 - 40, 0, 0);
  Set_View_Area_Sheet_Keys(s.area, escape);
  Activate_Prop_Sheet();
  pxBuff(saved);
  // Any focus other than 8 puts the cursor on cancel.
  Move_Mouse_Cursor_to_Button_of_PS(focus == 8 ? s.ok : s.cancel, 0, 0);
  Prop_Sheet_Displacement(&s.dx, &s.dy);
  return s;
}

void Close_Dialog_Sheet(const Dialog_Sheet& sheet, int* cx, int* cy) {
  *cx += sheet.dx, *cy += sheet.dy;
  // The view area is released while its sheet still exists.
  Release_Scrollable_View_Area(sheet.area);
  Undefine_Prop_Sheet();
}
