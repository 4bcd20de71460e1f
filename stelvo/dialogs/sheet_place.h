// Where a movable sheet reopens: the centre the user last left it at (the
// screen centre until it was first closed).
#pragma once

struct Sheet_Place {
  int cx = -1, cy = -1;  // remembered centre; -1: the screen centre
};

// The corners of a width x height sheet centred on the place, shifted onto
// the screen.
void Place_Sheet(const Sheet_Place& place, int width, int height, int* x0, int* y0, int* x1, int* y1);
// After the sheet placed at (x0, y0) closes: the place becomes the shown
// sheet's centre moved by the user's displacement (dx, dy), so that a sheet
// shifted onto the screen still follows the user's moves.
void Remember_Sheet_Place(Sheet_Place* place, int x0, int y0, int width, int height, int dx, int dy);
