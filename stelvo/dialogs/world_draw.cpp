/*
 * Converts world coordinates to whole pixels through one shared transform and hands them to the px
 * functions at once. Outlines are made of single world lines, and these apply the shared thickness
 * and line style; fills convert their corners and ignore both. A change of transform, thickness or
 * style therefore affects only later calls, and it holds for every caller until it is set again.
 * Pixel arrays for filled shapes live just for the call. The fill patterns, the popup animation,
 * the bit array and the text width do not use the transform.
 */
#include "stelvo/dialogs/world_draw.h"

#include <cmath>
#include <cstring>

#include "platform/fonts/font.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/screen.h"
#include "stelvo/core/alloc.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

// The defaults map world units to pixels unchanged and draw solid lines one pixel thick.
struct World_Transform {
  double x0 = 0, y0 = 0, angle = 0, sx = 1.0, sy = 1.0;
  int thickness = 1;
  int style = 0;
};
World_Transform g_world;

int round_half_away(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

void to_pixel(double x, double y, int* X, int* Y) { World_To_Pixel_Rounded(x, y, X, Y); }

// Two int arrays of n entries from the tool allocator, freed on leaving.
struct Pixel_Points {
  int* x;
  int* y;
  explicit Pixel_Points(int n)
      : x(static_cast<int*>(Alloc_Block(nullptr, n * static_cast<int>(sizeof(int)), 0))),
        y(static_cast<int*>(Alloc_Block(nullptr, n * static_cast<int>(sizeof(int)), 0))) {}
  ~Pixel_Points() {
    Free_And_Null(&x);
    Free_And_Null(&y);
  }
  // A copy would free the same two blocks a second time.
  Pixel_Points(const Pixel_Points&) = delete;
  Pixel_Points& operator=(const Pixel_Points&) = delete;
};

// The 73 points of a circle at 5 degree steps (the angle accumulated).
template <typename Visit>
void circle_points(double cx, double cy, double r, Visit visit) {
  double phi = 0;
  // Point 72 falls on point 0 again up to rounding, as 72 steps of 5 degrees make a full turn.
  // Fills therefore use 72 points, but the arrays need 73 places.
  for (int i = 0; i < 73; ++i, phi += 0.08726646259971647) visit(i, cx + r * std::cos(phi), cy + r * std::sin(phi));
}

// Only two opposite corners are converted, so the filled box stays parallel to the pixel axes even
// when the transform has an angle.
void fill_rect_pixels(double x1, double y1, double x2, double y2) {
  int X1, Y1, X2, Y2;
  to_pixel(x1, y1, &X1, &Y1);
  to_pixel(x2, y2, &X2, &Y2);
  pxRect(X1, Y1, X2, Y2);
}

void outline(int x0, int y0, int x1, int y1) {
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
}

// The reference to an array of 16 makes the compiler refuse a pattern of another length.
void set_pattern(const unsigned short (&rows)[16]) { pxSUFA(rows); }

}  // namespace

// Neither scale may be 0 when Pixel_To_World is called, because it divides by both.
void Set_World_Transform(double x0, double y0, double angle, double sx, double sy) {
  g_world.x0 = x0, g_world.y0 = y0, g_world.angle = angle, g_world.sx = sx, g_world.sy = sy;
}
double Get_World_Scale_X() { return g_world.sx; }
double Get_World_Scale_Y() { return g_world.sy; }
void Set_Line_Thickness(int thickness) { g_world.thickness = thickness; }
void Set_Line_Style(int style) {
  g_world.style = style;
  pxSLn(style);
}
int Get_Line_Style() { return g_world.style; }

void World_To_Pixel(double* x, double* y) {
  if (x && y) {
    const double c = std::cos(g_world.angle), s = std::sin(g_world.angle);
    // Both differences are taken before *x is overwritten, since each result needs both. With
    // origin (1, 2), angle 0 and scales 50 and -50, the point (3, 3) becomes (100, -50).
    const double dx = *x - g_world.x0, dy = *y - g_world.y0;
    *x = g_world.sx * (c * dx + s * dy);
    *y = g_world.sy * (c * dy - s * dx);
  } else if (x) {
    *x *= g_world.sx;
  } else if (y) {
    *y *= g_world.sy;
  }
}

void World_To_Pixel_Rounded(double x, double y, int* X, int* Y) {
  World_To_Pixel(&x, &y);
  *X = round_half_away(x);
  *Y = round_half_away(y);
}

void Pixel_To_World(double* x, double* y) {
  if (!x || !y) return;
  const double c = std::cos(g_world.angle), s = std::sin(g_world.angle);
  // Undoes the steps in reverse order, scale, angle, then origin: (100, -50) gives u = 2 and v =
  // 1, and with origin (1, 2) the point (3, 3). Unlike the forward way, a single null pointer
  // leaves the other value untouched.
  const double u = *x / g_world.sx, v = *y / g_world.sy;
  *x = c * u - s * v + g_world.x0;
  *y = c * v + s * u + g_world.y0;
}

// Transforming both ends first takes unequal scales into account: with scales 1 and 2 and no
// angle, (0, 0) to (3, 2) measures 5 pixels.
double World_Pixel_Distance(double x1, double y1, double x2, double y2) {
  World_To_Pixel(&x1, &y1);
  World_To_Pixel(&x2, &y2);
  return std::hypot(x2 - x1, y2 - y1);
}

void Draw_World_Line(double x1, double y1, double x2, double y2) {
  const int style = g_world.style, t = g_world.thickness;
  int X1, Y1, X2, Y2;
  to_pixel(x1, y1, &X1, &Y1);
  to_pixel(x2, y2, &X2, &Y2);
  if (t == 0) return;
  if (t == 1) return pxLine(X1, Y1, X2, Y2);
  // A line style is kept by copies only for thickness 2 and 3; solid lines and thicker ones are
  // drawn in one call.
  if (style == 0 || t > 3) return pxTkLn(X1, Y1, X2, Y2, t);
  if (t < 0) return;  // a styled line of negative thickness
  // Thin styled copies side by side, each starting its dash pattern afresh.
  const bool shift_y = X2 - X1 > Y2 - Y1;
  // Runs exactly t times: k is 1, 0 for thickness 2 and 1, 0, -1 for thickness 3.
  for (int k = 1; k >= 2 - t; --k) {
    Set_Line_Style(style);
    if (shift_y) pxLine(X1, Y1 + k, X2, Y2 + k);
    else pxLine(X1 + k, Y1, X2 + k, Y2);
  }
}

void Draw_World_Dot(double x, double y) {
  World_To_Pixel(&x, &y);
  // Thickness 1 and 2 give radius 1 and thus a single pixel; 3 gives 1.5, rounded to 2, and a
  // filled circle. The circle is built in pixels, so its size does not depend on the scale.
  const int r = round_half_away(g_world.thickness / 2.0);
  if (r <= 1) return pxDot(static_cast<int>(x), static_cast<int>(y));
  Pixel_Points p(73);
  circle_points(x, y, r, [&](int i, double px, double py) {
    p.x[i] = round_half_away(px);
    p.y[i] = round_half_away(py);
  });
  pxFill(72, p.x, p.y);
}

// Each side is a world line, so the outline turns with the transform, which Fill_World_Rect does
// not.
void Draw_World_Rect(double x1, double y1, double x2, double y2) {
  Draw_World_Line(x1, y1, x2, y1);
  Draw_World_Line(x2, y1, x2, y2);
  Draw_World_Line(x2, y2, x1, y2);
  Draw_World_Line(x1, y2, x1, y1);
}

void Draw_World_Rect_Centred(double cx, double cy, double w, double h) {
  const double x = cx - w / 2, y = cy - h / 2;
  Draw_World_Rect(x, y, x + w, y + h);
}

void Fill_World_Rect(double x1, double y1, double x2, double y2) { fill_rect_pixels(x1, y1, x2, y2); }

void Fill_World_Rect_Centred(double cx, double cy, double w, double h) {
  const double x = cx - w / 2, y = cy - h / 2;
  Fill_World_Rect(x, y, x + w, y + h);
}

void Clear_World_Rect(double x1, double y1, double x2, double y2) {
  int colour = 0;
  // The caller's colour is read first so that it can be put back after the filling.
  pxQFgc(&colour);
  pxFgc(-1);
  Fill_World_Rect(x1, y1, x2, y2);
  pxFgc(colour);
}

void Draw_World_Circle(double cx, double cy, double r) {
  double xs[73], ys[73];
  circle_points(cx, cy, r, [&](int i, double x, double y) { xs[i] = x, ys[i] = y; });
  // These 71 chords join points 0 to 71; the line after the loop closes the circle as the 72nd.
  for (int i = 1; i <= 71; ++i) Draw_World_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
  Draw_World_Line(xs[71], ys[71], xs[0], ys[0]);
}

void Fill_World_Circle(double cx, double cy, double r) {
  Pixel_Points p(73);
  circle_points(cx, cy, r, [&](int i, double x, double y) { to_pixel(x, y, &p.x[i], &p.y[i]); });
  pxFill(72, p.x, p.y);
}

void Draw_World_Polygon(int n, const double* xs, const double* ys) {
  if (n <= 0 || !xs || !ys) return;
  for (int i = 0; i + 1 < n; ++i) Draw_World_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
  // Closes the outline, so the caller need not repeat the first point; two points are joined there
  // and back.
  Draw_World_Line(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

void Fill_World_Polygon(int n, const double* xs, const double* ys) {
  if (n <= 0 || !xs || !ys) return;
  Pixel_Points p(n);
  for (int i = 0; i < n; ++i) to_pixel(xs[i], ys[i], &p.x[i], &p.y[i]);
  pxFill(n, p.x, p.y);
}

void Fill_World_Band(double x1, double y1, double x2, double y2, double width, const unsigned short* pattern) {
  const double dx = x2 - x1;
  double c = 6.123233995736766e-17, s = 1;  // a vertical segment: cos and sin of 90 degrees
  // A nearly vertical segment skips the division by dx.
  if (dx <= -1e-5 || dx >= 1e-5) {
    const double phi = std::atan((y2 - y1) / dx);
    c = std::cos(phi), s = std::sin(phi);
  }
  // Half the width, set off at right angles to the segment: from (0, 0) to (4, 0) with width 2, a
  // is 0 and b is 1, giving corners at y = 1 and y = -1.
  const double a = s * width / 2, b = c * width / 2;
  const double cx[4] = {x1 - a, x2 - a, x2 + a, x1 + a}, cy[4] = {y1 + b, y2 + b, y2 - b, y1 - b};
  if (pattern) pxSUFA(pattern);
  Fill_World_Polygon(4, cx, cy);
  if (pattern) pxSFA(0);
}

void Animate_Popup_Frame(int x0, int y0, int x1, int y1, int X0, int Y0, int X1, int Y1) {
  int colour = 0;
  pxQFgc(&colour);
  pxFgc(1);
  pxSBop(3);
  const float start[4] = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                          static_cast<float>(y1)};
  const float end[4] = {static_cast<float>(X0), static_cast<float>(Y0), static_cast<float>(X1),
                        static_cast<float>(Y1)};
  float step[4];
  // One sixth of the way per frame: an edge going from 0 to 60 stands at 0, 10, 20 and so on up to
  // 60.
  for (int k = 0; k < 4; ++k) step[k] = (end[k] - start[k]) * 0.16666667f;
  for (int i = 0; i <= 6; ++i) {
    int v[4];
    for (int k = 0; k < 4; ++k) v[k] = static_cast<int>(start[k] + static_cast<float>(i) * step[k]);
    outline(v[0], v[1], v[2], v[3]);
    // Flushed before the pause, so that the outline is on the screen while it lasts.
    pxFlsh();
    VUZSleep(10);
    outline(v[0], v[1], v[2], v[3]);  // exclusive-or: the second drawing erases
  }
  pxFgc(colour);
  pxSBop(0);
}

void Set_Fill_Pattern_Dots() {
  unsigned short rows[16];
  for (int i = 0; i < 16; ++i) rows[i] = i % 2 == 0 ? 0x5555 : 0x0000;
  set_pattern(rows);
}

void Set_Fill_Pattern_Scales() {
  static const unsigned short quad[4] = {0x0810, 0x0660, 0x9189, 0x6006};
  unsigned short rows[16];
  // The four rows repeat four times and fill the 16 exactly.
  for (int i = 0; i < 16; ++i) rows[i] = quad[i % 4];
  set_pattern(rows);
}

void Set_Fill_Pattern_Columns() {
  unsigned short rows[16];
  for (unsigned short& r : rows) r = 0x1111;
  set_pattern(rows);
}

// An earlier block in the record is not freed. The result is 0 in every case, so only a null bits
// pointer shows that there is no block.
int Init_Bit_Array(Bit_Array* record, int n, int value) {
  record->count = n;
  record->value = value;
  record->spare = 0;
  // Rounded up to whole bytes: 8 bits take 1 byte, 9 take 2, and a count of 0 or less takes none.
  const int bytes = n > 0 ? (n + 7) / 8 : 0;
  record->bits = static_cast<unsigned char*>(Alloc_Block(nullptr, bytes, 0));
  if (record->bits) std::memset(record->bits, 0, static_cast<size_t>(bytes));
  return 0;
}

int Text_Draw_Width(const char* text, int font) {
  int extra = 3;
  if (font & 0x10000) {
    // The flag is removed before the font is chosen, and bold counts only through the extra
    // pixels: a text of 40 pixels yields 43, or 45 in bold.
    font &= ~0x10000;
    extra += 2;
  }
  Pop_RFont(font);
  const int w = Text_Pixel_Width(text);
  Push_RFont();
  return w + extra;
}
