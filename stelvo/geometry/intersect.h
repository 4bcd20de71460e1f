// Intersections of lines, segments, rays, polylines and circles.
//
// Conventions of the plane polygon library (polygon.h): tolerance 1e-5,
// slope 1e100 for vertical lines, parallel when slopes differ by less than
// 1e-5, range tests at k decimals. Points handed as arrays are x[2], y[2].
#pragma once

#include <vector>

// ---- lines and segments ----------------------------------------------------

// 0 and the intersection of the two lines; 1 when parallel (point (0, 0)).
int Line_Intersection_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double *x, double *y);
// 1 when the intersection lies within both segments (5 decimals), else 0.
// The point is written whenever the lines are not parallel; parallel sets it
// to (0, 0).
int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double *x, double *y);
// Segment_Intersection with the ray (point 1 through point 2) cut at a far point.
int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double *x, double *y);
// 1 the line meets the segment (8 decimals); 0 it does not, or the segment is
// parallel and apart; 2 the segment lies on the line (point set to (0, 0)).
int Line_Segment_Intersection(double *x, double *y, const double *line_x, const double *line_y,
                              const double *seg_x, const double *seg_y);
// 1 when the segments are parallel and their ranges overlap, with the common
// x range [xa, xb] and y range [ya, yb]; else 0.
int Parallel_Segment_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double *xa, double *ya, double *xb,
                             double *yb);

// ---- with a circle (centre cx, cy, radius r) -------------------------------

// 0 miss; 1 touch (both outputs hold the foot point); 2 two points ordered
// along the line's direction. Outputs untouched on a miss.
int Line_Circle_Intersections(double cx, double cy, double r, const double *line_x,
                              const double *line_y, double *out_x, double *out_y);
// The same for the vertical line through (x, 0) and (x, 1).
int Vertical_Circle_Intersections(double cx, double cy, double r, double x, double *out_x,
                                  double *out_y);
// Crossing points within the segment in the segment's direction (0, 1 or 2);
// out arrays cleared first. With the ends flag clear no point at all is
// written when the first crossing coincides with the segment's first end or
// the second crossing with its second end (5 decimals).
int Segment_Circle_Intersections(double cx, double cy, double r, const double *seg_x,
                                 const double *seg_y, int ends, double *out_x, double *out_y);
int Segment_Circle_Intersections_All(double cx, double cy, double r, const double *seg_x,
                                     const double *seg_y, double *out_x, double *out_y);
int Ray_Circle_Intersections(double cx, double cy, double r, const double *ray_x,
                             const double *ray_y, double *out_x, double *out_y);
// Crossings of the open polyline with the circle; scanning stops after the
// segment at which 10 or more were found (so up to 11 are written). The
// closed flag is not read: the polyline is always taken open.
int Polyline_Circle_Intersections(int n, const double *x, const double *y, int closed,
                                  double cx, double cy, double r, double *out_x, double *out_y);
// An open polyline prepared for crossings with many circles: each segment's
// direction taken once.
struct Circle_Lines {
  std::vector<double> x, y, c, s;  // points; cos and sin of segment i (from point i - 1)
};
void Prepare_Circle_Lines(int n, const double *x, const double *y, Circle_Lines *p);
// The crossings Polyline_Circle_Intersections_Alloc finds, without a limit,
// into the caller's arrays of room for 2 (n - 1) points.
int Circle_Lines_Intersections(const Circle_Lines &p, double cx, double cy, double r, double *out_x,
                               double *out_y);
// The same without a limit into arrays resized with Alloc_Block (released
// and left null when nothing is found).
int Polyline_Circle_Intersections_Alloc(int n, const double *x, const double *y, double cx,
                                        double cy, double r, double **out_x, double **out_y);
// 2 on the circle (5 decimals), 1 inside, 0 outside.
int Point_Circle_Test(double cx, double cy, double r, double px, double py);

// ---- polylines with a line or a segment ------------------------------------

// Points (at most 10) where the line crosses the polyline (closed flag not 0:
// polygon); a point equal to the previously counted one is not counted again.
int Polyline_Line_Intersections(int n, const double *x, const double *y, int closed,
                                const double *line_x, const double *line_y, double *out_x,
                                double *out_y);
int Polyline_Line_Intersections_Alloc(int n, const double *x, const double *y, int closed,
                                      const double *line_x, const double *line_y,
                                      double **out_x, double **out_y);
// Points (at most 10, repeats included) where the segment crosses the polyline.
int Polyline_Segment_Intersections(int n, const double *x, const double *y, int closed,
                                   double x1, double y1, double x2, double y2, double *out_x,
                                   double *out_y);
int Polyline_Segment_Intersections_Alloc(int n, const double *x, const double *y, int closed,
                                         double x1, double y1, double x2, double y2,
                                         double **out_x, double **out_y);
int Polyline_Polyline_Intersections_Alloc(int na, const double *xa, const double *ya,
                                          int closed_a, int nb, const double *xb,
                                          const double *yb, int closed_b, double **out_x,
                                          double **out_y);

// ---- circles ---------------------------------------------------------------

// 1 when the circles overlap or touch, with the lens area, its width along
// the centre line and the common chord; 0 when apart (all outputs 0).
int Circle_Overlap(double r1, double r2, double d, double *area, double *width, double *chord);
double Circle_Overlap_Area(double r1, double r2, double d);
