// Helpers shared by the modules of the plane polygon library (not part of
// its public interface).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "stelvo/geometry/polygon.h"
#include "stelvo/core/rounding.h"

namespace geo_detail {

// True when -1e-5 < d < 1e-5.
inline bool Is_Zero(double d) { return d > -GEO_TOLERANCE && d < GEO_TOLERANCE; }

// Slope of the line through two points; 1e100 for a vertical line.
inline double Slope(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  if (std::fabs(dx) < GEO_TOLERANCE) return GEO_INFINITE;
  return (y2 - y1) / dx;
}

inline bool Is_Parallel(double m1, double m2) { return std::fabs(m1 - m2) < GEO_TOLERANCE; }

// Intersection of line 1 (through (x1, y1), slope m1) and line 2 (through
// (x3, y3), slope m2) by slope and intercept. False when parallel. The y of
// the point comes from line 1's equation when neither line is vertical.
inline bool Cut_Lines(double x1, double y1, double m1, double x3, double y3, double m2,
                      double *x, double *y) {
  if (Is_Parallel(m1, m2)) return false;
  if (m1 == GEO_INFINITE) {
    *x = x1;
    *y = m2 * x1 + (y3 - m2 * x3);
  } else if (m2 == GEO_INFINITE) {
    *x = x3;
    *y = m1 * x3 + (y1 - m1 * x1);
  } else {
    const double b1 = y1 - m1 * x1;
    const double b2 = y3 - m2 * x3;
    *x = (b2 - b1) / (m1 - m2);
    *y = b1 + m1 * *x;
  }
  return true;
}

// v lies within the range of p and q (either order) at k decimals. Only the
// order with the smaller end first is tested: the other order can hold only
// where this one holds too (the differences and their rounding rise with
// their first term), and with a NaN end neither holds.
inline bool In_Range(double v, double p, double q, int k) {
  if (!(p <= q)) std::swap(p, q);
  return Rounds_Not_Above_Zero(p - v, k) && Rounds_Not_Above_Zero(v - q, k);
}

// (px, py) lies within the box of the segment (x1, y1)-(x2, y2) at k decimals.
inline bool In_Box(double px, double py, double x1, double y1, double x2, double y2, int k) {
  return In_Range(px, x1, x2, k) && In_Range(py, y1, y2, k);
}

// Both coordinate differences, made absolute and rounded to k decimals, are 0.
inline bool Same_Point(double xa, double ya, double xb, double yb, int k) {
  return Rounds_To_Zero(std::fabs(xa - xb), k) && Rounds_To_Zero(std::fabs(ya - yb), k);
}

// Signed area sum: twice the signed area of the closed polygon.
inline double Twice_Signed_Area(int n, const double *x, const double *y) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1 == n) ? 0 : i + 1;
    s += x[i] * y[j] - x[j] * y[i];
  }
  return s;
}

// Vertices of an offset chain of m points (closed polygon or open polyline)
// from its moved segments: segment k runs from (ax[k], ay[k]) to (bx[k],
// by[k]), from vertex k towards vertex k + 1 (the closing segment m - 1 back
// to vertex 0 when closed). Each vertex between segment p (ending at it) and
// segment q (starting at it) is found by join(p, q, &vx, &vy); the ends of an
// open chain are the moved end points. The results replace x[] and y[].
template <class Join>
void Assemble_Offset_Vertices(int m, bool closed, const double *ax, const double *ay,
                              const double *bx, const double *by, Join join, double *x,
                              double *y) {
  std::vector<double> nx(m), ny(m);
  for (int v = 1; v < m - 1; ++v) join(v - 1, v, &nx[v], &ny[v]);
  if (closed) {
    join(m - 1, 0, &nx[0], &ny[0]);
    join(m - 2, m - 1, &nx[m - 1], &ny[m - 1]);
  } else {
    nx[0] = ax[0]; ny[0] = ay[0];
    nx[m - 1] = bx[m - 2]; ny[m - 1] = by[m - 2];
  }
  std::copy(nx.begin(), nx.end(), x);
  std::copy(ny.begin(), ny.end(), y);
}

}  // namespace geo_detail
