// Where a movable sheet reopens (see sheet_place.h).
#include "stelvo/dialogs/sheet_place.h"

#include "platform/window/zelkwin.h"

void Place_Sheet(const Sheet_Place& place, int width, int height, int* x0, int* y0, int* x1, int* y1) {
  // Only cx decides whether a place is remembered. Corners are inclusive: centre 500 and width 400
  // give 300 to 699.
  const bool first = place.cx < 0;
  *x0 = (first ? NPIXEL_X / 2 : place.cx) - width / 2;
  *y0 = (first ? NPIXEL_Y / 2 : place.cy) - height / 2;
  *x1 = *x0 + width - 1;
  *y1 = *y0 + height - 1;
  Check_Prop_Sheet_Frames(x0, y0, x1, y1);
}

void Remember_Sheet_Place(Sheet_Place* place, int x0, int y0, int width, int height, int dx, int dy) {
  // Halves as Place_Sheet does, so an unmoved sheet keeps its centre.
  place->cx = x0 + width / 2 + dx;
  place->cy = y0 + height / 2 + dy;
}
