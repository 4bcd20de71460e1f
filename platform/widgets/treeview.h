// Tree views: a hierarchy of items, each a record of the caller's that the tree
// keeps a pointer to, with walks, searches, selection and state bits; shown in
// a sheet or inside the caller's own sheet (treeview_view.h).
//
// Items are named by handles (int, 1 and up, never reused within a tree; 0 is
// "none" and, as a parent, the top level). Walks visit the items in pre-order:
// an item, then its children in the order they were added.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Bits of TreeViewItem::flags.
enum : int32_t {
  TREEVIEW_CHECKED = 0x01,   // the user has the item checked
  TREEVIEW_OPEN = 0x02,      // a branch that shows its children (given to branch items)
  TREEVIEW_PARTLY = 0x04,    // partly checked: some of the items below are checked
  TREEVIEW_EXCLUDED = 0x08,  // kept out of selections
  TREEVIEW_LEAF = 0x10,      // a leaf item
  TREEVIEW_GREYED = 0x20,    // shown greyed
  TREEVIEW_OWNED = 0x8000    // the tree frees the record and its text (both malloc'd)
};

// Event bits handed to event functions.
enum : int {
  TREEVIEW_EVENT_SELECT = 0x1,    // click on the item's text
  TREEVIEW_EVENT_TOGGLE = 0x2,    // click on the open/close box (before the toggle)
  TREEVIEW_EVENT_CHECK = 0x4,     // click on the check box (before the change)
  TREEVIEW_EVENT_DOUBLE = 0x4000  // with SELECT: a double click
};

// The caller's item record. text and flags are read by the tree; value1 in
// 0..groups-1 selects the item's picture group (setTreeViewImages); the other
// fields are the caller's. The tree stores the item's handle in `handle`.
struct TreeViewItem {
  char* text = nullptr;
  int32_t flags = 0;
  int32_t value1 = -1;
  int32_t value2 = -1;
  int32_t ownership = 0;
  void* data = nullptr;
  int32_t handle = 0;
};

// A record with TREEVIEW_OWNED made with malloc and its text copied with malloc,
// as the tree frees them; null when memory is out.
TreeViewItem* newTreeViewItemRecord(const char* text, int32_t flags, int32_t value1 = -1,
                                    void* data = nullptr);

struct TreeView;
typedef int (*TreeViewApplyFct)(TreeViewItem** item, void* data, int level);  // 0 stops
typedef int (*TreeViewMatchFct)(TreeViewItem* item, void* data);              // non-zero: match
typedef void (*TreeViewSelectFct)(TreeView* view, TreeViewItem* item);
typedef int (*TreeViewEventFct)(TreeView* view, TreeViewItem* item, int event, void* data);

struct TreeViewNode {
  TreeViewItem* item = nullptr;  // null once removed
  int parent = 0;
  std::vector<int> children;
  int32_t saved = 0;             // bits kept by saveTreeViewElementState
};

// Layered one-bit picture (20 x 14 pixels, 3 bytes a row, the leftmost pixel
// in the highest bit), as the programs describe their item pictures.
struct TreeViewBitmap {
  int32_t width = 20, height = 14, bytes_per_row = 3;
  const unsigned char* rows = nullptr;
};
struct TreeViewPicture {
  int32_t layer_count = 0;
  const int32_t* layer_colours = nullptr;  // colour index per layer, -1 = not painted
  const int32_t* rgb = nullptr;            // unused (null)
  const TreeViewBitmap* const* layers = nullptr;
};

// Placement of a tree inside a sheet (getTreeViewInfo).
struct TreeViewInfo {
  int options = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int cx = 0, cy = 0;
  int first_id = 0;
  TreeViewSelectFct on_select = nullptr;
  TreeViewEventFct on_event = nullptr;
  void* event_data = nullptr;
};

// Row layout of a shown tree (pixels).
enum { TREEVIEW_ROW_HEIGHT = 18, TREEVIEW_INDENT = 16, TREEVIEW_PICTURE_WIDTH = 22 };

struct TreeView {
  // --- fields the callers read and set ---
  int dx = 0, dy = 0;  // sheet displacement, stored by the caller before a click
  int scroll = 0;      // first shown row

  std::vector<TreeViewNode> nodes;  // handle h is nodes[h - 1]
  std::vector<int> top;             // top-level items
  int selection = 0;
  bool checkable = true;            // check boxes in front of the items

  // pictures: images (count x words), palette, groups of four image numbers
  const int32_t* images = nullptr;
  int image_count = 0, image_words = 0;
  const int32_t* palette = nullptr;
  const int32_t* groups = nullptr;
  int group_count = 0;
  std::vector<const TreeViewPicture*> pictures;  // pictures by number (setTreeViewPictures)
  int colours[6];                   // background, text, selection bg, selection text, lines, greyed

  TreeViewInfo info;
  bool active = false;
  bool activity = true;             // setTreeViewActivity
  std::vector<int> areas;           // click areas registered in the current sheet

  TreeView();
};

TreeView* newTreeView();  // null when memory is out
void deleteTreeView(TreeView* view);  // frees owned records

// Adds the record under parent (0: top level); the handle, 0 on failure
// (null view or record, unknown parent, the record already in the tree).
int addTreeViewItem(TreeView* view, int parent, TreeViewItem* item);
// Removes the item and everything below it; 1 when removed.
int removeTreeViewElement(TreeView* view, int item);
TreeViewItem* getTreeViewItem(TreeView* view, int item);  // null for a bad handle
int getTreeViewParent(TreeView* view, int item);
int noOfTreeViewElementChildren(TreeView* view, int item);  // 0 = the top level
// Texts from the top down to the item joined by "\\", cut to size - 1 bytes;
// 0 for a bad handle or buffer.
int getTreeViewElementPath(TreeView* view, int item, char* buffer, int size);
// The same for an item record, looked up in the trees that exist.
int getTreeViewElementPath(const TreeViewItem* item, char* buffer, int size);

// Calls fn for the items below parent (0: all), down to depth levels (<= 0:
// all), in walk order, until fn answers 0. level is the item's depth below the
// top level (0 for top-level items). 1 when the walk completed, 0 when stopped.
int applyToTreeViewElements(TreeView* view, int depth, int parent, TreeViewApplyFct fn, void* data);
// First item in walk order for which fn answers non-zero; 0 when none.
int searchTreeViewElement(TreeView* view, int depth, int parent, TreeViewMatchFct fn, void* data);

// Selection (one item).
void setTreeViewSelection(TreeView* view, int item);
void clearTreeViewSelection(TreeView* view);
int getTreeViewSelection(TreeView* view);
// Opens the item's ancestors, scrolls it into the shown rows and, with select
// set, selects it. 1 on success.
int showTreeViewElement(TreeView* view, int item, int select);

// State bits. item -1: every item. flags := (flags & ~mask) | (value & mask).
void clearTreeViewItemState(TreeView* view, int item, int32_t value, int32_t mask);
void saveTreeViewElementState(TreeView* view, int32_t mask);
void restoreTreeViewElementState(TreeView* view, int32_t mask);
// Brings the check bits of branches up to date: a branch with children that
// count (not excluded) is checked when all of them are checked, partly checked
// when some of them are checked or partly checked, else neither.
void updateTreeViewState(TreeView* view);
// Checks or unchecks an item and everything below it, then updates the branches.
void setTreeViewItemChecked(TreeView* view, int item, bool checked);

// The library's own handling of an event: SELECT selects the item, TOGGLE opens
// or closes it, CHECK flips its check bit (with the items below it). 0.
int Default_TreeView_Check_Event_Fct(TreeView* view, TreeViewItem* item, int event, void* data);

// Pictures: the image table (count images of `words` ints), the palette table
// and `group_count` groups of four image numbers (normal, selected, open, open
// and selected). The tables stay the caller's and must outlive the view.
void setTreeViewImages(TreeView* view, const int32_t* images, int count, int words,
                       const int32_t* palette, const int32_t* groups, int group_count);
// Layered pictures by number; an item's value1 names its picture when the view
// has no image groups. The pictures stay the caller's.
void setTreeViewPictures(TreeView* view, const TreeViewPicture* const* pictures, int count);

// The shown rows (open branches expanded), in order, with each row's depth.
struct TreeViewRow {
  int item;
  int depth;
};
std::vector<TreeViewRow> TreeViewRows(TreeView* view);
// The shown row `step` rows below (negative: above) the selected one; 0
// when nothing is selected or the row would lie outside the shown rows.
int TreeViewRowFromSelection(TreeView* view, int step);

// Which part of a row a point hits.
enum TreeViewPart { TREEVIEW_HIT_NONE, TREEVIEW_HIT_TOGGLE, TREEVIEW_HIT_CHECK, TREEVIEW_HIT_TEXT };
// The item at the screen point in the tree's area (info.x0..x1, y0..y1, moved by
// the displacement), 0 when none; *part says where it was hit.
int TreeViewHit(TreeView* view, int x, int y, TreeViewPart* part);
int getTreeViewElementAtPosition(TreeView* view, int x, int y);
// Handles a click at the point as a sheet does: calls the event function (the
// default one when none is installed) with the event of the part hit, and the
// selection callback when the text was hit. Returns the item hit, 0 for none.
int TreeViewClick(TreeView* view, int x, int y, bool double_click);
