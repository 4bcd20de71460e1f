/*
 * Supplies the shared unit lines and the fallback answers a curve inherits. The fallbacks are
 * built on the virtual pointAt, tangentAt, boxBetween and closestParameter, so a class that
 * overrides one of these also changes the 2D and clamped forms derived from it.
 */
#include "kestravo/geometry/curve.h"

#include <cmath>

#include "kestravo/geometry/lines.h"

namespace geometry {

GEOMETRY_REGISTER_ABSTRACT_CLASS(Curve, 120);

namespace {
const Line1D xLine(0, 1);
const Line2D yLine(Vector2D(0, 0), Vector2D(0, 1));
const Line3D zLine(Vector3D(0, 0, 0), Vector3D(0, 0, 1));
const Line1D defaultLine(0, 1);
}  // namespace

const Line1D& defaultCurve = defaultLine;
const Line1D& unitLineX = xLine;
const Line2D& unitLineY = yLine;
const Line3D& unitLineZ = zLine;

// For T = (1, 0, 0) this gives N = (0, -1, 0) and B = (0, 0, -1). For T along z the cross product
// is zero, so N becomes unit x.
Frame3D Curve::frameAt(float t) const {
  const Vector3D tangent = tangentAt(t);
  const Vector3D normal = tangent.cross(Vector3D::unitZ).normalized();
  return {{tangent, normal, tangent.cross(normal).normalized()}};
}

Box3D Curve::boxBetween(float, float) const { return boundingBox(); }

Vector2D Curve::pointAt2D(float t) const {
  const Vector3D p = pointAt(t);
  return {p.x, p.y};
}

Vector2D Curve::tangentAt2D(float t) const {
  const Vector3D v = tangentAt(t);
  return {v.x, v.y};
}

Frame2D Curve::frameAt2D(float t) const {
  const Frame3D f = frameAt(t);
  return {{Vector2D(f.axes[0].x, f.axes[0].y), Vector2D(f.axes[1].x, f.axes[1].y)}};
}

Box2D Curve::box2DBetween(float t0, float t1) const {
  const Box3D b = boxBetween(t0, t1);
  if (b.empty) return Box2D{};
  return Box2D(b.x0, b.y0, b.x1, b.y1).normalize();
}

// The range ends may come in either order. On the x axis with range 1 to 0 and p = (4, 4, 0), t =
// 4 is clamped to 1 and the distance rises from 4 to 5.
float Curve::closestParameterBetween(float t0, float t1, const Vector3D& p, float* t) const {
  float distance = closestParameter(p, t);
  const float lo = std::fmin(t0, t1), hi = std::fmax(t0, t1);
  if (*t < lo || *t > hi) {
    *t = *t < lo ? lo : hi;
    distance = (p - pointAt(*t)).length();
  }
  return distance;
}

float Curve::valueAt(float, int32_t* status, int32_t, int32_t) const {
  *status = geoUndefined;
  return 0.0f;
}

Vector3D Curve::vectorValueAt(float, int32_t* status, int32_t, int32_t) const {
  *status = geoUndefined;
  return Vector3D::zero;
}

}  // namespace geometry
