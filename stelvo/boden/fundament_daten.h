// The foundation data that every foundation check receives, as a plain
// record the project record holds by value. The wall analysis fills the
// fields named here before the external stability; the foundation checks own
// the rest of their working data (opaque here until their module lands).
//
// Lengths in m, the modulus in kN/m2.
#pragma once

#include <cstdint>

struct Fundament_Schicht;  // one soil layer below the air-side ground (foundation checks)

struct Fundament_Daten {
  std::int32_t norm;         // geotechnical code index 0, 1, 2
  std::int32_t reserve_1;    // left 0
  char zeichen_v;            // letter of the vertical force in check texts ("V")
  char zeichen_m;            // letter of the moment ("M")
  std::int32_t anzahl_streifen;
  double* lage;              // strip positions
  double* breite;            // strip widths
  double einbindetiefe;      // may be negative
  double reserve_2;          // 0.0
  double e_modul;            // modulus of the wall concrete
  double reserve_3;          // 0.0
  double einbindetiefe_pos;  // the embedment, not below 0
  std::int32_t reserve_4;    // 1
  double reserve_5;          // -1.0
  std::int32_t anzahl_schichten;
  Fundament_Schicht* schichten;
  double wassertiefe;        // air-side ground water below the air-side ground
  std::int32_t vorbereitet;  // set once the foundation module derived its working data
};
