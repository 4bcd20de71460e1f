/*
 * Places integer fields through one shared routine and draws a label on a box. The routine has the
 * int registered, clamps the double copy if limits are given, and binds the view element to that
 * copy, so the caller's int follows only at the next drawing or commit.
 */
#include "stelvo/dialogs/sheet_int_fields.h"

#include <algorithm>
#include <cstdio>

#include "platform/palette/colour.h"
#include "stelvo/dialogs/shade.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_transform.h"

namespace {

int int_field(int x, int y, int* value, int n, const int* state, const int* lower, const int* upper) {
  Sheet_Context& c = *Get_Sheet_Context();
  const int s = state ? *state : 0;
  int colour = Nearest_RGB_Color(198, 195, 198);
  int* enable = &c.never_enabled;
  if (s == 1) {
    colour = c.text_colour;
    enable = &c.always_enabled;
  } else if (s == -1) {
    colour = Shade_Colour(c.text_colour, 40.0);
  }
  if (c.current_area < 0 || n < 1) return 0;
  // Comes after the area check, so a call that places nothing registers nothing.
  double* copy = Register_Int_Field(value);
  if (!copy) return 0;
  if (s == -1) {
    c.fill_colour = Nearest_RGB_Color(220, 220, 220);
    Sheet_View_Box(x, y + 5, x + 8 * n + 14, y - 13);
  }
  // Only the copy is clamped; the int still holds the earlier value when this call returns.
  if (lower && *copy < *lower) *copy = *lower;
  if (upper && *copy > *upper) *copy = *upper;
  char format[16];
  std::snprintf(format, sizeof format, "%%%d.0f", n);
  Add_Float_to_View_Area(c.current_area, x + 7, y, copy, format, c.font_flags & SHEET_STYLE_BITS, colour, enable);
  const int width = 8 * n + 15;
  c.last_field_x0 = x;
  c.last_field_x1 = x + width;
  c.last_field_y0 = y - 13;
  c.last_field_y1 = y + 5;
  c.last_field_state = s;
  return width;
}

}  // namespace

int Sheet_Int_Field(int x, int y, int* value, int digits, const int* state) {
  return int_field(x, y, value, digits, state, nullptr, nullptr);
}

int Sheet_Bounded_Int_Field(int x, int y, int* value, int digits, int lower, int upper, const int* state) {
  return int_field(x, y, value, digits, state, &lower, &upper);
}

int Sheet_Boxed_Shadow_Label(int x, int y, const char* text, const int* enable) {
  if (Sheet_Current_Area() < 0) return 0;
  const int font = Sheet_Get_Font();
  // Measured without style bits; the style's extra room is added to W below.
  Sheet_Set_Font(font & ~SHEET_STYLE_BITS);
  const int w = Sheet_Text_Width(text);
  Sheet_Set_Font(font);
  const bool empty = !text || !text[0];
  // A plain text of 40 gives W = 43 and a returned width of 51.
  const int W = (empty ? 0 : w + 3) + ((font & SHEET_STYLE_BITS) ? 2 : 0);
  Sheet_View_Box(x - 3, y + 5, x + 3 + W, y - 12);
  Sheet_Shadow_Label(x, y, text, enable);
  return empty ? 8 : w + 11;
}
