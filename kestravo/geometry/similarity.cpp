/*
 * Composes, inverts and applies similarities. The formulas follow from p' = rotate(scale * p) +
 * translation: whatever is applied afterwards must also act on the translation already there.
 */
#include "kestravo/geometry/similarity.h"

namespace geometry {

constinit const Similarity3D Similarity3D::identity{Quaternion{1, 0, 0, 0}, Vector3D{0, 0, 0}, 1};

Vector3D Similarity3D::applyTo(const Vector3D& p) const {
  Vector3D v = p;
  return v.applySimilarity3D(*this);
}

Similarity3D Similarity3D::compose(const Similarity3D& a, const Similarity3D& b) {
  return {Quaternion::product(a.rotation, b.rotation), b.applyTo(a.translation), b.scale * a.scale};
}

Similarity3D& Similarity3D::composeInPlace(const Similarity3D& b) { return *this = compose(*this, b); }

Similarity3D Similarity3D::inverse() const {
  const Quaternion back = rotation.inverse();
  if (scale == 0) return {back, Vector3D::zero, 0};
  // Solving p' = R(s p) + t for p leaves -t / s turned back by the inverse rotation. Scale 2 with
  // translation (4, 0, 0) and no rotation inverts to scale 0.5 and translation (-2, 0, 0).
  Vector3D t = (-1 / scale) * translation;
  back.rotate(t);
  return {back, t, 1 / scale};
}

Similarity3D Similarity3D::scaled(float f) const { return Similarity3D(*this).scaleInPlace(f); }

Similarity3D& Similarity3D::scaleInPlace(float f) {
  translation = f * translation;
  scale *= f;
  return *this;
}

Similarity3D& Similarity3D::rotateBy(const Quaternion& r) {
  rotation = Quaternion::product(rotation, r);
  r.rotate(translation);
  return *this;
}

Transform3D Similarity3D::toTransform() const {
  // scaled multiplies a translation too, so the translation is added last.
  return rotation.toTransform().scaled(scale).plusTranslation(translation);
}

}  // namespace geometry
