/*
 * Draws bars of icons and runs the mouse over them until a click chooses an item or the mouse
 * leaves the bar. runIconBar is the outer loop; it hands the item under the mouse to an inner loop
 * that highlights it and shows its tip or its sub-bar. An open sub-bar is run by the same
 * function, nested in the inner loop, and its code is passed up as the result. Tip and sub-bar
 * save the screen beneath them and put it back when they go, with their places kept in state
 * shared for the run, so there is at most one of each.
 */
#include "kestravo/print/icon_bar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kestravo/core/clock.h"
#include "kestravo/state/viewer_state.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/screen.h"

namespace kestravo {

namespace {

// What the icon bars keep for one run: whether a bar erases its place,
// where a tip or a sub-bar is shown, and two colour indices, looked up on
// first use (the colour table starts afresh with every graphics mode, so
// they are not kept past the run).
struct IconBarRun : RunPart {
  bool erase = true;
  IconBarScreen screen;
  int tipBackground = -1;
  int stripe = -1;
};

IconBarRun& module() { return runPart<IconBarRun>(); }

int tipBackground() {
  IconBarRun& run = module();
  if (run.tipBackground < 0) run.tipBackground = Nearest_RGB_Color(255, 255, 255);
  return run.tipBackground;
}
int stripeColour() {
  IconBarRun& run = module();
  if (run.stripe < 0) run.stripe = Nearest_RGB_Color(158, 158, 158);
  return run.stripe;
}

// All four edges belong to the rectangle, so an item at left 100 with width 17 ends at 116.
struct Rect {
  int left, top, right, bottom;
  bool holds(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
  bool holdsStrictly(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};

Rect itemRect(const IconBar& bar, const IconBarItem& item) {
  const int left = bar.x1 + item.dx, top = bar.y1 + item.dy;
  return {left, top, left + item.width - 1, top + item.height - 1};
}
Rect barRect(const IconBar& bar) { return {bar.x1, bar.y1, bar.x2, bar.y2}; }

void drawState(const IconBar& bar, const IconBarItem& item, int state) {
  drawIconBarItem(bar.x1, bar.y1, item, bar.bitmap, state);
}

// The next message of the bar's wait: mouse moves, left presses and the
// timer, which keeps messages coming while the mouse rests.
void nextMessage(QMU_MESSAGE& message) { GetQMUMessage(0x40000022, &message); }

// Without this wait the same press would still be down at the next check and count as a second
// click.
void waitForRelease() {
  while (M_LEFT) Get_Mouse_Event();
}

// Gives at least one line, even for an empty tip; a line break at the end adds an empty last line.
std::vector<std::string> tipLines(const char* tip) {
  std::vector<std::string> lines;
  std::string line;
  for (const char* p = tip; *p; ++p) {
    if (*p == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += *p;
    }
  }
  lines.push_back(line);
  return lines;
}

}  // namespace

void setIconBarErase(int on) { module().erase = on != 0; }

const IconBarScreen& iconBarScreen() { return module().screen; }

// A disabled item shows its disabled image whatever state is asked for. For others 2 is
// highlighted, 3 disabled, 4 chosen, and any other value normal.
void drawIconBarItem(int x1, int y1, const IconBarItem& item, const char* bitmap, int state) {
  const int left = x1 + item.dx, top = y1 + item.dy;
  const int right = left + item.width - 1, bottom = top + item.height - 1;
  int sx = item.normalX, sy = item.normalY;
  if (item.enabled <= 0 || state == 3) {
    sx = item.disabledX;
    sy = item.disabledY;
  } else if (state == 4) {
    sx = item.chosenX;
    sy = item.chosenY;
  } else if (state == 2) {
    sx = item.highlightedX;
    sy = item.highlightedY;
  }
  // The image is drawn with transparency, so without erasing first the image of the former state
  // could show through.
  if (module().erase) {
    pxFgc(GetQMUColor(-1));
    pxRect(left, top, right, bottom);
  }
  pxDrawPartialTransparentDIB(bitmap, sx, sy, sx + item.width - 1, sy + item.height - 1, left, top, right, bottom,
                              201, -1, 192, 192, 192);
}

void drawIconBar(const IconBar& bar) {
  for (int i = 0; i < bar.count; ++i) drawState(bar, bar.items[i], 1);
}

void showIconBarTip(const IconBarItem* item) {
  IconBarScreen& s = module().screen;
  // The old tip goes first, as the new one may overlap it and would otherwise save its pixels as
  // background.
  if (s.tipShown) {
    Restore_Screen_Rectangle(s.tipX1, s.tipY1, s.tipX2, s.tipY2);
    s.tipShown = false;
  }
  // Called with null, or for an item without a tip, this only removes the tip. The return has to
  // stay before Pop_RFont, which is matched by Push_RFont at the end.
  if (!item || !item->tip) return;
  Pop_RFont(4096);
  const std::vector<std::string> lines = tipLines(item->tip);
  int widest = 0;
  for (const std::string& line : lines) {
    int extent[4] = {0, 0, 0, 0};
    pxQTxX(line.c_str(), int(line.size()), extent);
    widest = std::max(widest, extent[1] - extent[0]);
  }
  const int n = int(lines.size());
  int x1 = M_XPOS, x2 = x1 + widest + 10;
  int y1 = M_YPOS + 20, y2 = y1 + n * RFONT_HEIGHT + 5;
  // A tip that would run over the right edge is moved left with its width kept: on a screen 1024
  // wide, x1 = 1000 and a width of 100 give x2 = 1019 and x1 = 919. The bottom edge is handled
  // alike.
  if (x2 >= NPIXEL_X - 4) {
    x2 = NPIXEL_X - 5;
    x1 = x2 - (widest + 10);
  }
  if (y2 >= NPIXEL_Y - 4) {
    y2 = NPIXEL_Y - 5;
    y1 = y2 - (n * RFONT_HEIGHT + 5);
  }
  int foreground = 0;
  pxQFgc(&foreground);
  // Must come before the first drawing in this rectangle; the same corners are stored below for
  // the restore.
  Save_Screen_Rectangle(x1, y1, x2, y2);
  pxFgc(tipBackground());
  pxRect(x1, y1, x2, y2);
  pxFgc(BLACK_CI);
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
  for (int k = 1; k <= n; ++k) pxText(x1 + 5, y1 + k * RFONT_HEIGHT, lines[size_t(k - 1)].c_str(), -1);
  pxFgc(foreground);
  Push_RFont();
  s.tipX1 = x1;
  s.tipY1 = y1;
  s.tipX2 = x2;
  s.tipY2 = y2;
  s.tipShown = true;
}

// Returns 1 when a sub-bar is now shown and 0 when one was only closed. An open one is restored
// first, so that the new frame does not save its pixels.
int showSubBar(const IconBar* bar) {
  IconBarScreen& s = module().screen;
  if (s.subBarShown) Restore_Screen_Rectangle(s.subX1, s.subY1, s.subX2, s.subY2);
  if (!bar) {
    s.subBarShown = false;
    return 0;
  }
  const int fx1 = bar->x1 - 7, fy1 = bar->y1 - 2, fx2 = bar->x2 + 7, fy2 = bar->y2 + 2;
  Save_Screen_Rectangle(fx1, fy1, fx2, fy2);
  s.subX1 = fx1;
  s.subY1 = fy1;
  s.subX2 = fx2;
  s.subY2 = fy2;
  s.subBarShown = true;
  // The frame unfolds downwards in four steps.
  for (int k = 1; k <= 4; ++k) {
    // For a frame 40 pixels high the lower edge stands at 10, 20, 30 and 40. Each step paints over
    // the edge of the step before.
    const int bottom = fy1 + (fy2 - fy1) * k / 4;
    pxFgc(GetQMUColor(-1));
    pxRect(fx1, fy1 + 1, fx2, bottom);
    pxFgc(-15);
    pxLine(fx1 + 1, bottom - 1, fx2 - 1, bottom - 1);
    pxLine(fx2 - 1, fy1 + 1, fx2 - 1, bottom - 1);
    pxLine(fx1, fy1, fx2, fy1);
    pxFgc(-3);
    pxLine(fx1, bottom, fx2, bottom);
    pxLine(fx2, fy1, fx2, bottom);
    pxFgc(-2);
    pxLine(fx1 + 1, fy1 + 1, fx1 + 1, fy2 - 1);
    pxFgc(stripeColour());
    pxLine(fx1 + 1, fy1 + 1, fx2 - 2, fy1 + 1);
    pxLine(fx1 + 1, fy1 + 2, fx2 - 2, fy1 + 2);
    // Sends the step to the screen before the pause; otherwise the unfolding might not be seen.
    // The four pauses take 0.2 seconds in all.
    pxFlsh();
    Wait_Seconds(0.05);
  }
  // The icons come last, as each step fills the frame and would cover them.
  drawIconBar(*bar);
  return 1;
}

namespace {

struct Run {
  const IconBar& bar;
  QMU_MESSAGE message{};
  int result = 0;
  bool chosen = false;
  int chosenItem = -1;

  // The mouse over one item until it leaves the item, a click chooses it or
  // its sub-bar closes.
  void itemLoop(int index) {
    const IconBarItem& item = bar.items[index];
    const Rect r = itemRect(bar, item);
    drawState(bar, item, 2);
    int lastX = M_XPOS, lastY = M_YPOS;
    // For a plain item this counts the messages with a resting mouse, and the tip appears at the
    // first. For an item with a sub-bar it only marks that opening has been tried, so that it
    // happens once.
    int rest = 0;
    bool subShown = false, pressedOnce = false;
    // The tip goes before the item is redrawn, since restoring its background could otherwise
    // bring back old pixels of the item. The closing of the sub-bar below keeps the same order.
    const auto leave = [&](int state) {
      showIconBarTip(nullptr);
      drawState(bar, item, state);
    };
    const auto close = [&] {
      showSubBar(nullptr);
      drawState(bar, item, chosen ? 4 : 1);
    };
    for (;;) {
      nextMessage(message);
      const bool outside = !r.holds(M_XPOS, M_YPOS);
      if (!subShown) {
        if (outside) {
          leave(chosen ? 4 : 1);
          return;
        }
        if (!item.subBar) {
          if (M_XPOS == lastX && M_YPOS == lastY) {
            if (rest == 0) showIconBarTip(&item);
            ++rest;
          }
        } else if (rest == 0) {
          subShown = showSubBar(item.subBar) == 1;
          Set_Clock_Deadline(1.0);
          rest = 1;
        }
      } else if (!pressedOnce) {
        const IconBar& sub = *item.subBar;
        // Off the item, the sub-bar closes at once when the mouse has moved up since the last
        // message or stands beyond the sides of the frame. Any other way, such as down towards the
        // sub-bar, has until the deadline of one second.
        const bool away = M_YPOS < lastY || M_XPOS < sub.x1 - 7 || M_XPOS > sub.x2 + 7;
        if (outside && (away || Clock_Deadline_Passed())) {
          close();
          return;
        }
      }
      if (M_LEFT) {
        if (!item.subBar) {
          result = item.code;
          chosen = true;
          chosenItem = index;
          leave(4);
          return;
        }
        // The first click on an item with a sub-bar pins the sub-bar: the automatic closing above
        // no longer applies, and a later click outside the item closes it.
        if (!pressedOnce) {
          pressedOnce = true;
          waitForRelease();
        } else if (outside) {
          if (subShown) {
            close();
          } else {
            leave(1);
          }
          return;
        } else {
          waitForRelease();
        }
      }
      // Updated only after the checks above, which compare the new position with that of the
      // previous message.
      lastX = M_XPOS;
      lastY = M_YPOS;
      if (subShown) {
        const IconBarScreen& s = module().screen;
        const Rect frame{s.subX1, s.subY1, s.subX2, s.subY2};
        if (frame.holdsStrictly(M_XPOS, M_YPOS)) {
          // Blocks until the nested bar ends. Zero means nothing was chosen there, and this loop
          // goes on; so the codes in a sub-bar must not be zero.
          result = runIconBar(*item.subBar);
          if (result != 0) {
            close();
            return;
          }
        }
      }
    }
  }

  int run() {
    // The value returned here is handed back to QMUSetTimer at the end, so that a nested bar
    // leaves the timer of the outer one as it was.
    const int timer = QMUSetTimer(1);
    InitQMUMessage(&message);
    message.wait = 100;
    const Rect area = barRect(bar);
    for (;;) {
      if (!area.holds(M_XPOS, M_YPOS)) {
        waitForRelease();
        break;
      }
      nextMessage(message);
      for (int i = 0; i < bar.count; ++i) {
        const IconBarItem& item = bar.items[i];
        // Entering needs a place strictly inside the item, while itemLoop leaves only beyond its
        // edge. On the edge itself the highlight therefore does not flicker.
        if (item.enabled > 0 && itemRect(bar, item).holdsStrictly(M_XPOS, M_YPOS)) {
          itemLoop(i);
          // The mouse has moved on during itemLoop, so the search starts afresh with the next
          // message.
          break;
        }
      }
      if (M_LEFT) {
        waitForRelease();
        break;
      }
    }
    // The chosen image lasts only while the bar runs; the item returns to its normal one before
    // the code is returned.
    if (chosen) drawState(bar, bar.items[chosenItem], 1);
    QMUSetTimer(timer);
    return result;
  }
};

}  // namespace

int runIconBar(const IconBar& bar) { return Run{bar}.run(); }

// The bar and its items are static and filled at the first call; later calls return the same
// object. Its place on the screen is not set here.
IconBar& printListMoveBar() {
  static IconBarItem items[6];
  static IconBar bar;
  static const char* const tips[6] = {"ganz nach oben",  "Sprung nach oben",  "1 nach oben",
                                      "1 nach unten",    "Sprung nach unten", "ganz nach unten"};
  static const int offsets[6] = {0, 21, 42, 121, 142, 163};
  if (!bar.items) {
    for (int k = 0; k < 6; ++k) {
      IconBarItem& item = items[k];
      // The images are 17 pixels high and 18 apart in the bitmap, so k = 2 starts at 78. On the
      // screen the offsets differ: they leave a wide gap between the three upward and the three
      // downward items.
      const int y = 42 + 18 * k;
      item.width = item.height = 17;
      item.normalX = 48;
      item.highlightedX = 66;
      item.disabledX = 84;
      item.chosenX = 102;
      item.normalY = item.highlightedY = item.disabledY = item.chosenY = y;
      item.dx = 0;
      item.dy = offsets[k];
      item.enabled = 1;
      item.code = k + 1;
      item.tip = tips[k];
    }
    bar.count = 6;
    bar.bitmap = "druliman.bmp";
    bar.items = items;
  }
  return bar;
}

}  // namespace kestravo
