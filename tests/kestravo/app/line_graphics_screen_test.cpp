// The line-graphics screen driven headless on the example wall's results:
// the plots of a beam group, a line that is no position, the pictures per
// page, printing to the printer and the viewer, the session line; and the
// cut mode with an injected cut: its menu, "Schnitt speichern", the print
// dialog's third button and the selection mode's position kept meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "example_wall.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/line_graphics_screen.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/user_file.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/feview/position.h"
#include "kestravo/feview/world.h"
#include "kestravo/feview/edge.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/xy_plot.h"
#include "platform/widgets/zelkgrft.h"
#include "platform/window/sheet_internal.h"
#include "platform/window/zelkwin.h"
#include "support/golden.h"

namespace kestravo {
namespace {

class LineGraphicsScreen : public apptest::ExampleWall {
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
    ASSERT_NE(viewerState().lineSelection, nullptr);
    tree = viewerState().lineSelection->tree->view;
    viewerState().userWorld = &user;
    viewerSession().viewerMode = VIEWER_MODE_LINE_GRAPHICS;
  }
  void TearDown() override {
    viewerState().commandGroup = nullptr;
    viewerState().cutJustDrawn = nullptr;
    viewerState().userWorld = nullptr;
    user.deleteMembers();
    removeDataFile(userFileName);
    ui::releaseLayerMenu();
    setDataPath("");
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    apptest::ExampleWall::TearDown();
  }
  // The item of the line tree whose text is `text`.
  TreeViewItem* item(const char* text) {
    struct Find {
      const char* text;
      TreeViewItem* found = nullptr;
    } f{text};
    applyToTreeViewElements(tree, 0, 0, [](TreeViewItem** i, void* d, int) {
      auto& f = *static_cast<Find*>(d);
      if (!f.found && std::string((*i)->text) == f.text) f.found = *i;
      return 1;
    }, &f);
    EXPECT_NE(f.found, nullptr) << text;
    return f.found;
  }
  geometry::GeoGroup* groupOf(const char* text) {
    TreeViewItem* i = item(text);
    return i ? static_cast<geometry::Geometric*>(i->data)->asGroup() : nullptr;
  }
  // The first beam group of the line tree that offers line graphics.
  geometry::GeoGroup* beamGroup() {
    struct Find {
      geometry::GeoGroup* found = nullptr;
    } f;
    applyToTreeViewElements(tree, 0, 0, [](TreeViewItem** i, void* d, int) {
      auto& f = *static_cast<Find*>(d);
      auto* object = static_cast<geometry::Geometric*>((*i)->data);
      geometry::GeoGroup* g = object ? object->asGroup() : nullptr;
      if (!f.found && g && object->isKindOf(feview::FEViewPosition::desc)) {
        ui::ViewSelectionList* list = appSelectionList(g, 3, 0);
        if (list && list->count > 0) f.found = g;
      }
      return 1;
    }, &f);
    EXPECT_NE(f.found, nullptr);
    return f.found;
  }
  // The print button, then button k (4..7) of the "Drucken" dialog; apart
  // from an earlier click by more than a double click's time.
  static std::string printDialog(int k) {
    const PixelPoint p = toolButtonPosition(1);
    const std::string at = std::to_string(p.x + 4 + 36 * (k - 4) + 17) + " " + std::to_string(p.y + 35 + 23 + 16);
    return "wait 600\nclick " + std::to_string(p.x + 17) + " " + std::to_string(p.y + 19) + "\nmove " + at +
           "\nclick " + at + "\n";
  }
  void visit(geometry::GeoGroup* start, const std::string& script) {
    viewerSession().viewerMode = VIEWER_MODE_LINE_GRAPHICS;
    viewerState().commandGroup = start;
    zktest::load_script(script + "menu \"Ende Liniengrafik\"\n");
    runLineGraphics();
    EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken";
    EXPECT_EQ(viewerSession().viewerMode, int(VIEWER_MODE_GRAPHIC));
  }
  void visitCut(feview::FEViewLineCut* cut, const std::string& script) {
    viewerSession().viewerMode = VIEWER_MODE_CUT_LINE_GRAPHICS;
    viewerState().cutJustDrawn = cut;
    zktest::load_script(script + "menu \"Ende Liniengrafik\"\n");
    runCutLineGraphics();
    EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken";
  }
  // A drawn cut with one segment, as the cut computation would leave it.
  std::unique_ptr<feview::FEViewLineCut> drawnCut() {
    auto cut = std::make_unique<feview::FEViewLineCut>(0, "", geometry::Vector3D{0, 50, 0},
                                                       geometry::Vector3D{200, 50, 0}, nullptr);
    cut->add(new feview::FEViewLineCutAreaSegment());
    return cut;
  }

  TreeView* tree = nullptr;
  feview::FEViewWorld user{0, "Schnitte"};
};

TEST_F(LineGraphicsScreen, PlotsOfABeamGroup) {
  LineGraphicsScreenState& s = lineGraphicsScreenState();
  geometry::GeoGroup* beams = beamGroup();
  ASSERT_NE(beams, nullptr);
  const std::string png = zktest::screenshot_path("kestravo_app", "line_graphics_screen.png");
  visit(beams, "screenshot \"" + png + "\"\n");
  EXPECT_EQ(s.lineGroup, beams);
  EXPECT_EQ(viewerState().commandGroup, beams);
  ASSERT_NE(s.list, nullptr);
  ASSERT_NE(s.currentRow, nullptr);
  ASSERT_NE(viewerState().xyPlotProps, nullptr);
  EXPECT_EQ(viewerState().xyPlotProps->group, beams);
  EXPECT_EQ(s.saved.valid, 1);
  EXPECT_EQ(s.cutNumber, 0);
  EXPECT_GT(zktest::dark_pixels(png), 2000u);
  // The overview was kept for the next visit.
  EXPECT_EQ(s.overview.savedGroup, world);
}

// A tree element that is no position gives no line and so the empty plot.
TEST_F(LineGraphicsScreen, ElementThatIsNoPositionShowsNothing) {
  LineGraphicsScreenState& s = lineGraphicsScreenState();
  visit(beamGroup(), "");
  TreeViewItem* top = getTreeViewItem(tree, 1);
  ASSERT_NE(top, nullptr);
  auto* object = static_cast<geometry::Geometric*>(top->data);
  ASSERT_TRUE(object && !object->isKindOf(feview::FEViewPosition::desc));
  onLineTreeSelect(tree, top);
  EXPECT_EQ(s.lineGroup, nullptr);
  visit(object->asGroup(), "");
  EXPECT_EQ(s.lineGroup, nullptr);
  EXPECT_EQ(s.currentRow, nullptr);
}

TEST(LineGraphicsPages, PicturesPerPage) {
  struct Case {
    int top, bottom, oldCount, oldIndex;
    int count, index;
  };
  const Case cases[] = {
      {0, 600, 0, 0, 5, 4},    // (600 + 150) / 150 entries, the largest chosen
      {40, 640, 0, 3, 5, 4},
      {0, 300, 5, 4, 3, 2},    // fewer entries: the same distance from the largest
      {0, 300, 5, 3, 3, 1},
      {0, 300, 5, 0, 3, 0},    // never below the first
      {0, 2000, 0, 0, 8, 7},   // at most 8
      {0, 10, 0, 0, 1, 0},     // at least 1
      {0, 900, 3, 1, 7, 5},    // more entries later
  };
  for (const Case& c : cases) {
    int32_t count = c.oldCount, index = c.oldIndex;
    choosePageCount(c.top, c.bottom, c.oldCount, count, index);
    EXPECT_EQ(count, c.count) << c.bottom << " " << c.oldCount;
    EXPECT_EQ(index, c.index) << c.bottom << " " << c.oldCount << " " << c.oldIndex;
  }
}

// The screen's state, its two menus and the cut mode's tree belong to the
// run: a session made meanwhile has its own, without the pictures per page
// chosen, the overview kept or the rows "Ergebnisse" a visit added.
TEST_F(LineGraphicsScreen, TheScreenItsMenusAndTheCutTreeBelongToTheRun) {
  visit(beamGroup(), "");
  LineGraphicsScreenState& s = lineGraphicsScreenState();
  s.pageIndex = 1;
  ASSERT_GT(s.pageCount, 0);
  ASSERT_NE(s.cutTree, nullptr);
  ASSERT_NE(s.overview.savedImage, nullptr);
  // The five rows of each menu and "Ergebnisse".
  EXPECT_EQ(lineGraphicsMenu().count, 6);
  EXPECT_EQ(cutLineGraphicsMenu().count, 6);
  const int32_t pageCount = s.pageCount;
  {
    ViewerSession next;
    LineGraphicsScreenState& fresh = lineGraphicsScreenState();
    EXPECT_NE(&fresh, &s);
    EXPECT_EQ(fresh.pageCount, 0);
    EXPECT_EQ(fresh.pageIndex, 0);
    EXPECT_EQ(fresh.lineGroup, nullptr);
    EXPECT_EQ(fresh.overview.savedImage, nullptr);
    EXPECT_EQ(fresh.overview.savedGroup, nullptr);
    ASSERT_NE(fresh.cutTree, nullptr);
    EXPECT_NE(fresh.cutTree.get(), s.cutTree.get());
    EXPECT_EQ(lineGraphicsMenu().count, 5);
    EXPECT_EQ(cutLineGraphicsMenu().count, 5);
  }
  EXPECT_EQ(&lineGraphicsScreenState(), &s);
  EXPECT_EQ(s.pageCount, pageCount);
  EXPECT_EQ(s.pageIndex, 1);
  EXPECT_EQ(lineGraphicsMenu().count, 6);
  EXPECT_EQ(s.overview.savedGroup, world);
}

// The work area's height decides; a later, smaller visit keeps the distance.
TEST_F(LineGraphicsScreen, PicturesPerPageFromTheWorkArea) {
  LineGraphicsScreenState& s = lineGraphicsScreenState();
  s.pageCount = 0;
  const ScreenLayout kept = screenLayout;
  const int top = screenLayout.workRect.y0;
  screenLayout.workRect.y1 = int16_t(top + 450);
  visit(beamGroup(), "");
  EXPECT_EQ(s.pageCount, 4);
  EXPECT_LE(s.pageIndex, 3);
  s.pageIndex = 2;
  screenLayout.workRect.y1 = int16_t(top + 300);
  visit(beamGroup(), "");
  EXPECT_EQ(s.pageCount, 3);
  EXPECT_EQ(s.pageIndex, 1);
  screenLayout = kept;
}

TEST_F(LineGraphicsScreen, PrintingToThePrinterAndTheViewer) {
  LineGraphicsScreenState& s = lineGraphicsScreenState();
  s.lastPrintChoice = PRINT_TO_PRINTER;
  zw::clear_trace();
  visit(beamGroup(), printDialog(PRINT_TO_PRINTER));
  const std::string pdf = apptest::ExampleFiles::get().base() + "__QTV.pdf";
  EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
  bool printed = false;
  for (const std::string& line : zw::trace_lines()) printed = printed || line.find("oli-print") != std::string::npos;
  EXPECT_TRUE(printed);
  EXPECT_FALSE(std::filesystem::exists(scratchFilePath("_QTV.TMP")));

  zw::clear_trace();
  visit(beamGroup(), printDialog(PRINT_TO_VIEWER) + "key Esc\n");
  bool viewed = false;
  for (const std::string& line : zw::trace_lines()) viewed = viewed || line.find("oli-view") != std::string::npos;
  EXPECT_TRUE(viewed);
  EXPECT_EQ(s.lastPrintChoice, PRINT_TO_VIEWER);
  EXPECT_FALSE(std::filesystem::exists(scratchFilePath("_QTV.TMP")));
}

TEST_F(LineGraphicsScreen, SessionLineWrittenAndReadBack) {
  LineGraphicsScreenState& s = lineGraphicsScreenState();
  FILE* in = zktest::stream_with("1 2 0 17 640\n");
  ASSERT_TRUE(readLineGraphicsScreenState(in));
  std::fclose(in);
  EXPECT_EQ(s.saved.valid, 1);
  EXPECT_EQ(s.saved.position[0], 2);
  EXPECT_EQ(s.saved.tableId, 17);
  EXPECT_EQ(zktest::capture([](FILE* f) { EXPECT_TRUE(writeLineGraphicsScreenState(f)); }), "1 2 0 17 640\n");
  FILE* shortLine = zktest::stream_with("0 0 0\n");
  EXPECT_FALSE(readLineGraphicsScreenState(shortLine));
  std::fclose(shortLine);
  EXPECT_EQ(s.saved.tableId, 17);
}

// The keyboard alone works the screen and leaves it. Tab and Shift+Tab move
// the keyboard's place over the sheet's controls; F10 opens the screen's
// menu; Up on the screen modes goes back to the graphic view, as Esc does;
// Enter presses the button with the place ("Ende" asks whether to end,
// cancelled here). No key waits to be dropped by the next sheet.
TEST_F(LineGraphicsScreen, TheKeyboardWorksTheScreenAndLeavesIt) {
  const LineGraphicsScreenState& s = lineGraphicsScreenState();
  std::vector<int> places;
  zw::register_verb("place", [&places](const zw::ScriptStep&, const std::string&) {
    const zw::Sheet* sheet = zw::current_sheet();
    places.push_back(sheet && sheet->key_focus.control ? sheet->key_focus.control->handle : 0);
    return true;
  });
  auto byKeys = [&](const std::string& script) {
    viewerSession().viewerMode = VIEWER_MODE_LINE_GRAPHICS;
    viewerState().commandGroup = beamGroup();
    places.clear();
    zw::clear_trace();
    zktest::load_script(script);
    runLineGraphics();
    EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken";
    EXPECT_EQ(viewerSession().viewerMode, int(VIEWER_MODE_GRAPHIC));
    for (const std::string& line : zw::trace_lines()) EXPECT_EQ(line.find("keys dropped"), std::string::npos) << line;
  };
  auto tabs = [](size_t n) {
    std::string keys;
    for (size_t k = 0; k < n; ++k) keys += "key Tab\nplace\n";
    return keys;
  };
  constexpr size_t stops = 10;
  byKeys(tabs(stops) + "key Shift+Tab\nplace\nkey F10\nmenu \"Ende Liniengrafik\"\n");
  ASSERT_EQ(places.size(), stops + 1);
  EXPECT_NE(places[0], 0);
  EXPECT_NE(places[1], places[0]);
  EXPECT_EQ(places[stops], places[stops - 2]);  // Shift+Tab goes back
  const auto at = [&](int handle) { return size_t(std::find(places.begin(), places.end(), handle) - places.begin()); };
  const size_t modes = at(s.ids.modeSelector), end = at(s.ids.end);
  ASSERT_LT(modes, stops);
  ASSERT_LT(end, stops);

  byKeys(tabs(modes + 1) + "key Up\n");
  byKeys("key Down\nkey Home\nkey '+'\nkey Esc\n");
  byKeys(tabs(end + 1) + "key Enter\nsheet \"Einstellungen\"\nbutton 26\nkey Esc\n");
}

// ---- the cut mode ----

// An unsaved cut shows menu 2; "Schnitt speichern" keeps it under the
// number and name given; a later visit shows menu 1. The selection mode's
// position is left as it was.
TEST_F(LineGraphicsScreen, SavingTheCutShown) {
  LineGraphicsScreenState& s = lineGraphicsScreenState();
  s.saved = {1, {2, 0}, 33, 640};
  std::unique_ptr<feview::FEViewLineCut> cut = drawnCut();
  bool menu2 = false;
  zw::register_verb("whichmenu", [&](const zw::ScriptStep&, const std::string&) {
    menu2 = PROP_SHEET_MENUE == &cutLineGraphicsMenu();
    return true;
  });
  const std::string png = zktest::screenshot_path("kestravo_app", "line_graphics_cut.png");
  // Cancelled first: the user world stays empty.
  visitCut(cut.get(), "whichmenu\nscreenshot \"" + png + "\"\nmenu \"Schnitt speichern\"\nbutton 8\n");
  EXPECT_TRUE(menu2);
  EXPECT_EQ(user.count(), 0);
  EXPECT_EQ(s.cutNumber, 1);

  visitCut(cut.get(), "menu \"Schnitt speichern\"\nset 11 4\nset 12 \"Fuss\"\nbutton 9\nwhichmenu\n");
  ASSERT_EQ(user.count(), 1);
  auto* saved = static_cast<feview::FEViewLineCut*>(user.at(0));
  EXPECT_EQ(saved->number(), 4);
  EXPECT_STREQ(saved->title(), "Fuss");
  EXPECT_FALSE(menu2);  // the other menu once saved
  EXPECT_EQ(s.cutNumber, 0);

  // The position of the selection mode is back.
  EXPECT_EQ(s.saved.valid, 1);
  EXPECT_EQ(s.saved.position[0], 2);
  EXPECT_EQ(s.saved.tableId, 33);
}

// "in Druckdatei einfügen" on an unsaved cut: the message and nothing stored.
TEST_F(LineGraphicsScreen, UnsavedCutCannotGoIntoThePrintSelection) {
  std::unique_ptr<feview::FEViewLineCut> cut = drawnCut();
  std::string status;
  zw::register_verb("status?", [&](const zw::ScriptStep&, const std::string&) {
    status = zw::status_line();
    return true;
  });
  visitCut(cut.get(), printDialog(PRINT_TO_SELECTION) + "status?\n");
  EXPECT_NE(status.find("Grafiken frei definierter Schnitte"), std::string::npos) << status;
  EXPECT_EQ(user.count(), 0);
  PrintMessage("");
}

}  // namespace
}  // namespace kestravo
