// The system listing: the first list of the structural report, the wall as
// entered drawn to scale (the system plot) followed by the input listing.
#pragma once

#include <cstdio>

struct WSM_Projekt;

// Writes "<prefix>_sys.oli" and, with `zeigen` set, shows it in the list
// viewer. 0 when written, 1 (with a status message) when the file cannot be
// created.
[[nodiscard]] int Show_System_Listing(const WSM_Projekt* p, int zeigen);

// Head, system plot and input listing into an open list file; always 0.
int Write_System_Listing(FILE* liste, const WSM_Projekt* p);

// The scale denominator of the plot: the first of the scale table at which a
// drawing `breite` x `hoehe` cm fits 14.7 cm wide and 16 - n cm high (n the
// number of surface loads, at most 8: more loads stack closer, so that the
// wall keeps 8 cm); the last entry, 1:10000, when none does.
double System_Plot_Massstab(double breite, double hoehe, int n);
// The step of n stacked surface loads on the paper (cm): 0.6, closer when
// n loads would take more than the scale leaves them.
double System_Plot_Stapel_Schritt(int n);
