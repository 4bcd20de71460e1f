// Combination lines: the combinations of a generation rule with their
// situation flags, the rule stopped at the generation limit, and the
// "#NACHWEISE" block (checks left out, the envelope switch, objects in the
// three modes, data words by field number).
#include "stelvo/nachweise/lkom_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "generator_fixture.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "stelvo/nachweise/check_objects.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "support/annex_fixture.h"
#include "support/golden.h"

namespace {

// Expected text needs fixed-width names: shorter text is filled with blanks and longer text is cut
// to the length. The block below uses 50 characters for a check and 30 for a combination or rule.
std::string Padded(const char* text, int length) {
  std::string s = text;
  s.resize(length, ' ');
  return s;
}

// Fills the whole name array with blanks up to the closing null, as a fixed-width field. The width
// comes from sizeof, so name must be a real array in the record; with a pointer the size would be
// wrong. Longer text is cut.
template <typename T>
void Name(T* record, const char* text) {
  std::snprintf(record->name, sizeof record->name, "%-*s", static_cast<int>(sizeof record->name) - 1, text);
}

// Returns a calloc array for a node to hold, so it has to be released with free, not delete. One
// zeroed record follows the last line, which also keeps the allocation from having size zero when
// the list is empty.
Lastkollektivfaktor* Lkom_Lines(std::vector<Lastkollektivfaktor> lines) {
  auto* out = static_cast<Lastkollektivfaktor*>(std::calloc(lines.size() + 1, sizeof(Lastkollektivfaktor)));
  for (size_t i = 0; i < lines.size(); ++i) out[i] = lines[i];
  return out;
}

// Same layout as Lkom_Lines: calloc memory with one zeroed record behind the last line.
Extremierungsfaktor* Extr_Lines(std::vector<Extremierungsfaktor> lines) {
  auto* out = static_cast<Extremierungsfaktor*>(std::calloc(lines.size() + 1, sizeof(Extremierungsfaktor)));
  for (size_t i = 0; i < lines.size(); ++i) out[i] = lines[i];
  return out;
}

// Actions 1 permanent, 2 variable, 3 accidental, 4 earthquake; load cases
// 11 to 14 in that order.
class Lines : public gentest::GeneratorTest {
 protected:
  // The base set-up runs first, then the tables are filled. The second value of a load case is the
  // zero-based position of its action in the first list, not the action's number: load case 14 has
  // 3 and so belongs to action 4.
  void SetUp() override {
    GeneratorTest::SetUp();
    zktest::use_annex_fixture();
    gentest::Fill({{1, 1, 0}, {2, 2, 1}, {3, 99, 0}, {4, 100, 0}}, {{11, 0, 0}, {12, 1, 0}, {13, 2, 0}, {14, 3, 0}});
  }
  // A characteristic rule of the check with user factors: psi 1, gamma sup
  // 1 (1.5 for action 2); gamma inf 0 lets accidental and earthquake cases
  // stay out.
  Generierungsvorschrift* Rule() {
    // The factors and the rule number must be in place before Do_Generate_Lkoms. The result is
    // stored under check_ before the generated combinations are cleared, so the returned rule
    // outlives them. The permanent action has gamma inf 1 and stays in every combination; the
    // other three can drop out, which gives 2 * 2 * 2 = 8.
    Load_Generierungsvorschrift(nullptr);
    User_Factors({{1, 1, 1, 1}, {1, 1, 1.5, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}});
    Lkom_Generator_Params()->rule = 3;  // characteristic: every subset of the variable cases
    Do_Generate_Lkoms();
    Generierungsvorschrift* g = Store_Generierungsvorschrift(check_, nullptr);
    Clear_Generated_Lkoms();
    return g;
  }
};

}  // namespace

// Runs without the fixture, so it opens the screen and fills the tables itself. Action 2 is
// missing here, hence load case 13 points to position 1. The situations combine as bits, whatever
// the order of the lines: 13 and 14 give 256 + 512 = 768. Unknown load cases and a combination
// without lines give 0.
TEST(LkomFlags, SituationOfTheLoadCases) {
  zktest::open_headless_screen();
  gentest::Fill({{1, 1, 0}, {3, 99, 0}, {4, 100, 0}}, {{11, 0, 0}, {13, 1, 0}, {14, 2, 0}});
  struct Case {
    std::vector<int> cases;
    int flags;
  } cases[] = {{{11}, 0}, {{11, 13}, 256}, {{14, 11}, 512}, {{13, 14}, 768}, {{99, -1}, 0}, {{}, 0}};
  for (const Case& c : cases) {
    LastkollektivNode k{};
    std::vector<Lastkollektivfaktor> lines;
    for (int n : c.cases) lines.push_back({n, 0, 1, 1, 1});
    k.line_count = static_cast<int>(lines.size());
    // The node only borrows the vector's memory, so it must not be used or freed beyond this pass
    // of the loop.
    k.lines = lines.data();
    EXPECT_EQ(Lkom_Situation_Flags(&k), c.flags) << c.cases.size();
  }
  // Empties the shared tables again so that no later test finds these load cases.
  gentest::Fill({}, {});
  zktest::close_headless_screen();
}

TEST_F(Lines, GeneratedCombinationsWithTheirFlags) {
  Generierungsvorschrift* g = Rule();
  ASSERT_NE(g, nullptr);
  ASSERT_GE(g->generated, 1);
  // Starts at -1, a value that differs from the expected count, so the check below also fails if
  // the lambda never assigns it.
  int written = -1;
  const std::string text = zktest::capture([&](FILE* f) { written = Write_Generated_Lkoms(0, 0, f); });
  EXPECT_EQ(written, 8);  // the permanent case with any of the three others
  EXPECT_EQ(zktest::visible(text), zktest::visible(zktest::fixture("nachweise", "generated_lines.txt")));
  // Each head's flags follow from its lines: 13 accidental, 14 earthquake.
  std::vector<int> seen;
  // Reads the written text back, so the flags are checked against the lines themselves and not
  // only against the stored fixture.
  FILE* f = zktest::stream_with(text);
  int count = 0;
  ASSERT_EQ(std::fscanf(f, " %d /", &count), 1);
  EXPECT_EQ(count, 8);
  for (int k = 0; k < count; ++k) {
    int number, flags, n;
    char name[40];
    // The name may contain blanks, so it is read as exactly 30 characters. %30c adds no closing
    // null; name must not be used as a string afterwards.
    ASSERT_EQ(std::fscanf(f, " %d %d %d '%30c' /", &number, &flags, &n, name), 4);
    int expected = 0;
    for (int i = 0; i < n; ++i) {
      int lc;
      double psi, gamma;
      ASSERT_EQ(std::fscanf(f, " %d %lf %lf /", &lc, &psi, &gamma), 3);
      expected |= lc == 13 ? 256 : lc == 14 ? 512 : 0;
    }
    EXPECT_EQ(flags, expected) << "combination " << number;
    seen.push_back(flags);
  }
  std::fclose(f);
  // Load case 12 does not affect the flags, so each of the four values belongs to two of the eight
  // combinations.
  for (int flags : {0, 256, 512, 768})
    EXPECT_NE(std::find(seen.begin(), seen.end(), flags), seen.end()) << flags;

  // Places that do not exist, and no file.
  for (auto [c, r] : {std::pair{0, 1}, {1, 0}, {-1, 0}, {0, -1}})
    EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_EQ(Write_Generated_Lkoms(c, r, f), 0); }), "");
  EXPECT_EQ(Write_Generated_Lkoms(0, 0, nullptr), 0);
}

TEST_F(Lines, RuleStoppedAtTheLimitWritesNothingAndSaysSo) {
  Generierungsvorschrift* g = Rule();
  ASSERT_NE(g, nullptr);
  g->number = 3;
  Name(g, "Alle");
  check_->number = 12;
  Name(check_, "Biegung");
  // A negative count marks a rule that was stopped; its amount is one above the limit of 5000
  // named in the message.
  g->generated = -5001;
  // The answer must be loaded before the write, which raises the message box. Its text has to
  // match part of the message.
  zktest::load_script("answer ok \"Generierungsvorschrift 3: Alle\"\n");
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_EQ(Write_Generated_Lkoms(0, 0, f), LKOM_OVER_LIMIT); }), "");
  // Both names were filled with blanks by Name, yet the expected message shows them without
  // trailing blanks.
  EXPECT_EQ(zw::message_text(),
            "Nachweis 12: Biegung\nGenerierungsvorschrift 3: Alle\n"
            "erzeugt mehr als die zulässigen 5000 Lastkollektive;\ndiese Lastkollektive werden nicht übergeben.");
  g->generated = 0;  // nothing generated: no lines, no message
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_EQ(Write_Generated_Lkoms(0, 0, f), 0); }), "");
}

// A generation the user ends with Esc writes none of the combinations found
// until then, so that a part never passes for all of them.
TEST_F(Lines, RuleEndedByTheUserWritesNothing) {
  Generierungsvorschrift* g = Rule();
  ASSERT_NE(g, nullptr);
  ASSERT_GE(g->generated, 1);
  // Older events are dropped first so that Esc (27) is the only one waiting when the write starts.
  zw::clear_events();
  zw::push_key(27);
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_EQ(Write_Generated_Lkoms(0, 0, f), LKOM_CANCELLED); }), "");
  // With no key waiting, the same rule gives all 8 combinations again: the cancelled call left it
  // usable.
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_EQ(Write_Generated_Lkoms(0, 0, f), 8); }).empty(), false);
}

TEST_F(Lines, NachweiseBlock) {
  // Type 31: entries field 3 (box), field 1 twice (alternatives), a text
  // line on field 5, field 2 (box); lists of kinds 4 and 5; linear. Type 55:
  // no entries, no lists, non-linear.
  NachweisTyp* t31 = Append_Nachweis_Typ();
  t31->number = 31;
  t31->calc_mode = 1;
  t31->n_props = 5;
  // Parallel arrays, one pair per entry. The order of the entries differs from the field numbers
  // on purpose, since the data words are written by field.
  const int fields[5] = {3, 1, 1, 5, 2}, kinds[5] = {1, 2, 2, 3, 1};
  for (int e = 0; e < 5; ++e) t31->props[e].field = fields[e], t31->props[e].kind = kinds[e];
  t31->n_lists = 2;
  t31->object_kind[0] = 4;
  t31->object_kind[1] = 5;
  NachweisTyp* t55 = Append_Nachweis_Typ();
  t55->number = 55;
  t55->calc_mode = 2;
  Init_Object_Table(4, 5);
  Add_Object_Table_Entry(4, 7, "Stütze");
  Add_Object_Table_Entry(4, 8, "Wand");
  Init_Object_Table(5, 5);
  for (int n : {21, 22, 23}) Add_Object_Table_Entry(5, n, "Knoten");

  Free_All_Nachweise();
  auto New_Check = [](int number, NachweisTyp* type, uint32_t flags, const char* name) {
    NachweisNode* c = Create_NachweisNode();
    c->number = number;
    c->type = type;
    c->flags = flags;
    Name(c, name);
    return c;
  };
  auto Add_Lkom = [](NachweisNode* c, std::vector<Lastkollektivfaktor> lines) {
    LastkollektivNode* k = Create_LastkollektivNode(c);
    // Raises the check's count and numbers the combination in one step; the counts in the check's
    // head line depend on it.
    k->number = ++c->n_lkom;
    Name(k, "LK");
    k->line_count = static_cast<int>(lines.size());
    k->lines = Lkom_Lines(lines);
  };
  auto Add_Extr = [](NachweisNode* c, int basis, int rule, std::vector<Extremierungsfaktor> lines) {
    Extremierungsvorschrift* r = Append_Extremierungsvorschrift(c);
    r->number = ++c->n_extr;
    r->kind = 2;  // user-defined: a refresh leaves it alone
    r->basis = basis;
    r->rule = rule;
    Name(r, "E");
    r->line_count = static_cast<int>(lines.size());
    r->lines = Extr_Lines(lines);
  };
  NachweisNode* c1 = New_Check(1, t31, 1, "Biegung");
  // One value per entry, in entry order. Field 1 takes 10 from its first entry, field 2 takes 20
  // and field 3 takes 30, so the block shows "10 20 30". The 7 of the second alternative and the
  // 99 of the text line do not appear.
  const int data[5] = {30, 10, 7, 99, 20};
  std::copy(data, data + 5, c1->data);
  Add_Extr(c1, 0, 2, {{1, 1.0, 0.7, 1.35, 1.0}, {3, 1.0, 1.0, 1.0, 0.0}});
  Add_Lkom(c1, {{11, 0, 1.0, 1.35, 1.35}, {13, 0, 1.0, 1.0, 1.0}});
  // Mode 0 writes every object of the list, here 7 and 8 of kind 4. Mode 2 writes only the
  // explicit list, and mode 1, used by check 5, writes none.
  c1->selection[0] = 0;
  c1->selection[1] = 2;
  c1->explicit_list[1] = static_cast<int*>(std::malloc(3 * sizeof(int)));
  // The first element is the number of entries that follow. Object 23 is in the table but not in
  // this list, so it is not written.
  c1->explicit_list[1][0] = 2, c1->explicit_list[1][1] = 21, c1->explicit_list[1][2] = 22;
  // Check 2 has a combination but flags 0, and check 3 is active but has neither combinations nor
  // rules; neither appears in any expected block.
  Add_Lkom(New_Check(2, t31, 0, "inaktiv"), {{11, 0, 1, 1, 1}});
  New_Check(3, t31, 1, "leer");
  Add_Lkom(New_Check(4, t55, 1, "nichtlinear"), {{14, 0, 1.0, 1.0, 1.0}});
  NachweisNode* c5 = New_Check(5, t31, 1, "nur Extremierung");
  c5->selection[0] = c5->selection[1] = 1;
  Add_Extr(c5, 1, 4, {{12, 1.0, 1.0, 1.5, 0.0}});

  // After number and type, the head counts rules, combinations and objects: 1, 1 and 4 here, the 4
  // being 7, 8, 21 and 22.
  const std::string check1 = " 1 31 1 1 4 '" + Padded("Biegung", 50) + "' 0 /\n /\n 10 20 30 /\n";
  // In 257 the 256 comes from the line for action 3, the accidental one. The rule of check 5 names
  // only load case 12 and carries no situation bit.
  const std::string rule1 = "    1 257 2 '" + Padded("E", 30) + "' /\n"
                            "        1 1.000000 0.700000 1.350000 1.000000 /\n"
                            "        3 1.000000 1.000000 1.000000 0.000000 /\n";
  const std::string lkom1 = "    1 256 2 '" + Padded("LK", 30) + "' /\n"
                            "        11 1.000000 1.350000 /\n"
                            "        13 1.000000 1.000000 /\n";
  const std::string objects1 = "    7 4 /\n    8 4 /\n    21 5 /\n    22 5 /\n";
  const std::string check4 = " 4 55 0 1 0 '" + Padded("nichtlinear", 50) + "' 0 /\n /\n /\n"
                             "    1 512 1 '" + Padded("LK", 30) + "' /\n        14 1.000000 1.000000 /\n";
  const std::string check5 = " 5 31 1 0 0 '" + Padded("nur Extremierung", 50) + "' 0 /\n /\n 0 0 0 /\n"
                             "    1 16 1 '" + Padded("E", 30) + "' /\n        12 1.000000 1.000000 1.500000 0.000000 /\n";
  // With the envelope switch off, check 1 keeps its combination but its rule count falls from 1 to
  // 0, and check 5, which has only a rule, drops out entirely.
  struct Case {
    int linear, nonlinear, envelopes;
    std::string expected;
  } cases[] = {
      {1, 0, 1, "\n#NACHWEISE\n" + check1 + rule1 + lkom1 + objects1 + check5 + " 0 /\n"},
      {1, 1, 1, "\n#NACHWEISE\n" + check1 + rule1 + lkom1 + objects1 + check4 + check5 + " 0 /\n"},
      {0, 1, 0, "\n#NACHWEISE\n" + check4 + " 0 /\n"},
      {1, 0, 0,
       "\n#NACHWEISE\n" + std::string(" 1 31 0 1 4 '") + Padded("Biegung", 50) + "' 0 /\n /\n 10 20 30 /\n" + lkom1 +
           objects1 + " 0 /\n"},
  };
  for (const Case& c : cases) {
    Set_Nachweis_Envelope_Switch(c.envelopes);
    EXPECT_EQ(zktest::visible(zktest::capture([&](FILE* f) {
                EXPECT_EQ(Write_NACHWEISE_Block_Default(f, c.linear, c.nonlinear), 1);
              })),
              zktest::visible(c.expected))
        << c.linear << c.nonlinear << c.envelopes;
  }
  // The switch and the object tables outlast the test, so the switch is turned on again and both
  // tables are emptied.
  Set_Nachweis_Envelope_Switch(1);
  Init_Object_Table(4, 0);
  Init_Object_Table(5, 0);
}
