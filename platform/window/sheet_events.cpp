// Property sheets: mouse, wheel and key events, hit-testing and tooltips.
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
#include "platform/window/keyboard.h"
#include "platform/window/menu.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_parts.h"

namespace zw {

bool takes_clicks(const Control& c) { return c.activity == 1; }

// The shown tab of a register under the mouse, -1 when none.
int member_at(const Control& c, int x, int y) {
  for (size_t k = 0; k < c.members.size(); ++k) {
    const Member& m = c.members[k];
    if (m.flag != 0 && inside(x, y, m.x0, c.base_y - tab_row(c), m.x1, c.base_y)) return static_cast<int>(k);
  }
  return -1;
}

Control* control_at(Sheet& s, int x, int y) {
  for (auto it = s.controls.rbegin(); it != s.controls.rend(); ++it) {
    Control& c = **it;
    if (c.activity == 0) continue;
    if (c.kind == CtlKind::Register) {
      if (member_at(c, x, y) >= 0) return &c;
      continue;
    }
    if (inside(x, y, c.x0, c.y0, c.x1, c.y1)) return &c;
  }
  return nullptr;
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

void hide_tip(Sheet& s) {
  if (s.tx1 >= s.tx0) put(s.tx0, s.ty0, s.tx1, s.ty1, s.tip_below);
  s.tx1 = s.tx0 - 1;
  s.tip_below.clear();
}

// A tooltip (the comment of the control or tab under the mouse) in a box
// below the pointer.
void show_tip(Sheet& s, const std::string& comment, int x, int y) {
  std::vector<std::string> lines;
  size_t a = 0;
  while (lines.size() < 20) {
    size_t b = comment.find('\n', a);
    lines.push_back(comment.substr(a, b == std::string::npos ? std::string::npos : b - a));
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
  pxFgc(pal().tip_bg);
  pxRect(s.tx0, s.ty0, s.tx1, s.ty1);
  pxFgc(-5);
  pxFrame(s.tx0, s.ty0, s.tx1, s.ty1);
  for (size_t k = 0; k < lines.size(); ++k)
    pxText(x0 + 4, y0 + 2 + static_cast<int>(k) * lh + lh - 3, lines[k].c_str(), static_cast<int>(lines[k].size()));
  pxFlsh();
  trace("tooltip", comment);
}


void press_control(Sheet& s, Control& c, int x, int y, bool report_now) {
  switch (c.kind) {
    case CtlKind::Button:
    case CtlKind::Help:
    case CtlKind::Logical:
    case CtlKind::Radio:
      press_button(s, c, report_now);
      break;
    case CtlKind::Float:
    case CtlKind::Text:
      press_field(s, c, x, y);
      break;
    case CtlKind::StringList:
      press_list(s, c, x, y);
      break;
    case CtlKind::SymbolList:
      press_symbols(s, c, x, y);
      break;
    case CtlKind::Tabel:
      press_tabel(s, c, x, y);
      break;
    case CtlKind::Register:
      press_register(s, c, x, y);
      break;
    case CtlKind::Escape:
      report(s, c);
      break;
    case CtlKind::Slider:
      slider_click(c, x, y);
      if (c.reports && !slider_dragging()) report(s, c);
      break;
    case CtlKind::Slide:
      press_slide(s, c, x);
      break;
    case CtlKind::Scroll:
      if (c.id) report(s, c);
      break;
  }
}

// The control that takes a press at (x, y): the topmost one there, except
// that a scrollable area without an id takes no press itself and lets it
// through to the control below (a program's escape area under its own view).
static Control* press_target(Sheet& s, int x, int y) {
  Control* c = control_at(s, x, y);
  if (!c || c->kind != CtlKind::Scroll || c->id) return c;
  bool below = false;
  for (auto it = s.controls.rbegin(); it != s.controls.rend(); ++it) {
    Control& under = **it;
    if (&under == c) {
      below = true;
      continue;
    }
    if (below && under.kind == CtlKind::Escape && under.activity == 1 && inside(x, y, under.x0, under.y0, under.x1, under.y1))
      return &under;
  }
  return c;
}

bool sheet_handle_event(Sheet& s, const Event& e) {
  if (e.type != EventType::MouseMove && e.type != EventType::Timer && s.tx1 >= s.tx0) {
    hide_tip(s);
    s.hover = nullptr;
    s.hover_member = -1;
  }
  switch (e.type) {
    case EventType::MouseDown:
    case EventType::DoubleClick: {
      click_key_focus(s, e.button == 1 ? press_target(s, e.x, e.y) : nullptr);
      slider_drag_end();
      if (e.button != 1) {
        // A right press reaches the program through an escape area under
        // it; elsewhere on the sheet it opens the menu connected to the
        // sheet window at the mouse, whose chosen entry runs its callback.
        Control* c = press_target(s, e.x, e.y);
        if (c && c->kind == CtlKind::Escape && c->activity == 1) {
          report(s, *c);
          return true;
        }
        if (PROP_SHEET_MENUE && e.type == EventType::MouseDown && inside(e.x, e.y, s.x0, s.y0, s.x1, s.y1)) {
          apply_event(e);
          Menue_Manager(PROP_SHEET_MENUE);
          return true;
        }
        return false;
      }
      Control* c = press_target(s, e.x, e.y);
      if (s.focus.control && c != s.focus.control) end_focus(s, true);
      if (s.focus.control && c == s.focus.control && c->kind != CtlKind::Tabel) {
        place_caret(s, e.x);
        return true;
      }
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
      if (Control* held = dragged_slider()) {
        slider_drag_end();
        if (held->reports) report(s, *held);
        return true;
      }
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
      if (slider_dragging()) {
        slider_drag_to(e.x, e.y);
        return true;
      }
      // The pointer the program put on a control (the sheet's default
      // button) shows no tip: the user did not point there.
      if (placed_pointer_echo(e.x, e.y)) {
        hide_tip(s);
        s.hover = nullptr;
        s.hover_member = -1;
      } else if (!s.dragging) {
        Control* h = control_at(s, e.x, e.y);
        const int member = h && h->kind == CtlKind::Register ? member_at(*h, e.x, e.y) : -1;
        if (h != s.hover || member != s.hover_member) {
          hide_tip(s);
          s.hover = h;
          s.hover_member = member;
          const std::string* tip = !h ? nullptr : member >= 0 ? &h->members[static_cast<size_t>(member)].comment : &h->comment;
          if (tip && !tip->empty() && h->activity != 0) show_tip(s, *tip, e.x, e.y);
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
        Control* edited = s.focus.control;
        if ((key == 9 || key == QMU_KEY_SHIFT_TAB) && edited->kind == CtlKind::Tabel &&
            s.key_focus.control == edited) {
          // A cell opened from the keyboard: Tab takes it and moves the
          // place on, as from a cell not opened.
          end_focus(s, true);
          if (!key_focus_key(s, key)) move_key_focus(s, edited, key == 9 ? 1 : -1);
          drop_key(key);
          return true;
        }
        focus_key(s, key);
        // Tab leaves a field for the next control (a table keeps it for
        // its next column).
        if ((key == 9 || key == QMU_KEY_SHIFT_TAB) && edited->kind != CtlKind::Tabel)
          move_key_focus(s, edited, key == 9 ? 1 : -1);
        drop_key(key);
        return true;
      }
      if (key_focus_key(s, key)) {
        drop_key(key);
        return true;
      }
      // A sheet whose program does not read the keys pages its scrollable area.
      if (!s.key_code && page_scroll_key(s, key)) {
        drop_key(key);
        return true;
      }
      int code = 0;
      if (key == 27) code = s.break_code ? s.break_code : s.key_code ? s.key_code : s.face_break_code;
      else if (key == 13) code = s.ok_code ? s.ok_code : s.key_code ? s.key_code : s.face_ok_code;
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
        // A key reported as the sheet's keyboard event stays for getkey, so
        // that the program can tell which key it was.
        if (code == s.key_code) apply_event(e);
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

// A press at (x, y) handed to a sheet that is not waiting itself (floating
// windows, polling loops): buttons act at once.
void sheet_take_press(Sheet& s, int x, int y) {
  // The tip goes before the control acts, as with a press the sheet waits
  // for: the program may draw where it stands (a picture redrawn for a new
  // zoom), and the pixels it saved would later cover that drawing.
  if (s.tx1 >= s.tx0) {
    hide_tip(s);
    s.hover = nullptr;
    s.hover_member = -1;
  }
  Control* c = press_target(s, x, y);
  click_key_focus(s, c);
  if (!c || c->activity != 1) return;
  if (c->kind == CtlKind::Button || c->kind == CtlKind::Help || c->kind == CtlKind::Logical ||
      c->kind == CtlKind::Radio)
    activate_button(s, *c);
  else
    press_control(s, *c, x, y, true);
}
}  // namespace zw
