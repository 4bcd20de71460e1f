// Property sheets: pick lists of texts and of symbols.
#include "platform/window/sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/help.h"
#include "platform/window/internal.h"
#include "platform/window/list_fit.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_parts.h"

namespace {
// Fill_Stringlist_of_PS knows a separator by this array's address, not by its characters, so a
// program's own "-" is an ordinary entry.
const char g_separator_text[] = "-";
}  // namespace

const char* const STRING_LIST_SEPARATOR = g_separator_text;

namespace zw {

namespace {

constexpr char kColumnMark = '\x10';

// The parts of an entry around its column mark and the mark's column.
struct EntryColumns {
  std::string before, after;
  int column = -1;  // -1: no mark
};
// The mark at byte position p puts the second part p + 2 digit widths from the entry's start,
// whether or not a blank follows the mark; one such blank is dropped. With the mark at position 2
// in "ab", mark, " cd", the parts are "ab" and "cd" and the column is 4.
EntryColumns split_entry(const std::string& text) {
  EntryColumns e;
  const size_t mark = text.find(kColumnMark);
  if (mark == std::string::npos) {
    e.before = text;
    return e;
  }
  e.before = text.substr(0, mark);
  e.after = text.substr(mark + 1);
  if (!e.after.empty() && e.after[0] == ' ') e.after.erase(0, 1);
  e.column = static_cast<int>(mark) + 2;
  return e;
}

// Measured in the font in force, so the caller sets the entry's font first. The 7 stands in when
// the font gives no width, which would otherwise put every column at the left edge.
int digit_width() {
  int w = pxTextWidth("0", 1);
  return w > 0 ? w : 7;
}

}  // namespace

// Font and colour are the caller's. The second part starts at a fixed column however wide the
// first one is, so entries with their marks at the same position line up even in a proportional
// font.
void draw_list_entry(int x, int y, const std::string& text) {
  const EntryColumns e = split_entry(text);
  pxText(x, y, e.before.c_str(), static_cast<int>(e.before.size()));
  if (e.column >= 0) pxText(x + e.column * digit_width(), y, e.after.c_str(), static_cast<int>(e.after.size()));
}

// Must follow the same placing as draw_list_entry, because fitting and the layout check rely on
// it. With a mark the width runs to the end of the second part: column 4, digits of 7 pixels and a
// second part of 20 give 48.
int list_entry_width(const std::string& text, int font) {
  FontScope f(font);
  const EntryColumns e = split_entry(text);
  if (e.column < 0) return pxTextWidth(e.before.c_str(), static_cast<int>(e.before.size()));
  return e.column * digit_width() + pxTextWidth(e.after.c_str(), static_cast<int>(e.after.size()));
}

// The entries are drawn from 5 pixels inside the list's left edge to 2
// pixels before its arrows.
int list_entry_room(const Control& c) { return c.x1 - kArrowW - 2 - (c.x0 + 5) + 1; }

void draw_list(Control& c, bool grey) {
  int lx1 = c.x1 - kArrowW;
  pxFgc(grey ? pal().face : pal().edit_bg);
  pxRect(c.x0, c.y0, lx1, c.y1);
  bevel(c.x0, c.y0, lx1, c.y1, false);
  // -1 matches no row, so a list without a choice variable is drawn with nothing marked.
  int sel = c.ivar ? *c.ivar : -1;
  clip_view(c.x0 + 2, c.y0 + 2, lx1 - 2, c.y1 - 2);
  if (c.kind == CtlKind::StringList) {
    FontScope f(c.font ? c.font : 0x1000);
    for (int r = 0; r < c.lines; ++r) {
      int k = c.top + r;
      if (k >= static_cast<int>(c.items.size())) return;
      int ry = c.y0 + 2 + r * kRowH;
      const ListItem& it = c.items[k];
      if (it.separator) {
        pxFgc(pal().dark);
        pxLine(c.x0 + 4, ry + kRowH / 2, lx1 - 4, ry + kRowH / 2);
        continue;
      }
      // A negative entry colour stands for the sheet's text colour. Grey overrides both, and the
      // chosen row below overrides all of them to stay readable on its bar.
      int col = grey ? pal().disabled : (it.colour >= 0 ? it.colour : pal().text);
      if (k == sel) {
        pxFgc(grey ? pal().disabled : select_colour());
        pxRect(c.x0 + 2, ry, lx1 - 2, ry + kRowH - 1);
        col = select_text_colour();
      }
      pxFgc(col);
      draw_list_entry(c.x0 + 5, base_line(ry, kRowH), it.text);
    }
  } else {
    for (int r = 0; r < c.lines; ++r)
      for (int q = 0; q < c.columns; ++q) {
        // Symbols run row by row and top counts rows, not symbols: with 4 columns and top 2 the
        // first cell shows symbol 8.
        int k = (c.top + r) * c.columns + q;
        if (k >= c.value) return;
        int cx0 = c.x0 + 2 + q * c.cell_w, cy0 = c.y0 + 2 + r * c.cell_h;
        if (k == sel) {
          pxFgc(select_colour());
          pxRect(cx0, cy0, cx0 + c.cell_w - 1, cy0 + c.cell_h - 1);
        }
        // A symbol filled without bits keeps its cell and can be chosen, but has no mask to draw.
        if (k < static_cast<int>(c.symbols.size()) && !c.symbols[k].empty()) {
          int ox = cx0 + (c.cell_w - c.sym_w) / 2, oy = cy0 + (c.cell_h - c.sym_h) / 2;
          // Only the base mask changes colour when chosen; the layers over it keep their own.
          int colour = k == sel ? select_text_colour() : c.symbol_colours[k];
          pxMask(ox, oy, ox + c.sym_w - 1, oy + c.sym_h - 1, c.symbols[k].data(), c.sym_bpr, colour);
          // The layers grow only when a mask is added, so they can be fewer than the symbols.
          if (k < static_cast<int>(c.symbol_layers.size()))
            for (const auto& layer : c.symbol_layers[k])
              pxMask(ox, oy, ox + c.sym_w - 1, oy + c.sym_h - 1, layer.bits.data(), c.sym_bpr, layer.colour);
        }
      }
  }
  sheet_view();
  // scroll arrows
  int ax0 = lx1 + 1, my = (c.y0 + c.y1) / 2, mx = (ax0 + c.x1) / 2;
  pxFgc(pal().button);
  pxRect(ax0, c.y0, c.x1, c.y1);
  bevel(ax0, c.y0, c.x1, my, true);
  bevel(ax0, my + 1, c.x1, c.y1, true);
  pxFgc(grey ? pal().disabled : BLACK_CI);
  int ux[3] = {mx - 3, mx + 3, mx}, uy[3] = {c.y0 + 9, c.y0 + 9, c.y0 + 5};
  pxFill(3, ux, uy);
  int dxs[3] = {mx - 3, mx + 3, mx}, dys[3] = {c.y1 - 9, c.y1 - 9, c.y1 - 5};
  pxFill(3, dxs, dys);
}

void press_list(Sheet& s, Control& c, int x, int y) {
  int n = static_cast<int>(c.items.size());
  if (x > c.x1 - kArrowW) {
    int dir = y < (c.y0 + c.y1) / 2 ? -1 : 1;
    if (c.has_step && c.ivar) {
      // The arrows choose the neighbouring entry (over separators) and
      // report it, so the program follows what the list shows.
      int row = *c.ivar + dir;
      while (row >= 0 && row < n && c.items[row].separator) row += dir;
      // At either end the choice stays and nothing is reported. From no choice (-1), the lower
      // arrow gives entry 0.
      if (row < 0 || row >= n) return;
      *c.ivar = row;
      if (row < c.top) c.top = row;
      // Scrolls just far enough: with 5 lines and top 0, choosing entry 5 makes top 1.
      if (row >= c.top + c.lines) c.top = row - c.lines + 1;
      report(s, c);
    } else {
      // Here the arrows only scroll and the choice stays. 12 entries in 5 lines let top run from 0
      // to 7; a list that fits stays at 0.
      c.top = std::clamp(c.top + dir, 0, std::max(0, n - c.lines));
    }
    draw_control(s, c);
    pxFlsh();
    return;
  }
  int row = c.top + (y - c.y0 - 2) / kRowH;
  // A press on a separator or below the last entry changes and reports nothing.
  if (row >= 0 && row < n && !c.items[row].separator) {
    if (c.ivar) *c.ivar = row;
    report(s, c);
    draw_control(s, c);
    pxFlsh();
  }
}

void press_symbols(Sheet& s, Control& c, int x, int y) {
  if (x > c.x1 - kArrowW) {
    // A partly filled last row counts too: 10 symbols in 4 columns make 3 rows.
    int rows = (c.value + c.columns - 1) / std::max(1, c.columns);
    int dir = y < (c.y0 + c.y1) / 2 ? -1 : 1;
    c.top = std::clamp(c.top + dir, 0, std::max(0, rows - c.lines));
    draw_control(s, c);
    pxFlsh();
    return;
  }
  int col = (x - c.x0 - 2) / std::max(1, c.cell_w), row = c.top + (y - c.y0 - 2) / std::max(1, c.cell_h);
  int k = row * c.columns + col;
  // The column is checked by itself because the margin right of the last cell can give col equal
  // to columns; with 4 columns, k would then name the first symbol of the next row.
  if (col >= 0 && col < c.columns && k >= 0 && k < c.value) {
    if (c.ivar) *c.ivar = k;
    report(s, c);
    draw_control(s, c);
    pxFlsh();
  }
}
}  // namespace zw

using namespace zw;

// Width is in characters, lines in rows; the 3 added to y leaves two pixels of border above and
// below the rows. The list keeps the pointer index, reads it when drawing and writes it on a
// press, so the variable must outlive the list. Null is allowed. A capacity of 0 or less sets no
// limit.
int Add_Stringlist_to_PS(int x, int y, int activity, int id, int width, int lines, int capacity, int* index) {
  lines = std::max(1, lines);
  int w = std::max(1, width) * char_width() + 10 + kArrowW;
  Control* c = add_control(CtlKind::StringList, x, y, x + w - 1, y + lines * kRowH + 3, activity, id);
  if (!c) return 0;
  c->width = width;
  c->lines = lines;
  c->capacity = capacity;
  c->ivar = index;
  return c->handle;
}

int Inquire_Stringlist_Row_Height() { return kRowH; }

// An unknown handle, or one of another kind of control, gives the text back uncut.
std::string Fitted_Stringlist_Entry(int list, const std::string& text) {
  const Control* c = find_control(list);
  if (!c || c->kind != CtlKind::StringList) return text;
  return Fitted_Text(text, c->font ? c->font : 0x1000, list_entry_room(*c));
}

// Drops characters from the end until the rest fits with "..", also taking blanks and punctuation
// left at the cut: "Beam, left" can become "Beam..", not "Beam, ..". When nothing fits the result
// is "..", even if that is wider than the room.
std::string Fitted_Text(const std::string& text, int font, int room) {
  if (list_entry_width(text, font) <= room) return text;
  std::string cut = text;
  while (!cut.empty()) {
    cut.pop_back();
    while (!cut.empty() && std::strchr(" ,:;-/", cut.back())) cut.pop_back();
    if (list_entry_width(cut + "..", font) <= room) return cut + "..";
  }
  return "..";
}

void Fill_Stringlist_of_PS(int list, int colour, const char* text) {
  Control* c = find_control(list);
  if (!c || c->kind != CtlKind::StringList) return;
  // Separators count towards the capacity; entries past it are dropped silently.
  if (c->capacity > 0 && static_cast<int>(c->items.size()) >= c->capacity) return;
  ListItem it;
  it.separator = text == STRING_LIST_SEPARATOR;
  it.text = text && !it.separator ? text : "";
  it.colour = colour;
  c->items.push_back(std::move(it));
  redraw(c);
}

// A negative keep leaves the entries and lines of 0 or less leaves the height, so either can be
// changed alone. The choice variable is not touched: if it points past the remaining entries, no
// row is marked.
void Truncate_Stringlist_of_PS(int list, int keep, int lines) {
  Control* c = find_control(list);
  if (!c || c->kind != CtlKind::StringList) return;
  if (keep >= 0 && keep < static_cast<int>(c->items.size())) c->items.resize(keep);
  if (lines > 0 && lines != c->lines) {
    Sheet* s = sheet_of(c);
    // The old rectangle is cleared before y1 changes, or a shortened list would leave its lower
    // rows on the sheet.
    if (s && s->active) sheet_face(c->x0, c->y0, c->x1, c->y1);
    c->lines = lines;
    c->y1 = c->y0 + lines * kRowH + 3;
  }
  c->top = std::clamp(c->top, 0, std::max(0, static_cast<int>(c->items.size()) - c->lines));
  redraw(c);
}

void Resize_Stringlist_of_PS(int list, int lines) { Truncate_Stringlist_of_PS(list, -1, lines); }

void Show_Chosen_Entry_of_Stringlist_PS(int list) {
  Control* c = find_control(list);
  if (!c || c->kind != CtlKind::StringList || !c->ivar) return;
  const int v = *c->ivar;
  if (v < 0 || v >= static_cast<int>(c->items.size())) return;
  // A choice already in view does not scroll the list. Otherwise it lands on the last line where
  // possible: 5 lines and choice 9 give top 5.
  if (v < c->top || v >= c->top + c->lines) c->top = std::max(0, v - c->lines + 1);
  redraw(c);
}
// Every list shows its arrows; these make them step the choice.
void Add_SingleStep_to_Stringlist(int list) {
  Control* c = find_control(list);
  if (c && c->kind == CtlKind::StringList) c->has_step = true;
}
// Does not redraw, so the font shows at the next drawing. 0 means the default 0x1000.
void Set_Stringlist_Font_of_PS(int list, int font) {
  if (Control* c = find_control(list)) c->font = font;
}

int Add_Symbollist_to_PS(int x, int y, int activity, int id, int cell_w, int cell_h, int columns, int /*item_h*/,
                         int lines, int* index) {
  cell_w = std::max(4, cell_w);
  cell_h = std::max(4, cell_h);
  columns = std::max(1, columns);
  lines = std::max(1, lines);
  Control* c = add_control(CtlKind::SymbolList, x, y, x + columns * cell_w + 3 + kArrowW, y + lines * cell_h + 3,
                           activity, id);
  if (!c) return 0;
  c->cell_w = cell_w;
  c->cell_h = cell_h;
  c->columns = columns;
  c->lines = lines;
  c->ivar = index;
  return c->handle;
}

// Each call appends its symbols, but the list holds one symbol size, with which draw_list reads
// all masks; later calls must therefore pass the same size. The bits are copied and must hold
// count * h * bytes_per_row bytes.
void Fill_Symbollist_of_PS(int list, int count, int /*first*/, int w, int h, int bytes_per_row, int colour,
                           const unsigned char* bits) {
  Control* c = find_control(list);
  if (!c || c->kind != CtlKind::SymbolList || count <= 0 || w <= 0 || h <= 0 || bytes_per_row <= 0) return;
  if (count > 4096 || h > 1024 || bytes_per_row > 512) return;
  c->sym_w = w;
  c->sym_h = h;
  c->sym_bpr = bytes_per_row;
  size_t each = static_cast<size_t>(h) * bytes_per_row;
  for (int k = 0; k < count; ++k) {
    std::vector<unsigned char> m;
    if (bits) m.assign(bits + k * each, bits + (k + 1) * each);
    c->symbols.push_back(std::move(m));
    c->symbol_colours.push_back(colour);
  }
  c->value = static_cast<int>(c->symbols.size());
  redraw(c);
}

// Works only after a fill, which sets the mask size that bits must have. Layers are drawn in the
// order added, so a later one covers an earlier one.
void Add_Colored_Mask_to_Symbollist_of_PS(int list, int symbol, int colour, const unsigned char* bits) {
  Control* c = find_control(list);
  if (!c || c->kind != CtlKind::SymbolList || !bits || c->sym_bpr <= 0) return;
  if (symbol < 0 || symbol >= static_cast<int>(c->symbols.size())) return;
  size_t each = static_cast<size_t>(c->sym_h) * c->sym_bpr;
  if (c->symbol_layers.size() < c->symbols.size()) c->symbol_layers.resize(c->symbols.size());
  c->symbol_layers[symbol].push_back({colour, std::vector<unsigned char>(bits, bits + each)});
  redraw(c);
}
