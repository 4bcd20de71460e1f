// Vertical water force on the wall's outline (see wasser_auftrieb.h).
#include "stelvo/wall/wasser_auftrieb.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double CM_IN_M = 0.01;

// A pressure along one face, linear in the face's parameter s in [0, 1]:
// p(s) = a + (b - a) s, in kN/m2.
struct Linear {
  double a, b;
  double at(double s) const { return a + (b - a) * s; }
};

// The vertical force and its moment of the pressure max(0, min(f, g)) on the
// face from (y0, z0) to (y1, z1) of an outline running clockwise: the
// pressure acts against the outward normal, whose upward part is -dy / length.
// Between the kinks (where f or g changes sign, or they cross) the pressure is
// linear, so trapezoids integrate it exactly.
Wasser_Auftrieb Flaeche(double y0, double y1, Linear f, Linear g) {
  std::vector<double> s{0.0, 1.0};
  auto null_bei = [&s](double a, double b) {
    if ((a < 0.0) != (b < 0.0) && a != b) s.push_back(a / (a - b));
  };
  null_bei(f.a, f.b);
  null_bei(g.a, g.b);
  null_bei(f.a - g.a, f.b - g.b);
  std::sort(s.begin(), s.end());
  auto p = [&](double t) { return std::max(0.0, std::min(f.at(t), g.at(t))); };
  const double dy = y1 - y0;
  Wasser_Auftrieb r;
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    const double ds = s[i + 1] - s[i];
    if (ds <= 0.0) continue;
    const double pa = p(s[i]), pb = p(s[i + 1]);
    const double ya = y0 + dy * s[i], yb = y0 + dy * s[i + 1];
    // Integrals over s of p and of y p for p and y linear on the piece.
    const double I = ds * (pa + pb) / 2.0;
    const double Iy = ds * (ya * (2.0 * pa + pb) + yb * (pa + 2.0 * pb)) / 6.0;
    r.V -= dy * CM_IN_M * I;
    r.M -= dy * CM_IN_M * Iy;
  }
  return r;
}

}  // namespace

Wasser_Auftrieb Calc_Wasser_Auftrieb(const double wy[8], const double wz[8], double z_erde, double z_luft,
                                     double gamma_w) {
  // Hydrostatic pressure of a level at a height z (negative above the level).
  auto hydro = [gamma_w](double level, double z) { return gamma_w * (level - z) * CM_IN_M; };
  // The outline turns clockwise when its signed area is negative.
  double flaeche2 = 0.0;
  for (int i = 0; i < 8; ++i) {
    const int j = (i + 1) % 8;
    flaeche2 += wy[i] * wz[j] - wy[j] * wz[i];
  }
  const double richtung = flaeche2 <= 0.0 ? 1.0 : -1.0;
  const double oben = std::max(z_erde, z_luft);
  const Linear offen{1e300, 1e300};  // no second bound
  Wasser_Auftrieb r;
  auto add = [&r](const Wasser_Auftrieb& t) {
    r.V += t.V;
    r.M += t.M;
  };
  for (int i = 0; i < 8; ++i) {
    const int j = (i + 1) % 8;
    if (i == 3 || i == 7) {
      // The crest and the base join the two sides: their ends take their own
      // side's pressure, clipped at 0 (a level below an end gives none there).
      const double p_i = std::max(0.0, hydro(i == 3 ? z_luft : z_erde, wz[i]));
      const double p_j = std::max(0.0, hydro(i == 3 ? z_erde : z_luft, wz[j]));
      add(Flaeche(wy[i], wy[j], Linear{p_i, p_j}, Linear{hydro(oben, wz[i]), hydro(oben, wz[j])}));
    } else {
      const double level = i < 3 ? z_luft : z_erde;
      add(Flaeche(wy[i], wy[j], Linear{hydro(level, wz[i]), hydro(level, wz[j])}, offen));
    }
  }
  r.V *= richtung;
  r.M *= richtung;
  return r;
}
