// Earth-pressure load cases of the external stability (see erddruck_aussen.h).
#include "stelvo/wall/erddruck_aussen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "stelvo/app/gr_dat01.h"
#include "stelvo/boden/erddruck_auflast.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/erddruck_summe.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/boden/erddruck_wasser.h"
#include "stelvo/core/alloc.h"
#include "stelvo/frame/wall_outline.h"
#include "stelvo/geometry/geotools.h"
#include "stelvo/wall/bodenkoerper.h"
#include "stelvo/wall/erddruck_geometrie.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "stelvo/wall/erddruck_ordinaten.h"
#include "stelvo/wall/gleitkeil.h"

namespace {

constexpr double RAD_ZU_GRAD = 57.29577951308232;
constexpr double EPS = 1e-5;

Erddruck_Wandgeometrie W{};
std::vector<double> T_y, T_z;  // storage of the terrain polygon

bool Bit(int flags, int bit) { return ((flags >> bit) & 1) != 0; }

// Whether key is in the list, and its last factor.
bool Faktor_Fuer(int key, const int* keys, const double* factors, int n, double* f) {
  bool da = false;
  for (int i = 0; i < n; ++i)
    if (keys[i] == key) {
      da = true;
      *f = factors[i];
    }
  return da;
}

double Anteil_Aktiv(int ansatz, double f) {
  switch (ansatz) {
    case 2: return 0.75;
    case 3: return 0.5;
    case 4: return 0.25;
    case 5: return 0.0;
    case 6: return f;
    default: return 1.0;
  }
}

// delta_a / phi of the wall's roughness.
double Rauigkeit_Aktiv(int beschaffenheit) {
  switch (beschaffenheit) {
    case 1:
    case 2: return 2.0 / 3.0;
    case 3: return 1.0 / 3.0;
    default: return 0.0;
  }
}

// delta_p / phi of the wall's roughness below the toe's top.
double Rauigkeit_Passiv(int beschaffenheit, double phi) {
  switch (beschaffenheit) {
    case 1: return 1.0;
    case 2:
      if (phi > 30.0) return 27.5 / phi;
      return phi != 0.0 ? (phi - 2.5) / phi : 0.0;
    case 3: return 0.5;
    default: return 0.0;
  }
}

bool Wasser_Vorhanden(const WSM_Geometrie& g, double h) {
  return std::fabs(g.d15 - g.d16) >= EPS && (g.d15 < h || g.d16 < h);
}

// A layer with the library defaults and the project layer's soil values.
Erddruck_Schicht Schicht_Aus(const WSM_Bodenschicht& b) {
  Erddruck_Schicht s;
  Init_Erddruck_Schicht(&s, nullptr);
  s.phi = b.Phi;
  s.gamma = b.Gamma;
  s.gamma_auftrieb = b.Gamma_Auftrieb;
  s.kohaesion = b.Kohaesion;
  s.kc_vorgabe = Bit(b.Vorgaben, 2) ? b.K_ch : -1.0;
  return s;
}

// A surcharge record with the fields every case sets alike.
Erddruck_Auflast Last_Aus(const WSM_Projekt* p, const WSM_Flaechenlast& l, double f) {
  Erddruck_Auflast a;
  Init_Erddruck_Auflast(&a, nullptr);
  a.x_anfang = a.x_ende = 0.0;
  a.breite = l.Blocklast_gegeben ? l.b * 0.01 : -1.0;
  a.ausbreitungswinkel = p->Ausbreitungswinkel_Blocklast;
  a.art = -1;  // on a level at the depth z_last
  a.z_last = a.wert_1 = a.wert_2 = a.wert_3 = 0.0;
  a.wert_4 = l.q * f;
  a.wert_5 = l.H * f;
  a.beiwert_art = 0;  // bounded
  a.lastbild = l.Erddruckform != 1 ? 1 : 0;
  a.aktiv = l.Schichtregel;
  a.zusatz_1 = a.zusatz_2 = 0.0;
  a.gruppe = 0;
  return a;
}

// The profile's lists replaced by the given records (all values from the
// library defaults, then those of the case).
void Setze_Listen(Erddruck_Profil* pr, const std::vector<Erddruck_Auflast>& lasten,
                  const std::vector<Erddruck_Gelaendeabschnitt>& gelaende, const std::vector<Erddruck_Schicht>& schichten) {
  Free_Erddruck_Profil(pr);
  Create_Erddruck_Profil(pr, static_cast<int>(lasten.size()), static_cast<int>(gelaende.size()),
                         static_cast<int>(schichten.size()), nullptr);
  std::copy(lasten.begin(), lasten.end(), pr->auflasten);
  std::copy(gelaende.begin(), gelaende.end(), pr->gelaende);
  std::copy(schichten.begin(), schichten.end(), pr->schichten);
}

// Appends the n sections of list to the case's sections and releases list.
void Anhaengen(Erddruck_Abschnitt** abschnitte, std::int32_t* count, int n, Erddruck_Abschnitt** list) {
  if (n > 0) *count = Append_Erddruck_Abschnitte(*count, abschnitte, n, *list);
  if (*list) {
    for (int i = 0; i < n; ++i) Free_Erddruck_Abschnitt(&(*list)[i]);
    Free_And_Null(list);
  }
}

void Sections_Leeren(Erddruck_Abschnitt** abschnitte, std::int32_t* count) {
  if (*abschnitte) {
    for (int i = 0; i < *count; ++i) Free_Erddruck_Abschnitt(&(*abschnitte)[i]);
    Free_And_Null(abschnitte);
  }
  *count = 0;
}

// Appends the sections of every surcharge of the profile on the side, then
// replaces the case's sections by their superposition (with the minimum earth
// pressure when mindest is nonzero); the auxiliary list is renewed.
void Auflasten_Summieren(int side, int mindest, const Erddruck_Profil* pr, const Erddruck_Vorgaben* v,
                         Erddruck_Abschnitt** abschnitte, std::int32_t* count, Erddruck_Abschnitt** hilf,
                         std::int32_t* hilf_anzahl) {
  for (int j = 0; j < pr->anzahl_auflasten; ++j) {
    Erddruck_Abschnitt* list = nullptr;
    const int m = Calc_Erddruck_Auflast(side, j, pr, v, &list);
    Anhaengen(abschnitte, count, m, &list);
  }
  Sections_Leeren(hilf, hilf_anzahl);
  *count = Sum_Erddruck_Verteilungen(mindest, pr, v, *count, abschnitte, hilf_anzahl, hilf);
}

double Berm_Hoehe_Bei(double x, int seg_a, int seg_b) {
  const double l1x[2] = {T_y[seg_a], T_y[seg_b]}, l1z[2] = {T_z[seg_a], T_z[seg_b]};
  const double l2x[2] = {x, x}, l2z[2] = {0.0, 100.0};
  double xs = x, zs = T_z[seg_a];
  Line_Intersection_Param(&xs, &zs, l1x, l1z, l2x, l2z);
  return zs;
}

// The terrain records behind the section line (distance L from P4) and the
// terrain height h_G (cm) there above the crown.
void Gelaende_Hinter(const WSM_Projekt* p, double L, std::vector<Erddruck_Gelaendeabschnitt>* out, double* h_g) {
  const WSM_Geometrie& g = p->Geometrie;
  const WSM_Bodenschicht& erste = p->Bodenschichten[0];
  auto satz = [&](double a, double w, double r) {
    Erddruck_Gelaendeabschnitt s;
    Init_Erddruck_Gelaendeabschnitt(&s, nullptr);
    s.berme = a * 0.01;
    s.boeschung_breite = w * 0.01;
    s.boeschung_hoehe = r * 0.01;
    s.phi_boeschung = erste.Phi;
    s.gamma_boeschung = erste.Gamma;
    return s;
  };
  *h_g = 0.0;
  double s = 0.0;  // berm length from P4 up to berm j
  int j = 0;
  for (; j < p->Anzahl_Bermen; ++j) {
    const WSM_Berme& b = p->Bermen[j];
    if (L < s + b.Bermenbreite) {
      out->push_back(satz(s + b.Bermenbreite - L, b.Boeschungsbreite, b.Boeschungshoehe));
      break;
    }
    if (L < s + b.Bermenbreite + b.Boeschungsbreite) {
      const double z = Berm_Hoehe_Bei(W.wy[4] + L, 2 * j + 1, 2 * j + 2);
      out->push_back(satz(0.0, s + b.Bermenbreite + b.Boeschungsbreite - L, T_z[2 * j + 2] - z));
      *h_g = z - W.wz[4];
      break;
    }
    s += b.Bermenbreite + b.Boeschungsbreite;
    *h_g += b.Boeschungshoehe;
  }
  double summe = s;
  for (int k = j + 1; k < p->Anzahl_Bermen; ++k) {
    const WSM_Berme& b = p->Bermen[k];
    out->push_back(satz(b.Bermenbreite, b.Boeschungsbreite, b.Boeschungshoehe));
  }
  for (int k = j; k < p->Anzahl_Bermen; ++k) summe += p->Bermen[k].Bermenbreite + p->Bermen[k].Boeschungsbreite;
  if (g.d12 == 0.0) return;
  // The slope behind the berms starts d13 behind the last berm's slope; its
  // level stretch counts from the end of the records before it.
  double laenge_records = 0.0;
  for (const auto& r : *out) laenge_records += r.berme + r.boeschung_breite;
  const double beginn = summe + g.d13;  // start of the slope from P4 (cm)
  Erddruck_Gelaendeabschnitt b = satz(0.0, 0.0, 0.0);
  b.berme = std::max(0.0, (beginn - L) * 0.01 - laenge_records);
  b.boeschung_breite = 100.0;
  b.boeschung_hoehe = 100.0 * std::tan(g.d12 / RAD_ZU_GRAD);
  out->push_back(b);
  if (beginn < L) {
    // The section line stands on that slope.
    const int m = W.anzahl_gelaende;
    *h_g = Berm_Hoehe_Bei(W.wy[4] + L, m - 6, m - 5) - W.wz[4];
  }
}

// The surcharge records of the earth side for section line x_s.
void Lasten_Erdseite(const WSM_Projekt* p, const int* keys, const double* factors, int n, double x_s, double h_g,
                     std::vector<Erddruck_Auflast>* out) {
  const WSM_Geometrie& g = p->Geometrie;
  const int m = W.anzahl_gelaende;
  const int letzter = m - 5;
  const bool eben = p->Anzahl_Bermen == 0 && g.d12 == 0.0;
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i) {
    double f = 1.0;
    if (!Faktor_Fuer(LF_LINIENLAST_BASIS + i, keys, factors, n, &f)) continue;
    const WSM_Flaechenlast& l = p->Flaechenlasten[i];
    if (l.Ort == 0) continue;  // in front of the wall: never beyond the section line
    double anfang, hoehe;
    if (l.Ort == 1) {
      anfang = W.wy[4] + l.ya;
      hoehe = W.wz[4];
    } else {
      const int k = 2 * l.Ort - 2;
      if (k > letzter) continue;  // a berm the terrain does not have
      anfang = T_y[k] + l.ya;
      hoehe = T_z[k];
    }
    const double ende = l.Laenge_gegeben ? anfang + l.l : T_y[letzter];
    const std::size_t erster_satz = out->size();
    if (std::fabs(l.Tiefe) >= EPS || eben) {
      const double z_l = hoehe - l.Tiefe;
      if (ende > x_s) {
        Erddruck_Auflast a = Last_Aus(p, l, f);
        a.x_anfang = (std::max(anfang, x_s) - x_s) * 0.01;
        if (l.Laenge_gegeben) {
          a.x_ende = (ende - x_s) * 0.01;
        } else {
          a.x_ende = -1.0;
          a.beiwert_art = 1;
          a.wert_3 = g.d12;
        }
        a.z_last = (W.wz[4] + h_g - z_l) * 0.01;
        out->push_back(a);
      }
    } else {
      // Along the terrain surface, cut at its vertices.
      const double a0 = std::max(anfang, x_s);
      const double e0 = std::min(ende, T_y[letzter]);
      auto hoehe_bei = [&](double x) {
        int s = 0;
        while (s + 1 < letzter && T_y[s + 1] < x) ++s;
        return Berm_Hoehe_Bei(x, s, s + 1);
      };
      std::vector<double> xs{a0};
      for (int v = 1; v <= letzter; ++v)
        if (T_y[v] > a0 + EPS && T_y[v] < e0 - EPS) xs.push_back(T_y[v]);
      xs.push_back(e0);
      for (std::size_t s = 0; s + 1 < xs.size(); ++s) {
        const double xa = xs[s], xb = xs[s + 1];
        if (xb <= x_s || xb - xa < EPS) continue;
        const double za = hoehe_bei(xa), zb = hoehe_bei(xb);
        Erddruck_Auflast a = Last_Aus(p, l, f);
        a.x_anfang = (std::max(xa, x_s) - x_s) * 0.01;
        a.x_ende = (xb - x_s) * 0.01;
        a.z_last = (W.wz[4] - za + h_g) * 0.01;
        a.wert_2 = (za - zb) * 0.01;
        a.wert_3 = -std::atan2(a.wert_2, a.x_ende - a.x_anfang) * RAD_ZU_GRAD;
        out->push_back(a);
      }
      if (!l.Laenge_gegeben && out->size() > erster_satz) {
        Erddruck_Auflast& a = out->back();
        if (std::fabs(a.wert_2) >= EPS) {
          a.x_ende = (a.x_ende - a.x_anfang) * 1000.0 + a.x_ende;
          a.wert_2 *= 1000.0;
        } else {
          a.beiwert_art = 1;
          a.wert_3 = g.d12;
          a.x_ende = -1.0;
        }
      }
    }
    // A compaction load gives records without vertical load; the library's
    // profile has no compaction values to carry the load itself.
    if (l.Lasttyp == 3)
      for (std::size_t s = erster_satz; s < out->size(); ++s) (*out)[s].wert_4 = 0.0;
  }
}

}  // namespace

namespace {

// The soil layers of the earth side (E3 of the wall analysis' rules).
void Schichten_Erdseite(WSM_Projekt* p, bool geneigt, double h_g, std::vector<Erddruck_Schicht>* out) {
  const WSM_Geometrie& g = p->Geometrie;
  WSM_Bodenschicht* kopien = nullptr;
  int n = Copy_Aktive_Bodenschichten(&kopien, p);
  const bool ferse = std::fabs(W.wy[6] - W.wy[5]) >= EPS;
  const double t_ferse = W.wz[4] - W.wz[6];
  const double t_gleit = p->Arbeitswerte.Gleitfuge_t;
  if (ferse) kopien = Split_Bodenschichten_At(kopien, &n, t_ferse);
  if (geneigt && t_gleit > 0.0) kopien = Split_Bodenschichten_At(kopien, &n, t_gleit);
  const double rau = Rauigkeit_Aktiv(p->Wandbeschaffenheit);
  const double alpha = p->Abgeleitet.Wandneigung_alpha;
  for (int i = 0; i < n; ++i) {
    const WSM_Bodenschicht& b = kopien[i];
    Erddruck_Schicht s = Schicht_Aus(b);
    s.dicke = (b.Dicke + (i == 0 && h_g > 0.0 ? h_g : 0.0)) * 0.01;
    double faktor = rau, delta = -1.0, neigung = 0.0;
    if (!geneigt) {
      const bool ueber_ferse = ferse && b.Unterkante <= t_ferse;
      const bool geneigte_wand = !ferse && std::fabs(alpha) >= EPS;
      if (ueber_ferse || geneigte_wand) {
        faktor = 1.0;
        delta = g.d12;
      }
    } else if (!ferse || b.Unterkante <= t_gleit) {
      neigung = alpha;
    } else if (b.Unterkante <= t_ferse) {
      // In the soil wedge on the heel.
      faktor = 1.0;
      delta = b.Phi;
      neigung = b.Arbeitswerte.Gleit_Winkel - 90.0;
    }
    s.delta_a_phi = faktor;
    s.delta_vorgabe = Bit(b.Vorgaben, 0) ? b.Delta_a : delta;
    s.alpha = neigung;
    s.k_vorgabe = s.k0_vorgabe = Bit(b.Vorgaben, 1) ? b.K_agh : -1.0;
    out->push_back(s);
  }
  QMUFree(QMU_TAG, kopien);
}

void Resultierende_Erde(Erddruck_Lastfaelle* set, int k, double h_g) {
  double eh = 0.0, ev = 0.0, y = 0.0, z = 0.0;
  Calc_Erddruck_Resultierende(&eh, &ev, &y, &z, set->anzahl_abschnitte_erde[k], set->abschnitte_erde[k]);
  set->eh_erde[k] = -eh;
  set->ev_erde[k] = ev;
  set->z_erde[k] = z * 100.0 - W.wz[4] - h_g;
  set->y_erde[k] = y * 100.0 + (W.wy[7] - W.wy[1]);
}

void Name_Setzen(char* ziel, const char* text) { std::snprintf(ziel, ERDDRUCK_LASTFALL_NAME, "%s", text); }

void Prepare(WSM_Projekt* p) {
  Prepare_Erddruck_Geometrie(p, &p->Erddruck_Einstellungen_Arbeit, &p->Bodenschichten[0], p->Anzahl_Bermen,
                             p->Bermen);
}

}  // namespace

const Erddruck_Wandgeometrie& Get_Erddruck_Wandgeometrie() { return W; }

void Update_Erddruck_Wandgeometrie(WSM_Projekt* p) {
  const WSM_Geometrie& g = p->Geometrie;
  Calc_Wall_Outline(40.0, W.wy, W.wz, g);
  T_y.assign(2 * std::max(p->Anzahl_Bermen, 0) + 8, 0.0);
  T_z.assign(T_y.size(), 0.0);
  Calc_Earthside_Terrain(&W.anzahl_gelaende, T_y.data(), T_z.data(), W.wy, W.wz, p->Anzahl_Flaechenlasten,
                         p->Flaechenlasten, p->Anzahl_Bermen, p->Bermen, g.d13, g.d12, 50.0);
  W.ty = T_y.data();
  W.tz = T_z.data();
  Calc_Airside_Terrain(&W.anzahl_luft, W.ay, W.az, W.wy, W.wz, p->Anzahl_Flaechenlasten, p->Flaechenlasten,
                       g.d17);
  if (p->Anzahl_Bodenschichten > 0) {
    WSM_Bodenschicht& letzte = p->Bodenschichten[p->Anzahl_Bodenschichten - 1];
    if (letzte.Unterkante < W.wz[4]) {
      letzte.Dicke += W.wz[4] - letzte.Unterkante;
      letzte.Unterkante = W.wz[4];
    }
  }
}

int Calc_Erddruck_Erdseite_Standsicherheit(WSM_Projekt* p, int k, const int* keys, const double* factors, int n,
                                           Erddruck_Lastfaelle* set, double* h_g_out) {
  if (k >= set->n_erde || k < 0) return 1;
  const WSM_Geometrie& g = p->Geometrie;
  Erddruck_Vorgaben& v = p->Erddruck_Einstellungen_Arbeit;
  Erddruck_Profil* pr = &set->profile_erde[k];
  const bool geneigt = Bit(p->Gleitflaechen_Aussen, 0);

  // Section line and terrain behind it.
  double x_s = W.wy[7], L = W.wy[7] - W.wy[4];
  if (geneigt) {
    Calc_Gleitkeil_Geometrie(p, p->Bodenschichten, p->Anzahl_Bodenschichten, GLEITKEIL_KRONE);
    const double gy = p->Arbeitswerte.Gleitfuge_y;
    x_s = W.wy[4] + gy;
    if (gy > 0.0) L = gy;
  }
  std::vector<Erddruck_Gelaendeabschnitt> gelaende;
  double h_g = 0.0;
  Gelaende_Hinter(p, L, &gelaende, &h_g);
  v.z_kopf = 0.0;
  v.z_fuss += h_g * 0.01;
  p->Arbeitswerte.Gelaende_Versatz = -h_g;

  std::vector<Erddruck_Schicht> schichten;
  Schichten_Erdseite(p, geneigt, h_g, &schichten);

  double& w_e = p->Arbeitswerte.Wasserwichte_Erde;
  double& w_l = p->Arbeitswerte.Wasserwichte_Luft;
  w_e = w_l = 10.0;
  if (std::fabs(g.d15 - g.d16) >= EPS && Bit(p->Grundwasser_Optionen, 1)) {
    Calc_Stroemungsgefaelle(p, &p->Arbeitswerte.i_erde, &p->Arbeitswerte.i_luft);
    w_e *= 1.0 - p->Arbeitswerte.i_erde;
    w_l *= 1.0 - p->Arbeitswerte.i_luft;
    for (auto& s : schichten) s.gamma_auftrieb += 10.0 * p->Arbeitswerte.i_erde;
  }

  std::vector<Erddruck_Auflast> lasten;
  Lasten_Erdseite(p, keys, factors, n, x_s, h_g, &lasten);
  Setze_Listen(pr, lasten, gelaende, schichten);
  pr->aktivanteil = Anteil_Aktiv(p->Erddruckansatz_aussen, p->Faktor_F_aussen);
  pr->k_min_vorgabe = Bit(p->Erddruck_Optionen, 1) ? p->Mindesterddruckbeiwert : -1.0;
  pr->erdwiderstand_verfahren = p->Passiv_Verfahren;
  pr->c_faktor_passiv = pr->c_faktor_aktiv = pr->faktor_min = 1.0;
  pr->z_wasser = (g.d15 + h_g) * 0.01;

  Erddruck_Abschnitt** abschnitte = &set->abschnitte_erde[k];
  std::int32_t* count = &set->anzahl_abschnitte_erde[k];
  Sections_Leeren(abschnitte, count);
  double f = 1.0;
  if (Faktor_Fuer(LF_EIGENGEWICHT_BODEN, keys, factors, n, &f)) {
    *count = Calc_Erddruck_Verteilung(1, pr, &v, abschnitte);
    Scale_Erddruck_Ordinaten(f, *count, *abschnitte);
  }
  if (Faktor_Fuer(LF_WASSERUEBERDRUCK, keys, factors, n, &f)) {
    Erddruck_Abschnitt* list = nullptr;
    const int m = Calc_Wasserueberdruck(pr, &v, (g.d15 + h_g) * 0.01, (g.d16 + h_g) * 0.01, w_e, w_l, &list);
    Scale_Erddruck_Ordinaten(f, m, list);
    Anhaengen(abschnitte, count, m, &list);
  }
  Auflasten_Summieren(1, geneigt ? 0 : 1, pr, &v, abschnitte, count, &set->hilfsabschnitte_erde,
                      &set->anzahl_hilfsabschnitte_erde);
  *h_g_out = h_g;
  return 0;
}

int Calc_Erddruck_Luftseite_Standsicherheit(WSM_Projekt* p, int k, const int* keys, const double* factors, int n,
                                            int situation, Erddruck_Lastfaelle* set, double h_g, double f_red) {
  const WSM_Geometrie& g = p->Geometrie;
  Erddruck_Vorgaben& v = p->Erddruck_Einstellungen_Arbeit;
  Erddruck_Profil* pr = &set->profile_luft[k];

  // Layers in front of the wall, split at the toe's top.
  std::vector<Erddruck_Schicht> schichten;
  const double d_t = W.wz[4] - W.wz[1];
  const bool sporn = std::fabs(W.wy[1] - W.wy[2]) >= EPS;
  bool erste = true;
  for (int i = 0; i < p->Anzahl_Bodenschichten; ++i) {
    const WSM_Bodenschicht& b = p->Bodenschichten[i];
    if (erste && b.Unterkante <= g.d17) continue;
    const double delta_p = Bit(b.Vorgaben, 6) ? b.Delta_p : -1.0;
    Erddruck_Schicht s = Schicht_Aus(b);
    s.gamma = b.Gamma * f_red;
    s.gamma_auftrieb = b.Gamma_Auftrieb * f_red;
    s.kohaesion = 0.0;
    s.alpha = 0.0;
    s.k_vorgabe = s.k0_vorgabe = Bit(b.Vorgaben, 5) ? b.K_pgh : -1.0;
    const bool oben_erste = erste && b.Unterkante != g.d17;
    const bool teilen = b.Unterkante - b.Dicke < d_t && d_t < b.Unterkante && d_t > g.d17 &&
                        (sporn || (Bit(b.Vorgaben, 6) && std::fabs(b.Delta_p) < EPS));
    if (teilen) {
      Erddruck_Schicht unten = s;
      s.dicke = (oben_erste ? d_t - g.d17 : d_t - b.Unterkante + b.Dicke) * 0.01;
      s.delta_p_phi = 0.0;
      s.delta_vorgabe = 0.0;
      schichten.push_back(s);
      unten.dicke = (b.Unterkante - d_t) * 0.01;
      unten.delta_vorgabe = delta_p;
      unten.delta_p_phi = Rauigkeit_Passiv(p->Wandbeschaffenheit, b.Phi);
      schichten.push_back(unten);
    } else {
      s.dicke = (oben_erste ? b.Unterkante - g.d17 : b.Dicke) * 0.01;
      s.delta_p_phi = 0.0;
      s.delta_vorgabe = delta_p;
      schichten.push_back(s);
    }
    erste = false;
  }
  if (std::fabs(g.d15 - g.d16) >= EPS && Bit(p->Grundwasser_Optionen, 1)) {
    Calc_Stroemungsgefaelle(p, &p->Arbeitswerte.i_erde, &p->Arbeitswerte.i_luft);
    for (auto& s : schichten) s.gamma_auftrieb += 10.0 * p->Arbeitswerte.i_luft;
  }

  // Loads in front of the wall.
  std::vector<Erddruck_Auflast> lasten;
  const double boden = std::max(W.anzahl_luft > 2 ? W.az[2] : W.wz[2], W.wz[2]);
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i) {
    const WSM_Flaechenlast& l = p->Flaechenlasten[i];
    double f = 1.0;
    if (l.Ort != 0 || !Faktor_Fuer(LF_LINIENLAST_BASIS + i, keys, factors, n, &f)) continue;
    Erddruck_Auflast a = Last_Aus(p, l, f * f_red);
    a.x_anfang = l.ya * 0.01;
    a.x_ende = l.Laenge_gegeben ? (l.ya + l.l) * 0.01 : -0.01;
    a.z_last = (W.wz[4] + h_g - boden + l.Tiefe) * 0.01;
    lasten.push_back(a);
  }
  Setze_Listen(pr, lasten, {}, schichten);
  pr->aktivanteil = 1.0;
  pr->erdwiderstand_verfahren = p->Passiv_Verfahren;
  pr->z_oben = (h_g + g.d17) * 0.01;
  pr->k_min_vorgabe = 0.0;
  pr->faktor_min = 1.0;
  pr->z_wasser = (h_g + g.d16) * 0.01;

  Erddruck_Abschnitt** abschnitte = &set->abschnitte_luft[k];
  std::int32_t* count = &set->anzahl_abschnitte_luft[k];
  Sections_Leeren(abschnitte, count);
  double f = 1.0;
  if (Faktor_Fuer(LF_EIGENGEWICHT_BODEN, keys, factors, n, &f)) *count = Calc_Erddruck_Verteilung(0, pr, &v, abschnitte);
  Auflasten_Summieren(0, 0, pr, &v, abschnitte, count, &set->hilfsabschnitte_luft, &set->anzahl_hilfsabschnitte_luft);
  if (situation >= 0) {
    double gamma = 0.0;
    if (p->Grundbaunorm == 1 && situation < 3)
      gamma = p->Widerstandsbeiwerte_2005[0][situation];
    else if (p->Grundbaunorm == 2 && situation < TSB_SITUATIONEN)
      gamma = p->Teilsicherheitsbeiwerte.Gamma_Widerstand[4 * TSB_SITUATIONEN + situation];
    if (gamma > 0.0) Scale_Erddruck_Ordinaten(1.0 / gamma, *count, *abschnitte);
  }
  return 0;
}

int Calc_Erddruck_Lastfaelle_Standsicherheit(WSM_Projekt* p, Erddruck_Lastfaelle* set, int /*reserviert*/) {
  const WSM_Geometrie& g = p->Geometrie;
  const double hoehe = g.d1 + g.d2 + g.d3 + (g.d6 > 0.0 ? g.d6 : 0.0);
  if (p->Anzahl_Bodenschichten < 1 || !p->Bodenschichten) return 0;  // no soil, no earth pressure
  Prepare(p);
  Update_Erddruck_Wandgeometrie(p);

  // Earth side.
  const bool wasser = Wasser_Vorhanden(g, hoehe);
  std::vector<int> lasten;
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i)
    if (Is_Linienlast_Wirksam(p, i)) lasten.push_back(i);
  int n = 1 + (wasser ? 1 : 0) + static_cast<int>(lasten.size());
  if (n > 1) ++n;
  Create_Erddruck_Lastfaelle_Seite(set, 1, n);
  // Key lists sized to the cases, so no number of loads overflows them.
  std::vector<int> einzeln(1), sammel;
  std::vector<double> faktoren(n, 1.0);
  double h_g = 0.0;
  int k = 0;
  auto fall = [&](int key, const char* name) {
    einzeln[0] = key;
    sammel.push_back(key);
    Name_Setzen(set->namen_erde[k], name);
    if (k > 0) Prepare(p);
    Calc_Erddruck_Erdseite_Standsicherheit(p, k, einzeln.data(), faktoren.data(), 1, set, &h_g);
    Resultierende_Erde(set, k, h_g);
    ++k;
  };
  fall(LF_EIGENGEWICHT_BODEN, "Eigengewicht");
  if (wasser) fall(LF_WASSERUEBERDRUCK, "Wasserüberdruck");
  for (int i : lasten) fall(LF_LINIENLAST_BASIS + i, p->Flaechenlasten[i].Name);
  if (k > 1) {
    Name_Setzen(set->namen_erde[k], "Überlagerung");
    Prepare(p);
    Calc_Erddruck_Erdseite_Standsicherheit(p, k, sammel.data(), faktoren.data(), k, set, &h_g);
    Resultierende_Erde(set, k, h_g);
  }

  // Air side.
  if (!Bit(p->Passiv_Optionen, 0) || !(g.d1 + g.d2 + g.d3 > g.d17)) return 0;
  std::vector<int> vorne;
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i)
    if (p->Flaechenlasten[i].Ort == 0) vorne.push_back(i);
  int n_luft = 1 + static_cast<int>(vorne.size());
  if (n_luft > 1) ++n_luft;
  Create_Erddruck_Lastfaelle_Seite(set, 0, n_luft);
  sammel.clear();
  faktoren.assign(n_luft, 1.0);
  auto luftfall = [&](int fall_k, const int* keys, int anzahl, const char* name) {
    Name_Setzen(set->namen_luft[fall_k], name);
    Prepare(p);
    p->Erddruck_Einstellungen_Arbeit.z_fuss += h_g * 0.01;
    if (W.wz[7] < 0.0) p->Erddruck_Einstellungen_Arbeit.z_fuss += W.wz[7] * 0.01;
    Calc_Erddruck_Luftseite_Standsicherheit(p, fall_k, keys, faktoren.data(), anzahl, -1, set, h_g, 1.0);
    double eh = 0.0, ev = 0.0, y = 0.0, z = 0.0;
    Calc_Erddruck_Resultierende(&eh, &ev, &y, &z, set->anzahl_abschnitte_luft[fall_k], set->abschnitte_luft[fall_k]);
    set->eh_luft[fall_k] = eh;
    set->ev_luft[fall_k] = ev;
    set->z_luft[fall_k] = z * 100.0 - W.wz[4] - h_g;
    set->y_luft[fall_k] = 0.0;
  };
  k = 0;
  auto einzelfall = [&](int key, const char* name) {
    einzeln[0] = key;
    sammel.push_back(key);
    luftfall(k++, einzeln.data(), 1, name);
  };
  einzelfall(LF_EIGENGEWICHT_BODEN, "Eigengewicht");
  for (int i : vorne) einzelfall(LF_LINIENLAST_BASIS + i, p->Flaechenlasten[i].Name);
  if (k > 1) luftfall(k, sammel.data(), k, "Überlagerung");
  return 0;
}
