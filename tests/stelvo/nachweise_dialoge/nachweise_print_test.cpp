// The print of the checks: switches, the annex lines, checks without
// content, the options picture, material and timber lines, the timber rule
// prints, bookmarks, generated combinations and the object hook.
#include "stelvo/nachweise/nachweise_print.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "generator_fixture.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nad/nad.h"
#include "stelvo/zelkextr/check_module.h"
#include "support/annex_fixture.h"
#include "support/golden.h"

namespace {

template <typename T>
void Name(T* record, const char* text) {
  std::snprintf(record->name, sizeof record->name, "%-*s", static_cast<int>(sizeof record->name) - 1, text);
}

std::string Padded(const char* text, size_t length) {
  std::string s = text;
  s.resize(length, ' ');
  return s;
}

size_t Count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// Actions 1 permanent, 2 variable ("mittel"), 3 accidental, 4 earthquake
// (the others "ständig"); load cases 11 to 14 in that order. Check 7 "Wand"
// of type 10, active.
class PrintChecks : public gentest::GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    // The print applies the annex factors first, which refreshes the checks
    // of an installed module; these tests look at the print alone.
    module_ = Install_Check_Module(nullptr);
    zktest::use_annex_fixture();
    Activate_NAD("Deutschland");
    saved_ = *Nachweis_Module_Params();
    gentest::Fill({{1, 1, 0}, {2, 2, 1}, {3, 99, 0}, {4, 100, 0}}, {{11, 0, 0}, {12, 1, 0}, {13, 2, 0}, {14, 3, 0}});
    Flat_Load_Tables_For_Update()->actions[1].duration = 2;  // "mittel"; the others "ständig"
    std::strcpy(type_->name, "  Standsicherheit ");
    std::strcpy(type_->line2, "Grenzzustand");
    check_->number = 7;
    check_->flags = NACHWEIS_AKTIV;
    check_->type_number = 10;
    Name(check_, "Wand");
  }
  void TearDown() override {
    Set_Nachweis_Print_Object_Hook(nullptr);
    Set_Nachweis_Print_Switches(1, 1, 1);
    Set_Nachweis_Print_Lkoms(1);
    Set_Nachweis_Print_Bookmarks(0, "");
    Free_All_Nachweise();
    *Nachweis_Module_Params() = saved_;
    Reset_Factor_Tables();
    GeneratorTest::TearDown();
    Activate_NAD("Deutschland");
    Install_Check_Module(module_);
  }
  void Type(int number) { type_->number = check_->type_number = number; }
  Extremierungsvorschrift* Rule(int number, int rule, std::vector<Extremierungsfaktor> lines) {
    Extremierungsvorschrift* r = Append_Extremierungsvorschrift(check_);
    ++check_->n_extr;
    r->number = number;
    r->kind = 1;
    r->rule = rule;
    r->basis = 0;
    Name(r, "Regel");
    r->line_count = static_cast<int>(lines.size());
    r->lines = static_cast<Extremierungsfaktor*>(std::calloc(lines.size() + 1, sizeof(Extremierungsfaktor)));
    for (size_t i = 0; i < lines.size(); ++i) r->lines[i] = lines[i];
    return r;
  }
  LastkollektivNode* Combination(int number, int rule, std::vector<Lastkollektivfaktor> lines) {
    LastkollektivNode* k = Create_LastkollektivNode(check_);
    ++check_->n_lkom;
    k->number = number;
    k->rule = rule;
    Name(k, "LK");
    k->line_count = static_cast<int>(lines.size());
    k->lines = static_cast<Lastkollektivfaktor*>(std::calloc(lines.size() + 1, sizeof(Lastkollektivfaktor)));
    for (size_t i = 0; i < lines.size(); ++i) k->lines[i] = lines[i];
    return k;
  }
  static std::string Print() { return zktest::capture(Print_Nachweise); }
  Nachweis_Module_Parameters saved_{};
  const Check_Module_Ops* module_ = nullptr;
};

const std::string kHeading = " Nachweis 7: " + Padded("Wand", 50) +
                             "\n \n \xCEH\xCE_Standsicherheit:\xCEr Grenzzustand\n 0 0 0 0 0\n";

}  // namespace

TEST_F(PrintChecks, NothingWithoutSwitchesOrChecks) {
  Combination(1, 2, {{11, 0, 1, 1.35, 1.35}});
  Set_Nachweis_Print_Switches(0, 0, 0);
  Set_Nachweis_Print_Lkoms(1);
  EXPECT_EQ(Print(), "");
  Set_Nachweis_Print_Switches(0, 0, 1);
  EXPECT_NE(Print(), "");
  Free_All_Nachweise();
  EXPECT_EQ(Print(), "");
}

TEST_F(PrintChecks, ExplanationsAndTheLineOfEachAnnex) {
  struct Case {
    const char* annex;
    const char* line;
  };
  const Case cases[] = {
      {"Deutschland", "  Der nationale Anhang \"Deutschland\" wird ber\x81" "cksichtigt.\n"},
      {"EC-Standardparameter", "  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug ber\x81" "cksichtigt.\n"},
      {"\x99sterreich", "  Der nationale Anhang \"\x99sterreich (benutzerdefiniert)\" wird ber\x81" "cksichtigt.\n"},
  };
  for (const Case& c : cases) {
    Activate_NAD(c.annex);
    const std::string text = Print();
    EXPECT_EQ(text.rfind("#SETFLAGS\n80\n\n\n#SHOWTABLE\n 0 1 0\n Bei Anwendung der \x9A" "berlagerungsregeln nach Eurocode "
                         "bedeuten:\n 0 0 -1 -1 0\n  \xB8\xCEH\xCETdom\xCEr   Kombinationsbeiwert",
                         0),
              0u)
        << c.annex;
    EXPECT_NE(text.find("#END_OF_TEXT\n\n\n#SHOWTABLE\n 0 5 0\n  \x9A" "berlagerungsregeln Br\x81" "ckenbau und DIN 1055-100 "
                        "verhalten sich wie Eurocode.\n"),
              std::string::npos);
    EXPECT_NE(text.find(std::string("  Werden nachfolgend Nachweise nach Eurocode aufgef\x81hrt, so gilt:\n") + c.line +
                        " 0 0 0 0 0\n#SHOWTABLE\n 1 2 0\n" + kHeading),
              std::string::npos)
        << c.annex << "\n"
        << zktest::visible(text);
  }
}

TEST_F(PrintChecks, ACheckWithoutContentGetsTheRemarkAndInactiveChecksAreLeftOut) {
  NachweisNode* other = Create_NachweisNode();
  other->number = 8;
  other->flags = 0x2;  // flag bits, but not active
  Rule(1, 2, {{1, 1, 1, 1.35, 1.0}});
  Set_Nachweis_Print_Switches(1, 0, 1);  // the envelope rule is not content now
  std::string text = Print();
  EXPECT_EQ(Count(text, "Nachweis 8"), 0u);
  const std::string remark = "#SHOWTEXT\n Bemerkung:\n";
  EXPECT_EQ(text.substr(text.find(kHeading)),
            kHeading + remark + " der Nachweis wird nicht gef\x81hrt, da ihm keine Lastkollektive zugeordnet sind.\n"
                                "#END_OF_TEXT\n\n");
  check_->n_extr = 0;
  Set_Nachweis_Print_Switches(1, 1, 1);
  text = Print();
  EXPECT_EQ(text.substr(text.find(kHeading)),
            kHeading + remark +
                " der Nachweis wird nicht gef\x81hrt, da ihm weder Extremalbildungsvorschriften\n"
                " noch Lastkollektive zugeordnet sind.\n#END_OF_TEXT\n\n");
}

TEST_F(PrintChecks, OptionsPictureWithAndWithoutExtraSpace) {
  // A check box (ticked), two alternatives of group 1 (value 2 chosen in
  // the word of the group's first entry), a text line.
  const Nachweis_Property props[] = {{1, 1, 0, 0, 0, 0, 0, 0, 0, "A"},
                                     {2, 2, 1, 1, 0, 0, 0, 3, 0, "B1"},
                                     {2, 2, 1, 2, 0, 0, 0, 3, 0, "B2"},
                                     {0, 3, 0, 0, 0, 0, 0, 0, 0, "T"}};
  for (int i = 0; i < 4; ++i) type_->props[i] = props[i];
  type_->n_props = 4;
  check_->data[0] = 1;
  check_->data[1] = 2;
  Combination(1, 2, {{11, 0, 1, 1.35, 1.35}});
  // Height 0.5 + 4 x 0.45 - 0.25; entries 0.45 apart from 0.5; x 0.1 plus
  // indent / 30 cm, labels 0.6 cm right of the box and 0.1 cm higher.
  const std::string plain =
      "#SETFLAGS\n0\n#SHOWGRAFIC\n 0 1 0\n \xCEH\xCE_Nachweisoptionen zum Nachweis 7:\xCEr\n 0 0 0\n -1\n"
      " 0 16.3 2.050000 0\n 7 4\n"
      "34 0.100000 0.500000 Okay_Box\n2 0.700000 0.400000 \xAE" "A\xAF\n"
      "34 0.200000 0.950000 Empty_Box\n2 0.800000 0.850000 \xAE" "B1\xAF\n"
      "34 0.200000 1.400000 Okay_Box\n2 0.800000 1.300000 \xAE" "B2\xAF\n"
      "2 0.100000 1.750000 \xAET\xAF\n0\n";
  EXPECT_NE(Print().find(plain), std::string::npos) << zktest::visible(Print());
  // 19 units of extra space before the third entry are 0.45 cm.
  type_->props[2].extra_space = 19;
  const std::string spaced =
      " 0 16.3 2.500000 0\n 7 4\n"
      "34 0.100000 0.500000 Okay_Box\n2 0.700000 0.400000 \xAE" "A\xAF\n"
      "34 0.200000 0.950000 Empty_Box\n2 0.800000 0.850000 \xAE" "B1\xAF\n"
      "34 0.200000 1.850000 Okay_Box\n2 0.800000 1.750000 \xAE" "B2\xAF\n"
      "2 0.100000 2.200000 \xAET\xAF\n0\n";
  EXPECT_NE(Print().find(spaced), std::string::npos) << zktest::visible(Print());
  Set_Nachweis_Print_Switches(0, 1, 1);
  EXPECT_EQ(Print().find("#SHOWGRAFIC"), std::string::npos);
}

TEST_F(PrintChecks, MaterialAndServiceClassLines) {
  Nachweis_Module_Parameters& p = *Nachweis_Module_Params();
  const double din1045[8] = {1.51, 1.16, 1.31, 1.01, 1.52, 1.17, 1.53, 1.18};
  for (int i = 0; i < 8; ++i) p.din1045[i] = din1045[i];
  p.service_class = 1;
  Combination(1, 2, {{11, 0, 1, 1.35, 1.35}});
  struct Case {
    int type;
    const char* line;
  };
  const Case cases[] = {
      // The fatigue pair for type 33.
      {33, "#SHOWTABLE\n 0 1 0\n Materialsicherheitsbeiwerte: \xC0\xCE\\C\xCEr = 1.52, \xC0\xCE\\S\xCEr = 1.17\n 0 0 0 0 0\n"},
      {121, "#SHOWTABLE\n 0 1 0\n Das gesamte Bauwerk ist der Nutzungsklasse 2 zugeordnet\n 0 0 0 0 0\n"},
      {224, "Nutzungsklasse 2 zugeordnet\n"},
  };
  for (const Case& c : cases) {
    Type(c.type);
    EXPECT_NE(Print().find(c.line), std::string::npos) << c.type;
  }
  Type(31);
  EXPECT_EQ(Print().find("Nutzungsklasse"), std::string::npos);
  // Envelope rules of type 31: the pair of the rule's situation.
  Set_Nachweis_Print_Lkoms(1);
  Rule(1, 2, {{1, 1, 1, 1.35, 1.0}, {3, 1, 1, 1, 1}});
  Rule(2, 2, {{1, 1, 1, 1.35, 1.0}, {4, 1, 1, 1, 1}});
  Rule(3, 8, {{1, 1, 1, 1.35, 1.0}});
  const std::string text = Print();
  EXPECT_NE(text.find("#SHOWTABLE\n0 1 3\n \xCEH" "1: " + Padded("Regel", 30) +
                      "\xCEr\n \n Extremalbildungsvorschrift zum Nachweis 7\xCEr, Typ: standard, \x9A" "berlagerungsregel: "
                      "Eurocode\n Materialsicherheitsbeiwerte: \xC0\xCE\\C\xCEr = 1.31, \xC0\xCE\\S\xCEr = 1.01 "
                      "(au\xE1" "ergew\x94hnliche Bemessungssituation)\n1 0 -1 -1 2\n6.0 18.5\n Einw.  \xB8\xCETdom\xCEr  "
                      "\xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr\n   1    1.00  1.00   1.35  1.00\n   3    1.00  1.00   "
                      "1.00  1.00\n#END_OF_TEXT\n\n"),
            std::string::npos)
      << zktest::visible(text);
  EXPECT_NE(text.find("1.53, \xC0\xCE\\S\xCEr = 1.18 (Erdbeben-Bemessungssituation)\n"), std::string::npos);
  // The characteristic rule: gamma columns only.
  EXPECT_NE(text.find("charakteristisch\n Materialsicherheitsbeiwerte: \xC0\xCE\\C\xCEr = 1.51, \xC0\xCE\\S\xCEr = 1.16\n"
                      "1 0 -1 -1 2\n6.0 18.5\n Einw.   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr\n   1    1.35  1.00\n#END_OF_TEXT"),
            std::string::npos)
      << zktest::visible(text);
}

TEST_F(PrintChecks, TimberRulesAndCombinations) {
  Type(121);
  Nachweis_Module_Parameters& p = *Nachweis_Module_Params();
  const double kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
  for (int i = 0; i < 5; ++i) p.kmod[i] = kmod[i];
  p.gamma_m[0] = 1.3, p.gamma_m[1] = 1.2, p.gamma_m[2] = 1.0;
  Rule(1, 2, {{1, 0, 0, 1.35, 1.0}, {2, 1, 0.7, 1.5, 0}});  // persistent: kmod groups
  Rule(2, 2, {{1, 0, 0, 1.0, 1.0}, {3, 1, 1, 1, 1}});       // accidental
  Set_Nachweis_Print_Lkoms(0);
  Combination(5, 2, {{11, 0, 1.0, 1.35, 1.35}, {12, 0, 0.7, 1.5, 1.05}});
  Combination(6, 8, {{11, 0, 1.0, 1.0, 1.0}, {14, 0, 1.0, 1.0, 1.0}});
  const std::string text = Print();
  // Action 1 "ständig" (0.6), action 2 "mittel" (0.8): two groups.
  EXPECT_NE(text.find(" Materialsicherheitsbeiwert: \xC0\xCE\\M\xCEr = 1.30 - Die aufgef\x81hrten Gruppen werden einzeln "
                      "extremiert und mit dem zugeordneten k\xCE\\mod\xCEr-Wert nachgewiesen.\n1 0 -1 -1 2\n6.0 18.5\n Einw."
                      "  \xB8\xCETdom\xCEr  \xB8\xCETsub\xCEr   \xC0\xCETsup\xCEr  \xC0\xCETinf\xCEr\n"
                      " \xCE{\xCER0xf00} \xCE" "bGruppe 1: kmod = 0.60\xCEr\n   1    0.00  0.00   1.35  1.00\n"
                      " \xCE{\xCER0xf00} \xCE" "bGruppe 2: kmod = 0.80\xCEr\n   1    0.00  0.00   1.35  1.00\n"
                      "   2    1.00  0.70   1.50  0.00\n#END_OF_TEXT\n\n"),
            std::string::npos)
      << zktest::visible(text);
  // The accidental action 3 has the module default duration class 0.
  EXPECT_NE(text.find(" Materialsicherheitsbeiwert: \xC0\xCE\\M\xCEr = 1.00, kmod = 0.60 (au\xE1" "ergew\x94hnliche "
                      "Bemessungssituation)\n"),
            std::string::npos)
      << zktest::visible(text);
  // Combinations on their own: psi, gamma and factor, or the factor alone
  // under the characteristic rule; the earthquake case 14 takes gammaM 1.2.
  EXPECT_NE(text.find("#SHOWTABLE\n0 1 2\n \xCEH" "5: " + Padded("LK", 30) +
                      "\xCEr \n Lastkollektiv zum Nachweis 7   -  negative Lastfallnummern beziehen sich auf "
                      "Imperfektionen\n Materialsicherheitsbeiwert: \xC0\xCE\\M\xCEr = 1.30 (st\x84ndige und "
                      "vor\x81" "bergehende Bemessungssituation);  kmod = 0.80\n1 0 -1 -1 1\n6.0\n  LF     \xB8  *  \xC0 = "
                      "Faktor\n  11    1.00  1.35  1.35\n  12    0.70  1.50  1.05\n#END_OF_TEXT\n\n"),
            std::string::npos)
      << zktest::visible(text);
  EXPECT_NE(text.find("(Erdbeben-Bemessungssituation);  kmod = 0.60\n1 0 -1 -1 1\n6.0\n  LF        \n  11    1.00\n"
                      "  14    1.00\n#END_OF_TEXT\n\n"),
            std::string::npos)
      << zktest::visible(text);
}

TEST_F(PrintChecks, DeflectionAndCreepTypesUseTheTimberRulePrints) {
  Rule(1, 2, {{1, 0, 0, 1.35, 1.0}});
  Type(122);
  EXPECT_NE(Print().find("#SHOWTABLE\n0 1 3\n \xCEH" "1: " + Padded("Regel", 30) +
                         "\xCEr\n \n \xCEHA:\xCEr Extremalbildungsvorschrift zum Nachweis 7, "),
            std::string::npos);
  Type(123);
  EXPECT_NE(Print().find("#SHOWTABLE\n0 1 4\n"), std::string::npos);
  Type(222);
  check_->data[1] = 1;  // part A
  check_->data[3] = 1;  // part C
  std::string text = Print();
  EXPECT_EQ(Count(text, "(erste Teilkombination)"), 1u);
  EXPECT_EQ(Count(text, "(zweite Teilkombination)"), 1u);
  EXPECT_EQ(Count(text, "Teilnachweis: w\xCETfin"), 0u);  // part B off
  check_->data[1] = check_->data[3] = 0;
  text = Print();
  EXPECT_EQ(Count(text, "Teilkombination"), 0u);
}

TEST_F(PrintChecks, BookmarksFrameEachCheck) {
  Set_Nachweis_Print_Bookmarks(1, "P");
  Set_Nachweis_Print_Lkoms(0);
  Rule(1, 2, {{1, 0, 0, 1.35, 1.0}});
  Combination(5, 2, {{11, 0, 1.0, 1.35, 1.35}});
  type_->n_props = 1;
  type_->props[0] = {1, 1, 0, 0, 0, 0, 0, 0, 0, "A"};
  const std::string text = Print();
  EXPECT_EQ(text.rfind("#ZBOOKMARK 0 Erl\x84uterungen\n#SETFLAGS\n", 0), 0u) << zktest::visible(text);
  EXPECT_NE(text.find("#ZRESERVE 5\n#ZBOOKMARK 16 P1 Nachweis 7: " + Padded("Wand", 50) + "\n#SHOWTABLE\n 1 2 0\n P1 "
                      "Nachweis 7: " + Padded("Wand", 50) + "\n \n"),
            std::string::npos);
  size_t at = 0;
  for (const char* mark : {"#ZBOOKMARK 0 Nachweisoptionen\n", "#ZBOOKMARK 0 Extremalbildungsvorschriften\n",
                           "#ZBOOKMARK 0 Lastkollektive\n", "#ZBOOKMARK 17\n"}) {
    at = text.find(mark, at);
    EXPECT_NE(at, std::string::npos) << mark;
  }
  EXPECT_EQ(text.substr(text.size() - 14), "#ZBOOKMARK 17\n");
}

TEST_F(PrintChecks, GeneratedCombinationsUnderTheirCheck) {
  // A characteristic rule with user factors (as the combination lines'
  // tests): the permanent case with every subset of the three others.
  Load_Generierungsvorschrift(nullptr);
  User_Factors({{1, 1, 1, 1}, {1, 1, 1.5, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}});
  Lkom_Generator_Params()->rule = 3;
  Do_Generate_Lkoms();
  Generierungsvorschrift* g = Store_Generierungsvorschrift(check_, nullptr);
  Clear_Generated_Lkoms();
  ASSERT_NE(g, nullptr);
  ++check_->n_gen;
  g->number = 2;
  g->kind = 2;
  g->rule_index = 3;
  Name(g, "Gen");
  const std::string text = Print();
  EXPECT_NE(text.find("#SHOWTABLE\n0 1 2\n \xCEH" "2: " + Padded("Gen", 30) +
                      "\xCEr\n \n Generierungsvorschrift zum Nachweis 7\xCEr, Typ: benutzerdefiniert, \x9A" "berlagerungsregel: "
                      "charakteristisch\n0 0 0 0 0\n\n#SHOWTABLE\n0 1 1\n \xCEHLastkollektive der Generierungsvorschrift 2 zum "
                      "Nachweis 7\xCEr\n"),
            std::string::npos)
      << zktest::visible(text);
  // Eight rows of the matrix, each with the permanent case 11.
  const size_t table = text.find("  LK    11   12   13   14 \n");
  ASSERT_NE(table, std::string::npos) << zktest::visible(text);
  std::istringstream rows(text.substr(table));
  std::string row;
  std::getline(rows, row);
  int n = 0;
  while (std::getline(rows, row) && row != "#END_OF_TEXT") {
    ++n;
    EXPECT_EQ(row.substr(0, 12), (row.substr(0, 5) + "   1.00")) << row;
  }
  EXPECT_EQ(n, 8);
  EXPECT_EQ(Generated_Lkom_Check()->lkom_head, nullptr);
}

TEST_F(PrintChecks, ObjectsGoToTheHookTwiceForTheFireTypes) {
  static std::vector<std::string> calls;
  calls.clear();
  Set_Nachweis_Print_Object_Hook([](FILE*, int type, int check, const int*, int kind, int number, int closing) {
    calls.push_back(std::to_string(type) + " " + std::to_string(check) + " " + std::to_string(kind) + " " +
                    std::to_string(number) + (closing ? " end" : ""));
  });
  type_->n_lists = 2;
  type_->object_kind[0] = 3, type_->object_kind[1] = 5;
  check_->selection[0] = 2;
  check_->explicit_list[0] = static_cast<int*>(std::calloc(3, sizeof(int)));
  check_->explicit_list[0][0] = 2, check_->explicit_list[0][1] = 4, check_->explicit_list[0][2] = 9;
  check_->selection[1] = 0;
  Type(224);
  Print();
  EXPECT_EQ(calls, (std::vector<std::string>{"224 7 3 4", "224 7 3 9", "224 7 3 0 end", "224 7 5 0 end", "-224 7 3 4",
                                             "-224 7 3 9", "-224 7 3 0 end", "-224 7 5 0 end"}));
  calls.clear();
  Set_Nachweis_Print_Switches(1, 1, 0);
  Print();
  EXPECT_TRUE(calls.empty());
}
