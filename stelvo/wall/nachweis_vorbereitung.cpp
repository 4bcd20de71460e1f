// Option callbacks of the external-stability checks (see nachweis_vorbereitung.h).
#include "stelvo/wall/nachweis_vorbereitung.h"

#include <cmath>
#include <cstring>

#include "platform/runtime/angles.h"
#include "stelvo/wall/erddruck_geometrie.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/nachweis_ausgabe.h"
#include "stelvo/wall/nachweis_eintraege.h"

namespace {

constexpr double KLEIN = 1e-5;
constexpr int AUSGABE_EINZELSCHNITTGROESSEN = 1 << 4;

// Clears the foundation module's prepared flag and answers the include
// writer to install: the given one with output bit 4, else none.
Nachweis_Include_Schreiber Beginn(WSM_Projekt* p, Nachweis_Include_Schreiber schreiber) {
  p->Fundament.uebernommen = 0;
  return (p->Ausgabe_Ergebnisse & AUSGABE_EINZELSCHNITTGROESSEN) ? schreiber : nullptr;
}

// Inclination of the base underside, degrees.
double Sohlneigung(const WSM_Projekt* p) {
  const WSM_Geometrie& g = p->Geometrie;
  return std::atan(g.d6 / (g.d7 + g.d8 + g.d9 + g.d10 + g.d11)) / RAD_PER_DEG;
}

// The sliding and displacement defaults are applied once to each project
// record: the option records live in it, and reading a project clears them.
constexpr int VORGABEN_GLEITEN = 1, VORGABEN_VERSCHIEBUNG = 2;

bool Erstmals(WSM_Projekt* p, int bit) {
  const bool erstmals = !(p->Nachweisoptionen.vorgaben & bit);
  p->Nachweisoptionen.vorgaben |= bit;
  return erstmals;
}

bool Hat_Abschnitte(const Erddruck_Lastfaelle& a, bool erde, int k) {
  const int n = erde ? a.n_erde : a.n_luft;
  const std::int32_t* anzahl = erde ? a.anzahl_abschnitte_erde : a.anzahl_abschnitte_luft;
  return k >= 0 && k < n && anzahl && anzahl[k] > 0;
}

bool Heisst(const Erddruck_Lastfaelle& a, bool erde, int k, const char* name) {
  char** namen = erde ? a.namen_erde : a.namen_luft;
  return Hat_Abschnitte(a, erde, k) && namen && namen[k] && std::strcmp(namen[k], name) == 0;
}

// Sliding and displacement share their settings: the defaults once, then the
// base friction, its kind and the base inclination.
template <class Optionen>
void Sohlreibung(WSM_Projekt* p, Optionen* o, int bit, Optionen* (*init)(Optionen*),
                 Nachweis_Include_Schreiber schreiber) {
  if (Erstmals(p, bit)) init(o);
  o->drucken = Beginn(p, schreiber);
  o->delta_s = p->Sohlreibungswinkel;
  o->rauheit = p->Sohlflaeche;
  o->reserve = 0.0;
  o->alpha = Sohlneigung(p);
}

// Adds the resultant of earth-pressure case k (as the set stores it) with the
// factor to the row; b2 is half the base width in m.
void Add_Erddruck(Kippen_Lastfall* z, const Erddruck_Lastfaelle& a, bool erde, int k, double faktor, double b2) {
  const double eh = erde ? a.eh_erde[k] : a.eh_luft[k];
  const double ev = erde ? a.ev_erde[k] : a.ev_luft[k];
  const double y = erde ? a.y_erde[k] : a.y_luft[k];
  const double zz = erde ? a.z_erde[k] : a.z_luft[k];
  if (std::fabs(eh) < KLEIN && std::fabs(ev) < KLEIN) return;
  z->H_y += faktor * eh;
  z->V += faktor * ev;
  z->M_x += faktor * ((y * 0.01 - b2) * ev - zz * eh * 0.01);
  z->M_x_H -= faktor * zz * eh * 0.01;
}

// The base-joint effect of one load case (as the load-case contributions
// compute it) into an overturning row.
void Add_Lastfall(Kippen_Lastfall* z, const WSM_Projekt* p, std::int32_t art, const void* last) {
  Sohlfugen_Last s{};
  Add_Lastfall_Sohlfugen_Last(NW_2010_KIPPEN, &s, art, p, 1.0, last);
  z->V += s.V;
  z->H_y += s.H_y;
  z->M_x += s.M_x;
}

// The case of the next load, at `*weiter` in the order the cases were
// built (one per load); -1 when that load presses nothing (its case has no
// sections). `*weiter` moves on to the following load's case.
int Naechster_Fall(const Erddruck_Lastfaelle& a, bool erde, int* weiter) {
  const int n = erde ? a.n_erde : a.n_luft;
  // After the single cases the last one superposes them all: it is no load's.
  const int einzeln = n > 1 ? n - 1 : n;
  const int k = (*weiter)++;
  return k < einzeln && Hat_Abschnitte(a, erde, k) ? k : -1;
}

}  // namespace

int Hat_Wasserueberdruck(const WSM_Projekt* p) {
  return Count_Kipp_Lastfaelle(p) - 2 - p->Anzahl_Flaechenlasten - p->Anzahl_Linienlasten;
}

void Prepare_Optionen_Regelfall(WSM_Projekt* p) {
  Regelfall_Optionen& o = p->Nachweisoptionen.regelfall;
  o.drucken = Beginn(p, Get_Nachweis_Ausgabe().regelfall);
  o.bodengutachten = p->Sohldruck_Quelle ? p->Sohldruck_zul : -1.0;
  o.bodenart = p->Baugrundart;
  o.setzungsempfindlich = p->Setzungsempfindlich;
  o.hohe_festigkeit = p->Hohe_Bodenfestigkeit;
  o.erhoehung = p->Erhoehungsfaktor_Sohldruck;
  o.bodentyp = p->Bodenzusammensetzung;
  o.konsistenz = p->Bodenkonsistenz;
  o.lagerung = p->Lagerungszustand;
  o.zustand = p->Gesteinszustand;
}

void Prepare_Optionen_Kippen_Gesamtlast(WSM_Projekt* p) {
  p->Nachweisoptionen.ausmitte_gesamtlast.drucken = Beginn(p, Get_Nachweis_Ausgabe().kippen_gesamtlast);
}

void Prepare_Optionen_Kippen_Staendig(WSM_Projekt* p) {
  p->Nachweisoptionen.ausmitte_staendig.drucken = Beginn(p, Get_Nachweis_Ausgabe().kippen_staendig);
}

void Prepare_Optionen_Setzung(WSM_Projekt* p) {
  Setzung_Optionen& o = p->Nachweisoptionen.setzung;
  o.drucken = Beginn(p, Get_Nachweis_Ausgabe().setzung);
  // A given limit depth is taken; 0 has the check search it.
  o.grenztiefe = p->Grenztiefe_vorgeben ? p->Grenztiefe : 0.0;
  o.zul_setzung = p->Setzung_zul * 0.01;
  o.zul_neigung_x = o.zul_neigung_y = Deg_To_Rad(p->Schiefstellung_zul);
}

void Prepare_Optionen_Gleiten(WSM_Projekt* p) {
  Sohlreibung(p, &p->Nachweisoptionen.gleiten, VORGABEN_GLEITEN, Init_Gleiten_Optionen,
              Get_Nachweis_Ausgabe().gleiten);
}

void Prepare_Optionen_Grundbruch(WSM_Projekt* p) {
  Grundbruch_Optionen& o = p->Nachweisoptionen.grundbruch;
  o.drucken = Beginn(p, Get_Nachweis_Ausgabe().grundbruch);
  o.zweiter_winkel = 0.0;
  o.bezugsgroesse = p->Grundbruch_Bezugsgroesse;
  o.sohlneigung = Sohlneigung(p);
}

void Prepare_Optionen_Verschiebung(WSM_Projekt* p) {
  Sohlreibung(p, &p->Nachweisoptionen.verschiebung, VORGABEN_VERSCHIEBUNG, Init_Verschiebung_Optionen,
              Get_Nachweis_Ausgabe().verschiebung);
}

void Prepare_Kippen_Momente(WSM_Projekt* p) {
  Kippen_Optionen& o = p->Nachweisoptionen.kippen;
  o.drucken = Beginn(p, Get_Nachweis_Ausgabe().kippen);
  if (!o.zeilen) return;
  for (int i = 0; i < o.m; ++i) o.zeilen[i] = Kippen_Lastfall{};
  auto zeile = [&o](int i) { return i >= 0 && i < o.m ? &o.zeilen[i] : nullptr; };
  const Erddruck_Lastfaelle& a = p->Erddruck_Lastfaelle_Aussen;
  const int w = Hat_Wasserueberdruck(p);
  const double f_red = Get_Nachweis_Abminderung_Erdwiderstand(p, NW_2010_KIPPEN);
  const WSM_Geometrie& g = p->Geometrie;
  const double b2 = (g.d7 + g.d8 + g.d9 + g.d10 + g.d11) * 0.005;  // m, beside the m of the earth pressures

  // The weights of wall and soil in the load-case rows; the uplift, the
  // earth pressure behind the wall, the water pressure and the earth
  // resistance in front in rows of their own, so that they are not netted
  // against the weights; the water pressure's slot stays empty. The earth
  // resistance, also what a load in front adds, is a reaction: the check
  // counts it only as far as the thrust towards the air side asks for it.
  if (Kippen_Lastfall* z = zeile(0)) {
    Add_Lastfall(z, p, LFA_EIGENGEWICHT_WAND, nullptr);
    const Wand_Arbeitswerte& aw = p->Arbeitswerte;
    if (Kippen_Lastfall* u = zeile(Kipp_Zeile_Auftrieb(p)); u && std::fabs(aw.Auftrieb_G) >= KLEIN) {
      const double m = aw.Auftrieb_G * (aw.Auftrieb_x * 0.01 - b2);
      z->V -= aw.Auftrieb_G;
      z->M_x -= m;
      u->V += aw.Auftrieb_G;
      u->M_x += m;
    }
  }
  if (Kippen_Lastfall* z = zeile(1)) {
    Add_Lastfall(z, p, LFA_EIGENGEWICHT_BODEN, nullptr);
    Kippen_Lastfall* ep = zeile(Kipp_Zeile_Erdwiderstand(p));
    if (ep && Heisst(a, false, 0, "Eigengewicht")) Add_Erddruck(ep, a, false, 0, f_red, b2);
    if (ep) ep->widerstand = true;
    Kippen_Lastfall* e = zeile(Kipp_Zeile_Erddruck(p));
    if (e && Heisst(a, true, 0, "Eigengewicht")) Add_Erddruck(e, a, true, 0, 1.0, b2);
  }
  if (Kippen_Lastfall* z = w ? zeile(Kipp_Zeile_Wasserdruck(p)) : nullptr) {
    Add_Erddruck(z, a, true, 1, 1.0, b2);
    if (Heisst(a, false, 1, "Wasserüberdruck")) Add_Erddruck(z, a, false, 1, 1.0, b2);
  }
  // One row per load on the terrain, its earth pressure in a row of its own,
  // then one per load on the stem.
  int slot = 2 + w;
  int luft = 1, erde = 1 + w;
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i, ++slot) {
    Kippen_Lastfall* z = zeile(slot);
    Kippen_Lastfall* e = zeile(Kipp_Zeile_Lasterddruck(p, i));
    if (!z || !e) continue;
    const WSM_Flaechenlast& l = p->Flaechenlasten[i];
    if (l.Ort == 0) {
      Add_Lastfall(z, p, LFA_LINIENLAST, &l);
      const int k = Naechster_Fall(a, false, &luft);
      if (k >= 0) Add_Erddruck(e, a, false, k, f_red, b2);
      e->widerstand = true;
    } else {
      // Its weight on the heel holds the wall even where the load presses
      // nothing onto the back face.
      Add_Lastfall(z, p, LFA_LINIENLAST, &l);
      if (!Is_Linienlast_Wirksam(p, i)) continue;
      const int k = Naechster_Fall(a, true, &erde);
      if (k >= 0) Add_Erddruck(e, a, true, k, 1.0, b2);
    }
  }
  for (int i = 0; i < p->Anzahl_Linienlasten; ++i, ++slot)
    if (Kippen_Lastfall* z = zeile(slot)) {
      const WSM_Linienlast& l = p->Linienlasten[i];
      Add_Lastfall(z, p, LFA_FLAECHENLAST, &l);
      z->M_x_H -= l.Py * l.Angriff_z * 0.01;
    }
}
