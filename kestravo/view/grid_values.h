// Values on a regular grid over the scene's triangle faces: for one face,
// every point of the properties' raster that lies in it gets the
// application's value hook (screen or plot) with its barycentric weights at
// its place in the picture; with values at the nodes each node vertex gets
// it once. No caller draws with these yet.
#pragma once

#include <cstdio>

namespace ui {
class VertexGridProps;
}

namespace view {

struct ScenePrimitive;

// Nothing without properties, without the hook, unless both raster
// spacings are above 0, or when the face lies wholly beside the picture
// (the plot window under its test). Placement 0 (at the nodes): each corner
// whose counter the counted pass has run down (its last face) and whose
// object is a structural node or a vertex node gets the hook at its pixel
// (view coordinates in the plot) with the weights (0, 0) and its own object
// first. Other placements: every raster point origin + (i sx, j sy) of the
// box of the corners' planar coordinates (u, v) that lies in the face gets
// the hook with the face's three objects and the weights of the second and
// third corner, at the weighted mean of the corners' model positions mapped
// to a pixel (to view coordinates in the plot).
void drawValuesOnGrid(ui::VertexGridProps* props, const ScenePrimitive* face);
void plotValuesOnGrid(FILE* file, ui::VertexGridProps* props, const ScenePrimitive* face);

// The primitive callbacks with the shell's vector properties.
void drawValuesOnGridOfProps(ScenePrimitive* face, void* userData);
void plotValuesOnGridOfProps(FILE* file, ScenePrimitive* face, void* userData);
// The same with the number properties, skipped while their flags hold a bit
// of the kind bits (0x5800).
void drawValuesOnNumberGrid(ScenePrimitive* face, void* userData);
void plotValuesOnNumberGrid(FILE* file, ScenePrimitive* face, void* userData);

}  // namespace view
