// Progress reports of long calculations: the progress window with up to five
// labelled bars and counters, and a one-shot timer. (Small bars, the wait
// box and the hourglass draw on the screen: stelvo/screens/screen_progress.h.)
//
// The bar counters of the progress window live without the window: setters
// work while it is closed and redraw it only while it is open, allowed and
// drawn by core's screens (screen_hooks.h).
#pragma once

// The caller's array: a header record, then one record per bar.
struct Progress_Bar_Record {
  char text[100];         // header: window title; bar: label
  char second_text[100];  // header: cleared; bar: not used
  int number;             // header: window width in pixels (-1 default); bar: initial maximum
  int kind;               // header: number of bars; bar: 1 "%d von maximal %d", else "%d von %d"
};

constexpr int PROGRESS_MAX_BARS = 5;

struct Progress_Window_State {
  int allowed;
  Progress_Bar_Record* records;  // null while the window is closed
  int area;                      // view area of the window, -1 when none
  int progress_colour;
  int background_colour;
  int centre_set;
  int centre_x, centre_y;
  int width, height;  // of the open window
  int maximum[PROGRESS_MAX_BARS];
  int value[PROGRESS_MAX_BARS];
  char text[PROGRESS_MAX_BARS][100];
};
const Progress_Window_State* Get_Progress_Window_State();

void Enable_Progress_Window();
void Disable_Progress_Window();
void Init_Progress_Bars(Progress_Bar_Record* records, int count);
int Progress_Window_Open();
void Open_Progress_Window(Progress_Bar_Record* records);
void Progress_Set_Text(int bar, const char* text);
void Progress_Set_Max(int bar, int maximum);
void Progress_Step(int bar);
void Progress_Step_Text(int bar, const char* text);
void Progress_Set_Value(int bar, int value);
void Progress_Disable_Bar(int bar);
void Close_Progress_Window();
void Draw_Progress_Window();

// ---- timer ---------------------------------------------------------------------------

void Start_Timer(double seconds);
int Timer_Expired();
