// What the list pages are drawn on. The page renderer speaks only to this
// interface, so the screen and the printout draw the same layout: the screen
// form paints into the framebuffer with the raster fonts, the print form
// (oli_pdf.h) into PDF pages with the same DejaVu faces as vector text.
//
// Units are the caller's pixels (px_per_cm of the page); y grows downwards.
// Colours are colour codes of the window library (palette index, negative
// desktop code or 0x10000000 RGB word); fonts are raster font numbers
// (font.h). A text's y is its base line.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace oliview {

// How a shape is filled: white, one colour, or a 16 x 16 pattern tile in
// black (rows as fill_pattern_tile gives them).
struct CanvasFill {
  enum Kind { White, Colour, Pattern } kind = White;
  int colour = 0;
  unsigned short rows[16] = {};
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // The area that can show (the viewport); shapes are cut to it first.
  virtual void bounds(double* x0, double* y0, double* x1, double* y1) const = 0;
  // Everything drawn is cut to the rectangle as well (and to the cut before
  // it) until the matching unclip(): a picture stays in its box.
  virtual void clip(double x0, double y0, double x1, double y1) = 0;
  virtual void unclip() = 0;

  virtual void colour(int code) = 0;
  // A line in the current colour; style 0 solid, 2 dashed. Width 0 is the
  // finest line the canvas draws (one pixel on the screen, a hairline on
  // paper), for the strokes of small symbols.
  virtual void line(double x0, double y0, double x1, double y1, int width, int style) = 0;
  // Outline of an axis-parallel rectangle and of a circle, one unit wide.
  virtual void frame(double x0, double y0, double x1, double y1) = 0;
  virtual void circle(double cx, double cy, double r) = 0;
  // Filled shapes.
  virtual void polygon(const std::vector<std::pair<double, double>>& points, const CanvasFill& fill) = 0;
  virtual void rect(double x0, double y0, double x1, double y1, const CanvasFill& fill) = 0;

  // Texts in a raster font of the window library.
  virtual void font(int number) = 0;
  virtual double text_width(const char* text, int length) = 0;
  virtual void text(double x, double y, const char* text, int length) = 0;
  // A text anchored in a box by an alignment code (pxBTxt's codes).
  virtual void box_text(double x0, double y0, double x1, double y1, const char* text, int align) = 0;
  // A turned text of the given height (units) and angle (radians, counter-
  // clockwise), at a point or anchored in a box.
  virtual void turned_text(double x, double y, const char* text, double height, double angle) = 0;
  virtual void turned_box_text(double x0, double y0, double x1, double y1, const char* text, double height,
                               double angle, int align) = 0;
  // One glyph of a fixed-pitch line set closer than its font's cells: in
  // cell `col` (from 0) of cells `pitch` wide from x, on the base line y;
  // height is the glyph's vector height. By default the glyph turned at
  // that height from the cell's left edge, taken to the whole pixel.
  virtual void closer_glyph(double x, size_t col, double y, char c, double pitch, double height) {
    const char glyph[2] = {c, '\0'};
    turned_text(x + std::round(static_cast<double>(col) * pitch), y, glyph, height, 0.0);
  }
};

// The framebuffer: draws through the window library's px* calls into the
// current viewport; restores the raster font it found when it goes.
class ScreenCanvas : public Canvas {
 public:
  ScreenCanvas();
  ~ScreenCanvas() override;
  void bounds(double* x0, double* y0, double* x1, double* y1) const override;
  // The cut is the viewport, which bounds() then gives.
  void clip(double x0, double y0, double x1, double y1) override;
  void unclip() override;
  void colour(int code) override;
  void line(double x0, double y0, double x1, double y1, int width, int style) override;
  void frame(double x0, double y0, double x1, double y1) override;
  void circle(double cx, double cy, double r) override;
  void polygon(const std::vector<std::pair<double, double>>& points, const CanvasFill& fill) override;
  void rect(double x0, double y0, double x1, double y1, const CanvasFill& fill) override;
  void font(int number) override;
  double text_width(const char* text, int length) override;
  void text(double x, double y, const char* text, int length) override;
  void box_text(double x0, double y0, double x1, double y1, const char* text, int align) override;
  void turned_text(double x, double y, const char* text, double height, double angle) override;
  void turned_box_text(double x0, double y0, double x1, double y1, const char* text, double height, double angle,
                       int align) override;

 private:
  void use_fill(const CanvasFill& fill);
  std::vector<std::array<int, 4>> kept_viewports_;  // of the open cuts
  int kept_font_;
  int colour_ = 0;
};

}  // namespace oliview
