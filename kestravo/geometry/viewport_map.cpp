/*
 * Maps world points to pixels and back with one signed factor and one offset per axis. The setters
 * for window, pixel rectangle and flags store their input and call update, which derives those
 * numbers; the point and box mappings only apply them. Records hold the derived numbers beside the
 * inputs, and reading takes them as stored without calling update.
 */
#include "kestravo/geometry/viewport_map.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "kestravo/toolkit/binfield.h"

namespace geometry {

namespace {

// Readers reject any bit outside this mask, so a new flag must be added here or its records will
// fail.
constexpr int32_t knownFlags = ViewportMap::independentScales | ViewportMap::mirrorX | ViewportMap::mirrorY;

// World units per pixel along one axis before the flags apply: the window's
// extent over one pixel less than the pixel extent, when that is above 1.
float unitOf(float w0, float w1, int16_t p0, int16_t p1) {
  // Absolute extents, together with the symmetric centres in update, make the order of a
  // rectangle's corners irrelevant; only the flags mirror an axis. A window from 0 to 1 on pixels
  // 0 to 1000 gives 1/999.
  const float extent = std::fabs(w1 - w0);
  const int pixels = std::abs(int(p1) - int(p0));
  return pixels > 1 ? extent / float(pixels - 1) : extent;
}

// The derived fields in record order.
template <class M>
auto derivedFields(M& m) {
  // Both record formats follow this order, so changing it makes existing records unreadable.
  return std::array{&m.pixOffX, &m.pixOffY, &m.worldOffX, &m.worldOffY, &m.scaleX, &m.scaleY, &m.unitX, &m.unitY};
}

}  // namespace

void ViewportMap::init(int32_t newFlags) {
  *this = ViewportMap{};
  windowB = {1, 1};
  pixelB = {1000, 1000};
  flags = newFlags;
  update();
}

void ViewportMap::setWindow(const Vector2D& a, const Vector2D& b) {
  windowA = a;
  windowB = b;
  update();
}

void ViewportMap::setPixelRect(PixelPoint a, PixelPoint b) {
  pixelA = a;
  pixelB = b;
  update();
}

void ViewportMap::setMargins(PixelPoint a, PixelPoint b) {
  marginA = a;
  marginB = b;
}

void ViewportMap::setFlags(int32_t newFlags) {
  flags = newFlags;
  update();
}

void ViewportMap::update() {
  unitX = unitOf(windowA.x, windowB.x, pixelA.x, pixelB.x);
  unitY = unitOf(windowA.y, windowB.y, pixelA.y, pixelB.y);
  // Units are still unsigned here, so this compares magnitudes. Units 0.01 and 0.02 both become
  // 0.02, and x then fills about half its pixels.
  if (!(flags & independentScales)) unitX = unitY = unitY > unitX ? unitY : unitX;
  // A unit of 0 or not a number becomes 1.
  if (!(unitX > 0)) unitX = 1;
  if (!(unitY > 0)) unitY = 1;
  // Mirroring must follow the tests above, which would replace a negative unit by 1.
  if (flags & mirrorX) unitX = -unitX;
  if (flags & mirrorY) unitY = -unitY;
  scaleX = 1 / unitX;
  scaleY = 1 / unitY;
  // Offsets in double: the window and pixel centres may be large against
  // the offsets, and float would lose the difference.
  const double wx = (double(windowA.x) + windowB.x) / 2, wy = (double(windowA.y) + windowB.y) / 2;
  const double px = (double(pixelA.x) + pixelB.x) / 2, py = (double(pixelA.y) + pixelB.y) / 2;
  // Solves pixel = world * scale + offset at the centres. For the window set by init without
  // flags, 500 - 0.5 * 999 gives 0.5, so world 0 lands on pixel 0 and world 1 on 999.
  pixOffX = float(px - wx * scaleX);
  pixOffY = float(py - wy * scaleY);
  worldOffX = float(wx - px * unitX);
  worldOffY = float(wy - py * unitY);
}

PixelPoint ViewportMap::worldToPixel(const Vector2D& w) const {
  return {toPixelCoordinate(double(w.x) * scaleX + pixOffX), toPixelCoordinate(double(w.y) * scaleY + pixOffY)};
}

Vector2D ViewportMap::pixelToWorld(PixelPoint p) const {
  return {p.x * unitX + worldOffX, p.y * unitY + worldOffY};
}

PixelRect ViewportMap::boxToPixelRect(const Box2D& b) const {
  const PixelPoint a = worldToPixel({b.x0, b.y0}), c = worldToPixel({b.x1, b.y1});
  // A mirrored axis swaps the order of the mapped corners, so they need sorting again.
  PixelRect r(a.x, a.y, c.x, c.y);
  r.normalize();
  return r;
}

Box2D ViewportMap::pixelRectToBox(const PixelRect& r) const {
  const Vector2D a = pixelToWorld({r.x0, r.y0}), c = pixelToWorld({r.x1, r.y1});
  Box2D b(a.x, a.y, c.x, c.y);
  b.normalize();
  return b;
}

void ViewportMap::textIn(ViewportMap& m, std::istream& is) {
  Vector2D::readText(m.windowA, is);
  Vector2D::readText(m.windowB, is);
  for (PixelPoint* p : {&m.pixelA, &m.pixelB, &m.marginA, &m.marginB}) PixelPoint::readText(*p, is);
  for (float* f : derivedFields(m)) {
    float v;
    if (is >> v) *f = v;
  }
  int32_t v;
  if (!(is >> v)) return;
  // Unknown bits leave the old flags in place, but the fields read before them have already
  // changed.
  if (v & ~knownFlags) is.setstate(std::ios::failbit);
  else m.flags = v;
}

void ViewportMap::textOut(std::ostream& os, const ViewportMap& m) {
  Vector2D::writeText(m.windowA, os);
  Vector2D::writeText(m.windowB, os);
  for (const PixelPoint* p : {&m.pixelA, &m.pixelB, &m.marginA, &m.marginB}) PixelPoint::writeText(*p, os);
  int i = 0;
  // Odd counts end in a blank and even ones in a line end, giving four lines of x, y pairs.
  for (const float* f : derivedFields(m)) os << double(*f) << (++i % 2 ? ' ' : '\n');
  os << m.flags << '\n';
}

void ViewportMap::binaryIn(ViewportMap& m, std::streambuf& sb) {
  Vector2D::readBinary(m.windowA, sb);
  Vector2D::readBinary(m.windowB, sb);
  for (PixelPoint* p : {&m.pixelA, &m.pixelB, &m.marginA, &m.marginB}) PixelPoint::readBinary(*p, sb);
  for (float* f : derivedFields(m)) toolkit::binReadFloat(sb, *f);
  // Starting from the present flags keeps them when no number arrives.
  int32_t v = m.flags;
  toolkit::binReadInt(sb, v);
  if (v & ~knownFlags) toolkit::binStreamOk = false;
  else m.flags = v;
}

void ViewportMap::binaryOut(std::streambuf& sb, const ViewportMap& m) {
  Vector2D::writeBinary(m.windowA, sb);
  Vector2D::writeBinary(m.windowB, sb);
  for (const PixelPoint* p : {&m.pixelA, &m.pixelB, &m.marginA, &m.marginB}) PixelPoint::writeBinary(*p, sb);
  for (const float* f : derivedFields(m)) toolkit::binWriteFloat(sb, *f);
  toolkit::binWriteInt(sb, m.flags);
}

}  // namespace geometry
