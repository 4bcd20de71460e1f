// Slopes of the ground behind the wall that the soil cannot hold: a berm's
// slope, or the slope at the end of the ground surface, steeper than the
// friction angle of the soil it is made of has no finite sliding wedge, so no
// earth pressure can be computed for it. The berm dialog refuses such slopes
// on OK, the main screen before a calculation, and the reading of a project
// names them.
#pragma once

#include <string>
#include <vector>

struct WSM_Projekt;

// One slope of a berm: its horizontal width and its rise (cm).
struct Boeschung {
  double breite, hoehe;
};

// The error bits of the berm error sheet for slopes steeper than phi (degrees):
// bit 1 a berm falling steeper than -phi, bit 2 a berm rising steeper than
// phi, bit 5 and bit 6 the same for the end of the ground surface at angle
// d12. Angles compare at the two decimals the sheet shows. phi <= 0 (no
// soil) checks nothing.
int Boeschung_Fehler_Bits(const std::vector<Boeschung>& bermen, double d12, double phi);
// A berm's slope angle (degrees, negative when it falls) and whether an
// angle is steeper than phi at the two decimals shown: +1 rising, -1 falling,
// 0 not (always 0 for phi <= 0).
double Boeschung_Winkel(const Boeschung& b);
int Boeschung_Zu_Steil(double beta, double phi);

// The friction angle of the soil the slopes are made of: that of the top
// layer, or -1 without layers.
double Boeschung_Phi(const WSM_Projekt& p);

// One line per slope that is too steep, naming it, its angle and phi; empty
// when every slope stands.
std::vector<std::string> Boeschung_Fehler(const WSM_Projekt& p);
