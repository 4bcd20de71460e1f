/*
 * Makes line cuts and empties them again. recomputeCutsIn hands a group to recomputeCutVisitor,
 * which passes each cut it meets to computeCut with the view as the visit data.
 */
#include "kestravo/view/line_cuts.h"

#include "kestravo/feview/position.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/view/view_props.h"

namespace view {

namespace {

feview::FEViewLineCut* asLineCut(geometry::Geometric* object) {
  return object && object->isKindOf(feview::FEViewLineCut::desc) ? static_cast<feview::FEViewLineCut*>(object)
                                                                  : nullptr;
}

}  // namespace

// The cut comes back as a bare pointer from new; nothing here keeps or deletes it.
feview::FEViewLineCut* ViewProps::createLineCut(int32_t number, const char* name, const geometry::Vector3D& start,
                                                const geometry::Vector3D& end, geometry::Geometric* reference) {
  return new feview::FEViewLineCut(number, name, start, end, reference);
}

bool ViewProps::computeCut(feview::FEViewLineCut* cut) {
  if (!cut) return true;
  cut->deleteMembers();
  cut->removeAll();
  return true;
}

bool ViewProps::recomputeCutsIn(geometry::Geometric* group) {
  if (!group) return true;
  // A cut is handled before asGroup is asked, so it is emptied itself instead of having its
  // members visited.
  if (feview::FEViewLineCut* cut = asLineCut(group)) return computeCut(cut);
  if (geometry::GeoGroup* container = group->asGroup()) container->visitMembers(recomputeCutVisitor, this, true, true);
  return true;
}

bool recomputeCutVisitor(geometry::Geometric* member, void* view) {
  if (feview::FEViewLineCut* cut = asLineCut(member); cut && view) static_cast<ViewProps*>(view)->computeCut(cut);
  return true;
}

}  // namespace view
