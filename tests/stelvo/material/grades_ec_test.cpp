#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "stelvo/material/grades_ec.h"

TEST(GradesEC, InitConcreteNormalAndLightweight) {
  Concrete_Grade_EC c{};
  Init_Concrete_EC(&c, 3, 0, 1500);
  EXPECT_STREQ(c.name, "C25/30");
  EXPECT_EQ(c.fck, 25000);
  EXPECT_EQ(c.alpha, 0.85);
  EXPECT_EQ(c.eps_c1, -0.0022);
  EXPECT_EQ(c.eps_c1u, -0.0035);
  EXPECT_EQ(c.eps_c2, -0.002);
  EXPECT_EQ(c.eps_c2u, -0.0035);
  EXPECT_EQ(c.n, 2.0);
  EXPECT_EQ(c.density, 2200);  // normal weight ignores the argument
  EXPECT_EQ(c.auto_E, 1);
  EXPECT_NEAR(c.Ecm, 26662629.118090305, 1e-6);

  Init_Concrete_EC(&c, 2, 1, 1800);
  EXPECT_STREQ(c.name, "LC20/22");
  EXPECT_EQ(c.alpha, 0.8);
  EXPECT_NEAR(c.eps_c1, -0.0011647418000989762, 1e-15);
  EXPECT_EQ(c.eps_c1u, c.eps_c1);
  EXPECT_NEAR(c.Ecm, 16677854.644368188, 1e-6);

  Init_Concrete_EC(&c, 12, 1, 1800);
  EXPECT_STREQ(c.name, "");  // no lightweight class of that strength
  EXPECT_EQ(c.fck, 80000);

  Init_Concrete_EC(&c, 15, 0, 0);  // above the table: only the kind changes
  EXPECT_EQ(c.fck, 80000);
  EXPECT_EQ(c.lightweight, 0);
  EXPECT_EQ(c.density, 2200);
}

TEST(GradesEC, ModulusFactorAndStrainInterpolation) {
  // alpha_i is 1 at fck 80000 (fcm / 440 = 0.2) and 100000, 0.8 + 58/440 at 50000.
  EXPECT_DOUBLE_EQ(Concrete_Ecm_1045_1(80000), Concrete_Eci_1045_1(80000));
  EXPECT_DOUBLE_EQ(Concrete_Ecm_1045_1(100000), Concrete_Eci_1045_1(100000));
  EXPECT_DOUBLE_EQ(Concrete_Ecm_1045_1(50000), Concrete_Eci_1045_1(50000) * (0.8 + 58.0 / 440));
  struct Case {
    double fck, eps_c1, eps_c1u;
  } cases[] = {
      {52500, -0.002625, -0.00345}, {16000, -0.0019, -0.0035}, {11718.75, -0.0018, -0.0035},
      {12000, -0.0018, -0.0035},    {100000, -0.003, -0.003},  {150000, -0.003, -0.003},
  };
  for (const auto& c : cases) {
    double a, b;
    Interpolate_Concrete_Strains(&a, &b, c.fck);
    EXPECT_NEAR(a, c.eps_c1, 1e-15) << c.fck;
    EXPECT_NEAR(b, c.eps_c1u, 1e-15) << c.fck;
  }
}

TEST(GradesEC, StrengthsAndFactors) {
  EXPECT_NEAR(Concrete_Fctm_1045_1(25000, 2200), 2600, 1e-9);
  EXPECT_NEAR(Concrete_Fctm_1045_1(60000, 2200), 4400, 1e-9);
  EXPECT_NEAR(Concrete_Fctk005_1045_1(25000, 2200), 1820, 1e-9);
  EXPECT_NEAR(Lightweight_Eta1(2200), 1.0, 1e-15);
  EXPECT_NEAR(Concrete_Gamma_C(60000, 0), 1.530612244897959, 1e-15);
  EXPECT_EQ(Concrete_Gamma_C(40000, 0), 1.5);
  EXPECT_EQ(Concrete_Gamma_C(40000, 1), 1.3);
  EXPECT_EQ(Concrete_Gamma_C(40000, 4), 1.0);
  EXPECT_EQ(Steel_Gamma_S(1), 1.0);
  EXPECT_EQ(Steel_Gamma_S(0), 1.15);
  EXPECT_EQ(Concrete_Beta_Cc(1, 1), 1.0);
  EXPECT_NEAR(Concrete_Beta_Cc(7, 1), std::exp(0.38 * (1 - 2.0)), 1e-15);
  EXPECT_NEAR(Concrete_Beta_Cc(7, 9), std::exp(0.21 * (1 - 2.0)), 1e-15);
  EXPECT_EQ(Peak_Strain_Ratio(1, 2, 0.000001), 0.0);
  EXPECT_DOUBLE_EQ(Peak_Strain_Ratio(1, 2, 4), -0.5);
}

TEST(GradesEC, OldGradesAndSteel) {
  Concrete_Grade_EC c{};
  Map_Old_Concrete_EC(&c, 0);
  EXPECT_STREQ(c.name, "B15 (nicht mehr genormt!)");
  EXPECT_EQ(c.fck, 11718.75);
  EXPECT_EQ(c.eps_c1, -0.0018);
  EXPECT_EQ(c.eps_c1u, -0.0035);
  EXPECT_EQ(c.Ecm, 26000000);
  Map_Old_Concrete_EC(&c, 4);
  EXPECT_EQ(c.fck, 42968.75);
  EXPECT_EQ(c.Ecm, 39000000);

  Steel_Grade_EC s{};
  Init_Steel_B500(&s, 1);
  EXPECT_STREQ(s.name, "B500B");
  EXPECT_EQ(s.ftk, 525000);
  EXPECT_EQ(s.Es, 200000000);
  Init_Steel_B500(&s, 2);  // refused: unchanged
  EXPECT_STREQ(s.name, "B500B");
  Init_Steel_EC(&s, 0);
  EXPECT_STREQ(s.name, "BSt 500 (A)");
  Map_Old_Steel_EC(&s, 0);
  EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
  EXPECT_EQ(s.fyk, 220000);
  EXPECT_EQ(s.ftk, 340000);
  EXPECT_EQ(s.eps_uk, 0.005);
  EXPECT_EQ(s.Es, 210000000);
}
