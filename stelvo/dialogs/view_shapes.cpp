/*
 * Breaks shapes given in view coordinates into lines, boxes and custom elements of the current
 * view area. Outlines go through Sheet_View_Line and discs through Sheet_View_Box, which map the
 * points themselves; dimension lines and filled polygons are mapped here. The mapping happens when
 * a shape is added, so the transform must be set before, and a later change does not move shapes
 * already added. A filled polygon also carries a memory block, which passes to the area's element
 * or is freed here.
 */
#include "stelvo/dialogs/view_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_transform.h"
#include "stelvo/geometry/polygon.h"

namespace {

constexpr double FIVE_DEGREES = 0.08726646259971647;
constexpr int MAX_ARC_POINTS = 73;  // one turn of 5-degree steps and its end

int round_half_away(double v) { return static_cast<int>(std::lround(v)); }

void to_pixels(double x, double y, int* X, int* Y) {
  View_To_Screen(&x, &y);
  *X = round_half_away(x);
  *Y = round_half_away(y);
}

// Lines between consecutive points; closed adds the line from the last to
// the first.
void add_polyline(int n, const double* xs, const double* ys, bool closed) {
  // n points give n - 1 lines, or n when closed; a single open point gives none.
  for (int i = 1; i < n; ++i) Sheet_View_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
  if (closed && n > 0) Sheet_View_Line(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

// The line added whatever the drawing switch says.
void add_line_always(double x1, double y1, double x2, double y2) {
  int X1, Y1, X2, Y2;
  to_pixels(x1, y1, &X1, &Y1);
  to_pixels(x2, y2, &X2, &Y2);
  Add_Line_to_View_Area(Sheet_Current_Area(), X1, Y1, X2, Y2, Sheet_Get_Text_Colour());
}

// The polygon block of one filled-polygon element: header and points in one
// allocation, released with the element.
struct Polygon_Block {
  // Must stay the first member: the block's address goes to Draw_Shifted_Polygon, which reads it
  // as a View_Polygon.
  View_Polygon polygon;
  // Declared with one entry but allocated with 2 * n, so the size must come from the count, not
  // from sizeof.
  int points[1];  // n x values, then n y values
};

}  // namespace

void Sheet_View_Circle(double cx, double cy, double r) {
  double xs[MAX_ARC_POINTS], ys[MAX_ARC_POINTS];
  double phi = 0;
  for (int i = 0; i < MAX_ARC_POINTS; ++i, phi += FIVE_DEGREES) {
    xs[i] = cx + r * std::cos(phi);
    ys[i] = cy + r * std::sin(phi);
  }
  // Points 0 to 71 closed: point 72 repeats point 0.
  add_polyline(MAX_ARC_POINTS - 1, xs, ys, true);
}

void Sheet_View_Arc(double cx, double cy, double r, double a0, double a1) {
  if (a1 <= a0) return;
  double xs[MAX_ARC_POINTS], ys[MAX_ARC_POINTS];
  int n = 0;
  // The end angle itself gets no point: from 0 to 0.2 the points are at 0, 0.087 and 0.175, giving
  // two lines.
  for (double phi = a0; phi < a1 && n < MAX_ARC_POINTS; phi += FIVE_DEGREES, ++n) {
    xs[n] = cx + r * std::cos(phi);
    ys[n] = cy + r * std::sin(phi);
  }
  add_polyline(n, xs, ys, false);
}

void Sheet_View_Polygon(int n, const double* xs, const double* ys) {
  if (n <= 0) return;
  add_polyline(n, xs, ys, true);
}

void Sheet_View_Disc(double cx, double cy, double r) {
  const double step = r < 10 ? 0.09817477042468103 : r >= 100 ? 0.02454369260617026 : 0.04908738521234052;
  for (double phi = 0;; phi += step) {
    // Each box runs from a point on the circle to the one opposite, so a quarter turn covers the
    // whole disc, from a box without width to one that is nearly flat.
    const double dx = r * std::sin(phi), dy = r * std::cos(phi);
    Sheet_View_Box(cx + dx, cy + dy, cx - dx, cy - dy);
    if (phi + step >= 1.5707963267948966) break;
  }
}

void Sheet_View_Filled_Polygon(int n, const double* xs, const double* ys) {
  if (n <= 0) return;
  const int bytes = static_cast<int>(offsetof(Polygon_Block, points) + 2 * static_cast<size_t>(n) * sizeof(int));
  auto* block = static_cast<Polygon_Block*>(Alloc_Block(nullptr, bytes, 1));
  int* px = block->points;
  int* py = block->points + n;
  // Starting at 0, the minima are never positive: a polygon wholly right of and below the origin
  // hands over 0, 0.
  int min_x = 0, min_y = 0;
  for (int i = 0; i < n; ++i) {
    to_pixels(xs[i], ys[i], &px[i], &py[i]);
    min_x = std::min(min_x, px[i]);
    min_y = std::min(min_y, py[i]);
  }
  block->polygon = {n, px, py};
  const int area = Sheet_Current_Area();
  // Whether the area took the element shows only in its last element, compared before and after
  // the call.
  const View_Area_Element* before = area >= 0 && Get_View_Area(area) ? Get_View_Area(area)->last : nullptr;
  Add_Custom_to_View_Area(area, 0, 0, min_x, min_y, block, Draw_Shifted_Polygon);
  const View_Area_Element* added = area >= 0 && Get_View_Area(area) ? Get_View_Area(area)->last : nullptr;
  if (added && added != before) {
    // From here the block belongs to the element and must not be freed here.
    Set_Last_Custom_Owned(area);
  } else {
    Free_And_Null(&block);  // no area took it
  }
}

void Sheet_View_Dimension(int mode, double x1, double y1, double x2, double y2, double e) {
  const double s = View_Scale();
  // Pixel lengths turned into view units: at scale 2 the 5 pixels are 2.5. The scale must not be
  // 0.
  const double T = 5 / s, O = e / s;
  double ox = 0, oy = 0;
  Screen_To_View(&ox, &oy);  // the offset in view units: (offset) / s at angle 0
  if (mode == 0 || mode == 3) {
    // Undoes the mapping for a pixel value: pixel 100 at scale 2 and offset 20 is 100 / 2 + 10 =
    // 60, which maps back to 60 * 2 - 20 = 100.
    y1 = y1 / s + oy;
    y2 = y2 / s + oy;
  }
  if (mode == 1 || mode == 3) {
    x1 = x1 / s + ox;
    x2 = x2 / s + ox;
  }
  const double theta = Line_Angle(x1, y1, x2, y2);
  double fx[2] = {x1, x2}, fy[2] = {y1, y2};
  Rotate_Points_To_Frame(fx, fy, 2, 0, 0, theta, 1);
  // The points may come in either order; the sign keeps both overshoots pointing outwards. From 10
  // to 50 with T 2.5 the line runs from 7.5 to 52.5, and from 50 to 10 it runs from 52.5 to 7.5.
  const double g = fx[1] >= fx[0] ? 1 : -1;
  // Entries go in pairs, one line each: the dimension line, then the extension lines at the first
  // and the second point.
  double px[6] = {fx[0] - g * T, fx[1] + g * T, fx[0], fx[0], fx[1], fx[1]};
  double py[6] = {fy[0], fy[1], fy[0] - T, fy[0] + O, fy[1] - T, fy[1] + O};
  Rotate_Points_To_Frame(px, py, 6, 0, 0, -theta, 1);
  for (int i = 0; i < 6; i += 2) add_line_always(px[i], py[i], px[i + 1], py[i + 1]);
}
