// Take-over of the foundation record: plan values, layer table, passive
// earth pressure in front of the footing and its mobilised share.
#include "stelvo/boden/fundament_zustand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/core/alloc.h"

namespace {

// A record with its defaults and the given layers (thickness, gamma, gamma', phi, c).
struct Fundament {
  Fundament_Daten d{};
  Fundament() { Default_Fundament_Daten(&d); }
  ~Fundament() { Free_Fundament_Daten(&d); }
  void Schichten(const std::vector<std::vector<double>> &werte) {
    d.anzahl_schichten = static_cast<int>(werte.size());
    d.schichten = static_cast<Fundament_Schicht *>(
        Alloc_Block(d.schichten, d.anzahl_schichten * static_cast<int>(sizeof(Fundament_Schicht)), 0));
    for (int i = 0; i < d.anzahl_schichten; ++i) {
      Init_Fundament_Schicht(&d.schichten[i]);
      d.schichten[i].dicke = werte[i][0];
      d.schichten[i].gamma = werte[i][1];
      d.schichten[i].gamma_auftrieb = werte[i][2];
      d.schichten[i].phi = werte[i][3];
      d.schichten[i].kohaesion = werte[i][4];
    }
    d.schichten_gegeben = 1;
  }
};

const Fundament_Zustand &Z() { return *Get_Fundament_Zustand(); }

std::vector<std::pair<double, double>> Tabelle() {
  std::vector<std::pair<double, double>> t;
  for (int i = 0; i < Z().anzahl_zeilen; ++i) t.emplace_back(Z().zeilen[i].dicke, Z().zeilen[i].wichte);
  return t;
}

TEST(FundamentZustand, ResetFreesTheStateAndGivesItsStartValues) {
  {
    Fundament f;
    f.Schichten({{2.0, 18.0, 10.0, 30.0, 0.0}});
    ASSERT_EQ(0, Prepare_Fundament_Daten(&f.d, 3, 1));
    Set_Massgebende_Kombination(5);
    ASSERT_GT(Z().anzahl_zeilen, 0);
  }
  Reset_Fundament_Zustand();
  EXPECT_EQ(nullptr, Z().zeilen);
  EXPECT_EQ(0, Z().anzahl_zeilen);
  EXPECT_EQ(nullptr, Z().daten.x);
  EXPECT_EQ(nullptr, Z().abschnitte);
  EXPECT_EQ(0.0, Z().E_p);
  EXPECT_EQ(-1, Get_Massgebende_Kombination());
  EXPECT_EQ(-1, Z().zeilenstart);
  EXPECT_EQ(1, Z().vorgaben_offen);
  Reset_Fundament_Zustand();  // a second reset finds nothing to free
  EXPECT_EQ(nullptr, Z().zeilen);
}

TEST(FundamentZustand, TakeOverOnceUntilTheFlagIsCleared) {
  Fundament f;
  f.d.y[0] = 2.0;
  EXPECT_EQ(0, Prepare_Fundament_Daten(&f.d, 0, 1));
  EXPECT_EQ(1, f.d.uebernommen);
  EXPECT_EQ(1e100, Z().b_x);
  EXPECT_EQ(2.0, Z().b_y);
  EXPECT_EQ(2.0, Z().A);
  EXPECT_STREQ("N\316\\0\316r", Z().symbol_n);
  EXPECT_STREQ("M\316\\0,x\316r", Z().symbol_mx);
  EXPECT_EQ(0, Z().anzahl_zeilen);  // layers not given
  EXPECT_EQ(0.0, Z().E_p);

  // A changed record is not taken over again; row start and note list follow the call.
  f.d.y[0] = 3.0;
  f.d.zeichen_n = 'V';
  EXPECT_EQ(1, Prepare_Fundament_Daten(&f.d, 4, 2));
  EXPECT_EQ(2.0, Z().b_y);
  EXPECT_STREQ("N\316\\0\316r", Z().symbol_n);
  EXPECT_EQ(4, Z().zeilenstart);
  EXPECT_EQ(2, Z().notizliste);
  f.d.uebernommen = 0;
  EXPECT_EQ(0, Prepare_Fundament_Daten(&f.d, 0, 1));
  EXPECT_EQ(3.0, Z().b_y);
  EXPECT_STREQ("V\316\\0\316r", Z().symbol_n);

  // Rectangle and circle.
  f.d.grundriss = GRUNDRISS_RECHTECK;
  f.d.x = static_cast<double *>(Alloc_Block(f.d.x, 2 * sizeof(double), 0));
  f.d.y = static_cast<double *>(Alloc_Block(f.d.y, 2 * sizeof(double), 0));
  f.d.x[0] = 4.0;
  f.d.y[0] = 2.5;
  f.d.uebernommen = 0;
  Prepare_Fundament_Daten(&f.d, 0, 1);
  EXPECT_EQ(4.0, Z().b_x);
  EXPECT_EQ(10.0, Z().A);
  f.d.grundriss = GRUNDRISS_KREIS;
  f.d.x[0] = 2.0;
  f.d.uebernommen = 0;
  Prepare_Fundament_Daten(&f.d, 0, 1);
  EXPECT_EQ(2.0, Z().r);
  EXPECT_DOUBLE_EQ(4.0 * M_PI, Z().A);
}

TEST(FundamentZustand, PolygonTakeOverLeavesTheCallersCoordinates) {
  Fundament f;
  f.d.grundriss = 4;
  const double x[] = {10.0, 14.0, 14.0, 10.0}, y[] = {20.0, 20.0, 22.0, 22.0};
  f.d.x = static_cast<double *>(Alloc_Block(f.d.x, 4 * sizeof(double), 0));
  f.d.y = static_cast<double *>(Alloc_Block(f.d.y, 4 * sizeof(double), 0));
  std::copy(x, x + 4, f.d.x);
  std::copy(y, y + 4, f.d.y);
  Prepare_Fundament_Daten(&f.d, 0, 1);
  EXPECT_EQ(std::vector<double>(x, x + 4), std::vector<double>(f.d.x, f.d.x + 4));
  EXPECT_EQ(std::vector<double>(y, y + 4), std::vector<double>(f.d.y, f.d.y + 4));
  EXPECT_NEAR(8.0, Z().A, 1e-12);
  EXPECT_NEAR(8.0, Z().b_x * Z().b_y, 1e-9);
  EXPECT_NEAR(4.0, Z().b_x, 1e-9);
  EXPECT_NEAR(0.0, Z().daten.x[0] + Z().daten.x[1], 1e-9);  // working copy about its centroid
}

TEST(FundamentZustand, LayerTableSplitsAtTheGroundWaterAndReachesTheDepthLimit) {
  struct Fall {
    double w;
    std::vector<std::pair<double, double>> expected;
  };
  // Layers 2 m (20 / 10) and 3 m (19 / 9); depth limit 100 m.
  const Fall faelle[] = {
      {1.0, {{1.0, 20.0}, {1.0, 10.0}, {98.0, 9.0}}},  // inside the first layer
      {2.0, {{2.0, 20.0}, {98.0, 9.0}}},               // at the boundary: no split
      {0.0, {{2.0, 10.0}, {98.0, 9.0}}},               // at the terrain: all submerged
      {-1.0, {{2.0, 10.0}, {98.0, 9.0}}},
      {3.5, {{2.0, 20.0}, {1.5, 19.0}, {96.5, 9.0}}},  // inside the second layer
      // Below the described layers the lengthened last one is submerged
      // below the water too (gamma' 9), also from its very bottom on.
      {99.0, {{2.0, 20.0}, {97.0, 19.0}, {1.0, 9.0}}},
      {5.0, {{2.0, 20.0}, {3.0, 19.0}, {95.0, 9.0}}},
      {100.0, {{2.0, 20.0}, {98.0, 19.0}}},  // none
  };
  Fundament f;
  f.Schichten({{2.0, 20.0, 10.0, 30.0, 0.0}, {3.0, 19.0, 9.0, 25.0, 5.0}});
  for (const Fall &c : faelle) {
    Build_Fundament_Schichttabelle(f.d.anzahl_schichten, f.d.schichten, c.w, 100.0);
    EXPECT_EQ(c.expected, Tabelle()) << c.w;
  }
  // A table longer than the limit is not shortened.
  Build_Fundament_Schichttabelle(f.d.anzahl_schichten, f.d.schichten, 99.0, 4.0);
  EXPECT_EQ((std::vector<std::pair<double, double>>{{2.0, 20.0}, {3.0, 19.0}}), Tabelle());
  // A check that lengthens the table further splits at the water once; the
  // submerged row then grows.
  Build_Fundament_Schichttabelle(f.d.anzahl_schichten, f.d.schichten, 6.0, 4.0);
  Extend_Fundament_Schichttabelle(3.0);
  EXPECT_EQ((std::vector<std::pair<double, double>>{{2.0, 20.0}, {4.0, 19.0}, {2.0, 9.0}}), Tabelle());
  Extend_Fundament_Schichttabelle(1.0);
  EXPECT_EQ((std::vector<std::pair<double, double>>{{2.0, 20.0}, {4.0, 19.0}, {3.0, 9.0}}), Tabelle());
}

TEST(FundamentZustand, RowDefaultsOfCoefficientAndWallFriction) {
  Fundament f;
  f.Schichten({{1.0, 20, 10, 30, 0}, {1.0, 20, 10, 30, 0.004}, {1.0, 20, 10, 30, 5}, {1.0, 20, 10, 24, 0}});
  f.d.schichten[3].beiwert = 0.55;
  f.d.schichten[1].delta = 0.0;
  f.d.schichten[2].delta = 12.0;
  f.d.uebernommen = 0;
  Prepare_Fundament_Daten(&f.d, 0, 1);
  // The fifth row: the last layer lengthened below the record's water 99 m down.
  ASSERT_EQ(5, Z().anzahl_zeilen);
  EXPECT_EQ(0.3, Z().zeilen[0].beiwert);
  EXPECT_EQ(0.3, Z().zeilen[1].beiwert);  // cohesion 0.004 rounds to 0
  EXPECT_EQ(0.4, Z().zeilen[2].beiwert);
  EXPECT_EQ(0.55, Z().zeilen[3].beiwert);
  EXPECT_DOUBLE_EQ(20.0, Z().zeilen[0].delta);  // 2/3 of 30
  EXPECT_EQ(0.0, Z().zeilen[1].delta);
  EXPECT_EQ(12.0, Z().zeilen[2].delta);
  // Means over the table: [0, 2] of phi 30, [3, 4] of E_s.
  EXPECT_DOUBLE_EQ(30.0, Mean_Schicht_Reibungswinkel(2.0, 0.0));
  EXPECT_DOUBLE_EQ(2.501, Mean_Schicht_Kohaesion(2.0, 1.5));  // (0.5 * 0.004 + 1 * 5 + 0.5 * 0) / 2
  EXPECT_DOUBLE_EQ(0.35, Mean_Schicht_Beiwert(2.0, 1.0));
  EXPECT_DOUBLE_EQ(24.0, Mean_Schicht_Reibungswinkel(0.0, 50.0));  // last row reaches 100 m
  EXPECT_DOUBLE_EQ(9000.0, Mean_Schicht_Steifemodul(1.0, 0.0));
  EXPECT_DOUBLE_EQ(20.0, Mean_Schicht_Wichte(3.0, 0.0));
}

TEST(FundamentZustand, AtRestPassivePressureIsTheHandTriangle) {
  // One cohesionless layer, phi 30, gamma 20, no wall friction: K0 = 1 - sin 30 = 0.5.
  Fundament f;
  f.Schichten({{5.0, 20.0, 10.0, 30.0, 0.0}});
  f.d.schichten[0].delta = 0.0;
  f.d.wandreibung_klasse = 4;
  f.d.einbindetiefe = 2.0;
  f.d.dicke = 2.5;  // at least as deep as the embedment: from the terrain down
  f.d.y[0] = 2.0;
  f.d.uebernommen = 0;
  Set_Erddruck_Normjahr(0);
  Prepare_Fundament_Daten(&f.d, 0, 1);
  // E = K0 gamma t^2 / 2 = 0.5 * 20 * 4 / 2 = 20 kN/m at 2/3 t.
  EXPECT_NEAR(20.0, Z().E_p, 1e-9);
  EXPECT_NEAR(4.0 / 3.0, Z().z_s, 1e-9);

  // A thinner footing: the trapezoid from t - d = 1 to 2: e = 10 .. 20, E = 15,
  // centroid 1 + (10/3 + 5) / (5 + 10) = 1.5556.
  f.d.dicke = 1.0;
  f.d.uebernommen = 0;
  Prepare_Fundament_Daten(&f.d, 0, 1);
  EXPECT_NEAR(15.0, Z().E_p, 1e-9);
  EXPECT_NEAR(1.0 + (10.0 / 3.0 + 5.0) / 15.0, Z().z_s, 1e-9);

  // Mobilised share on the strip (b_y = 2): H_y against 0.5 * 15 = 7.5 kN/m.
  double R_x, R_y, dM_x, dM_y;
  Calc_Erdwiderstand_Anteil(0.5, 0.0, 5.0, &R_x, &R_y, &dM_x, &dM_y);
  EXPECT_EQ(-5.0, R_y);  // balanced completely
  EXPECT_EQ(0.0, R_x);
  EXPECT_NEAR(-5.0 * (2.0 - Z().z_s), dM_x, 1e-12);
  Calc_Erdwiderstand_Anteil(0.5, 0.0, -20.0, &R_x, &R_y, &dM_x, &dM_y);
  EXPECT_NEAR(7.5, R_y, 1e-9);  // up to the available amount
  // H_x acts on the face of width b_y: up to 0.5 * 2 * 15 = 15.
  Calc_Erdwiderstand_Anteil(0.5, 40.0, 0.0, &R_x, &R_y, &dM_x, &dM_y);
  EXPECT_NEAR(-15.0, R_x, 1e-9);
  EXPECT_NEAR((Z().z_s - 2.0) * -15.0, dM_y, 1e-9);

  // Polygon form: a 2 x 2 square, H along x only: projected width 2.
  const double x[] = {-1, 1, 1, -1}, y[] = {-1, -1, 1, 1};
  Calc_Erdwiderstand_Anteil_Polygon(4, x, y, 0.5, 10.0, 0.0, &R_x, &R_y, &dM_x, &dM_y);
  EXPECT_NEAR(-10.0, R_x, 1e-9);
  EXPECT_NEAR(0.0, R_y, 1e-9);
  EXPECT_NEAR((2.0 - Z().z_s) * -10.0, dM_y, 1e-9);
  Calc_Erdwiderstand_Anteil_Polygon(4, x, y, 0.5, -30.0, 0.0, &R_x, nullptr, nullptr, nullptr);
  EXPECT_NEAR(15.0, R_x, 1e-9);
}

TEST(FundamentZustand, PassivePressureOfACohesiveLayerWithoutFriction) {
  // phi 0, c 20, gamma 18, no wall friction, the face from the terrain to
  // t = 2. K0 = 1 - sin 0 = 1; plane slip surfaces give Kp = 1 and
  // Kpc = 2 sqrt(Kp) = 2. The at-rest method takes no cohesion share.
  const struct {
    int verfahren;
    double E_p, z_s;
  } faelle[] = {
      // 18 * 2^2 / 2 = 36 at 2/3 t.
      {0, 36.0, 4.0 / 3.0},
      // 36 from the weight at 4/3 plus 2 * 20 * 2 = 80 from the cohesion at 1:
      // z_s = (36 * 4/3 + 80 * 1) / 116.
      {1, 116.0, (48.0 + 80.0) / 116.0},
  };
  for (const auto &fall : faelle) {
    SCOPED_TRACE(fall.verfahren);
    Fundament f;
    f.Schichten({{5.0, 18.0, 8.0, 0.0, 20.0}});
    f.d.schichten[0].delta = 0.0;
    f.d.wandreibung_klasse = 4;
    f.d.kohaesion_ein = 1;
    f.d.kohaesion_anteil = 100;
    f.d.erdwiderstand_verfahren = fall.verfahren;
    f.d.einbindetiefe = 2.0;
    f.d.dicke = 2.5;
    f.d.wassertiefe = 99.0;
    Set_Erddruck_Normjahr(0);
    Set_Fundament_Daten(&f.d, 0, 1);
    EXPECT_NEAR(fall.E_p, Z().E_p, 1e-9);
    EXPECT_NEAR(fall.z_s, Z().z_s, 1e-9);
  }
}

TEST(FundamentZustand, EccentricitiesAndOverburden) {
  double e[2];
  EXPECT_EQ(e, Calc_Lastausmitten(e, 100.0, 20.0, 30.0));
  EXPECT_EQ(0.3, e[0]);
  EXPECT_EQ(0.2, e[1]);
  Calc_Lastausmitten(e, 0.0000099, 20.0, 30.0);
  EXPECT_EQ(1e100, e[0]);
  EXPECT_EQ(1e100, e[1]);
  Calc_Lastausmitten(e, 0.00001, 0.0, 0.0);
  EXPECT_EQ(0.0, e[0]);

  Fundament f;
  f.Schichten({{2.0, 20.0, 10.0, 30.0, 0.0}});
  // 1 m dry (20) and 2 m submerged (10) over [0, 3]: 40 kN/m2.
  EXPECT_NEAR(40.0, Calc_Ueberlagerungsspannung(1, f.d.schichten, 1.0, 3.0), 1e-12);
  EXPECT_EQ(0.0, Calc_Ueberlagerungsspannung(0, nullptr, 1.0, 3.0));
  EXPECT_EQ(0, Z().anzahl_zeilen);
  EXPECT_EQ(0.0, Mean_Schicht_Wichte(1.0, 0.0));
}

TEST(FundamentDaten, DefaultsAndCopies) {
  Fundament f;
  EXPECT_EQ(1, f.d.norm);
  EXPECT_EQ('N', f.d.zeichen_n);
  EXPECT_EQ(28309400.0, f.d.e_modul);
  EXPECT_STREQ("Schicht", f.d.schichten[0].name);
  EXPECT_EQ(99.0, f.d.schichten[0].dicke);
  EXPECT_EQ(9000.0, f.d.schichten[0].e_s);
  Fundament_Daten kopie{};
  Copy_Fundament_Daten(&kopie, &f.d);
  EXPECT_NE(kopie.schichten, f.d.schichten);
  EXPECT_NE(kopie.y, f.d.y);
  EXPECT_EQ(1.0, kopie.y[0]);
  Free_Fundament_Daten(&kopie);
  EXPECT_EQ(nullptr, kopie.schichten);
  EXPECT_EQ(0, kopie.anzahl_schichten);
  Sohlfugen_Last l;
  Init_Sohlfugen_Last(&l);
  EXPECT_EQ(-1.0, l.H_luft);
  Kombination_Sicherheiten k;
  Init_Faktorsatz(&k);
  EXPECT_EQ(1.0, k.eta[4]);
  Nachweis_Optionsblock o;
  Clear_Option_Block(&o);
  EXPECT_EQ(1, o.zeilenmarke);
}

}  // namespace
