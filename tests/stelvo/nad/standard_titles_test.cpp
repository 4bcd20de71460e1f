// Titles of the design standards and the lines of their references.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stelvo/nad/nad.h"
#include "stelvo/nad/standard_titles.h"
#include "support/annex_fixture.h"

namespace {

// The variant and the fire switch are global state that titles and reference lines depend on. Each
// test starts from the same settings and hands back what it found, so the tests can run in any
// order.
class StandardTitles : public ::testing::Test {
 protected:
  // The editions of 2008 and later, the fire standard proper.
  void SetUp() override {
    zktest::use_annex_fixture();
    Activate_NAD("Deutschland");
    // Both values are read after the activation and before they are overwritten; TearDown needs
    // them to put the switches back.
    variant_ = Get_NAD_EC2_Variant();
    fire_ = Get_Fire_Prestandard_Switch();
    Set_NAD_EC2_Variant(0);
    Set_Fire_Prestandard_Switch(0);
  }
  void TearDown() override {
    Set_NAD_EC2_Variant(variant_);
    Set_Fire_Prestandard_Switch(fire_);
    // One test activates another annex, and the reference lines depend on it, so Germany is made
    // active again.
    Activate_NAD("Deutschland");
  }
  int variant_ = 0, fire_ = 0;
};

// Returning a std::string makes the comparisons below go by content and not by address.
std::string Name(int number, int edition, int short_form) { return Get_Standard_Name(number, edition, short_form); }

// Count and text are both needed: no lines at all and one empty line both leave first empty and
// differ only in count.
struct References {
  int count;
  std::string first, last;
};

// Build_Standard_References sets the first n pointers of the array and returns n; the array starts
// out null, so the lines' storage comes from the function. First and last line are copied out, and
// every line is checked against the length limit, whichever test asked for it.
References Refs(int number) {
  char* lines[kStandardReferenceLines] = {};
  const int n = Build_Standard_References(number, lines);
  References r{n, "", ""};
  // The comma joins both assignments under the one condition. With n equal to 0 there is no line
  // to read, and lines[n - 1] would lie before the array.
  if (n > 0) r.first = lines[0], r.last = lines[n - 1];
  for (int i = 0; i < n; ++i) EXPECT_LE(std::strlen(lines[i]), static_cast<size_t>(kStandardReferenceLength));
  return r;
}

}  // namespace

// The edition goes inside parentheses the title already has, and otherwise gets its own: "DIN EN
// 1990 (EC 0)" becomes "DIN EN 1990 (EC 0, 12.10)", but "DIN 1045" becomes "DIN 1045 (7.88)". The
// short Eurocode forms have no parentheses, so they follow the second pattern, as in "EC 0
// (12.10)".
TEST_F(StandardTitles, EveryNumberLongAndShortWithAndWithoutEdition) {
  struct Case {
    int number;
    const char *plain, *with_edition, *short_plain, *short_edition;
  };
  // Umlauts are single bytes of the DOS code page, 0x81 for ü and 0x99 for Ö. A literal is split
  // where the next letter is a hex digit, as in "br\x81" "cken"; "Anschl\x81sse" needs no split
  // because s is none.
  const Case cases[] = {
      {0, "DIN 1045", "DIN 1045 (7.88)", "DIN 1045", "DIN 1045 (7.88)"},
      {1, "DIN 1045-1", "DIN 1045-1 (8.08)", "DIN 1045-1", "DIN 1045-1 (8.08)"},
      {2, "DIN-Fachbericht 102", "DIN-Fachbericht 102 (3.09)", "DIN-Fb 102", "DIN-Fb 102 (3.09)"},
      {3, "\x99NORM B 4700", "\x99NORM B 4700 (6.01)", "\x99N B 4700", "\x99N B 4700 (6.01)"},
      {4, "DIN EN 1992-1-1 (EC 2, Hochbau)", "DIN EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2", "EC 2 (1.11)"},
      {5, "DIN-Fachbericht 101", "DIN-Fachbericht 101 (3.09)", "DIN-Fb 101", "DIN-Fb 101 (3.09)"},
      {6, "DIN-Fachbericht 103", "DIN-Fachbericht 103 (3.09)", "DIN-Fb 103", "DIN-Fb 103 (3.09)"},
      {7, "DIN-Fachbericht 104", "DIN-Fachbericht 104 (3.09)", "DIN-Fb 104", "DIN-Fb 104 (3.09)"},
      {8, "DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100", "DIN 1055-100 (3.01)"},
      {9, "DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100", "DIN 1053-100 (9.07)"},
      {10, "DIN EN 1992-1-2 (EC 2, Brandfall)", "DIN EN 1992-1-2 (EC 2, Brandfall, 12.10)", "EC 2-1-2", "EC 2-1-2 (12.10)"},
      {11, "DIN EN 1990 (EC 0)", "DIN EN 1990 (EC 0, 12.10)", "EC 0", "EC 0 (12.10)"},
      {12, "DIN EN 1993-1-1 (EC 3, Hochbau)", "DIN EN 1993-1-1 (EC 3, Hochbau, 12.10)", "EC 3-1-1", "EC 3-1-1 (12.10)"},
      {13, "DIN EN 1993-1-8 (EC 3, Anschl\x81sse)", "DIN EN 1993-1-8 (EC 3, Anschl\x81sse, 12.10)", "EC 3-1-8",
       "EC 3-1-8 (12.10)"},
      {16, "DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},
      {21, "DIN EN 1992-2 (EC 2, Betonbr\x81" "cken)", "DIN EN 1992-2 (EC 2, Betonbr\x81" "cken, 12.10)", "EC 2-2",
       "EC 2-2 (12.10)"},
      {22, "DIN EN 1996-1-1 (EC 6)", "DIN EN 1996-1-1 (EC 6, 2.13)", "EC 6", "EC 6 (2.13)"},
      {23, "DIN EN 1991 (EC 1)", "DIN EN 1991 (EC 1, 12.10)", "EC 1", "EC 1 (12.10)"},
      {24, "DIN EN 1993-1-5 (EC 3, Plattenbeulen)", "DIN EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)", "EC 3-1-5",
       "EC 3-1-5 (10.19)"},
      {25, "DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},
      {26, "DIN EN 1993-1-9 (EC 3, Erm\x81" "dung)", "DIN EN 1993-1-9 (EC 3, Erm\x81" "dung, 12.10)", "EC 3-1-9",
       "EC 3-1-9 (12.10)"},
      {27, "DIN EN 1993-6 (EC 3, Kranbahnen)", "DIN EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6", "EC 3-6 (12.10)"},
      {29, "DIN EN 1999-1-1 (EC 9)", "DIN EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1", "EC 9-1-1 (3.14)"},
      {31, "DIN EN 1993-1-2 (EC 3, Brandfall)", "DIN EN 1993-1-2 (EC 3, Brandfall, 12.10)", "EC 3-1-2", "EC 3-1-2 (12.10)"},
      {32, "DIN EN 1991-1-2 (EC 1, Brandfall)", "DIN EN 1991-1-2 (EC 1, Brandfall, 12.10)", "EC 1-1-2", "EC 1-1-2 (12.10)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Name(c.number, 0, 0), c.plain) << c.number;
    EXPECT_EQ(Name(c.number, 1, 0), c.with_edition) << c.number;
    EXPECT_EQ(Name(c.number, 0, 1), c.short_plain) << c.number;
    EXPECT_EQ(Name(c.number, 1, 1), c.short_edition) << c.number;
  }
  // Gaps in the numbering and numbers outside it give an empty text, not an error. Bit 0 of form
  // asks for the edition and bit 1 for the short form, so form 2 is the short title without
  // edition. Some of these numbers, such as 14, do have reference lines.
  for (int empty : {14, 15, 17, 18, 19, 20, 28, 30, 33, 500, -1})
    for (int form = 0; form < 4; ++form) EXPECT_EQ(Name(empty, form & 1, form >> 1), "") << empty << " " << form;
}

TEST_F(StandardTitles, TheOlderEditionsUnderVariantOne) {
  Set_NAD_EC2_Variant(1);
  // The correction belongs to the long title and stays even when no edition is asked for; the
  // short title never shows it.
  EXPECT_EQ(Name(1, 1, 0), "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
  EXPECT_EQ(Name(1, 0, 0), "DIN 1045-1 mit Ber.2 (6.05)");
  EXPECT_EQ(Name(1, 1, 1), "DIN 1045-1 (7.01)");
  EXPECT_EQ(Name(1, 0, 1), "DIN 1045-1");
  // The edition in parentheses is six characters long, so the last six are compared: 3.03 here in
  // place of 3.09 under variant 0. A title shorter than six characters would make substr throw.
  for (int n : {2, 5, 6, 7}) EXPECT_EQ(Name(n, 1, 1).substr(Name(n, 1, 1).size() - 6), "(3.03)") << n;
  EXPECT_EQ(Name(0, 1, 0), "DIN 1045 (7.88)");  // not affected
  EXPECT_EQ(Name(4, 1, 1), "EC 2 (1.11)");
}

TEST_F(StandardTitles, ReferenceLinesOfTheNumbersForGermany) {
  struct Case {
    int number, count;
    const char* first;
  };
  // The counts hold for the German annex, variant 0 and the fire switch at 0, as SetUp leaves
  // them. Changing any of the three changes some rows; number 19, for example, drops from 6 lines
  // to 4 under another annex.
  const Case cases[] = {
      {0, 3, "DIN 1045 Beton und Stahlbeton: Bemessung und Ausf\x81hrung, Ausgabe Juli 1988"},
      {1, 3, "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,"},
      {2, 1, "DIN-Fachbericht 102: Betonbr\x81" "cken, M\x84rz 2009"},
      {3, 2, "\x99NORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung."},
      {4, 4, "DIN EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -"},
      {5, 1, "DIN-Fachbericht 101: Einwirkungen auf Br\x81" "cken, M\x84rz 2009"},
      {8, 2, "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:"},
      {9, 2, "DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,"},
      {10, 4, "DIN EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
      {11, 3, "DIN EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;"},
      {12, 5, "DIN EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
      {13, 4, "DIN EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
      {14, 1, "DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"},
      {15, 1, "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"},
      {16, 4, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
      {17, 2, "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausf\x81hrung, Ausgabe April 1988"},
      {18, 2, "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln"},
      {19, 6, "DIN EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
      {20, 4, "DIN EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
      {21, 4, "DIN EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
      {22, 4, "DIN EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -"},
      {23, 3, "DIN EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;"},
      {24, 3, "DIN EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenf\x94rmige Bauteile;"},
      {25, 1, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
      {26, 3, "DIN EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Erm\x81" "dung;"},
      {27, 3, "DIN EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;"},
      {28, 4, "DIN EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -"},
      {29, 5, "DIN EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -"},
      {30, 2, "DAfStb-Richtlinie: Betonbau beim Umgang mit wassergef\x84hrdenden Stoffen (WU-Richtlinie)"},
      {31, 3, "DIN EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -"},
      {32, 3, "DIN EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -"},
      // No lines for 6 and 7; one empty line beyond the table.
      {6, 0, ""},
      {7, 0, ""},
      {33, 1, ""},
      {-4, 1, ""},
  };
  for (const Case& c : cases) {
    const References r = Refs(c.number);
    EXPECT_EQ(r.count, c.count) << c.number;
    EXPECT_EQ(r.first, c.first) << c.number;
  }
}

TEST_F(StandardTitles, AnnexLinesOnlyForGermany) {
  const char* lines_de[] = {"DIN EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
                            "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010",
                            "DIN EN 1990/NA, Nationaler Anhang zur DIN EN 1990, Ausgabe Dezember 2010"};
  char* lines[kStandardReferenceLines] = {};
  // Stops the test on a wrong count, because the loop below would otherwise compare lines that
  // were not set.
  ASSERT_EQ(Build_Standard_References(11, lines), 3);
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(lines[i], lines_de[i]);
  Activate_NAD("EC-Standardparameter");
  // The array is used again without clearing, so its third pointer may still be the old one. Only
  // the returned count tells how many lines are valid.
  ASSERT_EQ(Build_Standard_References(11, lines), 2);
  for (int i = 0; i < 2; ++i) EXPECT_STREQ(lines[i], lines_de[i]);
  // Eurocodes lose their annex line, DIN 1052-10 goes with it; others keep all.
  struct Case {
    int number, count;
  };
  // Compared with the German counts, 4, 12 and 10 lose one line each, going from 4 to 3, 5 to 4
  // and 4 to 3. Number 19 loses two, and the DIN numbers 0 and 16 keep their 3 and 4.
  for (const Case& c : {Case{4, 3}, Case{19, 4}, Case{12, 4}, Case{0, 3}, Case{16, 4}, Case{10, 3}})
    EXPECT_EQ(Refs(c.number).count, c.count) << c.number;
}

TEST_F(StandardTitles, EditionAndFireDependencies) {
  // DIN 1045-1: August 2008 with the 2010 commentary, or July 2001 with
  // correction 2 and the 2003 commentary with correction 1.
  References r = Refs(1);
  EXPECT_NE(r.last.find("2010"), std::string::npos) << r.last;
  Set_NAD_EC2_Variant(1);
  r = Refs(1);
  // One line more than the three under variant 0, since the commentary's correction gets a line of
  // its own.
  EXPECT_EQ(r.count, 4);
  EXPECT_EQ(r.last, "  mit Berichtigung 1, Mai 2005");
  EXPECT_EQ(Refs(2).first, "DIN-Fachbericht 102: Betonbr\x81" "cken, M\x84rz 2003");
  // Back to 0 before the fire cases, so that only one switch differs from the start at a time.
  Set_NAD_EC2_Variant(0);
  // Fire: the pre-standard with its national document, or EN 1992-1-2.
  Set_Fire_Prestandard_Switch(1);
  r = Refs(10);
  // rfind with position 0 can match only at the very start, so a result of 0 means "begins with".
  EXPECT_EQ(r.first.rfind("DIN V ENV 1992-1-2", 0), 0u) << r.first;
  EXPECT_EQ(r.last.rfind("DIN-Fachbericht 92", 0), 0u) << r.last;
  Set_Fire_Prestandard_Switch(0);
  // With the switch off again, the German annex line is the last of the four.
  EXPECT_EQ(Refs(10).last.rfind("DIN EN 1992-1-2/NA", 0), 0u);
  // DIN 1052-10 after the annex line of EN 1995-1-1.
  r = Refs(19);
  EXPECT_EQ(r.last.rfind("DIN 1052-10", 0), 0u) << r.last;
}
