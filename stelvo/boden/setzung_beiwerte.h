// The numerical pieces of the settlement check to DIN 4019: the vertical
// stress below a point of a uniformly loaded, flexible rectangle on the
// elastic half-space, the settlement coefficient of the characteristic point
// (0.87 of each side from one corner) in closed form, the overburden of the
// layer table and the limit depth where the added stress falls to 0.2 of it.
//
// Depths z are measured downwards from the base; the layer table begins at
// the terrain in front of the footing, the base lying at the embedment depth.
#pragma once

constexpr double SETZUNG_KENNPUNKT = 0.87;  // share of each side to the characteristic point

// Vertical stress at depth z below the point (x1 along L1, x2 along L2, from
// one corner) under the pressure p on L1 x L2; p at and above the base.
double Calc_Bodenspannung_Rechteck(double p, double L1, double L2, double x1, double x2, double z);
// Settlement coefficient f of the characteristic point of a x b down to the
// depth z, referred to the width b: the depth integral of sigma_B / p over b.
double Calc_Setzungsbeiwert(double a, double b, double z);
// Overburden at the depth l below the terrain in front (0 for l <= 0 and for
// an empty layer table).
double Calc_Setzung_Ueberlagerung(double l);
// Limit depth below the base of a strip of width b and of a rectangle for the
// point (x1, x2). Both lengthen the last layer row whenever a trial depth
// passes the bottom of the table, so that the table reaches below the result.
double Calc_Grenztiefe_Streifen(double sigma_0, double b);
double Calc_Grenztiefe_Rechteck(double sigma_0, double b_x, double b_y, double x1, double x2);
// Limit depth below the centre of a circle of radius r, from the tabled
// stress factors (extrapolated beyond their depths).
double Calc_Grenztiefe_Kreis(double sigma_0, double r);
