#include "kestravo/app/viewer_access.h"

#include <string>

#include "kestravo/app/screen_setup.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/viewport_map.h"
#include "kestravo/ui/object_selection.h"
#include "platform/window/message.h"

namespace kestravo {

namespace {

geometry::GeoGroup* selectionGroup(const ui::ObjectSelection* selection) {
  if (!selection) return nullptr;
  return selection->selectedObjects ? selection->selectedObjects : selection->root;
}

}  // namespace

geometry::GeoGroup* shownGroup() {
  if (geometry::GeoGroup* group = selectionGroup(viewerState.objectSelection)) return group;
  return viewerState.systemWorld;
}

geometry::GeoGroup* tableGroup() { return selectionGroup(viewerState.tableSelection); }

geometry::GeoGroup* plotGroup() { return selectionGroup(viewerState.lineSelection); }

ui::ViewSelectionList* appSelectionList(geometry::GeoGroup* group, int kind, int flag) {
  return viewerState.selectionListHook ? viewerState.selectionListHook(group, kind, flag) : nullptr;
}

geometry::PixelPoint projectToScreen(const ProjectionPair& projection, const geometry::Vector3D& point) {
  const geometry::Vector3D v = projection.transform->applyTo(point);
  return projection.viewport->worldToPixel(geometry::Vector2D{v.x, v.y});
}

void selectTablesMode() { ViewerMode = VIEWER_MODE_TABLES; }
void selectLineGraphicsMode() { ViewerMode = VIEWER_MODE_LINE_GRAPHICS; }

}  // namespace kestravo
