/*
 * Pins down the plane geometry helpers on figures small enough to work out by hand: angles,
 * polygon orientation, frame changes, points relative to lines, and simple shapes. Values that
 * must come out exactly, such as snapped angles, reordered coordinates and limits for empty input,
 * are mostly compared with EXPECT_EQ, while results of roots and trigonometry get a small
 * tolerance. Many of the functions work in place, so within a test the order of calls matters:
 * later checks often start from arrays an earlier call has changed. The tests share nothing but
 * kPi.
 */
#include "stelvo/geometry/polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

TEST(LineAngle, RuleOfTheDirectionAngle) {
  // The expected angles run from -pi/2 to 3 pi/2, so only the fourth quadrant comes out negative.
  // A horizontal step of 0.000001 counts as vertical: over a height of 5 the true angle is 2e-7
  // off pi/2, far more than the tolerance allows. Coincident points give 3 pi/2, like a line
  // pointing down.
  const struct {
    double x1, y1, x2, y2, expected;
  } cases[] = {
      {0, 0, 1, 1, kPi / 4},          {0, 0, -1, 1, 3 * kPi / 4},
      {0, 0, 1, -1, -kPi / 4},        {0, 0, 0.000001, 5, kPi / 2},
      {0, 0, 0, -5, 3 * kPi / 2},     {2, 2, 2, 2, 3 * kPi / 2},
      {0, 0, -1, -1, 5 * kPi / 4},    {0, 0, -0.000001, -5, 3 * kPi / 2},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(Line_Angle(c.x1, c.y1, c.x2, c.y2), c.expected, 1e-12)
        << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
}

TEST(LineDirectionAngle, ZeroToTwoPiWithSnapping) {
  // The same line gives -pi/4 from Line_Angle; here the fourth quadrant is lifted by a full turn.
  EXPECT_NEAR(Line_Direction_Angle(0, 0, 1, -1), 7 * kPi / 4, 1e-12);
  EXPECT_EQ(Line_Direction_Angle(0, 0, -3, 0.000001), kPi);
  EXPECT_EQ(Line_Direction_Angle(0, 0, 3, -0.000001), 0.0);
  EXPECT_EQ(Line_Direction_Angle(0, 0, 0.000001, -2), 3 * kPi / 2);
  EXPECT_EQ(Line_Direction_Angle(1, 1, 1, 1), 3 * kPi / 2);
}

TEST(AngleBetweenLines, Cases) {
  EXPECT_NEAR(Angle_Between_Lines(0, 0, 1, 0, 0, 0, 0, 1), kPi / 2, 1e-12);
  // Only directions count, not positions: (1, 0) against (-1, 0) is a half turn.
  EXPECT_NEAR(Angle_Between_Lines(0, 0, 1, 0, 5, 5, 4, 5), kPi, 1e-12);
  EXPECT_NEAR(Angle_Between_Lines(0, 0, 2, 2, 0, 0, 3, 0), kPi / 4, 1e-12);
  EXPECT_EQ(Angle_Between_Lines(0, 0, 1e8, 1e8, 0, 0, 1e8, 1e8), 0.0);  // cosine clamped
  EXPECT_EQ(Angle_Between_Lines(1, 1, 1, 1, 0, 0, 1, 0), 0.0);          // no length
}

TEST(OrientPolygon, ReversesOnlyWhenTheOrientationDiffers) {
  std::vector<double> x = {0, 0, 4, 4}, y = {0, 4, 4, 0};  // clockwise
  Orient_Polygon_Cw(4, x.data(), y.data());
  EXPECT_EQ(x, (std::vector<double>{0, 0, 4, 4}));
  // The y values read the same in both directions, so it is x that shows the reversal.
  Orient_Polygon_Ccw(4, x.data(), y.data());
  EXPECT_EQ(x, (std::vector<double>{4, 4, 0, 0}));
  EXPECT_EQ(y, (std::vector<double>{0, 4, 4, 0}));
  Orient_Polygon(4, x.data(), y.data(), 3);  // bit 0 set: stays counter-clockwise
  EXPECT_EQ(x, (std::vector<double>{4, 4, 0, 0}));
  Orient_Polygon(4, x.data(), y.data(), 2);  // bit 0 clear: clockwise wanted
  EXPECT_EQ(x, (std::vector<double>{0, 0, 4, 4}));

  std::vector<double> cx = {0, 1, 2}, cy = {0, 1, 2};  // collinear: zero area
  Orient_Polygon_Ccw(3, cx.data(), cy.data());
  Orient_Polygon_Cw(3, cx.data(), cy.data());
  EXPECT_EQ(cx, (std::vector<double>{0, 1, 2}));
}

TEST(MirrorPolygon, ResultIsCounterClockwise) {
  const double x[] = {0, 4, 4, 0}, y[] = {0, 0, 2, 2};  // counter-clockwise
  double ox[4], oy[4];
  // Mirroring alone gives (0,10), (4,10), (4,8), (0,8), which is clockwise; read backwards it
  // starts at (0,8).
  Mirror_Polygon(4, x, y, 10, ox, oy);
  // Mirrored about y = 5 (c - y with c = 10) and reversed back to counter-clockwise.
  const double ex[] = {0, 4, 4, 0}, ey[] = {8, 8, 10, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ox[i], ex[i]) << i;
    EXPECT_EQ(oy[i], ey[i]) << i;
  }
}

TEST(FrameTransforms, RoundTripAndPixels) {
  std::vector<double> x = {1, -2.5, 3.25, 0}, y = {2, 4, -1.5, 0};
  const auto x0 = x, y0 = y;
  Rotate_Points_To_Frame(x.data(), y.data(), 4, 1.5, -0.5, 0.7, 2.5);
  Rotate_Points_From_Frame(x.data(), y.data(), 4, 1.5, -0.5, 0.7, 2.5);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(x[i], x0[i], 1e-12);
    EXPECT_NEAR(y[i], y0[i], 1e-12);
  }
  // A frame at (1, 1) turned by 90 degrees: the point (1, 3) lies on its x axis.
  double px[] = {1}, py[] = {3};
  // The offset from the origin is (0, 2); turned back by 90 degrees it is (2, 0), and the scale of
  // 2 makes it (4, 0).
  Rotate_Points_To_Frame(px, py, 1, 1, 1, kPi / 2, 2);
  EXPECT_NEAR(px[0], 4, 1e-12);
  EXPECT_NEAR(py[0], 0, 1e-12);

  double qx[] = {2.5, -2.5, 2.49, -0.5}, qy[] = {-2.5, 0.4, 7, 0.5};
  int ix[4], iy[4];
  // With no shift, turn or scaling only the rounding shows: halves go away from zero, so 2.5 gives
  // 3 and -0.5 gives -1.
  Rotate_Points_To_Pixels(qx, qy, 4, 0, 0, 0, 1, ix, iy);
  EXPECT_EQ(ix[0], 3);
  EXPECT_EQ(iy[0], -3);
  EXPECT_EQ(ix[1], -3);
  EXPECT_EQ(iy[1], 0);
  EXPECT_EQ(ix[2], 2);
  EXPECT_EQ(ix[3], -1);
  EXPECT_EQ(iy[3], 1);
}

TEST(MeanDirection, Degrees) {
  // The mean lies in the middle of the shorter arc, within one turn from 0: 350 and 10 give 0, not
  // 180, and -90 and 10 give 320. For opposite directions, 90 and 270, the plain mean 180 is
  // expected.
  const struct {
    double a, b, expected;
  } cases[] = {{350, 10, 0}, {10, 100, 55}, {300, 20, 340}, {90, 270, 180},
               {-90, 10, 320}, {10, 350, 0}, {-720, 90, 45}};
  for (const auto &c : cases)
    EXPECT_NEAR(Mean_Direction_Deg(c.a, c.b), c.expected, 1e-9) << c.a << " " << c.b;
  EXPECT_NEAR(Mean_Direction_Rad(350 * kPi / 180, 30 * kPi / 180), 10 * kPi / 180, 1e-12);
}

TEST(NormalizeAnglePositive, AddsFullTurnsWhileNegative) {
  EXPECT_NEAR(Normalize_Angle_Positive(-kPi / 2), 3 * kPi / 2, 1e-12);
  // Three full turns are needed: -5 pi + 6 pi = pi.
  EXPECT_NEAR(Normalize_Angle_Positive(-5 * kPi), kPi, 1e-12);
  EXPECT_EQ(Normalize_Angle_Positive(-0.00004), -0.00004);  // rounds to 0 at 4 decimals
  EXPECT_EQ(Normalize_Angle_Positive(7.0), 7.0);            // 2 pi and more stay
}

TEST(PointsOnLines, DistancesAndOffsets) {
  double x, y;
  // A negative distance is measured back from the second point, so -2 on a length of 10 lands at
  // 8. The return value is 1 when the point falls outside the segment, but the point is still
  // computed.
  EXPECT_EQ(Point_On_Line_At_Distance(0, 0, 10, 0, -2, &x, &y), 0);
  EXPECT_NEAR(x, 8, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
  EXPECT_EQ(Point_On_Line_At_Distance(0, 0, 10, 0, 12, &x, &y), 1);
  EXPECT_NEAR(x, 12, 1e-12);
  EXPECT_EQ(Point_On_Line_At_Distance(0, 0, 10, 0, 3, &x, &y), 0);
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_EQ(Point_On_Line_At_Distance(0, 0, 0, 10, -11, &x, &y), 1);
  EXPECT_NEAR(y, -1, 1e-12);

  Point_On_Line_From_End(0, 0, 3, 4, 5, 0, &x, &y);
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_NEAR(y, 4, 1e-12);
  // The flag 1 measures from the second point; the sign still follows the line's direction, so -5
  // leads back to the start.
  Point_On_Line_From_End(0, 0, 3, 4, -5, 1, &x, &y);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);

  double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
  // A positive offset moves the line to the left of its direction: up for a line running right,
  // towards negative x for one running up.
  Offset_Line_Parallel(&x1, &y1, &x2, &y2, 1);
  EXPECT_NEAR(x1, 0, 1e-12); EXPECT_NEAR(y1, 1, 1e-12);
  EXPECT_NEAR(x2, 10, 1e-12); EXPECT_NEAR(y2, 1, 1e-12);
  x1 = 0, y1 = 0, x2 = 0, y2 = 10;
  Offset_Line_Parallel(&x1, &y1, &x2, &y2, 1);
  EXPECT_NEAR(x1, -1, 1e-12); EXPECT_NEAR(y1, 0, 1e-12);
  EXPECT_NEAR(x2, -1, 1e-12); EXPECT_NEAR(y2, 10, 1e-12);

  EXPECT_NEAR(Point_To_Line_Distance(3, 5, 0, 0, 10, 0), 5, 1e-12);
  EXPECT_NEAR(Point_To_Line_Distance(0, 2, 0, 0, 2, 2), std::sqrt(2.0), 1e-12);
  EXPECT_EQ(Reflect_Value(1, 3), 5);

  double px[] = {5, 0}, py[] = {5, 4};
  // The line is taken as endless: (5, 5) lands at x = 5, beyond the end point at 2.
  Project_Points_On_Line(2, px, py, 0, 0, 2, 0);
  EXPECT_NEAR(px[0], 5, 1e-12); EXPECT_NEAR(py[0], 0, 1e-12);
  EXPECT_NEAR(px[1], 0, 1e-12); EXPECT_NEAR(py[1], 0, 1e-12);
  double qx[] = {4}, qy[] = {0};
  Project_Points_On_Line(1, qx, qy, 0, 0, 1, 1);
  EXPECT_NEAR(qx[0], 2, 1e-12); EXPECT_NEAR(qy[0], 2, 1e-12);
}

TEST(ProjectedWidth, Cases) {
  const double x[] = {0, 3}, y[] = {0, 4};
  EXPECT_NEAR(Projected_Width(2, x, y, 0), 3, 1e-12);
  // The angle is that of the axis projected onto; along the direction of the two points the width
  // is their full distance, 5.
  EXPECT_NEAR(Projected_Width(2, x, y, std::atan2(4, 3)), 5, 1e-12);
  // Without points the result is a huge value, not 0.
  EXPECT_EQ(Projected_Width(0, x, y, 0), 2e100);
}

TEST(Shapes, CircleRectangleBox) {
  double x[4], y[4];
  // The polygon keeps the circle's area rather than being inscribed, so its corners lie outside
  // the circle: R is about 2.507 for radius 2.
  EXPECT_EQ(Circle_To_Polygon(2, 1, 1, 4, x, y), 0);
  // Square of area pi r^2 with a corner on the positive x side of the centre.
  const double R = std::sqrt(kPi * 4 / 2);  // half diagonal of a square of area 4 pi
  EXPECT_NEAR(x[0], 1 + R, 1e-12); EXPECT_NEAR(y[0], 1, 1e-12);
  EXPECT_NEAR(x[1], 1, 1e-12);     EXPECT_NEAR(y[1], 1 + R, 1e-12);
  double area = 0;
  // The sum is twice the signed area, so a positive match also proves counter-clockwise order.
  for (int i = 0; i < 4; ++i) area += x[i] * y[(i + 1) % 4] - x[(i + 1) % 4] * y[i];
  EXPECT_NEAR(area / 2, kPi * 4, 1e-12);

  Rectangle_Corners(4, 2, 1, 1, x, y);
  const double ex[] = {-1, 3, 3, -1}, ey[] = {0, 0, 2, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(x[i], ex[i]);
    EXPECT_EQ(y[i], ey[i]);
  }

  double xmin, ymin, xmax, ymax;
  EXPECT_EQ(Bounding_Box(4, x, y, &xmin, &ymin, &xmax, &ymax), 0);
  EXPECT_EQ(xmin, -1); EXPECT_EQ(ymin, 0); EXPECT_EQ(xmax, 3); EXPECT_EQ(ymax, 2);
  // With no points the limits stay inverted, minimum above maximum, which tells an empty box from
  // a real one.
  Bounding_Box(0, x, y, &xmin, &ymin, &xmax, &ymax);
  EXPECT_EQ(xmin, 1e100); EXPECT_EQ(ymin, 1e100); EXPECT_EQ(xmax, -1e100); EXPECT_EQ(ymax, -1e100);
}

}  // namespace
