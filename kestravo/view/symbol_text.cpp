/*
 * Gives the height of number texts, as a model length for extents and plot files and in pixels for
 * screen tables.
 */
#include "kestravo/view/symbol_text.h"

#include <cmath>

#include "kestravo/geometry/viewport_map.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/screen_primitives.h"

namespace view {

float symbolTextHeight(const ui::VertexGridProps& props, const PrinterProps* printer) {
  if (printer && (printer->flags & printerSizesGiven)) return printer->textSize * printer->cmUnit * 0.1f;
  return props.screenTextHeight();
}

int pixelTextHeight(const ui::VertexGridProps& props) {
  const ViewScene* scene = currentScene();
  if (!scene) return 0;
  const float length = props.screenTextHeight();
  const geometry::PixelPoint a = scene->viewport.worldToPixel({0, 0});
  const geometry::PixelPoint b = scene->viewport.worldToPixel({length, 0});
  const double dx = b.x - a.x, dy = b.y - a.y;
  // The 1 under the root keeps the result at one pixel or more: a difference of (3, 4) gives
  // sqrt(26), cut to 5, and (0, 0) gives 1.
  return int(std::sqrt(dx * dx + dy * dy + 1));
}

}  // namespace view
