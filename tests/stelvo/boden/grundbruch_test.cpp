// Bearing capacity to DIN 4017:2006 and the routines both editions share.
// Expected values: the closed formulas evaluated here, DIN 4017 table values,
// and hand calculations of the footings (noted beside each case).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stelvo/boden/grundbruch_intern.h"
#include "support/golden.h"
#include "tests/stelvo/boden/grundbruch_fixture.h"
#include "tests/stelvo/boden/nachweis_treiber.h"

namespace {

using zktest::GrundbruchTest;
constexpr double GRAD = 3.141592653589793 / 180.0;

void Nahe(double erwartet, double ist, const char *was, double rel = 1e-9) {
  EXPECT_NEAR(erwartet, ist, rel * std::max(1.0, std::fabs(erwartet))) << was;
}

TEST(GrundbruchBeiwerte, BasicFactorsFollowTheClosedFormulas) {
  for (double phi : {0.01, 5.0, 17.5, 30.0, 37.5, 45.0}) {
    const double p = phi * GRAD;
    const double N_d = std::pow(std::tan(3.141592653589793 / 4 + p / 2), 2) * std::exp(3.141592653589793 * std::tan(p));
    double c, d, b;
    Grundbruch_Grundwerte(phi, &c, &d, &b);
    Nahe(N_d, d, "N_d0", 1e-12);
    Nahe((N_d - 1) / std::tan(p), c, "N_c0", 1e-12);
    Nahe((N_d - 1) * std::tan(p), b, "N_b0", 1e-12);
  }
  // DIN 4017 at 30 degrees: 18.40, 30.14, 10.0 (10.05 before rounding).
  double c, d, b;
  Grundbruch_Grundwerte(30.0, &c, &d, &b);
  EXPECT_NEAR(18.40, d, 0.005);
  EXPECT_NEAR(30.14, c, 0.005);
  EXPECT_NEAR(10.0, b, 0.05);
  // At and near 0 (below 0.005 degrees): the constants, Prandtl's 2 + pi for N_c0.
  for (double phi : {0.0, 0.004, -3.0}) {
    Grundbruch_Grundwerte(phi, &c, &d, &b);
    EXPECT_EQ(5.141823357807939, c);
    EXPECT_EQ(1.0000897417471588, d);
    EXPECT_EQ(1.5662889645725642e-09, b);
    EXPECT_NEAR(2.0 + 3.141592653589793, c, 0.001);
  }
}

TEST(GrundbruchBeiwerte, ShapeFactors) {
  struct Fall {
    double a, b, phi, N_d, nu_c, nu_d, nu_b;
    const char *was;
  };
  const double s30 = 0.5;
  const Fall faelle[] = {
      {0.0, 2.0, 30.0, 18.4, 1.0, 1.0, 1.0, "strip"},
      {0.000009, 2.0, 30.0, 18.4, 1.0, 1.0, 1.0, "strip below the threshold"},
      {4.0, 2.0, 30.0, 18.4, (1.25 * 18.4 - 1) / 17.4, 1 + 0.5 * s30, 0.85, "rectangle b/a 0.5"},
      {0.00002, 0.00001, 30.0, 18.4, (1.25 * 18.4 - 1) / 17.4, 1.25, 0.85, "rectangle just above the threshold"},
      {4.0, 2.0, 0.0, 1.0, 1.1, 1.0, 0.85, "rectangle, phi 0: 1 + 0.2 b/a"},
      {4.0, 2.0, 0.000009, 1.0, 1.1, 1.0 + 0.5 * std::sin(0.000009 * GRAD), 0.85, "phi below the threshold"},
      {-1.0, 2.0, 30.0, 18.4, (1.5 * 18.4 - 1) / 17.4, 1.5, 0.7, "circle or square"},
      {-1.0, 2.0, 0.0, 1.0, 1.2, 1.0, 0.7, "circle or square, phi 0"},
  };
  for (const Fall &f : faelle) {
    double c, d, b;
    Calc_Formbeiwerte(&c, &d, &b, f.a, f.b, f.phi, f.N_d);
    Nahe(f.nu_c, c, f.was, 1e-12);
    Nahe(f.nu_d, d, f.was, 1e-12);
    Nahe(f.nu_b, b, f.was, 1e-12);
  }
  // phi of 0.004 degrees: above Calc_Formbeiwerte's threshold, so nu_c by the formula.
  double c, d, b;
  const double N_d = 1.0000897417471588;
  Calc_Formbeiwerte(&c, &d, &b, 4.0, 2.0, 0.004, N_d);
  Nahe(((1 + 0.5 * std::sin(0.004 * GRAD)) * N_d - 1) / (N_d - 1), c, "nu_c at 0.004", 1e-9);
}

TEST(GrundbruchBeiwerte, DepthFactors) {
  struct Fall {
    int ein;
    double t, b, g1, g2, p1, p2, c1, c2, d;
    const char *was;
  };
  const Fall faelle[] = {
      {1, 2.0, 0.5, 20, 20, 30, 30, 0, 0, 1.4, "x = 0.4"},
      {1, 10.0, 0.5, 20, 20, 30, 30, 0, 0, 2.5, "x = 2.0 >= 1.5"},
      {1, 7.4, 0.5, 20, 20, 30, 30, 0, 0, 1.0 + 0.148 / 0.1, "x = 1.48 < 1.5"},
      {0, 2.0, 0.5, 20, 20, 30, 30, 0, 0, 1.0, "switched off"},
      {1, 0.5, 0.5, 20, 20, 30, 30, 0, 0, 1.0, "t = b'"},
      {1, 0.504, 0.5, 20, 20, 30, 30, 0, 0, 1.0, "t - b' rounds to 0"},
      {1, 2.0, 0.5, 20, 21, 30, 30, 0, 0, 1.0, "heavier below"},
      {1, 2.0, 0.5, 20, 20, 30, 30.1, 0, 0, 1.0, "stronger friction below"},
      {1, 2.0, 0.5, 20, 20, 30, 30, 0, 5, 1.0, "more cohesion below"},
      {1, 2.0, 0.5, 20, 20.04, 30, 30.04, 5, 5.04, 1.4, "differences round to 0"},
  };
  for (const Fall &f : faelle)
    Nahe(f.d, Grundbruch_Tiefenbeiwert(f.ein, f.t, f.b, f.g1, f.g2, f.p1, f.p2, f.c1, f.c2), f.was, 1e-12);
}

TEST(GrundbruchBeiwerte, BaseInclinationCountsAgainstTheLoad) {
  struct Fall {
    double alpha, H, alpha_w;
  };
  const Fall faelle[] = {{10, 5, 0}, {10, -5, 10}, {10, 0, 0}, {-10, 0, 10}, {-10, 5, 10}, {-10, -5, 0}};
  for (const Fall &f : faelle) EXPECT_EQ(f.alpha_w, Grundbruch_Wirksame_Sohlneigung(f.alpha, f.H)) << f.alpha << " " << f.H;
  Nahe(std::exp(-0.045 * 10 * std::tan(30 * GRAD)), Grundbruch_Sohlneigungsbeiwert(10, 30), "xi");
  EXPECT_NEAR(0.77120, Grundbruch_Sohlneigungsbeiwert(10, 30), 0.00001);
  EXPECT_EQ(1.0, Grundbruch_Sohlneigungsbeiwert(0, 30));
}

TEST(GrundbruchBeiwerte, LoadInclinationFactors) {
  const double N = 18.401122218708668;  // N_d0 at 30 degrees
  struct Fall {
    double a, b, H_a, H_b, V, phi, c, i_c, i_d, i_b;
    int r;
    const char *was;
  };
  const double q = 0.8;
  const double w = 1 - std::sqrt(800.0) / 100;
  const Fall faelle[] = {
      {0, 2, 0, 20, 100, 30, 0, (q * q * N - 1) / (N - 1), q * q, q * q * q, 0, "strip: m = 2"},
      {4, 2, 0, -20, 100, 30, 0, (std::pow(q, 5.0 / 3) * N - 1) / (N - 1), std::pow(q, 5.0 / 3), std::pow(q, 8.0 / 3), 0,
       "rectangle, load along b': m_b = 5/3"},
      {4, 2, 20, 0, 100, 30, 0, (std::pow(q, 4.0 / 3) * N - 1) / (N - 1), std::pow(q, 4.0 / 3), std::pow(q, 7.0 / 3), 0,
       "rectangle, load along a': m_a = 4/3"},
      {4, 2, 20, 20, 100, 30, 0, (std::pow(w, 1.5) * N - 1) / (N - 1), std::pow(w, 1.5), std::pow(w, 2.5), 0,
       "rectangle, 45 degrees: m = 1.5, T = 28.28"},
      {0, 2, 0, 20, 100, 0, 0, 0, 0, 0, 0, "phi 0 and c 0"},
      {0, 2, 0, 10, 100, 0, 10, 0.5 * (1 + std::sqrt(0.5)), 1, 0, 0, "phi 0, T / (A c) = 0.5"},
      {4, 2, 0, 40, 100, 0.004, 10, 0.5 * (1 + std::sqrt(0.5)), 1, 0, 0, "phi 0.004 counts as 0; A_i = a' b'"},
      {0, 2, 0, 20, 100, 0, 10, 0.5, 1, 0, 0, "phi 0, T = A c"},
      {0, 2, 0, 120, 100, 30, 0, 0, 0, 0, 1, "T / V above 1"},
      {4, 2, 90, 90, 100, 30, 0, 0, 0, 0, 1, "resultant above V"},
      {0, 2, 0, 25, 100, 0, 10, 0, 0, 0, 1, "T above A c"},
  };
  for (const Fall &f : faelle) {
    double c, d, b;
    Grundbruch_Grundwerte(f.phi, &c, &d, &b);
    const int r = Grundbruch_Lastneigung_2006(f.a, f.b, f.H_a, f.H_b, f.V, f.phi, f.c, d, &c, &d, &b);
    EXPECT_EQ(f.r, r) << f.was;
    Nahe(f.i_c, c, f.was, 1e-12);
    Nahe(f.i_d, d, f.was, 1e-12);
    Nahe(f.i_b, b, f.was, 1e-12);
  }
}

class Grundbruchtiefe : public GrundbruchTest {};

TEST_F(Grundbruchtiefe, FrictionalAndCohesiveProfiles) {
  // Uniform phi 30, b' = 2, t = 1. Vertical: theta = 60 degrees,
  // d_s = 2 sin 60 e^(pi/3 tan 30) = 3.17055; converged at once.
  Uebernehmen();
  double phi_m;
  Nahe(2 * std::sin(60 * GRAD) * std::exp(60 * GRAD * std::tan(30 * GRAD)), Calc_Grundbruchtiefe(&phi_m, 2, 0, 100),
       "vertical");
  EXPECT_NEAR(3.17055, Calc_Grundbruchtiefe(&phi_m, 2, 0, 100), 0.00001);
  Nahe(30.0, phi_m, "phi_m");
  // Inclined, H / V = 0.2: k = 2.5, A = (1 - 1/3) 2.5, D = A^2 - 1/3,
  // theta = atan(A + sqrt D) - 30 degrees; d_s = 2.09153.
  EXPECT_NEAR(2.09153, Calc_Grundbruchtiefe(&phi_m, 2, 20, 100), 0.00001);
  EXPECT_NEAR(2.09153, Calc_Grundbruchtiefe(&phi_m, 2, -20, 100), 0.00001);

  // Purely cohesive: vertical theta = 45 degrees, d_s = b' sin 45; inclined
  // A = 0, D = -1, theta = -90 degrees: d_s = 0, the layer at the base.
  Schichten({{0.5, 18.0, 0.0, 5.0}, {20.0, 19.0, 0.0, 30.0}});
  Uebernehmen();
  Nahe(2 * std::sqrt(0.5), Calc_Grundbruchtiefe(&phi_m, 2, 0, 100), "cohesive vertical");
  EXPECT_EQ(0.0, phi_m);
  EXPECT_EQ(0.0, Calc_Grundbruchtiefe(&phi_m, 2, 30, 100));
  EXPECT_EQ(0.0, phi_m);
  EXPECT_EQ(19.0, Mean_Schicht_Wichte(0.0, 1.0));
}

TEST_F(Grundbruchtiefe, LayeredProfileConvergesOrStopsAtThePassLimit) {
  // Reference values of the damped iteration, worked independently.
  Schichten({{1.0, 20.0, 20.0, 0.0}, {2.0, 20.0, 20.0, 0.0}, {50.0, 20.0, 35.0, 0.0}});
  Uebernehmen();
  double phi_m;
  const double d_s = Calc_Grundbruchtiefe(&phi_m, 2, 0, 100);
  EXPECT_NEAR(2.5746039589020304, d_s, 1e-9);
  EXPECT_NEAR(23.34772241521999, phi_m, 1e-9);
  // The result is consistent: phi_m is the mean over [t, t + d_s].
  EXPECT_NEAR((2.0 * 20 + (d_s - 2.0) * 35) / d_s, phi_m, 1e-9);

  // A cohesive seam under the base that the inclined body keeps entering
  // and leaving: 200 passes, then the smallest angle met and its depth.
  Schichten({{1.0, 20.0, 30.0, 0.0}, {1.0, 20.0, 0.0, 10.0}, {50.0, 20.0, 40.0, 0.0}});
  Uebernehmen();
  EXPECT_NEAR(0.6021016455829994, Calc_Grundbruchtiefe(&phi_m, 2, 50, 100), 1e-9);
  EXPECT_EQ(0.0, phi_m);
}

TEST_F(Grundbruchtiefe, DeepBodyLengthensTheLastRow) {
  // phi 40, a table 3 m deep, t = 1, b' = 1 (2 b' still inside the table):
  // theta = 65 degrees, d_s = sin 65 e^(65 degrees tan 40) = 2.348 reaches
  // below it, so the row grows to t + d_s + 1.
  Schichten({{2.0, 20.0, 40.0, 0.0}});
  Uebernehmen();
  Build_Fundament_Schichttabelle(d.anzahl_schichten, d.schichten, 99.0, 3.0);
  ASSERT_EQ(1, Get_Fundament_Zustand()->anzahl_zeilen);
  double phi_m;
  const double d_s = std::sin(65 * GRAD) * std::exp(65 * GRAD * std::tan(40 * GRAD));
  Nahe(d_s, Calc_Grundbruchtiefe(&phi_m, 1, 0, 100), "d_s");
  Nahe(40.0, phi_m, "phi_m");
  Nahe(1.0 + d_s + 1.0, Get_Fundament_Zustand()->zeilen[0].dicke, "one metre below the body");
  // A later, shallower call sees the lengthened row and leaves it.
  Calc_Grundbruchtiefe(&phi_m, 0.5, 0, 100);
  Nahe(1.0 + d_s + 1.0, Get_Fundament_Zustand()->zeilen[0].dicke, "kept");
  // A deeper one lengthens it again.
  Calc_Grundbruchtiefe(&phi_m, 1.5, 0, 100);
  Nahe(1.0 + 1.5 * d_s + 1.0, Get_Fundament_Zustand()->zeilen[0].dicke, "lengthened again");
}

class Grundbruch2006 : public GrundbruchTest {};

TEST_F(Grundbruch2006, StripRectangleAndCircleByHand) {
  // Strip b = 2, t = 1, gamma 20, phi 30, c 0, partial factor 1.4.
  // Centric: R_n,k = 2 (20 * 2 * N_b0 + 20 * 1 * N_d0) = 1539.768;
  // eccentric (e = 0.2, b' = 1.6): 1.6 (20 * 1.6 N_b0 + 20 N_d0) = 1103.219.
  double erg[2];
  EXPECT_EQ(0, Lauf(nullptr, {Last(500), Last(500, 0, 100)}, erg, 1.4));
  Nahe(1539.7682965221888 / 1.4 / 700, erg[0], "centric");
  Nahe(1103.2188919739363 / 1.4 / 700, erg[1], "eccentric");
  EXPECT_EQ(1, Get_Massgebende_Kombination());
  char mu[32];
  std::snprintf(mu, sizeof mu, "\316b= %.2f", 700 / (1103.2188919739363 / 1.4));
  EXPECT_EQ((std::vector<std::string>{"\316bGrundbruch", "\316b\306\316\\max\316r\316b", mu}), Notizen(9));
  Nahe(700 / (1103.2188919739363 / 1.4), Register()->value, "register");
  EXPECT_STREQ("\306", Register()->symbol);
  EXPECT_TRUE(Notizen(1).empty());

  // Rectangle 3 x 2, M_x = 60 (s_y = 1.8), H_x = 30 along a' = 3:
  // nu_d = 1.3, nu_b = 0.82, m = m_a = 1.375, q = 0.95;
  // R_n,k = 5.4 (i_b nu_b N_b0 20 1.8 + 20 i_d N_d0 nu_d) = 3825.401.
  Reset();
  Rechteck(3.0, 2.0);
  EXPECT_EQ(0, Lauf(nullptr, {Last(600, 0, 60, 30)}, erg));
  Nahe(3825.4010042425643 / 1.4 / 600, erg[0], "rectangle");

  // Circle r = 1.5, centric: A' = 2.25 pi, a' = b' = 3, nu_d = 1.5, nu_b = 0.7.
  Reset();
  Kreis(1.5);
  EXPECT_EQ(0, Lauf(nullptr, {Last(600)}, erg));
  const double N_d = 18.401122218708668, N_b = 10.046542597173026;
  const double R = 2.25 * 3.141592653589793 * (0.7 * N_b * 20 * 3 + 20 * N_d * 1.5);
  Nahe(R / 1.4 / 600, erg[0], "circle");
}

TEST_F(Grundbruch2006, EveryShapeListsFiniteValues) {
  for (int form = 0; form < 4; ++form) {
    const std::string liste = Formenlauf(form);
    EXPECT_NE(std::string::npos, liste.find("Grundbruchwiderstand ausreichend")) << form;
    // Rectangle and polygon (by its equivalent rectangle) name the area a' b'.
    const bool flaeche = liste.find("R\316\\n,k\316r = a'\316/.\316rb'\316/.\316r(") != std::string::npos;
    EXPECT_EQ(form == 1 || form == 3, flaeche) << form;
  }
}

TEST_F(Grundbruch2006, FailuresAndSpecialCombinations) {
  // Over-inclined (T / V = 1.2), tension, no effective width (e = 1.2 > b/2),
  // and an ordinary combination that is still listed.
  double erg[4];
  std::vector<Sohlfugen_Last> l = {Last(500, 600), Last(500), Last(500, 0, 600), Last(500)};
  std::vector<Sohlfugen_Last> bem = l;
  bem[1].V = -10.0;
  std::vector<double> gamma(4, 1.4);
  std::vector<Kombination_Sicherheiten> s(4);
  const std::string liste = zktest::capture([&](FILE *f) {
    EXPECT_EQ(0, Nachweis_Grundbruch(f, 2, &d, 4, bem.data(), l.data(), s.data(), gamma.data(), &o, 1, erg));
  });
  EXPECT_EQ(0.0, erg[0]);
  EXPECT_EQ(0.0, erg[1]);  // no compression in the design load: not met
  EXPECT_EQ(0.0, erg[2]);
  Nahe(1539.7682965221888 / 1.4 / 500, erg[3], "ordinary");
  EXPECT_EQ(2, Get_Massgebende_Kombination());
  EXPECT_NE(std::string::npos, liste.find("\316bDie Ersatzbreite im Lastkollektiv 3 wird Null!"));
  EXPECT_NE(std::string::npos, liste.find("\316b\210 Nachweis kann nicht geführt werden."));
  EXPECT_EQ(std::string::npos, liste.find("nan"));
  EXPECT_EQ((std::vector<std::string>{"Der Grundbruchwiderstand konnte nicht ermittelt werden."}), Notizen(1));
  EXPECT_EQ(999.0, Register()->value);

  // Over-inclined alone: fails with mu 999; the first of equal largest governs.
  Reset();
  const Grundbruch_Rechnung r = Rechnung_2006({Last(500), Last(500, 600), Last(500, 700)});
  EXPECT_EQ(0.0, quotienten[1]);
  EXPECT_EQ(1, r.Massgebend());
  EXPECT_EQ(999.0, r.mu_max);
  EXPECT_FALSE(r.urteil.erfuellt);
  EXPECT_EQ("\306\316\\max\316r = \316b999.00 > 1.0  \316b\210 Grundbruchwiderstand überschritten", r.urteil.zeile);
  EXPECT_EQ("Der Grundbruchwiderstand ist überschritten.", r.urteil.notiz);
  EXPECT_TRUE(Notizen(1).empty());  // computing files nothing
  EXPECT_EQ(nullptr, Register());

  // No strength at all (phi 0, c 0): ratio 0, mu 999.
  Reset();
  Schichten({{20.0, 20.0, 0.0, 0.0}});
  const Grundbruch_Rechnung k = Rechnung_2006({Last(500)});
  EXPECT_EQ(0.0, quotienten[0]);
  EXPECT_EQ(999.0, k.mu_max);
  // The check files what it computed.
  EXPECT_EQ(0, Lauf(nullptr, {Last(500)}, erg, 1.0));
  EXPECT_EQ(0.0, erg[0]);
  EXPECT_EQ(0, Get_Massgebende_Kombination());
  EXPECT_EQ(999.0, Register()->value);
  EXPECT_EQ((std::vector<std::string>{k.urteil.notiz}), Notizen(1));
}

TEST_F(Grundbruch2006, EmptyLayerTableFailsWithAMessage) {
  d.schichten_gegeben = 0;
  double erg[2] = {5.0, 5.0};
  const std::string liste = zktest::capture([&](FILE *s) { EXPECT_EQ(1, Lauf(s, {Last(500), Last(600)}, erg)); });
  EXPECT_EQ(0.0, erg[0]);
  EXPECT_EQ(0.0, erg[1]);
  EXPECT_EQ(-1, Get_Massgebende_Kombination());
  EXPECT_NE(std::string::npos, liste.find("Nachweis der Grundbruchsicherheit"));
  EXPECT_NE(std::string::npos, liste.find("\316bFür den Nachweis sind keine Bodenschichten vorhanden!"));
  EXPECT_NE(std::string::npos, liste.find("\316b\210 Nachweis kann nicht geführt werden."));
  EXPECT_EQ((std::vector<std::string>{"Der Grundbruchwiderstand konnte nicht ermittelt werden."}), Notizen(1));
  EXPECT_EQ((std::vector<std::string>{"\316bGrundbruch", "\316b\306\316\\max\316r\316b", "\316b= 999.00"}), Notizen(9));
  EXPECT_EQ(999.0, Register()->value);
}

// Three strip combinations; the third governs.
const std::vector<Sohlfugen_Last> STREIFEN = {{500.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                                              {450.0, 0.0, 40.0, 90.0, 0.0, 0.0},
                                              {400.0, 0.0, -60.0, -120.0, 0.0, 0.0}};

TEST_F(Grundbruch2006, StripListsPlainAndWithDepthFactorsAndBaseInclination) {
  Schichten({{0.5, 18.0, 27.5, 2.0}, {0.5, 19.0, 30.0, 0.0}, {20.0, 20.0, 32.5, 0.0}});
  EXPECT_GOLDEN_IN("boden", "grundbruch_2006_streifen.oli", Ausfuehrung(STREIFEN, std::vector<Kombination_Sicherheiten>(3), 1.35));
  EXPECT_EQ(3, o.massgebend);
  // mu = 540 / (821.752 / 1.4) of the governing third combination.
  const std::vector<std::string> n9 = Notizen(9);
  ASSERT_EQ(6u, n9.size());  // the silent and the listed run
  EXPECT_EQ("\316b= 0.92", n9[5]);
  EXPECT_TRUE(Notizen(1).empty());
  Nahe(0.9199853407765983, Register()->value, "register", 1e-12);
  o.massgebend = 0;
  // Stronger soil beside the footing than below: d = 1 + 0.1 * 2.5 / b'.
  Schichten({{3.0, 20.0, 32.5, 2.0}, {20.0, 20.0, 30.0, 0.0}});
  d.einbindetiefe = 2.5;
  o.tiefenbeiwerte = 1;
  o.sohlneigung = 8.0;
  EXPECT_GOLDEN_IN("boden", "grundbruch_2006_streifen_tiefe_neigung.oli", Ausfuehrung(STREIFEN, std::vector<Kombination_Sicherheiten>(3), 1.35));
}

}  // namespace

// A wall pulled upward (V -9847 kN/m): the base carries no compression, so
// there is no bearing to check; the check is not met (ratio 0, mu 999) and
// says why, under either edition of the code, and whether the design or the
// characteristic load is the one without compression.
TEST_F(Grundbruch2006, NoCompressionInTheBaseIsNotMet) {
  for (int norm : {2, 0}) {
    for (bool bemessung : {true, false}) {
      SCOPED_TRACE(norm);
      SCOPED_TRACE(bemessung);
      Reset();
      d.norm = norm;
      std::vector<Sohlfugen_Last> l = {Last(500), Last(-9847.0, 30.0, 50.0)};
      std::vector<Sohlfugen_Last> bem = l;
      if (bemessung) l[1].V = 500.0;
      else bem[1].V = 500.0;
      std::vector<double> gamma(2, 1.4);
      std::vector<Kombination_Sicherheiten> s(2, Kombination_Sicherheiten{{2.0, 1.3, 1.3, 1.0, 1.0}});
      double erg[2];
      const std::string liste = zktest::capture([&](FILE *f) {
        Nachweis_Grundbruch(f, 2, &d, 2, bem.data(), l.data(), s.data(), gamma.data(), &o, 1, erg);
      });
      EXPECT_GT(erg[0], 1.0);
      EXPECT_EQ(0.0, erg[1]);
      EXPECT_NE(std::string::npos,
                liste.find("\316bDie Sohlfuge erhält im Lastkollektiv 2 keine Druckkraft (N = -9847.00)!"))
          << liste;
      EXPECT_NE(std::string::npos, liste.find("Nachweis kann nicht geführt werden."));
      EXPECT_EQ(std::string::npos, liste.find("ausreichend"));
    }
    // Listed alone as the governing combination 3 of a run: its own number;
    // the 1979 table shows its reference as not determined.
    Reset();
    o.massgebend = 3;
    const Sohlfugen_Last l = Last(-9847.0, 30.0, 50.0);
    const double gamma = 1.4;
    const Kombination_Sicherheiten s{{2.0, 1.3, 1.3, 1.0, 1.0}};
    double erg;
    const std::string liste =
        zktest::capture([&](FILE *f) { Nachweis_Grundbruch(f, 2, &d, 1, &l, &l, &s, &gamma, &o, 1, &erg); });
    o.massgebend = 0;
    EXPECT_NE(std::string::npos,
              liste.find("\316bDie Sohlfuge erhält im Lastkollektiv 3 keine Druckkraft (N = -9847.00)!"))
        << liste;
    EXPECT_EQ(std::string::npos, liste.find("?????"));
    if (norm == 0) EXPECT_NE(std::string::npos, liste.find("n.e.")) << liste;
  }
}

// The same soil (gamma 19, gamma' 9, phi 30) described as one layer ending
// 0.5 m below the base or 4 m below it, the water 0.9 m below the base: the
// lengthened short layer is submerged below the water as the long one is.
// Strip b = 2, t = 1: theta = 60 degrees, d_s = 2 sin 60 e^(60 degrees tan 30)
// = 3.170553; gamma_2 = (0.9 x 19 + 2.270553 x 9) / 3.170553 = 11.838622;
// R_n,k = 2 (11.838622 x 2 x N_b0 + 19 x 1 x N_d0) = 1174.9915 with
// N_d0 = 18.401122, N_b0 = 10.046543.
TEST_F(Grundbruch2006, WaterBelowTheLastDescribedLayer) {
  for (double dicke : {1.5, 5.0}) {
    Reset();
    Schichten({{dicke, 19.0, 30.0, 0.0}});
    d.schichten[0].gamma_auftrieb = 9.0;
    d.wassertiefe = 1.9;
    double erg[1];
    EXPECT_EQ(0, Lauf(nullptr, {Last(500)}, erg, 1.4));
    Nahe(1174.9915162464802 / 1.4 / 700, erg[0], dicke == 1.5 ? "short" : "long");
  }
}
