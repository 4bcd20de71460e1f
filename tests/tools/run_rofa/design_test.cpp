// Bending design of a rectangle against the hand calculation with the
// parabola-rectangle block, and the lever rule for tension inside the layers.
#include <gtest/gtest.h>

#include "hand_design.h"
#include "tools/run_rofa/rofa_design.h"

namespace {

using rofa::Design_Materials;
using rofa::Design_Rectangle;
using rofa::Design_Result;
using rofa::Design_Section;

// C20/25 and B500 with the factors of the persistent situation: fcd =
// 0.85 x 20 / 1.5 = 11.333 N/mm2, fyd = 500 / 1.15 = 434.78 N/mm2.
Design_Materials C20_B500(double gamma_c = 1.5, double gamma_s = 1.15) {
  Design_Materials m;
  m.fck = 20;
  m.alpha = 0.85;
  m.fyk = 500;
  m.gamma_c = gamma_c;
  m.gamma_s = gamma_s;
  return m;
}

TEST(RectangleDesign, TensionSteelAgainstTheParabolaRectangleBlock) {
  const Design_Section s{50, 100, 5, 5};  // d = 45 cm at either face
  struct Case {
    double n, m;
    double gamma_c, gamma_s;
  } cases[] = {
      {0, 300, 1.5, 1.15},      // pure bending: x = 7.8 cm, As = 16.5 cm2
      {-500, 300, 1.5, 1.15},   // with compression: As = 11.2 cm2
      {150, 300, 1.5, 1.15},    // with tension outside the layers
      {0, -300, 1.5, 1.15},     // the other face
      {0, 300, 1.3, 1.0},       // accidental situation
  };
  for (const Case& c : cases) {
    const Design_Materials m = C20_B500(c.gamma_c, c.gamma_s);
    const double fcd = 0.85 * 20 / c.gamma_c * 1000, fyd = 500 / c.gamma_s * 1000;
    const rofa_test::Hand_Bending hand(1.0, 0.45, 0.50, fcd, fyd, c.n, std::fabs(c.m));
    ASSERT_GT(hand.eps_s, 500 / c.gamma_s / 200);  // the steel yields
    ASSERT_LT(hand.eps_s, 25.0);                    // the concrete reaches -3.5 per mille
    const Design_Result r = Design_Rectangle(s, m, c.n, c.m);
    EXPECT_EQ(r.flags, rofa::DESIGN_DONE) << c.n << " " << c.m;
    const double stretched = c.m > 0 ? r.as_o : r.as_u, other = c.m > 0 ? r.as_u : r.as_o;
    EXPECT_NEAR(stretched, hand.as, 0.005 * hand.as) << c.n << " " << c.m;
    EXPECT_EQ(other, 0.0);
  }
}

TEST(RectangleDesign, TensionInsideTheLayersIsSplitByTheLeverRule) {
  const Design_Section s{50, 100, 5, 5};  // layers 20 cm either side of the centre
  const Design_Materials m = C20_B500();
  // N = 200 kN, e = M / N = 5 cm towards face o: As_o = N (20 + 5) / 40 / fyd,
  // As_u = N (20 - 5) / 40 / fyd with fyd = 43.478 kN/cm2.
  const Design_Result r = Design_Rectangle(s, m, 200, 10);
  EXPECT_NEAR(r.as_o, 200 * 25.0 / 40 / 43.478, 1e-3);
  EXPECT_NEAR(r.as_u, 200 * 15.0 / 40 / 43.478, 1e-3);
  // Centric tension: half each.
  const Design_Result c = Design_Rectangle(s, m, 200, 0);
  EXPECT_NEAR(c.as_o, 100 / 43.478, 1e-3);
  EXPECT_NEAR(c.as_u, 100 / 43.478, 1e-3);
}

TEST(RectangleDesign, TinyForcesAreCarriedByTheSteelAlone) {
  // h = 55.5 cm, d = 50.5 cm; tension just outside the layer (e = 23 cm).
  // With a vanishing compression zone at face u the moment about it gives
  // As fyd d = M + N h / 2.
  const Design_Section s{55.5, 100, 5, 5};
  const double n = 0.34, m = 0.0782;
  const Design_Result r = Design_Rectangle(s, C20_B500(), n, m);
  EXPECT_EQ(r.flags, rofa::DESIGN_DONE);
  const double hand = (m + n * 0.2775) / 0.505 / 43.478;
  EXPECT_NEAR(r.as_o, hand, 0.01 * hand);
  EXPECT_EQ(r.as_u, 0.0);
}

TEST(RectangleDesign, ZeroForcesNeedNothingAndTooLargeForcesAreMarked) {
  const Design_Section s{50, 100, 5, 5};
  const Design_Result none = Design_Rectangle(s, C20_B500(), 0, 0);
  EXPECT_EQ(none.flags, rofa::DESIGN_DONE);
  EXPECT_EQ(none.as_o + none.as_u, 0.0);
  // A moment far beyond the section: even 4 % of its area (200 cm2) is too
  // little, which is marked, not hidden.
  const Design_Result big = Design_Rectangle(s, C20_B500(), 0, 5000);
  EXPECT_TRUE(big.flags & rofa::DESIGN_LIMIT);
}

// Minimum reinforcement of slabs and walls for ductility, German rule of
// both families (DIN 1045-1 and the German annex of Eurocode 2): the crack
// moment of the gross section M_cr = fctm b h2 / 6 carried at fyk with z =
// 0.9 d; worked by hand for B500 and a 1 m wide section with the layers 5 cm
// from the faces (M_cr in N/mm2 x cm3, As = M_cr / (500 x 0.9 d) cm2):
// - C25/30, fctm = 0.30 x 25^(2/3) = 2.5650:
//   - thin, h = 20, d = 15: M_cr = 2.5650 x 100 x 400 / 6 = 17100; As =
//     17100 / (500 x 13.5) = 2.533 cm2 (EN 1992-1-1 Eq. 9.1N would give
//     0.26 x 2.5650 / 500 x 100 x 15 = 2.001 cm2, 0.79 of it);
//   - the example stem's foot, h = 70, d = 65: M_cr = 2.5650 x 100 x 4900 / 6
//     = 209475; As = 209475 / (500 x 58.5) = 7.161 cm2 (Eq. 9.1N: 8.670);
//   - thick, h = 80, d = 75: M_cr = 2.5650 x 100 x 6400 / 6 = 273600; As =
//     273600 / (500 x 67.5) = 8.107 cm2 (Eq. 9.1N: 10.004);
// - C20/25, fctm = 0.30 x 20^(2/3) = 2.2104, h = 50, d = 45: M_cr = 2.2104 x
//   100 x 2500 / 6 = 92100; As = 92100 / (500 x 40.5) = 4.548 cm2.
TEST(RectangleDesign, MinimumReinforcementOfSlabsAndWalls) {
  EXPECT_NEAR(rofa::Concrete_Fctm(25), 2.5650, 1e-4);
  struct Case {
    double h, fck;
    int family;
    double minimum;
  } cases[] = {{20, 25, 2, 2.533}, {20, 25, 1, 2.533}, {70, 25, 2, 7.161}, {70, 25, 1, 7.161},
               {80, 25, 2, 8.107}, {50, 20, 2, 4.548}};
  for (const Case& c : cases) {
    Design_Materials m = C20_B500();
    m.fck = c.fck;
    const Design_Section s{c.h, 100, 5, 5};
    EXPECT_NEAR(rofa::Minimum_Reinforcement(s, m, c.family, true), c.minimum, 1e-3) << c.h << " " << c.family;
    // A wall under its own weight and a small moment: the face the moment
    // stretches gets the minimum, the compressed face none.
    const rofa::Design_Rules rules{c.family, true, 0.08};
    const Design_Result small = Design_Rectangle(s, m, -20, 3, rules);
    EXPECT_NEAR(small.as_o, c.minimum, 1e-3) << c.h << " " << c.family;
    EXPECT_EQ(small.as_u, 0.0);
    EXPECT_TRUE(small.flags & rofa::DESIGN_MINIMUM);
    // Without the switch the statics stand alone.
    EXPECT_LT(Design_Rectangle(s, m, -20, 3).as_o, 0.5);
  }
  // Where statics need more, they govern (16.5 cm2 against 4.55 cm2).
  const Design_Result large = Design_Rectangle({50, 100, 5, 5}, C20_B500(), 0, 300, {2, true, 0.08});
  EXPECT_GT(large.as_o, 16.0);
  EXPECT_FALSE(large.flags & rofa::DESIGN_MINIMUM);
  // Centric tension stretches both faces: both get at least the minimum.
  const Design_Result tension = Design_Rectangle({50, 100, 5, 5}, C20_B500(), 1, 0, {2, true, 0.08});
  EXPECT_NEAR(tension.as_o, 4.548, 1e-3);
  EXPECT_NEAR(tension.as_u, 4.548, 1e-3);
  // The member lines' largest ratio bounds the sum: 0.05 % of 5000 cm2 is
  // 2.5 cm2, less than the minimum asks.
  EXPECT_TRUE(Design_Rectangle({50, 100, 5, 5}, C20_B500(), -20, 5, {2, true, 0.0005}).flags & rofa::DESIGN_LIMIT);
}

}  // namespace
