/*
 * Builds planes from three points, reads and writes their records, and converts between points and
 * plane parameters. Both classes follow the same steps, Plane3D on space vectors and Plane2D on
 * x/y vectors lifted to z = 0 for boxes and positions. The three-point constructors leave U and V
 * perpendicular, which closestParameters needs to treat each axis on its own; axes read from a
 * record are taken as they stand.
 */
#include "kestravo/geometry/planes.h"

#include <cmath>

namespace geometry {

GEOMETRY_REGISTER_CLASS(Plane3D, 134);
GEOMETRY_REGISTER_CLASS(Plane2D, 135);

namespace {

// d . axis / axis . axis, or 0 for an axis whose squared length is not above 0.
template <class V>
float along(const V& d, const V& axis) {
  const float q = axis.dot(axis);
  return q > 0 ? d.dot(axis) / q : 0.0f;
}

// The box through origin and origin + U, widened by origin + V and
// origin + U + V.
Box3D parallelogramBox(const Vector3D& o, const Vector3D& u, const Vector3D& v) {
  // U may point towards smaller coordinates, so the two corners are put in order before the others
  // are added.
  Box3D b = Box3D(o, o + u).normalize();
  b.addPoint(o + v);
  b.addPoint(o + u + v);
  return b;
}

Vector3D in3D(const Vector2D& p) { return {p.x, p.y, 0}; }

}  // namespace

// ---- Plane3D ----

Plane3D::Plane3D(const Vector3D& o, const Vector3D& p1, const Vector3D& p2) : origin(o), u(p1 - o), v(p2 - o) {
  // U keeps its length and only V changes. With o (0, 0, 0), p1 (2, 0, 0) and p2 (1, 3, 0), V
  // becomes (0, 3, 0), so p2 ends up at the parameters (0.5, 1), not (0, 1).
  const Vector3D n = u.normalized();
  v = v - v.dot(n) * n;
}

Plane3D::Plane3D(std::istream& in) : Area(in) {
  Vector3D::readText(origin, in);
  Vector3D::readText(u, in);
  Vector3D::readText(v, in);
}

Plane3D::Plane3D(std::streambuf& in) : Area(in) {
  Vector3D::readBinary(origin, in);
  Vector3D::readBinary(u, in);
  Vector3D::readBinary(v, in);
}

void Plane3D::storeRecordText(std::ostream& out) const {
  Area::storeRecordText(out);
  Vector3D::writeText(origin, out);
  Vector3D::writeText(u, out);
  Vector3D::writeText(v, out);
}

void Plane3D::storeRecordBinary(std::streambuf& out) const {
  Area::storeRecordBinary(out);
  Vector3D::writeBinary(origin, out);
  Vector3D::writeBinary(u, out);
  Vector3D::writeBinary(v, out);
}

Box3D Plane3D::boundingBox() const { return parallelogramBox(origin, u, v); }

float Plane3D::distanceBetween(const float* a, const float* b) const {
  // The origin cancels out, leaving the length of the parameter step: U (2, 0, 0), V (0, 3, 0) and
  // a step of (2, 1) give (4, 3, 0), hence 5.
  return ((b[0] - a[0]) * u + (b[1] - a[1]) * v).length();
}

float Plane3D::closestParameters(const Vector3D& p, float out[2]) const {
  const Vector3D d = p - origin;
  out[0] = along(d, u);
  out[1] = along(d, v);
  // The distance from p to pointAt(out). The parameters are not held to 0 to 1, as the plane has
  // no edge.
  return (d - out[0] * u - out[1] * v).length();
}

// ---- Plane2D ----

Plane2D::Plane2D(const float o[2], const float p1[2], const float p2[2])
    : origin(o[0], o[1]), u(p1[0] - o[0], p1[1] - o[1]), v(p2[0] - o[0], p2[1] - o[1]) {
  const Vector2D n = u.normalized();
  v = v - v.dot(n) * n;
}

Plane2D::Plane2D(std::istream& in) : Area(in) {
  Vector2D::readText(origin, in);
  Vector2D::readText(u, in);
  Vector2D::readText(v, in);
}

Plane2D::Plane2D(std::streambuf& in) : Area(in) {
  Vector2D::readBinary(origin, in);
  Vector2D::readBinary(u, in);
  Vector2D::readBinary(v, in);
}

void Plane2D::storeRecordText(std::ostream& out) const {
  Area::storeRecordText(out);
  Vector2D::writeText(origin, out);
  Vector2D::writeText(u, out);
  Vector2D::writeText(v, out);
}

void Plane2D::storeRecordBinary(std::streambuf& out) const {
  Area::storeRecordBinary(out);
  Vector2D::writeBinary(origin, out);
  Vector2D::writeBinary(u, out);
  Vector2D::writeBinary(v, out);
}

Box3D Plane2D::boundingBox() const { return parallelogramBox(in3D(origin), in3D(u), in3D(v)); }

Vector3D Plane2D::pointAt(const float* uv) const { return in3D(origin + uv[0] * u + uv[1] * v); }

float Plane2D::distanceBetween(const float* a, const float* b) const {
  return ((b[0] - a[0]) * u + (b[1] - a[1]) * v).length();
}

float Plane2D::closestParameters(const Vector3D& p, float out[2]) const {
  const Vector2D d(p.x - origin.x, p.y - origin.y);
  out[0] = along(d, u);
  out[1] = along(d, v);
  const Vector2D r = d - out[0] * u - out[1] * v;
  // With perpendicular nonzero axes r is zero but for rounding and the height alone remains; a
  // zero axis leaves its offset in r.
  return std::sqrt(r.x * r.x + r.y * r.y + p.z * p.z);
}

}  // namespace geometry
