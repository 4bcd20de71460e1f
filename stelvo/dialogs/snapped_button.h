// A push button without a picture of its own: it takes the size given and,
// as its face, the pixels the screen shows there when it is added (a picture
// the caller drew before).
#pragma once

// The button of width x height at (x, y) with its tooltip; returns its
// handle.
int Add_Snapped_Button(int x, int y, int width, int height, int activity, int id, const char* tooltip);
