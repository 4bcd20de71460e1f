// Earth-pressure load cases of the external stability (see erddruck_aussen.h).
#include "stelvo/wall/erddruck_aussen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/runtime/angles.h"
#include "stelvo/boden/erddruck_auflast.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/erddruck_summe.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/boden/erddruck_wasser.h"
#include "stelvo/core/alloc.h"
#include "stelvo/geometry/geotools.h"
#include "stelvo/wall/bodenkoerper.h"
#include "stelvo/wall/erddruck_geometrie.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "stelvo/wall/erddruck_ordinaten.h"
#include "stelvo/wall/erddruck_profilbau.h"
#include "stelvo/wall/gleitkeil.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/wall_outline.h"

using namespace erddruck_bau;

namespace {

// Holds the corners and terrain of one wall for the external checks and, through
// Get_Erddruck_Wandgeometrie, for the stem's cases. Update_Erddruck_Wandgeometrie fills it from
// the project; the profile functions then cut terrain and layers with it, and the Store functions
// shift the library's resultants by it. A case run before that update would use the corners of the
// wall computed last, or zeros.
Erddruck_Wandgeometrie W{};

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
    // The section line crosses the level stretch of berm j, so the record takes the rest of it and
    // the whole slope. A berm of 200 cm with a slope 300 cm wide and L = 50 gives 1.5 m level and
    // 3.0 m of slope. The height h_g keeps the sum of the slopes already passed.
    if (L < s + b.Bermenbreite) {
      out->push_back(satz(s + b.Bermenbreite - L, b.Boeschungsbreite, b.Boeschungshoehe));
      break;
    }
    if (L < s + b.Bermenbreite + b.Boeschungsbreite) {
      // Points 2j+1 and 2j+2 of the terrain line bound slope j. With L = 350 in the same example,
      // 150 cm of the slope remain, rising from z and not from the berm. The height above the
      // crown is then taken from z and replaces the sum.
      const double z = Gelaende_Hoehe_Bei(W.wy[4] + L, 2 * j + 1, 2 * j + 2);
      out->push_back(satz(0.0, s + b.Bermenbreite + b.Boeschungsbreite - L, W.tz[2 * j + 2] - z));
      *h_g = z - W.wz[4];
      break;
    }
    s += b.Bermenbreite + b.Boeschungsbreite;
    *h_g += b.Boeschungshoehe;
  }
  // After an early exit s stops in front of berm j, and the loop from k = j below adds that berm
  // whole. With the line behind the last berm, j equals the number of berms and s is already the
  // full length.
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
  // The records count from the section line, the start of the slope from P4. With a berm of 200 +
  // 300 cm, d13 = 100 and L = 50 the records cover 4.5 m, and (600 - 50) * 0.01 - 4.5 leaves 1.0 m
  // level. The lower bound 0 applies where the line already stands on the slope.
  b.berme = std::max(0.0, (beginn - L) * 0.01 - laenge_records);
  b.boeschung_breite = 100.0;
  b.boeschung_hoehe = 100.0 * std::tan(g.d12 / DEG_PER_RAD);
  out->push_back(b);
  if (beginn < L) {
    // The section line stands on that slope.
    const int m = W.anzahl_gelaende;
    *h_g = Gelaende_Hoehe_Bei(W.wy[4] + L, m - 6, m - 5) - W.wz[4];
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
  // Splitting at the heel's top and at the depth of the slip surface leaves no layer lying across
  // either level. The tests on Unterkante below rely on this, as they give a whole layer one
  // friction angle and one inclination.
  if (ferse) kopien = Split_Bodenschichten_At(kopien, &n, t_ferse);
  if (geneigt && t_gleit > 0.0) kopien = Split_Bodenschichten_At(kopien, &n, t_gleit);
  const double rau = Rauigkeit_Aktiv(p->Wandbeschaffenheit);
  const double alpha = p->Abgeleitet.Wandneigung_alpha;
  for (int i = 0; i < n; ++i) {
    const WSM_Bodenschicht& b = kopien[i];
    Erddruck_Schicht s = Schicht_Aus(b);
    // The profile begins at the terrain on the section line, so the top layer is thickened by h_g:
    // 300 cm with h_g = 50 become 3.5 m. Unterkante stays measured from the crown.
    s.dicke = (b.Dicke + (i == 0 && h_g > 0.0 ? h_g : 0.0)) * 0.01;
    double faktor = rau, delta = -1.0, neigung = 0.0;
    if (!geneigt) {
      const bool ueber_ferse = ferse && b.Unterkante <= t_ferse;
      const bool geneigte_wand = !ferse && std::fabs(alpha) >= EPS;
      // Above the heel the vertical section runs through soil, so the pressure is inclined like
      // the slope d12 and not by the wall's roughness. A leaning back face without a heel is
      // treated the same way.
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
    // Values given in the project win over the choice by position: bit 0 brings the friction
    // angle, bit 1 one coefficient for both active pressure and pressure at rest.
    s.delta_vorgabe = Bit(b.Vorgaben, 0) ? b.Delta_a : delta;
    s.alpha = neigung;
    s.k_vorgabe = s.k0_vorgabe = Bit(b.Vorgaben, 1) ? b.K_agh : -1.0;
    out->push_back(s);
  }
  QMUFree(QMU_TAG, kopien);
}

void Name_Setzen(char* ziel, const char* text) { std::snprintf(ziel, ERDDRUCK_LASTFALL_NAME, "%s", text); }

}  // namespace

// Sets z_fuss afresh to the full wall height, which removes the h_g an earlier case added. The
// first soil layer is addressed directly, so at least one must exist.
void Prepare_Erddruck_Arbeit(WSM_Projekt* p) {
  Prepare_Erddruck_Geometrie(p, &p->Erddruck_Einstellungen_Arbeit, &p->Bodenschichten[0], p->Anzahl_Bermen,
                             p->Bermen);
}

void Prepare_Erddruck_Luftseite(WSM_Projekt* p, double h_g) {
  Prepare_Erddruck_Arbeit(p);
  p->Erddruck_Einstellungen_Arbeit.z_fuss += h_g * 0.01;
  // With a full height of 4.5 m, h_g = 30 and W.wz[7] = -50 the reference height becomes 4.5 + 0.3
  // - 0.5 = 4.3 m.
  if (W.wz[7] < 0.0) p->Erddruck_Einstellungen_Arbeit.z_fuss += W.wz[7] * 0.01;
}

void Store_Erdseite_Resultierende(Erddruck_Lastfaelle* set, int k, double h_g) {
  double eh = 0.0, ev = 0.0, y = 0.0, z = 0.0;
  Calc_Erddruck_Resultierende(&eh, &ev, &y, &z, set->anzahl_abschnitte_erde[k], set->abschnitte_erde[k]);
  set->eh_erde[k] = -eh;
  set->ev_erde[k] = ev;
  // A resultant at z = 3.0 m with W.wz[4] = 400 and h_g = 20 is stored as 300 - 400 - 20 = -120.
  set->z_erde[k] = z * 100.0 - W.wz[4] - h_g;
  set->y_erde[k] = y * 100.0 + (W.wy[7] - W.wy[1]);
}

void Store_Luftseite_Resultierende(Erddruck_Lastfaelle* set, int k, double h_g) {
  double eh = 0.0, ev = 0.0, y = 0.0, z = 0.0;
  Calc_Erddruck_Resultierende(&eh, &ev, &y, &z, set->anzahl_abschnitte_luft[k], set->abschnitte_luft[k]);
  set->eh_luft[k] = eh;
  set->ev_luft[k] = ev;
  set->z_luft[k] = z * 100.0 - W.wz[4] - h_g;
  set->y_luft[k] = 0.0;
}

const Erddruck_Wandgeometrie& Get_Erddruck_Wandgeometrie() { return W; }

void Update_Erddruck_Wandgeometrie(WSM_Projekt* p) {
  const WSM_Geometrie& g = p->Geometrie;
  // The outline comes first, because both terrain lines are built from its corners.
  Calc_Wall_Outline(40.0, W.wy, W.wz, g);
  W.ty.assign(2 * std::max(p->Anzahl_Bermen, 0) + 8, 0.0);
  W.tz.assign(W.ty.size(), 0.0);
  Calc_Earthside_Terrain(&W.anzahl_gelaende, W.ty.data(), W.tz.data(), W.wy, W.wz, p->Anzahl_Flaechenlasten,
                         p->Flaechenlasten, p->Anzahl_Bermen, p->Bermen, g.d13, g.d12, 50.0);
  Calc_Airside_Terrain(&W.anzahl_luft, W.ay, W.az, W.wy, W.wz, p->Anzahl_Flaechenlasten, p->Flaechenlasten,
                       g.d17);
  if (p->Anzahl_Bodenschichten > 0) {
    WSM_Bodenschicht& letzte = p->Bodenschichten[p->Anzahl_Bodenschichten - 1];
    // This changes the project itself. A last layer ending at 350 with W.wz[4] = 400 gains 50 cm
    // and ends at 400; a second call then finds nothing to add.
    if (letzte.Unterkante < W.wz[4]) {
      letzte.Dicke += W.wz[4] - letzte.Unterkante;
      letzte.Unterkante = W.wz[4];
    }
  }
}

namespace {

// The earth-side profile of a case from the key list (surcharges of the loads
// in it), with the working settings raised by h_G; answers h_G.
double Profil_Erdseite(WSM_Projekt* p, bool geneigt, const int* keys, const double* factors, int n,
                       Erddruck_Profil* pr) {
  const WSM_Geometrie& g = p->Geometrie;
  Erddruck_Vorgaben& v = p->Erddruck_Einstellungen_Arbeit;

  // Section line and terrain behind it.
  double x_s = W.wy[7], L = W.wy[7] - W.wy[4];
  if (geneigt) {
    // Has to run before Schichten_Erdseite, which reads the slip depth and the layers' slip angles
    // from the working values. The section line then stands Gleitfuge_y behind P4 instead of at
    // the heel's end.
    Calc_Gleitkeil_Geometrie(p, p->Bodenschichten, p->Anzahl_Bodenschichten, GLEITKEIL_KRONE);
    const double gy = p->Arbeitswerte.Gleitfuge_y;
    x_s = W.wy[4] + gy;
    if (gy > 0.0) L = gy;
  }
  std::vector<Erddruck_Gelaendeabschnitt> gelaende;
  double h_g = 0.0;
  Gelaende_Hinter(p, L, &gelaende, &h_g);
  v.z_kopf = 0.0;
  // This adds to the value already there, so the settings must be prepared anew before a further
  // case; otherwise h_g would count twice.
  v.z_fuss += h_g * 0.01;
  p->Arbeitswerte.Gelaende_Versatz = -h_g;

  std::vector<Erddruck_Schicht> schichten;
  Schichten_Erdseite(p, geneigt, h_g, &schichten);

  if (Stroemung_Anwenden(p))
    for (auto& s : schichten) s.gamma_auftrieb += 10.0 * p->Arbeitswerte.i_erde;

  std::vector<Erddruck_Auflast> lasten;
  Verdichtung verdichtung;
  Lasten_Erdseite(p, keys, factors, n, {x_s, h_g, false}, &lasten, &verdichtung);
  Setze_Listen(pr, lasten, gelaende, schichten);
  Setze_Verdichtung(pr, verdichtung);
  pr->aktivanteil = Anteil_Aktiv(p->Erddruckansatz_aussen, p->Faktor_F_aussen);
  pr->k_min_vorgabe = Bit(p->Erddruck_Optionen, 1) ? p->Mindesterddruckbeiwert : -1.0;
  pr->erdwiderstand_verfahren = p->Passiv_Verfahren;
  pr->c_faktor_passiv = pr->c_faktor_aktiv = pr->faktor_min = 1.0;
  pr->z_wasser = (g.d15 + h_g) * 0.01;
  return h_g;
}

}  // namespace

int Calc_Erddruck_Erdseite_Standsicherheit(WSM_Projekt* p, int k, const int* keys, const double* factors, int n,
                                           Erddruck_Lastfaelle* set, double* h_g_out) {
  if (k >= set->n_erde || k < 0) return 1;
  const WSM_Geometrie& g = p->Geometrie;
  Erddruck_Profil* pr = &set->profile_erde[k];
  const bool geneigt = Bit(p->Gleitflaechen_Aussen, 0);
  // Building the profile also raises the working settings that the pressure calculation reads
  // next, so the two calls cannot change places. The water depths passed below carry the same h_g.
  const double h_g = Profil_Erdseite(p, geneigt, keys, factors, n, pr);
  Druecke_Erdseite(keys, factors, n, pr, &p->Erddruck_Einstellungen_Arbeit, (g.d15 + h_g) * 0.01,
                   (g.d16 + h_g) * 0.01, p->Arbeitswerte.Wasserwichte_Erde, p->Arbeitswerte.Wasserwichte_Luft,
                   nullptr, geneigt ? 0 : 1, set, k);
  *h_g_out = h_g;
  return 0;
}

void Build_Erdseite_Profil_Lotrecht(WSM_Projekt* p, Erddruck_Profil* pr) {
  Prepare_Erddruck_Arbeit(p);
  Update_Erddruck_Wandgeometrie(p);
  Profil_Erdseite(p, false, nullptr, nullptr, 0, pr);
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
    // A layer is split where the toe's top lies inside it and below the ground in front. The upper
    // part gets no wall friction, the lower part the given angle or the wall's roughness. A first
    // layer from 0 to 400 with d17 = 100 and d_t = 300 gives 2.0 m above and 1.0 m below.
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
  Stroemung_Luftseite(p, &schichten);

  std::vector<Erddruck_Auflast> lasten;
  Lasten_Luftseite(p, keys, factors, n, h_g, f_red, &lasten);
  Setze_Listen(pr, lasten, {}, schichten);
  Setze_Luftseite(p, pr, (h_g + g.d17) * 0.01, (h_g + g.d16) * 0.01);
  Druecke_Luftseite(keys, factors, n, pr, &v, set, k);
  Erddruck_Abschnitt** abschnitte = &set->abschnitte_luft[k];
  std::int32_t* count = &set->anzahl_abschnitte_luft[k];
  if (situation >= 0) {
    // The factor stays 0 for other standards and for situations outside the tables, and the
    // pressures then remain undivided. With a factor of 1.4 an ordinate of 70 becomes 50.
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
  Prepare_Erddruck_Arbeit(p);
  Update_Erddruck_Wandgeometrie(p);

  // Earth side.
  std::vector<Einzelfall> erde{{LF_EIGENGEWICHT_BODEN, "Eigengewicht"}};
  if (Wasser_Vorhanden(g, hoehe)) erde.push_back({LF_WASSERUEBERDRUCK, "Wasserüberdruck"});
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i)
    if (Is_Linienlast_Wirksam(p, i)) erde.push_back({LF_LINIENLAST_BASIS + i, p->Flaechenlasten[i].Name});
  Create_Erddruck_Lastfaelle_Seite(set, 1, Fallzahl(erde));
  double h_g = 0.0;
  Fallreihe(erde, [&](int k, const int* keys, const double* faktoren, int n, const char* name) {
    Name_Setzen(set->namen_erde[k], name);
    // Case 0 uses the settings prepared above. Later cases must start from the bare wall height
    // again: 4.5 m with h_g = 50 is raised to 5.0 m, and without the reset the next case would
    // reach 5.5 m.
    if (k > 0) Prepare_Erddruck_Arbeit(p);
    Calc_Erddruck_Erdseite_Standsicherheit(p, k, keys, faktoren, n, set, &h_g);
    Store_Erdseite_Resultierende(set, k, h_g);
  });

  // Air side, on the terrain height of the last earth-side case.
  if (!Bit(p->Passiv_Optionen, 0) || !(g.d1 + g.d2 + g.d3 > g.d17)) return 0;
  const std::vector<Einzelfall> luft = Einzelfaelle_Luftseite(p);
  Create_Erddruck_Lastfaelle_Seite(set, 0, Fallzahl(luft));
  Fallreihe(luft, [&](int k, const int* keys, const double* faktoren, int n, const char* name) {
    Name_Setzen(set->namen_luft[k], name);
    Prepare_Erddruck_Luftseite(p, h_g);
    Calc_Erddruck_Luftseite_Standsicherheit(p, k, keys, faktoren, n, -1, set, h_g, 1.0);
    Store_Luftseite_Resultierende(set, k, h_g);
  });
  return 0;
}
