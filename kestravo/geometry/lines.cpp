/*
 * Stores, measures and projects onto straight lines whose direction keeps the length it was given,
 * so lengths here are parameter spans scaled by that length. The reading constructors and the
 * store methods let Curve handle its part of the record first, then treat origin before direction;
 * the two sides must change together. Boxes are spanned by pointAt at the two parameters. The
 * three closestParameter methods share one division guard, which turns a zero direction into
 * parameter 0.
 */
#include "kestravo/geometry/lines.h"

#include <cmath>

namespace geometry {

GEOMETRY_REGISTER_CLASS(Line1D, 125);
GEOMETRY_REGISTER_CLASS(Line2D, 124);
GEOMETRY_REGISTER_CLASS(Line3D, 123);

namespace {

// The box of the two points, normalised.
Box3D boxThrough(const Vector3D& a, const Vector3D& b) { return Box3D(a, b).normalize(); }

// t = (w . d) / (d . d), or 0 when d . d is not above 0.
float projection(float wd, float dd) { return dd > 0 ? wd / dd : 0.0f; }

}  // namespace

// ---- Line1D ----

Line1D::Line1D(std::istream& in) : Curve(in) { in >> origin >> direction; }

// Curve(in) has to consume the base part first; the two floats then follow in the order
// storeRecordBinary writes them.
Line1D::Line1D(std::streambuf& in) : Curve(in) {
  toolkit::binReadFloat(in, origin);
  toolkit::binReadFloat(in, direction);
}

void Line1D::storeRecordText(std::ostream& out) const {
  Curve::storeRecordText(out);
  out << double(origin) << '\n' << double(direction) << '\n';
}

void Line1D::storeRecordBinary(std::streambuf& out) const {
  Curve::storeRecordBinary(out);
  toolkit::binWriteFloat(out, origin);
  toolkit::binWriteFloat(out, direction);
}

Box3D Line1D::boxBetween(float t0, float t1) const { return boxThrough(pointAt(t0), pointAt(t1)); }

// The absolute values make the order of t0 and t1 and the sign of direction irrelevant: direction
// -2 from t = 3 to t = 1 gives 2 * 2 = 4.
float Line1D::lengthBetween(float t0, float t1) const { return std::fabs(t1 - t0) * std::fabs(direction); }

float Line1D::closestParameter(const Vector3D& p, float* t) const {
  // With origin 1, direction 2 and p = (5, 3, 4), w is 4, t is 8 / 4 = 2 and the distance is
  // sqrt(9 + 16) = 5.
  const float w = p.x - origin;
  *t = projection(w * direction, direction * direction);
  // This is 0 up to rounding for a usable direction. With direction 0 it becomes -w, so the
  // distance is the one to the origin point.
  const float along = *t * direction - w;
  return std::sqrt(p.y * p.y + p.z * p.z + along * along);
}

// ---- Line2D ----

Line2D::Line2D(std::istream& in) : Curve(in) {
  Vector2D::readText(origin, in);
  Vector2D::readText(direction, in);
}

Line2D::Line2D(std::streambuf& in) : Curve(in) {
  Vector2D::readBinary(origin, in);
  Vector2D::readBinary(direction, in);
}

void Line2D::storeRecordText(std::ostream& out) const {
  Curve::storeRecordText(out);
  Vector2D::writeText(origin, out);
  Vector2D::writeText(direction, out);
}

void Line2D::storeRecordBinary(std::streambuf& out) const {
  Curve::storeRecordBinary(out);
  Vector2D::writeBinary(origin, out);
  Vector2D::writeBinary(direction, out);
}

Vector3D Line2D::pointAt(float t) const { return {origin.x + t * direction.x, origin.y + t * direction.y, 0}; }

// The second axis is the direction turned by 90 degrees and has its length, so a zero direction
// gives two zero axes.
Frame3D Line2D::frameAt(float) const {
  return {{Vector3D(direction.x, direction.y, 0), Vector3D(-direction.y, direction.x, 0), Vector3D::unitZ}};
}

Box3D Line2D::boxBetween(float t0, float t1) const { return boxThrough(pointAt(t0), pointAt(t1)); }

float Line2D::lengthBetween(float t0, float t1) const { return std::fabs(t1 - t0) * direction.length(); }

// The parameter depends on x and y alone, because the line has no z part; p.z enters only the
// distance. The pointer t must be valid, as the result is read back through it.
float Line2D::closestParameter(const Vector3D& p, float* t) const {
  const Vector2D w(p.x - origin.x, p.y - origin.y);
  *t = projection(w.dot(direction), direction.dot(direction));
  const float rx = *t * direction.x - w.x, ry = *t * direction.y - w.y;
  return std::sqrt(rx * rx + ry * ry + p.z * p.z);
}

// ---- Line3D ----

Line3D::Line3D(std::istream& in) : Curve(in) {
  Vector3D::readText(origin, in);
  Vector3D::readText(direction, in);
}

Line3D::Line3D(std::streambuf& in) : Curve(in) {
  Vector3D::readBinary(origin, in);
  Vector3D::readBinary(direction, in);
}

void Line3D::storeRecordText(std::ostream& out) const {
  Curve::storeRecordText(out);
  Vector3D::writeText(origin, out);
  Vector3D::writeText(direction, out);
}

void Line3D::storeRecordBinary(std::streambuf& out) const {
  Curve::storeRecordBinary(out);
  Vector3D::writeBinary(origin, out);
  Vector3D::writeBinary(direction, out);
}

Box3D Line3D::boxBetween(float t0, float t1) const { return boxThrough(pointAt(t0), pointAt(t1)); }

float Line3D::lengthBetween(float t0, float t1) const { return std::fabs(t1 - t0) * direction.length(); }

// Subtracting the projection from w leaves the part perpendicular to the line, whose length is the
// distance.
float Line3D::closestParameter(const Vector3D& p, float* t) const {
  const Vector3D w = p - origin;
  *t = projection(w.dot(direction), direction.dot(direction));
  return (w - *t * direction).length();
}

}  // namespace geometry
