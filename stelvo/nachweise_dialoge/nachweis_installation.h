// The check module's operations, its editor among them, installed for the
// load and check model (stelvo/zelkextr/check_module.h).
#pragma once

// Installs the module's operations in the load and check model.
void Install_Nachweis_Module();
