/*
 * Fills a column array owned by the caller from left to right, slot 0 in the constructor and the
 * next free slot with each added column, so the array must hold one element more than the columns
 * added. The row marks for the governing row are built separately and handed to the columns.
 */
#include "stelvo/boden/nachweis_tabelle.h"

#include <cstdio>
#include <cstring>

#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"

Nachweis_Tabelle::Nachweis_Tabelle(Oli_Column *spalten, int n, int zeilenstart) : spalten_(spalten), anzahl_(1) {
  std::strcpy(spalten[0].kind, "ZZ");
  std::strcpy(spalten[0].symbol, "LK");
  const int stellen = Count_Digits(n);
  spalten[0].width = stellen > 3 ? stellen : 3;
  // For this "ZZ" column the field carries the row-start number, not a count of decimals.
  spalten[0].decimals = zeilenstart;
}

Oli_Column &Nachweis_Tabelle::Neue_Spalte(const char *symbol, const char *art, int breite, int stellen,
                                           const void *werte, const int *marken) {
  Oli_Column &s = Oli_Set_Column(spalten_[anzahl_++], symbol, art, breite, stellen, werte);
  // The pointer is stored, not a copy, so the marks must live until the table is written.
  s.bold_rows = const_cast<int *>(marken);
  return s;
}

Oli_Column &Nachweis_Tabelle::Spalte(const char *symbol, const char *einheit, int breite, int stellen,
                                     const double *werte, const int *marken) {
  return Neue_Spalte(symbol, einheit, breite, stellen, werte, marken);
}

Oli_Column &Nachweis_Tabelle::Text_Spalte(const char *symbol, int breite, int groesse, const char *texte,
                                          const int *marken) {
  return Neue_Spalte(symbol, "TXT", breite, groesse, texte, marken);
}

int *Nachweis_Zeilenmarken(int n, int massgebend, int zeilenmarke_aus) {
  if (zeilenmarke_aus != 0 || n < 1) return nullptr;
  int *marken = static_cast<int *>(Alloc_Block(nullptr, n * static_cast<int>(sizeof(int)), 1));
  // An index out of range, such as -1, leaves the row unmarked.
  if (massgebend >= 0 && massgebend < n) marken[massgebend] = 1;
  return marken;
}
