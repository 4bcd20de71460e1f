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
  int* displacement_x;  // where the register dialog keeps the sheet displacement
  int* displacement_y;
  int last_field_x0, last_field_x1, last_field_y0, last_field_y1;  // area coordinates, y0 the top
  int last_field_state;
  int text_button_count;
  int tooltip_count;
  int always_enabled;  // never changed: the enable word of fields in state 1
  int never_enabled;   // never changed: the enable word of fields in states -1 and 0
};

// The page settings of the register pages that own view areas.
constexpr int MAX_AREA_SETTINGS = 20;
struct Area_Settings {
  int escape_id;
  int area;
  int x0, y0, x1, y1;  // the page's screen rectangle
  int* displacement_x;
  int* displacement_y;
};
struct Area_Settings_Table {
  int count;
  Area_Settings entries[MAX_AREA_SETTINGS];
};
Area_Settings_Table* Get_Area_Settings();
// The context, the area settings and the level layout as at program start (for tests).
void Reset_Sheet_Context();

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
Sheet_Context* Get_Sheet_Context();

// Width of the text in the selected font, style segments measured as shown.
int Sheet_Text_Width(const char* text);
// Width a label takes in the font: measured + 3 (0 when empty), + 2 when the
// font has a style bit.
int Sheet_Label_Width(const char* text, int font);

// Labels: *enable nonzero (or no enable word) draws in the text colour,
// zero in grey. Each returns the width taken. Those that check the area
// return 0 without a current area.
int Sheet_Label_Plain(int x, int y, const char* text, const int* enable);
int Sheet_Label(int x, int y, const char* text, const int* enable);
int Sheet_Printf_Label(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Sheet_Shadow_Label(int x, int y, const char* text, const int* enable);
int Sheet_Printf_Shadow_Label(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Sheet_Small_Label(int x, int y, const char* text, const int* enable);
int Sheet_Small_Bold_Label(int x, int y, const char* text, const int* enable);
// While enabled, a click on the label stores data into *target (cursor 18).
int Sheet_Hot_Label(int x, int y, const char* text, void* data, void** target, const int* enable);
int Sheet_Link_Label(int x, int y, const char* text, void* data, void** target, const int* enable);
// horizontal 1: right-aligned at x, 4: centred on x; vertical 0: y + 9,
// 4: y + 5, else y.
int Sheet_Aligned_Label(int x, int y, const char* text, int vertical, int horizontal, const int* enable);
// A label in font 4096 with a unit in the small font behind it (bold when the
// current font is bold); unit null: the text alone.
int Sheet_Label_Unit(int x, int y, const char* text, const char* unit, const int* enable);
int Sheet_Label_With_Unit(int x, int y, const char* text, const char* unit, const int* enable);
int Sheet_Bold_Label_With_Unit(int x, int y, const char* text, const char* unit, const int* enable);
int Sheet_Aligned_Label_Unit(int x, int y, const char* text, const char* unit, int vertical, int horizontal,
                             const int* enable);
int Sheet_Aligned_Label_Unit_Raw(int x, int y, const char* text, const char* unit, int vertical, int horizontal,
                                 const int* enable);
// The unit followed by a raised exponent.
int Sheet_Label_Unit_Exponent(int x, int y, const char* text, const char* unit, const char* exponent,
                              const int* enable);
// Centred on the page of the current area (its Area_Settings entry), or on
// the area's own width when it has none.
int Sheet_Centred_Label(int y, const char* text, const int* enable);
// A text in the given font and colour, underlined once (1) or twice (2).
void Sheet_Printf_Underlined(int area, int x, int y, int font, int colour, int underline, const char* format, ...)
    __attribute__((format(printf, 7, 8)));

// Level layout: positions level * step + offset (offset 10, step 20 after
// a reset), and the colours of levels and markers by position.
void Reset_Level_Layout();
void Set_Level_Offset(double value);
void Set_Level_Step(double value);
int Level_Position(double level);
void Init_Level_Colours();
void Set_Level_Colour(int slot, int colour);
void Set_Marker_Colour(int slot, int colour);
int Level_Colour(double position);
int Marker_Colour(double position);
