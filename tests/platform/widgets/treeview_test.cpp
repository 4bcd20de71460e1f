// Tree views: building, walking, searching, selection, state bits and clicks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/widgets/treeview.h"

namespace {

// A tree of the load-structure kind:
//   Gesamte Belastung
//     1: Eigengewicht        (branch)
//       LF 1                 (leaf)
//       LF 2                 (leaf, excluded)
//     2: Verkehr             (branch)
//       Ordner               (branch, closed)
//         LF 3               (leaf)
struct Fixture {
  TreeView* v = newTreeView();
  std::vector<TreeViewItem> items{8};
  int root, a1, lf1, lf2, a2, folder, lf3;
  Fixture() {
    auto add = [&](int parent, int i, const char* text, int32_t flags, int32_t value) {
      items[i].text = const_cast<char*>(text);
      items[i].flags = flags;
      items[i].value1 = value;
      return addTreeViewItem(v, parent, &items[i]);
    };
    root = add(0, 0, "Gesamte Belastung", TREEVIEW_OPEN, 3);
    a1 = add(root, 1, "1: Eigengewicht", TREEVIEW_OPEN, 0);
    lf1 = add(a1, 2, "LF 1", TREEVIEW_LEAF, 1);
    lf2 = add(a1, 3, "LF 2", TREEVIEW_LEAF | TREEVIEW_EXCLUDED, 1);
    a2 = add(root, 4, "2: Verkehr", TREEVIEW_OPEN, 0);
    folder = add(a2, 5, "Ordner", 0, 5);
    lf3 = add(folder, 6, "LF 3", TREEVIEW_LEAF, 1);
  }
  ~Fixture() { deleteTreeView(v); }
};

struct Visit {
  std::vector<std::string> texts;
  std::vector<int> levels;
  int stop_after = -1;
};

int collect(TreeViewItem** item, void* data, int level) {
  auto* visit = static_cast<Visit*>(data);
  visit->texts.push_back((*item)->text);
  visit->levels.push_back(level);
  return static_cast<int>(visit->texts.size()) != visit->stop_after;
}

int has_value(TreeViewItem* item, void* data) { return item->value1 == *static_cast<int*>(data); }

TEST(TreeView, BuiltWalkedAndSearched) {
  Fixture t;
  ASSERT_NE(t.v, nullptr);
  EXPECT_GT(t.lf3, 0);
  EXPECT_EQ(t.items[6].handle, t.lf3);  // the tree tells the record its handle

  Visit all;
  EXPECT_EQ(applyToTreeViewElements(t.v, -1, 0, collect, &all), 1);
  EXPECT_EQ(all.texts, (std::vector<std::string>{"Gesamte Belastung", "1: Eigengewicht", "LF 1", "LF 2",
                                                 "2: Verkehr", "Ordner", "LF 3"}));
  EXPECT_EQ(all.levels, (std::vector<int>{0, 1, 2, 2, 1, 2, 3}));

  Visit children;  // one level below an item
  applyToTreeViewElements(t.v, 1, t.root, collect, &children);
  EXPECT_EQ(children.texts, (std::vector<std::string>{"1: Eigengewicht", "2: Verkehr"}));
  EXPECT_EQ(children.levels, (std::vector<int>{1, 1}));

  Visit stopped;
  stopped.stop_after = 3;
  EXPECT_EQ(applyToTreeViewElements(t.v, -1, 0, collect, &stopped), 0);
  EXPECT_EQ(stopped.texts.size(), 3u);

  int value = 5;
  EXPECT_EQ(searchTreeViewElement(t.v, -1, 0, has_value, &value), t.folder);
  value = 1;
  EXPECT_EQ(searchTreeViewElement(t.v, -1, 0, has_value, &value), t.lf1);
  EXPECT_EQ(searchTreeViewElement(t.v, -1, t.a2, has_value, &value), t.lf3);
  value = 42;
  EXPECT_EQ(searchTreeViewElement(t.v, -1, 0, has_value, &value), 0);

  EXPECT_EQ(noOfTreeViewElementChildren(t.v, t.a1), 2);
  EXPECT_EQ(noOfTreeViewElementChildren(t.v, 0), 1);
  char path[61];
  ASSERT_EQ(getTreeViewElementPath(t.v, t.lf3, path, sizeof path), 1);
  EXPECT_STREQ(path, "Gesamte Belastung\\2: Verkehr\\Ordner\\LF 3");
  char by_record[61];
  ASSERT_EQ(getTreeViewElementPath(&t.items[5], by_record, sizeof by_record), 1);
  EXPECT_STREQ(by_record, "Gesamte Belastung\\2: Verkehr\\Ordner");
  TreeViewItem stranger;
  EXPECT_EQ(getTreeViewElementPath(&stranger, by_record, sizeof by_record), 0);
  char small[10];
  getTreeViewElementPath(t.v, t.lf3, small, sizeof small);
  EXPECT_STREQ(small, "Gesamte B");

  // Bad arguments.
  EXPECT_EQ(addTreeViewItem(t.v, 999, &t.items[7]), 0);
  EXPECT_EQ(addTreeViewItem(t.v, t.root, &t.items[2]), 0);  // already in the tree
  EXPECT_EQ(addTreeViewItem(nullptr, 0, &t.items[7]), 0);
  EXPECT_EQ(getTreeViewItem(t.v, 0), nullptr);
}

TEST(TreeView, RemovingTakesTheSubtreeAndTheSelection) {
  Fixture t;
  setTreeViewSelection(t.v, t.lf3);
  EXPECT_EQ(getTreeViewSelection(t.v), t.lf3);
  EXPECT_EQ(removeTreeViewElement(t.v, t.a2), 1);
  EXPECT_EQ(getTreeViewSelection(t.v), 0);
  EXPECT_EQ(getTreeViewItem(t.v, t.lf3), nullptr);
  EXPECT_EQ(removeTreeViewElement(t.v, t.a2), 0);
  Visit all;
  applyToTreeViewElements(t.v, -1, 0, collect, &all);
  EXPECT_EQ(all.texts.size(), 4u);
  // Handles are not reused.
  EXPECT_GT(addTreeViewItem(t.v, t.root, &t.items[7]), t.lf3);
}

TEST(TreeView, OwnedRecordsAreFreedWithTheTree) {
  TreeView* v = newTreeView();
  TreeViewItem* root = newTreeViewItemRecord("Wurzel", TREEVIEW_OPEN);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->flags & TREEVIEW_OWNED);
  int r = addTreeViewItem(v, 0, root);
  for (int i = 0; i < 100; ++i) addTreeViewItem(v, r, newTreeViewItemRecord("Blatt", TREEVIEW_LEAF));
  EXPECT_EQ(noOfTreeViewElementChildren(v, r), 100);
  deleteTreeView(v);  // the address sanitizer build sees any leak or double free
}

TEST(TreeView, CheckStatesFollowChildrenAndAreSavedAndRestored) {
  Fixture t;
  setTreeViewItemChecked(t.v, t.lf1, true);
  // LF 2 is excluded, so the action counts as checked with LF 1 alone.
  EXPECT_TRUE(t.items[1].flags & TREEVIEW_CHECKED);
  EXPECT_FALSE(t.items[0].flags & TREEVIEW_CHECKED);
  EXPECT_TRUE(t.items[0].flags & TREEVIEW_PARTLY);  // one of its two actions
  EXPECT_FALSE(t.items[1].flags & TREEVIEW_PARTLY);
  setTreeViewItemChecked(t.v, t.a2, true);  // a branch checks what lies below it
  EXPECT_TRUE(t.items[6].flags & TREEVIEW_CHECKED);
  EXPECT_TRUE(t.items[0].flags & TREEVIEW_CHECKED);
  EXPECT_FALSE(t.items[0].flags & TREEVIEW_PARTLY);
  t.items[6].flags &= ~TREEVIEW_CHECKED;
  updateTreeViewState(t.v);
  EXPECT_FALSE(t.items[5].flags & (TREEVIEW_CHECKED | TREEVIEW_PARTLY));  // its only leaf is off
  EXPECT_FALSE(t.items[4].flags & (TREEVIEW_CHECKED | TREEVIEW_PARTLY));
  EXPECT_FALSE(t.items[0].flags & TREEVIEW_CHECKED);
  EXPECT_TRUE(t.items[0].flags & TREEVIEW_PARTLY);  // "1: Eigengewicht" is still checked

  saveTreeViewElementState(t.v, 8);
  clearTreeViewItemState(t.v, -1, 0, 8);
  EXPECT_FALSE(t.items[3].flags & TREEVIEW_EXCLUDED);
  clearTreeViewItemState(t.v, t.lf1, 0x20, 0x20);
  EXPECT_EQ(t.items[2].flags & 0x20, 0x20);
  restoreTreeViewElementState(t.v, 8);
  EXPECT_TRUE(t.items[3].flags & TREEVIEW_EXCLUDED);
  EXPECT_FALSE(t.items[2].flags & TREEVIEW_EXCLUDED);
  EXPECT_EQ(t.items[2].flags & 0x20, 0x20);  // bits outside the mask stay
}

struct Clicks {
  std::vector<int> events;
  std::vector<TreeViewItem*> selected;
};
Clicks* g_clicks = nullptr;

int record_event(TreeView* v, TreeViewItem* item, int event, void* data) {
  static_cast<Clicks*>(data)->events.push_back(event);
  return Default_TreeView_Check_Event_Fct(v, item, event, data);
}
void record_select(TreeView*, TreeViewItem* item) { g_clicks->selected.push_back(item); }

TEST(TreeView, ClicksOnRowsToggleCheckAndSelect) {
  Fixture t;
  Clicks clicks;
  g_clicks = &clicks;
  t.v->info.x0 = 100;
  t.v->info.y0 = 50;
  t.v->info.x1 = 300;
  t.v->info.y1 = 250;
  t.v->info.on_event = record_event;
  t.v->info.event_data = &clicks;
  t.v->info.on_select = record_select;

  auto rows = TreeViewRows(t.v);
  ASSERT_EQ(rows.size(), 6u);  // the folder is closed: LF 3 is not shown
  auto row_y = [](int row) { return 50 + 2 + row * TREEVIEW_ROW_HEIGHT + 5; };
  auto text_x = [](int depth) { return 100 + 4 + depth * TREEVIEW_INDENT + 40; };

  // Open the folder (row 5, depth 2) on its box.
  EXPECT_EQ(TreeViewClick(t.v, 100 + 4 + 2 * TREEVIEW_INDENT + 3, row_y(5), false), t.folder);
  EXPECT_TRUE(t.items[5].flags & TREEVIEW_OPEN);
  EXPECT_EQ(TreeViewRows(t.v).size(), 7u);
  // Select LF 3 on its text; the selection callback gets its record.
  EXPECT_EQ(TreeViewClick(t.v, text_x(3), row_y(6), false), t.lf3);
  EXPECT_EQ(getTreeViewSelection(t.v), t.lf3);
  ASSERT_EQ(clicks.selected.size(), 1u);
  EXPECT_EQ(clicks.selected[0], &t.items[6]);
  // Check LF 1 on its check box.
  EXPECT_EQ(TreeViewClick(t.v, 100 + 4 + 2 * TREEVIEW_INDENT + 18, row_y(2), false), t.lf1);
  EXPECT_TRUE(t.items[2].flags & TREEVIEW_CHECKED);
  // A double click reports both bits; a click below the rows hits nothing.
  TreeViewClick(t.v, text_x(1), row_y(1), true);
  EXPECT_EQ(clicks.events,
            (std::vector<int>{TREEVIEW_EVENT_TOGGLE, TREEVIEW_EVENT_SELECT, TREEVIEW_EVENT_CHECK,
                              TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_DOUBLE}));
  EXPECT_EQ(TreeViewClick(t.v, text_x(0), row_y(9), false), 0);
  EXPECT_EQ(TreeViewClick(t.v, 50, row_y(0), false), 0);

  // The caller stores the sheet's displacement before the click.
  t.v->dx = 30;
  t.v->dy = 20;
  EXPECT_EQ(getTreeViewElementAtPosition(t.v, text_x(2) + 30, row_y(3) + 20), t.lf2);
  g_clicks = nullptr;
}

TEST(TreeView, ShowOpensAncestorsAndScrolls) {
  Fixture t;
  t.items[1].flags &= ~TREEVIEW_OPEN;
  t.items[4].flags &= ~TREEVIEW_OPEN;
  t.v->info = TreeViewInfo{};
  t.v->info.x1 = 100;
  t.v->info.y1 = 4 + 2 * TREEVIEW_ROW_HEIGHT;  // two rows shown
  ASSERT_EQ(showTreeViewElement(t.v, t.lf3, 1), 1);
  EXPECT_TRUE(t.items[4].flags & TREEVIEW_OPEN);
  EXPECT_TRUE(t.items[5].flags & TREEVIEW_OPEN);
  EXPECT_EQ(getTreeViewSelection(t.v), t.lf3);
  auto rows = TreeViewRows(t.v);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[4].item, t.lf3);
  EXPECT_EQ(t.v->scroll, 3);
  EXPECT_EQ(showTreeViewElement(t.v, 99, 1), 0);
}

}  // namespace

namespace {

// Stepping from the selected row through the shown rows (the closed
// folder's load case is not shown), stopping at both ends.
TEST(TreeView, RowFromSelection) {
  Fixture t;
  EXPECT_EQ(TreeViewRowFromSelection(t.v, 1), 0);  // nothing selected
  setTreeViewSelection(t.v, t.a2);
  struct Row {
    int step, expected;
  } rows[] = {{0, t.a2}, {-1, t.lf2}, {-4, t.root}, {-5, 0}, {1, t.folder}, {2, 0}};
  for (const Row& r : rows) EXPECT_EQ(TreeViewRowFromSelection(t.v, r.step), r.expected) << r.step;
  EXPECT_EQ(TreeViewRowFromSelection(nullptr, 1), 0);
}

}  // namespace
