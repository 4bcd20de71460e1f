// The clip window "AUSSCHNITT" driven headless over a view: its icon, the
// window built at its default place, the refresh that follows only a
// changed automatic-fit state, each control's event and the property-sheet
// command.
#include "kestravo/app/clip_window.h"

#include <gtest/gtest.h>

#include <string>

#include "graphic_view.h"
#include "platform/window/message.h"

namespace kestravo {
namespace {

class ClipWindow : public apptest::GraphicView {
 protected:
  void TearDown() override {
    closeClipWindow();
    apptest::GraphicView::TearDown();
  }
  // Opens the window from its icon; its handle.
  int openShown() {
    openClipWindow();
    const int h = clipWindowHandle();
    Show_Move_Win(h);
    return h;
  }
  std::string press(int handle, const std::string& control) {
    return "movewin " + std::to_string(handle) + " " + control + "\n";
  }
};

// Defined as its icon; the refresh needs the shown window, the view and a
// changed state; closing forgets the window.
TEST_F(ClipWindow, RefreshFollowsOnlyAChangedAutomaticFitState) {
  EXPECT_EQ(refreshClipWindow(), 0);  // no window
  openClipWindow();
  const int h = clipWindowHandle();
  ASSERT_GT(h, 0);
  EXPECT_EQ(Move_Win_Is_Icon(h), 1);  // no stored open state is restored
  const int shown = clipWindowShownState();
  view.autoFit = uint8_t(!shown);
  EXPECT_EQ(refreshClipWindow(), 0);  // an icon
  EXPECT_EQ(clipWindowShownState(), shown);

  Show_Move_Win(h);
  ASSERT_TRUE(zw::move_win_visible(h));
  // The default place: the area's left edge - 2 (moved onto the area), the
  // area's top + 50 (the first window placed, stacking number 1); 96 wide,
  // 115 high below the library's 15-pixel bar.
  int x = 0, y = 0;
  Inquire_Move_Win_Position(h, &x, &y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 90);

  // The toggle takes the view's state once, then only its changes.
  EXPECT_EQ(refreshClipWindow(), 1);
  EXPECT_EQ(clipWindowShownState(), !shown);
  EXPECT_EQ(refreshClipWindow(), 0);
  view.autoFit = uint8_t(shown);
  EXPECT_EQ(refreshClipWindow(), 1);
  EXPECT_EQ(clipWindowShownState(), shown);
  EXPECT_EQ(refreshClipWindow(), 0);
  view.autoFit = 1;
  refreshClipWindow();
  const std::string picture = zktest::screenshot_path("clip_window", "clip_window.png");
  runScript("screenshot " + picture + "\n");
  EXPECT_GT(zktest::dark_pixels(picture), 0u);

  view.autoFit = 0;
  viewerState().currentView = nullptr;
  EXPECT_EQ(refreshClipWindow(), 0);  // no view
  viewerState().currentView = &view;
  Hide_Really_All_Move_Wins();
  EXPECT_EQ(refreshClipWindow(), 0);  // hidden
  EXPECT_EQ(clipWindowShownState(), 1);

  closeClipWindow();
  EXPECT_EQ(clipWindowHandle(), -1);
  EXPECT_EQ(refreshClipWindow(), 0);
  closeClipWindow();  // twice is harmless
}

// Fit once clears automatic fitting and the history; the previous window
// goes back to the window pushed last; the rubber rectangle zooms to the
// dragged pixels; the toggle on fits automatically, off clears only the
// flag; the plane button and unknown ids change nothing.
TEST_F(ClipWindow, EachControlActsOnTheView) {
  const int h = openShown();
  view.pushZoom({0, 0, 100, 100});
  view.zoomToWindow(20, 20, 40, 40);
  runScript(press(h, "button 4"));  // the previous window
  EXPECT_EQ(view.window(), (view::ViewWindow{0, 0, 100, 100}));
  EXPECT_EQ(view.zoomCount, 0);

  view.pushZoom({1, 2, 3, 4});
  runScript(press(h, "button 2"));  // fit once
  EXPECT_EQ(view.autoFit, 0);
  EXPECT_EQ(view.zoomCount, 0);
  EXPECT_EQ(clipWindowShownState(), 0);
  const view::ViewWindow fitted = view.window();

  // The toggle (the fifth control, reporting its handle) on: automatic fit.
  runScript(press(h, "set #5 1"));
  EXPECT_EQ(view.autoFit, 1);
  EXPECT_EQ(clipWindowShownState(), 1);
  // Off: the flag only; the window stays until the next zoom.
  view.zoomToWindow(5, 5, 6, 6);
  view.autoFit = 1;
  runScript(press(h, "set #5 0"));
  EXPECT_EQ(view.autoFit, 0);
  EXPECT_EQ(view.window(), (view::ViewWindow{5, 5, 6, 6}));
  EXPECT_EQ(clipWindowShownState(), 0);

  // The rubber rectangle (its button clicked at (127, 140): the window at
  // (100, 90), its contents from y 105, the button at (+12, +23) 32 x 25)
  // from (300, 300) to (500, 400): the window (299.5 / 9.99, 299.5 / 9.99)-
  // (499.5 / 9.99, 399.5 / 9.99).
  unitWindow();
  runScript("click 127 140\npress 300 300\nmove 400 350\nrelease 500 400\n");
  const view::ViewWindow w = view.window();
  EXPECT_NEAR(w.x0, 299.5 / 9.99, 1e-3);
  EXPECT_NEAR(w.y1, 399.5 / 9.99, 1e-3);
  EXPECT_EQ(view.zoomCount, 1);
  (void)fitted;

  // The inactive plane button and an unknown control change nothing.
  const view::ViewWindow before = view.window();
  clipWindowEvent(clipPlaneButton);
  EXPECT_EQ(view.window(), before);
  EXPECT_EQ(zw::status_line(), "");
  clipWindowEvent(77);
  EXPECT_NE(zw::status_line().find("unknown event ???"), std::string::npos) << zw::status_line();
  EXPECT_EQ(view.window(), before);
  EXPECT_EQ(view.autoFit, 0);
}

// Without a view every control is skipped and the toggle keeps what the user
// set.
TEST_F(ClipWindow, WithoutAViewTheControlsDoNothing) {
  const int h = openShown();
  viewerState().currentView = nullptr;
  view.autoFit = 1;
  const view::ViewWindow before = view.window();
  runScript(press(h, "button 2") + press(h, "set #5 0"));
  EXPECT_EQ(view.autoFit, 1);
  EXPECT_EQ(view.window(), before);
  EXPECT_EQ(clipWindowShownState(), 0);
}

int sheetsOpened = 0;
void countSheet(view::ViewProps*) { ++sheetsOpened; }

TEST_F(ClipWindow, PropertySheetCommandCallsTheViewsHook) {
  sheetsOpened = 0;
  openViewPropertySheet();  // no hook: nothing
  view.propertySheetHook = countSheet;
  openViewPropertySheet();
  EXPECT_EQ(sheetsOpened, 1);
  viewerState().currentView = nullptr;
  openViewPropertySheet();
  EXPECT_EQ(sheetsOpened, 1);
}

}  // namespace
}  // namespace kestravo
