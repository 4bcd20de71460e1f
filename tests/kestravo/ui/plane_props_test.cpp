// The plane properties: the plane taken from the row's record (none, a
// given thickness, the whole system), the objects of the selection's tree
// marked in or out of the plane (a segment half outside stays out), the
// tolerance from the group's size, and refresh, null reports and the sheet.
#include "kestravo/ui/plane_props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/line_segment.h"
#include "kestravo/geometry/points.h"
#include "kestravo/core/strings.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/selection_list.h"
#include "null_reports.h"

namespace ui {
namespace {

using geometry::Vector3D;

// Points at z = 0, 0.05 and 1 on the x axis (0, 1, 2), a segment from the
// first to the second (in a plane of tolerance 0.1) and one from the first
// to the third (half outside); each a checked leaf under a branch item.
struct PlaneFixture {
  geometry::Point3D p0{Vector3D(0, 0, 0)}, p1{Vector3D(1, 0, 0.05f)}, p2{Vector3D(2, 0, 1)};
  geometry::LineSegment inside{&p0, &p1}, across{&p0, &p2};
  geometry::GeoGroup root;
  ViewTree tree;
  TreeItem branch, leaves[5];
  ObjectSelection selection;
  PlaneDescriptor plane;
  ViewSelectionListRow row{"XZ", "Ebene y = 0", 800, 1, nullptr, nullptr};
  ViewSelectionList list{"Ebenen", nullptr, 20, 100, 50};
  PlaneProps props{"", PLANE_STALE | PLANE_CUT_STALE | PLANE_VALUE_SOURCE};

  PlaneFixture() {
    geometry::Geometric* objects[5] = {&p0, &p1, &p2, &inside, &across};
    ViewTree::init(&tree, "Objekte", nullptr);
    ViewTree::addItem(&branch, &tree, nullptr, "Alle", 0, TREE_ITEM_BRANCH | TREE_ITEM_CHECKED, -1, &root);
    for (int i = 0; i < 5; ++i) {
      root.add(objects[i]);
      ViewTree::addItem(&leaves[i], &tree, &branch, "x", i + 1, TREE_ITEM_LEAF | TREE_ITEM_CHECKED, -1, objects[i]);
    }
    ObjectSelection::init(&selection, &root, &tree);
    plane.flags = PLANE_RECORD_ORIGIN_ZERO;
    plane.thickness = 0.1f;
    row.link = &plane;
    list.appendRow(&row);
    list.current = 0;
  }
  ~PlaneFixture() {
    ObjectSelection::destroy(&selection);
    kestravo::freeCopiedString(branch.text);
    for (TreeItem& item : leaves) kestravo::freeCopiedString(item.text);
    ViewTree::clear(&tree);
    root.detachMembers();
  }
  std::vector<bool> excluded() const {
    std::vector<bool> out;
    for (const TreeItem& item : leaves) out.push_back((item.flags & TREE_ITEM_EXCLUDED) != 0);
    return out;
  }
};

TEST(PlaneProps, ObjectsInThePlaneAndASegmentHalfOutside) {
  PlaneFixture f;
  EXPECT_EQ(f.props.flags & PLANE_VALUE_SOURCE, 0) << "the creator's value-source bit is dropped";
  f.props.update(&f.selection, &f.list);
  EXPECT_EQ(f.props.descriptor, &f.plane);
  EXPECT_EQ(f.props.tolerance, 0.1f);
  EXPECT_EQ(f.props.flags & (PLANE_GIVEN_THICKNESS | PLANE_STALE | PLANE_CUT_STALE), PLANE_GIVEN_THICKNESS);
  EXPECT_EQ(f.excluded(), (std::vector<bool>{false, false, true, false, true}));
  EXPECT_EQ(f.branch.flags & TREE_ITEM_EXCLUDED, 0) << "the branch holds objects in the plane";
  // The extent grew by p0 and p1 (twice each), not by the segment across.
  EXPECT_EQ(f.props.extent.x0, 0.0f);
  EXPECT_EQ(f.props.extent.x1, 1.0f);
  EXPECT_FLOAT_EQ(f.props.extent.z1, 0.05f);
  ASSERT_NE(f.selection.selectedObjects, nullptr);
  EXPECT_EQ(f.selection.selectedObjects->count(), 3);

  // A given thickness of 0.5 stays whatever the group's size; p2 stays out.
  f.plane.thickness = 0.5f;
  f.props.refresh(PLANE_STALE | PLANE_CUT_STALE);
  EXPECT_EQ(f.props.tolerance, 0.5f);
  EXPECT_EQ(f.props.thickness, 0.5f);
  EXPECT_EQ(f.excluded(), (std::vector<bool>{false, false, true, false, true}));

  // A value source keeps out every leaf that is not below it.
  f.plane.flags |= PLANE_RECORD_VALUE_SOURCE;
  f.plane.valueSource = &f.p0;
  f.props.refresh(PLANE_CUT_STALE);
  EXPECT_EQ(f.props.flags & PLANE_VALUE_SOURCE, PLANE_VALUE_SOURCE);
  EXPECT_EQ(f.excluded(), (std::vector<bool>{false, true, true, true, true}));
}

TEST(PlaneProps, WholeSystemAndRowsWithoutRecord) {
  PlaneFixture f;
  f.props.update(&f.selection, &f.list);
  f.plane.flags = PLANE_RECORD_WHOLE_SYSTEM;
  f.props.refresh(PLANE_STALE | PLANE_CUT_STALE);
  EXPECT_EQ(f.excluded(), (std::vector<bool>(5, false)));
  EXPECT_EQ(f.props.flags & (PLANE_WHOLE_SYSTEM | PLANE_GIVEN_THICKNESS), PLANE_WHOLE_SYSTEM);
  // Without a given thickness the tolerance follows the selected objects:
  // 0.001 x the diagonal of the box (0,0,0)-(2,0,1).
  EXPECT_NEAR(f.props.tolerance, 0.001 * std::sqrt(5.0), 1e-7);

  // A row without record: no descriptor, the stale bit cleared.
  f.row.link = nullptr;
  f.props.flags |= PLANE_STALE;
  f.props.refresh(PLANE_STALE);
  EXPECT_EQ(f.props.descriptor, nullptr);
  EXPECT_EQ(f.props.flags & PLANE_STALE, 0);
}

TEST(PlaneProps, RefreshWithoutSelectionDoesNothingAndTheSheetAnswersFalse) {
  ui_test::NullReports reports;
  PlaneFixture f;
  f.props.update(&f.list);
  const int32_t stamp = f.props.changeCount;
  f.props.refresh(PLANE_STALE | PLANE_CUT_STALE);
  EXPECT_EQ(f.props.changeCount, stamp);
  EXPECT_FALSE(f.props.editSheet());
  EXPECT_EQ(f.props.changeCount, stamp);
  f.props.update(nullptr, &f.list);
  EXPECT_EQ(ui_test::NullReports::texts(), (std::vector<std::string>{"PlaneProps::update(...)"}));
  f.props.update(&f.selection);
  f.props.detachList();
  EXPECT_EQ(f.props.list, nullptr);
  EXPECT_EQ(f.props.flags & PLANE_STALE, PLANE_STALE);
  f.props.detachSelection();
  EXPECT_EQ(f.props.selection, nullptr);
  EXPECT_EQ(f.props.flags & PLANE_CUT_STALE, PLANE_CUT_STALE);
}

}  // namespace
}  // namespace ui
