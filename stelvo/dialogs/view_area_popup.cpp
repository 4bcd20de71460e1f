// The pop-ups of drop-down choices and picture lists: placement, drawing and
// the state machine of keys, clicks, wheel and scroll bar.
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/screen.h"
#include "stelvo/dialogs/view_area_internal.h"

using namespace view_area;

namespace {

constexpr int KEY_UP = 328, KEY_DOWN = 336, KEY_ENTER = 13;

// Two bytes a row, 12 rows, the row count that draw() hands to draw_mask with it.
const unsigned char MASK_ARROW_UP[24] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x82, 0x08, 0x87, 0x08, 0x8F, 0x88,
                                         0x9F, 0xC8, 0xBF, 0xE8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char MASK_OPEN_DOT[22] = {0x00, 0x00, 0x1F, 0x00, 0x3F, 0x80, 0x7F, 0xC0, 0x7F, 0xC0, 0x7F,
                                         0xC0, 0x7F, 0xC0, 0x7F, 0xC0, 0x3F, 0x80, 0x1F, 0x00, 0x00, 0x00};

struct Popup_Colours {
  int frame, background, highlight, track, white, red;
};
Popup_Colours colours() {
  return {black(), Nearest_RGB_Color(235, 255, 255), Nearest_RGB_Color(0, 80, 150), Nearest_RGB_Color(201, 237, 237),
          white(), Nearest_RGB_Color(255, 0, 0)};
}

// One pop-up: n items in rows of `pitch` pixels, `rows` of them visible from
// `first`; `highlight` the marked item (-1 none).
struct Popup {
  // The callers set n, rows, pitch and the rectangle before run_popup. Rows lies between 1 and n;
  // the scroll limits and the bar's sizes rest on that.
  int n, rows, pitch;
  int left, top, right, bottom;
  int first = 0, highlight = -1;
  // Height of the thumb in pixels. Like ratio, it stays 0 when all items fit and there is no bar.
  int thumb = 0;
  // Pixels the thumb moves for each item that first moves.
  double ratio = 0;
  // Draws item `item` in the row whose top is `row_top`.
  std::function<void(int item, int row_top, bool highlighted)> draw_row;

  bool has_bar() const { return rows < n; }
  int thumb_position() const { return static_cast<int>(std::lround(ratio * first)); }
  // The last page starts at n - rows, so the list cannot scroll past its end. With all items
  // visible first stays 0.
  void set_first(int f) { first = std::max(0, std::min(f, n - rows)); }
  // Scrolls no further than needed to show the item: with 5 rows from first 0, item 5 gives first
  // 1.
  void follow(int item) {
    if (item < first) set_first(item);
    else if (item >= first + rows) set_first(item - rows + 1);
  }
  void setup_bar(int index) {
    // Without a bar n - rows is 0, and the division for ratio below must not be reached.
    if (!has_bar()) return;
    // The track is the height less 16 pixels at each end for the arrows. With 40 items, 10 rows
    // and a height of 136 it has 104 pixels, so the thumb gets 26 and ratio is (104 - 26) / 30 =
    // 2.6; at first 30 the thumb ends 78 + 26 = 104 pixels down, at the track's end.
    thumb = std::max(6, (bottom - top - 32) * rows / n);
    ratio = static_cast<double>(bottom - top - 32 - thumb) / (n - rows);
    // Opens with the current item near the middle: item 20 with 10 rows gives first 15.
    set_first(index - rows / 2);
  }
  bool inside(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }

  void draw() const {
    const Popup_Colours c = colours();
    pxFgc(c.background);
    pxRect(left, top, right, bottom);
    dotted_frame(left, top, right, bottom, c.frame);
    for (int i = 0; i < rows && first + i < n; ++i) draw_row(first + i, top + pitch * i, first + i == highlight);
    // The bar comes after the rows because a highlighted row may reach under its column.
    if (!has_bar()) return;
    pxFgc(c.background);
    pxRect(right - 15, top + 1, right - 1, bottom - 1);
    draw_mask(right - 15, top + 3, right - 3, top + 15, MASK_ARROW_UP, 12, c.frame);
    draw_mask(right - 15, bottom - 15, right - 3, bottom - 3, MASK_ARROW_DOWN, 12, c.frame);
    pxFgc(c.track);
    pxRect(right - 13, top + 16, right - 5, bottom - 16);
    pxFgc(c.frame);
    pxFrame(right - 13, top + 16, right - 5, bottom - 16);
    const int p = thumb_position();
    pxFgc(c.background);
    pxRect(right - 15, top + 16 + p, right - 3, top + 16 + p + thumb);
    pxFgc(c.frame);
    pxFrame(right - 15, top + 16 + p, right - 3, top + 16 + p + thumb);
  }
};

// The pressed left button in the scroll-bar column: arrows step every 100 ms
// while held, the track jumps, the thumb drags.
void scroll_bar_press(Popup& p, QMU_MESSAGE& message) {
  const int y = M_YPOS;
  const int position = p.thumb_position();
  const int thumb_top = p.top + 16 + position;
  const int step = y <= p.top + 14 ? -1 : (y >= p.bottom - 14 && y < p.bottom - 3) ? 1 : 0;
  // A copy, so that the 100 ms wait does not carry over into the caller's message.
  QMU_MESSAGE timer = message;
  timer.wait = 100;
  if (step) {
    while (M_LEFT && getkeymask() != 1) {
      // Stepping and drawing come before the wait, so a short click moves one item at once; the
      // release ends the wait early.
      p.set_first(p.first + step);
      p.draw();
      GetQMUMessage(QMU_EV_LEFT_UP | QMU_EV_TIMER, &timer);
    }
  } else if (y < thumb_top) {
    p.set_first(0);
  } else if (y > thumb_top + p.thumb) {
    p.set_first(p.n - p.rows);
  } else {
    while (M_LEFT && getkeymask() != 1) {
      GetQMUMessage(QMU_EV_LEFT_UP | QMU_EV_MOVE, &message);
      // The distance is measured from where the press began, not from the previous event, so
      // rounding does not add up during a drag. set_first holds the list at its ends when the
      // mouse goes beyond the track.
      p.set_first(static_cast<int>((position + (M_YPOS - y) - 0.5) / p.ratio));
      p.draw();
    }
  }
  p.draw();
}

// The state machine shared by both pop-ups; *index receives the choice.
int run_popup(Popup& p, int* index) {
  // A null index or one out of range opens the list at item 0. The caller's value is written only
  // when an item is taken.
  const int current = index && *index >= 0 && *index < p.n ? *index : 0;
  p.highlight = current;
  p.setup_bar(current);
  int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0, fg = 0;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxQFgc(&fg);
  pxView(p.left, p.top, p.right, p.bottom);
  // The screen under the list is saved before the first drawing and put back from the same
  // rectangle at the end, so the four edges must not change in between.
  Save_Screen_Rectangle(p.left, p.top, p.right, p.bottom);
  Save_Mouse_Position();
  Pop_Mouse_Move_Restriction(p.left, p.top, p.right, p.bottom);
  // Puts the mouse on the current item's row, after setup_bar has settled first. Item 20 with
  // first 15 and pitch 13 lies 71 pixels down, and the row formula below leads back to it: (71 -
  // 2) / 13 = 5, and 15 + 5 = 20.
  msStCu((p.left + p.right) / 2, p.top + p.pitch * (current - p.first) + 6);
  p.draw();
  QMU_MESSAGE message;
  InitQMUMessage(&message);
  // -1 keeps the loop running, 1 means closed by Enter, 0 closed in any other way. A click that
  // takes an item also ends with 0, so a return of 0 does not mean that the value is unchanged.
  int result = -1;
  while (result < 0 && getkeymask() != 1) {
    const int event = GetQMUMessage(0x14022, &message);
    if (event & QMU_EV_KEY) {
      const int key = getkey();
      if (key == KEY_UP || key == KEY_DOWN) {
        // When the mouse has left the list and nothing is marked, the arrow keys go on from the
        // item the list was opened with.
        const int from = p.highlight >= 0 ? p.highlight : current;
        p.highlight = std::max(0, std::min(p.n - 1, from + (key == KEY_UP ? -1 : 1)));
        p.follow(p.highlight);
      } else {
        // Enter takes the marked item; any other key closes the list and leaves the value alone.
        if (key == KEY_ENTER && index && p.highlight >= 0) *index = p.highlight;
        result = key == KEY_ENTER ? 1 : 0;
        break;
      }
    } else if (!p.inside(M_XPOS, M_YPOS)) {
      p.highlight = -1;
      // A press outside closes the list without a choice.
      if (M_LEFT) result = 0;
    } else if ((event & QMU_EV_WHEEL) && p.has_bar()) {
      // One item for each wheel event; the mark stays on its item until the mouse or a key moves
      // it.
      p.set_first(p.first + (M_SCROLL < 0 ? 1 : -1));
    } else if (p.has_bar() && M_XPOS >= p.right - 14 && M_LEFT) {
      scroll_bar_press(p, message);
    } else {
      const int row = (M_YPOS - p.top - 2) / p.pitch;
      // The spare pixels below the last row mark nothing: with 10 rows of 13, 132 pixels down
      // gives row 10, which is out of range.
      p.highlight = row >= 0 && row < p.rows && p.first + row < p.n ? p.first + row : -1;
      if (M_LEFT) {
        // A click inside takes the marked item.
        if (index && p.highlight >= 0) *index = p.highlight;
        result = 0;
        wait_release();
      }
    }
    if (result < 0) p.draw();
  }
  // A press outside is waited out too, so the button is no longer down when the caller goes on.
  if (M_LEFT) wait_release();
  Restore_Screen_Rectangle(p.left, p.top, p.right, p.bottom);
  pxView(vx0, vy0, vx1, vy1);
  pxFgc(fg);
  Push_Mouse_Move_Restriction();
  Restore_Mouse_Position();
  return result > 0 ? 1 : 0;
}

}  // namespace

int Run_Choice_Popup(int x, int y, View_Area_Element* e) {
  // param2 is the number of items and data3 their array; without either nothing is opened.
  if (!e || e->param2 <= 0 || !e->data3) return 0;
  const int n = e->param2;
  const int p_width = e->param1 + (e->param1 & 1);
  Popup p;
  p.n = n, p.rows = n, p.pitch = 13;
  const int width = p_width + 32;
  p.left = x - 7;
  int height = 13 * n + 6;
  // Below the field if the whole list fits there, else above it, else cut to the larger side with
  // a scroll bar.
  if (height < (NPIXEL_Y - y) - 30) {
    p.top = y + 5;
  } else if (height < y - 30) {
    p.top = y - height - 13;
  } else if (NPIXEL_Y - y < y) {
    // With a screen height of 600, y 500 and 60 items, 786 pixels fit on neither side: 452 / 13
    // gives 34 rows, the height is 448 and the top 39.
    p.rows = (y - 48) / 13;
    height = 13 * p.rows + 6;
    p.top = y - height - 13;
  } else {
    p.rows = (NPIXEL_Y - y - 48) / 13;
    height = 13 * p.rows + 6;
    p.top = y + 5;
  }
  p.rows = std::max(1, p.rows);
  p.right = p.left + width, p.bottom = p.top + height;
  const Popup_Colours c = colours();
  // The dot lies outside the list's rectangle, so the restore in run_popup does not remove it.
  draw_mask(p.left + width - 14, y - 9, p.left + width - 4, y + 1, MASK_OPEN_DOT, 11, c.red);
  const auto* items = static_cast<const View_Choice_Item*>(e->data3);
  // The function refers to locals of this call, which is enough because run_popup returns before
  // they go.
  p.draw_row = [&](int item, int row_top, bool highlighted) {
    if (highlighted) {
      pxFgc(c.highlight);
      pxRect(p.left + 2, row_top + 2, p.right - 2, row_top + 16);
    }
    Pop_RFont(e->font);
    pxFgc(highlighted ? c.background : items[item].colour);
    if (items[item].text) pxText(x, row_top + 13, items[item].text, -1);
    Push_RFont();
  };
  return run_popup(p, e->value);
}

int Run_List_Popup(int area_top, int area_bottom, int x, int y, View_Area_Element* e) {
  if (!e || e->param2 <= 0) return 0;
  // Here x1 and y1 are the width and height of one picture, not a corner.
  const int n = e->param2, cw = e->x1, ch = e->y1;
  Popup p;
  p.n = n, p.rows = n, p.pitch = ch + 4;
  const int width = cw + 20 + ((cw + 20) & 1);
  const int field_h = ch + 5 + ((ch + 5) & 1);
  // Unlike the choice list, this one is first fitted into the area's own rectangle, not the
  // screen.
  const int below = area_bottom - (y + field_h);
  p.left = x;
  int height = p.pitch * n + 6;
  if (height < below - 7) {
    p.top = y + field_h;
  } else if (height < y - area_top - 15) {
    p.top = y - height;
  } else if (below < y - area_top - 8) {
    p.rows = (y - area_top - 33) / p.pitch;
    p.top = y - p.rows * p.pitch - 6;
  } else {
    p.rows = (below - 25) / p.pitch;
    p.top = y + field_h;
  }
  // Too few cells: use the room of the screen below the field, up to half of
  // the cells.
  const int screen_rows = (NPIXEL_Y - y - p.pitch - 10) / p.pitch;
  // With 20 cells of pitch 44, 3 rows in the area and y 300 on a screen 900 high, screen_rows is
  // 546 / 44 = 12, so the list gets min(12, 10) = 10 rows and may reach beyond the area.
  if (p.rows < n / 3.0 && screen_rows > p.rows) {
    p.rows = std::min(screen_rows, n / 2);
    p.top = y + field_h;
  }
  // For a single item n / 2 is 0, so the lower limit is needed here.
  p.rows = std::max(1, std::min(p.rows, n));
  height = p.rows * p.pitch + 6;
  p.right = p.left + width, p.bottom = p.top + height;
  const Popup_Colours c = colours();
  draw_mask(x + width - 14, y + 4, x + width - 4, y + 15, MASK_OPEN_DOT, 11, c.red);
  p.draw_row = [&](int item, int row_top, bool highlighted) {
    const int cx = p.left + 3, cy = row_top + 3;
    if (highlighted) {
      pxFgc(c.white);
      pxRect(cx, cy, cx + cw - 1, cy + ch - 1);
      pxFgc(c.highlight);
      // The two frames take the 2 pixels around the picture; with 4 pixels between pictures they
      // do not touch a neighbour.
      pxFrame(cx - 1, cy - 1, cx + cw, cy + ch);
      pxFrame(cx - 2, cy - 2, cx + cw + 1, cy + ch + 1);
    }
    // The pictures stand one below the other in a single bitmap: with a height of 40, item 3 is
    // rows 120 to 159.
    pxDrawPartialTransparentDIB(e->text, 0, item * ch, cw - 1, (item + 1) * ch - 1, cx, cy, cx + cw - 1,
                                cy + ch - 1, 201, -1, 255, 255, 255);
  };
  return run_popup(p, e->value);
}
