#include "stelvo/geometry/polyops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stelvo/core/alloc.h"

namespace {

const double kSqX[] = {0, 4, 4, 0}, kSqY[] = {0, 0, 4, 4};

TEST(PointInPolygon, EdgesCornersAndVertexRays) {
  const struct {
    double px, py;
    int expected;
  } cases[] = {
      {2, 1, 1},        {5, 2, 0},       {4, 2, 2},     {4, 4, 2},   {0, 0, 2},
      {2, 4.000001, 2}, {2, 4.00002, 0}, {-0.000001, 2, 2}, {2, 0, 2},
      {2, 2, 1},  // the ray's line runs through the corners (0, 0) and (4, 4)
      {1, 3, 1},        {-1, -1, 0},     {3.999, 0.001, 1}, {8, 8, 0}, {4, 6, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Point_In_Polygon(4, kSqX, kSqY, c.px, c.py), c.expected) << c.px << "," << c.py;
  EXPECT_EQ(Point_In_Polygon(0, kSqX, kSqY, 2, 2), 0);
}

TEST(PointInPolygon, ConcaveShape) {
  // U shape: the notch between the arms is outside.
  const double x[] = {0, 3, 3, 2, 2, 1, 1, 0}, y[] = {0, 0, 2, 2, 1, 1, 2, 2};
  EXPECT_EQ(Point_In_Polygon(8, x, y, 1.5, 1.5), 0);
  EXPECT_EQ(Point_In_Polygon(8, x, y, 1.5, 0.5), 1);
  EXPECT_EQ(Point_In_Polygon(8, x, y, 0.5, 1.5), 1);
  EXPECT_EQ(Point_In_Polygon(8, x, y, 2.5, 1.5), 1);
  EXPECT_EQ(Point_In_Polygon(8, x, y, 1.5, 1), 2);
  EXPECT_EQ(Point_In_Polygon(8, x, y, 2, 1), 2);
}

TEST(PointInPolygon, RaysThroughVerticesAndVerticesOfSlantedEdges) {
  // The ray from (-6, 0) towards the far point (8, 2) runs through the
  // vertex (1, 1), whose neighbours lie on the same side of it: no crossing.
  const double qx[] = {-3, -2, 1, 4}, qy[] = {-4, -1, 1, -4};
  EXPECT_EQ(Point_In_Polygon(4, qx, qy, -6, 0), 0);
  EXPECT_EQ(Point_In_Polygon(4, qx, qy, 0, -2), 1);
  // A vertex between two slanted edges is on the boundary.
  const double tx[] = {2, -7, -1}, ty[] = {-1, -5, 6};
  for (int v = 0; v < 3; ++v) EXPECT_EQ(Point_In_Polygon(3, tx, ty, tx[v], ty[v]), 2) << v;
  EXPECT_EQ(Point_In_Polygon(3, tx, ty, -1, 6.01), 0);
  EXPECT_EQ(Point_In_Polygon(3, tx, ty, -0.99, 5.99), 0);
  EXPECT_EQ(Point_In_Polygon(3, tx, ty, -1, 5.99), 1);
}

TEST(PolygonOverlapArea, SquareWithItselfShiftedAndApart) {
  double area, width, height;
  EXPECT_EQ(Polygon_Overlap_Area(4, kSqX, kSqY, 4, kSqX, kSqY, &area, &width, &height), 1);
  EXPECT_NEAR(area, 16, 1e-9);
  EXPECT_NEAR(width, 3.96, 1e-9);
  EXPECT_NEAR(height, 3.96, 1e-9);

  const double sx[] = {1, 5, 5, 1};
  EXPECT_EQ(Polygon_Overlap_Area(4, kSqX, kSqY, 4, sx, kSqY, &area, &width, &height), 1);
  EXPECT_NEAR(area, 12, 1e-9);
  EXPECT_NEAR(width, 2.96, 1e-9);
  EXPECT_NEAR(height, 3.96, 1e-9);
  EXPECT_NEAR(Polygon_Overlap_Area_Only(4, kSqX, kSqY, 4, sx, kSqY), 12, 1e-9);

  const double fx[] = {14, 18, 18, 14};
  EXPECT_EQ(Polygon_Overlap_Area(4, kSqX, kSqY, 4, fx, kSqY, &area, &width, &height), 0);
  EXPECT_EQ(area, 0);
  EXPECT_EQ(width, -2e100);
  EXPECT_EQ(height, -2e100);
  EXPECT_EQ(Polygon_Overlap_Area_Only(4, kSqX, kSqY, 4, fx, kSqY), 0);

  // Degenerate box: no cells.
  const double lx[] = {0, 4}, ly[] = {0, 0};
  EXPECT_EQ(Polygon_Overlap_Area(2, lx, ly, 2, lx, ly, &area, &width, &height), 0);
  EXPECT_EQ(width, -2e100);

  // A long box takes at most 200 columns: 1 x 8 strips overlapping by half.
  const double ax[] = {0, 8, 8, 0}, ay[] = {0, 0, 1, 1};
  const double bx[] = {4, 12, 12, 4};
  EXPECT_EQ(Polygon_Overlap_Area(4, ax, ay, 4, bx, ay, &area, &width, &height), 1);
  EXPECT_NEAR(area, 3.96, 1e-9);  // 200 columns of 0.06: 66 centres 4.05 ... 7.95
}

TEST(PolygonBoundaryLengthInside, Cases) {
  const double sx[] = {2, 6, 6, 2};
  // Square shifted by 2: of its boundary, 2 + 4 (edge x = 2) + 2 lie in the first.
  EXPECT_NEAR(Polygon_Boundary_Length_Inside(4, sx, kSqY, 4, kSqX, kSqY), 8, 1e-9);
  EXPECT_NEAR(Polygon_Boundary_Length_Inside(4, kSqX, kSqY, 4, kSqX, kSqY), 16, 1e-9);
  const double fx[] = {10, 12, 12, 10};
  EXPECT_NEAR(Polygon_Boundary_Length_Inside(4, fx, kSqY, 4, kSqX, kSqY), 0, 1e-9);
  // A small square inside: all of it.
  const double ix[] = {1, 2, 2, 1}, iy[] = {1, 1, 2, 2};
  EXPECT_NEAR(Polygon_Boundary_Length_Inside(4, ix, iy, 4, kSqX, kSqY), 4, 1e-9);
  // A triangle poking out through the right side: its base from (2, 1) to
  // (6, 1) is half inside, the slanted edge crosses at (4, 2).
  const double tx[] = {2, 6, 2}, ty[] = {1, 1, 3};
  // inside: base 2, slanted edge from (4, 2) to (2, 3): sqrt(5), edge x = 2: 2.
  EXPECT_NEAR(Polygon_Boundary_Length_Inside(3, tx, ty, 4, kSqX, kSqY), 4 + std::sqrt(5.0),
              1e-9);
}

TEST(ClipPolygonByLine, KeepsTheLeftSide) {
  double *ox = nullptr, *oy = nullptr;
  int count = -1;
  const double lx[2] = {2, 2}, ly[2] = {-1, 5};
  EXPECT_EQ(Clip_Polygon_By_Line(4, kSqX, kSqY, lx, ly, &count, &ox, &oy), 1);
  ASSERT_EQ(count, 4);
  const double ex[] = {0, 2, 2, 0}, ey[] = {0, 0, 4, 4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(ox[i], ex[i], 1e-12) << i;
    EXPECT_NEAR(oy[i], ey[i], 1e-12) << i;
  }
  // Pointing down keeps the other half.
  const double dy[2] = {5, -1};
  EXPECT_EQ(Clip_Polygon_By_Line(4, kSqX, kSqY, lx, dy, &count, &ox, &oy), 1);
  ASSERT_EQ(count, 4);
  EXPECT_NEAR(ox[0], 2, 1e-12);
  EXPECT_NEAR(ox[1], 4, 1e-12);
  // A line through the diagonal: each corner on the line comes twice.
  const double gx[2] = {0, 4}, gy[2] = {0, 4};
  EXPECT_EQ(Clip_Polygon_By_Line(4, kSqX, kSqY, gx, gy, &count, &ox, &oy), 1);
  ASSERT_EQ(count, 5);  // (0,0), (4,4), (4,4), corner (0,4), (0,0)
  EXPECT_NEAR(ox[0], 0, 1e-12); EXPECT_NEAR(oy[0], 0, 1e-12);
  EXPECT_NEAR(ox[1], 4, 1e-12); EXPECT_NEAR(oy[1], 4, 1e-12);
  EXPECT_NEAR(ox[2], 4, 1e-12); EXPECT_NEAR(oy[2], 4, 1e-12);
  EXPECT_NEAR(ox[3], 0, 1e-12); EXPECT_NEAR(oy[3], 4, 1e-12);
  EXPECT_NEAR(ox[4], 0, 1e-12); EXPECT_NEAR(oy[4], 0, 1e-12);
  // Wholly on the left, not crossed.
  const double fx[2] = {10, 10};
  EXPECT_EQ(Clip_Polygon_By_Line(4, kSqX, kSqY, fx, ly, &count, &ox, &oy), 0);
  EXPECT_EQ(count, 4);
  // Wholly on the right: nothing, arrays released.
  const double rx[2] = {-10, -10};
  EXPECT_EQ(Clip_Polygon_By_Line(4, kSqX, kSqY, rx, ly, &count, &ox, &oy), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ox, nullptr);
  EXPECT_EQ(oy, nullptr);
}

double Shoelace(int n, const double *x, const double *y) {
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    s += x[i] * y[j] - x[j] * y[i];
  }
  return s / 2;
}

TEST(ClipPolygonByLine, VertexGrazingTheLineFromEitherSide) {
  // Diamond with its right corner at (4, 0), clipped by upward lines x = c
  // (kept: x < c). Beyond the tolerance the corner is kept as a vertex or
  // cut off by two crossings; within it the corner comes twice as its edges'
  // points on the line.
  const double x[] = {0, 2, 4, 2}, y[] = {0, -1, 0, 1};
  const struct {
    double c;
    int result, count;
    double area;
  } cases[] = {
      {4.00003, 0, 4, 4},
      {3.99997, 1, 5, 4 - 3e-5 * 3e-5 / 2},  // the tip triangle w * (w / 2) lost
      {4.000005, 1, 5, 4},
      {3.999995, 1, 5, 4},
  };
  for (const auto &k : cases) {
    double *ox = nullptr, *oy = nullptr;
    int count = -1;
    const double lx[2] = {k.c, k.c}, ly[2] = {-5, 5};
    EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, lx, ly, &count, &ox, &oy), k.result) << k.c;
    ASSERT_EQ(count, k.count) << k.c;
    EXPECT_NEAR(Shoelace(count, ox, oy), k.area, 1e-12) << k.c;
    for (int i = 0; i < count; ++i) EXPECT_LE(ox[i], std::max(k.c, 4.0)) << k.c;
    Free_And_Null(&ox);
    Free_And_Null(&oy);
  }
}

TEST(PolygonTransforms, ScaleGrowOffset) {
  std::vector<double> x(kSqX, kSqX + 4), y(kSqY, kSqY + 4);
  EXPECT_EQ(Scale_Polygon_About_Centroid(4, x.data(), y.data(), 0.5), 0);
  EXPECT_EQ(x, (std::vector<double>{1, 3, 3, 1}));
  EXPECT_EQ(y, (std::vector<double>{1, 1, 3, 3}));

  std::vector<double> gx = {0, 4, 4, 2, 0}, gy = {0, 0, 4, 4, 4};
  // Centroid (2, 2): the vertex at x = 2 stays in x.
  EXPECT_EQ(Grow_Polygon_From_Centroid(5, gx.data(), gy.data(), 1, 0.5), 0);
  EXPECT_EQ(gx, (std::vector<double>{-1, 5, 5, 2, -1}));
  EXPECT_EQ(gy, (std::vector<double>{-0.5, -0.5, 4.5, 4.5, 4.5}));

  std::vector<double> ox(kSqX, kSqX + 4), oy(kSqY, kSqY + 4);
  EXPECT_EQ(Offset_Polygon_Vertices(4, ox.data(), oy.data(), std::sqrt(2.0)), 0);
  const double ex[] = {-1, 5, 5, -1}, ey[] = {-1, -1, 5, 5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(ox[i], ex[i], 1e-12) << i;
    EXPECT_NEAR(oy[i], ey[i], 1e-12) << i;
  }
}

TEST(OffsetPolygonParallel, ClosedOpenAndLimits) {
  std::vector<double> x(kSqX, kSqX + 4), y(kSqY, kSqY + 4);
  Offset_Polygon_Parallel(x.data(), y.data(), 4, 1);  // left of a ccw square is inside
  const double ex[] = {1, 3, 3, 1}, ey[] = {1, 1, 3, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(x[i], ex[i], 1e-12) << i;
    EXPECT_NEAR(y[i], ey[i], 1e-12) << i;
  }
  std::vector<double> px = {0, 4, 4}, py = {0, 0, 4};
  Offset_Polygon_Parallel(px.data(), py.data(), -3, 1);
  EXPECT_NEAR(px[0], 0, 1e-12); EXPECT_NEAR(py[0], 1, 1e-12);
  EXPECT_NEAR(px[1], 3, 1e-12); EXPECT_NEAR(py[1], 1, 1e-12);
  EXPECT_NEAR(px[2], 3, 1e-12); EXPECT_NEAR(py[2], 4, 1e-12);
  // Straight polyline: the parallel segments meet at the midpoint of their ends.
  std::vector<double> sx = {0, 1, 2}, sy = {0, 0, 0};
  Offset_Polygon_Parallel(sx.data(), sy.data(), -3, 2);
  EXPECT_NEAR(sx[1], 1, 1e-12); EXPECT_NEAR(sy[1], 2, 1e-12);
  std::vector<double> one = {5}, onei = {5};
  Offset_Polygon_Parallel(one.data(), onei.data(), 1, 2);
  EXPECT_EQ(one[0], 5);
  std::vector<double> big(100, 0.0), bigy(100, 0.0);
  for (int i = 0; i < 100; ++i) big[i] = i;
  Offset_Polygon_Parallel(big.data(), bigy.data(), -100, 1);
  EXPECT_EQ(bigy[50], 0);  // more than 99 points: nothing
}

TEST(VertexCleanUps, RightTurnsAndRepeats) {
  std::vector<double> x = {0, 0.000001, 1, 0}, y = {0, 0.000001, 0, 0};
  std::vector<double> rx = {0, 0, 1, 0}, ry = {0, 0.000001, 0, 0};
  EXPECT_EQ(Drop_Repeated_Vertices(4, rx.data(), ry.data()), 2);
  EXPECT_EQ(rx[0], 0); EXPECT_EQ(ry[0], 0.000001);
  EXPECT_EQ(rx[1], 1); EXPECT_EQ(ry[1], 0);

  // A counter-clockwise square with a notch vertex turning right.
  std::vector<double> nx = {0, 4, 4, 2, 0}, ny = {0, 0, 4, 3, 4};
  EXPECT_EQ(Drop_Right_Turn_Vertices(5, nx.data(), ny.data()), 4);
  EXPECT_EQ(nx[3], 0);
  EXPECT_EQ(ny[3], 4);
  // Straight runs stay.
  std::vector<double> sx = {0, 2, 4, 4, 0}, sy = {0, 0, 0, 4, 4};
  EXPECT_EQ(Drop_Right_Turn_Vertices(5, sx.data(), sy.data()), 5);
  // A clockwise square turns right everywhere: nothing kept, arrays as they were.
  std::vector<double> cx = {0, 0, 4, 4}, cy = {0, 4, 4, 0};
  EXPECT_EQ(Drop_Right_Turn_Vertices(4, cx.data(), cy.data()), 0);
  EXPECT_EQ(cx, (std::vector<double>{0, 0, 4, 4}));
}

TEST(CountSelfIntersections, BowTieAndSquare) {
  const double bx[] = {0, 2, 2, 0}, by[] = {0, 2, 0, 2};
  EXPECT_EQ(Count_Self_Intersections(4, bx, by, 1), 1);
  EXPECT_EQ(Count_Self_Intersections(4, kSqX, kSqY, 1), 0);
  // Open: the closing segment is not taken; the crossing of the first and
  // third segments stays.
  EXPECT_EQ(Count_Self_Intersections(4, bx, by, 0), 1);
  const double zx[] = {0, 4, 4, 2, 2, 6}, zy[] = {0, 0, 2, 2, -2, -2};
  EXPECT_EQ(Count_Self_Intersections(6, zx, zy, 0), 1);
}

}  // namespace
