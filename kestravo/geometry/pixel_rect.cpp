/*
 * Converts numbers to 16-bit pixel coordinates and moves points and rectangles to and from text
 * and binary records. Readers take the fields in the order the writers put them, with the
 * rectangle's flag after its corners. In text, a number that fails to parse leaves its field and
 * the later ones unchanged, because the stream stays failed.
 */
#include "kestravo/geometry/pixel_rect.h"

#include <cmath>
#include <initializer_list>

#include "kestravo/toolkit/binfield.h"

namespace geometry {

// Not a number is tested first because it would pass both range checks, and converting it to an
// integer is undefined.
int16_t toPixelCoordinate(double v) {
  if (std::isnan(v)) return 0;
  if (v <= INT16_MIN) return INT16_MIN;
  if (v >= INT16_MAX) return INT16_MAX;
  // Well above the single-precision rounding of a mapped pixel, well below
  // anything a picture shows.
  const double rounding = 1e-3 + 1e-6 * std::fabs(v);
  // For 6.9995, next is 7 and only 0.0005 away, so the result is 7; 6.9 stays 6, and -6.9995 gives
  // -7.
  const double whole = std::trunc(v), next = whole + (v < 0 ? -1 : 1);
  return int16_t(std::fabs(next - v) <= rounding ? next : whole);
}

namespace {

// A field changes only when its number arrived.
void readCoordinate(std::istream& is, int16_t& field) {
  // A failed extraction can overwrite its target, hence the local.
  int16_t v;
  if (is >> v) field = v;
}

}  // namespace

void PixelPoint::textIn(PixelPoint& p, std::istream& is) {
  readCoordinate(is, p.x);
  readCoordinate(is, p.y);
}

void PixelPoint::textOut(std::ostream& os, const PixelPoint& p) { os << p.x << ' ' << p.y << '\n'; }

void PixelPoint::binaryIn(PixelPoint& p, std::streambuf& sb) {
  toolkit::binReadShort(sb, p.x);
  toolkit::binReadShort(sb, p.y);
}

void PixelPoint::binaryOut(std::streambuf& sb, const PixelPoint& p) {
  toolkit::binWriteShort(sb, p.x);
  toolkit::binWriteShort(sb, p.y);
}

void PixelRect::textIn(PixelRect& r, std::istream& is) {
  for (int16_t* field : {&r.x0, &r.y0, &r.x1, &r.y1}) readCoordinate(is, *field);
  long flag;
  if (is >> flag) r.empty = flag != 0;
}

void PixelRect::textOut(std::ostream& os, const PixelRect& r) {
  PixelPoint::textOut(os, {r.x0, r.y0});
  PixelPoint::textOut(os, {r.x1, r.y1});
  os << unsigned(r.empty != 0) << '\n';
}

void PixelRect::binaryIn(PixelRect& r, std::streambuf& sb) {
  for (int16_t* field : {&r.x0, &r.y0, &r.x1, &r.y1}) toolkit::binReadShort(sb, *field);
  unsigned char flag = r.empty;
  toolkit::binReadUChar(sb, flag);
  // Any nonzero byte is stored as 1, which keeps operator== meaningful.
  r.empty = flag != 0;
}

void PixelRect::binaryOut(std::streambuf& sb, const PixelRect& r) {
  for (int16_t field : {r.x0, r.y0, r.x1, r.y1}) toolkit::binWriteShort(sb, field);
  toolkit::binWriteUChar(sb, r.empty != 0);
}

}  // namespace geometry
