// The straight lines: unbounded curves origin + t * direction on the x axis
// (Line1D), in the plane z = 0 (Line2D) and in space (Line3D). The direction
// is never normalised: t = 1 is origin + direction. A new line is all zero,
// a single point at the origin.
//
// Records: Line1D origin and direction, one line each; Line2D and Line3D
// the origin and the direction as vector records (one line each); binary
// the same numbers as 4-byte floats.
#pragma once

#include "kestravo/geometry/curve.h"

namespace geometry {

class Line1D : public Curve {
  GEOMETRY_CLASS(Line1D, Curve)
 public:
  float origin = 0, direction = 0;

  Line1D() = default;
  Line1D(float o, float d) : origin(o), direction(d) {}
  explicit Line1D(std::istream& in);
  explicit Line1D(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return 1; }
  Box3D boundingBox() const override { return boxBetween(0, 1); }
  Vector3D pointAt(float t) const override { return {origin + t * direction, 0, 0}; }
  Vector3D tangentAt(float) const override { return {direction, 0, 0}; }
  Box3D boxBetween(float t0, float t1) const override;
  float lengthBetween(float t0, float t1) const override;
  float closestParameter(const Vector3D& p, float* t) const override;
};

class Line2D : public Curve {
  GEOMETRY_CLASS(Line2D, Curve)
 public:
  Vector2D origin, direction;

  Line2D() = default;
  Line2D(const Vector2D& o, const Vector2D& d) : origin(o), direction(d) {}
  explicit Line2D(std::istream& in);
  explicit Line2D(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return 2; }
  Box3D boundingBox() const override { return boxBetween(0, 1); }
  Vector3D pointAt(float t) const override;
  Vector3D tangentAt(float) const override { return {direction.x, direction.y, 0}; }
  // {(dx, dy, 0), (-dy, dx, 0), (0, 0, 1)}, nothing normalised.
  Frame3D frameAt(float t) const override;
  Box3D boxBetween(float t0, float t1) const override;
  float lengthBetween(float t0, float t1) const override;
  // The distance counts the point's height above the plane.
  float closestParameter(const Vector3D& p, float* t) const override;
};

class Line3D : public Curve {
  GEOMETRY_CLASS(Line3D, Curve)
 public:
  Vector3D origin, direction;

  Line3D() = default;
  Line3D(const Vector3D& o, const Vector3D& d) : origin(o), direction(d) {}
  explicit Line3D(std::istream& in);
  explicit Line3D(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return 3; }
  Box3D boundingBox() const override { return boxBetween(0, 1); }
  Vector3D pointAt(float t) const override { return origin + t * direction; }
  Vector3D tangentAt(float) const override { return direction; }
  Box3D boxBetween(float t0, float t1) const override;
  float lengthBetween(float t0, float t1) const override;
  float closestParameter(const Vector3D& p, float* t) const override;
};

}  // namespace geometry
