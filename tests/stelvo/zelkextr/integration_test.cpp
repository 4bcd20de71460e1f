// Integration of the stresses of one group: closed-form areas, the cuts at the
// segment bounds, holes, circles, walls across the strain direction, bars on
// a bound, the mask, arcs taken as chords, and a section under uniform strain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "stelvo/zelkextr/xmasque_integration.h"
#include "stelvo/zelkextr/xmasque_resultanten.h"
#include "tests/stelvo/zelkextr/bau.h"

namespace {

constexpr double PI = std::numbers::pi;

// A law of the given segments {eps_bis, form, sigma0, skala} under the plane (e0, k).
struct Abschnitt {
  double bis;
  int form;
  double sigma0, skala;
};
Spannungsdehnungslinie Gesetz(std::initializer_list<Abschnitt> abschnitte, double e0, double k) {
  Spannungsdehnungslinie l{};
  for (const Abschnitt& a : abschnitte) {
    Gesetzabschnitt& s = l.segmente[l.segmentzahl++];
    s.eps_bis = a.bis;
    s.form = a.form;
    s.sigma0 = a.sigma0;
    s.skala = a.skala;
    s.dehnfaktor = 1.0;
    s.potenz = 1.0;
  }
  l.arbeitsebene = Dehnungsebene{0.0, e0, k, 0.0};
  return l;
}

Querschnitt_Tangente Integriere(const Querschnittsgruppe* g, const Spannungsdehnungslinie& l, double f = 1.0,
                                unsigned mask = 0xff) {
  Querschnitt_Tangente t{};
  switch (g->art) {
    case Punktgruppe:
      Integrate_Punktgruppe(nullptr, &l, g->glieder, f, &t, mask);
      break;
    case Flaeche:
      Integrate_Flaeche(nullptr, &l, g->glieder, f, &t, mask);
      break;
    case Kreis:
      Integrate_Kreis(&l, g->mittelpunkt, g->radius, f, &t, mask);
      break;
    default:
      Integrate_Liniengruppe(&l, g->glieder, f, &t, mask);
  }
  return t;
}

TEST(Integration, EdgeCasesOfOneGroup) {
  Bau b;
  Spannungsdehnungslinie* m = b.Linie("B25");  // the groups' own line is not read here
  const double F = XMASQUE_FLTMAX;
  const Spannungsdehnungslinie konstant5 = Gesetz({{F, 0, 5.0, 0.0}}, 0.0, 1.0);
  struct Fall {
    const char* name;
    Querschnittsgruppe* g;
    Spannungsdehnungslinie gesetz;
    double faktor;
    double N, My, Mz;
  } faelle[] = {
      // Unit square [1,2]x[3,4], constant stress 5, factor 2: N = 10 at the centroid (1.5, 3.5).
      {"ccw square", b.Rechteck(m, 1, 3, 2, 4), konstant5, 2.0, 10.0, 35.0, -15.0},
      {"cw square", b.Polygon(m, {{1, 3}, {1, 4}, {2, 4}, {2, 3}}), konstant5, 2.0, -10.0, -35.0, 15.0},
      // An edge along w has no extent in v: nothing, however long.
      {"edge along w", b.Polygon(m, {{3, 0}, {3, 50}}), konstant5, 1.0, 0.0, 0.0, 0.0},
      // Every strain above the last bound.
      {"above last bound", b.Rechteck(m, 0, 0, 1, 1), Gesetz({{0.5, 0, 1.0, 0.0}}, 1.0, 0.0), 1.0, 0, 0, 0},
      // Cut exactly at the bound 0.5 (strain = v): the part v <= 0.5 of the unit square.
      {"cut at bound", b.Rechteck(m, 0, 0, 1, 1), Gesetz({{0.5, 0, 1.0, 0.0}}, 0.0, 1.0), 1.0, 0.5, 0.25,
       -0.125},
      // A linear stress sigma = v over the unit square, cut in three pieces: int v dA = 1/2.
      {"linear over bounds", b.Rechteck(m, 0, 0, 1, 1),
       Gesetz({{0.2, 1, 0.0, 1.0}, {0.7, 1, 0.0, 1.0}, {F, 1, 0.0, 1.0}}, 0.0, 1.0), 1.0, 0.5, 0.25, -1.0 / 3.0},
      // Circle r = 2 at (1, -1), k = 0: one piece from 0 to pi.
      {"circle k = 0", b.Kreisflaeche(m, 1, -1, 2), Gesetz({{1.0, 0, 3.0, 0.0}}, 0.5, 0.0), 1.0,
       12.0 * PI, -12.0 * PI, -12.0 * PI},
      // Wall across the strain direction: v = 2 at both ends, strain 2 everywhere.
      {"wall across", b.Waende(m, {{2, 0, 2, 3, 0.1}}), Gesetz({{F, 1, 0.0, 1.0}}, 0.0, 1.0), 1.0, 0.6,
       0.9, -1.2},
      // A bar whose strain equals a bound belongs to the lower segment.
      {"bar on bound", b.Staebe(m, {{0.0, 2.0, 0.5}}), Gesetz({{0.0, 0, 1.0, 0.0}, {F, 0, 7.0, 0.0}}, 0.0, 1.0),
       1.0, 0.5, 1.0, 0.0},
      // An empty segment (negative form) carries nothing; above the last bound neither.
      {"empty segment", b.Staebe(m, {{1.0, 0.0, 1.0}, {3.0, 0.0, 1.0}, {5.0, 0.0, 1.0}}),
       Gesetz({{2.0, 0, 4.0, 0.0}, {4.0, -1, 9.0, 0.0}}, 0.0, 1.0), 1.0, 4.0, 0.0, -4.0},
  };
  Apply_Bezugssystem(b.qs);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Querschnitt_Tangente t = Integriere(f.g, f.gesetz, f.faktor);
    EXPECT_NEAR(t.R.N, f.N, 1e-12 * (1 + std::fabs(f.N)));
    EXPECT_NEAR(t.R.My, f.My, 1e-12 * (1 + std::fabs(f.My)));
    EXPECT_NEAR(t.R.Mz, f.Mz, 1e-12 * (1 + std::fabs(f.Mz)));
    EXPECT_EQ(t.R.T, 0.0);
  }
}

TEST(Integration, HoleCancelsCircleAndArcsCountAsChords) {
  Bau b;
  Spannungsdehnungslinie* l = b.Linie("B25");
  Querschnittsgruppe* voll = b.Kreisflaeche(l, 0.3, 0.1, 0.4);
  Querschnittsgruppe* loch = b.Kreisflaeche(l, 0.3, 0.1, -0.4);
  Prepare_Querschnitt(b.qs, 0);
  l->arbeitsebene = Dehnungsebene{0.0, -2.7, 6.0, 0.0};  // crosses the bounds -2 and 0
  Querschnitt_Tangente t = Integriere(voll, *l);
  EXPECT_LT(t.R.N, 0.0);
  const Querschnitt_Tangente h = Integriere(loch, *l);
  const double* a = &t.R.N;
  const double* c = &h.R.N;
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(a[i] + c[i], 0.0, 1e-12 * (1 + std::fabs(a[i]))) << i;

  // The same triangle once with an arc edge: the arc is integrated as its chord.
  Querschnittsgruppe* sehne = b.Polygon(l, {{0, 0}, {0.5, 0}, {0.2, 0.4}});
  Querschnittsgruppe* bogen = b.Polygon(l, {{0, 0}, {0.5, 0}, {0.2, 0.4}});
  Set_Querschnittskante_Stich(Get_Gruppe_Kante(bogen, 1), 0.07);
  Apply_Bezugssystem(b.qs);
  const Querschnitt_Tangente s1 = Integriere(sehne, *l), s2 = Integriere(bogen, *l);
  EXPECT_NE(s1.R.N, 0.0);
  EXPECT_EQ(std::memcmp(&s1, &s2, sizeof s1), 0);
}

TEST(Integration, MaskLimitsWhatIsAdded) {
  Bau b;
  Spannungsdehnungslinie* l = b.Linie("B25");
  Querschnittsgruppe* gruppen[4] = {b.Rechteck(l, 0, 0, 0.3, 0.5), b.Staebe(l, {{0.1, 0.1, 0.01}}),
                                     b.Kreisflaeche(l, 0.1, 0.2, 0.1), b.Waende(l, {{0, 0, 0.3, 0.1, 0.01}})};
  Prepare_Querschnitt(b.qs, 0);
  l->arbeitsebene = Dehnungsebene{0.0, -1.5, 4.0, 0.0};
  for (Querschnittsgruppe* g : gruppen) {
    SCOPED_TRACE(g->art);
    const Querschnitt_Tangente alles = Integriere(g, *l, 1.0, 0xff);
    const Querschnitt_Tangente nur_r = Integriere(g, *l, 1.0, INTEGRATION_RESULTANTEN);
    const Querschnitt_Tangente nur_d = Integriere(g, *l, 1.0, INTEGRATION_ABLEITUNGEN);
    EXPECT_NE(alles.R.N, 0.0);
    EXPECT_NE(alles.D[0][0], 0.0);
    EXPECT_EQ(std::memcmp(&nur_r.R, &alles.R, sizeof alles.R), 0);
    EXPECT_EQ(std::memcmp(&nur_d.D, &alles.D, sizeof alles.D), 0);
    const Querschnitt_Tangente null{};
    EXPECT_EQ(std::memcmp(&nur_r.D, &null.D, sizeof null.D), 0);
    EXPECT_EQ(std::memcmp(&nur_d.R, &null.R, sizeof null.R), 0);
  }
}

// A section of concrete, bars, a wall and a circle under a uniform strain has
// the resultants of the two stresses times the areas, about the centroids.
TEST(Integration, UniformStrainGivesClosedFormResultants) {
  Bau b;
  Spannungsdehnungslinie* beton = b.Linie("B25");
  Spannungsdehnungslinie* stahl = b.Linie("BSt 500 S");
  b.Rechteck(beton, 0, 0, 0.3, 0.5);                              // A 0.15 at (0.15, 0.25)
  b.Kreisflaeche(stahl, 1.0, 2.0, 0.2);  // A 0.04 pi at (1, 2); linear law: exact on a circle
  b.Staebe(stahl, {{0.05, 0.05, 0.001}, {0.25, 0.45, 0.002}});    // 0.003
  b.Waende(stahl, {{0, 0.6, 0.3, 0.6, 0.01}});                    // 0.003 at (0.15, 0.6)
  const double eps = -1.0;
  const double sc = -17500.0 * 0.75;      // parabola at half the strain of the strength
  const double ss = -500000.0 / 2.381;   // linear up to the yield strain
  const double Ak = 0.04 * PI;
  const double N = sc * 0.15 + ss * (0.006 + Ak);
  const double My = sc * 0.15 * 0.25 + ss * (0.001 * 0.05 + 0.002 * 0.45 + 0.003 * 0.6 + Ak * 2.0);
  const double Mz = -(sc * 0.15 * 0.15 + ss * (0.001 * 0.05 + 0.002 * 0.25 + 0.003 * 0.15 + Ak * 1.0));
  for (double a : {0.0, 0.7}) {
    SCOPED_TRACE(a);
    const Dehnungsebene e{a, eps, 0.0, 0.0};
    Querschnitt_Schnittgroessen r{};
    ASSERT_EQ(Calc_Querschnitt_Schnittgroessen(b.qs, &e, 1.0, &r), 1);
    EXPECT_NEAR(r.N, N, 1e-12 * std::fabs(N));
    EXPECT_NEAR(r.My, My, 1e-12 * std::fabs(My));
    EXPECT_NEAR(r.Mz, Mz, 1e-12 * std::fabs(Mz));
  }
}

}  // namespace
