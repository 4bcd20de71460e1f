// Crossings of a circle with a line worked in the line's frame, and a circle
// prepared for the crossings with many vertical lines: its centre taken
// into the frame of the vertical direction once, so that a vertical costs
// its own few products (the slices of a slip circle ask for dozens).
#pragma once

#include <algorithm>
#include <cmath>

#include "stelvo/core/rounding.h"

namespace geo_detail {

// cos and sin of the upward vertical direction, the angle of every vertical
// line.
inline const double kCosUp = std::cos(3.14159265358979323846 / 2);
inline const double kSinUp = std::sin(3.14159265358979323846 / 2);

// The crossings of the circle of radius r with the line through (x0, y0) of
// direction (c, s); (uc, vc) is the centre (cx, cy) in the line's frame,
// cx c + cy s and cy c - cx s. 0 miss, 1 touch (both outputs the foot), 2
// two points along the direction.
inline int Frame_Crossings(double uc, double vc, double r, double x0, double y0, double c, double s,
                           double *out_x, double *out_y) {
  const double v1 = y0 * c - x0 * s;
  const double dist = vc - v1;
  const double e = std::fabs(dist) - r;
  if (!Rounds_Not_Above_Zero(e, 5)) return 0;
  if (Rounds_To_Zero(std::fabs(e), 5)) {
    out_x[0] = out_x[1] = uc * c - v1 * s;
    out_y[0] = out_y[1] = uc * s + v1 * c;
    return 1;
  }
  const double h = std::sqrt(std::max(0.0, r * r - dist * dist));
  const double u[2] = {uc - h, uc + h};
  for (int k = 0; k < 2; ++k) {
    out_x[k] = u[k] * c - v1 * s;
    out_y[k] = u[k] * s + v1 * c;
  }
  return 2;
}

}  // namespace geo_detail

struct Circle_Verticals {
  double r, uc, vc;
};

inline Circle_Verticals Prepare_Circle_Verticals(double cx, double cy, double r) {
  using geo_detail::kCosUp;
  using geo_detail::kSinUp;
  return {r, cx * kCosUp + cy * kSinUp, cy * kCosUp - cx * kSinUp};
}

// The crossings of the circle with the vertical line through (x, 0) and
// (x, 1), as Vertical_Circle_Intersections finds them.
inline int Circle_Verticals_Intersections(const Circle_Verticals &p, double x, double *out_x,
                                          double *out_y) {
  return geo_detail::Frame_Crossings(p.uc, p.vc, p.r, x, 0.0, geo_detail::kCosUp, geo_detail::kSinUp,
                                     out_x, out_y);
}
