#include <gtest/gtest.h>

#include <cstring>

#include "stelvo/nad/nad.h"

namespace {

NAD_EC2 Fresh(int code) {
  NAD_EC2 b{};
  Init_NAD_EC2(code, &b);
  return b;
}

}  // namespace

TEST(NadEC2, RecommendedAndNationalSets) {
  NAD_EC2 rec{}, bridges = Fresh(21);
  Init_NAD_EC2_Recommended(&rec);
  EXPECT_EQ(std::memcmp(&rec, &bridges, sizeof rec), 0);
  EXPECT_EQ(rec.gamma_c[3], 1.2);
  EXPECT_EQ(rec.alpha_cc, 1.0);
  EXPECT_EQ(rec.joint_nu[2], rec.nu_shear);
  EXPECT_STREQ(rec.situation_name[3], "außergewöhnlich");
  EXPECT_STREQ(rec.exposure_class[1], "X0 ");
  EXPECT_EQ(rec.mode_k2, 2);
  EXPECT_EQ(rec.mode_lambda_c, 1);

  Set_NAD_EC2_Variant(1);
  NAD_EC2 v1 = Fresh(1);
  Set_NAD_EC2_Variant(0);
  NAD_EC2 v0 = Fresh(1);
  Set_NAD_EC2_Variant(1);
  EXPECT_EQ(v1.v_min, 0.0);
  EXPECT_EQ(v1.mode_v_min, 2);
  EXPECT_EQ(v1.cot_theta_min, 0.5773503);
  EXPECT_EQ(v1.lambda_lim, 16);
  EXPECT_EQ(v1.gamma_c[3], 1.3);
  EXPECT_EQ(v1.mode_k2, 1);
  EXPECT_EQ(v1.alpha_cc_bridge, 0.85);
  EXPECT_EQ(v1.k1_fatigue_bridge, 1.0);
  EXPECT_EQ(v1.joint_c[0], 2.4);
  EXPECT_EQ(v0.joint_c[0], 0.5);
  EXPECT_EQ(v0.joint_nu[0], 0.7);
  // The variants differ only in the joint table.
  std::memcpy(v0.joint_c, v1.joint_c, sizeof v0.joint_c);
  std::memcpy(v0.joint_mu, v1.joint_mu, sizeof v0.joint_mu);
  std::memcpy(v0.joint_nu, v1.joint_nu, sizeof v0.joint_nu);
  EXPECT_EQ(std::memcmp(&v0, &v1, sizeof v0), 0);
  EXPECT_EQ(Init_NAD_EC2(1, nullptr), 0);
}

TEST(NadEC2, CompareCopyCheck) {
  NAD_EC2 a = Fresh(4), b = Fresh(4);
  b.gamma_c[0] += 0.00005;
  EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);
  b.gamma_c[0] = a.gamma_c[0] + 0.0002;
  EXPECT_EQ(Compare_NAD_EC2(&a, &b), 1);
  b = a;
  b.mode_nu_1_bridge = 1;
  EXPECT_EQ(Compare_NAD_EC2(&a, &b), 1);
  b = Fresh(1);
  b.version = 0;  // never read: equal to any block
  EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);
  EXPECT_EQ(Compare_NAD_EC2(&a, nullptr), 1);

  NAD_EC2 dst = Fresh(1);
  dst.version = 7;
  a.reserved_a = 3;
  EXPECT_EQ(Copy_NAD_EC2(&dst, &a), &dst);
  EXPECT_EQ(dst.version, 7);
  EXPECT_EQ(dst.reserved_a, 0);
  EXPECT_EQ(dst.alpha_cc, 1.0);
  EXPECT_EQ(Copy_NAD_EC2(nullptr, &a), nullptr);

  NAD_EC2 c = Fresh(4);
  c.mode_k2 = 0;
  c.fire_steel_class = 2;
  c.hsc_class_fire = 3;
  EXPECT_EQ(Check_NAD_EC2(&c, 1), 2);
  EXPECT_EQ(c.mode_k2, 2);
  EXPECT_EQ(c.fire_steel_class, 0);
  EXPECT_EQ(c.hsc_class_fire, 3);
  NAD_EC2 d = Fresh(4), before = d;
  Set_NAD_EC2_Flag(&d, 1);
  EXPECT_EQ(Check_NAD_EC2(&d, 0), 0);
  EXPECT_EQ(d.k_hsc_fire, 1.0);
  EXPECT_EQ(d.k_m_hsc_fire, 1.0);
  d.k_hsc_fire = before.k_hsc_fire;
  d.k_m_hsc_fire = before.k_m_hsc_fire;
  d.na_de = 0;
  EXPECT_EQ(std::memcmp(&d, &before, sizeof d), 0);
}

TEST(NadActive, FirstAccessPutsTheDefaultsInPlace) {
  EXPECT_EQ(Get_NAD_EC2_Variant(), 1);
  EXPECT_EQ(Active_NAD_Record()->number, -1);
  testing::internal::CaptureStdout();
  Set_NAD_Trace(1);
  NAD_EC2* b = Get_NAD_EC2();
  Set_NAD_Trace(0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nSET: Preparing Deutschland ...\n");
  EXPECT_EQ(b, &Active_NAD_Record()->ec2);
  EXPECT_EQ(Get_NAD_Header_Flag(), 0);
  EXPECT_STREQ(Active_NAD_Record()->name, "EC-Standard");
  EXPECT_EQ(Active_NAD_Record()->number, 19);
  Active_NAD_Record()->number = -5;  // a file header marked the record invalid
  b->alpha_cc = 0.5;
  EXPECT_EQ(Get_NAD_EC2()->alpha_cc, 1.0);
  EXPECT_EQ(Active_NAD_Record()->number, 19);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
}
