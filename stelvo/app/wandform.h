// Proportions that no L-shaped retaining wall has: what the main screen
// checks across its dimensions before a calculation or a save, since each
// dimension alone may lie within its range while together they draw no wall.
#pragma once

#include <string>
#include <vector>

struct WSM_Geometrie;

// One line per fault, naming the dimensions and their values in cm; empty
// for a wall that can be computed. With H = d1 + d2 + d3 (the height) and
// B = d7 + d8 + d9 + d10 + d11 (the base):
// - the top of the heel d4 + d5 lies below the head (H);
// - a toe d7 and a heel d11 are at most three times the height;
// - a rise d2 needs a toe (d7 > 0) and a fall d5 a heel (d11 > 0);
// - the faces lean at most 45 degrees: d8 at most d3, d10 at most the height
//   of the back face H - d4 - d5;
// - the underside falls by d6 at most B over the base.
std::vector<std::string> Wandform_Fehler(const WSM_Geometrie& g);
