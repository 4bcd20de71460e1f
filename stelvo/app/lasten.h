// The loads sheet "Belastung": area loads and line loads of the project, each
// in a record table on its own page, with a sub-sheet of further options per
// area load.
#pragma once

#include "stelvo/app/gr_dat01.h"
#include "stelvo/dialogs/view_area.h"

// Runs the sheet; OK stores both tables into the project and sets
// Eingabe_Geaendert, cancel stores nothing. Returns 0.
int Edit_Lasten(WSM_Projekt* p);

// Rebuild the project's loads from the rows of a loads table.
void Store_Flaechenlasten(int table, WSM_Projekt* p);
void Store_Linienlasten(int table, WSM_Projekt* p);

// A number field with a 12 x 13 pixel switch left of it: the switch shows
// pic_on or pic_off by *state, a click on it stores identity into *pressed;
// the field is enabled by *state, shows inactive_text while disabled and
// calls callback after a change. Returns 1 when a callback was attached.
int Add_Toggle_Float(int area, int x, int y, double* value, const char* format, int font, int colour, int* state,
                     void* identity, void** pressed, const char* pic_on, const char* pic_off,
                     const char* inactive_text, View_Change_Fct callback);
