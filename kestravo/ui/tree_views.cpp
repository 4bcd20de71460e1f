/*
 * Builds, searches and tears down widget trees, and fills the colour tables for item images. Trees
 * grow either from a callback that steers a recursive walk over model objects or from the shown
 * rows of a selection list; both routes go through ViewTree::addItem. Records made here carry an
 * ownership mark that clear and removeItem consult when freeing, so a tree must be cleared before
 * its ViewTree is deleted. ListTree wraps that order for a tree kept between requests. The image
 * tables are shared by the whole run and are prepared on first access.
 */
#include "kestravo/ui/tree_views.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "kestravo/feview/tree_images.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/core/strings.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/selection_list.h"
#include "platform/palette/colour.h"

namespace ui {

namespace {

// Handles null and leaves records without the ownership mark alone, so callers can pass every
// record they meet. The text goes first because its pointer is lost with the record.
void freeOwned(TreeItem* item) {
  if (!item || !(item->ownership & TREE_ITEM_OWNED)) return;
  kestravo::freeCopiedString(item->text);
  delete item;
}

struct GroupWalk {
  ViewTree* tree;
  TreeItemCallback callback;
  void* userData;
};

// One group of the walk: the callback's answers one at a time.
void walkGroup(const GroupWalk& w, TreeItem* parent, geometry::Geometric* group) {
  // Kept across iterations but reset after each answer, so a field set for one item does not leak
  // into the next.
  TreeItemRequest request;
  TreeItem* last = nullptr;
  int answer = w.callback(w.tree, group, w.userData, -1, &request);
  // The callback drives the loop as a small state machine fed with its own last answer. Answers 1,
  // 0, -1 make one item, walk the members below it and then end the group; without a negative
  // answer the loop does not finish.
  while (answer >= 0) {
    if (answer > 0) {
      auto* item = new TreeItem;
      // A request without a parent or group falls back to this level's parent and to the walked
      // object. The ownership bit is added here whatever the callback asked for, since the record
      // was allocated by this walk.
      ViewTree::addItem(item, w.tree, request.parent ? request.parent : parent, request.text, request.value1,
                        request.flags | TREE_ITEM_OWNED, request.value2,
                        request.group ? request.group : group);
      if (!item->handle) {  // the view refused it
        // last keeps its earlier value after a refusal, so members walked next go under the
        // previous accepted item, or under parent if there is none.
        freeOwned(item);
      } else {
        last = item;
      }
    } else if (geometry::GeoGroup* members = group ? group->asGroup() : nullptr) {
      // Carries the walk and the parent through the untyped data pointer, as the lambda captures
      // nothing. An answer of 0 for an object that is no group does nothing, and the callback is
      // asked again.
      struct Member {
        const GroupWalk* walk;
        TreeItem* parent;
      } m{&w, last ? last : parent};
      members->forEach(
          [](geometry::Geometric* member, void* data) {
            const auto* mm = static_cast<Member*>(data);
            walkGroup(*mm->walk, mm->parent, member);
            return true;
          },
          &m);
    }
    request = TreeItemRequest{};
    answer = w.callback(w.tree, group, w.userData, answer, &request);
  }
}

struct ForEachCall {
  TreeItemFunction fn;
  void* data;
};

int forEachAdapter(TreeViewItem** item, void* data, int level) {
  // Returning 1 carries on past an empty slot; 0 would end the whole walk, just as a false from
  // the caller's function does.
  if (!item || !*item) return 1;  // empty slot
  const auto* call = static_cast<ForEachCall*>(data);
  return call->fn(*item, call->data, level) ? 1 : 0;
}

struct Match {
  int32_t value;
  const void* data;
  bool withData;
};

int matchAdapter(TreeViewItem* item, void* data) {
  const auto* m = static_cast<Match*>(data);
  // With withData set, the data pointers are compared by address, and a null data then matches
  // items whose data is null. Otherwise data is ignored.
  return item && item->value1 == m->value && (!m->withData || item->data == m->data);
}

TreeItem* search(ViewTree* tree, const Match& m, TreeItem* parent, int depth) {
  if (!tree || !tree->view) return nullptr;
  // Handle 0 stands for the top level as a parent and for "not found" as a result. The const_cast
  // serves the library's untyped argument; matchAdapter just reads the record.
  const int h = searchTreeViewElement(tree->view, depth, parent ? parent->handle : 0, matchAdapter,
                                      const_cast<Match*>(&m));
  return h ? getTreeViewItem(tree->view, h) : nullptr;
}

// The tree sheet with bit 0x1000 of the record's flags as given for the call.
bool showWithReadOnly(ViewTree* tree, TreeViewSheetRecord* record, int mode, bool readOnly) {
  if (!tree || !tree->view) return false;
  TreeViewSheetRecord fallback;
  TreeViewSheetRecord* r = record ? record : &fallback;
  // The caller's record is changed for the length of the call, so the complete flags word is saved
  // and put back, not just the one bit. With a null record the local fallback takes the change.
  const int kept = r->flags;
  r->flags = readOnly ? (kept | TREEVIEW_SHEET_READ_ONLY) : (kept & ~TREEVIEW_SHEET_READ_ONLY);
  const int result = TreeViewPropSheetEx(tree->title, tree->data, tree->view, r, mode);
  r->flags = kept;
  return result != 0;
}

}  // namespace

// ---- ViewTree --------------------------------------------------------------------

ViewTree* ViewTree::create(const char* title, const void* data, geometry::Geometric* group,
                           TreeItemCallback itemCallback, void* userData) {
  if (!itemCallback) return nullptr;
  auto* tree = new ViewTree;
  // init has to run before addGroup, because addItem returns 0 while the tree has no view.
  init(tree, title, data);
  addGroup(tree, nullptr, group, itemCallback, userData);
  return tree;
}

void ViewTree::init(ViewTree* tree, const char* title, const void* data) {
  // Title and data are stored as pointers, not copied, so they must outlive their use by the
  // sheet. An existing view is overwritten without being freed; clear the tree before initialising
  // it again.
  tree->title = title;
  tree->data = data;
  tree->view = newTreeView();
  tree->selected = 0;
}

bool ViewTree::addGroup(ViewTree* tree, TreeItem* parent, geometry::Geometric* group, TreeItemCallback itemCallback,
                        void* userData) {
  if (!itemCallback) return false;
  walkGroup(GroupWalk{tree, itemCallback, userData}, parent, group);
  return true;
}

int32_t ViewTree::addItem(TreeItem* item, ViewTree* tree, TreeItem* parent, const char* text, int32_t value1,
                          int32_t flags, int32_t value2, void* data) {
  // The ownership bit is moved out of flags into its own word, because the widget library would
  // free a record whose flags hold it. Flags 0x8002 become ownership 0x8000 and flags 0x02.
  item->ownership = flags & TREE_ITEM_OWNED;
  item->flags = flags & ~TREE_ITEM_OWNED;
  item->text = kestravo::copyString(text);
  item->value1 = value1;
  item->value2 = value2;
  item->data = data;
  item->handle = 0;
  // By now the record is filled and its text copied, so a caller that gets 0 still has both to
  // free, as walkGroup does through freeOwned.
  if (!tree || !tree->view) return 0;
  return addTreeViewItem(tree->view, parent ? parent->handle : 0, item);
}

void ViewTree::clear(ViewTree* tree) {
  if (!tree || !tree->view) return;
  for (TreeViewNode& n : tree->view->nodes) {
    // Records are freed and their slots nulled while the node list still exists, before the view
    // is deleted. Records that the tree does not own are just detached.
    freeOwned(n.item);
    n.item = nullptr;
  }
  deleteTreeView(tree->view);
  tree->view = nullptr;
  tree->selected = 0;
}

bool ViewTree::removeItem(ViewTree* tree, TreeItem* item) {
  if (!tree || !tree->view || !item) return false;
  // The records below the item leave the view with it.
  std::vector<TreeItem*> gone{item};
  const int handle = item->handle;
  // Confirms that the handle leads back to this very record in this view, which guards against
  // removing another item from a different tree.
  if (getTreeViewItem(tree->view, handle) != item) return false;
  // The items below must be collected before the removal, since afterwards they can no longer be
  // reached through the view.
  forEach(
      tree, 0, item,
      [](TreeItem* below, void* data, int) {
        static_cast<std::vector<TreeItem*>*>(data)->push_back(below);
        return true;
      },
      &gone);
  if (!removeTreeViewElement(tree->view, handle)) return false;
  for (TreeItem* g : gone) {
    // The handle is read before the record is freed. Nothing is freed at all if the view declined
    // the removal above.
    if (tree->selected && g->handle == tree->selected) tree->selected = 0;
    freeOwned(g);
  }
  return true;
}

bool ViewTree::forEach(ViewTree* tree, int depth, TreeItem* parent, TreeItemFunction fn, void* data) {
  if (!tree || !tree->view || !fn) return false;
  ForEachCall call{fn, data};
  return applyToTreeViewElements(tree->view, depth, parent ? parent->handle : 0, forEachAdapter, &call) != 0;
}

TreeItem* ViewTree::firstSelected(ViewTree* tree) {
  if (!tree || !tree->view) return nullptr;
  const int h = getTreeViewSelection(tree->view);
  return h ? getTreeViewItem(tree->view, h) : nullptr;
}

TreeItem* ViewTree::findItem(ViewTree* tree, int32_t value, TreeItem* parent, int depth) {
  return search(tree, Match{value, nullptr, false}, parent, depth);
}

TreeItem* ViewTree::findItemWithData(ViewTree* tree, int32_t value, const void* data, TreeItem* parent, int depth) {
  return search(tree, Match{value, data, true}, parent, depth);
}

// ---- item helpers ------------------------------------------------------------------

void setTreeItemFlags(TreeItem* item, int32_t values, int32_t mask) {
  // Dropping the ownership bit from the mask keeps it out of the flags whatever values holds. For
  // example, flags 0x02 with values 0x11 and mask 0x01 become 0x03.
  mask &= ~TREE_ITEM_OWNED;
  item->flags = (item->flags & ~mask) | (values & mask);
}

void setTreeItemData(TreeItem* item, void* data) { item->data = data; }

void replaceText(char** text, const char* newText) {
  // Copying before freeing lets newText be the old text itself or point into it.
  char* copy = kestravo::copyString(newText);
  kestravo::freeCopiedString(*text);
  *text = copy;
}

void* returnArgument(void* p) { return p; }

const char* treeItemText(TreeItem* const* item) { return item && *item ? (*item)->text : nullptr; }

int32_t treeItemFlags(TreeItem* const* item) { return item && *item ? (*item)->flags : 0; }

bool showTreeSheet(ViewTree* tree, TreeViewSheetRecord* record, int mode) {
  return showWithReadOnly(tree, record, mode, true);
}

bool showTreeSheetPlain(ViewTree* tree, TreeViewSheetRecord* record, int mode) {
  return showWithReadOnly(tree, record, mode, false);
}

// ---- trees of selection lists ---------------------------------------------------------

namespace {

constexpr size_t listItemTextSize = 100;

// The item text of a row: short name, separator, long name as the flags ask,
// cut to 99 characters.
void listItemText(const ViewSelectionListRow* row, int32_t flags, char* text) {
  std::string t;
  // An absent or empty short name adds nothing, and so no separator appears before the long name
  // either.
  if ((flags & SELECTION_SHORT_NAMES) && row->shortName && *row->shortName)
    t.assign(row->shortName, std::min(std::strlen(row->shortName), listItemTextSize - 1));
  if ((flags & SELECTION_LONG_NAMES) && row->longName) {
    if (!t.empty()) t += " \x10 ";
    t += row->longName;
  }
  // Leaves at most 99 characters, so the copy below with its terminating zero fits the 100 bytes
  // that text must provide.
  t.resize(std::min(t.size(), listItemTextSize - 1));
  std::memcpy(text, t.c_str(), t.size() + 1);
}

// The shown rows of the list under the parent; false when an item could not
// be added (the build stops there).
bool addListRows(ViewTree* tree, TreeItem* parent, const ViewSelectionList* list, int32_t flags) {
  for (int32_t i = 0; i < list->count; ++i) {
    ViewSelectionListRow* row = list->row(i);
    // A row with state 0 is skipped together with its sub-list, as the recursion further down is
    // not reached.
    if (!row || row->state == 0) continue;
    const ViewSelectionList* sub = row->subList();
    char text[listItemTextSize];
    listItemText(row, flags, text);
    auto* item = new TreeItem;
    // The row itself becomes the item's data and is not copied, so the list has to outlive the
    // tree. The text may sit in a local buffer because addItem copies it.
    if (!ViewTree::addItem(item, tree, parent, text, row->code, (sub ? TREE_ITEM_BRANCH : TREE_ITEM_LEAF) | TREE_ITEM_OWNED,
                           -1, row)) {
      freeOwned(item);
      return false;
    }
    // A failure deeper down ends every level above as well. Items added before it stay in the tree
    // and are freed when it is cleared.
    if (sub && !addListRows(tree, item, sub, flags)) return false;
  }
  return true;
}

}  // namespace

ListTree::ListTree(const ListTree& other) : list_(other.list_), flags_(other.flags_) {
  // Builds a second tree rather than sharing the pointer: each ListTree deletes its own tree, so a
  // shared one would be deleted twice.
  if (other.tree_) tree_ = selectionListTree(list_, flags_);
}

ListTree& ListTree::operator=(const ListTree& other) {
  if (this == &other) return *this;
  // The old tree goes before tree_ can be overwritten. The self-assignment test above matters
  // here, since dropping would otherwise destroy the source's tree too.
  drop();
  list_ = other.list_;
  flags_ = other.flags_;
  if (other.tree_) tree_ = selectionListTree(list_, flags_);
  return *this;
}

ViewTree* ListTree::of(const ViewSelectionList* list, int32_t flags) {
  // An existing tree is returned even if list or flags differ from those it was made with, so call
  // drop first when either changes.
  if (!tree_ && list) {
    tree_ = selectionListTree(list, flags);
    list_ = list;
    flags_ = flags;
  }
  return tree_;
}

void ListTree::drop() {
  if (!tree_) return;
  // Clearing frees the records and the view, and it needs the ViewTree still alive; deleting that
  // first would leak both.
  ViewTree::clear(tree_);
  delete tree_;
  tree_ = nullptr;
}

ViewTree* selectionListTree(const ViewSelectionList* list, int32_t flags) {
  if (!list) return nullptr;
  auto* tree = new ViewTree;
  ViewTree::init(tree, list->name, list->helpKey);
  // The root item is the tree's like every other item, so that clearing the
  // tree frees it.
  auto* root = new TreeItem;
  // The value -1 and null data belong to the root alone; row items carry their row's code and
  // address.
  if (!ViewTree::addItem(root, tree, nullptr, list->name, -1, TREE_ITEM_BRANCH | TREE_ITEM_OWNED, -1, nullptr)) {
    freeOwned(root);
    return tree;
  }
  // The result is ignored, so after a failed addition the caller receives a tree with the rows
  // added up to that point.
  addListRows(tree, root, list, flags);
  return tree;
}

// ---- coloured item images ------------------------------------------------------------

namespace {
// The run's tables, prepared at its first use.
struct ColourImagesPart : kestravo::RunPart {
  // Zero means "no value" in the images, while -1 marks unset palette and group entries, because 0
  // is a valid palette index and image number.
  ColourImagesPart() {
    feview::initTreeImageColours();
    for (auto& image : tables.images) std::fill(std::begin(image), std::end(image), 0);
    std::fill(std::begin(tables.palette), std::end(tables.palette), -1);
    for (auto& group : tables.groups) std::fill(std::begin(group), std::end(group), -1);
    std::fill(std::begin(tables.definitions), std::end(tables.definitions), nullptr);
  }
  TreeColourImages tables;
};
TreeColourImages& colourImages() { return kestravo::runPart<ColourImagesPart>().tables; }
}  // namespace

const TreeColourImages& treeColourImages() { return colourImages(); }

// The call is made for its side effect of constructing the tables; further calls in the run find
// them prepared.
void initTreeColourImages() { colourImages(); }

void makeTreeColourImage(uint32_t image, const TreeColourImageDef* definition) {
  TreeColourImages& tables = colourImages();
  if (image >= static_cast<uint32_t>(treeImageCount)) return;
  int32_t* words = tables.images[image];
  // The old image is wiped before the definition is checked, so passing null or an incomplete
  // definition clears the image.
  std::fill(words, words + treeImageWords, 0);
  // Just the pointer is stored, so the definition must stay valid for as long as the tables are
  // used.
  tables.definitions[image] = definition;
  if (!definition || definition->count <= 0 || !definition->values ||
      (!definition->indices && !definition->colours))
    return;
  for (int32_t i = 0; i < definition->count; ++i) {
    const int32_t value = definition->values[i];
    int32_t index;
    if (definition->indices) {
      index = definition->indices[i];
    } else {
      const int* rgb = definition->colours[i];
      // The clear colour is recognised by its address, not its contents, and before the components
      // are read. A null record skips the entry.
      if (rgb == TREEVIEW_CLEAR_RGB) index = -1;
      else if (!rgb) continue;
      else index = Nearest_Color_Index(rgb[0], rgb[1], rgb[2]);
    }
    if (index == -1) {
      words[0] = value;
    } else if (index >= 0 && index < treeImageWords - 1) {
      // Word 0 is kept for clear, so colours are shifted by one: index 3 with value 7 sets
      // words[4] to 7 and palette[4] to 3. Indices beyond 15 are dropped, and a later entry with
      // the same index replaces the earlier one. The palette is common to all images.
      words[1 + index] = value;
      tables.palette[1 + index] = index;
    }
  }
}

void makeTreeColourImageByIndex(uint32_t group, const int32_t* images) {
  TreeColourImages& tables = colourImages();
  if (group >= static_cast<uint32_t>(treeImageGroupCount)) return;
  for (int k = 0; k < 4; ++k) {
    const int32_t n = images ? images[k] : -1;
    // Images {5, 200, -3, 0} are stored as {5, -1, -1, 0}; out-of-range numbers are replaced one
    // by one without rejecting the group.
    tables.groups[group][k] = n >= 0 && n < treeImageCount ? n : -1;
  }
}

}  // namespace ui
