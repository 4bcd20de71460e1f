// Earth-pressure geometry of the wall (see erddruck_geometrie.h).
#include "stelvo/wall/erddruck_geometrie.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/runtime/angles.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/wall_outline.h"

namespace {

// Derives the shared angles from the terrain, the back face and the first layer's friction angle.
// The switch voll affects z_fuss alone: what goes into p->Abgeleitet is the same for the whole
// wall and for the stem, so both calculations may write it in turn.
void Ableiten(WSM_Projekt* p, Erddruck_Vorgaben* settings, const WSM_Bodenschicht* erste, int anzahl_bermen,
              const WSM_Berme* bermen, bool voll) {
  const WSM_Geometrie& g = p->Geometrie;
  WSM_Abgeleitete_Geometrie& a = p->Abgeleitet;
  const double phi = erste->Phi;
  const double delta = 2.0 / 3.0 * phi;

  // Without berms these start values survive the loop, and the max and min below then yield d12.
  // The use of atan2 gives 90 degrees for a step of zero width instead of a division by zero.
  double steilste = -1e21, flachste = 1e21;
  for (int i = 0; i < anzahl_bermen; ++i) {
    const double n = std::atan2(bermen[i].Boeschungshoehe, bermen[i].Boeschungsbreite);
    steilste = std::max(steilste, n);
    flachste = std::min(flachste, n);
  }
  a.Neigung_max = std::max(Rad_To_Deg(steilste), g.d12);
  a.Neigung_min = std::min(Rad_To_Deg(flachste), g.d12);

  // Full height: to the underside at the heel end when that lies lower. The
  // stem's own height is that of its back face, from the crest down to the
  // heel's top, which is where the backfill loads it.
  const double ruecken = Stem_Back_Face_Height(g);
  const double h = voll ? g.d1 + g.d2 + g.d3 + (g.d6 > 0.0 ? g.d6 : 0.0) : ruecken;
  a.Halbe_Sohlbreite = (g.d7 + g.d8 + g.d9 + g.d10 + g.d11) * 0.5;
  // The angle is negative for a positive d10: 30 cm over a back face of 300 cm give about -5.7
  // degrees.
  a.Wandneigung_alpha = -Rad_To_Deg(std::atan2(g.d10, ruecken));
  a.Gleitflaechenwinkel = Calc_Gleitflaechenwinkel(1, a.Wandneigung_alpha, g.d12, delta, phi);
  a.Theta_minus_Phi = a.Gleitflaechenwinkel - phi;
  settings->z_fuss = h * 0.01;
}

}  // namespace

double Stem_Back_Face_Height(const WSM_Geometrie& g) { return g.d1 + g.d2 + g.d3 - g.d4 - g.d5; }

int Prepare_Erddruck_Geometrie(WSM_Projekt* p, Erddruck_Vorgaben* settings, const WSM_Bodenschicht* erste,
                               int anzahl_bermen, const WSM_Berme* bermen) {
  Ableiten(p, settings, erste, anzahl_bermen, bermen, true);
  return 0;
}

int Update_Erddruck_Geometrie(WSM_Projekt* p, Erddruck_Vorgaben* settings, const WSM_Bodenschicht* erste,
                              int anzahl_bermen, const WSM_Berme* bermen, int voll) {
  Ableiten(p, settings, erste, anzahl_bermen, bermen, voll != 0);
  return 0;
}

void Calc_Stroemungsgefaelle(const WSM_Projekt* p, double* i_erde, double* i_luft) {
  const WSM_Geometrie& g = p->Geometrie;
  const double h = g.d1 + g.d2 + g.d3;
  const double t = g.d6 > 0.0 ? g.d6 : 0.0;
  const double halbe_sohle = (g.d7 + g.d8 + g.d9 + g.d10 + g.d11) / 2.0;
  double l_e = h - g.d15 + t + halbe_sohle;
  // Where water stands above the ground in front, the path through the soil begins at the ground,
  // hence the deeper of the two levels.
  double l_a = h - std::max(g.d16, g.d17) + t + halbe_sohle;
  *i_erde = 0.0;
  *i_luft = 0.0;
  if (l_e <= 0.0 || l_a <= 0.0) return;
  const double dh = (g.d16 - g.d15) * 0.01;
  l_e *= 0.01;
  l_a *= 0.01;
  // With l_e = 4 m, l_a = 2 m and dh = 2 m the root is 2.83, which gives about 0.205 on the earth
  // side and -0.290 on the air side.
  const double r = std::sqrt(l_e * l_a);
  *i_erde = 0.7 * dh / (l_e + r);
  *i_luft = -0.7 * dh / (l_a + r);
}

int Is_Linienlast_Wirksam(const WSM_Projekt* p, int i) {
  const WSM_Flaechenlast& l = p->Flaechenlasten[i];
  if (l.Ort <= 0) return 0;
  const WSM_Geometrie& g = p->Geometrie;
  double wy[8], wz[8];
  Calc_Wall_Outline(0.0, wy, wz, g);
  std::vector<double> ty(2 * p->Anzahl_Bermen + 8), tz(ty.size());
  int n = 0;
  Calc_Earthside_Terrain(&n, ty.data(), tz.data(), wy, wz, p->Anzahl_Flaechenlasten, p->Flaechenlasten,
                         p->Anzahl_Bermen, p->Bermen, g.d13, g.d12, 50.0);
  const int letzter = n - 5;  // last point of the terrain surface
  const double anfang = ty[Terrain_Load_Reference(l.Ort, p->Anzahl_Bermen)] + l.ya;
  // A load without a given length runs to the last point of the terrain surface. Its start does
  // not matter for the answer, and a load ending exactly at the limit does not count.
  const double ende = l.Laenge_gegeben ? anfang + l.l : ty[letzter];
  const double grenze = (p->Gleitflaechen_Aussen & 1) ? wy[4] + p->Arbeitswerte.Gleitfuge_y : wy[7];
  return ende > grenze ? 1 : 0;
}
