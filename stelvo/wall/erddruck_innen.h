// Earth-pressure load cases of the internal stability: the pressures on the
// back and the front face of the stem itself, for the reinforced-concrete
// design. A characteristic set (self weight of the soil, water overpressure,
// one case per load behind the wall, their superposition; earth resistance in
// front) and, per reinforced-concrete check kind, one case "Lfk %d" per load
// combination on either side.
//
// The section line is the stem's back face: every depth counts from the crown
// and the surcharges are placed from the crown's back corner. The reference
// height is the back face's: from the crest down to the heel's top.
#pragma once

#include <cstdint>

struct WSM_Projekt;
struct Erddruck_Lastfaelle;

// Builds the characteristic set (left empty by the caller) after calling
// the hook below (the main screen clears its input-changed flag). Answers 0.
int Calc_Erddruck_Lastfaelle_Bemessung(WSM_Projekt* p, Erddruck_Lastfaelle* set);
// Called each time Calc_Erddruck_Lastfaelle_Bemessung starts to build the
// load cases afresh: the main screen registers it to clear its "input
// changed" flag. Null: nobody listens.
void Set_Erddruck_Lastfaelle_Neu_Hook(void (*hook)());

// Earth-side case k of the set from n keys with factors (a repeated key counts
// with its last factor). Answers 0, or 1 without any effect when k is not a
// case of the series.
int Calc_Erddruck_Erdseite_Bemessung(WSM_Projekt* p, int k, const int* keys, const double* factors, int n,
                                     Erddruck_Lastfaelle* set);
// Air-side case k, the earth resistance reduced by the project's reduction
// factor of the design. Answers 0, or 1 without any effect when k is not a case
// of the series.
int Calc_Erddruck_Luftseite_Bemessung(WSM_Projekt* p, int k, const int* keys, const double* factors, int n,
                                      Erddruck_Lastfaelle* set);

// The set of the reinforced-concrete kind with this code, one case per
// combination; nothing for a kind without combinations or an unknown code.
// Answers 0.
int Calc_Bemessung_Lastkollektiv_Erddruck(WSM_Projekt* p, std::int32_t code);
// The same for every kind, in the order of their codes.
void Calc_Bemessung_Lastkollektive(WSM_Projekt* p);

// Trapezoidal redistribution of the distribution of the soil's own weight
// (DIN 4085:1987-02): the n sections become one from the first top to the
// last bottom with the horizontal ordinate e at the top and 2e at the bottom,
// of the same area. Nothing without sections or with a summed height of 0.
void Umlagern_Trapezfoermig(struct Erddruck_Abschnitt** sections, std::int32_t* count);

// The slip surface of the soil wedge on the heel from the library's layer
// boundaries of an earth-side profile (Calc_Gleitkeil_Geometrie in the frame
// of the crown): of the given profile, or of one assembled for vertical slip
// surfaces without surcharges. The profile's lists are released, a given
// profile's too.
void Calc_Gleitkeil_Aus_Profil(WSM_Projekt* p, struct Erddruck_Profil* profil);
