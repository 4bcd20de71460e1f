// The type tests of the 2D frame's objects that the catalogue's table
// records use as object filters: whether an object is a beam, a support
// node or a node (support nodes are nodes too). Null is none of them.
#pragma once

namespace geometry {
class Geometric;
}

namespace kestravo {

bool isBeamObject(const geometry::Geometric* object);
bool isSupportNodeObject(const geometry::Geometric* object);
bool isNodeObject(const geometry::Geometric* object);
// Whether the object is the plane frame's view (the system world), in the
// shape of an object predicate with an argument (not used).
bool isFrameView(geometry::Geometric* object, void* argument);

}  // namespace kestravo
