// Shared parts of the programs' scrollable view areas (see view_parts.h).
#include "platform/window/view_parts.h"

#include <algorithm>
#include <cstring>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

// Gives view areas their styled text, their sliders with a kept scroll position, and a tooltip
// over the screen. Style bits travel in the font value: they are masked off here for measuring,
// and View_Text_Style turns them into the codes that Draw_View_Text takes as its style.
// Add_View_Scroll_Frame returns the handles that Apply_View_Scroll needs later. Show_Tooltip and
// Hide_Tooltip share one record of the saved rectangle, so a new tooltip first puts back the
// screen under the old one.
int View_Text_Width(const char* text, int font) {
  if (!text || !*text) return 0;
  Pop_RFont(font & ~VIEW_STYLE_BITS);
  int extent[4] = {0, 0, 0, 0};
  pxQTxX(text, -1, extent);
  Push_RFont();
  return extent[1] - extent[0];
}

int View_Text_Style(int font) {
  if (font & VIEW_STYLE_SHADOW) return 2;
  if (font & VIEW_STYLE_LIGHT_SHADOW) return 3;
  return (font & VIEW_STYLE_BOLD) ? 1 : 0;
}

int View_Default_Background() { return Nearest_RGB_Color(255, 251, 240); }

// The font goes to Pop_RFont unmasked, unlike in View_Text_Width, so the caller takes the style
// bits off first and passes the style separately.
void Draw_View_Text(int x, int y, const char* text, int font, int style, int colour, int background,
                    const View_Shadow_Weights& shadow, const View_Shadow_Weights& light_shadow) {
  Pop_RFont(font);
  if (style == 2 || style == 3) {
    const View_Shadow_Weights& w = style == 2 ? shadow : light_shadow;
    int br, bg, bb, tr, tg, tb;
    pxQCR(background, &br, &bg, &bb);
    pxQCR(colour, &tr, &tg, &tb);
    // Each channel is cut to a whole number: background 255 and text 0 with weights 0.75 and 0.25
    // give 191. The copy is drawn first so that the text covers it where they overlap.
    pxFgc(Nearest_RGB_Color(static_cast<int>(br * w.background + tr * w.text),
                            static_cast<int>(bg * w.background + tg * w.text),
                            static_cast<int>(bb * w.background + tb * w.text)));
    pxText(x + 1, y, text, -1);
  }
  pxFgc(colour);
  pxText(x, y, text, -1);
  if (style == 1) pxText(x + 1, y, text, -1);
  Push_RFont();
}

View_Scroll_Frame Add_View_Scroll_Frame(int x0, int y0, int x1, int y1, int hslider, int vslider,
                                        void (*draw)(int, int, int, int, int, int, int, void*), void* data) {
  View_Scroll_Frame f{x1, y1, 0, 0, 0};
  // The corner is reduced before the area is added, because the area gets the reduced one: x1 =
  // 400 becomes 383 with a vertical slider.
  if (vslider) f.x1 -= VIEW_SLIDER_WIDTH;
  if (hslider) f.y1 -= VIEW_SLIDER_WIDTH;
  f.handle = Add_Scrollable_Area_to_PS(x0, y0, f.x1, f.y1, 1, 0, 10, 10, draw, data, 1);
  if (vslider) {
    f.vslider = Add_VSlider_to_Scrollable_Area(f.handle, 5, 10, -1, 0);
    Set_VSlider_Speed(f.vslider, 0.1, 0.0);
  }
  if (hslider) {
    f.hslider = Add_HSlider_to_Scrollable_Area(f.handle, 5, 10, -1, 0);
    Set_HSlider_Speed(f.hslider, 0.1, 0.0);
  }
  return f;
}

void Apply_View_Scroll(const View_Scroll_Frame& frame, int content_width, int content_height, int visible_width,
                       int visible_height, int* sx, int* sy) {
  Set_Scrollable_Area_PS(frame.handle, *sx, *sy);
  Inquire_Scrollable_Area_PS(frame.handle, sx, sy);
  // Content exactly as large as the visible part gives -1, as nothing is left to scroll.
  if (frame.vslider) Change_Activity_PS(frame.vslider, content_height > visible_height ? 1 : -1);
  if (frame.hslider) Change_Activity_PS(frame.hslider, content_width > visible_width ? 1 : -1);
}

void View_Screen_Rect(int x0, int y0, int x1, int y1, int* sx0, int* sy0, int* sx1, int* sy1) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  if (sx0) *sx0 = x0 + dx;
  if (sy0) *sy0 = y0 + dy;
  if (sx1) *sx1 = x1 + dx;
  if (sy1) *sy1 = y1 + dy;
}

namespace {

// The screen rectangle saved under the tooltip shown, if any.
struct Tooltip {
  bool shown = false;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
} tooltip;

// Calls f(line, length) for every line of text.
template <typename F>
void for_each_line(const char* text, F f) {
  // The text must not be null. "a\n" gives two lines, the second of length 0, and an empty text
  // gives one empty line. Lines are not terminated, so f has to use the length.
  for (const char* p = text;;) {
    const char* end = std::strchr(p, '\n');
    f(p, end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p)));
    if (!end) break;
    p = end + 1;
  }
}

}  // namespace

void Hide_Tooltip() {
  if (!tooltip.shown) return;
  Restore_Screen_Rectangle(tooltip.x0, tooltip.y0, tooltip.x1, tooltip.y1);
  tooltip.shown = false;
}

void Show_Tooltip(const char* text) {
  // Null returns before Hide_Tooltip, so a tooltip already shown stays.
  if (!text) return;
  Hide_Tooltip();
  Pop_RFont(4096);
  int widest = 0, n = 0;
  for_each_line(text, [&](const char* line, int length) {
    ++n;
    int extent[4] = {0, 0, 0, 0};
    if (length > 0) pxQTxX(line, length, extent);
    widest = std::max(widest, extent[1] - extent[0]);
  });
  const int h = RFONT_HEIGHT;
  int x0 = M_XPOS, y0 = M_YPOS + 20, x1 = x0 + widest + 10, y1 = y0 + n * h + 5;
  // Both corners move together to keep the box size: on a screen 800 wide, x1 = 795 becomes 791
  // and x0 moves left by 4.
  if (x1 >= NPIXEL_X - 8) x1 = NPIXEL_X - 9, x0 = x1 - widest - 10;
  if (y1 >= NPIXEL_Y - 8) y1 = NPIXEL_Y - 9, y0 = y1 - (n * h + 5);
  int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0, colour = 0;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxQFgc(&colour);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  // The save has to come before the first drawing call, or Hide_Tooltip would restore the box
  // itself.
  Save_Screen_Rectangle(x0, y0, x1, y1);
  tooltip = {true, x0, y0, x1, y1};
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(x0, y0, x1, y1);
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxLine(x0, y0, x1, y0), pxLine(x1, y0, x1, y1), pxLine(x1, y1, x0, y1), pxLine(x0, y1, x0, y0);
  int k = 1;
  for_each_line(text, [&](const char* line, int length) {
    if (length > 0) pxText(x0 + 5, y0 + k * h, line, length);
    ++k;
  });
  Push_RFont();
  pxFgc(colour);
  pxView(vx0, vy0, vx1, vy1);
}

void Wait_Mouse_Release() {
  QMU_MESSAGE message;
  InitQMUMessage(&message);
  while (M_LEFT && getkeymask() != 1) GetQMUMessage(QMU_EV_LEFT_UP | QMU_EV_MOVE, &message);
}
