// Normal stresses in a plane polygon section from a normal force and two
// bending moments, kern points of a polygon section, and the transfer of a
// set of forces and moments to another point and frame in space.
//
// The second moments are taken about the coordinate origin without the
// product of inertia, so the polygon is expected about its centroid in its
// principal axes and counter-clockwise (a clockwise polygon turns the
// bending terms round).
#pragma once

// Forces and moments in one right-handed frame.
struct Force_Moment_Record {
  double Fx, Fy, Fz;
  double Mx, My, Mz;
};

// Section in the x-y plane: stress_i = Fz / A + (My / Iyy) x_i - (Mx / Ixx) y_i
// for every vertex into stress[] (which may be null). Returns the stress of
// largest magnitude (the first of equal magnitudes); 0 when n < 1.
double Section_Stresses_At_Vertices(Force_Moment_Record f, int n, const double *x,
                                    const double *y, double *stress);
double Section_Stress_At_Point(Force_Moment_Record f, int n, const double *x, const double *y,
                               double px, double py);
// Member section (polygon x, y are the member's y and z axes):
// stress_i = Fx / A + (My / Ixx) y_i - (Mz / Iyy) x_i.
double Member_Section_Stresses_At_Vertices(Force_Moment_Record f, int n, const double *x,
                                           const double *y, double *stress);
double Member_Section_Stress_At_Point(Force_Moment_Record f, int n, const double *x,
                                      const double *y, double px, double py);
// N / A + (My / Iy) z - (Mz / Iz) y.
double Section_Stress_From_Values(double n, double my, double mz, double a, double iy,
                                  double iz, double y, double z);
// N / A - (My / Iy) z + (Mz / Iz) y.
double Section_Stress_From_Values_Reversed(double n, double my, double mz, double a, double iy,
                                           double iz, double y, double z);
// One kern point per edge (kx[j], ky[j] for the edge from vertex j). The
// polygon is moved in place to its centroid and stays there. An edge parallel
// to an axis has its kern point on the other axis (that coordinate 0).
void Section_Kern_Points(int n, double *x, double *y, double *kx, double *ky);
// out = f + g component by component.
void Add_Force_Records(Force_Moment_Record *out, Force_Moment_Record f, Force_Moment_Record g);
// The moments taken about the point p (forces acting at the origin), then
// forces and moments turned by az about z, ay about y and ax about x.
void Transfer_Force_Record(Force_Moment_Record *out, Force_Moment_Record f, double px,
                           double py, double pz, double ax, double ay, double az);
void Transfer_Force_Components(double *fx, double *fy, double *fz, double *mx, double *my,
                               double *mz, double px, double py, double pz, double ax,
                               double ay, double az);
