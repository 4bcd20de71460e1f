/*
 * Passes busy calls on to one process-wide pair of function pointers, each tested before use, so
 * callers need not know whether a display is installed. The bracket keeps its own state: open
 * saves the viewport that close puts back.
 */
#include "kestravo/core/busy_display.h"

#include "platform/window/events.h"
#include "platform/window/screen.h"

namespace kestravo {

namespace {
BusyDisplay installed;
}

BusyDisplay setBusyDisplay(const BusyDisplay& display) {
  const BusyDisplay previous = installed;
  installed = display;
  return previous;
}

void showBusyDisplay(const char* text, int tickInterval) {
  if (installed.begin) installed.begin(text, tickInterval);
}

void hideBusyDisplay() {
  if (installed.end) installed.end();
}

bool BusyBracket::open(int period, int x0, int y0, int x1, int y1, void (*tick)()) {
  if (open_) return false;
  open_ = true;
  period_ = countdown_ = period < 1 ? 1 : period;
  pxQVwp(&view_[0], &view_[1], &view_[2], &view_[3]);
  pxView(x0, y0, x1, y1);
  IsBusyFct = tick;
  return true;
}

bool BusyBracket::close() {
  if (!open_) return false;
  IsBusyFct = nullptr;
  open_ = false;
  pxView(view_[0], view_[1], view_[2], view_[3]);
  return true;
}

bool BusyBracket::due() {
  // With period 3, two calls return false, the third returns true and reloads the countdown.
  if (--countdown_ > 0) return false;
  countdown_ = period_;
  return true;
}

}  // namespace kestravo
