// Curve: the abstract class of every one-parameter geometric object. A point
// moves along the curve as its parameter t runs; the curve answers for the
// point, the tangent (not normalised), a moving frame, boxes and lengths
// between two parameters and the parameter nearest to a point. Curves have
// no result values unless a class gives them (status 4).
#pragma once

#include "kestravo/geometry/frame.h"
#include "kestravo/geometry/geometric.h"

namespace geometry {

class Line1D;
class Line2D;
class Line3D;

class Curve : public Geometric {
  GEOMETRY_ABSTRACT_CLASS(Curve, Geometric)
 public:
  using Geometric::Geometric;

  int32_t topologicalDimension() const override { return 1; }

  virtual Vector3D pointAt(float t) const = 0;
  virtual Vector3D tangentAt(float t) const = 0;
  // {T, N, B}: T the tangent, N = normalised T x (0, 0, 1), B = normalised
  // T x N (a zero cross product normalises to unit x).
  virtual Frame3D frameAt(float t) const;
  // boundingBox(), the parameters ignored.
  virtual Box3D boxBetween(float t0, float t1) const;
  virtual Vector2D pointAt2D(float t) const;
  virtual Vector2D tangentAt2D(float t) const;
  virtual Frame2D frameAt2D(float t) const;
  // The x and y extent of boxBetween, normalised; empty for an empty box.
  virtual Box2D box2DBetween(float t0, float t1) const;
  virtual float lengthBetween(float t0, float t1) const = 0;
  // The parameter of the nearest point (unclamped) and the distance.
  virtual float closestParameter(const Vector3D& p, float* t) const = 0;
  // closestParameter with t clamped to the parameters' range; a clamped t
  // gives the distance to its point.
  virtual float closestParameterBetween(float t0, float t1, const Vector3D& p, float* t) const;
  virtual bool isClosed() const { return false; }
  virtual float valueAt(float t, int32_t* status, int32_t component, int32_t variant) const;
  virtual Vector3D vectorValueAt(float t, int32_t* status, int32_t component, int32_t variant) const;
};

// The carrier of every point on a curve or trimmed curve that has none: the
// x axis, t mapping to (t, 0, 0).
extern const Line1D& defaultCurve;
// The unit lines along x (Line1D), y (Line2D) and z (Line3D).
extern const Line1D& unitLineX;
extern const Line2D& unitLineY;
extern const Line3D& unitLineZ;

}  // namespace geometry
