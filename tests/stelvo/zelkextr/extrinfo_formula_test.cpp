// Formula texts of provenance chains: headers, terms, the length limit and
// the wrapped output of the list files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "extrinfo_model.h"
#include "written_text.h"

namespace {

class FormulaTest : public ::testing::Test {
 protected:
  ProvenanceModel m;
  ExtrInfo* table = Create_ExtrInfo(1, 0, 1);
  ExtrInfoCell* cell = Get_ExtrInfo_Extra_Cell(table, 0, 0);
  void TearDown() override { Free_ExtrInfo(table); }

  void Fill(const std::vector<ExtrInfoEntry>& entries) {
    Clear_ExtrInfo_Cell(cell);
    for (const ExtrInfoEntry& e : entries) ASSERT_EQ(Add_ExtrInfo_Entry(&e, cell), 1);
  }
  // The headers of check 1, rule 2 (component 0, maximum), group 3
  // (component 1, minimum) and combination 4, then the combination's terms.
  std::vector<ExtrInfoEntry> Full() {
    return {Term(EXTR_NACHWEIS, 1, 1, m.nw1),        Term(EXTR_EXTREMIERUNG, 0, 1, m.ex2),
            Term(EXTR_GRUPPE, 1, 0, m.gr3),          Term(EXTR_LASTKOLLEKTIV, 1, 1, m.lk4),
            Term(EXTR_TERM_LASTFALL, 1.35, 1, m.lf1), Term(EXTR_TERM_LASTFALL, 1.35, 1, m.lf2),
            Term(EXTR_TERM_EINWIRKUNG, 1.5, 1, m.ew3)};
  }
  std::string Print(int options, const char* p1, int w1, const char* p2, int w2, char fill, int* result = nullptr) {
    FILE* f = std::tmpfile();
    const int r = Print_ExtrInfo_Formula(f, cell, options, p1, w1, p2, w2, fill, nullptr);
    if (result) *result = r;
    return Written_Text(f);
  }
};

const char* const kNames[] = {"N", "My"};

TEST_F(FormulaTest, HeadersWithAndWithoutTheirOptions) {
  Fill(Full());
  struct Case {
    int options;
    bool names;
    const char* text;
  };
  const Case cases[] = {
      {0, false, "Nw1:Ex2:Gr3:Lk4:1.35*(Lf1+Lf2)+1.5*Ew3"},
      {EXTR_PRINT_MAXMIN, true, "Nw1:Ex2[max N]:Gr3[min My]:Lk4:1.35*(Lf1+Lf2)+1.5*Ew3"},
      {EXTR_PRINT_MAXMIN, false, "Nw1:Ex2:Gr3:Lk4:1.35*(Lf1+Lf2)+1.5*Ew3"},  // no names: no brackets
      {0, true, "Nw1:Ex2:Gr3:Lk4:1.35*(Lf1+Lf2)+1.5*Ew3"},
      {EXTR_PRINT_OHNE_NW, false, "Ex2:Gr3:Lk4:1.35*(Lf1+Lf2)+1.5*Ew3"},
      {EXTR_PRINT_OHNE_EX | EXTR_PRINT_MAXMIN, true, "Nw1:Gr3[min My]:Lk4:1.35*(Lf1+Lf2)+1.5*Ew3"},
      {EXTR_PRINT_OHNE_LK, false, "Nw1:Ex2:Gr3:1.35*(Lf1+Lf2)+1.5*Ew3"},
      {EXTR_PRINT_OHNE_GR | EXTR_PRINT_MAXMIN, true, "Nw1:Ex2[max N]:Lk4:1.35*(Lf1+Lf2)+1.5*Ew3"},
      {EXTR_PRINT_OHNE_NW | EXTR_PRINT_OHNE_EX | EXTR_PRINT_OHNE_LK | EXTR_PRINT_OHNE_GR, false,
       "1.35*(Lf1+Lf2)+1.5*Ew3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Formula(cell, c.options, c.names ? kNames : nullptr), c.text);
  }
}

TEST_F(FormulaTest, HeaderForms) {
  struct Case {
    std::vector<ExtrInfoEntry> entries;
    int options;
    const char* text;
  };
  const Case cases[] = {
      // A nested rule shows its ancestors' numbers.
      {{Term(EXTR_EXTREMIERUNG, 1, 0.4, m.ex5)}, EXTR_PRINT_MAXMIN, "Ex2/5[min My]:"},
      // The group's index form: the combination's index + 1, with or without names.
      {{Term(EXTR_GRUPPE, 2, -1, m.gr3)}, EXTR_PRINT_MAXMIN, "Gr3[3]:"},
      {{Term(EXTR_GRUPPE, 0, -1, m.gr3)}, 0, "Gr3[1]:"},
      // factor2 0.6 rounds to 1: the maximum; component 0.7 rounds to 1.
      {{Term(EXTR_GRUPPE, 0.7, 0.6, m.gr3)}, EXTR_PRINT_MAXMIN, "Gr3[max My]:"},
      // Headers without objects say nothing.
      {{Term(EXTR_NACHWEIS, 1, 1, nullptr), Term(EXTR_GRUPPE, 0, 1, nullptr), Term(EXTR_LASTKOLLEKTIV, 1, 1, nullptr),
        Term(EXTR_TERM_LASTFALL, 1, 1, m.lf1)},
       0, "Lf1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Fill(c.entries);
    EXPECT_EQ(Formula(cell, c.options, kNames), c.text);
  }
}

TEST_F(FormulaTest, TermsFactorsAndParentheses) {
  const uint32_t lf = EXTR_TERM_LASTFALL;
  struct Case {
    std::vector<ExtrInfoEntry> entries;
    const char* text;
  };
  const Case cases[] = {
      {{Term(EXTR_TERM_EINWIRKUNG, 1.5, 0.7, m.ew3)}, "0.7*1.5*Ew3"},  // the value comes first
      {{Term(EXTR_TERM_EINWIRKUNG, 1, 0.7, m.ew3)}, "0.7*Ew3"},
      {{Term(lf, 1, 1, m.lf1), Term(lf, 1, 1, m.lf2)}, "Lf1+Lf2"},
      {{Term(lf, 1.35, 1, m.lf1), Term(lf, 0, 1, m.lf2), Term(EXTR_TERM_EINWIRKUNG, 1.5, 1, m.ew3)},
       "1.35*Lf1+1.5*Ew3"},                                              // a zero term leaves no "+"
      {{Term(lf, 0, 1, m.lf1), Term(lf, 2, 0, m.lf2)}, ""},              // a zero product in either factor
      {{Term(lf, 1.35, 1, m.lf1), Term(lf, 1.35, 1, m.lf2)}, "1.35*(Lf1+Lf2)"},  // closed at the end
      {{Term(lf, 1.5, 0.7, m.lf1), Term(lf, 1.5, 0.7, m.lf2), Term(lf, 1.5, 0.7, m.ip7)}, "0.7*1.5*(Lf1+Lf2+Ip7)"},
      {{Term(lf, 1.5, 1, m.lf1), Term(lf, 1.5, 0.7, m.lf2)}, "1.5*Lf1+0.7*1.5*Lf2"},  // differing values
      {{Term(lf, 2, 1, m.ip7)}, "2*Ip7"},
      {{Term(lf, 1.1, 1, m.lf1), Term(lf, 0.125, 1, m.lf2), Term(lf, -1, 1, m.lf1)}, "1.1*Lf1+0.125*Lf2+-1*Lf1"},
      {{Term(EXTR_TERM_LASTKOLLEKTIV, 1.5, 1, m.lk4), Term(EXTR_TERM_LASTKOLLEKTIV, 1, 1, m.lk4)}, "1.5*Lk4+Lk4"},
      // A parenthesis closes before a term with other factors.
      {{Term(lf, 1.35, 1, m.lf1), Term(lf, 1.35, 1, m.lf2), Term(lf, 1, 1, m.lf1)},
       "1.35*(Lf1+Lf2)+Lf1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Fill(c.entries);
    EXPECT_EQ(Formula(cell), c.text);
  }
}

TEST_F(FormulaTest, BufferSizesAndFailures) {
  Fill({Term(EXTR_TERM_LASTFALL, 1, 1, m.lf1), Term(EXTR_TERM_LASTFALL, 1, 1, m.lf2)});  // "Lf1+Lf2"
  struct Case {
    int size;
    int length;
    const char* text;
  };
  const Case cases[] = {{8, 7, "Lf1+Lf2"}, {7, 6, "Lf1..."}, {5, 4, "L..."}, {4, 3, "..."},
                        {3, 2, ".."},      {2, 1, "."},      {1, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(Format_ExtrInfo_Formula(buffer, c.size, cell, 0, nullptr), c.length);
    EXPECT_STREQ(buffer, c.text);
  }
  char buffer[16];
  EXPECT_EQ(Format_ExtrInfo_Formula(nullptr, 16, cell, 0, nullptr), -1);
  EXPECT_EQ(Format_ExtrInfo_Formula(buffer, 0, cell, 0, nullptr), -1);
  EXPECT_EQ(Format_ExtrInfo_Formula(buffer, 16, nullptr, 0, nullptr), -1);
  ExtrInfoCell orphan{0, -1, -1, nullptr};
  EXPECT_EQ(Format_ExtrInfo_Formula(buffer, 16, &orphan, 0, nullptr), -1);

  // An empty cell: an empty text, and nothing printed, not even the prefix.
  Clear_ExtrInfo_Cell(cell);
  EXPECT_EQ(Format_ExtrInfo_Formula(buffer, 16, cell, 0, nullptr), 0);
  int result = -1;
  EXPECT_EQ(Print(0, "PREFIX", 10, "  ", 10, '.', &result), "");
  EXPECT_EQ(result, 1);

  // A broken chain.
  Fill({Term(EXTR_TERM_LASTFALL, 1, 1, m.lf1), Term(EXTR_TERM_LASTFALL, 1, 1, m.lf2)});
  table->entries[cell->first].next = table->n_entries;
  EXPECT_EQ(Format_ExtrInfo_Formula(buffer, 16, cell, 0, nullptr), -1);
  EXPECT_EQ(Print(0, "P", 10, "", 10, 0, &result), "");
  EXPECT_EQ(result, 0);
}

TEST_F(FormulaTest, LongChainsEndWithDotsAt999Characters) {
  // 300 terms "Lf1+" make 1199 characters.
  Clear_ExtrInfo_Cell(cell);
  const ExtrInfoEntry e = Term(EXTR_TERM_LASTFALL, 1, 1, m.lf1);
  for (int i = 0; i < 300; ++i) Add_ExtrInfo_Entry(&e, cell);
  const std::string text = Formula(cell);
  ASSERT_EQ(text.size(), 999u);
  // 250 terms fill exactly 999 characters; the next "+" does not fit, so the
  // last term becomes "...".
  EXPECT_EQ(text.substr(0, 8), "Lf1+Lf1+");
  EXPECT_EQ(text.substr(988), "Lf1+Lf1+...");
  const std::string printed = Print(0, "", 2000, "", 2000, 0);
  EXPECT_EQ(printed, text);
}

TEST_F(FormulaTest, Wrapping) {
  Fill(Full());  // with option 4: "Nw1:Ex2:Gr3:1.35*(Lf1+Lf2)+1.5*Ew3", 34 characters
  const int opt = EXTR_PRINT_OHNE_LK;
  struct Case {
    const char* p1;
    int w1;
    const char* p2;
    int w2;
    char fill;
    const char* out;
  };
  const Case cases[] = {
      {"A:", 40, "  ", 20, '.', "A:Nw1:Ex2:Gr3:1.35*(Lf1+Lf2)+1.5*Ew3"},
      {"A:", 34, "  ", 20, '.', "A:Nw1:Ex2:Gr3:1.35*(Lf1+Lf2)+1.5*Ew3"},  // exactly the width
      // Broken before the "+" within the first 24 characters, padded to 24.
      {"A:", 24, "  ", 20, '.', "A:Nw1:Ex2:Gr3:1.35*(Lf1...\n  +Lf2)+1.5*Ew3"},
      {"A:", 24, "  ", 20, 0, "A:Nw1:Ex2:Gr3:1.35*(Lf1\n  +Lf2)+1.5*Ew3"},
      {"A:", 24, "  ", 8, '.', "A:Nw1:Ex2:Gr3:1.35*(Lf1...\n  +Lf2)...\n  +1.5*Ew3"},
      // The part after the break starts with its "+": a "+" at the first place does not count.
      {"", 24, "|", 4, 0, "Nw1:Ex2:Gr3:1.35*(Lf1\n|+Lf2\n|)\n|+1.5\n|*Ew3"},
      // No "+" within the width: the whole part is printed.
      {nullptr, 10, nullptr, 30, '.', "Nw1:Ex2:Gr\n3:1.35*(Lf1+Lf2)+1.5*Ew3"},
      // A second width below 1 drops the rest.
      {"A:", 24, "  ", 0, '.', "A:Nw1:Ex2:Gr3:1.35*(Lf1..."},
      // A first width below 1 starts on the next line.
      {"A:", 0, "  ", 40, '.', "A:\n  Nw1:Ex2:Gr3:1.35*(Lf1+Lf2)+1.5*Ew3"},
      {"A:", -1, "  ", 0, '.', "A:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    int result = -1;
    EXPECT_EQ(Print(opt, c.p1, c.w1, c.p2, c.w2, c.fill, &result), c.out);
    EXPECT_EQ(result, 1);
  }
  FILE* read_only = std::fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Print_ExtrInfo_Formula(read_only, cell, opt, "A", 10, "B", 10, '.', nullptr), 0);
  std::fclose(read_only);
}

// The call of the factorisation tables: no combination header, an empty
// first prefix, widths 100 and 100, ten blanks before every further line
// and the fill byte 1, for a combination of eighteen lines.
TEST_F(FormulaTest, FactorisationTableCallMatchesGoldenFile) {
  ProvenanceModel big;
  for (int i = 0; i < 15; ++i)
    Add_Lastkollektiv_Line(big.lk4, KIND_LASTFALL, i % 2 ? big.lf2 : big.ip7, i < 6 ? 1.35 : 1.5, i < 9 ? 1.0 : 0.7);
  Clear_ExtrInfo_Cell(cell);
  ASSERT_EQ(Add_ExtrInfo_Contributions(nullptr, nullptr, big.lk4, nullptr, 0, -1, EXTR_WITH_TERMS, 1.0f, 1.0f, cell),
            1);
  const std::string out = Print(EXTR_PRINT_OHNE_LK, "", 100, "          ", 100, 1) + "\n";
  std::ifstream golden(ZK_FIXTURES "/zelkextr/extrinfo_factorisation.txt", std::ios::binary);
  ASSERT_TRUE(golden.good());
  std::stringstream expected;
  expected << golden.rdbuf();
  EXPECT_EQ(out, expected.str());
}

}  // namespace
