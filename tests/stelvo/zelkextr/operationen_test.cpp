// Resultant and strain-plane operations: the safety factor around its bends,
// the neutral axis, moves to local axes and back, tension and compression
// parts of a bent section, the stress of a line at the ends of its table,
// node extents and the resultants of failure states.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_gesetz.h"
#include "stelvo/zelkextr/xmasque_operationen.h"
#include "tests/stelvo/zelkextr/bau.h"

namespace {

constexpr double PI = std::numbers::pi;

TEST(Operationen, SafetyFactorAroundItsBends) {
  Bau b;
  b.Staebe(b.Linie("BSt 500 SA"), {{0.0, 0.0, 0.001}});
  for (auto [eps, soll] : {std::pair{5.0, 1.75}, {3.0, 1.75}, {1.5, 1.925}, {0.0, 2.1}, {-1.0, 2.1}}) {
    SCOPED_TRACE(eps);
    const Dehnungsebene e{0.0, eps, 0.0, 0.0};
    double g = 0;
    Dehnungsextreme x{};
    EXPECT_EQ(Calc_Sicherheitsbeiwert(b.qs, &e, 0.0, &g, nullptr), 1);
    EXPECT_NEAR(g, soll, 1e-15);
    EXPECT_EQ(Calc_Sicherheitsbeiwert(b.qs, &e, -1.0, &g, &x), 1);
    EXPECT_NEAR(g, soll, 1e-15);
    EXPECT_EQ(x.stahl_max, eps);
  }
  const Dehnungsebene e{0.0, 5.0, 0.0, 0.0};
  double g = 0;
  Dehnungsextreme x{};
  EXPECT_EQ(Calc_Sicherheitsbeiwert(b.qs, &e, 1.3, &g, &x), 1);  // a given factor is the answer
  EXPECT_EQ(g, 1.3);
  EXPECT_EQ(x.stahl_max, 5.0);
  EXPECT_EQ(Calc_Sicherheitsbeiwert(nullptr, &e, 1.4, &g, nullptr), 0);
  EXPECT_EQ(g, 1.4);
}

TEST(Operationen, NeutralAxis) {
  Bau b;
  struct Fall {
    double a, e0, k;
    double richtung, d;
  } faelle[] = {
      {0.5, -1.0, 2.0, 0.5 + PI / 2, 0.5},
      {-3.0, 1.0, 4.0, -3.0 + 2.5 * PI, -0.25},
      {-PI / 2, 0.0, 1.0, 0.0, 0.0},
      {0.0, 2.0, 0.0, PI / 2, 1e10},    // no curvature
      {0.0, 0.0, 0.0, PI / 2, 1e10},    // no curvature and no strain: no 0/0
      {1.0, 1.0, 1e-11, 1.0 + PI / 2, -1e10},
      {1.0, -1.0, 1e-11, 1.0 + PI / 2, 1e10},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.a);
    const Dehnungsebene e{f.a, f.e0, f.k, 0.0};
    double n[3];
    ASSERT_EQ(Calc_Nulllinie(b.qs, &e, n), 1);
    EXPECT_NEAR(n[0], f.richtung, 1e-15);
    EXPECT_NEAR(n[1], f.d * std::cos(f.a), 1e-15 * std::fabs(f.d));
    EXPECT_NEAR(n[2], f.d * std::sin(f.a), 1e-15 * std::fabs(f.d));
    double eps;
    Calc_Dehnung_Punkt(b.qs, &e, n[1], n[2], &eps);
    if (std::fabs(f.d) < 1e9) {
      EXPECT_NEAR(eps, 0.0, 1e-15);
    }
  }
  double n[3];
  EXPECT_EQ(Calc_Nulllinie(b.qs, nullptr, n), 0);
  const Dehnungsebene e{0.3, 1.0, 2.0, 9.0};
  double eps = 0;
  EXPECT_EQ(Calc_Dehnung_Punkt(nullptr, &e, 1.0, 2.0, &eps), 1);
  EXPECT_NEAR(eps, 1.0 + 2.0 * (std::cos(0.3) + 2.0 * std::sin(0.3)), 1e-15);
}

TEST(Operationen, LocalAndGlobalAreInverses) {
  const Querschnitt_Schnittgroessen r{10.0, 5.0, 3.0, 7.0};
  Querschnitt_Schnittgroessen l, g;
  // Moved to (1, 2): My = 5 - 2*10, Mz = 3 + 1*10; turned by 90 degrees.
  ASSERT_EQ(Resultants_To_Local(&r, 1.0, 2.0, PI / 2, &l, 0), 1);
  EXPECT_NEAR(l.My, 13.0, 1e-13);
  EXPECT_NEAR(l.Mz, 15.0, 1e-13);
  EXPECT_EQ(l.N, 10.0);
  EXPECT_EQ(l.T, 7.0);
  for (int flags : {0, 1}) {
    for (double winkel : {0.0, 0.4, -2.0}) {
      const Bezugssystem s{0.3, -1.2, winkel};
      ASSERT_EQ(Resultants_To_Local_Ref(&r, &s, &l, flags), 1);
      ASSERT_EQ(Resultants_To_Global_Ref(&l, &s, &g, flags), 1);
      EXPECT_NEAR(g.My, r.My, 1e-13);
      EXPECT_NEAR(g.Mz, r.Mz, 1e-13);
      EXPECT_EQ(g.N, r.N);
      Resultants_To_Global(&l, 0.3, -1.2, winkel, &l, flags);  // in place
      EXPECT_NEAR(l.My, r.My, 1e-13);
    }
  }
  // Flags 1 moves back: local with the inverse system equals global.
  Resultants_To_Local(&r, 0.3, -1.2, 0.4, &l, 1);
  Resultants_To_Global(&r, 0.3, -1.2, 0.4, &g, 0);
  EXPECT_NEAR(l.My, g.My, 1e-13);
  EXPECT_NEAR(l.Mz, g.Mz, 1e-13);
  EXPECT_EQ(Resultants_To_Local(nullptr, 0, 0, 0, &l, 0), 0);
  EXPECT_EQ(Resultants_To_Global_Ref(&r, nullptr, &l, 0), 0);
}

// Concrete 0.5 deep along y, 0.3 wide, compression zone 0.2 (edge -3.5), and
// a bar at y = 0.45 beyond its yield strain, sized to balance the block.
TEST(Operationen, TensionAndCompressionOfABentSection) {
  Bau b;
  b.Rechteck(b.Linie("B25"), 0, 0, 0.5, 0.3);
  const double C = 17.0 / 21.0 * 0.3 * 0.2 * 17500.0;
  b.Staebe(b.Linie("BSt 500 SA"), {{0.45, 0.1, C / 500000.0}});
  const Dehnungsebene e{0.0, -3.5, 17.5, 0.0};
  double o[6];
  ASSERT_EQ(Calc_Zug_Druck_Resultants(b.qs, &e, 1.0, o), 1);
  EXPECT_NEAR(o[0], C, 1e-12 * C);
  EXPECT_NEAR(o[1], 0.45, 1e-12);
  EXPECT_NEAR(o[2], 0.1, 1e-12);
  EXPECT_NEAR(o[3], -C, 1e-12 * C);
  EXPECT_NEAR(o[4], 99.0 / 238.0 * 0.2, 1e-12);
  EXPECT_NEAR(o[5], 0.15, 1e-12);
  // The laws are whole again afterwards.
  Querschnitt_Schnittgroessen r;
  Calc_Querschnitt_Resultants(b.qs, &e, 1.0, &r);
  EXPECT_NEAR(r.N, 0.0, 1e-9);
  EXPECT_EQ(Calc_Querschnitt_Resultants(b.qs, &e, 1.0, nullptr), 0);
  // No force: no point of action.
  const Dehnungsebene null{};
  ASSERT_EQ(Calc_Zug_Druck_Resultants(b.qs, &null, 1.0, o), 1);
  for (double v : o) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Calc_Zug_Druck_Resultants(b.qs, &e, 1.0, nullptr), 0);
}

TEST(Operationen, StressOfALineAtTheEndsOfItsTable) {
  const Spannungsdehnungslinie* b25 = Find_Standard_Spannungsdehnungslinie("B25");
  const Spannungsdehnungslinie* st = Find_Standard_Spannungsdehnungslinie("BSt 500 SA");
  double s = 9;
  for (auto [l, eps, soll] : {std::tuple{b25, -5.0, -17500.0}, {b25, -1.0, -13125.0}, {b25, 0.3, 0.0},
                              {st, 30.0, 500000.0}, {st, -30.0, -500000.0}, {st, 1e39, 0.0}}) {
    SCOPED_TRACE(eps);
    EXPECT_EQ(Calc_Spannung(l, eps, &s), 1);
    EXPECT_EQ(s, soll);
  }
  EXPECT_EQ(Calc_Spannung(nullptr, 1.0, &s), 0);
  EXPECT_EQ(s, 0.0);

  // The tangent reads the prepared table as it stands.
  Spannungsdehnungslinie* l = Clone_Spannungsdehnungslinie(b25);
  double sig = 7, et = 7;
  EXPECT_EQ(Calc_Spannung_Tangente(l, 2.0, -1.0, &sig, &et), 1);  // not prepared: nothing written
  EXPECT_EQ(sig, 7.0);
  Prepare_Spannungsdehnungslinie(l, nullptr);
  EXPECT_EQ(Calc_Spannung_Tangente(l, 2.0, -1.0, &sig, &et), 1);
  EXPECT_EQ(sig, -26250.0);
  EXPECT_EQ(et, 2.0 * -17500.0 * -0.5 * 2.0 * (1.0 - 0.5));
  EXPECT_EQ(Calc_Spannung_Tangente(l, 2.0, -5.0, &sig, &et), 1);
  EXPECT_EQ(sig, -35000.0);
  EXPECT_EQ(et, 0.0);
  sig = et = 7;
  EXPECT_EQ(Calc_Spannung_Tangente(l, 2.0, 1e39, &sig, &et), 1);  // beyond the last bound
  EXPECT_EQ(sig, 7.0);
  EXPECT_EQ(et, 7.0);
  EXPECT_EQ(Calc_Spannung_Tangente(l, 2.0, 0.5, &sig, &et), 1);  // empty segment
  EXPECT_EQ(sig, 0.0);
  EXPECT_EQ(et, 0.0);
  Free_Spannungsdehnungslinie(l);
}

TEST(Operationen, NodeExtentInBothCoordinateSets) {
  Bau b;
  double box[4] = {9, 9, 9, 9};
  ASSERT_EQ(Get_Knoten_Extent(b.qs, box, 0), 1);  // no nodes: untouched
  EXPECT_EQ(box[0], 9.0);
  b.Knoten(1.0, 2.0);
  b.Knoten(-1.0, 5.0);
  b.Knoten(3.0, 4.0);
  Set_Bezugssystem(b.qs, 1.0, 2.0, PI / 2, 0);
  Prepare_Querschnitt(b.qs, 0);
  ASSERT_EQ(Get_Knoten_Extent(b.qs, box, 0), 1);
  EXPECT_EQ(box[0], -1.0);
  EXPECT_EQ(box[1], 3.0);
  EXPECT_EQ(box[2], 2.0);
  EXPECT_EQ(box[3], 5.0);
  // Turned by 90 degrees about (1, 2): yT = z - 2, zT = -(y - 1).
  ASSERT_EQ(Get_Knoten_Extent(b.qs, box, 1), 1);
  EXPECT_NEAR(box[0], 0.0, 1e-15);
  EXPECT_NEAR(box[1], 3.0, 1e-15);
  EXPECT_NEAR(box[2], -2.0, 1e-15);
  EXPECT_NEAR(box[3], 2.0, 1e-15);
  EXPECT_EQ(Get_Knoten_Extent(nullptr, box, 0), 0);
}

TEST(Operationen, ResultantsOfFailureStates) {
  Bau b;
  b.Rechteck(b.Linie("B25"), 0, 0, 0.5, 0.3);
  b.Staebe(b.Linie("BSt 500 SA"), {{0.05, 0.15, 0.001}, {0.45, 0.15, 0.001}});
  Querschnitt_Schnittgroessen r;
  // Beyond 33: uniform eps_su; the concrete carries no tension.
  Bruchzustand z{0.0, 40};
  ASSERT_EQ(Calc_Bruchzustand_Resultants(b.qs, &z, 1.0, &r), 1);
  EXPECT_NEAR(r.N, 0.002 * 500000, 1e-9);
  EXPECT_NEAR(r.Mz, -0.001 * 500000 * 0.5, 1e-9);
  // Below 0: uniform eps_c2.
  z.d = -2;
  ASSERT_EQ(Calc_Bruchzustand_Resultants(b.qs, &z, 1.0, &r), 1);
  EXPECT_NEAR(r.N, -17500 * 0.15 - 0.002 * 200000 * 2.0, 1e-9);
  // Reinforcement factor on variable steel.
  const Gruppen_Variabel v{1, 1.0};
  Gruppen_Variabel alt;
  Swap_Gruppen_Variabel(&alt, Get_Querschnittsgruppe(b.qs, 1), &v);
  z.d = 40;
  ASSERT_EQ(Calc_Bruchzustand_Resultants(b.qs, &z, 3.0, &r), 1);
  EXPECT_NEAR(r.N, 3 * 0.002 * 500000, 1e-9);
  EXPECT_EQ(Calc_Bruchzustand_Resultants(b.qs, &z, 1.0, nullptr), 0);
  EXPECT_EQ(Calc_Bruchzustand_Resultants(nullptr, &z, 1.0, &r), 0);
  // Steel not beyond the compressed edge: zero plane, zero resultants.
  Bau c;
  c.Rechteck(c.Linie("B25"), 0, 0, 0.5, 0.3);
  c.Staebe(c.Linie("BSt 500 SA"), {{-0.1, 0.15, 0.001}});
  z.d = 10;
  ASSERT_EQ(Calc_Bruchzustand_Resultants(c.qs, &z, 1.0, &r), 1);
  EXPECT_EQ(r.N, 0.0);
  EXPECT_EQ(r.My, 0.0);
}

}  // namespace
