// The ruler around the picture.
#include "platform/window/lineal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/fonts/font.h"
#include "platform/numfmt/numfmt.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"

namespace zw {
namespace {

struct Ruler {
  int band = 16;
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // whole rectangle
  int bg = 15, fg = 0, accent = 12;
  int type = 10;
  LINEAL_TO_PIXEL_FCT mx = nullptr, my = nullptr;
  LINEAL_TO_MODEL_FCT px = nullptr, py = nullptr;
  bool cursor = false;
  int cx = -1, cy = -1;  // where the cursor marks stand
  std::vector<double> xs, ys;
};
Ruler g;

// The marks of the mouse position in both bands, drawn by exclusive or (a
// second drawing removes them); pixels under a floating window are left
// alone, so that the marks never draw across it.
void marks() {
  if (g.x1 < g.x0 || g.cx < 0) return;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(g.x0, g.y0, g.x1, g.y1);
  int op = pxQBop();
  pxSBop(3);
  pxFgc(g.accent);
  if (g.cx > g.x0 + g.band && g.cx <= g.x1)
    for (int y = g.y0; y < g.y0 + g.band; ++y)
      if (!move_win_covers(g.cx, y)) pxDot(g.cx, y);
  if (g.cy > g.y0 + g.band && g.cy <= g.y1)
    for (int x = g.x0; x < g.x0 + g.band; ++x)
      if (!move_win_covers(x, g.cy)) pxDot(x, g.cy);
  pxSBop(op);
  pxView(vx0, vy0, vx1, vy1);
  pxFlsh();
}

// Ticks and labels of one band between the pixel ends a and b.
void band(bool horizontal, int a, int b, std::vector<double>& labels) {
  labels.clear();
  LINEAL_TO_MODEL_FCT to_model = horizontal ? g.px : g.py;
  LINEAL_TO_PIXEL_FCT to_pixel = horizontal ? g.mx : g.my;
  double m0, m1;
  if (to_model && to_pixel) {
    m0 = to_model(a);
    m1 = to_model(b);
  } else {
    m0 = 0;
    m1 = b - a;
  }
  double lo = std::min(m0, m1), hi = std::max(m0, m1);
  int n = std::max(1, (b - a) / 60);
  double step = calcNumberStep(lo, hi, n);
  if (!(step > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return;
  char fmt[30];
  numberFormat(lo, hi, 0, 8, 4, 4, fmt);
  Pop_RFont(2);
  for (double v = std::ceil(lo / step) * step; v <= hi + step * 1e-9 && labels.size() < 1000; v += step) {
    int p = to_pixel ? to_pixel(static_cast<float>(v)) : a + static_cast<int>(std::lround(v));
    if (p < a || p > b) continue;
    labels.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    const char* t = formatNumberFormat(fmt, labels.back(), nullptr);
    pxFgc(g.fg);
    if (horizontal) {
      pxLine(p, g.y0 + g.band - 5, p, g.y0 + g.band - 1);
      pxText(p + 2, g.y0 + g.band - 6, t, -1);
    } else {
      pxLine(g.x0 + g.band - 5, p, g.x0 + g.band - 1, p);
      pxBTxt(g.x0, p - 40, g.x0 + g.band - 6, p, t, -1, 192 + 2 + 32 + 256);
    }
    // minor ticks
    for (int k = 1; k < 5; ++k) {
      double w = v + k * step / 5;
      int q = to_pixel ? to_pixel(static_cast<float>(w)) : a + static_cast<int>(std::lround(w));
      if (q < a || q > b) continue;
      if (horizontal)
        pxLine(q, g.y0 + g.band - 3, q, g.y0 + g.band - 1);
      else
        pxLine(g.x0 + g.band - 3, q, g.x0 + g.band - 1, q);
    }
  }
  Push_RFont();
}

}  // namespace

void lineal_labels(std::vector<double>* xs, std::vector<double>* ys) {
  if (xs) *xs = g.xs;
  if (ys) *ys = g.ys;
}

}  // namespace zw

using zw::g;

void Set_Lineal_Viewport(int band, int x0, int y0, int x1, int y1) {
  g.band = std::clamp(band, 0, 100);
  g.x0 = std::min(x0, x1);
  g.y0 = std::min(y0, y1);
  g.x1 = std::max(x0, x1);
  g.y1 = std::max(y0, y1);
}

void Get_Lineal_Viewport(int* x0, int* y0, int* x1, int* y1) {
  if (x0) *x0 = g.x0 + g.band;
  if (y0) *y0 = g.y0 + g.band;
  if (x1) *x1 = g.x1;
  if (y1) *y1 = g.y1;
}

void Set_Lineal_Color(int background, int foreground, int accent) {
  g.bg = background;
  g.fg = foreground;
  g.accent = accent;
}

void Set_Lineal_Type(int type) { g.type = type; }

void Set_Lineal_Transform(LINEAL_TO_PIXEL_FCT mx, LINEAL_TO_PIXEL_FCT my, LINEAL_TO_MODEL_FCT px,
                          LINEAL_TO_MODEL_FCT py) {
  g.mx = mx;
  g.my = my;
  g.px = px;
  g.py = py;
}

void Draw_Lineal() {
  if (g.x1 < g.x0 || g.band <= 0) return;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  bool had_cursor = g.cursor;
  if (had_cursor) Lineal_Cursor(0);
  pxView(g.x0, g.y0, g.x1, g.y1);
  pxFgc(g.bg);
  pxRect(g.x0, g.y0, g.x1, g.y0 + g.band - 1);
  pxRect(g.x0, g.y0, g.x0 + g.band - 1, g.y1);
  pxFgc(g.fg);
  pxLine(g.x0 + g.band - 1, g.y0 + g.band - 1, g.x1, g.y0 + g.band - 1);
  pxLine(g.x0 + g.band - 1, g.y0 + g.band - 1, g.x0 + g.band - 1, g.y1);
  pxView(g.x0 + g.band, g.y0, g.x1, g.y0 + g.band - 1);
  zw::band(true, g.x0 + g.band, g.x1, g.xs);
  pxView(g.x0, g.y0 + g.band, g.x0 + g.band - 1, g.y1);
  zw::band(false, g.y0 + g.band, g.y1, g.ys);
  pxView(vx0, vy0, vx1, vy1);
  // The labelled ranges go to the trace: "X first last Y first last".
  auto range = [](const std::vector<double>& v) {
    char text[64] = " -";
    if (!v.empty()) std::snprintf(text, sizeof text, " %g %g", v.front(), v.back());
    return std::string(text);
  };
  zw::trace("lineal", "X" + range(g.xs) + " Y" + range(g.ys));
  pxFlsh();
  if (had_cursor) Lineal_Cursor(1);
}

// On again while on, the marks move to where the mouse is now.
int Lineal_Cursor(int on) {
  int old = g.cursor ? 1 : 0;
  if (on && g.cursor && (g.cx != M_XPOS || g.cy != M_YPOS)) {
    zw::marks();  // the marks follow the mouse: off at the old place
    g.cursor = false;
  }
  if (on && !g.cursor) {
    g.cx = M_XPOS;
    g.cy = M_YPOS;
    g.cursor = true;
    zw::marks();
  } else if (!on && g.cursor) {
    zw::marks();  // exclusive or: drawing again removes them
    g.cursor = false;
  }
  return old;
}
