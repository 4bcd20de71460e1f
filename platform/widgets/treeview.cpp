// Tree views: items, walks, searches, selection and state bits.
#include "platform/widgets/treeview.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

// Keeps trees of item records addressed by integer handles, where handle h lives in slot h - 1 of
// the view's nodes and parent 0 stands for the top level. Removal empties a slot but does not
// erase it, so later handles keep their meaning and lookups go through node(), which rejects
// emptied slots. Adding, walking, searching and check updates work on these slots and the child
// lists. TreeViewRows flattens the open branches into rows, on which hit testing, scrolling and
// stepping rely. A click is turned into an event for the caller's function or, without one, for
// the default handler.
TreeView::TreeView() {
  // Desktop colour codes (GetQMUColor): edit background, enabled text, dark
  // frame and light frame (selected item), dark frame (lines), disabled text.
  const int c[6] = {-8, -9, -3, -2, -3, -6};
  std::copy(c, c + 6, colours);
}

TreeViewItem* newTreeViewItemRecord(const char* text, int32_t flags, int32_t value1, void* data) {
  // Allocated with malloc because free_record releases both record and text with free; the
  // placement new then applies the member defaults. A null text stays null.
  auto* item = static_cast<TreeViewItem*>(std::malloc(sizeof(TreeViewItem)));
  if (!item) return nullptr;
  new (item) TreeViewItem();
  if (text) {
    size_t n = std::strlen(text);
    item->text = static_cast<char*>(std::malloc(n + 1));
    if (!item->text) {
      std::free(item);
      return nullptr;
    }
    std::memcpy(item->text, text, n + 1);
  }
  item->flags = flags | TREEVIEW_OWNED;
  item->value1 = value1;
  item->data = data;
  return item;
}

namespace {

// Zero, negative, too large and removed handles all give null, so callers need no range check of
// their own. The pointer goes into the nodes vector and is invalid once an item is added.
TreeViewNode* node(TreeView* v, int h) {
  if (!v || h < 1 || h > static_cast<int>(v->nodes.size())) return nullptr;
  TreeViewNode* n = &v->nodes[h - 1];
  return n->item ? n : nullptr;
}

std::vector<int>* children_of(TreeView* v, int parent) {
  if (parent == 0) return &v->top;
  TreeViewNode* n = node(v, parent);
  return n ? &n->children : nullptr;
}

// Ownership is read from the flags at the moment of freeing, so a mask that changes TREEVIEW_OWNED
// also changes who must free the record. Records without the bit are left to the caller.
void free_record(TreeViewItem* item) {
  if (item && (item->flags & TREEVIEW_OWNED)) {
    std::free(item->text);
    std::free(item);
  }
}

// Pre-order walk below parent; fn(handle, level) answers false to stop.
bool walk(TreeView* v, int parent, int depth, int level, const std::function<bool(int, int)>& fn) {
  std::vector<int>* kids = children_of(v, parent);
  if (!kids) return true;
  std::vector<int> copy = *kids;  // fn may change the tree
  for (int h : copy) {
    // A handle copied earlier may have been removed by fn in the meantime.
    if (!node(v, h)) continue;
    if (!fn(h, level)) return false;
    // Depth 1 ends the descent and a positive depth counts down, while 0 or less is passed on
    // unchanged and so never ends it. With depth 2, the children and grandchildren are visited and
    // nothing deeper.
    if (depth != 1 && !walk(v, h, depth > 0 ? depth - 1 : depth, level + 1, fn)) return false;
  }
  return true;
}

// Counts the steps up to the top level: 0 for a top-level item, 1 for its child.
int level_of(TreeView* v, int h) {
  int level = 0;
  for (TreeViewNode* n = node(v, h); n && n->parent; n = node(v, n->parent)) ++level;
  return level;
}

}  // namespace

namespace {
// Every tree that exists, for lookups by record. Never destroyed: trees held
// by objects of static lifetime (a program's session) may go at exit after
// this file's statics would have.
std::vector<TreeView*>& allTrees() {
  static auto* trees = new std::vector<TreeView*>;
  return *trees;
}
}

TreeView* newTreeView() {
  TreeView* v = new (std::nothrow) TreeView();
  if (v) allTrees().push_back(v);
  return v;
}

void deleteTreeView(TreeView* v) {
  if (!v) return;
  std::vector<TreeView*>& trees = allTrees();
  // Taken off the list first, so that a lookup by record no longer reaches a tree whose items are
  // being freed.
  trees.erase(std::remove(trees.begin(), trees.end(), v), trees.end());
  for (auto& n : v->nodes) {
    free_record(n.item);
    n.item = nullptr;
  }
  delete v;
}

int addTreeViewItem(TreeView* v, int parent, TreeViewItem* item) {
  if (!v || !item) return 0;
  std::vector<int>* kids = children_of(v, parent);
  if (!kids) return 0;
  // The handle in the record is only a hint, since it may stem from another tree; the record
  // counts as present only if that slot holds the same pointer.
  if (node(v, item->handle) && v->nodes[item->handle - 1].item == item) return 0;  // already in
  TreeViewNode n;
  n.item = item;
  n.parent = parent;
  v->nodes.push_back(std::move(n));
  // The new size is the handle: with three slots in use, emptied ones included, the next item gets
  // 4.
  int h = static_cast<int>(v->nodes.size());
  children_of(v, parent)->push_back(h);  // re-fetched: nodes may have moved
  item->handle = h;
  return h;
}

int removeTreeViewElement(TreeView* v, int h) {
  TreeViewNode* n = node(v, h);
  if (!n) return 0;
  // The handles of the whole subtree are collected before anything is freed, because the walk
  // needs the child lists and items that the loop below clears.
  std::vector<int> gone{h};
  walk(v, h, -1, 0, [&](int k, int) {
    gone.push_back(k);
    return true;
  });
  std::vector<int>* kids = children_of(v, n->parent);
  if (kids) kids->erase(std::remove(kids->begin(), kids->end(), h), kids->end());
  for (int k : gone) {
    TreeViewNode& m = v->nodes[k - 1];
    // Checked for each removed handle, so a selected descendant loses the selection too.
    if (v->selection == k) v->selection = 0;
    TreeViewItem* item = m.item;
    m.item = nullptr;
    m.children.clear();
    free_record(item);
  }
  return 1;
}

TreeViewItem* getTreeViewItem(TreeView* v, int h) {
  TreeViewNode* n = node(v, h);
  return n ? n->item : nullptr;
}

int getTreeViewParent(TreeView* v, int h) {
  TreeViewNode* n = node(v, h);
  return n ? n->parent : 0;
}

int noOfTreeViewElementChildren(TreeView* v, int h) {
  if (!v) return 0;
  std::vector<int>* kids = children_of(v, h);
  if (!kids) return 0;
  int count = 0;
  for (int k : *kids)
    if (node(v, k)) ++count;
  return count;
}

// The buffer is emptied before the handle is checked, so a failed call leaves an empty string. A
// cut path still returns 1: "Root\Leaf" with size 8 gives "Root\Le" and the terminator.
int getTreeViewElementPath(TreeView* v, int h, char* buffer, int size) {
  if (!buffer || size < 1) return 0;
  buffer[0] = 0;
  if (!node(v, h)) return 0;
  std::vector<std::string> parts;
  // Collects from the item upwards and ends at parent 0, for which node() gives null; the parts
  // are then joined in reverse.
  for (TreeViewNode* n = node(v, h); n; n = node(v, n->parent))
    parts.push_back(n->item->text ? n->item->text : "");
  std::string path;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!path.empty()) path += '\\';
    path += *it;
  }
  size_t n = std::min(path.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, path.data(), n);
  buffer[n] = 0;
  return 1;
}

// Tries each existing tree and accepts the one whose slot at the record's handle holds this very
// pointer, as the same handle number occurs in several trees.
int getTreeViewElementPath(const TreeViewItem* item, char* buffer, int size) {
  if (buffer && size > 0) buffer[0] = 0;
  if (!item) return 0;
  for (TreeView* v : allTrees())
    if (node(v, item->handle) && v->nodes[item->handle - 1].item == item)
      return getTreeViewElementPath(v, item->handle, buffer, size);
  return 0;
}

int applyToTreeViewElements(TreeView* v, int depth, int parent, TreeViewApplyFct fn, void* data) {
  if (!v || !fn) return 0;
  if (parent && !node(v, parent)) return 0;
  // Levels are absolute, not relative to parent: below a parent at level 1, the first items are
  // reported with level 2.
  int base = parent ? level_of(v, parent) + 1 : 0;
  return walk(v, parent, depth, base, [&](int h, int level) {
           return fn(&v->nodes[h - 1].item, data, level) != 0;
         })
             ? 1
             : 0;
}

int searchTreeViewElement(TreeView* v, int depth, int parent, TreeViewMatchFct fn, void* data) {
  if (!v || !fn) return 0;
  if (parent && !node(v, parent)) return 0;
  int found = 0;
  // Returning false from the callback ends the whole walk, so the first match in pre-order stays
  // in found.
  walk(v, parent, depth, 0, [&](int h, int) {
    if (fn(v->nodes[h - 1].item, data)) {
      found = h;
      return false;
    }
    return true;
  });
  return found;
}

// A bad handle clears the selection instead of keeping the old one.
void setTreeViewSelection(TreeView* v, int h) {
  if (v) v->selection = node(v, h) ? h : 0;
}
void clearTreeViewSelection(TreeView* v) {
  if (v) v->selection = 0;
}
int getTreeViewSelection(TreeView* v) { return v && node(v, v->selection) ? v->selection : 0; }

int showTreeViewElement(TreeView* v, int h, int select) {
  if (!node(v, h)) return 0;
  // The ancestors must be open before the rows are computed, or the item would have no row to
  // scroll to. The item itself is not opened.
  for (TreeViewNode* n = node(v, node(v, h)->parent); n; n = node(v, n->parent))
    n->item->flags |= TREEVIEW_OPEN;
  if (select) v->selection = h;
  auto rows = TreeViewRows(v);
  int index = 0;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].item == h) index = static_cast<int>(i);
  // Without a laid-out area one row is assumed. For a height of 94, (94 - 4) / 18 gives 5 rows;
  // with scroll 0 and index 7, scroll becomes 3 and rows 3 to 7 show.
  int visible = 1;
  if (v->info.y1 > v->info.y0) visible = std::max(1, (v->info.y1 - v->info.y0 - 4) / TREEVIEW_ROW_HEIGHT);
  if (index < v->scroll) v->scroll = index;
  if (index >= v->scroll + visible) v->scroll = index - visible + 1;
  return 1;
}

void clearTreeViewItemState(TreeView* v, int h, int32_t value, int32_t mask) {
  if (!v) return;
  auto apply = [&](TreeViewItem* it) { it->flags = (it->flags & ~mask) | (value & mask); };
  if (h == -1) {
    for (auto& n : v->nodes)
      if (n.item) apply(n.item);
  } else if (TreeViewNode* n = node(v, h)) {
    apply(n->item);
  }
}

void saveTreeViewElementState(TreeView* v, int32_t mask) {
  if (!v) return;
  // Only the masked bits are replaced, so bits saved earlier under another mask survive.
  for (auto& n : v->nodes)
    if (n.item) n.saved = (n.saved & ~mask) | (n.item->flags & mask);
}

void restoreTreeViewElementState(TreeView* v, int32_t mask) {
  if (!v) return;
  // Bits that were never saved come back as 0, the initial value of saved.
  for (auto& n : v->nodes)
    if (n.item) n.item->flags = (n.item->flags & ~mask) | (n.saved & mask);
}

namespace {
// Post-order update; answers 2 when the item counts as checked, 1 when partly
// checked, 0 when not.
int update_checks(TreeView* v, int h) {
  // The caller must pass a valid handle, as n is used unchecked.
  TreeViewNode* n = node(v, h);
  int counted = 0, full = 0, some = 0;
  for (int k : std::vector<int>(n->children)) {
    TreeViewNode* c = node(v, k);
    if (!c) continue;
    int state = update_checks(v, k);
    // Skipped only after the recursion, so the branches inside an excluded item are still updated
    // although it does not count for its parent.
    if (c->item->flags & TREEVIEW_EXCLUDED) continue;
    ++counted;
    if (state == 2) ++full;
    if (state > 0) ++some;
  }
  // Items without counting children keep their own bits. With child states 2, 1 and 0, counted is
  // 3, full 1 and some 2, so the branch becomes partly checked.
  if (counted > 0) {
    n->item->flags &= ~(TREEVIEW_CHECKED | TREEVIEW_PARTLY);
    if (full == counted)
      n->item->flags |= TREEVIEW_CHECKED;
    else if (some > 0)
      n->item->flags |= TREEVIEW_PARTLY;
  }
  if (n->item->flags & TREEVIEW_CHECKED) return 2;
  return (n->item->flags & TREEVIEW_PARTLY) ? 1 : 0;
}
}  // namespace

void updateTreeViewState(TreeView* v) {
  if (!v) return;
  for (int h : std::vector<int>(v->top))
    if (node(v, h)) update_checks(v, h);
}

void setTreeViewItemChecked(TreeView* v, int h, bool on) {
  TreeViewNode* n = node(v, h);
  if (!n) return;
  auto set = [&](TreeViewItem* it) {
    it->flags &= ~TREEVIEW_PARTLY;
    if (on)
      it->flags |= TREEVIEW_CHECKED;
    else
      it->flags &= ~TREEVIEW_CHECKED;
  };
  set(n->item);
  walk(v, h, -1, 0, [&](int k, int) {
    set(v->nodes[k - 1].item);
    return true;
  });
  // Runs over the whole tree, which brings the ancestors of h in line with the new state.
  updateTreeViewState(v);
}

int Default_TreeView_Check_Event_Fct(TreeView* v, TreeViewItem* item, int event, void*) {
  // Accepts the record only if this view holds it under its handle.
  if (!v || !item || !node(v, item->handle) || v->nodes[item->handle - 1].item != item) return 0;
  int h = item->handle;
  if (event & TREEVIEW_EVENT_SELECT) v->selection = h;
  if (event & TREEVIEW_EVENT_TOGGLE) item->flags ^= TREEVIEW_OPEN;
  // Greyed items ignore the check event. A partly checked item has its CHECKED bit clear, so the
  // click checks it fully.
  if ((event & TREEVIEW_EVENT_CHECK) && !(item->flags & TREEVIEW_GREYED))
    setTreeViewItemChecked(v, h, !(item->flags & TREEVIEW_CHECKED));
  return 0;
}

void setTreeViewImages(TreeView* v, const int32_t* images, int count, int words,
                       const int32_t* palette, const int32_t* groups, int group_count) {
  if (!v) return;
  v->images = images;
  v->image_count = images ? std::max(count, 0) : 0;
  v->image_words = std::max(words, 0);
  v->palette = palette;
  v->groups = groups;
  v->group_count = groups ? std::max(group_count, 0) : 0;
}

void setTreeViewPictures(TreeView* v, const TreeViewPicture* const* pictures, int count) {
  if (!v) return;
  v->pictures.clear();
  // The pointers are copied, so the array passed in need not outlive the call, unlike the
  // pictures.
  for (int i = 0; pictures && i < count; ++i) v->pictures.push_back(pictures[i]);
}

// Children of a closed item are left out along with everything below them, even if branches
// further down are open.
std::vector<TreeViewRow> TreeViewRows(TreeView* v) {
  std::vector<TreeViewRow> rows;
  if (!v) return rows;
  std::function<void(int, int)> add = [&](int parent, int depth) {
    std::vector<int>* kids = children_of(v, parent);
    if (!kids) return;
    for (int h : *kids) {
      TreeViewNode* n = node(v, h);
      if (!n) continue;
      rows.push_back({h, depth});
      if (n->item->flags & TREEVIEW_OPEN) add(h, depth + 1);
    }
  };
  add(0, 0);
  return rows;
}

int TreeViewRowFromSelection(TreeView* v, int step) {
  const int selected = getTreeViewSelection(v);
  if (!selected) return 0;
  const std::vector<TreeViewRow> rows = TreeViewRows(v);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].item != selected) continue;
    // Signed arithmetic, so a step above the first row turns negative and yields 0. A selected
    // item hidden in a closed branch matches no row and also ends in 0.
    const long to = static_cast<long>(i) + step;
    return to >= 0 && to < static_cast<long>(rows.size()) ? rows[static_cast<size_t>(to)].item : 0;
  }
  return 0;
}

int TreeViewHit(TreeView* v, int x, int y, TreeViewPart* part) {
  if (part) *part = TREEVIEW_HIT_NONE;
  if (!v || v->info.x1 <= v->info.x0 || v->info.y1 <= v->info.y0) return 0;
  int x0 = v->info.x0 + v->dx, y0 = v->info.y0 + v->dy;
  int x1 = v->info.x1 + v->dx, y1 = v->info.y1 + v->dy;
  // Excluding the top two pixels keeps the division below from rounding a negative offset to row
  // 0.
  if (x < x0 || x > x1 || y < y0 + 2 || y > y1) return 0;
  // With y0 0 and scroll 2, y = 40 gives 38 / 18 = 2, hence row 4.
  int row = (y - y0 - 2) / TREEVIEW_ROW_HEIGHT + v->scroll;
  auto rows = TreeViewRows(v);
  if (row < 0 || row >= static_cast<int>(rows.size())) return 0;
  int h = rows[row].item;
  // At depth 1 with x0 0, bx is 20: x from 20 to 31 is the toggle box, 34 to 45 the check box, and
  // the rest to the right is text.
  int bx = x0 + 4 + rows[row].depth * TREEVIEW_INDENT;
  TreeViewPart p = TREEVIEW_HIT_TEXT;
  if (x < bx) {
    p = TREEVIEW_HIT_NONE;
  } else if (x < bx + 12) {
    // An item without children has nothing to toggle, so this zone counts as its text.
    p = noOfTreeViewElementChildren(v, h) > 0 ? TREEVIEW_HIT_TOGGLE : TREEVIEW_HIT_TEXT;
  } else if (v->checkable && x >= bx + 14 && x < bx + 26) {
    p = TREEVIEW_HIT_CHECK;
  }
  if (part) *part = p;
  return p == TREEVIEW_HIT_NONE ? 0 : h;
}

int getTreeViewElementAtPosition(TreeView* v, int x, int y) { return TreeViewHit(v, x, y, nullptr); }

int TreeViewClick(TreeView* v, int x, int y, bool double_click) {
  TreeViewPart part;
  int h = TreeViewHit(v, x, y, &part);
  if (!h) return 0;
  int event = part == TREEVIEW_HIT_TOGGLE  ? TREEVIEW_EVENT_TOGGLE
              : part == TREEVIEW_HIT_CHECK ? TREEVIEW_EVENT_CHECK
                                           : TREEVIEW_EVENT_SELECT;
  if (double_click && event == TREEVIEW_EVENT_SELECT) event |= TREEVIEW_EVENT_DOUBLE;
  TreeViewItem* item = v->nodes[h - 1].item;
  // An installed event function replaces the default handling: selecting, toggling or checking
  // then happens only if that function does it.
  if (v->info.on_event)
    v->info.on_event(v, item, event, v->info.event_data);
  else
    Default_TreeView_Check_Event_Fct(v, item, event, nullptr);
  // The event function may have removed the item.
  if ((event & TREEVIEW_EVENT_SELECT) && v->info.on_select && node(v, h))
    v->info.on_select(v, v->nodes[h - 1].item);
  return h;
}
