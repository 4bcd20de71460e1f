// The table screen driven headless on the example wall's results: a tree
// element with its tables and the table shown, an element without tables,
// single objects in a group of their own, the search bar, printing to the
// printer and the viewer through the "Drucken" dialog, and the scroll position
// kept between visits and through the session line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "example_wall.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/table_screen.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/table_props.h"
#include "platform/widgets/oli_view.h"
#include "platform/widgets/zelkgrft.h"
#include "platform/window/png.h"
#include "platform/window/zelkwin.h"
#include "support/golden.h"

namespace kestravo {
namespace {

class ExampleTableScreen : public apptest::ExampleWall {
 protected:
  void SetUp() override {
    apptest::ExampleWall::SetUp();
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    setupScreen();
    setDataPath(apptest::ExampleFiles::get().base().c_str());
    viewerState().appMenu = &graphicViewMenuBar();
    viewerState().resultSetMenu = &resultSetMenu();
    feview::FEViewLayer* first = nullptr;
    for (feview::FEViewLayer* layer : layers)
      if (!first && layer->isValid() && layer->parent()->parent() != list.get()) first = layer;
    viewerState().currentResultSet = ui::buildLayerMenu(first, viewerState().resultSetMenu);
    viewerState().objectTreeHook(world);
    ASSERT_NE(viewerState().objectSelection, nullptr);
    tree = viewerState().objectSelection->tree->view;
    viewerSession().viewerMode = VIEWER_MODE_TABLES;
  }
  void TearDown() override {
    viewerState().commandGroup = nullptr;
    ui::releaseLayerMenu();
    setDataPath("");
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    apptest::ExampleWall::TearDown();
  }
  // The item of the tree whose text is `text` (with `node`, one whose
  // object is no group).
  TreeViewItem* item(const char* text, bool node = false) {
    struct Find {
      const char* text;
      bool node;
      TreeViewItem* found = nullptr;
    } f{text, node};
    applyToTreeViewElements(tree, 0, 0, [](TreeViewItem** i, void* d, int) {
      auto& f = *static_cast<Find*>(d);
      auto* object = static_cast<geometry::Geometric*>((*i)->data);
      if (std::string((*i)->text) == f.text && !f.found && (!f.node || (object && !object->asGroup()))) f.found = *i;
      return 1;
    }, &f);
    EXPECT_NE(f.found, nullptr) << text;
    return f.found;
  }
  geometry::GeoGroup* groupOf(const char* text) {
    return static_cast<geometry::Geometric*>(item(text)->data)->asGroup();
  }
  // A point on the text of the item (its ancestors opened), once the tree is
  // laid out by a visit.
  std::string clickOn(TreeViewItem* i) {
    showTreeViewElement(tree, i->handle, 0);
    for (int y = tree->info.y0; y <= tree->info.y1; y += 3)
      for (int x = tree->info.x0; x <= tree->info.x1; x += 3) {
        TreeViewPart part;
        if (TreeViewHit(tree, x, y, &part) == i->handle && part == TREEVIEW_HIT_TEXT)
          return "wait 1000\nclick " + std::to_string(x) + " " + std::to_string(y) + "\n";
      }
    ADD_FAILURE() << "no place of " << i->text;
    return "";
  }
  static std::string centreOf(int k) {
    int x0, y0, x1, y1;
    EXPECT_TRUE(SearchButtonsRect(tableScreenState().searchButtons.get(), k, &x0, &y0, &x1, &y1));
    // After a pause: two visits' presses on one button are no double click.
    return "wait 1000\nclick " + std::to_string((x0 + x1) / 2) + " " + std::to_string((y0 + y1) / 2) + "\n";
  }
  // The print button, then button k (4..7) of the "Drucken" dialog below it
  // (the dialog's content starts under its title bar), with a screenshot of
  // the open dialog when a path is given.
  // (After a pause, so that two visits' presses on it are no double click.)
  static std::string printButton() {
    const PixelPoint p = toolButtonPosition(0);
    return "wait 1000\nclick " + std::to_string(p.x + 37 + 17) + " " + std::to_string(p.y + 19) + "\n";
  }
  static std::string printDialog(int k, const std::string& png = "") {
    const PixelPoint p = toolButtonPosition(1);
    const std::string at = std::to_string(p.x + 4 + 36 * (k - 4) + 17) + " " + std::to_string(p.y + 35 + 23 + 16);
    return printButton() + "move " + at + "\n" + (png.empty() ? "" : "screenshot \"" + png + "\"\n") + "click " +
           at + "\n";
  }
  void visit(geometry::GeoGroup* start, const std::string& script) {
    viewerSession().viewerMode = VIEWER_MODE_TABLES;
    viewerState().commandGroup = start;
    // The first event is taken once the screen is drawn and waits.
    zktest::load_script("move 300 300\n" + script + "menu \"Ende Tabellen\"\n");
    runTableScreen();
    EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken";
    EXPECT_EQ(viewerSession().viewerMode, int(VIEWER_MODE_GRAPHIC));
  }
  TreeView* tree = nullptr;
};

TEST_F(ExampleTableScreen, AnElementItsTablesAndTheTableShown) {
  TableScreenState& s = tableScreenState();
  geometry::GeoGroup* wall = groupOf("1: Wand");
  const std::string png = zktest::screenshot_path("kestravo_app", "table_screen.png");
  // What the view shows while the screen runs.
  size_t rows = 0;
  bool real = false;
  zw::register_verb("shown", [&](const zw::ScriptStep&, const std::string&) {
    real = s.tableView && s.tableView->real;
    rows = s.tableView ? s.tableView->body.size() : 0;
    return true;
  });
  visit(wall, "screenshot \"" + png + "\"\nshown\n");
  EXPECT_TRUE(real);
  EXPECT_GT(rows, 2u);
  ASSERT_NE(s.list, nullptr);
  EXPECT_EQ(s.list->count, 6);
  ASSERT_NE(s.currentRow, nullptr);
  EXPECT_EQ(s.treeGroup, wall);
  EXPECT_EQ(viewerState().commandGroup, wall);
  ASSERT_NE(viewerState().tableProps, nullptr);
  EXPECT_EQ(viewerState().tableProps->boundGroup, wall);
  EXPECT_EQ(s.saved.valid, 1);
  EXPECT_GT(zktest::dark_pixels(png), 2000u);
  // Leaving cleared the greyed marks it set.
  EXPECT_FALSE(item("Objekte")->flags & TREEVIEW_GREYED);

  // An element whose group offers no tables: greyed, "keine Tabelle", no row.
  EXPECT_EQ(markTableTreeElement(&tree->nodes[size_t(item("Objekte")->handle) - 1].item, nullptr, 0), 1);
  EXPECT_TRUE(item("Objekte")->flags & TREEVIEW_GREYED);
  markTableTreeElement(&tree->nodes[size_t(item("1: Wand")->handle) - 1].item, nullptr, 0);
  EXPECT_FALSE(item("1: Wand")->flags & TREEVIEW_GREYED);
  item("Objekte")->flags &= ~TREEVIEW_GREYED;
  const std::string none = zktest::screenshot_path("kestravo_app", "table_screen_none.png");
  visit(groupOf("Objekte"), "screenshot \"" + none + "\"\n");
  EXPECT_EQ(s.currentRow, nullptr);
  EXPECT_TRUE(s.list == nullptr || s.list->count == 0);

  // The table list of the wall (six rows in a room of five) stays in its
  // room: the status strip below it shows its last field as it does beside
  // the empty list.
  int w = 0, h = 0, w2 = 0, h2 = 0;
  std::vector<unsigned> withList, without;
  ASSERT_TRUE(zw::read_png(png, w, h, withList));
  ASSERT_TRUE(zw::read_png(none, w2, h2, without));
  ASSERT_EQ(w, w2);
  const PixelRect& strip = screenLayout.statusRect;
  int differing = 0;
  for (int y = strip.y0; y <= strip.y1; ++y)
    for (int x = strip.x1 - (strip.x1 - strip.x0) / 5; x <= strip.x1; ++x)
      differing += withList[size_t(y) * size_t(w) + size_t(x)] != without[size_t(y) * size_t(w) + size_t(x)];
  EXPECT_EQ(differing, 0);
}

TEST_F(ExampleTableScreen, SingleObjectsAndTheSystemWorld) {
  TableScreenState& s = tableScreenState();
  // A node is no group: it is shown in a group of its own.
  TreeViewItem* node = item("2", true);
  onTableTreeSelect(tree, node);
  ASSERT_NE(s.treeGroup, nullptr);
  EXPECT_EQ(s.treeGroup->count(), 1);
  EXPECT_EQ(s.treeGroup->at(0), node->data);
  EXPECT_EQ(s.pickedObject, node->data);
  // A world: bound as it is, without picked object.
  onTableTreeSelect(tree, item("Lagerknoten"));
  EXPECT_EQ(s.treeGroup, groupOf("Lagerknoten"));
  EXPECT_EQ(s.pickedObject, nullptr);
  onTableTreeSelect(tree, nullptr);
  EXPECT_EQ(s.treeGroup, groupOf("Lagerknoten"));

  // Picked in the screen and left: the wrapping group stays the command
  // group, and a later pick moves the command group to its successor.
  visit(nullptr, "");  // lays the tree out
  visit(nullptr, clickOn(item("3", true)));
  geometry::GeoGroup* wrap = viewerState().commandGroup;
  ASSERT_NE(wrap, nullptr);
  ASSERT_EQ(wrap->count(), 1);
  EXPECT_EQ(wrap->at(0), item("3", true)->data);
  EXPECT_EQ(wrap, s.tempGroup.group());
  int32_t status = 0;
  wrap->valueRange(&status, 1, 0);  // a command on the command group
  EXPECT_EQ(viewerState().tableProps ? viewerState().tableProps->boundGroup : wrap, wrap);
  onTableTreeSelect(tree, item("4", true));
  EXPECT_EQ(viewerState().commandGroup, s.tempGroup.group());
  EXPECT_EQ(viewerState().commandGroup->at(0), item("4", true)->data);
  if (viewerState().tableProps) {
    EXPECT_NE(viewerState().tableProps->boundGroup, wrap);
  }
}

TEST_F(ExampleTableScreen, SearchHitAndMiss) {
  geometry::GeoGroup* wall = groupOf("1: Wand");
  visit(wall, "");  // lays the search bar out
  TableScreenState& s = tableScreenState();
  setEditListText(s.searchField.get(), "0.3");  // the stem's start, 0.300
  int marked = -1;
  zw::register_verb("marked", [&](const zw::ScriptStep&, const std::string&) {
    marked = s.tableView ? s.tableView->mark_row : -2;
    return true;
  });
  // The screenshot once the loop has handled the search and waits again.
  const std::string hit = zktest::screenshot_path("kestravo_app", "table_search_hit.png");
  visit(wall, centreOf(SEARCH_FORWARD) + "move 300 300\nscreenshot \"" + hit + "\"\nmarked\n");
  EXPECT_GE(marked, 0);
  EXPECT_EQ(s.searchButtons->message, "");
  setEditListText(s.searchField.get(), "nirgendwo");
  const std::string miss = zktest::screenshot_path("kestravo_app", "table_search_miss.png");
  visit(wall, centreOf(SEARCH_FORWARD) + "move 300 300\nscreenshot \"" + miss + "\"\n");
  EXPECT_NE(s.searchButtons->message, "");
}

TEST_F(ExampleTableScreen, PrintingToThePrinterAndTheViewer) {
  geometry::GeoGroup* wall = groupOf("1: Wand");
  TableScreenState& s = tableScreenState();
  s.lastPrintChoice = PRINT_TO_PRINTER;
  zw::clear_trace();
  const std::string dialog = zktest::screenshot_path("kestravo_app", "table_print_dialog.png");
  visit(wall, printDialog(PRINT_TO_PRINTER, dialog));
  EXPECT_EQ(s.lastPrintChoice, PRINT_TO_PRINTER);
  // The list printer's PDF beside the project, and its trace line.
  const std::string pdf = std::string(dataPath()) + "__QTV.pdf";
  EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
  bool printed = false;
  for (const std::string& line : zw::trace_lines())
    printed = printed || (line.rfind("oli-print", 0) == 0 && line.find("-> " + pdf) != std::string::npos);
  EXPECT_TRUE(printed);
  EXPECT_FALSE(std::filesystem::exists(scratchFilePath("_QTV.TMP")));

  // The viewer; the dialog opens with the mouse on the button used last.
  visit(wall, printDialog(PRINT_TO_VIEWER) + "key Esc\n");
  bool viewed = false;
  for (const std::string& line : zw::trace_lines()) viewed = viewed || line.find("oli-view") != std::string::npos;
  EXPECT_TRUE(viewed);
  EXPECT_EQ(s.lastPrintChoice, PRINT_TO_VIEWER);
  EXPECT_FALSE(std::filesystem::exists(scratchFilePath("_QTV.TMP")));
  // Where the mouse is once the dialog opened (the press on the print button
  // not yet released).
  const PixelPoint p = toolButtonPosition(1);
  int x = 0, y = 0;
  zw::register_verb("where", [&](const zw::ScriptStep&, const std::string& waiter) {
    if (waiter != "Edit_Prop_Sheet") return false;
    msStat(&x, &y);
    return true;
  });
  const std::string at = std::to_string(toolButtonPosition(0).x + 37 + 17) + " " + std::to_string(p.y + 19);
  visit(wall, "wait 1000\npress " + at + "\nwhere\nrelease " + at + "\nkey Esc\n");
  EXPECT_EQ(x, p.x + 23 + 36);  // on the viewer's button, the second
  EXPECT_EQ(y, p.y + 35 + 23 + 17);
  EXPECT_EQ(s.lastPrintChoice, PRINT_CANCELLED);
}

TEST_F(ExampleTableScreen, ScrollPositionKeptAndThroughTheSessionLine) {
  geometry::GeoGroup* wall = groupOf("2: Fundament");
  TableScreenState& s = tableScreenState();
  // With every intermediate value the base slab's table is longer than the view.
  visit(wall, "");
  ASSERT_NE(viewerState().tableProps, nullptr);
  ui::TableProps& props = *viewerState().tableProps;
  const uint32_t keptSelection = props.printSelection;
  props.printSelection = (keptSelection & ~ui::TABLE_PRINT_MODE_MASK) | ui::TABLE_PRINT_INTERMEDIATE;
  // The session line read back: the next table starts at row 3.
  FILE* in = zktest::stream_with("1 3 0 32977 640\n");
  ASSERT_TRUE(readTableScreenState(in));
  std::fclose(in);
  visit(wall, "");
  EXPECT_EQ(s.saved.valid, 1);
  EXPECT_EQ(s.saved.position[0], 3);
  EXPECT_EQ(s.saved.position[1], 0);
  const std::string line = zktest::capture([](FILE* f) { EXPECT_TRUE(writeTableScreenState(f)); });
  // Coming back shows it there again.
  visit(wall, "");
  EXPECT_EQ(s.saved.position[0], 3);
  EXPECT_EQ(zktest::capture([](FILE* f) { EXPECT_TRUE(writeTableScreenState(f)); }), line);
  // Another element starts at the top.
  s.saved.valid = 0;
  visit(groupOf("1: Wand"), "");
  EXPECT_EQ(s.saved.position[0], 0);
  props.printSelection = keptSelection;
}

// The screen's state, its search bar and its menu belong to the run: a
// session made meanwhile starts without what a visit left (position, search
// text, the row "Ergebnisse" added to the menu) and the first run finds its
// own again afterwards.
TEST_F(ExampleTableScreen, TheScreenAndItsMenuBelongToTheRun) {
  geometry::GeoGroup* wall = groupOf("1: Wand");
  visit(wall, "");
  TableScreenState& s = tableScreenState();
  ui::ViewMenu& menu = tableScreenMenu();
  ASSERT_NE(s.searchField, nullptr);
  setEditListText(s.searchField.get(), "0.3");  // the stem's start, 0.300
  // The five rows of the screen menu and "Ergebnisse".
  ASSERT_EQ(menu.count, 6);
  EXPECT_STREQ((*menu.rows.at(5))->text, "Ergebnisse");
  EXPECT_EQ(s.saved.valid, 1);
  {
    ViewerSession next;
    TableScreenState& fresh = tableScreenState();
    EXPECT_NE(&fresh, &s);
    EXPECT_EQ(fresh.saved.valid, 0);
    EXPECT_EQ(fresh.treeGroup, nullptr);
    EXPECT_EQ(fresh.searchButtons, nullptr);
    EXPECT_EQ(fresh.searchField, nullptr);
    EXPECT_EQ(fresh.resultsMenuRow, nullptr);
    EXPECT_EQ(fresh.lastPrintChoice, PRINT_TO_PRINTER);
    EXPECT_NE(&tableScreenMenu(), &menu);
    EXPECT_EQ(tableScreenMenu().count, 5);
  }
  EXPECT_EQ(&tableScreenState(), &s);
  EXPECT_EQ(&tableScreenMenu(), &menu);
  EXPECT_EQ(menu.count, 6);
  EXPECT_STREQ(getEditListText(s.searchField.get()), "0.3");
  EXPECT_EQ(s.saved.valid, 1);
}

TEST(TableScreenState, SessionLine) {
  ScreenPosition p;
  struct Case {
    const char* line;
    bool read;
    ScreenPosition expected;
  };
  const Case cases[] = {
      {"1 4 2 32977 640\n", true, {1, {4, 2}, 32977, 640}},
      {"0 0 0 0 0", true, {0, {0, 0}, 0, 0}},
      {"1 4 2 32977\n", false, {7, {7, 7}, 7, 7}},
      {"x 1 2 3 4\n", false, {7, {7, 7}, 7, 7}},
  };
  for (const Case& c : cases) {
    p = {7, {7, 7}, 7, 7};
    FILE* f = zktest::stream_with(c.line);
    EXPECT_EQ(readScreenPosition(f, p), c.read) << c.line;
    std::fclose(f);
    EXPECT_EQ(p.valid, c.expected.valid) << c.line;
    EXPECT_EQ(p.position[0], c.expected.position[0]);
    EXPECT_EQ(p.position[1], c.expected.position[1]);
    EXPECT_EQ(p.tableId, c.expected.tableId);
    EXPECT_EQ(p.classNumber, c.expected.classNumber);
  }
  EXPECT_FALSE(readScreenPosition(nullptr, p));
  EXPECT_FALSE(writeScreenPosition(nullptr, p));
  EXPECT_EQ(zktest::capture([](FILE* f) {
              EXPECT_TRUE(writeScreenPosition(f, {1, {4, 2}, 32977, 640}));
            }),
            "1 4 2 32977 640\n");
}

}  // namespace
}  // namespace kestravo
