// The concrete-Eurocode parameter print: which sections each program shows,
// and the printed rows with their layout directives.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/paths.h"
#include "stelvo/core/messages.h"
#include "stelvo/nad/app_catalogue.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_ec2_print.h"
#include "stelvo/nad/nad_ec2_sections.h"
#include "support/annex_fixture.h"
#include "support/golden.h"
#include "support/program_catalogue.h"

namespace {

// A program directory with one definition file per program:
// 132 ... by number, 900 masks with EC2 "0", 901 a short EC2 string,
// 902 an EC2 string showing the bridge part only.
class EC2Print : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::use_annex_fixture();
    for (int n : {32, 114, 45}) programs_.put(n, "#NADS 5\n");
    programs_.put(900, "#NADS -1\n1 1 0 0 0 0 0 0 0 0\n");
    programs_.put(901, "#NADS -1\n1 1 10100 0 0 0 0 0 0 0\n");
    programs_.put(902, "#NADS -1\n1 1 " + std::string(31, '0') + "1 0 0 0 0 0 0 0\n");
    Running(77);
    saved_ = *Get_NAD_EC2();  // loads "Deutschland" first
    Init_NAD_EC2(kStandardEC2, Get_NAD_EC2());
  }
  void TearDown() override { *Get_NAD_EC2() = saved_; }
  static void Running(int number) { zktest::ProgramCatalogue::running(number); }
  zktest::ProgramCatalogue programs_;
  NAD_EC2 saved_{};
};

std::set<int> Shown() {
  std::set<int> on;
  for (int k = 0; k < kEC2SectionCount; ++k)
    if (EC2_Section_Shown(k)) on.insert(k);
  return on;
}

std::set<int> All() {
  std::set<int> all;
  for (int k = 0; k < kEC2SectionCount; ++k) all.insert(k);
  return all;
}

std::string Print() {
  return zktest::capture([](FILE* s) { EXPECT_EQ(Print_NAD_EC2_Parameters(s), 1); });
}

// The lines of the print that begin with the prefix.
std::vector<std::string> Lines_With(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
  return found;
}

}  // namespace

TEST_F(EC2Print, SectionsFollowMasksNumbersOrAllRules) {
  struct Case {
    int application;
    std::set<int> shown;
  };
  const Case cases[] = {
      // Positions of the application table.
      {32, {0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30}},
      // The bridge program: bridges in place of the building part.
      {114, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}},
      // In the catalogue, not in the table: partial factors, alpha_cc, building.
      {45, {0, 2, 30}},
      // EC2 left out of the word list: the building frame only.
      {900, {30}},
      // "10100": positions 0 and 2; beyond the string hidden; building added.
      {901, {0, 2, 30}},
      // Only position 31 (bridges): building stays off.
      {902, {31}},
      // Not in the catalogue: every section.
      {77, All()},
  };
  for (const Case& c : cases) {
    Running(c.application);
    Select_EC2_Sections();
    EXPECT_EQ(Shown(), c.shown) << "application " << c.application;
  }
  EXPECT_EQ(EC2_Section_Shown(-1), 0);
  EXPECT_EQ(EC2_Section_Shown(kEC2SectionCount), 0);
}

TEST_F(EC2Print, AProgramWithoutEC2PrintsTheHeadingsAndAnEmptyTable) {
  Running(900);
  EXPECT_EQ(Print(),
            "#ZFLAGS 0x380\n"
            "#ZRESERVE 6\n"
            "#SHOWTABLE\n1 1 0\n"
            " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n"
            " Deutschland\n"
            "0 0 -1 -1\n"
            "#END_OF_TEXT\n"
            "#ZYPOS 1 -0.5\n"
            "#SHOWTABLE\n0 0 1\n"
            " DIN EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n"
            "0 0 -1 -1\n"
            "#END_OF_TEXT\n"
            "#ZYPOS 1 -0.5\n"
            "#SHOWTABLE\n0 0 0\n"
            "1 0 -1 -1 2\n 12 42\n"
            " Kapitel      Wert                          Bedeutung\n"
            "#END_OF_TEXT\n");
}

TEST_F(EC2Print, ANullStreamWritesNothing) { EXPECT_EQ(Print_NAD_EC2_Parameters(nullptr), 0); }

// Every table with every row: the recommended values of EN 1992-1-1, -1-2
// and -2 as the block holds them.
TEST_F(EC2Print, AnUnknownProgramGetsAllThreeTables) {
  EXPECT_GOLDEN_IN("nad", "ec2_print_all.lst", Print());
}

TEST_F(EC2Print, TheBridgeProgramPrintsBridgeFactorsAndTheBridgeTable) {
  NAD_EC2* b = Get_NAD_EC2();
  const double gc[4] = {1.35, 1.45, 1.55, 1.25}, gs[4] = {1.10, 1.12, 1.14, 1.01};
  for (int i = 0; i < 4; ++i) b->gamma_c_bridge[i] = gc[i], b->gamma_s_bridge[i] = gs[i];
  Running(114);
  EXPECT_GOLDEN_IN("nad", "ec2_print_bridge.lst", Print());
  const std::string text = Print();
  // The building rows 3.1.6, 6.2.2(1), 6.2.3 and 6.8.7(1) and the fire part are left out.
  for (const char* absent : {" 3.1.6(1)P", " 3.1.6(2)P", " 6.2.2(1)", " 6.8.7(1) ", " 3.2.3(5)"})
    EXPECT_TRUE(Lines_With(text, absent).empty()) << absent;
  EXPECT_EQ(text.find("EC 2, Brandfall"), std::string::npos);
  EXPECT_EQ(Lines_With(text, "              \xC0\xCE\\c\xCEr = 1.45   \xC0\xCE\\s\xCEr = 1.12 ").size(), 1u);
}

TEST_F(EC2Print, ModesAndTheGermanAnnexChooseTheRowForm) {
  NAD_EC2* b = Get_NAD_EC2();
  b->lambda_lim = 20.0;
  b->k_p = 1.5;
  struct Case {
    int na_de, mode;
    const char* lambda_row;
    const char* kp_row;
  };
  // " 5.8.3.1(1)   " lambda "lim" then the value part (30 characters of
  // value column) and the meaning.
  const Case cases[] = {
      {1, 2, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE                 Grenzwert der Schlankheit f\x81r Einzeldruckglieder",
       " 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE                   unbew.Beton"},
      {1, 1, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = 20.00                  Grenzwert der Schlankheit f\x81r Einzeldruckglieder",
       " 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE                   unbew.Beton"},
      {0, 2, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = 20.00 / n\xCE/1/2\xCEr           Grenzwert der Schlankheit f\x81r Einzeldruckglieder",
       " 12.6.3(2)    k\xCE\\p\xCEr = 1.50                     unbew.Beton"},
  };
  for (const Case& c : cases) {
    b->na_de = c.na_de;
    b->mode_lambda_lim = c.mode;
    const std::string text = Print();
    const auto lambda = Lines_With(text, " 5.8.3.1(1)");
    ASSERT_EQ(lambda.size(), 1u);
    EXPECT_EQ(zktest::visible(lambda[0]), zktest::visible(c.lambda_row)) << c.na_de << " " << c.mode;
    const auto kp = Lines_With(text, " 12.6.3(2)");
    ASSERT_EQ(kp.size(), 1u);
    EXPECT_EQ(kp[0].substr(0, std::string(c.kp_row).size()), c.kp_row);
  }
}

TEST_F(EC2Print, ColumnLimitThetaAndBetaRowsPrintTheirOwnValues) {
  NAD_EC2* b = Get_NAD_EC2();
  b->mode_as_min_column = 2;
  b->as_min_column = 0.15;
  b->theta0_denominator = 200;
  b->beta1 = 0.25;
  b->beta2 = 0.4;
  const char* first = " 9.5.2(2)     A\xCE\\s,min\xCEr = 0.150 N\xCE\\Ed\xCEr/f\xCE\\yd\xCEr";
  b->as_min_column_limit = 0.0001;  // at the threshold: no second line
  // The building row first, then the bridge row with its own value and limit.
  std::string text = Print();
  EXPECT_EQ(Lines_With(text, " 9.5.2(2)"),
            (std::vector<std::string>{std::string(first) + "        Mindestbewehrung f\x81r St\x81tzen [cm\xFD]",
                                      " 9.5.2(2)     A\xCE\\s,min\xCEr = 0.100 N\xCE\\Ed\xCEr/f\xCE\\yd\xCEr"}));
  b->as_min_column_limit = 0.003;
  text = Print();
  EXPECT_EQ(Lines_With(text, " 9.5.2(2)")[0], first);
  EXPECT_EQ(Lines_With(text, "                     \xF2 0.003 A"),  // the bridge limit is 0.002
            std::vector<std::string>{"                     \xF2 0.003 A\xCE\\c\xCEr             Mindestbewehrung f\x81r St\x81tzen [cm\xFD]"});
  // 1/%-5.0lf: 200 and two blanks, then the value column's blanks.
  EXPECT_EQ(Lines_With(text, " 5.2(6)"),
            std::vector<std::string>{" 5.2(6)       \xB0\xCE\\0\xCEr = 1/200                    Imperfektion: Grundwert der Schiefstellung"});
  EXPECT_EQ(Lines_With(text, " 9.2.1.2(1)")[0].substr(0, 28), " 9.2.1.2(1)   \xBB\xCE\\1\xCEr = 0.25 ");
  EXPECT_EQ(Lines_With(text, " 9.2.1.4(1)")[0].substr(0, 28), " 9.2.1.4(1)   \xBB\xCE\\2\xCEr = 0.40 ");
}

TEST_F(EC2Print, AnIncompleteAnnexLoadIsSaidInTheHeading) {
  char pattern[] = "/tmp/ec2_dram_XXXXXX";
  const std::string dram = ::mkdtemp(pattern);
  ::mkdir((dram + "/NADS").c_str(), 0700);
  std::ofstream(dram + "/NADS/1.NAD") << "NAD/Version 1\n\n 6 \xAE" "Defekt\xAF 0\n\n#EC2\n 1 2 x\n";
  ::setenv("DRAM", dram.c_str(), 1);
  const int mode = Set_Message_Mode(MESSAGE_MODE_CONSOLE);
  testing::internal::CaptureStdout();
  Read_NAD_Catalogue();
  Activate_NAD("Defekt");
  testing::internal::GetCapturedStdout();
  Set_Message_Mode(mode);
  const std::string text = Print();
  EXPECT_NE(text.find("#SHOWTABLE\n1 2 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Defekt\n Anhang nicht vollst\x84ndig lesbar: es gelten die Empfehlungen der Eurocodes\n0 0 -1 -1\n"),
            std::string::npos)
      << zktest::visible(text);
  rt::remove_tree(dram);
  zktest::use_annex_fixture();
  Read_NAD_Catalogue();
  Activate_NAD("Deutschland");
  EXPECT_EQ(Print().find("Anhang nicht"), std::string::npos);
}
