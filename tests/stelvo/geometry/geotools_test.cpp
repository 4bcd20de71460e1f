#include "stelvo/geometry/geotools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stelvo/geometry/split_fixture.h"

namespace {

const double kPi = 3.14159265358979323846;

TEST(LineIntersectionParam, SineToleranceAndDegenerateLines) {
  double x = 77, y = 77;
  const double ax[2] = {0, 1}, ay[2] = {0, 0};
  // Line 2 through (5, 0) at an angle whose sine is 0.5e-5: parallel; at 2e-5 it cuts.
  const double s_small = 0.5e-5, s_large = 2e-5;
  const double px[2] = {5, 5 + std::sqrt(1 - s_small * s_small)}, py[2] = {1, 1 + s_small};
  EXPECT_EQ(Line_Intersection_Param(&x, &y, ax, ay, px, py), 0);
  EXPECT_EQ(x, 77);  // untouched
  const double qx[2] = {5, 5 + std::sqrt(1 - s_large * s_large)}, qy[2] = {0, s_large};
  EXPECT_EQ(Line_Intersection_Param(&x, &y, ax, ay, qx, qy), 1);
  EXPECT_NEAR(x, 5, 1e-9);
  EXPECT_NEAR(y, 0, 1e-12);
  // Coincident.
  const double cx[2] = {3, 9}, cy[2] = {0, 0};
  EXPECT_EQ(Line_Intersection_Param(&x, &y, ax, ay, cx, cy), -1);
  // A zero-length line 1 is horizontal through its point, and likewise line 2.
  const double zx[2] = {2, 2}, zy[2] = {3, 3};
  const double vx[2] = {7, 7}, vy[2] = {-1, 1};
  EXPECT_EQ(Line_Intersection_Param(&x, &y, zx, zy, vx, vy), 1);
  EXPECT_NEAR(x, 7, 1e-12);
  EXPECT_NEAR(y, 3, 1e-12);
  EXPECT_EQ(Line_Intersection_Param(&x, &y, vx, vy, zx, zy), 1);
  EXPECT_NEAR(x, 7, 1e-12);
  EXPECT_NEAR(y, 3, 1e-12);
}

TEST(LineIntersectionFractions, PositionsAlongBothSegments) {
  double x, y, f1, f2;
  const double ax[2] = {0, 4}, ay[2] = {0, 0}, bx[2] = {1, 1}, by[2] = {-2, 6};
  EXPECT_EQ(Line_Intersection_Fractions(&x, &y, ax, ay, bx, by, &f1, &f2), 1);
  EXPECT_NEAR(f1, 0.25, 1e-12);
  EXPECT_NEAR(f2, 0.25, 1e-12);
  const double cx[2] = {6, 6};
  EXPECT_EQ(Line_Intersection_Fractions(&x, &y, ax, ay, cx, by, &f1, &f2), 1);
  EXPECT_NEAR(f1, 1.5, 1e-12);
  const double zx[2] = {2, 2}, zy[2] = {0, 0};
  EXPECT_EQ(Line_Intersection_Fractions(&x, &y, zx, zy, bx, by, &f1, &f2), 1);
  EXPECT_EQ(f1, 0);  // zero-length line 1
}

TEST(PolygonAreaCentroid, CountsOrientationAndOnePoint) {
  double cx = 9, cy = 9, a = 9;
  const double sx[] = {0, 4, 4, 0}, sy[] = {0, 0, 2, 2};
  EXPECT_EQ(Polygon_Area_Centroid(sx, sy, 4, &cx, &cy, &a), 1);
  EXPECT_NEAR(cx, 2, 1e-12); EXPECT_NEAR(cy, 1, 1e-12); EXPECT_NEAR(a, 8, 1e-12);
  const double rx[] = {0, 0, 4, 4}, ry[] = {0, 2, 2, 0};  // clockwise
  EXPECT_EQ(Polygon_Area_Centroid(rx, ry, 4, &cx, &cy, &a), 1);
  EXPECT_NEAR(cx, 2, 1e-12); EXPECT_NEAR(cy, 1, 1e-12); EXPECT_NEAR(a, 8, 1e-12);
  // Any output may be left out.
  EXPECT_EQ(Polygon_Area_Centroid(sx, sy, 4, nullptr, &cy, nullptr), 1);
  EXPECT_NEAR(cy, 1, 1e-12);
  // One point: that point, and nothing beyond it is read (a one-element array).
  const double px[1] = {3.5}, py[1] = {-1.5};
  EXPECT_EQ(Polygon_Area_Centroid(px, py, 1, &cx, &cy, &a), 2);
  EXPECT_EQ(cx, 3.5); EXPECT_EQ(cy, -1.5); EXPECT_EQ(a, 0);
  EXPECT_EQ(Polygon_Area_Centroid(sx, sy, 2, &cx, &cy, &a), 0);
  EXPECT_EQ(cx, 0); EXPECT_EQ(cy, 0); EXPECT_EQ(a, 0);
  EXPECT_EQ(Polygon_Area_Centroid(sx, sy, 0, &cx, &cy, &a), 1);
  EXPECT_EQ(a, 0);
  // Degenerate area: centroid 0, the doubled signed area in the output.
  const double lx[] = {0, 1, 2}, ly[] = {0, 1, 2.000001};
  EXPECT_EQ(Polygon_Area_Centroid(lx, ly, 3, &cx, &cy, &a), 1);
  EXPECT_EQ(cx, 0); EXPECT_EQ(cy, 0);
  EXPECT_NEAR(a, 0.000001, 1e-12);
}

TEST(SplitPolygonByLine, SquareThroughItsMiddle) {
  const auto r = Split({0, 4, 4, 0}, {0, 0, 4, 4}, -1, 2, 5, 2);
  ASSERT_EQ(r.result, 0);
  ASSERT_EQ(r.pieces, 2);
  EXPECT_EQ(r.counts, (std::vector<int>{-4, 4}));
  EXPECT_EQ(r.lists[0], (std::vector<int>{4, 0, 1, 5}));
  EXPECT_EQ(r.lists[1], (std::vector<int>{4, 3, 2, 5}));
  // Crossings behind the vertices, sorted along the line; vertices unchanged.
  EXPECT_NEAR(r.x[4], 0, 1e-12); EXPECT_NEAR(r.y[4], 2, 1e-12);
  EXPECT_NEAR(r.x[5], 4, 1e-12); EXPECT_NEAR(r.y[5], 2, 1e-12);
  EXPECT_EQ(r.x[1], 4);
  EXPECT_EQ(r.y[2], 4);
  EXPECT_EQ(r.lx[0], -1); EXPECT_EQ(r.ly[1], 2);
  EXPECT_EQ(r.x[6], -99);  // nothing written beyond the crossings

  // The line turned round: right of it is now the upper half, and the
  // crossings run from x = 4 to x = 0.
  const auto t = Split({0, 4, 4, 0}, {0, 0, 4, 4}, 5, 2, -1, 2);
  ASSERT_EQ(t.result, 0);
  ASSERT_EQ(t.pieces, 2);
  EXPECT_EQ(t.counts, (std::vector<int>{-4, 4}));
  EXPECT_NEAR(t.x[4], 4, 1e-12);
  EXPECT_NEAR(t.x[5], 0, 1e-12);
  EXPECT_NEAR(t.y[4], 2, 1e-12);
  for (int v : {2, 3}) EXPECT_NE(std::find(t.lists[0].begin(), t.lists[0].end(), v),
                                 t.lists[0].end());
  EXPECT_NEAR(t.x[2], 4, 1e-12);  // vertices turned back
  EXPECT_NEAR(t.y[2], 4, 1e-12);
}

TEST(SplitPolygonByLine, UShapeGivesThreePieces) {
  const auto r = Split({0, 3, 3, 2, 2, 1, 1, 0}, {0, 0, 2, 2, 1, 1, 2, 2}, -1, 1.5, 4, 1.5);
  ASSERT_EQ(r.result, 0);
  ASSERT_EQ(r.pieces, 3);
  EXPECT_EQ(r.counts, (std::vector<int>{-8, 4, 4}));
  EXPECT_EQ(r.lists[0], (std::vector<int>{8, 0, 1, 11, 10, 4, 5, 9}));
  EXPECT_EQ(r.lists[1], (std::vector<int>{8, 7, 6, 9}));
  EXPECT_EQ(r.lists[2], (std::vector<int>{10, 3, 2, 11}));
  const double ex[] = {0, 1, 2, 3};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(r.x[8 + k], ex[k], 1e-12);
    EXPECT_NEAR(r.y[8 + k], 1.5, 1e-12);
  }
}

TEST(SplitPolygonByLine, FailuresGiveTheArraysBack) {
  // Too few points, or no room.
  auto r = Split({0, 4}, {0, 0}, 0, 1, 1, 1);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.pieces, 0);
  r = Split({0, 4, 4, 0}, {0, 0, 4, 4}, -1, 2, 5, 2, 4);
  EXPECT_EQ(r.result, 1);
  // Only one crossing fits.
  r = Split({0, 4, 4, 0}, {0, 0, 4, 4}, -1, 2, 5, 2, 5);
  EXPECT_EQ(r.result, 2);
  EXPECT_EQ(r.pieces, 0);
  EXPECT_NEAR(r.x[4], 4, 1e-12);  // the crossing found, turned back
  EXPECT_NEAR(r.y[4], 2, 1e-12);
  // Touching the line at a vertex only: no crossing.
  r = Split({0, 4, 2}, {0, 0, 2}, 0, 2, 1, 2);
  EXPECT_EQ(r.result, 3);
  EXPECT_EQ(r.pieces, 0);
  EXPECT_EQ(r.y[2], 2);
  // A slanted line missing the polygon: arrays turned back unchanged.
  r = Split({0, 4, 4, 0}, {0, 0, 4, 4}, 10, 0, 20, 10);
  EXPECT_EQ(r.result, 3);
  EXPECT_NEAR(r.x[2], 4, 1e-12);
  EXPECT_NEAR(r.y[2], 4, 1e-12);
  EXPECT_NEAR(r.lx[1], 20, 1e-12);
  EXPECT_NEAR(r.ly[1], 10, 1e-12);
}

TEST(SplitPolygonByLine, VertexOnTheLineMakesNoCrossingByItself) {
  // Diamond with its left and right corners on the line y = 0.
  const auto r = Split({-2, 0, 2, 0}, {0, -2, 0, 2}, -5, 0, 5, 0);
  // Vertex 0 on the line counts on the side the boundary arrives from (above,
  // from vertex 3): the walk crosses down at edge 0-1 and up at edge 2-3
  // (vertex 2 on the line stays below). Each vertex on the line joins the
  // piece of the side it is counted on.
  ASSERT_EQ(r.result, 0);
  ASSERT_EQ(r.pieces, 2);
  EXPECT_EQ(r.counts, (std::vector<int>{-4, 4}));
  EXPECT_EQ(r.lists[0], (std::vector<int>{4, 1, 2, 5}));
  EXPECT_EQ(r.lists[1], (std::vector<int>{4, 0, 3, 5}));
  EXPECT_NEAR(r.x[4], -2, 1e-12);
  EXPECT_NEAR(r.x[5], 2, 1e-12);
}

TEST(SplitPolygonByLine, FourCrossingsOfAPentagon) {
  // Counter-clockwise pentagon cut by y = 1.5: vertices 1 and 3 lie below,
  // each in a piece of its own; vertices 2, 4 and 0 above make one piece that
  // runs along the line between crossings 1 and 2. Crossings (sorted) at
  // x = 0.75 (edge 0-1), 1.5 (edge 1-2), 3.25 (edge 2-3) and 4 (edge 3-4).
  const auto r = Split({3, 0, 3, 4, 4}, {3, 1, 2, 0, 2}, -1, 1.5, 5, 1.5);
  ASSERT_EQ(r.result, 0);
  ASSERT_EQ(r.pieces, 3);
  EXPECT_EQ(r.counts, (std::vector<int>{-3, -3, 7}));
  EXPECT_EQ(r.lists[0], (std::vector<int>{5, 1, 6}));
  EXPECT_EQ(r.lists[1], (std::vector<int>{7, 3, 8}));
  EXPECT_EQ(r.lists[2], (std::vector<int>{5, 0, 4, 8, 7, 2, 6}));
  const double ex[] = {0.75, 1.5, 3.25, 4};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(r.x[5 + k], ex[k], 1e-12) << k;
}

TEST(SplitPolygonByLine, FirstVertexOnTheLineReachedFromBelow) {
  // The boundary runs from vertex 5 below along the line (vertices 0 and 1)
  // and leaves it upwards: vertices 0 and 1 count below, so the crossings
  // pair up (edges 1-2 and 3-4) and the L shape splits into its unit square
  // below and the 3 x 1 strip above.
  const auto r = Split({0, 2, 2, -1, -1, 0}, {0, 0, 1, 1, -1, -1}, -5, 0, 5, 0);
  ASSERT_EQ(r.result, 0);
  ASSERT_EQ(r.pieces, 2);
  EXPECT_EQ(r.counts, (std::vector<int>{-6, 4}));
  EXPECT_EQ(r.lists[0], (std::vector<int>{6, 4, 5, 0, 1, 7}));
  EXPECT_EQ(r.lists[1], (std::vector<int>{6, 3, 2, 7}));
  EXPECT_NEAR(r.x[6], -1, 1e-12);
  EXPECT_NEAR(r.x[7], 2, 1e-12);
}

TEST(SmallTools, ProjectionsDistancesExtents) {
  EXPECT_NEAR(Projection_On_Direction(0, 0, 3, 4, 0), 3, 1e-12);
  EXPECT_NEAR(Projection_On_Direction(0, 0, 3, 4, 90), 4, 1e-12);
  EXPECT_NEAR(Projection_On_Direction(1, 1, 1, 1.000001, 90), 0, 0);
  EXPECT_NEAR(Point_Line_Distance(0, 0, 10, 0, 3, -2), 2, 1e-12);
  EXPECT_EQ(Point_Line_Distance(0, 0, 10, 0, 0.000001, 0), 0);
  const double x[] = {1, 0, 5, 3}, y[] = {0, 0, 0, 9};
  int lo = -1, hi = -1;
  EXPECT_NEAR(Points_Extent_Along_Direction(x, y, 4, 0, &lo, &hi), 5, 1e-12);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 2);
  lo = hi = -1;
  EXPECT_EQ(Points_Extent_Along_Direction(x, y, 1, 0, &lo, &hi), 0);
  EXPECT_EQ(lo, -1);
  EXPECT_NEAR(Interpolate_Along_Direction(x, y, 0, 1, 10, 20, 5, 2.5, 7), 15, 1e-12);
  EXPECT_EQ(Interpolate_Along_Direction(x, y, 0, 1, 10, 20, 0.000001, 2.5, 7), 0);
  EXPECT_EQ(Code_Pair_Class(0, 0), 0);
  EXPECT_EQ(Code_Pair_Class(2, 0), 1);
  EXPECT_EQ(Code_Pair_Class(1, 5), 2);
  EXPECT_EQ(Code_Pair_Class(3, 1), 2);
  EXPECT_EQ(Code_Pair_Class(2, 1), 1);
  EXPECT_EQ(Code_Pair_Class(0, 1), 1);
  EXPECT_NEAR(Interpolate_Linear(2, 0, 0, 4, 8), 4, 1e-12);
  // Equal abscissae: y1 + y2 / 2, not the mean.
  EXPECT_EQ(Interpolate_Linear(2, 1, 10, 1, 10), 15);
  EXPECT_EQ(Interpolate_Linear(7, 3, 4, 3, -2), 3);
}

TEST(SmallTools, RemoveRepeatedPoints) {
  const double x[] = {0, 0.000001, 1, 1, 0}, y[] = {0, 0, 0, 0.000009, 0};
  double ox[5], oy[5];
  int count = 0;
  Remove_Repeated_Points(x, y, -5, ox, oy, &count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(ox[1], 1);
  EXPECT_EQ(ox[2], 0);
  std::vector<double> bx(100, 0.0), by(100, 0.0);
  for (int i = 0; i < 100; ++i) bx[i] = i;
  std::vector<double> cx(100, -1.0), cy(100, -1.0);
  Remove_Repeated_Points(bx.data(), by.data(), 100, cx.data(), cy.data(), &count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(cx[0], -1);  // nothing copied, not even the first point
  EXPECT_EQ(cy[0], -1);
}

TEST(SmallTools, OffsetsOfSegmentsAndPolylines) {
  double x[2] = {0, 10}, y[2] = {0, 0};
  Offset_Segment(x, y, 2);
  EXPECT_NEAR(y[0], 2, 1e-12); EXPECT_NEAR(y[1], 2, 1e-12);
  Offset_Segment(x, y, 0.000001);
  EXPECT_EQ(y[0], 2);
  double zx[2] = {1, 1}, zy[2] = {1, 1};
  Offset_Segment(zx, zy, 3);
  EXPECT_EQ(zx[0], 4); EXPECT_EQ(zy[0], 1);
  double a = 0, b = 0, c = 0, d = 5;
  Offset_Segment_Points(&a, &b, &c, &d, 1);
  EXPECT_NEAR(a, -1, 1e-12); EXPECT_NEAR(c, -1, 1e-12);

  std::vector<double> px = {0, 4, 4, 0}, py = {0, 0, 4, 4};
  EXPECT_EQ(Offset_Polyline(px.data(), py.data(), 4, 1), 1);
  const double ex[] = {1, 3, 3, 1}, ey[] = {1, 1, 3, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(px[i], ex[i], 1e-12) << i;
    EXPECT_NEAR(py[i], ey[i], 1e-12) << i;
  }
  std::vector<double> ox = {0, 4, 4}, oy = {0, 0, 4};
  EXPECT_EQ(Offset_Polyline(ox.data(), oy.data(), -3, 1), 1);
  EXPECT_NEAR(ox[0], 0, 1e-12); EXPECT_NEAR(oy[0], 1, 1e-12);
  EXPECT_NEAR(ox[1], 3, 1e-12); EXPECT_NEAR(oy[1], 1, 1e-12);
  EXPECT_NEAR(ox[2], 3, 1e-12); EXPECT_NEAR(oy[2], 4, 1e-12);
  EXPECT_EQ(Offset_Polyline(ox.data(), oy.data(), 1, 1), 0);

  // Per-edge distances after dropping the repeated second point.
  std::vector<double> vx = {0, 0, 4, 4}, vy = {0, 0, 0, 4};
  const double dist[] = {1, 9, 2, 5};
  int flags[4] = {7, 7, 7, 7};
  EXPECT_EQ(Offset_Polyline_Variable(vx.data(), vy.data(), -4, dist, flags), 3);
  EXPECT_EQ(flags[0], 1); EXPECT_EQ(flags[1], 0); EXPECT_EQ(flags[2], 1); EXPECT_EQ(flags[3], 1);
  EXPECT_NEAR(vx[0], 0, 1e-12); EXPECT_NEAR(vy[0], 1, 1e-12);
  EXPECT_NEAR(vx[1], 2, 1e-12); EXPECT_NEAR(vy[1], 1, 1e-12);
  EXPECT_NEAR(vx[2], 2, 1e-12); EXPECT_NEAR(vy[2], 4, 1e-12);
}

TEST(SmallTools, ParityLengthCircle) {
  const double x[] = {0, 4, 4, 0}, y[] = {0, 0, 4, 4};
  EXPECT_EQ(Point_In_Polygon_Parity(x, y, 4, 2, 2), 1);
  EXPECT_EQ(Point_In_Polygon_Parity(x, y, 4, 5, 2), 0);
  EXPECT_EQ(Point_In_Polygon_Parity(x, y, 4, 0.5, 3), 1);
  EXPECT_EQ(Point_In_Polygon_Parity(x, y, 2, 2, 2), 255);
  // A repeated vertex is an edge without length and crosses nothing.
  for (int at = 0; at < 4; ++at) {
    std::vector<double> rx(x, x + 4), ry(y, y + 4);
    rx.insert(rx.begin() + at, x[at]);
    ry.insert(ry.begin() + at, y[at]);
    EXPECT_EQ(Point_In_Polygon_Parity(rx.data(), ry.data(), 5, 2, 2), 1) << at;
    EXPECT_EQ(Point_In_Polygon_Parity(rx.data(), ry.data(), 5, 5, 2), 0) << at;
  }
  EXPECT_EQ(Closed_Polyline_Length(x, y, 4), 16);
  EXPECT_EQ(Closed_Polyline_Length(x, y, 2), 0);
  double cx[4], cy[4];
  EXPECT_EQ(Circle_Vertices(4, 2, 1, 1, cx, cy), 1);
  EXPECT_NEAR(cx[0], 1, 1e-12); EXPECT_NEAR(cy[0], 2, 1e-12);
  EXPECT_NEAR(cx[1], 0, 1e-12); EXPECT_NEAR(cy[1], 1, 1e-12);
  EXPECT_EQ(Circle_Vertices(2, 2, 1, 1, cx, cy), 0);
  EXPECT_EQ(Circle_Vertices(4, 0.09, 1, 1, cx, cy), 0);
}

TEST(BeamOutlines, CutAndAreaAboveIt) {
  // T-beam: flange 4 wide, 1 deep on a web 1 wide, 3 deep (kind 1, 10 points
  // with two collinear extra points on the web's bottom).
  const double x[] = {-0.5, 0, 0.5, 0.5, 2, 2, -2, -2, -0.5, -0.5};
  const double y[] = {0, 0, 0, 3, 3, 4, 4, 3, 3, 1};
  double ox[14], oy[14], w = 0;
  int k = Cut_Section_Outline(1, 2, x, y, ox, oy, &w);
  EXPECT_EQ(k, 8);
  EXPECT_NEAR(w, 1, 1e-12);
  EXPECT_NEAR(Section_Area_Above_Cut(1, 2, x, y), 4 + 1, 1e-12);
  EXPECT_NEAR(Section_Area_Above_Cut(1, 0.5, x, y), 2, 1e-12);
  EXPECT_NEAR(Section_Area_Above_Cut(1, 10, x, y), 7, 1e-12);
  EXPECT_EQ(Section_Area_Above_Cut(1, 0.000001, x, y), 0);
  EXPECT_EQ(Cut_Section_Outline(1, 10, x, y, ox, oy, &w), 0);
  // Rectangle (kind 0).
  const double rx[] = {0, 2, 2, 0}, ry[] = {0, 0, 3, 3};
  k = Cut_Section_Outline(0, 1, rx, ry, ox, oy, &w);
  ASSERT_EQ(k, 4);
  EXPECT_NEAR(w, 2, 1e-12);
  EXPECT_NEAR(ox[0], 0, 1e-12); EXPECT_NEAR(oy[0], 2, 1e-12);
  EXPECT_NEAR(ox[1], 2, 1e-12); EXPECT_NEAR(oy[1], 2, 1e-12);
  EXPECT_EQ(ox[2], 2); EXPECT_EQ(oy[2], 3);
  EXPECT_EQ(ox[3], 0); EXPECT_EQ(oy[3], 3);
}

TEST(CircularSegment, HalfCircleAndRing) {
  double a, c, d;
  EXPECT_EQ(Circular_Segment_Values(2, 0, 2, &a, &c, &d), 1);
  EXPECT_NEAR(a, kPi * 2, 1e-12);
  EXPECT_NEAR(c, 4, 1e-12);
  EXPECT_NEAR(d, 8.0 / (3 * kPi), 1e-12);
  EXPECT_EQ(Circular_Segment_Values(2, 0, 4, &a, &c, &d), 0);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(Circular_Segment_Values(2, 0, 0, &a, &c, &d), 0);
  // Half a ring of radii 2 and 1.
  EXPECT_EQ(Circular_Segment_Values(2, 1, 2, &a, &c, &d), 1);
  EXPECT_NEAR(a, kPi * 1.5, 1e-12);
  EXPECT_NEAR(c, 2, 1e-12);
  EXPECT_NEAR(d, 4 * (8 - 1) / (3 * kPi * 3), 1e-12);
}

TEST(EffectiveFlangeWidth, OlderTables) {
  double f, s, at, z1, z2, q;
  // Span 10, single span, overhang 1: q = 0.1 -> factors 0.94 and 0.72.
  EXPECT_EQ(Effective_Flange_Width_88(0, 10, 5, 1, 0.5, &f, &s, &at, &z1, &z2, &q), 1);
  EXPECT_NEAR(q, 0.1, 1e-12);
  EXPECT_NEAR(f, 0.94, 1e-12);
  EXPECT_NEAR(s, 0.72, 1e-12);
  EXPECT_NEAR(at, 0.94, 1e-12);
  EXPECT_NEAR(z1, 1, 1e-12);
  EXPECT_NEAR(z2, 1, 1e-12);
  // Halfway into the first zone.
  Effective_Flange_Width_88(0, 10, 0.5, 1, 0.5, &f, &s, &at, &z1, &z2, &q);
  EXPECT_NEAR(at, 0.83, 1e-12);
  // q = 0.125 between table points 0.1 and 0.15.
  Effective_Flange_Width_88(0, 8, 4, 1, 0.5, &f, &s, &at, &z1, &z2, &q);
  EXPECT_NEAR(f, (0.94 + 0.85) / 2, 1e-12);
  // Large overhang: 0.173 and 0.104 of the effective length (end span: 0.8).
  Effective_Flange_Width_88(1, 10, 5, 8, 0.5, &f, &s, &at, &z1, &z2, &q);
  EXPECT_NEAR(f, 0.173 * 8, 1e-12);
  EXPECT_NEAR(s, 0.104 * 8, 1e-12);
  EXPECT_NEAR(z2, 1, 1e-12);
  // Cantilever: always the support value.
  Effective_Flange_Width_88(3, 10, 5, 1, 0.5, &f, &s, &at, &z1, &z2, &q);
  EXPECT_NEAR(at, s, 1e-12);
  // Narrow overhang against the limit dimension.
  Effective_Flange_Width_88(0, 10, 5, 0.3, 1, &f, &s, &at, &z1, &z2, &q);
  EXPECT_EQ(f, 0.3); EXPECT_EQ(s, 0.3); EXPECT_EQ(at, 0.3);
  EXPECT_EQ(q, 1); EXPECT_EQ(z1, 1); EXPECT_EQ(z2, 1);
  Effective_Flange_Width_88(0, 10, 5, 0, 1, &f, &s, &at, &z1, &z2, &q);
  EXPECT_EQ(f, 0); EXPECT_EQ(q, 0);
  f = 42;
  EXPECT_EQ(Effective_Flange_Width_88(0, 0.01, 5, 1, 1, &f, &s, &at, &z1, &z2, &q), 0);
  EXPECT_EQ(f, 42);
}

TEST(EffectiveFlangeWidth, EurocodeRule) {
  double web, f, s, at;
  // Inner span 10: l0 7 in the field, 1.5 at the support; b_i 2, web 0.3.
  EXPECT_EQ(Effective_Flange_Width_EC(2, 10, 5, 2, 0.3, &web, &f, &s, &at), 1);
  EXPECT_EQ(web, 0.3);
  EXPECT_NEAR(f, std::min({0.4 + 0.7, 1.4, 2.0}) + 0.3, 1e-12);
  EXPECT_NEAR(s, std::min({0.4 + 0.15, 0.3, 2.0}) + 0.3, 1e-12);
  EXPECT_NEAR(at, f, 1e-12);
  Effective_Flange_Width_EC(2, 10, 0, 2, 0.3, &web, &f, &s, &at);
  EXPECT_NEAR(at, s, 1e-12);
  Effective_Flange_Width_EC(2, 10, 10, 2, 0.3, &web, &f, &s, &at);
  EXPECT_NEAR(at, s, 1e-12);
  Effective_Flange_Width_EC(1, 10, 9.25, 2, -1, &web, &f, &s, &at);
  EXPECT_EQ(web, 0);
  EXPECT_NEAR(at, (f + s) / 2, 1e-12);
  Effective_Flange_Width_EC(1, 10, 0, 2, 0, &web, &f, &s, &at);
  EXPECT_NEAR(at, f, 1e-12);
  EXPECT_EQ(Effective_Flange_Width_EC(0, 10, 5, 0, 0.3, &web, &f, &s, &at), 0);
  EXPECT_EQ(f, 0); EXPECT_EQ(web, 0);
}

}  // namespace
