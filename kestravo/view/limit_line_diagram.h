// The limit-line diagram of a beam: one or two value curves beside the beam
// axis at a distance proportional to the value, the areas between axis and
// curves filled by sign, cross lines at a regular spacing of the beam
// parameter, value labels at the ends and at the extremes, and warning marks
// where values are missing. Drawn on the screen or written as graphic
// records, from the points diagram_points.h collects.
//
// The frame drawing adapters call it per beam: pass -1 collects the beam's
// points, then the drawing passes 0 (fill and cross lines), 1 (outline),
// 2 (labels) and 3 (missing-value marks) draw from them. Nothing happens
// unless the view shows limit lines (viewLimitLines).
//
// Records of a pass stand between "30" and "31", after which the pen state
// is forgotten. Fills: the grey fill and fills 1 to 4 as the extended
// colours "62 1" ... "62 5" or the plain fills "20 59", "20 56", "20 57",
// "20 58", "20 59"; one curve fills negative areas with fill 1 and the
// others with fill 4; two curves use fills 2 and 3 for the hatched areas;
// in max mode (FRAME_MARKED) the grey fill is written once instead.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kestravo/geometry/vector.h"

namespace ui {
class FrameProps;
}

namespace view {

class ViewProps;
struct ScenePrimitive;

// The screen colour of the hatched areas (the screen set-up reserves one);
// medium grey until it is set.
void setDiagramHatchColour(int colour);
int diagramHatchColour();

// Pass -1 returns whether the beam has diagram points; the drawing passes
// return true. Direction: the diagram direction in view coordinates.
bool drawLimitLineDiagram(ViewProps* view, const ui::FrameProps* props, ScenePrimitive* beam,
                          geometry::Vector2D direction, int32_t pass);
bool plotLimitLineDiagram(FILE* file, ViewProps* view, const ui::FrameProps* props, ScenePrimitive* beam,
                          geometry::Vector2D direction, int32_t pass);

}  // namespace view
