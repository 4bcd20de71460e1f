// Pixel rectangles: the extent operations with empty operands, scaling
// with saturation, corners, and the text and binary records.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "kestravo/geometry/pixel_rect.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/geometry/pixel_print.h"

using namespace geometry;

namespace {

// A default-constructed rectangle carries the empty flag. These three constants are shared by the
// tests, so mutating calls run on copies such as PixelRect(a).
const PixelRect none{};  // the empty rectangle
const PixelRect a{0, 0, 10, 10};
// Overlaps a without containing it, so hull and intersection must each take bounds from both
// operands: x 5..10 and y 0..8 are common, while the hull runs x 0..20, y -5..10.
const PixelRect b{5, -5, 20, 8};

TEST(PixelRect, BinaryOperationsWithEmptyOperands) {
  struct Case {
    const char* name;
    PixelRect got, want;
  };
  // Each result is computed while the table is built. Clipping takes the larger low bound and the
  // smaller high bound: for (11, 4) x becomes 11..10, which is reversed and therefore flagged.
  const Case cases[] = {
      {"hull empty, a", PixelRect::hull(none, a), a},
      {"hull a, empty", PixelRect::hull(a, none), a},
      {"hull of two empty", PixelRect::hull(none, none), none},
      {"hull a, b", PixelRect::hull(a, b), PixelRect{0, -5, 20, 10}},
      {"intersection empty, a", PixelRect::intersection(none, a), none},
      {"intersection a, empty", PixelRect::intersection(a, none), none},
      {"intersection a, b", PixelRect::intersection(a, b), PixelRect{5, 0, 10, 8}},
      // Disjoint: the reversed bounds stay, flagged empty.
      {"disjoint", PixelRect::intersection(a, PixelRect{12, 0, 14, 3}), PixelRect{12, 0, 10, 3, 1}},
      {"hullWith empty other", PixelRect(a).hullWith(none), a},
      {"hullWith on empty", PixelRect(none).hullWith(b), b},
      {"intersectWith empty other", PixelRect(a).intersectWith(none), none},
      {"intersectWith on empty", PixelRect(none).intersectWith(a), none},
      {"clipped inside", a.clippedToPoint({3, 4}), PixelRect{3, 4, 3, 4}},
      {"clipped on the border", a.clippedToPoint({10, 0}), PixelRect{10, 0, 10, 0}},
      {"clipped outside", a.clippedToPoint({11, 4}), PixelRect{11, 4, 10, 4, 1}},
      {"clipped empty", none.clippedToPoint({3, 4}), none},
      {"extended", a.extendedByPoint({-3, 12}), PixelRect{-3, 0, 10, 12}},
      {"extended empty", none.extendedByPoint({3, 4}), PixelRect{3, 4, 3, 4}},
      {"addPoint inside", PixelRect(a).addPoint({2, 2}), a},
      {"clipToPoint inside", PixelRect(a).clipToPoint({3, 4}), PixelRect{3, 4, 3, 4}},
      {"clipToPoint outside", PixelRect(a).clipToPoint({-1, 4}), PixelRect{0, 4, -1, 4, 1}},
      {"clipToPoint on empty", PixelRect(none).clipToPoint({3, 4}), none},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(PixelRect, ContainsNormalizeAndCorners) {
  // The bounds are inclusive on both sides, so points on the border count as inside.
  EXPECT_TRUE(a.contains({0, 10}));
  EXPECT_TRUE(a.contains({10, 0}));
  EXPECT_FALSE(a.contains({11, 5}));
  EXPECT_FALSE(a.contains({5, -1}));
  // The flag wins over the coordinates: (5, 5) lies within the bounds, yet an empty rectangle
  // contains nothing.
  EXPECT_FALSE(PixelRect(0, 0, 10, 10, 1).contains({5, 5}));

  PixelRect r(9, 7, 2, 3, 0);
  // Runs on a copy, so r still has flag 0 when it is normalized. The bounds 9..2 are reversed,
  // hence empty.
  EXPECT_TRUE(PixelRect(r).updateEmpty());
  r.normalize();
  EXPECT_EQ(r, (PixelRect{2, 3, 9, 7}));
  EXPECT_FALSE(r.updateEmpty());

  PixelPoint c[4];
  // The corners go round the rectangle from (x0, y0), changing x first.
  b.corners(c);
  EXPECT_EQ(c[0], (PixelPoint{5, -5}));
  EXPECT_EQ(c[1], (PixelPoint{20, -5}));
  EXPECT_EQ(c[2], (PixelPoint{20, 8}));
  EXPECT_EQ(c[3], (PixelPoint{5, 8}));
  // From four points: their minima and maxima, the flag as it was.
  const PixelPoint p[4] = {{3, 9}, {-1, 2}, {7, 4}, {0, -6}};
  // Starts out empty so that a flag left alone can be seen. Each of the four bounds comes from a
  // different point.
  PixelRect spanned = none;
  spanned.fromCorners(p);
  EXPECT_EQ(spanned, (PixelRect{-1, -6, 7, 9, 1}));
}

TEST(PixelRect, ScalingSwapsForNegativeFactorsAndSaturates) {
  EXPECT_EQ(b.scaled(2), (PixelRect{10, -10, 40, 16}));
  // The factor turns x 5..20 into -5..-20, so the ends are swapped to keep the low bound first.
  EXPECT_EQ(b.scaled(-1), (PixelRect{-20, -8, -5, 5}));
  EXPECT_TRUE(none.scaled(3).empty);
  EXPECT_EQ(PixelRect(none).scaleInPlace(3), none);
  EXPECT_EQ(PixelRect(b).scaleXInPlace(3), (PixelRect{15, -5, 60, 8}));
  EXPECT_EQ(PixelRect(b).scaleYInPlace(-2), (PixelRect{5, -16, 20, 10}));
  // 20000 * 2 and -20000 * 2 lie beyond the int16 range.
  EXPECT_EQ(PixelRect(-20000, 1, 20000, 2).scaled(2), (PixelRect{-32768, 2, 32767, 4}));
  // The products 40000 and -40000 are clamped to 32767 and -32768, and the swap still puts the
  // lower one first.
  EXPECT_EQ(PixelRect(-20000, 1, 20000, 2).scaled(-2), (PixelRect{-32768, -4, 32767, -2}));
}

TEST(PixelRect, Records) {
  // y1 lies below y0 with flag 0: the record keeps the flag as given instead of deriving it from
  // the bounds.
  const PixelRect r(-3, 4, 300, -32768, 0);
  std::ostringstream os;
  PixelRect::writeText(r, os);
  EXPECT_EQ(os.str(), "-3 4\n300 -32768\n0\n");
  std::istringstream is(os.str());
  PixelRect back;
  PixelRect::readText(back, is);
  EXPECT_FALSE(is.fail());
  EXPECT_EQ(back, r);

  // Any nonzero flag read back counts as empty.
  std::istringstream seven("1 2\n3 4\n7\n");
  PixelRect::readText(back, seven);
  EXPECT_EQ(back, (PixelRect{1, 2, 3, 4, 1}));
  // A coordinate beyond the int16 range fails the stream.
  std::istringstream wide("1 2\n40000 4\n0\n");
  PixelRect::readText(back, wide);
  EXPECT_TRUE(wide.fail());

  // The flag is global, so it is set before the binary calls and checked after them.
  toolkit::binStreamOk = true;
  std::stringbuf sb;
  PixelRect::writeBinary(PixelRect(1, -2, 258, 3, 1), sb);
  // Four little-endian int16 values and one flag byte: -2 is FE FF, 258 is 02 01. The explicit
  // length 9 is needed because the bytes contain zeros.
  EXPECT_EQ(sb.str(), std::string("\x01\x00\xFE\xFF\x02\x01\x03\x00\x01", 9));
  PixelRect fromBinary;
  PixelRect::readBinary(fromBinary, sb);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(fromBinary, (PixelRect{1, -2, 258, 3, 1}));
}

}  // namespace
