// The event queue, the mouse and key state, waits and the hooks they serve.
#include "platform/window/events.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

#include "platform/desktop/qmu.h"
#include "platform/window/draw.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"

int M_XPOS = 0, M_YPOS = 0, M_LEFT = 0, M_RIGHT = 0, M_SCROLL = 0;
int DOUBLE_CLICK = QMU_EV_DOUBLE;
QMU_VOID_FCT IsBusyFct = nullptr;

namespace zw {
namespace {

std::deque<Event> g_queue;
std::deque<int> g_keys;
constexpr size_t kMaxQueue = 100000;

QMU_VOID_FCT g_always = nullptr;
bool g_always_on = false;
QMU_VOID_FCT g_care = nullptr;
int g_care_delay = 0;
bool g_care_on = false;
volatile int* g_signal_flag = nullptr;
QMU_VOID_FCT g_signal_fct = nullptr;
std::function<void()> g_sometimes;
long long g_sometimes_last = 0;
long long g_last_event = 0;
// Headless: time spent waiting since the script last moved on or an event
// came (only time inside waits counts, not the program's own work).
long long g_idle_waited = 0;
bool g_in_hooks = false;

struct Ticker {
  int id;
  int period_ms;
  long long last;
  std::function<void()> fn;
};
std::vector<Ticker> g_tickers;
int g_next_ticker = 1;
bool g_in_tickers = false;
// Time the headless pauses let pass without waiting: the tickers count it, so
// that an animation moves on through a pause as it would on a screen.
long long g_skipped_ms = 0;
long long ticker_clock() { return now_ms() + g_skipped_ms; }

QMU_SIZE_FCT g_size_fct = nullptr;
int g_min_w = -1, g_min_h = -1, g_max_w = -1, g_max_h = -1;
int g_timer = 0;
int g_double_click_ms = 400;
int g_close_requested = 0;
std::function<void()> g_close_action;

int g_visible = 0;
int g_cursor = 0;
struct Rect {
  int x0, y0, x1, y1;
};
std::vector<Rect> g_restrict;
Rect g_restriction{0, 0, -1, -1};  // none
int g_saved_x = 0, g_saved_y = 0;

void clamp_mouse(int& x, int& y) {
  if (g_restriction.x1 < g_restriction.x0) return;
  x = std::clamp(x, g_restriction.x0, g_restriction.x1);
  y = std::clamp(y, g_restriction.y0, g_restriction.y1);
}

void sleep_ms(long long ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

[[noreturn]] void unscripted(const char* call, const std::string& why) {
  script_failure(kExitUnscriptedWait,
                 std::string("unscripted wait in ") + call + " on sheet " + current_sheet_name() + ": " + why);
}

// Bits of an event for GetQMUMessage.
int event_bits(const Event& e) {
  switch (e.type) {
    case EventType::MouseDown: return e.button == 2 ? QMU_EV_RIGHT_DOWN : QMU_EV_LEFT_DOWN;
    case EventType::MouseUp: return e.button == 2 ? QMU_EV_RIGHT_UP : QMU_EV_LEFT_UP;
    case EventType::MouseMove: return QMU_EV_MOVE;
    case EventType::DoubleClick: return QMU_EV_DOUBLE | QMU_EV_LEFT_DOWN;
    case EventType::Wheel: return QMU_EV_WHEEL;
    case EventType::Key: return QMU_EV_KEY;
    case EventType::Timer: return QMU_EV_TIMER;
    case EventType::Menu: return QMU_EV_MENU;
    default: return 0;
  }
}

void fill_message(QMU_MESSAGE* m, int bits, const Event* e) {
  if (!m) return;
  m->event = bits;
  m->x = M_XPOS;
  m->y = M_YPOS;
  m->buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
  m->key = e && e->type == EventType::Key ? e->value : 0;
  m->scroll = e && e->type == EventType::Wheel ? e->value : 0;
  m->time = static_cast<int>(now_ms() & 0x7FFFFFFF);
}

void default_close() {
  Exit_Grafik_Mode();
  std::exit(0);
}

}  // namespace

long long now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void push_event(const Event& event) {
  if (g_queue.size() >= kMaxQueue) g_queue.pop_front();
  g_queue.push_back(event);
}
void push_click(int x, int y, int button) {
  push_event({EventType::MouseMove, x, y, button, 0, 0});
  push_event({EventType::MouseDown, x, y, button, 0, 0});
  push_event({EventType::MouseUp, x, y, button, 0, 0});
}
void push_key(int key) { push_event({EventType::Key, 0, 0, 0, key, 0}); }
void clear_events() {
  g_queue.clear();
  g_keys.clear();
  M_LEFT = M_RIGHT = M_SCROLL = 0;
}
size_t pending_events() { return g_queue.size() + g_keys.size(); }

const Event* peek_event() { return g_queue.empty() ? nullptr : &g_queue.front(); }

void set_sometimes_function(std::function<void()> fn) { g_sometimes = std::move(fn); }

int add_ticker(int period_ms, std::function<void()> fn) {
  int id = g_next_ticker++;
  g_tickers.push_back({id, std::max(1, period_ms), ticker_clock(), std::move(fn)});
  return id;
}

void remove_ticker(int id) {
  g_tickers.erase(std::remove_if(g_tickers.begin(), g_tickers.end(), [id](const Ticker& t) { return t.id == id; }),
                  g_tickers.end());
}

void run_tickers() {
  if (g_in_tickers || g_tickers.empty()) return;
  g_in_tickers = true;
  long long now = ticker_clock();
  // A ticker may remove itself or others: run over a copy of the due ones.
  std::vector<int> due;
  for (auto& t : g_tickers)
    if (now - t.last >= t.period_ms) due.push_back(t.id);
  for (int id : due)
    for (auto& t : g_tickers)
      if (t.id == id) {
        t.last = now;
        std::function<void()> fn = t.fn;
        fn();
        break;
      }
  g_in_tickers = false;
}

int double_click_ms() { return g_double_click_ms; }

void apply_size_limits() {
  FrontEnd* fe = front_end();
  if (!fe) return;
  if (!g_size_fct)
    fe->set_size_limits(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
  else
    fe->set_size_limits(g_min_w, g_min_h, g_max_w, g_max_h);
}
void set_close_action(std::function<void()> action) { g_close_action = std::move(action); }

void handle_close() {
  QMU_CLOSE_FCT fct = QMUGetCloseFct();
  int answer = fct ? fct() : 0x8000;
  trace("close", answer == 0x8000 ? "closed" : "kept");
  if (answer != 0x8000) return;
  g_close_requested = 1;
  if (g_close_action)
    g_close_action();
  else
    default_close();
}

void apply_event(const Event& e) {
  g_last_event = now_ms();
  switch (e.type) {
    case EventType::MouseDown:
    case EventType::MouseUp:
    case EventType::MouseMove:
    case EventType::DoubleClick: {
      int x = e.x, y = e.y;
      clamp_mouse(x, y);
      M_XPOS = x;
      M_YPOS = y;
      if (e.type == EventType::MouseDown || e.type == EventType::DoubleClick) (e.button == 2 ? M_RIGHT : M_LEFT) = 1;
      if (e.type == EventType::MouseUp) (e.button == 2 ? M_RIGHT : M_LEFT) = 0;
      M_SCROLL = 0;
      break;
    }
    case EventType::Wheel: M_SCROLL = e.value; break;
    case EventType::Key:
      if (g_keys.size() < kMaxQueue) g_keys.push_back(e.value);
      break;
    case EventType::Close: handle_close(); break;
    case EventType::Resize: {
      if (!g_size_fct && front_end()) break;  // a window without a size callback keeps its size
      int w = e.value, h = e.value2;
      if (g_min_w > 0) w = std::max(w, g_min_w);
      if (g_min_h > 0) h = std::max(h, g_min_h);
      if (g_max_w > 0) w = std::min(w, g_max_w);
      if (g_max_h > 0) h = std::min(h, g_max_h);
      if (w > 0 && h > 0 && (w != NPIXEL_X || h != NPIXEL_Y)) {
        resize_screen(w, h);
        trace("resize", std::to_string(w) + "x" + std::to_string(h));
        if (g_size_fct) g_size_fct(w, h);
      }
      break;
    }
    default: break;
  }
}

void serve_hooks() {
  if (g_in_hooks) return;  // a hook that waits itself does not re-enter
  g_in_hooks = true;
  run_tickers();
  if (g_signal_flag && *g_signal_flag && g_signal_fct) {
    g_signal_fct();
    if (g_signal_flag && *g_signal_flag) *g_signal_flag = 0;
  }
  if (g_always_on && g_always) g_always();
  long long now = now_ms();
  if (g_sometimes && now - g_sometimes_last >= 500) {
    g_sometimes_last = now;
    g_sometimes();
  }
  if (g_care_on && g_care_delay > 0 && !headless() && g_last_event &&
      now - g_last_event >= static_cast<long long>(g_care_delay) * 1000) {
    g_last_event = now;
    if (g_care)
      g_care();
    else
      Play_Balls();
  }
  g_in_hooks = false;
}

WaitResult wait_event(Event& out, const char* call, const std::vector<std::string>& verbs, int timeout_ms) {
  long long start = now_ms();
  bool can_timeout = timeout_ms >= 0;
  if (!g_last_event) g_last_event = start;
  // idle_start is the moment that makes now - idle_start the idle time.
  long long idle_start = start - g_idle_waited;
  struct Keep {
    long long& idle_start;
    ~Keep() { g_idle_waited = now_ms() - idle_start; }
  } keep{idle_start};
  for (;;) {
    serve_hooks();
    show_pending();
    if (!g_queue.empty()) {
      out = g_queue.front();
      g_queue.pop_front();
      idle_start = now_ms();
      return WaitResult::Event;
    }
    FrontEnd* fe = front_end();
    if (fe) {
      fe->pump(0);
      if (!g_queue.empty()) continue;
    }
    long long now = now_ms();
    bool paused = script_wait_until() > now;
    if (paused) idle_start = now;
    if (!paused) {
      const ScriptStep* s = script_active() ? peek_step() : nullptr;
      if (s) {
        ScriptStep step = *s;
        if (run_immediate_step(step)) {
          pop_step();
          idle_start = now_ms();
          continue;
        }
        if (std::find(verbs.begin(), verbs.end(), step.verb) != verbs.end()) {
          idle_start = now_ms();
          return WaitResult::Step;
        }
        if (run_event_step(step)) {
          pop_step();
          idle_start = now_ms();
          continue;
        }
        if (has_verb_handler(step.verb) && call_verb_handler(step, call)) {
          pop_step();
          idle_start = now_ms();
          continue;
        }
        if (headless() && !can_timeout)
          unscripted(call, "the next script step (line " + std::to_string(step.line) + ": " + step.source +
                               ") does not answer it");
      } else if (headless() && !can_timeout) {
        unscripted(call, script_active() ? "the script has ended" : "no script is given");
      }
      if (headless() && can_timeout && now - idle_start > idle_limit_ms())
        unscripted(call, s ? "the next script step (line " + std::to_string(s->line) + ": " + s->source +
                                 ") does not answer it"
                           : std::string("the script has ended"));
    }
    now = now_ms();
    if (can_timeout && now - start >= timeout_ms) return WaitResult::Timeout;
    long long slice = 20;
    if (can_timeout) slice = std::min<long long>(slice, timeout_ms - (now - start));
    if (paused) slice = std::min<long long>(slice, script_wait_until() - now);
    slice = std::max<long long>(slice, 1);
    if (fe)
      fe->pump(static_cast<int>(slice));
    else
      sleep_ms(slice);
  }
}

}  // namespace zw

using zw::g_keys;
using zw::g_queue;

void Get_Mouse_Event() {
  zw::show_pending();
  if (zw::FrontEnd* fe = zw::front_end()) fe->pump(0);
  // Take the next mouse event (one a call, so that a drag is followed).
  for (size_t i = 0; i < g_queue.size(); ++i) {
    zw::EventType t = g_queue[i].type;
    if (t == zw::EventType::MouseDown || t == zw::EventType::MouseUp || t == zw::EventType::MouseMove ||
        t == zw::EventType::DoubleClick || t == zw::EventType::Wheel) {
      zw::Event e = g_queue[i];
      g_queue.erase(g_queue.begin() + static_cast<long>(i));
      zw::apply_event(e);
      return;
    }
  }
  if (!zw::headless()) {
    // Nothing pending: give the window a moment, so that loops polling the
    // mouse do not spin.
    if (zw::FrontEnd* fe = zw::front_end()) fe->pump(5);
    return;
  }
  // Headless: the user's next action is the next event step of the script.
  if (zw::script_active()) {
    while (const zw::ScriptStep* s = zw::peek_step()) {
      zw::ScriptStep step = *s;
      if (zw::run_immediate_step(step)) {
        zw::pop_step();
        continue;
      }
      if (step.verb != "wait" && zw::run_event_step(step)) {
        zw::pop_step();
        Get_Mouse_Event();
        return;
      }
      break;
    }
  }
  // Nothing scripted: a held button is let go where the mouse is, so that
  // loops that follow the button end.
  if (M_LEFT || M_RIGHT) {
    zw::trace("release", "button let go at " + std::to_string(M_XPOS) + " " + std::to_string(M_YPOS));
    M_LEFT = M_RIGHT = 0;
  }
}

int hitkey() {
  if (zw::FrontEnd* fe = zw::front_end()) fe->pump(0);
  if (!g_keys.empty()) return g_keys.front();
  for (size_t i = 0; i < g_queue.size(); ++i)
    if (g_queue[i].type == zw::EventType::Key) {
      int k = g_queue[i].value;
      g_queue.erase(g_queue.begin() + static_cast<long>(i));
      g_keys.push_back(k);
      return k;
    }
  return -1;
}

int getkey() {
  for (;;) {
    if (hitkey() >= 0) {
      int k = g_keys.front();
      g_keys.pop_front();
      return k;
    }
    zw::Event e;
    if (zw::wait_event(e, "getkey", {}, -1) == zw::WaitResult::Event) zw::apply_event(e);
  }
}

int getkeymask() { return zw::g_close_requested; }

int msVisi(int state) {
  int previous = zw::g_visible;
  zw::g_visible = state < 0 ? -1 : 0;
  return previous;
}
void msHdCu() { msVisi(-1); }
void msShCu() { msVisi(0); }
void msStCu(int x, int y) {
  zw::clamp_mouse(x, y);
  M_XPOS = x;
  M_YPOS = y;
  if (zw::FrontEnd* fe = zw::front_end()) fe->warp_mouse(x, y);
}
void msStat(int* x, int* y) {
  if (x) *x = M_XPOS;
  if (y) *y = M_YPOS;
}
void setMouseCursor(int shape) {
  zw::g_cursor = shape;
  if (zw::FrontEnd* fe = zw::front_end()) fe->set_cursor(shape);
}
int currentMouseCursor() { return zw::g_cursor; }
void Set_MouseWheel_Activity(int) {}
void Config_Mouse_Event(double double_click_seconds, int) {
  if (double_click_seconds > 0.05 && double_click_seconds < 5) zw::g_double_click_ms = static_cast<int>(double_click_seconds * 1000);
}

void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) {
  zw::g_restrict.clear();
  zw::g_restriction = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}
void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) {
  if (zw::g_restrict.size() < 1000) zw::g_restrict.push_back(zw::g_restriction);
  zw::g_restriction = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}
void Push_Mouse_Move_Restriction() {
  if (zw::g_restrict.empty()) return;
  zw::g_restriction = zw::g_restrict.back();
  zw::g_restrict.pop_back();
}
void Init_Mouse_Position(int x, int y) { msStCu(x, y); }
void Save_Mouse_Position() {
  zw::g_saved_x = M_XPOS;
  zw::g_saved_y = M_YPOS;
}
void Restore_Mouse_Position() { msStCu(zw::g_saved_x, zw::g_saved_y); }

void InitQMUMessage(QMU_MESSAGE* message) {
  if (!message) return;
  *message = QMU_MESSAGE{};
}

int GetQMUMessage(int mask, QMU_MESSAGE* message) {
  int wait = message ? message->wait : 0;
  bool timer = (mask & QMU_EV_TIMER) && wait > 0;
  long long start = zw::now_ms();
  for (;;) {
    int remaining = -1;
    if (timer) remaining = static_cast<int>(std::max<long long>(0, wait - (zw::now_ms() - start)));
    zw::Event e;
    zw::WaitResult r = zw::wait_event(e, "GetQMUMessage", {}, remaining);
    if (r == zw::WaitResult::Timeout) {
      zw::fill_message(message, QMU_EV_TIMER, nullptr);
      return QMU_EV_TIMER;
    }
    if (r != zw::WaitResult::Event) continue;
    zw::apply_event(e);
    int bits = zw::event_bits(e) & mask;
    if (e.type == zw::EventType::Key && (mask & QMU_EV_KEY)) bits = QMU_EV_KEY;
    if (bits) {
      zw::fill_message(message, bits, &e);
      return bits;
    }
  }
}

void Serve_Window() {
  static bool serving = false;
  if (serving) return;
  serving = true;
  zw::show_pending();
  if (zw::FrontEnd* fe = zw::front_end()) fe->pump(0);
  // Each step's events are taken before the next step runs, so that a
  // screenshot after "close" shows the close question's answer box.
  auto takeEvents = [] {
    while (!g_queue.empty()) {
      const zw::Event e = g_queue.front();
      g_queue.pop_front();
      zw::apply_event(e);
    }
  };
  takeEvents();
  while (zw::script_active() && zw::script_wait_until() <= zw::now_ms()) {
    const zw::ScriptStep* s = zw::peek_step();
    if (!s) break;
    const zw::ScriptStep step = *s;
    if (!zw::run_immediate_step(step) && !zw::run_event_step(step)) break;
    zw::pop_step();
    takeEvents();
  }
  zw::serve_hooks();
  zw::show_pending();
  serving = false;
}

void Define_Call_Allways_Function(QMU_VOID_FCT fct) { zw::g_always = fct; }
void Activate_Call_Allways_Function(int on) { zw::g_always_on = on != 0; }
void Define_Screen_Care_Function(QMU_VOID_FCT fct, int delay_seconds) {
  zw::g_care = fct;
  zw::g_care_delay = delay_seconds;
}
void Activate_Screen_Care_Function(int on) { zw::g_care_on = on != 0; }

void Play_Balls() {
  zw::ensure_screen();
  zw::Screen& s = zw::screen();
  std::vector<unsigned> keep = s.px;
  int keep_fg;
  pxQFgc(&keep_fg);
  double bx[3] = {50, 200, 400}, by[3] = {60, 150, 90}, vx[3] = {3, -2, 4}, vy[3] = {2, 3, -3};
  const int colours[3] = {12, 10, 9};
  size_t before = zw::pending_events();
  while (zw::pending_events() == before) {
    pxFgc(0);
    pxRect(0, 0, s.width - 1, s.height - 1);
    for (int i = 0; i < 3; ++i) {
      bx[i] += vx[i];
      by[i] += vy[i];
      if (bx[i] < 10 || bx[i] > s.width - 10) vx[i] = -vx[i];
      if (by[i] < 10 || by[i] > s.height - 10) vy[i] = -vy[i];
      pxFgc(colours[i]);
      for (int r = 0; r <= 10; ++r) pxCirc(static_cast<int>(bx[i]), static_cast<int>(by[i]), r);
    }
    pxFlsh();
    if (zw::FrontEnd* fe = zw::front_end())
      fe->pump(40);
    else
      break;
  }
  s.px = keep;
  pxFgc(keep_fg);
  pxFlsh();
}

void Put_Signal_Response_to_Event_Loop(volatile int* flag, QMU_VOID_FCT fct) {
  zw::g_signal_flag = flag;
  zw::g_signal_fct = fct;
}

void QMUSetSizeFct(QMU_SIZE_FCT fct) {
  zw::g_size_fct = fct;
  zw::apply_size_limits();
}
void QMUSetMinMaxSize(int min_w, int min_h, int max_w, int max_h) {
  zw::g_min_w = min_w;
  zw::g_min_h = min_h;
  zw::g_max_w = max_w;
  zw::g_max_h = max_h;
  zw::apply_size_limits();
}
int QMUSetTimer(int on) {
  int previous = zw::g_timer;
  zw::g_timer = on;
  return previous;
}

void Wait_Seconds(double seconds) {
  const long long ms = static_cast<long long>(seconds * 1000);
  if (zw::headless()) {
    // No wall time headless: the pause goes into the trace (through the
    // desktop's sleep, which waits for real only while a started program
    // runs) and the tickers see the time pass.
    if (ms <= 0) return;
    zw::g_skipped_ms += ms;
    zw::serve_hooks();
    zw::show_pending();
    QMUSleep(static_cast<int>(std::min<long long>(ms, 1 << 30)));
    return;
  }
  long long end = zw::now_ms() + ms;
  while (zw::now_ms() < end) {
    zw::serve_hooks();
    zw::show_pending();
    long long slice = std::min<long long>(20, end - zw::now_ms());
    if (slice <= 0) break;
    if (zw::FrontEnd* fe = zw::front_end())
      fe->pump(static_cast<int>(slice));
    else
      zw::sleep_ms(slice);
  }
}
void VUZSleep(int milliseconds) { Wait_Seconds(milliseconds / 1000.0); }
