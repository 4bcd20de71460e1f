// Diagrams of the list graphics: value distributions along a base line,
// x-y diagram frames with axes, ticks and grid, curve plots, bold texts and
// value diagrams laid out in a rectangle.
#include "stelvo/lists/oliplot_diagrams.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/core/output.h"
#include "stelvo/core/sorting.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/oliplot_internal.h"
#include "stelvo/lists/plotfile.h"

namespace {

// Looks the stream up again on each call, so a record goes to whatever stream the shared graphics
// state holds at that moment. In the diagram frame it is first used after the graphic has been
// opened.
FILE* out() { return oli_graf_state().stream; }
// Turns a null text into an empty one, so callers can test the first character directly.
const char* safe(const char* text) { return text ? text : ""; }

// Set by the diagram frame, read by its end and by the curve plot.
int diagram_valid = 1;

// At most this many ticks on either side of 0, so a tiny step cannot run away.
constexpr int kMaxTicks = 10000;

// Number format "%.<k>f" of the tick numbers for the step s.
void tick_format(double s, char* format, size_t size) {
  // The step is compared through rounded differences, so noise in a step such as 0.1 does not
  // change the outcome. A step of 0.05 gives 2 decimals, 0.1 gives 1 and 1 or more gives 0.
  int decimals = 0;
  if (Round_To_Decimals(s - 0.1, 2) < 0)
    decimals = 2;
  else if (Round_To_Decimals(s - 1, 1) < 0)
    decimals = 1;
  std::snprintf(format, size, "%%.%df", decimals);
}

// Leaves the caller's pointer null, so freeing the same array twice does nothing the second time.
void free_doubles(double** p) {
  if (*p) Free_And_Null(p);
  *p = nullptr;
}

// The byte count is worked out as an int, so n times the size of a double must fit into one. An
// old block is handed on to Alloc_Block, and the caller must go on with the returned pointer only.
double* alloc_doubles(double* old, int n, int zero) {
  return static_cast<double*>(Alloc_Block(old, n * static_cast<int>(sizeof(double)), zero));
}

}  // namespace

// ---- line diagrams ---------------------------------------------------------------------------

void Oli_Line_Diagram_Init(Oli_Line_Diagram* diagram, int n) {
  // The array pointers are overwritten without being freed, so this is for a new record or one
  // whose arrays were already released. With n below 1 both arrays are null and the count keeps n;
  // drawing such a diagram does nothing.
  if (!diagram) return;
  std::memset(diagram->name, 0, sizeof diagram->name);
  diagram->fill_pattern = 11;
  diagram->start_x = diagram->start_y = 0.0;
  diagram->end_x = diagram->end_y = 0.0;
  diagram->dashed_line = 1;
  diagram->spare = 2;
  diagram->count = n;
  diagram->positions = n > 0 ? alloc_doubles(nullptr, n, 1) : nullptr;
  diagram->values = n > 0 ? alloc_doubles(nullptr, n, 1) : nullptr;
  diagram->value_scale = 1.0;
  diagram->text_distance = 0.3;
  diagram->decimals = 2;
  diagram->side = 1;
}

// Deep copy: the target gets its own arrays. Its existing ones are passed on for reallocation, so
// the target must have been initialised before, with pointers that are null or its own.
void Oli_Line_Diagram_Copy(Oli_Line_Diagram* target, const Oli_Line_Diagram* source) {
  if (!target || !source || target == source) return;
  double* positions = target->positions;
  double* values = target->values;
  std::memcpy(target->name, source->name, sizeof target->name);
  target->name[sizeof target->name - 1] = '\0';
  target->fill_pattern = source->fill_pattern;
  target->start_x = source->start_x;
  target->start_y = source->start_y;
  target->end_x = source->end_x;
  target->end_y = source->end_y;
  target->dashed_line = source->dashed_line;
  target->spare = source->spare;
  target->value_scale = source->value_scale;
  target->text_distance = source->text_distance;
  target->decimals = source->decimals;
  target->side = source->side;
  const int n = source->count;
  target->count = n;
  // Nothing to copy: the target's old arrays are released, so no stale stations stay behind a new
  // count.
  if (n < 1 || !source->positions || !source->values) {
    free_doubles(&positions);
    free_doubles(&values);
    target->positions = target->values = nullptr;
    if (n >= 1) target->count = 0;  // a source without arrays has no stations
    return;
  }
  // No zero fill is asked for, as the copies below overwrite all n elements.
  target->positions = alloc_doubles(positions, n, 0);
  target->values = alloc_doubles(values, n, 0);
  std::memcpy(target->positions, source->positions, n * sizeof(double));
  std::memcpy(target->values, source->values, n * sizeof(double));
}

// The count stays as it was; the null pointers are what make a later drawing call return at once.
void Oli_Line_Diagram_Free(Oli_Line_Diagram* diagram) {
  if (!diagram) return;
  free_doubles(&diagram->positions);
  free_doubles(&diagram->values);
}

// Builds the diagram in a frame turned so that the base line is horizontal, where a value is
// simply an offset in y, then turns outline, foot points and text points back before drawing.
void Oli_Graf_Line_Diagram(const Oli_Line_Diagram* dg) {
  if (!dg) return;
  const Oli_Graf_State_Record& st = oli_graf_state();
  const double sy = st.y_scale;
  const double L = std::hypot(dg->end_x - dg->start_x, dg->end_y - dg->start_y);
  const int n = dg->count;
  // The length is tested as drawn: a base line shorter than 0.1 after scaling produces no output.
  if (L * sy < 0.1 || n < 1 || !dg->positions || !dg->values) return;
  const double a = Line_Angle(dg->start_x, dg->start_y, dg->end_x, dg->end_y);
  // With side set, positive values go towards negative y of the turned frame; otherwise towards
  // positive y.
  const double F = dg->side ? -1.0 : 1.0;
  // Dividing by the scale keeps the text distance the same on the drawing whatever the scale.
  const double D = dg->text_distance / sy;
  std::vector<double> ox(n + 2), oy(n + 2), fx(n), fy(n), tx(n), ty(n);
  double bx[2] = {dg->start_x, dg->end_x}, by[2] = {dg->start_y, dg->end_y};
  Rotate_Points_To_Frame(bx, by, 2, 0.0, 0.0, a, 1.0);
  const double yb = by[0], xs = bx[0];
  for (int i = 0; i < n; ++i) {
    const double v = dg->values[i];
    fx[i] = xs + std::min(dg->positions[i], L);
    fy[i] = yb;
    ox[i] = fx[i];
    oy[i] = yb + dg->value_scale * F * v;
    tx[i] = fx[i];
    // The text always lies beyond the tip of its ordinate. With F = -1, scale 1 and D = 0.3, a
    // value of 2 ends at yb - 2 with its text at yb - 2.3, and -2 ends at yb + 2 with its text at
    // yb + 2.3. Zero takes the second branch.
    ty[i] = v > 0 ? oy[i] + D * F : oy[i] - D * F;
  }
  // The two extra points run back along the base line, from its end to its start, to close the
  // outline.
  ox[n] = bx[1];
  oy[n] = by[1];
  ox[n + 1] = bx[0];
  oy[n + 1] = by[0];
  Rotate_Points_From_Frame(ox.data(), oy.data(), n + 2, 0.0, 0.0, a, 1.0);
  Rotate_Points_From_Frame(fx.data(), fy.data(), n, 0.0, 0.0, a, 1.0);
  Rotate_Points_From_Frame(tx.data(), ty.data(), n, 0.0, 0.0, a, 1.0);

  Oli_Graf_Line_Type(0);
  Fprintf_If_Open(out(), " 4 %d\n", 1);
  if (dg->fill_pattern >= 0) Oli_Graf_Fill_Pattern(dg->fill_pattern);
  if (st.fill_on) Oli_Graf_Polygon(n + 2, ox.data(), oy.data());
  Oli_Graf_Polyline(n + 2, ox.data(), oy.data());

  char format[16];
  std::snprintf(format, sizeof format, "%%.%df", std::clamp(dg->decimals, 0, 15));
  for (int i = 0; i < n; ++i) {
    const double v = dg->values[i];
    // A station is turning where the values change between falling and not falling. For 1, 3, 2
    // the middle one has before = 2 and after = -1, so it turns. The first station compares
    // against 0 and turns if the values fall from there; the last one reuses its own difference
    // and never turns.
    const double before = i == 0 ? 0.0 : v - dg->values[i - 1];
    const double after = i + 1 < n ? dg->values[i + 1] - v : before;
    const bool turning = (before < 0) != (after < 0);
    Oli_Graf_Line(fx[i], fy[i], ox[i], oy[i]);
    // Only the first, the last and the turning stations get a number, which keeps dense diagrams
    // readable.
    if (i == 0 || i == n - 1 || turning) Oli_Graf_Anchor_Printf(tx[i], ty[i], 4, 4, format, v);
    // The sign mark sits halfway up the ordinate. The filled circle has to come after the ordinate
    // and before the ring and the sign, or it would be drawn over them.
    if (turning) {
      const double mx = (fx[i] + ox[i]) / 2, my = (fy[i] + oy[i]) / 2;
      Oli_Graf_Fill_Empty();
      Oli_Graf_Filled_Circle(mx, my, 0.25 / sy);
      Fprintf_If_Open(out(), " 4 %d\n", 1);
      Oli_Graf_Arc(mx, my, 0.25 / sy, 0.0, 360.0);
      Oli_Graf_Anchor_Printf(mx, my, 4, 4, "%c", v >= 0 ? '+' : '-');
    }
  }
  Oli_Graf_Line_Type(0);
  Fprintf_If_Open(out(), " 4 %d\n", 3);
  Oli_Graf_Line(dg->start_x, dg->start_y, dg->end_x, dg->end_y);
  // The companion line runs parallel to the base line at a drawn distance of 0.1. The shift is
  // made in the turned frame, so it is at right angles to the line at whatever angle that has.
  if (dg->dashed_line) {
    double dx[2] = {dg->start_x, dg->end_x}, dy[2] = {dg->start_y, dg->end_y};
    Rotate_Points_To_Frame(dx, dy, 2, 0.0, 0.0, a, 1.0);
    dy[0] -= 0.1 / sy;
    dy[1] -= 0.1 / sy;
    Rotate_Points_From_Frame(dx, dy, 2, 0.0, 0.0, a, 1.0);
    Fprintf_If_Open(out(), " 4 %d\n", 1);
    Oli_Graf_Line_Type(1);
    Oli_Graf_Line(dx[0], dy[0], dx[1], dy[1]);
  }
}

// ---- x-y diagram frames and curves ------------------------------------------------------------

Oli_Diagram_Frame* Oli_Diagram_Frame_Init(Oli_Diagram_Frame* f) {
  // The negative steps mean no ticks, numbers or grid until the caller sets a positive step. The
  // pointer is returned, null included, so the call can be nested in another.
  if (!f) return f;
  f->width = f->height = 5.0;
  f->top_margin = f->right_margin = f->bottom_margin = f->left_margin = 0.5;
  f->x_min = 0.0;
  f->x_max = 100.0;
  f->y_min = 0.0;
  f->y_max = 100.0;
  f->x_mode = 1;
  f->y_mode = 0;
  f->x_step = f->y_step = -1.0;
  f->grid = 0;
  f->x_caption[0] = '\0';
  f->y_caption[0] = '\0';
  return f;
}

int Oli_Graf_Diagram_Valid() { return diagram_valid; }

// Opens the graphic and draws axes, ticks and grid, leaving it open for more drawing until
// Oli_Graf_Diagram_End. Returns 0 on success and 1 for a refused range; the outcome is also kept
// in diagram_valid for the end call and the curve plot.
int Oli_Graf_Diagram_Frame(FILE* stream, const Oli_Diagram_Frame* f) {
  diagram_valid = 1;
  // The spans are divisors below, so they must be positive after rounding to 3 decimals; a span of
  // 0.0004 is refused too.
  if (!f || Round_To_Decimals(f->x_max - f->x_min, 3) <= 0 ||
      Round_To_Decimals(f->y_max - f->y_min, 3) <= 0) {
    diagram_valid = 0;
    return 1;
  }
  const double xmin = f->x_min, xmax = f->x_max, ymin = f->y_min, ymax = f->y_max;
  // The scale is fixed by what the margins leave over. With the start values, (5 - 0.5 - 0.5) /
  // 100 gives 0.04 per unit, and a margin of 0.5 is 12.5 units, so the window runs from -12.5 to
  // 112.5.
  const double sx = (f->width - f->left_margin - f->right_margin) / (xmax - xmin);
  const double sy = (f->height - f->top_margin - f->bottom_margin) / (ymax - ymin);
  double x0, x1, y0, y1;
  if (f->x_mode == 1) {
    x0 = xmin - f->left_margin / sx;
    x1 = xmax + f->right_margin / sx;
  } else {
    // Swapping the ends of the window turns the axis round: the larger values come first.
    x0 = xmax + f->left_margin / sx;
    x1 = xmin - f->right_margin / sx;
  }
  if (f->y_mode == 0) {
    y0 = ymin - f->bottom_margin / sy;
    y1 = ymax + f->top_margin / sy;
  } else {
    y0 = ymax + f->bottom_margin / sy;
    y1 = ymin - f->top_margin / sy;
  }
  Oli_Graf_Open_Plain(stream, x0, y0, x1, y1, sx, sy);
  const Oli_Graf_State_Record& st = oli_graf_state();
  // A drawn length of 0.1 in units of each axis; tick marks, arrow heads and text gaps are
  // multiples of it.
  const double tx = 0.1 / sx, ty = 0.1 / sy;
  char format[16];

  Fprintf_If_Open(out(), " 13 %lf\n", 0.25);
  Fprintf_If_Open(out(), " 16 %lf\n", 2.0);
  Oli_Graf_Line_Type(0);
  Oli_Graf_Line(xmin, 0.0, xmax, 0.0);
  if (st.fill_on) {
    double hx[3] = {xmax + 2 * tx, xmax, xmax}, hy[3] = {0.0, -ty, ty};
    Oli_Graf_Triangle(hx, hy);
  }
  if (f->x_mode == 3)
    Oli_Graf_Box_Printf(xmax + 3 * tx, 0.0, 4, 1, "%s", f->x_caption);
  else
    Oli_Graf_Box_Printf(xmax + 3 * tx, 0.0, 4, 3, "%s", f->x_caption);

  auto grid_line_type = [] {
    Fprintf_If_Open(out(), " 4 %d\n", 1);
    Fprintf_If_Open(out(), " 38 %d %s %d\n", 2, "0.03 0.05", 0);
  };
  if (f->x_step > 0) {
    const double s = f->x_step;
    tick_format(s, format, sizeof format);
    Fprintf_If_Open(out(), " 13 %lf\n", 0.2);
    auto tick = [&](double v) {
      if (f->y_mode == 0)
        Oli_Graf_Box_Printf(v, -2 * ty, v < 0 ? 2 : 0, 4, format, v);
      else if (v < 0)
        Oli_Graf_Box_Printf(v, 1.5 * ty, 0, 4, format, v);
      else
        Oli_Graf_Box_Printf(v, -1.5 * ty, 2, 4, format, v);
      // The line type is set again for each tick, because the grid line of the tick before leaves
      // its own pattern switched on.
      Fprintf_If_Open(out(), " 4 %d\n", 2);
      Oli_Graf_Line_Type(0);
      Oli_Graf_Line(v, -ty, v, ty);
      if (f->grid) {
        grid_line_type();
        Oli_Graf_Line(v, ymin, v, ymax);
      }
    };
    // Ticks count outwards from 0, which gets none itself, and stop short of the range ends: 0 to
    // 100 with a step of 25 gives 25, 50 and 75. Multiplying k by the step avoids the error that
    // repeated adding would build up.
    for (int k = 1; k <= kMaxTicks && -k * s > xmin; ++k) tick(-k * s);
    for (int k = 1; k <= kMaxTicks && k * s < xmax; ++k) tick(k * s);
  }

  Fprintf_If_Open(out(), " 4 %d\n", 2);
  Fprintf_If_Open(out(), " 13 %lf\n", 0.25);
  Oli_Graf_Line_Type(0);
  Oli_Graf_Line(0.0, ymin, 0.0, ymax);
  if (st.fill_on) {
    double hx[3] = {0.0, -tx, tx}, hy[3] = {ymax + 2 * ty, ymax, ymax};
    Oli_Graf_Triangle(hx, hy);
  }
  if (f->y_mode == 2)
    Oli_Graf_Box_Printf(0.0, ymax + 2.5 * ty, 0, 4, "%s", f->y_caption);
  else
    Oli_Graf_Box_Printf(0.0, ymax + 2.5 * ty, 2, 4, "%s", f->y_caption);

  if (f->y_step > 0) {
    const double s = f->y_step;
    tick_format(s, format, sizeof format);
    Fprintf_If_Open(out(), " 13 %lf\n", 0.2);
    auto tick = [&](double v) {
      if (f->x_mode == 1)
        Oli_Graf_Box_Printf(-1.5 * tx, v, 4, 1, format, v);
      else
        Oli_Graf_Box_Printf(1.5 * tx, v, 4, 3, format, v);
      Fprintf_If_Open(out(), " 4 %d\n", 2);
      Oli_Graf_Line_Type(0);
      Oli_Graf_Line(-tx, v, tx, v);
      if (f->grid) {
        grid_line_type();
        Oli_Graf_Line(xmin, v, xmax, v);
      }
    };
    // Same rule as on the x axis: multiples of the step on both sides of 0, without 0 and without
    // the ends.
    for (int k = 1; k <= kMaxTicks && -k * s > ymin; ++k) tick(-k * s);
    for (int k = 1; k <= kMaxTicks && k * s < ymax; ++k) tick(k * s);
  }
  return 0;
}

// A refused frame never opened a graphic, so the closing record is left out as well.
void Oli_Graf_Diagram_End() {
  if (diagram_valid) Fprintf_If_Open(out(), " -1\n");
}

// Writes a complete graphic of its own, header and closing record included, so it needs no end
// call. It still draws nothing if the last diagram frame was refused. The return value is 0 on
// every path and does not tell whether anything was drawn.
int Oli_Graf_Curve_Plot(FILE* stream, int n, const double* x, const double* y, int x_mode,
                        int y_reversed, double width, double height) {
  if (!diagram_valid || n < 1 || !x || !y) return 0;
  // The ranges are stretched to take in 0, so both axes lie inside the picture: x values from 20
  // to 80 give the range 0 to 80.
  const double xl = std::min(x[Index_Of_Extreme(n, x, 0)], 0.0);
  const double xh = std::max(x[Index_Of_Extreme(n, x, 1)], 0.0);
  const double yl = std::min(y[Index_Of_Extreme(n, y, 0)], 0.0);
  const double yh = std::max(y[Index_Of_Extreme(n, y, 1)], 0.0);
  // A range of zero width has no scale: nothing is drawn.
  if (xh - xl <= 0 || yh - yl <= 0) return 0;
  Oli_Graf_State_Record& st = oli_graf_state();
  // The shared state is filled in by hand here, before the first line is drawn, and stays in force
  // after the return.
  st.stream = stream;
  st.label_toggle = 0;
  st.x_scale = width / (xh - xl);
  st.y_scale = height / (yh - yl);
  st.smaller_scale = std::min(st.x_scale, st.y_scale);
  st.larger_scale = std::max(st.x_scale, st.y_scale);
  st.text_angle = 0.0;
  st.rotation = 0.0;
  st.orientation = 1.0;
  // The window is given in drawn units with 1 to spare on each side: a range of 0 to 80 drawn 8
  // wide has the scale 0.1 and the window -1 to 9.
  double wx0 = xl * st.x_scale - 1, wx1 = xh * st.x_scale + 1;
  double wy0 = yl * st.y_scale - 1, wy1 = yh * st.y_scale + 1;
  if (x_mode != 1) std::swap(wx0, wx1);
  if (y_reversed) std::swap(wy0, wy1);
  Fprintf_If_Open(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  Fprintf_If_Open(stream, "%d\n", -1);
  Fprintf_If_Open(stream, "%lf %lf %lf %lf\n", wx0, wx1, wy0, wy1);
  Oli_Graf_Line(xl, 0.0, xh, 0.0);
  Oli_Graf_Line(0.0, yl, 0.0, yh);
  // A single point has no segment, so only the axes appear.
  for (int i = 0; i + 1 < n; ++i) Oli_Graf_Line(x[i], y[i], x[i + 1], y[i + 1]);
  Fprintf_If_Open(stream, " -1\n");
  return 0;
}

// Makes the text look bold by writing it four times, shifted by a drawn 0.01 in x, in y and in
// both. In an open plot file the four copies form one group.
void Oli_Graf_Bold_Text(double x, double y, const char* text) {
  const Oli_Graf_State_Record& st = oli_graf_state();
  const double dx = 0.01 / st.x_scale, dy = 0.01 / st.y_scale;
  // Asked once and remembered, so that opening and closing the group match.
  const bool plot = Plot_File_Is_Open();
  if (plot) Plot_File_Open_Group();
  Oli_Graf_Plain_Text(x, y, text);
  Oli_Graf_Plain_Text(x + dx, y, text);
  Oli_Graf_Plain_Text(x, y + dy, text);
  Oli_Graf_Plain_Text(x + dx, y + dy, text);
  if (plot) Plot_File_Close_Group();
}

// ---- boxed value diagrams -----------------------------------------------------------------------

namespace {

// Both value diagrams; `even` spaces the points evenly and measures the zero
// lines, axis and texts from the rectangle instead of the outline.
int value_diagram(bool even, double x1, double y1, double x2, double y2, const double* positions,
                  double range, const double* caller_values, int n, const char* caption,
                  const char* title, double e) {
  caption = safe(caption);
  title = safe(title);
  // A title takes 1.3 text heights off the low y edge, and the caption takes e - 0.04 off the low
  // x edge. With e = 0.4 and x1 = y1 = 0 the diagram itself starts at x 0.36 and y 0.52.
  const double y1p = title[0] != '\0' ? y1 + 1.3 * e : y1;
  const double x1p = x1 + e - 0.04;
  // All refusals come before the group is begun, so a return of 0 leaves no output behind. At
  // least 2 points are needed because the even spacing divides by n - 1.
  if ((!even && n < 1) || range < 0.1 || x2 - x1p < 0.1 || y2 - y1p < 0.1 || n < 2 || n > 100 ||
      !caller_values)
    return 0;
  const Oli_Graf_State_Record& st = oli_graf_state();
  // The diagram works on its own copy: the caller's values stay as given.
  std::vector<double> v(caller_values, caller_values + n);
  std::vector<double> height(n);
  if (even) {
    for (int i = 0; i < n; ++i) height[i] = y1p + i * (y2 - y1p) / (n - 1);
  } else {
    const double py = (y2 - y1p) / range;
    // Positions are scaled as distances from 0, without taking off the smallest: 0, 2 and 4 over a
    // height of 2 land at 0, 1 and 2 above y1p.
    for (int i = 0; i < n; ++i) height[i] = y1p + positions[i] * py;
  }
  Oli_Graf_Group_Begin();
  double vmin = *std::min_element(v.begin(), v.end());
  double vmax = *std::max_element(v.begin(), v.end());
  double vr = vmax - vmin;
  // Constant values have no spread to scale by, so the range is taken from 0 instead and the two
  // end points are set to 0. With 5 throughout, vmin becomes 0 and vr 5; with -5 throughout, vmax
  // becomes 0. If all are 0, vr stays 0.
  if (vr > -0.00001 && vr < 0.00001) {
    v[0] = 0.0;
    v[n - 1] = 0.0;
    if (vmax > 0) {
      vmin = 0.0;
      vr = vmax;
    } else if (vmin < 0) {
      vmax = 0.0;
      vr = -vmin;
    }
  }
  // A has no negative values, B no positive ones, C has both, and Z is all zero. The case decides
  // where the zero side lies and which way the ticks count.
  enum { A, B, C, Z } sign_case;
  if (vmin >= 0 && vmax > 0) sign_case = A;
  else if (vmax <= 0 && vmin < 0) sign_case = B;
  else if (vmin < 0 && vmax > 0) sign_case = C;
  else sign_case = Z;
  double sv = 1.0, width = vr;
  if (std::fabs(vr) >= 0.00001) {
    sv = (x2 - x1p) / vr;
    width = vr * sv;
  }
  // The x at which the value 0 falls. For values from -2 to 6 between x 1 and 5, sv is 0.5 and x0
  // is 2.
  const double x0 = x1p - sv * vmin;
  Oli_Graf_Fill_Pattern(11);
  Fprintf_If_Open(out(), " 6 %lf\n", 0.015);
  // For A and B the outline closes on the edge of the rectangle, which stands for vmin or vmax and
  // not necessarily for 0: values from 3 to 5 start at the left edge with 3.
  const double zero = sign_case == A ? x1p : (sign_case == C ? x0 : x2);
  std::vector<double> ox(n + 2), oy(n + 2);
  for (int i = 0; i < n; ++i) {
    ox[i + 1] = x1p + (v[i] - vmin) * sv;
    oy[i + 1] = height[i];
  }
  ox[0] = zero;
  oy[0] = height[0];
  ox[n + 1] = zero;
  oy[n + 1] = height[n - 1];
  // Without a spread only the lines, caption and title are written, no outline and no ticks.
  const bool drawn = vr > 0.00001;
  if (drawn) {
    if (st.fill_on) Oli_Graf_Polygon(n + 2, ox.data(), oy.data());
    Oli_Graf_Polyline(n + 2, ox.data(), oy.data());
  }
  const double xl = *std::min_element(ox.begin(), ox.end());
  const double xr = *std::max_element(ox.begin(), ox.end());
  const double yl = *std::min_element(oy.begin(), oy.end());
  const double yu = *std::max_element(oy.begin(), oy.end());
  // Reference x of the zero side, the axis height and the axis start.
  const double left = even ? x1p : xl, right = even ? x2 : xr, top = even ? y2 : yu;
  Fprintf_If_Open(out(), " 6 %lf\n", 0.04);
  if (even) {
    const double zx = sign_case == B ? x2 : (sign_case == C ? x1p - sv * vmin : x1p);
    Oli_Graf_Line(zx, y1p, zx, y2);
  } else if (sign_case == B) {
    Oli_Graf_Line(xr, yl, xr, yu);
  } else if (sign_case == C) {
    Oli_Graf_Line(xl - sv * vmin, yl, x1p - sv * vmin, yu);
  } else {
    Oli_Graf_Line(xl, yl, xl, yu);
  }
  Oli_Graf_Line(left, top, left + width, top);

  Fprintf_If_Open(out(), " 6 %lf\n", 0.01);
  // The tick step is half the range, brought to between 1 and 10, cut to a whole number and scaled
  // back. A range of 50 gives 25, then 2.5, then 2 and a step of 20; a range of 0.5 gives a step
  // of 0.2 shown with 1 decimal.
  double half = vr / 2, factor = 1.0;
  char format[16] = "%.0lf";
  if (half <= 0.0000001 || (half >= 1 && half <= 10)) {
    factor = 1.0;
  } else if (half > 10) {
    int k = 0;
    while (half > 10 && k < 400) { half /= 10; ++k; }
    factor = std::pow(10.0, k);
  } else {
    int k = 0;
    while (half < 1 && k < 400) { half *= 10; ++k; }
    factor = std::pow(10.0, -k);
    std::snprintf(format, sizeof format, "%%.%dlf", std::min(k, 15));
  }
  // The small addition keeps a half such as 2.99999 from being cut to 2.
  const double step = std::floor(half + 0.0001) * factor;
  oli_graf_state().text_angle = 0.0;
  Fprintf_If_Open(out(), " 8 %d\n", 6);
  Fprintf_If_Open(out(), " 13 %lf\n", 0.8 * e);
  if (drawn && step > 0) {
    char text[64];
    const double number_y = top + 0.06 + 0.02 + 0.4 * e;
    // A multiple of the step that meets an end of the range within rounding
    // noise still counts as inside it.
    const double slack = 1e-9 * std::max(1.0, std::fabs(vr));
    auto tick = [&](double x, double t) {
      Oli_Graf_Line(x, top - 0.06, x, top + 0.06);
      std::snprintf(text, sizeof text, format, t);
      Oli_Graf_Box_Text(x, number_y, text);
    };
    if (sign_case == A) {
      for (int k = 1; k <= 10000 && k * step <= vmax + slack; ++k)
        if (k * step > vmin) tick(sv * k * step + left - sv * vmin, k * step);
    } else if (sign_case == B) {
      // Counts down from 0, placing each tick by its distance from vmax, which lies at the right
      // edge.
      for (int k = 1; k <= 10000 && -k * step >= vmin - slack; ++k)
        tick(right - sv * vmax - k * sv * step, -k * step);
    } else if (sign_case == C) {
      // With both signs the zero gets its own number and the ticks count away from it: values from
      // -20 to 30 with a step of 20 show -20, 0 and 20.
      const double zx = even ? x1p - sv * vmin : x0;
      Oli_Graf_Box_Text(zx, number_y, "0");
      for (int k = 1; k <= 10000 && -k * step >= vmin - slack; ++k)
        tick(zx - k * sv * step, -k * step);
      for (int k = 1; k <= 10000 && k * step <= vmax + slack; ++k)
        tick(zx + sv * k * step, k * step);
    }
  }

  Fprintf_If_Open(out(), " 7 %d\n", 7);
  Oli_Graf_Fill_Empty();
  Fprintf_If_Open(out(), " 23 %d %d\n", 1, 0);
  Fprintf_If_Open(out(), " 13 %lf\n", e);
  const double gap = 0.8 * e + 0.04;
  if (even) {
    // The caption stands outside the zero line, to the right of it when no value is positive and
    // otherwise to the left.
    const double cy = (y1p + y2) / 2;
    const double cx =
        sign_case == B ? x2 + gap : (sign_case == C ? x1p - sv * vmin - gap : x1p - gap);
    Oli_Graf_Anchor_Text_Vertical(cx, cy, caption);
    oli_graf_state().text_angle = 0.0;
    if (title[0] != '\0') Oli_Graf_Anchor_Text((x1p + x2) / 2, y1p - 0.95 * e, title);
  } else {
    Oli_Graf_Set_Text_Angle(OLI_PI / 2);
    const double cy = (yl + yu) / 2;
    const double cx =
        sign_case == B ? xr + gap : (sign_case == C ? xl - sv * vmin - gap : xl - gap);
    Oli_Graf_Box_Text(cx, cy, caption);
    // Back to horizontal before the title; the angle is shared state and would also turn later
    // texts.
    oli_graf_state().text_angle = 0.0;
    if (title[0] != '\0') Oli_Graf_Box_Text((xl + xr) / 2, yl - 0.95 * e, title);
  }
  Oli_Graf_Group_End();
  return 1;
}

}  // namespace

int Oli_Graf_Value_Diagram(double x1, double y1, double x2, double y2, const double* positions,
                           const double* values, int n, const char* caption, const char* title,
                           double e) {
  // Has to come before the search for the extremes, which reads the positions.
  if (n < 1 || !positions) return 0;
  const double range =
      positions[Index_Of_Extreme(n, positions, 1)] - positions[Index_Of_Extreme(n, positions, 0)];
  return value_diagram(false, x1, y1, x2, y2, positions, range, values, n, caption, title, e);
}

int Oli_Graf_Value_Diagram_Even(double x1, double y1, double x2, double y2,
                                double first_position, double last_position,
                                const double* values, int n, const char* caption,
                                const char* title, double e) {
  // No positions are needed, as the even spacing never reads them. The first and last position
  // only supply the range, which must be at least 0.1 for anything to be drawn.
  return value_diagram(true, x1, y1, x2, y2, nullptr, last_position - first_position, values, n,
                       caption, title, e);
}
