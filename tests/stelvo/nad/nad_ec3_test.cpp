// The steel block: default sets, lines, old layouts, comparison and copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stelvo/nad/nad.h"
#include "support/golden.h"

namespace {

// *failed: 1 when the reader answered a failure, else 0.
NAD_EC3 Read_Text(const std::string& text, int new_layout, int* failed = nullptr) {
  NAD_EC3 b{};
  Init_NAD_EC3_Germany(&b);  // the reader must start from the recommended set
  FILE* f = zktest::stream_with(text);
  const rt::Status r = Read_NAD_EC3(f, &b, new_layout);
  // The block is returned after a failure too, so a caller can check which values had been stored
  // before the reader gave up.
  if (failed) *failed = r.ok() ? 0 : 1;
  std::fclose(f);
  return b;
}

NAD_EC3 German() {
  NAD_EC3 b{};
  Init_NAD_EC3_Germany(&b);
  return b;
}

}  // namespace

TEST(NadEC3, GermanDefaultsAsLines) {
  const NAD_EC3 de = German();
  const std::string text = zktest::capture([&](FILE* f) { EXPECT_GE(Write_NAD_EC3(f, &de), 0); });
  // The version counts as field 1 of each set, so in the EC3-1 lines field 3 is gamma_m1 with 1.10
  // and field 7 is gamma_m2_acc with 1.15. The reading cases number their fields the same way.
  EXPECT_EQ(text,
            " EC3-1 Parameter\n"
            " 4 1.000000 1.100000 1.250000 1.000000 1.000000 1.150000 1 1.000000\n"
            " 0.400000 0.750000 0 1.000000 1 1.000000\n"
            " EC3-8 Parameter\n"
            " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
            " 3 1.200000\n"
            " 1.000000 1.150000 1.150000 1.350000\n"
            " 1.000000\n");
  // The version is written as the current layout, whatever the set holds.
  NAD_EC3 old = de;
  old.ec3_1.version = 1;
  old.ec3_8.version = 0;
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_GE(Write_NAD_EC3(f, &old), 0); }), text);
  // Read back: the German set with version 4; the flag travels in the header.
  NAD_EC3 back = Read_Text(text, 1);
  // Read_Text hands over the German set, whose flag is 1, yet a read in the new layout ends with
  // 0. The test sets the flag by hand before the comparison because Compare_NAD_EC3 counts it.
  EXPECT_EQ(back.flag, 0);
  back.flag = 1;
  EXPECT_EQ(back.ec3_1.version, 4);
  EXPECT_EQ(back.ec3_8.version, 4);
  EXPECT_EQ(Compare_NAD_EC3(&back, &de), 0);
  EXPECT_DOUBLE_EQ(back.ec3_1.gamma_m2_acc, 1.15);
  EXPECT_EQ(back.ec3_1.modify_chi_lt, 1);

  NAD_EC3 ec{};
  Init_NAD_EC3(&ec);
  EXPECT_EQ(ec.flag, 0);
  // These three fields tell the recommended set from the German one: 1.00 against 1.10, 1.25
  // against 1.15, and 0 against 1.
  EXPECT_DOUBLE_EQ(ec.ec3_1.gamma_m1, 1.00);
  EXPECT_DOUBLE_EQ(ec.ec3_1.gamma_m2_acc, 1.25);
  EXPECT_EQ(ec.ec3_1.modify_chi_lt, 0);
  EXPECT_EQ(Init_NAD_EC3_1(nullptr), nullptr);
}

TEST(NadEC3, ReadingCases) {
  // Fields 3, 7 and 15 hold 1.02, 1.06 and 0.95, while the recommended set has 1.00, 1.25 and 1.0,
  // so a number that was read cannot pass for a kept default.
  const std::string set1_v4 = " 4 1.01 1.02 1.03 1.04 1.05 1.06 1 1.07\n 0.3 0.8 1 0.9 0 0.95\n";
  const std::string set8_v4 = " 4 1.3 1.01 1.02 1.03 1.2 1.15\n 2 1.1\n 1.05 1.2 1.25 1.4\n 1.05\n";
  struct Case {
    const char* what;
    std::string text;
    int new_layout;
    int failed, flag, version1, version8;
    double gamma_m1, gamma_m2_acc, kc;           // EC3-1 fields 3, 7, 15
    double gamma_m3, gamma_m3_ser, gamma_m_ser;  // EC3-8 fields 2, 7, 14
  };
  // The sets are read in order: without the EC3-1 heading the EC3-8 lines are not used either, and
  // both versions stay 0. A missing heading is no failure, nor is a last EC3-1 line that breaks
  // off, as "0.3 x" does. A real failure keeps the numbers before the bad one: "4 1.01 1.02 x"
  // leaves version 4 and gamma_m1 1.02, with gamma_m2_acc at 1.25. The oldest layout puts flag,
  // EC3-1 line and EC3-8 factors under one heading; the latter carry no version, hence version8 is
  // 0.
  const Case cases[] = {
      {"both sets", " EC3-1 Parameter\n" + set1_v4 + " EC3-8 Parameter\n" + set8_v4, 1, 0, 0, 4, 4, 1.02, 1.06, 0.95,
       1.3, 1.15, 1.05},
      {"no EC3-8 heading", " EC3-1 Parameter\n" + set1_v4, 1, 0, 0, 4, 0, 1.02, 1.06, 0.95, 1.25, 1.10, 1.00},
      {"no EC3-1 heading", " EC3-8 Parameter\n" + set8_v4, 1, 0, 0, 0, 0, 1.00, 1.25, 1.0, 1.25, 1.10, 1.00},
      {"EC3-1 of version 1", " EC3-1 Parameter\n 1 1.01 1.02 1.03 1.04 1.05 1.06\n EC3-8 Parameter\n" + set8_v4,
       1, 0, 0, 1, 4, 1.02, 1.06, 1.0, 1.3, 1.15, 1.05},
      {"EC3-1 of version 0 keeps the recommended accidental factors", " EC3-1 Parameter\n 0 1.01 1.1 1.03\n", 1, 0,
       0, 0, 0, 1.1, 1.25, 1.0, 1.25, 1.10, 1.00},
      {"last EC3-1 line partly matched", " EC3-1 Parameter\n 4 1 1.1 1.25 1 1 1.15 1 1\n 0.3 x\n", 1, 0, 0, 4, 0,
       1.1, 1.15, 1.0, 1.25, 1.10, 1.00},
      {"failed EC3-1 conversion: the next set is not read",
       " EC3-1 Parameter\n 4 1.01 1.02 x\n EC3-8 Parameter\n" + set8_v4, 1, 1, 0, 4, 0, 1.02, 1.25, 1.0, 1.25, 1.10,
       1.00},
      {"failed EC3-8 conversion keeps version 0", " EC3-1 Parameter\n" + set1_v4 + " EC3-8 Parameter\n 4 1.3 1.01 x\n",
       1, 1, 0, 4, 0, 1.02, 1.06, 0.95, 1.3, 1.10, 1.00},
      {"old entry with flag", " EC3 Parameter\n 1\n EC3-1 Parameter\n" + set1_v4 + " EC3-8 Parameter\n" + set8_v4, 0,
       0, 1, 4, 4, 1.02, 1.06, 0.95, 1.3, 1.15, 1.05},
      {"oldest layout", " EC3-8 Parameter\n 1\n 1 1.01 1.02 1.03 1.04 1.05 1.06\n 1.3 1.01 1.02 1.03 1.2 1.15\n", 0,
       0, 1, 1, 0, 1.02, 1.06, 1.0, 1.3, 1.15, 1.00},
      {"old entry without EC3 lines stops at the next entry",
       " Lastfaktoren 1\n#NAD 2\n EC3 Parameter\n 1\n EC3-1 Parameter\n" + set1_v4, 0, 0, 0, 0, 0, 1.00, 1.25, 1.0,
       1.25, 1.10, 1.00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Read_Text stores 0 or 1, so -1 would expose a result that was never written.
    int failed = -1;
    const NAD_EC3 b = Read_Text(c.text, c.new_layout, &failed);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(b.flag, c.flag);
    EXPECT_EQ(b.ec3_1.version, c.version1);
    EXPECT_EQ(b.ec3_8.version, c.version8);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m1, c.gamma_m1);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m2_acc, c.gamma_m2_acc);
    EXPECT_DOUBLE_EQ(b.ec3_1.kc, c.kc);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_m3, c.gamma_m3);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_m3_ser, c.gamma_m3_ser);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_m_ser, c.gamma_m_ser);
  }
  EXPECT_FALSE(Read_NAD_EC3(nullptr, nullptr, 1).ok());
  // The trace names each set and its version, or its failure.
  testing::internal::CaptureStdout();
  // The trace switch outlives the call, so it is turned off again right after the read to keep
  // later output clean. The version-3 set here ends after its first line and still counts as ok.
  Set_NAD_Trace(1);
  Read_Text(" EC3-1 Parameter\n 3 1 1 1 1 1 1 0 1\n EC3-8 Parameter\n 2 x\n", 1);
  Set_NAD_Trace(0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " EC3_1: version= 3  (ok)\n EC3_8:              (failed)\n");
}

TEST(NadEC3, CompareFollowsTheVersions) {
  const NAD_EC3 de = German();
  NAD_EC3 ec{};
  Init_NAD_EC3(&ec);
  EXPECT_NE(Compare_NAD_EC3(&de, &ec), 0);
  NAD_EC3 b = de;
  // The tolerance for factors lies between the two steps: a difference of 0.00009 is equal, and
  // the sum of both, 0.00029, is not.
  b.ec3_1.gamma_m0 += 0.00009;
  EXPECT_EQ(Compare_NAD_EC3(&de, &b), 0);
  b.ec3_1.gamma_m0 += 0.0002;
  EXPECT_NE(Compare_NAD_EC3(&de, &b), 0);
  // Each int switch counts; the flag alone makes blocks differ.
  for (int NAD_EC3_1::*field : {&NAD_EC3_1::modify_chi_lt, &NAD_EC3_1::f_given, &NAD_EC3_1::kc_from_table}) {
    b = de;
    // The switches are compared exactly, so a step of 1 in a single one must give 1. The block is
    // reset to the German set on each pass so that the changes do not add up.
    b.ec3_1.*field += 1;
    EXPECT_EQ(Compare_NAD_EC3_1(&de.ec3_1, &b.ec3_1), 1);
  }
  b = de;
  b.flag = 0;
  EXPECT_NE(Compare_NAD_EC3(&de, &b), 0);
  // An EC3-1 set below version 2 and an EC3-8 set below 1 equal anything.
  b = de;
  b.ec3_1.gamma_m1 = 2.0;
  b.ec3_1.version = 1;
  EXPECT_EQ(Compare_NAD_EC3_1(&de.ec3_1, &b.ec3_1), 0);
  // The gamma_m1 of 2.0 against 1.10 is unchanged; raising the version from 1 to 2 is what makes
  // it count.
  b.ec3_1.version = 2;
  EXPECT_EQ(Compare_NAD_EC3_1(&de.ec3_1, &b.ec3_1), 1);
  b = de;
  b.ec3_8.shear_lag_note = 2;
  EXPECT_EQ(Compare_NAD_EC3_8(&de.ec3_8, &b.ec3_8), 1);
  b.ec3_8.version = 0;
  EXPECT_EQ(Compare_NAD_EC3_8(&de.ec3_8, &b.ec3_8), 0);
  b.ec3_8.version = 1;
  // 3 is the German value again, which leaves gamma_m_ser, 1.1 against 1.0, as the difference that
  // version 1 must already detect.
  b.ec3_8.shear_lag_note = 3;
  b.ec3_8.gamma_m_ser = 1.1;
  EXPECT_EQ(Compare_NAD_EC3_8(&de.ec3_8, &b.ec3_8), 1);
  EXPECT_EQ(Compare_NAD_EC3_8(&de.ec3_8, nullptr), 1);
}

TEST(NadEC3, CopyKeepsFlagAndVersions) {
  const NAD_EC3 de = German();
  NAD_EC3 dst{};
  Init_NAD_EC3(&dst);
  // Versions and flag are set apart from those of the source, so that a copy which overwrote them
  // would show up below.
  dst.ec3_1.version = 1;
  dst.ec3_8.version = 0;
  Copy_NAD_EC3(&dst, &de);
  EXPECT_EQ(dst.flag, 0);
  EXPECT_EQ(dst.ec3_1.version, 1);
  EXPECT_EQ(dst.ec3_8.version, 0);
  EXPECT_DOUBLE_EQ(dst.ec3_1.gamma_m1, 1.10);
  EXPECT_EQ(dst.ec3_1.modify_chi_lt, 1);
  // Compare_NAD_EC3 would skip an EC3-1 set of version 1 and an EC3-8 set of version 0, and would
  // report the flag. Raising all three first makes the 0 prove that the copied values match.
  dst.ec3_1.version = dst.ec3_8.version = 4;
  dst.flag = 1;
  EXPECT_EQ(Compare_NAD_EC3(&dst, &de), 0);
  // The flag is stored as given, not reduced to 0 or 1, and the check still answers 0 for a block
  // with flag 7.
  Set_NAD_EC3_Flag(&dst, 7);
  EXPECT_EQ(dst.flag, 7);
  EXPECT_EQ(Check_NAD_EC3(&dst), 0);
}
