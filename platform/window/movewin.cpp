// Floating windows: non-modal sheets with an icon, opened, refreshed, hidden
// and repaired around the program's drawing.
#include "platform/window/movewin.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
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
#include "platform/window/sheet_parts.h"
#include "platform/window/status_strip.h"

namespace zw {
namespace {

constexpr int kIcon = 20;
constexpr int kHeader = 15;

struct MoveWin {
  int handle = 0;
  std::vector<unsigned char> icon, icon_hot;
  int ix = 0, iy = 0;
  bool icon_placed = false;
  bool icon_drawn = false;
  std::vector<unsigned> icon_below;
  MOVE_WIN_FCT build = nullptr, redraw = nullptr;
  MOVE_WIN_EVENT_FCT handler = nullptr;
  std::unique_ptr<Sheet> sheet;  // the window's sheet while it is not current
  bool open = false;
  bool hidden = false;
  bool on_stack = false;
  std::vector<unsigned> pixels;  // the window's look while hidden
  std::string header;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // last frame
};

// The floating windows, the next handle, the window being built, the
// animation switch and the screen base.
struct Move_Wins {
  std::vector<std::unique_ptr<MoveWin>> wins;
  int next = 1;
  MoveWin* building = nullptr;
  int icon_focus = 0;  // the closed window whose icon the keyboard's place frames
  int animation = 0;
  int base[4] = {0, 0, -1, -1};
};
Move_Wins W;

// The floating windows' own colours (Set_Move_Win_Colours): the face of
// windows and icons, their light edges, and their frame line and dark edges.
// Until set, the windows take the sheets' colours and the icons the button
// face.
struct WinLook {
  bool set = false;
  int face = 0, light = 0, line = 0;
} g_look;

void win_bevel(int x0, int y0, int x1, int y1) {
  if (g_look.set)
    edges(x0, y0, x1, y1, g_look.light, g_look.line);
  else
    bevel(x0, y0, x1, y1, true);
}

MoveWin* win(int handle) {
  for (auto& w : W.wins)
    if (w->handle == handle) return w.get();
  return nullptr;
}

void draw_icon(MoveWin& w, bool hot) {
  if (!w.icon_placed) return;
  if (!w.icon_drawn) w.icon_below = grab(w.ix, w.iy, w.ix + kIcon + 1, w.iy + kIcon + 1);
  w.icon_drawn = true;
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(g_look.set ? g_look.face : -4);
  pxRect(w.ix, w.iy, w.ix + kIcon + 1, w.iy + kIcon + 1);
  win_bevel(w.ix, w.iy, w.ix + kIcon + 1, w.iy + kIcon + 1);
  const std::vector<unsigned char>& bits = hot && !w.icon_hot.empty() ? w.icon_hot : w.icon;
  if (!bits.empty()) pxMask(w.ix + 1, w.iy + 1, w.ix + kIcon, w.iy + kIcon, bits.data(), 3, BLACK_CI);
  pxFlsh();
}

void erase_icon(MoveWin& w) {
  if (!w.icon_drawn) return;
  put(w.ix, w.iy, w.ix + kIcon + 1, w.iy + kIcon + 1, w.icon_below);
  w.icon_drawn = false;
  pxFlsh();
}

void draw_header(Sheet& s, const std::string& title) {
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  int hy1 = s.y0 + kHeader - 1;
  pxFgc(title_bar_colour());
  pxRect(s.x0 + 1, s.y0 + 1, s.x1 - 1, hy1);
  Pop_RFont(0x1002);
  pxFgc(WHITE_CI);
  pxView(s.x0 + 2, s.y0 + 1, s.x1 - 16, hy1);
  pxText(s.x0 + 5, s.y0 + 11, title.c_str(), static_cast<int>(title.size()));
  Push_RFont();
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  // the close box: back to the icon
  int bx0 = s.x1 - 13, by0 = s.y0 + 2;
  pxFgc(g_look.set ? g_look.face : -4);
  pxRect(bx0, by0, bx0 + 10, by0 + 10);
  win_bevel(bx0, by0, bx0 + 10, by0 + 10);
  pxFgc(BLACK_CI);
  pxRect(bx0 + 3, by0 + 7, bx0 + 7, by0 + 8);
}

void draw_window_frame(MoveWin& w, Sheet& s) {
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  if (g_look.set) {
    framed_box(s.x0, s.y0, s.x1, s.y1, g_look.face, g_look.line, g_look.light, g_look.line);
  } else {
    sheet_face(s.x0, s.y0, s.x1, s.y1);
    pxFgc(-15);
    pxFrame(s.x0, s.y0, s.x1, s.y1);
    bevel(s.x0 + 1, s.y0 + 1, s.x1 - 1, s.y1 - 1, true);
  }
  draw_header(s, w.header);
}

// Puts the window's sheet on top of the sheet stack / takes it back.
void push_sheet(MoveWin& w) {
  if (w.on_stack || !w.sheet) return;
  w.sheet->number = -w.handle;
  w.sheet->own_window = true;
  sheet_stack().push_back(std::move(w.sheet));
  w.on_stack = true;
}

void pop_sheet(MoveWin& w) {
  if (!w.on_stack) return;
  auto& st = sheet_stack();
  for (auto it = st.begin(); it != st.end(); ++it)
    if ((*it)->own_window && (*it)->number == -w.handle) {
      w.sheet = std::move(*it);
      st.erase(it);
      break;
    }
  w.on_stack = false;
}

bool in_frame(const MoveWin& w, int x, int y) { return x >= w.x0 && x <= w.x1 && y >= w.y0 && y <= w.y1; }

// Runs the handler for each report with the window's sheet current, as its
// changes expect (a handler that opens a sheet takes it back first and makes
// it current again afterwards), and takes the sheet back off the stack once
// the handler returns, however it left it: otherwise the window's sheet
// would stay the current sheet of the program's loop and take every press.
// The handler may remove the window, so it is looked up again each time.
void dispatch(int handle) {
  for (MoveWin* w = win(handle); w && w->sheet && !w->sheet->pending.empty(); w = win(handle)) {
    const int id = w->sheet->pending.front();
    w->sheet->pending.pop_front();
    trace("movewin", std::to_string(handle) + " report " + std::to_string(id));
    MOVE_WIN_EVENT_FCT handler = w->handler;
    push_sheet(*w);
    if (handler) handler(id);
    if (MoveWin* after = win(handle)) pop_sheet(*after);
  }
}

void hide(MoveWin& w) {
  if (!w.open || w.hidden || !w.sheet) return;
  Sheet& s = *w.sheet;
  w.pixels = grab(s.x0, s.y0, s.x1, s.y1);
  put_below_strip(s.bx0, s.by0, s.bx1, s.by1, s.below);
  w.hidden = true;
}

void register_verb_once();

// The windows shown, with a sheet for the keyboard's place.
std::vector<MoveWin*> shown_windows() {
  std::vector<MoveWin*> out;
  for (auto& w : W.wins)
    if (w->open && !w->hidden && w->sheet && !w->on_stack) out.push_back(w.get());
  return out;
}

// Runs on the window's sheet as the current one.
template <class Run>
auto on_window(MoveWin& w, Run&& run) {
  push_sheet(w);
  auto result = run(*current_sheet());
  pop_sheet(w);
  return result;
}

// The keyboard's place on the icon of a closed window: a dotted frame inside
// the icon, taken away by drawing the icon again.
void frame_icon(MoveWin& w) {
  draw_icon(w, false);
  ViewScope vs;
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  dotted_frame(w.ix + 2, w.iy + 2, w.ix + kIcon - 1, w.iy + kIcon - 1);
  pxFlsh();
  W.icon_focus = w.handle;
}

void unframe_icon() {
  MoveWin* w = win(W.icon_focus);
  W.icon_focus = 0;
  if (w && !w->open && w->icon_drawn) draw_icon(*w, false);
}

// A stop of the Tab cycle: the current sheet (no window), a floating window
// shown, or the icon of a closed one (which Enter or the space bar opens).
struct KeyStop {
  MoveWin* win = nullptr;
  bool icon = false;
};

// The current sheet, the icons of the closed windows, then the windows
// shown, each group in the order the windows were defined.
std::vector<KeyStop> key_cycle() {
  std::vector<KeyStop> out{{nullptr, false}};
  for (auto& w : W.wins)
    if (!w->open && w->icon_drawn) out.push_back({w.get(), true});
  for (MoveWin* w : shown_windows()) out.push_back({w, false});
  return out;
}

}  // namespace

void drop_move_win_key_focus(int except) {
  unframe_icon();
  for (MoveWin* w : shown_windows())
    if (w->handle != except && w->sheet->key_focus.control)
      on_window(*w, [](Sheet& s) { return drop_key_focus(s), 0; });
}

void reset_move_wins() {
  for (auto& w : W.wins) pop_sheet(*w);
  W.wins.clear();
  W.building = nullptr;
  W.icon_focus = 0;
  g_look = {};
}

bool move_win_visible(int handle) {
  MoveWin* w = win(handle);
  return w && w->open && !w->hidden;
}

bool move_win_covers(int x, int y) {
  for (const auto& p : W.wins) {
    const MoveWin& w = *p;
    if (w.open && !w.hidden && in_frame(w, x, y)) return true;
    if (!w.open && w.icon_drawn && x >= w.ix && x <= w.ix + kIcon + 1 && y >= w.iy && y <= w.iy + kIcon + 1)
      return true;
  }
  return false;
}

namespace {

void register_verb_once() {
  register_verb("movewin", [](const ScriptStep& step, const std::string&) {
    auto fail = [&](const std::string& why) {
      script_failure(kExitScriptFailed, "script line " + std::to_string(step.line) + " (" + step.source + "): " + why);
    };
    const auto& a = step.args;
    if (a.size() < 2) fail("movewin H open|close|button C|set C VALUE");
    MoveWin* w = win(std::atoi(a[0].c_str()));
    if (!w) fail("no floating window " + a[0]);
    if (a[1] == "open") {
      Show_Move_Win(w->handle);
    } else if (a[1] == "close") {
      Iconify_Move_Win(w->handle);
    } else if ((a[1] == "button" && a.size() == 3) || (a[1] == "set" && a.size() == 4)) {
      if (!w->open || !w->sheet) fail("floating window " + a[0] + " is not open");
      ScriptStep inner = step;
      inner.verb = a[1];
      inner.args.assign(a.begin() + 2, a.end());
      push_sheet(*w);
      bool ok = sheet_run_step(inner);
      pop_sheet(*w);
      if (!ok) fail("no such control");
      dispatch(w->handle);
    } else {
      fail("movewin H open|close|button C|set C VALUE");
    }
    return true;
  });
}

}  // namespace
}  // namespace zw

using namespace zw;

void Init_Move_Wins() { register_verb_once(); }
void Set_Move_Win_Colours(int menu, int sunny, int line) { g_look = {true, menu, sunny, line}; }
namespace zw {
void reset_move_win_base() {
  W.base[0] = 0, W.base[1] = 0, W.base[2] = -1, W.base[3] = -1;
}
}  // namespace zw

void Set_Move_Win_Screen_Base(int x0, int y0, int x1, int y1) {
  W.base[0] = x0;
  W.base[1] = y0;
  W.base[2] = x1;
  W.base[3] = y1;
}
int Set_Move_Win_Animation(int on) {
  int old = W.animation;
  W.animation = on;
  return old;
}
int Get_Move_Win_Style() { return 1; }

int Define_Move_Win(int, const unsigned char* icon, const unsigned char* icon_hot) {
  register_verb_once();
  auto w = std::make_unique<MoveWin>();
  w->handle = W.next++;
  if (icon) w->icon.assign(icon, icon + 3 * kIcon);
  if (icon_hot) w->icon_hot.assign(icon_hot, icon_hot + 3 * kIcon);
  W.wins.push_back(std::move(w));
  trace("movewin", "define " + std::to_string(W.wins.back()->handle));
  return W.wins.back()->handle;
}

void Set_Move_Win_Panel_Control(int handle, int icon_x, int icon_y, MOVE_WIN_FCT build, MOVE_WIN_FCT redraw) {
  MoveWin* w = win(handle);
  if (!w) return;
  erase_icon(*w);
  w->ix = icon_x;
  w->iy = icon_y;
  w->icon_placed = true;
  w->build = build;
  w->redraw = redraw;
  if (!w->open) draw_icon(*w, false);
}

void Set_Move_Win_Start_Position(int handle, int x0, int y0, int x1, int y1) {
  MoveWin* w = win(handle);
  if (!w) return;
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  if (W.base[2] >= W.base[0]) {  // keep it inside the floating-window area
    int dx = std::max(0, W.base[0] - x0) - std::max(0, x1 - W.base[2]);
    int dy = std::max(0, W.base[1] - y0) - std::max(0, y1 - W.base[3]);
    x0 += dx;
    x1 += dx;
    y0 += dy;
    y1 += dy;
  }
  Sheet* s = w->on_stack ? current_sheet() : w->sheet.get();
  w->x0 = x0;
  w->y0 = y0;
  w->x1 = x1;
  w->y1 = y1;
  if (!s) return;
  put_below_strip(s->bx0, s->by0, s->bx1, s->by1, s->below);
  s->x0 = s->bx0 = x0;
  s->y0 = s->by0 = y0;
  s->x1 = s->bx1 = x1;
  s->y1 = s->by1 = y1;
  s->below = grab_below_strip(x0, y0, x1, y1);
  draw_window_frame(*w, *s);
  pxFlsh();
}

void Set_Move_Win_to_Prop_Sheet(int, MOVE_WIN_EVENT_FCT handler) {
  if (W.building) W.building->handler = handler;
}

void Set_Move_Win_Header_String(const char* title) {
  MoveWin* w = W.building;
  if (!w) {
    for (auto& p : W.wins)
      if (p->on_stack) w = p.get();
  }
  if (!w) return;
  w->header = title ? title : "";
  Sheet* s = w->on_stack ? current_sheet() : w->sheet.get();
  if (s && (w->on_stack || (w->open && !w->hidden))) {
    draw_header(*s, w->header);
    pxFlsh();
  }
}

void Activate_Move_Win() {
  if (Sheet* s = current_sheet()) {
    s->active = true;
    draw_sheet(*s);
    pxFlsh();
  }
}

void Show_Move_Win(int handle) {
  MoveWin* w = win(handle);
  if (!w) return;
  if (w->open) {
    if (w->hidden) Repair_Destroyed_Move_Wins();
    Refresh_Move_Win(handle);
    return;
  }
  ensure_screen();
  erase_icon(*w);
  // the window's sheet is built on top of the stack, then leaves it
  int x0 = w->x1 > w->x0 ? w->x0 : w->ix, y0 = w->y1 > w->y0 ? w->y0 : w->iy;
  int x1 = w->x1 > w->x0 ? w->x1 : w->ix + 120, y1 = w->y1 > w->y0 ? w->y1 : w->iy + 80;
  keep_keys_for_next_sheet();
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "", 20, 0);
  Sheet* s = current_sheet();
  s->own_window = true;
  s->number = -w->handle;
  w->on_stack = true;
  w->x0 = x0;
  w->y0 = y0;
  w->x1 = x1;
  w->y1 = y1;
  draw_window_frame(*w, *s);
  MoveWin* outer = W.building;
  W.building = w;
  if (w->build) w->build(handle);
  W.building = outer;
  s = current_sheet();
  if (s && !s->active) {
    s->active = true;
    draw_sheet(*s);
  }
  pop_sheet(*w);
  w->open = true;
  w->hidden = false;
  pxFlsh();
  trace("movewin", "open " + std::to_string(handle));
}

void Refresh_Move_Win(int handle) {
  MoveWin* w = win(handle);
  if (!w || !w->open || w->hidden) return;
  bool was = w->on_stack;
  push_sheet(*w);
  if (w->redraw) w->redraw(handle);
  if (Sheet* s = current_sheet()) draw_sheet(*s);
  if (!was) pop_sheet(*w);
  pxFlsh();
}

void Pop_Move_Win_Prop_Sheet(int handle) {
  if (MoveWin* w = win(handle)) push_sheet(*w);
}
void Push_Move_Win_Prop_Sheet(int handle) {
  if (MoveWin* w = win(handle)) pop_sheet(*w);
}

void Iconify_Move_Win(int handle) {
  MoveWin* w = win(handle);
  if (!w || !w->open) return;
  pop_sheet(*w);
  if (w->sheet && !w->hidden) put_below_strip(w->sheet->bx0, w->sheet->by0, w->sheet->bx1, w->sheet->by1, w->sheet->below);
  w->sheet.reset();
  w->open = false;
  w->hidden = false;
  draw_icon(*w, false);
  trace("movewin", "close " + std::to_string(handle));
}

void Undefined_Move_Win(int handle) {
  MoveWin* w = win(handle);
  if (!w) return;
  pop_sheet(*w);
  if (w->open && w->sheet && !w->hidden)
    put_below_strip(w->sheet->bx0, w->sheet->by0, w->sheet->bx1, w->sheet->by1, w->sheet->below);
  erase_icon(*w);
  if (W.building == w) W.building = nullptr;
  W.wins.erase(std::remove_if(W.wins.begin(), W.wins.end(), [&](auto& p) { return p.get() == w; }), W.wins.end());
  pxFlsh();
}

int Move_Win_Is_Icon(int handle) {
  MoveWin* w = win(handle);
  return w && !w->open ? 1 : 0;
}

void Inquire_Move_Win_Position(int handle, int* x, int* y) {
  MoveWin* w = win(handle);
  if (x) *x = w ? w->x0 : 0;
  if (y) *y = w ? w->y0 : 0;
}

int Check_Move_Wins() {
  if (M_LEFT != 1) return 0;
  int x = M_XPOS, y = M_YPOS;
  for (auto it = W.wins.rbegin(); it != W.wins.rend(); ++it) {
    MoveWin& w = **it;
    if (!w.open && w.icon_drawn && x >= w.ix && x <= w.ix + kIcon + 1 && y >= w.iy && y <= w.iy + kIcon + 1) {
      Show_Move_Win(w.handle);
      return 1;
    }
    if (!w.open || w.hidden || !w.sheet || !in_frame(w, x, y)) continue;
    Sheet& s = *w.sheet;
    if (y < s.y0 + kHeader) {
      if (x >= s.x1 - 13) Iconify_Move_Win(w.handle);
      return 1;
    }
    if (Sheet* base = current_sheet()) drop_key_focus(*base);
    drop_move_win_key_focus(w.handle);
    on_window(w, [x, y](Sheet& s) { return sheet_take_press(s, x, y), 0; });
    dispatch(w.handle);
    return 1;
  }
  return 0;
}

void Hide_Really_All_Move_Wins() {
  for (auto it = W.wins.rbegin(); it != W.wins.rend(); ++it) hide(**it);
  pxFlsh();
}

void Hide_Move_Wins_by_Rectangle(int x0, int y0, int x1, int y1) {
  for (auto it = W.wins.rbegin(); it != W.wins.rend(); ++it) {
    MoveWin& w = **it;
    if (w.open && !w.hidden && w.x0 <= std::max(x0, x1) && w.x1 >= std::min(x0, x1) && w.y0 <= std::max(y0, y1) &&
        w.y1 >= std::min(y0, y1))
      hide(w);
  }
  pxFlsh();
}

void Repair_Destroyed_Move_Wins() {
  for (auto& p : W.wins) {
    MoveWin& w = *p;
    if (!w.open || !w.hidden || !w.sheet) continue;
    Sheet& s = *w.sheet;
    s.below = grab_below_strip(s.bx0, s.by0, s.bx1, s.by1);
    put(s.x0, s.y0, s.x1, s.y1, w.pixels);
    w.hidden = false;
  }
  pxFlsh();
}

int Key_to_Prop_Sheet_and_Move_Wins(int key) {
  Sheet* base = current_sheet();
  if (!base || base->focus.control) return 0;
  // `at` holds the place: a framed icon, or the window whose sheet has one.
  const std::vector<KeyStop> cycle = key_cycle();
  size_t at = 0;
  for (size_t k = 1; k < cycle.size(); ++k)
    if (cycle[k].icon ? cycle[k].win->handle == W.icon_focus : cycle[k].win->sheet->key_focus.control != nullptr) at = k;
  auto on = [&](size_t k, auto&& run) { return cycle[k].win ? on_window(*cycle[k].win, run) : run(*base); };
  const bool tab = key == 9 || key == QMU_KEY_SHIFT_TAB;
  if (cycle[at].icon) {
    if (key == 13 || key == ' ') {
      // The icon opens its window, and the place goes to its first control.
      MoveWin& w = *cycle[at].win;
      W.icon_focus = 0;
      Show_Move_Win(w.handle);
      if (w.open && w.sheet && !w.on_stack) on_window(w, [](Sheet& s) { return move_key_focus(s, nullptr, 1); });
      return 1;
    }
    if (!tab) return 0;
  } else {
    // Alone, the sheet keeps its own cycle round.
    const bool took = on(at, [&](Sheet& s) { return key_focus_key(s, key, cycle.size() == 1); });
    if (took && cycle[at].win) dispatch(cycle[at].win->handle);
    if (took || !tab) return took ? 1 : 0;
  }
  // Tab ran past the end: on to the next stop, an icon or one with a
  // control for the keys.
  const int step = key == 9 ? 1 : -1;
  const size_t n = cycle.size();
  if (cycle[at].icon)
    unframe_icon();
  else
    on(at, [](Sheet& s) { return drop_key_focus(s), 0; });
  for (size_t k = (at + n + step) % n;; k = (k + n + step) % n) {
    if (cycle[k].icon) {
      frame_icon(*cycle[k].win);
      break;
    }
    if (on(k, [&](Sheet& s) { return move_key_focus(s, nullptr, step); }) || k == at) break;
  }
  return 1;
}
