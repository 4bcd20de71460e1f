// The views' long sorts show the status panel's busy display: the views lie
// below the shell and reach the display through the record they offer.
#pragma once

namespace kestravo {

// Installs beginBusy and endBusy of the status panel as the views' busy
// display.
void installViewBusyDisplay();

}  // namespace kestravo
