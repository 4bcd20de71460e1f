// Front ends, the headless script and the trace.
//
// Choosing the front end (read by Init_Grafik_Mode):
//   ZK_WINDOW=headless   no window; events come from the script and from tests
//   ZK_WINDOW=x11        an X11 window (fails when no display can be opened)
//   unset                X11 when DISPLAY is set and no script is given,
//                        headless otherwise
//   ZK_WINDOW_SCRIPT=F   the script file below (UTF-8 text)
//   ZK_WINDOW_SCRIPT_<NAME>=F
//                        the script of a program this one starts: a program
//                        started through QMUSpawnv never runs its parent's
//                        script; it gets this one as its ZK_WINDOW_SCRIPT
//                        (NAME is the started file's name in capitals without
//                        directory and extension, ZK_WINDOW_SCRIPT_KESTRAVO
//                        for "KESTRAVO.EXE"), and no script without it. The
//                        launcher qmu hands its own script to the program it
//                        starts. ZK_WINDOW and ZK_WINDOW_TRACE pass on.
//   ZK_WINDOW_TRACE=F    the trace file (appended, UTF-8, one line a call)
//   ZK_WINDOW_IDLE=S     seconds (a decimal number) a headless wait may tick
//                        its timer (a sheet's periodic function) without the
//                        script moving on before it counts as unscripted
//                        (default 2)
//
// Script format: one step a line; blank lines and lines starting with '#' are
// skipped. Words are separated by blanks; a text is written in double quotes
// with \" and \\ as escapes and is converted from UTF-8 into the program's
// code page (a text that is not well-formed UTF-8 is taken as code-page bytes).
// Coordinates are screen pixels.
//
//   click X Y             left press and release at (X, Y)
//   rclick X Y            right press and release
//   dclick X Y            double click (left)
//   press X Y [right]     button press only;  release X Y [right]
//   move X Y              mouse movement
//   wheel N               wheel steps (positive up, negative down)
//   key K                 one key: a decimal code, a character in double or
//                         single quotes ("x", 'x') or a
//                         name (Enter, Esc, Tab, Backspace, Delete, Insert,
//                         Home, End, PgUp, PgDn, Up, Down, Left, Right,
//                         F1 ... F10)
//   type "TEXT"           the keys of the text's bytes
//   close                 the window's close box
//   resize W H            the window takes a new size
//   tick                  one timer tick
//   wait MS               MS milliseconds pass (timer ticks meanwhile)
//   answer ok|yes|no ["TEXT"]
//                         answers the next message box; with TEXT the box's
//                         lines (joined by line feeds) must contain it
//   screenshot FILE       saves the current frame as PNG (the trace gets the
//                         lines "screenshot FILE" and "title FRAME-TITLE")
//   status "TEXT"         the status line must contain TEXT now
//   signal INT|TERM|HUP   the program sends itself SIGINT, SIGTERM or SIGHUP now (its
//                         handler records it; the next wait, or Serve_Window,
//                         shows the signal dialog)
//
// Further verbs are added by the code that consumes them (property sheets:
// "button ID", "set ID VALUE", "menu TEXT", ...) through register_verb. A
// line with a verb that is neither built in, nor one of the library's, nor
// registered is refused when the script is loaded (exit code 98 with the
// line).
//
// Steps run in order. Event steps (click ... tick, wait) feed the event queue
// when a wait needs an event; screenshot, status and signal run as soon as
// they are reached; answer and the registered verbs wait for the call that
// takes them. A program that works long without waiting serves its script
// through Serve_Window (events.h), which runs the steps that need no wait.
// A wait that the next step does not serve, or that finds the script at its
// end, ends the program (so does the first wait of a headless program without
// a script): the diagnostic "unscripted wait in CALL on sheet
// NAME" goes to stderr and the trace, and the exit code is 97. A step that
// fails its check (an answer whose text does not match, a status that does not
// hold, a malformed line) ends it with exit code 98.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zw {

enum ExitCodes { kExitUnscriptedWait = 97, kExitScriptFailed = 98 };

// ---- Events -----------------------------------------------------------------

enum class EventType { MouseDown, MouseUp, MouseMove, DoubleClick, Wheel, Key, Close, Resize, Timer, Menu };
struct Event {
  EventType type = EventType::Timer;
  int x = 0, y = 0;
  int button = 1;  // 1 left, 2 right
  int value = 0;   // key code, wheel steps, new width
  int value2 = 0;  // new height
};
// Appends to the event queue (tests and front ends).
void push_event(const Event& event);
void push_click(int x, int y, int button = 1);
void push_key(int key);
// Drops every pending event and key.
void clear_events();
// Drops the keys typed before now that no wait has taken, and those a wait
// left for hitkey/getkey that nobody read: a sheet that opens takes only
// the keys pressed while it is there. Returns how many went.
int drop_earlier_keys();
size_t pending_events();

// ---- Script -----------------------------------------------------------------

struct ScriptStep {
  std::string verb;
  std::vector<std::string> args;  // texts already in the code page, quotes removed
  int line = 0;
  std::string source;             // the line as written
};
// Loads a script (replacing the current one); false with a message when a line
// is malformed.
[[nodiscard]] bool load_script_file(const std::string& path, std::string* error = nullptr);
[[nodiscard]] bool load_script_text(const std::string& text, std::string* error = nullptr);
// Appends steps to the running script.
bool add_script_text(const std::string& text, std::string* error = nullptr);
void clear_script();
bool script_active();
// The next step (null at the end).
const ScriptStep* peek_step();
void pop_step();

// A handler for a verb: called with the step when a wait of kind `waiter`
// reaches it; returns true when it took the step (the script moves on).
// Steps of verbs with a handler that wants events call push_event.
using VerbHandler = std::function<bool(const ScriptStep& step, const std::string& waiter)>;
void register_verb(const std::string& verb, VerbHandler handler);

// Ends the run for a failed script (code 97 or 98): writes the message to
// stderr and the trace, then calls the failure handler. The default handler
// exits with the code; tests may install one that throws.
[[noreturn]] void script_failure(int code, const std::string& message);
using FailureHandler = std::function<void(int code, const std::string& message)>;
void set_failure_handler(FailureHandler handler);

// Name of the sheet a wait runs on (the property sheets set this provider).
void set_sheet_name_provider(std::function<std::string()> provider);
std::string current_sheet_name();

// The sheet's periodic function, called about twice a second while a wait
// runs (the property sheets set it; null removes it).
void set_sometimes_function(std::function<void()> fn);

// A function called on the program's own thread about every period_ms while
// the program waits in the library (any event wait, Wait_Seconds, VUZSleep)
// and whenever it shows a frame (pxFlsh). Animations draw through it, so that
// the renderer is only ever used from one thread. Returns an id (> 0).
int add_ticker(int period_ms, std::function<void()> fn);
void remove_ticker(int id);
// Runs the tickers that are due (the library calls it; a ticker's own
// drawing does not run them again).
void run_tickers();

// What happens when the window is to close after the close callback agreed
// (default: the graphics mode ends and the program exits with code 0).
void set_close_action(std::function<void()> action);

// ---- Trace ------------------------------------------------------------------

// Appends "KIND TEXT" (text converted to UTF-8) to the trace file when one is
// set, and keeps the last lines in memory for tests.
void trace(const std::string& kind, const std::string& text);
void set_trace_file(const std::string& path);
std::vector<std::string> trace_lines();
void clear_trace();

// ---- Front end ----------------------------------------------------------------

bool headless();
// Forces the front end of the next Init_Grafik_Mode ("headless", "x11", "" =
// by the environment).
void set_front_end(const std::string& name);
// The framebuffer: NPIXEL_X * NPIXEL_Y pixels 0x00RRGGBB, rows from the top.
const std::vector<unsigned>& frame_pixels();
// Saves the current frame as PNG; false on failure.
[[nodiscard]] bool save_screenshot(const std::string& path);

}  // namespace zw
