// The texts of one "TXT" column of a list table as the writer takes them: n
// cells of a fixed size in one block, each text cut to its cell.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "stelvo/lists/ioliwrt.h"

// n texts as one block for a "TXT" column `breite` characters wide. Plain
// texts take cells of width + 1 bytes (cut to the column width); texts with
// style escapes take larger cells, the writer cutting them back to the width.
class Oli_Texte {
 public:
  Oli_Texte(int n, int breite) : Oli_Texte(n, breite, breite + 1) {}
  // A table without rows still gets one cell: the writer is never handed a
  // column without data.
  Oli_Texte(int n, int breite, int zelle)
      : breite_(breite), zelle_(zelle), block_(static_cast<size_t>(std::max(n, 1)) * zelle, '\0') {}
  void Setze(int i, const std::string& text) {
    const size_t n = std::min(static_cast<size_t>(zelle_ - 1), text.size());
    std::memcpy(&block_[static_cast<size_t>(i) * zelle_], text.data(), n);
    block_[static_cast<size_t>(i) * zelle_ + n] = 0;
  }
  // The column `kopf` of a table builder whose Spalte (symbol, kind, width,
  // decimals, values) returns the column.
  template <typename Tabelle>
  void Spalte(Tabelle& t, const char* kopf) {
    t.Spalte(kopf, "TXT", breite_, zelle_, nullptr).values = block_.data();
  }
  // The same into a bare column.
  void Spalte(Oli_Column& c, const char* kopf) {
    c.header[0] = 0;
    std::snprintf(c.symbol, sizeof c.symbol, "%s", kopf);
    std::snprintf(c.kind, sizeof c.kind, "TXT");
    c.width = breite_;
    c.decimals = zelle_;
    c.values = block_.data();
  }

 private:
  int breite_, zelle_;
  std::vector<char> block_;
};
