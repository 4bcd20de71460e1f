/*
 * Turns arrows, an axis cross, dimension lines and texts, given at world points, into calls of the
 * world drawing and of the px text functions. Shapes are built in a frame turned along their
 * segment, where offsets are plain additions, and are then turned back. A measured dimension runs
 * from the length to its texts, to their width, to the pixel layout and only then to the drawing.
 * Nothing is stored here: the world transform in force at the call decides where things land, so
 * it must be set first.
 */
#include "stelvo/dialogs/world_annotate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/window/draw.h"
#include "platform/fonts/font.h"
#include "stelvo/dialogs/world_draw.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/core/rounding.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int DIMENSION_ANCHOR = 0xD2;
constexpr int FONT_BOLD_BIT = 0x10000;

int length_of(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

// Width of a vector text in the character height (0 for null).
double vector_text_width(const char* text, double height) {
  // Orientation 0 lays the text along x, so a difference of two x values is its width. Height and
  // orientation stay changed afterwards, and the caller must set its own again.
  if (!text) return 0;
  int x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
  pxChH(height);
  pxOrnt(0, 0);
  pxQGTX(text, length_of(text), x, y);
  return x[1] - x[0];
}

// The shift dx is added after the transform, so it stays the same number of pixels at any scale.
void text_at(double x, double y, const char* text, int font, int dx) {
  if (!text) return;
  int px, py;
  World_To_Pixel_Rounded(x, y, &px, &py);
  Pop_RFont(font);
  pxText(px + dx, py, text, length_of(text));
  Push_RFont();
}

}  // namespace

void World_Arrow_Head(double x1, double y1, double x2, double y2, double L_max, double W_max, double* xs,
                      double* ys) {
  const double len = std::hypot(x1 - x2, y1 - y2);
  // A short arrow shrinks its head: with length 4, L_max 10 and W_max 8, both L and W become 4.
  const double L = std::min(len, L_max);
  const double W = std::min(L, W_max);
  const double theta = Line_Angle(x1, y1, x2, y2);
  double px[4] = {x1, x2, x2, x2}, py[4] = {y1, y2, y2, y2};
  Rotate_Points_To_Frame(px, py, 4, 0, 0, theta, 1);
  px[2] = px[1] - L, py[2] = py[1] - W / 2;
  px[3] = px[1] - L, py[3] = py[1] + W / 2;
  Rotate_Points_To_Frame(px, py, 4, 0, 0, -theta, 1);
  // Entry 0, the start of the shaft, is skipped; the tip comes first, which Draw_World_Arrow
  // relies on.
  for (int i = 0; i < 3; ++i) xs[i] = px[i + 1], ys[i] = py[i + 1];
}

void Draw_World_Arrow(double x1, double y1, double x2, double y2, double L_max, double W_max, int filled) {
  double hx[3], hy[3];
  World_Arrow_Head(x1, y1, x2, y2, L_max, W_max, hx, hy);
  Draw_World_Line(x1, y1, x2, y2);
  if (filled == 1) {
    Fill_World_Polygon(3, hx, hy);
  } else {
    Draw_World_Line(hx[1], hy[1], hx[0], hy[0]);
    Draw_World_Line(hx[2], hy[2], hx[0], hy[0]);
  }
}

void Draw_Axis_Cross(double ox, double oy, const char* label_x, const char* label_y, double lx, double ly,
                     double angle, double s) {
  // Ten pixels in world units, so the heads keep their size on screen: s = 50 gives D = 0.2 and a
  // head 0.16 wide. The scale s must not be 0.
  const double D = 10 / s;
  double px[2] = {0, lx / s}, py[2] = {0, ly / s};
  Rotate_Points_From_Frame(px, py, 2, ox, oy, angle, 1);
  // One turned point serves both arrows: its x ends the horizontal one, its y the vertical one.
  const double tx = px[1], ty = py[1];
  Draw_World_Arrow(ox, oy, tx, oy, D, 0.8 * D, 1);
  Draw_World_Arrow(ox, oy, ox, ty, D, 0.8 * D, 1);
  text_at(ox + 0.6 * D, ty, label_y, 0x1000, 0);
  text_at(tx, oy - 0.6 * D, label_x, 0x1000, 0);
}

void Layout_Dimension(int mode, double x1, double y1, double x2, double y2, double W, double e,
                      Dimension_Layout* out) {
  // Pixels given for one coordinate become world values by the inverse of
  // the transform for the angle 0, as the callers expect at any angle.
  const double sx = Get_World_Scale_X(), sy = Get_World_Scale_Y();
  double wx0 = 0, wy0 = 0;
  Pixel_To_World(&wx0, &wy0);  // the transform's origin, at the angle 0
  // With sy = -50 and an origin at y = 3, pixel 100 becomes 100 / -50 + 3 = 1.
  if (mode == 0) {
    y1 = y1 / sy + wy0;
    y2 = y2 / sy + wy0;
  } else if (mode == 1) {
    x1 = x1 / sx + wx0;
    x2 = x2 / sx + wx0;
  }
  const double theta = Line_Angle(x1, y1, x2, y2);
  double f[2] = {x1, x2}, g[2] = {y1, y2};
  Rotate_Points_To_Frame(f, g, 2, 0, 0, theta, 1);
  const double X1 = f[0], Y1 = g[0], X2 = f[1], Y2 = g[1];
  // Pixel distances become world lengths; the absolute value keeps them positive when sy is
  // negative.
  const double T = 5 / std::fabs(sx), O = e / std::fabs(sy), H = 10 / std::fabs(sy);
  // The sign makes the line overrun both ends outwards in either direction: with T = 0.1, ends 0
  // and 4 give -0.1 and 4.1, ends 4 and 0 give 4.1 and -0.1.
  const double sign = X2 >= X1 ? 1 : -1, Xm = (X1 + X2) / 2;
  // Entries 0 to 5 are three pairs of line ends, 6 is the text anchor and 7 the raised one; the
  // copying loop below depends on this order.
  double px[8] = {X1 - sign * T, X2 + sign * T, X1, X1, X2, X2, Xm, Xm - sign * W / (2 * std::fabs(sx))};
  double py[8] = {Y1, Y2, Y1 - T, Y1 + O, Y2 - T, Y2 + O, Y1 + H, Y1 + H + sign * O / 2};
  Rotate_Points_To_Frame(px, py, 8, 0, 0, -theta, 1);
  int ix[8], iy[8];
  for (int i = 0; i < 8; ++i) World_To_Pixel_Rounded(px[i], py[i], &ix[i], &iy[i]);
  for (int k = 0; k < 3; ++k) {
    out->lines[k][0] = ix[2 * k], out->lines[k][1] = iy[2 * k];
    out->lines[k][2] = ix[2 * k + 1], out->lines[k][3] = iy[2 * k + 1];
  }
  out->text_x = ix[6], out->text_y = iy[6];
  out->raised_x = ix[7], out->raised_y = iy[7];
  out->orientation = PI - theta;
}

void Draw_Dimension(int mode, double x1, double y1, double x2, double y2, const char* text, const char* raised,
                    double e) {
  // Expansion and spacing come before the measuring, since the measured widths must be those of
  // the letters drawn later.
  pxExpF(0.7);
  pxSpac(0.1);
  const double W = vector_text_width(text, 12) + vector_text_width(raised, 8.4);
  Dimension_Layout d;
  Layout_Dimension(mode, x1, y1, x2, y2, W, e, &d);
  for (const auto& l : d.lines) pxLine(l[0], l[1], l[2], l[3]);
  // Set only now because measuring has put the orientation back to 0 and left another height.
  pxOrnt(d.orientation, 0);
  pxChH(12);
  if (length_of(text) > 0) pxGBTt(d.text_x, d.text_y, d.text_x, d.text_y, text, length_of(text), DIMENSION_ANCHOR);
  pxChH(8.4);
  if (length_of(raised) > 0)
    pxGBTt(d.raised_x, d.raised_y, d.raised_x, d.raised_y, raised, length_of(raised), DIMENSION_ANCHOR);
}

// Works in centimetres: 0.365 gives "36" with a raised "5", 1.365 gives "1.36" with a raised "5",
// and 1.368 gives "1.37".
int Dimension_Value_Texts(double length, char* text, char* raised) {
  text[0] = raised[0] = '\0';
  const double L = Round_To_Decimals(length, 3);
  if (L < 0.01) return 0;
  const double V = 100 * L;
  // The small addition keeps a product just below a whole number from losing a centimetre: 100 *
  // 0.29 is slightly under 29 in binary.
  int n = static_cast<int>(V + 0.0001);
  const double f = V - n;
  const double fr = Round_To_Decimals(f, 2);
  const bool half = fr >= 0.25 && fr < 0.74999;
  if (L < 1) {
    if (half) {
      std::snprintf(text, 16, "%d", n);
      std::strcpy(raised, "5");
    } else {
      std::snprintf(text, 16, "%.0f", V);
    }
  } else {
    // From three quarters of a centimetre on, the value goes up to the next whole one; below 1 m
    // the "%.0f" format does this.
    if (Round_To_Decimals(f - 0.75, 2) >= 0) ++n;
    std::snprintf(text, 16, "%.2f", n * 0.01);
    if (half) std::strcpy(raised, "5");
  }
  return 1;
}

// The length is taken from the coordinates as given, so in mode 0 it is a world length only when
// the pixel values y1 and y2 are equal, and in mode 1 likewise for x1 and x2.
void Draw_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double e) {
  char text[16], raised[2];
  if (!Dimension_Value_Texts(std::hypot(x2 - x1, y2 - y1), text, raised)) return;
  Draw_Dimension(mode, x1, y1, x2, y2, text, raised, e);
}

void Draw_World_Text(double x, double y, const char* text, int font, int bold) {
  text_at(x, y, text, font, 0);
  // Bold is a second pass one pixel to the right.
  if (bold != 0) text_at(x, y, text, font, 1);
}

void Draw_World_Text_Plain(double x, double y, const char* text, int font) { text_at(x, y, text, font, 0); }

void Draw_World_Text_Bold(double x, double y, const char* text, int font) { Draw_World_Text(x, y, text, font, 1); }

void Draw_World_Text_Right(double x, double y, const char* text, int font) {
  if (!text) return;
  const int b = (font & FONT_BOLD_BIT) ? 2 : 0;
  const int w = Text_Pixel_Width_Font(text, font & ~FONT_BOLD_BIT);
  // A text 40 pixels wide starts 38 pixels left of the point, with the bold bit 40.
  text_at(x, y, text, font, -(w + b - 2));
}

// The two parts are added: h = 4 and v = 4 give 0xD1 + 1 = 0xD2, the value of DIMENSION_ANCHOR.
int Boxed_Text_Anchor(int h, int v) {
  const int row = h == 0 ? 0xC9 : h == 4 ? 0xD1 : 0xE1;
  return row + (v == 1 ? 3 : v == 4 ? 1 : 0);
}

void Draw_World_Text_Boxed(double x, double y, const char* text, int font, int h_mode, int v_mode) {
  if (!text) return;
  int px, py;
  World_To_Pixel_Rounded(x, y, &px, &py);
  Pop_RFont(font);
  pxBTxt(px - 5, py - 5, px + 5, py + 5, text, length_of(text), Boxed_Text_Anchor(h_mode, v_mode));
  Push_RFont();
}
