// Rotational spring of the system footing and soil, estimated from a
// subgrade modulus k_s = E_s / (f sqrt(A)) (Rausch) times the second moments
// of the base area, for the strip (per metre) and the rectangle.
#pragma once

#include <cstdio>

#include "stelvo/boden/fundament_daten.h"

// Form factor f of the sides' ratio: 0.45 for 1:1, 0.42 for 1:2, 0.35 for
// 1:4, linear between; the shorter over the longer side, so that either
// orientation of a footing gets the same factor.
double Drehfeder_Formfaktor(double b_x, double b_y);

// sigma_0' in kN/m2 (0 or less at 2 decimals: none given, the limit depth is
// estimated as twice the smaller side). 0 when the springs were computed;
// 1 for a plan other than strip or rectangle, a record without layers or an
// empty layer table, both outputs then 0. c_x, c_y in kNm (per metre for the
// strip).
int Calc_Drehfeder_Fundament(FILE *liste, int ebene, Fundament_Daten *d, double sigma_0, int notizliste,
                             double *c_x, double *c_y);
