// The signal handling of the visualiser and the print-list generator: the
// window library's signal dialog "SIGNAL EMPFANGEN" for SIGINT, the quit
// signal (SIGBREAK) and SIGTERM, shown by the event loop after the handler
// recorded the signal, or the end without it (SignalAnswer). Ending the
// program there runs the program's exit function and ends with exit code 3; SIGFPE and SIGABRT end the program at
// once with exit code 3 (their kind on standard error, no exit function: a
// handler may not run it).
#pragma once

namespace kestravo {

// The exit code of every end through a signal.
constexpr int signalExitCode = 3;

// Who answers the signal dialog. In a program somebody operates (the
// visualiser) SIGINT and the quit signal ask in the dialog, and SIGTERM, a
// request to end, and SIGHUP, a hang-up, end the program at once through
// its exit function. In one nobody operates (the print-list generator)
// every one of them ends it at once that way: the dialog would wait for
// nobody.
enum class SignalAnswer { operated, unattended };

// Installs the handling with the program's exit function (null: none runs).
void installSignalHandlers(void (*exitFunction)(), SignalAnswer answer);

}  // namespace kestravo
