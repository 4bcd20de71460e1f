// Superposition of earth-pressure distributions and the minimum earth
// pressure.
#include "stelvo/boden/erddruck_summe.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/runtime/angles.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/sorting.h"
#include "stelvo/geometry/intersect.h"

namespace {

double tand(double x) { return std::tan(Deg_To_Rad(x)); }

// The ordinate pairs that are interpolated and summed.
struct Paar {
  double Erddruck_Abschnitt::*oben;
  double Erddruck_Abschnitt::*unten;
};
const Paar PAARE[] = {
    {&Erddruck_Abschnitt::sigma_oben, &Erddruck_Abschnitt::sigma_unten},
    {&Erddruck_Abschnitt::sigma_b_oben, &Erddruck_Abschnitt::sigma_b_unten},
    {&Erddruck_Abschnitt::h_oben, &Erddruck_Abschnitt::h_unten},
    {&Erddruck_Abschnitt::e_c_oben, &Erddruck_Abschnitt::e_c_unten},
    {&Erddruck_Abschnitt::e_q_oben, &Erddruck_Abschnitt::e_q_unten},
    {&Erddruck_Abschnitt::e_qv_oben, &Erddruck_Abschnitt::e_qv_unten},
    {&Erddruck_Abschnitt::e_hl_oben, &Erddruck_Abschnitt::e_hl_unten},
    {&Erddruck_Abschnitt::e_hlv_oben, &Erddruck_Abschnitt::e_hlv_unten},
    {&Erddruck_Abschnitt::e_a_oben, &Erddruck_Abschnitt::e_a_unten},
    {&Erddruck_Abschnitt::e_0_oben, &Erddruck_Abschnitt::e_0_unten},
    {&Erddruck_Abschnitt::e_h_oben, &Erddruck_Abschnitt::e_h_unten},
    {&Erddruck_Abschnitt::e_v_oben, &Erddruck_Abschnitt::e_v_unten},
    {&Erddruck_Abschnitt::e_w_oben, &Erddruck_Abschnitt::e_w_unten},
    {&Erddruck_Abschnitt::e_wv_oben, &Erddruck_Abschnitt::e_wv_unten},
};

// Value of a pair of section s at depth z (linear between top and bottom).
double Wert_Bei(const Erddruck_Abschnitt &s, const Paar &p, double z) {
  const double h = s.z_unten - s.z_oben;
  if (h == 0.0) return s.*p.oben;
  return s.*p.oben + (s.*p.unten - s.*p.oben) * (z - s.z_oben) / h;
}

void Ersetze_Text(Erddruck_Abschnitt &ziel, int i, const Erddruck_Abschnitt &quelle) {
  Free_And_Null(&ziel.quellen[i]);
  if (quelle.quellen[i]) ziel.quellen[i] = Dup_String(quelle.quellen[i]);
}

// The larger coefficient; the input's citation pair (texts t and t + 5)
// comes with it when it exceeds 0.05.
void Groesserer_Beiwert(Erddruck_Abschnitt &r, const Erddruck_Abschnitt &e, double Erddruck_Abschnitt::*k, int t) {
  if (e.*k > r.*k) {
    r.*k = e.*k;
    if (e.*k > 0.05) {
      Ersetze_Text(r, t, e);
      Ersetze_Text(r, t + 5, e);
    }
  }
}

void Einmischen(Erddruck_Abschnitt &r, const Erddruck_Abschnitt &e, double z_o, double z_u, int &gemischt) {
  for (const Paar &p : PAARE) {
    r.*p.oben += Wert_Bei(e, p, z_o);
    r.*p.unten += Wert_Bei(e, p, z_u);
  }
  r.schicht = e.schicht >= 0 ? e.schicht : -1;
  for (double Erddruck_Abschnitt::*f :
       {&Erddruck_Abschnitt::c_cal, &Erddruck_Abschnitt::theta, &Erddruck_Abschnitt::k_min,
        &Erddruck_Abschnitt::k_q_cal, &Erddruck_Abschnitt::k_hl_cal, &Erddruck_Abschnitt::beta_faktor,
        &Erddruck_Abschnitt::l_g_oben, &Erddruck_Abschnitt::l_g_unten, &Erddruck_Abschnitt::l_c_oben,
        &Erddruck_Abschnitt::l_c_unten})
    if (e.*f > r.*f) r.*f = e.*f;
  for (double Erddruck_Abschnitt::*f : {&Erddruck_Abschnitt::alpha, &Erddruck_Abschnitt::delta,
                                        &Erddruck_Abschnitt::delta_0})
    if (std::fabs(e.*f) >= std::fabs(r.*f)) r.*f = e.*f;
  Groesserer_Beiwert(r, e, &Erddruck_Abschnitt::k_grenz, 0);
  Groesserer_Beiwert(r, e, &Erddruck_Abschnitt::k_q_grenz, 0);
  Groesserer_Beiwert(r, e, &Erddruck_Abschnitt::k_0, 1);
  Groesserer_Beiwert(r, e, &Erddruck_Abschnitt::k_q_0, 1);
  Groesserer_Beiwert(r, e, &Erddruck_Abschnitt::k_hl_grenz, 2);
  Groesserer_Beiwert(r, e, &Erddruck_Abschnitt::k_hl_0, 3);
  Groesserer_Beiwert(r, e, &Erddruck_Abschnitt::k_c, 4);
  r.mindesterddruck = gemischt == 0 ? e.mindesterddruck : 0;
  ++gemischt;
}

// Layer of the profile that holds depth z (top <= z <= bottom at 5
// decimals), the last layer when none does; -1 without layers.
int Schicht_Bei(const Erddruck_Profil *p, double z) {
  double oben = p->z_oben;
  for (int i = 0; i < p->anzahl_schichten; ++i) {
    const double unten = oben + p->schichten[i].dicke;
    if (Round_To_Decimals(oben - z, 5) <= 0.0 && Round_To_Decimals(z - unten, 5) <= 0.0) return i;
    oben = unten;
  }
  return p->anzahl_schichten - 1;
}

// e_v from e_h with the inclination of the minimum earth pressure.
void Vertikal_Mindest(Erddruck_Abschnitt &s, double tan_m) {
  const double o = Round_To_Decimals(s.e_hlv_oben, 2) == 0.0 ? s.e_h_oben - s.e_hl_oben : s.e_h_oben;
  const double u = Round_To_Decimals(s.e_hlv_unten, 2) == 0.0 ? s.e_h_unten - s.e_hl_unten : s.e_h_unten;
  s.e_v_oben = -o * tan_m;
  s.e_v_unten = -u * tan_m;
}

// Minimum earth pressure on result section S. A split appends the lower part
// to `teil` (returns 1); entries of the second list go to `liste2`.
int Mindesterddruck(const Erddruck_Profil *p, Erddruck_Abschnitt &S, Erddruck_Abschnitt &teil,
                    std::vector<Erddruck_Abschnitt> *liste2) {
  const double z_o = S.z_oben, z_u = S.z_unten;
  const int i = Schicht_Bei(p, (z_o + z_u) / 2.0);
  if (i < 0) return 0;  // a profile without layers has no minimum earth pressure
  const Erddruck_Schicht &l = p->schichten[i];
  const double delta_m = Round_To_Decimals(l.delta_vorgabe, 2) >= 0.0 ? l.delta_vorgabe : l.delta_a_phi * l.phi;

  double K_min;
  if (Round_To_Decimals(p->k_min_vorgabe, 2) >= 0.0) {
    K_min = p->k_min_vorgabe;
  } else {
    // The ratio delta/phi is carried over to phi = 40; a layer without
    // friction angle carries no wall friction.
    const double d40 = Round_To_Decimals(l.phi, 2) != 0.0 ? 40.0 * delta_m / l.phi : 0.0;
    K_min = Calc_Beiwert_Ebene_Gleitflaeche(1, l.alpha, 0.0, d40, 40.0);
  }
  S.k_min = K_min;

  // Under a mixed pressure m e_a + (1 - m) e_0 the minimum bounds the active
  // share alone: m e_a is raised to m K_min sigma, the at-rest share (the
  // sections' e_0) stays, else a cohesive soil's suction would survive
  // inside the mix. With m = 1 this is K_min sigma itself.
  const double m = p->aktivanteil < 0.0 ? 0.0 : (p->aktivanteil > 1.0 ? 1.0 : p->aktivanteil);
  double em_o = K_min * p->faktor_min * S.sigma_oben;
  double em_u = K_min * p->faktor_min * S.sigma_unten;
  if (Round_To_Decimals(m, 3) <= 0.0) {
    em_o = em_u = 0.0;  // no active share to bound
  } else if (Round_To_Decimals(m - 1.0, 3) < 0.0) {
    em_o = m * em_o + S.e_0_oben;
    em_u = m * em_u + S.e_0_unten;
  }
  if (p->tiefe_min_zusatz < 0.0 || Round_To_Decimals(z_u - p->tiefe_min_zusatz, 5) <= 0.0) {
    const double g = p->faktor_min * p->e_min_grenze;
    if (em_o < g) em_o = g;
    if (em_u < g) em_u = g;
  }
  if (Round_To_Decimals(p->tiefe_min_rampe - z_o, 2) > 0.0) em_o *= z_o / p->tiefe_min_rampe;
  if (Round_To_Decimals(p->tiefe_min_rampe - z_u, 2) > 0.0) em_u *= z_u / p->tiefe_min_rampe;

  const double tan_m = tand(l.alpha - std::fabs(delta_m));

  // Second list: the part where the minimum governs.
  const double ex_o = em_o - S.e_h_oben, ex_u = em_u - S.e_h_unten;
  const bool pos_o = Round_To_Decimals(ex_o, 3) > 0.0, pos_u = Round_To_Decimals(ex_u, 3) > 0.0;
  if (liste2 && (pos_o || pos_u)) {
    Erddruck_Abschnitt e;
    Init_Erddruck_Abschnitte(1, &e);
    e.k_min = e.k_cal = K_min;
    e.alpha = l.alpha;
    e.z_oben = z_o;
    e.z_unten = z_u;
    e.e_h_oben = ex_o;
    e.e_h_unten = ex_u;
    if (pos_o != pos_u) {
      const double zx = z_o + (z_u - z_o) * ex_o / (ex_o - ex_u);
      if (pos_o) {
        e.z_unten = zx;
        e.e_h_unten = 0.0;
      } else {
        e.z_oben = zx;
        e.e_h_oben = 0.0;
      }
    }
    e.e_v_oben = -e.e_h_oben * tan_m;
    e.e_v_unten = -e.e_h_unten * tan_m;
    e.z_resultierende = Calc_Trapez_Schwerpunkt(e.z_oben, e.z_unten, e.e_h_oben, e.e_h_unten);
    liste2->push_back(e);
  }

  double zc = 0.0, ec = 0.0;
  const int parallel = Line_Intersection_Slope(z_o, em_o, z_u, em_u, z_o, S.e_h_oben, z_u, S.e_h_unten, &zc, &ec);
  if (!parallel && Round_To_Decimals(zc - z_o, 2) > 0.0 && Round_To_Decimals(zc - z_u, 2) < 0.0) {
    // Split at the crossing: the lower part follows the upper one.
    Init_Erddruck_Abschnitte(1, &teil);
    Copy_Erddruck_Abschnitt(&teil, &S);
    for (const Paar &pp : PAARE) {
      const double w = Wert_Bei(S, pp, zc);
      S.*pp.unten = w;
      teil.*pp.oben = w;
    }
    S.z_unten = zc;
    teil.z_oben = zc;
    S.e_c_oben = S.e_c_unten = 0.0;
    if (em_o > S.e_h_oben) S.e_h_oben = em_o;
    if (em_u > teil.e_h_unten) teil.e_h_unten = em_u;
    Vertikal_Mindest(S, tan_m);
    Vertikal_Mindest(teil, tan_m);
    return 1;
  }
  if (!parallel && Round_To_Decimals(zc - z_u, 2) >= 0.0) S.e_c_oben = S.e_c_unten = 0.0;
  // Parallel lines, a crossing at or below the bottom, and a crossing at or
  // above the top (one line governs the whole section): the larger ordinate.
  if (em_o > S.e_h_oben) S.e_h_oben = em_o;
  if (em_u > S.e_h_unten) S.e_h_unten = em_u;
  Vertikal_Mindest(S, tan_m);
  return 0;
}

void Neue_Tiefe(std::vector<double> &tiefen, double z) {
  for (double t : tiefen)
    if (Round_To_Decimals(t - z, 5) == 0.0) return;
  tiefen.push_back(z);
}

}  // namespace

int Append_Erddruck_Abschnitte(int n, Erddruck_Abschnitt **abschnitte, int m, const Erddruck_Abschnitt *quelle) {
  if (m < 0) m = 0;
  if (n + m <= 0) return n + m;
  if (m == 0 || !quelle) return n;
  *abschnitte = static_cast<Erddruck_Abschnitt *>(
      Alloc_Block(*abschnitte, static_cast<int>(sizeof(Erddruck_Abschnitt)) * (n + m), 0));
  Init_Erddruck_Abschnitte(m, *abschnitte + n);
  for (int i = 0; i < m; ++i) Copy_Erddruck_Abschnitt(&(*abschnitte)[n + i], &quelle[i]);
  return n + m;
}

int Append_Erddruck_Abschnitte_Faktor(int n, Erddruck_Abschnitt **abschnitte, int m, const Erddruck_Abschnitt *quelle,
                                      double f) {
  const int neu = Append_Erddruck_Abschnitte(n, abschnitte, m, quelle);
  if (neu > n && Round_To_Decimals(std::fabs(f - 1.0), 3) != 0.0)
    Multiply_Erddruck_Abschnitte(neu - n, *abschnitte + n, f);
  return neu;
}

void Multiply_Erddruck_Abschnitte(int n, Erddruck_Abschnitt *abschnitte, double f) {
  for (int i = 0; i < n; ++i) Scale_Erddruck_Abschnitt(&abschnitte[i], f);
}

void Clear_Mindesterddruck(int n, Erddruck_Abschnitt *abschnitte) {
  for (int i = 0; i < n; ++i) abschnitte[i].mindesterddruck = 0;
}

int Sum_Erddruck_Verteilungen(int mindest, const Erddruck_Profil *profil, const Erddruck_Vorgaben * /*vorgaben*/,
                              int n, Erddruck_Abschnitt **abschnitte, int *count2, Erddruck_Abschnitt **list2) {
  if (n < 1) return 0;
  const Erddruck_Abschnitt *E = *abschnitte;

  // 1. union of the depths
  std::vector<double> tiefen;
  for (int k = 0; k < n; ++k) {
    if (Round_To_Decimals(E[k].z_unten - E[k].z_oben, 5) == 0.0) continue;
    Neue_Tiefe(tiefen, E[k].z_oben);
    Neue_Tiefe(tiefen, E[k].z_unten);
  }
  if (profil->tiefe_min_rampe >= 0.0) Neue_Tiefe(tiefen, profil->tiefe_min_rampe);
  if (profil->tiefe_min_zusatz >= 0.0) Neue_Tiefe(tiefen, profil->tiefe_min_zusatz);
  const int D = static_cast<int>(tiefen.size());
  if (D > 1) Sort_Doubles(D, tiefen.data(), 1);

  // 2.-3. merge every input into the result sections, minimum earth pressure
  std::vector<Erddruck_Abschnitt> ergebnis;
  ergebnis.reserve(D > 1 ? 2 * D - 1 : 1);
  std::vector<Erddruck_Abschnitt> zweite;
  for (int j = 0; j + 1 < D; ++j) {
    const double z_o = tiefen[j], z_u = tiefen[j + 1];
    Erddruck_Abschnitt r;
    Init_Erddruck_Abschnitte(1, &r);
    r.z_oben = z_o;
    r.z_unten = z_u;
    int gemischt = 0;
    for (int k = 0; k < n; ++k) {
      const Erddruck_Abschnitt &e = E[k];
      if (Round_To_Decimals(e.z_unten - e.z_oben, 5) == 0.0) continue;
      if (Round_To_Decimals(z_o - e.z_unten, 5) < 0.0 && Round_To_Decimals(z_u - e.z_oben, 5) > 0.0)
        Einmischen(r, e, z_o, z_u, gemischt);
    }
    Erddruck_Abschnitt teil;
    const int geteilt = mindest ? Mindesterddruck(profil, r, teil, count2 && list2 ? &zweite : nullptr) : 0;
    ergebnis.push_back(r);
    if (geteilt) ergebnis.push_back(teil);
  }

  // 4. mixed coefficient, water into the earth pressure
  const double a = profil->aktivanteil;
  for (Erddruck_Abschnitt &s : ergebnis) {
    s.k_cal = (1.0 - a) * s.k_0 + a * s.k_grenz;
    s.e_h_oben += s.e_w_oben;
    s.e_h_unten += s.e_w_unten;
    s.e_v_oben += s.e_wv_oben;
    s.e_v_unten += s.e_wv_unten;
    s.e_w_oben = s.e_w_unten = s.e_wv_oben = s.e_wv_unten = 0.0;
    s.z_resultierende = Calc_Trapez_Schwerpunkt(s.z_oben, s.z_unten, s.e_h_oben, s.e_h_unten);
  }

  // 5. the result replaces the caller's array (the texts move over)
  for (int k = 0; k < n; ++k) Free_Erddruck_Abschnitt(&(*abschnitte)[k]);
  const int anzahl = static_cast<int>(ergebnis.size());
  if (anzahl > 0) {
    *abschnitte = static_cast<Erddruck_Abschnitt *>(
        Alloc_Block(*abschnitte, static_cast<int>(sizeof(Erddruck_Abschnitt)) * anzahl, 0));
    std::memcpy(static_cast<void *>(*abschnitte), ergebnis.data(), sizeof(Erddruck_Abschnitt) * anzahl);
  } else {
    Free_And_Null(abschnitte);
  }

  if (count2) {
    const int m = list2 ? static_cast<int>(zweite.size()) : 0;
    if (m > 0) {
      *list2 = static_cast<Erddruck_Abschnitt *>(
          Alloc_Block(*list2, static_cast<int>(sizeof(Erddruck_Abschnitt)) * m, 0));
      std::memcpy(static_cast<void *>(*list2), zweite.data(), sizeof(Erddruck_Abschnitt) * m);
    } else if (list2) {
      Free_And_Null(list2);
    }
    *count2 = m;
  }
  return anzahl;
}
