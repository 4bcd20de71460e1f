/*
 * Computes planes, distances, rotations and intersections in space, and the volume and centroid of
 * a body between two polygonal sections. Points are passed as three consecutive doubles, and
 * several of them follow one another in one array. The intersections rest on the small vector
 * helpers: a line meets a plane through a ratio of determinants, two planes through the cross
 * product of their unit normals. No state is kept between calls. Some functions report degenerate
 * input by their return value, others divide directly and rely on the caller's geometry.
 */
#include "stelvo/geometry/geom3d.h"

#include <cmath>

#include "stelvo/core/rounding.h"
#include "stelvo/geometry/section.h"

namespace {

// c must not be the same array as a or b, because its components are written while theirs are
// still being read.
inline void Cross(const double *a, const double *b, double *c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

inline double Dot(const double *a, const double *b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The triple product a . (b x c), which is zero when the three vectors lie in one plane.
inline double Det3(const double *a, const double *b, const double *c) {
  double bc[3];
  Cross(b, c, bc);
  return Dot(a, bc);
}

}  // namespace

// The plane is normal . x = d with a unit normal, right-handed in the order p1, p2, p3. The points
// must not be collinear, since len would be 0. (0,0,2), (1,0,2), (0,1,2) give the normal (0,0,1)
// and d = 2.
void Plane_Through_Points(const double *p1, const double *p2, const double *p3, double *normal,
                          double *d) {
  const double a[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
  const double b[3] = {p3[0] - p1[0], p3[1] - p1[1], p3[2] - p1[2]};
  double n[3];
  Cross(a, b, n);
  const double len = std::sqrt(Dot(n, n));
  for (int i = 0; i < 3; ++i) normal[i] = n[i] / len;
  *d = Dot(normal, p1);
}

// Turns about z, then y, then x, angles in radians; the order matters. (1,0,0) with az = ax = pi/2
// and ay = 0 first becomes (0,1,0), then (0,0,1); turning about x first would end at (0,1,0). Null
// outputs are skipped.
void Rotate_Point_XYZ(double x, double y, double z, double ax, double ay, double az,
                      double *out_x, double *out_y, double *out_z) {
  const double x1 = std::cos(az) * x - std::sin(az) * y;
  const double y1 = std::cos(az) * y + std::sin(az) * x;
  const double x2 = std::cos(ay) * x1 + std::sin(ay) * z;
  const double z1 = std::cos(ay) * z - std::sin(ay) * x1;
  const double y2 = std::cos(ax) * y1 - std::sin(ax) * z1;
  const double z2 = std::cos(ax) * z1 + std::sin(ax) * y1;
  if (out_x) *out_x = x2;
  if (out_y) *out_y = y2;
  if (out_z) *out_z = z2;
}

void Rotate_Point_XYZ_To_Array(double *out, double x, double y, double z, double ax, double ay,
                               double az) {
  Rotate_Point_XYZ(x, y, z, ax, ay, az, &out[0], &out[1], &out[2]);
}

double Distance_3D(const double *p, const double *q) {
  const double dx = p[0] - q[0], dy = p[1] - q[1], dz = p[2] - q[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// a and b must differ. The distance counts from a towards b; a negative one lies behind a, one
// above the length beyond b.
void Point_Along_Line_3D(double *out, const double *a, const double *b, double distance) {
  const double len = Distance_3D(a, b);
  for (int i = 0; i < 3; ++i) out[i] = a[i] + (b[i] - a[i]) / len * distance;
}

// The absolute value makes the order of the points irrelevant and keeps the angle between 0 and
// pi/2.
double Line_Angle_To_Vertical(const double *p, const double *q) {
  const double len = Distance_3D(p, q);
  if (Round_To_Decimals(len, 5) == 0) return 0;
  double c = std::fabs(q[2] - p[2]) / len;
  // Rounding can lift the quotient just above 1, where acos would give NaN.
  if (c > 1) c = 1;
  return std::acos(c);
}

// points holds the line's two points, then three of the plane. Answers 1 for a line parallel to
// the plane, leaving the outputs untouched, else 0.
int Line_Plane_Intersection(const double *points, double *x, double *y, double *z) {
  const double *p = points, *q = points + 3, *r1 = points + 6, *r2 = points + 9,
               *r3 = points + 12;
  const double d[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
  const double e1[3] = {r2[0] - r1[0], r2[1] - r1[1], r2[2] - r1[2]};
  const double e2[3] = {r3[0] - r1[0], r3[1] - r1[1], r3[2] - r1[2]};
  const double det = Det3(d, e1, e2);
  // det grows with the length of the line's segment and the size of the plane's triangle, so the
  // limit is not a pure angle.
  if (det > -1e-5 && det < 1e-5) return 1;
  const double w[3] = {r1[0] - p[0], r1[1] - p[1], r1[2] - p[2]};
  // t is not confined to 0..1, so the crossing may lie outside the segment. From (0,0,0) to
  // (0,0,2) against the plane z = 1, t is 1/2.
  const double t = Det3(w, e1, e2) / det;
  *x = p[0] + t * d[0];
  *y = p[1] + t * d[1];
  *z = p[2] + t * d[2];
  return 0;
}

// Same solution without the parallel test: the caller must ensure that the line is not parallel to
// the plane.
void Line_Plane_Intersection_Points(double *out, const double *line, const double *plane) {
  const double *p = line, *q = line + 3, *r1 = plane, *r2 = plane + 3, *r3 = plane + 6;
  const double d[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
  const double e1[3] = {r2[0] - r1[0], r2[1] - r1[1], r2[2] - r1[2]};
  const double e2[3] = {r3[0] - r1[0], r3[1] - r1[1], r3[2] - r1[2]};
  const double w[3] = {r1[0] - p[0], r1[1] - p[1], r1[2] - p[2]};
  const double t = Det3(w, e1, e2) / Det3(d, e1, e2);
  for (int i = 0; i < 3; ++i) out[i] = p[i] + t * d[i];
}

int Plane_Plane_Intersection(const double *plane1, const double *plane2, double *point,
                             double *second_point) {
  double n1[3], n2[3], d1, d2, u[3];
  Plane_Through_Points(plane1, plane1 + 3, plane1 + 6, n1, &d1);
  Plane_Through_Points(plane2, plane2 + 3, plane2 + 6, n2, &d2);
  Cross(n1, n2, u);
  const double ux2 = u[0] * u[0], uy2 = u[1] * u[1], uz2 = u[2] * u[2];
  const double tiny = 1e-20;
  // The coordinate with the largest component of u is set to 0, which gives the largest divisor.
  // For the planes z = 2 and x = 3, u is (0,1,0), so y = 0 and the point is (3,0,2).
  if (uz2 > ux2 && uz2 > uy2 && uz2 > tiny) {
    // z = 0: n1x x + n1y y = d1, n2x x + n2y y = d2 (determinant u_z).
    point[0] = (d1 * n2[1] - d2 * n1[1]) / u[2];
    point[1] = (n1[0] * d2 - n2[0] * d1) / u[2];
    point[2] = 0;
  } else if (uy2 > tiny && uy2 > ux2) {
    // y = 0: n1x x + n1z z = d1, n2x x + n2z z = d2 (determinant -u_y).
    const double det = -u[1];
    point[0] = (d1 * n2[2] - d2 * n1[2]) / det;
    point[1] = 0;
    point[2] = (n1[0] * d2 - n2[0] * d1) / det;
  } else if (ux2 > tiny) {
    // x = 0: n1y y + n1z z = d1, n2y y + n2z z = d2 (determinant u_x).
    point[0] = 0;
    point[1] = (d1 * n2[2] - d2 * n1[2]) / u[0];
    point[2] = (n1[1] * d2 - n2[1] * d1) / u[0];
  } else {
    // Parallel or coincident planes: the point is the origin and second_point holds the nearly
    // zero u, not a point of a line.
    for (int i = 0; i < 3; ++i) {
      point[i] = 0;
      second_point[i] = u[i];
    }
    return 0;
  }
  const double len = std::sqrt(ux2 + uy2 + uz2);
  // Otherwise the two points lie exactly one unit apart along the line.
  for (int i = 0; i < 3; ++i) second_point[i] = point[i] + u[i] / len;
  return 1;
}

// Inner polygons are holes taken off the outer ones. Corner i of one section must belong to corner
// i of the other, because the mixed terms pair x of one with y of the other. Sections of area 4
// and 1 at h = 3 give the volume (4 + 1 + 2) * 3 / 3 = 7.
double *Frustum_Volume_Centroid(int c1, const double *outer1_x, const double *outer1_y, int c2,
                                const double *inner1_x, const double *inner1_y,
                                const double *outer2_x, const double *outer2_y,
                                const double *inner2_x, const double *inner2_y, double h,
                                double *centroid_distance, double *volume) {
  const double a1 = Polygon_Area(c1, outer1_x, outer1_y) - Polygon_Area(c2, inner1_x, inner1_y);
  const double a2 = Polygon_Area(c1, outer2_x, outer2_y) - Polygon_Area(c2, inner2_x, inner2_y);
  const double mixed = Polygon_Area(c1, outer2_x, outer1_y) + Polygon_Area(c1, outer1_x, outer2_y) -
                       Polygon_Area(c2, inner2_x, inner1_y) - Polygon_Area(c2, inner1_x, inner2_y);
  // The centroid lies nearer the larger section: with A(t) = A1 (1-t)^2 +
  // M t (1-t) + A2 t^2 its distance from section 1 is
  // h/2 + h/2 (A2 - A1) / (M + 2 (A1 + A2)). The sign (A2 - A1) is the right
  // one (a pyramid with its apex at section 1 gives 3h/4, with its apex at
  // section 2 h/4); the form with (A1 - A2) would mirror the centroid.
  *centroid_distance = h / 2 + (h / 2) * (a2 - a1) / (mixed + 2 * (a1 + a2));
  *volume = (a1 + a2 + std::sqrt(a1 * a2)) * h / 3;
  return volume;
}
