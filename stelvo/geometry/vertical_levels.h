// A polyline prepared for the levels of many vertical lines: each segment's
// slope, intercept and abscissa range taken once, so that a level costs a
// scan of comparisons. The level found is the double the first point of
// Polyline_Line_Intersections gives for the vertical line at x.
#pragma once

#include <vector>

#include "stelvo/geometry/plane_detail.h"

struct Vertical_Levels {
  struct Segment {
    double x1, y1, x2, y2;  // the segment as given
    double m, b;            // slope and intercept of its line
    double x_lo, x_hi;      // its abscissa range widened beyond the box test
  };
  // An abscissa range over which the first crossing is certainly on one
  // segment, found there by its slope form: the scan's answer without the
  // scan and its box test.
  struct Span {
    double lo, hi;  // the range, closed
    double m, b;    // the segment's slope and intercept
  };
  std::vector<Segment> segments;  // crossable ones only (not vertical)
  std::vector<Span> spans;        // disjoint, ascending
};

// Prepares the open polyline of n points.
void Prepare_Vertical_Levels(int n, const double *x, const double *y, Vertical_Levels *v);

// Level of the first crossing of the vertical at x with the polyline; false
// when it misses the polyline. Inline: slices ask for levels in their loop.
inline bool First_Vertical_Level(const Vertical_Levels &v, double x, double *level) {
  for (const Vertical_Levels::Span &s : v.spans) {
    if (x < s.lo) break;
    if (x > s.hi) continue;
    *level = s.m * x + s.b;
    return true;
  }
  for (const Vertical_Levels::Segment &s : v.segments) {
    if (x < s.x_lo || x > s.x_hi) continue;
    // The intersection as the slope form cuts a line with a vertical one.
    const double y = s.m * x + s.b;
    if (!geo_detail::In_Box(x, y, s.x1, s.y1, s.x2, s.y2, 8)) continue;
    *level = y;
    return true;
  }
  return false;
}
