// A polyline prepared for the levels of many vertical lines: each segment's
// slope, intercept and abscissa range taken once, so that a level costs a
// scan of comparisons. The level found is the double the first point of
// Polyline_Line_Intersections gives for the vertical line at x.
#pragma once

#include <vector>

struct Vertical_Levels {
  struct Segment {
    double x1, y1, x2, y2;  // the segment as given
    double m, b;            // slope and intercept of its line
    double x_lo, x_hi;      // its abscissa range widened beyond the box test
  };
  std::vector<Segment> segments;  // crossable ones only (not vertical)
};

// Prepares the open polyline of n points.
void Prepare_Vertical_Levels(int n, const double *x, const double *y, Vertical_Levels *v);

// Level of the first crossing of the vertical at x with the polyline; false
// when it misses the polyline.
bool First_Vertical_Level(const Vertical_Levels &v, double x, double *level);
