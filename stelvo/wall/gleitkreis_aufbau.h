// Building and releasing the working state of the slip-circle module from
// the run data: everything that does not depend on the circle is prepared
// once per run (layers with extended boundaries, structures, water lines,
// anchors, piles with their earth-pressure profiles, the exit-wedge profile).
#pragma once

#include "stelvo/wall/gleitkreis_lauf.h"

// Builds the state for the run; a state still held from an earlier run is
// released first. kombination: the combination of the first evaluation,
// whose friction factor reduces the exit wedge's friction angles.
void Build_Gleitkreis_Zustand(const WSM_Gleitkreis_Lauf* lauf, const Gleitkreis_Kombination* kombination);
// Releases everything Build_Gleitkreis_Zustand allocated; nothing when no
// state is held.
void Free_Gleitkreis_Zustand();
