// The print-list generator's busy bracket. The generator builds no status
// panel and never waits for the user while it works, so the busy callback of
// the window library is where the window is served during a run.
#pragma once

namespace tabrino {

// The busy bracket around long steps: entering while busy changes nothing;
// the drawing viewport is the whole screen until the bracket is left; every
// ticks-th call (at least 1) of the window library's busy callback serves
// the window without waiting (redraw, the close box, the signal dialog, the
// script), and so does leaving the bracket. The text is not shown.
void beginBusyPL(const char* text, int ticks);
void endBusyPL();
bool isBusyPL();

}  // namespace tabrino
