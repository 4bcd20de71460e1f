// Resultants and tangent of a whole section: the parabola-rectangle block, the
// tangent against central differences with every kind of group and both
// kinds of pre-strain, the component weights, the reinforcement factor, an
// unknown group kind, linked lines and the pre-strain scale.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_resultanten.h"
#include "tests/stelvo/zelkextr/bau.h"

namespace {

constexpr double PI = std::numbers::pi;

Querschnitt_Schnittgroessen Resultanten(Querschnitt* qs, Dehnungsebene e, double x = 1.0, int* ok = nullptr) {
  Querschnitt_Schnittgroessen r{};
  const int res = Calc_Querschnitt_Schnittgroessen(qs, &e, x, &r);
  if (ok) *ok = res;
  return r;
}

// Fully developed compression zone of depth x = 0.2 on a rectangle 0.5 deep
// (along y) and 0.3 wide, edge strain -3.5, strength 17500: the block holds
// 17/21 b x fcd with its centre at 99/238 x from the edge.
TEST(Resultanten, ParabolaRectangleBlock) {
  Bau b;
  b.Rechteck(b.Linie("B25"), 0, 0, 0.5, 0.3);
  const double x = 0.2, N = -17.0 / 21.0 * 0.3 * x * 17500.0, a = 99.0 / 238.0 * x;
  const Querschnitt_Schnittgroessen r = Resultanten(b.qs, {0.0, -3.5, 3.5 / x, 0.0});
  EXPECT_NEAR(r.N, N, 1e-12 * std::fabs(N));
  EXPECT_NEAR(-r.Mz / r.N, a, 1e-12);
  EXPECT_NEAR(r.My / r.N, 0.15, 1e-12);
  // The same section turned: the zone measured along z.
  Bau c;
  c.Rechteck(c.Linie("B25"), 0, 0, 0.3, 0.5);
  const Querschnitt_Schnittgroessen s = Resultanten(c.qs, {PI / 2, -3.5, 3.5 / x, 0.0});
  EXPECT_NEAR(s.N, N, 1e-12 * std::fabs(N));
  EXPECT_NEAR(s.My / s.N, a, 1e-12);
  EXPECT_NEAR(-s.Mz / s.N, 0.15, 1e-12);
}

// One section with every kind of group, a line pre-strain and a group
// pre-strain plane in effect.
struct Gemischt : Bau {
  Querschnittsgruppe* flaeche;
  Querschnittsgruppe* staebe;
  // teile: 1 the wall, 2 the circle, 4 no area, 8 no bars, 16 the group planes.
  explicit Gemischt(int teile = 0xff) {
    Spannungsdehnungslinie* beton = Linie("B25");
    Spannungsdehnungslinie* stahl = Linie("BSt 500 SA");
    Spannungsdehnungslinie* vorgespannt = Linie("BSt 500 SA");
    Gesetzwerte w = vorgespannt->werte;
    w.epsV = 0.8;
    w.kappaV = 1.5;
    w.alphaV = 0.4;
    Set_Spannungsdehnungslinie_Werte(qs, vorgespannt, &w);
    flaeche = (teile & 4) ? nullptr : Polygon(beton, {{0, 0}, {0.4, 0}, {0.4, 0.6}, {0.1, 0.7}, {0, 0.6}});
    staebe = (teile & 8) ? nullptr : Staebe(stahl, {{0.05, 0.05, 0.002}, {0.35, 0.05, 0.002}, {0.2, 0.65, 0.001}});
    if (teile & 1) Waende(vorgespannt, {{0.02, 0.3, 0.38, 0.35, 0.004}});
    if (teile & 2) Kreisflaeche(beton, 0.2, 0.3, 0.08);
    if (!(teile & 16)) return;
    Set_Kontext_Flags(KONTEXT_GRUPPEN_VORDEHNUNG);
    const Gesetzoptionen opt{GESETZ_GRUPPEN_VORDEHNUNG, 0.0};
    Set_Gesetzoptionen(qs, &opt);
    const Vordehnungsebene gf{0.3, -1.0, 2.0, VORDEHNUNG_AKTIV}, gs{-0.5, 3.0, 1.0, VORDEHNUNG_AKTIV};
    Set_Gruppe_Vordehnung(flaeche, &gf);
    Set_Gruppe_Vordehnung(staebe, &gs);
    Set_Bezugssystem(qs, 0.1, 0.2, 0.3, 0);
  }
};

// Resultants as a function of the Cartesian parameters (e0, ky, kz, t).
Querschnitt_Schnittgroessen Kartesisch(Querschnitt* qs, const double p[4]) {
  const Dehnungsebene_Kartesisch k{p[0], p[1], p[2], p[3]};
  Dehnungsebene e;
  Kartesisch_To_Dehnungsebene(&k, &e);
  return Resultanten(qs, e);
}

// The whole section, and the circle alone: its curved pieces are integrated
// by a five-point rule over the angle, whose error moves with the cuts.
class Tangente : public testing::TestWithParam<std::pair<int, double>> {};
INSTANTIATE_TEST_SUITE_P(Resultanten, Tangente,
                         testing::Values(std::pair{0xff, 2e-5}, std::pair{2 | 4 | 8 | 16, 1e-3}));
TEST_P(Tangente, AgreesWithCentralDifferences) {
  Gemischt b(GetParam().first);
  const Dehnungsebene ebenen[] = {{0.0, -1.2, 4.0, 0.0}, {0.7, -0.8, 6.0, 0.3}, {1.1, -0.6, 0.0, 0.2}, {2.5, 0.5, 9.0, -0.4},
                                  {4.0, -1.5, 3.0, 0.6}};
  for (const Dehnungsebene& e : ebenen) {
    SCOPED_TRACE(e.alpha);
    Querschnitt_Tangente t{};
    ASSERT_EQ(Calc_Querschnitt_Tangente(b.qs, &e, 1.0, &t), 1);
    const Querschnitt_Schnittgroessen r = Resultanten(b.qs, e);
    EXPECT_NEAR(t.R.N, r.N, 1e-9 * std::fabs(r.N));
    EXPECT_NEAR(t.R.T, r.T, 1e-9 * std::fabs(r.T));
    // The line's pre-strain stays with the section whatever the plane's direction.
    if (e.kappa == 0.0) {
      EXPECT_NEAR(Resultanten(b.qs, {0.0, e.eps0, 0.0, e.t}).N, r.N, 1e-9 * std::fabs(r.N));
    }
    
    Dehnungsebene_Kartesisch k;
    Dehnungsebene_To_Kartesisch(&e, &k);
    const double p0[4] = {k.eps0, k.ky, k.kz, k.t};
    double groesste = 0;
    for (auto& zeile : t.D)
      for (double d : zeile) groesste = std::fmax(groesste, std::fabs(d));
    for (int p = 0; p < 4; ++p) {
      const double h = 1e-5;
      double plus[4] = {p0[0], p0[1], p0[2], p0[3]}, minus[4] = {p0[0], p0[1], p0[2], p0[3]};
      plus[p] += h;
      minus[p] -= h;
      const Querschnitt_Schnittgroessen a = Kartesisch(b.qs, plus), c = Kartesisch(b.qs, minus);
      const double dR[4] = {(a.N - c.N) / (2 * h), (a.My - c.My) / (2 * h), (a.Mz - c.Mz) / (2 * h),
                            (a.T - c.T) / (2 * h)};
      for (int r2 = 0; r2 < 4; ++r2) EXPECT_NEAR(t.D[p][r2], dR[r2], GetParam().second * groesste) << p << " " << r2;
    }
  }
}

TEST(Resultanten, ComponentWeights) {
  Gemischt b;
  const Dehnungsebene e{0.7, -0.8, 6.0, 0.3};
  Querschnitt_Tangente ohne{}, mit{};
  Calc_Querschnitt_Tangente(b.qs, &e, 1.0, &ohne);
  const Querschnitt_Schnittgroessen w{2.0, 0.5, 0.0, 3.0};
  Set_Komponenten_Gewichte(&w);
  Calc_Querschnitt_Tangente(b.qs, &e, 1.0, &mit);
  const double wr[4] = {2.0, 0.5, 0.0, 3.0};
  const int konj[4] = {0, 2, 1, 3};  // e0-N, ky-Mz, kz-My, t-T
  const double* R0 = &ohne.R.N;
  const double* R1 = &mit.R.N;
  for (int r = 0; r < 4; ++r) EXPECT_DOUBLE_EQ(R1[r], R0[r] * wr[r]);
  for (int p = 0; p < 4; ++p)
    for (int r = 0; r < 4; ++r) {
      // The row of ky has the weight 0 of Mz: 1e-6 on its own diagonal.
      const double soll = (p == 1 && r == 2) ? 1e-6 : ohne.D[p][r] * wr[r] * wr[konj[p]];
      EXPECT_DOUBLE_EQ(mit.D[p][r], soll) << p << " " << r;
    }
  EXPECT_EQ(mit.R.Mz, 0.0);
}

TEST(Resultanten, ReinforcementFactorScalesVariableSteelOnly) {
  Bau b;
  Querschnittsgruppe* beton = b.Rechteck(b.Linie("B25"), 0, 0, 0.3, 0.5);
  Querschnittsgruppe* stahl = b.Staebe(b.Linie("BSt 500 SA"), {{0.1, 0.1, 0.01}});
  const Dehnungsebene e{0.0, -1.0, 0.0, 0.0};
  const double nc = -13125.0 * 0.15, ns = -200000.0 * 0.01;
  EXPECT_NEAR(Resultanten(b.qs, e, 2.0).N, nc + ns, 1e-9);  // nothing marked variable
  const Gruppen_Variabel v{1, 1.0};
  Gruppen_Variabel alt;
  Swap_Gruppen_Variabel(&alt, beton, &v);
  Swap_Gruppen_Variabel(&alt, stahl, &v);
  EXPECT_NEAR(Resultanten(b.qs, e, 2.0).N, nc + 2 * ns, 1e-9);
  EXPECT_NEAR(Resultanten(b.qs, e, 0.0).N, nc, 1e-9);
  const Gruppen_Variabel halb{1, 0.5};
  Swap_Gruppen_Variabel(&alt, beton, &halb);
  EXPECT_NEAR(Resultanten(b.qs, e, 1.0).N, 0.5 * nc + ns, 1e-9);
}

TEST(Resultanten, UnknownKindFailsAndTheOthersAreSummed) {
  Bau b;
  b.Rechteck(b.Linie("B25"), 0, 0, 0.3, 0.5);
  Querschnittsgruppe* fremd = b.Staebe(b.Linie("BSt 500 SA"), {{0.1, 0.1, 0.01}});
  fremd->art = 7;
  int ok = 1;
  const Querschnitt_Schnittgroessen r = Resultanten(b.qs, {0.0, -1.0, 0.0, 0.0}, 1.0, &ok);
  EXPECT_EQ(ok, 0);
  EXPECT_NEAR(r.N, -13125.0 * 0.15, 1e-9);
  Querschnitt_Tangente t{};
  const Dehnungsebene e{0.0, -1.0, 0.0, 0.0};
  EXPECT_EQ(Calc_Querschnitt_Tangente(b.qs, &e, 1.0, &t), 0);
  EXPECT_NEAR(t.R.N, -13125.0 * 0.15, 1e-9);
  fremd->art = Punktgruppe;
  // Missing arguments.
  Querschnitt_Schnittgroessen z{1, 1, 1, 1};
  EXPECT_EQ(Calc_Querschnitt_Schnittgroessen(nullptr, &e, 1.0, &z), 0);
  EXPECT_EQ(z.N, 0.0);
  EXPECT_EQ(Calc_Querschnitt_Schnittgroessen(b.qs, nullptr, 1.0, &z), 0);
  EXPECT_EQ(Calc_Querschnitt_Tangente(b.qs, &e, 1.0, nullptr), 0);
}

TEST(Resultanten, LinkedLines) {
  Bau b;
  Spannungsdehnungslinie* l = b.Linie("BSt 500 SA");
  Spannungsdehnungslinie* kopie = b.Linie("BSt 500 SA");
  b.Staebe(l, {{0.1, 0.2, 0.01}, {0.3, 0.2, 0.02}});
  const Dehnungsebene e{0.3, -0.5, 4.0, 0.0};
  const Querschnitt_Schnittgroessen allein = Resultanten(b.qs, e);
  EXPECT_NE(allein.N, 0.0);
  // A link with the same law and the factor -1 cancels the line.
  Set_Spannungsdehnungslinie_Bezug(l, kopie, -1.0);
  const Querschnitt_Schnittgroessen null = Resultanten(b.qs, e);
  EXPECT_NEAR(null.N, 0.0, 1e-9);
  EXPECT_NEAR(null.My, 0.0, 1e-9);
  EXPECT_NEAR(null.Mz, 0.0, 1e-9);
  // A factor 0.5 adds half of it.
  Set_Spannungsdehnungslinie_Bezug(l, kopie, 0.5);
  EXPECT_NEAR(Resultanten(b.qs, e).N, 1.5 * allein.N, 1e-9);
  // A line that refers to itself is integrated once.
  Set_Spannungsdehnungslinie_Bezug(l, l, 1.0);
  EXPECT_NEAR(Resultanten(b.qs, e).N, allein.N, 1e-9);
  Set_Spannungsdehnungslinie_Bezug(l, nullptr, -1.0);
}

TEST(Resultanten, PreStrainScaleAndGroupPlaneWithoutT) {
  Bau b;
  Spannungsdehnungslinie* l = b.Linie("BSt 500 SA");
  Querschnittsgruppe* g = b.Staebe(l, {{0.1, 0.2, 0.01}, {0.3, 0.5, 0.02}});
  auto setze = [&](double epsV, double kappaV) {
    Gesetzwerte w = l->werte;
    w.epsV = epsV;
    w.kappaV = kappaV;
    w.alphaV = 1.0;
    Set_Spannungsdehnungslinie_Werte(b.qs, l, &w);
  };
  const Dehnungsebene e{0.2, -0.5, 3.0, 0.0};
  setze(1.0, 2.0);
  Set_Vordehnungs_Skalierung(0.5);
  const Querschnitt_Schnittgroessen halb_skaliert = Resultanten(b.qs, e);
  Set_Vordehnungs_Skalierung(1.0);
  setze(0.5, 1.0);
  const Querschnitt_Schnittgroessen halbiert = Resultanten(b.qs, e);
  EXPECT_NEAR(halb_skaliert.N, halbiert.N, 1e-9);
  EXPECT_NEAR(halb_skaliert.My, halbiert.My, 1e-9);
  EXPECT_NEAR(halb_skaliert.Mz, halbiert.Mz, 1e-9);

  // A group plane in effect with t = 0 changes no strain but yields T = int sigma g dA.
  setze(0.0, 0.0);
  const Querschnitt_Schnittgroessen ohne = Resultanten(b.qs, e);
  Set_Kontext_Flags(KONTEXT_GRUPPEN_VORDEHNUNG);
  const Gesetzoptionen opt{GESETZ_GRUPPEN_VORDEHNUNG, 0.0};
  Set_Gesetzoptionen(b.qs, &opt);
  const Vordehnungsebene v{1.0, 2.0, -1.0, VORDEHNUNG_AKTIV};
  Set_Gruppe_Vordehnung(g, &v);
  const Querschnitt_Schnittgroessen mit = Resultanten(b.qs, e);
  EXPECT_NEAR(mit.N, ohne.N, 1e-9);
  // Bar stresses from the strains by hand (E = 200000 below the yield strain 2.5).
  const double c = std::cos(0.2), s = std::sin(0.2);
  const double s1 = 200000.0 * (-0.5 + 3.0 * (0.1 * c + 0.2 * s));
  const double s2 = 200000.0 * (-0.5 + 3.0 * (0.3 * c + 0.5 * s));
  const double T = s1 * 0.01 * (1.0 + 0.2 - 0.2) + s2 * 0.02 * (1.0 + 0.6 - 0.5);
  EXPECT_NEAR(mit.T, T, 1e-9 * std::fabs(T));
}

}  // namespace
