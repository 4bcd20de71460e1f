#include "kestravo/feview/model_functions.h"


namespace feview {

namespace {

// Every leaf member in member order, groups descended but not offered.
template <class F>
void visitLeaves(geometry::GeoGroup& group, F&& step) {
  group.visitMembers(
      [](geometry::Geometric* member, void* data) { return (*static_cast<F*>(data))(member); }, &step, true,
      false);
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
  const geometry::Box3D box = group.boundingBox();
  return new geometry::Point3D(
      geometry::Vector3D((box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f, (box.z0 + box.z1) * 0.5f));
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
