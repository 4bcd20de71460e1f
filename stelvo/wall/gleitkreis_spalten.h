// A list table being built from scratch columns: the columns of one call,
// taken from the list writer and released when the table goes out of scope.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"

namespace gleitkreis {

inline void Copy_Text(char* ziel, size_t groesse, const char* text) {
  const size_t n = std::min(groesse - 1, std::strlen(text));
  std::memcpy(ziel, text, n);
  ziel[n] = 0;
}

// A table being built: the columns of one call, released at its end.
class Tabelle {
 public:
  Tabelle(int spalten, int n) : spalten_(spalten), n_(n) { Oli_Alloc_Columns(spalten, &s_); }
  // The row numbers (when given) and the design situations.
  Tabelle(int spalten, int n, const int* zeilen, int text_breite, const char* situationen)
      : Tabelle(spalten, n) {
    if (zeilen) {
      nummern_.assign(zeilen, zeilen + n);
      Spalte("Nr.", " ", 3, 0, nummern_.data());
    }
    Text("Bemsit.", text_breite, situationen);
  }
  // n texts of `breite` bytes each.
  void Text(const char* symbol, int breite, const char* texte) {
    Column& c = Spalte(symbol, "TXT", breite, 0, nullptr);
    c.values = const_cast<char*>(texte);
  }
  ~Tabelle() { Free_And_Null(&s_); }
  using Column = Oli_Column;
  Column& Spalte(const char* symbol, const char* einheit, int breite, int stellen, const double* werte) {
    Column& s = s_[c_ < spalten_ ? c_++ : spalten_ - 1];
    Copy_Text(s.symbol, sizeof s.symbol, symbol);
    Copy_Text(s.kind, sizeof s.kind, einheit);
    s.width = breite;
    s.decimals = stellen;
    s.values = const_cast<double*>(werte);
    s.factor = 1.0;
    return s;
  }
  void Ausgeben(FILE* liste) {
    OliTabelle(liste, c_, n_, s_, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  }

 private:
  int spalten_, n_, c_ = 0;
  Oli_Column* s_ = nullptr;
  std::vector<double> nummern_;
};

}  // namespace gleitkreis
