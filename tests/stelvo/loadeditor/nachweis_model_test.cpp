// Check model: creation, lists, walks and counts, forgetting targets, the
// text form and the default generator type with its line form.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/window/message.h"
#include "stelvo/zelkextr/einwirk_section.h"
#include "stelvo/zelkextr/lk_generator.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_parameter.h"
#include "stelvo/zelkextr/nachweis_text.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// A load model: actions 1 (kind 1) and 2 (kind 6); load cases 11 and 12 of
// action 1, 21 of action 2, and the imperfection 4 (number 50004).
struct Model {
  // Members are initialised in declaration order, so the list must come first and each action
  // before the load cases made under it.
  Einwirkungsgruppe* list = Create_Einwirkungsgruppe();
  Einwirkung* a1 = New_Einwirkung(list, 0, 1, 0, 1, 1, "G", 0, nullptr);
  Einwirkung* a2 = New_Einwirkung(list, 1, 6, 0, 2, 2, "A", 0, nullptr);
  Lastfall* lf11 = New_Lastfall(a1, 98, 11, 11, "LF11", 0, nullptr, nullptr);
  Lastfall* lf12 = New_Lastfall(a1, 98, 12, 12, "LF12", 0, nullptr, nullptr);
  Lastfall* lf21 = New_Lastfall(a2, 1, 21, 21, "LF21", 0, nullptr, nullptr);
  // The line form of generated combinations refers to this imperfection as -4; the reader test
  // expects -4 to resolve to number 50004.
  Lastfall* imp4 = New_Lastfall(a2, 1, 50004, 50004, "Imp", 0, nullptr, nullptr);
  // Freeing the list is the whole clean-up. Check lines hold plain pointers to these load cases,
  // so free the checks before the model goes out of scope.
  ~Model() { Free_Einwirkungsgruppe(list); }
};

// Runs a writer on a scratch stream and returns what it wrote. The writer is a plain function
// pointer taking an untyped object, which lets lambdas without captures serve for different types.
std::string Text_Of(void (*write)(FILE*, const void*), const void* object) {
  FILE* f = std::tmpfile();
  write(f, object);
  // The position after writing is the length of the output, so it has to be taken before the
  // rewind; afterwards it would be 0.
  std::string s(static_cast<size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  // A short read gives an empty string, so a comparison fails clearly instead of matching against
  // text filled up with zero bytes.
  if (!s.empty() && std::fread(&s[0], 1, s.size(), f) != s.size()) s.clear();
  std::fclose(f);
  return s;
}
// Returns an open stream that the caller closes. The text goes through fputs and would end at an
// embedded zero byte.
FILE* Stream_Of(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  return f;
}
// The lambda must stay without captures to convert to a function pointer; the list therefore
// travels through the void pointer and is cast back. The writer's result is checked here, so
// callers need only compare text.
std::string List_Text(const Nachweisgruppe* list) {
  return Text_Of([](FILE* f, const void* o) { EXPECT_EQ(1, Write_Nachweisgruppe_Text(f, static_cast<const Nachweisgruppe*>(o))); }, list);
}
std::string Generated_Text(const LastkollektivGruppe* group) {
  return Text_Of([](FILE* f, const void* o) {
    EXPECT_EQ(1, Write_Generated_Lastkollektive_Guarded(f, static_cast<const LastkollektivGruppe*>(o)));
  }, group);
}

// A generator type that counts releases of its parameters.
int freed_params = 0;
// Matches the `new int` that the tests pass as parameters; anything allocated in another way must
// not be given to this type.
void Count_Free(void* params, const LkGeneratorType*) {
  ++freed_params;
  delete static_cast<int*>(params);
}
// Carries just the id 7 and the release function; the other function slots are null.
const LkGeneratorType kCountingType = {7, nullptr, Count_Free, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0};
// Ids other than 7 go on to the regular lookup, so default groups can still be found while this
// resolver is installed.
const LkGeneratorType* Counting_Generator(int id) { return id == 7 ? &kCountingType : Get_Lkgruppe_Type(id); }

// A check with rules nested three deep (4/2/7), an own combination and a
// default group with two generated combinations, lines on the given targets.
Nachweis* Full_Check(Model& m, int id) {
  // The caller owns the result, either directly or by appending it to a list. It has eight lines:
  // one in the top rule, one in the middle, two in the deepest, two in the own combination and one
  // in each generated combination. Tests below count on m.lf11 appearing four times and m.lf12
  // twice, so a changed line here changes their numbers.
  Nachweis* check = Create_Nachweis(0, id, id, "Check", 30, nullptr);
  Extremierung* top = New_Extremierung(check, KIND_LASTFALL | EXTR_CODE_4, 4, 0, "top");
  Add_Extremierung_Line(top, KIND_LASTFALL, m.lf11, 1.35, 1.0, 0.7, 1.0);
  // A single value set away from its default, so that the round trip can prove that rule values
  // are kept. The middle rule gets none, which covers the case without values.
  top->values.ints[3] = 5;
  // The New_ functions attach to the check at once; a rule made with Create_ is loose until it is
  // added to its parent.
  Extremierung* mid = Create_Extremierung(KIND_LASTFALL, 2, 1, "mid");
  Add_Unterextremierung(top, mid);
  Add_Extremierung_Line(mid, KIND_LASTFALL, m.lf12, 1.5, 0.0, 0.6, 1.0);
  Extremierung* deep = Create_Extremierung(KIND_EINWIRKUNG | EXTR_KIND_1, 7, 2, "deep");
  Add_Unterextremierung(mid, deep);
  Add_Extremierung_Line(deep, KIND_EINWIRKUNG, m.a2, 1.0, 1.0, 0.5, 0.8);
  Add_Extremierung_Line(deep, KIND_LASTFALL, m.lf11, 1.1, 0.9, 0.5, 0.8);
  deep->values.doubles[9] = 2.5;
  Lastkollektiv* own = New_Lastkollektiv(check, KIND_LASTFALL, 12, 3, "own");
  Add_Lastkollektiv_Line(own, KIND_LASTFALL, m.lf11, 1.35, 1.0);
  Add_Lastkollektiv_Line(own, KIND_LASTFALL, m.lf21, 1.5, 0.7);
  // The group has number 3 and start value 40. Its two combinations take 40 and 41 as both number
  // and value, and the second has an empty name to cover that case in the text forms.
  LastkollektivGruppe* group = New_LastkollektivGruppe(check, 1, 3, 40, "BS-P", LKGEN_DEFAULT, nullptr);
  for (int k = 0; k < 2; ++k) {
    Lastkollektiv* c = Create_Lastkollektiv(KIND_LASTFALL, 40 + k, 40 + k, k ? "" : "LK 1");
    Add_Lastkollektiv_Line(c, KIND_LASTFALL, k ? m.lf12 : m.lf11, 1.35, 1.0);
    Add_Generated_Lastkollektiv(group, c);
  }
  return check;
}

// Every target of every line of the check, nested rules and generated
// combinations included.
void Collect_Rule(const Extremierung* rule, std::vector<const void*>& out) {
  // The rule's own lines come before those of its nested rules, and the recursion follows any
  // depth. Targets that occur more than once are kept, since the tests count occurrences.
  for (int i = 0; i < Count_Extremierung_Lines(rule); ++i) out.push_back(Get_Extremierung_Line(rule, i)->target);
  for (int i = 0; i < Count_Unterextremierungen(rule); ++i) Collect_Rule(Get_Unterextremierung(rule, i), out);
}
void Collect_Combination(const Lastkollektiv* c, std::vector<const void*>& out) {
  for (int i = 0; i < Count_Lastkollektiv_Lines(c); ++i) out.push_back(Get_Lastkollektiv_Line(c, i)->target);
}
// Walks the three places where a check holds lines: rules, own combinations and the generated
// combinations of its groups.
std::vector<const void*> Targets(Nachweis* check) {
  std::vector<const void*> out;
  for (int i = 0; i < Count_Extremierungen(check); ++i) Collect_Rule(Get_Extremierung(check, i), out);
  for (int i = 0; i < Count_Lastkollektive(check); ++i) Collect_Combination(Get_Lastkollektiv(check, i), out);
  for (int g = 0; g < Count_LastkollektivGruppen(check); ++g) {
    LastkollektivGruppe* group = Get_LastkollektivGruppe(check, g);
    for (int i = 0; i < Count_Gruppe_Lastkollektive(group); ++i)
      Collect_Combination(Get_Gruppe_Lastkollektiv(group, i), out);
  }
  return out;
}

// A list holding one full check over its own load model.
struct Listed {
  // The model is declared first because the check is built from it. On destruction the body frees
  // the list, and with it the check, before the model's own destructor frees the load cases the
  // lines point at.
  Model m;
  Nachweisgruppe* list = Create_Nachweisgruppe();
  Nachweis* check = Full_Check(m, 1);
  // From here the list owns the check; it must not be freed on its own as well.
  Listed() { Append_Nachweis(list, check); }
  ~Listed() { Free_Nachweisgruppe(list); }
};

TEST(CheckModel, CreationSetsFlagsAndAttachedData) {
  struct Case {
    // Creation adds the bit 0x10000000 to the given flags: 0 becomes 0x10000000, the inactive flag
    // gives 0x10001000, and a value that already has the bit stays as it is.
    int flags, expected;
  } cases[] = {{0, 0x10000000}, {NACHWEIS_INACTIVE, 0x10001000}, {0x10000004, 0x10000004}};
  for (const Case& c : cases) {
    Nachweis* check = Create_Nachweis(c.flags, 3, 1, "N", 17, nullptr);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->header.type, c.expected);
    ASSERT_NE(check->data, nullptr);  // made by the data type for the check's type
    EXPECT_EQ(check->data->type, 17);
    EXPECT_EQ(check->data->n_doubles, 10);
    EXPECT_EQ(check->data->n_ints, 10);
    EXPECT_EQ(Is_Nachweis_Active(check), !(c.flags & NACHWEIS_INACTIVE));
    Free_Nachweis(check);
  }
  Nachweisgruppe* list = Create_Nachweisgruppe();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->param_type_id, 0);
  ASSERT_NE(list->params, nullptr);
  EXPECT_EQ(static_cast<NachweisParameter*>(list->params)->para_2, Nachweis_Parameter_Defaults().para_2);
  LastkollektivGruppe* group = Create_LastkollektivGruppe(1, 0x10002, 5, "BS-T", LKGEN_DEFAULT, nullptr);
  ASSERT_NE(group, nullptr);
  EXPECT_NE(group->params, nullptr);  // the generator's New made the empty list
  // The envelope is a rule that repeats the group's number and name under its own type.
  EXPECT_EQ(group->envelope->header.type, EXTR_GRUPPE);
  EXPECT_EQ(group->envelope->header.id, 0x10002);
  EXPECT_STREQ(group->envelope->header.name, "BS-T");
  EXPECT_EQ(Get_Gruppe_Flags(group), LKGEN_GROUP_FLAGS);
  Free_LastkollektivGruppe(group);
  Free_Nachweisgruppe(list);
}

TEST(CheckModel, FailedCreationReleasesGivenParametersOnce) {
  const Check_Model_Resolvers resolvers = {nullptr, nullptr, Counting_Generator};
  // The resolvers are global, so the previous set is kept here and put back at the end; otherwise
  // later tests would look up the counting type.
  const Check_Model_Resolvers* previous = Install_Check_Model_Resolvers(&resolvers);
  freed_params = 0;
  // Without an owner the group cannot be made, yet the parameters have already been handed over.
  // The call releases them itself, so the caller must not delete them after a failure.
  EXPECT_EQ(New_LastkollektivGruppe(nullptr, 1, 1, 0, "g", 7, new int(3)), nullptr);
  EXPECT_EQ(freed_params, 1);
  // A group that lands keeps them until it is freed.
  Nachweis* check = Create_Nachweis(0, 1, 0, "N", 1, nullptr);
  LastkollektivGruppe* group = New_LastkollektivGruppe(check, 1, 1, 0, "g", 7, new int(3));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->owner, check);
  EXPECT_EQ(freed_params, 1);
  // Freeing the check releases its group and the group's parameters: the count goes from 1 to 2,
  // with the first release coming from the failed call above.
  Free_Nachweis(check);
  EXPECT_EQ(freed_params, 2);
  Install_Check_Model_Resolvers(previous);
}

TEST(CheckModel, ListAccessToleratesMissingOwnersAndBadIndices) {
  Nachweis* a = Create_Nachweis(0, 5, 2, "a", 1, nullptr);
  Nachweis* b = Create_Nachweis(0, 3, 1, "b", 1, nullptr);
  // A refused append does not take the check over; `a` still belongs to the test and goes into a
  // real list below.
  EXPECT_EQ(Append_Nachweis(nullptr, a), 0);
  EXPECT_EQ(Count_Nachweise(nullptr), 0);
  EXPECT_EQ(Get_Nachweis(nullptr, 0), nullptr);
  EXPECT_EQ(Index_Of_Nachweis(nullptr, a), -1);
  EXPECT_EQ(Count_Extremierungen(nullptr), 0);
  EXPECT_EQ(Get_Lastkollektiv(nullptr, 0), nullptr);
  EXPECT_EQ(Find_LastkollektivGruppe_By_Number(nullptr, 1), nullptr);
  Nachweisgruppe* list = Create_Nachweisgruppe();
  // Insert positions run from 0 to the count, so on an empty list position 1 is refused and 0
  // accepted.
  EXPECT_EQ(Insert_Nachweis(list, 1, a), 0);  // beyond the count
  EXPECT_EQ(Insert_Nachweis(list, 0, a), 1);
  EXPECT_EQ(Append_Nachweis(list, b), 1);
  EXPECT_EQ(Append_Nachweis(list, nullptr), 0);
  struct Index_Case {
    int index;
    bool valid;
  } cases[] = {{-1, false}, {0, true}, {1, true}, {2, false}};
  for (const Index_Case& c : cases) {
    EXPECT_EQ(Get_Nachweis(list, c.index) != nullptr, c.valid) << c.index;
    // Index 0 swaps with itself and index 1 exchanges the two checks, so the list is in the order
    // b, a after the loop.
    EXPECT_EQ(Swap_Nachweise(list, c.index, 0), c.valid ? 1 : 0) << c.index;
    // For valid indices 99 is used instead, so that no round takes a check out of the list and the
    // next rounds still find two.
    EXPECT_EQ(Remove_Nachweis_At(list, c.valid ? 99 : c.index), nullptr);
  }
  EXPECT_EQ(Find_Nachweis_By_Number(list, 3), b);
  EXPECT_EQ(Find_Nachweis_By_Index(list, 2), a);
  EXPECT_EQ(Find_Nachweis_By_Name(list, "b"), b);
  EXPECT_EQ(Find_Nachweis_By_Name(list, "B"), nullptr);
  // Both sort keys put b first: number 3 before 5, and index 1 before 2.
  Sort_Nachweise_By_Number(list);
  EXPECT_EQ(Get_Nachweis(list, 0), b);
  Sort_Nachweise_By_Index(list);
  EXPECT_EQ(Get_Nachweis(list, 0), b);
  EXPECT_EQ(Index_Of_Nachweis(list, a), 1);
  Free_Nachweisgruppe(list);
}

TEST(CheckModel, WalkRemovingEveryCheckEmptiesTheList) {
  Nachweisgruppe* list = Create_Nachweisgruppe();
  for (int i = 1; i <= 3; ++i) New_Nachweis(list, 0, i, i, "n", 1, nullptr);
  std::vector<int> seen;
  // Returning -1 asks the walk to remove the check just visited. The visited numbers are recorded
  // to show that none is skipped: after 1 is removed, 2 is the first entry, and stepping on by
  // position would miss it.
  auto drop = [](Nachweis* check, int*, void* user) {
    static_cast<std::vector<int>*>(user)->push_back(check->header.id);
    return -1;
  };
  EXPECT_EQ(For_Each_Nachweis(list, drop, &seen), -1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Count_Nachweise(list), 0);
  EXPECT_EQ(For_Each_Nachweis(list, drop, &seen), 0);  // nothing left to visit
  Free_Nachweisgruppe(list);
}

TEST(CheckModel, CountsByMaskAndPath) {
  Model m;
  Nachweis* check = Full_Check(m, 1);
  // Second top-level rule with three nested rules: two extra.
  Extremierung* wide = New_Extremierung(check, KIND_LASTFALL, 9, 4, "wide");
  for (int i = 0; i < 3; ++i) Add_Unterextremierung(wide, Create_Extremierung(KIND_LASTFALL, 20 + i, 0, "s"));
  struct Case {
    // Two top-level rules, one own combination and one group. Extra nested rules are those beyond
    // the first of a rule: `top` has one and adds nothing, `wide` has three and adds two. The mask
    // 0x1007 gives the sum 2 + 1 + 1 + 2 = 6.
    int mask, expected;
  } cases[] = {{COUNT_EXTREMIERUNGEN, 2}, {COUNT_LASTKOLLEKTIVE, 1}, {COUNT_GRUPPEN, 1},
               {COUNT_EXTRA_UNTER, 2},    {0x1007, 6},              {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(Count_Nachweis_Parts(check, c.mask), c.expected) << c.mask;
  Nachweisgruppe* list = Create_Nachweisgruppe();
  Append_Nachweis(list, check);
  Append_Nachweis(list, Full_Check(m, 2));
  // The first check gives 2 rules and 2 extra ones, the second 1 rule and no extra: 5 together.
  // Each check has two generated combinations, which makes the 4 below.
  EXPECT_EQ(Count_Nachweisgruppe_Parts(list, COUNT_EXTREMIERUNGEN | COUNT_EXTRA_UNTER), 5);
  EXPECT_EQ(Count_Nachweisgruppe_Generated_Lastkollektive(list), 4);

  char path[32];
  Extremierung* top = Get_Extremierung(check, 0);
  Extremierung* deep = Get_Unterextremierung(Get_Unterextremierung(top, 0), 0);
  // The path names the rules from the outermost inwards, although the call gets the innermost one.
  EXPECT_STREQ(Format_Extremierung_Path(path, sizeof path, deep), "4/2/7");
  EXPECT_STREQ(Format_Extremierung_Path(path, sizeof path, top), "4");
  EXPECT_STREQ(Format_Extremierung_Path(path, sizeof path, nullptr), "");
  // Four bytes hold three characters and the terminator.
  EXPECT_STREQ(Format_Extremierung_Path(path, 4, deep), "4/2");  // cut to the buffer
  Free_Nachweisgruppe(list);
}

TEST(CheckModel, CopyOfCombinationAndLineRemoval) {
  Model m;
  Nachweis* check = Full_Check(m, 1);
  Lastkollektiv* own = Get_Lastkollektiv(check, 0);
  own->values.ints[0] = 9;
  Lastkollektiv* copy = Copy_Lastkollektiv(own);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->header.type, own->header.type);
  EXPECT_EQ(copy->header.id, 12);
  EXPECT_EQ(copy->header.value, 3);
  EXPECT_STREQ(copy->header.name, "own");
  // The copy names the same owner, but this test still frees it separately from the check.
  EXPECT_EQ(copy->owner, check);
  EXPECT_EQ(copy->values.ints[0], 9);
  ASSERT_EQ(Count_Lastkollektiv_Lines(copy), 2);
  EXPECT_EQ(Get_Lastkollektiv_Line(copy, 1)->target, m.lf21);
  EXPECT_DOUBLE_EQ(Get_Lastkollektiv_Line(copy, 1)->faktor2, 0.7);
  // The lines are objects of their own while their targets are shared, so changing a copied line
  // leaves the original alone.
  EXPECT_NE(Get_Lastkollektiv_Line(copy, 1), Get_Lastkollektiv_Line(own, 1));
  // A line the combination does not hold changes nothing.
  Remove_Lastkollektiv_Line(own, Get_Lastkollektiv_Line(copy, 0));
  EXPECT_EQ(Count_Lastkollektiv_Lines(own), 2);
  Remove_Lastkollektiv_Line(own, Get_Lastkollektiv_Line(own, 0));
  EXPECT_EQ(Count_Lastkollektiv_Lines(own), 1);
  EXPECT_EQ(Get_Lastkollektiv_Line(own, 0)->target, m.lf21);
  // A line without target makes the copy fail.
  Get_Lastkollektiv_Line(copy, 0)->target = nullptr;
  EXPECT_EQ(Copy_Lastkollektiv(copy), nullptr);
  Free_Lastkollektiv(copy);
  Free_Nachweis(check);
}

TEST(CheckModel, ForgettingATargetLeavesNoLinePointingAtIt) {
  Listed l;
  Model& m = l.m;
  Nachweis* check = l.check;
  const std::vector<const void*> before = Targets(check);
  // Found in the top rule, the deepest rule, the own combination and the first generated
  // combination, so each place that holds lines is covered.
  ASSERT_EQ(std::count(before.begin(), before.end(), m.lf11), 4);
  Forget_Target_In_Nachweisgruppe(l.list, m.lf11);
  const std::vector<const void*> after = Targets(check);
  EXPECT_EQ(std::count(after.begin(), after.end(), m.lf11), 0);
  // Eight lines become four: lines on the forgotten target are removed, not kept with a null
  // target.
  EXPECT_EQ(after.size(), before.size() - 4);  // the other lines stay
  EXPECT_EQ(std::count(after.begin(), after.end(), m.lf12), 2);
}

TEST(CheckModel, LoadCaseDroppedByTheLoadSectionIsForgotten) {
  Listed l;
  Model& m = l.m;
  // The section is written without load case 11, so reading it deletes it.
  const int at = Index_Of_Lastfall(m.a1, m.lf11);
  // Takes the load case out without freeing it; the same object is put back after the section is
  // written.
  Remove_Lastfall_At(m.a1, at);
  // The section functions receive just the stream and reach the model through these globals. The
  // current check list must be set as well, so that reading can drop the lines on a deleted load
  // case.
  Current_Einwirkungsgruppe = m.list;
  Current_Nachweisgruppe = l.list;
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_EINWIRK_2003(f), 1);
  std::rewind(f);
  // Back in the model but absent from the stream: the state in which reading has to delete it.
  Insert_Lastfall(m.a1, at, m.lf11);
  // The address is kept for comparison; the object is gone after the read and must not be
  // dereferenced.
  const void* gone = m.lf11;
  EXPECT_EQ(Read_EINWIRK_2003(f), 1);
  std::fclose(f);
  EXPECT_EQ(Find_Lastfall_By_Number(m.a1, 11), nullptr);
  const std::vector<const void*> after = Targets(l.check);
  EXPECT_EQ(std::count(after.begin(), after.end(), gone), 0);
  EXPECT_EQ(std::count(after.begin(), after.end(), m.lf12), 2);
  // The model and the list are freed when this test ends, so the globals must not go on pointing
  // at them.
  Current_Einwirkungsgruppe = nullptr;
  Current_Nachweisgruppe = nullptr;
}

TEST(CheckModelText, RoundTripKeepsNestedRulesValuesAndGroups) {
  Listed l;
  Model& m = l.m;
  Nachweisgruppe* list = l.list;
  Nachweis* check = l.check;
  check->data->ints[2] = 77;
  QMUParam_Set_Text(strdup("comment"), &check->header);
  // Writing, reading and writing again must give the same text, which also covers fields not
  // checked one by one below. The reader finds the targets in the given load model.
  const std::string text = List_Text(list);
  FILE* f = Stream_Of(text);
  Nachweisgruppe* read = Read_Nachweisgruppe_Text(f, m.list);
  std::fclose(f);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(List_Text(read), text);
  Nachweis* back = Get_Nachweis(read, 0);
  EXPECT_EQ(back->header.type, 0x10000000);
  EXPECT_STREQ(back->header.text, "comment");
  EXPECT_EQ(back->data->ints[2], 77);
  Extremierung* top = Get_Extremierung(back, 0);
  EXPECT_EQ(top->header.type, KIND_LASTFALL | EXTR_CODE_4);  // the mark is not kept
  EXPECT_EQ(top->values.ints[3], 5);
  EXPECT_EQ(top->owner, back);
  Extremierung* mid = Get_Unterextremierung(top, 0);
  EXPECT_FALSE(QMUParam_Values_Any(&mid->values));
  Extremierung* deep = Get_Unterextremierung(mid, 0);
  ASSERT_NE(deep, nullptr);
  // The link to the parent is set up again by the reader, as the owner links are.
  EXPECT_EQ(deep->parent, mid);
  EXPECT_DOUBLE_EQ(deep->values.doubles[9], 2.5);
  EXPECT_EQ(Get_Extremierung_Line(deep, 0)->target, m.a2);
  EXPECT_FLOAT_EQ(static_cast<float>(Get_Extremierung_Line(deep, 0)->psi_leit), 0.8f);
  LastkollektivGruppe* group = Get_LastkollektivGruppe(back, 0);
  EXPECT_EQ(group->owner, back);
  ASSERT_EQ(Count_Gruppe_Lastkollektive(group), 2);
  EXPECT_EQ(Get_Gruppe_Lastkollektiv(group, 1)->header.id, 41);
  EXPECT_EQ(Get_Lastkollektiv_Line(Get_Gruppe_Lastkollektiv(group, 1), 0)->target, m.lf12);
  // The read list points into the same load model, so it is freed before that model.
  Free_Nachweisgruppe(read);

  // Appending into an existing list.
  f = Stream_Of(text);
  // On success the given list itself comes back, with the read check added behind the one already
  // there.
  EXPECT_EQ(Read_Nachweisgruppe_Text_Into(f, m.list, list), list);
  std::fclose(f);
  EXPECT_EQ(Count_Nachweise(list), 2);
}

TEST(CheckModelText, OlderFormsSkippedAndBadLines) {
  Model m;
  // Without param type id: no list header, default parameters.
  FILE* f = Stream_Of("0\n");
  Nachweisgruppe* old = Read_Nachweisgruppe_Text(f, m.list);
  std::fclose(f);
  ASSERT_NE(old, nullptr);
  EXPECT_NE(old->params, nullptr);
  EXPECT_EQ(Count_Nachweise(old), 0);
  Free_Nachweisgruppe(old);

  // A check without group list ends after its combinations; a rule line on
  // the missing action 9 is skipped.
  const std::string head = "1\n0x0 1 \xAEN\xAF 0 0\n5\n";
  const std::string data = "0\n0\n0 0\n0 0\n";  // empty check data
  struct Case {
    const char* rule_line;
    bool reads;
    // In this form kind 1 means an action and 2 a load case. Action 9 is missing, so its line is
    // skipped and the one on load case 11 remains. Kind 3 is unknown and fails the whole read.
    // Action 2 exists and gives two lines.
    int lines;
  } cases[] = {{"1 9\n1 1 1 1\n", true, 1}, {"3 1\n1 1 1 1\n", false, 0}, {"1 2\n1 1 1 1\n", true, 2}};
  for (const Case& c : cases) {
    // The bytes AE and AF enclose names. A hex escape takes in all hex digits that follow, so a
    // name starting with 0-9 or a-f would need a split string literal; `N` and `r` end the escape.
    const std::string text = head + data + "1\n0x2 4 \xAEr\xAF 0 0\n2\n2 11\n1 1 1 1\n" + c.rule_line + "0\n";
    f = Stream_Of(text);
    Nachweisgruppe* list = Read_Nachweisgruppe_Text(f, m.list);
    std::fclose(f);
    ASSERT_EQ(list != nullptr, c.reads) << c.rule_line;
    if (!list) continue;
    Nachweis* check = Get_Nachweis(list, 0);
    // The text gives 0x0 as flags; the reader sets this one itself.
    EXPECT_EQ(check->header.type, NACHWEIS_GROUP_LIST);
    EXPECT_EQ(Count_Extremierung_Lines(Get_Extremierung(check, 0)), c.lines);
    Free_Nachweisgruppe(list);
  }
}

TEST(DefaultGenerator, LineFormCountAndFlags) {
  Model m;
  Nachweis* check = Full_Check(m, 1);
  LastkollektivGruppe* group = Get_LastkollektivGruppe(check, 0);
  // The bit 0x100000 is written as 256, so this type appears as 257 in the expected text, while a
  // plain load-case combination appears as 0.
  Get_Gruppe_Lastkollektiv(group, 0)->header.type = 0x100001;
  // Differs from the other factor to show the order in the line form: number, `faktor2`, then
  // `faktor`, here 11, 0.5 and 1.35.
  Get_Lastkollektiv_Line(Get_Gruppe_Lastkollektiv(group, 0), 0)->faktor2 = 0.5;
  EXPECT_EQ(Generated_Text(group),
            "2 /\n"
            "40 257 1 'LK 1' /\n11 0.500000 1.350000 /\n"
            "41 0 1 '' /\n12 1.000000 1.350000 /\n");
  EXPECT_EQ(Write_Generated_Lastkollektive_Guarded(nullptr, group), 0);
  // A type with a foreign id: the default functions must then report no combinations, even though
  // the group holds two.
  const LkGeneratorType other = {5, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0};
  EXPECT_EQ(Count_Default_Gruppe_Lastkollektive(group, &other), 0);
  EXPECT_EQ(Get_Default_Gruppe_Lastkollektiv(group, 0, &other), nullptr);
  EXPECT_EQ(Count_Default_Gruppe_Lastkollektive(group, Get_Default_Generator_Table()), 2);
  EXPECT_EQ(Get_Gruppe_Lastkollektiv(group, -1), nullptr);
  EXPECT_EQ(Find_Gruppe_Lastkollektiv(group, 41), Get_Gruppe_Lastkollektiv(group, 1));

  EXPECT_EQ(Find_Lkgruppe_Type(0), Find_Lkgruppe_Type(0));
  // The lookup, the table and the copy are three variants told apart by their flags: the lookup
  // gives the group flags, the table 0 and the copy 1.
  EXPECT_NE(Find_Lkgruppe_Type(0), Get_Default_Generator_Table());
  EXPECT_EQ(Find_Lkgruppe_Type(0)->Flags(group, Find_Lkgruppe_Type(0)), LKGEN_GROUP_FLAGS);
  EXPECT_EQ(Get_Default_Generator_Table()->Flags(group, nullptr), 0);
  EXPECT_EQ(Get_Default_Generator_Copy()->Flags(group, nullptr), 1);
  EXPECT_EQ(Get_Default_Generator_Copy(), Get_Default_Generator_Copy());
  EXPECT_EQ(Find_Lkgruppe_Type(3), nullptr);
  Free_Nachweis(check);
}

TEST(DefaultGenerator, ReaderBuildsCombinationsAndReportsFailures) {
  Model m;
  Nachweis* check = Create_Nachweis(0, 1, 0, "N", 1, nullptr);
  LastkollektivGruppe* group = New_LastkollektivGruppe(check, 1, 8, 100, "g", LKGEN_DEFAULT, nullptr);
  // Checks that extra blanks are accepted and that blanks at the end of a quoted name are dropped.
  FILE* f = Stream_Of(" 2 /\n    5 257 1 'Name  ' /\n        2 0.5 1.35 /\n"
                      "    6 0 2 'x' /\n        -4 1.0 1.1 /\n        12 0.9 1.0 /\n");
  Generated_List* list = Read_Generated_Lastkollektive(f, group, m.list);
  std::fclose(f);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(Count_Generated_List(list), 2);
  Lastkollektiv* first = Get_Generated_Lastkollektiv(list, 0);
  // 257 is 256 + 1 and comes back as the type bit together with the action kind, so the 2 in its
  // line is an action number.
  EXPECT_EQ(first->header.type, KIND_EINWIRKUNG | COMBI_TYPE6);
  EXPECT_STREQ(first->header.name, "Name");
  // Values are counted up from the group's start value: 100 for the first combination, 101 for the
  // second. They are independent of the numbers 5 and 6 in the text.
  EXPECT_EQ(first->header.value, 100);
  EXPECT_EQ(first->owner, check);
  EXPECT_EQ(first->group, group);
  EXPECT_EQ(Get_Lastkollektiv_Line(first, 0)->target, m.a2);
  EXPECT_FLOAT_EQ(static_cast<float>(Get_Lastkollektiv_Line(first, 0)->faktor2), 0.5f);
  EXPECT_FLOAT_EQ(static_cast<float>(Get_Lastkollektiv_Line(first, 0)->faktor), 1.35f);
  Lastkollektiv* second = Get_Generated_Lastkollektiv(list, 1);
  EXPECT_EQ(second->header.type, KIND_LASTFALL);
  EXPECT_EQ(second->header.value, 101);
  EXPECT_EQ(Get_Lastkollektiv_Line(second, 0)->target, m.imp4);
  EXPECT_EQ(Get_Lastkollektiv_Line(second, 1)->target, m.lf12);
  // The read list is released by the test; it is separate from the group, although its
  // combinations name that group.
  Free_Generated_List(list);

  // Each text breaks at a different depth. An unreadable head is reported by position, since its
  // number may be unknown; later errors name combination 5. The last three point at an action, a
  // load case and an imperfection that the model lacks.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {" 1 /\n 5 0 x\n", "Lesefehler: Lastkollektivgruppe 8: 1. Lastkollektiv."},
      {" 1 /\n 5 0 1 'a' /\n 11 x\n", "Lesefehler: Lastkollektivgruppe 8: Lastkollektiv 5."},
      {" 1 /\n 5 1 1 'a' /\n 3 1 1 /\n", "Fehler: Lastkollektivgruppe 8: Lastkollektiv 5: Einwirkung 3 existiert nicht."},
      {" 1 /\n 5 0 1 'a' /\n 13 1 1 /\n", "Fehler: Nachweis 8: Lastkollektiv 5: Lastfall 13 existiert nicht."},
      {" 1 /\n 5 0 1 'a' /\n -7 1 1 /\n", "Fehler: Nachweis 8: Lastkollektiv 5: Imperfektion -7 existiert nicht."},
  };
  for (const Case& c : cases) {
    // Clears the status line, so that a message left by the previous case cannot pass for this
    // one's.
    PrintMessage("");
    f = Stream_Of(c.text);
    EXPECT_EQ(Read_Generated_Lastkollektive(f, group, m.list), nullptr) << c.text;
    std::fclose(f);
    EXPECT_EQ(zw::status_line(), c.message);
  }
  Free_Nachweis(check);
}

}  // namespace
