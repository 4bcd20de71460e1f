// Shared state of the window library's modules (not for the programs).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/headless.h"

namespace zw {

// ---- Framebuffer (screen.cpp) ---------------------------------------------
struct Screen {
  int width = 0, height = 0;
  std::vector<unsigned> px;  // 0x00RRGGBB
  int vx0 = 0, vy0 = 0, vx1 = -1, vy1 = -1;  // viewport, inclusive
  bool open = false;     // Init_Grafik_Mode ran
  bool buffered = true;  // pxFlsh shows; else every call shows
};
Screen& screen();
// Makes a framebuffer of the desktop's size when none exists yet (message
// boxes and drawing before Init_Grafik_Mode).
void ensure_screen();
// New size (window resized); keeps what fits, viewport becomes the screen.
void resize_screen(int width, int height);
// The one way a rectangle (corners inclusive) of the framebuffer is saved and
// put back; pixels off the screen are saved as 0 and not put back.
std::vector<unsigned> grab(int x0, int y0, int x1, int y1);
void put(int x0, int y0, int x1, int y1, const std::vector<unsigned>& px);
// The shadow of a box (x0..x1, y0..y1): the box shifted by (dx, dy), drawn
// only where the box itself does not lie, in `colour` (a colour code) as an
// even dot pattern covering `density` percent of its pixels (100 or more:
// solid; 0 or less: nothing). Off-screen pixels are skipped; the viewport is
// not used.
void draw_shadow(int x0, int y0, int x1, int y1, int dx, int dy, int colour, int density);
// Edges of a box in the library's look: the top and left lines in one
// colour code, the bottom and right ones in another.
void edges(int x0, int y0, int x1, int y1, int top_left, int bottom_right);
// A box filled in `face`, framed in `frame`, with edges one pixel inside.
void framed_box(int x0, int y0, int x1, int y1, int face, int frame, int top_left, int bottom_right);
// Widens (x0..x1, y0..y1) to also cover its shadow shifted by (dx, dy).
void add_shadow(int& x0, int& y0, int& x1, int& y1, int dx, int dy);
// After a drawing call: an unbuffered screen shows (soon).
void drawn();
// Shows what unbuffered drawing left unshown; the front end showed it all.
void show_pending();
void shown();

// Pixel writes through the viewport and the raster operation.
void plot(int x, int y, unsigned rgb);
// Span [x0, x1] on row y, clipped, raster operation and fill pattern applied.
void span(int x0, int x1, int y, unsigned rgb, bool patterned);
bool in_view(int x, int y);

// ---- Drawing state (draw.cpp) ------------------------------------------------
int raster_op();  // 0 copy, 3 xor
unsigned fg_rgb();
unsigned bg_rgb();
int fg_colour();

// ---- Front ends (frontend.cpp, x11.cpp) --------------------------------------
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual const char* name() const = 0;
  virtual bool open(int width, int height) = 0;
  virtual void close() = 0;
  // Shows the framebuffer.
  virtual void show(const Screen& screen) = 0;
  // Feeds pending window events into the queue, waiting at most timeout_ms
  // (0: no wait) for one.
  virtual void pump(int timeout_ms) = 0;
  virtual void set_title(const std::string& /*utf8*/) {}
  virtual void set_cursor(int /*shape*/) {}
  virtual void warp_mouse(int /*x*/, int /*y*/) {}
  // Size limits of the window; a window without a size callback keeps its
  // size (min = max = the current size). -1: no limit.
  virtual void set_size_limits(int /*min_w*/, int /*min_h*/, int /*max_w*/, int /*max_h*/) {}
  virtual void move_window(int /*x*/, int /*y*/) {}
  // Position of the window on the display (unchanged when unknown).
  virtual void window_position(int& /*x*/, int& /*y*/) {}
};
// Double-click time in milliseconds (Config_Mouse_Event).
int double_click_ms();
// Tells the front end the size limits that follow from the size callback and
// QMUSetMinMaxSize.
void apply_size_limits();
FrontEnd* front_end();  // null before Init_Grafik_Mode and when headless
// The rectangle (x0, y0, x1, y1) the X11 window was last sent.
std::array<int, 4>& last_flush();
std::unique_ptr<FrontEnd> make_x11_front_end();
bool open_front_end(int width, int height);
void close_front_end();

// ---- Event queue (events.cpp) ----------------------------------------------------
enum class WaitResult { Event, Step, Timeout };
// Waits for an event (or, when `verbs` names it, the next script step; or the
// timeout, -1 = none). `call` names the waiting call for the diagnostic.
WaitResult wait_event(Event& out, const char* call, const std::vector<std::string>& verbs, int timeout_ms);
// Takes an event into the mouse variables and the key buffer.
void apply_event(const Event& event);
// True for the move event that the window sends when the program put the
// pointer (msStCu) there: not a move of the user's. Any move ends the wait
// for that event.
bool placed_pointer_echo(int x, int y);
// Whether an open floating window or a window's icon covers the pixel
// (movewin.cpp).
bool move_win_covers(int x, int y);
// Puts an event taken too early back at the head of the queue: the next
// wait takes it first.
void push_event_back(const Event& event);
// A new screen mode lets the mouse go over the whole screen again: the mouse
// area and its stack from an earlier mode are dropped.
void reset_mouse_area();
// A new screen mode starts without a status line: the cleared screen shows
// none, and what the strip covered is gone with it.
void reset_status_line();
// A new screen mode lets sheets, floating windows and the calculator use the
// whole screen again: the screen bases an earlier mode set are dropped.
void reset_sheet_base();
void reset_move_win_base();
void reset_calc_base();
// Runs the close callback for a close event; true when the program goes on.
void handle_close();
// Calls the hooks that run while any wait runs.
void serve_hooks();
long long now_ms();

// ---- Script (script.cpp) -----------------------------------------------------------
// True for verbs that become events; converts and pops the step.
bool run_event_step(const ScriptStep& step);
// True for verbs that run at once (screenshot, status); runs them.
bool run_immediate_step(const ScriptStep& step);
bool has_verb_handler(const std::string& verb);
bool call_verb_handler(const ScriptStep& step, const std::string& waiter);
// Time until which a "wait" step lets the clock run (0: none).
long long& script_wait_until();
int idle_limit_ms();
// The next queued event without taking it; null when none is queued.
const Event* peek_event();

// ---- Text helpers -----------------------------------------------------------------
std::string to_utf8_text(const std::string& bytes);
std::string from_utf8_text(const std::string& utf8);

}  // namespace zw

namespace zw {
// Built-in symbols (symbols.cpp): 1 information, 2 question, 3 warning,
// 4 error, 5 hourglass; drawn into the square (x, y) .. (x + size - 1, y + size - 1).
// The hourglass takes the colours (frame, background, sand; < 0 its own).
void draw_symbol(int kind, int x, int y, int size, int frame = -1, int background = -1, int fill = -1);
}  // namespace zw
