// Effective-width warnings (see stbem_plattenbreite.h).
#include "stelvo/design_dialoge/stbem_plattenbreite.h"

#include <cstdio>

#include "platform/palette/colour.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/dialogs/view_area.h"

namespace {

// Checks both ends of a member against a lower and an upper limit for the effective width and
// collects the findings before anything is written. A breach at both ends therefore gives one
// line, not two. The return value follows the lower limit alone.
constexpr int FETT = 0x11000, KLEIN = 4098;

void warnung(int area, int* y, const char* format, int line, int font) {
  char text[96];
  std::snprintf(text, sizeof text, format, line);
  Add_Text_to_View_Area(area, 10, *y, text, font, BLACK_CI, 0);
  *y += 15;
}

}  // namespace

std::int32_t Check_Stbem_Beff(int line, const STBEM_DATA* r, const Stbem_Querschnitt& q, int area, int* y) {
  if (!r || !y) return 0;
  double beff[2] = {q.anfang.beff, q.ende.beff};
  if (Stbem_Program() == 105) beff[0] = r->beff, beff[1] = r->beff + r->beff_delta;
  const Stbem_Schnitt* schnitte[2] = {&q.anfang, &q.ende};
  bool schmal = false, breit = false;
  for (int i = 0; i < 2; ++i) {
    const Stbem_Schnitt& s = *schnitte[i];
    // A width of 0.01 or less raises no narrow warning.
    schmal = schmal || (beff[i] > 0.01 && beff[i] < s.stegbreite - 0.001);
    // With plate 20 and web 30 the bound is 90; the 0.001 absorbs rounding at the limit.
    breit = breit || beff[i] > 3.0 * s.plattendicke + s.stegbreite + 0.001;
  }
  if (schmal) warnung(area, y, "Linie %d: (Stab) effektive Plattenbreite < Stegbreite", line, FETT);
  if (breit) warnung(area, y, "Linie %d: (Stab) eff. Plattenbreite > Stegbreite+3*Plattendicke", line, KLEIN);
  return schmal ? 1 : 0;
}
