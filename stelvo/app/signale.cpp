// Signal handling of STELVO (see signale.h).
#include "stelvo/app/signale.h"

#include <csignal>
#include <iterator>

#include "stelvo/lists/ioliwrt.h"

void Install_Signal_Handling(Signal_Abort_Fct abort_action, Signal_Abort_Fct keep_input) {
  Fpe_Reset_Hook();
  Install_Signal_Dialog(abort_action, 2);
  // Static storage keeps the list valid after this function returns, should the callee hold on to
  // the pointer instead of copying the signals.
  static const int request[] = {SIGTERM, SIGHUP};
  Set_Signals_Ending_Without_Dialog(request, static_cast<int>(std::size(request)));
  Set_Signal_End_Unasked(keep_input);
}
