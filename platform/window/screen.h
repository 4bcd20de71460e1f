// The program's screen: an RGB framebuffer of the desktop's screen size, one
// clipping viewport, buffered output and saved rectangles.
//
// Coordinates are int pixels from the top left, y downwards; every rectangle
// is inclusive (0, 0, 859, 634 covers an 860 x 635 screen).
#pragma once

// Screen size in pixels (read-only for the programs; set by Init_Grafik_Mode
// and by a resize of the window).
extern int NPIXEL_X;
extern int NPIXEL_Y;

// Opens the screen: the size comes from the desktop (QMUGetScreenSize), the
// front end is X11 when a display is there and headless otherwise (see
// headless.h for the settings that force one). 0 on success, nonzero when no
// screen could be opened.
int Init_Grafik_Mode();
// Closes the window; the framebuffer stays readable for tests.
void Exit_Grafik_Mode();

// The clipping viewport (inclusive corners, put onto the screen). Every
// drawing operation clips at it.
void pxView(int x0, int y0, int x1, int y1);
void pxQVwp(int* x0, int* y0, int* x1, int* y1);

// Buffering: pxBuff(-1) switches buffering off and returns the previous state;
// pxBuff(state) with a state that an earlier call returned restores it
// (1 buffered: the window shows the framebuffer on pxFlsh; 0 unbuffered:
// every drawing call shows at once). Either way a wait for the user shows
// what was drawn before it.
int pxBuff(int state);
// Shows the framebuffer in the window.
void pxFlsh();
// Drawing flags saved and restored around picture drawing; they are kept and
// handed back unchanged (bit 0: plotting pass).
int pxGetFlags();
void pxSetFlags(int flags);

// Caller-owned saved rectangles: pxQSvR gives the number of bytes pxSvRc
// writes for the rectangle; pxStRc puts the saved pixels back where they came
// from. The buffer holds the rectangle itself, so pxStRc needs nothing else.
long pxQSvR(int x0, int y0, int x1, int y1);
void pxSvRc(int x0, int y0, int x1, int y1, void* buffer);
void pxStRc(const void* buffer);

// Library-owned saved rectangles, a stack: Restore_Screen_Rectangle puts back
// the most recent save of the same rectangle (and drops it and every later
// save); 0 on success, -1 when no such save exists.
int Save_Screen_Rectangle(int x0, int y0, int x1, int y1);
int Restore_Screen_Rectangle(int x0, int y0, int x1, int y1);

// Placement of the program's window: position, size and state (0 normal).
// QMUSetCreateWindowPos, called before Init_Grafik_Mode, gives the next
// window its place and (when width and height are positive) its size;
// QMUGetCreateWindowPos reads the current window's values (0 on success,
// -1 before the screen exists).
void QMUSetCreateWindowPos(int x, int y, int width, int height, int state);
int QMUGetCreateWindowPos(int* x, int* y, int* width, int* height, int* state);

// Free main memory in bytes (what the system reports as available).
unsigned long Available_Extended_Memory();
