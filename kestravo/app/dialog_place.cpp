/*
 * Builds a sheet's rectangle around the remembered point, lets the library shift it, then
 * recomputes the point from the left and upper edges.
 */
#include "kestravo/app/dialog_place.h"

#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace kestravo {

void DialogPlace::placeSheet(int halfWidth, int up, int down, int& x0, int& y0, int& x1, int& y1) {
  if (!set) *this = {NPIXEL_X / 2, NPIXEL_Y / 2, true};
  x0 = x - halfWidth;
  y0 = y - up;
  x1 = x + halfWidth;
  y1 = y + down;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  x = x0 + halfWidth;
  y = y0 + up;
}

}  // namespace kestravo
