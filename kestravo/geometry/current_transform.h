// The current transformation of positions: a process-wide Transform3D that
// starts as, and unless pushed stays, the shared identity object, with a
// stack of the transformations it replaced. Point positions and boxes pass
// through it unless it is the identity object.
#pragma once

#include <cstdint>

#include "kestravo/geometry/extent.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/vector.h"

namespace geometry {

const Transform3D& currentTransform();
bool currentTransformIsIdentity();

void applyCurrentTransform(Vector3D& p);
void applyCurrentTransformToBox(Box3D& box);

// Pushes the current transformation and makes current: a copy of t while the
// current one is the identity object (t being the identity object keeps the
// identity object) or for mode 1; for mode 4 t applied first and the current
// one second; for any other mode the current one first and t second. A null
// t counts as the identity object; a failed allocation makes the identity
// object current.
void pushTransform(const Transform3D* t, int32_t mode);
// Frees the current transformation (never the identity object) and makes the
// top of the stack current, the identity object when the stack is empty.
void popTransform();
// Pops every pushed transformation; the identity object is current after it.
void clearTransforms();
int32_t pushedTransformCount();

}  // namespace geometry
