// The check module's model: creation and release, sorting, counts and
// lookups, renumbering, settings, the combination warning, the editor
// buttons and the material-factor file.
#include "stelvo/nachweise/nachweis_module.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/window/message.h"
#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise_dialoge/nachweis_installation.h"
#include "stelvo/zelkextr/check_module.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

// Builds checks and their records through the module's own calls, changes them, and reads them
// back through heads, tails, counters and settings. Type looks a number up before it appends a
// record, so checks made with one number share one type, and a field set through one of them holds
// for the others. The lists and settings belong to the process: the fixture Model clears them
// around each of its tests, while the NachweisSettings and LkomLimits tests stand outside it and
// reset what they change at their end.
NachweisTyp* Type(int number) {
  NachweisTyp* t = Find_Nachweis_Typ(number);
  if (!t && (t = Append_Nachweis_Typ())) t->number = number;
  return t;
}

// The default flag is the bit that the active counts look at, so a check is active unless a test
// passes other flags. The type record is made on first use, which is why tests can write to
// c->type straight after this call.
NachweisNode* Check(int number, int type = 1, uint32_t flags = 1) {
  NachweisNode* c = Create_NachweisNode();
  if (!c) return nullptr;
  c->number = number;
  c->type = Type(type);
  c->flags = flags;
  return c;
}

// The numbers of a list from head to tail, checked against the walk back
// from the tail.
template <typename T>
std::vector<int> Numbers(T* head, T* tail) {
  std::vector<int> forward, backward;
  for (T* r = head; r; r = r->next) forward.push_back(r->number);
  // Inserting at the front turns the backward walk round: 3, 2, 1 read from the tail becomes {1,
  // 2, 3}. A stale prev link or tail after a release therefore shows up as a difference, even when
  // the forward walk looks right.
  for (T* r = tail; r; r = r->prev) backward.insert(backward.begin(), r->number);
  EXPECT_EQ(forward, backward) << "links differ between the two directions";
  return forward;
}

std::vector<int> Check_Numbers() { return Numbers(First_Nachweis(), Last_Nachweis()); }

class Model : public ::testing::Test {
 protected:
  // Type reuses a record that already has the number, so a type left by an earlier test would
  // bring its calc_mode and classes into this one.
  void SetUp() override { Free_Nachweis_Types(); }
  void TearDown() override {
    Free_Nachweis_Types();
    // The envelope test changes the module flags and auto_envelopes; left in place, they would
    // reach the settings test, which expects flags of 31 at its start.
    Reset_Nachweis_Settings();
  }
};

}  // namespace

TEST_F(Model, CreationAndReleaseKeepCountsHeadsAndTails) {
  // Steps on one check: a appends an envelope rule, p prepends one, l adds a
  // combination, g a generation rule; digits free the rule, combination or
  // generation rule at that place (e0 e1 ..., l0 ..., g0 ...).
  struct Case {
    const char* steps;
    std::vector<int> extr, lkom, gen;  // numbers left, in order
  } cases[] = {
      {"a1 a2 a3", {1, 2, 3}, {}, {}},
      {"a1 p2 p3", {3, 2, 1}, {}, {}},
      {"a1 a2 a3 e1", {1, 3}, {}, {}},
      {"a1 a2 a3 e0", {2, 3}, {}, {}},
      {"a1 a2 a3 e2", {1, 2}, {}, {}},
      {"a1 e0", {}, {}, {}},
      {"l1 l2 l3 L0 L1", {}, {2}, {}},
      {"g1 g2 g3 G2 G0", {}, {}, {2}},
      {"a1 l1 g1 p2 l2 g2 e1 L0 G1", {2}, {2}, {1}},
  };
  // In the last case the envelope rules grow to 1, then to 2, 1 by the prepend, and e1 takes the
  // second away, leaving {2}. L0 drops combination 1 and G1 drops generation rule 2, so the three
  // lists are shown to change independently of each other.
  for (const Case& c : cases) {
    NachweisNode* check = Check(1);
    ASSERT_NE(check, nullptr);
    std::string steps = c.steps;
    // A step is two characters and a blank, hence the stride of 3; the last step has no blank
    // after it. The condition amounts to i < size: "a1 e0" has 5 characters and gives i = 0 and 3.
    for (size_t i = 0; i + 1 < steps.size() + 1; i += 3) {
      const char op = steps[i];
      const int n = steps[i + 1] - '0';
      if (op == 'a' || op == 'p') {
        Extremierungsvorschrift* e =
            op == 'a' ? Append_Extremierungsvorschrift(check) : Prepend_Extremierungsvorschrift(check);
        ASSERT_NE(e, nullptr);
        // Free_Extr is handed the rule alone, so owner is its way back to the check whose list and
        // count have to change.
        EXPECT_EQ(e->owner, check);
        e->number = n;
        // Gives the rule a block of its own, so the release also runs on a record with memory
        // attached. The test never frees this block itself; that is left to the release of the
        // rule or of its check.
        e->lines = static_cast<Extremierungsfaktor*>(QMUCalloc(QMU_TAG, 2, sizeof(Extremierungsfaktor)));
        // Creating a record leaves the count alone, but releasing one lowers it: a1 a2 a3 e1
        // counts up to 3 here and has to end at 2. Without this line the count would no longer
        // match the list.
        check->n_extr++;
      } else if (op == 'l') {
        LastkollektivNode* l = Create_LastkollektivNode(check);
        ASSERT_NE(l, nullptr);
        l->number = n;
        check->n_lkom++;
      } else if (op == 'g') {
        Generierungsvorschrift* g = Create_Generierungsvorschrift(check);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->kind, 1);
        EXPECT_EQ(g->sw, 1);
        g->number = n;
        g->rows[1] = static_cast<Rule_Factor_Row*>(QMUCalloc(QMU_TAG, 1, sizeof(Rule_Factor_Row)));
        check->n_gen++;
      } else {
        // For a release the digit is a place counted from 0, not a record number: after a1 a2 a3,
        // e1 removes number 2. The walk stops at null if the list is shorter than that.
        auto nth = [n](auto* r) {
          for (int k = 0; k < n && r; ++k) r = r->next;
          return r;
        };
        // Upper-case L and G release because the lower-case letters already create; e has no such
        // clash, as envelope rules are made by a and p.
        if (op == 'e') Free_Extr(nth(check->extr_head));
        if (op == 'L') Free_LastkollektivNode(nth(check->lkom_head));
        if (op == 'G') Free_Generierungsvorschrift(nth(check->gen_head));
      }
    }
    EXPECT_EQ(Numbers(check->extr_head, check->extr_tail), c.extr) << c.steps;
    EXPECT_EQ(Numbers(check->lkom_head, check->lkom_tail), c.lkom) << c.steps;
    EXPECT_EQ(Numbers(check->gen_head, check->gen_tail), c.gen) << c.steps;
    EXPECT_EQ(check->n_extr, static_cast<int>(c.extr.size())) << c.steps;
    EXPECT_EQ(check->n_lkom, static_cast<int>(c.lkom.size())) << c.steps;
    EXPECT_EQ(check->n_gen, static_cast<int>(c.gen.size())) << c.steps;
    // Some cases still have records attached here, so this covers the release of a filled check as
    // well as an empty one, and gives the next case an empty list.
    Free_All_Nachweise();
    EXPECT_EQ(First_Nachweis(), nullptr);
    EXPECT_EQ(Last_Nachweis(), nullptr);
  }
}

TEST_F(Model, NewRecordsStartBlankAndEmpty) {
  NachweisNode* c = Create_NachweisNode();
  ASSERT_NE(c, nullptr);
  // A new name is filled with blanks to its fixed width, 50 for a check and 30 for a rule. Its
  // length is therefore never 0, and a test for an unnamed record has to look for blanks.
  EXPECT_EQ(std::string(c->name), std::string(50, ' '));
  EXPECT_EQ(c->number, 0);
  EXPECT_EQ(c->tree_flags, 2);
  EXPECT_EQ(c->n_extr + c->n_lkom + c->n_gen, 0);
  EXPECT_EQ(c->type, nullptr);
  Extremierungsvorschrift* e = Append_Extremierungsvorschrift(c);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::string(e->name), std::string(30, ' '));
  EXPECT_EQ(c->n_extr, 0);  // the caller counts
  // A free rule without its check is still freed, after a console line.
  Extremierungsvorschrift* orphan = Append_Extremierungsvorschrift(c);
  ASSERT_NE(orphan, nullptr);
  // Takes the second rule out of the list by hand. If e or the tail still pointed to it,
  // Free_All_Nachweise would come upon the rule again after Free_Extr had released it.
  c->extr_tail = e;
  e->next = nullptr;
  orphan->owner = nullptr;
  orphan->prev = nullptr;
  testing::internal::CaptureStdout();
  Free_Extr(orphan);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Free_Extr: keine Nachweiszuordnung\n");
  // A list and a comment hang on the check from here on, so the release below has to cope with a
  // check that carries both.
  c->explicit_list[1] = static_cast<int*>(QMUCalloc(QMU_TAG, 3, sizeof(int)));
  c->comment = static_cast<char*>(QMUCalloc(QMU_TAG, 10, 1));
  // The current records are bare pointers to list members. Releasing the lists has to null them
  // too, or the next user of the current check would read freed memory.
  Nachweis_Current_Records()->check = c;
  Nachweis_Current_Records()->extr = e;
  Free_All_Nachweise();
  EXPECT_EQ(Nachweis_Current_Records()->check, nullptr);
  EXPECT_EQ(Nachweis_Current_Records()->extr, nullptr);
}

TEST_F(Model, SortingByNumbers) {
  struct Case {
    std::vector<int> in, out;
  } cases[] = {
      {{3, 1, 2}, {1, 2, 3}},
      {{5, 5, 5}, {5, 5, 5}},
      {{4, 3, 2, 1}, {1, 2, 3, 4}},
      {{1}, {1}},
      {{}, {}},
      {{2, 1, 2, 1}, {1, 1, 2, 2}},
  };
  for (const Case& c : cases) {
    Free_All_Nachweise();
    for (int n : c.in) Check(n);
    // Records of equal numbers keep their order: mark them by their data.
    int k = 0;
    for (NachweisNode* n = First_Nachweis(); n; n = n->next) n->data[0] = k++;
    Sort_Nachweise();
    EXPECT_EQ(Check_Numbers(), c.out);
    // Only with equal numbers do the marks have to read 0, 1, 2 again. For {3, 1, 2} the sort
    // moves them along with their records to 1, 2, 0, so there the numbers alone are compared.
    if (c.in == std::vector<int>{5, 5, 5}) {
      k = 0;
      for (NachweisNode* n = First_Nachweis(); n; n = n->next) EXPECT_EQ(n->data[0], k++);
    }
    // Made only after the check list has been compared, since number 99 would otherwise appear in
    // it. Its two record lists are filled in the unsorted input order.
    NachweisNode* check = Check(99);
    for (int n : c.in) {
      Append_Extremierungsvorschrift(check)->number = n;
      Create_LastkollektivNode(check)->number = n;
    }
    // The sort takes the addresses of both ends because either can change: {3, 1, 2} starts with
    // head 3 and tail 2 and ends with head 1 and tail 3. For the empty input both stay null.
    Sort_Extremierungsvorschriften(&check->extr_head, &check->extr_tail);
    Sort_LastkollektivNodes(&check->lkom_head, &check->lkom_tail);
    EXPECT_EQ(Numbers(check->extr_head, check->extr_tail), c.out);
    EXPECT_EQ(Numbers(check->lkom_head, check->lkom_tail), c.out);
  }
}

TEST_F(Model, CountsAndLookups) {
  EXPECT_EQ(Count_Nachweise_Module(), 0);
  EXPECT_EQ(Count_Active_Nachweise_Of_Type(31), 0);
  NachweisNode* a = Check(1, 31, 0x1);
  Check(2, 31, 0x3);
  Check(3, 31, 0x2);  // another flag bit only: inactive
  Check(4, 41, 0x1);
  NachweisNode* none = Check(5, 31, 0x0);
  // The counts by type and by calculation mode must step over a check whose type is null, while
  // the plain count still includes it.
  none->type = nullptr;
  EXPECT_EQ(Count_Nachweise_Module(), 5);
  // Bit 0 decides: flags 0x1, 0x3 and 0x1 count, 0x2 and 0x0 do not, which makes 3 of the 5
  // checks. Two of those three have type 31.
  EXPECT_EQ(Count_Active_Nachweise(), 3);
  EXPECT_EQ(Count_Active_Nachweise_Of_Type(31), 2);
  EXPECT_EQ(Count_Active_Nachweise_Of_Type(41), 1);
  EXPECT_EQ(Count_Active_Nachweise_Of_Type(1), 0);

  NachweisNode stranger = {};
  EXPECT_EQ(Index_Of_Nachweis(a), 0);
  // A record that is not in the list gives 0, the same as the first check, so a result of 0 does
  // not prove that the check was found.
  EXPECT_EQ(Index_Of_Nachweis(&stranger), 0);
  EXPECT_EQ(Index_Of_Nachweis(none), 4);

  EXPECT_EQ(Max_Generierungsvorschrift_Number(nullptr), 0);
  EXPECT_EQ(Max_Generierungsvorschrift_Number(a), 0);
  // The largest number stands in the middle, so taking the first or the last rule's number would
  // not pass.
  for (int n : {4, 9, 2}) Create_Generierungsvorschrift(a)->number = n;
  EXPECT_EQ(Max_Generierungsvorschrift_Number(a), 9);

  // Mode 1 counts as linear, 2 as nonlinear and 3 as both. The active flag plays no part: check 3
  // is inactive but is among the three of type 31. Type 41 adds one to each side and type 51 one
  // to the nonlinear side, giving 4 and 2.
  Type(31)->calc_mode = 1;
  Type(41)->calc_mode = 3;
  Check(6, 51)->type->calc_mode = 2;
  int linear = -1, nonlinear = -1;
  Count_Nachweise_By_Calc_Mode(&linear, &nonlinear);
  EXPECT_EQ(linear, 3 + 1);  // three checks of type 31 (one has no type), one of 41
  EXPECT_EQ(nonlinear, 1 + 1);
}

TEST_F(Model, AutomaticEnvelopeRulesCondition) {
  struct Case {
    // The first row meets every condition and each later row changes one value of it, so a wrong
    // result points to a single condition. Flags of 31 lack only the bit 32. Calculation mode 3
    // still gives 1 while mode 2 gives 0, so the linear part is what matters. The types 43, 81, 82
    // and 224 are excluded by number.
    int flags, limit_state, rule, calc, number, auto_word, want;
  } cases[] = {
      {32, 1, 2, 1, 31, 1, 1},   {31, 1, 2, 1, 31, 1, 0},  {32, 2, 2, 1, 31, 1, 0},
      {32, 1, 1, 1, 31, 1, 0},   {32, 1, 2, 2, 31, 1, 0},  {32, 1, 2, 3, 31, 1, 1},
      {32, 1, 2, 1, 43, 1, 0},   {32, 1, 2, 1, 81, 1, 0},  {32, 1, 2, 1, 82, 1, 0},
      {32, 1, 2, 1, 224, 1, 0},  {32, 1, 2, 1, 31, 0, 0},
  };
  for (const Case& c : cases) {
    Free_Nachweis_Types();
    NachweisNode* check = Check(1, c.number);
    check->type->limit_state_class = c.limit_state;
    check->type->rule_class = c.rule;
    check->type->calc_mode = c.calc;
    Set_Nachweis_Module_Flags(c.flags);
    Nachweis_Module_Params()->auto_envelopes = c.auto_word;
    EXPECT_EQ(Uses_Auto_Extremierungen(check), c.want) << c.flags << " " << c.number << " " << c.calc;
  }
  EXPECT_EQ(Uses_Auto_Extremierungen(nullptr), 0);
}

TEST_F(Model, RenumberingExchangesTwoNumbers) {
  NachweisNode* c = Check(1, 7);
  c->type->n_lists = 2;
  // The type tells which kind of object each list names. List 0 is of kind 4 and list 1 of kind 5,
  // so calls for kind 4 must leave list 1 alone even though it holds the same numbers.
  c->type->object_kind[0] = 4;
  c->type->object_kind[1] = 5;
  auto list = [](std::vector<int> v) {
    // The first element holds the count and the numbers follow, hence one element more: {3, 5, 7,
    // 3} is stored as 4, 3, 5, 7, 3.
    int* l = static_cast<int*>(QMUCalloc(QMU_TAG, static_cast<int>(v.size()) + 1, sizeof(int)));
    l[0] = static_cast<int>(v.size());
    for (size_t i = 0; i < v.size(); ++i) l[i + 1] = v[i];
    return l;
  };
  c->selection[0] = 2;
  c->explicit_list[0] = list({3, 5, 7, 3});
  c->selection[1] = 2;
  c->explicit_list[1] = list({3, 5});  // other kind
  NachweisNode* d = Check(2, 7);
  d->selection[0] = 0;  // all objects: the list is not touched
  d->explicit_list[0] = list({3, 5});
  // An exchange takes three calls. Done naively, 3 to 5 turns {3, 5, 7, 3} into {5, 5, 7, 5}, and
  // 5 to 3 then makes it {3, 3, 7, 3}. The entries changed by the first call must therefore stay
  // out of reach of the second, until the call with 1 as third argument ends the exchange. The
  // result is {5, 3, 7, 5}.
  Renumber_Object_References(3, 5, 0, 4);
  Renumber_Object_References(5, 3, 0, 4);
  Renumber_Object_References(0, 0, 1, 4);
  auto numbers = [](const int* l) { return std::vector<int>(l + 1, l + 1 + l[0]); };
  EXPECT_EQ(numbers(c->explicit_list[0]), (std::vector<int>{5, 3, 7, 5}));
  EXPECT_EQ(numbers(c->explicit_list[1]), (std::vector<int>{3, 5}));
  EXPECT_EQ(numbers(d->explicit_list[0]), (std::vector<int>{3, 5}));
  // A negative kind takes every list in mode 2.
  Renumber_Object_References(7, 8, 0, -1);
  Renumber_Object_References(0, 0, 1, -1);
  EXPECT_EQ(numbers(c->explicit_list[0]), (std::vector<int>{5, 3, 8, 5}));
}

TEST(LkomLimits, Normalisation) {
  struct Case {
    // The limits depend on each other in order. In the last row the third stays 30 as it is below
    // 50, the immediate one falls from 40 to 30, and only then is the rule limit raised from 20 to
    // 30. Compared with the immediate limit as passed in, it would have become 40.
    int in[4], out[4];  // rule, generation, third, immediate
  } cases[] = {
      {{5000, 5000, 1000, 100}, {5000, 5000, 1000, 100}},
      {{50, 5000, 1000, 100}, {100, 5000, 1000, 100}},     // a positive rule limit below d is raised
      {{0, 5000, 1000, 100}, {0, 5000, 1000, 100}},        // zero is kept
      {{-1, 5000, 1000, 100}, {-1, 5000, 1000, 100}},      // a negative one too
      {{5000, 800, 1000, 100}, {5000, 800, 800, 100}},     // third at most the generation limit
      {{5000, 50, 1000, 100}, {5000, 50, 50, 50}},         // immediate at most the third
      {{20, 50, 30, 40}, {30, 50, 30, 30}},
  };
  for (const Case& c : cases) {
    Set_Lkom_Limits(c.in[0], c.in[1], c.in[2], c.in[3]);
    int out[4];
    Get_Lkom_Limits(&out[0], &out[1], &out[2], &out[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], c.out[i]) << c.in[0] << " " << c.in[1] << " " << c.in[2] << " " << c.in[3] << " [" << i << "]";
  }
  Get_Lkom_Limits(nullptr, nullptr, nullptr, nullptr);  // no outputs wanted
  Reset_Lkom_Limits();
}

TEST(NachweisSettings, RecordRoundTripWithLongFileNames) {
  // Holds the settings found at the start; the last line writes them back, as they are shared by
  // the whole process. The values checked here are the defaults, so this test relies on earlier
  // ones having cleaned up.
  Nachweis_Module_Settings saved;
  ASSERT_EQ(Get_Nachweis_Module_Settings(&saved), 1);
  EXPECT_EQ(saved.flags, 31);
  EXPECT_STREQ(saved.def_file, "nachweis.def");
  EXPECT_STREQ(saved.val_file, "nachweis.val");
  EXPECT_STREQ(saved.help_key, "XNCHW_GLOBAL");
  EXPECT_EQ(saved.warning_limit, -1);
  EXPECT_EQ(saved.envelope_switch, 1);
  EXPECT_EQ(saved.generation_defaults[3], 1);
  EXPECT_EQ(saved.generation_defaults[4], 1);

  Nachweis_Module_Settings r = {};
  r.flags = 7;
  // These four already satisfy the order that Set_Lkom_Limits enforces, so they come back
  // unchanged and can be compared one by one below.
  r.limits[0] = 5000;
  r.limits[1] = 5000;
  r.limits[2] = 1000;
  r.limits[3] = 100;
  r.hook_a = 3;
  for (int i = 0; i < 5; ++i) r.generation_defaults[i] = i % 2;
  r.hook_b = 1;
  const std::string def = "/a/" + std::string(196, 'd') + ".DEF";  // 200 characters
  const std::string val = "/b/" + std::string(196, 'v') + ".VAL";
  // snprintf cuts a name that does not fit without failing. The comparisons with the full strings
  // below would reveal such a cut.
  snprintf(r.def_file, sizeof r.def_file, "%s", def.c_str());
  snprintf(r.val_file, sizeof r.val_file, "%s", val.c_str());
  r.envelope_switch = 0;
  snprintf(r.help_key, sizeof r.help_key, "%s", "XHILFE");
  r.warning_limit = 250;
  snprintf(r.program_name, sizeof r.program_name, "%s", "STELVO");
  ASSERT_EQ(Set_Nachweis_Module_Settings(&r), 1);
  EXPECT_EQ(std::string(Nachweis_Def_File()), def);

  Nachweis_Module_Settings back;
  ASSERT_EQ(Get_Nachweis_Module_Settings(&back), 1);
  EXPECT_EQ(back.flags, 7);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(back.limits[i], r.limits[i]);
  EXPECT_EQ(back.hook_a, 3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(back.generation_defaults[i], i % 2);
  EXPECT_EQ(back.hook_b, 1);
  EXPECT_EQ(std::string(back.def_file), def);
  EXPECT_EQ(std::string(back.val_file), val);
  EXPECT_EQ(back.envelope_switch, 0);
  EXPECT_STREQ(back.help_key, "XHILFE");
  EXPECT_EQ(back.warning_limit, 250);
  EXPECT_STREQ(back.program_name, "STELVO");
  EXPECT_EQ(Get_Nachweis_Module_Settings(nullptr), 0);
  EXPECT_EQ(Set_Nachweis_Module_Settings(nullptr), 0);

  // A null name brings back the default file name, not the one that was set before.
  Set_Nachweis_Def_File(nullptr);
  EXPECT_STREQ(Nachweis_Def_File(), "nachweis.def");
  ASSERT_EQ(Set_Nachweis_Module_Settings(&saved), 1);
}

TEST(NachweisSettings, PredicatesOfActionAndFolderCodes) {
  for (int code = 100; code <= 130; ++code) {
    const bool lastfall = code == 110 || code == 111 || code == 115 || code == 118 || code == 119 ||
                          code == 120 || code == 121;
    EXPECT_EQ(Is_Lastfall_Action_Code(code), lastfall ? 1 : 0) << code;
    // The two codes that name a situation are also action codes: 119 gives 2 and 120 gives 1, and
    // the other codes in the range give 0.
    EXPECT_EQ(Situation_Of_Folder_Code(code), code == 119 ? 2 : code == 120 ? 1 : 0) << code;
  }
  ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
  Set_Selection_Situation(2);
  EXPECT_EQ(Selection_Situation(), 0);
  ::setenv("QMU_CUROB_APPLICATION_NUMBER", "114", 1);
  Set_Selection_Situation(2);
  EXPECT_EQ(Selection_Situation(), 2);
  ::setenv("QMU_CUROB_APPLICATION_NUMBER", "81", 1);
  // The value 1 is not taken under application 81, and the 2 set under 114 is still there. This
  // step therefore depends on the one before it.
  Set_Selection_Situation(1);
  EXPECT_EQ(Selection_Situation(), 2);
  ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
}

TEST(NachweisSettings, FifthEditorButtonIsIgnored) {
  Install_Nachweis_Module();
  const Check_Module_Ops* ops = Get_Check_Module();
  ASSERT_NE(ops->add_editor_button, nullptr);
  // Buttons may already be there from earlier in the process, so only the free places up to 4 are
  // filled.
  const int before = Count_Nachweis_Editor_Buttons();
  for (int i = before; i < 4; ++i) EXPECT_EQ(ops->add_editor_button("knopf.bmp", "Hilfe", nullptr), 1);
  const std::string long_tip(100, 't');
  EXPECT_EQ(ops->add_editor_button("fuenf.bmp", long_tip.c_str(), nullptr), 0);
  EXPECT_EQ(Count_Nachweis_Editor_Buttons(), 4);
  // The refused button must not have replaced one of the four that were there.
  for (int i = 0; i < 4; ++i) EXPECT_STRNE(Nachweis_Editor_Buttons()[i].picture, "fuenf.bmp");
  ops->set_def_file("NACH0081.DEF");
  EXPECT_STREQ(Nachweis_Def_File(), "NACH0081.DEF");
  Set_Nachweis_Def_File(nullptr);
  Install_Check_Module(nullptr);
}

TEST_F(Model, CombinationWarningAtAndBelowItsLimit) {
  zktest::open_headless_screen();
  NachweisNode* a = Check(1);
  // No combination is linked to this check: the warning adds up the counts and does not walk the
  // list.
  a->n_lkom = 3;  // counts as written by the section
  NachweisNode* b = Check(2);
  Generierungsvorschrift* g = Create_Generierungsvorschrift(b);
  // A negative number is counted by its size, so -6 adds 6.
  g->generated = -6;  // a run stopped at the limit: six combinations
  b->n_gen = 1;
  NachweisNode* c = Check(3);
  Create_Generierungsvorschrift(c)->generated = 50;  // not counted: the check's count is 0
  // 3 + 1, 6 + 1, 0 + 1: 12 combinations.
  Set_Lkom_Warning_Limit(12, "STELVO");
  Warn_Lkom_Count();  // no script: a box would fail the run
  Set_Lkom_Warning_Limit(11, "STELVO");
  zktest::load_script("answer ok \"auf insgesamt 11. Es sind aktuell 12 Lastkollektive definiert.\"\n");
  Warn_Lkom_Count();
  EXPECT_EQ(zw::message_title(), "Warnung");
  EXPECT_EQ(zw::message_text(),
            "Das Programm STELVO beschränkt die mögliche Anzahl der Lastkollektive\n"
            "auf insgesamt 11. Es sind aktuell 12 Lastkollektive definiert.\n"
            "Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen\n"
            "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.");
  // No step left in the script means that the box did open and took the answer.
  EXPECT_FALSE(zw::script_active() && zw::peek_step());
  Set_Lkom_Warning_Limit(-1, "");
  // There are still 12 combinations, but -1 switches the limit off. A box would find no script to
  // answer it.
  Warn_Lkom_Count();
  Free_All_Nachweise();
  Set_Lkom_Warning_Limit(0, "STELVO");
  Warn_Lkom_Count();  // no check: nothing
  Set_Lkom_Warning_Limit(-1, "");
  zktest::close_headless_screen();
}

TEST(NachweisSettings, MaterialFactorFile) {
  char tmpl[] = "/tmp/zk_bop_XXXXXX";
  const std::string dir = ::mkdtemp(tmpl);
  const std::string prefix = dir + "/WAND1";
  const std::string file = prefix + "_BOP.EIN";
  // Leaves 27, with just the bit 4 off. That bit alone decides whether the file is written;
  // without it the call returns 0 and leaves nothing on disk.
  Set_Nachweis_Module_Flags(31 & ~4);
  EXPECT_EQ(Write_Bop_File(prefix.c_str()), 0);
  EXPECT_NE(::access(file.c_str(), F_OK), 0);
  Set_Nachweis_Module_Flags(31);
  ASSERT_EQ(Write_Bop_File(prefix.c_str()), 1);
  EXPECT_EQ(zktest::read_file(file), "V2\n 1.50  1.15  1.30  1.00  1.50  1.15  1.50  1.15\n");
  // A folder that cannot take the file: reported, not silent.
  EXPECT_EQ(Write_Bop_File((dir + "/fehlt/WAND1").c_str()), 0);
  // The file has to go first, as rmdir removes only an empty directory.
  std::remove(file.c_str());
  ::rmdir(dir.c_str());
}
