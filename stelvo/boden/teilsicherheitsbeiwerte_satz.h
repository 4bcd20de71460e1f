// The set of partial safety factors of DIN 1054:2010 (and 2021), as a plain
// record without pointers, so that the project record can hold one by value.
//
// Factors are dimensionless; the design situation is the column index
// (0 BS-P, 1 BS-T, 2 BS-A, 3 BS-E), rows are stored row-major (row r,
// situation s at 4 r + s).
#pragma once

#include <cstdint>

constexpr int TSB_SITUATIONEN = 4;
constexpr int TSB_EINWIRKUNG_ZEILEN = 9;
constexpr int TSB_WIDERSTAND_ZEILEN = 16;
constexpr int TSB_ZEILENSCHALTER = 27;

// Bits of Anzeige_Maske: the parts of the set that are shown, compared and
// listed.
enum : std::int32_t {
  TSB_EQU = 0x02,
  TSB_GEO_2 = 0x04,
  TSB_GEO_3 = 0x08,
  TSB_SLS = 0x10,
  TSB_OHNE_PFAEHLE = 0x200
};

// The mask the project reader gives every loaded set: all four limit states,
// pile rows left out.
constexpr std::int32_t TSB_MASKE_PROJEKT = 1567;

struct Teilsicherheitsbeiwerte_Satz {
  double Gamma_Einwirkung[TSB_EINWIRKUNG_ZEILEN * TSB_SITUATIONEN];
  double Gamma_G_SLS;
  double Gamma_Q_SLS;
  double Gamma_Widerstand[TSB_WIDERSTAND_ZEILEN * TSB_SITUATIONEN];
  std::int32_t Anzeige_Maske;
  std::int32_t Zeile_Aktiv[TSB_ZEILENSCHALTER];  // not stored in files
};
