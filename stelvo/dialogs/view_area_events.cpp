// View-area events: the hover wait, clicks on every element kind, the edit
// chain of the input fields and the short keys of an area.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/fonts/font.h"
#include "platform/window/message.h"
#include "platform/window/short_edit.h"
#include "platform/numfmt/numfmt.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/multiline.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area_focus.h"
#include "stelvo/dialogs/view_area_internal.h"

using namespace view_area;

namespace {

constexpr int KEY_ESC = 27, KEY_ENTER = 13, KEY_F1 = 315;

// The left button is down only by Pretend_View_Area_Click.
bool g_pretended_press = false;

bool any_short_key() {
  const View_Short_Keys* k = View_Area_Short_Keys();
  return k->break_key || k->ok_key || k->help_key || k->jump_key;
}

// A short key whose switch is on is pending.
bool short_key_pending() {
  const View_Short_Keys* k = View_Area_Short_Keys();
  const int key = hitkey();
  return (key == KEY_ESC && k->break_key) || (key == KEY_ENTER && k->ok_key) || (key == KEY_F1 && k->help_key);
}

bool inside(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

// Screen rectangle of an element.
void element_rect(const View_Area_Element* e, int ox, int oy, int sx, int sy, int* r) {
  r[0] = ox + e->x0 - sx, r[1] = oy + e->y0 - sy, r[2] = ox + e->x1 - sx, r[3] = oy + e->y1 - sy;
}

// Pixel width of a field for hit tests (number field: its printed value,
// text field: the visible length in "X" widths, choice: with its arrow).
int hit_width(const View_Area_Element* e) {
  switch (e->kind) {
    case VIEW_ELEM_FLOAT:
      return View_Float_Width(e);
    case VIEW_ELEM_TEXT_FIELD:
      return e->y1 * (View_Text_Width("X", e->font) + 1);
    case VIEW_ELEM_CHOICE:
      return e->param1 + 18;
    default:
      return e->x1 + 20;
  }
}

bool is_field(const View_Area_Element* e) {
  return e->kind == VIEW_ELEM_FLOAT || e->kind == VIEW_ELEM_TEXT_FIELD || e->kind == VIEW_ELEM_CHOICE ||
         e->kind == VIEW_ELEM_LIST;
}

// Whether the element takes the click at (mx, my); sx, sy its screen position.
bool accepts(const View_Area_Element* e, int mx, int my, int sx, int sy, int sx1, int sy1, int scroll_y,
             int area_bottom) {
  switch (e->kind) {
    case VIEW_ELEM_CHECKBOX:
    case VIEW_ELEM_RADIO: {
      if (!enabled(e)) return false;
      const int right = e->text && *e->text ? sx + View_Text_Width(e->text, e->font) : sx - 9;
      return inside(mx, my, sx - 20, sy - 10, right, sy + 2);
    }
    case VIEW_ELEM_BUTTON:
      return enabled(e) && inside(mx, my, sx, sy, sx1, sy1);
    case VIEW_ELEM_CHOICE_ITEM:
      return inside(mx, my, sx - 2, sy - 9, sx + View_Text_Width(e->text, e->font) + 2, sy + 2);
    case VIEW_ELEM_HOT_AREA:
    case VIEW_ELEM_MULTILINE:  // also while disabled
      return inside(mx, my, sx, sy, sx1, sy1);
    case VIEW_ELEM_FLOAT:
    case VIEW_ELEM_TEXT_FIELD:
    case VIEW_ELEM_CHOICE:
      // Only while wholly visible.
      return enabled(e) && inside(mx, my, sx - 6, sy - 13, sx + hit_width(e) + 6, sy + 5) &&
             e->y0 - scroll_y >= 12 && sy + 2 < area_bottom;
    case VIEW_ELEM_LIST:
      return enabled(e) && inside(mx, my, sx, sy, sx + e->x1 + 20, sy + e->y1 + 5);
    default:
      return false;
  }
}

// A typed number: a text that is no number and a value beyond the field's
// range after its change callback go back to the value before the edit; a
// value the change callback moved (a clamp) is kept. Each says so in the
// status line, unless the callback gave its own hint.
void take_typed_number(View_Area_Element* e, double before) {
  if (!e->number) return;
  const char* name = e->range ? e->range->name : nullptr;
  const int decimals = Printf_Decimals(e->text);
  if (const char* refused = Short_Edit_Refused_Text()) {
    Report_Not_A_Number(name, refused, before, decimals);
    return;
  }
  const double typed = *e->number;
  const std::string status = zw::status_line();
  if (e->change_fct) e->change_fct(0, e->number);
  if (e->range &&
      Report_Refused_Value(name, *e->number, before, e->range->lower, e->range->upper, decimals)) {
    *e->number = before;
    return;
  }
  if (*e->number != typed && zw::status_line() == status) Report_Changed_Value(name, typed, *e->number, decimals);
}

// Edits one field at its screen position; the edit's result (nonzero: the
// user moved on to the next field).
int edit_field(Scrollable_View_Area* a, View_Area_Element* e, int sx, int sy) {
  int result = 0;
  // A hint in the status strip tells about the edit before: it goes now.
  if (!zw::status_line().empty()) PrintMessage(nullptr);
  switch (e->kind) {
    case VIEW_ELEM_LIST: {
      int y0 = 0, y1 = 0;
      screen_rect(a, nullptr, &y0, nullptr, &y1);
      // Enter confirms the pick; it does not move on to the next field.
      Run_List_Popup(y0, y1, sx, sy, e);
      if (e->change_fct && e->value) e->change_fct(*e->value, nullptr);
      break;
    }
    case VIEW_ELEM_CHOICE:
      Run_Choice_Popup(sx, sy, e);
      if (e->change_fct && e->value) e->change_fct(*e->value, nullptr);
      break;
    case VIEW_ELEM_FLOAT: {
      const double before = e->number ? *e->number : 0.0;
      LAST_SHEET_EDIT_KEY = 0;
      result = Short_Edit_Float(sx - 8, sy - 14, e->text, e->number);
      take_typed_number(e, before);
      if (result == 0 && LAST_SHEET_EDIT_KEY == 13) field_ended_with_enter(a);
      break;
    }
    case VIEW_ELEM_TEXT_FIELD: {
      const int capacity = e->param1;
      std::string copy(e->text, strnlen(e->text, capacity));
      copy.resize(capacity + 1, '\0');
      // The library counts the terminating zero in its capacity.
      if (e->y1 < capacity) Set_Short_Edit_Text_Scrollmode(capacity + 1);
      LAST_SHEET_EDIT_KEY = 0;
      result = Short_Edit_Text(sx - 8, sy - 14, copy.data(), e->y1, 0);
      if (result == 0 && LAST_SHEET_EDIT_KEY == 13) field_ended_with_enter(a);
      copy[capacity] = '\0';
      std::strcpy(e->text, copy.c_str());
      break;
    }
    default:
      break;
  }
  M_XPOS = sx, M_YPOS = sy - 8;
  return result;
}

// The enabled field after (step 1) / before (-1) the element in the order
// Tab takes (any enabled control where an open field's Tab follows the
// controls), null at the end.
View_Area_Element* neighbour_field(Scrollable_View_Area* a, View_Area_Element* e, int step) {
  const std::vector<View_Area_Element*> v = controls_in_order(a);
  const auto at = std::find(v.begin(), v.end(), e);
  if (at == v.end()) return nullptr;
  for (int k = static_cast<int>(at - v.begin()) + step; k >= 0 && k < static_cast<int>(v.size()); k += step) {
    View_Area_Element* n = v[static_cast<size_t>(k)];
    if (enabled(n) && (is_field(n) || field_tab_follows_controls(a))) return n;
  }
  return nullptr;
}

void discard_keys() {
  while (hitkey() >= 0) getkey();
}

}  // namespace

namespace view_area {

void wait_release() {
  if (g_pretended_press) {
    g_pretended_press = false;
    M_LEFT = 0;
    return;
  }
  Wait_Mouse_Release();
}

}  // namespace view_area

void Pretend_View_Area_Click(int x, int y) {
  M_XPOS = x, M_YPOS = y, M_LEFT = 1;
  g_pretended_press = true;
}

void Track_View_Area_Mouse(int area) { Track_View_Area_Hover(area); }

void Track_View_Area_Hover(int area) {
  Scrollable_View_Area* a = used(area);
  if (!a || !placed(a) || View_Area_Sheet_Key_Pending(area)) return;
  // A key ends the hover wait too: one that is not the area's own (a key
  // the sheet handed it) goes back to the sheet as an event, which would
  // not see it otherwise (Esc, Enter and PgDn with the mouse on the area).
  const bool sheet_keys = !a->key_exit && !any_short_key();
  struct Give_Back {
    int area;
    bool on;
    ~Give_Back() {
      if (on && hitkey() >= 0 && !View_Area_Sheet_Key_Pending(area)) zw::push_event({zw::EventType::Key, 0, 0, 0, getkey(), 0});
    }
  } give_back{area, sheet_keys};
  QMU_MESSAGE message;
  InitQMUMessage(&message);
  if (a->stop_flag) message.wait = 100;  // look at the flag every 100 ms
  int mask = 0x84022;
  if (a->key_exit || any_short_key() || sheet_keys) mask |= QMU_EV_KEY;
  if (a->right_click_exit) mask |= QMU_EV_RIGHT_DOWN;
  if (a->stop_flag) mask |= QMU_EV_TIMER;
  int ax0 = 0, ay0 = 0, ax1 = 0, ay1 = 0;
  screen_rect(a, &ax0, &ay0, &ax1, &ay1);
  auto stop = [&] { return a->stop_flag && *a->stop_flag; };
  // A wheel turned over the area scrolls it, three steps of ten pixels a
  // notch, and the wait goes on.
  auto next_event = [&] {
    if (!(GetQMUMessage(mask, &message) & QMU_EV_WHEEL)) return;
    int dy = -message.scroll * 30;
    Scroll_View_Area_By(area, nullptr, &dy);
    if (dy) apply_scroll(a);
  };
  // The ends of the wait after an event, the region aside.
  auto ends = [&] {
    return stop() || M_LEFT || getkeymask() == 1 ||
           ((a->key_exit || sheet_keys) && hitkey() >= 0) ||
           (a->right_click_exit && M_RIGHT) || short_key_pending();
  };
  // The event that brought the caller here is already taken, so each round
  // first looks at the mouse as it stands and waits for the next event at
  // its end.
  for (bool wait = false;;) {
    if (wait) next_event();
    wait = true;
    int sx = 0, sy = 0;
    library_scroll(a, &sx, &sy);
    int r[4] = {ax0, ay0, ax1, ay1};
    if (a->hover_rect)
      r[0] = ax0 + a->hover_x0 - sx, r[1] = ay0 + a->hover_y0 - sy, r[2] = ax0 + a->hover_x1 - sx,
      r[3] = ay0 + a->hover_y1 - sy;
    if (ends() || !inside(M_XPOS, M_YPOS, r[0], r[1], r[2], r[3])) return;
    for (View_Area_Element* e = a->first; e; e = e->next) {
      const bool button = e->kind == VIEW_ELEM_BUTTON && enabled(e);
      const bool hot = e->kind == VIEW_ELEM_HOT_AREA && (e->param1 || e->text);
      if (!button && !hot) continue;
      int er[4];
      element_rect(e, ax0, ay0, sx, sy, er);
      if (!inside(M_XPOS, M_YPOS, er[0], er[1], er[2], er[3])) continue;
      const int cursor = button ? e->colour : e->param1;
      const char* tip = button ? e->text2 : e->text;
      if (button) draw_button_face_clipped(e, er[0], er[1], er[2], er[3], 2, ax0, ay0, ax1, ay1);
      if (cursor) setMouseCursor(cursor);
      if (tip) Show_Tooltip(tip);
      while (!ends()) {
        next_event();
        if (!inside(M_XPOS, M_YPOS, er[0], er[1], er[2], er[3]) || !inside(M_XPOS, M_YPOS, ax0, ay0, ax1, ay1)) break;
      }
      Hide_Tooltip();
      if (button) draw_button_face_clipped(e, er[0], er[1], er[2], er[3], 1, ax0, ay0, ax1, ay1);
      if (cursor) setMouseCursor(0);
      // A press or key during the wait on the element ends the hover wait
      // too, so that the click is handled; otherwise the mouse stands
      // somewhere new, which the next round looks at before it waits.
      if (ends()) return;
      wait = false;
      break;
    }
    if (stop()) return;
  }
}

void Scroll_Field_Into_View(int area, const View_Area_Element* e) {
  Scrollable_View_Area* a = used(area);
  if (!a || !e) return;
  int ox = 0, oy = 0, right = 0, bottom = 0, sx = 0, sy = 0;
  screen_rect(a, &ox, &oy, &right, &bottom);
  library_scroll(a, &sx, &sy);
  int w = hit_width(e);
  if (e->kind == VIEW_ELEM_FLOAT) w = (w + 2 + 1) / 2 * 2;
  int nx = sx, ny = sy;
  if (e->x0 - nx <= 8) nx = e->x0 - 9;
  if (e->y0 - ny <= 12) ny = e->y0 - 13;
  if (ox + e->x0 - nx + w + 5 >= right) nx = ox + e->x0 + w - right + 6;
  if (oy + e->y0 - ny + 4 >= bottom) ny = oy + e->y0 - bottom + 5;
  nx = std::max(nx, 0), ny = std::max(ny, 0);
  if (nx == sx && ny == sy) return;
  a->scroll_x = nx, a->scroll_y = ny;
  apply_scroll(a);
}

int Handle_View_Area_Event(int area) {
  Scrollable_View_Area* a = used(area);
  if (!a || !placed(a)) return 0;
  // A key the sheet handed over moves the area's focus or opens its control.
  if (!M_LEFT) {
    const int worked = View_Area_Sheet_Key(area);
    if (worked >= 0) return worked;
  }
  if (!M_LEFT) Track_View_Area_Hover(area);
  if (!M_LEFT) {
    const int worked = View_Area_Sheet_Key(area);  // one that came during the hover
    if (worked >= 0) return worked;
  }
  if (getkeymask() == 1) return 0;
  if (!M_LEFT) {
    // The short keys of the area.
    if (!any_short_key()) return 0;
    const View_Short_Keys* k = View_Area_Short_Keys();
    const int key = hitkey();
    int* target = nullptr;
    int value = 0;
    if (key == KEY_ESC && k->break_key) target = a->esc_target, value = a->esc_value;
    else if (key == KEY_ENTER && k->ok_key) target = a->enter_target, value = a->enter_value;
    else if (key == KEY_F1 && k->help_key) target = a->f1_target, value = a->f1_value;
    if (!target) return 0;
    *target = value;
    getkey();
    return 1;
  }
  int ox = 0, oy = 0, ax1 = 0, ay1 = 0, scroll_x = 0, scroll_y = 0;
  screen_rect(a, &ox, &oy, &ax1, &ay1);
  library_scroll(a, &scroll_x, &scroll_y);
  bool deselected = false;
  for (View_Area_Element* e = a->first; e; e = e->next) {
    auto* variable = static_cast<int*>(e->data3);
    if (e->kind == VIEW_ELEM_CHOICE_ITEM && variable && *variable != 0) *variable = 0, deselected = true;
  }
  const int mx = M_XPOS, my = M_YPOS;
  int result = 0;
  for (View_Area_Element* e = a->first; e; e = e->next) {
    int r[4];
    element_rect(e, ox, oy, scroll_x, scroll_y, r);
    if (!accepts(e, mx, my, r[0], r[1], r[2], r[3], scroll_y, ay1)) continue;
    take_focus(a, e);
    if (e->kind == VIEW_ELEM_MULTILINE) {
      Run_Multiline_Editor(e, r[0], r[1], r[2], r[3], ox, oy, ax1, ay1, mx, my);
      wait_release();
      return 0;
    }
    if (is_field(e)) {
      wait_release();
      if (const int first = take_first_key()) {
        // A field opened by a typed key starts its edit with that key and
        // the keys typed after it, which wait already: all of them go to
        // the edit in their order.
        std::vector<int> keys{first};
        while (hitkey() >= 0) keys.push_back(getkey());
        for (int k : keys) zw::push_key(k);
      } else {
        discard_keys();  // a click drops the keys pressed before it
      }
      int edited = edit_field(a, e, r[0], r[1]);
      if (edited) Redraw_View_Area(area);
      // Tab goes on to the next field, Shift+Tab back to the previous one.
      for (View_Area_Element* at = e; edited;) {
        View_Area_Element* next = neighbour_field(a, at, edited == 2 ? -1 : 1);
        if (!next) break;
        take_focus(a, next);
        if (!is_field(next)) break;  // framed, as Tab frames it
        Scroll_Field_Into_View(area, next);
        library_scroll(a, &scroll_x, &scroll_y);
        Redraw_View_Area(area);
        edited = edit_field(a, next, ox + next->x0 - scroll_x, oy + next->y0 - scroll_y);
        at = next;
      }
      Redraw_View_Area(area);
      wait_release();
      return 1;
    }
    switch (e->kind) {
      case VIEW_ELEM_CHECKBOX:
        if (e->value) *e->value = *e->value == 0 ? 1 : 0;
        if (e->change_fct && e->value) e->change_fct(*e->value, nullptr);
        break;
      case VIEW_ELEM_RADIO:
        if (e->value) *e->value = e->param1;
        if (e->change_fct) e->change_fct(e->param1, nullptr);
        break;
      case VIEW_ELEM_BUTTON:
        // The pressed face until the button is let go, wherever the mouse is.
        draw_button_face_clipped(e, r[0], r[1], r[2], r[3], 3, ox, oy, ax1, ay1);
        wait_release();
        draw_button_face_clipped(e, r[0], r[1], r[2], r[3], 1, ox, oy, ax1, ay1);
        if (e->value) *e->value = e->font;
        break;
      case VIEW_ELEM_CHOICE_ITEM:
        if (e->data3) *static_cast<int*>(e->data3) = static_cast<int>(reinterpret_cast<intptr_t>(e->data2));
        break;
      case VIEW_ELEM_HOT_AREA:
        if (e->data3) *static_cast<void**>(e->data3) = e->data2;
        break;
      default:
        break;
    }
    result = 1;
    break;
  }
  if (result || deselected) Redraw_View_Area(area);
  wait_release();
  return result || deselected ? 1 : 0;
}
