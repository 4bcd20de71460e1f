// The engine's output block, index tables and one-point descriptors.
#include <gtest/gtest.h>

#include "stelvo/zelkextr/engine_blocks.h"

namespace {

// Checks how the engine's small blocks are created, cleared and freed, and how a matrix handed
// over by a callback is narrowed to one row. The output block and the index tables are created,
// inspected and released on their own. The row tests share the RESULTS array through two callbacks
// that accept only argument 7, so a case can fail through the callback (argument 8) or through the
// row number (3). Refused calls are expected to return 0, and the tests then look for cleared
// fields where the caller's structure is inspected.
TEST(NachweisOutput, SizesZeroedArraysAndProvenance) {
  struct Case {
    // Requested points and columns, then the expected shape: a negative count becomes 0, so {-2,
    // 3} gives 0 rows of 3.
    int points, columns, rows, cols;
  } cases[] = {{3, 4, 3, 4}, {0, 2, 0, 2}, {-2, 3, 0, 3}, {5, -1, 5, 0}};
  for (const Case& c : cases) {
    Nachweis_Output* out = Create_Nachweis_Output(c.points, c.columns);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->written, 0);
    EXPECT_EQ(out->values.rows, c.rows);
    EXPECT_EQ(out->values.cols, c.cols);
    EXPECT_EQ(out->values.stride, c.cols);
    ASSERT_NE(out->values.data, nullptr);  // at least one double
    ASSERT_NE(out->flags, nullptr);
    for (int i = 0; i < c.rows * c.cols; ++i) EXPECT_EQ(out->values.data[i], 0.0);
    for (int i = 0; i < c.rows; ++i) EXPECT_EQ(out->flags[i], 0);
    EXPECT_EQ(out->info, nullptr);  // provenance switch off
    Free_Nachweis_Output(out);
  }
  Nachweis_Provenance_Switch = 1;
  Nachweis_Output* out = Create_Nachweis_Output(2, 3);
  // The switch is global, so it goes back to 0 before the assertions; a failing ASSERT returns at
  // once and would leave it on for later tests.
  Nachweis_Provenance_Switch = 0;
  ASSERT_NE(out, nullptr);
  ASSERT_NE(out->info, nullptr);
  EXPECT_NE(Get_ExtrInfo_Extra_Cell(out->info, 1, 2), nullptr);
  // Three columns are numbered 0 to 2, so column 3 is the first one outside.
  EXPECT_EQ(Get_ExtrInfo_Extra_Cell(out->info, 1, 3), nullptr);
  Free_Nachweis_Output(out);
  Free_Nachweis_Output(nullptr);
}

TEST(IndexTables, NumberingIdentityAndFree) {
  Index_Table table;
  ASSERT_EQ(Create_Index_Table(&table, 3), 1);
  EXPECT_EQ(table.count, 3);
  EXPECT_EQ(table.numbers[0], 1);
  EXPECT_EQ(table.numbers[2], 3);
  Free_Index_Table(&table);
  EXPECT_EQ(table.count, 0);
  EXPECT_EQ(table.numbers, nullptr);
  // The same table is used again after its release; a refused count must leave no pointer behind.
  EXPECT_EQ(Create_Index_Table(&table, -1), 0);
  EXPECT_EQ(table.numbers, nullptr);

  Index_Map map;
  ASSERT_EQ(Create_Index_Map(&map, 2, 4), 1);
  EXPECT_EQ(map.n, 2);
  EXPECT_EQ(map.count, 4);
  // The map has two lengths: values is read for n = 2 entries, numbers and identity for count = 4.
  EXPECT_EQ(map.values[0], 0);
  EXPECT_EQ(map.values[1], 0);
  const int numbers[4] = {1, 2, 3, 4};
  const int identity[4] = {0, 1, 2, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(map.numbers[i], numbers[i]);
    EXPECT_EQ(map.identity[i], identity[i]);
  }
  Free_Index_Map(&map);
  EXPECT_EQ(map.n, 0);
  EXPECT_EQ(map.count, 0);
  EXPECT_EQ(map.values, nullptr);
  EXPECT_EQ(Create_Index_Map(&map, -1, 2), 0);
}

// Three points of two components each, stride 3.
double RESULTS[9] = {1, 2, 0, 3, 4, 0, 5, 6, 0};

int Plain(void* user, void* object, int argument, Result_Matrix* m) {
  // Comparing user with RESULTS proves that the pointer is passed through unchanged.
  if (argument != 7 || user != RESULTS || !object) return 0;
  *m = Result_Matrix{RESULTS, 3, 2, 3};
  return 1;
}
int Extreme(void* user, void* object, int argument, Extreme_Matrix* m) {
  if (argument != 7 || user != RESULTS || !object) return 0;
  *m = Extreme_Matrix{RESULTS, 3, 1, 3, 0, 1};
  return 1;
}

TEST(ResultRow, NarrowsToOneRowOrClears) {
  int object = 0;
  struct Case {
    int row, argument, ok;
    // The first double of the chosen row: row 2 with stride 3 starts at RESULTS[6], which is 5.
    double first;
  } cases[] = {{0, 7, 1, 1}, {2, 7, 1, 5}, {3, 7, 0, 0}, {-1, 7, 0, 0}, {1, 8, 0, 0}};
  for (const Case& c : cases) {
    // The 9s are stale contents that a failed call has to overwrite.
    Result_Matrix m{RESULTS, 9, 9, 9};
    EXPECT_EQ(Get_Result_Row(Plain, RESULTS, &object, c.row, c.argument, &m), c.ok) << c.row;
    if (c.ok) {
      EXPECT_EQ(m.rows, 1);
      EXPECT_EQ(m.cols, 2);
      EXPECT_EQ(m.stride, 3);
      EXPECT_EQ(m.data[0], c.first);
    } else {
      EXPECT_EQ(m.data, nullptr);
      EXPECT_EQ(m.rows, 0);
      EXPECT_EQ(m.cols, 0);
    }
    Extreme_Matrix e{RESULTS, 9, 9, 9, 9, 9};
    const int extreme_ok = c.row < 0 ? c.argument == 7 : c.ok;  // a negative row keeps all rows
    EXPECT_EQ(Get_Extreme_Result_Row(Extreme, RESULTS, &object, c.row, c.argument, &e), extreme_ok) << c.row;
    if (extreme_ok) {
      EXPECT_EQ(e.rows, c.row < 0 ? 3 : 1);
      EXPECT_EQ(e.max_offset, 1);
      EXPECT_EQ(e.data[0], c.row < 0 ? 1 : c.first);
    } else {
      EXPECT_EQ(e.data, nullptr);
      EXPECT_EQ(e.rows, 0);
    }
  }
  Result_Matrix m{RESULTS, 3, 2, 3};
  // Without a callback the matrix, valid until now, must be cleared as well.
  EXPECT_EQ(Get_Result_Row(nullptr, RESULTS, &object, 0, 7, &m), 0);
  EXPECT_EQ(m.data, nullptr);
}

}  // namespace
