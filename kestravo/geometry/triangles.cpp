/*
 * Implements triangle and quadrilateral elements in space and in the plane. ElementCorners holds
 * pointers to the corner points and asks them for positions and values during a query. A parameter
 * pair uv becomes one weight per corner, and those weights interpolate both numbers and vectors.
 * Value queries report through *status, and a corner that fails ends the query with zero. The
 * plane versions drop z and hand cutting and containment to shared functions.
 */
#include "kestravo/geometry/triangles.h"

#include "kestravo/geometry/line_segment.h"
#include "kestravo/geometry/points.h"

namespace geometry {

GEOMETRY_REGISTER_CLASS(Triangle3D, 144);
GEOMETRY_REGISTER_CLASS(Triangle2D, 145);
GEOMETRY_REGISTER_CLASS(Quadrilateral3D, 150);
GEOMETRY_REGISTER_CLASS(Quadrilateral2D, 151);

// ---- ElementCorners ----

template <int N>
ElementCorners<N>::ElementCorners() {
  // Unset corners point at defaultPoint, as null entries do in the array constructor, because the
  // methods below dereference them without a test.
  for (const Point*& c : corners) c = &defaultPoint;
}

template <int N>
ElementCorners<N>::ElementCorners(const Point* const (&points)[N]) {
  for (int i = 0; i < N; ++i) corners[i] = points[i] ? points[i] : &defaultPoint;
}

template <int N>
ElementCorners<N>::ElementCorners(std::istream& in) {
  // Corners are read in index order, the order in which storeText writes them; the two must change
  // together.
  for (const Point*& c : corners) c = readPointRef(in);
}

template <int N>
ElementCorners<N>::ElementCorners(std::streambuf& in) {
  for (const Point*& c : corners) c = readPointRefBinary(in);
}

template <int N>
void ElementCorners<N>::storeText(std::ostream& out) const {
  for (const Point* c : corners) toolkit::writeObjectRef(out, c);
}

template <int N>
void ElementCorners<N>::storeBinary(std::streambuf& out) const {
  for (const Point* c : corners) toolkit::writeObjectRefBinary(out, c);
}

template <int N>
Vector3D ElementCorners<N>::position(int i) const {
  return corners[i]->position();
}

template <int N>
Vector2D ElementCorners<N>::position2D(int i) const {
  const Vector3D p = corners[i]->position();
  return {p.x, p.y};
}

template <int N>
const Point* ElementCorners<N>::corner(int32_t i) const {
  // Corner numbers count from 1 here, whereas position(i) counts from 0 and checks nothing. On a
  // triangle corner(3) is corners[2] and corner(4) gives defaultPoint.
  return i >= 1 && i <= N ? corners[i - 1] : &defaultPoint;
}

template <int N>
Box3D ElementCorners<N>::box() const {
  Box3D b = Box3D(position(0), position(1)).normalize();
  for (int i = 2; i < N; ++i) b.addPoint(position(i));
  return b;
}

template <int N>
bool ElementCorners<N>::values(float* w, int32_t* status, int32_t component, int32_t variant) const {
  for (int i = 0; i < N; ++i) {
    w[i] = corners[i]->valueAt(status, component, variant);
    // The corner that fails leaves its status for the caller. Entries of w after it stay
    // unwritten, so w must not be used on false.
    if (*status != geoOk) return false;
  }
  return true;
}

template <int N>
bool ElementCorners<N>::vectorValues(Vector3D* w, int32_t* status, int32_t component, int32_t variant) const {
  for (int i = 0; i < N; ++i) {
    w[i] = corners[i]->vectorValueAt(status, component, variant);
    if (*status != geoOk) return false;
  }
  return true;
}

template <int N>
IntegralResult ElementCorners<N>::integral(float area, float weight, int32_t component, int32_t variant) const {
  int32_t status = geoOk;
  float w[N];
  if (!values(w, &status, component, variant)) return {status, 0, 0};
  double sum = 0;
  for (float x : w) sum += x;
  // The callers pass one over the corner count as weight, so this is the area times the mean
  // corner value: area 6 with values 1, 2 and 3 gives 6 * 6 * 0.33333334, about 12.
  return {geoOk, float(double(area) * sum * weight), area};
}

template class ElementCorners<3>;
template class ElementCorners<4>;

namespace {

// The weighted sum of the corner values (numbers or vectors).
template <class V, int N>
V weighted(const V (&w)[N], const double (&f)[N]) {
  // Sums run in double and are rounded to float once. The three slots limit V to three record
  // numbers; a larger type would write past the array.
  double sums[3] = {0, 0, 0};
  for (int i = 0; i < N; ++i)
    for (int k = 0; k < V::recordNumbers; ++k) sums[k] += f[i] * V::recordNumber(w[i], k);
  V result;
  for (int k = 0; k < V::recordNumbers; ++k) V::recordNumber(result, k) = float(sums[k]);
  return result;
}

template <int N>
float weightedValue(const float (&w)[N], const double (&f)[N]) {
  double sum = 0;
  for (int i = 0; i < N; ++i) sum += f[i] * w[i];
  return float(sum);
}

void triangleWeights(const float* uv, double (&f)[3]) {
  // The weights sum to 1 and uv is not clamped: (0.25, 0.5) gives 0.25, 0.25, 0.5, while a pair
  // outside the triangle gives a negative weight and extrapolates.
  f[0] = 1.0 - uv[0] - uv[1];
  f[1] = uv[0];
  f[2] = uv[1];
}

void quadrilateralWeights(const float* uv, double (&f)[4]) {
  const double u = uv[0], v = uv[1];
  // Corners 0 to 3 sit at uv (0, 0), (1, 0), (1, 1) and (0, 1), going round the element. For u =
  // 0.5 and v = 0.25 the weights are 0.375, 0.375, 0.125, 0.125.
  f[0] = (1 - u) * (1 - v);
  f[1] = u * (1 - v);
  f[2] = u * v;
  f[3] = (1 - u) * v;
}

void setParameters(float out[2], float u, float v) {
  out[0] = u;
  out[1] = v;
}

float notComputed(float out[2]) {
  setParameters(out, 0, 0);
  return 0.0f;
}

}  // namespace

// ---- Triangle3D ----

void Triangle3D::storeRecordText(std::ostream& out) const {
  AreaSection::storeRecordText(out);
  corners.storeText(out);
}

void Triangle3D::storeRecordBinary(std::streambuf& out) const {
  AreaSection::storeRecordBinary(out);
  corners.storeBinary(out);
}

Transform2D Triangle3D::parameterMap2D() const {
  return triangleParameterMap(corners.position2D(0), corners.position2D(1), corners.position2D(2));
}

IntegralResult Triangle3D::integral(int32_t component, int32_t variant) const {
  return corners.integral(area(), 0.33333334f, component, variant);
}

// The axes are the edges leaving corner 0, the same everywhere on the triangle, so uv goes unused.
// They must stay unnormalised, since pointAt and distanceBetween rely on their full length.
Vector3D Triangle3D::uAxisAt(const float*) const { return corners.position(1) - corners.position(0); }

Vector3D Triangle3D::vAxisAt(const float*) const { return corners.position(2) - corners.position(0); }

Vector3D Triangle3D::normalAt(const float* uv) const { return uAxisAt(uv).cross(vAxisAt(uv)).normalized(); }

Frame3D Triangle3D::frameAt(const float* uv) const { return {{uAxisAt(uv), vAxisAt(uv), normalAt(uv)}}; }

Vector3D Triangle3D::pointAt(const float* uv) const {
  return corners.position(0) + uv[0] * uAxisAt(uv) + uv[1] * vAxisAt(uv);
}

float Triangle3D::distanceBetween(const float* a, const float* b) const {
  // Corner 0 cancels out of the difference of the two points, leaving the parameter steps times
  // the edges. With edges (3, 0, 0) and (0, 4, 0), the distance from (0, 0) to (1, 1) is 5.
  return ((b[0] - a[0]) * uAxisAt(a) + (b[1] - a[1]) * vAxisAt(a)).length();
}

float Triangle3D::closestParameters(const Vector3D&, float out[2]) const { return notComputed(out); }

float Triangle3D::valueAt(const float* uv, int32_t* status, int32_t component, int32_t variant) const {
  float w[3];
  if (!corners.values(w, status, component, variant)) return 0.0f;
  double f[3];
  triangleWeights(uv, f);
  return weightedValue(w, f);
}

Vector3D Triangle3D::vectorValueAt(const float* uv, int32_t* status, int32_t component, int32_t variant) const {
  Vector3D w[3];
  if (!corners.vectorValues(w, status, component, variant)) return Vector3D::zero;
  double f[3];
  triangleWeights(uv, f);
  return weighted(w, f);
}

float Triangle3D::area() const {
  return Vector3D::triangleArea(corners.position(0), corners.position(1), corners.position(2));
}

const CurveSegment* Triangle3D::edgeCurve(int32_t) const { return &defaultCurveSegment; }

void Triangle3D::edgeParameters(int32_t edge, float t, float out[2]) const {
  // Edge i starts at corner i, and edge 2 leads back to corner 0. On edge 1, t = 0.25 gives (0.75,
  // 0.25), a quarter of the way from corner 1 to corner 2.
  switch (edge) {
    case 0: return setParameters(out, t, 0);
    case 1: return setParameters(out, 1 - t, t);
    case 2: return setParameters(out, 0, 1 - t);
    default: return setParameters(out, 0, 0);
  }
}

// ---- Triangle2D ----

bool Triangle2D::containsPoint(const Vector2D& p, float* uv) const {
  // Subtracting p from the corners moves the tested point to the origin.
  return pointInTriangle2D(corners.position2D(0) - p, corners.position2D(1) - p, corners.position2D(2) - p, uv);
}

int32_t Triangle2D::cutSegment(const Vector2D& a, const Vector2D& b, CutRecord* out, int32_t wanted) const {
  return cutTriangle2D(a, b, corners.position2D(0), corners.position2D(1), corners.position2D(2), out, wanted);
}

int32_t Triangle2D::cutSegmentParts(const Vector2D& a, const Vector2D& b, float* sIn, float* uvIn, float* sOut,
                                    float* uvOut) const {
  return cutTriangle2DParts(a, b, corners.position2D(0), corners.position2D(1), corners.position2D(2), sIn, uvIn,
                            sOut, uvOut);
}

// ---- Quadrilateral3D ----

void Quadrilateral3D::storeRecordText(std::ostream& out) const {
  AreaSection::storeRecordText(out);
  corners.storeText(out);
}

void Quadrilateral3D::storeRecordBinary(std::streambuf& out) const {
  AreaSection::storeRecordBinary(out);
  corners.storeBinary(out);
}

IntegralResult Quadrilateral3D::integral(int32_t component, int32_t variant) const {
  return corners.integral(area(), 0.25f, component, variant);
}

Vector3D Quadrilateral3D::uAxisAt(const float* uv) const {
  const float v = uv[1];
  // The derivative of pointAt in u: edge 0 to 1 blended with the opposite edge 3 to 2. Unlike on a
  // triangle it changes with v, unless the two edges are equal vectors.
  return (1 - v) * (corners.position(1) - corners.position(0)) + v * (corners.position(2) - corners.position(3));
}

Vector3D Quadrilateral3D::vAxisAt(const float* uv) const {
  const float u = uv[0];
  return (1 - u) * (corners.position(3) - corners.position(0)) + u * (corners.position(2) - corners.position(1));
}

Vector3D Quadrilateral3D::pointAt(const float* uv) const {
  const Vector3D p[4] = {corners.position(0), corners.position(1), corners.position(2), corners.position(3)};
  double f[4];
  quadrilateralWeights(uv, f);
  return weighted(p, f);
}

float Quadrilateral3D::closestParameters(const Vector3D&, float out[2]) const { return notComputed(out); }

float Quadrilateral3D::valueAt(const float* uv, int32_t* status, int32_t component, int32_t variant) const {
  float w[4];
  if (!corners.values(w, status, component, variant)) return 0.0f;
  double f[4];
  quadrilateralWeights(uv, f);
  return weightedValue(w, f);
}

Vector3D Quadrilateral3D::vectorValueAt(const float* uv, int32_t* status, int32_t component,
                                        int32_t variant) const {
  Vector3D w[4];
  if (!corners.vectorValues(w, status, component, variant)) return Vector3D::zero;
  double f[4];
  quadrilateralWeights(uv, f);
  return weighted(w, f);
}

float Quadrilateral3D::area() const {
  // Split along the diagonal from corner 0 to corner 2. For corners not in one plane this is the
  // area of the two flat triangles, not of the curved surface that pointAt follows.
  const Vector3D p0 = corners.position(0), p2 = corners.position(2);
  return Vector3D::triangleArea(p0, corners.position(1), p2) + Vector3D::triangleArea(p0, p2, corners.position(3));
}

const CurveSegment* Quadrilateral3D::edgeCurve(int32_t) const { return &defaultCurveSegment; }

void Quadrilateral3D::edgeParameters(int32_t edge, float t, float out[2]) const {
  // The edges go round corners 0, 1, 2, 3 and back to 0, so t = 0.25 on edge 2 gives (0.75, 1).
  // Another edge number gives (0, 0).
  switch (edge) {
    case 0: return setParameters(out, t, 0);
    case 1: return setParameters(out, 1, t);
    case 2: return setParameters(out, 1 - t, 1);
    case 3: return setParameters(out, 0, 1 - t);
    default: return setParameters(out, 0, 0);
  }
}

// ---- Quadrilateral2D ----

bool Quadrilateral2D::containsPoint(const Vector2D& p, float* uv) const {
  return pointInQuadrilateral2D(corners.position2D(0) - p, corners.position2D(1) - p, corners.position2D(2) - p,
                                corners.position2D(3) - p, uv);
}

int32_t Quadrilateral2D::cutSegment(const Vector2D& a, const Vector2D& b, CutRecord* out, int32_t wanted) const {
  return cutQuadrilateral2D(a, b, corners.position2D(0), corners.position2D(1), corners.position2D(2),
                            corners.position2D(3), out, wanted);
}

}  // namespace geometry
