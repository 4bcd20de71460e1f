/*
 * Turns an earth-pressure distribution into a figure of given shape carrying a chosen share of its
 * forces, and combines or reads distributions section by section. For the redistribution,
 * Calc_Erddruck_Umlagerung picks the factor, Calc_Erddruck_Umlagerung_Faktor finds the depth range
 * on a working copy and has Figur lay out the polygon, and Build_Umlagerung_Abschnitte scales that
 * polygon to the forces. Difference and vertical sum both run through Kombiniere and differ in the
 * ordinate pair, the sign of b and the centroid. No state is kept between calls.
 */
#include "stelvo/boden/erddruck_umlagerung.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/runtime/angles.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/boden/erddruck_liste.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/erddruck_summe.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/sorting.h"

namespace {

double tand(double x) { return std::tan(Deg_To_Rad(x)); }

// The redistribution figure of a side over [z_min, z_max]; empty for none.
void Figur(int side, int figur, double z_min, double z_max, std::vector<double> &z, std::vector<double> &o) {
  // Just the shape counts: Build_Umlagerung_Abschnitte divides by the polygon's area, so the
  // absolute size of the ordinates cancels out.
  const double H = z_max - z_min;
  auto punkt = [&](double t, double w) {
    z.push_back(t);
    o.push_back(w);
  };
  if (side == 0) {
    if (figur == 1) {
      punkt(z_min, 0), punkt(z_max, 1);
    } else if (figur == 2) {
      double w = 0;
      // Eleven points at tenths of H on a curve that steepens downwards: w runs 0, 1, 2.55, 4.95
      // and so on.
      for (int k = 0; k <= 10; ++k, w = 1.55 * w + 1) punkt(z_min + k * H / 10, w);
    } else if (figur != 3) {
      punkt(z_min, 0), punkt(z_min + H / 2, 1), punkt(z_max, 0);
    }
  } else if (figur == 1) {
    punkt(z_min, 0), punkt(z_min + H / 2, 1), punkt(z_max, 1);
  } else if (figur == 2 || figur == 3) {
    punkt(z_min, 1), punkt(z_max, 1);
  } else {
    punkt(z_min, 0), punkt(z_max, 1);
  }
}

// Interpolated value of a pair at depth z (the top value for zero height).
double Bei(const Erddruck_Abschnitt &s, double oben, double unten, double z) {
  const double h = s.z_unten - s.z_oben;
  return h == 0.0 ? oben : oben + (unten - oben) * (z - s.z_oben) / h;
}

void Neue_Tiefe(std::vector<double> &tiefen, double z) {
  // Depths that agree to 5 decimals count as one and the first one seen stays, so rounding noise
  // between the two lists cannot create sliver sections.
  for (double t : tiefen)
    if (Round_To_Decimals(t - z, 5) == 0.0) return;
  tiefen.push_back(z);
}

// Sections over the union of the depths of both lists; the ordinate pair
// (oben, unten) of each input added as beitrag gives it: +1 or -1.
void Kombiniere(int n_a, const Erddruck_Abschnitt *a, int n_b, const Erddruck_Abschnitt *b,
                double Erddruck_Abschnitt::*oben, double Erddruck_Abschnitt::*unten, double vorzeichen_b,
                bool schwerpunkt, int *anzahl, Erddruck_Abschnitt **liste) {
  std::vector<double> tiefen;
  auto sammle = [&](int n, const Erddruck_Abschnitt *l) {
    for (int i = 0; i < n && l; ++i) {
      if (Round_To_Decimals(l[i].z_unten - l[i].z_oben, 5) == 0.0) continue;
      Neue_Tiefe(tiefen, l[i].z_oben);
      Neue_Tiefe(tiefen, l[i].z_unten);
    }
  };
  sammle(n_a, a);
  sammle(n_b, b);
  // The depths of b were appended after those of a; the intervals below need them ascending.
  std::sort(tiefen.begin(), tiefen.end());
  std::vector<Erddruck_Abschnitt> neu;
  // Written as j + 1 < size because size() - 1 would wrap around for an empty vector. A gap
  // between sections also becomes an interval, with zero ordinates.
  for (size_t j = 0; j + 1 < tiefen.size(); ++j) {
    const double z_o = tiefen[j], z_u = tiefen[j + 1];
    double e_o = 0, e_u = 0;
    auto addiere = [&](int n, const Erddruck_Abschnitt *l, double f) {
      for (int i = 0; i < n && l; ++i) {
        const Erddruck_Abschnitt &s = l[i];
        // Strict comparison: a section that merely touches the interval adds nothing, so a jump at
        // a joint survives, each side taking its own section's value.
        if (Round_To_Decimals(s.z_oben - z_u, 5) < 0 && Round_To_Decimals(s.z_unten - z_o, 5) > 0) {
          e_o += f * Bei(s, s.*oben, s.*unten, z_o);
          e_u += f * Bei(s, s.*oben, s.*unten, z_u);
        }
      }
    };
    addiere(n_a, a, 1.0);
    addiere(n_b, b, vorzeichen_b);
    auto abschnitt = [&](double zo, double zu, double eo, double eu) {
      // Apart from the depths, the chosen pair and the optional centroid, the record keeps its
      // initial values; a difference therefore carries no e_v and a vertical sum no e_h.
      Erddruck_Abschnitt s;
      Init_Erddruck_Abschnitte(1, &s);
      s.z_oben = zo;
      s.z_unten = zu;
      s.*oben = eo;
      s.*unten = eu;
      if (schwerpunkt) s.z_resultierende = Calc_Trapez_Schwerpunkt(zo, zu, eo, eu);
      neu.push_back(s);
    };
    // A sign change inside the section splits it at the zero.
    const double z_0 = (e_o < 0) != (e_u < 0) ? z_o - e_o * (z_u - z_o) / (e_u - e_o) : z_o;
    // Example: 6 at depth 1 and -2 at depth 3 give z_0 = 1 + 6 * 2 / 8 = 2.5. Differing signs
    // imply e_u != e_o, so the division is defined. A zero at either end, within 5 decimals,
    // causes no split.
    if (Round_To_Decimals(z_0 - z_o, 5) > 0 && Round_To_Decimals(z_u - z_0, 5) > 0) {
      abschnitt(z_o, z_0, e_o, 0.0);
      abschnitt(z_0, z_u, 0.0, e_u);
    } else {
      abschnitt(z_o, z_u, e_o, e_u);
    }
  }
  *anzahl = static_cast<int>(neu.size());
  *liste = nullptr;
  // The previous value of *liste is overwritten unread, so a list the caller still owns there must
  // be released beforehand.
  if (neu.empty()) return;
  *liste = static_cast<Erddruck_Abschnitt *>(
      Alloc_Block(nullptr, static_cast<int>(sizeof(Erddruck_Abschnitt)) * *anzahl, 0));
  Check_Alloc_Or_Exit(*liste);
  std::copy(neu.begin(), neu.end(), *liste);
}

}  // namespace

int Build_Umlagerung_Abschnitte(int punkte, const double *ordinaten, const double *tiefen, double f, int n,
                                const Erddruck_Abschnitt *abschnitte, Erddruck_Abschnitt **out) {
  Erddruck_Liste l;
  double A = 0;
  for (int i = 0; i + 1 < punkte; ++i) A += (tiefen[i + 1] - tiefen[i]) * (ordinaten[i] + ordinaten[i + 1]) / 2;
  // A figure without area carries nothing; it gives no sections.
  if (punkte < 2 || A == 0.0) return l.Uebergeben(out);
  const double E_h = Calc_Erddruck_Horizontalkraft(n, abschnitte);
  const double E_v = Calc_Erddruck_Vertikalkraft(n, abschnitte);
  l.n = punkte - 1;
  l.a = static_cast<Erddruck_Abschnitt *>(Alloc_Block(nullptr, static_cast<int>(sizeof(Erddruck_Abschnitt)) * l.n, 0));
  Check_Alloc_Or_Exit(l.a);
  Init_Erddruck_Abschnitte(l.n, l.a);
  for (int i = 0; i < l.n; ++i) {
    Erddruck_Abschnitt &s = l.a[i];
    s.z_oben = tiefen[i];
    s.z_unten = tiefen[i + 1];
    // The figure's area A cancels, leaving f * E_h. Example: a triangle from 0 to 1 over 4 m has A
    // = 2; with E_h = 100 and f = 0.5 the bottom value is 25, and 25 * 4 / 2 = 50.
    s.e_h_oben = ordinaten[i] * E_h * f / A;
    s.e_h_unten = ordinaten[i + 1] * E_h * f / A;
    s.e_v_oben = ordinaten[i] * E_v * f / A;
    s.e_v_unten = ordinaten[i + 1] * E_v * f / A;
    s.mindesterddruck = 0;
  }
  return l.Uebergeben(out);
}

int Calc_Erddruck_Umlagerung_Faktor(int side, int figur, int n, const Erddruck_Abschnitt *abschnitte, double f,
                                    Erddruck_Abschnitt **out) {
  Erddruck_Liste kopie;
  // A copy, because the passive branch below overwrites delta and e_v while the caller's records
  // must stay as they are.
  if (n > 0 && abschnitte) kopie.n = Append_Erddruck_Abschnitte(0, &kopie.a, n, abschnitte);
  double z_min = 0, z_max = 0, delta_max = 0;
  for (int i = 0; i < kopie.n; ++i) {
    const Erddruck_Abschnitt &s = kopie.a[i];
    z_min = i == 0 ? s.z_oben : std::min(z_min, s.z_oben);
    z_max = i == 0 ? s.z_unten : std::max(z_max, s.z_unten);
    delta_max = std::max(delta_max, std::fabs(s.delta));
  }
  std::vector<double> z, o;
  if (kopie.n > 0 && z_max - z_min > 0) Figur(side, figur, z_min, z_max, z, o);
  if (z.empty()) {
    Erddruck_Liste leer;
    return leer.Uebergeben(out);
  }
  // On the passive side the figures other than 1 and 3 act with a wall
  // friction of their own.
  if (side == 0 && figur != 1) {
    // Example: a largest friction angle of 20 degrees gives u = 20 for figure 2 and 15 for the
    // figures that use the factor 0.75.
    const double u = figur == 2 ? delta_max : 0.75 * delta_max;
    for (int i = 0; i < kopie.n; ++i) {
      Erddruck_Abschnitt &s = kopie.a[i];
      s.delta = u;
      const double t_0 = tand(s.alpha + std::fabs(s.delta_0));
      // The vertical ordinates are rebuilt before the forces are taken from the copy: the limit
      // share e_a acts with the new angle u, the at-rest share e_0 keeps its own delta_0. The e_h
      // values stay unchanged.
      s.e_v_oben = -(s.e_a_oben * tand(s.alpha + u) + s.e_0_oben * t_0);
      s.e_v_unten = -(s.e_a_unten * tand(s.alpha + u) + s.e_0_unten * t_0);
    }
  }
  return Build_Umlagerung_Abschnitte(static_cast<int>(z.size()), o.data(), z.data(), f, kopie.n, kopie.a, out);
}

int Calc_Erddruck_Umlagerung(int side, int figur, int n, const Erddruck_Abschnitt *abschnitte,
                             Erddruck_Abschnitt **out) {
  double f = 1.0;
  // Passive figure 2 still yields its ten sections, but with zero ordinates; a caller wanting it
  // loaded passes a factor to Calc_Erddruck_Umlagerung_Faktor. Figure 3 yields none whatever the
  // factor.
  if (side == 0) f = figur == 1 ? 1.0 : (figur == 2 || figur == 3) ? 0.0 : 0.5;
  return Calc_Erddruck_Umlagerung_Faktor(side, figur, n, abschnitte, f, out);
}

void Calc_Erddruck_Differenz(int n_a, const Erddruck_Abschnitt *a, int n_b, const Erddruck_Abschnitt *b, int *anzahl,
                             Erddruck_Abschnitt **liste) {
  Kombiniere(n_a, a, n_b, b, &Erddruck_Abschnitt::e_h_oben, &Erddruck_Abschnitt::e_h_unten, -1.0, true, anzahl,
             liste);
}

void Calc_Erddruck_Summe_Vertikal(int n_a, const Erddruck_Abschnitt *a, int n_b, const Erddruck_Abschnitt *b,
                                  int *anzahl, Erddruck_Abschnitt **liste) {
  Kombiniere(n_a, a, n_b, b, &Erddruck_Abschnitt::e_v_oben, &Erddruck_Abschnitt::e_v_unten, 1.0, false, anzahl,
             liste);
}

void Get_Erddruck_Ordinate(int n, const Erddruck_Abschnitt *abschnitte, double z, double *e_darueber,
                           double *e_darunter) {
  // These zeros remain for a side without a section, such as above the top of the list, and for
  // both sides when z lies outside it.
  double ueber = 0, unter = 0;
  for (int i = 0; i < n && abschnitte; ++i) {
    const Erddruck_Abschnitt &s = abschnitte[i];
    // Goes on after a match, since the next section may start at z and supply the value below.
    // This needs the list ordered downwards: the top match ends the search, so an upper section
    // listed later would be missed.
    if (Round_To_Decimals(s.z_unten - z, 3) == 0) {
      ueber = s.e_h_unten;
      continue;
    }
    if (Round_To_Decimals(s.z_oben - z, 3) == 0) {
      unter = s.e_h_oben;
      break;
    }
    if (Round_To_Decimals(s.z_oben - z, 3) < 0 && Round_To_Decimals(s.z_unten - z, 3) > 0) {
      ueber = unter = Bei(s, s.e_h_oben, s.e_h_unten, z);
      break;
    }
  }
  if (e_darueber) *e_darueber = ueber;
  if (e_darunter) *e_darunter = unter;
}
