// Ground-surface segments behind the wall, influence lines from a point down
// to the wall back face, and the relieving platform: they split the working
// layers and set their ordinate records before the ordinates are formed.
//
// Geometry: x is the horizontal distance from the wall back at the reference
// level (growing away from the wall), depths grow downwards. The raised
// ground of segment k lies between the heights H_k and H_k+1 above the
// profile top, H_k being the sum of the rises of the segments before k.
#include <cmath>
#include <vector>

#include "platform/runtime/angles.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/geometry/intersect.h"

namespace {

double tand(double x) { return std::tan(Deg_To_Rad(x)); }

Erddruck_Profil &P() { return Get_Erddruck_Modul()->profil; }
Erddruck_Ordinate *O() { return Get_Erddruck_Modul()->ordinaten; }

// Slope angle of a segment in degrees; a segment without a horizontal length
// rises vertically, one without a rise is level.
double Boeschungswinkel(const Erddruck_Gelaendeabschnitt &g) {
  if (g.boeschung_hoehe == 0.0) return 0.0;
  if (g.boeschung_breite == 0.0) return g.boeschung_hoehe > 0.0 ? 90.0 : -90.0;
  return Rad_To_Deg(std::atan(g.boeschung_hoehe / g.boeschung_breite));
}

// Height of the ground above the profile top at the start of segment k.
double Hoehe_Vor(int k) {
  double h = 0.0;
  for (int i = 0; i < k && i < P().anzahl_gelaende; ++i) h += P().gelaende[i].boeschung_hoehe;
  return h;
}

// x of the foot of the slope of segment k.
double Fuss_X(int k) {
  double x = 0.0;
  for (int i = 0; i <= k && i < P().anzahl_gelaende; ++i) x += P().gelaende[i].berme + P().gelaende[i].boeschung_breite;
  return x - P().gelaende[k].boeschung_breite;
}

// Tops of the working layers and the wall's x at each layer top (n + 1 values).
struct Wandlinie {
  std::vector<double> z, x;
};

Wandlinie Wand() {
  const Erddruck_Profil &p = P();
  Wandlinie w;
  w.z.resize(p.anzahl_schichten + 1);
  w.x.resize(p.anzahl_schichten + 1);
  w.z[0] = p.z_oben;
  w.x[0] = -tand(p.alpha_oben) * p.z_oben;
  for (int i = 0; i < p.anzahl_schichten; ++i) {
    w.z[i + 1] = w.z[i] + p.schichten[i].dicke;
    w.x[i + 1] = w.x[i] - tand(p.schichten[i].alpha) * p.schichten[i].dicke;
  }
  return w;
}

double Lauf(double dh, double psi) {
  const double t = tand(psi);
  return t > 1e-12 ? dh / t : UNBEGRENZT;
}

enum class Linie { Phi, Gleitflaeche };

// Angle of descent of an influence line in a layer and in raised ground.
double Psi_Schicht(Linie art, int side, int i) {
  const Erddruck_Profil &p = P();
  const Erddruck_Schicht &s = p.schichten[i];
  if (art == Linie::Phi) return s.phi;
  if (p.gleitflaeche_ohne_delta) return Calc_Gleitflaechenwinkel(side, 0.0, 0.0, 0.0, s.phi);
  return Calc_Gleitflaechenwinkel(side, s.alpha, 0.0, Calc_Erddruck_Wandreibung(side, &s), s.phi);
}

double Psi_Gelaende(Linie art, int side, int k) {
  const Erddruck_Profil &p = P();
  const double phi_b = p.gelaende[k].phi_boeschung;
  if (art == Linie::Phi) return phi_b;
  if (p.gleitflaeche_ohne_delta || p.anzahl_schichten < 1) return Calc_Gleitflaechenwinkel(side, 0.0, 0.0, 0.0, phi_b);
  // The wall inclination and friction come from the layer with the
  // segment's index; with more segments than layers from the layer at the
  // line's depth, which in raised ground is the first layer.
  const int i = k < p.anzahl_schichten ? k : 0;
  const Erddruck_Schicht &s = p.schichten[i];
  return Calc_Gleitflaechenwinkel(side, s.alpha, 0.0, Calc_Erddruck_Wandreibung(side, &s), phi_b);
}

double Tiefe_Linie(Linie art, int side, int index, double *verhaeltnis, double x, double z) {
  const Erddruck_Profil &p = P();
  if (verhaeltnis) *verhaeltnis = 0.0;
  const Wandlinie w = Wand();
  const int n = p.anzahl_schichten;

  // 1. start
  int start_schicht = 0;
  double start_z = p.z_oben;
  int segment = -1;  // raised-ground segment the line starts in
  double h = 0.0;    // its height above the profile top
  if (index < 0) {
    if (Round_To_Decimals(z - p.z_oben, 3) >= 0.0) {
      // at or below the profile top: in the layer that holds z
      if (Round_To_Decimals(z - p.z_oben, 3) > 0.0) {
        start_schicht = -1;
        for (int i = 0; i < n; ++i)
          if (Round_To_Decimals(w.z[i + 1] - z, 3) >= 0.0) {
            start_schicht = i;
            break;
          }
        if (start_schicht < 0) return UNBEGRENZT;
        start_z = z;
      }
    } else {
      const double H = p.z_oben - z;
      for (int k = 0; k < p.anzahl_gelaende; ++k) {
        const double unten = Hoehe_Vor(k), oben = unten + p.gelaende[k].boeschung_hoehe;
        if (Round_To_Decimals(H - unten, 3) >= 0.0 && Round_To_Decimals(oben - H, 3) >= 0.0) {
          segment = k;
          break;
        }
      }
      if (segment < 0) return UNBEGRENZT;
      h = H;
    }
  } else {
    if (index > p.anzahl_gelaende) index = p.anzahl_gelaende;
    segment = index - 1;
    h = Hoehe_Vor(index);
  }

  // 2. raised ground, walked back towards the wall
  for (int k = segment; k >= 0; --k) {
    const double psi = Psi_Gelaende(art, side, k);
    const double h_unten = Hoehe_Vor(k);
    double x_neu = x - Lauf(h - h_unten, psi);
    const double fuss = Fuss_X(k);
    if (x_neu < fuss) {
      x_neu = fuss;
      if (k == 0 && verhaeltnis && n > 0) {
        const Erddruck_Gelaendeabschnitt &g = p.gelaende[0];
        const double beta = Boeschungswinkel(g);
        if (beta > psi) {
          const Erddruck_Schicht &s = p.schichten[0];
          const double d = (side ? s.delta_a_phi : s.delta_p_phi) * g.phi_boeschung;
          const double b = beta < g.phi_boeschung ? beta : g.phi_boeschung;
          const double k0 = Calc_Beiwert_Ebene_Gleitflaeche(side, s.alpha, 0.0, d, g.phi_boeschung);
          const double kb = Calc_Beiwert_Ebene_Gleitflaeche(side, s.alpha, b, d, g.phi_boeschung);
          *verhaeltnis = k0 / (kb - k0);
        }
      }
    }
    x = x_neu;
    h = h_unten;
  }

  // 3. down the layers
  for (int i = start_schicht; i < n; ++i) {
    const double z_top = (i == start_schicht) ? start_z : w.z[i];
    const double z_bot = w.z[i + 1];
    const double psi = Psi_Schicht(art, side, i);
    if (tand(psi) <= 1e-12) return z_top;  // a horizontal line meets the wall at once
    const double x_bot = x - Lauf(z_bot - z_top, psi);
    if (Round_To_Decimals(w.x[i + 1] - x_bot, 5) >= 0.0) {
      double xs = 0.0, zs = 0.0;
      Line_Intersection_Slope(x, z_top, x_bot, z_bot, w.x[i], w.z[i], w.x[i + 1], w.z[i + 1], &xs, &zs);
      return zs;
    }
    x = x_bot;
  }
  return UNBEGRENZT;
}

// Index of the working layer that holds depth z (top at or above, bottom at or
// below, to 3 decimals); -1 for none.
int Schicht_Bei(double z) {
  const Wandlinie w = Wand();
  for (int i = 0; i < P().anzahl_schichten; ++i)
    if (Round_To_Decimals(w.z[i] - z, 3) <= 0.0 && Round_To_Decimals(w.z[i + 1] - z, 3) >= 0.0) return i;
  return -1;
}

void Split_Bei(double z) {
  if (z >= UNBEGRENZT) return;
  const int i = Schicht_Bei(z);
  if (i >= 0) Split_Erddruck_Schicht(i, z - Wand().z[i]);
}

// Depth where the line from the foot of rising slope j meets the wall above
// the wall foot; 1000 when it meets none.
double Tiefe_Boeschungsfuss(int j, double beta, double z_fuss) {
  const Erddruck_Profil &p = P();
  double x = Fuss_X(j);
  double h = Hoehe_Vor(j);
  for (int k = j - 1; k >= 0; --k) {
    const double phi_b = p.gelaende[k].phi_boeschung;
    const double h_unten = Hoehe_Vor(k);
    x -= Lauf(h - h_unten, phi_b < beta ? phi_b : beta);
    h = h_unten;
  }
  const Wandlinie w = Wand();
  for (int i = 0; i < p.anzahl_schichten; ++i) {
    const double phi = p.schichten[i].phi;
    const double x_bot = x - Lauf(w.z[i + 1] - w.z[i], phi < beta ? phi : beta);
    double xs = 0.0, zs = 0.0;
    if (Segment_Intersection(x, w.z[i], x_bot, w.z[i + 1], w.x[i], w.z[i], w.x[i + 1], w.z[i + 1], &xs, &zs))
      return zs < z_fuss ? zs : 1000.0;
    if (w.z[i + 1] >= z_fuss) break;
    x = x_bot;
  }
  return 1000.0;
}

void Steigende_Boeschung(int side, int j, double beta) {
  Erddruck_Modul &M = *Get_Erddruck_Modul();
  Erddruck_Profil &p = M.profil;
  const Erddruck_Gelaendeabschnitt &g = p.gelaende[j];

  // a.-c. the depth of the slope's own wedge, its weight and the loads of
  // the raised ground before and with this segment
  const double z_j = Tiefe_Boeschungsfuss(j, beta, M.vorgaben.z_fuss);
  double sigma_j = 0.0;
  {
    double z = p.z_oben;
    for (int i = 0; i < p.anzahl_schichten && z < z_j; ++i) {
      const double unten = z + p.schichten[i].dicke;
      sigma_j += O()[i].gamma * ((unten < z_j ? unten : z_j) - z);
      z = unten;
    }
  }
  double B0 = 0.0;
  for (int k = 0; k < j; ++k) B0 += p.gelaende[k].boeschung_hoehe * p.gelaende[k].gamma_boeschung;
  const double C0 = B0 + g.boeschung_hoehe * g.gamma_boeschung;

  // d. per layer the three lines of ordinate against depth
  {
    double z = p.z_oben, gewicht = 0.0;
    for (int i = 0; i < p.anzahl_schichten; ++i) {
      const Erddruck_Schicht &s = p.schichten[i];
      Erddruck_Ordinate &o = O()[i];
      const double delta = Calc_Erddruck_Wandreibung(side, &s);
      const double beta_s = beta < s.phi ? beta : s.phi;
      // Level ground (K1) and the slope (K2) with the coefficients the
      // distribution takes for the layer, so that the lines meet where its
      // ordinates change from one to the other.
      double kg = 0.0, k0 = 0.0, K1 = 0.0, K2 = 0.0;
      if (Round_To_Decimals(s.k_vorgabe, 2) >= 0.0) {
        K1 = Mix_Erddruckbeiwert_Vorgabe(side, &s, 0.0, delta, &kg, &k0);
        K2 = Mix_Erddruckbeiwert_Vorgabe(side, &s, beta_s, delta, &kg, &k0);
      } else {
        K1 = Calc_Erddruckbeiwert(p.norm, side, 'g', p.aktivanteil, s.alpha, 0.0, delta, s.phi, p.phi_grenz,
                                  p.erdwiderstand_verfahren, &kg, &k0, nullptr);
        K2 = Calc_Erddruckbeiwert(p.norm, side, 'g', p.aktivanteil, s.alpha, beta_s, delta, s.phi, p.phi_grenz,
                                  p.erdwiderstand_verfahren, &kg, &k0, nullptr);
      }
      double r = tand(beta) / tand(s.phi);
      if (r < 1.0) r = 1.0;
      o.verhaeltnis[j] = r;
      const double unten = z + s.dicke, w_u = gewicht + o.gamma * s.dicke;
      double xs = 0.0, ys = 0.0;
      Line_Intersection_Slope(z, r * K2 * (-sigma_j + gewicht), unten, r * K2 * (-sigma_j + w_u), z,
                              K1 * (B0 + gewicht), unten, K1 * (B0 + w_u), &xs, &ys);
      o.tiefe_1[j] = xs;
      xs = ys = 0.0;
      Line_Intersection_Slope(z, r * K2 * (-sigma_j + gewicht), unten, r * K2 * (-sigma_j + w_u), z,
                              K1 * (C0 + gewicht), unten, K1 * (C0 + w_u), &xs, &ys);
      o.tiefe_2[j] = xs;
      z = unten;
      gewicht = w_u;
    }
  }

  // e. split at the transition depths and set the layers
  double z = p.z_oben;
  for (int i = 0; i < p.anzahl_schichten; ++i) {
    const double oben = z, unten = z + p.schichten[i].dicke;
    const double a = O()[i].verhaeltnis[j], b = O()[i].tiefe_1[j], c = O()[i].tiefe_2[j];
    if (Round_To_Decimals(unten - b, 3) <= 0.0) {
      // above the slope's wedge: the ground without this slope
    } else if (Round_To_Decimals(oben - b, 3) < 0.0) {
      Split_Erddruck_Schicht(i, b - oben);  // the lower part follows in the walk
    } else if (Round_To_Decimals(oben - c, 3) < 0.0) {
      if (Round_To_Decimals(unten - c, 3) > 0.0) Split_Erddruck_Schicht(i, c - oben);
      Erddruck_Ordinate &o = O()[i];
      const double phi = p.schichten[i].phi;
      o.gelaende_index = j;
      o.beta = beta < phi ? beta : phi;
      o.beta_faktor = a;
      o.gelaende_last = -sigma_j;
    } else {
      O()[i].gelaende_last += g.boeschung_hoehe * g.gamma_boeschung;
    }
    z += p.schichten[i].dicke;
  }
}

}  // namespace

double Calc_Tiefe_Linie_Phi(int side, int index, double *verhaeltnis, double x, double z) {
  return Tiefe_Linie(Linie::Phi, side, index, verhaeltnis, x, z);
}

double Calc_Tiefe_Linie_Gleitflaeche(int side, int index, double *verhaeltnis, double x, double z) {
  return Tiefe_Linie(Linie::Gleitflaeche, side, index, verhaeltnis, x, z);
}

void Apply_Erddruck_Gelaende(int side) {
  Erddruck_Profil &p = P();
  for (int j = 0; j < p.anzahl_gelaende; ++j) {
    const double beta = Boeschungswinkel(p.gelaende[j]);
    if (std::fabs(beta) < 0.001) continue;
    if (beta < 0.0) {
      for (int i = 0; i < p.anzahl_schichten; ++i) {
        Erddruck_Ordinate &o = O()[i];
        const double phi = p.schichten[i].phi;
        o.gelaende_index = j;
        o.beta = -(phi < -beta ? phi : -beta);
        o.beta_faktor = 1.0;
        o.gelaende_last = 0.0;
      }
    } else {
      Steigende_Boeschung(side, j, beta);
    }
  }
}

int Apply_Erddruck_Kragplatte() {
  Erddruck_Modul &M = *Get_Erddruck_Modul();
  const double zk = M.vorgaben.z_kragplatte, laenge = M.vorgaben.kragplatte_laenge;
  if (Round_To_Decimals(laenge, 2) <= 0.0 || Round_To_Decimals(zk - M.vorgaben.z_fuss, 2) >= 0.0) return 0;
  Split_Bei(zk);
  const double z2 = Calc_Tiefe_Linie_Phi(1, -1, nullptr, laenge, zk);
  Split_Bei(z2);
  const double z3 = Calc_Tiefe_Linie_Gleitflaeche(1, -1, nullptr, laenge, zk);
  Split_Bei(z3);

  Erddruck_Profil &p = M.profil;
  double z = p.z_oben;
  for (int i = 0; i < p.anzahl_schichten; ++i) {
    const double oben = z, unten = z + p.schichten[i].dicke;
    Erddruck_Ordinate &o = O()[i];
    if (Round_To_Decimals(unten - zk, 2) > 0.0 && Round_To_Decimals(oben - z3, 2) < 0.0) {
      if (Round_To_Decimals(unten - z2, 2) <= 0.0) {
        o.faktor_oben = o.faktor_unten = 0.0;
      } else if (z3 - z2 != 0.0) {
        o.faktor_oben = (oben - z2) / (z3 - z2);
        o.faktor_unten = (unten - z2) / (z3 - z2);
      }
    }
    z = unten;
  }
  return 1;
}
