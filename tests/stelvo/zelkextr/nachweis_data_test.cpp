// Check-data records: sizes, the maker's text form and its reader, and the
// line-record table behind it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_data_type.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/zeilen_tabelle.h"

namespace {

// Runs the given writer on an in-memory stream and returns the bytes it wrote, so that tests can
// compare whole text forms.
template <class Write>
std::string text_of(Write write) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&buffer, &size);
  write(f);
  // Closing comes before the copy because open_memstream guarantees buffer and size only after a
  // flush or close. The buffer belongs to the caller afterwards, hence the free once the string
  // holds its own copy.
  fclose(f);
  std::string s(buffer, size);
  free(buffer);
  return s;
}

// A read stream over a text. fmemopen works on the memory it is given, so the struct holds its own
// copy for as long as the stream is open; the destructor closes the stream before the members go.
struct Quelle {
  explicit Quelle(const std::string& text) : copy(text) { f = fmemopen(copy.data(), copy.size(), "r"); }
  ~Quelle() { fclose(f); }
  std::string copy;
  FILE* f;
};

// Parameter records for the size test: the third word is the number of extra ints wanted, and a
// negative one counts as 0. They are static because the data record keeps the pointer itself,
// which the tests compare by address.
const int kParamExtra5[] = {0, 0, 5};
const int kParamNegative[] = {0, 0, -1};
const int* lookup_5(int) { return kParamExtra5; }
const int* lookup_negative(int) { return kParamNegative; }

// Each case gives the requested counts and lookup, then the counts expected in the record.
// Negative requests come back as 0.
TEST(NachweisData, SizesAndParameterLookup) {
  struct Fall {
    const char* was;
    int n_doubles, n_ints;
    Nachweis_Param_Lookup lookup;
    int doubles, ints, extra;
  };
  const Fall faelle[] = {
      {"host form", 10, 10, nullptr, 10, 10, 0},
      {"maker's lookup", 10, 10, Get_Maker_Nachweis_Param, 10, 10, 0},
      {"third word 5", 2, 3, lookup_5, 2, 3, 5},
      {"third word -1", 2, 3, lookup_negative, 2, 3, 0},
      {"negative counts", -4, -1, nullptr, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    NachweisData* d = Create_Nachweis_Data(77, f.n_doubles, f.n_ints, f.lookup);
    ASSERT_NE(d, nullptr) << f.was;
    EXPECT_EQ(d->type, 77);
    EXPECT_EQ(d->n_doubles, f.doubles) << f.was;
    EXPECT_EQ(d->n_ints, f.ints) << f.was;
    EXPECT_EQ(d->ext, nullptr);
    // Doubles first, then the ints, then the extra ints in one block.
    EXPECT_EQ(static_cast<void*>(d->ints), static_cast<void*>(d->doubles + f.doubles)) << f.was;
    EXPECT_EQ(d->extra_ints, d->ints + f.ints) << f.was;
    EXPECT_EQ(d->param, f.lookup ? f.lookup(77) : nullptr) << f.was;
    for (int k = 0; k < f.doubles; ++k) EXPECT_EQ(d->doubles[k], 0.0);
    // Runs past n_ints on purpose: the extra ints follow directly, so with the third word 5 and
    // three ints it checks eight zeros through one pointer.
    for (int k = 0; k < f.ints + f.extra; ++k) EXPECT_EQ(d->ints[k], 0);
    Free_Nachweis_Data(d);
  }
  Free_Nachweis_Data(nullptr);
  // A block beyond what an int can size is refused, not wrapped around.
  EXPECT_EQ(Create_Nachweis_Data(1, 1 << 29, 1 << 29, nullptr), nullptr);
}

// All three getters accept a check without a record and a null check, and answer null or type 0
// for both.
TEST(NachweisData, TheRecordOfACheckAndItsParameterRecordAndType) {
  NachweisData* d = Create_Nachweis_Data(42, 1, 1, lookup_5);
  ASSERT_NE(d, nullptr);
  Nachweis with{};
  with.data = d;
  Nachweis without{};
  struct Fall {
    const char* was;
    const Nachweis* check;
    NachweisData* data;
    const int* param;
    int type;
  };
  const Fall faelle[] = {
      {"a check with a record", &with, d, kParamExtra5, 42},
      {"a check without a record", &without, nullptr, nullptr, 0},
      {"no check", nullptr, nullptr, nullptr, 0},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Get_Nachweis_Data(f.check), f.data) << f.was;
    EXPECT_EQ(Get_Nachweis_Data_Param(f.check), f.param) << f.was;
    EXPECT_EQ(Get_Nachweis_Data_Type_Of(f.check), f.type) << f.was;
  }
  Free_Nachweis_Data(d);
}

// The text has four parts, each led by its count: ints, doubles, line entries with the words per
// entry, and pairs with the ints per pair. Without a table the last two read "0 0"; with one, the
// widths 12 and 2 appear even when the count is 0.
TEST(NachweisData, TextFormOfTheTwoExamplesAndAMissingRecord) {
  NachweisData* d = Create_Nachweis_Data(1, 0, 3, nullptr);
  d->ints[0] = 1;
  d->ints[1] = 2;
  d->ints[2] = 3;
  EXPECT_EQ(text_of([&](FILE* f) { EXPECT_EQ(Write_Maker_Nachweis_Data(f, d), 1); }), "3 1 2 3\n0\n0 0\n0 0\n");

  NachweisZeilenTabelle* t = Create_Zeilen_Tabelle();
  int* row = Get_Zeile_For_Write(t, 0);
  for (int k = 0; k < kZeileWords; ++k) row[k] = k + 1;
  d->ext = t;
  EXPECT_EQ(text_of([&](FILE* f) { EXPECT_EQ(Write_Maker_Nachweis_Data(f, d), 1); }),
            "3 1 2 3\n0\n1 12\n1 2 3 4 5 6 7 8 9 10 11 12\n0 2\n");
  // The test attached this table to the record by hand, so it frees the table itself, apart from
  // the record.
  Free_Zeilen_Tabelle(t);
  Free_Nachweis_Data(d);

  EXPECT_EQ(text_of([&](FILE* f) { EXPECT_EQ(Write_Maker_Nachweis_Data(f, nullptr), 1); }), "0\n0\n0 0\n0 0\n");
  EXPECT_EQ(Write_Maker_Nachweis_Data(nullptr, nullptr), 0);
}

// Writing entry 1 first makes the table two entries long, with entry 0 left at its defaults, so
// the round trip covers an untouched entry too.
TEST(NachweisData, MakerDataReadsWhatItWrote) {
  NachweisData* d = Create_Maker_Nachweis_Data(12);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->n_ints, 10);
  EXPECT_EQ(d->n_doubles, 10);
  d->ints[9] = -4;
  d->doubles[0] = 2.5;
  NachweisZeilenTabelle* t = static_cast<NachweisZeilenTabelle*>(d->ext);
  Get_Zeile_For_Write(t, 1)[0] = 17;
  // Two pairs are four ints in a row, so index 3 is the second int of the second pair.
  int* pairs = Get_Zeile_Paare_For_Write(t, 1, 2);
  pairs[0] = 3;
  pairs[3] = 9;
  const std::string text = text_of([&](FILE* f) { EXPECT_EQ(Write_Maker_Nachweis_Data(f, d), 1); });

  NachweisData* e = Create_Maker_Nachweis_Data(12);
  Quelle q(text);
  EXPECT_EQ(Read_Maker_Nachweis_Data(q.f, e), 1);
  // Writing the read record again and comparing the texts covers every value at once, including
  // those not checked singly below.
  EXPECT_EQ(text_of([&](FILE* f) { EXPECT_EQ(Write_Maker_Nachweis_Data(f, e), 1); }), text);
  const NachweisZeilenTabelle* u = static_cast<const NachweisZeilenTabelle*>(e->ext);
  EXPECT_EQ(Get_Zeile(u, 1)[0], 17);
  ASSERT_NE(Get_Zeile_Paare(u, 1), nullptr);
  EXPECT_EQ(Get_Zeile_Paare(u, 1)[3], 9);
  EXPECT_EQ(Get_Zeile_Paare(u, 0), nullptr);  // entry 0 was never given pairs
  Free_Maker_Nachweis_Data(d);
  Free_Maker_Nachweis_Data(e);
}

// Surplus values are read past and dropped: of 12 ints ten stay, so ints[9] is 10, and the 14-word
// entry keeps 12. On bad input the reader returns 0 but leaves what it had already stored.
TEST(NachweisData, ReaderKeepsWhatFitsAndStopsAtBadInput) {
  struct Fall {
    const char* was;
    const char* text;
    int complete;
    int int0, int9, entries, word2, pairs;  // word2: word 2 of entry 0, -99 unchecked
    double double9;
  };
  const Fall faelle[] = {
      {"more values than room", "12 1 2 3 4 5 6 7 8 9 10 11 12\n11 0 0 0 0 0 0 0 0 0 9.5 7\n1 14\n"
                                "5 0 11 0 0 0 0 0 0 0 0 0 12 13\n1 3\n4 5 6\n",
       1, 1, 10, 1, 11, 1, 9.5},
      {"short entry keeps new values", "1 8\n0\n1 2\n6 7\n0 2\n", 1, 8, 0, 1, -1, 0, 0},
      {"cut short in the doubles", "2 4 5\n3 1.0 x", 0, 4, 0, 0, -99, 0, 0},
      {"negative count", "-1 4\n", 0, 0, 0, 0, -99, 0, 0},
      {"huge entry count", "0\n0\n2000000000 12\n", 0, 0, 0, 0, -99, 0, 0},
      {"entries cut short", "0\n0\n3 12\n1 2 3\n", 0, 0, 0, 1, 3, 0, 0},
  };
  for (const Fall& f : faelle) {
    NachweisData* d = Create_Maker_Nachweis_Data(5);
    Quelle q(f.text);
    EXPECT_EQ(Read_Maker_Nachweis_Data(q.f, d), f.complete) << f.was;
    EXPECT_EQ(d->ints[0], f.int0) << f.was;
    EXPECT_EQ(d->ints[9], f.int9) << f.was;
    EXPECT_EQ(d->doubles[9], f.double9) << f.was;
    const NachweisZeilenTabelle* t = static_cast<const NachweisZeilenTabelle*>(d->ext);
    // Counts the entries actually reached, not the number announced: "3 12" followed by only three
    // words leaves one entry, and the count of 2000000000 leaves none.
    EXPECT_EQ(t->used, f.entries) << f.was;
    if (f.word2 != -99) {
      EXPECT_EQ(Get_Zeile(t, 0)[2], f.word2) << f.was;
    }
    EXPECT_EQ(t->used_pairs, f.pairs) << f.was;
    Free_Maker_Nachweis_Data(d);
  }
}

// With the switch off the reader still reports success and fills the ints, but the table stays
// empty.
TEST(NachweisData, LineRecordsOnlyWhileTheSwitchIsSet) {
  NachweisData* d = Create_Maker_Nachweis_Data(5);
  EXPECT_EQ(Set_Nachweis_Zeilen_Switch(0), 1);
  Quelle q("1 6\n0\n1 12\n1 2 3 4 5 6 7 8 9 10 11 12\n");
  EXPECT_EQ(Read_Maker_Nachweis_Data(q.f, d), 1);
  EXPECT_EQ(d->ints[0], 6);
  EXPECT_EQ(static_cast<NachweisZeilenTabelle*>(d->ext)->used, 0);
  // The switch outlives the test, so it is set back to 1, the state found above; later reads of
  // line records depend on it.
  EXPECT_EQ(Set_Nachweis_Zeilen_Switch(1), 0);
  Free_Maker_Nachweis_Data(d);
}

TEST(ZeilenTabelle, GrowthPairsAndTheSharedEntry) {
  NachweisZeilenTabelle* t = Create_Zeilen_Tabelle();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->used, 0);
  EXPECT_EQ(t->capacity, 0);
  // Reads outside the used entries give one shared default entry instead of null: ten words of -1,
  // then two zeros. The address is kept to recognise it below.
  const int* shared = Get_Zeile(t, 0);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(shared[k], -1);
  EXPECT_EQ(shared[10], 0);
  EXPECT_EQ(shared[11], 0);
  EXPECT_EQ(Get_Zeile(nullptr, 0), shared);
  EXPECT_EQ(Get_Zeile(t, -1), shared);

  // Reserving adds room only; the used count stays 0, so reads still give the shared entry.
  EXPECT_EQ(Reserve_Zeilen(t, 4), 1);
  EXPECT_EQ(t->capacity, 4);
  EXPECT_EQ(t->used, 0);
  int* e = Get_Zeile_For_Write(t, 5);
  ASSERT_NE(e, nullptr);
  // Index 5 does not fit in four entries, so the table grows to 15, with room beyond the six
  // entries now used.
  EXPECT_EQ(t->capacity, 15);
  EXPECT_EQ(t->used, 6);
  EXPECT_EQ(e[0], -1);
  EXPECT_EQ(e[11], 0);
  e[0] = 42;
  EXPECT_EQ(Get_Zeile(t, 5)[0], 42);
  EXPECT_EQ(Get_Zeile(t, 6), shared);  // at the used count
  EXPECT_EQ(Get_Zeile_For_Write(t, -1), nullptr);

  int* p = Get_Zeile_Paare_For_Write(t, 2, 3);
  ASSERT_NE(p, nullptr);
  // Used falls from 6 to 3 here, because a write access sets it to index + 1 even when that is
  // lower. Entries meant to stay readable must therefore be written in ascending order.
  EXPECT_EQ(t->used, 3);  // the write access sets the used count
  EXPECT_EQ(t->used_pairs, 3);
  EXPECT_EQ(t->pair_capacity, 23);
  EXPECT_EQ(p[0], -1);
  EXPECT_EQ(p[1], 1);
  // The larger count of 5 is ignored: the entry keeps its three pairs, so the caller must not
  // write more than it first asked for.
  EXPECT_EQ(Get_Zeile_Paare_For_Write(t, 2, 5), p);  // already has its pairs
  EXPECT_EQ(t->used_pairs, 3);
  int* p2 = Get_Zeile_Paare_For_Write(t, 3, 1);
  // The new pairs start after the three used ones, at two ints each.
  EXPECT_EQ(p2, t->pairs + 6);
  EXPECT_EQ(t->used, 4);
  EXPECT_EQ(Get_Zeile_Paare(t, 2), t->pairs);
  EXPECT_EQ(Get_Zeile_Paare(t, 1), nullptr);
  // A pair index beyond the used pairs is not answered.
  Get_Zeile_For_Write(t, 1)[1] = 4;
  // Word 1 of an entry holds its pair index. Four pairs are used, so 4 is the first index out of
  // range; entry 1 itself is still within the used count.
  EXPECT_EQ(Get_Zeile_Paare(t, 1), nullptr);
  EXPECT_EQ(Reserve_Zeilen_Paare(t, 2), 1);  // never shrinks
  EXPECT_EQ(t->pair_capacity, 23);
  EXPECT_EQ(Reserve_Zeilen(nullptr, 3), 0);
  Free_Zeilen_Tabelle(t);
  Free_Zeilen_Tabelle(nullptr);
}

}  // namespace
