/*
 * Finds positions in groups of viewer elements: the middle of a chain of line edges, a label point
 * on area elements, the segments a line cuts from them, and single members by number, type or
 * index. Most functions walk the group's leaves through visitLeaves, with a step that collects its
 * result in captured locals and returns false to stop. The label and cut searches are each written
 * once and take a probe function, which adapts them to plane elements or to elements located by
 * surface parameters. The point constructors here return new objects, whereas the member lookups
 * return pointers to existing ones.
 */
#include "kestravo/feview/model_functions.h"

#include <cmath>

#include "kestravo/feview/elements.h"
#include "kestravo/geometry/plane_functions.h"

namespace feview {

namespace {

// Every leaf member in member order, groups descended but not offered.
template <class F>
bool visitLeaves(geometry::GeoGroup& group, F&& step) {
  // The step travels as the untyped data pointer because the visitor is a plain function without
  // captures. It must be passed as a temporary: for a named lambda F would be a reference type,
  // and F* would not compile.
  return group.visitMembers(
      [](geometry::Geometric* member, void* data) { return (*static_cast<F*>(data))(member); }, &step, true,
      false);
}

// A Point3D at the centre of the group's bounding box.
geometry::Point* boxCentre(const geometry::GeoGroup& group) {
  const geometry::Box3D box = group.boundingBox();
  return new geometry::Point3D(
      geometry::Vector3D((box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f, (box.z0 + box.z1) * 0.5f));
}

}  // namespace

// Walks the edges in member order until one ends at or beyond the middle, so the edges must be
// stored with rising parameters. A group without line edges gives the centre of its bounding box.
geometry::Point* midPointOfCurveGroup(geometry::GeoGroup& group, float length) {
  float x = length * 0.5f;
  FEViewLineEdge* edge = nullptr;
  float parameter = 0;
  visitLeaves(group, [&](geometry::Geometric* member) {
    auto* line = dynamic_cast<FEViewLineEdge*>(member);
    if (!line) return true;
    const float from = line->startParameter(), to = line->endParameter();
    // The first edge's start shifts the target, as a chain need not begin at 0. With length 10 and
    // edges 2 to 5 and 5 to 9, x becomes 7; the first edge ends too early and the second gives (7
    // - 5) / (9 - 5) = 0.5.
    if (!edge) x += from;
    edge = line;
    if (to < x) return true;
    // A target in a gap before this edge gives the edge's start, and an edge without extent also
    // gives 0 instead of a division by zero.
    parameter = (from >= x || from >= to) ? 0.0f : (x - from) / (to - from);
    return false;
  });
  if (edge) return new geometry::PointOnCurve(edge, parameter);
  return boxCentre(group);
}
namespace {

// What a leaf offers the label-point search: nothing (not an element), the
// query point inside it at uv, or its centre at uv at that distance.
enum class Offer { none, inside, centre };
using AreaProbe = Offer (*)(geometry::Geometric* member, const geometry::Vector2D& query,
                            const geometry::Area** element, float uv[2], float* distance);

// An element containing the query wins at once and ends the walk; otherwise the one with the
// nearest centre is kept, the earlier one on a tie. The fallback runs only when the probe accepted
// no leaf.
geometry::Point* labelPointOnAreas(geometry::GeoGroup& group, const geometry::Vector2D& query, AreaProbe probe,
                                   geometry::Point* (*fallback)(geometry::GeoGroup&, const geometry::Vector2D&)) {
  const geometry::Area* best = nullptr;
  float bestUV[2] = {0, 0};
  float bestDistance = 0;
  visitLeaves(group, [&](geometry::Geometric* member) {
    const geometry::Area* element = nullptr;
    float uv[2] = {0, 0};
    float distance = 0;
    const Offer offer = probe(member, query, &element, uv, &distance);
    if (offer == Offer::none) return true;
    if (offer == Offer::inside || !best || distance < bestDistance) {
      best = element;
      bestDistance = distance;
      bestUV[0] = uv[0], bestUV[1] = uv[1];
    }
    return offer != Offer::inside;
  });
  if (best) return new geometry::PointOnArea(best, bestUV);
  return fallback(group, query);
}

Offer probePlaneElement(geometry::Geometric* member, const geometry::Vector2D& query, const geometry::Area** element,
                        float uv[2], float* distance) {
  if (auto* tri = dynamic_cast<FEViewTri2D*>(member)) {
    *element = tri;
    if (tri->containsPoint(query, uv)) return Offer::inside;
    // Set anew after the failed test, since the test was given the same uv to write to. Equal
    // thirds are the triangle's centroid.
    uv[0] = uv[1] = 1.0f / 3.0f;
  } else if (auto* quad = dynamic_cast<FEViewQuad2D*>(member)) {
    *element = quad;
    if (quad->containsPoint(query, uv)) return Offer::inside;
    uv[0] = uv[1] = 0.5f;
  } else {
    return Offer::none;
  }
  // The query lies in the plane z = 0, so the centre's height counts too: a centre at (3, 4, 12)
  // is 13 away from a query at (0, 0).
  const geometry::Vector3D p = (*element)->pointAt(uv);
  const float dx = p.x - query.x, dy = p.y - query.y;
  *distance = std::sqrt(dx * dx + dy * dy + p.z * p.z);
  return Offer::centre;
}

// The corners' surface parameters as plane points.
template <int N, class E>
void cornerParameters(const E& element, geometry::Vector2D (&corners)[N]) {
  for (int i = 0; i < N; ++i) corners[i] = geometry::Vector2D(element.cornerUV[i][0], element.cornerUV[i][1]);
}

// Works in the surface's parameter plane: query, corners and distance are all u and v values, so
// nearest means nearest in parameters, not in space.
Offer probeSurfaceElement(geometry::Geometric* member, const geometry::Vector2D& query,
                          const geometry::Area** element, float uv[2], float* distance) {
  geometry::Vector2D centre;
  if (auto* tri = dynamic_cast<FEViewAreaTri3D*>(member)) {
    *element = tri;
    geometry::Vector2D c[3];
    cornerParameters(*tri, c);
    // The test takes corners relative to the query, which puts the query at the origin; the centre
    // further down needs the unshifted corners.
    if (geometry::pointInTriangle2D(c[0] - query, c[1] - query, c[2] - query, uv)) return Offer::inside;
    uv[0] = uv[1] = 1.0f / 3.0f;
    centre = geometry::trianglePoint2D(c[0], c[1], c[2], uv);
  } else if (auto* quad = dynamic_cast<FEViewAreaQuad3D*>(member)) {
    *element = quad;
    geometry::Vector2D c[4];
    cornerParameters(*quad, c);
    if (geometry::pointInQuadrilateral2D(c[0] - query, c[1] - query, c[2] - query, c[3] - query, uv))
      return Offer::inside;
    uv[0] = uv[1] = 0.5f;
    centre = geometry::quadrilateralPoint2D(c[0], c[1], c[2], c[3], uv);
  } else {
    return Offer::none;
  }
  const float du = centre.x - query.x, dv = centre.y - query.y;
  *distance = std::sqrt(du * du + dv * dv);
  return Offer::centre;
}

// The crossing of the line a-b through a leaf that is an element of the
// probe's kind, clipped to the line: the element, or null when it is none
// or the line misses it.
using CutProbe = const geometry::Area* (*)(geometry::Geometric* member, const geometry::Vector2D& a,
                                           const geometry::Vector2D& b, geometry::CutRecord* record);

const geometry::Area* cutPlaneElement(geometry::Geometric* member, const geometry::Vector2D& a,
                                      const geometry::Vector2D& b, geometry::CutRecord* record) {
  if (auto* tri = dynamic_cast<FEViewTri2D*>(member)) return tri->cutSegment(a, b, record, 1) > 0 ? tri : nullptr;
  if (auto* quad = dynamic_cast<FEViewQuad2D*>(member))
    return quad->cutSegment(a, b, record, 1) > 0 ? quad : nullptr;
  return nullptr;
}

const geometry::Area* cutSurfaceElement(geometry::Geometric* member, const geometry::Vector2D& a,
                                        const geometry::Vector2D& b, geometry::CutRecord* record) {
  if (auto* tri = dynamic_cast<FEViewAreaTri3D*>(member)) {
    geometry::Vector2D c[3];
    cornerParameters(*tri, c);
    return geometry::cutTriangle2D(a, b, c[0], c[1], c[2], record, 1) > 0 ? tri : nullptr;
  }
  if (auto* quad = dynamic_cast<FEViewAreaQuad3D*>(member)) {
    geometry::Vector2D c[4];
    cornerParameters(*quad, c);
    return geometry::cutQuadrilateral2D(a, b, c[0], c[1], c[2], c[3], record, 1) > 0 ? quad : nullptr;
  }
  return nullptr;
}

// Returns false when the cut refuses a segment, which ends the walk; segments added before that
// stay in the cut. Elements the line misses are passed over and do not count as failure.
bool cutAreas(FEViewLineCut& cut, geometry::GeoGroup& group, CutProbe probe) {
  const geometry::Vector3D from = cut.startPoint(), to = cut.endPoint();
  // Only x and y of the end points are used; for surface elements they are compared with corner
  // parameters, so they must hold u and v.
  const geometry::Vector2D a(from.x, from.y), b(to.x, to.y);
  const bool added = visitLeaves(group, [&](geometry::Geometric* member) {
    geometry::CutRecord record[2];
    const geometry::Area* element = probe(member, a, b, record);
    if (!element) return true;
    const geometry::CutRecord& r = record[0];
    return addCutSegment(element, CutHit{r.sIn, r.uIn, r.vIn, r.sOut, r.uOut, r.vOut}, cut);
  });
  // Segments arrive in the group's member order and are all numbered -1, so the order comes from
  // this comparison, also after an early stop.
  cut.sort(&compareCutSegments);
  return added;
}

}  // namespace

geometry::Point* labelPointOnAreas2D(geometry::GeoGroup& group, float x, float y) {
  return labelPointOnAreas(group, geometry::Vector2D(x, y), &probePlaneElement,
                           [](geometry::GeoGroup& g, const geometry::Vector2D&) { return boxCentre(g); });
}

geometry::Point* labelPointOnAreas3D(geometry::GeoGroup& group, float u, float v) {
  return labelPointOnAreas(group, geometry::Vector2D(u, v), &probeSurfaceElement,
                           [](geometry::GeoGroup&, const geometry::Vector2D& q) -> geometry::Point* {
                             // Without a surface element the query's parameters themselves become
                             // x and y, at height 0.
                             return new geometry::Point3D(geometry::Vector3D(q.x, q.y, 0));
                           });
}

bool cutAreas2D(FEViewLineCut& cut, geometry::GeoGroup& group) { return cutAreas(cut, group, &cutPlaneElement); }

bool cutAreas3D(FEViewLineCut& cut, geometry::GeoGroup& group) { return cutAreas(cut, group, &cutSurfaceElement); }

// The group owns the segment once it accepts it; a refused one is deleted here.
bool addCutSegment(const geometry::Area* element, const CutHit& hit, geometry::GeoGroup& group) {
  auto* segment = new FEViewLineCutAreaSegment(-1, element, hit);
  if (group.add(segment)) return true;
  delete segment;
  return false;
}

// Gives the first match in member order when numbers repeat, and null for a null class. Nested
// groups are searched but cannot be the result themselves.
geometry::Geometric* findMemberByNumber(geometry::GeoGroup& group, int32_t number, const toolkit::ClassDesc* cls) {
  geometry::Geometric* found = nullptr;
  visitLeaves(group, [&](geometry::Geometric* member) {
    if (member->number() != number || !cls || !member->isKindOf(*cls)) return true;
    found = member;
    return false;
  });
  return found;
}

// A single point is returned as both first and last; without points both are null and the result
// is false. The points still belong to the group.
bool firstAndLastPoint(geometry::GeoGroup& group, geometry::Point** first, geometry::Point** last) {
  *first = *last = nullptr;
  visitLeaves(group, [&](geometry::Geometric* member) {
    if (auto* point = dynamic_cast<geometry::Point*>(member)) {
      if (!*first) *first = point;
      *last = point;
    }
    return true;
  });
  return *first != nullptr;
}

// The index counts direct members only, not nested leaves. On failure the stream is set to fail
// and the shared default point is returned, never null, so callers must check the stream and must
// not delete the result.
const geometry::Point* readMemberPointRef(std::istream& in, const geometry::GeoGroup& group) {
  int32_t index = -1;
  in >> index;
  // The stream state matters because a failed number parse stores 0, which would pass as the first
  // member. A number ending exactly at the end of the stream is refused too, as good() is then
  // false.
  if (in.good() && index >= 0 && index < group.count()) {
    if (auto* point = dynamic_cast<const geometry::Point*>(group.at(index))) return point;
  }
  in.setstate(std::ios::failbit);
  return &geometry::defaultPoint;
}

}  // namespace feview
