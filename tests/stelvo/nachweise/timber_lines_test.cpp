// Timber combination lines of the DIN 1052 check types: the combination
// sub-block by design situation, the kmod cases of an envelope rule, the
// deflection parts and the creep factors, against lines worked by hand from
// the initial timber parameters (gammaM 1.3 / 1.3 / 1.0, kmod 0.6 0.7 0.8
// 0.9 1.1 by duration class, kdef 0.6).
#include "stelvo/nachweise/timber_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/golden.h"

namespace {

// Actions 1 to 7 (kind, category, duration class) and load case 10 + n of
// action n.
struct Action {
  int kind, category, duration;
};
const Action kActions[] = {
    {1, 0, 0},    // 1 permanent, "ständig"
    {2, 1, 2},    // 2 "mittel"
    {2, 6, 3},    // 3 snow, "kurz"
    {99, 0, 4},   // 4 accidental
    {100, 0, 4},  // 5 earthquake
    {2, 7, 1},    // 6 wind, "lang"
    {2, 1, 5},    // 7 a duration class above 4
    {2, 1, 4},    // 8 "sehr kurz"
};

class Timber : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = *Nachweis_Module_Params();
    const int n = sizeof kActions / sizeof kActions[0];
    Init_Flat_Einwirkungen(n);
    for (int i = 0; i < n; ++i)
      Add_Flat_Einwirkung(i + 1, "E", kActions[i].kind, kActions[i].category, 0, kActions[i].duration, 0);
    Init_Flat_Lastfallordner(0);
    Init_Flat_Lastfaelle(n);
    for (int i = 0; i < n; ++i) Add_Flat_Lastfall(11 + i, "LF", i, 0);
    Init_Flat_Imperfektionen(0);
    Finish_Flat_Load_Tables();
    check = Create_NachweisNode();
  }
  void TearDown() override {
    Free_All_Nachweise();
    *Nachweis_Module_Params() = saved;
    Reset_Factor_Tables();
  }
  LastkollektivNode* Combination(std::vector<int> cases) {
    LastkollektivNode* k = Create_LastkollektivNode(check);
    k->number = 1;
    k->line_count = static_cast<int>(cases.size());
    k->lines = static_cast<Lastkollektivfaktor*>(std::calloc(cases.size() + 1, sizeof(Lastkollektivfaktor)));
    for (size_t i = 0; i < cases.size(); ++i) k->lines[i] = {cases[i], 0, 1.0, 1.35 + 0.15 * (i % 2), 0};
    return k;
  }
  // A rule on actions (basis 0) with the lines (action, psi dom, psi sub,
  // gamma sup, gamma inf).
  Extremierungsvorschrift* Rule(std::vector<Extremierungsfaktor> lines, int number = 1, int basis = 0) {
    Extremierungsvorschrift* r = Append_Extremierungsvorschrift(check);
    r->number = number;
    r->basis = basis;
    r->line_count = static_cast<int>(lines.size());
    r->lines = static_cast<Extremierungsfaktor*>(std::calloc(lines.size() + 1, sizeof(Extremierungsfaktor)));
    for (size_t i = 0; i < lines.size(); ++i) r->lines[i] = lines[i];
    return r;
  }
  NachweisNode* check = nullptr;
  Nachweis_Module_Parameters saved{};
};

const std::string kName = "'Standardkombination           '";

}  // namespace

TEST_F(Timber, CombinationSubBlockByDesignSituation) {
  Nachweis_Module_Params()->gamma_m[1] = 1.2;  // seismic, told apart from persistent
  struct Case {
    std::vector<int> cases;
    const char* sub_block;
  } cases[] = {
      {{11, 13}, "    0 2 0 1.300000 0.900000 \n"},          // "ständig" and "kurz"
      {{11, 13, 14}, "    0 2 0 1.000000 1.100000 \n"},      // an accidental action
      {{11, 15}, "    0 2 0 1.200000 1.100000 \n"},          // an earthquake action
      {{11, 14, 15}, "    0 2 0 1.000000 1.100000 \n"},      // both: accidental wins
      {{12, 99, -1}, "    0 2 0 1.300000 0.800000 \n"},      // unknown cases skipped
      {{}, "    0 2 0 1.300000 0.000000 \n"},                // no lines: kmod 0
  };
  for (const Case& c : cases) {
    LastkollektivNode* k = Combination(c.cases);
    std::string expected = "    1 256 " + std::to_string(c.cases.size()) + " 'Lastkollektiv Auto #1         ' 1 /\n" +
                           c.sub_block + " / #EOF\n";
    for (size_t i = 0; i < c.cases.size(); ++i)
      expected += "        " + std::to_string(c.cases[i]) + (i % 2 ? " 1.000000 1.500000 /\n" : " 1.000000 1.350000 /\n");
    std::snprintf(k->name, sizeof k->name, "%-30s", "Lastkollektiv Auto #1");
    EXPECT_EQ(zktest::capture([&](FILE* f) { Timber_Lkom_Writer_Of(121)(f, check, k, 256); }), expected);
    Free_LastkollektivNode(k);
  }
  EXPECT_EQ(Timber_Lkom_Writer_Of(125), Timber_Lkom_Writer_Of(121));
  EXPECT_EQ(Timber_Lkom_Writer_Of(122), nullptr);
}

TEST_F(Timber, EnvelopeRuleInKmodCases) {
  // Actions "ständig", "mittel", "kurz": three cases of growing kmod.
  Extremierungsvorschrift* r =
      Rule({{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}, {3, 1.0, 0.5, 1.5, 0.0}});
  std::snprintf(r->name, sizeof r->name, "%-30s", "Standardkombination");
  EXPECT_EQ(zktest::capture([&](FILE* f) { Timber_Extr_Writer_Of(121)(f, check, r, 1); }),
            "    1 1 3 " + kName + " 2 /\n"
            "    3 / \n"
            "    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n"
            "    0 2 0 1.300000 0.600000 \n"
            "   1    1.00  1.00   1.35  1.00\n"
            "    2 1 2 'Fall 2 (kmod=0.80)' 1 /\n"
            "    0 2 0 1.300000 0.800000 \n"
            "   1    1.00  1.00   1.35  1.00\n"
            "   2    1.00  0.70   1.50  0.00\n"
            "    3 1 3 'Fall 3 (kmod=0.90)' 1 /\n"
            "    0 2 0 1.300000 0.900000 \n"
            "   1    1.00  1.00   1.35  1.00\n"
            "   2    1.00  0.70   1.50  0.00\n"
            "   3    1.00  0.50   1.50  0.00\n"
            " / #EOF\n"
            "        1 1.000000 1.000000 1.350000 1.000000 /\n"
            "        2 1.000000 0.700000 1.500000 0.000000 /\n"
            "        3 1.000000 0.500000 1.500000 0.000000 /\n");

  // On load cases, with an accidental action: one case with the kmod of its
  // class ("sehr kurz", 1.1) and the accidental gammaM.
  Extremierungsvorschrift* a = Rule({{11, 1.0, 1.0, 1.0, 1.0}, {14, 1.0, 1.0, 1.0, 0.0}}, 2, 1);
  std::snprintf(a->name, sizeof a->name, "%-30s", "ag");
  EXPECT_EQ(zktest::capture([&](FILE* f) { Write_Extr_Lines_Kmod(f, check, a, 257); }),
            "    2 257 2 'ag                            ' 1 /\n"
            "    0 2 0 1.000000 1.100000 \n"
            " / #EOF\n"
            "        11 1.000000 1.000000 1.000000 1.000000 /\n"
            "        14 1.000000 1.000000 1.000000 0.000000 /\n");
}

TEST_F(Timber, SixAndSevenKmodCases) {
  // All five classes, a missing action (9) and a class above 4 (7): the
  // last two share the first case, kmod 0.01; six cases in all.
  Extremierungsvorschrift* r =
      Rule({{9, 1, 1, 1, 1}, {7, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {6, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {3, 1, 1, 1, 1},
            {8, 1, 1, 1, 1}});
  const std::string text = zktest::capture([&](FILE* f) { Write_Extr_Lines_Kmod(f, check, r, 0); });
  EXPECT_NE(text.find("    6 / \n"), std::string::npos) << text;
  EXPECT_NE(text.find("    1 0 2 'Fall 1 (kmod=0.01)' 1 /\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    2 0 3 'Fall 2 (kmod=0.60)' 1 /\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    6 0 7 'Fall 6 (kmod=1.10)' 1 /\n"), std::string::npos) << text;

  // Grouping by value: seven distinct values give seven cases; values within
  // 0.0001 share one; 0 takes no case.
  struct Case {
    std::vector<double> kmod;
    std::vector<int> group;
    std::vector<double> group_kmod;
  } cases[] = {
      {{1.1, 0.01, 0.6, 0.7, 0.8, 0.9, 1.0}, {7, 1, 2, 3, 4, 5, 6}, {0.01, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1}},
      {{0.6, 0.60005, 0.8, 0.6}, {1, 1, 2, 1}, {0.6, 0.8}},
      {{0.9, 0.01, 0.6, 0.7, 0.8, 1.1}, {5, 1, 2, 3, 4, 6}, {0.01, 0.6, 0.7, 0.8, 0.9, 1.1}},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.kmod.size());
    std::vector<int> group(n, 0);
    std::vector<double> group_kmod(n, 0);
    ASSERT_EQ(Kmod_Groups(c.kmod.data(), n, group.data(), group_kmod.data()), static_cast<int>(c.group_kmod.size()));
    EXPECT_EQ(group, c.group);
    for (size_t k = 0; k < c.group_kmod.size(); ++k) EXPECT_DOUBLE_EQ(group_kmod[k], c.group_kmod[k]);
  }
}

TEST_F(Timber, DeflectionPartsAndCreep) {
  FactorTables& t = *Get_Factor_Tables();
  t.DIN1045_psi_2[6] = 0.2;
  t.DIN1045_psi_2snow[6] = 0.5;
  Extremierungsvorschrift* r = Rule({{1, 1.0, 1.0, 1.35, 1.0}, {3, 1.0, 0.5, 1.5, 0.0}, {9, 0.5, 0.5, 1.0, 1.0}});
  std::snprintf(r->name, sizeof r->name, "%-30s", "Standardkombination");
  // Part B: c = psi2 x kdef: 1 x 0.6 for the permanent action and for the
  // line without action, 0.2 x 0.6 = 0.12 for the snow action.
  const std::string tail = " / #EOF\n"
                           "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                           "        3 1.000000 0.500000 1.500000 0.000000 /\n"
                           "        9 0.500000 0.500000 1.000000 1.000000 /\n";
  const std::string head = "    1 4 3 " + kName + " 2 /\n    2 / \n"
                           "    1 4 3 'Teil A: wQ,inst < wA,req' 1 /\n    1 0 0   1 \n"
                           "   1    0.00  0.00   0.00  0.00\n"
                           "   3    1.00  0.50   1.50  0.00\n"
                           "   9    0.50  0.50   1.00  1.00\n"
                           "    2 4 3 'Teil B: wfin - wG,inst < wB,req' 1 /\n    1 0 0   2 \n"
                           "   1    0.60  0.60   1.35  1.00\n";
  EXPECT_EQ(zktest::capture([&](FILE* f) { Timber_Extr_Writer_Of(122)(f, check, r, 4); }),
            head + "   3    1.12  0.62   1.50  0.00\n   9    1.10  1.10   1.00  1.00\n" + tail);
  Nachweis_Module_Params()->snow = 1;  // 0.5 x 0.6 = 0.3
  EXPECT_EQ(zktest::capture([&](FILE* f) { Write_Extr_Lines_Deflection(f, check, r, 4); }),
            head + "   3    1.30  0.80   1.50  0.00\n   9    1.10  1.10   1.00  1.00\n" + tail);

  // Creep: both gamma times 1 + kdef = 1.6.
  EXPECT_EQ(zktest::capture([&](FILE* f) { Timber_Extr_Writer_Of(123)(f, check, r, 1); }),
            "    1 1 3 " + kName + " /\n"
            "        1 1.000000 1.000000 2.160000 1.600000 /\n"
            "        3 1.000000 0.500000 2.400000 0.000000 /\n"
            "        9 0.500000 0.500000 1.600000 1.600000 /\n");
  EXPECT_EQ(Timber_Extr_Writer_Of(125), nullptr);
}
