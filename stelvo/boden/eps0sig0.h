// Contact pressure under a rigid footing of any plan shape on soil that
// takes no tension: the base area is solved as a cross section of a material
// that is linear in compression (1e9 kN/m2 per mm/m) and carries nothing in
// tension, and the strains of that plane are turned back into pressures.
//
// Coordinates in m in the caller's system, vertices in any order. N in kN,
// positive in compression; M_1 = N * e_y and M_2 = -N * e_x for a resultant at
// (e_x, e_y). The strain plane is eps0 + k_x * x + k_y * y in mm/m. Every
// pressure result is -1 when no plane was found.
#pragma once

// 0 with the plane and the modulus E set; 1 when the solver failed
// (outputs untouched).
int Calc_Sohl_Dehnungsebene(int n, const double *x, const double *y, double N, double M_1, double M_2,
                            double *eps0, double *k_x, double *k_y, double *E);
double Calc_Sohlspannung_Punkt(int n, const double *x, const double *y, double N, double M_1, double M_2,
                               double x_P, double y_P);
// The pressure at each vertex into p[n]; the solver's result.
int Calc_Sohlspannung_Ecken(int n, const double *x, const double *y, double N, double M_1, double M_2, double *p);
double Calc_Max_Sohlspannung(int n, const double *x, const double *y, double N, double M_1, double M_2);
// Rectangle of sides a (along x) and b (along y) centred at (x_c, y_c).
double Calc_Max_Sohlspannung_Rechteck(double a, double b, double x_c, double y_c, double N, double M_1, double M_2);
// The circle is replaced by the regular 32-gon of equal area.
double Calc_Max_Sohlspannung_Kreis(double r, double x_c, double y_c, double N, double M_1, double M_2);

// The other way, for a concrete polygon of strength f (MN/m2), linear in
// compression up to -1000 mm/m: the section forces (N, M_1, M_2, in the
// signs above) of the given plane. Always 0; a failed resultant computation
// is reported and gives 0 forces. With f = 1e9 (the soil material) a plane
// of Calc_Sohl_Dehnungsebene gives its loads back.
int Calc_BTN_Querschnitt_Schnittgroessen(int n, const double *x, const double *y, double eps0, double k_x,
                                         double k_y, double f, double *N, double *M_1, double *M_2);
