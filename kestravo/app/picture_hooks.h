// The shell's windows that the view refreshes while it binds the property
// objects: the legends. The start-up installs them before the graphic view
// runs.
#pragma once

namespace kestravo {

// Puts the legend refreshers into the view's picture hooks.
void installPictureHooks();

}  // namespace kestravo
