// The sheet context: the current view area that page callbacks draw into,
// with its font flags and text and fill colours, and the label operations
// that place texts, boxes and check boxes at pixel positions in it.
//
// Label texts may hold style segments: 0xCE 'C' colour-word blank text 0xCE x
// (the text in a colour) and 0xCE 'B' text 0xCE x (bold); only the visible
// texts are measured.
#pragma once

struct Sheet_Context {
  int current_area;  // -1: none; most operations then add nothing and return 0
  int font_flags;    // 4096 normal, 4098 small; style bits 0x10000, 0x20000, 0x40000
  int text_colour;
  int fill_colour;
  int page_escape_id;
  int page_origin_x, page_origin_y;
};

// Makes the area current and resets font (4096), text colour (black) and
// fill colour (white).
void Sheet_Select_Area(int area);
int Sheet_Current_Area();
void Sheet_Set_Font(int flags);
int Sheet_Get_Font();
int Sheet_Set_Text_Colour(int index);
int Sheet_Get_Text_Colour();
void Sheet_Set_Fill_Colour(int index);
int Sheet_Get_Fill_Colour();
const Sheet_Context* Get_Sheet_Context();

// Width of the text in the selected font, style segments measured as shown.
int Sheet_Text_Width(const char* text);
// Width a label takes in the font: measured + 3 (0 when empty), + 2 when the
// font has a style bit.
int Sheet_Label_Width(const char* text, int font);

// Labels: *enable nonzero draws in the text colour, zero in grey. Each
// returns the width taken.
int Sheet_Label_Plain(int x, int y, const char* text, const int* enable);
int Sheet_Label(int x, int y, const char* text, const int* enable);
int Sheet_Shadow_Label(int x, int y, const char* text, const int* enable);
// horizontal 1: right-aligned at x, 4: centred on x; vertical 0: y + 9,
// 4: y + 5, else y.
int Sheet_Aligned_Label(int x, int y, const char* text, int vertical, int horizontal, const int* enable);

// A check box at (x, y) with its text 20 pixels to the right, bound to
// *value; state 1 active, -1 highlighted (shown, not editable), else grey.
int Sheet_Checkbox(int x, int y, const char* text, int* value, const int* state);
// A box in the fill colour and a frame in the text colour, in the current area.
void Sheet_View_Box(int x0, int y0, int x1, int y1);
void Sheet_View_Frame(int x0, int y0, int x1, int y1);
