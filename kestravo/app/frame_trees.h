// The two object trees of the plane frame through which the user chooses
// what the screens show: "Objekte" with the branches "Stäbe", "Lagerknoten"
// and "Knoten", which the graphic view and the table screen select from, and
// "Linien" with the beam branch, which the line-graphics screen selects
// from. Both are built by the tree views' group walk with the item
// callbacks below; the object-tree hook rebuilds them for another group.
//
// Item pictures: slots 0 to 9 hold the branch and node pictures, slots 10
// to 58 the beam-type pictures in the order of beamTypeImage.
#pragma once

#include <cstdint>

#include "platform/widgets/treeview.h"

namespace geometry {
class Geometric;
class GeoGroup;
}  // namespace geometry

namespace ui {
struct ViewTree;
struct TreeItemRequest;
struct ObjectSelection;
}  // namespace ui

namespace kestravo {

// The slot of the first beam-type picture and the count of all slots.
constexpr int32_t beamTypeImageBase = 10;
constexpr int32_t treePictureCount = 59;
// The picture of the default beam type (any type without pictures).
constexpr int32_t defaultBeamTypeImage = 48;

// The picture of a beam of the type and sub-index and its index counted
// from the first beam-type slot (see the table in the .cpp).
struct BeamTypeImage {
  const TreeViewPicture* picture;
  int32_t index;
};
BeamTypeImage beamTypeImage(int32_t subIndex, int32_t type);
// The type and sub-index of a beam as its tree item and symbol show them.
int32_t beamTypeOf(const geometry::Geometric* beam);
int32_t beamSubIndexOf(const geometry::Geometric* beam);

// The item callbacks of the two trees (the word is not used).
int objectTreeItemHook(ui::ViewTree* tree, geometry::Geometric* object, void* word, int previousAnswer,
                       ui::TreeItemRequest* item);
int lineTreeItemHook(ui::ViewTree* tree, geometry::Geometric* object, void* word, int previousAnswer,
                     ui::TreeItemRequest* item);
// The item text of a beam or group: "%d" when its title is empty or blank,
// else "%d: %s"; cut to size - 1 characters.
void treeItemText(const geometry::Geometric* object, char* buffer, int size);

// Prepares the pictures once per run, then, when the trees do not exist and
// a group is given, builds both trees with their selections and publishes
// them in the viewer state.
void buildObjectTrees(geometry::GeoGroup* group);
// Destroys both trees and selections when they exist (clearing what was
// published), then builds them for the group.
void objectTreeHook(geometry::GeoGroup* group);

// The run's trees and selections (null before they are built; they go with
// the run's viewer session).
ui::ViewTree* objectTree();
// Where the information menu, built once for the process, reads the object
// tree when its entry is chosen: the tree the run built last, null when its
// run has gone.
ui::ViewTree** objectTreeSlot();
ui::ViewTree* lineTree();
ui::ObjectSelection* objectTreeSelection();
ui::ObjectSelection* lineTreeSelection();
// How often the pictures were prepared (once per run).
int treePicturePreparations();

}  // namespace kestravo
