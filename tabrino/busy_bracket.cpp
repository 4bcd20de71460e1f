/*
 * Serves the window during long steps: opening gives the session's busy object the screen
 * rectangle and a tick callback, which serves the window when due; closing serves it again if
 * close() reports true.
 */
#include "tabrino/busy_bracket.h"

#include "kestravo/app/screen_setup.h"
#include "kestravo/core/busy_display.h"
#include "platform/window/events.h"
#include "tabrino/list_session.h"

namespace tabrino {
namespace {

void busyTickPL() {
  if (listSession().busy.due()) Serve_Window();
}

}  // namespace

void beginBusyPL(const char* /*text*/, int ticks) {
  const kestravo::PixelRect& s = kestravo::screenLayout.screenRect;
  listSession().busy.open(ticks, s.x0, s.y0, s.x1, s.y1, busyTickPL);
}

void endBusyPL() {
  if (listSession().busy.close()) Serve_Window();
}

bool isBusyPL() { return listSession().busy.isOpen(); }

}  // namespace tabrino
