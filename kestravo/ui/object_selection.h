// An object selection couples a tree of objects with the group that holds
// the objects whose items are checked; the graphic view shows that group and
// the table and line-graphics screens take their roots from it. This is the
// record the shell reads; the tree views build and rebuild it.
#pragma once

#include <cstdint>

namespace geometry {
class GeoGroup;
}

namespace ui {

struct ViewTree;

struct ObjectSelection {
  ViewTree* tree = nullptr;                       // whose checked items select objects
  geometry::GeoGroup* root = nullptr;             // the group the tree was built from
  geometry::GeoGroup* selectedObjects = nullptr;  // the checked objects (not owned)
  int32_t ownsTree = 0;                           // bit 0: the selection frees the tree
  int32_t changeCount = 0;                        // the global count at the last rebuild
};

}  // namespace ui
