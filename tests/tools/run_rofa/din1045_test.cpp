// The member design to DIN 1045 (7.88) against hand calculations: bending
// on the parabola-rectangle law of beta_R with the global safety factor from
// the steel strain, the minimum of compression members, the shear ranges of
// slabs with the full and the reduced shear cover, and the member lines'
// fields a wall cannot have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tools/run_rofa/hand_design.h"
#include "tools/run_rofa/rofa_din1045.h"

namespace {

using rofa::Bar_Design;
using rofa::Design_Rectangle;
using rofa::Design_Result;
using rofa::Design_Section;
using rofa::Member_Props;

// Member lines of the short layout (34 ints, 49 reals) with the DIN 1045
// (7.88) fields of the option record's template: B 25, BSt 500 for both
// steels, shear design on, not staggered, reduced shear cover, k1, cast in
// situ, "Biegeglied", fatigue check on with 180 N/mm2.
Member_Props Lines() {
  Member_Props p;
  p.designed = true;
  p.ints.assign(34, 0);
  p.reals.assign(49, 0.0);
  const int d88[] = {1, 1, 0, 1, 2, 2, 1, 0, 0, 1, 0, 1, 0, 1, 1};  // positions 0 to 14
  for (size_t i = 0; i < std::size(d88); ++i) p.ints[i] = d88[i];
  p.reals[0] = p.reals[2] = 5.0;  // axis distances o and u
  p.reals[19] = 180.0;            // fatigue range
  return p;
}

Bar_Design Design(const Member_Props& p) {
  Bar_Design d;
  d.bar = 2;
  d.props = &p;
  rofa::Din1045_Design_Of(p, &d);
  return d;
}

// B 25 / BSt 500 of the member lines: beta_R = 17.5 N/mm2, beta_S = 500
// N/mm2, Es = 210000 N/mm2, steel strain up to 5 per mille.
TEST(Din1045Bending, TensionSteelWithTheGlobalSafetyFactor) {
  const Member_Props p = Lines();
  const Bar_Design d = Design(p);
  ASSERT_TRUE(d.possible) << d.refused;
  EXPECT_EQ(d.persistent.fck, 17.5);
  EXPECT_EQ(d.persistent.fyk, 500.0);
  struct Case {
    double h, m, as;
    const char* why;
  } cases[] = {
      // The example's stem foot: h = 70 cm, d = 65 cm, M = 25.65 kNm/m,
      // k_h = 65 / sqrt(25.65) = 12.8, k_s = 3.5 by the tables: As = 3.5 x
      // 25.65 / 65 = 1.38 cm2/m. On the law itself: steel at 5 per mille,
      // so gamma = 1.75, M_u = 44.89 kNm; the concrete at -0.261 per mille
      // gives x = 65 x 0.261 / 5.261 = 3.22 cm, fullness eps (6 - eps) / 12
      // = 0.1246, its force at (8 - eps) / (4 (6 - eps)) x = 0.337 x, so z
      // = 63.91 cm, C = 0.1246 x 3.22 x 100 x 1.75 = 70.23 kN = M_u / z,
      // As = 70.23 / 50 = 1.405 cm2/m.
      {70, 25.65, 1.405, "stem foot, steel strain 5 per mille"},
      // h = 20 cm, d = 15 cm, the concrete at -3.5 and the steel at 2 per
      // mille: x = 15 x 3.5 / 5.5 = 9.545 cm, C = 17/21 x 9.545 x 100 x
      // 1.75 = 1352.3 kN at z = 15 - 99/238 x 9.545 = 11.029 cm, M_u =
      // 149.15 kNm; gamma = 2.1 - 0.35 x 2 / 3 = 1.867, M = 79.90 kNm;
      // sigma_s = 2 x 210 = 420 N/mm2, As = 1352.3 / 42 = 32.20 cm2/m.
      {20, 79.90, 32.20, "steel strain 2 per mille, gamma 1.867"},
  };
  for (const Case& c : cases) {
    for (const double sign : {1.0, -1.0}) {
      const Design_Section s{c.h, 100, 5, 5};
      const Design_Result r = Design_Rectangle(s, d.persistent, 0, sign * c.m, d.rules);
      EXPECT_EQ(r.flags, rofa::DESIGN_DONE) << c.why;
      EXPECT_NEAR(sign > 0 ? r.as_o : r.as_u, c.as, 0.005 * c.as) << c.why << " " << sign;
      EXPECT_EQ(sign > 0 ? r.as_u : r.as_o, 0.0) << c.why;
    }
  }
}

// A tension inside the layers: the steel alone, yielding far beyond 3 per
// mille, so gamma = 1.75: N = 100 kN centric in h = 70 cm gives each layer
// 50 kN x 1.75 / 50 kN/cm2 = 1.75 cm2/m.
TEST(Din1045Bending, TensionInsideTheLayersWithTheLeastFactor) {
  const Member_Props p = Lines();
  const Bar_Design d = Design(p);
  const Design_Result r = Design_Rectangle({70, 100, 5, 5}, d.persistent, 100, 0, d.rules);
  EXPECT_NEAR(r.as_o, 1.75, 1e-9);
  EXPECT_NEAR(r.as_u, 1.75, 1e-9);
}

// "Druckglied": 0.8 % of the concrete, 0.4 % at each face whatever the
// forces do (h = 70 cm, b = 100 cm: 0.004 x 7000 = 28.0 cm2/m); "Biegeglied": no minimum, so a wall
// whose concrete carries the compression (2.1 x 500 = 1050 kN against
// 17.5 x 70 x 100 / 10 = 12250 kN) needs none.
TEST(Din1045Bending, MinimumOfCompressionMembersAtBothFaces) {
  Member_Props p = Lines();
  const Design_Section s{70, 100, 5, 5};
  EXPECT_NEAR(Design_Rectangle(s, Design(p).persistent, -500, 0, Design(p).rules).as_o, 0.0, 0.005);
  p.ints[11] = 2;
  const Bar_Design d = Design(p);
  for (const double m : {0.0, 25.65}) {
    const Design_Result r = Design_Rectangle(s, d.persistent, -500, m, d.rules);
    EXPECT_NEAR(r.as_o, 28.0, 1e-9) << m;
    EXPECT_NEAR(r.as_u, 28.0, 1e-9) << m;
    EXPECT_TRUE(r.flags & rofa::DESIGN_MINIMUM);
  }
}

// Bending with a steel strain below 3 per mille, where the global factor
// still falls with the strain: the required steel matches the ultimate
// state whose load factor is gamma of its own steel strain. By hand on the
// parabola-rectangle law, h = 30 cm, d = 25 cm, b = 1 m, B 25 / BSt 500
// (yielding at 500 / 210000 = 2.381 per mille), the concrete at -3.5 per
// mille and the steel at eps_s: x = 25 x 3.5 / (3.5 + eps_s), C = 17/21 x
// x x 100 x 1.75 kN at 99/238 x below the edge, z = 25 - 99/238 x, gamma =
// 2.1 - 0.35 eps_s / 3; the moment about the steel M_s = C z / gamma, so M
// = M_s + N (d - h/2) (N tension positive); sigma_s = min(210 eps_s, 500)
// N/mm2, As = (C + gamma N) / sigma_s:
//   eps_s 1.00: x 19.444, C 2754.6, z 16.912, gamma 1.9833
//   eps_s 2.04: x 15.794, C 2237.5, z 18.430, gamma 1.8620
//   eps_s 2.50: x 14.583, C 2066.0, z 18.934, gamma 1.8083
//   N = -300 kN:  M 204.89, 191.47, 186.31 kNm; As 102.84, 39.19, 30.47 cm2
//   N = -1000 kN: M 134.89, 121.47, 116.31 kNm; As  36.73,  8.77,  5.15 cm2
// M varies little with the strain, the steel much: a load factor off by a
// few per mille moves the steel by per cents. The design meets the hand
// steel to 0.1 %.
TEST(Din1045Bending, SteelStrainBelowThreePerMilleMeetsItsOwnFactor) {
  const Member_Props p = Lines();
  Bar_Design d = Design(p);
  d.rules.max_ratio = 0.08;
  for (const double n : {-300.0, -1000.0}) {
    for (const double eps_s : {1.0, 2.04, 2.5}) {
      const double x = 25 * 3.5 / (3.5 + eps_s), c = 17.0 / 21 * x * 100 * 1.75;  // cm, kN
      const double z = 25 - 99.0 / 238 * x, gamma = 2.1 - 0.35 * eps_s / 3;
      const double m = c * z / 100 / gamma + n * 0.10;                  // kNm
      const double as = (c + gamma * n) / std::min(21 * eps_s, 50.0);  // cm2 (sigma_s kN/cm2)
      const Design_Result r = Design_Rectangle({30, 100, 5, 5}, d.persistent, n, m, d.rules);
      EXPECT_EQ(r.flags, rofa::DESIGN_DONE) << eps_s;
      EXPECT_NEAR(r.as_o, as, 0.001 * as) << "N = " << n << ", steel strain " << eps_s << ", M = " << m;
    }
  }
}

TEST(Din1045Bending, GlobalSafetyFactorFromTheSteelStrain) {
  const double cases[][2] = {{-1, 2.1}, {0, 2.1}, {1.5, 1.925}, {3, 1.75}, {5, 1.75}};
  for (const auto& c : cases) EXPECT_NEAR(rofa::Global_Safety(c[0]), c[1], 1e-12) << c[0];
}

// The largest reinforcement is judged against the safety the ultimate
// state needs: h = 20 cm with M = 79.90 kNm needs 32.20 cm2/m (above), 1.6
// % of the concrete; 1 % (20 cm2/m) does not suffice, 2 % does.
TEST(Din1045Bending, TheLargestReinforcementAgainstTheGlobalSafety) {
  const Member_Props p = Lines();
  Bar_Design d = Design(p);
  for (const double ratio : {0.01, 0.02}) {
    d.rules.max_ratio = ratio;
    const Design_Result r = Design_Rectangle({20, 100, 5, 5}, d.persistent, 0, 79.90, d.rules);
    EXPECT_EQ((r.flags & rofa::DESIGN_LIMIT) != 0, ratio < 0.016) << ratio;
  }
}

// Slab h = 70 cm of B 25 (tau011 = 0.35, tau02 = 1.80 N/mm2), z = 60 cm, b
// = 1 m: k1 = 0.2 / 0.7 + 0.33 = 0.6157, so range 1 up to k1 tau011 =
// 0.2155 N/mm2 = 129.3 kN; stirrups of BSt 500 at 500 / 1.75 = 285.71
// N/mm2, a_sw = tau x 100 cm x 100 / 285.71 cm2/m.
TEST(Din1045Shear, ShearRangesOfSlabs) {
  struct Case {
    double v;
    int cover;
    int flags;
    double asw;
    const char* why;
  } cases[] = {
      {100, 0, 0, 0, "tau0 = 0.167 <= 0.2155: range 1"},
      // tau0 = 0.5: reduced tau = 0.25 / 1.8 = 0.139 < 0.4 x 0.5 = 0.2
      {300, 0, rofa::CHECK_SHEAR_REINFORCED, 0.2 * 1e4 / (500 / 1.75), "range 2, reduced cover at its least"},
      {300, 1, rofa::CHECK_SHEAR_REINFORCED, 0.5 * 1e4 / (500 / 1.75), "range 2, full cover"},
      {300, 2, rofa::CHECK_SHEAR_REINFORCED, 0.5 * 1e4 / (500 / 1.75), "range 2, full cover in range 2"},
      // tau0 = 1.5: tau = 2.25 / 1.8 = 1.25 > 0.6
      {-900, 0, rofa::CHECK_SHEAR_REINFORCED, 1.25 * 1e4 / (500 / 1.75), "range 2, reduced cover"},
      // tau0 = 2.0 > tau02 = 1.8: beyond what a slab may carry
      {1200, 1, rofa::CHECK_SHEAR_REINFORCED | rofa::CHECK_SHEAR_FAILED, 2.0 * 1e4 / (500 / 1.75), "tau0 > tau02"},
  };
  for (const Case& c : cases) {
    Member_Props p = Lines();
    p.ints[8] = c.cover;
    const Bar_Design d = Design(p);
    rofa::Check_Values v{};
    const int flags = rofa::Din1045_Shear(d, {70, 100, 5, 5}, c.v, 60, v.data());
    EXPECT_EQ(flags, c.flags) << c.why;
    EXPECT_NEAR(v[rofa::B_ASW], c.asw, 1e-9) << c.why;
    EXPECT_NEAR(v[rofa::B_VRDC], 0.61571 * 0.35 * 600, 0.01) << c.why;
    EXPECT_NEAR(v[rofa::B_VRDMAX], 1.8 * 600, 1e-9) << c.why;
    const rofa::Din1045_Tau tau = rofa::Din1045_Shear_Stresses(d, {70, 100, 5, 5}, v);
    EXPECT_NEAR(tau.tau0, std::fabs(c.v) / 600, 1e-12) << c.why;
  }
}

// Range 1 of the slab of 70 cm (z = 60 cm, b = 1 m): k1 tau011 = 0.6157
// x 0.35 = 0.2155 N/mm2 (129.3 kN), or with the option k2 and bars that are
// not staggered k2 tau012 = (0.12 / 0.7 + 0.33) x 0.50 = 0.2507 N/mm2
// (150.4 kN); V = 140 kN (tau0 = 0.233) needs stirrups by the first only.
TEST(Din1045Shear, RangeOneEndsAtK1Tau011OrK2Tau012) {
  const struct {
    int k;
    int staggered;
    double limit;
    int flags;
  } cases[] = {{1, 0, (0.2 / 0.7 + 0.33) * 0.35, rofa::CHECK_SHEAR_REINFORCED},
               {2, 0, (0.12 / 0.7 + 0.33) * 0.50, 0},
               {2, 1, (0.2 / 0.7 + 0.33) * 0.35, rofa::CHECK_SHEAR_REINFORCED},
               {1, 1, (0.2 / 0.7 + 0.33) * 0.35, rofa::CHECK_SHEAR_REINFORCED}};
  for (const auto& c : cases) {
    Member_Props p = Lines();
    p.ints[9] = c.k;
    p.ints[7] = c.staggered;
    const Bar_Design d = Design(p);
    rofa::Check_Values v{};
    EXPECT_EQ(rofa::Din1045_Shear(d, {70, 100, 5, 5}, 140, 60, v.data()), c.flags) << c.k << c.staggered;
    EXPECT_NEAR(v[rofa::B_VRDC], c.limit * 600, 0.01) << c.k << c.staggered;
    EXPECT_NEAR(rofa::Din1045_Range_1(d.d88, 70), c.limit, 1e-12);
  }
}

// The shear's lever arm z: the bending design's where it needs steel and
// carries the forces, else 0.85 d. h = 20 cm, d = 15 cm: under M = 79.90
// kNm the design's z = 11.029 cm (the hand calculation above); where the
// largest steel of 1 % falls short of it, and where the concrete carries
// N = -500 kN with M = 5 kNm without steel, 0.85 x 15 = 12.75 cm. With z
// the limit of range 1 (k1 = 1.0 for h = 20 cm: 0.35 N/mm2) is 0.35 x 100
// x z / 10 kN.
TEST(Din1045Shear, LeverArmFromABendingDesignWithSteelThatCarriesTheForces) {
  const Member_Props p = Lines();
  Bar_Design d = Design(p);
  struct Case {
    double ratio, n, m, z;
    const char* why;
  } cases[] = {
      {0.02, 0, 79.90, 11.029, "steel at 2 per mille"},
      {0.01, 0, 79.90, 12.75, "the largest steel falls short"},
      {0.02, -500, 5, 12.75, "no steel needed"},
  };
  const Design_Section s{20, 100, 5, 5};
  for (const Case& c : cases) {
    d.rules.max_ratio = c.ratio;
    const Design_Result r = Design_Rectangle(s, d.persistent, c.n, c.m, d.rules);
    rofa::Check_Values v{};
    rofa::Din1045_Shear(d, s, 50, rofa::Din1045_Shear_Lever_Arm(r), v.data());
    EXPECT_NEAR(v[rofa::B_Z], c.z, 0.01) << c.why;
    EXPECT_NEAR(v[rofa::B_VRDC], 0.35 * c.z * 10, 0.04) << c.why;
  }
}

// k1 = 0.2 / d + 0.33 and k2 = 0.12 / d + 0.33 within 0.5 and 1.0.
TEST(Din1045Shear, SlabFactors) {
  const struct {
    double h;
    bool k2;
    double k;
  } cases[] = {{70, false, 0.2 / 0.7 + 0.33}, {70, true, 0.12 / 0.7 + 0.33}, {20, false, 1.0}, {100, true, 0.5}};
  for (const auto& c : cases) EXPECT_NEAR(rofa::Din1045_Slab_Factor(c.h, c.k2), c.k, 1e-12) << c.h;
}

// A check of the family with one computed station of the slab above (h =
// 70 cm, z = 60 cm): its verdicts name the shear range and its figures,
// the range of the steel stress against the fatigue range of 180 N/mm2.
rofa::Check_Result One_Station(const Member_Props& p, rofa::Check_Role role) {
  rofa::Check_Result c;
  c.type = c.number = role == rofa::ROLE_BENDING ? 1 : 3;
  c.role = role;
  c.family = rofa::FAMILY_DIN1045_88;
  c.superposed = true;
  c.bars = {2};
  Bar_Design d = Design(p);
  d.sections = {{70, 100, 5, 5}};
  c.design = {d};
  rofa::Station_Extremes e;
  e.computed = true;
  e.design_flags = rofa::DESIGN_DONE;
  c.stations = {{e}};
  return c;
}

TEST(Din1045Verdicts, ShearRangeAndFatigueRange) {
  const Member_Props p = Lines();
  const struct {
    double v;
    rofa::Verdict_State state;
    const char* text;
  } shear[] = {
      {100, rofa::VERDICT_MET, "Schubbereich 1: max tau0 = 0.167 N/mm\xFD \xF3 k1 tau011 = 0.21"},  // 0.2155
      {300, rofa::VERDICT_MET,
       "Schubbereich 2: max tau0 = 0.500 N/mm\xFD \xF3 tau02 = 1.80 N/mm\xFD, max a\xCE\\sw\xCEr = 7.00 "
       "cm\xFD/m\xFD (verminderte Schubdeckung)"},
      {1200, rofa::VERDICT_NOT_MET, "max tau0 = 2.000 N/mm\xFD > tau02 = 1.80 N/mm\xFD"},
  };
  for (const auto& k : shear) {
    rofa::Check_Result c = One_Station(p, rofa::ROLE_BENDING);
    rofa::Station_Extremes& e = c.stations[0][0];
    e.design_flags |= rofa::Din1045_Shear(c.design[0], c.design[0].sections[0], k.v, 60, e.governing.data());
    e.vmax = e.governing;
    const std::vector<rofa::Verdict> all = rofa::Check_Verdicts(c);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].what, "Querkraft");
    EXPECT_EQ(all[1].state, k.state) << k.v;
    EXPECT_NE(all[1].text.find(k.text), std::string::npos) << all[1].text;
  }
  for (const double range : {170.0, 180.0, 190.0}) {
    rofa::Check_Result c = One_Station(p, rofa::ROLE_FATIGUE);
    c.stations[0][0].vmax[rofa::F_SIGMA_S_U] = 200 + range;
    c.stations[0][0].vmin[rofa::F_SIGMA_S_U] = 200;
    const std::vector<rofa::Verdict> all = rofa::Check_Verdicts(c);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].state, range <= 180 ? rofa::VERDICT_MET : rofa::VERDICT_NOT_MET) << range;
    EXPECT_NE(all[0].text.find("zul. Schwingbreite 180.0"), std::string::npos) << all[0].text;
  }
  // Each station against its own bar's limit, as its mark judges it: 150
  // under 180 and 50 under 100 both hold, though 150 exceeds the other
  // bar's 100; the text names the station nearest its limit (150 / 180).
  rofa::Check_Result c = One_Station(p, rofa::ROLE_FATIGUE);
  c.stations[0][0].vmax[rofa::F_SIGMA_S_U] = 350;
  c.stations[0][0].vmin[rofa::F_SIGMA_S_U] = 200;
  c.bars.push_back(3);
  c.design.push_back(c.design[0]);
  c.design[1].fatigue_range = 100;
  c.stations.push_back(c.stations[0]);
  c.stations[1][0].vmax[rofa::F_SIGMA_S_U] = 250;
  const std::vector<rofa::Verdict> both = rofa::Check_Verdicts(c);
  ASSERT_EQ(both.size(), 1u);
  EXPECT_EQ(both[0].state, rofa::VERDICT_MET) << both[0].text;
  EXPECT_NE(both[0].text.find("= 150.0 N/mm\xFD \xF3 zul. Schwingbreite 180.0"), std::string::npos) << both[0].text;
}

// Values a wall cannot have leave the bar refused with the field named.
TEST(Din1045Options, FieldsOutsideTheirChoicesAreRefused) {
  const struct {
    size_t at;
    int value;
    const char* text;
  } cases[] = {
      {3, 5, "Betongüte"},          {4, -1, "Längsbewehrung"},   {5, 3, "Schubbewehrung"},
      {8, 3, "Schubdeckung"},       {9, 0, "Beiwerts k"},         {11, 0, "Mindestbewehrung"},
      {14, 2, "Schwingbreitennachweis"},
  };
  for (const auto& c : cases) {
    Member_Props p = Lines();
    p.ints[c.at] = c.value;
    const Bar_Design d = Design(p);
    EXPECT_FALSE(d.possible) << c.at;
    EXPECT_NE(d.refused.find(c.text), std::string::npos) << d.refused;
    EXPECT_EQ(d.refused.rfind("Stab 2: ", 0), 0u) << d.refused;
  }
  Member_Props p = Lines();
  p.reals[19] = 0;
  EXPECT_NE(Design(p).refused.find("Schwingbreite 0.0"), std::string::npos);
  p.ints[14] = 0;  // the fatigue check off: its range does not matter
  EXPECT_TRUE(Design(p).refused.empty());
  EXPECT_EQ(Design(p).fatigue_range, 0.0);
}

}  // namespace

namespace {

// The range check's bar of the member lines, h = 30 cm, b = 1 m, the steel
// 5 cm below each face: B 25, beta_bZ = 0.3 x 25^(2/3) = 2.565 N/mm2.
Bar_Design Range_Bar(const Member_Props& p) {
  Bar_Design d = Design(p);
  d.sections = {{30, 100, 5, 5}};
  d.rules.max_ratio = 0.09;
  return d;
}

}  // namespace

// A section whose edges stay below beta_bZ is uncracked, its steel taking
// n = 10 times the concrete's stress at its level: M = 10 kNm/m gives the
// edges +-6 x 10 / (1 x 0.3^2) = +-0.667 N/mm2, the steel 5 cm in
// 10 x 0.667 x (1 - 2 x 5 / 30) = +-4.44 N/mm2; a face without steel has
// no steel stress (0), so no range that a verdict could judge. The heel's
// 0.03 kNm/m: 10 x 6 x 0.03 / 0.09 x 2 / 3 / 1000 = 0.013 N/mm2 at face u's
// 1 cm2, not a cracked state. M = 60 kNm/m (edge 4.0 > 2.565) cracks
// it: with 10 cm2 at face o, 50 x^2 = 10 x 10 (25 - x), x = 6.141 cm, z =
// 25 - x / 3 = 22.953 cm, sigma_s = 60 / (10 x 22.953) x 10^4 = 261.4 N/mm2.
TEST(Din1045Fatigue, UncrackedBelowTheTensileStrengthCrackedAbove) {
  const Member_Props p = Lines();
  const Bar_Design d = Range_Bar(p);
  EXPECT_NEAR(d.d88.beta_bz, 2.565, 0.001);
  const struct {
    double as_o, as_u, m;
    bool cracked;
    double sigma_o, sigma_u;
  } cases[] = {
      {0, 0, 10, false, 0, 0},
      {10, 0, 10, false, 4.444, 0},
      {10, 1, 10, false, 4.444, -4.444},
      {0, 1, -10, false, 0, 4.444},
      {0, 1, 0.03, false, 0, -0.0133},
      {10, 0, 60, true, 261.4, 0},
  };
  for (const auto& k : cases) {
    const rofa::Din1045_Stresses st = rofa::Din1045_Working_Stresses(d, d.sections[0], k.as_o, k.as_u, 0, k.m);
    ASSERT_TRUE(st.solved) << k.m;
    EXPECT_EQ(st.cracked, k.cracked) << k.m;
    EXPECT_NEAR(st.sigma_s_o, k.sigma_o, 0.05 + 0.0002 * std::fabs(k.sigma_o)) << k.m;
    EXPECT_NEAR(st.sigma_s_u, k.sigma_u, 0.0005 + 0.0002 * std::fabs(k.sigma_u)) << k.m;
  }
  // Cracked with no steel at the stretched face: no state to judge.
  EXPECT_FALSE(rofa::Din1045_Working_Stresses(d, d.sections[0], 0, 0, 0, 60).solved);
}

// The steel a failing range needs, between the states M = 0 (uncracked, no
// stress) and M = 60 kNm/m with 10 cm2 at face o: 261.4 > 180 N/mm2.
// sigma_s = M / (As z) <= 180 needs As z >= 333.3 cm3; As = 14.75: x^2 +
// 2.95 x - 73.75 = 0, x = 7.239, z = 22.587, 180.09 N/mm2; As = 14.80:
// 179.51 N/mm2; so As = 14.76 cm2 at face o, none more at face u. The
// verdict names it, the station's table row too.
TEST(Din1045Fatigue, TheSteelAFailingRangeNeeds) {
  const Member_Props p = Lines();
  rofa::Check_Result c = One_Station(p, rofa::ROLE_FATIGUE);
  c.design[0] = Range_Bar(p);
  rofa::Station_Extremes& e = c.stations[0][0];
  e.in_place = {10, 0};
  for (int j = 0; j < rofa::POINT_COMPONENTS; ++j) e.max[j][2] = 60;  // the other states carry no force
  e.vmax[rofa::F_SIGMA_S_O] = 261.4;
  const rofa::Din1045_Range_Steel need = rofa::Din1045_Steel_For_Range(c.design[0], c.design[0].sections[0], e);
  EXPECT_NEAR(need.as_o, 14.76, 0.01);
  EXPECT_EQ(need.as_u, 0.0);
  const std::vector<rofa::Verdict> all = rofa::Check_Verdicts(c);
  ASSERT_GE(all.size(), 1u);
  EXPECT_EQ(all[0].state, rofa::VERDICT_NOT_MET);
  EXPECT_NE(all[0].text.find("erf. As für die Schwingbreite bis oben 14.7"), std::string::npos) << all[0].text;
  // Where no steel up to the largest reinforcement (here 1 %, 30 cm2)
  // holds: M = 400 kNm/m needs far more.
  c.design[0].rules.max_ratio = 0.01;
  for (int j = 0; j < rofa::POINT_COMPONENTS; ++j) e.max[j][2] = 400;
  EXPECT_LT(rofa::Din1045_Steel_For_Range(c.design[0], c.design[0].sections[0], e).as_o, 0.0);
}

// What DIN 1045 (7.88) leaves undone is said: stirrups placed under the
// range check have no range check of their own, and the joint of a precast
// member's in-situ topping is not checked. Neither counts as "erfüllt", and
// the station carries mark 9 beside its own; the crack check carries 6.
TEST(Din1045Verdicts, WhatIsNotCarriedOutIsNamed) {
  Member_Props p = Lines();
  rofa::Check_Result fatigue = One_Station(p, rofa::ROLE_FATIGUE);
  fatigue.stations[0][0].stirrups = 3.5;
  std::vector<rofa::Verdict> all = rofa::Check_Verdicts(fatigue);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].state, rofa::VERDICT_MET);
  EXPECT_EQ(all[1].what, "Schwingbreite Schubbewehrung");
  EXPECT_EQ(all[1].state, rofa::VERDICT_NOT_DONE);

  p.ints[10] = 1;  // precast with in-situ topping
  rofa::Check_Result bending = One_Station(p, rofa::ROLE_BENDING);
  rofa::Station_Extremes& b = bending.stations[0][0];
  b.design_flags |= rofa::Din1045_Shear(bending.design[0], bending.design[0].sections[0], 100, 60, b.governing.data());
  b.vmax = b.governing;
  b.as_u = 5;
  all = rofa::Check_Verdicts(bending);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].what, "Querkraft");
  EXPECT_EQ(all[1].state, rofa::VERDICT_MET);
  EXPECT_EQ(all[1].text.find("Fuge"), std::string::npos) << all[1].text;
  EXPECT_EQ(all[2].what, "Fuge zur Ortbetonergänzung");
  EXPECT_EQ(all[2].state, rofa::VERDICT_NOT_DONE);

  rofa::Check_Result crack = One_Station(p, rofa::ROLE_CRACK);
  crack.type = crack.number = 2;
  crack.not_done = rofa::DIN1045_CRACK_NOT_DONE;
  fatigue.design[0].props = bending.design[0].props;
  const std::vector<rofa::Check_Result> checks{bending, crack, fatigue};
  const rofa::Station_Steel steel = rofa::Steel_To_Place(checks, 2, 0);
  ASSERT_TRUE(steel.known);
  EXPECT_EQ(rofa::Steel_Mark(steel), 69);
  EXPECT_EQ(rofa::Steel_Note(steel), "NW 6,9");
}

namespace {

// The cracked rectangle (state II) by hand: b = 100 cm, steel As (cm2) at
// depth d from the compressed edge, n = 10, no concrete in tension and no
// steel at the compressed face, under N (kN, tension positive) and M (kNm
// about the section's centre, stretching the steel's face). With the
// concrete stress k (x - t) over the depth x, the steel's n k (d - x): N =
// k (n As (d - x) - b x^2 / 2) and M = k (b x^2 / 2 (h / 2 - x / 3) + n As
// (d - x) (d - h / 2)). The ratio N / M fixes x (bisection), then k; the
// steel stress n k (d - x) in N/mm2.
double Hand_Cracked_Steel(double h, double d, double as, double n, double m) {
  constexpr double B = 100, RATIO = 10;
  const auto forces = [&](double x, double* nk, double* mk) {
    *nk = RATIO * as * (d - x) - B * x * x / 2;                                  // kN per k (kN/cm3)
    *mk = B * x * x / 2 * (h / 2 - x / 3) + RATIO * as * (d - x) * (d - h / 2);  // kNcm per k
  };
  const auto gap = [&](double x) {
    double nk, mk;
    forces(x, &nk, &mk);
    return nk * m * 100 - n * mk;
  };
  double lo = 1e-6, hi = d;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    ((gap(mid) > 0) == (gap(lo) > 0) ? lo : hi) = mid;
  }
  double nk, mk;
  forces(lo, &nk, &mk);
  const double k = m * 100 / mk;  // kN/cm3
  return RATIO * k * (d - lo) * 10;
}

}  // namespace

// One section for the range of a station: the stem of a 5.1 m wall at x =
// 0.510 m, h = 49 cm, B 35 (beta_bZ = 0.3 x 35^(2/3) = 3.21 N/mm2), 10.85
// cm2/m at face u 5 cm inside. Load case 5 (N = -80.21 kN/m, M = -117.80
// kNm/m) leaves the edge at -80.21 / 0.49 / 1000 + 6 x 117.80 / 0.49^2 /
// 1000 = 2.78 N/mm2, below beta_bZ: alone it is uncracked, the steel at 10
// x 2.18 = 21.8 N/mm2. Load case 6 (N = -85.01, M = -147.12) reaches 3.50
// N/mm2 and cracks the section: sigma_s = 291.8 N/mm2 by hand (state II,
// n = 10, x = 9.71 cm). Taken apart the range would be 291.8 - 21.8 =
// 270.0 > 180; on the one cracked section load case 5 has 228.2 N/mm2 (x
// = 9.90 cm) and the range is 63.5 <= 180. The verdict names the station.
// Load case 5 with a second state below beta_bZ (M = -100 kNm/m) stays
// uncracked.
TEST(Din1045Fatigue, OneStateCracksTheSectionForEveryStateOfItsRange) {
  Member_Props p = Lines();
  p.ints[3] = 2;  // B 35
  rofa::Check_Result c = One_Station(p, rofa::ROLE_FATIGUE);
  rofa::Bar_Design& d = c.design[0];
  // The bar's second station lies at x = 10.2 / 20 = 0.510 m.
  d.sections = {{49, 100, 5, 5}, {49, 100, 5, 5}};
  d.length = 10.2;
  c.stations[0].insert(c.stations[0].begin(), rofa::Station_Extremes{});
  EXPECT_NEAR(d.d88.beta_bz, 3.21, 0.005);
  const double sigma_5 = Hand_Cracked_Steel(49, 44, 10.85, -80.21, 117.80);
  const double sigma_6 = Hand_Cracked_Steel(49, 44, 10.85, -85.01, 147.12);
  EXPECT_NEAR(sigma_6, 291.8, 0.05);
  EXPECT_NEAR(sigma_5, 228.2, 0.05);
  const struct {
    double m6;
    bool cracked;
    double range;
  } cases[] = {
      {-147.12, true, sigma_6 - sigma_5},
      // both uncracked: 10 x the concrete's stress at the steel,
      // N / (b h) - 6 M / (b h^2) x (1 - 2 x 5 / 49)
      {-100.0, false, 10 * (6 * (117.80 - 100.0) / (0.49 * 0.49) * (1 - 10.0 / 49) + (85.01 - 80.21) / 0.49) / 1000}};
  for (const auto& k : cases) {
    // The states of the group as the superposition leaves them, each on
    // its own section.
    rofa::Group_States g;
    g.bars.resize(1);
    g.flags = {{rofa::DESIGN_DONE}};
    rofa::Station_Extremes& e = c.stations[0][1];
    e = rofa::Station_Extremes{};
    e.computed = true;
    e.design_flags = rofa::DESIGN_DONE;
    e.in_place = {0, 10.85};
    e.vmin.fill(HUGE_VAL);
    e.vmax.fill(-HUGE_VAL);
    g.bars[0].resize(1);
    for (const auto& [n, m] : {std::pair{-80.21, -117.80}, std::pair{-85.01, k.m6}}) {
      rofa::Point_State st;
      st.c[rofa::C_N] = n;
      st.c[rofa::C_M] = m;
      const rofa::Din1045_Stresses own = rofa::Din1045_Working_Stresses(d, d.sections[0], 0, 10.85, n, m);
      st.v[rofa::F_SIGMA_S_U] = own.sigma_s_u;
      for (size_t j = 0; j < e.vmin.size(); ++j)
        e.vmin[j] = std::min(e.vmin[j], st.v[j]), e.vmax[j] = std::max(e.vmax[j], st.v[j]);
      g.bars[0][0].push_back(st);
      for (double* state : {e.min[0], e.max[0], e.min[1], e.max[1], e.min[2], e.max[2]})
        if (state[2] == 0) state[0] = n, state[2] = m;
    }
    rofa::Din1045_One_Section(d, d.sections[0], {{&g.bars[0][0], &g.flags[0][0]}}, e);
    EXPECT_EQ(e.cracked, k.cracked) << k.m6;
    EXPECT_NEAR(rofa::Fatigue_Steel_Range(e, false), k.range, 0.05) << k.m6;
    EXPECT_NEAR(g.bars[0][0][0].v[rofa::F_SIGMA_S_U], k.cracked ? sigma_5 : 21.79, 0.05) << k.m6;
    EXPECT_EQ(g.flags[0][0], rofa::DESIGN_DONE);
    EXPECT_EQ(rofa::Din1045_Fatigue_State(d, e), rofa::VERDICT_MET) << k.m6;
    // A met range needs no steel of its own.
    const rofa::Din1045_Range_Steel need = rofa::Din1045_Steel_For_Range(d, d.sections[0], e);
    EXPECT_EQ(need.as_u, 0.0) << k.m6;
    const std::vector<rofa::Verdict> all = rofa::Check_Verdicts(c);
    ASSERT_GE(all.size(), 1u);
    EXPECT_EQ(all[0].state, rofa::VERDICT_MET) << all[0].text;
    char text[120];
    std::snprintf(text, sizeof text,
                  "= %.1f N/mm\xFD \xF3 zul. Schwingbreite 180.0 N/mm\xFD (n = 10, Stab 2, x = 0.510 m, %s)", k.range,
                  k.cracked ? "gerissen" : "ungerissen");
    EXPECT_NE(all[0].text.find(text), std::string::npos) << all[0].text << "\n" << text;
  }
}

using rofa_test::Hand_Gamma;
using rofa_test::Hand_Steel;
using rofa_test::Hand_Ultimate;
using rofa_test::Hand_Ultimate_Of;


// The load factor at its own steel strain: the stem of a 6.5 m wall at x =
// 0.325 m (h = 39.2 cm, a = 5 cm, B 25, N = -116.18 kN/m, M = -398.63
// kNm/m). 66.39 cm2/m reach lambda = 1.8568 at eps_s = 2.041 per mille,
// where gamma = 1.8619 is required; the least steel that meets its own
// factor is 68.75 cm2/m (eps_s = 1.989, gamma = 1.868). Beside it states
// of other depths, forces and grades whose steel strain lies below 3 per
// mille, each against the hand steel; the design's ultimate state meets
// the factor of its own strain, and 0.2 % less steel does not.
TEST(Din1045Bending, TheSteelMeetsTheFactorOfItsOwnStrain) {
  const Member_Props p = Lines();
  const Hand_Ultimate short_of = Hand_Ultimate_Of(39.2, 34.2, 17.5, 66.39, -116.18, -398.63);
  EXPECT_NEAR(short_of.lambda, 1.8568, 0.0001);
  EXPECT_NEAR(short_of.eps_s, 2.041, 0.001);
  EXPECT_NEAR(Hand_Gamma(short_of.eps_s), 1.8619, 0.0001);
  const struct {
    int grade;
    double beta_r, h, n, m;
  } cases[] = {
      {1, 17.5, 39.2, -116.18, -398.63},  // the review's station
      {1, 17.5, 39.2, -116.18, 398.63},   // the same stretching face o
      {1, 17.5, 42, -150, -480},         {1, 17.5, 45, -120, -540}, {1, 17.5, 39.2, -50, -420}, {1, 17.5, 30, 0, -230},
      {2, 23.0, 39.2, -116.18, -520},  // B 35
      {0, 10.5, 39.2, -50, -260},      // B 15
  };
  for (const auto& k : cases) {
    Member_Props lines = p;
    lines.ints[3] = k.grade;
    Bar_Design d = Design(lines);
    ASSERT_EQ(d.persistent.fck, k.beta_r);
    d.rules.max_ratio = 0.09;
    const double as = Hand_Steel(k.h, k.h - 5, k.beta_r, k.n, k.m);
    const Hand_Ultimate u = Hand_Ultimate_Of(k.h, k.h - 5, k.beta_r, as, k.n, k.m);
    ASSERT_LT(u.eps_s, 3.0) << k.m;
    ASSERT_GT(u.eps_s, 0.5) << k.m;
    const Design_Result r = Design_Rectangle({k.h, 100, 5, 5}, d.persistent, k.n, k.m, d.rules);
    EXPECT_EQ(r.flags, rofa::DESIGN_DONE) << k.m;
    const double found = k.m > 0 ? r.as_o : r.as_u;
    EXPECT_NEAR(found, as, 0.001 * as) << "h " << k.h << ", N " << k.n << ", M " << k.m << ", eps_s " << u.eps_s;
    const Hand_Ultimate at = Hand_Ultimate_Of(k.h, k.h - 5, k.beta_r, found, k.n, k.m);
    EXPECT_GE(at.lambda, Hand_Gamma(at.eps_s) * (1 - 1e-4)) << k.m;
    const Hand_Ultimate less = Hand_Ultimate_Of(k.h, k.h - 5, k.beta_r, 0.998 * found, k.n, k.m);
    EXPECT_LT(less.lambda, Hand_Gamma(less.eps_s)) << k.m;
  }
}
