// The prepared forms (levels of verticals, circle crossings of a prepared
// polyline, the vertical line's circle crossings, inside-or-on with known
// maxima) against the plain functions of the library, which work from the
// points alone: the same doubles and answers over sweeps that pass through
// vertices, along edges and on vertical steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/core/sorting.h"
#include "stelvo/geometry/intersect.h"
#include "stelvo/geometry/polyops.h"
#include "stelvo/geometry/vertical_levels.h"

namespace {

struct Linie {
  std::vector<double> x, y;
};

// A slope with a vertical step, a zigzag running back on itself, and a
// single segment.
const std::vector<Linie> LINIEN = {
    {{-1000, 0, 10, 10, 20, 40, 1000}, {0, 0, 0, -2, -5, -5, -5}},
    {{-5, 3, 1, 6, 2.5}, {1, -2, 4, 0.5, 3}},
    {{0, 10}, {2, 2}},
};

TEST(PreparedGeometry, VerticalLevelsAreThePlainFirstCrossings) {
  for (const Linie& l : LINIEN) {
    const int n = static_cast<int>(l.x.size());
    Vertical_Levels v;
    Prepare_Vertical_Levels(n, l.x.data(), l.y.data(), &v);
    for (double x = -12.0; x <= 45.0; x += 0.125) {
      // On the vertices, within rounding of them, and just inside the
      // ranges the prepared form answers without its scan.
      for (double at : {x, x + 1e-9, x - 1e-9, x + 3e-6, x - 3e-6}) {
        const double lx[2] = {at, at}, ly[2] = {0.0, 1.0};
        double ox[12], oy[12], level = 0;
        const int m = Polyline_Line_Intersections(n, l.x.data(), l.y.data(), 0, lx, ly, ox, oy);
        ASSERT_EQ(First_Vertical_Level(v, at, &level), m > 0) << at;
        if (m > 0) {
          EXPECT_EQ(level, oy[0]) << at;
        }
      }
    }
  }
}

TEST(PreparedGeometry, CircleCrossingsAreThePlainOnes) {
  for (const Linie& l : LINIEN) {
    const int n = static_cast<int>(l.x.size());
    Circle_Lines c;
    Prepare_Circle_Lines(n, l.x.data(), l.y.data(), &c);
    std::vector<double> px(2 * n), py(2 * n);
    for (double cx = -6; cx <= 24; cx += 1.5)
      for (double cy = -12; cy <= 2; cy += 1.75)
        for (double r : {0.5, 2.0, 5.0, 12.0}) {
          double *ex = nullptr, *ey = nullptr;
          const int m = Polyline_Circle_Intersections_Alloc(n, l.x.data(), l.y.data(), cx, cy, r, &ex, &ey);
          ASSERT_EQ(Circle_Lines_Intersections(c, cx, cy, r, px.data(), py.data()), m);
          for (int i = 0; i < m; ++i) {
            EXPECT_EQ(px[i], ex[i]);
            EXPECT_EQ(py[i], ey[i]);
          }
          Free_And_Null(&ex);
          Free_And_Null(&ey);
          // The vertical through the centre's neighbourhood.
          const double vx[2] = {cx + 0.3, cx + 0.3}, vy[2] = {0.0, 1.0};
          double ax[2] = {7, 7}, ay[2] = {7, 7}, bx[2] = {7, 7}, by[2] = {7, 7};
          ASSERT_EQ(Vertical_Circle_Intersections(cx, cy, r, cx + 0.3, ax, ay),
                    Line_Circle_Intersections(cx, cy, r, vx, vy, bx, by));
          for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(ax[k], bx[k]);
            EXPECT_EQ(ay[k], by[k]);
          }
        }
  }
}

// Distance of P from the segment a-b by the projection onto it.
double Abstand(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

TEST(PreparedGeometry, InsideOrOnIsThePlainTestNotOutside) {
  // The slope closed far below, as the slip circles' layers are.
  Linie f = LINIEN[0];
  f.x.insert(f.x.end(), {1000, -1000});
  f.y.insert(f.y.end(), {1000, 1000});
  const int n = static_cast<int>(f.x.size());
  const double mx = f.x[Index_Of_Extreme(n, f.x.data(), 1)], my = f.y[Index_Of_Extreme(n, f.y.data(), 1)];
  int auf_rand = 0;
  for (double x = -3; x <= 25; x += 0.25)
    for (double y = -8; y <= 3; y += 0.25)
      for (double d : {0.0, 9e-6, -9e-6, 1.1e-5}) {
        const int plain = Point_In_Polygon(n, f.x.data(), f.y.data(), x, y + d);
        bool nah = false;  // within 1e-5 of an edge
        for (int i = 0; i < n; ++i) {
          const int j = (i + 1) % n;
          nah = nah || Abstand(x, y + d, f.x[i], f.y[i], f.x[j], f.y[j]) < 1e-5;
        }
        EXPECT_EQ(plain == 2, nah) << x << " " << y + d;
        auf_rand += nah;
        EXPECT_EQ(Point_In_Or_On_Polygon_Max(n, f.x.data(), f.y.data(), mx, my, x, y + d), plain != 0);
      }
  EXPECT_GT(auf_rand, 100);  // the sweep does meet the boundary
}

}  // namespace
