// Pieces of the soil profiles of the wall's earth-pressure load cases (see
// erddruck_profilbau.h).
#include "stelvo/wall/erddruck_profilbau.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/angles.h"
#include "stelvo/boden/erddruck_auflast.h"
#include "stelvo/boden/erddruck_summe.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/boden/erddruck_wasser.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/geometry/geotools.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/wall/erddruck_geometrie.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/wall_outline.h"

namespace erddruck_bau {

namespace {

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

// Coefficient kind of a load that runs on without end: that of a uniform
// surcharge. The library ends a block at the far edge where it presses most
// and spreads it like a bounded one, so a block keeps the kind of a bounded
// load.
int Beiwert_Art_Ohne_Ende(const WSM_Flaechenlast& l) { return l.Blocklast_gegeben ? 0 : 1; }

}  // namespace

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

double Rauigkeit_Aktiv(int beschaffenheit) {
  switch (beschaffenheit) {
    case 1:
    case 2: return 2.0 / 3.0;
    case 3: return 1.0 / 3.0;
    default: return 0.0;
  }
}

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

// Every value from the library defaults, then those of the case.
void Setze_Listen(Erddruck_Profil* pr, const std::vector<Erddruck_Auflast>& lasten,
                  const std::vector<Erddruck_Gelaendeabschnitt>& gelaende, const std::vector<Erddruck_Schicht>& schichten) {
  Free_Erddruck_Profil(pr);
  Create_Erddruck_Profil(pr, static_cast<int>(lasten.size()), static_cast<int>(gelaende.size()),
                         static_cast<int>(schichten.size()), nullptr);
  std::copy(lasten.begin(), lasten.end(), pr->auflasten);
  std::copy(gelaende.begin(), gelaende.end(), pr->gelaende);
  std::copy(schichten.begin(), schichten.end(), pr->schichten);
}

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

double Gelaende_Hoehe_Bei(double x, int seg_a, int seg_b) {
  const Erddruck_Wandgeometrie& w = Get_Erddruck_Wandgeometrie();
  const double l1x[2] = {w.ty[seg_a], w.ty[seg_b]}, l1z[2] = {w.tz[seg_a], w.tz[seg_b]};
  const double l2x[2] = {x, x}, l2z[2] = {0.0, 100.0};
  double xs = x, zs = w.tz[seg_a];
  Line_Intersection_Param(&xs, &zs, l1x, l1z, l2x, l2z);
  return zs;
}

void Lasten_Erdseite(const WSM_Projekt* p, const int* keys, const double* factors, int n, const Lastbezug& bezug,
                     std::vector<Erddruck_Auflast>* out, Verdichtung* verdichtung) {
  const WSM_Geometrie& g = p->Geometrie;
  const Erddruck_Wandgeometrie& w = Get_Erddruck_Wandgeometrie();
  const double x_s = bezug.x_s, h_g = bezug.h_g;
  const int letzter = w.anzahl_gelaende - 5;  // the last point of the terrain surface
  const bool eben = p->Anzahl_Bermen == 0 && g.d12 == 0.0;
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i) {
    double f = 1.0;
    if (!Get_Faktor_Flaechenlast(i, keys, factors, n, &f)) continue;
    const WSM_Flaechenlast& l = p->Flaechenlasten[i];
    const int punkt = Terrain_Load_Reference(l.Ort, p->Anzahl_Bermen);
    // In front of the wall: never beyond the section line.
    if (punkt < 0 || punkt > letzter) continue;
    const double anfang = w.ty[punkt] + l.ya;
    const double hoehe = w.tz[punkt];
    const double ende = l.Laenge_gegeben ? anfang + l.l : w.ty[letzter];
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
          a.beiwert_art = Beiwert_Art_Ohne_Ende(l);
          a.wert_3 = g.d12;
        }
        a.z_last = (w.wz[4] + h_g - z_l) * 0.01;
        out->push_back(a);
      }
    } else {
      // Along the terrain surface, cut at its vertices.
      const double a0 = std::max(anfang, x_s);
      const double e0 = std::min(ende, w.ty[letzter]);
      auto segment_bei = [&](double x) {
        int s = 0;
        while (s + 1 < letzter && w.ty[s + 1] < x) ++s;
        return s;
      };
      std::vector<double> xs{a0};
      for (int v = 1; v <= letzter; ++v)
        if (w.ty[v] > a0 + EPS && w.ty[v] < e0 - EPS) xs.push_back(w.ty[v]);
      xs.push_back(e0);
      int letztes_segment = 0;
      for (std::size_t s = 0; s + 1 < xs.size(); ++s) {
        const double xa = xs[s], xb = xs[s + 1];
        if (xb <= x_s || xb - xa < EPS) continue;
        const int sa = segment_bei(xa), sb = segment_bei(xb);
        const double za = Gelaende_Hoehe_Bei(xa, sa, sa + 1), zb = Gelaende_Hoehe_Bei(xb, sb, sb + 1);
        letztes_segment = segment_bei(0.5 * (xa + xb));
        Erddruck_Auflast a = Last_Aus(p, l, f);
        a.x_anfang = (std::max(xa, x_s) - x_s) * 0.01;
        a.x_ende = (xb - x_s) * 0.01;
        a.z_last = (w.wz[4] - za + h_g) * 0.01;
        a.wert_2 = (za - zb) * 0.01;
        a.wert_3 = bezug.innen ? 0.0 : Rad_To_Deg(-std::atan2(a.wert_2, a.x_ende - a.x_anfang));
        out->push_back(a);
      }
      if (!l.Laenge_gegeben && out->size() > erster_satz) {
        Erddruck_Auflast& a = out->back();
        if (bezug.innen) {
          // Along the line of its segment to 100 m behind the crown, or to the
          // end of the terrain surface when that lies further.
          const double xb = std::max(w.wy[4] + 10000.0, x_s + a.x_ende * 100.0);
          const double za = w.wz[4] + h_g - a.z_last * 100.0;
          a.x_ende = (xb - x_s) * 0.01;
          a.wert_2 = (za - Gelaende_Hoehe_Bei(xb, letztes_segment, letztes_segment + 1)) * 0.01;
          a.beiwert_art = Beiwert_Art_Ohne_Ende(l);
          a.wert_3 = g.d12;
        } else if (std::fabs(a.wert_2) >= EPS) {
          a.x_ende = (a.x_ende - a.x_anfang) * 1000.0 + a.x_ende;
          a.wert_2 *= 1000.0;
        } else {
          a.beiwert_art = Beiwert_Art_Ohne_Ende(l);
          a.wert_3 = g.d12;
          a.x_ende = -1.0;
        }
      }
    }
    if (l.Lasttyp == 3) {
      // Compaction: the load acts through the profile's compaction values
      // (the last such load wins), its records carry no vertical load.
      for (std::size_t s = erster_satz; s < out->size(); ++s) (*out)[s].wert_4 = 0.0;
      verdichtung->last = l.q * f;
      verdichtung->tiefe = l.l * 0.01;
    }
  }
}

void Lasten_Luftseite(const WSM_Projekt* p, const int* keys, const double* factors, int n, double h_g,
                      double f_red, std::vector<Erddruck_Auflast>* out) {
  const Erddruck_Wandgeometrie& w = Get_Erddruck_Wandgeometrie();
  // The ground in front of the toe's end; over the toe a load stands on the
  // toe where that stands out of the ground.
  const double vorn = w.anzahl_luft > 2 ? w.az[2] : w.wz[2];
  const double ueber_dem_sporn = std::max(vorn, w.wz[2]);
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i) {
    const WSM_Flaechenlast& l = p->Flaechenlasten[i];
    double f = 1.0;
    if (l.Ort != 0 || !Get_Faktor_Flaechenlast(i, keys, factors, n, &f)) continue;
    // The earth resistance acts on the toe's end, which stands the toe's
    // length in front of the stem's face: what lies over the toe presses on
    // the toe, the rest is measured from that end.
    const double sporn = w.wy[2] - w.wy[1];
    const Vorlast_Strecke s = Front_Load_Stretch(l, sporn, UNBEGRENZT);
    if (s.Leer()) continue;
    Erddruck_Auflast a = Last_Aus(p, l, f * f_red);
    a.x_anfang = (s.von - sporn) * 0.01;
    a.x_ende = l.Laenge_gegeben ? (s.bis - sporn) * 0.01 : -0.01;
    a.z_last = (w.wz[4] + h_g - (l.ya > sporn ? vorn : ueber_dem_sporn) + l.Tiefe) * 0.01;
    out->push_back(a);
  }
}

// The library's profile keeps the compaction load as the lower bound of the
// minimum-pressure ordinate and its depth as the depth down to which that
// bound holds.
void Setze_Verdichtung(Erddruck_Profil* pr, const Verdichtung& v) {
  pr->e_min_grenze = v.last;
  pr->tiefe_min_zusatz = v.tiefe;
}
void Druecke_Erdseite(const int* keys, const double* factors, int n, const Erddruck_Profil* pr,
                      const Erddruck_Vorgaben* v, double z_erde, double z_luft, double w_erde, double w_luft,
                      void (*umlagern)(Erddruck_Abschnitt**, std::int32_t*), int mindest, Erddruck_Lastfaelle* set,
                      int k) {
  Erddruck_Abschnitt** abschnitte = &set->abschnitte_erde[k];
  std::int32_t* count = &set->anzahl_abschnitte_erde[k];
  Sections_Leeren(abschnitte, count);
  // The design factor scales the vertical stresses with the ordinates, so
  // that the minimum earth pressure of the superposition is formed from
  // design stresses as well: gamma * max(e_a, e_min), not max(gamma * e_a, e_min).
  double f = 1.0;
  if (Get_Faktor_Bodengewicht(keys, factors, n, &f)) {
    *count = Calc_Erddruck_Verteilung(1, pr, v, abschnitte);
    if (umlagern) umlagern(abschnitte, count);
    Multiply_Erddruck_Abschnitte(*count, *abschnitte, f);
  }
  if (Get_Faktor_Lastfall_3(keys, factors, n, &f)) {
    Erddruck_Abschnitt* list = nullptr;
    const int m = Calc_Wasserueberdruck(pr, v, z_erde, z_luft, w_erde, w_luft, &list);
    Multiply_Erddruck_Abschnitte(m, list, f);
    Anhaengen(abschnitte, count, m, &list);
  }
  Auflasten_Summieren(1, mindest, pr, v, abschnitte, count, &set->hilfsabschnitte_erde,
                      &set->anzahl_hilfsabschnitte_erde);
}

void Druecke_Luftseite(const int* keys, const double* factors, int n, const Erddruck_Profil* pr,
                       const Erddruck_Vorgaben* v, Erddruck_Lastfaelle* set, int k) {
  Erddruck_Abschnitt** abschnitte = &set->abschnitte_luft[k];
  std::int32_t* count = &set->anzahl_abschnitte_luft[k];
  Sections_Leeren(abschnitte, count);
  double f = 1.0;
  if (Get_Faktor_Bodengewicht(keys, factors, n, &f)) *count = Calc_Erddruck_Verteilung(0, pr, v, abschnitte);
  Auflasten_Summieren(0, 0, pr, v, abschnitte, count, &set->hilfsabschnitte_luft, &set->anzahl_hilfsabschnitte_luft);
}

void Setze_Luftseite(const WSM_Projekt* p, Erddruck_Profil* pr, double z_oben, double z_wasser) {
  Setze_Verdichtung(pr, {});
  pr->aktivanteil = 1.0;
  pr->erdwiderstand_verfahren = p->Passiv_Verfahren;
  pr->z_oben = z_oben;
  pr->k_min_vorgabe = 0.0;
  pr->faktor_min = 1.0;
  pr->z_wasser = z_wasser;
}

bool Stroemung_Anwenden(WSM_Projekt* p) {
  const WSM_Geometrie& g = p->Geometrie;
  double& w_e = p->Arbeitswerte.Wasserwichte_Erde;
  double& w_l = p->Arbeitswerte.Wasserwichte_Luft;
  w_e = w_l = 10.0;
  if (std::fabs(g.d15 - g.d16) < EPS || !Bit(p->Grundwasser_Optionen, 1)) return false;
  Calc_Stroemungsgefaelle(p, &p->Arbeitswerte.i_erde, &p->Arbeitswerte.i_luft);
  w_e *= 1.0 - p->Arbeitswerte.i_erde;
  w_l *= 1.0 - p->Arbeitswerte.i_luft;
  return true;
}

void Stroemung_Luftseite(WSM_Projekt* p, std::vector<Erddruck_Schicht>* schichten) {
  const WSM_Geometrie& g = p->Geometrie;
  if (std::fabs(g.d15 - g.d16) < EPS || !Bit(p->Grundwasser_Optionen, 1)) return;
  Calc_Stroemungsgefaelle(p, &p->Arbeitswerte.i_erde, &p->Arbeitswerte.i_luft);
  for (auto& s : *schichten) s.gamma_auftrieb += 10.0 * p->Arbeitswerte.i_luft;
}

std::vector<Einzelfall> Einzelfaelle_Luftseite(const WSM_Projekt* p) {
  std::vector<Einzelfall> faelle{{LF_EIGENGEWICHT_BODEN, "Eigengewicht"}};
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i)
    if (p->Flaechenlasten[i].Ort == 0) faelle.push_back({LF_LINIENLAST_BASIS + i, p->Flaechenlasten[i].Name});
  return faelle;
}

int Fallzahl(const std::vector<Einzelfall>& faelle) {
  const int n = static_cast<int>(faelle.size());
  return n > 1 ? n + 1 : n;
}

void Fallreihe(const std::vector<Einzelfall>& faelle,
               const std::function<void(int, const int*, const double*, int, const char*)>& rechne) {
  // Key lists sized to the cases, so no number of loads overflows them.
  std::vector<int> sammel;
  const std::vector<double> faktoren(faelle.size() + 1, 1.0);
  for (const Einzelfall& f : faelle) {
    sammel.push_back(f.key);
    rechne(static_cast<int>(sammel.size()) - 1, &f.key, faktoren.data(), 1, f.name);
  }
  const int k = static_cast<int>(sammel.size());
  if (k > 1) rechne(k, sammel.data(), faktoren.data(), k, "Überlagerung");
}

}  // namespace erddruck_bau
