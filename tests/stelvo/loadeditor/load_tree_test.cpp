// The tree view of the load structure: items, pictures, selection, kept open
// states and the events that show the pages.
#include "stelvo/loadeditor/load_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load_test_support.h"
#include "platform/palette/colour.h"
#include "platform/widgets/views.h"
#include "platform/window/headless.h"
#include "platform/window/png.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadstruktur/einwirk_args.h"

using namespace loadtest;

namespace {

struct Model {
  EinwirkungNode *e1, *e2;
  LastfallordnerNode *o1, *o2, *o3;
  LastfallNode *l1, *l2, *l3, *l4, *l5, *l6;
  ImperfektionNode* m1;
};

// Two actions (the second with a folder and a subfolder), a folder without
// action, load cases in and outside folders, one in use, two without action
// (one of them in a folder) and an imperfection.
Model Build_Model() {
  Model m;
  m.e1 = Action(10, 1, 1, 1, "Eigengewicht");
  m.e2 = Action(11, 2, 2, 1, "Verkehr");
  m.e1->tree_flags = m.e2->tree_flags = TREE_ITEM_OPEN;
  m.o1 = Folder(ORDNER_ALTERNATIV, 0, nullptr, m.e2, "Ordner 1");
  m.o2 = Folder(ORDNER_ADDITIV, 0, m.o1, m.e2, "Unterordner");
  m.o3 = Folder(ORDNER_ADDITIV, 0, nullptr, nullptr, "Ohne Einwirkung");
  m.o1->tree_flags = m.o2->tree_flags = m.o3->tree_flags = TREE_ITEM_OPEN;
  m.l1 = Case(1, 1, 1, 1, m.e1, nullptr, "G1");
  m.l2 = Case(2, 2, 1, 1, m.e2, m.o1, "Q in O1");
  m.l3 = Case(3, 3, 1, 1, m.e2, m.o2, "Q in O2");
  m.l4 = Case(4, 4, 1, 1, m.e2, nullptr, "Q lose");
  m.l4->in_use = 1;
  m.l5 = Case(5, 5, 1, 1, nullptr, m.o3, "frei");
  m.l6 = Case(6, 6, 1, 1, nullptr, nullptr, "frei 2");
  m.m1 = Create_ImperfektionNode();
  m.m1->key = 1;
  m.m1->number = 1;
  std::memcpy(m.m1->name, Pad_Copy("Schiefstellung", EINWIRKUNG_NAME_LENGTH), EINWIRKUNG_NAME_LENGTH + 1);
  return m;
}

// One line per item in walk order: depth, text, flags, picture, whether the
// item carries a node.
std::vector<std::string> Items() {
  std::vector<std::string> out;
  applyToTreeViewElements(
      Get_Load_Tree(), 0, 0,
      [](TreeViewItem** item, void* data, int level) {
        char line[120];
        std::snprintf(line, sizeof line, "%d %s %04X %d %s", level, (*item)->text, (*item)->flags, (*item)->value1,
                      (*item)->data ? "node" : "-");
        static_cast<std::vector<std::string>*>(data)->push_back(line);
        return 1;
      },
      &out);
  return out;
}

class LoadTree : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    Set_Selected_Einwirkung(-1);
    Set_Selected_Lastfall(-1);
    Set_Selected_Imperfektion(-1);
  }
  void TearDown() override {
    Delete_Load_Tree();
    Set_Load_Tree_Makers(nullptr, nullptr);
    Set_Editor_Page_Hooks(nullptr);
    LoadTest::TearDown();
  }
};

}  // namespace

TEST_F(LoadTree, ColourTablesAreFilledOncePerRun) {
  // The colours handed out from now on belong to this test's screen.
  Forget_Tree_Palettes();
  for (int n = 0; n < TREE_PICTURES; ++n) ASSERT_EQ(Tree_Palette_Fill_Count(n), 0) << n;
  Build_Model();
  Build_Load_Tree(1);
  Build_Load_Tree(1);
  for (int n = 0; n < TREE_PICTURES; ++n) EXPECT_EQ(Tree_Palette_Fill_Count(n), 1) << n;
  // Picture 9 (a load case in use): its ten colours, each a layer of its own.
  const TreeViewPicture* p = Get_Tree_Picture(TREE_PIC_LASTFALL_IN_USE);
  const int rgb[10][3] = {{0, 0, 0},       {255, 255, 255}, {0, 128, 0},     {160, 192, 128}, {200, 200, 170},
                          {208, 208, 208}, {240, 240, 240}, {176, 176, 176}, {224, 224, 224}, {235, 245, 225}};
  ASSERT_EQ(p->layer_count, 10);
  for (int k = 0; k < 10; ++k) {
    int r, g, b;
    pxQCR(p->layer_colours[k], &r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>(rgb[k], rgb[k] + 3)) << k;
  }
  // Picture 4 (load case without action): its transparent entry is the fourth
  // of six, so red is the fifth layer.
  p = Get_Tree_Picture(TREE_PIC_OHNE_EINWIRKUNG);
  ASSERT_EQ(p->layer_count, 5);
  int r, g, b;
  pxQCR(p->layer_colours[4], &r, &g, &b);
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({255, 0, 0}));
  EXPECT_EQ(Get_Tree_Picture(10), nullptr);
}

TEST_F(LoadTree, ItemsTextsFlagsPicturesAndParents) {
  // An empty structure shows only the root.
  Build_Load_Tree(1);
  ASSERT_NE(Get_Load_Tree(), nullptr);
  EXPECT_EQ(Items(), std::vector<std::string>({"0 Gesamte Belastung 8002 3 -"}));

  Model m = Build_Model();
  Clear_Tree_Items(0);
  Build_Load_Tree(0);
  EXPECT_EQ(Items(), std::vector<std::string>({
                         "0 Gesamte Belastung 8002 3 -",
                         "1 1: Eigengewicht 8002 0 node",
                         "2 1: G1 8010 1 node",
                         "1 2: Verkehr 8002 0 node",
                         "2 Ordner 1 8002 5 node",
                         "3 Unterordner 8002 5 node",
                         "4 3: Q in O2 8010 1 node",
                         "3 2: Q in O1 8010 1 node",
                         "2 4: Q lose 8010 9 node",
                         "1 Imperfektionen 8002 7 -",
                         "2 1: Schiefstellung 8010 2 node",
                         "1 Lastfälle ohne Nachweis 8002 8 -",
                         "2 5: frei 8010 4 node",
                         "2 6: frei 2 8010 4 node",
                     }));
  // Nodes know their items, and the items their nodes; the folder without
  // action has none.
  TreeView* t = Get_Load_Tree();
  EXPECT_EQ(getTreeViewItem(t, m.l3->tree_item)->data, m.l3);
  EXPECT_EQ(getTreeViewParent(t, m.l3->tree_item), m.o2->tree_item);
  EXPECT_EQ(getTreeViewParent(t, m.o2->tree_item), m.o1->tree_item);
  EXPECT_EQ(getTreeViewParent(t, m.l5->tree_item), getTreeViewParent(t, m.l6->tree_item));
  EXPECT_EQ(m.o3->tree_item, 0);
  EXPECT_EQ(getTreeViewItem(t, m.e2->tree_item)->value2, 0);  // chosen picture: the same

  // Clearing leaves only the root and forgets the nodes' items.
  Clear_Tree_Items(1);
  EXPECT_EQ(Items(), std::vector<std::string>({"0 Gesamte Belastung 8002 3 -"}));
  EXPECT_EQ(m.l1->tree_item + m.e2->tree_item + m.o1->tree_item + m.m1->tree_item, 0);
  // Freeing the structure clears the items first.
  Build_Load_Tree(0);
  Free_Load_Structure();
  EXPECT_EQ(Items(), std::vector<std::string>({"0 Gesamte Belastung 8002 3 -"}));
}

// Pixels of the tree's area on screen that are not its background.
static size_t Ink(const TreeView* t) {
  const std::vector<unsigned>& fb = zw::frame_pixels();
  const unsigned background = fb[(t->info.y1 - 3) * NPIXEL_X + t->info.x1 - 3];  // below the rows
  size_t n = 0;
  for (int y = t->info.y0 + 2; y < t->info.y1 - 1; ++y)
    for (int x = t->info.x0 + 2; x < t->info.x1 - 1; ++x) n += fb[y * NPIXEL_X + x] != background;
  return n;
}

// Clearing without a redraw leaves the drawn items on screen; the entry that
// always redraws leaves the root alone there.
TEST_F(LoadTree, TheRedrawingClearShowsTheRootAlone) {
  Build_Model();
  Build_Load_Tree(1);
  TreeView* t = Get_Load_Tree();
  t->info.x0 = 100, t->info.y0 = 50, t->info.x1 = 500, t->info.y1 = 450;
  redrawTreeView(t);
  const size_t full = Ink(t);
  Clear_Tree_Items(0);
  EXPECT_EQ(Ink(t), full);
  Clear_Tree_Items_And_Redraw();
  EXPECT_EQ(Items(), std::vector<std::string>({"0 Gesamte Belastung 8002 3 -"}));
  const size_t root = Ink(t);
  EXPECT_GT(root, 0u);
  EXPECT_LT(root * 3, full);  // one row of the thirteen
}

TEST_F(LoadTree, SelectedKeysAreShownAndSetAgain) {
  Model m = Build_Model();
  m.e2->tree_flags = m.o1->tree_flags = 0;  // closed: the build must open them
  Set_Selected_Lastfall(m.l3->key);
  Build_Load_Tree(1);
  TreeView* t = Get_Load_Tree();
  EXPECT_EQ(getTreeViewSelection(t), m.l3->tree_item);
  EXPECT_TRUE(getTreeViewItem(t, m.o1->tree_item)->flags & TREEVIEW_OPEN);
  EXPECT_EQ(Get_Selected_Einwirkung(), m.e2->key);
  EXPECT_EQ(Get_Selected_Lastfall(), m.l3->key);
  EXPECT_EQ(Get_Selected_Imperfektion(), -1);

  // An imperfection's key: the action key stays -1.
  Set_Selected_Einwirkung(-1);
  Set_Selected_Lastfall(-1);
  Set_Selected_Imperfektion(m.m1->key);
  Clear_Tree_Items(0);
  Build_Load_Tree(0);
  EXPECT_EQ(getTreeViewSelection(t), m.m1->tree_item);
  EXPECT_EQ(Get_Selected_Einwirkung(), -1);
  EXPECT_EQ(Get_Selected_Imperfektion(), m.m1->key);
  // A load case without action: only its own key.
  Set_Selected_Imperfektion(-1);
  Set_Selected_Lastfall(m.l5->key);
  Clear_Tree_Items(0);
  Build_Load_Tree(0);
  EXPECT_EQ(getTreeViewSelection(t), m.l5->tree_item);
  EXPECT_EQ(Get_Selected_Einwirkung(), -1);
  EXPECT_EQ(Get_Selected_Lastfall(), m.l5->key);
  // A key that matches nothing is dropped.
  Set_Selected_Lastfall(99);
  Clear_Tree_Items(0);
  Build_Load_Tree(0);
  EXPECT_EQ(Get_Selected_Lastfall(), -1);
}

TEST_F(LoadTree, FailedCreationWritesItsLineAndTheNextBuildTriesAgain) {
  Build_Model();
  Set_Load_Tree_Makers([]() -> TreeView* { return nullptr; }, nullptr);
  testing::internal::CaptureStdout();
  Build_Load_Tree(1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't create EINWTREEROOT\n");
  EXPECT_EQ(Get_Load_Tree(), nullptr);

  // No record for the second action: the build ends with the same line and
  // no tree.
  static int calls;
  calls = 0;
  Set_Load_Tree_Makers(nullptr, [](const char* text, int32_t flags, int32_t picture, void* node) -> TreeViewItem* {
    return ++calls == 4 ? nullptr : newTreeViewItemRecord(text, flags, picture, node);
  });
  testing::internal::CaptureStdout();
  Build_Load_Tree(0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't create EINWTREEROOT\n");
  EXPECT_EQ(Get_Load_Tree(), nullptr);

  Set_Load_Tree_Makers(nullptr, nullptr);
  Build_Load_Tree(0);
  ASSERT_NE(Get_Load_Tree(), nullptr);
  EXPECT_EQ(Items().size(), 14u);
}

namespace {
std::vector<std::string> g_pages;
void Page(const std::string& what) {
  g_pages.push_back(what + (Ohne_Nachweis_Page_Shown() ? "+" : ""));
}
const Editor_Page_Hooks kPages = {
    nullptr,
    nullptr,
    [](EinwirkungNode* e) { Page("E" + std::to_string(e->key)); },
    [](LastfallordnerNode* o) { Page("O" + std::string(Trim_Copy(o->name))); },
    [](LastfallNode* l) { Page("L" + std::to_string(l->key)); },
    [](ImperfektionNode* m) { Page("M" + std::to_string(m->key)); },
    [] { Page("ohne"); },
    [] { Page("root"); },
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};
}  // namespace

TEST_F(LoadTree, EventsThroughTheScriptShowPagesAndKeepTheOpenState) {
  Model m = Build_Model();
  Build_Load_Tree(1);
  Set_Editor_Page_Hooks(&kPages);
  g_pages.clear();
  TreeViewSheetRecord rec;
  rec.flags = TREEVIEW_SHEET_READ_ONLY | TREEVIEW_SHEET_EVENT_FCT;
  rec.x0 = 100, rec.y0 = 50, rec.x1 = 500, rec.y1 = 450;
  rec.event_fct = Load_Tree_Event;
  // Content starts at (104, 74); row r has its middle at 74 + 2 + 18 r + 9;
  // an item's open box begins at 104 + 4 + 16 depth, its text 12 further on.
  auto row = [](int r) { return std::to_string(74 + 2 + 18 * r + 9); };
  auto text = [](int depth) { return std::to_string(104 + 4 + 16 * depth + 40); };
  auto box = [](int depth) { return std::to_string(104 + 4 + 16 * depth + 6); };
  const std::string png = zktest::screenshot_path("loadeditor-screens", "load_tree.png");
  std::string s;
  const int clicks[][2] = {{0, 0}, {1, 1}, {4, 2}, {6, 4}, {8, 2}, {10, 2}, {11, 1}, {12, 2}};
  for (const auto& c : clicks) s += "click " + text(c[1]) + " " + row(c[0]) + "\n";
  s += "screenshot \"" + png + "\"\n";
  s += "click " + box(1) + " " + row(1) + "\n";  // closes the first action
  // Enter on the chosen action shows its page as a double click would; Esc
  // then closes the sheet.
  s += "key Enter\nkey Esc\n";
  zktest::load_script(s);
  EXPECT_EQ(TreeViewPropSheet("Belastung", nullptr, Get_Load_Tree(), &rec), 0);
  EXPECT_EQ(g_pages,
            std::vector<std::string>({"root", "E10", "OOrdner 1", "L3", "L4", "M1", "ohne+", "L5", "E10", "E10"}));
  EXPECT_EQ(Ohne_Nachweis_Page_Shown(), 0);
  EXPECT_EQ(getTreeViewSelection(Get_Load_Tree()), m.e1->tree_item);
  EXPECT_EQ(m.e1->tree_flags, 0);
  EXPECT_FALSE(getTreeViewItem(Get_Load_Tree(), m.e1->tree_item)->flags & TREEVIEW_OPEN);
  EXPECT_EQ(m.e2->tree_flags, TREE_ITEM_OPEN);

  // Closed stays closed across two rebuilds.
  for (int i = 0; i < 2; ++i) {
    Clear_Tree_Items(0);
    Build_Load_Tree(0);
  }
  EXPECT_FALSE(getTreeViewItem(Get_Load_Tree(), m.e1->tree_item)->flags & TREEVIEW_OPEN);
  EXPECT_TRUE(getTreeViewItem(Get_Load_Tree(), m.e2->tree_item)->flags & TREEVIEW_OPEN);

  // Opening a folder through the event function keeps "open"; an event
  // without the select and toggle bits only reaches the library.
  getTreeViewItem(Get_Load_Tree(), m.o1->tree_item)->flags &= ~TREEVIEW_OPEN;
  g_pages.clear();
  EXPECT_EQ(Load_Tree_Event(Get_Load_Tree(), getTreeViewItem(Get_Load_Tree(), m.o1->tree_item),
                            TREEVIEW_EVENT_TOGGLE, nullptr),
            0);
  EXPECT_EQ(m.o1->tree_flags, TREE_ITEM_OPEN);
  EXPECT_TRUE(getTreeViewItem(Get_Load_Tree(), m.o1->tree_item)->flags & TREEVIEW_OPEN);
  Load_Tree_Event(Get_Load_Tree(), getTreeViewItem(Get_Load_Tree(), m.l1->tree_item), TREEVIEW_EVENT_CHECK, nullptr);
  EXPECT_EQ(g_pages, std::vector<std::string>({"OOrdner 1"}));

  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  EXPECT_TRUE(zw::read_png(png, w, h, rgb));
}
