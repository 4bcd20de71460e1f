// Section values of a plane polygon: centroid, area, perimeter, static and
// second moments and product of inertia about the coordinate axes, and the
// equivalent rectangle about the principal axes.
//
// The polygon is closed implicitly (vertex n - 1 back to vertex 0). All sums
// run over the n edges with the edge term c_i = x_i y_(i+1) - x_(i+1) y_i.
// Results other than area and perimeter carry the sign of the orientation
// (positive counter-clockwise).
#pragma once

struct XY_Pair {
  double x;
  double y;
};

// Centroid; both outputs quiet not-a-number for n < 1. Returns 0.
int Polygon_Centroid(int n, const double *x, const double *y, double *cx, double *cy);
XY_Pair Polygon_Centroid_Pair(int n, const double *x, const double *y);
// |sum c_i / 2|; 0 for n < 1.
double Polygon_Area(int n, const double *x, const double *y);
// Sum of the n edge lengths, closing edge included; 0 for n < 1.
double Polygon_Perimeter(int n, const double *x, const double *y);
double Polygon_Static_Moment_X(int n, const double *x, const double *y);
double Polygon_Static_Moment_Y(int n, const double *x, const double *y);
double Polygon_Inertia_X(int n, const double *x, const double *y);
double Polygon_Inertia_Y(int n, const double *x, const double *y);
double Polygon_Inertia_XY(int n, const double *x, const double *y);
// Moves the polygon in place to its centroid and gives the rectangle about
// the principal axes with the polygon's area and ratio of principal moments:
// width along the principal axis u at `angle` (radians, counted
// counter-clockwise from x, -pi/4 .. pi/4), height across it. Equal principal
// moments give angle 0 and two sides of sqrt(A). n < 1: all three outputs
// not-a-number, arrays unchanged. Returns 0.
int Polygon_Section_Values(int n, double *x, double *y, double *width, double *height,
                           double *angle);
