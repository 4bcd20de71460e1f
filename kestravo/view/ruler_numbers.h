// The clip of a picture kept without its view, in the numbers its rulers
// show (see inRulerNumbers of printer_props.h for a view at hand).
#pragma once

#include "kestravo/geometry/extent.h"

namespace view {

// The pictures of the results are frame scenes, whose view y runs down the
// picture, so their rulers show -y: y negated and its ends swapped. The
// change is its own inverse.
geometry::Box2D storedPictureInRulerNumbers(const geometry::Box2D& box);

}  // namespace view
