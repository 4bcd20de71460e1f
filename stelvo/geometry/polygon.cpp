/*
 * Orients, mirrors, rotates, projects and measures points, lines and polygons in the plane. Many
 * of the line functions share one pattern: take the line's angle, turn the points into a frame
 * with u along the line and v across it, change one of the two, and turn back. Angles are in
 * radians except in the functions that work in degrees. Nothing is kept between calls; results go
 * to output arguments or replace the caller's arrays in place.
 */
#include "stelvo/geometry/polygon.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "stelvo/geometry/plane_detail.h"
#include "stelvo/core/rounding.h"

using geo_detail::Twice_Signed_Area;

namespace {

const double kPi = 3.14159265358979323846;

// Turns (x, y) into the frame of direction a: u along, v across.
inline void To_Line_Frame(double a, double x, double y, double *u, double *v) {
  // All points of one line share the same v, which the functions below use to move along a line or
  // across it. Positive v lies to the left of direction a.
  const double c = std::cos(a), s = std::sin(a);
  *u = x * c + y * s;
  *v = y * c - x * s;
}

// Undoes To_Line_Frame, provided the same angle is passed to both.
inline void From_Line_Frame(double a, double u, double v, double *x, double *y) {
  const double c = std::cos(a), s = std::sin(a);
  *x = u * c - v * s;
  *y = u * s + v * c;
}

// Rounds to int with halves away from zero, held within the int range.
inline int Round_Half_Away(double v) {
  const double r = v >= 0 ? v + 0.5 : v - 0.5;
  // The negated comparison also catches NaN, which becomes 0. Converting a double outside the int
  // range is undefined, so both bounds are checked before the cast. Within them 2.5 gives 3 and
  // -2.5 gives -3.
  if (!(r < static_cast<double>(INT_MAX))) return r != r ? 0 : INT_MAX;
  if (!(r > static_cast<double>(INT_MIN))) return INT_MIN;
  return static_cast<int>(r);
}

}  // namespace

void Orient_Polygon(int n, double *x, double *y, int flag) {
  if (n < 1) return;
  const double a = Twice_Signed_Area(n, x, y);
  // Only the lowest bit of the flag counts: set asks for counter-clockwise, clear for clockwise.
  const bool want_ccw = (flag & 1) != 0;
  // A polygon of zero area has no sense of rotation and is left as it is. Reversal makes the
  // former last point the first.
  if ((want_ccw && a < 0) || (!want_ccw && a > 0)) {
    std::reverse(x, x + n);
    std::reverse(y, y + n);
  }
}

void Orient_Polygon_Ccw(int n, double *x, double *y) { Orient_Polygon(n, x, y, 1); }

void Orient_Polygon_Cw(int n, double *x, double *y) { Orient_Polygon(n, x, y, 0); }

void Mirror_Polygon(int n, const double *x, const double *y, double c, double *out_x,
                    double *out_y) {
  if (n < 1) return;
  for (int i = 0; i < n; ++i) {
    out_x[i] = x[i];
    // Mirrors about the height c / 2: with c = 10, y = 3 becomes 7.
    out_y[i] = c - y[i];
  }
  // Mirroring flips the sense of rotation, and the result is brought to counter-clockwise whatever
  // the input was. After a reversal, output point i is no longer the image of input point i.
  if (Twice_Signed_Area(n, out_x, out_y) < 0) {
    std::reverse(out_x, out_x + n);
    std::reverse(out_y, out_y + n);
  }
}

void Rotate_Points_To_Frame(double *x, double *y, int n, double x0, double y0, double a,
                            double s) {
  const double c = std::cos(a), sn = std::sin(a);
  for (int i = 0; i < n; ++i) {
    // Both differences are taken before x[i] is overwritten, since the new y needs the old x.
    const double dx = x[i] - x0, dy = y[i] - y0;
    x[i] = s * (c * dx + sn * dy);
    y[i] = s * (c * dy - sn * dx);
  }
}

void Rotate_Points_From_Frame(double *x, double *y, int n, double x0, double y0, double a,
                              double s) {
  const double c = std::cos(a), sn = std::sin(a);
  for (int i = 0; i < n; ++i) {
    // Reverses Rotate_Points_To_Frame for the same origin, angle and scale; s must not be 0.
    const double u = x[i] / s, v = y[i] / s;
    x[i] = x0 + c * u - sn * v;
    y[i] = y0 + sn * u + c * v;
  }
}

void Rotate_Points_To_Pixels(double *x, double *y, int n, double x0, double y0, double a,
                             double s, int *ix, int *iy) {
  // The caller's x and y are changed too: they keep the unrounded frame coordinates afterwards.
  Rotate_Points_To_Frame(x, y, n, x0, y0, a, s);
  for (int i = 0; i < n; ++i) {
    ix[i] = Round_Half_Away(x[i]);
    iy[i] = Round_Half_Away(y[i]);
  }
}

double Line_Angle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  if (std::fabs(dx) >= GEO_TOLERANCE) {
    double a = std::atan((y2 - y1) / dx);
    // atan cannot tell a line from its reverse, so half a turn is added when it runs to the left:
    // (0,0) to (-1,1) gives -pi/4 + pi = 3pi/4. Results lie between -pi/2 and 3pi/2.
    if (x2 < x1) a += kPi;
    return a;
  }
  // Near-vertical lines snap to one of two exact values, which Cos_Sin in intersect.cpp compares
  // against. Two coincident points also end here and give 3pi/2.
  return y2 > y1 ? kPi / 2 : 3 * kPi / 2;
}

double Line_Direction_Angle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) < GEO_TOLERANCE) return dy > 0 ? kPi / 2 : 3 * kPi / 2;
  if (std::fabs(dy) < GEO_TOLERANCE) return dx > 0 ? 0.0 : kPi;
  double a = std::atan2(dy, dx);
  // Brings the result into 0 to 2pi, unlike Line_Angle: (0,0) to (1,-1) gives 7pi/4 here and -pi/4
  // there.
  if (a < 0) a += 2 * kPi;
  return a;
}

double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4) {
  const double ax = x2 - x1, ay = y2 - y1, bx = x4 - x3, by = y4 - y3;
  const double q = (ax * ax + ay * ay) * (bx * bx + by * by);
  if (!(q > 0)) return 0.0;  // a line without length has no direction
  double c = (ax * bx + ay * by) / std::sqrt(q);
  c = std::clamp(c, -1.0, 1.0);  // rounding may push the cosine beyond 1
  // The angle runs from 0 to pi and depends on the order of the points: reversing one line turns
  // the angle a into pi - a.
  return std::atan2(std::sqrt(1 - c * c), c);
}

namespace {

// Adds 360 while the angle, rounded to 3 decimals, is negative.
double Lift_Degrees(double a) {
  // Minus infinity would never leave the loop below.
  if (!std::isfinite(a)) return a;
  // Shortens the loop for far negative angles; fmod keeps the sign, so -3700 becomes -100 and then
  // 260. Angles of 360 and more are not reduced.
  if (a < -3600) a = std::fmod(a, 360.0);
  while (Round_To_Decimals(a, 3) < 0) a += 360;
  return a;
}

}  // namespace

double Mean_Direction_Deg(double a, double b) {
  a = Lift_Degrees(a);
  b = Lift_Degrees(b);
  const double s = std::min(a, b), l = std::max(a, b);
  double mean = (s + l) / 2;
  // More than half a turn apart, the plain mean points the opposite way. For 10 and 300 the mean
  // 155 drops to -25 and is lifted to 335, midway across north-of-zero.
  if (Round_To_Decimals(l - s, 3) > 180) mean -= 180;
  return Lift_Degrees(mean);
}

double Mean_Direction_Rad(double a, double b) {
  return Mean_Direction_Deg(a * 180 / kPi, b * 180 / kPi) * kPi / 180;
}

double Normalize_Angle_Positive(double a) {
  if (!std::isfinite(a)) return a;
  // The same shortening as in Lift_Degrees, in radians. Positive angles pass unchanged, so 7 stays
  // 7.
  if (a < -1000) a = std::fmod(a, 2 * kPi);
  while (Round_To_Decimals(a, 4) < 0) a += 2 * kPi;
  return a;
}

void Point_On_Line_From_End(double x1, double y1, double x2, double y2, double d, int flag,
                            double *out_x, double *out_y) {
  const double a = Line_Angle(x1, y1, x2, y2);
  double u, v;
  if (flag == 0) To_Line_Frame(a, x1, y1, &u, &v);
  else To_Line_Frame(a, x2, y2, &u, &v);
  // On the line (0,0)-(10,0) with d = 3, flag 0 gives (3,0) and any other flag gives (13,0).
  From_Line_Frame(a, u + d, v, out_x, out_y);
}

int Point_On_Line_At_Distance(double x1, double y1, double x2, double y2, double d,
                              double *out_x, double *out_y) {
  // A positive d counts forward from the first point, a negative one back from the second: on
  // (0,0)-(10,0), 3 gives (3,0) and -3 gives (7,0). Zero gives the second point.
  Point_On_Line_From_End(x1, y1, x2, y2, d, d > 0 ? 0 : 1, out_x, out_y);
  const double length = std::hypot(x2 - x1, y2 - y1);
  // 1 reports that the point lies beyond the segment; it is written all the same.
  return std::fabs(d) > length ? 1 : 0;
}

void Offset_Line_Parallel(double *x1, double *y1, double *x2, double *y2, double d) {
  // The angle is taken once, before the first point moves; taken again in between it would belong
  // to a different line.
  const double a = Line_Angle(*x1, *y1, *x2, *y2);
  double u, v;
  To_Line_Frame(a, *x1, *y1, &u, &v);
  From_Line_Frame(a, u, v + d, x1, y1);
  To_Line_Frame(a, *x2, *y2, &u, &v);
  From_Line_Frame(a, u, v + d, x2, y2);
}

double Projected_Width(int n, const double *x, const double *y, double a) {
  if (n < 1) return GEO_NOT_DETERMINED;
  const double c = std::cos(a), s = std::sin(a);
  // The bounds start reversed so that the first point sets both. A 4 by 2 upright rectangle
  // measures 4 for a = 0 and 2 for a = pi/2.
  double lo = GEO_INFINITE, hi = -GEO_INFINITE;
  for (int i = 0; i < n; ++i) {
    const double p = x[i] * c + y[i] * s;
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
  return hi - lo;
}

void Project_Points_On_Line(int n, double *x, double *y, double x1, double y1, double x2,
                            double y2) {
  const double a = Line_Angle(x1, y1, x2, y2);
  double u, line_v;
  To_Line_Frame(a, x1, y1, &u, &line_v);
  for (int i = 0; i < n; ++i) {
    double v;
    To_Line_Frame(a, x[i], y[i], &u, &v);
    // Keeps each point's position along the line and gives it the line's own v, which drops it at
    // a right angle onto the unbounded line.
    From_Line_Frame(a, u, line_v, &x[i], &y[i]);
  }
}

double Point_To_Line_Distance(double px, double py, double x1, double y1, double x2, double y2) {
  const double a = Line_Angle(x1, y1, x2, y2);
  // The difference in v between the point and the line's second point, so the distance is to the
  // unbounded line, not to the segment.
  return std::fabs((py - y2) * std::cos(a) - (px - x2) * std::sin(a));
}

double Reflect_Value(double a, double b) { return 2 * b - a; }

int Circle_To_Polygon(double r, double x0, double y0, int n, double *out_x, double *out_y) {
  if (n < 3) return 0;  // no polygon of the circle's area has fewer corners
  const double phi = 2 * kPi / n;
  // Widens the radius so that the polygon, not the circle through its corners, has the area pi
  // r^2. For n = 4 and r = 1, R is about 1.2533 and the area 2 R^2 equals pi.
  const double R = r * std::sqrt(phi / std::sin(phi));
  for (int k = 0; k < n; ++k) {
    out_x[k] = x0 + R * std::cos(k * phi);
    out_y[k] = y0 + R * std::sin(k * phi);
  }
  return 0;
}

void Rectangle_Corners(double w, double h, double cx, double cy, double *out_x, double *out_y) {
  // The corners run counter-clockwise from the one with the smallest x and y, given a positive w
  // and h.
  out_x[0] = cx - w / 2; out_y[0] = cy - h / 2;
  out_x[1] = cx + w / 2; out_y[1] = cy - h / 2;
  out_x[2] = cx + w / 2; out_y[2] = cy + h / 2;
  out_x[3] = cx - w / 2; out_y[3] = cy + h / 2;
}

int Bounding_Box(int n, const double *x, const double *y, double *xmin, double *ymin,
                 double *xmax, double *ymax) {
  *xmin = *ymin = GEO_INFINITE;
  *xmax = *ymax = -GEO_INFINITE;
  // With no points the loop does not run and the minimum stays above the maximum, which marks an
  // empty box; the return value is 0 either way.
  for (int i = 0; i < n; ++i) {
    *xmin = std::min(*xmin, x[i]);
    *xmax = std::max(*xmax, x[i]);
    *ymin = std::min(*ymin, y[i]);
    *ymax = std::max(*ymax, y[i]);
  }
  return 0;
}
