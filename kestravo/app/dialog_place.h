// Where a dialog of the visualiser stands: the screen's centre the first
// time, afterwards where the user left it, always moved into the screen.
#pragma once

namespace kestravo {

struct DialogPlace {
  int x = 0, y = 0;  // the centre's reference point
  bool set = false;  // the dialog was shown

  // The sheet's rectangle: halfWidth to either side of the place, up above
  // and down below it, moved into the screen; the place follows the move.
  void placeSheet(int halfWidth, int up, int down, int& x0, int& y0, int& x1, int& y1);
  // The user moved the shown sheet by (dx, dy).
  void follow(int dx, int dy) {
    x += dx;
    y += dy;
  }
};

// Where an action dialog stands and puts the mouse next (the screen centre
// until the first use).
struct ActionDialogPlace {
  int centreX = 0, centreY = 0, mouseX = 0, mouseY = 0;
  bool used = false;
};

}  // namespace kestravo
