// An object selection couples a tree of objects with the group that holds
// the objects whose items are checked; the graphic view shows that group and
// the table and line-graphics screens take their roots from it. This is the
// record the shell reads; the tree views build and rebuild it.
#pragma once

#include <cstdint>

#include "kestravo/ui/tree_views.h"

namespace geometry {
class GeoGroup;
}

namespace ui {

struct ObjectSelection {
  ViewTree* tree = nullptr;                       // whose checked items select objects
  geometry::GeoGroup* root = nullptr;             // the group the tree was built from
  geometry::GeoGroup* selectedObjects = nullptr;  // the checked objects (not owned)
  int32_t ownsTree = 0;                           // bit 0: the selection frees the tree
  int32_t changeCount = 0;                        // the run's count at the last rebuild

  // Binds tree and root (neither owned) and rebuilds.
  static void init(ObjectSelection* selection, geometry::GeoGroup* root, ViewTree* tree);
  // A tree of its own built by the group walk (none without a callback),
  // then a rebuild; the new change count.
  static int32_t initWithNewTree(ObjectSelection* selection, const char* title, const void* data,
                                 geometry::GeoGroup* root, TreeItemCallback itemCallback, void* userData);
  // selectedObjects := the data objects of the checked leaf items that are
  // not excluded; the change count takes the next global count in any case.
  static void rebuild(ObjectSelection* selection);
  // The tree in a sheet with check boxes (the given record or the default
  // one placed in the window library's sheet area, which the shell's layout
  // sets); a callback handles the tree's events. True, after a rebuild, when
  // the user confirmed.
  static bool edit(ObjectSelection* selection, TreeViewSheetRecord* record, int mode, TreeViewEventFct callback,
                   void* callbackData);
  static void destroy(ObjectSelection* selection);
};

}  // namespace ui
