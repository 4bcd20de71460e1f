// Utilisation register: filing by key, limits, the ".mue" file and the list
// block (its sheet view: tests/stelvo/boden_dialoge/ausnutzung_blatt_test.cpp).
#include "stelvo/boden/ausnutzung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/palette/colour.h"
#include "stelvo/core/prefix.h"
#include "stelvo/lists/ioliwrt.h"
#include "support/golden.h"

namespace {

// The register under test is one global table, so the fixture empties it and clears the current
// position before and after each test. Tests file rows through the add functions, keep the
// returned row index and read the row back through it. Rows are filed under the position set at
// that moment, which is why the position has to be set before the add. The file tests build on
// this with a project prefix in a temporary directory, where the register is written, emptied and
// read again.
class Register : public ::testing::Test {
 protected:
  void SetUp() override {
    Free_Ausnutzung();
    Set_Ausnutzung_Position("");
  }
  void TearDown() override {
    Free_Ausnutzung();
    Set_Ausnutzung_Position("");
  }
  // No range check: the index must come from an add or lie below Count().
  const Ausnutzung_Entry &Row(int i) { return Get_Ausnutzung()->rows[i]; }
  int Count() { return Get_Ausnutzung()->count; }
};

TEST_F(Register, FilingUpdatesByKeyKeepsKindsAndAlwaysAppendsTitlesAndBlanks) {
  EXPECT_EQ(0, Ausnutzung_Add("Gleiten", nullptr, "\306", "max", 0.5));
  EXPECT_EQ(1, Ausnutzung_Add("Kippen", "Kippen um die Kante", "\306", "max", 0.7));
  // The key is already filed, so row 0 is updated and its index returned; the count stays at 2.
  EXPECT_EQ(0, Ausnutzung_Add("Gleiten", nullptr, "\306", "max", 0.8));
  EXPECT_EQ(2, Count());
  EXPECT_EQ(0.8, Row(0).value);
  EXPECT_STREQ("Gleiten", Row(0).label);  // no label: the key
  EXPECT_STREQ("Kippen um die Kante", Row(1).label);

  // A utilisation row filed again as a tagged row keeps its kind and value.
  EXPECT_EQ(1, Ausnutzung_Add_Tagged("Kippen", nullptr, "s", "", 1.25, 1, "cm"));
  // Only kind and value are protected; the second value and the text are taken from the later
  // filing.
  EXPECT_EQ(AUSNUTZUNG_UTILISATION, Row(1).kind);
  EXPECT_EQ(0.7, Row(1).value);
  EXPECT_EQ(1.25, Row(1).second_value);
  EXPECT_STREQ("cm", Row(1).text);
  const int r = Ausnutzung_Add_Range("Setzung", nullptr, "s", "vorh", 2.0, 4.0, 1, "cm");
  EXPECT_EQ(AUSNUTZUNG_LIMIT, Row(r).kind);
  // A limit row carries no utilisation, so value is -1; the measured 2.0 goes to the second value,
  // and 1e100 marks the minimum as not set.
  EXPECT_EQ(-1.0, Row(r).value);
  EXPECT_EQ(4.0, Row(r).maximum);
  EXPECT_EQ(1e100, Row(r).minimum);

  const int t1 = Ausnutzung_Add_Title("Äußere Standsicherheit", 1);
  const int t2 = Ausnutzung_Add_Title(nullptr, 2);
  const int b1 = Ausnutzung_Add_Blank(0.5);
  const int b2 = Ausnutzung_Add_Blank(1.0);
  // Rows 0 to 2 are taken, so the four appended rows follow as 3 to 6, although both titles share
  // one key and so do both blanks.
  EXPECT_EQ(std::vector<int>({3, 4, 5, 6}), std::vector<int>({t1, t2, b1, b2}));
  EXPECT_EQ(AUSNUTZUNG_TITLE, Row(t1).kind);
  EXPECT_STREQ("titel", Row(t1).key);
  EXPECT_STREQ("Äußere Standsicherheit", Row(t1).owned_text);
  EXPECT_EQ(nullptr, Row(t2).owned_text);
  EXPECT_EQ(2.0, Row(t2).second_value);
  EXPECT_EQ(AUSNUTZUNG_BLANK, Row(b1).kind);
  EXPECT_STREQ("Leerzeile", Row(b1).label);
  EXPECT_STREQ("n", Row(b1).symbol);
  // For a blank row the second value holds the height passed in; for a title it holds the level.
  EXPECT_EQ(0.5, Row(b1).second_value);
  EXPECT_EQ(0, Row(b1).decimals);

  // Keys are found per position; texts are cut to their fields.
  Set_Ausnutzung_Position("Wand 2");
  // The same key under another position is a new row, not an update of row 0.
  EXPECT_EQ(7, Ausnutzung_Add("Gleiten", nullptr, "\306", "max", 0.1));
  EXPECT_EQ(0, Find_Ausnutzung("", "Gleiten"));
  EXPECT_EQ(7, Find_Ausnutzung("Wand 2", "Gleiten"));
  EXPECT_EQ(-1, Find_Ausnutzung("Wand 2", "gleiten"));
  EXPECT_EQ(1, Count_Ausnutzung_Position("Wand 2"));
  // Three keyed rows plus two titles and two blanks were filed under the empty position.
  EXPECT_EQ(7, Count_Ausnutzung_Position(""));
  const std::string lang(300, 'k');
  const int l = Ausnutzung_Add(lang.c_str(), nullptr, std::string(40, 's').c_str(), std::string(40, 'u').c_str(), 1);
  EXPECT_EQ(std::string(100, 'k'), Row(l).key);
  // Without a label the key stands in, cut to the same 100 characters.
  EXPECT_EQ(std::string(100, 'k'), Row(l).label);
  EXPECT_EQ(std::string(30, 's'), Row(l).symbol);
  EXPECT_EQ(std::string(20, 'u'), Row(l).unit);
  Set_Ausnutzung_Position(std::string(60, 'p').c_str());
  EXPECT_EQ(std::string(50, 'p'), Get_Ausnutzung()->position);
}

TEST_F(Register, GrowsByFiveRows) {
  for (int i = 0; i < 5; ++i) Ausnutzung_Add(std::to_string(i).c_str(), nullptr, "", "", i);
  EXPECT_EQ(5, Get_Ausnutzung()->capacity);
  Ausnutzung_Add("5", nullptr, "", "", 5);
  // The sixth row no longer fits into five, so the capacity steps to 10; row 4 must survive the
  // growth.
  EXPECT_EQ(10, Get_Ausnutzung()->capacity);
  EXPECT_EQ(6, Count());
  EXPECT_EQ(4.0, Row(4).value);
  Free_Ausnutzung();
  // Freeing gives up the capacity as well as the rows, so the next filing starts from nothing.
  EXPECT_EQ(0, Get_Ausnutzung()->capacity);
  EXPECT_EQ(0, Count());
}

TEST_F(Register, LimitTestAtItsRoundingEdge) {
  struct Fall {
    double value, maximum, minimum;
    int expected;
    const char *text;
  };
  // The difference from the limit is rounded to the row's two decimals before it is judged: 5.004
  // - 5.0 = 0.004 becomes 0.00 and passes, 5.006 - 5.0 = 0.006 becomes 0.01 and fails.
  const Fall faelle[] = {
      {5.004, 5.0, 1e100, 1, "5.00 = 5.00"},   // difference rounds to 0: kept
      {5.006, 5.0, 1e100, 0, "5.01 > 5.00"},
      {4.0, 5.0, 1e100, 1, "4.00 < 5.00"},
      {1.496, -1e100, 1.5, 1, "1.50 = 1.50"},  // minimum: -0.004 rounds to 0
      {1.49, -1e100, 1.5, 0, "1.49 < 1.50"},
      {9.0, -1e100, 1e100, -1, ""},            // no limit
  };
  for (const Fall &f : faelle) {
    Free_Ausnutzung();
    // A minimum of 1e100 means none is set, so those cases are filed with a maximum; in the last
    // case that maximum is -1e100, which also means none.
    const int i = f.minimum < 1e99 ? Ausnutzung_Add_Minimum("G", nullptr, "", "", f.value, f.minimum, 2, "")
                                   : Ausnutzung_Add_Range("G", nullptr, "", "", f.value, f.maximum, 2, "");
    char text[100] = "";
    EXPECT_EQ(f.expected, Check_Ausnutzung_Grenze(i, text)) << f.value;
    EXPECT_STREQ(f.text, text) << f.value;
  }
  // After the loop the register holds one row, so index 1 is just past the end. Both bad indices
  // give -1, the same answer as a row without a limit, and the text pointer may be null.
  EXPECT_EQ(-1, Check_Ausnutzung_Grenze(1, nullptr));
  EXPECT_EQ(-1, Check_Ausnutzung_Grenze(-1, nullptr));
}

// Gives each test its own directory and points the project prefix at it, so the register's file is
// WAND1.mue in there and no other test's file is touched.
class RegisterFile : public Register {
 protected:
  void SetUp() override {
    Register::SetUp();
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/mueXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
    Set_Project_Prefix((dir_ + "/WAND1").c_str());
  }
  void TearDown() override {
    // The file goes first, because a directory can be removed only when it is empty.
    std::remove((dir_ + "/WAND1.mue").c_str());
    std::remove(dir_.c_str());
    Register::TearDown();
  }
  void Put(const std::string &text) {
    FILE *f = std::fopen((dir_ + "/WAND1.mue").c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  std::string dir_;
};

TEST_F(RegisterFile, RoundTripAndOlderVersions) {
  Set_Ausnutzung_Position("Wand 1");
  Ausnutzung_Add("Klaffende Fuge unter Gesamtlast", "Klaffende Fuge Q", "\306", "max", 0.9);
  Ausnutzung_Add_Range("Setzung", nullptr, "s", "vorh", 2.345, 4.0, 1, "cm");
  Ausnutzung_Add_Title("Titel mit Leerzeichen", 1);
  Ausnutzung_Add_Blank(0.5);
  const int t = Ausnutzung_Add_Tagged("Boden", nullptr, "", "", 0.0, 0, "");
  // The row is turned into a text row directly in the register, with a heap copy as its text, to
  // cover the one kind whose owned text is saved.
  const_cast<Ausnutzung_Entry &>(Row(t)).kind = AUSNUTZUNG_TEXT;
  const_cast<Ausnutzung_Entry &>(Row(t)).owned_text = strdup("schluffiger Sand");
  ASSERT_EQ(0, Write_Ausnutzung_Datei());
  // Emptied first, so that whatever is found afterwards can only have come from the file.
  Free_Ausnutzung();
  ASSERT_EQ(0, Read_Ausnutzung_Datei());
  ASSERT_EQ(5, Count());
  EXPECT_EQ(5, Get_Ausnutzung()->capacity);
  EXPECT_STREQ("Wand 1", Row(0).position);
  // Texts with spaces must come back whole, although fields in the file are separated by spaces.
  EXPECT_STREQ("Klaffende Fuge Q", Row(0).label);
  EXPECT_EQ(0.9, Row(0).value);
  EXPECT_EQ(2.345, Row(1).second_value);
  EXPECT_EQ(4.0, Row(1).maximum);
  EXPECT_EQ(1e100, Row(1).minimum);
  EXPECT_STREQ("cm", Row(1).text);
  EXPECT_EQ(1, Row(1).decimals);
  EXPECT_EQ(AUSNUTZUNG_BLANK, Row(3).kind);
  EXPECT_STREQ("schluffiger Sand", Row(4).owned_text);
  // Owned title texts are not part of the file.
  EXPECT_EQ(nullptr, Row(2).owned_text);

  // Version 1.0: no position, label, unit, maximum or minimum.
  Put(" 1.0  # Datenversionsnummer\n 1\n 2 Kippen \\306 0.75 -1.0 3 !\xA7$%&/()=?\n");
  ASSERT_EQ(0, Read_Ausnutzung_Datei());
  // Reading replaces the register: the five rows from before are gone.
  ASSERT_EQ(1, Count());
  EXPECT_STREQ("", Row(0).position);
  EXPECT_STREQ("Kippen", Row(0).key);
  EXPECT_STREQ("", Row(0).label);
  EXPECT_STREQ("", Row(0).unit);
  EXPECT_EQ(0.75, Row(0).value);
  // Limits absent from the old format get the "not set" marks, -1e100 for the maximum and 1e100
  // for the minimum, so the row is not tested against a limit of 0.
  EXPECT_EQ(-1e100, Row(0).maximum);
  EXPECT_EQ(1e100, Row(0).minimum);
  EXPECT_EQ(3, Row(0).decimals);
}

TEST_F(RegisterFile, CraftedFilesAreCutOrRefused) {
  Ausnutzung_Add("bleibt", nullptr, "", "", 0.5);
  // A count beyond the bound or below 0 is refused; the register stays.
  Put(" 1.4  # Datenversionsnummer\n 2000000000\n");
  EXPECT_EQ(1, Read_Ausnutzung_Datei());
  Put(" 1.4  # Datenversionsnummer\n -3\n");
  EXPECT_EQ(1, Read_Ausnutzung_Datei());
  // A truncated file fails as well.
  Put(" 1.4  # Datenversionsnummer\n 2\n p 2 k l s u 1.0 -1.0 -1e100 1e100 2 t\n p 2 k2\n");
  // The first row is complete and the second breaks off after its key; the good row must not reach
  // the register either.
  EXPECT_EQ(1, Read_Ausnutzung_Datei());
  // Checked after all three failed reads: the row filed at the start is still the only one.
  ASSERT_EQ(1, Count());
  EXPECT_STREQ("bleibt", Row(0).key);
  // A newer file is not read.
  Put(" 2.0  # Datenversionsnummer\n 0\n");
  EXPECT_EQ(1, Read_Ausnutzung_Datei());
  // Over-long texts are cut to their fields; huge decimals are clamped when
  // the limit text is formatted.
  const std::string lang(200, 'x');
  Put(" 1.4  # Datenversionsnummer\n 1\n " + lang + " 3 " + lang + " " + lang + " " + lang + " " + lang +
      " -1.0 5.5 6.0 1e100 100000 " + lang + "\n");
  ASSERT_EQ(0, Read_Ausnutzung_Datei());
  ASSERT_EQ(1, Count());
  EXPECT_EQ(std::string(50, 'x'), Row(0).position);
  EXPECT_EQ(std::string(100, 'x'), Row(0).key);
  EXPECT_EQ(std::string(100, 'x'), Row(0).label);
  EXPECT_EQ(std::string(30, 'x'), Row(0).symbol);
  EXPECT_EQ(std::string(20, 'x'), Row(0).unit);
  EXPECT_EQ(std::string(20, 'x'), Row(0).text);
  char text[100];
  // The 100000 decimals come down to nine, which keeps the text within its 100 bytes; 5.5 lies
  // below the maximum of 6.0, so the result is 1.
  EXPECT_EQ(1, Check_Ausnutzung_Grenze(0, text));
  EXPECT_STREQ("5.500000000 < 6.000000000", text);
  // Without a file: 1.
  std::remove((dir_ + "/WAND1.mue").c_str());
  EXPECT_EQ(1, Read_Ausnutzung_Datei());
}

TEST_F(RegisterFile, AFailedSaveKeepsThePreviousFile) {
  Put("vorher\n");
  // The temporary name is taken by a directory: the save fails.
  ASSERT_EQ(0, mkdir((dir_ + "/WAND1.mue~").c_str(), 0700));
  Ausnutzung_Add("Gleiten", nullptr, "", "", 0.5);
  EXPECT_EQ(1, Write_Ausnutzung_Datei());
  EXPECT_EQ("vorher\n", zktest::read_file(dir_ + "/WAND1.mue"));
  // Removed here because TearDown deletes only the .mue file and then needs the directory empty.
  std::remove((dir_ + "/WAND1.mue~").c_str());
}

TEST_F(Register, ListBlock) {
  // The list writer keeps state between calls, so it is reset before each print and at the end;
  // otherwise the output would depend on what was printed earlier.
  Oli_Reset_Writer_State();
  Ausnutzung_Add_Title("Nachweise der Gründung", 1);
  Ausnutzung_Add("Klaffende Fuge unter Gesamtlast", "Klaffende Fuge Q", "\306", "max", 0.9);
  Ausnutzung_Add_Blank(0.5);
  Ausnutzung_Add_Range("Setzung", nullptr, "s", "vorh", 2.345, 4.0, 1, "cm");
  const std::string out = zktest::capture([](FILE *s) { Print_Ausnutzung(s); });
  EXPECT_GOLDEN_IN("boden", "ausnutzung_block.oli", out);
  Oli_Reset_Writer_State();
  // An empty position: the small empty frame only.
  const std::string leer = zktest::capture([](FILE *s) { Print_Ausnutzung_Position(s, "keine"); });
  EXPECT_NE(std::string::npos, leer.find("#ZRESERVE 1.6")) << leer;
  Oli_Reset_Writer_State();
}

}  // namespace
