// The library's built-in symbols (message boxes, "#....RPC" pictures).
#include <algorithm>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/internal.h"

namespace zw {

// Kinds 1, 2 and 4 are a white letter on a disc, 3 is the warning triangle, 5 the hourglass;
// another kind draws nothing. Only the hourglass reads frame, background and fill, where a
// negative value means its own default. The foreground colour is put back at the end.
void draw_symbol(int kind, int x, int y, int size, int frame, int background, int fill) {
  int keep;
  pxQFgc(&keep);
  int cx = x + size / 2, cy = y + size / 2, r = size / 2 - 1;
  auto disc = [&](int colour) {
    pxFgc(colour);
    for (int k = 0; k <= r; ++k) pxCirc(cx, cy, k);
    for (int k = 0; k < r; ++k) pxCirc(cx, cy, k);  // closes the gaps of the rings
  };
  auto letter = [&](const char* t) {
    pxFgc(15);
    Pop_RFont(0x11004);
    // 2 + 16 centres the letter both ways in the symbol's square.
    pxBTxt(x, y, x + size - 1, y + size - 1, t, -1, 192 + 2 + 16);
    Push_RFont();
  };
  switch (kind) {
    case 1: disc(Nearest_RGB_Color(0, 90, 200)); letter("i"); break;
    case 2: disc(Nearest_RGB_Color(0, 120, 60)); letter("?"); break;
    case 4: disc(Nearest_RGB_Color(200, 0, 0)); letter("X"); break;
    case 3: {
      int xs[3] = {cx, x + size - 1, x}, ys[3] = {y, y + size - 1, y + size - 1};
      pxFgc(Nearest_RGB_Color(240, 190, 0));
      pxFill(3, xs, ys);
      pxFgc(0);
      Pop_RFont(0x11004);
      // The box starts a quarter down, so the mark is centred in the wide part of the triangle,
      // not in its tip.
      pxBTxt(x, y + size / 4, x + size - 1, y + size - 1, "!", -1, 192 + 2 + 16);
      Push_RFont();
      break;
    }
    case 5: {
      // Hourglass: two triangles in a frame.
      int top = y + 2, bottom = y + size - 3, left = x + size / 5, right = x + size - 1 - size / 5;
      // With a negative background the screen stays visible around the glass.
      if (background >= 0) {
        pxFgc(background);
        pxRect(x, y, x + size - 1, y + size - 1);
      }
      pxFgc(frame >= 0 ? frame : Nearest_RGB_Color(120, 80, 30));
      pxRect(left - 2, top - 2, right + 2, top);
      pxRect(left - 2, bottom, right + 2, bottom + 2);
      int xs1[3] = {left, right, cx}, ys1[3] = {top + 1, top + 1, cy};
      int xs2[3] = {cx, right, left}, ys2[3] = {cy, bottom - 1, bottom - 1};
      // The fills come before the lines, which would otherwise be painted over at the slanted
      // edges. With size 32 the glass spans x + 6 to x + 25 and y + 2 to y + 29.
      pxFgc(fill >= 0 ? fill : Nearest_RGB_Color(230, 200, 120));
      pxFill(3, xs1, ys1);
      pxFill(3, xs2, ys2);
      pxFgc(frame >= 0 ? frame : 0);
      pxLine(left, top + 1, cx, cy);
      pxLine(right, top + 1, cx, cy);
      pxLine(left, bottom - 1, cx, cy);
      pxLine(right, bottom - 1, cx, cy);
      break;
    }
    default: break;
  }
  pxFgc(keep);
}

}  // namespace zw
