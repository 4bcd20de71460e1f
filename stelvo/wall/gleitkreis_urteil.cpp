// Verdict of the slope-failure check (see gleitkreis_urteil.h).
#include "stelvo/wall/gleitkreis_urteil.h"

#include <string>

#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/gleitkreis_auswertung.h"

namespace {

// List-font symbols.
const char* const SICHERHEIT = "(\301\316\\vorh\316r/\301\316\\erf\316r)\316\\min\316r";  // (eta_vorh/eta_erf)_min
const char* const AUSNUTZUNG = "\306\316\\max\316r";                                        // mu_max
const char* const UNENDLICH = " \354 ";  // infinity, " ý " in the code page
constexpr double KEIN_KREIS = GLEITKREIS_NICHT_SINNVOLL;

// The value part of the verdict: the smallest ratio as a safety (infinity
// without a circle), or its reciprocal as the largest utilisation.
std::string Wertzeile(const WSM_Gleitkreis_Lauf* lauf, double m, bool erfuellt) {
  // A non-zero run mode returns here first, so the infinity text further down can appear for a
  // safety only; a utilisation without a circle is simply the reciprocal of a very large ratio.
  if (lauf->ergebnisart != 0) return Nachweis_Wertzeile(AUSNUTZUNG, Gleitkreis_Ausnutzung(m), 3, erfuellt);
  if (m < KEIN_KREIS) return Nachweis_Wertzeile(SICHERHEIT, m, 2, erfuellt);
  return std::string(SICHERHEIT) + " = " + UNENDLICH + " " + Oli_Compare_Sign(m, 1.0, 2) + " 1.0";
}

}  // namespace

double Gleitkreis_Ausnutzung(double verhaeltnis) {
  // Testing the product keeps a ratio of 0 out of the division: 0 is not above 1, so the cap is
  // returned. A ratio of 0.8 gives 1.25 as long as the cap is larger.
  return verhaeltnis * VERHAELTNIS_UNBEGRENZT > 1.0 ? 1.0 / verhaeltnis : VERHAELTNIS_UNBEGRENZT;
}

Gleitkreis_Urteil Beurteile_Gleitkreise(const WSM_Gleitkreis_Lauf* lauf, int n, const double* verhaeltnis) {
  Gleitkreis_Urteil u;
  for (int i = 0; i < n; ++i)
    if (verhaeltnis[i] < u.kleinstes) {
      // The strict comparison keeps the earlier row when two ratios are equal.
      u.kleinstes = verhaeltnis[i];
      u.massgebend = i;
    }
  const double m = u.kleinstes;
  // The difference is rounded before its sign is read: 0.996 gives -0.004, rounds to zero and
  // passes, while 0.994 rounds to -0.01 and fails.
  const bool erfuellt = !(Round_To_Decimals(m - 1.0, 2) < 0);
  const bool sicherheit = lauf->ergebnisart == 0;
  // Assigning through the base reference replaces the shared part only, so the ratio and row found
  // above survive.
  static_cast<Nachweis_Urteil&>(u) = Nachweis_Beurteilt(
      erfuellt, Wertzeile(lauf, m, erfuellt),
      sicherheit ? "Sicherheit gegen Böschungsbruch ausreichend"
                 : "Maximale Ausnutzung der Böschungsstabilität eingehalten",
      sicherheit ? "Keine ausreichende Sicherheit gegen Böschungsbruch"
                 : "Maximale Ausnutzung der Böschungsstabilität überschritten",
      sicherheit ? "Keine ausreichende Sicherheit gegen Böschungsbruch vorhanden."
                 : "Keine ausreichende Böschungsstabilität vorhanden.");
  return u;
}

Gleitkreis_Urteil Gleitkreis_Ohne_Nachweis(const char* grund, const char* notiz) {
  Gleitkreis_Urteil u;
  static_cast<Nachweis_Urteil&>(u) = Nachweis_Nicht_Gefuehrt(grund, notiz);
  return u;
}
