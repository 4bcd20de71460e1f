// The system display properties: the shades of a palette, the two saved
// records byte by byte, the orientation through the view record, the size
// pairs with their automatic bits and stamps, and the null reports of the
// constructor.
#include "kestravo/ui/system_props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kestravo/ui/display_props.h"
#include "kestravo/ui/palette_props.h"
#include "null_reports.h"
#include "platform/window/headless.h"

namespace ui {
namespace {

const int16_t colourTable[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

struct SystemFixture {
  LightSource light;
  PaletteProps palette;
  SystemProps props;
  explicit SystemFixture(int32_t colours = 5, int32_t subSteps = 3, int32_t modeCount = 1)
      : palette(colours, colourTable, subSteps),
        props("System", "Systembeschreibung", colourTable, &light, &palette, 1, 0x04A40403, 3, 0, 0x1E0000,
              modeCount, &onlyMode) {
    light.init({0, -1, 0}, 0.6f, 0.4f);
  }
  static const int32_t onlyMode;
};
const int32_t SystemFixture::onlyMode = 3;

std::vector<float> parts(const geometry::Quaternion& q) { return {q.w, q.x, q.y, q.z}; }
std::vector<float> parts(const geometry::Vector3D& v) { return {v.x, v.y, v.z}; }

std::vector<uint8_t> bytes(std::initializer_list<int> list) { return {list.begin(), list.end()}; }

TEST(SystemProps, ShadesSpreadOverThePaletteStartingHalfAShadeIn) {
  struct Case {
    int32_t colours, subSteps, count;
    double offset, step;
  };
  // n = (sub-steps + 1) x (colours - 1) + 1; offset 0.5 / n; step
  // (1 - offset) / (n - 1), 1.0 for one shade, offset 0 for none.
  const Case cases[] = {
      {10, 1, 19, 0.5 / 19, (1 - 0.5 / 19) / 18},
      {1, 0, 1, 0.5, 1.0},
      {5, 3, 17, 0.5 / 17, (1 - 0.5 / 17) / 16},  // the grey palette of the screen set-up
      {11, 0, 11, 0.5 / 11, (1 - 0.5 / 11) / 10},
      {0, 0, 0, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    SystemFixture f(c.colours, c.subSteps);
    EXPECT_EQ(f.props.shadeCount, c.count) << c.colours << " colours";
    EXPECT_NEAR(f.props.shadeOffset, c.offset, 1e-7) << c.colours << " colours";
    EXPECT_NEAR(f.props.shadeStep, c.step, 1e-7) << c.colours << " colours";
  }
}

TEST(SystemProps, ConstructorDefaultsNamesModesAndStamps) {
  const int32_t before = SystemProps::changeSerial;
  SystemFixture f;
  EXPECT_STREQ(f.props.name, "System");
  EXPECT_STREQ(f.props.longName, "Systembeschreibung");
  EXPECT_EQ(f.props.changeCount, before + 1);
  EXPECT_EQ(f.props.modeCount, 1);
  EXPECT_EQ(f.props.modes[0], 3);
  EXPECT_EQ(f.props.modes[1], 0) << "nothing read beyond the one mode given";
  EXPECT_FLOAT_EQ(f.props.azimuth, 30.0f);
  EXPECT_FLOAT_EQ(f.props.elevation, 20.0f);
  EXPECT_FLOAT_EQ(f.props.scale1, 1.0f);
  EXPECT_EQ(parts(f.props.rotation), parts(geometry::Quaternion::identity));

  SystemFixture all(5, 3, 0);
  EXPECT_EQ(all.props.modeCount, 5);
  EXPECT_EQ(std::vector<int32_t>(all.props.modes, all.props.modes + 5), (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST(SystemProps, NullColourTablePaletteOrLightIsReportedAndConstructionGoesOn) {
  ui_test::NullReports reports;
  LightSource light;
  PaletteProps palette(1, colourTable, 0);
  SystemProps noLight("S", "L", colourTable, nullptr, &palette, 1, 0, 3, 0, 0, 0, nullptr);
  SystemProps noColours("S", "L", nullptr, &light, &palette, 1, 0, 3, 0, 0, 0, nullptr);
  SystemProps noPalette("S", "L", colourTable, &light, nullptr, 1, 0, 3, 0, 0, 0, nullptr);
  EXPECT_EQ(reports.texts(), std::vector<std::string>(3, "SystemProps::SystemProps(...)"));
  EXPECT_EQ(noPalette.shadeCount, 0);
  EXPECT_STREQ(noPalette.name, "S");
}

TEST(SystemProps, SystemDisplayRecordLeavesOutAndKeepsTheOwnBits) {
  SystemFixture f;
  uint8_t record[8];
  ASSERT_TRUE(f.props.storeSettings(record));
  // 0x04A40403 without bits 0x1 and 0x2, then 0x1E0000, little-endian.
  EXPECT_EQ(std::vector<uint8_t>(record, record + 8), bytes({0x00, 0x04, 0xA4, 0x04, 0x00, 0x00, 0x1E, 0x00}));
  EXPECT_FALSE(f.props.storeSettings(nullptr));
  EXPECT_FALSE(f.props.loadSettings(nullptr));

  // A record with bits 0x1 and 0x2 clear and others changed: the object's
  // own 0x3 stay, the rest is taken.
  const uint8_t stored[8] = {0x00, 0x80, 0x00, 0x10, 0x0F, 0x00, 0x01, 0x00};
  const int32_t stamp = f.props.changeCount;
  ASSERT_TRUE(f.props.loadSettings(stored));
  EXPECT_EQ(f.props.options, 0x10008003u);
  EXPECT_EQ(f.props.options2, 0x1000Fu);
  EXPECT_NE(f.props.changeCount, stamp);
  // And with 0x3 set in the record while the object has them clear.
  f.props.options = 0;
  const uint8_t withBits[8] = {0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_TRUE(f.props.loadSettings(withBits));
  EXPECT_EQ(f.props.options, 0x100u);

  // A bit no writer sets in either word refuses the record whole; the
  // view's drawing bit 0x40 is the object's own, as 0x1 and 0x2 are.
  f.props.options = 0x04A40443;
  f.props.options2 = 0x1E0000;
  const struct {
    const char* what;
    uint8_t record[8];
    bool taken;
    uint32_t options, options2;
  } cases[] = {
      {"every byte 0xFF", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, false, 0x04A40443, 0x1E0000},
      {"flag 0x80000000", {0x00, 0x80, 0x00, 0x80, 0x00, 0x00, 0x1E, 0x00}, false, 0x04A40443, 0x1E0000},
      {"flag 0x4", {0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, false, 0x04A40443, 0x1E0000},
      {"option 0x10", {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00}, false, 0x04A40443, 0x1E0000},
      {"option 0x200000", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00}, false, 0x04A40443, 0x1E0000},
      {"every bit a writer sets, and 0x43", {0x43, 0x87, 0xA7, 0x5D, 0x0F, 0x00, 0x1F, 0x00}, true, 0x5DA78743,
       0x1F000F},
      {"none", {0, 0, 0, 0, 0, 0, 0, 0}, true, 0x43, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t before = f.props.changeCount;
    EXPECT_EQ(f.props.loadSettings(c.record), c.taken);
    EXPECT_EQ(f.props.options, c.options);
    EXPECT_EQ(f.props.options2, c.options2);
    EXPECT_EQ(f.props.changeCount != before, c.taken);
  }
}

TEST(SystemProps, ViewRecordGoldenBytesAndTheOrientationKept) {
  SystemFixture f;
  f.props.projectionFlags = 0x1000;
  f.props.centre = {1, 2, 3};
  f.props.pivot = {0.5f, -1, 2};
  uint8_t record[60];
  ASSERT_TRUE(f.props.storeViewSettings(record));
  // Mode 3, flags 0x1000, centre 1 2 3, the identity as axis (1, 0, 0) and
  // angle 0, pivot 0.5 -1 2, azimuth 30 (0x41F00000), elevation 20
  // (0x41A00000), distance 0.
  EXPECT_EQ(std::vector<uint8_t>(record, record + 60),
            bytes({0x03, 0, 0, 0,    0, 0x10, 0, 0,    0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40,
                   0, 0, 0x80, 0x3F, 0, 0, 0, 0,     0, 0, 0, 0,       0, 0, 0, 0,    0, 0, 0, 0x3F,
                   0, 0, 0x80, 0xBF, 0, 0, 0, 0x40,  0, 0, 0xF0, 0x41, 0, 0, 0xA0, 0x41, 0, 0, 0, 0}));

  // Back into an object turned otherwise: the identity comes back.
  SystemFixture g;
  g.props.rotation = geometry::Quaternion::fromAxisAngle({0, 0, 1}, 1.0f);
  const int32_t stamp = g.props.changeCount;
  ASSERT_TRUE(g.props.loadViewSettings(record));
  EXPECT_EQ(parts(g.props.rotation), parts(geometry::Quaternion::identity));
  EXPECT_EQ(g.props.projectionFlags, 0x1000);
  EXPECT_FLOAT_EQ(g.props.pivot.y, -1.0f);
  EXPECT_NE(g.props.changeCount, stamp);

  // A quarter turn about z goes out as axis z and angle pi / 2 and comes
  // back as the same rotation.
  f.props.rotation = geometry::Quaternion::fromAxisAngle({0, 0, 2}, float(M_PI / 2));
  f.props.storeViewSettings(record);
  EXPECT_NEAR(record::getFloat(record, 28), 1.0f, 1e-6f);
  EXPECT_NEAR(record::getFloat(record, 32), M_PI / 2, 1e-6);
  EXPECT_TRUE(g.props.loadViewSettings(record));
  const float half = float(std::sqrt(0.5));
  EXPECT_NEAR(g.props.rotation.w, half, 1e-6f);
  EXPECT_NEAR(g.props.rotation.z, half, 1e-6f);
  EXPECT_NEAR(g.props.rotation.x, 0.0f, 1e-6f);
}

// A view record with one value no view can have is refused whole: each
// case changes one field of a record that loads, and nothing of the object
// changes.
TEST(SystemProps, ViewRecordFromAFileWithWhatNoViewCanHaveIsRefusedWhole) {
  SystemFixture f;
  f.props.projectionMode = 3;
  f.props.azimuth = 10;
  uint8_t good[60];
  f.props.storeViewSettings(good);
  const struct {
    const char* what;
    int32_t offset;
    float value;  // a float at the offset, or the mode 1 at 0
  } cases[] = {
      {"a mode not in the list {3}", 0, 1},       {"a centre that is not a number", 8, NAN},
      {"an axis no unit vector", 20, 0.5f},       {"an axis that is not a number", 24, NAN},
      {"a negative angle", 32, -0.5f},            {"an angle beyond a turn", 32, 7.0f},
      {"an infinite azimuth", 48, INFINITY},      {"an azimuth beyond a turn", 48, 361.0f},
      {"an elevation beyond a quarter", 52, -91.0f}, {"a negative distance", 56, -5.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    uint8_t record[60];
    std::copy(good, good + 60, record);
    if (c.offset == 0)
      record::putInt32(record, 0, int32_t(c.value));
    else
      record::putFloat(record, c.offset, c.value);
    f.props.centre = {7, 8, 9};
    f.props.rotation = geometry::Quaternion::fromAxisAngle({1, 0, 0}, 0.5f);
    const geometry::Quaternion turned = f.props.rotation;
    EXPECT_FALSE(f.props.loadViewSettings(record));
    EXPECT_EQ(f.props.projectionMode, 3);
    EXPECT_FLOAT_EQ(f.props.centre.y, 8.0f);
    EXPECT_FLOAT_EQ(f.props.azimuth, 10.0f);
    EXPECT_EQ(parts(f.props.rotation), parts(turned));
  }
  EXPECT_TRUE(f.props.loadViewSettings(good));
  EXPECT_FLOAT_EQ(f.props.centre.y, 0.0f);
}

TEST(SystemProps, SetSizesAutomaticBitsAndStamps) {
  SystemFixture f;
  int32_t stamp = f.props.changeCount;
  f.props.setSizes(0x300, 2.0f, 1.0f, 3.0f, 0.0f);
  EXPECT_EQ(f.props.options & 0x300u, 0x100u) << "the second scale is 0";
  EXPECT_NE(f.props.changeCount, stamp);

  // The old bits are compared with the mask, not with the result: the same
  // call stamps again.
  stamp = f.props.changeCount;
  f.props.setSizes(0x300, 2.0f, 1.0f, 3.0f, 0.0f);
  EXPECT_NE(f.props.changeCount, stamp);
  // A mask equal to the bits and equal values: no stamp.
  stamp = f.props.changeCount;
  f.props.setSizes(0x100, 2.0f, 1.0f, 3.0f, 0.0f);
  EXPECT_EQ(f.props.changeCount, stamp);
  // A changed value stamps.
  f.props.setSizes(0x100, 2.5f, 1.0f, 3.0f, 0.0f);
  EXPECT_NE(f.props.changeCount, stamp);

  // Reapplied with mask 0: the bits go, the values stay.
  stamp = f.props.changeCount;
  f.props.reapplySizes(0);
  EXPECT_NE(f.props.changeCount, stamp);
  uint32_t mask = 99;
  float s1, c1, s2, c2;
  f.props.sizes(&mask, &s1, &c1, &s2, &c2);
  EXPECT_EQ(mask, 0u);
  EXPECT_EQ((std::vector<float>{s1, c1, s2, c2}), (std::vector<float>{2.5f, 1.0f, 3.0f, 0.0f}));
  EXPECT_EQ(f.props.options, 0x04A40403u) << "other bits untouched";
}

TEST(LightSource, DirectionIsNormalisedAndZeroBecomesUnitX) {
  LightSource light;
  light.init({0.5f, -1, -1}, 0.25f, 0.75f);
  EXPECT_NEAR(light.direction.x, 1.0 / 3, 1e-6);
  EXPECT_NEAR(light.direction.y, -2.0 / 3, 1e-6);
  EXPECT_NEAR(light.direction.z, -2.0 / 3, 1e-6);
  EXPECT_FLOAT_EQ(light.weight2, 0.75f);
  light.init({0, 0, 0}, 0, 0);
  EXPECT_EQ(parts(light.direction), parts(geometry::Vector3D(1, 0, 0)));
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST(SystemProps, ApplyPaletteLoadsTheShadesIntoItsSlot) {
  SystemFixture f(10, 1);
  zw::clear_trace();
  f.props.applyPalette();
  // Slot 1, 19 shades from (0.5 / 19, (1 - 0.5 / 19) / 18), the ten colours,
  // the sub-step word with 0x100.
  ASSERT_FALSE(zw::trace_lines().empty());
  EXPECT_EQ(zw::trace_lines().back(), "pxSCnt 1 19 limits 0.0263158 0.0540936 colours 0 1 2 3 4 5 6 7 8 9 shading 257");
}

}  // namespace
}  // namespace ui
