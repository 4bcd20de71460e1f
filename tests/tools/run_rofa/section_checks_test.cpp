// Shear, cracked-section stresses, crack width and fatigue of a 1 m wide
// wall strip against hand calculations with the German values.
//
// The strip of the hand calculations: h = 60 cm, layers 5 cm from the
// faces (d = 55 cm), C25/30 (fctm = 0.30 x 25^(2/3) = 2.5650 N/mm2, Ecm =
// 22000 x 3.3^0.3 = 31475.8 N/mm2, alpha_e = 200000 / 31475.8 = 6.3541),
// B500 (Es = 200000), the persistent factors gamma_c = 1.5, gamma_s = 1.15.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/run_rofa/rofa_section_checks.h"

namespace {

using rofa::Design_Materials;
using rofa::Design_Section;

constexpr double ECM = 31475.8;

Design_Materials C25_B500() {
  Design_Materials m;
  m.fck = 25;
  m.alpha = 0.85;
  m.fyk = 500;
  return m;
}

const Design_Section STRIP{60, 100, 5, 5};

// V_Rd,c with v_min: k = 1 + sqrt(200 / 550) = 1.60302; rho = 11.10 / (100
// x 55) = 0.0020182; 0.15 / 1.5 x 1.60302 x (100 x 0.0020182 x 25)^(1/3) =
// 0.27494 N/mm2 < v_min = 0.0525 / 1.5 x sqrt(1.60302^3 x 25) = 0.35518
// N/mm2, so V_Rd,c = 0.35518 x 1000 x 550 / 1000 = 195.35 kN (the 6 m
// wall's stem foot: V_Ed 163.2 kN passes without shear reinforcement).
// With N = -80 kN: sigma_cp = 80000 / 600000 = 0.13333 N/mm2 adds 0.12 x
// 0.13333 x 550 = 8.80 kN: 204.15 kN. The moment of the other sign takes
// the other face's depth and steel.
TEST(ShearCheck, ConcreteResistanceWithItsMinimum) {
  struct Case {
    double n, v, m, as_o, as_u;
    double v_rdc;
  } cases[] = {
      {0, 163.2, 296.7, 11.10, 0, 195.35},
      {-80, 173.1, 296.7, 11.10, 0, 204.15},
      {0, -163.2, -296.7, 0, 11.10, 195.35},
  };
  for (const Case& c : cases) {
    const rofa::Shear_Result r = rofa::Shear_Check(STRIP, C25_B500(), {}, c.n, c.v, c.m, c.as_o, c.as_u);
    EXPECT_NEAR(r.v_rdc, c.v_rdc, 0.01) << c.n << " " << c.m;
    EXPECT_NEAR(r.v_ed, std::fabs(c.v), 1e-9);
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.asw, 0.0);
  }
  // Much steel: the code's first formula governs, (100 x 0.02 x 25)^(1/3) =
  // 3.6840, 0.1 x 1.60302 x 3.6840 = 0.59055 N/mm2: 324.80 kN.
  EXPECT_NEAR(rofa::Shear_Check(STRIP, C25_B500(), {}, 0, 100, 300, 110, 0).v_rdc, 324.80, 0.01);
}

// V_Ed above V_Rd,c: z = min(0.9 x 55, max(55 - 2 x 3, 55 - 3 - 3)) = 49.0
// cm; V_Rd,cc = 0.24 x 25^(1/3) x 1000 x 490 / 1000 = 343.86 kN.
// - V_Ed = 400: cot theta = 1.2 / (1 - 343.86 / 400) = 8.55, limited to 3;
//   V_Rd,max = 1000 x 490 x 0.75 x 14.1667 x 3 / 10 / 1000 = 1561.88 kN;
//   a_sw = 400 / (0.49 x 43.478 x 3) = 6.2585 cm2/m, above the slab minimum
//   0.6 x 0.16 x 2.5650 / 500 x 100 x 100 = 4.9247 cm2/m.
// - V_Ed = 3000: cot theta = 1.2 / (1 - 343.86 / 3000) = 1.35535, V_Rd,max =
//   5206.25 x 1.35535 / (1 + 1.35535^2) = 2487.26 kN < 3000: not met.
TEST(ShearCheck, ShearReinforcementAndTheStrutLimit) {
  const rofa::Shear_Result r = rofa::Shear_Check(STRIP, C25_B500(), {}, 0, 400, 300, 11.10, 0);
  EXPECT_EQ(r.flags, rofa::SHEAR_REINFORCED);
  EXPECT_NEAR(r.z, 49.0, 1e-9);
  EXPECT_NEAR(r.cot_theta, 3.0, 1e-12);
  EXPECT_NEAR(r.v_rdmax, 1561.88, 0.01);
  EXPECT_NEAR(r.asw, 6.2585, 1e-4);

  const rofa::Shear_Result fails = rofa::Shear_Check(STRIP, C25_B500(), {}, 0, 3000, 300, 11.10, 0);
  EXPECT_EQ(fails.flags, rofa::SHEAR_REINFORCED | rofa::SHEAR_FAILED);
  EXPECT_NEAR(fails.cot_theta, 1.35535, 1e-5);
  EXPECT_NEAR(fails.v_rdmax, 2487.26, 0.01);

  // Just above V_Rd,c the slab minimum governs; without the minimum the
  // statics stand alone: 200 / (0.49 x 43.478 x 3) = 3.1293 cm2/m.
  EXPECT_NEAR(rofa::Shear_Check(STRIP, C25_B500(), {}, 0, 200, 300, 11.10, 0).asw, 4.9247, 1e-4);
  rofa::Shear_Options no_minimum;
  no_minimum.minimum = false;
  EXPECT_NEAR(rofa::Shear_Check(STRIP, C25_B500(), no_minimum, 0, 200, 300, 11.10, 0).asw, 3.1293, 1e-4);
  // Shear reinforcement that is to be avoided fails the check.
  rofa::Shear_Options avoid;
  avoid.avoid = true;
  EXPECT_TRUE(rofa::Shear_Check(STRIP, C25_B500(), avoid, 0, 400, 300, 11.10, 0).flags & rofa::SHEAR_FAILED);
  // A given strut angle of 45 degrees: cot theta 1, V_Rd,max = 5206.25 / 2
  // = 2603.13 kN, a_sw = 400 / (0.49 x 43.478) = 18.776 cm2/m.
  rofa::Shear_Options strut;
  strut.strut_angle = 45;
  const rofa::Shear_Result at45 = rofa::Shear_Check(STRIP, C25_B500(), strut, 0, 400, 300, 11.10, 0);
  EXPECT_NEAR(at45.v_rdmax, 2603.13, 0.01);
  EXPECT_NEAR(at45.asw, 18.776, 1e-3);
}

// Pure bending, M = 200 kNm, As = 11.10 cm2 at face o only, by the
// textbook's quadratic: 100 x^2 / 2 = 6.3541 x 11.10 (55 - x) gives x =
// 8.1310 cm; z = 55 - x / 3 = 52.290 cm; sigma_s = 200 / (11.10e-4 x
// 0.52290) = 344.58 N/mm2; sigma_c = -2 x 200 / (1 x 0.081310 x 0.52290) =
// -9.408 N/mm2.
TEST(CrackedSection, BendingAgainstTheQuadraticOfTheCompressionZone) {
  const rofa::Cracked_Stresses st = rofa::Cracked_Section(STRIP, 200000, ECM, 11.10, 0, 0, 200);
  ASSERT_TRUE(st.solved);
  EXPECT_NEAR(st.x, 8.1310, 1e-3);
  EXPECT_NEAR(st.sigma_s_o, 344.58, 0.02);
  EXPECT_NEAR(st.sigma_c_u, -9.408, 0.002);
  EXPECT_EQ(st.sigma_c_o, 0.0);
  // The other sign mirrors the faces.
  const rofa::Cracked_Stresses mirrored = rofa::Cracked_Section(STRIP, 200000, ECM, 0, 11.10, 0, -200);
  EXPECT_NEAR(mirrored.sigma_s_u, 344.58, 0.02);
  // Centric tension with equal layers: each carries half, 100 / 2 / 5 cm2 =
  // 100 N/mm2; centric compression stays uncracked.
  const rofa::Cracked_Stresses tension = rofa::Cracked_Section(STRIP, 200000, ECM, 5, 5, 100, 0);
  EXPECT_NEAR(tension.sigma_s_o, 100.0, 1e-6);
  EXPECT_NEAR(tension.sigma_s_u, 100.0, 1e-6);
  EXPECT_EQ(tension.x, 0.0);
  const rofa::Cracked_Stresses compression = rofa::Cracked_Section(STRIP, 200000, ECM, 0, 0, -600, 0);
  EXPECT_NEAR(compression.sigma_c_o, -1.0, 1e-9);  // 600 kN / 0.6 m2
  EXPECT_NEAR(compression.x, 60.0, 1e-9);
  // A stretched face without steel has no cracked state.
  EXPECT_FALSE(rofa::Cracked_Section(STRIP, 200000, ECM, 0, 0, 0, 200).solved);
}

// w_k of face o with the state above (the uncracked section's 6 x 200 /
// 0.36 = 3.33 N/mm2 exceed fctm), long-term load (k_t 0.4), ds 16: h_c,eff
// = min(2.5 x 5, (60 - 8.131) / 3) = 12.5 cm, rho_eff = 11.10 / 1250 =
// 0.00888; (344.58 - 0.4 x 2.5650 / 0.00888 x (1 + 6.3541 x 0.00888)) /
// 200000 = 1.1126e-3 > 0.6 x 344.58 / 200000 = 1.0337e-3; s_r,max =
// min(16 / (3.6 x 0.00888), 344.58 x 16 / (3.6 x 2.5650)) = min(500.50,
// 597.07) = 500.50 mm; w_k = 500.50 x 1.1126e-3 = 0.5569 mm. Short-term
// (k_t 0.6): 8.075e-4 < 1.0337e-3, which stands: w_k = 0.5174 mm. The
// 11.10 cm2 that bending asks do not hold 0.30 mm: the crack check needs
// more steel than bending.
TEST(CrackWidth, DirectCalculationAndTheSteelThatHoldsTheLimit) {
  const rofa::Crack_Options o{0.30, 16, false, 1};
  EXPECT_NEAR(rofa::Crack_Width(STRIP, C25_B500(), ECM, o, 11.10, 0, 0, 200, true), 0.5569, 2e-4);
  EXPECT_EQ(rofa::Crack_Width(STRIP, C25_B500(), ECM, o, 11.10, 0, 0, 200, false), 0.0);  // compressed face
  const rofa::Crack_Options short_term{0.30, 16, true, 1};
  EXPECT_NEAR(rofa::Crack_Width(STRIP, C25_B500(), ECM, short_term, 11.10, 0, 0, 200, true), 0.5174, 2e-4);
  // 150 kNm leave the uncracked section at 6 x 150 / 0.36 = 2.50 N/mm2 <
  // fctm: no crack.
  EXPECT_EQ(rofa::Crack_Width(STRIP, C25_B500(), ECM, o, 11.10, 0, 0, 150, true), 0.0);

  const double as = rofa::Crack_Reinforcement(STRIP, C25_B500(), ECM, o, 0, 0, 200, true, 0.04);
  ASSERT_GT(as, 11.10);
  // The reference method: the textbook's compression zone and the same
  // rule for w_k, evaluated at the steel found and a little less.
  auto textbook = [](double a) {
    const double ae = 200000 / ECM, fctm = 2.5650;
    const double x = (-ae * a + std::sqrt(ae * a * ae * a + 2 * 100 * ae * a * 55)) / 100;
    const double ss = 200 / (a * 1e-4 * (55 - x / 3) / 100) / 1000;
    const double rho = a / (100 * std::min(12.5, (60 - x) / 3));
    const double eps = std::max((ss - 0.4 * fctm / rho * (1 + ae * rho)) / 200000, 0.6 * ss / 200000);
    return std::min(16 / (3.6 * rho), ss * 16 / (3.6 * fctm)) * eps;
  };
  EXPECT_NEAR(textbook(11.10), 0.5569, 2e-4);
  EXPECT_LE(textbook(as), 0.30 + 1e-4);
  EXPECT_GT(textbook(as - 0.01), 0.30);
  // A limit no steel up to 4 % holds is reported as such.
  const rofa::Crack_Options tiny{0.001, 16, false, 1};
  EXPECT_EQ(rofa::Crack_Reinforcement(STRIP, C25_B500(), ECM, tiny, 0, 0, 200, true, 0.04), -1.0);
}

// Minimum reinforcement against restraint at one face of the strip:
// fct,eff = 0.65 x 2.5650 = 1.66723; k = 0.8 - 30 / 50 x 0.3 = 0.62 for a
// restraint induced inside, 1.0 from outside; ds* = 16 x 2.9 / 1.66723 =
// 27.831; sigma_s = sqrt(0.3 x 3.48e6 / 27.831) = 193.68 N/mm2; A_ct = 100 x
// 60 / 2 = 3000 cm2 per face. Bending restraint: 0.4 x 0.62 x 1.66723 x
// 3000 / 193.68 = 6.404 cm2; central restraint (k_c 1.0): 16.011 cm2;
// from outside: 0.4 x 1.0 x ... = 10.330 and 25.824 cm2; none asked for: 0.
// Slowly hardening concrete takes 0.85 of it: 0.85 x 6.404 = 5.444, 0.85 x
// 16.011 = 13.609 cm2; the limit of the crack width from load switched off
// leaves the minimum reinforcement as it is.
TEST(CrackWidth, MinimumReinforcementAgainstRestraint) {
  struct Case {
    int restraint;
    bool outside;
    double as;
    bool slow = false, from_load = true;
  } cases[] = {
      {rofa::RESTRAINT_BENDING, false, 6.404},        {rofa::RESTRAINT_CENTRAL, false, 16.011},
      {rofa::RESTRAINT_BENDING, true, 10.330},        {rofa::RESTRAINT_CENTRAL, true, 25.824},
      {rofa::RESTRAINT_NONE, false, 0.0},             {rofa::RESTRAINT_NONE, true, 0.0},
      {rofa::RESTRAINT_BENDING, false, 5.444, true},  {rofa::RESTRAINT_CENTRAL, false, 13.609, true},
      {rofa::RESTRAINT_NONE, false, 0.0, true},       {rofa::RESTRAINT_BENDING, false, 6.404, false, false},
  };
  for (const Case& k : cases) {
    const rofa::Crack_Options o{0.30, 16, false, 0.65, 1, false, k.restraint, k.outside, k.from_load, k.slow};
    EXPECT_NEAR(rofa::Crack_Minimum_Reinforcement(STRIP, C25_B500(), o), k.as, 1e-3)
        << k.restraint << k.outside << k.slow << k.from_load;
  }
  // h = 25 cm: k = 0.8; h = 100 cm: k = 0.5 (the ratio to the 60 cm strip
  // with A_ct growing as h); from outside k stays 1.0 at any height.
  const rofa::Crack_Options o{0.30, 16, false, 0.65, 1, false, rofa::RESTRAINT_BENDING, false};
  const Design_Section thin{25, 100, 5, 5}, thick{100, 100, 5, 5};
  EXPECT_NEAR(rofa::Crack_Minimum_Reinforcement(thin, C25_B500(), o), 6.404 * 0.8 / 0.62 * 25 / 60, 1e-3);
  EXPECT_NEAR(rofa::Crack_Minimum_Reinforcement(thick, C25_B500(), o), 6.404 * 0.5 / 0.62 * 100 / 60, 1e-3);
  EXPECT_DOUBLE_EQ(rofa::Restraint_K(100, true), 1.0);
  EXPECT_DOUBLE_EQ(rofa::Restraint_K(55, false), 0.65);  // 0.8 - 25 / 50 x 0.3
}

// Bars of poor bond carry half the mean bond stress of ribbed bars (the
// bond coefficients k1 0.8 and 1.6 of Eurocode 2): with the state of the
// direct calculation above, s_r,max = min(16 / (1.8 x 0.00888), 344.58 x 16
// / (1.8 x 2.5650)) = min(1001.0, 1194.1) = 1001.0 mm and w_k = 1001.0 x
// 1.1126e-3 = 1.1137 mm, twice the ribbed bars' 0.5569 mm.
TEST(CrackWidth, PoorBondDoublesTheCrackSpacing) {
  const rofa::Crack_Options poor{0.30, 16, false, 1, 1, true};
  EXPECT_NEAR(rofa::Crack_Width(STRIP, C25_B500(), ECM, poor, 11.10, 0, 0, 200, true), 1.1137, 4e-4);
  // The steel that holds 0.30 mm, against the textbook's compression zone
  // with the halved bond.
  const double as = rofa::Crack_Reinforcement(STRIP, C25_B500(), ECM, poor, 0, 0, 200, true, 0.04);
  auto textbook = [](double a) {
    const double ae = 200000 / ECM, fctm = 2.5650;
    const double x = (-ae * a + std::sqrt(ae * a * ae * a + 2 * 100 * ae * a * 55)) / 100;
    const double ss = 200 / (a * 1e-4 * (55 - x / 3) / 100) / 1000;
    const double rho = a / (100 * std::min(12.5, (60 - x) / 3));
    const double eps = std::max((ss - 0.4 * fctm / rho * (1 + ae * rho)) / 200000, 0.6 * ss / 200000);
    return std::min(16 / (1.8 * rho), ss * 16 / (1.8 * fctm)) * eps;
  };
  EXPECT_LE(textbook(as), 0.30 + 1e-4);
  EXPECT_GT(textbook(as - 0.01), 0.30);
}

// Concrete fatigue, t0 = 28 days (beta_cc = 1): f_cd,fat = 14.1667 x (1 -
// 25 / 250) = 12.75 N/mm2; stresses -6 and -2: 6 / 12.75 = 0.4706 against
// 0.5 + 0.45 x 2 / 12.75 = 0.5706, utilisation 0.8247; -12 and -1: 0.9412
// against 0.5353: 1.758, not met; a stress in tension counts as 0.
// The right side is capped at 0.9 up to C50/60 and at 0.8 above:
// - C50/60: f_cd,fat = 0.85 x 50 / 1.5 x (1 - 50 / 250) = 22.6667; -22 and
//   -22: 0.97059 against min(0.5 + 0.45 x 0.97059, 0.9) = 0.9: 1.07843;
// - C55/67: f_cd,fat = 0.85 x 55 / 1.5 x (1 - 55 / 250) = 24.31; -20 and
//   -18: 0.82271 against min(0.5 + 0.45 x 0.74043, 0.8) = 0.8: 1.02838, not
//   met (with 0.9 the side would be 0.83319 and the check met at 0.98742).
TEST(Fatigue, ConcreteUtilisation) {
  const double fcd_fat = rofa::Fatigue_Concrete_Strength(C25_B500(), 28);
  EXPECT_NEAR(fcd_fat, 12.75, 1e-9);
  EXPECT_NEAR(rofa::Fatigue_Concrete_Utilisation(fcd_fat, 25, -6, -2), 0.8247, 1e-4);
  EXPECT_NEAR(rofa::Fatigue_Concrete_Utilisation(fcd_fat, 25, -1, -12), 0.9412 / 0.5353, 1e-3);
  EXPECT_NEAR(rofa::Fatigue_Concrete_Utilisation(fcd_fat, 25, -6, 1), 6 / 12.75 / 0.5, 1e-9);
  struct Case {
    double fck, fcd_fat, s1, s2, utilisation;
  } cases[] = {{50, 22.6667, -22, -22, 1.07843}, {55, 24.31, -20, -18, 1.02838}};
  for (const Case& c : cases) {
    Design_Materials m = C25_B500();
    m.fck = c.fck;
    const double strength = rofa::Fatigue_Concrete_Strength(m, 28);
    EXPECT_NEAR(strength, c.fcd_fat, 1e-4) << c.fck;
    EXPECT_NEAR(rofa::Fatigue_Concrete_Utilisation(strength, c.fck, c.s1, c.s2), c.utilisation, 1e-5) << c.fck;
  }
  // Loaded at 7 days: beta_cc = exp(0.2 (1 - 2)) = 0.81873.
  EXPECT_NEAR(rofa::Fatigue_Concrete_Strength(C25_B500(), 7), 12.75 * 0.81873, 1e-4);
}

}  // namespace
