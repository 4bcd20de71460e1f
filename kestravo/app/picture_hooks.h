// The shell's windows that the view refreshes while it binds the property
// objects and after it drew the picture: the legends and the view panel.
// The start-up installs them before the graphic view runs.
#pragma once

namespace kestravo {

// Puts the legend and view-panel refreshers into the view's picture hooks.
void installPictureHooks();

}  // namespace kestravo
