// List prints of the masonry (EN 1996-1-1) and aluminium (EN 1999-1-1)
// parameters of the active national annex, with the sections the current
// application shows (nad_block_sections.h).
#pragma once

#include <cstdio>

// 0 for a null stream or without an active block, else 1.
int Print_NAD_EC6_Parameters(FILE* stream);
int Print_NAD_EC9_Parameters(FILE* stream);
