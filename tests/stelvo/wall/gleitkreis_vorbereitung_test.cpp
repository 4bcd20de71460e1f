// The run data of the slope-failure check prepared from the default wall
// (outline P0 (0, 0) ... P4 (160, 410) ... P7 (350, 0) cm; air-side ground
// 360 cm below the crest; no loads).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "stelvo/core/alloc.h"
#include "stelvo/wall/wall_outline.h"
#include "stelvo/wall/gleitkreis_vorbereitung.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "test_projekt.h"

namespace {

struct Vorbereitung : ::testing::Test {
  Test_Projekt p;
  double wy[8], wz[8];
  void SetUp() override { Calc_Wall_Outline(0.0, wy, wz, p->Geometrie); }
  void TearDown() override {
    for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i)
      for (double*& a : p->Flaechenlasten[i].Abgeleitet) Free_And_Null(&a);
    Free_Nachweis_Ergebnis(p.get(), 408);
  }
  const WSM_Gleitkreis_Lauf& L() { return p->Gleitkreis_Lauf; }
  // A permanent load on the terrain 50 cm behind the crest, 100 cm wide,
  // in the given design situations.
  WSM_Flaechenlast& Gelaendelast(int situationen, int typ = 0) {
    Resize_Flaechenlasten(++p->Anzahl_Flaechenlasten, &p->Flaechenlasten);
    WSM_Flaechenlast& l = p->Flaechenlasten[p->Anzahl_Flaechenlasten - 1];
    Init_Flaechenlast(&l);
    l.Lasttyp = typ;
    l.Ort = 1;
    l.ya = 50;
    l.Laenge_gegeben = 1;
    l.l = 100;
    l.q = 10;
    l.Lastoptionen = situationen;
    return l;
  }
  WSM_Linienlast& Wandlast(int situationen) {
    Resize_Linienlasten(++p->Anzahl_Linienlasten, &p->Linienlasten);
    WSM_Linienlast& l = p->Linienlasten[p->Anzahl_Linienlasten - 1];
    Init_Linienlast(&l);
    l.Lasttyp = 1;  // variable
    l.Py = 5;
    l.Pz = 20;
    l.M = 3;
    l.z = 100;
    l.Lastoptionen = situationen;
    return l;
  }
};

TEST_F(Vorbereitung, FrameBodyWaterAndDefaults) {
  p->Gleitkreis.Gleitkreis_Optionen = 2;  // pore-water pressure
  p->Gleitkreis.Lamellenbreite_max = 50;
  p->Gleitkreis.y_von = -200;
  p->Gleitkreis.z_bis = -700;
  p->Ausgabe_Ergebnisse = 1 << 12;
  Prepare_Gleitkreis_Berechnung(p.get());
  ASSERT_EQ(L().anzahl_koerper, 1);
  const BOESCH_KOERPER& k = L().koerper[0];
  EXPECT_EQ(k.gamma, 25.0);
  ASSERT_EQ(k.n, 8);
  const double y[8] = {-1.6, -1.6, -0.6, -0.5, 0, 0.1, 1.9, 1.9}, z[8] = {4.1, 3.6, 3.5, 0, 0, 3.5, 3.6, 4.1};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(k.y[i], y[i], 1e-12) << i;
    EXPECT_NEAR(k.z[i], z[i], 1e-12) << i;
  }
  // Equal water levels (100 cm): two points at 1.0 m from P4 on.
  ASSERT_EQ(L().anzahl_wasserlinie, 2);
  EXPECT_NEAR(L().wasser_y[1], 5.0, 1e-12);
  EXPECT_NEAR(L().wasser_z[0], 1.0, 1e-12);
  EXPECT_EQ(L().wasserstand_links, 1.0);
  EXPECT_EQ(L().ergebnisart, 1);  // DIN 1054:2005
  EXPECT_EQ(L().porenwasserdruck, 1);
  EXPECT_EQ(L().eta_start, 1.0);
  EXPECT_EQ(L().bezugspunkt_modus, 1);
  EXPECT_NEAR(L().lamellen_breite_max, 0.5, 1e-12);
  EXPECT_NEAR(L().raster_y1, -2.0, 1e-12);
  EXPECT_NEAR(L().raster_z2, -7.0, 1e-12);
  EXPECT_EQ(L().liste_alle_kreise, 1);
  EXPECT_EQ(L().liste_detailliert, 0);
  EXPECT_EQ(L().keil_y, -1000.0);
}

// Different levels (earth side 150 cm, air side 250 cm): four points, the
// front face P2 (-0.6, 3.5) - P3 (-0.5, 0) cut at 2.5 m, the back face
// P4 (0, 0) - P5 (0.1, 3.5) cut at 1.5 m.
TEST_F(Vorbereitung, FourPointWaterLine) {
  p->Geometrie.d15 = 150;
  p->Geometrie.d16 = 250;
  Prepare_Gleitkreis_Berechnung(p.get());
  ASSERT_EQ(L().anzahl_wasserlinie, 4);
  const double vorn = -0.5 - 0.1 * 2.5 / 3.5, hinten = 0.1 * 1.5 / 3.5;
  const double y[4] = {vorn - 1, vorn, hinten, hinten + 1}, z[4] = {2.5, 2.5, 1.5, 1.5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(L().wasser_y[i], y[i], 1e-9) << i;
    EXPECT_NEAR(L().wasser_z[i], z[i], 1e-12) << i;
  }
  EXPECT_EQ(L().wasserstand_links, 2.5);
  EXPECT_EQ(L().wasserstand_rechts, 1.5);
}

// Three layers ending 200, 400 and 1000 cm below the crest; the air-side
// ground lies 3.6 m deep and reaches 0.5 m in front of the toe (A2 at -2.1).
TEST_F(Vorbereitung, LayerBoundaries) {
  Resize_Bodenschichten(3, &p->Bodenschichten);
  p->Anzahl_Bodenschichten = 3;
  const double unterkante[3] = {200, 400, 1000};
  for (int i = 0; i < 3; ++i) {
    Init_Bodenschicht(&p->Bodenschichten[i]);
    p->Bodenschichten[i].Unterkante = unterkante[i];
    p->Bodenschichten[i].Phi = 30 - i;
    p->Bodenschichten[i].Kohaesion = i;
  }
  std::strcpy(p->Bodenschichten[1].Name, "Kies");
  Prepare_Gleitkreis_Berechnung(p.get());
  ASSERT_EQ(L().anzahl_schichten, 3);
  const Gleitkreis_Schicht* s = L().schichten;
  // The ground: A2, (Y3, level of A3), P4, the terrain end (2.4, 0) moved 100 m on.
  const double y0[4] = {-2.1, -0.5, 0, 102.4}, z0[4] = {3.6, 3.6, 0, 0};
  ASSERT_EQ(s[0].n, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(s[0].y[i], y0[i], 1e-9) << i;
    EXPECT_NEAR(s[0].z[i], z0[i], 1e-9) << i;
  }
  // 2.0 m lies above the air-side ground: A2, (Y3, 3.6), then the depth line
  // from the back face (0.1 * 2 / 3.5) to the terrain end.
  const double y1[4] = {-2.1, -0.5, 0.1 * 2.0 / 3.5, 2.4}, z1[4] = {3.6, 3.6, 2.0, 2.0};
  ASSERT_EQ(s[1].n, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(s[1].y[i], y1[i], 1e-9) << i;
    EXPECT_NEAR(s[1].z[i], z1[i], 1e-9) << i;
  }
  // 4.0 m lies below it: (A2's abscissa, 4.0) and the depth line's far end.
  ASSERT_EQ(s[2].n, 2);
  EXPECT_NEAR(s[2].y[0], -2.1, 1e-9);
  EXPECT_NEAR(s[2].z[0], 4.0, 1e-9);
  EXPECT_NEAR(s[2].z[1], 4.0, 1e-9);
  EXPECT_NEAR(s[2].y[1], 2.4, 1e-9);
  EXPECT_STREQ(s[1].name, "Kies");
  EXPECT_EQ(s[2].phi, 28);
  EXPECT_EQ(s[2].c, 2);
  EXPECT_EQ(s[2].gamma_auftrieb, 9.0);
  EXPECT_EQ(s[0].schraffur, -1);
  EXPECT_EQ(s[1].schraffur, -1);
}

TEST_F(Vorbereitung, RadiusPointRules) {
  struct { int regel; double y, z; } faelle[] = {{1, -160, 410}, {2, 190, 410}, {0, 30, 50}};
  for (auto f : faelle) {
    SCOPED_TRACE(f.regel);
    p->Gleitkreis.Z1_Quelle = f.regel;
    p->Gleitkreis.Z1_y = 30;
    p->Gleitkreis.Z1_z = 50;
    p->Gleitkreis.Z2_y = 70;
    p->Gleitkreis.Z2_z = 90;
    Prepare_Gleitkreis_Berechnung(p.get());
    EXPECT_NEAR(p->Gleitkreis.Z1_y, f.y, 1e-9);
    EXPECT_NEAR(p->Gleitkreis.Z1_z, f.z, 1e-9);
    EXPECT_NEAR(L().p1_y, f.y * 0.01, 1e-12);
    EXPECT_NEAR(L().p1_z, f.z * 0.01, 1e-12);
    EXPECT_NEAR(L().p2_y, 0.7, 1e-12);
    EXPECT_NEAR(L().p2_z, 0.9, 1e-12);
  }
}

// A load on the terrain in situation 1 and one on the stem in situation 2:
// one combination each, named and factored by the code. The terrain load
// from 210 to 310 cm at the crest's level lies from 0.5 to 1.5 m at 0.
TEST_F(Vorbereitung, CombinationsPerCode) {
  Gelaendelast(1 << 1);
  Wandlast(1 << 2);
  p->Einwirkungsbeiwerte_2005[9][0] = 1.35;
  p->Einwirkungsbeiwerte_2005[10][1] = 1.3;
  p->Widerstandsbeiwerte_2005[7][0] = 1.25;
  p->Widerstandsbeiwerte_2005[8][0] = 1.6;
  p->Widerstandsbeiwerte_2005[7][1] = 1.15;
  p->Widerstandsbeiwerte_2005[8][1] = 1.5;
  Teilsicherheitsbeiwerte_Satz& t = p->Teilsicherheitsbeiwerte;
  t.Gamma_Einwirkung[7 * 4 + 0] = 1.1;
  t.Gamma_Einwirkung[8 * 4 + 1] = 1.2;
  t.Gamma_Widerstand[2 * 4 + 0] = 1.25;
  t.Gamma_Widerstand[3 * 4 + 0] = 1.35;
  t.Gamma_Widerstand[2 * 4 + 1] = 1.2;
  t.Gamma_Widerstand[3 * 4 + 1] = 1.3;
  struct Fall {
    int norm;
    const char *name1, *name2;
    double eta1, eta2, phi1, c1, phi2, c2, q, v;
  } faelle[] = {
      {0, "LF1", "LF2", 1.4, 1.3, 1, 1, 1, 1, 10, 20},
      {1, "BS-P", "BS-T", 1, 1, 1.25, 1.6, 1.15, 1.5, 13.5, 26},
      {2, "BS-P", "BS-T", 1, 1, 1.25, 1.35, 1.2, 1.3, 11, 24},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.norm);
    p->Grundbaunorm = f.norm;
    Prepare_Gleitkreis_Berechnung(p.get());
    ASSERT_EQ(L().anzahl_kombinationen, 2);
    const Gleitkreis_Kombination& a = L().kombinationen[0];
    const Gleitkreis_Kombination& b = L().kombinationen[1];
    EXPECT_STREQ(a.name, f.name1);
    EXPECT_STREQ(b.name, f.name2);
    EXPECT_EQ(a.eta_erf, f.eta1);
    EXPECT_EQ(b.eta_erf, f.eta2);
    EXPECT_EQ(a.gamma_phi, f.phi1);
    EXPECT_EQ(a.gamma_c, f.c1);
    EXPECT_EQ(b.gamma_phi, f.phi2);
    EXPECT_EQ(b.gamma_c, f.c2);
    EXPECT_EQ(a.gamma_a, 1.0);
    EXPECT_EQ(a.gamma_m, 1.0);
    ASSERT_EQ(a.anzahl_flaechenlasten, 1);
    EXPECT_EQ(a.anzahl_linienlasten, 0);
    const Gleitkreis_Flaechenlast& fl = a.flaechenlasten[0];
    EXPECT_EQ(fl.art, 1);
    EXPECT_EQ(fl.einzeln, 0);
    EXPECT_NEAR(fl.q, f.q, 1e-12);
    EXPECT_NEAR(fl.y1, 0.5, 1e-12);
    EXPECT_NEAR(fl.y2, 1.5, 1e-12);
    EXPECT_NEAR(fl.z1, 0.0, 1e-12);
    EXPECT_NEAR(fl.z2, 0.0, 1e-12);
    ASSERT_EQ(b.anzahl_linienlasten, 1);
    EXPECT_EQ(b.anzahl_flaechenlasten, 0);
    const Gleitkreis_Linienlast& ll = b.linienlasten[0];
    EXPECT_EQ(ll.art, 0);
    EXPECT_NEAR(ll.v, f.v, 1e-12);
    EXPECT_NEAR(ll.h, f.v / 4, 1e-12);
    EXPECT_NEAR(ll.m, f.v * 3 / 20, 1e-12);
    EXPECT_NEAR(ll.y, -0.25, 1e-12);  // middle of the crest
    EXPECT_NEAR(ll.z, 1.0, 1e-12);
  }
}

// A DIN 1054:2005 project whose only load acts in situation 1 gets "BS-P";
// without loads the one combination takes the first situation and its name
// as every other check of the code names it: "BS-P", under DIN 1054:1976
// "LF1".
TEST_F(Vorbereitung, SingleCombinationAndFallback) {
  p->Widerstandsbeiwerte_2005[7][0] = 1.25;
  p->Widerstandsbeiwerte_2005[8][0] = 1.6;
  Prepare_Gleitkreis_Berechnung(p.get());
  ASSERT_EQ(L().anzahl_kombinationen, 1);
  EXPECT_STREQ(L().kombinationen[0].name, "BS-P");
  EXPECT_EQ(L().kombinationen[0].anzahl_flaechenlasten + L().kombinationen[0].anzahl_linienlasten, 0);
  EXPECT_EQ(L().kombinationen[0].eta_erf, 1.0);
  EXPECT_EQ(L().kombinationen[0].gamma_phi, 1.25);
  EXPECT_EQ(L().kombinationen[0].gamma_c, 1.6);
  p->Grundbaunorm = 0;
  Prepare_Gleitkreis_Berechnung(p.get());
  EXPECT_STREQ(L().kombinationen[0].name, "LF1");
  EXPECT_EQ(L().kombinationen[0].eta_erf, 1.4);
  p->Grundbaunorm = 1;
  Gelaendelast(1 << 1);
  Prepare_Gleitkreis_Berechnung(p.get());
  ASSERT_EQ(L().anzahl_kombinationen, 1);
  EXPECT_STREQ(L().kombinationen[0].name, "BS-P");
  // The release answers 408 and 438 alike.
  Free_Nachweis_Ergebnis(p.get(), 438);
  EXPECT_EQ(L().anzahl_kombinationen, 0);
  EXPECT_EQ(L().anzahl_schichten, 0);
  EXPECT_EQ(L().kombinationen, nullptr);
}

TEST_F(Vorbereitung, LoadSegments) {
  struct Fall {
    const char* what;
    int ort, mit_breite;
    double d12;
    std::vector<std::vector<double>> segmente;  // y1, z1, y2, z2
    double d17 = 360.0, ya = 50.0;
  } faelle[] = {
      // In front of the wall from ya before the stem's face (y 100) outwards,
      // over its length of 100 where given. The toe (y 0 to 100) rises to 60;
      // the ground in front lies at 410 - d17: at 50 the toe stands out of
      // it, so the part over the toe lies at 60, the rest on the ground.
      {"air side", 0, 1, 0, {{-50, 50, 0, 50}, {0, 60, 50, 60}}},
      {"air side, without extent", 0, 0, 0, {{100 - 100000, 50, 0, 50}, {0, 60, 50, 60}}},
      {"air side, beyond the toe's end", 0, 1, 0, {{-120, 50, -20, 50}}, 360.0, 120.0},
      {"air side, toe buried", 0, 1, 0, {{-50, 150, 50, 150}}, 260.0},
      {"flat, without extent", 1, 0, 0, {{210, 410, 100000, 410}}},
      {"flat, with extent", 1, 1, 0, {{210, 410, 310, 410}}},
      // Level strip of 100 cm, then a 30 degree slope up to (400, 490.83).
      {"along the terrain", 1, 1, 30, {{210, 410, 260, 410}, {260, 410, 310, 410 + 50 * std::tan(M_PI / 6)}}},
      {"along the terrain, without extent", 1, 0, 30,
       {{210, 410, 260, 410}, {260, 410, 400, 410 + 140 * std::tan(M_PI / 6)}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.what);
    p->Geometrie.d12 = f.d12;
    p->Geometrie.d13 = 100;
    p->Geometrie.d17 = f.d17;
    WSM_Flaechenlast& l = p->Anzahl_Flaechenlasten ? p->Flaechenlasten[0] : Gelaendelast(2);
    l.ya = f.ya;
    l.Ort = f.ort;
    l.Laenge_gegeben = f.mit_breite;
    Calc_Linienlast_Segmente(p.get(), &l, 0.0);
    ASSERT_EQ(l.Anzahl_Abgeleitet, static_cast<int>(f.segmente.size()));
    for (int i = 0; i < l.Anzahl_Abgeleitet; ++i)
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(l.Abgeleitet[k][i], f.segmente[i][k], 1e-6) << i << " " << k;
  }
}

}  // namespace

// A new project (DIN 1054:2005 by default) factors the shear strength with the
// code's partial factors for limit state GZ 1C: tan phi' and c' by 1.25 in
// LF 1 and by 1.15 in LF 2, not by a neutral 1.
TEST_F(Vorbereitung, NewProjectTakesTheStandardFactorsOfTheCode) {
  ASSERT_EQ(p->Grundbaunorm, 1);
  Gelaendelast(1 << 1);
  Wandlast(1 << 2);
  Prepare_Gleitkreis_Berechnung(p.get());
  ASSERT_EQ(L().anzahl_kombinationen, 2);
  EXPECT_DOUBLE_EQ(L().kombinationen[0].gamma_phi, 1.25);
  EXPECT_DOUBLE_EQ(L().kombinationen[0].gamma_c, 1.25);
  EXPECT_DOUBLE_EQ(L().kombinationen[1].gamma_phi, 1.15);
  EXPECT_DOUBLE_EQ(L().kombinationen[1].gamma_c, 1.15);
  // The permanent terrain load of 10 kN/m2 by gamma_G = 1.00 in GZ 1C.
  EXPECT_NEAR(L().kombinationen[0].flaechenlasten[0].q, 10.0, 1e-12);
  // The variable line load of 20 kN/m by gamma_Q = 1.20 in LF 2.
  EXPECT_NEAR(L().kombinationen[1].linienlasten[0].v, 24.0, 1e-12);
}
