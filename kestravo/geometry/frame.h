// Moving frames: three directions in space, two in the plane.
#pragma once

#include "kestravo/geometry/vector.h"

namespace geometry {

struct Frame3D {
  Vector3D axes[3];
};

struct Frame2D {
  Vector2D axes[2];
};

}  // namespace geometry
