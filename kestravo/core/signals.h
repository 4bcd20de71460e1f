// The signal handling of the visualiser and the print-list generator: the
// window library's signal dialog "SIGNAL EMPFANGEN" for SIGINT, the quit
// signal (SIGBREAK) and SIGTERM, shown by the event loop after the handler
// recorded the signal. Ending the program there runs the program's exit
// function and ends with exit code 3; SIGFPE and SIGABRT end the program at
// once with exit code 3 (their kind on standard error, no exit function: a
// handler may not run it).
#pragma once

namespace kestravo {

// The exit code of every end through a signal.
constexpr int signalExitCode = 3;

// Installs the handling with the program's exit function (null: none runs).
void installSignalHandlers(void (*exitFunction)());

}  // namespace kestravo
