// The load section: the written form against hand-written files, the
// completion of missing indices, round trips, older versions, and sections
// that are missing or cut short.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "stelvo/core/messages.h"
#include "stelvo/zelkextr/einwirk_section.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_walk.h"

namespace {

// Drives the section's writer and reader through memory streams and compares the text, the model
// or both. The two work on the global current model, which the fixture class makes anew for each
// of its tests. Writing is not free of side effects: it fills in missing indices and kinds and
// stores them in the model. Reading updates the model in place: actions and load cases with an
// index named in the text keep their objects, while those not named are deleted and the groups are
// built again. A read that fails after the header may therefore still have changed the model.
std::string Fixture(const char* name) {
  std::ifstream in(std::string(ZK_FIXTURES) + "/zelkextr/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes the current model and returns the text. The buffer and its size are only final once the
// stream is closed, so the string is made after fclose; the buffer comes from malloc and is freed
// here. Calling this also completes the model's missing indices.
std::string Written() {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&buffer, &size);
  EXPECT_EQ(Write_EINWIRK_2003(f), 1);
  fclose(f);
  std::string s(buffer, size);
  free(buffer);
  return s;
}

// Reads a section from text into the current model and passes on the reader's result. The copy is
// needed because fmemopen takes a writable buffer, and it must live until the stream is closed.
int Read_Text(const std::string& text) {
  std::string copy = text;
  FILE* f = fmemopen(copy.data(), copy.size(), "r");
  const int result = Read_EINWIRK_2003(f);
  fclose(f);
  return result;
}

// Makes a heap copy for QMUParam_Set_Text, since a string literal could be neither changed nor
// freed. The tests do not free it themselves.
char* Text(const char* s) { return strdup(s); }

// Gives each test an empty current model and a cleared set of host hooks, and clears both again
// afterwards, so that a hook set by one test cannot act in the next.
struct SectionTest : ::testing::Test {
  void SetUp() override {
    Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    Load_Check_Host = {};
    // Shows up as the last number of the count line, and reading a section sets it from there.
    Load_Check_Host.load_case_columns = 5;
  }
  void TearDown() override {
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = nullptr;
    Load_Check_Host = {};
  }
  // A reference to the global pointer, not a copy: a test can replace or clear the model, and
  // TearDown frees whichever one is current at the end.
  Einwirkungsgruppe*& model = Current_Einwirkungsgruppe;
};

// Every row kind: two ordinary actions (one lacking index, kind and sub-kind),
// nested groups, an alternative, split and permanent load cases, a load case
// without name, imperfections without values, with default and with own
// values, and comments of all four kinds. The golden file was written by
// hand from the section's layout.
struct Golden {
  // Borrowed pointers; the objects belong to the model. Reading keeps the actions and load cases
  // but replaces the groups, so g1 to g3 must not be used after a read.
  Einwirkung *a1, *a2, *imp;
  Lastfallgruppe *g1, *g2, *g3;
  Lastfall *l1, *l2, *l3, *l4, *l5, *l6, *i1, *i2, *i3;
  Lastfall_Item* item;
};
// Only the address matters: it shows whether an object kept its user data.
int user_record = 0;
int item_data = 0;

// Fills the list and returns pointers to what it made. The base shifts the groups' indices, so 10
// gives 11, 12 and 13, which no longer match their positions in the file.
Golden Build_Golden(Einwirkungsgruppe* list, int group_index_base) {
  Golden g{};
  g.a1 = New_Einwirkung(list, 0, 1, 1, 1, 1, "Ständige Lasten", 1, &user_record);
  QMUParam_Set_Text(Text("Dauerlast"), &g.a1->header);
  // The bytes \xAE and \xAF enclose a name in the file, so inside a name the writer has to replace
  // them.
  g.a2 = New_Einwirkung(list, 1, 0, 0, 2, 0, "Wind \xAENord\xAF\tBö", 1, nullptr);  // « » and a tab in the name
  g.a2->flags |= EINWIRKUNG_VIBRATION;
  g.a2->duration = 3 | DURATION_AUTO;
  // This action has a fixed index of 9999999, which must not count as the highest one when the
  // missing index of the action before it is completed.
  g.imp = New_Einwirkung(list, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 1, nullptr);
  g.imp->flags |= EINWIRKUNG_IMPERFECTION;

  const int b = group_index_base;
  g.g1 = New_Lastfallgruppe(g.a2, 30, 0, 1, b + 1, "Böen", 1, nullptr, nullptr);
  g.g2 = New_Lastfallgruppe(g.a2, 1000, 12, 2, b + 2, "Schnee", 1, nullptr, g.g1);
  QMUParam_Set_Text(Text("Zwei\nZeilen"), &g.g2->header);
  g.g3 = New_Lastfallgruppe(g.a2, 1, 0, 3, b + 3, "Additiv", 1, nullptr, nullptr);

  g.l1 = New_Lastfall(g.a1, 98, 1, 1, "Eigengewicht", 1, nullptr, nullptr);
  g.l2 = New_Lastfall(g.a1, 0, 2, 2, "Aufteilen", 1, nullptr, nullptr);
  // Type 31 stands for alternative group 2, as these types start at 30 for group 1. Index 0 means
  // missing; the other ordinary cases go up to 6, so this one becomes 7.
  g.l3 = New_Lastfall(g.a2, 31, 101, 0, "Alternative", 1, nullptr, nullptr);
  g.l4 = New_Lastfall(g.a2, 1, 102, 4, "Im Ordner", 1, nullptr, g.g2);
  QMUParam_Set_Text(Text("L4"), &g.l4->header);
  g.l5 = New_Lastfall(g.a2, 56, 103, 5, "Böen-Mitglied", 1, nullptr, g.g1);
  g.l6 = New_Lastfall(g.a2, 1, 104, 6, "", 1, nullptr, nullptr);
  // Items are not part of the section; this one can only survive a read if its load case object
  // does.
  g.item = New_Load_Item(g.l4, 1, &item_data);

  g.i1 = New_Lastfall(g.imp, 1, 50001, 50001, "Schiefstellung", 1, nullptr, nullptr);
  // An imperfection's number and index are stored with an offset of 50000, so index 50000 is a
  // missing one. The others are 1 and 2, which makes it 50003.
  g.i2 = New_Lastfall(g.imp, 1, 50002, 50000, "Vorkrümmung", 1, nullptr, nullptr);
  g.i2->values_kind = 2;
  QMUParam_Set_Text(Text("I2"), &g.i2->header);
  g.i3 = New_Lastfall(g.imp, 1, 50003, 50002, "Bogen", 1, nullptr, nullptr);
  QMUParam_Values set;
  QMUParam_Values_Init(&set);
  // Two pairs need 5 + 2 integers and 2 + 2 doubles, the sizes of the arrays copied in below.
  EXPECT_EQ(Init_Imperfektion_Values_N(&set, 2), 1);
  // The first integer is the number of pairs and the last two belong to them. The zeros at
  // positions 3 and 4 are left for the writer to complete.
  const int ints[] = {2, 4, 0, 0, 0, 7, 8};
  const double doubles[] = {0.005, 3.0, 1.5, -2.25};
  std::memcpy(set.ints, ints, sizeof ints);
  std::memcpy(set.doubles, doubles, sizeof doubles);
  EXPECT_EQ(Set_Imperfektion_Values(g.i3, &set), 1);
  // The load case's values are read again after this, so they must not share memory with the set.
  Free_Imperfektion_Values(&set);
  return g;
}

TEST_F(SectionTest, GoldenSectionOfEveryRowKindAndTheCompletedModel) {
  Golden g = Build_Golden(model, 0);
  EXPECT_EQ(Written(), Fixture("einwirk_golden.txt"));
  // The writer stored what it completed.
  EXPECT_EQ(g.a2->header.value, 2);
  EXPECT_EQ(g.a2->kind, 2);
  EXPECT_EQ(g.a2->sub_kind, 1);
  EXPECT_EQ(g.l3->header.value, 7);
  EXPECT_EQ(g.i2->header.value, 50003);
  // The zeros have become 5 and 2, the same values Init_Imperfektion_Values sets at these
  // positions.
  EXPECT_EQ(g.i3->values->ints[3], 5);
  EXPECT_EQ(g.i3->values->ints[4], 2);
}

TEST_F(SectionTest, EmptyAndMissingModelsAreWrittenAsListsWithoutActions) {
  EXPECT_EQ(Written(), Fixture("einwirk_empty.txt"));
  Free_Einwirkungsgruppe(model);
  model = nullptr;
  // A missing model gives the same text as an empty one, so the section is there in either case.
  EXPECT_EQ(Written(), Fixture("einwirk_empty.txt"));
  EXPECT_EQ(Write_EINWIRK_2003_To(nullptr), 0);
  EXPECT_EQ(Read_EINWIRK_2003_From(nullptr), 0);
}

TEST_F(SectionTest, ModelIndexedFromZeroIsNumberedOnAboveTheHighestIndex) {
  // As the frame-analysis link leaves it: load cases 0..n-1, actions 1, 2.
  Einwirkung* g = New_Einwirkung(model, 0, 1, 1, 1, 1, "G", 1, nullptr);
  Einwirkung* q = New_Einwirkung(model, 1, 2, 1, 2, 2, "Q", 1, nullptr);
  Lastfall* cases[4] = {New_Lastfall(g, 98, 1, 0, "Wand", 1, nullptr, nullptr),
                        New_Lastfall(g, 98, 2, 1, "Boden", 1, nullptr, nullptr),
                        New_Lastfall(q, 1, 101, 2, "Linienlast", 1, nullptr, nullptr),
                        New_Lastfall(q, 1, 201, 3, "Flächenlast", 1, nullptr, nullptr)};
  const std::string text = Written();
  // The final 5 is the fixture's load_case_columns.
  EXPECT_NE(text.find("\n 2 2 4 4 0 0 0 5\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n 4 1 1 1 0 0 «Wand»\n"), std::string::npos) << text;
  // Index 0 counts as missing. The first case therefore gets 4, one above the highest index 3, and
  // the others keep theirs.
  const int expected[4] = {4, 1, 2, 3};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(cases[k]->header.value, expected[k]);

  // All indices missing: 1, 2, ... per kind.
  Free_Einwirkungsgruppe(model);
  model = Create_Einwirkungsgruppe();
  Einwirkung* a = New_Einwirkung(model, 1, 0, 0, 3, 0, "A", 1, nullptr);
  Einwirkung* b = New_Einwirkung(model, 0, 0, 0, 4, 0, "B", 1, nullptr);
  New_Lastfall(a, 1, 1, 0, "x", 1, nullptr, nullptr);
  New_Lastfall(b, 1, 2, 0, "y", 1, nullptr, nullptr);
  // The missing kind follows from the action's type: type 1 becomes kind 2 and type 0 kind 1, each
  // with sub-kind 1.
  EXPECT_NE(Written().find("\n 2 2 2 2 0 0 0 5\n 1 3 2 1 0 0 0 2 «A»\n 2 4 1 1 0 0 0 2 «B»\n"), std::string::npos);
}

// Types 30 to 55 are written as code 2 with the alternative group, type minus 29, so 55 gives 26.
// Type 0 has the code 999, and the remaining types here share code 1.
TEST_F(SectionTest, LoadCaseTypesGiveTheirCombinationCodes) {
  Einwirkung* a = New_Einwirkung(model, 1, 2, 1, 1, 1, "A", 1, nullptr);
  const struct {
    int type;
    const char* line;
  } cases[] = {{0, " 1 1 999 1 0 0 «x»"}, {30, " 1 1 2 1 0 0 «x»"}, {55, " 1 1 2 26 0 0 «x»"},
               {1, " 1 1 1 1 0 0 «x»"},   {56, " 1 1 1 1 0 0 «x»"}, {98, " 1 1 1 1 0 0 «x»"}};
  for (const auto& c : cases) {
    Lastfall* lf = New_Lastfall(a, c.type, 1, 1, "x", 1, nullptr, nullptr);
    EXPECT_NE(Written().find(std::string("\n") + c.line + "\n"), std::string::npos) << c.type;
    // Removed again so that the next case can use index 1 and is the only one in the text.
    Delete_Lastfall(model, lf);
  }
}

TEST_F(SectionTest, SectionNamesCannotEndTheirFieldOrStartALine) {
  const struct {
    // The literals are split after \xAE and \xAF because a hex escape takes in every hex digit
    // that follows, and b and c are hex digits.
    const char* name;
    const char* written;
  } cases[] = {{"a\xAE" "b\xAF" "c", "«a<b>c»"}, {"x\ny\rz\x7F", "«x y z »"}, {"", "« »"}, {nullptr, "« »"},
               {"Bö", "«Bö»"}};
  for (const auto& c : cases) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    EXPECT_EQ(Write_Section_Name(f, c.name), 1);
    fclose(f);
    EXPECT_EQ(std::string(buffer, size), c.written);
    free(buffer);
  }
}

int owner_changes = 0;
// Host hook that counts its calls and hands the item back unchanged.
void* Count_Owner_Change(Lastfall_Item* item) {
  ++owner_changes;
  return item;
}

TEST_F(SectionTest, RoundTripKeepsIdentitiesAndRebuildsTheGroups) {
  // Group indices that are not 1, 2, ... in file order still find each other.
  Golden g = Build_Golden(model, 10);
  const std::string first = Written();
  ASSERT_EQ(Read_Text(first), 1);

  ASSERT_EQ(Count_Einwirkungen(model), 3);
  // The same objects as before, found by their index. This is what keeps user data and load items
  // alive, as the section holds neither.
  EXPECT_EQ(Get_Einwirkung(model, 0), g.a1);
  EXPECT_EQ(Get_Einwirkung(model, 1), g.a2);
  EXPECT_EQ(Get_Einwirkung(model, 2), g.imp);
  EXPECT_EQ(g.a1->user_data, &user_record);
  EXPECT_EQ(Get_Lastfall(g.a2, 1), g.l4);
  ASSERT_EQ(Count_Load_Items(g.l4), 1);
  EXPECT_EQ(Get_Load_Item(g.l4, 0), g.item);
  EXPECT_EQ(Get_Lastfall(g.imp, 2), g.i3);
  EXPECT_EQ(g.i3->values_kind, 2);
  EXPECT_EQ(g.imp->flags & EINWIRKUNG_IMPERFECTION, EINWIRKUNG_IMPERFECTION);
  EXPECT_EQ(g.a2->flags & EINWIRKUNG_VIBRATION, EINWIRKUNG_VIBRATION);
  EXPECT_EQ(g.a2->duration, 3 | DURATION_AUTO);
  // The replaced delimiters and the tab do not come back: a name is read as it was written.
  EXPECT_STREQ(g.a2->header.name, "Wind <Nord> Bö");
  EXPECT_STREQ(g.l6->header.name, "");  // the blank of a missing name is trimmed
  // Group 2 turns back into type 31, and code 999 into type 0 below. The type 98 of the first case
  // is not checked here, because its code 1 is read as type 1.
  EXPECT_EQ(g.l3->header.type, 31);
  EXPECT_EQ(g.l2->header.type, 0);
  EXPECT_STREQ(g.a1->header.text, "Dauerlast");
  EXPECT_STREQ(g.i2->header.text, "I2");
  EXPECT_STREQ(g.l4->header.text, "L4");

  // New groups, numbered 1, 2, 3 in file order, with parent and members.
  ASSERT_EQ(Count_Lastfallgruppen(g.a2), 3);
  // Looked up afresh, since the pointers in g still mean the groups from before the read.
  Lastfallgruppe* boeen = Get_Lastfallgruppe(g.a2, 0);
  Lastfallgruppe* schnee = Get_Lastfallgruppe(g.a2, 1);
  const int types[3] = {30, 1000, 1};
  for (int j = 0; j < 3; ++j) {
    Lastfallgruppe* group = Get_Lastfallgruppe(g.a2, j);
    EXPECT_EQ(group->header.value, j + 1);
    EXPECT_EQ(group->header.id, j + 1);
    EXPECT_EQ(group->header.type, types[j]);
    EXPECT_EQ(group->owner, g.a2);
  }
  EXPECT_EQ(schnee->parent, boeen);
  EXPECT_EQ(schnee->type_code, 12);
  EXPECT_STREQ(schnee->header.text, "Zwei\nZeilen");
  EXPECT_EQ(g.l4->gruppe, schnee);
  EXPECT_EQ(g.l5->gruppe, boeen);
  EXPECT_EQ(g.l6->gruppe, nullptr);

  // Imperfection numbers come back as they were: the second write is the first.
  EXPECT_EQ(Imperfektion_Nummer(g.i2), 2);
  EXPECT_EQ(Imperfektion_Index(g.i2), 3);
  // Holds although the groups' indices are now 1 to 3 instead of 11 to 13, so the text does not
  // depend on those values.
  EXPECT_EQ(Written(), first);
}

TEST_F(SectionTest, LoadCaseMovedToAnotherActionTellsItsItems) {
  Einwirkung* a = New_Einwirkung(model, 1, 2, 1, 1, 1, "A", 1, nullptr);
  Einwirkung* b = New_Einwirkung(model, 1, 2, 1, 2, 2, "B", 1, nullptr);
  Lastfall* lf = New_Lastfall(a, 1, 1, 1, "wandert", 1, nullptr, nullptr);
  int d[2];
  New_Load_Item(lf, 1, &d[0]);
  New_Load_Item(lf, 1, &d[1]);
  Load_Check_Host.item_owner_changed = Count_Owner_Change;
  owner_changes = 0;
  // The fifth number of the load case line is the position of its action in the list above,
  // counted from zero: 1 means B, while the load case still hangs under A.
  const std::string text =
      "\nEINWIRK-2003 7\n 2 2 1 1 0 0 0 0\n 1 1 2 1 0 0 0 2 «A»\n 2 2 2 1 0 0 0 2 «B»\n -1\n -1\n"
      " 1 1 1 1 1 0 «wandert»\n -1\n -1\n -1\n -1\n";
  ASSERT_EQ(Read_Text(text), 1);
  EXPECT_EQ(Count_Lastfaelle(a), 0);
  EXPECT_EQ(Get_Lastfall(b, 0), lf);
  EXPECT_EQ(lf->owner, b);
  // One call for each of the two items, as each must learn of the new owner.
  EXPECT_EQ(owner_changes, 2);
  EXPECT_EQ(Count_Einwirkungen(model), 2);  // tidy flags 0 keep the empty action
}

// Older versions: the action line's fields and the absent trailing blocks.
TEST_F(SectionTest, VersionsThreeToSixAreRead) {
  // Each version adds to the action line: vibration is known from 4 on, the duration from 5 and
  // its automatic flag from 6. What a version lacks is expected as zero.
  const struct {
    const char* file;
    int vibration;  // of "Wind"
    int duration;
  } cases[] = {{"einwirk_v3.txt", 0, 0},
               {"einwirk_v4.txt", EINWIRKUNG_VIBRATION, 0},
               {"einwirk_v5.txt", EINWIRKUNG_VIBRATION, 4},
               {"einwirk_v6.txt", EINWIRKUNG_VIBRATION, 4 | DURATION_AUTO}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Free_Einwirkungsgruppe(model);
    model = Create_Einwirkungsgruppe();
    // An action of the same index with everything set: the file decides.
    Einwirkung* wind = New_Einwirkung(model, 1, 6, 6, 9, 2, "alt", 1, nullptr);
    wind->flags |= EINWIRKUNG_VIBRATION | EINWIRKUNG_IMPERFECTION;
    // Version 3 has no duration, so this 7 must be reset and not survive as a leftover.
    wind->duration = 7 | DURATION_AUTO;
    ASSERT_EQ(Read_Text(Fixture(c.file)), 1);
    ASSERT_EQ(Count_Einwirkungen(model), 2);
    EXPECT_EQ(Get_Einwirkung(model, 1), wind);
    EXPECT_STREQ(wind->header.name, "Wind");
    EXPECT_EQ(wind->kind, 2);
    EXPECT_EQ(wind->sub_kind, 3);
    EXPECT_EQ(wind->flags & EINWIRKUNG_VIBRATION, c.vibration);
    EXPECT_EQ(wind->flags & EINWIRKUNG_IMPERFECTION, 0);
    EXPECT_EQ(wind->duration, c.duration);
    Einwirkung* standing = Get_Einwirkung(model, 0);
    EXPECT_EQ(standing->header.type, 0);
    EXPECT_EQ(Count_Lastfaelle(standing), 1);
    ASSERT_EQ(Count_Lastfaelle(wind), 2);
    // Told by its number, not its index, and tied to the group that the same read has built.
    EXPECT_EQ(Get_Lastfall(wind, 1)->header.id, 102);
    EXPECT_EQ(Get_Lastfall(wind, 1)->header.type, 30);
    EXPECT_EQ(Get_Lastfall(wind, 1)->gruppe, Get_Lastfallgruppe(wind, 0));
  }
}

TEST_F(SectionTest, ModuleSideReservedNamesAreSkippedAndCommentsKept) {
  ASSERT_EQ(Read_Text(Fixture("einwirk_module.txt")), 1);
  ASSERT_EQ(Count_Einwirkungen(model), 1);
  Lastfall* lf = Get_Lastfall(Get_Einwirkung(model, 0), 0);
  ASSERT_NE(lf, nullptr);
  EXPECT_STREQ(lf->header.text, "Notiz");
}

TEST_F(SectionTest, MissingKeywordOrVersionLeavesTheModelUntouched) {
  Golden g = Build_Golden(model, 0);
  // Written once beforehand so that the missing indices are already completed; otherwise the first
  // comparison would be affected by the writer itself.
  const std::string before = Written();
  const std::string good = Fixture("einwirk_v5.txt");
  const std::string cases[] = {
      "no section here\n 1 2 3\n",
      "\nEINWIRK-2001 7\n 0 0 0 0 0 0 0 0\n",
      std::string(good).replace(good.find("2003 5"), 6, "2003 2"),
      std::string(good).replace(good.find("2003 5"), 6, "2003 8"),
  };
  // The unknown keyword and the versions 2 and 8, just outside the accepted 3 to 7, must be
  // refused before any object is touched.
  for (const std::string& text : cases) {
    EXPECT_EQ(Read_Text(text), 0) << text;
    EXPECT_EQ(Written(), before) << text;
    // Reading marks objects to find those the file does not name; no mark may be left behind by a
    // refused header.
    EXPECT_EQ(g.a2->header.type & LOAD_MARK, 0);
  }
  // Without a model none is made for a stream that holds no section.
  Free_Einwirkungsgruppe(model);
  model = nullptr;
  EXPECT_EQ(Read_Text("nothing"), 0);
  EXPECT_EQ(model, nullptr);
}

// Shows that a cut-short section is not rolled back: what was read stays, what was not yet named
// goes, and the result is still 0.
TEST_F(SectionTest, SectionCutShortDeletesWhatIsNotYetNamedAndTidies) {
  // Old model: actions 1 and 2 with load cases 1, 2 and 3, and a group.
  Einwirkung* a = New_Einwirkung(model, 0, 1, 1, 1, 1, "G", 1, nullptr);
  Einwirkung* b = New_Einwirkung(model, 1, 2, 1, 2, 2, "Q", 1, nullptr);
  Lastfall* kept = New_Lastfall(a, 98, 1, 1, "Wand", 1, nullptr, nullptr);
  New_Lastfall(b, 1, 2, 2, "Linienlast", 1, nullptr, nullptr);
  New_Lastfall(b, 1, 3, 3, "Flächenlast", 1, nullptr, nullptr);
  New_Lastfallgruppe(b, 1, 0, 1, 1, "alt", 1, nullptr, nullptr);
  // Actions listed 2 before 1; the load cases stop after the first line.
  const std::string text =
      "\nEINWIRK-2003 7\n 2 2 3 3 0 0 0 0\n 2 2 2 1 0 0 0 2 «Q»\n 1 1 1 1 0 0 0 2 «G»\n -1\n -1\n"
      " 1 1 1 1 1 0 «Wand»\n 2 2 1 1";
  // In the load case line, position 1 means the second action listed, which is G because Q comes
  // first. The second line stops after four numbers and names nothing.
  EXPECT_EQ(Read_Text(text), 0);
  ASSERT_EQ(Count_Einwirkungen(model), 2);
  EXPECT_EQ(Get_Einwirkung(model, 0), a);  // tidied: ascending numbers again
  EXPECT_EQ(Get_Einwirkung(model, 1), b);
  EXPECT_EQ(Count_Lastfaelle(b), 0);
  EXPECT_EQ(Count_Lastfallgruppen(b), 0);
  ASSERT_EQ(Count_Lastfaelle(a), 1);
  EXPECT_EQ(Get_Lastfall(a, 0), kept);
  // It was type 98; code 1 in the file stands for type 1.
  EXPECT_EQ(kept->header.type, 1);  // as the file says, and unmarked

  // Cut short after the counts: every object goes.
  EXPECT_EQ(Read_Text("\nEINWIRK-2003 7\n 2 2 3 3 0 0 0 0\n 1 1"), 0);
  // Neither action had been named when the text ended, so both are deleted together with the
  // remaining load case.
  EXPECT_EQ(Count_Einwirkungen(model), 0);
}

TEST_F(SectionTest, CountsAndPairsFromTheFileAreBounded) {
  // Covers a huge group count, a huge and a negative number of pairs, and two announced pairs of
  // which only one follows. The counts must be checked before arrays are sized by them.
  const std::string cases[] = {
      "\nEINWIRK-2003 7\n 0 0 0 0 0 0 2000000000 0\n -1\n",
      "\nEINWIRK-2003 7\n 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 2 2000000000 1 1 0.1 2.5 «x»\n",
      "\nEINWIRK-2003 7\n 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 2 -3 1 1 0.1 2.5 «x»\n",
      "\nEINWIRK-2003 7\n 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 2 2 1 1 0.1 2.5 «x»\n 1 0.5\n",
  };
  for (const std::string& text : cases) EXPECT_EQ(Read_Text(text), 0) << text;
  EXPECT_EQ(Count_Lastfaelle_All(model), 0);
}

// Alternative groups are numbered 1 to 26 and imperfections from 1 on, their
// records offset by 50000 within an int: a section with another value is
// none a writer made, so it is refused, with the value in the message, and
// neither becomes an ordinary load case nor an imperfection of a wrapped
// number.
TEST_F(SectionTest, ValuesNoWriterProducesAreRefusedWithAMessage) {
  // Stops just before the alternative group, so each case can put its own number there and close
  // the section with the second string.
  const std::string fall = "\nEINWIRK-2003 7\n 1 1 1 1 0 0 0 0\n 1 1 1 0 0 0 0 0 «A»\n -1\n -1\n 1 1 2 ";
  const std::string ende = " 0 0 «x»\n -1\n -1\n -1\n -1\n";
  // Here the case supplies two numbers, the index and the imperfection's number. Both are stored
  // plus 50000, so the largest one allowed is 2147483647 - 50000 = 2147433647.
  const std::string imperfektion = "\nEINWIRK-2003 7\n 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n ";
  const std::string schluss = " 1 0 0 0 0.0 0.0 «x»\n -1\n -1\n -1\n";
  const struct {
    std::string text;
    const char* meldung;  // empty: read as written
    int gelesen;          // then the case's type, or the imperfection's number
  } cases[] = {
      {fall + "26" + ende, "", 55},
      {fall + "27" + ende, "Die Alternativgruppe 27 liegt nicht zwischen 1 und 26", 0},
      {fall + "99999" + ende, "Die Alternativgruppe 99999 liegt nicht zwischen 1 und 26", 0},
      {fall + "0" + ende, "Die Alternativgruppe 0 liegt nicht zwischen 1 und 26", 0},
      {imperfektion + "1 9999" + schluss, "", 9999},
      {imperfektion + "1 2147483647" + schluss, "Die Imperfektionsnummer 2147483647 liegt nicht zwischen 1 und 2147433647", 0},
      {imperfektion + "2147483647 1" + schluss, "Die Imperfektion 2147483647 liegt nicht zwischen 1 und 2147433647", 0},
      {imperfektion + "1 -5" + schluss, "Die Imperfektionsnummer -5 liegt nicht zwischen 1 und 2147433647", 0},
  };
  const int kanal = Open_Message_Channel();
  ASSERT_GE(kanal, 0);
  Select_Message_Channel(kanal);
  // The mode is remembered and put back at the end, since it would otherwise stay set for later
  // tests.
  const int modus = Get_Message_State()->mode;
  Set_Message_Mode(MESSAGE_MODE_COLLECT);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Free_Einwirkungsgruppe(model);
    model = Create_Einwirkungsgruppe();
    // The channel is not emptied between cases, so each one looks only at the line added after
    // this count.
    const int vorher = Channel_Line_Count(kanal);
    const bool refused = *c.meldung != 0;
    EXPECT_EQ(Read_Text(c.text), refused ? 0 : 1);
    // A refused value leaves no load case behind, not even one of another type.
    EXPECT_EQ(Count_Lastfaelle_All(model), refused ? 0 : 1);
    ASSERT_EQ(Channel_Line_Count(kanal), vorher + (refused ? 1 : 0));
    if (refused) {
      const std::string zeile = Channel_Line(kanal, vorher);
      EXPECT_NE(zeile.find(c.meldung), std::string::npos) << zeile;
    } else if (Count_Lastfaelle_All(model) == 1) {
      const Lastfall* lf = Get_Lastfall(Get_Einwirkung(model, 0), 0);
      // Compares the imperfection's number without the offset, or the type of an ordinary case,
      // where group 26 gives 29 + 26 = 55.
      EXPECT_EQ(Is_Imperfektion(lf) ? Imperfektion_Nummer(lf) : lf->header.type, c.gelesen);
    }
  }
  Set_Message_Mode(modus);
  Close_Message_Channel(kanal);
}

// Remembers the load case the hook made last.
Lastfall* hooked_case = nullptr;
Lastfall* Hook_Case(int type, int number, int index, const char* name, Einwirkung*, Lastfallgruppe*) {
  // Action and group are ignored on purpose of the check below: the new case has no owner yet, and
  // the reader has to put it into its action.
  return hooked_case = Create_Lastfall(type, number, index, name, 0, nullptr, nullptr, nullptr);
}

TEST_F(SectionTest, ReadingMakesNewObjectsThroughTheHostsHooks) {
  Load_Check_Host.create_lastfall = Hook_Case;
  ASSERT_EQ(Read_Text(Fixture("einwirk_v6.txt")), 1);
  ASSERT_NE(hooked_case, nullptr);
  // The last case created is the second one of the second action, so the hook's object itself
  // stands in the list and not a copy.
  EXPECT_EQ(Index_Of_Lastfall(Get_Einwirkung(model, 1), hooked_case), 1);
  EXPECT_EQ(Load_Check_Host.load_case_columns, 0);  // the count line's eighth number
}

// The set holds 5 integers and 2 doubles, plus one of each per pair. The first integer is the
// number of pairs.
TEST(ImperfectionValues, DefaultsAndPairs) {
  QMUParam_Values set;
  QMUParam_Values_Init(&set);
  ASSERT_EQ(Init_Imperfektion_Values(&set), 1);
  ASSERT_EQ(set.int_count, 5);
  ASSERT_EQ(set.double_count, 2);
  const int defaults[5] = {0, 1, 1, 5, 2};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(set.ints[k], defaults[k]);
  EXPECT_DOUBLE_EQ(set.doubles[0], 0.1);
  EXPECT_DOUBLE_EQ(set.doubles[1], 2.5);
  // A set already in use can be initialised again with another size: 3 pairs give 8 integers and 5
  // doubles, and the added integers start at 0.
  ASSERT_EQ(Init_Imperfektion_Values_N(&set, 3), 1);
  EXPECT_EQ(set.int_count, 8);
  EXPECT_EQ(set.double_count, 5);
  EXPECT_EQ(set.ints[0], 3);
  EXPECT_EQ(set.ints[7], 0);
  // A negative number of pairs counts as none, which keeps the sizes from falling below the fixed
  // part.
  ASSERT_EQ(Init_Imperfektion_Values_N(&set, -4), 1);
  EXPECT_EQ(set.int_count, 5);
  Free_Imperfektion_Values(&set);
}

}  // namespace
