/*
 * Builds item trees from small geometry groups and from selection lists, then checks their walks,
 * lookups, removals and ownership. The group walks take their items from callbacks that are asked
 * again and again about a group; the value a callback returns comes back as `previous` in the next
 * call. Object selections sit on such trees and gather the groups whose items are checked, under a
 * change count that belongs to the run and not to one selection. The colour image tests work on
 * tables shared by the process. The sheet tests load a script of clicks and keys first, since
 * showing the sheet plays it.
 */
#include "kestravo/ui/tree_views.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/core/strings.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/selection_list.h"
#include "platform/palette/colour.h"
#include "platform/window/sheet.h"
#include "support/headless_screen.h"

namespace ui {
namespace {

using geometry::GeoGroup;
using geometry::Geometric;

// Items in walk order as (text, level).
std::vector<std::pair<std::string, int>> itemsOf(ViewTree* tree, TreeItem* parent = nullptr, int depth = 0) {
  // Parent null and depth 0 walk the whole tree; the level counts from 0 at the top items.
  std::vector<std::pair<std::string, int>> out;
  ViewTree::forEach(
      tree, depth, parent,
      [](TreeItem* item, void* data, int level) {
        // The function given to forEach captures nothing, so the list travels through the data
        // pointer. The text is copied, which lets the result outlive the items; it must not be
        // null, as a std::string cannot be built from that.
        static_cast<std::vector<std::pair<std::string, int>>*>(data)->emplace_back(item->text, level);
        return true;
      },
      &out);
  return out;
}

// A small model: root with a group A (members a1, a2) and a member B.
struct Model {
  GeoGroup root, a, a1, a2, b;
  // The keys are the addresses of this object's own groups, so a Model has to stay where it was
  // built: in a copy the map would still point at the groups of the first one.
  std::map<const Geometric*, const char*> names{{&root, "Objekte"}, {&a, "A"}, {&a1, "a1"}, {&a2, "a2"}, {&b, "B"}};
  Model() {
    // The order of the add calls is the order in which the walk meets the members, and the
    // expected lists depend on it.
    a.add(&a1);
    a.add(&a2);
    root.add(&a);
    root.add(&b);
  }
};

// Root: an item, its members, then a second item at the top level. Other
// groups: one item (leaves with the 0x8000 bit the walk must drop), then
// their members.
int itemCallback(ViewTree*, Geometric* group, void* userData, int previous, TreeItemRequest* request) {
  // For the root the calls run -1, 1, 0, 2: first item, go to the members, second item after them,
  // end. For the other groups they run -1, 1, 0 and end there. A return of 0 sends the walk into
  // the members, -1 finishes the group.
  auto* model = static_cast<Model*>(userData);
  const bool isRoot = group == &model->root;
  // A group without members counts as a leaf, so B, a1 and a2 get value 7, while the root and A
  // get 3. The lookups in the tests rely on these numbers.
  const bool leaf = group->asGroup()->count() == 0;
  switch (previous) {
    case -1:
      request->text = model->names.at(group);
      request->flags = leaf ? TREE_ITEM_LEAF | 0x8000 : TREE_ITEM_BRANCH;
      request->value1 = leaf ? 7 : 3;
      request->value2 = 11;
      return 1;
    case 1:
      return 0;
    case 0:
      // Asked again once the members are done: groups below the root have nothing to add.
      if (!isRoot) return -1;
      request->text = "Nachtrag";
      request->value1 = 9;
      // Any positive value adds an item; 2 instead of 1 leads the next call to the default case,
      // which ends the walk instead of entering the members a second time.
      return 2;
    default:
      return -1;
  }
}

TEST(ViewTrees, GroupWalkBuildsTheItems) {
  Model m;
  // Without a callback there is nothing to ask for items, and no tree is made.
  EXPECT_EQ(ViewTree::create("Objekte", nullptr, &m.root, nullptr, &m), nullptr);
  ViewTree* tree = ViewTree::create("Objekte", nullptr, &m.root, itemCallback, &m);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(itemsOf(tree), (std::vector<std::pair<std::string, int>>{
                               {"Objekte", 0}, {"A", 1}, {"a1", 2}, {"a2", 2}, {"B", 1}, {"Nachtrag", 0}}));
  TreeItem* a1 = ViewTree::findItemWithData(tree, 7, &m.a1, nullptr, 0);
  ASSERT_NE(a1, nullptr);
  EXPECT_STREQ(a1->text, "a1");
  EXPECT_EQ(a1->flags, TREE_ITEM_LEAF);
  EXPECT_EQ(a1->ownership, TREE_ITEM_OWNED);
  EXPECT_EQ(a1->value2, 11);
  EXPECT_EQ(ViewTree::findItemWithData(tree, 7, &m.a2, nullptr, 0)->data, &m.a2);
  // Value and data must both match: a2 is in the tree, but with value 7.
  EXPECT_EQ(ViewTree::findItemWithData(tree, 3, &m.a2, nullptr, 0), nullptr);
  // findItem: the first in walk order, below a parent, down to a depth.
  TreeItem* top = ViewTree::findItem(tree, 3, nullptr, 0);
  EXPECT_STREQ(top->text, "Objekte");
  EXPECT_STREQ(ViewTree::findItem(tree, 7, nullptr, 0)->text, "a1");
  // Depth 1 looks at the direct children of the parent alone, so a1, two levels below, is passed
  // by and B is the first with value 7. Depth 0 sets no limit.
  EXPECT_STREQ(ViewTree::findItem(tree, 7, top, 1)->text, "B");
  EXPECT_STREQ(ViewTree::findItem(tree, 9, nullptr, 0)->text, "Nachtrag");
  // "Nachtrag" stands beside the top item and not under it, so a search below that item misses it.
  EXPECT_EQ(ViewTree::findItem(tree, 9, top, 0), nullptr);
  EXPECT_EQ(ViewTree::findItem(tree, 42, nullptr, 0), nullptr);

  // addGroup hangs a further walk under an item.
  EXPECT_FALSE(ViewTree::addGroup(tree, top, &m.b, nullptr, &m));
  // B lands at level 1 because the walk starts under "Nachtrag", which is at level 0.
  EXPECT_TRUE(ViewTree::addGroup(tree, ViewTree::findItem(tree, 9, nullptr, 0), &m.b, itemCallback, &m));
  EXPECT_EQ(itemsOf(tree).back(), (std::pair<std::string, int>{"B", 1}));

  // forEach stops when the function says so.
  int seen = 0;
  // The count goes 1, 2; the second call returns false, which ends the walk with four of the items
  // unvisited or more and makes forEach itself return false.
  EXPECT_FALSE(ViewTree::forEach(
      tree, 0, nullptr, [](TreeItem*, void* n, int) { return ++*static_cast<int*>(n) < 2; }, &seen));
  EXPECT_EQ(seen, 2);

  // Clearing takes the view away but leaves the tree record, which the caller of create still has
  // to delete.
  ViewTree::clear(tree);
  EXPECT_EQ(tree->view, nullptr);
  ViewTree::clear(tree);  // no view: nothing
  delete tree;
}

TEST(ViewTrees, RemovingItemsFreesOwnedRecordsAndForgetsTheRemembered) {
  Model m;
  ViewTree* tree = ViewTree::create("Objekte", nullptr, &m.root, itemCallback, &m);
  TreeItem* a = ViewTree::findItemWithData(tree, 3, &m.a, nullptr, 0);
  TreeItem* b = ViewTree::findItemWithData(tree, 7, &m.b, nullptr, 0);
  // A record of the caller's: not freed by the tree.
  TreeItem mine;
  // The handle returned is positive. The record is the caller's, so its ownership stays 0, yet the
  // text in it is a copy that the caller must free after the removal.
  EXPECT_GT(ViewTree::addItem(&mine, tree, b, "eigen", 5, TREE_ITEM_LEAF, -1, nullptr), 0);
  EXPECT_EQ(mine.ownership, 0);
  EXPECT_STREQ(ViewTree::findItem(tree, 5, nullptr, 0)->text, "eigen");

  // The remembered item is held by handle. It must survive the removal of other items and drop to
  // 0 when its own item goes.
  tree->selected = b->handle;
  // The records of this branch came from the walk and belong to the tree, so `a` must not be used
  // from here on.
  EXPECT_TRUE(ViewTree::removeItem(tree, a));  // a with a1 and a2
  EXPECT_EQ(tree->selected, b->handle);
  EXPECT_EQ(itemsOf(tree), (std::vector<std::pair<std::string, int>>{
                               {"Objekte", 0}, {"B", 1}, {"eigen", 2}, {"Nachtrag", 0}}));
  EXPECT_TRUE(ViewTree::removeItem(tree, &mine));
  EXPECT_EQ(tree->selected, b->handle);
  kestravo::freeCopiedString(mine.text);
  EXPECT_FALSE(ViewTree::removeItem(tree, &mine));  // no longer in the tree
  // The removed item is the remembered one this time, so the handle is reset.
  EXPECT_TRUE(ViewTree::removeItem(tree, b));
  EXPECT_EQ(tree->selected, 0);
  ViewTree::clear(tree);
  delete tree;
}

TEST(ViewTrees, ItemHelpers) {
  TreeItem item;
  item.flags = 0x13;
  item.ownership = TREE_ITEM_OWNED;
  // The second number is the mask of bits to change, the first their new values. 0x13 without the
  // masked 0x8009 is 0x12, with 0x8 set it is 0x1A; the 0x8000 bit is not stored.
  setTreeItemFlags(&item, 0x8008, 0x8009);
  EXPECT_EQ(item.flags, 0x1A);
  EXPECT_EQ(item.ownership, TREE_ITEM_OWNED);
  int dummy = 0;
  setTreeItemData(&item, &dummy);
  EXPECT_EQ(item.data, &dummy);
  item.text = kestravo::copyString("alt");
  // Takes the address of the pointer because the item gets another string; that one is released
  // with freeCopiedString at the end.
  replaceText(&item.text, "neu");
  EXPECT_STREQ(item.text, "neu");
  TreeItem* p = &item;
  // These helpers take a pointer to an item pointer, and an inner null yields null or 0.
  EXPECT_STREQ(treeItemText(&p), "neu");
  EXPECT_EQ(treeItemFlags(&p), 0x1A);
  TreeItem* none = nullptr;
  EXPECT_EQ(treeItemText(&none), nullptr);
  EXPECT_EQ(treeItemFlags(&none), 0);
  EXPECT_EQ(returnArgument(&dummy), &dummy);
  kestravo::freeCopiedString(item.text);
}

TEST(ViewTrees, TreeOfASelectionList) {
  using ui::ViewSelectionList;
  using ui::ViewSelectionListRow;
  // Longer than an item text may be: the tree cuts it to 99 characters.
  const std::string longShort(120, 's');
  ViewSelectionList sub("Unterliste", "QTV:unter", 10, 0, 0);
  ViewSelectionListRow subRows[2];
  sub.addRow(&subRows[0], "N", "Normalkraft", 31, 1, nullptr, nullptr);
  sub.addRow(&subRows[1], "Q", "Querkraft", 32, 0, nullptr, nullptr);  // hidden
  ViewSelectionList list("Tabellen", "QTV:tabellen", 10, 0, 0);
  ViewSelectionListRow rows[5];
  // The fourth argument decides whether a row is shown: 0 hides it, while 1 and -1 both let it
  // into the tree. The rows must outlive the tree, whose items point to them.
  list.addRow(&rows[0], "u", "Verschiebung", 11, 1, nullptr, nullptr);
  list.addRow(&rows[1], "x", "versteckt", 12, 0, nullptr, nullptr);
  list.addRow(&rows[2], longShort.c_str(), "lang", 13, -1, nullptr, nullptr);
  list.addRow(&rows[3], "", "ohne Kurzname", 14, 1, nullptr, nullptr);
  list.addRow(&rows[4], "S", "Schnittkräfte", ui::COMP_SUBLIST, 1, nullptr, &sub);

  struct Case {
    int32_t flags;
    std::vector<std::string> texts;
  };
  // Bit 0x1000 asks for the short name, 0x2000 for the long one, and both together join them with
  // a separator. The cut at 99 comes after joining, so "lang" is lost behind the 120 letters; an
  // empty short name drops the separator too. With neither bit the items are still made, with
  // empty texts.
  const Case cases[] = {
      {0x1000, {"Tabellen", "u", std::string(99, 's'), "", "S", "N"}},
      {0x2000, {"Tabellen", "Verschiebung", "lang", "ohne Kurzname", "Schnittkräfte", "Normalkraft"}},
      {0x3000,
       {"Tabellen", "u \x10 Verschiebung", std::string(99, 's'), "ohne Kurzname", "S \x10 Schnittkräfte",
        "N \x10 Normalkraft"}},
      {0, {"Tabellen", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    ViewTree* tree = selectionListTree(&list, c.flags);
    ASSERT_NE(tree, nullptr);
    EXPECT_STREQ(tree->title, "Tabellen");
    EXPECT_STREQ(static_cast<const char*>(tree->data), "QTV:tabellen");
    std::vector<std::string> texts;
    for (auto& [text, level] : itemsOf(tree)) texts.push_back(text);
    EXPECT_EQ(texts, c.texts) << c.flags;
    ViewTree::clear(tree);
    delete tree;
  }

  ViewTree* tree = selectionListTree(&list, 0x1000);
  EXPECT_EQ(itemsOf(tree), (std::vector<std::pair<std::string, int>>{
                               {"Tabellen", 0}, {"u", 1}, {std::string(99, 's'), 1}, {"", 1}, {"S", 1}, {"N", 2}}));
  // The list's own item carries -1 in both values, which sets it apart from the components.
  TreeItem* root = ViewTree::findItem(tree, -1, nullptr, 1);
  EXPECT_EQ(root->flags, TREE_ITEM_BRANCH);
  EXPECT_EQ(root->value2, -1);
  TreeItem* link = ViewTree::findItem(tree, ui::COMP_SUBLIST, nullptr, 0);
  EXPECT_EQ(link->flags, TREE_ITEM_BRANCH);
  EXPECT_EQ(link->data, &rows[4]);
  // The rows of the sub-list hang below the row that links to it, and their data is the row in the
  // sub-list.
  TreeItem* n = ViewTree::findItem(tree, 31, link, 0);
  EXPECT_EQ(n->flags, TREE_ITEM_LEAF);
  EXPECT_EQ(n->ownership, TREE_ITEM_OWNED);
  EXPECT_EQ(n->value2, -1);
  EXPECT_EQ(n->data, &subRows[0]);
  EXPECT_EQ(selectionListTree(nullptr, 0x1000), nullptr);
  ViewTree::clear(tree);
  delete tree;
}

TEST(ObjectSelections, RebuildTakesCheckedLeavesThatAreNotExcluded) {
  GeoGroup root, objects[6];
  ViewTree tree;
  ViewTree::init(&tree, "Objekte", nullptr);
  // Both 0x10 and 0x01 are needed and 0x08 rules an item out; 0x02 makes no difference. So 0x11,
  // 0x11 and 0x13 are taken, 0x19 is excluded, and 0x10 and 0x01 each lack one bit.
  const int32_t flags[6] = {0x11, 0x19, 0x10, 0x01, 0x11, 0x13};
  TreeItem items[6];
  for (int i = 0; i < 6; ++i) ViewTree::addItem(&items[i], &tree, nullptr, "x", i, flags[i], -1, &objects[i]);
  ObjectSelection s;
  ObjectSelection::init(&s, &root, &tree);
  ASSERT_NE(s.selectedObjects, nullptr);
  ASSERT_EQ(s.selectedObjects->count(), 3);
  EXPECT_EQ(s.selectedObjects->at(0), &objects[0]);
  EXPECT_EQ(s.selectedObjects->at(1), &objects[4]);
  EXPECT_EQ(s.selectedObjects->at(2), &objects[5]);
  const int32_t count = s.changeCount;
  ObjectSelection::rebuild(&s);
  // The count moves on even though the same three objects are found again.
  EXPECT_EQ(s.changeCount, count + 1);
  EXPECT_EQ(s.selectedObjects->count(), 3);
  ObjectSelection::destroy(&s);  // the tree is not the selection's
  EXPECT_NE(tree.view, nullptr);
  // The item records are local to the test, so their copied texts are released here and not by the
  // tree.
  for (TreeItem& item : items) kestravo::freeCopiedString(item.text);
  ViewTree::clear(&tree);

  // Without a tree the count still moves on.
  ObjectSelection bare;
  // No callback, hence no tree. The result is count + 2, not 1, because the selections of a run
  // draw on one counter.
  EXPECT_EQ(ObjectSelection::initWithNewTree(&bare, "Objekte", nullptr, &root, nullptr, nullptr), count + 2);
  EXPECT_EQ(bare.tree, nullptr);
  EXPECT_EQ(bare.selectedObjects, nullptr);
  ObjectSelection::rebuild(&bare);
  EXPECT_EQ(bare.changeCount, count + 3);
  EXPECT_FALSE(ObjectSelection::edit(&bare, nullptr, 0, nullptr, nullptr));
  ObjectSelection::destroy(&bare);
}

TEST(ObjectSelections, EachRunCountsItsOwnRebuilds) {
  GeoGroup root;
  // Selections without a tree: every rebuild takes the run's next count.
  ObjectSelection first;
  EXPECT_EQ(ObjectSelection::initWithNewTree(&first, "Objekte", nullptr, &root, nullptr, nullptr), 1);
  ObjectSelection::rebuild(&first);
  EXPECT_EQ(first.changeCount, 2);
  {
    // The scope brings a viewer state with a counter of its own; when it ends, the former state is
    // current again and `first` goes on from 2 to 3.
    kestravo::ViewerStateScope nextRun;
    ObjectSelection second;
    EXPECT_EQ(ObjectSelection::initWithNewTree(&second, "Objekte", nullptr, &root, nullptr, nullptr), 1)
        << "a new run counts from the start";
    ObjectSelection::destroy(&second);
  }
  ObjectSelection::rebuild(&first);
  EXPECT_EQ(first.changeCount, 3) << "the first run counts on where it stood";
  ObjectSelection::destroy(&first);
}

TEST(TreeColourImages, TablesFromDefinitions) {
  const TreeColourImages& t = treeColourImages();
  const int32_t indices[] = {-1, 0, 15, 16, 3};
  const int32_t values[] = {7, 1, 2, 3, 4};
  const TreeColourImageDef byIndex{5, indices, nullptr, values};
  makeTreeColourImage(4, &byIndex);
  // Slot 0 stands for index -1 and slot i + 1 for palette index i: index 15 puts its value 2 into
  // slot 16, index 3 puts 4 into slot 4. Index 16 lies outside, so its value 3 appears nowhere.
  EXPECT_EQ(std::vector<int32_t>(t.images[4], t.images[4] + 17),
            (std::vector<int32_t>{7, 1, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
  // Used slots hold their palette index, the rest -1.
  EXPECT_EQ(std::vector<int32_t>(t.palette, t.palette + 17),
            (std::vector<int32_t>{-1, 0, -1, -1, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 15}));
  // The table keeps the address and no copy, so a definition must live as long as it is used
  // through the table.
  EXPECT_EQ(t.definitions[4], &byIndex);

  // Colour records: the clear record by its address, others by the nearest
  // palette index; one beyond the 16 palette colours is passed over.
  pxSCR(5, 10, 200, 30);
  const int green[3] = {10, 200, 30};
  const int fresh[3] = {1, 2, 3};
  const int* colours[] = {TREEVIEW_CLEAR_RGB, green, fresh, nullptr};
  const int32_t colourValues[] = {5, 6, 8, 9};
  const TreeColourImageDef byColour{4, nullptr, colours, colourValues};
  makeTreeColourImage(5, &byColour);
  // The clear record fills slot 0, green matches palette index 5 and fills slot 6. The values 8
  // and 9 of the unmatched colour and the null entry are dropped.
  EXPECT_EQ(std::vector<int32_t>(t.images[5], t.images[5] + 17),
            (std::vector<int32_t>{5, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(t.palette[6], 5);

  // Out of range, missing parts: nothing more than the reset.
  const TreeColourImageDef noValues{5, indices, nullptr, nullptr};
  makeTreeColourImage(4, &noValues);
  EXPECT_EQ(std::vector<int32_t>(t.images[4], t.images[4] + 17), std::vector<int32_t>(17, 0));
  makeTreeColourImage(5, nullptr);
  EXPECT_EQ(t.images[5][0], 0);
  makeTreeColourImage(6, &byIndex);
  const std::vector<int32_t> six(t.images[6], t.images[6] + 17);
  // Images run from 0 to 199. 200 and the wrapped -1 must leave the neighbouring tables alone,
  // which image 6 and the last image show.
  makeTreeColourImage(200, &noValues);
  makeTreeColourImage(static_cast<uint32_t>(-1), &noValues);
  EXPECT_EQ(std::vector<int32_t>(t.images[6], t.images[6] + 17), six);
  EXPECT_EQ(t.images[199][0], 0);

  const int32_t four[4] = {3, 199, 200, -2};
  makeTreeColourImageByIndex(2, four);
  // Entries that name no image, here 200 and -2, become -1; the groups themselves run from 0 to
  // 49.
  EXPECT_EQ(std::vector<int32_t>(t.groups[2], t.groups[2] + 4), (std::vector<int32_t>{3, 199, -1, -1}));
  makeTreeColourImageByIndex(50, four);
  makeTreeColourImageByIndex(static_cast<uint32_t>(-1), four);
  EXPECT_EQ(t.groups[49][0], -1);
  makeTreeColourImageByIndex(2, nullptr);
  EXPECT_EQ(std::vector<int32_t>(t.groups[2], t.groups[2] + 4), (std::vector<int32_t>(4, -1)));
}

class TreeSheet : public ::testing::Test {
 protected:
  void SetUp() override { zktest::open_headless_screen(); }
  void TearDown() override { zktest::close_headless_screen(); }
};

// Rows of the sheet placed at (100, 50, 500, 450): row r has its middle at
// 85 + 18 r, the check box of depth d at x 128 + 16 d.
std::string checkBox(int row, int depth) {
  // Row 1 at depth 1 gives "click 144 103". Row 0 is the top item, so the first member is row 1.
  return "click " + std::to_string(128 + 16 * depth) + " " + std::to_string(85 + 18 * row) + "\n";
}

// Groups join the walk only when a test adds them to the root.
struct Leaves {
  GeoGroup root, bar1, bar2, node;
};

int leafCallback(ViewTree*, Geometric* group, void* userData, int previous, TreeItemRequest* request) {
  auto* l = static_cast<Leaves*>(userData);
  if (previous == -1) {
    if (group == &l->root) {
      request->text = "Objekte";
      request->flags = TREE_ITEM_BRANCH;
    } else {
      request->text = group == &l->bar1 ? "Stab 1" : group == &l->bar2 ? "Stab 2" : "Knoten 1";
      // value1 is left alone, so the leaves are found later with value 0 and their group as data.
      request->flags = TREE_ITEM_LEAF | (group == &l->node ? TREE_ITEM_EXCLUDED : 0);
    }
    return 1;
  }
  return previous > 0 ? 0 : -1;
}

TEST_F(TreeSheet, EditChecksConfirmsAndCancels) {
  Leaves l;
  l.root.add(&l.bar1);
  l.root.add(&l.bar2);
  l.root.add(&l.node);
  ObjectSelection s;
  const int32_t first = ObjectSelection::initWithNewTree(&s, "Objekte", nullptr, &l.root, leafCallback, &l);
  EXPECT_EQ(s.selectedObjects->count(), 0);
  // The click positions of checkBox hold for this placement; moving the sheet means changing both.
  Set_Prop_Sheet_Screen_Base(100, 50, 500, 450);

  // Check both bars and the excluded node, uncheck bar 2 again, confirm.
  const std::string png = zktest::screenshot_path("kestravo_ui", "object_selection.png");
  // Bar 2 is clicked twice and ends unchecked, and the node is excluded, which leaves bar 1 as the
  // one selected object.
  zktest::load_script(checkBox(1, 1) + checkBox(2, 1) + checkBox(3, 1) + checkBox(2, 1) + "screenshot \"" + png +
                      "\"\nkey Enter\n");
  EXPECT_TRUE(ObjectSelection::edit(&s, nullptr, 0, nullptr, nullptr));
  ASSERT_EQ(s.selectedObjects->count(), 1);
  EXPECT_EQ(s.selectedObjects->at(0), &l.bar1);
  EXPECT_GT(s.changeCount, first);

  // A sheet record of the caller's with a callback: cancelled, the record
  // gets its callback and read-only bit back and the selection stays.
  struct Seen {
    int events = 0;
  } seen;
  TreeViewSheetRecord record;
  record.flags = TREEVIEW_SHEET_READ_ONLY;
  record.x0 = 100, record.y0 = 50, record.x1 = 500, record.y1 = 450;
  auto callback = [](TreeView* v, TreeViewItem* item, int event, void* data) {
    ++static_cast<Seen*>(data)->events;
    // The data pointer is a Seen of this test, so the default function gets null in its place.
    return Default_TreeView_Check_Event_Fct(v, item, event, nullptr);
  };
  const int32_t before = s.changeCount;
  zktest::load_script(checkBox(2, 1) + "key Esc\n");
  // The read-only bit is lifted for the call, or the click would not reach the callback. Esc then
  // undoes the check of bar 2 and skips the rebuild, so the count stands still.
  EXPECT_FALSE(ObjectSelection::edit(&s, &record, 0, callback, &seen));
  EXPECT_EQ(seen.events, 1);
  EXPECT_EQ(record.flags, TREEVIEW_SHEET_READ_ONLY);
  EXPECT_EQ(record.event_fct, nullptr);
  EXPECT_EQ(record.event_data, nullptr);
  EXPECT_EQ(s.changeCount, before);
  EXPECT_EQ(s.selectedObjects->count(), 1);
  EXPECT_FALSE(ViewTree::findItemWithData(s.tree, 0, &l.bar2, nullptr, 0)->flags & TREE_ITEM_CHECKED);

  // Confirmed with a callback: it stays in the record.
  zktest::load_script(checkBox(2, 1) + "key Enter\n");
  EXPECT_TRUE(ObjectSelection::edit(&s, &record, 0, callback, &seen));
  EXPECT_EQ(record.event_fct, callback);
  // After a confirmed edit the read-only bit returns as before, but the callback and its flag
  // remain.
  EXPECT_EQ(record.flags, TREEVIEW_SHEET_READ_ONLY | TREEVIEW_SHEET_EVENT_FCT);
  EXPECT_EQ(s.selectedObjects->count(), 2);
  ObjectSelection::destroy(&s);
  // This selection made its tree itself, so destroying it takes the tree along, unlike one that
  // was handed a tree.
  EXPECT_EQ(s.tree, nullptr);
}

TEST_F(TreeSheet, ShownReadOnlyOrWithCheckBoxes) {
  Leaves l;
  l.root.add(&l.bar1);
  ViewTree* tree = ViewTree::create("Objekte", "QTV:objekte", &l.root, leafCallback, &l);
  TreeItem* bar = ViewTree::findItemWithData(tree, 0, &l.bar1, nullptr, 0);
  TreeViewSheetRecord record;
  record.x0 = 100, record.y0 = 50, record.x1 = 500, record.y1 = 450;

  // Read-only for the call: the click on the check box changes nothing.
  zktest::load_script(checkBox(1, 1) + "key Enter\n");
  EXPECT_TRUE(showTreeSheet(tree, &record, 0));
  EXPECT_FALSE(bar->flags & TREE_ITEM_CHECKED);
  EXPECT_EQ(record.flags, 0);

  // With check boxes for the call, whatever the record says.
  record.flags = TREEVIEW_SHEET_READ_ONLY;
  zktest::load_script(checkBox(1, 1) + "key Enter\n");
  EXPECT_TRUE(showTreeSheetPlain(tree, &record, 0));
  EXPECT_TRUE(bar->flags & TREE_ITEM_CHECKED);
  // The record's flags are changed for the duration of the call and put back afterwards.
  EXPECT_EQ(record.flags, TREEVIEW_SHEET_READ_ONLY);
  zktest::load_script("key Esc\n");
  EXPECT_FALSE(showTreeSheetPlain(tree, &record, 0));
  ViewTree::clear(tree);
  delete tree;
}

}  // namespace
}  // namespace ui
