// Contour plot of the safety over the grid of trial centres: a block of the
// list file with the grid nodes, their values per cell, the grid lines and a
// cross at the governing centre.
#pragma once

#include <cstdio>

// werte: n rows of a values (row i at z0 + i dz, column j at y0 + j dy); NaN
// for a centre without a circle, whose cells are left uncoloured.
void Write_Sicherheit_Isolinien(FILE* liste, int a, double groesse_1, double groesse_2, double y0, double z0,
                                int n, double dy, double dz, double y_best, double z_best, const double* werte);
