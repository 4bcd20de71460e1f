// Table properties: the 56-byte record, loading it back, the automatic clip
// and grid spacing, the kinds' starting values, the group choice, named sets
// in a key file, and the default value callbacks on small element fixtures.
#include "kestravo/ui/table_props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "kestravo/feview/elements.h"
#include "kestravo/feview/vertices.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/points.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/table_values.h"
#include "platform/desktop/keyfile.h"

namespace ui {
namespace {

// A member with a fixed box.
class Boxed : public geometry::Point3D {
 public:
  explicit Boxed(geometry::Box3D b) : box(b) {}
  geometry::Box3D boundingBox() const override { return box; }
  geometry::Box3D box;
};

geometry::Box3D box(float x0, float y0, float x1, float y1) { return geometry::Box3D{{x0, y0, 0}, {x1, y1, 2}}; }

TEST(TableProps, RecordIsWrittenFieldByFieldWithZeroPadding) {
  TableProps p("", 1, 2, 1);
  p.clip = geometry::Box2D{1.0f, -2.0f, 3.5f, 4.0f};
  p.spacingX = 0.5f;
  p.spacingY = 2.0f;
  p.originX = -1.0f;
  p.originY = 0.25f;
  p.flags = 0x10A1 | 0x40 | 0x6;  // the stale and unstored bits are left out
  p.printSelection = 0x10107;
  p.limitPercent = 10.0f;
  p.limitAbsolute = 0.125f;
  uint8_t record[56];
  std::memset(record, 0xEE, sizeof record);
  ASSERT_TRUE(p.storeSettings(record));
  // Floats as IEEE single precision, little-endian, worked by hand.
  const uint8_t expected[56] = {
      0x00, 0x00, 0x80, 0x3F,  0x00, 0x00, 0x00, 0xC0,  0x00, 0x00, 0x60, 0x40,  0x00, 0x00, 0x80, 0x40,  // clip
      0x00, 0x00, 0x00, 0x00,                                                                    // empty, padding
      0x00, 0x00, 0x00, 0x3F,  0x00, 0x00, 0x00, 0x40,  0x00, 0x00, 0x80, 0xBF,  0x00, 0x00, 0x80, 0x3E,  // grid
      0x46, 0x00, 0x00, 0x00,   // flags 0x40 | 0x6
      0x02, 0x00, 0x00, 0x00,   // location
      0x71, 0x10, 0x10, 0x00,   // 0x10107 << 4 | 1
      0x00, 0x00, 0x20, 0x41,  0x00, 0x00, 0x00, 0x3E};
  EXPECT_EQ(std::memcmp(record, expected, 56), 0);
  EXPECT_FALSE(p.storeSettings(nullptr));

  // Equal settings give equal bytes whatever the buffer held.
  uint8_t again[56];
  std::memset(again, 0x11, sizeof again);
  p.storeSettings(again);
  EXPECT_EQ(std::memcmp(record, again, 56), 0);
}

TEST(TableProps, LoadTakesTheFieldsBackAndKeepsTheObjectsOwnBits) {
  TableProps source("", 1, 1, 0);
  source.clip = geometry::Box2D{0, 0, 8, 3};
  source.flags = 0x1 | 0x4 | 0x20;
  source.location = 2;
  source.printSelection = 0x30000;
  uint8_t record[56];
  source.storeSettings(record);

  TableProps target("", 1, 0, 0);
  target.flags = 0x80 | 0x1000 | 0x2;
  ASSERT_TRUE(target.loadSettings(record));
  // 0x4 comes from the record; 0x80 and 0x1000 stay; 0x2 is not in the record.
  EXPECT_EQ(target.flags, 0x4u | 0x80u | 0x1000u);
  EXPECT_EQ(target.location, 2);
  EXPECT_EQ(target.printSelection, 0x30000u);
  EXPECT_EQ(target.clip.x1, 8.0f);
  EXPECT_FALSE(target.loadSettings(nullptr));

  // A value no table has (a flipped byte: -4.29e10, 1e30), like one that is
  // no number, is refused whole, at every float of the record: the clip,
  // the spacings and origins, the two limits of the print.
  for (int offset : {0, 4, 8, 12, 20, 24, 28, 32, 48, 52})
    for (float value : {-4.29e10f, 1.0e30f, 1.0001e5f, std::nanf("")}) {
      uint8_t bad[56];
      std::memcpy(bad, record, 56);
      std::memcpy(bad + offset, &value, 4);
      TableProps other("", 1, 1, 0);
      EXPECT_FALSE(other.loadSettings(bad)) << offset << " " << value;
      EXPECT_EQ(other.location, 1) << offset;
    }

  // A record with a location or group choice no table has is refused whole.
  for (int offset : {40, 44}) {
    uint8_t bad[56];
    std::memcpy(bad, record, 56);
    bad[offset] = 7;
    TableProps other("", 1, 1, 0);
    EXPECT_FALSE(other.loadSettings(bad)) << offset;
    EXPECT_EQ(other.location, 1);
  }
}

TEST(TableProps, KindsStartWithTheirValues) {
  TableProps line("", 9, 5, 4);
  EXPECT_EQ(line.flags, 0x8u | 0x2u | 0x1u);
  EXPECT_EQ(line.printSelection, 0x107u);
  EXPECT_EQ(line.originY, 10.0f);  // percentage deviation
  EXPECT_EQ(line.spacingY, 0.0f);
  EXPECT_EQ(line.location, 0);     // 5 is no location
  EXPECT_EQ(line.groupChoice, 0);  // 4 is no choice
  EXPECT_EQ(line.archiveKeyType(), 1003);
  TableProps area("", 1, 3, 1);
  EXPECT_EQ(area.printSelection, 0u);
  EXPECT_EQ(area.archiveKeyType(), 1002);
  EXPECT_EQ(TableProps("", 65, 0, 0).archiveKeyType(), 1005);
  EXPECT_EQ(TableProps("", 0x10, 0, 0).archiveKeyType(), 1004);
  EXPECT_EQ(area.nodeValues, defaultNodeValues);
  area.setValueCallbacks(nullptr, nullptr, lineMinMaxValues, nullptr, nullptr, nullptr, 3);
  EXPECT_EQ(area.gridValues, defaultGridValues);
  EXPECT_EQ(area.minMaxValues, lineMinMaxValues);
  EXPECT_EQ(area.userData, 3);

  // A line table keeps a zero deviation; only the interpolation spacing gets 1.
  line.spacingX = 0;
  line.recompute();
  EXPECT_EQ(line.spacingX, 1.0f);
  EXPECT_EQ(line.spacingY, 0.0f);
}

TEST(TableProps, AutomaticClipAndSpacing) {
  // Members without a box: the unit clip and spacing 1.
  geometry::GeoGroup empty;
  Boxed none{geometry::Box3D{}};
  empty.add(&none);
  TableProps p("", 1, 1, 0);
  p.spacingX = p.spacingY = 7;
  p.update(&empty, nullptr);
  EXPECT_EQ(p.clip.x0, 0.0f);
  EXPECT_EQ(p.clip.y1, 1.0f);
  EXPECT_FALSE(p.clip.empty);
  EXPECT_EQ(p.spacingX, 1.0f);
  EXPECT_EQ(p.spacingY, 1.0f);

  // Members spanning 10 m x 4 m: diagonal 10.770, 5 % of it 0.5385, and the
  // step of the 1-2-5 series at or above it is 1; the clip 0.0001 x 10 =
  // 0.001 m larger.
  geometry::GeoGroup group, inner;
  Boxed a{box(0, 0, 6, 1)}, b{box(4, 2, 10, 4)};
  group.add(&a);
  inner.add(&b);
  group.add(&inner);
  p.update(&group, nullptr);
  EXPECT_FLOAT_EQ(p.spacingX, 1.0f);
  EXPECT_FLOAT_EQ(p.spacingY, 1.0f);
  EXPECT_FLOAT_EQ(p.clip.x0, -0.001f);
  EXPECT_FLOAT_EQ(p.clip.y0, -0.001f);
  EXPECT_FLOAT_EQ(p.clip.x1, 10.001f);
  EXPECT_FLOAT_EQ(p.clip.y1, 4.001f);

  // The member callbacks: a filter that drops the far member (6 m x 1 m
  // left: 5 % of 6.083 is 0.304, step 0.5), then a box callback (20 m x 1 m:
  // 5 % of 20.025 is 1.001, step 2).
  p.memberFilter = [](geometry::Geometric* m, intptr_t) { return m->boundingBox().x1 < 8; };
  p.update(&group, nullptr);
  EXPECT_FLOAT_EQ(p.clip.x1, 6.0006f);
  EXPECT_FLOAT_EQ(p.spacingX, 0.5f);
  p.memberBox = [](geometry::Geometric*, intptr_t data) { return box(0, 0, float(data), 1); };
  p.userData = 20;
  p.update(&group, nullptr);
  EXPECT_FLOAT_EQ(p.clip.x1, 20.002f);
  EXPECT_FLOAT_EQ(p.spacingX, 2.0f);

  // Fixed clip and spacing stay.
  p.flags |= TABLE_FIXED_CLIP | TABLE_FIXED_SPACING;
  p.clip = geometry::Box2D{1, 1, 2, 2};
  p.update(&empty, nullptr);
  EXPECT_EQ(p.clip.x0, 1.0f);
  EXPECT_FLOAT_EQ(p.spacingX, 2.0f);
}

TEST(TableProps, GroupChoiceBindsTheSelectedGroupOrTheSystem) {
  geometry::GeoGroup system, selected;
  TableProps p("", 1, 0, 1);
  p.flags |= TABLE_STALE;
  p.update(&system, nullptr);  // no selected group: it defaults to the system
  EXPECT_EQ(p.selectedGroup, &system);
  EXPECT_EQ(p.boundGroup, &system);
  EXPECT_FALSE(p.flags & TABLE_STALE);
  p.update(&system, &selected);
  EXPECT_EQ(p.boundGroup, &selected);
  p.groupChoice = 0;
  p.markBound();
  EXPECT_EQ(p.boundGroup, &system);
}

TEST(TableProps, MarkBoundAndRecomputeOnlyWhenGroupAndListAreBound) {
  geometry::GeoGroup system, selected;
  Boxed a{box(0, 0, 10, 4)};
  system.add(&a);
  TableProps p("", 1, 1, 1);
  p.systemGroup = &system;
  p.selectedGroup = &selected;
  p.markBound();
  EXPECT_EQ(p.boundGroup, &selected);
  p.selectedGroup = nullptr;
  p.markBound();
  EXPECT_EQ(p.boundGroup, &system);

  // A group without list: nothing recomputed, the stale bit stays.
  p.flags |= TABLE_STALE;
  EXPECT_FALSE(p.recomputeIfBound());
  EXPECT_TRUE(p.flags & TABLE_STALE);
  EXPECT_EQ(p.clip.x1, 1.0f);
  ViewSelectionList list("Tabellen", nullptr, 10, 0, 0);
  p.componentList = &list;
  EXPECT_TRUE(p.recomputeIfBound());
  EXPECT_FALSE(p.flags & TABLE_STALE);
  EXPECT_FLOAT_EQ(p.clip.x1, 10.001f);  // the 10 m x 4 m hull grown by 0.0001 x 10
  p.boundGroup = nullptr;
  p.flags |= TABLE_STALE;
  EXPECT_FALSE(p.recomputeIfBound());
  EXPECT_TRUE(p.flags & TABLE_STALE);
}

TEST(TableProps, MemberWalksOfTheClip) {
  Boxed near{box(0, 0, 2, 1)}, far{box(8, 0, 9, 3)};
  TableProps p("", 1, 1, 0);
  EXPECT_EQ(p.memberClipBox(&far).x1, 9.0f);  // no callback: the bounding box
  EXPECT_TRUE(TableProps::acceptMember(&far, &p));
  p.memberFilter = [](geometry::Geometric* m, intptr_t limit) { return m->boundingBox().x1 < float(limit); };
  p.userData = 5;
  EXPECT_TRUE(TableProps::acceptMember(&near, &p));
  EXPECT_FALSE(TableProps::acceptMember(&far, &p));
  TableProps::ClipHull walk{&p, {}};
  EXPECT_TRUE(TableProps::addMemberBox(&near, &walk));
  EXPECT_TRUE(TableProps::addMemberBox(&far, &walk));  // refused, the walk goes on
  EXPECT_EQ(walk.hull.x1, 2.0f);
  EXPECT_EQ(walk.hull.y1, 1.0f);
  // The box callback takes over, with the object's data: (0, 0)-(5, 1).
  p.memberBox = [](geometry::Geometric*, intptr_t data) { return box(0, 0, float(data), 1); };
  EXPECT_EQ(p.memberClipBox(&far).x1, 5.0f);
  EXPECT_TRUE(TableProps::addMemberBox(&near, &walk));
  EXPECT_EQ(walk.hull.x1, 5.0f);
}

TEST(TableProps, CopiesOwnTheirNameAndSubList) {
  ViewSelectionListRow row("M", "Moment", 3, 1, nullptr, nullptr);
  ViewSelectionList list("Tabellen", nullptr, 10, 0, 0), other("Andere", nullptr, 10, 0, 0);
  list.appendRow(&row);
  geometry::GeoGroup system;
  TableProps p("Satz", 1, 1, 0);
  EXPECT_EQ(p.componentSubList(), nullptr);  // no list bound
  p.update(&system, &list, nullptr);
  p.clip = geometry::Box2D{1, 2, 3, 4};
  p.printSelection = TABLE_NO_OBJECT_NAME;
  ViewTree* tree = p.componentSubList();
  ASSERT_NE(tree, nullptr);
  EXPECT_STREQ(tree->title, "Tabellen");

  TableProps copy(p);
  EXPECT_STREQ(copy.name(), "Satz");
  EXPECT_NE(copy.name(), p.name());
  EXPECT_EQ(copy.clip.y1, 4.0f);
  EXPECT_EQ(copy.printSelection, TABLE_NO_OBJECT_NAME);
  EXPECT_EQ(copy.boundGroup, &system);
  ViewTree* copied = copy.componentSubList();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, tree);
  EXPECT_STREQ(copied->title, "Tabellen");

  TableProps assigned("", 9, 0, 0);
  ViewSelectionList own("Linien", nullptr, 10, 0, 0);
  assigned.update(&own);
  ASSERT_NE(assigned.componentSubList(), nullptr);
  assigned = p;  // its own tree goes, one of p's list comes
  EXPECT_STREQ(assigned.name(), "Satz");
  EXPECT_EQ(assigned.flags, p.flags);
  EXPECT_EQ(assigned.spacingY, p.spacingY);
  ASSERT_NE(assigned.componentSubList(), nullptr);
  EXPECT_STREQ(assigned.componentSubList()->title, "Tabellen");
  TableProps& same = assigned;
  assigned = same;
  EXPECT_STREQ(assigned.name(), "Satz");

  // Renaming or rebinding the source leaves the copies as they are.
  p.setName("Neu");
  p.update(&other);
  EXPECT_STREQ(p.componentSubList()->title, "Andere");
  EXPECT_STREQ(copy.name(), "Satz");
  EXPECT_EQ(copy.componentSubList(), copied);
  p.setName(nullptr);
  EXPECT_STREQ(p.name(), "");

  // A source without tree gives a copy that makes its own on request.
  TableProps bare("", 1, 0, 0);
  bare.componentList = &list;
  TableProps bareCopy(bare);
  ASSERT_NE(bareCopy.componentSubList(), nullptr);
}

class TableArchive : public ::testing::Test {
 protected:
  void SetUp() override {
    path = (std::filesystem::temp_directory_path() / ("table_archive_" + std::to_string(::getpid()))).string();
    QMUKeyFileRemove(path.c_str());
    handle = QMUKeyFileOpen(path.c_str());
    ASSERT_GE(handle, 0);
  }
  void TearDown() override {
    QMUKeyFileClose(handle);
    QMUKeyFileRemove(path.c_str());
  }
  std::string path;
  int handle = -1;
};

TEST_F(TableArchive, NamedSetsAreReplacedAndAFailedWriteKeepsTheOldEntry) {
  TableProps p("", 9, 0, 0);
  p.limitPercent = 5;
  ASSERT_TRUE(p.saveToArchive(handle, p.archiveKeyType(), "Satz"));
  EXPECT_STREQ(p.name(), "Satz");
  p.limitPercent = 7;
  ASSERT_TRUE(p.saveToArchive(handle, p.archiveKeyType(), "Satz"));
  EXPECT_EQ(QMUKeyFileNoOfKeys(handle), 1);  // replaced, nothing parked

  // A write that fails: the old entry is back, the message shown, the name kept.
  p.setName("alt");
  p.limitPercent = 9;
  const NamedSetWriter kept = namedSetWriter();
  namedSetWriter() = [](QMU_KEYDATA*, const void*, int n) { return n - 1; };
  EXPECT_FALSE(p.saveToArchive(handle, 1003, "Satz"));
  namedSetWriter() = kept;
  EXPECT_STREQ(p.name(), "alt");
  uint8_t record[56];
  ASSERT_TRUE(fetchNamedSet(handle, 1003, "Satz", record, 56));
  TableProps q("", 9, 0, 0);
  ASSERT_TRUE(q.loadSettings(record));
  EXPECT_EQ(q.limitPercent, 7.0f);
}

// ---- default value callbacks ------------------------------------------------------------

TEST(TableValues, NodesAreAreaVerticesAndLineTablesTakeEveryPoint) {
  feview::FEViewAreaVertex3D a3;
  feview::FEViewAreaVertex2D a2;
  feview::FEViewVertex2D plain;
  feview::FEViewLineVertex2D line;
  EXPECT_EQ(defaultNodeValues(&a3), &a3);
  EXPECT_EQ(defaultNodeValues(&a2), &a2);
  EXPECT_EQ(defaultNodeValues(&plain), nullptr);
  EXPECT_EQ(defaultNodeValues(nullptr), nullptr);
  EXPECT_EQ(lineNodeValues(&plain), &plain);
  EXPECT_EQ(lineNodeValues(&line), &line);
  geometry::GeoGroup group;
  EXPECT_EQ(lineNodeValues(&group), nullptr);
  const geometry::Vector2D at(0, 0);
  EXPECT_EQ(lineGridValues(&line, &at, nullptr), nullptr);
}

// Vertices whose value of every component is their x.
template <class V>
struct Valued : V {
  float valueAt(int32_t* status, int32_t, int32_t) const override {
    *status = geometry::geoOk;
    return this->position().x;
  }
};

// Corners (0,0) (4,0) (4,2) (0,2); the triangles take (0,0) (4,0) (0,2).
struct ElementFixture {
  Valued<feview::FEViewVertex3D> v3[4];
  Valued<feview::FEViewVertex2D> v2[4];
  feview::FEViewAreaTri3D tri3;
  feview::FEViewAreaQuad3D quad3;
  feview::FEViewTri2D tri2;
  feview::FEViewQuad2D quad2;
  ElementFixture() {
    const float xy[4][2] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    for (int i = 0; i < 4; ++i) {
      v3[i].at = geometry::Vector3D(xy[i][0], xy[i][1], 1);
      v2[i].x = xy[i][0];
      v2[i].y = xy[i][1];
    }
    tri3.corners = geometry::ElementCorners<3>({&v3[0], &v3[1], &v3[3]});
    quad3.corners = geometry::ElementCorners<4>({&v3[0], &v3[1], &v3[2], &v3[3]});
    tri2.corners = geometry::ElementCorners<3>({&v2[0], &v2[1], &v2[3]});
    quad2.corners = geometry::ElementCorners<4>({&v2[0], &v2[1], &v2[2], &v2[3]});
  }
};

TEST(TableValues, GridPointsLieOnTheirElementsAtTheirParameters) {
  ElementFixture f;
  struct Case {
    geometry::Geometric* element;
    geometry::Vector2D point;
    bool on;
    float u, v;  // by hand: x / 4 and y / 2 on both shapes
  };
  const Case cases[] = {
      {&f.tri3, {1, 0.5f}, true, 0.25f, 0.25f},  {&f.tri3, {3, 1.5f}, false, 0, 0},
      {&f.quad3, {3, 1.5f}, true, 0.75f, 0.75f}, {&f.quad3, {5, 1}, false, 0, 0},
      {&f.tri2, {2, 0.5f}, true, 0.5f, 0.25f},   {&f.quad2, {1, 1}, true, 0.25f, 0.5f},
  };
  for (const Case& c : cases) {
    std::unique_ptr<toolkit::Thing> made(defaultGridValues(c.element, &c.point, nullptr));
    ASSERT_EQ(made != nullptr, c.on) << c.point.x << " " << c.point.y;
    if (!made) continue;
    auto* p = static_cast<geometry::PointOnArea*>(made.get());
    EXPECT_EQ(p->area, c.element);
    EXPECT_NEAR(p->uv[0], c.u, 1e-5);
    EXPECT_NEAR(p->uv[1], c.v, 1e-5);
  }
  feview::FEViewTri3D plainTriangle;  // not an area element
  const geometry::Vector2D origin(0, 0);
  EXPECT_EQ(defaultGridValues(&plainTriangle, &origin, nullptr), nullptr);
}

TEST(TableValues, PlanePositionsAtParameters) {
  ElementFixture f;
  const geometry::Vector2D uv(0.25f, 0.5f);
  // Triangle: (0,0) + 0.25 (4,0) + 0.5 (0,2) = (1, 1).
  EXPECT_FLOAT_EQ(triPointAt(f.tri2, &uv).x, 1.0f);
  EXPECT_FLOAT_EQ(triPointAt(f.tri2, &uv).y, 1.0f);
  // Quadrilateral: bilinear over the rectangle = (0.25 x 4, 0.5 x 2) = (1, 1).
  EXPECT_FLOAT_EQ(quadPointAt(f.quad2, &uv).x, 1.0f);
  EXPECT_FLOAT_EQ(quadPointAt(f.quad2, &uv).y, 1.0f);
  // Other classes give (0, 0).
  EXPECT_EQ(triPointAt(f.quad2, &uv).x, 0.0f);
  EXPECT_EQ(quadPointAt(f.tri3, &uv).y, 0.0f);
  feview::FEViewAreaVertex2D v;
  v.x = 3;
  v.y = -1;
  EXPECT_EQ(vertex2DPosition(v).x, 3.0f);
  EXPECT_EQ(vertex2DPosition(v).y, -1.0f);
  EXPECT_EQ(defaultMemberBox3D(&f.quad3, 0).z1, 0.0f);
  EXPECT_EQ(defaultMemberBox2D(&f.quad3).x1, 4.0f);
}

TEST(TableValues, MinMaxCellsReceiveTheElementsValues) {
  ElementFixture f;
  int32_t codes[] = {1};
  geometry::ComponentIdList list{codes, 1};
  auto cellsFilled = [&](geometry::Geometric* element, geometry::BoxGrid2D::FillFunction fill) {
    geometry::BoxGrid2D grid;
    // Cells of 1 m over the window (0,0)-(4,2).
    grid.setup(geometry::Box2D{0, 0, 4, 2}, geometry::Vector2D(0, 0), geometry::Vector2D(1, 1), &list, fill,
               nullptr, defaultMemberBox2D);
    grid.visitMember(element);
    int n = 0;
    for (int i = grid.firstX; i < grid.firstX + grid.countX; ++i)
      for (int j = grid.firstY; j < grid.firstY + grid.countY; ++j) n += grid.cell(i, j) != nullptr;
    return n;
  };
  // The quadrilaterals cover all eight cells; the triangles (0,0) (4,0) (0,2)
  // reach every cell but the one at (3..4, 1..2).
  EXPECT_EQ(cellsFilled(&f.quad3, defaultMinMaxValues), 8);
  EXPECT_EQ(cellsFilled(&f.quad2, defaultMinMaxValues), 8);
  EXPECT_EQ(cellsFilled(&f.tri3, defaultMinMaxValues), 7);
  EXPECT_EQ(cellsFilled(&f.tri2, defaultMinMaxValues), 7);
  Valued<feview::FEViewAreaVertex2D> vertex;
  vertex.x = 2.5f;
  vertex.y = 0.5f;
  EXPECT_EQ(cellsFilled(&vertex, defaultMinMaxValues), 1);
  Valued<feview::FEViewLineVertex2D> lineVertex;
  lineVertex.x = 0.5f;
  lineVertex.y = 1.5f;
  EXPECT_EQ(cellsFilled(&lineVertex, defaultMinMaxValues), 0);  // no area vertex
  EXPECT_EQ(cellsFilled(&lineVertex, lineMinMaxValues), 1);
  EXPECT_EQ(cellsFilled(&f.quad2, lineMinMaxValues), 0);
}

}  // namespace
}  // namespace ui
