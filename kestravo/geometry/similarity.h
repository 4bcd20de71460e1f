// Similarity transformations: a rotation, a uniform scale and a translation,
// p' = rotate(scale * p) + translation. On the line the rotation is an
// orientation: negative reverses the direction.
#pragma once

#include <cstdint>

#include "kestravo/geometry/rotation.h"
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

struct Similarity3D {
  Quaternion rotation;
  Vector3D translation;
  float scale = 1;
};

}  // namespace geometry
