#include "stelvo/geometry/vertical_levels.h"

#include <algorithm>

#include "stelvo/geometry/plane_detail.h"

using geo_detail::Is_Parallel;
using geo_detail::Slope;

namespace {

// Beyond this distance from a segment's abscissa range the box test at 8
// decimals fails whatever the rounding.
constexpr double kOutside = 1e-6;

}  // namespace

void Prepare_Vertical_Levels(int n, const double *x, const double *y, Vertical_Levels *v) {
  v->segments.clear();
  for (int i = 0; i + 1 < n; ++i) {
    const double m = Slope(x[i], y[i], x[i + 1], y[i + 1]);
    // A vertical line runs parallel to a vertical segment: no crossing.
    if (Is_Parallel(m, GEO_INFINITE)) continue;
    v->segments.push_back({x[i], y[i], x[i + 1], y[i + 1], m, y[i] - m * x[i],
                           std::min(x[i], x[i + 1]) - kOutside, std::max(x[i], x[i + 1]) + kOutside});
  }
}
