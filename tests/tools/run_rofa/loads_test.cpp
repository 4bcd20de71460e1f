// Load records: each kind on a horizontal and a vertical cantilever, seen in
// the support reaction that holds it; contact cut-off on a stiff footing;
// and the balance of loads, supports and bedding over every load picture of
// the pinned wall inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "frame_text.h"
#include "support/golden.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"

namespace {

using rofa_test::Frame_Bar;
using rofa_test::Frame_Loads;
using rofa_test::Frame_Node;

struct Kind_Case {
  const char* name;
  bool vertical;      // bar from (0, 0) up to (0, -3), else along y to (4, 0)
  Frame_Loads loads;
  double fy, fz, m;   // reaction of the held start node (at the origin), by hand
};

// Horizontal bar: across points down (+z), 'W' points to the start (-y).
// Vertical bar running upwards: across points to +y, 'W' downwards (+z).
// Self weight 25 kN/m3 on 0.5 m2 is 12.5 kN/m.
std::vector<Kind_Case> Kind_Cases() {
  std::vector<Kind_Case> c;
  c.push_back({"point across", false, {{"1 1 'G' 1.0 10.0"}}, 0, -10, -10});
  c.push_back({"point along", false, {{"1 1 'W' 1.0 10.0"}}, 10, 0, 0});
  c.push_back({"point across, vertical", true, {{"1 1 'G' 1.0 10.0"}}, -10, 0, -10});
  c.push_back({"point along, vertical", true, {{"1 1 'W' 1.0 10.0"}}, 0, -10, 0});
  Frame_Loads moment;
  moment.moment = {"1 1 2.0 5.0"};
  c.push_back({"moment", false, moment, 0, 0, -5});
  Frame_Loads uniform_g, uniform_w;
  uniform_g.uniform = {"1 1 'G' 3.0"};
  uniform_w.uniform = {"1 1 'W' 3.0"};
  c.push_back({"uniform across", false, uniform_g, 0, -12, -24});
  c.push_back({"uniform along", false, uniform_w, 12, 0, 0});
  c.push_back({"uniform across, vertical", true, uniform_g, -9, 0, -13.5});
  Frame_Loads trapez, trapez_w;
  trapez.trapez = {"1 1 'G' 1.0 2.0 2.0 4.0"};
  trapez_w.trapez = {"1 1 'W' 1.0 2.0 2.0 4.0"};
  // 6 kN at 1 + 2 (2 + 8) / 18 m from the start.
  c.push_back({"trapezoidal across", false, trapez, 0, -6, -6 * (1 + 20.0 / 18)});
  c.push_back({"trapezoidal along", false, trapez_w, 6, 0, 0});
  Frame_Loads self;
  self.self = {"1 1 25.0"};
  c.push_back({"self weight", false, self, 0, -50, -100});
  c.push_back({"self weight, vertical", true, self, 0, -37.5, 0});
  return c;
}

// Shown by the test runner in place of the case's bytes.
void PrintTo(const Kind_Case& c, std::ostream* os) { *os << c.name; }

class LoadKinds : public testing::TestWithParam<Kind_Case> {};

TEST_P(LoadKinds, SupportHoldsTheResultant) {
  const Kind_Case& c = GetParam();
  const Frame_Node end = c.vertical ? Frame_Node{2, 0, -3, 0, 0, 0} : Frame_Node{2, 4, 0, 0, 0, 0};
  rofa::Input input;
  rofa::Parse_Input(rofa_test::Engine_Input({{1, 0, 0, -1, -1, -1}, end}, {{1, 1, 2, 30000, 50}}, c.loads, 1), input);
  const rofa::Picture_Result r = rofa_test::Analyse(input, 1);
  ASSERT_EQ(r.reactions.size(), 1u);
  EXPECT_NEAR(r.reactions[0].fy, c.fy, 1e-9 * 100) << c.name;
  EXPECT_NEAR(r.reactions[0].fz, c.fz, 1e-9 * 100) << c.name;
  EXPECT_NEAR(r.reactions[0].m, c.m, 1e-9 * 100) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Records, LoadKinds, testing::ValuesIn(Kind_Cases()));

// A footing far stiffer than its bedding (lambda L = 0.4) lifts off beyond the rigid
// footing's contact length 3 (B / 2 - e) when the load lies outside the
// core (e > B / 6): B = 4 m, e = 1 m, so contact over the 3 m under the load.
TEST(ContactCutOff, StiffFootingKeepsTheRigidContactLength) {
  auto footing = [](bool cutoff) {
    const Frame_Bar bar{1, 1, 2, 3.0e5, 100, -1, 10000, true};
    rofa::Input input;
    rofa::Parse_Input(rofa_test::Engine_Input({{1, 0, 0, -1, 0, 0}, {2, 4, 0, 0, 0, 0}}, {bar},
                                              {{"1 1 'G' 3.0 100.0"}}, 1, cutoff),
                      input);
    return rofa_test::Analyse(input, 1);
  };
  const rofa::Picture_Result r = footing(true);
  ASSERT_EQ(r.bars.size(), 1u);
  EXPECT_GT(r.steps, 1);
  for (const rofa::Station& s : r.bars[0].stations) {
    if (s.x < 1.0 - 0.2 - 1e-9) {
      EXPECT_FALSE(s.contact) << s.x;
    }
    if (s.x > 1.0 + 0.2 + 1e-9) {
      EXPECT_TRUE(s.contact) << s.x;
    }
  }
  // Without the cut-off the same footing keeps pulling springs at its far end.
  const rofa::Picture_Result p = footing(false);
  ASSERT_EQ(p.bars.size(), 1u);
  EXPECT_EQ(p.steps, 1);
  EXPECT_TRUE(p.bars[0].stations[0].contact);
  EXPECT_LT(p.bars[0].stations[0].bedding, 0.0);
}

// The pictures share one frame and reuse its factorised equations while the
// contact stays the same: a picture that lifts off, then one that does not
// (the load at the centre), then the first again give what each gives alone.
TEST(ContactCutOff, PicturesOnOneFrameMatchEachComputedAlone) {
  const Frame_Bar bar{1, 1, 2, 3.0e5, 100, -1, 10000, true};
  rofa::Input input;
  rofa::Parse_Input(rofa_test::Engine_Input({{1, 0, 0, -1, 0, 0}, {2, 4, 0, 0, 0, 0}}, {bar},
                                            {{"1 1 'G' 3.0 100.0", "2 1 'G' 2.0 100.0", "3 1 'G' 3.0 100.0"}},
                                            3, true),
                    input);
  const std::vector<rofa::Picture_Result> all = rofa::Analyse_Pictures(input);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_GT(all[0].steps, 1);
  EXPECT_EQ(all[1].steps, 1);
  for (int c = 1; c <= 3; ++c) {
    const rofa::Picture_Result alone = rofa_test::Analyse(input, c);
    const rofa::Picture_Result& shared = all[static_cast<size_t>(c - 1)];
    EXPECT_EQ(shared.steps, alone.steps) << c;
    for (size_t s = 0; s < alone.bars[0].stations.size(); ++s) {
      EXPECT_EQ(shared.bars[0].stations[s].m, alone.bars[0].stations[s].m) << c << " " << s;
      EXPECT_EQ(shared.bars[0].stations[s].contact, alone.bars[0].stations[s].contact) << c << " " << s;
    }
  }
}

// A wall whose base bar slopes (its axis drops 5 cm over 2 m, as under a
// sloping slab top): weights on the base, written as their shares across
// and along the bar, act vertically and the bedding reacts vertically, so
// the horizontal support holds exactly the earth pressure on the stem
// (3 m x 10 kN/m = 30 kN towards -y), whatever the weights.
TEST(SlopingBase, SupportHoldsTheEarthPressureAlone) {
  const double length = std::hypot(2.0, 0.05), cross = 2.0 / length, along = -0.05 / length;
  const double q = 20.0;  // kN/m down, per metre of the bar
  Frame_Loads loads;
  auto value = [](double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9f", v);
    return std::string(text);
  };
  loads.uniform = {"1 1 'G' " + value(q * cross), "1 1 'W' " + value(q * along), "1 2 'G' -10.0"};
  loads.self = {"1 1 25.0"};
  rofa::Input input;
  rofa::Parse_Input(rofa_test::Engine_Input({{1, 0, 0, -1, 0, 0}, {2, 2.0, 0.05, 0, 0, 0}, {3, 0, -3, 0, 0, 0}},
                                            {{1, 1, 2, 30000, 50, -1, 10000}, {2, 1, 3, 30000, 50}}, loads, 1),
                    input);
  const rofa::Picture_Result r = rofa_test::Analyse(input, 1);
  ASSERT_EQ(r.reactions.size(), 1u);
  EXPECT_NEAR(r.reactions[0].fy, 30.0, 1e-6);
  EXPECT_NEAR(r.bedding.fy, 0.0, 1e-6);
  // The bedding carries every weight: q and the base bar's own weight (0.5 m2
  // x 25 kN/m3 over its 2.000625 m).
  EXPECT_NEAR(r.bedding.fz, -(q + 12.5) * length, 1e-5);
}

// The input gives six decimals: a load that ends at its bar's end is off by
// the rounding of its start, its length and the bar's node coordinates. The
// bar from (0, 0) to (0.35, 0.01) is 0.350142829 m long; a load over
// 0.350144 m ends 1.2e-6 m beyond it, within that rounding, and rests on the
// bar (10 kN/m across it: 3.5014 kN at the held start); one 1e-4 m beyond
// or starting 1e-4 m before the start does not.
TEST(LoadPlace, ALoadEndingAtTheBarsEndWithinTheInputsPrecisionIsOnTheBar) {
  struct Fall {
    const char* record;
    bool on_bar;
  };
  const Fall faelle[] = {{"1 1 'G' 0.0 10.0 0.350144 10.0", true},
                         {"1 1 'G' -0.000002 10.0 0.350144 10.0", true},
                         {"1 1 'G' 0.0 10.0 0.350243 10.0", false},
                         {"1 1 'G' -0.0001 10.0 0.350143 10.0", false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.record);
    Frame_Loads loads;
    loads.trapez = {f.record};
    const std::string text =
        rofa_test::Engine_Input({{1, 0, 0, -1, -1, -1}, {2, 0.35, 0.01, 0, 0, 0}}, {{1, 1, 2, 30000, 50}}, loads, 1);
    rofa::Input input;
    if (!f.on_bar) {
      try {
        rofa::Parse_Input(text, input);
        ADD_FAILURE() << "load taken";
      } catch (const rofa::Failure& e) {
        EXPECT_EQ(e.message().number, rofa::MSG_LOAD_OUTSIDE);
      }
      continue;
    }
    rofa::Parse_Input(text, input);
    const rofa::Picture_Result r = rofa_test::Analyse(input, 1);
    ASSERT_EQ(r.reactions.size(), 1u);
    EXPECT_NEAR(std::hypot(r.reactions[0].fy, r.reactions[0].fz), 10.0 * 0.350142829, 1e-4);
  }
}

// ---- equilibrium of the wall inputs ------------------------------------------

// Force and moment about the origin of the picture's records, summed here
// from the records: distributed loads by their closed-form resultants.
rofa::Resultant Record_Sum(const rofa::Input& input, int picture, double* scale) {
  rofa::Resultant sum;
  for (const rofa::Load& l : input.loads) {
    if (l.picture != picture) continue;
    const rofa::Bar& bar = *input.bar(l.bar);
    const rofa::Node& a = *input.node(bar.from);
    const rofa::Node& b = *input.node(bar.to);
    const double length = std::hypot(b.y - a.y, b.z - a.z);
    const double ey = (b.y - a.y) / length, ez = (b.z - a.z) / length;
    double dy = l.direction == 'G' ? -ez : -ey, dz = l.direction == 'G' ? ey : -ez;
    double force = 0, arm = 0, moment = 0;  // arm: force times distance from the start along the bar
    switch (l.kind) {
      case rofa::LOAD_POINT: force = l.q1, arm = l.q1 * l.a; break;
      case rofa::LOAD_MOMENT: moment = l.q1; break;
      case rofa::LOAD_UNIFORM: force = l.q1 * length, arm = force * length / 2; break;
      case rofa::LOAD_TRAPEZ:
        force = l.length * (l.q1 + l.q2) / 2;
        arm = l.a * force + l.length * l.length * (l.q1 + 2 * l.q2) / 6;
        break;
      case rofa::LOAD_SELF: {
        const double a0 = bar.tapered ? bar.width[0] * bar.thickness[0] : bar.start.area;
        const double a1 = bar.tapered ? bar.width[1] * bar.thickness[1] : bar.start.area;
        const double w0 = l.q1 * a0 * 1e-4, w1 = l.q1 * a1 * 1e-4;
        force = length * (w0 + w1) / 2;
        arm = length * length * (w0 + 2 * w1) / 6;
        dy = 0, dz = 1;
        break;
      }
    }
    sum.fy += force * dy;
    sum.fz += force * dz;
    sum.m += a.y * force * dz - a.z * force * dy + (ey * dz - ez * dy) * arm + moment;
    *scale += std::fabs(force);
  }
  return sum;
}

class WallEquilibrium : public testing::TestWithParam<const char*> {};

TEST_P(WallEquilibrium, LoadsEqualReactionsPlusBedding) {
  rofa::Input input;
  rofa::Parse_Input(zktest::fixture("frame", GetParam()), input);
  ASSERT_GT(input.pictures, 0);
  for (int c = 1; c <= input.pictures; ++c) {
    double scale = 0;
    const rofa::Resultant loads = Record_Sum(input, c, &scale);
    ASSERT_GT(scale, 0);
    const rofa::Picture_Result r = rofa_test::Analyse(input, c);
    rofa::Resultant held = r.bedding;
    for (const rofa::Reaction& rc : r.reactions) {
      const rofa::Node& n = *input.node(rc.node);
      held.fy += rc.fy;
      held.fz += rc.fz;
      held.m += n.y * rc.fz - n.z * rc.fy + rc.m;
    }
    EXPECT_NEAR(loads.fy + held.fy, 0, 1e-6 * scale) << c;
    EXPECT_NEAR(loads.fz + held.fz, 0, 1e-6 * scale) << c;
    EXPECT_NEAR(loads.m + held.m, 0, 1e-6 * scale * 5) << c;  // the walls span about 5 m
    EXPECT_NEAR(r.loads.fz, loads.fz, 1e-6 * scale) << c;
    EXPECT_NEAR(r.loads.m, loads.m, 1e-6 * scale * 5) << c;
  }
}

INSTANTIATE_TEST_SUITE_P(GoldenInputs, WallEquilibrium,
                         testing::Values("beispiel.EIN", "ohne_sporn_ferse.EIN", "geneigt_lasten.EIN"));

}  // namespace
