/*
 * Supplies the callbacks through which tables turn a finite element member into a node, a grid
 * point, min/max entries or a bounding box. Grid lookup goes from a table position through the
 * point-in-shape tests to element parameters, while the min/max path hands unit-square corners and
 * a position function to the grid, which does the entering. Both choose the shape by asking the
 * object for its class before casting. The functions keep no state between calls, and null
 * arguments give null, an empty result or success with nothing entered, depending on the callback.
 */
#include "kestravo/ui/table_values.h"

#include <new>

#include "kestravo/feview/elements.h"
#include "kestravo/feview/vertices.h"
#include "kestravo/geometry/plane_functions.h"

namespace ui {

namespace {

using geometry::Vector2D;

bool isAreaVertex(const geometry::Geometric* m) {
  return m->isKindOf(feview::FEViewAreaVertex3D::desc) || m->isKindOf(feview::FEViewAreaVertex2D::desc);
}

// A null userData selects variant 0; otherwise it must point to a readable int32_t, because it is
// dereferenced without any check of its type.
int32_t variantOf(const void* userData) { return userData ? *static_cast<const int32_t*>(userData) : 0; }

// The corners' x/y positions of a triangle or quadrilateral relative to p.
template <class Shape>
void relativeCorners(const Shape& shape, const Vector2D& p, Vector2D* out, int n) {
  // Subtracting p makes the tested point the origin, which is why the point-in-shape calls below
  // receive corners but no point. out must have room for n entries.
  for (int i = 0; i < n; ++i) out[i] = shape.corners.position2D(i) - p;
}

// The element's parameters at p when p lies on it: which shape it has is
// told by its class.
bool parametersAt(const geometry::Geometric* element, const Vector2D& p, float uv[2]) {
  // Sized for the quadrilateral; a triangle fills the first three entries and leaves the last one
  // unused.
  Vector2D c[4];
  if (element->isKindOf(feview::FEViewAreaTri3D::desc) || element->isKindOf(feview::FEViewTri2D::desc)) {
    relativeCorners(*static_cast<const geometry::Triangle3D*>(element), p, c, 3);
    return geometry::pointInTriangle2D(c[0], c[1], c[2], uv);
  }
  if (element->isKindOf(feview::FEViewAreaQuad3D::desc) || element->isKindOf(feview::FEViewQuad2D::desc)) {
    relativeCorners(*static_cast<const geometry::Quadrilateral3D*>(element), p, c, 4);
    return geometry::pointInQuadrilateral2D(c[0], c[1], c[2], c[3], uv);
  }
  return false;
}

// Corners in parameter space, in the corner order of the elements. Quadrilaterals take all four;
// triangles take entries 0, 1 and 3, that is (0,0), (1,0) and (0,1), which triPointAt maps to
// corners 0, 1 and 2.
const Vector2D unitSquare[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

}  // namespace

geometry::Point* defaultNodeValues(geometry::Geometric* member) {
  return member && isAreaVertex(member) ? static_cast<geometry::Point*>(member) : nullptr;
}

toolkit::Thing* defaultGridValues(geometry::Geometric* element, const Vector2D* point, void*) {
  float uv[2] = {0, 0};
  // parametersAt must succeed before uv is used, since its result is what says that the point lies
  // on the element.
  if (!element || !point || !parametersAt(element, *point, uv)) return nullptr;
  // The nothrow form turns an allocation failure into null, so a caller cannot tell it from a
  // point off the element. No reference to the new object is kept here.
  return new (std::nothrow) geometry::PointOnArea(static_cast<const geometry::Area*>(element), uv);
}

bool defaultMinMaxValues(geometry::Geometric* element, geometry::BoxGrid2D* grid, const geometry::CellRange* range,
                         void* userData) {
  // Missing input counts as success with nothing entered, because false is reserved for a failed
  // value query.
  if (!element || !grid || !range) return true;
  const int32_t variant = variantOf(userData);
  // Stays 0 for a class that no branch below handles, so unknown members are passed over without
  // reporting an error.
  int32_t failed = 0;
  if (element->isKindOf(feview::FEViewAreaVertex3D::desc)) {
    failed = grid->addPointValues(*static_cast<const geometry::Point*>(element), variant, nullptr);
  } else if (element->isKindOf(feview::FEViewAreaVertex2D::desc)) {
    // Plane vertices and plane elements pass a position function from this file, whereas their
    // counterparts in space pass null in the same place.
    failed = grid->addPointValues(*static_cast<const geometry::Point*>(element), variant, vertex2DPosition);
  } else if (element->isKindOf(feview::FEViewAreaTri3D::desc)) {
    const auto& area = *static_cast<const geometry::Area*>(element);
    // Entry 2 of the unit square is left out on purpose: (1,1) lies outside the parameter
    // triangle, where u + v may not exceed 1.
    failed = grid->addTriangleValues(area, *range, variant, unitSquare[0], unitSquare[1], unitSquare[3], nullptr);
  } else if (element->isKindOf(feview::FEViewAreaQuad3D::desc)) {
    const auto& area = *static_cast<const geometry::Area*>(element);
    failed = grid->addQuadValues(area, *range, variant, unitSquare[0], unitSquare[1], unitSquare[2], unitSquare[3],
                                 nullptr);
  } else if (element->isKindOf(feview::FEViewTri2D::desc)) {
    const auto& area = *static_cast<const geometry::Area*>(element);
    failed = grid->addTriangleValues(area, *range, variant, unitSquare[0], unitSquare[1], unitSquare[3], triPointAt);
  } else if (element->isKindOf(feview::FEViewQuad2D::desc)) {
    const auto& area = *static_cast<const geometry::Area*>(element);
    failed = grid->addQuadValues(area, *range, variant, unitSquare[0], unitSquare[1], unitSquare[2], unitSquare[3],
                                 quadPointAt);
  }
  return failed == 0;
}

geometry::Box2D defaultMemberBox2D(geometry::Geometric* member) {
  if (!member) return geometry::Box2D{};
  const geometry::Box3D b = member->boundingBox();
  // The empty flag is tested before the coordinates are read, so an empty box in space gives a
  // default plane box instead of one built from its coordinates.
  return b.empty ? geometry::Box2D{} : geometry::Box2D{b.x0, b.y0, b.x1, b.y1};
}

geometry::Box3D defaultMemberBox3D(geometry::Geometric* member, int32_t) {
  const geometry::Box2D b = defaultMemberBox2D(member);
  return b.empty ? geometry::Box3D{} : geometry::Box3D{{b.x0, b.y0, 0}, {b.x1, b.y1, 0}};
}

geometry::Point* lineNodeValues(geometry::Geometric* member) {
  // Wider than defaultNodeValues: whatever is a Point qualifies here, not just the area vertices.
  return member && member->isKindOf(geometry::Point::desc) ? static_cast<geometry::Point*>(member) : nullptr;
}

toolkit::Thing* lineGridValues(geometry::Geometric*, const Vector2D*, void*) { return nullptr; }

bool lineMinMaxValues(geometry::Geometric* member, geometry::BoxGrid2D* grid, const geometry::CellRange*,
                      void* userData) {
  // Members other than plane line vertices are skipped as a success, so a mixed group can be run
  // through this callback without stopping on them.
  if (!member || !grid || !member->isKindOf(feview::FEViewLineVertex2D::desc)) return true;
  return grid->addPointValues(*static_cast<const geometry::Point*>(member), variantOf(userData), nullptr) == 0;
}

Vector2D vertex2DPosition(const geometry::Point& point) { return point.position2D(); }

Vector2D triPointAt(const geometry::Area& area, const Vector2D* uv) {
  // The class test has to come before the cast to Triangle3D. The (0, 0) returned on failure is
  // also a possible real position, so callers cannot use it to detect an error.
  if (!uv || !area.isKindOf(feview::FEViewTri2D::desc)) return Vector2D{};
  const auto& c = static_cast<const geometry::Triangle3D&>(area).corners;
  const Vector2D p0 = c.position2D(0), p1 = c.position2D(1), p2 = c.position2D(2);
  // Starts at corner 0 and adds u times the edge to corner 1 and v times the edge to corner 2.
  // With corners (0,0), (4,0), (0,2) and uv (0.25, 0.5) the result is (1, 1).
  return Vector2D(p0.x + uv->x * (p1.x - p0.x) + uv->y * (p2.x - p0.x),
                  p0.y + uv->x * (p1.y - p0.y) + uv->y * (p2.y - p0.y));
}

Vector2D quadPointAt(const geometry::Area& area, const Vector2D* uv) {
  if (!uv || !area.isKindOf(feview::FEViewQuad2D::desc)) return Vector2D{};
  const auto& c = static_cast<const geometry::Quadrilateral3D&>(area).corners;
  const float u = uv->x, v = uv->y;
  // Bilinear weights in corner order; they sum to 1, and at a unit-square corner one weight is 1
  // and the others 0. For uv (0.5, 0.25) they are 0.375, 0.375, 0.125, 0.125, so corners (0,0),
  // (4,0), (4,2), (0,2) give (2, 0.5).
  const float w[4] = {(1 - u) * (1 - v), u * (1 - v), u * v, (1 - u) * v};
  Vector2D p;
  for (int i = 0; i < 4; ++i) {
    const Vector2D corner = c.position2D(i);
    p.x += w[i] * corner.x;
    p.y += w[i] * corner.y;
  }
  return p;
}

}  // namespace ui
