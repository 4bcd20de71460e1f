/*
 * Checks the EC2 parameter block without going through its text lines: the default sets, the
 * comparison, copy and check functions, and the loading of the active record. Blocks are filled by
 * Init_NAD_EC2 from a code, and for code 1 the result also depends on a variant setting shared by
 * the whole process, so tests that change it put it back to 1 or to the value they found. The
 * active record is shared too; its test forgets it first, so that the next access has to load it.
 * The last test compares both default sets with a table of expected values, using the joint values
 * of variant 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_catalogue_internal.h"
#include "support/annex_fixture.h"

namespace {

// Starts from a value-initialised block, so a field that the chosen set does not write is zero and
// not left to chance. That also makes the byte comparisons in the tests below meaningful.
NAD_EC2 Fresh(int code) {
  NAD_EC2 b{};
  Init_NAD_EC2(code, &b);
  return b;
}

}  // namespace

TEST(NadEC2, RecommendedAndNationalSets) {
  NAD_EC2 rec{}, bridges = Fresh(21);
  Init_NAD_EC2_Recommended(&rec);
  // Code 21 must give the recommended set byte for byte. Unlike Compare_NAD_EC2, memcmp has no
  // tolerance and leaves no field out.
  EXPECT_EQ(std::memcmp(&rec, &bridges, sizeof rec), 0);
  EXPECT_EQ(rec.gamma_c[3], 1.2);
  EXPECT_EQ(rec.alpha_cc, 1.0);
  // In the recommended set the joint table repeats the general shear factor, 0.6, instead of
  // having a value of its own.
  EXPECT_EQ(rec.joint_nu[2], rec.nu_shear);
  EXPECT_STREQ(rec.situation_name[3], "außergewöhnlich");
  // The blank after X0 belongs to the stored text, so code that compares class names has to reckon
  // with it.
  EXPECT_STREQ(rec.exposure_class[1], "X0 ");
  EXPECT_EQ(rec.mode_k2, 2);
  EXPECT_EQ(rec.mode_lambda_c, 1);

  // Init_NAD_EC2 looks at the variant when it fills the block, so each Set call must come before
  // its Fresh(1). Changing the variant later does not alter a block already filled, which is why
  // v1 and v0 can be compared side by side.
  Set_NAD_EC2_Variant(1);
  NAD_EC2 v1 = Fresh(1);
  Set_NAD_EC2_Variant(0);
  NAD_EC2 v0 = Fresh(1);
  // Back to 1, the value that the active record test expects to find.
  Set_NAD_EC2_Variant(1);
  // Here 0.0 goes with mode 2, so a zero v_min does not mean that the block was left unfilled; the
  // recommended set has 0.0525 in the same mode.
  EXPECT_EQ(v1.v_min, 0.0);
  EXPECT_EQ(v1.mode_v_min, 2);
  // The cotangent of 60 degrees, 1/sqrt(3), rounded to seven places. The comparison is exact, so
  // the default must be written with the same digits.
  EXPECT_EQ(v1.cot_theta_min, 0.5773503);
  EXPECT_EQ(v1.lambda_lim, 16);
  EXPECT_EQ(v1.gamma_c[3], 1.3);
  EXPECT_EQ(v1.mode_k2, 1);
  EXPECT_EQ(v1.alpha_cc_bridge, 0.85);
  EXPECT_EQ(v1.k1_fatigue_bridge, 1.0);
  // The visible effect of the variant: the first joint_c is 2.4 with variant 1 and 0.5 with
  // variant 0.
  EXPECT_EQ(v1.joint_c[0], 2.4);
  EXPECT_EQ(v0.joint_c[0], 0.5);
  EXPECT_EQ(v0.joint_nu[0], 0.7);
  // The variants differ only in the joint table.
  std::memcpy(v0.joint_c, v1.joint_c, sizeof v0.joint_c);
  std::memcpy(v0.joint_mu, v1.joint_mu, sizeof v0.joint_mu);
  std::memcpy(v0.joint_nu, v1.joint_nu, sizeof v0.joint_nu);
  // With the three joint arrays made equal, any byte that still differs would be a second effect
  // of the variant.
  EXPECT_EQ(std::memcmp(&v0, &v1, sizeof v0), 0);
  // A null target is refused with 0 and must not be written through.
  EXPECT_EQ(Init_NAD_EC2(1, nullptr), 0);
}

TEST(NadEC2, CompareCopyCheck) {
  NAD_EC2 a = Fresh(4), b = Fresh(4);
  // The two steps enclose the tolerance: a difference of 0.00005 counts as equal, one of 0.0002
  // does not. Rounding in written annex files thus need not show up as a change.
  b.gamma_c[0] += 0.00005;
  EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);
  b.gamma_c[0] = a.gamma_c[0] + 0.0002;
  EXPECT_EQ(Compare_NAD_EC2(&a, &b), 1);
  b = a;
  // Mode fields take part in the comparison as well, the bridge ones included. The assignment
  // above first removes the gamma_c difference, so the mode alone decides the result.
  b.mode_nu_1_bridge = 1;
  EXPECT_EQ(Compare_NAD_EC2(&a, &b), 1);
  // Code 1 differs from code 4 in many values, alpha_cc for one, so the 0 returned below can come
  // only from the version.
  b = Fresh(1);
  b.version = 0;  // never read: equal to any block
  EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);
  // A missing block counts as different, whereas a block with version 0 counts as equal.
  EXPECT_EQ(Compare_NAD_EC2(&a, nullptr), 1);

  NAD_EC2 dst = Fresh(1);
  // A number no initialiser gives, so it can be seen to survive: the copy takes over the
  // parameters but leaves the target's version alone.
  dst.version = 7;
  a.reserved_a = 3;
  EXPECT_EQ(Copy_NAD_EC2(&dst, &a), &dst);
  EXPECT_EQ(dst.version, 7);
  // The source holds 3 here, so the copy does not carry reserved_a over. The target keeps the 0 it
  // had from Fresh.
  EXPECT_EQ(dst.reserved_a, 0);
  // Shows that values did move: code 1 had put 0.85 here before the copy.
  EXPECT_EQ(dst.alpha_cc, 1.0);
  // The return value is the target itself, so a null target comes back as null.
  EXPECT_EQ(Copy_NAD_EC2(nullptr, &a), nullptr);

  NAD_EC2 c = Fresh(4);
  // Two of the three values set here are out of range. Mode 0 goes back to 2 and steel class 2 to
  // 0, while class 3 for hsc_class_fire is accepted, so the check returns 2, the number of
  // corrections.
  c.mode_k2 = 0;
  c.fire_steel_class = 2;
  c.hsc_class_fire = 3;
  EXPECT_EQ(Check_NAD_EC2(&c, 1), 2);
  EXPECT_EQ(c.mode_k2, 2);
  EXPECT_EQ(c.fire_steel_class, 0);
  EXPECT_EQ(c.hsc_class_fire, 3);
  // The copy is taken before the flag is set; it is the reference for everything the flag and the
  // check may change.
  NAD_EC2 d = Fresh(4), before = d;
  Set_NAD_EC2_Flag(&d, 1);
  // With the flag set, both fire factors end at 1.0 in place of 1.1 and 0.95, but this is not
  // counted as a correction: the result is 0.
  EXPECT_EQ(Check_NAD_EC2(&d, 0), 0);
  EXPECT_EQ(d.k_hsc_fire, 1.0);
  EXPECT_EQ(d.k_m_hsc_fire, 1.0);
  // Undoing the two factors and na_de must restore the old bytes, which proves that flag and check
  // touched nothing else.
  d.k_hsc_fire = before.k_hsc_fire;
  d.k_m_hsc_fire = before.k_m_hsc_fire;
  d.na_de = 0;
  EXPECT_EQ(std::memcmp(&d, &before, sizeof d), 0);
}

TEST(NadActive, FirstAccessLoadsGermanyAndAnInvalidRecordGetsTheDefaults) {
  zktest::use_annex_fixture();
  // Drops any record an earlier test has loaded. Without this the first access below would find it
  // ready, and the trace would stay empty.
  Forget_Active_NAD();
  EXPECT_EQ(Get_NAD_EC2_Variant(), 1);
  testing::internal::CaptureStdout();
  Set_NAD_Trace(1);
  // This first call does the loading. The two after it go to other parts of the same record, and a
  // second load would repeat the lines in the captured trace.
  NAD_EC2* b = Get_NAD_EC2();
  Get_NAD_EC0();
  Get_NAD_Header_Flag();
  Set_NAD_Trace(0);
  // Catalogue and file are read once for the three calls.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\nSET: Preparing Deutschland ...\n EC1: searching EC-Standardparameter\n EC1: reading ... 1.2.9.99\n"
            " EC0: version= 1  (ok)\n EC2: version=18  (ok)\n EC3_1: version= 4  (ok)\n EC3_8: version= 4  (ok)\n"
            " EC5: version=17  (ok)\n EC1: searching Deutschland\n EC1: reading ... 1.2.3.8.99\n");
  // The getter hands out the block inside the active record, not a copy, so b follows later
  // changes of the record.
  EXPECT_EQ(b, &Active_NAD_Record()->ec2);
  EXPECT_EQ(Get_NAD_Header_Flag(), 1);
  EXPECT_STREQ(Active_NAD_Record()->name, "Deutschland");
  EXPECT_EQ(Active_NAD_Record()->number, 18);
  EXPECT_EQ(b->alpha_cc, 0.85);
  Active_NAD_Record()->number = -5;  // a file header marked the record invalid
  // The getter itself notices the invalid number and puts the defaults in place, so this call has
  // to come before the checks of flag, number and name. The change shows in alpha_cc, which goes
  // from 0.85 to 1.0.
  EXPECT_EQ(Get_NAD_EC2()->alpha_cc, 1.0);
  EXPECT_EQ(Get_NAD_Header_Flag(), 0);
  EXPECT_EQ(Active_NAD_Record()->number, 19);
  EXPECT_STREQ(Active_NAD_Record()->name, "EC-Standard");
  // The name asked for is kept apart from the record's own name: it still says Deutschland
  // although the record now holds EC-Standard.
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
}

namespace {

// Taking the array by reference lets the compiler supply its length, so a whole member such as the
// twelve values of c_min_dur is converted and none can be forgotten.
template <size_t N>
std::vector<double> V(const double (&a)[N]) {
  return std::vector<double>(a, a + N);
}

// One row of the table of expected defaults. Scalars, modes and arrays all become a vector of
// double, so a single loop can compare them.
struct Default_Cell {
  const char* field;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  std::vector<double> (*get)(const NAD_EC2&);
  std::vector<double> recommended;
  std::vector<double> national;  // empty: the national set keeps the value
};

}  // namespace

// Every value of both default sets, field by field (national set with the
// joint table of the 2008/2009 editions).
TEST(NadEC2, EveryDefaultValue) {
  const Default_Cell cells[] = {
      {"c_min_dur", [](const NAD_EC2& b) -> std::vector<double> { return V(b.c_min_dur); }, {0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5}, {0, 0, 1, 2, 2, 2.5, 4, 4, 4, 4, 4, 4}},
      {"dc_dur_gamma", [](const NAD_EC2& b) -> std::vector<double> { return V(b.dc_dur_gamma); }, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0}},
      {"gamma_c", [](const NAD_EC2& b) -> std::vector<double> { return V(b.gamma_c); }, {1.5, 1.5, 1.5, 1.2}, {1.5, 1.5, 1.5, 1.3}},
      {"gamma_s", [](const NAD_EC2& b) -> std::vector<double> { return V(b.gamma_s); }, {1.15, 1.15, 1.15, 1}, {1.15, 1.15, 1.15, 1}},
      {"gamma_c_bridge", [](const NAD_EC2& b) -> std::vector<double> { return V(b.gamma_c_bridge); }, {1.5, 1.5, 1.5, 1.2}, {1.5, 1.5, 1.5, 1.3}},
      {"gamma_s_bridge", [](const NAD_EC2& b) -> std::vector<double> { return V(b.gamma_s_bridge); }, {1.15, 1.15, 1.15, 1}, {1.15, 1.15, 1.15, 1}},
      {"gamma_c_sls", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.gamma_c_sls)}; }, {1}, {1}},
      {"gamma_s_sls", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.gamma_s_sls)}; }, {1}, {1}},
      {"dc_dev", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.dc_dev)}; }, {1}, {1.5}},
      {"dc_dur_st", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.dc_dur_st)}; }, {0}, {0}},
      {"dc_dur_add", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.dc_dur_add)}; }, {0}, {0}},
      {"alpha_cc", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.alpha_cc)}; }, {1}, {0.85}},
      {"alpha_ct", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.alpha_ct)}; }, {1}, {1}},
      {"alpha_cc_pl", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.alpha_cc_pl)}; }, {0.8}, {0.85}},
      {"alpha_ct_pl", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.alpha_ct_pl)}; }, {0.8}, {1}},
      {"alpha_lcc", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.alpha_lcc)}; }, {0.85}, {0.75}},
      {"alpha_lct", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.alpha_lct)}; }, {0.85}, {1}},
      {"gamma_cE", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.gamma_cE)}; }, {1.2}, {1.5}},
      {"as_min_beam", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.as_min_beam)}; }, {0.26}, {1}},
      {"as_min_column", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.as_min_column)}; }, {0.1}, {0.15}},
      {"as_vmin_wall", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.as_vmin_wall)}; }, {0.002}, {0.0015}},
      {"as_min_beam_limit", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.as_min_beam_limit)}; }, {0.0013}, {0}},
      {"as_min_column_limit", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.as_min_column_limit)}; }, {0.002}, {0}},
      {"k1_redistribution", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k1_redistribution)}; }, {0.44}, {0.64}},
      {"k2_redistribution", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k2_redistribution)}; }, {1.25}, {0.8}},
      {"k3_redistribution", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k3_redistribution)}; }, {0.54}, {0.72}},
      {"k4_redistribution", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k4_redistribution)}; }, {1.25}, {0.8}},
      {"k5_redistribution", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k5_redistribution)}; }, {0.7}, {0.7}},
      {"k6_redistribution", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k6_redistribution)}; }, {0.8}, {0.85}},
      {"factor_v12", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.factor_v12)}; }, {0.7}, {0.8}},
      {"C_Rd_c", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.C_Rd_c)}; }, {0.18}, {0.15}},
      {"v_min", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.v_min)}; }, {0.0525}, {0}},
      {"k1_shear", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k1_shear)}; }, {0.15}, {0.12}},
      {"nu_shear", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.nu_shear)}; }, {0.6}, {0.75}},
      {"nu_torsion", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.nu_torsion)}; }, {0.6}, {0.75}},
      {"C_lRd_c", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.C_lRd_c)}; }, {0.15}, {0.15}},
      {"v_l_min", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.v_l_min)}; }, {0.042}, {0}},
      {"k_l1", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k_l1)}; }, {0.15}, {0.12}},
      {"nu_l_shear", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.nu_l_shear)}; }, {0.5}, {0.75}},
      {"nu_l_torsion", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.nu_l_torsion)}; }, {0.5}, {0.75}},
      {"cot_theta_min", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.cot_theta_min)}; }, {1}, {0.5773503}},
      {"cot_theta_max", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.cot_theta_max)}; }, {2.5}, {3}},
      {"nu_1", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.nu_1)}; }, {0.6}, {0.75}},
      {"nu_1l", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.nu_1l)}; }, {0.5}, {0.75}},
      {"alpha_cw", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.alpha_cw)}; }, {1}, {1}},
      {"k_flange", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k_flange)}; }, {0.4}, {0}},
      {"joint_c", [](const NAD_EC2& b) -> std::vector<double> { return V(b.joint_c); }, {0.5, 0.4, 0.2, 0.05}, {0.5, 0.4, 0.2, 0}},
      {"joint_mu", [](const NAD_EC2& b) -> std::vector<double> { return V(b.joint_mu); }, {0.9, 0.7, 0.6, 0.5}, {0.9, 0.7, 0.6, 0.5}},
      {"joint_nu", [](const NAD_EC2& b) -> std::vector<double> { return V(b.joint_nu); }, {0.6, 0.6, 0.6, 0.6}, {0.7, 0.5, 0.2, 0}},
      {"rho_w_min", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.rho_w_min)}; }, {0.08}, {0.16}},
      {"cot_theta_f_tension", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.cot_theta_f_tension)}; }, {1}, {1}},
      {"cot_theta_f_compression", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.cot_theta_f_compression)}; }, {1.2}, {1.2}},
      {"k_p", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k_p)}; }, {1.5}, {1}},
      {"k3_crack", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k3_crack)}; }, {3.4}, {0}},
      {"k4_crack", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k4_crack)}; }, {0.425}, {0.2777777778}},
      {"k1_fatigue", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k1_fatigue)}; }, {0.85}, {1}},
      {"gamma_F_fat", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.gamma_F_fat)}; }, {1}, {1}},
      {"K_system", [](const NAD_EC2& b) -> std::vector<double> { return V(b.K_system); }, {1, 1.3, 1.5, 1.2, 0.4}, {1, 0.8, 0.6, 0.7, 2.4}},
      {"k1_bar_spacing", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k1_bar_spacing)}; }, {1}, {1}},
      {"beta1", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.beta1)}; }, {0.15}, {0.25}},
      {"beta2", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.beta2)}; }, {0.25}, {0.25}},
      {"theta0_denominator", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.theta0_denominator)}; }, {200}, {200}},
      {"lambda_c_x", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.lambda_c_x)}; }, {0.5}, {0}},
      {"k_hsc_fire", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k_hsc_fire)}; }, {1.1}, {1}},
      {"k_m_hsc_fire", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k_m_hsc_fire)}; }, {0.95}, {1}},
      {"lambda_lim", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.lambda_lim)}; }, {10.78}, {16}},
      {"alpha_cc_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.alpha_cc_bridge)}; }, {0.85}, {0.85}},
      {"alpha_ct_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.alpha_ct_bridge)}; }, {1}, {1}},
      {"C_Rd_c_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.C_Rd_c_bridge)}; }, {0.18}, {0.15}},
      {"v_min_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.v_min_bridge)}; }, {0.0525}, {0}},
      {"k1_shear_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k1_shear_bridge)}; }, {0.15}, {0.12}},
      {"cot_theta_min_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.cot_theta_min_bridge)}; }, {1}, {0.5773503}},
      {"cot_theta_max_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.cot_theta_max_bridge)}; }, {2.5}, {3}},
      {"alpha_cw_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.alpha_cw_bridge)}; }, {1}, {1}},
      {"nu_1_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.nu_1_bridge)}; }, {0.6}, {0.75}},
      {"k1_fatigue_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k1_fatigue_bridge)}; }, {0.85}, {1}},
      {"k1_stress", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k1_stress)}; }, {0.6}, {}},
      {"k2_stress", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k2_stress)}; }, {0.45}, {}},
      {"k3_stress", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k3_stress)}; }, {0.8}, {}},
      {"k4_stress", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k4_stress)}; }, {1}, {}},
      {"k5_stress", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.k5_stress)}; }, {0.65}, {}},
      {"as_min_column_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.as_min_column_bridge)}; }, {0.1}, {0.15}},
      {"as_min_column_limit_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.as_min_column_limit_bridge)}; }, {0.002}, {0}},
      {"r_sup_immediate", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.r_sup_immediate)}; }, {1.05}, {}},
      {"r_sup_post", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.r_sup_post)}; }, {1.1}, {}},
      {"r_inf_immediate", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.r_inf_immediate)}; }, {0.95}, {}},
      {"r_inf_post", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.r_inf_post)}; }, {0.9}, {}},
      {"mode_as_min_beam", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_as_min_beam)}; }, {2}, {2}},
      {"mode_as_min_column", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_as_min_column)}; }, {2}, {2}},
      {"mode_as_vmin_wall", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_as_vmin_wall)}; }, {2}, {2}},
      {"mode_k2", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_k2)}; }, {2}, {1}},
      {"mode_k4", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_k4)}; }, {2}, {1}},
      {"mode_v_min", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_v_min)}; }, {2}, {2}},
      {"mode_nu", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_nu)}; }, {2}, {2}},
      {"mode_v_l_min", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_v_l_min)}; }, {2}, {2}},
      {"mode_nu_l", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_nu_l)}; }, {2}, {2}},
      {"mode_nu_1", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_nu_1)}; }, {2}, {2}},
      {"mode_nu_1l", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_nu_1l)}; }, {2}, {2}},
      {"mode_rho_w_min", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_rho_w_min)}; }, {2}, {2}},
      {"mode_lambda_c", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_lambda_c)}; }, {1}, {1}},
      {"fire_steel_class", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.fire_steel_class)}; }, {0}, {0}},
      {"hsc_class_fire", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.hsc_class_fire)}; }, {1}, {1}},
      {"mode_lambda_lim", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_lambda_lim)}; }, {2}, {2}},
      {"mode_as_min_column_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_as_min_column_bridge)}; }, {2}, {2}},
      {"mode_v_min_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_v_min_bridge)}; }, {2}, {2}},
      {"mode_nu_1_bridge", [](const NAD_EC2& b) -> std::vector<double> { return {double(b.mode_nu_1_bridge)}; }, {2}, {2}},
  };
  // The variant is remembered and set to 0 because the joint rows of the table hold that variant's
  // values, such as 0.5 for the first joint_c; variant 1 would give 2.4 and fail the row.
  const int variant = Get_NAD_EC2_Variant();
  Set_NAD_EC2_Variant(0);
  NAD_EC2 rec{};
  Init_NAD_EC2_Recommended(&rec);
  // The rows with an empty national column, k1_stress for one, expect the recommended value to
  // remain after Init_NAD_EC2(1). From a zeroed block a field left alone would read 0 and not 0.6.
  NAD_EC2 nat = rec;  // the national set starts from a filled block
  Init_NAD_EC2(1, &nat);
  // Restored as soon as both blocks are filled, before the comparisons, since the setting outlives
  // this test.
  Set_NAD_EC2_Variant(variant);
  for (const Default_Cell& c : cells) {
    SCOPED_TRACE(c.field);
    // The vectors are compared exactly, in length as well as in value, so a changed array size
    // fails here too. A new default has to be entered in the table with the same digits as in the
    // initialiser.
    EXPECT_EQ(c.get(rec), c.recommended);
    EXPECT_EQ(c.get(nat), c.national.empty() ? c.recommended : c.national);
  }
  // Both sets mark the block with version 1. That matters to Compare_NAD_EC2, which takes a block
  // with version 0 for one never read and reports it equal to any other.
  EXPECT_EQ(rec.version, 1);
  EXPECT_EQ(nat.version, 1);
  // Filling the national set does not switch on na_de; the flag is set separately, through
  // Set_NAD_EC2_Flag.
  EXPECT_EQ(nat.na_de, 0);
  EXPECT_EQ(nat.option_0_2, 0);
}
