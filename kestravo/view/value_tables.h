// Value tables: small boxes of numbers at a point, one row per component
// and one column per value set, on the screen (pixels) and as graphic
// records (view coordinates), in the number format, thresholds and
// placement of the number properties; and the per-primitive callbacks that
// put such a table at the centre of a scene primitive through the
// application's value hooks.
//
// values holds the columns one after the other, c values each (component i
// of column j at j c + i); status, when given, a status per value (1 valid),
// else every value is valid. With the properties' pair flag c counts both
// members of every pair: the table shows c / 2 rows, and in the placements 2
// and 3 one column per pair (mode 2 the first member in the left half of the
// columns and the second member in the right half, mode 3 the member larger
// in magnitude), else both members as columns.
#pragma once

#include <cstdint>
#include <cstdio>

namespace ui {
class VertexGridProps;
}

namespace view {

struct ScenePrimitive;

// Fonts of the screen table: vector text, or the raster font nearest to the
// text height (vector text when none fits).
enum : int { valueGridVectorText = -1, valueGridNearestFont = -2 };

// The table at the pixel (x, y): centred in the placements 2 and 3, else
// beside the point above a small leader; nothing when no valid value
// exceeds its component's lower threshold (a DGREY_CI dot at the point
// outside the placements 2 and 3). font >= 0: that raster font.
void drawValueGrid(ui::VertexGridProps* props, int x, int y, const float* values, int32_t c, int32_t d, int font,
                   const int32_t* status);
// The same in a graphic section at the plot point (x, y): a group of records
// sized by the properties' text height for the view's printer settings;
// nothing when no value counts.
void plotValueGrid(FILE* file, ui::VertexGridProps* props, float x, float y, const float* values, int32_t c,
                   int32_t d, const int32_t* status);

// The scene's per-primitive callbacks: with the shell's number properties
// in placement 4 and their flag 0x4000, and the application's value hook
// installed, the hook is called with the primitive's three objects at its
// centre (the pixel inside the picture; the plot point inside the plot
// window) and the weights (0, 0).
void drawValuesAtPrimitive(ScenePrimitive* primitive, void* userData);
void plotValuesAtPrimitive(FILE* file, ScenePrimitive* primitive, void* userData);

}  // namespace view
