// Earth-pressure load cases of the internal stability (see erddruck_innen.h).
#include "stelvo/wall/erddruck_innen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/runtime/angles.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/core/alloc.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/wall/erddruck_geometrie.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "stelvo/wall/erddruck_profilbau.h"
#include "stelvo/wall/gleitkeil.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/nachweis_eintraege.h"

namespace {

// Runs at the start of a new set of stem load cases; null means that nothing is called. The stem's
// calculation in this file takes one path for single load cases and one for the combinations of a
// check, and both go through Geometrie_Stamm and then the same two case functions.
void (*lastfaelle_neu_hook)() = nullptr;

}  // namespace

using namespace erddruck_bau;

namespace {

// Codes of the reinforced-concrete kinds in the order they are computed.
constexpr std::int32_t BEMESSUNG_CODES[] = {
    BM_DIN1045_BEMESSUNG, BM_DIN1045_RISS,      BM_DIN1045_SCHWINGBREITE, BM_DIN1045_1_BEMESSUNG,
    BM_DIN1045_1_RISS,    BM_DIN1045_1_ERMUEDUNG, BM_DIN1045_1_SPANNUNG, BM_EC2_BEMESSUNG,
    BM_EC2_RISS,          BM_EC2_ERMUEDUNG,     BM_EC2_SPANNUNG,          BM_FB102_BEMESSUNG,
    BM_FB102_RISS,        BM_FB102_ERMUEDUNG,   BM_FB102_SPANNUNG,        BM_VERFORMUNG,
};

// Writes the height of the back face into the project's own settings, not the working copy of the
// external checks, and refreshes the outline the case functions read. It needs at least one soil
// layer.
void Geometrie_Stamm(WSM_Projekt* p) {
  Update_Erddruck_Geometrie(p, &p->Erddruck_Einstellungen, &p->Bodenschichten[0], p->Anzahl_Bermen, p->Bermen, 0);
  Update_Erddruck_Wandgeometrie(p);
}

// Resistance in front of the stem needs the option in bit 0 and ground that reaches above the
// toe's top, which lies d3 below the crest.
bool Luftseite_Genommen(const WSM_Projekt* p) {
  return Bit(p->Passiv_Optionen, 0) && p->Geometrie.d3 > p->Geometrie.d17;
}

void Resultierende_Erde(Erddruck_Lastfaelle* set, int k) {
  const Erddruck_Wandgeometrie& w = Get_Erddruck_Wandgeometrie();
  double eh = 0.0, ev = 0.0, y = 0.0, z = 0.0;
  Calc_Erddruck_Resultierende(&eh, &ev, &y, &z, set->anzahl_abschnitte_erde[k], set->abschnitte_erde[k]);
  set->eh_erde[k] = -eh;
  set->ev_erde[k] = ev;
  // No terrain height is subtracted here, unlike on the external side, because the stem's profile
  // begins at the crown. A resultant at z = 2.0 m with w.wz[4] = 400 is stored as -200.
  set->z_erde[k] = z * 100.0 - w.wz[4];
  set->y_erde[k] = y * 100.0 + w.wy[5];
}

void Resultierende_Luft(Erddruck_Lastfaelle* set, int k) {
  const Erddruck_Wandgeometrie& w = Get_Erddruck_Wandgeometrie();
  double eh = 0.0, ev = 0.0, y = 0.0, z = 0.0;
  Calc_Erddruck_Resultierende(&eh, &ev, &y, &z, set->anzahl_abschnitte_luft[k], set->abschnitte_luft[k]);
  set->eh_luft[k] = eh;
  set->ev_luft[k] = ev;
  set->z_luft[k] = z * 100.0 - w.wz[4];
  set->y_luft[k] = (w.wy[2] + w.wy[3]) * 0.5;  // middle of the stem's front face
}

void Name_Setzen(char* ziel, int laenge, const char* text) { std::snprintf(ziel, laenge, "%s", text); }

// The terrain records of the whole terrain behind the crown: one per berm,
// and the slope behind the berms starting d13 behind the last berm's slope
// (the library reads the records as consecutive segments).
std::vector<Erddruck_Gelaendeabschnitt> Gelaende_Ab_Krone(const WSM_Projekt* p) {
  const WSM_Bodenschicht& erste = p->Bodenschichten[0];
  std::vector<Erddruck_Gelaendeabschnitt> out;
  auto satz = [&](double a, double w, double r) {
    Erddruck_Gelaendeabschnitt s;
    Init_Erddruck_Gelaendeabschnitt(&s, nullptr);
    s.berme = a;
    s.boeschung_breite = w;
    s.boeschung_hoehe = r;
    s.phi_boeschung = erste.Phi;
    s.gamma_boeschung = erste.Gamma;
    return s;
  };
  // The section line stands at the crown itself, so the berms enter at their full width and no
  // record has to be cut.
  for (int j = 0; j < p->Anzahl_Bermen; ++j) {
    const WSM_Berme& b = p->Bermen[j];
    out.push_back(satz(b.Bermenbreite * 0.01, b.Boeschungsbreite * 0.01, b.Boeschungshoehe * 0.01));
  }
  const double d12 = p->Geometrie.d12;
  if (d12 != 0.0) out.push_back(satz(p->Geometrie.d13 * 0.01, 100.0, 100.0 * std::tan(d12 / DEG_PER_RAD)));
  return out;
}

std::vector<Erddruck_Schicht> Schichten_Erdseite(const WSM_Projekt* p) {
  const WSM_Geometrie& g = p->Geometrie;
  const double rau = Rauigkeit_Aktiv(p->Wandbeschaffenheit);
  // Same formula as Wandneigung_alpha, so the layers lean exactly as the back face in the derived
  // geometry does.
  const double neigung = -Rad_To_Deg(std::atan2(g.d10, Stem_Back_Face_Height(g)));
  std::vector<Erddruck_Schicht> out;
  for (int i = 0; i < p->Anzahl_Bodenschichten; ++i) {
    const WSM_Bodenschicht& b = p->Bodenschichten[i];
    Erddruck_Schicht s = Schicht_Aus(b);
    s.dicke = b.Dicke * 0.01;
    s.alpha = neigung;
    s.delta_a_phi = rau;
    s.delta_vorgabe = Bit(b.Vorgaben, 0) ? b.Delta_a : -1.0;
    s.k_vorgabe = s.k0_vorgabe = Bit(b.Vorgaben, 1) ? b.K_agh : -1.0;
    out.push_back(s);
  }
  return out;
}

// The layers in front of the stem: the first whose bottom reaches the ground
// in front and all below it.
std::vector<Erddruck_Schicht> Schichten_Luftseite(const WSM_Projekt* p, double f_red) {
  const double d17 = p->Geometrie.d17;
  std::vector<Erddruck_Schicht> out;
  for (int i = 0; i < p->Anzahl_Bodenschichten; ++i) {
    const WSM_Bodenschicht& b = p->Bodenschichten[i];
    if (out.empty() && b.Unterkante < d17) continue;
    Erddruck_Schicht s = Schicht_Aus(b);
    // A layer starting at or below the ground in front counts whole, the one cut by it with its
    // lower part: a layer from 0 to 250 with d17 = 100 gives 1.5 m.
    s.dicke = (d17 <= b.Unterkante - b.Dicke ? b.Dicke : b.Unterkante - d17) * 0.01;
    s.gamma = b.Gamma * f_red;
    s.gamma_auftrieb = b.Gamma_Auftrieb * f_red;
    s.kohaesion = 0.0;
    s.alpha = 0.0;
    s.delta_p_phi = Rauigkeit_Passiv(p->Wandbeschaffenheit, b.Phi);
    s.delta_vorgabe = Bit(b.Vorgaben, 6) ? b.Delta_p : -1.0;
    s.k_vorgabe = s.k0_vorgabe = Bit(b.Vorgaben, 5) ? b.K_pgh : -1.0;
    out.push_back(s);
  }
  return out;
}

}  // namespace

// Replaces the horizontal pressure by one trapezoid of the same resultant over the same height,
// with twice the ordinate at the bottom. Since (e + 2e) / 2 * h must equal the area, e is two
// thirds of area / h: 30 kN/m over 4 m give 5 at the top and 10 at the bottom, and 7.5 * 4 is 30
// again. An empty list or one without height stays as it is.
void Umlagern_Trapezfoermig(Erddruck_Abschnitt** sections, std::int32_t* count) {
  const int n = *count;
  if (n < 1 || !*sections) return;
  Erddruck_Abschnitt* a = *sections;
  double flaeche = 0.0;
  for (int i = 0; i < n; ++i) flaeche += (a[i].z_unten - a[i].z_oben) * (a[i].e_h_oben + a[i].e_h_unten) * 0.5;
  const double hoehe = a[n - 1].z_unten - a[0].z_oben;
  if (std::fabs(hoehe) < EPS) return;
  const double e = flaeche * 0.6666666666666666 / hoehe;
  // The first section takes over the lower end of the last one, so these values must be copied
  // before the others are released.
  a[0].z_unten = a[n - 1].z_unten;
  a[0].sigma_unten = a[n - 1].sigma_unten;
  a[0].e_h_oben = e;
  a[0].e_h_unten = 2.0 * e;
  // Releases what sections 1 to n - 1 hold; the array itself stays with the caller, who then finds
  // one section in it.
  for (int i = 1; i < n; ++i) Free_Erddruck_Abschnitt(&a[i]);
  *count = 1;
}

int Calc_Erddruck_Erdseite_Bemessung(WSM_Projekt* p, int k, const int* keys, const double* factors, int n,
                                     Erddruck_Lastfaelle* set) {
  if (k < 0 || k >= set->n_erde) return 1;
  const WSM_Geometrie& g = p->Geometrie;
  // Reads the module's geometry, so Geometrie_Stamm must have run for this project before the
  // first case.
  const Erddruck_Wandgeometrie& w = Get_Erddruck_Wandgeometrie();
  Erddruck_Profil* pr = &set->profile_erde[k];

  std::vector<Erddruck_Schicht> schichten = Schichten_Erdseite(p);
  if (Stroemung_Anwenden(p))
    for (auto& s : schichten) s.gamma_auftrieb += 10.0 * p->Arbeitswerte.i_erde;
  std::vector<Erddruck_Auflast> lasten;
  Verdichtung verdichtung;
  // The loads are placed from the crown with no terrain height, matching the profile that starts
  // there.
  Lasten_Erdseite(p, keys, factors, n, {w.wy[4], 0.0, true}, &lasten, &verdichtung);
  Setze_Listen(pr, lasten, Gelaende_Ab_Krone(p), schichten);
  Setze_Verdichtung(pr, verdichtung);
  // From here on the settings of the internal stability apply, which may ask for another share of
  // active pressure than the external checks.
  pr->aktivanteil = Anteil_Aktiv(p->Erddruckansatz_innen, p->Faktor_F_innen);
  pr->k_min_vorgabe = Bit(p->Erddruck_Optionen, 1) ? p->Mindesterddruckbeiwert : -1.0;
  pr->erdwiderstand_verfahren = p->Passiv_Verfahren;
  pr->c_faktor_passiv = pr->c_faktor_aktiv = pr->faktor_min = 1.0;
  pr->z_wasser = g.d15 * 0.01;

  // The stem is designed for at least the minimum earth pressure (DIN 4085),
  // as the external stability is: a cohesive soil would otherwise leave the
  // upper stem without load.
  Druecke_Erdseite(keys, factors, n, pr, &p->Erddruck_Einstellungen, g.d15 * 0.01, g.d16 * 0.01,
                   p->Arbeitswerte.Wasserwichte_Erde, p->Arbeitswerte.Wasserwichte_Luft,
                   Bit(p->Erddruck_Optionen, 0) ? Umlagern_Trapezfoermig : nullptr, 1, set, k);
  return 0;
}

int Calc_Erddruck_Luftseite_Bemessung(WSM_Projekt* p, int k, const int* keys, const double* factors, int n,
                                      Erddruck_Lastfaelle* set) {
  if (k < 0 || k >= set->n_luft) return 1;
  const WSM_Geometrie& g = p->Geometrie;
  const double f_red = p->f_red_Bemessung;
  Erddruck_Profil* pr = &set->profile_luft[k];
  std::vector<Erddruck_Schicht> schichten = Schichten_Luftseite(p, f_red);
  Stroemung_Luftseite(p, &schichten);
  std::vector<Erddruck_Auflast> lasten;
  Lasten_Luftseite(p, keys, factors, n, 0.0, f_red, &lasten);
  Setze_Listen(pr, lasten, {}, schichten);
  Setze_Luftseite(p, pr, g.d17 * 0.01, g.d16 * 0.01);
  // The front face reaches from the crest down to the toe's top: d3.
  Erddruck_Vorgaben vorn = p->Erddruck_Einstellungen;
  vorn.z_fuss = g.d3 * 0.01;
  Druecke_Luftseite(keys, factors, n, pr, &vorn, set, k);
  return 0;
}

void Set_Erddruck_Lastfaelle_Neu_Hook(void (*hook)()) { lastfaelle_neu_hook = hook; }

int Calc_Erddruck_Lastfaelle_Bemessung(WSM_Projekt* p, Erddruck_Lastfaelle* set) {
  const WSM_Geometrie& g = p->Geometrie;
  const double hoehe = g.d1 + g.d2 + g.d3 + (g.d6 > 0.0 ? g.d6 : 0.0);
  // Called ahead of the test for soil, so it also runs when no load cases are built.
  if (lastfaelle_neu_hook) lastfaelle_neu_hook();
  if (p->Anzahl_Bodenschichten < 1 || !p->Bodenschichten) return 0;  // no soil, no earth pressure
  // Once is enough for the whole series: the stem's cases add no terrain height to the settings,
  // so nothing has to be reset between them.
  Geometrie_Stamm(p);

  // Earth side: every load behind the wall acts on the stem.
  std::vector<Einzelfall> erde{
      {LF_EIGENGEWICHT_BODEN,
       Bit(p->Erddruck_Optionen, 0) ? "Eigengewicht umgelagert nach DIN 4085:1987-02" : "Eigengewicht"}};
  if (Wasser_Vorhanden(g, hoehe)) erde.push_back({LF_WASSERUEBERDRUCK, "Wasserüberdruck"});
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i)
    if (p->Flaechenlasten[i].Ort != 0) erde.push_back({LF_LINIENLAST_BASIS + i, p->Flaechenlasten[i].Name});
  Create_Erddruck_Lastfaelle_Seite(set, 1, Fallzahl(erde), ERDDRUCK_LASTFALL_NAME_LANG);
  Fallreihe(erde, [&](int k, const int* keys, const double* faktoren, int n, const char* name) {
    Name_Setzen(set->namen_erde[k], ERDDRUCK_LASTFALL_NAME_LANG, name);
    Calc_Erddruck_Erdseite_Bemessung(p, k, keys, faktoren, n, set);
    Resultierende_Erde(set, k);
  });

  // Air side.
  Create_Erddruck_Lastfaelle_Seite(set, 0, 0);
  if (!Luftseite_Genommen(p)) return 0;
  const std::vector<Einzelfall> luft = Einzelfaelle_Luftseite(p);
  Create_Erddruck_Lastfaelle_Seite(set, 0, Fallzahl(luft));
  Fallreihe(luft, [&](int k, const int* keys, const double* faktoren, int n, const char* name) {
    Name_Setzen(set->namen_luft[k], ERDDRUCK_LASTFALL_NAME, name);
    Calc_Erddruck_Luftseite_Bemessung(p, k, keys, faktoren, n, set);
    Resultierende_Luft(set, k);
  });
  return 0;
}

int Calc_Bemessung_Lastkollektiv_Erddruck(WSM_Projekt* p, std::int32_t code) {
  Bemessung_Eintrag* e = Get_Bemessung_Eintrag(p, code);
  if (!e || e->anzahl <= 0 || !e->lastkollektive) return 0;
  if (p->Anzahl_Bodenschichten < 1 || !p->Bodenschichten) return 0;
  const int n = e->anzahl;
  Erddruck_Lastfaelle* set = &e->erddruck;
  Create_Erddruck_Lastfaelle(set, n);
  Geometrie_Stamm(p);
  for (int i = 0; i < n; ++i) {
    const Lastkollektiv_Satz& lk = e->lastkollektive[i];
    // A negative count is treated as a combination without loads.
    const int anzahl = std::max(lk.anzahl, 0);
    std::snprintf(set->namen_erde[i], ERDDRUCK_LASTFALL_NAME, "Lfk %d", i);
    Calc_Erddruck_Erdseite_Bemessung(p, i, lk.lastfall, lk.faktor, anzahl, set);
    Resultierende_Erde(set, i);
    const int s = lk.situation;
    // Bit 0 switches the resistance on in general, bit s + 1 for the combination's design
    // situation: situation 2 needs bit 3. The limit on s keeps the bit number within a 32-bit
    // word. Where the test fails, the air-side entry stays as it was created.
    if (Luftseite_Genommen(p) && s >= 0 && s < 30 && Bit(p->Passiv_Optionen, s + 1)) {
      std::snprintf(set->namen_luft[i], ERDDRUCK_LASTFALL_NAME, "Lfk %d", i);
      Calc_Erddruck_Luftseite_Bemessung(p, i, lk.lastfall, lk.faktor, anzahl, set);
      Resultierende_Luft(set, i);
    }
  }
  return 0;
}

// Kinds that have no entry or no combinations return at once, so the list can be run through
// whatever the project checks.
void Calc_Bemessung_Lastkollektive(WSM_Projekt* p) {
  for (std::int32_t code : BEMESSUNG_CODES) Calc_Bemessung_Lastkollektiv_Erddruck(p, code);
}

// Computes the slip wedge from layers as the earth-pressure library divides them. Without a
// profile it builds that of the vertical section, which also prepares the working settings used
// below. The profile is released at the end in either case, so a caller must not use the lists of
// one it passed in afterwards.
void Calc_Gleitkeil_Aus_Profil(WSM_Projekt* p, Erddruck_Profil* profil) {
  Erddruck_Profil eigenes{};
  if (!profil) {
    if (p->Anzahl_Bodenschichten < 1 || !p->Bodenschichten) return;
    Build_Erdseite_Profil_Lotrecht(p, &eigenes);
    profil = &eigenes;
  }
  const int n = Get_Erddruck_Schichtgrenzen(1, profil, &p->Erddruck_Einstellungen_Arbeit, 0, 0);
  std::vector<WSM_Bodenschicht> schichten(std::max(n, 0));
  // This refers to data inside the library's module, so the loop has to finish copying, wall
  // friction included, before Release_Erddruck_Modul.
  const Erddruck_Profil& grenzen = Get_Erddruck_Modul()->profil;
  double tiefe = 0.0;
  for (int i = 0; i < n; ++i) {
    const Erddruck_Schicht& s = grenzen.schichten[i];
    WSM_Bodenschicht& b = schichten[i];
    b = WSM_Bodenschicht{};
    b.Nummer = i;
    b.Dicke = s.dicke * 100.0;
    // Lower edges are summed from the thicknesses: layers of 100 and 150 cm end at 100 and 250.
    tiefe += b.Dicke;
    b.Unterkante = tiefe;
    b.Phi = s.phi;
    b.Gamma = s.gamma;
    b.Gamma_Auftrieb = s.gamma_auftrieb;
    b.Kohaesion = s.kohaesion;
    b.Vorgaben = 1;  // the wall friction the library used
    b.Delta_a = Calc_Erddruck_Wandreibung(1, &s);
  }
  Release_Erddruck_Modul();
  if (n > 0) Calc_Gleitkeil_Geometrie(p, schichten.data(), n, GLEITKEIL_KRONE);
  Free_Erddruck_Profil(profil);
}
