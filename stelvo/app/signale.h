// Signal handling of STELVO: the window library's signal dialog
// (platform/window/signal_dialog.h) with the program's abort action; a
// floating-point fault or an abort ends STELVO at once with exit code 2.
#pragma once

#include "platform/window/signal_dialog.h"

// Installs the handling for SIGABRT, SIGBREAK, SIGFPE and SIGINT (and SIGTERM,
// taken like SIGINT) with the abort action of the dialog.
void Install_Signal_Handling(Signal_Abort_Fct abort_action);
