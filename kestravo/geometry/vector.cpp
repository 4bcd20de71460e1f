/*
 * Carries out the vector operations that the header leaves out of line, for the scalar, the plane
 * and space. Both dimensions share the helpers for normalising, measuring angles and turning a
 * coordinate pair, so their edge cases agree. In-place operations on the vector types return the
 * vector itself and can be chained.
 */
#include "kestravo/geometry/vector.h"

#include <cmath>

#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/similarity.h"
#include "kestravo/geometry/transform.h"

namespace geometry {

// Constant initialisation lets static constructors in other modules read these values, whatever
// order the modules are initialised in.
constinit const float Scalar::zero = 0.0f;
constinit const float Scalar::one = 1.0f;
constinit const Vector2D Vector2D::zero{0, 0};
constinit const Vector2D Vector2D::unitX{1, 0};
constinit const Vector2D Vector2D::unitY{0, 1};
constinit const Vector3D Vector3D::zero{0, 0, 0};
constinit const Vector3D Vector3D::unitX{1, 0, 0};
constinit const Vector3D Vector3D::unitY{0, 1, 0};
constinit const Vector3D Vector3D::unitZ{0, 0, 1};

namespace {

// Divides v by its length, or makes it unit x when the length is 0 or not a
// number.
template <class V>
V& normalizeVector(V& v) {
  const float length = v.length();
  // Only NaN differs from itself, so the second test catches the NaN that passes the first. For
  // (3, 4) the length is 5 and the result (0.6, 0.8).
  if (length != 0 && length == length) v = (1 / length) * v;
  else v = V::unitX;
  return v;
}

// The angle of the direction (x, y); 0 for the zero vector.
float angleOf(float x, float y) { return x != 0 || y != 0 ? std::atan2(y, x) : 0.0f; }

// (p, q) turned by the angle of (cos, sin) in their own plane.
void turnPair(float& p, float& q, float cos, float sin) {
  // The second line still needs the old p. With cos 0 and sin 1, (1, 0) becomes (0, 1).
  const float p0 = p;
  p = cos * p0 - sin * q;
  q = sin * p0 + cos * q;
}

}  // namespace

float signOf(const float& v) { return v < 0 ? -1.0f : 1.0f; }

void applyTransform1D(float& x, const Transform1D& t) { x = t.scale * x + t.offset; }

void applySimilarity1D(float& x, const Similarity1D& s) {
  // The offset comes last, so it is neither scaled nor mirrored: x = 2, scale 3, orientation -1
  // and offset 10 give 4.
  x *= s.scale;
  applyOrientation(x, s.orientation);
  x += s.offset;
}

void applyOrientation(float& x, const int32_t& orientation) {
  if (orientation < 0) x = -x;
}

float Vector2D::signedTriangleArea(const Vector2D& a, const Vector2D& b, const Vector2D& c) {
  return ((a.x - c.x) * (b.y - a.y) + (c.y - a.y) * (b.x - a.x)) / 2;
}

float Vector2D::signedArea(const Vector2D& a, const Vector2D& b) { return a.cross(b) / 2; }

// Dot and cross product carry the same factor, the product of both lengths, so neither vector
// needs normalising first.
float Vector2D::angleBetween(const Vector2D& a, const Vector2D& b) { return angleOf(a.dot(b), a.cross(b)); }

Vector2D& Vector2D::rotate(float cos, float sin) {
  turnPair(x, y, cos, sin);
  return *this;
}

Vector2D& Vector2D::applyTransform2D(const Transform2D& t) { return *this = t.applyTo(*this); }

Vector2D& Vector2D::applySimilarity2D(const Similarity2D& s) {
  *this = s.scale * *this;
  rotateBy(s.rotation);
  return *this = *this + s.translation;
}

Vector2D& Vector2D::rotateBy(const Rotation2D& r) {
  r.rotate(*this);
  return *this;
}

float Vector2D::length() const { return std::sqrt(x * x + y * y); }

Vector2D& Vector2D::normalize() { return normalizeVector(*this); }

Vector2D Vector2D::normalized() const {
  Vector2D v = *this;
  return v.normalize();
}

float Vector3D::angleBetween(const Vector3D& a, const Vector3D& b) {
  // A cross product's length has no sign, which keeps the angle out of the negative half.
  return angleOf(a.dot(b), a.cross(b).length());
}

float Vector3D::triangleArea(const Vector3D& a, const Vector3D& b, const Vector3D& c) {
  const Vector3D n = (b - a).cross(c - a);
  const float length = n.length();
  // The test prevents 0 / 0 and also turns a NaN length into 0.
  return length > 0 ? n.dot(n) / length / 2 : 0.0f;
}

Vector3D& Vector3D::rotateX(float cos, float sin) {
  turnPair(y, z, cos, sin);
  return *this;
}

Vector3D& Vector3D::rotateY(float cos, float sin) {
  // The pair is z, x because a positive turn about y carries z towards x: (0, 0, 1) with cos 0 and
  // sin 1 gives (1, 0, 0).
  turnPair(z, x, cos, sin);
  return *this;
}

Vector3D& Vector3D::rotateZ(float cos, float sin) {
  turnPair(x, y, cos, sin);
  return *this;
}

Vector3D& Vector3D::applyTransform3D(const Transform3D& t) {
  t.applyInPlace(*this);
  return *this;
}

Vector3D& Vector3D::applySimilarity3D(const Similarity3D& s) {
  *this = s.scale * *this;
  rotateBy(s.rotation);
  return *this = *this + s.translation;
}

Vector3D& Vector3D::rotateBy(const Quaternion& q) {
  q.rotate(*this);
  return *this;
}

float Vector3D::length() const { return std::sqrt(x * x + y * y + z * z); }

Vector3D& Vector3D::normalize() { return normalizeVector(*this); }

Vector3D Vector3D::normalized() const {
  Vector3D v = *this;
  return v.normalize();
}

}  // namespace geometry
