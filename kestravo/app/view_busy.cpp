/*
 * Lets core callers reach the status panel's busy functions without including it.
 */
#include "kestravo/app/view_busy.h"

#include "kestravo/app/status_panel.h"
#include "kestravo/core/busy_display.h"

namespace kestravo {

void installViewBusyDisplay() { setBusyDisplay({beginBusy, endBusy}); }

}  // namespace kestravo
