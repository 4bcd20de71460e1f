/*
 * Maps view coordinates to area pixels and back, and adds lines, boxes and labels to the current
 * view area. The transform, the drawing switch and a fallback polygon live in one shared state, so
 * a setting holds for every later caller until it is changed. Lines and boxes are mapped and
 * rounded when added, whereas Draw_Shifted_Polygon paints directly and takes points that are
 * already pixels.
 */
#include "stelvo/dialogs/view_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"

namespace {

struct View_Transform {
  // These defaults map every point to itself until a transform is set.
  double offset_x = 0, offset_y = 0, angle = 0, scale = 1.0;
  int drawing = 1;
};
// The transformation in force and the polygon being collected.
struct View_State {
  View_Transform view;
  View_Polygon polygon = {0, nullptr, nullptr};
};
View_State V;

// The cast cuts towards zero, so the half is added by sign: 2.5 becomes 3 and -2.5 becomes -3.
int round_half_away(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

void to_pixels(double x, double y, int* X, int* Y) {
  View_To_Screen(&x, &y);
  *X = round_half_away(x);
  *Y = round_half_away(y);
}

}  // namespace

void Set_View_Transform(double offset_x, double offset_y, double angle, double scale) {
  // The drawing switch and the stored polygon are left as they are.
  V.view.offset_x = offset_x;
  V.view.offset_y = offset_y;
  V.view.angle = angle;
  V.view.scale = scale;
}

double View_Scale() { return V.view.scale; }
void Sheet_Set_Drawing(int flag) { V.view.drawing = flag; }

void View_To_Screen(double* x, double* y) {
  const double c = std::cos(V.view.angle), s = std::sin(V.view.angle);
  // Scale first, then offset, then the turn. At scale 2, offset 20 and angle 0, x 60 gives 100.
  // Both values are computed before *x is overwritten, since each result needs both.
  const double u = *x * V.view.scale - V.view.offset_x, v = *y * V.view.scale - V.view.offset_y;
  *x = c * u + s * v;
  *y = -s * u + c * v;
}

void Screen_To_View(double* x, double* y) {
  // Scale 0 has no inverse; the point is then left unchanged.
  if (V.view.scale == 0) return;
  const double c = std::cos(V.view.angle), s = std::sin(V.view.angle);
  const double X = *x, Y = *y;
  *x = (c * X - s * Y + V.view.offset_x) / V.view.scale;
  *y = (s * X + c * Y + V.view.offset_y) / V.view.scale;
}

double View_Length(double x1, double y1, double x2, double y2) {
  // Offset and angle cancel out, so the result is the distance times the size of the scale, in
  // unrounded pixels: 3 by 4 at scale 2 gives 10.
  View_To_Screen(&x1, &y1);
  View_To_Screen(&x2, &y2);
  return std::hypot(x2 - x1, y2 - y1);
}

void Sheet_View_Line(double x1, double y1, double x2, double y2) {
  int X1, Y1, X2, Y2;
  to_pixels(x1, y1, &X1, &Y1);
  to_pixels(x2, y2, &X2, &Y2);
  // Only the value 1 draws; any other value drops the line.
  if (V.view.drawing == 1)
    Add_Line_to_View_Area(Sheet_Current_Area(), X1, Y1, X2, Y2, Sheet_Get_Text_Colour());
}

void Sheet_View_Frame(double x1, double y1, double x2, double y2) {
  // Four mapped lines, so the frame turns with the view angle, unlike Sheet_View_Box.
  Sheet_View_Line(x1, y1, x2, y1);
  Sheet_View_Line(x2, y1, x2, y2);
  Sheet_View_Line(x2, y2, x1, y2);
  Sheet_View_Line(x1, y2, x1, y1);
}

void Sheet_View_Box(double x1, double y1, double x2, double y2) {
  int X1, Y1, X2, Y2;
  // Only two opposite corners are mapped, so the box stays parallel to the area's edges at any
  // angle.
  to_pixels(x1, y1, &X1, &Y1);
  to_pixels(x2, y2, &X2, &Y2);
  // The view area keeps boxes with their top-left corner first.
  Add_Box_to_View_Area(Sheet_Current_Area(), std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2),
                       std::max(Y1, Y2), Sheet_Get_Fill_Colour());
}

int Sheet_Underlined_Label(int x, int y, const char* text, const int* enable) {
  if (Sheet_Current_Area() < 0) return 0;
  const int w = Sheet_Label_Width(text, Sheet_Get_Font());
  Sheet_View_Line(x - 2, y + 3, x + w + 2, y + 3);
  Sheet_Label_Plain(x, y, text, enable);
  // The width taken up, with the line's 2 pixels on each side: a label of 40 gives 44. Without a
  // current area it is 0.
  return w + 4;
}

int Sheet_Boxed_Label(int x, int y, const char* text, const int* enable) {
  if (Sheet_Current_Area() < 0) return 0;
  const int w = Sheet_Label_Width(text, Sheet_Get_Font());
  Sheet_View_Box(x - 3, y + 5, x + w + 3, y - 12);
  Sheet_Label_Plain(x, y, text, enable);
  return w + 6;
}

// Keeps the pointers, not the points: the arrays must stay valid as long as the polygon may be
// drawn.
void Set_View_Polygon(int count, const int* xs, const int* ys) { V.polygon = {count, xs, ys}; }

void Draw_Shifted_Polygon(int x0, int y0, int x1, int y1, void* data) {
  // An element's own polygon comes in data; a null data falls back to the one from
  // Set_View_Polygon.
  const View_Polygon& p = data ? *static_cast<const View_Polygon*>(data) : V.polygon;
  pxFgc(Sheet_Get_Fill_Colour());
  if (p.count > 0 && p.xs && p.ys) {
    // Moved in a copy: the stored points stay where they are for the next
    // drawing.
    std::vector<int> xs(p.xs, p.xs + p.count), ys(p.ys, p.ys + p.count);
    for (int i = 0; i < p.count; ++i) xs[static_cast<size_t>(i)] += x0, ys[static_cast<size_t>(i)] += y0;
    pxFill(p.count, xs.data(), ys.data());
  }
  pxLine(x0, y0, x1, y1);
}
