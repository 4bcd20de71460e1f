// The slice tables of a listed circle on five slices of 1.6 m under level
// ground (circle about (0, -3), radius 5, meeting the terrain at y = -4 and 4).
// Hand values: a slice weighs unit weight x width x depth at its centre; the
// circle lies at depth -3 + sqrt(25 - y^2), i.e. 0.84187 at y = +-3.2,
// 1.73709 at y = +-1.6 and 2 at y = 0, so at 20 kN/m3 the weights are 26.94,
// 55.59 and 64.00 kN/m (sum 229.05 kN/m).
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <string>

#include "gleitkreis_fixture.h"
#include "stelvo/boden/erddruck_records.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/wall/gleitkreis_lamellen.h"
#include "support/golden.h"

namespace {

const double PI = 3.14159265358979323846;
const double TIEFE[5] = {0.84187, 1.73709, 2.0, 1.73709, 0.84187};

struct LamellenTabellen : Gleitkreis_Fixture {
  void SetUp() override {
    Gleitkreis_Fixture::SetUp();
    Oli_Reset_Writer_State();
    Oli_Legend_Reset();
    Schicht(Waagerecht(0), 20, 10, 30, 5);
    Aufbauen(0, -3, 5);
    ASSERT_EQ(Calc_Lamellen(3, 0, 0, -1000, 1.6, 0, 0), LAMELLEN_OK);
    ASSERT_EQ(z().Anzahl_Lamellen, 5);
    // The Bishop terms as the evaluation leaves them, here for K = 1.
    for (int i = 0; i < 5; ++i) {
      Lamelle& l = z().Lamellen[i];
      l.g_sin_alpha = l.g * std::sin(l.alpha);
      l.g_tan_phi_k = l.g * std::tan(l.phi_d * PI / 180);
      l.c_b_k = l.c_d * l.b;
      l.u_b_tan_phi_k = 0;
    }
  }
  void TearDown() override {
    Oli_Legend_Reset();
    Oli_Literature_Reset();  // the pile table registers a source
    Gleitkreis_Fixture::TearDown();
  }
  // The tables, which follow the circle's picture and the position move.
  std::string Liste(int ergebnisart, int koerper = 0) {
    const std::string text = zktest::capture([&](FILE* s) {
      EXPECT_EQ(Write_Lamellen_Tabellen(s, ergebnisart, koerper, 8.5), 0);
    });
    const std::string ende = "#ZYPOS 4 -0.5\n";
    const size_t p = text.find(ende);
    EXPECT_NE(p, std::string::npos);
    return p == std::string::npos ? text : text.substr(p + ende.size());
  }
};

// The slices themselves against the hand values the tables print.
TEST_F(LamellenTabellen, SliceWidthsAndWeights) {
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(z().Lamellen[i].b, 1.6, 1e-9);
    EXPECT_NEAR(z().Lamellen[i].g, 20 * 1.6 * TIEFE[i], 1e-3);
  }
}

TEST_F(LamellenTabellen, SelfWeightTableWithoutStructures) {
  const std::string text = Liste(0);
  // One weight column "G" with its sum, no structure or uplift columns.
  EXPECT_NE(text.find("  26.9"), std::string::npos);
  EXPECT_NE(text.find("  55.6"), std::string::npos);
  EXPECT_NE(text.find("  64.0"), std::string::npos);
  EXPECT_NE(text.find(" 229.1"), std::string::npos);
  EXPECT_EQ(text.find("Baukörper"), std::string::npos);
  // The column height is explained first, as its column comes first.
  ASSERT_GE(Oli_Legend_Count(), 2);
  EXPECT_STREQ(Oli_Legend_Symbol(0), "h╬\\Boden╬r");
  EXPECT_STREQ(Oli_Legend_Meaning(0), "Höhe des Bodens über der Gleitfläche am Bezugspunkt der Lamelle");
  EXPECT_STREQ(Oli_Legend_Symbol(1), "G");
  EXPECT_STREQ(Oli_Legend_Meaning(1), "Eigenlast");
  EXPECT_GOLDEN_IN("wall", "lamellen_eigenlast.oli", text);
}

TEST_F(LamellenTabellen, NoListFileWritesNothing) {
  EXPECT_EQ(Write_Lamellen_Tabellen(nullptr, 0, 0, 8.5), 0);
  EXPECT_EQ(Oli_Legend_Count(), 0);
}

// Surcharge on the middle slices; a slice without cohesion shows the empty
// marker in the consolidation columns, a slice without surcharge shows 0.
TEST_F(LamellenTabellen, SurchargeTableAndItsConsolidationColumns) {
  z().Mit_Auflast = 1;
  z().Mit_Alter_Gelaendeoberkante = 1;
  std::strcpy(z().Auflast_Name, "BS-P");
  const double q[5] = {0, 16, 16, 8, 0};
  for (int i = 0; i < 5; ++i) {
    Lamelle& l = z().Lamellen[i];
    l.q = q[i];
    l.q_a = q[i];
    l.q_r = q[i] / 2;
    l.qa_sin_alpha = q[i] * std::sin(l.alpha);
    l.t_q = l.q_r * std::tan(l.phi_d * PI / 180);
    l.dh_gok = 0.5;
    l.q_konsol = 1.6 * 19 * 0.5;  // b * gamma_0 * dh: 15.2
  }
  z().Lamellen[3].c_d = 0;
  const std::string text = Liste(1);
  // Q sums to 40.0, Q_R to 20.0; T_Q = Q_R tan 30: 4.62 + 4.62 + 2.31 = 11.5.
  EXPECT_NE(text.find("'BS-P'"), std::string::npos);
  EXPECT_NE(text.find("  40.0"), std::string::npos);
  EXPECT_NE(text.find("  20.0"), std::string::npos);
  EXPECT_NE(text.find("  11.5"), std::string::npos);
  EXPECT_NE(text.find("  15.2"), std::string::npos);
  EXPECT_GOLDEN_IN("wall", "lamellen_auflast.oli", text);
}

TEST_F(LamellenTabellen, SurchargeTableOmittedBelowTwoDecimals) {
  z().Mit_Auflast = 1;
  for (int i = 0; i < 5; ++i) z().Lamellen[i].q = z().Lamellen[i].t_q = 0.004;
  EXPECT_EQ(Liste(0).find("Auflast"), std::string::npos);
}

struct Bauteile : LamellenTabellen {
  std::vector<Gleitkreis_Anker_Werte> anker;
  std::vector<Gleitkreis_Pfahl_Werte> werte;
  std::vector<BOESCH_PFAHL> pfaehle;
  void TearDown() override {
    z().Anzahl_Anker = z().Anzahl_Pfaehle = 0;
    z().Anker_Werte = nullptr;
    z().Pfahl_Werte = nullptr;
    z().Pfaehle = nullptr;
    z().Erdwiderstand_Austritt = 0;
    z().Erdwiderstand_Hoehe = 0;
    LamellenTabellen::TearDown();
  }
  void Anker() {
    // The second anchor passes beside the circle: every value empty.
    Gleitkreis_Anker_Werte a{};
    a.y_s = -2.0, a.z_s = 1.58, a.theta = -23.6, a.theta_a = -8.6, a.theta_a_max = -2e100;
    a.f_a_eff = 50, a.hebel = 4.5, a.m_n_a = 225, a.phi = 30, a.delta_a = 64.2, a.t_a = 12.6;
    a.f_a_d = 40, a.f_a0_d = 30, a.m_a_d = 180, a.m_a0_d = 135, a.t_a_d = 10, a.t_a0_d = 7.5;
    Gleitkreis_Anker_Werte leer;
    std::fill_n(reinterpret_cast<double*>(&leer), sizeof leer / sizeof(double), -2e100);
    anker = {a, a, leer};
    anker[1].theta_a_max = 12.5;
    anker[1].f_a_eff = 30;
    z().Anzahl_Anker = 3;
    z().Anker_Werte = anker.data();
  }
};

TEST_F(Bauteile, AnchorTablesInBothModes) {
  Anker();
  const std::string sicherheit = Liste(0);
  // Sum row over two anchors: F 80.0, M 450.0, T 25.2.
  EXPECT_NE(sicherheit.find("  80.0"), std::string::npos);
  EXPECT_NE(sicherheit.find(" 450.0"), std::string::npos);
  EXPECT_NE(sicherheit.find("  25.2"), std::string::npos);
  const std::string ausnutzung = Liste(1);
  // First anchor self-stressing (no limit angle), second not.
  const size_t ja = ausnutzung.find(" ja"), nein = ausnutzung.find(" nein");
  ASSERT_NE(ja, std::string::npos);
  ASSERT_NE(nein, std::string::npos);
  EXPECT_LT(ja, nein);
  EXPECT_GOLDEN_IN("wall", "lamellen_anker.oli", sicherheit + ausnutzung);
}

TEST_F(Bauteile, PileTableTakesTheSmallerResistance) {
  BOESCH_PFAHL p{};
  p.y_kopf = 1, p.z_kopf = 0, p.y_fuss = 1, p.z_fuss = 6, p.b_eff = 1.2;
  pfaehle = {p, p};
  Gleitkreis_Pfahl_Werte w{};
  w.y_s = 1, w.z_s = 1.9, w.delta_pf = 11.5, w.e_p_z = 35.25, w.e_p_fuss = 90, w.t_ep = 44.1, w.t_bruch = 30.2;
  Gleitkreis_Pfahl_Werte daneben = w;
  daneben.y_s = daneben.z_s = -2e100;
  werte = {w, daneben};
  z().Anzahl_Pfaehle = 2;
  z().Pfaehle = pfaehle.data();
  z().Pfahl_Werte = werte.data();
  const std::string text = Liste(0);
  // Distance to the foot 6 - 1.9 = 4.10; T_Pf = min(30.2, 44.1); the pile
  // beside the circle adds nothing to the sum.
  EXPECT_NE(text.find("  4.10"), std::string::npos);
  EXPECT_NE(text.find("  30.2"), std::string::npos);
  EXPECT_NE(text.find("  35.25"), std::string::npos);
  ASSERT_EQ(Oli_Literature_Count(), 1);
  EXPECT_NE(std::strstr(Oli_Literature_Source(1), "1983"), nullptr);
  EXPECT_GOLDEN_IN("wall", "lamellen_pfaehle.oli", text);
}

TEST_F(Bauteile, ExitWedgeWithWaterBelowTheTerrain) {
  z().Erdwiderstand_Austritt = 1;
  z().Erdwiderstand_Hoehe = 1.2;
  z().Erdwiderstand_y = -3.5;
  z().Erdwiderstand_Gelaende_z = 0.0;
  z().Erdwiderstand_Gleitflaeche_z = 1.2;
  z().Erdwiderstand_Wasserstand = 0.4;
  z().Erdwiderstand_Wasserhoehe_unten = 0.8;
  z().Erdwiderstand_Wasserhoehe_oben = -0.4;
  Erddruck_Abschnitt a{};
  a.z_oben = 0, a.z_unten = 1.2, a.k_cal = 3.0, a.e_h_oben = 0, a.e_h_unten = 72.0;
  z().Anzahl_Erdwiderstand_Abschnitte = 1;
  z().Erdwiderstand_Abschnitte = &a;
  const std::string text = Liste(0);
  z().Anzahl_Erdwiderstand_Abschnitte = 0;
  z().Erdwiderstand_Abschnitte = nullptr;
  // Water from its level 0.40 with 0 down to the slip surface with 10 * 0.8.
  EXPECT_NE(text.find("oben  (z = 0.40m)  e\316\\w,o\316r = 0.00"), std::string::npos);
  EXPECT_NE(text.find("unten (z = 1.20m)  e\316\\w,u\316r = 8.00"), std::string::npos);
  EXPECT_GOLDEN_IN("wall", "lamellen_keil.oli", text);
}

TEST_F(Bauteile, NoWedgeTableWithoutAWedge) {
  z().Erdwiderstand_Austritt = 1;
  z().Erdwiderstand_Hoehe = 0;
  EXPECT_EQ(Liste(0).find("Austrittsende"), std::string::npos);
  // A wedge of 5 mm is no wedge: its place keeps the mark -1000.
  z().Erdwiderstand_Hoehe = 0.005;
  z().Erdwiderstand_y = -1000.0;
  EXPECT_EQ(Liste(0).find("Austrittsende"), std::string::npos);
}

}  // namespace
