/*
 * Carries a floating window from binding to closing. Binding gives it the list's current row and
 * shown count, defining creates the library window and marks it open, and closing undoes both. The
 * handle is kept twice, in the struct and in the floating-window table, and both copies are set
 * and reset together; -1 stands for no window.
 */
#include "kestravo/app/floating_window.h"

#include <algorithm>

#include "kestravo/app/floating_positions.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/state/viewer_state.h"
#include "platform/window/sheet.h"

namespace kestravo {

int floatingHeaderHeight() { return screenLayout.moveWinTitleHeight; }

void closeFloatingWindow(FloatingWindow& w) {
  if (!w.open) return;
  saveMoveWinState(w.index);
  Undefined_Move_Win(w.handle);
  setMoveWinHandle(w.index, -1);
  w.handle = -1;
  w.texts.reset();
  w.props = nullptr;
  w.list = nullptr;
  w.stringList = 0;
  w.open = false;
}

bool bindFloatingWindow(FloatingWindow& w, void* props, ui::ViewSelectionList* list) {
  w.props = props;
  w.list = props ? list : nullptr;
  // A null props has already made the list null on the line above, so this one test covers both
  // missing arguments and leaves neither pointer set.
  if (!w.list) {
    w.props = nullptr;
    return false;
  }
  // A negative index from shownIndexOf becomes row 0.
  w.current = std::max(0, w.list->shownIndexOf(w.list->current));
  w.shown = w.list->shownCount();
  return true;
}

void defineFloatingWindow(FloatingWindow& w) {
  const geometry::PixelPoint icon = moveWinIconPosition(w.index);
  w.handle = Define_Move_Win(0, w.icon, w.iconHot);
  setMoveWinHandle(w.index, w.handle);
  Set_Move_Win_Panel_Control(w.handle, icon.x, icon.y, w.build, w.redraw);
  w.open = true;
  if (moveWinWasOpen(w.index) && !viewerState().hideFlag) Show_Move_Win(w.handle);
}

bool floatingWindowShown(const FloatingWindow& w) {
  return w.open && !Move_Win_Is_Icon(w.handle) && zw::move_win_visible(w.handle);
}

void fillFloatingList(FloatingWindow& w, int32_t flags) {
  w.texts.reset();
  if (!w.list) return;
  w.texts = w.list->fillStringList(w.stringList, &w.current, flags);
  w.shown = w.list->shownCount();
  Change_Activity_PS(w.stringList, w.shown > 0 ? 1 : -1);
}

void selectPickedRow(FloatingWindow& w) {
  if (w.list) w.list->select(w.list->rowOfShown(w.current));
}

}  // namespace kestravo
