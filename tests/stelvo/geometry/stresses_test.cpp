#include "stelvo/geometry/stresses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

// Rectangle 2 x 1 about the origin, counter-clockwise from the lower left:
// A = 2, Ixx = 1/6, Iyy = 2/3.
const double kRx[] = {-1, 1, 1, -1}, kRy[] = {-0.5, -0.5, 0.5, 0.5};
const double kCwX[] = {-1, -1, 1, 1}, kCwY[] = {-0.5, 0.5, 0.5, -0.5};

TEST(SectionStresses, RectangleAtVerticesAndPoints) {
  const struct {
    const char *name;
    const double *x, *y;
    Force_Moment_Record f;
    double expected[4];
    double extreme;
  } cases[] = {
      {"axial and My", kRx, kRy, {0, 0, -100, 0, 10, 0}, {-65, -35, -35, -65}, -65},
      {"clockwise turns the bending round", kCwX, kCwY, {0, 0, -100, 0, 10, 0},
       {-35, -35, -65, -65}, -35 - 30},
      {"equal magnitudes: the first wins", kRx, kRy, {0, 0, 0, 0, 10, 0}, {-15, 15, 15, -15},
       -15},
      {"Mx bends about x", kRx, kRy, {0, 0, 20, 1, 0, 0}, {13, 13, 7, 7}, 13},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    double stress[4];
    EXPECT_NEAR(Section_Stresses_At_Vertices(c.f, 4, c.x, c.y, stress), c.extreme, 1e-9);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(stress[i], c.expected[i], 1e-9) << i;
      EXPECT_NEAR(Section_Stress_At_Point(c.f, 4, c.x, c.y, c.x[i], c.y[i]), c.expected[i],
                  1e-9);
    }
    // Without a stress array only the extreme is returned.
    EXPECT_NEAR(Section_Stresses_At_Vertices(c.f, 4, c.x, c.y, nullptr), c.extreme, 1e-9);
  }
  const Force_Moment_Record f = {0, 0, -100, 0, 10, 0};
  double stress[1] = {42};
  EXPECT_EQ(Section_Stresses_At_Vertices(f, 0, kRx, kRy, stress), 0);
  EXPECT_EQ(stress[0], 42);
  EXPECT_NEAR(Section_Stress_At_Point(f, 4, kRx, kRy, 0, 0), -50, 1e-9);
  // An empty polygon gives 0 at a point too, not a quotient by a zero area.
  EXPECT_EQ(Section_Stress_At_Point(f, 0, kRx, kRy, 1, 1), 0);
  EXPECT_EQ(Member_Section_Stress_At_Point(f, 0, kRx, kRy, 1, 1), 0);
}

TEST(SectionStresses, MemberSectionAndPlainValues) {
  // Fx normal, My with Ixx and y, Mz with Iyy and x.
  const Force_Moment_Record f = {-100, 0, 0, 0, 1, 10};
  double stress[4];
  // -50 + 6 y - 15 x
  EXPECT_NEAR(Member_Section_Stresses_At_Vertices(f, 4, kRx, kRy, stress), -68, 1e-9);
  const double expected[] = {-50 - 3 + 15, -50 - 3 - 15, -50 + 3 - 15, -50 + 3 + 15};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(stress[i], expected[i], 1e-9) << i;
  EXPECT_NEAR(Member_Section_Stress_At_Point(f, 4, kRx, kRy, 1, -0.5), -68, 1e-9);
  EXPECT_DOUBLE_EQ(Section_Stress_From_Values(100, 10, 20, 2, 5, 4, 1, 2), 49);
  EXPECT_DOUBLE_EQ(Section_Stress_From_Values_Reversed(100, 10, 20, 2, 5, 4, 1, 2), 51);
}

TEST(SectionKernPoints, RectangleAndTriangle) {
  // b x h = 3 x 1.2 placed away from the origin: moved to its centroid.
  std::vector<double> x = {1, 4, 4, 1}, y = {2, 2, 3.2, 3.2};
  double kx[4], ky[4];
  Section_Kern_Points(4, x.data(), y.data(), kx, ky);
  EXPECT_NEAR(x[0], -1.5, 1e-12);
  EXPECT_NEAR(y[0], -0.6, 1e-12);
  // Edge 0 (bottom): +h/6 on the y axis; edge 1 (right): -b/6 on the x axis.
  const double ex[] = {0, -0.5, 0, 0.5}, ey[] = {0.2, 0, -0.2, 0};
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(kx[j], ex[j], 1e-12) << j;
    EXPECT_NEAR(ky[j], ey[j], 1e-12) << j;
  }
  // Right triangle legs 3 and 3: the kern of the hypotenuse edge lies on the
  // line x = y at the distance of the kern from the centroid.
  std::vector<double> tx = {0, 3, 0}, ty = {0, 0, 3};
  Section_Kern_Points(3, tx.data(), ty.data(), kx, ky);
  // Centroid (1, 1); hypotenuse x + y = 1 in centred coordinates: x0 = y0 = 1.
  // Ixx = Iyy = b h^3 / 36 = 81 / 36, A = 4.5: kx = ky = -(2.25 / 4.5) = -0.5.
  EXPECT_NEAR(kx[1], -0.5, 1e-12);
  EXPECT_NEAR(ky[1], -0.5, 1e-12);
}

TEST(ForceTransfer, MomentsAboutAPointAndTurning) {
  Force_Moment_Record out;
  Transfer_Force_Record(&out, {0, 0, -10, 0, 0, 0}, 1, 0, 0, 0, 0, 0);
  EXPECT_NEAR(out.Mx, 0, 1e-12);
  EXPECT_NEAR(out.My, -10, 1e-12);
  EXPECT_NEAR(out.Mz, 0, 1e-12);
  EXPECT_NEAR(out.Fz, -10, 1e-12);
  // Fx at a point above the origin: M'y = -pz Fx; then turned by 90 degrees
  // about z: x goes to y.
  Transfer_Force_Record(&out, {5, 0, 0, 1, 0, 0}, 0, 0, 2, 0, 0, kPi / 2);
  EXPECT_NEAR(out.Fx, 0, 1e-12);
  EXPECT_NEAR(out.Fy, 5, 1e-12);
  EXPECT_NEAR(out.Mx, 10, 1e-12);  // (1, -10, 0) turned: (10, 1, 0)
  EXPECT_NEAR(out.My, 1, 1e-12);
  double fx = 0, fy = 3, fz = 0, mx = 0, my = 0, mz = 0;
  Transfer_Force_Components(&fx, &fy, &fz, &mx, &my, &mz, 2, 0, 0, 0, 0, 0);
  EXPECT_NEAR(mz, -6, 1e-12);
  Add_Force_Records(&out, {1, 2, 3, 4, 5, 6}, {10, 20, 30, 40, 50, 60});
  EXPECT_EQ(out.Fx, 11); EXPECT_EQ(out.Fz, 33); EXPECT_EQ(out.Mx, 44); EXPECT_EQ(out.Mz, 66);
}

}  // namespace
