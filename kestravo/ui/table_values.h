// The default value callbacks of the table properties: how the table writers
// find the node of a member, the point of an element at a grid position and
// the values an element enters into a min/max grid, for the elements and
// vertices of the FE view model; and the same for line tables, which
// tabulate line vertices and have no grid.
#pragma once

#include "kestravo/geometry/grids.h"

namespace ui {

// The member itself when it is an area vertex (in space or in the plane),
// else null.
geometry::Point* defaultNodeValues(geometry::Geometric* member);
// A new point on the element at the parameters of the grid point, found by
// the point-in-triangle and point-in-quadrilateral tests on the x/y
// positions of its corners, for area triangles and quadrilaterals in space
// and triangles and quadrilaterals in the plane; null for another class or
// a point off the element.
toolkit::Thing* defaultGridValues(geometry::Geometric* element, const geometry::Vector2D* point, void* userData);
// Enters the element's values into the cells of the grid: an area vertex by
// its position, area triangles and quadrilaterals in space (the latter as
// two triangles) and triangles and quadrilaterals in the plane by their
// corners, edge crossings and inner grid crossings. userData, when given,
// points to the int32 result variant. false when a value query failed.
bool defaultMinMaxValues(geometry::Geometric* element, geometry::BoxGrid2D* grid, const geometry::CellRange* range,
                         void* userData);

// The member's x/y box, and the same as a box in space with z = 0.
geometry::Box2D defaultMemberBox2D(geometry::Geometric* member);
geometry::Box3D defaultMemberBox3D(geometry::Geometric* member, int32_t data);

// Line tables: the member as a point when it is one; never a grid point;
// the values of a line vertex in the plane.
geometry::Point* lineNodeValues(geometry::Geometric* member);
toolkit::Thing* lineGridValues(geometry::Geometric* member, const geometry::Vector2D* point, void* userData);
bool lineMinMaxValues(geometry::Geometric* member, geometry::BoxGrid2D* grid, const geometry::CellRange* range,
                      void* userData);

// The position of a vertex in the plane; the 2D point of a triangle or
// quadrilateral in the plane at the parameters (u, v), linear over the
// triangle's corners and bilinear over the quadrilateral's; (0, 0) for an
// object of another class.
geometry::Vector2D vertex2DPosition(const geometry::Point& point);
geometry::Vector2D triPointAt(const geometry::Area& area, const geometry::Vector2D* uv);
geometry::Vector2D quadPointAt(const geometry::Area& area, const geometry::Vector2D* uv);

}  // namespace ui
