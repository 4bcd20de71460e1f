// Figures of the characteristic earth-pressure load cases in the result
// lists: the ordinate diagram of every case side by side, the air side's
// left and the earth side's right of a sketch of the wall and its soil,
// spread over as many graphic blocks (left column, right column, next page)
// as the strip needs.
#pragma once

#include <cstdio>
#include <vector>

struct WSM_Projekt;
struct Erddruck_Lastfaelle;

// Where the next graphic block goes: 0 the left column, 1 the right one.
// The result lists set 0 before they write anything.
void Set_Figure_Placement(int placement);
int Figure_Placement();

// All figures of the set; aussen: external stability (1) or design (0).
void Draw_Earth_Pressure_Figures(FILE* list, const WSM_Projekt* p, const Erddruck_Lastfaelle* set, int aussen);

// The horizontal scale that makes a diagram of these values 4.98 cm wide
// (the span includes 0); 0 for a depth range below 0.1, fewer than 2 or
// more than 500 values. Equal values span from 0 to the value, and the first
// and last value are set to 0; the diagram itself draws the values as given
// (a constant series is a rectangle).
double Ordinate_Scale(std::vector<double>& values, double top, double bottom);

// One diagram over the levels (cm) between x_from and x_to, the level range
// [level_min, level_max] drawn 6.414 cm high above 0.286 (6.7 from 0
// without a name). mode 1 only answers the horizontal scale.
double Draw_Ordinate_Figure(const std::vector<double>& levels, std::vector<double> values, double x_from,
                            double x_to, double level_min, double level_max, const char* name, int mode);
