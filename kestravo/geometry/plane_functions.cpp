/*
 * Computes containment, parameters, cuts and interpolation for triangles and quadrilaterals in the
 * plane, taking floats and working mostly in double. The containment tests and their parameter
 * solvers take corners relative to the tested point, which is therefore the coordinate origin.
 * Triangle parameters u and v are the weights of the second and third corner, the first getting 1
 * - u - v; quadrilateral corners sit at (0, 0), (1, 0), (1, 1) and (0, 1). Quadrilateral cuts are
 * assembled from two triangle cuts.
 */
#include "kestravo/geometry/plane_functions.h"

#include <cmath>
#include <utility>

namespace geometry {

namespace {

// A point or vector in double precision.
struct P2 {
  double x, y;
};

P2 wide(const Vector2D& v) { return {v.x, v.y}; }
P2 operator-(const P2& a, const P2& b) { return {a.x - b.x, a.y - b.y}; }
// Twice the signed area of the triangle formed by the origin, a and b; positive when b lies
// counter-clockwise from a.
double cross(const P2& a, const P2& b) { return a.x * b.y - a.y * b.x; }

// +1 for 0 or more, else -1.
int signOrPlus(double m) { return m >= 0 ? 1 : -1; }

// True when every value lies strictly below 0, or every one strictly above.
template <int N>
bool allOnOneSide(const double (&values)[N]) {
  // A value of exactly 0 clears both flags, so a corner on an axis does not cause a rejection.
  bool below = true, above = true;
  for (double v : values) {
    below = below && v < 0;
    above = above && v > 0;
  }
  return below || above;
}

// The cross products of consecutive relative corners all of one sign, after
// the quick rejection by coordinates.
template <int N>
bool surrounds(const Vector2D (&corners)[N], double (&m)[N]) {
  double xs[N], ys[N];
  for (int i = 0; i < N; ++i) {
    xs[i] = corners[i].x;
    ys[i] = corners[i].y;
  }
  // If all corners lie on one side of an axis, the origin cannot be inside, and the cross products
  // are not needed.
  if (allOnOneSide(xs) || allOnOneSide(ys)) return false;
  for (int i = 0; i < N; ++i) m[i] = cross(wide(corners[i]), wide(corners[(i + 1) % N]));
  for (int i = 1; i < N; ++i)
    if (signOrPlus(m[i]) != signOrPlus(m[0])) return false;
  return true;
}

// The divisor l is twice the signed area of the triangle, so its sign cancels and both windings
// give the same parameters. Corners (-1, -1), (3, -1), (-1, 3) have the products 4, 8 and 4, so l
// = 16 and u = v = 0.25. A degenerate triangle gives 0, 0.
void parametersFromCrosses(double m1, double m3, double l, float uv[2]) {
  const bool usable = l != 0 && !std::isnan(l);
  uv[0] = usable ? float(m3 / l) : 0.0f;
  uv[1] = usable ? float(m1 / l) : 0.0f;
}

// One crossing of the segment with a triangle edge.
struct Crossing {
  // Here s is the fraction of the way from a to b, not yet a length; u and v are the triangle
  // parameters at the crossing.
  double s, u, v;
};

// Leaves s alone; the caller then sets it to exactly 0 or 1.
void moveToward(Crossing& from, const Crossing& to, double f) {
  from.u += f * (to.u - from.u);
  from.v += f * (to.v - from.v);
}

}  // namespace

bool pointInTriangle2D(const Vector2D& a, const Vector2D& b, const Vector2D& c, float* uv) {
  const Vector2D corners[3] = {a, b, c};
  double m[3];
  if (!surrounds(corners, m)) return false;
  if (uv) parametersFromCrosses(m[0], m[2], m[0] + m[1] + m[2], uv);
  return true;
}

// Makes no containment test, so the parameters can be negative or above 1 for a point outside.
void triangleParameters2D(const Vector2D& a, const Vector2D& b, const Vector2D& c, float uv[2]) {
  const double m1 = cross(wide(a), wide(b)), m2 = cross(wide(b), wide(c)), m3 = cross(wide(c), wide(a));
  parametersFromCrosses(m1, m3, m1 + m2 + m3, uv);
}

bool pointInQuadrilateral2D(const Vector2D& a, const Vector2D& b, const Vector2D& c, const Vector2D& d, float* uv) {
  const Vector2D corners[4] = {a, b, c, d};
  double m[4];
  if (!surrounds(corners, m)) return false;
  if (uv) inverseBilinear2D(a, b, c, d, uv);
  return true;
}

void inverseBilinear2D(const Vector2D& a, const Vector2D& b, const Vector2D& c, const Vector2D& d, float uv[2]) {
  const P2 pa = wide(a), e1 = wide(b) - pa, e3 = wide(d) - pa;
  const P2 k = {c.x - double(b.x) - d.x + a.x, c.y - double(b.y) - d.y + a.y};
  const double k2 = cross(k, e3), k1 = cross(e1, e3) + cross(k, pa), k0 = cross(e1, pa);
  double v;
  // With k2 near 0, as for a parallelogram, the equation is treated as linear, which avoids
  // dividing by k2.
  if (std::fabs(k2) <= 1e-6 * std::sqrt(e1.x * e1.x + e1.y * e1.y + e3.x * e3.x + e3.y * e3.y)) {
    v = k1 != 0 ? -k0 / k1 : 0.0;
  } else {
    // The roots are m plus or minus sqrt(disc); the one nearer to 0.5, the middle of the valid
    // range, is taken. Without a real root v becomes 0.
    const double m = -k1 / (2 * k2), disc = m * m - k0 / k2;
    if (disc < 0) v = 0;
    else v = m < 0.5 ? m + std::sqrt(disc) : m - std::sqrt(disc);
  }
  const double dx = e1.x + v * k.x, dy = e1.y + v * k.y;
  double u = 0;
  // Either coordinate equation yields u; the one with the larger divisor loses less precision. If
  // both divisors are 0, u stays 0.
  if (std::fabs(dx) > std::fabs(dy)) u = -(pa.x + v * e3.x) / dx;
  else if (dy != 0) u = -(pa.y + v * e3.y) / dy;
  uv[0] = float(u);
  uv[1] = float(v);
}

int32_t cutTriangle2D(const Vector2D& a, const Vector2D& b, const Vector2D& c0, const Vector2D& c1,
                      const Vector2D& c2, CutRecord* out, int32_t wanted) {
  const P2 pa = wide(a), d = wide(b) - pa;
  P2 c[3] = {wide(c0), wide(c1), wide(c2)};
  int sign[3];
  for (int i = 0; i < 3; ++i) {
    const double side = (c[i].x - pa.x) * d.y - (c[i].y - pa.y) * d.x;
    sign[i] = side > 0 ? 1 : -1;
    // A corner exactly on the line counts as side -1 and is moved to that side by a millionth of
    // the segment's length, so its position agrees with its sign.
    if (side == 0) c[i] = {c[i].x - 1e-6 * d.y, c[i].y + 1e-6 * d.x};
  }
  // Also taken when a equals b, since each side value is then 0 and the signs agree.
  if (sign[0] == sign[1] && sign[1] == sign[2]) return 0;

  Crossing found[2];
  int count = 0;
  for (int i = 0; i < 3 && count < 2; ++i) {
    const int j = (i + 1) % 3;
    if (sign[i] == sign[j]) continue;
    // Solves a + s * d = c[i] + w * e. The edge's ends lie on different sides of the line, so it
    // is not parallel to d and den is not 0.
    const P2 e = c[j] - c[i], rel = c[i] - pa;
    const double den = cross(d, e);
    const double s = cross(rel, e) / den, w = cross(rel, d) / den;
    // Translates w, the fraction along edge i, into triangle parameters: the edges run from (0, 0)
    // to (1, 0), on to (0, 1) and back to (0, 0).
    found[count++] = i == 0 ? Crossing{s, w, 0} : i == 1 ? Crossing{s, 1 - w, w} : Crossing{s, 0, 1 - w};
  }
  // Without a record to fill, the answer refers to the unbounded line; the segment's ends are
  // considered only below.
  if (!out || wanted < 1) return 1;

  Crossing first = found[0], second = found[1];
  if (second.s < first.s) std::swap(first, second);
  *out = {float(first.s), float(first.u), float(first.v), float(second.s), float(second.u), float(second.v)};
  // Merely touching the triangle with an end of the segment is no cut.
  if (second.s <= 0 || first.s >= 1) return 0;
  if (first.s < 0) {
    // The fraction needs the old first.s, so s is reset afterwards. Crossings at -0.5 and 1.5 move
    // first by 0.5 / 2 = 0.25 of the way; second then moves by 0.5 / 1.5, a third of the way back
    // to 0.
    moveToward(first, second, first.s / (first.s - second.s));
    first.s = 0;
  }
  if (second.s > 1) {
    moveToward(second, first, (second.s - 1) / (second.s - first.s));
    second.s = 1;
  }
  const double length = std::sqrt(d.x * d.x + d.y * d.y);
  *out = {float(first.s * length), float(first.u), float(first.v),
          float(second.s * length), float(second.u), float(second.v)};
  return 1;
}

int32_t cutTriangle2DParts(const Vector2D& a, const Vector2D& b, const Vector2D& c0, const Vector2D& c1,
                           const Vector2D& c2, float* sIn, float* uvIn, float* sOut, float* uvOut) {
  CutRecord cut;
  // A record is passed in any case, so the result takes the segment's ends into account even when
  // all output pointers are null.
  const int32_t result = cutTriangle2D(a, b, c0, c1, c2, &cut, 1);
  if (sIn) *sIn = cut.sIn;
  if (uvIn) {
    uvIn[0] = cut.uIn;
    uvIn[1] = cut.vIn;
  }
  if (sOut) *sOut = cut.sOut;
  if (uvOut) {
    uvOut[0] = cut.uOut;
    uvOut[1] = cut.vOut;
  }
  return result;
}

int32_t cutQuadrilateral2D(const Vector2D& a, const Vector2D& b, const Vector2D& c0, const Vector2D& c1,
                           const Vector2D& c2, const Vector2D& c3, CutRecord* out, int32_t wanted) {
  CutRecord pieces[2];
  int32_t count = 0;
  CutRecord cut;
  if (cutTriangle2D(a, b, c0, c1, c2, &cut, 1) == 1) {
    // The quadrilateral is split along the diagonal c0 to c2. In this half c1 is (1, 0) and c2 is
    // (1, 1), so u is the sum of both weights and v is that of c2.
    pieces[count++] = {cut.sIn, cut.uIn + cut.vIn, cut.vIn, cut.sOut, cut.uOut + cut.vOut, cut.vOut};
  }
  if (cutTriangle2D(a, b, c0, c2, c3, &cut, 1) == 1) {
    // Here c2 is (1, 1) and c3 is (0, 1), so the sum goes to v instead.
    pieces[count++] = {cut.sIn, cut.uIn, cut.uIn + cut.vIn, cut.sOut, cut.uOut, cut.uOut + cut.vOut};
  }
  if (count == 0 || !out || wanted < 1) return count;
  if (count == 1) {
    out[0] = pieces[0];
    return 1;
  }
  const bool secondFirst = pieces[1].sIn < pieces[0].sIn;
  const CutRecord& first = pieces[secondFirst ? 1 : 0];
  const CutRecord& second = pieces[secondFirst ? 0 : 1];
  if (wanted == 1) {
    // One record for two pieces runs from the earlier entry to the later exit, across the
    // diagonal.
    out[0] = {first.sIn, first.uIn, first.vIn, second.sOut, second.uOut, second.vOut};
    return 1;
  }
  out[0] = first;
  out[1] = second;
  return 2;
}

namespace {

// A triangle corner with its parameters.
struct RowCorner {
  double x, y, u, v;
};

// The corner at fraction f from p to q.
RowCorner between(const RowCorner& p, const RowCorner& q, double f) {
  return {p.x + f * (q.x - p.x), p.y + f * (q.y - p.y), p.u + f * (q.u - p.u), p.v + f * (q.v - p.v)};
}

// The ends are ordered by x, whichever edge they came from, and the parameters go with them. Each
// output may be null.
void writeRow(const RowCorner& p, const RowCorner& q, Interval* interval, float* lower, float* upper) {
  const RowCorner& lo = q.x < p.x ? q : p;
  const RowCorner& hi = q.x < p.x ? p : q;
  if (interval) *interval = Interval(float(lo.x), float(hi.x));
  if (lower) {
    lower[0] = float(lo.u);
    lower[1] = float(lo.v);
  }
  if (upper) {
    upper[0] = float(hi.u);
    upper[1] = float(hi.v);
  }
}

}  // namespace

bool crossTriangleRow2D(const Vector2D& p0, const Vector2D& p1, const Vector2D& p2, float y, Interval* interval,
                        float* lower, float* upper) {
  // The parameters are attached before sorting, so they still refer to p0, p1 and p2 afterwards.
  RowCorner c[3] = {{p0.x, p0.y, 0, 0}, {p1.x, p1.y, 1, 0}, {p2.x, p2.y, 0, 1}};
  // Ordered by height, lowest first; equal heights keep their order.
  for (int i = 1; i < 3; ++i)
    for (int j = i; j > 0 && c[j].y < c[j - 1].y; --j) std::swap(c[j], c[j - 1]);
  const RowCorner &low = c[0], &mid = c[1], &high = c[2];
  // Both limits are inclusive: a row through the lowest or highest corner counts as crossing.
  if (y < low.y || y > high.y) return false;
  if (!interval && !lower && !upper) return true;

  if (!(high.y > low.y)) {
    const RowCorner* left = &c[0];
    const RowCorner* right = &c[0];
    for (const RowCorner& corner : c) {
      if (corner.x < left->x) left = &corner;
      if (corner.x > right->x) right = &corner;
    }
    writeRow(*left, *right, interval, lower, upper);
  } else if (y == low.y && low.y < mid.y) {
    writeRow(low, low, interval, lower, upper);
  } else if (y == high.y && high.y > mid.y) {
    writeRow(high, high, interval, lower, upper);
  } else if (y == mid.y && y == low.y) {
    writeRow(low, mid, interval, lower, upper);
  } else if (y == mid.y && y == high.y) {
    writeRow(mid, high, interval, lower, upper);
  } else {
    // The edge from low to high spans the full height, so one end of the row is on it and the
    // other on one of the shorter edges. For (0, 0), (4, 2), (0, 4) and y = 1 the ends are x = 0
    // with (0, 0.25) and x = 2 with (0.5, 0).
    const RowCorner onLong = between(low, high, (y - low.y) / (high.y - low.y));
    const RowCorner onShort = y < mid.y    ? between(low, mid, (y - low.y) / (mid.y - low.y))
                              : y > mid.y  ? between(mid, high, (y - mid.y) / (high.y - mid.y))
                                           : mid;
    writeRow(onShort, onLong, interval, lower, upper);
  }
  return true;
}

Transform2D triangleParameterMap(const Vector2D& c0, const Vector2D& c1, const Vector2D& c2) {
  const P2 a = wide(c0), b = wide(c1), c = wide(c2);
  const double l = cross(a, b) + cross(b, c) + cross(c, a);
  if (l == 0 || std::isnan(l)) return Transform2D(0, 0, 0, 0, 0, 0);
  // The parameters of triangleParameters2D as a linear function of the point: two factors for u,
  // two for v, then both offsets.
  return Transform2D(float((c.y - a.y) / l), float((a.x - c.x) / l), float((a.y - b.y) / l), float((b.x - a.x) / l),
                     float(cross(c, a) / l), float(cross(a, b) / l));
}

void applyTriangleParameterMap(const Transform2D& map, const Vector2D& p, float uv[2]) {
  const Vector2D mapped = map.applyTo(p);
  uv[0] = mapped.x;
  uv[1] = mapped.y;
}

float interpolateOnTriangle(const Transform2D& map, const Vector2D& p, float w0, float w1, float w2) {
  float uv[2];
  applyTriangleParameterMap(map, p, uv);
  return float(w0 + (double(w1) - w0) * uv[0] + (double(w2) - w0) * uv[1]);
}

namespace {
// a moved by 360 degrees to within 180 of reference.
double nearAngle(double reference, double a) {
  // Corrects by one turn at most: reference 350 and a = 10 give 370, so blending takes the short
  // way round.
  if (reference - 180 > a) return a + 360;
  if (a > reference + 180) return a - 360;
  return a;
}
}  // namespace

float interpolateAngleOnTriangle(float a0, float a1, float a2, const float uv[2]) {
  // For a0 = 10, a1 = 350 and uv = (0.75, 0), a1 counts as -10, the blend is 2.5 - 7.5 = -5 and
  // the result is 355.
  const double r = a0 * (1.0 - uv[0] - uv[1]) + nearAngle(a0, a1) * uv[0] + nearAngle(a0, a2) * uv[1];
  return float(r < 0 ? r + 360 : r);
}

Vector2D trianglePoint2D(const Vector2D& c0, const Vector2D& c1, const Vector2D& c2, const float uv[2]) {
  const double w0 = 1.0 - uv[0] - uv[1];
  return {float(w0 * c0.x + uv[0] * double(c1.x) + uv[1] * double(c2.x)),
          float(w0 * c0.y + uv[0] * double(c1.y) + uv[1] * double(c2.y))};
}

Vector2D quadrilateralPoint2D(const Vector2D& c0, const Vector2D& c1, const Vector2D& c2, const Vector2D& c3,
                              const float uv[2]) {
  const double u = uv[0], v = uv[1];
  // The weights add up to 1 and follow the corner order that inverseBilinear2D solves for.
  const double w[4] = {(1 - u) * (1 - v), u * (1 - v), u * v, (1 - u) * v};
  return {float(w[0] * c0.x + w[1] * c1.x + w[2] * c2.x + w[3] * c3.x),
          float(w[0] * c0.y + w[1] * c1.y + w[2] * c2.y + w[3] * c3.y)};
}

}  // namespace geometry
