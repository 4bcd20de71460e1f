// Property sheets: number and text fields, their keyboard editing (also of
// table cells), and the short edits of fields a program draws itself.
#include "platform/window/sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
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
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_bounds.h"
#include "platform/window/sheet_parts.h"
#include "platform/window/line_edit.h"
#include "platform/window/short_edit.h"

namespace zw {

std::string display_text(const Control& c) {
  if (c.kind == CtlKind::Float && c.dvar) return format_value(c.format, *c.dvar);
  if (c.kind == CtlKind::Text && c.cvar) return std::string(c.cvar, strnlen(c.cvar, c.capacity));
  return c.text;
}

// ---- Focus (keyboard editing of fields and cells) ------------------------------------

void start_focus(Sheet& s, Control& c, int row, int col) {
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
  // A table cell opens with its text selected, as the fields of the view
  // areas do: the first key replaces it. In the automatic edit mode a
  // number field's first key replaces its number too.
  s.focus.fresh = c.kind == CtlKind::Tabel || (s.auto_mode && c.kind == CtlKind::Float);
  s.focus.caret = s.focus.buffer.size();
  draw_control(s, c);
  pxFlsh();
}

int width_of(const std::string& t, size_t n) {
  FontScope f(0x1000);
  return n == 0 ? 0 : pxTextWidth(t.c_str(), static_cast<int>(std::min(n, t.size())));
}

namespace {
// Text pixels a field shows.
int field_room(const Control& c) {
  int fx1 = c.has_step ? c.x1 - kArrowW : c.x1;
  return fx1 - 2 - (c.x0 + 4);
}

// Where an edited text starts: moved left as far as needed to keep the
// caret inside the field.
int edit_origin(const Control& c, const std::string& t, size_t caret) {
  return c.x0 + 4 - std::max(0, width_of(t, caret) - field_room(c));
}
}  // namespace

void place_caret(Sheet& s, int x) {
  Control* c = s.focus.control;
  if (!c || c->kind == CtlKind::Tabel) return;
  const std::string& t = s.focus.buffer;
  int origin = edit_origin(*c, t, s.focus.caret);
  size_t k = 0;
  // the character boundary nearest to x
  while (k < t.size() && x >= origin + (width_of(t, k) + width_of(t, k + 1)) / 2) ++k;
  s.focus.caret = k;
  s.focus.fresh = false;
  draw_control(s, *c);
  pxFlsh();
}

namespace {
// What the status strip says when a field refuses a key because it is full.
std::string full_field_text(int limit) {
  return "Das Feld fasst höchstens " + std::to_string(limit) + " Zeichen.";
}
}  // namespace

int field_limit(const Sheet& s) {
  const Control* c = s.focus.control;
  if (!c) return 0;
  if (c->kind == CtlKind::Text) return std::max(0, c->capacity - 1);
  if (c->kind == CtlKind::Tabel) return std::max(1, c->cols[s.focus.col].width);
  return 40;
}

namespace {
// A number field or number cell given a text that is no number keeps its
// value, and the status line says so (a value left empty stays empty).
void refuse_text(const std::string& typed, const std::string& kept) {
  const size_t a = kept.find_first_not_of(' '), b = kept.find_last_not_of(' ');
  const std::string shown = a == std::string::npos ? "" : kept.substr(a, b - a + 1);
  const std::string text = "HINWEIS: Die Eingabe: \"" + typed + "\" ist keine Zahl, " +
                           (shown.empty() ? std::string("das Feld bleibt leer") : "der Wert " + shown + " bleibt") + ".";
  PrintMessage(text.c_str());
}
}  // namespace

// Ends the edit: with commit the value goes into the variable and the control
// reports. Returns true when it reported.
bool end_focus(Sheet& s, bool commit) {
  Control* c = s.focus.control;
  if (!c) return false;
  // The note of a full field goes with the edit.
  if (status_line() == full_field_text(field_limit(s))) PrintMessage(nullptr);
  s.focus.control = nullptr;
  bool reported = false;
  if (commit) {
    if (c->kind == CtlKind::Float && c->dvar) {
      double d;
      // A refused text or value keeps the field's value; the refusal has
      // said why in the status line.
      if (take_typed_number(*c, s.focus.buffer, &d)) {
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
      double d;
      if (set_cell(*c, s.focus.row, s.focus.col, s.focus.buffer)) {
        int code = c->cols[s.focus.col].code;
        report(s, *c, code);
        reported = true;
      } else if (c->cols[s.focus.col].editable() && c->cols[s.focus.col].kind == 1 && !parse_number(s.focus.buffer, &d)) {
        const bool row_there = s.focus.row < static_cast<int>(c->cells.size());
        refuse_text(s.focus.buffer, row_there ? cell_shown(*c, s.focus.row, s.focus.col) : "");
      }
    }
  }
  if (s.active) {
    draw_control(s, *c);
    pxFlsh();
  }
  return reported;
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
        if (c->cols[k].editable()) {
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
  if (c->kind == CtlKind::Tabel && key == 338) {
    // Insert adds a row below the cell's.
    const int row = s.focus.row;
    s.focus.control = nullptr;
    c->cells.insert(c->cells.begin() + std::min<size_t>(row + 1, c->cells.size()),
                    std::vector<std::string>(c->cols.size()));
    report(s, *c);
    draw_control(s, *c);
    pxFlsh();
    return true;
  }
  const size_t limit = static_cast<size_t>(std::max(0, field_limit(s)));
  // Other keys are swallowed by the field.
  if (edit_line_key(s.focus.buffer, s.focus.caret, s.focus.fresh, key, limit) == LineKey::Full)
    PrintMessage(full_field_text(field_limit(s)).c_str());  // refused, and said so
  draw_control(s, *c);
  pxFlsh();
  return true;
}

namespace {

void step_float(Sheet& s, Control& c, int dir) {
  if (!c.dvar) return;
  double v = *c.dvar + dir * c.sstep;
  if (c.smax >= c.smin) v = std::clamp(v, c.smin, c.smax);
  *c.dvar = v;
  report(s, c);
  draw_control(s, c);
  pxFlsh();
}
}  // namespace

std::string overflow_mark(int room) {
  FontScope f(0x1000);
  int w = std::max(1, pxTextWidth("#", 1));
  return std::string(static_cast<size_t>(std::max(1, room / w)), '#');
}

void draw_field(Sheet& s, Control& c, bool grey) {
  bool focused = s.focus.control == &c;
  int fx1 = c.has_step ? c.x1 - kArrowW : c.x1;
  pxFgc(grey ? pal().face : pal().edit_bg);
  pxRect(c.x0, c.y0, fx1, c.y1);
  bevel(c.x0, c.y0, fx1, c.y1, false);
  std::string t = focused ? s.focus.buffer : display_text(c);
  clip_view(c.x0 + 2, c.y0 + 1, fx1 - 2, c.y1 - 1);
  int by = base_line(c.y0, c.y1 - c.y0 + 1);
  int room = fx1 - 2 - (c.x0 + 4);  // text pixels the field shows
  int tw = 0;
  {
    FontScope f(0x1000);
    tw = pxTextWidth(t.c_str(), static_cast<int>(t.size()));
  }
  // While edited, the text moves left as far as the caret needs.
  size_t caret = focused ? std::min(s.focus.caret, t.size()) : 0;
  int tx = focused ? edit_origin(c, t, caret) : c.x0 + 4;
  if (!focused && c.kind == CtlKind::Float && tw > room) {
    // A number cut to the field would read as a wrong value: the field
    // shows the overflow mark instead; an edit shows the whole number.
    t = overflow_mark(room);
  }
  if (focused && s.focus.fresh && !t.empty()) {
    pxFgc(select_colour());
    pxRect(std::max(c.x0 + 3, tx - 1), c.y0 + 3, tx + tw, c.y1 - 3);
    text_at(tx, by, t, select_text_colour());
  } else {
    text_at(tx, by, t, grey ? pal().disabled : pal().edit_text);
    if (focused) {
      int cx = tx + width_of(t, caret);
      pxFgc(BLACK_CI);
      pxLine(cx, c.y0 + 4, cx, c.y1 - 4);
    }
  }
  sheet_view();
  if (c.has_step) {
    int ax0 = fx1 + 1, my = (c.y0 + c.y1) / 2;
    pxFgc(pal().button);
    pxRect(ax0, c.y0, c.x1, c.y1);
    bevel(ax0, c.y0, c.x1, my, true);
    bevel(ax0, my + 1, c.x1, c.y1, true);
    int mx = (ax0 + c.x1) / 2;
    pxFgc(grey ? pal().disabled : BLACK_CI);
    int ux[3] = {mx - 3, mx + 3, mx}, uy[3] = {my - 3, my - 3, my - 6};
    pxFill(3, ux, uy);
    int dxs[3] = {mx - 3, mx + 3, mx}, dys[3] = {my + 4, my + 4, my + 7};
    pxFill(3, dxs, dys);
  }
}

void press_field(Sheet& s, Control& c, int x, int y) {
  if (c.kind == CtlKind::Float && c.has_step && x > c.x1 - kArrowW) {
    step_float(s, c, y < (c.y0 + c.y1) / 2 ? 1 : -1);
  } else {
    start_focus(s, c);
    // in the automatic mode the number stays selected for the first key
    if (!s.focus.fresh) place_caret(s, x);
  }
}

bool parse_number(const std::string& text, double* out) {
  std::string t = text;
  std::replace(t.begin(), t.end(), ',', '.');
  const size_t a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return false;
  t.erase(t.find_last_not_of(" \t") + 1);
  // A decimal number only: a sign, digits with at most one point, and a
  // decimal exponent; no hexadecimal ("0x10"), no "nan" or "inf", which
  // strtod would take too.
  const char* p = t.c_str() + a;
  const char* q = p;
  if (*q == '+' || *q == '-') ++q;
  int digits = 0;
  while (std::isdigit(static_cast<unsigned char>(*q))) ++q, ++digits;
  if (*q == '.') ++q;
  while (std::isdigit(static_cast<unsigned char>(*q))) ++q, ++digits;
  if (digits == 0) return false;
  if (*q == 'e' || *q == 'E') {
    ++q;
    if (*q == '+' || *q == '-') ++q;
    if (!std::isdigit(static_cast<unsigned char>(*q))) return false;
    while (std::isdigit(static_cast<unsigned char>(*q))) ++q;
  }
  if (*q != '\0') return false;
  const double d = std::strtod(p, nullptr);
  if (!std::isfinite(d)) return false;
  // "-0" is zero: a field shows it as "0.00", not "-0.00".
  *out = d == 0.0 ? 0.0 : d;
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
int format_width(const char* format) {
  if (!format) return 8;
  const char* p = std::strchr(format, '%');
  if (!p) return 8;
  ++p;
  while (*p && std::strchr("-+ #0", *p)) ++p;
  int w = std::atoi(p);
  return w > 0 && w < 60 ? w : 8;
}

bool take_typed_number(const Control& c, const std::string& text, double* value) {
  const double kept = c.dvar ? *c.dvar : 0.0;
  double d;
  if (!parse_number(text, &d)) {
    Refuse_Typed_Text(text.c_str(), c.format.c_str(), kept);
    return false;
  }
  if (!c.bound_name.empty() && !Take_Value_In_Bounds(c.bound_name.c_str(), d, c.smin, c.smax, c.format.c_str(), kept))
    return false;
  Clear_Typed_Refusal();
  *value = d;
  return true;
}

}  // namespace zw

using namespace zw;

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

namespace {
// The last refusal of a typed number, as the status line shows it.
std::string g_refusal;
void refuse(const std::string& text) {
  PrintMessage(text.c_str());
  g_refusal = status_line();
}
// The value as the field's format shows it, without its padding.
std::string shown_value(const char* format, double value) {
  std::string text = format_value(format ? format : "%g", value);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}
}  // namespace

bool Take_Value_In_Bounds(const char* name, double value, double lower, double upper, const char* format,
                          double kept) {
  // Compared at the decimals the field shows, as the user reads it.
  const int decimals = Printf_Decimals(format ? format : "%g");
  const double shown = std::pow(10.0, decimals);
  const bool above = std::round((value - upper) * shown) > 0, below = std::round((value - lower) * shown) < 0;
  if (!above && !below) return true;
  char bound[64];
  std::snprintf(bound, sizeof bound, "%.*f", decimals, above ? upper : lower);
  refuse(std::string(name && *name ? name : "Die Eingabe") + " darf den Wert " + bound +
         (above ? " nicht überschreiten" : " nicht unterschreiten") + ", der Wert " + shown_value(format, kept) +
         " bleibt");
  return false;
}

void Refuse_Typed_Text(const char* typed, const char* format, double kept) {
  std::string text = typed ? typed : "";
  text.erase(0, text.find_first_not_of(' '));
  refuse("\"" + text + "\" ist keine Zahl, der Wert " + shown_value(format, kept) + " bleibt");
}

void Clear_Typed_Refusal() {
  if (!g_refusal.empty() && status_line() == g_refusal) PrintMessage(nullptr);
  g_refusal.clear();
}

void Bound_Float_of_PS(int field, const char* name) {
  Control* c = find_control(field);
  if (c && c->kind == CtlKind::Float && c->has_step) c->bound_name = name && *name ? name : "Die Eingabe";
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

// ---- Short edits -------------------------------------------------------------------------

namespace {

// The capacity asked for the next text edit (0: the field's width), and the
// text of the last number edit when it was no number.
struct Short_Edit {
  int capacity = 0;
  bool refused_on = false;
  std::string refused;
};
Short_Edit SE;

// A modal one-field editor; returns 0 done, 1 next field, 2 previous field,
// -1 cancelled.
int short_edit(int x, int y, int chars, std::string& text, const char* call) {
  ensure_screen();
  LAST_SHEET_EDIT_KEY = 0;
  int w = std::max(1, chars) * char_width() + 10;
  int x1 = x + w - 1, y1 = y + kFieldH - 1;
  std::vector<unsigned> below = grab(x, y, x1, y1);
  bool fresh = true;
  size_t caret = text.size();
  int result = 0;
  auto draw = [&] {
    ViewScope vs;
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(pal().edit_bg);
    pxRect(x, y, x1, y1);
    pxFgc(select_colour());
    pxFrame(x, y, x1, y1);
    pxView(x + 2, y + 1, x1 - 2, y1 - 1);
    int tw = 0;
    {
      FontScope f(0x1000);
      tw = pxTextWidth(text.c_str(), static_cast<int>(text.size()));
    }
    // A text wider than the box moves left so that the caret is seen.
    // While the text is selected (the first key replaces it) it shows so,
    // as a field does.
    const int cx = width_of(text, caret);
    const int tx = x + 4 - std::max(0, cx - (x1 - 4 - (x + 4)));
    if (fresh && !text.empty()) {
      pxFgc(select_colour());
      pxRect(std::max(x + 3, tx - 1), y + 3, tx + tw, y1 - 3);
      text_at(tx, base_line(y, kFieldH), text, select_text_colour());
    } else {
      text_at(tx, base_line(y, kFieldH), text, pal().edit_text);
    }
    pxFgc(BLACK_CI);
    pxLine(tx + cx, y + 4, tx + cx, y1 - 4);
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
    handler_ran() = false;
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
      LAST_SHEET_EDIT_KEY = k;
      if (k == 13 || k == QMU_KEY_UP || k == QMU_KEY_DOWN) break;  // Enter, Up, Down take the text
      if (k == 9 || k == QMU_KEY_SHIFT_TAB) {
        result = k == 9 ? 1 : 2;
        break;
      }
      if (k == 27) {
        result = -1;
        break;
      }
      // The opened text stays selected until a key edits it.
      edit_line_key(text, caret, fresh, k, 255);
      draw();
    } else if ((e.type == EventType::MouseDown || e.type == EventType::DoubleClick) &&
               !inside(e.x, e.y, x, y, x1, y1)) {
      // A click elsewhere takes the text and then does what it does there
      // (opens the field it hit, presses the button): the press goes back to
      // the queue for the program's next wait, and the button counts as up
      // until that wait takes it again.
      push_event_back(e);
      (e.button == 2 ? M_RIGHT : M_LEFT) = 0;
      break;
    }
  }
  put(x, y, x1, y1, below);
  pxFlsh();
  return result;
}
}  // namespace

int Short_Edit_Float(int x, int y, const char* format, double* value) {
  if (!value) return 0;
  SE.refused_on = false;
  std::string t = trimmed(format_value(format ? format : "%g", *value));
  int r = short_edit(x, y, format_width(format), t, "Short_Edit_Float");
  if (r < 0) return 0;
  double d;
  if (parse_number(t, &d))
    *value = d;
  else
    SE.refused_on = true, SE.refused = trimmed(t);
  return r;
}

const char* Short_Edit_Refused_Text() { return SE.refused_on ? SE.refused.c_str() : nullptr; }

int Short_Edit_Text(int x, int y, char* buffer, int visible, int /*flags*/) {
  if (!buffer) return 0;
  int capacity = SE.capacity > 0 ? SE.capacity : std::max(1, visible) + 1;
  SE.capacity = 0;
  std::string t(buffer, strnlen(buffer, capacity - 1));
  int r = short_edit(x, y, visible, t, "Short_Edit_Text");
  if (r < 0) return 0;
  size_t n = std::min(t.size(), static_cast<size_t>(capacity - 1));
  std::memcpy(buffer, t.data(), n);
  buffer[n] = '\0';
  return r;
}

void Set_Short_Edit_Text_Scrollmode(int capacity) { SE.capacity = capacity; }

