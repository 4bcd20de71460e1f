// The number texts' height: the printer's text size when it gives its
// sizes, else the properties' share of the element size or raster spacing.
#include "kestravo/view/symbol_text.h"

#include <gtest/gtest.h>

#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/printer_props.h"

namespace view {
namespace {

TEST(SymbolTextHeight, PrinterSizesOrTheShareOfTheRaster) {
  ui::VertexGridProps props("", ui::VGRID_NUMBERS, ui::VGRID_AT_RASTER_POINTS, 3);
  props.rasterSpacing[0] = 2;
  props.rasterSpacing[1] = 4;
  PrinterProps printer(0);
  printer.textSize = 2.5f;
  printer.cmUnit = 40;
  // Without given sizes: 0.15 x the mean spacing 3.
  EXPECT_FLOAT_EQ(symbolTextHeight(props, nullptr), 0.45f);
  EXPECT_FLOAT_EQ(symbolTextHeight(props, &printer), 0.45f);
  // With them: 2.5 mm = 0.25 cm at 40 units a cm.
  printer.flags |= printerSizesGiven;
  EXPECT_FLOAT_EQ(symbolTextHeight(props, &printer), 10.0f);
  // At the nodes the mean element size (1 without elements) counts.
  printer.flags &= ~printerSizesGiven;
  props.placement = ui::VGRID_AT_NODES;
  EXPECT_FLOAT_EQ(symbolTextHeight(props, &printer), 0.15f);
}

}  // namespace
}  // namespace view
