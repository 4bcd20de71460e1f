// The selection lists of actions and load cases in a sheet's string lists,
// and the load-editing pass from a sheet that shows them.
#pragma once

#include "stelvo/zelkextr/load_model.h"

// The entries of stelvo/zelkextr/load_select.h into a sheet's string list,
// which is emptied first; the position of the current object.
int Fill_Einwirkung_List(int widget, const Einwirkungsgruppe* list, const Einwirkung* current, int flags);
int Fill_Lastfall_List(int widget, const Einwirkung* action, const Lastfall* current, int flags);

// The pass from a sheet with an action list and a load-case list (a handle
// below 0: no such list). After a successful pass the current action and
// load case are those chosen in the model read back, the lists are
// filled anew (actions with numbers and names, the current action's load
// cases with numbers), the objects at the current positions become current,
// the positions go to positions[0] and [1] and both lists are activated.
int Edit_Einwirkungen_In_Sheet(int action_list, int case_list, Einwirkung** action, Lastfall** load_case,
                               int* positions);
