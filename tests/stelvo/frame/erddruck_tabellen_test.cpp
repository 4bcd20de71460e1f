// Earth-pressure tables of the result lists: rows at joints and jumps, signs
// per side, the coefficient columns of each case, the resultant lines and the
// headings with the approach and the slip planes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "stelvo/core/alloc.h"
#include "stelvo/frame/erddruck_tabellen.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "tests/stelvo/wall/test_projekt.h"
#include "tests/support/golden.h"

namespace {

struct Abschnitt {
  double z_o, z_u, eh_o, eh_u, ev_o, ev_u, k_cal, k_c, k_q;
};

class Tabellen : public ::testing::Test {
 protected:
  Test_Projekt p;
  Erddruck_Lastfaelle set{};

  void SetUp() override {
    Oli_Init_Headings(3, 2, 1);
    p->Arbeitswerte.Gelaende_Versatz = 10.0;
  }
  void TearDown() override { Free_Erddruck_Lastfaelle(&set); }

  void Fall(bool erdseite, int k, const char* name, std::initializer_list<Abschnitt> abschnitte) {
    const int n = static_cast<int>(abschnitte.size());
    auto* a = static_cast<Erddruck_Abschnitt*>(Alloc_Block(nullptr, n * static_cast<int>(sizeof(Erddruck_Abschnitt)), 1));
    Init_Erddruck_Abschnitte(n, a);
    int i = 0;
    for (const Abschnitt& x : abschnitte) {
      Erddruck_Abschnitt& s = a[i++];
      s.z_oben = x.z_o, s.z_unten = x.z_u;
      s.e_h_oben = x.eh_o, s.e_h_unten = x.eh_u, s.e_v_oben = x.ev_o, s.e_v_unten = x.ev_u;
      s.k_cal = x.k_cal, s.k_c = x.k_c, s.k_q_cal = x.k_q;
    }
    (erdseite ? set.abschnitte_erde : set.abschnitte_luft)[k] = a;
    (erdseite ? set.anzahl_abschnitte_erde : set.anzahl_abschnitte_luft)[k] = n;
    std::snprintf((erdseite ? set.namen_erde : set.namen_luft)[k], ERDDRUCK_LASTFALL_NAME, "%s", name);
  }
  // Earth side: case 0 soil (continuous joint at 2 m), case 1 surcharge
  // (jump at 2 m), case 2 the superposition.
  void Erdseite() {
    Create_Erddruck_Lastfaelle_Seite(&set, 1, 3);
    Fall(true, 0, "Boden", {{0, 2, 0, 10, 0, 2, 0.3, 0.5, 0.0}, {2, 4, 10, 22, 2, 4, 0.28, 0.52, 0.0}});
    Fall(true, 1, "Auflast", {{0, 2, 3, 3, 0, 0, 0.3, 0.0, 0.31}, {2, 4, 2.8, 2.8, 0, 0, 0.28, 0.0, 0.29}});
    Fall(true, 2, "Summe", {{0, 2, 3, 13, 0, 2, 0, 0, 0}, {2, 4, 12.8, 24.8, 2, 4, 0, 0, 0}});
  }
};

TEST_F(Tabellen, RowsAtJointsAndJumpsWithTheCoefficientsOfEachCase) {
  Erdseite();
  Create_Erddruck_Lastfaelle_Seite(&set, 0, 1);
  Fall(false, 0, "passiv", {{3, 4, -5, -15, -1, -2, 2.5, 0, 0}});

  const Erddruck_Tabelle boden = Earth_Pressure_Rows(p.get(), &set, true, 0, 1);
  EXPECT_EQ(boden.z, (std::vector<double>{10, 210, 410}));  // one row at the continuous joint
  EXPECT_EQ(*boden.e_h, (std::vector<double>{0, 10, 22}));
  EXPECT_EQ(*boden.k_gh, (std::vector<double>{0.3, 0.3, 0.28}));
  EXPECT_TRUE(boden.second_is_cohesion);
  EXPECT_EQ(*boden.k_second, (std::vector<double>{0.5, 0.5, 0.52}));
  EXPECT_NEAR((*boden.e_res)[2], std::sqrt(22.0 * 22.0 + 4.0 * 4.0), 1e-12);

  const Erddruck_Tabelle auflast = Earth_Pressure_Rows(p.get(), &set, true, 1, 1);
  EXPECT_EQ(auflast.z, (std::vector<double>{10, 210, 210, 410}));  // two rows at the jump
  EXPECT_FALSE(auflast.second_is_cohesion);
  EXPECT_EQ(*auflast.k_second, (std::vector<double>{0.31, 0.31, 0.29, 0.29}));

  const Erddruck_Tabelle summe = Earth_Pressure_Rows(p.get(), &set, true, 2, 1);
  EXPECT_FALSE(summe.k_gh.has_value());
  EXPECT_FALSE(summe.k_second.has_value());
  EXPECT_EQ(summe.z.size(), 4u);

  const Erddruck_Tabelle luft = Earth_Pressure_Rows(p.get(), &set, false, 0, 1);
  EXPECT_EQ(luft.z, (std::vector<double>{310, 410}));
  EXPECT_EQ(*luft.e_h, (std::vector<double>{5, 15}));  // reversed signs
  EXPECT_EQ(*luft.e_v, (std::vector<double>{1, 2}));
  EXPECT_EQ(*luft.k_gh, (std::vector<double>{2.5, 2.5}));
  EXPECT_FALSE(luft.k_second.has_value());
}

TEST_F(Tabellen, TableColumnsAndRows) {
  Erddruck_Tabelle t;
  t.z = {10, 210};
  t.k_gh = std::vector<double>{0.3, 0.3};
  t.k_second = std::vector<double>{0.5, 0.5};
  t.second_is_cohesion = true;
  t.e_h = std::vector<double>{0, 10};
  t.e_v = std::vector<double>{0, 2};
  t.e_res = std::vector<double>{0, std::sqrt(104.0)};
  const std::string out = zktest::capture([&](FILE* f) { Print_Earth_Pressure_Table(f, t); });
  EXPECT_NE(out.find("k\316\\ch\316r"), std::string::npos) << out;
  EXPECT_NE(out.find("e\316\\res\316r"), std::string::npos);
  EXPECT_NE(out.find("   2   210   0.300   0.500"), std::string::npos) << out;
  EXPECT_NE(out.find("10.198"), std::string::npos);
  // Without coefficients those columns are left out.
  t.k_gh.reset();
  t.k_second.reset();
  const std::string bare = zktest::capture([&](FILE* f) { Print_Earth_Pressure_Table(f, t); });
  EXPECT_EQ(bare.find("k\316\\"), std::string::npos);
}

TEST_F(Tabellen, HeadingsApproachAndSlipPlanes) {
  Erdseite();
  p->Erddruckansatz_aussen = 6;
  p->Faktor_F_aussen = 0.6;
  p->Gleitflaechen_Aussen = 1;
  p->Arbeitswerte.Gleitfuge_y = 123.4;
  p->Arbeitswerte.Gleitfuge_t = 56.7;
  std::string out = zktest::capture([&](FILE* f) { Print_Earth_Pressure_Tables(f, p.get(), &set, 1); });
  EXPECT_NE(out.find("Charakteristische Erddrücke für äußere Standsicherheit mit erhöhtem aktiven Erddruck "
                     "0.600 Ea + 0.400 Eo"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("geneigter Gleitflächen vom Spornende"), std::string::npos);
  EXPECT_NE(out.find("Wandschnittpunkt bei y = 123.4 cm und z = 56.7 cm"), std::string::npos);
  EXPECT_NE(out.find("Erdseitige Erddrücke"), std::string::npos);
  EXPECT_NE(out.find("Erddruck aus Auflast"), std::string::npos);
  // Each table names its reference; the resultant is stated in it, with the
  // rows' sign. Case 0: E_h = 10 * 2 / 2 + (10 + 22) * 2 / 2 = 42 kN/m; its
  // depth (10 * 4/3 + 32 * 3.125) / 42 = 2.698 m in the profile, 279.8 cm
  // from the crest with the offset of 10 cm the rows have.
  EXPECT_NE(out.find("Erddruck aus Boden (z ab Oberkante Wand, y\316\\s\316r ab Punkt A)"), std::string::npos);
  EXPECT_NE(out.find(" E\316\\h\316r = 42.00, z\316\\s\316r = 280, "), std::string::npos) << out;

  // The section line is vertical: the resultant lies on it, at the heel's
  // end 100 + 10 + 50 + 10 + 180 = 350 cm from point A.
  EXPECT_NE(out.find(" E\316\\h\316r = 42.00, z\316\\s\316r = 280, E\316\\v\316r = 8.00, y\316\\s\316r = 350, "),
            std::string::npos)
      << out;

  // For the design: the design's approach, no slip-plane text. Its profiles
  // start at the top of the stem whatever offset an external run left, and
  // run along the stem's back face, whose foot lies 100 + 10 + 50 + 10 =
  // 170 cm from point A: the same case gives z_s = 270, y_s = 170.
  p->Erddruckansatz_innen = 5;
  out = zktest::capture([&](FILE* f) { Print_Earth_Pressure_Tables(f, p.get(), &set, 0); });
  EXPECT_NE(out.find("für die Bemessung mit Erdruhedruck Eo"), std::string::npos);
  EXPECT_EQ(out.find("Gleitflächen"), std::string::npos);
  EXPECT_NE(out.find(" E\316\\h\316r = 42.00, z\316\\s\316r = 270, E\316\\v\316r = 8.00, y\316\\s\316r = 170, "),
            std::string::npos)
      << out;
  EXPECT_EQ(Earth_Pressure_Rows(p.get(), &set, true, 0, 0).z, (std::vector<double>{0, 200, 400}));

  // With an air side the level-2 heading carries neither.
  Create_Erddruck_Lastfaelle_Seite(&set, 0, 1);
  Fall(false, 0, "passiv", {{3, 4, -5, -15, 0, 0, 2.5, 0, 0}});
  out = zktest::capture([&](FILE* f) { Print_Earth_Pressure_Tables(f, p.get(), &set, 1); });
  EXPECT_EQ(out.find("mit erhöhtem"), std::string::npos);
  EXPECT_EQ(out.find("Gleitflächen"), std::string::npos);
  EXPECT_NE(out.find("Luftseitige Erddrücke"), std::string::npos);
  EXPECT_LT(out.find("Luftseitige"), out.find("Erdseitige"));
  // Air side, rows with reversed signs (5, 15): E_h = (5 + 15) / 2 * 1 m =
  // 10 kN/m at 3 + (5 + 2 * 15) / (3 * 20) = 3.583 m, 368 cm with the
  // offset, through point A.
  EXPECT_NE(out.find(" E\316\\h\316r = 10.00, z\316\\s\316r = 368, E\316\\v\316r = 0.00, y\316\\s\316r = 0, "),
            std::string::npos)
      << out;
}

TEST_F(Tabellen, CasesWithoutSectionsLeaveNoHeading) {
  // A load without effect on either side: the side's headings stay, the
  // case leaves no "Erddruck aus" heading and no resultant.
  Create_Erddruck_Lastfaelle(&set, 1);
  std::snprintf(set.namen_luft[0], ERDDRUCK_LASTFALL_NAME, "leer L");
  std::snprintf(set.namen_erde[0], ERDDRUCK_LASTFALL_NAME, "leer E");
  const std::string out = zktest::capture([&](FILE* f) { Print_Earth_Pressure_Tables(f, p.get(), &set, 1); });
  EXPECT_NE(out.find("Luftseitige Erddrücke"), std::string::npos);
  EXPECT_NE(out.find("Erdseitige Erddrücke"), std::string::npos);
  EXPECT_EQ(out.find("Erddruck aus"), std::string::npos) << out;
  EXPECT_EQ(out.find("E\316\\h\316r ="), std::string::npos) << out;
}

TEST_F(Tabellen, AtRestCoefficientTakenFromTheGivenKagh) {
  // Under 0.5 Ea + 0.5 Eo a layer with a given K_agh takes it as its at-rest
  // coefficient too; the list says so for that layer and for no other, and
  // not under the active pressure alone.
  Erdseite();
  ASSERT_EQ(2, Resize_Bodenschichten(2, &p->Bodenschichten));
  Init_Bodenschicht(&p->Bodenschichten[0]);
  Init_Bodenschicht(&p->Bodenschichten[1]);
  p->Anzahl_Bodenschichten = 2;
  p->Bodenschichten[0].Vorgaben = 1 << 1;
  p->Bodenschichten[1].Vorgaben = 0;  // every value of this layer determined automatically
  p->Bodenschichten[0].K_agh = 0.3;
  p->Erddruckansatz_aussen = 3;
  std::string out = zktest::capture([&](FILE* f) { Print_Earth_Pressure_Tables(f, p.get(), &set, 1); });
  EXPECT_NE(out.find("Schicht 1: K\316\\0\316r = vorgegebenes K\316\\agh\316r = 0.300"), std::string::npos)
      << out;
  EXPECT_EQ(out.find("Schicht 2:"), std::string::npos);
  EXPECT_LT(out.find("Erdseitige Erddrücke"), out.find("Schicht 1:"));
  p->Erddruckansatz_aussen = 1;
  out = zktest::capture([&](FILE* f) { Print_Earth_Pressure_Tables(f, p.get(), &set, 1); });
  EXPECT_EQ(out.find("Schicht 1:"), std::string::npos);
}

}  // namespace
