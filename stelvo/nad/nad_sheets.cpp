/*
 * Places property sheets around a centre that the caller keeps between openings. The calls go
 * open, activate, close: activation hands over the shared offsets g_dx and g_dy, and closing adds
 * them to the centre.
 */
#include "stelvo/nad/nad_sheets.h"

#include "platform/desktop/qmu.h"
#include "platform/window/zelkwin.h"

namespace {

int g_dx = 0, g_dy = 0;  // the open sheet's moves

}  // namespace

std::string NAD_Picture(const char* name) {
  const char* data = QMUGetEnv("DATA");
  return data ? std::string(data) + "\\NAD\\" + name : std::string();
}

Sheet_Frame Open_Centred_Sheet(int* cx, int* cy, int width, int height, const char* title) {
  // A negative x means no position yet, so the sheet starts mid-screen.
  if (*cx < 0) *cx = NPIXEL_X / 2, *cy = NPIXEL_Y / 2;
  Sheet_Frame f{*cx - width / 2, *cy - height / 2, 0, 0};
  f.x1 = f.x0 + width - 1, f.y1 = f.y0 + height - 1;
  Check_Prop_Sheet_Frames(&f.x0, &f.y0, &f.x1, &f.y1);
  Define_Prop_Sheet(f.x0, f.y0, f.x1, f.y1, 1, 1, title, 20, 1);
  *cx = f.x0 + width / 2, *cy = f.y0 + height / 2;
  return f;
}

void Activate_Centred_Sheet() {
  g_dx = g_dy = 0;
  Prop_Sheet_Displacement(&g_dx, &g_dy);
  Activate_Prop_Sheet();
}

void Close_Centred_Sheet(int* cx, int* cy) {
  *cx += g_dx, *cy += g_dy;
  Undefine_Prop_Sheet();
}
