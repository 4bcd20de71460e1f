/*
 * Computes area, perimeter, centroid and moments of a polygon as sums over its edges, the closing
 * edge included, in one pass per value. The moments refer to the coordinate origin and keep the
 * sign of the orientation, so clockwise lists give negated values. Polygon_Section_Values
 * therefore moves the points to their centroid first, then turns the moments into an equivalent
 * rectangle and its angle.
 */
#include "stelvo/geometry/section.h"

#include <cmath>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

inline int Next(int i, int n) { return i + 1 == n ? 0 : i + 1; }

// Twice the signed area of the triangle origin, i, j: positive when i to j runs counter-clockwise
// about the origin.
inline double Edge_Term(const double *x, const double *y, int i, int j) {
  return x[i] * y[j] - x[j] * y[i];
}

}  // namespace

int Polygon_Centroid(int n, const double *x, const double *y, double *cx, double *cy) {
  if (n < 1) {
    *cx = *cy = kNaN;
    return 0;
  }
  // s is twice the signed area; its sign cancels in the quotients, so either orientation gives the
  // same centroid. For the unit square at the origin s = 2 and sx = 3, hence cx = 3 / 6 = 0.5.
  double s = 0, sx = 0, sy = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    const double c = Edge_Term(x, y, i, j);
    s += c;
    sx += c * (x[i] + x[j]);
    sy += c * (y[i] + y[j]);
  }
  *cx = sx / (3 * s);
  *cy = sy / (3 * s);
  return 0;
}

XY_Pair Polygon_Centroid_Pair(int n, const double *x, const double *y) {
  XY_Pair p;
  Polygon_Centroid(n, x, y, &p.x, &p.y);
  return p;
}

double Polygon_Area(int n, const double *x, const double *y) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += Edge_Term(x, y, i, Next(i, n));
  return std::fabs(s / 2);
}

// Two points give twice their distance, out and back.
double Polygon_Perimeter(int n, const double *x, const double *y) {
  double p = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    p += std::hypot(x[j] - x[i], y[j] - y[i]);
  }
  return p;
}

double Polygon_Static_Moment_X(int n, const double *x, const double *y) {
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    s += Edge_Term(x, y, i, j) * (y[i] + y[j]);
  }
  return s / 6;
}

double Polygon_Static_Moment_Y(int n, const double *x, const double *y) {
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    s += Edge_Term(x, y, i, j) * (x[i] + x[j]);
  }
  return s / 6;
}

// Integral of y^2 over the area. The unit square at the origin sums to 1 + 3 = 4, giving 1/3.
double Polygon_Inertia_X(int n, const double *x, const double *y) {
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    s += Edge_Term(x, y, i, j) * (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]);
  }
  return s / 12;
}

double Polygon_Inertia_Y(int n, const double *x, const double *y) {
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    s += Edge_Term(x, y, i, j) * (x[i] * x[i] + x[i] * x[j] + x[j] * x[j]);
  }
  return s / 12;
}

double Polygon_Inertia_XY(int n, const double *x, const double *y) {
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    s += Edge_Term(x, y, i, j) *
         (2 * x[i] * y[i] + 2 * x[j] * y[j] + x[i] * y[j] + x[j] * y[i]);
  }
  return s / 24;
}

// The caller's x[] and y[] stay shifted to the centroid on return.
int Polygon_Section_Values(int n, double *x, double *y, double *width, double *height,
                           double *angle) {
  if (n < 1) {
    *width = *height = *angle = kNaN;
    return 0;
  }
  double cx, cy;
  Polygon_Centroid(n, x, y, &cx, &cy);
  for (int i = 0; i < n; ++i) {
    x[i] -= cx;
    y[i] -= cy;
  }
  const double A = Polygon_Area(n, x, y);
  const double ix = Polygon_Inertia_X(n, x, y);
  const double iy = Polygon_Inertia_Y(n, x, y);
  const double ixy = Polygon_Inertia_XY(n, x, y);
  // Only 0 / 0 must be kept from the quotient below; equal ix and iy with ixy not 0 give an
  // infinite quotient and alpha = +-pi/4.
  if (ix - iy == 0 && ixy == 0) {
    // Equal principal moments in every direction: a square of the area.
    *angle = 0;
    *height = std::sqrt(A);
    *width = A / *height;
    return 0;
  }
  // ix integrates y^2 and iy x^2: the axis u at alpha from x, counted
  // counter-clockwise, has tan 2 alpha = 2 ixy / (iy - ix).
  const double alpha = 0.5 * std::atan(2 * ixy / (iy - ix));
  *angle = alpha;
  // Second moments about u (of v^2) and about v (of u^2).
  const double c2 = std::cos(2 * alpha), s2 = std::sin(2 * alpha);
  // The rectangle keeps the area and the ratio iu / iv, in which the orientation's sign cancels.
  // Width 2 and height 4 give A = 8 and iu / iv = 4, so height = sqrt(8 * 2) = 4.
  const double iu = 0.5 * (ix + iy + (ix - iy) * c2) - ixy * s2;
  const double iv = 0.5 * (ix + iy + (iy - ix) * c2) + ixy * s2;
  *height = std::sqrt(A * std::sqrt(iu / iv));
  *width = A / *height;
  return 0;
}
