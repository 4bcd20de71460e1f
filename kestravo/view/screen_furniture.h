// Two pieces of screen furniture of the graphic view: the orientation
// indicator (the axis triad in the corner of the picture, also the face of
// the tool bar's rotation button) and the hover box that lists the objects
// under the mouse.
#pragma once

namespace geometry {
class Geometric;
}

namespace view {

class ViewProps;

// The triad of the view's rotation in a box of 60 pixels (40 under the
// fixed-frame projection flag) at the lower left of the picture: iconMode 0
// filled in MENUE_SUN_CI with its outline in MENUE_CI and the letters of the
// two axes it shows in MENUE_SHAD_CI; iconMode 1 the outline and letters in
// the current colour. Nothing without a view or scene.
void drawAxisTriad(ViewProps* view, int iconMode);

// Removes the box on the screen (its pixels put back), then shows a new one
// at the mouse position (x, y) listing the display names of the first ten
// objects; with no objects or count <= 0 it only removes the old box. The
// box opens away from the picture's centre.
void showInfoTable(int x, int y, geometry::Geometric* const* objects, int count);

}  // namespace view
