// The places of the program's small dialogs (see dialog_orte.h).
#include "stelvo/app/dialog_orte.h"

Dialog_Orte& Stelvo_Dialog_Orte() {
  static Dialog_Orte orte;
  return orte;
}

void Reset_Stelvo_Dialog_Orte() { Stelvo_Dialog_Orte() = Dialog_Orte{}; }
