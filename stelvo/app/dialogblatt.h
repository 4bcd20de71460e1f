// A small dialog sheet of the design options: cancel (id 9), an optional
// help button and OK (id 8) along the bottom, one scrollable view area whose
// clicks end the sheet's wait with id 1.
#pragma once

struct Dialog_Sheet {
  int area;
  int cancel, ok;  // button handles
  int dx, dy;      // where the user moves the sheet to (read at the close)
};

// width x height pixels centred on (*cx, *cy), the screen centre the first
// time (*cx < 0); the mouse is moved onto the button `focus` (9 or 8).
Dialog_Sheet Open_Dialog_Sheet(int* cx, int* cy, int width, int height, const char* title, const char* help_key,
                               int focus);
// Releases the sheet and moves the remembered centre by the user's move.
void Close_Dialog_Sheet(const Dialog_Sheet& sheet, int* cx, int* cy);
