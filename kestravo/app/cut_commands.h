// Cuts from the graphic view: the user draws a straight line through the
// shown system (horizontally, vertically or freely with a rubber band, or by
// its end points in the dialog "Schnitt numerisch"); the cut is computed
// against the system and, when it meets anything, shown in the line-graphics
// screen of the cut (mode 999). A cut that meets nothing is reported with
// "Der gewählte Schnitt ist leer." and dropped. The cut menu's rows call
// these commands and the user file's editor and deletion.
#pragma once

namespace view {
class ViewProps;
}

namespace kestravo {

// Builds the cut from the two model points (z 0) with the plane of new cuts
// as reference; empty: the message, the cut deleted, nothing else changes.
// Otherwise (shortened to the stretch that meets elements when clip is set)
// it replaces the cut drawn before as the cut of mode 999, and the session's
// viewerMode becomes 999. Nothing without a view.
void makeCutFromLine(view::ViewProps* view, const float from[2], const float to[2], bool clip);

// The rubber-band cuts: the mouse kept in the picture, a press starts the
// band (restricted to the start's row or column for the first two), its end
// ends it; a drag that did not move makes no cut.
void horizontalCutCommand();
void verticalCutCommand();
void freeCutCommand();
// "Schnitt numerisch" with the values confirmed last (0 at first);
// confirmed: they are kept and the cut is made without clipping.
void numericCutCommand();
// The same dialog under the title with the given values; confirmed, the
// four values are written back and true is returned.
bool editCutPointsDialog(const char* title, float start[2], float end[2]);

// The three ways of dragging a cut.
enum class CutDrag { horizontal, vertical, free };
// The model line of a drag from (x0, y0) to (x1, y1) (screen pixels) in the
// view's picture: the horizontal cut keeps the start's row, the vertical its
// column. False when the drag did not move along its direction, or without
// a scene.
bool cutLineOfDrag(const view::ViewProps& view, CutDrag kind, int x0, int y0, int x1, int y1, float from[2],
                   float to[2]);

// The start and end point of a cut dialog, relative to the sheet's corner
// (x0, y0): the frames "Anfangspunkt" (9, top)-(154, top + 33) and
// "Endpunkt" (157, top)-(302, top + 33) with their column titles, and the
// fields 13 (start x), 15 (start y), 14 (end x), 16 (end y) of 7 characters
// "%7.3f" at y0 + top + 37. values: start x, start y, end x, end y.
void addCutPointFields(int x0, int y0, int top, double values[4]);

// The values the numeric dialog offers next (kept by the session).
void numericCutValues(float start[2], float end[2]);

}  // namespace kestravo
