// A change of the concrete code in the design options: the warning that
// offers to convert the load types of the project, and the conversion.
#pragma once

#include "stelvo/wall/gr_dat01.h"

// The names of the concrete codes 0 to 3 (Stahlbetonnorm).
const char* Normname(int code);

// The warning "WARNUNG" of a change from old_code to new_code: 1 convert and
// go on, 0 stay in the design options. Between 1 and 3 (the two codes with
// the same load types) it answers 1 without asking.
int Ask_Normwechsel(int old_code, int new_code);

// Converts the load types of every line load and area load of the project
// from old_code to new_code: code 2 has one type more (UDL and TS), so its
// indices from 2 on move down by one; the type names are written anew from
// the new code's list whenever the old code is 2 or the new code is 0.
void Konvertiere_Lasttypen(WSM_Projekt* p, int old_code, int new_code);
