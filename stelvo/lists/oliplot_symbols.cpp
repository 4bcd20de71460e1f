// Symbols of structural drawings in the list graphics: supports, ground
// hatches, span arrows, bar labels, section marks and arrows.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/runtime/angles.h"
#include "stelvo/core/output.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/lists/oliplot_diagrams.h"
#include "stelvo/lists/oliplot_internal.h"

namespace {

// Works out the points of ready-made drawing symbols in drawing units and hands them to the
// Oli_Graf primitives, printing some records straight to the list stream. Most sizes are divided
// by an axis scale, so that a symbol keeps its size when the scale changes; Oli_Graf_Arrow takes
// its lengths as they are. Each symbol is enclosed in a group, and settings are written before the
// lines and texts that use them. The bar label relies on the two table lookups to check its
// indexes.
FILE* out() { return oli_graf_state().stream; }

// Counts bytes, not letters; a null text counts 0.
double chars(const char* text) { return static_cast<double>(std::strlen(text ? text : "")); }
const char* safe(const char* text) { return text ? text : ""; }

const char* const kGradeNames[OLI_BAR_GRADES] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
// Bar labels take the index, not the diameter: index 2 is 12. No entry may be 0, because
// Oli_Graf_Bar_Diameter returns 0 for an index outside the table.
const int kDiameters[OLI_BAR_DIAMETERS] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};

}  // namespace

// The symbol is laid out with its apex at the origin and then turned and moved so that the apex
// lands on (x, y). Points 0 to 2 are the triangle, 3 and 4 the ground line. With size 1 and both
// scales 1 the base lies at y = -0.15 and the ground line at -0.19; a reversed y axis makes them
// +0.15 and +0.19.
void Oli_Graf_Support_Triangle(double x, double y, double angle, int pattern, int hinge,
                               int ground_line, double size) {
  const Oli_Graf_State_Record& st = oli_graf_state();
  const double ex = st.x_code == 3 ? -1.0 : 1.0;
  const double ey = st.y_reversed ? -1.0 : 1.0;
  const double dx = ex * 0.08 * size / st.x_scale;
  const double m = -ey * 0.15 * size / st.y_scale;
  const double g = 0.04 * size / st.y_scale;
  // The gap has to point away from the apex, so it takes the sign of m.
  const double ground = m < 0 ? m - g : m + g;
  double px[5] = {0, dx, -dx, dx, -dx};
  double py[5] = {0, m, m, ground, ground};
  // A positive symbol angle turns clockwise.
  Rotate_Points_From_Frame(px, py, 5, x, y, -Deg_To_Rad(angle), 1.0);
  Oli_Graf_Group_Begin();
  Oli_Graf_Fill_Pattern(pattern);
  if (st.fill_on) Oli_Graf_Triangle(px, py);
  Fprintf_If_Open(out(), " 6 %lf\n", 0.015 * size);
  Oli_Graf_Polyline(3, px, py);
  if (ground_line) Oli_Graf_Line(px[3], py[3], px[4], py[4]);
  if (hinge) {
    // The circle is centred on (x, y), where the turn has put the apex.
    const double diameter = 0.065 * size / st.x_scale;
    Oli_Graf_Fill_Empty();
    Oli_Graf_Arc(x, y, diameter, 0.0, 360.0);
    Oli_Graf_Filled_Circle(x, y, diameter);
  }
  Oli_Graf_Group_End();
}

void Oli_Graf_Ground_Hatch(double x, double y, double angle, double size) {
  const Oli_Graf_State_Record& st = oli_graf_state();
  // Points 1 and 4 end the ground line, 2 and 3 are the far corners of the hatched strip.
  const double g = 0.15 * size / st.x_scale, l = 0.1 * size / st.y_scale;
  double px[5] = {0, g, g, -g, -g};
  double py[5] = {0, 0, l, l, 0};
  // A positive symbol angle turns clockwise.
  Rotate_Points_From_Frame(px, py, 5, x, y, -Deg_To_Rad(angle), 1.0);
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 6 %lf\n", 0.015 * size);
  Oli_Graf_Line(px[1], py[1], px[4], py[4]);
  Fprintf_If_Open(out(), " 4 %d\n", 1);
  // The step is taken from the turned points, so the strokes follow the line at any angle.
  // Unturned, with size 1 and scales 1, it is 0.3 / 6 = 0.05: the first stroke runs from (-0.10,
  // 0) to (-0.15, 0.1), the last from (0.15, 0) to (0.10, 0.1).
  const double ddx = (px[1] - px[4]) / 6, ddy = (py[1] - py[4]) / 6;
  for (int k = 0; k < 6; ++k)
    Oli_Graf_Line(px[4] + (k + 1) * ddx, py[4] + (k + 1) * ddy, px[3] + k * ddx, py[3] + k * ddy);
  Oli_Graf_Group_End();
}

void Oli_Graf_Arrow_Dimension(double x1, double y1, double x2, double y2, const char* upper,
                              const char* lower) {
  const Oli_Graf_State_Record& st = oli_graf_state();
  upper = safe(upper);
  lower = safe(lower);
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 6 %lf\n", 0.017);
  const double a = Line_Angle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  const double q = 0.35 / st.larger_scale;
  // With only a lower text the line is broken for it at the midpoint.
  const double gap = upper[0] == '\0' ? chars(lower) * 0.25 / (4 * st.larger_scale) : 0.0;
  // The gap counts from the midpoint to each side: four characters at scale 1 give 4 * 0.25 / 4 =
  // 0.25, so 0.5 in all. With an upper text it is 0 and the two halves meet.
  Oli_Graf_Line(x1, y1, mx - gap * c, my - gap * s);
  Oli_Graf_Line(mx + gap * c, my + gap * s, x2, y2);
  // The arms of the heads lie 18 degrees to either side of the line. They are added at the first
  // point and subtracted at the second, so both heads have their tips on the end points and open
  // inwards.
  const double b1 = a + OLI_PI / 10, b2 = a - OLI_PI / 10;
  Oli_Graf_Line(x1 + q * std::cos(b1), y1 + q * std::sin(b1), x1, y1);
  Oli_Graf_Line(x1 + q * std::cos(b2), y1 + q * std::sin(b2), x1, y1);
  Oli_Graf_Line(x2 - q * std::cos(b1), y2 - q * std::sin(b1), x2, y2);
  Oli_Graf_Line(x2 - q * std::cos(b2), y2 - q * std::sin(b2), x2, y2);
  Oli_Graf_Set_Text_Angle(a);
  Fprintf_If_Open(out(), " 13 %lf\n", 0.25);
  const double k = 0.2 / st.y_scale;
  Oli_Graf_Box_Text(mx - k * s, my + k * c, upper);
  if (upper[0] != '\0')
    Oli_Graf_Box_Text(mx + k * s, my - k * c, lower);
  else
    Oli_Graf_Box_Text(mx, my, lower);
  Oli_Graf_Group_End();
}

const char* Oli_Graf_Bar_Grade_Name(int index) {
  return index >= 0 && index < OLI_BAR_GRADES ? kGradeNames[index] : nullptr;
}

int Oli_Graf_Bar_Diameter(int index) {
  return index >= 0 && index < OLI_BAR_DIAMETERS ? kDiameters[index] : 0;
}

void Oli_Graf_Bar_Label(double x1, double y1, double x2, double y2, double h, int grade,
                        int diameter, double spacing, double area, double cover, double v_value,
                        int number) {
  // An index outside the tables would read beyond them: nothing is drawn.
  if (!Oli_Graf_Bar_Grade_Name(grade) || Oli_Graf_Bar_Diameter(diameter) == 0) return;
  // A bar shorter than 5 drawing units gets no label. The squares are compared: 3 by 4 gives 25
  // and is drawn, 3 by 3.9 gives 24.21 and is not.
  if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 25) return;
  const Oli_Graf_State_Record& st = oli_graf_state();
  const double sx = st.x_scale, sy = st.y_scale;
  const double a = Line_Angle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  // Steps k text units h sideways from the bar's midpoint; a negative k goes to the other side.
  // The four text rows use 4.8, 1.6, -1.6 and -4.0.
  auto above = [&](double k, double* px, double* py) {
    *px = mx - k * h * s / sy;
    *py = my + k * h * c / sy;
  };
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 4 %d\n", 1);
  Oli_Graf_Line_Type(0);
  Oli_Graf_Line(x1 - h * c / sx, y1 - h * s / sy, x2 + h * c / sx, y2 + h * s / sy);
  const double b = a + OLI_PI / 4;
  // Half of the oblique stroke at a bar end. For a level bar 1.5 * 0.5657 * cos 45 degrees is 0.6,
  // so the stroke reaches 0.6 h both along and across the bar.
  const double ddx = 1.5 * 0.5656854249492381 * h * std::cos(b) / sx;
  const double ddy = 1.5 * 0.5656854249492381 * h * std::sin(b) / sy;
  const double ends[2][2] = {{x1, y1}, {x2, y2}};
  // The cross lines reach 6 h and 4.4 h from the bar, just past the outermost text rows at 4.8 and
  // -4.0.
  for (const auto& p : ends)
    Oli_Graf_Line(p[0] - 6 * h * s / sx, p[1] + 6 * h * c / sy, p[0] + 4.4 * h * s / sx,
                  p[1] - 4.4 * h * c / sy);
  for (const auto& p : ends) Oli_Graf_Line(p[0] - ddx, p[1] - ddy, p[0] + ddx, p[1] + ddy);
  Oli_Graf_Set_Text_Angle(a);
  Fprintf_If_Open(out(), " 13 %lf\n", 2.1 * h);
  Fprintf_If_Open(out(), " 8 %d\n", 6);
  char text[300];
  double px, py;
  std::snprintf(text, sizeof text, "%5.2f cm²", area);
  above(1.6, &px, &py);
  Oli_Graf_Box_Text(px, py, text);
  std::snprintf(text, sizeof text, "   %d/%4.1f", Oli_Graf_Bar_Diameter(diameter), spacing);
  above(4.8, &px, &py);
  // This record is printed directly and not through a primitive, so the position is multiplied by
  // the scales here. The three blanks at the start of the text leave room for the inserted symbol.
  Fprintf_If_Open(out(), " 27 %.1f %.1f %%FONT%%\\%s\n", (px - 8.48 * h / sx) * sx,
                  (py + 1.3 * h / sy) * sy, "DURCHM.OCM");
  Oli_Graf_Box_Text(px, py, text);
  // The cover is passed in metres: 0.03 is written as "C=3cm".
  std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", 100 * cover, v_value);
  Fprintf_If_Open(out(), " 13 %lf\n", 1.8 * h);
  above(-1.6, &px, &py);
  Oli_Graf_Box_Text(px, py, text);
  // A number below 1 means an unnumbered bar, and the grade stands alone.
  if (number >= 1)
    std::snprintf(text, sizeof text, "%s Nr. %i", Oli_Graf_Bar_Grade_Name(grade), number);
  else
    std::snprintf(text, sizeof text, "%s", Oli_Graf_Bar_Grade_Name(grade));
  above(-4.0, &px, &py);
  Oli_Graf_Box_Text(px, py, text);
  Oli_Graf_Group_End();
}

// The legs stand at right angles to the line and are 2 * d long; the sign of d chooses their side.
// A null letter drops the leg, triangle and letter at its end, while an empty one drops only the
// letter.
void Oli_Graf_Section_Mark(double x1, double y1, double x2, double y2, double d,
                           const char* first_letter, const char* second_letter) {
  const Oli_Graf_State_Record& st = oli_graf_state();
  const double sx = st.x_scale, sy = st.y_scale;
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(out(), " 6 %lf\n", 0.025);
  Fprintf_If_Open(out(), " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
  const double a = Line_Angle(x1, y1, x2, y2);
  const double c = std::cos(a), s = std::sin(a);
  const double e1x = x1 - 2 * d * s / sx, e1y = y1 + 2 * d * c / sy;
  const double e2x = x2 - 2 * d * s / sx, e2y = y2 + 2 * d * c / sy;
  if (first_letter) Oli_Graf_Line(e1x, e1y, x1, y1);
  Oli_Graf_Line(x1, y1, x2, y2);
  if (second_letter) Oli_Graf_Line(x2, y2, e2x, e2y);
  double r = 0.26 / st.larger_scale;
  // A negative r turns the triangle by 180 degrees, so that it keeps pointing away from the
  // section line when the legs change sides.
  if (d < 0) r = -r;
  Oli_Graf_Fill_Pattern(64);
  Oli_Graf_Line_Type(0);
  auto triangle = [&](double ex, double ey) {
    if (!st.fill_on) return;
    double tx[3] = {ex, ex + r * std::cos(a + 2 * OLI_PI / 3), ex + r * std::cos(a + OLI_PI / 3)};
    double ty[3] = {ey, ey + r * std::sin(a + 2 * OLI_PI / 3), ey + r * std::sin(a + OLI_PI / 3)};
    Oli_Graf_Triangle(tx, ty);
  };
  if (first_letter) triangle(e1x, e1y);
  if (second_letter) triangle(e2x, e2y);
  Fprintf_If_Open(out(), " 13 %lf\n", 0.25);
  Fprintf_If_Open(out(), " 8 %d\n", 6);
  auto letter = [&](double ex, double ey, const char* text) {
    if (!text || text[0] == '\0') return;
    // The distance grows with the text so that longer names stay clear of the triangle: at scale 1
    // one character gives 1.5 * 0.25 / 2.7 = 0.14, two give 0.23.
    double t = (chars(text) + 0.5) * 0.25 / (2.7 * sx);
    if (d < 0) t = -t;
    Oli_Graf_Box_Text(ex - t * s, ey + t * c, text);
  };
  letter(e1x, e1y, first_letter);
  letter(e2x, e2y, second_letter);
  Oli_Graf_Group_End();
}

// The tip is at (x, y) and the shaft runs back from it by length. Unlike the support symbols, the
// angle is in radians and is not negated.
void Oli_Graf_Arrow(double x, double y, double angle, double length, double head_length,
                    double head_width, int head_type) {
  Oli_Graf_Group_Begin();
  double px[5] = {0, -head_length, -head_length, -length, -head_length};
  double py[5] = {0, -head_width / 2, head_width / 2, 0, 0};
  // The turn is made about the tip at the origin; the second call only shifts the finished arrow.
  Rotate_Points_From_Frame(px, py, 5, 0.0, 0.0, angle, 1.0);
  Rotate_Points_From_Frame(px, py, 5, x, y, 0.0, 1.0);
  oli_graf_arrow_head(px, py, head_type);
  Oli_Graf_Group_End();
}
