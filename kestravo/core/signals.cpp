#include "kestravo/core/signals.h"

#include <cstdlib>

#include "platform/window/signal_dialog.h"

namespace kestravo {
namespace {

void (*programExit)() = nullptr;

// The dialog's abort: the program's own clean-up, then the end. The exit
// handlers registered with atexit run too; the programs' handlers run once.
void abortProgram() {
  if (programExit) programExit();
  std::exit(signalExitCode);
}

}  // namespace

void installSignalHandlers(void (*exitFunction)()) {
  programExit = exitFunction;
  Install_Signal_Dialog(abortProgram, signalExitCode);
}

}  // namespace kestravo
