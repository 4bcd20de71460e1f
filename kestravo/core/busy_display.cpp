#include "kestravo/core/busy_display.h"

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

}  // namespace kestravo
