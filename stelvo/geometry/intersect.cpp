/*
 * Finds where lines, segments, rays and polylines meet each other or a circle, and measures how
 * far two circles overlap. Straight cuts take slopes, intersect the unbounded lines and then keep
 * a point only if it rounds into the box of each bounded piece. Circle cuts turn the line into
 * cosine and sine, solve in the line's own frame and apply the same box test. Two loops walk the
 * polylines and hand each point to a callback, which either fills the caller's fixed arrays or
 * collects a vector that is then copied into resized arrays. A polyline tested against many
 * circles is prepared once, and that preparation must come before the queries that read it.
 */
#include "stelvo/geometry/intersect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/geometry/circle_frame.h"
#include "stelvo/geometry/plane_detail.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/core/rounding.h"

using geo_detail::Cut_Lines;
using geo_detail::kCosUp;
using geo_detail::kSinUp;
using geo_detail::In_Box;
using geo_detail::Is_Parallel;
using geo_detail::Same_Point;
using geo_detail::Slope;

namespace {

const double kPi = 3.14159265358979323846;

struct Point {
  double x, y;
};

// Hands the points to the caller in arrays resized to hold them exactly, or
// releases the arrays when there are none.
int Hand_Over(const std::vector<Point> &pts, double **out_x, double **out_y) {
  if (pts.empty()) {
    Free_And_Null(out_x);
    Free_And_Null(out_y);
    return 0;
  }
  const int n = static_cast<int>(pts.size());
  // The blocks are sized in bytes, not in points: 3 points ask for 24 bytes in each array.
  const int bytes = n * static_cast<int>(sizeof(double));
  *out_x = static_cast<double *>(Alloc_Block(*out_x, bytes, 0));
  *out_y = static_cast<double *>(Alloc_Block(*out_y, bytes, 0));
  for (int i = 0; i < n; ++i) {
    (*out_x)[i] = pts[i].x;
    (*out_y)[i] = pts[i].y;
  }
  return n;
}

// The far end of a ray from (x1, y1) through (x2, y2).
void Far_Point(double x1, double y1, double x2, double y2, double reach, double *fx,
               double *fy) {
  // The reach has a floor of 1000, so the far end lies at least 1,000,000 away even when the
  // coordinates are small or negative: a reach of 50 gives 1,000,000 and a reach of 5000 gives
  // 5,000,000. Flag 0 measures that distance from the first point.
  Point_On_Line_From_End(x1, y1, x2, y2, 1000 * std::max(reach, 1000.0), 0, fx, fy);
}

// Number of segments of a polyline of n points, closed or open.
inline int Segment_Count(int n, int closed) {
  // A single point has no segment, even when closed. Two points closed give two segments, there
  // and back.
  if (n < 2) return 0;
  return closed ? n : n - 1;
}

// Crossings of the line with the polyline's segments, counted unless equal
// to the previous point counted at `decimals`, handed to add(x, y) in order
// until it answers false.
template <class Add>
void Line_Crossings(int n, const double *x, const double *y, int closed, const double *lx,
                    const double *ly, int decimals, Add add) {
  const double ml = Slope(lx[0], ly[0], lx[1], ly[1]);
  const int segs = Segment_Count(n, closed);
  // Without this flag a first crossing at the origin would look equal to the starting values of
  // last_x and last_y and be dropped.
  bool counted = false;
  double last_x = 0, last_y = 0;
  for (int i = 0; i < segs; ++i) {
    // The wrap to point 0 happens only for the closing segment, since an open polyline stops at i
    // = n - 2.
    const int j = (i + 1 == n) ? 0 : i + 1;
    const double ms = Slope(x[i], y[i], x[j], y[j]);
    double px, py;
    // A segment parallel to the line adds nothing, even when it lies on it; its ends can still be
    // reported by the neighbouring segments.
    if (!Cut_Lines(x[i], y[i], ms, lx[0], ly[0], ml, &px, &py)) continue;
    if (!In_Box(px, py, x[i], y[i], x[j], y[j], 8)) continue;
    // A crossing at a vertex is found by both segments that share it. On the unit square (0,0),
    // (1,0), (1,1), (0,1) the line y = x meets segments 1 and 2 at (1,1), and the second find is
    // skipped here. The test looks back one point only.
    if (counted && Same_Point(px, py, last_x, last_y, decimals)) continue;
    counted = true;
    last_x = px;
    last_y = py;
    if (!add(px, py)) break;
  }
}

// Crossings of the segment with the polyline's segments, repeats included.
std::vector<Point> Segment_Crossings(int n, const double *x, const double *y, int closed,
                                     double x1, double y1, double x2, double y2, int limit) {
  std::vector<Point> pts;
  const double mg = Slope(x1, y1, x2, y2);
  const int segs = Segment_Count(n, closed);
  for (int i = 0; i < segs; ++i) {
    const int j = (i + 1 == n) ? 0 : i + 1;
    const double ms = Slope(x[i], y[i], x[j], y[j]);
    double px, py;
    if (!Cut_Lines(x[i], y[i], ms, x1, y1, mg, &px, &py)) continue;
    // The cut is between unbounded lines, so the point must pass both boxes: this one for the
    // polyline's segment, the next for the given segment.
    if (!In_Box(px, py, x[i], y[i], x[j], y[j], 5)) continue;
    if (!In_Box(px, py, x1, y1, x2, y2, 5)) continue;
    pts.push_back({px, py});
    // A limit of 0 means no limit; otherwise the scan ends as soon as that many points are stored.
    if (limit > 0 && static_cast<int>(pts.size()) >= limit) break;
  }
  return pts;
}

// Drops the repeat that arises when the crossing sits on vertex 0 of a closed polyline, where the
// first and the closing segment both report it. The diagonal from (-1,-1) to (2,2) through the
// unit square yields (0,0), (1,1), (1,1), (0,0), and the last one is removed. The comparison is
// exact, and repeats at other vertices stay.
std::vector<Point> Segment_Crossings_All(int n, const double *x, const double *y, int closed,
                                         double x1, double y1, double x2, double y2) {
  std::vector<Point> pts = Segment_Crossings(n, x, y, closed, x1, y1, x2, y2, 0);
  if (closed && pts.size() >= 2 && pts.back().x == pts.front().x &&
      pts.back().y == pts.front().y)
    pts.pop_back();
  return pts;
}

// Crossings of the open polyline with the circle handed to add(x, y) in
// order; after each segment more(count) tells whether to go on. The line of
// segment i (from point i - 1) meets the circle as line(i, ox, oy) says.
template <class Line, class Add, class More>
int Circle_Crossings(int n, const double *x, const double *y, Line line, Add add, More more) {
  int count = 0;
  for (int i = 1; i < n; ++i) {
    const double sx[2] = {x[i - 1], x[i]}, sy[2] = {y[i - 1], y[i]};
    double ox[2], oy[2];
    // A miss and a mere touch both answer less than 2, so a segment tangent to the circle
    // contributes no point.
    if (line(i, ox, oy) < 2) continue;
    // The callback receives the count before it is raised, which is the next free slot of an
    // output array. Repeats are not filtered: a crossing at a shared vertex is handed over by both
    // segments.
    for (int k = 0; k < 2; ++k)
      if (In_Box(ox[k], oy[k], sx[0], sy[0], sx[1], sy[1], 5)) add(count++, ox[k], oy[k]);
    // The question comes after both points of a segment, so a limit can be passed by one point.
    if (!more(count)) break;
  }
  return count;
}

}  // namespace

int Line_Intersection_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double *x, double *y) {
  const double m1 = Slope(x1, y1, x2, y2);
  const double m2 = Slope(x3, y3, x4, y4);
  // The answer runs opposite to the segment functions below: here 0 means a point was found and 1
  // means parallel. Segment_Intersection depends on this.
  if (!Cut_Lines(x1, y1, m1, x3, y3, m2, x, y)) {
    *x = *y = 0;
    return 1;
  }
  return 0;
}

int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double *x, double *y) {
  // Parallel segments answer 0 even when they overlap; Parallel_Segment_Overlap covers that case.
  if (Line_Intersection_Slope(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0) return 0;
  // When a box test fails the point stays in *x and *y, so a caller must go by the return value
  // and not by the outputs.
  if (!In_Box(*x, *y, x1, y1, x2, y2, 5)) return 0;
  if (!In_Box(*x, *y, x3, y3, x4, y4, 5)) return 0;
  return 1;
}

int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double *x, double *y) {
  // This is the largest signed coordinate, not the largest magnitude; Far_Point's floor takes over
  // when all of them are small or negative.
  const double reach = std::max({x1, y1, x2, y2, x3, y3, x4, y4});
  double fx, fy;
  // The ray becomes a long segment that starts at point 1, so anything behind that point fails the
  // box test.
  Far_Point(x1, y1, x2, y2, reach, &fx, &fy);
  return Segment_Intersection(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

int Line_Segment_Intersection(double *x, double *y, const double *line_x, const double *line_y,
                              const double *seg_x, const double *seg_y) {
  const double ml = Slope(line_x[0], line_y[0], line_x[1], line_y[1]);
  const double ms = Slope(seg_x[0], seg_y[0], seg_x[1], seg_y[1]);
  if (!Cut_Lines(seg_x[0], seg_y[0], ms, line_x[0], line_y[0], ml, x, y)) {
    *x = *y = 0;
    // With the two parallel, one end of the segment is enough to tell whether it lies on the line
    // or beside it.
    const double dist = Point_To_Line_Distance(seg_x[0], seg_y[0], line_x[0], line_y[0],
                                               line_x[1], line_y[1]);
    return Round_To_Decimals(dist, 8) == 0 ? 2 : 0;
  }
  return In_Box(*x, *y, seg_x[0], seg_y[0], seg_x[1], seg_y[1], 8) ? 1 : 0;
}

int Parallel_Segment_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double *xa, double *ya, double *xb,
                             double *yb) {
  // Parallel is judged on the segments as given, before their coordinates
  // are ordered (ordering would make crossing diagonals look parallel).
  const double m1 = Slope(x1, y1, x2, y2);
  const double m2 = Slope(x3, y3, x4, y4);
  if (!Is_Parallel(m1, m2)) return 0;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x3 > x4) std::swap(x3, x4);
  if (y3 > y4) std::swap(y3, y4);
  // From here only ranges are compared, not whether sloped segments share one line: (0,0)-(2,2)
  // and (1,0)-(3,2) give x from 1 to 2 and y from 0 to 2. The outputs are therefore ranges and not
  // necessarily end points of a common piece.
  const double lo_x = std::max(x1, x3), hi_x = std::min(x2, x4);
  // Equal bounds pass, so segments that only touch end to end count as overlapping in a range of
  // zero length.
  if (lo_x > hi_x) return 0;
  double lo_y, hi_y;
  if (std::fabs(m1) >= GEO_TOLERANCE) {
    lo_y = std::max(y1, y3);
    hi_y = std::min(y2, y4);
    if (lo_y > hi_y) return 0;
  } else {
    // Horizontal segments must lie at exactly the same height; the y range then shrinks to that
    // one value.
    if (y1 != y3) return 0;
    lo_y = hi_y = y1;
  }
  *xa = lo_x;
  *xb = hi_x;
  *ya = lo_y;
  *yb = hi_y;
  return 1;
}

// cos and sin of the downward vertical direction (the upward one is kept
// with the crossings of verticals).
const double kCosDown = std::cos(3 * kPi / 2), kSinDown = std::sin(3 * kPi / 2);

namespace {

// The crossings of the circle with the line through (x0, y0) of direction
// (c, s), worked in the line's frame.
int Circle_Crossings_In_Frame(double cx, double cy, double r, double x0, double y0, double c,
                              double s, double *out_x, double *out_y) {
  // The first two arguments are the centre turned into the line's frame, along and across its
  // direction. For an upward line (c = 0, s = 1) the centre (3, 4) becomes 4 along and -3 across.
  return geo_detail::Frame_Crossings(cx * c + cy * s, cy * c - cx * s, r, x0, y0, c, s, out_x, out_y);
}

// cos and sin of a line's angle.
void Cos_Sin(double a, double *c, double *s) {
  // Exact comparison works because Line_Angle returns these very expressions for vertical lines
  // instead of a computed angle. A change to either side must be made to both.
  const bool up = a == kPi / 2, down = a == 3 * kPi / 2;
  *c = up ? kCosUp : down ? kCosDown : std::cos(a);
  *s = up ? kSinUp : down ? kSinDown : std::sin(a);
}

}  // namespace

int Line_Circle_Intersections(double cx, double cy, double r, const double *line_x,
                              const double *line_y, double *out_x, double *out_y) {
  double c, s;
  // The angle points from the line's first point to its second, which is what gives the two
  // crossings their order.
  Cos_Sin(Line_Angle(line_x[0], line_y[0], line_x[1], line_y[1]), &c, &s);
  return Circle_Crossings_In_Frame(cx, cy, r, line_x[0], line_y[0], c, s, out_x, out_y);
}

int Vertical_Circle_Intersections(double cx, double cy, double r, double x, double *out_x,
                                  double *out_y) {
  return Circle_Verticals_Intersections(Prepare_Circle_Verticals(cx, cy, r), x, out_x, out_y);
}

int Segment_Circle_Intersections(double cx, double cy, double r, const double *seg_x,
                                 const double *seg_y, int ends, double *out_x, double *out_y) {
  // Cleared before any return, so slots without a crossing read 0 whatever the outcome.
  out_x[0] = out_x[1] = out_y[0] = out_y[1] = 0;
  double px[2], py[2];
  if (Line_Circle_Intersections(cx, cy, r, seg_x, seg_y, px, py) < 2) return 0;
  // The crossings come ordered along the segment, so each is compared with its own end only. For
  // the unit circle at the origin and the segment (-1,0)-(3,0), the first crossing (-1,0) is the
  // first end: with ends 0 the result is 0, although (1,0) lies inside the segment, and with ends
  // 1 it is 2.
  if (!ends && (Same_Point(px[0], py[0], seg_x[0], seg_y[0], 5) ||
                Same_Point(px[1], py[1], seg_x[1], seg_y[1], 5)))
    return 0;
  int count = 0;
  // Kept points are packed from slot 0, so when only the second crossing lies in the segment it is
  // still written first.
  for (int k = 0; k < 2; ++k) {
    if (!In_Box(px[k], py[k], seg_x[0], seg_y[0], seg_x[1], seg_y[1], 5)) continue;
    out_x[count] = px[k];
    out_y[count] = py[k];
    ++count;
  }
  return count;
}

int Segment_Circle_Intersections_All(double cx, double cy, double r, const double *seg_x,
                                     const double *seg_y, double *out_x, double *out_y) {
  return Segment_Circle_Intersections(cx, cy, r, seg_x, seg_y, 1, out_x, out_y);
}

int Ray_Circle_Intersections(double cx, double cy, double r, const double *ray_x,
                             const double *ray_y, double *out_x, double *out_y) {
  const double reach = std::max({ray_x[0], ray_x[1], ray_y[0], ray_y[1]});
  double sx[2] = {ray_x[0], 0}, sy[2] = {ray_y[0], 0};
  // Only the second point is replaced; the ray's start stays as given and bounds the result on
  // that side.
  Far_Point(ray_x[0], ray_y[0], ray_x[1], ray_y[1], reach, &sx[1], &sy[1]);
  return Segment_Circle_Intersections(cx, cy, r, sx, sy, 1, out_x, out_y);
}

namespace {

// The line of segment i of the polyline with the circle.
auto Segment_Lines(const double *x, const double *y, double cx, double cy, double r) {
  // The capture copies the two pointers, not the points, so the arrays must outlive the returned
  // function.
  return [=](int i, double *ox, double *oy) {
    const double sx[2] = {x[i - 1], x[i]}, sy[2] = {y[i - 1], y[i]};
    return Line_Circle_Intersections(cx, cy, r, sx, sy, ox, oy);
  };
}

}  // namespace

int Polyline_Circle_Intersections(int n, const double *x, const double *y, int /*closed*/,
                                  double cx, double cy, double r, double *out_x,
                                  double *out_y) {
  return Circle_Crossings(
      n, x, y, Segment_Lines(x, y, cx, cy, r),
      [&](int i, double px, double py) {
        // The slot is the running count. With 9 points found, one more segment may add two, so
        // both arrays need room for 11.
        out_x[i] = px;
        out_y[i] = py;
      },
      [](int count) { return count < 10; });
}

void Prepare_Circle_Lines(int n, const double *x, const double *y, Circle_Lines *p) {
  // The points are copied, so the caller's arrays may change or go once this returns. A negative n
  // is treated as 0 and leaves everything empty.
  p->x.assign(x, x + std::max(0, n));
  p->y.assign(y, y + std::max(0, n));
  p->c.assign(std::max(0, n), 0.0);
  p->s.assign(std::max(0, n), 0.0);
  // Entry i belongs to the segment from point i - 1 to point i, so c[0] and s[0] keep their 0 and
  // are not read.
  for (int i = 1; i < n; ++i) {
    // The same angle and cosine route as in Line_Circle_Intersections, so that prepared and direct
    // queries work with equal directions.
    const double a = Line_Angle(x[i - 1], y[i - 1], x[i], y[i]);
    Cos_Sin(a, &p->c[i], &p->s[i]);
  }
}

// Flattened: the crossings in each segment's frame and their box tests
// inlined into the segment loop (every slip circle asks for them).
[[gnu::flatten]] int Circle_Lines_Intersections(const Circle_Lines &p, double cx, double cy,
                                                double r, double *out_x, double *out_y) {
  // The line's crossings lie on the circle (a touch within 1e-5 of it) and
  // the box test at 5 decimals keeps none beyond 1e-5 of the segment's box:
  // a segment whose box lies this far beyond the circle's keeps none.
  constexpr double kFar = 1e-3;
  return Circle_Crossings(
      static_cast<int>(p.x.size()), p.x.data(), p.y.data(),
      [&](int i, double *ox, double *oy) {
        const double x1 = p.x[i - 1], x2 = p.x[i], y1 = p.y[i - 1], y2 = p.y[i];
        // Cheap rejection before the frame is solved; answering 0 makes Circle_Crossings move on
        // to the next segment. For a centre at x = 10 and radius 2, a segment starting at x =
        // 12.002 is skipped, while one at 12.0005 is worked out in full.
        if (std::min(x1, x2) > cx + r + kFar || std::max(x1, x2) < cx - r - kFar ||
            std::min(y1, y2) > cy + r + kFar || std::max(y1, y2) < cy - r - kFar)
          return 0;
        return Circle_Crossings_In_Frame(cx, cy, r, x1, y1, p.c[i], p.s[i], ox, oy);
      },
      [&](int i, double px, double py) {
        out_x[i] = px;
        out_y[i] = py;
      },
      [](int) { return true; });
}

int Polyline_Circle_Intersections_Alloc(int n, const double *x, const double *y, double cx,
                                        double cy, double r, double **out_x, double **out_y) {
  std::vector<Point> pts;
  Circle_Crossings(
      n, x, y, Segment_Lines(x, y, cx, cy, r),
      [&](int, double px, double py) { pts.push_back({px, py}); },
      [](int) { return true; });
  return Hand_Over(pts, out_x, out_y);
}

int Point_Circle_Test(double cx, double cy, double r, double px, double py) {
  // Signed distance from the rim: negative inside, positive outside.
  const double e = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - r;
  // The rim is tested first so that a point within rounding of it answers 2 on either side. With
  // radius 5 about the origin, (3, 4.000001) is about 0.0000008 outside and counts as on the
  // circle.
  if (Rounds_To_Zero(std::fabs(e), 5)) return 2;
  if (Rounds_Below_Zero(e, 5)) return 1;
  return 0;
}

int Polyline_Line_Intersections(int n, const double *x, const double *y, int closed,
                                const double *line_x, const double *line_y, double *out_x,
                                double *out_y) {
  int count = 0;
  Line_Crossings(n, x, y, closed, line_x, line_y, 5, [&](double px, double py) {
    out_x[count] = px;
    out_y[count] = py;
    // The point is already stored when the count is raised, so the scan ends right after the tenth
    // and ten slots are enough.
    return ++count < 10;
  });
  return count;
}

int Polyline_Line_Intersections_Alloc(int n, const double *x, const double *y, int closed,
                                      const double *line_x, const double *line_y,
                                      double **out_x, double **out_y) {
  std::vector<Point> pts;
  // Repeats are judged at 6 decimals here and at 5 in the fixed-array version. Neighbouring finds
  // 0.000004 apart are one point there and two here, so the two functions can return different
  // counts.
  Line_Crossings(n, x, y, closed, line_x, line_y, 6, [&](double px, double py) {
    pts.push_back({px, py});
    return true;
  });
  return Hand_Over(pts, out_x, out_y);
}

int Polyline_Segment_Intersections(int n, const double *x, const double *y, int closed,
                                   double x1, double y1, double x2, double y2, double *out_x,
                                   double *out_y) {
  // Takes the unfiltered crossings, so a hit on vertex 0 of a closed polyline can appear both
  // first and last, unlike in the allocating version.
  const std::vector<Point> pts = Segment_Crossings(n, x, y, closed, x1, y1, x2, y2, 10);
  for (size_t i = 0; i < pts.size(); ++i) {
    out_x[i] = pts[i].x;
    out_y[i] = pts[i].y;
  }
  return static_cast<int>(pts.size());
}

int Polyline_Segment_Intersections_Alloc(int n, const double *x, const double *y, int closed,
                                         double x1, double y1, double x2, double y2,
                                         double **out_x, double **out_y) {
  return Hand_Over(Segment_Crossings_All(n, x, y, closed, x1, y1, x2, y2), out_x, out_y);
}

int Polyline_Polyline_Intersections_Alloc(int na, const double *xa, const double *ya,
                                          int closed_a, int nb, const double *xb,
                                          const double *yb, int closed_b, double **out_x,
                                          double **out_y) {
  std::vector<Point> all;
  const int segs = Segment_Count(na, closed_a);
  for (int i = 0; i < segs; ++i) {
    const int j = (i + 1 == na) ? 0 : i + 1;
    // Points follow the segments of the first polyline, but within one such segment they come in
    // the order of the second polyline's segments, not sorted along the first.
    const std::vector<Point> pts =
        Segment_Crossings_All(nb, xb, yb, closed_b, xa[i], ya[i], xa[j], ya[j]);
    for (size_t k = 0; k < pts.size(); ++k) {
      // A crossing at a vertex of the first polyline ends one batch and may open the next. Only
      // the first point of a batch is compared, exactly, with the last one stored; other repeats
      // remain.
      if (k == 0 && !all.empty() && pts[0].x == all.back().x && pts[0].y == all.back().y)
        continue;
      all.push_back(pts[k]);
    }
  }
  return Hand_Over(all, out_x, out_y);
}

int Circle_Overlap(double r1, double r2, double d, double *area, double *width, double *chord) {
  *area = *width = *chord = 0;
  // Width of the lens along the centre line. Touching circles give 0 here and go on to return 1
  // with a zero area.
  const double w = r1 + r2 - d;
  if (w < 0) return 0;
  *width = w;
  // A circle lies wholly inside the other when its far side does not reach
  // beyond the other's rim.
  if (r1 + d <= r2) {
    *area = kPi * r1 * r1;
    *width = *chord = 2 * r1;
    return 1;
  }
  // Together with the test above this also catches d = 0, since one radius is then not larger than
  // the other, so the division by d further down never meets a zero distance.
  if (r2 + d <= r1) {
    *area = kPi * r2 * r2;
    *width = *chord = 2 * r2;
    return 1;
  }
  // Heron's formula for the triangle with sides r1, r2 and d. Its height over d is half the chord,
  // hence chord = 4 * area / d. For r1 = r2 = 5 and d = 8: s = 9, the product is 144, the
  // triangle's area 12 and the chord 6; the lens area comes to about 8.175.
  const double s = (r1 + r2 + d) / 2;
  // Rounding can push the product just below 0 when the circles barely touch, which would make the
  // square root NaN.
  const double heron = std::max(0.0, s * (s - r1) * (s - r2) * (s - d));
  const double c = 4 * std::sqrt(heron) / d;
  // The angle the chord spans at the centre. The cap at 1 keeps asin defined when rounding makes
  // the chord slightly longer than the diameter.
  const double a1 = 2 * std::asin(std::min(1.0, c / (2 * r1)));
  const double a2 = 2 * std::asin(std::min(1.0, c / (2 * r2)));
  double s1 = r1 * r1 / 2 * (a1 - std::sin(a1));
  double s2 = r2 * r2 / 2 * (a2 - std::sin(a2));
  // asin yields only the smaller piece cut off by the chord. When the smaller circle's centre lies
  // between the other centre and the chord, the lens holds its larger piece instead, and reach <
  // r1 (or r2) detects that. For r1 = 5, r2 = 3, d = 3 the chord is about 5.53 and reach about
  // 4.08, below 5, so s2 becomes the full circle less the small piece.
  const double reach = std::sqrt(d * d + c * c / 4);
  if (r2 < r1 && reach < r1) s2 = kPi * r2 * r2 - s2;
  if (r1 < r2 && reach < r2) s1 = kPi * r1 * r1 - s1;
  *area = s1 + s2;
  *chord = c;
  return 1;
}

double Circle_Overlap_Area(double r1, double r2, double d) {
  double area, width, chord;
  // The return value can be ignored because the area is set to 0 before the test for circles that
  // lie apart.
  Circle_Overlap(r1, r2, d, &area, &width, &chord);
  return area;
}
