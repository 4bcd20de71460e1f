// Golden-file tests of the list writer: the exact bytes of paragraphs, text
// blocks, headings, positions, tab lines and tables, layout directives
// included (they pin the order of the layout calls).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "support/golden.h"

namespace {

using zktest::capture;
using zktest::visible;
// Fixes the golden group to "lists", so a test names just its own file and its actual text.
#define EXPECT_GOLDEN(name, actual) EXPECT_GOLDEN_IN("lists", name, actual)

// The writer keeps fonts, indents, tabs, margins and headings in shared state, as the setters that
// take no stream show. Each test needs a fresh state before it, and must not hand its own settings
// on to the next one.
class Golden : public ::testing::Test {
 protected:
  void SetUp() override { Oli_Reset_Writer_State(); }
  void TearDown() override { Oli_Reset_Writer_State(); }
};

TEST_F(Golden, ParagraphSequences) {
  std::string out = capture([](FILE* s) {
    Oli_Set_Font(7);
    Oli_Printf(s, "a");        // joined with the next call into one line
    Oli_Printf(s, "b\n");
    Oli_Set_Font(3);           // closes the paragraph, continuation with the new set
    Oli_Printf(s, "%c\n", 'c');
    Oli_Add_Indent(0.5);       // space line of the closing continuation
    EXPECT_EQ(Oli_End_Text(s), 0);

    Oli_Add_Indent(0.25);      // space before of the first paragraph
    Oli_Printf(s, "d");
    Oli_End_Text(s);

    Oli_Set_Para_Flags(0x80);
    Oli_Printf(s, "e\n");
    Oli_Force_Para();
    Oli_Printf(s, "f\n");
    Oli_End_Text(s);

    int units[2] = {2, 1};
    double tabs[2] = {1.5, 3.0};
    Oli_Set_Tabs(2, units, tabs, 2);
    // The escape \xCE ends before the t because t is no hex digit. Where a letter from a to f
    // follows such a byte, the literal has to be split in two.
    Oli_Printf(s, "x\xCEty\n");
    Oli_Set_Tab(4, 2.5);
    Oli_Printf(s, "z");
    Oli_End_Text(s);
  });
  EXPECT_GOLDEN("paragraphs.oli", out);
}

TEST_F(Golden, TextBlocksAndWarningMark) {
  std::string out = capture([](FILE* s) {
    Oli_Text(s, "Erddruckbeiwert");
    // One printf pass turns %d%%%% with 50 into "50%%", so the percent sign is still doubled after
    // the argument has been filled in.
    Oli_Text(s, "Die Kohäsion wird mit %d%%%% berücksichtigt.", 50);
    // The argument itself holds a percent sign and a %s. Taken as a format a second time, that %s
    // would ask for an argument nobody passed.
    Oli_Text(s, "Projekt %s", "100% Wand %s");
    Oli_Set_Trim_Zeros(1);
    // Plain printf gives 2.50, 3.0 and 4.050 for these values. All three end in a zero, which
    // makes them the cases the trim switch is about.
    Oli_Text(s, "A = %.2f m\xFD, z.B. %.1f und %.3f", 2.5, 3.0, 4.05);
    Oli_Set_Trim_Zeros(0);
    Oli_Indented_Text(s, "eingerückt");
    Oli_Centred_Text(s, "zentriert");
    Oli_Warning_Text(s, "Nachweis", 0);
  });
  EXPECT_GOLDEN("texts.oli", out);
}

TEST_F(Golden, NumberedHeadingsWithBookmarks) {
  std::string out = capture([](FILE* s) {
    Oli_Init_Headings(3, 2, 1);
    Oli_Heading(s, 1, "Erddruck");
    Oli_Heading(s, 2, "%s", "Beiwerte");
    Oli_Heading(s, 2, "Ordinaten");
    Oli_Heading(s, 1, "Gleiten");
    Oli_Heading(s, 2, "Nachweis");
    Oli_Heading(s, 0, "Ohne Nummer");
    Oli_Close_Bookmarks(s);
  });
  EXPECT_GOLDEN("headings.oli", out);
  // The levels run 1, 2, 2, 1, 2, and the second level starts again under the second main heading,
  // which gives 2.1. The level 0 heading after it has no number and leaves the last one standing.
  EXPECT_STREQ(Oli_Last_Heading_Number(), "2.1.");
}

TEST_F(Golden, HeadingWithHangingIndent) {
  std::string out = capture([](FILE* s) {
    Oli_Init_Headings(3, 1, 0);
    Oli_Heading(s, 1, "Titel");
  });
  EXPECT_GOLDEN("heading_hanging.oli", out);
  // The margin belongs to the writer and not to the stream, so it can still be read after the
  // capture has ended.
  EXPECT_DOUBLE_EQ(Oli_Left_Margin(), 1.14);
}

TEST_F(Golden, PagePositionsAndMargins) {
  std::string out = capture([](FILE* s) {
    Oli_Advance_Lines(s, 2);
    Oli_Keep_Lines(s, 3);
    Oli_Keep_Small_Lines(s, 2);
    Oli_Advance_CM(s, -0.5);
    Oli_New_Page(s);
    EXPECT_EQ(Oli_Store_Position(s), 0);
    EXPECT_EQ(Oli_Store_Position(s), 1);
    Oli_Restore_Position(s, 0);
    Oli_Peek_Position(s, 1);
    Oli_Restore_Position(s, 5);  // free slot: nothing
    // Restoring position 0 freed its slot, and a store takes the lowest free one. The result is
    // therefore 0 again and not 2.
    EXPECT_EQ(Oli_Store_Position(s), 0);
    Oli_Set_Left_Margin(s, 1.7);
    Oli_Set_Right_Margin(s, 0.5);
  });
  EXPECT_GOLDEN("positions.oli", out);
}

TEST_F(Golden, TabLines) {
  std::string out = capture([](FILE* s) {
    Oli_Tab_Three_Columns(0, 6, 11);
    // The return value is the column that the next call will fill: 1, then 2, then 0 when the
    // third cell completes the line.
    EXPECT_EQ(Oli_Tab_Printf(s, "a"), 1);
    EXPECT_EQ(Oli_Tab_Printf(s, "b"), 2);
    EXPECT_EQ(Oli_Tab_Printf(s, "%s", "c"), 0);
    Oli_Tab_Printf(s, "d");
    Oli_Tab_Printf(s, "e");
    Oli_Tab_Printf(s, "f");
    Oli_Tab_End(s);
    // After the end there are no columns left to count, so the call returns 0 and not 1 as the
    // first cell did.
    EXPECT_EQ(Oli_Tab_Printf(s, "nach dem Ende"), 0);
  });
  EXPECT_GOLDEN("tablines.oli", out);
}

// ---- tables ----------------------------------------------------------------------

struct Columns {
  // Owned by this struct. A Columns must not be copied, since both copies would free the same
  // array.
  Oli_Column* c = nullptr;
  explicit Columns(int n) { Oli_Alloc_Columns(n, &c); }
  ~Columns() { Free_And_Null(&c); }
};

// Cuts the text to size - 1 characters and always ends it with a zero. It goes through "%s", so
// percent signs in a symbol or unit are copied as they are. The size must be that of the array
// member, as sizeof gives it at the calls.
void set_text(char* field, size_t size, const char* text) { std::snprintf(field, size, "%s", text); }

TEST_F(Golden, PlainTable) {
  Columns t(2);
  double e[3] = {1.5, -2.25, 10.0};
  set_text(t.c[1].symbol, sizeof t.c[1].symbol, "e");
  set_text(t.c[1].kind, sizeof t.c[1].kind, "kN/m");
  t.c[1].decimals = 2;
  // The column only points to the numbers, so the array has to live until OliTabelle has returned.
  t.c[1].values = e;
  std::string out = capture([&](FILE* s) {
    OliTabelle(s, 2, 3, t.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  });
  EXPECT_GOLDEN("table_plain.oli", out);
}

// Header line 1 starts with the first header text: the "Name" column before
// it contributes no blanks (the layout of the list files of this format).
TEST_F(Golden, TableWithMarkersMarksAndSum) {
  Columns t(3);
  // Each name fills a fixed row of 6 bytes, the same 6 that the column gets as its width below.
  // Change the two together.
  char names[4][6] = {{'W', 'a', 'n', 'd', 0, 0}, {'S', 'o', 'h', 'l', 'e', 0}, {'1', '0', '0', '%', 0, 0},
                      {'F', 'u', '\xE1', 0, 0, 0}};
  // The two ordinary forces add up to 12.34 - 7.5 = 4.84. The other two rows hold marker values
  // that are not forces.
  double force[4] = {12.34, OLI_NOT_DETERMINED, -7.5, OLI_AUTOMATIC};
  // With two decimals 0.004 rounds to 0.00, so this column has a small value that vanishes in
  // print beside the two infinite ones.
  double z[4] = {OLI_INFINITE, -OLI_INFINITE, 0.004, 1.5};
  set_text(t.c[0].symbol, sizeof t.c[0].symbol, "-Name");
  set_text(t.c[0].kind, sizeof t.c[0].kind, "TXT");
  t.c[0].width = 6;
  t.c[0].values = names;
  set_text(t.c[1].header, sizeof t.c[1].header, "Kraft");
  set_text(t.c[1].symbol, sizeof t.c[1].symbol, "E");
  set_text(t.c[1].kind, sizeof t.c[1].kind, "kN");
  t.c[1].width = 5;
  t.c[1].decimals = 1;
  t.c[1].values = force;
  t.c[1].mark_a = 1;
  t.c[1].mark_b = -1;
  t.c[1].sum = 1;
  set_text(t.c[2].header, sizeof t.c[2].header, "=");
  set_text(t.c[2].symbol, sizeof t.c[2].symbol, "+z");
  set_text(t.c[2].kind, sizeof t.c[2].kind, "m");
  t.c[2].width = 4;
  t.c[2].decimals = 2;
  t.c[2].values = z;
  std::string out = capture([&](FILE* s) {
    OliTabelle(s, 3, 4, t.c, nullptr, nullptr, 0, 0x20, nullptr, nullptr, 0, nullptr);
  });
  EXPECT_GOLDEN("table_markers.oli", out);
}

TEST_F(Golden, TableRowFlagsTitlesRulesAbbreviationsNotes) {
  Columns t(2);
  // At three decimals 0.0004 rounds to 0.000 although it is not zero. The exact 0.0 two rows
  // further on is the case to compare it with.
  double area[4] = {0.0004, 1.25, 0.0, -3.5};
  int keys[4] = {0, 7, 0, 9};  // 9 is not registered
  int shown[4] = {1, 1, 1, 1};
  int rules[4] = {0, 0, 0, 1};
  set_text(t.c[1].symbol, sizeof t.c[1].symbol, "A\xCE\\s\xCEr");
  set_text(t.c[1].kind, sizeof t.c[1].kind, "cm\xCE/2");
  t.c[1].width = 6;
  t.c[1].decimals = 3;
  t.c[1].values = area;
  t.c[1].keys = keys;
  // Must be registered before the table is written, because the key 7 in the second row is looked
  // up there.
  Oli_Register_Abbreviation(7, "a", "aus Bemessung");
  int counts[3] = {1, 0, 0};
  const char* titles[1] = {"Tabelle 1"};
  const char* notes[1] = {"Mindestens 5%%%% Bewehrung"};
  std::string out = capture([&](FILE* s) {
    OliTabelle(s, 2, 4, t.c, shown, rules, 0, 0x2 | 0x200 | 0x40, counts, titles, 1, notes);
  });
  EXPECT_GOLDEN("table_rows.oli", out);
  int uses = 0;
  Oli_Abbreviation_Text(0, nullptr, nullptr, &uses);
  // Only the second row refers to the registered abbreviation, so it has been used once. The
  // unknown key 9 adds nothing to it.
  EXPECT_EQ(uses, 1);
}

TEST_F(Golden, LongTableWithTurningPointsAndZeroCrossings) {
  Columns t(2);
  std::vector<double> y(100);
  // Rises from -50.5 to 19.5 in row 70, then falls from 18.5 to -9.5 in row 99. The sign changes
  // between rows 50 and 51 (-0.5, 0.5) and between rows 89 and 90 (0.5, -0.5), so no row is
  // exactly zero and the turning point is a single row.
  for (int r = 0; r < 100; ++r) y[r] = r <= 70 ? r - 50.5 : 89.5 - r;
  set_text(t.c[1].symbol, sizeof t.c[1].symbol, "y");
  set_text(t.c[1].kind, sizeof t.c[1].kind, "m");
  t.c[1].width = 5;
  t.c[1].decimals = 1;
  t.c[1].values = y.data();
  std::string out = capture([&](FILE* s) {
    OliTabelle(s, 2, 100, t.c, nullptr, nullptr, 0, 0x10, nullptr, nullptr, 0, nullptr);
  });
  EXPECT_GOLDEN("table_long.oli", out);
}

}  // namespace
