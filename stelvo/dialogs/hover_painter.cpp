// The hover painter, the page settings that start it and its records.
#include "stelvo/dialogs/hover_painter.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"

namespace {

constexpr int TOOLTIP_FONT = 4096;
constexpr int BOLD_BIT = 0x10000;


// What is on the screen now and what is needed to undo it. Each saved buffer belongs to one shown
// item and is emptied when that item is hidden.
struct Painter_State {
  bool started = false;
  bool tooltip_shown = false;
  std::vector<unsigned char> tooltip_below;
  int face_button = -1;  // the record whose roll-over face is shown
  Text_Button_Record face;  // a copy: the records go with the next page drawing
  int face_x0 = 0, face_y0 = 0, face_x1 = 0, face_y1 = 0;  // its screen rectangle
  std::vector<unsigned char> face_below;
};
// The text buttons and field tooltips of the page, and the painter's state.
struct Hover {
  Text_Button_Record buttons[MAX_TEXT_BUTTONS];
  Field_Tooltip_Record tooltips[MAX_FIELD_TOOLTIPS];
  Painter_State painter;
};
// The arrays carry no counts: the numbers in use are text_button_count and tooltip_count in the
// sheet context. Setting those back drops the records, while the painter state here stays valid.
Hover H;

// Area-to-screen offsets of the current page: screen = area + offset.
struct Offsets {
  int x, y;
};
// With a page origin of 200, a displacement of 10 and a scroll of 40 the offset is 170, so area x
// 50 lies at screen x 220. A null displacement pointer counts as 0, and without a current area no
// scroll is asked for.
Offsets screen_offsets() {
  const Sheet_Context* c = Get_Sheet_Context();
  int sx = 0, sy = 0;
  if (c->current_area >= 0) Inquire_View_Area_Scroll(c->current_area, &sx, &sy);
  const int dx = c->displacement_x ? *c->displacement_x : 0;
  const int dy = c->displacement_y ? *c->displacement_y : 0;
  return {c->page_origin_x + dx - sx, c->page_origin_y + dy - sy};
}

// Corners may come in either order. The border itself does not count, so two fields sharing an
// edge are not both hit, and a rectangle without width or height is not hit at all.
bool strictly_inside(int x, int y, int x0, int x1, int y0, int y1) {
  return x > std::min(x0, x1) && x < std::max(x0, x1) && y > std::min(y0, y1) && y < std::max(y0, y1);
}

// A size of 0 or less gives an empty buffer, which restore_rect then skips. The restore call gets
// nothing but the buffer, so call this before drawing over the rectangle.
std::vector<unsigned char> save_rect(int x0, int y0, int x1, int y1) {
  std::vector<unsigned char> buffer(static_cast<size_t>(std::max(0L, pxQSvR(x0, y0, x1, y1))));
  if (!buffer.empty()) pxSvRc(x0, y0, x1, y1, buffer.data());
  return buffer;
}
// Emptying the buffer makes a second call harmless: old pixels are not put back twice.
void restore_rect(std::vector<unsigned char>& buffer) {
  if (!buffer.empty()) pxStRc(buffer.data());
  buffer.clear();
}

// The painter draws on the whole screen and leaves the program's drawing
// state (viewport, colour, font) as it found it.
struct Drawing_State_Keeper {
  int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0, fg = 0;
  // Viewport and colour are read before the viewport is widened to the full screen, on which the
  // painter's screen coordinates depend. The font is not held here; show_tooltip and show_face
  // handle it with their Pop_RFont and Push_RFont pairs.
  Drawing_State_Keeper() {
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxQFgc(&fg);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
  ~Drawing_State_Keeper() {
    pxView(vx0, vy0, vx1, vy1);
    pxFgc(fg);
  }
};

void show_tooltip(const Field_Tooltip_Record& t, Offsets o) {
  int left = (t.x0 + t.x1) / 2 + o.x;
  if (t.alignment == 3) left -= t.width;
  // Leaves 5 pixels between box and field. For a field from y 100 to 120 on the screen and a box
  // height of 30, the box starts at 125 when below and at 65 when above, ending at 95.
  const int top = t.placement != 0 ? std::max(t.y0, t.y1) + o.y + 5 : std::min(t.y0, t.y1) + o.y - 5 - t.height;
  const int right = left + t.width, bottom = top + t.height;
  H.painter.tooltip_below = save_rect(left, top, right, bottom);
  pxFgc(WHITE_CI);
  pxRect(left, top, right, bottom);
  pxFgc(Nearest_Color_Index(64, 64, 64));
  pxLine(left, top, right, top);
  pxLine(right, top, right, bottom);
  pxLine(right, bottom, left, bottom);
  pxLine(left, bottom, left, top);
  Pop_RFont(TOOLTIP_FONT);
  pxFgc(BLACK_CI);
  // Lines are 12 pixels apart, matching the height of 12 per line plus 6 computed in
  // Set_Last_Field_Tooltip.
  for (int i = 0; i < t.lines; ++i) pxText(left + 3, top + 12 * (i + 1), t.text[i], -1);
  Push_RFont();
  H.painter.tooltip_shown = true;
}

void draw_face_picture(const Text_Button_Record& b, const char* picture, int x0, int y0, int x1, int y1) {
  int r = 0, g = 0, bl = 0;
  // The record holds a colour index, but the drawing call wants the transparent colour as red,
  // green and blue.
  pxQCR(b.transparent_colour, &r, &g, &bl);
  pxDrawPartialTransparentDIB(picture, 0, 0, x1 - x0, y1 - y0, x0, y0, x1, y1, 201, -1, r, g, bl);
}

void show_face(int index, Offsets o) {
  const Text_Button_Record& b = H.buttons[index];
  const int x0 = std::min(b.x0, b.x1) + o.x, x1 = std::max(b.x0, b.x1) + o.x;
  const int y0 = std::min(b.y0, b.y1) + o.y, y1 = std::max(b.y0, b.y1) + o.y;
  // Has to come before the picture and the caption are drawn, or hide_face would put the roll-over
  // face back instead of the page.
  H.painter.face_below = save_rect(x0, y0, x1, y1);
  if (b.rollover_picture[0]) draw_face_picture(b, b.rollover_picture, x0, y0, x1, y1);
  if (b.caption[0]) {
    // The bold bit is removed from the font because boldness is produced below, by drawing the
    // caption again one pixel to the right.
    Pop_RFont(b.caption_font & ~BOLD_BIT);
    pxFgc(b.caption_colour);
    const int cx = b.caption_x + o.x, cy = b.caption_y + o.y;
    pxText(cx, cy, b.caption, -1);
    if (b.caption_font & BOLD_BIT) pxText(cx + 1, cy, b.caption, -1);
    Push_RFont();
  }
  H.painter.face_button = index;
  H.painter.face = b;
  H.painter.face_x0 = x0, H.painter.face_y0 = y0, H.painter.face_x1 = x1, H.painter.face_y1 = y1;
}

// The normal face again: its picture when it has one, else the screen that
// was under the roll-over face. A button with a caption gets the screen back
// as well: its frame and caption lie over the picture, which alone would
// wipe them out.
void hide_face() {
  // Works from the copied record and the stored screen rectangle, so it still fits after the
  // page's records or the scroll position have changed. The caller must hold a
  // Drawing_State_Keeper, since the coordinates are those of the whole screen.
  const Text_Button_Record& b = H.painter.face;
  if (b.normal_picture[0] && !b.caption[0]) {
    draw_face_picture(b, b.normal_picture, H.painter.face_x0, H.painter.face_y0, H.painter.face_x1,
                      H.painter.face_y1);
    H.painter.face_below.clear();
  } else {
    restore_rect(H.painter.face_below);
  }
  H.painter.face_button = -1;
}

void hide_tooltip() {
  restore_rect(H.painter.tooltip_below);
  H.painter.tooltip_shown = false;
}

// Splits a tooltip text at line feeds and after 99 characters.
int split_lines(const char* text, char lines[MAX_TOOLTIP_LINES][100]) {
  int n = 0;
  std::string line;
  auto flush = [&] {
    if (n < MAX_TOOLTIP_LINES) {
      // The line has at most 99 characters here, because the loop below flushes at that length;
      // with the terminator it just fills the 100 bytes.
      std::memcpy(lines[n], line.c_str(), line.size() + 1);
      ++n;
    }
    line.clear();
  };
  for (const char* p = text; *p && n < MAX_TOOLTIP_LINES; ++p) {
    if (*p == '\n') {
      flush();
      continue;
    }
    line += *p;
    // A text of 120 characters without line feeds becomes lines of 99 and 21. Consecutive line
    // feeds yield empty lines, and text after the fifth line is dropped.
    if (line.size() == 99) flush();
  }
  if (!line.empty() && n < MAX_TOOLTIP_LINES) flush();
  return n;
}

}  // namespace

void Register_Area_Settings(int escape_id, int area, int x0, int y0, int x1, int y1, int* displacement_x,
                            int* displacement_y) {
  Area_Settings_Table* table = Get_Area_Settings();
  if (table->count >= MAX_AREA_SETTINGS) return;
  table->entries[table->count++] = Area_Settings{escape_id, area, x0, y0, x1, y1, displacement_x, displacement_y};
  // Only the first entry hooks the painter into the library's wait; later ones find it started.
  // Release_Area_Settings clears the flag with the last entry, so a new dialog hooks it in again.
  if (!H.painter.started) {
    Define_Call_Allways_Function(Draw_Sheet_Button_Face);
    Activate_Call_Allways_Function(1);
    H.painter.started = true;
  }
}

void Release_Area_Settings() {
  Area_Settings_Table* table = Get_Area_Settings();
  // Must precede the stop: once the library no longer calls the painter, nothing in its wait would
  // remove a tooltip or face still on the screen.
  Hide_Hover_Faces();
  if (table->count > 0) --table->count;
  if (table->count == 0) {
    Activate_Call_Allways_Function(0);
    H.painter.started = false;
  }
}

// Does not touch the started flag, so tooltips can still be registered while the calls are
// switched off, and a request to switch on before the first registration has no effect.
void Set_Hover_Painter_Active(int flag) { Activate_Call_Allways_Function(flag && H.painter.started ? 1 : 0); }

int Hover_Painter_Started() { return H.painter.started ? 1 : 0; }

void Hide_Hover_Faces() {
  // Returns before the drawing state is touched when there is nothing to put back, so calling this
  // without need costs little.
  if (!H.painter.tooltip_shown && H.painter.face_button < 0) return;
  Drawing_State_Keeper keep;
  if (H.painter.tooltip_shown) hide_tooltip();
  if (H.painter.face_button >= 0) hide_face();
  pxFlsh();
}

// Runs again and again during the wait, so it compares the mouse position with what is shown and
// draws only on a change. Tooltip and button face are tracked separately and can both be visible.
void Draw_Sheet_Button_Face() {
  const Sheet_Context* c = Get_Sheet_Context();
  const Offsets o = screen_offsets();
  // The inverse of the area-to-screen step: with an offset of 170 a mouse at screen x 220 is at
  // area x 50.
  const int mx = M_XPOS - o.x, my = M_YPOS - o.y;
  Drawing_State_Keeper keep;
  bool drawn = false;

  bool on_field = false;
  for (int i = 0; i < std::min(c->tooltip_count, MAX_FIELD_TOOLTIPS); ++i) {
    const Field_Tooltip_Record& t = H.tooltips[i];
    // Only records whose escape area has state 1 react. The first match in order of registration
    // wins, as the loop stops there.
    if (ActivState_of_Button_PS(t.escape_id) != 1 || !strictly_inside(mx, my, t.x0, t.x1, t.y0, t.y1)) continue;
    on_field = true;
    if (!H.painter.tooltip_shown) {
      show_tooltip(t, o);
      drawn = true;
    }
    break;
  }
  if (!on_field && H.painter.tooltip_shown) {
    hide_tooltip();
    drawn = true;
  }

  bool on_button = false;
  for (int i = 0; i < std::min(c->text_button_count, MAX_TEXT_BUTTONS); ++i) {
    const Text_Button_Record& b = H.buttons[i];
    if (ActivState_of_Button_PS(b.escape_id) != 1 || !strictly_inside(mx, my, b.x0, b.x1, b.y0, b.y1)) continue;
    on_button = true;
    // Without this test each call would save the roll-over face as its own background and the page
    // beneath would be lost.
    if (H.painter.face_button != i) {
      // Moving straight from one button to the next: the first face goes
      // back before the second is drawn.
      if (H.painter.face_button >= 0) hide_face();
      show_face(i, o);
      drawn = true;
    }
    break;
  }
  if (!on_button && H.painter.face_button >= 0) {
    hide_face();
    drawn = true;
  }
  if (drawn) pxFlsh();
}

bool Add_Text_Button_Record(const Text_Button_Record& record) {
  Sheet_Context* c = Get_Sheet_Context();
  if (c->text_button_count < 0 || c->text_button_count >= MAX_TEXT_BUTTONS) return false;
  H.buttons[c->text_button_count++] = record;
  return true;
}

int Text_Button_Count() { return std::min(Get_Sheet_Context()->text_button_count, MAX_TEXT_BUTTONS); }

// The pointer leads into the shared array, so its contents change once a later page registers a
// record at the same index; copy what has to last longer.
const Text_Button_Record* Get_Text_Button_Record(int index) {
  return index >= 0 && index < Text_Button_Count() ? &H.buttons[index] : nullptr;
}

int Field_Tooltip_Count() { return std::min(Get_Sheet_Context()->tooltip_count, MAX_FIELD_TOOLTIPS); }

const Field_Tooltip_Record* Get_Field_Tooltip_Record(int index) {
  return index >= 0 && index < Field_Tooltip_Count() ? &H.tooltips[index] : nullptr;
}

void Set_Last_Field_Tooltip(const char* text, int placement, int alignment) {
  Sheet_Context* c = Get_Sheet_Context();
  // The started flag is tested, so Register_Area_Settings has to run before the page's fields are
  // given tooltips; otherwise the text is dropped silently.
  if (!text || !H.painter.started || c->last_field_state == 0) return;
  if (c->tooltip_count < 0 || c->tooltip_count >= MAX_FIELD_TOOLTIPS) return;
  Field_Tooltip_Record t = {};
  t.escape_id = c->page_escape_id;
  t.x0 = c->last_field_x0, t.x1 = c->last_field_x1, t.y0 = c->last_field_y0, t.y1 = c->last_field_y1;
  t.lines = split_lines(text, t.text);
  int widest = 0;
  // Measured in the font show_tooltip draws with; the two must stay the same or the text will not
  // fit its box.
  for (int i = 0; i < t.lines; ++i) widest = std::max(widest, Sheet_Label_Width(t.text[i], TOOLTIP_FONT));
  // Adds 3 pixels on either side, the left one being the text offset in show_tooltip. A widest
  // line of 100 pixels in two lines gives a box of 106 by 30.
  t.width = widest + 6;
  t.height = 12 * t.lines + 6;
  t.placement = placement;
  t.alignment = alignment;
  H.tooltips[c->tooltip_count++] = t;
}
