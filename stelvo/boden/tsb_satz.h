// The partial safety factors of DIN EN 1997-1 with DIN 1054:2010 (and its
// 2021 edition): the record only, so that the project record can embed it
// without the operations (see tsb.h).
#pragma once

#include <cstdint>

// Columns of every factor row: BS-P, BS-T, BS-A, BS-E (see
// stelvo/zelkextr/design_situations.h).
constexpr int TSB_SITUATIONEN = 4;
constexpr int TSB_EINWIRKUNG_ZEILEN = 9;
constexpr int TSB_WIDERSTAND_ZEILEN = 16;
constexpr int TSB_ZEILEN_SCHALTER = 27;

// Bits of Anzeige_Maske: the parts of the set that are shown, compared and
// listed.
constexpr int32_t TSB_EQU = 0x02;               // action rows 0-2
constexpr int32_t TSB_GEO_2 = 0x04;             // action rows 3-6, resistance rows 0, 1, 4-12
constexpr int32_t TSB_GEO_3 = 0x08;             // action rows 7-8, resistance rows 2, 3, 13-15
constexpr int32_t TSB_SLS = 0x10;               // the two SLS factors
constexpr int32_t TSB_OHNE_PFAEHLE = 0x200;     // pile rows 6-9 left out
constexpr int32_t TSB_MASKE_PROJEKT = 1567;     // what every loaded project uses

struct Teilsicherheitsbeiwerte_Satz {
  double Gamma_Einwirkung[TSB_EINWIRKUNG_ZEILEN * TSB_SITUATIONEN];  // row r, situation s at 4r + s
  double Gamma_G_SLS;
  double Gamma_Q_SLS;
  double Gamma_Widerstand[TSB_WIDERSTAND_ZEILEN * TSB_SITUATIONEN];  // row r, situation s at 4r + s
  int32_t Anzeige_Maske;
  int32_t Zeile_Aktiv[TSB_ZEILEN_SCHALTER];  // 21-23 GEO-2 pull-out rows, 24-26 GEO-3 pull-out rows
};
