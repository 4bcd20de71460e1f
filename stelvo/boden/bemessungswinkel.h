// The design friction angle of a soil layer: tan(phi_d) = tan(phi_k) / gamma_phi.
#pragma once

#include <cmath>

// The design angle of phi radians under the partial factor gamma_phi, in
// radians.
inline double Bemessungs_Reibungswinkel_Bogenmass(double phi, double gamma_phi) {
  return std::atan(std::tan(phi) / gamma_phi);
}

// The same in degrees, converted as everywhere in the slip-circle code
// (deg * pi / 180 and back), so that every caller there gets the same bits.
inline double Bemessungs_Reibungswinkel(double phi_grad, double gamma_phi) {
  constexpr double pi = 3.14159265358979323846;
  return Bemessungs_Reibungswinkel_Bogenmass(phi_grad * pi / 180.0, gamma_phi) * 180.0 / pi;
}
