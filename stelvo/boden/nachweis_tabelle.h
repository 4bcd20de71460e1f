// Small builders of the result tables that the foundation checks write: the
// combination-number column and the value columns, filled one after another.
#pragma once

#include "stelvo/lists/ioliwrt.h"

// Fills the columns of an allocated descriptor array from the left.
class Nachweis_Tabelle {
 public:
  // The combination-number column "LK", counted from the row-start number,
  // as wide as the largest number of n (at least 3).
  Nachweis_Tabelle(Oli_Column *spalten, int n, int zeilenstart);
  // A column of doubles; the row marks (may be null) print those cells bold.
  Oli_Column &Spalte(const char *symbol, const char *einheit, int breite, int stellen, const double *werte,
                     const int *marken);
  // A text column of fixed-length texts (stellen = the size of one text).
  Oli_Column &Text_Spalte(const char *symbol, int breite, int groesse, const char *texte, const int *marken);
  int Anzahl() const { return anzahl_; }

 private:
  Oli_Column &Neue_Spalte(const char *symbol, const char *art, int breite, int stellen, const void *werte,
                          const int *marken);
  Oli_Column *spalten_;
  int anzahl_;
};

// The row marks of a table: n zeros with 1 at the governing row, or none when
// the switch is set or there is no governing row. Free with Free_And_Null.
int *Nachweis_Zeilenmarken(int n, int massgebend, int zeilenmarke_aus);
