// Effective base areas under an eccentric normal force: each dimension of the
// footing is reduced by the eccentricity of the load along it.
#pragma once

// Rectangle a x b (a strip per metre: the width as one side, 1.0 with a zero
// moment as the other). M_b gives the eccentricity along b, M_a along a.
// Stores the reduced sides (never negative) and returns a' * b'. A normal
// force within +-0.00001 leaves no effective area.
double Calc_Ersatzflaeche_Rechteck(double N, double M_b, double M_a, double a, double b,
                                   double *a_red, double *b_red);

// Circle of radius r under the moments about both axes: stores the reduced
// radius r' = r - e (negative when the eccentricity exceeds the radius) and
// returns pi * r'^2, or 0 when r' <= 0.
double Calc_Ersatzflaeche_Kreis(double N, double M_1, double M_2, double r, double *r_red);
