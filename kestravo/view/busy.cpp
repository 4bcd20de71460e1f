/*
 * Keeps one display record for the whole program and forwards begin and end to it, testing each
 * callback separately.
 */
#include "kestravo/view/busy.h"

namespace view {

namespace {
BusyDisplay installed;
}

BusyDisplay setBusyDisplay(const BusyDisplay& display) {
  const BusyDisplay previous = installed;
  installed = display;
  return previous;
}

void beginBusy(const char* text, int tickInterval) {
  if (installed.begin) installed.begin(text, tickInterval);
}

void endBusy() {
  if (installed.end) installed.end();
}

}  // namespace view
