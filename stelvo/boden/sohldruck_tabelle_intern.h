// Shared between the computation and the list writer of the base pressure
// check: the code mode, the hints' texts and the pieces of its list.
#pragma once

#include <cstdio>

#include "stelvo/boden/regelfall_tabelle.h"
#include "stelvo/boden/sohldruck_tabelle.h"

constexpr int SOHLDRUCK_ANMERKUNGEN = 10;  // note list of the combinations outside the method

// A hint of two lines, shown in the list and filed in note list 0 (its second
// line padded to `breite` as a continuation).
struct Sohldruck_Hinweis {
  const char *erste, *zweite;
  int breite;
};
extern const Sohldruck_Hinweis SOHLDRUCK_HINWEIS_VORAUSSETZUNG;
extern const Sohldruck_Hinweis SOHLDRUCK_HINWEIS_SCHMAL;

// 0 DIN 1054:1976, 1 DIN 1054:2005, 2 DIN 1054:2010 (from the code mode).
int Sohldruck_Modus();

// Builds the four symbol texts of the code mode (kept for the later pieces);
// heading, source and the explanatory texts, then the print callback.
void Sohldruck_Erklaerung(FILE *liste, int ebene, const Regelfall_Optionen &o);
// Summary lines in note list 9 and the register row.
void Sohldruck_Zusammenfassung(double mu_max, double eta_min);
