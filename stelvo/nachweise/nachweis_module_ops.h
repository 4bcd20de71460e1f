// The check module's operations for the load and check model
// (stelvo/zelkextr/check_module.h) without its editor's dialog: the check
// section read and written, the factors refreshed, the generated
// combinations, the mapping of the check records and the settings and
// argument blocks. The check module's editor installs the same record with
// its dialog.
#pragma once

#include "stelvo/zelkextr/check_module.h"

// The record of the operations, with an empty editor slot.
Check_Module_Ops Nachweis_Module_Data_Ops();
// Installs that record and the model's factor queries for the
// bridge-specific action types (for programs that calculate without the editor).
void Install_Nachweis_Module_Data();
