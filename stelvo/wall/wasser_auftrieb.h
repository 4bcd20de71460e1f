// The vertical force that the ground water exerts on the wall's outline:
// each side's water presses on that side's faces from its own level, and the
// base carries the pressure that runs linearly from the toe's front edge to
// the heel's end between the two edges' pressures. Soil under the water then
// takes its buoyant weight, because the water above the toe and the heel
// presses on the concrete here and not through the soil's weight.
#pragma once

struct Wasser_Auftrieb {
  double V = 0.0;  // kN/m, upwards positive
  double M = 0.0;  // kN·cm/m, the moment of V about y = 0 (V times its abscissa)
};

// Outline P0 ... P7 in cm as Calc_Wall_Outline gives it (y towards the heel,
// z upwards); z_erde and z_luft are the levels of the earth-side and the
// air-side water in the same frame, gamma_w the water's unit weight. The
// faces P0 ... P3 lie on the air side, P4 ... P7 on the earth side; the crest
// P3 P4 and the base P7 P0 take the pressures of their two ends, the base at
// most what the higher water gives hydrostatically.
Wasser_Auftrieb Calc_Wasser_Auftrieb(const double wy[8], const double wz[8], double z_erde, double z_luft,
                                     double gamma_w);
