// What every floating window of the graphic view shares (the legends, the
// view panel): the window is bound to a property object and that object's
// selection list, shows the list's rows in a string list, and exists as a
// library window (open or iconised) from open until close or the next open.
// Its place and shown state go through the floating-window table: saved
// right before the window is removed, asked for when it is defined.
#pragma once

#include "kestravo/ui/selection_list.h"
#include "platform/window/movewin.h"

namespace kestravo {

struct FloatingWindow {
  // What the kind gives: its slot in the floating-window table, its icons
  // (20 x 20, 3 bytes a row) and the library's build and redraw callbacks.
  int index = 0;
  const unsigned char* icon = nullptr;
  const unsigned char* iconHot = nullptr;
  MOVE_WIN_FCT build = nullptr;
  MOVE_WIN_FCT redraw = nullptr;

  // The state while bound.
  void* props = nullptr;               // not owned
  ui::ViewSelectionList* list = nullptr;  // not owned
  int handle = -1;
  bool open = false;
  int current = 0;  // the list's current row among its shown rows
  int shown = 0;    // the list's shown rows
  ui::SelectionTexts texts;
  int stringList = 0;  // control handle, 0 until built
};

// The header height: 15 when the library draws the title bar, else 0.
int floatingHeaderHeight();

// Saves the window's place and state, removes it, frees the texts and drops
// the bindings; nothing when it is not open.
void closeFloatingWindow(FloatingWindow& w);
// Binds the object and its list and takes the list's current row and shown
// count; without object or list the bindings are dropped and false returned.
bool bindFloatingWindow(FloatingWindow& w, void* props, ui::ViewSelectionList* list);
// Defines the (bound) window at its icon place with the kind's callbacks and
// shows it when it was open last time and the shell does not keep new
// windows hidden.
void defineFloatingWindow(FloatingWindow& w);
// The window is open and shown as a window (not an icon).
bool floatingWindowShown(const FloatingWindow& w);
// Rebuilds the string list's texts with the display flag; the list is active
// when it has a shown row.
void fillFloatingList(FloatingWindow& w, int32_t flags);
// A pick in the string list: the picked shown row becomes the list's current
// row.
void selectPickedRow(FloatingWindow& w);

}  // namespace kestravo
