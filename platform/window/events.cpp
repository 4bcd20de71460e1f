// The event queue, the mouse and key state, waits and the hooks they serve.
#include "platform/window/events.h"
#include "platform/window/keyboard.h"

#include <algorithm>
#include <chrono>
#include <csignal>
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

constexpr size_t kMaxQueue = 100000;

struct Ticker {
  int id;
  int period_ms;
  long long last;
  std::function<void()> fn;
};
struct Rect {
  int x0, y0, x1, y1;
};

// The state of the event loop: the queues; the hooks the waits serve, the
// last event's time and, headless, the time spent waiting since the script
// last moved on or an event came (only time inside waits counts, not the
// program's own work); the tickers and the time the headless pauses let pass
// without waiting (the tickers count it, so that an animation moves on
// through a pause as it would on a screen); the window's size limits, timer,
// double-click time, close request, visibility and cursor; the mouse
// restrictions and the saved mouse place.
struct Event_State {
  std::deque<Event> queue;
  std::deque<int> keys;
  QMU_VOID_FCT always = nullptr;
  bool always_on = false;
  QMU_VOID_FCT care = nullptr;
  int care_delay = 0;
  bool care_on = false;
  volatile int* signal_flag = nullptr;
  QMU_VOID_FCT signal_fct = nullptr;
  std::thread::id signal_thread;  // where the response was installed
  std::function<void()> sometimes;
  long long sometimes_last = 0;
  long long last_event = 0;
  long long idle_waited = 0;
  bool in_hooks = false;
  std::vector<Ticker> tickers;
  int next_ticker = 1;
  bool in_tickers = false;
  long long skipped_ms = 0;
  QMU_SIZE_FCT size_fct = nullptr;
  int min_w = -1, min_h = -1, max_w = -1, max_h = -1;
  int timer = 0;
  int double_click_ms = 400;
  int close_requested = 0;
  std::function<void()> close_action;
  int visible = 0;
  int cursor = 0;
  std::vector<Rect> restrictions;
  Rect restriction{0, 0, -1, -1};  // none
  int saved_x = 0, saved_y = 0;
  bool escape_signals = false;  // Esc during a wait for a program raises SIGINT
  // Where the program last put the pointer, until the window's move event
  // of that placing has come (placed: still awaited).
  bool placed = false;
  int placed_x = 0, placed_y = 0;
};
Event_State E;

long long ticker_clock() { return now_ms() + E.skipped_ms; }

void clamp_mouse(int& x, int& y) {
  if (E.restriction.x1 < E.restriction.x0) return;
  x = std::clamp(x, E.restriction.x0, E.restriction.x1);
  y = std::clamp(y, E.restriction.y0, E.restriction.y1);
}

}  // namespace

void reset_mouse_area() {
  E.restrictions.clear();
  E.restriction = {0, 0, -1, -1};
}

namespace {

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

bool placed_pointer_echo(int x, int y) {
  if (!E.placed) return false;
  E.placed = false;
  return x == E.placed_x && y == E.placed_y;
}

long long now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void push_event(const Event& event) {
  if (E.queue.size() >= kMaxQueue) E.queue.pop_front();
  E.queue.push_back(event);
}
void push_event_back(const Event& event) {
  if (E.queue.size() >= kMaxQueue) E.queue.pop_back();
  E.queue.push_front(event);
}
void push_click(int x, int y, int button) {
  push_event({EventType::MouseMove, x, y, button, 0, 0});
  push_event({EventType::MouseDown, x, y, button, 0, 0});
  push_event({EventType::MouseUp, x, y, button, 0, 0});
}
void push_key(int key) { push_event({EventType::Key, 0, 0, 0, key, 0}); }
void clear_events() {
  E.queue.clear();
  E.keys.clear();
  M_LEFT = M_RIGHT = M_SCROLL = 0;
}
size_t pending_events() { return E.queue.size() + E.keys.size(); }
int drop_earlier_keys() {
  const size_t before = E.queue.size() + E.keys.size();
  E.keys.clear();
  E.queue.erase(std::remove_if(E.queue.begin(), E.queue.end(), [](const Event& e) { return e.type == EventType::Key; }),
                E.queue.end());
  return static_cast<int>(before - E.queue.size());
}

const Event* peek_event() { return E.queue.empty() ? nullptr : &E.queue.front(); }

void set_sometimes_function(std::function<void()> fn) { E.sometimes = std::move(fn); }

int add_ticker(int period_ms, std::function<void()> fn) {
  int id = E.next_ticker++;
  E.tickers.push_back({id, std::max(1, period_ms), ticker_clock(), std::move(fn)});
  return id;
}

void remove_ticker(int id) {
  E.tickers.erase(std::remove_if(E.tickers.begin(), E.tickers.end(), [id](const Ticker& t) { return t.id == id; }),
                  E.tickers.end());
}

void run_tickers() {
  if (E.in_tickers || E.tickers.empty()) return;
  E.in_tickers = true;
  long long now = ticker_clock();
  // A ticker may remove itself or others: run over a copy of the due ones.
  std::vector<int> due;
  for (auto& t : E.tickers)
    if (now - t.last >= t.period_ms) due.push_back(t.id);
  for (int id : due)
    for (auto& t : E.tickers)
      if (t.id == id) {
        t.last = now;
        std::function<void()> fn = t.fn;
        fn();
        break;
      }
  E.in_tickers = false;
}

int double_click_ms() { return E.double_click_ms; }

void apply_size_limits() {
  FrontEnd* fe = front_end();
  if (!fe) return;
  if (!E.size_fct)
    fe->set_size_limits(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
  else
    fe->set_size_limits(E.min_w, E.min_h, E.max_w, E.max_h);
}
void set_close_action(std::function<void()> action) { E.close_action = std::move(action); }

void handle_close() {
  QMU_CLOSE_FCT fct = QMUGetCloseFct();
  int answer = fct ? fct() : 0x8000;
  trace("close", answer == 0x8000 ? "closed" : "kept");
  if (answer != 0x8000) return;
  E.close_requested = 1;
  if (E.close_action)
    E.close_action();
  else
    default_close();
}

void apply_event(const Event& e) {
  E.last_event = now_ms();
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
      if (E.keys.size() < kMaxQueue) E.keys.push_back(e.value);
      break;
    case EventType::Close: handle_close(); break;
    case EventType::Resize: {
      if (!E.size_fct && front_end()) break;  // a window without a size callback keeps its size
      int w = e.value, h = e.value2;
      if (E.min_w > 0) w = std::max(w, E.min_w);
      if (E.min_h > 0) h = std::max(h, E.min_h);
      if (E.max_w > 0) w = std::min(w, E.max_w);
      if (E.max_h > 0) h = std::min(h, E.max_h);
      if (w > 0 && h > 0 && (w != NPIXEL_X || h != NPIXEL_Y)) {
        resize_screen(w, h);
        trace("resize", std::to_string(w) + "x" + std::to_string(h));
        if (E.size_fct) E.size_fct(w, h);
      }
      break;
    }
    default: break;
  }
}

// The response to a signal that arrived: shown now, once.
void serve_signal() {
  if (E.signal_flag && *E.signal_flag && E.signal_fct) {
    E.signal_fct();
    if (E.signal_flag && *E.signal_flag) *E.signal_flag = 0;
  }
}

// The response outside the hooks (a hook that waits does not re-enter),
// on the thread that installed it: a worker thread waiting for a program
// leaves the dialog to the thread of the event loop.
void serve_signal_outside_hooks() {
  if (E.in_hooks || std::this_thread::get_id() != E.signal_thread) return;
  E.in_hooks = true;
  serve_signal();
  E.in_hooks = false;
}

bool is_input(const Event& e) {
  switch (e.type) {
    case EventType::MouseDown:
    case EventType::MouseUp:
    case EventType::MouseMove:
    case EventType::DoubleClick:
    case EventType::Wheel:
    case EventType::Key:
    case EventType::Menu:
      return true;
    default:
      return false;
  }
}

// Throws away the clicks, keys and moves that came to the window while it
// waited for a started program: the user meant them for a window that did
// not answer, and replayed afterwards they would run commands nobody asked
// for then. An Esc among them raises the interrupt signal while the program
// waited for asks for it, so that the signal dialog offers to end the run.
void drop_input_while_waiting() {
  bool escape = false;
  auto& q = E.queue;
  for (auto it = q.begin(); it != q.end();) {
    if (!is_input(*it)) {
      ++it;
      continue;
    }
    if (it->type == EventType::Key && it->value == 27) escape = true;
    it = q.erase(it);
  }
  if (escape && E.escape_signals) std::raise(SIGINT);
}

// A program the desktop waits for (the frame-analysis engine, the print
// program, the visualiser) may run for minutes: its wait answers a signal
// that came meanwhile, as polling for keys does, and keeps the caller's
// window drawn (an exposure, e.g. by the started program's window closing
// over it, is answered at once); input to the waiting window is dropped.
// Waiting for the program is not idle time: the screen care starts its
// delay afresh when the wait ends; the tickers run, so that a busy display
// moves. Only the thread that draws serves the window.
const std::thread::id g_drawing_thread = std::this_thread::get_id();
void serve_while_waiting() {
  if (std::this_thread::get_id() == g_drawing_thread) {
    if (FrontEnd* fe = front_end()) fe->pump(0);
    drop_input_while_waiting();
    E.last_event = now_ms();
    run_tickers();  // a busy display moves on
  }
  serve_signal_outside_hooks();
}
const bool g_wait_hook = [] {
  QMUSetWaitHook(serve_while_waiting);
  return true;
}();

void serve_hooks() {
  if (E.in_hooks) return;  // a hook that waits itself does not re-enter
  E.in_hooks = true;
  run_tickers();
  serve_signal();
  if (E.always_on && E.always) E.always();
  long long now = now_ms();
  if (E.sometimes && now - E.sometimes_last >= 500) {
    E.sometimes_last = now;
    E.sometimes();
  }
  if (E.care_on && E.care_delay > 0 && !headless() && E.last_event &&
      now - E.last_event >= static_cast<long long>(E.care_delay) * 1000) {
    E.last_event = now;
    if (E.care)
      E.care();
    else
      Play_Balls();
  }
  E.in_hooks = false;
}

WaitResult wait_event(Event& out, const char* call, const std::vector<std::string>& verbs, int timeout_ms) {
  long long start = now_ms();
  bool can_timeout = timeout_ms >= 0;
  if (!E.last_event) E.last_event = start;
  // idle_start is the moment that makes now - idle_start the idle time.
  long long idle_start = start - E.idle_waited;
  struct Keep {
    long long& idle_start;
    ~Keep() { E.idle_waited = now_ms() - idle_start; }
  } keep{idle_start};
  for (;;) {
    serve_hooks();
    show_pending();
    if (!E.queue.empty()) {
      out = E.queue.front();
      E.queue.pop_front();
      idle_start = now_ms();
      return WaitResult::Event;
    }
    FrontEnd* fe = front_end();
    if (fe) {
      fe->pump(0);
      if (!E.queue.empty()) continue;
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

using zw::E;

void Get_Mouse_Event() {
  zw::show_pending();
  if (zw::FrontEnd* fe = zw::front_end()) fe->pump(0);
  // Take the next mouse event (one a call, so that a drag is followed).
  for (size_t i = 0; i < E.queue.size(); ++i) {
    zw::EventType t = E.queue[i].type;
    if (t == zw::EventType::MouseDown || t == zw::EventType::MouseUp || t == zw::EventType::MouseMove ||
        t == zw::EventType::DoubleClick || t == zw::EventType::Wheel) {
      zw::Event e = E.queue[i];
      E.queue.erase(E.queue.begin() + static_cast<long>(i));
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
  // A long calculation polls for keys, not for events: a signal that came
  // meanwhile is answered here, not when the calculation ends.
  zw::serve_signal_outside_hooks();
  if (zw::FrontEnd* fe = zw::front_end()) fe->pump(0);
  if (!E.keys.empty()) return E.keys.front();
  for (size_t i = 0; i < E.queue.size(); ++i)
    if (E.queue[i].type == zw::EventType::Key) {
      int k = E.queue[i].value;
      E.queue.erase(E.queue.begin() + static_cast<long>(i));
      E.keys.push_back(k);
      return k;
    }
  return -1;
}

int getkey() {
  for (;;) {
    if (hitkey() >= 0) {
      int k = E.keys.front();
      E.keys.pop_front();
      return k;
    }
    zw::Event e;
    if (zw::wait_event(e, "getkey", {}, -1) == zw::WaitResult::Event) zw::apply_event(e);
  }
}

int getkeymask() { return zw::E.close_requested; }

int msVisi(int state) {
  int previous = zw::E.visible;
  zw::E.visible = state < 0 ? -1 : 0;
  return previous;
}
void msHdCu() { msVisi(-1); }
void msShCu() { msVisi(0); }
void msStCu(int x, int y) {
  zw::clamp_mouse(x, y);
  M_XPOS = x;
  M_YPOS = y;
  if (zw::FrontEnd* fe = zw::front_end()) {
    zw::E.placed = true;
    zw::E.placed_x = x;
    zw::E.placed_y = y;
    fe->warp_mouse(x, y);
  }
}
void msStat(int* x, int* y) {
  if (x) *x = M_XPOS;
  if (y) *y = M_YPOS;
}
void setMouseCursor(int shape) {
  zw::E.cursor = shape;
  if (zw::FrontEnd* fe = zw::front_end()) fe->set_cursor(shape);
}
int currentMouseCursor() { return zw::E.cursor; }
void Set_MouseWheel_Activity(int) {}
void Config_Mouse_Event(double double_click_seconds, int) {
  if (double_click_seconds > 0.05 && double_click_seconds < 5) zw::E.double_click_ms = static_cast<int>(double_click_seconds * 1000);
}

void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) {
  zw::E.restrictions.clear();
  zw::E.restriction = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}
void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) {
  if (zw::E.restrictions.size() < 1000) zw::E.restrictions.push_back(zw::E.restriction);
  zw::E.restriction = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}
void Push_Mouse_Move_Restriction() {
  if (zw::E.restrictions.empty()) return;
  zw::E.restriction = zw::E.restrictions.back();
  zw::E.restrictions.pop_back();
}
void Init_Mouse_Position(int x, int y) { msStCu(x, y); }
void Save_Mouse_Position() {
  zw::E.saved_x = M_XPOS;
  zw::E.saved_y = M_YPOS;
}
void Restore_Mouse_Position() { msStCu(zw::E.saved_x, zw::E.saved_y); }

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

void Set_Escape_Signals_While_Waiting(int on) { E.escape_signals = on != 0; }

void Serve_Window() {
  static bool serving = false;
  if (serving) return;
  serving = true;
  zw::show_pending();
  if (zw::FrontEnd* fe = zw::front_end()) fe->pump(0);
  // Each step's events are taken before the next step runs, so that a
  // screenshot after "close" shows the close question's answer box.
  auto takeEvents = [] {
    while (!E.queue.empty()) {
      const zw::Event e = E.queue.front();
      E.queue.pop_front();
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

void Define_Call_Allways_Function(QMU_VOID_FCT fct) { zw::E.always = fct; }
void Activate_Call_Allways_Function(int on) { zw::E.always_on = on != 0; }
void Define_Screen_Care_Function(QMU_VOID_FCT fct, int delay_seconds) {
  zw::E.care = fct;
  zw::E.care_delay = delay_seconds;
}
void Activate_Screen_Care_Function(int on) { zw::E.care_on = on != 0; }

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
  zw::E.signal_flag = flag;
  zw::E.signal_fct = fct;
  zw::E.signal_thread = std::this_thread::get_id();
}

void QMUSetSizeFct(QMU_SIZE_FCT fct) {
  zw::E.size_fct = fct;
  zw::apply_size_limits();
}
void QMUSetMinMaxSize(int min_w, int min_h, int max_w, int max_h) {
  zw::E.min_w = min_w;
  zw::E.min_h = min_h;
  zw::E.max_w = max_w;
  zw::E.max_h = max_h;
  zw::apply_size_limits();
}
int QMUSetTimer(int on) {
  int previous = zw::E.timer;
  zw::E.timer = on;
  return previous;
}

void Wait_Seconds(double seconds) {
  const long long ms = static_cast<long long>(seconds * 1000);
  if (zw::headless()) {
    // No wall time headless: the pause goes into the trace (through the
    // desktop's sleep, which waits for real only while a started program
    // runs) and the tickers see the time pass.
    if (ms <= 0) return;
    zw::E.skipped_ms += ms;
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
