// Small pop-ups that offer a choice among pictures: a row of picture buttons
// (the choice pop-up) or a column of rows, each a text with its picture
// button (the list pop-up). The pictures come from one strip picture with the
// items item width + 5 pixels apart; each button takes its face from it.
#pragma once

struct Picture_Popup {
  int start_x, start_y;      // where the opening animation starts
  int left, top;             // the pop-up's top-left corner
  const char* title;
  int item_width, item_height;
  int count;
  const char* const* tooltips;  // count texts or null; the list pop-up's row texts
  const char* picture;          // the strip
};

// The chosen item (1 ... count), or -1 when the user chose none (a click
// beside the items or outside the pop-up). The next opening puts the mouse
// where it was left, relative to the pop-up.
int Run_Picture_Choice_Popup(const Picture_Popup* popup);
int Run_Picture_List_Popup(const Picture_Popup* popup);
