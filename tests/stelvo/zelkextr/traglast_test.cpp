// The ultimate load factor by its three methods against the hand-worked
// bending capacity, the load-level updates, and the strain-plane solver entry
// with its retries through the ultimate state.
#include <gtest/gtest.h>

#include <cmath>

#include "stelvo/zelkextr/xmasque_operationen.h"
#include "stelvo/zelkextr/xmasque_traglast.h"
#include "tests/stelvo/zelkextr/bau.h"

namespace {

TEST(Traglast, LoadLevelUpdates) {
  Laststufe lo, hi;
  EXPECT_DOUBLE_EQ(Laststufe_Nach_Fehlschlag(4.0, lo), 1.0);
  lo.stufe = 2.0, lo.ausnutzung = 0.5;
  EXPECT_DOUBLE_EQ(Laststufe_Nach_Fehlschlag(4.0, lo), 2.5);  // 0.25*4 + 0.75*2
  double l = 1.0;
  Laststufe leer;
  ASSERT_TRUE(Naechste_Laststufe(l, leer, leer, 1.0));
  EXPECT_EQ(l, 2.0);
  l = 2.0;  // proportional: 2 * 1/0.5 = 4
  ASSERT_TRUE(Naechste_Laststufe(l, lo, leer, 1.0));
  EXPECT_DOUBLE_EQ(l, 4.0);
  l = 5.0;  // 4 is not above 5: raised to 1.25 * 5
  ASSERT_TRUE(Naechste_Laststufe(l, lo, leer, 1.0));
  EXPECT_DOUBLE_EQ(l, 6.25);
  hi.stufe = 3.0, hi.ausnutzung = 1.5;
  l = 3.0;  // 3/1.5 = 2 below 3
  ASSERT_TRUE(Naechste_Laststufe(l, leer, hi, 1.0));
  EXPECT_DOUBLE_EQ(l, 2.0);
  lo.stufe = 1.0, lo.ausnutzung = 0.8, hi.stufe = 1.5, hi.ausnutzung = 1.3;
  ASSERT_TRUE(Naechste_Laststufe(l, lo, hi, 1.0));
  EXPECT_DOUBLE_EQ(l, 1.2);  // w = 0.2/0.5
  lo.ausnutzung = 0.995;     // close enough to U*
  EXPECT_FALSE(Naechste_Laststufe(l, lo, hi, 1.0));
}

// Concrete 0.3 x 0.5 with bottom bars 0.002: the bending capacity from the
// parabola-rectangle block (17/21 b x fcd at 99/238 x) balancing yielding bars.
struct Balken {
  Bau b;
  double Mu;
  Balken() {
    const double As = 0.002;
    b.Rechteck(b.Linie("C30/37"), 0.0, 0.0, 0.3, 0.5);
    b.Staebe(b.Linie("BSt 500 S"), {{0.05, 0.05, As / 2}, {0.25, 0.05, As / 2}});
    const double x = 500000.0 * As / (17.0 / 21.0 * 0.3 * 17500.0);
    Mu = 500000.0 * As * (0.45 - 99.0 / 238.0 * x);
  }
};

TEST(Traglast, EachMethodReachesTheBendingCapacity) {
  Balken q;
  const Querschnitt_Schnittgroessen ziel{0.0, -1.0, 0.0, 0.0};
  const Iterations_Vorgaben v{1e-7, 200};
  // A start plane far from the answer (uniform tension of 50 per mille) makes
  // the first method fail by itself.
  const Dehnungsebene schlecht{0.0, 50.0, 0.0, 0.0};
  {
    Ziel_Vorbereitung p{};
    Prepare_Bruch_Ziel(q.b.qs, &ziel, 1.0, &p);
    Bruchzustand_Ergebnis r{};
    r.ebene = schlecht;
    ASSERT_FALSE(Solve_Bruchzustand_Richtung(q.b.qs, &p.ziel, &v, 1.0, &p.groessen, p.ys, p.zs, &r,
                                             EBENE_START_GEGEBEN, 1.0));
  }
  struct Fall {
    const char* name;
    int flags;
    bool mit_start;
    const Iterations_Vorgaben* vorgaben;
  } faelle[] = {
      {"direkt", 0, false, &v},
      {"nur direkt", TRAGLAST_NUR_DIREKT, false, &v},
      {"ohne Parameter", TRAGLAST_OHNE_PARAMETER, false, &v},
      {"Parametersuche", EBENE_START_GEGEBEN, true, &v},
      {"Laststufen", EBENE_START_GEGEBEN | TRAGLAST_OHNE_PARAMETER, true, &v},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    Bruchzustand_Ergebnis r{};
    if (c.mit_start) r.ebene = schlecht;
    Solver_Zustand().ziel_ausnutzung = 1.0;
    const int ok = Solve_Traglast(q.b.qs, &ziel, 1.0, c.vorgaben, &r, c.flags, 1.0);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(r.lambda, q.Mu, 2e-3 * q.Mu);
    double u = 0.0;
    ASSERT_TRUE(Ausnutzung_Von(q.b.qs, r.ebene, &u));
    EXPECT_NEAR(u, 1.0, 2e-3);
    EXPECT_GT(r.auswertungen, 0);
    EXPECT_EQ(Solver_Zustand().qs, nullptr);
    EXPECT_EQ(Solver_Zustand().ziel_ausnutzung, 1.0);
  }
  Bruchzustand_Ergebnis r{};
  EXPECT_EQ(Solve_Traglast(nullptr, &ziel, 1.0, &v, &r, 0, 1.0), 0);
  EXPECT_TRUE(Solve_Traglast_Einfach(q.b.qs, &ziel, 1.0, &v, &r, 0));
  EXPECT_NEAR(r.lambda, q.Mu, 2e-3 * q.Mu);
}

Querschnitt_Schnittgroessen Resultanten(Querschnitt* qs, const Dehnungsebene& e) {
  Querschnitt_Schnittgroessen r{};
  Calc_Querschnitt_Resultants(qs, &e, 1.0, &r);
  return r;
}

TEST(Traglast, StrainPlaneEntryRetriesThroughTheUltimateState) {
  Balken q;
  // Tension 600 at (0.15, 0.25) with 0.6 Mu: carried (load factor about
  // 1.2), but six evaluations are too few from the generic start plane.
  const Querschnitt_Schnittgroessen ziel{600.0, -0.6 * q.Mu + 0.25 * 600.0, -0.15 * 600.0, 0.0};
  const Iterations_Vorgaben v{1e-6, 6};
  Dehnungsebene_Ergebnis erst{};
  ASSERT_FALSE(Find_Dehnungsebene(q.b.qs, &ziel, &v, 1.0, &erst, 0));
  // Without retries the failed first attempt stands.
  Dehnungsebene_Ergebnis r{};
  EXPECT_FALSE(Solve_Dehnungsebene(q.b.qs, &ziel, 1.0, &v, &r, DEHNUNG_OHNE_WIEDERHOLUNG));
  EXPECT_EQ(r.status, erst.status);
  EXPECT_EQ(r.auswertungen, erst.auswertungen);
  // With them the target is met.
  ASSERT_TRUE(Solve_Dehnungsebene(q.b.qs, &ziel, 1.0, &v, &r, 0));
  EXPECT_EQ(r.status, 0);
  EXPECT_GT(r.auswertungen, erst.auswertungen);
  EXPECT_EQ(Get_Vordehnungs_Skalierung(), 1.0);
  const Querschnitt_Schnittgroessen R = Resultanten(q.b.qs, r.ebene);
  EXPECT_NEAR(R.N, ziel.N, 1e-3 * q.Mu);
  EXPECT_NEAR(R.My, ziel.My, 1e-3 * q.Mu);
  EXPECT_NEAR(R.Mz, ziel.Mz, 1e-3 * q.Mu);
  // A target carried directly: the first solve is the answer.
  const Querschnitt_Schnittgroessen leicht{0.0, -0.3 * q.Mu, 0.0, 0.0};
  const Iterations_Vorgaben normal{1e-6, 100};
  Dehnungsebene_Ergebnis d{}, s{};
  ASSERT_TRUE(Find_Dehnungsebene(q.b.qs, &leicht, &normal, 1.0, &d, 0));
  ASSERT_TRUE(Solve_Dehnungsebene(q.b.qs, &leicht, 1.0, &normal, &s, 0));
  EXPECT_EQ(s.auswertungen, d.auswertungen);
  EXPECT_EQ(s.ebene.eps0, d.ebene.eps0);
  // Missing input.
  EXPECT_EQ(Solve_Dehnungsebene(q.b.qs, &leicht, 1.0, &normal, nullptr, 0), 0);
  s.status = 0;
  EXPECT_EQ(Solve_Dehnungsebene(nullptr, &leicht, 1.0, &normal, &s, 0), 0);
  EXPECT_EQ(s.status, 1);
}

}  // namespace
