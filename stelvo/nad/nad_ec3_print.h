// List print of the steel-Eurocode parameters of the active national annex:
// the annex heading, then one clause table per standard whose sections the
// current application shows (nad_block_sections.h).
#pragma once

#include <cstdio>

// The whole print; 0 for a null stream or without an active block, else 1.
int Print_NAD_EC3_Parameters(FILE* stream);

// The tables of the single standards (each fetches the active block and
// chooses the sections itself; nothing without a block).
void Print_NAD_EC3_1_Parameters(FILE* stream);  // EN 1993-1-1, and 1-2 (fire)
void Print_NAD_EC3_Connections(FILE* stream);   // EN 1993-1-8
void Print_NAD_EC3_Plate_Buckling(FILE* stream);  // EN 1993-1-5
void Print_NAD_EC3_Fatigue(FILE* stream);       // EN 1993-1-9
void Print_NAD_EC3_Crane_Runways(FILE* stream);  // EN 1993-6
