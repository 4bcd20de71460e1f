// Progress window state and counters, and a one-shot timer. The window is
// drawn by core's screens (screen_hooks.h).
#include "stelvo/core/progress.h"

#include <algorithm>
#include <cstdio>

#include "platform/runtime/crt.h"
#include "stelvo/core/screen_hooks.h"

namespace {

// Starts allowed but closed: with no records and area -1, Draw_Progress_Window returns at once
// until a window has been opened.
Progress_Window_State window = {1, nullptr, -1, -1, -1, 0, 0, 0, 0, 0, {}, {}, {}};

bool Valid_Bar(int bar) { return bar >= 0 && bar < PROGRESS_MAX_BARS; }

// 100 is the size of a text slot in the window state; a longer text is cut to 99 characters and
// still terminated.
void Copy_Text(char* slot, const char* text) { std::snprintf(slot, 100, "%s", text); }

void Redraw() {
  if (window.records && window.allowed) Draw_Progress_Window();
}

// The count comes from the caller's header record and is limited to the state's arrays: a header
// asking for 8 bars gives 5.
int Bar_Count() {
  if (!window.records) return 0;
  return std::clamp(window.records[0].kind, 0, PROGRESS_MAX_BARS);
}

}  // namespace

const Progress_Window_State* Get_Progress_Window_State() { return &window; }

void Enable_Progress_Window() { window.allowed = 1; }
void Disable_Progress_Window() { window.allowed = 0; }

// The array must hold count + 1 records, the header included. The bars are zeroed, so their
// maximum is 0 and they ignore steps until a maximum is set.
void Init_Progress_Bars(Progress_Bar_Record* records, int count) {
  if (!records) return;
  records[0].text[0] = '\0';
  records[0].second_text[0] = '\0';
  records[0].number = -1;
  records[0].kind = count;
  for (int i = 1; i <= count; ++i) records[i] = Progress_Bar_Record{};
}

int Progress_Window_Open() { return window.records && window.allowed ? 1 : 0; }

// The array is kept by pointer and not copied, so it must stay alive until Close_Progress_Window.
// When the window is not allowed, the counters keep their values.
void Open_Progress_Window(Progress_Bar_Record* records) {
  if (!window.allowed || !records) return;
  window.records = records;
  const int count = Bar_Count();
  for (int i = 0; i < PROGRESS_MAX_BARS; ++i) {
    window.value[i] = 0;
    window.text[i][0] = '\0';
    // Bar i is described by record i + 1, because record 0 is the header; bars beyond the count
    // get maximum 0.
    window.maximum[i] = i < count ? records[i + 1].number : 0;
  }
  window.area = Core_Screens().progress_open ? Core_Screens().progress_open(&window) : -1;
  Draw_Progress_Window();
}

void Draw_Progress_Window() {
  if (!window.records || window.area < 0) return;
  if (Core_Screens().progress_draw) Core_Screens().progress_draw(&window);
}

void Progress_Set_Text(int bar, const char* text) {
  if (!Valid_Bar(bar) || !text) return;
  Copy_Text(window.text[bar], text);
  Redraw();
}

// A new maximum also restarts the count at zero.
void Progress_Set_Max(int bar, int maximum) {
  if (!Valid_Bar(bar)) return;
  window.maximum[bar] = maximum;
  window.value[bar] = 0;
  Redraw();
}

void Progress_Step(int bar) {
  if (!Valid_Bar(bar) || window.maximum[bar] <= 0) return;
  ++window.value[bar];
  Redraw();
}

// Unlike Progress_Step, this stores the text and redraws even when the bar has no positive
// maximum; only the counting is left out then.
void Progress_Step_Text(int bar, const char* text) {
  if (!Valid_Bar(bar)) return;
  if (text) Copy_Text(window.text[bar], text);
  if (window.maximum[bar] > 0) ++window.value[bar];
  Redraw();
}

void Progress_Set_Value(int bar, int value) {
  if (!Valid_Bar(bar) || window.maximum[bar] <= 0) return;
  window.value[bar] = value;
  Redraw();
}

// With a maximum of -1 the bar ignores steps and values until Progress_Set_Max gives it a positive
// one.
void Progress_Disable_Bar(int bar) {
  if (!Valid_Bar(bar)) return;
  window.value[bar] = 0;
  window.maximum[bar] = -1;
  Redraw();
}

// The hook needs the area number, so it runs before the reset. Counters and texts stay as they
// are.
void Close_Progress_Window() {
  if (window.records && window.allowed && Core_Screens().progress_close) Core_Screens().progress_close(window.area);
  window.area = -1;
  window.records = nullptr;
}

// ---- timer ------------------------------------------------------------------------------

namespace {

double timer_deadline = 0;

double Now_Seconds() { return rt::clock_ms() * 0.001; }

}  // namespace

// There is one deadline, so a new start replaces the running one. At clock 10000 ms, 2.5 seconds
// put it at 12.5.
void Start_Timer(double seconds) { timer_deadline = Now_Seconds() + seconds; }
int Timer_Expired() { return Now_Seconds() >= timer_deadline ? 1 : 0; }
