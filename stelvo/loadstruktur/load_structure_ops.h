// The operations of the load structure for the hand-over of the load and
// check model: reading and writing the load section, flattening, freeing,
// the settings and argument blocks and the printed listing. The editor's
// dialog is not among them (its slot stays empty); the load-structure
// editor installs the same record with its dialog.
#pragma once

#include "stelvo/zelkextr/check_module.h"

// The record of the operations, with an empty editor slot.
Load_Structure_Ops Load_Structure_Data_Ops();
// Installs that record (for programs that read and calculate without the editor).
void Install_Load_Structure_Data();
