// Composite symbols of the list graphics: dimension lines with their value
// labels, axis arrows, level marks, load arrows and line loads.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/runtime/angles.h"
#include "stelvo/core/output.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/sorting.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/oliplot_internal.h"
#include "stelvo/lists/plotfile.h"

namespace {

// Looks the stream up in the shared state on each call, so output follows whichever stream is set
// there at that moment.
FILE* out() { return oli_graf_state().stream; }

// Counts bytes, not glyphs, and takes a null text as length 0. The result is a double because it
// goes straight into width estimates.
double chars(const char* text) { return static_cast<double>(std::strlen(text ? text : "")); }

// Mode resolution of the value styles: the label length t against the
// value v; w_full is the estimated length passed on for modes -1, 0, 1.
void resolve_mode(int* mode, double t, double v, double w_full, double* w) {
  // Modes -2 and 2 let the sizes decide: a label longer than the value goes outside (-1 or 1),
  // otherwise it is centred (0). Both set w to 0, so the w > L test in Oli_Graf_Dimension cannot
  // push the label away again. With t = 60 and v = 150, mode 2 becomes 0; with v = 40 it becomes
  // 1. Any mode outside -2..2 ends as 0 with the full width.
  if ((*mode == -2 || *mode == 2) && t > v) {
    *mode = *mode == -2 ? -1 : 1;
    *w = 0.0;
  } else if (*mode == -2 || *mode == 2) {
    *mode = 0;
    *w = 0.0;
  } else if (*mode == -1 || *mode == 1) {
    *w = w_full;
  } else {
    *mode = 0;
    *w = w_full;
  }
}

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

void fixed_arrow(double x, double y, double length, const char* label, bool vertical) {
  const Oli_Graf_State_Record& st = oli_graf_state();
  // Every offset along the arrow derives from L, so a negative L turns head, shaft and label
  // position round together. With L = 2 in the vertical case the head base is at y + 0.3, the tail
  // at y + 2 and the label at y + 2.45.
  const double L = st.y_code == 2 ? -length : length;
  const double l = 0.15 * L;
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 4 %d\n", 2);
  Fprintf_If_Open(out(), " 38 %d %s %d\n", 0, " ", 0);
  Oli_Graf_Fill_Pattern(55);
  double hx[3], hy[3], base_x, base_y, tail_x, tail_y, label_x, label_y;
  hx[0] = x;
  hy[0] = y;
  if (vertical) {
    hx[1] = x + l / 2; hy[1] = y + l;
    hx[2] = x - l / 2; hy[2] = y + l;
    base_x = x; base_y = y + l;
    tail_x = x; tail_y = y + L;
    label_x = x; label_y = y + L + 1.5 * l;
  } else {
    hx[1] = x + l; hy[1] = y + l / 2;
    hx[2] = x + l; hy[2] = y - l / 2;
    base_x = x + l; base_y = y;
    tail_x = x + L; tail_y = y;
    label_x = x + L + 1.5 * l; label_y = y;
  }
  // The shaft starts at the head base, not at the tip, so it does not run through the filled head.
  Oli_Graf_Line(base_x, base_y, tail_x, tail_y);
  if (st.fill_on) Oli_Graf_Triangle(hx, hy);
  Fprintf_If_Open(out(), " 13 %lf\n", 0.22);
  Fprintf_If_Open(out(), " 8 %d\n", 6);
  if (vertical)
    Oli_Graf_Box_Printf(label_x, label_y, 4, 4, "%s", label ? label : "");
  else
    Oli_Graf_Box_Printf(label_x, label_y, 2, 4, "%s", label ? label : "");
  Oli_Graf_Group_End();
}

}  // namespace

// Head of an arrow (step 4 of the load arrow) from its six turned points.
void oli_graf_arrow_head(const double* px, const double* py, int head_type) {
  // Expects points already turned into place. An open head has no base edge, so its shaft runs
  // from the tip (point 0); the other two types start it at the head base (point 4). The triangle
  // uses just the first three points, so their order must stay tip, corner, corner.
  const Oli_Graf_State_Record& st = oli_graf_state();
  if (head_type == 0) {
    Oli_Graf_Line(px[0], py[0], px[3], py[3]);
    Oli_Graf_Line(px[0], py[0], px[1], py[1]);
    Oli_Graf_Line(px[0], py[0], px[2], py[2]);
  } else if (head_type == 1) {
    Oli_Graf_Line(px[4], py[4], px[3], py[3]);
    Oli_Graf_Polyline(3, px, py);
  } else if (head_type == 2) {
    Oli_Graf_Fill_Pattern(55);
    Oli_Graf_Line(px[4], py[4], px[3], py[3]);
    if (st.fill_on) Oli_Graf_Triangle(px, py);
  }
}

// ---- dimension lines -------------------------------------------------------------------

double Oli_Graf_Dimension(double x1, double y1, double x2, double y2, double h, const char* text,
                          const char* superscript, double w, int mode) {
  // Draws one dimension: line, extension lines, end marks, label and raised digit. h is the basic
  // size in list centimetres, and dividing by the scales turns it into world units. w is the
  // estimated label width in world units and counts only in mode 0. The result tells the caller
  // how far a displaced label was moved out, or 0 if it was not.
  Oli_Graf_State_Record& st = oli_graf_state();
  Oli_Graf_Group_Begin();
  Rotate_Points_To_Frame(&x1, &y1, 1, 0.0, 0.0, st.rotation, 1.0);
  Rotate_Points_To_Frame(&x2, &y2, 1, 0.0, 0.0, st.rotation, 1.0);
  // Cleared only after both end points have been turned, because from here on the coordinates are
  // already final and must not be turned a second time.
  st.rotation = 0.0;
  const double L = Round_To_Decimals(distance(x1, y1, x2, y2), 2);
  // L is rounded to two decimals, so a length of 0.004 counts as zero. The group is already open
  // and has to be closed on this early way out too.
  if (L < 0.01) {
    Oli_Graf_Group_End();
    return 0.0;
  }
  const double sx = st.x_scale, sy = st.y_scale;
  Fprintf_If_Open(out(), " 4 %d\n", 1);
  // The plot file is a second output beside the list stream and gets its pen, line type and font
  // separately, and only while it is open. A change to one output here usually needs its
  // counterpart in the other.
  if (Plot_File_Is_Open()) Plot_File_Set_Pen(1);
  Oli_Graf_Line_Type(0);
  if (Plot_File_Is_Open()) Plot_File_Set_Line_Type(0);
  const double a = Line_Angle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  // The line runs past both end points by h in list size, so the end marks sit on a crossing and
  // not on a line end.
  Oli_Graf_Line(x1 - h * c / sx, y1 - h * s / sy, x2 + h * c / sx, y2 + h * s / sy);
  // Each flag removes the extension line and also the dot or tick at its end, which lets adjoining
  // dimensions share one set of marks.
  const bool first = (st.dim_flags & OLI_DIM_NO_FIRST) == 0;
  const bool second = (st.dim_flags & OLI_DIM_NO_SECOND) == 0;
  // Runs at right angles to the dimension line, 4h to the label side and 2h to the other. For a
  // horizontal line (s = 0, c = 1) that is from y + 4h/sy to y - 2h/sy.
  auto extension = [&](double x, double y) {
    Oli_Graf_Line(x - 4 * h * s / sx, y + 4 * h * c / sy, x + 2 * h * s / sx, y - 2 * h * c / sy);
  };
  if (first) extension(x1, y1);
  if (second) extension(x2, y2);
  if (st.dim_flags & OLI_DIM_DOTS) {
    Fprintf_If_Open(out(), " 20  0\n");
    auto dot = [&](double x, double y) {
      // The size argument is a diameter, as with the arc in Oli_Graf_Moment_Arrow, which passes
      // twice the radius.
      Oli_Graf_Filled_Circle(x, y, 0.075 / sx);
      Oli_Graf_Arc(x, y, 0.075 / sx, 0.0, 360.0);
    };
    if (first) dot(x1, y1);
    if (second) dot(x2, y2);
  } else {
    // A tick at 45 degrees to the line. The factor 0.5657 is 0.4 times the root of 2, so on a
    // horizontal line the tick reaches 1.5 * 0.4 * h = 0.6h to each side in both directions. With
    // a reversed y axis dy changes sign to keep the slant.
    const double b = a + OLI_PI / 4;
    const double dx = 1.5 * 0.5656854249492381 * h * std::cos(b) / sx;
    double dy = 1.5 * 0.5656854249492381 * h * std::sin(b) / sy;
    if (st.y_reversed) dy = -dy;
    if (first) Oli_Graf_Line(x1 - dx, y1 - dy, x1 + dx, y1 + dy);
    if (second) Oli_Graf_Line(x2 - dx, y2 - dy, x2 + dx, y2 + dy);
  }
  Oli_Graf_Set_Text_Angle(a + (st.y_reversed ? OLI_PI : 0.0));
  if (Plot_File_Is_Open()) Plot_File_Set_Font(2);
  Fprintf_If_Open(out(), " 13 %lf\n", 2.1 * h);
  Fprintf_If_Open(out(), " 8 %d\n", 6);
  const double n = chars(text);
  double result, px, py;
  // A centred label wider than the line moves further out. The toggle in the shared state
  // alternates between 5.6h and 8h, so neighbouring narrow dimensions of a chain do not put their
  // labels on top of each other. The order of the calls therefore matters.
  if (w > L && mode == 0) {
    double K;
    if (st.label_toggle == 0) {
      K = 2 * h * 2.8 / sy;
      result = 2.0;
      st.label_toggle = 1;
    } else {
      K = 2 * h * 4.0 / sy;
      result = 3.2;
      st.label_toggle = 0;
    }
    px = (x1 + x2) / 2 - s * K;
    py = (y1 + y2) / 2 + c * K;
  } else {
    // Any label that is not displaced resets the toggle, so the next narrow dimension starts again
    // at the nearer distance.
    st.label_toggle = 0;
    result = 0.0;
    const double K = 2 * h * 0.8 / sy;
    // Modes -1 and 1 put the label centre n * h beyond the first or second end, so a longer text
    // moves further out: three characters give 3h.
    if (mode == -1) {
      px = x1 - s * K - c * n * h / sx;
      py = y1 + c * K - s * n * h / sy;
    } else if (mode == 1) {
      px = x2 - s * K + c * n * h / sx;
      py = y2 + c * K + s * n * h / sy;
    } else {
      px = (x1 + x2) / 2 - s * K;
      py = (y1 + y2) / 2 + c * K;
    }
  }
  Oli_Graf_Box_Text(px, py, text ? text : "");
  // The raised text has 0.75 of the label height. It is placed from the label centre, 0.84h per
  // character along the line and 0.525h across it; a label of three characters puts it 2.52h
  // along. The orientation factor reverses the direction along the line.
  if (superscript && superscript[0] != '\0') {
    Fprintf_If_Open(out(), " 13 %lf\n", 0.75 * 2.1 * h);
    const double along = 0.4 * st.orientation * n * 2.1 * h / sx;
    const double up = 0.25 * 2.1 * h / sy;
    Oli_Graf_Angled_Text(px - s * up + c * along, py + c * up + s * along, superscript);
  }
  Oli_Graf_Group_End();
  return result;
}

void Oli_Graf_Dimension_Cm_Text(double length, double unit, char* text, char* superscript,
                                double* value) {
  // The sign of the unit selects the style and its magnitude does the scaling. The unit must not
  // be zero here; Oli_Graf_Dimension_Value checks that before calling. The buffers need 20 bytes
  // for text and 5 for superscript.
  const double magnitude = std::fabs(unit);
  double g = Round_To_Decimals(length / magnitude, 1);
  // The small addition keeps a value such as 24.99999 from being cut down to 24.
  const double n = std::trunc(g + 0.0001);  // whole part, without an int overflow
  const double f = g - n;
  double V = n;
  superscript[0] = '\0';
  // A negative unit shows the tenth as a raised digit: 24.7 becomes 24 with 7. A positive unit
  // rounds to halves: 24.2 gives 24, 24.7 gives 24 with a raised 5, and 24.8 gives 25.
  if (unit <= 0) {
    std::snprintf(superscript, 5, "%.0lf", 10 * f);
  } else if (f >= 0.74999) {
    V = Round_To_Decimals(g, 0);
  } else if (f >= 0.25) {
    std::snprintf(superscript, 5, "5");
  }
  // From 100 on the text is written in hundredths with two decimals, so 235 reads 2.35. The value
  // handed back stays 235.
  if (V < 100)
    std::snprintf(text, 20, "%.0f", V);
  else
    std::snprintf(text, 20, "%.2f", V * 0.01);
  if (value) *value = V;
}

double Oli_Graf_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double h,
                                double unit) {
  // A unit of (almost) zero has no displayed value; nothing is drawn.
  if (unit > -0.00001 && unit < 0.00001) return 0.0;
  char text[20], superscript[5];
  double V;
  Oli_Graf_Dimension_Cm_Text(distance(x1, y1, x2, y2), unit, text, superscript, &V);
  const double magnitude = std::fabs(unit);
  // T is the label width in display units, which makes it comparable with V. Multiplying by the
  // magnitude gives world units, as Oli_Graf_Dimension needs for its comparison with the line
  // length.
  const double T = 2 * h * chars(text) / (magnitude * oli_graf_state().larger_scale);
  double w;
  resolve_mode(&mode, T, V, T * magnitude, &w);
  return Oli_Graf_Dimension(x1, y1, x2, y2, h, text, superscript, w, mode);
}

double Oli_Graf_Dimension_Guarded(double x1, double y1, double x2, double y2, double h,
                                  double unit, int mode) {
  if (unit > -0.00001 && unit < 0.00001) return 0.0;
  // The mode is the last argument here but the first one of the called function.
  return Oli_Graf_Dimension_Value(mode, x1, y1, x2, y2, h, unit);
}

void Oli_Graf_Dimension_M_Text(double length, char* text, char* superscript) {
  // Rounds to three decimals first, then works in hundredths, so the remainder f stands for the
  // third decimal.
  const double L = Round_To_Decimals(length, 3);
  const double C = 100 * L;
  double n = std::trunc(C + 0.0001);
  const double f = C - n;
  const double rf = Round_To_Decimals(f, 2);
  const bool half = rf >= 0.25 && rf < 0.74999;
  superscript[0] = '\0';
  // Below 1 the text is in hundredths without a decimal point: 0.245 gives 24 with a raised 5, and
  // 0.248 is rounded to 25 by the format.
  if (L < 1) {
    std::snprintf(text, 20, "%.0f", C);
    if (half) {
      std::snprintf(text, 20, "%.0f", n);
      std::snprintf(superscript, 5, "5");
    }
  } else {
    // From 1 on the carry has to be done by hand because n was cut off: 2.348 has f = 0.8 and
    // gives 2.35, while 2.345 gives 2.34 with a raised 5. Rounding the difference absorbs
    // floating-point noise at the limit of 0.75.
    if (Round_To_Decimals(f - 0.75, 2) >= 0) n += 1;
    std::snprintf(text, 20, "%.2f", n * 0.01);
    if (half) std::snprintf(superscript, 5, "5");
  }
}

double Oli_Graf_Dimension_Metres(double x1, double y1, double x2, double y2, double h) {
  const double L = Round_To_Decimals(distance(x1, y1, x2, y2), 3);
  if (L < 0.01) return 0.0;
  char text[20], superscript[5];
  Oli_Graf_Dimension_M_Text(L, text, superscript);
  // Estimates 0.8 of the text height 2.1h per character. Mode 0 then lets Oli_Graf_Dimension move
  // the label out when this exceeds the length.
  const double w = h * 1.68 * chars(text) / oli_graf_state().x_scale;
  return Oli_Graf_Dimension(x1, y1, x2, y2, h, text, superscript, w, 0);
}

void Oli_Graf_Dimension_Points(int n, const double* x, const double* y, double x1, double y1,
                               double x2, double y2, double h) {
  if (n < 2 || !x || !y) return;
  // Works on copies, because the projection overwrites the coordinates and the caller's arrays are
  // const.
  std::vector<double> px(x, x + n), py(y, y + n);
  std::vector<int> index(n);
  Project_Points_On_Line(n, px.data(), py.data(), x1, y1, x2, y2);
  // On a line with (almost) no extent in x, the x values cannot order the points, so y is used.
  // The last argument carries the direction from the first to the second line point.
  if (Round_To_Decimals(std::fabs(x2 - x1), 5) == 0)
    Index_Sort_Doubles(n, py.data(), index.data(), y1 < y2);
  else
    Index_Sort_Doubles(n, px.data(), index.data(), x1 < x2);
  for (int k = 0; k + 1 < n; ++k) {
    const int i = index[k], j = index[k + 1];
    // n points give at most n - 1 dimensions. Points that coincide after projection give a length
    // below 0.01, which is skipped there.
    Oli_Graf_Dimension_Metres(px[i], py[i], px[j], py[j], h);
  }
}

void Oli_Graf_Dimension_Mm_Text(double length, char* text, char* superscript, double* value) {
  const double L = Round_To_Decimals(length, 1);
  const double n = std::trunc(L + 0.0001);
  const double f = L - n;
  // 12.3 gives 12 with a raised 3. Without a tenth the superscript is a blank and not an empty
  // text, so Oli_Graf_Dimension still writes a superscript record. The value handed back is the
  // whole part only.
  if (f >= 0.05)
    std::snprintf(superscript, 5, "%.0lf", 10 * f);
  else
    std::snprintf(superscript, 5, " ");
  std::snprintf(text, 20, "%.0f", n);
  if (value) *value = n;
}

double Oli_Graf_Dimension_Millimetres(double x1, double y1, double x2, double y2, double h,
                                      int mode) {
  char text[20], superscript[5];
  double V;
  Oli_Graf_Dimension_Mm_Text(distance(x1, y1, x2, y2), text, superscript, &V);
  // One world unit is one displayed unit here, so the same T serves for the comparison with V and
  // as the label width.
  const double T = 2 * h * chars(text) / oli_graf_state().larger_scale;
  double w;
  resolve_mode(&mode, T, V, T, &w);
  return Oli_Graf_Dimension(x1, y1, x2, y2, h, text, superscript, w, mode);
}

double Oli_Graf_Dimension_Offset(double x1, double y1, double x2, double y2, double d, double h,
                                 int mode) {
  const double a = std::atan2(y2 - y1, x2 - x1);
  // Shifts both ends at right angles to the line by d in world units. A line running towards
  // positive x moves to larger y for a positive d.
  const double ox = -d * std::sin(a), oy = d * std::cos(a);
  return Oli_Graf_Dimension_Millimetres(x1 + ox, y1 + oy, x2 + ox, y2 + oy, h, mode);
}

// ---- axis arrows and level marks --------------------------------------------------------

void Oli_Graf_Axis_Cross(double x0, double y0, const char* label1, const char* label2, double size,
                         double angle) {
  const Oli_Graf_State_Record& st = oli_graf_state();
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 4 %d\n", 4);
  Oli_Graf_Line_Type(0);
  Oli_Graf_Fill_Pattern(55);
  // The text height does not drop below 0.1875, a limit reached at size 0.75.
  Fprintf_If_Open(out(), " 13 %lf\n", std::max(0.25 * size, 0.1875));
  Fprintf_If_Open(out(), " 8 %d\n", 6);
  const double f = size / st.larger_scale, g = 0.2 * f, e = 0.1 * f;
  // One row per axis, in the order shaft start, shaft end, three head points, label point. With f
  // = 1 the shaft ends at 0.9, inside the head that reaches from 0.8 to 1, so no gap shows between
  // them. The triangle call below relies on the head starting at index 2.
  double ax[2][6] = {{0, f - e, f, f - g, f - g, f}, {0, 0, 0, -e, e, -1.5 * g}};
  double ay[2][6] = {{0, 0, 0, e, -e, -1.5 * g}, {0, f - e, f, f - g, f - g, f}};
  const char* labels[2] = {label1, label2};
  for (int k = 0; k < 2; ++k) {
    double* x = ax[k];
    double* y = ay[k];
    Rotate_Points_From_Frame(x, y, 6, x0, y0, angle, 1.0);
    Oli_Graf_Line(x[0], y[0], x[1], y[1]);
    if (st.fill_on) Oli_Graf_Triangle(x + 2, y + 2);
    Oli_Graf_Anchor_Text(x[5], y[5], labels[k] ? labels[k] : "");
  }
  Oli_Graf_Group_End();
}

void Oli_Graf_Arrow_Mark(double x0, double y0, double size, double angle, const char* label) {
  const Oli_Graf_State_Record& st = oli_graf_state();
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 4 %d\n", 4);
  Oli_Graf_Line_Type(0);
  Oli_Graf_Fill_Pattern(55);
  Fprintf_If_Open(out(), " 13 %lf\n", 0.25 * size);
  Fprintf_If_Open(out(), " 8 %d\n", 6);
  const double gx = 0.2 * size / st.x_scale, gy = 0.2 * size / st.y_scale;
  double L;
  // The length uses the scale of the direction the arrow points in, so it comes out at the wanted
  // list size even when x and y scales differ. Slanted arrows take the larger scale.
  if (angle == 0.0 || angle == OLI_PI)
    L = size / st.x_scale;
  else if (Round_To_Decimals(std::fabs(angle - OLI_PI / 2), 4) == 0 ||
           Round_To_Decimals(std::fabs(angle - 3 * OLI_PI / 2), 4) == 0)
    L = size / st.y_scale;
  else
    L = size / st.larger_scale;
  double x[6] = {0, L - 0.5 * gx, L, L - gx, L - gx, L + gx};
  double y[6] = {0, 0, 0, 0.5 * gy, -0.5 * gy, 0};
  Rotate_Points_From_Frame(x, y, 6, x0, y0, angle, 1.0);
  Oli_Graf_Line(x[0], y[0], x[1], y[1]);
  if (st.fill_on) Oli_Graf_Triangle(x + 2, y + 2);
  Oli_Graf_Box_Text(x[5], y[5], label ? label : "");
  // A short bar across the start of the arrow, turned by a further 90 degrees and centred on (x0,
  // y0).
  double rx[2] = {-0.5 * gx, 0.5 * gx}, ry[2] = {0, 0};
  Rotate_Points_From_Frame(rx, ry, 2, x0, y0, angle + OLI_PI / 2, 1.0);
  Oli_Graf_Line(rx[0], ry[0], rx[1], ry[1]);
  Oli_Graf_Group_End();
}

namespace {

// The level triangle: apex, then the two base corners; s1, s2 the mirrored sizes.
void level_triangle(double x, double y, double size, double* tx, double* ty, double* s1,
                    double* s2) {
  // The sizes go back with their signs, so the callers can place texts and lines on the same
  // mirrored axes as the triangle.
  const Oli_Graf_State_Record& st = oli_graf_state();
  *s1 = st.x_code == 3 ? -size : size;
  *s2 = st.y_reversed ? -size : size;
  // The apex marks the level itself. At size 1 and scale 1 without mirroring, the base corners lie
  // at 0.16 to either side and 0.22 above it.
  tx[0] = x;
  ty[0] = y;
  tx[1] = x + 0.16 * *s1 / st.x_scale;
  ty[1] = y + 0.22 * *s2 / st.y_scale;
  tx[2] = x - 0.16 * *s1 / st.x_scale;
  ty[2] = y + 0.22 * *s2 / st.y_scale;
}

}  // namespace

void Oli_Graf_Level_Value_Mark(double x, double y, double line_length, const char* value_text,
                               const char* second_text, int pattern, double size) {
  Oli_Graf_State_Record& st = oli_graf_state();
  double tx[3], ty[3], s1, s2;
  level_triangle(x, y, size, tx, ty, &s1, &s2);
  const double sx = st.x_scale, sy = st.y_scale;
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 6 %lf\n", 0.035 * size);
  Oli_Graf_Fill_Pattern(pattern);
  Oli_Graf_Polyline(3, tx, ty);
  if (st.fill_on) Oli_Graf_Triangle(tx, ty);
  // The level line passes through the apex, starting just outside the triangle's half width of
  // 0.16. Its length is multiplied by the mark size.
  Oli_Graf_Line(x - 0.17 * s1 / sx, y, x + line_length * s1 / sx, y);
  Fprintf_If_Open(out(), " 13 %lf\n", 0.24 * size);
  // The text angle is shared state that dimension lines also set, so it is reset to keep this text
  // level.
  st.text_angle = 0.0;
  // The offset 0.33 clears the triangle base at 0.22; the second text further down stands beside
  // the triangle, between the level line and the value.
  Oli_Graf_Angled_Text(x - 0.14 * s1 / sx, y + 0.33 * s2 / sy, value_text ? value_text : "");
  Fprintf_If_Open(out(), " 13 %lf\n", 0.2 * size);
  Fprintf_If_Open(out(), " 8 %d\n", 0);
  Fprintf_If_Open(out(), " 6 %lf\n", 0.02 * size);
  Fprintf_If_Open(out(), " 16 %lf\n", 0.05 * size / sx);
  Oli_Graf_Angled_Text(x + 0.25 * s1 / sx, y + 0.1 * s2 / sy, second_text ? second_text : "");
  Oli_Graf_Group_End();
}

void Oli_Graf_Level_Mark(double x, double y, const char* text, int filled, double size) {
  Oli_Graf_State_Record& st = oli_graf_state();
  double tx[3], ty[3], s1, s2;
  level_triangle(x, y, size, tx, ty, &s1, &s2);
  Oli_Graf_Group_Begin();
  Oli_Graf_Fill_Pattern(filled ? 64 : 0);
  // Filled before the outline is drawn, so that the outline stays on top.
  if (st.fill_on) Oli_Graf_Triangle(tx, ty);
  Oli_Graf_Polyline(3, tx, ty);
  Fprintf_If_Open(out(), " 13 %lf\n", 0.24 * size);
  st.text_angle = 0.0;
  Oli_Graf_Angled_Text(x - 0.14 * s1 / st.x_scale, y + 0.33 * s2 / st.y_scale, text ? text : "");
  Oli_Graf_Group_End();
}

void Oli_Graf_Water_Level_Mark(double x, double y, const char* text, double size) {
  const Oli_Graf_State_Record& st = oli_graf_state();
  const double s1 = st.x_code == 3 ? -size : size;
  const double s2 = st.y_reversed ? -size : size;
  const double sx = st.x_scale, sy = st.y_scale;
  Oli_Graf_Group_Begin();
  Oli_Graf_Level_Mark(x, y, text, 1, size);
  // Two shorter lines on the far side of the apex from the triangle, at 0.08 and 0.16 with half
  // widths 0.16 and 0.1. They use the same signs as the triangle, so they stay on that side when
  // an axis is mirrored.
  Oli_Graf_Line(x - 0.16 * s1 / sx, y - 0.08 * s2 / sy, x + 0.16 * s1 / sx, y - 0.08 * s2 / sy);
  Oli_Graf_Line(x - 0.1 * s1 / sx, y - 0.16 * s2 / sy, x + 0.1 * s1 / sx, y - 0.16 * s2 / sy);
  Oli_Graf_Group_End();
}

// ---- load arrows --------------------------------------------------------------------------

void Oli_Graf_Load_Arrow(double x, double y, double angle, double length, double head_length,
                         double head_width, int head_type, double text_height, const char* label) {
  Oli_Graf_State_Record& st = oli_graf_state();
  Oli_Graf_Group_Begin();
  const double L = length, hl = head_length, hw = head_width;
  // The arrow is laid out along the x axis with its tip at the origin, so (x, y) is the tip and
  // the angle is the direction it points in. The label point lies one head width behind the tail.
  double px[6] = {0, -hl, -hl, -L, -hl, -(L + hw)};
  double py[6] = {0, -hw / 2, hw / 2, 0, 0, 0};
  // Negative angles are raised by full turns because the sector tests below start at 0.
  double a = angle;
  while (a < 0) a += 2 * OLI_PI;
  Rotate_Points_From_Frame(px, py, 6, x, y, a, 1.0);
  oli_graf_arrow_head(px, py, head_type);
  Fprintf_If_Open(out(), " 13 %lf\n", text_height);
  Fprintf_If_Open(out(), " 8 %d\n", 6);
  st.text_angle = 0.0;
  int vertical, horizontal;
  // Picks the label alignment by the quarter turn around each axis direction. An angle of 3 pi/2
  // (4.71) lies between 5 pi/4 (3.93) and 7 pi/4 (5.50) and gives 0 and 4.
  if (a < OLI_PI / 4) { vertical = 4; horizontal = 1; }
  else if (a < 3 * OLI_PI / 4) { vertical = 2; horizontal = 4; }
  else if (a < 5 * OLI_PI / 4) { vertical = 4; horizontal = 3; }
  else if (a < 7 * OLI_PI / 4) { vertical = 0; horizontal = 4; }
  else { vertical = 4; horizontal = 1; }
  Oli_Graf_Box_Printf(px[5], py[5], vertical, horizontal, "%s", label ? label : "");
  Oli_Graf_Group_End();
}

void Oli_Graf_Arrow_Between(double x1, double y1, double x2, double y2, double head_length,
                            double head_width, int head_type) {
  const double L = distance(x1, y1, x2, y2);
  // The half turn puts the tip at the first point and the tail at the second. From (0, 0) to (3,
  // 0) the angle is pi, which turns the tail from (-3, 0) to (3, 0).
  const double a = std::atan2(y2 - y1, x2 - x1) + OLI_PI;
  const double hl = head_length, hw = head_width;
  double px[5] = {0, -hl, -hl, -L, -hl};
  double py[5] = {0, -hw / 2, hw / 2, 0, 0};
  Rotate_Points_From_Frame(px, py, 5, x1, y1, a, 1.0);
  Oli_Graf_Group_Begin();
  oli_graf_arrow_head(px, py, head_type);
  Oli_Graf_Group_End();
}

void Oli_Graf_Moment_Arrow(double cx, double cy, double r, double start_angle, double end_angle,
                           double head_length, double head_width, int head_type,
                           double text_height, const char* label) {
  Oli_Graf_Group_Begin();
  // The arc takes a diameter, a start angle and a sweep, both in degrees, while this function
  // receives radius and radians.
  Oli_Graf_Arc(cx, cy, 2 * std::fabs(r), Rad_To_Deg(start_angle), Rad_To_Deg(end_angle - start_angle));
  const double e = end_angle, hl = head_length;
  // The arrow is only as long as its head, so no shaft shows. Its tip is moved on by the head
  // length along the tangent, which leaves the head base on the end of the arc: for r = 2, end
  // angle 0 and head length 0.3 around the origin, the base is at (2, 0) and the tip at (2, 0.3).
  Oli_Graf_Load_Arrow(cx + r * std::cos(e) + hl * std::cos(e + OLI_PI / 2),
                      cy + r * std::sin(e) + hl * std::sin(e + OLI_PI / 2), e + OLI_PI / 2, hl, hl,
                      head_width, head_type, text_height, label);
  Oli_Graf_Group_End();
}

void Oli_Graf_Vertical_Arrow(double x, double y, double length, const char* label) {
  fixed_arrow(x, y, length, label, true);
}

void Oli_Graf_Horizontal_Arrow(double x, double y, double length, const char* label) {
  fixed_arrow(x, y, length, label, false);
}

void Oli_Graf_Line_Load(double x1, double y1, double x2, double y2, double height,
                        double text_height, const char* label) {
  Oli_Graf_State_Record& st = oli_graf_state();
  const double dx = x2 - x1;
  // A load line without extent in x draws nothing; this has to come before the group is opened.
  if (dx > -0.00001 && dx < 0.00001) return;
  const double s = st.larger_scale, t = text_height, h = height;
  // five arrows per list centimetre, at least 2 (the count is bounded so a
  // huge extent cannot overflow it)
  const double count = std::min(5 * s * dx + 0.0001, 1e6);
  // With s = 1 and dx = 3 the count is 15, and the loop draws 16 arrows because both ends get one.
  // A negative dx falls back to 2 intervals.
  int n = count > 0 ? static_cast<int>(count) : 0;
  if (n < 2) n = 2;
  const double step_x = dx / n, step_y = (y2 - y1) / n;
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 4 %d\n", 2);
  Fprintf_If_Open(out(), " 38 %d %s %d\n", 0, " ", 0);
  Oli_Graf_Fill_Pattern(55);
  Fprintf_If_Open(out(), " 13 %lf\n", t);
  Fprintf_If_Open(out(), " 8 %d\n", 6);
  const double a = 0.15 * h;
  for (int i = 0; i <= n; ++i) {
    // tip, two corners, tail, head base, label point
    double px[6] = {0, -a, -a, -h, -a, -h - a};
    double py[6] = {0, -a / 2, a / 2, 0, 0, 0};
    // At 3 pi/2 the arrows point towards smaller y: the tip sits on the load line and the tail at
    // y + h, where the closing line below joins the tails.
    Rotate_Points_From_Frame(px, py, 6, x1 + i * step_x, y1 + i * step_y, 3 * OLI_PI / 2, 1.0);
    Oli_Graf_Group_Begin();
    Oli_Graf_Fill_Pattern(55);
    Oli_Graf_Line(px[4], py[4], px[3], py[3]);
    if (st.fill_on) Oli_Graf_Triangle(px, py);
    Fprintf_If_Open(out(), " 13 %lf\n", t);
    Fprintf_If_Open(out(), " 8 %d\n", 6);
    st.text_angle = 0.0;
    Oli_Graf_Box_Printf(px[5], py[5], 0, 4, "%s", "");
    Oli_Graf_Group_End();
  }
  Oli_Graf_Line(x1, y1, x2, y2);
  Oli_Graf_Line(x1, y1 + h, x2, y2 + h);
  Oli_Graf_Fill_Empty();
  // Box size estimated from the text: with t = 0.25, s = 1 and 8 characters it is 1.5 wide and
  // 0.325 high.
  const double th = 1.3 * t / s, tw = 0.75 * chars(label) * t / s;
  const double cx = (x1 + x2) / 2, cy = (y1 + y2 + h) / 2;
  // Comes after the arrows and before the text, since a box drawn later could cover the label. Its
  // centre is halfway up the load at mid-length.
  Oli_Graf_Filled_Box(cx - tw / 2, cy - th / 2, cx + tw / 2, cy + th / 2);
  st.text_angle = 0.0;
  Oli_Graf_Box_Text(cx, cy, label ? label : "");
  Oli_Graf_Group_End();
}
