// What to do with an object double-clicked in the graphic view: a small
// dialog titled with the object's name offers its information, its line
// graphics and its tables (the line dialog, for a beam or a beam group), or
// its information, the view into its plane and its tables (the plane
// dialog). The dialog only records the wish (the viewer mode and the command
// group, which the mode loop acts on) or shows the information window.
//
// Each dialog remembers for the program run where the user moved it and where
// the mouse was when it closed; it opens there again, the mouse put back.
#pragma once

#include "kestravo/app/dialog_place.h"

namespace geometry {
class GeoGroup;
}

namespace kestravo {

// Flag bits: which of the three actions can be chosen (the others are shown
// greyed).
enum ActionDialogFlag : unsigned {
  ACTION_INFORMATION = 0x1,
  ACTION_SECOND = 0x2,  // line graphics, or the view into the plane
  ACTION_TABLES = 0x4,
};

// The answers (control ids) of both dialogs.
enum ActionDialogAnswer : int {
  actionCancel = 2,
  actionTables = 3,
  actionSecond = 4,
  actionInformation = 5,
};

// 256 x 238 pixels. Tables: mode 2 and the command group g; line graphics:
// mode 1 and g; information: g's information window; cancel: nothing.
void lineActionDialog(geometry::GeoGroup* g, unsigned flags);
// 280 x 238 pixels; the second action makes g the current plane and sets
// the graphic view (mode 0).
void planeActionDialog(geometry::GeoGroup* g, unsigned flags);

// Tests: where each dialog stands and puts the mouse next.
ActionDialogPlace lineActionDialogPlace();
ActionDialogPlace planeActionDialogPlace();

}  // namespace kestravo
