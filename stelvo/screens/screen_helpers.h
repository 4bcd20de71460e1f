// Small routines on the screen of the window library: text widths, a
// rubber-band rectangle, the reset of a sheet button, one saved screen
// rectangle, a zoom animation, a hit test of a point against a segment with
// a pick tolerance.
#pragma once

struct Screen_Helper_Settings {
  int pick_tolerance;  // pixels (3 at start)
  int zoom_steps;      // 10
  int zoom_pause;      // milliseconds per frame (15)
  int saved;           // 1 while a rectangle is stored
  int x0, y0, x1, y1;  // the stored rectangle
};
const Screen_Helper_Settings* Get_Screen_Helper_Settings();

int Text_Pixel_Width(const char* text);
int Text_Pixel_Width_Font(const char* text, int font);
// In a headless run nothing can release a held button once the events and
// the script have run dry: loops following the mouse end there.
bool Mouse_Input_Exhausted();
// Drags a rectangle from (x, y) with the left button held; the end point
// goes to *end_x, *end_y.
void Drag_Rectangle(int x, int y, int* end_x, int* end_y);
void Reset_Button_State(int button, int snap, const char* tooltip);
// The one stored rectangle (shared with the framed small progress bars).
void Save_And_Clear_Rect(int x0, int y0, int x1, int y1);
void Restore_Saved_Rect();
void Set_Zoom_Animation(int steps, int pause_ms);
void Animate_Zoom_Frame(int x0, int y0, int x1, int y1, int tx0, int ty0, int tx1, int ty1);
void Set_Pick_Tolerance(int tolerance);
int Get_Pick_Tolerance();
int Point_Near_Segment(int x0, int y0, int x1, int y1, int px, int py);
int Sign_Of(double value);
