#include "stelvo/geometry/vertical_levels.h"

#include <algorithm>

#include "stelvo/geometry/plane_detail.h"

using geo_detail::Is_Parallel;
using geo_detail::Slope;

namespace {

// Beyond this distance from a segment's abscissa range the box test at 8
// decimals fails whatever the rounding.
constexpr double kOutside = 1e-6;
// A span keeps this far inside its segment's abscissa range, beyond the
// widened ranges of the segments it meets at its ends.
constexpr double kInside = 2e-6;

// The part of In_Range with p as lower and q as upper end holds at both a
// and b; as each of its tests holds on a half-line of v, it then holds for
// every v between a and b.
bool Holds_Between(double a, double b, double p, double q) {
  auto at = [p, q](double v) {
    return Rounds_Not_Above_Zero(p - v, 8) && Rounds_Not_Above_Zero(v - q, 8);
  };
  return at(a) && at(b);
}

bool In_Range_Between(double a, double b, double p, double q) {
  return Holds_Between(a, b, p, q) || Holds_Between(a, b, q, p);
}

// The span of segment j, if it has one: inside its abscissa range, where
// no earlier segment's widened range reaches (the scan passes over those)
// and the box test holds at both ends; as the slope form is monotone in x,
// the test then holds on all of it.
void Add_Span(Vertical_Levels *v, size_t j) {
  const Vertical_Levels::Segment &s = v->segments[j];
  const double lo = std::min(s.x1, s.x2) + kInside, hi = std::max(s.x1, s.x2) - kInside;
  if (!(lo < hi)) return;
  for (size_t i = 0; i < j; ++i)
    if (!(v->segments[i].x_hi < lo || v->segments[i].x_lo > hi)) return;
  if (!In_Range_Between(lo, hi, s.x1, s.x2)) return;
  if (!In_Range_Between(s.m * lo + s.b, s.m * hi + s.b, s.y1, s.y2)) return;
  v->spans.push_back({lo, hi, s.m, s.b});
}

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
  // The spans are disjoint: each lies outside every earlier segment's range.
  v->spans.clear();
  for (size_t j = 0; j < v->segments.size(); ++j) Add_Span(v, j);
  std::sort(v->spans.begin(), v->spans.end(),
            [](const Vertical_Levels::Span &a, const Vertical_Levels::Span &b) { return a.lo < b.lo; });
}
