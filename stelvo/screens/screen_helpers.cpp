// Screen interaction helpers.
#include "stelvo/screens/screen_helpers.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/qmu.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace {

// Draws and measures on the window library's screen, and keeps the tunable values and the
// coordinates of one saved rectangle in a single static record. Drag_Rectangle and
// Animate_Zoom_Frame draw outlines by exclusive or (pxSBop(3)), so each outline must be drawn a
// second time with the same corners to vanish, and both end with pxSBop(0) and the caller's
// colour. Save_And_Clear_Rect notes the corners that Restore_Saved_Rect needs later. The tolerance
// set through Set_Pick_Tolerance widens the hit test in Point_Near_Segment.
Screen_Helper_Settings settings = {3, 10, 15, 0, 0, 0, 0, 0};

void Outline(int x0, int y0, int x1, int y1) {
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
}

}  // namespace

bool Mouse_Input_Exhausted() { return zw::headless() && zw::pending_events() == 0 && zw::peek_step() == nullptr; }

const Screen_Helper_Settings* Get_Screen_Helper_Settings() { return &settings; }

int Text_Pixel_Width(const char* text) {
  if (!text) return 0;
  int extent[4] = {0, 0, 0, 0};
  pxQTxX(text, extent);
  return extent[1] - extent[0];
}

int Text_Pixel_Width_Font(const char* text, int font) { return Text_Width_In_RFont(text, font); }

void Drag_Rectangle(int x, int y, int* end_x, int* end_y) {
  Get_Mouse_Event();
  int cx = M_XPOS, cy = M_YPOS;
  int colour;
  pxQFgc(&colour);
  pxFgc(2);
  msVisi(-1);
  pxSBop(3);
  Outline(x, y, cx, cy);
  while (M_LEFT && !Mouse_Input_Exhausted()) {
    // The exclusive-or mode is off while events are fetched, so that anything drawn in there is
    // not combined with the screen.
    pxSBop(0);
    Get_Mouse_Event();
    pxSBop(3);
    if (M_XPOS != cx || M_YPOS != cy) {
      Outline(x, y, cx, cy);  // exclusive or: drawing again erases
      cx = M_XPOS;
      cy = M_YPOS;
      Outline(x, y, cx, cy);
    }
    pxFlsh();
    if (M_LEFT) QMUSleep(10);
  }
  // One outline is still on the screen here, also when the button was already up and the loop
  // never ran; this second drawing removes it.
  Outline(x, y, cx, cy);
  pxSBop(0);
  msVisi(0);
  pxFgc(colour);
  pxFlsh();
  if (end_x) *end_x = cx;
  if (end_y) *end_y = cy;
}

void Reset_Button_State(int button, int snap, const char* tooltip) {
  Reset_Button_Frame(button);
  Change_Action_State_PS(button, 0);
  if (snap) Snap_Colored_Layout_of_Single_Button(button);
  if (tooltip) Set_Comment_to_Button_PS(button, tooltip);
}

void Save_And_Clear_Rect(int x0, int y0, int x1, int y1) {
  Save_Screen_Rectangle(x0, y0, x1, y1);
  // There is one set of coordinates, so a restore has to come before the next save.
  settings.saved = 1;
  settings.x0 = x0, settings.y0 = y0, settings.x1 = x1, settings.y1 = y1;
  int colour;
  pxQFgc(&colour);
  pxFgc(GetQMUColor(-1));
  pxRect(x0, y0, x1, y1);
  pxFgc(colour);
}

void Restore_Saved_Rect() {
  if (!settings.saved) return;
  Restore_Screen_Rectangle(settings.x0, settings.y0, settings.x1, settings.y1);
  settings.saved = 0;
}

void Set_Zoom_Animation(int steps, int pause_ms) {
  // Negative steps bring back the start values, and pause_ms is then ignored.
  if (steps < 0) {
    settings.zoom_steps = 10;
    settings.zoom_pause = 15;
    return;
  }
  settings.zoom_steps = steps;
  settings.zoom_pause = pause_ms;
}

void Animate_Zoom_Frame(int x0, int y0, int x1, int y1, int tx0, int ty0, int tx1, int ty1) {
  int colour;
  pxQFgc(&colour);
  pxFgc(100);
  pxSBop(3);
  // The last frame stops one step short of the target: with 10 steps from 0 to 110, n is 11 and
  // the frames stand at 0, 10, ... 100. With 0 steps one frame is shown at the start rectangle.
  const int n = settings.zoom_steps + 1;
  auto at = [n](int from, int to, int k) { return from + static_cast<int>(static_cast<long long>(to - from) * k / n); };
  for (int k = 0; k <= settings.zoom_steps; ++k) {
    int a = at(x0, tx0, k), b = at(y0, ty0, k), c = at(x1, tx1, k), d = at(y1, ty1, k);
    Outline(a, b, c, d);
    pxFlsh();
    QMUSleep(settings.zoom_pause);
    Outline(a, b, c, d);
  }
  pxFgc(colour);
  pxSBop(0);
  pxFlsh();
}

void Set_Pick_Tolerance(int tolerance) { settings.pick_tolerance = tolerance; }
int Get_Pick_Tolerance() { return settings.pick_tolerance; }

int Point_Near_Segment(int x0, int y0, int x1, int y1, int px, int py) {
  const int g = settings.pick_tolerance;
  // The line test below knows no ends, so points beyond the segment's extent plus the tolerance
  // are turned away first.
  if (px < std::min(x0, x1) - g || px > std::max(x0, x1) + g) return 0;
  if (py < y0 - g && py < y1 - g) return 0;
  if (py > y0 + g && py > y1 + g) return 0;
  const double dx = x1 - x0, dy = y1 - y0;
  const double length = std::sqrt(dx * dx + dy * dy);
  // A segment of no length is never hit, and the division below needs a length above zero.
  if (length == 0) return 0;
  // The cross product over the length is the distance from the line. From (0, 0) to (10, 0) with
  // tolerance 3, the point (13, 3) gives 30 / 10 = 3 and is a hit; (14, 3) has already failed the
  // extent test.
  return std::fabs(dx * (py - y0) - dy * (px - x0)) / length <= g ? 1 : 0;
}

// Zero counts as positive; a NaN gives -1, as its comparison is false.
int Sign_Of(double value) { return value >= 0 ? 1 : -1; }
