// The pieces of the settlement check that its plan branches share: the values
// of one call per combination and the derivation of one combination.
#pragma once

#include <cstdio>
#include <vector>

#include "stelvo/boden/setzung.h"

// Values of one call, one per combination.
struct Setzung_Felder {
  int n = 0;
  std::vector<double> V, M_x, M_y, sigma_0, sigma_0s, d_s;
  std::vector<double> s[5];  // strip s1..s3; rectangle s1..s5 (s5: characteristic point)
  std::vector<double> s_max, alpha_x, alpha_y;
  std::vector<char> gescheitert;  // a layer without stiffness within d_s
  void Anlegen(int anzahl);
};

constexpr const char *SETZUNG_NICHT_ERMITTELT = "Die Setzung konnte nicht ermittelt werden.";
constexpr const char *SETZUNG_ALPHA = "\272";   // alpha of the list font
constexpr const char *SETZUNG_SIGMA = "\314";   // sigma of the list font
constexpr double SETZUNG_GRAD = 57.29577951308232;  // degrees per radian

// Layer loop of combination j under the strip of width b, with its table;
// false when a layer row within d_s has no stiffness modulus.
bool Setzung_Streifen(FILE *liste, Setzung_Felder &f, int j, double b);
// The largest settlement and tilt magnitudes over all combinations and
// whether they keep their limits (compared on 3 decimals).
struct Setzung_Summe {
  double S = 0.0, A_x = 0.0, A_y = 0.0;
  bool setzung_ok = true, neigung_ok = true;
};
// The summary table and line of the strip.
Setzung_Summe Setzung_Zusammenfassung_Streifen(FILE *liste, const Setzung_Felder &f, const int *marken,
                                               const Setzung_Optionen &o);
// The magnitude of the value of largest magnitude (the first of equal
// extremes); 0 for n < 1.
double Setzung_Groesster_Betrag(int n, const double *werte);
// The combination column of a table of n rows.
struct Oli_Column;
void Setzung_Spalte_LK(Oli_Column *c, int n);
void Setzung_Spalte(Oli_Column *c, const char *symbol, const char *einheit, int breite, int stellen,
                    const double *werte, double faktor, int extrem, const int *marken);
