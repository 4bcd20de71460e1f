// The slope-failure check: searches slip circles over a grid of centres and
// a range of radii for every load combination, finds the governing circle of
// each combination and lists the results.
#pragma once

#include <cstdio>

#include "stelvo/wall/gleitkreis_lauf.h"

// Runs the search and its listing. 0; -1 when the grid is a rectangle and
// the best centre does not lie strictly inside its outer ring of points.
int Calc_Gleitkreise(FILE* liste, int notizliste, int ebene, WSM_Gleitkreis_Lauf* lauf);
// The same check for n given circles (centre y, z and radius r each).
int Calc_Vorgegebene_Gleitkreise(FILE* liste, int notizliste, int ebene, WSM_Gleitkreis_Lauf* lauf, int n,
                                 const double* y, const double* z, const double* r);
