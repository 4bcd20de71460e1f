/*
 * Thin functions over the shared viewer state and session that call a hook when it is set, store
 * the next screen mode or copy the program directory.
 */
#include "kestravo/app/viewer_access.h"

#include <cstring>
#include <string>

#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/viewport_map.h"
#include "kestravo/view/view_props.h"
#include "platform/desktop/qmu.h"
#include "platform/window/message.h"

namespace kestravo {

ui::ViewSelectionList* appSelectionList(geometry::GeoGroup* group, int kind, int flag) {
  return viewerState().selectionListHook ? viewerState().selectionListHook(group, kind, flag) : nullptr;
}

geometry::PixelPoint projectToScreen(const ProjectionPair& projection, const geometry::Vector3D& point) {
  // The point is transformed in three dimensions first; its depth is dropped only afterwards, when
  // x and y are mapped.
  const geometry::Vector3D v = projection.transform->applyTo(point);
  return projection.viewport->worldToPixel(geometry::Vector2D{v.x, v.y});
}

void selectObjectGroup(geometry::GeoGroup* group) {
  if (!viewerState().objectTreeHook) return;
  viewerState().objectTreeHook(group);
  // The view is refreshed after the hook, so it picks up what the hook changed.
  if (viewerState().currentView) viewerState().currentView->refresh();
}

void selectTablesMode() { viewerSession().viewerMode = VIEWER_MODE_TABLES; }
void selectLineGraphicsMode() { viewerSession().viewerMode = VIEWER_MODE_LINE_GRAPHICS; }

std::string takeProgramPath() {
  const char* path = CurOb_Programpath();
  if (!path || !*path) return "the desktop gives no program directory";
  // A length equal to the field's size is refused too, because the terminator needs one byte; the
  // strcpy below depends on this check.
  if (std::strlen(path) >= sizeof viewerState().programPath)
    return "the desktop's program directory is longer than " + std::to_string(sizeof viewerState().programPath - 1) +
           " characters";
  std::strcpy(viewerState().programPath, path);
  return {};
}

}  // namespace kestravo
