// The graphic view's loop driven headless: a desktop menu command, a
// tool-bar button, the context menu and a double-click pick each reach
// their handlers; the loop leaves on a raised flag, on a mode change and
// when no result set is left.
#include "kestravo/app/graphic_view_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/status_panel.h"
#include "kestravo/feview/part.h"
#include "kestravo/app/tool_bar.h"
#include "kestravo/app/tool_bar_geometry.h"
#include "kestravo/feview/feview_test_util.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/view_menu.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "platform/window/sheet_internal.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

using feview_test::q;

std::vector<std::string> happened;
void menuEntry() { happened.push_back("menu"); }
void leaveByFlag() { viewerState().flags |= VIEWER_FLAG_RELAYOUT; }
void leaveByMode() { viewerSession().viewerMode = VIEWER_MODE_TABLES; }
void leaveWithoutSet() { viewerState().currentResultSet = nullptr; }
void pick(int x, int y) { happened.push_back("pick " + std::to_string(x) + " " + std::to_string(y)); }

class GraphicView : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    setupScreen();
    static feview::FEViewPart shown{1, "System"};
    showSelectionInfo(&shown);  // the info fields show a group that lives
    happened.clear();
    for (int i = 1; i <= 3; ++i)
      dir_.write("L" + std::to_string(i) + ".QTV",
                 "KESTRAVO 200\n" + std::to_string(i) + " " + q("Lastfall " + std::to_string(i)) + "\n1 0\n");
    const std::string prefix = dir_.path() + "/";
    list_ = new feview::FEViewLayerList(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr,
                                        nullptr);
    cases_ = list_->addLayerType(7, "Lastfall", "L*.QTV", false);
    viewerState().currentResultSet = ui::buildLayerMenu(cases_->layerAt(0), &results_);
    rows_[0].init("Eintrag", "", -1, nullptr, menuEntry, 1, nullptr);
    rows_[1].init("Fahne", "", -1, nullptr, leaveByFlag, 1, nullptr);
    rows_[2].init("Tabellen", "", -1, nullptr, leaveByMode, 1, nullptr);
    rows_[3].init("Leer", "", -1, nullptr, leaveWithoutSet, 1, nullptr);
    for (ui::ViewMenuRow& row : rows_) menu_.addRow(&row);
    viewerState().appMenu = &menu_;
    viewerState().desktopMenuFlag = 1;
    viewerState().pickHook = pick;
    viewerState().flags = 0;
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  }
  void TearDown() override {
    ui::releaseLayerMenu();
    delete list_;
    viewerState() = ViewerState{};
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    zktest::close_headless_screen();
  }

  feview_test::TempDir dir_;
  feview::FEViewLayerList* list_ = nullptr;
  feview::FEViewLayerType* cases_ = nullptr;
  ui::ViewMenu results_, menu_;
  ui::ViewMenuRow rows_[4];
};

TEST_F(GraphicView, MenuButtonContextMenuAndPickReachTheirHandlers) {
  const ToolBarPlaces places = toolBarPlaces();
  const int nextX = places.layerArea.x0 + 8 * places.layerChars + 16 + 5;
  const int nextY = places.layerArea.y0 + 30 + 4;
  const std::string png = zktest::screenshot_path("kestravo_app", "graphic_view.png");
  zktest::load_script("screenshot \"" + png + "\"\n" +
                      "menu \"Eintrag\"\n" +                                        // the desktop's menu bar
                      "click " + std::to_string(nextX) + " " + std::to_string(nextY) + "\n" +  // next result set
                      "rclick 400 300\nmenu \"Eintrag\"\n" +                         // the context menu
                      "dclick 410 320\n" +                                           // a pick
                      "menu \"Fahne\"\n");
  graphicViewLoop();
  EXPECT_EQ(happened, (std::vector<std::string>{"menu", "menu", "pick 410 320"}));
  EXPECT_EQ(list_->current(), cases_->layerAt(1));
  EXPECT_EQ(toolBarState().built, 0);  // left through the raised flag
  EXPECT_EQ(viewerState().flags, int(VIEWER_FLAG_RELAYOUT));
}

// The view's menu opens from the keyboard with its first entry marked:
// F10 and Enter run "Eintrag"; the Menu key (as Shift+F10), Down and Enter
// run "Fahne", which leaves. Esc asks whether to end the visualiser (here
// cancelled, so the loop goes on).
TEST_F(GraphicView, TheViewsMenuOpensFromTheKeyboard) {
  zktest::load_script("key F10\nkey Enter\n"
                      "key Esc\nbutton 26\n"
                      "key Menu\nkey Down\nkey Enter\n");
  graphicViewLoop();
  EXPECT_EQ(happened, (std::vector<std::string>{"menu"}));
  EXPECT_EQ(viewerState().flags, int(VIEWER_FLAG_RELAYOUT));
  EXPECT_EQ(zw::peek_step(), nullptr);
}

// Keyboard alone on the tool bar: Tab moves the keyboard place from the
// first command button on and Shift+Tab back; Enter and the space bar press
// the button it stands on: "Ende" asks whether to end (cancelled twice).
TEST_F(GraphicView, TheToolBarIsWorkedByTabEnterAndSpace) {
  std::vector<int> places;
  zw::register_verb("place", [&places](const zw::ScriptStep&, const std::string&) {
    const zw::Sheet* s = zw::current_sheet();
    places.push_back(s && s->key_focus.control ? s->key_focus.control->handle : 0);
    return true;
  });
  const std::string cancelEnd = "sheet \"Einstellungen\"\nbutton 26\n";
  zktest::load_script("key Tab\nplace\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nplace\n"
                      "key Shift+Tab\nplace\nkey Tab\nkey Enter\n" + cancelEnd + "place\nkey Space\n" + cancelEnd +
                      "menu \"Fahne\"\n");
  graphicViewLoop();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(viewerState().flags, int(VIEWER_FLAG_RELAYOUT));
  // The handles of a torn-down bar stay in its state.
  const ToolBarState& bar = toolBarState();
  EXPECT_EQ(places, (std::vector<int>{bar.properties, bar.end, bar.help, bar.end}));
  EXPECT_NE(bar.properties, bar.end);
}

// Every right-click on the picture opens the view's menu, also when its
// release has already come when the loop looks (the tool bar's check takes
// it), as with a quick click in a window: "quick" gives the press and its
// release at once, without a move before. Three right-clicks, a status line
// cleared by each press, three menus.
TEST_F(GraphicView, EveryRightClickOpensTheViewsMenu) {
  viewerState().contextMenuHook = [] {
    happened.push_back("context");
    PrintMessage("Die Grafik wurde in der Druckauswahl gespeichert.");
  };
  zw::register_verb("quick", [](const zw::ScriptStep& step, const std::string&) {
    const int x = std::stoi(step.args.at(0)), y = std::stoi(step.args.at(1));
    zw::push_event({zw::EventType::MouseDown, x, y, 2, 0, 0});
    zw::push_event({zw::EventType::MouseUp, x, y, 2, 0, 0});
    return true;
  });
  PrintMessage("Die Grafik wurde in der Druckauswahl gespeichert.");
  zktest::load_script("move 400 300\nquick 400 300\nquick 420 310\nquick 440 320\nmenu \"Fahne\"\n");
  graphicViewLoop();
  PrintMessage(nullptr);
  EXPECT_EQ(happened, (std::vector<std::string>{"context", "context", "context"}));
  EXPECT_EQ(viewerState().flags, int(VIEWER_FLAG_RELAYOUT));
}

TEST_F(GraphicView, LeavesOnAModeChangeAndWithoutResultSet) {
  zktest::load_script("menu \"Tabellen\"\n");
  graphicViewLoop();
  EXPECT_EQ(viewerSession().viewerMode, int(VIEWER_MODE_TABLES));
  EXPECT_EQ(toolBarState().built, 0);
  viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  zktest::load_script("menu \"Leer\"\n");
  graphicViewLoop();
  EXPECT_EQ(viewerState().currentResultSet, nullptr);
  // Without a result set the loop does not wait at all.
  graphicViewLoop();
  EXPECT_EQ(toolBarState().built, 0);
}

}  // namespace
}  // namespace kestravo
