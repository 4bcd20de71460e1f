#include "tabrino/busy_bracket.h"

#include "kestravo/app/screen_setup.h"
#include "platform/window/events.h"
#include "platform/window/screen.h"

namespace tabrino {
namespace {

struct BusyState {
  bool busy = false;
  int period = 1, countdown = 1;
  int view[4] = {};
} busyState;

void busyTickPL() {
  if (--busyState.countdown > 0) return;
  busyState.countdown = busyState.period;
  Serve_Window();
}

}  // namespace

void beginBusyPL(const char* /*text*/, int ticks) {
  if (busyState.busy) return;
  busyState.busy = true;
  busyState.period = ticks < 1 ? 1 : ticks;
  busyState.countdown = busyState.period;
  pxQVwp(&busyState.view[0], &busyState.view[1], &busyState.view[2], &busyState.view[3]);
  const kestravo::PixelRect& s = kestravo::screenLayout.screenRect;
  pxView(s.x0, s.y0, s.x1, s.y1);
  IsBusyFct = busyTickPL;
}

void endBusyPL() {
  if (!busyState.busy) return;
  IsBusyFct = nullptr;
  busyState.busy = false;
  pxView(busyState.view[0], busyState.view[1], busyState.view[2], busyState.view[3]);
  Serve_Window();
}

bool isBusyPL() { return busyState.busy; }

}  // namespace tabrino
