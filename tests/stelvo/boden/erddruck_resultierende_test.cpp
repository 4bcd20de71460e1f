// Resultants of earth-pressure and water-pressure distributions: forces,
// points of action with running means, levers along an inclined wall back,
// and the null, empty and negative-count rules.
#include "stelvo/boden/erddruck_resultierende.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a section with all other fields at their defaults. It carries no citation texts, so
// returning and storing it by value leaves no text with two owners.
Erddruck_Abschnitt Abschnitt(double zo, double zu, double eho, double ehu, double evo = 0.0, double evu = 0.0,
                             double alpha = 0.0) {
  Erddruck_Abschnitt a;
  Init_Erddruck_Abschnitte(1, &a);
  a.z_oben = zo;
  a.z_unten = zu;
  a.e_h_oben = eho;
  a.e_h_unten = ehu;
  a.e_v_oben = evo;
  a.e_v_unten = evu;
  a.alpha = alpha;
  return a;
}

}  // namespace

TEST(ErddruckResultierende, ForcesAndPointsOfAction) {
  struct Fall {
    const char *name;
    std::vector<Erddruck_Abschnitt> a;
    double E_h, z_h, E_v, x_v;
  };
  // Worked by hand: the triangle gives 0.5 * 3 * 30 = 45 at 2/3 of its height. On the 45 degree
  // wall the force of 10 acts at 2/3 m depth, 4/3 m above the foot, and with tan 45 = 1 that
  // height is also the lever. Levers refer to the foot of the lowest section.
  const Fall faelle[] = {
      {"triangle growing downwards", {Abschnitt(0, 3, 0, 30)}, 45.0, 2.0, 0.0, 0.0},
      {"triangle shrinking downwards", {Abschnitt(0, 3, 30, 0)}, 45.0, 1.0, 0.0, 0.0},
      // The two lower sections cancel: z_h keeps 2.5 from the deepest one,
      // and the top section then sets its own depth 0.5, not the single-sum
      // value (1.5 + 7.5 - 12.5) / 3.
      {"cancelling forces", {Abschnitt(0, 1, 3, 3), Abschnitt(1, 2, 5, 5), Abschnitt(2, 3, -5, -5)}, 3.0, 0.5, 0.0, 0.0},
      {"zero ordinates add nothing", {Abschnitt(0, 3, 0, 30), Abschnitt(3, 4, 0, 0)}, 45.0, 2.0, 0.0, 0.0},
      {"vertical wall has no lever", {Abschnitt(0, 2, 0, 0, 10, 0)}, 0.0, 0.0, 10.0, 0.0},
      {"45 degree wall", {Abschnitt(0, 2, 0, 0, 10, 0, 45)}, 0.0, 0.0, 10.0, 4.0 / 3.0},
      // The upper section's lever is 2 m larger: (4/3 * 10 + 10/3 * 10) / 20.
      {"two 45 degree sections", {Abschnitt(0, 2, 0, 0, 10, 0, 45), Abschnitt(2, 4, 0, 0, 10, 0, 45)}, 0.0, 0.0, 20.0,
       7.0 / 3.0},
      {"trapezoid with both parts",
       {Abschnitt(1, 4, 10, 20, -4, -8)},
       45.0,
       1.0 + 3.0 * (10 + 40) / (3.0 * 30),
       -18.0,
       0.0},
  };
  for (const Fall &f : faelle) {
    // The start value -7 occurs in no expected result, so an output that was never written shows
    // up even where 0 is expected.
    double E_h = -7, E_v = -7, x_v = -7, z_h = -7;
    Calc_Erddruck_Resultierende(&E_h, &E_v, &x_v, &z_h, static_cast<int>(f.a.size()), f.a.data());
    EXPECT_NEAR(f.E_h, E_h, 1e-12) << f.name;
    EXPECT_NEAR(f.z_h, z_h, 1e-12) << f.name;
    EXPECT_NEAR(f.E_v, E_v, 1e-12) << f.name;
    EXPECT_NEAR(f.x_v, x_v, 1e-12) << f.name;
    // The functions for a single force must agree with the combined calculation for each
    // distribution.
    EXPECT_NEAR(f.E_h, Calc_Erddruck_Horizontalkraft(static_cast<int>(f.a.size()), f.a.data()), 1e-12) << f.name;
    EXPECT_NEAR(f.E_v, Calc_Erddruck_Vertikalkraft(static_cast<int>(f.a.size()), f.a.data()), 1e-12) << f.name;
  }
}

TEST(ErddruckResultierende, EmptyNullAndNegativeCounts) {
  const Erddruck_Abschnitt a = Abschnitt(0, 3, 0, 30);
  double E_h = 7, E_v = 7, x_v = 7, z_h = 7;
  // A count of 0 or a null array leaves the outputs as they were, so a caller has to preset them.
  Calc_Erddruck_Resultierende(&E_h, &E_v, &x_v, &z_h, 0, &a);
  Calc_Erddruck_Resultierende(&E_h, &E_v, &x_v, &z_h, 1, nullptr);
  EXPECT_EQ(7.0, E_h);
  EXPECT_EQ(7.0, E_v);
  EXPECT_EQ(7.0, x_v);
  EXPECT_EQ(7.0, z_h);
  Calc_Erddruck_Resultierende(&E_h, nullptr, nullptr, &z_h, 1, &a);  // null outputs are skipped
  EXPECT_EQ(45.0, E_h);
  EXPECT_EQ(2.0, z_h);
  // A negative count behaves differently from 0: the outputs are overwritten with zeros.
  Calc_Erddruck_Resultierende(&E_h, &E_v, &x_v, &z_h, -1, &a);
  EXPECT_EQ(0.0, E_h);
  EXPECT_EQ(0.0, E_v);
  EXPECT_EQ(0.0, x_v);
  EXPECT_EQ(0.0, z_h);
  // The single-force functions return their result and have no old value to keep, so null, empty
  // and negative input all give 0.
  EXPECT_EQ(0.0, Calc_Erddruck_Horizontalkraft(1, nullptr));
  EXPECT_EQ(0.0, Calc_Erddruck_Vertikalkraft(0, &a));
  EXPECT_EQ(0.0, Calc_Erddruck_Horizontalkraft(-2, &a));
}

// A triangle of 0.5 * 3 * 30 = 45 acting at 2 + 2 = 4 m, and a rectangle of 3 * 30 = 90 at 6.5 m;
// together (180 + 585) / 135 = 5.67 m.
TEST(ErddruckResultierende, WaterForce) {
  Erddruck_Abschnitt w[2];
  Init_Erddruck_Abschnitte(2, w);
  w[0].z_oben = 2;
  w[0].z_unten = 5;
  w[0].e_w_unten = 30;
  w[1].z_oben = 5;
  w[1].z_unten = 8;
  w[1].e_w_oben = w[1].e_w_unten = 30;
  double W = -1, z_w = -1;
  Calc_Wasserdruck_Resultierende(&W, &z_w, 2, w);
  EXPECT_NEAR(135.0, W, 1e-12);
  EXPECT_NEAR((45.0 * 4.0 + 90.0 * 6.5) / 135.0, z_w, 1e-12);
  // Preset again so that the empty call can be seen to leave the value alone, before the negative
  // count clears both.
  W = z_w = -1;
  Calc_Wasserdruck_Resultierende(&W, &z_w, 0, w);
  EXPECT_EQ(-1.0, W);
  Calc_Wasserdruck_Resultierende(&W, &z_w, -3, w);
  EXPECT_EQ(0.0, W);
  EXPECT_EQ(0.0, z_w);
}

TEST(ErddruckResultierende, TrapezoidCentroid) {
  // With no height the centroid is the common depth, whatever the ordinates are.
  EXPECT_EQ(2.0, Calc_Trapez_Schwerpunkt(2.0, 2.0, 5.0, 9.0));
  EXPECT_DOUBLE_EQ(3.5, Calc_Trapez_Schwerpunkt(2.0, 5.0, 7.0, 7.0));
  // Triangle growing downwards: 2 + 2/3 * 3 = 4.
  EXPECT_DOUBLE_EQ(4.0, Calc_Trapez_Schwerpunkt(2.0, 5.0, 0.0, 30.0));
  // Ordinates that cancel have no centroid: the middle, never a division by 0.
  EXPECT_DOUBLE_EQ(3.5, Calc_Trapez_Schwerpunkt(2.0, 5.0, -10.0, 10.0));
}
