// Progress drawn on the screen: small free-standing bars (six slots), the
// wait box with its animation, and a frame-by-frame hourglass.
#pragma once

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

// ---- hourglass -----------------------------------------------------------------

void Start_Hourglass(int x, int y, int background);
// 1 when a frame was drawn.
int Hourglass_Tick();
int Hourglass_Frame();
