// The keyboard's place on a property sheet: Tab moves it from control to
// control and a dotted frame around the control shows where it stands.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/window/internal.h"
#include "platform/window/keyboard.h"
#include "platform/window/movewin.h"
#include "platform/window/sheet_parts.h"

namespace zw {
namespace {

bool takes_keys(const Control& c) {
  if (c.activity != 1) return false;
  switch (c.kind) {
    case CtlKind::Button:
    case CtlKind::Help:
    case CtlKind::Logical:
    case CtlKind::Radio:
    case CtlKind::Float:
    case CtlKind::Text:
    case CtlKind::StringList:
    case CtlKind::SymbolList:
    case CtlKind::Slider:
    case CtlKind::Slide:
      return true;
    case CtlKind::Tabel:
      return std::any_of(c.cols.begin(), c.cols.end(), [](const TabelColumn& col) { return col.editable(); });
    case CtlKind::Register:
      // A strip with a tab to change to.
      return std::count_if(c.members.begin(), c.members.end(),
                           [](const Member& m) { return m.flag == 1 && m.x1 > m.x0; }) > 1;
    case CtlKind::Escape:
      return c.key_region;
    default:
      return false;
  }
}

bool is_key_region(const Control* c) { return c && c->kind == CtlKind::Escape && c->key_region; }

// A key for the program's own controls in an escape area: the area reports
// and the key waits for getkey.
void hand_to_program(Sheet& s, Control& c, int key) {
  report(s, c);
  apply_event({EventType::Key, 0, 0, 0, key, 0});
}

bool is_field(const Control& c) { return c.kind == CtlKind::Float || c.kind == CtlKind::Text; }

// A table frames its cell and a scroll slider marks its thumb when drawn
// with the place: a slider stands beside a picture that its moves redraw,
// so a frame round it would be drawn over.
bool marks_itself(const Control& c) { return c.kind == CtlKind::Tabel || c.kind == CtlKind::Slider; }

// The frame two pixels around the control, inside the sheet; an escape
// area's program shows its own.
void show_frame(Sheet& s, Control& c) {
  KeyFocus& k = s.key_focus;
  k.control = &c;
  if (is_key_region(&c) || marks_itself(c)) {
    k.x1 = k.x0 - 1;
    if (c.kind == CtlKind::Slider && s.active) {
      draw_control(s, c);
      pxFlsh();
    }
    return;
  }
  int x0 = c.x0, y0 = c.y0, x1 = c.x1, y1 = c.y1;
  if (c.kind == CtlKind::Register && c.selected >= 1 && c.selected <= static_cast<int>(c.members.size())) {
    // A register shows the place on its chosen tab, not round the page.
    const Member& m = c.members[static_cast<size_t>(c.selected - 1)];
    x0 = m.x0 + 2, x1 = m.x1 - 2, y0 = c.base_y - tab_row(c) + 3, y1 = c.base_y - 2;
  }
  k.x0 = std::max(x0 - 2, s.x0 + 1);
  k.y0 = std::max(y0 - 2, s.y0 + 1);
  k.x1 = std::min(x1 + 2, s.x1 - 1);
  k.y1 = std::min(y1 + 2, s.y1 - 1);
  if (k.x1 < k.x0 || k.y1 < k.y0) return;
  k.edges[0] = grab(k.x0, k.y0, k.x1, k.y0);
  k.edges[1] = grab(k.x0, k.y1, k.x1, k.y1);
  k.edges[2] = grab(k.x0, k.y0, k.x0, k.y1);
  k.edges[3] = grab(k.x1, k.y0, k.x1, k.y1);
  ViewScope vs;
  clip_to_sheet(s);
  dotted_frame(k.x0, k.y0, k.x1, k.y1);
  pxFlsh();
}

void hide_frame(Sheet& s) {
  KeyFocus& k = s.key_focus;
  if (k.control && marks_itself(*k.control)) {
    // Drawn again without its mark.
    Control* marked = k.control;
    k = KeyFocus{};
    if (s.active) {
      draw_control(s, *marked);
      pxFlsh();
    }
    return;
  }
  if (k.control && k.x1 >= k.x0 && k.y1 >= k.y0) {
    put(k.x0, k.y0, k.x1, k.y0, k.edges[0]);
    put(k.x0, k.y1, k.x1, k.y1, k.edges[1]);
    put(k.x0, k.y0, k.x0, k.y1, k.edges[2]);
    put(k.x1, k.y0, k.x1, k.y1, k.edges[3]);
    pxFlsh();
  }
  k = KeyFocus{};
}

// Up or Down in a list: the choice moves to the next entry (no separator),
// kept in view, and the list reports as after a click.
bool move_list_choice(Sheet& s, Control& c, int step) {
  if (!c.ivar) return false;
  const int n = static_cast<int>(c.items.size());
  int row = std::clamp(*c.ivar, -1, n);
  do row += step;
  while (row >= 0 && row < n && c.items[static_cast<size_t>(row)].separator);
  if (row < 0 || row >= n) return true;
  *c.ivar = row;
  c.top = std::clamp(c.top, std::max(0, row - c.lines + 1), row);
  draw_control(s, c);
  report(s, c);
  c.reported_by_key = true;
  pxFlsh();
  return true;
}

// The arrow keys in a symbol list: the choice moves to the next symbol (Right
// or Down) or the previous one (Left or Up), stopping at the ends, and the
// list reports as after a click on the symbol.
bool move_symbol_choice(Sheet& s, Control& c, int key) {
  constexpr int left = 331, right = 333;
  if (!c.ivar || (key != left && key != right && key != QMU_KEY_UP && key != QMU_KEY_DOWN)) return false;
  const int n = c.value;
  const int k = std::clamp(*c.ivar + (key == right || key == QMU_KEY_DOWN ? 1 : -1), 0, std::max(0, n - 1));
  if (n <= 0 || k == *c.ivar) return true;
  *c.ivar = k;
  // Kept in view: the row of the symbol lies among the lines shown.
  const int row = k / std::max(1, c.columns);
  c.top = std::clamp(c.top, std::max(0, row - c.lines + 1), row);
  draw_control(s, c);
  report(s, c);
  c.reported_by_key = true;
  pxFlsh();
  return true;
}

}  // namespace

void dotted_frame(int x0, int y0, int x1, int y1) {
  pxFgc(pal().text);
  for (int x = x0; x <= x1; x += 2) pxDot(x, y0), pxDot(x, y1);
  for (int y = y0; y <= y1; y += 2) pxDot(x0, y), pxDot(x1, y);
}

bool move_key_focus(Sheet& s, Control* from, int step, bool wrap) {
  std::vector<Control*> order;
  for (auto& c : s.controls)
    if (takes_keys(*c)) order.push_back(c.get());
  const auto at = std::find(order.begin(), order.end(), from);
  const int n = static_cast<int>(order.size());
  int k = at == order.end() ? (step > 0 ? 0 : n - 1) : int(at - order.begin()) + step;
  if (!wrap && (k < 0 || k >= n)) return false;
  hide_frame(s);
  if (order.empty()) return false;
  Control& c = *order[static_cast<size_t>((k + n) % n)];
  show_frame(s, c);
  if (is_field(c)) start_focus(s, c);
  if (c.kind == CtlKind::Tabel) tabel_key_arrive(c, step);
  return true;
}

bool range_key(int key, int value, int least, int greatest, int step, int page, int* to) {
  constexpr int home = 327, end = 335, page_up = 329, page_down = 337, left = 331, right = 333;
  switch (key) {
    case left:
    case QMU_KEY_UP: value -= step; break;
    case right:
    case QMU_KEY_DOWN: value += step; break;
    case page_up: value -= page; break;
    case page_down: value += page; break;
    case home: value = least; break;
    case end: value = greatest; break;
    default: return false;
  }
  *to = std::clamp(value, least, std::max(least, greatest));
  return true;
}

void drop_key_focus(Sheet& s) { hide_frame(s); }

void click_key_focus(Sheet& s, Control* pressed) {
  hide_frame(s);
  if (!s.own_window) drop_move_win_key_focus();
  // A key-taking escape area, and a table whose cell the click opens, take
  // the keys after the click.
  if (pressed && pressed->activity == 1 && (is_key_region(pressed) || (pressed->kind == CtlKind::Tabel && takes_keys(*pressed))))
    show_frame(s, *pressed);
  // No cell has the place until the click opens one.
  s.key_focus.col = -1;
}

}  // namespace zw

int Key_Focus_Escape_Area(void) {
  const zw::Sheet* s = zw::current_sheet();
  const zw::Control* c = s ? s->key_focus.control : nullptr;
  return c && c->kind == zw::CtlKind::Escape && c->key_region ? c->handle : 0;
}

int Key_to_Prop_Sheet(int key) {
  zw::Sheet* s = zw::current_sheet();
  if (!s || s->focus.control) return 0;
  return zw::key_focus_key(*s, key) ? 1 : 0;
}

void Set_Escape_Area_Enter_To_Sheet(int area) {
  zw::Control* c = zw::find_control(area);
  if (c && c->kind == zw::CtlKind::Escape && c->key_region) c->enter_to_sheet = true;
}

int Escape_Area_Enter_To_Sheet(int area) {
  const zw::Control* c = zw::find_control(area);
  return c && c->kind == zw::CtlKind::Escape && c->enter_to_sheet ? 1 : 0;
}

int Stringlist_Chosen_By_Key_PS(int list) {
  const zw::Control* c = zw::find_control(list);
  return c && c->kind == zw::CtlKind::StringList && c->reported_by_key ? 1 : 0;
}

void Set_Key_Focus_of_PS(int control) {
  zw::Sheet* s = zw::current_sheet();
  zw::Control* c = zw::find_control(control);
  if (!s || !c || s->key_focus.control == c || zw::sheet_of(c) != s) return;
  zw::click_key_focus(*s, c);
  // Any other control that takes keys (the button a sheet offers first)
  // is framed as Tab would frame it.
  if (!s->key_focus.control && zw::takes_keys(*c)) zw::show_frame(*s, *c);
}

void Pass_Key_Focus_of_PS(int step) {
  zw::Sheet* s = zw::current_sheet();
  if (!s || !s->key_focus.control) return;
  zw::move_key_focus(*s, s->key_focus.control, step < 0 ? -1 : 1);
}

namespace zw {

bool key_focus_key(Sheet& s, int key, bool wrap) {
  // A sheet whose program reads the keys itself keeps them.
  if (s.key_code) return false;
  Control* c = s.key_focus.control;
  const bool in_region = is_key_region(c) && c->activity == 1;
  // Set after a field of the region ended its edit with Enter, for the one
  // key that follows.
  const bool enter_to_sheet = c && std::exchange(c->enter_to_sheet, false);
  // A table moves the place among its cells first.
  if (c && c->kind == CtlKind::Tabel && c->activity == 1 && tabel_key(s, *c, key)) return true;
  if (key == 9 || key == QMU_KEY_SHIFT_TAB) {
    // Inside an escape area the program moves on (and passes the place
    // back at the area's end); arriving there, it takes the first step.
    if (!in_region && !move_key_focus(s, c, key == 9 ? 1 : -1, wrap) && !wrap) return false;
    if (is_key_region(s.key_focus.control)) hand_to_program(s, *s.key_focus.control, key);
    return true;
  }
  if (!c || c->activity != 1) return false;
  switch (c->kind) {
    case CtlKind::Escape:
      // The program takes every key but the sheet's own (Esc, F1, the
      // pages), and drops what it does not use.
      if (!in_region || key == 27 || key == 315 || key == 329 || key == 337) return false;
      // The Enter after a field's Enter is the sheet's OK; on a sheet
      // without one it has nothing to do and goes, never left for a
      // later read that would take it for a key of its own.
      if (key == 13 && enter_to_sheet) return !s.ok_code && !s.face_ok_code;
      hand_to_program(s, *c, key);
      return true;
    case CtlKind::Button:
    case CtlKind::Help:
      if (key != ' ' && key != 13) return false;
      activate_button(s, *c);
      return true;
    case CtlKind::Logical:
    case CtlKind::Radio:
      // Enter stays the sheet's OK.
      if (key != ' ') return false;
      activate_button(s, *c);
      return true;
    case CtlKind::StringList:
      if (key == 328 || key == 336) return move_list_choice(s, *c, key == 336 ? 1 : -1);
      return false;
    case CtlKind::SymbolList:
      return move_symbol_choice(s, *c, key);
    case CtlKind::Slider:
      return slider_key(s, *c, key);
    case CtlKind::Slide:
      return slide_key(s, *c, key);
    case CtlKind::Register: {
      // The space bar turns to the next tab (round the strip), Right and
      // Left to the next and the previous; the place stays on the strip,
      // framed on the new tab. Enter leaves the page shown: it stays the
      // sheet's OK.
      if (key != ' ' && key != 331 && key != 333) return false;
      hide_frame(s);
      step_register(s, *c, key == 331 ? -1 : 1);
      show_frame(s, *c);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace zw
