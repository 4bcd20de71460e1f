// Tree views of the visualiser: a ViewTree holds one tree view of the widget
// library with the title and help data of the sheet that shows it. Trees are
// filled from a group of model objects through an item callback (the group
// walk) or from a selection list. The table of coloured item images that tree
// sheets use lives here too.
//
// Item records are the widget library's TreeViewItem. Records and texts that
// this module makes belong to the tree (ownership word 0x8000) and are freed
// by ViewTree::clear and ViewTree::removeItem; the widget library frees only
// records whose flags hold 0x8000, which this module never sets there.
#pragma once

#include <cstdint>

#include "platform/widgets/treeview.h"
#include "platform/widgets/views.h"

namespace geometry {
class Geometric;
}
namespace ui {

struct ViewSelectionList;

using TreeItem = TreeViewItem;

enum : int32_t {
  TREE_ITEM_CHECKED = 0x01,
  TREE_ITEM_BRANCH = 0x02,
  TREE_ITEM_EXCLUDED = 0x08,  // kept out of the object selection
  TREE_ITEM_LEAF = 0x10,
  TREE_ITEM_OWNED = 0x8000,   // in the ownership word: the tree frees record and text
};

// What an item callback asks the group walk to make.
struct TreeItemRequest {
  const char* text = nullptr;
  int32_t value2 = 0;
  int32_t flags = 0;
  int32_t value1 = 0;
  TreeItem* parent = nullptr;  // null: under the parent of the group's level
  geometry::Geometric* group = nullptr;  // the item's data; null: the walked object
};

struct ViewTree;
// Called first with previous answer -1, then with each answer it gave: > 0
// makes an item from the request (the parent of the group's members), 0 walks
// the group's members under the last item made, < 0 ends the group.
using TreeItemCallback = int (*)(ViewTree* tree, geometry::Geometric* group, void* userData, int previousAnswer,
                                 TreeItemRequest* request);
using TreeItemFunction = bool (*)(TreeItem* item, void* data, int level);

struct ViewTree {
  const char* title = nullptr;  // of the sheet that shows the tree
  const void* data = nullptr;   // the sheet's help key, or null
  TreeView* view = nullptr;
  int32_t selected = 0;         // handle of a remembered item

  // A new tree filled by the group walk; null without a callback.
  static ViewTree* create(const char* title, const void* data, geometry::Geometric* group,
                          TreeItemCallback itemCallback, void* userData);
  static void init(ViewTree* tree, const char* title, const void* data);
  // The group walk under the parent item (null: the top level).
  static bool addGroup(ViewTree* tree, TreeItem* parent, geometry::Geometric* group, TreeItemCallback itemCallback,
                       void* userData);
  // Fills the record (bit 0x8000 of flags goes to its ownership word, the
  // text is copied) and adds it under the parent; the item's handle, 0 when
  // the view refused it.
  static int32_t addItem(TreeItem* item, ViewTree* tree, TreeItem* parent, const char* text, int32_t value1,
                         int32_t flags, int32_t value2, void* data);
  // Frees the owned records and their texts and deletes the view; the
  // ViewTree record stays.
  static void clear(ViewTree* tree);
  // Removes the item with the items below it; their owned records and
  // texts are freed, and `selected` is cleared when it was one of them.
  static bool removeItem(ViewTree* tree, TreeItem* item);
  // fn for the items below the parent (null: all), down to depth levels (<= 0:
  // all); false when fn stopped the walk.
  static bool forEach(ViewTree* tree, int depth, TreeItem* parent, TreeItemFunction fn, void* data);
  static TreeItem* firstSelected(ViewTree* tree);
  static TreeItem* findItem(ViewTree* tree, int32_t value, TreeItem* parent, int depth);
  static TreeItem* findItemWithData(ViewTree* tree, int32_t value, const void* data, TreeItem* parent, int depth);
};

// flags := (flags & ~mask) | (values & mask), bit 0x8000 left out of the mask.
void setTreeItemFlags(TreeItem* item, int32_t values, int32_t mask);
void setTreeItemData(TreeItem* item, void* data);
// Frees the old copy and stores a copy of the new text.
void replaceText(char** text, const char* newText);
void* returnArgument(void* p);
const char* treeItemText(TreeItem* const* item);
int32_t treeItemFlags(TreeItem* const* item);

// The tree in a sheet of its own, read-only (bit 0x1000 of the record's flags
// set for the call) or with check boxes (cleared for the call); the flags
// are restored afterwards. True when confirmed.
bool showTreeSheet(ViewTree* tree, TreeViewSheetRecord* record, int mode);
bool showTreeSheetPlain(ViewTree* tree, TreeViewSheetRecord* record, int mode);

// A tree of the list's shown rows under a root item with the list's name
// (title and help key of the sheet from the list): item texts of short names
// (flags 0x1000) and long names (0x2000), at most 99 characters; a link row
// is a branch with its sub-list below it.
ViewTree* selectionListTree(const ViewSelectionList* list, int32_t flags);

// The tree of a property object's component list: made on first request,
// dropped (cleared and freed) when the object binds another list or ends.
// A copy makes its own tree of the same list when the source has one.
class ListTree {
 public:
  ListTree() = default;
  ListTree(const ListTree& other);
  ListTree& operator=(const ListTree& other);
  ~ListTree() { drop(); }
  // The tree of the list (selectionListTree with the flags); null without list.
  ViewTree* of(const ViewSelectionList* list, int32_t flags);
  void drop();

 private:
  ViewTree* tree_ = nullptr;
  const ViewSelectionList* list_ = nullptr;  // what tree_ was made of
  int32_t flags_ = 0;
};

// ---- coloured item images ----------------------------------------------------

constexpr int32_t treeImageCount = 200, treeImageWords = 17, treeImageGroupCount = 50;

// How an image is coloured: count entries, each a palette index (indices
// given) or a colour record of red, green, blue (colours given; the record
// TREEVIEW_CLEAR_RGB stands for "clear"), with the value the image takes
// for it.
struct TreeColourImageDef {
  int32_t count = 0;
  const int32_t* indices = nullptr;
  const int* const* colours = nullptr;
  const int32_t* values = nullptr;
};

struct TreeColourImages {
  int32_t images[treeImageCount][treeImageWords];
  int32_t palette[treeImageWords];
  int32_t groups[treeImageGroupCount][4];
  const TreeColourImageDef* definitions[treeImageCount];
};
// The tables handed to tree sheets.
const TreeColourImages& treeColourImages();

// Once per run: the picture colours prepared, images 0, palette and groups -1.
void initTreeColourImages();
void makeTreeColourImage(uint32_t image, const TreeColourImageDef* definition);
// Group `group` gets the four image numbers (each -1 unless 0..199); a null
// record leaves all four -1.
void makeTreeColourImageByIndex(uint32_t group, const int32_t* images);

}  // namespace ui
