// The required global safeties of DIN 1054:1976-11 for the load cases LF 1
// to LF 3: the record only (operations in globale_sicherheiten.h).
#pragma once

constexpr int GLOBAL_LASTFAELLE = 3;
constexpr int GLOBAL_ZEILEN = 9;

struct Globale_Sicherheiten_Satz {
  double Eta[GLOBAL_ZEILEN * GLOBAL_LASTFAELLE];  // row r, load case l at 3r + l
};
