#include "tabrino/busy_bracket.h"

#include "kestravo/app/screen_setup.h"
#include "kestravo/core/busy_display.h"
#include "platform/window/events.h"

namespace tabrino {
namespace {

kestravo::BusyBracket bracket;

void busyTickPL() {
  if (bracket.due()) Serve_Window();
}

}  // namespace

void beginBusyPL(const char* /*text*/, int ticks) {
  const kestravo::PixelRect& s = kestravo::screenLayout.screenRect;
  bracket.open(ticks, s.x0, s.y0, s.x1, s.y1, busyTickPL);
}

void endBusyPL() {
  if (bracket.close()) Serve_Window();
}

bool isBusyPL() { return bracket.isOpen(); }

}  // namespace tabrino
