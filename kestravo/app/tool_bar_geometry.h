// The parts of the tool bar that its tests and the graphic view reach: the
// places of its controls, the geometry of the scrollable picture area, and
// the links to the commands its buttons run.
#pragma once

#include "kestravo/geometry/pixel_markers.h"
#include "kestravo/geometry/pixel_rect.h"

namespace view {
class ViewProps;
}

namespace kestravo {

// The mode selector shows its three symbols side by side.
constexpr int modeSelectorCells = 3;

struct ToolBarPlaces {
  geometry::PixelPoint rotation;  // x, y of the rotation control
  geometry::PixelRect layerArea;  // the result-set selector's rectangle
  int layerChars = 22;            // its width in characters
};
ToolBarPlaces toolBarPlaces();

// The scrollable area for a drawn extent (pixels) over the picture area:
// the extent widened symmetrically to at least the area, a margin of 10 %
// of its larger side (at least 100), the total size with the margin on
// every side and the origin at which the area shows the picture as drawn.
struct ScrollGeometry {
  int margin = 0;
  int width = 0, height = 0;
  int originX = 0, originY = 0;
};
ScrollGeometry scrollGeometry(const geometry::PixelRect& drawn, const geometry::PixelRect& area);

// The command buttons' commands (properties, print, print view, print-list
// manager, help, end, object selection): > 0 when the id was one of them.
int toolBarCommand(int id);
// The scene drawn shifted by (dx, dy) as a live preview of a scroll.
void previewSceneAt(view::ViewProps* view, int dx, int dy);
// The clip window brought up to date after the 3D switch.
void refreshClipWindowAfterSwitch();

}  // namespace kestravo
