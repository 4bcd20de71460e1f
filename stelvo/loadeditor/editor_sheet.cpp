// The frame of the editor's small dialogs (see editor_sheet.h).
#include "stelvo/loadeditor/editor_sheet.h"

#include "platform/window/zelkwin.h"

void Open_Editor_Sheet(Editor_Sheet_Place* place, int width, int height, const char* title, const char* help_key,
                       Editor_Sheet* s) {
  s->width = width;
  s->height = height;
  // The buttons below are measured from the corners answered here, not from width and height, so
  // they stay on the sheet when it was clipped.
  Place_Sheet(*place, width, height, &s->x0, &s->y0, &s->x1, &s->y1);
  Define_Prop_Sheet(s->x0, s->y0, s->x1, s->y1, 1, 0, title, 30, 1);
  s->cancel = Add_Single_Button_to_PS(s->x0 + 14, s->y1 - 22, 1, EDITOR_SHEET_CANCEL, nullptr,
                                      SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((s->x0 + s->x1) / 2 - 10, s->y1 - 22, 1, 0, 0, help_key);
  s->ok = Add_Single_Button_to_PS(s->x1 - 44, s->y1 - 22, 1, EDITOR_SHEET_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(EDITOR_SHEET_CANCEL);
  // Cancel is the default; a caller that wants the mouse on OK sets this between opening and
  // running, since opening resets it.
  s->mouse_on_ok = 0;
}

int Run_Editor_Sheet(Editor_Sheet_Place* place, Editor_Sheet* s, Editor_Sheet_Event on_event, void* data) {
  Activate_Prop_Sheet();
  Move_Mouse_Cursor_to_Button_of_PS(s->mouse_on_ok ? s->ok : s->cancel, 0, 0);
  s->dx = s->dy = 0;
  // The sheet keeps these two addresses and updates them while the user moves it; they are read
  // after the loop, so `s` must live until then.
  Prop_Sheet_Displacement(&s->dx, &s->dy);
  int result;
  do {
    result = Edit_Prop_Sheet();
    if (on_event && result != EDITOR_SHEET_CANCEL) on_event(result, data);
  } while (result != EDITOR_SHEET_OK && result != EDITOR_SHEET_CANCEL);
  Undefine_Prop_Sheet();
  Remember_Sheet_Place(place, s->x0, s->y0, s->width, s->height, s->dx, s->dy);
  return result;
}
