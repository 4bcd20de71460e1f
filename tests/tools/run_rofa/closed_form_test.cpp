// The frame against closed forms of beam theory: cantilevers (prismatic and
// tapered), simply supported beams under uniform and trapezoidal load, and
// Hetényi's free finite beam on elastic bedding under a central point load.
#include <gtest/gtest.h>

#include <cmath>

#include "frame_text.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"

namespace {

using rofa_test::Frame_Bar;
using rofa_test::Frame_Loads;
using rofa_test::Frame_Node;

constexpr double E_MN = 30000.0;       // MN/m2
constexpr double E_KN = E_MN * 1000;   // kN/m2
constexpr double L = 6.0;
constexpr double H_CM = 50.0;
const double EI = E_KN * 1.0 * std::pow(H_CM / 100, 3) / 12;  // 1 m wide rectangle, kNm2

// Hand-derived deflection of a cantilever whose thickness runs linearly from
// h0 at the held end to h1 at the tip (width b, all m) under a tip load P:
// the integral of P (L - x)^2 / (E b h(x)^3 / 12) from 0 to L.
double Tapered_Tip(double p, double h0, double h1, double b, double length) {
  const double c = (h1 - h0) / length;
  auto f = [&](double s) { return -h1 * h1 / (2 * s * s) + 2 * h1 / s + std::log(s); };
  return 12 * p / (E_KN * b * c * c * c) * (f(h1) - f(h0));
}

struct Case {
  const char* name;
  std::vector<Frame_Node> nodes;
  Frame_Bar bar;
  Frame_Loads loads;
  int station;      // of the 21 along the bar
  double deflection;  // uz there, m
  double moment;      // M there, kNm (positive stretching the fibre above a horizontal bar)
};

std::vector<Case> Cases() {
  const Frame_Node held{1, 0, 0, -1, -1, -1};
  const Frame_Node free_end{2, L, 0, 0, 0, 0};
  const Frame_Node pin{1, 0, 0, -1, -1, 0};
  const Frame_Node roller{2, L, 0, 0, -1, 0};
  const Frame_Bar plain{1, 1, 2, E_MN, H_CM};
  const double p = 50, q = 12, q1 = 4, q2 = 16;
  std::vector<Case> cases;
  cases.push_back({"cantilever tip load", {held, free_end}, plain, {{"1 1 'G' 6.0 50.0"}}, 20,
                   p * L * L * L / (3 * EI), 0.0});
  cases.push_back({"cantilever tip load, root moment", {held, free_end}, plain, {{"1 1 'G' 6.0 50.0"}}, 0, 0.0,
                   p * L});
  Frame_Loads uniform;
  uniform.uniform = {"1 1 'G' 12.0"};
  cases.push_back({"cantilever uniform load", {held, free_end}, plain, uniform, 20, q * std::pow(L, 4) / (8 * EI), 0});
  cases.push_back({"cantilever uniform load, root", {held, free_end}, plain, uniform, 0, 0, q * L * L / 2});
  cases.push_back({"simple beam uniform load", {pin, roller}, plain, uniform, 10, 5 * q * std::pow(L, 4) / (384 * EI),
                   -q * L * L / 8});
  Frame_Loads trapez;
  trapez.trapez = {"1 1 'G' 0.0 4.0 6.0 16.0"};
  // Reaction at the start L (2 q1 + q2) / 6; moment at x from the statics
  // of the part before x; the mid deflection of a triangular load is half
  // that of a uniform one of its peak.
  const double ra = L * (2 * q1 + q2) / 6;
  auto m_at = [&](double x) { return -(ra * x - q1 * x * x / 2 - (q2 - q1) * x * x * x / (6 * L)); };
  cases.push_back({"simple beam trapezoidal load", {pin, roller}, plain, trapez, 10,
                   5 * q1 * std::pow(L, 4) / (384 * EI) + 5 * (q2 - q1) * std::pow(L, 4) / (768 * EI), m_at(L / 2)});
  cases.push_back({"simple beam trapezoidal load, x = 0.3 L", {pin, roller}, plain, trapez, 6, 0, m_at(0.3 * L)});
  // Uniform load over part of a cantilever, its ends inside elements: the
  // tip deflection sums P s^2 (3 L - s) / (6 EI) over the loaded part.
  Frame_Loads partial;
  partial.trapez = {"1 1 'G' 1.33 12.0 2.74 12.0"};
  const double a = 1.33, b = 4.07;
  cases.push_back({"cantilever partial load", {held, free_end}, plain, partial, 20,
                   q / (6 * EI) * (L * (b * b * b - a * a * a) - (b * b * b * b - a * a * a * a) / 4), 0});
  cases.push_back({"cantilever partial load, root", {held, free_end}, plain, partial, 0, 0, q * (b - a) * (a + b) / 2});
  Frame_Bar tapered = plain;
  tapered.h0 = 80;
  tapered.h1 = 30;
  cases.push_back({"tapered cantilever", {held, free_end}, tapered, {{"1 1 'G' 6.0 50.0"}}, 20,
                   Tapered_Tip(p, 0.8, 0.3, 1.0, L), 0});
  cases.push_back({"tapered cantilever, mid moment", {held, free_end}, tapered, {{"1 1 'G' 6.0 50.0"}}, 10, 0,
                   p * L / 2});
  return cases;
}

// Shown by the test runner in place of the case's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ClosedForm : public testing::TestWithParam<Case> {};

TEST_P(ClosedForm, DeflectionAndMoment) {
  const Case& c = GetParam();
  rofa::Input input;
  rofa::Parse_Input(rofa_test::Engine_Input(c.nodes, {c.bar}, c.loads, 1), input);
  const rofa::Picture_Result r = rofa_test::Analyse(input, 1);
  ASSERT_EQ(r.bars.size(), 1u);
  const rofa::Station& s = r.bars[0].stations.at(static_cast<size_t>(c.station));
  if (c.deflection != 0) {
    EXPECT_NEAR(s.uz, c.deflection, 1e-6 * std::fabs(c.deflection)) << c.name;
  }
  if (c.moment != 0) {
    EXPECT_NEAR(s.m, c.moment, 1e-6 * std::fabs(c.moment)) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Beams, ClosedForm, testing::ValuesIn(Cases()));

// Hetényi, Beams on Elastic Foundation: free beam of length l, central load P:
// y = P lambda / (2 k) (2 + cosh + cos) / (sinh + sin), M = P / (4 lambda)
// (cosh - cos) / (sinh + sin), all of lambda l, lambda = (k / 4 EI)^(1/4).
TEST(BeddedBeam, FreeFiniteBeamUnderCentralLoadFollowsHetenyi) {
  for (double bedding : {2000.0, 20000.0, 200000.0}) {
    Frame_Bar bar{1, 1, 2, E_MN, H_CM, -1, bedding};
    const double p = 100;
    rofa::Input input;
    rofa::Parse_Input(rofa_test::Engine_Input({{1, 0, 0, -1, 0, 0}, {2, L, 0, 0, 0, 0}}, {bar},
                                              {{"1 1 'G' 3.0 100.0"}}, 1),
                      input);
    const rofa::Picture_Result r = rofa_test::Analyse(input, 1);
    ASSERT_EQ(r.bars.size(), 1u);
    const double k = bedding * 1.0, lambda = std::pow(k / (4 * EI), 0.25), x = lambda * L;
    const double y = p * lambda / (2 * k) * (2 + std::cosh(x) + std::cos(x)) / (std::sinh(x) + std::sin(x));
    const double m = p / (4 * lambda) * (std::cosh(x) - std::cos(x)) / (std::sinh(x) + std::sin(x));
    const rofa::Station& mid = r.bars[0].stations[10];
    EXPECT_NEAR(mid.uz, y, 1e-6 * y) << bedding;
    EXPECT_NEAR(mid.m, -m, 1e-6 * m) << bedding;  // sagging under the load
    EXPECT_NEAR(mid.bedding, bedding * y, 1e-6 * bedding * y) << bedding;
  }
}

}  // namespace
