// Reading the engine input back into a load model and a check list: the
// lines as the frame-analysis link writes them, a fixture with groups,
// parents, nested rules, value sets and check objects, and every failure
// with its message and what it leaves in the slots.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/window/message.h"
#include "stelvo/zelkextr/engine_input_read.h"
#include "stelvo/zelkextr/lk_generator.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_calc_type.h"
#include "stelvo/zelkextr/nachweis_visitor.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// A stream holding the text, rewound.
struct Input {
  // The stream belongs to this struct and is closed in its destructor, so an Input has to outlive
  // each read that works on its f.
  FILE* f;
  // A temporary file opens in binary update mode, so line ends and bytes such as 0x84 reach the
  // reader unchanged, and the file disappears once it is closed.
  explicit Input(const std::string& text) : f(std::tmpfile()) {
    std::fputs(text.c_str(), f);
    // Besides going back to the start, this is the positioning call that C demands between writing
    // to an update stream and reading from it.
    std::rewind(f);
  }
  ~Input() { std::fclose(f); }
};

// The data of the checks go first, while the list that leads to them still exists.
void Free_List(Nachweisgruppe* list) {
  Free_All_Nachweis_Data(list);
  Free_Nachweisgruppe(list);
}

// Check type 401 has a descriptor with three check objects and a result
// source without a whole-combination function; other types have none.
int Lastfall_Results(int, int, void*, Result_Matrix*) { return 0; }
const NachweisResultSource kSource = {3, Lastfall_Results, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// The position in this list is the index into extra_ints: object 3 uses slot 0, object 7 slot 1
// and object 9 slot 2.
const int kObjects[3] = {3, 7, 9};
const NachweisCalcType kDescriptor = {3, 0, 3, nullptr, kObjects, &kSource, nullptr, nullptr, 0, nullptr};
// Returning null for types other than 401 lets the tests use 402 for the path without a
// descriptor, where objects are not looked up and combinations get other numbers.
const int* Resolver(int check_type) { return check_type == 401 ? Nachweis_Calc_Type_Param(&kDescriptor) : nullptr; }

// The engine input of one check as the frame-analysis link writes it.
const char* const kLinkInput =
    "\nEINWIRK\n 1 /\n 1 1 0 1 'Lastkombinationen' /\n"
    "\nLOADCASES\n 2 /\n 1 0 1 2 'Kombination 1' 0 /\n 2 0 1 2 'Kombination 2' 0 /\n"
    "\n#NACHWEISE\n 12 401 0 0 2 'Gleiten' 1 /\n /\n 0 0 0 0 0 0 0 0 0 0 /\n"
    "65537 0 0 'GZ 1' /\n2 /\n"
    "    1 256 1 'Kombination 1/1' /\n        1 1.000000 1.000000 /\n"
    "    2 768 1 'Kombination 1/2' /\n        2 1.000000 1.000000 /\n"
    "    9 2 /\n    3 2 /\n 0 /\n";

// The negation of -2147483648 does not fit into a 32-bit int, so a reader that turns the sign
// round to look the number up would overflow. The expected message shows the number unchanged. In
// a generated group a negative number is an error here, unlike the -3 in an own combination of
// kChecks, whose line is just dropped.
TEST(EngineInputRead, GeneratedCombinationOnTheMostNegativeNumberIsRefused) {
  std::string text = kLinkInput;
  const std::string line = "        1 1.000000 1.000000 /";
  // Only the line of the first combination is changed, hence "Lastkollektiv 1" in the message.
  // Should kLinkInput lose that line, find yields npos and replace throws, so the test cannot pass
  // on unchanged input.
  text.replace(text.find(line), line.size(), "        -2147483648 1.000000 1.000000 /");
  Input in(text);
  Einwirkungsgruppe* model = nullptr;
  Nachweisgruppe* list = nullptr;
  // The load sections of this text are sound and the error comes late, in the check section; even
  // so the model is not handed out, because this call delivers both results or neither.
  EXPECT_EQ(Read_Engine_Input(in.f, &model, &list, Resolver), 0);
  EXPECT_EQ(model, nullptr);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(zw::status_line(), "Fehler: Nachweis 65537: Lastkollektiv 1: Imperfektion -2147483648 existiert nicht.");
}

// Follows one whole input through the combined reader: the action with its two load cases first,
// then the check whose generated combinations point back at those load cases.
TEST(EngineInputRead, LinkInputBuildsActionLoadCasesAndGeneratedGroup) {
  Input in(kLinkInput);
  Einwirkungsgruppe* model = nullptr;
  Nachweisgruppe* list = nullptr;
  ASSERT_EQ(Read_Engine_Input(in.f, &model, &list, Resolver), 1);

  ASSERT_EQ(Count_Einwirkungen(model), 1);
  const Einwirkung* action = Get_Einwirkung(model, 0);
  EXPECT_EQ(action->header.type, 1);
  // Without extended fields, kind and sub-kind follow from the second number of the action line: 1
  // gives kind 2 and sub-kind 1, as here, while the 0 of "Eigengewicht" further down gives kind 1.
  EXPECT_EQ(action->kind, 2);
  EXPECT_EQ(action->sub_kind, 1);
  EXPECT_EQ(action->header.id, 1);
  EXPECT_EQ(action->header.value, 1);
  EXPECT_STREQ(action->header.name, "Lastkombinationen");
  EXPECT_EQ(action->duration, 0);  // the slash ends the int list: no extended fields
  ASSERT_EQ(Count_Lastfaelle(action), 2);
  for (int k = 0; k < 2; ++k) {
    const Lastfall* lf = Get_Lastfall(action, k);
    // The second number of a load case line is its alternative group; 0 means that it belongs to
    // none and simply adds up.
    EXPECT_EQ(lf->header.type, LOAD_ADDITIVE);
    EXPECT_EQ(lf->header.id, k + 1);
    EXPECT_EQ(lf->header.value, k + 1);
    EXPECT_EQ(lf->owner, action);
    // The last number of the load case line names a load case group, and 0 stands for no group.
    EXPECT_EQ(lf->gruppe, nullptr);
  }

  ASSERT_EQ(Count_Nachweise(list), 1);
  Nachweis* check = Get_Nachweis(list, 0);
  EXPECT_EQ(check->header.id, 12);
  EXPECT_EQ(check->header.value, 1);
  // NACHWEIS_GROUP_LIST is masked out, so the comparison covers just the bits that say what the
  // check contains. The check line gives 0 rules, 0 own combinations and 1 group, which leaves the
  // group bit alone.
  EXPECT_EQ(check->header.type & ~NACHWEIS_GROUP_LIST, NACHWEIS_HAS_GRUPPEN);
  EXPECT_EQ(check->check_type, 401);
  ASSERT_EQ(Count_LastkollektivGruppen(check), 1);
  LastkollektivGruppe* group = Get_LastkollektivGruppe(check, 0);
  EXPECT_EQ(group->header.id, 65537);
  EXPECT_EQ(group->header.value, 1000000);  // type 401 numbers in the engine's own range
  EXPECT_EQ(group->owner, check);
  ASSERT_EQ(Count_Gruppe_Lastkollektive(group), 2);
  const Lastkollektiv* second = Get_Gruppe_Lastkollektiv(group, 1);
  // The flags 768 in the input are 0x300, that is 256 for COMBI_TYPE6 plus 512 for COMBI_TYPE7.
  EXPECT_EQ(second->header.type & (COMBI_TYPE6 | COMBI_TYPE7), COMBI_TYPE6 | COMBI_TYPE7);
  ASSERT_EQ(Count_Lastkollektiv_Lines(second), 1);
  // Load case numbers are resolved to pointers while reading, so a combination line refers to the
  // very object in the model and not to a copy.
  EXPECT_EQ(Get_Lastkollektiv_Line(second, 0)->target, Get_Lastfall(action, 1));
  // Objects 3 and 9 are the first and third of the descriptor's list.
  EXPECT_EQ(check->data->extra_ints[0], 1);
  EXPECT_EQ(check->data->extra_ints[1], 0);
  EXPECT_EQ(check->data->extra_ints[2], 1);
  // The list has to be freed before the model, since its combination lines point at load cases the
  // model owns.
  Free_List(list);
  Free_Einwirkungsgruppe(model);
}

// Actions with extended fields, groups with kinds and a parent, load cases
// with alternatives, groups, a placeholder, a skipped line and "ADDLOADS".
const char* const kLoadSections =
    "EINWIRK\n 3 /\n"
    " 1 0 0 0 'Eigengewicht   ' /\n"
    " 2 1 0 0 'Verkehr' 1 6 3 0x12 010 /\n"
    " 3 1 0 0 'Wind' 0 9 9 9 9 /\n"
    "LOADBOXES\n 3 /\n"
    " 1 7 2 0 'Alt A' /\n"
    " 2 8 2 1 'Nur mit' /\n"
    " 0 9 3 0 'Windgruppe' /\n"
    "LOADCASES\n 4 /\n"
    " 10 0 1 0 'G1' 0 /\n"
    " 20 2 2 0 'Q1' 1 /\n"
    " 99 0 0 0 'Platz' 0 /\n"
    " 98 0 -1 0 'Weg' 0 /\n"
    "ADDLOADS\n 2 /\n"
    " 21 0 2 0 'Q2' 2 /\n"
    " 30 0 3 0 'W1' 3 /\n";

// Reads the load sections alone and checks how lines in different sections find each other: groups
// name their action and parent, load cases name their action and group.
TEST(EngineInputRead, LoadSectionsWithGroupsParentsAndAddedLoads) {
  Input in(kLoadSections);
  Einwirkungsgruppe* model = nullptr;
  ASSERT_EQ(Read_Engine_Load_Model(in.f, &model), 1);
  ASSERT_EQ(Count_Einwirkungen(model), 3);
  const Einwirkung* g = Get_Einwirkung(model, 0);
  const Einwirkung* q = Get_Einwirkung(model, 1);
  const Einwirkung* w = Get_Einwirkung(model, 2);
  EXPECT_EQ(g->header.type, 0);
  EXPECT_EQ(g->kind, 1);
  // The name is padded with three blanks in the input; they are cut off at the end.
  EXPECT_STREQ(g->header.name, "Eigengewicht");
  // Leading 1: kind, sub-kind, duration and flags from the line (C notation).
  EXPECT_EQ(q->header.type, 1);
  EXPECT_EQ(q->kind, 6);
  EXPECT_EQ(q->sub_kind, 3);
  // The field is written 0x12 and read as hexadecimal, 18. The next one, 010, is octal and gives 8
  // instead of 10.
  EXPECT_EQ(q->duration, 18);
  EXPECT_EQ(q->flags, 8);
  EXPECT_EQ(w->kind, 2);  // leading 0: the other four are ignored
  EXPECT_EQ(w->sub_kind, 1);
  EXPECT_EQ(w->header.value, 3);

  ASSERT_EQ(Count_Lastfallgruppen(q), 2);
  ASSERT_EQ(Count_Lastfallgruppen(w), 1);
  const Lastfallgruppe* alt = Get_Lastfallgruppe(q, 0);
  const Lastfallgruppe* carried = Get_Lastfallgruppe(q, 1);
  const Lastfallgruppe* wind = Get_Lastfallgruppe(w, 0);
  // The first column of a LOADBOXES line selects the type: 1 becomes 30 here, 2 becomes 1000 and 0
  // becomes 1. The second column is kept as it stands in type_code.
  EXPECT_EQ(alt->header.type, 30);
  EXPECT_EQ(alt->type_code, 7);
  EXPECT_EQ(alt->parent, nullptr);
  EXPECT_EQ(carried->header.type, 1000);
  EXPECT_EQ(carried->header.id, 2);
  // The fourth column names the parent by its position counted from 1, so 1 refers to "Alt A"; 0
  // leaves the parent null.
  EXPECT_EQ(carried->parent, alt);
  EXPECT_EQ(wind->header.type, 1);
  EXPECT_EQ(wind->owner, w);

  // One expected load case: type, running index, group (null for none) and owning action.
  struct Expected {
    int number, type, index;
    const Lastfallgruppe* group;
    const Einwirkung* owner;
  };
  // The placeholder takes index 3; the negative line takes none; the
  // numbering runs on into the added loads.
  const Expected cases[] = {{10, 1, 1, nullptr, g}, {20, 31, 2, alt, q}, {21, 1, 4, carried, q}, {30, 1, 5, wind, w}};
  // Of the six load case lines, four become load cases. Number 99 names action 0 and 98 names
  // action -1, and neither is stored under an action.
  EXPECT_EQ(Count_Lastfaelle(g) + Count_Lastfaelle(q) + Count_Lastfaelle(w), 4);
  for (const Expected& e : cases) {
    const Lastfall* lf = Find_Lastfall_By_Number_All(model, e.number);
    ASSERT_NE(lf, nullptr) << e.number;
    // Alternative group 2 of load case 20 turns into type 31, while the load cases with group 0
    // keep type 1.
    EXPECT_EQ(lf->header.type, e.type) << e.number;
    // The index runs 10 to 1, 20 to 2, the placeholder 99 to 3, nothing for 98, then 21 to 4 and
    // 30 to 5.
    EXPECT_EQ(lf->header.value, e.index) << e.number;
    // Group numbers count through the whole LOADBOXES section, not within an action: load case 30
    // names group 3 and gets "Windgruppe", although that is the only group of its action.
    EXPECT_EQ(lf->gruppe, e.group) << e.number;
    EXPECT_EQ(lf->owner, e.owner) << e.number;
  }
  Free_Einwirkungsgruppe(model);
}

// Each text is a sound beginning plus one broken section, so that the message can come from one
// place only. Read errors start with "Lesefehler", references to something that does not exist
// with "Fehler".
TEST(EngineInputRead, LoadSectionFailuresShowTheirMessageAndFreeTheModel) {
  // With a single action, any positive action number other than 1 has nothing to refer to.
  const std::string one = "EINWIRK\n 1 /\n 1 0 0 0 'A' /\n";
  // Two groups on action 1 make the group field of its load cases compulsory: the same line " 1 0
  // 1 0 'L' /" that is accepted after the text above fails here.
  const std::string boxes = one + "LOADBOXES\n 2 /\n 0 0 1 0 'B1' /\n 0 0 1 0 'B2' /\n";
  struct Case {
    std::string text, message;
  } cases[] = {
      {"EINWIRK\n x /\n", "Lesefehler: Anzahl Einwirkungen."},
      {"EINWIRK\n 2 /\n 1 0 0 0 'A' /\n 2 0 /\n", "Lesefehler: 2. Einwirkung."},
      {one + "LOADBOXES\n /\n", "Lesefehler: Anzahl Lastfallgruppen."},
      {one + "LOADBOXES\n 1 /\n 0 0 /\n", "Lesefehler: 1. Lastfallgruppe."},
      {one + "LOADBOXES\n 1 /\n 0 0 5 0 'X' /\n", "Fehler: 1. Lastfallgruppe: Einwirkung 5 existiert nicht."},
      {one + "LOADCASES\n x /\n", "Lesefehler: Anzahl Lastf\x84lle."},  // 0x84: a-umlaut
      {one + "LOADCASES\n 1 /\n 1 0 /\n", "Lesefehler: 1. Lastfall."},
      {one + "LOADCASES\n 1 /\n 1 0 4 0 'L' /\n", "Fehler: 1. Lastfall: Einwirkung 4 existiert nicht."},
      // Alternative groups are 1 to 26; a huge number is no group.
      {one + "LOADCASES\n 1 /\n 1 27 1 0 'L' /\n", "Lesefehler: 1. Lastfall."},
      {one + "LOADCASES\n 1 /\n 1 2147483647 1 0 'L' /\n", "Lesefehler: 1. Lastfall."},
      {one + "LOADCASES\n 1 /\n 1 -1 1 0 'L' /\n", "Lesefehler: 1. Lastfall."},
      {boxes + "LOADCASES\n 1 /\n 1 0 1 0 'L' /\n", "Lesefehler: 1. Lastfall: Lastfallgruppe."},
      {boxes + "LOADCASES\n 1 /\n 1 0 1 0 'L' 3 /\n",
       "Fehler: 1. Lastfall: 3. Lastfallgruppe in Einwirkung 1 existiert nicht."},
      {one + "LOADCASES\n 2 /\n 1 0 1 0 'L' /\n 2 0 1 0 'M' /\nADDLOADS\n /\n", "Lesefehler: 3. Lastfall: ADDLOADS."},
      {one + "LOADCASES\n 1 /\n 1 0 1 0 'L' /\nADDLOADS\n 1 /\n 2 0 9 0 'M' /\n",
       "Fehler: 1. Lastfall: Einwirkung 9 existiert nicht."},
  };
  // In the ADDLOADS cases a missing count is reported with the number following the load cases
  // read so far, 3 after two of them, whereas a bad added line is counted from 1 within its own
  // section.
  for (const Case& c : cases) {
    Input in(c.text);
    // Clears the status line, so that a message left by the case before cannot satisfy the
    // comparison.
    PrintMessage("");
    Einwirkungsgruppe* model = Create_Einwirkungsgruppe();  // replaced and freed
    EXPECT_EQ(Read_Engine_Load_Model(in.f, &model), 0) << c.message;
    EXPECT_EQ(model, nullptr) << c.message;
    EXPECT_EQ(zw::status_line(), c.message);
  }
}

// Two checks: 12 (type 401, with descriptor) with two rules, one of them
// with a value set and a nested rule, two own combinations and a group;
// 13 (type 402, no descriptor) with one own combination and an object.
const char* const kChecks =
    "EINWIRK\n 2 /\n 1 1 0 1 'Lastkombinationen' /\n 2 0 0 0 'Eigen' /\n"
    "LOADCASES\n 2 /\n 1 0 1 2 'Kombination 1' 0 /\n 2 0 1 2 'Kombination 2' 0 /\n"
    "#NACHWEISE\n"
    " 12 401 2 2 3 'Gleiten' 1 /\n 1.5 2.5 /\n 0x10 7 /\n"
    " 5 273 2 'Regel A' 3 /\n"  // flags 0x111
    " 2 1 3 4 1.25 /\n"        // value set: two ints 3, 4; one double 1.25
    " 1 /\n"                   // one nested rule
    " 51 0 1 'Unter' 1 /\n"    // on load cases, with a value set
    " 1 0 9 /\n"
    " 2 1 1 0.5 0.25 /\n"
    " skipped /\n"             // the line after a rule with a value-set flag
    " 1 1.5 1.25 0.75 0.5 /\n"
    " 2 1 1 1 1 /\n"
    " 6 512 1 'Regel B' 0 /\n"  // flags 0x200
    " 1 2 2 2 2 /\n"
    " 7 256 2 'Eigene 1' 0 /\n 1 1.5 1.0 /\n -3 1 1 /\n"
    " 8 1 1 'Eigene 2' 0 /\n 2 1.25 0.5 /\n"
    "65537 0 0 'GZ 1' /\n2 /\n"
    "    1 256 1 'Kombination 1/1' /\n        1 1.000000 1.000000 /\n"
    "    2 0 1 'Kombination 1/2' /\n        2 1.000000 1.000000 /\n"
    "    7 2 /\n    9 1 /\n    3 2 /\n"
    " 13 402 0 1 1 'Kippen' 0 /\n /\n 1 2 3 /\n"
    " 9 0 0 'Leer' 0 /\n"
    "    4 2 /\n"
    " 0 /\n";

// Owns what the readers store in it. An ASSERT that fails leaves the test function early, and the
// destructor still releases both parts.
struct Loaded {
  Einwirkungsgruppe* model = nullptr;
  Nachweisgruppe* list = nullptr;
  ~Loaded() {
    // List before model: rules and combinations point at the model's actions and load cases.
    Free_List(list);
    Free_Einwirkungsgruppe(model);
  }
};

// Reads the same stream in two steps, the load model first, because the check section resolves its
// action and load case numbers against a finished model.
TEST(EngineInputRead, ChecksWithRulesCombinationsGroupsAndObjects) {
  Input in(kChecks);
  Loaded m;
  ASSERT_EQ(Read_Engine_Load_Model(in.f, &m.model), 1);
  const int accepted = 2;
  // The null keyword selects the "#NACHWEISE" section. The accepted list holds one set value, 2,
  // so an object line switches its object on only if its second number is 2.
  ASSERT_EQ(Read_Engine_Nachweise(in.f, m.model, &m.list, Resolver, nullptr, &accepted, 1, nullptr, 0), 1)
      << zw::status_line();
  const Einwirkung* a1 = Find_Einwirkung_By_Number(m.model, 1);
  const Einwirkung* a2 = Find_Einwirkung_By_Number(m.model, 2);
  const Lastfall* lc1 = Find_Lastfall_By_Number_All(m.model, 1);
  const Lastfall* lc2 = Find_Lastfall_By_Number_All(m.model, 2);

  ASSERT_EQ(Count_Nachweise(m.list), 2);
  Nachweis* c = Get_Nachweis(m.list, 0);
  EXPECT_EQ(c->header.type & ~NACHWEIS_GROUP_LIST, NACHWEIS_HAS_EXTREMIERUNGEN | NACHWEIS_HAS_LASTKOLLEKTIVE | NACHWEIS_HAS_GRUPPEN);
  EXPECT_EQ(c->data->doubles[0], 1.5);
  EXPECT_EQ(c->data->doubles[1], 2.5);
  // The integer parameters accept C notation as well: 0x10 becomes 16.
  EXPECT_EQ(c->data->ints[0], 16);
  EXPECT_EQ(c->data->ints[1], 7);

  ASSERT_EQ(Count_Extremierungen(c), 2);
  const Extremierung* ra = Get_Extremierung(c, 0);
  // Flags 273 are 0x111: 0x100 gives COMBI_TYPE6, 0x010 gives EXTR_CODE_4, and the lowest bit says
  // that the lines name actions instead of load cases.
  EXPECT_EQ(ra->header.type, EXTR_CODE_4 | COMBI_TYPE6 | KIND_EINWIRKUNG);
  EXPECT_EQ(ra->header.id, 5);
  EXPECT_EQ(ra->header.value, 1);
  EXPECT_EQ(ra->owner, c);
  // The value set line starts with its two counts: "2 1 3 4 1.25" means two integers, 3 and 4,
  // then one double, 1.25. It is present because the rule's last number, 3, contains bit 1; bit 2
  // announces nested rules.
  EXPECT_EQ(ra->values.ints[0], 3);
  EXPECT_EQ(ra->values.ints[1], 4);
  EXPECT_EQ(ra->values.doubles[0], 1.25);
  // The rule's own lines come after its nested rule and the skipped line, so these two targets and
  // factors are right only if the reader consumed exactly what lies between.
  ASSERT_EQ(Count_Extremierung_Lines(ra), 2);
  const Extremierungszeile* l0 = Get_Extremierung_Line(ra, 0);
  EXPECT_EQ(l0->target, a1);
  // Columns f1..f4 are the leading and accompanying factors and gamma b, a.
  EXPECT_EQ(l0->psi_leit, 1.5);
  EXPECT_EQ(l0->psi_begleit, 1.25);
  EXPECT_EQ(l0->gamma_b, 0.75);
  EXPECT_EQ(l0->gamma_a, 0.5);
  EXPECT_EQ(Get_Extremierung_Line(ra, 1)->target, a2);
  ASSERT_EQ(Count_Unterextremierungen(ra), 1);
  const Extremierung* sub = Get_Unterextremierung(ra, 0);
  EXPECT_EQ(sub->header.type, KIND_LASTFALL);
  EXPECT_EQ(sub->header.id, 51);
  // Nested rules are numbered from 1000000, apart from the outer rules, which count 1, 2. The
  // first own combination below also gets 1000000, so the two kinds do not share a counter.
  EXPECT_EQ(sub->header.value, 1000000);
  // The owner of a nested rule is the check itself; the enclosing rule is reached through parent.
  EXPECT_EQ(sub->owner, c);
  EXPECT_EQ(sub->parent, ra);
  EXPECT_EQ(sub->values.ints[0], 9);
  ASSERT_EQ(Count_Extremierung_Lines(sub), 1);
  // The nested rule has flags 0, so its number 2 means load case 2, although the rule around it
  // works on actions.
  EXPECT_EQ(Get_Extremierung_Line(sub, 0)->target, lc2);
  EXPECT_EQ(Get_Extremierung_Line(sub, 0)->gamma_a, 0.25);
  const Extremierung* rb = Get_Extremierung(c, 1);
  EXPECT_EQ(rb->header.type, COMBI_TYPE7 | KIND_LASTFALL);
  EXPECT_EQ(rb->header.value, 2);
  // The same number 1 that meant action 1 in "Regel A" is load case 1 here, since the lowest flag
  // bit is not set.
  EXPECT_EQ(Get_Extremierung_Line(rb, 0)->target, lc1);

  ASSERT_EQ(Count_Lastkollektive(c), 2);
  const Lastkollektiv* k1 = Get_Lastkollektiv(c, 0);
  const Lastkollektiv* k2 = Get_Lastkollektiv(c, 1);
  EXPECT_EQ(k1->header.type, COMBI_TYPE6 | KIND_LASTFALL);
  EXPECT_EQ(k1->header.value, 1000000);
  EXPECT_EQ(k1->owner, c);
  ASSERT_EQ(Count_Lastkollektiv_Lines(k1), 1);  // the line with load case -3 is dropped
  EXPECT_EQ(Get_Lastkollektiv_Line(k1, 0)->target, lc1);
  // The two factor columns are stored in reverse: the line "1 1.5 1.0" puts its last value into
  // faktor and the first one, 1.5, into faktor2.
  EXPECT_EQ(Get_Lastkollektiv_Line(k1, 0)->faktor, 1.0);
  EXPECT_EQ(Get_Lastkollektiv_Line(k1, 0)->faktor2, 1.5);
  EXPECT_EQ(k2->header.type, KIND_EINWIRKUNG);
  EXPECT_EQ(k2->header.value, 1000001);
  EXPECT_EQ(Get_Lastkollektiv_Line(k2, 0)->target, a2);
  EXPECT_EQ(Get_Lastkollektiv_Line(k2, 0)->faktor, 0.5);
  EXPECT_EQ(Get_Lastkollektiv_Line(k2, 0)->faktor2, 1.25);

  LastkollektivGruppe* group = Get_LastkollektivGruppe(c, 0);
  EXPECT_EQ(group->header.value, 1000002);  // after the two own combinations
  // The group carries the number of its first combination, and its members count on from there.
  EXPECT_EQ(Get_Gruppe_Lastkollektiv(group, 0)->header.value, 1000002);
  EXPECT_EQ(Get_Gruppe_Lastkollektiv(group, 1)->header.value, 1000003);
  // Object 9 has set value 1, which is not accepted.
  EXPECT_EQ(c->data->extra_ints[0], 1);
  // Object 7 stands first in the input but belongs in slot 1; the order of the object lines does
  // not matter.
  EXPECT_EQ(c->data->extra_ints[1], 1);
  EXPECT_EQ(c->data->extra_ints[2], 0);

  Nachweis* d = Get_Nachweis(m.list, 1);
  EXPECT_EQ(d->header.id, 13);
  EXPECT_EQ(d->header.value, 2);
  // The object line "4 2" of this check leaves no trace in the flags and raises no error, as there
  // is no descriptor to look it up in. With type 401 an unknown object makes the read fail.
  EXPECT_EQ(d->header.type & ~NACHWEIS_GROUP_LIST, NACHWEIS_HAS_LASTKOLLEKTIVE);
  EXPECT_EQ(d->data->ints[2], 3);
  // The line of double parameters is empty, and the values it does not give stay at zero.
  EXPECT_EQ(d->data->doubles[0], 0.0);
  EXPECT_EQ(Get_Lastkollektiv(d, 0)->header.value, 0);  // no descriptor: the other counter
}

TEST(EngineInputRead, SelectAllPointsSwitchesEveryObjectOn) {
  Input in(kChecks);
  Loaded m;
  ASSERT_EQ(Read_Engine_Load_Model(in.f, &m.model), 1);
  // No set values are passed, and the keyword is spelled out instead of left null. The flag
  // switches on object 9 too, which the filter of the previous test kept off.
  ASSERT_EQ(Read_Engine_Nachweise(in.f, m.model, &m.list, Resolver, "#NACHWEISE", nullptr, 0, nullptr,
                                  ENGINE_SELECT_ALL_POINTS),
            1);
  const NachweisData* data = Get_Nachweis(m.list, 0)->data;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(data->extra_ints[i], 1) << i;
}

// Walks through the check section in the order it is read: check line, parameters, rules, nested
// rules, own combinations, groups, objects. Messages name the check by its number but rules and
// combinations by their position.
TEST(EngineInputRead, CheckFailuresShowTheirMessageAndEmptyTheSlot) {
  // Type 402 has no descriptor, and the text stops before the counts, so that each case can add
  // its own.
  const std::string head = "#NACHWEISE\n 12 402 ";
  // The numbers after the type are the counts of rules, own combinations and objects; the one
  // after the name counts the groups. This text announces one rule and already holds the two
  // parameter lines, so a case goes on with the rule.
  const std::string rule = head + "1 0 0 'N' 0 /\n /\n /\n";
  const std::string combination = head + "0 1 0 'N' 0 /\n /\n /\n";
  struct Case {
    std::string text, message;
  } cases[] = {
      {head + "x /\n", "Lesefehler: Nachweis 12."},
      {head + "0 0 0 'N' 0 /\n", "Lesefehler: Nachweis 12: Nachweisparameter."},
      {rule + " x /\n", "Lesefehler: Nachweis 12: 1. Extremierung."},
      {rule + " 5 1 1 'R' 0 /\n 4 1 1 1 1 /\n", "Fehler: Nachweis 12: Extremierung 1: Einwirkung 4 existiert nicht."},
      {rule + " 5 0 1 'R' 0 /\n 4 1 1 1 1 /\n", "Fehler: Nachweis 12: Extremierung 1: Lastfall 4 existiert nicht."},
      {rule + " 5 0 1 'R' 0 /\n 1 1 1 /\n", "Lesefehler: Nachweis 12: 1. Extremierung."},
      {rule + " 5 0 0 'R' 2 /\n x /\n", "Lesefehler: Nachweis 12: Extremierung 1."},
      {rule + " 5 0 0 'R' 2 /\n 1 /\n x /\n", "Lesefehler: Nachweis 12: Extremierung 1, 1. Unterextremierung."},
      {rule + " 5 0 0 'R' 2 /\n 1 /\n 6 0 1 'U' 0 /\n 4 1 1 1 1 /\n",
       "Fehler: Nachweis 12: Extremierung 1, Unterextremierung 1: Lastfall 4 existiert nicht."},
      {rule + " 5 0 0 'R' 2 /\n 1 /\n 6 1 1 'U' 0 /\n 4 1 1 1 1 /\n",
       "Fehler: Nachweis 12: Extremierung 1, Unterextremierung 1: Einwirkung 4 existiert nicht."},
      {rule + " 5 0 0 'R' 2 /\n 1 /\n 6 0 1 'U' 0 /\n 1 1 /\n",
       "Lesefehler: Nachweis 12: Extremierung 1, Unterextremierung 1."},
      {combination + " x /\n", "Lesefehler: Nachweis 12: 1. Lastkollektiv."},
      {combination + " 7 1 1 'K' 0 /\n 4 1 1 /\n", "Fehler: Nachweis 12: Lastkollektiv 1: Einwirkung 4 existiert nicht."},
      {combination + " 7 0 1 'K' 0 /\n 4 1 1 /\n", "Fehler: Nachweis 12: Lastkollektiv 1: Lastfall 4 existiert nicht."},
      {combination + " 7 0 1 'K' 0 /\n 1 /\n", "Lesefehler: Nachweis 12: Lastkollektiv 1."},
      {head + "0 0 0 'N' 1 /\n /\n /\n x /\n", "Lesefehler: Nachweis 12: 1. Lastkollektivgruppe."},
      {head + "0 0 0 'N' 1 /\n /\n /\n 1 0 55 'G' /\n", "Interner Fehler: Nachweis 12: Lastkollektivgruppe 1."},
      {head + "0 0 1 'N' 0 /\n /\n /\n x /\n", "Lesefehler: Nachweis 12: 1. Nachweisobjekt."},
      {"#NACHWEISE\n 12 401 0 0 2 'N' 0 /\n /\n /\n 3 2 /\n 5 2 /\n 0 /\n",
       "Lesefehler: Nachweis 12: Nachweisobjekt 5 existiert nicht."},
      // A section cut short: no message.
      {head + "0 0 0 'N' 0 /\n /\n /\n", ""},
  };
  // One model serves all cases. It has action 1 and load cases 1 and 2, so number 4 is missing
  // whichever kind a line refers to.
  Input load(kLinkInput);
  Loaded m;
  ASSERT_EQ(Read_Engine_Load_Model(load.f, &m.model), 1);
  for (const Case& c : cases) {
    Input in(c.text);
    // Also needed for the last case, which expects no message at all and would otherwise see the
    // text of the one before.
    PrintMessage("");
    Nachweisgruppe* slot = Create_Nachweisgruppe();  // replaced and freed
    EXPECT_EQ(Read_Engine_Nachweise(in.f, m.model, &slot, Resolver, nullptr, nullptr, 0, nullptr, 0), 0) << c.text;
    EXPECT_EQ(slot, nullptr) << c.text;
    EXPECT_EQ(zw::status_line(), c.message) << c.text;
  }
}

// Unlike a replacing read, which empties the slot on failure, an appending read leaves the
// caller's list in place.
TEST(EngineInputRead, AppendingKeepsWhatWasReadOnFailure) {
  Input in(kLinkInput);
  Loaded m;
  ASSERT_EQ(Read_Engine_Load_Model(in.f, &m.model), 1);
  // The slot is still null here, so the first appending read has to create the list.
  ASSERT_EQ(Read_Engine_Nachweise(in.f, m.model, &m.list, Resolver, nullptr, nullptr, 0, nullptr, ENGINE_APPEND), 1);
  Nachweisgruppe* before = m.list;
  // Check 20 is complete, while 21 refers to load case 4, which the model does not have; the
  // failure thus comes after one more check was read.
  Input more("#NACHWEISE\n 20 402 0 0 0 'Zwei' 0 /\n /\n /\n 21 402 0 1 0 'Drei' 0 /\n /\n /\n 7 0 1 'K' 0 /\n 4 1 1 /\n");
  PrintMessage("");
  EXPECT_EQ(Read_Engine_Nachweise(more.f, m.model, &m.list, Resolver, nullptr, nullptr, 0, nullptr, ENGINE_APPEND), 0);
  EXPECT_EQ(zw::status_line(), "Fehler: Nachweis 21: Lastkollektiv 1: Lastfall 4 existiert nicht.");
  // Appending must keep the same list object, as callers may hold pointers to it.
  ASSERT_EQ(m.list, before);
  // The count covers 12, 20 and the entry begun for 21, so after a failed append the last check
  // can be incomplete.
  ASSERT_EQ(Count_Nachweise(m.list), 3);
  EXPECT_EQ(Get_Nachweis(m.list, 0)->header.id, 12);
  EXPECT_EQ(Get_Nachweis(m.list, 1)->header.id, 20);
  EXPECT_EQ(Get_Nachweis(m.list, 1)->header.value, 1);  // the check index starts anew per section
}

// Settles which guard comes first and what each leaves behind: a missing slot, model or stream
// gives 0, whereas a missing section counts as a successful read of nothing.
TEST(EngineInputRead, SlotModelStreamAndKeywordGuards) {
  Einwirkungsgruppe* model = Create_Einwirkungsgruppe();
  Input empty("nothing here\n");
  PrintMessage("");
  // With a sound model a null slot fails without a message.
  EXPECT_EQ(Read_Engine_Nachweise(empty.f, model, nullptr, Resolver, nullptr, nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(zw::status_line(), "");
  // Model and slot are both null, and the message about the model appears, so the model is tested
  // before the silent return for the slot.
  EXPECT_EQ(Read_Engine_Nachweise(empty.f, nullptr, nullptr, Resolver, nullptr, nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(zw::status_line(), "Unzul\x84ssige Einwirkungsgruppe");  // 0x84: a-umlaut

  // Replacing frees the old list even when the model is missing.
  Nachweisgruppe* slot = Create_Nachweisgruppe();
  PrintMessage("");
  EXPECT_EQ(Read_Engine_Nachweise(empty.f, nullptr, &slot, Resolver, nullptr, nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(zw::status_line(), "Unzul\x84ssige Einwirkungsgruppe");
  EXPECT_EQ(Read_Engine_Nachweise(nullptr, model, &slot, Resolver, nullptr, nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(slot, nullptr);

  // Without the keyword the empty list is stored.
  EXPECT_EQ(Read_Engine_Nachweise(empty.f, model, &slot, Resolver, nullptr, nullptr, 0, nullptr, 0), 1);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(Count_Nachweise(slot), 0);
  // Another keyword selects another section; a longer line beginning with it matches.
  Input other("#NACHWEISE\n 1 /\n#PRUEFUNGEN-1\n 30 402 0 0 0 'P' 0 /\n /\n /\n 0 /\n");
  // The slot still holds the empty list from the read above, which this call replaces. The
  // "#NACHWEISE" section in front is passed over, and the line "#PRUEFUNGEN-1" is found by its
  // beginning.
  EXPECT_EQ(Read_Engine_Nachweise(other.f, model, &slot, Resolver, "#PRUEFUNGEN", nullptr, 0, nullptr, 0), 1);
  ASSERT_EQ(Count_Nachweise(slot), 1);
  EXPECT_EQ(Get_Nachweis(slot, 0)->header.id, 30);
  Free_List(slot);

  // A load model without any section is empty but read; no stream is 0.
  Einwirkungsgruppe* read = nullptr;
  EXPECT_EQ(Read_Engine_Load_Model(empty.f, &read), 1);
  EXPECT_EQ(Count_Einwirkungen(read), 0);
  // The slot holds the empty model from the call before; a null stream resets it instead of
  // leaving the old result there.
  EXPECT_EQ(Read_Engine_Load_Model(nullptr, &read), 0);
  EXPECT_EQ(read, nullptr);
  Free_Einwirkungsgruppe(model);
}

TEST(EngineInputRead, OneValueRecordFiltersBySetValue) {
  Input in(kChecks);
  Loaded m;
  ASSERT_EQ(Read_Engine_Load_Model(in.f, &m.model), 1);
  // The fields follow the argument order of the long call, but a single set value, 1, takes the
  // place of the pointer and count.
  const Engine_Nachweise_Args args{in.f, m.model, &m.list, Resolver, nullptr, 1, nullptr, 0};
  ASSERT_EQ(Read_Engine_Nachweise_One_Value(&args), 1);
  const NachweisData* data = Get_Nachweis(m.list, 0)->data;
  // Objects 3 and 7 are in the input with set value 2, so the filter on 1 leaves them off.
  EXPECT_EQ(data->extra_ints[0], 0);
  EXPECT_EQ(data->extra_ints[1], 0);
  EXPECT_EQ(data->extra_ints[2], 1);  // object 9 alone has set value 1
}

TEST(EngineInputRead, EngineInputFailureHandsOutNothing) {
  // The final " 0 /" is missing, so the check section fails after the actions were read without
  // error.
  Input in("EINWIRK\n 1 /\n 1 1 0 1 'L' /\n#NACHWEISE\n 12 402 0 0 0 'N' 0 /\n /\n /\n");
  Einwirkungsgruppe* model = Create_Einwirkungsgruppe();
  Nachweisgruppe* list = Create_Nachweisgruppe();
  // The call overwrites both outputs without freeing them, unlike the two section readers, so
  // these copies are the only way left to release the objects.
  Einwirkungsgruppe* keep_model = model;
  Nachweisgruppe* keep_list = list;
  EXPECT_EQ(Read_Engine_Input(in.f, &model, &list, Resolver), 0);
  EXPECT_EQ(model, nullptr);
  EXPECT_EQ(list, nullptr);
  // The outputs are outputs only: what they held is the caller's.
  Free_Einwirkungsgruppe(keep_model);
  // The list never received a check, so there is no check data to free first.
  Free_Nachweisgruppe(keep_list);
}

// The search cases cover both ends, the middle, a gap and numbers outside the range. In {21, 4}
// the number exists at index 4 but lies beyond the count given, so it must not be found.
TEST(EngineInputRead, PointSearchAndSelection) {
  const int numbers[] = {2, 5, 8, 13, 21};
  struct Case {
    int number, count, index;
  } cases[] = {{2, 5, 0}, {21, 5, 4}, {8, 5, 2}, {13, 5, 3}, {3, 5, -1}, {1, 5, -1}, {22, 5, -1}, {21, 4, -1},
               {2, 0, -1}};
  for (const Case& c : cases) EXPECT_EQ(Find_Nachweis_Point(c.number, numbers, c.count), c.index) << c.number;
  EXPECT_EQ(Find_Nachweis_Point(2, nullptr, 5), -1);

  NachweisData* plain = Create_Nachweis_Data(402, 10, 10, Resolver);
  // Type 402 has no descriptor and thus no objects to switch on, which the function reports with
  // 0, the same as for null data.
  EXPECT_EQ(Select_All_Nachweis_Points(plain), 0);
  EXPECT_EQ(Select_All_Nachweis_Points(nullptr), 0);
  NachweisData* with = Create_Nachweis_Data(401, 10, 10, Resolver);
  // Presets another bit in one slot: selecting sets the lowest bit, so 4 becomes 5 and is not
  // overwritten with 1.
  with->extra_ints[1] = 4;
  EXPECT_EQ(Select_All_Nachweis_Points(with), 1);
  EXPECT_EQ(with->extra_ints[0], 1);
  EXPECT_EQ(with->extra_ints[1], 5);  // other bits stay
  EXPECT_EQ(with->extra_ints[2], 1);
  Free_Nachweis_Data(plain);
  Free_Nachweis_Data(with);
}

}  // namespace
