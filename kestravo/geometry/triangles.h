// Triangles and quadrilaterals: area sections spanned by three or four point
// objects, the geometric part of every FE element. A triangle maps its
// parameters (u, v) linearly, p0 + u (p1 - p0) + v (p2 - p0); a
// quadrilateral bilinearly over p0 (0, 0), p1 (1, 0), p2 (1, 1), p3 (0, 1).
// Corners are not owned and never null (the shared default point stands
// in); positions and values are always asked from them. The 2D classes
// answer exactly as their 3D bases and add the plane tests on the corners'
// x and y; only their class differs.
//
// Values interpolate the corners' values, asked in order; the first corner
// without a value (status other than 1) ends the query with 0 and that
// status. closestParameters is not computed ((0, 0), distance 0) and every
// edge curve is the shared default segment: edges are described by
// edgeParameters.
//
// Records: the corners in order, each an object reference (text or binary).
#pragma once

#include "kestravo/geometry/area.h"
#include "kestravo/geometry/plane_functions.h"

namespace geometry {

class Point;

// The corners of an element and the queries over them.
template <int N>
class ElementCorners {
 public:
  const Point* corners[N];

  ElementCorners();
  // Null corners give the shared default point.
  explicit ElementCorners(const Point* const (&points)[N]);
  ElementCorners(std::istream& in);
  ElementCorners(std::streambuf& in);
  void storeText(std::ostream& out) const;
  void storeBinary(std::streambuf& out) const;

  Vector3D position(int i) const;
  Vector2D position2D(int i) const;
  // The corner counted from 1; the shared default point for other indices.
  const Point* corner(int32_t i) const;
  // The box of the corners.
  Box3D box() const;
  // The corners' values into w, in order; false at the first corner whose
  // status is not 1.
  bool values(float* w, int32_t* status, int32_t component, int32_t variant) const;
  bool vectorValues(Vector3D* w, int32_t* status, int32_t component, int32_t variant) const;
  // {status, area * mean of the corner values, area}, {status, 0, 0} when a
  // corner has no value.
  IntegralResult integral(float area, float weight, int32_t component, int32_t variant) const;
};

class Triangle3D : public AreaSection {
  GEOMETRY_CLASS(Triangle3D, AreaSection)
 public:
  ElementCorners<3> corners;

  Triangle3D() = default;
  Triangle3D(const Point* p0, const Point* p1, const Point* p2) : corners({p0, p1, p2}) {}
  explicit Triangle3D(std::istream& in) : AreaSection(in), corners(in) {}
  explicit Triangle3D(std::streambuf& in) : AreaSection(in), corners(in) {}
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  const Point* corner(int32_t i) const { return corners.corner(i); }
  // The map of x, y to (u, v) from the corners' x, y positions.
  Transform2D parameterMap2D() const;

  Box3D boundingBox() const override { return corners.box(); }
  IntegralResult integral(int32_t component, int32_t variant) const override;
  Vector3D uAxisAt(const float*) const override;
  Vector3D vAxisAt(const float*) const override;
  // Normalised u axis x v axis (unit x for a degenerate triangle).
  Vector3D normalAt(const float* uv) const override;
  Frame3D frameAt(const float* uv) const override;
  Vector3D pointAt(const float* uv) const override;
  float distanceBetween(const float* a, const float* b) const override;
  float closestParameters(const Vector3D& p, float out[2]) const override;
  float valueAt(const float* uv, int32_t* status, int32_t component, int32_t variant) const override;
  Vector3D vectorValueAt(const float* uv, int32_t* status, int32_t component, int32_t variant) const override;
  float area() const override;
  int32_t cornerCount() const override { return 3; }
  const CurveSegment* edgeCurve(int32_t edge) const override;
  // Edge 0 from p0 to p1, 1 from p1 to p2, 2 from p2 to p0; (0, 0) for
  // other edges.
  void edgeParameters(int32_t edge, float t, float out[2]) const override;
};

class Triangle2D : public Triangle3D {
  GEOMETRY_CLASS(Triangle2D, Triangle3D)
 public:
  using Triangle3D::Triangle3D;
  Triangle2D() = default;

  // pointInTriangle2D on the corners' x, y positions relative to p.
  bool containsPoint(const Vector2D& p, float* uv) const;
  // cutTriangle2D on the corners' x, y positions.
  int32_t cutSegment(const Vector2D& a, const Vector2D& b, CutRecord* out, int32_t wanted) const;
  int32_t cutSegmentParts(const Vector2D& a, const Vector2D& b, float* sIn, float* uvIn, float* sOut,
                          float* uvOut) const;
};

class Quadrilateral3D : public AreaSection {
  GEOMETRY_CLASS(Quadrilateral3D, AreaSection)
 public:
  ElementCorners<4> corners;

  Quadrilateral3D() = default;
  Quadrilateral3D(const Point* p0, const Point* p1, const Point* p2, const Point* p3) : corners({p0, p1, p2, p3}) {}
  explicit Quadrilateral3D(std::istream& in) : AreaSection(in), corners(in) {}
  explicit Quadrilateral3D(std::streambuf& in) : AreaSection(in), corners(in) {}
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  const Point* corner(int32_t i) const { return corners.corner(i); }

  Box3D boundingBox() const override { return corners.box(); }
  IntegralResult integral(int32_t component, int32_t variant) const override;
  Vector3D uAxisAt(const float* uv) const override;
  Vector3D vAxisAt(const float* uv) const override;
  Vector3D pointAt(const float* uv) const override;
  float closestParameters(const Vector3D& p, float out[2]) const override;
  float valueAt(const float* uv, int32_t* status, int32_t component, int32_t variant) const override;
  Vector3D vectorValueAt(const float* uv, int32_t* status, int32_t component, int32_t variant) const override;
  // The areas of the triangles (p0, p1, p2) and (p0, p2, p3).
  float area() const override;
  int32_t cornerCount() const override { return 4; }
  const CurveSegment* edgeCurve(int32_t edge) const override;
  // Edges 0 to 3 around the element from p0; (0, 0) for other edges.
  void edgeParameters(int32_t edge, float t, float out[2]) const override;
};

class Quadrilateral2D : public Quadrilateral3D {
  GEOMETRY_CLASS(Quadrilateral2D, Quadrilateral3D)
 public:
  using Quadrilateral3D::Quadrilateral3D;
  Quadrilateral2D() = default;

  // pointInQuadrilateral2D on the corners' x, y positions relative to p.
  bool containsPoint(const Vector2D& p, float* uv) const;
  // cutQuadrilateral2D on the corners' x, y positions.
  int32_t cutSegment(const Vector2D& a, const Vector2D& b, CutRecord* out, int32_t wanted) const;
};

}  // namespace geometry
