/*
 * Keeps a group of geometric objects in step with the checked leaves of a tree view. Binding a
 * tree and confirming an edit both end in rebuild, which refreshes the view's state, empties or
 * creates the group and walks the tree again. Every rebuild draws its number from one counter
 * shared by the run, so two selections never get the same count from it until it wraps. Edits
 * without a sheet record of their own share a single record, whose rectangle is renewed at each
 * use.
 */
#include "kestravo/ui/object_selection.h"

#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "platform/window/sheet.h"

namespace ui {

namespace {

// What the selections keep for one run: the count every rebuild of every
// selection takes after an increment, and the sheet record of edits without
// one of their own (a tree with check boxes and the coloured item images,
// placed in the sheet area), prepared at its first use.
struct SelectionPart : kestravo::RunPart {
  int32_t changeCounter = 0;
  TreeViewSheetRecord sheetRecord;
  bool sheetRecordPrepared = false;
};

// Flags and ownership are merged first, so a bit counts whichever word holds it; an excluded item
// stays out even when it is a checked leaf.
bool selectsObject(const TreeItem* item) {
  const int32_t bits = item->flags | item->ownership;
  return (bits & (TREE_ITEM_LEAF | TREE_ITEM_CHECKED)) == (TREE_ITEM_LEAF | TREE_ITEM_CHECKED) &&
         !(bits & TREE_ITEM_EXCLUDED);
}

TreeViewSheetRecord* defaultSheetRecord() {
  SelectionPart& part = kestravo::runPart<SelectionPart>();
  TreeViewSheetRecord& record = part.sheetRecord;
  int left, top, right, bottom;
  Inquire_Prop_Sheet_Screen_Base(&left, &top, &right, &bottom);
  // The images, flags and midpoint are set only once, whereas the rectangle below follows the
  // sheet area on every call.
  if (!part.sheetRecordPrepared) {
    part.sheetRecordPrepared = true;
    initTreeColourImages();
    const TreeColourImages& tables = treeColourImages();
    record.flags = 0x2c20;
    record.images = &tables.images[0][0];
    record.image_count = treeImageCount;
    record.image_words = treeImageWords;
    record.palette = tables.palette;
    record.groups = &tables.groups[0][0];
    record.group_count = treeImageGroupCount;
    record.cx = (left + right) / 2;
    record.cy = (top + bottom) / 2;
  }
  record.x0 = left;
  record.y0 = top;
  record.x1 = right;
  record.y1 = bottom;
  return &record;
}

}  // namespace

void ObjectSelection::init(ObjectSelection* s, geometry::GeoGroup* root, ViewTree* tree) {
  s->tree = tree;
  s->root = root;
  // Must be null before rebuild, which would otherwise empty whatever group the pointer names; an
  // earlier group is not deleted here.
  s->selectedObjects = nullptr;
  s->ownsTree = 0;
  rebuild(s);
}

int32_t ObjectSelection::initWithNewTree(ObjectSelection* s, const char* title, const void* data,
                                         geometry::GeoGroup* root, TreeItemCallback itemCallback, void* userData) {
  // Without a tree, rebuild collects nothing and leaves the group null, but still advances the
  // count.
  s->tree = itemCallback ? ViewTree::create(title, data, root, itemCallback, userData) : nullptr;
  s->root = root;
  s->selectedObjects = nullptr;
  s->ownsTree = 1;
  rebuild(s);
  return s->changeCount;
}

void ObjectSelection::rebuild(ObjectSelection* s) {
  if (s->tree && s->tree->view) {
    updateTreeViewState(s->tree->view);
    // Emptying the group instead of replacing it keeps pointers to it valid across rebuilds.
    if (s->selectedObjects) s->selectedObjects->removeAll();
    else s->selectedObjects = new geometry::GeoGroup;
    ViewTree::forEach(
        s->tree, 0, nullptr,
        [](TreeItem* item, void* group, int) {
          // The cast has no type check, so the data of every selectable leaf must be a Geometric
          // or null.
          if (selectsObject(item) && item->data)
            static_cast<geometry::GeoGroup*>(group)->add(static_cast<geometry::Geometric*>(item->data));
          return true;
        },
        s->selectedObjects);
  }
  s->changeCount = ++kestravo::runPart<SelectionPart>().changeCounter;
}

bool ObjectSelection::edit(ObjectSelection* s, TreeViewSheetRecord* record, int mode, TreeViewEventFct callback,
                           void* callbackData) {
  if (!s->tree || !s->tree->view) return false;
  TreeViewSheetRecord* r = record ? record : defaultSheetRecord();
  const int keptFlags = r->flags;
  const TreeViewEventFct keptCallback = r->event_fct;
  void* const keptData = r->event_data;
  if (callback) {
    r->event_fct = callback;
    r->event_data = callbackData;
    r->flags |= TREEVIEW_SHEET_EVENT_FCT;
  }
  // Read-only is lifted while the sheet is open, so that items can be changed, and set again
  // afterwards if it was set.
  const int readOnly = r->flags & TREEVIEW_SHEET_READ_ONLY;
  r->flags &= ~TREEVIEW_SHEET_READ_ONLY;
  const int confirmed = TreeViewPropSheetEx(s->tree->title, s->tree->data, s->tree->view, r, mode);
  r->flags |= readOnly;
  if (confirmed) {
    rebuild(s);
    return true;
  }
  if (callback) {
    // Only the event bit is taken from the saved flags, so other flag changes made while the sheet
    // was open survive a cancel.
    r->flags = (r->flags & ~TREEVIEW_SHEET_EVENT_FCT) | (keptFlags & TREEVIEW_SHEET_EVENT_FCT);
    r->event_fct = keptCallback;
    r->event_data = keptData;
  }
  return false;
}

void ObjectSelection::destroy(ObjectSelection* s) {
  delete s->selectedObjects;
  s->selectedObjects = nullptr;
  // Bit 0 decides: a tree bound by init is left alone, while one from initWithNewTree is cleared
  // and then deleted.
  if ((s->ownsTree & 1) && s->tree) {
    ViewTree::clear(s->tree);
    delete s->tree;
    s->tree = nullptr;
  }
}

}  // namespace ui
