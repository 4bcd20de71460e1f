// Where the check executor hands its list output on: the list-include writers
// of the single checks and the list of the governing combination. The lists
// of the frame-analysis link install their writers here; until then a
// recording stand-in takes the calls (the include writers still write their
// two directive lines), so that the executor's steps can be followed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct WSM_Projekt;
struct Erddruck_Lastfaelle;
struct Lastkollektiv_Satz;

typedef void (*Nachweis_Include_Schreiber)(FILE* liste);
// 1 when the list was written, 0 when it could not be created.
typedef int (*Lastkollektiv_Liste_Schreiber)(std::int32_t typ, std::int32_t massgebend, WSM_Projekt* p,
                                             Erddruck_Lastfaelle* erddruck, std::int32_t reserviert,
                                             Lastkollektiv_Satz* lastkollektiv, std::int32_t grenzzustand);

// One writer per kind of check, and the governing-combination list.
struct Nachweis_Ausgabe {
  Nachweis_Include_Schreiber regelfall, kippen_gesamtlast, kippen_staendig, gleiten, grundbruch, setzung,
      verschiebung, kippen;
  Lastkollektiv_Liste_Schreiber massgebendes_lastkollektiv;
};

// The writers in force; the stand-in's until others are installed.
const Nachweis_Ausgabe& Get_Nachweis_Ausgabe();
void Install_Nachweis_Ausgabe(const Nachweis_Ausgabe& a);
// The stand-in's writers (installed again by this call).
void Install_Nachweis_Ausgabe_Aufzeichnung();

// What the stand-in saw: one line per call, "include <file>" or
// "lastkollektiv <type> <governing> <keys> <limit state>".
std::vector<std::string>& Nachweis_Ausgabe_Aufzeichnung();
