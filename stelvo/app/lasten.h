// The loads sheet "Belastung": area loads and line loads of the project, each
// in a record table on its own page, with a sub-sheet of further options per
// area load.
#pragma once

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/dialogs/view_area.h"

// Runs the sheet; OK stores both tables into the project and sets
// Eingabe_Geaendert, cancel stores nothing. Returns 0.
int Edit_Lasten(WSM_Projekt* p);
