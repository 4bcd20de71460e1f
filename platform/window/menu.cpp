// Pop-up menus and the desktop menu bar.
#include "platform/window/menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_internal.h"
#include "platform/window/keyboard.h"
#include "platform/window/status_strip.h"

void* MENUE_EXEC_DATA = nullptr;
MENUE_t* PROP_SHEET_MENUE = nullptr;

namespace zw {
namespace {

constexpr int kMaxEntries = 1000;
constexpr int kMaxDepth = 16;

// The menu bar, whether it is active and the entry chosen in it; the time
// after a menu opened from which a release chooses the entry under the
// pointer (press, drag, release): an earlier one is the opening click's own.
struct Menu_State {
  MENUE_t* bar = nullptr;
  bool bar_active = true;
  MEN_TEXT_t* bar_choice = nullptr;
  long long click_ms = 300;
  bool key_open = false;  // the next pop-up opens from the keyboard at (key_x, key_y)
  int key_x = 0, key_y = 0;
  int key_mark = -1;  // and with this entry marked (-1: the first active one)
};
Menu_State M;

int count_of(const MENUE_t* m) {
  if (!m || !m->entries) return 0;
  return std::clamp(m->entryCount, 0, kMaxEntries);
}

std::string trim(const char* t) {
  std::string s = t ? t : "";
  size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

void run_entry(MEN_TEXT_t* e, const char* how) {
  trace("menu", std::string(how) + " " + trim(e->text));
  void* keep = MENUE_EXEC_DATA;
  MENUE_EXEC_DATA = e->execData;
  if (e->callback) e->callback();
  MENUE_EXEC_DATA = keep;
}

struct Box {
  int x0, y0, x1, y1;
};

// Spaces and font of the menus (Set_Menue_Spaces, Set_Menue_Font): the
// texts' indent after the 3-pixel frame, the least space after the longest
// text, the width of the column of sub-menu arrows at the right, the space
// added to the font's line height between rows. Until set, rows of 18 pixels
// in the sheet font and menus 40 pixels wider than their longest text.
constexpr int kFrame = 3;
constexpr int kSheetFont = 0x1000;
struct MenuSpaces {
  int indent = 7, after_text = 18, arrows = 9, row_gap = 1;
  int font = 0;  // 0: the sheet font
} g_spaces;

int menu_font() { return g_spaces.font != 0 ? g_spaces.font : kSheetFont; }

// Row height and base line offset of the menu font; call with it selected.
int row_height() { return RFONT_HEIGHT + g_spaces.row_gap; }
int base_line() { return (row_height() + RFONT_HEIGHT) / 2 - RFONT_HEIGHT / 4; }

// The menu's box at (x, y), kept on the screen. A sub-menu (parent given)
// that does not fit to the right of its parent opens to its left, so that
// it never covers the parent's texts.
Box layout(const MENUE_t* m, int x, int y, int* row, const Box* parent = nullptr) {
  Pop_RFont(menu_font());
  const int margin = 2 * kFrame + g_spaces.indent + g_spaces.after_text + g_spaces.arrows;
  int w = 60;
  for (int k = 0; k < count_of(m); ++k) {
    const char* t = m->entries[k].text;
    w = std::max(w, pxTextWidth(t ? t : "", -1) + margin);
  }
  *row = row_height();
  Push_RFont();
  int h = count_of(m) * *row + 2 * kFrame;
  Box b{x, y, x + w - 1, y + h - 1};
  if (parent && b.x1 >= NPIXEL_X && parent->x0 - w + 4 >= 0) {
    b.x1 = parent->x0 + 3;
    b.x0 = b.x1 - w + 1;
  }
  if (b.x1 >= NPIXEL_X) {
    b.x0 -= b.x1 - NPIXEL_X + 1;
    b.x1 = NPIXEL_X - 1;
  }
  if (b.y1 >= NPIXEL_Y) {
    b.y0 -= b.y1 - NPIXEL_Y + 1;
    b.y1 = NPIXEL_Y - 1;
  }
  if (b.x0 < 0) b.x0 = 0;
  if (b.y0 < 0) b.y0 = 0;
  return b;
}

// The menus' colours and shadow (Set_Menue_Colours, Set_Menue_Shadow).
constexpr int kBuiltInHot = -1000;  // the highlight colours chosen here
struct MenuLook {
  int face = -1, frame = -15, light = -2, dark = -3, hot_text = kBuiltInHot, hot_face = kBuiltInHot;
  int dx = 0, dy = 0, shadow = 0, density = 0;
} g_look;

void draw_menu(const MENUE_t* m, const Box& b, int hot) {
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  draw_shadow(b.x0, b.y0, b.x1, b.y1, g_look.dx, g_look.dy, g_look.shadow, g_look.density);
  framed_box(b.x0, b.y0, b.x1, b.y1, g_look.face, g_look.frame, g_look.light, g_look.dark);
  Pop_RFont(menu_font());
  const int row = row_height(), base = base_line();
  for (int k = 0; k < count_of(m); ++k) {
    const MEN_TEXT_t& e = m->entries[k];
    int ry = b.y0 + kFrame + k * row;
    int colour = e.active ? -9 : -6;
    if (k == hot && e.active) {
      pxFgc(g_look.hot_face != kBuiltInHot ? g_look.hot_face : Nearest_RGB_Color(0, 90, 170));
      pxRect(b.x0 + kFrame, ry, b.x1 - kFrame, ry + row - 1);
      colour = g_look.hot_text != kBuiltInHot ? g_look.hot_text : WHITE_CI;
    }
    pxFgc(colour);
    if (e.text) pxText(b.x0 + kFrame + g_spaces.indent, ry + base, e.text, -1);
    if (e.subMenu) {
      int ax = b.x1 - kFrame - (g_spaces.arrows + 1) / 2, ay = ry + row / 2;
      int xs[3] = {ax - 3, ax - 3, ax + 1}, ys[3] = {ay - 4, ay + 4, ay};
      pxFill(3, xs, ys);
    }
  }
  Push_RFont();
  pxView(vx0, vy0, vx1, vy1);
  pxFlsh();
}

// Runs one level; 1 chosen (*out set), 0 cancelled.
// What popup answers when a press on one of the menus it opened from ends
// it: that menu takes the press.
constexpr int kHandedBack = -2;

bool in_box(const Box& b, int x, int y) { return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1; }

// Runs the menu m at (x, y) over the menus it opened from (outer); 1 chosen,
// 0 cancelled, kHandedBack when a press on an outer menu ended it.
// A menu opened from the keyboard starts on its first active entry.
int first_active(const MENUE_t* m) {
  for (int k = 0; k < count_of(m); ++k)
    if (m->entries[k].active) return k;
  return -1;
}

int popup(MENUE_t* top, MENUE_t* m, int x, int y, int depth, MEN_TEXT_t** out, std::vector<Box> outer = {},
          bool by_key = false, int mark = -1) {
  if (depth > kMaxDepth || count_of(m) == 0) return 0;
  int row;
  Box b = layout(m, x, y, &row, outer.empty() ? nullptr : &outer.back());
  // the screen under the menu and its shadow
  int sx0 = b.x0, sy0 = b.y0, sx1 = b.x1, sy1 = b.y1;
  if (g_look.density > 0) add_shadow(sx0, sy0, sx1, sy1, g_look.dx, g_look.dy);
  std::vector<unsigned> below = grab_below_strip(sx0, sy0, sx1, sy1);
  int hot = !by_key ? -1 : mark >= 0 && mark < count_of(m) && m->entries[mark].active ? mark : first_active(m);
  draw_menu(m, b, hot);
  long long opened = now_ms();
  int result = -1;
  auto row_at = [&](int px, int py) {
    if (px < b.x0 || px > b.x1 || py < b.y0 + kFrame) return -1;
    int k = (py - b.y0 - kFrame) / row;
    return k < count_of(m) ? k : -1;
  };
  auto choose = [&](int k, bool key) {
    MEN_TEXT_t* e = &m->entries[k];
    if (!e->active) return;
    if (e->subMenu) {
      std::vector<Box> inner = outer;
      inner.push_back(b);
      int r = popup(top, e->subMenu, b.x1 - 4, b.y0 + kFrame + k * row, depth + 1, out, inner, key);
      // Chosen below or cancelled altogether; a press on this menu or one
      // before it waits in the queue, and this menu's loop takes it.
      if (r != kHandedBack) result = r;
      return;
    }
    *out = e;
    result = 1;
  };
  while (result == -1) {  // -1: still open
    Event ev;
    WaitResult r = wait_event(ev, "Menue_Manager", {"menu"}, -1);
    if (r == WaitResult::Timeout) continue;
    if (r == WaitResult::Step) {
      const ScriptStep* st = peek_step();
      if (!st) continue;
      ScriptStep step = *st;
      pop_step();
      if (step.args.empty()) {
        result = 0;
        break;
      }
      std::vector<const char*> path;
      for (auto& a : step.args) path.push_back(a.c_str());
      MEN_TEXT_t* e = menu_entry(top, path.data(), static_cast<int>(path.size()));
      if (!e || !e->active || e->subMenu)
        script_failure(kExitScriptFailed, "script line " + std::to_string(step.line) + " (" + step.source +
                                              "): no active menu entry of that name");
      *out = e;
      result = 1;
      break;
    }
    if (ev.type == EventType::MouseDown || ev.type == EventType::MouseUp || ev.type == EventType::MouseMove ||
        ev.type == EventType::DoubleClick)
      apply_event(ev);
    switch (ev.type) {
      case EventType::MouseDown:
      case EventType::DoubleClick: {
        int k = row_at(ev.x, ev.y);
        const bool on_outer =
            std::any_of(outer.begin(), outer.end(), [&](const Box& o) { return in_box(o, ev.x, ev.y); });
        if (k < 0 && !in_box(b, ev.x, ev.y) && on_outer) {
          // Another entry of a menu this one opened from: this one closes
          // and that menu opens what was pressed.
          push_event_back(ev);
          result = kHandedBack;
        } else if (k < 0 && !in_box(b, ev.x, ev.y)) {
          result = 0;
        } else if (k >= 0) {
          if (k != hot) draw_menu(m, b, hot = k);  // the row pressed shows whose submenu opens
          choose(k, false);
        }
        break;
      }
      case EventType::MouseUp: {
        int k = row_at(ev.x, ev.y);
        if (ev.button == 1 && k >= 0 && now_ms() - opened >= M.click_ms) choose(k, false);
        break;
      }
      case EventType::MouseMove: {
        int k = row_at(ev.x, ev.y);
        if (k != hot && k >= 0) {
          hot = k;
          draw_menu(m, b, hot);
        }
        break;
      }
      case EventType::Key: {
        int key = ev.value;
        int n = count_of(m);
        if (key == 27 || key == 331) {
          result = 0;
        } else if (key == 328 || key == 336) {
          hot = hot < 0 ? 0 : (hot + (key == 336 ? 1 : n - 1)) % n;
          draw_menu(m, b, hot);
        } else if ((key == 13 || key == 333) && hot >= 0) {
          choose(hot, true);
        }
        break;
      }
      case EventType::Close:
        apply_event(ev);
        result = 0;
        break;
      default:
        break;
    }
  }
  put_below_strip(sx0, sy0, sx1, sy1, below);
  pxFlsh();
  return result;
}

void register_menu_verb() {
  // In a program's own wait the verb chooses in the desktop menu bar.
  register_verb("menu", [](const ScriptStep& step, const std::string&) {
    std::vector<const char*> path;
    for (auto& a : step.args) path.push_back(a.c_str());
    if (!choose_desktop_menu(path.data(), static_cast<int>(path.size()))) {
      script_failure(kExitScriptFailed, "script line " + std::to_string(step.line) + " (" + step.source +
                                            "): no active entry of that name in the menu bar");
    }
    return true;
  });
}

}  // namespace

MEN_TEXT_t* menu_entry(MENUE_t* menu, const char* const* path, int count) {
  MENUE_t* m = menu;
  for (int i = 0; i < count && m; ++i) {
    MEN_TEXT_t* found = nullptr;
    std::string want = trim(path[i]);
    for (int k = 0; k < count_of(m); ++k)
      if (trim(m->entries[k].text) == want) {
        found = &m->entries[k];
        break;
      }
    if (!found) return nullptr;
    if (i == count - 1) return found;
    m = found->subMenu;
  }
  return nullptr;
}

bool choose_desktop_menu(const char* const* path, int count) {
  if (!M.bar || !M.bar_active || count <= 0) return false;
  MEN_TEXT_t* e = menu_entry(M.bar, path, count);
  if (!e || !e->active || e->subMenu) return false;
  M.bar_choice = e;
  Event ev;
  ev.type = EventType::Menu;
  push_event(ev);
  return true;
}

}  // namespace zw

using namespace zw;

int Menue_Manager(MENUE_t* menu) {
  register_menu_verb();
  ensure_screen();
  MEN_TEXT_t* chosen = nullptr;
  const bool by_key = M.key_open;
  const int x = by_key ? M.key_x : M_XPOS, y = by_key ? M.key_y : M_YPOS, mark = M.key_mark;
  M.key_open = false;
  M.key_mark = -1;
  if (!popup(menu, menu, x, y, 0, &chosen, {}, by_key, mark) || !chosen) {
    trace("menu", "cancelled");
    return 0;
  }
  run_entry(chosen, "chosen");
  return 1;
}

void Connect_Menue_to_Property_Sheet(MENUE_t* menu) { PROP_SHEET_MENUE = menu; }

void Open_Next_Menue_by_Key(int x, int y) {
  zw::M.key_open = true;
  zw::M.key_x = x;
  zw::M.key_y = y;
  zw::M.key_mark = -1;
}

void Open_Next_Menue_by_Key_Marked(int x, int y, int entry) {
  Open_Next_Menue_by_Key(x, y);
  zw::M.key_mark = entry;
}

void Set_Menue_Colours(int menu, int shadow, int sunny, int line, int white, int button) {
  g_look.face = menu;
  g_look.frame = shadow;
  g_look.light = sunny;
  g_look.dark = line;
  g_look.hot_text = white;
  g_look.hot_face = button;
}
void Set_Menue_Shadow(int dx, int dy, int colour, int depth) {
  g_look.dx = dx;
  g_look.dy = dy;
  g_look.shadow = colour;
  g_look.density = std::clamp(depth, 0, 100);
}
void Set_Menue_Spaces(int indent, int after_text, int arrows, int row_gap) {
  auto space = [](int v) { return std::clamp(v, 0, 40); };
  zw::g_spaces.indent = space(indent);
  zw::g_spaces.after_text = space(after_text);
  zw::g_spaces.arrows = space(arrows);
  zw::g_spaces.row_gap = space(row_gap);
}
void Set_Menue_Font(int font) { zw::g_spaces.font = font > 0 ? font : 0; }
void Set_Menue_Click_Time(double seconds) {
  if (seconds >= 0 && seconds <= 10) zw::M.click_ms = static_cast<long long>(seconds * 1000 + 0.5);
}

void QMUSetMenu(MENUE_t* menu) {
  register_menu_verb();
  M.bar = menu;
  M.bar_choice = nullptr;
}

void QMUMenuActivity(int on) { M.bar_active = on != 0; }

int QMUExecMenu() {
  MEN_TEXT_t* e = M.bar_choice;
  M.bar_choice = nullptr;
  if (!e) return 0;
  run_entry(e, "bar");
  return 1;
}
