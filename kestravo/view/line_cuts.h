// Line cuts through the view: the cut objects the cut commands make and
// their recomputation when the shown group changes. No cut computation is
// installed in this system, so a recomputed cut is an empty one; the shell
// reports an empty cut to the user.
#pragma once

namespace geometry {
class Geometric;
}

namespace view {

// For a line cut and a view (the data): the cut recomputed. Always true, so
// that a visit goes on.
bool recomputeCutVisitor(geometry::Geometric* member, void* view);

}  // namespace view
