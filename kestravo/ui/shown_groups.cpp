/*
 * Tells which group a screen shows, reading the viewer state anew at each call and keeping nothing
 * itself.
 */
#include "kestravo/ui/shown_groups.h"

#include "kestravo/feview/world.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/object_selection.h"

namespace ui {

namespace {

geometry::GeoGroup* selectionGroup(const ObjectSelection* selection) {
  if (!selection) return nullptr;
  return selection->selectedObjects ? selection->selectedObjects : selection->root;
}

}  // namespace

geometry::GeoGroup* shownGroup() {
  // A selection with neither checked objects nor a root gives null and so also ends at the system
  // world.
  if (geometry::GeoGroup* group = selectionGroup(kestravo::viewerState().objectSelection)) return group;
  return kestravo::viewerState().systemWorld;
}

geometry::GeoGroup* tableGroup() { return selectionGroup(kestravo::viewerState().tableSelection); }

geometry::GeoGroup* plotGroup() { return selectionGroup(kestravo::viewerState().lineSelection); }

}  // namespace ui
