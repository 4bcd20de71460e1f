#include "kestravo/core/signals.h"

#include <csignal>
#include <cstdlib>
#include <iterator>

#include "platform/runtime/crt.h"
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

void installSignalHandlers(void (*exitFunction)(), SignalAnswer answer) {
  programExit = exitFunction;
  Install_Signal_Dialog(abortProgram, signalExitCode);
  // A hang-up leaves nobody to answer either.
  static const int request[] = {SIGTERM, SIGHUP};
  static const int every[] = {SIGINT, SIGBREAK, SIGTERM, SIGHUP};
  if (answer == SignalAnswer::operated)
    Set_Signals_Ending_Without_Dialog(request, int(std::size(request)));
  else
    Set_Signals_Ending_Without_Dialog(every, int(std::size(every)));
}

}  // namespace kestravo
