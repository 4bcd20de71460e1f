// Functions over a group of FE view objects that visit its leaf members in
// member order (descending into sub-groups, never offering the groups
// themselves): the label point of a beam at half its length, the label
// point among plane area elements, the segments of a cut line through them,
// lookup of a
// member by number and class, the first and last point member, and a point
// reference read as a member index. Every new point returned belongs to the
// caller.
#pragma once

#include <cstdint>
#include <istream>

#include "kestravo/feview/edge.h"
#include "kestravo/feview/position.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/points.h"

namespace feview {

// The point at length x 0.5, counted from the first line edge's start
// parameter, on the first line edge whose end parameter reaches it (the
// local parameter measured over the edge's parameter range, 0 when the edge
// starts at or beyond the point or has no range); when none reaches it, the
// start of the last line edge. Without line edges a Point3D at the centre of
// the group's bounding box.
geometry::Point* midPointOfCurveGroup(geometry::GeoGroup& group, float length);

// A new point on the first triangle or quadrilateral element that holds
// (x, y), at its parameters there; else on the element whose centre lies
// nearest (the centre's z counted in the distance, the earlier element kept
// on a tie), at the centre's parameters. Without elements a Point3D at the
// centre of the group's bounding box.
geometry::Point* labelPointOnAreas2D(geometry::GeoGroup& group, float x, float y);

// The same over the surface elements in their surface parameters (u, v):
// inside by the corners' parameters, else the nearest centre in the
// parameter plane; without elements a Point3D (u, v, 0).
geometry::Point* labelPointOnAreas3D(geometry::GeoGroup& group, float u, float v);

// Adds a cut segment for every plane element the cut's line crosses, its
// parameters clipped to the line, then orders the cut's segments by their
// start parameter; false when a segment could not be added.
bool cutAreas2D(FEViewLineCut& cut, geometry::GeoGroup& group);
// The same over the surface elements, the line taken in their corners'
// surface parameters.
bool cutAreas3D(FEViewLineCut& cut, geometry::GeoGroup& group);

// A new cut segment (number -1) on the area element with the hit's
// parameters, added to group, which owns it from then on; false (nothing
// added) when the group refuses it.
bool addCutSegment(const geometry::Area* element, const CutHit& hit, geometry::GeoGroup& group);

// The first leaf member with that number that is of the class cls or
// derived from it; null when none.
geometry::Geometric* findMemberByNumber(geometry::GeoGroup& group, int32_t number, const toolkit::ClassDesc* cls);

// The first and last leaf members that are points; false (both null) when
// the group holds none.
bool firstAndLastPoint(geometry::GeoGroup& group, geometry::Point** first, geometry::Point** last);

// The point member at the decimal index the stream gives; the shared default
// point (not the caller's to delete) with the stream failed when the index
// cannot be read, lies outside the group or names no point.
[[nodiscard]] const geometry::Point* readMemberPointRef(std::istream& in, const geometry::GeoGroup& group);

}  // namespace feview
