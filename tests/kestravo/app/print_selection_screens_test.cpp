// The table screen and the line-graphics screen store what they show as
// print views through the third button of their "Drucken" dialog, on the
// example wall's results; the print file regenerated from the print
// selection holds the table and the line graphic (golden).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "print_selection_wall.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/line_graphics_screen.h"
#include "kestravo/app/main_viewer.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/session_file.h"
#include "kestravo/app/table_screen.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/core/datapath.h"
#include "kestravo/feview/position.h"
#include "kestravo/print/print_file.h"
#include "kestravo/print/print_list.h"
#include "kestravo/print/print_regeneration.h"
#include "kestravo/print/print_views.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/view/picture_refresh.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/xy_plot.h"
#include "platform/widgets/zelkgrft.h"
#include "platform/window/zelkwin.h"
#include "support/golden.h"

namespace kestravo {
namespace {

namespace fs = std::filesystem;

class PrintSelectionScreens : public apptest::PrintSelectionWall {
 protected:
  void SetUp() override {
    apptest::PrintSelectionWall::SetUp();
    ASSERT_NE(viewerState().objectSelection, nullptr);
    ASSERT_NE(viewerState().lineSelection, nullptr);
  }
  // The first item of the tree whose object passes.
  static geometry::GeoGroup* findGroup(TreeView* tree, bool (*passes)(geometry::GeoGroup*)) {
    struct Find {
      bool (*passes)(geometry::GeoGroup*);
      geometry::GeoGroup* found = nullptr;
    } f{passes};
    applyToTreeViewElements(tree, 0, 0, [](TreeViewItem** i, void* d, int) {
      auto& f = *static_cast<Find*>(d);
      auto* object = static_cast<geometry::Geometric*>((*i)->data);
      geometry::GeoGroup* g = object ? object->asGroup() : nullptr;
      if (!f.found && g && f.passes(g)) f.found = g;
      return 1;
    }, &f);
    EXPECT_NE(f.found, nullptr);
    return f.found;
  }
  // The "Drucken" dialog's button k (4..7) below the print button at
  // (x, y); apart from an earlier click by more than a double click's time.
  static std::string printDialog(int printX, int k) {
    const PixelPoint p = toolButtonPosition(1);
    const std::string at = std::to_string(p.x + 4 + 36 * (k - 4) + 17) + " " + std::to_string(p.y + 35 + 23 + 16);
    return "wait 1000\nclick " + std::to_string(printX) + " " + std::to_string(p.y + 19) + "\nmove " + at +
           "\nclick " + at + "\n";
  }
  static constexpr const char* storeSteps = "sheet \"in Druckauswahl speichern\"\nbutton 2\n";
};

TEST_F(PrintSelectionScreens, TheThirdButtonStoresTableAndLineGraphic) {
  // The table of the wall.
  geometry::GeoGroup* wall = findGroup(viewerState().objectSelection->tree->view, [](geometry::GeoGroup* g) {
    ui::ViewSelectionList* tables = appSelectionList(g, 0, 0);
    return tables && tables->count > 0;
  });
  ASSERT_NE(wall, nullptr);
  const int tablePrintX = toolButtonPosition(0).x + 37 + 17;
  // Printing into the print selection off: the table goes into the print
  // file after the question how.
  ui::setPrintToSelection(0);
  viewerSession().viewerMode = VIEWER_MODE_TABLES;
  viewerState().commandGroup = wall;
  zktest::load_script("move 300 300\n" + printDialog(tablePrintX, 6) +
                      "sheet \"Druckdatei erstellen\"\nbutton 3\nmenu \"Ende Tabellen\"\n");
  runTableScreen();
  EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken";
  const std::string appended = zktest::read_file(dataFileName(printFileName));
  EXPECT_NE(appended.find("#CONTENTS\n ausgew\x84hlte Grafiken/Tabellen"), std::string::npos);
  EXPECT_GT(appended.size(), 200u);
  EXPECT_FALSE(fs::exists(dataFileName("PRLT")));
  fs::remove(dataFileName(printFileName));

  // On: the third button stores the table as a print view.
  ui::setPrintToSelection(1);
  zktest::load_script("move 300 300\n" + printDialog(tablePrintX, 6) + storeSteps +
                      "menu \"Ende Tabellen\"\n");
  runTableScreen();
  EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken";

  // The line graphic of a beam.
  geometry::GeoGroup* beam = findGroup(viewerState().lineSelection->tree->view, [](geometry::GeoGroup* g) {
    if (!g->isKindOf(feview::FEViewPosition::desc)) return false;
    ui::ViewSelectionList* plots = appSelectionList(g, 3, 0);
    return plots && plots->count > 0;
  });
  ASSERT_NE(beam, nullptr);
  viewerSession().viewerMode = VIEWER_MODE_LINE_GRAPHICS;
  viewerState().commandGroup = beam;
  zktest::load_script(printDialog(toolButtonPosition(1).x + 17, 6) + storeSteps + "menu \"Ende Liniengrafik\"\n");
  runLineGraphics();
  EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken";

  // The heading, the table and the line graphic, each with its group.
  QMU_KEYDATA c;
  PrintListEntry entry;
  std::vector<std::pair<uint32_t, geometry::Geometric*>> stored;
  for (bool more = firstPrintListEntry(&c, &entry); more; more = nextPrintListEntry(&c, &entry))
    stored.emplace_back(entry.kind, entry.object.found);
  releasePrintListEntry(&entry);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].first, uint32_t(PRINT_HEADING));
  EXPECT_EQ(stored[1], std::make_pair(uint32_t(PRINT_TABLE), static_cast<geometry::Geometric*>(wall)));
  EXPECT_EQ(stored[2], std::make_pair(uint32_t(PRINT_LINE_GRAPHICS), static_cast<geometry::Geometric*>(beam)));

  // The print file made again from them.
  viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  viewerState().commandGroup = world;
  EXPECT_TRUE(updatePrintFile());
  const std::string printed = zktest::read_file(dataFileName(printFileName));
  EXPECT_EQ(zktest::first_out_of_order(printed, {"#CONTENTS\n ausgew\x84hlte Grafiken/Tabellen", "#SHOWTABLE",
                                                 "Stabzug 1 Wand", "#SHOWXYPLOT"}),
            "");
  EXPECT_GOLDEN_IN("kestravo/app", "print_selection_screens.OLI", printed);
  // The display is the one before, and the mode loop is asked to restore it
  // once more.
  EXPECT_EQ(viewerSession().viewerMode, int(VIEWER_MODE_GRAPHIC));
  EXPECT_EQ(viewerState().commandGroup, world);
  EXPECT_EQ(viewerState().flags, int(VIEWER_FLAG_RESTORE_SELECTION));
  runScreenRequests();
  EXPECT_EQ(viewerSession().viewerMode, int(VIEWER_MODE_GRAPHIC));

  // The table screen's "Druckansicht laden" brings the line graphic back:
  // the screen returns, and the mode loop restores it.
  viewerSession().viewerMode = VIEWER_MODE_TABLES;
  viewerState().commandGroup = wall;
  zktest::load_script("move 300 300\nmenu \"Druckauswahl\" \"Druckansicht laden\"\nset #1 1\n");
  runTableScreen();
  EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken";
  EXPECT_EQ(viewerState().flags, int(VIEWER_FLAG_RESTORE_SELECTION));
  runScreenRequests();
  EXPECT_EQ(viewerSession().viewerMode, int(VIEWER_MODE_LINE_GRAPHICS));
  EXPECT_EQ(viewerState().commandGroup, beam);
}

}  // namespace
}  // namespace kestravo
