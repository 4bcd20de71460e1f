// The slice tables of one listed slip circle: self-weight, surcharge,
// anchors, piles and the earth resistance at the exit end, written from the
// working state and the slices as the evaluation of the circle left them.
#pragma once

#include <cstdio>

// The picture of the circle (breite: its width in cm), then the tables.
// ergebnisart: 0 safety, else utilisation; koerper: number of structure
// bodies. 1 when the picture could not be drawn (the tables follow all the
// same), else 0. With no list file nothing is written.
[[nodiscard]] int Write_Lamellen_Tabellen(FILE* liste, int ergebnisart, int koerper, double breite);
