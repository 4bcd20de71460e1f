// The engine's error list shown once its run has closed it.
#include "stelvo/nachweise_dialoge/nachweis_error_list.h"

#include "stelvo/list_viewers/oli_viewers.h"
#include "stelvo/zelkextr/engine_scratch.h"

int Show_Nachweis_Error_List() {
  if (!Close_Nachweis_Error_List()) return 0;
  Show_Oli_Table_File(Nachweis_Error_List_Path(), "Fehlermeldungen und Warnungen");
  return 1;
}
