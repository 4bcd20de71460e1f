#include "kestravo/app/mode_symbols.h"

#include <algorithm>
#include <cstdlib>

#include "kestravo/app/screen_setup.h"
#include "platform/palette/colour.h"

namespace kestravo {
namespace {

// Drawing into a mask; points outside it are dropped.
class MaskPainter {
 public:
  ModeMask bits{};

  void dot(int x, int y) {
    if (x < 0 || y < 0 || x >= modeSymbolWidth || y >= modeSymbolHeight) return;
    bits[size_t(y * modeSymbolRowBytes + x / 8)] |= (unsigned char)(0x80 >> (x % 8));
  }
  void fill(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) dot(x, y);
  }
  void frame(int x0, int y0, int x1, int y1) {
    fill(x0, y0, x1, y0), fill(x0, y1, x1, y1), fill(x0, y0, x0, y1), fill(x1, y0, x1, y1);
  }
  void line(int x0, int y0, int x1, int y1) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i)
      dot(x0 + (x1 - x0) * i / std::max(steps, 1), y0 + (y1 - y0) * i / std::max(steps, 1));
  }
};

// Graphic view: an L-shaped wall on the ground, shaded.
ModeSymbol graphicView(bool coloured) {
  MaskPainter outline, ground, body, light;
  outline.frame(14, 4, 21, 25);   // stem
  outline.frame(8, 25, 36, 29);   // base slab
  ground.line(2, 30, 45, 30);
  for (int x = 2; x < 46; x += 4) ground.line(x, 31, x + 2, 29);
  body.fill(15, 5, 20, 24);
  body.fill(9, 26, 35, 28);
  light.fill(22, 8, 40, 24);  // soil behind the stem
  if (!coloured) {
    // Another black picture: the wall filled in, without colour.
    outline.fill(15, 5, 20, 24);
    outline.fill(9, 26, 35, 28);
    return {outline.bits, {}};
  }
  return {outline.bits, {{MGREY_CI, ground.bits}, {lightColour, light.bits}, {WHITE_CI, body.bits}}};
}

// Line graphics: axes, a grid and two curves.
ModeSymbol lineGraphics() {
  MaskPainter frame, axes, grid, first, marks, second;
  frame.frame(0, 0, 47, 31);
  axes.fill(4, 2, 4, 28), axes.fill(4, 28, 45, 28);
  for (int x = 12; x < 46; x += 8) grid.fill(x, 3, x, 27);
  for (int y = 6; y < 28; y += 7) grid.fill(5, y, 45, y);
  first.line(5, 26, 18, 8), first.line(18, 8, 30, 20), first.line(30, 20, 44, 4);
  for (int x : {5, 18, 30, 44}) marks.fill(x - 1, 27, x + 1, 29);
  second.line(5, 16, 20, 24), second.line(20, 24, 44, 14);
  return {frame.bits,
          {{DGREY_CI, axes.bits}, {WHITE_CI, grid.bits}, {RED_CI, first.bits}, {WHITE_CI, marks.bits},
           {BLUE_CI, second.bits}}};
}

// Tables: rows and columns under a coloured heading.
ModeSymbol tables() {
  MaskPainter frame, cells, heading;
  frame.frame(0, 0, 47, 31);
  for (int y = 10; y < 31; y += 5) cells.fill(1, y, 46, y);
  for (int x : {14, 30}) cells.fill(x, 10, x, 30);
  heading.fill(1, 1, 46, 8);
  return {frame.bits, {{MGREY_CI, cells.bits}, {RED_CI, heading.bits}}};
}

}  // namespace

std::array<ModeSymbol, 3> modeSymbols(bool colouredGraphicView) {
  return {graphicView(colouredGraphicView), lineGraphics(), tables()};
}

}  // namespace kestravo
