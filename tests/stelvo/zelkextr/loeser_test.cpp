// The strain plane for given forces: elastic planes worked by hand, known
// planes recovered from their own resultants (rectangle with bars, T-section
// with bars at an angle, group pre-strain with the fourth unknown), the
// scaling and tolerance settings, the start plane and the counters.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_loeser.h"
#include "stelvo/zelkextr/xmasque_operationen.h"
#include "tests/stelvo/zelkextr/bau.h"

namespace {

constexpr double PI = std::numbers::pi;
// Elastic modulus of the steel line per unit of strain (strains in per mille):
// yield stress 500000 at the yield strain 2.381.
constexpr double E_STAHL = 500000.0 / 2.381;

Querschnitt_Schnittgroessen Resultanten(Querschnitt* qs, Dehnungsebene e) {
  Querschnitt_Schnittgroessen r{};
  EXPECT_TRUE(Calc_Querschnitt_Resultants(qs, &e, 1.0, &r));
  return r;
}

double Dehnung(const Dehnungsebene& e, double y, double z) {
  return e.eps0 + e.kappa * (y * std::cos(e.alpha) + z * std::sin(e.alpha));
}

// A steel rectangle 0.2 (y) by 0.1 (z) centred at (0.3, 0.2) stays elastic:
// axial force gives the uniform strain N/(E A), a moment the curvature M/(E I).
TEST(Dehnungsebene, ElasticPlanesByHand) {
  Bau b;
  b.Rechteck(b.Linie("BSt 500 S"), 0.2, 0.15, 0.4, 0.25);
  const double A = 0.02, Iyy = 0.2 * 0.001 / 12.0, Izz = 0.1 * 0.008 / 12.0;
  struct Fall {
    double N, My, Mz;
    double eps_c, ky, kz;  // strain at the centroid, gradients along y and z
  };
  const double yc = 0.3, zc = 0.2;
  const Fall faelle[] = {
      {-3000.0, -3000.0 * zc, 3000.0 * yc, -3000.0 / (E_STAHL * A), 0.0, 0.0},  // force at the centroid
      {2000.0, 2000.0 * zc, -2000.0 * yc, 2000.0 / (E_STAHL * A), 0.0, 0.0},
      // moments about the centroid: My = E kz Iyy, Mz = -E ky Izz
      {0.0, 50.0, 0.0, 0.0, 0.0, 50.0 / (E_STAHL * Iyy)},
      {0.0, 0.0, -30.0, 0.0, 30.0 / (E_STAHL * Izz), 0.0},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(testing::Message() << c.N << " " << c.My << " " << c.Mz);
    // Moments of a centroidal moment case are given about the origin.
    const Querschnitt_Schnittgroessen ziel{c.N, c.My, c.Mz, 0.0};
    Dehnungsebene_Ergebnis r{};
    ASSERT_TRUE(Find_Dehnungsebene(b.qs, &ziel, nullptr, 1.0, &r, 0));
    EXPECT_EQ(r.status, 0);
    EXPECT_LE(r.residuum, 1e-4);
    const double tol = 1e-3 * (std::fabs(c.eps_c) + 0.1 * std::hypot(c.ky, c.kz)) + 1e-12;
    EXPECT_NEAR(Dehnung(r.ebene, yc, zc), c.eps_c, tol);
    EXPECT_NEAR(r.ebene.kappa * std::cos(r.ebene.alpha), c.ky, 10 * tol);
    EXPECT_NEAR(r.ebene.kappa * std::sin(r.ebene.alpha), c.kz, 10 * tol);
    EXPECT_GE(r.ebene.alpha, 0.0);
    EXPECT_LT(r.ebene.alpha, 2 * PI);
    EXPECT_EQ(r.ebene.t, 0.0);
  }
}

struct Bekannt {
  const char* name;
  Dehnungsebene ebene;
};

// Cracked concrete with yielding bars: the plane is recovered from its own
// resultants, within the tolerance of the residual test.
TEST(Dehnungsebene, RecoversKnownPlanes) {
  const Bekannt planes[] = {
      {"gerade Biegung", {PI / 2, -1.0, 8.0, 0.0}},
      {"schief", {PI / 2 + 0.4, -0.8, 6.0, 0.0}},
      {"Richtung unter 0", {-PI / 2 + 0.3, 0.3, 7.0, 0.0}},  // comes back in [0, 2 pi)
  };
  for (int form = 0; form < 2; ++form) {
    Bau b;
    Spannungsdehnungslinie* beton = b.Linie("C30/37");
    Spannungsdehnungslinie* stahl = b.Linie("BSt 500 S");
    if (form == 0) {
      b.Rechteck(beton, 0.0, 0.0, 0.3, 0.5);
      b.Staebe(stahl, {{0.05, 0.05, 0.0005}, {0.25, 0.05, 0.0005}, {0.05, 0.45, 0.0003}, {0.25, 0.45, 0.0003}});
    } else {
      b.Polygon(beton, {{0, 0}, {0.3, 0}, {0.3, 0.4}, {0.6, 0.4}, {0.6, 0.55}, {-0.3, 0.55}, {-0.3, 0.4}, {0, 0.4}});
      Querschnittsgruppe* s = b.Staebe(stahl, {{0.05, 0.05, 0.0006}, {0.25, 0.05, 0.0006}, {0.15, 0.5, 0.0004}});
      (void)s;
      Set_Bezugssystem(b.qs, 0.05, 0.1, 0.35, 0);  // the bars stand at an angle to the axes
    }
    for (const Bekannt& p : planes) {
      SCOPED_TRACE(testing::Message() << "form " << form << " " << p.name);
      const Querschnitt_Schnittgroessen ziel = Resultanten(b.qs, p.ebene);
      Dehnungsebene_Ergebnis r{};
      const Iterations_Vorgaben v{1e-8, 200};
      ASSERT_TRUE(Find_Dehnungsebene(b.qs, &ziel, &v, 1.0, &r, 0));
      double a = p.ebene.alpha;
      if (a < 0) a += 2 * PI;
      EXPECT_NEAR(r.ebene.alpha, a, 1e-5);
      EXPECT_NEAR(r.ebene.eps0, p.ebene.eps0, 1e-5);
      EXPECT_NEAR(r.ebene.kappa, p.ebene.kappa, 1e-5);
      EXPECT_EQ(Solver_Zustand().qs, nullptr);  // the state is cleared after the solve
    }
  }
}

// With an active group pre-strain the fourth unknown t is solved for too.
TEST(Dehnungsebene, RecoversGroupPreStrainFactor) {
  Bau b;
  Querschnittsgruppe* f = b.Rechteck(b.Linie("C30/37"), 0.0, 0.0, 0.3, 0.5);
  Querschnittsgruppe* s = b.Staebe(b.Linie("BSt 500 S"), {{0.05, 0.05, 0.0008}, {0.25, 0.05, 0.0008}});
  b.Gruppen_Vordehnung({{f, {0.0, 0.0, 0.0, VORDEHNUNG_AKTIV}}, {s, {-0.5, 0.0, 1.0, VORDEHNUNG_AKTIV}}});
  ASSERT_TRUE(Has_Gruppen_Vordehnung(b.qs));
  const Dehnungsebene p{PI / 2, -0.9, 5.0, 1.5};
  const Querschnitt_Schnittgroessen ziel = Resultanten(b.qs, p);
  Dehnungsebene_Ergebnis r{};
  const Iterations_Vorgaben v{1e-8, 200};
  ASSERT_TRUE(Find_Dehnungsebene(b.qs, &ziel, &v, 1.0, &r, 0));
  EXPECT_NEAR(r.ebene.t, 1.5, 1e-5);
  EXPECT_NEAR(r.ebene.eps0, -0.9, 1e-5);
  EXPECT_NEAR(r.ebene.kappa, 5.0, 1e-5);
}

TEST(Dehnungsebene, SettingsAndScaling) {
  Bau b;
  b.Rechteck(b.Linie("BSt 500 S"), 0.0, 0.0, 0.2, 0.1);
  Dehnungsebene_Ergebnis r{};
  // A zero target keeps the scale factors at 1 and is met by the zero plane.
  const Querschnitt_Schnittgroessen null{};
  const Iterations_Vorgaben v{1e-6, 100};
  EXPECT_TRUE(Find_Dehnungsebene(b.qs, &null, &v, 1.0, &r, 0));
  for (double s : Solver_Zustand().S) EXPECT_EQ(s, 1.0);
  EXPECT_DOUBLE_EQ(Solver_Zustand().toleranz2, 1e-12);
  EXPECT_LE(std::fabs(Resultanten(b.qs, r.ebene).N), 1e-6);
  // A nonzero target: the scaled target has length 1 with the weights 1/A and
  // 1/sqrt(I1^2 + I2^2) (A = 0.02; I1 = 0.1^3 * 0.2 / 12, I2 = 0.2^3 * 0.1 / 12).
  const Querschnitt_Schnittgroessen ziel{-1000.0, 0.0, 0.0, 0.0};
  EXPECT_TRUE(Find_Dehnungsebene(b.qs, &ziel, nullptr, 1.0, &r, 0));
  EXPECT_DOUBLE_EQ(Solver_Zustand().toleranz2, 1e-8);
  const double wN = 1 / 0.02, I1 = 0.001 * 0.2 / 12, I2 = 0.008 * 0.1 / 12;
  const double wM = 1 / std::hypot(I1, I2);
  // N = -1000 at the origin is a moment about the centroid (0.1, 0.05).
  const double My = 0.05 * 1000.0, Mz = -0.1 * 1000.0;
  const double D = wN * 1e6 + wM * (My * My + Mz * Mz);
  EXPECT_NEAR(Solver_Zustand().S[0], std::sqrt(wN / D), 1e-12 * std::sqrt(wN / D));
  EXPECT_NEAR(Solver_Zustand().S[1], std::sqrt(wM / D), 1e-12 * std::sqrt(wM / D));
}

TEST(Dehnungsebene, StartPlane) {
  Bau b;
  b.Rechteck(b.Linie("BSt 500 S"), 0.0, 0.0, 0.2, 0.1);
  Solver_Zustand().qs = b.qs;
  Dehnungsebene e{9, 9, 9, 9};
  // Pure axial force about the centroid (0.1, 0.05): no curvature, strain -0.0001.
  const Querschnitt_Schnittgroessen axial{-100.0, -100.0 * 0.05, 100.0 * 0.1, 0.0};
  Calc_Startebene(&axial, &e);
  EXPECT_EQ(e.kappa, 0.0);
  EXPECT_EQ(e.alpha, 0.0);
  EXPECT_DOUBLE_EQ(e.eps0, -0.0001);
  // A moment My about the principal axis y: a = atan2(0, c1) = 0 for My > 0,
  // k = 0.01/sqrt(v) with v = sqrt(I1^2 + I2^2)/A; strain -0.0001 at the centroid.
  const Querschnitt_Schnittgroessen biegung{0.0, 10.0, 0.0, 0.0};
  Calc_Startebene(&biegung, &e);
  const double I1 = 0.001 * 0.2 / 12, I2 = 0.008 * 0.1 / 12, v = std::hypot(I1, I2) / 0.02;
  EXPECT_NEAR(e.alpha, 0.0, 1e-12);
  EXPECT_NEAR(e.kappa, 0.01 / std::sqrt(v), 1e-12);
  EXPECT_NEAR(Dehnung(e, 0.1, 0.05), -0.0001, 1e-15);
  Solver_Zustand().qs = nullptr;
}

TEST(Dehnungsebene, GivenStartPlaneAndCounters) {
  Bau b;
  b.Rechteck(b.Linie("C30/37"), 0.0, 0.0, 0.3, 0.5);
  b.Staebe(b.Linie("BSt 500 S"), {{0.05, 0.05, 0.0005}, {0.25, 0.05, 0.0005}});
  const Dehnungsebene p{PI / 2, -1.0, 8.0, 0.7};
  const Querschnitt_Schnittgroessen ziel = Resultanten(b.qs, p);
  // The exact plane as the start plane meets the test at the first evaluation;
  // t is 0 without the fourth unknown.
  Dehnungsebene_Ergebnis r{};
  r.ebene = p;
  const int vorher = Set_Solver_Zaehlung(1);
  Reset_Solver_Zaehler();
  EXPECT_TRUE(Find_Dehnungsebene(b.qs, &ziel, nullptr, 1.0, &r, EBENE_START_GEGEBEN));
  EXPECT_EQ(r.ebene.eps0, p.eps0);
  EXPECT_EQ(r.ebene.kappa, p.kappa);
  EXPECT_EQ(r.ebene.t, 0.0);
  EXPECT_EQ(r.auswertungen, 0);
  int res = -1, jac = -1;
  Get_Solver_Zaehler(&res, &jac);
  EXPECT_EQ(res, 1);
  EXPECT_EQ(jac, 0);
  // From its own start plane the solve needs Jacobians and more residuals.
  EXPECT_TRUE(Find_Dehnungsebene(b.qs, &ziel, nullptr, 1.0, &r, 0));
  Get_Solver_Zaehler(&res, &jac);
  EXPECT_GT(res, 2);
  EXPECT_GT(jac, 0);
  // Counting off: the counters stand still.
  EXPECT_EQ(Set_Solver_Zaehlung(0), 1);
  Find_Dehnungsebene(b.qs, &ziel, nullptr, 1.0, &r, 0);
  int res2 = -1;
  Get_Solver_Zaehler(&res2, nullptr);
  EXPECT_EQ(res2, res);
  Reset_Solver_Zaehler();
  Get_Solver_Zaehler(&res, &jac);
  EXPECT_EQ(res + jac, 0);
  Set_Solver_Zaehlung(vorher);
}

// A target beyond the section's capacity fails with a nonzero status.
TEST(Dehnungsebene, TargetBeyondCapacityFails) {
  Bau b;
  b.Rechteck(b.Linie("C30/37"), 0.0, 0.0, 0.3, 0.5);
  const Querschnitt_Schnittgroessen ziel{-1e7, -1e7 * 0.25, 1e7 * 0.15, 0.0};
  Dehnungsebene_Ergebnis r{};
  EXPECT_FALSE(Find_Dehnungsebene(b.qs, &ziel, nullptr, 1.0, &r, 0));
  EXPECT_GT(r.status, 1);
  EXPECT_GT(r.residuum, 1e-4);
  EXPECT_EQ(Solver_Zustand().qs, nullptr);
}

}  // namespace
