// Where the graphic view's floating windows stand: for the nine windows
// (0 result-set list, 1 clip window, 2 to 6 the legends of contours,
// deformation, vectors, numbers and limit lines, 7 unused, 8 the view panel)
// the position and shown state read from the session file or saved when a
// window was last removed, the stacking slot that decides the default place,
// and the library handle while the window exists.
//
// A window without a remembered place opens at the left edge of the picture
// right of the ruler's band, 50 pixels below the previous one (in the order windows are first placed);
// its icon sits in a column at the screen's left edge, 30 pixels apart.
// Indices outside 0 .. 8 share one spare entry (slot 9).
//
// Session lines: "0 INDEX X Y OPEN" per existing window (OPEN 1: shown as a
// window, 0: iconised), ended by "0 -1 -1 -1 0".
#pragma once

#include <cstdio>

#include "kestravo/geometry/pixel_rect.h"

namespace kestravo {

enum FloatingWindowIndex : int {
  FLOATING_RESULT_SETS = 0,
  FLOATING_CLIP = 1,
  FLOATING_CONTOURS = 2,
  FLOATING_DEFORMATION = 3,
  FLOATING_VECTORS = 4,
  FLOATING_NUMBERS = 5,
  FLOATING_LIMIT_LINES = 6,
  FLOATING_VIEW_PANEL = 8,
  FLOATING_WINDOW_COUNT = 9,
};

// Reads the session lines: every entry first takes its closed state as the
// session state; reading stops at a line without five numbers or with a
// negative index, an index above 8 is skipped. The session positions govern
// afterwards. False for a null stream.
[[nodiscard]] bool readMoveWinPositions(FILE* stream);
// Writes one line for each existing window (by asking the library for its
// position and icon state) and the end line. False for a null stream or a
// failed write.
[[nodiscard]] bool writeMoveWinPositions(FILE* stream);

// The start position of a window of this size about to be built: its
// remembered place when it was shown as a window, else the default place,
// moved onto the floating-window area (a window wider or higher than the
// area ends at its right or lower edge and reaches beyond its left or upper
// one).
geometry::PixelPoint placeMoveWin(int index, int width, int height);
// Where the window's icon sits.
geometry::PixelPoint moveWinIconPosition(int index);
// Whether the window was last shown as a window (session state while the
// session positions govern, else the state at its last removal).
int moveWinWasOpen(int index);
// Records the library handle (-1 when the owner removed the window).
bool setMoveWinHandle(int index, int handle);
// Remembers the window's position and shown state before its owner removes
// it; false when the window has no handle.
bool saveMoveWinState(int index);
// The same for every existing window (before the screen is laid out anew).
void saveAllMoveWinStates();
// Shows every existing window that was open, without opening animation, the
// mouse back where it was.
void showOpenMoveWins();
// From now on the states saved at removal govern.
void endSessionPositions();
bool sessionPositionsValid();

// Tests: forgets every entry (the state at program start).
void resetMoveWinPositions();

}  // namespace kestravo
