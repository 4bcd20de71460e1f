// Lines, filled shapes, masks, patterns and contour bands.
#include "platform/window/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/internal.h"

namespace zw {
namespace {

// Keeps the current drawing settings and turns lines, shapes, masks and contour triangles into
// single pixels for plot. The setters change one shared state that lasts until the next change, so
// code that borrows the foreground colour has to restore it. Polygons, thick lines and contour
// triangles share fill_polygon, which collects pixels in a mask first and so draws each one once.
// Contour colouring has its own state: pxSCnt fills a slot, and pxQCnt and pxCnt3 read it. The
// drawing calls make sure of the screen first and report with drawn() when pixels are done.
struct DrawState {
  int fg = 0;
  int bg = 15;
  int op = 0;
  int line_style = 0;
  unsigned user_pattern = 0xFFFFFFFF;
  int line_width = 1;
  bool fill_on = false;
  unsigned short fill[16] = {};
};
DrawState g;

unsigned style_pattern() {
  switch (g.line_style) {
    case 1: return 0xAAAAAAAAu;  // dotted
    case 2: return 0xFFF0FFF0u;  // dashed
    case 3: return 0xFFC3FFC3u;  // dash-dot
    case 4: return g.user_pattern;
    default: return 0xFFFFFFFFu;
  }
}

// Pixels of a Bresenham line, each once.
template <class F>
void line_pixels(int x1, int y1, int x2, int y2, F f) {
  // Steps in x and in y are decided separately from one error term, so a round may make both and
  // move diagonally. From (0, 0) to (3, 1) the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    f(x1, y1);
    // Tested after the pixel is passed on, so both ends are included and equal ends give one
    // pixel.
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// Fills a polygon (even-odd interior plus its outline), each pixel once;
// pixel(x, y) draws one pixel.
template <class F>
void fill_polygon(const std::vector<double>& px, const std::vector<double>& py, F pixel) {
  size_t n = px.size();
  if (n == 0) return;
  Screen& s = screen();
  double minx = *std::min_element(px.begin(), px.end()), maxx = *std::max_element(px.begin(), px.end());
  double miny = *std::min_element(py.begin(), py.end()), maxy = *std::max_element(py.begin(), py.end());
  // The box is cut to the view, so the mask covers only the visible part of a large polygon.
  int bx0 = std::max(static_cast<int>(std::floor(minx)), s.vx0);
  int bx1 = std::min(static_cast<int>(std::ceil(maxx)), s.vx1);
  int by0 = std::max(static_cast<int>(std::floor(miny)), s.vy0);
  int by1 = std::min(static_cast<int>(std::ceil(maxy)), s.vy1);
  if (bx0 > bx1 || by0 > by1) return;
  int w = bx1 - bx0 + 1, h = by1 - by0 + 1;
  std::vector<unsigned char> mask(static_cast<size_t>(w) * h, 0);
  auto mark = [&](int x, int y) {
    // The outline is walked in full and may leave the clipped box, so each pixel is tested here.
    if (x >= bx0 && x <= bx1 && y >= by0 && y <= by1) mask[static_cast<size_t>(y - by0) * w + (x - bx0)] = 1;
  };
  std::vector<double> xs;
  for (int y = by0; y <= by1; ++y) {
    xs.clear();
    for (size_t i = 0; i < n; ++i) {
      size_t j = (i + 1) % n;
      double ya = py[i], yb = py[j];
      // A horizontal edge has no single crossing and would divide by zero; the outline pass below
      // covers it.
      if (ya == yb) continue;
      double lo = std::min(ya, yb), hi = std::max(ya, yb);
      // The upper end is left out, so a corner shared by two edges counts once: with edges over 0
      // to 5 and 5 to 10, row 5 meets only the second. This keeps the crossings in pairs.
      if (y < lo || y >= hi) continue;
      xs.push_back(px[i] + (y - ya) * (px[j] - px[i]) / (yb - ya));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      // The small tolerance keeps a pixel whose crossing is off by rounding, such as 2.0000000001
      // for column 2.
      int a = static_cast<int>(std::ceil(xs[k] - 1e-9)), b = static_cast<int>(std::floor(xs[k + 1] + 1e-9));
      for (int x = std::max(a, bx0); x <= std::min(b, bx1); ++x) mark(x, y);
    }
  }
  // Marks the outline too, so slivers that miss the pixel grid still show. The remainder joins the
  // last point to the first.
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    line_pixels(static_cast<int>(std::lround(px[i])), static_cast<int>(std::lround(py[i])),
                static_cast<int>(std::lround(px[j])), static_cast<int>(std::lround(py[j])), mark);
  }
  for (int y = by0; y <= by1; ++y)
    for (int x = bx0; x <= bx1; ++x)
      if (mask[static_cast<size_t>(y - by0) * w + (x - bx0)]) pixel(x, y);
}

bool pattern_allows(int x, int y) {
  if (!g.fill_on) return true;
  // The pattern is tied to screen positions, not to the shape, so neighbouring shapes continue it
  // without a seam. Pixel (17, 3) tests bit 14 of row 3.
  return (g.fill[y & 15] >> (15 - (x & 15))) & 1;
}

void fill_plain(const std::vector<double>& px, const std::vector<double>& py) {
  unsigned rgb = fg_rgb();
  fill_polygon(px, py, [&](int x, int y) {
    if (pattern_allows(x, y)) plot(x, y, rgb);
  });
}

// The limits separate value bands and must be ascending for the search in pxQCnt. N limits make N
// + 1 bands, with one colour for each.
struct ContourSlot {
  std::vector<float> limits;
  std::vector<short> colours;
};
ContourSlot g_slots[16];

// Plots a set of pixels once each (curves whose steps may repeat pixels).
void plot_unique(std::vector<std::pair<int, int>>& pts, unsigned rgb) {
  // Sorting brings equal pixels together, which unique needs, as it removes only neighbours.
  std::sort(pts.begin(), pts.end());
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  for (auto& p : pts) plot(p.first, p.second, rgb);
}

}  // namespace

int raster_op() { return g.op; }
unsigned fg_rgb() { return colour_rgb(g.fg); }
unsigned bg_rgb() { return colour_rgb(g.bg); }
int fg_colour() { return g.fg; }

// The second colour is drawn last and takes the two corners shared by both pairs of sides. The
// foreground colour is left changed, so callers must restore it if they need it.
void edges(int x0, int y0, int x1, int y1, int top_left, int bottom_right) {
  pxFgc(top_left);
  pxLine(x0, y0, x1, y0);
  pxLine(x0, y0, x0, y1);
  pxFgc(bottom_right);
  pxLine(x1, y0, x1, y1);
  pxLine(x0, y1, x1, y1);
}

void framed_box(int x0, int y0, int x1, int y1, int face, int frame, int top_left, int bottom_right) {
  pxFgc(face);
  pxRect(x0, y0, x1, y1);
  pxFgc(frame);
  pxFrame(x0, y0, x1, y1);
  edges(x0 + 1, y0 + 1, x1 - 1, y1 - 1, top_left, bottom_right);
}

void span(int x0, int x1, int y, unsigned rgb, bool patterned) {
  Screen& s = screen();
  // Rows and ends outside the view are dropped before the loop, so long spans cost only their
  // visible part.
  if (y < s.vy0 || y > s.vy1) return;
  if (x0 > x1) std::swap(x0, x1);
  x0 = std::max(x0, s.vx0);
  x1 = std::min(x1, s.vx1);
  for (int x = x0; x <= x1; ++x)
    if (!patterned || pattern_allows(x, y)) plot(x, y, rgb);
}

}  // namespace zw

using zw::g;

void pxFgc(int colour) { g.fg = colour; }
void pxQFgc(int* colour) {
  if (colour) *colour = g.fg;
}
void pxBgc(int colour) { g.bg = colour; }
void pxQBgc(int* colour) {
  if (colour) *colour = g.bg;
}

void pxCls() {
  zw::ensure_screen();
  zw::Screen& s = zw::screen();
  unsigned rgb = zw::bg_rgb();
  for (int y = s.vy0; y <= s.vy1; ++y)
    for (int x = s.vx0; x <= s.vx1; ++x) s.px[static_cast<size_t>(y) * s.width + x] = rgb;
  zw::drawn();
}

void pxDot(int x, int y) {
  zw::ensure_screen();
  zw::plot(x, y, zw::fg_rgb());
  zw::drawn();
}

void pxSLn(int style) { g.line_style = style; }
void pxSULn(unsigned pattern) {
  // A pattern of 0 would draw nothing and is replaced by a solid line. The style is switched to
  // the user pattern as well.
  g.user_pattern = pattern ? pattern : 0xFFFFFFFFu;
  g.line_style = 4;
}
void pxSLw(int width) { g.line_width = std::max(1, width); }

void pxLine(int x1, int y1, int x2, int y2) {
  zw::ensure_screen();
  // Wide lines become filled polygons, which ignore the line style.
  if (g.line_width > 1) {
    pxTkLn(x1, y1, x2, y2, g.line_width);
    return;
  }
  unsigned rgb = zw::fg_rgb();
  unsigned pattern = zw::style_pattern();
  int i = 0;
  zw::line_pixels(x1, y1, x2, y2, [&](int x, int y) {
    // The pattern is read from its highest bit and repeats after 32 pixels. The counter starts
    // anew with each line, at (x1, y1).
    if ((pattern >> (31 - (i & 31))) & 1) zw::plot(x, y, rgb);
    ++i;
  });
  zw::drawn();
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
  zw::ensure_screen();
  if (width <= 1) {
    int keep = g.line_width;
    // The global width must be 1 during the call; with a wider setting pxLine would come back here
    // without end.
    g.line_width = 1;
    pxLine(x1, y1, x2, y2);
    g.line_width = keep;
    return;
  }
  double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  // Half the distance between the outer pixel centres: width 3 gives 1, so a horizontal line at y
  // = 10 covers rows 9 to 11.
  double h = (width - 1) / 2.0;
  std::vector<double> px, py;
  // A line without length has no direction to divide by, so it becomes a square of the given
  // width.
  if (len < 1e-9) {
    px = {x1 - h, x1 + h, x1 + h, x1 - h};
    py = {y1 - h, y1 - h, y1 + h, y1 + h};
  } else {
    double nx = -dy / len * h, ny = dx / len * h;
    px = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
    py = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
  }
  unsigned rgb = zw::fg_rgb();
  zw::fill_polygon(px, py, [&](int x, int y) { zw::plot(x, y, rgb); });
  zw::drawn();
}

void pxRect(int x0, int y0, int x1, int y1) {
  zw::ensure_screen();
  if (y0 > y1) std::swap(y0, y1);
  unsigned rgb = zw::fg_rgb();
  for (int y = y0; y <= y1; ++y) zw::span(x0, x1, y, rgb, true);
  zw::drawn();
}

void pxFrame(int x0, int y0, int x1, int y1) {
  zw::ensure_screen();
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  unsigned rgb = zw::fg_rgb();
  zw::span(x0, x1, y0, rgb, false);
  if (y1 != y0) zw::span(x0, x1, y1, rgb, false);
  // The rows above already hold the corners, so the sides run strictly between them and no pixel
  // is drawn twice.
  for (int y = y0 + 1; y < y1; ++y) {
    zw::plot(x0, y, rgb);
    if (x1 != x0) zw::plot(x1, y, rgb);
  }
  zw::drawn();
}

void pxScan(int x1, int x2, int y) {
  zw::ensure_screen();
  zw::span(x1, x2, y, zw::fg_rgb(), true);
  zw::drawn();
}

void pxTri(int x0, int y0, int x1, int y1, int x2, int y2) {
  zw::ensure_screen();
  zw::fill_plain({double(x0), double(x1), double(x2)}, {double(y0), double(y1), double(y2)});
  zw::drawn();
}

void pxFill(int count, const int* x, const int* y) {
  zw::ensure_screen();
  if (count <= 0 || !x || !y) return;
  std::vector<double> px(x, x + count), py(y, y + count);
  zw::fill_plain(px, py);
  zw::drawn();
}

void pxTriEx(int count, const int* x, const int* y) { pxFill(count, x, y); }

// Draws from the direction of the first point to that of the second, counterclockwise on the
// screen. The points only give angles; the radii set the curve, so they need not lie on it.
void pxArc(int rx, int ry, int cx, int cy, int x1, int y1, int x2, int y2) {
  zw::ensure_screen();
  if (rx < 0) rx = -rx;
  if (ry < 0) ry = -ry;
  // Angles with y up, as on paper.
  double a1 = std::atan2(-(y1 - cy), x1 - cx);
  double a2 = std::atan2(-(y2 - cy), x2 - cx);
  double sweep = a2 - a1;
  // Equal points mean the full ellipse, which pxCirc relies on.
  if (x1 == x2 && y1 == y2) sweep = 2 * M_PI;
  while (sweep <= 0) sweep += 2 * M_PI;
  // About two steps for each pixel of arc length: a full circle of radius 10 takes 125. Tiny arcs
  // still get 8.
  int steps = std::max(8, static_cast<int>(sweep * std::max(rx, ry) * 2));
  std::vector<std::pair<int, int>> pts;
  int px = 0, py = 0;
  for (int i = 0; i <= steps; ++i) {
    double a = a1 + sweep * i / steps;
    int x = cx + static_cast<int>(std::lround(rx * std::cos(a)));
    int y = cy - static_cast<int>(std::lround(ry * std::sin(a)));
    // Joining the steps by lines closes gaps; the pixels repeated at the joints go in plot_unique.
    if (i > 0) zw::line_pixels(px, py, x, y, [&](int qx, int qy) { pts.emplace_back(qx, qy); });
    px = x;
    py = y;
  }
  zw::plot_unique(pts, zw::fg_rgb());
  zw::drawn();
}

void pxCirc(int cx, int cy, int r) { pxArc(r, r, cx, cy, cx + r, cy, cx + r, cy); }

void pxSBop(int op) { g.op = op == 3 ? 3 : 0; }
int pxQBop() { return g.op; }

void pxSUFA(const unsigned short* rows16) {
  if (!rows16) return;
  // The 16 rows are copied, so the caller's array need not stay alive.
  std::copy(rows16, rows16 + 16, g.fill);
  g.fill_on = true;
}
// Switching on works only if the stored pattern has a bit set; otherwise fills stay solid.
void pxSFA(int on) { g.fill_on = on != 0 && std::any_of(g.fill, g.fill + 16, [](unsigned short r) { return r; }); }

void pxMask(int x0, int y0, int x1, int y1, const void* bits, int bytes_per_row, int colour) {
  zw::ensure_screen();
  if (!bits || bytes_per_row <= 0) return;
  if (x1 < x0 || y1 < y0) return;
  const auto* b = static_cast<const unsigned char*>(bits);
  unsigned rgb = colour < 0 ? zw::fg_rgb() : zw::colour_rgb(colour);
  // Columns beyond the bits of a row are not read. The rows are not limited, so bits must hold y1
  // - y0 + 1 of them.
  int cols = std::min(x1 - x0 + 1, bytes_per_row * 8);
  for (int r = 0; r <= y1 - y0; ++r)
    for (int c = 0; c < cols; ++c)
      if ((b[static_cast<size_t>(r) * bytes_per_row + c / 8] >> (7 - (c & 7))) & 1) zw::plot(x0 + c, y0 + r, rgb);
  zw::drawn();
}

void pxSCnt(int slot, int count, const float* limits, int colour_count, const short* colours, int shading) {
  // Arguments out of range leave the slot as it was.
  if (slot < 0 || slot >= 16 || count < 0 || count > 1000 || colour_count < 0 || colour_count > 1000) return;
  zw::ContourSlot& s = zw::g_slots[slot];
  s.limits.clear();
  s.colours.clear();
  if (limits) {
    if (shading & 0x100) {
      // With bit 0x100 limits holds a start and a step: {10, 2.5} with count 3 gives 10, 12.5 and
      // 15. These are not sorted, so the step must not be negative.
      for (int i = 0; i < count; ++i) s.limits.push_back(limits[0] + i * limits[1]);
    } else {
      s.limits.assign(limits, limits + count);
      std::sort(s.limits.begin(), s.limits.end());
    }
  }
  if (colours) s.colours.assign(colours, colours + colour_count);
  // The call as the trace records it: "SLOT COUNT limits L... colours C...
  // shading S" (the limits as handed over: a pair with bit 0x100).
  std::string line = std::to_string(slot) + " " + std::to_string(count) + " limits";
  const int given = !limits ? 0 : (shading & 0x100) ? 2 : count;
  char number[32];
  for (int i = 0; i < given; ++i) {
    std::snprintf(number, sizeof number, " %g", double(limits[i]));
    line += number;
  }
  line += " colours";
  for (int i = 0; colours && i < colour_count; ++i) line += " " + std::to_string(colours[i]);
  line += " shading " + std::to_string(shading);
  zw::trace("pxSCnt", line);
}

int pxQCnt(int slot, float value) {
  if (slot < 0 || slot >= 16) slot = 0;
  const zw::ContourSlot& s = zw::g_slots[slot];
  if (s.colours.empty()) return zw::fg_colour();
  // A value equal to a limit belongs to the band above it: with limits 10 and 20, 5 gives band 0,
  // 10 gives band 1 and 25 gives band 2. If there are fewer colours than bands, the last colour
  // serves the rest.
  size_t band = std::upper_bound(s.limits.begin(), s.limits.end(), value) - s.limits.begin();
  return s.colours[std::min(band, s.colours.size() - 1)];
}

void pxCnt3(int x0, int y0, float v0, int x1, int y1, float v1, int x2, int y2, float v2, int slot) {
  zw::ensure_screen();
  // Twice the signed area of the triangle. When it is 0 the weights are undefined and the whole
  // shape takes the colour of v0.
  double det = double(y1 - y2) * (x0 - x2) + double(x2 - x1) * (y0 - y2);
  zw::fill_polygon({double(x0), double(x1), double(x2)}, {double(y0), double(y1), double(y2)}, [&](int x, int y) {
    float v = v0;
    if (std::fabs(det) > 1e-12) {
      // The weights are 1 at their own corner and 0 at the other two, so the value runs linearly
      // between corners and the band borders are straight lines.
      double l0 = (double(y1 - y2) * (x - x2) + double(x2 - x1) * (y - y2)) / det;
      double l1 = (double(y2 - y0) * (x - x2) + double(x0 - x2) * (y - y2)) / det;
      double l2 = 1 - l0 - l1;
      v = static_cast<float>(l0 * v0 + l1 * v1 + l2 * v2);
    }
    zw::plot(x, y, zw::colour_rgb(pxQCnt(slot, v)));
  });
  zw::drawn();
}

void Draw_Color_Mask(int x, int y, const COLOR_MASK* mask) {
  zw::ensure_screen();
  if (!mask || !mask->bits || !mask->colours || mask->planes <= 0 || mask->rows <= 0 || mask->planes > 64 ||
      mask->rows > 1024)
    return;
  for (int p = 0; p < mask->planes; ++p) {
    unsigned rgb = zw::colour_rgb(mask->colours[p]);
    for (int r = 0; r < mask->rows; ++r) {
      // Each plane is a block of rows with its own colour, and later planes draw over earlier
      // ones. The highest bit is the left column, and the reference point lands on (x, y).
      unsigned short w = mask->bits[static_cast<size_t>(p) * mask->rows + r];
      for (int c = 0; c < 16; ++c)
        if ((w >> (15 - c)) & 1) zw::plot(x - mask->ref_x + c, y - mask->ref_y + r, rgb);
    }
  }
  zw::drawn();
}

void Draw_Node_Symbol(int x, int y) {
  int keep = g.fg;
  pxFgc(WHITE_CI);
  pxRect(x - 2, y - 2, x + 2, y + 2);
  pxFgc(BLACK_CI);
  pxFrame(x - 3, y - 3, x + 3, y + 3);
  pxFgc(keep);
}

// Null and empty texts count as blank; a line break does not.
bool StringIsSpace(const char* text) {
  if (!text) return true;
  for (; *text; ++text)
    if (*text != ' ' && *text != '\t') return false;
  return true;
}
