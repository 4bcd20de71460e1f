// The keyboard focus of a view area: Tab and Shift+Tab move it through the
// controls, the space bar works the focused one as a click would.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/sheet.h"
#include "platform/window/keyboard.h"
#include "stelvo/dialogs/view_area_focus.h"
#include "stelvo/dialogs/view_area_internal.h"

using namespace view_area;

namespace {

// Which element holds the focus, told by what it is bound to, so that the
// element is found again after the area was laid out anew.
struct Focus_Key {
  int kind = 0;                 // 0: nothing focused
  const void* bound = nullptr;  // its variable, number, buffer or target
  intptr_t detail = 0;          // radio: its value; hot area: its data; button: its id
  int index = -1;               // its place among the focusable elements
};
struct Focus {
  bool on = false;
  Focus_Key key;
  int escape_area = 0;  // the sheet's escape area that hands the area its keys
  bool field_tab_follows_controls = false;
};
Focus g_focus[MAX_SCROLLABLE_VIEW_AREAS];

// The area's entry and its focus record; the index is the area's.
int index_of(const Scrollable_View_Area* a) {
  for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i)
    if (used(i) == a) return i;
  return -1;
}
Focus* focus_of(const Scrollable_View_Area* a) {
  const int i = index_of(a);
  return i < 0 ? nullptr : &g_focus[i];
}

bool focusable(const View_Area_Element* e) {
  switch (e->kind) {
    case VIEW_ELEM_CHECKBOX:
    case VIEW_ELEM_RADIO:
    case VIEW_ELEM_FLOAT:
    case VIEW_ELEM_TEXT_FIELD:
    case VIEW_ELEM_CHOICE:
    case VIEW_ELEM_LIST:
    case VIEW_ELEM_BUTTON:
      return true;
    case VIEW_ELEM_HOT_AREA:
      return e->data3 != nullptr;  // only one that a click acts on
    default:
      return false;
  }
}

Focus_Key key_of(const View_Area_Element* e, int index) {
  Focus_Key k;
  k.kind = e->kind, k.index = index;
  switch (e->kind) {
    case VIEW_ELEM_FLOAT: k.bound = e->number; break;
    case VIEW_ELEM_TEXT_FIELD: k.bound = e->text; break;
    case VIEW_ELEM_HOT_AREA: k.bound = e->data3, k.detail = reinterpret_cast<intptr_t>(e->data2); break;
    case VIEW_ELEM_RADIO: k.bound = e->value, k.detail = e->param1; break;
    case VIEW_ELEM_BUTTON: k.bound = e->value, k.detail = e->font; break;
    default: k.bound = e->value; break;
  }
  return k;
}

bool same(const Focus_Key& a, const Focus_Key& b) {
  return a.kind == b.kind && a.bound == b.bound && a.detail == b.detail;
}

// Where an element stands for the reading order: its left edge and its top
// and bottom (content coordinates), as its focus frame has them; from its
// place alone, so that no bound variable (an enable flag) is read.
void order_box(const View_Area_Element* e, int r[4]) {
  const int x = e->x0, y = e->y0;
  switch (e->kind) {
    case VIEW_ELEM_CHECKBOX:
    case VIEW_ELEM_RADIO: r[0] = x - 20, r[1] = y - 11, r[3] = y + 3; break;
    case VIEW_ELEM_FLOAT:
    case VIEW_ELEM_TEXT_FIELD:
    case VIEW_ELEM_CHOICE: r[0] = x - 7, r[1] = y - 13, r[3] = y + 5; break;
    case VIEW_ELEM_LIST: r[0] = x, r[1] = y, r[3] = y + e->y1 + 5; break;
    default: r[0] = std::min(x, e->x1), r[1] = std::min(y, e->y1), r[3] = std::max(y, e->y1); break;
  }
  r[2] = r[0];
}

// The focusable elements in reading order: row by row from the top, and
// left to right within a row, whatever order they were added in. Elements
// whose heights overlap by a few pixels or more share a row (a chain of
// overlaps, as arrows drawn on a slant; frames that merely touch do not);
// a tall element (a list) joins a row without stretching it.
std::vector<View_Area_Element*> controls(Scrollable_View_Area* a) {
  struct Placed {
    View_Area_Element* e;
    int r[4];
    int row = 0;
  };
  std::vector<Placed> p;
  for (View_Area_Element* e = a->first; e; e = e->next)
    if (focusable(e)) {
      p.push_back({e, {}, 0});
      order_box(e, p.back().r);
    }
  std::stable_sort(p.begin(), p.end(), [](const Placed& l, const Placed& r) { return l.r[1] < r.r[1]; });
  constexpr int kTallRow = 48, kOverlap = 5;
  int row = 0, bottom = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    if (i > 0 && p[i].r[1] > bottom - kOverlap) ++row;
    bottom = std::max(i > 0 ? bottom : 0, p[i].r[1] + std::min(p[i].r[3] - p[i].r[1], kTallRow));
    p[i].row = row;
  }
  std::stable_sort(p.begin(), p.end(),
                   [](const Placed& l, const Placed& r) { return l.row != r.row ? l.row < r.row : l.r[0] < r.r[0]; });
  std::vector<View_Area_Element*> v;
  v.reserve(p.size());
  for (const Placed& k : p) v.push_back(k.e);
  return v;
}

// The place of the focused element among the controls: found by what it is
// bound to (the place it had first, where several share their binding, as
// the load arrows of the main screen), else (bound anew, say after a change
// of page layout) its old place while that holds an enabled control; -1
// when none.
int focused_place(const Focus* f, const std::vector<View_Area_Element*>& v) {
  if (!f || !f->on || f->key.kind == 0) return -1;
  const int at = f->key.index;
  if (at >= 0 && at < static_cast<int>(v.size()) && same(key_of(v[static_cast<size_t>(at)], at), f->key)) return at;
  for (size_t i = 0; i < v.size(); ++i)
    if (same(key_of(v[i], static_cast<int>(i)), f->key)) return static_cast<int>(i);
  const int i = f->key.index;
  return i >= 0 && i < static_cast<int>(v.size()) && enabled(v[static_cast<size_t>(i)]) ? i : -1;
}

// The rectangle (content coordinates) that the focus frame surrounds: the
// control with its caption.
void control_rect(const View_Area_Element* e, int r[4]) {
  const int x = e->x0, y = e->y0;
  switch (e->kind) {
    case VIEW_ELEM_CHECKBOX:
    case VIEW_ELEM_RADIO: {
      const int text = e->text && *e->text ? View_Text_Width(e->text, e->font) + 1 : -9;
      r[0] = x - 20, r[1] = y - 11, r[2] = x + text, r[3] = y + 3;
      return;
    }
    case VIEW_ELEM_FLOAT:
    case VIEW_ELEM_TEXT_FIELD:
      r[0] = x - 7, r[1] = y - 13, r[2] = x + field_width(e) + 7, r[3] = y + 5;
      return;
    case VIEW_ELEM_CHOICE:
      r[0] = x - 7, r[1] = y - 13, r[2] = x + e->param1 + (e->param1 & 1) + 25, r[3] = y + 5;
      return;
    case VIEW_ELEM_LIST:
      r[0] = x, r[1] = y, r[2] = x + e->x1 + 20, r[3] = y + e->y1 + 5;
      return;
    default:
      r[0] = std::min(x, e->x1), r[1] = std::min(y, e->y1), r[2] = std::max(x, e->x1), r[3] = std::max(y, e->y1);
      return;
  }
}

// Where a click works the element (inside its hit rectangle).
void click_point(const View_Area_Element* e, int* x, int* y) {
  switch (e->kind) {
    case VIEW_ELEM_CHECKBOX:
    case VIEW_ELEM_RADIO: *x = e->x0 - 14, *y = e->y0 - 4; return;
    case VIEW_ELEM_FLOAT:
    case VIEW_ELEM_TEXT_FIELD:
    case VIEW_ELEM_CHOICE: *x = e->x0 + 2, *y = e->y0 - 4; return;
    default: *x = std::min(e->x0, e->x1) + 2, *y = std::min(e->y0, e->y1) + 2; return;
  }
}

void show(int area, const View_Area_Element* e) {
  if (e->kind == VIEW_ELEM_FLOAT || e->kind == VIEW_ELEM_TEXT_FIELD || e->kind == VIEW_ELEM_CHOICE) {
    Scroll_Field_Into_View(area, e);
  } else {
    int r[4];
    control_rect(e, r);
    Scroll_View_Area_To_Show(area, r[0] - 3, r[1] - 3, r[2] + 3, r[3] + 3);
  }
  Redraw_View_Area(area);
}

}  // namespace

namespace view_area {

void take_focus(Scrollable_View_Area* a, const View_Area_Element* e) {
  Focus* f = focus_of(a);
  if (!f || !f->on || !focusable(e)) return;
  const std::vector<View_Area_Element*> v = controls(a);
  const auto at = std::find(v.begin(), v.end(), e);
  f->key = key_of(e, static_cast<int>(at - v.begin()));
  // The sheet's keys come to the area now, as to the control framed; a
  // field, which ends its edit with Enter, leaves the next Enter the
  // sheet's OK.
  if (f->escape_area && e->kind != VIEW_ELEM_FLOAT && e->kind != VIEW_ELEM_TEXT_FIELD)
    Set_Key_Focus_of_PS(f->escape_area);
}

std::vector<View_Area_Element*> controls_in_order(Scrollable_View_Area* a) { return controls(a); }

bool field_tab_follows_controls(const Scrollable_View_Area* a) {
  const Focus* f = focus_of(a);
  return f && f->field_tab_follows_controls;
}

void field_ended_with_enter(Scrollable_View_Area* a) {
  const Focus* f = focus_of(a);
  if (f && f->on && f->escape_area) Set_Escape_Area_Enter_To_Sheet(f->escape_area);
}

void forget_focus(int area) {
  if (area >= 0 && area < MAX_SCROLLABLE_VIEW_AREAS) g_focus[area] = Focus{};
}

void draw_focus(Scrollable_View_Area* a, int x0, int y0, int scroll_x, int scroll_y) {
  const std::vector<View_Area_Element*> v = controls(a);
  const int i = focused_place(focus_of(a), v);
  if (i < 0) return;
  int r[4];
  control_rect(v[static_cast<size_t>(i)], r);
  const int colour = Nearest_RGB_Color(0, 0, 200);
  // Two dotted frames, 2 and 3 pixels outside the control: plain to see
  // beside the fields' own one-pixel dotted frames.
  for (int d = 2; d <= 3; ++d)
    dotted_frame(x0 + r[0] - scroll_x - d, y0 + r[1] - scroll_y - d, x0 + r[2] - scroll_x + d,
                 y0 + r[3] - scroll_y + d, colour);
}

}  // namespace view_area

void Set_View_Area_Tab_Focus(int area, int flag) {
  if (!used(area)) return;
  g_focus[area] = Focus{};
  g_focus[area].on = flag != 0;
}

void Clear_View_Area_Focus(int area) {
  if (used(area)) g_focus[area].key = Focus_Key{};
}

const View_Area_Element* View_Area_Focused(int area) {
  Scrollable_View_Area* a = used(area);
  if (!a) return nullptr;
  const std::vector<View_Area_Element*> v = controls(a);
  const int i = focused_place(&g_focus[area], v);
  return i < 0 ? nullptr : v[static_cast<size_t>(i)];
}

int View_Area_Focus_Key(int area, int key) {
  Scrollable_View_Area* a = used(area);
  if (!a || !g_focus[area].on || !placed(a)) return -1;
  if (key == VIEW_KEY_PAGE_UP || key == VIEW_KEY_PAGE_DOWN) {
    // A page less a step of ten pixels, so that a line stays in view.
    int dy = std::max(10, a->y1 - a->y0 - 10) * (key == VIEW_KEY_PAGE_DOWN ? 1 : -1);
    Scroll_View_Area_By(area, nullptr, &dy);
    if (dy) apply_scroll(a);
    return 0;
  }
  if (key != VIEW_KEY_TAB && key != QMU_KEY_SHIFT_TAB && key != VIEW_KEY_SPACE) return -1;
  const std::vector<View_Area_Element*> v = controls(a);
  const int n = static_cast<int>(v.size());
  const int i = focused_place(&g_focus[area], v);
  if (key == VIEW_KEY_SPACE) {
    if (i < 0) return 0;
    View_Area_Element* e = v[static_cast<size_t>(i)];
    show(area, e);
    int ox = 0, oy = 0, sx = 0, sy = 0, cx = 0, cy = 0;
    screen_rect(a, &ox, &oy, nullptr, nullptr);
    library_scroll(a, &sx, &sy);
    click_point(e, &cx, &cy);
    Pretend_View_Area_Click(ox + cx - sx, oy + cy - sy);
    return Handle_View_Area_Event(area);
  }
  const int step = key == VIEW_KEY_TAB ? 1 : -1;
  // From no focus Tab starts at the first control and Shift+Tab at the last.
  int k = i >= 0 ? i : step > 0 ? -1 : n;
  for (int tried = 0; tried < n; ++tried) {
    k = (k + step + n) % n;
    if (!enabled(v[static_cast<size_t>(k)])) continue;
    g_focus[area].key = key_of(v[static_cast<size_t>(k)], k);
    show(area, v[static_cast<size_t>(k)]);
    return 0;
  }
  return 0;
}

void Set_View_Area_Sheet_Keys(int area, int escape_area) {
  if (!used(area)) return;
  Set_View_Area_Tab_Focus(area, 1);
  g_focus[area].escape_area = escape_area;
  Set_Escape_Area_Keys(escape_area, 1);
}

void Set_View_Area_Field_Tab_Follows_Controls(int area) {
  if (used(area)) g_focus[area].field_tab_follows_controls = true;
}

void Give_View_Area_Sheet_Keys(int area) {
  if (View_Area_Has_Sheet_Keys(area)) Set_Key_Focus_of_PS(g_focus[area].escape_area);
}

bool View_Area_Has_Sheet_Keys(int area) { return used(area) && g_focus[area].on && g_focus[area].escape_area; }

namespace {

// The keys the sheet keeps while the area has its keyboard: Esc (cancel),
// F1 (help), and PgUp and PgDn, which page the sheet.
constexpr int KEY_ESCAPE = 27, KEY_F1 = 315;
bool sheet_key(int key) {
  return key == KEY_ESCAPE || key == KEY_F1 || key == VIEW_KEY_PAGE_UP || key == VIEW_KEY_PAGE_DOWN;
}

// A key typed into a text: a character of the code page.
bool typed(int key) { return key > 32 && key < 256 && key != 127; }

// Whether a typed key opens the focused field, as its first key: a digit, a
// sign or a decimal point or comma opens a number field, any typed key a
// text field.
bool opens(const View_Area_Element* e, int key) {
  if (!e || !typed(key)) return false;
  if (e->kind == VIEW_ELEM_TEXT_FIELD) return true;
  return e->kind == VIEW_ELEM_FLOAT && ((key >= '0' && key <= '9') || key == '+' || key == '-' || key == '.' || key == ',');
}

// The key that opened the focused field, for its edit to start with.
int g_first_key = 0;

}  // namespace

namespace view_area {

int take_first_key() {
  const int key = g_first_key;
  g_first_key = 0;
  return key;
}

}  // namespace view_area

bool View_Area_Sheet_Key_Pending(int area) {
  if (!used(area) || !g_focus[area].on || !g_focus[area].escape_area) return false;
  if (Key_Focus_Escape_Area() != g_focus[area].escape_area) return false;
  const int key = hitkey();
  if (key == 13 && Escape_Area_Enter_To_Sheet(g_focus[area].escape_area)) return false;
  return key >= 0 && !sheet_key(key);
}

int View_Area_Sheet_Key(int area) {
  Scrollable_View_Area* a = used(area);
  int key = -1;
  // A key that nothing in the area uses goes at once, so that it never
  // holds up the next one.
  for (bool dropped = false;; dropped = true) {
    if (!View_Area_Sheet_Key_Pending(area)) return dropped ? 0 : -1;
    key = getkey();
    if (key == 13 || key == VIEW_KEY_SPACE || key == VIEW_KEY_TAB || key == QMU_KEY_SHIFT_TAB) break;
    const View_Area_Element* e = View_Area_Focused(area);
    if (opens(e, key)) {
      // The field opens with the key typed, which replaces its number.
      g_first_key = key;
      const int worked = View_Area_Focus_Key(area, VIEW_KEY_SPACE);
      g_first_key = 0;
      return worked > 0 ? 1 : 0;
    }
  }
  if (key == 13 || key == VIEW_KEY_SPACE) return View_Area_Focus_Key(area, VIEW_KEY_SPACE) > 0 ? 1 : 0;
  // Tab past the last enabled control (Shift+Tab before the first) leaves
  // the area for the sheet's next control.
  const std::vector<View_Area_Element*> v = controls(a);
  const int n = static_cast<int>(v.size());
  const int step = key == VIEW_KEY_TAB ? 1 : -1;
  const int i = focused_place(&g_focus[area], v);
  int k = i >= 0 ? i + step : step > 0 ? 0 : n - 1;
  while (k >= 0 && k < n && !enabled(v[static_cast<size_t>(k)])) k += step;
  if (k < 0 || k >= n) {
    g_focus[area].key = Focus_Key{};
    Redraw_View_Area(area);
    Pass_Key_Focus_of_PS(step);
    return 0;
  }
  g_focus[area].key = key_of(v[static_cast<size_t>(k)], k);
  show(area, v[static_cast<size_t>(k)]);
  return 0;
}
