// The window lists of the generation on the screen (see gen_windows_screen.h).
#include "stelvo/nachweise_dialoge/gen_windows_screen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/widgets/treeview.h"
#include "platform/widgets/views.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/gen_windows.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

// Shows the lists of six windows, three to a page, and lets the user drag an entry from one window
// to another. The dialog must set the places and the common size first, because drawing, hit test
// and drop test all work from them. The view area's callback notes how far a list is scrolled, and
// later redraws and the drag work out the list's origin from that. The lists belong to another
// module; a drop only asks it to move the entry and then draws the windows concerned.
constexpr int LIST_FONT = 4096;
constexpr int ROW = 16;
constexpr int DIGIT_CELL = 48;
// The order counts: the first three windows form the page of the groupings, the last three the
// other page. Target_Window picks a page by starting at 0 or 3, and the places use the same index.
constexpr int WINDOW_CODES[6] = {LKOM_WINDOW_POOL, LKOM_WINDOW_GROUP_LEFT, LKOM_WINDOW_GROUP_RIGHT,
                                 LKOM_WINDOW_BOTH, LKOM_WINDOW_UNFAVOURABLE, LKOM_WINDOW_FAVOURABLE};

struct Place {
  int left = 0, top = 0, scroll = 0;
};
// The windows' places (with the scroll offset of their areas) and their
// common size.
struct Fenster_Platz {
  Place places[6];
  int window_width = 0, window_height = 0;
};
Fenster_Platz V;

Place* Place_Of(int code) {
  for (int i = 0; i < 6; ++i)
    if (WINDOW_CODES[i] == code) return &V.places[i];
  return nullptr;
}

// The kind decides which type the object pointer is cast to, so kind and object must be set
// together.
const char* Entry_Label(const Lkom_Window_Entry& e) {
  switch (e.kind) {
    case LKOM_ENTRY_GROUP: return static_cast<Lkom_Group*>(e.object)->name;
    case LKOM_ENTRY_CASE: return static_cast<FlatLastfall*>(e.object)->label;
    case LKOM_ENTRY_IMPERFECTION: return static_cast<FlatImperfektion*>(e.object)->label;
  }
  return "";
}

// ---- the pictures of the entries: a frame and a filled body each -------------

// clang-format off
const unsigned char FRAME_BITS[3][12 * 2] = {
  // group: two stacked sheets
  {0xFF,0x00, 0x80,0x80, 0xBF,0xE0, 0xA0,0x20, 0xA0,0x20, 0xA0,0x20,
   0xA0,0x20, 0xA0,0x20, 0xE0,0x20, 0x20,0x20, 0x3F,0xE0, 0x00,0x00},
  // load case: a sheet with a folded corner
  {0x7F,0x00, 0x41,0x80, 0x41,0x40, 0x41,0xE0, 0x40,0x20, 0x40,0x20,
   0x40,0x20, 0x40,0x20, 0x40,0x20, 0x40,0x20, 0x7F,0xE0, 0x00,0x00},
  // imperfection: a leaning bar
  {0x00,0xC0, 0x01,0x20, 0x02,0x40, 0x04,0x80, 0x09,0x00, 0x12,0x00,
   0x24,0x00, 0x48,0x00, 0x90,0x00, 0xA0,0x00, 0xC0,0x00, 0x00,0x00},
};
const unsigned char BODY_BITS[3][12 * 2] = {
  {0x00,0x00, 0x7F,0x00, 0x40,0x00, 0x5F,0xC0, 0x5F,0xC0, 0x5F,0xC0,
   0x5F,0xC0, 0x5F,0xC0, 0x1F,0xC0, 0x1F,0xC0, 0x00,0x00, 0x00,0x00},
  {0x00,0x00, 0x3E,0x00, 0x3E,0x80, 0x3E,0x00, 0x3F,0xC0, 0x3F,0xC0,
   0x3F,0xC0, 0x3F,0xC0, 0x3F,0xC0, 0x3F,0xC0, 0x00,0x00, 0x00,0x00},
  {0x00,0x00, 0x00,0xC0, 0x01,0x80, 0x03,0x00, 0x06,0x00, 0x0C,0x00,
   0x18,0x00, 0x30,0x00, 0x60,0x00, 0x40,0x00, 0x00,0x00, 0x00,0x00},
};
const int BODY_RGB[3][3] = {{240, 200, 80}, {255, 255, 255}, {80, 160, 240}};
// clang-format on

struct Entry_Picture {
  TreeViewBitmap planes[2];
  const TreeViewBitmap* list[2];
  int32_t colours[2];
  TreeViewPicture picture;
};

const TreeViewPicture* Picture_Of(int kind) {
  // Static, because the picture points to the planes and colours beside it and is handed out by
  // address. It is filled again at each call, so the colour indices fit the current palette.
  static Entry_Picture pictures[3];
  if (kind < LKOM_ENTRY_GROUP || kind > LKOM_ENTRY_IMPERFECTION) return nullptr;
  // The kinds serve as index after subtracting 1, which the range test above makes valid.
  Entry_Picture& p = pictures[kind - 1];
  const int k = kind - 1;
  p.planes[0] = {11, 12, 2, BODY_BITS[k]};
  p.planes[1] = {11, 12, 2, FRAME_BITS[k]};
  p.list[0] = &p.planes[0];
  p.list[1] = &p.planes[1];
  p.colours[0] = Nearest_RGB_Color(BODY_RGB[k][0], BODY_RGB[k][1], BODY_RGB[k][2]);
  p.colours[1] = BLACK_CI;
  p.picture.layer_count = 2;
  p.picture.layer_colours = p.colours;
  p.picture.layers = p.list;
  return &p.picture;
}

int Label_Width(const char* label) { return Text_Pixel_Width_Font(label, LIST_FONT); }

void Draw_Entry(const Lkom_Window_Entry& e, int x, int line) {
  Draw_TreeViewImage(Picture_Of(e.kind), x + 12, line - 4, BLACK_CI);
  pxFgc(BLACK_CI);
  pxText(x + 24, line, Entry_Label(e), -1);
}

// The right window shows the group after the left one. -1 marks a window without a group number.
int Group_Index_Of_Window(int code) {
  if (code == LKOM_WINDOW_GROUP_LEFT) return Lkom_Group_Pair();
  if (code == LKOM_WINDOW_GROUP_RIGHT) return Lkom_Group_Pair() + 1;
  return -1;
}

void Redraw(int code) {
  const Place* p = Place_Of(code);
  if (!p) return;
  Draw_Lkom_Window(code, p->left, p->top - p->scroll, p->left, p->top, p->left + V.window_width - 1,
                   p->top + V.window_height - 1);
}

// A headless run whose script and events have run dry cannot release the
// button any more: the drag ends where it is.
bool Input_Exhausted() { return zw::headless() && zw::pending_events() == 0 && zw::peek_step() == nullptr; }

// Searches just the page of the source window and may answer the source itself, or 0 for no
// window. The border does not count: with left 100 and width 120 an x from 101 to 218 is inside.
int Target_Window(int source, int mx, int my) {
  const int first = source >= LKOM_WINDOW_POOL ? 0 : 3;
  for (int i = first; i < first + 3; ++i) {
    const Place& p = V.places[i];
    if (mx > p.left && mx < p.left + V.window_width - 1 && my > p.top && my < p.top + V.window_height - 1)
      return WINDOW_CODES[i];
  }
  return 0;
}

}  // namespace

void Set_Lkom_Window_Place(int code, int left, int top) {
  // A newly placed window starts unscrolled until its view area's callback reports an offset.
  if (Place* p = Place_Of(code)) *p = {left, top, 0};
}

void Set_Lkom_Window_Size(int width, int height) {
  V.window_width = width;
  V.window_height = height;
}

void Draw_Lkom_Window(int code, int x, int y, int left, int top, int right, int bottom) {
  const Lkom_Window_Entry* list = Lkom_Window_List(code);
  const int filled = Lkom_Window_Count(code);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // Drawing is cut to the part of the window inside the view already set, since long labels and
  // scrolled rows would run over the neighbours. The old view is put back at the end.
  pxView(std::max(left, vx0), std::max(top, vy0), std::min(right, vx1), std::min(bottom, vy1));
  pxFgc(GetQMUColor(-1));
  pxRect(left, top, right, bottom);
  const int g = Group_Index_Of_Window(code);
  // The digits stand side by side in cells of 48 pixels: group index 2 takes the columns 96 to
  // 143. The digit is drawn before the entries, so they stay readable on top of it.
  if (g >= 0)
    pxDrawPartialTransparentDIB("bigdigit.bmp", DIGIT_CELL * g, 0, DIGIT_CELL * g + DIGIT_CELL - 1, 72, left + 40,
                                top + 55, left + 88, top + 128, 201, -1, 255, 255, 255);
  Pop_RFont(LIST_FONT);
  for (int i = 0; list && i < filled; ++i) Draw_Entry(list[i], x, y + ROW * i + 17);
  Push_RFont();
  pxView(vx0, vy0, vx1, vy1);
}

void Draw_Lkom_Window_Area(int x0, int y0, int, int, void* data) {
  const int code = static_cast<int>(reinterpret_cast<intptr_t>(data));
  Place* p = Place_Of(code);
  if (!p) return;
  // With the window's top at 100 and the list's origin at 68 the offset is 32, two rows; Redraw
  // gets back to 68 as top minus offset.
  p->scroll = p->top - y0;
  Draw_Lkom_Window(code, x0, y0, p->left, p->top, p->left + V.window_width - 1, p->top + V.window_height - 1);
}

void Scroll_Lkom_Groups(int quiet, int position) {
  // The integer division switches the pair at 350, 850 and so on: 349 gives 499 / 500 = 0, 350
  // gives 1.
  Set_Lkom_Group_Pair((position + 150) / 500);
  if (quiet) return;
  Redraw(LKOM_WINDOW_GROUP_LEFT);
  Redraw(LKOM_WINDOW_GROUP_RIGHT);
  pxFlsh();
}

void Drag_Lkom_Window_Entry(int code) {
  const Lkom_Window_Entry* source = Lkom_Window_List(code);
  const Place* p = Place_Of(code);
  if (!source || !p || Lkom_Window_Capacity() <= 0) return;
  const int mx = M_XPOS, my = M_YPOS;
  int hit = -1, width = 0;
  // The loop stops at the first hit, so width still belongs to the hit entry afterwards and can
  // size the travelling image.
  for (int i = 0; i < Lkom_Window_Count(code) && hit < 0; ++i) {
    // Must match the row position used in Draw_Lkom_Window, or the hit would fall on a different
    // entry from the one seen.
    const int line = p->top - p->scroll + ROW * i + 17;
    width = Label_Width(Entry_Label(source[i]));
    if (mx >= p->left + 6 && mx <= p->left + 24 + width + 19 && my >= line - 10 && my <= line + 2) hit = i;
  }
  if (hit < 0) return;
  const Lkom_Window_Entry entry = source[hit];
  const int line = p->top - p->scroll + ROW * hit + 17;
  const int w = 24 + width + 19, h = 14;
  // Distance from the image's corner to the mouse, so the entry stays gripped at the point where
  // it was picked up.
  const int dx = mx - p->left, dy = my - (line - 10);

  // The entry's place is covered while it travels with the mouse.
  pxFgc(GetQMUColor(-1));
  pxRect(p->left + 6, line - 10, p->left + w, line + 3);
  int cx = mx, cy = my;
  // Drawing first saves the screen beneath, and erasing restores it. Each draw needs its erase at
  // the same position before the next one, or a picture of the entry itself would be saved and
  // left behind.
  auto image_at = [&](int x, int y, bool draw) {
    const int x0 = x - dx, y0 = y - dy;
    if (draw) {
      Save_Screen_Rectangle(x0, y0, x0 + w, y0 + h);
      Pop_RFont(LIST_FONT);
      Draw_Entry(entry, x0 - 6, y0 + 10);
      Push_RFont();
    } else {
      Restore_Screen_Rectangle(x0, y0, x0 + w, y0 + h);
    }
  };
  image_at(cx, cy, true);
  pxFlsh();
  while (M_LEFT && !Input_Exhausted()) {
    Get_Mouse_Event();
    if (M_XPOS == cx && M_YPOS == cy) continue;
    image_at(cx, cy, false);
    cx = M_XPOS;
    cy = M_YPOS;
    image_at(cx, cy, true);
    pxFlsh();
  }
  // Takes the image off before the windows are redrawn; those redraws would not clean a spot
  // outside them.
  image_at(cx, cy, false);

  const int target_code = Target_Window(code, cx, cy);
  Move_Lkom_Window_Entry(code, hit, target_code);
  // The source is redrawn even if nothing was moved, because the entry's place was covered at the
  // start.
  Redraw(code);
  if (target_code) Redraw(target_code);
  pxFlsh();
}
