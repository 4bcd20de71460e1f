// List print of the timber-Eurocode parameters of the active national annex:
// one small table per section the current application shows
// (nad_block_sections.h), then the clause table of EN 1995-1-1 with the rows
// of the German annex when the annex follows it.
#pragma once

#include <cstdio>

// 0 for a null stream or without an active block, else 1.
int Print_NAD_EC5_Parameters(FILE* stream);
