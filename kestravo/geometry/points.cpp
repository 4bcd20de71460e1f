/*
 * Gives points their positions, boxes and value ranges, and reads and writes their records. The
 * Point methods work through the virtual position(), value() and axes(), so a derived class that
 * overrides those gets matching boxes, ranges and 2D forms. Point3D and Point2D apply the current
 * transformation each time the position is asked for, while PointOnCurve and PointOnArea leave it
 * to their carrier. The constructors of those two put a shared default in place of a missing
 * carrier, since the other methods use the pointer unchecked.
 */
#include "kestravo/geometry/points.h"

#include "kestravo/geometry/current_transform.h"
#include "kestravo/geometry/lines.h"
#include "kestravo/geometry/planes.h"

namespace geometry {

GEOMETRY_REGISTER_ABSTRACT_CLASS(Point, 111);
GEOMETRY_REGISTER_CLASS(Point3D, 112);
GEOMETRY_REGISTER_CLASS(Point2D, 113);
GEOMETRY_REGISTER_CLASS(PointOnCurve, 115);
GEOMETRY_REGISTER_CLASS(PointOnArea, 116);

namespace {

const Point3D originPoint;
const PointOnArea originOnArea;

Box3D boxAt(const Vector3D& p) { return Box3D(p, p); }

// The carrier read from a stream, or the shared default.
template <class C, class D>
const C* carrierOr(toolkit::Thing* object, const D& fallback) {
  // The result is null when the object cannot serve as a C. The fallback's address is handed out
  // and kept by the point, so it must be an object that outlives the point, not a temporary.
  const C* carrier = castReadObject<C>(object);
  return carrier ? carrier : &fallback;
}

}  // namespace

// The objects are local to this file; other files reach them through these references.
const Point3D& defaultPoint = originPoint;
const PointOnArea& defaultPointOnArea = originOnArea;

// ---- Point ----

Box3D Point::boundingBox() const { return boxAt(position()); }

Interval Point::valueRange(int32_t* status, int32_t component, int32_t variant) const {
  // This is value(), not valueAt(): for a point on a curve or area the range holds the carrier's
  // value for the whole carrier, not the one at the point's parameters.
  const float x = value(status, component, variant);
  return Interval(x, x);
}

Box3D Point::vectorRange(int32_t* status, int32_t component, int32_t variant) const {
  return boxAt(vectorValue(status, component, variant));
}

Frame3D Point::axes() const { return {{Vector3D(1, 0, 0), Vector3D(0, 1, 0), Vector3D(0, 0, 1)}}; }

Box2D Point::box2D() const {
  const Box3D b = boundingBox();
  // Point's own box is not empty, but a derived class may return an empty one, whose corners must
  // not be made into a real extent.
  if (b.empty) return Box2D{};
  return Box2D(b.x0, b.y0, b.x1, b.y1).normalize();
}

Vector2D Point::position2D() const {
  const Vector3D p = position();
  return {p.x, p.y};
}

Frame2D Point::axes2D() const {
  // Drops the z parts and the third axis; the default axes give (1, 0) and (0, 1).
  const Frame3D a = axes();
  return {{Vector2D(a.axes[0].x, a.axes[0].y), Vector2D(a.axes[1].x, a.axes[1].y)}};
}

// ---- Point3D and Point2D ----

Point3D::Point3D(std::istream& in) : Point(in) { Vector3D::readText(at, in); }
Point3D::Point3D(std::streambuf& in) : Point(in) { Vector3D::readBinary(at, in); }

void Point3D::storeRecordText(std::ostream& out) const {
  Point::storeRecordText(out);
  Vector3D::writeText(at, out);
}

void Point3D::storeRecordBinary(std::streambuf& out) const {
  Point::storeRecordBinary(out);
  Vector3D::writeBinary(at, out);
}

Vector3D Point3D::position() const {
  // The transformation changes its argument in place, so it works on a copy; the stored
  // coordinates, which are also what the records hold, stay untransformed.
  Vector3D p = at;
  applyCurrentTransform(p);
  return p;
}

Point2D::Point2D(std::istream& in) : Point(in) { in >> x >> y; }

Point2D::Point2D(std::streambuf& in) : Point(in) {
  toolkit::binReadFloat(in, x);
  toolkit::binReadFloat(in, y);
}

void Point2D::storeRecordText(std::ostream& out) const {
  Point::storeRecordText(out);
  out << double(x) << ' ' << double(y) << '\n';
}

void Point2D::storeRecordBinary(std::streambuf& out) const {
  Point::storeRecordBinary(out);
  toolkit::binWriteFloat(out, x);
  toolkit::binWriteFloat(out, y);
}

Vector3D Point2D::position() const {
  // The point starts at z = 0, but the transformation is applied in space and may move it off that
  // plane.
  Vector3D p(x, y, 0);
  applyCurrentTransform(p);
  return p;
}

// ---- PointOnCurve ----

PointOnCurve::PointOnCurve() : curve(&defaultCurve) {}

PointOnCurve::PointOnCurve(const Curve* carrier, float parameter)
    : t(parameter), curve(carrier ? carrier : &defaultCurve) {}

PointOnCurve::PointOnCurve(std::istream& in) : Point(in) {
  in >> t;
  // The parameter precedes the reference in the record, so this order must match storeRecordText.
  curve = carrierOr<Curve>(toolkit::readObjectRef(in), defaultCurve);
}

PointOnCurve::PointOnCurve(std::streambuf& in) : Point(in) {
  toolkit::binReadFloat(in, t);
  curve = carrierOr<Curve>(toolkit::readObjectRefBinary(in), defaultCurve);
}

void PointOnCurve::storeRecordText(std::ostream& out) const {
  Point::storeRecordText(out);
  out << double(t) << '\n';
  toolkit::writeObjectRef(out, curve);
}

void PointOnCurve::storeRecordBinary(std::streambuf& out) const {
  Point::storeRecordBinary(out);
  toolkit::binWriteFloat(out, t);
  toolkit::writeObjectRefBinary(out, curve);
}

// ---- PointOnArea ----

PointOnArea::PointOnArea() : area(&defaultArea) {}

// The two parameters are copied, so the array must hold two floats but need not outlive the call;
// the area is kept by pointer and must outlive the point.
PointOnArea::PointOnArea(const Area* carrier, const float parameters[2])
    : uv{parameters[0], parameters[1]}, area(carrier ? carrier : &defaultArea) {}

PointOnArea::PointOnArea(std::istream& in) : Point(in) {
  in >> uv[0] >> uv[1];
  area = carrierOr<Area>(toolkit::readObjectRef(in), defaultArea);
}

PointOnArea::PointOnArea(std::streambuf& in) : Point(in) {
  toolkit::binReadFloat(in, uv[0]);
  toolkit::binReadFloat(in, uv[1]);
  // As for curves, a reference that yields no Area leaves the point on the default area with the u
  // and v just read.
  area = carrierOr<Area>(toolkit::readObjectRefBinary(in), defaultArea);
}

void PointOnArea::storeRecordText(std::ostream& out) const {
  Point::storeRecordText(out);
  out << double(uv[0]) << ' ' << double(uv[1]) << '\n';
  toolkit::writeObjectRef(out, area);
}

void PointOnArea::storeRecordBinary(std::streambuf& out) const {
  Point::storeRecordBinary(out);
  toolkit::binWriteFloat(out, uv[0]);
  toolkit::binWriteFloat(out, uv[1]);
  toolkit::writeObjectRefBinary(out, area);
}

}  // namespace geometry
