// Area: the abstract class of every geometric object whose points are
// addressed by two parameters (u, v), and AreaSection, the abstract bounded
// pieces of area (triangles, quadrilaterals) the FE model is built from.
// Areas have no result values unless a class gives them (status 4).
#pragma once

#include "kestravo/geometry/frame.h"
#include "kestravo/geometry/geometric.h"

namespace geometry {

class CurveSegment;
class Plane2D;

class Area : public Geometric {
  GEOMETRY_ABSTRACT_CLASS(Area, Geometric)
 public:
  using Geometric::Geometric;

  int32_t topologicalDimension() const override { return 2; }

  // The derivatives of the point along u and v.
  virtual Vector3D uAxisAt(const float* uv) const = 0;
  virtual Vector3D vAxisAt(const float* uv) const = 0;
  // Normalised uAxisAt x vAxisAt (unit x when that is zero).
  virtual Vector3D normalAt(const float* uv) const;
  // {uAxisAt, vAxisAt, normalAt}.
  virtual Frame3D frameAt(const float* uv) const;
  virtual Vector3D pointAt(const float* uv) const = 0;
  // The length of pointAt(b) - pointAt(a).
  virtual float distanceBetween(const float* a, const float* b) const;
  // The parameters of the point nearest to p into out, and the distance.
  virtual float closestParameters(const Vector3D& p, float out[2]) const = 0;
  virtual bool isClosed() const { return false; }
  virtual float valueAt(const float* uv, int32_t* status, int32_t component, int32_t variant) const;
  virtual Vector3D vectorValueAt(const float* uv, int32_t* status, int32_t component, int32_t variant) const;
};

class AreaSection : public Area {
  GEOMETRY_ABSTRACT_CLASS(AreaSection, Area)
 public:
  using Area::Area;

  // The surface area of the piece.
  virtual float area() const = 0;
  virtual int32_t cornerCount() const = 0;
  virtual const CurveSegment* edgeCurve(int32_t edge) const = 0;
  // The area parameters of the point at t along an edge.
  virtual void edgeParameters(int32_t edge, float t, float out[2]) const = 0;
};

// The carrier of every point on an area that has none: the x/y plane with
// origin (0, 0) and axes (1, 0) and (0, 1).
extern const Plane2D& defaultArea;

}  // namespace geometry
