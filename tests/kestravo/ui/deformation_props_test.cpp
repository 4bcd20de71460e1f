// The deformed shape's properties: the automatic scale against the group's
// size (rounded and exact), the floor for tiny displacements, a reversing
// display factor, the numeric scale, the legend's line count, the binding
// and the 12-byte record.
#include "kestravo/ui/deformation_props.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/selection_list.h"
#include "null_reports.h"
#include "placed_samples.h"

namespace ui {
namespace {

using geometry::Vector3D;

// A displacement row "u" with unit "mm" and parts "ux", "uy" (no z name),
// and a group of two points 10 apart ((0,0,0) and (6,8,0)) whose
// displacements are given.
struct DeformationFixture {
  ViewSelectionListRow row{"u", "Verschiebung", 310, 1, nullptr, nullptr};
  ViewSelectionList list{"Deformationen", nullptr, 20, 100, 50};
  geometry::GeoGroup group;
  DeformationLink link;
  DeformationProps props{"", 0x8B, 2};

  explicit DeformationFixture(const Vector3D& a = {0.01f, 0, -0.005f}, const Vector3D& b = {0, 0, 0}) {
    row.followingTexts = "mm\0ux\0uy\0";
    list.appendRow(&noneSelectionRow);
    list.appendRow(&row);
    list.current = 1;
    group.add(new ui_test::PlacedSample({0, 0, 0}, {}, a));
    group.add(new ui_test::PlacedSample({6, 8, 0}, {}, b));
  }
  ~DeformationFixture() { group.deleteMembers(); }
  void withDisplayFactor(float factor) {
    link.scale = factor;
    row.link = &link;
  }
};

void expectVector(const Vector3D& v, float x, float y, float z) {
  EXPECT_EQ(v.x, x);
  EXPECT_EQ(v.y, y);
  EXPECT_EQ(v.z, z);
}

TEST(DeformationProps, CreatedWithTheDefaultsAndTheLineCountClamped) {
  const DeformationProps props("", 0x8B, 2);
  EXPECT_STREQ(props.name, "");
  EXPECT_EQ(props.flags, 0x8B);
  EXPECT_EQ(props.numericFactor, 1.0f);
  EXPECT_EQ(props.displayFactor, 1.0f);
  EXPECT_EQ(props.scale, 1.0f);
  EXPECT_EQ(props.sliderFactor, 1.0f);
  EXPECT_EQ(props.sizeFactor, 1.0f);
  EXPECT_EQ(props.targetSize, 0.0f);
  EXPECT_EQ(props.displacementRotation.w, 1.0f);
  EXPECT_EQ(props.displacementRotation.x, 0.0f);
  const uint32_t lines[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
  for (const auto& [given, kept] : lines) EXPECT_EQ(DeformationProps("", 0, given).componentLines, kept) << given;
}

TEST(DeformationProps, AutomaticScaleMakesTheLargestDisplacementATenthOfTheGroup) {
  // Diagonal 10, largest displacement 0.01, factors 1: s = 0.1 x 10 / 0.01
  // = 100.
  DeformationFixture f;
  f.props.update(&f.group, &f.list);
  EXPECT_FLOAT_EQ(f.props.maxX, 0.01f);
  EXPECT_FLOAT_EQ(f.props.minZ, -0.005f);
  EXPECT_STREQ(f.props.unitText, "mm");
  EXPECT_STREQ(f.props.xName, "ux");
  EXPECT_STREQ(f.props.yName, "uy");
  EXPECT_STREQ(f.props.zName, "");
  f.props.flags |= DEFORM_EXACT_SCALE;
  f.props.refresh(DEFORM_RANGE_STALE);
  EXPECT_FLOAT_EQ(f.props.scale, 100.0f);

  // Largest displacement 0.03: s = 33.33. Exact it stays; rounded, its two
  // leading parts, 30 + 3 = 33, never more than s: the shape keeps the
  // tenth of the group. Just above and below a round number the scale
  // moves by as little as s: 0.0198 gives s = 50.505, 50 + 0.5 (not 150),
  // 0.0202 gives s = 49.505, 40 + 9.
  DeformationFixture g({0, 0, -0.03f});
  g.props.flags |= DEFORM_EXACT_SCALE;
  g.props.update(&g.group, &g.list);
  EXPECT_NEAR(g.props.scale, 33.3333, 1e-3);
  g.props.flags &= ~DEFORM_EXACT_SCALE;
  g.props.refresh(DEFORM_RANGE_STALE);
  EXPECT_FLOAT_EQ(g.props.scale, 33.0f);
  for (const auto& [m, rounded] : {std::pair{0.0198f, 50.5f}, std::pair{0.0202f, 49.0f}}) {
    DeformationFixture h({0, 0, m});
    h.props.update(&h.group, &h.list);
    EXPECT_FLOAT_EQ(h.props.scale, rounded) << m;
  }

  // Slider 2 and an absolute target of 5 with size factor 3: 5 x 3 x 2 / 0.03.
  g.props.flags |= DEFORM_EXACT_SCALE | DEFORM_ABSOLUTE_SIZE;
  g.props.sliderFactor = 2;
  g.props.sizeFactor = 3;
  g.props.targetSize = 5;
  g.props.refresh(DEFORM_RANGE_STALE);
  EXPECT_NEAR(g.props.scale, 1000.0, 1e-2);

  // A slider at 0 aims at no size: the rounded scale has no leading digit
  // and stays at 1, never NaN.
  g.props.flags &= ~(DEFORM_EXACT_SCALE | DEFORM_ABSOLUTE_SIZE);
  g.props.sliderFactor = 0;
  g.props.refresh(DEFORM_RANGE_STALE);
  EXPECT_FLOAT_EQ(g.props.scale, 1.0f);
}

TEST(DeformationProps, TinyDisplacementsAreFlooredAtATenMillionthOfTheGroup) {
  // 1e-12 is far below 1e-7 x 10: m = 1e-6 / |display factor|.
  DeformationFixture f({1e-12f, 0, 0});
  f.props.flags |= DEFORM_EXACT_SCALE;
  f.props.update(&f.group, &f.list);
  EXPECT_NEAR(f.props.scale, 1e6, 1.0);
  f.withDisplayFactor(0.001f);
  f.props.refresh(DEFORM_RANGE_STALE);
  EXPECT_NEAR(f.props.scale, 1000.0, 1e-3);
  EXPECT_NEAR(f.props.effectiveScale(), 1e6, 1.0) << "the user sees scale / |factor|";
}

TEST(DeformationProps, ANegativeDisplayFactorSwapsAndNegatesTheExtremes) {
  DeformationFixture f({-1, 2, 3}, {4, -5, -6});
  f.withDisplayFactor(-0.001f);
  f.props.update(&f.group, &f.list);
  EXPECT_EQ(f.props.displayFactor, -0.001f);
  expectVector(f.props.minDisplacement(), -4, -2, -3);
  expectVector(f.props.maxDisplacement(), 1, 5, 6);
  f.withDisplayFactor(0.5f);
  f.props.refresh(DEFORM_RANGE_STALE);
  expectVector(f.props.minDisplacement(), -1, -5, -6);
  expectVector(f.props.maxDisplacement(), 4, 2, 3);
  // A record without a factor (0) leaves 1.
  f.withDisplayFactor(0);
  f.props.refresh(DEFORM_RANGE_STALE);
  EXPECT_EQ(f.props.displayFactor, 1.0f);
}

// The rotation named beside the displacements: the record's rotation code
// and the row's fifth and sixth strings give its name and unit, the
// group's values its extremes (rotations -0.5 and 1.2 at two further
// points: -0.5 .. 1.2, whatever the display factor). Without the code, or
// without the strings, no rotation is named.
TEST(DeformationProps, TheRotationBesideTheDisplacements) {
  constexpr int32_t rotation = 202;
  DeformationFixture f;
  f.group.add(new ui_test::PlacedSample({1, 1, 0}, {{rotation, -0.5f}}));
  f.group.add(new ui_test::PlacedSample({2, 2, 0}, {{rotation, 1.2f}}));
  f.row.followingTexts = "mm\0ux\0-\0uz\0phi\0mrad\0";
  f.withDisplayFactor(-0.001f);
  f.link.rotationCode = rotation;
  f.props.update(&f.group, &f.list);
  EXPECT_STREQ(f.props.rotationName, "phi");
  EXPECT_STREQ(f.props.rotationUnit, "mrad");
  EXPECT_FLOAT_EQ(f.props.minRotation, -0.5f);
  EXPECT_FLOAT_EQ(f.props.maxRotation, 1.2f);
  EXPECT_STREQ(f.props.zName, "uz");
  f.link.rotationCode = COMP_NONE;
  f.props.refresh(DEFORM_RANGE_STALE);
  EXPECT_EQ(f.props.rotationName, nullptr);
  EXPECT_EQ(f.props.maxRotation, 0.0f);
  f.link.rotationCode = rotation;
  f.row.followingTexts = "mm\0ux\0-\0uz\0";
  f.props.refresh(DEFORM_RANGE_STALE);
  EXPECT_EQ(f.props.rotationName, nullptr);
}

TEST(DeformationProps, NumericZeroAndMissingScales) {
  DeformationFixture f;
  f.props.flags |= DEFORM_NUMERIC;
  f.props.numericFactor = 250;
  f.props.update(&f.group, &f.list);
  EXPECT_EQ(f.props.scale, 250.0f);
  f.props.numericFactor = 0;
  f.props.refresh(DEFORM_RANGE_STALE);
  EXPECT_EQ(f.props.scale, 1.0f) << "a scale of 0 becomes 1";

  // No displacement at all: the automatic scale is 1. The none row shows
  // nothing, and the object is stamped all the same.
  DeformationFixture still({0, 0, 0});
  still.props.update(&still.group, &still.list);
  EXPECT_EQ(still.props.scale, 1.0f);
  still.list.current = 0;
  const int32_t before = still.props.changeCount;
  still.props.update(&still.list);
  EXPECT_GT(still.props.changeCount, before);
  EXPECT_EQ(still.props.unitText, nullptr);
  EXPECT_EQ(still.props.xName, nullptr);
  EXPECT_EQ(still.props.maxX, 0.0f);
}

TEST(DeformationProps, UpdatesReportNullsAndRefreshNeedsBothBindings) {
  ui_test::NullReports reports;
  DeformationFixture f;
  f.props.update(static_cast<ViewSelectionList*>(nullptr));
  f.props.update(nullptr, &f.list);
  EXPECT_EQ(ui_test::NullReports::texts(),
            (std::vector<std::string>{"DeformationProps::update(...)", "DeformationProps::update(...)"}));
  const int32_t before = f.props.changeCount;
  f.props.refresh(DEFORM_RANGE_STALE);
  EXPECT_EQ(f.props.changeCount, before) << "unbound: nothing";
  f.props.update(&f.group, &f.list);
  const int32_t bound = f.props.changeCount;
  f.props.refresh(DEFORM_RANGE_STALE);
  EXPECT_GT(f.props.changeCount, bound);
}

TEST(DeformationProps, TwelveByteRecordAndTheStaleRangeOnLoad) {
  DeformationProps props("", 0x8B | DEFORM_NUMERIC | DEFORM_EXACT_SCALE, 2);
  props.sliderFactor = 2.0f;     // 0x40000000
  props.numericFactor = 0.5f;    // 0x3F000000
  uint8_t record[DeformationProps::recordSize];
  ASSERT_TRUE(props.storeSettings(record));
  // flags 0xAF & 0xE4 = 0xA4.
  const std::vector<uint8_t> expected = {0, 0, 0, 0x40, 0xA4, 0, 0, 0, 0, 0, 0, 0x3F};
  EXPECT_EQ(std::vector<uint8_t>(record, record + 12), expected);
  EXPECT_EQ(DeformationProps::settingsSize(), 12);
  EXPECT_FALSE(props.storeSettings(nullptr));

  // Loading keeps the bits outside 0xE4 and marks the range stale; an
  // unbound object is not recomputed, so the mark stays.
  DeformationProps other("", 0x03 | DEFORM_DRAW_UNDEFORMED, 2);
  const int32_t before = other.changeCount;
  ASSERT_TRUE(other.loadSettings(record));
  EXPECT_EQ(other.flags, 0x03 | 0xA4 | DEFORM_RANGE_STALE);
  EXPECT_EQ(other.sliderFactor, 2.0f);
  EXPECT_EQ(other.numericFactor, 0.5f);
  EXPECT_EQ(other.changeCount, before);
  EXPECT_FALSE(other.loadSettings(nullptr));

  // Bound, the load recomputes: the numeric scale 0.5 is taken, the mark
  // cleared and the object stamped.
  DeformationFixture f;
  f.props.update(&f.group, &f.list);
  const int32_t bound = f.props.changeCount;
  ASSERT_TRUE(f.props.loadSettings(record));
  EXPECT_EQ(f.props.scale, 0.5f);
  EXPECT_EQ(f.props.flags & DEFORM_RANGE_STALE, 0);
  EXPECT_GT(f.props.changeCount, bound);
  // A factor that is not a positive number refuses the record whole.
  const uint8_t hostile[12] = {0, 0, 0xC0, 0x7F, 0xA4, 0, 0, 0, 0, 0, 0x80, 0xBF};  // NaN, -1
  EXPECT_FALSE(f.props.loadSettings(hostile));
  EXPECT_EQ(f.props.sliderFactor, 2.0f);
  EXPECT_EQ(f.props.numericFactor, 0.5f);
}

TEST(DeformationProps, CopiesOwnTheirNameAndGetANewStamp) {
  DeformationFixture f;
  f.props.setName("Satz");
  f.props.update(&f.group, &f.list);
  DeformationProps copy(f.props);
  EXPECT_STREQ(copy.name, "Satz");
  EXPECT_NE(copy.name, f.props.name);
  EXPECT_GT(copy.changeCount, f.props.changeCount);
  EXPECT_EQ(copy.scale, f.props.scale);
  DeformationProps other("x", 0, 1);
  other = f.props;
  EXPECT_STREQ(other.name, "Satz");
  EXPECT_NE(other.name, f.props.name);
  EXPECT_GT(other.changeCount, copy.changeCount);
}

}  // namespace
}  // namespace ui
