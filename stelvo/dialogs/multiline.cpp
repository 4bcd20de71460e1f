// The multi-line text element: layout, drawing, caret, selection, editing
// keys, clipboard and the editing mode.
#include "stelvo/dialogs/multiline.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/menu.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "platform/window/tools.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/view_area.h"

namespace {

// The table starts with 50 line starts and grows fourfold when full: 200, then 800.
constexpr int INITIAL_LINE_CAPACITY = 50;

// The state used by functions that receive none: text measuring, the clipboard copy and the
// special character callback.
Multiline_Text_State* g_current = nullptr;

int rgb(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

// Selects the state's font for measuring and drawing (font 0 measures a
// fixed 8 pixels a character and keeps the library's font).
struct Font_Scope {
  // Remembers whether a font was selected, so the destructor undoes exactly what the constructor
  // did.
  bool pushed;
  explicit Font_Scope(const Multiline_Text_State* s) : pushed(s->font != 0) {
    if (pushed) Pop_RFont(s->font);
  }
  ~Font_Scope() {
    if (pushed) Push_RFont();
  }
};

// Makes a state current for one block and puts the former one back on leaving, so nested calls for
// different states do not disturb each other. Measuring needs it to know about font 0.
struct Current_Scope {
  Multiline_Text_State* saved;
  explicit Current_Scope(Multiline_Text_State* s) : saved(g_current) { g_current = s; }
  ~Current_Scope() { g_current = saved; }
};

// The highest caret position is before the last character, normally the final line end: "ab\n" has
// length 3 and caret positions 0 to 2.
int last_char(const Multiline_Text_State* s) { return s->length > 0 ? s->length - 1 : 0; }

void clamp_caret(Multiline_Text_State* s) { s->caret = std::clamp(s->caret, 0, last_char(s)); }

// Equal ends mean no selection, whatever their value.
bool has_selection(const Multiline_Text_State* s) { return s->sel_start != s->sel_end; }

// End of line i (exclusive): the start of the next line, or the text end.
int line_end(const Multiline_Text_State* s, int i) { return i + 1 < s->line_count ? s->lines[i + 1] : s->length; }

int base_line(const Multiline_Text_State* s, int i) {
  return s->y0 + 16 + (i - s->first_line) * MULTILINE_LINE_PITCH;
}

bool visible(const Multiline_Text_State* s, int i) {
  // The comparison includes lines_per_page itself, so up to lines_per_page + 1 lines are drawn.
  return i - s->first_line >= 0 && i - s->first_line <= s->lines_per_page;
}

// Caret x offset of buffer position pos within its line (0 at the line start).
int x_offset(const Multiline_Text_State* s, int line, int pos) {
  const int start = s->lines[line];
  // The 2 extra pixels set the caret behind the preceding character.
  return pos <= start ? 0 : Text_Prefix_Width(s->buffer + start, pos - start) + 2;
}

void store_line(Multiline_Text_State* s, int start) {
  if (s->line_count >= s->line_capacity) {
    const int grown = s->line_capacity * 4;
    s->lines = static_cast<int*>(Alloc_Block(s->lines, grown * static_cast<int>(sizeof(int)), 0));
    s->line_capacity = grown;
  }
  s->lines[s->line_count++] = start;
}

// Redraws the text into the state's rectangle (a state without an element is
// only laid out).
void refresh(Multiline_Text_State* s) {
  if (s->element)
    Draw_Multiline_Text(s->element, s->x0, s->y0, s->x1, s->y1);
  else
    Layout_Multiline_Text(s);
}

// Common end of an edit. The text is laid out again by refresh before the caret's line is looked
// up, because the old line starts no longer fit the buffer.
void after_edit(Multiline_Text_State* s) {
  s->length = static_cast<int>(std::strlen(s->buffer));
  clamp_caret(s);
  refresh(s);
  Keep_Caret_Visible(s);
  Draw_Text_Caret(s);
}

// Closes the gap with the terminator included and clears the bytes set free. Removing 1 to 3 from
// "abcd\n" moves "d\n" and its terminator to index 1 and leaves length 3. Caret, layout and screen
// are left to the caller.
void remove_range(Multiline_Text_State* s, int from, int to) {
  std::memmove(s->buffer + from, s->buffer + to, static_cast<size_t>(s->length - to + 1));
  std::memset(s->buffer + s->length - (to - from), 0, static_cast<size_t>(to - from));
  s->length -= to - from;
}

// Moves by one line whatever the size of dy. The last table entry is the empty line after the
// text, so line_count - 2 is the last real line: with 12 entries and 5 lines per page, first_line
// stops at 5.
void scroll_lines(Multiline_Text_State* s, int dy) {
  if (dy > 0 && s->first_line + s->lines_per_page < s->line_count - 2) {
    ++s->first_line;
  } else if (dy < 0 && s->first_line > 0) {
    --s->first_line;
  } else {
    return;
  }
  Erase_Text_Caret(s);
  refresh(s);
  Draw_Text_Caret(s);
}

// Press inside the element: the caret goes to the mouse; a drag selects.
void drag_select(Multiline_Text_State* s) {
  Caret_from_Mouse(s, M_XPOS, M_YPOS);
  if (has_selection(s)) {
    s->sel_start = s->sel_end = 0;
    refresh(s);
  }
  Draw_Text_Caret(s);
  // The anchor is the fixed end of the selection; the caret is the moving one.
  const int anchor = s->caret, px = M_XPOS, py = M_YPOS;
  bool started = false;
  QMU_MESSAGE message;
  InitQMUMessage(&message);
  message.wait = 50;
  while (M_LEFT && getkeymask() != 1) {
    // The timer lets the loop go on while the mouse rests, so a pointer held above or below the
    // text keeps scrolling.
    GetQMUMessage(QMU_EV_TIMER | QMU_EV_MOVE | QMU_EV_LEFT_UP, &message);
    if (!M_LEFT) break;
    // Movement of up to 5 pixels still counts as a click, so a slightly unsteady press does not
    // select text.
    if (!started && (std::abs(M_XPOS - px) > 5 || std::abs(M_YPOS - py) > 5 || has_selection(s))) started = true;
    if (!started) continue;
    Caret_from_Mouse(s, M_XPOS, M_YPOS);
    if (s->caret != anchor) {
      s->sel_start = std::min(anchor, s->caret);
      s->sel_end = std::max(anchor, s->caret);
      refresh(s);
      Draw_Text_Caret(s);
    }
    if (M_YPOS >= s->y1 && s->first_line + s->lines_per_page < s->line_count - 2) {
      scroll_lines(s, 1);
      VUZSleep(50);
    } else if (M_YPOS <= s->y0 && s->first_line > 0) {
      scroll_lines(s, -1);
      VUZSleep(50);
    }
  }
  // A press that selected nothing leaves both ends equal, the state that means no selection.
  if (!started || !has_selection(s)) s->sel_start = s->sel_end = 0;
}

void special_char_menu(Multiline_Text_State* s) {
  static char key[] = "_SPEC";
  // The menu callback takes no arguments and finds the state through g_current, so the menu has to
  // run while this state is current.
  MEN_TEXT_t entries[1] = {{"Sonderzeichen", 1, nullptr, nullptr, key, Insert_Special_Char}};
  MENUE_t menu = {1, 13, 0, 0, 0, entries};
  Menue_Manager(&menu);
  // The inserted character has so far changed only buffer, length and caret, so layout and picture
  // are brought up to date here.
  refresh(s);
  Keep_Caret_Visible(s);
  Draw_Text_Caret(s);
}

}  // namespace

// ---- buffer and state -----------------------------------------------------

char* New_Multiline_Buffer(const char* text, int n) {
  // n is the capacity in characters; the block holds one byte more for the terminator.
  if (n < 0) return nullptr;
  auto* buffer = static_cast<char*>(Alloc_Block(nullptr, n + 1, 1));
  if (!buffer) return nullptr;
  if (text) {
    std::strncpy(buffer, text, static_cast<size_t>(n));
  } else if (n > 0) {
    // A new text starts as one empty line, which gives the caret a line end to stand before.
    buffer[0] = '\n';
  }
  // strncpy writes no terminator when the text has n or more characters.
  buffer[n] = 0;
  return buffer;
}

// The state keeps the caller's buffer pointer and does not copy the text, so the buffer must
// outlive the state and hold capacity + 1 bytes.
Multiline_Text_State* New_Multiline_State(char* buffer, int capacity) {
  if (!buffer || capacity < 0) return nullptr;
  auto* s = static_cast<Multiline_Text_State*>(Alloc_Block(nullptr, sizeof(Multiline_Text_State), 1));
  if (!s) return nullptr;
  s->lines = static_cast<int*>(Alloc_Block(nullptr, INITIAL_LINE_CAPACITY * static_cast<int>(sizeof(int)), 1));
  if (!s->lines) {
    Free_And_Null(&s);
    return nullptr;
  }
  s->line_capacity = INITIAL_LINE_CAPACITY;
  s->font = MULTILINE_DEFAULT_FONT;
  s->capacity = capacity;
  s->buffer = buffer;
  // A text longer than the capacity is cut, so that every later edit stays
  // inside the caller's capacity + 1 bytes.
  if (static_cast<int>(std::strlen(buffer)) > capacity) buffer[capacity] = 0;
  s->length = static_cast<int>(std::strlen(buffer));
  return s;
}

// Releases the line table and the state; the text buffer remains with the caller.
void Free_Multiline_State(Multiline_Text_State* state) {
  if (!state) return;
  // Otherwise the functions that work through g_current would reach into released memory.
  if (g_current == state) g_current = nullptr;
  Free_And_Null(&state->lines);
  Free_And_Null(&state);
}

// ---- widths ---------------------------------------------------------------

void Set_Current_Multiline_State(Multiline_Text_State* state) { g_current = state; }

// Fills extent with the left edge in [0] and the right edge in [1]. For font 0 the width is
// computed instead of measured: 4 characters give 8 * 4 - 3 = 29.
void Multiline_Text_Extent(const char* text, int n, int* extent) {
  if (g_current && g_current->font == 0) {
    extent[0] = 0;
    extent[1] = n > 0 ? 8 * n - 3 : 0;
    extent[2] = extent[3] = 0;
    return;
  }
  pxQTxX(text, n, extent);
}

int Text_Prefix_Width(const char* text, int n) {
  if (n <= 0 || !text) return 0;
  int extent[4] = {0, 0, 0, 0};
  Multiline_Text_Extent(text, n, extent);
  return extent[1] - extent[0];
}

// Unlike Text_Prefix_Width this asks the drawing library directly, even when the current state has
// font 0.
int Text_Span_Width(const char* text, int n) {
  if (n <= 0 || !text) return 0;
  int extent[4] = {0, 0, 0, 0};
  pxQTxX(text, n, extent);
  return extent[1] - extent[0];
}

// ---- layout and drawing ---------------------------------------------------

void Layout_Multiline_Text(Multiline_Text_State* s) {
  Current_Scope current(s);
  Font_Scope font(s);
  // The text starts 7 pixels inside the left edge, so 13 of these 20 remain free at the right.
  const int available = s->x1 - s->x0 - 20;
  const char* text = s->buffer;
  s->line_count = 0;
  int pos = 0;
  for (;;) {
    // One more start than there are lines is stored: "ab\n" gives 0 and 3. Other functions count
    // on that closing entry.
    store_line(s, pos);
    if (pos >= s->length) break;  // the empty line after the text
    if (text[pos] == '\n') {
      ++pos;
      continue;
    }
    int length = 0;
    for (int i = pos;; ++i) {
      if (i >= s->length) {
        length = i - pos;
        break;
      }
      // Tested before the width, so a line end that no longer fits does not cause a wrap; it
      // belongs to the line it closes.
      if (text[i] == '\n') {
        length = i - pos + 1;
        break;
      }
      if (Text_Prefix_Width(text + pos, i - pos + 1) > available) {
        // t characters fit; the line ends after the last blank from index t
        // back to index 1, else after the t characters (at least one).
        const int t = std::max(1, i - pos);
        // If 10 characters fit and the last blank is at index 6, the line takes 7 and the next one
        // starts after the blank. A blank at index 10 itself stays on this line, although it
        // passes the edge.
        length = t;
        for (int b = t; b >= 1; --b) {
          if (text[pos + b] == ' ') {
            length = b + 1;
            break;
          }
        }
        break;
      }
    }
    // The length is at least 1 on every path, so the loop comes to an end.
    pos += length;
  }
}

// Line starts ascend, so the last start not after pos wins; a position at a wrap belongs to the
// lower line. The table must come from a layout of the present text.
int Multiline_Line_of(const Multiline_Text_State* s, int pos) {
  int line = 0;
  for (int i = 0; i < s->line_count; ++i)
    if (s->lines[i] <= pos) line = i;
  return line;
}

void Draw_Multiline_Text(View_Area_Element* element, int x0, int y0, int x1, int y1) {
  if (!element) return;
  auto* s = static_cast<Multiline_Text_State*>(element->data2);
  if (!s) return;
  // Stored first, because the layout takes its width from here and the caret and mouse functions
  // later use the same rectangle.
  s->x0 = x0, s->y0 = y0, s->x1 = x1, s->y1 = y1;
  s->text_colour = element->colour;
  s->background = element->param2;
  int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // Clips to the overlap of the current view and the inside of the element; the former view is
  // restored at the end.
  pxView(std::max(vx0, x0 + 1), std::max(vy0, y0 + 1), std::min(vx1, x1 - 1), std::min(vy1, y1 - 1));
  pxFgc(s->background);
  pxRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1);
  // Needed before the loop, since visible compares with it.
  s->lines_per_page = (y1 - y0 - 22) / MULTILINE_LINE_PITCH;
  Layout_Multiline_Text(s);
  {
    Current_Scope current(s);
    Font_Scope font(s);
    const int selection = rgb(153, 180, 209);
    const int sel_from = std::min(s->sel_start, s->sel_end), sel_to = std::max(s->sel_start, s->sel_end);
    for (int i = s->first_line; i < s->line_count && visible(s, i); ++i) {
      const int start = s->lines[i], end = line_end(s, i);
      const int base = base_line(s, i);
      const int from = std::max(start, sel_from), to = std::min(end, sel_to);
      if (from < to) {
        pxFgc(selection);
        pxRect(x0 + 7 + x_offset(s, i, from), base - 10, x0 + 7 + x_offset(s, i, to), base + 2);
      }
      int n = end - start;
      // The line end is part of the line but is not drawn as a character.
      if (n > 0 && s->buffer[end - 1] == '\n') --n;
      if (n > 0) {
        pxFgc(s->text_colour);
        pxText(x0 + 7, base, s->buffer + start, n);
      }
    }
  }
  // The background has painted over the caret, so its mark is dropped; otherwise a later erase
  // would draw a stroke through the new text.
  s->caret_mark_x = 0;
  pxView(vx0, vy0, vx1, vy1);
}

// A nonzero caret_mark_x also says that a caret is on the screen. The old one is erased first, and
// a caret on a line out of view is not drawn.
void Draw_Text_Caret(Multiline_Text_State* s) {
  if (s->caret_mark_x) Erase_Text_Caret(s);
  const int line = Multiline_Line_of(s, s->caret);
  if (!visible(s, line)) return;
  Current_Scope current(s);
  Font_Scope font(s);
  const int x = s->x0 + 7 + x_offset(s, line, s->caret), base = base_line(s, line);
  pxFgc(rgb(0, 0, 255));
  pxLine(x, base - 10, x, base + 4);
  s->caret_mark_x = x;
  s->caret_mark_y = base;
}

void Erase_Text_Caret(Multiline_Text_State* s) {
  if (!s->caret_mark_x) return;
  pxFgc(s->background);
  // Must cover the same span as the stroke in Draw_Text_Caret, 10 above to 4 below the base line.
  pxLine(s->caret_mark_x, s->caret_mark_y - 10, s->caret_mark_x, s->caret_mark_y + 4);
  s->caret_mark_x = 0;
}

void Keep_Caret_Visible(Multiline_Text_State* s) {
  const int line = Multiline_Line_of(s, s->caret), before = s->first_line;
  if (line < s->first_line) s->first_line = line;
  else if (line > s->first_line + s->lines_per_page) s->first_line = line - s->lines_per_page;
  if (s->first_line != before) refresh(s);
}

void Caret_from_Mouse(Multiline_Text_State* s, int mx, int my) {
  // Needs a laid out state with at least one line entry. Positions above or below the box are
  // limited to existing lines, which dragging outside the box depends on.
  const int line = std::clamp((my - s->y0 - 7) / MULTILINE_LINE_PITCH + s->first_line, 0, s->line_count - 1);
  // A click below the text lands on the closing entry; the caret then goes before the last
  // character, at 2 for "ab\n".
  if (line == s->line_count - 1) {
    s->caret = std::max(0, s->lines[line] - 1);
    clamp_caret(s);
    return;
  }
  Current_Scope current(s);
  Font_Scope font(s);
  const int start = s->lines[line], end = line_end(s, line);
  int limit = end - start;
  if (limit > 0 && s->buffer[end - 1] == '\n') --limit;
  const int rel = mx - s->x0 - 7;
  int k = 0, here = 0;
  while (k < limit) {
    const int next = Text_Prefix_Width(s->buffer + start, k + 1) + 2;
    if (rel < next) {
      // With boundaries at 18 and 26 and the mouse at 23, the distances are 5 and 3, so the caret
      // goes behind the character.
      if (next - rel < rel - here) ++k;  // the nearer boundary wins
      break;
    }
    here = next;
    ++k;
  }
  s->caret = start + k;
  clamp_caret(s);
}

void Move_Text_Caret(int dx, int dy, Multiline_Text_State* s) {
  if (has_selection(s)) {
    s->sel_start = s->sel_end = 0;
    refresh(s);
  }
  const int line = Multiline_Line_of(s, s->caret);
  // Measured before the caret changes: a vertical move looks for this x on the target line.
  const int previous_x = [&] {
    Current_Scope current(s);
    Font_Scope font(s);
    return x_offset(s, line, s->caret);
  }();
  s->caret += dx;
  // From the first line upwards and from the last real line downwards the caret stays where it is.
  if (dy != 0 && !(dy < 0 && line == 0) && !(dy > 0 && line >= s->line_count - 2)) {
    const int target = std::clamp(line + dy, 0, std::max(0, s->line_count - 2));
    Current_Scope current(s);
    Font_Scope font(s);
    const int start = s->lines[target];
    // The search stops at the line's last character; one position further would already belong to
    // the next line.
    const int last = std::max(start, line_end(s, target) - 1);
    int pos = start;
    while (pos < last && x_offset(s, target, pos) < previous_x) ++pos;
    s->caret = pos;
  }
  // Catches a step to the left of 0 or past the last character.
  clamp_caret(s);
  Erase_Text_Caret(s);
  Keep_Caret_Visible(s);
  Draw_Text_Caret(s);
}

void Reset_Text_Selection(Multiline_Text_State* s) {
  s->sel_start = s->sel_end = 0;
  refresh(s);
  Draw_Text_Caret(s);
}

// ---- editing --------------------------------------------------------------

void Insert_Text_Char(int character, Multiline_Text_State* s) {
  if (has_selection(s)) {
    // Typing replaces the selection; the caret is then at the start of the removed range.
    Delete_Text_Char(s);
  }
  if (s->length >= s->capacity) return;  // at the capacity the character is dropped
  // The moved part includes the terminator, so a full text uses all capacity + 1 bytes. Nothing is
  // redrawn here; callers refresh after their last character.
  std::memmove(s->buffer + s->caret + 1, s->buffer + s->caret, static_cast<size_t>(s->length - s->caret + 1));
  s->buffer[s->caret] = character == 13 ? '\n' : static_cast<char>(character);
  ++s->caret;
  ++s->length;
}

// Removes the selection and does nothing without one; single characters are removed by the key
// handler. It finishes with after_edit, so callers need no redraw of their own.
void Delete_Text_Char(Multiline_Text_State* s) {
  if (!has_selection(s)) return;
  const int from = std::clamp(std::min(s->sel_start, s->sel_end), 0, s->length);
  const int to = std::clamp(std::max(s->sel_start, s->sel_end), 0, s->length);
  remove_range(s, from, to);
  s->sel_start = s->sel_end = 0;
  s->caret = from;
  after_edit(s);
}

void Insert_Special_Char() {
  Multiline_Text_State* s = g_current;
  if (!s) return;
  const int c = Get_UserSelected_SpecialCharacter();
  // A negative result inserts nothing.
  if (c < 0) return;
  Insert_Text_Char(c, s);
}

void Copy_Selection_to_Clipboard(int start, int end) {
  const Multiline_Text_State* s = g_current;
  // Without a selection the clipboard keeps its contents.
  if (!s || end <= start) return;
  start = std::clamp(start, 0, s->length);
  end = std::clamp(end, 0, s->length);
  std::string text(s->buffer + start, static_cast<size_t>(end - start));
  QMUSetClipboardText(text.c_str());
}

void Draw_Text_Scrollbars(Multiline_Text_State* s) {
  if (s->capacity > 0) {
    pxFgc(rgb(255, 140, 140));
    // The bar at the bottom shows how full the buffer is: 250 of 1000 characters in a box 207 wide
    // gives 0.25 * 200 = 50 pixels. The cast avoids an integer division, which would give 0 until
    // the buffer is full.
    const double fill = static_cast<double>(s->length) / s->capacity;
    pxRect(s->x0 + 2, s->y1 - 3, s->x0 + 2 + static_cast<int>(fill * (s->x1 - s->x0 - 7)), s->y1 - 2);
  }
  if (s->lines_per_page < s->line_count && s->line_count > 1) {
    const int span = s->y1 - s->y0 - 4, n = s->line_count - 1;
    pxFgc(rgb(88, 199, 143));
    pxRect(s->x1 - 3, s->y0 + 2 + span * s->first_line / n, s->x1 - 2,
           s->y0 + 2 + span * std::min(n, s->first_line + s->lines_per_page + 1) / n);
  }
}

// Returns 1 for a key it handled and 0 for one it leaves alone. Cases that leave by break share
// the redraw at the end; those that return directly have been drawn by the function they call or,
// like copying, change nothing on the screen.
int Multiline_Handle_Key(Multiline_Text_State* s, int key) {
  Current_Scope current(s);
  const int from = std::min(s->sel_start, s->sel_end), to = std::max(s->sel_start, s->sel_end);
  const int line = Multiline_Line_of(s, s->caret);
  switch (key) {
    case 1:  // Ctrl+A: everything but the last character
      s->sel_start = 0;
      // sel_end is exclusive, so the final line end survives a deletion of everything selected.
      s->sel_end = last_char(s);
      s->caret = s->sel_end;
      break;
    case 3:  // Ctrl+C
      Copy_Selection_to_Clipboard(from, to);
      return 1;
    case 22: {  // Ctrl+V
      Delete_Text_Char(s);
      std::string pasted(MULTILINE_PASTE_LIMIT + 1, '\0');
      // Limits the reported count to the buffer's size and turns a negative result into an empty
      // paste.
      const int n = std::clamp(QMUGetClipboardText(pasted.data(), MULTILINE_PASTE_LIMIT + 1), 0,
                               MULTILINE_PASTE_LIMIT);
      for (int i = 0; i < n && s->length < s->capacity; ++i) {
        const char c = pasted[static_cast<size_t>(i)];
        if (c == 0) break;
        if (c == '\r' && i + 1 < n && pasted[static_cast<size_t>(i) + 1] == '\n') continue;  // CR LF: one line end
        Insert_Text_Char(static_cast<unsigned char>(c), s);
      }
      break;
    }
    case 24:  // Ctrl+X
      Copy_Selection_to_Clipboard(from, to);
      Delete_Text_Char(s);
      return 1;
    case 331: Move_Text_Caret(-1, 0, s); return 1;
    case 333: Move_Text_Caret(1, 0, s); return 1;
    case 328: Move_Text_Caret(0, -1, s); return 1;
    case 336: Move_Text_Caret(0, 1, s); return 1;
    // At least one line, so the page keys also work in a box too low for a full page.
    case 329: Move_Text_Caret(0, -std::max(1, s->lines_per_page), s); return 1;
    case 337: Move_Text_Caret(0, std::max(1, s->lines_per_page), s); return 1;
    case 327:  // Home
    case 335:  // End
      s->sel_start = s->sel_end = 0;
      if (line == s->line_count - 1 || key == 327)
        s->caret = s->lines[line];
      else
        s->caret = line_end(s, line) - 1;
      break;
    case 375: s->sel_start = s->sel_end = 0; s->caret = 0; break;             // Ctrl+Home
    case 373: s->sel_start = s->sel_end = 0; s->caret = last_char(s); break;  // Ctrl+End
    case 8:    // Backspace
    case 339:  // Delete
      if (from != to) {
        Delete_Text_Char(s);
        return 1;
      }
      // Reached without a selection: Backspace takes the character before the caret and moves the
      // caret back with it.
      if (key == 8 && s->caret > 0) {
        remove_range(s, s->caret - 1, s->caret);
        --s->caret;
      } else if (key == 339 && s->caret < s->length - 1) {
        // The last character is excluded by the condition above, so Delete does not remove the
        // final line end: at length 3 it does nothing with the caret at 2.
        remove_range(s, s->caret, s->caret + 1);
      }
      break;
    default:
      if (key == 13 || (key >= 32 && key <= 255)) {
        Insert_Text_Char(key, s);
        break;
      }
      // Keys not used here cause no redraw.
      return 0;
  }
  after_edit(s);
  return 1;
}

// ---- editing mode ---------------------------------------------------------

void Run_Multiline_Editor(View_Area_Element* element, int x0, int y0, int x1, int y1, int ax0, int ay0, int ax1,
                          int ay1, int mx, int my) {
  auto* s = element ? static_cast<Multiline_Text_State*>(element->data2) : nullptr;
  if (!s) return;
  int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(ax0, ay0, ax1, ay1);
  int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
  // The view is read back after setting it, and the element's rectangle is cut to that result, so
  // layout and mouse positions refer to the visible part.
  pxQVwp(&cx0, &cy0, &cx1, &cy1);
  // Holds for the whole editing mode, so the menu callback and the clipboard copy find this state.
  Current_Scope current(s);
  // From here on refresh draws; before an element is set it just computes the layout.
  s->element = element;
  s->x0 = std::max(x0, cx0), s->y0 = std::max(y0, cy0), s->x1 = std::min(x1, cx1), s->y1 = std::min(y1, cy1);
  s->text_colour = element->colour;
  s->background = element->param2;
  s->sel_start = s->sel_end = 0;
  refresh(s);
  Caret_from_Mouse(s, mx, my);
  Draw_Text_Caret(s);
  // The press that opened the editor may go on into a drag.
  if (M_LEFT) {
    drag_select(s);
    refresh(s);
    Draw_Text_Caret(s);
  }
  Draw_Text_Scrollbars(s);

  QMU_MESSAGE message;
  InitQMUMessage(&message);
  for (;;) {
    if (getkeymask() == 1) break;
    const int event = GetQMUMessage(QMU_EV_KEY | QMU_EV_WHEEL | QMU_EV_RIGHT_DOWN | QMU_EV_LEFT_DOWN, &message);
    if (event & QMU_EV_WHEEL) {
      const int before = s->first_line;
      // A negative wheel value moves the view down the text, any other value up, one line per
      // event.
      scroll_lines(s, M_SCROLL < 0 ? 1 : -1);
      if (s->first_line != before) {
        // The caret moves by one line with the text.
        Move_Text_Caret(0, s->first_line - before, s);
      }
    }
    if (event & QMU_EV_LEFT_DOWN) {
      // A press outside the element ends the editing mode.
      if (M_XPOS < s->x0 || M_XPOS > s->x1 || M_YPOS < s->y0 || M_YPOS > s->y1) break;
      drag_select(s);
      refresh(s);
      Draw_Text_Caret(s);
    }
    if (event & QMU_EV_RIGHT_DOWN) special_char_menu(s);
    while (hitkey() >= 0) Multiline_Handle_Key(s, getkey());
    // Redrawn after every event, because a refresh paints the background over both bars.
    Draw_Text_Scrollbars(s);
  }
  Erase_Text_Caret(s);
  // When editing ends, the element is shown from its first line and without a selection.
  s->first_line = 0;
  s->sel_start = s->sel_end = 0;
  refresh(s);
  // Comes last, because the final redraw still needs the editor's view.
  pxView(vx0, vy0, vx1, vy1);
}
