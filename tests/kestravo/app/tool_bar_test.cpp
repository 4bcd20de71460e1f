// The tool bar of the graphic view driven headless: its controls and
// pictures on an 860 x 635 screen, the scroll area's margin rule, the
// rotation control on the visualiser's clock, the 3D switch and the named
// display settings of the desktop archive.
#include "kestravo/app/tool_bar.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "kestravo/app/screen_setup.h"
#include "kestravo/app/status_panel.h"
#include "kestravo/app/tool_bar_geometry.h"
#include "kestravo/app/viewer_session.h"
#include "platform/window/keyboard.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_internal.h"
#include "kestravo/feview/part.h"
#include "kestravo/core/clock.h"
#include "kestravo/core/datapath.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/spinners.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/view_settings.h"
#include "kestravo/ui/desktop_archive_place.h"
#include "platform/runtime/crt.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

using geometry::PixelRect;

// Pixels of a drawn extent over a picture area: the extent widened to the
// area, the margin 10 % of the larger side but at least 100, the origin at
// which the area shows the extent where it was drawn (never below 0).
TEST(ToolBar, ScrollAreaGeometry) {
  struct Case {
    PixelRect drawn, area;
    int margin, width, height, originX, originY;
  };
  const Case cases[] = {
      // 300 x 200: 10 % would be 30.
      {{0, 0, 299, 199}, {0, 0, 99, 99}, 100, 500, 400, 100, 100},
      // 2000 x 500: 200 on each side.
      {{10, 20, 2009, 519}, {50, 60, 149, 159}, 200, 2400, 900, 240, 240},
      // 100 x 50 inside a 400 x 300 area: widened symmetrically first.
      {{100, 100, 199, 149}, {0, 0, 399, 299}, 100, 600, 500, 150, 125},
      // Far right and down of the area: the origin stays at 0.
      {{1000, 900, 1999, 1899}, {0, 0, 99, 99}, 100, 1200, 1200, 0, 0},
  };
  for (const Case& c : cases) {
    const ScrollGeometry g = scrollGeometry(c.drawn, c.area);
    EXPECT_EQ((std::vector<int>{g.margin, g.width, g.height, g.originX, g.originY}),
              (std::vector<int>{c.margin, c.width, c.height, c.originX, c.originY}))
        << c.drawn.x0 << "," << c.drawn.y0 << " " << c.drawn.x1 << "," << c.drawn.y1;
  }
}

class ToolBarScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    setupScreen();
    // The info fields show a group kept from before: one that lives.
    static feview::FEViewPart shown{1, "System"};
    showSelectionInfo(&shown);
    zw::register_verb("clock", [](const zw::ScriptStep& step, const std::string&) {
      advanceClockForTest(std::stoll(step.args.at(0)));
      return true;
    });
  }
  void TearDown() override {
    holdClockForTest(false);
    tearDownToolBar();
    viewerState().currentView = nullptr;
    viewerState().componentLists[DISPLAY_DEFORMATION] = nullptr;
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    zktest::close_headless_screen();
  }
};

TEST_F(ToolBarScreen, ControlsPicturesInfoFieldsAndSpinner) {
  buildToolBar();
  const ToolBarState& b = toolBarState();
  ASSERT_EQ(b.built, 1);
  const std::vector<int> ids = {b.properties,
                                b.print,
                                b.loadPrintView,
                                b.printListManager,
                                b.help,
                                b.end,
                                b.modeSelector,
                                b.rotateUp,
                                b.rotateRight,
                                b.rotateDown,
                                b.rotateLeft,
                                b.zoomAutomatic,
                                b.zoomBack,
                                b.zoomRectangle,
                                b.objectSelection,
                                b.verticalSlider,
                                b.horizontalSlider,
                                b.scrollArea};
  for (int id : ids) EXPECT_GT(id, 0);
  EXPECT_EQ(b.threeDSwitch, -1);  // never registered
  EXPECT_EQ(toolBarFixedWidth(), 503);
  EXPECT_EQ(toolBarIdentification(), 222);

  // Four info fields over the status line: (w - 6) / 4 wide, 2 apart, the
  // last to the right edge.
  const PixelRect& status = screenLayout.statusRect;
  const int width = (status.x1 - status.x0 + 1 - 6) / 4;
  ASSERT_GE(infoFields().count, 4);
  for (int k = 0; k < 4; ++k) {
    const PixelRect& r = infoFields().field(k)->rect;
    EXPECT_EQ(r.x0, status.x0 + k * (width + 2)) << k;
    EXPECT_EQ(r.x1, k == 3 ? status.x1 : status.x0 + k * (width + 2) + width - 1) << k;
    EXPECT_EQ(r.y0, status.y0);
  }
  const PixelPoint spin = screenLayout.spinnerPos;
  EXPECT_EQ(ui::spinner(0).state, ui::SPINNER_RUNNING);
  EXPECT_EQ(ui::spinner(0).x, spin.x + 7);

  const std::string png = zktest::screenshot_path("kestravo_app", "tool_bar.png");
  ASSERT_TRUE(zw::save_screenshot(png));
  // The three pictures were found.
  for (const std::string& line : zw::trace_lines()) EXPECT_EQ(line.find("picture-missing"), std::string::npos) << line;

  // Without a view the view buttons are handled and do nothing.
  for (int id : {b.zoomAutomatic, b.zoomBack, b.zoomRectangle, b.rotateUp}) EXPECT_EQ(toolBarAction(id), 1);
  EXPECT_EQ(toolBarAction(987654), 0);
  // "Druckansicht laden" runs the menu's command, which finds no print
  // selection here.
  PrintMessage("");
  EXPECT_EQ(toolBarAction(b.loadPrintView), 1);
  EXPECT_NE(zw::status_line().find("Es existieren keine Druckansichten."), std::string::npos);
  // "Druckauswahl bearbeiten" asks the main loop for the print-list manager.
  viewerState().flags = 0;
  EXPECT_EQ(toolBarAction(b.printListManager), 1);
  EXPECT_EQ(viewerState().flags, VIEWER_FLAG_PRINT_LIST_MANAGER);
  viewerState().flags = 0;
  tearDownToolBar();
  EXPECT_EQ(toolBarState().built, 0);
  EXPECT_EQ(toolBarAction(b.zoomAutomatic), 0);
}


// Tab runs through the tool bar in reading order: the six command buttons,
// the four zoom buttons left to right (object selection, zoom rectangle,
// previous and automatic window), the rotation control row by row (up,
// left, right, down) where a 3D view turns, the screen modes (graphic,
// line graphics, tables), whose arrow keys change the mode as a click on
// its symbol does; the result-set selector at the right follows.
TEST_F(ToolBarScreen, TabFollowsTheToolBarsReadingOrder) {
  for (const int threeD : {0, 1}) {
    set3DViewFlag(threeD);
    buildToolBar();
    const ToolBarState& b = toolBarState();
    std::vector<int> expected = {b.properties, b.print, b.loadPrintView, b.printListManager, b.help, b.end,
                                 b.objectSelection, b.zoomRectangle, b.zoomBack, b.zoomAutomatic};
    if (threeD) expected.insert(expected.end(), {b.rotateUp, b.rotateLeft, b.rotateRight, b.rotateDown});
    expected.push_back(b.modeSelector);
    std::vector<int> reached;
    for (size_t k = 0; k < expected.size(); ++k) {
      Key_to_Prop_Sheet(9);
      const zw::Sheet* s = zw::current_sheet();
      reached.push_back(s && s->key_focus.control ? s->key_focus.control->handle : 0);
    }
    EXPECT_EQ(reached, expected) << "3D " << threeD;
    // Right and Left step the mode, stopping at the ends.
    viewerSession().viewerMode = 0;
    for (const auto& [key, mode] : {std::pair{333, 1}, std::pair{333, 2}, std::pair{333, 2}, std::pair{331, 1}}) {
      EXPECT_EQ(Key_to_Prop_Sheet(key), 1);
      EXPECT_EQ(viewerSession().viewerMode, mode) << key;
    }
    viewerSession().viewerMode = 0;
    tearDownToolBar();
  }
}

TEST_F(ToolBarScreen, CompactToolBarTakesActivitiesAndGivesItsIds) {
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, 0);
  ToolBarButtons in;
  in.modeSelector = 0;  // no result-set selector
  in.print = -1;
  in.printListManager = -1;
  ToolBarButtons out{-1, -1, -1, -1, -1, -1, -1};
  buildCompactToolBar(&in, &out);
  Activate_Prop_Sheet();
  for (int id : {out.modeSelector, out.properties, out.end, out.help, out.print, out.loadPrintView,
                 out.printListManager})
    EXPECT_GT(id, 0);
  EXPECT_EQ(ActivState_of_Button_PS(out.properties), 1);
  EXPECT_EQ(ActivState_of_Button_PS(out.print), 0);
  EXPECT_EQ(ActivState_of_Button_PS(out.printListManager), 0);
  EXPECT_EQ(ActivState_of_Button_PS(out.end), 1);
  const std::string png = zktest::screenshot_path("kestravo_app", "compact_tool_bar.png");
  ASSERT_TRUE(zw::save_screenshot(png));
  Undefine_Prop_Sheet();
  // Without ids wanted and without activities: all active.
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, 0);
  buildCompactToolBar(nullptr, nullptr);
  Activate_Prop_Sheet();
  EXPECT_EQ(ActivState_of_Button_PS(toolBarState().print), 1);
  Undefine_Prop_Sheet();
}

// A view over an empty scene with its display settings.
class ToolBarView : public ToolBarScreen {
 protected:
  void SetUp() override {
    ToolBarScreen::SetUp();
    view.scene = new view::ViewScene(0, 1e-6f);
    view.scene->setWindow({0, 0}, {100, 100});
    view.scene->setPixelRect({35, 48}, {839, 596});
    viewerState().currentView = &view;
  }
  zktest::ViewSettings settings{1};
  view::ViewProps view{&settings.system, &settings.printer, 0, 0};
};

// Elevation steps stop at 90, the azimuth wraps; the viewport's mirror
// bits reverse the steps. Held, the control turns at once and then every
// 70 ms until the release.
TEST_F(ToolBarView, RotationClampsWrapsAndRepeatsOnTheClock) {
  holdClockForTest(true);
  settings.system.azimuth = 355;
  settings.system.elevation = 88;
  view.scene->viewport.flags &= ~(2 | 4);
  M_LEFT = 0;
  rotateControl(5, 10);
  EXPECT_FLOAT_EQ(settings.system.elevation, 90);
  EXPECT_FLOAT_EQ(settings.system.azimuth, 5);
  EXPECT_EQ(view.redraw, 1);
  rotateControl(-5, -10);
  EXPECT_FLOAT_EQ(settings.system.elevation, 85);
  EXPECT_FLOAT_EQ(settings.system.azimuth, 355);
  view.scene->viewport.flags = (view.scene->viewport.flags & ~(2 | 4)) | 2 | 4;
  rotateControl(-200, 20);
  EXPECT_FLOAT_EQ(settings.system.elevation, 90);
  EXPECT_FLOAT_EQ(settings.system.azimuth, 335);
  view.scene->viewport.flags &= ~(2 | 4);

  // Held: now, at 70 ms, then at 140 and 210 ms; the release ends it.
  settings.system.azimuth = 0;
  settings.system.elevation = 0;
  view.scene->viewport.flags &= ~(2 | 4);
  M_LEFT = 1;
  zktest::load_script("clock 69\ntick\nclock 1\ntick\nclock 140\ntick\nrelease 400 300\n");
  rotateControl(0, 5);
  EXPECT_FLOAT_EQ(settings.system.azimuth, 20);
  EXPECT_EQ(M_LEFT, 0);
}

// Plan view while the deformed system is shown: the deformed display goes
// and the deformation list selects "<keine Darstellung>".
TEST_F(ToolBarView, PlanViewDropsTheDeformedSystem) {
  ui::ViewSelectionListRow none("<kein>", "<keine Darstellung>", ui::COMP_NONE, 1, nullptr, nullptr);
  ui::ViewSelectionListRow w("w", "Durchbiegung", 5, 1, nullptr, nullptr);
  ui::ViewSelectionListRow* rows[] = {&none, &w};
  ui::ViewSelectionList deformations("Deformationen", nullptr, 0, 0, 0, rows, 2);
  deformations.current = 1;
  viewerState().componentLists[DISPLAY_DEFORMATION] = &deformations;

  switch3DView(1, 1);
  EXPECT_EQ(settings.system.projectionMode, 1);
  EXPECT_EQ(toolBarState().threeDApplied, 1);
  EXPECT_EQ(toolBarState().switchActivity, 1);
  view.flags = view::viewDeformed | 0x80;
  switch3DView(3, 0);  // as the result-set switch calls it
  EXPECT_EQ(settings.system.projectionMode, 0);
  EXPECT_EQ(view.flags & (view::viewDeformed | 0x80), 0x80u);
  EXPECT_EQ(deformations.current, 0);
  EXPECT_EQ(view.redraw, 1);
  EXPECT_EQ(toolBarState().switchActivity, -1);
  // The same flag again changes nothing; activity 2 makes the switch inactive.
  deformations.current = 1;
  view.flags = view::viewDeformed | 0x80;
  switch3DView(0, 2);
  EXPECT_EQ(deformations.current, 1);
  EXPECT_EQ(toolBarState().switchActivity, 0);
  // The 3D view keeps the deformed display.
  switch3DView(1, 7);
  EXPECT_EQ(view.flags & (view::viewDeformed | 0x80), view::viewDeformed | 0x80u);
  EXPECT_EQ(toolBarState().switchActivity, 0);
  set3DViewFlag(0);
  EXPECT_EQ(toolBarState().threeDFlag, 0);
  set3DViewFlag(2);
  EXPECT_EQ(toolBarState().threeDFlag, 0);
}

// "auswählen": the current settings saved under a name of the desktop
// archive, then loaded back over changed ones.
TEST_F(ToolBarView, CopySettingsSavesAndLoadsANamedSet) {
  ui_test::DesktopArchivePlace archive;
  const std::string dir = rt::make_temp_file(rt::run_temp_dir(), "toolbar");
  std::remove(dir.c_str());
  ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
  setDataPath((dir + "/").c_str());
  settings.system.azimuth = 45;
  settings.system.elevation = 30;
  zktest::load_script("set 2 Meins\nbutton 3\n");
  copySettingsAction();
  settings.system.azimuth = 10;
  settings.system.elevation = 5;
  zktest::load_script("set 1 \"Meins\"\nbutton 4\n");
  copySettingsAction();
  EXPECT_FLOAT_EQ(settings.system.azimuth, 45);
  EXPECT_FLOAT_EQ(settings.system.elevation, 30);
  // Cancelled: nothing changes.
  settings.system.azimuth = 10;
  zktest::load_script("button 5\n");
  copySettingsAction();
  EXPECT_FLOAT_EQ(settings.system.azimuth, 10);
  setDataPath("");
  rt::remove_tree(dir);
}

}  // namespace
}  // namespace kestravo

namespace kestravo {
namespace {

// A slider drag previews the shifted scene at once; the model window moves
// only when the click ends with a tool-bar hit that is no button (a slider
// or the picture), by the world length of the drag.
TEST_F(ToolBarView, ASliderDragPreviewsAndMovesTheWindowAtTheEnd) {
  buildToolBar();
  const view::ViewWindow drawn = view.window();
  updateViewScrollArea();
  const ToolBarState& b = toolBarState();
  ASSERT_GE(b.originX, 0);
  // The applied origin is where the area settled (it keeps its origin
  // within its size, which may hold it short of the origin asked for):
  // what the area reported on the way is no move of the user, and a click
  // into the picture leaves the window as drawn.
  int areaX = -1, areaY = -1;
  Inquire_Scrollable_Area_PS(b.scrollArea, &areaX, &areaY);
  EXPECT_EQ((std::vector<int>{b.appliedX, b.appliedY, b.currentX, b.currentY}),
            (std::vector<int>{areaX, areaY, areaX, areaY}));
  EXPECT_LE(b.appliedX, b.originX);
  EXPECT_EQ(toolBarAction(b.pictureArea), 0);
  EXPECT_EQ(view.window(), drawn);
  const view::ViewWindow before = view.window();
  // The same geometry again: nothing is given to the area.
  updateViewScrollArea();
  EXPECT_EQ(b.appliedX, areaX);

  scrollAreaMoved(0, areaX + 40, areaY - 20);
  EXPECT_EQ(b.currentX, areaX + 40);
  EXPECT_EQ(b.appliedX, areaX);
  EXPECT_EQ(view.window(), before);  // only previewed

  const geometry::ViewportMap& map = view.scene->viewport;
  const geometry::Vector2D a = map.pixelToWorld({int16_t(b.appliedX), int16_t(b.appliedY)});
  const geometry::Vector2D c = map.pixelToWorld({int16_t(b.currentX), int16_t(b.currentY)});
  EXPECT_EQ(toolBarAction(b.horizontalSlider), 1);
  const view::ViewWindow after = view.window();
  EXPECT_NEAR(after.x0 - before.x0, c.x - a.x, 1e-3);
  EXPECT_NEAR(after.y1 - before.y1, c.y - a.y, 1e-3);
  EXPECT_EQ(b.appliedX, b.currentX);
  // A click into the picture after a drag ends it the same way.
  scrollAreaMoved(0, b.currentX - 10, b.currentY);
  EXPECT_EQ(toolBarAction(b.pictureArea), 0);
  EXPECT_EQ(b.appliedX, b.currentX);
  EXPECT_NE(view.window(), after);
  // A reset makes the position both origins without moving anything.
  const view::ViewWindow kept = view.window();
  scrollAreaMoved(1, 7, 9);
  EXPECT_EQ((std::vector<int>{b.appliedX, b.appliedY, b.currentX, b.currentY}), (std::vector<int>{7, 9, 7, 9}));
  EXPECT_EQ(view.window(), kept);
}

}  // namespace
}  // namespace kestravo
