// DIN 1054:2005 and 1976 sets: default tables (DIN 1054:2005 Tables 2 and 3,
// DIN 1054:1976), the data-file blocks with the filler position and the
// defaults of rows an older block lacks, and the default tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stelvo/boden/globale_sicherheiten.h"
#include "stelvo/boden/tsb2005.h"
#include "stelvo/core/datafile.h"
#include "support/scratch_file.h"

namespace {

// Both tables are flat, with three load cases per row: factor (row, LF n) sits at index 3 * row +
// n - 1. The list holds all 11 action rows and all 12 resistance rows, so the loop below touches
// each of the 33 and 36 values.
TEST(Teilsicherheitsbeiwerte2005, DefaultsFollowDin1054Of2005) {
  Teilsicherheitsbeiwerte_2005_Satz s{};
  Init_Teilsicherheitsbeiwerte_2005(&s, 1, 1, 5);
  struct Zeile {
    bool widerstand;
    int row;
    double lf1, lf2, lf3;
  };
  const Zeile ref[] = {
      {false, 0, 0.95, 0.95, 0.95}, {false, 1, 1.05, 1.05, 1.00}, {false, 2, 1.50, 1.30, 1.00},
      {false, 3, 1.35, 1.30, 1.20}, {false, 4, 1.80, 1.60, 1.35}, {false, 5, 1.35, 1.20, 1.10},
      {false, 6, 1.20, 1.10, 1.00}, {false, 7, 1.00, 1.00, 1.00}, {false, 8, 1.50, 1.30, 1.10},
      {false, 9, 1.00, 1.00, 1.00}, {false, 10, 1.30, 1.20, 1.00},
      {true, 0, 1.40, 1.30, 1.20},  {true, 1, 1.10, 1.10, 1.10},  {true, 2, 1.20, 1.20, 1.20},
      {true, 3, 1.30, 1.30, 1.30},  {true, 4, 1.40, 1.40, 1.40},  {true, 5, 1.15, 1.15, 1.15},
      {true, 6, 1.10, 1.10, 1.10},  {true, 7, 1.25, 1.15, 1.10},  {true, 8, 1.25, 1.15, 1.10},
      {true, 9, 1.40, 1.30, 1.20},  {true, 10, 1.10, 1.10, 1.10}, {true, 11, 1.40, 1.30, 1.20},
  };
  for (const Zeile& z : ref) {
    const double* g = z.widerstand ? s.Gamma_Widerstand : s.Gamma_Einwirkung;
    EXPECT_EQ(g[3 * z.row], z.lf1) << z.widerstand << " " << z.row;
    EXPECT_EQ(g[3 * z.row + 1], z.lf2) << z.widerstand << " " << z.row;
    EXPECT_EQ(g[3 * z.row + 2], z.lf3) << z.widerstand << " " << z.row;
  }
  EXPECT_EQ(s.Gamma_G_GZ2, 1.0);
  EXPECT_EQ(s.Anzeige_Maske, 5);
}

// Gives each factor its own value, so a value read into the wrong place shows up. The actions run
// from 2.00 to 2.32 and the resistances from 3.00 to 3.35, outside the range of the defaults.
// Index 18, row 6 in LF 1, becomes 3.18.
Teilsicherheitsbeiwerte_2005_Satz Verschoben2005() {
  Teilsicherheitsbeiwerte_2005_Satz s{};
  for (int i = 0; i < 33; ++i) s.Gamma_Einwirkung[i] = 2.0 + 0.01 * i;
  for (int i = 0; i < 36; ++i) s.Gamma_Widerstand[i] = 3.0 + 0.01 * i;
  s.Gamma_G_GZ2 = 1.1;
  s.Gamma_Q_GZ2 = 1.2;
  s.Anzeige_Maske = 9;
  return s;
}

TEST(Teilsicherheitsbeiwerte2005, BlockHasEightLinesWithTheFillerAndReadsBack) {
  const Teilsicherheitsbeiwerte_2005_Satz v = Verschoben2005();
  zktest::Scratch_File d;
  ASSERT_EQ(Write_Data_Version(d.fp, 1.0), 0);
  ASSERT_EQ(Write_Teilsicherheitsbeiwerte_2005(&v), 0);
  const std::string text = d.contents();
  // Data version, structure version 1.3, GZ 2 line, two lines per load case.
  EXPECT_EQ(text.substr(0, text.find('\n', 34) + 1),
            " 1.000000  # Datenversionsnummer\n 1.300000 # Strukturversionsnummer\n");
  // Two version lines, then one line for the two GZ 2 factors and 2 * 3 lines for actions and
  // resistances per load case.
  int lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 2 + 7);
  // LF 1 resistances: rows 0-6, the filler 0.0, rows 7-11.
  EXPECT_NE(text.find(" 3.180000e+000  0.000000e+000  3.210000e+000 "), std::string::npos);

  zktest::Scratch_File e(text);
  ASSERT_EQ(Read_Data_Version(e.fp, 1.0), 0);
  Teilsicherheitsbeiwerte_2005_Satz r{};
  // Starting from the defaults means that a factor the reader skipped would keep a value different
  // from the one in v. Mask 3 differs from the 9 in v for the same reason.
  Init_Teilsicherheitsbeiwerte_2005(&r, 1, 1, 3);
  ASSERT_EQ(Read_Teilsicherheitsbeiwerte_2005(&r), 0);
  for (int i = 0; i < 33; ++i) EXPECT_DOUBLE_EQ(r.Gamma_Einwirkung[i], v.Gamma_Einwirkung[i]) << i;
  for (int i = 0; i < 36; ++i) EXPECT_DOUBLE_EQ(r.Gamma_Widerstand[i], v.Gamma_Widerstand[i]) << i;
  EXPECT_DOUBLE_EQ(r.Gamma_Q_GZ2, 1.2);
  EXPECT_EQ(r.Anzeige_Maske, 3);  // not stored
}

// The set starts from shifted values, so the three absent action rows must be actively
// overwritten: row 3 in LF 1 holds 2.09 before the read and 1.35 after it.
TEST(Teilsicherheitsbeiwerte2005, BlockOfVersionOneTakesTheDefaultsOfRows3_4And7) {
  // Per load case 8 action values (rows 0-2, 5, 6, 8-10) and 13 resistances.
  std::string text = " 1.000000  # Datenversionsnummer\n 1.000000 # Strukturversionsnummer\n 1.1 1.2\n";
  for (int l = 0; l < 3; ++l) {
    for (int r : {0, 1, 2, 5, 6, 8, 9, 10}) text += " 2." + std::to_string(l) + std::to_string(r);
    text += "\n";
    // Position 7 carries 99, which must be consumed but not stored. From there on the row is the
    // position minus one: for l = 1, position 8 holds 3.18 and ends up in row 7, LF 2, at index
    // 22.
    for (int r = 0; r < 13; ++r) text += r == 7 ? " 99" : " 3." + std::to_string(l) + std::to_string(r);
    text += "\n";
  }
  zktest::Scratch_File d(text);
  ASSERT_EQ(Read_Data_Version(d.fp, 1.0), 0);
  Teilsicherheitsbeiwerte_2005_Satz s = Verschoben2005();
  ASSERT_EQ(Read_Teilsicherheitsbeiwerte_2005(&s), 0);
  const double h_inf[] = {1.35, 1.30, 1.20}, h[] = {1.80, 1.60, 1.35};
  for (int l = 0; l < 3; ++l) {
    EXPECT_EQ(s.Gamma_Einwirkung[3 * 3 + l], h_inf[l]);
    EXPECT_EQ(s.Gamma_Einwirkung[3 * 4 + l], h[l]);
    EXPECT_EQ(s.Gamma_Einwirkung[3 * 7 + l], 1.0);
    EXPECT_DOUBLE_EQ(s.Gamma_Einwirkung[3 * 8 + l], 2.0 + 0.1 * l + 0.08);
    EXPECT_DOUBLE_EQ(s.Gamma_Widerstand[3 * 6 + l], 3.0 + 0.1 * l + 0.06);
    EXPECT_DOUBLE_EQ(s.Gamma_Widerstand[3 * 7 + l], 3.0 + 0.1 * l + 0.08);  // after the filler
  }
}

// A structure version above 1.3 is refused before the first factor, so 1.5 does not reach
// Gamma_G_GZ2. The same set then goes on into the short block.
TEST(Teilsicherheitsbeiwerte2005, NewerBlockAndBlockCutShort) {
  Teilsicherheitsbeiwerte_2005_Satz s{};
  Init_Teilsicherheitsbeiwerte_2005(&s, 1, 1, 0);
  zktest::Scratch_File d(" 1.000000  # Datenversionsnummer\n 1.400000 # Strukturversionsnummer\n 1.5 1.5\n");
  ASSERT_EQ(Read_Data_Version(d.fp, 1.0), 0);
  EXPECT_EQ(Read_Teilsicherheitsbeiwerte_2005(&s), 1);
  EXPECT_EQ(s.Gamma_G_GZ2, 1.0);

  zktest::Scratch_File kurz(" 1.000000  # Datenversionsnummer\n 1.300000 # Strukturversionsnummer\n 1.5 1.6\n 2.5\n");
  ASSERT_EQ(Read_Data_Version(kurz.fp, 1.0), 0);
  EXPECT_EQ(Read_Teilsicherheitsbeiwerte_2005(&s), 1);
  // Fields are stored as they are read and are not rolled back on failure. Within a load case the
  // rows follow one another, so 2.5 goes to index 0 and the missing next value would have gone to
  // index 3.
  EXPECT_EQ(s.Gamma_Q_GZ2, 1.6);
  EXPECT_EQ(s.Gamma_Einwirkung[0], 2.5);
  EXPECT_EQ(s.Gamma_Einwirkung[3], 1.05);  // not reached
}

TEST(Teilsicherheitsbeiwerte2005, DefaultTestsLookAtEveryFactorWhateverTheMask) {
  Teilsicherheitsbeiwerte_2005_Satz s{};
  Init_Teilsicherheitsbeiwerte_2005(&s, 1, 1, 0);
  s.Gamma_Einwirkung[3 * 10 + 2] = 1.004;
  s.Gamma_Widerstand[3 * 11 + 0] = 1.396;
  EXPECT_EQ(Is_Default_Einwirkungen_2005(&s), 1);
  EXPECT_EQ(Is_Default_Widerstaende_2005(&s), 1);
  s.Gamma_Q_GZ2 = 1.01;
  s.Gamma_Widerstand[3 * 3 + 1] = 1.2;  // a pile row
  EXPECT_EQ(Is_Default_Einwirkungen_2005(&s), 0);
  EXPECT_EQ(Is_Default_Widerstaende_2005(&s), 0);
}

TEST(GlobaleSicherheiten, DefaultsBlockAndDefaultTest) {
  Globale_Sicherheiten_Satz g{};
  ASSERT_EQ(Init_Globale_Sicherheiten(&g), &g);
  const double ref[9][3] = {{2.00, 1.50, 1.30}, {1.25, 1.15, 1.10}, {2.00, 1.50, 1.30},
                            {1.50, 1.35, 1.20}, {1.10, 1.10, 1.05}, {2.00, 1.75, 1.50},
                            {2.00, 2.00, 1.75}, {1.75, 1.75, 1.50}, {2.00, 2.00, 1.75}};
  for (int r = 0; r < 9; ++r)
    for (int l = 0; l < 3; ++l) EXPECT_EQ(g.Eta[3 * r + l], ref[r][l]) << r << " " << l;

  g.Eta[3 * 0 + 0] = 2.004;
  EXPECT_EQ(Is_Default_Globale_Sicherheiten(&g), 1);
  // The 27 values from 1.00 to 1.26 are all different, so the order in the file can be told from
  // the values. Memory runs row by row, the file load case by load case; the second value written
  // is therefore index 3, 1.03.
  for (int i = 0; i < 27; ++i) g.Eta[i] = 1.0 + 0.01 * i;
  EXPECT_EQ(Is_Default_Globale_Sicherheiten(&g), 0);

  zktest::Scratch_File d;
  ASSERT_EQ(Write_Data_Version(d.fp, 1.0), 0);
  ASSERT_EQ(Write_Globale_Sicherheiten(&g), 0);
  const std::string text = d.contents();
  // One version line and one line of 27 reals, load case by load case.
  const std::string zeile = text.substr(text.find("Strukturversionsnummer\n") + 23);
  // The only newline is the last character, so the 27 values share one line. The 30 characters
  // checked next are two fields of 15, each with a space on both sides and three exponent digits.
  EXPECT_EQ(zeile.find('\n'), zeile.size() - 1);
  EXPECT_EQ(zeile.substr(0, 30), " 1.000000e+000  1.030000e+000 ");  // row 0 LF 1, row 1 LF 1

  zktest::Scratch_File e(text);
  ASSERT_EQ(Read_Data_Version(e.fp, 1.0), 0);
  Globale_Sicherheiten_Satz r{};
  Init_Globale_Sicherheiten(&r);
  ASSERT_EQ(Read_Globale_Sicherheiten(&r), 0);
  for (int i = 0; i < 27; ++i) EXPECT_DOUBLE_EQ(r.Eta[i], g.Eta[i]) << i;

  Globale_Sicherheiten_Satz k{};
  Copy_Globale_Sicherheiten(&k, &r);
  EXPECT_EQ(k.Eta[26], r.Eta[26]);

  // Structure version 1.1 is already too new for this block. The read returns 1 and Eta[0] keeps
  // its 1.0 instead of taking the 5.
  zktest::Scratch_File neu(" 1.000000  # Datenversionsnummer\n 1.100000 # Strukturversionsnummer\n 5\n");
  ASSERT_EQ(Read_Data_Version(neu.fp, 1.0), 0);
  EXPECT_EQ(Read_Globale_Sicherheiten(&r), 1);
  EXPECT_DOUBLE_EQ(r.Eta[0], g.Eta[0]);
}

}  // namespace
