// DIN 1054:2010 and 2021 partial safety factor sets: default tables against
// DIN 1054 Tables A 2.1 to A 2.3, the data-file block (round trip, golden
// layout, older and newer structure versions, a block cut short) and the
// default tests at the edge of the two-decimal tolerance.
#include "stelvo/boden/tsb.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>
#include <cstring>

#include "stelvo/core/datafile.h"
#include "support/scratch_file.h"
#include "stelvo/core/messages.h"
#include "stelvo/zelkextr/design_situations.h"
#include "support/golden.h"

namespace {

// "a / b / c / d" as four numbers.
std::vector<double> Werte(const char* text) {
  // Turns "1.10 / 1.05" into {1.10, 1.05}. A text without a leading number gives an empty vector,
  // so a reference string needs four numbers before a caller may index it with 0 to 3.
  std::vector<double> v;
  std::istringstream in(text);
  double x;
  char slash;
  // After the last number there is no slash left to extract. That puts the stream into its fail
  // state, and the next attempt to read a number ends the loop.
  while (in >> x) {
    v.push_back(x);
    in >> slash;
  }
  return v;
}

// One table row for both editions. The texts list the situations in the order of the index used in
// the set, so the n-th number belongs to situation n, counted from 0.
struct Referenz {
  int row;
  const char* werte_2010;
  const char* werte_2021;
};

// DIN 1054:2010-12 Table A 2.1 and its 2021 edition (BS-P / BS-T / BS-A / BS-E).
const Referenz kEinwirkungen[] = {
    {0, "1.10 / 1.05 / 1.00 / 1.00", "1.10 / 1.05 / 1.00 / 1.00"},  // EQU G,dst
    {1, "0.90 / 0.90 / 0.95 / 1.00", "0.90 / 0.90 / 0.95 / 0.95"},  // EQU G,stb
    {2, "1.50 / 1.25 / 1.00 / 1.00", "1.50 / 1.25 / 1.00 / 1.00"},  // EQU Q,dst
    {3, "1.35 / 1.20 / 1.10 / 1.00", "1.35 / 1.20 / 1.10 / 1.10"},  // GEO-2 G
    {4, "1.00 / 1.00 / 1.00 / 1.00", "1.00 / 1.00 / 1.00 / 1.00"},  // GEO-2 G,inf
    {5, "1.20 / 1.10 / 1.00 / 1.00", "1.20 / 1.10 / 1.00 / 1.00"},  // GEO-2 G,E0
    {6, "1.50 / 1.30 / 1.10 / 1.00", "1.50 / 1.30 / 1.10 / 1.10"},  // GEO-2 Q
    {7, "1.00 / 1.00 / 1.00 / 1.00", "1.00 / 1.00 / 1.00 / 1.00"},  // GEO-3 G
    {8, "1.30 / 1.20 / 1.00 / 1.00", "1.30 / 1.20 / 1.00 / 1.00"},  // GEO-3 Q
};

// Tables A 2.2 and A 2.3.
const Referenz kWiderstaende[] = {
    {0, "1.00 / 1.00 / 1.00 / 1.00", "1.00 / 1.00 / 1.00 / 1.00"},
    {1, "1.00 / 1.00 / 1.00 / 1.00", "1.00 / 1.00 / 1.00 / 1.00"},
    {2, "1.25 / 1.15 / 1.10 / 1.00", "1.25 / 1.15 / 1.10 / 1.10"},
    {3, "1.25 / 1.15 / 1.10 / 1.00", "1.25 / 1.15 / 1.10 / 1.10"},
    {4, "1.40 / 1.30 / 1.20 / 1.00", "1.40 / 1.30 / 1.20 / 1.20"},
    {5, "1.10 / 1.10 / 1.10 / 1.00", "1.10 / 1.10 / 1.10 / 1.10"},
    {6, "1.10 / 1.10 / 1.10 / 1.00", "1.10 / 1.10 / 1.10 / 1.10"},
    {7, "1.15 / 1.15 / 1.15 / 1.00", "1.15 / 1.15 / 1.15 / 1.10"},
    {8, "1.40 / 1.40 / 1.40 / 1.00", "1.40 / 1.40 / 1.40 / 1.40"},
    {9, "1.50 / 1.50 / 1.50 / 1.00", "1.50 / 1.50 / 1.50 / 1.50"},
    {10, "1.40 / 1.30 / 1.20 / 1.00", "1.40 / 1.30 / 1.20 / 1.20"},
    {11, "1.10 / 1.10 / 1.10 / 1.00", "1.10 / 1.10 / 1.10 / 1.10"},
    {12, "1.40 / 1.30 / 1.20 / 1.00", "1.40 / 1.30 / 1.20 / 1.20"},
    {13, "1.40 / 1.30 / 1.20 / 1.00", "1.40 / 1.30 / 1.20 / 1.20"},
    {14, "1.10 / 1.10 / 1.10 / 1.00", "1.10 / 1.10 / 1.10 / 1.10"},
    {15, "1.40 / 1.30 / 1.20 / 1.00", "1.40 / 1.30 / 1.20 / 1.20"},
};

// The 2010 defaults for both parts, with a mask the caller may choose. Many tests start from this
// set because a field that a read did not reach then still shows its default.
Teilsicherheitsbeiwerte_Satz Satz2010(int mask = TSB_MASKE_PROJEKT) {
  Teilsicherheitsbeiwerte_Satz s{};
  Init_Teilsicherheitsbeiwerte(&s, 1, 1, mask);
  return s;
}

// Access by row and situation: four situations per row, so E(s, 3, 0) is index 12. Valid rows are
// 0 to 8 for E and 0 to 15 for W, with sit from 0 to 3; a larger sit would land in the next row.
// Both return references, so the tests can also assign through them.
double& E(Teilsicherheitsbeiwerte_Satz& s, int row, int sit) { return s.Gamma_Einwirkung[4 * row + sit]; }
double& W(Teilsicherheitsbeiwerte_Satz& s, int row, int sit) { return s.Gamma_Widerstand[4 * row + sit]; }

// Returns the complete text including the data version line, which this form of the writer puts
// out itself. The check is an EXPECT because the ASSERT macros of GoogleTest cannot be used in a
// function that returns a value.
std::string Geschrieben(const Teilsicherheitsbeiwerte_Satz& s) {
  zktest::Scratch_File d;
  EXPECT_EQ(Write_Teilsicherheitsbeiwerte(d.fp, &s), 0);
  return d.contents();
}

// A set with every factor away from its default and every row switch off.
Teilsicherheitsbeiwerte_Satz Verschoben() {
  Teilsicherheitsbeiwerte_Satz s = Satz2010(30);
  // Each value tells its index: action 12 is 2.12 and resistance 63 is 3.63. The two ranges, 2.00
  // to 2.35 and 3.00 to 3.63, do not overlap, so mixing up the arrays shows as well.
  for (int i = 0; i < 36; ++i) s.Gamma_Einwirkung[i] = 2.0 + 0.01 * i;
  for (int i = 0; i < 64; ++i) s.Gamma_Widerstand[i] = 3.0 + 0.01 * i;
  s.Gamma_G_SLS = 1.05;
  s.Gamma_Q_SLS = 1.15;
  for (int32_t& on : s.Zeile_Aktiv) on = 0;
  return s;
}

// Both editions fill the same structure and differ only in their values, for example 1.00 against
// 1.10 for action row 3 in BS-E. The two sets are checked side by side so that neither initialiser
// can pick up the other's table unnoticed.
TEST(Teilsicherheitsbeiwerte, DefaultTablesOfBothEditionsFollowDin1054) {
  Teilsicherheitsbeiwerte_Satz a{}, b{};
  Init_Teilsicherheitsbeiwerte(&a, 1, 1, 7);
  Init_Teilsicherheitsbeiwerte_2021(&b, 1, 1, 7);
  for (const Referenz& r : kEinwirkungen) {
    std::vector<double> w10 = Werte(r.werte_2010), w21 = Werte(r.werte_2021);
    for (int s = 0; s < 4; ++s) {
      EXPECT_DOUBLE_EQ(E(a, r.row, s), w10[s]) << "2010 action row " << r.row << " situation " << s;
      EXPECT_DOUBLE_EQ(E(b, r.row, s), w21[s]) << "2021 action row " << r.row << " situation " << s;
    }
  }
  for (const Referenz& r : kWiderstaende) {
    std::vector<double> w10 = Werte(r.werte_2010), w21 = Werte(r.werte_2021);
    for (int s = 0; s < 4; ++s) {
      EXPECT_DOUBLE_EQ(W(a, r.row, s), w10[s]) << "2010 resistance row " << r.row << " situation " << s;
      EXPECT_DOUBLE_EQ(W(b, r.row, s), w21[s]) << "2021 resistance row " << r.row << " situation " << s;
    }
  }
  EXPECT_EQ(a.Gamma_G_SLS, 1.0);
  EXPECT_EQ(b.Gamma_Q_SLS, 1.0);
  EXPECT_EQ(a.Anzeige_Maske, 7);
  for (int32_t on : b.Zeile_Aktiv) EXPECT_EQ(on, 1);
}

TEST(Teilsicherheitsbeiwerte, InitFillsOnlyTheAskedPartsAndCopyTakesEverything) {
  Teilsicherheitsbeiwerte_Satz s = Verschoben();
  // The first flag covers the actions together with the SLS factors, the second the resistances.
  // The mask and the row switches are set whatever the flags say, which is why switch 26 goes from
  // 0 back to 1.
  Init_Teilsicherheitsbeiwerte(&s, 0, 1, 12);
  EXPECT_EQ(E(s, 3, 0), 2.12);            // actions untouched
  EXPECT_EQ(s.Gamma_G_SLS, 1.05);
  EXPECT_EQ(W(s, 4, 0), 1.40);            // resistances defaulted
  EXPECT_EQ(s.Anzeige_Maske, 12);
  EXPECT_EQ(s.Zeile_Aktiv[26], 1);
  Init_Teilsicherheitsbeiwerte(&s, 1, 0, 1);
  EXPECT_EQ(E(s, 3, 0), 1.35);

  Teilsicherheitsbeiwerte_Satz v = Verschoben(), kopie{};
  Copy_Teilsicherheitsbeiwerte_2021(&kopie, &v);
  // Comparing the bytes takes in the mask and the switches too, so a field added to the structure
  // but forgotten in the copy would be noticed once Verschoben gives it a value other than zero.
  EXPECT_EQ(std::memcmp(&kopie, &v, sizeof v), 0);
}

// Doubles stand with the three exponent digits of the data files' format.
TEST(Teilsicherheitsbeiwerte, BlockLayoutIsPinned) {
  // The text depends on the 2010 defaults, the project mask and the number format. A deliberate
  // change to one of them needs a new golden file.
  EXPECT_GOLDEN_IN("boden", "tsb_2010_default.dat", Geschrieben(Satz2010()));
}

TEST(Teilsicherheitsbeiwerte, WriteThenReadGivesEveryFactorAndTheMaskButNotTheSwitches) {
  const Teilsicherheitsbeiwerte_Satz v = Verschoben();
  zktest::Scratch_File d(Geschrieben(v));
  Teilsicherheitsbeiwerte_Satz r = Satz2010();
  // 7 is a value that neither the initialiser (1) nor Verschoben (0) sets, so finding it after the
  // read shows that the switch was left alone.
  r.Zeile_Aktiv[5] = 7;
  ASSERT_EQ(Read_Teilsicherheitsbeiwerte(d.fp, &r), 0);
  for (int i = 0; i < 36; ++i) EXPECT_DOUBLE_EQ(r.Gamma_Einwirkung[i], v.Gamma_Einwirkung[i]) << i;
  for (int i = 0; i < 64; ++i) EXPECT_DOUBLE_EQ(r.Gamma_Widerstand[i], v.Gamma_Widerstand[i]) << i;
  EXPECT_DOUBLE_EQ(r.Gamma_G_SLS, 1.05);
  EXPECT_DOUBLE_EQ(r.Gamma_Q_SLS, 1.15);
  EXPECT_EQ(r.Anzeige_Maske, 30);
  EXPECT_EQ(r.Zeile_Aktiv[5], 7);   // not stored, not read
  EXPECT_EQ(r.Zeile_Aktiv[21], 1);
}

TEST(Teilsicherheitsbeiwerte, RecordFormsUseTheOpenDataFile) {
  const Teilsicherheitsbeiwerte_Satz v = Verschoben();
  zktest::Scratch_File d;
  // The record form takes no stream, so the data version call must come first and names the file
  // to use. The same holds for the read below.
  ASSERT_EQ(Write_Data_Version(d.fp, 1.0), 0);
  ASSERT_EQ(Write_Teilsicherheitsbeiwerte_2021_Record(&v), 0);
  const std::string text = d.contents();
  EXPECT_EQ(text, Geschrieben(v));  // same lines, the data version written by the caller
  zktest::Scratch_File e(text);
  ASSERT_EQ(Read_Data_Version(e.fp, 1.0), 0);
  Teilsicherheitsbeiwerte_Satz r = Satz2010();
  ASSERT_EQ(Read_Teilsicherheitsbeiwerte_2021_Record(&r), 0);
  // Row 15 in situation 3 is index 63, the last resistance of the last situation. Its 3.63 can
  // only arrive if the values before it were consumed in step.
  EXPECT_DOUBLE_EQ(W(r, 15, 3), v.Gamma_Widerstand[63]);
}

// An older block as the writer of that version laid it out: per situation
// the 9 action factors, 4 shear-strength factors and the rows it held.
std::string AlterBlock(const char* version, const std::vector<int>& rows) {
  // The digits carry situation and row: action row 8 in situation 1 is 2.018, resistance row 9 in
  // situation 2 is 3.290. This works for one-digit rows only; row 10 would come out as 3.s1, the
  // same as row 1. The rows passed in must be those the given version held, since the text itself
  // does not name them.
  std::ostringstream o;
  o << " 1.000000  # Datenversionsnummer\n " << version << " # Strukturversionsnummer\n";
  for (int s = 0; s < 4; ++s) {
    for (int r = 0; r < 9; ++r) o << " 2.0" << s << r << " ";
    o << "\n";
    for (int r = 0; r < 4; ++r) o << " 3." << s << r << "0 ";
    o << "\n";
    for (int r : rows) o << " 3." << s << r << "0 ";
    o << "\n";
  }
  o << " 1.2 1.3\n 30\n";
  return o.str();
}

TEST(Teilsicherheitsbeiwerte, OlderBlocksReadTheirRowsAndTakeTheReadingEditionsDefaults) {
  struct Fall {
    const char* version;
    std::vector<int> rows;  // resistance rows from 4 on that the block holds
    int edition_2021;
  };
  // Version 1.0 lacks rows 6 and 7 as well as 10 to 15, version 1.1 only 10 to 15. The 1.0 block
  // is read by both editions because the defaults filled in come from the edition that reads, not
  // from the file.
  const Fall faelle[] = {
      {"1.000000", {4, 5, 8, 9}, 0},
      {"1.000000", {4, 5, 8, 9}, 1},
      {"1.100000", {4, 5, 6, 7, 8, 9}, 0},
  };
  for (const Fall& f : faelle) {
    zktest::Scratch_File d(AlterBlock(f.version, f.rows));
    // Starting from shifted values shows that rows missing in the block are overwritten with
    // defaults rather than left as they were.
    Teilsicherheitsbeiwerte_Satz s = Verschoben();
    int r = f.edition_2021 ? Read_Teilsicherheitsbeiwerte_2021(d.fp, &s) : Read_Teilsicherheitsbeiwerte(d.fp, &s);
    ASSERT_EQ(r, 0) << f.version;
    for (int sit = 0; sit < 4; ++sit) {
      EXPECT_NEAR(E(s, 8, sit), 2.0 + sit * 0.01 + 0.008, 1e-12);
      for (int row = 0; row < 16; ++row) {
        // Rows 0 to 3 are in each of these blocks; the later ones count as held only if the list
        // names them. Row 7 in situation 3 is missing from a 1.0 block and becomes 1.00 for 2010
        // but 1.10 for 2021. In the 1.1 block it is held and reads 3.37.
        bool held = row < 4;
        for (int h : f.rows) held = held || h == row;
        const double expected = held ? 3.0 + sit * 0.1 + row * 0.01 : Werte(kWiderstaende[row].werte_2010)[sit];
        const double expected_2021 = held ? expected : Werte(kWiderstaende[row].werte_2021)[sit];
        EXPECT_NEAR(W(s, row, sit), f.edition_2021 ? expected_2021 : expected, 1e-12)
            << f.version << " row " << row << " situation " << sit;
      }
    }
    EXPECT_EQ(s.Gamma_Q_SLS, 1.3);
    EXPECT_EQ(s.Anzeige_Maske, 30);
  }
}

TEST(Teilsicherheitsbeiwerte, NewerBlockIsRefusedWithTheMessageBeforeAnyField) {
  static int redirect = 1;
  Set_Console_Redirect(&redirect);  // the status line goes to standard output
  zktest::Scratch_File d(" 1.000000  # Datenversionsnummer\n 1.300000 # Strukturversionsnummer\n 9.0 9.0 9.0\n");
  Teilsicherheitsbeiwerte_Satz s = Satz2010();
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_Teilsicherheitsbeiwerte(d.fp, &s), 1);
  const std::string out = testing::internal::GetCapturedStdout();
  // Redirect and message mode are set without an object and would carry over into later tests of
  // the same process, so both are set again before the checks.
  Set_Console_Redirect(nullptr);
  Set_Message_Mode(MESSAGE_MODE_STATUS);
  EXPECT_NE(out.find("Alte Programmversion -> kann Daten nicht lesen!"), std::string::npos);
  EXPECT_EQ(E(s, 0, 0), 1.10);
  EXPECT_EQ(Current_Struct_Version(), 1.0);  // the record level was left again
}

TEST(Teilsicherheitsbeiwerte, NewerDataVersionIsReportedButRead) {
  std::string text = Geschrieben(Verschoben());
  // Replaces only what stands before the first '#', the data version. The structure version stays
  // readable, and unlike a newer structure version, a newer data version does not stop the read.
  text.replace(0, text.find('#'), " 2.000000  ");
  zktest::Scratch_File d(text);
  Teilsicherheitsbeiwerte_Satz s = Satz2010();
  EXPECT_EQ(Read_Teilsicherheitsbeiwerte(d.fp, &s), 0);
  EXPECT_EQ(s.Anzeige_Maske, 30);
}

TEST(Teilsicherheitsbeiwerte, BlockCutShortKeepsWhatWasReadAndTheRest) {
  const Teilsicherheitsbeiwerte_Satz v = Verschoben();
  std::string text = Geschrieben(v);
  // Cut in the middle of the BS-T line of the first resistance rows.
  size_t line = 0;
  // Each pass moves to the start of the next line. Six passes skip the two version lines, the
  // three BS-P lines and the BS-T actions.
  for (int i = 0; i < 6; ++i) line = text.find('\n', line) + 1;
  zktest::Scratch_File d(text.substr(0, line + 28));  // two whole values of that line
  Teilsicherheitsbeiwerte_Satz s = Satz2010();
  EXPECT_EQ(Read_Teilsicherheitsbeiwerte(d.fp, &s), 1);
  // The block runs situation by situation, actions before resistances. BS-P is therefore complete
  // up to resistance row 15, while BS-T ends after resistance row 1.
  EXPECT_DOUBLE_EQ(E(s, 8, BS_P), v.Gamma_Einwirkung[32]);
  EXPECT_DOUBLE_EQ(W(s, 15, BS_P), v.Gamma_Widerstand[60]);
  EXPECT_DOUBLE_EQ(E(s, 8, BS_T), v.Gamma_Einwirkung[33]);
  EXPECT_DOUBLE_EQ(W(s, 1, BS_T), v.Gamma_Widerstand[5]);
  EXPECT_EQ(W(s, 2, BS_T), 1.15);  // the failed field and the rest: as before
  EXPECT_EQ(E(s, 0, BS_E), 1.00);
  EXPECT_EQ(s.Anzeige_Maske, TSB_MASKE_PROJEKT);
}

TEST(Teilsicherheitsbeiwerte, WriteToAStreamThatRefusesIsReported) {
  const Teilsicherheitsbeiwerte_Satz s = Satz2010();
  // A stream opened only for reading rejects each write, which gives a failure without needing a
  // full disk.
  FILE* ro = std::fopen("/dev/null", "r");
  ASSERT_NE(ro, nullptr);
  EXPECT_EQ(Write_Teilsicherheitsbeiwerte(ro, &s), 1);
  std::fclose(ro);
}

TEST(Teilsicherheitsbeiwerte, DefaultTestsUseTwoDecimalsAndTheMask) {
  // Each case changes one factor of an otherwise default set; expected is 1 if the set still
  // counts as default. The mask decides which rows are compared at all, so a large deviation such
  // as 9.0 can go unnoticed under mask 0.
  struct Fall {
    const char* was;
    int mask;
    bool widerstand;
    int row, situation;
    double value;
    int expected;
  };
  const Fall faelle[] = {
      {"1.104 counts as 1.10", TSB_MASKE_PROJEKT, false, 0, BS_P, 1.104, 1},
      {"1.352 counts as 1.35", TSB_MASKE_PROJEKT, false, 3, BS_P, 1.352, 1},
      {"1.11 against 1.10", TSB_MASKE_PROJEKT, false, 0, BS_P, 1.11, 0},
      {"1.204 counts as 1.20", TSB_MASKE_PROJEKT, false, 3, BS_T, 1.204, 1},
      {"1.206 against 1.20", TSB_MASKE_PROJEKT, false, 3, BS_T, 1.206, 0},
      {"GEO-3 row off", TSB_EQU | TSB_GEO_2, false, 8, BS_A, 1.9, 1},
      {"GEO-3 row on", TSB_GEO_3, false, 8, BS_A, 1.9, 0},
      {"mask 0 takes nothing", 0, false, 3, BS_P, 9.0, 1},
      {"pile row ignored under the project mask", TSB_MASKE_PROJEKT, true, 7, BS_P, 2.0, 1},
      {"pile row compared without 0x200", TSB_GEO_2, true, 7, BS_P, 2.0, 0},
      {"pull-out row compared whatever its switch", TSB_GEO_3, true, 14, BS_E, 1.2, 0},
      {"GEO-2 shear row", TSB_GEO_2, true, 1, BS_T, 1.01, 0},
      {"GEO-2 shear row off", TSB_GEO_3, true, 1, BS_T, 1.01, 1},
  };
  for (const Fall& f : faelle) {
    Teilsicherheitsbeiwerte_Satz s = Satz2010(f.mask);
    // This switch is off in all cases. The pull-out case still expects 0, so the deviation in row
    // 14 has to be found regardless.
    s.Zeile_Aktiv[25] = 0;
    (f.widerstand ? W(s, f.row, f.situation) : E(s, f.row, f.situation)) = f.value;
    const int got = f.widerstand ? Is_Default_Widerstaende(&s) : Is_Default_Einwirkungen(&s);
    EXPECT_EQ(got, f.expected) << f.was;
  }
  // SLS only under its bit.
  Teilsicherheitsbeiwerte_Satz s = Satz2010(TSB_GEO_2);
  // Without the SLS bit the 1.5 is not looked at. Adding the bit to the mask brings the same value
  // into the comparison, and the result changes from 1 to 0.
  s.Gamma_Q_SLS = 1.5;
  EXPECT_EQ(Is_Default_Einwirkungen(&s), 1);
  s.Anzeige_Maske |= TSB_SLS;
  EXPECT_EQ(Is_Default_Einwirkungen(&s), 0);
  // Each edition compares with its own table.
  Teilsicherheitsbeiwerte_Satz n{};
  // The 2021 defaults pass their own tests but not those of 2010, because the tables differ in
  // BS-E: action row 3 and resistance row 2 have 1.10 there instead of 1.00. A caller must
  // therefore use the test of the edition that filled the set.
  Init_Teilsicherheitsbeiwerte_2021(&n, 1, 1, 0xFF);
  EXPECT_EQ(Is_Default_Einwirkungen_2021(&n), 1);
  EXPECT_EQ(Is_Default_Widerstaende_2021(&n), 1);
  EXPECT_EQ(Is_Default_Einwirkungen(&n), 0);
  EXPECT_EQ(Is_Default_Widerstaende(&n), 0);
}

}  // namespace
