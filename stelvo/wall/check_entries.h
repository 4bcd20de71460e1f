// The result blocks of the wall analysis that the project record holds: one
// entry per external-stability check type, one per reinforced-concrete check
// kind, with the load combinations and earth pressures hanging from them.
// Lengths in m, forces in kN per metre of wall.
#pragma once

#include <cstdint>

#include "stelvo/wall/erddruck_lastfaelle.h"

struct Fundament_Daten;
struct Sohlfugen_Last;  // design loads at the base joint (foundation checks)
struct WSM_Projekt;

constexpr int NACHWEIS_EINTRAEGE = 21;
constexpr int BEMESSUNG_EINTRAEGE = 16;
constexpr int LASTKOLLEKTIV_LASTFAELLE = 100;  // first room of a combination's key list

// One load combination of a check. The three lists hold `anzahl` entries and
// grow as load cases are appended, so a combination takes all it has.
struct Lastkollektiv_Satz {
  std::int32_t* lastfall;  // load-case keys
  std::int32_t anzahl;
  std::int32_t situation;  // design situation 0..3
  double* faktor;
  double* faktor_char;  // 1.0 where faktor > 0
  void* kombination;  // the combination of the load and check model it came from
  std::int32_t kapazitaet;  // room of the three lists
  // Bit i: the vertical part of load i on the stem (key 201 + i) is left out
  // of the base loads, where the check found the combination worse without
  // it.
  std::uint64_t ohne_vertikalanteil;
  // Bit i: the weight on the heel (on the toe for a load in front of it) of
  // load i on the terrain (key 101 + i) is left out likewise.
  std::uint64_t ohne_fersenanteil;
  // Bit i: the horizontal part of load i on the stem is left out likewise.
  std::uint64_t ohne_horizontalanteil;
  // 1 where the parts were left out because the check cannot be carried
  // out without them (outside its method, no effective width) while it can
  // with all of them, not because a ratio is lower.
  std::int32_t ohne_anteil_nicht_nachweisbar;
};

// The loads on the stem that `ohne_vertikalanteil` and
// `ohne_horizontalanteil` can name, and the loads on the terrain that
// `ohne_fersenanteil` can name.
constexpr int VERTIKALANTEIL_LASTEN = 64;
constexpr int FERSENANTEIL_LASTEN = 64;

// Appends a load case with its design and characteristic factor.
void Append_Lastkollektiv(Lastkollektiv_Satz* lk, std::int32_t schluessel, double faktor, double faktor_char);
// Releases the lists of n records (the records themselves stay).
void Free_Lastkollektive(Lastkollektiv_Satz* lk, std::int32_t n);

// Global safety factors of DIN 1054:1976 for one combination.
struct Globalsicherheiten {
  double eta_1, eta_2, eta_3, eta_4, eta_5;
};

// One external-stability check type with its results.
struct Nachweis_Eintrag {
  std::int32_t typ;
  std::int32_t grenzzustand;
  Fundament_Daten* fundament;
  void* optionen;  // the check's option record in the project record
  void (*optionen_vorbereiten)(WSM_Projekt*);
  std::int32_t anzahl;  // combinations
  Lastkollektiv_Satz* lastkollektive;
  Sohlfugen_Last* sohllasten;
  Sohlfugen_Last* sohllasten_char;
  Globalsicherheiten* sicherheiten;
  Erddruck_Lastfaelle erddruck;
  Erddruck_Lastfaelle erddruck_char;
  double* ergebnis;
  double* gamma_einwirkung;
  double* gamma_grundbruch;
  double* gamma_erdwiderstand;
  double* gamma_gleiten;
  double* setzung_zusatz;
  std::int32_t massgebend;
  // 1 when the combination generator refused combinations of the check as
  // more than its limit, 2 when the user ended the generation: the check is
  // then not (or not fully) carried out.
  std::int32_t ueber_grenze;
};

// One reinforced-concrete check kind of the internal stability.
struct Bemessung_Eintrag {
  std::int32_t code;
  std::int32_t anzahl;
  std::int32_t* nummer;
  Lastkollektiv_Satz* lastkollektive;
  Erddruck_Lastfaelle erddruck;
  // 1 when the combination generator refused combinations of the check as
  // more than its limit, 2 when the user ended the generation: the check is
  // then not (or not fully) carried out.
  std::int32_t ueber_grenze;
  // Of its combinations, those whose load picture the frame analysis found
  // without a balanced state (the bedding, pressing only, cannot carry it):
  // the check is then not carried out.
  std::int32_t ohne_gleichgewicht;
};
