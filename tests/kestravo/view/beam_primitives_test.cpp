// Bands and bent beam elements, on the screen of the test view
// (picture_fixture.h) and as graphic records. Corners, deflections and
// slopes are worked out by hand in the comments; a vertex at (x, y) has the
// view coordinates (x, y) and the pixel (x, 240 - y).
#include "kestravo/view/beam_primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "picture_fixture.h"

namespace {

using geometry::Rotation2D;
using view::ScenePrimitive;
using viewtest::background;

// A rotation whose tangent is the slope.
Rotation2D slope(float t) { return Rotation2D::fromAngle(std::atan(t)); }

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}
std::vector<float> numbers(const std::string& record) {
  std::vector<float> out;
  std::istringstream in(record);
  for (float f; in >> f;) out.push_back(f);
  return out;
}

class BeamPrimitives : public viewtest::ContourPictureTest {
 protected:
  // The element (10, 20)-(50, 20) with the values 1 and 3.
  ScenePrimitive* element(float x1 = 10, float y1 = 20, float x2 = 50, float y2 = 20, int16_t status = 1) {
    return line(vertex(x1, y1, 1, status), vertex(x2, y2, 3, status));
  }
};

// n = trunc((|t1| + |t2|) x 7.161972494614556 + 1), at least 1.
TEST(BentSegments, CountFollowsTheSummedSlopes) {
  struct Case {
    float t1, t2;
    int n;
  } cases[] = {
      {0, 0, 1},      {0.2f, 0.1f, 3},  // 0.3 x 7.16 + 1 = 3.15
      {-0.2f, 0.1f, 3}, {0.1396f, 0, 1},  // 1.9998
      {0.14f, 0, 2},  {1, -1, 15},      // 15.32
      {0, 5, 36},                         // 36.81
  };
  for (const Case& c : cases) EXPECT_EQ(view::bentSegmentCount(c.t1, c.t2), c.n) << c.t1 << ' ' << c.t2;
}

// v(t) = L (t (1 - t)^2 t1 - t^2 (1 - t) t2): zero at both ends; at t = 1/3
// with L = 10, t1 = 0.3, t2 = -0.1: 10 (4/27 x 0.3 + 2/27 x 0.1) = 14/27.
// The slope angle is atan(t1) at 0, atan(t2) at 1, and at 0.5
// atan(-(t1 + t2) / 4); the deflection's difference quotient at the start
// is t1 L.
TEST(BentSegments, CubicDeflectionAndSlope) {
  EXPECT_FLOAT_EQ(view::bentDeflection(10, 0.3f, -0.1f, 0), 0);
  EXPECT_NEAR(view::bentDeflection(10, 0.3f, -0.1f, 1), 0, 1e-6);
  EXPECT_NEAR(view::bentDeflection(10, 0.3f, -0.1f, 1.0f / 3), 14.0 / 27, 1e-5);
  EXPECT_NEAR(view::bentDeflection(10, 0.2f, 0, 0.5f), 0.25, 1e-6);
  EXPECT_NEAR(view::bentDeflection(10, 0, 0.2f, 0.5f), -0.25, 1e-6);
  EXPECT_NEAR(view::bentSlopeAngle(0.3f, -0.1f, 0), std::atan(0.3), 1e-6);
  EXPECT_NEAR(view::bentSlopeAngle(0.3f, -0.1f, 1), std::atan(-0.1), 1e-6);
  EXPECT_NEAR(view::bentSlopeAngle(0.3f, -0.1f, 0.5f), std::atan(-0.05), 1e-6);
  const float h = 1e-3f;
  EXPECT_NEAR(view::bentDeflection(10, 0.3f, -0.1f, h) / (10 * h), 0.3, 1e-3);
  EXPECT_NEAR((0 - view::bentDeflection(10, 0.3f, -0.1f, 1 - h)) / (10 * h), -0.1, 1e-3);
}

// Straight: (10, 20)-(50, 20), w1 = 4, w2 = 8: (10, 18), (10, 22), (50, 24),
// (50, 16). Bent along y: S (0, 0), E (0, 10), beta = 90 degrees, t1 = 0.2:
// the deflection 0.25 at t = 0.5 turns to (-0.25, 0); z follows the chord.
TEST(BentSegments, CornersOfStraightAndBentSegments) {
  geometry::ViewportMap viewport;
  viewport.init(geometry::ViewportMap::mirrorY);
  view::SegmentCorners c = view::bentSegmentCorners(viewport, {10, 20, 0}, {50, 20, 4}, 40, 0, 0, 4, 0, 0, 8, 1);
  const float want[4][3] = {{10, 18, 0}, {10, 22, 0}, {50, 24, 4}, {50, 16, 4}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c.corner[i].x, want[i][0], 1e-5) << i;
    EXPECT_NEAR(c.corner[i].y, want[i][1], 1e-5) << i;
    EXPECT_NEAR(c.corner[i].z, want[i][2], 1e-5) << i;
  }
  const float beta = float(std::acos(0.0));
  c = view::bentSegmentCorners(viewport, {0, 0, 0}, {0, 10, 2}, 10, beta, 0.2f, 0, 0.5f, 0, 0, 1);
  EXPECT_NEAR(c.corner[0].x, -0.25, 1e-5);
  EXPECT_NEAR(c.corner[0].y, 5, 1e-5);
  EXPECT_NEAR(c.corner[0].z, 1, 1e-5);
  EXPECT_NEAR(c.corner[2].x, 0, 1e-5);
  EXPECT_NEAR(c.corner[2].y, 10, 1e-5);
}

// Contour records of the straight element: corners (10, 18), (10, 22),
// (50, 22), (50, 18), the start value on the start side, the end value on
// the end side; the mean with 0x1000; grey without contours, without values
// or without bound contour properties; outline edges by the flags; the
// plain line of flag 8.
TEST_F(BeamPrimitives, BentElementRecordsOfTheStraightForm) {
  kestravo::viewerState().contourProps = &contours;
  struct Case {
    uint32_t display;
    int32_t flags;
    int16_t status;
    bool bound;
    const char* want;
  } cases[] = {
      {0x40040, 0, 1, true, "46 10 18 1 10 22 1 50 22 3\n46 50 22 3 50 18 3 10 18 1\n"},
      {0x40040, 0x1000, 1, true, "46 10 18 2 10 22 2 50 22 2\n46 50 22 2 50 18 2 10 18 2\n"},
      {0x40000, 0, 1, true, "20 11\n18 4 10 18 10 22 50 22 50 18\n"},
      {0x40040, 0, 0, true, "20 11\n18 4 10 18 10 22 50 22 50 18\n"},
      {0x40040, 0, 1, false, "20 11\n18 4 10 18 10 22 50 22 50 18\n"},
      {0x40060, 3, 1, true,
       "46 10 18 1 10 22 1 50 22 3\n46 50 22 3 50 18 3 10 18 1\n"
       "44 100\n4 1\n1 10 18 10 22\n1 10 22 50 22\n1 50 22 50 18\n1 50 18 10 18\n"},
      {0x40060, 0x10, 1, true, "44 100\n4 1\n1 10 22 50 22\n1 50 18 10 18\n"},
      {0x40, 2, 1, true, ""},
      {0x40060, 8, 1, true, "44 100\n4 7\n1 10 20 50 20\n"},
  };
  for (const Case& c : cases) {
    system.options = c.display;
    kestravo::viewerState().contourProps = c.bound ? &contours : nullptr;
    view::resetPenState();
    const ScenePrimitive* e = element(10, 20, 50, 20, c.status);
    EXPECT_EQ(records([&](FILE* f) { view::plotBeamElement(f, e, c.flags, 4, 4); }), c.want)
        << std::hex << c.display << ' ' << c.flags;
  }
}

// End slopes 0.2 and 0.1 give three segments, each from the start value to
// the end value. First corners (t = 0, alpha = atan 0.2, sin 0.196116,
// cos 0.980581, half width 2): (10.3922, 18.0388) and (9.60777, 21.9612);
// last (t = 1, alpha = atan 0.1, sin 0.0995037, cos 0.995037):
// (49.801, 21.9901) and (50.199, 18.0099). The outline: sides of every
// segment, the start edge of the first and the end edge of the last.
TEST_F(BeamPrimitives, BentElementRecordsPerSegment) {
  kestravo::viewerState().contourProps = &contours;
  system.options = 0x40060;
  const ScenePrimitive* e = element();
  const std::vector<std::string> got =
      lines(records([&](FILE* f) { view::plotBeamElementRotated(f, e, 3, slope(0.2f), 4, slope(0.1f), 4); }));
  std::vector<std::string> fills, outline;
  for (const std::string& l : got) (l.rfind("46 ", 0) == 0 ? fills : outline).push_back(l);
  ASSERT_EQ(fills.size(), 6u);
  for (size_t k = 0; k < 6; k += 2) {
    const std::vector<float> a = numbers(fills[k]), b = numbers(fills[k + 1]);
    EXPECT_EQ(std::vector<float>({a[3], a[6], a[9], b[3], b[6], b[9]}), std::vector<float>({1, 1, 3, 3, 3, 1})) << k;
  }
  EXPECT_EQ(fills[0].rfind("46 10.3922 18.0388 1 9.60777 21.9612 1 ", 0), 0u) << fills[0];
  EXPECT_EQ(fills[5].rfind("46 49.801 21.9901 3 50.199 18.0099 3 ", 0), 0u) << fills[5];
  // 44 100, 4 1, then 2 sides x 3 segments + start edge + end edge.
  EXPECT_EQ(outline.size(), 2u + 8u);
}

// fill -1: the thick line in the pen; with the flag 0x8 two ticks across
// the ends, half length (2 + 1) x mark scale 2 / 2 = 3 along the normal
// (0, 1); none for a zero chord. A filled band: fill record, the four
// corners (10, 18), (10, 22), (50, 24), (50, 16), the outline (start edge
// by flag 1, no end edge), then the centre line.
TEST_F(BeamPrimitives, BandRecords) {
  view::plotSection().markScale = 2;
  struct Case {
    uint32_t display;
    float x2, y2;
    int32_t fill, flags;
    float w1, w2;
    const char* want;
  } cases[] = {
      {0x8, 50, 20, -1, 0, 4, 8, "44 5\n4 2\n1 10 20 50 20\n44 100\n4 1\n1 10 17 10 23\n1 50 17 50 23\n"},
      {0x0, 50, 20, -1, 0, 4, 8, "44 5\n4 2\n1 10 20 50 20\n"},
      {0x8, 10, 20, -1, 0, 4, 8, "44 5\n4 2\n1 10 20 10 20\n"},
      {0x0, 50, 20, 7, 0, 0, 0, "44 5\n4 2\n1 10 20 50 20\n"},
      {0x0, 50, 20, 7, 1, 4, 8,
       "20 7\n18 4 10 18 10 22 50 24 50 16\n44 5\n4 1\n1 10 18 10 22\n1 10 22 50 24\n1 50 16 10 18\n4 2\n"
       "1 10 20 50 20\n"},
  };
  for (const Case& c : cases) {
    system.options = c.display;
    view::resetPenState();
    const ScenePrimitive* e = element(10, 20, c.x2, c.y2);
    EXPECT_EQ(records([&](FILE* f) { view::plotBeamWidthBand(f, e, 5, 2, c.fill, c.flags, c.w1, c.w2); }), c.want)
        << c.display << ' ' << c.fill;
  }
  // With the window test: both ends left of the window skip the element.
  view::plotSection().windowTest = true;
  view::plotSection().window = {20, 0, 100, 100};
  const ScenePrimitive* left = element(10, 20, 15, 30);
  EXPECT_EQ(records([&](FILE* f) { view::plotBeamWidthBand(f, left, 5, 2, -1, 0, 0, 0); }), "");
  EXPECT_EQ(records([&](FILE* f) { view::plotBeamElement(f, left, 8, 0, 0); }), "");
}

// On the screen: the thick line from pixel (100, 100) to (200, 100) with
// ticks of half length (3 + 1) / 2 = 2 across its ends in entry 3 of the
// first colour set; none for a zero chord; a filled band.
TEST_F(BeamPrimitives, BandOnTheScreen) {
  system.options = 0x8;
  view::drawBeamWidthBand(element(100, 140, 200, 140), BLUE_CI, 3, -1, 0, 20, 20);
  save("band_line.png");
  for (int x : {100, 200}) {
    EXPECT_EQ(at(x, 98), rgb(viewtest::tickColour)) << x;
    EXPECT_EQ(at(x, 102), rgb(viewtest::tickColour)) << x;
  }
  EXPECT_EQ(at(150, 100), rgb(BLUE_CI));
  EXPECT_EQ(at(150, 98), rgb(background));
  EXPECT_EQ(count(viewtest::tickColour, 101, 0, 199, 239), 0);
  clear();
  view::drawBeamWidthBand(element(100, 140, 100, 140), BLUE_CI, 3, -1, 0, 20, 20);
  EXPECT_EQ(count(viewtest::tickColour), 0);
  EXPECT_GT(count(BLUE_CI), 0);

  // Corners (100, 130), (100, 150), (200, 150), (200, 130): pixel rows 110
  // and 90.
  clear();
  view::drawBeamWidthBand(element(100, 140, 200, 140), BLACK_CI, 0, YELLOW_CI, 1, 20, 20);
  save("band_filled.png");
  EXPECT_EQ(at(150, 100), rgb(YELLOW_CI));
  EXPECT_EQ(at(150, 90), rgb(BLACK_CI));
  EXPECT_EQ(at(150, 110), rgb(BLACK_CI));
  EXPECT_EQ(at(100, 100), rgb(BLACK_CI));  // start edge by flag 1
  EXPECT_NE(at(200, 100), rgb(BLACK_CI));  // no end edge
  EXPECT_EQ(at(150, 89), rgb(background));
  EXPECT_EQ(at(150, 111), rgb(background));
}

// The element from pixel (40, 120) to (280, 120), 30 wide, values 1 (red)
// and 3 (blue): straight, one segment red at the start and blue at the end;
// bent by the slopes 0.2 and 0.1, three segments, each red just after its
// start and blue just before its end, on the centre line
// (40 + 240 t, 120 - v(t)) with v(t) = 240 (0.2 t (1 - t)^2 - 0.1 t^2 (1 - t)).
TEST_F(BeamPrimitives, BentElementOnTheScreen) {
  kestravo::viewerState().contourProps = &contours;
  system.options = 0x40040;
  view::drawBeamElement(element(40, 120, 280, 120), 0, 30, 30);
  EXPECT_EQ(at(45, 120), rgb(RED_CI));
  EXPECT_EQ(at(275, 120), rgb(BLUE_CI));

  clear();
  view::drawBeamElementRotated(element(40, 120, 280, 120), 0, slope(0.2f), 30, slope(0.1f), 30);
  save("bent_contours.png");
  auto centre = [](double t) {
    const double v = 240 * (0.2 * t * (1 - t) * (1 - t) - 0.1 * t * t * (1 - t));
    return std::pair<int, int>(int(std::lround(40 + 240 * t)), int(std::lround(120 - v)));
  };
  for (int k = 0; k < 3; ++k) {
    const auto [sx, sy] = centre(k / 3.0 + 0.02);
    const auto [ex, ey] = centre((k + 1) / 3.0 - 0.02);
    EXPECT_EQ(at(sx, sy), rgb(RED_CI)) << "segment " << k;
    EXPECT_EQ(at(ex, ey), rgb(BLUE_CI)) << "segment " << k;
  }
  // Near t = 0.3 the line stands v = 240 x 0.0231 = 5.5 pixels up: the band
  // spans rows about 99.5 to 129.5 there, where the straight one spans 105
  // to 135.
  EXPECT_NE(at(112, 101), rgb(background));
  EXPECT_EQ(at(112, 132), rgb(background));

  // Grey fill; with flag 0x10 the outline only.
  clear();
  system.options = 0x40020;
  view::drawBeamElement(element(40, 120, 280, 120), 0, 30, 30);
  EXPECT_EQ(at(160, 120), rgb(LGREY_CI));
  EXPECT_EQ(at(160, 105), rgb(BLACK_CI));
  EXPECT_EQ(at(160, 135), rgb(BLACK_CI));
  EXPECT_NE(at(40, 120), rgb(BLACK_CI));
  clear();
  view::drawBeamElement(element(40, 120, 280, 120), 0x13, 30, 30);
  save("bent_outline.png");
  EXPECT_EQ(count(LGREY_CI), 0);
  EXPECT_EQ(at(160, 105), rgb(BLACK_CI));
  EXPECT_EQ(at(40, 120), rgb(BLACK_CI));
  EXPECT_EQ(at(280, 120), rgb(BLACK_CI));
  // Beside the picture: nothing.
  clear();
  view::drawBeamElement(element(2, 120, 15, 100), 0x13, 30, 30);
  EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y);
}

}  // namespace
