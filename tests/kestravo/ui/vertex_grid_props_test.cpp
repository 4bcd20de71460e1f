// Vectors and numbers: parts from the system's component set (pairs, more
// than eight), the vector scale and the raster against the group's size,
// the number format's text length, the limit values, values with a bad
// status, the raster built only for the min/max placements and the 48-byte
// record refused for another kind.
#include "kestravo/ui/vertex_grid_props.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/selection_list.h"
#include "null_reports.h"
#include "placed_samples.h"
#include "platform/numfmt/numfmt.h"

namespace ui {
namespace {

constexpr int32_t group4 = 700, group10 = 701;

// The system world: component 700 has the four parts 11 .. 14, component
// 701 the ten parts 11 .. 20.
class SystemWorld : public feview::FEViewWorld {
 public:
  const geometry::ComponentIdList* componentList(uint32_t code) const override {
    if (code == group4) return &four_;
    if (code == group10) return &ten_;
    return nullptr;
  }

 private:
  int32_t codes_[10] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  geometry::ComponentIdList four_{codes_, 4}, ten_{codes_, 10};
};

// Two points 10 apart ((0,0,0) and (6,8,0)) with the values of parts 11 ..
// 14: -1 .. 2, -3 .. 4, -5 .. 6, -7 .. 8; a row "S" whose texts are the
// parts' names and units.
struct GridFixture {
  SystemWorld system;
  feview::FEViewWorld* previous = kestravo::viewerState().systemWorld;
  ViewSelectionListRow row{"S", "Spannungen", 500, 1, nullptr, nullptr};
  ViewSelectionList list{"Zahlenwerte", nullptr, 20, 100, 50};
  geometry::GeoGroup group;
  NumbersLink link;
  VertexGridProps props{"", 0x40B0, 4, 3};

  GridFixture() {
    kestravo::viewerState().systemWorld = &system;
    row.followingTexts = "a\0kN\0b\0kNm\0c\0m\0d\0mm\0";
    row.link = &link;
    link.code = group4;
    list.appendRow(&row);
    list.current = 0;
    group.add(new ui_test::PlacedSample({0, 0, 0}, {{11, -1}, {12, -3}, {13, -5}, {14, -7}}));
    group.add(new ui_test::PlacedSample({6, 8, 0}, {{11, 2}, {12, 4}, {13, 6}, {14, 8}}));
  }
  ~GridFixture() {
    kestravo::viewerState().systemWorld = previous;
    group.deleteMembers();
  }
};

TEST(VertexGridProps, PartsComeFromTheSystemsSetAndPairsShareTheirRange) {
  GridFixture f;
  f.props.update(&f.group, &f.list);
  ASSERT_EQ(f.props.partCount, 4u);
  EXPECT_EQ(f.props.componentCode, group4);
  EXPECT_STREQ(f.props.partNames[1], "b");
  EXPECT_STREQ(f.props.partUnits[3], "mm");
  EXPECT_EQ(f.props.partRanges[2].min, -5.0f);
  EXPECT_EQ(f.props.partMaxAbs[3], 8.0f);
  EXPECT_EQ(f.props.flags & VGRID_PAIRS, 0);

  // Values in pairs: parts 0 and 2 share (min of 0, max of 2), 1 and 3
  // (min of 1, max of 3); each pair the larger absolute value.
  f.link.flags = VGRID_PAIRS;
  f.props.refresh(VGRID_RANGE_STALE);
  EXPECT_EQ(f.props.flags & VGRID_PAIRS, VGRID_PAIRS);
  const float expected[4][3] = {{-1, 6, 6}, {-3, 8, 8}, {-1, 6, 6}, {-3, 8, 8}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f.props.partRanges[i].min, expected[i][0]) << i;
    EXPECT_EQ(f.props.partRanges[i].max, expected[i][1]) << i;
    EXPECT_EQ(f.props.partMaxAbs[i], expected[i][2]) << i;
  }

  // Ten parts: the first eight. Without a system world nothing is shown.
  f.link.code = group10;
  f.props.refresh(VGRID_RANGE_STALE);
  EXPECT_EQ(f.props.partCount, 8u);
  kestravo::viewerState().systemWorld = nullptr;
  f.props.refresh(VGRID_RANGE_STALE);
  EXPECT_EQ(f.props.partCount, 0u);
  EXPECT_EQ(f.props.componentSet, nullptr);
  EXPECT_STREQ(f.props.format, "%.3G");
}

TEST(VertexGridProps, LimitValuesFromThePercentageAndTheAbsoluteLimit) {
  // Values -7 .. 8 over all parts: 50 % of 8 is 4; an absolute 6 is larger.
  GridFixture f;
  f.props.percentLimit = 50;
  f.props.update(&f.group, &f.list);
  for (uint32_t i = 0; i < f.props.partCount; ++i) EXPECT_EQ(f.props.partThresholds[i], 4.0f) << i;
  f.props.absoluteLimit = 6;
  f.props.refresh(VGRID_RANGE_STALE);
  for (uint32_t i = 0; i < f.props.partCount; ++i) EXPECT_EQ(f.props.partThresholds[i], 6.0f) << i;
}

TEST(VertexGridProps, NumbersFormatTheirLongestExtreme) {
  // Values -12.5 .. 3.25, one digit: the text length is that of the longer
  // extreme in the format for the range widened by a tenth, at least 3.
  GridFixture f;
  f.group.deleteMembers();
  f.group.add(new ui_test::PlacedSample({0, 0, 0}, {{11, -12.5f}, {12, 0}, {13, 0}, {14, 0}}));
  f.group.add(new ui_test::PlacedSample({6, 8, 0}, {{11, 3.25f}, {12, 0}, {13, 0}, {14, 0}}));
  f.props.update(&f.group, &f.list);
  char wide[32];
  numberFormat(1.1 * -12.5, 1.1 * 3.25, 2, 1 + 5, 1, 1, wide);
  char text[64];
  size_t longest = 3;
  for (double v : {-12.5, 3.25}) {
    const char* t = formatNumberFormat(wide, v, text);
    longest = std::max(longest, std::strlen(t + std::strspn(t, " ")));
  }
  EXPECT_EQ(f.props.maxTextLength, float(longest));
  char final[32];
  numberFormat(-12.5, 3.25, 2, int(longest), 1, 1, final);
  EXPECT_STREQ(f.props.format, final);
}

TEST(VertexGridProps, ValuesWithABadStatusAreDashes) {
  VertexGridProps props("", 0x40B0, 4, 3);
  char buffer[64];
  const std::string ok = props.formatValue(12.5, buffer, geometry::geoOk);
  EXPECT_EQ(ok, "12.5");
  EXPECT_STREQ(props.formatValue(-12.5, buffer, geometry::geoNoValue), "-----");
}

TEST(VertexGridProps, VectorScaleAndRasterFollowTheGroup) {
  // Member box (0,0)-(6,8), diagonal 10; largest value 8: v = 0.07 x 10 / 8
  // = 0.0875, rounded up to 0.1.
  GridFixture f;
  VertexGridProps vectors("", 0, VGRID_AT_RASTER_POINTS, 2);
  vectors.update(&f.group, &f.list);
  EXPECT_FLOAT_EQ(vectors.scale, 0.1f);
  // Raster of a vector object: 0.35 x 0.05 x 10 around the box centre.
  EXPECT_NEAR(vectors.rasterSpacing[0], 0.175, 1e-5);
  EXPECT_NEAR(vectors.rasterOrigin[0], 3.0, 1e-5);
  EXPECT_NEAR(vectors.rasterOrigin[1], 4.0, 1e-5);
  vectors.flags |= VGRID_EXACT_SCALE;
  vectors.refresh(VGRID_RANGE_STALE);
  EXPECT_NEAR(vectors.scale, 0.0875, 1e-5);
  EXPECT_NEAR(vectors.vectorScale(), 0.0875, 1e-5);
  // A numbers object with kind bit 0x4000: 1.3 x 0.5 from the origin 0.
  f.props.update(&f.group, &f.list);
  EXPECT_NEAR(f.props.rasterSpacing[1], 0.65, 1e-5);
  EXPECT_EQ(f.props.rasterOrigin[0], 0.0f);
  // Entered spacings stay; 0 becomes 1.
  f.props.flags |= VGRID_FIXED_RASTER;
  f.props.rasterSpacing[0] = 0;
  f.props.rasterSpacing[1] = 2;
  f.props.refresh(VGRID_RANGE_STALE);
  EXPECT_EQ(f.props.rasterSpacing[0], 1.0f);
  EXPECT_EQ(f.props.rasterSpacing[1], 2.0f);
  EXPECT_FLOAT_EQ(f.props.screenTextHeight(), 0.15f * 1.5f) << "placement 4: the mean spacing";
}

TEST(VertexGridProps, TheRasterIsBuiltOnlyForTheMinMaxPlacements) {
  GridFixture f;
  for (int32_t placement : {0, 1, 4}) {
    f.props.placement = placement;
    f.props.update(&f.group, &f.list);
    EXPECT_EQ(f.props.valueRaster(), nullptr) << placement;
    EXPECT_EQ(f.props.flags & VGRID_RASTER_STALE, 0);
  }
  for (int32_t placement : {2, 3}) {
    f.props.placement = placement;
    f.props.update(&f.group, &f.list);
    geometry::BoxGrid2D* raster = f.props.valueRaster();
    ASSERT_NE(raster, nullptr) << placement;
    EXPECT_EQ(raster->componentCount, 4);
    EXPECT_EQ(f.props.valueRaster(), raster) << "kept while not stale";
  }
}

TEST(VertexGridProps, RecordOfFortyEightBytesRefusedForAnotherKind) {
  VertexGridProps props("", 0x40B0 | 0x8000, 4, 3);
  props.rasterSpacing[0] = 2;  // 0x40000000
  props.percentLimit = 25;     // 0x41C80000
  props.digits = 2;
  uint8_t stored[VertexGridProps::recordSize];
  ASSERT_TRUE(props.storeSettings(stored));
  EXPECT_EQ(VertexGridProps::settingsSize(), 48);
  // flags 0xC0B2 without 0x8016: 0x40A0.
  const std::vector<uint8_t> head = {0, 0, 0, 0x40, 0,    0,    0x80, 0x3F, 0, 0, 0, 0,
                                     0, 0, 0, 0,    0xA0, 0x40, 0,    0,    4, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(stored, stored + 24), head);
  EXPECT_EQ(record::getFloat(stored, 24), 25.0f);
  EXPECT_EQ(record::getInt32(stored, 44), 2);

  VertexGridProps same("", 0x40B0 | VGRID_GROUP_CHANGED, 4, 3);
  ASSERT_TRUE(same.loadSettings(stored));
  EXPECT_EQ(same.flags, 0x40A0 | VGRID_GROUP_CHANGED | VGRID_RASTER_STALE | VGRID_RANGE_STALE);
  EXPECT_EQ(same.rasterSpacing[0], 2.0f);
  EXPECT_EQ(same.digits, 2);
  VertexGridProps vectors("", 0x0800, 0, 1);
  const int32_t stamp = vectors.changeCount;
  EXPECT_FALSE(vectors.loadSettings(stored));
  EXPECT_EQ(vectors.rasterSpacing[0], 1.0f);
  EXPECT_EQ(vectors.changeCount, stamp);
  EXPECT_FALSE(vectors.loadSettings(nullptr));
}

}  // namespace
}  // namespace ui
