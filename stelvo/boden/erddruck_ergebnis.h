// A named earth-pressure result: up to two distributions drawn to the left
// and to the right of one axis, each with its symbol, subscript, description,
// drawing factor and label decimals, plus the settings that tell the
// earth-pressure diagram which ordinates to draw and in which colours.
#pragma once

#include <cstdio>

#include "stelvo/boden/erddruck_records.h"

struct Erddruck_Ergebnis {
  int sichtbar;          // drawn and listed in the legend
  int ordinate;          // 2 e_v, 4 e_w, 6 e_c, 7 e_h - e_c, other values e_h
  int mit_e_v;           // e_v drawn as a second set over the first
  int muster_aussen;     // fill pattern beyond the smaller set; -1 default
  int muster_innen;      // fill pattern between axis and smaller set; -1 default
  int vorzeichen;        // circled signs in the pressure blocks
  int farbe_pos_aussen;  // colour indices; -1 default
  int farbe_neg_aussen;
  int farbe_pos_innen;
  int farbe_neg_innen;
  double leerwert;       // an ordinate equal to this counts as missing
  char symbol_links[21];
  char index_links[21];
  int anzahl_links;
  Erddruck_Abschnitt *abschnitte_links;
  double faktor_links;
  int dezimalen_links;
  char text_links[101];
  char symbol_rechts[21];
  char index_rechts[21];
  int anzahl_rechts;
  Erddruck_Abschnitt *abschnitte_rechts;
  double faktor_rechts;
  int dezimalen_rechts;
  char text_rechts[101];
};

// Every field at its default, n_links and n_rechts fresh sections (a count
// <= 0 leaves its array null; the count is stored as given). What the record
// held before is not released.
void Init_Erddruck_Ergebnis(Erddruck_Ergebnis *e, int n_links, int n_rechts);
// Header words, texts, counts, factors and decimals copied; the sections
// copied with their citation texts into arrays resized to the source's counts.
void Copy_Erddruck_Ergebnis(Erddruck_Ergebnis *dst, const Erddruck_Ergebnis *src);
// Releases both section arrays with their citation texts; counts 0.
void Free_Erddruck_Ergebnis(Erddruck_Ergebnis *e);

// Empties the symbol legend, adds symbol, subscript and description of the
// right (rechts non-zero) or left distribution of every visible record and
// prints the legend.
void Print_Erddruck_Legende(FILE *list, int rechts, int n, const Erddruck_Ergebnis *ergebnisse);
