// Vertical water force on the wall's outline (see wasser_auftrieb.h).
#include "stelvo/wall/wasser_auftrieb.h"

#include <algorithm>
#include <cmath>

#include "stelvo/boden/auftrieb.h"
#include "stelvo/wall/gr_dat01.h"

namespace {

constexpr double CM_IN_M = 0.01;

// A pressure along one face, linear in the face's parameter s in [0, 1]:
// p(s) = a + (b - a) s, in kN/m2.
struct Linear {
  double a, b;
  double at(double s) const { return a + (b - a) * s; }
};

// The stretches of the pressure max(0, min(f, g)) on face i from (y0, z0)
// to (y1, z1) of an outline running clockwise (richtung -1 when it runs the
// other way): the pressure acts against the outward normal, whose upward
// part is -dy / length. Between the kinks (where f or g changes sign, or they
// cross) the pressure is linear.
void Flaeche(std::vector<Wasser_Stueck>* stuecke, int i, double y0, double z0, double y1, double z1, Linear f,
             Linear g, double richtung) {
  std::vector<double> s{0.0, 1.0};
  auto null_bei = [&s](double a, double b) {
    if ((a < 0.0) != (b < 0.0) && a != b) s.push_back(a / (a - b));
  };
  null_bei(f.a, f.b);
  null_bei(g.a, g.b);
  null_bei(f.a - g.a, f.b - g.b);
  std::sort(s.begin(), s.end());
  auto p = [&](double t) { return std::max(0.0, std::min(f.at(t), g.at(t))); };
  const double dy = y1 - y0, dz = z1 - z0;
  const double abwaerts = dy > 0.0 ? richtung : dy < 0.0 ? -richtung : 0.0;
  for (size_t k = 0; k + 1 < s.size(); ++k) {
    const double ds = s[k + 1] - s[k];
    const double pa = p(s[k]), pb = p(s[k + 1]);
    if (ds <= 0.0 || (pa <= 0.0 && pb <= 0.0)) continue;
    stuecke->push_back(
        {i, y0 + dy * s[k], z0 + dz * s[k], y0 + dy * s[k + 1], z0 + dz * s[k + 1], pa, pb, abwaerts});
  }
}

}  // namespace

Wasser_Auftrieb Wasser_Stueck::Kraft() const {
  // Integrals over the stretch of p and of y p for p and y linear on it.
  const double dy = std::fabs(y1 - y0) * CM_IN_M;
  const double I = dy * (p0 + p1) / 2.0;
  const double Iy = dy * (y0 * (2.0 * p0 + p1) + y1 * (p0 + 2.0 * p1)) / 6.0;
  const double Iz = dy * (z0 * (2.0 * p0 + p1) + z1 * (p0 + 2.0 * p1)) / 6.0;
  return {-abwaerts * I, -abwaerts * Iy, -abwaerts * Iz};
}

std::vector<Wasser_Stueck> Calc_Wasser_Druecke(const double wy[8], const double wz[8], double z_erde, double z_luft,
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
  std::vector<Wasser_Stueck> stuecke;
  for (int i = 0; i < 8; ++i) {
    const int j = (i + 1) % 8;
    if (i == 3 || i == 7) {
      // The crest and the base join the two sides: their ends take their own
      // side's pressure, clipped at 0 (a level below an end gives none there).
      const double p_i = std::max(0.0, hydro(i == 3 ? z_luft : z_erde, wz[i]));
      const double p_j = std::max(0.0, hydro(i == 3 ? z_erde : z_luft, wz[j]));
      Flaeche(&stuecke, i, wy[i], wz[i], wy[j], wz[j], Linear{p_i, p_j},
              Linear{hydro(oben, wz[i]), hydro(oben, wz[j])}, richtung);
    } else {
      const double level = i < 3 ? z_luft : z_erde;
      Flaeche(&stuecke, i, wy[i], wz[i], wy[j], wz[j], Linear{hydro(level, wz[i]), hydro(level, wz[j])}, offen,
              richtung);
    }
  }
  return stuecke;
}

std::vector<Wasser_Stueck> Wasser_Druecke_Der_Wand(const double wy[8], const double wz[8], const WSM_Geometrie& g) {
  return Calc_Wasser_Druecke(wy, wz, wz[4] - g.d15, wz[4] - g.d16, WICHTE_WASSER);
}

Wasser_Auftrieb Wasser_Summe(const std::vector<Wasser_Stueck>& stuecke, int richtung) {
  Wasser_Auftrieb r;
  for (const Wasser_Stueck& s : stuecke) {
    if (richtung != 0 && s.abwaerts != richtung) continue;
    const Wasser_Auftrieb k = s.Kraft();
    r.V += k.V;
    r.M += k.M;
    r.Mz += k.Mz;
  }
  return r;
}

bool Grundwasser_An_Der_Wand(const WSM_Geometrie& g) {
  const double hoehe = g.d1 + g.d2 + g.d3 + std::max(g.d6, 0.0);
  return std::min(g.d15, g.d16) < hoehe;
}
