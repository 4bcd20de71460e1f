// Integration of the stresses of one group for a strain that grows along the
// first coordinate of the section's reference system only: eps = e0 + k*v with
// v = yT (k >= 0). The integrators add the resultants (mask bit 1) and their
// derivatives (mask bit 2) to the output; they never clear it and allocate
// nothing.
//
// The law is a prepared stress-strain line: its working plane (only eps0 and
// kappa are read) and its segment table. Every piece of geometry is cut where
// the strain crosses a segment bound, so that each piece lies within one
// smooth segment; constant and linear segments are integrated in closed form,
// the others by Gauss-Legendre quadrature.
#pragma once

#include "stelvo/zelkextr/xmasque_ebene.h"

constexpr unsigned INTEGRATION_RESULTANTEN = 1;
constexpr unsigned INTEGRATION_ABLEITUNGEN = 2;

// Single bars: members are Gruppeneintrag {node, area}. The pre-strain plane
// (in the reference system, may be null) enters T and its derivatives while it
// counts as active.
int Integrate_Punktgruppe(const Vordehnungsebene* vordehnung, const Spannungsdehnungslinie* gesetz,
                          const Ptr_Array* glieder, double faktor, Querschnitt_Tangente* out, unsigned mask);
// Polygon area: members are edges, each taken as its chord; a counter-clockwise
// boundary is positive, a clockwise loop (a hole) negative.
int Integrate_Flaeche(const Vordehnungsebene* vordehnung, const Spannungsdehnungslinie* gesetz,
                      const Ptr_Array* kanten, double faktor, Querschnitt_Tangente* out, unsigned mask);
// Full circle about the centre; a negative radius is a hole.
int Integrate_Kreis(const Spannungsdehnungslinie* gesetz, const Querschnittsknoten* mitte, double radius,
                    double faktor, Querschnitt_Tangente* out, unsigned mask);
// Thin walls: members are Gruppeneintrag {edge, thickness}.
int Integrate_Liniengruppe(const Spannungsdehnungslinie* gesetz, const Ptr_Array* glieder, double faktor,
                           Querschnitt_Tangente* out, unsigned mask);
