// Drawing and plotting the view's picture: the pieces that the screen
// drawing and the graphic section share. The picture itself is drawn by
// ViewProps::drawPicture and plotted by ViewProps::plotPicture; both ask
// the view's pass iterator for the passes and draw the whole scene once per
// pass, then the results.
#pragma once

#include <cstdint>
#include <cstdio>

namespace geometry {
class BoxGrid2D;
class IntervalList;
}  // namespace geometry
namespace ui {
class VertexGridProps;
}

namespace view {

class ViewProps;
class ViewScene;

// The records that frame every plotting pass of the scene: "30" before,
// "31" after (which also forgets the pen state). The bytes written.
int writePlotGroupBegin(FILE* file);
int writePlotGroupEnd(FILE* file);

// The label of one raster cell with c components: raster mode 2 gives the
// c minima followed by the c maxima (kind 2, pairs), mode 3 per component
// the minimum when its magnitude is larger, else the maximum (kind 1).
// values holds 2c floats. 0 for an empty cell or another mode, else the
// kind.
int32_t rasterCellLabel(const geometry::IntervalList* cell, int32_t c, int32_t mode, float* values);

// What the number raster draws, in model x and y: every grid line, then a
// label at the centre of each cell that holds values.
struct RasterOutput {
  void (*line)(void* data, float x0, float y0, float x1, float y1) = nullptr;
  void (*label)(void* data, float x, float y, const float* values, int32_t c, int32_t kind) = nullptr;
  void* data = nullptr;
};
// Walks the raster: the rows' lines from the first to the last grid line,
// then the columns', then the cells row by row.
void walkValueRaster(const geometry::BoxGrid2D& grid, int32_t c, int32_t mode, const RasterOutput& out);

// The number raster of the number properties (their placement is the
// raster mode, their part count the values of a label). On the screen:
// dashed white grid lines, then the labels in font 2, each point through
// the scene to pixels. In a graphic section: hatched lines and value
// groups at the points in view coordinates.
void drawValueRaster(ViewScene& scene, ui::VertexGridProps& numbers, const geometry::BoxGrid2D& grid);
void plotValueRaster(FILE* file, ViewScene& scene, ui::VertexGridProps& numbers, const geometry::BoxGrid2D& grid);

}  // namespace view
