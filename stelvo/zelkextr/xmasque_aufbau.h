// A complete cross section from one polygon and single bars, the shape
// callers outside the library hand over (a base area, a concrete section).
#pragma once

#include "stelvo/zelkextr/xmasque.h"

// One area of the concrete line bounded by the n vertices (only for n > 2)
// and one point group per bar of the steel line. The section holds clones
// of the two lines ("B25" and "BSt 500 SA" of the built-in table for a line
// that is not given). Null on missing arrays, a missing line for a part that
// is built, or when an object cannot be created; nothing is left behind then.
Querschnitt* Build_Querschnitt(int nummer, int n, const double* y, const double* z, int m, const double* stab_y,
                               const double* stab_z, const double* stab_a, const Spannungsdehnungslinie* beton,
                               const Spannungsdehnungslinie* stahl);
