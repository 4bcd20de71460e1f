/*
 * Checks the concrete and steel property functions against closed formulas and table values. A
 * call usually names a code variant, a class index and a strength, and the variant decides which
 * formula or table answers, so the same index can give different values. Several functions return
 * a second result through a pointer. The partial factor checks reuse two variables from call to
 * call, so their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "stelvo/material/material_set.h"
#include "stelvo/material/stbmat.h"

TEST(Stbmat, StrengthsAndModuli) {
  struct Fcm {
    int variant;
    double fck, density, fcm;
  } fcm_cases[] = {{4, 12, 1800, 17}, {4, 20, 1800, 28}, {-1, 16, 1800, 22}, {1, 20, 1800, 28},
                   {0, 25, 2200, 30}, {4, 10, 2200, 10}, {4, 16, 2200, 24}};
  // The addition to fck depends on variant, strength and density: variant 4 adds 8 to 16 at
  // density 2200, only 5 to 12 at 1800, and nothing to 10 at 2200.
  for (const auto& c : fcm_cases) EXPECT_DOUBLE_EQ(Concrete_Fcm(c.variant, c.fck, c.density), c.fcm) << c.fck;

  double eci = 0;
  EXPECT_NEAR(Concrete_E_Modulus(4, 8, 25, 2200, &eci), 31475.806210019346, 1e-9);
  EXPECT_NEAR(eci, 1.05 * 31475.806210019346, 1e-9);
  EXPECT_NEAR(Concrete_E_Modulus(1, 8, 25, 2200, &eci), 26662.629118090306, 1e-9);  // alpha_i 0.875
  // 0.8 + 0.2 * 33 / 88 = 0.875, where 33 is the mean strength of fck 25.
  EXPECT_NEAR(Concrete_Ecm_Eci_Ratio(1, 33), 0.875, 1e-15);
  EXPECT_EQ(Concrete_E_Modulus(3, 9, 30, 2200, nullptr), 28300);
  EXPECT_EQ(Concrete_E_Modulus(0, 2, 0, 2200, nullptr), 34000);
  EXPECT_EQ(Concrete_E_Modulus(0, 12, 45, 2200, nullptr), 0);
  EXPECT_NEAR(Concrete_Eci(4, 8, 25, 2200), 23100 * std::pow(3.3, 0.3), 1e-9);

  EXPECT_NEAR(Concrete_Fctm(4, 8, 25, 2200, 0), 2.564963920015045, 1e-12);
  EXPECT_NEAR(Concrete_Fctm(1, 15, 60, 2200, 0), 2.12 * std::log(1 + 6.8), 1e-12);
  // With a strength of 0 the class index supplies it, here 25 for index 1 of variant 0.
  EXPECT_NEAR(Concrete_Fctm(0, 1, 0, 2200, 0), 0.25 * std::pow(25.0, 2.0 / 3.0), 1e-12);
  EXPECT_EQ(Concrete_Fctm(0, 9, 30, 2200, 1.23), 1.23);
  EXPECT_EQ(Concrete_Fctm(3, 21, 15, 2200, 0), 1.9);
  // Density 1800 reduces the strength by 0.4 + 0.6 * 1800 / 2200 = 0.891, giving about 2.285.
  EXPECT_NEAR(Concrete_Fctm(4, 8, 25, 1800, 0), 2.564963920015045 * (0.4 + 0.6 * 1800 / 2200), 1e-12);
  EXPECT_NEAR(Concrete_Fctm_Bond(4, 8, 25, 2200, 0), 2.564963920015045 * 1.575, 1e-12);
  EXPECT_EQ(Concrete_Fck(1, 2), 28);
  EXPECT_EQ(Concrete_Fck(0, 2), 35);
  EXPECT_EQ(Concrete_Fck(0, 7), 0);
  EXPECT_EQ(Concrete_Fck(1, 26), 33.8);
}

TEST(Stbmat, StrainsAndExponents) {
  // 1.4 + 23.4 * ((90 - 70) / 100)^4 = 1.43744; at strength 50 the exponent is the plain 2.0.
  EXPECT_NEAR(Concrete_N(4, 16, 70), 1.4374399999999998, 1e-12);
  EXPECT_EQ(Concrete_N(4, 8, 50), 2.0);
  EXPECT_EQ(Concrete_N(1, 16, 0), 1.8);
  EXPECT_EQ(Concrete_N(1, 30, 80), 1.7);  // free class: the class of the fck search
  EXPECT_EQ(Concrete_N(0, 16, 70), 2.0);

  double u = 0;
  EXPECT_NEAR(Concrete_Eps_C2(4, 16, 70, 2200, &u), -2.4158769243143414, 1e-12);
  // 2.6 + 35 * ((90 - 70) / 100)^4 = 2.656; compressive strains are negative throughout.
  EXPECT_NEAR(u, -2.656, 1e-12);
  EXPECT_EQ(Concrete_Eps_C2(1, 15, 60, 2200, &u), -2.06);
  EXPECT_EQ(u, -2.7);
  Concrete_Eps_C2(1, 8, 25, 1800, &u);  // lightweight: limited to -3.5 eta1
  EXPECT_NEAR(u, -3.5 * (0.4 + 0.00027272727272727274 * 1800), 1e-12);

  EXPECT_NEAR(Concrete_Eps_C1(4, 8, 25, 2200, &u), -2.0693662482105193, 1e-12);
  EXPECT_EQ(u, -3.5);
  Concrete_Eps_C1(4, 16, 70, 2200, &u);
  EXPECT_NEAR(u, -2.8432, 1e-12);
  EXPECT_NEAR(Concrete_Eps_C1(4, 6, 16, 1800, &u), -1.1791621958809682, 1e-12);
  // For this lightweight concrete the ultimate strain equals the strain at peak stress. The
  // pointer may be null when only the return value is wanted.
  EXPECT_EQ(u, Concrete_Eps_C1(4, 6, 16, 1800, nullptr));
  EXPECT_EQ(Concrete_Eps_C1(1, 3, 33, 2200, &u), -2.0);  // old grade under the newer code
  EXPECT_EQ(Concrete_Eps_C1(3, 20, 11.3, 2200, &u), -2.0);

  EXPECT_EQ(Concrete_Eps_C3(0, 1, 25, 2200, &u), -1.35);
  EXPECT_EQ(Concrete_Eps_C3(1, 17, 80, 2200, &u), -1.6);
  EXPECT_EQ(u, -2.4);
  EXPECT_EQ(Concrete_Eps_C3(4, 8, 25, 2200, &u), -1.75);
  EXPECT_EQ(u, -3.5);
  EXPECT_NEAR(Concrete_Eps_C3(4, 16, 70, 2200, &u), -2.025, 1e-12);
  EXPECT_NEAR(u, -2.656, 1e-12);

  // The first operand of the maximum is a lower bound; here the second one, about 2.07, decides.
  EXPECT_NEAR(Concrete_K_Factor(4, 33, 31475.8, -2.07), std::max(1.05, 2.07 * 1.05 * 31475.8 / 33 * 0.001), 1e-12);
  EXPECT_NEAR(Concrete_K_Factor(1, 33, 26662.6, -2.2), std::max(1 / 0.875, 2.2 * 26662.6 / 0.875 / 33 * 0.001), 1e-9);
}

TEST(Stbmat, SearchesAndFactors) {
  struct Fck {
    double fck;
    int pos;
  } fck_cases[] = {{13, 1}, {101, 24}, {30, 4}, {11.3, 15}, {12.05, 0}, {45, 7}};
  // A slight excess keeps the class: 12.05 stays at position 0, while 13 moves on to 1.
  for (const auto& c : fck_cases) EXPECT_EQ(Find_Fck_Class(c.fck), c.pos) << c.fck;
  struct Old {
    double beta;
    int index;
  } old_cases[] = {{15, 0}, {25, 1}, {20, 1}, {45.05, 3}, {45.2, 4}, {60, 4}};
  // Values between grades move up, so 20 shares index 1 with 25. An excess of 0.05 over 45 is
  // tolerated, 0.2 is not, and 60 stays at index 4.
  for (const auto& c : old_cases) EXPECT_EQ(Old_Grade_Index(c.beta), c.index) << c.beta;

  double eps = 0;
  EXPECT_NEAR(Steel_Ftk(4, 500, &eps), 540, 1e-9);
  EXPECT_EQ(eps, 50);
  EXPECT_EQ(Steel_Ftk(1, 420, &eps), 420);
  EXPECT_EQ(eps, 5);
  // Steel 14 leaves the strain output untouched, which the preset 7 makes visible.
  eps = 7;
  EXPECT_EQ(Steel_Ftk(14, 450, &eps), 450);
  EXPECT_EQ(eps, 7);
  EXPECT_EQ(Steel_Fyk(12), 600);
  EXPECT_EQ(Steel_Fyk(13), 0);
  EXPECT_EQ(Steel_Es(5), 60000);
  EXPECT_EQ(Steel_Es(0), 210000);

  // The presets of 9 would show a factor that was never written.
  double gc = 9, gs = 9;
  Material_Partial_Factors(1, 60, 0, &gc, &gs, nullptr);
  EXPECT_NEAR(gc, 1.5 / 0.98, 1e-12);
  EXPECT_EQ(gs, 1.15);
  // The factor comes in as 1.5 / 0.98 from the call above and leaves unchanged at strength 40, so
  // these two calls must keep their order.
  Material_Partial_Factors(1, 40, 2, &gc, &gs, nullptr);  // kind 2 divides the caller's factor
  EXPECT_NEAR(gc, 1.5 / 0.98, 1e-12);
  NAD_EC2 block{};
  Init_NAD_EC2(1, &block);
  Material_Partial_Factors(4, 30, 1, &gc, &gs, &block);
  EXPECT_EQ(gc, 1.3);
  EXPECT_EQ(gs, 1.0);
  Material_Partial_Factors(21, 30, 1, &gc, &gs, nullptr);
  EXPECT_EQ(gc, 1.2);
  Material_Partial_Factors(0, 30, 0, &gc, &gs, &block);
  EXPECT_EQ(gc + gs, 2.0);
  // The divisor 0.98 at strength 60 equals 1.1 - 60 / 500. At 600 the same expression would be
  // -0.1, and the factors fall back to a sum of 2.0.
  Material_Partial_Factors(1, 600, 0, &gc, &gs, nullptr);
  EXPECT_EQ(gc + gs, 2.0);

  EXPECT_NEAR(Material_Kind_Factor(0, 60, 0), 1.8 / 0.98, 1e-12);
  EXPECT_EQ(Material_Kind_Factor(1, 40, 0), 1.55);
  EXPECT_EQ(Material_Kind_Factor(2, 40, 2), 2.4);
  // For strength 600 the last argument comes back as the result.
  EXPECT_EQ(Material_Kind_Factor(0, 600, 7), 7);
  EXPECT_EQ(Select_Constant_By_Flags(1, 1), 2.5);
  EXPECT_EQ(Select_Constant_By_Flags(1, 0), 3.0);
  EXPECT_EQ(Concrete_Tau_D(22, 0), 0.24);
  EXPECT_NEAR(Concrete_Tau_D(8, 27), 0.27, 1e-12);
  EXPECT_EQ(Concrete_Unit_Weight(0, 0, 0), 25);
  EXPECT_EQ(Concrete_Unit_Weight(1, 1, 1800), 18);
  EXPECT_STREQ(Concrete_Class_Name(26), " Ö-C35/45");
  EXPECT_STREQ(Lightweight_Class_Name(15), " LC60/66");
  // Index 16 lies past the last lightweight name, and the answer is null, not an empty text.
  EXPECT_EQ(Lightweight_Class_Name(16), nullptr);
  EXPECT_STREQ(Steel_Class_Name(6), " Gitterträger");
  EXPECT_STREQ(Bar_Diameter_Text(0, 1), " 6");
  EXPECT_STREQ(Bar_Diameter_Text(12, 0), "0");
}
