#include "stelvo/geometry/section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

struct Shape {
  const char *name;
  std::vector<double> x, y;
  double cx, cy, area, perimeter, sx, sy, ix, iy, ixy;  // moments about the origin
};

// Hand-computed values: rectangle 2 x 1 at (1, 2); triangle (0,0), (3,0),
// (0,6); L shape of a 4 x 1 foot and a 1 x 3 stem (area 7).
const Shape kShapes[] = {
    {"rectangle", {1, 3, 3, 1}, {2, 2, 3, 3}, 2, 2.5, 2, 6,
     /*sx = A cy*/ 5, /*sy = A cx*/ 4,
     /*ix = b h^3/12 + A cy^2*/ 2.0 / 12 + 2 * 6.25,
     /*iy = h b^3/12 + A cx^2*/ 8.0 / 12 + 2 * 4,
     /*ixy = A cx cy*/ 2 * 2 * 2.5},
    {"triangle", {0, 3, 0}, {0, 0, 6}, 1, 2, 9, 9 + std::sqrt(45.0), 18, 9,
     /*b h^3/12*/ 3.0 * 216 / 12, /*h b^3/12*/ 6.0 * 27 / 12,
     /*b^2 h^2/24*/ 9.0 * 36 / 24},
    {"L shape", {0, 4, 4, 1, 1, 0}, {0, 0, 1, 1, 4, 4}, 9.5 / 7, 9.5 / 7, 7, 16,
     /*sx*/ 2 + 7.5, /*sy*/ 8 + 1.5,
     /*ix: foot 4*1/3, stem 1*(64-1)/3*/ 4.0 / 3 + 21,
     /*iy: foot 1*64/3, stem 3*1/3*/ 64.0 / 3 + 1,
     /*ixy: foot 8 * 0.5, stem 0.5 * 7.5*/ 4.0 + 7.5 / 2},
};

TEST(SectionValues, HandComputedShapesInBothOrientations) {
  for (const auto &s : kShapes) {
    for (int reversed = 0; reversed < 2; ++reversed) {
      std::vector<double> x = s.x, y = s.y;
      if (reversed) {
        std::reverse(x.begin(), x.end());
        std::reverse(y.begin(), y.end());
      }
      const int n = static_cast<int>(x.size());
      const double sign = reversed ? -1 : 1;
      SCOPED_TRACE(std::string(s.name) + (reversed ? " clockwise" : ""));
      double cx, cy;
      EXPECT_EQ(Polygon_Centroid(n, x.data(), y.data(), &cx, &cy), 0);
      EXPECT_NEAR(cx, s.cx, 1e-12);
      EXPECT_NEAR(cy, s.cy, 1e-12);
      const XY_Pair p = Polygon_Centroid_Pair(n, x.data(), y.data());
      EXPECT_NEAR(p.x, s.cx, 1e-12);
      EXPECT_NEAR(p.y, s.cy, 1e-12);
      EXPECT_NEAR(Polygon_Area(n, x.data(), y.data()), s.area, 1e-12);
      EXPECT_NEAR(Polygon_Perimeter(n, x.data(), y.data()), s.perimeter, 1e-12);
      EXPECT_NEAR(Polygon_Static_Moment_X(n, x.data(), y.data()), sign * s.sx, 1e-12);
      EXPECT_NEAR(Polygon_Static_Moment_Y(n, x.data(), y.data()), sign * s.sy, 1e-12);
      EXPECT_NEAR(Polygon_Inertia_X(n, x.data(), y.data()), sign * s.ix, 1e-12);
      EXPECT_NEAR(Polygon_Inertia_Y(n, x.data(), y.data()), sign * s.iy, 1e-12);
      EXPECT_NEAR(Polygon_Inertia_XY(n, x.data(), y.data()), sign * s.ixy, 1e-12);
    }
  }
}

TEST(SectionValues, UnitSquareAboutTheOrigin) {
  const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
  EXPECT_DOUBLE_EQ(Polygon_Inertia_X(4, x, y), 1.0 / 3);
  EXPECT_DOUBLE_EQ(Polygon_Inertia_Y(4, x, y), 1.0 / 3);
  EXPECT_DOUBLE_EQ(Polygon_Inertia_XY(4, x, y), 0.25);
  EXPECT_DOUBLE_EQ(Polygon_Perimeter(4, x, y), 4);
}

TEST(SectionValues, EmptyPolygon) {
  double cx = 0, cy = 0;
  Polygon_Centroid(0, nullptr, nullptr, &cx, &cy);
  EXPECT_TRUE(std::isnan(cx));
  EXPECT_TRUE(std::isnan(cy));
  EXPECT_EQ(Polygon_Area(0, nullptr, nullptr), 0);
  EXPECT_EQ(Polygon_Perimeter(0, nullptr, nullptr), 0);
  double w, h, a;
  EXPECT_EQ(Polygon_Section_Values(0, nullptr, nullptr, &w, &h, &a), 0);
  EXPECT_TRUE(std::isnan(w) && std::isnan(h) && std::isnan(a));
}

TEST(SectionValues, EquivalentRectangle) {
  // A 2 x 1 rectangle anywhere: centred on the origin, width 2, height 1, angle 0.
  std::vector<double> x = {5, 7, 7, 5}, y = {-3, -3, -2, -2};
  double w, h, a;
  Polygon_Section_Values(4, x.data(), y.data(), &w, &h, &a);
  EXPECT_NEAR(w, 2, 1e-12);
  EXPECT_NEAR(h, 1, 1e-12);
  EXPECT_NEAR(a, 0, 1e-12);
  EXPECT_EQ(x, (std::vector<double>{-1, 1, 1, -1}));
  EXPECT_EQ(y, (std::vector<double>{-0.5, -0.5, 0.5, 0.5}));

  // Upright 1 x 2: width 1 along x, height 2.
  std::vector<double> ux = {0, 1, 1, 0}, uy = {0, 0, 2, 2};
  Polygon_Section_Values(4, ux.data(), uy.data(), &w, &h, &a);
  EXPECT_NEAR(w, 1, 1e-12);
  EXPECT_NEAR(h, 2, 1e-12);

  // The 2 x 1 rectangle turned counter-clockwise by 30 degrees keeps its sides
  // and has its axis u at +30 degrees; turned by -30 degrees, at -30 degrees.
  const double t = kPi / 6, c = std::cos(t), s = std::sin(t);
  std::vector<double> rx, ry;
  const double bx[] = {-1, 1, 1, -1}, by[] = {-0.5, -0.5, 0.5, 0.5};
  for (int i = 0; i < 4; ++i) {
    rx.push_back(3 + c * bx[i] - s * by[i]);
    ry.push_back(1 + s * bx[i] + c * by[i]);
  }
  Polygon_Section_Values(4, rx.data(), ry.data(), &w, &h, &a);
  EXPECT_NEAR(w, 2, 1e-9);
  EXPECT_NEAR(h, 1, 1e-9);
  EXPECT_NEAR(a, t, 1e-9);
  for (int i = 0; i < 4; ++i) {
    rx[i] = c * bx[i] + s * by[i];
    ry[i] = -s * bx[i] + c * by[i];
  }
  Polygon_Section_Values(4, rx.data(), ry.data(), &w, &h, &a);
  EXPECT_NEAR(w, 2, 1e-9);
  EXPECT_NEAR(h, 1, 1e-9);
  EXPECT_NEAR(a, -t, 1e-9);

  // Axis-aligned square: equal principal moments give angle 0 and sides sqrt(A).
  std::vector<double> sx = {-1, 1, 1, -1}, sy = {-1, -1, 1, 1};
  Polygon_Section_Values(4, sx.data(), sy.data(), &w, &h, &a);
  EXPECT_EQ(a, 0);
  EXPECT_NEAR(w, 2, 1e-12);
  EXPECT_NEAR(h, 2, 1e-12);
}

}  // namespace
