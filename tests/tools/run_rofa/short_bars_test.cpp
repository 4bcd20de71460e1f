// Bars of a few millimetres or centimetres on elastic bedding: a short toe
// or a short free beam is meshed by element length, so its loads and its
// bedding balance and its section forces follow the statics of the whole;
// a solution that has lost a load fails the equilibrium check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame_text.h"
#include "tools/run_rofa/rofa_error.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"

namespace {

using rofa_test::Frame_Bar;
using rofa_test::Frame_Loads;
using rofa_test::Frame_Node;

constexpr double E_MN = 30000.0;  // MN/m2
const double EI = E_MN * 1000 * std::pow(0.5, 3) / 12;  // 1 m wide, 50 cm thick, kNm2

// Hetényi, Beams on Elastic Foundation: free beam of length l on bedding k,
// central load P: y = P lambda / (2 k) (2 + cosh + cos) / (sinh + sin),
// M = P / (4 lambda) (cosh - cos) / (sinh + sin), all of lambda l, lambda =
// (k / 4 EI)^(1/4). A beam of a few centimetres is rigid: y -> P / (k l),
// M -> P l / 8. A free bar of 1 cm settles by metres under 100 kN, and its
// moment of 0.125 kNm is a small difference of large element forces, so it
// is held to 1e-4.
TEST(ShortBeddedBeam, FreeShortBeamUnderCentralLoadFollowsHetenyi) {
  const double p = 100;
  for (double length : {0.01, 0.03, 0.3})
    for (double bedding : {3000.0, 30000.0}) {
      SCOPED_TRACE(std::to_string(length) + " m, k " + std::to_string(bedding));
      const Frame_Bar bar{1, 1, 2, E_MN, 50.0, -1, bedding};
      rofa::Input input;
      rofa::Parse_Input(rofa_test::Engine_Input({{1, 0, 0, -1, 0, 0}, {2, length, 0, 0, 0, 0}}, {bar},
                                                {{"1 1 'G' " + std::to_string(length / 2) + " 100.0"}}, 1),
                        input);
      const rofa::Picture_Result r = rofa_test::Analyse(input, 1);
      ASSERT_EQ(r.bars.size(), 1u);
      const double k = bedding, lambda = std::pow(k / (4 * EI), 0.25), x = lambda * length;
      const double y = p * lambda / (2 * k) * (2 + std::cosh(x) + std::cos(x)) / (std::sinh(x) + std::sin(x));
      const double m = p / (4 * lambda) * (std::cosh(x) - std::cos(x)) / (std::sinh(x) + std::sin(x));
      const rofa::Station& mid = r.bars[0].stations[10];
      EXPECT_NEAR(mid.uz, y, 1e-6 * y);
      EXPECT_NEAR(mid.m, -m, 1e-4 * m);  // sagging under the load
      EXPECT_NEAR(r.bedding.fz, -p, 1e-6 * p);
    }
}

// A base slab as the wall's frame has it: a toe of length t (bar 3, from
// y = -t to 0), stiff parts under the stem (bars 4 and 5, to y = 0.37 and
// 0.67, the stem's axis at node 1 held horizontally), a heel of 1.80 m
// (bar 6), all on bedding k. Loads: 20 kN/m on the toe, 100 kN/m on the
// heel, the stem's 150 kN and 60 kNm at node 1.
struct Slab {
  double toe, bedding;
  rofa::Input input;
  Slab(double t, double k, double stiff_e = 100 * E_MN, bool moment_only = false) : toe(t), bedding(k) {
    const Frame_Node nodes[] = {{1, 0.37, 0, -1, 0, 0}, {4, -t, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0},
                                {6, 0.67, 0, 0, 0, 0},   {7, 2.47, 0, 0, 0, 0}};
    Frame_Bar stiff{0, 0, 0, stiff_e, 0, -1, k};
    stiff.stiff = true;
    stiff.inertia = 100 * std::pow(70.0, 3) / 12;  // cm4 of a 70 cm slab
    stiff.area = 7000;
    Frame_Bar under_toe = stiff, under_heel = stiff;
    under_toe.id = 4, under_toe.from = 5, under_toe.to = 1;
    under_heel.id = 5, under_heel.from = 1, under_heel.to = 6;
    Frame_Loads loads;
    if (!moment_only) {
      loads.uniform = {"1 3 'G' 20.0", "1 6 'G' 100.0"};
      loads.point = {"1 5 'G' 0.0 150.0"};
    }
    loads.moment = {"1 5 0.0 60.0"};
    rofa::Parse_Input(rofa_test::Engine_Input({std::begin(nodes), std::end(nodes)},
                                              {{3, 4, 5, E_MN, 50.0, -1, k}, under_toe, under_heel,
                                               {6, 6, 7, E_MN, 50.0, -1, k}},
                                              loads, 1),
                      input);
  }

  // The slab is rigid against soft bedding, so the bedding runs linearly,
  // p(y) = a + b (y - yc) over the base from -t to 2.47 (width B, centre
  // yc), with a B = V and b B^3 / 12 = the loads' moment about yc (a moment
  // turning +y to +z counts as a downward load to the right).
  double V() const { return 100 * 1.8 + 20 * toe + 150; }
  double B() const { return 2.47 + toe; }
  double yc() const { return (2.47 - toe) / 2; }
  double a() const { return V() / B(); }
  double b() const {
    const double m = 100 * 1.8 * (0.67 + 0.9 - yc()) + 20 * toe * (-toe / 2 - yc()) + 150 * (0.37 - yc()) + 60;
    return 12 * m / std::pow(B(), 3);
  }
  // The heel's root moment (positive stretching the top fibre): its loads
  // less its bedding about y = 0.67, over s = y - 0.67 from 0 to 1.80.
  double Heel_Root() const {
    const double l = 1.8;
    return 100 * l * l / 2 - (a() * l * l / 2 + b() * (l * l * l / 3 + (0.67 - yc()) * l * l / 2));
  }
  // The bedding's upward force and moment over y from lo to hi.
  rofa::Resultant Bedding(double lo, double hi) const {
    auto f = [&](double y) { return a() * y + b() * (y * y / 2 - yc() * y); };
    auto m = [&](double y) { return a() * y * y / 2 + b() * (y * y * y / 3 - yc() * y * y / 2); };
    return {0, -(f(hi) - f(lo)), -(m(hi) - m(lo))};
  }
};

// A toe of 5 mm to 1 m: loads and bedding balance, and the heel's root
// moment is the rigid slab's by hand. For t = 0.03: V = 330.6 kN, a =
// 132.24 kN/m, b = -4.025 kN/m2, root moment -47.99 kNm (the bedding
// outweighs the heel's load). The slab's own bending shifts the bedding by
// about 4e-7 k of the moment (k in kN/m3), hence the tolerances. Cut into 20
// elements, the 3 cm toe had elements of 1.5 mm whose stiffness times the
// settlement left forces of rounding noise.
TEST(ShortToe, BalancesAndGivesTheRigidSlabsHeelMoment) {
  const struct {
    double bedding, tolerance;
  } moduli[] = {{300.0, 3e-4}, {3000.0, 2e-3}};
  for (double t : {0.005, 0.01, 0.03, 1.0})
    for (const auto& [k, tolerance] : moduli) {
      SCOPED_TRACE("toe " + std::to_string(t) + " m, k " + std::to_string(k));
      const Slab slab(t, k);
      const rofa::Picture_Result r = rofa_test::Analyse(slab.input, 1);
      ASSERT_EQ(r.bars.size(), 4u);
      EXPECT_NEAR(r.loads.fz, slab.V(), 1e-12 * slab.V());
      EXPECT_NEAR(r.loads.fz + r.bedding.fz, 0.0, 1e-6 * slab.V());
      EXPECT_LT(rofa::Equilibrium_Misfit(slab.input, r), 1e-6);
      EXPECT_NEAR(r.bars[3].stations[0].m, slab.Heel_Root(), tolerance * std::fabs(slab.Heel_Root()));
    }
}

// A solution that lost a load inside it (its bedding carries all but 10 %
// of the heel's load, or nothing under the stem) on a 5 mm toe: the misfit
// is the lost load over the loads, far above the bound (V = 330.1 kN: 18 /
// 330.1 = 5.5 %, the bedding under the stem a 0.67 = 89 kN or 27 %).
TEST(ShortToe, ALostLoadFailsTheEquilibrium) {
  const Slab slab(0.005, 300.0);
  const rofa::Picture_Result r = rofa_test::Analyse(slab.input, 1);
  ASSERT_EQ(r.bars.size(), 4u);
  ASSERT_LT(rofa::Equilibrium_Misfit(slab.input, r), rofa::EQUILIBRIUM_TOLERANCE);
  // As forces on the frame (z downward), the bedding's part that went missing.
  const rofa::Resultant lost[] = {{0, -0.1 * 180, -0.1 * 180 * (0.67 + 0.9)}, slab.Bedding(0.0, 0.67)};
  for (const rofa::Resultant& l : lost) {
    rofa::Picture_Result wrong = r;
    wrong.bedding.fz -= l.fz;
    wrong.bedding.m -= l.m;
    EXPECT_GT(rofa::Equilibrium_Misfit(slab.input, wrong), 0.05);
    EXPECT_GT(rofa::Equilibrium_Misfit(slab.input, wrong), 1000 * rofa::EQUILIBRIUM_TOLERANCE);
    EXPECT_THROW(rofa::Check_Equilibrium(slab.input, wrong), rofa::Failure);
  }
}

// Very soft bedding (k = 1 to 10 kN/m3) under the slab with stiff parts
// of E up to 3e7 MN/m2: the slab settles by metres (V / (k B) = 330.6 /
// (1 x 2.5) = 132 m for the 3 cm toe at k = 1), and the stiff parts' end
// forces are small differences of terms summing to some 1e14 kN, so the
// sum of loads, bedding and reactions keeps their rounding (a misfit of
// 7e-5 of the loads, above the tolerance 1e-5, which used to fail it).
// Such a frame is sound: its bedding carries the loads (V = 330.6 kN by
// hand), and the equilibrium check lets it pass; a lost load of 18 kN
// (5.4 %) of the same frame still fails.
TEST(ShortToe, VerySoftBeddingUnderStiffPartsPassesTheEquilibrium) {
  for (double k : {1.0, 10.0})
    for (double stiff_e : {100 * E_MN, 1000 * E_MN}) {
      SCOPED_TRACE("k " + std::to_string(k) + ", E " + std::to_string(stiff_e));
      const Slab slab(0.03, k, stiff_e);
      const rofa::Picture_Result r = rofa_test::Analyse(slab.input, 1);
      ASSERT_EQ(r.bars.size(), 4u);
      EXPECT_NEAR(r.loads.fz + r.bedding.fz, 0.0, 1e-3 * slab.V());
      EXPECT_NO_THROW(rofa::Check_Equilibrium(slab.input, r));
      rofa::Picture_Result wrong = r;
      wrong.bedding.fz += 0.1 * 180;  // 10 % of the heel's load lost
      EXPECT_GT(rofa::Equilibrium_Misfit(slab.input, wrong), 0.05);
      EXPECT_THROW(rofa::Check_Equilibrium(slab.input, wrong), rofa::Failure);
    }
}

// A picture whose only load is a moment (60 kNm at the stem's node of the
// slab) has a load size: the moment over the frame's extent (2.47 m, the
// heel's end), 60 / 2.47 = 24.29 kN, so its misfit is measured. The bedding
// takes the moment as a couple; a solution that lost half of it misfits by
// 30 / 60 = 50 %.
TEST(ShortToe, AMomentAloneIsMeasuredByTheEquilibrium) {
  const Slab slab(0.5, 3000.0, 100 * E_MN, true);
  const rofa::Input& input = slab.input;
  ASSERT_EQ(input.loads.size(), 1u);
  const rofa::Picture_Result r = rofa_test::Analyse(input, 1);
  EXPECT_NEAR(r.load_size, 60 / 2.47, 1e-9);
  EXPECT_NEAR(r.loads.m + r.bedding.m + r.reactions.at(0).m, 0.0, 1e-6 * 60);
  rofa::Picture_Result wrong = r;
  wrong.bedding.m -= 0.5 * wrong.bedding.m;
  EXPECT_NEAR(rofa::Equilibrium_Misfit(input, wrong), 0.5 * std::fabs(r.bedding.m) / 2.47 / r.load_size, 1e-3);
  EXPECT_GT(rofa::Equilibrium_Misfit(input, wrong), 0.4);
}

// A lost 0.1 % of a picture's load fails the equilibrium check whatever
// the bedding: in very soft bedding (k = 1 kN/m3: the slab settles by
// 73 to 141 m) the rigid-body motion is solved apart, so the rounding the
// bound allows stays with the loads and the deformation (it used to grow
// with the settlement, letting a lost 1.5 % pass at k = 1). Toes of 1 cm
// and 3 cm and of 50 cm, stiff parts of E up to 3e7 MN/m2, with and without
// the tension cut-off. The sound solutions pass; the lost load is 0.1 % of
// the vertical load V, which is at least 0.9 of the load size (V over V
// plus the stem's 60 kNm over the extent 2.47 m).
TEST(ShortToe, ALostPermilleOfTheLoadFailsWhateverTheBedding) {
  for (double t : {0.01, 0.03, 0.5})
    for (double k : {1.0, 10.0, 3000.0, 30560.0})
      for (double stiff_e : {100 * E_MN, 1000 * E_MN})
        for (bool cutoff : {false, true}) {
          SCOPED_TRACE("toe " + std::to_string(t) + " m, k " + std::to_string(k) + ", E " + std::to_string(stiff_e) +
                       (cutoff ? ", cut-off" : ""));
          Slab slab(t, k, stiff_e);
          slab.input.iteration.tension_cutoff = cutoff;
          for (rofa::Bar& b : slab.input.bars) b.cutoff = cutoff;
          const rofa::Picture_Result r = rofa_test::Analyse(slab.input, 1);
          ASSERT_EQ(r.bars.size(), 4u);
          EXPECT_EQ(r.unbalanced.number, 0);
          EXPECT_NEAR(r.loads.fz, slab.V(), 1e-9 * slab.V());
          EXPECT_NO_THROW(rofa::Check_Equilibrium(slab.input, r));
          rofa::Picture_Result wrong = r;
          wrong.bedding.fz += 1e-3 * slab.V();
          EXPECT_GT(rofa::Equilibrium_Misfit(slab.input, wrong), 0.9e-3);
          EXPECT_THROW(rofa::Check_Equilibrium(slab.input, wrong), rofa::Failure);
        }
}

}  // namespace
