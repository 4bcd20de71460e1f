// Tool-layer allocator: margin, live count, clearing, row matrices and the
// out-of-memory end.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <unistd.h>

#include "stelvo/core/alloc.h"
#include "stelvo/core/messages.h"

namespace {

class AllocTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Alloc_Margin(0);
    Reset_Alloc_Count();
  }
  void TearDown() override { Set_Alloc_Margin(0); }
};

TEST_F(AllocTest, CountsBlocksOnCreationAndRelease) {
  char* a = static_cast<char*>(Alloc_Block(nullptr, 10, 0));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), 1);
  a = static_cast<char*>(Alloc_Block(a, 100, 0));  // growing an existing block
  EXPECT_EQ(Get_Alloc_Count(), 1);
  Free_And_Null(&a);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), 0);
  Free_And_Null(&a);  // already null: nothing changes
  EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(AllocTest, ZeroLengthGivesNullButCountsANewRequest) {
  EXPECT_EQ(Alloc_Block(nullptr, 0, 1), nullptr);
  EXPECT_EQ(Get_Alloc_Count(), 1);
  // An existing block asked down to 0 bytes is neither moved nor released.
  char* a = static_cast<char*>(Alloc_Block(nullptr, 4, 0));
  std::memcpy(a, "abc", 4);
  EXPECT_EQ(Alloc_Block(a, 0, 0), nullptr);
  EXPECT_STREQ(a, "abc");
  Free_And_Null(&a);
  EXPECT_EQ(Get_Alloc_Count(), 1);
}

TEST_F(AllocTest, ZeroFlagClearsOldContentsAndMargin) {
  EXPECT_EQ(Set_Alloc_Margin(-5), 0);
  EXPECT_EQ(Set_Alloc_Margin(8), 8);
  unsigned char* a = static_cast<unsigned char*>(Alloc_Block(nullptr, 16, 0));
  std::memset(a, 0xAB, 24);  // length + margin bytes are usable
  a = static_cast<unsigned char*>(Alloc_Block(a, 16, 1));
  for (int i = 0; i < 24; ++i) ASSERT_EQ(a[i], 0) << i;
  Free_And_Null(&a);
  unsigned char* z = static_cast<unsigned char*>(Alloc_Zeroed_Block(3));
  for (int i = 0; i < 11; ++i) ASSERT_EQ(z[i], 0) << i;
  EXPECT_EQ(Get_Alloc_Count(), 1);
  Free_And_Null(&z);
}

TEST_F(AllocTest, RowMatrixRowsAreContiguousAndRebuiltAfterGrowth) {
  double** m = Alloc_Row_Matrix(nullptr, 3, 4);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), 1);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) m[r][c] = r * 10 + c;
  EXPECT_EQ(m[1], m[0] + 4);
  EXPECT_EQ(m[0], reinterpret_cast<double*>(m + 3));
  // Growing keeps the block counted once and points the rows into the new block.
  m = Alloc_Row_Matrix(m, 300, 4);
  EXPECT_EQ(Get_Alloc_Count(), 1);
  EXPECT_EQ(m[0], reinterpret_cast<double*>(m + 300));
  EXPECT_EQ(m[299], m[0] + 299 * 4);
  m[299][3] = 1.0;
  EXPECT_EQ(Alloc_Row_Matrix(m, 0, 4), nullptr);
  EXPECT_EQ(Alloc_Row_Matrix(m, 2, 0), nullptr);
  EXPECT_EQ(m[299][3], 1.0);  // left as it was
  Free_And_Null(&m);
  EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(AllocTest, GrowCopyDoubles) {
  const double src[] = {1.5, 2.5, 3.5};
  double* p = nullptr;
  EXPECT_EQ(Grow_Copy_Doubles(3, &p, src), p);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[2], 3.5);
  EXPECT_EQ(Get_Alloc_Count(), 1);
  // Growing from its own contents keeps them.
  Grow_Copy_Doubles(1000, &p, p);
  EXPECT_EQ(p[0], 1.5);
  EXPECT_EQ(p[2], 3.5);
  // An empty array releases the block and stores null.
  EXPECT_EQ(Grow_Copy_Doubles(0, &p, src), nullptr);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(AllocTest, DupStringCountsEvenAFailedCopy) {
  char* s = Dup_String("Wand");
  EXPECT_STREQ(s, "Wand");
  EXPECT_EQ(Dup_String(nullptr), nullptr);
  EXPECT_EQ(Get_Alloc_Count(), 2);
  Free_And_Null(&s);
}

TEST(AllocLowerLayer, FailuresReturnNullWithoutTouchingTheBlock) {
  char* p = static_cast<char*>(QMUMalloc(QMU_TAG, 4));
  std::memcpy(p, "xyz", 4);
  EXPECT_EQ(QMUMalloc(QMU_TAG, -1), nullptr);
  EXPECT_EQ(QMURealloc(QMU_TAG, p, -1), nullptr);
  EXPECT_STREQ(p, "xyz");
  int* z = static_cast<int*>(QMUCalloc(QMU_TAG, 4, sizeof(int)));
  EXPECT_EQ(z[0] | z[1] | z[2] | z[3], 0);
  EXPECT_EQ(QMUCalloc(QMU_TAG, -1, 4), nullptr);
  char* d = QMUStrdup(QMU_TAG, "Sporn");
  EXPECT_STREQ(d, "Sporn");
  QMUFree(QMU_TAG, d);
  QMUFree(QMU_TAG, z);
  QMUFree(QMU_TAG, p);
  QMUFree(QMU_TAG, nullptr);
}

TEST(AllocHooks, ReturnTheirFixedValues) {
  EXPECT_EQ(Debug_Check_Hook(QMU_TAG), 1);
  EXPECT_EQ(Debug_Open_Hook(stdout), 0);
}

// The console text is moved to stderr inside the dying child so that the
// death test can match it.
void exhaust_in_console_mode() {
  dup2(fileno(stderr), fileno(stdout));
  Set_Message_Mode(MESSAGE_MODE_CONSOLE);
  Alloc_Row_Matrix(nullptr, INT_MAX, INT_MAX);
}

TEST(AllocDeathTest, ExhaustedHeapEndsWithCodeTwoAfterTheMessage) {
  EXPECT_EXIT(exhaust_in_console_mode(), ::testing::ExitedWithCode(2),
              "Speicher nicht ausreichend!");
  EXPECT_EXIT(
      {
        dup2(fileno(stderr), fileno(stdout));
        Set_Message_Mode(MESSAGE_MODE_CONSOLE);
        Check_Alloc_Or_Exit(nullptr);
      },
      ::testing::ExitedWithCode(2), "Speicher nicht ausreichend!");
  Check_Alloc_Or_Exit(&errno);  // returns for a pointer
  Check_Alloc_Or_Exit(1);       // and for a success flag
  // Even the message buffer cannot be had: the text still comes, on stderr.
  EXPECT_EXIT(
      {
        Set_Alloc_Margin(INT_MAX - 100);
        Alloc_Block(nullptr, 1000, 0);
      },
      ::testing::ExitedWithCode(2), "Speicher nicht ausreichend!");
}

}  // namespace
