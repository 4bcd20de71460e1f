// The start of the lists that the viewer and print tests write: a level-1
// heading "Standsicherheit", a paragraph and a table of one column e (kN/m,
// two decimals) holding 1.5, -2.25 and 10.0 with its sum row.
#pragma once

#include <cstdio>

#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"

namespace zktest {

inline void write_heading_and_sum_table(FILE* s) {
  Oli_Init_Headings(3, 2, 1);
  Oli_Heading(s, 1, "Standsicherheit");
  Oli_Text(s, "Ein Absatz vor der Tabelle.");
  Oli_Column* c = nullptr;
  Oli_Alloc_Columns(2, &c);
  double e[3] = {1.5, -2.25, 10.0};
  std::snprintf(c[1].symbol, sizeof c[1].symbol, "e");
  std::snprintf(c[1].kind, sizeof c[1].kind, "kN/m");
  c[1].decimals = 2;
  c[1].values = e;
  c[1].sum = 1;
  OliTabelle(s, 2, 3, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&c);
}

}  // namespace zktest
