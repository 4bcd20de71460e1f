// The error list (stelvo/core/errorbox.h) shown as a table in the sheet
// "Fehlermeldungen".
#pragma once

#include <cstdio>

// Once per process: the table viewer's colours with light grey backgrounds and
// the button colour for the frame; the success of reading them.
int Init_Error_Table_Colours();
// Ends the list and shows it as a table in the sheet "Fehlermeldungen".
void Show_Error_List(FILE* stream);
// The geometry record handed to the table viewer (13 ints, set up by the
// first Show_Error_List).
const int* Error_List_Geometry();
