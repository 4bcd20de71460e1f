// A plane trial wedge behind a wall of height 1, solved from the force
// equilibrium of its three forces and maximised over the slip-plane angle:
// an expected value for the tests that owes nothing to the library's
// coefficient formulas.
//
// Depths z downwards, x horizontal away from the wall into the soil. The wall
// back runs from its top (0, 0) to its foot (-tan alpha, 1), the sign of the
// wall inclination that the library uses (a wall layer moves sideways by
// -d tan alpha); the ground rises from the wall top at beta. The earth
// pressure acts on the wedge at delta to the wall normal, pointing up along
// the wall (active side); the reaction of the slip plane at phi to its
// normal.
#pragma once

#include <cmath>

namespace probekeil {

struct Keil {
  double alpha, beta, delta, phi;  // degrees
};

inline double Rad(double grad) { return grad * 0.017453292519943295; }

// Horizontal length of the loaded ground surface between the wall top and the
// slip plane of angle theta (degrees above the horizontal) through the wall
// foot; negative when the plane does not meet the ground.
inline double Laenge_Oben(const Keil &k, double theta) {
  const double tw = -std::tan(Rad(k.alpha)), tb = std::tan(Rad(k.beta));
  const double nenner = std::sin(Rad(theta)) - std::cos(Rad(theta)) * tb;
  if (nenner <= 1e-12) return -1.0;
  const double s = (1.0 + tw * tb) / nenner;  // length along the slip plane
  return tw + s * std::cos(Rad(theta));
}

// Horizontal force on the wall per unit of vertical load G on the wedge with
// slip-plane angle theta.
inline double Faktor(const Keil &k, double theta) {
  const double tw = -std::tan(Rad(k.alpha)), n = std::sqrt(tw * tw + 1.0);
  const double d = Rad(k.delta), f = Rad(k.phi), t = Rad(theta);
  // Directions of the wall force and the slip-plane reaction on the wedge.
  const double ex = std::cos(d) / n - std::sin(d) * tw / n, ez = -std::cos(d) * tw / n - std::sin(d) / n;
  const double rx = -std::cos(f) * std::sin(t) + std::sin(f) * std::cos(t);
  const double rz = -std::cos(f) * std::cos(t) - std::sin(f) * std::sin(t);
  // E e + R r + (0, G) = 0 with G = 1.
  const double det = ex * rz - ez * rx;
  const double E = rx / det;
  return E * ex;
}

// Horizontal force of the wedge theta under soil of unit weight gamma and a
// vertical load q per metre of horizontal projection of the ground surface.
inline double Kraft(const Keil &k, double theta, double gamma, double q) {
  const double L = Laenge_Oben(k, theta);
  if (L <= 0.0) return -1e300;
  const double tw = -std::tan(Rad(k.alpha)), tb = std::tan(Rad(k.beta));
  const double flaeche = 0.5 * L * (1.0 + tw * tb);  // triangle of wall top, wall foot and ground point
  return (gamma * flaeche + q * L) * Faktor(k, theta);
}

// The largest force over all slip planes; its angle through *theta.
inline double Maximum(const Keil &k, double gamma, double q, double *theta = nullptr) {
  double best = -1e300, t_best = 0.0;
  for (double t = 0.25; t < 180.0; t += 0.25) {
    const double e = Kraft(k, t, gamma, q);
    if (e > best) best = e, t_best = t;
  }
  // Golden-section search about the best grid point.
  const double g = 0.5 * (std::sqrt(5.0) - 1.0);
  double a = t_best - 0.25, b = t_best + 0.25;
  for (int i = 0; i < 200 && b - a > 1e-13; ++i) {
    const double c = b - g * (b - a), d = a + g * (b - a);
    if (Kraft(k, c, gamma, q) > Kraft(k, d, gamma, q))
      b = d;
    else
      a = c;
  }
  if (theta) *theta = 0.5 * (a + b);
  return Kraft(k, 0.5 * (a + b), gamma, q);
}

}  // namespace probekeil
