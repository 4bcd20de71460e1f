// The sections of the internal-stability list that describe how the members
// were designed: the settings of the internal stability (support, subgrade,
// earth pressure, superposition rules, crack and shear methods, the annex
// and, when the output options ask for them, its concrete parameters)
// and the design properties of base slab and wall with the options of each
// check kind that is switched on.
#pragma once

#include <cstdio>

struct WSM_Projekt;

// Writes nothing without a list file; nothing but the list flags when no
// member is designed and no deformations are calculated, or under DIN 1045
// (7.88) when neither member has its crack-width check on.
void Print_Internal_Stability_Settings(FILE* list, WSM_Projekt* p);

// The member printouts follow the project's concrete code: the code family
// and tab mask of the design options are set from it first.
void Print_Design_Properties(WSM_Projekt* p, FILE* list);
