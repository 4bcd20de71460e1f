// Member loads, detail symbols, dimension chains, hatched boxes and leader
// labels of the list graphics.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stelvo/core/output.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/lists/oliplot_diagrams.h"
#include "stelvo/lists/oliplot_internal.h"
#include "stelvo/lists/plotfile.h"

namespace {

// Looked up from the shared state at each call, so a change of the stream takes effect at once.
FILE* out() { return oli_graf_state().stream; }
double chars(const char* text) { return static_cast<double>(std::strlen(text ? text : "")); }

// An arrow with an open head from the tail to the tip (y as given).
void open_arrow(double tail_x, double tail_y, double tip_x, double tip_y, double head_length,
                double half_width) {
  const double L = std::hypot(tip_x - tail_x, tip_y - tail_y);
  // The return comes before the group is opened, so a zero-length arrow leaves no unbalanced
  // group. Member loads rely on this: where the load is zero, tail and tip coincide and nothing is
  // drawn.
  if (L < 1e-12) return;  // no direction, no arrow
  const double ux = (tip_x - tail_x) / L, uy = (tip_y - tail_y) / L;
  // Foot of the head on the shaft, head_length back from the tip. The two barbs end half_width to
  // either side of it, along the perpendicular (-uy, ux).
  const double bx = tip_x - head_length * ux, by = tip_y - head_length * uy;
  Oli_Graf_Group_Begin();
  Oli_Graf_Line(tail_x, tail_y, tip_x, tip_y);
  Oli_Graf_Line(tip_x, tip_y, bx - half_width * uy, by + half_width * ux);
  Oli_Graf_Line(tip_x, tip_y, bx + half_width * uy, by - half_width * ux);
  Oli_Graf_Group_End();
}

// y of a member point on paper (y axis up; never a negative zero).
double up(double y) { return 0.0 - y; }

// Selects how member_load places the load outline and its arrows; Axial has no outline, as its
// arrows lie along the member.
enum class Member_Kind { Axial, Horizontal, Vertical, Normal };

// Member loads in coordinates whose y axis points down: every point is drawn
// with its y negated.
void member_load(Member_Kind kind, double x1, double y1, double x2, double y2, double q1,
                 double q2) {
  const double L = std::hypot(x2 - x1, y2 - y1);
  // The interval count is at least 1, so the divisions by n below need no guard.
  const int n = Oli_Graf_Member_Load_Intervals(L);
  const double step = L / n;
  const double dq = (q1 - q2) / n;
  const double ddx = (x2 - x1) / n, ddy = (y2 - y1) / n;
  const double a = Line_Angle(x1, up(y1), x2, up(y2));
  // The angle a is measured on paper, after the y values are negated, so the paper normal (-sin a,
  // cos a) gets its y negated again to return to member coordinates. A member running left to
  // right has a = 0 and normal (0, -1): with q = 10 the outline lies at y - 10, which is 10 above
  // the member on paper.
  const double nx = -std::sin(a), ny = -std::cos(a);  // normal in member coordinates
  Oli_Graf_Group_Begin();
  Oli_Graf_Line(x1, up(y1), x2, up(y2));
  switch (kind) {
    case Member_Kind::Horizontal:
      Oli_Graf_Line(x1 - q1, up(y1), x2 - q2, up(y2));
      break;
    case Member_Kind::Vertical:
      Oli_Graf_Line(x1, up(y1), x2, up(y2));
      Oli_Graf_Line(x1, up(y1 - q1), x2, up(y2 - q2));
      break;
    case Member_Kind::Normal:
      Oli_Graf_Line(x1, up(y1), x2, up(y2));
      Oli_Graf_Line(x1 + nx * q1, up(y1 + ny * q1), x2 + nx * q2, up(y2 + ny * q2));
      break;
    case Member_Kind::Axial:
      break;
  }
  // Runs over n + 1 stations, both ends included. The load falls linearly from q1 by dq per
  // station: q1 = 10, q2 = 4 and n = 3 give 10, 8, 6, 4.
  for (int k = 0; k <= n; ++k) {
    const double xk = x1 + k * ddx, yk = y1 + k * ddy;
    const double qk = q1 - k * dq;
    // The head length follows the load at this station, while the half width depends on the
    // spacing alone, so that heads of neighbouring arrows stay apart.
    const double hl = 0.35 * std::fabs(qk), hw = 0.1 * step;
    switch (kind) {
      case Member_Kind::Horizontal:
        open_arrow(xk - qk, up(yk), xk, up(yk), hl, hw);
        break;
      case Member_Kind::Vertical:
        open_arrow(xk, up(yk - qk), xk, up(yk), hl, hw);
        break;
      case Member_Kind::Normal:
        open_arrow(xk + nx * qk, up(yk + ny * qk), xk, up(yk), hl, hw);
        break;
      case Member_Kind::Axial: {
        // A load that tapers to zero at the second end stops here instead of drawing an arrow for
        // no load. The group has to be closed first, because this return bypasses the closing call
        // at the end.
        if (q2 == 0 && std::fabs(qk) <= 0.000001) {
          Oli_Graf_Group_End();
          return;
        }
        const double xn = xk + ddx, yn = yk + ddy;
        // The sign of the load only chooses the direction: positive points from the first end
        // towards the second. The arrow is one step long whatever the size of the load, so its
        // head is taken from step and not from qk.
        if (qk > 0)
          open_arrow(xk, up(yk), xn, up(yn), 0.35 * step, hw);
        else
          open_arrow(xn, up(yn), xk, up(yk), 0.35 * step, hw);
        break;
      }
    }
  }
  Oli_Graf_Group_End();
}

// Plot attributes before a filled shape of the detail symbols.
void plot_fill(int pattern) {
  // These attributes exist only for the plot file; the list graphics get their pattern separately
  // from the caller.
  if (!Plot_File_Is_Open()) return;
  Plot_File_Set_Line_Type(0);
  Plot_File_Set_Pen(1);
  Plot_File_Set_Filling(pattern == 1 ? 4 : (pattern == 19 ? 1 : 3));
}

// Axis-parallel rectangle given by two opposite corners. With filling switched off it draws
// nothing at all, not even an outline.
void filled_strip(double xa, double ya, double xb, double yb, int pattern) {
  if (!oli_graf_state().fill_on) return;
  plot_fill(pattern);
  Oli_Graf_Fill_Pattern(pattern);
  double x[4] = {xa, xb, xb, xa}, y[4] = {ya, ya, yb, yb};
  Oli_Graf_Polygon(4, x, y);
}

// Hexagon centred on (x, y) with corners above and below at 2h and vertical sides at w. It is
// regular when w is about 1.732 h, which the callers keep: 0.433 d and 0.25 d give a distance of d
// between opposite corners.
void filled_hexagon(double x, double y, double w, double h, int pattern) {
  if (!oli_graf_state().fill_on) return;
  plot_fill(pattern);
  Oli_Graf_Fill_Pattern(pattern);
  double hx[6] = {x + w, x, x - w, x - w, x, x + w};
  double hy[6] = {y + h, y + 2 * h, y + h, y - h, y - 2 * h, y - h};
  Oli_Graf_Polygon(6, hx, hy);
}

// Formats into a fixed buffer, so a label is cut after 255 characters. Trailing blanks are removed
// because callers derive the underline length from the size of the result. The va_list stays the
// caller's to end.
std::string format_label(const char* format, va_list ap) {
  char buffer[256];
  std::vsnprintf(buffer, sizeof buffer, format ? format : "", ap);
  std::string text = buffer;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Leader from (x0, y0) to the nearer end of the underline (x1 .. x1 + L at
// y1); true when that is the far end.
bool leader_and_underline(double x0, double y0, double x1, double y1, double L) {
  const double d_near = std::hypot(x0 - x1, y0 - y1);
  const double d_far = std::hypot(x0 - (x1 + L), y0 - y1);
  // On equal distances the start of the underline is taken. Example: x0 = 10, x1 = 0, L = 6 on one
  // level gives distances 10 and 4, so the leader ends at x = 6 and the result is true.
  const bool far = d_far < d_near;
  Oli_Graf_Line(x0, y0, far ? x1 + L : x1, y1);
  Oli_Graf_Line(x1, y1, x1 + L, y1);
  return far;
}

}  // namespace

int Oli_Graf_Member_Load_Intervals(double length) {
  // Members shorter than 200 units still get one interval (never a step of
  // L/0); very long members are bounded.
  const double n = std::floor(0.005 * length);
  // Written as a negation so that a length that is not a number also yields 1. A length of 399
  // gives floor(1.995) = 1, and 1000 gives 5.
  if (!(n >= 1)) return 1;
  return n > 100000 ? 100000 : static_cast<int>(n);
}

// Only the sign and the taper to zero of q1 and q2 affect the picture; the arrow size comes from
// the interval length.
void Oli_Graf_Member_Load_Axial(double x1, double y1, double x2, double y2, double q1, double q2) {
  member_load(Member_Kind::Axial, x1, y1, x2, y2, q1, q2);
}
// A positive load has its outline at smaller x, so the arrows point towards growing x.
void Oli_Graf_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1,
                                     double q2) {
  member_load(Member_Kind::Horizontal, x1, y1, x2, y2, q1, q2);
}
// A positive load has its outline above the member on paper, with the arrows pointing down onto
// it.
void Oli_Graf_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1,
                                   double q2) {
  member_load(Member_Kind::Vertical, x1, y1, x2, y2, q1, q2);
}
// The outline is offset at right angles to the member, so exchanging the two ends moves a load of
// the same sign to the other side.
void Oli_Graf_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2) {
  member_load(Member_Kind::Normal, x1, y1, x2, y2, q1, q2);
}

void Oli_Graf_Trapezoid_Load(double x1, double y1, double x2, double y2, double h1, double h2,
                             double text_height, const char* label) {
  Oli_Graf_State_Record& st = oli_graf_state();
  const double dx = x2 - x1;
  // A load without horizontal extent is dropped before any group is opened or any state is
  // written.
  if (dx > -0.00001 && dx < 0.00001) return;
  const double s = st.larger_scale, t = text_height;
  // one arrow per two list centimetres, at least 2 intervals (bounded)
  const double count = std::min(0.5 * s * dx + 0.0001, 1e6);
  // The 0.0001 added above keeps a product just below a whole number from losing an interval. With
  // s = 2 and dx = 10 the count is 10.0001, hence 10 intervals and 11 arrows. If x2 lies left of
  // x1 the count is negative and the minimum of 2 applies.
  int n = count > 0 ? static_cast<int>(count) : 0;
  if (n < 2) n = 2;
  // In a block with y growing downwards both heights turn to the other side.
  if (st.y_code == 2) {
    h1 = -h1;
    h2 = -h2;
  }
  const double step_x = dx / n, step_y = (y2 - y1) / n, step_h = (h2 - h1) / n;
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 4 %d\n", 2);
  Oli_Graf_Line_Type(0);
  Oli_Graf_Fill_Pattern(55);
  Fprintf_If_Open(out(), " 13 %lf\n", t);
  Fprintf_If_Open(out(), " 8 %d\n", 6);
  double h = h1;
  for (int i = 0; i <= n; ++i) {
    const double a = 0.15 * h;
    // Arrow in its own frame with the tip at the origin: points 0 to 2 are the head triangle, 3 is
    // the tail and 4 the middle of the head's base. The head is 15 percent of the height, so a
    // negative h turns the whole arrow over.
    double px[5] = {0, -a, -a, -h, -a};
    double py[5] = {0, -a / 2, a / 2, 0, 0};
    // Turning by 270 degrees takes the tail from (-h, 0) to (0, h), so the tip sits on the base
    // line and the tail on the upper outline drawn after the loop.
    Rotate_Points_From_Frame(px, py, 5, x1 + i * step_x, y1 + i * step_y, 3 * OLI_PI / 2, 1.0);
    Oli_Graf_Group_Begin();
    Oli_Graf_Fill_Pattern(55);
    // The shaft stops at the base of the head; the triangle takes just the first three points of
    // the arrays.
    Oli_Graf_Line(px[4], py[4], px[3], py[3]);
    if (st.fill_on) Oli_Graf_Triangle(px, py);
    Oli_Graf_Group_End();
    h += step_h;
  }
  Oli_Graf_Line(x1, y1, x2, y2);
  Oli_Graf_Line(x1, y1 + h1, x2, y2 + h2);
  Oli_Graf_Fill_Empty();
  // Box size estimated from the character count and divided by the scale to get drawing units.
  // Four characters with t = 0.3 and s = 2 give tw = 0.45 and th = 0.195.
  const double th = 1.3 * t / s, tw = 0.75 * chars(label) * t / s;
  const double cx = (x1 + x2) / 2, cy = (y1 + y2 + h) / 2;
  // Drawn after the arrows and before the text, so the box lies over the arrows and the label over
  // the box.
  Oli_Graf_Filled_Box(cx - tw / 2, cy - th / 2, cx + tw / 2, cy + th / 2);
  st.text_angle = 0.0;
  Oli_Graf_Box_Text(cx, cy, label ? label : "");
  Oli_Graf_Group_End();
}

// The first argument is ignored, and length matters only for kinds 4 and 5. Kinds 0 and 1 are
// layered strips, 2 and 3 hexagons with a cross, 4 and 5 a long line with end ticks, 6 and 7 a
// cross with a dot. A kind outside 0 to 7 draws nothing.
void Oli_Graf_Detail_Symbol(int, int kind, double d, double x, double y, double length) {
  if (kind < 0 || kind > 7) return;
  const Oli_Graf_State_Record& st = oli_graf_state();
  const bool down = st.y_code == 2;
  const bool plot = Plot_File_Is_Open();
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 6 %lf\n", 0.02);
  if (kind == 0 || kind == 1) {
    const double dir = kind == 0 ? -1.0 : 1.0;  // strips left or right of x
    // The layers start at x with a strip 4 units thick, followed by a block of depth d / 2. For
    // kind 1 with x = 0 and d = 20, inner is 4 and outer 14.
    const double inner = x + dir * 4, outer = inner + dir * d / 2;
    filled_strip(x, y - d / 2 - 4, inner, y + d / 2 + 4, 1);
    // The patterns are exchanged when y grows downwards, so that pattern 19 remains at the lower
    // edge on paper.
    const int low = down ? 1 : 19, high = down ? 19 : 1;
    filled_strip(inner, y - d / 2, outer, y - d / 4, low);
    filled_strip(inner, y - d / 4, outer, y + d / 4, 11);
    filled_strip(inner, y + d / 4, outer, y + d / 2, high);
    if (kind == 1)
      filled_strip(outer, y - d / 2 + 0.16 * d, outer + 5, y + d / 2 - 0.16 * d, 20);
    Fprintf_If_Open(out(), " 6 %lf\n", 0.015);
    Fprintf_If_Open(out(), " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    if (plot) Plot_File_Set_Line_Type(2);
    // The centre line runs d past the block on both sides; in the example with d = 20 it goes from
    // 34 to -16.
    Oli_Graf_Line(outer + dir * d, y, inner - dir * d, y);
  } else if (kind == 2 || kind == 3) {
    filled_hexagon(x, y, 0.433 * d, 0.25 * d, 43);
    if (kind == 3) filled_hexagon(x, y, 0.216 * d, 0.125 * d, 1);
    Fprintf_If_Open(out(), " 6 %lf\n", 0.015);
    Oli_Graf_Line_Type(0);
    Oli_Graf_Line(x - 0.8 * d, y, x + 0.8 * d, y);
    Oli_Graf_Line(x, y - 0.8 * d, x, y + 0.8 * d);
  } else {
    if (plot) {
      Plot_File_Set_Pen(3);
      Plot_File_Set_Line_Type(0);
    }
    Fprintf_If_Open(out(), " 6 %lf\n", 0.035);
    Oli_Graf_Line_Type(0);
    // Makes the slanted strokes of kinds 4 and 6 rise on paper in either y direction.
    const double sgn = down ? -1.0 : 1.0;
    if (kind == 4 || kind == 5) {
      // The line overhangs by d / 2 at each end and the ticks stand d / 4 inside its ends. With x
      // = 0, length = 100 and d = 20 it runs from -10 to 110, with ticks at -5 and 105.
      const double right = x + length + d / 2;
      Oli_Graf_Line(x - d / 2, y, right, y);
      Oli_Graf_Line(x - d / 4, y - d / 4, x - d / 4, y + d / 4);
      Oli_Graf_Line(right - d / 4, y - d / 4, right - d / 4, y + d / 4);
      if (kind == 4) {
        Oli_Graf_Line(right - d / 4, y + sgn * d / 4, right, y + sgn * d / 2);
        Oli_Graf_Line(right, y + sgn * d / 2, right + 0.12 * d, y + sgn * 0.38 * d);
      }
    } else {
      Oli_Graf_Line(x - 0.6 * d, y, x + 0.6 * d, y);
      Oli_Graf_Line(x, y - 0.6 * d, x, y + 0.6 * d);
      if (st.fill_on) {
        if (plot) Plot_File_Set_Filling(0);
        Oli_Graf_Fill_Pattern(64);
        Oli_Graf_Filled_Circle(x, y, 0.2 * d);
      }
      if (kind == 6) {
        Oli_Graf_Line(x, y, x + 0.426 * d, y + sgn * 0.426 * d);
        Oli_Graf_Line(x + 0.426 * d, y + sgn * 0.426 * d, x + 0.546 * d, y + sgn * 0.246 * d);
      }
    }
  }
  Oli_Graf_Group_End();
}

// ---- dimension chains ------------------------------------------------------------------------

namespace {

// Frees each point and then the list, so the points must come from malloc, as
// Oli_Graf_Chain_Add_Point makes them.
void release_chain(Ptr_Array* points) {
  for (int i = 0; i < Ptr_Array_Count(points); ++i) std::free(Ptr_Array_Get(points, i));
  Ptr_Array_Release(points);
}

// The comparison function has no argument for the sort key, so it is passed through this variable.
// Set it before every sort, and do not let two sorts overlap.
int sort_order = 0;
int compare_points(const void* a, const void* b) {
  const double* p = static_cast<const double*>(a);
  const double* q = static_cast<const double*>(b);
  // Orders 0 and 1 sort x and y descending, 2 and 3 ascending.
  const int axis = sort_order % 2;  // 0, 2: x; 1, 3: y
  const double u = p[axis], v = q[axis];
  const int asc = u < v ? -1 : (u > v ? 1 : 0);
  return sort_order >= 2 ? asc : -asc;
}

// Draws one dimension between two neighbouring points and returns its result for the maximum of
// the chain. A null or unknown unit falls through to metres, where value and mode are not used;
// millimetres do not use value.
double chain_dimension(const char* unit, const double* p, const double* q, double offset,
                       double value, int mode) {
  if (unit && std::strcmp(unit, "cm") == 0)
    return Oli_Graf_Dimension_Value(mode, p[0], p[1], q[0], q[1], offset, value);
  if (unit && std::strcmp(unit, "mm") == 0)
    return Oli_Graf_Dimension_Millimetres(p[0], p[1], q[0], q[1], offset, mode);
  return Oli_Graf_Dimension_Metres(p[0], p[1], q[0], q[1], offset);
}

}  // namespace

// Returns 1 when the point was appended, otherwise 0. The list owns the new block only after a
// successful insert, so a failed insert frees it here.
int Oli_Graf_Chain_Add_Point(Ptr_Array* points, double x, double y) {
  if (!points) return 0;
  double* p = static_cast<double*>(std::malloc(2 * sizeof(double)));
  if (!p) return 0;
  p[0] = x;
  p[1] = y;
  if (!Ptr_Array_Insert(points, Ptr_Array_Count(points), p)) {
    std::free(p);
    return 0;
  }
  return 1;
}

// Consumes the list: points and list are released even when fewer than two points leave nothing to
// draw, and the caller must not use them again. The return value is the largest result of the
// single dimensions, at least 0.
double Oli_Graf_Dimension_Chain_Along(Ptr_Array* points, const char* unit, double x, double y,
                                      double angle, double offset, double value, int mode) {
  if (!points) return 0.0;
  const int n = Ptr_Array_Count(points);
  double result = 0.0;
  if (n >= 2) {
    double rx = x, ry = y;
    // Only ry is needed: it is the level of the line through (x, y) in the frame turned by angle.
    Rotate_Points_To_Frame(&rx, &ry, 1, 0.0, 0.0, angle, 1.0);
    for (int i = 0; i < n; ++i) {
      double* p = static_cast<double*>(Ptr_Array_Get(points, i));
      Rotate_Points_To_Frame(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
      // Replacing the turned y projects the point at right angles onto the dimension line. With
      // angle 0 and a line through (0, 5), the point (3, 9) becomes (3, 5). The stored points
      // themselves are changed.
      p[1] = ry;
      Rotate_Points_From_Frame(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
    }
    sort_order = 2;
    Ptr_Array_Sort(points, compare_points);
    for (int i = 0; i + 1 < n; ++i)
      result = std::max(result, chain_dimension(unit,
                                                static_cast<double*>(Ptr_Array_Get(points, i)),
                                                static_cast<double*>(Ptr_Array_Get(points, i + 1)),
                                                offset, value, mode));
  }
  release_chain(points);
  return result;
}

// Consumes the list in the same way, also when order is outside 0 to 3 and nothing is drawn.
double Oli_Graf_Dimension_Chain(Ptr_Array* points, const char* unit, int order, double level,
                                double offset, double value, int mode) {
  if (!points) return 0.0;
  const int n = Ptr_Array_Count(points);
  double result = 0.0;
  if (n >= 2 && order >= 0 && order <= 3) {
    sort_order = order;
    Ptr_Array_Sort(points, compare_points);
    const int axis = order % 2, other = 1 - axis;
    for (int i = 0; i + 1 < n; ++i) {
      double* p = static_cast<double*>(Ptr_Array_Get(points, i));
      double* q = static_cast<double*>(Ptr_Array_Get(points, i + 1));
      // Points that coincide along the axis would give a dimension of zero, so the pair is
      // skipped. Positions 0, 300, 300, 800 give two dimensions, 300 and 500 long.
      if (std::fabs(p[axis] - q[axis]) < 0.00001) continue;
      // Moves both points onto the common level. This cannot disturb the order, since the sort
      // used the other coordinate.
      p[other] = level;
      q[other] = level;
      result = std::max(result, chain_dimension(unit, p, q, offset, value, mode));
    }
  }
  release_chain(points);
  return result;
}

// ---- hatched boxes and leader labels ------------------------------------------------------------

void Oli_Graf_Hatched_Box(double x1, double y1, double x2, double y2, double spacing, int kind) {
  const Oli_Graf_State_Record& st = oli_graf_state();
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 6 %lf\n", 0.0);
  Fprintf_If_Open(out(), " 38 %d %s %d\n", 2, "0.01 0.55", 0);
  Oli_Graf_Fill_Pattern(45);
  const bool plot = Plot_File_Is_Open();
  if (st.fill_on) {
    double x[4] = {x1, x2, x2, x1}, y[4] = {y1, y1, y2, y2};
    int saved[4] = {0, 0, 0, 0};
    if (plot) {
      // the area is not written to the plot: its hatch lines stand for it
      Plot_File_Save_Attributes(saved);
      Plot_File_Set_Filling(-1);
    }
    Oli_Graf_Polygon(4, x, y);
    if (plot) Plot_File_Restore_Attributes(saved);
  }
  // The hatch lines go to the plot file only, and they are drawn even when filling is switched
  // off.
  if (plot && spacing > 0 && kind >= 0 && kind <= 3) {
    Plot_File_Set_Pen(0);
    Plot_File_Set_Line_Type(0);
    const double xl = std::min(x1, x2), xh = std::max(x1, x2);
    const double yl = std::min(y1, y2), yh = std::max(y1, y2);
    // Direction from the first corner to the second, so the order of the corners passed in affects
    // the hatching.
    const double a = Line_Angle(x1, y1, x2, y2);
    // kind 0: lines at a + 45 degrees, 1: a - 45, 2: both, 3: along the diagonal
    double dirs[2];
    int count = 1;
    if (kind == 0) dirs[0] = a + OLI_PI / 4;
    else if (kind == 1) dirs[0] = a - OLI_PI / 4;
    else if (kind == 2) { dirs[0] = a + OLI_PI / 4; dirs[1] = a - OLI_PI / 4; count = 2; }
    else dirs[0] = a;
    const double cx = (xl + xh) / 2, cy = (yl + yh) / 2;
    // Half the diagonal: a line farther than this from the centre cannot meet the box, which
    // limits the number of lines needed.
    const double reach = std::hypot(xh - xl, yh - yl) / 2;
    for (int di = 0; di < count; ++di) {
      const double ux = std::cos(dirs[di]), uy = std::sin(dirs[di]);
      const double nx = -uy, ny = ux;
      const double hatch = 1.41 * spacing;
      // For a 60 by 80 box reach is 50; spacing 10 gives hatch 14.1 and 50 / 14.1 = 3.5, so k runs
      // from -4 to 4. The outermost lines lie 56.4 away, miss the box and are dropped by the
      // clipping.
      const int lines = std::min(static_cast<int>(reach / hatch) + 1, 10000);
      for (int k = -lines; k <= lines; ++k) {
        // the line through the centre moved by k steps, clipped to the box
        const double px = cx + k * hatch * nx, py = cy + k * hatch * ny;
        // Interval of the line parameter still inside the box; each clip call narrows it by one
        // pair of sides.
        double t0 = -1e300, t1 = 1e300;
        auto clip = [&](double p, double u, double lo, double hi) {
          if (std::fabs(u) < 1e-12) {
            // The line is parallel to this pair of sides. Outside them the interval is made empty,
            // and a later clip can only narrow it further; inside them these sides set no limit.
            if (p < lo || p > hi) t0 = 1, t1 = 0;
            return;
          }
          double ta = (lo - p) / u, tb = (hi - p) / u;
          if (ta > tb) std::swap(ta, tb);
          t0 = std::max(t0, ta);
          t1 = std::min(t1, tb);
        };
        clip(px, ux, xl, xh);
        clip(py, uy, yl, yh);
        // Drops lines that miss the box and those that merely touch a corner.
        if (t1 - t0 <= 1e-9) continue;
        double lx[2] = {px + t0 * ux, px + t1 * ux}, ly[2] = {py + t0 * uy, py + t1 * uy};
        double ax, ay, bx, by;
        Oli_Graf_World_To_List(lx[0], ly[0], &ax, &ay);
        Oli_Graf_World_To_List(lx[1], ly[1], &bx, &by);
        // Plot_File_Line is given list coordinates with the scale divided out, and y mirrored
        // about y_sum when y_code is 2.
        ax /= st.x_scale; bx /= st.x_scale; ay /= st.y_scale; by /= st.y_scale;
        if (st.y_code == 2) { ay = st.y_sum - ay; by = st.y_sum - by; }
        Plot_File_Line(ax, ay, bx, by);
      }
    }
  }
  Oli_Graf_Group_End();
}

void Oli_Graf_Leader_Label(double x0, double y0, double x1, double y1, double h,
                           const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const std::string text = format_label(format, ap);
  va_end(ap);
  const Oli_Graf_State_Record& st = oli_graf_state();
  const double sy = st.y_scale, n = static_cast<double>(text.size());
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 4 %d\n", 1);
  Oli_Graf_Line_Type(0);
  if (Plot_File_Is_Open()) {
    Plot_File_Set_Line_Type(0);
    Plot_File_Set_Pen(0);
    Plot_File_Set_Filling(5);
    Plot_File_Set_Font(4);
  }
  // One character height per character plus one spare, divided by the scale because h is a list
  // size. With h = 0.3, n = 9 and sy = 2 the underline is 1.5 long.
  const double L = (h + n * h) / sy;
  const bool far = leader_and_underline(x0, y0, x1, y1, L);
  // Lifts the text off the underline by 0.2 h, with the sign following the y direction.
  const double ty = y1 + (st.y_reversed ? -1.0 : 1.0) * 0.2 * h / sy;
  // The text is anchored at the end the leader reaches, 0.6 h inside it, and the third-last
  // argument pair switches the alignment to match. The finished text passes through "%s", so a
  // percent sign in it is not interpreted a second time.
  if (far)
    Oli_Graf_Box_Printf(x1 + L - 0.6 * h / sy, ty, 2, 1, "%s", text.c_str());
  else
    Oli_Graf_Box_Printf(x1 + 0.6 * h / sy, ty, 2, 3, "%s", text.c_str());
  Oli_Graf_Group_End();
}

void Oli_Graf_Leader_Marker_Label(double x0, double y0, double x1, double y1, int marker,
                                  double h, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const std::string text = format_label(format, ap);
  va_end(ap);
  const Oli_Graf_State_Record& st = oli_graf_state();
  const double sy = st.y_scale, n = static_cast<double>(text.size());
  // A sign in this function; it hides the function up of the same name.
  const double up = st.y_reversed ? -1.0 : 1.0;
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 4 %d\n", 1);
  Oli_Graf_Line_Type(0);
  Fprintf_If_Open(out(), " 13 %lf\n", h);
  // Room for two characters more than the text, which is where the marker goes. The room is kept
  // even when marker is not 0.
  const double L = 0.82 * h * (n + 2) / sy;
  // The result is not needed, because here the text starts at x1 whichever end the leader meets.
  leader_and_underline(x0, y0, x1, y1, L);
  const double ty = y1 + up * 0.2 * h / sy;
  Oli_Graf_Box_Printf(x1 + 0.1 * h / sy, ty, 2, 3, "%s", text.c_str());
  Oli_Graf_Fill_Pattern(1);
  if (marker == 0) {
    // The marker is a right-angled triangle behind the text with both legs h long. For n = 5, h =
    // 1 and sy = 1 it starts 4.8 to the right of x1. Its outline is drawn even when filling is
    // off.
    const double cx = x1 + 0.96 * h * n / sy;
    double tx[3] = {cx, cx + h / sy, cx}, tyy[3] = {ty, ty, ty + up * h / sy};
    if (st.fill_on) Oli_Graf_Triangle(tx, tyy);
    Fprintf_If_Open(out(), " 4 %d\n", 2);
    Oli_Graf_Polyline(3, tx, tyy);
  }
  Oli_Graf_Group_End();
}
