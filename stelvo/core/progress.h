// Progress reports of long calculations: the progress window with up to five
// labelled bars and counters, small free-standing bars drawn on the screen
// (six slots), the wait box with its animation thread, a one-shot timer and
// a frame-by-frame hourglass.
//
// The bar counters of the progress window live without the window: setters
// work while it is closed and redraw it only while it is open and allowed.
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

// ---- small progress bars ----------------------------------------------------------

struct Small_Progress_Bar {
  int in_use;
  int x, y;  // top left of the bar
  int width;
  int framed;
  int length;  // current length in pixels
  double delay;  // seconds paused after each visible change
};
constexpr int SMALL_PROGRESS_BARS = 6;
const Small_Progress_Bar* Get_Small_Progress_Bar(int slot);

// The slot number, or -1 when all six are in use.
int Progress_Bar_Open(int x, int y, int width, int framed);
void Progress_Bar_Update(int slot, double fraction);
void Set_Progress_Bar_Delay(int slot, double seconds);
void Progress_Bar_Close(int slot);

// ---- wait box and animation -----------------------------------------------------------

void Show_Wait_Box(const char* text);
void Show_Wait_Box_Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Update_Wait_Box(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Close_Wait_Box();
int Wait_Box_Open();
// The animation runs on the program's thread: it moves on while the program
// waits in the window library (Wait_Seconds, message boxes, sheets) or shows
// a frame (pxFlsh).
void Start_Wait_Animation(int x, int y);
// 1 when an animation was running (it has ended and restored the screen when
// this returns), 0 when none ran.
int Stop_Wait_Animation();
int Wait_Animation_Running();
// Frames shown since the animation started.
int Wait_Animation_Frames();

// ---- timer and hourglass -----------------------------------------------------------------

void Start_Timer(double seconds);
int Timer_Expired();
void Start_Hourglass(int x, int y, int background);
// 1 when a frame was drawn.
int Hourglass_Tick();
int Hourglass_Frame();
