// Plane geometry toolbox: intersections of two lines with their positions
// along both segments, area and centroid of a polygon, the cut of a polygon
// by a straight line into pieces on either side, distances, projections and
// offsets, a parity point-in-polygon test, circle vertices, circular
// segments, cuts of beam outlines and effective flange widths of T-beams.
//
// One absolute tolerance of 1e-5 serves every test here: a coordinate, a
// length, an area sum or a sine counts as zero strictly between -1e-5 and
// 1e-5. Lines are given as x[2], y[2]; angles handed in are in degrees.
#pragma once

// ---- intersections, area and centroid --------------------------------------

// 1 and the intersection of the two infinite lines; 0 parallel; -1
// coincident (outputs untouched on 0 and -1). A line without length counts
// as horizontal through its point.
int Line_Intersection_Param(double *x, double *y, const double *x1, const double *y1,
                            const double *x2, const double *y2);
// As Line_Intersection_Param; with 1 also the positions of the intersection
// along both segments (0 at the first point, 1 at the second).
int Line_Intersection_Fractions(double *x, double *y, const double *x1, const double *y1,
                                const double *x2, const double *y2, double *fraction1,
                                double *fraction2);
// Area and centroid; every output may be null. 1 computed (centroid 0 and
// the doubled signed area in the area output when the area is within the
// tolerance, or n <= 0 with outputs 0); 2 for a single point, whose
// coordinates are the centroid; 0 for n = 2 (outputs 0).
int Polygon_Area_Centroid(const double *x, const double *y, int n, double *cx, double *cy,
                          double *area);

// Cuts the polygon by the line into pieces on either side. The crossing
// points are appended to x[] and y[] behind the n vertices (index n + k for
// the k-th crossing along the line from its first point towards its
// second). Each piece is a closed list of indices into these arrays: a
// crossing, the vertices on its side, and further crossings in pairs where
// the piece runs along the line. `counts` holds one count per piece, first
// the pieces below the line (i.e. to its right, counts negative), then those
// above it (positive), each side in the order of the pieces' first
// crossings; `indices` holds all lists one after the other. A vertex lying
// on the line makes no crossing and belongs to the side the boundary comes
// from. x[] and y[] must hold `capacity` points (at most 20 crossings are
// traced), `counts` at least capacity entries and `indices` at least
// 2 * capacity.
// 0 done; 1 n < 3 or n >= capacity (nothing changed); 2 the crossing points
// do not fit; 3 fewer than two crossings (on 2 and 3 the piece count is 0).
int Split_Polygon_By_Line(int n, int capacity, double *x, double *y, double *line_x,
                          double *line_y, int *piece_count, int *counts, int *indices);

// ---- small tools ------------------------------------------------------------

// 0 both 0; 1 only a nonzero; with b nonzero 2 when a is 1 or 3, else 1.
int Code_Pair_Class(int a, int b);
// Length of the vector from point 1 to point 2 projected on the direction at
// `angle` degrees; 0 when the points coincide.
double Projection_On_Direction(double x1, double y1, double x2, double y2, double angle);
// Distance of point 3 from the line through points 1 and 2.
double Point_Line_Distance(double x1, double y1, double x2, double y2, double x3, double y3);
// Extent of the points along the direction, projections taken relative to
// P0; the indices of the extreme points. 0 when n <= 1 (indices untouched).
double Points_Extent_Along_Direction(const double *x, const double *y, int n, double angle,
                                     int *index_min, int *index_max);
// value0 + (value1 - value0) * projection of (point - P[k]) / length; 0 when
// the length is within the tolerance.
double Interpolate_Along_Direction(const double *x, const double *y, double angle, int k,
                                   double value0, double value1, double length, double px,
                                   double py);
// Copies the points without those equal to their predecessor; the first
// point is always kept. At most 99 points: for more nothing is copied and
// the count is 1.
void Remove_Repeated_Points(const double *x, const double *y, int n, double *out_x,
                            double *out_y, int *out_count);
// Moves the segment in place by d along its left normal.
void Offset_Segment(double *x, double *y, double d);
void Offset_Segment_Points(double *x0, double *y0, double *x1, double *y1, double d);
// 1 inside, 0 outside by the parity of ray crossings; 255 for n < 3.
int Point_In_Polygon_Parity(const double *x, const double *y, int n, double px, double py);
// Parallel offset in place (n > 0 closed polygon, n < 0 open polyline, at
// most 99 points). 1 done, 0 nothing to do.
int Offset_Polyline(double *x, double *y, int n, double d);
// As Offset_Polyline with one distance per edge (distances[i] for the edge
// from point i), after removing repeated points. flags[i] ends 1 for every
// input point kept and 0 for every point dropped as a repeat. The moved
// points are written back to x[], y[]; the result is their count (0 when
// nothing was done).
int Offset_Polyline_Variable(double *x, double *y, int n, const double *distances, int *flags);
// Sum of the n edge lengths with the closing edge; 0 unless 3 <= n <= 99.
double Closed_Polyline_Length(const double *x, const double *y, int n);

// ---- beam outlines, circles, flanges ----------------------------------------

// Outline kinds 0, 1 and 2 have 4, 10 and 12 vertices (a closed polygon in
// x[], y[]). The cut lies `depth` below the top of the outline. The part
// above the cut goes to out_x[], out_y[] (room for 14 points): the cut point
// on the edge leading down, the cut point on the edge leading up, then the
// vertices above the cut in the outline's order. The width is the length of
// the cut. Result: the vertex count; 0 when the cut misses the outline.
int Cut_Section_Outline(int kind, double depth, const double *x, const double *y,
                        double *out_x, double *out_y, double *width);
// Area of the part above the cut; 0 when the depth is within the tolerance,
// the whole area when the cut lies at or below the bottom.
double Section_Area_Above_Cut(int kind, double depth, const double *x, const double *y);
// 1 and n points on the circle, the first at the top, counter-clockwise; 0
// when n < 3 or the diameter is below 0.1.
int Circle_Vertices(int n, double diameter, double cx, double cy, double *out_x, double *out_y);
// Straight line through (x1, y1) and (x2, y2) at x; y1 + y2 / 2 (not the
// mean) when x1 equals x2 exactly.
double Interpolate_Linear(double x, double x1, double y1, double x2, double y2);
// 1 and area, chord and centroid distance from the centre of the circular
// segment of height h (less the inner circle's segment for a ring with inner
// radius r); 0 with outputs 0 when h <= 0 or h >= 2R.
int Circular_Segment_Values(double R, double r, double h, double *area, double *chord,
                            double *centroid_distance);
// Effective flange width after the older German tables. Span kinds: 0 single
// span, 1 end span, 2 inner span, 3 cantilever. The first transition zone
// lies at the start of the span, the second at its end. 1 computed, 0 when
// the span is 0.01 or less (outputs untouched).
int Effective_Flange_Width_88(int kind, double span, double position, double overhang,
                              double limit, double *field_width, double *support_width,
                              double *width_at_position, double *first_zone,
                              double *second_zone, double *ratio);
// Effective flange width after the EC 2 / DIN 1045-1 rule for one flange of
// overhang b_i plus the web width. 1 computed, 0 when b_i <= 0 (outputs 0).
int Effective_Flange_Width_EC(int kind, double span, double position, double overhang,
                              double web_width, double *web_part, double *field_width,
                              double *support_width, double *width_at_position);
