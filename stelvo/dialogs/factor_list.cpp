/*
 * Lays out columns with a heading, an optional grey value and a rule beneath, and draws them into
 * the current view area, along with a legend and a page about switched-off program hints. A list
 * must be initialised before rows are added: each new row takes its x from the widths and gaps
 * already in use, and drawing works from those stored positions. Rows live either in the list or
 * in an array the caller keeps, which is drawn by the functions taking a row pointer. The hints
 * page shares one static record with its button, so a click takes effect when the page is next
 * drawn.
 */
#include "stelvo/dialogs/factor_list.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/numwords.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_transform.h"

namespace {

constexpr int FONT_NORMAL = 4096;
constexpr int FONT_BOLD_NORMAL = 0x11000;
// Equals the initial width 63 plus the gap 5 set in init_rows, so rows left at their initial
// values adjoin at x = 0, 68, 136. Change the three together.
constexpr int ROW_PITCH = 68;

// lround rounds halves away from zero: 31.5 gives 32 and -31.5 gives -32, where a plain cast would
// cut to 31 and -31.
int half_away(double v) { return static_cast<int>(std::lround(v)); }

// Copies text cut to the field, always terminated.
template <size_t N>
void put(char (&field)[N], const char* text) {
  // A null text becomes an empty field. A 120-character name keeps its first 100 characters,
  // because the last byte of the field holds the terminator.
  std::snprintf(field, N, "%s", text ? text : "");
}

// The old block goes into Alloc_Block, so the caller must store the returned pointer and drop the
// one it passed. Rows are cleared first, which leaves the unit empty, and then get their
// placeholder texts. A negative capacity counts as 0.
Factor_Row* init_rows(Factor_Row* rows, int capacity) {
  if (capacity < 0) capacity = 0;
  rows = static_cast<Factor_Row*>(Alloc_Block(rows, capacity * static_cast<int>(sizeof(Factor_Row)), 0));
  for (int i = 0; i < capacity; ++i) {
    Factor_Row& r = rows[i];
    std::memset(&r, 0, sizeof r);
    put(r.name, "Welcher Faktor ?");
    put(r.text, "???");
    put(r.value, "???");
    r.x = ROW_PITCH * i;
    r.a = 6;
    r.width = 63;
    r.gap = 5;
  }
  return rows;
}

// Leaves caller_value, left_offset, rows and capacity alone; Factor_List_Init_Rows relies on that
// to keep the first two. A rule_end of -1 means no override, since drawing accepts only positive
// values.
void reset_fields(Factor_List* list) {
  list->flag1 = 0;
  list->flag2 = 1;
  list->flag3 = 1;
  list->flag4 = 0;
  list->flag5 = 0;
  list->count = 0;
  list->rule_end = -1;
}

// Adds up widths and gaps and does not look at the stored x. With left_offset 0 and two rows of 63
// + 5 the result is 8 + 68 + 68 = 144. With n = 0 the row pointer is not touched and may be null.
int rows_width(int left_offset, int n, const Factor_Row* rows) {
  int w = left_offset + 8;
  for (int i = 0; i < n; ++i) w += rows[i].width + rows[i].gap;
  return w;
}

// One heading centred on xc: through the aligned label with its unit, or as
// a plain label shifted left by half its width.
void heading(int xc, int y, const Factor_Row& r, const int* enable) {
  if (r.unit[0]) {
    Sheet_Aligned_Label_Unit_Raw(xc, y, r.text, r.unit, 2, 4, enable);
  } else {
    // The width is measured in the font set at this moment, so callers choose the font before
    // calling. A label 41 pixels wide starts 21 pixels left of xc.
    Sheet_Label_Plain(xc - half_away(Sheet_Label_Width(r.text, Sheet_Get_Font()) / 2.0), y, r.text, enable);
  }
}

void centred_value(int xc, int y, const Factor_Row& r, const int* enable) {
  Sheet_Label_Plain(xc - half_away(Sheet_Label_Width(r.value, Sheet_Get_Font()) / 2.0), y, r.value, enable);
}

// The drawing calls take the enable word by address, hence a static object instead of a literal.
const int g_enabled = 1;  // labels and lines of this module are always shown active

}  // namespace

// list->rows is handed on as the old block, so before the first call it must be null; a list with
// an indeterminate pointer must not come here.
void Factor_List_Init(Factor_List* list, int capacity) {
  list->caller_value = 0;
  list->left_offset = 0;
  reset_fields(list);
  list->rows = init_rows(list->rows, capacity);
  list->capacity = capacity > 0 ? capacity : 0;
}

void Factor_List_Init_Rows(Factor_List* list, int capacity, Factor_Row** rows) {
  reset_fields(list);
  // Rows the list owned from an earlier init go (unless they are the
  // caller's array itself, which is reallocated below).
  if (list->rows != *rows) Free_And_Null(&list->rows);
  *rows = init_rows(*rows, capacity);
  // If both pointers named the same block, the list's copy is stale after the reallocation, so it
  // is cleared in either case. From here on Factor_List_Add returns null for this list and
  // Factor_List_Width counts no rows.
  list->rows = nullptr;
  list->capacity = 0;
}

Factor_Row* Factor_List_Add(Factor_List* list, const char* name, const char* text, const char* unit,
                            const char* value, int a, int width, int gap) {
  if (!list->rows || list->count < 0 || list->count >= list->capacity) return nullptr;
  Factor_Row& r = list->rows[list->count];
  // Must run before count is raised, so that only the earlier rows are summed. With left_offset 0
  // and columns of 63 + 5 the first row gets x = 8 and the second 76. Rows already placed do not
  // move if an earlier width is changed later.
  r.x = Factor_List_Width(list);
  put(r.name, name);
  put(r.text, text);
  put(r.unit, unit);
  put(r.value, value);
  r.a = a;
  r.width = width;
  r.gap = gap;
  ++list->count;
  return &r;
}

int Factor_List_Width(const Factor_List* list) {
  return rows_width(list->left_offset, list->rows ? list->count : 0, list->rows);
}

void Factor_List_Free(Factor_List* list) {
  list->count = 0;
  list->capacity = 0;
  Free_And_Null(&list->rows);
}

void Factor_List_Draw(int x, int y, const Factor_List* list) {
  const int saved_colour = Sheet_Get_Text_Colour();
  const int saved_font = Sheet_Get_Font();
  const int grey = Nearest_RGB_Color(160, 160, 164);
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int n = list->rows ? list->count : 0;

  bool values = false;
  for (int i = 0; i < n; ++i) values = values || list->rows[i].value[0] != '\0';
  // One row with a value is enough to lift all headings to y - 31, which frees the line at y - 15
  // for the values; otherwise they sit just above the rule.
  const int line = values ? y - 31 : y - 16;

  Sheet_Set_Font(FONT_BOLD_NORMAL);
  Sheet_Set_Text_Colour(black);
  for (int i = 0; i < n; ++i) {
    const Factor_Row& r = list->rows[i];
    // Middle of the column, 4 pixels to the left: x = 100, r.x = 8 and width 63 give 100 + 8 + 32
    // - 4 = 136.
    heading(x + r.x + half_away(r.width / 2.0) - 4, line, r, &g_enabled);
  }
  if (values) {
    Sheet_Set_Font(FONT_NORMAL);
    Sheet_Set_Text_Colour(grey);
    for (int i = 0; i < n; ++i) {
      const Factor_Row& r = list->rows[i];
      centred_value(x + r.x + half_away(r.width / 2.0) - 4, y - 15, r, &g_enabled);
    }
  }

  Sheet_Set_Drawing(1);
  Sheet_Set_Text_Colour(black);
  const int end = x + Factor_List_Width(list);
  // rule_end is compared with an end that includes x, so it is in the same coordinates as x and
  // not relative to the list. With x = 100 and a list width of 144 the rule ends at 244; a
  // rule_end of 300 extends it, one of 200 has no effect.
  Sheet_View_Line(x, y - 9, list->rule_end > 0 && list->rule_end > end ? list->rule_end : end, y - 9);

  Sheet_Set_Text_Colour(saved_colour);
  Sheet_Set_Font(saved_font);
}

// Unlike Factor_List_Draw, this keeps the headings at y - 31 even without values, centres without
// the 4-pixel shift and ends the rule after the last row, which must therefore be the rightmost.
// With n below 1 only the font and colour are set.
void Factor_Rows_Draw_Heading(int x, int y, int, int n, const Factor_Row* rows) {
  const int black = Nearest_RGB_Color(0, 0, 0);
  if (n >= 1) {
    Sheet_Set_Font(FONT_BOLD_NORMAL);
    Sheet_Set_Text_Colour(black);
    for (int i = 0; i < n; ++i) heading(x + rows[i].x + half_away(rows[i].width / 2.0), y - 31, rows[i], &g_enabled);
    Sheet_Set_Font(FONT_NORMAL);
    Sheet_Set_Text_Colour(Nearest_RGB_Color(160, 160, 164));
    for (int i = 0; i < n; ++i) centred_value(x + rows[i].x + half_away(rows[i].width / 2.0), y - 15, rows[i], &g_enabled);
    Sheet_Set_Drawing(1);
    Sheet_Set_Text_Colour(black);
    const Factor_Row& last = rows[n - 1];
    Sheet_View_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
  }
  Sheet_Set_Font(FONT_NORMAL);
  Sheet_Set_Text_Colour(black);
}

void Factor_List_Legend(int x, int y, int n, const Factor_Row* rows) {
  Sheet_Set_Text_Colour(Nearest_RGB_Color(128, 128, 128));
  Sheet_Set_Font(FONT_NORMAL);
  if (n < 1) return;
  int column = 50;
  for (int i = 0; i < n; ++i) {
    if (!rows[i].name[0]) continue;
    // Estimates the symbol's width from character counts: a 6-character heading with a 2-character
    // unit gives 48 + 12 + 5 = 65. The column stays at 50 or more, and rows without a name do not
    // widen it.
    const int c = 8 * static_cast<int>(std::strlen(rows[i].text)) + 6 * static_cast<int>(std::strlen(rows[i].unit)) + 5;
    if (c > column) column = c;
  }
  int line = y;
  for (int i = 0; i < n; ++i) {
    const Factor_Row& r = rows[i];
    if (!r.name[0]) continue;
    if (r.unit[0]) {
      Sheet_Label_Unit(x, line, r.text, r.unit, &g_enabled);
    } else {
      Sheet_Label_Plain(x, line, r.text, &g_enabled);
    }
    Add_Text_to_View_Area(Sheet_Current_Area(), x + column, line, r.name, Sheet_Get_Font(), Sheet_Get_Text_Colour(), 0);
    line += 18;
  }
}

// ---- the program-hints page ---------------------------------------------------

namespace {

// The page's button: the word it sets when pressed, and its enable words
// while hints are off and while none is.
struct Hinweis_Knopf {
  int reactivate = 0;
  int enabled = 1;
  int disabled = 0;
};
// The button receives addresses of these words, so they must outlive the page call. The enable
// words have to keep their values 1 and 0.
Hinweis_Knopf K;

int centred_x(int width, const char* text) {
  return half_away((width - Sheet_Text_Width(text) - 3) / 2.0);
}

}  // namespace

int* Program_Hints_Reactivation_Flag() { return &K.reactivate; }

void Program_Hints_Page(int area, int* switches, int W) {
  Sheet_Select_Area(area);
  const int green = Nearest_Color_Index(0, 95, 0);
  const int black = Nearest_RGB_Color(0, 0, 0);
  // The click itself only sets the flag; the caller's four switches change here, before they are
  // counted below, so the page already shows the new state.
  if (K.reactivate == 1) {
    for (int i = 0; i < 4; ++i) switches[i] = 1;
  }
  // Without this reset, every later drawing would switch hints on again that had been turned off
  // since.
  K.reactivate = 0;
  int off = 0;
  for (int i = 0; i < 4; ++i) off += switches[i] == 0 ? 1 : 0;
  Sheet_Set_Font(FONT_NORMAL);
  Sheet_Set_Text_Colour(black);

  char first[160];
  std::snprintf(first, sizeof first, "Von insgesamt %s möglichen Programmhinweisen %s", Count_As_Word(4),
                off <= 1 ? "ist" : "sind");
  Sheet_Label_Plain(centred_x(W, first), 50, first, &g_enabled);
  Sheet_Set_Text_Colour(green);
  Sheet_Shadow_Label(centred_x(W, Count_As_Word(off)), 75, Count_As_Word(off), &g_enabled);
  Sheet_Set_Text_Colour(black);
  Sheet_Label_Plain(centred_x(W, "deaktiviert."), 100, "deaktiviert.", &g_enabled);

  char tooltip[64];
  std::snprintf(tooltip, sizeof tooltip, "%d %s wieder aktivieren", off, off >= 2 ? "Hinweise" : "Hinweis");
  // The enable word is picked while drawing, so the button follows a change of the switches only
  // once the page is drawn again.
  Add_Button_to_View_Area(area, half_away((W - 212) / 2.0), 130, 212, 21, "but_hinweise_reaktivieren.bmp", 0,
                          Nearest_RGB_Color(255, 251, 240), 18, tooltip, 1, &K.reactivate,
                          off > 0 ? &K.enabled : &K.disabled);

  // The explanation, wrapped at word ends to the box's width of 365 pixels
  // (5 pixels in from its left edge, as many clear at its right); the box
  // grows downwards by 10 pixels a line.
  const int font = Sheet_Get_Font() | 2;
  std::vector<std::string> lines(1);
  std::istringstream words(
      "Programmhinweise machen den Anwender darauf aufmerksam, dass die aktuellen Einstellungen entweder den "
      "Anwendungsvoraussetzungen nicht entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen führen.");
  for (std::string word; words >> word;) {
    const std::string longer = lines.back().empty() ? word : lines.back() + " " + word;
    // The first word of a line is accepted unmeasured, so a word wider than 355 pixels gets a line
    // of its own and leaves no empty line before it.
    if (lines.back().empty() || Sheet_Label_Width(longer.c_str(), font) <= 355) lines.back() = longer;
    else lines.push_back(word);
  }
  const int x2 = half_away((W - 365) / 2.0);
  // Three lines give a bottom of 252, with the last text line at 241.
  const int bottom = 222 + 10 * static_cast<int>(lines.size());
  Sheet_Set_Fill_Colour(Nearest_RGB_Color(240, 240, 240));
  Sheet_Set_Text_Colour(green);
  Sheet_View_Box(x2 - 3, 202, x2 + 362, bottom);
  Sheet_View_Line(x2 - 3, 202, x2 + 362, 202);
  Sheet_View_Line(x2 + 362, 202, x2 + 362, bottom);
  Sheet_View_Line(x2 + 362, bottom, x2 - 3, bottom);
  Sheet_View_Line(x2 - 3, bottom, x2 - 3, 202);

  Sheet_Set_Fill_Colour(Nearest_RGB_Color(255, 251, 240));
  if (Sheet_Current_Area() >= 0) {
    const int L = Sheet_Label_Width("Programmhinweise", Sheet_Get_Font());
    // Runs from 193 to 210 and so covers part of the top border at 202; it has to be drawn after
    // the border lines for the title to interrupt them.
    Sheet_View_Box(x2 + 2, 210, x2 + 8 + L, 193);
    Sheet_Shadow_Label(x2 + 5, 205, "Programmhinweise", &g_enabled);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    Add_Text_to_View_Area(area, x2 + 5, 221 + 10 * static_cast<int>(i), lines[i].c_str(), font, green, 0);
  }
}
