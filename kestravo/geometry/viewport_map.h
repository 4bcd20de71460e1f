// The mapping of a rectangular window of plane world coordinates onto a
// rectangle of screen pixels and back, with one scale for both axes (the
// whole window fits) or independent scales, and with mirrored axes. The
// factors and offsets are kept precomputed, so a point costs two
// multiplications and two additions each way; every setter except
// setMargins recomputes them (update).
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <streambuf>

#include "kestravo/geometry/extent.h"
#include "kestravo/geometry/pixel_rect.h"
#include "kestravo/geometry/value_records.h"
#include "kestravo/geometry/vector.h"

namespace geometry {

struct ViewportMap : ValueRecords<ViewportMap, ViewportMap> {
  enum Flags : int32_t {
    independentScales = 1,  // else one scale for both axes
    mirrorX = 2,
    mirrorY = 4,
  };

  Vector2D windowA, windowB;  // opposite corners of the world window
  PixelPoint pixelA, pixelB;  // the pixel rectangle the window maps onto
  // A second pixel pair kept for the caller (the ruler keeps its margins
  // here); the mapping does not use it.
  PixelPoint marginA, marginB;
  // pixel = world * scale + pixOff; world = pixel * unit + worldOff.
  float pixOffX = 0, pixOffY = 0;
  float worldOffX = 0, worldOffY = 0;
  float scaleX = 0, scaleY = 0;  // pixels per world unit (signed)
  float unitX = 0, unitY = 0;    // world units per pixel (signed)
  int32_t flags = 0;

  // Window (0, 0)-(1, 1) on the pixels (0, 0)-(1000, 1000), margins 0.
  void init(int32_t flags);
  void setWindow(const Vector2D& a, const Vector2D& b);
  void setPixelRect(PixelPoint a, PixelPoint b);
  void setMargins(PixelPoint a, PixelPoint b);
  void setFlags(int32_t flags);
  // Recomputes units, scales and offsets; the window centre maps onto the
  // centre of the pixel rectangle.
  void update();

  // Pixels are truncated toward zero and saturated at the int16 range, so a
  // point far outside the picture stays on its side of it.
  PixelPoint worldToPixel(const Vector2D& w) const;
  Vector2D pixelToWorld(PixelPoint p) const;
  // Both corners mapped, normalised and not empty (the box's empty flag is
  // not looked at).
  PixelRect boxToPixelRect(const Box2D& b) const;
  Box2D pixelRectToBox(const PixelRect& r) const;

  // Records: text eleven lines (window corners, pixel corners, margin
  // corners, each corner "x y" on a line; the pairs pixOff, worldOff, scale
  // and unit; the flags); binary the window as 4 floats, pixel rectangle and
  // margins as 8 int16, the derived fields as 8 floats, the flags as int32.
  // Flags beyond the three bits fail the record (the text stream's fail bit,
  // toolkit::binStreamOk).
  static void textIn(ViewportMap& m, std::istream& is);
  static void textOut(std::ostream& os, const ViewportMap& m);
  static void binaryIn(ViewportMap& m, std::streambuf& sb);
  static void binaryOut(std::streambuf& sb, const ViewportMap& m);
};

}  // namespace geometry
