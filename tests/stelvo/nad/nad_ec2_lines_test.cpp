// The EC2 block's lines: the round trip of layout 18 and the older layouts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/nad/nad.h"
#include "support/golden.h"

namespace {

NAD_EC2 Recommended() {
  NAD_EC2 b{};
  Init_NAD_EC2_Recommended(&b);
  return b;
}

// Captures what Write_NAD_EC2 really writes, so the reader is tested against the writer's own
// text. A negative return is recorded as a failure, but the text is still handed back.
std::string Lines(const NAD_EC2& b) {
  return zktest::capture([&](FILE* f) { EXPECT_GE(Write_NAD_EC2(f, &b), 0); });
}

// The written lines 1 to 7, then the given later lines.
std::string Block(const std::vector<std::string>& later, const NAD_EC2& base = Recommended()) {
  std::string all = Lines(base), head;
  size_t pos = 0;
  for (int i = 0; i < 7; ++i) pos = all.find('\n', pos) + 1;
  head = all.substr(0, pos);
  for (const std::string& l : later) head += l + "\n";
  return head;
}

// True when the block was read.
bool Read(const std::string& text, NAD_EC2* b) {
  FILE* f = zktest::stream_with(text);
  const rt::Status r = Read_NAD_EC2(f, b);
  std::fclose(f);
  return r.ok();
}

// Layout v: the version line, then lines 9 to 24 with the given na_de, then
// the further lines.
std::vector<std::string> Layout(int v, int na_de, const std::vector<std::string>& further = {}) {
  std::vector<std::string> l = {" " + std::to_string(v), " 1 0.7 0.5", " 1 0.2 1 0.003", " 2 0.4 1", " 1 2 3 4 5",
                                " 0.9 0.8 0.7", " 1.2", " 0.3 0.4 1 0.3 1.1 1.2 0.004 0.001",
                                " 1.6 1.2 1.6 1.2 1.6 1.2 1.4 1.1", " 1 " + std::to_string(na_de), " 0.7 0.5 0.2 0",
                                " 0.8 0.8", " 2 1.05", " 1.4", " 0.97", " 1 14", " 0.75"};
  l.insert(l.end(), further.begin(), further.end());
  return l;
}

}  // namespace

TEST(NadEc2Lines, Layout18RoundTrips) {
  NAD_EC2 b{};
  Init_NAD_EC2(1, &b);
  b.na_de = 0;
  b.option_0_2 = 2;
  b.reserved_a = 3.5;
  b.reserved_b = 4.25;
  b.theta0_denominator = 300;
  b.k5_stress = 0.7;
  // The written version does not come from this field: 18 is read back. Compare_NAD_EC2 still
  // returns 0 below, so the version numbers 1 and 18 do not count as a difference.
  b.version = 1;
  const std::string text = Lines(b);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 30);
  NAD_EC2 r{};
  EXPECT_TRUE(Read(text, &r));
  EXPECT_EQ(r.version, 18);
  EXPECT_EQ(Compare_NAD_EC2(&b, &r), 0);
  // Checked one by one as well, so a loss would show even if the comparison passed over these
  // fields.
  EXPECT_EQ(r.option_0_2, 2);
  EXPECT_DOUBLE_EQ(r.reserved_a, 3.5);
  EXPECT_DOUBLE_EQ(r.reserved_b, 4.25);
  EXPECT_DOUBLE_EQ(r.theta0_denominator, 300);
  b.gamma_c[0] += 0.001;
  EXPECT_EQ(Compare_NAD_EC2(&b, &r), 1);
}

// Each layout version with the fields it decides.
TEST(NadEc2Lines, OlderLayoutsReadWhatTheyHaveAndFillTheRest) {
  const NAD_EC2 rec = Recommended();
  NAD_EC2 slow = rec;
  slow.v_min = 0.035;  // layouts up to 6 store v_min without gamma_c
  struct Fall {
    const char* what;
    std::vector<std::string> later;
    const NAD_EC2* base;
    void (*check)(const NAD_EC2&);
  };
  const Fall faelle[] = {
      {"version 0: only lines 1 to 8", {" 0"}, &rec,
       [](const NAD_EC2& b) {
         EXPECT_EQ(b.version, 0);
         EXPECT_DOUBLE_EQ(b.v_min, 0.0525 * 1.5);
         EXPECT_DOUBLE_EQ(b.nu_torsion, b.nu_shear);
         EXPECT_DOUBLE_EQ(b.nu_l_torsion, b.nu_l_shear);
         EXPECT_DOUBLE_EQ(b.nu_1l, 0.5);  // line 9 not read
       }},
      {"version 6: v_min times 1.5", {" 6", " 1 0.7 0.5", " 1 0.2 1 0.003", " 2 0.4 1", " 1 2 3 4 5", " 0.9 0.8 0.7", " 1.2"},
       &slow,
       [](const NAD_EC2& b) {
         EXPECT_EQ(b.version, 6);
         EXPECT_NEAR(b.v_min, 0.0525, 1e-12);
         EXPECT_EQ(b.mode_nu_1l, 1);
         EXPECT_DOUBLE_EQ(b.as_vmin_wall, 0.003);
         EXPECT_DOUBLE_EQ(b.K_system[4], 5);
         EXPECT_DOUBLE_EQ(b.k_p, 1.2);
         EXPECT_DOUBLE_EQ(b.beta1, 0.15);  // line 15 not read
       }},
      {"version 12: words in the reserved places",
       {" 12", " 1 0.7 word", " 1 0.2 1 0.003", " 2 0.4 1", " 1 2 3 4 5", " 0.9 0.8 0.7", " 1.2",
        " 0.3 0.4 1 0.3 x y 0.004 0.001", " 1.6 1.2 1.6 1.2 1.6 1.2 1.4 1.1", " 1 0", " 0.7 0.5 0.2 0", " 0.8 0.8",
        " 2 1.05", " 1.4", " 0.97", " 1 14", " 0.75"},
       nullptr,
       [](const NAD_EC2& b) {
         EXPECT_EQ(b.version, 12);
         EXPECT_DOUBLE_EQ(b.reserved_a, 0);
         EXPECT_DOUBLE_EQ(b.reserved_b, 0);
         EXPECT_DOUBLE_EQ(b.gamma_c_sls, 1.0);
         EXPECT_DOUBLE_EQ(b.gamma_s_sls, 1.0);
         EXPECT_DOUBLE_EQ(b.as_min_beam_limit, 0.001);
         EXPECT_DOUBLE_EQ(b.factor_v12, 0.75);
         EXPECT_EQ(b.hsc_class_fire, 2);
       }},
      {"version 13: serviceability factors read and reset", Layout(13, 0), &rec,
       [](const NAD_EC2& b) {
         EXPECT_DOUBLE_EQ(b.gamma_c_sls, 1.0);
         EXPECT_DOUBLE_EQ(b.gamma_s_sls, 1.0);
         EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.4);
       }},
      {"version 14 with na_de: German bridge values", Layout(14, 1), &rec,
       [](const NAD_EC2& b) {
         EXPECT_DOUBLE_EQ(b.C_Rd_c_bridge, 0.15);
         EXPECT_DOUBLE_EQ(b.cot_theta_max_bridge, 1.75);
         EXPECT_DOUBLE_EQ(b.as_min_column_limit_bridge, 0.003);
         EXPECT_EQ(b.mode_nu_1_bridge, 1);
         EXPECT_DOUBLE_EQ(b.gamma_c_bridge[3], 1.3);
         EXPECT_DOUBLE_EQ(b.r_sup_post, 1.10);
         EXPECT_DOUBLE_EQ(b.k_hsc_fire, 1.0);  // held at 1.0 with na_de
         EXPECT_DOUBLE_EQ(b.k_m_hsc_fire, 1.0);
       }},
      {"version 16 without na_de: prestress factors 1.0",
       Layout(16, 0, {" 0.8 1 0.18 0.05 0.15 1 2.5 1 0.6 0.85 0.1 0.002", " 2 2 2", " 0.5  0.4  0.7  0.9 0.6"}), &rec,
       [](const NAD_EC2& b) {
         EXPECT_DOUBLE_EQ(b.C_Rd_c_bridge, 0.18);
         EXPECT_DOUBLE_EQ(b.cot_theta_max_bridge, 2.5);
         EXPECT_DOUBLE_EQ(b.r_sup_immediate, 1.0);
         EXPECT_DOUBLE_EQ(b.r_inf_post, 1.0);
         EXPECT_DOUBLE_EQ(b.gamma_c_bridge[3], 1.2);
         EXPECT_DOUBLE_EQ(b.k5_stress, 0.6);
         EXPECT_DOUBLE_EQ(b.k_hsc_fire, 1.05);
         EXPECT_DOUBLE_EQ(b.theta0_denominator, 200);
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.what);
    NAD_EC2 b{};
    EXPECT_TRUE(Read(Block(f.later, f.base ? *f.base : rec), &b));
    f.check(b);
  }
}

TEST(NadEc2Lines, ALaterVersionReadsLike18AndAShortBlockFails) {
  NAD_EC2 b = Recommended();
  std::string text = Lines(b);
  // Both strings have four characters. The first line ending in 18 has to be the version line, or
  // another value would be changed.
  text.replace(text.find(" 18\n"), 4, " 25\n");
  NAD_EC2 r{};
  EXPECT_TRUE(Read(text, &r));
  EXPECT_EQ(r.version, 25);
  EXPECT_EQ(Compare_NAD_EC2(&b, &r), 0);

  // Version 5 whose stream ends after line 9.
  NAD_EC2 s{};
  Set_NAD_Trace(1);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(Read(Block({" 5", " 1 0.65 0.5"}), &s));
  const std::string trace = testing::internal::GetCapturedStdout();
  Set_NAD_Trace(0);
  EXPECT_EQ(trace, " EC2:              (failed)\n");
  EXPECT_EQ(s.version, 0);
  EXPECT_EQ(s.mode_nu_1l, 1);
  EXPECT_DOUBLE_EQ(s.nu_1l, 0.65);
  EXPECT_DOUBLE_EQ(s.as_min_column, 0.1);  // preset
  // A word where layout 18 holds reserved_b fails the read.
  text = Lines(b);
  const size_t line4 = text.find('\n', text.find('\n', text.find('\n') + 1) + 1) + 1;
  size_t p = line4;
  for (int i = 0; i < 3; ++i) p = text.find(' ', p + 1);
  text.replace(p + 1, text.find(' ', p + 1) - p - 1, "word");
  EXPECT_FALSE(Read(text, &s));
  EXPECT_EQ(s.version, 0);
}
