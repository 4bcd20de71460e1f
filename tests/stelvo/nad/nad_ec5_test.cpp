// The timber block: its lines, the older versions with the rules for what
// they lack, the comparison and the copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_ec5.h"
#include "support/golden.h"

namespace {

NAD_EC5 Defaults() {
  NAD_EC5 b;
  Init_NAD_EC5(&b);
  return b;
}

std::string Lines(const NAD_EC5& b) {
  return zktest::capture([&](FILE* f) { EXPECT_GE(Write_NAD_EC5(f, &b), 0); });
}

// True when the block was read.
bool Read(const std::string& text, NAD_EC5* b, int new_layout = 1) {
  FILE* f = zktest::stream_with(text);
  const rt::Status result = Read_NAD_EC5(f, b, new_layout);
  std::fclose(f);
  return result.ok();
}

// The numbers of a version-10 block up to its spare switch and fire factor:
// flag, table NA.1 and the skipped first-version line, NA.11, the gamma
// lines, the switches, kmod by service class, kdef, limits, kcr, third check.
std::string Version10(int flag) {
  return " 10\n " + std::to_string(flag) +
         "\n 1\n 1 0.5 0.5 1.0\n 1\n"
         " 9.9 9.9 1.21 1.31 1.32 1.33\n 1.34 1.35 1.36 1.26 9.9\n 1.37 1.38\n 1\n 1\n 1\n 1 1\n"
         " 1 1.4 1.5 1.1\n"
         " 0.61 0.71 0.81 0.91 1.11\n 0.62 0.72 0.82 0.92 1.12\n 0.53 0.58 0.68 0.73 0.93\n"
         " 0.7 0.9 2.1\n"
         " 310 210 320 160 110 170 2 0.5 0.9 2 0 1.05\n";
}

}  // namespace

TEST(NadEc5, DefaultBlockLines) {
  // Worked from the line table: 17 first, then flag, table NA.1, the line of
  // the first version, NA.11, the gamma lines (solid and glulam before the
  // boards), kmod by service class, kdef, the limits with kcr and the third
  // check, the four switches and kshape.
  const std::string expected =
      " 17\n 0\n 0\n 0 0.670000 0.670000 1.000000\n 0\n"
      " 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n"
      " 1.300000 1.300000 1.300000 1.250000 1.000000\n 1.300000 1.300000\n 0\n 0\n 0\n 0 0\n"
      " 0 1.30 1.30 1.00\n 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n"
      " 0.60 0.80 2.00\n 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
      " 0  \n 0  \n 0  \n 0  \n 0.150000 2.000000 1.000000\n 1.300000 \n";
  EXPECT_EQ(zktest::visible(Lines(Defaults())), zktest::visible(expected));
}

TEST(NadEc5, AVersion17BlockRoundTrips) {
  NAD_EC5 b = Defaults();
  b.flag = 1;
  b.version = 3;  // written as 17 whatever the field holds
  b.na_table_1 = b.na_11 = b.na_table_4 = b.na_table_15 = b.threaded_rods = 1;
  b.ltb_german = b.simplified_fasteners = b.kmod_mean_short = 1;
  b.gamma_m_solid = 1.25;
  b.gamma_m_mdf = 1.35;
  b.gamma_m_fire = 1.05;
  b.spare_switch = 0;
  b.kmod[4][2] = 0.95;
  b.kdef[1] = 0.85;
  b.w_net_fin[1] = 175;
  b.kcr_mode = 2;
  b.third_deflection = 2;
  b.kcr_solid = 0.5;
  b.na_20 = b.na_21 = b.na_8_1_6 = b.na_7 = 1;
  b.kshape_coefficient = 0.05;
  b.kshape_max = 1.3;
  b.ltb_factor_glulam = 1.15;
  b.gamma_m_clt = 1.25;
  NAD_EC5 back;
  EXPECT_TRUE(Read(Lines(b), &back));
  EXPECT_EQ(back.version, 17);
  EXPECT_EQ(Equal_NAD_EC5_Values(&back, &b), 1);
  EXPECT_EQ(back.flag, 1);
  EXPECT_DOUBLE_EQ(back.kmod[4][2], 0.95);
  EXPECT_DOUBLE_EQ(back.gamma_m_fire, 1.05);
  EXPECT_EQ(back.spare_switch, 0);
}

TEST(NadEc5, FirstVersionLineForBothKcrModes) {
  for (int mode : {1, 2}) {
    NAD_EC5 b = Defaults();
    b.kcr_mode = mode;
    b.kcr_solid = 0.4;
    const std::string text = Lines(b);
    EXPECT_EQ(text.substr(text.find(" 0.400000") - 2, 29), " 0 0.400000 0.400000 1.000000") << mode;
    NAD_EC5 back;
    ASSERT_TRUE(Read(text, &back));
    EXPECT_EQ(back.kcr_mode, mode);  // the skipped line does not override it
  }
}

TEST(NadEc5, OlderVersionsFollowTheBlocksFlag) {
  struct Case {
    int flag, switches;
    double kshape, kshape_max;
  };
  for (const Case& c : {Case{1, 1, 0.05, 1.3}, Case{0, 0, 0.15, 2.0}}) {
    NAD_EC5 b;
    ASSERT_TRUE(Read(Version10(c.flag), &b)) << c.flag;
    EXPECT_EQ(b.version, 10);
    EXPECT_EQ(b.flag, c.flag);
    EXPECT_EQ(b.na_21 + b.na_20 + b.na_8_1_6 + b.na_7, 4 * c.switches);
    EXPECT_DOUBLE_EQ(b.kshape_coefficient, c.kshape);
    EXPECT_DOUBLE_EQ(b.kshape_max, c.kshape_max);
    EXPECT_DOUBLE_EQ(b.ltb_factor_glulam, 1.00);
    EXPECT_DOUBLE_EQ(b.gamma_m_clt, 1.30);
    // What version 10 carries, each from its place in the lines.
    EXPECT_EQ(b.na_table_1, 1);
    EXPECT_DOUBLE_EQ(b.gamma_m_lvl, 1.21);
    EXPECT_DOUBLE_EQ(b.gamma_m_nail_plates, 1.26);
    EXPECT_DOUBLE_EQ(b.gamma_m_accidental, 1.1);  // from the later line, not the skipped 9.9
    EXPECT_DOUBLE_EQ(b.gamma_m_gypsum, 1.38);
    EXPECT_DOUBLE_EQ(b.gamma_m_solid, 1.4);
    EXPECT_DOUBLE_EQ(b.kmod[0][0], 0.61);
    EXPECT_DOUBLE_EQ(b.kmod[4][1], 1.12);
    EXPECT_DOUBLE_EQ(b.kmod[1][2], 0.58);
    EXPECT_DOUBLE_EQ(b.kdef[2], 2.1);
    EXPECT_DOUBLE_EQ(b.w_net_fin[0], 320);
    EXPECT_DOUBLE_EQ(b.w_inst[1], 160);
    EXPECT_EQ(b.kcr_mode, 2);
    EXPECT_DOUBLE_EQ(b.kcr_other, 0.9);
    EXPECT_EQ(b.third_deflection, 2);
    EXPECT_EQ(b.spare_switch, 0);
    EXPECT_DOUBLE_EQ(b.gamma_m_fire, 1.05);
  }
}

TEST(NadEc5, ShortOldAndCutBlocks) {
  // Version 0: version, flag and one skipped number.
  NAD_EC5 b;
  EXPECT_TRUE(Read(" 0 1 0.5 #EC6", &b));
  EXPECT_EQ(b.version, 0);
  EXPECT_EQ(b.na_7, 1);  // the German rule, by the block's flag
  EXPECT_DOUBLE_EQ(b.gamma_m_lvl, 1.20);

  // A block cut short: what was read stays, the rest keeps its defaults and
  // the rules for missing switches are not applied.
  EXPECT_FALSE(Read(" 17 1 1 0 0.5 0.5 1.0 1 1.4 1.5 1.22", &b));
  EXPECT_EQ(b.version, 17);
  EXPECT_EQ(b.na_11, 1);
  EXPECT_DOUBLE_EQ(b.gamma_m_lvl, 1.22);
  EXPECT_DOUBLE_EQ(b.gamma_m_particle, 1.30);
  EXPECT_EQ(b.na_21, 0);
  EXPECT_DOUBLE_EQ(b.kshape_max, 2.0);

  // An entry of the old collective file without the heading keeps the
  // defaults with version 17, and the search stops at the next entry.
  FILE* f = zktest::stream_with("#NAD 3 \xAEX\xAF\n 1 2 3\n#NAD 4\n EC5 Parameter\n 10 1\n");
  char line[100];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_TRUE(Read_NAD_EC5(f, &b, 0).ok());
  EXPECT_EQ(b.version, 17);
  EXPECT_EQ(b.flag, 0);
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, " 1 2 3\n");  // the stream is where the search began
  std::fclose(f);

  // The heading found inside the entry: the numbers behind it.
  EXPECT_TRUE(Read(" 1 2 3\n EC5 Parameter\n" + Version10(1), &b, 0));
  EXPECT_EQ(b.version, 10);
  EXPECT_EQ(b.na_21, 1);
}

TEST(NadEc5, CompareRulesAndCopy) {
  struct Case {
    const char* what;
    void (*change)(NAD_EC5&);
    int version;
    int differ;        // Compare_NAD_EC5
    int equal_values;  // Equal_NAD_EC5_Values
  };
  const Case cases[] = {
      {"nothing", [](NAD_EC5&) {}, 17, 0, 1},
      {"fire factor", [](NAD_EC5& b) { b.gamma_m_fire = 1.1; }, 17, 0, 0},
      {"spare switch", [](NAD_EC5& b) { b.spare_switch = 0; }, 17, 0, 0},
      {"kmod below the tolerance", [](NAD_EC5& b) { b.kmod[4][2] += 0.00005; }, 17, 1, 1},
      {"kmod, version 10", [](NAD_EC5& b) { b.kmod[4][2] = 0.8; }, 10, 1, 0},
      {"kmod, version 9", [](NAD_EC5& b) { b.kmod[4][2] = 0.8; }, 9, 0, 0},
      {"flag", [](NAD_EC5& b) { b.flag = 1; }, 17, 1, 0},
      {"third deflection check", [](NAD_EC5& b) { b.third_deflection = 2; }, 17, 1, 0},
      {"CLT", [](NAD_EC5& b) { b.gamma_m_clt = 1.25; }, 17, 1, 0},
  };
  for (const Case& c : cases) {
    NAD_EC5 a = Defaults(), b = Defaults();
    c.change(b);
    b.version = c.version;
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), c.differ) << c.what;
    EXPECT_EQ(Compare_NAD_EC5(&b, &a), c.differ) << c.what;
    EXPECT_EQ(Equal_NAD_EC5_Values(&a, &b), c.equal_values) << c.what;
  }
  NAD_EC5 a = Defaults();
  EXPECT_EQ(Compare_NAD_EC5(&a, nullptr), 1);

  NAD_EC5 src = Defaults(), dst = Defaults();
  src.flag = 1;
  src.kmod[0][0] = 0.5;
  src.gamma_m_fire = 1.2;
  dst.version = 12;
  Copy_NAD_EC5(&dst, &src);
  EXPECT_EQ(dst.version, 12);
  EXPECT_EQ(dst.flag, 1);
  EXPECT_DOUBLE_EQ(dst.kmod[0][0], 0.5);
  EXPECT_DOUBLE_EQ(dst.gamma_m_fire, 1.2);
  Copy_NAD_EC5(nullptr, &src);
  EXPECT_EQ(Check_NAD_EC5(&dst), 0);
}
