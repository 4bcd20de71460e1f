// Point grids and box grids: set-up, objects per grid point, cell ranges,
// point and triangle values per cell, the group fill, and GArray's bounds
// error. Expected values by hand on the unit grid over (0, 0)-(10, 10).
#include <gtest/gtest.h>

#include <cstdarg>
#include <limits>
#include <string>
#include <vector>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/grids.h"
#include "kestravo/geometry/planes.h"
#include "near.h"
#include "test_shapes.h"

namespace geometry_test {
namespace {

using namespace geometry;

// With origin 0 and spacing 1 this window has 11 grid points but only 10 cells along each axis.
const Box2D unitWindow(0, 0, 10, 10);

// First and count come from the grid indices inside the window: 0.2 to 0.8 holds no whole index,
// so the count is 0. More than 100 points are cut to the middle 100; with 201 points 50 are
// skipped in front, so the first index is 50. Spacing 2 over 0 to 10 gives the six indices 0 to 5.
TEST(PointGrids, SetUp) {
  struct Case {
    Box2D window;
    Vector2D spacing;
    int32_t firstX, countX, firstY, countY;
  } cases[] = {
      {unitWindow, {1, 1}, 0, 11, 0, 11},
      {Box2D(0.2f, 0, 0.8f, 1), {1, 1}, 1, 0, 0, 2},    // no grid point in x
      {Box2D(0, 0, 200, 1), {1, 1}, 50, 100, 0, 2},     // 201 points: the middle 100
      {Box2D(-2e9f, 0, 2e9f, 1), {1, 1}, -50, 100, 0, 2},  // far beyond int32 counts
      {Box2D(10, 10, 0, 0), {1, 1}, 0, 11, 0, 11},      // ordered first
      {unitWindow, {0, 2}, 0, 1, 0, 6},                 // zero spacing: one point
      {Box2D(), {1, 1}, 0, 0, 0, 0},                    // empty window
      {Box2D(), {0, 0}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PointGrid2D grid;
    // After the window come the origin, the spacing, the creating function, the data handed to it,
    // and an optional function that replaces the object's bounding box.
    grid.setup(c.window, {0, 0}, c.spacing, nullptr, nullptr, nullptr);
    EXPECT_EQ(grid.firstX, c.firstX) << c.window.x0 << " " << c.window.x1;
    EXPECT_EQ(grid.countX, c.countX) << c.window.x0 << " " << c.window.x1;
    EXPECT_EQ(grid.firstY, c.firstY);
    EXPECT_EQ(grid.countY, c.countY);
    EXPECT_EQ(grid.points.count(), c.countX * c.countY);
    // One index before the first point and one past the last must answer null instead of reaching
    // into the array.
    EXPECT_EQ(grid.at(c.firstX - 1, c.firstY), nullptr);
    EXPECT_EQ(grid.at(c.firstX, c.firstY + c.countY), nullptr);
  }
  PointGrid2D grid;
  grid.setup(unitWindow, {0.5f, 0}, {2, 1}, nullptr, nullptr, nullptr);
  // A grid point is origin plus index times spacing: 0.5 + 2 * 2 = 4.5 in x and 3 in y.
  expectNear(grid.gridPoint(2, 3), {4.5f, 3});
  expectNear(grid.gridPoint(5, 3), {0, 0});  // beyond the last point x 8.5
  EXPECT_STREQ(grid.points.classText(), "GArray(PointGrid2DPointPtr)");
}

// Records every created point with the object it was made for.
struct Created {
  std::vector<std::pair<Geometric*, Vector2D>> made;
};

// The grid calls this once for every point it fills. The data pointer is the one given to setup
// and must be a Created; the returned object passes to the grid, which deletes it in release.
toolkit::Thing* makePoint(Geometric* object, const Vector2D* at, void* data) {
  static_cast<Created*>(data)->made.emplace_back(object, *at);
  return new Point2D(at->x, at->y);
}

// Keeps the left half in x and the full height in y, so a result that differs from the bounding
// box is easy to see.
Box2D halfBox(Geometric* object) {
  const Box3D b = object->boundingBox();
  return Box2D(b.x0, b.y0, b.x0 + (b.x1 - b.x0) / 2, b.y1);
}

TEST(PointGrids, EachGridPointTakesTheFirstObjectWhoseBoxHoldsIt) {
  Created created;
  PointGrid2D grid;
  grid.setup(Box2D(0, 0, 4, 4), {0, 0}, {1, 1}, makePoint, &created, nullptr);
  Shape a(3, 2, box(0.5f, 0.5f, 0, 2, 2, 0)), b(3, 2, box(1.5f, 1.5f, 0, 3, 3, 0));
  Shape none(3, 2, Box3D()), outside(3, 2, box(5, 5, 0, 6, 6, 0));
  // An object with an empty box or one outside the window creates nothing, yet adding it still
  // succeeds; false is kept for a grid that cannot take objects at all.
  for (Shape* s : {&a, &b, &none, &outside}) EXPECT_TRUE(grid.addObject(s));
  ASSERT_EQ(created.made.size(), 7u);  // a: (1..2) x (1..2); b: (2..3) x (2..3) but (2, 2)
  // Points are made row by row with x running fastest, so a's fourth and last is (2, 2), and b
  // starts with (3, 2) because (2, 2) is already taken.
  EXPECT_EQ(created.made[3].first, &a);
  expectNear(created.made[3].second, {2, 2});
  EXPECT_EQ(created.made[4].first, &b);
  expectNear(created.made[4].second, {3, 2});
  auto* p22 = static_cast<Point2D*>(grid.at(2, 2));
  ASSERT_NE(p22, nullptr);
  EXPECT_EQ(p22->x, 2);
  EXPECT_NE(grid.at(3, 3), nullptr);
  EXPECT_EQ(grid.at(0, 0), nullptr);
  EXPECT_EQ(grid.at(4, 4), nullptr);

  // The box function replaces the bounding box: the left half of (0..4).
  PointGrid2D halves;
  Created other;
  halves.setup(Box2D(0, 0, 4, 4), {0, 0}, {1, 1}, makePoint, &other, halfBox);
  Shape wide(3, 2, box(0, 0, 0, 4, 0, 0));
  EXPECT_TRUE(halves.addObject(&wide));
  // The half box runs from 0 to 2 in x with no height in y; points on its border count as inside.
  EXPECT_EQ(other.made.size(), 3u);  // (0, 0), (1, 0), (2, 0)

  PointGrid2D noCreate;
  noCreate.setup(Box2D(0, 0, 4, 4), {0, 0}, {1, 1}, nullptr, nullptr, nullptr);
  // Without a creating function, or without any grid point because the window is empty, addObject
  // returns false.
  EXPECT_FALSE(noCreate.addObject(&a));
  PointGrid2D noWindow;
  noWindow.setup(Box2D(), {0, 0}, {1, 1}, makePoint, &created, nullptr);
  EXPECT_FALSE(noWindow.addObject(&a));
  grid.release();  // deletes the seven points (the sanitizer checks)
  EXPECT_EQ(grid.at(2, 2), nullptr);
}

// Counts are cells here, not points, and the limit is 99. Of 250 cells the middle 99 are kept,
// which skips 75 in front. A window smaller than a cell, or a single point, still gets the one
// cell that holds it.
TEST(BoxGrids, SetUpAndAccess) {
  struct Case {
    Box2D window;
    Vector2D size;
    int32_t firstX, countX, firstY, countY;
  } cases[] = {
      {unitWindow, {1, 1}, 0, 10, 0, 10},
      {Box2D(0.5f, 0, 0.6f, 1), {1, 1}, 0, 1, 0, 1},
      {Box2D(0, 0, 250, 1), {1, 1}, 75, 99, 0, 1},      // 250 cells: the middle 99
      {Box2D(-2e9f, 0, 2e9f, 1), {1, 1}, -50, 99, 0, 1},
      {Box2D(0.5f, 0.5f, 0.5f, 0.5f), {1, 1}, 0, 1, 0, 1},  // a point window: one cell
      {unitWindow, {0, 1}, -1, 2, 0, 10},                // zero width: two cells
      {Box2D(), {1, 1}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    BoxGrid2D grid;
    grid.setup(c.window, {0, 0}, c.size, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(grid.firstX, c.firstX) << c.window.x0 << " " << c.window.x1;
    EXPECT_EQ(grid.countX, c.countX) << c.window.x0 << " " << c.window.x1;
    EXPECT_EQ(grid.firstY, c.firstY);
    EXPECT_EQ(grid.countY, c.countY);
    EXPECT_EQ(grid.cells.count(), c.countX * c.countY);
  }
  int32_t codes[] = {5, 6};
  const ComponentIdList list{codes, 2};
  BoxGrid2D grid;
  grid.setup(unitWindow, {0, 0}, {1, 1}, &list, nullptr, nullptr, nullptr);
  codes[0] = 99;  // the grid keeps a copy
  EXPECT_EQ(grid.componentCount, 2);
  EXPECT_EQ(grid.componentIds[0], 5);
  EXPECT_FALSE(grid.gridWindow.empty);
  EXPECT_EQ(grid.gridWindow.x0, 0);
  EXPECT_EQ(grid.gridWindow.x1, 10);
  // cellX takes the index of a grid line, so with ten cells 10 is still valid as the right border;
  // beyond the lines the answer is 0.
  EXPECT_EQ(grid.cellX(10), 10);
  EXPECT_EQ(grid.cellX(11), 0);
  EXPECT_EQ(grid.cellX(-1), 0);
  EXPECT_EQ(grid.cellY(3), 3);
  expectNear(grid.gridPoint(10, 2), {10, 2});
  // A cell's interval list is created by the first value that reaches it, so null means that no
  // value has arrived yet.
  EXPECT_EQ(grid.cell(0, 0), nullptr);  // no value yet
  const float mins[2] = {1, 2}, maxs[2] = {3, -4};
  EXPECT_TRUE(grid.addValueRange(9, 9, mins, maxs));
  EXPECT_FALSE(grid.addValueRange(10, 9, mins, maxs));
  ASSERT_NE(grid.cell(9, 9), nullptr);
  // The second component was given as 2 to -4; reversed bounds are put in order before they are
  // stored.
  EXPECT_EQ(grid.cell(9, 9)->items[1].min, -4);
  EXPECT_EQ(grid.cell(9, 9)->items[1].max, 2);
  EXPECT_EQ(grid.cell(10, 9), nullptr);
  EXPECT_EQ(grid.cell(-1, 0), nullptr);
  EXPECT_STREQ(grid.cells.classText(), "GArray(BoxGrid2DBoxPtr)");
}

// A box that touches a grid line also takes the cell on the other side: 2 to 3 covers cells 1 to
// 3. The range is then cut to the existing cells. An empty range has from 1 and to 0, so a loop
// over it runs zero times.
TEST(BoxGrids, CellRangesAndCellsOfPoints) {
  BoxGrid2D grid;
  grid.setup(unitWindow, {0, 0}, {1, 1}, nullptr, nullptr, nullptr, nullptr);
  struct Range {
    Box2D box;
    CellRange want;
  } ranges[] = {
      {Box2D(2, 2, 3, 3), {1, 3, 1, 3}},          // on grid lines: the neighbours too
      {Box2D(2.5f, 2.5f, 3.5f, 3.5f), {2, 3, 2, 3}},
      {Box2D(0, 0, 1, 1), {0, 1, 0, 1}},          // no neighbour left of the grid
      {Box2D(9.5f, 9.5f, 10, 10), {9, 9, 9, 9}},  // none right of it
      {Box2D(-5, -5, 0.5f, 0.5f), {0, 0, 0, 0}},
      {Box2D(11, 11, 12, 12), {1, 0, 1, 0}},       // outside: empty
      {Box2D(), {1, 0, 1, 0}},
  };
  for (const Range& r : ranges) {
    const CellRange got = grid.cellRange(r.box);
    EXPECT_EQ(got.iFrom, r.want.iFrom) << r.box.x0 << " " << r.box.x1;
    EXPECT_EQ(got.iTo, r.want.iTo) << r.box.x0 << " " << r.box.x1;
    EXPECT_EQ(got.jFrom, r.want.jFrom);
    EXPECT_EQ(got.jTo, r.want.jTo);
  }
  // Flag 2 means that the point lies on the column line to the left of its cell, 16 on the row
  // line below it, 18 both, and thus that the neighbour there is touched too. At (0, 0) there is
  // no such neighbour and the flags stay 0. At (10, 10) the index is 10, one past the last cell,
  // so the flags lead back to cell 9.
  struct Cell {
    Vector2D p;
    bool inside;
    int32_t i, j, flags;
  } cells[] = {
      {{3, 4.5f}, true, 3, 4, 2},
      {{3, 4}, true, 3, 4, 18},
      {{3.5f, 4}, true, 3, 4, 16},
      {{0, 0}, true, 0, 0, 0},
      {{10, 10}, true, 10, 10, 18},
      {{11, 5}, false, 11, 5, 18},
  };
  for (const Cell& c : cells) {
    // The -9s show that index and flags are written even for a point outside, where only the
    // result is false.
    int32_t i = -9, j = -9, flags = -9;
    EXPECT_EQ(grid.cellOfPoint(c.p, &i, &j, &flags), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_EQ(i, c.i);
    EXPECT_EQ(j, c.j);
    EXPECT_EQ(flags, c.flags) << c.p.x << "," << c.p.y;
  }
  EXPECT_TRUE(grid.cellOfPoint({1, 1}, nullptr, nullptr, nullptr));
}

// A point with value per component: component 1 the point's value, 2 no
// value (status 8), 3 an error (status 2).
class ComponentPoint : public Point3D {
 public:
  float val;
  // Counts the value queries; mutable because valueAt is const.
  mutable int asked = 0;
  ComponentPoint(const Vector3D& p, float v) : Point3D(p), val(v) {}
  float valueAt(int32_t* status, int32_t component, int32_t) const override {
    ++asked;
    *status = component == 1 ? geoOk : component == 2 ? geoNoValue : geoError;
    return component == 1 ? val : 0.0f;
  }
};

// The x/y plane with the value a x + b y in component 1, none in component
// 2, and status 2 on the line x = failX and at the point failAt.
class LinearPlane : public Plane2D {
 public:
  float a, b;
  // The defaults lie outside the unit window, so the plane answers without errors until a test
  // sets one of them.
  float failX = -99;
  Vector2D failAt{-99, -99};
  LinearPlane(float ca, float cb) : a(ca), b(cb) {}
  float valueAt(const float* uv, int32_t* status, int32_t component, int32_t) const override {
    if (uv[0] == failX || (uv[0] == failAt.x && uv[1] == failAt.y)) {
      *status = geoError;
      return 0;
    }
    *status = component == 1 ? geoOk : geoNoValue;
    return component == 1 ? a * uv[0] + b * uv[1] : 0.0f;
  }
};

// The ASSERT macros need a function returning void, and they leave only this helper: the calling
// test goes on after a failure.
void expectCell(const BoxGrid2D& grid, int32_t i, int32_t j, float lo, float hi) {
  const IntervalList* cell = grid.cell(i, j);
  ASSERT_NE(cell, nullptr) << i << "," << j;
  ASSERT_EQ(cell->count, 2);
  EXPECT_FALSE(cell->items[0].empty);
  EXPECT_NEAR(cell->items[0].min, lo, 1e-6f) << i << "," << j;
  EXPECT_NEAR(cell->items[0].max, hi, 1e-6f) << i << "," << j;
  EXPECT_TRUE(cell->items[1].empty) << "a component without values stays empty";
}

// Indices run from 0, which fits the unit window these tests use, whose first column and row are
// 0.
int cellsWithValues(const BoxGrid2D& grid) {
  int n = 0;
  for (int32_t j = 0; j < grid.countY; ++j)
    for (int32_t i = 0; i < grid.countX; ++i) n += grid.cell(i, j) != nullptr;
  return n;
}

// The list points at codes, which has to live as long as the list. Googletest builds a new fixture
// for each test, so the grid starts without values.
struct ValueGrid : ::testing::Test {
  int32_t codes[2] = {1, 2};
  ComponentIdList list{codes, 2};
  BoxGrid2D grid;
  void SetUp() override { grid.setup(unitWindow, {0, 0}, {1, 1}, &list, nullptr, nullptr, nullptr); }
};

TEST_F(ValueGrid, PointsReachTheCellsWhoseBorderTheyLieOn) {
  ComponentPoint inside({0.5f, 0.5f, 0}, 1), border({3, 4.5f, 0}, 2), corner({3, 4, 7}, 3), far({11, 5, 0}, 4);
  for (const ComponentPoint* p : {&inside, &border, &corner, &far}) EXPECT_EQ(grid.addPointValues(*p, 0, nullptr), 0);
  expectCell(grid, 0, 0, 1, 1);
  expectCell(grid, 2, 4, 2, 3);  // the border point, then the corner point
  expectCell(grid, 3, 4, 2, 3);
  expectCell(grid, 3, 3, 3, 3);
  EXPECT_EQ(grid.cell(2, 3), nullptr);  // not the diagonal cell
  EXPECT_EQ(cellsWithValues(grid), 4);
  EXPECT_EQ(far.asked, 0);  // outside: not asked

  // The position function replaces the point's position.
  EXPECT_EQ(grid.addPointValues(far, 0, [](const Point&) { return Vector2D(7.5f, 7.5f); }), 0);
  expectCell(grid, 7, 7, 4, 4);

  // Status 2 ends with 1 and adds nothing.
  int32_t failing[] = {1, 3};
  BoxGrid2D errors;
  const ComponentIdList errorList{failing, 2};
  errors.setup(unitWindow, {0, 0}, {1, 1}, &errorList, nullptr, nullptr, nullptr);
  // Component 1 has a value, but the error of component 3 is seen before anything is added, so no
  // cell keeps half a result.
  EXPECT_EQ(errors.addPointValues(inside, 0, nullptr), 1);
  EXPECT_EQ(cellsWithValues(errors), 0);
  // No component with a value: nothing created.
  int32_t none[] = {2};
  const ComponentIdList noneList{none, 1};
  BoxGrid2D empty;
  empty.setup(unitWindow, {0, 0}, {1, 1}, &noneList, nullptr, nullptr, nullptr);
  EXPECT_EQ(empty.addPointValues(inside, 0, nullptr), 0);
  EXPECT_EQ(cellsWithValues(empty), 0);
}

TEST_F(ValueGrid, TrianglesGiveEachCellTheRangeOfItsPart) {
  const LinearPlane xy(1, 1), x(1, 0), y(0, 1);
  // Inside cell (0, 0): the range of its corners, no other cell.
  const CellRange one = grid.cellRange(Box2D(0.2f, 0.2f, 0.8f, 0.8f));
  EXPECT_EQ(grid.addTriangleValues(xy, one, 0, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, nullptr), 0);
  // With the value x + y the corners give 0.4, 1.0 and 1.0, and for a linear value the corners
  // hold the extremes.
  expectCell(grid, 0, 0, 0.4f, 1.0f);
  EXPECT_EQ(cellsWithValues(grid), 1);

  // Column line 1 crosses from y 0.2 to 0.5: value 1 on both sides.
  BoxGrid2D columns;
  columns.setup(unitWindow, {0, 0}, {1, 1}, &list, nullptr, nullptr, nullptr);
  const CellRange two = columns.cellRange(Box2D(0.5f, 0.2f, 1.5f, 0.8f));
  // The slanted side from (1.5, 0.2) to (0.5, 0.8) meets x = 1 at y 0.5. The values on the
  // crossing go to both cells, which closes cell 0 at 1 and opens cell 1 there.
  EXPECT_EQ(columns.addTriangleValues(x, two, 0, {0.5f, 0.2f}, {1.5f, 0.2f}, {0.5f, 0.8f}, nullptr), 0);
  expectCell(columns, 0, 0, 0.5f, 1);
  expectCell(columns, 1, 0, 1, 1.5f);
  EXPECT_EQ(cellsWithValues(columns), 2);

  // Row line 1 crosses from x 0.2 to 0.5 of a triangle with the value y.
  BoxGrid2D rows;
  rows.setup(unitWindow, {0, 0}, {1, 1}, &list, nullptr, nullptr, nullptr);
  const CellRange tall = rows.cellRange(Box2D(0.2f, 0.5f, 0.8f, 1.5f));
  // The same with the axes exchanged: the slanted side from (0.8, 0.5) to (0.2, 1.5) meets y = 1
  // at x 0.5.
  EXPECT_EQ(rows.addTriangleValues(y, tall, 0, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.2f, 1.5f}, nullptr), 0);
  expectCell(rows, 0, 0, 0.5f, 1);
  expectCell(rows, 0, 1, 1, 1.5f);
  EXPECT_EQ(cellsWithValues(rows), 2);
}

TEST_F(ValueGrid, AStatus2EndsATriangleAndKeepsWhatWasAdded) {
  LinearPlane x(1, 0);
  const CellRange range = grid.cellRange(Box2D(0.5f, 0.2f, 1.5f, 0.8f));
  // At the column crossing: the corners stay.
  x.failX = 1;
  // The corners are added before the crossings are worked out. So each cell holds its corner value
  // alone, 0.5 or 1.5, and lacks the 1 from the line between them.
  EXPECT_EQ(grid.addTriangleValues(x, range, 0, {0.5f, 0.2f}, {1.5f, 0.2f}, {0.5f, 0.8f}, nullptr), 1);
  expectCell(grid, 0, 0, 0.5f, 0.5f);
  expectCell(grid, 1, 0, 1.5f, 1.5f);

  // At the second corner: the first corner stays, the third is not added.
  BoxGrid2D corners;
  corners.setup(unitWindow, {0, 0}, {1, 1}, &list, nullptr, nullptr, nullptr);
  x.failX = -99;
  x.failAt = {1.5f, 0.2f};
  // Corners are evaluated and added one after the other: 0.5 is stored, then (1.5, 0.2) fails and
  // (2.5, 0.8) is not reached.
  EXPECT_EQ(corners.addTriangleValues(x, range, 0, {0.5f, 0.2f}, {1.5f, 0.2f}, {2.5f, 0.8f}, nullptr), 1);
  expectCell(corners, 0, 0, 0.5f, 0.5f);
  EXPECT_EQ(cellsWithValues(corners), 1);

  // A quadrilateral runs its second triangle after the first failed.
  BoxGrid2D quad;
  quad.setup(unitWindow, {0, 0}, {1, 1}, &list, nullptr, nullptr, nullptr);
  // The failing corner (1.5, 0.2) belongs only to the first triangle. The second, from the first,
  // third and fourth corner, runs to its end, but the result stays 1.
  EXPECT_EQ(quad.addQuadValues(x, range, 0, {0.5f, 0.2f}, {1.5f, 0.2f}, {1.5f, 0.8f}, {0.5f, 0.8f}, nullptr), 1);
  expectCell(quad, 0, 0, 0.5f, 1);  // the second triangle's corners and column crossing
  expectCell(quad, 1, 0, 1, 1.5f);
}

struct Visit {
  Geometric* member;
  CellRange range;
};

// Copies the range, since it comes by pointer. Returning false does not end the visit: b is still
// recorded after a.
bool recordFill(Geometric* member, BoxGrid2D*, const CellRange* range, void* data) {
  static_cast<std::vector<Visit>*>(data)->push_back({member, *range});
  return false;
}

TEST(BoxGrids, AGroupVisitHandsEachMemberItsCellRange) {
  Shape a(3, 2, box(2, 2, 0, 3, 3, 0)), far(3, 2, box(20, 20, 0, 30, 30, 0)), none(3, 2, Box3D());
  // This box is a single point in x and y and extends only in z, which the grid ignores, so it
  // falls into cell (4, 0) alone.
  Shape b(3, 2, box(4.5f, 0.5f, 5, 4.5f, 0.5f, 9));
  GeoGroup group;
  for (Shape* s : {&a, &far, &none, &b}) group.add(s);
  std::vector<Visit> visits;
  BoxGrid2D grid;
  grid.setup(unitWindow, {0, 0}, {1, 1}, nullptr, recordFill, &visits, nullptr);
  EXPECT_TRUE(group.forEach(BoxGrid2D::visitMemberOf, &grid));
  // The far shape and the one with an empty box have no cells in the grid and are skipped without
  // a call to the fill function.
  ASSERT_EQ(visits.size(), 2u);
  EXPECT_EQ(visits[0].member, &a);
  EXPECT_EQ(visits[0].range.iFrom, 1);
  EXPECT_EQ(visits[0].range.jTo, 3);
  EXPECT_EQ(visits[1].member, &b);
  EXPECT_EQ(visits[1].range.iFrom, 4);
  EXPECT_EQ(visits[1].range.iTo, 4);
  EXPECT_EQ(visits[1].range.jFrom, 0);

  BoxGrid2D noFill;
  noFill.setup(unitWindow, {0, 0}, {1, 1}, nullptr, nullptr, nullptr, nullptr);
  // Without a fill function the visit has nothing to do and still reports true.
  EXPECT_TRUE(noFill.visitMember(&a));
  // The members are stack objects of this test, so the group gives them up before it goes out of
  // scope.
  group.detachMembers();
}

// The texts of the last GENCLASS error.
std::vector<std::string> raisedTexts;
unsigned raisedCode = 0;
void captureError(const toolkit::ErrorEvent& event) {
  raisedCode = event.code;
  va_list args;
  // Reading from a copy leaves the event's own argument list where it was.
  va_copy(args, *event.args);
  const char* what = va_arg(args, const char*);
  // The arguments have to be taken in this order and with this type: the name of the array first,
  // then the message.
  const char* message = va_arg(args, const char*);
  va_end(args);
  // Stored as strings, so the texts remain valid after the handler has returned.
  raisedTexts = {what, message};
}

TEST(GArrays, BoundsErrorNamesTheInstance) {
  // The handler is global; the previous one is put back before the results are compared, so later
  // errors do not land here.
  const toolkit::ErrorHandler previous = toolkit::setErrorHandler(captureError);
  GArray<IntervalList*> cells("GArray(BoxGrid2DBoxPtr)");
  cells.init(3, nullptr);
  // at gives the address of the element, so it is not null even though the stored pointer is.
  // Index 3 is one past the end of the three elements and raises the error.
  EXPECT_NE(cells.at(2), nullptr);
  EXPECT_EQ(cells.at(3), nullptr);
  toolkit::setErrorHandler(previous);
  EXPECT_EQ(raisedCode, 0x2002u);
  EXPECT_EQ(raisedTexts, (std::vector<std::string>{"GArray(BoxGrid2DBoxPtr)", "Unzulaessiger Index"}));

  GArray<int> numbers("GArray(int)");
  numbers.init(4, 0);
  const int values[] = {3, 1, 2, 0};
  for (int i = 0; i < 4; ++i) *numbers.at(i) = values[i];
  // Only the first three elements are sorted; the 0 in the fourth place would otherwise move to
  // the front.
  numbers.sort(3, [](const int* a, const int* b, void*) { return *a - *b; }, nullptr);
  EXPECT_EQ((std::vector<int>(numbers.items(), numbers.items() + 4)), (std::vector<int>{1, 2, 3, 0}));
  GArray<int> copy("GArray(int)");
  copy = numbers;
  // Shrinking the source after the assignment shows that the copy has its own elements and count.
  numbers.resize(2);
  EXPECT_EQ(numbers.count(), 2);
  EXPECT_EQ(copy.count(), 4);
  EXPECT_EQ(*copy.at(3), 0);
}

}  // namespace
}  // namespace geometry_test
