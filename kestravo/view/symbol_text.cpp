#include "kestravo/view/symbol_text.h"

#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/printer_props.h"

namespace view {

float symbolTextHeight(const ui::VertexGridProps& props, const PrinterProps* printer) {
  if (printer && (printer->flags & printerSizesGiven)) return printer->textSize * printer->cmUnit * 0.1f;
  return props.screenTextHeight();
}

}  // namespace view
