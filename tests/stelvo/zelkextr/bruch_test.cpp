// The ultimate strain plane in the direction of a target: load factors of
// pure compression, pure tension and bending worked by hand, an oblique case,
// the start failure states, the basis orthogonal to the target and the
// restored target utilisation.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_bruch.h"
#include "stelvo/zelkextr/xmasque_hybrid.h"
#include "stelvo/zelkextr/xmasque_operationen.h"
#include "tests/stelvo/zelkextr/bau.h"

namespace {

constexpr double PI = std::numbers::pi;
constexpr double FCD = 17500.0;                // strength of the concrete line
constexpr double FYD = 500000.0;               // yield stress of the steel line
constexpr double E_STAHL = 500000.0 / 2.381;   // per unit of strain in per mille

// Concrete rectangle 0.3 (y) by 0.5 (z) with bars in the given layers.
struct Balken {
  Bau b;
  Balken(double as_unten, double as_oben) {
    b.Rechteck(b.Linie("C30/37"), 0.0, 0.0, 0.3, 0.5);
    Spannungsdehnungslinie* s = b.Linie("BSt 500 S");
    b.Staebe(s, {{0.05, 0.05, as_unten / 2}, {0.25, 0.05, as_unten / 2}});
    if (as_oben > 0) b.Staebe(s, {{0.05, 0.45, as_oben / 2}, {0.25, 0.45, as_oben / 2}});
  }
};

double Kosinus(const Querschnitt_Schnittgroessen& a, const Querschnitt_Schnittgroessen& b) {
  const double ab = a.N * b.N + a.My * b.My + a.Mz * b.Mz + a.T * b.T;
  const double aa = std::sqrt(a.N * a.N + a.My * a.My + a.Mz * a.Mz + a.T * a.T);
  const double bb = std::sqrt(b.N * b.N + b.My * b.My + b.Mz * b.Mz + b.T * b.T);
  return ab / (aa * bb);
}

// Load factors by hand. Pure compression: uniform -2 per mille, concrete at
// its strength, bars at E * 2. Pure tension: bars yielding (concrete carries
// none). Bending with bottom bars only: the parabola-rectangle block
// 17/21 b x fcd at 99/238 x from the edge balances the yielding bars.
TEST(Bruchrichtung, LoadFactorsByHand) {
  const double As = 0.002, b = 0.3, d = 0.45;
  const double x = FYD * As / (17.0 / 21.0 * b * FCD);
  const double Mu = FYD * As * (d - 99.0 / 238.0 * x);
  struct Fall {
    const char* name;
    double as_oben;
    Querschnitt_Schnittgroessen ziel;  // about the origin
    double lambda;
  } faelle[] = {
      // force through the centroid (0.15, 0.25) of the symmetric section
      {"Druck", As, {-1.0, -0.25, 0.15, 0.0}, FCD * 0.15 + 2.0 * E_STAHL * 2 * As},
      {"Zug", As, {1.0, 0.25, -0.15, 0.0}, FYD * 2 * As},
      // top in compression: My = int sigma z dA < 0
      {"Biegung", 0.0, {0.0, -1.0, 0.0, 0.0}, Mu},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    Balken q(As, c.as_oben);
    Bruchzustand_Ergebnis r{};
    const Iterations_Vorgaben v{1e-6, 200};
    ASSERT_TRUE(Solve_Bruchzustand_Richtung(q.b.qs, &c.ziel, &v, 1.0, nullptr, 0.15, 0.25, &r, 0, 1.0));
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.lambda, c.lambda, 2e-4 * c.lambda);
    double u = 0.0;
    ASSERT_TRUE(Ausnutzung_Von(q.b.qs, r.ebene, &u));
    EXPECT_NEAR(u, 1.0, 1e-5);
    EXPECT_GT(Kosinus(r.R, c.ziel), 1.0 - 1e-9);
    EXPECT_EQ(r.ausnutzung, 1.0);
    EXPECT_EQ(r.ebene.t, 0.0);
  }
}

// Oblique bending with axial force and a target utilisation below 1: the
// plane reaches that utilisation with resultants parallel to the target;
// U* is restored afterwards and the T of the target is ignored with three
// unknowns.
TEST(Bruchrichtung, ObliqueCaseReachesTargetUtilisation) {
  Balken q(0.002, 0.002);
  Solver_Zustand().ziel_ausnutzung = 1.0;
  const Querschnitt_Schnittgroessen ziel{-500.0, 60.0 - 0.25 * 500.0, -30.0 + 0.15 * 500.0, 5.0};
  for (double U : {1.0, 0.6}) {
    Bruchzustand_Ergebnis r{};
    const Iterations_Vorgaben v{1e-6, 200};
    ASSERT_TRUE(Solve_Bruchzustand_Richtung(q.b.qs, &ziel, &v, 1.0, nullptr, 0.15, 0.25, &r, 0, U));
    double u = 0.0;
    ASSERT_TRUE(Ausnutzung_Von(q.b.qs, r.ebene, &u));
    EXPECT_NEAR(u, U, 1e-5);
    const Querschnitt_Schnittgroessen ohne_T{ziel.N, ziel.My, ziel.Mz, 0.0};
    EXPECT_GT(Kosinus(r.R, ohne_T), 1.0 - 1e-9);
    EXPECT_GT(r.lambda, 0.0);
    EXPECT_GE(r.ebene.alpha, 0.0);
    EXPECT_LT(r.ebene.alpha, 2 * PI);
    EXPECT_EQ(r.ebene.t, 0.0);
    EXPECT_EQ(Solver_Zustand().ziel_ausnutzung, 1.0);
    EXPECT_EQ(Solver_Zustand().qs, nullptr);
    // Started from its own answer (flag bit 0) the first evaluation meets the test.
    Bruchzustand_Ergebnis w = r;
    ASSERT_TRUE(Solve_Bruchzustand_Richtung(q.b.qs, &ziel, &v, 1.0, nullptr, 0.15, 0.25, &w, EBENE_START_GEGEBEN, U));
    EXPECT_EQ(w.auswertungen, 0);
    EXPECT_EQ(w.ebene.eps0, r.ebene.eps0);
  }
}

// With a group pre-strain the fourth unknown is fitted at the start and
// solved: the ultimate plane of a known plane's resultants points along them
// in all four components.
TEST(Bruchrichtung, FourUnknownsWithGroupPreStrain) {
  Bau b;
  Querschnittsgruppe* f = b.Rechteck(b.Linie("C30/37"), 0.0, 0.0, 0.3, 0.5);
  Querschnittsgruppe* s = b.Staebe(b.Linie("BSt 500 S"), {{0.05, 0.05, 0.0008}, {0.25, 0.05, 0.0008}});
  b.Gruppen_Vordehnung({{f, {0.0, 0.0, 0.0, VORDEHNUNG_AKTIV}}, {s, {-0.5, 0.0, 1.0, VORDEHNUNG_AKTIV}}});
  ASSERT_TRUE(Has_Gruppen_Vordehnung(b.qs));
  const Dehnungsebene p{PI / 2, -0.6, 3.0, 1.0};
  Querschnitt_Schnittgroessen ziel{};
  ASSERT_TRUE(Calc_Querschnitt_Resultants(b.qs, &p, 1.0, &ziel));
  ASSERT_NE(ziel.T, 0.0);
  Bruchzustand_Ergebnis r{};
  const Iterations_Vorgaben v{1e-6, 300};
  ASSERT_TRUE(Solve_Bruchzustand_Richtung(b.qs, &ziel, &v, 1.0, nullptr, 0.15, 0.25, &r, 0, 1.0));
  double u = 0.0;
  ASSERT_TRUE(Ausnutzung_Von(b.qs, r.ebene, &u));
  EXPECT_NEAR(u, 1.0, 1e-5);
  EXPECT_GT(Kosinus(r.R, ziel), 1.0 - 1e-9);
  EXPECT_NE(r.ebene.t, 0.0);
}

TEST(Bruchrichtung, StartStates) {
  Balken q(0.002, 0.002);
  struct Fall {
    Querschnitt_Schnittgroessen ziel;
    double d;
  } faelle[] = {
      {{-1.0, -0.25, 0.15, 0.0}, 1.0},   // pure compression
      {{1.0, 0.25, -0.15, 0.0}, 20.0},   // pure tension
      {{0.0, -1.0, 0.0, 0.0}, 16.0},     // pure bending
  };
  for (const Fall& c : faelle) {
    Bruchzustand s{9, 9};
    EXPECT_EQ(Find_Bruchzustand_Start(q.b.qs, &c.ziel, &s, 1.0, 0.15, 0.25), 1);
    EXPECT_EQ(s.d, c.d);
  }
  Bruchzustand s{};
  EXPECT_EQ(Find_Bruchzustand_Start(nullptr, &faelle[0].ziel, &s, 1.0, 0, 0), 0);
  EXPECT_EQ(Find_Bruchzustand_Start(q.b.qs, &faelle[0].ziel, nullptr, 1.0, 0, 0), 0);
}

TEST(Bruchrichtung, BasisOrthogonalToTarget) {
  // A zero target: the unit axes 2, 3 and 4.
  const double null[4] = {};
  Build_Ziel_Basis(null);
  const Loeser_Zustand& z = Solver_Zustand();
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(z.basis[k][i], i == k + 1 ? 1.0 : 0.0);
  // A general target: orthonormal and orthogonal to the target.
  const double t[4] = {3.0, -1.0, 2.0, 0.5};
  Build_Ziel_Basis(t);
  const double l = std::sqrt(9 + 1 + 4 + 0.25);
  for (int k = 0; k < 3; ++k) {
    double bt = 0.0;
    for (int i = 0; i < 4; ++i) bt += z.basis[k][i] * t[i] / l;
    EXPECT_NEAR(bt, 0.0, 1e-14);
    for (int m = 0; m < 3; ++m) {
      double bb = 0.0;
      for (int i = 0; i < 4; ++i) bb += z.basis[k][i] * z.basis[m][i];
      EXPECT_NEAR(bb, k == m ? 1.0 : 0.0, 1e-14);
    }
  }
  // The axis of N (largest component) is the one left out: b1 comes from axis 2.
  EXPECT_NEAR(z.basis[0][1], std::sqrt(1.0 - 1.0 / (l * l)), 1e-14);
}

TEST(Bruchrichtung, ZeroTargetAndMissingInput) {
  Balken q(0.002, 0.002);
  const Querschnitt_Schnittgroessen null{};
  Bruchzustand_Ergebnis r{};
  Solve_Bruchzustand_Richtung(q.b.qs, &null, nullptr, 1.0, nullptr, 0.15, 0.25, &r, 0, 1.0);
  EXPECT_EQ(r.lambda, LAST_UNBEGRENZT);
  r.status = 7;
  EXPECT_EQ(Solve_Bruchzustand_Richtung(nullptr, &null, nullptr, 1.0, nullptr, 0, 0, &r, 0, 1.0), 0);
  EXPECT_EQ(r.status, 1);
  // The load factor by hand: R = 2.5 T gives 2.5; a huge ratio is capped.
  EXPECT_DOUBLE_EQ(Lastfaktor({5, -2.5, 1, 0}, {2, -1, 0.4, 0}, 4), 2.5);
  EXPECT_EQ(Lastfaktor({1e12, 0, 0, 0}, {1e-3, 0, 0, 0}, 4), LAST_UNBEGRENZT);
}

// The design residual drives the reinforcement factor: half the bottom bars
// of the hand-worked bending case, marked variable, need the factor 2.
TEST(Bruchrichtung, DesignResidualFindsReinforcementFactor) {
  const double As = 0.002, b = 0.3, d = 0.45;
  const double x = FYD * As / (17.0 / 21.0 * b * FCD);
  const double Mu = FYD * As * (d - 99.0 / 238.0 * x);
  Bau q;
  q.Rechteck(q.Linie("C30/37"), 0.0, 0.0, 0.3, 0.5);
  Querschnittsgruppe* g = q.Staebe(q.Linie("BSt 500 S"), {{0.05, 0.05, As / 4}, {0.25, 0.05, As / 4}});
  g->variabel.variabel = 1;
  Loeser_Zustand& z = Solver_Zustand();
  const Loeser_Zustand vorher = z;
  z.qs = q.qs;
  z.ys = 0.15, z.zs = 0.25;
  for (double& s : z.S) s = 1.0 / Mu;
  z.ziel = Querschnitt_Schnittgroessen{0.0, -1.0, 0.0, 0.0};  // scaled: My = -Mu
  z.toleranz2 = 1e-16;
  z.gammaB = 1.0;
  z.omega_min = 0.5, z.omega_max = 4.0;
  z.ln_omega_min = std::log(0.1), z.ln_omega_max = std::log(10.0);
  // Start: top edge -3.0 and bars at +3.5 per mille (strain e0 + kz z), factor 1.5.
  const double kz = -6.5 / 0.45, e0 = 3.5 - kz * 0.05;
  double xs[4] = {-e0, 0.0, kz, std::log(1.5)};
  double f[4], J[16], wa[34];
  int maxfev = 400, info = 0, iter = 0;
  Solve_Hybrid_Jacobian(Residuum_Bemessung, 4, xs, f, J, 4, 1e-12, maxfev, info, wa, 34, iter);
  EXPECT_EQ(info, -1);  // the residual test was met
  EXPECT_NEAR(std::exp(xs[3]), 2.0, 1e-4);
  // The top edge at -3.5 per mille, as the block assumes.
  EXPECT_NEAR(-xs[0] + xs[2] * 0.5, -3.5, 1e-3);
  z = vorher;
}

}  // namespace
