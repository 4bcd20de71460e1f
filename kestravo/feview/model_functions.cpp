#include "kestravo/feview/model_functions.h"

#include <cmath>

#include "kestravo/feview/elements.h"
#include "kestravo/geometry/plane_functions.h"

namespace feview {

namespace {

// Every leaf member in member order, groups descended but not offered.
template <class F>
bool visitLeaves(geometry::GeoGroup& group, F&& step) {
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

geometry::Point* midPointOfCurveGroup(geometry::GeoGroup& group, float length) {
  float x = length * 0.5f;
  FEViewLineEdge* edge = nullptr;
  float parameter = 0;
  visitLeaves(group, [&](geometry::Geometric* member) {
    auto* line = dynamic_cast<FEViewLineEdge*>(member);
    if (!line) return true;
    const float from = line->startParameter(), to = line->endParameter();
    if (!edge) x += from;
    edge = line;
    if (to < x) return true;
    parameter = (from >= x || from >= to) ? 0.0f : (x - from) / (to - from);
    return false;
  });
  if (edge) return new geometry::PointOnCurve(edge, parameter);
  return boxCentre(group);
}
geometry::Point* labelPointOnAreas2D(geometry::GeoGroup& group, float x, float y) {
  const geometry::Vector2D target(x, y);
  const geometry::Area* best = nullptr;
  float bestUV[2] = {0, 0};
  float bestDistance = 0;
  bool inside = false;
  visitLeaves(group, [&](geometry::Geometric* member) {
    float uv[2] = {0, 0};
    float centre[2];
    const geometry::Area* element = nullptr;
    if (auto* tri = dynamic_cast<FEViewTri2D*>(member)) {
      element = tri;
      inside = tri->containsPoint(target, uv);
      centre[0] = centre[1] = 1.0f / 3.0f;
    } else if (auto* quad = dynamic_cast<FEViewQuad2D*>(member)) {
      element = quad;
      inside = quad->containsPoint(target, uv);
      centre[0] = centre[1] = 0.5f;
    } else {
      return true;
    }
    if (inside) {
      best = element;
      bestUV[0] = uv[0], bestUV[1] = uv[1];
      return false;
    }
    const geometry::Vector3D p = element->pointAt(centre);
    const float distance = std::sqrt((p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) + p.z * p.z);
    if (!best || distance < bestDistance) {
      best = element;
      bestDistance = distance;
      bestUV[0] = centre[0], bestUV[1] = centre[1];
    }
    return true;
  });
  if (best) return new geometry::PointOnArea(best, bestUV);
  return boxCentre(group);
}

bool cutAreas2D(FEViewLineCut& cut, geometry::GeoGroup& group) {
  const geometry::Vector3D from = cut.startPoint(), to = cut.endPoint();
  const geometry::Vector2D a(from.x, from.y), b(to.x, to.y);
  const bool added = visitLeaves(group, [&](geometry::Geometric* member) {
    geometry::CutRecord record[2];
    const geometry::Area* element = nullptr;
    int32_t crossings = 0;
    if (auto* tri = dynamic_cast<FEViewTri2D*>(member)) {
      element = tri;
      crossings = tri->cutSegment(a, b, record, 1);
    } else if (auto* quad = dynamic_cast<FEViewQuad2D*>(member)) {
      element = quad;
      crossings = quad->cutSegment(a, b, record, 1);
    }
    if (crossings <= 0) return true;
    const geometry::CutRecord& r = record[0];
    return addCutSegment(element, CutHit{r.sIn, r.uIn, r.vIn, r.sOut, r.uOut, r.vOut}, cut);
  });
  cut.sort(&compareCutSegments);
  return added;
}

bool addCutSegment(const geometry::Area* element, const CutHit& hit, geometry::GeoGroup& group) {
  auto* segment = new FEViewLineCutAreaSegment(-1, element, hit);
  if (group.add(segment)) return true;
  delete segment;
  return false;
}

geometry::Geometric* findMemberByNumber(geometry::GeoGroup& group, int32_t number, const toolkit::ClassDesc* cls) {
  geometry::Geometric* found = nullptr;
  visitLeaves(group, [&](geometry::Geometric* member) {
    if (member->number() != number || !cls || !member->isKindOf(*cls)) return true;
    found = member;
    return false;
  });
  return found;
}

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

const geometry::Point* readMemberPointRef(std::istream& in, const geometry::GeoGroup& group) {
  int32_t index = -1;
  in >> index;
  if (in.good() && index >= 0 && index < group.count()) {
    if (auto* point = dynamic_cast<const geometry::Point*>(group.at(index))) return point;
  }
  in.setstate(std::ios::failbit);
  return &geometry::defaultPoint;
}

}  // namespace feview
