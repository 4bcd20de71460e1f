// Base pressure check of a shallow footing: the existing pressure on the
// effective base area against the value from the soil report or the value of
// the simplified method of DIN 1054 for standard cases (tables and factor f).
//
// Results per combination: allowable (or design) resistance over existing
// pressure, at least 1.0 when met (the safety eta under DIN 1054:1976); 0 for
// a combination that vanishes in width or lies outside the simplified method,
// and for every combination when the check stops before the combinations.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/boden/fundament_daten.h"
#include "stelvo/boden/nachweis_urteil.h"
#include "stelvo/boden/regelfall_tabelle.h"
#include "stelvo/core/unbounded.h"

// S: the resultants of the combinations (design values under partial
// factors); S_k: the characteristic resultants, read only in code mode 2 for
// the effective base and the table value (none: S serves for both).
// voraussetzung: at least 1 when the overturning and eccentricity checks were
// met, 0 to below 1 when not, negative when they were not carried out.
// Returns 0.
int Nachweis_Sohldruck_Tabelle(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *S,
                               const Sohlfugen_Last *S_k, Regelfall_Optionen *o, double voraussetzung,
                               int notizliste, double *ergebnisse);

// What the check found, computed without the list.
struct Sohldruck_Ergebnis {
  enum Ausgang {
    VORAUSSETZUNG_FEHLT,  // overturning or eccentricity not met: no combination checked
    GRUNDWASSER,          // the ground-water rule stops the check before the combinations
    AUSSERHALB,           // some combination lies outside the simplified method
    NULL_BREITE,          // some combination has no effective width: no verdict
    URTEIL,               // every combination checked: the verdict
    OHNE_KOMBINATION,     // no combination to check
  };
  struct Ausserhalb {
    int kombination;
    std::string grund;
  };
  Ausgang ausgang = OHNE_KOMBINATION;
  bool hinweis_voraussetzung = false;  // overturning and eccentricity were not checked
  bool wasser_ueber_sohle = false;     // ground water at or above the base (non-cohesive soil by tables)
  const char *grundwasser = nullptr;   // the reason the ground-water rule stops the check
  int n = 0;
  // Per combination, at least one entry each: the working resultants
  // (characteristic in code mode 2 when given), the normal force of the first
  // set, the effective sides and the horizontal forces along them, pressures,
  // factor f, utilisation and safety; OLI_NOT_DETERMINED where not computed.
  std::vector<double> N, M_x, M_y, V, a, b, H_a, H_b, sigma_E, sigma_R, sigma_Tab, f, mu, eta;
  std::vector<double> ergebnisse;    // the n results as the function returns them
  std::string referenz;              // the table the last combination read
  bool schmal = false;               // a cohesive effective width was raised to 0.5 m
  std::vector<Ausserhalb> ausserhalb;  // combinations outside the method, with the reason
  int massgebend = -1;               // the governing combination, once combinations ran
  int null_breite = -1;              // the last combination without effective width
  double mu_max = VERHAELTNIS_UNBEGRENZT, eta_min = 0.0;  // as the summary and the register take them
  // The verdict line of URTEIL, the reason of NULL_BREITE, and the note for
  // the check's note list; not met unless every combination held.
  Nachweis_Urteil urteil;
  bool Kombiniert() const { return ausgang >= AUSSERHALB; }
};

// The check on the prepared foundation data; arguments as for
// Nachweis_Sohldruck_Tabelle. Writes and files nothing.
Sohldruck_Ergebnis Rechne_Sohldruck_Tabelle(int n, const Sohlfugen_Last *S, const Sohlfugen_Last *S_k,
                                            const Regelfall_Optionen &o, double voraussetzung);
// Everything the list shows after the explanation: hints, soil, tables and
// verdict, or why the method does not apply.
void Print_Sohldruck_Tabelle(FILE *liste, const Sohldruck_Ergebnis &r, const Regelfall_Optionen &o);
// Files a computed check: the hints, the governing combination, the note,
// the summary lines and the register row.
void Sohldruck_Ablegen(const Sohldruck_Ergebnis &r, int notizliste);
