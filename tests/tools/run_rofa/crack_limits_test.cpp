// Crack control by the code's limits of bar diameter and bar spacing, with
// the 1 m wall strip of the section checks' hand calculations: h = 60 cm,
// layers 5 cm from the faces, C25/30 (fctm = 2.5650 N/mm2, Ecm = 31475.8
// N/mm2, alpha_e = 6.3541), B500, bars of 16 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/run_rofa/rofa_crack_limits.h"

namespace {

using rofa::Design_Section;

constexpr double ECM = 31475.8;
constexpr double PI = 3.14159265358979323846;

rofa::Design_Materials C25_B500() {
  rofa::Design_Materials m;
  m.fck = 25;
  m.fyk = 500;
  return m;
}

const Design_Section STRIP{60, 100, 5, 5};

// The diameters are the table's formula ds* = w_k 3.48e6 / sigma_s^2; the
// spacings the table's rows 160 ... 360 N/mm2 and columns 0.2, 0.3, 0.4 mm:
// 160: 200 300 300; 200: 150 250 300; 240: 100 200 250; 280: 50 150 200;
// 320: - 100 150; 360: - 50 100.
TEST(CrackTables, DiameterAndSpacingOfTheTables) {
  struct Case {
    double sigma, wk, ds, s;
  } cases[] = {
      {200, 0.3, 0.3 * 3.48e6 / 40000, 250},             // 26.1 mm
      {100, 0.3, 0.3 * 3.48e6 / 25600, 300},             // below the table: its first row
      {220, 0.3, 0.3 * 3.48e6 / 48400, 225},             // halfway between 250 and 200
      {200, 0.35, 0.35 * 3.48e6 / 40000, 275},           // halfway between 250 and 300
      {280, 0.2, 0.2 * 3.48e6 / 78400, 50},
      {300, 0.2, 0.2 * 3.48e6 / 90000, 0},               // towards a row without value
      {360, 0.4, 0.4 * 3.48e6 / 129600, 100},
      {370, 0.4, 0.4 * 3.48e6 / 136900, 0},              // beyond the spacing table
      {450, 0.3, 0.3 * 3.48e6 / 202500, 0},              // the diameter table's last row
      {451, 0.3, 0, 0},                                  // beyond both
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(rofa::Crack_Table_Diameter(c.sigma, c.wk), c.ds, 1e-9) << c.sigma << " " << c.wk;
    EXPECT_NEAR(rofa::Crack_Table_Spacing(c.sigma, c.wk), c.s, 1e-9) << c.sigma << " " << c.wk;
  }
}

// M = 200 kNm with 11.10 cm2 at face o: sigma_s = 344.58 N/mm2 (the
// compression zone's quadratic); ds* = 0.3 x 3.48e6 / 344.58^2 = 8.7926
// mm; sigma_s As / (4 (h - d) b 2.9) = 344.58 x 11.10 / 5800 = 0.65946 <
// fctm / 2.9 = 0.88448, so ds,lim = 8.7926 x 0.88448 = 7.7769 mm < 16 mm;
// the spacing table gives 100 - 50 x 24.58 / 40 = 69.28 mm, the 16 mm bars
// of 11.10 cm2 stand 1000 x 2.0106 / 11.10 = 181.14 mm apart: neither
// holds, and the crack control needs more steel than bending.
TEST(CrackTables, FaceChecksAndTheSteelThatHoldsThem) {
  const rofa::Crack_Options o{0.30, 16, false, 0.65, 1.0};
  const rofa::Crack_Limit_Result r = rofa::Crack_Limits(STRIP, C25_B500(), ECM, o, 11.10, 0, 0, 200, true);
  EXPECT_TRUE(r.cracked);
  EXPECT_NEAR(r.sigma_s, 344.58, 0.02);
  EXPECT_NEAR(r.ds_limit, 7.7769, 2e-3);
  EXPECT_NEAR(r.s_limit, 69.28, 0.03);
  EXPECT_NEAR(r.spacing, 181.14, 0.01);
  EXPECT_FALSE(r.holds);
  // A young concrete's k_zt0 = 0.5 lowers the floor to 0.44224: the
  // section's 0.65946 governs, 8.7926 x 0.65946 = 5.7984 mm.
  const rofa::Crack_Options young{0.30, 16, false, 0.65, 0.5};
  EXPECT_NEAR(rofa::Crack_Limits(STRIP, C25_B500(), ECM, young, 11.10, 0, 0, 200, true).ds_limit, 5.7984, 2e-3);
  // The compressed face and an uncracked section (6 x 150 / 0.36 = 2.50
  // N/mm2 < fctm) are not limited.
  const rofa::Crack_Limit_Result compressed = rofa::Crack_Limits(STRIP, C25_B500(), ECM, o, 11.10, 0, 0, 200, false);
  EXPECT_TRUE(compressed.holds);
  EXPECT_EQ(compressed.ds_limit, rofa::CRACK_NO_LIMIT);
  EXPECT_EQ(rofa::Crack_Limits_Reinforcement(STRIP, C25_B500(), ECM, o, 0, 0, 150, true, 0.04), 0.0);
  // A stretched face without steel has no cracked state.
  EXPECT_FALSE(rofa::Crack_Limits(STRIP, C25_B500(), ECM, o, 0, 0, 0, 200, true).holds);

  // The reference: the textbook's compression zone, the table's diameter
  // with its modification and the table's spacing written out again.
  auto holds = [](double as) {
    const double ae = 200000 / ECM;
    const double x = (-ae * as + std::sqrt(ae * as * ae * as + 2 * 100 * ae * as * 55)) / 100;
    const double ss = 200 / (as * 1e-4 * (55 - x / 3) / 100) / 1000;
    const double ds = 0.3 * 3.48e6 / (std::max(ss, 160.0) * std::max(ss, 160.0)) *
                      std::max(ss * as / (4 * 5 * 100 * 2.9), 2.5650 / 2.9);
    const double rows[] = {160, 200, 240, 280, 320, 360}, column[] = {300, 250, 200, 150, 100, 50};
    double s_max = 0;
    for (int r = 0; r < 5; ++r)
      if (ss >= rows[r] && ss <= rows[r + 1])
        s_max = column[r] + (column[r + 1] - column[r]) * (ss - rows[r]) / 40;
    if (ss < 160) s_max = 300;
    const double spacing = 1000 * PI * 16 * 16 / 400 / as;
    return 16 <= ds || spacing <= s_max;
  };
  EXPECT_FALSE(holds(11.10));
  const double as = rofa::Crack_Limits_Reinforcement(STRIP, C25_B500(), ECM, o, 0, 0, 200, true, 0.04);
  ASSERT_GT(as, 11.10);
  EXPECT_TRUE(holds(as));
  EXPECT_FALSE(holds(as - 0.01));
  // w_k = 0.2 mm and at most 0.2 % of the section (12 cm2): sigma_s =
  // 319.3 N/mm2 leaves ds,lim = 0.2 x 3.48e6 / 319.3^2 x 0.88448 = 6.04 mm
  // and no spacing of the 0.2 mm column above 280 N/mm2: no steel holds.
  const rofa::Crack_Options tight{0.20, 16, false, 0.65, 1.0};
  EXPECT_EQ(rofa::Crack_Limits_Reinforcement(STRIP, C25_B500(), ECM, tight, 0, 0, 200, true, 0.002), -1.0);
}

// Fatigue of a slab without shear reinforcement, V_Rd,c = 195.35 kN:
// - 100 and 40 kN: 100 / 195.35 = 0.51190 against 0.5 + 0.45 x 40 / 195.35
//   = 0.59214: 0.86449;
// - 100 and -40 kN alternate: against 0.5 - 40 / 195.35 = 0.29524: 1.73385;
// - 190 and 180 kN: 0.97261 against min(0.91464, 0.9): 1.08068; above
//   C50/60 against 0.8: 1.21577.
// The stirrups' stress, V = 100 kN, a_sw = 5 cm2/m, z = 49 cm, cot theta =
// 2.25 (cot theta_fat = 1.5): 100 / (5 x 0.49 x 1.5) = 27.211 kN/cm2 =
// 272.11 N/mm2; at 45 degrees 100 / (5 x 0.49 x 2.5 x 0.70711) x 10 = 230.89.
TEST(FatigueShear, SlabWithoutAndWithShearReinforcement) {
  struct Case {
    double v1, v2, fck, utilisation;
  } cases[] = {
      {100, 40, 25, 0.86449}, {40, 100, 25, 0.86449}, {100, -40, 25, 1.73385},
      {190, 180, 25, 1.08068}, {190, 180, 55, 1.21577}, {0, 0, 25, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(rofa::Fatigue_Shear_Utilisation(195.35, c.v1, c.v2, c.fck), c.utilisation, 1e-5) << c.v1 << " " << c.v2;
  // Alternating forces that leave no room: 0.5 - 100 / 195.35 < 0.
  EXPECT_TRUE(std::isinf(rofa::Fatigue_Shear_Utilisation(195.35, -110, 100, 25)));
  EXPECT_NEAR(rofa::Fatigue_Stirrup_Stress(100, 5, 49, 2.25, 90), 272.11, 0.01);
  EXPECT_NEAR(rofa::Fatigue_Stirrup_Stress(-100, 5, 49, 2.25, 45), 230.89, 0.01);
  EXPECT_EQ(rofa::Fatigue_Stirrup_Stress(100, 0, 49, 2.25, 90), 0.0);
}

}  // namespace

namespace {

// Under DIN 1045-1 the limiting diameters are its Table 20 (ds* in mm; rows
// sigma_s 160 ... 450 N/mm2, columns w_k 0.2, 0.3, 0.4 mm: 160: 28 42 56;
// 200: 18 28 36; 240: 13 19 25; 280: 9 14 18; 320: 7 11 14; 360: 6 8 11;
// 400: 5 7 9; 450: 4 5 7) with f_ct,0 = 3.0 N/mm2, where the annex of
// Eurocode 2 takes the formula and 2.9. By hand: at 250 N/mm2 and 0.25 mm
// the rows 240 (13, 19: 16) and 280 (9, 14: 11.5) give 16 - 4.5 / 4 =
// 14.875 mm. The minimum against restraint of a strip 30 cm thick, C20/25
// (fctm = 2.21042), bars of 16 mm, w_k 0.3 mm, central restraint induced
// inside (k = 0.8): by DIN 1045-1 ds* = 16 x 3.0 / 2.21042 = 21.715 mm,
// between the rows 200 (28) and 240 (19): sigma_s = 200 + 40 x (28 -
// 21.715) / 9 = 227.93 N/mm2, As = 0.8 x 2.21042 x 1500 / 227.93 = 11.637
// cm2; by the annex ds* = 20.992 mm, sigma_s = sqrt(0.3 x 3.48e6 / 20.992)
// = 223.01 N/mm2, As = 11.894 cm2, 2.2 % more.
TEST(CrackTables, DinTable20AndItsTensileStrength) {
  EXPECT_EQ(rofa::Crack_Fct0(rofa::BASIS_DIN_1045_1), 3.0);
  EXPECT_EQ(rofa::Crack_Fct0(rofa::BASIS_EC2_ANNEX), 2.9);
  struct Case {
    double sigma, wk, ds;
  } cases[] = {
      {250, 0.25, 14.875}, {240, 0.3, 19}, {100, 0.4, 56}, {450, 0.2, 4}, {425, 0.3, 6}, {451, 0.3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(rofa::Crack_Table_Diameter(c.sigma, c.wk, rofa::BASIS_DIN_1045_1), c.ds, 1e-9) << c.sigma << " " << c.wk;
    if (c.sigma >= 160 && c.ds > 0) {
      EXPECT_NEAR(rofa::Crack_Diameter_Stress(c.ds, c.wk, rofa::BASIS_DIN_1045_1), c.sigma, 1e-9) << c.sigma;
    }
  }
  rofa::Design_Materials c20;
  c20.fck = 20;
  c20.fyk = 500;
  rofa::Crack_Options o;
  o.restraint = rofa::RESTRAINT_CENTRAL;
  const Design_Section thin{30, 100, 5, 5};
  EXPECT_NEAR(rofa::Crack_Minimum_Reinforcement(thin, c20, o), 11.894, 1e-3);
  o.basis = rofa::BASIS_DIN_1045_1;
  EXPECT_NEAR(rofa::Crack_Diameter_Stress(16 * 3.0 / rofa::Concrete_Fctm(20), 0.3, o.basis), 227.93, 0.01);
  EXPECT_NEAR(rofa::Crack_Minimum_Reinforcement(thin, c20, o), 11.637, 1e-3);
}

}  // namespace
