// The masonry and aluminium blocks: defaults, lines, version rules, equality.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stelvo/nad/nad.h"
#include "support/golden.h"

namespace {

// *read (when given): whether the reader answered success.
template <class Block, class Reader>
Block Read_Text(const std::string& text, Reader reader, bool* read = nullptr) {
  // Unlike in the steel tests, no Init function runs before the reader, so the defaults expected
  // in the EC9 cases do not come from a call made here.
  Block b{};
  FILE* f = zktest::stream_with(text);
  const rt::Status status = reader(f, &b);
  if (read) *read = status.ok();
  std::fclose(f);
  return b;
}

NAD_EC9 Read_EC9(const std::string& text, bool* read = nullptr) {
  return Read_Text<NAD_EC9>(text, Read_NAD_EC9, read);
}
NAD_EC6 Read_EC6(const std::string& text) { return Read_Text<NAD_EC6>(text, Read_NAD_EC6); }

}  // namespace

TEST(NadEC6EC9, LinesRoundTrip) {
  NAD_EC6 de6{};
  Init_NAD_EC6_Germany(&de6);
  const std::string t6 = zktest::capture([&](FILE* f) { EXPECT_GE(Write_NAD_EC6(f, &de6), 0); });
  EXPECT_EQ(t6, " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
  const NAD_EC6 back6 = Read_EC6(t6);
  EXPECT_EQ(Equal_NAD_EC6(&back6, &de6), 1);

  NAD_EC9 de9{};
  Init_NAD_EC9_Germany(&de9);
  // Equal_NAD_EC9 leaves the version out: this block keeps 2, the one read back has 4, and they
  // still compare equal below.
  de9.version = 2;  // written as the current layout all the same
  const std::string t9 = zktest::capture([&](FILE* f) { EXPECT_GE(Write_NAD_EC9(f, &de9), 0); });
  EXPECT_EQ(t9,
            " 4\n 1\n 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000\n"
            " 1.200000\n");
  const NAD_EC9 back9 = Read_EC9(t9);
  EXPECT_EQ(back9.version, 4);
  EXPECT_EQ(Equal_NAD_EC9(&back9, &de9), 1);
  NAD_EC6 ec6{};
  Init_NAD_EC6(&ec6);
  EXPECT_EQ(ec6.flag, 0);
  EXPECT_DOUBLE_EQ(ec6.gamma_m_accidental, 1.5);
  EXPECT_EQ(Init_NAD_EC9(nullptr), nullptr);
  EXPECT_LT(Write_NAD_EC9(nullptr, &de9), 0);
}

TEST(NadEC6EC9, VersionRulesOfTheReaders) {
  struct Case {
    const char* what;
    const char* text;
    int version, flag;
    double gamma_m0, gamma_m1, gamma_m2, gamma_mp, gamma_mw, gamma_mp_ser, c;
    bool read;  // an older version's block is whole where its lines end
  };
  // Versions 1 to 3 have one number less at the start: the first goes into both gamma_m0 and
  // gamma_m1, so in version 1 the line "1.05 1.3 1.4" gives 1.05, 1.05, gamma_m2 1.3 and gamma_mp
  // 1.4. Version 2 ends before C, which is why the 9 is ignored. Version 0 answers a failure, but
  // its flag is still taken.
  const Case cases[] = {
      {"version 3: one factor for both failures", " 3\n 0\n 1.1 1.25 1.25 1.25 1.1 1.25 3.0 1.0\n 1.2\n", 3, 0, 1.1,
       1.1, 1.25, 1.25, 1.25, 1.0, 1.2, true},
      {"version 1: defaults from the joints on", " 1 1\n 1.05 1.3 1.4\n", 1, 1, 1.05, 1.05, 1.3, 1.4, 1.25, 1.00,
       1.20, true},
      {"version 2: C keeps its default", " 2 0 1.05 1.3 1.4 1.5 1.1 1.2 2.0 1.05\n 9\n", 2, 0, 1.05, 1.05, 1.3, 1.4,
       1.5, 1.05, 1.20, true},
      {"version 4 cut short", " 4 1\n 1.0 1.2 x\n", 4, 1, 1.0, 1.2, 1.25, 1.25, 1.25, 1.00, 1.20, false},
      {"version 0 reads no factor", " 0 1\n 2 2 2\n", 0, 1, 1.10, 1.10, 1.25, 1.25, 1.25, 1.00, 1.20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from the opposite of the expected answer makes the check fail if the reader's
    // status is never stored.
    bool read = !c.read;
    const NAD_EC9 b = Read_EC9(c.text, &read);
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(b.version, c.version);
    EXPECT_EQ(b.flag, c.flag);
    EXPECT_DOUBLE_EQ(b.gamma_m0, c.gamma_m0);
    EXPECT_DOUBLE_EQ(b.gamma_m1, c.gamma_m1);
    EXPECT_DOUBLE_EQ(b.gamma_m2, c.gamma_m2);
    EXPECT_DOUBLE_EQ(b.gamma_mp, c.gamma_mp);
    EXPECT_DOUBLE_EQ(b.gamma_mw, c.gamma_mw);
    EXPECT_DOUBLE_EQ(b.gamma_mp_ser, c.gamma_mp_ser);
    EXPECT_DOUBLE_EQ(b.c, c.c);
  }
  // EC6 of version 0 or cut short: factors of 0 where nothing was read.
  NAD_EC6 b = Read_EC6(" 0\n 1\n 1.5 1.3 1.2 1.0\n");
  // The flag is read even in version 0; the four factors behind it are not.
  EXPECT_EQ(b.flag, 1);
  EXPECT_EQ(b.gamma_m_persistent, 0.0);
  EXPECT_EQ(b.gamma_m_service, 0.0);
  b = Read_EC6(" 1\n 0\n 1.4 1.3\n");
  // Numbers are stored as they come: 1.4 and 1.3 arrive, and the missing ones stay 0 instead of
  // taking a default.
  EXPECT_DOUBLE_EQ(b.gamma_m_accidental, 1.3);
  EXPECT_EQ(b.gamma_m_seismic, 0.0);
}

TEST(NadEC6EC9, EqualityAndCopy) {
  NAD_EC9 a{}, b{};
  Init_NAD_EC9(&a);
  Init_NAD_EC9(&b);
  // Neither this version nor a shift of 0.00009 in C makes the blocks unequal; the total shift of
  // 0.00029 does.
  b.version = 1;
  b.c += 0.00009;
  EXPECT_EQ(Equal_NAD_EC9(&a, &b), 1);
  b.c += 0.0002;
  EXPECT_EQ(Equal_NAD_EC9(&a, &b), 0);
  Copy_NAD_EC9(&b, &a);
  // The copy brings C back to 1.20 but leaves the destination its own version.
  EXPECT_EQ(b.version, 1);
  EXPECT_DOUBLE_EQ(b.c, 1.20);
  // The values have just been made equal by the copy, so the flag alone causes the 0.
  Set_NAD_EC9_Flag(&b, 1);
  EXPECT_EQ(Equal_NAD_EC9(&a, &b), 0);
  // A null block is unequal to a real one. The Equal functions answer 1 for equal, the reverse of
  // the Compare functions, where 1 means different.
  EXPECT_EQ(Equal_NAD_EC9(&a, nullptr), 0);

  NAD_EC6 e{}, g{};
  Init_NAD_EC6(&e);
  Init_NAD_EC6_Germany(&g);
  EXPECT_EQ(Equal_NAD_EC6(&e, &g), 0);
  // Flag and accidental factor are brought to the German values one by one, so that what remains
  // is a difference in the other factors.
  Set_NAD_EC6_Flag(&e, 1);
  e.gamma_m_accidental = 1.3;
  EXPECT_EQ(Equal_NAD_EC6(&e, &g), 0);  // the seismic factor still differs
  Copy_NAD_EC6(&e, &g);
  EXPECT_EQ(Equal_NAD_EC6(&e, &g), 1);
  EXPECT_EQ(Equal_NAD_EC6(nullptr, &g), 0);
}
