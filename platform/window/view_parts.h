// The parts of a scrollable view area that the programs' own area tables
// share: the style bits of their font values and the measure and look of a
// styled text, the default background, the sheet's scrollable area with its
// sliders and its kept scroll position, the tooltip near the mouse and the
// wait for the mouse button's release.
#pragma once

// Style bits of a view area's font values, taken off before the font is used.
constexpr int VIEW_STYLE_BOLD = 0x10000;
constexpr int VIEW_STYLE_SHADOW = 0x20000;
constexpr int VIEW_STYLE_LIGHT_SHADOW = 0x40000;
constexpr int VIEW_STYLE_BITS = 0x70000;

// Width of a slider beside a view area, taken off the area's visible part.
constexpr int VIEW_SLIDER_WIDTH = 17;

// Pixel width of a text in a font (style bits ignored); 0 for null or empty.
int View_Text_Width(const char* text, int font);
// The style a font value's bits ask for: 0 plain, 1 bold, 2 shadow, 3 light
// shadow (shadow wins over light shadow, light shadow over bold).
int View_Text_Style(int font);
// The background of a new area (looked up at each call: the colour table
// starts afresh with every graphics mode).
int View_Default_Background();

// Draws a text in its font and colour at (x, y): bold twice, one pixel
// apart; a shadow style first puts a copy one pixel to the right in the
// colour mixed from the background and the text colour with the weights
// given for that style.
struct View_Shadow_Weights {
  double background, text;
};
void Draw_View_Text(int x, int y, const char* text, int font, int style, int colour, int background,
                    const View_Shadow_Weights& shadow, const View_Shadow_Weights& light_shadow);

// A scrollable area of the current sheet at x0..x1, y0..y1 with the sliders
// asked for, each taking its width off the visible part; draw gets data.
struct View_Scroll_Frame {
  int x1, y1;  // the visible part's corner, sliders taken off
  int handle;  // the sheet's scrollable area (as the sheet returned it)
  int vslider, hslider;  // 0 without
};
View_Scroll_Frame Add_View_Scroll_Frame(int x0, int y0, int x1, int y1, int hslider, int vslider,
                                        void (*draw)(int, int, int, int, int, int, int, void*), void* data);
// Hands the kept position (*sx, *sy) to the sheet, reads it back as the sheet
// clamped it, and lets each slider act only while the content exceeds the
// visible width or height.
void Apply_View_Scroll(const View_Scroll_Frame& frame, int content_width, int content_height, int visible_width,
                       int visible_height, int* sx, int* sy);
// The screen place of an area's rectangle: its corners plus the sheet's
// displacement (null outputs are left out).
void View_Screen_Rect(int x0, int y0, int x1, int y1, int* sx0, int* sy0, int* sx1, int* sy1);

// A tooltip near the mouse: the lines of text (ending at a newline) in a
// white box with a black frame, its top 20 pixels below the mouse and kept 9
// pixels inside the screen; the screen under it is kept until Hide_Tooltip.
void Show_Tooltip(const char* text);
void Hide_Tooltip();

// Waits until the left button is up (or Esc is held).
void Wait_Mouse_Release();
