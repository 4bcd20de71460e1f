// The status panel's busy display for the modules below the shell (the
// views' long sorts, the quick prints of the information windows), which
// reach it through the record of the desktop services.
#pragma once

namespace kestravo {

// Installs beginBusy and endBusy of the status panel as that display.
void installViewBusyDisplay();

}  // namespace kestravo
