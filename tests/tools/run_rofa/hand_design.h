// Bending design of a rectangle by hand, as in the textbooks: the
// parabola-rectangle block at the full strain of -3.5 per mille (fullness
// 17/21 = 0.810, its force at 99/238 x = 0.416 x from the compressed edge),
// the tension steel yielding; the depth x of the block from the moment about
// the steel, the steel force from equilibrium.
#pragma once

#include <cmath>

namespace rofa_test {

struct Hand_Bending {
  double x = 0;      // m
  double as = 0;     // cm2
  double eps_s = 0;  // per mille, steel strain (valid between fyd/Es and 25)
  // b, d, h in m; fcd, fyd in kN/m2; N (tension positive) kN, M kNm about
  // the section's centre, stretching the steel's face.
  Hand_Bending(double b, double d, double h, double fcd, double fyd, double n, double m) {
    const double alpha = 17.0 / 21.0, ka = 99.0 / 238.0;
    const double ms = m - n * (d - h / 2), f = alpha * b * fcd;
    x = (d - std::sqrt(d * d - 4 * ka * ms / f)) / (2 * ka);
    as = (f * x + n) / fyd * 1e4;
    eps_s = 3.5 * (d - x) / x;
  }
};

}  // namespace rofa_test
