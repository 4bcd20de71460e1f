// The infinite planes: origin + u U + v V in space (Plane3D) and in the x/y
// plane (Plane2D, z = 0). The axes need not be unit vectors nor
// perpendicular; the plane through three points makes V perpendicular to U.
// The bounding box is that of the parallelogram of the parameters 0 to 1.
//
// Records: origin, U and V as vector records, one line each; binary the
// same numbers as 4-byte floats.
#pragma once

#include "kestravo/geometry/area.h"

namespace geometry {

class Plane3D : public Area {
  GEOMETRY_CLASS(Plane3D, Area)
 public:
  Vector3D origin, u{1, 0, 0}, v{0, 1, 0};

  Plane3D() = default;
  // Through o, p1 and p2: U = p1 - o, V = p2 - o less its part along U.
  Plane3D(const Vector3D& o, const Vector3D& p1, const Vector3D& p2);
  explicit Plane3D(std::istream& in);
  explicit Plane3D(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return 3; }
  Box3D boundingBox() const override;
  Vector3D uAxisAt(const float*) const override { return u; }
  Vector3D vAxisAt(const float*) const override { return v; }
  Vector3D normalAt(const float*) const override { return u.cross(v).normalized(); }
  Frame3D frameAt(const float* uv) const override { return {{u, v, normalAt(uv)}}; }
  Vector3D pointAt(const float* uv) const override { return origin + uv[0] * u + uv[1] * v; }
  float distanceBetween(const float* a, const float* b) const override;
  // Separate projections on U and V (exact when they are perpendicular); a
  // zero axis gives the parameter 0.
  float closestParameters(const Vector3D& p, float out[2]) const override;
};

class Plane2D : public Area {
  GEOMETRY_CLASS(Plane2D, Area)
 public:
  Vector2D origin, u{1, 0}, v{0, 1};

  Plane2D() = default;
  Plane2D(const float o[2], const float p1[2], const float p2[2]);
  explicit Plane2D(std::istream& in);
  explicit Plane2D(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return 2; }
  Box3D boundingBox() const override;
  Vector3D uAxisAt(const float*) const override { return {u.x, u.y, 0}; }
  Vector3D vAxisAt(const float*) const override { return {v.x, v.y, 0}; }
  Vector3D normalAt(const float*) const override { return Vector3D::unitZ; }
  Frame3D frameAt(const float*) const override { return {{uAxisAt(nullptr), vAxisAt(nullptr), Vector3D::unitZ}}; }
  Vector3D pointAt(const float* uv) const override;
  float distanceBetween(const float* a, const float* b) const override;
  // As Plane3D in x/y; the distance counts the point's height above the
  // plane.
  float closestParameters(const Vector3D& p, float out[2]) const override;
};

}  // namespace geometry
