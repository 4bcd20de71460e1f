// Strain checks: extremes per material class, the utilisation rules, the
// ultimate planes over the domain values, the gradient of the domain value and
// the plane through two strains.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "stelvo/zelkextr/xmasque_dehnung.h"
#include "tests/stelvo/zelkextr/bau.h"

namespace {

constexpr double PI = std::numbers::pi;

// Concrete 0.5 deep along y and 0.3 wide, bars at y = 0.05 and 0.45.
struct Balken : Bau {
  explicit Balken(double z1 = 0.0, double z2 = 0.3) {
    Rechteck(Linie("B25"), 0, z1, 0.5, z2);
    Staebe(Linie("BSt 500 SA"), {{0.05, (z1 + z2) / 2, 0.001}, {0.45, (z1 + z2) / 2, 0.001}});
  }
};

TEST(Dehnungsextreme, PerMaterialClass) {
  Bau b;
  b.Rechteck(b.Linie("B25"), 0, 0, 0.3, 0.5);
  Querschnittsgruppe* stab = b.Staebe(b.Linie("BSt 500 SA"), {{0.15, 0.45, 0.001}});
  const Dehnungsebene e{PI / 2, -1.0, 2.0, 0.0};
  Dehnungsextreme x;
  ASSERT_EQ(Calc_Querschnitt_Dehnungsextreme(b.qs, &e, &x), 1);
  EXPECT_EQ(x.alpha, PI / 2);
  EXPECT_NEAR(x.beton_min, -1.0, 1e-12);
  EXPECT_NEAR(x.beton_max, 0.0, 1e-12);
  EXPECT_NEAR(x.stahl_min, -0.1, 1e-12);
  EXPECT_NEAR(x.stahl_max, -0.1, 1e-12);
  EXPECT_NEAR(x.y_beton_min, 0.0, 1e-12);  // positions along the direction
  EXPECT_NEAR(x.y_beton_max, 0.5, 1e-12);
  EXPECT_NEAR(x.y_stahl_max, 0.45, 1e-12);

  // Only bars: the concrete entries take the steel ones.
  Bau s;
  s.Staebe(s.Linie("BSt 500 SA"), {{0.15, 0.45, 0.001}, {0.15, 0.05, 0.001}});
  ASSERT_EQ(Calc_Querschnitt_Dehnungsextreme(s.qs, &e, &x), 1);
  EXPECT_NEAR(x.beton_min, -0.9, 1e-12);
  EXPECT_NEAR(x.beton_max, -0.1, 1e-12);
  EXPECT_EQ(x.beton_min, x.stahl_min);
  EXPECT_EQ(x.y_beton_max, x.y_stahl_max);
  // Only concrete: the steel entries take the concrete ones.
  stab->art = 9;  // no range: skipped
  ASSERT_EQ(Calc_Querschnitt_Dehnungsextreme(b.qs, &e, &x), 1);
  EXPECT_EQ(x.stahl_min, x.beton_min);
  EXPECT_EQ(x.stahl_max, x.beton_max);
  stab->art = Punktgruppe;
  // Neither class: zeros.
  Bau leer;
  Spannungsdehnungslinie* sonst = leer.Linie("B25");
  sonst->flags = (sonst->flags & ~LINIE_TYP_MASKE) | 5;
  leer.Rechteck(sonst, 0, 0, 1, 1);
  ASSERT_EQ(Calc_Querschnitt_Dehnungsextreme(leer.qs, &e, &x), 1);
  EXPECT_EQ(x.beton_min, 0.0);
  EXPECT_EQ(x.stahl_max, 0.0);
  EXPECT_EQ(Calc_Querschnitt_Dehnungsextreme(nullptr, &e, &x), 0);
  EXPECT_EQ(Calc_Querschnitt_Dehnungsextreme(b.qs, nullptr, &x), 0);
}

TEST(Ausnutzung, FullyCompressedRuleAndTension) {
  Bau b;
  b.Rechteck(b.Linie("B25"), 0, 0, 0.3, 0.5);
  for (auto [eps, soll] : {std::pair{-2.0, 1.0}, {-1.0, 0.3057458232339269}, {-0.5, 0.14511334458315459},
                           {-3.0, 1.5}}) {
    SCOPED_TRACE(eps);
    const Dehnungsebene e{0.0, eps, 0.0, 0.0};
    Querschnitt_Ausnutzung a;
    ASSERT_EQ(Calc_Querschnitt_Ausnutzung(b.qs, &e, &a), 1);
    EXPECT_NEAR(a.ausnutzung, soll, 1e-14);
    EXPECT_EQ(a.ausnutzung2, a.ausnutzung);
    EXPECT_EQ(a.negativ, 0.0);
  }
  // Bending with tension at one edge: the compressed edge against cu.
  const Dehnungsebene biegung{0.0, -1.75, 10.0, 0.0};
  Querschnitt_Ausnutzung a;
  Calc_Querschnitt_Ausnutzung(b.qs, &biegung, &a);
  EXPECT_NEAR(a.ausnutzung, 0.5, 1e-14);
  EXPECT_NEAR(a.negativ, 1.25 / -3.5, 1e-14);

  Balken s;
  const Dehnungsebene zug{0.0, 2.0, 0.0, 0.0};
  ASSERT_EQ(Calc_Querschnitt_Ausnutzung(s.qs, &zug, &a), 1);
  EXPECT_NEAR(a.ausnutzung, 0.08, 1e-15);
  EXPECT_NEAR(a.negativ, 2.0 / -3.5, 1e-15);
  EXPECT_EQ(Calc_Querschnitt_Ausnutzung(s.qs, &zug, nullptr), 0);
}

TEST(Bruchzustand, PlanesOverTheDomainValues) {
  Balken b;
  // d, strain at the compressed edge y = 0, the second fibre g and its strain.
  struct Fall {
    double d, e, g, f;
  } faelle[] = {
      {-2, -2.0, 0.5, -2.0}, {0, -2.0, 0.5, -2.0},  {2.5, -2.75, 0.5, -1.0}, {5, -3.5, 0.5, 0.0},
      {5.5, -3.5, 0.475, 0.0}, {6, -3.5, 0.45, 0.0}, {11, -3.5, 0.45, 12.5},  {16, -3.5, 0.45, 25.0},
      {24.5, 10.75, 0.45, 25.0}, {33, 25.0, 0.45, 25.0}, {40, 25.0, 0.45, 25.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.d);
    const Bruchzustand z{0.0, f.d};
    Dehnungsebene e;
    ASSERT_EQ(Calc_Bruchzustand_Dehnungsebene(b.qs, &z, &e), 1);
    EXPECT_NEAR(e.eps0, f.e, 1e-12);
    EXPECT_NEAR(e.eps0 + e.kappa * f.g, f.f, 1e-12);
    EXPECT_EQ(e.t, 0.0);
  }
  // The extremes of the plane of d = 16: concrete edge at cu, outer steel at su.
  const Bruchzustand z16{0.0, 16};
  Dehnungsextreme x;
  ASSERT_EQ(Calc_Bruchzustand_Extreme(b.qs, &z16, &x), 1);
  EXPECT_NEAR(x.beton_min, -3.5, 1e-12);
  EXPECT_NEAR(x.stahl_max, 25.0, 1e-12);
  // Turned by pi the compressed edge is y = 0.5 and the outer steel y = 0.05.
  const Bruchzustand zpi{PI, 16};
  Dehnungsebene e;
  ASSERT_EQ(Calc_Bruchzustand_Dehnungsebene(b.qs, &zpi, &e), 1);
  EXPECT_NEAR(e.eps0 + e.kappa * -0.5, -3.5, 1e-12);
  EXPECT_NEAR(e.eps0 + e.kappa * -0.05, 25.0, 1e-12);
  EXPECT_EQ(e.alpha, PI);

  // Steel not beyond the compressed edge: the zero plane.
  Bau c;
  c.Rechteck(c.Linie("B25"), 0, 0, 0.5, 0.3);
  c.Staebe(c.Linie("BSt 500 SA"), {{-0.1, 0.15, 0.001}});
  const Bruchzustand z10{0.0, 10};
  ASSERT_EQ(Calc_Bruchzustand_Dehnungsebene(c.qs, &z10, &e), 1);
  EXPECT_EQ(e.eps0, 0.0);
  EXPECT_EQ(e.kappa, 0.0);
  EXPECT_EQ(Calc_Bruchzustand_Dehnungsebene(c.qs, nullptr, &e), 0);
}

TEST(Bruchzustand, GradientOfTheDomainValue) {
  // Symmetric about y: turning either way changes nothing to first order.
  Balken b(-0.15, 0.15);
  const Bruchzustand z{0.0, 11.0};
  double g[4] = {9, 9, 9, 9}, h[4];
  ASSERT_EQ(Calc_Bruchzustand_Gradient(b.qs, &z, 0.0, g), 1);
  EXPECT_EQ(g[0], 0.0);
  EXPECT_EQ(g[1], 0.0);            // e0 stays at cu: dd/de0 left at 0
  EXPECT_NEAR(g[2], 0.18, 1e-9);   // k = (f - cu)/0.45 with f = 2.5 (d - 6)
  EXPECT_EQ(g[3], 0.0);
  // The default step is 1e-4 of a turn and of the 33 domain units.
  ASSERT_EQ(Calc_Bruchzustand_Gradient(b.qs, &z, 1e-4, h), 1);
  EXPECT_EQ(std::memcmp(g, h, sizeof g), 0);
  // An unsymmetric section: the full inverse, checked against the map itself.
  Bau c;
  c.Polygon(c.Linie("B25"), {{0, 0}, {0.5, 0}, {0.5, 0.2}, {0, 0.5}});
  c.Staebe(c.Linie("BSt 500 SA"), {{0.45, 0.05, 0.001}});
  const Bruchzustand w{0.3, 11.0};
  ASSERT_EQ(Calc_Bruchzustand_Gradient(c.qs, &w, 0.0, g), 1);
  // Moving along d alone changes d by one: dd/de0 * de0/dd + dd/dk * dk/dd = 1.
  Dehnungsebene p1, p2;
  const Bruchzustand w1{0.3, 11.0 - 0.01}, w2{0.3, 11.0 + 0.01};
  Calc_Bruchzustand_Dehnungsebene(c.qs, &w1, &p1);
  Calc_Bruchzustand_Dehnungsebene(c.qs, &w2, &p2);
  EXPECT_NEAR(g[1] * (p2.eps0 - p1.eps0) / 0.02 + g[2] * (p2.kappa - p1.kappa) / 0.02, 1.0, 1e-6);
  EXPECT_EQ(Calc_Bruchzustand_Gradient(c.qs, &w, 0.0, nullptr), 0);
}

TEST(Bruchzustand, PlaneThroughTwoStrains) {
  Balken b;
  struct Fall {
    int auswahl;
    double unten, oben;  // coordinates of the two fibres
  } faelle[] = {{0, 0.0, 0.45}, {ZWEI_OBEN_BETON, 0.0, 0.5}, {ZWEI_UNTEN_STAHL, 0.05, 0.45},
                {ZWEI_UNTEN_STAHL | ZWEI_OBEN_BETON, 0.05, 0.5}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.auswahl);
    const Zwei_Dehnungen v{0.0, -3.5, 25.0};
    Dehnungsebene e;
    ASSERT_EQ(Calc_Dehnungsebene_Zwei_Dehnungen(b.qs, &v, f.auswahl, &e), 1);
    EXPECT_NEAR(e.eps0 + e.kappa * f.unten, -3.5, 1e-12);
    EXPECT_NEAR(e.eps0 + e.kappa * f.oben, 25.0, 1e-12);
    EXPECT_EQ(e.alpha, 0.0);
  }
  // Both fibres at the same coordinate: no plane.
  Bau s;
  s.Staebe(s.Linie("BSt 500 SA"), {{0.2, 0.1, 0.001}});
  const Zwei_Dehnungen v{0.0, -1.0, 1.0};
  Dehnungsebene e;
  EXPECT_EQ(Calc_Dehnungsebene_Zwei_Dehnungen(s.qs, &v, 0, &e), 0);
  EXPECT_EQ(Calc_Dehnungsebene_Zwei_Dehnungen(nullptr, &v, 0, &e), 0);
}

}  // namespace
