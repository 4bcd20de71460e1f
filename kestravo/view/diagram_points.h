// The points along one beam from which its limit-line diagram and its beam
// symbols are drawn: for every edge of the beam's sub-scene (an
// FEViewLineEdge primitive) the points at its two end vertices, with the
// base point on the beam axis, the points of up to two value curves beside
// it, the parameter along the beam and the status of the value queries,
// sorted along the beam.
//
// The points live in one array of the run, shared by every beam and every
// caller: each collection overwrites it, and the drawing passes of a beam
// read what its own collection left. Before the first collection of a run
// the point count is negative.
#pragma once

#include <cstdint>

#include "kestravo/geometry/pixel_rect.h"
#include "kestravo/geometry/vector.h"

namespace ui {
class FrameProps;
}

namespace view {

struct ScenePrimitive;
class ViewScene;

// Status bits of a point.
enum DiagramStatus : int32_t {
  diagramMissingB = 0x1,  // curve B has no value (drawn as 0)
  diagramDroppedB = 0x2,  // curve B's value was negative in max mode (drawn as 0)
  diagramMissingA = 0x4,
  diagramDroppedA = 0x8,
};

struct DiagramPoint {
  geometry::PixelPoint basePixel, pixelA, pixelB;
  geometry::Vector2D base;    // view x, y on the beam axis
  geometry::Vector2D pointA;  // base + valueA x offset vector
  geometry::Vector2D pointB;
  float valueA = 0, valueB = 0;  // signed as drawn
  float t = 0;                   // parameter along the beam
  float sortKey = 0;             // t moved a quarter of its edge into the edge
  int32_t status = 0;
};

// What the last collection left.
const DiagramPoint* diagramPoints();
// Negative before the first collection and after a failed one.
int32_t diagramPointCount();
// The OR of the status words of the last collection.
int32_t diagramStatusOr();
// Whether the last diagram collection had a second curve (curve A of its
// own).
bool diagramTwoCurves();

// The diagram points of the beam: curve B from the limit lines' first
// part, curve A from their second (else a repeat of B), offset by the
// values times the limit-line scale times direction. The number of points,
// or -1 without a beam sub-scene or when the array cannot grow.
int32_t collectDiagramPoints(ViewScene* scene, const ui::FrameProps* props, ScenePrimitive* beam,
                             geometry::Vector2D direction);
// The same without values (both curve points on the base point): the edge
// points the beam symbols are drawn along.
int32_t collectEdgePoints(ViewScene* scene, ScenePrimitive* beam);

// The sub-scene callbacks of the two collections: each adds the two points
// of an FEViewLineEdge primitive and skips any other primitive.
bool addDiagramEdgePoints(ScenePrimitive* p, void* data);
bool addEdgePoints(ScenePrimitive* p, void* data);
// qsort order of the points: by sortKey, then by t (at a shared node the
// end point of the earlier edge comes before the start point of the next).
int compareDiagramPoints(const void* a, const void* b);

// The alignment code of a value label at point index of count, for a
// diagram whose direction has the angle (degrees, atan2(x, y)).
int32_t diagramLabelAlignment(float value, float angle, int32_t index, int32_t count);

}  // namespace view
