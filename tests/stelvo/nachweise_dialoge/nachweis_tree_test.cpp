// The check editor's tree: built and cleared only while the editor is open,
// with the item texts and flags of the checks and their records, and the
// current record selected again by its number.
#include "stelvo/nachweise_dialoge/nachweis_tree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/widgets/treeview.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"

namespace {

// Sets up two checks, one with records of all three sorts and one bare, and compares the tree
// built from them with the expected texts, flags and selection. Records and tree refer to each
// other: a record keeps the handle of its item in tree_item, with 0 for none, and the item points
// back through data. The editor has to be marked open before a build has any effect. The current
// record is set before the build, which then selects its item.
NachweisNode* Check(int number, const char* name, int type) {
  NachweisNode* c = Create_NachweisNode();
  c->number = number;
  std::snprintf(c->name, sizeof c->name, "%-50s", name);
  NachweisTyp* t = Find_Nachweis_Typ(type);
  if (!t) {
    t = Append_Nachweis_Typ();
    t->number = type;
  }
  c->type = t;
  return c;
}

template <typename T>
T* Named(T* r, int number, const char* name) {
  // Writes through the pointer unchecked, so the creating call passed in must have succeeded. The
  // name is padded with blanks to 30, as in a new record.
  r->number = number;
  std::snprintf(r->name, sizeof r->name, "%-30s", name);
  return r;
}

// The texts of the tree in walk order, each indented by its depth.
std::vector<std::string> Texts(TreeView* view) {
  std::vector<std::string> out;
  // The lambda captures nothing, so it can serve as a plain callback; the vector reaches it
  // through the data pointer.
  applyToTreeViewElements(
      view, 0, 0,
      [](TreeViewItem** item, void* data, int level) {
        static_cast<std::vector<std::string>*>(data)->push_back(std::string(2 * level, ' ') + (*item)->text);
        return 1;
      },
      &out);
  return out;
}

int Only_Type_7(int type) { return type == 7; }

class EditorTree : public ::testing::Test {
 protected:
  void SetUp() override {
    Free_Nachweis_Types();
    a = Check(3, "  Biegung  ", 7);
    // The counters n_extr, n_lkom and n_gen are not raised here, yet the records appear in the
    // tree. The build must therefore follow the lists and not the counts.
    Named(Append_Extremierungsvorschrift(a), 1, "Grundkombination");
    Named(Create_LastkollektivNode(a), 2, "LK 2");
    Named(Create_LastkollektivNode(a), 5, "LK 5");
    Named(Create_Generierungsvorschrift(a), 1, "Generierungsvorschrift 1");
    b = Check(8, "Querkraft", 9);
    // A new check starts with 2; the 0 makes the flags of the two items differ.
    b->tree_flags = 0;
  }
  void TearDown() override {
    // The tree goes first because its items point to the records.
    Reset_Nachweis_Tree();
    Free_Nachweis_Types();
  }
  NachweisNode* a = nullptr;
  NachweisNode* b = nullptr;
};

}  // namespace

TEST_F(EditorTree, NothingWhileTheEditorIsClosed) {
  Build_Nachweis_Tree(1);
  EXPECT_EQ(Nachweis_Tree_View(), nullptr);
  EXPECT_EQ(a->tree_item, 0);
  Clear_Nachweis_Tree(1);
  EXPECT_EQ(Nachweis_Tree_View(), nullptr);
}

TEST_F(EditorTree, ItemsFlagsAndReselection) {
  Set_Nachweis_Editor_Open(1);
  Nachweis_Current* cur = Nachweis_Current_Records();
  cur->check = a;
  cur->lkom = a->lkom_tail;  // number 5
  Build_Nachweis_Tree(1);
  TreeView* view = Nachweis_Tree_View();
  ASSERT_NE(view, nullptr);
  // Below a check come its envelope rules, then the combinations, then the generation rules,
  // whatever their numbers. The blanks around the name of check 3 are gone, both the padding and
  // the leading ones.
  EXPECT_EQ(Texts(view), (std::vector<std::string>{"Nachweise", "  3: Biegung", "    1: Grundkombination",
                                                   "    2: LK 2", "    5: LK 5", "    1: Generierungsvorschrift 1",
                                                   "  8: Querkraft"}));
  TreeViewItem* root = getTreeViewItem(view, Nachweis_Tree_Root());
  ASSERT_NE(root, nullptr);
  // 32770 is 32768 + 2. For checks the 2 comes from tree_flags, so check 8 has 32768 alone.
  EXPECT_EQ(root->flags, 32770);
  EXPECT_EQ(getTreeViewItem(view, a->tree_item)->flags, 2 | 32768);
  EXPECT_EQ(getTreeViewItem(view, b->tree_item)->flags, 32768);
  // The item kinds pick the tree's four pictures; the root has none.
  EXPECT_EQ(view->pictures.size(), 4u);
  EXPECT_EQ(root->value1, -1);
  EXPECT_EQ(getTreeViewItem(view, a->tree_item)->value1, NACHWEIS_ITEM_CHECK);
  EXPECT_EQ(getTreeViewItem(view, a->extr_head->tree_item)->value1, NACHWEIS_ITEM_EXTR);
  EXPECT_EQ(getTreeViewItem(view, a->lkom_head->tree_item)->value1, NACHWEIS_ITEM_LKOM);
  EXPECT_EQ(getTreeViewItem(view, a->gen_head->tree_item)->value1, NACHWEIS_ITEM_GEN);
  EXPECT_EQ(getTreeViewItem(view, a->lkom_tail->tree_item)->data, a->lkom_tail);
  EXPECT_EQ(getTreeViewSelection(view), a->lkom_tail->tree_item);
  EXPECT_EQ(cur->check, a);
  EXPECT_EQ(cur->lkom, a->lkom_tail);

  // Cleared and built again on the same tree with changed texts and another
  // current record.
  std::snprintf(a->lkom_tail->name, sizeof a->lkom_tail->name, "%-30s", "LK 5 neu");
  Clear_Nachweis_Tree(1);
  // Handles are set back to 0 with the items they named, so that no record keeps one that is no
  // longer valid. The view and its root remain.
  EXPECT_EQ(a->tree_item, 0);
  EXPECT_EQ(a->lkom_head->tree_item, 0);
  EXPECT_EQ(a->gen_head->tree_item, 0);
  EXPECT_EQ(getTreeViewSelection(view), 0);
  EXPECT_EQ(Texts(view), (std::vector<std::string>{"Nachweise"}));
  // The selection follows the deepest current record, so the combination is dropped here to let
  // the envelope rule be selected.
  cur->lkom = nullptr;
  cur->extr = a->extr_head;
  Build_Nachweis_Tree(0);
  EXPECT_EQ(Nachweis_Tree_View(), view);  // the same tree
  EXPECT_EQ(cur->check, a);
  EXPECT_EQ(cur->extr, a->extr_head);
  EXPECT_EQ(cur->lkom, nullptr);
  EXPECT_EQ(getTreeViewSelection(view), a->extr_head->tree_item);
  EXPECT_EQ(std::string(getTreeViewItem(view, a->lkom_tail->tree_item)->text), "5: LK 5 neu");
}

TEST_F(EditorTree, TypeFilterAndACheckAsCurrentRecord) {
  Set_Nachweis_Editor_Open(1);
  Set_Nachweis_Type_Filter(Only_Type_7);
  Nachweis_Current_Records()->check = b;  // filtered out: nothing is selected
  Build_Nachweis_Tree(1);
  TreeView* view = Nachweis_Tree_View();
  ASSERT_NE(view, nullptr);
  // The root, check 3 and its four records; check 8 is left out by the filter.
  EXPECT_EQ(Texts(view).size(), 6u);
  EXPECT_EQ(b->tree_item, 0);
  // A current check without an item is dropped, so that the editor does not go on with a record
  // the tree does not show.
  EXPECT_EQ(Nachweis_Current_Records()->check, nullptr);
  EXPECT_EQ(getTreeViewSelection(view), 0);
  Set_Nachweis_Type_Filter(nullptr);
  Nachweis_Current_Records()->check = b;
  // Built again without a clear in between. The view is fetched anew below instead of relying on
  // the earlier pointer.
  Build_Nachweis_Tree(1);
  EXPECT_NE(Nachweis_Tree_View(), nullptr);
  EXPECT_EQ(getTreeViewSelection(Nachweis_Tree_View()), b->tree_item);
}
