/*
 * Supplies the default plane and the base answers of a surface, derived from the points and axes
 * that concrete areas compute at (u, v).
 */
#include "kestravo/geometry/area.h"

#include "kestravo/geometry/planes.h"

namespace geometry {

GEOMETRY_REGISTER_ABSTRACT_CLASS(Area, 133);
GEOMETRY_REGISTER_ABSTRACT_CLASS(AreaSection, 140);

namespace {
const float planeOrigin[2] = {0, 0}, planeX[2] = {1, 0}, planeY[2] = {0, 1};
const Plane2D defaultPlane(planeOrigin, planeX, planeY);
}  // namespace

const Plane2D& defaultArea = defaultPlane;

// The order u cross v sets the side: axes along x and y give +z.
Vector3D Area::normalAt(const float* uv) const { return uAxisAt(uv).cross(vAxisAt(uv)).normalized(); }

Frame3D Area::frameAt(const float* uv) const { return {{uAxisAt(uv), vAxisAt(uv), normalAt(uv)}}; }

// Straight distance between the two points, not a length along the surface.
float Area::distanceBetween(const float* a, const float* b) const { return (pointAt(b) - pointAt(a)).length(); }

float Area::valueAt(const float*, int32_t* status, int32_t, int32_t) const {
  *status = geoUndefined;
  return 0.0f;
}

Vector3D Area::vectorValueAt(const float*, int32_t* status, int32_t, int32_t) const {
  *status = geoUndefined;
  return Vector3D::zero;
}

}  // namespace geometry
