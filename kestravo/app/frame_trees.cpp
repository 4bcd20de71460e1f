/*
 * Draws the beam-type pictures as two-layer bitmaps and fills two tree views through item
 * callbacks that a group walk questions. What a callback returns comes back as the previous answer
 * of its next call, so an object steps through a short sequence: a positive code offers an item, 0
 * lets the walk go on to the members, and -1 ends the object. The pictures lie in one table for
 * the process, while the trees, their selections and the branch pointers that guide the walk
 * belong to the run. The pictures are prepared before a tree is made, and old trees are released
 * before new ones replace them.
 */
#include "kestravo/app/frame_trees.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/frame_world.h"
#include "kestravo/feview/tree_images.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/tree_views.h"
#include "platform/palette/colour.h"

namespace kestravo {
namespace {

// ---- beam-type pictures ----------------------------------------------------

constexpr int artWidth = 20, artHeight = 14, rowBytes = 3;

// One picture: a black beam line with end ticks, and a coloured layer that
// tells the type by its pattern and the sub-index by a row of dots.
struct BeamPicture {
  unsigned char beam[artHeight * rowBytes] = {};
  unsigned char mark[artHeight * rowBytes] = {};
  TreeViewBitmap layers[2];
  // These point into the same object, so a copied or moved picture would still refer to the layers
  // of its source.
  const TreeViewBitmap* layerPointers[2] = {&layers[0], &layers[1]};
  // Both stay -1 until PictureTable::colour fills them in.
  int32_t colours[2] = {-1, -1};
  TreeViewPicture picture;
};

// The leftmost pixel is the highest bit of a byte, and points outside the picture are dropped. For
// x = 10, y = 4 the byte is 4 * 3 + 1 = 13 and the bit 0x80 >> 2 = 0x20.
void setPixel(unsigned char* rows, int x, int y) {
  if (x < 0 || x >= artWidth || y < 0 || y >= artHeight) return;
  rows[y * rowBytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}

// The pattern of a type (0, 1, 2, 4, 5, 6; any other is the default beam).
void drawTypePattern(unsigned char* rows, int32_t type) {
  for (int x = 2; x < 18; ++x) {
    switch (type) {
      case 0:  // plain beam: a filled band
        setPixel(rows, x, 8);
        break;
      case 1:  // dashed zone above the beam
        if (x % 4 < 2) setPixel(rows, x, 4);
        break;
      case 2:  // bedding: springs below
        if (x % 3 == 0) setPixel(rows, x, 10), setPixel(rows, x, 11);
        break;
      case 4:  // strong beam: a thick band
        setPixel(rows, x, 8), setPixel(rows, x, 9);
        break;
      case 5:  // truss member: diagonals
        // The row runs from 4 to 7 and starts again every four columns: x = 4 sets row 4, x = 7
        // row 7, x = 8 row 4 again.
        setPixel(rows, x, 4 + (x % 4));
        break;
      case 6:  // cable: a sagging line
        // The two comparisons add 0, 1 or 2 rows: columns 2 to 4 lie in row 8, 5 to 7 in row 9, 8
        // to 11 in row 10, and then the line rises the same way.
        setPixel(rows, x, 8 + (x > 4 && x < 15) + (x > 7 && x < 12));
        break;
      default:  // the default symbol: a frame around the beam
        setPixel(rows, x, 3), setPixel(rows, x, 10);
        break;
    }
  }
}

// The slots point into the pictures of the same table, so it has to stay where it was built.
struct PictureTable {
  BeamPicture pictures[treePictureCount - beamTypeImageBase];
  const TreeViewPicture* slots[treePictureCount] = {};
  bool coloured = false;

  PictureTable() {
    struct Range {
      int32_t type, first, count;
    };
    // The first six ranges must match those in beamTypeImage, which looks up what is drawn here.
    // They follow each other without gaps, and the last, for the default beam, ends at 48 + 1 = 49
    // = treePictureCount - beamTypeImageBase.
    constexpr Range ranges[] = {{0, 0, 14}, {1, 14, 5}, {2, 19, 5}, {4, 24, 14}, {5, 38, 5}, {6, 43, 5}, {-1, 48, 1}};
    for (const Range& r : ranges)
      for (int32_t sub = 0; sub < r.count; ++sub) {
        BeamPicture& p = pictures[r.first + sub];
        for (int x = 2; x < 18; ++x) setPixel(p.beam, x, 7);
        for (int y = 5; y < 10; ++y) setPixel(p.beam, 1, y), setPixel(p.beam, 18, y);
        drawTypePattern(p.mark, r.type);
        // Sub-index n gives n + 1 dots, so 2 sets columns 3, 4 and 5 and the largest, 13, ends at
        // column 16. The default picture has no sub-indices and gets no dots.
        for (int32_t d = 0; d <= sub && r.count > 1; ++d) setPixel(p.mark, 3 + d, 1);
        for (int i = 0; i < 2; ++i) p.layers[i] = TreeViewBitmap{artWidth, artHeight, rowBytes, i ? p.mark : p.beam};
        p.picture = TreeViewPicture{2, p.colours, nullptr, p.layerPointers};
      }
    for (int32_t i = 0; i < beamTypeImageBase; ++i) slots[i] = feview::treeImagePicture(i);
    for (int32_t i = beamTypeImageBase; i < treePictureCount; ++i) slots[i] = &pictures[i - beamTypeImageBase].picture;
  }

  // The colours exist once the screen set-up has defined them.
  void colour() {
    // The flag lives as long as the process, so a later run that prepares its pictures again keeps
    // the colours set first.
    if (coloured) return;
    coloured = true;
    feview::initTreeImageColours();
    for (BeamPicture& p : pictures) {
      p.colours[0] = BLACK_CI;
      p.colours[1] = BLUE_CI;
    }
  }
};

// Built on the first call and kept until the process ends, so the slot addresses given to the
// trees outlast each run.
PictureTable& pictureTable() {
  static PictureTable table;
  return table;
}

// ---- trees -----------------------------------------------------------------------

// Frees a tree with its item records.
struct TreeDeleter {
  // The items are cleared while the tree still exists; deleting it comes last.
  void operator()(ui::ViewTree* tree) const {
    ui::ViewTree::clear(tree);
    delete tree;
  }
};

// The object tree where the information menu reads it: that menu is built
// once for the process with this slot's address, so the slot is the
// process's; the run's trees set it and clear it when they go.
ui::ViewTree* shownObjectTree = nullptr;

// The trees, their selections and the walk's state, kept for one run and
// freed with it.
struct TreeState : RunPart {
  ~TreeState();
  void release();

  // Set as the last step of buildObjectTrees; until then release does nothing and the selection
  // getters return null.
  bool built = false;
  int preparations = 0;
  std::unique_ptr<ui::ViewTree, TreeDeleter> objects;
  std::unique_ptr<ui::ViewTree, TreeDeleter> lines;
  ui::ObjectSelection objectSelection;
  ui::ObjectSelection lineSelection;
  geometry::GeoGroup* pending = nullptr;  // the group whose members are walked now
  ui::TreeItem* objectRoot = nullptr;
  ui::TreeItem* beamBranch = nullptr;     // of the tree being walked
  ui::TreeItem* supportBranch = nullptr;
  ui::TreeItem* nodeBranch = nullptr;
  // The text of the item being answered: the walk copies it once the
  // callback returns.
  char itemText[160] = {};
};

TreeState& trees() { return runPart<TreeState>(); }

// Destroys both trees and selections when they exist.
void TreeState::release() {
  // Makes a second call harmless, as when the destructor follows an explicit release.
  if (!built) return;
  ui::ObjectSelection::destroy(&objectSelection);
  ui::ObjectSelection::destroy(&lineSelection);
  // Compared first, so that a tree another run has put in the slot since then stays there. It must
  // happen before the reset, which ends the pointer it compares with.
  if (shownObjectTree == objects.get()) shownObjectTree = nullptr;
  objects.reset();
  lines.reset();
  built = false;
}

TreeState::~TreeState() { release(); }

// The item the walk made last.
ui::TreeItem* lastItem(ui::ViewTree* tree) {
  if (!tree || !tree->view) return nullptr;
  for (auto n = tree->view->nodes.rbegin(); n != tree->view->nodes.rend(); ++n)
    if (n->item) return n->item;
  return nullptr;
}

// The caller's pointer becomes null whether or not the item is removed, so no branch pointer
// outlasts its walk.
void removeIfEmpty(ui::ViewTree* tree, ui::TreeItem*& item) {
  if (item && tree && tree->view && noOfTreeViewElementChildren(tree->view, item->handle) == 0)
    ui::ViewTree::removeItem(tree, item);
  item = nullptr;
}

// The result is a picture slot below beamTypeImageBase, used as the item's value1.
int32_t groupImage(const geometry::Geometric* group) {
  if (!group->isKindOf(feview::ROFA2DBeamGroup::desc)) return 0;  // a free group
  switch (static_cast<const feview::ROFA2DBeamGroup*>(group)->familyIndex) {
    case 0:
      return 1;
    case 1:
      return 4;
    case 2:
      return 8;
    default:
      return 7;
  }
}

// Writes the object's item text into the run's buffer and returns it.
const char* itemTextOf(const geometry::Geometric* object) {
  char* text = trees().itemText;
  treeItemText(object, text, sizeof TreeState::itemText);
  return text;
}

// The answers for beams, groups and other objects, shared by both trees:
// items under the beam branch (or the pending group), and the walk of the
// groups' members. Sets handled when the object was one of them.
int memberAnswer(ui::ViewTree* tree, geometry::Geometric* object, int previous, ui::TreeItemRequest* item,
                 int32_t groupFlags, bool& handled) {
  TreeState& t = trees();
  handled = true;
  // While a group's members are walked the parent is left null, so they are not hung directly
  // under the beam branch.
  ui::TreeItem* beamParent = t.pending ? nullptr : t.beamBranch;
  if (object->isKindOf(feview::ROFA2DBeam::desc)) {
    // The second question about a beam brings back the 3 returned below; a beam has no members, so
    // it ends here.
    if (previous != -1) return -1;
    item->text = itemTextOf(object);
    // For type 4 and sub-index 3 the index is 24 + 3 = 27 and the slot 10 + 27 = 37.
    item->value1 = beamTypeImageBase + beamTypeImage(beamSubIndexOf(object), beamTypeOf(object)).index;
    item->flags = 17;
    item->parent = beamParent;
    item->group = object;
    return 3;
  }
  if (object->isKindOf(feview::ROFA2DBeamGroup::desc) || object->isKindOf(feview::ROFA2DBeamFreeGroup::desc)) {
    if (previous == -1) {
      item->text = itemTextOf(object);
      item->value1 = groupImage(object);
      item->flags = groupFlags;
      item->parent = beamParent;
      item->group = object;
      return 100;
    }
    // The group's own item exists by now. Setting pending before the 0 makes the beams that follow
    // leave the parent null; the call after the members clears it again.
    if (previous == 100) {
      t.pending = object->asGroup();
      return 0;
    }
    t.pending = nullptr;
    return -1;
  }
  (void)tree;
  handled = false;
  return -1;
}

// Other groups make no item of their own but let their members be walked; an object that is no
// group ends at once.
int otherAnswer(geometry::Geometric* object, int previous) {
  if (previous == -1 && object->asGroup()) return 0;
  if (previous == 0) trees().pending = nullptr;
  return -1;
}

void branchItem(ui::TreeItemRequest* item, const char* text, int32_t flags, geometry::Geometric* group,
                ui::TreeItem* parent) {
  item->text = text;
  item->value1 = 0;
  item->flags = flags;
  item->group = group;
  item->parent = parent;
}

void prepareTreePictures() {
  TreeState& t = trees();
  // The count goes from 0 to 1 and stays there for the run, also when the trees are rebuilt.
  if (t.preparations) return;
  ++t.preparations;
  pictureTable().colour();
}

// The caller owns the returned tree and must free it through TreeDeleter. The pictures are set
// before the group is added, because the items made from it name their picture by slot number.
ui::ViewTree* makeTree(const char* title, geometry::GeoGroup* group, ui::TreeItemCallback callback) {
  auto* tree = new ui::ViewTree;
  ui::ViewTree::init(tree, title, nullptr);
  setTreeViewPictures(tree->view, pictureTable().slots, treePictureCount);
  ui::ViewTree::addGroup(tree, nullptr, group, callback, nullptr);
  return tree;
}

}  // namespace

// Type 2 with sub-index 3 gives 19 + 3 = 22; sub-index 7 is outside that range of 5 and gives 19.
// Type 3 has no range and gets the default, 48.
BeamTypeImage beamTypeImage(int32_t subIndex, int32_t type) {
  struct Range {
    int32_t type, first, count;
  };
  constexpr Range ranges[] = {{0, 0, 14}, {1, 14, 5}, {2, 19, 5}, {4, 24, 14}, {5, 38, 5}, {6, 43, 5}};
  int32_t index = defaultBeamTypeImage;
  for (const Range& r : ranges)
    if (r.type == type) {
      // Sub-indices outside the type's range count as 0.
      index = r.first + (subIndex >= 0 && subIndex < r.count ? subIndex : 0);
      break;
    }
  return {pictureTable().slots[beamTypeImageBase + index], index};
}

// The -1 for null or another kind of object matches no range in beamTypeImage and so leads to the
// default picture.
int32_t beamTypeOf(const geometry::Geometric* beam) {
  return beam && beam->isKindOf(feview::ROFA2DBeam::desc) ? static_cast<const feview::ROFA2DBeam*>(beam)->familyIndex
                                                           : -1;
}

int32_t beamSubIndexOf(const geometry::Geometric* beam) {
  return beam && beam->isKindOf(feview::ROFA2DBeam::desc)
             ? int32_t(static_cast<const feview::ROFA2DBeam*>(beam)->beamCode)
             : 0;
}

void treeItemText(const geometry::Geometric* object, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  const char* title = object ? object->title() : nullptr;
  // Starts as true, so a null title takes the number-only branch and never reaches the %s. Only
  // spaces count as blank; a null object is written as 0.
  bool blank = true;
  for (const char* c = title; c && *c; ++c) blank = blank && *c == ' ';
  const int32_t number = object ? object->number() : 0;
  if (blank)
    std::snprintf(buffer, size_t(size), "%d", number);
  else
    std::snprintf(buffer, size_t(size), "%d: %s", number, title);
}

// For the view the answers run -1, 1001, 1002, 1003, 1004, 0. Each step first fetches the item
// asked for by the step before and then requests the next, so the order of the cases is fixed. The
// members are walked only after the 0, when all branch pointers are set.
int objectTreeItemHook(ui::ViewTree* tree, geometry::Geometric* object, void*, int previous,
                       ui::TreeItemRequest* item) {
  TreeState& t = trees();
  if (!object) return -1;
  ResultCatalogue& catalogue = appCatalogue();
  if (object->isKindOf(feview::ROFA2DView::desc)) {
    // With an item selected in the tree the branches hang under it, otherwise under the root made
    // in the first step.
    ui::TreeItem* parent = ui::ViewTree::firstSelected(tree);
    switch (previous) {
      case -1:
        // The branch groups stand for the view's objects of their kind.
        for (BranchGroup b : {BranchGroup::ObjectBeams, BranchGroup::SupportNodes, BranchGroup::Nodes}) {
          geometry::GeoGroup* branch = catalogue.branchGroup(b);
          // The catalogue's groups remain when the trees are rebuilt, so the view is added only if
          // it is not a member yet.
          if (branch->findFirst([](geometry::Geometric* m, void* d) { return m == d; }, object, false) == nullptr)
            branch->add(object);
        }
        branchItem(item, "Objekte", 3, object, nullptr);
        // Both trees' walks share these pointers; clearing them keeps items of another walk from
        // being used as parents.
        t.beamBranch = t.supportBranch = t.nodeBranch = nullptr;
        return 1001;
      case 1001:
        t.objectRoot = lastItem(tree);
        branchItem(item, "Stäbe", 3, catalogue.branchGroup(BranchGroup::ObjectBeams), parent ? parent : t.objectRoot);
        return 1002;
      case 1002:
        t.beamBranch = lastItem(tree);
        branchItem(item, "Lagerknoten", 1, catalogue.branchGroup(BranchGroup::SupportNodes),
                   parent ? parent : t.objectRoot);
        return 1003;
      case 1003:
        t.supportBranch = lastItem(tree);
        branchItem(item, "Knoten", 1, catalogue.branchGroup(BranchGroup::Nodes), parent ? parent : t.objectRoot);
        return 1004;
      case 1004:
        t.nodeBranch = lastItem(tree);
        return 0;
      default:
        // The branches were made before it was known whether anything would go under them, so
        // empty ones are taken out after the walk.
        removeIfEmpty(tree, t.beamBranch);
        removeIfEmpty(tree, t.supportBranch);
        removeIfEmpty(tree, t.nodeBranch);
        if (tree && tree->view) updateTreeViewState(tree->view);
        t.pending = nullptr;
        return -1;
    }
  }
  bool handled = false;
  const int answer = memberAnswer(tree, object, previous, item, 0, handled);
  if (handled) return answer;
  if (object->isKindOf(feview::ROFA2DConstraintNode::desc) || object->isKindOf(feview::ROFA2DNode::desc)) {
    if (previous != -1) return -1;
    // A support node counts as a node too, so this narrower test has to decide between the two
    // branches.
    const bool support = object->isKindOf(feview::ROFA2DConstraintNode::desc);
    item->text = itemTextOf(object);
    item->value1 = support ? 6 : 5;
    item->flags = 17;
    item->parent = support ? t.supportBranch : t.nodeBranch;
    item->group = object;
    return support ? 6 : 5;
  }
  return otherAnswer(object, previous);
}

// The same sequence with a single branch. Nodes have no case here, so they fall through to
// otherAnswer and get no item.
int lineTreeItemHook(ui::ViewTree* tree, geometry::Geometric* object, void*, int previous, ui::TreeItemRequest* item) {
  TreeState& t = trees();
  if (!object) return -1;
  if (object->isKindOf(feview::ROFA2DView::desc)) {
    switch (previous) {
      case -1:
        branchItem(item, "Stäbe", 3, appCatalogue().branchGroup(BranchGroup::Beams), ui::ViewTree::firstSelected(tree));
        t.beamBranch = nullptr;
        return 1003;
      case 1003:
        t.beamBranch = lastItem(tree);
        return 0;
      default:
        removeIfEmpty(tree, t.beamBranch);
        if (tree && tree->view) updateTreeViewState(tree->view);
        t.pending = nullptr;
        return -1;
    }
  }
  bool handled = false;
  const int answer = memberAnswer(tree, object, previous, item, 1, handled);
  if (handled) return answer;
  return otherAnswer(object, previous);
}

void buildObjectTrees(geometry::GeoGroup* group) {
  prepareTreePictures();
  TreeState& t = trees();
  if (t.built || !group) return;
  // The trees are built one after the other because the walks share the branch pointers, the
  // pending group and the text buffer.
  t.objects.reset(makeTree("Objekte", group, objectTreeItemHook));
  t.lines.reset(makeTree("Linien", group, lineTreeItemHook));
  shownObjectTree = t.objects.get();
  ui::ObjectSelection::init(&t.objectSelection, group, t.objects.get());
  ui::ObjectSelection::init(&t.lineSelection, group, t.lines.get());
  // The graphic view and the table get the same selection, so a choice made in one holds for the
  // other. The pointers lead into the run's state and are valid only as long as it is.
  viewerState().objectSelection = viewerState().tableSelection = &t.objectSelection;
  viewerState().lineSelection = &t.lineSelection;
  t.built = true;
}

void objectTreeHook(geometry::GeoGroup* group) {
  TreeState& t = trees();
  if (t.built) {
    t.release();
    // Release leaves these pointers alone, and with a null group nothing would be built to replace
    // them.
    viewerState().objectSelection = viewerState().tableSelection = viewerState().lineSelection = nullptr;
  }
  buildObjectTrees(group);
}

ui::ViewTree* objectTree() { return trees().objects.get(); }
ui::ViewTree** objectTreeSlot() { return &shownObjectTree; }
ui::ViewTree* lineTree() { return trees().lines.get(); }
// The selection is a member and has an address even before it is initialised, so built decides
// whether it is handed out.
ui::ObjectSelection* objectTreeSelection() { return trees().built ? &trees().objectSelection : nullptr; }
ui::ObjectSelection* lineTreeSelection() { return trees().built ? &trees().lineSelection : nullptr; }
int treePicturePreparations() { return trees().preparations; }

}  // namespace kestravo
