// State of the open graphic block, block openers, attribute records, colour
// helpers and the drawing primitives of the list graphics.
#include "stelvo/lists/ioliplot.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/runtime/angles.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/output.h"
#include "stelvo/core/prefix.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/sorting.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oliplot_internal.h"
#include "stelvo/lists/plotfile.h"

namespace {

// State before a block is opened: unit scales and no rotation, so coordinates pass through
// unchanged, with fills on and colour records off. The bounding box starts inverted (1e100 to
// -1e100), so that the first point given to widen sets all four sides.
Oli_Graf_State_Record initial_state() {
  Oli_Graf_State_Record s{};
  s.stream = nullptr;
  s.x_scale = s.y_scale = s.smaller_scale = s.larger_scale = 1.0;
  s.rotation = 0.0;
  s.text_angle = 0.0;
  s.label_toggle = 0;
  s.y_sum = 0.0;
  s.x_code = 1;
  s.y_code = 0;
  s.y_reversed = 0;
  s.orientation = 1.0;
  s.bbox[0] = s.bbox[1] = 1e100;
  s.bbox[2] = s.bbox[3] = -1e100;
  s.fill_on = 1;
  s.colour_on = 0;
  s.format_level = 338;
  s.saved_stream = nullptr;
  s.fill_colour = {0, 0, 0, 0.0};
  s.line_colour = {0, 0, 0, 0.0};
  s.fill_colour_index = 0;
  s.group_text_angle = 0.0;
  s.group_rotation = 0.0;
  for (int& v : s.plot_group_save) v = 0;
  s.dim_flags = 0;
  return s;
}

// The one state shared by all drawing functions. There is a single current block: opening another
// replaces its stream, scales and rotation.
Oli_Graf_State_Record g = initial_state();

// Scale denominators in ascending order. Oli_Graf_Choose_Scale returns an index into this table
// and relies on the order; the count 18 is repeated in its loop and in Oli_Graf_Standard_Scale.
const int kStandardScales[18] = {5,   10,  25,  50,  75,  100, 125, 150, 175,
                                 200, 250, 300, 350, 400, 500, 750, 1000, 1500};

// Takes the caller's coordinates, before rotation and scale, so the box is in world units whatever
// the block's scales are.
void widen(double x, double y) {
  g.bbox[0] = std::min(g.bbox[0], x);
  g.bbox[1] = std::min(g.bbox[1], y);
  g.bbox[2] = std::max(g.bbox[2], x);
  g.bbox[3] = std::max(g.bbox[3], y);
}

// The point turned by the block rotation (origin 0, scale 1).
void turn(double x, double y, double* tx, double* ty) {
  // Gives the coordinates in a frame turned counter-clockwise by the rotation, so the point itself
  // moves clockwise: with 90 degrees (1, 0) becomes (0, -1).
  const double c = std::cos(g.rotation), s = std::sin(g.rotation);
  *tx = c * x + s * y;
  *ty = c * y - s * x;
}

// A turned point's y in plot coordinates (mirrored in a y-reversed block).
double plot_y(double ty) { return g.y_code == 2 ? g.y_sum - ty : ty; }

double text_direction() { return Rad_To_Deg(g.text_angle - g.rotation); }
double plot_text_angle() { return Rad_To_Deg(g.rotation + g.text_angle); }

// Writes three captions from index first on: a line of three flags, then the texts of the filled
// ones only. With the first and third filled this is " 1 0 1" and two text lines, so flags and
// lines have to agree. Each text is cut at 79 characters.
void write_caption_block(const Oli_Graf_Captions* c, int first) {
  bool filled[3];
  for (int i = 0; i < 3; ++i) filled[i] = c->line[first + i][0] != '\0';
  Fprintf_If_Open(g.stream, " %d %d %d\n", filled[0] ? 1 : 0, filled[1] ? 1 : 0, filled[2] ? 1 : 0);
  for (int i = 0; i < 3; ++i)
    if (filled[i]) Fprintf_If_Open(g.stream, " %.79s\n", c->line[first + i]);
}

// Shades a copy, so the colour in the state stays as it was set. Nothing is written while colour
// records are off, and switching them on later does not write the stored colour by itself.
void write_shaded(const char* code, const Oli_Graf_Colour& c) {
  if (!g.colour_on) return;
  int r = c.red, gr = c.green, b = c.blue;
  Oli_Graf_Shade_RGB(&r, &gr, &b, c.lightness);
  // The record carries components of 0 to 255; a lighter shade is clamped.
  Fprintf_If_Open(g.stream, "%s %d %d %d\n", code, std::clamp(r, 0, 255), std::clamp(gr, 0, 255),
                  std::clamp(b, 0, 255));
}

// Arc angles: start and end in radians after the normalisation of the arc.
void arc_angles(double start_deg, double sweep_deg, double* s, double* e) {
  *s = start_deg * OLI_PI / 180.0;
  *e = *s + sweep_deg * OLI_PI / 180.0;
  while (*s < 0) *s += 2 * OLI_PI;
  while (*e < *s) *e += 2 * OLI_PI;
}

// The angles of the arc's pieces: the intermediate multiples of the step
// strictly after s and (rounded to 5 decimals) before e, then e itself. A
// multiple that meets e is not drawn on its own, so the arc never ends in a
// piece of no length (0 to 90 degrees gives 16 pieces).
std::vector<double> arc_piece_angles(double s, double e, double sweep_deg) {
  // Sweeps up to 180 degrees get the finer step: a half circle has 32 pieces of pi/32, a full
  // circle from 0 also 32, of pi/16.
  const double step = sweep_deg <= 180.0 ? OLI_PI / 32 : OLI_PI / 16;
  std::vector<double> out;
  for (int k = 0;; ++k) {
    const double t = k * step;
    if (Round_To_Decimals(t - e, 5) >= 0) break;
    if (t > s) out.push_back(t);
    // Bounds the loop at two turns, which covers a start within the first turn plus a sweep of up
    // to one more.
    if (t + step >= 4 * OLI_PI) break;
  }
  out.push_back(e);
  return out;
}

// Points at steps of pi/16 from angle 0: 32 of them go round once without repeating the first, 33
// close the ring. With round set the radius is scaled by x_scale in both directions, so the circle
// stays a circle under unequal scales. For r = 2 and scales 1 and 0.5 it reaches 2 each way;
// otherwise it becomes an ellipse of 2 by 1.
void write_circle_points(double tcx, double tcy, double r, bool round, int count) {
  for (int k = 0; k < count; ++k) {
    const double a = k * OLI_PI / 16;
    const double lx = (tcx + r * std::cos(a)) * g.x_scale;
    const double ly = round ? tcy * g.y_scale + r * std::sin(a) * g.x_scale
                            : (tcy + r * std::sin(a)) * g.y_scale;
    Fprintf_If_Open(g.stream, " %lf %lf", lx, ly);
  }
}

// The plot file gets a true circle boundary in unscaled coordinates, where the list gets a polygon
// of 32 scaled points.
void plot_circle_area(double tcx, double tcy, double r) {
  if (!Plot_File_Is_Open()) return;
  double px[2], py[2];
  Plot_File_Open_Group();
  Plot_Boundary b = Plot_File_Circle_Boundary(tcx, plot_y(tcy), r, px, py);
  Plot_File_Area(1, &b);
  Plot_File_Close_Group();
}

void filled_circle(double xc, double yc, double diameter, bool round) {
  // The bounding box grows by the whole diameter on each side of the centre, not by the radius.
  widen(xc - diameter, yc - diameter);
  widen(xc + diameter, yc + diameter);
  const double r = diameter / 2;
  double tcx, tcy;
  turn(xc, yc, &tcx, &tcy);
  Fprintf_If_Open(g.stream, " 18 %d", 32);
  write_circle_points(tcx, tcy, r, round, 32);
  Fprintf_If_Open(g.stream, "\n");
  plot_circle_area(tcx, tcy, r);
}

// Corners of a box, turned and ordered for the window's axis directions:
// xa, ya on the x0 / y0 side of the window, xb, yb on the other.
void ordered_box(double x1, double y1, double x2, double y2, double* xa, double* ya, double* xb,
                 double* yb) {
  double tx1, ty1, tx2, ty2;
  turn(x1, y1, &tx1, &ty1);
  turn(x2, y2, &tx2, &ty2);
  *xa = g.x_code == 1 ? std::min(tx1, tx2) : std::max(tx1, tx2);
  *xb = g.x_code == 1 ? std::max(tx1, tx2) : std::min(tx1, tx2);
  *ya = g.y_code == 0 ? std::min(ty1, ty2) : std::max(ty1, ty2);
  *yb = g.y_code == 0 ? std::max(ty1, ty2) : std::min(ty1, ty2);
}

// Expects the corners in the order ordered_box gives and applies the scales itself, so callers
// pass unscaled values.
void write_box_record(double xa, double ya, double xb, double yb) {
  Fprintf_If_Open(g.stream, " 24  %lf %lf %lf %lf\n", xa * g.x_scale, yb * g.y_scale,
                  xb * g.x_scale, ya * g.y_scale);
}

// The four plot corners of an ordered box, kept in x[4], y[4].
Plot_Boundary box_boundary(double xa, double ya, double xb, double yb, double* x, double* y) {
  x[0] = xa; y[0] = plot_y(yb);
  x[1] = xb; y[1] = plot_y(yb);
  x[2] = xb; y[2] = plot_y(ya);
  x[3] = xa; y[3] = plot_y(ya);
  // The boundary only points into x and y; the caller's arrays have to live until the area has
  // been drawn.
  return Plot_Boundary{4, x, y, 0, 0.0, 1};
}

// Turned polygon record " 18 n ... \n" (caller's arrays untouched); the
// turned, mirrored corners for the plot are returned in px, py.
void polygon_record(int n, const double* x, const double* y, std::vector<double>& px,
                    std::vector<double>& py) {
  // The list record is scaled, while px and py stay in world units for the plot file. Both vectors
  // are resized to n, so whatever they held before is lost.
  px.resize(n);
  py.resize(n);
  Fprintf_If_Open(g.stream, " 18 %d", n);
  for (int i = 0; i < n; ++i) {
    double tx, ty;
    turn(x[i], y[i], &tx, &ty);
    Fprintf_If_Open(g.stream, " %lf %lf", tx * g.x_scale, ty * g.y_scale);
    px[i] = tx;
    py[i] = plot_y(ty);
  }
  Fprintf_If_Open(g.stream, " \n");
}

// The point is written twice to fill the record's four coordinates; the placement is left to code.
// A null text is written as an empty one.
void box_text_record(int record, double lx, double ly, int code, const char* text) {
  Fprintf_If_Open(g.stream, " %d %lf %lf %lf %lf %d \xAE%s\xAF\n", record, lx, ly, lx, ly, code,
                  text ? text : "");
}

// Texts at an unturned point (records 9): code and plot anchor.
void anchor_text(double x, double y, const char* text, int code, int anchor,
                 const char* plot_angle) {
  // Unlike box_text, this does not apply the block rotation and writes no text direction, so the
  // text keeps its place and angle in a turned block.
  box_text_record(9, x * g.x_scale, y * g.y_scale, code, text);
  if (Plot_File_Is_Open()) Plot_File_Text(text, anchor, x, plot_y(y), 0.0, plot_angle);
}

void box_text(double x, double y, const char* text, int code, int anchor) {
  double tx, ty;
  turn(x, y, &tx, &ty);
  // The direction is written before every text, because both the text angle and the rotation may
  // have changed since the last one.
  Fprintf_If_Open(g.stream, " 14 %lf 0\n", text_direction());
  box_text_record(10, tx * g.x_scale, ty * g.y_scale, code, text);
  if (Plot_File_Is_Open()) Plot_File_Text(text, anchor, tx, plot_y(ty), plot_text_angle(), nullptr);
}

// Formats into a fixed buffer, so longer texts are cut at 255 characters; a null format gives an
// empty text. It uses up ap, and the caller still has to call va_end.
std::string format_255(const char* format, va_list ap) {
  char buffer[256];
  std::vsnprintf(buffer, sizeof buffer, format ? format : "", ap);
  return buffer;
}

// Label box of the framed labels: half height b from the text height h
// over the scale, half width from the character count.
void label_box(double x, double y, double b, const char* text) {
  const double n = static_cast<double>(std::strlen(text ? text : ""));
  // One character gives a square box (half width b), from two characters on it is 0.8 b for each:
  // three characters give 2.4 b. An empty text gives a box of no width.
  const double half = n > 1.1 ? b * 0.8 * n : b * n;
  // The group encloses the fill change, so the label's empty fill is set between its begin and end
  // records. The order matters: area first, then the frame, the text last, so that neither is
  // covered by the area.
  Oli_Graf_Group_Begin();
  Oli_Graf_Fill_Empty();
  Oli_Graf_Filled_Box(x - half, y - b, x + half, y + b);
  Oli_Graf_Rectangle(x - half, y - b, x + half, y + b);
  Oli_Graf_Box_Text(x, y, text ? text : "");
  Oli_Graf_Group_End();
}

void oblong_points(double xc, double yc, double w, double h, std::vector<double>& x,
                   std::vector<double>& y) {
  // The shorter side gives the radius and the centres lie half_long from the middle: 4 wide and 2
  // high gives r = 1 and centres at x = -1 and 1. With equal sides half_long is 0 and the figure
  // is a circle.
  x.clear();
  y.clear();
  const bool wide = w >= h;
  const double r = (wide ? h : w) / 2;
  const double half_long = (wide ? w : h) / 2 - r;
  // Two half circles of 17 points each, counter-clockwise.
  for (int side = 0; side < 2; ++side) {
    // The first half circle lies on the positive side of the long axis (right or top), the second
    // is turned by pi. Each ends where a straight side begins, so joining the 34 points in order
    // also draws the straight sides.
    const double base = (wide ? -OLI_PI / 2 : 0.0) + side * OLI_PI;
    const double sign = side == 0 ? 1.0 : -1.0;
    const double cx = wide ? xc + sign * half_long : xc;
    const double cy = wide ? yc : yc + sign * half_long;
    for (int k = 0; k <= 16; ++k) {
      const double a = base + k * OLI_PI / 16;
      x.push_back(cx + r * std::cos(a));
      y.push_back(cy + r * std::sin(a));
    }
  }
}

}  // namespace

// Gives write access to the state, where Oli_Graf_State gives a read-only view of the same object.
Oli_Graf_State_Record& oli_graf_state() { return g; }
const Oli_Graf_State_Record* Oli_Graf_State() { return &g; }
// Also drops both stream pointers, without closing the streams.
void Oli_Graf_Reset_State() { g = initial_state(); }

// ---- blocks and coordinates -------------------------------------------------------

int Oli_Graf_Open_Block(FILE* stream, double x0, double y0, double x1, double y1, double x_scale,
                        double y_scale, double rotation, const Oli_Graf_Captions* captions) {
  // A new block sets stream, scales, rotation and axis directions and clears the text angle.
  // Bounding box, fill switch and colours carry over from the block before; Oli_Graf_Reset_BBox
  // starts a fresh box.
  g.label_toggle = 0;
  g.stream = stream;
  g.x_scale = x_scale;
  g.y_scale = y_scale;
  g.smaller_scale = std::min(x_scale, y_scale);
  g.larger_scale = std::max(x_scale, y_scale);
  g.rotation = rotation;
  g.text_angle = 0.0;
  // The axis directions are taken from the window as given, before the corners are replaced below.
  const bool x_up = x1 > x0, y_up = y1 > y0;
  // A turned block needs the axis-parallel box round its four turned corners. The extremes are put
  // back in the caller's order, so an axis that ran downwards still does. Rotations that round to
  // 0 at 3 decimals skip this and keep the window as given.
  if (Round_To_Decimals(rotation, 3) != 0) {
    double x[4] = {x0, x1, x1, x0};
    double y[4] = {y0, y0, y1, y1};
    Rotate_Points_To_Frame(x, y, 4, 0.0, 0.0, rotation, 1.0);
    const double xmin = x[Index_Of_Extreme(4, x, 0)], xmax = x[Index_Of_Extreme(4, x, 1)];
    const double ymin = y[Index_Of_Extreme(4, y, 0)], ymax = y[Index_Of_Extreme(4, y, 1)];
    x0 = x_up ? xmin : xmax;
    x1 = x_up ? xmax : xmin;
    y0 = y_up ? ymin : ymax;
    y1 = y_up ? ymax : ymin;
  }
  // Sum of the final window ends, in world units: plot_y mirrors with it. For a window from 26 to
  // 0 the point y = 0 goes to 26 and y = 26 to 0.
  g.y_sum = y0 + y1;
  g.x_code = x_up ? 1 : 3;
  g.y_code = y_up ? 0 : 2;
  g.y_reversed = y_up ? 0 : 1;
  // Reversing just one axis turns the sense of rotation round, reversing both does not;
  // Oli_Graf_Set_Text_Angle multiplies its angle by this sign.
  g.orientation = (x_up == y_up) ? 1.0 : -1.0;
  Fprintf_If_Open(stream, "#SHOWGRAFIC\n");
  if (captions) {
    write_caption_block(captions, 0);
    write_caption_block(captions, 3);
  } else {
    Fprintf_If_Open(stream, " 0 0 0\n 0 0 0\n");
  }
  Fprintf_If_Open(stream, "%d\n", -1);
  // The record holds both x values first, then both y values, unlike the parameters, which come as
  // corner points.
  return Fprintf_If_Open(stream, "%lf %lf %lf %lf\n", x0 * x_scale, x1 * x_scale, y0 * y_scale,
                         y1 * y_scale);
}

int Oli_Graf_Open(FILE* stream, double x0, double y0, double x1, double y1, double scale,
                  double rotation, const Oli_Graf_Captions* captions) {
  return Oli_Graf_Open_Block(stream, x0, y0, x1, y1, scale, scale, rotation, captions);
}

int Oli_Graf_Open_Plain(FILE* stream, double x0, double y0, double x1, double y1, double x_scale,
                        double y_scale) {
  return Oli_Graf_Open_Block(stream, x0, y0, x1, y1, x_scale, y_scale, 0.0, nullptr);
}

int Oli_Graf_Choose_Scale(double width_cm, double height_cm, double width_m, double height_m) {
  // The tighter of the two directions decides. An area of 15 by 10 cm for 20 by 10 m gives 0.0075
  // and 0.01, so q = 0.0075.
  const double q = std::min(height_cm / (100.0 * height_m), width_cm / (100.0 * width_m));
  // The first match is the largest drawing that fits: for q = 0.0075 it is 1:150, index 7, as
  // 1/125 is 0.008. The comparison is strict, so an exact fit of 0.01 moves on from 1:100 to
  // 1:125.
  for (int i = 0; i < 18; ++i)
    if (q > 1.0 / kStandardScales[i]) return i;
  Set_Message_Mode(MESSAGE_MODE_STATUS);
  Send_Message("%s",
               "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
               "  -> Geometriedaten überprüfen und korrigieren.");
  // This index lies outside the table, and Oli_Graf_Standard_Scale answers it with 0, so callers
  // have to test the result before dividing by the scale.
  return -1;
}

int Oli_Graf_Standard_Scale(int index) {
  return index >= 0 && index < 18 ? kStandardScales[index] : 0;
}

// The same way a point takes in Oli_Graf_Line: turned, then scaled. Either output may be null.
void Oli_Graf_World_To_List(double x, double y, double* list_x, double* list_y) {
  double tx, ty;
  turn(x, y, &tx, &ty);
  if (list_x) *list_x = tx * g.x_scale;
  if (list_y) *list_y = ty * g.y_scale;
}

// From list units back to world units: 0.5 at a scale of 0.01 is 50. Lengths only, so the rotation
// plays no part, and the scales must not be 0.
void Oli_Graf_Unscale(double length, double* x_length, double* y_length) {
  if (x_length) *x_length = length / g.x_scale;
  if (y_length) *y_length = length / g.y_scale;
}

double Oli_Graf_Text_Angle() { return g.text_angle; }

void Oli_Graf_Set_Text_Angle(double angle) {
  // In a block with one reversed axis 90 degrees is stored as -90. Only values above one turn are
  // brought down; a negative angle stays negative.
  double a = angle * g.orientation;
  while (a > 2 * OLI_PI) a -= 2 * OLI_PI;
  g.text_angle = a;
}

void Oli_Graf_Reset_BBox() {
  g.bbox[0] = g.bbox[1] = 1e100;
  g.bbox[2] = g.bbox[3] = -1e100;
}

void Oli_Graf_Get_BBox(double* min_x, double* min_y, double* max_x, double* max_y) {
  if (min_x) *min_x = g.bbox[0];
  if (min_y) *min_y = g.bbox[1];
  if (max_x) *max_x = g.bbox[2];
  if (max_y) *max_y = g.bbox[3];
}

void Oli_Graf_Set_Dim_Flag(int flags) { g.dim_flags = flags; }

// ---- groups, fills, colours, line types ------------------------------------------

void Oli_Graf_Group_Begin() {
  Fprintf_If_Open(g.stream, " 30\n");
  if (g.colour_on) Fprintf_If_Open(g.stream, " 52\n");
  // The attributes and both angles are saved in one place only, so the groups of this state do not
  // stack: a second begin before the end replaces what the first one saved.
  if (Plot_File_Is_Open()) Plot_File_Save_Attributes(g.plot_group_save);
  g.group_text_angle = g.text_angle;
  g.group_rotation = g.rotation;
}

void Oli_Graf_Group_End() {
  Fprintf_If_Open(g.stream, " 31\n");
  if (g.colour_on) Fprintf_If_Open(g.stream, " 53\n");
  if (Plot_File_Is_Open()) Plot_File_Restore_Attributes(g.plot_group_save);
  // Whatever was done to the text angle and rotation inside the group ends here; scales and stored
  // colours are not restored.
  g.text_angle = g.group_text_angle;
  g.rotation = g.group_rotation;
}

void Oli_Graf_Set_Fill_Mode(int flag) { g.fill_on = flag; }

// With fills switched off every pattern is written as 0, so callers can go on setting patterns
// without asking for the switch.
void Oli_Graf_Fill_Pattern(int pattern) {
  Fprintf_If_Open(g.stream, " 20  %d\n", g.fill_on ? pattern : 0);
}

void Oli_Graf_Fill_Empty() { Fprintf_If_Open(g.stream, " 20  0\n"); }

void Oli_Graf_Set_Extended(int flag) { g.colour_on = flag; }
int Oli_Graf_Get_Extended() { return g.colour_on; }
void Oli_Graf_Set_Format_Level(int level) { g.format_level = level; }
int Oli_Graf_Format_Level() { return g.format_level; }

void Oli_Graf_Marker_61() {
  if (g.colour_on) Fprintf_If_Open(g.stream, "61\n");
}
void Oli_Graf_Marker_59() {
  if (g.colour_on) Fprintf_If_Open(g.stream, "59\n");
}
void Oli_Graf_Marker_60() {
  if (g.colour_on) Fprintf_If_Open(g.stream, "60\n");
}

void Oli_Graf_Set_Fill_Index(int colour_index, int pattern) {
  if (!g.colour_on) return;
  // Remembered even while fills are off, in which case only the empty pattern is written.
  g.fill_colour_index = colour_index;
  if (!g.fill_on) {
    Fprintf_If_Open(g.stream, "20 0\n");
    return;
  }
  Fprintf_If_Open(g.stream, "61\n62 %d\n59\n 20  %d\n60\n", colour_index, pattern);
}

void Oli_Graf_Set_Fill_Colour(int packed) {
  // The lightness in the state is left alone and applies to the new colour too: with 20 set
  // before, pure red is written as 255 51 51.
  Oli_Graf_Unpack_RGB(packed, &g.fill_colour.red, &g.fill_colour.green, &g.fill_colour.blue);
  write_shaded("50", g.fill_colour);
}

void Oli_Graf_Set_Fill_RGB(int red, int green, int blue) {
  Oli_Graf_Set_Fill_Colour(Oli_Graf_Pack_RGB(red, green, blue));
}

void Oli_Graf_Set_Fill_Lightness(double percentage) {
  // Shading starts from the stored, unshaded colour each time, so repeated calls replace one
  // another and do not add up.
  g.fill_colour.lightness = percentage;
  write_shaded("50", g.fill_colour);
}

void Oli_Graf_Set_Line_Colour(int packed) {
  Oli_Graf_Unpack_RGB(packed, &g.line_colour.red, &g.line_colour.green, &g.line_colour.blue);
  write_shaded("51", g.line_colour);
}

void Oli_Graf_Set_Line_RGB(int red, int green, int blue) {
  Oli_Graf_Set_Line_Colour(Oli_Graf_Pack_RGB(red, green, blue));
}

void Oli_Graf_Set_Line_Lightness(double percentage) {
  g.line_colour.lightness = percentage;
  write_shaded("51", g.line_colour);
}

// Each record names the count of lengths and then the lengths, so the two have to be changed
// together: type 3 has four. Any other type writes a count of 0, which takes back an earlier
// pattern.
void Oli_Graf_Line_Type(int type) {
  switch (type) {
    case 1: Fprintf_If_Open(g.stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0); break;
    case 2: Fprintf_If_Open(g.stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0); break;
    case 3: Fprintf_If_Open(g.stream, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0); break;
    case 4: Fprintf_If_Open(g.stream, " 38 %d %s %d\n", 2, "0.01 0.28", 0); break;
    default: Fprintf_If_Open(g.stream, " 38 %d %s %d\n", 0, " ", 0); break;
  }
}

void Oli_Graf_Redirect(FILE* stream) {
  // Room for one stream: a second redirect before the restore overwrites the stream the first one
  // saved.
  g.saved_stream = g.stream;
  g.stream = stream;
}

void Oli_Graf_Restore_Stream() { g.stream = g.saved_stream; }

// To be called before a stream is closed. It clears every reference the list graphics hold to it,
// the saved one included, so that Oli_Graf_Restore_Stream cannot bring back a closed file.
void Oli_Graf_Stream_Closed(FILE* stream) {
  if (!stream) return;
  if (g.stream == stream) g.stream = nullptr;
  if (g.saved_stream == stream) g.saved_stream = nullptr;
  Plot_File_Forget_Stream(stream);
}

// Red lies in the lowest byte: (1, 2, 3) gives 1 + 512 + 196608 = 197121. Clamping keeps one
// component from running into the next.
int Oli_Graf_Pack_RGB(int red, int green, int blue) {
  return std::clamp(red, 0, 255) + 256 * std::clamp(green, 0, 255) +
         65536 * std::clamp(blue, 0, 255);
}

// Inverse of Oli_Graf_Pack_RGB; bits above the lowest 24 are ignored, and outputs that are not
// wanted may be null.
void Oli_Graf_Unpack_RGB(int packed, int* red, int* green, int* blue) {
  if (red) *red = packed & 0xFF;
  if (green) *green = (packed >> 8) & 0xFF;
  if (blue) *blue = (packed >> 16) & 0xFF;
}

// Converts to hue, lightness and saturation, multiplies the lightness by 1 + percentage / 100 and
// converts back. Black stays black at any percentage, since its lightness is 0. Results may exceed
// 255: grey 200 at 50 percent gives 300, so callers clamp.
void Oli_Graf_Shade_RGB(int* red, int* green, int* blue, double percentage) {
  const double k = 0.00392156862745098;
  const double r = *red * k, gr = *green * k, b = *blue * k;
  const double mx = std::max({r, gr, b}), mn = std::min({r, gr, b});
  double L = (mx + mn) / 2, H = 0.0, S = 0.0;
  if (L > 0) {
    const double d = mx - mn;
    // Greys have no spread and keep hue and saturation 0; the test also avoids a division by zero.
    if (d > 0) {
      S = L <= 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
      const double rc = (mx - r) / d, gc = (mx - gr) / d, bc = (mx - b) / d;
      // The exact comparisons hold, because mx and mn are copies of components. H counts sixths of
      // the colour circle here: pure red has gr equal to mn and bc = 1, so it comes out as 6.
      if (r == mx) H = gr == mn ? 5 + bc : 1 - gc;
      else if (gr == mx) H = b == mn ? 1 + rc : 3 - bc;
      else H = r == mn ? 3 + gc : 5 - rc;
      H /= 6;
    }
  }
  L *= 1 + percentage * 0.01;
  // v is the largest component of the result, and m below is the smallest, so that their mean is
  // again L. Pure red at 20 percent has L = 0.6 and S = 1, thus v = 1 and m = 0.2, which gives
  // 255, 51, 51.
  const double v = L <= 0.5 ? L * (1 + S) : L + S - L * S;
  double out[3] = {0, 0, 0};
  if (v > 0) {
    const double m = 2 * L - v, sv = (v - m) / v;
    double h6 = H * 6;
    // 6 and 0 are the same hue; without this, pure red would fall into the default case, which
    // belongs to sextant 5.
    if (h6 == 6) h6 = 0;
    const int sextant = static_cast<int>(h6);
    const double f = h6 - sextant;
    const double vsf = v * sv * f, mid1 = m + vsf, mid2 = v - vsf;
    switch (sextant) {
      case 0: out[0] = v; out[1] = mid1; out[2] = m; break;
      case 1: out[0] = mid2; out[1] = v; out[2] = m; break;
      case 2: out[0] = m; out[1] = v; out[2] = mid1; break;
      case 3: out[0] = m; out[1] = mid2; out[2] = v; break;
      case 4: out[0] = mid1; out[1] = m; out[2] = v; break;
      default: out[0] = v; out[1] = m; out[2] = mid2; break;
    }
  }
  *red = static_cast<int>(std::round(out[0] * 255));
  *green = static_cast<int>(std::round(out[1] * 255));
  *blue = static_cast<int>(std::round(out[2] * 255));
}

int Oli_Graf_Shade_Index_Lighter(int packed, double percentage) {
  int r, gr, b;
  Oli_Graf_Unpack_RGB(packed, &r, &gr, &b);
  Oli_Graf_Shade_RGB(&r, &gr, &b, percentage);
  // The clamp is needed here because a lighter shade can leave the range of 0 to 255.
  return Nearest_RGB_Color(std::clamp(r, 0, 255), std::clamp(gr, 0, 255), std::clamp(b, 0, 255));
}

int Oli_Graf_Shade_Index_Darker(int packed, double percentage) {
  return Oli_Graf_Shade_Index_Lighter(packed, -percentage);
}

// Comparison function of the qsort kind: the larger value comes first, equal values give 0. The
// other three are built on it by swapping the sign or looking one double further on.
int Compare_Double_Desc(const void* a, const void* b) {
  const double x = *static_cast<const double*>(a), y = *static_cast<const double*>(b);
  return x > y ? -1 : (x < y ? 1 : 0);
}
int Compare_Double_Asc(const void* a, const void* b) { return -Compare_Double_Desc(a, b); }
// For arrays of pairs of doubles, ordered by the second of each pair; the elements have to be at
// least two doubles wide.
int Compare_Second_Double_Desc(const void* a, const void* b) {
  return Compare_Double_Desc(static_cast<const double*>(a) + 1, static_cast<const double*>(b) + 1);
}
int Compare_Second_Double_Asc(const void* a, const void* b) {
  return -Compare_Second_Double_Desc(a, b);
}

// ---- lines and areas ---------------------------------------------------------------

void Oli_Graf_Line(double x1, double y1, double x2, double y2) {
  // Most outlines end up here, so this one place keeps the bounding box, the list record and the
  // plot line in step.
  widen(x1, y1);
  widen(x2, y2);
  double a, b, c, d;
  turn(x1, y1, &a, &b);
  turn(x2, y2, &c, &d);
  Fprintf_If_Open(g.stream, " 1  %lf %lf %lf %lf\n", a * g.x_scale, b * g.y_scale, c * g.x_scale,
                  d * g.y_scale);
  // The plot file takes unscaled coordinates, mirrored where y is reversed; only the list record
  // is scaled.
  if (Plot_File_Is_Open()) Plot_File_Line(a, plot_y(b), c, plot_y(d));
}

void Oli_Graf_Rectangle(double x1, double y1, double x2, double y2) {
  Oli_Graf_Line(x1, y1, x1, y2);
  Oli_Graf_Line(x1, y2, x2, y2);
  Oli_Graf_Line(x2, y2, x2, y1);
  Oli_Graf_Line(x2, y1, x1, y1);
}

void Oli_Graf_Centred_Rectangle(double xc, double yc, double width, double height) {
  Oli_Graf_Rectangle(xc - width / 2, yc - height / 2, xc + width / 2, yc + height / 2);
}

// The sign of n chooses the form: 4 draws four lines and closes the figure, -4 draws three lines
// through four points and leaves it open. Values from -1 to 1 draw nothing.
void Oli_Graf_Polyline(int n, const double* x, const double* y) {
  if (n >= 2) {
    for (int i = 0; i + 1 < n; ++i) Oli_Graf_Line(x[i], y[i], x[i + 1], y[i + 1]);
    Oli_Graf_Line(x[n - 1], y[n - 1], x[0], y[0]);
  } else if (n < -1) {
    for (int i = 0; i + 1 < -n; ++i) Oli_Graf_Line(x[i], y[i], x[i + 1], y[i + 1]);
  }
}

void Oli_Graf_Polygon(int n, const double* x, const double* y) {
  if (n < 1) return;
  for (int i = 0; i < n; ++i) widen(x[i], y[i]);
  std::vector<double> px, py;
  polygon_record(n, x, y, px, py);
  if (Plot_File_Is_Open()) {
    Plot_Boundary b{n, px.data(), py.data(), 1, 0.0, 0};
    Plot_File_Area(1, &b);
  }
}

void Oli_Graf_Triangle(const double* x, const double* y) { Oli_Graf_Polygon(3, x, y); }

void Oli_Graf_Fill_Polygon(int n, const double* x, const double* y) {
  // With fills off nothing is written at all, and the bounding box does not grow either.
  if (g.fill_on) Oli_Graf_Polygon(n, x, y);
}

void Oli_Graf_Filled_Box(double x1, double y1, double x2, double y2) {
  widen(x1, y1);
  widen(x2, y2);
  double xa, ya, xb, yb;
  // The record needs its corners in the order of the window's axes, so the caller may give any two
  // opposite corners.
  ordered_box(x1, y1, x2, y2, &xa, &ya, &xb, &yb);
  write_box_record(xa, ya, xb, yb);
  if (Plot_File_Is_Open()) {
    double px[4], py[4];
    Plot_Boundary b = box_boundary(xa, ya, xb, yb, px, py);
    Plot_File_Area(1, &b);
  }
}

void Oli_Graf_Centred_Box(double xc, double yc, double width, double height) {
  Oli_Graf_Filled_Box(xc - width / 2, yc - height / 2, xc + width / 2, yc + height / 2);
}

void Oli_Graf_Box_With_Hole(double ox1, double oy1, double ox2, double oy2, double ix1, double iy1,
                            double ix2, double iy2) {
  widen(ox1, oy1);
  widen(ox2, oy2);
  double xa, ya, xb, yb;
  ordered_box(ox1, oy1, ox2, oy2, &xa, &ya, &xb, &yb);
  write_box_record(xa, ya, xb, yb);
  // The hole is a second box with the empty pattern, drawn over the first. This pattern stays set
  // afterwards, so a caller has to choose its own again for the next area.
  Fprintf_If_Open(g.stream, " 20  0\n");
  double ia, ib, ic, id;
  ordered_box(ix1, iy1, ix2, iy2, &ia, &ib, &ic, &id);
  // min and max are needed because the corners run downwards on a reversed axis. A hole that
  // touches the outer edge does not count as inside, and then only the outer box is drawn.
  auto strictly = [](double v, double p, double q) { return v > std::min(p, q) && v < std::max(p, q); };
  const bool inside = strictly(ia, xa, xb) && strictly(ic, xa, xb) && strictly(ib, ya, yb) &&
                      strictly(id, ya, yb);
  if (inside) {
    widen(ix1, iy1);
    widen(ix2, iy2);
    write_box_record(ia, ib, ic, id);
  }
  if (Plot_File_Is_Open()) {
    double px[8], py[8];
    Plot_Boundary b[2] = {box_boundary(xa, ya, xb, yb, px, py),
                          box_boundary(ia, ib, ic, id, px + 4, py + 4)};
    b[0].short_last = b[1].short_last = 0;
    Plot_File_Area(inside ? 2 : 1, b);
  }
}

void Oli_Graf_Band(double x1, double y1, double x2, double y2, double width, int outline) {
  const double a = Line_Direction_Angle(x1, y1, x2, y2);
  double x[4] = {x1, x2, x2, x1};
  double y[4] = {y1, y2, y2, y1};
  // In this frame the axis of the band lies on local y = 0, so half the width is simply taken off
  // one side and added to the other. A line from (0, 0) to (0, 4) with width 2 comes back as a box
  // from x = -1 to 1.
  Rotate_Points_To_Frame(x, y, 4, x1, y1, a, 1.0);
  y[0] -= width / 2;
  y[1] -= width / 2;
  y[2] += width / 2;
  y[3] += width / 2;
  Rotate_Points_From_Frame(x, y, 4, x1, y1, a, 1.0);
  if (g.fill_on) Oli_Graf_Polygon(4, x, y);
  // Four points with a positive count give the closed outline, whether or not the area was filled.
  if (outline) Oli_Graf_Polyline(4, x, y);
}

void Oli_Graf_Polygon_With_Holes(int n, const double* x, const double* y, int holes,
                                 const int* hole_counts, const double* hole_x, const double* hole_y,
                                 int circles, const double* circle_x, const double* circle_y,
                                 const double* circle_area) {
  if (n < 1) return;
  holes = std::max(holes, 0);
  circles = std::max(circles, 0);
  for (int i = 0; i < n; ++i) widen(x[i], y[i]);
  // Sized for all boundaries at once: the bounds below keep pointers into these vectors, which a
  // later growth of the outer ones could not be allowed to disturb.
  std::vector<std::vector<double>> px(1 + holes + circles), py(1 + holes + circles);
  polygon_record(n, x, y, px[0], py[0]);
  // Holes are drawn over the outer area with the empty pattern in the list, whereas the plot file
  // gets all boundaries in a single area call.
  Fprintf_If_Open(g.stream, " 20  %d\n", 0);
  std::vector<Plot_Boundary> bounds;
  bounds.push_back(Plot_Boundary{n, nullptr, nullptr, 0, 0.0, 0});
  int offset = 0;
  for (int h = 0; h < holes; ++h) {
    const int m = hole_counts[h];
    // An empty hole takes no points from hole_x and hole_y, so offset stays where it is; the
    // others lie one after another.
    if (m < 1) continue;
    for (int i = 0; i < m; ++i) widen(hole_x[offset + i], hole_y[offset + i]);
    polygon_record(m, hole_x + offset, hole_y + offset, px[1 + h], py[1 + h]);
    bounds.push_back(Plot_Boundary{m, nullptr, nullptr, 0, 0.0, 0});
    bounds.back().x = px[1 + h].data();
    bounds.back().y = py[1 + h].data();
    offset += m;
  }
  for (int c = 0; c < circles; ++c) {
    // Circles are given by area, so r = sqrt(area / pi): an area of 12.566 gives 2.
    const double r = std::sqrt(circle_area[c] * 0.3183098861837907);
    widen(circle_x[c] - 2 * r, circle_y[c] - 2 * r);
    widen(circle_x[c] + 2 * r, circle_y[c] + 2 * r);
    double tcx, tcy;
    turn(circle_x[c], circle_y[c], &tcx, &tcy);
    Fprintf_If_Open(g.stream, " 18 %d", 32);
    write_circle_points(tcx, tcy, r, false, 32);
    Fprintf_If_Open(g.stream, "\n");
    auto& vx = px[1 + holes + c];
    auto& vy = py[1 + holes + c];
    vx.resize(2);
    vy.resize(2);
    bounds.push_back(Plot_File_Circle_Boundary(tcx, plot_y(tcy), r, vx.data(), vy.data()));
  }
  bounds[0].x = px[0].data();
  bounds[0].y = py[0].data();
  if (Plot_File_Is_Open()) Plot_File_Area(static_cast<int>(bounds.size()), bounds.data());
}

// ---- circles and arcs -------------------------------------------------------------

void Oli_Graf_Arc(double xc, double yc, double diameter, double start_deg, double sweep_deg) {
  const double r = diameter / 2;
  double s, e;
  arc_angles(start_deg, sweep_deg, &s, &e);
  // Asked once, so that opening and closing the plot group always go together.
  const bool plot = Plot_File_Is_Open();
  if (plot) Plot_File_Open_Group();
  double cx = xc + r * std::cos(s), cy = yc + r * std::sin(s);
  // Each piece is a chord from the last point to the next angle. As the first angle lies after s
  // and the last is e, the arc begins and ends exactly where it should.
  for (double t : arc_piece_angles(s, e, sweep_deg)) {
    const double nx = xc + r * std::cos(t), ny = yc + r * std::sin(t);
    Oli_Graf_Line(cx, cy, nx, ny);
    cx = nx;
    cy = ny;
  }
  if (plot) Plot_File_Close_Group();
}

void Oli_Graf_Round_Arc(double xc, double yc, double diameter, double start_deg, double sweep_deg) {
  const double r = diameter / 2;
  double s, e;
  arc_angles(start_deg, sweep_deg, &s, &e);
  const bool plot = Plot_File_Is_Open();
  if (plot) Plot_File_Open_Group();
  double tcx, tcy;
  turn(xc, yc, &tcx, &tcy);
  // Gives a point in list coordinates: the centre is scaled per axis, but the offset by x_scale
  // alone, so the arc stays round under unequal scales. The offset is turned by itself, apart from
  // the centre.
  auto list_point = [&](double a, double* lx, double* ly) {
    widen(xc + r * std::cos(a), yc + r * std::sin(a));
    double ox, oy;
    turn(r * std::cos(a), r * std::sin(a), &ox, &oy);
    *lx = (tcx + ox) * g.x_scale;
    *ly = oy * g.x_scale + tcy * g.y_scale;
  };
  double ax, ay;
  list_point(s, &ax, &ay);
  for (double t : arc_piece_angles(s, e, sweep_deg)) {
    double bx, by;
    list_point(t, &bx, &by);
    Fprintf_If_Open(g.stream, " 1  %lf %lf %lf %lf\n", ax, ay, bx, by);
    ax = bx;
    ay = by;
  }
  if (plot) Plot_File_Close_Group();
}

void Oli_Graf_Filled_Circle(double xc, double yc, double diameter) {
  filled_circle(xc, yc, diameter, false);
}

void Oli_Graf_Round_Filled_Circle(double xc, double yc, double diameter) {
  filled_circle(xc, yc, diameter, true);
}

void Oli_Graf_Filled_Ring(double xc, double yc, double outer_diameter, double inner_diameter) {
  widen(xc - outer_diameter, yc - outer_diameter);
  widen(xc + outer_diameter, yc + outer_diameter);
  double tcx, tcy;
  turn(xc, yc, &tcx, &tcy);
  // 66 points: each circle has 33, the last equal to the first, so the one polygon runs round the
  // outer circle, crosses over and runs round the inner one.
  Fprintf_If_Open(g.stream, " 18 %d", 66);
  write_circle_points(tcx, tcy, outer_diameter / 2, false, 33);
  write_circle_points(tcx, tcy, inner_diameter / 2, false, 33);
  Fprintf_If_Open(g.stream, "\n");
  if (Plot_File_Is_Open()) {
    double px[4], py[4];
    Plot_Boundary b[2] = {Plot_File_Circle_Boundary(tcx, plot_y(tcy), outer_diameter / 2, px, py),
                          Plot_File_Circle_Boundary(tcx, plot_y(tcy), inner_diameter / 2, px + 2,
                                                    py + 2)};
    Plot_File_Open_Group();
    Plot_File_Area(2, b);
    Plot_File_Close_Group();
  }
}

void Oli_Graf_Filled_Sector(double xc, double yc, double diameter, double start_deg,
                            double sweep_deg) {
  widen(xc - diameter, yc - diameter);
  widen(xc + diameter, yc + diameter);
  const double r = diameter / 2;
  double s, e;
  arc_angles(start_deg, sweep_deg, &s, &e);
  // The outline starts at the centre and goes to the start of the arc; the end of the arc is added
  // after the loop, so both ends are exact. From 0 to 90 degrees this makes 10 points: centre,
  // start, seven multiples of pi/16 and the end.
  std::vector<double> x{xc, xc + r * std::cos(s)}, y{yc, yc + r * std::sin(s)};
  for (int k = 0; k <= 64; ++k) {
    const double t = k * OLI_PI / 16;
    if (Round_To_Decimals(t - e, 5) >= 0) break;
    if (t > s) {
      x.push_back(xc + r * std::cos(t));
      y.push_back(yc + r * std::sin(t));
    }
  }
  x.push_back(xc + r * std::cos(e));
  y.push_back(yc + r * std::sin(e));
  const int n = static_cast<int>(x.size());
  const bool plot = Plot_File_Is_Open();
  if (plot) Plot_File_Open_Group();
  Fprintf_If_Open(g.stream, " 18 %d", n);
  for (int i = 0; i < n; ++i) Fprintf_If_Open(g.stream, " %lf %lf", x[i] * g.x_scale, y[i] * g.y_scale);
  Fprintf_If_Open(g.stream, "\n");
  if (plot) {
    std::vector<double> py(n);
    for (int i = 0; i < n; ++i) py[i] = plot_y(y[i]);
    Plot_Boundary b{n, x.data(), py.data(), 1, 0.0, 0};
    Plot_File_Area(1, &b);
    Plot_File_Close_Group();
  }
}

void Oli_Graf_Oblong(double xc, double yc, double width, double height) {
  std::vector<double> x, y;
  oblong_points(xc, yc, width, height, x, y);
  // A positive count, so the closing line from the last half circle back to the first is drawn
  // too.
  Oli_Graf_Polyline(static_cast<int>(x.size()), x.data(), y.data());
}

void Oli_Graf_Filled_Oblong(double xc, double yc, double width, double height) {
  std::vector<double> x, y;
  oblong_points(xc, yc, width, height, x, y);
  const int n = static_cast<int>(x.size());
  for (int i = 0; i < n; ++i) widen(x[i], y[i]);
  Fprintf_If_Open(g.stream, " 18 %d", n);
  for (int i = 0; i < n; ++i) Fprintf_If_Open(g.stream, " %lf %lf", x[i] * g.x_scale, y[i] * g.y_scale);
  Fprintf_If_Open(g.stream, " \n");
  if (Plot_File_Is_Open()) {
    std::vector<double> py(n);
    for (int i = 0; i < n; ++i) py[i] = plot_y(y[i]);
    Plot_Boundary b{n, x.data(), py.data(), 1, 0.0, 0};
    Plot_File_Area(1, &b);
  }
}

// ---- texts -----------------------------------------------------------------------

int Oli_Graf_Placement_Code(int vertical, int horizontal) {
  // Values that are not listed fall back to 2 for vertical and 3 for horizontal. The parts are
  // separate bits and can be added: (4, 4) gives 192 + 2 + 16 = 210, the code Oli_Graf_Box_Text
  // uses.
  const int v = (vertical == 0 || vertical == 4) ? vertical : 2;
  const int h = (horizontal == 1 || horizontal == 4) ? horizontal : 3;
  const int hpart = h == 3 ? 1 : (h == 4 ? 2 : 4);
  const int vpart = v == 0 ? 8 : (v == 4 ? 16 : 32);
  return 192 + hpart + vpart;
}

int Oli_Graf_Placement_Anchor(int vertical, int horizontal) {
  const bool v_ok = vertical == 0 || vertical == 2 || vertical == 4;
  const bool h_ok = horizontal == 1 || horizontal == 3 || horizontal == 4;
  // Any unlisted value gives 5, the same anchor as (4, 4).
  if (!v_ok || !h_ok) return 5;
  // Anchors count 1 to 9 row by row. (4, 1) is row 1, column 3 and gives 6, which is the anchor
  // paired with code 212 in Oli_Graf_Anchor_Text_Left.
  const int row = vertical == 0 ? 0 : (vertical == 4 ? 1 : 2);
  const int col = horizontal == 3 ? 1 : (horizontal == 4 ? 2 : 3);
  return 3 * row + col;
}

void Oli_Graf_Angled_Text(double x, double y, const char* text) {
  double tx, ty;
  turn(x, y, &tx, &ty);
  Fprintf_If_Open(g.stream, " 14 %lf 0\n", text_direction());
  Fprintf_If_Open(g.stream, " 3 %lf %lf \xAE%s\xAF\n", tx * g.x_scale, ty * g.y_scale,
                  text ? text : "");
  if (Plot_File_Is_Open()) Plot_File_Text(text, 7, tx, plot_y(ty), plot_text_angle(), nullptr);
}

void Oli_Graf_Box_Text(double x, double y, const char* text) { box_text(x, y, text, 210, 5); }

void Oli_Graf_Box_Printf(double x, double y, int vertical, int horizontal, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const std::string text = format_255(format, ap);
  va_end(ap);
  box_text(x, y, text.c_str(), Oli_Graf_Placement_Code(vertical, horizontal),
           Oli_Graf_Placement_Anchor(vertical, horizontal));
}

void Oli_Graf_Plain_Text(double x, double y, const char* text) {
  // The point is scaled but not turned, and no direction is written, unlike in
  // Oli_Graf_Angled_Text.
  Fprintf_If_Open(g.stream, " 2 %lf %lf \xAE%s\xAF\n", x * g.x_scale, y * g.y_scale,
                  text ? text : "");
  if (Plot_File_Is_Open()) Plot_File_Text(text, 7, x, plot_y(y), 0.0, "0.");
}

// The code for the list and the anchor for the plot file describe the same placement and have to
// be changed together, here and in the variants below.
void Oli_Graf_Anchor_Text(double x, double y, const char* text) { anchor_text(x, y, text, 210, 5, "0."); }
void Oli_Graf_Anchor_Text_Left(double x, double y, const char* text) {
  anchor_text(x, y, text, 212, 6, "0.");
}
void Oli_Graf_Anchor_Text_Vertical(double x, double y, const char* text) {
  anchor_text(x, y, text, 466, 5, "90.");
}
void Oli_Graf_Anchor_Text_Below(double x, double y, const char* text) {
  anchor_text(x, y, text, 226, 8, "0.");
}
void Oli_Graf_Anchor_Text_Above(double x, double y, const char* text) {
  anchor_text(x, y, text, 202, 2, "0.");
}

void Oli_Graf_Anchor_Printf(double x, double y, int vertical, int horizontal, const char* format,
                            ...) {
  va_list ap;
  va_start(ap, format);
  const std::string text = format_255(format, ap);
  va_end(ap);
  anchor_text(x, y, text.c_str(), Oli_Graf_Placement_Code(vertical, horizontal),
              Oli_Graf_Placement_Anchor(vertical, horizontal), "0.");
}

// ---- labels ------------------------------------------------------------------------

void Oli_Graf_Boxed_Label(double x, double y, double h, const char* text) {
  Fprintf_If_Open(g.stream, " 13 %lf\n", h);
  // h is a height in list units; dividing by y_scale makes it a world length, as the box is scaled
  // again when drawn. h = 0.5 at a scale of 0.01 gives b = 40.
  label_box(x, y, 0.8 * h / g.y_scale, text);
}

void Oli_Graf_Boxed_Number(double x, double y, double h, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  Oli_Graf_Boxed_Label(x, y, h, text);
}

// Like Oli_Graf_Boxed_Label, but the caller gives the scale s, and no text height is written, so
// the one in force has to match h.
void Oli_Graf_Label_Frame(double x, double y, double h, double s, const char* text) {
  Fprintf_If_Open(g.stream, " 4 %d\n", 2);
  label_box(x, y, 0.8 * h / s, text);
}

void Oli_Graf_Circled_Text(double x, double y, double h, double s, const char* text) {
  const double n = static_cast<double>(std::strlen(text ? text : ""));
  double diameter = n * 1.52 * h / s;
  // A single character gets half as much again: with h = 0.3 and s = 1 "7" has a diameter of 0.684
  // and "12" one of 0.912.
  if (n < 1.1) diameter *= 1.5;
  Oli_Graf_Group_Begin();
  // An earlier dash pattern would show in the circle's outline, so the line type is reset first.
  Fprintf_If_Open(g.stream, " 38 %d %s %d\n", 0, " ", 0);
  Oli_Graf_Fill_Empty();
  Fprintf_If_Open(g.stream, " 4 %d\n", 2);
  Oli_Graf_Filled_Circle(x, y, diameter);
  Oli_Graf_Arc(x, y, diameter, 0.0, 360.0);
  Oli_Graf_Box_Text(x, y, text ? text : "");
  Oli_Graf_Group_End();
}

void Oli_Graf_Circled_Number(double x, double y, double h, double s, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  Oli_Graf_Circled_Text(x, y, h, s, text);
}

// ---- fill legend --------------------------------------------------------------------

void Oli_Graf_Fill_Legend(FILE* stream) {
  Oli_Text(stream, "%s", "╬bAuswahl an Füllmustern zur Schichtdarstellung im Ausdruck:");
  // From here on the drawing calls write to this stream, and the state still points to it on
  // return. The window runs from 26 to 0, so y grows downwards and the rows follow one another
  // down the page.
  Oli_Graf_Open_Plain(stream, 0, 26, 15, 0, 1, 1);
  double x = 0, y = 0;
  char number[8];
  for (int i = 0; i <= 64; ++i) {
    Oli_Graf_Fill_Pattern(i);
    Oli_Graf_Filled_Box(x, y, x + 2.5, y + 2);
    Oli_Graf_Rectangle(x, y, x + 2.5, y + 2);
    // The number stands on a small empty box in the middle of the field, so that the pattern does
    // not run through it.
    Oli_Graf_Fill_Empty();
    Oli_Graf_Filled_Box(x + 1, y + 0.75, x + 1.5, y + 1.25);
    std::snprintf(number, sizeof number, "%d", i);
    Oli_Graf_Anchor_Text(x + 1.25, y + 1, number);
    // Six fields to a row, from x = 0 to 12.5; multiples of 2.5 are exact in binary, so the
    // comparison is reliable. The 65 patterns take eleven rows, down to y = 22.
    if (x >= 12.5) {
      y += 2;
      x = 0;
    } else {
      x += 2.5;
    }
  }
  Fprintf_If_Open(stream, " -1\n");
}
