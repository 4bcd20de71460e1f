// The box shown while the frame-analysis engine runs: it says what runs,
// shows a strip moving along its bar and the time since the start, and
// tells that Esc ends the calculation. Esc, like every other input while
// STELVO waits for the engine, is not replayed afterwards: it raises the
// interrupt signal, whose dialog lets the user go on or end the run.
#pragma once

#include <functional>

// Runs `run` (which waits for the engine) under the box and answers its
// result; the box goes when `run` returns.
int Run_Under_Engine_Box(const std::function<int()>& run);
