// Earth-pressure geometry of the wall, seepage gradients and the reach of the
// loads on the terrain, against values worked out by hand.
#include "stelvo/wall/erddruck_geometrie.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/test_projekt.h"

namespace {

constexpr double PI = 3.14159265358979323846;
double Grad(double rad) { return rad * 180.0 / PI; }

using Projekt = Test_Projekt;

// The slip-plane angle of the active Coulomb wedge behind a vertical wall
// with level ground, found by maximising the wedge's thrust
// E(t) = cot t sin(t - phi) / cos(t - phi - delta) over t.
double Coulomb_Gleitwinkel(double phi, double delta) {
  double beste = 0.0, e_max = -1.0;
  for (double t = phi + 0.001; t < 89.999; t += 0.0005) {
    const double r = t * PI / 180.0, f = phi * PI / 180.0, d = delta * PI / 180.0;
    const double e = std::sin(r - f) / std::tan(r) / std::cos(r - f - d);
    if (e > e_max) {
      e_max = e;
      beste = t;
    }
  }
  return beste;
}

TEST(ErddruckGeometrie, DefaultWallFullAndStemHeight) {
  Projekt p;
  Erddruck_Vorgaben& v = p->Erddruck_Einstellungen;
  EXPECT_EQ(0, Update_Erddruck_Geometrie(p.get(), &v, p->Bodenschichten, 0, nullptr, 1));
  const WSM_Abgeleitete_Geometrie& a = p->Abgeleitet;
  EXPECT_DOUBLE_EQ(4.1, v.z_fuss);
  EXPECT_DOUBLE_EQ(175.0, a.Halbe_Sohlbreite);
  EXPECT_NEAR(-Grad(std::atan(10.0 / 350.0)), a.Wandneigung_alpha, 1e-12);
  EXPECT_NEAR(-1.6366, a.Wandneigung_alpha, 1e-4);
  EXPECT_DOUBLE_EQ(0.0, a.Neigung_max);
  EXPECT_DOUBLE_EQ(0.0, a.Neigung_min);
  EXPECT_NEAR(a.Gleitflaechenwinkel - 30.0, a.Theta_minus_Phi, 1e-12);

  // The stem: its back face, 350 from the crest down to the heel's top, with
  // the batter 10 over that height.
  EXPECT_EQ(0, Update_Erddruck_Geometrie(p.get(), &v, p->Bodenschichten, 0, nullptr, 0));
  EXPECT_DOUBLE_EQ(3.5, v.z_fuss);
  EXPECT_NEAR(-Grad(std::atan(10.0 / 350.0)), a.Wandneigung_alpha, 1e-12);
  // The heel's top 20 lower than the toe's: the back face is 370 high.
  p->Geometrie.d4 = 30.0;
  EXPECT_EQ(0, Update_Erddruck_Geometrie(p.get(), &v, p->Bodenschichten, 0, nullptr, 0));
  EXPECT_NEAR(3.7, v.z_fuss, 1e-12);
  EXPECT_NEAR(-Grad(std::atan(10.0 / 370.0)), a.Wandneigung_alpha, 1e-12);
  p->Geometrie.d4 = 50.0;
  EXPECT_EQ(0, Update_Erddruck_Geometrie(p.get(), &v, p->Bodenschichten, 0, nullptr, 0));

  // The working copy always takes the full height; a drop at the heel end
  // adds to it but leaves the back face as it was.
  p->Geometrie.d6 = 20.0;
  Erddruck_Vorgaben& w = p->Erddruck_Einstellungen_Arbeit;
  EXPECT_EQ(0, Prepare_Erddruck_Geometrie(p.get(), &w, p->Bodenschichten, 0, nullptr));
  EXPECT_DOUBLE_EQ(4.3, w.z_fuss);
  EXPECT_NEAR(-Grad(std::atan(10.0 / 350.0)), a.Wandneigung_alpha, 1e-12);
  EXPECT_DOUBLE_EQ(3.5, v.z_fuss);  // the project's own settings untouched
}

TEST(ErddruckGeometrie, SlipPlaneOfAVerticalBackFace) {
  Projekt p;
  p->Geometrie.d10 = 0.0;
  p->Bodenschichten[0].Phi = 30.0;  // wall friction 2/3 of it: 20 degrees
  Prepare_Erddruck_Geometrie(p.get(), &p->Erddruck_Einstellungen_Arbeit, p->Bodenschichten, 0, nullptr);
  EXPECT_DOUBLE_EQ(0.0, p->Abgeleitet.Wandneigung_alpha);
  EXPECT_NEAR(Coulomb_Gleitwinkel(30.0, 20.0), p->Abgeleitet.Gleitflaechenwinkel, 0.002);
  EXPECT_NEAR(p->Abgeleitet.Gleitflaechenwinkel - 30.0, p->Abgeleitet.Theta_minus_Phi, 1e-12);
}

TEST(ErddruckGeometrie, TerrainInclinationsOfBermsAndSlope) {
  Projekt p;
  auto berme = [](double grad) {
    WSM_Berme b{};
    b.Boeschungsbreite = 100.0;
    b.Boeschungshoehe = 100.0 * std::tan(grad * PI / 180.0);
    return b;
  };
  const struct {
    std::vector<double> bermen;
    double d12, max, min;
  } faelle[] = {
      {{}, 0.0, 0.0, 0.0},
      {{}, 25.0, 25.0, 25.0},
      {{10.0, 30.0}, 20.0, 30.0, 10.0},
      {{30.0, 10.0}, 5.0, 30.0, 5.0},
      {{-15.0}, 0.0, 0.0, -15.0},  // a berm falling away from the wall
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.d12);
    std::vector<WSM_Berme> b;
    for (double g : f.bermen) b.push_back(berme(g));
    p->Geometrie.d12 = f.d12;
    Prepare_Erddruck_Geometrie(p.get(), &p->Erddruck_Einstellungen_Arbeit, p->Bodenschichten,
                               static_cast<int>(b.size()), b.data());
    EXPECT_NEAR(f.max, p->Abgeleitet.Neigung_max, 1e-9);
    EXPECT_NEAR(f.min, p->Abgeleitet.Neigung_min, 1e-9);
  }
}

TEST(ErddruckGeometrie, SeepageGradients) {
  Projekt p;
  double i_e = 9, i_l = 9;
  Calc_Stroemungsgefaelle(p.get(), &i_e, &i_l);  // equal water on both sides
  EXPECT_DOUBLE_EQ(0.0, i_e);
  EXPECT_DOUBLE_EQ(0.0, i_l);

  // Water 2 m lower in front: paths 4.85 m and 2.25 m, r = sqrt(4.85 * 2.25).
  p->Geometrie.d16 = 300.0;
  Calc_Stroemungsgefaelle(p.get(), &i_e, &i_l);
  EXPECT_NEAR(0.1717074, i_e, 1e-6);
  EXPECT_NEAR(-0.2520975, i_l, 1e-6);

  // No air-side flow path: water 7 m below the crown, 4.1 m wall and 1.75 m
  // half base.
  p->Geometrie.d16 = 700.0;
  Calc_Stroemungsgefaelle(p.get(), &i_e, &i_l);
  EXPECT_DOUBLE_EQ(0.0, i_e);
  EXPECT_DOUBLE_EQ(0.0, i_l);
}

TEST(ErddruckGeometrie, LoadActsBehindTheHeel) {
  Projekt p;
  WSM_Berme b{};
  b.Bermenbreite = 100.0;
  b.Boeschungsbreite = 60.0;
  b.Boeschungshoehe = 30.0;
  p->Anzahl_Bermen = Resize_Bermen(1, &p->Bermen);
  *p->Bermen = b;
  p->Anzahl_Flaechenlasten = Resize_Flaechenlasten(1, &p->Flaechenlasten);
  WSM_Flaechenlast& l = p->Flaechenlasten[0];
  Init_Flaechenlast(&l);
  // Wall frame from the toe: crown's back corner at 160, heel end at 350,
  // the berm's top starts at 320.
  const struct {
    int ort, gegeben;
    double abstand, breite;
    int schraeg;
    double gleitfuge_y;
    int soll;
  } faelle[] = {
      {0, 1, 0, 1000, 0, 0, 0},     // in front of the wall
      {1, 1, 100, 50, 0, 0, 0},     // ends at 310
      {1, 1, 150, 50, 0, 0, 1},     // ends at 360
      {1, 0, 0, -1, 0, 0, 1},       // no extent: the terrain's end
      {1, 1, 20, 30, 0, 0, 0},      // ends at 210, before the heel end
      {1, 1, 20, 30, 1, 32.5, 1},   // but beyond the slip surface's end at 192.5
      {1, 1, 20, 30, 1, 60.0, 0},   // not beyond one at 220
      {2, 1, 0, 20, 0, 0, 0},       // on the berm, ends at 340
      {2, 1, 0, 40, 0, 0, 1},       // ends at 360
      {3, 1, 0, 40, 0, 0, 1},       // beyond the last berm: from its top, ends at 360
      {3, 1, 0, 20, 0, 0, 0},       // the same, ends at 340
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.ort << " " << f.abstand << " " << f.breite << " " << f.schraeg);
    l.Ort = f.ort;
    l.Laenge_gegeben = f.gegeben;
    l.ya = f.abstand;
    l.l = f.breite;
    p->Gleitflaechen_Aussen = f.schraeg;
    p->Arbeitswerte.Gleitfuge_y = f.gleitfuge_y;
    EXPECT_EQ(f.soll, Is_Linienlast_Wirksam(p.get(), 0));
  }
}

}  // namespace
