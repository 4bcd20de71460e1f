/*
 * Maps intervals and boxes by handing mapCorners an operation that changes one corner in place.
 * The angle forms first build a rotation, or for an interval a sign, and then use the general
 * form. The mappings change the object itself and return a reference, so calls can be chained.
 */
#include "kestravo/geometry/extent.h"

#include <cmath>

namespace geometry {

// The namespace is spelled out because the member of the same name hides the free function.
Interval& Interval::applyTransform1D(const Transform1D& t) {
  return mapCorners([&t](float& p) { geometry::applyTransform1D(p, t); });
}

Interval& Interval::applySimilarity1D(const Similarity1D& s) {
  return mapCorners([&s](float& p) { geometry::applySimilarity1D(p, s); });
}

Interval& Interval::applyOrientation(int32_t orientation) {
  return mapCorners([orientation](float& p) { geometry::applyOrientation(p, orientation); });
}

// Only the sign of theta counts: -0.5 gives orientation -1, while 0 and 2 give 1.
Interval& Interval::rotate(float theta) { return applyOrientation(theta < 0 ? -1 : 1); }

Box2D& Box2D::applyTransform2D(const Transform2D& t) {
  return mapCorners([&t](Vector2D& p) { p.applyTransform2D(t); });
}

Box2D& Box2D::applySimilarity2D(const Similarity2D& s) {
  return mapCorners([&s](Vector2D& p) { p.applySimilarity2D(s); });
}

Box2D& Box2D::rotateBy(const Rotation2D& r) {
  return mapCorners([&r](Vector2D& p) { r.rotate(p); });
}

Box2D& Box2D::rotate(float theta) { return rotateBy(Rotation2D::fromAngle(theta)); }

Box3D& Box3D::transform(const Transform3D& t) {
  return mapCorners([&t](Vector3D& p) { t.applyInPlace(p); });
}

Box3D& Box3D::applySimilarity3D(const Similarity3D& s) {
  return mapCorners([&s](Vector3D& p) { p.applySimilarity3D(s); });
}

Box3D& Box3D::rotateBy(const Quaternion& q) {
  return mapCorners([&q](Vector3D& p) { q.rotate(p); });
}

Box3D& Box3D::rotateX(float theta) { return rotateBy(Quaternion::fromAxisAngle(Vector3D::unitX, theta)); }
Box3D& Box3D::rotateY(float theta) { return rotateBy(Quaternion::fromAxisAngle(Vector3D::unitY, theta)); }
Box3D& Box3D::rotateZ(float theta) { return rotateBy(Quaternion::fromAxisAngle(Vector3D::unitZ, theta)); }

// A box of 2 by 5 by 3 gives 5. The negated test also catches NaN, which a plain m < 0 would let
// through, so the result is never negative.
float Box3D::maxExtent() const {
  if (empty) return 0;
  float m = std::fmax(x1 - x0, y1 - y0);
  if (!(m >= 0)) m = 0;
  return std::fmax(m, z1 - z0);
}

}  // namespace geometry
