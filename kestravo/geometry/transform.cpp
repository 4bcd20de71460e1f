/*
 * Builds, composes and inverts affine maps of one, two and three dimensions, held as a matrix and
 * a translation. Composition multiplies the two matrices and carries the first translation through
 * the second map. Inversion of the larger two divides the adjugate by the determinant, then takes
 * the translation back through the result. The in-place rotations and row scalings act after the
 * map, so they change the translation along with the matrix rows.
 */
#include "kestravo/geometry/transform.h"

#include <cmath>

#include "kestravo/geometry/rotation.h"

namespace geometry {

// constinit has the identities ready before any dynamic initialiser runs, so other static objects
// can use them while being built.
constinit const Transform1D Transform1D::identity{1, 0};
constinit const Transform2D Transform2D::identity{1, 0, 0, 1, 0, 0};
constinit const Transform3D Transform3D::identity{};

// k = 1/x, or 0 for x = 0: a singular matrix inverts to all zeros.
static float reciprocalOrZero(float x) { return x != 0 ? 1 / x : 0.0f; }

Transform1D Transform1D::lookAt(float v) {
  const float s = signOf(v);
  return {s, -s * v};
}

Transform1D Transform1D::fromAngle(float theta) { return {theta >= 0 ? 1.0f : -1.0f, 0}; }

Transform1D Transform1D::compose(const Transform1D& a, const Transform1D& b) {
  return {b.scale * a.scale, b.scale * a.offset + b.offset};
}

Transform1D Transform1D::inverseOf(const Transform1D& m) {
  const float k = reciprocalOrZero(m.scale);
  return {k, -k * m.offset};
}

Transform2D Transform2D::lookAt(const Vector2D& p, const Vector2D& q) {
  const Vector2D dir = (p - q).normalized();
  // The second row is the unit direction from q to p, the first that direction turned a quarter
  // clockwise, so q lands on the negative y axis. With p = (0, 5) and q = (0, 0) the matrix is the
  // identity and the translation (0, -5).
  const Vector2D row0{dir.y, -dir.x};
  return {row0.x, row0.y, dir.x, dir.y, -row0.dot(p), -dir.dot(p)};
}

Transform2D Transform2D::fromAngle(float theta) {
  const float c = std::cos(theta), s = std::sin(theta);
  return {c, -s, s, c, 0, 0};
}

Transform2D Transform2D::compose(const Transform2D& m, const Transform2D& n) {
  return {n.a * m.a + n.b * m.c,       n.a * m.b + n.b * m.d,       n.c * m.a + n.d * m.c,
          n.c * m.b + n.d * m.d,       n.a * m.tx + n.b * m.ty + n.tx, n.c * m.tx + n.d * m.ty + n.ty};
}

Transform2D Transform2D::inverseOf(const Transform2D& m) {
  const float k = reciprocalOrZero(m.a * m.d - m.b * m.c);
  Transform2D inv{m.d * k, -m.b * k, -m.c * k, m.a * k, 0, 0};
  // The translation needs the finished inverse matrix. For a = 2, d = 4, b = c = 0 and translation
  // (6, 8), k is 1/8, the inverse has a = 0.5 and d = 0.25, and its translation is (-3, -2).
  inv.tx = -(inv.a * m.tx + inv.b * m.ty);
  inv.ty = -(inv.c * m.tx + inv.d * m.ty);
  return inv;
}

// The braced list is complete before the assignment, so the new numbers are computed from the old
// ones alone.
Transform2D& Transform2D::rotate(float cos, float sin) {
  *this = {cos * a - sin * c, cos * b - sin * d, sin * a + cos * c, sin * b + cos * d,
           cos * tx - sin * ty, sin * tx + cos * ty};
  return *this;
}

Transform2D Transform2D::plusTranslation(const Vector2D& v) const { return {a, b, c, d, tx + v.x, ty + v.y}; }

Transform2D Transform2D::minusTranslation(const Vector2D& v) const { return {a, b, c, d, tx - v.x, ty - v.y}; }

Transform2D& Transform2D::scaleRowX(float f) {
  a *= f;
  b *= f;
  tx *= f;
  return *this;
}

Transform2D& Transform2D::scaleRowY(float f) {
  c *= f;
  d *= f;
  ty *= f;
  return *this;
}

namespace {

Transform3D withRows(const Vector3D& row0, const Vector3D& row1, const Vector3D& row2, const Vector3D& t) {
  Transform3D m;
  const Vector3D* rows[3] = {&row0, &row1, &row2};
  for (int i = 0; i < 3; ++i) {
    m.r[3 * i] = rows[i]->x;
    m.r[3 * i + 1] = rows[i]->y;
    m.r[3 * i + 2] = rows[i]->z;
  }
  m.t[0] = t.x;
  m.t[1] = t.y;
  m.t[2] = t.z;
  return m;
}

}  // namespace

Transform3D Transform3D::lookAt(const Vector3D& eye, const Vector3D& target, const Vector3D& upPoint) {
  const Vector3D row2 = (eye - target).normalized();
  // row2 points from the target back to the eye, and crossing it with eye - upPoint gives the
  // view's right. As long as upPoint is off the line of sight, row1 is the product of two
  // perpendicular unit vectors and needs no normalising.
  const Vector3D row0 = row2.cross(eye - upPoint).normalized();
  const Vector3D row1 = row2.cross(row0);
  return withRows(row0, row1, row2, {-row0.dot(eye), -row1.dot(eye), -row2.dot(eye)});
}

Transform3D Transform3D::fromAxisAngle(const Vector3D& axis, float theta) {
  const Vector3D n = axis.normalized();
  // The quaternion takes half the angle: a turn of pi about z has w = cos(pi/2) = 0 and z =
  // sin(pi/2) = 1.
  const float s = std::sin(theta / 2);
  return Quaternion{std::cos(theta / 2), n.x * s, n.y * s, n.z * s}.toTransform();
}

Transform3D Transform3D::fromTransform2D(const Transform2D& m) {
  return withRows({m.a, m.b, 0}, {m.c, m.d, 0}, {0, 0, 1}, {m.tx, m.ty, 0});
}

Transform3D Transform3D::fromTransform1D(const Transform1D& m) {
  return withRows({m.scale, 0, 0}, {0, 1, 0}, {0, 0, 1}, {m.offset, 0, 0});
}

Transform3D Transform3D::compose(const Transform3D& first, const Transform3D& second) {
  Transform3D m;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      float sum = 0;
      // Row i of second times column j of first: the map applied last stands on the left. The sums
      // go into a new object, so either argument may be the target of a later assignment.
      for (int k = 0; k < 3; ++k) sum += second.r[3 * i + k] * first.r[3 * k + j];
      m.r[3 * i + j] = sum;
    }
    float sum = second.t[i];
    for (int k = 0; k < 3; ++k) sum += second.r[3 * i + k] * first.t[k];
    m.t[i] = sum;
  }
  return m;
}

Transform3D Transform3D::inverseOf(const Transform3D& m) {
  const float* r = m.r;
  // Expansion along the first column; the three brackets are also the first row of the adjugate
  // below.
  const float det = r[0] * (r[4] * r[8] - r[5] * r[7]) + r[3] * (r[2] * r[7] - r[1] * r[8]) +
                    r[6] * (r[1] * r[5] - r[2] * r[4]);
  const float k = reciprocalOrZero(det);
  Transform3D inv;
  const float adjugate[9] = {r[4] * r[8] - r[5] * r[7], r[2] * r[7] - r[1] * r[8], r[1] * r[5] - r[2] * r[4],
                             r[5] * r[6] - r[3] * r[8], r[0] * r[8] - r[2] * r[6], r[2] * r[3] - r[0] * r[5],
                             r[3] * r[7] - r[4] * r[6], r[1] * r[6] - r[0] * r[7], r[0] * r[4] - r[1] * r[3]};
  for (int i = 0; i < 9; ++i) inv.r[i] = adjugate[i] * k;
  for (int i = 0; i < 3; ++i)
    inv.t[i] = -(inv.r[3 * i] * m.t[0] + inv.r[3 * i + 1] * m.t[1] + inv.r[3 * i + 2] * m.t[2]);
  return inv;
}

Transform3D& Transform3D::turnRows(int i, int j, float cos, float sin) {
  for (int k = 0; k < 3; ++k) {
    // Both old numbers are read before either row is written; otherwise row j would be turned with
    // an already changed row i.
    const float ri = r[3 * i + k], rj = r[3 * j + k];
    r[3 * i + k] = cos * ri - sin * rj;
    r[3 * j + k] = sin * ri + cos * rj;
  }
  const float ti = t[i], tj = t[j];
  t[i] = cos * ti - sin * tj;
  t[j] = sin * ti + cos * tj;
  return *this;
}

// On the identity, cos 0 and sin 1 take (0, 1, 0) to (0, 0, 1).
Transform3D& Transform3D::rotateX(float cos, float sin) { return turnRows(1, 2, cos, sin); }
// Row 0' = cos row 0 + sin row 2, row 2' = cos row 2 - sin row 0.
Transform3D& Transform3D::rotateY(float cos, float sin) { return turnRows(2, 0, cos, sin); }
Transform3D& Transform3D::rotateZ(float cos, float sin) { return turnRows(0, 1, cos, sin); }

Transform3D Transform3D::plusTranslation(const Vector3D& v) const {
  Transform3D m = *this;
  m.t[0] += v.x;
  m.t[1] += v.y;
  m.t[2] += v.z;
  return m;
}

Transform3D Transform3D::minusTranslation(const Vector3D& v) const { return plusTranslation(-1.0f * v); }

Vector3D Transform3D::applyTo(const Vector3D& p) const {
  return {r[0] * p.x + r[1] * p.y + r[2] * p.z + t[0], r[3] * p.x + r[4] * p.y + r[5] * p.z + t[1],
          r[6] * p.x + r[7] * p.y + r[8] * p.z + t[2]};
}

Transform3D& Transform3D::scaleRow(int row, float f) {
  for (int k = 0; k < 3; ++k) r[3 * row + k] *= f;
  t[row] *= f;
  return *this;
}

}  // namespace geometry
