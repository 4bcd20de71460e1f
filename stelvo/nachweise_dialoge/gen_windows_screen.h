// The window lists of the generation dialog on the screen (the lists:
// stelvo/nachweise/gen_windows.h): drawn in their rectangles, scrolled
// through the pairs of groups, an entry dragged from one window to another.
#pragma once

// Screen rectangle of a window (set by the dialog); the three windows of a
// page share width and height.
void Set_Lkom_Window_Place(int code, int left, int top);
void Set_Lkom_Window_Size(int width, int height);
// Draws a window's list with its origin at (x, y) into the rectangle.
void Draw_Lkom_Window(int code, int x, int y, int left, int top, int right, int bottom);
// Drawing callback of a window's view area: the window code is the data;
// the element's origin tells the scroll offset, which is remembered.
void Draw_Lkom_Window_Area(int x0, int y0, int x1, int y1, void* data);
// Slider callback under the groupings page: p = (position + 150) / 500, at
// most 7; unless quiet the two group windows are redrawn.
void Scroll_Lkom_Groups(int quiet, int position);
// The drag of the entry under the mouse out of the window; a drop strictly
// inside another window of the same page moves it there.
void Drag_Lkom_Window_Entry(int code);
