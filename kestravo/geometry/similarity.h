// Similarity transformations: a rotation, a uniform scale and a translation,
// p' = rotate(scale * p) + translation. On the line the rotation is an
// orientation: negative reverses the direction. compose(a, b) applies a
// first and b second.
#pragma once

#include <cstdint>

#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/value_records.h"
#include "kestravo/geometry/vector.h"

namespace geometry {

struct Similarity1D {
  int32_t orientation = 0;
  float offset = 0;
  float scale = 1;
};

struct Similarity2D {
  Rotation2D rotation;
  Vector2D translation;
  float scale = 1;
};

struct Similarity3D : ValueRecords<Similarity3D, Similarity3D> {
  Quaternion rotation;
  Vector3D translation;
  float scale = 1;

  constexpr Similarity3D() = default;
  constexpr Similarity3D(const Quaternion& q, const Vector3D& t, float s) : rotation(q), translation(t), scale(s) {}

  // The identity rotation, no translation, scale 1.
  static const Similarity3D identity;

  Vector3D applyTo(const Vector3D& p) const;
  // a first, then b.
  static Similarity3D compose(const Similarity3D& a, const Similarity3D& b);
  // this = compose(this, b); b may be this very similarity.
  Similarity3D& composeInPlace(const Similarity3D& b);
  // The reverse mapping; a zero scale gives scale 0 and no translation.
  Similarity3D inverse() const;
  // Translation and scale times f, the rotation kept.
  Similarity3D scaled(float f) const;
  Similarity3D& scaleInPlace(float f);
  // Followed by the rotation r.
  Similarity3D& rotateBy(const Quaternion& r);
  Transform3D toTransform() const;

  // Records: the quaternion (w x y z), the translation and the scale, one
  // text line each; eight binary floats.
  static constexpr int recordNumbers = 8;
  template <class V>
  static auto& recordNumber(V& v, int i) {
    return i < 4 ? Quaternion::recordNumber(v.rotation, i)
                 : i < 7 ? Vector3D::recordNumber(v.translation, i - 4) : v.scale;
  }
  static bool recordLineEnd(int i) { return i == 3 || i == 6 || i == 7; }
};

}  // namespace geometry
