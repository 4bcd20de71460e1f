// The two picks of the graphic view that the shell's object commands use:
// choosing one of several objects found under the mouse, and pointing at the
// picture while the names of the objects under the resting mouse are shown.
#pragma once

namespace geometry {
class Geometric;
}

namespace kestravo {

// None without objects; the only one for a count of 1 (no sheet). Otherwise
// a pop-up list of the objects' short names at the mouse, the row chosen
// last in the session (0 at start) current; the object of the chosen row, none when cancelled.
geometry::Geometric* pickGroupFromList(const char* title, const char* helpKey, geometry::Geometric* const* groups,
                                       int count);

// Puts the objects that belong to the hovered object (at most capacity) into
// items; how many. (x, y) is where the mouse rests.
using HoverCollector = int (*)(int x, int y, geometry::Geometric* object, geometry::Geometric** items, int capacity);

// Waits for a left click in the picture and gives its position (pixels);
// while the mouse rests for a second within 3 pixels on an object of the
// scene, the display names of the objects the collector gives for it are
// shown in a box beside the mouse. The pick cursor meanwhile; the cursor
// before afterwards. Without a view or scene it only waits for the click.
struct PickedPoint {
  int x = 0, y = 0;
};
PickedPoint pickPointWithHover(HoverCollector collect);

}  // namespace kestravo
