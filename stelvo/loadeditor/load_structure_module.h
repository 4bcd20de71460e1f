// Installs the load-structure editor's operations (reading and writing the
// load section, flattening, freeing) for the hand-over of the load and check
// model.
#pragma once

void Install_Load_Structure_Module();
