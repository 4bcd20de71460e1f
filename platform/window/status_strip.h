// The status strip of PrintMessage (message.h) among other drawing: its
// height, and keeping it on top of what is drawn anew under it.
#pragma once

// The rows of the status strip at the bottom of the screen: a window that
// waits while a status text may show (a list viewer) keeps them free.
constexpr int STATUS_LINE_ROWS = 18;

// Something was drawn over the rectangle (a view area redrawn under the
// strip): what lies there now is what the strip covers, and the strip is
// drawn on top again. Nothing while no status text shows.
void Status_Line_Over(int x0, int y0, int x1, int y1);
