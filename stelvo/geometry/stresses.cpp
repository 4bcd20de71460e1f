/*
 * Turns forces and moments into normal stresses of a polygon section, and moves a set of forces to
 * another point and frame. The vertex functions pick the components and signs and leave the sum
 * and the search for the extreme to Vertex_Stresses; the point functions evaluate the same
 * formulas for one point. Area and second moments are computed anew on every call and nothing is
 * kept between calls. Kern points come from the intercepts of the edge lines, once the polygon has
 * been shifted to its centroid.
 */
#include "stelvo/geometry/stresses.h"

#include <cmath>

#include "stelvo/geometry/geom3d.h"
#include "stelvo/geometry/intersect.h"
#include "stelvo/geometry/section.h"

namespace {

// Stress = normal / A + qx * x + qy * y at every vertex; the largest magnitude.
double Vertex_Stresses(double normal, double moment_x, double moment_y, int n, const double *x,
                       const double *y, double *stress) {
  if (n < 1) return 0;
  const double a = Polygon_Area(n, x, y);
  const double n_a = normal / a;
  double extreme = 0;
  for (int i = 0; i < n; ++i) {
    const double s = n_a + moment_x * x[i] + moment_y * y[i];
    if (stress) stress[i] = s;
    // Compared by magnitude but kept with its sign: stresses of 3 and -5 give -5.
    if (std::fabs(s) > std::fabs(extreme)) extreme = s;
  }
  return extreme;
}

}  // namespace

double Section_Stresses_At_Vertices(Force_Moment_Record f, int n, const double *x,
                                    const double *y, double *stress) {
  if (n < 1) return 0;
  const double ixx = Polygon_Inertia_X(n, x, y), iyy = Polygon_Inertia_Y(n, x, y);
  // The bending terms go in already divided by their second moments, so the helper has only to
  // multiply them by the coordinates.
  return Vertex_Stresses(f.Fz, f.My / iyy, -f.Mx / ixx, n, x, y, stress);
}

double Section_Stress_At_Point(Force_Moment_Record f, int n, const double *x, const double *y,
                               double px, double py) {
  if (n < 1) return 0;
  const double a = Polygon_Area(n, x, y);
  const double ixx = Polygon_Inertia_X(n, x, y), iyy = Polygon_Inertia_Y(n, x, y);
  return f.Fz / a + (f.My / iyy) * px - (f.Mx / ixx) * py;
}

double Member_Section_Stresses_At_Vertices(Force_Moment_Record f, int n, const double *x,
                                           const double *y, double *stress) {
  if (n < 1) return 0;
  const double ixx = Polygon_Inertia_X(n, x, y), iyy = Polygon_Inertia_Y(n, x, y);
  // Mz goes with Iyy here, because polygon x carries the member's y axis.
  return Vertex_Stresses(f.Fx, -f.Mz / iyy, f.My / ixx, n, x, y, stress);
}

double Member_Section_Stress_At_Point(Force_Moment_Record f, int n, const double *x,
                                      const double *y, double px, double py) {
  if (n < 1) return 0;
  const double a = Polygon_Area(n, x, y);
  const double ixx = Polygon_Inertia_X(n, x, y), iyy = Polygon_Inertia_Y(n, x, y);
  return f.Fx / a + (f.My / ixx) * py - (f.Mz / iyy) * px;
}

double Section_Stress_From_Values(double n, double my, double mz, double a, double iy,
                                  double iz, double y, double z) {
  return n / a + (my / iy) * z - (mz / iz) * y;
}

double Section_Stress_From_Values_Reversed(double n, double my, double mz, double a, double iy,
                                           double iz, double y, double z) {
  return n / a - (my / iy) * z + (mz / iz) * y;
}

void Section_Kern_Points(int n, double *x, double *y, double *kx, double *ky) {
  if (n < 1) return;
  double cx, cy;
  Polygon_Centroid(n, x, y, &cx, &cy);
  // The intercepts and second moments below have to refer to the centroid, so the shift comes
  // first.
  for (int i = 0; i < n; ++i) {
    x[i] -= cx;
    y[i] -= cy;
  }
  const double a = Polygon_Area(n, x, y);
  const double ixx = Polygon_Inertia_X(n, x, y), iyy = Polygon_Inertia_Y(n, x, y);
  // Example: a centred rectangle 2 wide and 4 high has A = 8 and Iyy = 2.667. Its edge at x = 1
  // gives x0 = 1 and no y intercept, so the kern point is (-0.333, 0): a sixth of the width, on
  // the side opposite the edge.
  for (int j = 0; j < n; ++j) {
    const int k = j + 1 == n ? 0 : j + 1;
    double x0, y0, dummy;
    // Where the edge's line meets the x axis and the y axis.
    const bool no_x = Line_Intersection_Slope(x[j], y[j], x[k], y[k], 1, 0, 2, 0, &x0, &dummy) != 0;
    const bool no_y = Line_Intersection_Slope(x[j], y[j], x[k], y[k], 0, 1, 0, 2, &dummy, &y0) != 0;
    // An edge parallel to an axis never meets it: its kern point lies on the
    // other axis.
    kx[j] = no_x ? 0 : -(iyy / a) / x0;
    ky[j] = no_y ? 0 : -(ixx / a) / y0;
  }
}

void Add_Force_Records(Force_Moment_Record *out, Force_Moment_Record f, Force_Moment_Record g) {
  // f and g are copies, so out may point to either operand.
  out->Fx = f.Fx + g.Fx;
  out->Fy = f.Fy + g.Fy;
  out->Fz = f.Fz + g.Fz;
  out->Mx = f.Mx + g.Mx;
  out->My = f.My + g.My;
  out->Mz = f.Mz + g.Mz;
}

void Transfer_Force_Components(double *fx, double *fy, double *fz, double *mx, double *my,
                               double *mz, double px, double py, double pz, double ax,
                               double ay, double az) {
  // M - p x F, taken with the unturned forces; it has to precede the turn, which overwrites fx, fy
  // and fz. Fz = 10 with px = 2 adds 20 to My.
  const double mx1 = *mx + pz * *fy - py * *fz;
  const double my1 = *my + px * *fz - pz * *fx;
  const double mz1 = *mz + py * *fx - px * *fy;
  Rotate_Point_XYZ(*fx, *fy, *fz, ax, ay, az, fx, fy, fz);
  Rotate_Point_XYZ(mx1, my1, mz1, ax, ay, az, mx, my, mz);
}

void Transfer_Force_Record(Force_Moment_Record *out, Force_Moment_Record f, double px,
                           double py, double pz, double ax, double ay, double az) {
  Force_Moment_Record r = f;
  Transfer_Force_Components(&r.Fx, &r.Fy, &r.Fz, &r.Mx, &r.My, &r.Mz, px, py, pz, ax, ay, az);
  *out = r;
}
