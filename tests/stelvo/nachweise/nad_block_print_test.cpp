// The list prints of the steel, timber, masonry and aluminium parameters of
// the active annex, text together with the recorded layout calls.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_ec3_print.h"
#include "stelvo/nad/nad_ec5_print.h"
#include "stelvo/nad/nad_ec6_ec9_print.h"
#include "support/annex_fixture.h"
#include "support/golden.h"
#include "support/program_catalogue.h"

namespace {

// Each test fills one Eurocode block of the active annex record, picks a running program and
// compares the printed list, layout calls included, with text built by the helpers below. The
// program number decides which sections, rows and headings appear, so a test that needs another
// selection changes the program between prints. SetUp leaves program 77 running, which has no
// catalogue entry and gets the full print. The blocks are edited in place and shared between
// tests, so the fixture copies the record first and puts the blocks back at the end.
class BlockPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::use_annex_fixture();
    // These five programs get the same entry text, so where their prints differ, as between 45 and
    // 100 for masonry, the difference comes from the program number and not from the entry.
    for (int n : {45, 73, 100, 150, 151}) programs_.put(n, "#NADS 623\n");
    // Entries 900 and 901 carry section switches as strings of 0 and 1. The fourth word,
    // 1000000001, is the one the steel test relies on, and the last word, 101 or 001, the one the
    // aluminium test relies on. Position counts, so a digit inserted or dropped selects other
    // sections.
    programs_.put_words(900, "1 1 1 1000000001 0 000000001 1 0 0 101");
    programs_.put_words(901, "1 1 1 0 0 000001 0 0 0 001");
    zktest::ProgramCatalogue::running(77);
    saved_ = *Active_NAD_Record();  // loads "Deutschland" first
  }
  // Puts back just the four blocks that the tests here change. A test that edits another part of
  // the record has to restore it here too, or its values stay in the record for the tests that run
  // after it.
  void TearDown() override {
    NAD* record = Active_NAD_Record();
    record->ec3 = saved_.ec3;
    record->ec5 = saved_.ec5;
    record->ec6 = saved_.ec6;
    record->ec9 = saved_.ec9;
  }
  zktest::ProgramCatalogue programs_;
  NAD saved_{};
};

// Fills with blanks on the right and never cuts: a text already at the width comes back unchanged
// and pushes the rest of its row to the right. The width counts chars of the string, not visible
// characters, so the markup in a symbol uses up part of the field.
std::string Pad(const std::string& text, size_t width) {
  return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// A factor row of the clause table: symbol field 11, value field 5, meaning 40.
std::string Row(const std::string& symbol, const std::string& value, const std::string& meaning) {
  // The meaning is padded to 40 as well, so an expected row ends in blanks before its line feed.
  // Searches for a whole row depend on these trailing blanks.
  return std::string(14, ' ') + Pad(symbol, 11) + " = " + Pad(value, 5) + std::string(15, ' ') + Pad(meaning, 40) +
         "\n";
}

// The title gets one leading blank here, so callers pass it without one. The closing #ZYPOS call
// belongs to the heading, and the next table starts directly after it.
std::string Standard_Heading(const std::string& title) {
  return "#SHOWTABLE\n0 0 1\n " + title + "\n0 0 -1 -1\n#END_OF_TEXT\n#ZYPOS 1 -0.5\n";
}

const char* const kClauseHead = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";
const char* const kAnnexHeading =
    "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n"
    "#END_OF_TEXT\n#ZYPOS 1 -0.5\n";

// Besides returning the captured text, this checks that the print reports 1. The null stream cases
// therefore call the print functions directly, since those expect 0.
template <typename Print>
std::string Text(Print print) {
  return zktest::capture([&](FILE* s) { EXPECT_EQ(print(s), 1); });
}

// Returns whole lines without their line feed. Comparing the result with a vector of one element
// thus proves both the exact line and that no second line contains the part.
std::vector<std::string> Lines_With(const std::string& text, const std::string& part) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

}  // namespace

TEST_F(BlockPrint, SteelForTheBucklingProgram) {
  NAD_EC3* b = Get_NAD_EC3();
  Init_NAD_EC3_Germany(b);
  // Without its own value the accidental factor could not be told from a misread field: the
  // persistent M2 row must show 1.25 and the accidental one 1.20.
  b->ec3_1.gamma_m2_acc = 1.2;
  zktest::ProgramCatalogue::running(151);
  const std::string expected =
      std::string("#ZFLAGS 0x380\n#ZMARGINS 1 0 0\n#ZRESERVE 6\n") + kAnnexHeading +
      Standard_Heading("DIN EN 1993-1-1 (EC 3, Hochbau), NA Deutschland") + kClauseHead +
      " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n" +
      Row("└╬\\M0╬r", "1.00", "Querschnittsversagen") + Row("└╬\\M1╬r", "1.10", "Stabilitätsversagen") +
      Row("└╬\\M2╬r", "1.25", "Bruchversagen infolge Zug") +
      "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n" +
      Row("└╬\\M0╬r", "1.00", "Querschnittsversagen") + Row("└╬\\M1╬r", "1.00", "Stabilitätsversagen") +
      Row("└╬\\M2╬r", "1.20", "Bruchversagen infolge Zug") +
      " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
      "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"
      " 6.3.2.3(1)   ┼╬\\LT,0╬r = 0.40                  Schlankheitsgrad Gl. (6.57)\n"
      "              ╗ = 0.75                      Korrekturfaktor Gl. (6.57)\n"
      " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"
      "#END_OF_TEXT\n";
  // The expected text ends with the first clause table, so this also proves that program 151 gets
  // no fire, connection or other steel table after it.
  EXPECT_EQ(zktest::visible(Text(Print_NAD_EC3_Parameters)), zktest::visible(expected));
}

TEST_F(BlockPrint, SteelOneSituationWordingConnectionsAndFactorF) {
  NAD_EC3* b = Get_NAD_EC3();
  Init_NAD_EC3(b);
  b->ec3_1.f_given = 1;
  // Three decimals in the block against two in the print: 1.234 must come out as 1.23. Program 150
  // prints no 6.3.2 clause, so the value first shows under program 77.
  b->ec3_1.f = 1.234;
  // Sets the serviceability factor apart from the 1.25 of the M3 row, so that swapped fields would
  // show up in the connection rows.
  b->ec3_8.gamma_m3_ser = 1.4;
  // 150: one situation with connections; no accidental rows.
  zktest::ProgramCatalogue::running(150);
  std::string text = Text(Print_NAD_EC3_Parameters);
  // The blanks after 6.1(1) stand where program 151 prints the wording of the situation. The lines
  // on bolts and welds continue the meaning of the M2 row and close the table before the
  // connections heading.
  EXPECT_EQ(zktest::first_out_of_order(
                text, {" 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n",
                       "Bruchversagen infolge Zug",
                       "\n                                            bzw. Beanspruchbarkeit von Schrauben,\n"
                       "                                            Schweißnähten, Blechen auf Lochleibung\n#END_OF_TEXT\n",
                       " DIN EN 1993-1-8 (EC 3, Anschlüsse), NA Deutschland\n", kClauseHead,
                       " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"}),
            "");
  EXPECT_EQ(text.find("außergewöhnliche Situation"), std::string::npos);
  EXPECT_EQ(text.find("6.3.2"), std::string::npos);
  // The six connection rows in the page's order, each with its own field.
  const std::string connections = Row("└╬\\M3╬r", "1.25", "Gleitfestigkeit (Kat.C, GZT)") +
                                  Row("└╬\\M3,ser╬r", "1.40", "Gleitfestigkeit (Kat.B, GZG)") +
                                  Row("└╬\\M4╬r", "1.00", "Injektionsschrauben") +
                                  Row("└╬\\M6,ser╬r", "1.00", "Bolzen (GZG)") +
                                  Row("└╬\\M7╬r", "1.10", "Vorspannung hochfester Schrauben") +
                                  Row("└╬\\M5╬r", "1.00", "Hohlprofile in Fachwerken") + "#END_OF_TEXT\n";
  // The six rows are searched as one block, so an extra row between them or a changed order fails.
  // Note that M5 comes last, after M7.
  EXPECT_NE(text.find(connections), std::string::npos) << zktest::visible(text);

  // Not in the catalogue: every standard; f printed with two decimals.
  zktest::ProgramCatalogue::running(77);
  text = Text(Print_NAD_EC3_Parameters);
  EXPECT_EQ(Lines_With(text, " 6.3.2.3(2)"),
            std::vector<std::string>{
                " 6.3.2.3(2)   Faktor f = 1.23               Berechnung des Abminderungsfaktors ╝╬\\LT╬r"});
  // Connections are expected before plate buckling, so the page does not follow the part numbers
  // of the standard, where 1-5 precedes 1-8.
  EXPECT_EQ(zktest::first_out_of_order(
                text, {"(EC 3, Hochbau)", "(EC 3, Brandfall), NA Deutschland\n", "(EC 3, Anschlüsse)",
                       "(EC 3, Plattenbeulen)",
                       " 3.1(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen\n"
                       " 5.1(2)       ┴ = 1.20                      Beiwert zur Berechnung des Schubbeulens\n",
                       "(EC 3, Ermüdung)",
                       "              └╬\\Mf╬r = 1.00     └╬\\Mf╬r = 1.15     Schadenstoleranz\n"
                       "              └╬\\Mf╬r = 1.15     └╬\\Mf╬r = 1.35     Versagen ohne Vorankündigung\n",
                       "(EC 3, Kranbahnen)", " 7.5(1)       └╬\\M,ser╬r  = 1.00                Teilsicherheitsbeiwert (GZG)\n"}),
            "");
  // kc given: three decimals.
  b->ec3_1.f_given = 0;
  // With both switches at 0 the row shows the stored kc, 0.9456 rounded to 0.946. The other two
  // forms of this row are the reference to Table 6.6 in the German block and the given factor f.
  b->ec3_1.kc_from_table = 0;
  b->ec3_1.kc = 0.9456;
  EXPECT_EQ(Lines_With(Text(Print_NAD_EC3_Parameters), " 6.3.2.3(2)"),
            std::vector<std::string>{
                " 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.946            Berechnung des Abminderungsfaktor ╝╬\\LT╬r"});
}

TEST_F(BlockPrint, SteelWithMasksPrintsTheFireTable) {
  Init_NAD_EC3(Get_NAD_EC3());
  zktest::ProgramCatalogue::running(900);  // "1000000001": partial factors and fire
  const std::string text = Text(Print_NAD_EC3_Parameters);
  const std::string fire = Standard_Heading("DIN EN 1993-1-2 (EC 3, Brandfall), NA Deutschland") + kClauseHead +
                           " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n" +
                           Row("└╬\\M,fi╬r", "1.00", "mechanisches Versagen") + "#END_OF_TEXT\n";
  // Has to be fatal: with a shorter text the unsigned subtraction below would wrap around and
  // substr would throw instead of giving a readable failure.
  ASSERT_GE(text.size(), fire.size());
  EXPECT_EQ(zktest::visible(text.substr(text.size() - fire.size())), zktest::visible(fire));
  EXPECT_EQ(text.find("└╬\\M2"), std::string::npos);  // no fracture switch
  EXPECT_EQ(Print_NAD_EC3_Parameters(nullptr), 0);
}

namespace {

// Text of the crack-factor table with its two lines.
std::string Crack_Table(const std::string& lines) {
  // The caller's lines go in unchanged, so they bring their own line feeds and, where the print
  // has one, their leading blank.
  return "#SHOWTABLE\n0 1 2\n Rissfaktor\n Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n"
         " bei der Ermittlung der Schubspannungen aus Querkraft\n0 0 -1 -1 0\n" +
         lines + "#END_OF_TEXT\n";
}

const char* const kGermanKcr =
    " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n k╬\\cr╬r = 0.67       für Laubholz\n"
    " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n k╬\\cr╬r = 1.0        sonst\n";

// Moves on by one char after each hit, so overlapping occurrences count separately: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

// Every section of a German annex: the tables of the pictures, the clause
// table with the rows of the German annex.
TEST_F(BlockPrint, TimberGermanAnnexEverySection) {
  NAD_EC5* b = Get_NAD_EC5();
  Init_NAD_EC5(b);
  b->flag = 1;
  b->kcr_solid = 0.7;
  b->kcr_other = 0.95;
  // One changed cell of the kmod table makes a mix-up of row and column visible in the golden
  // text.
  b->kmod[3][2] = 0.75;
  b->na_table_4 = b->na_20 = b->na_7 = 1;
  b->third_deflection = 2;
  // The golden file holds the entire print for program 77, so a change to any section or layout
  // call in it needs the file updated as well.
  EXPECT_GOLDEN_IN("nad", "ec5_print_german.lst", Text(Print_NAD_EC5_Parameters));
  // kcr mode 1: the stored values in the crack-factor section, no second table.
  const std::string text = Text(Print_NAD_EC5_Parameters);
  // The line feed in the search limits the count to the title line, because the explaining line
  // below it also starts with Rissfaktor but goes on with the symbol.
  EXPECT_EQ(Count(text, " Rissfaktor\n"), 1u);
  EXPECT_NE(text.find(Crack_Table("k╬\\cr╬r = 0.70   für Voll- und Brettschichtholz\n"
                                  "k╬\\cr╬r = 0.95   sonst                         \n")),
            std::string::npos);
  // kcr mode 2: the German rule.
  b->kcr_mode = 2;
  EXPECT_NE(Text(Print_NAD_EC5_Parameters).find(Crack_Table(kGermanKcr)), std::string::npos);
}

TEST_F(BlockPrint, TimberCrackTablesFollowTheClauseTable) {
  NAD_EC5* b = Get_NAD_EC5();
  Init_NAD_EC5(b);
  b->kcr_solid = 0.6;
  // German annex, crack factor section off (73 sees the clause table only):
  // the German rule follows the clause table although kcr mode is 1.
  b->flag = 1;
  zktest::ProgramCatalogue::running(73);
  std::string text = Text(Print_NAD_EC5_Parameters);
  EXPECT_EQ(zktest::first_out_of_order(
                text, {" Ausgewählte Nachweisparameter des nationalen Anhangs\n Deutschland\n \n"
                       " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n#ZYPOS 1 -0.5\n" ,
                       kClauseHead, " (NA.7)  \n\n#END_OF_TEXT\n", "#SHOWTABLE\n0 1 2\n"}),
            "");
  EXPECT_EQ(Count(text, " Rissfaktor\n"), 1u);
  const std::string tail = Crack_Table(kGermanKcr) + "\n#END_OF_TEXT\n";
  // Comparing the end of the text proves that the German rule comes after the clause table and
  // that nothing but the closing lines follows it.
  EXPECT_EQ(zktest::visible(text.substr(text.size() - tail.size())), zktest::visible(tail));
  EXPECT_EQ(text.find("Materialsicherheitsbeiwerte"), std::string::npos);
  EXPECT_EQ(text.find("#ZSTOREY"), std::string::npos);

  // Not German, every section: two crack-factor tables with the stored values.
  b->flag = 0;
  zktest::ProgramCatalogue::running(77);
  text = Text(Print_NAD_EC5_Parameters);
  EXPECT_EQ(Count(text, " Rissfaktor\n"), 2u);
  const std::string second = "Nagelplatten\n\n\n#END_OF_TEXT\n" +
                             Crack_Table(" k╬\\cr╬r = 0.60   für Voll- und Brettschichtholz\n"
                                         " k╬\\cr╬r = 1.00   sonst                         \n") +
                             "\n#END_OF_TEXT\n";
  EXPECT_EQ(zktest::visible(text.substr(text.size() - second.size())), zktest::visible(second));
  // The two tables differ by a leading blank: the crack factor section starts its lines at the
  // margin, the table after the clauses with a blank. This search can therefore match only the
  // former.
  EXPECT_NE(text.find("\nk╬\\cr╬r = 0.60   für Voll"), std::string::npos);
  EXPECT_EQ(text.find("Stahl in Verbindungen"), std::string::npos);
}

TEST_F(BlockPrint, TimberOnlyTorsionHasNoHeading) {
  Init_NAD_EC5(Get_NAD_EC5());
  zktest::ProgramCatalogue::running(900);
  // The page setup calls are still expected, but neither the annex title nor a standard heading,
  // and the torsion table stands alone.
  EXPECT_EQ(zktest::visible(Text(Print_NAD_EC5_Parameters)),
            zktest::visible("#ZFLAGS 0x380\n#ZMARGINS 1 0 0\n#ZRESERVE 6\n"
                            "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
                            " k╬\\shape╬r = 1 + 0.15 h/b, jedoch maximal 2.00\n0 0 0 0 0\n"));
  // Only the crack factor: heading and its table.
  zktest::ProgramCatalogue::running(901);
  const std::string text = Text(Print_NAD_EC5_Parameters);
  EXPECT_EQ(zktest::first_out_of_order(text, {"#SHOWTABLE\n1 3 0\n", "#ZYPOS 1 -0.5\n#SHOWTABLE\n0 1 2\n"}), "");
  // The two tables are the heading itself and the crack factor table, so no other section has
  // slipped in.
  EXPECT_EQ(Count(text, "#SHOWTABLE"), 2u);
  EXPECT_EQ(Print_NAD_EC5_Parameters(nullptr), 0);
}

TEST_F(BlockPrint, MasonryFactorsByProgram) {
  NAD_EC6* b = Get_NAD_EC6();
  Init_NAD_EC6_Germany(b);
  // Here #ZMARGINS follows the headings, whereas the steel print issues it between #ZFLAGS and
  // #ZRESERVE. The expected text is split in three so that program 45, which leaves out the
  // accidental and seismic rows, can be built as head plus service.
  const std::string head = std::string("#ZFLAGS 0x380\n#ZRESERVE 6\n") + kAnnexHeading +
                           Standard_Heading("DIN EN 1996-1-1 (EC 6)") + "#ZMARGINS 1 0 0\n" + kClauseHead +
                           " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"
                           "                                            im Grenzzustand der Tragfähigkeit für die\n"
                           "              └╬\\M╬r = 1.50                     - ständige und vorübergehende "
                           "Bemessungssituation\n";
  const std::string more =
      "              └╬\\M╬r = 1.30                     - außergewöhnliche Bemessungssituation\n"
      "              └╬\\M╬r = 1.20                     - Erdbeben-Bemessungssituation\n";
  const std::string service =
      " 2.4.4        └╬\\M╬r = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n#END_OF_TEXT\n";
  zktest::ProgramCatalogue::running(100);
  EXPECT_EQ(zktest::visible(Text(Print_NAD_EC6_Parameters)), zktest::visible(head + more + service));
  zktest::ProgramCatalogue::running(45);
  EXPECT_EQ(zktest::visible(Text(Print_NAD_EC6_Parameters)), zktest::visible(head + service));
  zktest::ProgramCatalogue::running(77);
  EXPECT_EQ(zktest::visible(Text(Print_NAD_EC6_Parameters)), zktest::visible(head + more + service));

  // A block read with version 0 keeps factors of 0.
  FILE* in = zktest::stream_with(" 0 1\n 1.5 1.3 1.2 1.0\n");
  (void)Read_NAD_EC6(in, b);  // what the print makes of the block is checked below
  std::fclose(in);
  // Program 77 is still running, so all four factor rows print. Each must show 0.00 although the
  // stream holds 1.5, 1.3, 1.2 and 1.0.
  EXPECT_EQ(Lines_With(Text(Print_NAD_EC6_Parameters), "0.00 ").size(), 4u);
}

TEST_F(BlockPrint, AluminiumWithoutFractureRowAndConnectionsNeedFactors) {
  NAD_EC9* b = Get_NAD_EC9();
  Init_NAD_EC9(b);
  b->gamma_ma = 2.5;
  // Unlike steel and masonry, this print goes from the page setup straight to the heading of the
  // standard, without the annex title.
  const std::string head = std::string("#ZFLAGS 0x380\n#ZRESERVE 6\n") + Standard_Heading("DIN EN 1999-1-1 (EC 9)") +
                           kClauseHead;
  const std::string factors = " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n" +
                              Row("└╬\\M0╬r", "1.10", "Querschnittsversagen") +
                              Row("└╬\\M1╬r", "1.10", "Stabilitätsversagen");
  const std::string c = " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
                        "              C       = 1.20                Konstante, ANMERKUNG 2                  \n";
  const std::string connections =
      " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n" + Row("└╬\\Mp╬r", "1.25", "Bolzenverbindungen") +
      Row("└╬\\Mw╬r", "1.25", "Schweißverbindungen") +
      Row("└╬\\Ms,ser╬r", "1.10", "Gleitwiderstand im GZ d. Gebrauchst.") +
      Row("└╬\\Ms,ult╬r", "1.25", "Gleitwiderstand im GZ d. Tragf.") + Row("└╬\\Ma╬r", "2.50", "Geklebte Verbindungen") +
      Row("└╬\\Mp,ser╬r", "1.00", "Bolzen im GZ d. Gebrauchst.");
  const std::string end = "\n#END_OF_TEXT\n";
  zktest::ProgramCatalogue::running(900);  // "101"
  // The constant C sits between the partial factors and the connections and has no switch in these
  // cases: it appears for 101 and for 001 alike.
  EXPECT_EQ(zktest::visible(Text(Print_NAD_EC9_Parameters)), zktest::visible(head + factors + c + connections + end));
  zktest::ProgramCatalogue::running(901);  // "001": connections without the partial factors
  // The last digit asks for connections, but with the first digit 0 their rows stay out and only C
  // remains.
  EXPECT_EQ(zktest::visible(Text(Print_NAD_EC9_Parameters)), zktest::visible(head + c + end));
  zktest::ProgramCatalogue::running(45);
  // Program 45 has no digit string, and its print includes the M2 row that 900 leaves out.
  EXPECT_NE(Text(Print_NAD_EC9_Parameters).find(Row("└╬\\M2╬r", "1.25", "Bruchversagen infolge Zug")),
            std::string::npos);
  EXPECT_EQ(Print_NAD_EC9_Parameters(nullptr), 0);
}
