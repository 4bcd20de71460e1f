// Contact pressures without tension against the linear stress distribution
// worked by hand: N/A centric, N/A (1 +- 6e/a) inside the kern, and outside
// it the triangle of length 3(a/2 - e) with the peak 2N / (3b(a/2 - e)).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "stelvo/boden/eps0sig0.h"
#include "stelvo/core/messages.h"

namespace {

// Rectangle 2 m along x, 1 m along y about the origin, counter-clockwise.
const double RX[4] = {-1.0, 1.0, 1.0, -1.0};
const double RY[4] = {-0.5, -0.5, 0.5, 0.5};

TEST(Eps0Sig0, RectangleCornersByEccentricity) {
  const double N = 100.0;
  struct Fall {
    const char *name;
    double e_x, e_y;
    double p[4];  // at (-1,-.5), (1,-.5), (1,.5), (-1,.5)
  } faelle[] = {
      {"centric", 0.0, 0.0, {50, 50, 50, 50}},
      {"inside the kern along x", 0.2, 0.0, {20, 80, 80, 20}},  // 50 (1 -+ 6*0.2/2)
      {"inside the kern along y", 0.0, -0.1, {80, 80, 20, 20}},  // 50 (1 -+ 6*0.1/1)
      // Outside the kern: compressed length 1.5, peak 200 / (3 * 0.5).
      {"gaping joint along x", 0.5, 0.0, {0, 400.0 / 3.0, 400.0 / 3.0, 0}},
      {"gaping joint along y", 0.0, 0.3, {0, 0, 500.0 / 3.0, 500.0 / 3.0}},  // 200 / (3 * 2 * 0.2)
  };
  for (const Fall &f : faelle) {
    SCOPED_TRACE(f.name);
    const double M_1 = N * f.e_y, M_2 = -N * f.e_x;
    double p[4];
    ASSERT_EQ(Calc_Sohlspannung_Ecken(4, RX, RY, N, M_1, M_2, p), 0);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(p[i], f.p[i], 1e-3) << i;
    double hoechst = 0.0;
    for (double v : f.p) hoechst = std::max(hoechst, v);
    EXPECT_NEAR(Calc_Max_Sohlspannung(4, RX, RY, N, M_1, M_2), hoechst, 1e-3);
    // The same base, listed clockwise, elsewhere and as a rectangle.
    const double cx[4] = {RX[3], RX[2], RX[1], RX[0]}, cy[4] = {RY[3], RY[2], RY[1], RY[0]};
    double q[4];
    ASSERT_EQ(Calc_Sohlspannung_Ecken(4, cx, cy, N, M_1, M_2, q), 0);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(q[i], f.p[3 - i], 1e-3) << i;
    const double xc = 5.0, yc = -3.0;  // the load follows the base
    EXPECT_NEAR(Calc_Max_Sohlspannung_Rechteck(2.0, 1.0, xc, yc, N, N * (yc + f.e_y), -N * (xc + f.e_x)), hoechst,
                1e-3);
  }
}

TEST(Eps0Sig0, PlaneAndPointsOfTheGapingJoint) {
  // e = 0.5 along x: pressure 0 at x = -0.5, 400/3 at x = 1, linear between.
  double eps0 = 0, k_x = 0, k_y = 0, E = 0;
  ASSERT_EQ(Calc_Sohl_Dehnungsebene(4, RX, RY, 100.0, 0.0, -50.0, &eps0, &k_x, &k_y, &E), 0);
  EXPECT_EQ(E, 1e9);
  EXPECT_NEAR(k_y * E, 0.0, 1e-3);
  EXPECT_NEAR(-k_x * E, 400.0 / 3.0 / 1.5, 1e-3);  // slope of the pressure
  EXPECT_NEAR(-eps0 * E, 400.0 / 3.0 * 0.5 / 1.5, 1e-3);
  struct Punkt {
    double x, p;
  } punkte[] = {{0.0, 400.0 / 9.0}, {-0.5, 0.0}, {-0.9, 0.0}, {0.25, 200.0 / 3.0}, {1.0, 400.0 / 3.0}};
  for (const Punkt &q : punkte)
    EXPECT_NEAR(Calc_Sohlspannung_Punkt(4, RX, RY, 100.0, 0.0, -50.0, q.x, 0.2), q.p, 1e-3) << q.x;
}

TEST(Eps0Sig0, DiagonalEccentricityLiftsTheFarCorner) {
  // Unit square, the resultant on the diagonal at (0.25, 0.25): outside the
  // kern. The zero line is the other diagonal: the pressure wedge over the
  // triangle of corners 1, 2, 3 has its resultant at the mean of its four
  // vertices (1 + 3 + 2 + 2) / 4 = (0.25, 0.25) and the volume p / 6 = N.
  const double x[4] = {-0.5, 0.5, 0.5, -0.5}, y[4] = {-0.5, -0.5, 0.5, 0.5};
  const double N = 100.0, M_1 = 25.0, M_2 = -25.0;
  double p[4];
  ASSERT_EQ(Calc_Sohlspannung_Ecken(4, x, y, N, M_1, M_2, p), 0);
  EXPECT_EQ(p[0], 0.0);
  EXPECT_NEAR(p[1], 0.0, 1e-3);
  EXPECT_NEAR(p[3], 0.0, 1e-3);
  EXPECT_NEAR(p[2], 600.0, 1e-3);
  // Equilibrium, checked with the inverse function.
  double eps0, k_x, k_y, E, n, m1, m2;
  ASSERT_EQ(Calc_Sohl_Dehnungsebene(4, x, y, N, M_1, M_2, &eps0, &k_x, &k_y, &E), 0);
  EXPECT_EQ(Calc_BTN_Querschnitt_Schnittgroessen(4, x, y, eps0, k_x, k_y, 1e9, &n, &m1, &m2), 0);
  EXPECT_NEAR(n, N, 1e-3);
  EXPECT_NEAR(m1, M_1, 1e-3);
  EXPECT_NEAR(m2, M_2, 1e-3);
}

TEST(Eps0Sig0, TriangleAndCircleUnderTheirCentroid) {
  // Triangle of area 4.5 with the centroid (1, 1): 90 kN there give 20 everywhere.
  const double x[3] = {0.0, 3.0, 0.0}, y[3] = {0.0, 0.0, 3.0};
  double p[3];
  ASSERT_EQ(Calc_Sohlspannung_Ecken(3, x, y, 90.0, 90.0, -90.0, p), 0);
  for (double v : p) EXPECT_NEAR(v, 20.0, 1e-4);
  // Circle of radius 1 about (2, 1), centric: N / (pi r^2) on the 32-gon of equal area.
  EXPECT_NEAR(Calc_Max_Sohlspannung_Kreis(1.0, 2.0, 1.0, M_PI * 10.0, M_PI * 10.0, -2.0 * M_PI * 10.0), 10.0, 1e-4);
  // Off the centre by r/2 (outside the kern r/4): the far side lifts, the peak grows.
  EXPECT_GT(Calc_Max_Sohlspannung_Kreis(1.0, 0.0, 0.0, 100.0, 0.0, -50.0), 2.0 * 100.0 / M_PI);
}

TEST(Eps0Sig0, SolverFailureMarksEveryResult) {
  // A pull cannot be carried by a soil without tension; nor a load outside the base.
  struct Fall {
    const char *name;
    double N, M_1, M_2;
  } faelle[] = {{"tension", -100.0, 0.0, 0.0}, {"resultant outside", 100.0, 0.0, -150.0}};
  for (const Fall &f : faelle) {
    SCOPED_TRACE(f.name);
    double eps0 = 7.0, k_x = 7.0, k_y = 7.0, E = 7.0;
    EXPECT_EQ(Calc_Sohl_Dehnungsebene(4, RX, RY, f.N, f.M_1, f.M_2, &eps0, &k_x, &k_y, &E), 1);
    EXPECT_EQ(eps0, 7.0);  // untouched
    EXPECT_EQ(E, 7.0);
    double p[4] = {5, 5, 5, 5};
    EXPECT_EQ(Calc_Sohlspannung_Ecken(4, RX, RY, f.N, f.M_1, f.M_2, p), 1);
    for (double v : p) EXPECT_EQ(v, -1.0);
    EXPECT_EQ(Calc_Sohlspannung_Punkt(4, RX, RY, f.N, f.M_1, f.M_2, 0.0, 0.0), -1.0);
    EXPECT_EQ(Calc_Max_Sohlspannung(4, RX, RY, f.N, f.M_1, f.M_2), -1.0);
    EXPECT_EQ(Calc_Max_Sohlspannung_Rechteck(2.0, 1.0, 0.0, 0.0, f.N, f.M_1, f.M_2), -1.0);
    EXPECT_EQ(Calc_Max_Sohlspannung_Kreis(1.0, 0.0, 0.0, f.N, f.M_1, 2.0 * f.M_2), -1.0);
  }
}

TEST(Eps0Sig0, SectionForcesOfAGivenPlane) {
  // A flat plane of -1e-7 mm/m on the 2 x 1 rectangle with the soil's
  // modulus: 100 kN/m2 everywhere, 200 kN, no moments.
  double n, m1, m2;
  EXPECT_EQ(Calc_BTN_Querschnitt_Schnittgroessen(4, RX, RY, -1e-7, 0.0, 0.0, 1e9, &n, &m1, &m2), 0);
  EXPECT_NEAR(n, 200.0, 1e-6);
  EXPECT_NEAR(m1, 0.0, 1e-6);
  EXPECT_NEAR(m2, 0.0, 1e-6);
  // Concrete of 20 MN/m2 (slope 20 kN/m2 per mm/m), the plane -1 - 0.5 x:
  // stress 20 (1 + 0.5 x) on x in [-1, 1]: N = 40, int p x dA = 20 * 0.5 * 2/3.
  EXPECT_EQ(Calc_BTN_Querschnitt_Schnittgroessen(4, RX, RY, -1.0, -0.5, 0.0, 20.0, &n, &m1, &m2), 0);
  EXPECT_NEAR(n, 40.0, 1e-9);
  EXPECT_NEAR(m1, 0.0, 1e-9);
  EXPECT_NEAR(m2, -20.0 / 3.0, 1e-9);
  // No vertices: no section, the failure is reported and the forces are 0.
  Set_Message_Mode(MESSAGE_MODE_COLLECT);
  const int kanal = Open_Message_Channel();
  Select_Message_Channel(kanal);
  n = m1 = m2 = 9.0;
  EXPECT_EQ(Calc_BTN_Querschnitt_Schnittgroessen(3, nullptr, nullptr, -1.0, 0.0, 0.0, 20.0, &n, &m1, &m2), 0);
  EXPECT_EQ(n, 0.0);
  EXPECT_EQ(m1, 0.0);
  EXPECT_EQ(m2, 0.0);
  ASSERT_EQ(Channel_Line_Count(kanal), 1);
  EXPECT_NE(std::strstr(Channel_Line(kanal, 0), "Fehler in Calc_BTN_Querschnitt_Schnittgroessen"), nullptr);
  Close_Message_Channel(kanal);
  Set_Message_Mode(MESSAGE_MODE_STATUS);
}

}  // namespace
