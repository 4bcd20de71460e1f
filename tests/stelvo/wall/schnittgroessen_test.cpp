// Characteristic section forces of the wall. Expected values are the areas
// and centroids of the bodies worked out by hand from the outline corners
// (shoelace formula on the polygons named in each case, water levels cut by
// hand), weights from the unit weights, and the trapezoid ordinates from
// q = 2R/L (2 - 3e/L) and 2R/L (3e/L - 1).
#include <gtest/gtest.h>

#include <cmath>

#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/wall/gleitkeil.h"
#include "stelvo/wall/polygon_clip.h"
#include "stelvo/wall/schnittgroessen.h"
#include "tests/stelvo/wall/test_projekt.h"

namespace {

constexpr double TOL = 1e-3;

Schicht_Arbeitswerte& Schicht(Test_Projekt& t, int i) { return t->Bodenschichten[i].Arbeitswerte; }

void Zwei_Schichten(Test_Projekt& t, double grenze) {
  Resize_Bodenschichten(2, &t->Bodenschichten);
  t->Anzahl_Bodenschichten = 2;
  t->Bodenschichten[1] = t->Bodenschichten[0];
  t->Bodenschichten[0].Unterkante = grenze;
  t->Bodenschichten[0].Dicke = grenze;
  t->Bodenschichten[1].Dicke = 1000.0 - grenze;
}

}  // namespace

// Default wall: P0 (0, 0), P1 (0, 50), P2 (100, 60), P3 (110, 410), P4 (160, 410),
// P5 (170, 60), P6 (350, 50), P7 (350, 0); one layer, water 100 below the crown.
TEST(Schnittgroessen, DefaultWallWeightUpliftHeelSoilAndTrapezoid) {
  Test_Projekt t;
  Calc_Charakteristische_Schnittgroessen(t.get(), 1);
  const Wand_Arbeitswerte& w = t->Arbeitswerte;
  EXPECT_NEAR(w.Wand_A, 4.06, 1e-9);
  EXPECT_NEAR(w.Wand_G, 101.5, 1e-9);
  EXPECT_NEAR(w.Wand_x, 153.505747, TOL);
  EXPECT_NEAR(w.Wand_z, -130.086207, TOL);
  // Uplift: the displaced water, the outline below z = 310; the stem's part
  // above it is a trapezoid symmetric about y = 135 of 5285.714 cm2, so the
  // rest lies at (40600 x 153.505747 - 5285.714 x 135) / 35314.286 = 156.275620,
  // acting on the base (z = 0).
  EXPECT_NEAR(w.Auftrieb_A, 3.5314286, 1e-6);
  EXPECT_NEAR(w.Auftrieb_G, -35.314286, 1e-5);
  EXPECT_NEAR(w.Auftrieb_x, 156.275620, TOL);
  EXPECT_NEAR(w.Auftrieb_z, 0.0, TOL);
  // Soil on the heel: (160, 410), (350, 410), (350, 50), (170, 60), cut at z = 310;
  // the dry part is the trapezoid (160, 410), (350, 410), (350, 310),
  // (162.857143, 310): the rectangle 162.857..350 x 310..410 (18714.29 cm2 at
  // 256.428571, 360) with the sliver triangle (142.857 cm2 at 161.904762,
  // 376.666667) gives its own centroid 255.712482, 360.126263.
  const Schicht_Arbeitswerte& s = Schicht(t, 0);
  EXPECT_NEAR(s.Erd_A_nass, 4.679286, 1e-5);
  EXPECT_NEAR(s.Erd_G_nass, 42.113571, 1e-5);
  EXPECT_NEAR(s.Erd_x_nass, 258.814285, TOL);
  EXPECT_NEAR(s.Erd_z_nass, -183.326717, TOL);
  EXPECT_NEAR(s.Erd_A_trocken, 1.885714, 1e-5);
  EXPECT_NEAR(s.Erd_G_trocken, 35.828571, 1e-5);
  EXPECT_NEAR(s.Erd_x_trocken, 255.712482, TOL);
  EXPECT_NEAR(s.Erd_z_trocken, -360.126263, TOL);
  // Moment sum: trunc(trunc(35.828571 * 255.712482) + 42.113571 * 258.814285) = 20060,
  // resultant 77.942143 kN/m at 257.37 - 170 cm from P5 on 1.8 m.
  EXPECT_NEAR(w.Ferse_q_links, 47.096689, 1e-5);
  EXPECT_NEAR(w.Ferse_q_rechts, 39.505691, 1e-5);
  // The air-side ground is level with P1: no soil above the toe.
  EXPECT_EQ(s.Luft_A_trocken + s.Luft_A_nass + s.Luft_G_trocken + s.Luft_G_nass, 0.0);
  EXPECT_EQ(w.Sporn_q_links, 0.0);
  EXPECT_EQ(w.Sporn_q_rechts, 0.0);
}

// Uplift: the water's vertical force on the outline, each side's faces
// pressed from their own level, the base by the linear pressure between its
// two edges. With one level it is the weight of the displaced water:
// - 100/100: the outline below z = 310; above it the stem's trapezoid
//   107.142857 ... 162.857143 at 310 and 110 ... 160 at 410, 5285.714 cm2,
//   leaves 40600 - 5285.714 = 35314.286 cm2;
// - 0.05/0.05 and 0.1/0.1: the crown's strip 0.05 x 50.0014 and 0.1 x 50.0029
//   stays dry; 0/0 and -50/-50 submerge all 4.06 m2.
// Both dry (410/410, 1000/500) gives nothing. Different levels, by the faces:
// - 500/400: only the air side reaches the base, 10 cm: the base takes 1.0 at
//   the toe falling to 0 at the heel end, 0.5 x 1.0 x 3.5 = 1.75 kN/m;
// - 0/20 (410 and 390): base 3.5 x (39 + 41) / 2 = 140, less the toe's top
//   1.0 x (34 + 33) / 2 = 33.5, the front face's wet 9.428571 cm x 33 / 2 =
//   1.555714, the back face's 10 cm x 35 / 2 = 1.75 and the heel's top
//   1.8 x (35 + 36) / 2 = 63.9: 39.294286 kN/m.
TEST(Schnittgroessen, UpliftFromEachSidesLevel) {
  const struct {
    double d15, d16, flaeche;
  } faelle[] = {{410.0, 410.0, 0.0},     {1000.0, 500.0, 0.0},   {100.0, 100.0, 3.5314286},
                {0.0, 0.0, 4.06},        {0.05, 0.05, 4.0597500}, {0.1, 0.1, 4.0594999},
                {-50.0, -50.0, 4.06},    {500.0, 400.0, 0.175},  {0.0, 20.0, 3.9294286}};
  for (const auto& f : faelle) {
    Test_Projekt t;
    t->Geometrie.d15 = f.d15;
    t->Geometrie.d16 = f.d16;
    Calc_Charakteristische_Schnittgroessen(t.get(), 1);
    EXPECT_NEAR(t->Arbeitswerte.Auftrieb_A, f.flaeche, 1e-6) << f.d15 << " " << f.d16;
    EXPECT_NEAR(t->Arbeitswerte.Auftrieb_G, -10.0 * f.flaeche, 1e-5) << f.d15 << " " << f.d16;
  }
}

// A wall H 4.60 m, B 3.80 m (D3 400, D11 210) drained in front: the earth-side
// water 1.10 m above the base, the air-side one 10 m deep or at the base's
// underside - both leave the toe's edge dry. Base 0.5 x 11 x 3.8 = 20.9 at
// 253.333; the water over the heel presses its top down by 2.1 x (5 + 6) / 2 =
// 11.55 at 170 + 210 x 17 / 33 = 278.1818 and the back face's last 1.25 cm by
// 0.0125 x 5 / 2 = 0.03125 at 169.5833 (its soil weighs gamma' there):
// 9.31875 kN/m, moment 5294.667 - 3213.000 - 5.299 = 2076.367, x 222.8166.
// Its two parts as the lists show them, each where it acts: the base's 20.9
// upward at 253.333 on the underside (z 0), and the water on the wall's
// faces 11.58125 downward at (3213.000 + 5.299) / 11.58125 = 277.8888, at a
// height of (2.1 (60 x 16 + 50 x 17) / 6 + 0.0125 (110 x 5 + 60 x 10) / 6) /
// 11.58125 = 54.9074 (the tops' heights weighted by their pressures).
TEST(Schnittgroessen, UpliftWithTheAirSideDry) {
  for (double d16 : {1000.0, 460.0}) {
    Test_Projekt t;
    t->Geometrie.d3 = 400.0;
    t->Geometrie.d11 = 210.0;
    t->Geometrie.d15 = 350.0;
    t->Geometrie.d16 = d16;
    Calc_Charakteristische_Schnittgroessen(t.get(), 1);
    const Wand_Arbeitswerte& w = t->Arbeitswerte;
    EXPECT_NEAR(w.Auftrieb_G, -9.31875, 1e-5) << d16;
    EXPECT_NEAR(w.Auftrieb_x, 222.8166, 1e-3) << d16;
    EXPECT_NEAR(w.Wasser_Sohle.G, -20.9, 1e-6) << d16;
    EXPECT_NEAR(w.Wasser_Sohle.x, 253.3333, 1e-3) << d16;
    EXPECT_NEAR(w.Wasser_Sohle.z, 0.0, 1e-9) << d16;
    EXPECT_NEAR(w.Wasser_Sohle.A, 2.09, 1e-6) << d16;
    EXPECT_NEAR(w.Wasser_Auflast.G, 11.58125, 1e-6) << d16;
    EXPECT_NEAR(w.Wasser_Auflast.x, 277.8888, 1e-3) << d16;
    EXPECT_NEAR(w.Wasser_Auflast.z, -54.9074, 1e-3) << d16;
    EXPECT_NEAR(w.Wasser_Auflast.A, 1.158125, 1e-6) << d16;
    EXPECT_NEAR(w.Wasser_Sohle.G + w.Wasser_Auflast.G, w.Auftrieb_G, 1e-9) << d16;
  }
}

// A base falling 40 cm to the heel end with both levels 20 cm below the toe's
// edge: the water cannot press where it does not reach, so only the triangle
// (175, -20), (350, -20), (350, -40) lifts: 0.5 x 1.75 x 0.2 x 10 = 1.75 kN/m
// at 350 - 175 / 3 = 291.667 (the straight line between the edges' 0 and 2.0
// would give twice as much).
TEST(Schnittgroessen, UpliftOnASlopingBaseIsHydrostaticForOneLevel) {
  Test_Projekt t;
  t->Geometrie.d6 = 40.0;
  t->Geometrie.d15 = t->Geometrie.d16 = 430.0;
  Calc_Charakteristische_Schnittgroessen(t.get(), 1);
  EXPECT_NEAR(t->Arbeitswerte.Auftrieb_G, -1.75, 1e-6);
  EXPECT_NEAR(t->Arbeitswerte.Auftrieb_x, 291.6667, 1e-3);
}

// Concrete, soil with gamma' and the uplift together carry what the wall and
// its soil weigh with the water pressure on the block's outline: saturated
// soil (gamma' + 10 = 21), the free water above the ground and the base's
// linear pressure. Ground 200 below the crown: the toe's soil 1.582143 m2,
// the heel's 6.565 m2 (8.147143 m2 in all), the concrete 101.5 kN/m.
// - Water at the crown on both sides: free water over the toe's soil
//   (0, 210), (0, 410), (110, 410), (104.285714, 210) = 2.142857 m2, base
//   10 x 4.1 x 3.5 = 143.5: 101.5 + 21 x 8.147143 + 21.428571 - 143.5 =
//   150.518571.
// - Air-side water 100 below the crown: free water (0, 210), (0, 310),
//   (107.142857, 310), (104.285714, 210) = 1.057143 m2, base
//   3.5 x (31 + 41) / 2 = 126: 101.5 + 171.09 + 10.571429 - 126 = 157.161429.
TEST(Schnittgroessen, SubmergedSoilAndUpliftBalanceTheFullWeights) {
  const struct {
    double d16, summe;
  } faelle[] = {{0.0, 150.518571}, {100.0, 157.161429}};
  for (const auto& f : faelle) {
    Test_Projekt t;
    t->Geometrie.d17 = 200.0;
    t->Geometrie.d15 = 0.0;
    t->Geometrie.d16 = f.d16;
    t->Bodenschichten[0].Gamma_Auftrieb = 11.0;
    Calc_Charakteristische_Schnittgroessen(t.get(), 1);
    const Wand_Arbeitswerte& w = t->Arbeitswerte;
    const Schicht_Arbeitswerte& s = Schicht(t, 0);
    const double summe = w.Wand_G + w.Auftrieb_G + s.Erd_G_trocken + s.Erd_G_nass + s.Luft_G_trocken + s.Luft_G_nass;
    EXPECT_NEAR(summe, f.summe, 1e-4) << f.d16;
    EXPECT_NEAR(s.Luft_G_nass, 1.582143 * 11.0, 1e-4) << f.d16;
  }
}

// Soil on the heel, 6.565 m2 in all: wholly dry with gamma, wholly below the
// water with gamma' (9), or cut by the water.
TEST(Schnittgroessen, HeelLayerDrySubmergedOrCut) {
  const struct {
    double d15, trocken, nass;
  } faelle[] = {{400.0, 6.565 * 19.0, 0.0}, {-10.0, 0.0, 6.565 * 9.0}, {100.0, 35.828571, 42.113571}};
  for (const auto& f : faelle) {
    Test_Projekt t;
    t->Geometrie.d15 = f.d15;
    Calc_Charakteristische_Schnittgroessen(t.get(), 1);
    EXPECT_NEAR(Schicht(t, 0).Erd_G_trocken, f.trocken, 1e-5) << f.d15;
    EXPECT_NEAR(Schicht(t, 0).Erd_G_nass, f.nass, 1e-5) << f.d15;
  }
}

// Ground 200 below the crown: the front soil is (0, 50), (0, 210),
// (104.2857, 210), (100, 60), 1.582143 m2. Below the air-side water it weighs
// gamma' (11 here, against gamma 19): the water above it presses on the toe
// within the uplift.
TEST(Schnittgroessen, SoilAboveTheToe) {
  const struct {
    double d16, trocken, nass;
  } faelle[] = {
      {400.0, 1.582143 * 19.0, 0.0},              // water below the toe's top
      {150.0, 0.0, 1.582143 * 11.0},              // water above the ground
      {300.0, 1.028571 * 19.0, 0.553571 * 11.0},  // cut at z = 110
  };
  for (const auto& f : faelle) {
    Test_Projekt t;
    t->Geometrie.d17 = 200.0;
    t->Geometrie.d16 = f.d16;
    t->Bodenschichten[0].Gamma_Auftrieb = 11.0;
    Calc_Charakteristische_Schnittgroessen(t.get(), 1);
    const Schicht_Arbeitswerte& s = Schicht(t, 0);
    EXPECT_NEAR(s.Luft_G_trocken, f.trocken, 1e-4) << f.d16;
    EXPECT_NEAR(s.Luft_G_nass, f.nass, 1e-4) << f.d16;
    if (f.d16 == 300.0) {
      EXPECT_NEAR(s.Luft_x_nass, 48.820276, TOL);
      EXPECT_NEAR(s.Luft_z_nass, -82.494624, TOL);
      // The dry part (0, 110), (0, 210), (104.285714, 210), (101.428571, 110).
      EXPECT_NEAR(s.Luft_x_trocken, 51.431878, TOL);
      EXPECT_NEAR(s.Luft_z_trocken, -160.231481, TOL);
    }
  }
}

// Layers cut the front soil into bands at their boundaries; a layer that ends
// exactly at the toe's top still holds all the soil above it.
TEST(Schnittgroessen, FrontSoilBandsPerLayer) {
  Test_Projekt t;
  t->Geometrie.d17 = 200.0;
  t->Geometrie.d16 = 400.0;
  Zwei_Schichten(t, 300.0);
  Calc_Charakteristische_Schnittgroessen(t.get(), 1);
  // (104.2857, 210), (0, 210), (0, 110), (101.4286, 110) and
  // (101.4286, 110), (0, 110), (0, 50), (100, 60) with P2 as corner.
  EXPECT_NEAR(Schicht(t, 0).Luft_A_trocken, 1.028571, 1e-5);
  EXPECT_NEAR(Schicht(t, 0).Luft_x_trocken, 51.431878, TOL);
  EXPECT_NEAR(Schicht(t, 0).Luft_z_trocken, -160.231481, TOL);
  EXPECT_NEAR(Schicht(t, 1).Luft_A_trocken, 0.553571, 1e-5);
  EXPECT_NEAR(Schicht(t, 1).Luft_x_trocken, 48.820276, TOL);
  // Toe trapezoid from W_a = 1.582143 * 19 and the truncated moment sum.
  const double g1 = 1.028571428571 * 19.0, g2 = 0.553571428571 * 19.0;
  const int m = static_cast<int>(static_cast<int>(g1 * 51.4318783) + g2 * 48.8202765);
  const double W = g1 + g2, e = m / (100.0 * W), L = 1.0;
  EXPECT_NEAR(t->Arbeitswerte.Sporn_q_links, 2 * W / L * (2 - 3 * e / L), 1e-6);
  EXPECT_NEAR(t->Arbeitswerte.Sporn_q_rechts, 2 * W / L * (3 * e / L - 1), 1e-6);

  Test_Projekt u;
  u->Geometrie.d17 = 200.0;
  u->Geometrie.d16 = 400.0;
  Zwei_Schichten(u, 360.0);
  Calc_Charakteristische_Schnittgroessen(u.get(), 1);
  EXPECT_NEAR(Schicht(u, 0).Luft_A_trocken, 1.582143, 1e-5);
  EXPECT_EQ(Schicht(u, 1).Luft_A_trocken, 0.0);
}

// One berm (level 50, slope 60 wide and 30 high, 20 kN/m3): the wedge
// (210, 410), (270, 440), (350, 440), (350, 410), 0.33 m2, centroid
// (293.636, 423.636).
TEST(Schnittgroessen, BermWedge) {
  Test_Projekt t;
  t.Berme(50.0, 60.0, 30.0);
  t->Bermen[0].Wichte = 20.0;
  Calc_Charakteristische_Schnittgroessen(t.get(), 1);
  const double* k = t->Bermen[0].Arbeitswerte;
  EXPECT_NEAR(k[KEIL_A], 0.33, 1e-9);
  EXPECT_NEAR(k[KEIL_G], 6.6, 1e-9);
  EXPECT_NEAR(k[KEIL_X], 293.636364, TOL);
  EXPECT_NEAR(k[KEIL_Z], -423.636364, TOL);
  EXPECT_NEAR(k[KEIL_X0], 0.4, 1e-9);
  EXPECT_NEAR(k[KEIL_X1], 1.0, 1e-9);
  EXPECT_NEAR(k[KEIL_X2], 1.8, 1e-9);
  EXPECT_NEAR(k[KEIL_Q], 6.0, 1e-9);
  EXPECT_EQ(t->Arbeitswerte.Gelaende_A, 0.0);
}

// Terrain level for 40 cm, then rising at 20 degrees: the triangle (200, 410),
// (350, 410 + 150 tan 20), (350, 410).
TEST(Schnittgroessen, TerrainEndWedge) {
  Test_Projekt t;
  t->Geometrie.d12 = 20.0;
  t->Geometrie.d13 = 40.0;
  Calc_Charakteristische_Schnittgroessen(t.get(), 1);
  const Wand_Arbeitswerte& w = t->Arbeitswerte;
  EXPECT_NEAR(w.Gelaende_A, 0.409467, 1e-6);
  EXPECT_NEAR(w.Gelaende_G, 7.779864, 1e-5);
  EXPECT_NEAR(w.Gelaende_x, 300.0, TOL);
  EXPECT_NEAR(w.Gelaende_z, -428.198512, TOL);
  EXPECT_NEAR(w.Gelaende_x0, 0.3, 1e-9);
  EXPECT_NEAR(w.Gelaende_x1, 1.8, 1e-9);
  EXPECT_NEAR(w.Gelaende_q, 10.373152, 1e-5);
}

// Loads on the terrain (q = 10 kN/m2): in front of the wall from ya before
// the stem's face outwards, over its length where one is given, on the toe
// (1.00 m long) over what it covers; behind it from P4 + position, cut at the
// heel end.
TEST(Schnittgroessen, LoadsOnTheTerrain) {
  const struct {
    int ort;
    double ya, l;
    int laenge;
    double x, b;
  } faelle[] = {
      {0, 0.0, 0.0, 0, 50.0, 100.0},     // the whole toe top
      {0, 40.0, 0.0, 0, 30.0, 60.0},     // the 0.60 m of the toe before its start
      {0, 123.0, 0.0, 0, 0.0, 0.0},      // beyond the toe's end
      {0, 20.0, 30.0, 1, 65.0, 30.0},    // 20 to 50 before the face: y 50 to 80, centroid 65
      {0, 80.0, 50.0, 1, 10.0, 20.0},    // 80 to 130: the 0.20 m up to the toe's end
      {0, 123.0, 30.0, 1, 0.0, 0.0},     // wholly beyond the toe's end
      {1, 50.0, 0.0, 0, 280.0, 140.0},   // unbounded: up to the heel end
      {1, 50.0, 100.0, 1, 260.0, 100.0},
      {1, 50.0, 300.0, 1, 280.0, 140.0},  // beyond the heel end
      {1, 200.0, 10.0, 1, 0.0, 0.0},      // wholly behind the heel end
  };
  for (const auto& f : faelle) {
    Test_Projekt t;
    t.Last(f.ort, f.ya, f.l, f.laenge);
    Calc_Charakteristische_Schnittgroessen(t.get(), 1);
    const double* r = t->Flaechenlasten[0].Arbeitswerte;
    EXPECT_NEAR(r[LAST_X], f.x, 1e-9) << f.ort << " " << f.ya << " " << f.l;
    EXPECT_NEAR(r[LAST_B], f.b, 1e-9);
    EXPECT_NEAR(r[LAST_P], f.b * 0.1, 1e-9);
    EXPECT_NEAR(r[LAST_Z], f.b == 0.0 ? 0.0 : f.ort == 0 ? 360.0 - 410.0 : -410.0, 1e-9);
  }
}

// A load on a slope: its height is the mean of the terrain at its two ends.
TEST(Schnittgroessen, LoadOnASlopeTakesTheTerrainHeights) {
  Test_Projekt t;
  t->Geometrie.d12 = 20.0;
  t->Geometrie.d13 = 40.0;
  t.Last(1, 60.0, 50.0, 1);  // 220 to 270 on the slope starting at 200
  Calc_Charakteristische_Schnittgroessen(t.get(), 1);
  const double tn = std::tan(20.0 * 3.14159265358979323846 / 180.0);
  const double* r = t->Flaechenlasten[0].Arbeitswerte;
  EXPECT_NEAR(r[LAST_X], 245.0, 1e-9);
  EXPECT_NEAR(r[LAST_Z], -(410.0 + 20.0 * tn + 410.0 + 70.0 * tn) / 2.0, 1e-6);
}

// With inclined slip surfaces an unbounded load ends at the slip surface's
// end when that lies at the crown's level (long heel), else at the crown's
// back corner, so a load standing behind that corner gets nothing.
TEST(Schnittgroessen, InclinedSlipSurfaceLimitsTheLoads) {
  for (const double d11 : {180.0, 400.0}) {
    Test_Projekt t;
    t->Geometrie.d11 = d11;
    t->Gleitflaechen_Aussen = 1;
    t.Last(1, 50.0, 0.0, 0);
    Calc_Charakteristische_Schnittgroessen(t.get(), 0);
    const double theta = Calc_Gleitflaechenwinkel(1, 0.0, 0.0, 0.0, 30.0);
    const double winkel = (90.0 + 30.0 - theta) * 3.14159265358979323846 / 180.0;
    const double ende = 170.0 + d11 - 360.0 / std::tan(winkel);
    const double* r = t->Flaechenlasten[0].Arbeitswerte;
    if (ende > 160.0) {
      EXPECT_NEAR(r[LAST_B], ende - 210.0, 1e-6) << d11;
    } else {
      EXPECT_EQ(r[LAST_B], 0.0) << d11;
      EXPECT_EQ(r[LAST_P], 0.0);
    }
    // Afterwards the slip surface's end is relative to P4 with its depth.
    if (ende > 160.0) {
      EXPECT_NEAR(t->Arbeitswerte.Gleitfuge_t, 0.0, 1e-6);
    }
  }
}

// Inclined slip surfaces, heel 400 long, water 100 below the crown: the soil
// between the slip line from P6 (570, 50) and the wall is the quadrilateral
// P6, (ys, 410), P4, P5; dry above z = 310 with 19, below with 9.
TEST(Schnittgroessen, InclinedSlipSurfaceSoilBodies) {
  Test_Projekt t;
  t->Geometrie.d11 = 400.0;
  t->Gleitflaechen_Aussen = 1;
  Calc_Gleitkeil_Geometrie(t.get(), t->Bodenschichten, 1, GLEITKEIL_KRONE);
  Calc_Charakteristische_Schnittgroessen(t.get(), 0);
  const double theta = Calc_Gleitflaechenwinkel(1, 0.0, 0.0, 0.0, 30.0);
  ASSERT_NEAR(theta, 60.0, 1e-6);  // the hand calculation below takes 60 degrees
  const Schicht_Arbeitswerte& s = Schicht(t, 0);
  EXPECT_NEAR(s.Erd_A_trocken, 2.295928, 1e-5);
  EXPECT_NEAR(s.Erd_G_trocken, 43.622641, 1e-4);
  EXPECT_NEAR(s.Erd_x_trocken, 276.828448, TOL);
  EXPECT_NEAR(s.Erd_z_trocken, -358.008145, TOL);
  EXPECT_NEAR(s.Erd_A_nass, 8.337842, 1e-5);
  EXPECT_NEAR(s.Erd_G_nass, 75.040576, 1e-4);
  EXPECT_NEAR(s.Erd_x_nass, 334.333608, TOL);
  EXPECT_NEAR(s.Erd_z_nass, -173.396065, TOL);
  // The layer's slip point ends where the line meets the crown's level.
  EXPECT_NEAR(t->Arbeitswerte.Gleitfuge_y, 362.153903 - 160.0, 1e-5);
}

// The point where a load on the stem acts: the axis runs vertically at
// y = 135 for the default wall.
TEST(Schnittgroessen, StemLoadPointOnTheAxis) {
  Test_Projekt t;
  Resize_Linienlasten(2, &t->Linienlasten);
  t->Anzahl_Linienlasten = 2;
  Init_Linienlast(&t->Linienlasten[0]);
  Init_Linienlast(&t->Linienlasten[1]);
  t->Linienlasten[0].Py = 5.0;
  t->Linienlasten[0].z = 100.0;
  t->Linienlasten[1].z = 100.0;  // no force: untouched
  t->Linienlasten[1].Angriff_y = -7.0;
  Calc_Charakteristische_Schnittgroessen(t.get(), 1);
  EXPECT_NEAR(t->Linienlasten[0].Angriff_y, 135.0, 1e-9);
  EXPECT_NEAR(t->Linienlasten[0].Angriff_z, -310.0, 1e-9);
  EXPECT_EQ(t->Linienlasten[1].Angriff_y, -7.0);
}

// The half-plane clip of a 10 x 10 square.
TEST(PolygonClip, HalfPlaneBelowOrAboveTheLine) {
  const struct {
    double lx0, lx1, lz;
    int result, count;
    double flaeche;
  } faelle[] = {
      {-5.0, 15.0, 4.0, 0, -4, 40.0},   // left to right: below
      {15.0, -5.0, 4.0, 0, 4, 60.0},    // right to left: above
      {-5.0, 15.0, -1.0, 1, 0, 0.0},    // nothing below
  };
  for (const auto& f : faelle) {
    double x[20] = {0, 10, 10, 0}, z[20] = {0, 0, 10, 10};
    const double lx[2] = {f.lx0, f.lx1}, lz[2] = {f.lz, f.lz};
    int teile = -1, counts[20], indices[20];
    EXPECT_EQ(Clip_Polygon_By_Halfplane(4, 20, x, z, lx, lz, &teile, counts, indices), f.result);
    EXPECT_EQ(teile, f.result == 0 ? 1 : 0);
    if (f.result != 0) continue;
    EXPECT_EQ(counts[0], f.count);
    double s = 0.0;
    const int n = std::abs(counts[0]);
    for (int i = 0; i < n; ++i) {
      const int a = indices[i], b = indices[(i + 1) % n];
      EXPECT_GE(a, 4);
      s += x[a] * z[b] - x[b] * z[a];
    }
    EXPECT_NEAR(std::fabs(s) / 2.0, f.flaeche, 1e-9);
  }
  double x[5] = {0, 10, 10, 0}, z[5] = {0, 0, 10, 10};
  const double lx[2] = {-5.0, 15.0}, lz[2] = {4.0, 4.0};
  int teile = 0, counts[5], indices[5];
  EXPECT_EQ(Clip_Polygon_By_Halfplane(4, 5, x, z, lx, lz, &teile, counts, indices), 2);
}

// The frame model (mode 1) always takes vertical slip surfaces: the option
// changes nothing there.
TEST(Schnittgroessen, FrameModeIgnoresTheInclinedOption) {
  Test_Projekt lotrecht, geneigt;
  geneigt->Gleitflaechen_Aussen = 1;
  Calc_Charakteristische_Schnittgroessen(lotrecht.get(), 1);
  Calc_Charakteristische_Schnittgroessen(geneigt.get(), 1);
  EXPECT_EQ(Schicht(geneigt, 0).Erd_G_trocken, Schicht(lotrecht, 0).Erd_G_trocken);
  EXPECT_EQ(Schicht(geneigt, 0).Erd_G_nass, Schicht(lotrecht, 0).Erd_G_nass);
  EXPECT_EQ(geneigt->Arbeitswerte.Ferse_q_links, lotrecht->Arbeitswerte.Ferse_q_links);
}
