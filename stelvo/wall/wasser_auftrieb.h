// The vertical force that the ground water exerts on the wall's outline:
// each side's water presses on that side's faces from its own level, and the
// base carries the pressure that runs linearly from the toe's front edge to
// the heel's end between the two edges' pressures. Soil under the water then
// takes its buoyant weight, because the water above the toe and the heel
// presses on the concrete here and not through the soil's weight.
#pragma once

#include <vector>

struct WSM_Geometrie;

struct Wasser_Auftrieb {
  double V = 0.0;  // kN/m, upwards positive
  double M = 0.0;  // kN·cm/m, the moment of V about y = 0 (V times its abscissa)
  double Mz = 0.0;  // kN·cm/m, V times the height of the faces where it acts
};

// A stretch of one face of the outline on which the water pressure runs
// linearly: from (y0, z0) with p0 to (y1, z1) with p1 (cm, kN/m2). The
// pressure stands normal to the face; per horizontal metre it weighs
// `abwaerts` times p on the wall: +1 where it presses the face down (the tops
// of the toe and the heel, a battered face), -1 where it lifts it (the base),
// 0 on a vertical face.
struct Wasser_Stueck {
  int flaeche;  // the face from outline point i to i + 1 (7: the base, P7 to P0)
  double y0, z0, y1, z1;
  double p0, p1;
  double abwaerts;
  Wasser_Auftrieb Kraft() const;  // its vertical force and moment
};

// Outline P0 ... P7 in cm as Calc_Wall_Outline gives it (y towards the heel,
// z upwards); z_erde and z_luft are the levels of the earth-side and the
// air-side water in the same frame, gamma_w the water's unit weight. The
// faces P0 ... P3 lie on the air side, P4 ... P7 on the earth side; the crest
// P3 P4 and the base P7 P0 take the pressures of their two ends, the base at
// most what the higher water gives hydrostatically. The stretches where the
// pressure is positive, face by face.
std::vector<Wasser_Stueck> Calc_Wasser_Druecke(const double wy[8], const double wz[8], double z_erde, double z_luft,
                                               double gamma_w);

// The stretches of the wall of the geometry g with its outline wy, wz: the
// levels lie d15 (earth side) and d16 (air side) below the crown, the water
// weighs 10 kN/m3.
std::vector<Wasser_Stueck> Wasser_Druecke_Der_Wand(const double wy[8], const double wz[8], const WSM_Geometrie& g);

// The sum of the stretches' forces; with `richtung` +1 only of those that
// press the wall down, with -1 only of those that lift it.
Wasser_Auftrieb Wasser_Summe(const std::vector<Wasser_Stueck>& stuecke, int richtung = 0);

// Whether the ground water of either side reaches the wall (a depth below the
// crown less than the wall's height down to its lowest point).
bool Grundwasser_An_Der_Wand(const WSM_Geometrie& g);
