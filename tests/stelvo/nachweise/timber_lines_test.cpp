// Timber combination lines of the DIN 1052 and EC5 check types: the
// combination sub-block by design situation, the kmod cases of an envelope
// rule, the deflection parts and the creep factors, against lines worked by
// hand from the initial timber parameters (gammaM 1.3 / 1.3 / 1.0, kmod 0.6
// 0.7 0.8 0.9 1.1 by duration class, kdef 0.6) and the default EC5 block
// (kmod of service class 1 as above, of class 3 0.5 0.55 0.65 0.7 0.9; kdef
// 0.6 / 0.8 / 2.0) with a few values told apart.
#include "stelvo/nachweise/timber_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nad/nad.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/golden.h"

namespace {

// Actions 1 to 8 (kind, category, duration class) and load case 10 + n of
// action n; besides, action 10 (load case 20): wind whose class "kurz" was
// chosen automatically. 9 is a number without action.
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
    saved_ec5 = *Get_NAD_EC5();
    const int n = sizeof kActions / sizeof kActions[0];
    Init_Flat_Einwirkungen(n + 1);
    for (int i = 0; i < n; ++i)
      Add_Flat_Einwirkung(i + 1, "E", kActions[i].kind, kActions[i].category, 0, kActions[i].duration, 0);
    Add_Flat_Einwirkung(10, "W", 2, 7, 0, 3, 1);
    Init_Flat_Lastfallordner(0);
    Init_Flat_Lastfaelle(n + 1);
    for (int i = 0; i <= n; ++i) Add_Flat_Lastfall(i < n ? 11 + i : 20, "LF", i, 0);
    Init_Flat_Imperfektionen(0);
    Finish_Flat_Load_Tables();
    check = Create_NachweisNode();
  }
  void TearDown() override {
    Free_All_Nachweise();
    *Nachweis_Module_Params() = saved;
    *Get_NAD_EC5() = saved_ec5;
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
  NAD_EC5 saved_ec5{};
};

const std::string kName = "'Standardkombination           '";

}  // namespace

TEST_F(Timber, CombinationSubBlockByDesignSituation) {
  Nachweis_Module_Params()->gamma_m[1] = 1.2;  // seismic, told apart from persistent
  // EC5 under service class 3 (index 2), glulam and accidental gammaM told
  // apart from solid timber.
  Nachweis_Module_Params()->service_class = 2;
  NAD_EC5& ec5 = *Get_NAD_EC5();
  ec5.gamma_m_glulam = 1.25;
  ec5.gamma_m_accidental = 0.95;
  struct Case {
    int type;
    std::vector<int> cases;
    const char* sub_block;
  } cases[] = {
      {121, {11, 13}, "    0 2 0 1.300000 0.900000 \n"},              // "ständig" and "kurz"
      {121, {11, 13, 14}, "    0 2 0 1.000000 1.100000 \n"},          // an accidental action
      {121, {11, 15}, "    0 2 0 1.200000 1.100000 \n"},              // an earthquake action
      {121, {11, 14, 15}, "    0 2 0 1.000000 1.100000 \n"},          // both: accidental wins
      {121, {12, 99, -1}, "    0 2 0 1.300000 0.800000 \n"},          // unknown cases skipped
      {125, {}, "    0 2 0 1.300000 0.000000 \n"},                    // no lines: kmod 0
      {221, {11, 13}, "    0 3 0 1.300000 0.700000 1.250000 \n"},     // kmod[3][2]
      {221, {11, 13, 14}, "    0 3 0 0.950000 0.900000 0.950000 \n"}, // accidental gammaM twice
      {225, {11, 15}, "    0 3 0 1.300000 0.900000 1.250000 \n"},     // seismic as persistent
      {225, {12, 99, -1}, "    0 3 0 1.300000 0.650000 1.250000 \n"},
      {221, {}, "    0 3 0 1.300000 0.000000 1.250000 \n"},
      {224, {11, 14}, "    0 3 0 1.00 1.00 1.00 \n"},                 // fire gammaM of the block
  };
  for (const Case& c : cases) {
    LastkollektivNode* k = Combination(c.cases);
    std::string expected = "    1 256 " + std::to_string(c.cases.size()) + " 'Lastkollektiv Auto #1         ' 1 /\n" +
                           c.sub_block + " / #EOF\n";
    for (size_t i = 0; i < c.cases.size(); ++i)
      expected += "        " + std::to_string(c.cases[i]) + (i % 2 ? " 1.000000 1.500000 /\n" : " 1.000000 1.350000 /\n");
    std::snprintf(k->name, sizeof k->name, "%-30s", "Lastkollektiv Auto #1");
    EXPECT_EQ(zktest::capture([&](FILE* f) { Timber_Lkom_Writer_Of(c.type)(f, check, k, 256); }), expected)
        << c.type;
    Free_LastkollektivNode(k);
  }
  // The EC5 wind mean reaches a combination: (0.7 + 0.9) / 2 under class 3.
  ec5.kmod_mean_short = 1;
  ec5.gamma_m_fire = 1.15;
  LastkollektivNode* k = Combination({11, 20});
  EXPECT_NE(zktest::capture([&](FILE* f) { Write_Lkom_Lines_Kmod_EC5(f, check, k, 0); })
                .find("    0 3 0 1.300000 0.800000 1.250000 \n"),
            std::string::npos);
  EXPECT_NE(zktest::capture([&](FILE* f) { Write_Lkom_Lines_Fire_EC5(f, check, k, 0); })
                .find("    0 3 0 1.15 1.00 1.15 \n"),
            std::string::npos);
  Free_LastkollektivNode(k);
  for (int type : {122, 123, 124, 222, 223})
    EXPECT_EQ(Timber_Lkom_Writer_Of(type), nullptr) << type;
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
  for (int type : {124, 125, 223, 225}) EXPECT_EQ(Timber_Extr_Writer_Of(type), nullptr) << type;
}

TEST_F(Timber, Ec5KmodOfAction) {
  NAD_EC5& ec5 = *Get_NAD_EC5();
  const FlatEinwirkung* wind = Find_Flat_Einwirkung(10);
  FlatEinwirkung not_wind = *wind;
  not_wind.category = 1;
  FlatEinwirkung above = *wind;
  above.duration = 5;
  struct Case {
    const FlatEinwirkung* action;
    int mean, service_class;
    double kmod;
  } cases[] = {
      {nullptr, 1, 0, 0.0},
      {&above, 1, 0, 0.0},                      // a class above 4
      {Find_Flat_Einwirkung(1), 1, 0, 0.6},      // "ständig"
      {Find_Flat_Einwirkung(8), 0, 2, 0.9},      // "sehr kurz", service class 3
      {wind, 1, 0, 1.0},                        // (0.9 + 1.1) / 2
      {wind, 1, 2, 0.8},                        // (0.7 + 0.9) / 2
      {wind, 0, 0, 0.9},                        // the switch off: its class "kurz"
      {Find_Flat_Einwirkung(6), 1, 0, 0.7},     // wind of a class set by hand: "lang"
      {&not_wind, 1, 0, 0.9},                   // not wind
  };
  for (const Case& c : cases) {
    ec5.kmod_mean_short = c.mean;
    Nachweis_Module_Params()->service_class = c.service_class;
    EXPECT_DOUBLE_EQ(Kmod_Of_Action_EC5(c.action), c.kmod) << (c.action ? c.action->number : 0);
  }
  // Combination lines: the largest kmod of the known load cases.
  ec5.kmod_mean_short = 1;
  Nachweis_Module_Params()->service_class = 0;
  const Lastkollektivfaktor lines[] = {{11, 0, 1, 1, 0}, {20, 0, 1, 1, 0}, {99, 0, 1, 1, 0}};
  EXPECT_DOUBLE_EQ(Max_Kmod_Of_Lines_EC5(3, lines), 1.0);
  EXPECT_DOUBLE_EQ(Max_Kmod_Of_Lines_EC5(1, lines + 2), 0.0);
}

TEST_F(Timber, Ec5EnvelopeRuleInKmodCases) {
  NAD_EC5& ec5 = *Get_NAD_EC5();
  ec5.gamma_m_glulam = 1.25;
  ec5.gamma_m_accidental = 0.95;
  ec5.kmod_mean_short = 1;
  Nachweis_Module_Params()->service_class = 0;
  // "ständig", "mittel" and the wind mean (0.9 + 1.1) / 2 = 1.0.
  Extremierungsvorschrift* r =
      Rule({{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}, {10, 1.0, 0.6, 1.5, 0.0}});
  std::snprintf(r->name, sizeof r->name, "%-30s", "Standardkombination");
  const std::string tail = " / #EOF\n"
                           "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                           "        2 1.000000 0.700000 1.500000 0.000000 /\n"
                           "        10 1.000000 0.600000 1.500000 0.000000 /\n";
  EXPECT_EQ(zktest::capture([&](FILE* f) { Timber_Extr_Writer_Of(221)(f, check, r, 1); }),
            "    1 1 3 " + kName + " 2 /\n"
            "    3 / \n"
            "    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n"
            "    0 3 0 1.300000 0.600000 1.250000 \n"
            "   1    1.00  1.00   1.35  1.00\n"
            "    2 1 2 'Fall 2 (kmod=0.80)' 1 /\n"
            "    0 3 0 1.300000 0.800000 1.250000 \n"
            "   1    1.00  1.00   1.35  1.00\n"
            "   2    1.00  0.70   1.50  0.00\n"
            "    3 1 3 'Fall 3 (kmod=1.00)' 1 /\n"
            "    0 3 0 1.300000 1.000000 1.250000 \n"
            "   1    1.00  1.00   1.35  1.00\n"
            "   2    1.00  0.70   1.50  0.00\n"
            "  10    1.00  0.60   1.50  0.00\n" +
                tail);

  // The automatic rule of the North German Plain takes the accidental
  // gammaM in both places.
  r->auto_kind = 4;
  const std::string ndt = zktest::capture([&](FILE* f) { Write_Extr_Lines_Kmod_EC5(f, check, r, 1); });
  EXPECT_NE(ndt.find("    0 3 0 0.950000 0.600000 0.950000 \n"), std::string::npos) << ndt;
  EXPECT_NE(ndt.find("    0 3 0 0.950000 1.000000 0.950000 \n"), std::string::npos) << ndt;

  // One case on load cases: the kmod of the first action of the kind
  // ("sehr kurz", 1.1), no blank before the line feed.
  struct Case {
    std::vector<Extremierungsfaktor> lines;
    const char* sub_block;
  } single[] = {
      {{{11, 1, 1, 1, 1}, {14, 1, 1, 1, 0}, {15, 1, 1, 1, 0}}, "    0 3 0 0.950000 1.100000 0.950000\n"},
      {{{11, 1, 1, 1, 1}, {15, 1, 1, 1, 0}}, "    0 3 0 1.300000 1.100000 1.250000\n"},
  };
  for (const Case& c : single) {
    Extremierungsvorschrift* a = Rule(c.lines, 2, 1);
    std::snprintf(a->name, sizeof a->name, "%-30s", "ag");
    std::string expected = "    2 7 " + std::to_string(c.lines.size()) + " 'ag                            ' 1 /\n" +
                           c.sub_block + " / #EOF\n";
    for (const Extremierungsfaktor& x : c.lines)
      expected += "        " + std::to_string(x.object) + " 1.000000 1.000000 1.000000 " +
                  (x.t_inf ? "1.000000 /\n" : "0.000000 /\n");
    EXPECT_EQ(zktest::capture([&](FILE* f) { Write_Extr_Lines_Kmod_EC5(f, check, a, 7); }), expected);
  }

  // Seven distinct values (0.01 for the missing 9 and the class above 4 of
  // 7; 0.6, 0.7, 0.8, 0.9, 1.0 wind mean, 1.1): seven cases, the last with
  // all eight lines.
  Extremierungsvorschrift* seven = Rule({{9, 1, 1, 1, 1}, {7, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {6, 1, 1, 1, 1},
                                         {2, 1, 1, 1, 1}, {3, 1, 1, 1, 1}, {10, 1, 1, 1, 1}, {8, 1, 1, 1, 1}});
  const std::string text = zktest::capture([&](FILE* f) { Write_Extr_Lines_Kmod_EC5(f, check, seven, 0); });
  EXPECT_NE(text.find("    7 / \n"), std::string::npos) << text;
  EXPECT_NE(text.find("    1 0 2 'Fall 1 (kmod=0.01)' 1 /\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    6 0 7 'Fall 6 (kmod=1.00)' 1 /\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    7 0 8 'Fall 7 (kmod=1.10)' 1 /\n"), std::string::npos) << text;
}

TEST_F(Timber, Ec5DeflectionPartsAndFire) {
  Nachweis_Module_Params()->service_class = 0;
  Get_Factor_Tables()->Eurocode_psi_2[6] = 0.2;
  Extremierungsvorschrift* r = Rule({{1, 1.0, 1.0, 1.35, 1.0}, {3, 1.0, 0.5, 1.5, 0.0}, {9, 0.5, 0.5, 1.0, 1.0}});
  std::snprintf(r->name, sizeof r->name, "%-30s", "Standardkombination");
  const std::string tail = " / #EOF\n"
                           "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                           "        3 1.000000 0.500000 1.500000 0.000000 /\n"
                           "        9 0.500000 0.500000 1.000000 1.000000 /\n";
  // Service class 1: t = kdef 0.6. Part B: permanent 1 + t; otherwise
  // psi dom 1 + psi2 t, psi sub + psi2 t (snow 0.2 x 0.6 = 0.12, no action
  // 1 x 0.6). Part C quasi-permanent: psi2 twice, gamma x 1.6.
  const std::string part_b = "   1    1.60  1.60   1.35  1.00\n"
                             "   3    1.12  0.62   1.50  0.00\n"
                             "   9    1.60  1.10   1.00  1.00\n";
  const std::string part_c = "   1    1.00  1.00   2.16  1.60\n"
                             "   3    0.20  0.20   2.40  0.00\n"
                             "   9    1.00  1.00   1.60  1.60\n";
  struct Case {
    int a, b, c, third;
    std::string body;
  } cases[] = {
      {0, 1, 1, 1,
       "    2 / \n    1 4 3 'Teil B: wfin' 1 /\n    1 0 0   2 \n" + part_b +
           "    2 4 3 'Teil C: wnet,fin' 1 /\n    1 0 0   3 \n" + part_b},
      {0, 1, 1, 2,
       "    2 / \n    1 4 3 'Teil B: wfin' 1 /\n    1 0 0   2 \n" + part_b +
           "    2 4 3 'Teil C: wnet,fin' 1 /\n    1 0 0   3 \n" + part_c},
      {1, 0, 2, 2,
       "    2 / \n    1 4 3 'Teil A: winst' 1 /\n    1 0 0   1 \n"
       "   1    1.00  1.00   1.35  1.00\n   3    1.00  0.50   1.50  0.00\n   9    0.50  0.50   1.00  1.00\n"
       "    2 4 3 'Teil C: wnet,fin' 1 /\n    1 0 0   3 \n" + part_c},
      {0, 0, 0, 1, "    0 / \n"},
  };
  for (const Case& c : cases) {
    check->data[1] = c.a;
    check->data[2] = c.b;
    check->data[3] = c.c;
    Get_NAD_EC5()->third_deflection = c.third;
    EXPECT_EQ(zktest::capture([&](FILE* f) { Timber_Extr_Writer_Of(222)(f, check, r, 4); }),
              "    1 4 3 " + kName + " 2 /\n" + c.body + tail);
  }

  Get_NAD_EC5()->gamma_m_fire = 1.15;
  EXPECT_EQ(zktest::capture([&](FILE* f) { Timber_Extr_Writer_Of(224)(f, check, r, 2); }),
            "    1 2 3 " + kName + " 1 /\n    0 3 0 1.15 1.00 1.15 \n" + tail);
}
