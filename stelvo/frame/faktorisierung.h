// Factorisation protocols of the result lists: per check, every load
// combination with its number, design situation and formula (the load cases
// with the factors by which they enter).
#pragma once

#include <cstdio>

struct Nachweis_Eintrag;
struct Bemessung_Eintrag;
struct Lastkollektiv_Satz;

// Table style of the geotechnical protocols: DIN EN 1997-1 ("BS-P" …);
// any other value gives the style of DIN 1054 ("LF1" …).
constexpr int FAKTORISIERUNG_STIL_EC7 = 2;

// One check type of DIN 1054:1976 (401 to 406), headed by its name.
void Print_Factorisation_LK_LF(FILE* list, const Nachweis_Eintrag* entry);
// One limit state: marks it printed (*marker := limit_state), then writes
// its heading and the protocol of the n combinations.
void Print_Factorisation_LK_BS(FILE* list, const int* count, Lastkollektiv_Satz* const* combinations, int* marker,
                               int limit_state, int style);
// The protocol of the entry's limit state, unless the list printed it
// already (its marker is set) or the limit state has no marker.
void Print_Factorisation_Sets(FILE* list, const Nachweis_Eintrag* entry, int style);
// One reinforced-concrete check kind; the active annex's combination
// factors are applied first, so the protocol shows the factors in force.
void Print_Factorisation_RC(FILE* list, const Bemessung_Eintrag* kind);

// The printed markers of the limit states that have protocols; a list resets
// them before its protocols so that each limit state is printed once.
constexpr int FAKTORISIERUNG_NICHT_GEDRUCKT = 12;
void Reset_Factorisation_Markers();
// The marker of a limit state, or null for one without a marker.
int* Factorisation_Marker(int limit_state);
