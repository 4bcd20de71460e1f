// Earth-pressure distribution over the wall height and the preparation of
// the working layers (sub-layers, cut at the wall foot, water table,
// cohesion), with the scaling and copying of sections.
#include "stelvo/boden/erddruck_verteilung.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/runtime/angles.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/schichtmittelwert.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"

namespace {

// One per thread: the slip-circle search works out earth pressures on
// several threads at once.
thread_local Erddruck_Modul M = {};
thread_local int schichten_platz = 0;  // layer records physically allocated (all initialised)

// Sub-layers of one layer are bounded so that a damaged count cannot ask for
// an unbounded array.
constexpr int UNTERTEILUNG_MAX = 1000;

double tand(double x) { return std::tan(Deg_To_Rad(x)); }

bool Gegeben(double v) { return Round_To_Decimals(v, 2) >= 0.0; }

// Grows the working layer array to at least n records, initialising the new
// ones with the profile's hooks.
void Ensure_Layer_Room(int n) {
  if (n <= schichten_platz) return;
  M.profil.schichten = static_cast<Erddruck_Schicht *>(
      Alloc_Block(M.profil.schichten, static_cast<int>(sizeof(Erddruck_Schicht)) * n, 0));
  for (int i = schichten_platz; i < n; ++i) Init_Erddruck_Schicht(&M.profil.schichten[i], M.profil.ops);
  schichten_platz = n;
}

// Grows the ordinate table to at least n records; new records are zeroed
// (no arrays) until they are initialised.
void Ensure_Ordinate_Room(int n) {
  if (n <= M.ordinaten_allokiert) return;
  Erddruck_Ordinate *neu = static_cast<Erddruck_Ordinate *>(
      Alloc_Block(nullptr, static_cast<int>(sizeof(Erddruck_Ordinate)) * n, 1));
  if (M.ordinaten) {
    std::memcpy(neu, M.ordinaten, sizeof(Erddruck_Ordinate) * M.ordinaten_allokiert);
    Free_And_Null(&M.ordinaten);
  }
  M.ordinaten = neu;
  M.ordinaten_allokiert = n;
}

void Release_Ordinate_Arrays(Erddruck_Ordinate *o) {
  Free_And_Null(&o->verhaeltnis);
  Free_And_Null(&o->tiefe_1);
  Free_And_Null(&o->tiefe_2);
}

void Release_Working_State() {
  for (int i = 0; i < M.ordinaten_allokiert; ++i) Release_Ordinate_Arrays(&M.ordinaten[i]);
  if (M.profil.schichten || M.profil.auflasten || M.profil.gelaende) {
    if (schichten_platz > M.profil.anzahl_schichten) M.profil.anzahl_schichten = schichten_platz;
    Free_Erddruck_Profil(&M.profil);
  }
  schichten_platz = 0;
  M.kapazitaet = 0;
}

// Creates the working copies of profile and settings.
void Copy_Into_Module(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben) {
  Release_Working_State();
  std::memset(&M.profil, 0, sizeof M.profil);
  Create_Erddruck_Profil(&M.profil, profil->anzahl_auflasten, profil->anzahl_gelaende, profil->anzahl_schichten,
                         profil->ops);
  Copy_Erddruck_Profil(&M.profil, profil);
  schichten_platz = M.profil.anzahl_schichten;
  if (vorgaben != &M.vorgaben) {
    Init_Erddruck_Vorgaben(&M.vorgaben, profil->ops);
    Copy_Erddruck_Vorgaben(&M.vorgaben, vorgaben, profil->ops);
  }
}

// Water table: upper part of a split layer above, lower part below.
void Apply_Wasserspiegel() {
  Erddruck_Profil &p = M.profil;
  double z = p.z_oben;
  for (int i = 0; i < p.anzahl_schichten; ++i) {
    if (Split_Erddruck_Schicht(i, p.z_wasser - z)) {
      M.ordinaten[i].gamma = p.schichten[i].gamma;
      M.ordinaten[i + 1].gamma = p.schichten[i + 1].gamma_auftrieb;
      z += p.schichten[i].dicke + p.schichten[i + 1].dicke;
      ++i;
      continue;
    }
    const double unten = z + p.schichten[i].dicke;
    M.ordinaten[i].gamma =
        Round_To_Decimals(unten - p.z_wasser, 3) <= 0.0 ? p.schichten[i].gamma : p.schichten[i].gamma_auftrieb;
    z = unten;
  }
}

// Copies at most n characters and the end.
void Copy_Text(char *ziel, const char *quelle, std::size_t n) {
  std::strncpy(ziel, quelle, n);
  ziel[n] = '\0';
}

void Apply_Kohaesion(int side) {
  Erddruck_Profil &p = M.profil;
  for (int i = 0; i < p.anzahl_schichten; ++i) {
    const Erddruck_Schicht &s = p.schichten[i];
    Erddruck_Ordinate &o = M.ordinaten[i];
    if (side) {
      o.kohaesion = s.kohaesion * p.c_faktor_aktiv;
    } else {
      o.kohaesion = s.kohaesion * p.c_faktor_passiv;
      if (M.vorgaben.breite > 0.0) o.kohaesion *= 0.5;
    }
    // Kinds 2 and 3 double a coefficient of the tunnelling handbook, which
    // is half the full form, on a continuous wall as on a narrow one; the
    // plane formula already gives the full form.
    o.k_c_faktor = Kohaesionsbeiwert_Halbe_Form(side, s.phi, p.phi_grenz, p.kc_art) ? 2.0 : 1.0;
    const double delta = Calc_Erddruck_Wandreibung(side, &s);
    const double mit =
        o.k_c_faktor * Calc_Kohaesionsbeiwert(side, s.alpha, o.beta, delta, s.phi, p.phi_grenz, p.kc_art);
    const double ohne =
        o.k_c_faktor * Calc_Kohaesionsbeiwert(side, s.alpha, o.beta, 0.0, s.phi, p.phi_grenz, p.kc_art);
    // The slot holds the last layer's citation once all layers are done:
    // each layer keeps its own.
    Copy_Text(o.kc_gleichung, Get_Zitat_Gleichung_3(), sizeof o.kc_gleichung - 1);
    Copy_Text(o.kc_quelle, Get_Zitat_Quelle_3(), sizeof o.kc_quelle - 1);
    if (!Gegeben(s.kc_vorgabe)) {
      o.k_c = mit;
      o.k_c0 = ohne;
    } else {
      o.k_c = s.kc_vorgabe;
      o.k_c0 = s.kc_vorgabe * ohne / mit;
    }
  }
}

// Cut at the wall foot: the last layer reaches down to it, the first layer
// that reaches it ends there, the layers below are dropped.
void Cut_At_Wall_Foot() {
  Erddruck_Profil &p = M.profil;
  const double z_fuss = M.vorgaben.z_fuss;
  double z = p.z_oben;
  for (int i = 0; i < p.anzahl_schichten; ++i) {
    Erddruck_Schicht &s = p.schichten[i];
    if (i == p.anzahl_schichten - 1 && z + s.dicke < z_fuss) s.dicke = z_fuss - z;
    if (z + s.dicke >= z_fuss) {
      s.dicke = z_fuss - z;
      p.anzahl_schichten = Round_To_Decimals(s.dicke, 5) > 0.0 ? i + 1 : i;
      return;
    }
    z += s.dicke;
  }
}

double Interpolate(double z0, double v0, double z1, double v1, double z) {
  if (z1 == z0) return v0;
  return v0 + (v1 - v0) * (z - z0) / (z1 - z0);
}

}  // namespace

Erddruck_Modul *Get_Erddruck_Modul() { return &M; }

void Prepare_Erddruck_Modul(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, int mehr) {
  Copy_Into_Module(profil, vorgaben);
  Erddruck_Profil &p = M.profil;
  if (M.vorgaben.breite > 0.0) Unterteile_Erddruck_Schichten();
  if (p.aktivanteil < 0.0) p.aktivanteil = 0.0;
  if (p.aktivanteil > 1.0) p.aktivanteil = 1.0;
  Ensure_Layer_Room(p.anzahl_schichten + (mehr > 0 ? mehr : 0));
}

void Free_Erddruck_Modul_Faden() {
  Release_Working_State();
  Free_And_Null(&M.ordinaten);
  M.ordinaten_allokiert = 0;
  Free_And_Null(&M.schicht_neigung);
  M.anzahl_neigung = 0;
}

void Release_Erddruck_Modul() { Release_Working_State(); }

double Calc_Erddruck_Wandreibung(int side, const Erddruck_Schicht *s) {
  if (Gegeben(s->delta_vorgabe)) return s->delta_vorgabe;
  if (side) return s->delta_a_phi * s->phi;
  double regel;
  if (s->rauigkeit_p == 1)
    regel = s->phi > 30.0 ? 27.5 : s->phi - 2.5;
  else
    regel = s->delta_p_phi * s->phi;
  double d = regel;
  if (s->delta_p_max < d) d = s->delta_p_max;
  if (s->phi - s->delta_p_abstand < d) d = s->phi - s->delta_p_abstand;
  return d;
}

double Mix_Erddruckbeiwert_Vorgabe(int side, const Erddruck_Schicht *s, double beta, double delta, double *K,
                                   double *K0) {
  const Erddruck_Profil &p = M.profil;
  *K = s->k_vorgabe;
  *K0 = s->k0_vorgabe;
  if (beta > 0.0) {
    double k_eben = 0.0, k0_eben = 0.0, k_beta = 0.0, k0_beta = 0.0;
    Calc_Erddruckbeiwert(p.norm, side, 'g', p.aktivanteil, s->alpha, 0.0, delta, s->phi, p.phi_grenz,
                         p.erdwiderstand_verfahren, &k_eben, &k0_eben, nullptr);
    Calc_Erddruckbeiwert(p.norm, side, 'g', p.aktivanteil, s->alpha, beta, delta, s->phi, p.phi_grenz,
                         p.erdwiderstand_verfahren, &k_beta, &k0_beta, nullptr);
    *K += k_beta - k_eben;
    *K0 += k0_beta - k0_eben;
  }
  return Mix_Erddruckbeiwert(side, K0, *K, p.aktivanteil);
}

void Init_Erddruck_Ordinate(Erddruck_Ordinate *o) {
  o->gamma = 0.0;
  o->kohaesion = 0.0;
  o->k_c = 0.0;
  o->k_c0 = 0.0;
  o->k_c_faktor = 1.0;
  o->kc_gleichung[0] = '\0';
  o->kc_quelle[0] = '\0';
  o->gelaende_index = -1;
  o->beta = 0.0;
  o->beta_faktor = 1.0;
  o->gelaende_last = 0.0;
  const int m = M.profil.anzahl_gelaende;
  if (m > 0) {
    const int bytes = static_cast<int>(sizeof(double)) * m;
    o->verhaeltnis = static_cast<double *>(Alloc_Block(nullptr, bytes, 1));
    o->tiefe_1 = static_cast<double *>(Alloc_Block(nullptr, bytes, 1));
    o->tiefe_2 = static_cast<double *>(Alloc_Block(nullptr, bytes, 1));
  } else {
    o->verhaeltnis = o->tiefe_1 = o->tiefe_2 = nullptr;
  }
  o->faktor_oben = 1.0;
  o->faktor_unten = 1.0;
}

int Split_Erddruck_Schicht(int i, double x) {
  Erddruck_Profil &p = M.profil;
  if (i < 0 || i >= p.anzahl_schichten) return 0;
  if (Round_To_Decimals(x, 3) <= 0.0) return 0;
  if (Round_To_Decimals(x - p.schichten[i].dicke, 3) >= 0.0) return 0;
  const int n = p.anzahl_schichten;
  if (n >= M.kapazitaet) {
    const int alt = M.kapazitaet;
    M.kapazitaet = n + 10;
    Ensure_Layer_Room(M.kapazitaet);
    Ensure_Ordinate_Room(M.kapazitaet);
    for (int k = alt; k < M.kapazitaet; ++k) Init_Erddruck_Ordinate(&M.ordinaten[k]);
  }
  const int m = p.anzahl_gelaende;
  for (int k = n; k > i; --k) {
    Copy_Erddruck_Schicht(&p.schichten[k], &p.schichten[k - 1], p.ops);
    Erddruck_Ordinate &d = M.ordinaten[k];
    const Erddruck_Ordinate &s = M.ordinaten[k - 1];
    double *v = d.verhaeltnis, *t1 = d.tiefe_1, *t2 = d.tiefe_2;
    d = s;
    d.verhaeltnis = v;
    d.tiefe_1 = t1;
    d.tiefe_2 = t2;
    for (int j = 0; j < m; ++j) {
      v[j] = s.verhaeltnis[j];
      t1[j] = s.tiefe_1[j];
      t2[j] = s.tiefe_2[j];
    }
  }
  const double alt_dicke = p.schichten[i].dicke;
  p.schichten[i].dicke = x;
  p.schichten[i + 1].dicke = alt_dicke - x;
  p.anzahl_schichten = n + 1;
  return 1;
}

void Unterteile_Erddruck_Schichten() {
  Erddruck_Profil &p = M.profil;
  auto teile = [](const Erddruck_Schicht &s) {
    int u = s.unterteilung;
    if (u < 0) u = 1;
    if (u > UNTERTEILUNG_MAX) u = UNTERTEILUNG_MAX;
    return u;
  };
  int summe = 0;
  for (int i = 0; i < p.anzahl_schichten; ++i) summe += teile(p.schichten[i]);
  if (summe == p.anzahl_schichten) return;

  Erddruck_Schicht *neu = summe > 0 ? static_cast<Erddruck_Schicht *>(Alloc_Block(
                                          nullptr, static_cast<int>(sizeof(Erddruck_Schicht)) * summe, 0))
                                    : nullptr;
  int k = 0;
  for (int i = 0; i < p.anzahl_schichten; ++i) {
    const int u = teile(p.schichten[i]);
    for (int t = 0; t < u; ++t, ++k) {
      Init_Erddruck_Schicht(&neu[k], p.ops);
      Copy_Erddruck_Schicht(&neu[k], &p.schichten[i], p.ops);
      neu[k].dicke = p.schichten[i].dicke / u;
      neu[k].unterteilung = 1;
    }
  }
  for (int i = 0; i < schichten_platz; ++i) Free_Erddruck_Schicht(&p.schichten[i], p.ops);
  Free_And_Null(&p.schichten);
  p.schichten = neu;
  p.anzahl_schichten = summe;
  schichten_platz = summe;
}

void Calc_Ersatzbreiten(double *breite_g, double *breite_c, double t, double phi) {
  const double b = M.vorgaben.breite;
  const int m = M.profil.breite_verfahren;
  const double tp = tand(phi);
  double g, c;
  if (m == 0) {
    if (t / b < 3.33) {
      g = b + 0.3 * t;
      c = b + 0.9 * t;
    } else {
      g = 1.095 * b * std::sqrt(t / b);
      c = 2.0 * 1.095 * b * std::sqrt(t / b);
    }
  } else if (m == 1) {
    if (0.3 * t <= b) {
      g = b + 0.6 * t * tp;
      c = b + 0.3 * t * (1.0 + 1.5 * tp);
    } else {
      g = 0.55 * (1.0 + 2.0 * tp * std::sqrt(b * t));
      c = 1.1 * (1.0 + 0.75 * tp * std::sqrt(b * t));
    }
  } else {
    if (0.3 * t <= b) {
      g = b + 0.9 * t * tp;
      c = b + 1.8 * t * (1.0 + tp);
    } else {
      g = 1.25 * t * (0.3 + 0.6 * tp) * std::sqrt(b / (0.3 * t));
      c = 1.5 * t * (1.2 + 0.9 * tp) * std::sqrt(b / (0.3 * t));
    }
    if (t <= 0.0) c = 0.0;
  }
  if (g < b) g = b;
  if (c < b) c = b;
  *breite_g = g;
  *breite_c = c;
}

void Calc_Erddruck_Ordinaten(int side, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben) {
  if (profil != &M.profil) Copy_Into_Module(profil, vorgaben);
  Erddruck_Profil &p = M.profil;
  for (int i = 0; i < M.ordinaten_allokiert; ++i) Release_Ordinate_Arrays(&M.ordinaten[i]);
  M.kapazitaet = p.anzahl_schichten;
  Ensure_Layer_Room(M.kapazitaet);
  Ensure_Ordinate_Room(M.kapazitaet);
  for (int i = 0; i < M.kapazitaet; ++i) Init_Erddruck_Ordinate(&M.ordinaten[i]);
  Apply_Wasserspiegel();
  if (p.anzahl_gelaende > 0) Apply_Erddruck_Gelaende(side);
  Apply_Kohaesion(side);
  Apply_Erddruck_Kragplatte();
}

namespace {

// Multiplies the four stresses, the cohesion and the ordinates; the surcharge
// and horizontal-load ordinates only when asked to.
void Scale_Werte(Erddruck_Abschnitt &s, double x, bool mit_auflast) {
  s.sigma_oben *= x;
  s.sigma_unten *= x;
  s.sigma_b_oben *= x;
  s.sigma_b_unten *= x;
  s.c_cal *= x;
  for (int k = 0; k < ERDDRUCK_ORDINATEN_ANZAHL; ++k)
    if (mit_auflast || k < ERDDRUCK_ORDINATEN_AUFLAST_ERSTE || k > ERDDRUCK_ORDINATEN_AUFLAST_LETZTE)
      s.*ERDDRUCK_ORDINATEN[k] *= x;
}

}  // namespace

void Scale_Erddruck_Abschnitt(Erddruck_Abschnitt *a, double x) { Scale_Werte(*a, x, true); }

void Scale_Erddruck_Abschnitte(int n, Erddruck_Abschnitt *a, double c, double limit) {
  // The section's faktor holds the total factor applied so far, so that
  // scaling to the same factor again changes nothing; the limit bounds that
  // total, however often the scaling is repeated.
  const double ziel = (Round_To_Decimals(limit, 2) > 0.0 && limit < c) ? limit : c;
  for (int i = 0; i < n; ++i) {
    Erddruck_Abschnitt &s = a[i];
    const double bisher = Round_To_Decimals(s.faktor, 2) > 0.0 ? s.faktor : 1.0;
    s.faktor = ziel;
    Scale_Werte(s, ziel / bisher, false);
  }
}

int Append_Erddruck_Abschnitt_Kopien(int count, Erddruck_Abschnitt **abschnitte, int n,
                                     const Erddruck_Abschnitt *quelle) {
  if (n <= 0) return count;
  *abschnitte = static_cast<Erddruck_Abschnitt *>(
      Alloc_Block(*abschnitte, static_cast<int>(sizeof(Erddruck_Abschnitt)) * (count + n), 0));
  Init_Erddruck_Abschnitte(n, *abschnitte + count);
  for (int i = 0; i < n; ++i) Copy_Erddruck_Abschnitt(&(*abschnitte)[count + i], &quelle[i]);
  return count + n;
}

double Calc_Grenztiefe(int *anzahl, Erddruck_Schicht **schichten, int verfahren, double wert) {
  const int n = anzahl ? *anzahl : 0;
  const Erddruck_Schicht *s = schichten ? *schichten : nullptr;
  if (n < 1 || !s) return 0.0;
  const bool mit_ordinaten = M.ordinaten && M.kapazitaet >= n;
  std::vector<double> dicke(n), alpha(n), beta(n), phi(n), gamma(n);
  for (int i = 0; i < n; ++i) {
    dicke[i] = s[i].dicke;
    alpha[i] = s[i].alpha;
    beta[i] = mit_ordinaten ? M.ordinaten[i].beta : 0.0;
    phi[i] = s[i].phi;
    gamma[i] = s[i].gamma;
  }
  double t = dicke[0], a = alpha[0], b = beta[0], f = phi[0], g = gamma[0];
  double t_neu = t;
  // The averages below the last layer thin out; the iteration is bounded.
  for (int schritt = 0; schritt < 1000; ++schritt) {
    const double K = verfahren == 0 ? Calc_Beiwert_Ebene_Gleitflaeche(0, a, b, 0.0, f) : Calc_Kpgh_Gekruemmt(a, b, 0.0, f);
    t_neu = wert / (K * g);
    if (!(Round_To_Decimals(t_neu - t, 2) > 0.0)) break;
    a = Calc_Schichtmittelwert(t_neu, 0.0, n, dicke.data(), alpha.data());
    b = Calc_Schichtmittelwert(t_neu, 0.0, n, dicke.data(), beta.data());
    f = Calc_Schichtmittelwert(t_neu, 0.0, n, dicke.data(), phi.data());
    g = Calc_Schichtmittelwert(t_neu, 0.0, n, dicke.data(), gamma.data());
    t = t_neu;
  }
  return t_neu;
}

namespace {

// Vertical stresses at the top and the bottom of a layer, without and with
// the load of the raised ground.
struct Schicht_Spannung {
  double sig_o, sig_u, sigb_o, sigb_u;
};

// The walk down the layers: the stress at the top of the next layer, and the
// weight W of the layers the overburden does not reach fully (state 0 before
// such layers, 1 inside them, 2 below them).
struct Spannungs_Lauf {
  double sigma;
  double W = 0.0;
  int zustand = 0;
};

// 10. stresses of a layer of thickness h; moves the walk below it.
Schicht_Spannung Naechste_Spannung(Spannungs_Lauf &L, const Erddruck_Ordinate &o, double h) {
  const double g = o.gamma, fo = o.faktor_oben, fu = o.faktor_unten, last = o.gelaende_last;
  const Schicht_Spannung s{fo * L.sigma + (1.0 - fo) * L.W, fu * L.sigma + (1.0 - fu) * L.W + g * h,
                           fo * (L.sigma + last) + (1.0 - fo) * L.W, fu * (L.sigma + last) + (1.0 - fu) * L.W + g * h};
  if (L.zustand == 0) {
    if (Round_To_Decimals(fo, 2) != 0.0) {
      L.W = 0.0;
    } else {
      L.zustand = 1;
      L.W += g * h;
    }
  } else if (L.zustand == 1) {
    if (Round_To_Decimals(std::fabs(fu - 1.0), 2) != 0.0) {
      L.W += g * h;
    } else {
      L.zustand = 2;
      L.W = 0.0;
    }
  } else {
    L.W = 0.0;
  }
  L.sigma += g * h;
  return s;
}

// Coefficients of a layer: the one used, the limit and at-rest values, and
// the one without wall friction.
struct Schicht_Beiwerte {
  double delta, delta_0, k_cal, k_grenz, k_0, k_strich;
};

// Ordinates of a layer at its top and bottom, with the effective widths.
struct Schicht_Ordinaten {
  double eh_o, eh_u, ev_o, ev_u, ea_o, ea_u, e0_o = 0.0, e0_u = 0.0, ec_o, ec_u;
  double lg_o = 1.0, lc_o = 1.0, lg_u = 1.0, lc_u = 1.0;
  double e_schmal_g = 0.0, e_schmal_c = 0.0, teiler = 1.0;
};

// 12. coefficients; the cohesion slot starts from this layer's own citation
// (the soil-weight formula of one method writes it as well)
Schicht_Beiwerte Berechne_Beiwerte(int side, double delta, const Erddruck_Schicht &s, const Erddruck_Ordinate &o) {
  const Erddruck_Profil &p = M.profil;
  const double m = p.aktivanteil;
  // The given coefficients first: their formulas write the citation slots
  // that the layer's own calls below fill again.
  const bool gegeben = Gegeben(s.k_vorgabe);
  double kg_vorgabe = 0.0, k0_vorgabe = 0.0, k_vorgabe = 0.0;
  if (gegeben) k_vorgabe = Mix_Erddruckbeiwert_Vorgabe(side, &s, o.beta, delta, &kg_vorgabe, &k0_vorgabe);
  Set_Zitat_Gleichung_3(o.kc_gleichung);
  Set_Zitat_Quelle_3(o.kc_quelle);
  Schicht_Beiwerte B{delta, 0.0, 0.0, 0.0, 0.0, 0.0};
  double kg_strich = 0.0, k0_strich = 0.0;
  B.k_cal = Calc_Erddruckbeiwert(p.norm, side, 'g', m, s.alpha, o.beta, delta, s.phi, p.phi_grenz,
                                 p.erdwiderstand_verfahren, &B.k_grenz, &B.k_0, &B.delta_0);
  B.k_strich = Calc_Erddruckbeiwert(p.norm, side, 'g', m, s.alpha, o.beta, 0.0, s.phi, p.phi_grenz,
                                    p.erdwiderstand_verfahren, &kg_strich, &k0_strich, nullptr);
  if (gegeben) {
    B.k_grenz = kg_vorgabe;
    B.k_0 = k0_vorgabe;
    const double alt = B.k_cal;
    B.k_cal = k_vorgabe;
    B.k_strich = B.k_strich * B.k_cal / alt;
  }
  return B;
}

double Tan_Neigung(int side, double alpha, double delta) {
  return side ? tand(alpha - std::fabs(delta)) : tand(alpha + std::fabs(delta));
}

// 13. ordinates
void Berechne_Ordinaten(int side, const Erddruck_Schicht &s, const Erddruck_Ordinate &o, const Schicht_Spannung &sp,
                        const Schicht_Beiwerte &B, Schicht_Ordinaten &E) {
  const double m = M.profil.aktivanteil;
  const double pm = side ? -1.0 : 1.0;  // sign of the cohesion share
  const double C = o.kohaesion * o.k_c * m;
  const double bf = o.beta_faktor;
  const double tan_d = Tan_Neigung(side, s.alpha, B.delta);
  const double tan_d0 = Tan_Neigung(side, s.alpha, B.delta_0);
  if (M.normjahr == 2021) {
    E.ea_o = bf * E.lg_o * B.k_grenz * m * sp.sigb_o + pm * E.lc_o * C;
    E.ea_u = bf * E.lg_u * B.k_grenz * m * sp.sigb_u + pm * E.lc_u * C;
    E.e0_o = bf * E.lg_o * B.k_0 * (1.0 - m) * sp.sigb_o;
    E.e0_u = bf * E.lg_u * B.k_0 * (1.0 - m) * sp.sigb_u;
    E.eh_o = E.ea_o + E.e0_o;
    E.eh_u = E.ea_u + E.e0_u;
    E.ev_o = -(E.ea_o * tan_d + E.e0_o * tan_d0);
    E.ev_u = -(E.ea_u * tan_d + E.e0_u * tan_d0);
    E.ec_o = pm * E.lc_o * C;
    E.ec_u = pm * E.lc_u * C;
  } else {
    E.eh_o = bf * E.lg_o * sp.sigb_o * B.k_cal + pm * E.lc_o * C;
    E.eh_u = bf * E.lg_u * sp.sigb_u * B.k_cal + pm * E.lc_u * C;
    E.ev_o = -E.eh_o * tan_d;
    E.ev_u = -E.eh_u * tan_d;
    // The at-rest share of the mixed coefficient, k_cal - m k_grenz (the
    // at-rest value as the mix raised it), and the active share beside it.
    E.e0_o = bf * E.lg_o * sp.sigb_o * (B.k_cal - m * B.k_grenz);
    E.e0_u = bf * E.lg_u * sp.sigb_u * (B.k_cal - m * B.k_grenz);
    E.ea_o = E.eh_o - E.e0_o;
    E.ea_u = E.eh_u - E.e0_u;
    E.ec_o = pm * C;
    E.ec_u = pm * C;
  }
}

// 14. narrow pressure areas over one axial spacing
void Berechne_Schmalbereich(int side, const Erddruck_Schicht &s, const Erddruck_Ordinate &o,
                            const Schicht_Spannung &sp, const Schicht_Beiwerte &B, Schicht_Ordinaten &E) {
  const Erddruck_Profil &p = M.profil;
  const Erddruck_Vorgaben &v = M.vorgaben;
  const double m = p.aktivanteil;
  const double pm = side ? -1.0 : 1.0;
  const double tan_d = Tan_Neigung(side, s.alpha, B.delta);
  const double be = v.breite, a = v.lichter_abstand;
  const double wk = o.k_c_faktor * std::sqrt(B.k_cal);  // doubled where the coefficient is
  const double C0 = o.kohaesion * m * (p.breite_verfahren == 2 ? wk : o.k_c0);
  const double C1 = o.kohaesion * m * (p.breite_verfahren == 2 ? wk : o.k_c);
  const double tan_a = tand(s.alpha);
  auto eben = [&](double sb, double *pv) {
    const double gesamt = (B.k_strich * sb + pm * C0) * a + (B.k_cal * sb + pm * C1) * be;
    *pv = -((B.k_cal * sb + pm * C1) * be * tan_d + (B.k_strich * sb + pm * C0) * a * tan_a);
    return gesamt;
  };
  double pv_o = 0.0, pv_u = 0.0;
  const double P_o = eben(sp.sigb_o, &pv_o);
  const double P_u = eben(sp.sigb_u, &pv_u);
  E.e_schmal_g = Calc_Schmalbereich_Beiwert_1(B.k_cal, s.phi, be, v.z_fuss - p.z_oben);
  E.e_schmal_c = Calc_Schmalbereich_Beiwert_2(o.k_c, s.phi, be, v.z_fuss - p.z_oben);
  if (side ? P_o > E.eh_o : P_o < E.eh_o) {
    E.eh_o = P_o;
    E.ev_o = pv_o;
    E.lg_o = E.lc_o = 1.0;
  }
  if (side ? P_u > E.eh_u : P_u < E.eh_u) {
    E.eh_u = P_u;
    E.ev_u = pv_u;
    E.lg_u = E.lc_u = 1.0;
  }
  E.ec_o = E.ec_u = pm * (C0 + C1);
  if (p.je_meter) E.teiler = a + be;
}

// 15. the section of layer i from depth z to unten; a layer above the wall
// head keeps only its depths, one that reaches above it starts at the head.
void Fuelle_Abschnitt(Erddruck_Abschnitt &S, int side, int i, double z, double unten, const Erddruck_Schicht &s,
                      const Erddruck_Ordinate &o, Schicht_Spannung sp, const Schicht_Beiwerte &B,
                      Schicht_Ordinaten E) {
  const Erddruck_Vorgaben &v = M.vorgaben;
  if (unten < v.z_kopf) {
    S.z_oben = z;
    S.z_unten = unten;
    return;
  }
  S.schicht = i;
  S.z_oben = z > v.z_kopf ? z : v.z_kopf;
  S.z_unten = unten;
  if (z < v.z_kopf) {
    sp.sig_o = Interpolate(z, sp.sig_o, unten, sp.sig_u, v.z_kopf);
    sp.sigb_o = Interpolate(z, sp.sigb_o, unten, sp.sigb_u, v.z_kopf);
    E.lg_o = Interpolate(z, E.lg_o, unten, E.lg_u, v.z_kopf);
    E.eh_o = Interpolate(z, E.eh_o, unten, E.eh_u, v.z_kopf);
    E.ev_o = Interpolate(z, E.ev_o, unten, E.ev_u, v.z_kopf);
  }
  S.sigma_oben = sp.sig_o;
  S.sigma_unten = sp.sig_u;
  S.sigma_b_oben = sp.sigb_o;
  S.sigma_b_unten = sp.sigb_u;
  S.c_cal = o.kohaesion;
  S.alpha = s.alpha;
  S.delta = B.delta;
  S.delta_0 = B.delta_0;
  S.theta = Calc_Gleitflaechenwinkel(side, s.alpha, o.beta, B.delta, s.phi);
  S.k_cal = B.k_cal;
  S.k_grenz = B.k_grenz;
  S.k_0 = B.k_0;
  S.k_c = o.k_c;
  S.beta_faktor = o.beta_faktor;
  S.l_g_oben = E.lg_o;
  S.l_g_unten = E.lg_u;
  S.l_c_oben = E.lc_o;
  S.l_c_unten = E.lc_u;
  S.e_schmal_g = E.e_schmal_g;
  S.e_schmal_c = E.e_schmal_c;
  S.e_c_oben = E.ec_o / E.teiler;
  S.e_c_unten = E.ec_u / E.teiler;
  S.e_a_oben = E.ea_o / E.teiler;
  S.e_a_unten = E.ea_u / E.teiler;
  S.e_0_oben = E.e0_o / E.teiler;
  S.e_0_unten = E.e0_u / E.teiler;
  S.e_h_oben = E.eh_o / E.teiler;
  S.e_h_unten = E.eh_u / E.teiler;
  S.e_v_oben = E.ev_o / E.teiler;
  S.e_v_unten = E.ev_u / E.teiler;
  const char *texte[ERDDRUCK_QUELLEN] = {Get_Zitat_Gleichung_2(), Get_Zitat_Gleichung_1(), nullptr, nullptr,
                                         Get_Zitat_Gleichung_3(), Get_Zitat_Quelle_2(),   Get_Zitat_Quelle_1(),
                                         nullptr,                 nullptr,                Get_Zitat_Quelle_3()};
  for (int t = 0; t < ERDDRUCK_QUELLEN; ++t)
    if (texte[t] && texte[t][0]) S.quellen[t] = Dup_String(texte[t]);
}

// 10.-15. one section per working layer, from the overburden q0 down.
void Berechne_Schichtabschnitte(int side, double q0, Erddruck_Abschnitt *A) {
  const Erddruck_Profil &p = M.profil;
  const Erddruck_Vorgaben &v = M.vorgaben;
  const bool schmal = v.breite > 0.0 && v.lichter_abstand > 0.0;
  Spannungs_Lauf lauf{q0};
  double z = p.z_oben;
  for (int i = 0; i < p.anzahl_schichten; ++i) {
    const Erddruck_Schicht &s = p.schichten[i];
    const Erddruck_Ordinate &o = M.ordinaten[i];
    const double unten = z + s.dicke;
    const Schicht_Spannung sp = Naechste_Spannung(lauf, o, s.dicke);

    // 11. wall friction and effective widths
    const double delta = Calc_Erddruck_Wandreibung(side, &s);
    Schicht_Ordinaten E;
    if (!side && v.breite > 0.0) {
      Calc_Ersatzbreiten(&E.lg_o, &E.lc_o, z - p.z_oben, s.phi);
      Calc_Ersatzbreiten(&E.lg_u, &E.lc_u, unten - p.z_oben, s.phi);
    }
    const Schicht_Beiwerte B = Berechne_Beiwerte(side, delta, s, o);
    Berechne_Ordinaten(side, s, o, sp, B, E);
    if (schmal) Berechne_Schmalbereich(side, s, o, sp, B, E);
    Fuelle_Abschnitt(A[i], side, i, z, unten, s, o, sp, B, E);
    z = unten;
  }
}

}  // namespace

int Calc_Erddruck_Verteilung(int side, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben,
                             Erddruck_Abschnitt **abschnitte) {
  // 1. working copies
  Clear_Zitate_Gewicht();
  Clear_Zitate_Kohaesion();
  Copy_Into_Module(profil, vorgaben);
  Erddruck_Profil &p = M.profil;
  const Erddruck_Vorgaben &v = M.vorgaben;

  // 2.-4. sub-layers, share of the limit pressure, room
  if (v.breite > 0.0) Unterteile_Erddruck_Schichten();
  if (p.aktivanteil < 0.0) p.aktivanteil = 0.0;
  if (p.aktivanteil > 1.0) p.aktivanteil = 1.0;
  Ensure_Layer_Room(p.anzahl_schichten + 10);
  int platz = p.anzahl_schichten + 10 + 2 * p.anzahl_gelaende;

  // 5.-8. cut at the wall foot, then layers and ordinates
  Cut_At_Wall_Foot();
  Calc_Erddruck_Ordinaten(side, &p, &M.vorgaben);

  // 9. overburden
  double q0 = 0.0;
  if (p.anzahl_gelaende == 0 && (side || p.auflast_passiv)) q0 = p.ueberlagerung_wichte * p.ueberlagerung_hoehe;

  const int n = p.anzahl_schichten;
  if (n <= 0) {
    Free_And_Null(abschnitte);
    Release_Working_State();
    return 0;
  }
  if (platz < n) platz = n;
  *abschnitte = static_cast<Erddruck_Abschnitt *>(
      Alloc_Block(*abschnitte, static_cast<int>(sizeof(Erddruck_Abschnitt)) * platz, 0));
  Erddruck_Abschnitt *A = *abschnitte;
  Init_Erddruck_Abschnitte(platz, A);

  // 10.-15. walk the layers
  Berechne_Schichtabschnitte(side, q0, A);

  // 16. point of the resultant, exact size
  for (int i = 0; i < n; ++i) {
    Erddruck_Abschnitt &S = A[i];
    S.z_resultierende = Calc_Trapez_Schwerpunkt(S.z_oben, S.z_unten, S.e_h_oben, S.e_h_unten);
  }
  *abschnitte = static_cast<Erddruck_Abschnitt *>(
      Alloc_Block(*abschnitte, static_cast<int>(sizeof(Erddruck_Abschnitt)) * n, 0));

  // 17. scaling and clean-up
  if (Round_To_Decimals(v.faktor, 2) > 0.0) Scale_Erddruck_Abschnitte(n, *abschnitte, v.faktor, -1.0);
  Release_Working_State();
  return n;
}

// ---- edition switch and small services ------------------------------------------

int Set_Erddruck_Normjahr(int jahr) {
  M.normjahr = jahr == 2021 ? 2021 : 0;
  return M.normjahr;
}

int Set_Erddruck_Normjahr_2021() { return Set_Erddruck_Normjahr(2021); }

int Get_Erddruck_Normjahr() { return M.normjahr; }

double Div_Cos_Winkeldifferenz(double a, int flag, double b, double x) {
  const double w = flag ? b - std::fabs(x) : b + std::fabs(x);
  return a / std::cos(Deg_To_Rad(w));
}

int Get_Erddruck_Schichtgrenzen(int side, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben,
                                int /*unbenutzt*/, int flag) {
  Calc_Erddruck_Ordinaten(side, profil, vorgaben);
  const int n = M.profil.anzahl_schichten;
  if (flag && n > 0) {
    if (M.anzahl_neigung < n) {
      M.schicht_neigung = static_cast<double *>(
          Alloc_Block(M.schicht_neigung, static_cast<int>(sizeof(double)) * n, 0));
      M.anzahl_neigung = n;
    }
    for (int i = 0; i < n; ++i) M.schicht_neigung[i] = M.ordinaten[i].beta;
  }
  return n;
}
