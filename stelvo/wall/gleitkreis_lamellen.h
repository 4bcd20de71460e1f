// The slice tables of one listed slip circle: self-weight, surcharge,
// anchors, piles and the earth resistance at the exit end, written from the
// working state and the slices as the evaluation of the circle left them.
#pragma once

#include <cstdio>

// ergebnisart: 0 safety, else utilisation; koerper: number of structure
// bodies. With no list file nothing is written.
void Write_Lamellen_Tabellen(FILE* liste, int ergebnisart, int koerper);
