// The limit-line properties: parts and ranges from the curve of the row's
// record, the number threshold, the widened and the marked curves, the
// automatic scale and the cross-line spacing, setScaling and the 24-byte
// record.
#include "kestravo/ui/frame_props.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/selection_list.h"
#include "null_reports.h"
#include "tests/kestravo/ui/table_library.h"
#include "placed_samples.h"

namespace ui {
namespace {

constexpr int32_t upper = 401, lower = 402, moment = 403;

// Two points 10 apart ((0,0,0) and (6,8,0)); the moment runs -40 .. 10,
// the upper line 2 .. 5 and the lower 3 .. 8. The row "M" has the unit
// "kNm" and the part names "oben", "unten"; its record names a simple
// curve of the moment or the composite of the two lines.
struct FrameFixture {
  ViewSelectionListRow row{"M", "Moment", 900, 1, nullptr, nullptr};
  ViewSelectionList list{"Grenzlinien", nullptr, 20, 100, 50};
  geometry::GeoGroup group;
  CurveRecord simple, upperCurve, lowerCurve, composite;
  const CurveRecord* parts[2] = {&upperCurve, &lowerCurve};
  LimitLineLink link;
  FrameProps props{"", 0x91, 2};

  FrameFixture() {
    row.followingTexts = "kNm\0oben\0unten\0";
    row.link = &link;
    list.appendRow(&noneSelectionRow);
    list.appendRow(&row);
    list.current = 1;
    group.add(new ui_test::PlacedSample({0, 0, 0}, {{moment, -40}, {upper, 2}, {lower, 3}}));
    group.add(new ui_test::PlacedSample({6, 8, 0}, {{moment, 10}, {upper, 5}, {lower, 8}}));
    simple.code = moment;
    upperCurve.code = upper;
    lowerCurve.code = lower;
    composite.flags = CURVE_HAS_PARTS;
    composite.parts = parts;
    composite.partCount = 2;
    link.curve = &simple;
    link.direction = 0x10002;
  }
  ~FrameFixture() { group.deleteMembers(); }
};

TEST(FrameProps, CreatedWithTheDefaults) {
  const FrameProps props("", 0x91, 2);
  EXPECT_EQ(props.percentLimit, 90.0f);
  EXPECT_EQ(props.absoluteLimit, 0.0f);
  EXPECT_EQ(props.digits, 3u);
  EXPECT_EQ(props.crossLineSpacing, 0.2f);
  EXPECT_EQ(props.scale, 1.0f);
  EXPECT_EQ(props.partCodes[0], -1);
  EXPECT_EQ(FrameProps("", 0, 0).componentLines, 1u);
  EXPECT_EQ(FrameProps("", 0, 5).componentLines, 2u);
}

TEST(FrameProps, NumberThresholdFromThePercentageTheAbsoluteLimitAndTheFloor) {
  struct Case {
    float percent, absolute, threshold;
  };
  // Largest magnitude 40: 25 % is 10; an absolute 20 is larger; 0 % and an
  // absolute of 0 leave the floor 1e-5.
  const Case cases[] = {{25, 0, 10}, {25, 20, 20}, {25, 5, 10}, {0, 0, 1e-5f}};
  for (const Case& c : cases) {
    FrameFixture f;
    f.props.setScaling(true, c.percent, c.absolute, 0);
    f.props.update(&f.group, &f.list);
    EXPECT_FLOAT_EQ(f.props.numberThreshold, c.threshold) << c.percent << " %, absolute " << c.absolute;
    EXPECT_EQ(f.props.partCount, 1u);
    EXPECT_EQ(f.props.partCodes[0], moment);
    EXPECT_EQ(f.props.overallMin, -40.0f);
    EXPECT_EQ(f.props.overallMax, 10.0f);
    EXPECT_STREQ(f.props.unitText, "kNm");
    EXPECT_STREQ(f.props.partNames[0], "oben");
    EXPECT_EQ(f.props.partNames[1], nullptr);
    EXPECT_EQ(f.props.directionWord, 0x10002);
    EXPECT_EQ(f.props.flags & (FRAME_MARKED | FRAME_SEVERAL_PARTS), 0);
  }
  // All values 0: the floor.
  FrameFixture zero;
  zero.simple.code = 999;
  zero.props.update(&zero.group, &zero.list);
  EXPECT_FLOAT_EQ(zero.props.numberThreshold, 1e-5f);
}

TEST(FrameProps, PartsShareAnOverallRangeThatHoldsZero) {
  FrameFixture f;
  f.link.curve = &f.composite;
  f.props.update(&f.group, &f.list);
  EXPECT_EQ(f.props.partCount, 2u);
  EXPECT_EQ(f.props.partCodes[0], upper);
  EXPECT_EQ(f.props.partCodes[1], lower);
  EXPECT_EQ(f.props.partRanges[0].min, 2.0f);
  EXPECT_EQ(f.props.partRanges[1].max, 8.0f);
  EXPECT_EQ(f.props.overallMin, 0.0f);
  EXPECT_EQ(f.props.overallMax, 8.0f);
  EXPECT_STREQ(f.props.partNames[1], "unten");
  EXPECT_EQ(f.props.flags & (FRAME_MARKED | FRAME_SEVERAL_PARTS), FRAME_SEVERAL_PARTS);

  // A marked curve works in max mode instead; a missing second part keeps
  // code -1 and a zero range.
  f.composite.flags |= 0x800;
  f.parts[1] = nullptr;
  f.props.refresh(FRAME_RANGE_STALE);
  EXPECT_EQ(f.props.flags & (FRAME_MARKED | FRAME_SEVERAL_PARTS), FRAME_MARKED);
  EXPECT_EQ(f.props.partCodes[1], -1);
  EXPECT_EQ(f.props.partRanges[1].max, 0.0f);
  // A part count beyond the record's parts is cut to them.
  f.composite.partCount = 7;
  f.props.refresh(FRAME_RANGE_STALE);
  EXPECT_EQ(f.props.partCount, 2u);
}

TEST(FrameProps, GivenBoundsWidenTheRangeAfterTheThreshold) {
  FrameFixture f;
  f.simple.flags = LIMIT_WIDENS_RANGE;
  f.simple.lowerBound = -100;
  f.simple.upperBound = 100;
  f.props.setScaling(true, 25, 0, 0);
  f.props.update(&f.group, &f.list);
  EXPECT_EQ(f.props.overallMin, -100.0f);
  EXPECT_EQ(f.props.overallMax, 100.0f);
  EXPECT_FLOAT_EQ(f.props.numberThreshold, 10.0f) << "25 % of 40, not of 100";
}

TEST(FrameProps, RowsWithoutCurveShowNothing) {
  FrameFixture f;
  f.row.link = nullptr;
  f.props.update(&f.group, &f.list);
  EXPECT_EQ(f.props.partCount, 0u);
  EXPECT_EQ(f.props.unitText, nullptr);
  EXPECT_EQ(f.props.numberThreshold, 0.0f);
  f.row.link = &f.link;
  f.list.current = 0;
  f.props.refresh(FRAME_RANGE_STALE);
  EXPECT_EQ(f.props.partCount, 0u);
  EXPECT_EQ(f.props.flags & FRAME_RANGE_STALE, 0);
}

// A row without texts of its own names its curve as the installed line
// graphics head it ("name [unit]"): the moment "M" in kNm/m; the two sides
// of the reinforcement, each by its part's heading, "As oben" and "As
// unten" in cm²/m; the moment's envelope, whose parts are headed "MIN"
// and "MAX" without a unit, by its own heading "M [kNm/m]". A heading
// without a unit ("ASB") names nothing, and a row's own texts win.
TEST(FrameProps, ARowWithoutTextsNamesItsCurveAsTheLineGraphicsHeadIt) {
  ASSERT_TRUE(loadOnlyTableFormats(ZK_SOURCE_DIR "/data/program/RFTABLES.DEF"));
  struct Case {
    const char* curve;
    const char* parts[2];  // null: a simple curve
    const char* unit;
    const char* names[2];
  };
  const Case cases[] = {
      {"XY_BEAM_FRM_MY", {nullptr, nullptr}, "kNm/m", {"M", nullptr}},
      {"XY_BEAM_FRM_AS", {"XY_BEAM_FRM_ASO", "XY_BEAM_FRM_ASU"}, "cm\xFD/m", {"As oben", "As unten"}},
      {"XY_BEAM_FRM_XMY", {"XY_BEAM_FRM_MIN", "XY_BEAM_FRM_MAX"}, "kNm/m", {"M", nullptr}},
      {"XY_BEAM_FRM_ASB", {nullptr, nullptr}, nullptr, {nullptr, nullptr}},
  };
  for (const Case& c : cases) {
    FrameFixture f;
    f.row.followingTexts = nullptr;
    f.simple.formatName = f.composite.formatName = c.curve;
    f.upperCurve.formatName = c.parts[0];
    f.lowerCurve.formatName = c.parts[1];
    if (c.parts[0]) f.link.curve = &f.composite;
    f.props.update(&f.group, &f.list);
    for (int k = 0; k < 2; ++k) {
      if (c.names[k])
        EXPECT_STREQ(f.props.partNames[k], c.names[k]) << c.curve << " " << k;
      else
        EXPECT_EQ(f.props.partNames[k], nullptr) << c.curve << " " << k;
    }
    if (c.unit)
      EXPECT_STREQ(f.props.unitText, c.unit) << c.curve;
    else
      EXPECT_EQ(f.props.unitText, nullptr) << c.curve;
  }
  FrameFixture own;
  own.simple.formatName = "XY_BEAM_FRM_MY";
  own.props.update(&own.group, &own.list);
  EXPECT_STREQ(own.props.unitText, "kNm");
  EXPECT_STREQ(own.props.partNames[0], "oben");
  emptyTableFormatLibrary();
}

TEST(FrameProps, AutomaticScaleAndCrossLineSpacing) {
  // m = 40, diagonal 10: s = 0.05 x 10 / 40 = 0.0125, rounded up to 0.02.
  FrameFixture f;
  f.props.flags |= FRAME_EXACT_SCALE;
  f.props.update(&f.group, &f.list);
  EXPECT_FLOAT_EQ(f.props.scale, 0.0125f);
  EXPECT_FLOAT_EQ(f.props.crossLineSpacing, 0.15f);
  f.props.flags &= ~FRAME_EXACT_SCALE;
  f.props.refresh(FRAME_RANGE_STALE);
  EXPECT_FLOAT_EQ(f.props.scale, 0.02f);
  // The result-set switch's size factor 1.5 and a slider of 2: 0.0375, exact.
  f.props.flags |= FRAME_EXACT_SCALE;
  f.props.sizeFactor = 1.5f;
  f.props.sliderFactor = 2;
  f.props.refresh(FRAME_RANGE_STALE);
  EXPECT_FLOAT_EQ(f.props.scale, 0.0375f);

  // Without values the scale stays as it was; the spacing follows the group.
  f.simple.code = 999;
  f.props.refresh(FRAME_RANGE_STALE);
  EXPECT_FLOAT_EQ(f.props.scale, 0.0375f);

  // With the numeric scale the spacing is still computed; a fixed spacing is
  // kept.
  FrameFixture n;
  n.props.flags |= FRAME_NUMERIC;
  n.props.numericFactor = 3;
  n.props.update(&n.group, &n.list);
  EXPECT_EQ(n.props.scale, 3.0f);
  EXPECT_FLOAT_EQ(n.props.crossLineSpacing, 0.15f);
  n.props.flags |= FRAME_FIXED_SPACING;
  n.props.crossLineSpacing = 0.7f;
  n.props.numericFactor = 0;
  n.props.refresh(FRAME_RANGE_STALE);
  EXPECT_EQ(n.props.crossLineSpacing, 0.7f);
  EXPECT_EQ(n.props.scale, 1.0f) << "a scale of 0 becomes 1";

  // Without a group: spacing 0.2.
  FrameProps lone("", 0, 1);
  lone.crossLineSpacing = 0.5f;
  lone.computeScale();
  EXPECT_EQ(lone.crossLineSpacing, 0.2f);
}

TEST(FrameProps, SetScalingLeavesUnsetValues) {
  FrameProps props("", 0x91, 2);
  props.absoluteLimit = 7;
  props.digits = 4;
  const int32_t before = props.changeCount;
  props.setScaling(true, 25, -1, 0);
  EXPECT_EQ(props.flags & FRAME_NO_NUMBERS, 0);
  EXPECT_EQ(props.percentLimit, 25.0f);
  EXPECT_EQ(props.absoluteLimit, 7.0f);
  EXPECT_EQ(props.digits, 4u);
  EXPECT_GT(props.changeCount, before);
  props.setScaling(false, -1, 2, 5);
  EXPECT_EQ(props.flags & FRAME_NO_NUMBERS, FRAME_NO_NUMBERS);
  EXPECT_EQ(props.percentLimit, 25.0f);
  EXPECT_EQ(props.absoluteLimit, 2.0f);
  EXPECT_EQ(props.digits, 5u);
}

TEST(FrameProps, UpdatesReportNulls) {
  ui_test::NullReports reports;
  FrameFixture f;
  f.props.update(static_cast<geometry::GeoGroup*>(nullptr));
  f.props.update(nullptr, nullptr);
  EXPECT_EQ(ui_test::NullReports::texts(),
            (std::vector<std::string>{"FrameProps::update(...)", "FrameProps::update(...)"}));
}

TEST(FrameProps, TwentyFourByteRecord) {
  FrameProps props("", 0x91 | 0x40 | FRAME_NUMERIC | FRAME_MARKED, 2);
  props.percentLimit = 25;     // 0x41C80000
  props.absoluteLimit = 0.5f;  // 0x3F000000
  props.digits = 2;
  props.numericFactor = 2;     // 0x40000000
  props.sliderFactor = 1;      // 0x3F800000
  uint8_t record[FrameProps::recordSize];
  ASSERT_TRUE(props.storeSettings(record));
  // flags 0x2D5 & 0x1CD = 0xC5.
  const std::vector<uint8_t> expected = {0, 0, 0xC8, 0x41, 0, 0, 0, 0x3F, 0xC5, 0, 0, 0,
                                         2, 0, 0, 0,    0, 0, 0, 0x40, 0, 0, 0x80, 0x3F};
  EXPECT_EQ(std::vector<uint8_t>(record, record + 24), expected);
  EXPECT_EQ(FrameProps::settingsSize(), 24);

  FrameProps other("", FRAME_SEVERAL_PARTS | FRAME_FIXED_SPACING, 1);
  ASSERT_TRUE(other.loadSettings(record));
  EXPECT_EQ(other.flags, FRAME_SEVERAL_PARTS | 0xC5 | FRAME_RANGE_STALE);
  EXPECT_EQ(other.percentLimit, 25.0f);
  EXPECT_EQ(other.absoluteLimit, 0.5f);
  EXPECT_EQ(other.digits, 2u);
  EXPECT_EQ(other.numericFactor, 2.0f);
  EXPECT_EQ(other.sliderFactor, 1.0f);
  EXPECT_FALSE(other.loadSettings(nullptr));
  EXPECT_FALSE(other.storeSettings(nullptr));

  // Values no sheet could give refuse the record whole: a negative limit,
  // NaN, digits above 5, a factor of 0.
  uint8_t hostile[24];
  std::copy(expected.begin(), expected.end(), hostile);
  hostile[3] = 0xC1;  // -25
  hostile[4] = 0, hostile[5] = 0, hostile[6] = 0xC0, hostile[7] = 0x7F;
  hostile[12] = 9;
  hostile[16] = hostile[17] = hostile[18] = hostile[19] = 0;
  other.percentLimit = 60;
  other.absoluteLimit = 1;
  other.numericFactor = 4;
  EXPECT_FALSE(other.loadSettings(hostile));
  EXPECT_EQ(other.percentLimit, 60.0f);
  EXPECT_EQ(other.absoluteLimit, 1.0f);
  EXPECT_EQ(other.digits, 2u);
  EXPECT_EQ(other.numericFactor, 4.0f);
}

}  // namespace
}  // namespace ui
