// The concrete classes as a string list of a sheet.
#pragma once

// The concrete list of the kind into a string list of a sheet (20 rows
// shown), each entry in its colour; kind 1 stands for the kind that the
// active checks imply (Concrete_List_Kind_By_Checks).
void Fill_Concrete_Stringlist(int list, int kind);
