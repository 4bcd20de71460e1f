// The sheet "Ansicht": how the view looks at the system. It sets the
// projection mode among the modes the system display properties offer, the
// tilt and rotation of the free projection (with arrow buttons that turn the
// view while they are held), the pivot (typed or the centre of the shown
// group's box) and the viewer distance, with a small live preview of the
// orientation. The view changes only on OK.
//
// Also here: the preview itself (a box of the scene's proportions with the
// three coloured axes) and the raster spacing the view uses by default.
#pragma once

#include <cstdint>

#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/transform.h"

namespace ui {
class PlaneProps;
}

namespace view {

class ViewProps;

// The held arrow buttons turn by one step at once and then by one more each
// time this many milliseconds of the visualiser's clock have passed.
constexpr long long rotationRepeatMs = 70;

// Rebinds and redraws the view panel for the plane properties; the panel
// sets it while it exists (null otherwise), so that the view's operations
// below the shell can refresh it.
extern void (*viewPanelRefresher)(ui::PlaneProps* props);

// Runs the sheet on the view; true when it ended with OK (the view then has
// the new projection, its transform is updated and it is marked for
// redrawing, and an existing view panel is refreshed).
bool showViewRotationSheet(ViewProps* view);

// Draws the orientation preview of the rotation into the rectangle: a box
// with the proportions of the view's scene (a cube without view or scene),
// its hidden corner's edges left out, and the axes x, y, z in red, green
// and blue with their letters, frontmost last. sunken: the frame looks
// pressed in, else raised.
void drawOrientationPreview(ViewProps* view, int x1, int y1, int x2, int y2, const geometry::Quaternion& rotation,
                            bool sunken);

// The axis cross of the orientation pictures: the axes x, y, z from the
// origin to axisLength in red, green and blue over white lines 3 pixels
// thick, back to front (z between x and y or first when its end lies behind
// y's), a white and black dot at the origin, and the letters at
// letterDistance ringed in white (lower case when asked). toPixels maps a
// model point to its pixel (x, y) and depth (z).
void drawAxisCross(const geometry::Transform3D& toPixels, float axisLength, float letterDistance, bool lowerCase);

// The angles as the preview and the sheet keep them: tilt within -90 .. 90,
// rotation within 0 .. 360.
double limitTilt(double tilt);
double wrapRotation(double rotation);

// The raster spacing the view uses by default: in x and y the round step for
// 3 % of the diagonal of the scene's x-y extent; (0, 0) without view or
// scene.
void defaultGridSpacing(ViewProps* view, float* x, float* y);

}  // namespace view
