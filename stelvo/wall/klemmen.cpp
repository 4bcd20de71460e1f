// Input clamps and Coulomb's slip-plane angle (see klemmen.h).
#include "stelvo/wall/klemmen.h"

#include <cmath>

namespace {

void Mindestens(double* wert, double grenze) {
  // A NaN compares false here, so it stays in the field unchanged.
  if (*wert < grenze) *wert = grenze;
}

bool Null(double v) { return std::fabs(v) < 1e-5; }

}  // namespace

void Clamp_Nicht_Negativ(double* wert) { Mindestens(wert, 0.0); }
void Clamp_Mindestens_10(double* wert) { Mindestens(wert, 10.0); }
void Clamp_Mindestens_1(double* wert) { Mindestens(wert, 1.0); }

double Calc_Gleitwinkel_Coulomb(double a, double b, double c, double d) {
  const double n1 = std::cos(c - a), n2 = std::sin(c - b), n3 = std::cos(d + a);
  // n1 is tested here too, although it first divides in t.
  if (Null(n1) || Null(n2) || Null(n3)) return 0.0;
  const double k = std::cos(a - b) * std::sin(d + c) / (n2 * n3);
  if (k < 0.0) return 0.0;
  const double t = std::sqrt(k) / n1 + std::tan(c - a);
  if (Null(t)) return 0.0;
  // With a = b = d = 0 and c = 30 degrees, k is 1, t is 1.732 and the result 30 + 30 = 60 degrees;
  // a negative t gives an angle below c.
  return std::atan(1.0 / t) + c;
}
