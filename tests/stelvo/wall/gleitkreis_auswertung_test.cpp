// One slip circle after Bishop against an independent calculation of the
// same slices (a small script: homogeneous slope, circle centre (1, -4),
// radius 9, terrain at z = 4 left of y = 0 rising to z = 0 at y = 4, five
// slices of equal width), and each further term against hand values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/lists/ioliwrt.h"
#include "tests/stelvo/wall/gleitkreis_lauf_fixture.h"

namespace {

using Gleitkreis_Lauf_Test = Gleitkreis_Lauf_Fixture;

TEST_F(Gleitkreis_Lauf_Test, BishopAgainstIndependentSlices) {
  struct Fall {
    int art, iteration;
    double eta_start, gamma;  // gamma: partial factor on tan(phi) and c
    double wert, treibend, summe_t;
  } faelle[] = {
      {0, 1, 1.5, 1.0, 2.5155649086, 178.7996199490, 449.7820496233},
      {1, 1, 1.0, 1.25, 2.0121854469, 178.7996199490, 359.7779931681},
      // Iteration off: one pass with the start value in K.
      {0, 0, 1.5, 1.0, 2.3978412398, 178.7996199490, 428.7331023716},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.art * 10 + f.iteration);
    lauf.ergebnisart = f.art;
    lauf.iteration = f.iteration;
    lauf.eta_start = f.eta_start;
    komb[0].gamma_phi = komb[0].gamma_c = f.gamma;
    EXPECT_NEAR(Einzeln(), f.wert, 1e-6);
    EXPECT_EQ(Z().Anzahl_Lamellen, 5);
    EXPECT_NEAR(werte[GK_TREIBEND], f.treibend, 1e-6);
    EXPECT_NEAR(werte[GK_SUMME_T], f.summe_t, 1e-6);
    EXPECT_NEAR(werte[GK_E], R * f.treibend, 1e-5);
    EXPECT_NEAR(werte[GK_R], R * f.summe_t, 1e-5);
    for (int i : {GK_M_EP, GK_M_W_OBERFL, GK_M_N_A, GK_M_A_D, GK_M_A0_D, GK_M_W_UE, GK_M_H, GK_M_M})
      EXPECT_EQ(werte[i], 0.0) << i;
    EXPECT_EQ(Z().Erste_Auswertung, 0);
  }
}

TEST_F(Gleitkreis_Lauf_Test, SwingingIterationIsBracketedToItsRoot) {
  // The slices lie in soil without strength; only a horizontal anchor
  // crossing the circle in sand (phi 30) behind y = 8.2 resists. Its
  // tangential force goes with 1/eta, so each pass gives B / eta_prev with
  // B = 0.158936: a plain iteration swings between two levels for ever.
  // Bisecting the bracket the passes span finds the root sqrt(B) = 0.398668
  // within the iteration's 0.01, from either start.
  Boden(19, 10, 0, 0);
  unten = schicht;
  unten.phi = 30.0;
  uy = {-1000, 8.2, 8.2, 1000};
  uz = {50, 50, 0, 0};
  BOESCH_ANKER a;
  Init_Boesch_Anker(&a);
  a.y_kopf = 6;
  a.y_ende = 14;
  a.z_kopf = a.z_ende = 1.0;
  a.abstand = 2.0;
  a.f_a = 100.0;
  anker = {a};
  for (double start : {2.0, 0.2}) {
    lauf.eta_start = start;
    EXPECT_NEAR(Einzeln(), std::sqrt(0.158936), 0.01) << start;
  }
}

TEST_F(Gleitkreis_Lauf_Test, CircleWithoutBodyKeepsItsDesignSlots) {
  for (double& w : werte) w = 7.0;
  // Centre below the terrain: no sliding body.
  EXPECT_EQ(Einzeln(0, MY, 5.0, 2.0), GLEITKREIS_NICHT_SINNVOLL);
  for (int i = 0; i < GK_SLOTS; ++i) {
    const bool bleibt = i == GK_M_A_D || i == GK_M_A0_D || i == GK_E || i == GK_R;
    EXPECT_EQ(werte[i], bleibt ? 7.0 : GLEITKREIS_NICHT_BERECHNET) << i;
  }
}

// Bishop's slice table written out: for an assumed safety eta each slice
// resists (G tan(phi_d) + c_d b) / m_alpha with m_alpha = cos(alpha) +
// sin(alpha) tan(phi_d) / eta; F(eta) is R times their sum over
// R sum(G sin(alpha)) plus the driving moment of the outer loads. The terms
// hold only above the safety where a slice with weight reaches m_alpha = 0
// (the largest -tan(alpha) tan(phi_d)); Bishop's safety is the root of
// F(eta) = eta there, found here by plain bisection.
struct Bishop_Tabelle {
  std::vector<double> g, b, sin_a, cos_a, tan_phi, c;
  double r = 0, m_aussen = 0;

  Bishop_Tabelle(const Gleitkreis_Zustand& z, double m) : r(z.Radius), m_aussen(m) {
    for (int i = 0; i < z.Anzahl_Lamellen; ++i) {
      const Lamelle& l = z.Lamellen[i];
      g.push_back(l.g);
      b.push_back(l.b);
      sin_a.push_back(std::sin(l.alpha));
      cos_a.push_back(std::cos(l.alpha));
      tan_phi.push_back(std::tan(l.phi_d * 3.14159265358979323846 / 180.0));
      c.push_back(l.c_d);
    }
  }
  double Grenze() const {
    double grenze = 0;
    for (size_t i = 0; i < g.size(); ++i)
      if (g[i] > 0) grenze = std::max(grenze, -sin_a[i] * tan_phi[i] / cos_a[i]);
    return grenze;
  }
  double Sicherheit(double eta) const {
    double t = 0, d = 0;
    for (size_t i = 0; i < g.size(); ++i) {
      t += (g[i] * tan_phi[i] + c[i] * b[i]) / (cos_a[i] + sin_a[i] * tan_phi[i] / eta);
      d += g[i] * sin_a[i];
    }
    return r * t / (r * d + m_aussen);
  }
  double Wurzel() const {
    double unten = Grenze() + 1e-12, oben = 100;
    while (oben - unten > 1e-10) {
      const double mitte = 0.5 * (unten + oben);
      (Sicherheit(mitte) > mitte ? unten : oben) = mitte;
    }
    return unten;
  }
};

// A horizontal force at (3, 1) inside the body pushes towards the low side:
// (Mz - z) H = (-4 - 1) H drives. The heavier it is, the nearer the safety
// comes to the limit where the slice at the exit, rising at asin(-0.3227),
// stops holding (0.197): a plain iteration swings about the root there or
// steps below the limit. The circle keeps its Bishop safety, within the
// iteration's 0.01, and a heavier load never reads safer.
TEST_F(Gleitkreis_Lauf_Test, OverloadedCircleKeepsItsBishopSafety) {
  lauf.eta_start = 1.0;
  for (int art : {0, 1}) {
    lauf.ergebnisart = art;
    double vorher = GLEITKREIS_NICHT_SINNVOLL;
    for (double h : {-200.0, -1000.0, -3000.0, -10000.0}) {
      SCOPED_TRACE(testing::Message() << art << " " << h);
      std::vector<Gleitkreis_Linienlast> last = {{1, 0.0, h, 0.0, 3.0, 1.0}};
      komb[0].anzahl_linienlasten = 1;
      komb[0].linienlasten = last.data();
      const double wert = Einzeln();
      ASSERT_LT(wert, GLEITKREIS_NICHT_SINNVOLL);
      const Bishop_Tabelle t(Z(), (-4.0 - 1.0) * h);
      EXPECT_NEAR(werte[GK_M_H], (-4.0 - 1.0) * -h, 1e-9);
      EXPECT_NEAR(t.Grenze(), 0.32273 * std::tan(3.14159265358979 / 6) / std::sqrt(1 - 0.32273 * 0.32273), 1e-4);
      EXPECT_NEAR(wert, t.Wurzel(), 0.015);
      EXPECT_LT(wert, vorher);
      if (h <= -3000.0) {
        // The first pass, F(1), already lies below the limit.
        if (h <= -10000.0) {
          EXPECT_LT(t.Sicherheit(1.0), t.Grenze());
        }
        EXPECT_LT(wert, 0.25);
      }
      vorher = wert;
    }
  }
  komb[0].anzahl_linienlasten = 0;
  komb[0].linienlasten = nullptr;
}

// The circle of centre (1, 3) and radius 3 leaves the level ground z = 4 at
// y = 1 - sqrt(8) = -1.83, where its base falls at asin(-sqrt(8) / 3) =
// -70.5 degrees, and the slope z = 4 - y at y = 1 + 3 / sqrt(2) = 3.12. With
// phi 70 (tan 2.747) its first slice has m_alpha <= 0 at the start value
// 1.5: the circle can be formed all the same, so it has its Bishop safety
// above the limit where every slice holds.
TEST_F(Gleitkreis_Lauf_Test, SteepExitStillGivesTheBishopSafety) {
  Boden(19, 10, 70, 0);
  const double wert = Einzeln(0, 1.0, 3.0, 3.0);
  ASSERT_GT(Z().Anzahl_Lamellen, 1);
  const Lamelle& erste = Z().Lamellen[0];
  EXPECT_GT(erste.g, 0.0);
  EXPECT_LT(erste.alpha, -40.0 * 3.14159265358979 / 180.0);
  const Bishop_Tabelle t(Z(), 0.0);
  EXPECT_GT(t.Grenze(), 1.5);
  EXPECT_NEAR(wert, t.Wurzel(), 0.015);
  EXPECT_NE(werte[GK_SUMME_T], GLEITKREIS_NICHT_BERECHNET);
}

TEST_F(Gleitkreis_Lauf_Test, SurfaceWaterOnlyInPoreWaterMode) {
  // Free water at z = 2 over the low ground; the moment of the normal water
  // load on the wetted slice tops was summed by hand from the trapezoids.
  lauf.wasserstand_links = lauf.wasserstand_rechts = 2.0;
  lauf.iteration = 0;
  lauf.porenwasserdruck = 1;
  const double eta = Einzeln();
  EXPECT_NEAR(werte[GK_M_W_OBERFL], 307.8068451982, 1e-6);
  EXPECT_EQ(Z().Mit_Oberflaechenwasser, 1);
  EXPECT_NEAR(eta, R * 428.7331023716 / (R * 178.7996199490 - 307.8068451982), 1e-6);
  lauf.porenwasserdruck = 0;
  Einzeln();
  EXPECT_EQ(werte[GK_M_W_OBERFL], 0.0);
  EXPECT_EQ(Z().Mit_Oberflaechenwasser, 0);
}

// Water standing still at z = -1 on both sides, 1 m above the crest: the
// pore pressures are hydrostatic, so the pore-water mode (saturated weights,
// u along the circle, the water above the ground as a load on it and on the
// exit wedge's face) must give what the effective-stress mode (buoyant
// weights, no water) gives, up to the slicing. A block (gamma 25) stands on
// the low ground in the water from y = -2.5 to -1 and 1 m high: in the
// effective-stress mode it loses its buoyancy, and so it must with pore
// pressures, where the ground under it is the terrain. The circle (1, -4),
// r 11 leaves the ground at y = -6.55 and cuts its wedge at y = 1 - 11 / 2.
// Fine slices keep the slicing's difference small.
TEST_F(Gleitkreis_Lauf_Test, HydrostaticWaterGivesTheSameSafetyInBothModes) {
  wy = {-1000, 1000};
  wz = {-1, -1};
  lauf.wasserstand_links = lauf.wasserstand_rechts = -1.0;
  lauf.erdwiderstand_austritt = 1;
  lauf.lamellen_min = 150;
  std::vector<double> ky{-2.5, -2.5, -1.0, -1.0}, kz{4.0, 3.0, 3.0, 4.0};
  BOESCH_KOERPER block{25.0, 4, ky.data(), kz.data()};
  for (int mit_block : {0, 1}) {
    lauf.anzahl_koerper = mit_block;
    lauf.koerper = mit_block ? &block : nullptr;
    for (int art : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "Block " << mit_block << ", Ergebnisart " << art);
      lauf.ergebnisart = art;
      lauf.porenwasserdruck = 0;
      const double wirksam = Einzeln(0, 1, -4, 11);
      const double e_wirksam = werte[GK_E], r_wirksam = werte[GK_R];
      lauf.porenwasserdruck = 1;
      const double poren = Einzeln(0, 1, -4, 11);
      ASSERT_GT(werte[GK_M_W_EP], 0.0);  // the wedge stands in the water
      ASSERT_GT(werte[GK_M_W_OBERFL], 0.0);
      EXPECT_NEAR(poren / wirksam, 1.0, 0.0005) << poren << " " << wirksam;
      if (art == 1) {
        // E and R themselves: the water's moments are driving (E) terms.
        EXPECT_NEAR(werte[GK_E] / e_wirksam, 1.0, 0.0005);
        EXPECT_NEAR(werte[GK_R] / r_wirksam, 1.0, 0.0005);
      }
    }
  }
}

// The ratio of the pore-water mode is what the list prints: E = r sum(G
// sin(alpha)) - M_W,Ep - M_W,Oberfl, R = r sum(T) + M_Ep.
TEST_F(Gleitkreis_Lauf_Test, PoreWaterRatioIsTheListedFormula) {
  wy = {-1000, 1000};
  wz = {-1, -1};
  lauf.wasserstand_links = lauf.wasserstand_rechts = -1.0;
  lauf.erdwiderstand_austritt = 1;
  lauf.porenwasserdruck = 1;
  lauf.ergebnisart = 1;
  const double wert = Einzeln(0, 1, -4, 11);
  ASSERT_GT(werte[GK_M_W_EP], 0.0);
  EXPECT_NEAR(werte[GK_E], 11.0 * werte[GK_TREIBEND] - werte[GK_M_W_EP] - werte[GK_M_W_OBERFL], 1e-6);
  EXPECT_NEAR(werte[GK_R], 11.0 * werte[GK_SUMME_T] + werte[GK_M_EP], 1e-6);
  EXPECT_NEAR(1.0 / wert, werte[GK_E] / werte[GK_R], 1e-9);
}

// Water standing above the ground (z = 2 over the low ground at z = 4):
// below it the pore pressure is hydrostatic from the water's level, and the
// slice carries the water above its ground as a load; a slice whose ground
// lies above the water keeps the pressure of its depth below the level.
TEST_F(Gleitkreis_Lauf_Test, PorePressureFollowsTheLevelOfWaterAboveTheGround) {
  wy = {-1000, 1000};
  wz = {2, 2};
  lauf.wasserstand_links = lauf.wasserstand_rechts = 2.0;
  lauf.porenwasserdruck = 1;
  lauf.lamellen_min = 20;
  Einzeln();
  int unter_wasser = 0;
  for (int i = 0; i < Z().Anzahl_Lamellen; ++i) {
    const Lamelle& l = Z().Lamellen[i];
    SCOPED_TRACE(i);
    EXPECT_NEAR(l.u, 10.0 * std::max(0.0, l.z_sb - 2.0), 1e-9);
    EXPECT_NEAR(l.w_oberfl, 10.0 * l.b * std::max(0.0, l.z_tb - 2.0), 1e-9);
    unter_wasser += l.z_tb > 2.0;
  }
  EXPECT_GT(unter_wasser, 0);
  // The list names the water's load in T_G.
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Z().Erste_Auswertung = 1;
  Z().Letzter_Kreis_r = -1.0;
  Kreis_Listen(f, 0, MY, MZ, R, &komb[0]);
  const std::string liste = Lies(f);
  std::fclose(f);
  EXPECT_NE(liste.find("+W\316\\Oberfl\316r)-u"), std::string::npos);
}

TEST_F(Gleitkreis_Lauf_Test, ExcessWaterPressureOnlyWithoutPoreWaterMode) {
  // Ground water at z = 3.5 in front, rising to z = 1 behind: h = 2.5;
  // the deepest slip-surface point of the slices lies at z = 4.99644.
  wy = {-1000, 0, 8, 1000};
  wz = {3.5, 3.5, 1.0, 1.0};
  lauf.iteration = 0;
  const double eta = Einzeln();
  EXPECT_NEAR(werte[GK_M_W_UE], 516.9073861179, 1e-6);
  // The weights below the water line are buoyant.
  EXPECT_NEAR(werte[GK_TREIBEND], 138.4405565455, 1e-6);
  EXPECT_NEAR(eta, R * 339.6495098567 / (R * 138.4405565455 + 516.9073861179), 1e-6);
  // Both crossings behind the deepest point: 5 h^2 e alone.
  wy = {-1000, 3, 5, 1000};
  wz = {8, 8, 2, 2};
  Einzeln();
  EXPECT_NEAR(werte[GK_M_W_UE], 221.6362858471, 1e-6);
  lauf.porenwasserdruck = 1;
  Einzeln();
  EXPECT_EQ(werte[GK_M_W_UE], 0.0);
}

TEST_F(Gleitkreis_Lauf_Test, AnchorsOfGlobalSafety) {
  // Horizontal anchor, head (6, 1), force 100 per spacing 2, gamma_A 1.1:
  // lever 5 about the centre, crossing at y = 1 + sqrt(56).
  struct Fall {
    double y_kopf, y_ende, l0;
    double m_n_a, eta;
  } faelle[] = {
      {6, 14, 0, 227.2727272727, 2.8869332918},
      {6, 14, 8, 156.7240121151, 2.7187303634},  // grout partly inside the circle
      {6, 7, 0, 0.0, 2.3978412398},              // end inside the circle
      {-10, 14, 0, 0.0, 2.3978412398},           // meets the circle twice
  };
  lauf.iteration = 0;
  komb[0].gamma_a = 1.1;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.l0 + f.y_kopf);
    BOESCH_ANKER a;
    Init_Boesch_Anker(&a);
    a.y_kopf = f.y_kopf;
    a.y_ende = f.y_ende;
    a.z_kopf = a.z_ende = 1.0;
    a.psi = 0.0;
    a.l0 = f.l0;
    a.abstand = 2.0;
    a.f_a = 100.0;
    anker = {a};
    EXPECT_NEAR(Einzeln(), f.eta, 1e-6);
    EXPECT_NEAR(werte[GK_M_N_A], f.m_n_a, 1e-6);
  }
}

TEST_F(Gleitkreis_Lauf_Test, AnchorsOfPartialFactors) {
  // Anchor 20 degrees downward from (6, 1), length 10: its angle to the
  // normal is 70.61 degrees. Below the limit angle it holds with
  // min(300 / 1.15, 250 / 1.4), beyond it with its lock-off force 120.
  struct Fall {
    double grenzwinkel;
    double m_a_d, m_a0_d, wert;
  } faelle[] = {
      {75.0, 533.6361405895, 0.0, 2.4145850575},
      {70.6, 533.6361405895, 0.0, 2.4145850575},  // equal at one decimal
      {65.0, 0.0, 358.6034864761, 2.6814937965},
  };
  lauf.ergebnisart = 1;
  lauf.iteration = 0;
  komb[0].gamma_phi = komb[0].gamma_c = 1.25;
  komb[0].gamma_m = 1.15;
  komb[0].gamma_a = 1.4;
  const double w = 20.0 * M_PI / 180.0;
  BOESCH_ANKER a;
  Init_Boesch_Anker(&a);
  a.y_kopf = 6;
  a.z_kopf = 1;
  a.y_ende = 6 + 10 * std::cos(w);
  a.z_ende = 1 + 10 * std::sin(w);
  a.psi = 20.0;
  a.f_artk = 300;
  a.f_a = 250;
  a.f_a0k = 120;
  anker = {a};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.grenzwinkel);
    schicht.grenzwinkel = f.grenzwinkel;
    EXPECT_NEAR(Einzeln(), f.wert, 1e-6);
    EXPECT_NEAR(werte[GK_M_A_D], f.m_a_d, 1e-6);
    EXPECT_NEAR(werte[GK_M_A0_D], f.m_a0_d, 1e-6);
    EXPECT_NEAR(werte[GK_M_N_A], 0.0, 1e-12);
  }
}

TEST_F(Gleitkreis_Lauf_Test, PileGivesTheSmallerResistance) {
  // Vertical pile (4, 0)-(4, 12), D 0.5 (b_eff = 1.5), spacing 2, in sand
  // of phi 25 (plane slip surfaces, K_p = tan^2(57.5)): crossing at depth
  // 4.485, 19.47 degrees off the normal.
  Boden(19, 10, 25, 0);
  lauf.iteration = 0;
  struct Fall {
    double y, m_zul, summe_t;
  } faelle[] = {
      {4, 50, 333.9901985702},   // bending failure governs
      {4, 5e6, 1742.8757227571}, // earth resistance governs
      {20, 50, 250.3290760699},  // misses the circle
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.m_zul);
    BOESCH_PFAHL p;
    Init_Boesch_Pfahl(&p);
    p.y_kopf = p.y_fuss = f.y;
    p.z_kopf = 0;
    p.z_fuss = 12;
    p.d = 0.5;
    p.abstand = 2;
    p.m_zul = f.m_zul;
    pfaehle = {p};
    Einzeln();
    EXPECT_NEAR(werte[GK_SUMME_T], f.summe_t, 1e-6);
    if (f.y == 20) {
      EXPECT_EQ(Z().Pfahl_Werte[0].t_ep, GLEITKREIS_NICHT_BERECHNET);
    }
  }
  EXPECT_NEAR(Z().Pfaehle[0].b_eff, 1.5, 1e-12);
  EXPECT_NEAR(Z().Pfaehle[0].u, M_PI * 0.5, 1e-12);
}

TEST_F(Gleitkreis_Lauf_Test, ExitWedgeKeepsTheFrictionOfTheFirstCombination) {
  // Wedge section at y = 0: height 0.944 below z = 4; phi 30 reduced by the
  // first evaluated combination's factor, then by eta 1.5; Rankine K_p,
  // resultant at 2/3 of the height.
  lauf.erdwiderstand_austritt = 1;
  lauf.keil_y = 0.0;
  lauf.iteration = 0;
  komb[1].gamma_phi = 1.25;
  struct Fall {
    int erste, zweite;
    double m_ep;
  } faelle[] = {{0, 1, 155.0513501998}, {1, 0, 134.0616169324}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.erste);
    Einzeln(f.erste);
    EXPECT_NEAR(werte[GK_M_EP], f.m_ep, 1e-6);
    Calc_Gleitkreis(&lauf, f.zweite, MY, MZ, R, nullptr, slots);
    EXPECT_NEAR(werte[GK_M_EP], f.m_ep, 1e-6);
  }
}

TEST_F(Gleitkreis_Lauf_Test, CircleValueDoesNotDependOnTheCircleBefore) {
  // Slope rising from z = 0 (y <= 10) to z = -5 (y >= 20), water at z = 1,
  // pore-water pressure and the exit wedge on. Circle A (4, -4, r 11) leaves
  // the slope's toe and cuts a wedge standing in water; circle B (30, -8,
  // r 5) has both ends on the upper plain at z = -5, so no wedge and no
  // wedge water, and a line load right of its centre drives it.
  gy = {0, 10, 20, 40};
  gz = {0, 0, -5, -5};
  Boden(20, 10, 30, 5);
  wy = {-1000, 1000};
  wz = {1, 1};
  lauf.porenwasserdruck = 1;
  lauf.erdwiderstand_austritt = 1;
  lauf.lamellen_min = 10;
  lauf.lamellen_breite_max = 5;
  Gleitkreis_Linienlast last{1, 20, 0, 0, 32, -5};
  komb[0].anzahl_linienlasten = 1;
  komb[0].linienlasten = &last;
  for (int art : {0, 1}) {
    SCOPED_TRACE(art);
    lauf.ergebnisart = art;
    const double allein = Einzeln(0, 30, -8, 5);
    ASSERT_LT(allein, GLEITKREIS_NICHT_SINNVOLL);
    EXPECT_EQ(werte[GK_M_W_EP], 0.0);
    Einzeln(0, 4, -4, 11);
    ASSERT_GT(werte[GK_M_W_EP], 0.0);  // A's wedge stands in water
    EXPECT_EQ(Calc_Gleitkreis(&lauf, 0, 30, -8, 5, nullptr, slots), allein);
    EXPECT_EQ(werte[GK_M_W_EP], 0.0);
    Free_Gleitkreis_Zustand();
  }
}

TEST_F(Gleitkreis_Lauf_Test, DesignFrictionFollowsTheCombinationFromCircleToCircle) {
  // One state, the same circle under combinations of partial factor 1.0 and
  // 1.25 on tan(phi) in turn: phi_d = atan(tan 30 / 1.25) = 24.7912809 deg.
  komb[1].gamma_phi = 1.25;
  const double erste = Einzeln(0);
  const double zweite = Einzeln(1);
  ASSERT_LT(zweite, erste);
  for (int k : {0, 1, 0}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Calc_Gleitkreis(&lauf, k, MY, MZ, R, nullptr, slots), k ? zweite : erste);
    for (int i = 0; i < Z().Anzahl_Lamellen; ++i)
      EXPECT_NEAR(Z().Lamellen[i].phi_d, k ? 24.7912809 : 30.0, 1e-7) << i;
  }
  Free_Gleitkreis_Zustand();
}

TEST_F(Gleitkreis_Lauf_Test, StateBuiltOnFirstCallAndReleasedOnLast) {
  // A boundary with a vertical step and unordered points.
  gy = {5, -5, 0, 0};
  gz = {1, 3, 1, 3};
  lauf.porenwasserdruck = 1;
  Einzeln();
  const Gleitkreis_Schicht& s = Z().Schichten[0];
  const std::vector<double> ey{-1000, -5, 0, 0, 5, 1000}, ez{3, 3, 3, 1, 1, 1};
  ASSERT_EQ(s.n, 6);
  EXPECT_EQ(std::vector<double>(s.y, s.y + 6), ey);
  EXPECT_EQ(std::vector<double>(s.z, s.z + 6), ez);
  EXPECT_STREQ(s.name, "Schicht 0");
  EXPECT_FLOAT_EQ(s.gamma_auftrieb, 20.0);
  EXPECT_EQ(Z().Aufgebaut, 1);
  Z().Letzte_Auswertung = 1;
  Calc_Gleitkreis(&lauf, 0, MY, MZ, R, nullptr, nullptr);
  EXPECT_EQ(Z().Aufgebaut, 0);
  EXPECT_EQ(Z().Schichten, nullptr);
  EXPECT_EQ(Z().Anzahl_Schichten, 0);
}

TEST_F(Gleitkreis_Lauf_Test, ListingAndTheShortcutForTheSameCircle) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Binden();
  Z().Erste_Auswertung = 1;
  Z().Letzter_Kreis_r = -1.0;
  Kreis_Listen(f, 0, MY, MZ, R, &komb[0]);
  std::string a = Lies(f);
  EXPECT_NE(a.find("LK 1"), std::string::npos);
  EXPECT_NE(a.find("r = 9.00 m"), std::string::npos);
  EXPECT_NE(a.find("Anfang/Ende"), std::string::npos);
  EXPECT_EQ(a.find("siehe"), std::string::npos);
  // The same circle for the next combination: only the shortcut.
  Kreis_Listen(f, 1, MY, MZ, R, &komb[1]);
  std::string b = Lies(f).substr(a.size());
  EXPECT_NE(b.find("siehe LK 1"), std::string::npos);
  EXPECT_EQ(b.find("Mittelpunkt"), std::string::npos);
  // A circle without a body is listed as such.
  Kreis_Listen(f, 1, MY, 5.0, 2.0, &komb[1]);
  std::string c = Lies(f).substr(a.size() + b.size());
  EXPECT_NE(c.find("Gleitkreis nicht sinnvoll"), std::string::npos);
  EXPECT_EQ(c.find("Anfang/Ende"), std::string::npos);
  std::fclose(f);
}

}  // namespace
