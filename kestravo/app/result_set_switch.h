// Switching the display to another result set: the result-layer list's
// selection callback caches the old set's results, reads the new ones
// (falling back to the old set when that fails), enables the deformation
// menu entry by category, chooses the catalogue list of every display by the
// set's code, creates the property objects on the first switch and rebinds
// them.
#pragma once

#include "kestravo/app/display_lists.h"

namespace kestravo {

feview::FEViewLayer* selectResultSetHook(feview::FEViewLayer* oldLayer, feview::FEViewLayer* newLayer);

// The switch's request to set the graphic view's menu again: returned and
// cleared.
int takePendingRedraw();

// The menu command of the deformed shape that the switch enables for
// categories 2, 3 and 11.
constexpr int32_t deformationMenuCommand = 200;

}  // namespace kestravo
