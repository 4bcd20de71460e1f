#include "kestravo/app/graphic_view_loop.h"

#include "kestravo/app/floating_positions.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/tool_bar.h"
#include "kestravo/app/view_commands.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/view_menu.h"
#include "kestravo/view/view_props.h"
#include "platform/window/movewin.h"
#include "platform/window/zelkwin.h"
#include "platform/window/keyboard.h"

namespace kestravo {

namespace {

// The menus are built by their module's static initialiser before the
// program starts; naming them here links that module into every program
// that runs the graphic view.
[[maybe_unused]] const ui::ViewMenu* const graphicViewMenus = &graphicViewMenuBar();

bool leaveRequested() {
  return viewerState().flags != 0 || viewerSession().viewerMode != VIEWER_MODE_GRAPHIC || !viewerState().currentResultSet;
}

// The window keeps its size while a command runs.
template <class Run>
void withLockedWindow(Run&& run) {
  lockWindowSize();
  run();
  applyWindowMinMaxSize();
}

void showViewMenu() {
  if (viewerState().contextMenuHook) viewerState().contextMenuHook();
  else ui::showContextMenu(viewerState().appMenu);
}

// The picture's own keys: + and - zoom about the window's centre, Home fits
// the picture, the arrow keys pan it. True when the key was one of them.
bool viewKey(int key) {
  constexpr int home = 327, left = 331, right = 333;
  int dx = 0, dy = 0;
  switch (key) {
    case '+': withLockedWindow([] { zoomInCommand(); }); return true;
    case '-': withLockedWindow([] { zoomOutCommand(); }); return true;
    case home: withLockedWindow([] { autoFitCommand(); }); return true;
    case left: dx = -1; break;
    case right: dx = 1; break;
    case QMU_KEY_UP: dy = -1; break;
    case QMU_KEY_DOWN: dy = 1; break;
    default: return false;
  }
  withLockedWindow([dx, dy] { panView(dx, dy); });
  return true;
}

// The keys of the picture: F10, Shift+F10 and the Menu key open the view's
// menu (at the mouse when it stands on the picture, else in its middle),
// F1 the help, Esc asks to end the visualiser. The tool bar and the
// floating legends shown take the keyboard first, in one Tab cycle (Tab
// past the tool bar's last control goes on to the first legend's list):
// the control with the keyboard's place takes its keys (a button pressed,
// a list's choice or a slider moved reports as after a click, so the pass
// goes on to the sheet's check: false); the keys of viewKey that it does
// not take zoom and pan. True when a key was taken.
bool takeViewKey(ui::ViewMenu* menu) {
  if (hitkey() < 0) return false;
  const int key = getkey();
  if (Key_to_Prop_Sheet_and_Move_Wins(key) || key == 9 || key == QMU_KEY_SHIFT_TAB || key == 13 || key == ' ')
    return false;
  if (viewKey(key)) return true;
  if (key == QMU_KEY_F10 || key == QMU_KEY_SHIFT_F10) {
    if (!viewerState().contextMenuHook && !menu) return true;
    const PixelRect& r = screenLayout.screenRect;
    const bool onPicture = M_XPOS >= r.x0 && M_XPOS <= r.x1 && M_YPOS >= r.y0 && M_YPOS <= r.y1;
    const int x = onPicture ? M_XPOS : (r.x0 + r.x1) / 2, y = onPicture ? M_YPOS : (r.y0 + r.y1) / 2;
    Lineal_Cursor(0);
    withLockedWindow([x, y] { runContextMenuByKey(showViewMenu, x, y); });
  } else if (key == QMU_KEY_F1) {
    withLockedWindow([] { helpIndexCommand(); });
  } else if (key == 27) {
    withLockedWindow([] { endCommand(); });
  }
  return true;
}

}  // namespace

void graphicViewLoop() {
  const int mask = DOUBLE_CLICK | QMU_EV_KEY | (viewerState().desktopMenuFlag ? 0x6000002a : 0x4000002a);
  Hide_Really_All_Move_Wins();
  viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  const PixelRect& s = screenLayout.screenRect;
  pxView(s.x0, s.y0, s.x1, s.y1);
  buildToolBar();
  if (viewerState().desktopMenuFlag) QMUMenuActivity(1);
  applyWindowMinMaxSize();

  QMU_MESSAGE message;
  InitQMUMessage(&message);
  message.wait = 100;
  ui::ViewMenu* menuSet = nullptr;
  bool firstPass = true;
  while (!leaveRequested()) {
    viewerState().flags = 0;
    if (view::ViewProps* view = viewerState().currentView) {
      view->refresh();
      view->redrawIfNeeded();
    }
    if (firstPass) {
      showOpenMoveWins();
      endSessionPositions();
      firstPass = false;
    }
    ui::ViewMenu* menu = viewerState().appMenu;
    if (viewerState().desktopMenuFlag && menu) {
      const bool pending = viewerState().pendingRedrawHook && viewerState().pendingRedrawHook() != 0;
      if (pending || menu != menuSet) {
        QMUSetMenu(menu);
        menuSet = menu;
      }
    }
    const int result = GetQMUMessage(mask, &message);
    // A message in the status line lasts until the user's next press: it
    // covers the result-set fields beneath it.
    if ((result & (QMU_EV_LEFT_DOWN | QMU_EV_RIGHT_DOWN)) && !zw::status_line().empty()) PrintMessage(nullptr);
    if (viewerState().desktopMenuFlag && (result & QMU_EV_MENU)) {
      Lineal_Cursor(0);
      withLockedWindow([] { QMUExecMenu(); });
      continue;
    }
    if (takeViewKey(menu)) continue;
    // The ruler's marks are off while a floating window may move or draw
    // over them, and follow the mouse otherwise.
    if (M_LEFT) {
      Lineal_Cursor(0);
      if (Check_Move_Wins()) continue;
    }
    Lineal_Cursor(1);
    // The sheet is asked on every pass: after a left press for the control
    // under it, otherwise so that it follows the releases that the mask
    // leaves out (and takes the presses a script hands it).
    if (const int id = Quick_Check_Prop_Sheet(); id >= 0) {
      int answer = 0;
      withLockedWindow([&] { answer = toolBarAction(id); });
      if (answer > 0) continue;
      if (answer < 0) break;
    }
    // The press the message brought opens the menu even when its release
    // has already been taken (a status line cleared above, a redraw); the
    // button state alone would miss a quick click.
    if ((M_RIGHT || (result & QMU_EV_RIGHT_DOWN)) && (viewerState().contextMenuHook || menu)) {
      Lineal_Cursor(0);
      withLockedWindow([] { runContextMenu(showViewMenu); });
      continue;
    }
    if (result & DOUBLE_CLICK) {
      if (M_LEFT) GetQMUMessage(QMU_EV_LEFT_UP, nullptr);  // the release that ends it
      if (viewerState().pickHook) {
        const int x = M_XPOS, y = M_YPOS;
        withLockedWindow([x, y] {
          Lineal_Cursor(0);
          viewerState().pickHook(x, y);
        });
      }
    }
  }
  tearDownToolBar();
}

}  // namespace kestravo
