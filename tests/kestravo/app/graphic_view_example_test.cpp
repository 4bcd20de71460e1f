// The graphic view on the example wall's results, read as the start-up reads
// them, run headless from a script: the tool bar with the picture, a desktop
// menu command, a tool-bar button, the context menu and a double-click pick
// each reach their handlers, and a mode change ends the view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "example_wall.h"
#include "kestravo/app/graphic_view_loop.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/status_panel.h"
#include "kestravo/app/tool_bar.h"
#include "kestravo/app/tool_bar_geometry.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/view_props.h"
#include "platform/window/message.h"

namespace kestravo {
namespace {

class ExampleGraphicView : public apptest::ExampleWall {
 protected:
  void SetUp() override {
    apptest::ExampleWall::SetUp();
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    setupScreen();
    viewerState().appMenu = &graphicViewMenuBar();
    viewerState().resultSetMenu = &resultSetMenu();
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  }
  void TearDown() override {
    ui::releaseLayerMenu();
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    apptest::ExampleWall::TearDown();
  }
  static std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
};

TEST_F(ExampleGraphicView, ScriptReachesEveryHandlerAndAModeChangeEndsIt) {
  // The first result set of the engine's catalogue (the nested list).
  feview::FEViewLayer* first = nullptr;
  for (feview::FEViewLayer* layer : layers)
    if (!first && layer->isValid() && layer->parent()->parent() != list.get()) first = layer;
  ASSERT_NE(first, nullptr);
  viewerState().currentResultSet = ui::buildLayerMenu(first, viewerState().resultSetMenu);
  ASSERT_EQ(viewerState().currentResultSet, first);
  ASSERT_NE(viewerState().currentView, nullptr);
  ASSERT_GE(ui::layerMenuState().resultCount, 2);
  // The switch was told: plan view (already applied), switch inactive.
  EXPECT_EQ(toolBarState().threeDFlag, 0);
  EXPECT_EQ(toolBarState().switchActivity, -1);

  const ToolBarPlaces places = toolBarPlaces();
  const std::string next = at(places.layerArea.x0 + 8 * places.layerChars + 21, places.layerArea.y0 + 34);
  const PixelRect& p = screenLayout.pictureRect;
  const std::string corner = at(p.x0 + 4, p.y0 + 4);
  const std::string png = zktest::screenshot_path("kestravo_app", "example_graphic_view.png");
  zktest::load_script("screenshot \"" + png + "\"\n" +
                      // a desktop menu command
                      "menu \"Informationen\" \"Speicherbelegung\"\nanswer ok \"Hauptspeicher\"\n" +
                      // a tool-bar button: the next result set
                      "click " + next + "\n" +
                      // the context menu
                      "rclick " + corner + "\nmenu \"Informationen\" \"Speicherbelegung\"\n" +
                      "answer ok \"Hauptspeicher\"\n" +
                      // a double click where no object is
                      "dclick " + corner + "\nstatus \"Kein Objekt gefunden\"\n" +
                      // the tables: the mode changes
                      "menu \"Darstellung\" \"Tabellen\"\n");
  graphicViewLoop();
  EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken";
  EXPECT_EQ(viewerSession().viewerMode, int(VIEWER_MODE_TABLES));
  EXPECT_EQ(toolBarState().built, 0);
  EXPECT_EQ(list->current(), ui::findNthLayer(ui::layerMenuState().currentLevel, 1));
  EXPECT_EQ(viewerState().currentResultSet, list->current());
  // The view was drawn: the picture area holds more than its background.
  EXPECT_GT(zktest::dark_pixels(png), 0u);
}

}  // namespace
}  // namespace kestravo
