// Property sheets: tables of number and text columns with a count column.
#include "platform/window/sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fonts/font.h"
#include "platform/numfmt/numfmt.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/help.h"
#include "platform/window/internal.h"
#include "platform/window/keyboard.h"
#include "platform/window/menu.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_parts.h"

namespace zw {
namespace {

// The columns share one top edge, since add_column gives later columns the y of the first. A table
// without columns falls back to its own y0.
int tabel_rows_top(const Control& t) { return t.cols.empty() ? t.y0 : t.cols[0].y; }

// Right edge of the column's frame, itself part of the cell: with characters 8 wide, a column at x
// 100 with width 10 ends at 186.
int column_x1(const TabelColumn& col) { return col.x + col.width * char_width() + 6; }

// Derives the table's box from its columns, so it has to run again after a column is added. The
// left edge is the first column's x, and the arrow strip is put to the right of the column that
// reaches furthest.
void tabel_bounds(Control& t) {
  if (t.cols.empty()) return;
  t.x0 = t.cols[0].x;
  t.y0 = tabel_rows_top(t);
  t.x1 = t.x0;
  for (auto& col : t.cols) t.x1 = std::max(t.x1, column_x1(col));
  t.x1 += kArrowW;
  // y1 lies one pixel below the last row, which is why drawing stops at y1 - 1.
  t.y1 = t.y0 + t.lines * kTabRowH;
}

int first_edit_column(const Control& t) {
  for (size_t i = 0; i < t.cols.size(); ++i)
    if (t.cols[i].editable()) return static_cast<int>(i);
  return -1;
}
}  // namespace

// Grows the table to at least the given number of rows and widens short rows to the column count;
// it removes nothing. Callers index cells[row][col] right after it and rely on both.
void ensure_rows(Control& t, int rows) {
  while (static_cast<int>(t.cells.size()) < rows) t.cells.emplace_back(t.cols.size());
  for (auto& r : t.cells)
    if (r.size() < t.cols.size()) r.resize(t.cols.size());
}

// Text to display for a cell. A count column has no stored text and answers the row number from 1;
// a cell not yet stored answers an empty text; number text that doesn't parse is shown as it
// stands.
std::string cell_shown(const Control& t, int row, int col, bool fit) {
  const TabelColumn& c = t.cols[col];
  if (c.kind == 0) return std::to_string(row + 1);
  if (row >= static_cast<int>(t.cells.size()) || col >= static_cast<int>(t.cells[row].size())) return "";
  const std::string& v = t.cells[row][col];
  if (c.kind == 1) {
    double d;
    if (!parse_number(v, &d)) return v;
    const std::string printed = format_value(c.format, d);
    return fit ? Fit_Number_Text(printed, d, Printf_Decimals(c.format.c_str()), c.width) : printed;
  }
  return v;
}

// Writes a cell from user text; false when a number column gets no number.
bool set_cell(Control& t, int row, int col, const std::string& text) {
  // Rows may lie past the end: writing row 5 of a table with 2 rows leaves 6 rows, the ones
  // between empty. The upper limit keeps a stray row number from allocating without bound.
  if (col < 0 || col >= static_cast<int>(t.cols.size()) || row < 0 || row > 100000) return false;
  if (!t.cols[col].editable()) return false;
  std::string v = text;
  if (t.cols[col].kind == 1) {
    double d;
    if (!parse_number(text, &d)) return false;
    char buf[64];
    // The number is stored with 15 significant digits, independent of the column's format. With
    // "%.2f", 3.14159 is shown as 3.14 but still read back as 3.14159.
    std::snprintf(buf, sizeof buf, "%.15g", d);
    v = buf;
  } else if (t.cols[col].width > 0 && static_cast<int>(v.size()) > t.cols[col].width) {
    v.resize(t.cols[col].width);
  }
  ensure_rows(t, row + 1);
  t.cells[row][col] = v;
  return true;
}

// Draws the visible lines from row top on, then the arrow strip. Row n, just after the stored
// ones, is the empty row that takes new input, and a table without columns draws nothing.
void draw_tabel(Sheet& s, Control& c, bool grey) {
  if (c.cols.empty()) return;
  int n = static_cast<int>(c.cells.size());
  for (int r = 0; r < c.lines; ++r) {
    int k = c.top + r;
    int ry = c.y0 + r * kTabRowH;
    for (size_t q = 0; q < c.cols.size(); ++q) {
      const TabelColumn& col = c.cols[q];
      int cx1 = column_x1(col);
      bool count = col.kind == 0;
      // With n = 3, rows 0 to 2 hold data and row 3 is the empty one, all on the edit background;
      // from row 4 on the cells take the plain sheet face, as count cells always do.
      pxFgc(count || grey || k > n ? pal().face : pal().edit_bg);
      pxRect(col.x, ry, cx1, ry + kTabRowH - 1);
      pxFgc(pal().dark);
      pxFrame(col.x, ry, cx1, ry + kTabRowH - 1);
      if (k < n || (count && k == n)) {
        bool focused = s.focus.control == &c && s.focus.row == k && s.focus.col == static_cast<int>(q);
        // The open cell shows the edit buffer, because its stored text does not yet hold what is
        // being typed. The star marks the empty row in the count column.
        std::string t = k < n ? (focused ? s.focus.buffer : cell_shown(c, k, static_cast<int>(q), true)) : "*";
        const bool grey_col = grey || (col.activity != 1 && !count);
        // Colour of an inactive cell: the column's own colour if it is inactive and has one (0 or
        // more), else the table's, else the palette's disabled colour.
        const int deact = col.activity != 1 && col.deact_colour >= 0 ? col.deact_colour : c.deact_colour;
        int colour = grey_col ? (deact >= 0 ? deact : pal().disabled) : pal().text;
        // Clipped to the inside of the frame, so that a text wider than the column does not run
        // into its neighbour.
        clip_view(col.x + 1, ry + 1, cx1 - 1, ry + kTabRowH - 2);
        if (focused) {
          pxFgc(pal().edit_bg);
          pxRect(col.x + 1, ry + 1, cx1 - 1, ry + kTabRowH - 2);
          pxFgc(select_colour());
          pxFrame(col.x + 1, ry + 1, cx1 - 1, ry + kTabRowH - 2);
        }
        if (focused && s.focus.fresh && !t.empty()) {
          // The selected text that the first key replaces.
          int tw = 0;
          {
            FontScope f(0x1000);
            tw = pxTextWidth(t.c_str(), static_cast<int>(t.size()));
          }
          pxFgc(select_colour());
          pxRect(col.x + 2, ry + 3, std::min(cx1 - 2, col.x + 3 + tw), ry + kTabRowH - 4);
          colour = select_text_colour();
        }
        text_at(col.x + 3, base_line(ry, kTabRowH), t, colour);
        // The caret is drawn once the text is no longer selected as a whole; its place is the
        // width of the text before it.
        if (focused && !s.focus.fresh) {
          const int cx = col.x + 3 + width_of(t, s.focus.caret);
          pxFgc(BLACK_CI);
          pxLine(cx, ry + 3, cx, ry + kTabRowH - 4);
        }
        sheet_view();
      }
      if (s.key_focus.control == &c && s.key_focus.row == k && s.key_focus.col == static_cast<int>(q) &&
          s.focus.control != &c) {
        // The keyboard's place: a dotted frame inside the cell.
        dotted_frame(col.x + 2, ry + 2, cx1 - 2, ry + kTabRowH - 3);
      }
    }
  }
  // The strip is split at the middle of the table's height, the same middle press_tabel uses to
  // tell up from down.
  int ax0 = c.x1 - kArrowW + 1, my = (c.y0 + c.y1) / 2, mx = (ax0 + c.x1) / 2;
  pxFgc(pal().button);
  pxRect(ax0, c.y0, c.x1, c.y1 - 1);
  bevel(ax0, c.y0, c.x1, my, true);
  bevel(ax0, my + 1, c.x1, c.y1 - 1, true);
  pxFgc(grey ? pal().disabled : BLACK_CI);
  int ux[3] = {mx - 3, mx + 3, mx}, uy[3] = {c.y0 + 9, c.y0 + 9, c.y0 + 5};
  pxFill(3, ux, uy);
  int dxs[3] = {mx - 3, mx + 3, mx}, dys[3] = {c.y1 - 10, c.y1 - 10, c.y1 - 6};
  pxFill(3, dxs, dys);
}

namespace {
// Index of the entry taken in the running pop-up. The menu's action has no return path to
// choose_from, so it leaves the result here.
int g_menu_choice = -1;
void take_menu_choice() { g_menu_choice = static_cast<int>(reinterpret_cast<intptr_t>(MENUE_EXEC_DATA)); }

// The entry chosen in a pop-up of the texts at the mouse; -1 when none.
int choose_from(const std::vector<std::string>& texts) {
  std::vector<MEN_TEXT_t> entries;
  int longest = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    // The entry's index travels in the data pointer itself, and take_menu_choice casts it back.
    // The entries point into texts, which must stay unchanged until the menu closes.
    entries.push_back({texts[i].c_str(), 1, nullptr, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(i)),
                       take_menu_choice});
    longest = std::max(longest, static_cast<int>(texts[i].size()));
  }
  MENUE_t menu{static_cast<int>(entries.size()), longest, 0, 0, 0, entries.data()};
  // Reset before the menu runs, or leaving it without a choice would return the entry of the
  // previous menu.
  g_menu_choice = -1;
  Menue_Manager(&menu);
  return g_menu_choice;
}

// A cell of a menu column takes the chosen entry. The menu opens with the
// cell's entry (or its first) marked, so that Enter takes it.
void pick_cell(Sheet& s, Control& c, int row, int col, int x, int y) {
  const std::vector<std::string>& menu = c.cols[col].menu;
  const std::string now = row < static_cast<int>(c.cells.size()) ? c.cells[row][col] : "";
  // For a text that is not in the menu, find gives the end, so at equals the menu's size and the
  // first entry is marked instead.
  const int at = static_cast<int>(std::find(menu.begin(), menu.end(), now) - menu.begin());
  Open_Next_Menue_by_Key_Marked(x, y, at < static_cast<int>(menu.size()) ? at : 0);
  const int choice = choose_from(menu);
  // Taking the entry the cell already holds is reported too; leaving the menu reports nothing.
  if (choice >= 0 && set_cell(c, row, col, c.cols[col].menu[choice])) report(s, c, c.cols[col].code);
  draw_control(s, c);
  pxFlsh();
}
}  // namespace

// Handles a click: the arrow strip scrolls by one row, the empty row becomes a new row, and an
// editable cell opens its menu or its edit field. Clicks below the empty row change nothing.
void press_tabel(Sheet& s, Control& c, int x, int y) {
  if (x > c.x1 - kArrowW) {
    int dir = y < (c.y0 + c.y1) / 2 ? -1 : 1;
    // The + 1 leaves room for the empty row: 10 rows on 4 lines scroll to top 7 at most, showing
    // rows 7 to 9 and the empty one. A table that fits stays at 0.
    c.top = std::clamp(c.top + dir, 0, std::max(0, static_cast<int>(c.cells.size()) + 1 - c.lines));
    draw_control(s, c);
    pxFlsh();
    return;
  }
  int row = c.top + (y - c.y0) / kTabRowH;
  int col = -1;
  for (size_t k = 0; k < c.cols.size(); ++k)
    if (x >= c.cols[k].x && x <= column_x1(c.cols[k])) col = static_cast<int>(k);
  int n = static_cast<int>(c.cells.size());
  // The click gave the table the keyboard: its place is the cell opened.
  auto place_keys = [&](int r, int k) {
    if (s.key_focus.control == &c) s.key_focus.row = r, s.key_focus.col = k;
  };
  if (row == n) {  // the empty row after the last: a new row
    // The row must exist before a cell in it is opened. It stays even if the user then enters
    // nothing.
    ensure_rows(c, n + 1);
    report(s, c);
    // A click on the count column or another closed cell of the new row opens the first editable
    // column; -1 means the table has none.
    int fc = col >= 0 && c.cols[col].editable() ? col : first_edit_column(c);
    place_keys(row, fc);
    if (fc >= 0 && !c.cols[fc].menu.empty()) return pick_cell(s, c, row, fc, x, y);
    if (fc >= 0) start_focus(s, c, row, fc);
    draw_control(s, c);
    pxFlsh();
  } else if (row >= 0 && row < n && col >= 0 && c.cols[col].editable()) {
    place_keys(row, col);
    if (!c.cols[col].menu.empty()) return pick_cell(s, c, row, col, x, y);
    start_focus(s, c, row, col);
  }
}

namespace {
// The editable cells in the keyboard's order: every row's, then the first
// of the empty row after them.
std::vector<std::pair<int, int>> key_cells(const Control& c) {
  // With 2 rows and editable columns 1 and 2 the order is (0,1), (0,2), (1,1), (1,2), (2,1).
  // Without an editable column the list is empty, and the keyboard finds no place in the table.
  std::vector<std::pair<int, int>> v;
  const int n = static_cast<int>(c.cells.size()), first = first_edit_column(c);
  if (first < 0) return v;
  for (int row = 0; row < n; ++row)
    for (size_t col = 0; col < c.cols.size(); ++col)
      if (c.cols[col].editable()) v.emplace_back(row, static_cast<int>(col));
  v.emplace_back(n, first);
  return v;
}

constexpr int kKeyLeft = 331, kKeyRight = 333;

// The first menu entry whose text (its leading blanks aside) starts with
// the typed key, upper and lower case alike; -1 when none does.
int menu_entry_starting(const std::vector<std::string>& menu, int key) {
  // The caller passes codes from 33 to 255, which tolower accepts; the cast below brings the
  // entry's bytes into the same range.
  const int wanted = std::tolower(key);
  for (size_t i = 0; i < menu.size(); ++i) {
    const size_t first = menu[i].find_first_not_of(' ');
    if (first != std::string::npos && std::tolower(static_cast<unsigned char>(menu[i][first])) == wanted)
      return static_cast<int>(i);
  }
  return -1;
}

// Moves the keyboard's place and scrolls just far enough to show it. On 5 lines with top 0, row 7
// gives top 3; with top 4, row 2 gives top 2; a row already in view leaves top alone.
void show_key_cell(Sheet& s, Control& c, int row, int col) {
  s.key_focus.row = row;
  s.key_focus.col = col;
  c.top = std::clamp(c.top, std::max(0, row - c.lines + 1), row);
  draw_control(s, c);
  pxFlsh();
}
}  // namespace

// Sets the place when the keyboard enters the table: a forward step starts at the first editable
// cell, a backward one at the empty row's cell.
void tabel_key_arrive(Control& c, int step) {
  const auto cells = key_cells(c);
  if (cells.empty()) return;
  Sheet* s = sheet_of(&c);
  if (!s) return;
  const auto& [row, col] = step > 0 ? cells.front() : cells.back();
  show_key_cell(*s, c, row, col);
}

// Handles a key while no cell is open. True means the key was used here, false leaves it to the
// caller. row and col refer to the sheet's key focus itself, so show_key_cell changes them too.
bool tabel_key(Sheet& s, Control& c, int key) {
  const int n = static_cast<int>(c.cells.size());
  int& row = s.key_focus.row;
  int& col = s.key_focus.col;
  // Rows may have gone since the place was set, for instance through Destroy_Tabel_Contents; n
  // itself is allowed, as it is the empty row.
  row = std::clamp(row, 0, n);
  if (key == 9 || key == QMU_KEY_SHIFT_TAB) {
    const auto cells = key_cells(c);
    auto at = std::find(cells.begin(), cells.end(), std::make_pair(row, col));
    if (at == cells.end()) return false;
    const long k = (at - cells.begin()) + (key == 9 ? 1 : -1);
    // Tab past the last cell, or Shift+Tab before the first, is not used here, so the keyboard can
    // leave the table.
    if (k < 0 || k >= static_cast<long>(cells.size())) return false;
    show_key_cell(s, c, cells[static_cast<size_t>(k)].first, cells[static_cast<size_t>(k)].second);
    return true;
  }
  if (key == QMU_KEY_UP || key == QMU_KEY_DOWN) {
    // Up and Down stop at the first row and at the empty row instead of leaving the table. The
    // empty row is entered at its first editable column, its one place in the Tab order.
    const int to = std::clamp(row + (key == QMU_KEY_DOWN ? 1 : -1), 0, n);
    show_key_cell(s, c, to, to == n ? first_edit_column(c) : col);
    return true;
  }
  if (key == kKeyLeft || key == kKeyRight) {
    // Left and Right on a closed cell move to the editable cell beside it
    // in its row (the empty row after the last has its first cell only).
    if (row == n) return true;
    const int step = key == kKeyRight ? 1 : -1;
    for (int k = col + step; k >= 0 && k < static_cast<int>(c.cols.size()); k += step)
      if (c.cols[static_cast<size_t>(k)].editable()) {
        show_key_cell(s, c, row, k);
        break;
      }
    return true;
  }
  // Space is left out: it opens the cell as Enter does and is not passed on as text.
  const bool typed = key > 32 && key < 256 && key != 127;
  if (key != 13 && key != ' ' && key != 339 && !typed) return false;
  if (col < 0 || col >= static_cast<int>(c.cols.size()) || !c.cols[col].editable()) return false;
  if (key == 339) {
    // Delete removes the row of the framed cell (in an open cell it edits
    // the text).
    if (row < n) {
      c.cells.erase(c.cells.begin() + row);
      report(s, c);
      // The next row moves up under the frame. If the last row went, row now equals the new count:
      // removing row 2 of 3 leaves the frame on the empty row, hence the first editable column.
      show_key_cell(s, c, row, row == n - 1 ? first_edit_column(c) : col);
    }
    return true;
  }
  const int ry = c.y0 + (row - c.top) * kTabRowH;
  if (!c.cols[col].menu.empty()) {
    if (row == n) {
      // The empty row becomes a real one first, so that the entry has a row to go into.
      ensure_rows(c, n + 1);
      report(s, c);
    }
    // A letter takes the first entry that starts with it; a key no entry
    // starts with opens the menu, as Enter does.
    const int at = typed ? menu_entry_starting(c.cols[col].menu, key) : -1;
    if (at >= 0) {
      if (set_cell(c, row, col, c.cols[col].menu[static_cast<size_t>(at)])) report(s, c, c.cols[col].code);
      show_key_cell(s, c, row, col);
      return true;
    }
    // The menu opens at the cell's lower left corner.
    pick_cell(s, c, row, col, c.cols[col].x, ry + kTabRowH);
    return true;
  }
  if (row == n) {
    ensure_rows(c, n + 1);
    report(s, c);
  }
  start_focus(s, c, row, col);
  // The cell has to be open before it can take the typed key; Enter and Space just open it.
  if (typed) focus_key(s, key);
  return true;
}
}  // namespace zw

using namespace zw;

// ---- Tables ---------------------------------------------------------------------

int Add_Tabel_to_PS(int id, int rows, int activity) {
  // The box starts out empty, and tabel_bounds sets it once a column is there. At least one line
  // is needed, or the clamp in show_key_cell would get a lower limit above its upper one.
  Control* c = add_control(CtlKind::Tabel, 0, 0, -1, -1, activity, id);
  if (!c) return 0;
  c->lines = std::clamp(rows, 1, 200);
  return c->handle;
}

namespace {
// Appends a column and returns its index, or -1 when the handle names no table. Earlier indices
// stay valid.
int add_column(int table, int kind, int x, int y, int width, const char* format) {
  Control* c = find_control(table);
  if (!c || c->kind != CtlKind::Tabel) return -1;
  TabelColumn col;
  col.kind = kind;
  col.x = x;
  col.y = c->cols.empty() ? y : c->cols[0].y;
  col.width = std::clamp(width, 1, 200);
  col.format = format ? format : "%g";
  c->cols.push_back(col);
  // Rows filled earlier get an empty cell for the new column. The readers below check the column
  // against cols alone, so a row must not be shorter.
  for (auto& r : c->cells) r.resize(c->cols.size());
  tabel_bounds(*c);
  redraw(c);
  return static_cast<int>(c->cols.size()) - 1;
}
Control* tabel(int table) {
  Control* c = find_control(table);
  return c && c->kind == CtlKind::Tabel ? c : nullptr;
}
}  // namespace

// The kind decides how cell_shown and set_cell treat a cell: 0 counts rows, 1 holds a number, 2
// holds text.
int Add_Count_Column_to_Tabel(int table, int x, int y, int width) { return add_column(table, 0, x, y, width, nullptr); }
int Add_Doub_Column_to_Tabel(int table, int x, int y, int width, const char* format) {
  return add_column(table, 1, x, y, width, format);
}
int Add_Text_Column_to_Tabel(int table, int x, int y, int width) { return add_column(table, 2, x, y, width, nullptr); }

// Gives a text column a fixed choice of entries, copied here. A null list or a count of 0 removes
// the menu, and the column's cells are typed in again.
void Set_Tabel_Column_Menu(int table, int column, const char* const* entries, int count) {
  Control* t = tabel(table);
  if (!t || column < 0 || column >= static_cast<int>(t->cols.size()) || t->cols[column].kind != 2) return;
  t->cols[column].menu.clear();
  for (int i = 0; entries && i < count; ++i) t->cols[column].menu.push_back(entries[i] ? entries[i] : "");
}

// Writes from the program: unlike set_cell it also fills columns the user can't edit, and it sends
// no report. A row past the end adds the rows up to it.
void Fill_Doub_Column_of_Tabel(int table, int column, int row, double value) {
  Control* t = tabel(table);
  if (!t || column < 0 || column >= static_cast<int>(t->cols.size()) || row < 0 || row > 100000) return;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  ensure_rows(*t, row + 1);
  t->cells[row][column] = buf;
  redraw(t);
}

// The text is kept at full length, whereas set_cell cuts the user's text to the column's width; a
// null text empties the cell.
void Fill_Text_Column_of_Tabel(int table, int column, int row, const char* text) {
  Control* t = tabel(table);
  if (!t || column < 0 || column >= static_cast<int>(t->cols.size()) || row < 0 || row > 100000) return;
  ensure_rows(*t, row + 1);
  t->cells[row][column] = text ? text : "";
  redraw(t);
}

// 0.0 stands for a bad handle or index as well as for an empty or unreadable cell, so the caller
// can't tell these from a stored zero.
double Get_Doub_Column_of_Tabel(int table, int column, int row) {
  Control* t = tabel(table);
  if (!t || column < 0 || column >= static_cast<int>(t->cols.size()) || row < 0 ||
      row >= static_cast<int>(t->cells.size()))
    return 0.0;
  if (t->cols[column].kind == 0) return row + 1;
  double d;
  return parse_number(t->cells[row][column], &d) ? d : 0.0;
}

const char* Get_Text_Column_of_Tabel(int table, int column, int row) {
  Control* t = tabel(table);
  if (!t || column < 0 || column >= static_cast<int>(t->cols.size()) || row < 0 ||
      row >= static_cast<int>(t->cells.size()))
    return "";
  // The result is kept in the table, so the pointer stays good until the next call for the same
  // table replaces it; callers who need it longer must copy it.
  t->cell_text = t->cols[column].kind == 2 ? t->cells[row][column] : cell_shown(*t, row, column);
  return t->cell_text.c_str();
}

// Counts the stored rows, without the empty one drawn after them.
int Inquire_Tabel_Length(int table) {
  Control* t = tabel(table);
  return t ? static_cast<int>(t->cells.size()) : 0;
}
int Inquire_Tabel_Scroll(int table) {
  Control* t = tabel(table);
  return t ? t->top : 0;
}
void Set_Tabel_Scroll(int table, int first_row) {
  Control* t = tabel(table);
  if (!t) return;
  t->top = std::clamp(first_row, 0, std::max(0, static_cast<int>(t->cells.size()) + 1 - t->lines));
  redraw(t);
}
void Destroy_Tabel_Contents(int table) {
  Control* t = tabel(table);
  if (!t) return;
  Sheet* s = sheet_of(t);
  // An open cell is dropped without storing its text, since its row is about to go.
  if (s && s->focus.control == t) s->focus.control = nullptr;
  t->cells.clear();
  t->top = 0;
  redraw(t);
}
// Brings the scroll position back into range after the row count has changed: with 4 lines and top
// 7, a table now of 5 rows goes to top 2.
void Re_Check_Tabel(int table) {
  Control* t = tabel(table);
  if (!t) return;
  t->top = std::clamp(t->top, 0, std::max(0, static_cast<int>(t->cells.size()) + 1 - t->lines));
  redraw(t);
}
// Colour for inactive columns that have none of their own; a negative value selects the palette's
// disabled colour. It shows at the next drawing.
void Set_Column_Deactiv_Color(int table, int colour) {
  if (Control* t = tabel(table)) t->deact_colour = colour;
}
// The code is passed to report when a menu entry is taken in this column.
void Set_Tabel_Column_ReturnCode(int table, int column, int code) {
  Control* t = tabel(table);
  if (t && column >= 0 && column < static_cast<int>(t->cols.size())) t->cols[column].code = code;
}
void Set_Activity_of_Tabel(int table, int activity) { Change_Activity_PS(table, activity); }
// Both arrays are read from column 0 on, the count column included, and need an element for each
// column up to count; a count beyond the columns is cut.
void Set_Tabel_Columns_Activity(int table, int count, const int* activity, const int* colour) {
  Control* t = tabel(table);
  if (!t || !activity || !colour) return;
  const int n = std::min(count, static_cast<int>(t->cols.size()));
  for (int k = 0; k < n; ++k) {
    t->cols[k].activity = activity[k];
    t->cols[k].deact_colour = colour[k];
  }
  redraw(t);
}
