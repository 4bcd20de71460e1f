// List print of the load factors (EN 1990) of the active national annex: the
// building part and the bridge part, each when the current application shows
// it.
#pragma once

#include <cstdio>

// 1 when the bridge part was written, else 0 (also for a null stream).
int Print_NAD_EC0_Factors(FILE* stream);
