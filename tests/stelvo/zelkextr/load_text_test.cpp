// Object text form and deep copy of the load model, with a test type that
// writes and reads its own data (one int per object).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_text.h"
#include "written_text.h"

namespace {

int* Int(void* data) { return static_cast<int*>(data); }

// Fresh data holds -1, a value the hand-written text and the models never give to an object's
// data. The copy tests rely on this to tell data made by create from data that was read or copied.
void* CreateInt(void*) { return new int(-1); }
// Stands for a create that fails. kFailing uses it to check that a copy returns null when a typed
// object gets no data.
void* CreateNothing(void*) { return nullptr; }
void DestroyInt(void* data, const Load_Type_Ops*) { delete Int(data); }
// The leading blank in the format skips the newline left over from the preceding line. Anything
// that isn't a number gives null, which the reader must treat as a failure of the whole text; the
// malformed case with "x" in place of 99 depends on it.
void* ReadInt(FILE* stream, void*) {
  int v = 0;
  return std::fscanf(stream, " %d", &v) == 1 ? new int(v) : nullptr;
}
// fprintf returns the number of characters or a negative value, so the comparison turns it into 1
// or 0. For 42 it prints three characters and returns 1.
int WriteInt(FILE* stream, const void* data, const Load_Type_Ops*) {
  return std::fprintf(stream, "%d\n", *static_cast<const int*>(data)) > 0;
}

// Type ids 7 (actions), 8 (groups), 9 (load cases), 10 (items); 90 is a
// load-case type the write resolvers map 9 to.
const Load_Type_Ops kAction{7, CreateInt, DestroyInt, ReadInt, WriteInt, nullptr, nullptr};
const Load_Type_Ops kGroup{8, CreateInt, DestroyInt, ReadInt, WriteInt, nullptr, nullptr};
const Load_Type_Ops kCase{9, CreateInt, DestroyInt, ReadInt, WriteInt, nullptr, nullptr};
const Load_Type_Ops kItem{10, CreateInt, DestroyInt, ReadInt, WriteInt, nullptr, nullptr};
const Load_Type_Ops kCase90{90, CreateInt, DestroyInt, ReadInt, WriteInt, nullptr, nullptr};
const Load_Type_Ops kFailing{7, CreateNothing, DestroyInt, ReadInt, WriteInt, nullptr, nullptr};

// One lookup per object kind, in the order actions, groups, load cases, items. A code other than
// the one expected, including 0 for "no type", gives null.
const Load_Type_Resolvers kTypes{[](int c) { return c == 7 ? &kAction : nullptr; },
                                 [](int c) { return c == 8 ? &kGroup : nullptr; },
                                 [](int c) { return c == 9 ? &kCase : nullptr; },
                                 [](int c) { return c == 10 ? &kItem : nullptr; }};
// Writing: actions without type, load cases as type 90, the rest unchanged.
const Load_Type_Resolvers kWriteMap{nullptr, [](int c) { return c == 8 ? &kGroup : nullptr; },
                                    [](int c) { return c == 9 ? &kCase90 : nullptr; },
                                    [](int c) { return c == 10 ? &kItem : nullptr; }};
// Gives kFailing for whatever action code is asked, and has no lookup for the other three kinds.
const Load_Type_Resolvers kFailingTypes{[](int) { return &kFailing; }, nullptr, nullptr, nullptr};

// The writer's return value goes out through result, because the function itself returns the text.
// With write left null, the list is written without a mapping of types.
std::string Written(const Einwirkungsgruppe* list, const Load_Type_Resolvers* write = nullptr, int* result = nullptr) {
  FILE* f = std::tmpfile();
  const int r = Write_Einwirkungsgruppe_With(f, list, write);
  if (result) *result = r;
  return Written_Text(f);
}

// The rewind is needed because the position stands at the end after writing, and because a stream
// open for both needs repositioning between a write and a read.
FILE* Stream(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

// Returns null when the text is refused. Otherwise the caller owns the list, which outlives the
// stream, and must release it with Free_Einwirkungsgruppe.
Einwirkungsgruppe* Parse(const std::string& text, const Load_Type_Resolvers* types = &kTypes) {
  FILE* f = Stream(text);
  Einwirkungsgruppe* list = Read_Einwirkungsgruppe_With(f, types);
  std::fclose(f);
  return list;
}

// One variable action "Wind" (type 7, data 42) with groups A (alternative,
// type 8, data 11, parent B) and B (data 12); load case L1 in group A
// (type 9, data 21, value set {4, 5 | 0.5}, items: type 10 with 99 and one
// without type) and L2 without type, group or items.
const std::string kText =
    "1\n"
    "0x1 3 \xAEWind\xAF 0 0\n"
    "7 2 1 1 0\n"
    "42\n"
    "2\n"
    "0x1e 1 \xAE" "A\xAF 0 0\n"
    "1\n"
    "8 5\n"
    "11\n"
    "0x1 2 \xAE" "B\xAF 1 0\n"
    "-1\n"
    "8 0\n"
    "12\n"
    "2\n"
    "0x1e 1 \xAEL1\xAF 0 0\n"
    "0\n"
    "9 2\n"
    "21\n"
    "2 1 0\n"
    " 4 5\n"
    " 5.000000e-01\n"
    "2\n"
    "10\n"
    "99\n"
    "0\n"
    "0x1 2 \xAEL2\xAF 1 0\n"
    "-1\n"
    "0\n"
    "0\n";

// Builds by calls the same model that kText spells out, so the writer can be checked without the
// reader. The caller frees the list.
Einwirkungsgruppe* BuildModel() {
  // The New_ calls below are given bare type codes, so the resolvers have to be in place before
  // the first of them. They are put back before returning, as the tests check the installed
  // resolvers afterwards.
  const Load_Type_Resolvers* previous = Set_Load_Type_Resolvers(&kTypes);
  Einwirkungsgruppe* list = Create_Einwirkungsgruppe();
  Einwirkung* wind = New_Einwirkung(list, 1, 2, 1, 3, 0, "Wind", 7, new int(42));
  Lastfallgruppe* a = New_Lastfallgruppe(wind, 30, 5, 1, 0, "A", 8, new int(11), nullptr);
  Lastfallgruppe* b = New_Lastfallgruppe(wind, 1, 0, 2, 1, "B", 8, new int(12), nullptr);
  // Can only be set now, since B is created after A. B is group 1 of the action, so the text has
  // parent index 1 for A, pointing forward to a group not yet read.
  a->parent = b;
  Lastfall* l1 = New_Lastfall(wind, 30, 1, 0, "L1", 9, new int(21), a);
  QMUParam_Values set;
  QMUParam_Values_Init(&set);
  // Two ints, one double and none of the third sort, which appears as "2 1 0" in the text.
  QMUParam_Values_Resize(&set, 2, 1, 0);
  set.ints[0] = 4;
  set.ints[1] = 5;
  set.doubles[0] = 0.5;
  // The local set is freed right after this call, so the load case must not depend on its storage.
  Set_Lastfall_Values(l1, 2, &set);
  QMUParam_Values_Free(&set);
  New_Load_Item(l1, 10, new int(99));
  New_Load_Item(l1, 0, nullptr);
  New_Lastfall(wind, 1, 2, 1, "L2", 0, nullptr, nullptr);
  Set_Load_Type_Resolvers(previous);
  return list;
}

TEST(LoadText, WritesTheHandWrittenTextAndReadsItBack) {
  Einwirkungsgruppe* list = BuildModel();
  // Comparing with hand-written text first pins down the format itself. A mere round trip would
  // also pass if writer and reader shared the same mistake.
  EXPECT_EQ(Written(list), kText);
  Free_Einwirkungsgruppe(list);

  list = Parse(kText);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Get_Load_Type_Resolvers(), nullptr);  // restored
  ASSERT_EQ(Count_Einwirkungen(list), 1);
  Einwirkung* wind = Get_Einwirkung(list, 0);
  EXPECT_STREQ(wind->header.name, "Wind");
  EXPECT_EQ(wind->header.id, 3);
  EXPECT_EQ(wind->kind, 2);
  EXPECT_EQ(wind->sub_kind, 1);
  EXPECT_EQ(wind->flags, 1);
  EXPECT_EQ(wind->type_ops, &kAction);
  EXPECT_EQ(*Int(wind->user_data), 42);
  ASSERT_EQ(Count_Lastfallgruppen(wind), 2);
  Lastfallgruppe* a = Get_Lastfallgruppe(wind, 0);
  Lastfallgruppe* b = Get_Lastfallgruppe(wind, 1);
  EXPECT_EQ(a->parent, b);  // a parent later in the file
  EXPECT_EQ(b->parent, nullptr);
  EXPECT_EQ(a->type_code, 5);
  // The header's first number is written in hexadecimal: 0x1e is 16 + 14 = 30.
  EXPECT_EQ(a->header.type, 30);
  EXPECT_EQ(*Int(b->user_data), 12);
  ASSERT_EQ(Count_Lastfaelle(wind), 2);
  Lastfall* l1 = Get_Lastfall(wind, 0);
  EXPECT_EQ(l1->gruppe, a);
  EXPECT_EQ(l1->owner, wind);
  EXPECT_EQ(*Int(l1->user_data), 21);
  EXPECT_EQ(l1->values_kind, 2);
  ASSERT_NE(l1->values, nullptr);
  EXPECT_EQ(l1->values->int_count, 2);
  EXPECT_EQ(l1->values->ints[1], 5);
  // 0.5 survives the six decimals of the text form exactly, so the second writing below can match
  // kText character for character.
  EXPECT_DOUBLE_EQ(l1->values->doubles[0], 0.5);
  ASSERT_EQ(Count_Load_Items(l1), 2);
  EXPECT_EQ(*Int(Get_Load_Item(l1, 0)->data), 99);
  EXPECT_EQ(Get_Load_Item(l1, 1)->type_ops, nullptr);
  EXPECT_EQ(Get_Lastfall(wind, 1)->gruppe, nullptr);
  EXPECT_EQ(Written(list), kText);
  Free_Einwirkungsgruppe(list);
}

// The line after the header starts with the type code, followed by up to four ints. Here it is
// just "0", and the kind then follows the header's first number: 0x0 gives kind 1, 0x1 gives kind
// 2.
TEST(LoadText, EmptyFourIntLineGivesDefaults) {
  struct Case {
    const char* header;
    int kind;
  };
  const Case cases[] = {{"0x0 5 \xAEP\xAF 0 0\n", 1}, {"0x1 6 \xAEQ\xAF 0 0\n", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Flags 0: no group lines; the load-case count follows.
    Einwirkungsgruppe* list = Parse(std::string("1\n") + c.header + "0\n0\n");
    ASSERT_NE(list, nullptr);
    const Einwirkung* e = Get_Einwirkung(list, 0);
    EXPECT_EQ(e->kind, c.kind);
    EXPECT_EQ(e->sub_kind, 1);
    EXPECT_EQ(e->flags, EINWIRKUNG_GROUPS_STORED);
    EXPECT_EQ(e->duration, 0);
    EXPECT_EQ(e->user_data, nullptr);
    Free_Einwirkungsgruppe(list);
  }
  // A partly filled line leaves the rest 0.
  Einwirkungsgruppe* list = Parse("1\n0x1 6 \xAEQ\xAF 0 0\n0 6 3\n0\n");
  ASSERT_NE(list, nullptr);
  // In "0 6 3" the code 0 means no type, 6 is the kind and 3 the sub kind. The flags are missing,
  // so no group lines are expected and the last 0 is the load-case count, yet the action in memory
  // still has flags 1.
  EXPECT_EQ(Get_Einwirkung(list, 0)->kind, 6);
  EXPECT_EQ(Get_Einwirkung(list, 0)->sub_kind, 3);
  EXPECT_EQ(Get_Einwirkung(list, 0)->flags, 1);
  Free_Einwirkungsgruppe(list);
}

TEST(LoadText, MalformedInputReturnsNothing) {
  // Takes the text by value, so kText stays intact, and changes the first match only. The check
  // names a pattern that no longer occurs, which would happen if kText were edited without
  // adapting the cases.
  auto Replace = [](std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  // The first two cases use an index beyond the two groups 0 and 1. The cut removes the last four
  // characters, "0\n0\n", so L2 ends after its group index, without type line or item count. The
  // last text has a negative count of actions.
  const std::string cases[] = {
      Replace(kText, "\n1\n8 5\n", "\n5\n8 5\n"),          // a parent index naming no group
      Replace(kText, "L1\xAF 0 0\n0\n", "L1\xAF 0 0\n4\n"),  // a load case's group naming no group
      Replace(kText, "9 2\n", "9 3\n"),                     // a value kind above 2
      Replace(kText, "10\n99\n", "10\nx\n"),                // the type's read fails
      kText.substr(0, kText.size() - 4),                    // cut short
      "-1\n",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Parse(text), nullptr);
    // Parse installs kTypes for the duration of the read, so a refused text must also leave the
    // earlier state, null, behind.
    EXPECT_EQ(Get_Load_Type_Resolvers(), nullptr);
  }
}

TEST(LoadText, WriterRefusalsAndWriteResolvers) {
  Einwirkungsgruppe* list = BuildModel();
  Lastfall* l1 = Get_Lastfall(Get_Einwirkung(list, 0), 0);
  FILE* sink = std::tmpfile();
  // The pointer is kept so that the set can be attached again; the list still needs it for the
  // later writing and for freeing.
  QMUParam_Values* set = l1->values;
  l1->values = nullptr;  // kind 2 without a set
  EXPECT_EQ(Write_Lastfall(sink, l1), 0);
  l1->values = set;
  l1->values_kind = 3;
  EXPECT_EQ(Write_Lastfall(sink, l1), 0);
  l1->values_kind = 1;
  EXPECT_EQ(Write_Lastfall(sink, l1), 1);
  // Back to the value from BuildModel, because the whole list is compared with the expected text
  // next.
  l1->values_kind = 2;
  std::fclose(sink);

  // The action is written without type, the load case as type 90.
  int result = 0;
  const std::string text = Written(list, &kWriteMap, &result);
  EXPECT_EQ(result, 1);
  std::string expected = kText;
  // The 13 characters are the type line (10) and the data line "42\n" (3). An action written
  // without type has no data line, so both shrink to one line starting with 0.
  expected.replace(expected.find("7 2 1 1 0\n42\n"), 13, "0 2 1 1 0\n");
  expected.replace(expected.find("9 2\n"), 4, "90 2\n");
  EXPECT_EQ(text, expected);
  EXPECT_EQ(Get_Load_Write_Resolvers(), nullptr);

  // Restored after a failure too.
  Set_Load_Write_Resolvers(&kTypes);
  // A stream opened for reading refuses output, which makes the writer fail.
  FILE* read_only = std::fopen("/dev/null", "r");
  EXPECT_EQ(Write_Einwirkungsgruppe_With(read_only, list, &kWriteMap), 0);
  std::fclose(read_only);
  EXPECT_EQ(Get_Load_Write_Resolvers(), &kTypes);
  Set_Load_Write_Resolvers(nullptr);
  Free_Einwirkungsgruppe(list);
}

// ---- copy ---------------------------------------------------------------------------

struct CopyModel {
  Einwirkungsgruppe* list = nullptr;
  CopyModel() {
    const Load_Type_Resolvers* previous = Set_Load_Type_Resolvers(&kTypes);
    list = Parse(kText);
    Einwirkung* wind = Get_Einwirkung(list, 0);
    // The third load case of "Wind", marked as an imperfection by its numbers above
    // IMPERFECTION_OFFSET. COPY_NO_IMPERFECTIONS drops it, leaving 2 of 3.
    New_Lastfall(wind, 1, IMPERFECTION_OFFSET + 1, IMPERFECTION_OFFSET + 2, "I1", 0, nullptr, nullptr);
    Lastfall* l1 = Get_Lastfall(wind, 0);
    l1->split_einwirkung = Create_Einwirkung(1, 2, 1, 0, 0, "Teile", 7, new int(5));
    Lastfall* part = New_Lastfall(l1->split_einwirkung, 1, 1, 0, "T1", 0, nullptr, nullptr);
    // Three items with data 500 to 502, against two of L1's own, so the item count alone shows
    // which ones a copy took.
    for (int i = 0; i < 3; ++i) New_Load_Item(part, 10, new int(500 + i));
    // Moves "Wind" from index 0 to 1, so the lookups by index 0 above have to come first.
    Insert_Einwirkung(list, 0, Create_Einwirkung(0, 1, 1, 1, 0, "Perm", 7, new int(1)));
    Einwirkung* imp = New_Einwirkung(list, 1, 2, 1, 9, 2, "Imp", 0, nullptr);
    imp->flags |= EINWIRKUNG_IMPERFECTION;
    list->summe = Create_Einwirkung(0, 1, 1, 0, 0, "Summe", 7, new int(2));
    Set_Load_Type_Resolvers(previous);
  }
  ~CopyModel() { Free_Einwirkungsgruppe(list); }
};

std::string Names(const Einwirkungsgruppe* list) {
  std::string out;
  for (int i = 0; i < Count_Einwirkungen(list); ++i) out += std::string(Get_Einwirkung(list, i)->header.name) + " ";
  return out;
}

// Searches by name because the position depends on the copy flags. Null means the action was not
// copied, as with COPY_NOTHING.
Einwirkung* Wind(const Einwirkungsgruppe* list) {
  for (int i = 0; i < Count_Einwirkungen(list); ++i)
    if (std::string(Get_Einwirkung(list, i)->header.name) == "Wind") return Get_Einwirkung(list, i);
  return nullptr;
}

// The added 1000 proves that data went through the callback: 42 becomes 1042, while create would
// give -1. Null results if the source has no data or the target no type.
void* AddThousand(const void* data, const Load_Type_Ops*, const Load_Type_Ops* target) {
  return data && target ? new int(*static_cast<const int*>(data) + 1000) : nullptr;
}

TEST(LoadCopy, Flags) {
  CopyModel m;
  struct Case {
    int flags;
    const char* names;
    int groups, cases, items;  // of the copied "Wind" and its first load case
    bool split;
  };
  // Item counts follow from L1's own 2 and the split action's 3: COPY_SPLIT_ITEMS gives 3, adding
  // COPY_OWN_ITEMS_TOO gives 2 + 3 = 5, and the split action itself is then gone. With
  // COPY_SUM_FIRST, "Summe" takes the place of "Perm" unless COPY_KEEP_PERMANENT is set as well.
  const Case cases[] = {
      {0, "Perm Wind Imp ", 2, 3, 2, true},
      {COPY_NOTHING, "", 0, 0, 0, false},
      {COPY_NO_GROUPS, "Perm Wind Imp ", 0, 3, 2, true},
      {COPY_NO_LOAD_CASES, "Perm Wind Imp ", 2, 0, 0, false},
      {COPY_NO_ITEMS, "Perm Wind Imp ", 2, 3, 0, false},
      {COPY_SPLIT_ITEMS, "Perm Wind Imp ", 2, 3, 3, false},
      {COPY_SPLIT_ITEMS | COPY_OWN_ITEMS_TOO, "Perm Wind Imp ", 2, 3, 5, false},
      {COPY_SUM_FIRST, "Summe Wind Imp ", 2, 3, 2, true},
      {COPY_SUM_FIRST | COPY_KEEP_PERMANENT, "Summe Perm Wind Imp ", 2, 3, 2, true},
      {COPY_NO_IMPERFECTIONS, "Perm Wind ", 2, 2, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    Einwirkungsgruppe* copy = Copy_Einwirkungsgruppe(m.list, &kTypes, nullptr, c.flags);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Get_Load_Type_Resolvers(), nullptr);
    EXPECT_EQ(Names(copy), c.names);
    EXPECT_EQ(copy->summe, nullptr);
    const Einwirkung* wind = Wind(copy);
    if (wind) {
      EXPECT_EQ(Count_Lastfallgruppen(wind), c.groups);
      EXPECT_EQ(Count_Lastfaelle(wind), c.cases);
      if (c.cases > 0) {
        const Lastfall* l1 = Get_Lastfall(wind, 0);
        EXPECT_EQ(Count_Load_Items(l1), c.items);
        EXPECT_EQ(l1->split_einwirkung != nullptr, c.split);
        // Compared with the copy's own group, so a pointer still leading into the source list
        // would be caught. The parent check below does the same for groups.
        EXPECT_EQ(l1->gruppe, c.groups ? Get_Lastfallgruppe(wind, 0) : nullptr);
        EXPECT_EQ(l1->values_kind, 2);
        ASSERT_NE(l1->values, nullptr);
        EXPECT_EQ(l1->values->ints[0], 4);
      }
      if (c.groups) {
        EXPECT_EQ(Get_Lastfallgruppe(wind, 0)->parent, Get_Lastfallgruppe(wind, 1));
      }
    }
    Free_Einwirkungsgruppe(copy);
  }
}

TEST(LoadCopy, UserDataThroughCallbacksOrFreshFromCreate) {
  CopyModel m;
  // Without callbacks the target types create fresh data (-1).
  Einwirkungsgruppe* fresh = Copy_Einwirkungsgruppe(m.list, &kTypes, nullptr, COPY_SPLIT_ITEMS);
  ASSERT_NE(fresh, nullptr);
  const Einwirkung* wind = Wind(fresh);
  EXPECT_EQ(*Int(wind->user_data), -1);
  EXPECT_EQ(*Int(Get_Lastfall(wind, 0)->user_data), -1);
  EXPECT_EQ(*Int(Get_Load_Item(Get_Lastfall(wind, 0), 0)->data), -1);
  // The item comes from T1 inside the split action, but in the copy it must point back to the load
  // case that now holds it.
  EXPECT_EQ(Get_Load_Item(Get_Lastfall(wind, 0), 0)->lastfall, Get_Lastfall(wind, 0));
  Free_Einwirkungsgruppe(fresh);

  const Load_Copy_Callbacks callbacks{AddThousand, AddThousand, AddThousand, AddThousand};
  Einwirkungsgruppe* copy = Copy_Einwirkungsgruppe(m.list, &kTypes, &callbacks, COPY_SPLIT_ITEMS);
  ASSERT_NE(copy, nullptr);
  wind = Wind(copy);
  EXPECT_EQ(*Int(wind->user_data), 1042);
  EXPECT_EQ(*Int(Get_Lastfallgruppe(wind, 1)->user_data), 1012);
  EXPECT_EQ(*Int(Get_Lastfall(wind, 0)->user_data), 1021);
  // Index 2 is the item with 500 + 2, and the callback adds 1000.
  EXPECT_EQ(*Int(Get_Load_Item(Get_Lastfall(wind, 0), 2)->data), 1502);  // the split action's third item
  EXPECT_STREQ(Get_Lastfall(wind, 1)->header.name, "L2");
  Free_Einwirkungsgruppe(copy);

  // Without the resolvers the copies have no types; with failing ones the copy fails.
  Set_Load_Type_Resolvers(&kWriteMap);
  Einwirkungsgruppe* untyped = Copy_Einwirkungsgruppe(m.list, nullptr, &callbacks, 0);
  ASSERT_NE(untyped, nullptr);
  EXPECT_EQ(Wind(untyped)->type_ops, nullptr);
  // The callbacks are passed here too, but AddThousand returns null without a target type.
  EXPECT_EQ(Wind(untyped)->user_data, nullptr);
  Free_Einwirkungsgruppe(untyped);
  // No callbacks are given, so data has to come from kFailing's create, which returns null.
  EXPECT_EQ(Copy_Einwirkungsgruppe(m.list, &kFailingTypes, nullptr, 0), nullptr);
  // Holds after a successful and a failed copy alike; kWriteMap was passed to neither, so finding
  // it here shows it was put back.
  EXPECT_EQ(Get_Load_Type_Resolvers(), &kWriteMap);
  Set_Load_Type_Resolvers(nullptr);
}

}  // namespace
