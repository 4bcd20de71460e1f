#include "kestravo/ui/spinners.h"

#include "kestravo/core/clock.h"
#include "kestravo/state/viewer_state.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"

namespace ui {
namespace {

struct Colours {
  int light = 0, dark = 0, face = 0, stopped = 0;  // desktop colours -2, -3, -4, -6
  int movingDot = 0, centreDot = 0;
};

// The spinners of one run: the slots, the step intervals and the colours.
struct SpinnerPart : kestravo::RunPart {
  Spinner slots[spinnerCount];
  double intervalSeconds = 0.2;
  long long runningIntervalMs = 200;  // taken from intervalSeconds when a spinner starts
  Colours colours;
};
SpinnerPart& spinners() { return kestravo::runPart<SpinnerPart>(); }
const Colours& colours() { return spinners().colours; }

// Twelve places on a circle of 6 pixels, clockwise from the top (y down).
constexpr int dx[12] = {0, 3, 5, 6, 5, 3, 0, -3, -5, -6, -5, -3};
constexpr int dy[12] = {-6, -5, -3, 0, 3, 5, 6, 5, 3, 0, -3, -5};
// The dot: 5 x 5 pixels, bit 7 leftmost.
constexpr unsigned char dotMask[5] = {0x70, 0xB8, 0xF8, 0xF8, 0x70};

Spinner* slot(int n) { return n >= 0 && n < spinnerCount ? &spinners().slots[n] : nullptr; }

void drawDot(int x, int y, int colour) { pxMask(x - 2, y - 2, x + 2, y + 2, dotMask, 1, colour); }

void drawPhaseDot(const Spinner& s, int colour) {
  drawDot(s.x + int(s.radius * float(dx[s.phase])), s.y + int(s.radius * float(dy[s.phase])), colour);
}

// The square's edges: top and left in one colour, bottom and right in another.
void drawFrame(const Spinner& s, int topLeft, int bottomRight) {
  const int h = s.halfSize;
  pxFgc(bottomRight);
  pxLine(s.x - h, s.y + h, s.x + h, s.y + h);
  pxLine(s.x + h, s.y - h, s.x + h, s.y + h);
  pxFgc(topLeft);
  pxLine(s.x - h, s.y - h, s.x + h, s.y - h);
  pxLine(s.x - h, s.y - h, s.x - h, s.y + h);
}

void fillSquare(const Spinner& s, int colour) {
  const int h = s.halfSize;
  pxFgc(colour);
  pxRect(s.x - h + 1, s.y - h + 1, s.x + h - 1, s.y + h - 1);
}

}  // namespace

const Spinner& spinner(int n) { return spinners().slots[n >= 0 && n < spinnerCount ? n : 0]; }

void initSpinnerColours(int, int, int, int, int, int movingDot, int centreDot) {
  spinners().colours = {GetQMUColor(-2), GetQMUColor(-3), GetQMUColor(-4), GetQMUColor(-6), movingDot, centreDot};
}

void setSpinnerInterval(double seconds) { spinners().intervalSeconds = seconds; }

void setSpinnerHidden(int n, int flag) {
  if (Spinner* s = slot(n)) s->hidden = flag;
}

void placeSpinner(int n, int left, int top, int size) {
  Spinner* s = slot(n);
  if (!s || s->hidden) return;
  const int h = size / 2;
  s->x = left + h;
  s->y = top + h;
  s->halfSize = h;
  drawFrame(*s, colours().light, colours().dark);
  s->state = SPINNER_PLACED;
}

void startSpinner(int n, int tag, int size) {
  Spinner* s = slot(n);
  if (!s) return;
  SpinnerPart& part = spinners();
  part.runningIntervalMs = static_cast<long long>(part.intervalSeconds * 1000);
  s->state = SPINNER_RUNNING;
  s->phase = 0;
  s->tag = tag;
  s->hidden = 0;
  s->nextTick = kestravo::clockMs() + part.runningIntervalMs;
  int h = size / 2;
  if (h < 2) {
    h = 2;
    s->radius = 0.001f;
  } else {
    s->radius = float(h - 2) * 0.125f + 0.001f;
  }
  s->halfSize = h;
  fillSquare(*s, colours().face);
  drawDot(s->x, s->y, colours().centreDot);
  drawPhaseDot(*s, colours().movingDot);
  pxFlsh();
}

void stepSpinner(int n) {
  Spinner* s = slot(n);
  // Only a running spinner moves: a stopped or merely placed one may stand
  // on a sheet that is gone.
  if (!s || s->hidden || s->state != SPINNER_RUNNING) return;
  const long long t = kestravo::clockMs();
  if (t <= s->nextTick) return;
  drawPhaseDot(*s, colours().face);
  s->phase = s->phase == 11 ? 0 : s->phase + 1;
  drawDot(s->x, s->y, colours().centreDot);
  drawPhaseDot(*s, colours().movingDot);
  s->nextTick = t + spinners().runningIntervalMs;
  pxFlsh();
}

void stopSpinner(int n) {
  Spinner* s = slot(n);
  if (!s || s->hidden) return;
  pxFlsh();
  fillSquare(*s, colours().stopped);
  drawFrame(*s, colours().dark, colours().light);
  s->state = SPINNER_STOPPED;
  pxFlsh();
}

}  // namespace ui
