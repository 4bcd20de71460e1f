// Whether an object shows the limit line the view currently offers: the
// view draws limit lines, their property object is bound to a selection
// list, and the current row names a curve of which the object has values.
#pragma once

namespace geometry {
class Geometric;
}

namespace view {

// False for a null object, an object that is no group, without a current
// view or limit-line properties, with the limit lines switched off, without
// a current row (or with the "none" row) or for a row without a curve.
bool isInLimitLineSelection(geometry::Geometric* object);

}  // namespace view
