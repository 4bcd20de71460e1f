// Display settings of print outputs as text: the default sets, the texts of
// each kind, round trips, ownership of own records and allocation failure.
//
// Expected records are built here field by field from the values worked out
// by hand from the table and contour properties' constructors.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kestravo/ui/display_props.h"
#include "kestravo/ui/palette_props.h"
#include "support/scratch_file.h"
#include "tabrino/contour_settings.h"
#include "tabrino/list_session.h"
#include "tabrino/settings_kinds.h"
#include "tabrino/table_settings.h"

namespace tabrino {
namespace {

using Table = std::array<uint8_t, 56>;
using Contour = std::array<uint8_t, 96>;

// The member defaults spell the built default record of a plain table, so a test names only the
// fields that differ. Designated initialisers must follow the order of declaration here.
struct TableFields {
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  uint8_t empty = 0;
  float values[4] = {1, 1, 0, 0};
  uint32_t flags = 0;
  int32_t mode = 0;
  uint32_t selector = 0;
  float pair[2] = {0, 0};
};

// Lays the fields out at the byte offsets of a table record. Bytes 17 to 19 belong to no field and
// stay 0 from the initialisation, which matters because records are compared byte by byte.
Table tableRecord(const TableFields& f) {
  Table r{};
  ui::record::putFloat(r.data(), 0, f.x0);
  ui::record::putFloat(r.data(), 4, f.y0);
  ui::record::putFloat(r.data(), 8, f.x1);
  ui::record::putFloat(r.data(), 12, f.y1);
  r[16] = f.empty;
  for (int i = 0; i < 4; ++i) ui::record::putFloat(r.data(), 20 + 4 * i, f.values[i]);
  ui::record::putUInt32(r.data(), 36, f.flags);
  ui::record::putInt32(r.data(), 40, f.mode);
  ui::record::putUInt32(r.data(), 44, f.selector);
  ui::record::putFloat(r.data(), 48, f.pair[0]);
  ui::record::putFloat(r.data(), 52, f.pair[1]);
  return r;
}

struct ContourFields {
  float value0 = 0, value1 = 1;
  std::vector<float> limits;  // empty: all 0
  int32_t flags = 0x4;
  int32_t word = 0;
};

// The limits start at byte 8 with 4 bytes each, so the twentieth ends at byte 87, right before the
// flags at 88. More than 20 limits would run into the flags.
Contour contourRecord(const ContourFields& f) {
  Contour r{};
  ui::record::putFloat(r.data(), 0, f.value0);
  ui::record::putFloat(r.data(), 4, f.value1);
  for (size_t i = 0; i < f.limits.size(); ++i) ui::record::putFloat(r.data(), 8 + 4 * int32_t(i), f.limits[i]);
  ui::record::putInt32(r.data(), 88, f.flags);
  ui::record::putInt32(r.data(), 92, f.word);
  return r;
}

const int16_t colours[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Held at namespace scope so that it outlives every test whose SetUp hands over its address.
const ui::PaletteProps programPalette(11, colours, 0);

// Own records counted, or refused while `failing` is set.
int allocations = 0;
bool failing = false;
// A refused request is not counted, so `allocations` is the number of own records really made
// since SetUp.
void* countingAllocator(size_t size) {
  if (failing) return nullptr;
  ++allocations;
  return std::malloc(size);
}

// Puts the counting allocator into the session for one test. The counter and the failure switch
// are shared by all tests of this file, so SetUp has to clear them each time.
class SettingsText : public ::testing::Test {
 protected:
  void SetUp() override {
    setContourSettingsPalette(&programPalette);
    listSession().settingsAllocator = countingAllocator;
    allocations = 0;
    failing = false;
  }
  void TearDown() override { listSession().settingsAllocator = std::malloc; }

  // Passes on what the kind returns: the target, a newly made own record, the shared defaults, or
  // null on failure. The caller has to keep that pointer and give an own record back through the
  // kind's free.
  static uint8_t* read(const SettingsKind& kind, const std::string& text, uint8_t* target) {
    zktest::Scratch_File f(text);
    return kind.read(f.fp, target);
  }
  static std::string written(const SettingsKind& kind, const uint8_t* record) {
    zktest::Scratch_File f;
    EXPECT_TRUE(kind.write(f.fp, record));
    return f.contents();
  }
  static const RecordSettingsKind& A() { return tableSettingsKind(TableSet::A); }
  static const RecordSettingsKind& B() { return tableSettingsKind(TableSet::B); }
  static const RecordSettingsKind& C() { return tableSettingsKind(TableSet::C); }
  static const RecordSettingsKind& D() { return tableSettingsKind(TableSet::D); }
  static const RecordSettingsKind& K() { return contourSettingsKind(); }
};

// Takes a copy, so a snapshot made before an operation can be compared with the record afterwards.
// The record must hold at least n bytes.
template <size_t n>
std::array<uint8_t, n> bytes(const uint8_t* record) {
  std::array<uint8_t, n> r;
  std::memcpy(r.data(), record, n);
  return r;
}

// Before any table kind builds them the sets hold an empty range and zeros;
// write and free leave them so; the first create builds all four.
bool startUpValuesHoldUntilFirstUse() {
  // Byte 16 marks the range as empty. It is the one byte that is not 0 before the sets are built,
  // and a built set has it at 0.
  Table startUp{};
  startUp[16] = 1;
  // The outcome leaves the child process only as an exit code, so all checks are folded into one
  // flag; after the first failure the later ones are skipped.
  bool ok = true;
  for (TableSet set : {TableSet::A, TableSet::B, TableSet::C, TableSet::D}) {
    // Looking up a kind must not build the sets. No table kind's create may be called before this
    // loop and the contour check are through, or the start-up values would be gone.
    const RecordSettingsKind& kind = tableSettingsKind(set);
    zktest::Scratch_File f;
    ok = ok && kind.write(f.fp, kind.defaultRecord()) && f.contents() == "0";
    ok = ok && kind.free(nullptr) == kind.defaultRecord();
    ok = ok && bytes<56>(kind.defaultRecord()) == startUp;
  }
  ok = ok && bytes<96>(contourSettingsKind().defaultRecord()) == Contour{};
  // Creates from set A but looks at set D: its flags 0x40 show that this single call built the
  // other sets too.
  tableSettingsKind(TableSet::A).create();
  return ok && bytes<56>(tableSettingsKind(TableSet::D).defaultRecord()) == tableRecord({.flags = 0x40});
}

// Run in a fresh process of its own, before anything else builds the sets.
TEST_F(SettingsText, DefaultSetsHoldTheStartUpValuesUntilFirstUse) {
  // The threadsafe style starts the test program anew for the child. A plain fork would inherit
  // sets that earlier tests in this process had already built.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(startUpValuesHoldUntilFirstUse() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(SettingsText, DefaultSetsOnceBuilt) {
  // Set B is a line table: flag 2 added, values (1, 0, 0, 10), code 263
  // (0x107) shifted by 4.
  const std::pair<const RecordSettingsKind*, Table> sets[] = {
      {&A(), tableRecord({.flags = 0x0})},
      {&B(), tableRecord({.values = {1, 0, 0, 10}, .flags = 0xa, .selector = 0x1070})},
      {&C(), tableRecord({.flags = 0x10})},
      {&D(), tableRecord({.flags = 0x40})},
  };
  for (const auto& [kind, expected] : sets) {
    EXPECT_EQ(bytes<56>(kind->create()), expected);
    // create hands out the shared default record itself, not a fresh copy. The caller owns nothing
    // until a read or an assign makes an own record.
    EXPECT_EQ(kind->create(), kind->defaultRecord());
  }
  EXPECT_EQ(bytes<96>(K().create()), contourRecord({}));
}

struct TextCase {
  const char* what;
  const RecordSettingsKind* kind;
  std::string text;
  bool ok;
  // Empty also means that the read must return the shared record and not an own one with equal
  // bytes. Rows that fail do not use this field.
  std::vector<uint8_t> record;  // empty: the kind's defaults
};

std::vector<uint8_t> v(const Table& t) { return {t.begin(), t.end()}; }
std::vector<uint8_t> v(const Contour& c) { return {c.begin(), c.end()}; }

TEST_F(SettingsText, TextsOfEachKind) {
  const auto& a = tableSettingsKind(TableSet::A);
  const auto& b = tableSettingsKind(TableSet::B);
  const auto& k = contourSettingsKind();
  std::vector<float> twenty;
  std::string twentyText;
  // Multiples of 0.5 are exact both in six decimals and as a float, so the limits that are read
  // can be compared byte by byte.
  for (int i = 0; i < 20; ++i) {
    twenty.push_back(float(i) * 0.5f);
    twentyText += "\n" + std::to_string(i * 0.5);
  }
  // In a long table text the 1 is followed by flags, mode and selector, which decide what comes
  // next: four values for flag 0x2 with a mode other than 0, a range for flag 0x4, a pair for mode
  // 0. The range is spelled x0 x1 y0 y1, so `3 1 4 2` is stored as x 1 to 3 and y 2 to 4. A
  // contour text has flags and word, twenty limits only with flag 0x10, then its two values.
  const TextCase cases[] = {
      {"zero: the defaults", &a, "0", true, {}},
      {"zero written in hex", &b, " 0x0 ", true, {}},
      {"mode 1 with a range, no pair", &a, "1 0x4 0x1 0x0\n0 2 0 3", true,
       v(tableRecord({.x0 = 0, .y0 = 0, .x1 = 2, .y1 = 3, .flags = 0x4, .mode = 1}))},
      {"mode 0: the range, then a pair that is missing", &a, "1 0x6 0x0 0x0\n5 5 5 5", false, {}},
      {"mode 0 with range and pair", &a, "1 0x6 0x0 0x0\n5 5 5 5\n7 8", true,
       v(tableRecord({.x0 = 5, .y0 = 5, .x1 = 5, .y1 = 5, .flags = 0x6, .pair = {7, 8}}))},
      {"reversed range normalised", &a, "1 0x4 0x1 0x0\n3 1 4 2", true,
       v(tableRecord({.x0 = 1, .y0 = 2, .x1 = 3, .y1 = 4, .flags = 0x4, .mode = 1}))},
      {"values with mode 2, no range", &b, "1 0xa 0x2 0x1071\n1.5 0.25 -2 10", true,
       v(tableRecord({.values = {1.5f, 0.25f, -2, 10}, .flags = 0xa, .mode = 2, .selector = 0x1071}))},
      {"flags 2 and mode 0: no values, the pair", &b, "1 0x2 0 0x1070\n0.5 1e3", true,
       v(tableRecord({.values = {1, 0, 0, 10}, .flags = 0x2, .selector = 0x1070, .pair = {0.5f, 1000}}))},
      {"ends after the flags", &a, "1 0x4 0x1", false, {}},
      {"letters for a number", &a, "1 0x4 zz 0x0", false, {}},
      {"no number at all", &a, "", false, {}},
      {"letters at the start", &a, "x", false, {}},
      {"nan in the range", &a, "1 0x4 0x1 0x0\n0 nan 0 3", false, {}},
      {"infinite value", &b, "1 0x2 0x1 0x0\ninf 1 1 1", false, {}},
      {"overflowing exponent", &a, "1 0x0 0x0 0x0\n1e40 0", false, {}},
      {"overflowing integer", &a, "1 0x100000000 0x0 0x0\n0 0", false, {}},
      {"mode beyond the table modes", &a, "1 0x0 0x4 0x0", false, {}},
      {"group choice beyond the two", &a, "1 0x0 0x0 0x2\n0 0", false, {}},
      {"contour: flags gain 0x20 without band limits", &k, "1 0x4 0x0\n0 1", true,
       v(contourRecord({.limits = {}, .flags = 0x24}))},
      {"contour with band limits", &k, "1 0x14 0x2" + twentyText + "\n-1.5 2", true,
       v(contourRecord({.value0 = -1.5f, .value1 = 2, .limits = twenty, .flags = 0x14, .word = 2}))},
      {"contour zero", &k, "0", true, {}},
      {"contour band limits cut short", &k, "1 0x10 0x0\n1 2 3", false, {}},
      {"contour without its values", &k, "1 0x4 0x0\n0", false, {}},
      {"contour word beyond the alignments", &k, "1 0x4 0x3\n0 1", false, {}},
      {"contour step not above 0", &k, "1 0x4 0x0\n0 0", false, {}},
      {"contour nan", &k, "1 0x4 0x0\nnan 1", false, {}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t size = size_t(c.kind->size());
    // The two create calls form one valid range only because both return the same shared record.
    // The copy is taken before the read, so the check below also catches a failed read that wrote
    // into the defaults.
    const std::vector<uint8_t> defaults(c.kind->create(), c.kind->create() + size);
    uint8_t* kept = read(*c.kind, c.text, c.kind->create());
    EXPECT_EQ(kept != nullptr, c.ok);
    EXPECT_EQ(std::vector<uint8_t>(c.kind->defaultRecord(), c.kind->defaultRecord() + size), defaults);
    // A failed read returns null and leaves nothing to free.
    if (!kept) continue;
    const std::vector<uint8_t>& expected = c.record.empty() ? defaults : c.record;
    EXPECT_EQ(std::vector<uint8_t>(kept, kept + size), expected);
    // Compares pointers, not contents: a text that spells the defaults must keep the shared
    // record, and any other accepted text must have made an own one.
    EXPECT_EQ(kept == c.kind->defaultRecord(), c.record.empty());
    c.kind->free(kept);
  }
}

// Compares text with text and not record with record, since a float written with six significant
// digits need not come back bit for bit.
TEST_F(SettingsText, WriteReadWriteGivesTheSameBytes) {
  std::vector<float> limits;
  for (int i = 0; i < 20; ++i) limits.push_back(0.1f * float(i) - 1);
  const std::pair<const RecordSettingsKind*, std::vector<uint8_t>> records[] = {
      {&A(),
       v(tableRecord(
           {.x0 = -1.25f, .y0 = 2, .x1 = 3.5f, .y1 = 4, .flags = 0x6, .mode = 0, .pair = {0.333333f, 12345.6f}}))},
      {&B(), v(tableRecord({.values = {1.1f, 2.2f, 3.3f, 4.4f}, .flags = 0xe, .mode = 3, .selector = 0x1071}))},
      {&A(), v(tableRecord({.flags = 0x0, .mode = 1, .selector = 0x20}))},
      // Without band limits a read adds 0x20 to the flags: a record that has it already reads back equal.
      {&K(), v(contourRecord({.value0 = 0.1f, .value1 = 7, .limits = {}, .flags = 0x66, .word = 1}))},
      {&K(), v(contourRecord({.value0 = -3, .value1 = 0.5f, .limits = limits, .flags = 0x14, .word = 2}))},
  };
  for (const auto& [kind, record] : records) {
    const std::string first = written(*kind, record.data());
    // A record equal to its defaults would be written as 0, and the round trip would then show
    // nothing about the long form.
    ASSERT_EQ(first.substr(0, 2), "1 ") << first;
    uint8_t* kept = read(*kind, first, kind->create());
    ASSERT_NE(kept, nullptr) << first;
    EXPECT_EQ(written(*kind, kept), first);
    kind->free(kept);
  }
  // The long forms as the writer spells them.
  EXPECT_EQ(written(A(), records[0].second.data()), "1 0x6 0x0 0x0\n-1.25 3.5 2 4\n0.333333 12345.6");
  // Flags 0xe contain both 0x2 and 0x4, so the four values come first and the range after them;
  // mode 3 leaves out the pair. The untouched range 0, 0, 1, 1 appears as `0 1 0 1` because both x
  // come before both y.
  EXPECT_EQ(written(B(), records[1].second.data()), "1 0xe 0x3 0x1071\n1.1 2.2 3.3 4.4\n0 1 0 1");
  // Flags 0x66 lack 0x10, so no limits are written and the two values follow the word directly.
  EXPECT_EQ(written(K(), records[3].second.data()), "1 0x66 0x1\n0.1 7");
}

TEST_F(SettingsText, DefaultsWriteZeroAndEveryChangedByteTheLongForm) {
  for (const RecordSettingsKind* kind : {&A(), &B(), &C(), &D(), &K()}) {
    const std::vector<uint8_t> defaults(kind->create(), kind->create() + kind->size());
    EXPECT_EQ(written(*kind, defaults.data()), "0");  // a copy, not the record itself
    EXPECT_EQ(written(*kind, nullptr), "0");
    for (int32_t i = 0; i < kind->size(); ++i) {
      std::vector<uint8_t> changed = defaults;
      // Flips the lowest bit of one byte at a time, also in bytes 17 to 19 of a table, which hold
      // no field. The writer therefore has to compare whole records; a change too small to show in
      // the printed digits still gives the long form.
      changed[size_t(i)] ^= 0x01;
      EXPECT_EQ(written(*kind, changed.data()).substr(0, 2), "1 ") << i;
    }
  }
}

TEST_F(SettingsText, ReadAndAssignMakeAnOwnRecordOnlyAtTheFirstDifference) {
  const RecordSettingsKind& kind = B();
  uint8_t* shared = kind.create();
  const auto defaults = bytes<56>(shared);
  const std::string longForm = "1 0xa 0x1 0x1070\n1 2 3 4";
  // "0" into the shared record keeps it and allocates nothing; so does a
  // long form that spells the defaults.
  EXPECT_EQ(read(kind, "0", shared), shared);
  // Mode 0 asks for the pair instead of the four values, so this text needs only `0 0` to describe
  // set B's defaults in full.
  EXPECT_EQ(read(kind, "1 0xa 0x0 0x1070\n0 0", shared), shared);
  EXPECT_EQ(allocations, 0);
  // Null target: read and dropped.
  EXPECT_EQ(read(kind, longForm, nullptr), shared);
  EXPECT_EQ(allocations, 0);
  // The first difference makes an own record; the next read goes into it.
  uint8_t* own = read(kind, longForm, shared);
  // Has to stop the test: the reads below would otherwise write into the shared record.
  ASSERT_NE(own, shared);
  EXPECT_EQ(allocations, 1);
  EXPECT_EQ(read(kind, "1 0xa 0x2 0x1070\n5 6 7 8", own), own);
  EXPECT_EQ(ui::record::getFloat(own, 20), 5.0f);
  // Defaults are copied into an own record, which stays own. A pointer other than the shared one
  // thus says who owns the record, not that its values differ.
  EXPECT_EQ(read(kind, "0", own), own);
  EXPECT_EQ(bytes<56>(own), defaults);
  EXPECT_EQ(allocations, 1);

  // Assign: defaults into the shared record or null stay shared; values into
  // the shared record make an own record; into an own one they are copied.
  own = read(kind, longForm, own);
  EXPECT_EQ(kind.assign(shared, shared), shared);
  // A null target has nowhere to keep the values, so the source is ignored and the shared record
  // comes back, as with read.
  EXPECT_EQ(kind.assign(nullptr, own), shared);
  uint8_t* copy = kind.assign(shared, own);
  ASSERT_NE(copy, shared);
  EXPECT_EQ(allocations, 2);
  EXPECT_EQ(bytes<56>(copy), bytes<56>(own));
  EXPECT_EQ(kind.assign(copy, nullptr), copy);  // a null source gives the defaults
  EXPECT_EQ(bytes<56>(copy), defaults);
  EXPECT_EQ(kind.assign(copy, own), copy);
  // Assigning the shared record copies its bytes into the own one. The own record is neither freed
  // nor swapped for the shared pointer, so the count stays at 2.
  EXPECT_EQ(kind.assign(copy, shared), copy);
  EXPECT_EQ(bytes<56>(copy), defaults);
  EXPECT_EQ(allocations, 2);

  // Reset puts the defaults into an own record only; free releases it.
  own = read(kind, longForm, own);
  kind.reset(own);
  EXPECT_EQ(bytes<56>(own), defaults);
  // Both calls must do nothing: null has no record, and the shared one already holds the defaults
  // that others rely on.
  kind.reset(nullptr);
  kind.reset(shared);
  // free returns the shared record, so a caller can store the result in place of the released
  // pointer. Given the shared record or null, it releases nothing.
  EXPECT_EQ(kind.free(own), shared);
  EXPECT_EQ(kind.free(copy), shared);
  EXPECT_EQ(kind.free(shared), shared);
  EXPECT_EQ(kind.free(nullptr), shared);
  // Nothing ever wrote through the shared record.
  EXPECT_EQ(bytes<56>(shared), defaults);
}

TEST_F(SettingsText, NoMemoryMakesReadAndAssignReturnNull) {
  for (const RecordSettingsKind* kind : {&A(), &K()}) {
    uint8_t* shared = kind->create();
    const std::vector<uint8_t> defaults(shared, shared + kind->size());
    const std::string text = kind == &K() ? "1 0x4 0x1\n2 3" : "1 0x4 0x1 0x0\n0 2 0 3";
    uint8_t* own = read(*kind, text, shared);
    ASSERT_NE(own, shared);
    // Switched on only after the own record exists, as that one is needed as a source and as a
    // target below.
    failing = true;
    // Null is the sign of failure here, and the target is still the caller's: the shared record
    // must be unchanged afterwards.
    EXPECT_EQ(read(*kind, text, shared), nullptr);
    EXPECT_EQ(kind->assign(shared, own), nullptr);
    // No allocation is needed for the defaults or an own target.
    EXPECT_EQ(read(*kind, "0", shared), shared);
    EXPECT_EQ(read(*kind, text, own), own);
    EXPECT_EQ(std::vector<uint8_t>(shared, shared + kind->size()), defaults);
    // The next kind in the loop has to allocate its own record again.
    failing = false;
    kind->free(own);
  }
}

TEST_F(SettingsText, NoneKindTakesOneNumberAndWritesZero) {
  const SettingsKind& none = noneSettingsKind();
  uint8_t* placeholder = none.create();
  // The number is read in any base and its value dropped. The 5 has to remain in the stream, since
  // the next field of a file follows there.
  zktest::Scratch_File f("0x17 5");
  EXPECT_EQ(none.read(f.fp, placeholder), placeholder);
  int32_t next = 0;
  EXPECT_EQ(std::fscanf(f.fp, " %d", &next), 1);
  EXPECT_EQ(next, 5);
  EXPECT_EQ(read(none, "x", placeholder), nullptr);
  EXPECT_EQ(read(none, "", placeholder), nullptr);
  EXPECT_EQ(written(none, placeholder), "0");
  EXPECT_EQ(none.assign(placeholder, placeholder), placeholder);
  EXPECT_EQ(none.free(placeholder), placeholder);
  // There is no property object for this kind, so make reports false even for its own placeholder.
  EXPECT_FALSE(none.make(placeholder));
  EXPECT_EQ(allocations, 0);
}

TEST_F(SettingsText, OutputCodeChoosesTheKind) {
  // Compares addresses, as each kind is a single shared object. A code without settings, negative
  // or huge ones included, gets the none kind and not an error.
  EXPECT_EQ(&settingsKindOps(1), &A());
  EXPECT_EQ(&settingsKindOps(2), &B());
  EXPECT_EQ(&settingsKindOps(30), &K());
  for (int32_t code : {0, 3, 5, 29, 31, -1, 0x7fffffff}) EXPECT_EQ(&settingsKindOps(code), &noneSettingsKind()) << code;
}

TEST_F(SettingsText, MakeLoadsTheSettingsIntoAPropertyObject) {
  uint8_t* own = read(B(), "1 0xa 0x2 0x1071\n1 2 3 4", B().create());
  EXPECT_TRUE(B().make(own));
  // Null stands for the defaults here, as it does in write and assign.
  EXPECT_TRUE(B().make(nullptr));
  EXPECT_TRUE(A().make(A().create()));
  // A record the table properties refuse: location 7.
  Table refused = tableRecord({.mode = 7});
  // Built by hand because read already refuses a mode beyond the table modes; this shows that make
  // checks the record once more.
  EXPECT_FALSE(A().make(refused.data()));
  // Sets C and D give false even for their defaults, so a false from make need not mean a bad
  // record.
  EXPECT_FALSE(C().make(C().create()));
  EXPECT_FALSE(D().make(nullptr));
  uint8_t* contour =
      read(K(), "1 0x14 0x1\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n0 2", K().create());
  // Without this stop, a null from a failed read could pass as the defaults in make.
  ASSERT_NE(contour, nullptr);
  EXPECT_TRUE(K().make(contour));
  B().free(own);
  K().free(contour);
}

// OutputSettings owns its record: it starts on the shared defaults, gets an own record at the
// first difference and releases it when destroyed, so nothing is freed by hand here.
TEST_F(SettingsText, OutputSettingsReleaseTheirOwnRecords) {
  OutputSettings table(A());
  EXPECT_EQ(table.record(), A().defaultRecord());
  {
    zktest::Scratch_File f("1 0x4 0x1 0x0\n0 2 0 3");
    ASSERT_TRUE(table.read(f.fp));
  }
  EXPECT_NE(table.record(), A().defaultRecord());
  // A failed read leaves the settings as they were.
  const uint8_t* before = table.record();
  {
    zktest::Scratch_File f("1 0x4");
    EXPECT_FALSE(table.read(f.fp));
  }
  EXPECT_EQ(table.record(), before);
  // Byte 12 is y1, the last number of the range `0 2 0 3`; the earlier values survived the failed
  // read.
  EXPECT_EQ(ui::record::getFloat(table.record(), 12), 3.0f);

  OutputSettings other(A());
  ASSERT_TRUE(other.assign(table));
  EXPECT_NE(other.record(), table.record());
  EXPECT_EQ(bytes<56>(other.record()), bytes<56>(table.record()));
  OutputSettings contour(K());
  // Records of different kinds differ in size and layout, so the assign is refused and the target
  // keeps its defaults.
  EXPECT_FALSE(contour.assign(table));  // another kind
  EXPECT_EQ(contour.record(), K().defaultRecord());

  // Moved: the record goes along, the source falls back to the defaults.
  OutputSettings moved(std::move(other));
  // Reading the moved-from object is intended: it has to stay usable and must no longer point at
  // the record it gave away, or both would release it.
  EXPECT_EQ(other.record(), A().defaultRecord());
  EXPECT_NE(moved.record(), A().defaultRecord());
  other = std::move(moved);
  EXPECT_NE(other.record(), A().defaultRecord());
  other.reset();
  // Compares bytes and not pointers, since a reset may leave an own record that holds the
  // defaults. Such a record is still written as 0.
  EXPECT_EQ(bytes<56>(other.record()), bytes<56>(A().defaultRecord()));
  {
    zktest::Scratch_File f;
    EXPECT_TRUE(other.write(f.fp));
    EXPECT_EQ(f.contents(), "0");
  }
  EXPECT_TRUE(table.make());
  // One allocation comes from the first read into `table`, the other from assigning it to `other`.
  // The failed read, the moves, the reset and the refused assign need none.
  EXPECT_EQ(allocations, 2);  // released with the settings (the sanitizer checks)
}

}  // namespace
}  // namespace tabrino
