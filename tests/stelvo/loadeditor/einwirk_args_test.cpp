// The editor's argument block and the keys of the objects shown last.
#include "stelvo/loadstruktur/einwirk_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load_test_support.h"

using namespace loadtest;

namespace {

using EinwirkArgs = LoadTest;

// A null pointer becomes an empty vector, so a missing list can be compared without being
// dereferenced.
std::vector<int> List(const int* p, int n) { return p ? std::vector<int>(p, p + n) : std::vector<int>(); }

// In the default record -1 stands for no key, and each zero count goes with a null list.
void Expect_Default(const Einwirk_Args* a) {
  EXPECT_EQ(a->flags, 0);
  EXPECT_EQ(a->selected_einwirkung, -1);
  EXPECT_EQ(a->selected_lastfall, -1);
  EXPECT_EQ(a->selected_imperfektion, -1);
  EXPECT_EQ(a->locked_einwirkung, -1);
  EXPECT_EQ(a->locked_lastfall, -1);
  EXPECT_EQ(a->locked_imperfektion, -1);
  EXPECT_EQ(a->norm_count, 0);
  EXPECT_EQ(a->mode_count, 0);
  EXPECT_EQ(a->ordner_type_count, 0);
  EXPECT_EQ(a->norms, nullptr);
  EXPECT_EQ(a->modes, nullptr);
  EXPECT_EQ(a->ordner_types, nullptr);
}

}  // namespace

TEST_F(EinwirkArgs, NullRecordIsWrittenAsDefaultsAndReadBack) {
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_EINWIRK_ARGS(f, nullptr), 1);
  // After the keyword line come the three list counts, the flags, the selected keys and the locked
  // keys. With all counts zero no list values follow.
  EXPECT_EQ(Stream_Bytes(f), "\nEINWIRK-ARGS 7\n0 0 0\n0\n-1 -1 -1\n-1 -1 -1\n");
  Einwirk_Args* a = Read_EINWIRK_ARGS(f);
  ASSERT_NE(a, nullptr);
  Expect_Default(a);
  // The record from Read_EINWIRK_ARGS belongs to the caller and is released here; the one from
  // Default_Einwirk_Args is only looked at.
  Free_Einwirk_Args(a);
  std::fclose(f);
  Expect_Default(Default_Einwirk_Args());
  // Without a stream, writing answers 0 and reading answers null; freeing null is allowed, so
  // callers need no check.
  EXPECT_EQ(Write_EINWIRK_ARGS(nullptr, nullptr), 0);
  EXPECT_EQ(Read_EINWIRK_ARGS(nullptr), nullptr);
  Free_Einwirk_Args(nullptr);
}

TEST_F(EinwirkArgs, RecordWithThreeListsRoundTrips) {
  int norms[] = {1, 0, 5};
  int modes[] = {2, 999};
  int types[] = {999, 2, 1, 0};
  // The members are the flags, three selected keys, three locked keys, then a count and pointer
  // for norms, modes and folder types. The flags add up to 32 + 64 + 2048 + 512 = 2656.
  const Einwirk_Args in = {0x20 | 0x40 | 0x800 | 0x200, 4, 7, 2, 3, 8, 1, 3, norms, 2, modes, 4, types};
  FILE* f = std::tmpfile();
  std::fputs("VORSPANN 3\n", f);  // the block is found behind other lines
  ASSERT_EQ(Write_EINWIRK_ARGS(f, &in), 1);
  // The counts 3 2 4 stand before the flags, so a reader knows the list lengths in advance. The
  // nine values follow one per line in the same order: 1 0 5, then 2 999, then 999 2 1 0.
  EXPECT_EQ(Stream_Bytes(f),
            "VORSPANN 3\n\nEINWIRK-ARGS 7\n3 2 4\n2656\n4 7 2\n3 8 1\n1\n0\n5\n2\n999\n999\n2\n1\n0\n");
  Einwirk_Args* a = Read_EINWIRK_ARGS(f);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->flags, 2656);
  EXPECT_EQ(a->selected_einwirkung, 4);
  EXPECT_EQ(a->selected_lastfall, 7);
  EXPECT_EQ(a->selected_imperfektion, 2);
  EXPECT_EQ(a->locked_einwirkung, 3);
  EXPECT_EQ(a->locked_lastfall, 8);
  EXPECT_EQ(a->locked_imperfektion, 1);
  EXPECT_EQ(List(a->norms, a->norm_count), (std::vector<int>{1, 0, 5}));
  EXPECT_EQ(List(a->modes, a->mode_count), (std::vector<int>{2, 999}));
  EXPECT_EQ(List(a->ordner_types, a->ordner_type_count), (std::vector<int>{999, 2, 1, 0}));
  Free_Einwirk_Args(a);
  std::fclose(f);
}

// Each refused row breaks one thing: too few values for the announced counts, a negative or too
// large count, or a different keyword. A refused block gives null, never a partly filled record.
TEST_F(EinwirkArgs, DamagedOrOutOfBoundBlocksAreRefused) {
  struct Row {
    const char* bytes;
    bool reads;
  } rows[] = {
      {"EINWIRK-ARGS 7\n2 0 0\n32\n-1 -1 -1\n-1 -1 -1\n1\n", false},  // two standards announced, one held
      {"EINWIRK-ARGS 7\n0 0 0\n32\n-1 -1 -1\n-1 -1\n", false},        // a locked key missing
      {"EINWIRK-ARGS 7\n0 0\n", false},
      {"EINWIRK-ARGS 7\n-1 0 0\n0\n-1 -1 -1\n-1 -1 -1\n", false},
      {"EINWIRK-ARGS 7\n0 0 65\n0\n-1 -1 -1\n-1 -1 -1\n", false},
      {"EINWIRK-ARGS 7\n0 0 2000000000\n0\n-1 -1 -1\n-1 -1 -1\n", false},
      {"EINWIRK-2003 7\n0 0 0\n0\n-1 -1 -1\n-1 -1 -1\n", false},       // no block at all
      {"EINWIRK-ARGS 3\n0 0 0\n2080\n5 -1 -1\n-1 -1 -1\n", true},      // any version; empty lists
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.bytes);
    FILE* f = Stream_Of(r.bytes);
    Einwirk_Args* a = Read_EINWIRK_ARGS(f);
    EXPECT_EQ(a != nullptr, r.reads);
    // Only the last row gets here. Its flags 2080 are 0x800 + 0x20, yet its counts are zero, so
    // the lists stay empty and the norms pointer null.
    if (a) {
      EXPECT_EQ(a->flags, 2080);
      EXPECT_EQ(a->selected_einwirkung, 5);
      EXPECT_EQ(a->norm_count + a->mode_count + a->ordner_type_count, 0);
      EXPECT_EQ(a->norms, nullptr);
    }
    // Also reached with null for the refused rows.
    Free_Einwirk_Args(a);
    std::fclose(f);
  }
}

TEST_F(EinwirkArgs, EmbeddedBlockHasNoKeywordLine) {
  int norms[] = {4};
  const Einwirk_Args in = {0x20, 1, -1, -1, -1, -1, -1, 1, norms, 0, nullptr, 0, nullptr};
  Load_Structure* s = Get_Load_Structure();
  // The embedded switch drops the blank line and the keyword line. The version then stands in the
  // structure, since the block itself carries none.
  s->section_embedded = 1;
  s->section_version = 7;
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_EINWIRK_ARGS(f, &in), 1);
  // The block starts directly with the counts 1 0 0; 32 is the flag 0x20, and the final 4 is the
  // single norm.
  EXPECT_EQ(Stream_Bytes(f), "1 0 0\n32\n1 -1 -1\n-1 -1 -1\n4\n");
  std::rewind(f);  // an embedded block is read where the stream stands
  Einwirk_Args* a = Read_EINWIRK_ARGS(f);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->selected_einwirkung, 1);
  EXPECT_EQ(List(a->norms, a->norm_count), std::vector<int>{4});
  Free_Einwirk_Args(a);
  std::fclose(f);
}

// Each setter answers the key it replaces, so a caller can save and restore a selection in one
// step, as the loop does with its start value.
TEST_F(EinwirkArgs, SelectedKeySettersAnswerThePreviousKey) {
  struct Accessor {
    int (*set)(int);
    int (*get)();
  } accessors[] = {{Set_Selected_Einwirkung, Get_Selected_Einwirkung},
                   {Set_Selected_Lastfall, Get_Selected_Lastfall},
                   {Set_Selected_Imperfektion, Get_Selected_Imperfektion}};
  for (const Accessor& a : accessors) {
    const int start = a.get();
    EXPECT_EQ(a.set(12), start);
    EXPECT_EQ(a.get(), 12);
    EXPECT_EQ(a.set(-1), 12);
    EXPECT_EQ(a.get(), -1);
    a.set(start);
  }
  // The three keys are separate.
  Set_Selected_Einwirkung(3);
  Set_Selected_Lastfall(5);
  // Answers -1 only if setting the other two keys left this one alone.
  EXPECT_EQ(Set_Selected_Imperfektion(-1), -1);
  EXPECT_EQ(Get_Selected_Einwirkung(), 3);
  // Puts the changed keys back to no selection.
  Set_Selected_Einwirkung(-1);
  Set_Selected_Lastfall(-1);
}

// The value's place when offered, else the first place; none for an empty list.
TEST(OfferedPlace, ValueElseFirstElseNone) {
  // The count limits the search, not the array: with count 2 the value 2 at place 2 is out of
  // reach and the answer is 0. With count 0 even the 4 at the front is not found, and the answer
  // is -1.
  const int list[] = {4, 1, 2};
  struct Case {
    int count, value, place;
  } cases[] = {{3, 2, 2}, {3, 4, 0}, {3, 1, 1}, {3, 7, 0}, {2, 2, 0}, {0, 4, -1}};
  for (const Case& c : cases) EXPECT_EQ(Offered_Place(list, c.count, c.value), c.place) << c.count << " " << c.value;
}
