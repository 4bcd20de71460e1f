// Shared pieces of the list graphics (not for other folders).
#pragma once

#include "stelvo/lists/ioliplot.h"

// The writable graphic state.
Oli_Graf_State_Record& oli_graf_state();
constexpr double OLI_PI = 3.14159265358979323846;
// Arrow head from the turned points tip, two corners, tail and head base
// (px[0..4]): 0 open head on a full shaft, 1 outlined head, 2 filled head,
// any other type nothing.
void oli_graf_arrow_head(const double* px, const double* py, int head_type);
