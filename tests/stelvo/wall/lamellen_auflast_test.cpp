// Surcharges on the slices: the rules for line and area loads, checked on
// four slices of 2 m under level ground (circle about (0, -3), radius 5, so
// the slice centres -3, -1, 1, 3 have sin(alpha) = -0.6, -0.2, 0.2, 0.6).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "gleitkreis_fixture.h"
#include "stelvo/wall/lamellen_auflast.h"

namespace {

const double TAN30 = std::tan(30 * 3.14159265358979323846 / 180);
const double SIN[4] = {-0.6, -0.2, 0.2, 0.6};
const double COS[4] = {0.8, std::sqrt(0.96), std::sqrt(0.96), 0.8};

double K(int j, double eta) { return 1 / (SIN[j] * TAN30 / eta + COS[j]); }

struct Auflast : Gleitkreis_Fixture {
  Gleitkreis_Kombination k{};
  std::vector<Gleitkreis_Linienlast> linien;
  std::vector<Gleitkreis_Flaechenlast> flaechen;

  void Vorbereiten(double c = 0, double vorbelastung = 0) {
    Schicht(Waagerecht(0), 18, 10, 30, c);
    schichten[0].vorbelastung = vorbelastung;
    Aufbauen(0, -3, 5);
    ASSERT_EQ(Calc_Lamellen(3, 0, 0, -1000, 2, 0, 0), LAMELLEN_OK);
    ASSERT_EQ(z().Anzahl_Lamellen, 4);
    Calc_Reibung_Kreis();
    // One layer of phi 30: the limit distance is 5 sin 30 = 2.5.
    ASSERT_NEAR(z().Grenzabstand, 2.5, 1e-9);
  }
  Auflast_Summen Rechnen(double eta) {
    std::strcpy(k.name, "BS-P");
    k.anzahl_linienlasten = static_cast<int>(linien.size());
    k.linienlasten = linien.data();
    k.anzahl_flaechenlasten = static_cast<int>(flaechen.size());
    k.flaechenlasten = flaechen.data();
    return Calc_Lamellen_Auflast(&k, eta);
  }
  const Lamelle& L(int j) { return z().Lamellen[j]; }
};

TEST_F(Auflast, NoLoadsNoSlicesGiveZero) {
  Vorbereiten();
  const Auflast_Summen s = Rechnen(1.0);
  EXPECT_EQ(s.t_q, 0);
  EXPECT_EQ(s.m_h, 0);
  EXPECT_EQ(z().Mit_Auflast, 0);
}

// A variable line load left of the limit distance loses its vertical force
// there (it only helps), but its horizontal force and moment still count
// where they drive; right of it, where the vertical force drives, it counts
// whole.
TEST_F(Auflast, VariableLineLoads) {
  Vorbereiten();
  linien = {{0, 10, 10, 5, 1.0, 0}, {0, 10, -10, 0, 3.0, 0}};
  const Auflast_Summen s = Rechnen(1.0);
  EXPECT_EQ(L(1).q + L(2).q, 0);
  EXPECT_EQ(s.m_m, 0);  // +5 holds the body: a variable moment counts 0
  // (Mz - z) H = (-3)(-10) = 30 leaves M_H = -30; the first load's
  // (-3)(10) = -30 holds and counts 0.
  EXPECT_NEAR(s.m_h, -30, 1e-9);
  EXPECT_EQ(z().Mit_Horizontallast, 1);
  EXPECT_EQ(z().Mit_Momentenlast, 1);
  EXPECT_NEAR(L(3).q, 10, 1e-12);
  EXPECT_NEAR(L(3).q_a, 10, 1e-12);
  EXPECT_NEAR(L(3).qa_sin_alpha, 6, 1e-9);
  EXPECT_NEAR(L(3).t_q, 10 * TAN30 * K(3, 1.0), 1e-9);
  EXPECT_NEAR(s.t_q, L(3).t_q, 1e-12);
  EXPECT_NEAR(s.qa_sin_alpha, 6, 1e-9);
  EXPECT_EQ(z().Mit_Auflast, 1);
  EXPECT_STREQ(z().Auflast_Name, "BS-P");
}

// One load at y = 1, left of the limit distance 2.5, at depth z: its
// vertical force V = 10 stays out when variable; M_H = -(Mz - z) H and
// M_M = M count for a permanent load, and for a variable one only where they
// drive (M_H < 0, M_M < 0).
TEST_F(Auflast, VariableLoadNearTheCentreDrivesWithItsHorizontalForce) {
  struct Fall {
    int art;
    double h, m, z;
    double m_h, m_m, q;  // by hand
  } faelle[] = {
      {0, -10, 0, 0, -30, 0, 0},   // (-3 - 0)(-10) = 30 drives
      {0, -10, 0, 1, -40, 0, 0},   // (-3 - 1)(-10) = 40 drives
      {0, 10, 0, 0, 0, 0, 0},      // -30 holds
      {1, 10, 0, 0, 30, 0, 10},    // permanent: counts as it is
      {0, 0, -5, 0, 0, -5, 0},     // a driving moment
      {0, 0, 5, 0, 0, 0, 0},       // a holding one
      {1, 0, 5, 0, 0, 5, 10},
  };
  Vorbereiten();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.art << " " << f.h << " " << f.m << " " << f.z);
    linien = {{f.art, 10, f.h, f.m, 1.0, f.z}};
    const Auflast_Summen s = Rechnen(1.0);
    EXPECT_NEAR(s.m_h, f.m_h, 1e-9);
    EXPECT_NEAR(s.m_m, f.m_m, 1e-9);
    EXPECT_NEAR(L(2).q, f.q, 1e-12);  // the slice from 0 to 2
  }
}

// A variable load's favourable horizontal moment counts 0, a permanent one
// counts; a permanent load at the entry end falls into no slice.
TEST_F(Auflast, LoadAtTheEntryEndAndHorizontalMoments) {
  Vorbereiten();
  const double ende = L(3).y[1];
  linien = {{1, 10, 10, 5, ende, 0}, {0, 10, 10, 0, 3.0, 0}};
  const Auflast_Summen s = Rechnen(1.0);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(L(j).q, j == 3 ? 10 : 0) << j;
  EXPECT_NEAR(s.m_h, 30, 1e-9);  // permanent: -(-30); variable: 0
  EXPECT_NEAR(s.m_m, 5, 1e-12);
  EXPECT_EQ(z().Mit_Momentenlast, 1);
}

// A permanent strip load over the whole body: 20 kN per slice, all recorded.
TEST_F(Auflast, PermanentAreaLoad) {
  Vorbereiten();
  flaechen = {{1, 0, 10, -10, 10, 0, 0}};
  const Auflast_Summen s = Rechnen(1.3);
  double t = 0;
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(L(j).q, 20, 1e-9);
    EXPECT_NEAR(L(j).q_r, 20, 1e-9);
    EXPECT_NEAR(L(j).qa_sin_alpha, 20 * SIN[j], 1e-9);
    EXPECT_NEAR(L(j).t_q, 20 * TAN30 * K(j, 1.3), 1e-9);
    t += 20 * TAN30 * K(j, 1.3);
  }
  EXPECT_NEAR(s.t_q, t, 1e-9);
  EXPECT_NEAR(s.qa_sin_alpha, 0, 1e-9);
}

// A variable strip load starts at the vertical of the mean friction angle
// (set here to 0: the centre) and covers slices 2 and 3. At eta = 1 slice 2
// is favourable (D = 5 * 20 * 0.2 = 20 < R = 5 * 20 tan 30 K = 52.7) and
// slice 3 unfavourable (60 > 50.4); the load as a whole is favourable
// (D = 80 < R = 103.1).
TEST_F(Auflast, FavourableVariableAreaLoad) {
  const double eta = 1.0;
  struct { int einzeln; double qa3; } faelle[] = {{0, 0}, {1, 20}};
  for (auto f : faelle) {
    SCOPED_TRACE(f.einzeln);
    TearDown();
    SetUp();
    grenzen.clear(), schichten.clear();
    Vorbereiten();
    z().Reibungswinkel_Kreis = 0;
    flaechen = {{0, f.einzeln, 10, -10, 10, 0, 0}};
    const Auflast_Summen s = Rechnen(eta);
    EXPECT_EQ(L(0).q + L(1).q, 0);
    EXPECT_NEAR(L(2).q, 20, 1e-9);
    EXPECT_NEAR(L(3).q, 20, 1e-9);
    EXPECT_EQ(L(2).q_a, 0);
    EXPECT_EQ(L(2).t_q, 0);
    EXPECT_NEAR(L(3).q_a, f.qa3, 1e-9);
    EXPECT_NEAR(s.qa_sin_alpha, f.qa3 * 0.6, 1e-9);
    EXPECT_NEAR(s.t_q, f.qa3 * TAN30 * K(3, eta), 1e-9);
  }
}

// On a cohesive slice a surcharge above the preconsolidation load adds to the
// driving terms only.
TEST_F(Auflast, ConsolidationRule) {
  struct { double vorbelastung; double q_r; } faelle[] = {{0, 0}, {15, 20}};  // Q_Konsol 0 / 30
  for (auto f : faelle) {
    SCOPED_TRACE(f.vorbelastung);
    TearDown();
    SetUp();
    grenzen.clear(), schichten.clear();
    Vorbereiten(10, f.vorbelastung);
    flaechen = {{1, 0, 10, -10, 10, 0, 0}};
    Rechnen(1.0);
    for (int j = 0; j < 4; ++j) {
      EXPECT_NEAR(L(j).q_a, 20, 1e-9);
      EXPECT_NEAR(L(j).q_r, f.q_r, 1e-9);
      EXPECT_NEAR(L(j).t_q, f.q_r > 0 ? 20 * TAN30 * K(j, 1.0) : 0, 1e-9);
    }
  }
}

}  // namespace
