#include "kestravo/geometry/rotation.h"

#include <algorithm>
#include <cmath>

namespace geometry {

constinit const Rotation2D Rotation2D::identity{1, 0};
constinit const Quaternion Quaternion::identity{1, 0, 0, 0};

Rotation2D Rotation2D::fromAngle(float theta) { return {std::cos(theta / 2), std::sin(theta / 2)}; }

Rotation2D Rotation2D::fromTwoVectors(const Vector2D& a, const Vector2D& b) {
  return fromAngle(Vector2D::angleBetween(a, b));
}

Transform2D Rotation2D::toTransform2D() const {
  const float k = 1 - 2 * s * s, sine = 2 * s * c;
  return {k, -sine, sine, k, 0, 0};
}

Rotation2D Rotation2D::product(const Rotation2D& r1, const Rotation2D& r2) {
  return {r2.c * r1.c - r1.s * r2.s, r2.s * r1.c + r2.c * r1.s};
}

Rotation2D& Rotation2D::composeInPlace(const Rotation2D& other) {
  if (&other == &identity) return *this;
  return *this = product(*this, other);
}

Rotation2D Rotation2D::power(float t) const { return fromAngle(t * angle()); }

Rotation2D Rotation2D::inverse() const { return this == &identity ? identity : Rotation2D{c, -s}; }

float Rotation2D::angle() const { return 2 * std::atan2(s, c); }

void Rotation2D::rotate(Vector2D& v) const {
  const float k = 2 * c * c - 1, sine = 2 * c * s;
  v = {k * v.x - sine * v.y, k * v.y + sine * v.x};
}

Quaternion Quaternion::fromAxisAngle(const Vector3D& axis, float theta) {
  const float length = axis.length();
  if (!(length > 0)) return identity;
  const Vector3D v = (std::sin(theta / 2) / length) * axis;
  return {std::cos(theta / 2), v.x, v.y, v.z};
}

Quaternion Quaternion::fromTwoVectors(const Vector3D& a, const Vector3D& b) {
  const float r = std::sqrt(a.length() * b.length());
  if (!(r > 0)) return identity;
  // {l / 2r, c / rl} with c = a x b and l = sqrt(2 (a.b + r²)), computed as
  // (r² + a.b, c) divided by its length r l. For opposite vectors that length
  // is rounding noise of a few units in the last place of r², which the
  // division would turn into a quaternion far from unit length: below a
  // millionth of r² the vectors count as opposite.
  const Vector3D c = a.cross(b);
  const float w = r * r + a.dot(b);
  const float length = std::sqrt(w * w + c.dot(c));
  if (length > 1e-6f * r * r) {
    const Vector3D v = (1 / length) * c;
    return {w / length, v.x, v.y, v.z};
  }
  // Opposite directions: a half turn about an axis perpendicular to a.
  Vector3D p;
  if (std::fabs(a.z) < std::min(std::fabs(a.x), std::fabs(a.y))) p = {-a.y, a.x, 0};
  else if (std::fabs(a.x) > std::fabs(a.y)) p = {a.z, 0, -a.x};
  else p = {0, -a.z, a.y};
  p.normalize();
  return {0, p.x, p.y, p.z};
}

Quaternion Quaternion::fromAxes(const Vector3D& xTarget, const Vector3D& yTarget, const Vector3D& zTarget) {
  const Vector3D targets[3] = {xTarget.normalized(), yTarget.normalized(), zTarget.normalized()};
  const Vector3D* units[3] = {&Vector3D::unitX, &Vector3D::unitY, &Vector3D::unitZ};
  // How far each target is from its own axis, by the dot product less 0.01.
  const float f = std::fabs(targets[0].x - 0.01f);
  const float g = std::fabs(targets[1].y - 0.01f);
  const float h = std::fabs(targets[2].z - 0.01f);
  int k;
  if (f > g) k = g > h ? 2 : 1;
  else k = f > h ? 2 : 0;
  const int next = (k + 1) % 3;
  const Vector3D& e1 = *units[next];
  const Vector3D& e2 = *units[(k + 2) % 3];

  Quaternion q = fromTwoVectors(targets[k], *units[k]);
  Vector3D second = targets[next];
  q.rotate(second);
  const float u = second.dot(e1), v = second.dot(e2);
  if (u != 0 || v != 0) q = product(q, fromAxisAngle(*units[k], -std::atan2(v, u)));
  return q;
}

Transform3D Quaternion::toTransform() const {
  Transform3D m;
  const float rows[9] = {1 - 2 * y * y - 2 * z * z, 2 * x * y - 2 * z * w,     2 * x * z + 2 * y * w,
                         2 * x * y + 2 * z * w,     1 - 2 * x * x - 2 * z * z, 2 * y * z - 2 * x * w,
                         2 * x * z - 2 * y * w,     2 * y * z + 2 * x * w,     1 - 2 * x * x - 2 * y * y};
  std::copy(rows, rows + 9, m.r);
  return m;
}

Quaternion Quaternion::product(const Quaternion& q1, const Quaternion& q2) {
  const Vector3D a = q1.vectorPart(), b = q2.vectorPart();
  const Vector3D v = q2.w * a + q1.w * b + b.cross(a);
  return {q2.w * q1.w - b.dot(a), v.x, v.y, v.z};
}

Quaternion& Quaternion::composeInPlace(const Quaternion& other) {
  if (&other == &identity) return *this;
  return *this = product(*this, other);
}

float Quaternion::halfSine() const { return std::sqrt(std::max(0.0f, 1 - w * w)); }

Quaternion Quaternion::power(float t) const {
  const Vector3D a = axis();
  if (!(a.length() > 0)) return identity;
  return fromAxisAngle(a, t * 2 * std::atan2(halfSine(), w));
}

Quaternion Quaternion::inverse() const { return this == &identity ? identity : Quaternion{w, -x, -y, -z}; }

Vector3D Quaternion::axis() const {
  const float s = halfSine();
  return s != 0 ? (1 / s) * vectorPart() : Vector3D::unitX;
}

float Quaternion::angle() const { return 2 * std::atan2(halfSine(), w); }

void Quaternion::rotate(Vector3D& v) const {
  const Vector3D q = vectorPart();
  v = 2.0f * (q.dot(v) * q + (w * w - 0.5f) * v + w * q.cross(v));
}

}  // namespace geometry
