// Sheet context and label operations.
#include "stelvo/dialogs/sheet_context.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/window/colour.h"
#include "platform/window/font.h"
#include "stelvo/dialogs/view_area.h"

namespace {

Sheet_Context g_sheet = {-1, SHEET_FONT_NORMAL, 0, 0, -1, -1000, -1000};

// Enable words of the check boxes: never changed.
int g_always_enabled = 1;
int g_never_enabled = 0;

constexpr unsigned char STYLE_MARK = 0xCE;

int grey() {
  static int index = -1;
  if (index < 0) index = Nearest_RGB_Color(198, 195, 198);
  return index;
}

int measure(const std::string& text) {
  if (text.empty()) return 0;
  int extent[4] = {0, 0, 0, 0};
  pxQTxX(text.c_str(), -1, extent);
  return extent[1] - extent[0];
}

int half_away(int width) { return static_cast<int>(std::lround(width / 2.0)); }

}  // namespace

void Sheet_Select_Area(int area) {
  g_sheet.font_flags = SHEET_FONT_NORMAL;
  g_sheet.current_area = area;
  g_sheet.text_colour = Nearest_Color_Index(0, 0, 0);
  g_sheet.fill_colour = Nearest_Color_Index(255, 255, 255);
  g_sheet.page_origin_x = -1000;
  g_sheet.page_origin_y = -1000;
}

int Sheet_Current_Area() { return g_sheet.current_area; }
void Sheet_Set_Font(int flags) { g_sheet.font_flags = flags; }
int Sheet_Get_Font() { return g_sheet.font_flags; }
int Sheet_Set_Text_Colour(int index) { return g_sheet.text_colour = index; }
int Sheet_Get_Text_Colour() { return g_sheet.text_colour; }
void Sheet_Set_Fill_Colour(int index) { g_sheet.fill_colour = index; }
int Sheet_Get_Fill_Colour() { return g_sheet.fill_colour; }
const Sheet_Context* Get_Sheet_Context() { return &g_sheet; }

int Sheet_Text_Width(const char* text) {
  if (!text) return 0;
  const std::string s(text);
  int width = 0;
  size_t rest = 0;
  while (rest != std::string::npos && rest < s.size()) {
    const size_t open = s.find(static_cast<char>(STYLE_MARK), rest);
    if (open == std::string::npos) {
      width += measure(s.substr(rest));
      break;
    }
    width += measure(s.substr(rest, open - rest));
    const size_t close = s.find(static_cast<char>(STYLE_MARK), open + 1);
    const size_t segment_end = close == std::string::npos ? s.size() : close;
    rest = (close != std::string::npos && close + 2 < s.size()) ? close + 2 : std::string::npos;
    if (open + 1 >= s.size()) break;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[open + 1])));
    const std::string segment = s.substr(open + 2, segment_end > open + 2 ? segment_end - open - 2 : 0);
    if (letter == 'C') {
      const size_t blank = segment.find(' ');
      if (blank != std::string::npos && blank + 1 < segment.size()) width += measure(segment.substr(blank + 1));
    } else if (letter == 'B') {
      if (segment.size() >= 2) width += measure(segment);
    }
  }
  return width;
}

int Sheet_Label_Width(const char* text, int font) {
  Pop_RFont(font & ~SHEET_STYLE_BITS);
  const int measured = Sheet_Text_Width(text);
  Push_RFont();
  int width = measured > 0 ? measured + 3 : 0;
  if (font & SHEET_STYLE_BITS) width += 2;
  return width;
}

int Sheet_Label_Plain(int x, int y, const char* text, const int* enable) {
  const int colour = (enable && *enable == 0) ? grey() : g_sheet.text_colour;
  Add_Text_to_View_Area(g_sheet.current_area, x, y, text, g_sheet.font_flags, colour, 0);
  return Sheet_Label_Width(text, g_sheet.font_flags);
}

int Sheet_Label(int x, int y, const char* text, const int* enable) {
  if (g_sheet.current_area < 0) return 0;
  return Sheet_Label_Plain(x, y, text, enable);
}

int Sheet_Shadow_Label(int x, int y, const char* text, const int* enable) {
  if (g_sheet.current_area < 0) return 0;
  const int font = g_sheet.font_flags | SHEET_STYLE_SHADOW;
  const int colour = (enable && *enable == 0) ? grey() : g_sheet.text_colour;
  Add_Text_to_View_Area(g_sheet.current_area, x, y, text, font, colour, 0);
  Pop_RFont(font & ~SHEET_STYLE_BITS);
  const int measured = Sheet_Text_Width(text);
  Push_RFont();
  return measured > 0 ? measured + 5 : 2;
}

int Sheet_Aligned_Label(int x, int y, const char* text, int vertical, int horizontal, const int* enable) {
  if (g_sheet.current_area < 0) return 0;
  const int width = Sheet_Label_Width(text, g_sheet.font_flags);
  if (horizontal == 1) x -= width;
  else if (horizontal == 4) x -= half_away(width);
  if (vertical == 0) y += 9;
  else if (vertical == 4) y += 5;
  Sheet_Label_Plain(x, y, text, enable);
  return width;
}

int Sheet_Checkbox(int x, int y, const char* text, int* value, const int* state) {
  const int s = state ? *state : 0;
  const int white = Nearest_RGB_Color(255, 255, 255);
  int box = Sheet_Get_Fill_Colour() == Nearest_RGB_Color(255, 251, 240) ? white : -1;
  int colour = g_sheet.text_colour;
  int* enable = &g_never_enabled;
  if (s == 1) enable = &g_always_enabled;
  else if (s != -1) {
    colour = grey();
    box = -1;
  }
  if (g_sheet.current_area < 0) return 0;
  int font = g_sheet.font_flags;
  if (value && *value != 0 && s != 0) font |= SHEET_STYLE_BOLD;
  const int fill = g_sheet.fill_colour;
  if (box >= 0) {
    g_sheet.fill_colour = box;
    Sheet_View_Box(x, y, x + 10, y - 10);
  }
  Add_Checkbox_to_View_Area(g_sheet.current_area, x + 20, y, text, font, colour, value, enable);
  if (s == -1) Add_Text_to_View_Area(g_sheet.current_area, x + 20, y, text, font, colour, 0);
  g_sheet.fill_colour = fill;
  return (!text || !*text) ? 13 : Sheet_Label_Width(text, g_sheet.font_flags) + 20;
}

void Sheet_View_Box(int x0, int y0, int x1, int y1) {
  if (g_sheet.current_area < 0) return;
  Add_Box_to_View_Area(g_sheet.current_area, x0 < x1 ? x0 : x1, y0 < y1 ? y0 : y1, x0 < x1 ? x1 : x0,
                       y0 < y1 ? y1 : y0, g_sheet.fill_colour);
}

void Sheet_View_Frame(int x0, int y0, int x1, int y1) {
  if (g_sheet.current_area < 0) return;
  const int a = g_sheet.current_area, c = g_sheet.text_colour;
  Add_Line_to_View_Area(a, x0, y0, x1, y0, c);
  Add_Line_to_View_Area(a, x1, y0, x1, y1, c);
  Add_Line_to_View_Area(a, x1, y1, x0, y1, c);
  Add_Line_to_View_Area(a, x0, y1, x0, y0, c);
}
