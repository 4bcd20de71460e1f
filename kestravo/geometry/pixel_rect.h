// Screen pixels in 16-bit coordinates: points and rectangles, the pixel
// counterparts of Vector2D and Box2D with the same extent operations. A
// rectangle that is not empty holds the pixels x0 <= x <= x1, y0 <= y <= y1.
// Scaling saturates at the int16 range.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <streambuf>

#include "kestravo/geometry/extent.h"

namespace geometry {

struct PixelPoint : ValueRecords<PixelPoint, PixelPoint> {
  int16_t x = 0, y = 0;

  constexpr PixelPoint() = default;
  constexpr PixelPoint(int16_t px, int16_t py) : x(px), y(py) {}

  template <class V>
  static auto& coordinate(V& v, int i) { return i == 0 ? v.x : v.y; }
  friend bool operator==(const PixelPoint& a, const PixelPoint& b) { return a.x == b.x && a.y == b.y; }

  // Records: text "x y" on one line (a number beyond the int16 range fails
  // the stream), binary two int16.
  static void textIn(PixelPoint& p, std::istream& is);
  static void textOut(std::ostream& os, const PixelPoint& p);
  static void binaryIn(PixelPoint& p, std::streambuf& sb);
  static void binaryOut(std::streambuf& sb, const PixelPoint& p);
};

// A number as a pixel coordinate: truncated toward zero and saturated at the
// int16 range; not a number gives 0. A value within rounding (a thousandth
// of a pixel) of the next whole pixel away from zero counts as that pixel,
// so that a pixel mapped to the world and back stays where it was.
int16_t toPixelCoordinate(double v);

struct PixelRect : ExtentOps<PixelRect, PixelPoint, 2, int16_t> {
  int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  uint8_t empty = 1;  // 1 = the empty rectangle

  constexpr PixelRect() = default;
  constexpr PixelRect(int16_t px0, int16_t py0, int16_t px1, int16_t py1, uint8_t isEmpty = 0)
      : x0(px0), y0(py0), x1(px1), y1(py1), empty(isEmpty) {}

  // The pixel names of the shared extent operations.
  // The rectangle spanned by the four points; the empty flag stays.
  PixelRect& fromCorners(const PixelPoint p[4]) { return setFromPoints(p); }
  // Every coordinate times k on one axis; an empty rectangle is unchanged.
  PixelRect& scaleXInPlace(int16_t k) { return scaleX(k); }
  PixelRect& scaleYInPlace(int16_t k) { return scaleY(k); }
  // The single pixel p when it lies inside, else empty; empty stays empty.
  PixelRect clippedToPoint(PixelPoint p) const { return intersectionWithPoint(p); }
  PixelRect& clipToPoint(PixelPoint p) { return intersectWithPoint(p); }
  // Widened to hold p; an empty rectangle becomes p..p.
  PixelRect extendedByPoint(PixelPoint p) const { return hullWithPoint(p); }

  friend bool operator==(const PixelRect& a, const PixelRect& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 && a.empty == b.empty;
  }

  // Records: the corners (x0, y0) and (x1, y1) as pixel points, then the
  // empty flag: text 0 or 1 on a line of its own (any other number read back
  // counts as empty), binary one byte.
  static void textIn(PixelRect& r, std::istream& is);
  static void textOut(std::ostream& os, const PixelRect& r);
  static void binaryIn(PixelRect& r, std::streambuf& sb);
  static void binaryOut(std::streambuf& sb, const PixelRect& r);

  static constexpr int16_t PixelRect::*lows[2] = {&PixelRect::x0, &PixelRect::y0};
  static constexpr int16_t PixelRect::*highs[2] = {&PixelRect::x1, &PixelRect::y1};
};

}  // namespace geometry
