// The contour properties: the protocol's stamps and bindings, the trimmed
// range, the three ways to the limits, the saved record and the hand-over of
// the bands to the window library.
#include "kestravo/ui/contour_props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/selection_list.h"
#include "null_reports.h"
#include "value_samples.h"
#include "platform/window/headless.h"

namespace ui {
namespace {

const int16_t colourTable[20] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

// The contour palette of a screen with many colours (11 colours, no
// sub-steps: 10 limits), a list with the none row and one component with
// the unit "kNm", and a group of samples.
struct ContourFixture {
  PaletteProps palette{11, colourTable, 0};
  ViewSelectionListRow moment{"M", "Moment", 205, 1, nullptr, nullptr};
  ViewSelectionList list{"Konturen", nullptr, 20, 100, 50};
  geometry::GeoGroup group;
  ContourProps props{"", &palette, 0, 0x0C, 7};

  ContourFixture() {
    moment.followingTexts = "kNm\0";
    list.appendRow(&noneSelectionRow);
    list.appendRow(&moment);
    list.current = 1;
  }
  ~ContourFixture() { group.deleteMembers(); }
  // Values 0, 0.02, ... 100: a flat distribution over 0 .. 100.
  void flat() {
    for (int k = 0; k <= 5000; ++k) group.add(new ui_test::ValueSample(float(k) * 0.02f));
  }
  std::vector<float> limits() const { return {props.limits, props.limits + props.limitCount}; }
};

void expectLimits(const std::vector<float>& got, double first, double step, size_t n, double tolerance = 1e-4) {
  ASSERT_EQ(got.size(), n);
  for (size_t i = 0; i < n; ++i) EXPECT_NEAR(got[i], first + double(i) * step, tolerance) << "limit " << i;
}

TEST(ContourProps, ConstructorCountsTheLimitsOfThePalette) {
  struct Case {
    int32_t colours, subSteps, flags;
    uint32_t limits;
  };
  // (sub-steps + 1) x (colours - 1), one more with 0x01, never above 20.
  const Case cases[] = {{11, 0, 0x0C, 10}, {6, 1, 0x0C, 10}, {6, 1, 0x0D, 11}, {5, 3, 0, 16}, {20, 1, 0, 20}, {1, 0, 0, 0}};
  for (const Case& c : cases) {
    PaletteProps palette(c.colours, colourTable, c.subSteps);
    ContourProps props("", &palette, 0, c.flags, 7);
    EXPECT_EQ(props.limitCount, c.limits) << c.colours << " colours, " << c.subSteps << " sub-steps";
    EXPECT_EQ(props.flags, c.flags | CONTOUR_FILL_LEVELS);
  }
  // The print-list generator's form takes the result-set switch's values.
  PaletteProps palette(6, colourTable, 1);
  const ContourProps generator(&palette);
  EXPECT_STREQ(generator.name, "");
  EXPECT_EQ(generator.contourMode, 0);
  EXPECT_EQ(generator.flags, 0x0C | 0x20);
  EXPECT_EQ(generator.formatWidth, 7);
  EXPECT_EQ(generator.limitCount, 10u);
  EXPECT_EQ(generator.palette, &palette);

  ContourFixture f;
  EXPECT_STREQ(f.props.name, "");
  EXPECT_STREQ(f.props.format, "% .3G");
  EXPECT_EQ(f.props.step, 1.0f);
  EXPECT_EQ(f.props.formatDigits, 3);
  EXPECT_EQ(f.props.formatWidth, 7);
}

TEST(ContourProps, EveryUpdateStampsAlsoWithoutACurrentRow) {
  ContourFixture f;
  f.flat();
  f.list.current = -1;
  const std::vector<std::function<void()>> updates = {
      [&] { f.props.update(&f.list); }, [&] { f.props.update(&f.group); }, [&] { f.props.update(&f.group, &f.list); }};
  for (size_t k = 0; k < updates.size(); ++k) {
    const int32_t before = f.props.changeCount;
    updates[k]();
    EXPECT_GT(f.props.changeCount, before) << "overload " << k;
    EXPECT_EQ(f.props.minValue, 0.0f);
    EXPECT_EQ(f.props.maxValue, 0.0f);
    EXPECT_EQ(f.props.measure, 0.0f);
    EXPECT_EQ(f.props.unitText, nullptr);
  }
  // The none row shows nothing either; the component row brings its unit.
  f.list.current = 0;
  f.props.update(&f.list);
  EXPECT_EQ(f.props.unitText, nullptr);
  f.list.current = 1;
  f.props.update(&f.list);
  EXPECT_STREQ(f.props.unitText, "kNm");
  EXPECT_FLOAT_EQ(f.props.maxValue, 100.0f);
}

TEST(ContourProps, RefreshStampsEachTimeOnlyWhenBound) {
  ContourFixture f;
  f.flat();
  f.props.refresh(CONTOUR_RANGE_STALE);
  const int32_t unbound = f.props.changeCount;
  EXPECT_EQ(f.props.maxValue, 0.0f) << "unbound: nothing computed";
  f.props.update(&f.group);
  f.props.refresh(CONTOUR_RANGE_STALE);
  EXPECT_GT(f.props.changeCount, unbound);
  EXPECT_EQ(f.props.maxValue, 0.0f) << "no list yet: still unbound";
  const int32_t groupOnly = f.props.changeCount;
  f.props.refresh(CONTOUR_RANGE_STALE);
  EXPECT_EQ(f.props.changeCount, groupOnly);

  f.props.update(&f.list);
  const int32_t first = f.props.changeCount;
  f.props.refresh(CONTOUR_RANGE_STALE);
  const int32_t second = f.props.changeCount;
  f.props.refresh(CONTOUR_RANGE_STALE);
  EXPECT_GT(second, first);
  EXPECT_GT(f.props.changeCount, second) << "two refreshes, two stamps";
}

TEST(ContourProps, NullArgumentsAreReportedAndStored) {
  ContourFixture f;
  ui_test::NullReports reports;
  f.props.update(&f.group, &f.list);
  const int32_t before = f.props.changeCount;
  f.props.update(static_cast<ViewSelectionList*>(nullptr));
  f.props.update(static_cast<geometry::GeoGroup*>(nullptr));
  f.props.update(nullptr, nullptr);
  EXPECT_EQ(reports.texts(), std::vector<std::string>(3, "ContourProps::update(...)")) << "the pair reports once";
  EXPECT_EQ(f.props.group, nullptr);
  EXPECT_EQ(f.props.list, nullptr);
  EXPECT_EQ(f.props.changeCount, before + 3) << "each update went on";

  ContourProps noPalette("", nullptr, 0, 0x0C, 7);
  EXPECT_EQ(reports.texts().back(), "ContourProps::ContourProps(...)");
  EXPECT_EQ(noPalette.limitCount, 0u);
  PaletteProps noTable(3, nullptr, 0);
  EXPECT_EQ(reports.texts().back(), "PaletteProps::PaletteProps(...)");
}

TEST(ContourProps, FlatDistributionLosesTheTwoOuterBinsAsPeaks) {
  ContourFixture f;
  f.flat();
  f.props.update(&f.group, &f.list);
  // p = 0.25 / 10; each of the 50 bins holds 2 % of the measure: the running
  // sums reach p in bin 1 from below and bin 48 from above.
  EXPECT_NEAR(f.props.trimLow, 100.0 / 49, 1e-4);
  EXPECT_NEAR(f.props.trimHigh, 4800.0 / 49, 1e-4);
  EXPECT_FLOAT_EQ(f.props.measure, 5001.0f);
  EXPECT_NEAR(f.props.mean, 50.0, 1e-3);
  EXPECT_EQ(f.props.flags & CONTOUR_RANGE_STALE, 0);
  // Step (97.96 - 2.04) / 10, first limit half a step above 2.04.
  const double step = (4700.0 / 49) / 10;
  expectLimits(f.limits(), 100.0 / 49 + step / 2, step, 10);
  EXPECT_NEAR(f.props.referenceValue, 100.0 / 49 + step / 2, 1e-4) << "alignment 0: the lowest limit";

  // Without cutting the peaks the full range is divided.
  f.props.flags &= ~CONTOUR_CUT_PEAKS;
  f.props.computeLevels();
  expectLimits(f.limits(), 5.0, 10.0, 10);
}

TEST(ContourProps, RoundedLimitsLieOnMultiplesOfARoundStepAroundTheMiddle) {
  ContourFixture f;
  f.flat();
  f.props.flags |= CONTOUR_ROUND;
  f.props.update(&f.group, &f.list);
  // Over 2.04 .. 97.96 with 9 intervals a step of 10.66 rounds up to 20; the
  // first multiple of 20 not above 2.04 is 0; d = (100 - 9 x 20) / 2 = -40,
  // moved away from zero to -50, whole steps -2: first limit -40.
  EXPECT_FLOAT_EQ(f.props.step, 20.0f);
  expectLimits(f.limits(), -40.0, 20.0, 10);
  const double middle = (f.props.limits[0] + f.props.limits[9]) / 2;
  EXPECT_LE(std::fabs(middle - 50.0), 10.0 + 1e-4);
  EXPECT_NEAR(std::remainder(f.props.limits[0], 20.0), 0.0, 1e-4);

  f.props.referenceAlign = CONTOUR_ALIGN_HIGH;
  f.props.computeLevels();
  EXPECT_FLOAT_EQ(f.props.referenceValue, 140.0f);
}

TEST(ContourProps, LimitsAroundAReferenceValue) {
  ContourFixture f;
  f.props.flags |= CONTOUR_BY_REFERENCE;
  f.props.referenceValue = 100;
  f.props.step = 10;
  struct Case {
    int32_t align;
    double first;
  };
  // 10 limits 10 apart: the reference is the lowest, the middle or the
  // highest of them.
  for (const Case& c : {Case{CONTOUR_ALIGN_LOW, 100}, Case{CONTOUR_ALIGN_MIDDLE, 55}, Case{CONTOUR_ALIGN_HIGH, 10}}) {
    f.props.referenceAlign = c.align;
    f.props.computeLevels();
    expectLimits(f.limits(), c.first, 10.0, 10);
    EXPECT_FLOAT_EQ(f.props.firstLimit, float(c.first));
  }
}

TEST(ContourProps, ExplicitLimitsAreSortedNotFilled) {
  ContourFixture f;
  f.props.flags |= CONTOUR_EXPLICIT;
  const float entered[10] = {5, -1, 3, 3, 9, 0, 7, 2, 8, 1};
  std::copy(entered, entered + 10, f.props.limits);
  f.props.limits[10] = 99;  // beyond the count: left alone
  f.props.computeLevels();
  EXPECT_EQ(f.limits(), (std::vector<float>{-1, 0, 1, 2, 3, 3, 5, 7, 8, 9}));
  EXPECT_EQ(f.props.limits[10], 99.0f);
}

TEST(ContourProps, AComponentWithoutSpreadGetsLimitsAroundZero) {
  ContourFixture f;
  for (int k = 0; k < 5; ++k) f.group.add(new ui_test::ValueSample(0.0f));
  f.props.update(&f.group, &f.list);
  // -(n - 1) / 2 .. (n - 1) / 2 with step 1.
  expectLimits(f.limits(), -4.5, 1.0, 10, 0);
  EXPECT_EQ(f.props.referenceValue, -4.5f);
}

TEST(ContourProps, ApplyPaletteHandsLimitsOrFirstAndStepToTheLibrary) {
  ContourFixture f;
  PaletteProps small(3, colourTable, 1);  // 4 limits
  ContourProps props("", &small, 2, CONTOUR_BY_REFERENCE, 7);
  props.referenceValue = 1;
  props.step = 0.5f;
  props.computeLevels();
  zw::clear_trace();
  props.applyPalette();
  EXPECT_EQ(zw::trace_lines().back(), "pxSCnt 2 4 limits 1 0.5 colours 10 11 12 shading 257");
  props.flags |= CONTOUR_EXPLICIT;
  const float entered[4] = {4, 3, 2, 1};
  std::copy(entered, entered + 4, props.limits);
  props.computeLevels();
  props.applyPalette();
  EXPECT_EQ(zw::trace_lines().back(), "pxSCnt 2 4 limits 1 2 3 4 colours 10 11 12 shading 1");
}

TEST(ContourProps, SavedRecordGoldenBytesAndRoundTrip) {
  ContourFixture f;
  f.props.referenceValue = 1.5f;
  f.props.step = 0.25f;
  for (int i = 0; i < 20; ++i) f.props.limits[i] = float(i);
  f.props.flags = 0x0C | 0x20 | 0x40 | 0x01;
  f.props.referenceAlign = 2;
  uint8_t record[96];
  ASSERT_TRUE(f.props.storeSettings(record));
  // 1.5 = 3FC00000, 0.25 = 3E800000, the limits 0 .. 19 as floats, the flags
  // 0x4D masked with 0x56 = 0x44, alignment 2.
  const char* golden =
      "0000c03f0000803e000000000000803f00000040000040400000804000"
      "00a0400000c0400000e0400000004100001041000020410000304100004041"
      "000050410000604100007041000080410000884100009041000098414400000002000000";
  std::string hex;
  char byte[3];
  for (uint8_t b : record) {
    std::snprintf(byte, sizeof byte, "%02x", b);
    hex += byte;
  }
  EXPECT_EQ(hex, golden);
  EXPECT_EQ(ContourProps::settingsSize(), 96);

  // Into an object with other bits outside the mask, unbound: stored only,
  // no stamp.
  ContourProps other("", &f.palette, 0, CONTOUR_COUNT_PLUS_ONE | CONTOUR_RANGE_STALE | CONTOUR_CUT_PEAKS, 7);
  const int32_t stamp = other.changeCount;
  ASSERT_TRUE(other.loadSettings(record));
  EXPECT_EQ(other.changeCount, stamp);
  EXPECT_EQ(other.flags, 0x01 | 0x08 | 0x44 | 0x20);
  EXPECT_EQ(other.referenceAlign, 2);
  EXPECT_EQ(other.step, 0.25f);
  EXPECT_EQ(other.limits[19], 19.0f);
  EXPECT_EQ(other.limitCount, 11u) << "recounted with 0x01";
  uint8_t again[96];
  other.storeSettings(again);
  EXPECT_EQ(std::vector<uint8_t>(again, again + 96), std::vector<uint8_t>(record, record + 96));
  EXPECT_FALSE(other.storeSettings(nullptr));
  EXPECT_FALSE(other.loadSettings(nullptr));

  // Bound, a load recomputes and stamps.
  f.flat();
  f.props.update(&f.group, &f.list);
  const int32_t bound = f.props.changeCount;
  EXPECT_TRUE(f.props.loadSettings(record));
  EXPECT_GT(f.props.changeCount, bound);
}

TEST(ContourProps, ARecordFromAFileCannotBringAStepOrAlignmentNoSheetAllows) {
  ContourFixture f;
  uint8_t record[96];
  f.props.storeSettings(record);
  f.props.referenceValue = 3;
  // Each of a negative step, a reference that is not a number, an
  // alignment beyond 2 and a flag outside the saved ones refuses the whole
  // record: nothing changes.
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    uint8_t bad[96];
    std::copy(record, record + 96, bad);
    record::putFloat(bad, 12, 5.0f);  // a limit that would be taken
    if (k == 0) record::putFloat(bad, 4, -2.0f);
    if (k == 1) record::putFloat(bad, 0, NAN);
    if (k == 2) record::putInt32(bad, 92, 7);
    if (k == 3) record::putInt32(bad, 88, 0x57);
    EXPECT_FALSE(f.props.loadSettings(bad));
    EXPECT_EQ(f.props.step, 1.0f);
    EXPECT_EQ(f.props.referenceValue, 3.0f);
    EXPECT_EQ(f.props.referenceAlign, 0);
    EXPECT_NE(f.props.limits[1], 5.0f);
  }
}

TEST(ContourProps, CopiesAreDeepAndStampedAnew) {
  ContourFixture f;
  f.props.setName("Satz");
  ContourProps copy(f.props);
  EXPECT_STREQ(copy.name, "Satz");
  EXPECT_NE(copy.name, f.props.name);
  EXPECT_GT(copy.changeCount, f.props.changeCount);
  f.props.setName("Anders");
  copy = f.props;
  EXPECT_STREQ(copy.name, "Anders");
  EXPECT_GT(copy.changeCount, f.props.changeCount);
}

}  // namespace
}  // namespace ui
