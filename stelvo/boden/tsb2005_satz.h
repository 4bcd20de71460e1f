// The partial safety factors of DIN 1054:2005-01 for the load cases LF 1 to
// LF 3: the record only (operations in tsb2005.h).
#pragma once

#include <cstdint>

constexpr int TSB2005_LASTFAELLE = 3;
constexpr int TSB2005_EINWIRKUNG_ZEILEN = 11;
constexpr int TSB2005_WIDERSTAND_ZEILEN = 12;

// Bits of Anzeige_Maske: the blocks that the sheets and lists show.
constexpr int32_t TSB_GZ_1A = 0x01;          // action rows 0-4
constexpr int32_t TSB_GZ_1B = 0x02;          // action rows 5-8, resistance rows 0-6
constexpr int32_t TSB_GZ_1C = 0x04;          // action rows 9-10, resistance rows 7-11
constexpr int32_t TSB_GZ_2 = 0x08;           // the two GZ 2 factors
constexpr int32_t TSB_2005_OHNE_PFAEHLE = 0x200;  // resistance rows 2-4 left out
constexpr int32_t TSB_OHNE_ANKER = 0x400;    // resistance rows 5-6 left out

struct Teilsicherheitsbeiwerte_2005_Satz {
  double Gamma_Einwirkung[TSB2005_EINWIRKUNG_ZEILEN * TSB2005_LASTFAELLE];  // row r, load case l at 3r + l
  double Gamma_G_GZ2;
  double Gamma_Q_GZ2;
  double Gamma_Widerstand[TSB2005_WIDERSTAND_ZEILEN * TSB2005_LASTFAELLE];
  int32_t Anzeige_Maske;
};
