// The picture choice and list pop-ups on frameless property sheets.
#include "stelvo/dialogs/picture_popup.h"

#include <algorithm>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/bitmap.h"
#include "platform/window/events.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/world_draw.h"

namespace {

constexpr int OUTSIDE_ID = 99;
constexpr int GAP = 5;     // between items on the strip and on the sheet
constexpr int MARGIN = 8;  // left and right of the items

struct Remembered_Mouse {
  bool set = false;
  int dx = 0, dy = 0;  // relative to the pop-up's top-left corner
};

int text_width_font0(const char* text) {
  if (!text || !text[0]) return 0;
  int extent[4] = {0, 0, 0, 0};
  Pop_RFont(0);
  pxQTxX(text, extent);
  Push_RFont();
  return extent[1] - extent[0];
}

int font0_height() {
  Pop_RFont(0);
  const int h = RFONT_HEIGHT;
  Push_RFont();
  return h;
}

const char* tooltip(const Picture_Popup& p, int i) { return p.tooltips ? p.tooltips[i] : nullptr; }

// Where each item's button stands on the sheet, and which part of the strip
// is its face.
struct Item_Place {
  int x, y;
};

// A button with an empty face of the item's size and no frame, which then
// takes its face from the strip drawn under it.
int add_item_button(const Picture_Popup& p, const PS_RASTER& empty, int i, Item_Place at) {
  const int b = Add_Single_Button_to_PS(at.x, at.y, 1, i + 1, nullptr, &empty, 0);
  Change_Action_State_PS(b, 0);
  Reset_Button_Frame(b);
  if (const char* tip = tooltip(p, i)) Set_Comment_to_Button_PS(b, tip);
  return b;
}

// Opens the sheet, lets layout place the title, texts, buttons and strip,
// waits for the choice and closes.
template <typename Layout>
int run_popup(const Picture_Popup* popup, Remembered_Mouse& mouse, int width, int height, Layout layout) {
  if (!popup) return -1;
  const Picture_Popup& p = *popup;
  int left = p.left, top = p.top, right = p.left + width - 1, bottom = p.top + height - 1;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  Animate_Popup_Frame(p.start_x, p.start_y, p.start_x, p.start_y, left, top, right, bottom);
  Define_Prop_Sheet(left, top, right, bottom, 0, 0, "", p.count, 0);
  const int fh = font0_height();
  if (p.title) {
    Draw_Funny_Text_to_PS(left + MARGIN, top + fh + 6, p.title, 0, BLACK_CI);
    Draw_Funny_Text_to_PS(left + MARGIN + 1, top + fh + 6, p.title, 0, BLACK_CI);
  }
  // The area under the buttons reports a click beside them; the buttons are
  // added after it, so that they take the clicks on them.
  Add_Escape_Area_to_PS(left, top, right, bottom, 0, OUTSIDE_ID);
  Set_ClickOutsideEvent_to_PS(OUTSIDE_ID);
  const Item_Place first = layout(left, top, right, fh);
  if (!mouse.set) {
    mouse.dx = first.x - left + p.item_width / 2;
    mouse.dy = first.y - top + p.item_height / 2;
    mouse.set = true;
  }
  msStCu(left + mouse.dx, top + mouse.dy);
  Activate_Prop_Sheet();
  const int k = Edit_Prop_Sheet();
  if (M_LEFT) GetQMUMessage(QMU_EV_LEFT_UP, nullptr);  // the release of the choosing press
  int mx = 0, my = 0;
  msStat(&mx, &my);
  mouse.dx = mx - left, mouse.dy = my - top;
  Undefine_Prop_Sheet();
  return k >= 1 && k <= p.count ? k : -1;
}

// Where the mouse stood in each kind of popup when it last closed.
struct Popup_Mouse {
  Remembered_Mouse choice, list;
};
Popup_Mouse M;

}  // namespace

int Run_Picture_Choice_Popup(const Picture_Popup* popup) {
  if (!popup) return -1;
  const Picture_Popup& p = *popup;
  const int n = std::max(p.count, 0);
  const int items = n * (p.item_width + GAP) + 11;
  const int title = text_width_font0(p.title) + 16;
  const int width = std::max(items, title);
  const int height = font0_height() + p.item_height + 20;
  return run_popup(popup, M.choice, width, height, [&](int left, int top, int, int fh) {
    const int x0 = left + MARGIN + (width - items) / 2, y0 = top + fh + 12;
    const PS_RASTER empty = {p.item_width, p.item_height, 0, nullptr, -1};
    std::vector<int> buttons;
    for (int i = 0; i < n; ++i) buttons.push_back(add_item_button(p, empty, i, {x0 + i * (p.item_width + GAP), y0}));
    pxDrawTransparentDIB(p.picture, x0, y0, x0 + n * (p.item_width + GAP) - GAP - 1 + (n < 1 ? p.item_width : 0),
                         y0 + p.item_height - 1, 201, -1, 192, 192, 192);
    for (int b : buttons) Snap_Colored_Layout_of_Single_Button(b);
    return Item_Place{x0, y0};
  });
}

int Run_Picture_List_Popup(const Picture_Popup* popup) {
  if (!popup) return -1;
  const Picture_Popup& p = *popup;
  const int n = std::max(p.count, 0);
  int texts = 0;
  for (int i = 0; i < n; ++i) texts = std::max(texts, text_width_font0(tooltip(p, i)) + 2);
  const int width = std::max(2 * MARGIN + texts + 12 + p.item_width, text_width_font0(p.title) + 16);
  const int fh = font0_height();
  const int height = fh + 12 + std::max(n, 1) * (p.item_height + GAP) + MARGIN - GAP + 1;
  return run_popup(popup, M.list, width, height, [&](int left, int top, int right, int font_height) {
    const int bx = right - MARGIN - p.item_width + 1, y0 = top + font_height + 12;
    const PS_RASTER empty = {p.item_width, p.item_height, 0, nullptr, -1};
    for (int i = 0; i < n; ++i) {
      const int y = y0 + i * (p.item_height + GAP);
      if (const char* text = tooltip(p, i)) {
        const int base = y + (p.item_height + font_height) / 2 - 2;
        Draw_Funny_Text_to_PS(left + MARGIN, base, text, 0, BLACK_CI);
        Draw_Funny_Text_to_PS(left + MARGIN + 1, base, text, 0, BLACK_CI);
      }
      const int b = add_item_button(p, empty, i, {bx, y});
      const int sx = i * (p.item_width + GAP);
      pxDrawPartialTransparentDIB(p.picture, sx, 0, sx + p.item_width - 1, p.item_height - 1, bx, y,
                                  bx + p.item_width - 1, y + p.item_height - 1, 201, -1, 192, 192, 192);
      Snap_Colored_Layout_of_Single_Button(b);
    }
    if (n < 1)
      pxDrawTransparentDIB(p.picture, bx, y0, bx + p.item_width - 1, y0 + p.item_height - 1, 201, -1, 192, 192, 192);
    return Item_Place{bx, y0};
  });
}
