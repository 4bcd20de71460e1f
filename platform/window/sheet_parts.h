// What the property-sheet modules (sheet*.cpp) share among themselves: the
// look of the sheets, drawing helpers, and each control kind's drawing, press
// handling and editing. Not for the other modules (they use sheet_internal.h).
#pragma once

#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_internal.h"

namespace zw {

constexpr int kRowH = 16;     // list rows
constexpr int kTabRowH = 18;  // table rows
constexpr int kFieldH = 20;
constexpr int kTitleH = 20;
constexpr int kArrowW = 14;

// Colours of the sheets: desktop codes until the program hands its own over
// (Set_Prop_Sheet_Colours, whose arguments are these fields in this order).
// kBuiltIn stands for the colour a sheet chooses by itself.
constexpr int kBuiltIn = -1000;
struct SheetColours {
  int face = -1, light = -2, dark = -3, button = -4, text = -9, frame = -15, title_text = kBuiltIn, edit_bg = -8,
      edit_text = -9, select_bg = kBuiltIn, disabled = -6, select_text = kBuiltIn, title_bar = kBuiltIn, tip_bg = -7;
};
SheetColours& pal();
// The shadow beside framed sheets (Set_Prop_Sheet_Shadow); none while dx and dy are 0.
struct SheetShadow {
  int dx = 0, dy = 0, colour = 0, density = 0;
};
SheetShadow& sheet_shadow();

int select_colour();
int select_text_colour();
int title_bar();
int title_text();

struct FontScope {
  explicit FontScope(int font) { Pop_RFont(font ? font : 0x1000); }
  ~FontScope() { Push_RFont(); }
};

struct ViewScope {
  int x0, y0, x1, y1;
  ViewScope() { pxQVwp(&x0, &y0, &x1, &y1); }
  ~ViewScope() { pxView(x0, y0, x1, y1); }
};

// Control drawing stays inside its sheet: clip_to_sheet makes the sheet the
// viewport, clip_view narrows it to a part of the sheet, sheet_view widens it
// back to the whole sheet.
void clip_to_sheet(const Sheet& s);
void clip_view(int x0, int y0, int x1, int y1);
void sheet_view();

// Width of a digit in the sheet font.
int char_width();
// String-list entries may hold the byte 0x10 as a column mark: what follows
// it (after one blank) starts two digit widths after the mark's column, so
// that the columns of the entries line up in a proportional font. Draws an
// entry with its base line at y in the current font; its width in pixels.
void draw_list_entry(int x, int y, const std::string& text);
int list_entry_width(const std::string& text, int font);
// The pixels a string list's entry may take, left of its arrows.
int list_entry_room(const Control& c);
bool inside(int x, int y, int x0, int y0, int x1, int y1);
void text_at(int x, int y, const std::string& t, int colour, int font = 0x1000);
// A text the program wrote on the sheet, in its own colour or disabled.
void draw_sheet_text(const SheetText& t, bool disabled = false);
// Base line that centres one line of the sheet font in a box of height h.
int base_line(int y0, int h);

// Queues the control's id (or id_override) for the sheet's wait.
void report(Sheet& s, Control& c, int id_override = 0);
// Wakes a wait with a timer event.
void wake();
Control* add_control(CtlKind kind, int x0, int y0, int x1, int y1, int activity, int id);
Sheet* sheet_of(const Control* c);
// Redraws a control of an active sheet and shows it.
void redraw(Control* c);
Control* control_at(Sheet& s, int x, int y);
// The current sheet's press flag of a program's own wait (Quick_Check_Prop_Sheet).
bool& press_consumed();
// Set when a registered verb of the sheets ran during a wait.
bool& handler_ran();

// ---- Buttons, toggles, radio buttons (sheet_buttons.cpp) ----
void draw_button(Control& c, bool grey);
void draw_logical(Control& c, bool grey);
void draw_radio(Control& c, bool grey);
void press_button(Sheet& s, Control& c, bool report_now);
// The effect of a button-like control (click or scripted press).
void activate_button(Sheet& s, Control& c);
void release_control(Sheet& s, int x, int y);

// ---- Busy buttons (sheet_busy.cpp) ----
void draw_busy_face(Control& c);
// The busy buttons that reported id show their busy face / all go back to
// their normal face.
void start_busy(Sheet& s, int id);
void end_busy(Sheet& s);
void reset_busy_colours();

// ---- Number and text fields, keyboard focus (sheet_fields.cpp) ----
std::string display_text(const Control& c);
// The mark a number field shows when its number does not fit: '#' filling
// `room` pixels of the sheet font.
std::string overflow_mark(int room);
// Field width (characters) of a printf format ("%7.2f": 7; 8 without one).
int format_width(const char* format);
void draw_field(Sheet& s, Control& c, bool grey);
// Pixels of the first n characters of an edited text in the sheet font.
int width_of(const std::string& t, size_t n);
void press_field(Sheet& s, Control& c, int x, int y);
void start_focus(Sheet& s, Control& c, int row = 0, int col = 0);
// Puts the caret of the edited field at the character boundary nearest to
// the screen column x (a click).
void place_caret(Sheet& s, int x);
// Ends the edit: with commit the value goes into the variable and the control
// reports. Returns true when it reported.
bool end_focus(Sheet& s, bool commit);
// A key for the focused field; true when taken.
bool focus_key(Sheet& s, int key);

// ---- The keyboard's place on a sheet (sheet_keyboard.cpp) ----
// Tab and Shift+Tab move to the next or previous control that takes keys
// (a field starts its edit); Space presses the button, toggle or radio
// button that has the place, Enter only a button (else it is the sheet's
// OK), Up and Down move a list's choice, and a slider or a slide control
// moves with the keys of range_key; not on a sheet that reports the keys to
// its program. True when the key was taken. Without wrap, Tab past
// the last control (Shift+Tab before the first) leaves the place where it
// is and is not taken, so that the caller can pass it to another window.
bool key_focus_key(Sheet& s, int key, bool wrap = true);
// Moves the place on from the control (Tab after an edited field); from
// null, to the first control (step 1) or the last. Without wrap a step past
// either end moves nothing and gives false.
bool move_key_focus(Sheet& s, Control* from, int step, bool wrap = true);
// A key that moves a value along its range: Left and Up a step down, Right
// and Down a step up, Page Up and Page Down a page, Home and End to the
// ends. The new value in *to; false for any other key.
bool range_key(int key, int value, int least, int greatest, int step, int page, int* to);
// Takes the place and its frame away (a press of the mouse).
void drop_key_focus(Sheet& s);
// A press of the mouse on the control: an escape area that hands its keys
// to the program takes the place (its program shows where, at the control
// pressed), elsewhere the place goes.
void click_key_focus(Sheet& s, Control* pressed);

// ---- String and symbol lists (sheet_lists.cpp) ----
void draw_list(Control& c, bool grey);
void press_list(Sheet& s, Control& c, int x, int y);
void press_symbols(Sheet& s, Control& c, int x, int y);

// ---- Tables (sheet_tables.cpp) ----
void draw_tabel(Sheet& s, Control& c, bool grey);
void press_tabel(Sheet& s, Control& c, int x, int y);
void ensure_rows(Control& t, int rows);
// A cell's text; fit: a number cut to the column's width as the table
// draws it (Fit_Number_Text), else as printed in full.
std::string cell_shown(const Control& t, int row, int col, bool fit = false);
// Writes a cell from user text; false when a number column gets no number.
bool set_cell(Control& t, int row, int col, const std::string& text);
// The keyboard's place in a table: a cell of its rows or of the empty row
// after them that adds one. Tab and Shift+Tab step through the editable
// cells row by row (false past the last or before the first: the place
// leaves the table), Up and Down change the row, Enter and the space bar
// open the cell (its menu, or its edit), and a typed character opens the
// edit with it. True when the key was taken.
bool tabel_key(Sheet& s, Control& c, int key);
// The place arrives at the table: its first cell (step 1) or its last.
void tabel_key_arrive(Control& c, int step);

// ---- Registers (sheet_registers.cpp) ----
void draw_register(Sheet& s, Control& c, bool grey);
// Height of a register's tab row: from its top down to its base line (at
// least 12 pixels); the selected tab stands 3 pixels above the others.
int tab_row(const Control& c);
void press_register(Sheet& s, Control& c, int x, int y);
// The enabled member step places after (or before) the chosen one, round
// the strip, chosen and reported as a click on its tab; false when the
// register has no other enabled member.
bool step_register(Sheet& s, Control& c, int step);

// ---- Escape areas, scrollable areas and sliders (sheet_areas.cpp) ----
void draw_scroll(Control& c);
void draw_slider(Control& c);
void slider_click(Control& sl, int x, int y);
// A press on a slider's thumb holds it: the moves that follow with the
// button down drag it (the content follows), until the release.
bool slider_dragging();
void slider_drag_to(int x, int y);
void slider_drag_end();
// The slider whose thumb is held, null when none.
Control* dragged_slider();
// PgUp / PgDn scroll a page of the sheet's scrollable area under the mouse,
// else of its first one that can scroll up and down; false when none.
bool page_scroll_key(Sheet& s, int key);
// Puts an area's sliders beside it.
void place_sliders(Control& a);
void scroll_area_to(Control& a, int x, int y);
// A key for a slider that has the keyboard (range_key): its area scrolls,
// and a slider that reports reports the move.
bool slider_key(Sheet& s, Control& sl, int key);

// ---- Slide controls (sheet_slide.cpp) ----
void draw_slide(Control& c, bool grey);
// A click at x: the value under it, written and reported.
void press_slide(Sheet& s, Control& c, int x);
// A scripted value; false (nothing written) outside the control's range.
bool set_slide(Sheet& s, Control& c, int v);
// A key for a slide control that has the keyboard (range_key, a tenth of
// the range a page): the value moves, written and reported.
bool slide_key(Sheet& s, Control& c, int key);

// ---- Script steps (sheet_script.cpp) ----
[[noreturn]] void step_fail(const ScriptStep& step, const std::string& why);
std::string trimmed(const std::string& t);
// Registered again with every sheet, so that the sheets' verbs stay theirs.
void register_verbs();
int take_pending(Sheet& s);

// ---- Layout check (sheet_layout.cpp) ----
// Writes every control that covers another control or a text of the sheet
// to the trace ("overlap ..."), once per pair.
void check_layout(Sheet& s);
// Where a control's connected caption is drawn: x0, y0, x1, y1 into r.
void caption_rect(const Control& c, int r[4]);
// Narrows number fields that would run into a text or control to their
// right so that they end before it, never below the width their format needs.
void fit_fields(Sheet& s);

// ---- Events (sheet_events.cpp) ----
// Mouse, wheel and size events go into the mouse variables (and the window size).
void set_mouse(const Event& e);
// Keys the sheet used never reach the key buffer.
void drop_key(int key);
void hide_tip(Sheet& s);
// Moves a sheet by (dx, dy): its pixels go along, the screen below comes back.
void move_sheet(Sheet& s, int dx, int dy);
// A left press on a control; buttons wait for the release.
void press_control(Sheet& s, Control& c, int x, int y, bool report_now);

}  // namespace zw
