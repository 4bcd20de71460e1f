// Half-plane clip through the geometry library (see polygon_clip.h).
#include "stelvo/wall/polygon_clip.h"

// The library's robust rescaling trips a false "may be used uninitialized"
// in g++ 12 when its templates are instantiated in this file.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>

namespace {

namespace bg = boost::geometry;
using Punkt = bg::model::d2::point_xy<double>;
using Vieleck = bg::model::polygon<Punkt>;  // clockwise, closed
using Vielecke = bg::model::multi_polygon<Vieleck>;

constexpr double WEIT = 99999.0;  // reach of the half-plane beyond the line

Vieleck Geschlossen(const double* x, const double* z, int n) {
  Vieleck v;
  for (int i = 0; i < n; ++i) bg::append(v.outer(), Punkt(x[i], z[i]));
  // Closed and clockwise, whatever the caller's order.
  bg::correct(v);
  return v;
}

}  // namespace

int Clip_Polygon_By_Halfplane(int n, int capacity, double* x, double* z, const double line_x[2],
                              const double line_z[2], int* n_pieces, int* counts, int* indices) {
  *n_pieces = 0;
  const double theta = std::atan2(line_z[1] - line_z[0], line_x[1] - line_x[0]);
  // The region on the right of the line (below a left-to-right line); its
  // pieces count negative for a line drawn rightwards, as the cut's do.
  const double e = std::cos(theta) > 0.0 ? -WEIT : WEIT;
  const double dx = WEIT * std::sin(theta), dz = -WEIT * std::cos(theta);
  const double qx[4] = {line_x[0], line_x[1], line_x[1] + dx, line_x[0] + dx};
  const double qz[4] = {line_z[0], line_z[1], line_z[1] + dz, line_z[0] + dz};

  Vielecke stuecke;
  bg::intersection(Geschlossen(x, z, n), Geschlossen(qx, qz, 4), stuecke);
  int next = n, belegt = 0;
  for (const Vieleck& s : stuecke) {
    const auto& ring = s.outer();
    int punkte = static_cast<int>(ring.size());
    if (punkte > 1 && bg::equals(ring.front(), ring.back())) --punkte;
    if (punkte <= 0) continue;
    for (int i = 0; i < punkte; ++i) {
      if (next >= capacity) return 2;
      x[next] = ring[i].x();
      z[next] = ring[i].y();
      indices[belegt++] = next++;
    }
    counts[(*n_pieces)++] = e < 0.0 ? -punkte : punkte;
  }
  return *n_pieces == 0 ? 1 : 0;
}
