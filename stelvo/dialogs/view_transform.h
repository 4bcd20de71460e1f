// Drawing in a sketch's own units: one transform (scale, rotation, offset)
// maps points to pixels of the current view area of the sheet context, and
// lines, frames and boxes go into the area in the context's colours. The
// initial transform (scale 1, angle 0, offset 0) works in area pixels.
#pragma once

// Forward: u = x * scale - offset x, v = y * scale - offset y, then turned by
// the angle (radians): X = cos u + sin v, Y = -sin u + cos v.
void Set_View_Transform(double offset_x, double offset_y, double angle, double scale);
double View_Scale();
// Lines are added only while the switch is exactly 1; boxes always.
void Sheet_Set_Drawing(int flag);
void View_To_Screen(double* x, double* y);
// Leaves the point as it is while the scale is 0.
void Screen_To_View(double* x, double* y);
double View_Length(double x1, double y1, double x2, double y2);
// End points rounded half away from zero; the text colour.
void Sheet_View_Line(double x1, double y1, double x2, double y2);
void Sheet_View_Frame(double x1, double y1, double x2, double y2);
// In the fill colour.
void Sheet_View_Box(double x1, double y1, double x2, double y2);
// A label underlined 3 pixels below its base line, or on a box 3 pixels
// wider on each side; the width taken, 0 without area.
int Sheet_Underlined_Label(int x, int y, const char* text, const int* enable);
int Sheet_Boxed_Label(int x, int y, const char* text, const int* enable);

// A filled polygon in pixels relative to the element's corner.
struct View_Polygon {
  int count;
  const int* xs;
  const int* ys;
};
// The drawing of a custom element carrying a polygon (data, or when null the
// polygon last given to Set_View_Polygon): filled in the fill colour, moved
// to (x0, y0), and the line (x0, y0)-(x1, y1). The points are never changed.
void Set_View_Polygon(int count, const int* xs, const int* ys);
void Draw_Shifted_Polygon(int x0, int y0, int x1, int y1, void* data);
