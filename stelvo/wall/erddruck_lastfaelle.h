// A set of characteristic earth-pressure load cases of the wall: an earth-side
// and an air-side series of n cases each, with the soil profile, the depth
// sections and the resultant of every case.
//
// The project record holds two sets (internal and external stability), each
// check entry one or two. All arrays are owned by the set and released with
// Free_Erddruck_Lastfaelle.
#pragma once

#include <cstdint>

#include "stelvo/boden/erddruck_records.h"

constexpr int ERDDRUCK_LASTFALL_NAME = 31;  // characters of a case name, with its zero
constexpr int ERDDRUCK_LASTFALL_NAME_LANG = 51;  // the same for the internal set's earth side

struct Erddruck_Lastfaelle {
  char** namen_luft;                   // n_luft texts
  char** namen_erde;                   // n_erde texts
  Erddruck_Profil* profile_erde;       // n_erde profiles
  Erddruck_Profil* profile_luft;       // n_luft profiles
  Erddruck_Abschnitt** abschnitte_erde;  // per case an array of sections
  Erddruck_Abschnitt* hilfsabschnitte_erde;
  Erddruck_Abschnitt** abschnitte_luft;
  Erddruck_Abschnitt* hilfsabschnitte_luft;
  std::int32_t* anzahl_abschnitte_erde;  // per case
  std::int32_t anzahl_hilfsabschnitte_erde;
  std::int32_t* anzahl_abschnitte_luft;
  std::int32_t anzahl_hilfsabschnitte_luft;
  std::int32_t n_luft;
  std::int32_t n_erde;
  double *ev_erde, *eh_erde, *y_erde, *z_erde;  // resultants per earth-side case
  double *ev_luft, *eh_luft, *y_luft, *z_luft;  // resultants per air-side case
};

// Releases everything the set holds and leaves it empty: per side (earth side
// first) and case the profile's lists and the case's sections with their
// texts; then the side's arrays. Missing parts are skipped, so an empty or an
// already released set is left as it is.
void Free_Erddruck_Lastfaelle(Erddruck_Lastfaelle* set);

// Allocates both series for n cases: per series n empty names, n cleared
// profiles, no sections (n counts of 0) and the four resultant arrays of
// zeros; the auxiliary lists stay empty. What the set held is released first.
// For n <= 0 the set is left empty.
void Create_Erddruck_Lastfaelle(Erddruck_Lastfaelle* set, std::int32_t n);
// Allocates one series (erdseite nonzero: the earth side) for n cases as
// above, after releasing what that series held; the other series is kept.
// Each name has room for name_laenge characters with its zero.
void Create_Erddruck_Lastfaelle_Seite(Erddruck_Lastfaelle* set, int erdseite, std::int32_t n,
                                      int name_laenge = ERDDRUCK_LASTFALL_NAME);
