/*
 * Pins down the plane-geometry routines with small cases that can be worked by hand, from single
 * lines and segments up to circles, polylines and overlapping discs. Each routine returns a count
 * or verdict and writes points through pointers, so the tests check both. Many tests reuse their
 * output variables from call to call, sometimes preset to a marker value, so the order of calls
 * within a test matters. Cases just inside and just outside a rounding limit sit side by side, and
 * the allocating variants are compared with those that fill caller-owned arrays.
 */
#include "stelvo/geometry/intersect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stelvo/core/alloc.h"

namespace {

const double kPi = 3.14159265358979323846;

TEST(LineIntersectionSlope, CrossingParallelAndVertical) {
  double x = -1, y = -1;
  // Here 0 means a point was found and 1 means parallel, the reverse of the segment routines
  // below, where 1 is a hit.
  EXPECT_EQ(Line_Intersection_Slope(0, 0, 1, 1, 0, 2, 1, 1, &x, &y), 0);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
  // The marker -1 shows that the zeros after the parallel call were written by that call.
  x = y = -1;
  EXPECT_EQ(Line_Intersection_Slope(1, 0, 1, 5, 3, 0, 3, 5, &x, &y), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // The vertical line is passed first, then second, since it has no finite slope in either
  // position. The other line is y = 2x, so x = 3 gives y = 6 both times.
  EXPECT_EQ(Line_Intersection_Slope(3, -1, 3, 9, 0, 0, 1, 2, &x, &y), 0);
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_NEAR(y, 6, 1e-12);
  EXPECT_EQ(Line_Intersection_Slope(0, 0, 1, 2, 3, -1, 3, 9, &x, &y), 0);
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_NEAR(y, 6, 1e-12);
  // Slopes 1000 and 1000.000001 count as parallel; a vertical and a steep line do not.
  EXPECT_EQ(Line_Intersection_Slope(0, 0, 1, 1000, 0, 1, 1, 1001.000001, &x, &y), 1);
  EXPECT_EQ(Line_Intersection_Slope(0, 0, 0, 1, 1, 0, 2, 1000, &x, &y), 0);
  // A line with dx below the tolerance is vertical.
  EXPECT_EQ(Line_Intersection_Slope(2, 0, 2.000001, 1, 0, 0, 1, 0, &x, &y), 0);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 0);
}

TEST(SegmentIntersection, FiveDecimalLimit) {
  const struct {
    double xs;
    int expected;
  } cases[] = {{1.000004, 1}, {1.00001, 0}, {-0.000004, 1}, {-0.00001, 0}, {0.5, 1}};
  // The second segment is vertical at xs, so the crossing is (xs, 0) and only xs decides. At five
  // decimals 1.000004 becomes 1 and counts as on the end, while 1.00001 stays outside; the
  // negative pair does the same at 0.
  for (const auto &c : cases) {
    double x = 0, y = 0;
    EXPECT_EQ(Segment_Intersection(0, 0, 1, 0, c.xs, -1, c.xs, 1, &x, &y), c.expected) << c.xs;
    EXPECT_EQ(x, c.xs);  // written also when outside
    EXPECT_EQ(y, 0);
  }
  double x = 5, y = 5;
  EXPECT_EQ(Segment_Intersection(0, 0, 1, 0, 0, 1, 1, 1, &x, &y), 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // The second segment bounds too.
  EXPECT_EQ(Segment_Intersection(0, 0, 4, 0, 2, 1, 2, 3, &x, &y), 0);
}

TEST(RaySegmentIntersection, OnlyAheadOfTheStart) {
  double x, y;
  // The point (1, 0) only gives the direction: the hit at x = 50 lies far past it. Mirrored to x =
  // -50, the same line crossing is behind the start and is refused.
  EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 0, 50, -1, 50, 1, &x, &y), 1);
  EXPECT_NEAR(x, 50, 1e-9);
  EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 0, -50, -1, -50, 1, &x, &y), 0);
  EXPECT_EQ(Ray_Segment_Intersection(0, 0, 0, 1, -1, 3e5, 1, 3e5, &x, &y), 1);
}

TEST(LineSegmentIntersection, EightDecimalsAndCollinear) {
  const double lx[2] = {0, 1}, ly[2] = {0, 0};
  double x = 7, y = 7;
  const double on_x[2] = {5, 9}, on_y[2] = {0, 0};
  // A collinear segment has its own result, 2, with the point set to zero, so callers must not
  // take every nonzero result as a usable point.
  EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, on_x, on_y), 2);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  const double off_y[2] = {1, 1};
  EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, on_x, off_y), 0);
  // The line is unbounded; the segment bounds at 8 decimals.
  const double sx[2] = {20, 20};
  // The segment starts just above the line y = 0. At eight decimals 0.000000004 rounds to 0 and
  // touches, while 0.00000001 does not.
  const double sy_in[2] = {0.000000004, 5}, sy_out[2] = {0.00000001, 5};
  EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, sx, sy_in), 1);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, sx, sy_out), 0);
}

TEST(ParallelSegmentOverlap, Cases) {
  double xa, ya, xb, yb;
  // The second segment is given from its far end. The overlap of 0..4 with 6..2 is still reported
  // as 2 to 4.
  EXPECT_EQ(Parallel_Segment_Overlap(0, 0, 4, 4, 6, 6, 2, 2, &xa, &ya, &xb, &yb), 1);
  EXPECT_EQ(xa, 2); EXPECT_EQ(xb, 4); EXPECT_EQ(ya, 2); EXPECT_EQ(yb, 4);
  EXPECT_EQ(Parallel_Segment_Overlap(0, 0, 4, 0, 3, 0, 8, 0, &xa, &ya, &xb, &yb), 1);
  EXPECT_EQ(xa, 3); EXPECT_EQ(xb, 4); EXPECT_EQ(ya, 0); EXPECT_EQ(yb, 0);
  // The x ranges share 3..4, but the segments lie one unit apart in y, so being parallel is not
  // enough.
  EXPECT_EQ(Parallel_Segment_Overlap(0, 0, 4, 0, 3, 1, 8, 1, &xa, &ya, &xb, &yb), 0);
  EXPECT_EQ(Parallel_Segment_Overlap(0, 0, 4, 0, 5, 0, 8, 0, &xa, &ya, &xb, &yb), 0);
  // Crossing diagonals are not parallel.
  EXPECT_EQ(Parallel_Segment_Overlap(0, 0, 1, 1, 0, 1, 1, 0, &xa, &ya, &xb, &yb), 0);
}

TEST(LineCircle, MissTouchAndOrder) {
  double x[2] = {9, 9}, y[2] = {9, 9};
  const double ax[2] = {-10, 10}, ay[2] = {3, 3};
  // At height 3 in a circle of radius 5 the half chord is sqrt(25 - 9) = 4. The points follow the
  // line's direction, so swapping its ends below swaps them.
  EXPECT_EQ(Line_Circle_Intersections(0, 0, 5, ax, ay, x, y), 2);
  EXPECT_NEAR(x[0], -4, 1e-12); EXPECT_NEAR(y[0], 3, 1e-12);
  EXPECT_NEAR(x[1], 4, 1e-12);  EXPECT_NEAR(y[1], 3, 1e-12);
  const double bx[2] = {10, -10};
  EXPECT_EQ(Line_Circle_Intersections(0, 0, 5, bx, ay, x, y), 2);
  EXPECT_NEAR(x[0], 4, 1e-12);
  EXPECT_NEAR(x[1], -4, 1e-12);
  const double ty[2] = {5, 5};
  // A touch counts as one point, yet both output slots receive it.
  EXPECT_EQ(Line_Circle_Intersections(0, 0, 5, ax, ty, x, y), 1);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(x[k], 0, 1e-12);
    EXPECT_NEAR(y[k], 5, 1e-12);
  }
  const double my[2] = {5.00001, 5.00001};
  x[0] = 9;
  EXPECT_EQ(Line_Circle_Intersections(0, 0, 5, ax, my, x, y), 0);
  EXPECT_EQ(x[0], 9);  // untouched
  const double ny[2] = {5.000004, 5.000004};
  EXPECT_EQ(Line_Circle_Intersections(0, 0, 5, ax, ny, x, y), 1);
  // A vertical line, downwards.
  const double vx[2] = {3, 3}, vy[2] = {10, -10};
  EXPECT_EQ(Line_Circle_Intersections(0, 0, 5, vx, vy, x, y), 2);
  EXPECT_NEAR(x[0], 3, 1e-12); EXPECT_NEAR(y[0], 4, 1e-12);
  EXPECT_NEAR(x[1], 3, 1e-12); EXPECT_NEAR(y[1], -4, 1e-12);
}

TEST(SegmentCircle, EndsFlag) {
  double x[2], y[2];
  const double sx[2] = {0, 10}, sy[2] = {3, 3};
  EXPECT_EQ(Segment_Circle_Intersections(0, 0, 5, sx, sy, 1, x, y), 1);
  EXPECT_NEAR(x[0], 4, 1e-12);
  EXPECT_EQ(x[1], 0);  // cleared
  const double ex[2] = {-4, 10};
  // With flag 0 a segment that starts on the circle is expected to give no points, although x = 4
  // lies within it. Flag 1 gives both.
  EXPECT_EQ(Segment_Circle_Intersections(0, 0, 5, ex, sy, 0, x, y), 0);
  EXPECT_EQ(x[0], 0);
  EXPECT_EQ(Segment_Circle_Intersections(0, 0, 5, ex, sy, 1, x, y), 2);
  EXPECT_NEAR(x[0], -4, 1e-12);
  EXPECT_NEAR(x[1], 4, 1e-12);
  EXPECT_EQ(Segment_Circle_Intersections_All(0, 0, 5, ex, sy, x, y), 2);
  // A touch gives no point.
  const double ty[2] = {5, 5};
  EXPECT_EQ(Segment_Circle_Intersections(0, 0, 5, ex, ty, 1, x, y), 0);
  // Ray from inside the circle.
  const double rx[2] = {0, 1}, ry[2] = {3, 3};
  // The crossing at x = -4 is behind the start; the one at x = 4 counts although it is past the
  // second point (1, 3).
  EXPECT_EQ(Ray_Circle_Intersections(0, 0, 5, rx, ry, x, y), 1);
  EXPECT_NEAR(x[0], 4, 1e-12);
}

TEST(PointCircleTest, OnInsideOutside) {
  EXPECT_EQ(Point_Circle_Test(0, 0, 5, 3, 4), 2);
  EXPECT_EQ(Point_Circle_Test(0, 0, 5, 3, 3.9), 1);
  EXPECT_EQ(Point_Circle_Test(0, 0, 5, 6, 0), 0);
  EXPECT_EQ(Point_Circle_Test(0, 0, 5, 5.000004, 0), 2);
  EXPECT_EQ(Point_Circle_Test(0, 0, 5, 5.00001, 0), 0);
  EXPECT_EQ(Point_Circle_Test(0, 0, 5, 4.99999, 0), 1);
}

TEST(PolylineCircle, SharedVertexTwiceAndLimit) {
  // Open polyline through the circle's rim at its middle vertex (5, 0).
  const double x[] = {0, 5, 10}, y[] = {0, 0, 0};
  // A segment can add two points and the scan stops only after a segment, so a count of 9 could
  // grow to 11. Ten slots would not be enough.
  double ox[12], oy[12];
  EXPECT_EQ(Polyline_Circle_Intersections(3, x, y, 0, 0, 0, 5, ox, oy), 2);
  EXPECT_NEAR(ox[0], 5, 1e-12);
  EXPECT_NEAR(ox[1], 5, 1e-12);
  // A zigzag crossing the circle twice per segment: the scan stops after the
  // segment at which 10 or more points were found.
  double zx[8], zy[8];
  for (int i = 0; i < 8; ++i) {
    // Every vertex lies outside the circle at x = -6 or 6, so each of the 7 segments crosses
    // twice: 14 points in all, with 10 reached after the fifth segment.
    zx[i] = (i % 2) ? 6 : -6;
    zy[i] = -3 + i * 0.5;
  }
  EXPECT_EQ(Polyline_Circle_Intersections(8, zx, zy, 0, 0, 0, 5, ox, oy), 10);
  double *ax = nullptr, *ay = nullptr;
  const int before = Get_Alloc_Count();
  EXPECT_EQ(Polyline_Circle_Intersections_Alloc(8, zx, zy, 0, 0, 5, &ax, &ay), 14);
  EXPECT_EQ(Get_Alloc_Count(), before + 2);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(ax[i], ox[i]);
    EXPECT_EQ(ay[i], oy[i]);
  }
  // Nothing found: the arrays are released.
  EXPECT_EQ(Polyline_Circle_Intersections_Alloc(8, zx, zy, 100, 100, 1, &ax, &ay), 0);
  EXPECT_EQ(ax, nullptr);
  EXPECT_EQ(ay, nullptr);
  // Back at the starting count, so the two arrays from the earlier call are gone as well and the
  // test frees nothing itself.
  EXPECT_EQ(Get_Alloc_Count(), before);
}

// Counter-clockwise square of side 4: bottom, right, top, then the closing left side. Results come
// in this order, which the checks below rely on.
const double kSqX[] = {0, 4, 4, 0}, kSqY[] = {0, 0, 4, 4};

TEST(PolylineLine, SquareWithVerticalAndDiagonalLines) {
  double ox[10], oy[10];
  const double vx[2] = {2, 2}, vy[2] = {-1, 5};
  ASSERT_EQ(Polyline_Line_Intersections(4, kSqX, kSqY, 1, vx, vy, ox, oy), 2);
  EXPECT_EQ(ox[0], 2); EXPECT_EQ(oy[0], 0);
  EXPECT_EQ(ox[1], 2); EXPECT_EQ(oy[1], 4);
  const double dx[2] = {0, 4}, dy[2] = {0, 4};
  // The corner (4, 4), shared by two consecutive sides, is listed once, while (0, 0) is met on the
  // first side and again on the closing side, giving 3.
  ASSERT_EQ(Polyline_Line_Intersections(4, kSqX, kSqY, 1, dx, dy, ox, oy), 3);
  EXPECT_NEAR(ox[0], 0, 1e-12); EXPECT_NEAR(oy[0], 0, 1e-12);
  EXPECT_NEAR(ox[1], 4, 1e-12); EXPECT_NEAR(oy[1], 4, 1e-12);
  EXPECT_NEAR(ox[2], 0, 1e-12); EXPECT_NEAR(oy[2], 0, 1e-12);
  // Open: the closing side is not taken.
  EXPECT_EQ(Polyline_Line_Intersections(4, kSqX, kSqY, 0, dx, dy, ox, oy), 2);

  double *ax = nullptr, *ay = nullptr;
  EXPECT_EQ(Polyline_Line_Intersections_Alloc(4, kSqX, kSqY, 1, dx, dy, &ax, &ay), 3);
  EXPECT_NEAR(ax[2], 0, 1e-12);
  Free_And_Null(&ax);
  Free_And_Null(&ay);
}

TEST(PolylineLine, StopsAtTen) {
  double x[30], y[30];
  for (int i = 0; i < 30; ++i) {
    x[i] = i;
    // Segment i crosses y = 0 at i + 0.5, so the 29 segments give 29 points, the last at 28.5. The
    // fixed-array variant stops at 10, the size of ox and oy.
    y[i] = (i % 2) ? 1 : -1;
  }
  const double lx[2] = {0, 1}, ly[2] = {0, 0};
  double ox[10], oy[10];
  EXPECT_EQ(Polyline_Line_Intersections(30, x, y, 0, lx, ly, ox, oy), 10);
  double *ax = nullptr, *ay = nullptr;
  EXPECT_EQ(Polyline_Line_Intersections_Alloc(30, x, y, 0, lx, ly, &ax, &ay), 29);
  EXPECT_NEAR(ax[28], 28.5, 1e-12);
  Free_And_Null(&ax);
  Free_And_Null(&ay);
}

TEST(PolylineSegment, InsideSquareAndRepeats) {
  double ox[10], oy[10];
  // The segment lies wholly inside the square, so nothing is found even though its line crosses
  // two sides.
  EXPECT_EQ(Polyline_Segment_Intersections(4, kSqX, kSqY, 1, 2, 1, 2, 3, ox, oy), 0);
  EXPECT_EQ(Polyline_Segment_Intersections(4, kSqX, kSqY, 1, 2, -1, 2, 5, ox, oy), 2);
  // Through the corner (4, 4): found on both sides that meet there.
  ASSERT_EQ(Polyline_Segment_Intersections(4, kSqX, kSqY, 1, 2, 2, 6, 6, ox, oy), 2);
  EXPECT_NEAR(ox[0], 4, 1e-12);
  EXPECT_NEAR(ox[1], 4, 1e-12);
  // The allocating variant drops a last point equal to the first (closing
  // side and first side meet at (0, 0)).
  double *ax = nullptr, *ay = nullptr;
  EXPECT_EQ(Polyline_Segment_Intersections(4, kSqX, kSqY, 1, -1, -1, 1, 1, ox, oy), 2);
  EXPECT_EQ(Polyline_Segment_Intersections_Alloc(4, kSqX, kSqY, 1, -1, -1, 1, 1, &ax, &ay), 1);
  EXPECT_EQ(ax[0], 0);
  // Two polylines: square against a horizontal open polyline.
  const double px[] = {-1, 5}, py[] = {2, 2};
  EXPECT_EQ(Polyline_Polyline_Intersections_Alloc(4, kSqX, kSqY, 1, 2, px, py, 0, &ax, &ay), 2);
  // The right side comes before the closing left side, so x = 4 precedes x = 0 although the second
  // polyline runs left to right.
  EXPECT_EQ(ax[0], 4);
  EXPECT_EQ(ax[1], 0);
  Free_And_Null(&ax);
  Free_And_Null(&ay);
}

TEST(CircleOverlap, LensContainmentAndApart) {
  double a, w, c;
  // Unit circles at distance 1: the chord is 2 * sqrt(1 - 0.25) = sqrt(3) and the width is 1 + 1 -
  // 1 = 1.
  EXPECT_EQ(Circle_Overlap(1, 1, 1, &a, &w, &c), 1);
  EXPECT_NEAR(c, std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(w, 1, 1e-12);
  EXPECT_NEAR(a, 2 * kPi / 3 - std::sqrt(3.0) / 2, 1e-12);
  // Circles touching from outside return 1 with all outputs zero; separate circles give the same
  // zeros, so only the return value tells them apart.
  EXPECT_EQ(Circle_Overlap(1, 1, 2, &a, &w, &c), 1);
  EXPECT_EQ(a, 0); EXPECT_EQ(w, 0); EXPECT_EQ(c, 0);
  EXPECT_EQ(Circle_Overlap(1, 1, 2.1, &a, &w, &c), 0);
  EXPECT_EQ(a, 0); EXPECT_EQ(w, 0); EXPECT_EQ(c, 0);
  // For a contained circle the area is that of the smaller one, and width and chord are both its
  // diameter, 2.
  EXPECT_EQ(Circle_Overlap(1, 3, 0.5, &a, &w, &c), 1);
  EXPECT_NEAR(a, kPi, 1e-12); EXPECT_EQ(w, 2); EXPECT_EQ(c, 2);
  EXPECT_EQ(Circle_Overlap(3, 1, 0.5, &a, &w, &c), 1);
  EXPECT_NEAR(a, kPi, 1e-12);
  // Inside with a centre distance beyond its own radius: still contained.
  EXPECT_EQ(Circle_Overlap(1, 10, 5, &a, &w, &c), 1);
  EXPECT_NEAR(a, kPi, 1e-12);
  // Equal radii (the foundation case): area r^2 (alpha - sin alpha).
  EXPECT_EQ(Circle_Overlap(2, 2, 1, &a, &w, &c), 1);
  const double chord = 2 * std::sqrt(4 - 0.25);
  const double alpha = 2 * std::asin(chord / 4);
  EXPECT_NEAR(c, chord, 1e-12);
  EXPECT_NEAR(a, 4 * (alpha - std::sin(alpha)), 1e-12);
  EXPECT_NEAR(w, 3, 1e-12);
  // A small circle whose centre lies beyond the chord takes its major segment.
  // r1 = 3, r2 = 1, d = 2.5: check against the lens formula by integration.
  const double r1 = 3, r2 = 1, d = 2.5;
  // Here xc = (6.25 + 9 - 1) / 5 = 2.85, past the small circle's centre at 2.5. So d - xc is
  // -0.35, its acos exceeds a right angle, and the last term adds area instead of removing it.
  const double xc = (d * d + r1 * r1 - r2 * r2) / (2 * d);
  const double lens = r1 * r1 * std::acos(xc / r1) - xc * std::sqrt(r1 * r1 - xc * xc) +
                      r2 * r2 * std::acos((d - xc) / r2) -
                      (d - xc) * std::sqrt(r2 * r2 - (d - xc) * (d - xc));
  EXPECT_NEAR(Circle_Overlap_Area(r1, r2, d), lens, 1e-12);
  EXPECT_NEAR(Circle_Overlap_Area(r2, r1, d), lens, 1e-12);
  EXPECT_EQ(Circle_Overlap_Area(1, 1, 3), 0);
}

}  // namespace
