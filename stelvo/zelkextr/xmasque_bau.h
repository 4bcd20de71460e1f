// Building a complete cross section from a concrete polygon and single bars.
#pragma once
#include "stelvo/zelkextr/xmasque.h"

// A new section with user number `nummer`: with n > 2 an area group (number 1)
// bounded by the polygon (y, z), with m > 0 one point group per bar (numbers
// 2 .. m+1). The section holds clones of the given lines, or of the standard
// lines "B25" and "BSt 500 SA" where none is given. Null when the polygon
// (n > 2) or the bars (m > 0) lack their arrays or their line, or when a step
// fails; what was built is then freed.
Querschnitt* Build_Querschnitt(int nummer, int n, const double* y, const double* z, int m, const double* stab_y,
                               const double* stab_z, const double* flaechen, const Spannungsdehnungslinie* beton,
                               const Spannungsdehnungslinie* stahl);
