// Mouse, keys and the event loop. One queue holds mouse presses, releases,
// moves, wheel turns, keys, the close box, resizes and timer ticks; the front
// end (X11 or the headless script, see headless.h) feeds it.
//
// Event bits of GetQMUMessage (masks and results):
//   0x1 left release, 0x2 left press, 0x4 right release, 0x8 right press,
//   0x20 mouse move, 0x100 double click (DOUBLE_CLICK), 0x4000 wheel,
//   0x10000 key, 0x80000 leave region, 0x20000000 desktop menu,
//   0x40000000 timer (after the record's wait time).
// Keys: ASCII (code page bytes) for printable keys; 8 Backspace, 9 Tab,
// 13 Enter, 27 Esc, control letters 1 ... 26; extended keys 256 + scan code:
// 315 ... 324 F1 ... F10, 327 Home, 328 Up, 329 PgUp, 331 Left, 333 Right,
// 335 End, 336 Down, 337 PgDn, 338 Insert, 339 Delete, 371 Ctrl+Left,
// 372 Ctrl+Right, 373 Ctrl+End, 375 Ctrl+Home.
#pragma once

enum : int {
  QMU_EV_LEFT_UP = 0x1,
  QMU_EV_LEFT_DOWN = 0x2,
  QMU_EV_RIGHT_UP = 0x4,
  QMU_EV_RIGHT_DOWN = 0x8,
  QMU_EV_MOVE = 0x20,
  QMU_EV_DOUBLE = 0x100,
  QMU_EV_WHEEL = 0x4000,
  QMU_EV_KEY = 0x10000,
  QMU_EV_LEAVE = 0x80000,
  QMU_EV_MENU = 0x20000000,
  QMU_EV_TIMER = 0x40000000,
};

// Mouse state after the last event taken (or Get_Mouse_Event): position,
// buttons (1 down), wheel steps of the last wheel event (negative down).
extern int M_XPOS, M_YPOS, M_LEFT, M_RIGHT, M_SCROLL;
// The double-click bit for event masks.
extern int DOUBLE_CLICK;

// Takes the pending mouse events into the mouse variables without waiting.
void Get_Mouse_Event();

// Next key without taking it, -1 when none (the front end is asked first).
// A signal response that is due is run first (see
// Put_Signal_Response_to_Event_Loop), so that polling for keys answers it.
int hitkey();
// Takes the next key; waits for one when none is pending.
int getkey();
// 1 when the desktop asks running waits to end (the close box was used and
// the close callback agreed), else 0.
int getkeymask();

// Mouse cursor: msVisi(-1) hides, msVisi(0) shows; returns the previous state
// (0 shown, -1 hidden).
int msVisi(int state);
void msHdCu();
void msShCu();
void msStCu(int x, int y);
void msStat(int* x, int* y);
// Cursor shapes: 0 normal, 2 pick, 6 busy, 18 hand; others are kept.
void setMouseCursor(int shape);
int currentMouseCursor();
void Set_MouseWheel_Activity(int on);
// Double-click time in seconds and the click key (kept).
void Config_Mouse_Event(double double_click_seconds, int click_key);

// Mouse confinement: a rectangle the pointer stays in. Pop_... sets a new one
// (keeping the old on a stack), Push_... returns to the previous one.
void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Push_Mouse_Move_Restriction();
void Init_Mouse_Position(int x, int y);
void Save_Mouse_Position();
void Restore_Mouse_Position();

// The message record of GetQMUMessage. The seventh word (wait) is the time in
// milliseconds after which a wait with the timer bit in its mask returns it.
struct QMU_MESSAGE {
  int event;    // bits of the event taken
  int x, y;     // mouse position
  int buttons;  // 1 left, 2 right
  int key;      // key of a key event
  int scroll;   // wheel steps
  int wait;     // seventh word: wait time in ms (0: no timer)
  int time;     // milliseconds since the program started
};
void InitQMUMessage(QMU_MESSAGE* message);
// Waits for the next event whose bit is in the mask and returns its bits
// (events of other kinds are dropped, keys stay pending for hitkey/getkey).
// The record may be null (no timer then).
int GetQMUMessage(int mask, QMU_MESSAGE* message);

// Hooks served while any wait runs.
typedef void (*QMU_VOID_FCT)(void);
void Define_Call_Allways_Function(QMU_VOID_FCT fct);
void Activate_Call_Allways_Function(int on);
void Define_Screen_Care_Function(QMU_VOID_FCT fct, int delay_seconds);
void Activate_Screen_Care_Function(int on);
// The library's screen saver: moving balls until an event arrives.
void Play_Balls();
// The flag is set by a signal handler; the event loop then calls fct (and
// clears the flag when fct left it set).
void Put_Signal_Response_to_Event_Loop(volatile int* flag, QMU_VOID_FCT fct);
// A busy hook that the programs' long loops call when it is set.
extern QMU_VOID_FCT IsBusyFct;
// Serves the window without waiting, for work that runs long without asking
// for events (a busy hook calls it): shows what was drawn, runs the script
// steps that need no wait (screenshot, status, signal and event steps, up to
// the first step that a wait must take, such as "answer" or "sheet", or
// while a "wait" step lets time pass), takes the pending events (the close
// box runs the close callback, a resize the size callback, keys stay pending)
// and runs the hooks of the waits (the signal dialog when the signal flag is
// set, the tickers). Returns as soon as that is done; a call from inside
// what it runs returns at once.
void Serve_Window();

// Window size callback and limits (-1: none). The window keeps its size until
// a size callback is set; then the user may resize it within the limits, the
// screen takes the new size and the callback is told.
typedef int (*QMU_SIZE_FCT)(int width, int height);  // the result is not used
void QMUSetSizeFct(QMU_SIZE_FCT fct);
void QMUSetMinMaxSize(int min_w, int min_h, int max_w, int max_h);
// Timer of the desktop: returns the previous setting (kept).
int QMUSetTimer(int on);
// Pauses that keep serving the window (redraw, close box). Headless they
// pass at once and are traced as "sleep MS", as the desktop's QMUSleep is,
// unless a program the desktop started still runs; the tickers count the
// skipped time.
void Wait_Seconds(double seconds);
void VUZSleep(int milliseconds);
