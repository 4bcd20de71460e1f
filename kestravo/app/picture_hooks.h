// The shell's windows that the view refreshes while it binds the property
// objects (the legends and the view panel), the scrollable picture area it
// fits to the picture, and the 3D switch that follows the display settings.
// The start-up installs them before the graphic view runs.
#pragma once

namespace kestravo {

// Puts the legend and view-panel refreshers and the scroll area's fitting
// into the view's picture hooks, and the 3D switch into the display
// settings' hook.
void installPictureHooks();

}  // namespace kestravo
