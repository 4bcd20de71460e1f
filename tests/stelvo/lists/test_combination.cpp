// Combination factor table: factorisation texts from a table of cases and the
// written table against its golden file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/numfmt/numfmt.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_combination.h"
#include "support/golden.h"

namespace {

using zktest::capture;
std::string fixture(const char* name) { return zktest::fixture("lists3", name); }

// Expected texts are built with the formatter itself, so the cases test grouping and order; one
// literal check below pins 1.35 to "1,35". The result becomes a std::string before the buffer goes
// out of scope.
std::string f(double v) {
  char buffer[64];
  return formatNumber(v, 882, 20, 5, 2, buffer);
}
// Stands between a factor and what it multiplies. Both hex escapes end where they should because
// '/' and 'r' are not hex digits.
const std::string dot = "\xCE/.\xCEr";

// The three vectors run in parallel, one entry per load case, and must have equal length: the loop
// takes its count from numbers alone.
struct Case {
  const char* what;
  std::vector<int> numbers;
  std::vector<double> first, second;
  std::string expected;
};

TEST(CombinationTable, FactorisationTexts) {
  // In "left out", the second load case drops out by its number -1, the third by a first factor of
  // 0 and the fourth by a second factor of 0, which leaves Lf1. In "second factor", 1.5 and 0.7
  // stay two written factors and are not multiplied to 1.05.
  const Case cases[] = {
      {"grouped", {1, 2, 3}, {1.35, 1.35, 1.5}, {1, 1, 1}, f(1.35) + dot + "(Lf1+Lf2)+" + f(1.5) + dot + "Lf3"},
      {"ones without brackets", {1, 2}, {1, 1}, {1, 1}, "Lf1+Lf2"},
      {"left out", {1, -1, 3, 4}, {1.35, 1.35, 0.0, 1.5}, {1, 1, 1, 0.0}, f(1.35) + dot + "Lf1"},
      {"second factor", {4, 5}, {1.5, 1.5}, {0.7, 0.7}, f(1.5) + dot + f(0.7) + dot + "(Lf4+Lf5)"},
      {"single member", {1, 2}, {1.35, 1.5}, {1, 1}, f(1.35) + dot + "Lf1+" + f(1.5) + dot + "Lf2"},
      {"group of non-neighbours", {1, 2, 3}, {1.5, 1, 1.5}, {1, 1, 1}, f(1.5) + dot + "(Lf1+Lf3)+Lf2"},
      {"nothing takes part", {1, 2}, {0, 0}, {1, 1}, ""},
  };
  for (const auto& c : cases) {
    Oli_Combination_Set set;
    const int n = static_cast<int>(c.numbers.size());
    Oli_Combination_Init(n, 1, &set);
    for (int k = 0; k < n; ++k) {
      set.load_case_numbers[k] = c.numbers[k];
      set.rows[0].first[k] = c.first[k];
      set.rows[0].second[k] = c.second[k];
    }
    EXPECT_EQ(std::string(Oli_Combination_Factorisation(&set, 0)), c.expected) << c.what;
    Oli_Combination_Free(&set);
    EXPECT_EQ(set.rows, nullptr);
    EXPECT_EQ(set.combination_count, 0);
  }
  EXPECT_EQ(f(1.35), "1,35");  // the formatter of the factors: decimal comma
}

// The literal is split after \xE1 because the 'e' that follows is a hex digit and would be read as
// part of the escape.
const char* situation(int s) { return s == 1 ? "au\xE1" "ergew\x94hnlich" : "st\x84ndig"; }
// Takes the index counted from 0, not the load case number: index 2 is the load case otherwise
// written Lf3.
const char* load_case(int k) { return k == 2 ? "Erddruck" : k == 0 ? "G" : "Q"; }

TEST(CombinationTable, TableAndTextStore) {
  Oli_Reset_Writer_State();
  EXPECT_STREQ(Oli_Combination_Text(0), "???");  // before the first table
  Oli_Combination_Set set;
  // Numbers and second factors are not set below, so the expected texts also rely on Init
  // numbering the load cases from 1 and leaving second factors that do not show.
  Oli_Combination_Init(3, 3, &set);
  EXPECT_EQ(set.hide_names, 1);
  EXPECT_EQ(set.hide_situations, 0);
  set.hide_names = 0;
  set.situation_name = situation;
  const double first[3][3] = {{1.35, 1.35, 1.5}, {1, 1, 1}, {1.35, 0, 1.35}};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) set.rows[i].first[k] = first[i][k];
  set.rows[1].situation = 1;
  Oli_Combination_Set_Name(&set, 0, "Grundkombination");
  Oli_Combination_Set_Name(&set, 2, "eine Bezeichnung mit mehr als dreissig Zeichen");
  std::string out = capture([&](FILE* s) { Oli_Combination_Table(s, &set); });
  if (std::getenv("LISTS3_DUMP")) std::ofstream("/tmp/lists3_combination.oli", std::ios::binary) << out;
  EXPECT_EQ(out, fixture("combination.oli"));
  EXPECT_EQ(std::string(Oli_Combination_Text(0)), f(1.35) + dot + "(Lf1+Lf2)+" + f(1.5) + dot + "Lf3");
  EXPECT_STREQ(Oli_Combination_Text(1), "Lf1+Lf2+Lf3");
  EXPECT_STREQ(Oli_Combination_Text(3), "???");
  EXPECT_STREQ(Oli_Combination_Text(-1), "???");

  // Load-case names and the numbered form without stream: only the texts.
  set.load_case_name = load_case;
  // Without a stream the call still refills the text store. Row 2 has the factors 1.35, 0 and
  // 1.35, so index 1 drops out and G and Erddruck share one bracket.
  Oli_Combination_Table(nullptr, &set);
  EXPECT_EQ(std::string(Oli_Combination_Text(2)), f(1.35) + dot + "(G+Erddruck)");
  Oli_Combination_Free(&set);
}

// Names typed by the user pass the table as they stand: conversions are not
// read, percent signs stay single.
TEST(CombinationTable, UserNamesAreWrittenAsTyped) {
  Oli_Reset_Writer_State();
  Oli_Combination_Set set;
  Oli_Combination_Init(2, 1, &set);
  set.hide_names = 0;
  // Used as a printf format, this name would make %s and %n reach for arguments that were never
  // passed, and "%%" would shrink to one sign.
  set.load_case_name = [](int k) { return k == 0 ? "G %s%n" : "Q 100%%"; };
  set.situation_name = [](int) { return "%s%s%s%s"; };
  Oli_Combination_Set_Name(&set, 0, "Schicht %s%s 5%%");
  std::string out = capture([&](FILE* s) { Oli_Combination_Table(s, &set); });
  EXPECT_NE(out.find("  Schicht %s%s 5%% "), std::string::npos) << out;
  EXPECT_NE(out.find("  %s%s%s%s "), std::string::npos) << out;
  EXPECT_NE(out.find("  G %s%n+Q 100%%"), std::string::npos) << out;
  EXPECT_STREQ(Oli_Combination_Text(0), "G %s%n+Q 100%%");
  Oli_Combination_Free(&set);
}

TEST(CombinationTable, ManyRowsKeepTogetherAndLongTexts) {
  Oli_Reset_Writer_State();
  Oli_Combination_Set set;
  Oli_Combination_Init(12, 11, &set);
  set.hide_situations = 1;
  // Factors within a row differ by 0.05, so each load case keeps its own: row 10 runs from 1.10 to
  // 1.65, twelve terms and far more than a cell holds.
  for (int i = 0; i < 11; ++i)
    for (int k = 0; k < 12; ++k) set.rows[i].first[k] = 1.0 + 0.05 * k + 0.01 * i;  // no groups
  std::string out = capture([&](FILE* s) { Oli_Combination_Table(s, &set); });
  EXPECT_EQ(out.rfind("#ZFLAGS 0x280\n", 0), 0u) << out.substr(0, 40);
  EXPECT_NE(out.find("#ZFLAGS 0x380\n"), std::string::npos);
  // Texts beyond the widest cell are cut and stay terminated.
  EXPECT_EQ(std::string(Oli_Combination_Text(10)).size(), static_cast<size_t>(OLI_COMBINATION_TEXT_SIZE - 1));
  // The stored text is the start of the full factorisation. The 74 is OLI_COMBINATION_TEXT_SIZE -
  // 1 written out and has to change with it.
  EXPECT_EQ(std::string(Oli_Combination_Factorisation(&set, 10)).substr(0, 74), Oli_Combination_Text(10));
  Oli_Combination_Free(&set);
}

}  // namespace
