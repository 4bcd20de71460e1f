// Net water pressure on the wall back when the ground water stands at
// different levels on the earth side and on the air side:
//   e_w(z) = g_e * max(z - z_e, 0) - g_l * max(z - z_l, 0)   (kN/m2),
// as depth sections cut at the layer boundaries and at both water levels.
#pragma once

#include "stelvo/boden/erddruck_records.h"

// z_e, z_l: water levels of the earth side and the air side as depths of the
// profile's depth system; g_e, g_l: unit weights of water. The caller's array
// (null or an earlier one) is replaced by the result; returns the count (0
// and a null array when nothing acts between the wall head and the foot).
int Calc_Wasserueberdruck(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, double z_e,
                          double z_l, double g_e, double g_l, Erddruck_Abschnitt **abschnitte);
