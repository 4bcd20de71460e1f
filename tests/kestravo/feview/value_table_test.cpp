/*
 * Tests a table of floats with optional row ids, from sizing through reading and access to
 * writing. getValues sizes the table, fills it from text and shows failure in the stream's bad
 * state; readBinary does the same for the binary form and shows failure in the global binStreamOk.
 * Extra columns exist in memory only, as both writers leave them out. The written forms do not
 * state the table's size or flags, so a reader has to be given the ones used for writing.
 */
#include "kestravo/feview/value_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kestravo/toolkit/binfield.h"

namespace feview {
namespace {

// The pointer decides, not the width: row() sets the width even for a row that does not exist.
std::vector<float> rowOf(const FEViewValueTable& t, int32_t r) {
  int32_t width = 0;
  const float* row = t.row(r, &width);
  return row ? std::vector<float>(row, row + width) : std::vector<float>{};
}

struct ReadCase {
  const char* name;
  std::string text;
  int32_t rows, valueCols, extra, flags, optionalCols;
  std::vector<std::vector<float>> expected;  // rows read (the rows that stay)
  std::vector<int32_t> ids;                   // with flag 2
  std::string message;                        // standard output
};

// Flag 1 puts a row number in front of each row, flag 2 an id, flag 4 the row's own value count.
// Together they stand in the order count, number, id, so 2 1 70 means two values, row 1, id 70.
// Row numbers in the text count from 1.
TEST(GetValues, BlockAndRowForms) {
  const std::string none;
  // Values a row does not supply and extra columns become 0, and so do very small numbers: -1e-21
  // is dropped, 1e-19 stays. The message names the failing row counted from 0, or -1 in the block
  // form. With an optional column a row may end early: 4 5 gives 4, 5, 0.
  const ReadCase cases[] = {
      {"block with extra", "1 2 3\n4 5 6\n", 2, 3, 1, 0, 0, {{1, 2, 3, 0}, {4, 5, 6, 0}}, {}, none},
      {"block free layout", "1 2\n3 4 5 6\n", 2, 3, 0, 0, 0, {{1, 2, 3}, {4, 5, 6}}, {}, none},
      {"negative extra counts as 0", "1 2 3\n4 5 6\n", 2, 3, -2, 0, 0, {{1, 2, 3}, {4, 5, 6}}, {}, none},
      {"tiny values", "1e-25 -1e-21 1e-19\n", 1, 3, 0, 0, 0, {{0, 0, 1e-19f}}, {}, none},
      {"block too short", "1 2 3\n4 x\n", 2, 3, 0, 0, 0, {{1, 2, 3}}, {},
       "Fehler beim Lesen: getValues(..., 2, 3, 0, 0x0): Knoten -1\n"},
      {"row numbers", "1\n1.5 2.5\n2\n3.5 4.5\n", 2, 2, 0, 1, 0, {{1.5f, 2.5f}, {3.5f, 4.5f}}, {}, none},
      {"wrong row number", "1\n1.5 2.5\n3\n3.5 4.5\n", 2, 2, 0, 1, 0, {{1.5f, 2.5f}}, {},
       "Fehler beim Lesen: getValues(..., 2, 2, 0, 0x1): Knoten 1\n"},
      {"count, number and id", "2 1 70\n1 2\n3 2 80\n3 4 5\n", 2, 3, 1, 7, 0, {{1, 2, 0, 0}, {3, 4, 5, 0}},
       {70, 80}, none},
      {"own value count", "2\n1 2\n3\n3 4 5\n", 2, 3, 0, 4, 0, {{1, 2, 0}, {3, 4, 5}}, {}, none},
      {"value count above columns", "2\n1 2\n4\n3 4 5 6\n", 2, 3, 0, 4, 0, {{1, 2, 0}}, {},
       "Fehler beim Lesen: getValues(..., 2, 3, 0, 0x4): Knoten 1\n"},
      {"negative value count", "-1\n", 1, 3, 0, 4, 0, {}, {},
       "Fehler beim Lesen: getValues(..., 1, 3, 0, 0x4): Knoten 0\n"},
      {"optional column", "1 2 3\n4 5\n", 2, 3, 0, 0, 1, {{1, 2, 3}, {4, 5, 0}}, {}, none},
      {"optional columns limited", "1 2 3\n", 1, 2, 1, 0, 5, {{1, 2, 0}}, {}, none},
      {"id rows", "11\n1\n12\n2\n", 2, 1, 0, 2, 0, {{1}, {2}}, {11, 12}, none},
      {"no rows", "", 0, 3, 0, 1, 0, {}, {}, none},
  };
  for (const ReadCase& c : cases) {
    FEViewValueTable t;
    std::istringstream in(c.text);
    testing::internal::CaptureStdout();
    getValues(t, in, c.rows, c.valueCols, c.extra, c.flags, c.optionalCols);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message) << c.name;
    EXPECT_EQ(in.bad(), !c.message.empty()) << c.name;
    for (size_t r = 0; r < c.expected.size(); ++r) EXPECT_EQ(rowOf(t, int32_t(r)), c.expected[r]) << c.name << r;
    for (size_t r = 0; r < c.ids.size(); ++r) EXPECT_EQ(t.rowId(int32_t(r), nullptr), c.ids[r]) << c.name;
  }
}

TEST(GetValues, SizesBeyondTheLimitAreRefused) {
  struct Case {
    int32_t rows, valueCols, extra;
    bool accepted;
  };
  // The limit applies to rows times (valueCols + extra): 4096 * 4096 = 2^24 just passes, 4096 *
  // 4097 does not. Neither 2147483647 * 3 nor 2147483647 + 1 fits into 32 signed bits, so the
  // check must not rely on 32-bit products or sums.
  const Case cases[] = {
      {1 << 12, 1 << 11, 1 << 11, true},  // exactly 2^24 values
      {1 << 12, 1 << 11, (1 << 11) + 1, false},
      {2147483647, 3, 0, false},          // hostile row count
      {2147483647, 0, 0, false},          // rows beyond the limit, no values
      {3, 2147483647, 1, false},          // width beyond 32 bits
      {-1, 3, 0, false},
      {2, -3, 0, false},
  };
  for (const Case& c : cases) {
    FEViewValueTable t;
    std::istringstream in("");
    testing::internal::CaptureStdout();
    // Flag 2 asks for ids as well, so the later null check on ids has a meaning: refused sizes
    // leave neither values nor ids behind.
    getValues(t, in, c.rows, c.valueCols, c.extra, 2, 0);
    const std::string out = testing::internal::GetCapturedStdout();
    if (c.accepted) {
      EXPECT_EQ(t.rows, c.rows);
      EXPECT_EQ(t.capacity, 1 << 24);
      continue;  // the empty stream fails the first row
    }
    EXPECT_TRUE(out.empty()) << c.rows;
    EXPECT_TRUE(in.bad()) << c.rows;
    EXPECT_EQ(t.rows, 0);
    EXPECT_EQ(t.capacity, 0);
    EXPECT_EQ(t.values, nullptr);
    EXPECT_EQ(t.ids, nullptr);
    toolkit::binStreamOk = true;
    std::stringbuf bytes("");
    t.readBinary(bytes, c.rows, c.valueCols, c.extra, 0);
    EXPECT_FALSE(toolkit::binStreamOk) << c.rows;
  }
  toolkit::binStreamOk = true;
}

TEST(ValueTableText, WriteReadBack) {
  for (const int32_t flags : {0, 1, 2, 4, 7}) {
    FEViewValueTable source;
    ASSERT_TRUE(source.setSize(2, 3, 1, flags));
    const float values[] = {1.25f, -2, 3e-05f, 9, 4, 5, 6, 9};  // the 9s stand in the extra column
    std::copy(values, values + 8, source.values);
    if (source.ids) source.ids[0] = 41, source.ids[1] = -7;
    std::ostringstream out;
    EXPECT_TRUE(source.writeText(out));
    if (flags == 7) {
      EXPECT_EQ(out.str(), "3 1 41\n1.25 -2 3e-05\n3 2 -7\n4 5 6\n");
    }
    if (flags == 0) {
      EXPECT_EQ(out.str(), "1.25 -2 3e-05\n4 5 6\n");
    }
    FEViewValueTable back;
    std::istringstream again(out.str());
    // The 9s never reached the text, so the extra column comes back as 0.
    getValues(back, again, 2, 3, 1, flags, 0);
    EXPECT_FALSE(again.fail()) << flags;
    EXPECT_EQ(rowOf(back, 0), (std::vector<float>{1.25f, -2, 3e-05f, 0})) << flags;
    EXPECT_EQ(rowOf(back, 1), (std::vector<float>{4, 5, 6, 0})) << flags;
    if (flags & 2) {
      EXPECT_EQ(back.rowId(1, nullptr), -7);
    }
  }
  FEViewValueTable empty;
  std::ostringstream out;
  EXPECT_TRUE(empty.writeText(out));
  EXPECT_EQ(out.str(), "");
}

TEST(ValueTableBinary, RoundTripWithIdsAndExtra) {
  FEViewValueTable t;
  ASSERT_TRUE(t.setSize(2, 2, 1, 2));
  const float values[] = {1, 2, 9, 3, 4, 9};
  std::copy(values, values + 6, t.values);
  t.ids[0] = 5;
  t.ids[1] = 6;
  std::stringbuf bytes;
  t.writeBinary(bytes);
  // Four floats without the extra columns, then two ids.
  ASSERT_EQ(bytes.str().size(), 24u);
  // Ids are stored with the low byte first. The length 8 has to be given because the string would
  // otherwise end at its first zero byte.
  EXPECT_EQ(bytes.str().substr(16), std::string("\x05\0\0\0\x06\0\0\0", 8));
  toolkit::binStreamOk = true;
  FEViewValueTable back;
  back.readBinary(bytes, 2, 2, 1, 2);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(rowOf(back, 0), (std::vector<float>{1, 2, 0}));
  EXPECT_EQ(rowOf(back, 1), (std::vector<float>{3, 4, 0}));
  EXPECT_EQ(back.rowId(1, nullptr), 6);

  // Without extra columns and ids: all values at once; a short record fails.
  FEViewValueTable plain;
  std::istringstream in("1 2\n3 4\n");
  getValues(plain, in, 2, 2, 0, 0, 0);
  std::stringbuf plainBytes;
  plain.writeBinary(plainBytes);
  EXPECT_EQ(plainBytes.str().size(), 16u);
  FEViewValueTable plainBack;
  plainBack.readBinary(plainBytes, 2, 2, 0, 0);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(rowOf(plainBack, 1), (std::vector<float>{3, 4}));
  // Two rows of two floats need 16 bytes, so 12 run out before the last value.
  std::stringbuf shortBytes(std::string(12, '\0'));
  plainBack.readBinary(shortBytes, 2, 2, 0, 0);
  EXPECT_FALSE(toolkit::binStreamOk);
  toolkit::binStreamOk = true;

  std::stringbuf nothing;
  FEViewValueTable().writeBinary(nothing);
  EXPECT_EQ(nothing.str(), "");
}

TEST(ValueTableSize, StorageKeptWhenItFits) {
  FEViewValueTable t;
  ASSERT_TRUE(t.setSize(4, 3, 1, 2));
  float* storage = t.values;
  int32_t* ids = t.ids;
  // Capacity counts values, 4 * (3 + 1) = 16, and does not shrink: 2 * 2 fits and keeps the
  // storage. Later 5 * 4 = 20 exceeds it, and from then on the saved pointers must not be used.
  EXPECT_EQ(t.capacity, 16);
  ASSERT_TRUE(t.setSize(2, 2, 0, 2));
  EXPECT_EQ(t.values, storage);
  EXPECT_EQ(t.ids, ids);
  EXPECT_EQ(t.capacity, 16);
  EXPECT_EQ(t.rows, 2);
  EXPECT_EQ(t.cols, 2);
  ASSERT_TRUE(t.setSize(3, 2, 0, 0));  // without flag 2 the ids go
  EXPECT_EQ(t.ids, nullptr);
  EXPECT_EQ(t.values, storage);
  ASSERT_TRUE(t.setSize(5, 4, 0, 2));
  EXPECT_EQ(t.capacity, 20);
  EXPECT_EQ(t.cols, 4);
  EXPECT_NE(t.ids, nullptr);
  ASSERT_TRUE(t.setSize(0, 4, 0, 0));
  EXPECT_EQ(t.rows, 0);
  EXPECT_EQ(t.capacity, 20);
}

TEST(ValueTableAccess, InsideOutsideAndExtraColumns) {
  FEViewValueTable t;
  std::istringstream in("1 2\n3 4\n");
  getValues(t, in, 2, 2, 1, 0, 0);
  struct Case {
    int32_t row, col;
    int32_t status;
    float value;
  };
  // The extra column counts as inside: the width is 2 + 1 = 3, so column 2 gives status 1 and
  // value 0, while column 3 gives status 8.
  const Case cases[] = {{1, 1, 1, 4}, {0, 0, 1, 1}, {1, 2, 1, 0}, {2, 0, 8, 0},
                        {-1, 0, 8, 0}, {0, 3, 8, 0}, {0, -1, 8, 0}};
  for (const Case& c : cases) {
    int32_t status = 0;
    EXPECT_EQ(t.value(c.row, c.col, &status), c.value) << c.row << c.col;
    EXPECT_EQ(status, c.status) << c.row << c.col;
  }
  EXPECT_EQ(t.value(0, 0, nullptr), 1.0f);
  int32_t status = 0;
  EXPECT_EQ(t.rowId(0, &status), 0);  // no ids
  EXPECT_EQ(status, 8);
  int32_t width = 0;
  EXPECT_EQ(t.row(2, &width), nullptr);
  EXPECT_EQ(width, 3);
}

TEST(ValueTablePermute, ColumnsWithRowMask) {
  FEViewValueTable t;
  std::istringstream in("1 2 3\n4 5 6\n7 8 9\n");
  getValues(t, in, 3, 3, 0, 0, 0);
  // Column 0 takes column 2, column 2 takes column 0, column 1 takes an
  // invalid column (0); a target outside the row is ignored.
  const int32_t from[] = {2, 0, 5, 1};
  const int32_t to[] = {0, 2, 1, 7};
  const int32_t mask[] = {1, 0, 1};
  // The last argument says how many mask entries count: mask[2] is 1, but row 2 lies past the two
  // and is left alone. Row 0 goes from 1 2 3 to 3 0 1, which needs the values from before the
  // change, since column 2 must get the 1 that column 0 held.
  t.permuteColumns(from, to, 4, mask, 2);  // only row 0 of the first two
  EXPECT_EQ(rowOf(t, 0), (std::vector<float>{3, 0, 1}));
  EXPECT_EQ(rowOf(t, 1), (std::vector<float>{4, 5, 6}));
  EXPECT_EQ(rowOf(t, 2), (std::vector<float>{7, 8, 9}));
  // Two pairs swap columns 0 and 2. Column 1 is not a target this time and keeps its value.
  t.permuteColumns(from, to, 2, nullptr, 0);  // every row
  EXPECT_EQ(rowOf(t, 0), (std::vector<float>{1, 0, 3}));
  EXPECT_EQ(rowOf(t, 1), (std::vector<float>{6, 5, 4}));
  EXPECT_EQ(rowOf(t, 2), (std::vector<float>{9, 8, 7}));
  // Without targets, or with a count of 0, the table stays as it is.
  t.permuteColumns(from, nullptr, 2, nullptr, 0);
  t.permuteColumns(from, to, 0, nullptr, 0);
  EXPECT_EQ(rowOf(t, 2), (std::vector<float>{9, 8, 7}));
}

}  // namespace
}  // namespace feview
