#include "kestravo/app/view_busy.h"

#include "kestravo/app/status_panel.h"
#include "kestravo/view/busy.h"

namespace kestravo {

void installViewBusyDisplay() { view::setBusyDisplay({beginBusy, endBusy}); }

}  // namespace kestravo
