// Warnings about the effective plate width of a T-beam or upstand member,
// written into a view area.
#pragma once

#include <cstdint>

#include "stelvo/design/stbem_data.h"

// A member's cross-section at one end; all lengths in the same unit.
struct Stbem_Schnitt {
  double plattendicke;  // plate thickness
  double beff;          // effective plate width
  double stegbreite;    // web width
};

struct Stbem_Querschnitt {
  Stbem_Schnitt anfang, ende;
};

// Writes "Linie %d: (Stab) effektive Plattenbreite < Stegbreite" (bold)
// when an effective width lies between 0.01 and the web width, and
// "Linie %d: (Stab) eff. Plattenbreite > Stegbreite+3*Plattendicke" (small)
// when it exceeds that bound, at x 10 and *y, which grows by 15 per
// warning. The programs 105 and 115 take the widths from the record (beff
// and beff + beff_delta). 1 when the first warning was written, else 0;
// 0 at once for a null record.
std::int32_t Check_Stbem_Beff(int line, const STBEM_DATA* record, const Stbem_Querschnitt& section, int area,
                              int* y);
