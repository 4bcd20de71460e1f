// Behaviour of the list writer beyond the golden files: limits, failures,
// widths, comparison texts, row selection and cell forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/listfile/oli_layout.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/messages.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/nad/version.h"
#include "support/golden.h"

namespace {

using zktest::capture;

// Counts the places where the text occurs. The search resumes one character after each hit, so
// overlapping hits count too: "aa" is found twice in "aaa".
size_t count_of(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

// The writer keeps its open paragraph, tabs, font, margin, heading counters and position slots
// between calls, so the state is reset on both sides of each test.
class Writer : public ::testing::Test {
 protected:
  void SetUp() override { Oli_Reset_Writer_State(); }
  void TearDown() override { Oli_Reset_Writer_State(); }
};

// Owns a column array for the length of a test, so it is freed on every way out. Pass on the
// pointer c and keep the holder itself in place, because its destructor frees the array.
struct Columns {
  Oli_Column* c = nullptr;
  explicit Columns(int n) { Oli_Alloc_Columns(n, &c); }
  ~Columns() { Free_And_Null(&c); }
};

// ---- paragraph writer -----------------------------------------------------------

TEST_F(Writer, ParagraphWriterLimitsAndFailures) {
  EXPECT_EQ(Oli_Printf(nullptr, "x"), -1);
  std::string out = capture([](FILE* s) {
    EXPECT_EQ(Oli_End_Text(s), -1);  // nothing open: nothing written
    std::string long_text(999, 'x');
    EXPECT_EQ(Oli_Printf(s, "%s", long_text.c_str()), 0);
    // 999 characters are the longest text accepted. The added "!" makes 1000, so the call fails,
    // and the expected output below holds nothing of it, not even a shortened part.
    EXPECT_EQ(Oli_Printf(s, "%s!", long_text.c_str()), -1);  // 1000 characters
    EXPECT_EQ(Oli_End_Text(s), 0);
  });
  EXPECT_EQ(out, "\n#SHOWPARA\n0x0\n4\n-1\n " + std::string(999, 'x') + "\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Writer, SameTabsAgainStillCloseTheParagraphAndStopsAreBounded) {
  std::vector<double> many(150, 1.0);
  std::string out = capture([&](FILE* s) {
    Oli_Set_Tabs(2, nullptr, many.data(), 150);
    Oli_Printf(s, "a\n");
    // Equal tabs are not skipped as unchanged: the open paragraph ends and "b" starts a new one,
    // which repeats the tab list.
    Oli_Set_Tabs(2, nullptr, many.data(), 150);
    Oli_Printf(s, "b\n");
    Oli_End_Text(s);
  });
  EXPECT_EQ(count_of(out, "0x0 100\n"), 2u);  // only the first 100 stops
  // The 0x4 after the end of the first text is the flag word of a continuation paragraph. It
  // occurs once, as there is one change of paragraph.
  EXPECT_EQ(count_of(out, "#END_OF_TEXT\n0x4\n"), 1u);
}

TEST_F(Writer, SecondPassKeepsUserPercentSigns) {
  char text[] = "a%%b %s 100% %%%%";
  // Each pair %% becomes one sign and a single % stays: "100%" is unchanged and "%%%%" ends as
  // "%%".
  EXPECT_STREQ(Oli_Unescape_Percent(text), "a%b %s 100% %%");
  std::string out = capture([](FILE* s) {
    // The text comes without arguments, so "%s", "%d" and "%n" must reach the list as plain
    // characters and must not be taken as conversions.
    Oli_Print_Text(s, "%s %d %n 50%%");
    Oli_End_Text(s);
  });
  EXPECT_NE(out.find(" %s %d %n 50%\n"), std::string::npos);
}

// ---- widths and characters per line ------------------------------------------------

TEST_F(Writer, PrintedLengthSkipsStyleEscapes) {
  // A style escape is the byte \xCE with one character after it and takes no width, so "cm", "2"
  // and two escapes make 3.
  EXPECT_EQ(MT_String_Length("cm\xCE/2\xCEr"), 3);
  EXPECT_EQ(MT_String_Length("\xCE" "b!!\xCEr"), 2);
  // The whole group from \xCE{ to the closing brace counts nothing; "a", the blank and "b" remain.
  EXPECT_EQ(MT_String_Length("a \xCE{\xCEL 0 -1 -1 1.0 1.0 }b"), 3);
  // Display width: characters in sub- and superscript spans count 0.8.
  EXPECT_EQ(Oli_Display_Width("cm\xCE/2\xCEr"), 3);
  EXPECT_EQ(Oli_Display_Width("M\xCE\\12345\xCEr"), 6);
  // The reduced width shows only in the longer span: the 11 printed characters count as 10, while
  // the 6 characters above stay 6.
  EXPECT_EQ(Oli_Display_Width("M\xCE\\1234567890\xCEr"), 10);
}

TEST_F(Writer, CharactersPerLineByFontAndMargin) {
  const int expected[12] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165, 96};
  for (int font = 0; font <= 11; ++font) EXPECT_EQ(Oli_Chars_per_Line(font), expected[font]) << font;
  // A font number outside the table gives the same 96 characters as font 4.
  EXPECT_EQ(Oli_Chars_per_Line(-1), 96);
  Oli_Set_Left_Margin(nullptr, 1.7);
  EXPECT_EQ(Oli_Chars_per_Line(4), 86);  // 96 x 0.9 = 86.4
  EXPECT_EQ(Oli_Chars_per_Line(5), 66);  // 73 x 0.9 = 65.7
  Oli_Set_Text_Font(3);
  EXPECT_EQ(Oli_Chars_per_Line_Current(), 113);  // 125 x 0.9 = 112.5, half away from zero
}

// ---- headings ----------------------------------------------------------------------

TEST_F(Writer, HeadingCountersAndLevels) {
  Oli_Init_Headings(3, 2, 1);
  std::string out = capture([](FILE* s) {
    Oli_Heading(s, 1, "A");
    Oli_Heading(s, 9, "tief");  // counts as level 6
    // Levels that were skipped appear as 0 in the number: level 6 directly under heading 1 gives
    // 1.0.0.0.0.1.
    EXPECT_STREQ(Oli_Last_Heading_Number(), "1.0.0.0.0.1.");
    // The silent heading counts as 1.1 although no title is printed. The one without a bookmark is
    // then 1.2, and the one with its own id is 1.3.
    Oli_Heading_Silent(s, 2, "still");
    Oli_Heading_No_Bookmark(s, 2, "ohne");
    Oli_Heading_Bookmark_Id(s, 2, 5, "eigene");
    Oli_Heading(s, -1, "nichts");
  });
  EXPECT_EQ(Oli_Heading_Counter(1), 1);
  EXPECT_EQ(Oli_Heading_Counter(2), 3);
  // The deep heading had set this counter to 1; a later heading of level 2 clears the counters
  // below it.
  EXPECT_EQ(Oli_Heading_Counter(6), 0);
  EXPECT_NE(out.find("#ZBOOKMARK 0 \xCE@1.1. still\n"), std::string::npos);  // bookmark only
  EXPECT_EQ(count_of(out, "still"), 1u);
  // "ohne" occurs once, in the printed title, whereas "still" occurs once in its bookmark.
  EXPECT_EQ(count_of(out, "ohne"), 1u);
  EXPECT_NE(out.find("#ZBOOKMARK 5 \xCE@1.3. eigene\n"), std::string::npos);
  EXPECT_EQ(out.find("nichts"), std::string::npos);
  // A null stream does nothing, not even counting.
  Oli_Heading(nullptr, 1, "B");
  EXPECT_EQ(Oli_Heading_Counter(1), 1);
}

// ---- positions -----------------------------------------------------------------------

TEST_F(Writer, AllPositionSlotsTaken) {
  EXPECT_EQ(Oli_Store_Position(nullptr), -1);
  std::string out = capture([](FILE* s) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Oli_Store_Position(s), i);
    // The message about missing slots goes to standard output and not into the list, so it is
    // captured separately inside the list capture.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Oli_Store_Position(s), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    Oli_Restore_Position(s, -1);  // what callers do next: nothing
    Oli_Free_Position(4);
    // A freed slot is handed out again at once: 4 is the only free one, so it must be the result.
    EXPECT_EQ(Oli_Store_Position(s), 4);
  });
  // Ten slots plus the reused one make 11 records; the refused request writes none.
  EXPECT_EQ(count_of(out, "#ZSTOREY"), 11u);
  EXPECT_EQ(count_of(out, "#ZRESTOREY"), 0u);
}

// ---- comparison signs and check lines ----------------------------------------------------

TEST_F(Writer, ComparisonSignsAndTexts) {
  // Both values are compared as rounded to the given decimals: 1.004 becomes 1.00 and counts as
  // equal, while 1.006 becomes 1.01 and is greater.
  EXPECT_EQ(Oli_Compare_Sign(1.004, 1.0, 2), '=');
  EXPECT_EQ(Oli_Compare_Sign(1.006, 1.0, 2), '>');
  EXPECT_EQ(Oli_Compare_Sign(0.5, 1.0, 2), '<');
  // The difference of 0.02 lies inside the tolerance 0.05 and gives a sign of its own, distinct
  // from "="; 0.2 lies outside it and falls back to ">".
  EXPECT_EQ(Oli_Compare_Sign_Tol(1.02, 1.0, 2, 0.05), '\xF7');
  EXPECT_EQ(Oli_Compare_Sign_Tol(1.2, 1.0, 2, 0.05), '>');
  EXPECT_STREQ(Oli_Compare_Text(1.5, 2.0, 2, 0, 0, nullptr, "m"), "1.50 m < 2.00 m");
  // The fifth argument decides whether the result is named after the comparison: 2 and 3 append "h
  // = ...", here with the larger of the two values, while 4 appends nothing.
  EXPECT_STREQ(Oli_Compare_Text(1.5, 2.0, 1, 0, 3, "h", "m"), "1.5 m < 2.0 m  ê h = 2.0 m");
  EXPECT_STREQ(Oli_Compare_Text(1.5, 2.0, 1, 0, 4, "h", nullptr), "1.5 < 2.0");
  EXPECT_STREQ(Oli_Compare_Text(2.5, 2.0, 1, 0, 2, "h", "%"), "2.5 % > 2.0 %  ê h = 2.5 %");
  char buffer[200];
  // The sign printed is the relation that really holds, not the one asked for. Only when "<="
  // fails is the limit appended as the new value of F.
  EXPECT_STREQ(Oli_Check_Text("F", 3.0, "<=", 2.0, 1, buffer), "3.0 > 2.0  ê  F = 2.0");
  // "=<" is accepted as another spelling of "<=". The check holds, so nothing is appended.
  EXPECT_STREQ(Oli_Check_Text("F", 1.0, "=<", 2.0, 1, buffer), "1.0 < 2.0");
  EXPECT_STREQ(Oli_Check_Text("F", 3.0, "!=", 2.0, 1, buffer), "3.0 > 2.0");
  EXPECT_EQ(Oli_Less_Sign(1, 1)[0], '\xF3');
  EXPECT_EQ(Oli_Greater_Sign(1, 1)[0], '\xF2');
}

TEST_F(Writer, CheckLineMarksAFailedCheck) {
  int holds = 1;
  std::string out = capture([&](FILE* s) { holds = Oli_Check_Line(s, "E", 3.0, "<=", 2.0, 1, "kN", "ok", "nicht ok"); });
  EXPECT_EQ(holds, 0);
  EXPECT_NE(out.find(" E \xCE" "b3.0 > 2.0\xCEr kN \xCE" "bnicht ok\n"), std::string::npos);
  EXPECT_NE(out.find(" \xCE" "b!!\n"), std::string::npos);
  // Here the asked relation is ">" and 1.0 does not exceed 2.0, so the result is 0 although the
  // first value is the smaller one.
  out = capture([&](FILE* s) { holds = Oli_Check_Line(s, "E", 1.0, ">", 2.0, 1, "kN", "ok", "nicht ok"); });
  EXPECT_EQ(holds, 0);
  out = capture([&](FILE* s) { holds = Oli_Check_Line(s, "E", 1.0, "<", 2.0, 1, "kN", "ok", "nicht ok"); });
  EXPECT_EQ(holds, 1);
  // The closing \xCEr after the numbers is written for a passed check as well, although no bold
  // was opened; the expected text has to include it.
  EXPECT_NE(out.find(" E 1.0 < 2.0\xCEr kN ok\n"), std::string::npos);
  EXPECT_EQ(out.find("!!"), std::string::npos);
}

// ---- text functions ------------------------------------------------------------------------

TEST_F(Writer, MarkupSpansAndReplacements) {
  EXPECT_EQ(Oli_Trimmed_Length("ab  "), 2);
  EXPECT_EQ(Oli_Trimmed_Length("   "), 0);
  const char* t = "a\xCE" "bfett\xCErx";
  // Byte 4 is the "e" of "fett", between the opening escape at bytes 1 and 2 and the closing one
  // at 7 and 8. Byte 10 is the terminating zero, where bold has ended.
  EXPECT_TRUE(Oli_Inside_Bold(t, 4));
  EXPECT_FALSE(Oli_Inside_Bold(t, 10));
  EXPECT_FALSE(Oli_Inside_Subscript(t, 4));
  // The replacement ends with \xCEr, which would also end the surrounding bold. Bold is therefore
  // opened again after each insertion, even at the very end of the text.
  char buffer[64] = "\xCE" "bx\xFD y\xFD";
  Oli_Replace_Outside_Markup(buffer, "\xFD", "\xCE/2\xCEr", sizeof buffer);
  EXPECT_STREQ(buffer, "\xCE" "bx\xCE/2\xCEr\xCE" "b y\xCE/2\xCEr\xCE" "b");
  // The result takes 6 bytes and its terminating zero, so it fits into 8 without being cut.
  char small[8] = "a\xFD";
  Oli_Replace_Outside_Markup(small, "\xFD", "\xCE/2\xCEr", sizeof small);
  EXPECT_STREQ(small, "a\xCE/2\xCEr");
  // Two replacements would give six letters. The buffer has room for five and the terminating
  // zero, so the second replacement is cut.
  char cut[6] = "aa";
  Oli_Replace_Outside_Markup(cut, "a", "bbb", sizeof cut);
  EXPECT_STREQ(cut, "bbbbb");
}

TEST_F(Writer, PlainTextStripsEscapesAndConverts) {
  // The escapes and the whole brace group go, but the blanks on both sides of the group stay,
  // which leaves two in a row. The last byte is unchanged because conversion is off.
  char text[] = "M\xCE\\d\xCEr = 5 \xCE{\xCEL 0 -1 -1 1 1 } m\xFD";
  EXPECT_STREQ(Oli_Plain_Text(text, 1, 0), "Md = 5  m\xFD");
  // A group without its closing brace swallows the rest of the text.
  char open[] = "a\xCE{\xCER0xf00";
  EXPECT_STREQ(Oli_Plain_Text(open, 1, 0), "a");
  // Conversion replaces byte by byte: eight bytes go in and eight come out, so the length does not
  // change.
  char conv[] = "\x84\x81\xE1\xC4\xB3\xDA\xB0\x15";
  EXPECT_STREQ(Oli_Plain_Text(conv, 0, 1), "\xE4\xFC\xDF-\xA6+_\xA7");
  EXPECT_EQ(Oli_Plain_Text(nullptr, 1, 1), nullptr);
}

TEST_F(Writer, OlderTextFormsBelowFormatLevel335) {
  // Below level 335 the writer uses the #SHOWTABLE form with #ZYPOS moves in place of #SHOWPARA
  // paragraphs.
  Oli_Set_Format_Level(334);
  std::string out = capture([](FILE* s) {
    Oli_Text(s, "\xCE_Ma\xDF" "stab\xCEr");
    Oli_Indented_Text(s, "x");
  });
  EXPECT_EQ(out,
            "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \xCE_Ma\xDFstab\xCEr\n \n#END_OF_TEXT\n#ZYPOS 1 -0.38\n"
            "#ZYPOS 1 -0.601133\n#SHOWTABLE\n 0 0 1\n x\n 0 0 0 0\n#ZYPOS 1 -0.85\n");
}

// ---- tab lines, columns and abbreviations --------------------------------------------------

TEST_F(Writer, ColumnsAndAbbreviationRegistry) {
  Oli_Column* c = nullptr;
  Oli_Alloc_Columns(2, &c);
  std::strcpy(c[1].kind, "kN");
  c[1].width = 9;
  // The call gets a pointer that already owns two columns. Afterwards column 1 must show the
  // defaults again, not the "kN" and the width 9 set above.
  Oli_Alloc_Columns(3, &c);  // resets every descriptor
  EXPECT_EQ(Oli_Allocated_Columns(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(c[i].symbol, "Nr");
    EXPECT_STREQ(c[i].kind, "ZZ");
    EXPECT_EQ(c[i].width, 4);
    EXPECT_EQ(c[i].stride, -1);
    EXPECT_EQ(c[i].factor, 1.0);
  }
  // "TXT" still counts as text with a unit behind it, while "CHAR" has to match as a whole:
  // "CHARS" is taken for a unit and so for a value column.
  const char* kinds[] = {"ZZ", "CHAR", "TXT", "TXT m", "GEW", "kN/m", "CHARS"};
  const int numeric[] = {0, 0, 0, 0, 0, 1, 1};
  for (int i = 0; i < 7; ++i) {
    std::strcpy(c[0].kind, kinds[i]);
    EXPECT_EQ(Oli_Is_Value_Column(&c[0]), numeric[i]) << kinds[i];
  }
  Free_And_Null(&c);

  Oli_Register_Abbreviation(1, "o", "oben");
  // A known key or a known abbreviation is not registered a second time, so this call and the next
  // one change nothing.
  Oli_Register_Abbreviation(1, "x", "anderer Schlüssel");
  Oli_Register_Abbreviation(2, "o", "gleiche Abkürzung");
  Oli_Register_Abbreviation(3, "abcdefghijkl", "lang");
  for (int k = 4; k < 12; ++k) Oli_Register_Abbreviation(k, std::to_string(k).c_str(), "");
  // Two entries remain from the first four calls, and the loop over the keys 4 to 11 adds eight.
  EXPECT_EQ(Oli_Abbreviation_Count(), 10);
  const char* expl = nullptr;
  EXPECT_STREQ(Oli_Abbreviation_Text(0, nullptr, &expl, nullptr), "o");
  EXPECT_STREQ(expl, "oben");
  // The long abbreviation is cut to 9 characters. It has index 1 because the refused entries take
  // no place.
  EXPECT_STREQ(Oli_Abbreviation_Text(1, nullptr, nullptr, nullptr), "abcdefghi");
  Oli_Free_Abbreviations();
  EXPECT_EQ(Oli_Abbreviation_Count(), 0);
}

// ---- table writer ---------------------------------------------------------------------------

TEST_F(Writer, TooFewAllocatedColumnsRefusesTheTableAndTheListGoesOn) {
  // One column is allocated but the table asks for two, so it must be refused before anything of
  // it is written.
  Columns t(1);
  double v[1] = {1};
  Set_Console_Redirect(&v);
  testing::internal::CaptureStdout();
  std::string out = capture([&](FILE* s) {
    OliTabelle(s, 2, 1, t.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Oli_Text(s, "weiter");
  });
  std::string said = testing::internal::GetCapturedStdout();
  // v is local to this test, so the redirect is set back to null before v goes out of scope.
  Set_Console_Redirect(nullptr);
  Set_Message_Mode(MESSAGE_MODE_STATUS);
  EXPECT_NE(said.find("zu wenig Spalten alloziert"), std::string::npos);
  EXPECT_EQ(out.find("#SHOWTABLE"), std::string::npos);
  EXPECT_NE(out.find(" weiter\n"), std::string::npos);
}

TEST_F(Writer, RunningNumbersPageFlagsAndUnitWidth) {
  // The flag 0x80 is added to the given 0x200 from 100 rows on. The total number of rows decides,
  // since just two rows are shown in both runs.
  for (int rows : {99, 100}) {
    Columns t(2);
    std::vector<double> v(static_cast<size_t>(rows), 1.0);
    std::strcpy(t.c[1].kind, "kN/m");
    t.c[1].values = v.data();
    std::vector<int> shown(static_cast<size_t>(rows), 0);
    shown[0] = shown[2] = 1;
    std::string out = capture([&](FILE* s) {
      OliTabelle(s, 2, rows, t.c, shown.data(), nullptr, 0, 0x200, nullptr, nullptr, 0, nullptr);
    });
    EXPECT_EQ(out.find("#ZFLAGS 0x280") != std::string::npos, rows == 100);
    // Width 4 widened to 5 by the unit "kN/m"; numbers in data order, reversed output.
    EXPECT_NE(out.find(" 5.000000\n"), std::string::npos);
    EXPECT_NE(out.find("    3     1\n    1     1\n#END_OF_TEXT"), std::string::npos) << out;
  }
}

TEST_F(Writer, SelectorEmphasis) {
  Columns t(3);
  // The value 2e100 stands for no result: it is printed as "n.e." and takes no part in the search
  // for extremes.
  double a[3] = {1, 9, -4}, b[3] = {5, 2e100, 9};
  for (int c = 1; c < 3; ++c) {
    std::strcpy(t.c[c].kind, "m");
    std::strcpy(t.c[c].symbol, "x");
    t.c[c].width = 3;
  }
  t.c[1].values = a;
  t.c[2].values = b;
  auto table = [&](int selector) {
    return capture([&](FILE* s) {
      OliTabelle(s, 3, 3, t.c, nullptr, nullptr, selector, 0x4 | 0x1, nullptr, nullptr, 0, nullptr);
    });
  };
  std::string out = table(999);  // largest over all: the first column wins on equal values
  EXPECT_NE(out.find("    2 \xCE" "b  9\xCEr n.e. \n"), std::string::npos) << out;
  EXPECT_EQ(count_of(out, "\xCE" "b"), 1u);
  // Two cells are marked here, one of them the overall minimum -4.
  out = table(9999);
  EXPECT_NE(out.find("\xCE" "b -4\xCEr"), std::string::npos);
  EXPECT_EQ(count_of(out, "\xCE" "b"), 2u);
  out = table(50);  // beyond the columns: underlined
  EXPECT_EQ(count_of(out, "\xCEu"), 1u);
  // A negative selector asks for the minimum of a column counted from 1, so -3 means t.c[2], whose
  // smallest real value is 5.
  out = table(-3);  // smallest of the third column (2e100 left out)
  EXPECT_NE(out.find("\xCE" "b  5\xCEr"), std::string::npos);
  out = table(0);
  EXPECT_EQ(out.find("\xCE" "b"), std::string::npos);
}

TEST_F(Writer, CellForms) {
  char buffer[200];
  // The second field is an index and not a diameter: 3 prints as 12 and 6 as 20. A third field of
  // 2 adds the bundle text, a count of 0 leaves the cell blank and -1 prints dashes.
  Oli_Reinforcement r[4] = {{3, 3, 1}, {2, 6, 2}, {0, 0, 0}, {-1, 0, 0}};
  EXPECT_STREQ(Oli_Format_Table_Cell("GEW", r, 0, 0, 8, 8, 0, 1, 0, 0, buffer, 200, nullptr),
               "   \xCE" "b\xCEu" "3 \x8C 12\xCEr");
  EXPECT_STREQ(Oli_Format_Table_Cell("GEW", r, 0, 1, 15, 15, 0, 1, 0, 0, buffer, 200, nullptr),
               " \xCE" "b\xCEu" "2 \x8C 20 2er Bnd.\xCEr");
  EXPECT_STREQ(Oli_Format_Table_Cell("GEW", r, 0, 2, 4, 4, 0, 1, 0, 0, buffer, 200, nullptr), "     ");
  EXPECT_STREQ(Oli_Format_Table_Cell("GEW", r, 0, 3, 6, 6, 0, 1, 0, 0, buffer, 200, nullptr), "  ---  ");
  const char chars[2] = {'a', 'b'};
  EXPECT_STREQ(Oli_Format_Table_Cell("CHAR", chars, 0, 1, 5, 5, 0, 1, 0, 0, buffer, 200, nullptr), "   b  ");
  // A value this close to zero prints as a dash, whereas -0.0004 below prints as 0.000, without
  // its minus sign.
  double zero[1] = {1e-9};
  EXPECT_STREQ(Oli_Format_Table_Cell("cm\xCE/2", zero, 0, 0, 6, 6, 2, 1, 0, 0, buffer, 200, nullptr), "    -  ");
  // The factor is applied before formatting: 0.25 x 100 gives 25.0.
  double f[1] = {0.25};
  EXPECT_STREQ(Oli_Format_Table_Cell("kN", f, 0, 0, 6, 6, 1, 100, 1, 1, buffer, 200, nullptr), " \xCEu  25.0\xCEr");
  double tiny[1] = {-0.0004};
  EXPECT_STREQ(Oli_Format_Table_Cell("kN", tiny, 0, 0, 6, 6, 3, 1, 0, 0, buffer, 200, nullptr), "  0.000");
  double wide[1] = {123456.75};  // wider than its field: written whole
  EXPECT_STREQ(Oli_Format_Table_Cell("kN", wide, 0, 0, 4, 4, 1, 1, 0, 0, buffer, 200, nullptr), " 123456.8");
  // This marker leaves the field blank at full width, unlike 2e100, which prints "n.e.".
  double m[1] = {-3e100};
  EXPECT_STREQ(Oli_Format_Table_Cell("kN", m, 0, 0, 6, 6, 1, 1, 1, 1, buffer, 200, nullptr), " \xCE" "b      \xCEr");
  // A running number needs no values: the row index 4 plus the 10 passed where numbers have their
  // decimals gives 14.
  EXPECT_STREQ(Oli_Format_Table_Cell("ZZ", nullptr, 0, 4, 3, 3, 10, 1, 0, 0, buffer, 200, nullptr), "  14");
  // Values taken from records by stride.
  struct Rec {
    int id;
    double v;
  } recs[2] = {{1, 1.5}, {2, 2.5}};
  // The stride is the size of a whole record, so row 1 reads recs[1].v when the start is the v of
  // the first record.
  EXPECT_STREQ(Oli_Format_Table_Cell("m", &recs[0].v, sizeof(Rec), 1, 4, 4, 1, 1, 0, 0, buffer, 200, nullptr),
               "  2.5");
  // A text with escape bytes keeps its printed width.
  char texts[2][8] = {"a\xCE" "bb\xCEr", "x"};
  EXPECT_STREQ(Oli_Format_Table_Cell("TXT", texts, 0, 0, 6, 8, 0, 1, 0, 0, buffer, 200, nullptr),
               "  a\xCE" "bb   ");  // cut at 5 bytes, never inside an escape
  // Texts from a larger block (cells of 18 bytes) fill exactly their printed
  // width, however many escape bytes they hold: two indexed symbols (15 bytes,
  // 7 characters) in a column of 9, and a bold text cut back to a column of 6.
  char block[2][18] = {"\xC0\xCE\\Ep\xCEr,\xC0\xCE\\Gr\xCEr", "\xCE" "babcdefghij\xCEr"};
  EXPECT_STREQ(Oli_Format_Table_Cell("TXT", block, 0, 0, 9, 7, 18, 1, 0, 0, buffer, 200, nullptr),
               "  \xC0\xCE\\Ep\xCEr,\xC0\xCE\\Gr\xCEr ");
  // For texts the place of the decimals holds the cell size. With 18 bytes per cell, row 1 starts
  // at block[1].
  EXPECT_STREQ(Oli_Format_Table_Cell("TXT", block, 0, 1, 6, 6, 18, 1, 0, 0, buffer, 200, nullptr),
               "  \xCE" "babcde");
}

TEST_F(Writer, StepColumnShowsJumpsThroughOptions) {
  Columns t(3);
  // The position 1 occurs twice with the values 2 and 5. This is the jump whose two sides must
  // both stay in the table.
  double x[5] = {0, 1, 1, 2, 3}, v[5] = {1, 2, 5, 6, 7};
  std::strcpy(t.c[1].kind, "m");
  t.c[1].values = x;
  std::strcpy(t.c[2].kind, "kN");
  t.c[2].values = v;
  Oli_Table_Options o;
  Oli_Table_Options_Init(&o, 5);
  o.flags = 0x10 | 0x4 | 0x1;
  o.step_column = 1;
  // The mark on the second row puts a gap of half a line after it. The array is local, so freeing
  // the options must leave this pointer alone.
  int gaps[5] = {0, 1, 0, 0, 0};
  o.row_gaps = gaps;
  std::string out = capture([&](FILE* s) { Oli_Table_With_Options(s, 5, 3, t.c, &o); });
  Oli_Table_Options_Free(&o);
  EXPECT_EQ(o.shown_rows, nullptr);
  // Rows 1, 2, 3 (jump at x = 1) and 5 (last); extremes are rows 1 and 5.
  EXPECT_NE(out.find("    1    0    1\n    2    1    2\n \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }\n"
                     "    3    1    5\n    5    3    7\n#END_OF_TEXT"),
            std::string::npos)
      << out;
}

// ---- program version ------------------------------------------------------------------------

TEST(ProgramVersion, VersionLineNearTheRightEdge) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test programs that run at the same time out of each other's
  // directories.
  fs::path exec = fs::temp_directory_path() / ("lists_exec_" + std::to_string(::getpid()));
  fs::create_directories(exec / "7Q-STELV");
  { std::ofstream(exec / "7Q-STELV" / "VERSION") << "Version 2.10\nx <11\n"; }
  const char* old = std::getenv("EXEC");
  // The value is copied before setenv runs, because the pointer from getenv may no longer be valid
  // afterwards.
  std::string saved = old ? old : "";
  ::setenv("EXEC", exec.c_str(), 1);
  Oli_Reset_Writer_State();
  // The file names 2.10, and its second line with <11 raises the last part, so 2.11 is printed.
  std::string found = capture([](FILE* s) { Oli_Version_Line(s, "7Q-STELV"); });
  EXPECT_NE(found.find("\n Version 2.11\n"), std::string::npos) << found;
  // The second line has to start from a fresh state, as its margin record is expected at the very
  // beginning of the output.
  Oli_Reset_Writer_State();
  std::string out = capture([](FILE* s) { Oli_Version_Line(s, "abc"); });
  EXPECT_NE(out.find(" ABC Version: ???\n"), std::string::npos);
  // 17 + 1 - 0.13333 x 16
  EXPECT_EQ(out.find("#ZMARGINS 1 15.8667 0\n"), 0u) << out;

  ::unsetenv("EXEC");
  // Without EXEC there is no directory to search, and the result is null rather than an empty
  // text.
  EXPECT_EQ(Read_Program_Version("7Q-STELV"), nullptr);
  if (old) ::setenv("EXEC", saved.c_str(), 1);
  fs::remove_all(exec);
}

}  // namespace

namespace {

TEST(ParagraphBlocks, ParameterSetContinuationsAndTabLines) {
  Oli_Para p = Oli_Para_Defaults();
  // The result 0xe39 keeps 0x1 and 0x8 but drops the given 0x40, as no tab list is set. The
  // remaining bits follow from the fields filled in below.
  p.flags = 0x8 | 0x1 | 0x40;  // derived bits are recomputed from the fields
  p.font = 5;
  p.space_before = 0.3;
  p.unit_1 = 17;
  p.pair_second = 1.25;
  p.unit_4 = 50;
  p.factor = 0.9;
  p.further_length = 2;
  p.int_2 = 7;
  // The callback writes its own line between the flag word and the font number and receives
  // p.user, hence W42. Its result 0 makes the whole paragraph fail, as the second writer shows.
  p.first_writer = [](FILE* s, void* u) { return std::fprintf(s, "W%d\n", *static_cast<int*>(u)) > 0 ? 1 : 0; };
  int user = 42;
  p.user = &user;
  std::string out = capture([&](FILE* s) { EXPECT_EQ(Oli_Write_Para_Block(s, &p), 0); });
  EXPECT_EQ(out, "\n#SHOWPARA\n0xe39\nW42\n5\n1 0.3\n2 0 2 1.25\n0.9\n2 2\n0 7\n");
  p.first_writer = [](FILE*, void*) { return 0; };
  capture([&](FILE* s) { EXPECT_EQ(Oli_Write_Para(s, &p, 0), -1); });
  EXPECT_EQ(Oli_Write_Para(nullptr, nullptr, 1), -1);

  // 0x1104 is made of the given 0x100, 0x1000 for the spacing line "1 0.5" and 0x4 for a
  // continuation. The end form lacks the 0x4, and without a parameter set no spacing line is
  // written.
  Oli_Continuation c{0x100, 0.5, 1};
  EXPECT_EQ(capture([&](FILE* s) { Oli_Write_Continuation_Para(s, &c, nullptr); }), "0x1104\n1 0.5\n0x0\n4\n");
  EXPECT_EQ(capture([&](FILE* s) { Oli_Write_Continuation_Para(s, nullptr, nullptr); }), "0x4\n0x0\n4\n");
  EXPECT_EQ(capture([&](FILE* s) { Oli_Write_Continuation_End(s, &c); }), "0x1100\n1 0.5\n-1\n");
  EXPECT_EQ(capture([&](FILE* s) { Oli_Write_Continuation_End(s, nullptr); }), "0x0\n-1\n");
  EXPECT_EQ(capture([&](FILE* s) { Oli_Write_Para_End_Mark(s); Oli_Write_End_Of_Text(s); }), "-1\n#END_OF_TEXT\n");
  int units[2] = {1, 50};
  double pos[2] = {2.5, 4};
  EXPECT_EQ(capture([&](FILE* s) { EXPECT_EQ(Oli_Write_Tab_List(s, 4, units, pos, 2), 1); }),
            "0x0 2\n1 2.5\n2 4\n");
  // A negative count is treated as zero: the head is written with no stops after it.
  EXPECT_EQ(capture([&](FILE* s) { Oli_Write_Tab_List(s, 4, nullptr, pos, -3); }), "0x0 0\n");
  EXPECT_EQ(capture([&](FILE* s) { Oli_Write_Tab_Distance(s, 2, 1.5); }), "0x2\n2 1.5\n");
  // With a null stream this function returns 0, where 1 is its success value; Oli_Write_Para
  // reports the same case as -1.
  EXPECT_EQ(Oli_Write_Tab_List(nullptr, 4, nullptr, pos, 1), 0);
}

}  // namespace

namespace {

TEST(OlderForms, GraphicHeadingsBelowFormatLevel335) {
  // There is no fixture here, so the test resets the writer at the start and again at the end,
  // which also takes the old format level back.
  Oli_Reset_Writer_State();
  Oli_Set_Format_Level(334);
  Oli_Init_Headings(3, 2, 1);
  std::string out = capture([](FILE* s) { Oli_Heading(s, 1, "Titel"); });
  EXPECT_EQ(out,
            "#ZMARGINS 1 0 0\n#ZRESERVE 3\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0 17 0 0.800000\n 7 5\n"
            " 2 0.000000 0.200000 \xAE" "1. Titel\xAF\n -1\n#ZBOOKMARK 16 \xCE@1. Titel\n#ZBOOKMARK 15\n"
            "#ZYPOS 1 -0.6\n#ZMARGINS 1 0 0\n#ZYPOS 1 -0.19\n");
  // The state is kept between the two captures, so this heading counts on from the first one as
  // 1.1.
  out = capture([](FILE* s) { Oli_Heading(s, 2, "Teil"); });
  // The title is drawn four times in the graphic. The bookmark does not count, as it lacks the
  // \xAE mark.
  EXPECT_EQ(count_of(out, "\xAE" "1.1. Teil\xAF\n"), 4u);
  EXPECT_NE(out.find(" 7 4\n"), std::string::npos);
  // With the hanging indent the following text starts at the indent, as in
  // the paragraph form (3 levels of 0.28 cm plus 0.3 cm).
  Oli_Init_Headings(3, 1, 0);
  out = capture([](FILE* s) { Oli_Heading(s, 1, "Titel"); });
  EXPECT_NE(out.find("#ZYPOS 1 -0.6\n#ZMARGINS 1 1.14 0\n#ZYPOS 1 -0.19\n"), std::string::npos) << out;
  EXPECT_DOUBLE_EQ(Oli_Left_Margin(), 1.14);
  Oli_Reset_Writer_State();
}

}  // namespace

namespace {

// Re-opening tab lines ends their text (Oli_End_Text on the stream their
// cells went to) and the new lines start a new sequence; tab lines opened
// again before any cell only reset the parameters.
TEST(TabLinesAgain, ReopeningEndsTheOpenText) {
  Oli_Reset_Writer_State();
  std::string out = capture([](FILE* s) {
    Oli_Tab_Two_Columns(2, 5);
    Oli_Tab_Printf(s, "a");
    Oli_Tab_Printf(s, "b");
    // A first column at 0 needs no stop, so the tab list has one entry and "c" is written without
    // the tab escape that stands before "a".
    Oli_Tab_Two_Columns(0, 4);
    Oli_Tab_Two_Columns(0, 4);
    Oli_Tab_Printf(s, "c");
    Oli_Tab_Printf(s, "d");
    Oli_Tab_End(s);
  });
  EXPECT_EQ(out,
            "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 2\n2 5\n-1\n \xCEta\xCEtb\n#END_OF_TEXT\n0x0\n-1\n"
            "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4\n-1\n c\xCEtd\n#END_OF_TEXT\n0x0\n-1\n");
  Oli_Tab_Columns(0, nullptr);  // switched off
  // With the tab lines switched off the call returns 0 and needs no open paragraph.
  EXPECT_EQ(Oli_Tab_Printf(stdout, "x"), 0);
}

TEST(HeadingsWithoutNumbers, TextAloneAndNoMargin) {
  Oli_Reset_Writer_State();
  Oli_Init_Headings(3, 1, 2);  // no numbers
  std::string out = capture([](FILE* s) { Oli_Heading(s, 2, "Frei"); });
  EXPECT_NE(out.find("#ZBOOKMARK 0 Frei\n"), std::string::npos);
  EXPECT_NE(out.find(" \xCEHFrei\xCEr\n"), std::string::npos);
  // 0x40 is the flag word of a paragraph with a tab list, which the hanging indent needs; without
  // numbers it must not occur.
  EXPECT_EQ(out.find("0x40"), std::string::npos);  // no hanging indent
  EXPECT_STREQ(Oli_Last_Heading_Number(), "???");
  // The spacing is chosen per level: 1 gives 0.28 cm and 2 gives 0.48 cm in the sum below.
  int styles[3] = {1, 2, 1};
  Oli_Set_Heading_Spacing(styles);
  Oli_Heading_Numbers_On();
  out = capture([](FILE* s) { Oli_Heading(s, 1, "Eins"); });
  // Hanging indent 0.28 + 0.48 + 0.28 + 0.3.
  EXPECT_NE(out.find("0x0 1\n1 1.34\n"), std::string::npos) << out;
  Oli_Reset_Writer_State();
}

}  // namespace
