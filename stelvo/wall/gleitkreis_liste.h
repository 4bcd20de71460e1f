// The listing of one evaluated slip circle: its heading, centre, radius,
// where it leaves and enters the terrain and its lowest point beside the
// picture, then the slice tables; or only "siehe" when the combination
// before listed the same circle.
#pragma once

#include <cstdio>

#include "stelvo/wall/gleitkreis_lauf.h"

// Lists the circle that the last Calc_Gleitkreis left in the working state
// (its slices, anchors and piles stay there until the state is released, so
// the evaluation of a circle to be listed runs without Letzte_Auswertung).
// wert: what that evaluation returned; kombination: the record whose name
// heads the listing; index: its combination, for the shortcut to the one
// before.
void Write_Gleitkreis_Liste(FILE* liste, const WSM_Gleitkreis_Lauf* lauf, int index,
                            const Gleitkreis_Kombination* kombination, int ebene, double wert);
