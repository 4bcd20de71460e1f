// Slices of a slip circle against hand-computed geometry, weights and water.
#include <gtest/gtest.h>

#include <cmath>

#include "gleitkreis_fixture.h"
#include "stelvo/core/messages.h"

namespace {

constexpr double DEG = 3.14159265358979323846 / 180.0;

// Level ground at z = 0; the circle about (0, -3) with radius 5 leaves it at
// y = -4 and enters it at y = 4 (3-4-5 triangle).
struct Ebene : Gleitkreis_Fixture {
  void Boden(double gamma = 18, double gamma_w = 10, double phi = 30, double c = 0) {
    Schicht(Waagerecht(0), gamma, gamma_w, phi, c);
  }
};

// A 45 degree slope falling to the left: z = 4 for y <= 0, z = 0 for y >= 4.
struct Boeschung : Gleitkreis_Fixture {
  void Boden(double phi = 30, double c = 8) {
    Schicht({{-1000, 0, 4, 1000}, {4, 4, 0, 0}}, 19, 10, phi, c);
  }
};

// Circle slip-surface level at y for the circle of the state.
double Kreis_z(const Gleitkreis_Zustand& s, double y) {
  return s.Mittelpunkt_z + std::sqrt(s.Radius * s.Radius - (y - s.Mittelpunkt_y) * (y - s.Mittelpunkt_y));
}

TEST_F(Ebene, ResultCodes) {
  struct Fall {
    const char* what;
    double my, mz, r;
    std::vector<std::vector<double>> bauwerk;  // y then z
    double breite_min, tiefe_min;
    int erwartet;
  } faelle[] = {
      {"centre below the terrain", 0, 1, 3, {}, 0, 0, LAMELLEN_KEIN_KOERPER},
      {"circle touching the terrain", 0, -3, 3, {}, 0, 0, LAMELLEN_KEIN_KOERPER},
      {"circle crossing a structure", 0, -3, 5, {{-1, 1, 1, -1}, {0, 0, 3, 3}}, 0, 0, LAMELLEN_BAUWERK},
      {"structure inside the body", 0, -3, 5, {{-1, 1, 1, -1}, {0, 0, 1, 1}}, 0, 0, LAMELLEN_OK},
      {"body narrower than the minimum", 0, -3, 5, {}, 8.5, 0, LAMELLEN_BAUWERK},
      {"body shallower than the minimum", 0, -3, 5, {}, 0, 2.5, LAMELLEN_FLACH},
      {"too narrow and too shallow", 0, -3, 5, {}, 8.5, 2.5, LAMELLEN_FLACH},
      {"usable body", 0, -3, 5, {}, 7.9, 1.9, LAMELLEN_OK},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.what);
    TearDown();
    SetUp();
    grenzen.clear(), schichten.clear(), koerper.clear(), koerper_punkte.clear();
    Boden();
    if (!f.bauwerk.empty()) Bauwerk({f.bauwerk[0], f.bauwerk[1]}, 25);
    Aufbauen(f.my, f.mz, f.r);
    EXPECT_EQ(Calc_Lamellen(10, 0, 0, -1000, 5, f.breite_min, f.tiefe_min), f.erwartet);
  }
}

// A notch of the terrain that reaches down to the circle at the centre of
// slice 6 of 11 leaves that slice without height.
TEST_F(Gleitkreis_Fixture, ThinSliceGivesTwo) {
  Schicht({{-1000, -1, 0, 1, 1000}, {0, 0, 2, 0, 0}}, 18, 10, 30, 0);
  Aufbauen(0, -3, 5);
  EXPECT_EQ(Calc_Lamellen(10, 1, 0, -1000, 5, 0, 0), LAMELLEN_DUENN);
}

TEST_F(Ebene, EqualWidthsAndTheirCount) {
  Boden();
  Aufbauen(0, -3, 5);
  // 8 m / 0.8 m = 10.000 gives 11 slices; 8 m / 0.008 m exceeds 199: 200.
  struct { int min; int n; } faelle[] = {{10, 11}, {1000, 200}};
  for (auto f : faelle) {
    ASSERT_EQ(Calc_Lamellen(f.min, 1, 0, -1000, 5, 0, 0), LAMELLEN_OK);
    ASSERT_EQ(z().Anzahl_Lamellen, f.n);
    for (int i = 0; i < f.n; ++i) EXPECT_NEAR(z().Lamellen[i].b, 8.0 / f.n, 1e-9);
    EXPECT_DOUBLE_EQ(z().Lamellen[f.n - 1].y[1], 4.0);
  }
}

// Terrain vertices at -2.0 and -1.995 (level ground): the cut before -2.0 is
// a half-width slice, no sliver is made between the two, and the last slice
// ends at the entry end.
TEST_F(Gleitkreis_Fixture, CutsAtCharacteristicPoints) {
  Schicht({{-1000, -2.0, -1.995, 1000}, {0, 0, 0, 0}}, 18, 10, 30, 0);
  Aufbauen(0, -3, 5);
  ASSERT_EQ(Calc_Lamellen(10, 0, 0, -1000, 5, 0, 0), LAMELLEN_OK);
  const double kanten[][2] = {{-4, -3.2},      {-3.2, -2.8},     {-2.8, -2.0},   {-1.995, -1.195},
                              {-1.195, -0.395}, {-0.395, 0.405},  {0.405, 1.205}, {1.205, 2.005},
                              {2.005, 2.805},   {2.805, 3.605},   {3.605, 4.0}};
  ASSERT_EQ(z().Anzahl_Lamellen, 11);
  for (int i = 0; i < 11; ++i) {
    EXPECT_NEAR(z().Lamellen[i].y[0], kanten[i][0], 1e-9) << i;
    EXPECT_NEAR(z().Lamellen[i].y[1], kanten[i][1], 1e-9) << i;
  }
}

TEST_F(Ebene, SliceCountLimitMessageOncePerRun) {
  Boden();
  Aufbauen(0, -3, 5);
  const int kanal = Open_Message_Channel();
  ASSERT_GE(kanal, 0);
  Select_Message_Channel(kanal);
  const int alt = Get_Message_State()->mode;
  Set_Message_Mode(MESSAGE_MODE_COLLECT);
  // 8 m in slices of at most 0.016 m would need 500 slices.
  ASSERT_EQ(Calc_Lamellen(500, 0, 0, -1000, 5, 0, 0), LAMELLEN_OK);
  const int zeilen = Channel_Line_Count(kanal);
  EXPECT_GT(zeilen, 0);
  ASSERT_EQ(z().Anzahl_Lamellen, LAMELLEN_MAX);
  EXPECT_DOUBLE_EQ(z().Lamellen[LAMELLEN_MAX - 1].y[1], 4.0);
  EXPECT_NEAR(z().Lamellen[LAMELLEN_MAX - 2].y[1], -4 + 199 * 0.016, 1e-9);
  ASSERT_EQ(Calc_Lamellen(500, 0, 0, -1000, 5, 0, 0), LAMELLEN_OK);
  EXPECT_EQ(Channel_Line_Count(kanal), zeilen);
  Set_Message_Mode(alt);
  Close_Message_Channel(kanal);
}

// Four slices of 2 m: edges, centre, trapezoid centroid and reference point.
TEST_F(Ebene, SliceGeometryAndReferencePoint) {
  Boden(18, 10, 30, 5);
  Aufbauen(0, -3, 5);
  z().Gamma_Phi = 1.25;
  z().Gamma_c = 1.5;
  const double h2 = -3 + std::sqrt(21.0);  // slip surface at y = -2
  // Centroid of slice 0 (a triangle, right edge higher): -4 + 2 * 2/3.
  const double ys0 = -4 + 2 * 0.6666666667;
  // Slice 1: edge heights h2 and 2; h_min b + t = 2 h2 + (2 - h2).
  const double t1 = 0.5 * 2 * (2 - h2);
  const double ys1 = ((2 * 0.6666666667 - 2) * t1 + (-1) * h2 * 2) / (h2 * 2 + t1);
  struct { int modus; double yb0, yb1; } faelle[] = {{0, -3, -1}, {1, ys0, -1}, {2, ys0, ys1}};
  for (auto f : faelle) {
    SCOPED_TRACE(f.modus);
    ASSERT_EQ(Calc_Lamellen(3, 0, f.modus, -1000, 2, 0, 0), LAMELLEN_OK);
    ASSERT_EQ(z().Anzahl_Lamellen, 4);
    const Lamelle& l0 = z().Lamellen[0];
    const Lamelle& l1 = z().Lamellen[1];
    EXPECT_NEAR(l0.z[3], 0, 1e-9);
    EXPECT_NEAR(l0.z[2], h2, 1e-9);
    EXPECT_NEAR(l1.z[3], h2, 1e-9);
    EXPECT_NEAR(l0.h_m, 1.0, 1e-9);  // at y = -3 the circle is at z = 1
    EXPECT_NEAR(l0.y_s, ys0, 1e-9);
    EXPECT_NEAR(l1.y_s, ys1, 1e-9);
    EXPECT_NEAR(l0.y_b, f.yb0, 1e-9);
    EXPECT_NEAR(l1.y_b, f.yb1, 1e-9);
    EXPECT_NEAR(l1.z_sb, Kreis_z(z(), f.yb1), 1e-9);
    EXPECT_NEAR(l1.g, 18 * 2 * Kreis_z(z(), f.yb1), 1e-9);
    EXPECT_NEAR(l1.alpha, std::asin(f.yb1 / 5), 1e-12);
    EXPECT_NEAR(l1.phi_d, std::atan(std::tan(30 * DEG) / 1.25) / DEG, 1e-9);
    EXPECT_NEAR(l1.c_d, 5 / 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(z().Tiefster_Punkt_z, 2.0);  // the edge at y = 0
  }
}

// A concrete block (1 m wide, 1 m deep, gamma 25) in the slice from -1.5 to
// -0.5, ground water at z = 0.6. Without pore-water mode the block's base gets
// uplift; with it the base of the slice gets the pore pressure instead.
TEST_F(Ebene, WeightUnderStructureWithAndWithoutPoreWater) {
  const double zs = -3 + std::sqrt(24.0);  // slip surface at y = -1
  struct Fall {
    int poren;
    double gamma_w;
    double g, w_sohle, u;
    int auftrieb, porendruck;
  } faelle[] = {
      // soil 0.6 * 18 + (zs - 0.6) * 10, block 25 less soil 0.6 * 18 + 0.4 * 10,
      // uplift 10 * (1.0 - 0.6)
      {0, 10, 0.6 * 18 + (zs - 0.6) * 10 + 25 - 14.8 - 4.0, 4.0, 0, 1, 0},
      // saturated 20 below water; u = 10 (zs - 0.6)
      {1, 20, 0.6 * 18 + (zs - 0.6) * 20 + 25 - 18.8, 0, 10 * (zs - 0.6), 0, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.poren);
    TearDown();
    SetUp();
    grenzen.clear(), schichten.clear(), koerper.clear(), koerper_punkte.clear();
    Schicht(Waagerecht(0), 18, f.gamma_w, 30, 0);
    Bauwerk({{-1.5, -0.5, -0.5, -1.5}, {0, 0, 1, 1}}, 25);
    wasser = Waagerecht(0.6);
    Aufbauen(0, -3, 5);
    z().Mit_Porenwasserdruck = f.poren;
    ASSERT_EQ(Calc_Lamellen(3, 0, 0, -1000, 2, 0, 0), LAMELLEN_OK);
    const Lamelle* l = nullptr;
    for (int i = 0; i < z().Anzahl_Lamellen; ++i)
      if (std::fabs(z().Lamellen[i].y[0] + 1.5) < 1e-9) l = &z().Lamellen[i];
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->y[1], -0.5, 1e-9);
    EXPECT_NEAR(l->g, f.g, 1e-9);
    EXPECT_NEAR(l->g_bk, 25.0, 1e-9);
    EXPECT_NEAR(l->w_sohle, f.w_sohle, 1e-9);
    EXPECT_NEAR(l->h_b, zs - 1.0, 1e-9);
    EXPECT_NEAR(l->u, f.u, 1e-9);
    EXPECT_EQ(z().Mit_Auftrieb, f.auftrieb);
    EXPECT_EQ(z().Mit_Porendruck, f.porendruck);
  }
}

// The first slice of 2 m (y = -4 ... -2) is a wedge between the level ground
// and the circle about (0, -3), r 5: its area is the integral of
// -3 + sqrt(25 - y^2) from -4 to -2, [(y sqrt(25 - y^2) + 25 asin(y / 5)) / 2]
// less 3 * 2 = 7.86465 - 6 = 1.86465 m2, so it weighs 18 * 1.86465 = 33.564
// kN/m. Referred to its centroid it is still weighed at that area, not at
// the column there times its width (18 * 2 * 1.2295 = 44.26).
TEST_F(Ebene, WedgeSliceWeighsItsTrueArea) {
  Boden(18, 10, 30, 0);
  Aufbauen(0, -3, 5);
  for (int modus : {1, 2}) {
    SCOPED_TRACE(modus);
    ASSERT_EQ(Calc_Lamellen(3, 0, modus, -1000, 2, 0, 0), LAMELLEN_OK);
    EXPECT_NEAR(z().Lamellen[0].g, 33.5638, 1e-3);
  }
}

// One effective-stress form per slice on a slope with a water table. The
// 45 degree slope (gamma 19, gamma' 10) has its foot at z = 4 under water
// standing at z = 3.5; a concrete toe (gamma 25) lies on the foot from
// y = -3 to -1, 0.6 m deep. For a slice of width b at its centre y, with the
// terrain z_t and the circle z_s there, the effective weight is worked by
// hand as
//   b [19 (3.5 - z_t) above the water + 10 (z_s - max(z_t, 3.5)) below it]
// and under the toe the concrete replaces 0.6 m of submerged soil:
//   + b (25 - 10) 0.6 - b 10 * 0.6.
// With buoyant weights this is G - W_Sohle (the toe loses the water it
// displaces, 10 * 0.6, not the 10 * 1.1 of the water standing above it);
// with saturated weights (gamma 20 below water) it is G + W_Oberfl - u b,
// the water standing on the ground loading it and pressing on the base. Both
// forms give the same value on every slice.
TEST_F(Boeschung, EffectiveWeightOfEverySliceUnderWater) {
  const auto gelaende = [](double y) { return y <= 0 ? 4.0 : y >= 4 ? 0.0 : 4.0 - y; };
  for (int poren : {0, 1}) {
    SCOPED_TRACE(poren);
    TearDown();
    SetUp();
    grenzen.clear(), schichten.clear(), koerper.clear(), koerper_punkte.clear();
    Schicht({{-1000, 0, 4, 1000}, {4, 4, 0, 0}}, 19, poren ? 20 : 10, 30, 0);
    Bauwerk({{-3, -1, -1, -3}, {4, 4, 4.6, 4.6}}, 25);
    wasser = Waagerecht(3.5);
    Aufbauen(1, -3, 9);
    z().Mit_Porenwasserdruck = poren;
    ASSERT_EQ(Calc_Lamellen(10, 0, 0, -1000, 1.0, 0, 0), LAMELLEN_OK);
    int unter_dem_sporn = 0;
    for (int i = 0; i < z().Anzahl_Lamellen; ++i) {
      const Lamelle& l = z().Lamellen[i];
      const double y = l.y_m, zt = gelaende(y), zs = Kreis_z(z(), y);
      double g = 19 * std::max(0.0, std::min(3.5, zs) - zt) + 10 * std::max(0.0, zs - std::max(zt, 3.5));
      if (y > -3 && y < -1) {
        g += (25 - 10) * 0.6 - 10 * 0.6;
        ++unter_dem_sporn;
      }
      EXPECT_NEAR(l.g + l.w_oberfl - l.u * l.b, g * l.b, 1e-9) << "slice " << i << " at y " << y;
    }
    EXPECT_GT(unter_dem_sporn, 0);
  }
}

// Water 2 m above the terrain is hydrostatic below it: the head at the base
// is the soil column and the 2 m of water, which load the slice's ground.
TEST_F(Ebene, PorePressureUnderStandingWaterFollowsItsLevel) {
  Boden();
  wasser = Waagerecht(-2);
  Aufbauen(0, -3, 5);
  z().Mit_Porenwasserdruck = 1;
  ASSERT_EQ(Calc_Lamellen(3, 0, 0, -1000, 2, 0, 0), LAMELLEN_OK);
  EXPECT_NEAR(z().Lamellen[1].u, 10 * (-3 + std::sqrt(24.0) + 2), 1e-9);
  EXPECT_NEAR(z().Lamellen[1].w_oberfl, 10 * 2 * z().Lamellen[1].b, 1e-9);
}

// Confined water: levels z1 = 0.2, z2 = 1.2, z3 = 3.0 and the ground-water
// line at 0.5. The base at -3 (z = 1.0) lies above z2: level z1, head 0.8.
// The base at -1 (z = zs) lies between z2 and z3: level
// 0.2 + (0.5 - 0.2) / (1.2 - 3) (zs - 3).
TEST_F(Ebene, PorePressureWithConfinedWater) {
  Boden();
  wasser = Waagerecht(0.5);
  Aufbauen(0, -3, 5);
  std::vector<double> py = {-1000, 1000}, z1 = {0.2, 0.2}, z2 = {1.2, 1.2}, z3 = {3.0, 3.0};
  z().Anzahl_Potentiallinien = 2;
  z().Potential_y = py.data();
  z().Potential_z[0] = z1.data();
  z().Potential_z[1] = z2.data();
  z().Potential_z[2] = z3.data();
  z().Mit_Porenwasserdruck = 1;
  ASSERT_EQ(Calc_Lamellen(3, 0, 0, -1000, 2, 0, 0), LAMELLEN_OK);
  const double zs = -3 + std::sqrt(24.0);
  EXPECT_NEAR(z().Lamellen[0].u, 10 * 0.8, 1e-9);
  EXPECT_NEAR(z().Lamellen[1].u, 10 * (zs - (0.2 + 0.3 / (1.2 - 3) * (zs - 3))), 1e-9);
  z().Anzahl_Potentiallinien = 0;
}

TEST_F(Ebene, LayerAtPoint) {
  Boden();
  Schicht(Waagerecht(1.0), 18, 10, 20, 0);
  Aufbauen(0, -3, 5);
  EXPECT_EQ(Schicht_An_Punkt(0, 0.5), 0);
  EXPECT_EQ(Schicht_An_Punkt(0, 1.0), 1);  // on the boundary counts as inside
  EXPECT_EQ(Schicht_An_Punkt(0, 3.0), 1);
  EXPECT_EQ(Schicht_An_Punkt(0, -0.5), -1);  // above the terrain: no layer
}

// Previous ground surface 1.5 m above the terrain, free water 0.5 m above it:
// Q_Konsol = (0.5 * 9 + 1.0 * 19) * b. Without the option: preconsolidation * b.
TEST_F(Ebene, Preconsolidation) {
  Boden();
  schichten[0].vorbelastung = 7;
  alte = Waagerecht(-1.5);
  Aufbauen(0, -3, 5);
  z().Alte_Gelaendeoberkante.gamma = 19;
  z().Alte_Gelaendeoberkante.gamma_auftrieb = 9;
  z().Wasserstand_Links = -0.5;
  z().Hoechster_Punkt_y = 1000;
  ASSERT_EQ(Calc_Lamellen(3, 0, 0, -1000, 2, 0, 0), LAMELLEN_OK);
  EXPECT_NEAR(z().Lamellen[1].q_konsol, 7 * 2, 1e-9);
  EXPECT_EQ(z().Lamellen[1].dh_gok, 0);
  z().Mit_Alter_Gelaendeoberkante = 1;
  ASSERT_EQ(Calc_Lamellen(3, 0, 0, -1000, 2, 0, 0), LAMELLEN_OK);
  EXPECT_NEAR(z().Lamellen[1].dh_gok, 1.5, 1e-9);
  EXPECT_NEAR(z().Lamellen[1].dh_gok_w, 0.5, 1e-9);
  EXPECT_NEAR(z().Lamellen[1].q_konsol, (0.5 * 9 + 1.0 * 19) * 2, 1e-9);
}

// Two layers (phi 30 down to z = 1, phi 20 below) under level ground;
// iterated by hand: 25.571 degrees, limit distance 5 sin(25.79...) = 2.1787.
TEST_F(Ebene, MeanFrictionAngleAlongTheCircle) {
  Boden();
  Schicht(Waagerecht(1.0), 18, 10, 20, 0);
  Aufbauen(0, -3, 5);
  ASSERT_EQ(Calc_Lamellen(3, 0, 0, -1000, 2, 0, 0), LAMELLEN_OK);
  Calc_Reibung_Kreis();
  EXPECT_NEAR(z().Reibungswinkel_Kreis, 25.571150, 1e-5);
  EXPECT_NEAR(z().Grenzabstand, 2.178748, 1e-5);
  Fill_Niveaus(0);
  EXPECT_NEAR(Mittlerer_Reibungswinkel(0.5, 2.0), (0.5 * 30 + 1.0 * 20) / 1.5, 1e-12);
  EXPECT_NEAR(Mittlerer_Reibungswinkel(2.0, 0.5), (0.5 * 30 + 1.0 * 20) / 1.5, 1e-12);
  EXPECT_EQ(Mittlerer_Reibungswinkel(-2.0, -1.0), 0.0);
}

// The circle about (1, -3) with radius 9 leaves the slope's foot at
// y = 1 - sqrt(32) (z = 4) and enters the crest at y = 1 + sqrt(72). With phi
// 30 the wedge section is y = 1 + 9 sin(-30 deg) = -3.5, where the circle is at
// z = -3 + sqrt(60.75): wedge height sqrt(60.75) - 7.
TEST_F(Boeschung, ExitEndWedgeAndWaterForce) {
  const double zs = -3 + std::sqrt(60.75), hoehe = zs - 4;
  struct Fall {
    double wasser;
    double moment;
  } faelle[] = {
      // water below the terrain at 4.3: W = 5 hu^2, lever (zs + 3) - hu / 3
      {4.3, 5 * (zs - 4.3) * (zs - 4.3) * ((zs + 3) - (zs - 4.3) / 3)},
      // free water above the terrain at 3.5 (ho = 0.5, hu = H + 0.5)
      {3.5, [&] {
         const double hu = zs - 3.5, ho = 0.5, d = hoehe * 0.5 * (hu - ho);
         return 5 * hoehe * (hu + ho) *
                ((4 + 3) + (ho * hoehe * 0.5 + d * 2.0 / 3.0) * hoehe / (d + ho * hoehe));
       }()},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wasser);
    TearDown();
    SetUp();
    grenzen.clear(), schichten.clear();
    Boden();
    Schicht(Waagerecht(4.5), 19, 10, 30, 0);
    wasser = Waagerecht(f.wasser);
    Aufbauen(1, -3, 9);
    z().Erdwiderstand_Austritt = 1;
    z().Mit_Porenwasserdruck = 1;
    ASSERT_EQ(Calc_Lamellen(10, 0, 0, -1000, 5, 0, 0), LAMELLEN_OK);
    EXPECT_NEAR(z().Erdwiderstand_y, -3.5, 1e-9);
    EXPECT_NEAR(z().Austritt_y, -3.5, 1e-9);
    EXPECT_NEAR(z().Eintritt_y, 1 + std::sqrt(72.0), 1e-9);
    EXPECT_NEAR(z().Erdwiderstand_Hoehe, hoehe, 1e-9);
    EXPECT_NEAR(z().Erdwiderstand_Wassermoment, f.moment, 1e-9);
    EXPECT_NEAR(z().Erdwiderstand_Grundwasser, f.wasser - 4, 1e-9);
    EXPECT_NEAR(z().Erdwiderstand_Schichten[0].dicke, 0.5, 1e-9);
    EXPECT_NEAR(z().Lamellen[0].y[0], -3.5, 1e-9);
  }
}

// Mirrored slope: the exit end is the higher one, so no wedge is cut.
TEST_F(Gleitkreis_Fixture, NoWedgeWhenTheExitEndIsHigher) {
  Schicht({{-1000, -4, 0, 1000}, {0, 0, 4, 4}}, 19, 10, 30, 0);
  Aufbauen(-1, -3, 9);
  z().Erdwiderstand_Austritt = 1;
  // A wet wedge left by an earlier circle is not this circle's.
  z().Erdwiderstand_y = 12345;
  z().Erdwiderstand_Hoehe = 2;
  z().Erdwiderstand_Wassermoment = 50;
  ASSERT_EQ(Calc_Lamellen(10, 0, 0, -1000, 5, 0, 0), LAMELLEN_OK);
  EXPECT_EQ(z().Erdwiderstand_y, -1000);
  EXPECT_EQ(z().Erdwiderstand_Hoehe, 0);
  EXPECT_EQ(z().Erdwiderstand_Wassermoment, 0);
  EXPECT_NEAR(z().Austritt_y, -1 - std::sqrt(72.0), 1e-9);
}

// Bishop's simplified method on the slope (gamma 19, phi 30, c 8), 11 slices
// of equal width, weights at the slice centres. Iterated by hand from
// eta = 1.5 to eta = 2.72276; here the same sums are taken over the slices.
TEST_F(Boeschung, BishopSafetyOfTheSlicesMatchesHandCalculation) {
  Boden();
  Aufbauen(1, -3, 9);
  ASSERT_EQ(Calc_Lamellen(10, 1, 0, -1000, 5, 0, 0), LAMELLEN_OK);
  ASSERT_EQ(z().Anzahl_Lamellen, 11);
  EXPECT_NEAR(z().Lamellen[3].g, 47.030171, 1e-5);
  EXPECT_NEAR(z().Lamellen[3].alpha, -0.128922, 1e-6);
  double eta = 1.5;
  for (int pass = 0; pass < 200; ++pass) {
    double haltend = 0, treibend = 0;
    for (int i = 0; i < z().Anzahl_Lamellen; ++i) {
      const Lamelle& l = z().Lamellen[i];
      const double t = std::tan(l.phi_d * DEG);
      haltend += (l.c_d * l.b + (l.g - l.u * l.b) * t) / (std::cos(l.alpha) + std::sin(l.alpha) * t / eta);
      treibend += l.g * std::sin(l.alpha);
    }
    eta = haltend / treibend;
  }
  EXPECT_NEAR(eta, 2.722761, 1e-5);
}

// A boundary of 30 points and 25 layers fits the run's buffers.
TEST_F(Gleitkreis_Fixture, LongBoundariesAndManyLayers) {
  for (int k = 0; k < 25; ++k) {
    Linie l;
    l.y.push_back(-1000);
    l.z.push_back(k * 0.3);
    for (int i = 0; i < 28; ++i) {
      l.y.push_back(-7 + i * 0.5);
      l.z.push_back(k * 0.3 + 0.05 * (i % 2));
    }
    l.y.push_back(1000);
    l.z.push_back(k * 0.3);
    Schicht(l, 18 + 0.1 * k, 10, 25 + 0.2 * k, 1);
  }
  Aufbauen(0, -3, 9);
  ASSERT_EQ(Calc_Lamellen(10, 0, 1, -1000, 0.5, 0, 0), LAMELLEN_OK);
  EXPECT_GT(z().Anzahl_Lamellen, 20);
  EXPECT_GE(Schicht_An_Punkt(0, 5.0), 15);
}

}  // namespace
