// A beam element drawn as a solid box of its cross-section: eight corners
// from the element's ends, end orientations and section size, the three
// faces at the far corner left out, the others filled in contour colours or
// grey, and the twelve edges; on the screen and as graphic records. No
// caller draws with these yet, and no object of the scene carries the end
// orientations or the section: the caller hands them in.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kestravo/geometry/pixel_rect.h"
#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/vector.h"

namespace geometry {
struct Transform3D;
struct ViewportMap;
}  // namespace geometry

namespace view {

struct ScenePrimitive;

// The cross-section and the orientation of the element at its ends: each
// orientation turns the section's own axes (x along the element, y the
// height, z the width) into the model's.
struct BeamBoxSection {
  geometry::Quaternion startOrientation;
  geometry::Quaternion endOrientation;
  float height = 0;
  float width = 0;
};

// Corners 0 to 3 at the start, 4 to 7 at the end, each ring in the section
// order (y, z) = (-h/2, -w/2), (h/2, -w/2), (h/2, w/2), (-h/2, w/2): view
// coordinates and pixels.
struct BeamBox {
  geometry::Vector3D corner[8];
  geometry::PixelPoint pixel[8];
};

// Element flags of the box: the faces and edges of the start, of the end
// and along the element; bit 3 (plot only) one plain line instead.
enum BeamBoxPart : int32_t { beamBoxStart = 0x1, beamBoxEnd = 0x2, beamBoxSides = 0x4, beamBoxPlainLine = 0x8 };

// Fills the box and returns the index of the corner with the smallest view
// z (the first of equals). Under the projection flag 0x2000 (a fixed frame)
// the box is flat in the view: the width across the chord of the ends' view
// positions, the height along view z; otherwise the section corners are
// turned by the end orientations, moved to the ends' model positions and
// taken to view coordinates by modelToView.
int beamBoxCorners(const geometry::Transform3D& modelToView, const geometry::ViewportMap& viewport,
                   const ScenePrimitive* element, const BeamBoxSection& section, BeamBox* box);

// The faces the flags choose, less the three at the far corner: contour
// colours of the start value on the start ring and the end value on the end
// ring under the system display flag 0x40 with bound contour properties and
// a value at an end, else grey; then the edges the flags choose in BLACK_CI.
// Nothing when both ends lie beyond one side of the picture.
void drawBeamBox(const ScenePrimitive* element, int32_t flags, const BeamBoxSection& section);
// The same as records 46, or fill 11 and record 18, and the edges in pen
// 100, width 1, through the section's model-to-view transform; window test
// and busy hook first.
void plotBeamBox(FILE* file, const ScenePrimitive* element, int32_t flags, const BeamBoxSection& section);

}  // namespace view
