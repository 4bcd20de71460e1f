/*
 * Opens, activates and closes one sheet at a time, in that order, holding its corner, size and
 * moves in g_open so that closing can update the caller's place.
 */
#include "stelvo/nad_dialoge/nad_sheets.h"

#include "platform/desktop/qmu.h"
#include "platform/window/zelkwin.h"

namespace {

// The open sheet: its corner, size and the user's moves of it.
struct Open_Sheet {
  int x0 = 0, y0 = 0, width = 0, height = 0, dx = 0, dy = 0;
} g_open;

}  // namespace

Sheet_Frame Open_Centred_Sheet(const Sheet_Place& place, int width, int height, const char* title) {
  Sheet_Frame f{};
  Place_Sheet(place, width, height, &f.x0, &f.y0, &f.x1, &f.y1);
  Define_Prop_Sheet(f.x0, f.y0, f.x1, f.y1, 1, 1, title, 20, 1);
  // Opening another sheet before closing this one would overwrite the corner Close_Centred_Sheet
  // needs.
  g_open = Open_Sheet{f.x0, f.y0, width, height, 0, 0};
  return f;
}

void Activate_Centred_Sheet() {
  g_open.dx = g_open.dy = 0;
  // Close_Centred_Sheet later takes the user's moves from these same two fields.
  Prop_Sheet_Displacement(&g_open.dx, &g_open.dy);
  Activate_Prop_Sheet();
}

void Close_Centred_Sheet(Sheet_Place* place) {
  Remember_Sheet_Place(place, g_open.x0, g_open.y0, g_open.width, g_open.height, g_open.dx, g_open.dy);
  Undefine_Prop_Sheet();
}
