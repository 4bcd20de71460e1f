// A button that repeats its action while the left mouse button is held: one
// step at once, then one each time the period has passed on the shared
// clock, until the button is let go.
#pragma once

#include <functional>

namespace kestravo {

// Runs step once and then every periodMs until the left button is released.
// The release is put back into the event queue, because the sheet that
// pressed the button still waits for it.
void repeatWhileLeftHeld(long long periodMs, const std::function<void()>& step);

}  // namespace kestravo
