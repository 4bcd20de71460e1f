// Points: geometric objects of topological dimension 0 with a position.
// Point3D and Point2D hold coordinates (positions and boxes pass through the
// current transformation); PointOnCurve and PointOnArea hold parameters on
// a carrier curve or area, which they do not own and which is never null: a
// missing or unusable carrier is the shared default.
//
// A point's value range is [x, x] and its vector range the box at v, both
// not empty, whatever the status; Point's valueAt answers 0 and leaves the
// status as the caller set it.
//
// Records: Point3D x y z; Point2D x y (one line, or 4-byte floats);
// PointOnCurve t on a line, then the curve as an object reference;
// PointOnArea u v on a line, then the area as an object reference.
#pragma once

#include "kestravo/geometry/area.h"
#include "kestravo/geometry/curve.h"

namespace geometry {

class Point : public Geometric {
  GEOMETRY_ABSTRACT_CLASS(Point, Geometric)
 public:
  using Geometric::Geometric;

  int32_t topologicalDimension() const override { return 0; }
  // The box with both corners at position(), not empty.
  Box3D boundingBox() const override;
  float value(int32_t* status, int32_t component, int32_t variant) const override {
    return valueAt(status, component, variant);
  }
  Vector3D vectorValue(int32_t* status, int32_t component, int32_t variant) const override {
    return vectorValueAt(status, component, variant);
  }
  Interval valueRange(int32_t* status, int32_t component, int32_t variant) const override;
  Box3D vectorRange(int32_t* status, int32_t component, int32_t variant) const override;

  virtual Vector3D position() const = 0;
  // The unit vectors along x, y and z.
  virtual Frame3D axes() const;
  // The x and y extent of boundingBox(); empty when that is empty.
  virtual Box2D box2D() const;
  virtual Vector2D position2D() const;
  virtual Frame2D axes2D() const;
  virtual float distanceTo(const Vector3D& p) const { return (p - position()).length(); }
  virtual float valueAt(int32_t*, int32_t, int32_t) const { return 0.0f; }
  virtual Vector3D vectorValueAt(int32_t*, int32_t, int32_t) const { return Vector3D::zero; }
  virtual Vector3D mappedPosition() const { return mapPoint(position()); }
};

class Point3D : public Point {
  GEOMETRY_CLASS(Point3D, Point)
 public:
  Vector3D at;

  Point3D() = default;
  explicit Point3D(const Vector3D& p) : at(p) {}
  explicit Point3D(std::istream& in);
  explicit Point3D(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return 3; }
  Vector3D position() const override;
};

class Point2D : public Point {
  GEOMETRY_CLASS(Point2D, Point)
 public:
  float x = 0, y = 0;

  Point2D() = default;
  Point2D(float px, float py) : x(px), y(py) {}
  explicit Point2D(std::istream& in);
  explicit Point2D(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return 2; }
  Vector3D position() const override;
};

class PointOnCurve : public Point {
  GEOMETRY_CLASS(PointOnCurve, Point)
 public:
  float t = 0;
  const Curve* curve;

  // At t = 0 on the shared default curve.
  PointOnCurve();
  // A null curve gives the shared default curve.
  PointOnCurve(const Curve* carrier, float parameter);
  explicit PointOnCurve(std::istream& in);
  explicit PointOnCurve(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return curve->dimension(); }
  // The carrier's value for the whole carrier; valueAt is the value at t.
  float value(int32_t* status, int32_t component, int32_t variant) const override {
    return curve->value(status, component, variant);
  }
  Vector3D position() const override { return curve->pointAt(t); }
  float valueAt(int32_t* status, int32_t component, int32_t variant) const override {
    return curve->valueAt(t, status, component, variant);
  }
  Vector3D vectorValueAt(int32_t* status, int32_t component, int32_t variant) const override {
    return curve->vectorValueAt(t, status, component, variant);
  }
};

class PointOnArea : public Point {
  GEOMETRY_CLASS(PointOnArea, Point)
 public:
  float uv[2] = {0, 0};
  const Area* area;

  // At (0, 0) on the shared default area.
  PointOnArea();
  // A null area gives the shared default area.
  PointOnArea(const Area* carrier, const float parameters[2]);
  explicit PointOnArea(std::istream& in);
  explicit PointOnArea(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return area->dimension(); }
  // The carrier's value for the whole carrier; valueAt is the value at (u, v).
  float value(int32_t* status, int32_t component, int32_t variant) const override {
    return area->value(status, component, variant);
  }
  Vector3D position() const override { return area->pointAt(uv); }
  float valueAt(int32_t* status, int32_t component, int32_t variant) const override {
    return area->valueAt(uv, status, component, variant);
  }
  Vector3D vectorValueAt(int32_t* status, int32_t component, int32_t variant) const override {
    return area->vectorValueAt(uv, status, component, variant);
  }
};

// The point at the origin that stands in for every missing end point or
// corner, and the point at (0, 0) on the shared default area.
extern const Point3D& defaultPoint;
extern const PointOnArea& defaultPointOnArea;

}  // namespace geometry
