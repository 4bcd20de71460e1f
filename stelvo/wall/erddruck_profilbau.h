// Pieces from which the earth-pressure load cases of the wall assemble the
// soil profiles they hand to the earth-pressure library: key lookup, the
// layer and surcharge records, the surcharges of the earth side along the
// terrain, those in front of the wall, and the summing of a case's sections.
// Shared by the cases of the external and of the internal stability; they
// read the outline and terrain of the last Update_Erddruck_Wandgeometrie.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "stelvo/boden/erddruck_records.h"
#include "stelvo/wall/erddruck_lastfaelle.h"

struct WSM_Projekt;
struct WSM_Geometrie;
struct WSM_Bodenschicht;
struct WSM_Flaechenlast;

namespace erddruck_bau {

constexpr double EPS = 1e-5;

inline bool Bit(int flags, int bit) { return ((flags >> bit) & 1) != 0; }

// The share of the limit pressure of an earth-pressure approach (1 active ...
// 5 at rest, 6 the given factor).
double Anteil_Aktiv(int ansatz, double f);
// delta_a / phi and, below the toe's top, delta_p / phi of the wall's roughness.
double Rauigkeit_Aktiv(int beschaffenheit);
double Rauigkeit_Passiv(int beschaffenheit, double phi);
// Whether the two water levels differ and one of them lies above the depth h.
bool Wasser_Vorhanden(const WSM_Geometrie& g, double h);

// A layer with the library defaults and the project layer's soil values.
Erddruck_Schicht Schicht_Aus(const WSM_Bodenschicht& b);

// How the surcharges of the earth side are placed: abscissa x_s of the
// section line (cm) from which the strips are measured and before which they
// are cut, h_g the terrain height there above the crown. With `innen` the
// strips along the terrain have no inclination and the last strip of a load
// without width runs on along its segment up to 100 m behind the crown.
struct Lastbezug {
  double x_s;
  double h_g;
  bool innen;
};
// Compaction values of a profile: the load and the depth down to which it
// acts (m); a depth of -1 means none.
struct Verdichtung {
  double last = 0.0;
  double tiefe = -1.0;
};
// The surcharge records of the loads behind the wall in the key list; a
// compaction load gives records without vertical load and sets *verdichtung.
void Lasten_Erdseite(const WSM_Projekt* p, const int* keys, const double* factors, int n, const Lastbezug& bezug,
                     std::vector<Erddruck_Auflast>* out, Verdichtung* verdichtung);
// The surcharge records of the loads in front of the wall in the key list,
// their intensities times f_red; h_g raises the depths. Each starts where it
// lies beyond the toe's end (what lies over the toe presses on the toe).
void Lasten_Luftseite(const WSM_Projekt* p, const int* keys, const double* factors, int n, double h_g,
                      double f_red, std::vector<Erddruck_Auflast>* out);
// The compaction values written into the profile.
void Setze_Verdichtung(Erddruck_Profil* pr, const Verdichtung& v);

// The profile's lists replaced by the given records.
void Setze_Listen(Erddruck_Profil* pr, const std::vector<Erddruck_Auflast>& lasten,
                  const std::vector<Erddruck_Gelaendeabschnitt>& gelaende,
                  const std::vector<Erddruck_Schicht>& schichten);

// Appends the n sections of list to the case's sections and releases list.
void Anhaengen(Erddruck_Abschnitt** abschnitte, std::int32_t* count, int n, Erddruck_Abschnitt** list);
// Releases the case's sections.
void Sections_Leeren(Erddruck_Abschnitt** abschnitte, std::int32_t* count);
// Appends the sections of every surcharge of the profile on the side, then
// replaces the case's sections by their superposition (with the minimum earth
// pressure when mindest is nonzero); the auxiliary list is renewed.
void Auflasten_Summieren(int side, int mindest, const Erddruck_Profil* pr, const Erddruck_Vorgaben* v,
                         Erddruck_Abschnitt** abschnitte, std::int32_t* count, Erddruck_Abschnitt** hilf,
                         std::int32_t* hilf_anzahl);

// The sections of earth-side case k from the key list: the soil's own weight
// (key 2, passed through `umlagern` when given, then scaled by its factor),
// the net water pressure (key 3) between the water depths z_erde and z_luft
// (m) with the water unit weights w_erde and w_luft, every surcharge record,
// and their superposition (minimum earth pressure when mindest is nonzero).
void Druecke_Erdseite(const int* keys, const double* factors, int n, const Erddruck_Profil* pr,
                      const Erddruck_Vorgaben* v, double z_erde, double z_luft, double w_erde, double w_luft,
                      void (*umlagern)(Erddruck_Abschnitt**, std::int32_t*), int mindest, Erddruck_Lastfaelle* set,
                      int k);
// The sections of air-side case k: the earth resistance of the soil's own
// weight when key 2 is in the list (its factor not applied), every surcharge
// record, and their superposition.
void Druecke_Luftseite(const int* keys, const double* factors, int n, const Erddruck_Profil* pr,
                       const Erddruck_Vorgaben* v, Erddruck_Lastfaelle* set, int k);
// The air-side settings of a profile whose ground lies z_oben and whose water
// lies z_wasser below the profile top (m).
void Setze_Luftseite(const WSM_Projekt* p, Erddruck_Profil* pr, double z_oben, double z_wasser);
// The seepage gradients after Bent Hansen when the option is on and the water
// levels differ (1 when so); the water unit weights of the project go to 10
// and, with the option, are reduced by the gradients.
bool Stroemung_Anwenden(WSM_Projekt* p);
// On the air side only the layers' buoyant unit weights change, by the
// gradient there (negative for an upward flow).
void Stroemung_Luftseite(WSM_Projekt* p, std::vector<Erddruck_Schicht>* schichten);

// One single case of a series: its key and its name.
struct Einzelfall {
  int key;
  const char* name;
};
// The single cases of the air side: self weight of the soil, then each load
// in front of the wall in input order.
std::vector<Einzelfall> Einzelfaelle_Luftseite(const WSM_Projekt* p);
// Cases of a series of single cases: one more (the superposition) when
// there is more than one.
int Fallzahl(const std::vector<Einzelfall>& faelle);
// Runs case k of every single case with its one key, then, when there is
// more than one, the case "Überlagerung" with all their keys; every factor 1.
// rechne(k, keys, factors, n, name) computes a case.
void Fallreihe(const std::vector<Einzelfall>& faelle,
               const std::function<void(int, const int*, const double*, int, const char*)>& rechne);

// Height of the terrain segment between polygon points a and b at abscissa x
// (the segment's line, continued beyond its ends).
double Gelaende_Hoehe_Bei(double x, int seg_a, int seg_b);

}  // namespace erddruck_bau
