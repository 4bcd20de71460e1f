// The detail lists of the external-stability checks: per check type a small
// list file in the project directory with the section forces of its
// governing combination, and the include lines that put it into the main
// list where the foundation check shows that combination.
#pragma once

#include <cstdint>
#include <cstdio>

struct WSM_Projekt;
struct Erddruck_Lastfaelle;
struct Lastkollektiv_Satz;

// The detail file's name (behind the project prefix) of a check type;
// "nw_unbekannt.oli" for a type without one.
const char* Nachweis_Detail_Datei(int typ);

// Include writers: "#INCLUDE" and the detail file under the list's project
// placeholder; nothing for a null list.
void Include_NW_Regelfallbemessung(FILE* list);
void Include_NW_Kippen(FILE* list);
void Include_NW_Kippen_Gesamtlast(FILE* list);
void Include_NW_Kippen_Staendig(FILE* list);
void Include_NW_Gleiten(FILE* list);
void Include_NW_Grundbruch(FILE* list);
void Include_NW_Setzung(FILE* list);
void Include_NW_Verschiebung_Einfach(FILE* list);

// Writes the detail file of the check type for its governing combination
// (index from 0, its earth pressures from the set), beside the earlier
// detail file, which it replaces when complete; 1 when written, 0 when it
// could not be created or written (the status line says so; the earlier
// file is then removed, so that no list includes stale details).
[[nodiscard]] int Write_Governing_Lastkollektiv_List(std::int32_t typ, std::int32_t index, WSM_Projekt* p, Erddruck_Lastfaelle* e,
                                       std::int32_t ignored, Lastkollektiv_Satz* lk, std::int32_t grenzzustand);

// Hands these writers to the check executor of the wall analysis.
void Install_Nachweis_Listen_Ausgabe();
