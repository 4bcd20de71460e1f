// Raster and vector text on the screen, boxed by alignment codes.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/fonts/font.h"
#include "platform/numfmt/numfmt.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/internal.h"
#include "platform/window/text_place.h"

namespace zw {
namespace {

// The vector text's settings: opaque background, character height, width
// factor, spacing (in heights) and angle.
struct Text_Style {
  bool opaque = false;
  double height = 12, expf = 1.0, spac = 0.0, angle = 0.0;
};
// Shared by the text calls below: pxSTxB, pxChH, pxExpF, pxSpac and pxOrnt set it, and a setting
// holds until changed or until reset_text_style.
Text_Style T;

// Mixes src over dst by coverage a (0 to 255), channel by channel; the 127 rounds the division.
// Source 255 on 0 with a = 128 gives (32640 + 127) / 255 = 128.
unsigned blend(unsigned dst, unsigned src, unsigned a) {
  auto ch = [&](int shift) {
    unsigned d = (dst >> shift) & 0xFF, s = (src >> shift) & 0xFF;
    return ((s * a + d * (255 - a) + 127) / 255) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}

void put(int x, int y, unsigned rgb, unsigned a) {
  if (a == 0 || !in_view(x, y)) return;
  Screen& s = screen();
  unsigned& p = s.px[static_cast<size_t>(y) * s.width + x];
  // In exclusive-or mode a pixel is either flipped or left, from half coverage on: a blended edge
  // could not be undone by drawing the same text again.
  if (raster_op() == 3) {
    if (a >= 128) p = (p ^ rgb) & 0xFFFFFF;
  } else {
    p = a >= 255 ? rgb : blend(p, rgb, a);
  }
}

// The anchor point in a box; for text turned by 90 degrees the text's own
// directions are turned too.
void box_anchor(int align, bool turned, double x1, double y1, double x2, double y2, double& x, double& y) {
  // The corners may come in any order; from here on (x1, y1) is the upper left one.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  int h = align & 7, v = align & 0x38;
  if (!turned) {
    x = h == 2 ? (x1 + x2) / 2.0 : h == 4 ? x2 : x1;
    y = v == 16 ? (y1 + y2) / 2.0 : v == 32 ? y1 : y2;
  } else {
    // Turned text runs up the screen, so the horizontal code picks y (its left end is the bottom
    // edge) and the vertical one picks x (its top is the left edge). In a box 0..100 by 0..40,
    // align 4 + 16 gives (100, 20) upright and (50, 0) turned.
    y = h == 2 ? (y1 + y2) / 2.0 : h == 4 ? y1 : y2;
    x = v == 16 ? (x1 + x2) / 2.0 : v == 32 ? x1 : x2;
  }
}

FontChoice vector_font() {
  FontChoice c = vector_font_for(T.height);
  c.x_scale = T.expf > 0 ? T.expf : 1.0;
  // The spacing is kept as a share of the height, so it grows with the text: 0.1 at height 12
  // gives 1.2.
  c.spacing = T.spac * T.height;
  return c;
}

// Draws the shadow first, one pixel right and down, so that the text covers it. If both style bits
// are set, 0x20000 wins; a negative shadow colour falls back to dark grey or white.
void draw_raster(double x, double y, double ax, double ay, double angle, const TextImage& img) {
  int style = raster_style();
  if (style & 0x20000) {
    int c = shadow_colour(false);
    blit_text(img, x + 1, y + 1, ax, ay, angle, colour_rgb(c < 0 ? DGREY_CI : c));
  } else if (style & 0x40000) {
    int c = shadow_colour(true);
    blit_text(img, x + 1, y + 1, ax, ay, angle, colour_rgb(c < 0 ? WHITE_CI : c));
  }
  blit_text(img, x, y, ax, ay, angle, fg_rgb());
}

}  // namespace

void reset_text_style() { T = Text_Style{}; }

// Anchor of the text relative to its left end on the base line, by the
// alignment code (horizontal bits 1/2/4, vertical 8/16/32).
void text_anchor(int align, int width, int ascent, int descent, double& ax, double& ay) {
  int h = align & 7, v = align & 0x38;
  ax = h == 2 ? width / 2.0 : h == 4 ? width : 0;
  // y grows downwards, so a point above the base line is negative. With ascent 10 and descent 4,
  // code 8 gives 4 (bottom), 16 gives -3 (middle), 32 gives -10 (top), and none the base line
  // itself.
  ay = v == 8 ? descent : v == 16 ? (descent - ascent) / 2.0 : v == 32 ? -ascent : 0;
}

FontChoice vector_font_for(double height) {
  FontChoice c;
  c.face = 0;
  // Height 12 asks for an em of about 16.4 pixels; the result is kept at 1 or more.
  c.px = std::max(1.0, height / VECTOR_HEIGHT_PER_EM);
  return c;
}

// The same code picks the point in the box and the point in the text; drawing then lays one on the
// other and turns the text about it.
Box_Anchor anchor_in_box(int align, double x1, double y1, double x2, double y2, int width, int ascent, int descent) {
  Box_Anchor a;
  // Only 0x100 swaps the directions in the box; the half and three-quarter turns use the box as
  // upright text does. Of several turn bits the lowest counts.
  bool turned = (align & 0x100) != 0;
  box_anchor(align, turned, x1, y1, x2, y2, a.x, a.y);
  text_anchor(align, width, ascent, descent, a.ax, a.ay);
  // 0x100 turns by 90 degrees, 0x200 by 180 and 0x400 by 270 (counter-clockwise).
  a.turn = turned ? M_PI / 2 : (align & 0x200) ? M_PI : (align & 0x400) ? 1.5 * M_PI : 0;
  return a;
}

void blit_text(const TextImage& img, double x, double y, double ax, double ay, double angle, unsigned rgb) {
  if (img.width <= 0 || img.height <= 0) return;
  double ix0 = img.origin_x + ax, iy0 = img.ascent + ay;  // image point on the anchor
  double c = std::cos(angle), s = std::sin(angle);
  // Upright text is copied pixel for pixel from a rounded start, which keeps the letters sharp.
  // The test on c keeps out the half turn, whose sine is zero as well.
  if (std::fabs(s) < 1e-9 && c > 0) {
    int ox = static_cast<int>(std::lround(x - ix0)), oy = static_cast<int>(std::lround(y - iy0));
    for (int r = 0; r < img.height; ++r)
      for (int k = 0; k < img.width; ++k) put(ox + k, oy + r, rgb, img.coverage[static_cast<size_t>(r) * img.width + k]);
    return;
  }
  // Turned: every screen pixel of the turned image's box looks up its image
  // point (nearest neighbour).
  double corners[4][2] = {{0, 0}, {double(img.width), 0}, {0, double(img.height)}, {double(img.width), double(img.height)}};
  double minx = 1e18, maxx = -1e18, miny = 1e18, maxy = -1e18;
  for (auto& p : corners) {
    double u = p[0] - ix0, v = p[1] - iy0;
    // u runs along the text and v down from its base line. At a quarter turn (c = 0, s = 1) a
    // point 10 along the text lands 10 pixels above the anchor.
    double sx = x + u * c + v * s, sy = y - u * s + v * c;
    minx = std::min(minx, sx), maxx = std::max(maxx, sx), miny = std::min(miny, sy), maxy = std::max(maxy, sy);
  }
  for (int py = static_cast<int>(std::floor(miny)); py <= static_cast<int>(std::ceil(maxy)); ++py)
    for (int px = static_cast<int>(std::floor(minx)); px <= static_cast<int>(std::ceil(maxx)); ++px) {
      double dx = px - x, dy = py - y;
      // The reverse of the turn used for the corners. Going from screen to image leaves no holes,
      // as stepping through the image pixels and turning each would.
      double u = dx * c - dy * s, v = dx * s + dy * c;
      int k = static_cast<int>(std::floor(u + ix0)), r = static_cast<int>(std::floor(v + iy0));
      // The upright box around a turned image also holds pixels outside the image.
      if (k < 0 || r < 0 || k >= img.width || r >= img.height) continue;
      put(px, py, rgb, img.coverage[static_cast<size_t>(r) * img.width + k]);
    }
}

}  // namespace zw

// Only pxText looks at this; boxed and vector text never fill their background.
void pxSTxB(int opaque) { zw::T.opaque = opaque != 0; }

void pxText(int x, int y, const char* text, int length) {
  zw::ensure_screen();
  if (!text) return;
  zw::TextImage img;
  zw::render_text(zw::raster_font(), text, length, img);
  // The rectangle is drawn in the foreground colour, so the background colour is lent to it and
  // the old one put back before draw_raster reads it. With ascent 10 and image height 14 it covers
  // rows y - 10 to y + 3.
  if (zw::T.opaque) {
    int fg;
    pxQFgc(&fg);
    int bg;
    pxQBgc(&bg);
    pxFgc(bg);
    pxRect(x, y - img.ascent, x + img.advance, y + img.height - img.ascent - 1);
    pxFgc(fg);
  }
  zw::draw_raster(x, y, 0, 0, 0, img);
  zw::drawn();
}

namespace {

// A text anchored in a box by an alignment code, in the raster font or the
// vector font (which also takes the text orientation).
void Box_Text(bool vector, int x1, int y1, int x2, int y2, const char* text, int length, int align) {
  zw::ensure_screen();
  if (!text) return;
  zw::TextImage img;
  zw::FontChoice f = vector ? zw::vector_font() : zw::raster_font();
  zw::render_text(f, text, length, img);
  int a, d;
  // The font's ascent and descent place the text, not those of its image, so texts with and
  // without tall letters share a base line in equal boxes.
  zw::font_metrics(f, a, d);
  const zw::Box_Anchor at = zw::anchor_in_box(align, x1, y1, x2, y2, img.advance, a, d);
  // Vector text adds the angle of pxOrnt to the turn of the code and has no shadow; raster text
  // turns by the code alone.
  if (vector)
    zw::blit_text(img, at.x, at.y, at.ax, at.ay, zw::T.angle + at.turn, zw::fg_rgb());
  else
    zw::draw_raster(at.x, at.y, at.ax, at.ay, at.turn, img);
  zw::drawn();
}

}  // namespace

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int align) {
  Box_Text(false, x1, y1, x2, y2, text, length, align);
}

void pxChH(double height) { zw::T.height = height > 0 ? height : 1; }
void pxExpF(double factor) { zw::T.expf = factor > 0 ? factor : 1; }
void pxSpac(double spacing) { zw::T.spac = spacing; }
// The angle is in radians; the second parameter is ignored.
void pxOrnt(double angle, double) { zw::T.angle = angle; }

void pxGTxt(int x, int y, const char* text, int length) {
  zw::ensure_screen();
  if (!text) return;
  zw::TextImage img;
  zw::render_text(zw::vector_font(), text, length, img);
  zw::blit_text(img, x, y, 0, 0, zw::T.angle, zw::fg_rgb());
  zw::drawn();
}

void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int length, int align) {
  Box_Text(true, x1, y1, x2, y2, text, length, align);
}

// Gives the corners of the text box relative to the start point, so x and y need room for four
// values each, or may be null. The order is start and end of the base line, then end and start of
// the top; what hangs below the base line is not counted. Width 50 and height 12 give (0,0),
// (50,0), (50,-12), (0,-12) at angle 0.
void pxQGTX(const char* text, int length, int* x, int* y) {
  zw::TextImage img;
  zw::render_text(zw::vector_font(), text ? text : "", length, img);
  double w = img.advance, h = zw::T.height;
  double c = std::cos(zw::T.angle), s = std::sin(zw::T.angle);
  double u[4] = {0, w, w, 0}, v[4] = {0, 0, -h, -h};
  for (int i = 0; i < 4; ++i) {
    if (x) x[i] = static_cast<int>(std::lround(u[i] * c + v[i] * s));
    if (y) y[i] = static_cast<int>(std::lround(-u[i] * s + v[i] * c));
  }
}

void Draw_Aligned_Text(int x, int y, const char* text, int fg, int bg, int align) {
  zw::ensure_screen();
  if (!text || !*text) return;
  zw::TextImage img;
  zw::FontChoice f = zw::raster_font();
  zw::render_text(f, text, -1, img);
  int a, d;
  zw::font_metrics(f, a, d);
  bool turned = (align & 0x100) != 0;
  double ax, ay;
  zw::text_anchor(align, img.advance, a, d, ax, ay);
  int keep;
  pxQFgc(&keep);
  // Only upright text gets its background filled, with a margin of one pixel on the left and top.
  // Right-aligned (4) at x = 100 with an advance of 30, the box runs from 69 to 100.
  if (!turned) {
    int left = static_cast<int>(std::lround(x - ax)), base = static_cast<int>(std::lround(y - ay));
    pxFgc(bg);
    pxRect(left - 1, base - a - 1, left + img.advance, base + d);
  }
  pxFgc(fg);
  zw::draw_raster(x, y, ax, ay, turned ? M_PI / 2 : 0, img);
  pxFgc(keep);
  zw::drawn();
}

void Draw_Aligned_Integer(int x, int y, int value, int fg, int bg, int align) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", value);
  Draw_Aligned_Text(x, y, buf, fg, bg, align);
}

// Here bg comes before fg, the other way round than in Draw_Aligned_Integer. Nothing is drawn when
// formatNumber returns zero.
void Draw_Aligned_Float(int x, int y, double value, int f1, int f2, int f3, int f4, int bg, int fg, int align) {
  char buf[64];
  if (!formatNumber(value, f1, std::min(f2, 60), f3, f4, buf)) return;
  Draw_Aligned_Text(x, y, buf, fg, bg, align);
}
