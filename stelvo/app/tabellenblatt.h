// The sheet shared by the berm and soil-layer dialogs: centred on the screen,
// cancel (id 2), help and OK (id 1) along the bottom, and an escape area
// (id 3) under a scrollable view area that holds a record table.
#pragma once

struct Table_Sheet {
  int x0, y0, x1, y1;
  int area;
  int cancel;  // the cancel button's handle
};

// The sheet from the screen centre -left .. +right and -up .. +down; the
// help button at x0 + help_x; the escape area ends escape_gap pixels above
// the bottom; hslider 1 gives the view area a horizontal slider too.
Table_Sheet Open_Table_Sheet(int left, int right, int up, int down, const char* title, int capacity,
                             const char* help_key, int help_x, int escape_gap, int hslider);
// The row buttons of the table: delete, duplicate, append and row numbers.
void Set_Table_Row_Buttons(int table);
