// A bar of small picture buttons drawn from one bitmap and worked with the
// mouse alone: the item under the mouse is highlighted, a tip box shows when
// the mouse rests on it, an item may open a pop-up sub-bar, and a click
// chooses an item whose code goes back to the caller.
//
// Every item has four pictures in the bitmap: 1 normal, 2 highlighted,
// 3 disabled, 4 chosen. At most one tip box and one sub-bar are on the
// screen; each keeps the screen area under it until it is hidden.
#pragma once

namespace kestravo {

struct IconBar;

struct IconBarItem {
  int width = 0, height = 0;          // picture size in pixels
  int normalX = 0, normalY = 0;       // picture of state 1 in the bitmap
  int highlightedX = 0, highlightedY = 0;
  int disabledX = 0, disabledY = 0;
  int chosenX = 0, chosenY = 0;
  int dx = 0, dy = 0;                 // position relative to the bar's (x1, y1)
  int enabled = 1;                    // above 0: reacts to the mouse
  int code = 0;                       // result when clicked; 1 and up
  const char* tip = nullptr;          // lines separated by line feeds; null: none
  IconBar* subBar = nullptr;          // pop-up bar of the item; null: none
};

struct IconBar {
  int count = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen rectangle, borders included
  const char* bitmap = nullptr;
  IconBarItem* items = nullptr;
};

// Draws every item in state 1.
void drawIconBar(const IconBar& bar);
// Draws one item at the bar origin (x1, y1) in state 1 to 4; a disabled item
// always shows its disabled picture.
void drawIconBarItem(int x1, int y1, const IconBarItem& item, const char* bitmap, int state);
// Hides the tip box shown last, then shows the item's tip (null: none) below
// the mouse, moved left or up to end 5 pixels before the screen's edges.
void showIconBarTip(const IconBarItem* item);
// Hides the sub-bar shown last, then unfolds the given bar in a frame and
// draws its items; 1 when shown, 0 for null.
int showSubBar(const IconBar* bar);
// Runs the mouse over the bar until the mouse leaves it or a click ends the
// run; the chosen code, or 0.
int runIconBar(const IconBar& bar);
// Whether an item's rectangle is filled with the background before it is
// drawn (on at start).
void setIconBarErase(int on);

// The print-list manager's bar of six 17 x 17 buttons from "druliman.bmp":
// codes 1 to 6 move the selected element to the top, a jump up, one up, one
// down, a jump down, to the bottom. The caller sets the rectangle.
IconBar& printListMoveBar();

// Tip box and sub-bar as shown now (for the manager and for tests).
struct IconBarScreen {
  bool tipShown = false;
  int tipX1 = 0, tipY1 = 0, tipX2 = 0, tipY2 = 0;
  bool subBarShown = false;
  int subX1 = 0, subY1 = 0, subX2 = 0, subY2 = 0;
};
const IconBarScreen& iconBarScreen();

}  // namespace kestravo
