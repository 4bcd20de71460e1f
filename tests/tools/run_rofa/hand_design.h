// Bending design of a rectangle by hand, as in the textbooks: the
// parabola-rectangle block at the full strain of -3.5 per mille (fullness
// 17/21 = 0.810, its force at 99/238 x = 0.416 x from the compressed edge),
// the tension steel yielding; the depth x of the block from the moment about
// the steel, the steel force from equilibrium. Beside it the ultimate state
// of DIN 1045 (7.88) under the global factor of its own steel strain, which
// holds below the yield strain too.
#pragma once

#include <algorithm>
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

// The global factor of DIN 1045 (7.88), 17.2.2: 2.1 at a steel strain of 0
// and below, 1.75 from 3 per mille on, linear between.
inline double Hand_Gamma(double eps_s) { return eps_s <= 0 ? 2.1 : eps_s >= 3 ? 1.75 : 2.1 - 0.35 * eps_s / 3; }

// The ultimate state of a rectangle b = 100 cm with As (cm2) at depth d
// under lambda (N, M), the concrete at its edge strain -3.5 per mille
// (steel strains up to 5 per mille): the parabola-rectangle law of beta_R
// (parabola to -2 per mille) summed over 4000 strips of the compression
// zone x = 3.5 d / (3.5 + eps_s), the steel bilinear (Es 210000, beta_S
// 500). The steel strain makes the internal forces' ratio that of the
// external ones about the steel (bisection), lambda follows.
struct Hand_Ultimate {
  double lambda = 0, eps_s = 0;
};
inline Hand_Ultimate Hand_Ultimate_Of(double h, double d, double beta_r, double as, double n, double m) {
  const double ms = std::fabs(m) - n * (d - h / 2) / 100;  // kNm about the steel
  const auto internal = [&](double eps_s, double* r_n, double* m_s) {
    const double x = 3.5 * d / (3.5 + eps_s);
    constexpr int STRIPS = 4000;
    double c = 0, moment = 0;  // kN, kNcm about the compressed edge
    for (int i = 0; i < STRIPS; ++i) {
      const double t = (i + 0.5) * x / STRIPS, eps = 3.5 * (1 - t / x);
      const double sigma = eps >= 2 ? beta_r : beta_r * (1 - (1 - eps / 2) * (1 - eps / 2));
      const double f = sigma / 10 * 100 * x / STRIPS;
      c += f, moment += f * t;
    }
    const double steel = as * std::min(210.0 * eps_s, 500.0) / 10;  // kN
    *r_n = steel - c;
    *m_s = c * (d - moment / c) / 100;  // kNm
  };
  const auto gap = [&](double eps_s) {
    double r_n, m_s;
    internal(eps_s, &r_n, &m_s);
    return r_n * ms - n * m_s;
  };
  double lo = 1e-6, hi = 5.0;
  for (int i = 0; i < 100; ++i) {
    const double mid = (lo + hi) / 2;
    ((gap(mid) > 0) == (gap(lo) > 0) ? lo : hi) = mid;
  }
  double r_n, m_s;
  internal(lo, &r_n, &m_s);
  return {m_s / ms, lo};
}

// The least steel whose ultimate state meets the factor of its own steel
// strain, lambda >= gamma(eps_s), by bisection on As.
inline double Hand_Steel(double h, double d, double beta_r, double n, double m) {
  double lo = 0.01, hi = 300;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    const Hand_Ultimate u = Hand_Ultimate_Of(h, d, beta_r, mid, n, m);
    (u.lambda >= Hand_Gamma(u.eps_s) ? hi : lo) = mid;
  }
  return hi;
}

}  // namespace rofa_test
