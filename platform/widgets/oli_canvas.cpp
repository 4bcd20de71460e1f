// The framebuffer form of the list pages' canvas: the window library's px*
// calls into the current viewport.
#include "platform/widgets/oli_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"

namespace oliview {
namespace {

// Clamping comes before rounding so that a far-off coordinate still fits an int. Halves round away
// from zero: 2.5 gives 3, -2.5 gives -3.
int px(double v) { return static_cast<int>(std::lround(std::clamp(v, -30000.0, 30000.0))); }

// The viewport (corners included); an empty rectangle leaves nothing that
// shows (pxView would turn its corners round).
void set_viewport(int x0, int y0, int x1, int y1) {
  if (x0 > x1 || y0 > y1)
    pxView(-2, -2, -1, -1);
  else
    pxView(x0, y0, x1, y1);
}

}  // namespace

ScreenCanvas::ScreenCanvas() : kept_font_(Current_RFont()) {}
// Cuts still open are undone newest first, which ends at the viewport found before the first
// clip(). Line style and area fill go back to 0.
ScreenCanvas::~ScreenCanvas() {
  while (!kept_viewports_.empty()) unclip();
  Set_RFont(kept_font_);
  pxSLn(0);
  pxSFA(0);
}

void ScreenCanvas::bounds(double* x0, double* y0, double* x1, double* y1) const {
  int a, b, c, d;
  pxQVwp(&a, &b, &c, &d);
  *x0 = a;
  *y0 = b;
  *x1 = c;
  *y1 = d;
}

void ScreenCanvas::clip(double x0, double y0, double x1, double y1) {
  std::array<int, 4> v;
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  // Pushed even when the new cut turns out empty, so that every clip() has its entry for unclip()
  // to take off.
  kept_viewports_.push_back(v);
  // The pixels from x0 up to x1 (not included), likewise in y.
  const int a = std::max(v[0], px(std::ceil(std::min(x0, x1)))), b = std::max(v[1], px(std::ceil(std::min(y0, y1))));
  // Viewport corners are inclusive, hence the - 1: a cut from 10 to 20 shows pixels 10 to 19, and
  // a neighbour starting at 20 shares none of them. With 10.2 to 20.5 it is 11 to 20.
  const int c = std::min(v[2], px(std::ceil(std::max(x0, x1))) - 1);
  const int d = std::min(v[3], px(std::ceil(std::max(y0, y1))) - 1);
  set_viewport(a, b, c, d);  // nothing shows when the rectangles do not meet
}

void ScreenCanvas::unclip() {
  if (kept_viewports_.empty()) return;
  const std::array<int, 4> v = kept_viewports_.back();
  kept_viewports_.pop_back();
  set_viewport(v[0], v[1], v[2], v[3]);
}

void ScreenCanvas::colour(int code) { colour_ = code; }

void ScreenCanvas::line(double x0, double y0, double x1, double y1, int width, int style) {
  pxFgc(colour_);
  pxSLn(style);
  if (width > 1)
    pxTkLn(px(x0), px(y0), px(x1), px(y1), width);
  else
    pxLine(px(x0), px(y0), px(x1), px(y1));
  // The style is library state, and frame() and circle() set none of their own, so a dashed line
  // must not leave it behind.
  pxSLn(0);
}

void ScreenCanvas::frame(double x0, double y0, double x1, double y1) {
  pxFgc(colour_);
  pxFrame(px(x0), px(y0), px(x1), px(y1));
}

void ScreenCanvas::circle(double cx, double cy, double r) {
  pxFgc(colour_);
  // A radius below half a pixel would round to 0; it is drawn as 1 instead.
  pxCirc(px(cx), px(cy), std::max(1, px(r)));
}

// Sets the library's foreground and area fill for the next shape but leaves colour_ alone; the
// outline and text methods set their colour again themselves. The caller has to put the area fill
// back to 0 after drawing.
void ScreenCanvas::use_fill(const CanvasFill& fill) {
  pxSFA(0);
  switch (fill.kind) {
    case CanvasFill::White: pxFgc(WHITE_CI); break;
    case CanvasFill::Colour: pxFgc(fill.colour); break;
    case CanvasFill::Pattern: {
      // Static, so the address given to pxSUFA stays valid after this returns, when polygon() or
      // rect() does the drawing. The next pattern fill overwrites it.
      static unsigned short rows[16];
      std::memcpy(rows, fill.rows, sizeof rows);
      pxFgc(BLACK_CI);
      pxSUFA(rows);
      break;
    }
  }
}

void ScreenCanvas::polygon(const std::vector<std::pair<double, double>>& points, const CanvasFill& fill) {
  // Leaves before use_fill(), so a degenerate shape changes no drawing state.
  if (points.size() < 3) return;
  std::vector<int> xs, ys;
  for (const auto& p : points) {
    xs.push_back(px(p.first));
    ys.push_back(px(p.second));
  }
  use_fill(fill);
  pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
  pxSFA(0);
}

void ScreenCanvas::rect(double x0, double y0, double x1, double y1, const CanvasFill& fill) {
  use_fill(fill);
  pxRect(px(std::min(x0, x1)), px(std::min(y0, y1)), px(std::max(x0, x1)), px(std::max(y0, y1)));
  pxSFA(0);
}

void ScreenCanvas::font(int number) { Set_RFont(number); }

double ScreenCanvas::text_width(const char* text, int length) { return pxTextWidth(text, length); }

void ScreenCanvas::text(double x, double y, const char* text, int length) {
  pxFgc(colour_);
  pxSTxB(0);
  pxText(px(x), px(y), text, length);
}

void ScreenCanvas::box_text(double x0, double y0, double x1, double y1, const char* text, int align) {
  pxFgc(colour_);
  pxSTxB(0);
  pxBTxt(px(std::min(x0, x1)), px(std::min(y0, y1)), px(std::max(x0, x1)), px(std::max(y0, y1)), text, -1, align);
}

namespace {
// Sets every vector text attribute used here afresh, so none carries over from an earlier text.
// Callers reset only the orientation afterwards; height, expansion and spacing stay as set.
void vector_text_setup(int colour, double height, double angle) {
  pxFgc(colour);
  pxChH(height);
  pxExpF(1.0);
  pxSpac(0.0);
  pxOrnt(angle, 0.0);
}
}  // namespace

void ScreenCanvas::turned_text(double x, double y, const char* text, double height, double angle) {
  vector_text_setup(colour_, height, angle);
  pxGTxt(px(x), px(y), text, -1);
  pxOrnt(0.0, 0.0);
}

void ScreenCanvas::turned_box_text(double x0, double y0, double x1, double y1, const char* text, double height,
                                   double angle, int align) {
  vector_text_setup(colour_, height, angle);
  pxGBTt(px(std::min(x0, x1)), px(std::min(y0, y1)), px(std::max(x0, x1)), px(std::max(y0, y1)), text, -1, align);
  pxOrnt(0.0, 0.0);
}


}  // namespace oliview
