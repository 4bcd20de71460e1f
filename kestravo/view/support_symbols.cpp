/*
 * Turns a node's three support values into screen shapes or plot records. On the screen
 * supportSymbol derives two unit directions from the angle, picks a shape by the sign of a value
 * and hands node, size and direction to the shape routines, which map their local coordinates
 * through a SymbolFrame. Later shapes cover earlier ones, so the order of the draws is part of the
 * picture. The plot side draws no lines itself: it writes one record per nonzero value, whose name
 * carries the choice between fixed and spring.
 */
#include "kestravo/view/support_symbols.h"

#include <cmath>

#include "kestravo/view/plot_records.h"
#include "kestravo/view/window_library.h"
#include "platform/runtime/angles.h"

namespace view {

namespace {

// The pixel mapping of one symbol.
struct SymbolFrame {
  float x, y, s, c, d;
  // With size 20 and direction (1, 0) at the node (100, 100) the spring point (0.25, 0.26) lands
  // on x = 100 + 5 = 105 and y = 100 + 5.2, cut to 105.
  int px(float lx, float ly) const { return int(x + s * (lx * c - ly * d)); }
  int py(float lx, float ly) const { return int(y + s * (lx * d + ly * c)); }
  // The shift is added after the cut to whole pixels, so a shifted copy keeps exactly the slope
  // and length of the unshifted line.
  void line(float x1, float y1, float x2, float y2, int dx = 0, int dy = 0) const {
    pxLine(px(x1, y1) + dx, py(x1, y1) + dy, px(x2, y2) + dx, py(x2, y2) + dy);
  }
};

constexpr float springPoints[9][2] = {{0, 0},       {0, 0.2f},      {0.25f, 0.26f}, {-0.25f, 0.38f}, {0.25f, 0.5f},
                                      {-0.25f, 0.62f}, {0.25f, 0.74f}, {0, 0.8f},      {0, 1.0f}};
constexpr float springHatch[6][4] = {{-0.35f, 1.0f, -0.1f, 1.25f}, {-0.25f, 1.0f, 0, 1.25f},
                                     {-0.15f, 1.0f, 0.1f, 1.25f},  {-0.05f, 1.0f, 0.2f, 1.25f},
                                     {0.05f, 1.0f, 0.3f, 1.25f},   {0.15f, 1.0f, 0.4f, 1.25f}};

// The clamp of a fixed rotation: 24 x 8 pixels, three bytes a row.
constexpr unsigned char clampBitmap[8 * 3] = {0x70, 0x00, 0x36, 0x88, 0x0F, 0x49, 0x82, 0x20, 0x49, 0x83, 0x6F, 0x49,
                                              0x8A, 0xA0, 0x36, 0x72, 0x20, 0x00, 0x02, 0x20, 0x00, 0x02, 0x20, 0x00};

// The direction (1, 0) or (0, 1) turned by the angle.
void turned(float c, float d, float angle, float* tc, float* td) {
  // An angle of 90 turns (1, 0) into (0, -1): local y, which ran down the screen, then runs to the
  // right.
  const double a = Deg_To_Rad(angle);
  *tc = float(c * std::cos(a) + d * std::sin(a));
  *td = float(-c * std::sin(a) + d * std::cos(a));
}

// A symbol drawn first in the halo colour at the four diagonal one-pixel
// offsets, then in its colour at the node.
template <class Draw>
void withHalo(int x, int y, int colour, int halo, Draw draw) {
  static constexpr int offsets[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  // The halo copies go first; the coloured symbol, drawn last, covers their overlap and leaves a
  // thin outline around itself.
  for (const auto& o : offsets) draw(float(x + o[0]), float(y + o[1]), halo);
  draw(float(x), float(y), colour);
}

void supportSymbol(int x, int y, float valueY, float valueRotation, float valueX, int symbolColour, int outlineColour,
                   float scale, float angle) {
  float xc, xd, yc, yd;
  // At angle 0 the symbol of the x value hangs below the node, while (0, 1) sends the symbol of
  // the y value to its left.
  turned(1, 0, angle, &xc, &xd);
  turned(0, 1, angle, &yc, &yd);
  const float fixedSize = 18 * scale, springSize = 20 * scale;
  // The sign decides per axis: fixed symbol, spring or, at 0, nothing. A fixed support gets no
  // halo; the outline colour is its fill.
  if (valueX < 0) drawFixedSupportSymbol(float(x), float(y), fixedSize, xc, xd, symbolColour, outlineColour);
  if (valueY < 0) drawFixedSupportSymbol(float(x), float(y), fixedSize, yc, yd, symbolColour, outlineColour);
  if (valueX > 0)
    withHalo(x, y, symbolColour, outlineColour,
             [&](float px, float py, int colour) { drawSpringSymbol(px, py, springSize, xc, xd, colour); });
  if (valueY > 0)
    withHalo(x, y, symbolColour, outlineColour,
             [&](float px, float py, int colour) { drawSpringSymbol(px, py, springSize, yc, yd, colour); });
  if (valueRotation != 0)
    withHalo(x, y, symbolColour, outlineColour,
             [&](float px, float py, int colour) { drawRotationSpringSymbol(px, py, springSize, xc, xd, colour); });
  // The clamp fills x - 22 to x + 1 and y - 28 to y - 21, which is its 24 x 8 pixels; neither
  // scale nor angle enters here.
  if (valueRotation < 0) pxMask(x - 22, y - 28, x + 1, y - 21, clampBitmap, 3, outlineColour);
}

void supportRecord(FILE* file, float x, float y, float size, float angle, const char* name) {
  std::fprintf(file, "35 %.6g %.6g %.6g %.6g %s\n", x, y, size, angle, name);
}

}  // namespace

void drawSpringSymbol(float x, float y, float size, float c, float d, int colour) {
  const SymbolFrame f{x, y, size, c, d};
  pxFgc(colour);
  for (int k = 0; k + 1 < 9; ++k)
    f.line(springPoints[k][0], springPoints[k][1], springPoints[k + 1][0], springPoints[k + 1][1]);
  f.line(-0.35f, 1.0f, 0.35f, 1.0f);
  for (const auto& h : springHatch) f.line(h[0], h[1], h[2], h[3]);
}

void drawFixedSupportSymbol(float x, float y, float size, float c, float d, int outlineColour, int fillColour) {
  const SymbolFrame f{x, y, size, c, d};
  const float corners[3][2] = {{0, 0}, {0.3f, 0.7f}, {-0.3f, 0.7f}};
  // The fill comes first because the outline runs over its border pixels.
  pxFgc(fillColour);
  pxTri(f.px(corners[0][0], corners[0][1]), f.py(corners[0][0], corners[0][1]), f.px(corners[1][0], corners[1][1]),
        f.py(corners[1][0], corners[1][1]), f.px(corners[2][0], corners[2][1]), f.py(corners[2][0], corners[2][1]));
  pxFgc(outlineColour);
  for (int k = 0; k < 3; ++k)
    f.line(corners[k][0], corners[k][1], corners[(k + 1) % 3][0], corners[(k + 1) % 3][1]);
  static constexpr int offsets[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (const auto& o : offsets) f.line(0.3f, 0.9f, -0.3f, 0.9f, o[0], o[1]);
}

void drawRotationSpringSymbol(float x, float y, float size, float c, float d, int colour) {
  const SymbolFrame f{x, y, size, c, d};
  pxFgc(colour);
  f.line(0, 0, -0.25f, -0.25f);
  // Cut to whole pixels: 0.3 of the size 20 gives 6.
  const int r = int(0.3f * size);
  pxArc(r, r, f.px(-0.25f, -0.5f), f.py(-0.25f, -0.5f), f.px(-0.5f, -0.5f), f.py(-0.5f, -0.5f), f.px(-0.25f, -0.25f),
        f.py(-0.25f, -0.25f));
  f.line(-0.5f, -0.5f, -0.75f, -0.75f);
  f.line(-0.5f, -1.0f, -1.0f, -0.5f);
  f.line(-0.5f, -1.0f, -1.0f, -0.5f, -1, 0);
}

void drawSupportSymbol(int x, int y, float valueY, float valueRotation, float valueX, int symbolColour,
                       int outlineColour) {
  supportSymbol(x, y, valueY, valueRotation, valueX, symbolColour, outlineColour, 1, 0);
}

void drawSupportSymbolRotated(int x, int y, float valueY, float valueRotation, float valueX, int symbolColour,
                              int outlineColour, float scale, float angle) {
  supportSymbol(x, y, valueY, valueRotation, valueX, symbolColour, outlineColour, scale, angle);
}

void plotSupportSprings(FILE* file, float x, float y, float valueY, float valueRotation, float valueX, float factor,
                        float angle) {
  const float size = 70 * plotSection().markScale * factor;
  if (valueX != 0) supportRecord(file, x, y, size, angle, valueX < 0 ? "P-Fest" : "P-Feder");
  // The y record stands at right angles to the x record, as the two directions do on the screen.
  if (valueY != 0) supportRecord(file, x, y, size, angle + 90, valueY < 0 ? "P-Fest" : "P-Feder");
  if (valueRotation != 0) supportRecord(file, x, y, size, angle, valueRotation < 0 ? "M-Fest" : "M-Feder");
}

}  // namespace view
