// The checks of the module in a list file: symbol explanations and the
// active annex, then per active check its heading, comment, options
// picture, envelope rules, combinations, the combinations of its generation
// rules and its objects, as the print switches ask.
#pragma once

#include <cstdio>

// Writes nothing without checks or when the switches of options, envelope
// rules and objects are all off.
void Print_Nachweise(FILE* file);

// Receives the objects to check of a printed check: per object its list's
// object kind and number, and once per list a closing call (closing 1,
// number 0). Nothing is called while no hook is set.
using Nachweis_Print_Object_Hook = void (*)(FILE* file, int type_number, int check_number, const int* data,
                                            int object_kind, int object_number, int closing);
void Set_Nachweis_Print_Object_Hook(Nachweis_Print_Object_Hook hook);
