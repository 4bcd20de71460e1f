// Randomised checks of the polygon cut and the point-in-polygon test against
// calculations made here independently: integer arithmetic for lattice
// points, and a half-plane clip for the areas of the cut pieces. The random
// sequences come from fixed seeds, so every run checks the same cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "stelvo/geometry/geotools.h"
#include "stelvo/geometry/polyops.h"
#include "stelvo/geometry/split_fixture.h"

namespace {

const double kPi = 3.14159265358979323846;

// Uniform picks from the raw generator output (whose sequence the standard
// fixes), so the cases do not depend on the library's distributions.
int Pick(std::mt19937 &rng, int lo, int hi) {
  return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
}
double Unit(std::mt19937 &rng) { return rng() / 4294967296.0; }

struct Poly {
  std::vector<double> x, y;
  int n() const { return static_cast<int>(x.size()); }
};

double Signed_Area(const std::vector<double> &x, const std::vector<double> &y) {
  double s = 0;
  const size_t n = x.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    s += x[i] * y[j] - x[j] * y[i];
  }
  return s / 2;
}

// Points sorted by their angle around a point inside their hull form a
// simple polygon (star-shaped about that point).
Poly Star_Polygon(std::vector<double> px, std::vector<double> py, double cx, double cy) {
  std::vector<int> order(px.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return std::atan2(py[a] - cy, px[a] - cx) < std::atan2(py[b] - cy, px[b] - cx);
  });
  Poly p;
  for (int i : order) {
    p.x.push_back(px[i]);
    p.y.push_back(py[i]);
  }
  return p;
}

// A simple polygon of m distinct lattice points within [-r, r]^2, of
// non-zero area; either orientation.
Poly Lattice_Polygon(std::mt19937 &rng, int m, int r) {
  for (;;) {
    std::set<std::pair<int, int>> pts;
    while (static_cast<int>(pts.size()) < m) pts.insert({Pick(rng, -r, r), Pick(rng, -r, r)});
    std::vector<double> px, py;
    double cx = 0, cy = 0;
    for (const auto &p : pts) {
      px.push_back(p.first);
      py.push_back(p.second);
      cx += p.first;
      cy += p.second;
    }
    // The mean lies inside the hull; the small odd offset keeps it off every
    // line through two lattice points, so no two angles are equal.
    Poly poly = Star_Polygon(px, py, cx / m + 0.000707, cy / m + 0.000318);
    if (Signed_Area(poly.x, poly.y) == 0) continue;
    if (rng() % 2) {
      std::reverse(poly.x.begin(), poly.x.end());
      std::reverse(poly.y.begin(), poly.y.end());
    }
    return poly;
  }
}

// ---- exact point classification of lattice points -------------------------

// 2 on the boundary, 1 inside, 0 outside, in 64-bit integers: a point on an
// edge when it is collinear with it and within its box, else the parity of
// the edges crossing the horizontal ray to the right (an edge counts when
// exactly one of its ends lies above the point).
int Exact_Classify(const std::vector<int64_t> &x, const std::vector<int64_t> &y, int64_t px,
                   int64_t py) {
  const size_t n = x.size();
  int count = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const int64_t cross = (x[j] - x[i]) * (py - y[i]) - (y[j] - y[i]) * (px - x[i]);
    if (cross == 0 && std::min(x[i], x[j]) <= px && px <= std::max(x[i], x[j]) &&
        std::min(y[i], y[j]) <= py && py <= std::max(y[i], y[j]))
      return 2;
    if ((y[i] > py) != (y[j] > py)) {
      // The crossing lies right of P when cross has the sign of y[j] - y[i].
      if ((cross > 0) == (y[j] > y[i])) ++count;
    }
  }
  return count % 2;
}

TEST(PointInPolygonProperty, LatticePointsAgainstExactClassification) {
  std::vector<Poly> polys;
  // Polygons whose slanted edges run through lattice vertices, so that rays
  // from lattice points often meet vertices exactly.
  polys.push_back({{-3, -2, 1, 4}, {-4, -1, 1, -4}});
  polys.push_back({{2, -7, -1}, {-1, -5, 6}});
  polys.push_back({{0, 6, 3, 6, 0, 2}, {0, 0, 2, 6, 6, 3}});
  std::mt19937 rng(20261213);
  for (int k = 0; k < 300; ++k) polys.push_back(Lattice_Polygon(rng, Pick(rng, 3, 9), 6));

  int checked = 0, inside = 0, boundary = 0;
  for (const Poly &p : polys) {
    std::vector<int64_t> ix(p.x.begin(), p.x.end()), iy(p.y.begin(), p.y.end());
    const int64_t x0 = *std::min_element(ix.begin(), ix.end()) - 2;
    const int64_t x1 = *std::max_element(ix.begin(), ix.end()) + 2;
    const int64_t y0 = *std::min_element(iy.begin(), iy.end()) - 2;
    const int64_t y1 = *std::max_element(iy.begin(), iy.end()) + 2;
    for (int64_t qx = x0; qx <= x1; ++qx) {
      for (int64_t qy = y0; qy <= y1; ++qy) {
        const int expected = Exact_Classify(ix, iy, qx, qy);
        const int got = Point_In_Polygon(p.n(), p.x.data(), p.y.data(), static_cast<double>(qx),
                                         static_cast<double>(qy));
        ASSERT_EQ(got, expected) << "polygon " << (&p - polys.data()) << " point (" << qx << ", "
                                 << qy << ")";
        ++checked;
        inside += expected == 1;
        boundary += expected == 2;
      }
    }
  }
  // The table holds every kind of verdict in number.
  EXPECT_GT(inside, 1000);
  EXPECT_GT(boundary, 1000);
  EXPECT_GT(checked - inside - boundary, 1000);
}

// ---- cut of a polygon by a line --------------------------------------------

// Distance of a point left of the directed line (negative: right, "below").
double Left_Of(double lx0, double ly0, double lx1, double ly1, double px, double py) {
  const double dx = lx1 - lx0, dy = ly1 - ly0;
  return (dx * (py - ly0) - dy * (px - lx0)) / std::hypot(dx, dy);
}

// Area of the polygon's part on one side of the line (keep > 0: left, else
// right), by clipping against the half-plane one edge at a time.
double Half_Plane_Area(const Poly &p, double lx0, double ly0, double lx1, double ly1, int keep) {
  std::vector<double> cx, cy;
  const int n = p.n();
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double di = keep * Left_Of(lx0, ly0, lx1, ly1, p.x[i], p.y[i]);
    const double dj = keep * Left_Of(lx0, ly0, lx1, ly1, p.x[j], p.y[j]);
    if (di >= 0) {
      cx.push_back(p.x[i]);
      cy.push_back(p.y[i]);
    }
    if ((di > 0 && dj < 0) || (di < 0 && dj > 0)) {
      const double t = di / (di - dj);
      cx.push_back(p.x[i] + t * (p.x[j] - p.x[i]));
      cy.push_back(p.y[i] + t * (p.y[j] - p.y[i]));
    }
  }
  return cx.size() < 3 ? 0 : std::fabs(Signed_Area(cx, cy));
}

// The pieces of a cut that returned 0 tile the polygon: every vertex in one
// piece, every crossing in one piece of each side, no index twice in a
// piece, each piece (vertices and crossings) on its side of the line, the
// pieces below first, the crossings in order along the line, and the areas
// of each side's pieces equal to the polygon's area on that side.
void Expect_Tiling(const Poly &p, const SplitResult &c, double lx0, double ly0, double lx1, double ly1,
                   const char *what, int index) {
  const int n = p.n();
  int crossings = 0;
  for (const auto &l : c.lists)
    for (int v : l) crossings = std::max(crossings, v - n + 1);
  ASSERT_GE(crossings, 2) << what << index;
  std::vector<int> vertex_uses(n, 0), below_uses(crossings, 0), above_uses(crossings, 0);
  double below_area = 0, above_area = 0;
  bool seen_above = false;
  for (int k = 0; k < c.pieces; ++k) {
    const auto &l = c.lists[k];
    const bool below = c.counts[k] < 0;
    EXPECT_FALSE(below && seen_above) << what << index << ": pieces below come first";
    seen_above = seen_above || !below;
    ASSERT_GE(l.size(), 3u) << what << index;
    EXPECT_GE(l[0], n) << what << index << ": a piece starts at a crossing";
    EXPECT_EQ(std::set<int>(l.begin(), l.end()).size(), l.size())
        << what << index << ": index repeated in piece " << k;
    std::vector<double> qx, qy;
    for (int v : l) {
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n + crossings);
      if (v < n) ++vertex_uses[v];
      else ++(below ? below_uses : above_uses)[v - n];
      const double side = Left_Of(lx0, ly0, lx1, ly1, c.x[v], c.y[v]);
      if (below) EXPECT_LE(side, 1e-9) << what << index << " piece " << k << " index " << v;
      else EXPECT_GE(side, -1e-9) << what << index << " piece " << k << " index " << v;
      qx.push_back(c.x[v]);
      qy.push_back(c.y[v]);
    }
    (below ? below_area : above_area) += std::fabs(Signed_Area(qx, qy));
  }
  for (int v = 0; v < n; ++v) EXPECT_EQ(vertex_uses[v], 1) << what << index << " vertex " << v;
  for (int k = 0; k < crossings; ++k) {
    EXPECT_EQ(below_uses[k], 1) << what << index << " crossing " << k;
    EXPECT_EQ(above_uses[k], 1) << what << index << " crossing " << k;
    if (k > 0) {
      const double dx = lx1 - lx0, dy = ly1 - ly0;
      EXPECT_LE((c.x[n + k - 1] - lx0) * dx + (c.y[n + k - 1] - ly0) * dy,
                (c.x[n + k] - lx0) * dx + (c.y[n + k] - ly0) * dy + 1e-9)
          << what << index << " crossing " << k;
    }
  }
  const double scale = 1 + std::fabs(Signed_Area(p.x, p.y));
  EXPECT_NEAR(below_area, Half_Plane_Area(p, lx0, ly0, lx1, ly1, -1), 1e-9 * scale)
      << what << index;
  EXPECT_NEAR(above_area, Half_Plane_Area(p, lx0, ly0, lx1, ly1, 1), 1e-9 * scale)
      << what << index;
}

TEST(SplitPolygonByLineProperty, RandomPolygonsAreTiledByTheirPieces) {
  // Star-shaped polygons of 5 to 16 vertices with radii varying enough for
  // a line to cross them many times; lines in every direction; capacities
  // from just enough for the vertices up to 14 crossings more.
  std::mt19937 rng(7802);
  int cut = 0, too_many = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const int n = Pick(rng, 5, 16);
    // Every angular gap below pi keeps the polygon star-shaped about its
    // centre, hence simple.
    std::vector<double> ang(n);
    for (int k = 0; k < n; ++k) ang[k] = 2 * kPi * (k + 0.8 * Unit(rng)) / n;
    const double cx = 10 * Unit(rng) - 5, cy = 10 * Unit(rng) - 5;
    Poly p;
    for (double a : ang) {
      const double r = 0.2 + 2.8 * Unit(rng);
      p.x.push_back(cx + r * std::cos(a));
      p.y.push_back(cy + r * std::sin(a));
    }
    const double dir = 2 * kPi * Unit(rng), off = 3 * Unit(rng) - 1.5;
    const double ux = std::cos(dir), uy = std::sin(dir);
    const double lx0 = cx - uy * off - 4 * ux, ly0 = cy + ux * off - 4 * uy;
    const double lx1 = lx0 + 8 * ux, ly1 = ly0 + 8 * uy;
    // The crossings: edges whose ends lie on different sides (vertices
    // nearly on the line are left out so that the count is unambiguous).
    int H = 0;
    bool clear = true;
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      const double di = Left_Of(lx0, ly0, lx1, ly1, p.x[i], p.y[i]);
      const double dj = Left_Of(lx0, ly0, lx1, ly1, p.x[j], p.y[j]);
      clear = clear && std::fabs(di) > 1e-7;
      H += (di > 0) != (dj > 0);
    }
    if (!clear) continue;
    const int room = Pick(rng, 1, 14);
    const SplitResult c = Split(p.x, p.y, lx0, ly0, lx1, ly1, n + room);
    const int expected = H == 0 ? 3 : H > room ? 2 : 0;
    ASSERT_EQ(c.result, expected) << "trial " << trial << " crossings " << H;
    if (c.result == 2) ++too_many;
    if (c.result != 0) continue;
    ++cut;
    Expect_Tiling(p, c, lx0, ly0, lx1, ly1, "trial ", trial);
    // The vertices come back in their own frame.
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(c.x[i], p.x[i], 1e-9);
      EXPECT_NEAR(c.y[i], p.y[i], 1e-9);
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(cut, 1500);
  EXPECT_GT(too_many, 50);
}

TEST(SplitPolygonByLineProperty, LatticePolygonsWithVerticesOnTheLine) {
  // Small lattice polygons cut along lattice lines (horizontal, vertical
  // and diagonal, often through vertices and along edges) or between them.
  std::mt19937 rng(1450);
  int cut = 0;
  for (int trial = 0; trial < 1500; ++trial) {
    const Poly p = Lattice_Polygon(rng, Pick(rng, 3, 8), 3);
    const int n = p.n();
    const double level = Pick(rng, -6, 6) / 2.0;
    const int kind = Pick(rng, 0, 5);
    const double dirs[6][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}};
    const double ux = dirs[kind][0], uy = dirs[kind][1];
    // The line through (0, level) for the horizontal and diagonal kinds,
    // through (level, 0) for the vertical ones.
    const double lx0 = (kind == 2 || kind == 3) ? level : 0;
    const double ly0 = (kind == 2 || kind == 3) ? 0 : level;
    const double lx1 = lx0 + 10 * ux, ly1 = ly0 + 10 * uy;
    const SplitResult c = Split(p.x, p.y, lx0, ly0, lx1, ly1, n + 20);
    ASSERT_TRUE(c.result == 0 || c.result == 3) << "trial " << trial;
    const double left = Half_Plane_Area(p, lx0, ly0, lx1, ly1, 1);
    const double right = Half_Plane_Area(p, lx0, ly0, lx1, ly1, -1);
    if (c.result == 3) {
      // Only a polygon wholly on one side (touching the line at most) has
      // fewer than two crossings.
      EXPECT_LT(std::min(left, right), 1e-9) << "trial " << trial;
      continue;
    }
    ++cut;
    Expect_Tiling(p, c, lx0, ly0, lx1, ly1, "trial ", trial);
    if (HasFailure()) return;
  }
  EXPECT_GT(cut, 500);
}

}  // namespace
