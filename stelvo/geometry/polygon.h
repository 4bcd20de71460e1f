// Plane polygon library: shared conventions, orientation, frame transforms,
// direction angles, points on and offsets of lines, widths and small shapes.
//
// Point lists are a count n and two arrays x[] and y[] of n doubles; where a
// list is taken as a polygon it is closed implicitly from vertex n - 1 back to
// vertex 0. Coordinates and slopes compare with the absolute tolerance 1e-5
// (a difference d is zero when -1e-5 < d < 1e-5); a line with |x2 - x1| below
// the tolerance is vertical and has the slope marker 1e100. Angles are in
// radians unless a name says degrees.
#pragma once

// A point list of the library's convention, for callers that keep one as a
// record: count and two separate coordinate arrays (vertex i is x[i], y[i]).
struct Polygon_XY {
  int n;
  double *x;
  double *y;
};

// Absolute tolerance of the plane geometry.
constexpr double GEO_TOLERANCE = 1e-5;
// Markers of computed results: infinite (also the slope of a vertical line
// and the start of running extremes), not determined, automatic, missing
// width or extent (-2e100) and blank (-3e100).
constexpr double GEO_INFINITE = 1e100;
constexpr double GEO_NOT_DETERMINED = 2e100;
constexpr double GEO_AUTOMATIC = 3e100;
constexpr double GEO_BLANK = -3e100;

// ---- orientation and mirror -----------------------------------------------

// Reverses x[] and y[] in place when the signed area does not match the
// wanted orientation: flag bit 0 set wants counter-clockwise, clear wants
// clockwise. A polygon of zero area and n < 1 are left as they are.
void Orient_Polygon(int n, double *x, double *y, int flag);
void Orient_Polygon_Ccw(int n, double *x, double *y);
void Orient_Polygon_Cw(int n, double *x, double *y);
// out_x = x, out_y = c - y, the copy reversed when its signed area is
// negative, so the mirror image is always counter-clockwise.
void Mirror_Polygon(int n, const double *x, const double *y, double c, double *out_x,
                    double *out_y);

// ---- frame transforms (in place) ------------------------------------------

// Each point becomes its coordinates in the frame with origin (x0, y0) and
// x axis in direction a, times s.
void Rotate_Points_To_Frame(double *x, double *y, int n, double x0, double y0, double a,
                            double s);
// The inverse of Rotate_Points_To_Frame.
void Rotate_Points_From_Frame(double *x, double *y, int n, double x0, double y0, double a,
                              double s);
// Rotate_Points_To_Frame in place, and every coordinate rounded to int with
// halves away from zero into ix[] and iy[].
void Rotate_Points_To_Pixels(double *x, double *y, int n, double x0, double y0, double a,
                             double s, int *ix, int *iy);

// ---- angles ----------------------------------------------------------------

// Direction angle of the line from point 1 to point 2 in (-pi/2, 3pi/2]:
// atan(dy / dx), plus pi when x2 < x1; a vertical (or zero-length) line gives
// pi/2 when y2 > y1, else 3pi/2.
double Line_Angle(double x1, double y1, double x2, double y2);
// Direction in [0, 2pi), axis-parallel lines snapped within the tolerance.
double Line_Direction_Angle(double x1, double y1, double x2, double y2);
// Angle in [0, pi] between the directions of line 1 (points 1, 2) and line 2
// (points 3, 4); 0 when either line has no length.
double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4);
// Bisector of the smaller arc between two directions, in degrees, 0 or more.
double Mean_Direction_Deg(double a, double b);
double Mean_Direction_Rad(double a, double b);
// a plus 2pi as often as a (rounded to 4 decimals) is negative.
double Normalize_Angle_Positive(double a);

// ---- points and lines ------------------------------------------------------

// The point at distance d along the line's direction from point 1 (flag 0)
// or from point 2 (flag not 0); d may be negative.
void Point_On_Line_From_End(double x1, double y1, double x2, double y2, double d, int flag,
                            double *out_x, double *out_y);
// d > 0: d from point 1 along the direction; d <= 0: d from point 2. Returns
// 1 when |d| exceeds the length of the line (the point is written anyway).
int Point_On_Line_At_Distance(double x1, double y1, double x2, double y2, double d,
                              double *out_x, double *out_y);
// Moves both points by d along the line's left normal.
void Offset_Line_Parallel(double *x1, double *y1, double *x2, double *y2, double d);
// max - min of x cos a + y sin a over the points; 2e100 when n < 1.
double Projected_Width(int n, const double *x, const double *y, double a);
// Replaces every point by its orthogonal projection onto the line.
void Project_Points_On_Line(int n, double *x, double *y, double x1, double y1, double x2,
                            double y2);
// Distance of point P from the line through points 1 and 2.
double Point_To_Line_Distance(double px, double py, double x1, double y1, double x2, double y2);
// 2b - a.
double Reflect_Value(double a, double b);

// ---- shapes ----------------------------------------------------------------

// The regular n-gon of the circle's area, counter-clockwise from the vertex
// on the positive x side. Returns 0; n < 3 writes nothing.
int Circle_To_Polygon(double r, double x0, double y0, int n, double *out_x, double *out_y);
// The four corners counter-clockwise from the lower left.
void Rectangle_Corners(double w, double h, double cx, double cy, double *out_x, double *out_y);
// Extremes of the coordinates from the start values +-1e100. Returns 0.
int Bounding_Box(int n, const double *x, const double *y, double *xmin, double *ymin,
                 double *xmax, double *ymax);
