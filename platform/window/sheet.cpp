// Property sheets: the sheet stack, controls bound to caller variables, their
// drawing, hit-testing, keyboard editing and the script verbs.
#include "platform/window/sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/window/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/font.h"
#include "platform/window/help.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_internal.h"

namespace {

// ---- Built-in button pictures (36 x 22, one bit a pixel) -----------------------------

constexpr int kPicW = 36, kPicH = 22, kPicBpr = 5;
struct PicBits {
  unsigned char bits[kPicH * kPicBpr] = {};
  void set(int x, int y) {
    if (x < 0 || y < 0 || x >= kPicW || y >= kPicH) return;
    bits[y * kPicBpr + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
  }
  void line(int x1, int y1, int x2, int y2, int thick) {
    int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= n; ++i) {
      int x = x1 + (n ? (x2 - x1) * i / n : 0), y = y1 + (n ? (y2 - y1) * i / n : 0);
      for (int a = 0; a < thick; ++a)
        for (int b = 0; b < thick; ++b) set(x + a, y + b);
    }
  }
  void box(int x0, int y0, int x1, int y1) {
    line(x0, y0, x1, y0, 1);
    line(x0, y1, x1, y1, 1);
    line(x0, y0, x0, y1, 1);
    line(x1, y0, x1, y1, 1);
  }
};

PicBits make_pic(int kind) {
  PicBits p;
  switch (kind) {
    case 0:  // OK: a tick
    case 5:
      p.line(11, 11, 15, 16, 2);
      p.line(15, 16, 24, 5, 2);
      break;
    case 1:  // cancel: a cross
    case 6:
      p.line(12, 5, 23, 16, 2);
      p.line(23, 5, 12, 16, 2);
      break;
    case 2:  // more: three dots
      for (int k = 0; k < 3; ++k) p.line(11 + 6 * k, 13, 12 + 6 * k, 14, 2);
      break;
    case 3:  // data sets: two pages
      p.box(10, 4, 20, 15);
      p.box(14, 7, 24, 18);
      break;
    case 4:  // selective OK: tick with a frame
      p.line(12, 11, 15, 15, 2);
      p.line(15, 15, 22, 6, 2);
      p.box(8, 3, 27, 18);
      break;
  }
  return p;
}

PicBits g_pics[7] = {make_pic(0), make_pic(1), make_pic(2), make_pic(3), make_pic(4), make_pic(5), make_pic(6)};
const PS_RASTER g_rasters[7] = {
    {kPicW, kPicH, kPicBpr, g_pics[0].bits, -1}, {kPicW, kPicH, kPicBpr, g_pics[1].bits, -1},
    {kPicW, kPicH, kPicBpr, g_pics[2].bits, -1}, {kPicW, kPicH, kPicBpr, g_pics[3].bits, -1},
    {kPicW, kPicH, kPicBpr, g_pics[4].bits, -1}, {kPicW, kPicH, kPicBpr, g_pics[5].bits, -1},
    {kPicW, kPicH, kPicBpr, g_pics[6].bits, -1}};

const char g_separator_text[] = "-";

}  // namespace

const PS_RASTER* SYMBOLIC_OK_RASTER = &g_rasters[0];
const PS_RASTER* SYMBOLIC_BREAK_RASTER = &g_rasters[1];
const PS_RASTER* SYMBOLIC_MORE_RASTER = &g_rasters[2];
const PS_RASTER* SYMBOLIC_COPY_RASTER = &g_rasters[3];
const PS_RASTER* SYMBOLIC_PARTOK_RASTER = &g_rasters[4];
const PS_RASTER* SYMBOLIC_YES_RASTER = &g_rasters[5];
const PS_RASTER* SYMBOLIC_NO_RASTER = &g_rasters[6];
int RADIO_BUTTON_LAYOUT = 1;
const char* const STRING_LIST_SEPARATOR = g_separator_text;

namespace zw {
namespace {

std::vector<std::unique_ptr<Sheet>> g_stack;
int g_next_handle = PS_HANDLE_BASE;
int g_sheet_count = 0;
int g_base_x0 = 0, g_base_y0 = 0, g_base_x1 = -1, g_base_y1 = -1;
bool g_no_frame_next = false;
bool g_handler_ran = false;
bool g_press_consumed = false;
int g_short_capacity = 0;

const std::vector<std::string> kVerbs = {"sheet", "set", "button", "cell", "addrow", "delrow", "scroll"};

constexpr int kRowH = 16;     // list rows
constexpr int kTabRowH = 18;  // table rows
constexpr int kFieldH = 20;
constexpr int kTitleH = 20;
constexpr int kArrowW = 14;

// Colours of the sheets (desktop codes).
constexpr int kFace = -1, kLight = -2, kDark = -3, kButton = -4, kDisabled = -6, kEditBg = -8, kText = -9;
constexpr int kShadow = -15;

int title_colour() { return Nearest_RGB_Color(0, 64, 128); }
int select_colour() { return Nearest_RGB_Color(0, 90, 170); }

struct FontScope {
  explicit FontScope(int font) { Pop_RFont(font ? font : 0x1000); }
  ~FontScope() { Push_RFont(); }
};

struct ViewScope {
  int x0, y0, x1, y1;
  ViewScope() { pxQVwp(&x0, &y0, &x1, &y1); }
  ~ViewScope() { pxView(x0, y0, x1, y1); }
};

int char_width() {
  FontScope f(0x1000);
  int w = pxTextWidth("0", 1);
  return w > 0 ? w : 7;
}

bool inside(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

void text_at(int x, int y, const std::string& t, int colour, int font = 0x1000) {
  FontScope f(font);
  pxFgc(colour);
  pxText(x, y, t.c_str(), static_cast<int>(t.size()));
}

// Base line that centres one line of the sheet font in a box of height h.
int base_line(int y0, int h) {
  FontScope f(0x1000);
  int e[4] = {0, 0, 0, 0};
  pxQTxX("Hg", 2, e);
  int asc = -e[2], desc = e[3];
  if (asc <= 0) asc = RFONT_HEIGHT > 0 ? RFONT_HEIGHT * 3 / 4 : 11;
  if (desc < 0) desc = 0;
  return y0 + (h - (asc + desc)) / 2 + asc;
}

void draw_raster(const PS_RASTER* r, int x, int y, int colour) {
  if (!r || !r->bits || r->width <= 0 || r->height <= 0 || r->bytes_per_row <= 0) return;
  pxMask(x, y, x + r->width - 1, y + r->height - 1, r->bits, r->bytes_per_row, colour);
}

// The library's pictures: OK and yes green, cancel and no red.
int raster_colour(const PS_RASTER* r) {
  if (r == &g_rasters[0] || r == &g_rasters[4] || r == &g_rasters[5]) return Nearest_RGB_Color(0, 128, 0);
  if (r == &g_rasters[1] || r == &g_rasters[6]) return Nearest_RGB_Color(192, 0, 0);
  return r->colour >= 0 ? r->colour : BLACK_CI;
}

void report(Sheet& s, Control& c, int id_override = 0) {
  int id = id_override ? id_override : (c.id ? c.id : c.handle);
  s.pending.push_back(id);
}

void wake() {
  Event e;
  e.type = EventType::Timer;
  push_event(e);
}

Control* add_control(CtlKind kind, int x0, int y0, int x1, int y1, int activity, int id) {
  Sheet* s = current_sheet();
  if (!s) return nullptr;
  auto c = std::make_unique<Control>();
  c->kind = kind;
  c->handle = g_next_handle++;
  c->id = id;
  c->activity = activity;
  c->x0 = x0;
  c->y0 = y0;
  c->x1 = x1;
  c->y1 = y1;
  s->controls.push_back(std::move(c));
  return s->controls.back().get();
}

Sheet* sheet_of(const Control* c) {
  for (auto it = g_stack.rbegin(); it != g_stack.rend(); ++it)
    for (auto& p : (*it)->controls)
      if (p.get() == c) return it->get();
  return nullptr;
}

void redraw(Control* c) {
  if (!c) return;
  Sheet* s = sheet_of(c);
  if (s && s->active) {
    draw_control(*s, *c);
    pxFlsh();
  }
}

std::string display_text(const Control& c) {
  if (c.kind == CtlKind::Float && c.dvar) return format_value(c.format, *c.dvar);
  if (c.kind == CtlKind::Text && c.cvar) return std::string(c.cvar, strnlen(c.cvar, c.capacity));
  return c.text;
}

// ---- Tables --------------------------------------------------------------------

int tabel_rows_top(const Control& t) { return t.cols.empty() ? t.y0 : t.cols[0].y; }

int column_x1(const TabelColumn& col) { return col.x + col.width * char_width() + 6; }

void tabel_bounds(Control& t) {
  if (t.cols.empty()) return;
  t.x0 = t.cols[0].x;
  t.y0 = tabel_rows_top(t);
  t.x1 = t.x0;
  for (auto& col : t.cols) t.x1 = std::max(t.x1, column_x1(col));
  t.x1 += kArrowW;
  t.y1 = t.y0 + t.lines * kTabRowH;
}

void ensure_rows(Control& t, int rows) {
  while (static_cast<int>(t.cells.size()) < rows) t.cells.emplace_back(t.cols.size());
  for (auto& r : t.cells)
    if (r.size() < t.cols.size()) r.resize(t.cols.size());
}

std::string cell_shown(const Control& t, int row, int col) {
  const TabelColumn& c = t.cols[col];
  if (c.kind == 0) return std::to_string(row + 1);
  if (row >= static_cast<int>(t.cells.size()) || col >= static_cast<int>(t.cells[row].size())) return "";
  const std::string& v = t.cells[row][col];
  if (c.kind == 1) {
    double d;
    if (!parse_number(v, &d)) return v;
    return format_value(c.format, d);
  }
  return v;
}

// Writes a cell from user text; false when a number column gets no number.
bool set_cell(Control& t, int row, int col, const std::string& text) {
  if (col < 0 || col >= static_cast<int>(t.cols.size()) || row < 0 || row > 100000) return false;
  if (t.cols[col].kind == 0) return false;
  std::string v = text;
  if (t.cols[col].kind == 1) {
    double d;
    if (!parse_number(text, &d)) return false;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    v = buf;
  } else if (t.cols[col].width > 0 && static_cast<int>(v.size()) > t.cols[col].width) {
    v.resize(t.cols[col].width);
  }
  ensure_rows(t, row + 1);
  t.cells[row][col] = v;
  return true;
}

int first_edit_column(const Control& t) {
  for (size_t i = 0; i < t.cols.size(); ++i)
    if (t.cols[i].kind != 0) return static_cast<int>(i);
  return -1;
}

// ---- Focus (keyboard editing of fields and cells) ------------------------------------

void start_focus(Sheet& s, Control& c, int row = 0, int col = 0) {
  s.focus.control = &c;
  s.focus.row = row;
  s.focus.col = col;
  if (c.kind == CtlKind::Tabel) {
    std::string v = row < static_cast<int>(c.cells.size()) ? cell_shown(c, row, col) : "";
    size_t a = v.find_first_not_of(' ');
    s.focus.buffer = a == std::string::npos ? "" : v.substr(a);
  } else {
    std::string v = display_text(c);
    if (c.kind == CtlKind::Float) {
      size_t a = v.find_first_not_of(' ');
      v = a == std::string::npos ? "" : v.substr(a);
    }
    s.focus.buffer = v;
  }
  s.focus.fresh = s.auto_mode || c.kind == CtlKind::Float;
  draw_control(s, c);
  pxFlsh();
}

// Ends the edit: with commit the value goes into the variable and the control
// reports. Returns true when it reported.
bool end_focus(Sheet& s, bool commit) {
  Control* c = s.focus.control;
  if (!c) return false;
  s.focus.control = nullptr;
  bool reported = false;
  if (commit) {
    if (c->kind == CtlKind::Float && c->dvar) {
      double d;
      if (parse_number(s.focus.buffer, &d)) {
        *c->dvar = d;
        report(s, *c);
        reported = true;
      }
    } else if (c->kind == CtlKind::Text && c->cvar && c->capacity > 0) {
      size_t n = std::min(s.focus.buffer.size(), static_cast<size_t>(c->capacity - 1));
      std::memcpy(c->cvar, s.focus.buffer.data(), n);
      c->cvar[n] = '\0';
      report(s, *c);
      reported = true;
    } else if (c->kind == CtlKind::Tabel) {
      if (set_cell(*c, s.focus.row, s.focus.col, s.focus.buffer)) {
        int code = c->cols[s.focus.col].code;
        report(s, *c, code);
        reported = true;
      }
    }
  }
  if (s.active) {
    draw_control(s, *c);
    pxFlsh();
  }
  return reported;
}

int field_limit(const Sheet& s) {
  const Control* c = s.focus.control;
  if (!c) return 0;
  if (c->kind == CtlKind::Text) return std::max(0, c->capacity - 1);
  if (c->kind == CtlKind::Tabel) return std::max(1, c->cols[s.focus.col].width);
  return 40;
}

// A key for the focused field; true when taken.
bool focus_key(Sheet& s, int key) {
  Control* c = s.focus.control;
  if (!c) return false;
  if (key == 13 || key == 9) {
    bool tab_move = key == 9 && c->kind == CtlKind::Tabel;
    int row = s.focus.row, col = s.focus.col;
    end_focus(s, true);
    if (tab_move) {
      for (int k = col + 1; k < static_cast<int>(c->cols.size()); ++k)
        if (c->cols[k].kind != 0) {
          start_focus(s, *c, row, k);
          break;
        }
    }
    return true;
  }
  if (key == 27) {
    end_focus(s, false);
    return true;
  }
  if (c->kind == CtlKind::Tabel && (key == 339 || key == 338)) {
    // Delete removes the row of the cell; Insert adds one below it.
    int row = s.focus.row;
    s.focus.control = nullptr;
    if (key == 339 && row < static_cast<int>(c->cells.size()))
      c->cells.erase(c->cells.begin() + row);
    else if (key == 338)
      c->cells.insert(c->cells.begin() + std::min<size_t>(row + 1, c->cells.size()),
                      std::vector<std::string>(c->cols.size()));
    report(s, *c);
    draw_control(s, *c);
    pxFlsh();
    return true;
  }
  if (key == 8) {
    if (s.focus.fresh)
      s.focus.buffer.clear();
    else if (!s.focus.buffer.empty())
      s.focus.buffer.pop_back();
    s.focus.fresh = false;
  } else if (key >= 32 && key < 256 && key != 127) {
    if (s.focus.fresh) s.focus.buffer.clear();
    s.focus.fresh = false;
    if (static_cast<int>(s.focus.buffer.size()) < field_limit(s)) s.focus.buffer.push_back(static_cast<char>(key));
  } else {
    return true;  // other keys are swallowed by the field
  }
  draw_control(s, *c);
  pxFlsh();
  return true;
}

// ---- Hit-testing --------------------------------------------------------------------

bool takes_clicks(const Control& c) { return c.activity == 1; }

Control* control_at(Sheet& s, int x, int y) {
  for (auto it = s.controls.rbegin(); it != s.controls.rend(); ++it) {
    Control& c = **it;
    if (c.activity == 0) continue;
    if (c.kind == CtlKind::Register) {
      for (auto& m : c.members)
        if (m.flag != 0 && inside(x, y, m.x0, c.base_y - 20, m.x1, c.base_y)) return &c;
      continue;
    }
    if (inside(x, y, c.x0, c.y0, c.x1, c.y1)) return &c;
  }
  return nullptr;
}

void step_float(Sheet& s, Control& c, int dir) {
  if (!c.dvar) return;
  double v = *c.dvar + dir * c.sstep;
  if (c.smax >= c.smin) v = std::clamp(v, c.smin, c.smax);
  *c.dvar = v;
  report(s, c);
  draw_control(s, c);
  pxFlsh();
}

void scroll_area_to(Control& a, int x, int y);

void slider_click(Control& sl, int x, int y) {
  Control* a = find_control(sl.area);
  if (!a) return;
  int vw = a->x1 - a->x0 + 1, vh = a->y1 - a->y0 + 1;
  if (sl.vertical) {
    int len = sl.y1 - sl.y0 + 1 - 2 * 17;
    int range = std::max(0, a->content_h - vh);
    if (y < sl.y0 + 17)
      scroll_area_to(*a, a->sx, a->sy - a->step_y);
    else if (y > sl.y1 - 17)
      scroll_area_to(*a, a->sx, a->sy + a->step_y);
    else if (len > 0)
      scroll_area_to(*a, a->sx, range * (y - sl.y0 - 17) / len);
  } else {
    int len = sl.x1 - sl.x0 + 1 - 2 * 17;
    int range = std::max(0, a->content_w - vw);
    if (x < sl.x0 + 17)
      scroll_area_to(*a, a->sx - a->step_x, a->sy);
    else if (x > sl.x1 - 17)
      scroll_area_to(*a, a->sx + a->step_x, a->sy);
    else if (len > 0)
      scroll_area_to(*a, range * (x - sl.x0 - 17) / len, a->sy);
  }
}

// A left press on a control; buttons wait for the release.
void press_control(Sheet& s, Control& c, int x, int y, bool report_now) {
  switch (c.kind) {
    case CtlKind::Button:
    case CtlKind::Help:
    case CtlKind::Logical:
    case CtlKind::Radio:
      c.pressed = true;
      s.pressed = &c;
      if (c.fire) c.fire();
      draw_control(s, c);
      pxFlsh();
      if (report_now) {
        c.pressed = false;
        s.pressed = nullptr;
        draw_control(s, c);
        // the release does what a click does
      }
      break;
    case CtlKind::Float:
      if (c.has_step && x > c.x1 - kArrowW) {
        step_float(s, c, y < (c.y0 + c.y1) / 2 ? 1 : -1);
      } else {
        start_focus(s, c);
      }
      break;
    case CtlKind::Text:
      start_focus(s, c);
      break;
    case CtlKind::StringList: {
      int n = static_cast<int>(c.items.size());
      if (x > c.x1 - kArrowW) {
        int dir = y < (c.y0 + c.y1) / 2 ? -1 : 1;
        c.top = std::clamp(c.top + dir, 0, std::max(0, n - c.lines));
        draw_control(s, c);
        pxFlsh();
        break;
      }
      int row = c.top + (y - c.y0 - 2) / kRowH;
      if (row >= 0 && row < n && !c.items[row].separator) {
        if (c.ivar) *c.ivar = row;
        report(s, c);
        draw_control(s, c);
        pxFlsh();
      }
      break;
    }
    case CtlKind::SymbolList: {
      if (x > c.x1 - kArrowW) {
        int rows = (c.value + c.columns - 1) / std::max(1, c.columns);
        int dir = y < (c.y0 + c.y1) / 2 ? -1 : 1;
        c.top = std::clamp(c.top + dir, 0, std::max(0, rows - c.lines));
        draw_control(s, c);
        pxFlsh();
        break;
      }
      int col = (x - c.x0 - 2) / std::max(1, c.cell_w), row = c.top + (y - c.y0 - 2) / std::max(1, c.cell_h);
      int k = row * c.columns + col;
      if (col >= 0 && col < c.columns && k >= 0 && k < c.value) {
        if (c.ivar) *c.ivar = k;
        report(s, c);
        draw_control(s, c);
        pxFlsh();
      }
      break;
    }
    case CtlKind::Tabel: {
      if (x > c.x1 - kArrowW) {
        int dir = y < (c.y0 + c.y1) / 2 ? -1 : 1;
        c.top = std::clamp(c.top + dir, 0, std::max(0, static_cast<int>(c.cells.size()) + 1 - c.lines));
        draw_control(s, c);
        pxFlsh();
        break;
      }
      int row = c.top + (y - c.y0) / kTabRowH;
      int col = -1;
      for (size_t k = 0; k < c.cols.size(); ++k)
        if (x >= c.cols[k].x && x <= column_x1(c.cols[k])) col = static_cast<int>(k);
      int n = static_cast<int>(c.cells.size());
      if (row == n) {  // the empty row after the last: a new row
        ensure_rows(c, n + 1);
        report(s, c);
        int fc = col >= 0 && c.cols[col].kind != 0 ? col : first_edit_column(c);
        if (fc >= 0) start_focus(s, c, row, fc);
        draw_control(s, c);
        pxFlsh();
      } else if (row >= 0 && row < n && col >= 0 && c.cols[col].kind != 0) {
        start_focus(s, c, row, col);
      }
      break;
    }
    case CtlKind::Register:
      for (size_t k = 0; k < c.members.size(); ++k) {
        const Member& m = c.members[k];
        if (m.flag == 1 && inside(x, y, m.x0, c.base_y - 20, m.x1, c.base_y)) {
          c.selected = static_cast<int>(k) + 1;
          draw_control(s, c);
          pxFlsh();
          s.pending.push_back(m.id ? m.id : c.handle);
        }
      }
      break;
    case CtlKind::Escape:
      report(s, c);
      break;
    case CtlKind::Slider:
      slider_click(c, x, y);
      break;
    case CtlKind::Scroll:
      if (c.id) report(s, c);
      break;
  }
}

// The effect of a button-like control (click or scripted press).
void activate_button(Sheet& s, Control& c) {
  switch (c.kind) {
    case CtlKind::Logical:
      if (c.ivar) *c.ivar = *c.ivar ? 0 : 1;
      break;
    case CtlKind::Radio:
      if (c.ivar) *c.ivar = c.value;
      for (auto& o : s.controls)
        if (o->kind == CtlKind::Radio && o->ivar == c.ivar) draw_control(s, *o);
      break;
    case CtlKind::Help:
      Helpview(c.text.c_str());
      if (!c.id) {
        draw_control(s, c);
        pxFlsh();
        return;
      }
      break;
    default:
      break;
  }
  draw_control(s, c);
  pxFlsh();
  report(s, c);
}

void release_control(Sheet& s, int x, int y) {
  Control* c = s.pressed;
  s.pressed = nullptr;
  if (!c) return;
  c->pressed = false;
  draw_control(s, *c);
  pxFlsh();
  if (inside(x, y, c->x0, c->y0, c->x1, c->y1) && c->activity == 1) activate_button(s, *c);
}

void move_sheet(Sheet& s, int dx, int dy);
void hide_tip(Sheet& s);

}  // namespace

// ---- Shared helpers ---------------------------------------------------------------------

std::vector<std::unique_ptr<Sheet>>& sheet_stack() { return g_stack; }
Sheet* current_sheet() { return g_stack.empty() ? nullptr : g_stack.back().get(); }

Control* find_control(int key) {
  if (key >= PS_HANDLE_BASE) {
    for (auto& s : g_stack)
      for (auto& c : s->controls)
        if (c->handle == key) return c.get();
    return nullptr;
  }
  if (key == 0) return nullptr;
  for (auto it = g_stack.rbegin(); it != g_stack.rend(); ++it)
    for (auto& c : (*it)->controls)
      if (c->id == key) return c.get();
  return nullptr;
}

std::vector<unsigned> grab(int x0, int y0, int x1, int y1) {
  Screen& sc = screen();
  std::vector<unsigned> out;
  if (x1 < x0 || y1 < y0) return out;
  out.reserve(static_cast<size_t>(x1 - x0 + 1) * (y1 - y0 + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      out.push_back(x >= 0 && y >= 0 && x < sc.width && y < sc.height ? sc.px[static_cast<size_t>(y) * sc.width + x]
                                                                        : 0u);
  return out;
}

void put(int x0, int y0, int x1, int y1, const std::vector<unsigned>& px) {
  Screen& sc = screen();
  if (x1 < x0 || y1 < y0 || px.size() != static_cast<size_t>(x1 - x0 + 1) * (y1 - y0 + 1)) return;
  size_t k = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x, ++k)
      if (x >= 0 && y >= 0 && x < sc.width && y < sc.height) sc.px[static_cast<size_t>(y) * sc.width + x] = px[k];
  drawn();
}

bool parse_number(const std::string& text, double* out) {
  std::string t = text;
  std::replace(t.begin(), t.end(), ',', '.');
  size_t a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return false;
  const char* p = t.c_str() + a;
  char* end = nullptr;
  double d = std::strtod(p, &end);
  if (end == p) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0' || !std::isfinite(d)) return false;
  *out = d;
  return true;
}

std::string format_value(const std::string& format, double value) {
  // Only one double conversion is allowed in a caller's format.
  int conversions = 0;
  bool ok = true;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < format.size() && std::strchr("-+ #0123456789.l", format[j])) ++j;
    if (j >= format.size() || !std::strchr("fFeEgG", format[j])) ok = false;
    ++conversions;
    i = j;
  }
  char buf[128];
  if (!ok || conversions != 1)
    std::snprintf(buf, sizeof buf, "%g", value);
  else
    std::snprintf(buf, sizeof buf, format.c_str(), value);
  return buf;
}

void bevel(int x0, int y0, int x1, int y1, bool raised) {
  pxFgc(raised ? kLight : kDark);
  pxLine(x0, y0, x1, y0);
  pxLine(x0, y0, x0, y1);
  pxFgc(raised ? kDark : kLight);
  pxLine(x1, y0, x1, y1);
  pxLine(x0, y1, x1, y1);
}

void sheet_face(int x0, int y0, int x1, int y1) {
  pxFgc(kFace);
  pxRect(x0, y0, x1, y1);
}

void draw_control(Sheet& s, Control& c) {
  if (c.activity == 0) {
    // hidden: the sheet face takes its place (registers and areas are left)
    if (c.kind != CtlKind::Escape && c.kind != CtlKind::Register && c.kind != CtlKind::Scroll) {
      sheet_face(c.x0, c.y0, c.x1, c.y1);
    }
    return;
  }
  ViewScope vs;
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  bool grey = c.activity < 0;
  switch (c.kind) {
    case CtlKind::Button:
    case CtlKind::Help: {
      if (!c.snap.empty()) {
        put(c.x0, c.y0, c.x1, c.y1, c.snap);
      } else {
        pxFgc(c.text_bg >= 0 ? c.text_bg : kButton);
        pxRect(c.x0, c.y0, c.x1, c.y1);
        if (c.pic) {
          int px = c.x0 + (c.x1 - c.x0 + 1 - c.pic->width) / 2, py = c.y0 + (c.y1 - c.y0 + 1 - c.pic->height) / 2;
          draw_raster(c.pic, px, py, grey ? kDisabled : raster_colour(c.pic));
        } else if (!c.text.empty() || c.kind == CtlKind::Help) {
          std::string t = c.kind == CtlKind::Help ? std::string("?") : c.text;
          size_t e = t.find_last_not_of(' ');
          t = e == std::string::npos ? "" : t.substr(0, e + 1);
          FontScope f(0x1000);
          int tw = pxTextWidth(t.c_str(), static_cast<int>(t.size()));
          int col = grey ? kDisabled : (c.text_colour >= 0 ? c.text_colour : kText);
          int off = c.pressed ? 1 : 0;
          int bx = c.kind == CtlKind::Help ? c.x0 + (c.x1 - c.x0 + 1 - tw) / 2 : c.x0 + 6;
          text_at(bx + off, base_line(c.y0, c.y1 - c.y0 + 1) + off, t, col);
        }
      }
      if (!c.flat || c.pressed) {
        bevel(c.x0, c.y0, c.x1, c.y1, !c.pressed);
        if (!c.pressed) {
          pxFgc(kShadow);
          pxLine(c.x0 + 1, c.y1 - 1, c.x1 - 1, c.y1 - 1);
          pxLine(c.x1 - 1, c.y0 + 1, c.x1 - 1, c.y1 - 1);
        }
      }
      break;
    }
    case CtlKind::Logical: {
      bool on = c.ivar && *c.ivar;
      if (c.pic || c.pic2) {
        pxFgc(kButton);
        pxRect(c.x0, c.y0, c.x1, c.y1);
        const PS_RASTER* r = on ? c.pic : c.pic2;
        if (r) draw_raster(r, c.x0 + 1, c.y0 + 1, grey ? kDisabled : raster_colour(r));
        bevel(c.x0, c.y0, c.x1, c.y1, !c.pressed);
      } else {
        pxFgc(grey ? kFace : kEditBg);
        pxRect(c.x0, c.y0, c.x1, c.y1);
        bevel(c.x0, c.y0, c.x1, c.y1, false);
        if (on) {
          pxFgc(grey ? kDisabled : BLACK_CI);
          pxTkLn(c.x0 + 3, c.y0 + 7, c.x0 + 6, c.y1 - 3, 2);
          pxTkLn(c.x0 + 6, c.y1 - 3, c.x1 - 3, c.y0 + 3, 2);
        }
      }
      break;
    }
    case CtlKind::Radio: {
      int cx = (c.x0 + c.x1) / 2, cy = (c.y0 + c.y1) / 2, r = (c.x1 - c.x0) / 2;
      pxFgc(kFace);
      pxRect(c.x0, c.y0, c.x1, c.y1);
      pxFgc(grey ? kFace : kEditBg);
      int xs[16], ys[16];
      for (int k = 0; k < 16; ++k) {
        xs[k] = cx + static_cast<int>(std::lround(r * std::cos(k * M_PI / 8)));
        ys[k] = cy + static_cast<int>(std::lround(r * std::sin(k * M_PI / 8)));
      }
      pxFill(16, xs, ys);
      pxFgc(kDark);
      for (int k = 0; k < 16; ++k) pxLine(xs[k], ys[k], xs[(k + 1) % 16], ys[(k + 1) % 16]);
      if (c.ivar && *c.ivar == c.value) {
        pxFgc(grey ? kDisabled : BLACK_CI);
        pxRect(cx - 2, cy - 2, cx + 2, cy + 2);
        pxLine(cx - 3, cy - 1, cx - 3, cy + 1);
        pxLine(cx + 3, cy - 1, cx + 3, cy + 1);
        pxLine(cx - 1, cy - 3, cx + 1, cy - 3);
        pxLine(cx - 1, cy + 3, cx + 1, cy + 3);
      }
      break;
    }
    case CtlKind::Float:
    case CtlKind::Text: {
      bool focused = s.focus.control == &c;
      int fx1 = c.has_step ? c.x1 - kArrowW : c.x1;
      pxFgc(grey ? kFace : kEditBg);
      pxRect(c.x0, c.y0, fx1, c.y1);
      bevel(c.x0, c.y0, fx1, c.y1, false);
      std::string t = focused ? s.focus.buffer : display_text(c);
      pxView(c.x0 + 2, c.y0 + 1, fx1 - 2, c.y1 - 1);
      int by = base_line(c.y0, c.y1 - c.y0 + 1);
      if (focused && s.focus.fresh && !t.empty()) {
        FontScope f(0x1000);
        int tw = pxTextWidth(t.c_str(), static_cast<int>(t.size()));
        pxFgc(select_colour());
        pxRect(c.x0 + 3, c.y0 + 3, c.x0 + 4 + tw, c.y1 - 3);
        text_at(c.x0 + 4, by, t, WHITE_CI);
      } else {
        text_at(c.x0 + 4, by, t, grey ? kDisabled : kText);
        if (focused) {
          FontScope f(0x1000);
          int tw = pxTextWidth(t.c_str(), static_cast<int>(t.size()));
          pxFgc(BLACK_CI);
          pxLine(c.x0 + 4 + tw, c.y0 + 4, c.x0 + 4 + tw, c.y1 - 4);
        }
      }
      pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
      if (c.has_step) {
        int ax0 = fx1 + 1, my = (c.y0 + c.y1) / 2;
        pxFgc(kButton);
        pxRect(ax0, c.y0, c.x1, c.y1);
        bevel(ax0, c.y0, c.x1, my, true);
        bevel(ax0, my + 1, c.x1, c.y1, true);
        int mx = (ax0 + c.x1) / 2;
        pxFgc(grey ? kDisabled : BLACK_CI);
        int ux[3] = {mx - 3, mx + 3, mx}, uy[3] = {my - 3, my - 3, my - 6};
        pxFill(3, ux, uy);
        int dxs[3] = {mx - 3, mx + 3, mx}, dys[3] = {my + 4, my + 4, my + 7};
        pxFill(3, dxs, dys);
      }
      break;
    }
    case CtlKind::StringList:
    case CtlKind::SymbolList: {
      int lx1 = c.x1 - kArrowW;
      pxFgc(grey ? kFace : kEditBg);
      pxRect(c.x0, c.y0, lx1, c.y1);
      bevel(c.x0, c.y0, lx1, c.y1, false);
      int sel = c.ivar ? *c.ivar : -1;
      pxView(c.x0 + 2, c.y0 + 2, lx1 - 2, c.y1 - 2);
      if (c.kind == CtlKind::StringList) {
        FontScope f(c.font ? c.font : 0x1000);
        for (int r = 0; r < c.lines; ++r) {
          int k = c.top + r;
          if (k >= static_cast<int>(c.items.size())) break;
          int ry = c.y0 + 2 + r * kRowH;
          const ListItem& it = c.items[k];
          if (it.separator) {
            pxFgc(kDark);
            pxLine(c.x0 + 4, ry + kRowH / 2, lx1 - 4, ry + kRowH / 2);
            continue;
          }
          int col = grey ? kDisabled : (it.colour >= 0 ? it.colour : kText);
          if (k == sel) {
            pxFgc(grey ? kDisabled : select_colour());
            pxRect(c.x0 + 2, ry, lx1 - 2, ry + kRowH - 1);
            col = WHITE_CI;
          }
          pxFgc(col);
          pxText(c.x0 + 5, base_line(ry, kRowH), it.text.c_str(), static_cast<int>(it.text.size()));
        }
      } else {
        for (int r = 0; r < c.lines; ++r)
          for (int q = 0; q < c.columns; ++q) {
            int k = (c.top + r) * c.columns + q;
            if (k >= c.value) break;
            int cx0 = c.x0 + 2 + q * c.cell_w, cy0 = c.y0 + 2 + r * c.cell_h;
            if (k == sel) {
              pxFgc(select_colour());
              pxRect(cx0, cy0, cx0 + c.cell_w - 1, cy0 + c.cell_h - 1);
            }
            if (k < static_cast<int>(c.symbols.size()) && !c.symbols[k].empty()) {
              int ox = cx0 + (c.cell_w - c.sym_w) / 2, oy = cy0 + (c.cell_h - c.sym_h) / 2;
              int colour = k == sel ? WHITE_CI : c.symbol_colours[k];
              pxMask(ox, oy, ox + c.sym_w - 1, oy + c.sym_h - 1, c.symbols[k].data(), c.sym_bpr, colour);
            }
          }
      }
      pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
      // scroll arrows
      int ax0 = lx1 + 1, my = (c.y0 + c.y1) / 2, mx = (ax0 + c.x1) / 2;
      pxFgc(kButton);
      pxRect(ax0, c.y0, c.x1, c.y1);
      bevel(ax0, c.y0, c.x1, my, true);
      bevel(ax0, my + 1, c.x1, c.y1, true);
      pxFgc(grey ? kDisabled : BLACK_CI);
      int ux[3] = {mx - 3, mx + 3, mx}, uy[3] = {c.y0 + 9, c.y0 + 9, c.y0 + 5};
      pxFill(3, ux, uy);
      int dxs[3] = {mx - 3, mx + 3, mx}, dys[3] = {c.y1 - 9, c.y1 - 9, c.y1 - 5};
      pxFill(3, dxs, dys);
      break;
    }
    case CtlKind::Tabel: {
      if (c.cols.empty()) break;
      int n = static_cast<int>(c.cells.size());
      for (int r = 0; r < c.lines; ++r) {
        int k = c.top + r;
        int ry = c.y0 + r * kTabRowH;
        for (size_t q = 0; q < c.cols.size(); ++q) {
          const TabelColumn& col = c.cols[q];
          int cx1 = column_x1(col);
          bool count = col.kind == 0;
          pxFgc(count || grey || k > n ? kFace : kEditBg);
          pxRect(col.x, ry, cx1, ry + kTabRowH - 1);
          pxFgc(kDark);
          pxFrame(col.x, ry, cx1, ry + kTabRowH - 1);
          if (k < n || (count && k == n)) {
            bool focused = s.focus.control == &c && s.focus.row == k && s.focus.col == static_cast<int>(q);
            std::string t = k < n ? (focused ? s.focus.buffer : cell_shown(c, k, static_cast<int>(q))) : "*";
            int colour = grey ? (c.deact_colour >= 0 ? c.deact_colour : kDisabled) : kText;
            pxView(col.x + 1, ry + 1, cx1 - 1, ry + kTabRowH - 2);
            if (focused) {
              pxFgc(kEditBg);
              pxRect(col.x + 1, ry + 1, cx1 - 1, ry + kTabRowH - 2);
              pxFgc(select_colour());
              pxFrame(col.x + 1, ry + 1, cx1 - 1, ry + kTabRowH - 2);
            }
            text_at(col.x + 3, base_line(ry, kTabRowH), t, colour);
            pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
          }
        }
      }
      int ax0 = c.x1 - kArrowW + 1, my = (c.y0 + c.y1) / 2, mx = (ax0 + c.x1) / 2;
      pxFgc(kButton);
      pxRect(ax0, c.y0, c.x1, c.y1 - 1);
      bevel(ax0, c.y0, c.x1, my, true);
      bevel(ax0, my + 1, c.x1, c.y1 - 1, true);
      pxFgc(grey ? kDisabled : BLACK_CI);
      int ux[3] = {mx - 3, mx + 3, mx}, uy[3] = {c.y0 + 9, c.y0 + 9, c.y0 + 5};
      pxFill(3, ux, uy);
      int dxs[3] = {mx - 3, mx + 3, mx}, dys[3] = {c.y1 - 10, c.y1 - 10, c.y1 - 6};
      pxFill(3, dxs, dys);
      break;
    }
    case CtlKind::Register: {
      // page frame
      pxFgc(kFace);
      pxRect(c.x0, c.base_y - 20, c.x1, c.base_y);
      bevel(c.x0, c.base_y, c.x1, c.y1, true);
      const Member* sel = nullptr;
      for (size_t k = 0; k < c.members.size(); ++k) {
        const Member& m = c.members[k];
        if (m.flag == 0 || m.x1 <= m.x0) continue;
        bool is_sel = static_cast<int>(k) + 1 == c.selected;
        if (is_sel) sel = &m;
        int ty0 = c.base_y - (is_sel ? 20 : 17);
        pxFgc(is_sel ? kFace : kButton);
        pxRect(m.x0, ty0, m.x1, c.base_y);
        pxFgc(kLight);
        pxLine(m.x0, ty0 + 2, m.x0, c.base_y);
        pxLine(m.x0 + 2, ty0, m.x1 - 2, ty0);
        pxLine(m.x0, ty0 + 2, m.x0 + 2, ty0);
        pxFgc(kDark);
        pxLine(m.x1, ty0 + 2, m.x1, c.base_y);
        pxLine(m.x1 - 2, ty0, m.x1, ty0 + 2);
        // the member's caption is the connected text of the member (kept in
        // the label list), else its number
        std::string t = k < static_cast<size_t>(c.members.size()) && k < c.items.size() ? c.items[k].text : "";
        if (!t.empty()) {
          FontScope f(0x1000);
          int tw = pxTextWidth(t.c_str(), static_cast<int>(t.size()));
          pxView(m.x0 + 1, ty0, m.x1 - 1, c.base_y);
          text_at((m.x0 + m.x1 - tw) / 2, base_line(ty0, c.base_y - ty0), t, m.flag < 0 || grey ? kDisabled : kText);
          pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        }
      }
      if (sel) {
        pxFgc(kFace);
        pxLine(sel->x0 + 1, c.base_y, sel->x1 - 1, c.base_y);
      }
      break;
    }
    case CtlKind::Escape:
      break;
    case CtlKind::Scroll: {
      if (c.frame) bevel(c.x0 - 1, c.y0 - 1, c.x1 + 1, c.y1 + 1, false);
      if (c.draw) {
        pxView(c.x0, c.y0, c.x1, c.y1);
        c.draw(0, c.sx, c.sy, c.x0, c.y0, c.x1, c.y1, c.user);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
      }
      break;
    }
    case CtlKind::Slider: {
      Control* a = find_control(c.area);
      pxFgc(kFace);
      pxRect(c.x0, c.y0, c.x1, c.y1);
      pxFgc(kDark);
      pxFrame(c.x0, c.y0, c.x1, c.y1);
      if (!a) break;
      if (c.vertical) {
        bevel(c.x0, c.y0, c.x1, c.y0 + 16, true);
        bevel(c.x0, c.y1 - 16, c.x1, c.y1, true);
        int len = c.y1 - c.y0 + 1 - 34, vh = a->y1 - a->y0 + 1;
        int range = std::max(0, a->content_h - vh);
        int th = range > 0 ? std::max(10, len * vh / std::max(1, a->content_h)) : len;
        int ty = c.y0 + 17 + (range > 0 ? (len - th) * a->sy / range : 0);
        pxFgc(kButton);
        pxRect(c.x0 + 1, ty, c.x1 - 1, ty + th - 1);
        bevel(c.x0 + 1, ty, c.x1 - 1, ty + th - 1, true);
      } else {
        bevel(c.x0, c.y0, c.x0 + 16, c.y1, true);
        bevel(c.x1 - 16, c.y0, c.x1, c.y1, true);
        int len = c.x1 - c.x0 + 1 - 34, vw = a->x1 - a->x0 + 1;
        int range = std::max(0, a->content_w - vw);
        int tw = range > 0 ? std::max(10, len * vw / std::max(1, a->content_w)) : len;
        int tx = c.x0 + 17 + (range > 0 ? (len - tw) * a->sx / range : 0);
        pxFgc(kButton);
        pxRect(tx, c.y0 + 1, tx + tw - 1, c.y1 - 1);
        bevel(tx, c.y0 + 1, tx + tw - 1, c.y1 - 1, true);
      }
      break;
    }
  }
  // connected caption
  if (!c.label.empty() && c.kind != CtlKind::Register) {
    FontScope f(c.label_font ? c.label_font : 0x1000);
    int tw = pxTextWidth(c.label.c_str(), static_cast<int>(c.label.size()));
    int by = base_line(c.y0, c.y1 - c.y0 + 1);
    int lx = c.label_align == 1 ? c.x0 - 6 - tw : c.x1 + 6;
    if (c.label_align == 4) {
      lx = c.x0;
      by = c.y0 - 4;
    }
    pxFgc(grey ? kDisabled : kText);
    pxText(lx, by, c.label.c_str(), static_cast<int>(c.label.size()));
  }
}

void draw_sheet(Sheet& s) {
  ViewScope vs;
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  for (auto& t : s.texts) {
    int colour = t.colour == 1 || t.colour == 2 ? kText : t.colour;
    if (t.align >= 0)
      Draw_Aligned_Text(t.x, t.y, t.text.c_str(), colour, -1, t.align);
    else
      text_at(t.x, t.y, t.text, colour, t.font);
  }
  for (auto& c : s.controls) draw_control(s, *c);
}

namespace {

void draw_frame(Sheet& s) {
  ViewScope vs;
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  sheet_face(s.x0, s.y0, s.x1, s.y1);
  if (!s.frame) return;
  pxFgc(kShadow);
  pxFrame(s.x0, s.y0, s.x1, s.y1);
  bevel(s.x0 + 1, s.y0 + 1, s.x1 - 1, s.y1 - 1, true);
  if (!s.title.empty()) {
    int ty0 = s.y0 + 3, ty1 = s.y0 + 2 + kTitleH;
    pxFgc(title_colour());
    pxRect(s.x0 + 3, ty0, s.x1 - 3, ty1);
    pxView(s.x0 + 3, ty0, s.x1 - 3, ty1);
    text_at(s.x0 + 9, base_line(ty0, kTitleH), s.title, WHITE_CI, 0x11000);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
}

// Moves a sheet by (dx, dy): its pixels go along, the screen below comes back.
void move_sheet(Sheet& s, int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  hide_tip(s);
  std::vector<unsigned> pixels = grab(s.x0, s.y0, s.x1, s.y1);
  put(s.bx0, s.by0, s.bx1, s.by1, s.below);
  s.x0 += dx;
  s.x1 += dx;
  s.y0 += dy;
  s.y1 += dy;
  s.bx0 = s.x0;
  s.by0 = s.y0;
  s.bx1 = s.x1;
  s.by1 = s.y1;
  s.below = grab(s.x0, s.y0, s.x1, s.y1);
  put(s.x0, s.y0, s.x1, s.y1, pixels);
  for (auto& c : s.controls) {
    c->x0 += dx;
    c->x1 += dx;
    c->y0 += dy;
    c->y1 += dy;
    c->base_y += dy;
    for (auto& m : c->members) {
      m.x0 += dx;
      m.x1 += dx;
    }
    for (auto& col : c->cols) {
      col.x += dx;
      col.y += dy;
    }
  }
  for (auto& t : s.texts) {
    t.x += dx;
    t.y += dy;
  }
  s.dx += dx;
  s.dy += dy;
  if (s.disp_x) *s.disp_x = s.dx;
  if (s.disp_y) *s.disp_y = s.dy;
  pxFlsh();
}

// Mouse, wheel and size events go into the mouse variables (and the window
// size); keys stay with the sheet unless it leaves them.
void set_mouse(const Event& e) {
  switch (e.type) {
    case EventType::MouseDown:
    case EventType::MouseUp:
    case EventType::MouseMove:
    case EventType::DoubleClick:
    case EventType::Wheel:
    case EventType::Resize:
      apply_event(e);
      break;
    default:
      break;
  }
}

// Keys the sheet used never reach the key buffer.
void drop_key(int) {}

}  // namespace

namespace {

void hide_tip(Sheet& s) {
  if (s.tx1 >= s.tx0) put(s.tx0, s.ty0, s.tx1, s.ty1, s.tip_below);
  s.tx1 = s.tx0 - 1;
  s.tip_below.clear();
}

// The comment of the control under the mouse, in a box below the pointer.
void show_tip(Sheet& s, Control& c, int x, int y) {
  std::vector<std::string> lines;
  size_t a = 0;
  while (lines.size() < 20) {
    size_t b = c.comment.find('\n', a);
    lines.push_back(c.comment.substr(a, b == std::string::npos ? std::string::npos : b - a));
    if (b == std::string::npos) break;
    a = b + 1;
  }
  FontScope f(0x1002);
  int w = 0;
  for (auto& l : lines) w = std::max(w, pxTextWidth(l.c_str(), static_cast<int>(l.size())));
  int lh = std::max(RFONT_HEIGHT, 10) + 2;
  int bw = w + 8, bh = static_cast<int>(lines.size()) * lh + 4;
  int x0 = std::min(x + 12, NPIXEL_X - bw - 1), y0 = y + 18;
  if (y0 + bh >= NPIXEL_Y) y0 = y - bh - 4;
  x0 = std::max(0, x0);
  y0 = std::max(0, y0);
  s.tx0 = x0;
  s.ty0 = y0;
  s.tx1 = x0 + bw - 1;
  s.ty1 = y0 + bh - 1;
  s.tip_below = grab(s.tx0, s.ty0, s.tx1, s.ty1);
  ViewScope vs;
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(-7);
  pxRect(s.tx0, s.ty0, s.tx1, s.ty1);
  pxFgc(-5);
  pxFrame(s.tx0, s.ty0, s.tx1, s.ty1);
  for (size_t k = 0; k < lines.size(); ++k)
    pxText(x0 + 4, y0 + 2 + static_cast<int>(k) * lh + lh - 3, lines[k].c_str(), static_cast<int>(lines[k].size()));
  pxFlsh();
  trace("tooltip", c.comment);
}

}  // namespace

bool sheet_handle_event(Sheet& s, const Event& e) {
  if (e.type != EventType::MouseMove && e.type != EventType::Timer && s.tx1 >= s.tx0) {
    hide_tip(s);
    s.hover = nullptr;
  }
  switch (e.type) {
    case EventType::MouseDown:
    case EventType::DoubleClick: {
      if (e.button != 1) {
        // a right press reaches the program through an escape area under it
        Control* c = control_at(s, e.x, e.y);
        if (c && c->kind == CtlKind::Escape && c->activity == 1) {
          report(s, *c);
          return true;
        }
        return false;
      }
      Control* c = control_at(s, e.x, e.y);
      if (s.focus.control && c != s.focus.control) end_focus(s, true);
      if (s.focus.control && c == s.focus.control && c->kind != CtlKind::Tabel) return true;
      if (c) {
        if (!takes_clicks(*c)) return true;
        press_control(s, *c, e.x, e.y, false);
        return true;
      }
      if (!inside(e.x, e.y, s.x0, s.y0, s.x1, s.y1)) {
        if (s.outside_code) s.pending.push_back(s.outside_code);
        return s.outside_code != 0;
      }
      if (s.movable && s.frame && !s.title.empty() && e.y <= s.y0 + 2 + kTitleH) {
        s.dragging = true;
        s.drag_x = e.x;
        s.drag_y = e.y;
        return true;
      }
      return false;
    }
    case EventType::MouseUp: {
      if (e.button != 1) return false;
      if (s.dragging) {
        s.dragging = false;
        int dx = e.x - s.drag_x, dy = e.y - s.drag_y;
        // keep the sheet inside the screen
        dx = std::clamp(dx, -s.x0, NPIXEL_X - 1 - s.x1);
        dy = std::clamp(dy, -s.y0, NPIXEL_Y - 1 - s.y1);
        if (dx || dy) {
          move_sheet(s, dx, dy);
          if (s.move_code) s.pending.push_back(s.move_code);
        }
        return true;
      }
      if (s.pressed) {
        release_control(s, e.x, e.y);
        return true;
      }
      return false;
    }
    case EventType::MouseMove: {
      if (!s.dragging) {
        Control* h = control_at(s, e.x, e.y);
        if (h != s.hover) {
          hide_tip(s);
          s.hover = h;
          if (h && !h->comment.empty() && h->activity != 0) show_tip(s, *h, e.x, e.y);
        }
      }
      for (auto it = s.controls.rbegin(); it != s.controls.rend(); ++it) {
        Control& c = **it;
        if (c.kind == CtlKind::Escape && c.move_events && c.activity == 1 && inside(e.x, e.y, c.x0, c.y0, c.x1, c.y1)) {
          report(s, c);
          return true;
        }
      }
      return false;
    }
    case EventType::Wheel: {
      Control* c = control_at(s, M_XPOS, M_YPOS);
      if (c && (c->kind == CtlKind::StringList || c->kind == CtlKind::Tabel)) {
        int n = c->kind == CtlKind::Tabel ? static_cast<int>(c->cells.size()) + 1 : static_cast<int>(c->items.size());
        c->top = std::clamp(c->top - e.value, 0, std::max(0, n - c->lines));
        draw_control(s, *c);
        pxFlsh();
        return true;
      }
      if (c && c->kind == CtlKind::Scroll) {
        scroll_area_to(*c, c->sx, c->sy - e.value * c->step_y);
        return true;
      }
      if (c && c->kind == CtlKind::Escape && c->activity == 1 && c->move_events) {
        report(s, *c);  // the program scrolls its own view (M_SCROLL)
        return true;
      }
      return false;
    }
    case EventType::Key: {
      int key = e.value;
      if (s.focus.control) {
        focus_key(s, key);
        drop_key(key);
        return true;
      }
      int code = 0;
      if (key == 27) code = s.break_code ? s.break_code : s.key_code;
      else if (key == 13) code = s.ok_code ? s.ok_code : s.key_code;
      else code = s.key_code;
      if (key == 315) {  // F1: the sheet's help button
        for (auto& c : s.controls)
          if (c->kind == CtlKind::Help && c->activity == 1) {
            drop_key(key);
            activate_button(s, *c);
            return true;
          }
      }
      if (code) {
        s.pending.push_back(code);
        return true;
      }
      apply_event(e);  // left for hitkey/getkey
      return false;
    }
    case EventType::Close:
      if (s.break_code) {
        s.pending.push_back(s.break_code);
        return true;
      }
      return false;
    default:
      return false;
  }
}

namespace {

void scroll_area_to(Control& a, int x, int y) {
  int vw = a.x1 - a.x0 + 1, vh = a.y1 - a.y0 + 1;
  a.sx = std::clamp(x, 0, std::max(0, a.content_w - vw));
  a.sy = std::clamp(y, 0, std::max(0, a.content_h - vh));
  Sheet* s = sheet_of(&a);
  if (s && s->active && a.activity != 0) {
    draw_control(*s, a);
    for (int h : {a.vslider, a.hslider})
      if (Control* sl = find_control(h)) draw_control(*s, *sl);
    pxFlsh();
  }
}

// ---- Script steps ----------------------------------------------------------------

bool is_int(const std::string& t, int* out) {
  if (t.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(t.c_str(), &end, 10);
  if (*end != '\0') return false;
  *out = static_cast<int>(v);
  return true;
}

std::string trimmed(const std::string& t) {
  size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a == std::string::npos ? "" : t.substr(a, b - a + 1);
}

// The control a step names on the sheet: an id or handle, "#K", or a label.
Control* named_control(Sheet& s, const std::string& name) {
  int v;
  if (name.size() > 1 && name[0] == '#' && is_int(name.substr(1), &v)) {
    if (v >= 1 && v <= static_cast<int>(s.controls.size())) return s.controls[v - 1].get();
    return nullptr;
  }
  if (is_int(name, &v)) {
    if (v >= PS_HANDLE_BASE) {
      for (auto& c : s.controls)
        if (c->handle == v) return c.get();
      return nullptr;
    }
    for (auto& c : s.controls)
      if (c->id == v) return c.get();
    for (auto& c : s.controls)  // register members
      if (c->kind == CtlKind::Register)
        for (auto& m : c->members)
          if (m.id == v) return c.get();
    return nullptr;
  }
  std::string want = trimmed(name);
  for (auto& c : s.controls)
    if ((!c->label.empty() && trimmed(c->label) == want) ||
        ((c->kind == CtlKind::Button) && !c->text.empty() && trimmed(c->text) == want))
      return c.get();
  // a sheet text: the nearest control right of it on its line, else below it
  for (auto& t : s.texts) {
    if (trimmed(t.text) != want) continue;
    Control* best = nullptr;
    long best_d = 0;
    for (auto& c : s.controls) {
      if (c->kind == CtlKind::Escape || c->kind == CtlKind::Slider) continue;
      long d;
      if (t.y >= c->y0 - 4 && t.y <= c->y1 + 4 && c->x0 >= t.x)
        d = c->x0 - t.x;
      else if (c->y0 >= t.y - 4 && std::abs(c->x0 - t.x) < 60)
        d = 100000 + (c->y0 - t.y) * 10 + std::abs(c->x0 - t.x);
      else
        continue;
      if (!best || d < best_d) {
        best = c.get();
        best_d = d;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

[[noreturn]] void step_fail(const ScriptStep& step, const std::string& why) {
  script_failure(kExitScriptFailed, "script line " + std::to_string(step.line) + " (" + step.source + "): " + why);
}

void set_control(Sheet& s, Control& c, const ScriptStep& step, const std::string& value) {
  if (c.activity != 1) step_fail(step, "control is not active");
  if (s.focus.control) end_focus(s, false);
  switch (c.kind) {
    case CtlKind::Float: {
      double d;
      if (!parse_number(value, &d)) step_fail(step, "not a number: " + value);
      if (c.dvar) *c.dvar = d;
      report(s, c);
      break;
    }
    case CtlKind::Text:
      if (c.cvar && c.capacity > 0) {
        size_t n = std::min(value.size(), static_cast<size_t>(c.capacity - 1));
        std::memcpy(c.cvar, value.data(), n);
        c.cvar[n] = '\0';
      }
      report(s, c);
      break;
    case CtlKind::Logical: {
      int v;
      if (!is_int(value, &v)) step_fail(step, "a toggle takes 0 or 1");
      if (c.ivar) *c.ivar = v ? 1 : 0;
      report(s, c);
      break;
    }
    case CtlKind::Radio:
      activate_button(s, c);
      return;
    case CtlKind::StringList: {
      int v = -1;
      if (!is_int(value, &v)) {
        for (size_t k = 0; k < c.items.size(); ++k)
          if (!c.items[k].separator && trimmed(c.items[k].text) == trimmed(value)) v = static_cast<int>(k);
      }
      if (v < 0 || v >= static_cast<int>(c.items.size()) || c.items[v].separator)
        step_fail(step, "no such entry: " + value);
      if (c.ivar) *c.ivar = v;
      if (v < c.top || v >= c.top + c.lines) c.top = std::max(0, v - c.lines + 1);
      report(s, c);
      break;
    }
    case CtlKind::SymbolList: {
      int v;
      if (!is_int(value, &v) || v < 0 || v >= c.value) step_fail(step, "no such symbol: " + value);
      if (c.ivar) *c.ivar = v;
      report(s, c);
      break;
    }
    case CtlKind::Register: {
      int v;
      if (!is_int(value, &v) || v < 1 || v > static_cast<int>(c.members.size()) || c.members[v - 1].flag != 1)
        step_fail(step, "no such register member: " + value);
      c.selected = v;
      s.pending.push_back(c.members[v - 1].id ? c.members[v - 1].id : c.handle);
      break;
    }
    default:
      step_fail(step, "this control takes no value");
  }
  draw_control(s, c);
  pxFlsh();
}

void press_named(Sheet& s, Control& c, const ScriptStep& step, const std::string& name) {
  if (c.activity != 1) step_fail(step, "control is not active");
  if (s.focus.control) end_focus(s, true);
  switch (c.kind) {
    case CtlKind::Button:
    case CtlKind::Help:
    case CtlKind::Logical:
    case CtlKind::Radio:
      if (c.fire) c.fire();
      activate_button(s, c);
      break;
    case CtlKind::Register: {
      int v = 0;
      is_int(name, &v);
      for (size_t k = 0; k < c.members.size(); ++k)
        if (c.members[k].id == v) {
          if (c.members[k].flag != 1) step_fail(step, "register member is not active");
          c.selected = static_cast<int>(k) + 1;
          s.pending.push_back(v);
          draw_control(s, c);
          pxFlsh();
          return;
        }
      s.pending.push_back(c.handle);
      break;
    }
    default:
      report(s, c);
      break;
  }
}

Control* table_named(Sheet& s, const ScriptStep& step, const std::string& name) {
  Control* t = named_control(s, name);
  if (!t || t->kind != CtlKind::Tabel) step_fail(step, "no table " + name);
  if (t->activity != 1) step_fail(step, "table is not active");
  if (s.focus.control) end_focus(s, false);
  return t;
}

}  // namespace

bool sheet_run_step(const ScriptStep& step) {
  Sheet* sp = current_sheet();
  if (!sp) return false;
  Sheet& s = *sp;
  const auto& a = step.args;
  const std::string& v = step.verb;
  if (v == "sheet") {
    if (a.size() != 1) step_fail(step, "sheet takes one argument");
    int n;
    bool ok = is_int(a[0], &n) ? n == s.number : (!a[0].empty() && s.title.find(a[0]) != std::string::npos);
    if (!ok) step_fail(step, "current sheet is '" + s.title + "' (number " + std::to_string(s.number) + ")");
    return true;
  }
  if (v == "set" || v == "button") {
    if (a.empty() || (v == "set" && a.size() != 2) || (v == "button" && a.size() != 1))
      step_fail(step, "bad arguments for '" + v + "'");
    Control* c = named_control(s, a[0]);
    if (!c) {
      int id;
      // a sheet-wide code named by its number presses that code
      if (v == "button" && is_int(a[0], &id) &&
          (id == s.break_code || id == s.ok_code || id == s.key_code || id == s.outside_code) && id != 0) {
        s.pending.push_back(id);
        return true;
      }
      step_fail(step, "no control " + a[0] + " on sheet '" + s.title + "'");
    }
    if (v == "set")
      set_control(s, *c, step, a[1]);
    else
      press_named(s, *c, step, a[0]);
    return true;
  }
  if (v == "cell") {
    int row, col;
    if (a.size() != 4 || !is_int(a[1], &row) || !is_int(a[2], &col)) step_fail(step, "cell T ROW COL VALUE");
    Control* t = table_named(s, step, a[0]);
    if (!set_cell(*t, row, col, a[3])) step_fail(step, "cell not writable: " + a[3]);
    report(s, *t, t->cols[col].code);
    draw_control(s, *t);
    pxFlsh();
    return true;
  }
  if (v == "addrow" || v == "delrow") {
    int row = 0;
    if (a.empty() || (v == "delrow" && (a.size() != 2 || !is_int(a[1], &row)))) step_fail(step, "bad arguments");
    Control* t = table_named(s, step, a[0]);
    if (v == "addrow") {
      ensure_rows(*t, static_cast<int>(t->cells.size()) + 1);
    } else {
      if (row < 0 || row >= static_cast<int>(t->cells.size())) step_fail(step, "no such row");
      t->cells.erase(t->cells.begin() + row);
    }
    report(s, *t);
    draw_control(s, *t);
    pxFlsh();
    return true;
  }
  if (v == "scroll") {
    int x, y;
    if (a.size() != 3 || !is_int(a[1], &x) || !is_int(a[2], &y)) step_fail(step, "scroll A X Y");
    Control* c = named_control(s, a[0]);
    if (!c || c->kind != CtlKind::Scroll) step_fail(step, "no scrollable area " + a[0]);
    scroll_area_to(*c, x, y);
    return true;
  }
  return false;
}

namespace {

// Registered again with every sheet, so that the sheets' verbs stay theirs.
void register_verbs() {
  for (const auto& verb : kVerbs) {
    register_verb(verb, [](const ScriptStep& step, const std::string& waiter) {
      Sheet* s = current_sheet();
      if (!s || !s->active) return false;
      (void)waiter;
      size_t before = s->pending.size();
      if (!sheet_run_step(step)) return false;
      g_handler_ran = true;
      if (s->pending.size() > before) {
        // Wake the wait; a program's own loop (GetQMUMessage, then
        // Quick_Check_Prop_Sheet) sees a click on the control.
        int id = s->pending.back();
        Control* c = nullptr;
        for (auto& p : s->controls)
          if (p->id == id || p->handle == id) c = p.get();
        Event d;
        d.type = EventType::MouseDown;
        d.x = c ? (c->x0 + c->x1) / 2 : M_XPOS;
        d.y = c ? (c->y0 + c->y1) / 2 : M_YPOS;
        if (waiter.rfind("GetQMUMessage", 0) == 0) {
          push_event(d);
          Event u = d;
          u.type = EventType::MouseUp;
          push_event(u);
          g_press_consumed = false;
        } else {
          wake();
        }
      }
      return true;
    });
  }
  set_sheet_name_provider([] {
    Sheet* s = current_sheet();
    if (!s) return std::string();
    return s->title.empty() ? "#" + std::to_string(s->number) : s->title;
  });
}

int take_pending(Sheet& s) {
  int id = s.pending.front();
  s.pending.pop_front();
  trace("ps", "report " + std::to_string(id) + " on " + (s.title.empty() ? "#" + std::to_string(s.number) : s.title));
  return id;
}

}  // namespace

bool sheet_wait(const char* call, Event& out, bool& stepped, int timeout_ms) {
  stepped = false;
  g_handler_ran = false;
  WaitResult r = wait_event(out, call, kVerbs, timeout_ms);
  if (r == WaitResult::Timeout) return false;
  if (r == WaitResult::Step) {
    stepped = true;
    if (!g_handler_ran) {
      const ScriptStep* st = peek_step();
      if (st) {
        ScriptStep copy = *st;
        pop_step();
        if (!sheet_run_step(copy))
          script_failure(kExitUnscriptedWait, std::string("unscripted wait in ") + call + " on sheet " +
                                                  current_sheet_name() + " (step '" + copy.source + "')");
      }
    }
    return true;
  }
  if (g_handler_ran) stepped = true;
  set_mouse(out);
  return true;
}

// A press at (x, y) handed to a sheet that is not waiting itself (floating
// windows, polling loops): buttons act at once.
void sheet_take_press(Sheet& s, int x, int y) {
  Control* c = control_at(s, x, y);
  if (!c || c->activity != 1) return;
  if (c->kind == CtlKind::Button || c->kind == CtlKind::Help || c->kind == CtlKind::Logical ||
      c->kind == CtlKind::Radio)
    activate_button(s, *c);
  else
    press_control(s, *c, x, y, true);
}

// ---- Public state for the other modules ----------------------------------------------

std::string sheet_title() {
  Sheet* s = current_sheet();
  return s ? s->title : std::string();
}
int sheet_number() {
  Sheet* s = current_sheet();
  return s ? s->number : 0;
}
int sheet_depth() { return static_cast<int>(g_stack.size()); }
void reset_sheets() {
  g_stack.clear();
  g_no_frame_next = false;
  g_sheet_count = 0;
  g_press_consumed = false;
}

}  // namespace zw

using namespace zw;

// ---- Sheets ---------------------------------------------------------------------

void Init_Prop_Sheets() {
  register_verbs();
  if (g_base_x1 < g_base_x0) {
    g_base_x0 = 0;
    g_base_y0 = 0;
    g_base_x1 = NPIXEL_X - 1;
    g_base_y1 = NPIXEL_Y - 1;
  }
}

void Exit_Prop_Sheets() {
  while (!g_stack.empty()) Undefine_Prop_Sheet();
}

int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int movable, int /*flag*/, const char* title, int capacity,
                      int /*style*/) {
  ensure_screen();
  register_verbs();
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  auto s = std::make_unique<Sheet>();
  s->number = ++g_sheet_count;
  s->x0 = x0;
  s->y0 = y0;
  s->x1 = x1;
  s->y1 = y1;
  s->movable = movable != 0;
  s->title = title ? title : "";
  s->frame = !g_no_frame_next;
  g_no_frame_next = false;
  s->controls.reserve(capacity > 0 && capacity < 100000 ? capacity : 16);
  s->bx0 = x0;
  s->by0 = y0;
  s->bx1 = x1;
  s->by1 = y1;
  s->below = grab(x0, y0, x1, y1);
  // a new sheet ends the edit of the one below it
  if (Sheet* below = current_sheet())
    if (below->focus.control) end_focus(*below, false);
  g_stack.push_back(std::move(s));
  Sheet& sh = *g_stack.back();
  draw_frame(sh);
  pxFlsh();
  trace("ps", "define " + (sh.title.empty() ? "#" + std::to_string(sh.number) : sh.title));
  return sh.number;
}

int Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1) {
  if (!x0 || !y0 || !x1 || !y1) return 0;
  int bx0 = g_base_x0, by0 = g_base_y0, bx1 = g_base_x1, by1 = g_base_y1;
  if (bx1 < bx0 || by1 < by0) {
    ensure_screen();
    bx0 = 0;
    by0 = 0;
    bx1 = NPIXEL_X - 1;
    by1 = NPIXEL_Y - 1;
  }
  int ox0 = *x0, oy0 = *y0, ox1 = *x1, oy1 = *y1;
  auto fit = [](int& a, int& b, int lo, int hi) {
    if (b < a) std::swap(a, b);
    int w = b - a;
    if (w > hi - lo) {
      a = lo;
      b = hi;
      return;
    }
    if (a < lo) {
      a = lo;
      b = lo + w;
    }
    if (b > hi) {
      b = hi;
      a = hi - w;
    }
  };
  fit(*x0, *x1, bx0, bx1);
  fit(*y0, *y1, by0, by1);
  return (ox0 != *x0 || oy0 != *y0 || ox1 != *x1 || oy1 != *y1) ? 1 : 0;
}

void Activate_Prop_Sheet() {
  Sheet* s = current_sheet();
  if (!s) return;
  register_verbs();
  s->active = true;
  draw_sheet(*s);
  pxFlsh();
}

int Edit_Prop_Sheet() {
  Sheet* s = current_sheet();
  if (!s) return 0;
  if (!s->active) Activate_Prop_Sheet();
  for (;;) {
    if (s->return_flag) {
      s->return_flag = false;
      return 0;
    }
    if (!s->pending.empty()) return take_pending(*s);
    Event e;
    bool stepped = false;
    bool firing = s->pressed && s->pressed->fire && s->pressed->action_state != 0;
    bool got = sheet_wait("Edit_Prop_Sheet", e, stepped, s->sometimes || firing ? 100 : -1);
    if (s != current_sheet()) return 0;  // a callback removed the sheet
    if (!got) {
      if (s->sometimes) s->sometimes();
      if (firing && s->pressed && s->pressed->fire) s->pressed->fire();  // held
      continue;
    }
    if (stepped) continue;
    if (e.type == EventType::Close && !s->break_code) {
      apply_event(e);
      continue;
    }
    sheet_handle_event(*s, e);
  }
}

int Quick_Edit_Prop_Sheet(int list) {
  Sheet* s = current_sheet();
  Control* l = find_control(list);
  if (!s || !l) return -1;
  if (!s->active) Activate_Prop_Sheet();
  int wanted = l->id ? l->id : l->handle;
  for (;;) {
    if (s->return_flag) {
      s->return_flag = false;
      return -1;
    }
    while (!s->pending.empty()) {
      int id = take_pending(*s);
      if (id == wanted) return l->ivar ? *l->ivar : 0;
      if (id == s->break_code || id == s->key_code || id == s->outside_code) return -1;
    }
    Event e;
    bool stepped = false;
    bool got = sheet_wait("Quick_Edit_Prop_Sheet", e, stepped, -1);
    if (s != current_sheet()) return -1;
    if (!got || stepped) continue;
    if (e.type == EventType::Key && e.value == 27 && !s->focus.control) {
      drop_key(27);
      return -1;
    }
    if (e.type == EventType::Close) return -1;
    if ((e.type == EventType::MouseDown) && !inside(e.x, e.y, s->x0, s->y0, s->x1, s->y1)) return -1;
    sheet_handle_event(*s, e);
  }
}

int Quick_Check_Prop_Sheet() {
  Sheet* s = current_sheet();
  if (!s) return -1;
  if (!s->pending.empty()) {
    g_press_consumed = true;
    return take_pending(*s);
  }
  if (s->pending.empty() && M_LEFT == 1 && !g_press_consumed) {
    // the press the program's own wait took
    g_press_consumed = true;
    if (Control* c = control_at(*s, M_XPOS, M_YPOS); c && c->activity == 1) {
      sheet_take_press(*s, M_XPOS, M_YPOS);
    } else if (!inside(M_XPOS, M_YPOS, s->x0, s->y0, s->x1, s->y1) && s->outside_code) {
      s->pending.push_back(s->outside_code);
    }
  }
  // events already queued (no waiting)
  while (pending_events() > 0 && s->pending.empty()) {
    Event e;
    bool stepped = false;
    if (!sheet_wait("Quick_Check_Prop_Sheet", e, stepped, 0)) break;
    if (stepped) continue;
    if (e.type == EventType::MouseDown) g_press_consumed = true;
    sheet_handle_event(*s, e);
  }
  if (M_LEFT == 0) g_press_consumed = false;
  if (!s->pending.empty()) return take_pending(*s);
  return -1;
}

void Undefine_Prop_Sheet() {
  if (g_stack.empty()) return;
  Sheet& s = *g_stack.back();
  hide_tip(s);
  ViewScope vs;
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  put(s.bx0, s.by0, s.bx1, s.by1, s.below);
  trace("ps", "undefine " + (s.title.empty() ? "#" + std::to_string(s.number) : s.title));
  g_stack.pop_back();
  pxFlsh();
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
  Sheet* s = current_sheet();
  if (!s) return;
  s->disp_x = dx;
  s->disp_y = dy;
  if (dx) *dx = s->dx;
  if (dy) *dy = s->dy;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
  Sheet* s = current_sheet();
  if (dx) *dx = s ? s->dx : 0;
  if (dy) *dy = s ? s->dy : 0;
}

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1) {
  ensure_screen();
  sheet_face(x0, y0, x1, y1);
  pxFgc(kShadow);
  pxFrame(x0, y0, x1, y1);
  bevel(x0 + 1, y0 + 1, x1 - 1, y1 - 1, true);
  pxFlsh();
}

void Set_NoFrameFlag_to_Next_PropSheet() { g_no_frame_next = true; }
void Set_Prop_Sheet_ReturnFlag() {
  if (Sheet* s = current_sheet()) s->return_flag = true;
}
void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1) {
  g_base_x0 = std::min(x0, x1);
  g_base_y0 = std::min(y0, y1);
  g_base_x1 = std::max(x0, x1);
  g_base_y1 = std::max(y0, y1);
}
void Set_Prop_Sheet_Colours(int, int, int, int, int, int, int, int, int, int, int, int, int, int) {}
void Set_Prop_Sheet_Shadow(int, int, int, int) {}
void Set_Busy_Button_Colours(int, int, int, int, int, int, int) {}
void Set_Prop_Sheet_Edit_Float_Auto_Mode() {
  if (Sheet* s = current_sheet()) s->auto_mode = true;
}

void Set_Windows_Break_Button(int code) {
  if (Sheet* s = current_sheet()) s->break_code = code;
}
void Set_Windows_OK_Button(int code) {
  if (Sheet* s = current_sheet()) s->ok_code = code;
}
void Set_ShortKeyOK_Returnvalue(int code) { Set_Windows_OK_Button(code); }
void Set_MoveButton_ReturnCode(int code) {
  if (Sheet* s = current_sheet()) s->move_code = code;
}
void Set_KeyboardBreakEvent_to_PS(int code) {
  if (Sheet* s = current_sheet()) s->key_code = code;
}
void Set_ClickOutsideEvent_to_PS(int code) {
  if (Sheet* s = current_sheet()) s->outside_code = code;
}
void Set_CallSometimesFunc_to_PS(PS_VOID_FCT fct) {
  if (Sheet* s = current_sheet()) s->sometimes = fct;
}

// ---- Texts, lines and areas ------------------------------------------------------

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int colour) {
  if (!text) return;
  ensure_screen();
  SheetText t;
  t.x = x;
  t.y = y;
  t.text = text;
  t.font = font ? font : 0x1000;
  t.colour = colour;
  int c = colour == 1 || colour == 2 ? kText : colour;
  text_at(x, y, t.text, c, t.font);
  pxFlsh();
  if (Sheet* s = current_sheet()) s->texts.push_back(std::move(t));
}

void Draw_Aligned_Funny_Text_to_PS(int x, int y, const char* text, int font, int colour, int align) {
  if (!text) return;
  ensure_screen();
  SheetText t;
  t.x = x;
  t.y = y;
  t.text = text;
  t.font = font ? font : 0x1000;
  t.colour = colour;
  t.align = align;
  {
    FontScope f(t.font);
    Draw_Aligned_Text(x, y, text, colour == 1 || colour == 2 ? kText : colour, -1, align);
  }
  pxFlsh();
  if (Sheet* s = current_sheet()) s->texts.push_back(std::move(t));
}

void Draw_Funny_Line_to_PS(int style, int x0, int y0, int x1, int y1) {
  ensure_screen();
  bool horizontal = std::abs(y1 - y0) <= std::abs(x1 - x0);
  int ox = horizontal ? 0 : 1, oy = horizontal ? 1 : 0;
  if (style == 1 || style == 4) {
    pxFgc(style == 1 ? kDark : kLight);
    pxLine(x0, y0, x1, y1);
    pxFgc(style == 1 ? kLight : kDark);
    pxLine(x0 + ox, y0 + oy, x1 + ox, y1 + oy);
  } else {
    pxFgc(kDark);
    pxLine(x0, y0, x1, y1);
  }
  pxFlsh();
}

void Draw_Funny_Area_to_PS(int kind, int x0, int y0, int x1, int y1, int fill) {
  ensure_screen();
  if (fill) sheet_face(x0, y0, x1, y1);
  bool raised = kind == 4;
  bevel(x0, y0, x1, y1, raised);
  if (kind == 2 || kind == 3) bevel(x0 + 1, y0 + 1, x1 - 1, y1 - 1, false);
  pxFlsh();
}

// ---- Controls -------------------------------------------------------------------

int Add_Single_Button_to_PS(int x, int y, int activity, int id, const char* text, const PS_RASTER* picture,
                            int /*flags*/) {
  int w = 40, h = 22;
  if (picture) {
    w = picture->width;
    h = picture->height;
  } else if (text) {
    FontScope f(0x1000);
    w = pxTextWidth(text, -1) + 12;
  }
  Control* c = add_control(CtlKind::Button, x, y, x + std::max(w, 8) - 1, y + std::max(h, 8) - 1, activity, id);
  if (!c) return 0;
  c->text = text ? text : "";
  c->pic = picture;
  return c->handle;
}

void Add_FireFunction_to_Single_Button_PS(int button, PS_VOID_FCT fct) {
  if (Control* c = find_control(button)) c->fire = fct;
}

int Add_Help_to_PS(int x, int y, int activity, int id, int /*flags*/, const char* help_key) {
  Control* c = add_control(CtlKind::Help, x, y, x + 35, y + 21, activity, id);
  if (!c) return 0;
  c->text = help_key ? help_key : "";
  return c->handle;
}

int Add_Logical_Button_to_PS(int x, int y, int activity, int id, int* state, int, int, const PS_RASTER* picture_yes,
                             const PS_RASTER* picture_no) {
  int w = 14, h = 14;
  if (picture_yes || picture_no) {
    const PS_RASTER* r = picture_yes ? picture_yes : picture_no;
    w = r->width + 2;
    h = r->height + 2;
  }
  Control* c = add_control(CtlKind::Logical, x, y, x + w - 1, y + h - 1, activity, id);
  if (!c) return 0;
  c->ivar = state;
  c->pic = picture_yes;
  c->pic2 = picture_no;
  return c->handle;
}

int Add_Alternativ_Button_to_PS(int x, int y, int activity, int id, int /*layout*/, int* group, int value) {
  Control* c = add_control(CtlKind::Radio, x, y, x + 13, y + 13, activity, id);
  if (!c) return 0;
  c->ivar = group;
  c->value = value;
  return c->handle;
}

int Add_Float_to_PS(int x, int y, int activity, int id, int width, const char* format, double* value) {
  int w = std::max(1, width) * char_width() + 10;
  Control* c = add_control(CtlKind::Float, x, y, x + w - 1, y + kFieldH - 1, activity, id);
  if (!c) return 0;
  c->width = width;
  c->format = format ? format : "%g";
  c->dvar = value;
  return c->handle;
}

void Add_SingleStep_to_Float(int field, double min, double step, double max) {
  Control* c = find_control(field);
  if (!c || c->kind != CtlKind::Float || c->has_step) return;
  c->has_step = true;
  c->smin = min;
  c->sstep = step;
  c->smax = max;
  c->x1 += kArrowW;
}

int Add_Text_to_PS(int x, int y, int activity, int id, int visible, char* buffer) {
  int w = std::max(1, visible) * char_width() + 10;
  Control* c = add_control(CtlKind::Text, x, y, x + w - 1, y + kFieldH - 1, activity, id);
  if (!c) return 0;
  c->width = visible;
  c->cvar = buffer;
  c->capacity = std::max(1, visible) + 1;
  return c->handle;
}

void Set_Text_Button_to_ScrollMode(int field, int capacity) {
  Control* c = find_control(field);
  if (c && c->kind == CtlKind::Text && capacity > 0) c->capacity = capacity;
}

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

void Fill_Stringlist_of_PS(int list, int colour, const char* text) {
  Control* c = find_control(list);
  if (!c || c->kind != CtlKind::StringList) return;
  if (c->capacity > 0 && static_cast<int>(c->items.size()) >= c->capacity) return;
  ListItem it;
  it.separator = text == STRING_LIST_SEPARATOR;
  it.text = text && !it.separator ? text : "";
  it.colour = colour;
  c->items.push_back(std::move(it));
  redraw(c);
}

void Truncate_Stringlist_of_PS(int list, int keep, int lines) {
  Control* c = find_control(list);
  if (!c || c->kind != CtlKind::StringList) return;
  if (keep >= 0 && keep < static_cast<int>(c->items.size())) c->items.resize(keep);
  if (lines > 0 && lines != c->lines) {
    Sheet* s = sheet_of(c);
    if (s && s->active) sheet_face(c->x0, c->y0, c->x1, c->y1);
    c->lines = lines;
    c->y1 = c->y0 + lines * kRowH + 3;
  }
  c->top = std::clamp(c->top, 0, std::max(0, static_cast<int>(c->items.size()) - c->lines));
  redraw(c);
}

void Resize_Stringlist_of_PS(int list, int lines) { Truncate_Stringlist_of_PS(list, -1, lines); }
void Add_SingleStep_to_Stringlist(int /*list*/) {}  // lists always show their arrows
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

void Add_Colored_Mask_to_Symbollist_of_PS(int list, int symbol, int colour, const unsigned char* bits) {
  Control* c = find_control(list);
  if (!c || c->kind != CtlKind::SymbolList || !bits || c->sym_bpr <= 0) return;
  if (symbol < 0 || symbol >= static_cast<int>(c->symbols.size())) return;
  size_t each = static_cast<size_t>(c->sym_h) * c->sym_bpr;
  c->symbols[symbol].assign(bits, bits + each);
  c->symbol_colours[symbol] = colour;
  redraw(c);
}

int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int /*mode*/, int id) {
  Control* c = add_control(CtlKind::Escape, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), 1,
                           id);
  return c ? c->handle : 0;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
  Control* c = find_control(area);
  if (c && c->kind == CtlKind::Escape) c->move_events = on != 0;
}

int Add_Register_to_PS(int x0, int y0, int x1, int y1, int base_y) {
  Control* c = add_control(CtlKind::Register, x0, y0, x1, y1, 1, 0);
  if (!c) return 0;
  c->base_y = base_y;
  return c->handle;
}

int Add_Member_to_Register(int reg, int x0, int x1, int flag, int id) {
  Control* c = find_control(reg);
  if (!c || c->kind != CtlKind::Register) return 0;
  Member m;
  m.x0 = x0;
  m.x1 = x1;
  m.flag = flag;
  m.id = id;
  c->members.push_back(m);
  c->items.emplace_back();  // caption slot
  if (c->selected == 0 && flag == 1) c->selected = static_cast<int>(c->members.size());
  redraw(c);
  return static_cast<int>(c->members.size());
}

void Set_Selected_Register_Member(int reg, int member) {
  Control* c = find_control(reg);
  if (!c || c->kind != CtlKind::Register) return;
  if (member >= 1 && member <= static_cast<int>(c->members.size())) c->selected = member;
  redraw(c);
}

void Set_Selected_Register_Member(int member) {
  Sheet* s = current_sheet();
  if (!s) return;
  for (auto it = s->controls.rbegin(); it != s->controls.rend(); ++it)
    if ((*it)->kind == CtlKind::Register) {
      Set_Selected_Register_Member((*it)->handle, member);
      return;
    }
}

int Inquire_Selected_Register_Member(int reg) {
  Control* c = find_control(reg);
  return c && c->kind == CtlKind::Register ? c->selected : 0;
}

void Add_Aligned_Connected_Text_to_Button_of_PS(int control, const char* text, int style, int align) {
  Control* c = find_control(control);
  if (!c || !text) return;
  c->label = text;
  c->label_font = style ? style : 0x1000;
  c->label_align = align;
  redraw(c);
}

void Add_Funny_Text_to_Button_of_PS(int control, const char* text, int style, int align) {
  Add_Aligned_Connected_Text_to_Button_of_PS(control, text, style, align);
}

void Set_Comment_to_Button_PS(int control, const char* text) {
  if (Control* c = find_control(control)) c->comment = text ? text : "";
}

void Set_TextStyle_of_Button_PS(int control, int, int, int colour, int background) {
  Control* c = find_control(control);
  if (!c) return;
  c->text_colour = colour;
  c->text_bg = background;
  redraw(c);
}

void Change_Activity_PS(int control, int activity) {
  Control* c = find_control(control);
  if (!c) return;
  Sheet* s = sheet_of(c);
  if (s && s->focus.control == c && activity != 1) end_focus(*s, false);
  c->activity = activity;
  if (c->kind == CtlKind::Scroll)
    for (int h : {c->vslider, c->hslider})
      if (Control* sl = find_control(h)) sl->activity = activity;
  if (s && s->active) {
    if (activity == 0) sheet_face(c->x0, c->y0, c->x1 + (c->label.empty() ? 0 : 200), c->y1);
    draw_control(*s, *c);
    pxFlsh();
  }
}

void Change_Action_State_PS(int control, int state) {
  if (Control* c = find_control(control)) c->action_state = state;
}

int ActivState_of_Button_PS(int control) {
  Control* c = find_control(control);
  return c && c->activity == 1 ? 1 : 0;
}

void Reset_Button_Frame(int control) {
  Control* c = find_control(control);
  if (!c) return;
  c->flat = true;
  redraw(c);
}

void Snap_Colored_Layout_of_Single_Button(int control) {
  Control* c = find_control(control);
  if (!c) return;
  c->snap = grab(c->x0, c->y0, c->x1, c->y1);
  redraw(c);
}

void Reset_Button_State(int control) {
  Control* c = find_control(control);
  if (!c) return;
  c->pressed = false;
  Sheet* s = sheet_of(c);
  if (s && s->pressed == c) s->pressed = nullptr;
  redraw(c);
}

void Move_Mouse_Cursor_to_Button_of_PS(int control, int dx, int dy) {
  Control* c = find_control(control);
  if (c) msStCu((c->x0 + c->x1) / 2 + dx, (c->y0 + c->y1) / 2 + dy);
}

// ---- Short edits -------------------------------------------------------------------------

namespace {

int format_width(const char* format) {
  if (!format) return 8;
  const char* p = std::strchr(format, '%');
  if (!p) return 8;
  ++p;
  while (*p && std::strchr("-+ #0", *p)) ++p;
  int w = std::atoi(p);
  return w > 0 && w < 60 ? w : 8;
}

// A modal one-field editor; returns 0 done, 1 next field, -1 cancelled.
int short_edit(int x, int y, int chars, std::string& text, const char* call) {
  ensure_screen();
  int w = std::max(1, chars) * char_width() + 10;
  int x1 = x + w - 1, y1 = y + kFieldH - 1;
  std::vector<unsigned> below = grab(x, y, x1, y1);
  bool fresh = true;
  int result = 0;
  auto draw = [&] {
    ViewScope vs;
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(kEditBg);
    pxRect(x, y, x1, y1);
    pxFgc(select_colour());
    pxFrame(x, y, x1, y1);
    pxView(x + 2, y + 1, x1 - 2, y1 - 1);
    text_at(x + 4, base_line(y, kFieldH), text, kText);
    FontScope f(0x1000);
    int tw = pxTextWidth(text.c_str(), static_cast<int>(text.size()));
    pxFgc(BLACK_CI);
    pxLine(x + 4 + tw, y + 4, x + 4 + tw, y1 - 4);
    pxFlsh();
  };
  draw();
  static bool registered = false;
  if (!registered) {
    registered = true;
    register_verb("edit", [](const ScriptStep&, const std::string&) { return false; });
  }
  for (;;) {
    Event e;
    g_handler_ran = false;
    WaitResult r = wait_event(e, call, {"edit"}, -1);
    if (r == WaitResult::Timeout) continue;
    if (r == WaitResult::Step) {
      const ScriptStep* st = peek_step();
      if (!st) continue;
      ScriptStep step = *st;
      pop_step();
      if (step.verb != "edit" || step.args.empty() || step.args.size() > 2 ||
          (step.args.size() == 2 && step.args[1] != "next"))
        step_fail(step, "edit VALUE [next]");
      text = step.args[0];
      result = step.args.size() == 2 ? 1 : 0;
      break;
    }
    set_mouse(e);
    if (e.type == EventType::Key) {
      int k = e.value;
      drop_key(k);
      if (k == 13) break;
      if (k == 9) {
        result = 1;
        break;
      }
      if (k == 27) {
        result = -1;
        break;
      }
      if (k == 8) {
        if (fresh) text.clear();
        else if (!text.empty()) text.pop_back();
      } else if (k >= 32 && k < 256 && k != 127) {
        if (fresh) text.clear();
        if (text.size() < 255) text.push_back(static_cast<char>(k));
      }
      fresh = false;
      draw();
    } else if (e.type == EventType::MouseDown && !inside(e.x, e.y, x, y, x1, y1)) {
      break;  // a click elsewhere takes the text
    }
  }
  put(x, y, x1, y1, below);
  pxFlsh();
  return result;
}

}  // namespace

int Short_Edit_Float(int x, int y, const char* format, double* value) {
  if (!value) return 0;
  std::string t = trimmed(format_value(format ? format : "%g", *value));
  int r = short_edit(x, y, format_width(format), t, "Short_Edit_Float");
  if (r < 0) return 0;
  double d;
  if (parse_number(t, &d)) *value = d;
  return r;
}

int Short_Edit_Text(int x, int y, char* buffer, int visible, int /*flags*/) {
  if (!buffer) return 0;
  int capacity = g_short_capacity > 0 ? g_short_capacity : std::max(1, visible) + 1;
  g_short_capacity = 0;
  std::string t(buffer, strnlen(buffer, capacity - 1));
  int r = short_edit(x, y, visible, t, "Short_Edit_Text");
  if (r < 0) return 0;
  size_t n = std::min(t.size(), static_cast<size_t>(capacity - 1));
  std::memcpy(buffer, t.data(), n);
  buffer[n] = '\0';
  return r;
}

void Set_Short_Edit_Text_Scrollmode(int capacity) { g_short_capacity = capacity; }

int Get_UserSelected_SpecialCharacter() {
  // The library's symbol bytes: Greek letters, signs and superscripts.
  static const unsigned char kChars[] = {0xBA, 0xBB, 0xBD, 0xBE, 0xC0, 0xB2, 0xC5, 0xC6, 0xCB, 0xCC, 0xD6, 0xDA,
                                         0xB0, 0xA3, 0x8C, 0x89, 0xEC, 0xF2, 0xF3, 0xFA, 0xFD, 0xF8, 0xB8, 0xBC};
  ensure_screen();
  constexpr int n = sizeof kChars, cols = 8;
  int w = cols * 30 + 20, h = ((n + cols - 1) / cols) * 28 + 70;
  int x0 = std::max(0, (NPIXEL_X - w) / 2), y0 = std::max(0, (NPIXEL_Y - h) / 2);
  Define_Prop_Sheet(x0, y0, x0 + w - 1, y0 + h - 1, 1, 0, "Sonderzeichen", n + 2, 0);
  for (int k = 0; k < n; ++k) {
    char t[2] = {static_cast<char>(kChars[k]), 0};
    Add_Single_Button_to_PS(x0 + 10 + (k % cols) * 30, y0 + 32 + (k / cols) * 28, 1, 1000 + kChars[k], t, nullptr, 0);
  }
  Add_Single_Button_to_PS(x0 + 10, y0 + h - 30, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Set_Windows_Break_Button(1);
  Activate_Prop_Sheet();
  int id = Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
  return id >= 1000 && id < 1256 ? id - 1000 : -1;
}

// ---- Tables ---------------------------------------------------------------------

int Add_Tabel_to_PS(int id, int rows, int activity) {
  Control* c = add_control(CtlKind::Tabel, 0, 0, -1, -1, activity, id);
  if (!c) return 0;
  c->lines = std::clamp(rows, 1, 200);
  return c->handle;
}

namespace {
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

int Add_Count_Column_to_Tabel(int table, int x, int y, int width) { return add_column(table, 0, x, y, width, nullptr); }
int Add_Doub_Column_to_Tabel(int table, int x, int y, int width, const char* format) {
  return add_column(table, 1, x, y, width, format);
}
int Add_Text_Column_to_Tabel(int table, int x, int y, int width) { return add_column(table, 2, x, y, width, nullptr); }

void Fill_Doub_Column_of_Tabel(int table, int column, int row, double value) {
  Control* t = tabel(table);
  if (!t || column < 0 || column >= static_cast<int>(t->cols.size()) || row < 0 || row > 100000) return;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  ensure_rows(*t, row + 1);
  t->cells[row][column] = buf;
  redraw(t);
}

void Fill_Text_Column_of_Tabel(int table, int column, int row, const char* text) {
  Control* t = tabel(table);
  if (!t || column < 0 || column >= static_cast<int>(t->cols.size()) || row < 0 || row > 100000) return;
  ensure_rows(*t, row + 1);
  t->cells[row][column] = text ? text : "";
  redraw(t);
}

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
  t->cell_text = t->cols[column].kind == 2 ? t->cells[row][column] : cell_shown(*t, row, column);
  return t->cell_text.c_str();
}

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
  if (s && s->focus.control == t) s->focus.control = nullptr;
  t->cells.clear();
  t->top = 0;
  redraw(t);
}
void Re_Check_Tabel(int table) {
  Control* t = tabel(table);
  if (!t) return;
  t->top = std::clamp(t->top, 0, std::max(0, static_cast<int>(t->cells.size()) + 1 - t->lines));
  redraw(t);
}
void Set_Column_Deactiv_Color(int table, int colour) {
  if (Control* t = tabel(table)) t->deact_colour = colour;
}
void Set_Tabel_Column_ReturnCode(int table, int column, int code) {
  Control* t = tabel(table);
  if (t && column >= 0 && column < static_cast<int>(t->cols.size())) t->cols[column].code = code;
}
void Set_Activity_of_Tabel(int table, int activity) { Change_Activity_PS(table, activity); }

// ---- Scrollable areas ----------------------------------------------------------------

int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int activity, int id, int step_x, int step_y,
                              PS_SCROLL_FCT draw, void* user, int frame) {
  Control* c = add_control(CtlKind::Scroll, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1),
                           activity, id);
  if (!c) return 0;
  c->step_x = step_x > 0 ? step_x : 10;
  c->step_y = step_y > 0 ? step_y : 10;
  c->draw = draw;
  c->user = user;
  c->frame = frame != 0;
  c->content_w = c->x1 - c->x0 + 1;
  c->content_h = c->y1 - c->y0 + 1;
  return c->handle;
}

namespace {
int add_slider(int area, bool vertical) {
  Control* a = find_control(area);
  if (!a || a->kind != CtlKind::Scroll) return 0;
  int& slot = vertical ? a->vslider : a->hslider;
  if (slot) return slot;
  Control* sl = nullptr;
  if (vertical) {
    a->x1 -= 17;
    sl = add_control(CtlKind::Slider, a->x1 + 1, a->y0, a->x1 + 17, a->y1, a->activity, 0);
  } else {
    a->y1 -= 17;
    sl = add_control(CtlKind::Slider, a->x0, a->y1 + 1, a->x1, a->y1 + 17, a->activity, 0);
    if (Control* v = find_control(a->vslider)) v->y1 = a->y1;
  }
  if (!sl) return 0;
  sl->area = a->handle;
  sl->vertical = vertical;
  slot = sl->handle;
  return sl->handle;
}
}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return add_slider(area, true); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return add_slider(area, false); }
void Set_VSlider_Speed(int slider, double speed, double) {
  if (Control* c = find_control(slider)) c->speed = speed;
}
void Set_HSlider_Speed(int slider, double speed, double) {
  if (Control* c = find_control(slider)) c->speed = speed;
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
  Control* a = find_control(area);
  if (!a || a->kind != CtlKind::Scroll) return;
  a->content_w = std::max(0, width);
  a->content_h = std::max(0, height);
  scroll_area_to(*a, a->sx, a->sy);
}

void Set_Scrollable_Area_PS(int area, int x, int y) {
  Control* a = find_control(area);
  if (a && a->kind == CtlKind::Scroll) scroll_area_to(*a, x, y);
}

void Inquire_Scrollable_Area_PS(int area, int* x, int* y) {
  Control* a = find_control(area);
  bool ok = a && a->kind == CtlKind::Scroll;
  if (x) *x = ok ? a->sx : 0;
  if (y) *y = ok ? a->sy : 0;
}

void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int, int, int, int) {
  Control* a = find_control(area);
  if (!a || a->kind != CtlKind::Scroll) return;
  a->x0 = std::min(x0, x1);
  a->y0 = std::min(y0, y1);
  a->x1 = std::max(x0, x1);
  a->y1 = std::max(y0, y1);
  if (Control* v = find_control(a->vslider)) {
    a->x1 -= 17;
    v->x0 = a->x1 + 1;
    v->x1 = a->x1 + 17;
    v->y0 = a->y0;
    v->y1 = a->y1;
  }
  if (Control* h = find_control(a->hslider)) {
    a->y1 -= 17;
    h->x0 = a->x0;
    h->x1 = a->x1;
    h->y0 = a->y1 + 1;
    h->y1 = a->y1 + 17;
    if (Control* v = find_control(a->vslider)) v->y1 = a->y1;
  }
  scroll_area_to(*a, a->sx, a->sy);
}

void Refresh_Scrollable_Area_PS(int area) {
  Control* a = find_control(area);
  if (a && a->kind == CtlKind::Scroll) scroll_area_to(*a, a->sx, a->sy);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
  if (Control* a = find_control(area)) a->frame = flag != 0;
}
