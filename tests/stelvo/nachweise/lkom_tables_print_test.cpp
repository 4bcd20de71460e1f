// The list tables of the combinations of a check: matrix and list layouts
// by type and column count, the design situation, kmod and gammaM columns,
// and the row-wise table of the editor's current check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lkom_tables_print.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nad/nad.h"
#include "support/annex_fixture.h"
#include "support/golden.h"

namespace {

// Actions: 1 permanent ("ständig"), 2 accidental and 3 earthquake (both
// "sehr kurz"), 4 variable ("kurz"). Load case 1 of action 1, 2 of 2, 3 of
// 3, 4 of 4, every further case of action 1.
class LkomTables : public ::testing::Test {
 protected:
  // Loads the annex fixture before the parameters are saved, so that TearDown returns to the
  // fixture's state. Every test then starts with check 7, four load cases, no imperfections and no
  // combinations.
  void SetUp() override {
    zktest::use_annex_fixture();
    saved_ = *Nachweis_Module_Params();
    saved_ec5_ = *Get_NAD_EC5();
    Nachweis_Module_Parameters& p = *Nachweis_Module_Params();
    // Indexed by load duration class. The actions below use class 0 for permanent, 3 for "kurz"
    // and 4 for "sehr kurz", hence 0.6, 0.9 and 1.1 in the expected tables.
    const double kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    for (int i = 0; i < 5; ++i) p.kmod[i] = kmod[i];
    // By design situation: persistent, earthquake, accidental.
    p.gamma_m[0] = 1.3, p.gamma_m[1] = 1.2, p.gamma_m[2] = 1.0;
    check_ = Create_NachweisNode();
    check_->number = 7;
    Structure(4, 0);
  }
  void TearDown() override {
    // Cleared before the checks are freed, because it may still point at a combination of check_.
    Nachweis_Current_Records()->lkom = nullptr;
    Free_All_Nachweise();
    *Nachweis_Module_Params() = saved_;
    *Get_NAD_EC5() = saved_ec5_;
  }
  // Rebuilds all load tables from scratch, so a test may call it again to change the number of
  // columns. Each Init call comes before its Add calls, and the finishing call comes last.
  static void Structure(int cases, int imperfections) {
    Init_Flat_Einwirkungen(4);
    Add_Flat_Einwirkung(1, "G", 1, 0, 0, 0, 0);
    Add_Flat_Einwirkung(2, "A", 99, 0, 0, 4, 0);
    Add_Flat_Einwirkung(3, "AE", 100, 0, 0, 4, 0);
    Add_Flat_Einwirkung(4, "Q", 2, 1, 0, 3, 0);
    Init_Flat_Lastfallordner(0);
    Init_Flat_Lastfaelle(cases);
    // The third argument is the zero-based index of the action: cases 1 to 4 belong to actions 1
    // to 4, and from case 5 on to index 0, the permanent one.
    for (int i = 1; i <= cases; ++i) Add_Flat_Lastfall(i, "LF", i <= 4 ? i - 1 : 0, 0);
    Init_Flat_Imperfektionen(imperfections);
    for (int i = 1; i <= imperfections; ++i) Add_Flat_Imperfektion(i, "Imp");
    Finish_Flat_Load_Tables();
  }
  // A combination with lines (load case, factor); psi and gamma 1.
  LastkollektivNode* Combination(int number, std::vector<std::pair<int, double>> lines) {
    LastkollektivNode* k = Create_LastkollektivNode(check_);
    k->number = number;
    k->line_count = static_cast<int>(lines.size());
    // The extra element keeps the request above zero bytes for an empty list; line_count does not
    // include it.
    k->lines = static_cast<Lastkollektivfaktor*>(std::calloc(lines.size() + 1, sizeof(Lastkollektivfaktor)));
    for (size_t i = 0; i < lines.size(); ++i) k->lines[i] = {lines[i].first, 0, 1.0, 1.0, lines[i].second};
    return k;
  }
  // Three combinations: persistent, earthquake with accidental, accidental.
  void Three() {
    // Holds cases of duration classes 0 and 3, so the larger kmod of 0.9 applies.
    Combination(1, {{1, 1.35}, {4, 1.5}});
    // Contains both an accidental and an earthquake action; the tables show it as E, so earthquake
    // takes precedence.
    Combination(2, {{1, 1.0}, {2, 1.0}, {3, 1.0}});
    Combination(3, {{1, 1.0}, {2, 1.0}, {4, 1.0}, {1, 9.0}});  // a second line of 1 is not read
  }
  // Captures the printed table as text and checks the return value of 1 on the way.
  std::string Table(const Generierungsvorschrift* rule = nullptr) {
    return zktest::capture([&](FILE* f) { EXPECT_EQ(Print_Check_Lkoms_Table(check_, rule, f), 1); });
  }
  NachweisNode* check_ = nullptr;
  Nachweis_Module_Parameters saved_{};
  NAD_EC5 saved_ec5_{};
};

// Heading of the checks that show design situations. Some literals are split because a hexadecimal
// escape takes in every hex digit that follows: "\x81" joined with "bergehend" would swallow the
// "be".
const std::string kHead =
    "#SHOWTABLE\n"
    "0 1 2\n"
    " \xCEHLastkollektive zum Nachweis 7\xCEr\n"
    " Faktorisierung der Lastf\x84lle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"
    " BS=Bemessungssituation, SV=st\x84ndig und vor\x81" "bergehend, A=au\xE1" "ergew\x94hnlich, E=Erdbeben\n";

}  // namespace

TEST_F(LkomTables, MatrixWithSituationsOfTheTimberCheck) {
  // This type adds the situation, kmod and gammaM columns to the matrix.
  check_->type_number = 121;
  Three();
  // Cells of five characters; kmod the largest of the cases' duration
  // classes; gammaM by situation: persistent 1.3, earthquake 1.2, accidental 1.0.
  EXPECT_EQ(zktest::visible(Table()),
            zktest::visible(kHead +
                            "1 0 -1 -1 2\n"
                            "6.0 26.7\n"  // 5 * 4 + 6.7
                            "  LK     1    2    3    4    BS  k\xCE\\mod\xCEr  \xC0\xCE\\M\xCEr\n"
                            "    1   1.35           1.50  SV  0.90 1.30\n"
                            "    2   1.00 1.00 1.00       E   1.10 1.20\n"
                            "    3   1.00 1.00      1.00  A   1.10 1.00\n"
                            "#END_OF_TEXT\n\n"));
}

TEST_F(LkomTables, ListOfTheGenerationRuleWithKmodLines) {
  check_->type_number = 121;
  Structure(23, 0);  // above 22 for a timber check
  Three();
  // Only the number matters here; it turns up in the title of the table.
  Generierungsvorschrift rule{};
  rule.number = 3;
  std::string expected = kHead;
  // 18 is the length of "Lastkollektive zum", so exactly these words are exchanged and the rest of
  // the heading stays.
  expected.replace(expected.find("Lastkollektive zum"), 18, "Lastkollektive der Generierungsvorschrift 3 zum");
  expected +=
      "1 0 -1 -1 3\n"
      "0.0 4.0 10.0\n"
      "  LF  Fakt.\n"
      " \xCE{\xCER0xf00} \xCE" "bLK 1: (SV)\xCEr\n"
      " \xCE{\xCER0xf00} kmod=0.90\xCEr\n"
      "   1  1.35\n"
      "   4  1.50\n"
      " \xCE{\xCER0xf00} \xCE" "bLK 2: (E )\xCEr\n"
      " \xCE{\xCER0xf00} kmod=1.10\xCEr\n"
      "   1  1.00\n"
      "   2  1.00\n"
      "   3  1.00\n"
      " \xCE{\xCER0xf00} \xCE" "bLK 3: (A )\xCEr\n"
      " \xCE{\xCER0xf00} kmod=1.10\xCEr\n"
      "   1  1.00\n"
      "   2  1.00\n"
      "   4  1.00\n"
      "   1  9.00\n"
      "#END_OF_TEXT\n\n";
  // The list prints the stored lines one by one, so the second line of load case 1 with 9.00
  // appears here, while the matrix shows only the first one. There is a kmod line per combination
  // but no gammaM.
  EXPECT_EQ(zktest::visible(Table(&rule)), zktest::visible(expected));
}

TEST_F(LkomTables, LayoutThresholdsByType) {
  struct Case {
    int type, cases;
    bool list;
  };
  // The pairs sit on both sides of each limit: the matrix holds up to 24 cases for type 31, 22 for
  // type 121 and 25 for type 1. The last entry, 17 cases, covers the narrow form of the matrix.
  const Case cases[] = {{31, 24, false}, {31, 25, true},  {39, 25, true},   {121, 22, false}, {121, 23, true},
                        {225, 23, true}, {1, 25, false},  {1, 26, true},    {1, 17, false}};
  for (const Case& c : cases) {
    check_->type_number = c.type;
    // No combination is added, so only the layout lines are examined.
    Structure(c.cases, 0);
    const std::string text = Table();
    const bool list = text.find("1 0 -1 -1 3\n0.0 4.0 10.0\n") != std::string::npos;
    EXPECT_EQ(list, c.list) << c.type << " " << c.cases;
    if (!c.list) {
      // 18 columns and more ask for the wide layout flags.
      const std::string groups = c.cases > 17 ? "1 0 -1 -1 2 0 0 0 0 0 0 0 2\n" : "1 0 -1 -1 2\n";
      EXPECT_NE(text.find(groups), std::string::npos) << c.type << " " << c.cases;
      char width[32];
      // Five characters per load case plus 6.7 for the rest: 24 cases give 126.7.
      std::snprintf(width, sizeof width, "6.0 %.1f\n", 5.0 * c.cases + 6.7);
      EXPECT_NE(text.find(width), std::string::npos) << width;
    }
  }
}

TEST_F(LkomTables, ImperfectionColumnsOnlyForCalculationModeTwo) {
  // Zero-initialised, so the calculation mode is 0 for the first table.
  NachweisTyp type{};
  check_->type = &type;
  check_->type_number = 5;
  Structure(2, 2);
  // The negative number refers to imperfection 2. In the first table its factor has no column and
  // is left out.
  Combination(4, {{1, 1.35}, {-2, 1.0}});
  const std::string plain =
      "#SHOWTABLE\n0 1 1\n \xCEHLastkollektive zum Nachweis 7\xCEr\n"
      " Faktorisierung der Lastf\x84lle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n";
  EXPECT_EQ(zktest::visible(Table()), zktest::visible(plain +
                                                      "1 0 -1 -1 2\n"
                                                      "6.0 16.7\n"
                                                      "  LK     1    2 \n"
                                                      "    4   1.35     \n"
                                                      "#END_OF_TEXT\n\n"));
  // The same check now gets a third column group for the imperfections -1 and -2, which ends at
  // 28.0.
  type.calc_mode = 2;
  EXPECT_EQ(zktest::visible(Table()), zktest::visible(plain +
                                                      "1 0 -1 -1 3\n"
                                                      "6.0 16.7 28.0\n"  // 5 * 4 + 8
                                                      "  LK     1    2    -1   -2 \n"
                                                      "    4   1.35            1.00\n"
                                                      "#END_OF_TEXT\n\n"));
  // The type is a local variable of this test and is gone when TearDown runs, so the check must
  // let go of it here.
  check_->type = nullptr;
}

TEST_F(LkomTables, EC5ColumnsTakeTheAnnexGammaM) {
  check_->type_number = 221;
  NAD_EC5& b = *Get_NAD_EC5();
  // The annex values differ from the module parameters of SetUp, so the expected rows show which
  // source was read: the earthquake row has 1.30 instead of 1.20 and the accidental one 1.05
  // instead of 1.00.
  b.gamma_m_solid = 1.3;
  b.gamma_m_accidental = 1.05;
  Nachweis_Module_Params()->service_class = 0;
  // The first index is the duration class, the second the service class, which is 0 here. Class 3
  // yields 0.8 and class 4 yields 0.9.
  for (int d = 0; d < 5; ++d) b.kmod[d][0] = 0.5 + 0.1 * d;  // 0.5 ... 0.9
  b.kmod_mean_short = 0;
  Three();
  const std::string text = Table();
  EXPECT_NE(text.find("    1   1.35           1.50  SV  0.80 1.30\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    2   1.00 1.00 1.00       E   0.90 1.30\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    3   1.00 1.00      1.00  A   0.90 1.05\n"), std::string::npos) << text;
}

TEST_F(LkomTables, RowWiseTableOfTheCurrentCheck) {
  Structure(3, 0);
  LastkollektivNode* k = Combination(9, {{2, 1.5}});
  Combination(12, {{1, 1.0}, {3, 0.75}});
  // The table finds its check through this combination and then prints all combinations of that
  // check, numbered from 1 rather than with the stored 9 and 12.
  Nachweis_Current_Records()->lkom = k;
  std::string text = zktest::capture(Print_Generated_Lkoms_Table);
  // Three cases: width 30, the row width 24, so 9 blanks after the numbers.
  EXPECT_EQ(zktest::visible(text), zktest::visible("#SHOWTABLE\n0 1 0\n generierte Lastkollektive (zeilenweise)\n"
                                                   "2 0 -1 -1 2\n"
                                                   "6.0 30.000000\n"
                                                   " Last-  Faktoren der Lastf\x84lle  \n"
                                                   " koll.    1    2    3         \n"
                                                   "    1    -   1.50  -           \n"
                                                   "    2   1.00  -   0.75         \n"
                                                   "#END_OF_TEXT\n\n"));
  // Six cases and two imperfections: width 5 * 6 + 7, row width 5 * 6 + 1
  // (one blank before the imperfections), the imperfection heading behind
  // 5 * 6 - 23 = 7 blanks.
  Structure(6, 2);
  // Replaces the only line of the first combination, so its factor moves from load case 2 to
  // imperfection 2 and all six case columns show a dash.
  k->lines[0] = {-2, 0, 1.0, 1.0, 1.0};
  text = zktest::capture(Print_Generated_Lkoms_Table);
  EXPECT_NE(text.find("6.0 37.000000\n Last-  Faktoren der Lastf\x84lle         Imperfekt.\n"
                      " koll.    1    2    3    4    5    6     1    2\n"
                      "    1    -    -    -    -    -    -     -   1.00\n"),
            std::string::npos)
      << zktest::visible(text);
  // Without a current combination nothing is printed, not even the heading.
  Nachweis_Current_Records()->lkom = nullptr;
  EXPECT_EQ(zktest::capture(Print_Generated_Lkoms_Table), "");
}
