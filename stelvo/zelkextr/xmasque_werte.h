// Section values (area, centroid, second moments, principal axes and the
// stiffness of the fourth strain parameter) and the weighted mean of the
// materials' pre-strain planes, computed with the group integrators under
// built-in unit laws.
#pragma once

#include "stelvo/zelkextr/xmasque.h"

struct Querschnittswerte {
  double A;         // weighted area
  double ys, zs;    // centroid
  double Iyy;       // int z^2 dA about the origin
  double Izz;       // int y^2 dA about the origin
  double Iyz;       // int y z dA about the origin
  double I1, I2;    // principal second moments about the centroid (I1 within 45 degrees of y)
  double phi;       // angle of the principal axes, in [-pi/4, pi/4]
  double It;        // stiffness of the fourth strain parameter
};

// Group selection by the stored typ of the group's line.
constexpr int QS_BETON = 1;
constexpr int QS_BEWEHRUNG_VARIABEL = 2;
constexpr int QS_BEWEHRUNG_FEST = 4;
constexpr int QS_SONSTIGE = 0x10000;
constexpr int QS_ALLE = 0xfffffff;

// Level 1: A and centroid; 2: also the second moments and principal axes;
// 3 and more: also It; 0 or less: everything.
int Calc_Querschnittswerte(Querschnitt* qs, int auswahl, int stufe, Querschnittswerte* out);
int Calc_Mittlere_Vordehnung(Querschnitt* qs, int auswahl, Dehnungsebene* out);
