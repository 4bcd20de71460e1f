// DIN 1054:2010 factor set: defaults, copy and the file block with its
// structure versions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "stelvo/boden/teilsicherheitsbeiwerte.h"
#include "support/golden.h"

namespace {

// Per situation: 9 action values, 4 + n resistance values.
std::string block(const char* version, int resistances, double value) {
  std::string t = " 1.000000  # Datenversionsnummer\n " + std::string(version) + " # Strukturversionsnummer\n";
  char v[32];
  std::snprintf(v, sizeof v, " %e ", value);
  for (int s = 0; s < 4; ++s) {
    for (int i = 0; i < 9 + resistances; ++i) t += v;
    t += "\n";
  }
  return t + " 1.0 1.0\n 30\n";
}

}  // namespace

TEST(Teilsicherheitsbeiwerte, DefaultsFollowTheTablesOfDin1054) {
  Teilsicherheitsbeiwerte_Satz s = {};
  Init_Teilsicherheitsbeiwerte(&s, 1, 1, 1567);
  // Action rows: G,dst; GEO-2 G; GEO-3 Q; resistance rows 4 (R,e) and 9.
  struct Case { int row; bool action; double v[4]; } cases[] = {
      {0, true, {1.10, 1.05, 1.00, 1.00}}, {3, true, {1.35, 1.20, 1.10, 1.00}},
      {8, true, {1.30, 1.20, 1.00, 1.00}}, {4, false, {1.40, 1.30, 1.20, 1.00}},
      {9, false, {1.50, 1.50, 1.50, 1.00}}, {15, false, {1.40, 1.30, 1.20, 1.00}}};
  for (const Case& c : cases)
    for (int sit = 0; sit < 4; ++sit)
      EXPECT_DOUBLE_EQ(c.action ? s.Gamma_Einwirkung[4 * c.row + sit] : s.Gamma_Widerstand[4 * c.row + sit],
                       c.v[sit])
          << c.row << " " << sit;
  EXPECT_EQ(s.Gamma_G_SLS, 1.0);
  EXPECT_EQ(s.Anzeige_Maske, 1567);
  for (int on : s.Zeile_Aktiv) EXPECT_EQ(on, 1);

  // Only the mask and the switches without the two parts.
  Teilsicherheitsbeiwerte_Satz t = {};
  Init_Teilsicherheitsbeiwerte(&t, 0, 0, 30);
  EXPECT_EQ(t.Gamma_Einwirkung[0], 0.0);
  EXPECT_EQ(t.Anzeige_Maske, 30);
  EXPECT_EQ(t.Zeile_Aktiv[26], 1);
}

TEST(Teilsicherheitsbeiwerte, BlockRoundTripKeepsEveryFactorAndTheRowSwitches) {
  Teilsicherheitsbeiwerte_Satz s = {};
  Init_Teilsicherheitsbeiwerte(&s, 1, 1, 1567);
  s.Gamma_Einwirkung[4 * 6 + 3] = 1.42;
  s.Gamma_Widerstand[4 * 13 + 1] = 1.37;
  s.Gamma_Q_SLS = 1.1;
  const std::string text = zktest::capture([&](FILE* f) { EXPECT_EQ(Write_Teilsicherheitsbeiwerte(f, &s), 0); });
  // Two version lines and 14 value lines.
  EXPECT_EQ(text.rfind(" 1.000000  # Datenversionsnummer\n 1.200000 # Strukturversionsnummer\n", 0), 0u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);

  Teilsicherheitsbeiwerte_Satz r = {};
  r.Zeile_Aktiv[21] = 0;  // reading leaves the switches alone
  FILE* f = zktest::stream_with(text);
  ASSERT_EQ(Read_Teilsicherheitsbeiwerte(f, &r), 0);
  for (int i = 0; i < 36; ++i) EXPECT_DOUBLE_EQ(r.Gamma_Einwirkung[i], s.Gamma_Einwirkung[i]) << i;
  for (int i = 0; i < 64; ++i) EXPECT_DOUBLE_EQ(r.Gamma_Widerstand[i], s.Gamma_Widerstand[i]) << i;
  EXPECT_DOUBLE_EQ(r.Gamma_Q_SLS, 1.1);
  EXPECT_EQ(r.Anzeige_Maske, 1567);
  EXPECT_EQ(r.Zeile_Aktiv[21], 0);
  std::fclose(f);
}

TEST(Teilsicherheitsbeiwerte, OlderStructureVersionsTakeDefaultsForMissingRows) {
  // 1.0: resistance rows 0-5, 8, 9 stored (8 values per situation).
  FILE* f = zktest::stream_with(block("1.000000", 8, 2.0));
  Teilsicherheitsbeiwerte_Satz s = {};
  ASSERT_EQ(Read_Teilsicherheitsbeiwerte(f, &s), 0);
  for (int sit = 0; sit < 4; ++sit) {
    for (int row : {0, 1, 2, 3, 4, 5, 8, 9}) EXPECT_EQ(s.Gamma_Widerstand[4 * row + sit], 2.0) << row;
    for (int row : {6, 7, 10, 11, 12, 13, 14, 15})
      EXPECT_DOUBLE_EQ(s.Gamma_Widerstand[4 * row + sit], Teilsicherheitsbeiwert_Widerstand_Standard(row, sit));
  }
  EXPECT_DOUBLE_EQ(s.Gamma_Widerstand[4 * 7 + 0], 1.15);
  EXPECT_EQ(s.Anzeige_Maske, 30);
  std::fclose(f);

  // 1.1: rows 0-9 stored.
  f = zktest::stream_with(block("1.100000", 10, 2.0));
  ASSERT_EQ(Read_Teilsicherheitsbeiwerte(f, &s), 0);
  EXPECT_EQ(s.Gamma_Widerstand[4 * 7 + 2], 2.0);
  EXPECT_DOUBLE_EQ(s.Gamma_Widerstand[4 * 10 + 0], 1.40);
  std::fclose(f);
}

TEST(Teilsicherheitsbeiwerte, NewerOrShortBlocksFail) {
  Teilsicherheitsbeiwerte_Satz s = {};
  Init_Teilsicherheitsbeiwerte(&s, 1, 1, 1567);
  // A newer structure is refused before any field is read.
  FILE* f = zktest::stream_with(block("1.300000", 16, 2.0));
  EXPECT_EQ(Read_Teilsicherheitsbeiwerte(f, &s), 1);
  EXPECT_DOUBLE_EQ(s.Gamma_Einwirkung[0], 1.10);
  std::fclose(f);

  // Cut after the first situation's action row 4: rows read keep their values,
  // the rest and the mask stay as they were.
  std::string cut = block("1.200000", 16, 2.0);
  cut = cut.substr(0, cut.find("\n", cut.find("Strukturversionsnummer")) + 1 + 5 * 14);
  f = zktest::stream_with(cut);
  EXPECT_EQ(Read_Teilsicherheitsbeiwerte(f, &s), 1);
  EXPECT_EQ(s.Gamma_Einwirkung[4 * 3 + 0], 2.0);
  EXPECT_DOUBLE_EQ(s.Gamma_Einwirkung[4 * 5 + 0], 1.20);
  EXPECT_EQ(s.Anzeige_Maske, 1567);
  std::fclose(f);

  // A failing stream is reported.
  FILE* ro = std::fopen("/dev/null", "r");
  EXPECT_EQ(Write_Teilsicherheitsbeiwerte(ro, &s), 1);
  std::fclose(ro);
}
