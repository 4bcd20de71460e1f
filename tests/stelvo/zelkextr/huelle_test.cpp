// Convex hull of the strain limits: the rectangle with two bars (vertices,
// pivot, diagonal, limit planes), circles only, steel only, rebuilding only
// on a new angle, pre-strained tension hulls that are not flat, two line
// groups on the same edges, and a failing build.
#include <gtest/gtest.h>

#include <cmath>

#include "stelvo/zelkextr/xmasque_huelle.h"
#include "stelvo/zelkextr/xmasque_operationen.h"
#include "tests/stelvo/zelkextr/bau.h"

namespace {

const Huelle* Bauen(Bau& b) {
  Prepare_Querschnitt(b.qs, 0);
  EXPECT_EQ(Calc_Convex_Hull(b.qs), 1);
  return static_cast<const Huelle*>(b.qs->huelle);
}

void Punkte(const Hullpunkt* p, int n, std::initializer_list<std::pair<double, double>> soll) {
  ASSERT_EQ(n, static_cast<int>(soll.size()));
  int i = 0;
  for (auto [x, y] : soll) {
    EXPECT_NEAR(p[i].x, x, 1e-12) << i;
    EXPECT_NEAR(p[i].y, y, 1e-12) << i;
    ++i;
  }
}

Dehnungsebene Grenzebene(Querschnitt* qs, double d, double a = 0.0) {
  const Bruchzustand z{a, d};
  Dehnungsebene e{9, 9, 9, 9};
  EXPECT_EQ(Calc_Bruchzustand_Dehnungsebene_Hull(qs, &z, &e), 1);
  return e;
}

struct Balken : Bau {
  Querschnittsgruppe* staebe;
  Balken() {
    Rechteck(Linie("B25"), 0, 0, 0.5, 0.3);
    staebe = Staebe(Linie("BSt 500 SA"), {{0.05, 0.15, 0.001}, {0.45, 0.15, 0.001}});
  }
};

TEST(Huelle, RectangleWithTwoBars) {
  Balken b;
  const Huelle* h = Bauen(b);
  ASSERT_NE(h, nullptr);
  Punkte(h->druckliste, h->druckzahl, {{0, -3.5}, {0.5 * 3 / 7, -2}, {0.5, -3.5}});
  Punkte(h->zugliste, h->zugzahl, {{0.05, 25}, {0.45, 25}});
  EXPECT_EQ(h->druckliste[1].knoten, nullptr);  // the pivot
  EXPECT_EQ(h->druckgipfel, 1);
  EXPECT_EQ(h->zuggipfel, 1);
  EXPECT_EQ(h->diag_druck, 0);
  EXPECT_EQ(h->diag_zug, 1);
  EXPECT_NEAR(h->kappa_diagonale, 28.5 / 0.45, 1e-12);
  EXPECT_TRUE(b.qs->zustand & QS_HUELLE_GUELTIG);
  struct Fall {
    double d, e0, k;
  } faelle[] = {{0, -2, 0}, {-3, -2, 0}, {8, -3.5, 0.5 * 28.5 / 0.45}, {16, -3.5, 28.5 / 0.45},
                {24.5, 25 - 0.5 * 28.5, 0.5 * 28.5 / 0.45}, {33, 25, 0}, {50, 25, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.d);
    const Dehnungsebene e = Grenzebene(b.qs, f.d);
    EXPECT_NEAR(e.eps0, f.e0, 1e-12);
    EXPECT_NEAR(e.kappa, f.k, 1e-12);
    EXPECT_EQ(e.t, 0.0);
  }
  // With the hull limits switched on the ultimate planes and resultants follow the hull.
  Set_Querschnitt_Hullgrenzen(b.qs, 1);
  const Bruchzustand z{0.0, 33};
  Dehnungsebene e;
  ASSERT_EQ(Calc_Bruchzustand_Dehnungsebene(b.qs, &z, &e), 1);
  EXPECT_NEAR(e.eps0, 25, 1e-12);
  Querschnitt_Schnittgroessen r;
  ASSERT_EQ(Calc_Bruchzustand_Resultants(b.qs, &z, 1.0, &r), 1);
  EXPECT_NEAR(r.N, 0.002 * 500000, 1e-9);  // concrete carries no tension
}

TEST(Huelle, CirclesOnlyAndSteelOnly) {
  Bau k;
  k.Kreisflaeche(k.Linie("B25"), 0, 0, 0.3);
  const Huelle* h = Bauen(k);
  EXPECT_EQ(h->druckzahl, 0);
  EXPECT_EQ(h->zugzahl, 0);
  EXPECT_EQ(h->druckgipfel, -1);
  EXPECT_EQ(h->diag_druck, -1);
  EXPECT_EQ(h->diag_zug, -1);
  EXPECT_EQ(h->zuggipfel, -1);
  const Dehnungsebene e = Grenzebene(k.qs, 10);
  EXPECT_EQ(e.eps0, 0.0);

  Bau s;
  s.Staebe(s.Linie("BSt 500 SA"), {{0.05, 0.1, 0.001}, {0.45, 0.1, 0.001}});
  h = Bauen(s);
  Punkte(h->druckliste, h->druckzahl, {{0.05, -25}, {0.45, -25}});  // no pivot
  Punkte(h->zugliste, h->zugzahl, {{0.05, 25}, {0.45, 25}});
  EXPECT_NEAR(h->kappa_diagonale, 125.0, 1e-12);
  EXPECT_NEAR(Grenzebene(s.qs, 0).eps0, -25, 1e-12);
}

TEST(Huelle, BuiltOnceUntilTheAngleChanges) {
  Balken b;
  Prepare_Querschnitt(b.qs, 0);
  ASSERT_EQ(Update_Convex_Hull(b.qs), 1);
  const auto* h = static_cast<const Huelle*>(b.qs->huelle);
  const double x = h->zugliste[0].x;
  // A stale coordinate shows whether the hull is built again.
  auto* k = static_cast<Querschnittsknoten*>(Get_Gruppe_Punkt(b.staebe, 0)->knoten);
  k->yT = 0.1;
  ASSERT_EQ(Update_Convex_Hull(b.qs), 1);
  EXPECT_EQ(b.qs->huelle, h);
  EXPECT_EQ(h->zugliste[0].x, x);
  Set_Bezugssystem(b.qs, 0, 0, 0.2, 0);
  Prepare_Querschnitt(b.qs, 0);
  ASSERT_EQ(Update_Convex_Hull(b.qs), 1);
  h = static_cast<const Huelle*>(b.qs->huelle);
  EXPECT_EQ(h->winkel, 0.2);
  EXPECT_NEAR(h->zugliste[0].x, 0.05 * std::cos(0.2) + 0.15 * std::sin(0.2), 1e-12);
}

// Three steels with their own pre-strains: the upper limits 25, 5 and 20 at
// x = 0.05, 0.25 and 0.45 make a tension hull whose summit is its first vertex.
TEST(Huelle, PreStrainedTensionHullEndsItsWalk) {
  Bau b;
  b.Rechteck(b.Linie("B25"), 0, 0, 0.5, 0.3);
  const double x[3] = {0.05, 0.25, 0.45}, vor[3] = {0, 20, 5};
  for (int i = 0; i < 3; ++i) {
    Spannungsdehnungslinie* l = b.Linie("BSt 500 SA");
    Gesetzwerte w = l->werte;
    w.epsV = vor[i];
    Set_Spannungsdehnungslinie_Werte(b.qs, l, &w);
    b.Staebe(l, {{x[i], 0.15, 0.001}});
  }
  b.qs->zustand |= QS_HUELLE_MIT_VORDEHNUNG;
  const Huelle* h = Bauen(b);
  Punkte(h->zugliste, h->zugzahl, {{0.05, 25}, {0.25, 5}, {0.45, 20}});
  EXPECT_EQ(h->zuggipfel, 0);
  // The walk moves from the last tension vertex to the middle one, which the
  // line from the compressed edge (0, -3.5) touches.
  EXPECT_EQ(h->diag_druck, 0);
  EXPECT_EQ(h->diag_zug, 1);
  EXPECT_NEAR(h->kappa_diagonale, 8.5 / 0.25, 1e-12);
  // Uniform tension stops at the lowest upper limit; halfway the plane pivots about it.
  Dehnungsebene e = Grenzebene(b.qs, 33);
  EXPECT_NEAR(e.eps0, 5, 1e-12);
  EXPECT_NEAR(e.kappa, 0, 1e-12);
  e = Grenzebene(b.qs, 24.5);
  EXPECT_NEAR(e.eps0 + e.kappa * 0.25, 5, 1e-12);
  EXPECT_NEAR(e.kappa, 17.0, 1e-12);
}

TEST(Huelle, TwoLineGroupsOnTheSameEdges) {
  Bau b;
  Querschnittsgruppe* flaeche = b.Rechteck(b.Linie("B25"), 0, 0, 0.5, 0.3);
  for (int n = 0; n < 2; ++n) {
    Querschnittsgruppe* w = b.Gruppe(Create_Liniengruppe(0, b.Linie("BSt 500 SA")));
    for (int i = 0; i < Count_Gruppe_Kanten(flaeche); ++i) Add_Gruppe_Linie(w, Get_Gruppe_Kante(flaeche, i), 0.001);
  }
  const Huelle* h = Bauen(b);
  ASSERT_NE(h, nullptr);
  EXPECT_GE(h->kapazitaet, 13);  // 4 area points, 4 + 4 wall starts, the pivot
  Punkte(h->zugliste, h->zugzahl, {{0, 25}, {0.5, 25}});
  EXPECT_NEAR(Grenzebene(b.qs, 0).eps0, -2, 1e-12);
  EXPECT_NEAR(Grenzebene(b.qs, 33).eps0, 25, 1e-12);
  EXPECT_NEAR(Grenzebene(b.qs, 16).kappa, 28.5 / 0.5, 1e-12);
}

TEST(Huelle, FailingBuildReportsZero) {
  Balken b;
  Set_Querschnitt_Hullgrenzen(b.qs, 1);
  Gruppeneintrag* eintrag = Get_Gruppe_Punkt(b.staebe, 1);
  Querschnittsknoten* k = eintrag->knoten;
  eintrag->knoten = nullptr;
  const Bruchzustand z{0.0, 10};
  Querschnitt_Schnittgroessen r{};
  Dehnungsebene e{7, 7, 7, 7};
  EXPECT_EQ(Calc_Bruchzustand_Resultants(b.qs, &z, 1.0, &r), 0);
  EXPECT_EQ(Calc_Bruchzustand_Dehnungsebene(b.qs, &z, &e), 0);
  EXPECT_EQ(e.eps0, 7.0);
  EXPECT_FALSE(b.qs->zustand & QS_HUELLE_GUELTIG);
  eintrag->knoten = k;
  EXPECT_EQ(Calc_Bruchzustand_Resultants(b.qs, &z, 1.0, &r), 1);
  EXPECT_EQ(Calc_Convex_Hull(nullptr), 0);
}

}  // namespace
