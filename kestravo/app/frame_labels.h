// The beam marks that the line-graphics screen and the view panel draw over
// their small picture of the system: every beam of a group as projected
// lines, highlighted or in the desktop's line colour, with the letters "A"
// at the start and "E" at the end of a highlighted beam or beam chain.
#pragma once

#include "kestravo/geometry/pixel_rect.h"
#include "kestravo/state/viewer_state.h"

namespace geometry {
class Geometric;
class GeoGroup;
}  // namespace geometry

namespace kestravo {

// What the marks of one call share: the drawing record, the colour, the
// flag that the next edge is the first of a beam or chain, the kind of the
// level (0 beam or plain group, 1 beam chain, 2 free group) and the first
// edge's start and the last edge's end pixel.
struct BeamMarkContext {
  LabelDrawRecord* record = nullptr;
  int colour = 0;
  int first = 0;
  int kind = 0;
  geometry::PixelPoint start, end;
};

// The object-label hook: the marks of the group's container in font 2.
void drawObjectLabelHook(geometry::GeoGroup* group, LabelDrawRecord* record);
// The marks of one object (groups and beams; nothing for other objects).
void drawBeamMarks(geometry::Geometric* object, BeamMarkContext* context);
// One beam edge (a LineSegment member) as a projected line in the current
// colour; stores the start of the first edge and the end of every edge.
bool drawBeamLineHook(geometry::Geometric* member, void* context);

}  // namespace kestravo
