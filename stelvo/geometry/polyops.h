// Polygon-level operations of the plane polygon library: point in polygon,
// overlap area of two polygons, boundary length inside another polygon,
// clipping by a line, scaling, growing and offsetting, vertex clean-ups and
// self-intersection count. Polygons are closed implicitly (polygon.h).
#pragma once

// 0 outside, 1 inside, 2 on the boundary (within 1e-5 of an edge, or on a
// vertex); 0 when n < 1.
int Point_In_Polygon(int n, const double *x, const double *y, double px, double py);
// The same with the polygon's largest x and y given, for many points tested
// against one polygon.
int Point_In_Polygon_Max(int n, const double *x, const double *y, double max_x, double max_y,
                         double px, double py);
// Point_In_Polygon_Max(...) != 0: inside or on the boundary.
bool Point_In_Or_On_Polygon_Max(int n, const double *x, const double *y, double max_x, double max_y,
                                double px, double py);
// 1 when the overlap area is greater than 0. The area is sampled on a grid
// over the common box (100 cells on the shorter side, at most 200 on the
// longer); width and height are the extents of the cell centres lying in
// both polygons, -2e100 when there are none.
int Polygon_Overlap_Area(int na, const double *xa, const double *ya, int nb, const double *xb,
                         const double *yb, double *area, double *width, double *height);
double Polygon_Overlap_Area_Only(int na, const double *xa, const double *ya, int nb,
                                 const double *xb, const double *yb);
// Length of A's boundary lying inside or on B.
double Polygon_Boundary_Length_Inside(int na, const double *xa, const double *ya, int nb,
                                      const double *xb, const double *yb);
// Keeps the part of the polygon left of the line's direction in arrays
// resized with Alloc_Block (the caller owns and releases them). 1 when the
// line crosses at least one edge, else 0. A vertex on the line is appended
// twice, once from each of its edges.
int Clip_Polygon_By_Line(int n, const double *x, const double *y, const double *line_x,
                         const double *line_y, int *out_count, double **out_x, double **out_y);
// In place: centroid + factor * (vertex - centroid). Returns 0.
int Scale_Polygon_About_Centroid(int n, double *x, double *y, double factor);
// In place: vertices left of the centroid move left by dx, right of it right
// by dx (4 decimals; on it they stay); the same in y with dy. Returns 0.
int Grow_Polygon_From_Centroid(int n, double *x, double *y, double dx, double dy);
// In place: every vertex moves by d along the bisector of its corner, away
// from the polygon. Returns 0.
int Offset_Polygon_Vertices(int n, double *x, double *y, double d);
// Parallel offset in place by d to the left of each segment: a closed polygon
// for n > 0, an open polyline for n < 0; nothing when |n| < 2 or |n| > 99.
void Offset_Polygon_Parallel(double *x, double *y, int n, double d);
// Keeps the vertices where the boundary turns left or runs straight (one
// pass); the new count.
int Drop_Right_Turn_Vertices(int n, double *x, double *y);
// Drops every vertex that coincides with its successor at 5 decimals (the
// last compared with the first); the new count.
int Drop_Repeated_Vertices(int n, double *x, double *y);
// Crossings between non-neighbouring parts of the boundary.
int Count_Self_Intersections(int n, const double *x, const double *y, int closed);
