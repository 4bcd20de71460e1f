// The design friction angle of a soil layer.
#pragma once

#include <cmath>

// tan(phi_d) = tan(phi_k) / gamma_phi, in degrees. The conversions are
// written as everywhere in the slip-circle code (deg * pi / 180 and back),
// so that every caller gets the same bits.
inline double Bemessungs_Reibungswinkel(double phi_grad, double gamma_phi) {
  constexpr double pi = 3.14159265358979323846;
  return std::atan(std::tan(phi_grad * pi / 180.0) / gamma_phi) * 180.0 / pi;
}
