// Helpers shared by the modules of the cross-section library only.
#pragma once

#include "stelvo/core/alloc.h"
#include "stelvo/zelkextr/xmasque.h"

// Allocation tag of the library (the wrappers ignore it).
#define XM_TAG "zelkextr/xmasque", __LINE__, "null"

// Frees a line's name and record without touching the line it refers to.
void Free_Linie_Speicher(Spannungsdehnungslinie* l);
