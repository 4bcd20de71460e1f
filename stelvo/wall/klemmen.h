// Small helpers of the wall's input: field checks that raise a number in
// place to a lower bound, and a slip-plane angle formula of Coulomb's wedge.
#pragma once

void Clamp_Nicht_Negativ(double* wert);
void Clamp_Mindestens_10(double* wert);
void Clamp_Mindestens_1(double* wert);

// Angles in radians: k = cos(a - b) sin(d + c) / (sin(c - b) cos(d + a)),
// t = sqrt(k) / cos(c - a) + tan(c - a), result atan(1 / t) + c; 0 when a
// divisor or t is within 1e-5 of 0 or k is negative.
double Calc_Gleitwinkel_Coulomb(double a, double b, double c, double d);
