// Value labels inside one scene primitive of the plane frame: the number
// properties' components interpolated between the primitive's three objects
// with the weights of the point, drawn as a value table on the screen or
// written into a graphic section. The view's number pass asks for them
// through the application's value-label hooks.
#pragma once

#include <cstdio>

#include "kestravo/geometry/pixel_rect.h"

namespace geometry {
class Geometric;
}
namespace ui {
class VertexGridProps;
}

namespace kestravo {

// The values at weights (u, v): component i is (1 - u - v) A + u B + v C of
// the three objects' value queries (variant 0; a null object or a query
// without value adds nothing). Fills values and, per value, status 1 when
// any of the three queries found one; the count of components, 0 when the
// properties show no numbers (bit 0x80) or have no components.
int valuesAtWeights(ui::VertexGridProps* numbers, geometry::Geometric* a, geometry::Geometric* b,
                    geometry::Geometric* c, const float weights[2], float* values, int32_t* status);

// The hooks: nothing unless at least one value was found.
void drawBeamDiagramHook(ui::VertexGridProps* numbers, geometry::Geometric* a, geometry::Geometric* b,
                         geometry::Geometric* c, const geometry::PixelPoint& pixel, const float weights[2]);
void plotBeamDiagramHook(FILE* file, ui::VertexGridProps* numbers, geometry::Geometric* a, geometry::Geometric* b,
                         geometry::Geometric* c, float x, float y, const float weights[2]);

}  // namespace kestravo
