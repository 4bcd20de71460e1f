// Sheet context and label operations.
#include "stelvo/dialogs/sheet_context.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "stelvo/dialogs/hover_painter.h"
#include "stelvo/dialogs/view_area.h"

namespace {

// The colours start at -1, meaning not looked up yet; they are filled on first use. Slot 0 is for
// the lowest positions, slot 2 for the highest.
struct Level_State {
  double offset = 10, step = 20;
  int level[3] = {-1, -1, -1};
  int marker[3] = {-1, -1, -1};
};
// The sheet being filled, the settings of the areas registered for the hover
// painter, and the level layout.
struct Sheet_State {
  // The values follow the member order of Sheet_Context, so a new member needs its value at the
  // same place. The final 1 and 0 are the two constant enable words.
  Sheet_Context sheet = {-1, SHEET_FONT_NORMAL, 0, 0, -1, -1000, -1000, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  Area_Settings_Table area_settings = {};
  Level_State levels;
};
// Shared by all functions here; labels take area, font and colour from it, so the order of the
// setter calls matters.
Sheet_State S;

constexpr unsigned char STYLE_MARK = 0xCE;
constexpr int FONT_SMALL_VARIANT = 2;  // 4096 + 2 = 4098, the small font
constexpr int FONT_BASE_BIT = 0x1000;

int grey() { return Nearest_RGB_Color(198, 195, 198); }

// Measures in the font in force at the call, so the caller has to select it first.
int measure(const std::string& text) {
  if (text.empty()) return 0;
  int extent[4] = {0, 0, 0, 0};
  pxQTxX(text.c_str(), -1, extent);
  return extent[1] - extent[0];
}

// Width of the text (markup excluded) in the font, style bits cleared.
int measured_in(const char* text, int font) {
  // Without the style bits 0x11000 measures like 0x1000; the callers add a fixed allowance for the
  // style. The two font calls form a pair, so no return may come between them.
  Pop_RFont(font & ~SHEET_STYLE_BITS);
  const int w = Sheet_Text_Width(text);
  Push_RFont();
  return w;
}

// Rounds halves up for widths: 59 gives 30, where integer division would give 29.
int half_away(int width) { return static_cast<int>(std::lround(width / 2.0)); }

bool no_area() { return S.sheet.current_area < 0; }

int colour_for(const int* enable) { return (enable && *enable == 0) ? grey() : S.sheet.text_colour; }

// Cuts the text to 255 characters and turns a null format into an empty text. The caller starts
// and ends the argument list.
std::string formatted(const char* format, va_list args) {
  char text[256] = {};
  std::vsnprintf(text, sizeof text, format ? format : "", args);
  return text;
}

// measured + 5 in a styled font, 2 for an empty text.
int styled_width(const char* text, int font) {
  // The same result as Sheet_Label_Width for a font with a style bit: 3 behind the text and 2 for
  // the style.
  const int m = measured_in(text, font);
  return m > 0 ? m + 5 : 2;
}

// Does not check for a current area, and its 0 is not a width; callers measure the text
// themselves.
int add_label(int x, int y, const char* text, int font, int colour) {
  Add_Text_to_View_Area(S.sheet.current_area, x, y, text, font, colour, 0);
  return 0;
}

// Label with a unit behind it in the small font.
struct Unit_Widths {
  // text_part is where the unit begins, total the whole width. unit_drawn tells the exponent label
  // whether to move one pixel closer.
  int text_part;
  int total;
  bool unit_drawn;
};
// Only the bold bit of the current font counts; the small font and other styles are dropped. A
// text of 40 and a unit of 12 take 43 + 16 = 59, with the unit at x + 44; in bold they take 45 + 2
// + 16 = 63. An empty unit still adds 1, a null one nothing.
Unit_Widths label_unit(int x, int y, const char* text, const char* unit, const int* enable) {
  const bool bold = (S.sheet.font_flags & SHEET_STYLE_BOLD) != 0;
  const int text_font = bold ? 0x11000 : SHEET_FONT_NORMAL;
  const int unit_font = bold ? 0x11002 : SHEET_FONT_NORMAL + FONT_SMALL_VARIANT;
  const int colour = colour_for(enable);
  add_label(x, y, text, text_font, colour);
  const int m = measured_in(text, text_font);
  Unit_Widths w = {(m > 0 ? m + 3 : 0) + (bold ? 2 : 0), 0, false};
  w.total = w.text_part;
  if (!unit) return w;
  const int um = measured_in(unit, unit_font);
  if (unit[0]) {
    add_label(x + w.text_part + 1, y + 1, unit, unit_font, colour);
    w.unit_drawn = true;
  }
  w.total = w.text_part + (bold ? 2 : 0) + (um > 0 ? um + 4 : 1);
  return w;
}

int aligned_label_unit(int x, int y, const char* text, const char* unit, int vertical, int horizontal,
                       const int* enable) {
  // Unlike label_unit this keeps every style bit, not just bold. The widths agree for plain and
  // bold: 43 + 16 = 59 and 45 + 18 = 63 for a text of 40 and a unit of 12.
  const int style = S.sheet.font_flags & SHEET_STYLE_BITS;
  const int text_font = style ? style | FONT_BASE_BIT : SHEET_FONT_NORMAL;
  const int unit_font = style ? style | FONT_BASE_BIT | FONT_SMALL_VARIANT : SHEET_FONT_NORMAL + FONT_SMALL_VARIANT;
  const int less = style ? 0 : 2;
  const int m = measured_in(text, text_font);
  const int text_part = (m > 0 ? m + 5 : 2) - less;
  int total = text_part;
  if (unit) {
    const int um = measured_in(unit, unit_font);
    total += (um > 0 ? um + 6 : 3) - less;
  }
  // The total must be known before anything is drawn, since it moves the start: a total of 59
  // centred on x = 200 starts at 170.
  if (horizontal == 1) x -= total;
  else if (horizontal == 4) x -= half_away(total);
  if (vertical == 0) y += 9;
  else if (vertical == 4) y += 5;
  const int colour = colour_for(enable);
  add_label(x, y, text, text_font, colour);
  if (unit && unit[0]) add_label(x + text_part + 1, y + 1, unit, unit_font, colour);
  return total;
}


int level_slot(double position) {
  // The upper limit is tested first, as positions beyond it pass the second test too. With offset
  // 10 and step 20, slot 1 runs from 30 to below 50.
  if (position >= S.levels.offset + 2 * S.levels.step) return 2;
  if (position >= S.levels.offset + S.levels.step) return 1;
  return 0;
}

}  // namespace

Area_Settings_Table* Get_Area_Settings() { return &S.area_settings; }
// Assigns in place, so pointers from Get_Sheet_Context and Get_Area_Settings stay valid.
void Reset_Sheet_Context() { S = Sheet_State{}; }

void Sheet_Select_Area(int area) {
  // The page is drawn anew: what the hover painter shows over it goes first.
  Hide_Hover_Faces();
  // The counts restart with each selection, so records must be added after it, not before.
  S.sheet.tooltip_count = 0;
  S.sheet.text_button_count = 0;
  S.sheet.font_flags = SHEET_FONT_NORMAL;
  S.sheet.current_area = area;
  S.sheet.text_colour = Nearest_Color_Index(0, 0, 0);
  S.sheet.fill_colour = Nearest_Color_Index(255, 255, 255);
  // Stays at -1000 when the area has no entry in the table; the escape id and the displacement
  // pointers then keep their previous values.
  S.sheet.page_origin_x = -1000;
  S.sheet.page_origin_y = -1000;
  // The count can be written through Get_Area_Settings, so it is limited to the size of the table.
  const int n = std::min(S.area_settings.count, MAX_AREA_SETTINGS);
  for (int i = 0; i < n; ++i) {
    const Area_Settings& e = S.area_settings.entries[i];
    if (e.area != area) continue;  // the last matching entry wins
    S.sheet.page_escape_id = e.escape_id;
    S.sheet.page_origin_x = e.x0;
    S.sheet.page_origin_y = e.y0;
    S.sheet.displacement_x = e.displacement_x;
    S.sheet.displacement_y = e.displacement_y;
  }
}

int Sheet_Current_Area() { return S.sheet.current_area; }
void Sheet_Set_Font(int flags) { S.sheet.font_flags = flags; }
int Sheet_Get_Font() { return S.sheet.font_flags; }
int Sheet_Set_Text_Colour(int index) { return S.sheet.text_colour = index; }
int Sheet_Get_Text_Colour() { return S.sheet.text_colour; }
void Sheet_Set_Fill_Colour(int index) { S.sheet.fill_colour = index; }
int Sheet_Get_Fill_Colour() { return S.sheet.fill_colour; }
Sheet_Context* Get_Sheet_Context() { return &S.sheet; }

// Adds up the plain stretches and the visible part of each style segment, all in the font in
// force. In "ab", mark, "Bcd", mark, "x ef" it measures "ab", "cd" and " ef"; the letter B and the
// character after the closing mark are skipped.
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
    // A segment without a closing mark runs to the end of the text and is the last one measured.
    const size_t segment_end = close == std::string::npos ? s.size() : close;
    rest = (close != std::string::npos && close + 2 < s.size()) ? close + 2 : std::string::npos;
    if (open + 1 >= s.size()) break;
    // Small letters work too. The cast is needed because toupper is undefined for negative
    // character values.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[open + 1])));
    const std::string segment = s.substr(open + 2, segment_end > open + 2 ? segment_end - open - 2 : 0);
    if (letter == 'C') {
      // The colour word ends at the first blank; without a blank, or with nothing behind it, the
      // segment has no visible text.
      const size_t blank = segment.find(' ');
      if (blank != std::string::npos && blank + 1 < segment.size()) width += measure(segment.substr(blank + 1));
    } else if (letter == 'B') {
      if (segment.size() >= 2) width += measure(segment);
    }
  }
  return width;
}

// A text measured at 40 takes 43, or 45 with a style bit. An empty text in a styled font still
// takes 2.
int Sheet_Label_Width(const char* text, int font) {
  const int measured = measured_in(text, font);
  int width = measured > 0 ? measured + 3 : 0;
  if (font & SHEET_STYLE_BITS) width += 2;
  return width;
}

// Does not check for a current area; most callers do so first.
int Sheet_Label_Plain(int x, int y, const char* text, const int* enable) {
  add_label(x, y, text, S.sheet.font_flags, colour_for(enable));
  return Sheet_Label_Width(text, S.sheet.font_flags);
}

int Sheet_Label(int x, int y, const char* text, const int* enable) {
  return no_area() ? 0 : Sheet_Label_Plain(x, y, text, enable);
}

int Sheet_Printf_Label(int x, int y, const char* format, ...) {
  if (no_area()) return 0;
  va_list args;
  va_start(args, format);
  const std::string text = formatted(format, args);
  va_end(args);
  return Sheet_Label_Plain(x, y, text.c_str(), nullptr);
}

int Sheet_Shadow_Label(int x, int y, const char* text, const int* enable) {
  if (no_area()) return 0;
  // The shadow bit goes into this label only; the font of the context stays as it was.
  const int font = S.sheet.font_flags | SHEET_STYLE_SHADOW;
  add_label(x, y, text, font, colour_for(enable));
  return styled_width(text, font);
}

int Sheet_Printf_Shadow_Label(int x, int y, const char* format, ...) {
  if (no_area()) return 0;
  va_list args;
  va_start(args, format);
  const std::string text = formatted(format, args);
  va_end(args);
  return Sheet_Shadow_Label(x, y, text.c_str(), nullptr);
}

int Sheet_Small_Label(int x, int y, const char* text, const int* enable) {
  if (no_area()) return 0;
  const int font = S.sheet.font_flags | FONT_SMALL_VARIANT;
  add_label(x, y, text, font, colour_for(enable));
  return Sheet_Label_Width(text, font);
}

int Sheet_Small_Bold_Label(int x, int y, const char* text, const int* enable) {
  if (no_area()) return 0;
  const int font = S.sheet.font_flags | SHEET_STYLE_BOLD | FONT_SMALL_VARIANT;
  add_label(x, y, text, font, colour_for(enable));
  return styled_width(text, font);
}

// The hot area reaches from 10 above the base line down to it, as wide as the label. A disabled
// label is grey and gets none. Sheet_Link_Label is the form that checks the area first.
int Sheet_Hot_Label(int x, int y, const char* text, void* data, void** target, const int* enable) {
  const int width = Sheet_Label_Plain(x, y, text, enable);
  if (!enable || *enable) {
    Add_Hot_Area_to_View_Area(S.sheet.current_area, x, y - 10, x + width, y, data, target);
    Set_Last_Hot_Area_Cursor(S.sheet.current_area, HOT_AREA_CURSOR);
  }
  return width;
}

int Sheet_Link_Label(int x, int y, const char* text, void* data, void** target, const int* enable) {
  return no_area() ? 0 : Sheet_Hot_Label(x, y, text, data, target, enable);
}

int Sheet_Aligned_Label(int x, int y, const char* text, int vertical, int horizontal, const int* enable) {
  if (no_area()) return 0;
  // Measured before drawing, because right-aligned and centred labels need the width to find their
  // start.
  const int width = Sheet_Label_Width(text, S.sheet.font_flags);
  if (horizontal == 1) x -= width;
  else if (horizontal == 4) x -= half_away(width);
  if (vertical == 0) y += 9;
  else if (vertical == 4) y += 5;
  Sheet_Label_Plain(x, y, text, enable);
  return width;
}

int Sheet_Label_Unit(int x, int y, const char* text, const char* unit, const int* enable) {
  return label_unit(x, y, text, unit, enable).total;
}

int Sheet_Label_With_Unit(int x, int y, const char* text, const char* unit, const int* enable) {
  return no_area() ? 0 : Sheet_Label_Unit(x, y, text, unit, enable);
}

int Sheet_Bold_Label_With_Unit(int x, int y, const char* text, const char* unit, const int* enable) {
  if (no_area()) return 0;
  const int flags = S.sheet.font_flags;
  // label_unit reads the bold bit from the context, so it is set there for the call. The whole
  // flags are put back afterwards, as bold may already have been on.
  S.sheet.font_flags |= SHEET_STYLE_BOLD;
  const int width = Sheet_Label_Unit(x, y, text, unit, enable);
  S.sheet.font_flags = flags;
  return width;
}

int Sheet_Aligned_Label_Unit(int x, int y, const char* text, const char* unit, int vertical, int horizontal,
                             const int* enable) {
  return no_area() ? 0 : aligned_label_unit(x, y, text, unit, vertical, horizontal, enable);
}

int Sheet_Aligned_Label_Unit_Raw(int x, int y, const char* text, const char* unit, int vertical, int horizontal,
                                 const int* enable) {
  return aligned_label_unit(x, y, text, unit, vertical, horizontal, enable);
}

int Sheet_Label_Unit_Exponent(int x, int y, const char* text, const char* unit, const char* exponent,
                              const int* enable) {
  if (no_area()) return 0;
  const Unit_Widths w = label_unit(x, y, text, unit, enable);
  const bool bold = (S.sheet.font_flags & SHEET_STYLE_BOLD) != 0;
  const int unit_font = bold ? 0x11002 : SHEET_FONT_NORMAL + FONT_SMALL_VARIANT;
  const int less = w.unit_drawn ? 1 : 0;
  // With a total of 59 and a drawn unit the exponent starts at x + 58, raised by 5. An exponent
  // measured at 6 then makes the result 59 + 9 - 1 = 67.
  if (exponent && exponent[0]) add_label(x + w.total - less, y - 5, exponent, unit_font, colour_for(enable));
  const int em = measured_in(exponent, unit_font);
  return w.total + (bold ? 2 : 0) + (em > 0 ? em + 3 : 0) - less;
}

int Sheet_Centred_Label(int y, const char* text, const int* enable) {
  if (no_area()) return 0;
  // The page of the current area, in the area's coordinates; without one
  // the area's own width.
  int width = 0;
  View_Area_Size(S.sheet.current_area, &width, nullptr);
  int centre = width / 2;
  const int n = std::min(S.area_settings.count, MAX_AREA_SETTINGS);
  for (int i = 0; i < n; ++i) {
    const Area_Settings& e = S.area_settings.entries[i];
    // Half the page's width, as the table holds screen coordinates: 100 to 501 gives 300 - 100 =
    // 200. A label of 61 then starts at 169. The last matching entry wins here too.
    if (e.area == S.sheet.current_area) centre = (e.x0 + e.x1) / 2 - e.x0;
  }
  const int label = Sheet_Label_Width(text, S.sheet.font_flags);
  return Sheet_Label_Plain(centre - half_away(label), y, text, enable);
}

void Sheet_Printf_Underlined(int area, int x, int y, int font, int colour, int underline, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = formatted(format, args);
  va_end(args);
  Add_Text_to_View_Area(area, x, y, text.c_str(), font, colour, 0);
  // Clears the bit 0x10000 for measuring but keeps 0x20000 and 0x40000, unlike measured_in. The
  // area is the argument, not the current one.
  Pop_RFont(font & 0xEFFFF);
  const int m = Sheet_Text_Width(text.c_str());
  Push_RFont();
  if (underline == 1 || underline == 2) Add_Line_to_View_Area(area, x, y + 5, x + m + 3, y + 5, colour);
  if (underline == 2) Add_Line_to_View_Area(area, x, y + 6, x + m + 3, y + 6, colour);
}

// ---- level layout -------------------------------------------------------------

void Reset_Level_Layout() {
  // Resets the positions only; the colours stay.
  S.levels.offset = 10;
  S.levels.step = 20;
}
void Set_Level_Offset(double value) { S.levels.offset = value; }
void Set_Level_Step(double value) { S.levels.step = value; }
// Truncated to pixels: with offset 10 and step 20, level 1.5 is at 40.
int Level_Position(double level) { return static_cast<int>(level * S.levels.step + S.levels.offset); }

// Overwrites all six colours, including those set by hand.
void Init_Level_Colours() {
  const int black = Nearest_Color_Index(0, 0, 0);
  const int level[3] = {black, Nearest_Color_Index(132, 97, 66), Nearest_Color_Index(64, 128, 192)};
  const int marker[3] = {black, Nearest_Color_Index(100, 72, 49), Nearest_Color_Index(0, 0, 150)};
  std::copy(level, level + 3, S.levels.level);
  std::copy(marker, marker + 3, S.levels.marker);
}

namespace {
// A single negative entry sets all six again. The setters call this first; otherwise the slots
// still at -1 would make the next lookup overwrite the colour just set.
void ensure_level_colours() {
  for (int i = 0; i < 3; ++i)
    if (S.levels.level[i] < 0 || S.levels.marker[i] < 0) return Init_Level_Colours();
}
}  // namespace

void Set_Level_Colour(int slot, int colour) {
  ensure_level_colours();
  // A slot out of range goes to the nearest one: -1 to 0, 5 to 2.
  S.levels.level[std::max(0, std::min(slot, 2))] = colour;
}
void Set_Marker_Colour(int slot, int colour) {
  ensure_level_colours();
  S.levels.marker[std::max(0, std::min(slot, 2))] = colour;
}
// Takes a pixel position as from Level_Position, not a level number. The slot is found with the
// current offset and step, so changing these also moves the colour limits.
int Level_Colour(double position) {
  ensure_level_colours();
  return S.levels.level[level_slot(position)];
}
int Marker_Colour(double position) {
  ensure_level_colours();
  return S.levels.marker[level_slot(position)];
}
