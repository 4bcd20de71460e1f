// The viewport mapping: units, scales and mapped points for the default map,
// one and independent scales, mirrored axes and degenerate windows (all
// expected pixels computed by hand from the window, the pixel rectangle and
// the flags), round trips, saturation far outside the int16 range, the box
// mappings and the records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/geometry/viewport_map.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/geometry/pixel_print.h"

using namespace geometry;

namespace {

struct Mapped {
  Vector2D world;
  PixelPoint pixel;
};

struct MapCase {
  const char* name;
  int32_t flags;
  Vector2D windowA, windowB;
  PixelPoint pixelA, pixelB;
  float unitX, unitY;
  std::vector<Mapped> points;
};

ViewportMap mapOf(const MapCase& c) {
  ViewportMap m;
  m.init(c.flags);
  m.setWindow(c.windowA, c.windowB);
  m.setPixelRect(c.pixelA, c.pixelB);
  return m;
}

// Units are the window's extent over (pixel extent - 1); pixel centres and
// window centres coincide, so pixel = (w - window centre) / unit + pixel
// centre, truncated toward zero.
const std::vector<MapCase> cases = {
    // Units 1/999; pixel = 999 w + 0.5.
    {"default map", 0, {0, 0}, {1, 1}, {0, 0}, {1000, 1000}, 1.0f / 999, 1.0f / 999,
     {{{0.5f, 0.5f}, {500, 500}}, {{0, 0}, {0, 0}}, {{1, 1}, {999, 999}}, {{-0.1f, 0.5f}, {-99, 500}}}},
    // 10 / 100 and 1 / 100: the larger unit for both; x = 10 w + 0.5,
    // y = 10 w + 45.5.
    {"one scale", 0, {0, 0}, {10, 1}, {0, 0}, {101, 101}, 0.1f, 0.1f,
     {{{5, 0.5f}, {50, 50}}, {{10, 1}, {100, 55}}, {{0, 0}, {0, 45}}, {{-1, 0.5f}, {-9, 50}}}},
    // x = 10 w + 0.5, y = 100 w + 0.5.
    {"independent scales", ViewportMap::independentScales, {0, 0}, {10, 1}, {0, 0}, {101, 101}, 0.1f, 0.01f,
     {{{5, 0.5f}, {50, 50}}, {{10, 1}, {100, 100}}, {{0, 0}, {0, 0}}}},
    // y = -999 w + 999.5: a larger world y is a smaller pixel y.
    {"mirrored y", ViewportMap::mirrorY, {0, 0}, {1, 1}, {0, 0}, {1000, 1000}, 1.0f / 999, -1.0f / 999,
     {{{0.5f, 0.5f}, {500, 500}}, {{0.5f, 1}, {500, 0}}, {{0.5f, 0}, {500, 999}}}},
    {"mirrored x", ViewportMap::mirrorX, {0, 0}, {1, 1}, {0, 0}, {1000, 1000}, -1.0f / 999, 1.0f / 999,
     {{{0, 0.5f}, {999, 500}}, {{1, 0.5f}, {0, 500}}}},
    // Width 0: unit 1 on x; x = w + 47.5, y = 10 w + 0.5.
    {"window of width 0", ViewportMap::independentScales, {3, 0}, {3, 10}, {0, 0}, {101, 101}, 1, 0.1f,
     {{{3, 5}, {50, 50}}, {{4, 5}, {51, 50}}}},
    // With one scale the other axis' unit 0.1 serves both: x = 10 w + 20.5.
    {"window of width 0, one scale", 0, {3, 0}, {3, 10}, {0, 0}, {101, 101}, 0.1f, 0.1f,
     {{{3, 5}, {50, 50}}, {{4, 5}, {60, 50}}}},
    // A point window: unit 1 on both axes; pixel = w - 2 + 50.5.
    {"window of a point", 0, {2, 2}, {2, 2}, {0, 0}, {101, 101}, 1, 1, {{{2, 2}, {50, 50}}, {{3, 1}, {51, 49}}}},
    // A window away from the origin: units 10 / 400 and 5 / 300, the larger
    // 0.025 for both; x = 40 (w - 105) + 200.5, y = 40 (w - 202.5) + 150.5.
    {"window away from the origin", 0, {100, 200}, {110, 205}, {0, 0}, {401, 301}, 0.025f, 0.025f,
     {{{105, 202.5f}, {200, 150}}, {{100, 200}, {0, 50}}, {{110, 205}, {400, 250}}}},
    // A pixel extent of 1 does not divide: unit 2, pixel = w / 2.
    {"pixel extent 1", 0, {0, 0}, {2, 2}, {0, 0}, {1, 1}, 2, 2, {{{2, 2}, {1, 1}}, {{0, 0}, {0, 0}}}},
};

TEST(ViewportMap, UnitsScalesAndPointsByCase) {
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ViewportMap m = mapOf(c);
    EXPECT_FLOAT_EQ(m.unitX, c.unitX);
    EXPECT_FLOAT_EQ(m.unitY, c.unitY);
    EXPECT_FLOAT_EQ(m.scaleX, 1 / c.unitX);
    EXPECT_FLOAT_EQ(m.scaleY, 1 / c.unitY);
    for (const Mapped& p : c.points) EXPECT_EQ(m.worldToPixel(p.world), p.pixel) << p.world.x << ", " << p.world.y;
  }
}

TEST(ViewportMap, PixelsComeBackFromTheirWorldPoints) {
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ViewportMap m = mapOf(c);
    for (int x = c.pixelA.x - 3; x <= c.pixelB.x + 3; ++x)
      for (int y : {int(c.pixelA.y), int(c.pixelB.y) / 2, int(c.pixelB.y) - 1, int(c.pixelB.y)}) {
        const PixelPoint p{int16_t(x), int16_t(y)};
        ASSERT_EQ(m.worldToPixel(m.pixelToWorld(p)), p) << x << ", " << y;
      }
  }
}

TEST(ViewportMap, InitAndMarginsLeaveTheMappingAlone) {
  ViewportMap m;
  m.init(ViewportMap::mirrorY);
  EXPECT_EQ(m.windowA.x, 0);
  EXPECT_EQ(m.windowA.y, 0);
  EXPECT_EQ(m.windowB.x, 1);
  EXPECT_EQ(m.windowB.y, 1);
  EXPECT_EQ(m.pixelB, (PixelPoint{1000, 1000}));
  EXPECT_EQ(m.marginA, PixelPoint{});
  const ViewportMap before = m;
  m.setMargins({-30, -30}, {30, 30});
  EXPECT_EQ(m.marginB, (PixelPoint{30, 30}));
  EXPECT_EQ(m.pixOffY, before.pixOffY);
  EXPECT_EQ(m.worldToPixel({0.25f, 0.75f}), before.worldToPixel({0.25f, 0.75f}));
  // The flags setter recomputes: x mirrored now as well.
  m.setFlags(ViewportMap::mirrorX);
  EXPECT_EQ(m.worldToPixel({1, 1}), (PixelPoint{0, 999}));
}

TEST(ViewportMap, PointsFarOutsideSaturate) {
  ViewportMap m;
  m.init(0);  // pixel = 999 w + 0.5
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    Vector2D world;
    PixelPoint pixel;
  } far[] = {
      {{32, -32}, {31968, -31967}},  // 31968.5 and -31967.5, inside the range
      {{33, -33}, {32767, -32768}},  // 32967.5 and -32966.5, beyond it
      {{1e6f, -1e6f}, {32767, -32768}},
      {{1e30f, -1e30f}, {32767, -32768}},
      {{inf, -inf}, {32767, -32768}},
      {{std::nanf(""), 0.5f}, {0, 500}},  // not a number: pixel 0
  };
  for (const auto& f : far) EXPECT_EQ(m.worldToPixel(f.world), f.pixel) << f.world.x;
  EXPECT_EQ(m.boxToPixelRect(Box2D(-1e6f, 1e6f, 1e6f, -1e6f)), (PixelRect{-32768, -32768, 32767, 32767}));
}

TEST(ViewportMap, PixelCoordinatesTruncateTowardZeroBeyondRounding) {
  const struct {
    double v;
    int16_t pixel;
  } cases[] = {{2.99, 2}, {2.9995, 3}, {-2.99, -2}, {-2.9995, -3}, {0.5, 0}, {-0.5, 0}, {32766.9999, 32767}};
  for (const auto& c : cases) EXPECT_EQ(toPixelCoordinate(c.v), c.pixel) << c.v;
}

TEST(ViewportMap, BoxesAndPixelRectsNormalised) {
  ViewportMap m;
  m.init(ViewportMap::mirrorY);
  // The box's empty flag is not looked at; the result is normalised.
  EXPECT_EQ(m.boxToPixelRect(Box2D(0, 0, 1, 1, true)), (PixelRect{0, 0, 999, 999}));
  // worldOffX = 0.5 - 500 / 999, worldOffY = 0.5 + 500 / 999.
  const Box2D box = m.pixelRectToBox(PixelRect(0, 0, 999, 999, 1));
  const double off = 500.0 / 999;
  EXPECT_FALSE(box.empty);
  EXPECT_NEAR(box.x0, 0.5 - off, 1e-6);
  EXPECT_NEAR(box.x1, 999.0 / 999 + 0.5 - off, 1e-6);
  EXPECT_NEAR(box.y0, -999.0 / 999 + 0.5 + off, 1e-6);
  EXPECT_NEAR(box.y1, 0.5 + off, 1e-6);
}

// A map whose fields are exact binary numbers: units 1 and -1.
ViewportMap recordMap() {
  ViewportMap m;
  m.init(ViewportMap::mirrorY);
  m.setWindow({0, 0}, {100, 50});
  m.setPixelRect({0, 0}, {101, 51});
  m.setMargins({-30, -30}, {30, 30});
  return m;
}

std::string textOf(const ViewportMap& m) {
  std::ostringstream os;
  ViewportMap::writeText(m, os);
  return os.str();
}

TEST(ViewportMap, TextRecord) {
  const std::string text = "0 0\n100 50\n0 0\n101 51\n-30 -30\n30 30\n0.5 50.5\n-0.5 50.5\n1 -1\n1 -1\n4\n";
  EXPECT_EQ(textOf(recordMap()), text);
  std::istringstream is(text);
  const auto back = ViewportMap::readNewText(is);
  ASSERT_TRUE(back);
  EXPECT_EQ(textOf(*back), text);

  std::istringstream shortText("0 0\n100 50\n0 0\n101 51\n");
  EXPECT_FALSE(ViewportMap::readNewText(shortText));
  // Only the three flag bits are known.
  std::istringstream badFlags("0 0\n100 50\n0 0\n101 51\n-30 -30\n30 30\n0.5 50.5\n-0.5 50.5\n1 -1\n1 -1\n8\n");
  EXPECT_FALSE(ViewportMap::readNewText(badFlags));
}

TEST(ViewportMap, BinaryRecord) {
  toolkit::binStreamOk = true;
  std::stringbuf sb;
  ViewportMap::writeBinary(recordMap(), sb);
  const std::string bytes = sb.str();
  ASSERT_EQ(bytes.size(), 68u);  // 4 floats, 8 int16, 8 floats, int32
  EXPECT_EQ(bytes.substr(8, 4), std::string("\x00\x00\xC8\x42", 4));  // window x1 = 100.0f
  EXPECT_EQ(bytes.substr(16, 16), std::string("\x00\x00\x00\x00\x65\x00\x33\x00\xE2\xFF\xE2\xFF\x1E\x00\x1E\x00", 16));
  EXPECT_EQ(bytes.substr(32, 4), std::string("\x00\x00\x00\x3F", 4));  // pixOffX = 0.5f
  EXPECT_EQ(bytes.substr(64), std::string("\x04\x00\x00\x00", 4));
  const auto back = ViewportMap::readNewBinary(sb);
  ASSERT_TRUE(back);
  EXPECT_EQ(textOf(*back), textOf(recordMap()));

  std::string bad = bytes;
  bad[64] = 9;
  std::stringbuf badFlags(bad);
  toolkit::binStreamOk = true;
  EXPECT_FALSE(ViewportMap::readNewBinary(badFlags));
  toolkit::binStreamOk = true;
}

}  // namespace
