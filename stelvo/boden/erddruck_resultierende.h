// Resultants of an earth-pressure distribution: horizontal and vertical
// force per metre of wall with their points of action, integrated section by
// section from the deepest one upwards with running means; and the force of
// a water-pressure distribution with its depth of action.
#pragma once

#include "stelvo/boden/erddruck_records.h"

// Writes E_h, E_v, the lever x_v of E_v (from the bottom of the last section
// along the inclined wall back) and the depth z_h of E_h through the pointers
// that are not null. A null list or n == 0 writes nothing; a negative n
// writes 0 to all four.
void Calc_Erddruck_Resultierende(double *E_h, double *E_v, double *x_v, double *z_h, int n,
                                 const Erddruck_Abschnitt *abschnitte);
// E_h alone; 0 for a null list or n < 1.
double Calc_Erddruck_Horizontalkraft(int n, const Erddruck_Abschnitt *abschnitte);
// E_v alone; 0 for a null list or n < 1.
double Calc_Erddruck_Vertikalkraft(int n, const Erddruck_Abschnitt *abschnitte);
// Force W of the water-pressure ordinates and its depth z_w; the same rules.
void Calc_Wasserdruck_Resultierende(double *W, double *z_w, int n, const Erddruck_Abschnitt *abschnitte);

// The workers: no test of their own on a null list; n < 1 gives zeros.
void Integrate_Erddruck_Abschnitte(double *E_h, double *E_v, double *x_v, double *z_h, int n,
                                   const Erddruck_Abschnitt *abschnitte);
void Integrate_Wasserdruck_Abschnitte(double *W, double *z_w, int n, const Erddruck_Abschnitt *abschnitte);

// Depth of the centroid of a trapezoid of ordinates e_o at z_o and e_u at z_u:
// z_o for zero height, the middle for equal ordinates (both at 5 decimals),
// else z_o + h (D/3 + e_o/2) / (D/2 + e_o) with D = e_u - e_o. A trapezoid
// whose ordinates cancel (no force, no centroid) gives the middle as well.
double Calc_Trapez_Schwerpunkt(double z_o, double z_u, double e_o, double e_u);
