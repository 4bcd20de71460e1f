// The material safety-factor table of the list and the data-set entry of
// the option record.
#include "stelvo/design/stbem_sicherheitsbeiwerte.h"

#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"

// Persistent and transient 1.5 / 1.15, fatigue and earthquake 1.0 / 1.0,
// accidental 1.3 / 1.0 (EN 1992-1-1, table 2.1N, with the accidental
// concrete factor of the German annex); the expected file is written by
// hand from the table layout.
TEST(StbemSicherheitsbeiwerte, TableAsPinned) {
  const double beton[4] = {1.5, 1.0, 1.0, 1.3}, stahl[4] = {1.15, 1.0, 1.0, 1.0};
  int ergebnis = -1;
  const std::string text = zktest::capture([&](FILE* f) { ergebnis = Print_Stbem_Material_Factors(f, beton, stahl); });
  EXPECT_GE(ergebnis, 0);
  EXPECT_EQ(text, zktest::fixture("design", "materialbeiwerte.oli"));
}

// The one value line: each factor in a field of five characters, one of 10
// or more widens its column and shifts the rest.
TEST(StbemSicherheitsbeiwerte, ValueLine) {
  struct Fall {
    double c0;
    const char* zeile;
  };
  const Fall faelle[] = {
      {1.5, "      1.50  1.15       1.00  1.00       1.00  1.00       1.00  1.00  \n"},
      {10.0, "     10.00  1.15       1.00  1.00       1.00  1.00       1.00  1.00  \n"},
      {123.456, "     123.46  1.15       1.00  1.00       1.00  1.00       1.00  1.00  \n"},
  };
  for (const Fall& f : faelle) {
    const double beton[4] = {f.c0, 1.0, 1.0, 1.0}, stahl[4] = {1.15, 1.0, 1.0, 1.0};
    const std::string text = zktest::capture([&](FILE* d) { Print_Stbem_Material_Factors(d, beton, stahl); });
    const size_t ende = text.rfind("#END_OF_TEXT");
    const size_t anfang = text.rfind('\n', ende - 2) + 1;
    EXPECT_EQ(text.substr(anfang, ende - anfang), f.zeile);
    EXPECT_EQ(text.find("#SHOWTABLE"), 0u);
  }
}
