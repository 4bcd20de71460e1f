// Scrollable view areas: the area table, its elements, drawing and clicks.
#include "stelvo/dialogs/view_area.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "platform/window/bitmap.h"
#include "platform/window/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/font.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/multiline.h"

namespace {

constexpr int SLIDER_WIDTH = 17;

Scrollable_View_Area g_areas[MAX_SCROLLABLE_VIEW_AREAS] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr},
};

// Built-in check-box marks (13 rows of two bytes, most significant bit left).
const unsigned char CHECK_ON[26] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x58, 0xC0, 0xD8, 0xD1, 0xD8, 0xDB,
                                    0x98, 0xDF, 0x18, 0xCE, 0x18, 0xC4, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
const unsigned char CHECK_OFF[26] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0,
                                     0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};

Scrollable_View_Area* used_area(int area) {
  if (area < 0 || area >= MAX_SCROLLABLE_VIEW_AREAS) return nullptr;
  Scrollable_View_Area* a = &g_areas[area];
  return a->handle == VIEW_AREA_FREE ? nullptr : a;
}

bool placed(const Scrollable_View_Area* a) { return a->handle != VIEW_AREA_FREE && a->handle != VIEW_AREA_RESERVED; }

int default_background() {
  // Looked up at each use: the colour table starts afresh with every
  // graphics mode, so an index kept from an earlier one may name another colour.
  return Nearest_RGB_Color(255, 251, 240);
}

int grey_190() {
  return Nearest_RGB_Color(190, 190, 190);
}

int black() {
  return Nearest_RGB_Color(0, 0, 0);
}

int first_free() {
  for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i)
    if (g_areas[i].handle == VIEW_AREA_FREE) return i;
  std::puts("maximale Anzahl Scrollable_View_Areas erreicht");
  return -1;
}

// The content grows to coordinate + margin where that exceeds it.
void grow(int& content, int c, int margin) {
  if (c + margin > content) content = c + margin;
}

View_Area_Element* append(Scrollable_View_Area* a, int kind) {
  auto* e = static_cast<View_Area_Element*>(Alloc_Block(nullptr, sizeof(View_Area_Element), 1));
  e->kind = kind;
  e->next = nullptr;
  if (a->last) a->last->next = e;
  else a->first = e;
  a->last = e;
  return e;
}

char* copy_text(const char* text) { return text ? Dup_String(text) : nullptr; }

bool enabled(const View_Area_Element* e) { return !e->enable || *e->enable != 0; }

void draw_text(const View_Area_Element* e, int sx, int sy, int background) {
  Pop_RFont(e->font);
  const int style = e->x1;
  if (style == 2 || style == 3) {
    const double a = style == 2 ? 0.65 : 0.9;
    const double b = style == 2 ? 0.35 : 0.09999999999999998;
    int br, bg, bb, tr, tg, tb;
    pxQCR(background, &br, &bg, &bb);
    pxQCR(e->colour, &tr, &tg, &tb);
    pxFgc(Nearest_RGB_Color(static_cast<int>(br * a + tr * b), static_cast<int>(bg * a + tg * b),
                            static_cast<int>(bb * a + tb * b)));
    pxText(sx + 1, sy, e->text, -1);
  }
  pxFgc(e->colour);
  pxText(sx, sy, e->text, -1);
  if (style == 1) pxText(sx + 1, sy, e->text, -1);
  Push_RFont();
}

void draw_checkbox(const View_Area_Element* e, int sx, int sy) {
  Pop_RFont(e->font);
  const int colour = enabled(e) ? e->colour : grey_190();
  pxFgc(colour);
  if (e->text && *e->text) {
    pxText(sx, sy, e->text, -1);
    if (e->x1 == 1) pxText(sx + 1, sy, e->text, -1);
  }
  Push_RFont();
  const bool on = e->value && *e->value != 0;
  pxMask(sx - 20, sy - 10, sx - 8, sy + 2, on ? CHECK_ON : CHECK_OFF, 2, colour);
}

// Width and height of a picture file (0, 0 when it cannot be read),
// remembered per name.
std::pair<int, int> picture_size(const char* file) {
  static std::map<std::string, std::pair<int, int>> sizes;
  auto it = sizes.find(file);
  if (it != sizes.end()) return it->second;
  zw::Picture picture;
  const std::string path = zw::find_picture(file);
  const bool ok = !path.empty() && zw::read_bmp(path, picture);
  const std::pair<int, int> size = ok ? std::make_pair(picture.width, picture.height) : std::make_pair(0, 0);
  sizes[file] = size;
  return size;
}

// One face of a button from its picture strip: column 0 inactive, 1 normal,
// 2 under the mouse, 3 pressed, in the strip row at the element's row offset.
// A strip too narrow for four cells or too low for the row (a single row of
// faces, one a button) gives every state the face that starts at x = row
// offset.
void draw_button_face(const View_Area_Element* e, int sx0, int sy0, int sx1, int sy1, int column) {
  const int w = e->x1 - e->x0, h = e->y1 - e->y0;
  int r = 0, g = 0, b = 0;
  pxQCR(e->param2, &r, &g, &b);
  const auto [width, height] = picture_size(e->text);
  if (height > 0 && (width < 4 * w || e->param1 + h > height))
    pxDrawPartialTransparentDIB(e->text, e->param1, 0, e->param1 + w - 1, h - 1, sx0, sy0, sx1 - 1, sy1 - 1, 201,
                                -1, r, g, b);
  else
    pxDrawPartialTransparentDIB(e->text, column * w, e->param1, column * w + w - 1, e->param1 + h - 1, sx0, sy0,
                                sx1 - 1, sy1 - 1, 201, -1, r, g, b);
}

// Dotted frame around a rectangle (input fields, the multi-line element).
void dotted_frame(int x0, int y0, int x1, int y1, int colour) {
  pxFgc(colour);
  const int lines[4][4] = {{x0, y0, x1, y0}, {x0, y1, x1, y1}, {x0, y0, x0, y1}, {x1, y0, x1, y1}};
  for (const auto& l : lines) {
    pxSULn(0xaaaaaaaau);
    pxSLn(4);
    pxLine(l[0], l[1], l[2], l[3]);
  }
  pxSLn(0);
}

// Tooltip state: the screen rectangle saved under a shown tooltip.
struct Tooltip_State {
  bool shown;
  int x0, y0, x1, y1;
};
Tooltip_State g_tooltip = {false, 0, 0, 0, 0};

void hide_tooltip() {
  if (!g_tooltip.shown) return;
  Restore_Screen_Rectangle(g_tooltip.x0, g_tooltip.y0, g_tooltip.x1, g_tooltip.y1);
  g_tooltip.shown = false;
}

void wait_release() {
  QMU_MESSAGE message;
  InitQMUMessage(&message);
  while (M_LEFT && getkeymask() != 1) {
    GetQMUMessage(QMU_EV_LEFT_UP | QMU_EV_MOVE, &message);
  }
}

// The enabled button under the mouse, null when none.
View_Area_Element* button_at(Scrollable_View_Area* a, int ox, int oy, int scroll_x, int scroll_y) {
  for (View_Area_Element* e = a->first; e; e = e->next) {
    if (e->kind != VIEW_ELEM_BUTTON || !enabled(e)) continue;
    const int sx = ox + e->x0 - scroll_x, sy = oy + e->y0 - scroll_y;
    const int sx1 = ox + e->x1 - scroll_x, sy1 = oy + e->y1 - scroll_y;
    if (M_XPOS >= sx && M_XPOS <= sx1 && M_YPOS >= sy && M_YPOS <= sy1) return e;
  }
  return nullptr;
}

// The mouse rests on a button: its face under the mouse, its cursor and its
// tooltip until the mouse leaves it, a button goes down or a key comes.
// Returns the last event's bits.
int hover_button(View_Area_Element* e, int ox, int oy, int ax1, int ay1, int scroll_x, int scroll_y, int mask) {
  const int sx = ox + e->x0 - scroll_x, sy = oy + e->y0 - scroll_y;
  const int sx1 = ox + e->x1 - scroll_x, sy1 = oy + e->y1 - scroll_y;
  int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(ox, oy, ax1, ay1);
  draw_button_face(e, sx, sy, sx1, sy1, 2);
  pxView(vx0, vy0, vx1, vy1);
  if (e->colour) setMouseCursor(e->colour);
  if (e->text2 && *e->text2) Show_Tooltip(e->text2);
  QMU_MESSAGE message;
  InitQMUMessage(&message);
  int event = 0;
  for (;;) {
    if (getkeymask() == 1 || hitkey() >= 0) break;
    event = GetQMUMessage(mask, &message);
    const bool inside = M_XPOS >= sx && M_XPOS <= sx1 && M_YPOS >= sy && M_YPOS <= sy1 && M_XPOS >= ox &&
                        M_XPOS <= ax1 && M_YPOS >= oy && M_YPOS <= ay1;
    if (!inside || M_LEFT || (event & (QMU_EV_KEY | QMU_EV_WHEEL))) break;
  }
  hide_tooltip();
  pxView(ox, oy, ax1, ay1);
  draw_button_face(e, sx, sy, sx1, sy1, 1);
  pxView(vx0, vy0, vx1, vy1);
  if (e->colour) setMouseCursor(0);
  return event;
}

void redraw(int area) {
  Scrollable_View_Area* a = used_area(area);
  if (!a || a->activity != 1 || !placed(a)) return;
  int sx = 0, sy = 0, dx = 0, dy = 0;
  Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Draw_View_Area_Elements(sx, sy, a->x0 + dx, a->y0 + dy, a->x1 + dx, a->y1 + dy, a);
}

}  // namespace

int View_Text_Width(const char* text, int font) {
  if (!text || !*text) return 0;
  Pop_RFont(font & ~SHEET_STYLE_BITS);
  int extent[4] = {0, 0, 0, 0};
  pxQTxX(text, -1, extent);
  Push_RFont();
  return extent[1] - extent[0];
}

// ---- definition and lifecycle ---------------------------------------------

int Define_Scrollable_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider) {
  const int bg = default_background();
  const int i = first_free();
  if (i < 0) return -1;
  Scrollable_View_Area& a = g_areas[i];
  if (vslider) x1 -= SLIDER_WIDTH;
  if (hslider) y1 -= SLIDER_WIDTH;
  a = Scrollable_View_Area{x0, y0, x1, y1, bg, 1, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 1, nullptr, nullptr};
  a.handle = Add_Scrollable_Area_to_PS(x0, y0, x1, y1, 1, 0, 10, 10, Draw_View_Area_Callback, &a, 1);
  if (vslider) {
    a.vslider = Add_VSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
    Set_VSlider_Speed(a.vslider, 0.1, 0.0);
  }
  if (hslider) {
    a.hslider = Add_HSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
    Set_HSlider_Speed(a.hslider, 0.1, 0.0);
  }
  return i;
}

int Reserve_Scrollable_View_Area() {
  const int bg = default_background();
  const int i = first_free();
  if (i < 0) return -1;
  Scrollable_View_Area& a = g_areas[i];
  a.handle = VIEW_AREA_RESERVED;
  a.background = bg;
  a.content_width = a.content_height = 0;
  a.scroll_x = a.scroll_y = 0;
  a.activity = 0;
  a.first = a.last = nullptr;
  return i;
}

void Update_Scrollable_View_Area(int area) {
  Scrollable_View_Area* a = used_area(area);
  if (!a || !placed(a)) return;
  Resize_Origin_of_Scrollable_Area_PS(a->handle, a->content_width, a->content_height);
  Set_Scrollable_Area_PS(a->handle, a->scroll_x, a->scroll_y);
  Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  if (a->vslider) Change_Activity_PS(a->vslider, a->content_height > a->y1 - a->y0 ? 1 : -1);
  if (a->hslider) Change_Activity_PS(a->hslider, a->content_width > a->x1 - a->x0 ? 1 : -1);
  Change_Activity_PS(a->handle, 1);
}

void Free_View_Area_Elements(int area) {
  Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  for (View_Area_Element* e = a->first; e;) {
    View_Area_Element* next = e->next;
    if (e->kind == VIEW_ELEM_MULTILINE) {
      Free_Multiline_State(static_cast<Multiline_Text_State*>(e->data2));  // the buffer stays the caller's
    } else {
      Free_And_Null(&e->text);
    }
    Free_And_Null(&e->text2);
    Free_And_Null(&e);
    e = next;
  }
  a->first = a->last = nullptr;
  a->content_width = a->content_height = 0;
}

void Clear_Scrollable_View_Area(int area) {
  Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  if (a->activity && placed(a)) Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  Free_View_Area_Elements(area);
}

void Release_Scrollable_View_Area(int area) {
  Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  Clear_Scrollable_View_Area(area);
  a->handle = VIEW_AREA_FREE;
}

void Set_View_Area_Activity(int area, int value) {
  Scrollable_View_Area* a = used_area(area);
  if (!a || a->activity == value) return;
  a->activity = value;
  if (!placed(a)) return;
  if (a->vslider) Change_Activity_PS(a->vslider, value);
  if (a->hslider) Change_Activity_PS(a->hslider, value);
  Change_Activity_PS(a->handle, value);
}

void Set_View_Area_Background(int area, int colour) {
  if (Scrollable_View_Area* a = used_area(area)) a->background = colour;
}

int View_Area_Background(int area) {
  const Scrollable_View_Area* a = used_area(area);
  return a ? a->background : -1;
}

void View_Area_Size(int area, int* width, int* height) {
  const Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  if (width) *width = a->x1 - a->x0;
  if (height) *height = a->y1 - a->y0;
}

void View_Area_Content_Size(int area, int* width, int* height) {
  const Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  if (width) *width = a->content_width;
  if (height) *height = a->content_height;
}

void Inquire_View_Area_Scroll(int area, int* x, int* y) {
  Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  if (placed(a)) Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  if (x) *x = a->scroll_x;
  if (y) *y = a->scroll_y;
}

void Set_View_Area_Scroll_Ratio(int area, double rx, double ry) {
  Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  if (rx >= 0 && a->hslider) {
    const int room = a->content_width - (a->x1 - a->x0);
    a->scroll_x = static_cast<int>((room > 0 ? room : 0) * (rx < 1 ? rx : 1));
  }
  if (ry >= 0 && a->vslider) {
    const int room = a->content_height - (a->y1 - a->y0);
    a->scroll_y = static_cast<int>((room > 0 ? room : 0) * (ry < 1 ? ry : 1));
  }
}

const Scrollable_View_Area* Get_View_Area(int area) {
  return area >= 0 && area < MAX_SCROLLABLE_VIEW_AREAS ? &g_areas[area] : nullptr;
}

// ---- elements -------------------------------------------------------------

int Add_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int align) {
  if (area < 0 || area >= MAX_SCROLLABLE_VIEW_AREAS) return 0;
  Scrollable_View_Area* a = used_area(area);
  if (!a) return g_areas[area].handle;
  View_Area_Element* e = append(a, VIEW_ELEM_TEXT);
  e->colour = colour;
  e->font = font & ~SHEET_STYLE_BITS;
  // Shadow wins over light shadow, light shadow over bold.
  e->x1 = (font & SHEET_STYLE_SHADOW) ? 2 : (font & SHEET_STYLE_LIGHT_SHADOW) ? 3 : (font & SHEET_STYLE_BOLD) ? 1 : 0;
  e->text = copy_text(text ? text : "");
  const int width = View_Text_Width(e->text, e->font);
  e->x0 = align == 1 ? x - width : x;
  e->y0 = y;
  grow(a->content_width, e->x0 + width, 10);
  const int height_before = a->content_height;
  grow(a->content_height, y, 10);
  return a->content_height > height_before ? y + 10 : y + 9;
}

void Add_Line_to_View_Area(int area, int x0, int y0, int x1, int y1, int colour) {
  Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  View_Area_Element* e = append(a, VIEW_ELEM_LINE);
  e->colour = colour;
  e->x0 = x0, e->y0 = y0, e->x1 = x1, e->y1 = y1;
  grow(a->content_width, x0, 10), grow(a->content_width, x1, 10);
  grow(a->content_height, y0, 10), grow(a->content_height, y1, 10);
}

void Add_Box_to_View_Area(int area, int x0, int y0, int x1, int y1, int colour) {
  Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  View_Area_Element* e = append(a, VIEW_ELEM_BOX);
  e->colour = colour;
  e->x0 = x0, e->y0 = y0, e->x1 = x1, e->y1 = y1;
  grow(a->content_width, x0, 0), grow(a->content_width, x1, 0);
  grow(a->content_height, y0, 0), grow(a->content_height, y1, 0);
}

void Add_Checkbox_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int* value,
                               int* enable) {
  Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  View_Area_Element* e = append(a, VIEW_ELEM_CHECKBOX);
  e->colour = colour;
  e->font = font & ~SHEET_STYLE_BITS;
  e->x1 = (font & SHEET_STYLE_BOLD) ? 1 : 0;
  e->x0 = x, e->y0 = y;
  e->value = value;
  e->enable = enable;
  e->text = copy_text(text);
  grow(a->content_width, x + View_Text_Width(e->text, e->font), 10);
  grow(a->content_height, y, 10);
}

void Add_Picture_to_View_Area(int area, const char* file, int x0, int y0, int x1, int y1, int transparent) {
  Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  View_Area_Element* e = append(a, VIEW_ELEM_PICTURE);
  e->colour = transparent;
  e->text = copy_text(file ? file : "");
  e->param1 = 0;
  e->x0 = x0, e->y0 = y0, e->x1 = x1, e->y1 = y1;
  grow(a->content_width, x0, 10), grow(a->content_width, x1, 10);
  grow(a->content_height, y0, 10), grow(a->content_height, y1, 10);
}

void Fix_Last_Picture(int area) {
  Scrollable_View_Area* a = used_area(area);
  if (a && a->last && a->last->kind == VIEW_ELEM_PICTURE) a->last->param1 = 1;
}

void Add_Button_to_View_Area(int area, int x, int y, int width, int height, const char* file, int row_offset,
                             int transparent, int cursor, const char* tooltip, int id, int* target, int* enable) {
  Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  View_Area_Element* e = append(a, VIEW_ELEM_BUTTON);
  e->x0 = x, e->y0 = y, e->x1 = x + width, e->y1 = y + height;
  e->text = copy_text(file ? file : "");
  e->param1 = row_offset;
  e->param2 = transparent;
  e->colour = cursor;
  e->font = id;
  e->text2 = copy_text(tooltip);
  e->value = target;
  e->enable = enable;
  grow(a->content_width, x, 0), grow(a->content_width, e->x1, 0);
  grow(a->content_height, y, 0), grow(a->content_height, e->y1, 0);
}

void Add_Multiline_to_View_Area(int area, int x0, int y0, int x1, int y1, char* buffer, int capacity,
                                int text_colour, int background, int frame, int* enable) {
  Scrollable_View_Area* a = used_area(area);
  if (!a) return;
  Multiline_Text_State* state = New_Multiline_State(buffer, capacity);
  if (!state) return;  // no state, no element
  View_Area_Element* e = append(a, VIEW_ELEM_MULTILINE);
  e->x0 = x0, e->y0 = y0, e->x1 = x1, e->y1 = y1;
  e->colour = text_colour;
  e->param2 = background;
  e->param1 = frame;
  e->text = buffer;
  e->enable = enable;
  e->data2 = state;
  state->element = e;
  state->text_colour = text_colour;
  state->background = background;
  state->x0 = x0, state->y0 = y0, state->x1 = x1, state->y1 = y1;
  state->lines_per_page = (y1 - y0 - 22) / MULTILINE_LINE_PITCH;
  grow(a->content_width, x1, 4);
  grow(a->content_height, y1, 4);
}

void Set_Last_Multiline_Font(int area, int font) {
  Scrollable_View_Area* a = used_area(area);
  if (a && a->last && a->last->kind == VIEW_ELEM_MULTILINE)
    static_cast<Multiline_Text_State*>(a->last->data2)->font = font;
}

// ---- drawing --------------------------------------------------------------

void Draw_View_Area_Callback(int, int sx, int sy, int x0, int y0, int x1, int y1, void* record) {
  auto* a = static_cast<Scrollable_View_Area*>(record);
  if (a && a->activity == 1) Draw_View_Area_Elements(sx, sy, x0, y0, x1, y1, a);
}

void Draw_View_Area_Elements(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1,
                             Scrollable_View_Area* a) {
  int colour = 0, vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
  pxQFgc(&colour);
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  if (a->frame) Draw_Funny_Area_to_PS(4, x0 - 2, y0 - 2, x1 + 2, y1 + 2, 0);
  pxView(x0, y0, x1, y1);
  const int buffering = pxBuff(-1);
  pxFgc(a->background);
  pxRect(x0, y0, x1, y1);
  for (const View_Area_Element* e = a->first; e; e = e->next) {
    const int sx = x0 + e->x0 - scroll_x, sy = y0 + e->y0 - scroll_y;
    switch (e->kind) {
      case VIEW_ELEM_TEXT:
        if (sy >= y0 && sy <= y1 + 12 && sx <= x1) draw_text(e, sx, sy, a->background);
        break;
      case VIEW_ELEM_LINE:
      case VIEW_ELEM_BOX: {
        const int sx1 = x0 + e->x1 - scroll_x, sy1 = y0 + e->y1 - scroll_y;
        const bool outside = (sx < x0 && sx1 < x0) || (sx > x1 && sx1 > x1) || (sy < y0 && sy1 < y0) ||
                             (sy > y1 && sy1 > y1);
        if (outside) break;
        pxFgc(e->colour);
        if (e->kind == VIEW_ELEM_LINE) pxLine(sx, sy, sx1, sy1);
        else pxRect(sx, sy, sx1, sy1);
        break;
      }
      case VIEW_ELEM_CHECKBOX:
        draw_checkbox(e, sx, sy);
        break;
      case VIEW_ELEM_PICTURE: {
        int r = 0, g = 0, b = 0;
        pxQCR(e->colour, &r, &g, &b);
        const int px = e->param1 ? x0 + e->x0 : sx, py = e->param1 ? y0 + e->y0 : sy;
        pxDrawTransparentDIB(e->text, px, py, px + e->x1 - e->x0, py + e->y1 - e->y0, 201, -1, r, g, b);
        break;
      }
      case VIEW_ELEM_BUTTON:
        draw_button_face(e, sx, sy, x0 + e->x1 - scroll_x, y0 + e->y1 - scroll_y, enabled(e) ? 1 : 0);
        break;
      case VIEW_ELEM_MULTILINE: {
        const int sx1 = x0 + e->x1 - scroll_x, sy1 = y0 + e->y1 - scroll_y;
        if (e->param1) dotted_frame(sx, sy, sx1, sy1, enabled(e) ? black() : grey_190());
        Draw_Multiline_Text(const_cast<View_Area_Element*>(e), sx, sy, sx1, sy1);
        break;
      }
      default:
        break;
    }
  }
  pxBuff(buffering);
  pxFgc(colour);
  pxView(vx0, vy0, vx1, vy1);
}

void Show_Tooltip(const char* text) {
  if (!text) return;
  hide_tooltip();
  Pop_RFont(SHEET_FONT_NORMAL);
  int widest = 0, n = 0;
  for (const char* p = text;; ++n) {
    const char* end = std::strchr(p, '\n');
    const int length = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
    int extent[4] = {0, 0, 0, 0};
    if (length > 0) pxQTxX(p, length, extent);
    widest = std::max(widest, extent[1] - extent[0]);
    if (!end) {
      ++n;
      break;
    }
    p = end + 1;
  }
  const int h = RFONT_HEIGHT;
  int x0 = M_XPOS, y0 = M_YPOS + 20, x1 = x0 + widest + 10, y1 = y0 + n * h + 5;
  if (x1 >= NPIXEL_X - 8) {
    x1 = NPIXEL_X - 9;
    x0 = x1 - widest - 10;
  }
  if (y1 >= NPIXEL_Y - 8) {
    y1 = NPIXEL_Y - 9;
    y0 = y1 - (n * h + 5);
  }
  int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0, colour = 0;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxQFgc(&colour);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Save_Screen_Rectangle(x0, y0, x1, y1);
  g_tooltip = {true, x0, y0, x1, y1};
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(x0, y0, x1, y1);
  pxFgc(black());
  pxLine(x0, y0, x1, y0), pxLine(x1, y0, x1, y1), pxLine(x1, y1, x0, y1), pxLine(x0, y1, x0, y0);
  int k = 1;
  for (const char* p = text;; ++k) {
    const char* end = std::strchr(p, '\n');
    const int length = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
    if (length > 0) pxText(x0 + 5, y0 + k * h, p, length);
    if (!end) break;
    p = end + 1;
  }
  Push_RFont();
  pxFgc(colour);
  pxView(vx0, vy0, vx1, vy1);
}

// ---- events ---------------------------------------------------------------

int Handle_View_Area_Event(int area) {
  Scrollable_View_Area* a = used_area(area);
  if (!a || !placed(a)) return 0;
  int dx = 0, dy = 0, scroll_x = 0, scroll_y = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  const int ox = a->x0 + dx, oy = a->y0 + dy;
  if (!M_LEFT) {
    // Hover wait: until the left button goes down inside the area; leaving
    // the area or a key ends it without a click.
    QMU_MESSAGE message;
    InitQMUMessage(&message);
    const int mask = QMU_EV_LEFT_DOWN | QMU_EV_MOVE | QMU_EV_KEY;
    for (;;) {
      // The mouse as it stands (the sheet reported it over the area), then
      // after each event.
      if (getkeymask() == 1 || hitkey() >= 0) return 0;
      const bool inside = M_XPOS >= ox && M_XPOS <= a->x1 + dx && M_YPOS >= oy && M_YPOS <= a->y1 + dy;
      if (!inside) return 0;
      if (M_LEFT) break;
      int sx = 0, sy = 0;
      Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
      if (View_Area_Element* b = button_at(a, ox, oy, sx, sy)) {
        const int last = hover_button(b, ox, oy, a->x1 + dx, a->y1 + dy, sx, sy, mask);
        if (M_LEFT) break;
        if (last & (QMU_EV_KEY | QMU_EV_WHEEL)) return 0;
        continue;  // the mouse left the button: look at where it is now
      }
      const int ev = GetQMUMessage(mask, &message);
      if (ev & QMU_EV_KEY) return 0;
    }
  }
  if (getkeymask() == 1) return 0;
  Inquire_Scrollable_Area_PS(a->handle, &scroll_x, &scroll_y);
  const int ax1 = a->x1 + dx, ay1 = a->y1 + dy;
  int result = 0;
  for (View_Area_Element* e = a->first; e; e = e->next) {
    const int sx = ox + e->x0 - scroll_x, sy = oy + e->y0 - scroll_y;
    if (e->kind == VIEW_ELEM_CHECKBOX && enabled(e)) {
      const int label = e->text && *e->text ? View_Text_Width(e->text, e->font) : -9;
      if (M_XPOS < sx - 20 || M_XPOS > sx + label || M_YPOS < sy - 10 || M_YPOS > sy + 2) continue;
      if (e->value) *e->value = *e->value == 0 ? 1 : 0;
      result = 1;
      break;
    }
    const int sx1 = ox + e->x1 - scroll_x, sy1 = oy + e->y1 - scroll_y;
    const bool inside = M_XPOS >= sx && M_XPOS <= sx1 && M_YPOS >= sy && M_YPOS <= sy1;
    if (e->kind == VIEW_ELEM_BUTTON && enabled(e) && inside) {
      // The pressed face until the button is let go, wherever the mouse is.
      int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
      pxQVwp(&vx0, &vy0, &vx1, &vy1);
      pxView(ox, oy, ax1, ay1);
      draw_button_face(e, sx, sy, sx1, sy1, 3);
      wait_release();
      draw_button_face(e, sx, sy, sx1, sy1, 1);
      pxView(vx0, vy0, vx1, vy1);
      if (e->value) *e->value = e->font;
      result = 1;
      break;
    }
    if (e->kind == VIEW_ELEM_MULTILINE && inside) {
      // Also while disabled: the editor runs until a click outside it.
      Run_Multiline_Editor(e, sx, sy, sx1, sy1, ox, oy, ax1, ay1, M_XPOS, M_YPOS);
      break;
    }
  }
  if (result) redraw(area);
  // The click ends with the release of the button.
  wait_release();
  return result;
}
