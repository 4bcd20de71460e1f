// The list prints of timber envelope rules: kmod groups, the deflection
// parts after DIN 1052 and EC5, and the creep deflection.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/timber_rule_print.h"
#include "stelvo/nad/nad.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/annex_fixture.h"
#include "support/golden.h"

namespace {

// Actions: 1 permanent ("ständig"), 2 variable of category 1 ("mittel"),
// 3 snow of category 6 ("kurz"). The rule on actions lists 1, 2, 3 and 9,
// a number without action.
class TimberRules : public ::testing::Test {
 protected:
  // Runs before each test and builds one check with one rule of four lines. The two parameter
  // blocks are saved only after the annex fixture is in place, so TearDown brings back the
  // fixture's state and not whatever was there before it.
  void SetUp() override {
    zktest::use_annex_fixture();
    saved_ = *Nachweis_Module_Params();
    saved_ec5_ = *Get_NAD_EC5();
    Init_Flat_Einwirkungen(3);
    Add_Flat_Einwirkung(1, "G", 1, 0, 0, 0, 0);
    Add_Flat_Einwirkung(2, "Q", 2, 1, 0, 2, 0);
    // The fourth argument is the category that later picks psi2 (1 gives 0.3, 6 gives 0.2 after
    // DIN). The sixth runs 0, 2, 3 over the three actions, in step with the kmod entries 0.6, 0.8
    // and 0.9 that the group test expects.
    Add_Flat_Einwirkung(3, "S", 2, 6, 0, 3, 0);
    Init_Flat_Lastfallordner(0);
    Init_Flat_Lastfaelle(0);
    Init_Flat_Imperfektionen(0);
    Finish_Flat_Load_Tables();
    Nachweis_Module_Parameters& p = *Nachweis_Module_Params();
    const double kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    for (int i = 0; i < 5; ++i) p.kmod[i] = kmod[i];
    // The module's kdef of 0.6 differs from the 0.8 in the EC5 annex below, so a print that takes
    // the wrong one gives different numbers in nearly every line.
    p.kdef = 0.6;
    p.snow = 0;
    p.service_class = 1;
    FactorTables& t = *Get_Factor_Tables();
    // Both psi2 tables are indexed by action category. They agree for category 1 but not for snow:
    // with 0.2 the DIN print shows 1.12, with 0.0 the EC5 print shows 1.00, which tells the two
    // sources apart.
    t.DIN1045_psi_2[1] = 0.3, t.DIN1045_psi_2[6] = 0.2;
    t.Eurocode_psi_2[1] = 0.3, t.Eurocode_psi_2[6] = 0.0;
    NAD_EC5& b = *Get_NAD_EC5();
    b.kdef[1] = 0.8;
    // The first index is the load duration, the second the service class counted from 0. Medium
    // and short term share 0.9 here on purpose, so that two durations have to fall into one group.
    b.kmod[0][1] = 0.6, b.kmod[2][1] = 0.9, b.kmod[3][1] = 0.9;
    b.kmod_mean_short = 0;
    check_ = Create_NachweisNode();
    rule_ = Append_Extremierungsvorschrift(check_);
    rule_->number = 4;
    std::strcpy(rule_->name, "Regel");
    rule_->basis = 0;
    // Columns are action number, psi dom, psi sub, gamma sup and gamma inf, the same order as in
    // the printed lines.
    const Extremierungsfaktor lines[] = {
        {1, 0.0, 0.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}, {3, 1.0, 0.5, 1.5, 0.0}, {9, 1.0, 1.0, 1.0, 1.0}};
    rule_->line_count = 4;
    // The lines need heap memory because the rule is used after SetUp returns, when the local
    // array is gone. line_count and this allocation must stay in step.
    rule_->lines = static_cast<Extremierungsfaktor*>(std::calloc(4, sizeof(Extremierungsfaktor)));
    for (int i = 0; i < 4; ++i) rule_->lines[i] = lines[i];
  }
  // Drops the checks and puts both parameter blocks back, including changes made inside a test
  // such as third_deflection.
  void TearDown() override {
    Free_All_Nachweise();
    *Nachweis_Module_Params() = saved_;
    *Get_NAD_EC5() = saved_ec5_;
    // The psi2 entries set in SetUp have no saved copy, so the factor tables are reset as a whole.
    Reset_Factor_Tables();
  }
  NachweisNode* check_ = nullptr;
  Extremierungsvorschrift* rule_ = nullptr;
  Nachweis_Module_Parameters saved_{};
  NAD_EC5 saved_ec5_{};
};

// Heading of the four factor columns, shared by several expected texts. The label in front of it
// is left out because it depends on the rule's basis: "Einw." for actions, "LF" for load cases.
const char* const kFour = "  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr\n";

}  // namespace

// Each distinct kmod opens a group in rising order, and a group also takes in the lines of all
// lower groups, since the shortest action in a combination governs its kmod. At 0.80 that is 1, 2
// and 9, but not 3. Lines keep the rule's order within a group. The literals are split after \xCE
// where a "b" follows, because the compiler would otherwise read that letter as a further hex
// digit.
TEST_F(TimberRules, KmodGroupsAscendingEachWithTheLowerGroups) {
  // Module kmod: 9 has no action (0.01), 1 "ständig" 0.6, 2 "mittel" 0.8,
  // 3 "kurz" 0.9.
  EXPECT_EQ(zktest::visible(zktest::capture([&](FILE* f) { Print_Kmod_Groups(f, rule_); })),
            zktest::visible(" \xCE{\xCER0xf00} \xCE" "bGruppe 1: kmod = 0.01\xCEr\n"
                            "   9    1.00  1.00   1.00  1.00\n"
                            " \xCE{\xCER0xf00} \xCE" "bGruppe 2: kmod = 0.60\xCEr\n"
                            "   1    0.00  0.00   1.35  1.00\n"
                            "   9    1.00  1.00   1.00  1.00\n"
                            " \xCE{\xCER0xf00} \xCE" "bGruppe 3: kmod = 0.80\xCEr\n"
                            "   1    0.00  0.00   1.35  1.00\n"
                            "   2    1.00  0.70   1.50  0.00\n"
                            "   9    1.00  1.00   1.00  1.00\n"
                            " \xCE{\xCER0xf00} \xCE" "bGruppe 4: kmod = 0.90\xCEr\n"
                            "   1    0.00  0.00   1.35  1.00\n"
                            "   2    1.00  0.70   1.50  0.00\n"
                            "   3    1.00  0.50   1.50  0.00\n"
                            "   9    1.00  1.00   1.00  1.00\n"
                            "#END_OF_TEXT\n\n"));
  // EC5 kmod for service class 2 (index 1): "mittel" and "kurz" both 0.9.
  const std::string ec5 = zktest::capture([&](FILE* f) { Print_Kmod_Groups_EC5(f, rule_); });
  EXPECT_NE(ec5.find("Gruppe 3: kmod = 0.90\xCEr\n   1    0.00  0.00   1.35  1.00\n   2 "), std::string::npos) << ec5;
  // Four lines but three groups: equal kmod values must merge and not open a second group of 0.90.
  EXPECT_EQ(ec5.find("Gruppe 4"), std::string::npos);
  // One duration class throughout: one group with every line.
  rule_->line_count = 1;
  EXPECT_EQ(zktest::capture([&](FILE* f) { Print_Kmod_Groups(f, rule_); }),
            " \xCE{\xCER0xf00} \xCE" "bGruppe 1: kmod = 0.60\xCEr\n   1    0.00  0.00   1.35  1.00\n#END_OF_TEXT\n\n");
}

TEST_F(TimberRules, DeflectionPartsAAndB) {
  // Part A: the permanent line with zeros. Part B with kdef 0.6 and
  // c = psi2 kdef: permanent psi2 1 (c 0.6), category 1 psi2 0.3 (c 0.18),
  // snow psi2 0.2 (c 0.12), no action psi2 1.
  EXPECT_EQ(zktest::visible(zktest::capture([&](FILE* f) { Print_Deflection_Parts(f, rule_, 5); })),
            zktest::visible(std::string(
                "#SHOWTABLE\n0 1 3\n \xCEH4: Regel\xCEr\n \n"
                " \xCEHA:\xCEr Extremalbildungsvorschrift zum Nachweis 5, \xCEHTeilnachweis A:\xCEr  w\xCETQ,inst\xCEr \xF3 "
                "w\xCETA,zul\xCEr\n"
                " mit w\xCETQ,inst\xCEr = Durchbiegungen aus \xCE_ver\x84nderlichen\xCEr Einwirkungen \xCE_ohne\xCEr "
                "Kriecheinfluss\n"
                "1 0 -1 -1 2\n6.0 18.5\n Einw.") +
                            kFour +
                            "   1    0.00  0.00   0.00  0.00\n"
                            "   2    1.00  0.70   1.50  0.00\n"
                            "   3    1.00  0.50   1.50  0.00\n"
                            "   9    1.00  1.00   1.00  1.00\n"
                            "#END_OF_TEXT\n\n"
                            "#SHOWTABLE\n0 0 4\n"
                            " \xCEHB:\xCEr Extremalbildungsvorschrift zum Nachweis 5, \xCEHTeilnachweis B:\xCEr  w\xCETfin\xCEr - "
                            "w\xCETG,inst\xCEr \xF3 w\xCETB,zul\xCEr\n"
                            " Erl\x84uterung: Die zeitabh\x84ngigen Verformungen (Kriecheinfluss) in w\xCETfin\xCEr werden mit "
                            "dem Verformungsbeiwert k\xCETdef\xCEr = 0.60 ber\x81" "cksichtigt.\n"
                            " Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben sich "
                            "hierdurch modifizierte Kombinationsbeiwerte:\n"
                            " f\x81r st\x84ndige Einwirkungen: \xB8\xCETdom\xCEr = \xB8\xCETsub\xCEr = k\xCETdef\xCEr;   f\x81r "
                            "ver\x84nderlich Einwirkungen: \xB8\xCETdom\xCEr = 1 + \xB8\xCET2\xCEr k\xCETdef\xCEr  und  "
                            "\xB8\xCETsub\xCEr = \xB8\xCET0\xCEr + \xB8\xCET2\xCEr k\xCETdef\xCEr\n"
                            "1 0 -1 -1 3\n6.0 18.5 31.5\n"
                            " Einw.  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr    \xB8\xCET2\xCEr\n"
                            "   1    0.60  0.60   1.35  1.00    -\n"
                            "   2    1.18  0.88   1.50  0.00   0.30\n"
                            "   3    1.12  0.62   1.50  0.00   0.20\n"
                            "   9    1.60  1.60   1.00  1.00   1.00\n"
                            "#END_OF_TEXT\n\n"));
}

TEST_F(TimberRules, CreepDeflectionScalesGammaByOnePlusKdef) {
  rule_->basis = 1;  // load cases: the other column label
  const std::string text = zktest::capture([&](FILE* f) { Print_Creep_Deflection(f, rule_, 5); });
  EXPECT_NE(text.find(" ber\x81" "cksichtigt. (k\xCETdef\xCEr = 0.60)\n1 0 -1 -1 2\n6.0 18.5\n  LF  " + std::string(kFour) +
                      "   1    0.00  0.00   2.16  1.60\n"
                      "   2    1.00  0.70   2.40  0.00\n"
                      "   3    1.00  0.50   2.40  0.00\n"
                      "   9    1.00  1.00   1.60  1.60\n#END_OF_TEXT\n\n"),
            std::string::npos)
      << zktest::visible(text);
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix of the text.
  EXPECT_EQ(text.rfind("#SHOWTABLE\n0 1 4\n \xCEH4: Regel\xCEr\n \n Extremalbildungsvorschrift zum Nachweis 5: ", 0), 0u);
}

// The three flags switch parts A, B and C on. The ordinal in the heading counts the parts printed
// and not their letters, so C is the first, second or third one depending on what comes before it.
TEST_F(TimberRules, EC5PartsNumberedInPrintOrder) {
  const int only_c[3] = {0, 0, 1}, a_and_c[3] = {1, 0, 1}, all[3] = {1, 1, 1};
  auto print = [&](const int* data) {
    return zktest::capture([&](FILE* f) { Print_Deflection_Parts_EC5(f, rule_, 5, data); });
  };
  // Counts occurrences by moving one character past each hit, so overlapping matches would count
  // too.
  auto count = [](const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  };
  // Part C quasi-permanent: psi2 in both psi columns, gamma times 1 + 0.8.
  Get_NAD_EC5()->third_deflection = 2;
  std::string text = print(only_c);
  EXPECT_EQ(count(text, "#SHOWTABLE"), 1u);
  EXPECT_NE(text.find(" \xCEH4: Regel\xCEr (erste Teilkombination)\n \n Extremalbildungsvorschrift zum Nachweis 5, "
                      "\xCEHTeilnachweis: w\xCETnet,fin\xCEr (quasist\x84ndige Netto-Enddurchbiegung); k\xCETdef\xCEr = 0.80\n"
                      "1 0 -1 -1 2\n6.0 18.5\n Einw." + std::string(kFour) +
                      "   1    1.00  1.00   2.43  1.80\n"
                      "   2    0.30  0.30   2.70  0.00\n"
                      "   3    0.00  0.00   2.70  0.00\n"
                      "   9    1.00  1.00   1.80  1.80\n#END_OF_TEXT\n\n"),
            std::string::npos)
      << zktest::visible(text);
  text = print(a_and_c);
  EXPECT_NE(text.find("Regel\xCEr (erste Teilkombination)\n \n Extremalbildungsvorschrift zum Nachweis 5, \xCEHTeilnachweis: "
                      "w\xCETinst\xCEr (Durchbiegungen"),
            std::string::npos);
  // The same part C as before, now called the second because A was printed ahead of it.
  EXPECT_NE(text.find("Regel\xCEr (zweite Teilkombination)\n \n Extremalbildungsvorschrift zum Nachweis 5, \xCEHTeilnachweis: "
                      "w\xCETnet,fin"),
            std::string::npos);
  // Part B, and C of the characteristic combination printed like B:
  // 1 + psi2 t and psi sub + psi2 t with t = 0.8; permanent 1 + t.
  Get_NAD_EC5()->third_deflection = 1;
  text = print(all);
  const std::string part_b_lines =
      "1 0 -1 -1 3\n6.0 18.5 31.0\n Einw.  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr   "
      "(\xB8\xCET2\xCEr)\n"
      "   1    1.80  1.80   1.35  1.00   1.00\n"
      "   2    1.24  0.94   1.50  0.00   0.30\n"
      "   3    1.00  0.50   1.50  0.00   0.00\n"
      "   9    1.80  1.80   1.00  1.00   1.00\n#END_OF_TEXT\n\n";
  // B and C differ in their headings but must print identical tables, hence exactly two hits.
  EXPECT_EQ(count(text, part_b_lines), 2u) << zktest::visible(text);
  EXPECT_NE(text.find("(dritte Teilkombination)\n \n Extremalbildungsvorschrift zum Nachweis 5, \xCEHTeilnachweis: "
                      "w\xCETnet,fin\xCEr (charakteristische Netto-Enddurchbiegung); k\xCETdef\xCEr = 0.80\n"),
            std::string::npos);
  EXPECT_NE(text.find("(zweite Teilkombination)\n \n Extremalbildungsvorschrift zum Nachweis 5, \xCEHTeilnachweis: "
                      "w\xCETfin\xCEr (= w\xCETinst\xCEr + w\xCETcreep\xCEr = w\xCETinst\xCEr mit Kriecheinfluss); "
                      "k\xCETdef\xCEr = 0.80\n"),
            std::string::npos);
  // With no part selected nothing at all is written, not even an empty table.
  const int none[3] = {0, 0, 0};
  EXPECT_EQ(print(none), "");
}
