// The status strip of PrintMessage (message.h) among other drawing: its
// height, and keeping it on top of what is drawn anew under it.
#pragma once

#include <vector>

// The rows of the status strip at the bottom of the screen: a window that
// waits while a status text may show (a list viewer) keeps them free.
constexpr int STATUS_LINE_ROWS = 18;

// Something was drawn over the rectangle (a view area redrawn under the
// strip): what lies there now is what the strip covers, and the strip is
// drawn on top again. Nothing while no status text shows.
void Status_Line_Over(int x0, int y0, int x1, int y1);

namespace zw {
// Pixels grabbed from the rectangle, with the status strip taken out of
// them: where the strip shows, what lies under it. A sheet keeps its
// background so, and the strip, put back over it later, stays in step.
void without_status_strip(int x0, int y0, int x1, int y1, std::vector<unsigned>& pixels);
// The screen a window (a sheet, a moving window, a menu) is about to cover,
// without the strip; and that screen put back when it goes, with the strip
// drawn over it again, so the strip never brings back what it showed before.
std::vector<unsigned> grab_below_strip(int x0, int y0, int x1, int y1);
void put_below_strip(int x0, int y0, int x1, int y1, const std::vector<unsigned>& pixels);
}  // namespace zw
