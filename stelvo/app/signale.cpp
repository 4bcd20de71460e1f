// Signal handling of STELVO (see signale.h).
#include "stelvo/app/signale.h"

#include "stelvo/lists/ioliwrt.h"

void Install_Signal_Handling(Signal_Abort_Fct abort_action) {
  Fpe_Reset_Hook();
  Install_Signal_Dialog(abort_action, 2);
}
