#include "stelvo/geometry/geom3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

TEST(Geometry3D, PlaneThroughPoints) {
  const double o[3] = {0, 0, 0}, ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
  double n[3], d;
  Plane_Through_Points(o, ex, ey, n, &d);
  EXPECT_EQ(n[0], 0); EXPECT_EQ(n[1], 0); EXPECT_EQ(n[2], 1); EXPECT_EQ(d, 0);
  Plane_Through_Points(o, ey, ex, n, &d);
  EXPECT_EQ(n[2], -1);
  const double a[3] = {0, 0, 2}, b[3] = {1, 0, 2}, c[3] = {0, 1, 2};
  Plane_Through_Points(a, b, c, n, &d);
  EXPECT_EQ(d, 2);
}

TEST(Geometry3D, RotateDistanceAlongAngle) {
  double x, y, z;
  Rotate_Point_XYZ(1, 0, 0, 0, 0, kPi / 2, &x, &y, &z);
  EXPECT_NEAR(x, 0, 1e-12); EXPECT_NEAR(y, 1, 1e-12); EXPECT_NEAR(z, 0, 1e-12);
  // About z first, then y, then x: (1,0,0) -> (0,1,0) -> (0,1,0) -> (0,0,1).
  double p[3];
  Rotate_Point_XYZ_To_Array(p, 1, 0, 0, kPi / 2, kPi / 2, kPi / 2);
  EXPECT_NEAR(p[0], 0, 1e-12); EXPECT_NEAR(p[1], 0, 1e-12); EXPECT_NEAR(p[2], 1, 1e-12);
  Rotate_Point_XYZ(0, 0, 1, 0, kPi / 2, 0, &x, nullptr, nullptr);
  EXPECT_NEAR(x, 1, 1e-12);

  const double a[3] = {1, 1, 1}, b[3] = {4, 5, 1};
  EXPECT_DOUBLE_EQ(Distance_3D(a, b), 5);
  double q[3];
  Point_Along_Line_3D(q, a, b, 10);
  EXPECT_NEAR(q[0], 7, 1e-12); EXPECT_NEAR(q[1], 9, 1e-12); EXPECT_NEAR(q[2], 1, 1e-12);

  const double top[3] = {1, 1, 5};
  EXPECT_EQ(Line_Angle_To_Vertical(a, top), 0);
  EXPECT_NEAR(Line_Angle_To_Vertical(a, b), kPi / 2, 1e-12);
  const double near[3] = {1, 1, 1.000004};
  EXPECT_EQ(Line_Angle_To_Vertical(a, near), 0);
  const double slant[3] = {2, 1, 2};
  EXPECT_NEAR(Line_Angle_To_Vertical(a, slant), kPi / 4, 1e-12);
}

TEST(Geometry3D, LineAgainstPlane) {
  // Vertical line through (2, 3) against the plane z = 1.
  const double pts[15] = {2, 3, 5, 2, 3, 4, 0, 0, 1, 1, 0, 1, 0, 1, 1};
  double x = 9, y = 9, z = 9;
  EXPECT_EQ(Line_Plane_Intersection(pts, &x, &y, &z), 0);
  EXPECT_NEAR(x, 2, 1e-12); EXPECT_NEAR(y, 3, 1e-12); EXPECT_NEAR(z, 1, 1e-12);
  const double parallel[15] = {0, 0, 5, 1, 1, 5, 0, 0, 1, 1, 0, 1, 0, 1, 1};
  x = 9;
  EXPECT_EQ(Line_Plane_Intersection(parallel, &x, &y, &z), 1);
  EXPECT_EQ(x, 9);
  double out[3];
  Line_Plane_Intersection_Points(out, pts, pts + 6);
  EXPECT_NEAR(out[2], 1, 1e-12);
}

TEST(Geometry3D, PlaneAgainstPlane) {
  // z = 0 and x = 1 meet in the line x = 1, z = 0 along y.
  const double p1[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const double p2[9] = {1, 0, 0, 1, 1, 0, 1, 0, 1};
  double a[3], b[3];
  EXPECT_EQ(Plane_Plane_Intersection(p1, p2, a, b), 1);
  EXPECT_NEAR(a[0], 1, 1e-12); EXPECT_NEAR(a[1], 0, 1e-12); EXPECT_NEAR(a[2], 0, 1e-12);
  EXPECT_NEAR(std::fabs(b[1] - a[1]), 1, 1e-12);
  EXPECT_NEAR(b[0], 1, 1e-12);
  // x + y = 2 (vertical) and z = 3 meet along (1, -1, 0) at height 3.
  const double p3[9] = {2, 0, 0, 0, 2, 0, 2, 0, 1};
  const double p4[9] = {0, 0, 3, 1, 0, 3, 0, 1, 3};
  EXPECT_EQ(Plane_Plane_Intersection(p3, p4, a, b), 1);
  EXPECT_NEAR(a[0] + a[1], 2, 1e-12);
  EXPECT_NEAR(a[2], 3, 1e-12);
  EXPECT_NEAR(b[0] + b[1], 2, 1e-12);
  EXPECT_NEAR(b[2], 3, 1e-12);
  // The plane x = 1 against z = 2: the line along y, point with y = 0.
  const double p5[9] = {0, 0, 2, 1, 0, 2, 0, 1, 2};
  EXPECT_EQ(Plane_Plane_Intersection(p2, p5, a, b), 1);
  EXPECT_NEAR(a[0], 1, 1e-12); EXPECT_NEAR(a[2], 2, 1e-12);
  // Parallel planes.
  EXPECT_EQ(Plane_Plane_Intersection(p1, p4, a, b), 0);
  EXPECT_EQ(a[0], 0); EXPECT_EQ(a[1], 0); EXPECT_EQ(a[2], 0);
}

TEST(Geometry3D, FrustumVolumeAndCentroid) {
  const double sx[] = {0, 2, 2, 0}, sy[] = {0, 0, 2, 2};
  double cd, vol;
  double *r = Frustum_Volume_Centroid(4, sx, sy, 0, nullptr, nullptr, sx, sy, nullptr, nullptr,
                                      3, &cd, &vol);
  EXPECT_EQ(r, &vol);
  EXPECT_NEAR(vol, 12, 1e-12);
  EXPECT_NEAR(cd, 1.5, 1e-12);
  // Square frustum 2 x 2 to 1 x 1, height 3: volume 7, centroid
  // h (A1 + 2 sqrt(A1 A2) + 3 A2) / (4 (A1 + sqrt(A1 A2) + A2)) = 33/28 from
  // the larger section.
  const double tx[] = {0.5, 1.5, 1.5, 0.5}, ty[] = {0.5, 0.5, 1.5, 1.5};
  Frustum_Volume_Centroid(4, sx, sy, 0, nullptr, nullptr, tx, ty, nullptr, nullptr, 3, &cd, &vol);
  EXPECT_NEAR(vol, 7, 1e-12);
  EXPECT_NEAR(cd, 33.0 / 28, 1e-12);
  // The same frustum from its small end: 3 - 33/28 from the small section.
  Frustum_Volume_Centroid(4, tx, ty, 0, nullptr, nullptr, sx, sy, nullptr, nullptr, 3, &cd, &vol);
  EXPECT_NEAR(vol, 7, 1e-12);
  EXPECT_NEAR(cd, 51.0 / 28, 1e-12);
  // Whole pyramids (one section shrunk to the apex (1, 1)): the centroid lies
  // a quarter of the height above the base, whichever end the base is.
  const double ax[] = {1, 1, 1, 1}, ay[] = {1, 1, 1, 1};
  Frustum_Volume_Centroid(4, ax, ay, 0, nullptr, nullptr, sx, sy, nullptr, nullptr, 3, &cd, &vol);
  EXPECT_NEAR(vol, 4, 1e-12);
  EXPECT_NEAR(cd, 2.25, 1e-12);
  Frustum_Volume_Centroid(4, sx, sy, 0, nullptr, nullptr, ax, ay, nullptr, nullptr, 3, &cd, &vol);
  EXPECT_NEAR(vol, 4, 1e-12);
  EXPECT_NEAR(cd, 0.75, 1e-12);
  // Hollow: a 4 x 4 square with a 2 x 2 hole at both ends: a prism of area 12.
  const double ox[] = {0, 4, 4, 0}, oy[] = {0, 0, 4, 4};
  const double ix[] = {1, 3, 3, 1}, iy[] = {1, 1, 3, 3};
  Frustum_Volume_Centroid(4, ox, oy, 4, ix, iy, ox, oy, ix, iy, 2, &cd, &vol);
  EXPECT_NEAR(vol, 24, 1e-12);
  EXPECT_NEAR(cd, 1, 1e-12);
}

}  // namespace
