// Signal handling of STELVO: the window library's signal dialog
// (platform/window/signal_dialog.h) with the program's abort action; a
// floating-point fault or an abort ends STELVO at once with exit code 2.
#pragma once

#include "platform/window/signal_dialog.h"

// Installs the handling for SIGABRT, SIGBREAK, SIGFPE and SIGINT with the
// abort action of the dialog. A request to end (SIGTERM, as a logout sends
// it, and a hang-up) leaves nobody to answer the dialog: it runs keep_input
// and then the abort action at once, without the dialog.
void Install_Signal_Handling(Signal_Abort_Fct abort_action, Signal_Abort_Fct keep_input);
