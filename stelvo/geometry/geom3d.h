// Points in space: plane through three points, turning about the axes,
// distances, lines against planes, plane against plane, and the solid
// between two parallel hollow sections. A point is three doubles; a plane is
// a unit normal and a distance d with normal . P = d. Angles in radians.
#pragma once

// normal = (P2 - P1) x (P3 - P1) over its length; d = normal . P1.
void Plane_Through_Points(const double *p1, const double *p2, const double *p3, double *normal,
                          double *d);
// The point turned about z, then about y, then about x. Any output may be null.
void Rotate_Point_XYZ(double x, double y, double z, double ax, double ay, double az,
                      double *out_x, double *out_y, double *out_z);
void Rotate_Point_XYZ_To_Array(double *out, double x, double y, double z, double ax, double ay,
                               double az);
double Distance_3D(const double *p, const double *q);
// A + (B - A) / |B - A| * distance.
void Point_Along_Line_3D(double *out, const double *a, const double *b, double distance);
// arccos(|Qz - Pz| / |P - Q|); 0 when the length is 0 at 5 decimals.
double Line_Angle_To_Vertical(const double *p, const double *q);
// points: P, Q (the line) and R1, R2, R3 (the plane), 15 doubles. 0 and the
// intersection; 1 when the line is parallel to the plane (outputs untouched).
int Line_Plane_Intersection(const double *points, double *x, double *y, double *z);
// The intersection of the line (two points, 6 doubles) with the plane (three
// points, 9 doubles), without a parallel test.
void Line_Plane_Intersection_Points(double *out, const double *line, const double *plane);
// 1 and two points of the intersection line (the second one unit further
// along it); 0 when the planes are parallel (origin and origin + direction).
int Plane_Plane_Intersection(const double *plane1, const double *plane2, double *point,
                             double *second_point);
// Volume and centroid distance (from section 1) of the solid between two
// parallel sections at distance h, each an outer polygon less an inner one:
// outer sections with c1 points, inner sections with c2 points. Returns the
// address of the volume.
double *Frustum_Volume_Centroid(int c1, const double *outer1_x, const double *outer1_y, int c2,
                                const double *inner1_x, const double *inner1_y,
                                const double *outer2_x, const double *outer2_y,
                                const double *inner2_x, const double *inner2_y, double h,
                                double *centroid_distance, double *volume);
