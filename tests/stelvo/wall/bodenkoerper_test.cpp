// Soil-layer copies and splits, the slip surface of the heel wedge, level
// segments of the soil bodies and the plain scaling of pressure ordinates.
#include "stelvo/wall/bodenkoerper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/test_projekt.h"
#include "stelvo/boden/erddruck_records.h"
#include "stelvo/core/alloc.h"
#include "stelvo/wall/wall_outline.h"
#include "stelvo/wall/erddruck_ordinaten.h"
#include "stelvo/wall/gleitkeil.h"

namespace {

const double SQRT3 = std::sqrt(3.0);

using Projekt = Test_Projekt;

WSM_Bodenschicht Schicht(double unterkante, double dicke, double phi = 30.0) {
  WSM_Bodenschicht s;
  Init_Bodenschicht(&s);
  s.Unterkante = unterkante;
  s.Dicke = dicke;
  s.Phi = phi;
  return s;
}

// A working copy in a QMUMalloc block, as the copy and split operations use.
WSM_Bodenschicht* Kopie(const std::vector<WSM_Bodenschicht>& s) {
  auto* k = static_cast<WSM_Bodenschicht*>(QMUMalloc(QMU_TAG, static_cast<int>(s.size() * sizeof s[0])));
  for (size_t i = 0; i < s.size(); ++i) k[i] = s[i];
  return k;
}

TEST(Bodenschichten, CopyKeepsActiveLayersWithTheirPosition) {
  Projekt p;
  p->Anzahl_Bodenschichten = Resize_Bodenschichten(3, &p->Bodenschichten);
  p->Bodenschichten[0] = Schicht(200, 200, 25);
  p->Bodenschichten[1] = Schicht(200, 0, 27);
  p->Bodenschichten[2] = Schicht(1000, 800, 35);
  WSM_Bodenschicht* k = nullptr;
  ASSERT_EQ(2, Copy_Aktive_Bodenschichten(&k, p.get()));
  EXPECT_EQ(0, k[0].Nummer);
  EXPECT_EQ(2, k[1].Nummer);
  EXPECT_EQ(25.0, k[0].Phi);
  EXPECT_EQ(35.0, k[1].Phi);
  QMUFree(QMU_TAG, k);

  p->Anzahl_Bodenschichten = 0;
  k = nullptr;
  EXPECT_EQ(0, Copy_Aktive_Bodenschichten(&k, p.get()));
  EXPECT_NE(nullptr, k);  // an empty block all the same
  QMUFree(QMU_TAG, k);
}

TEST(Bodenschichten, SplitAtADepth) {
  const struct {
    double tiefe;
    std::vector<double> unterkanten;
  } faelle[] = {
      {500.0, {200, 500, 1000}},         // inside the second layer
      {100.0, {100, 200, 1000}},         // inside the first
      {200.0, {200, 1000}},              // on a boundary
      {200.000005, {200, 1000}},         // within 1e-5 of it
      {200.00005, {200, 1000}},          // within 0.0001 below the second's top
      {1200.0, {200, 1000}},             // below every layer
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.tiefe);
    int n = 2;
    WSM_Bodenschicht* s = Kopie({Schicht(200, 200, 25), Schicht(1000, 800, 35)});
    s = Split_Bodenschichten_At(s, &n, f.tiefe);
    ASSERT_EQ(static_cast<int>(f.unterkanten.size()), n);
    double summe = 0.0;
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(f.unterkanten[i], s[i].Unterkante, 1e-9) << i;
      EXPECT_NEAR(s[i].Unterkante - (i ? s[i - 1].Unterkante : 0.0), s[i].Dicke, 1e-9) << i;
      summe += s[i].Dicke;
    }
    EXPECT_NEAR(1000.0, summe, 1e-9);
    // Both parts keep the split layer's soil.
    if (n == 3) {
      EXPECT_EQ(s[f.tiefe < 200 ? 0 : 1].Phi, s[f.tiefe < 200 ? 1 : 2].Phi);
    }
    QMUFree(QMU_TAG, s);
  }
}

// End of the slip surface of the default wall: the 60 degree line from the
// heel end (190, 360 in the crown frame) meets the back face y = d / 35.
const double ENDE_T = (190.0 - 360.0 / SQRT3) / (1.0 / 35.0 - 1.0 / SQRT3);
const double ENDE_Y = ENDE_T / 35.0;

TEST(Gleitkeil, DefaultWallInTheThreeFrames) {
  EXPECT_NEAR(32.5, ENDE_T, 0.05);  // about 32.5 below the crown
  EXPECT_NEAR(0.93, ENDE_Y, 0.005);
  const struct {
    int modus;
    double y, t, fuge_y, fuge_t;
  } faelle[] = {
      {0, ENDE_Y, ENDE_T, ENDE_Y, ENDE_T},
      {1, 160 + ENDE_Y, ENDE_T - 410, 160 + ENDE_Y, ENDE_T - 410},  // depth field -z
      {2, 160 + ENDE_Y, 410 - ENDE_T, ENDE_Y, -ENDE_T},             // layers with heights
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.modus);
    Projekt p;
    WSM_Bodenschicht s = Schicht(1000, 1000);
    Calc_Gleitkeil_Geometrie(p.get(), &s, 1, f.modus);
    EXPECT_NEAR(60.0, s.Arbeitswerte.Gleit_Winkel, 1e-9);
    EXPECT_NEAR(f.fuge_y, p->Arbeitswerte.Gleitfuge_y, 1e-9);
    EXPECT_NEAR(f.fuge_t, p->Arbeitswerte.Gleitfuge_t, 1e-9);
    EXPECT_NEAR(f.y, s.Arbeitswerte.Gleitpunkt_y, 1e-9);
    EXPECT_NEAR(f.y, s.Arbeitswerte.Wandpunkt_y, 1e-9);
    EXPECT_NEAR(f.t, s.Arbeitswerte.Gleitpunkt_t, 1e-9);
    EXPECT_NEAR(f.t, s.Arbeitswerte.Wandpunkt_t, 1e-9);
  }
}

TEST(Gleitkeil, WallWithoutHeelEndsAtTheCrown) {
  Projekt p;
  p->Geometrie.d11 = 0.0;
  WSM_Bodenschicht s = Schicht(1000, 1000);
  Calc_Gleitkeil_Geometrie(p.get(), &s, 1, 0);
  EXPECT_DOUBLE_EQ(0.0, p->Arbeitswerte.Gleitfuge_y);
  EXPECT_DOUBLE_EQ(0.0, p->Arbeitswerte.Gleitfuge_t);
}

TEST(Gleitkeil, LayerByLayerAndAGapStopsTheLine) {
  Projekt p;
  // Lower layer from 300 down: the line crosses its top at 190 - 60 / tan 60.
  const double y300 = 190.0 - 60.0 / SQRT3;
  WSM_Bodenschicht s[2] = {Schicht(300, 300, 20), Schicht(1000, 700, 30)};
  Calc_Gleitkeil_Geometrie(p.get(), s, 2, 0);
  EXPECT_NEAR(y300, s[1].Arbeitswerte.Gleitpunkt_y, 1e-9);
  EXPECT_NEAR(300.0 / 35.0, s[1].Arbeitswerte.Wandpunkt_y, 1e-9);
  EXPECT_DOUBLE_EQ(300.0, s[1].Arbeitswerte.Gleitpunkt_t);
  // The upper layer (phi 20: slip angle 90 + 20 - 55 = 55) takes it on to the
  // back face.
  const double k = 1.0 / std::tan(55.0 * 3.14159265358979323846 / 180.0);
  const double t_ende = (y300 - 300.0 * k) / (1.0 / 35.0 - k);
  EXPECT_NEAR(55.0, s[0].Arbeitswerte.Gleit_Winkel, 1e-9);
  EXPECT_NEAR(t_ende, p->Arbeitswerte.Gleitfuge_t, 1e-9);
  EXPECT_NEAR(t_ende / 35.0, p->Arbeitswerte.Gleitfuge_y, 1e-9);

  // A gap of 100 between the layers: the line ends on the lower one's top and
  // the upper one gets the wall point on its top twice.
  WSM_Bodenschicht g[2] = {Schicht(200, 200, 20), Schicht(1000, 700, 30)};
  Calc_Gleitkeil_Geometrie(p.get(), g, 2, 0);
  EXPECT_NEAR(y300, p->Arbeitswerte.Gleitfuge_y, 1e-9);
  EXPECT_DOUBLE_EQ(300.0, p->Arbeitswerte.Gleitfuge_t);
  EXPECT_NEAR(0.0, g[0].Arbeitswerte.Gleitpunkt_y, 1e-9);
  EXPECT_NEAR(0.0, g[0].Arbeitswerte.Wandpunkt_y, 1e-9);
  EXPECT_DOUBLE_EQ(0.0, g[0].Arbeitswerte.Wandpunkt_t);
}

TEST(Gleitkeil, LayerBelowTheHeelTop) {
  Projekt p;
  // The lowest layer lies under the heel's top: its top gets the heel span.
  WSM_Bodenschicht s[2] = {Schicht(370, 370), Schicht(1000, 630)};
  Calc_Gleitkeil_Geometrie(p.get(), s, 2, 0);
  EXPECT_DOUBLE_EQ(190.0, s[1].Arbeitswerte.Gleitpunkt_y);
  EXPECT_DOUBLE_EQ(10.0, s[1].Arbeitswerte.Wandpunkt_y);
  EXPECT_DOUBLE_EQ(370.0, s[1].Arbeitswerte.Gleitpunkt_t);
  EXPECT_NEAR(ENDE_T, p->Arbeitswerte.Gleitfuge_t, 1e-9);  // the upper layer builds the line
}

class Segmente : public ::testing::Test {
 protected:
  void SetUp() override {
    const WSM_Geometrie g = {50, 10, 350, 50, 10, 0, 100, 10, 50, 10, 180, 0, 0, 19, 100, 100, 360};
    Calc_Wall_Outline(40.0, wy, wz, g);
    Calc_Backfill_Polygon_Over_Heel(&n, y, z, wy, wz, 0, nullptr, 0.0, 0.0);
  }
  double wy[8], wz[8], y[8], z[8];
  int n = 0;
};

TEST_F(Segmente, BackfillLevelByDepth) {
  ASSERT_EQ(4, n);  // P4, (390, 410), P6, P5
  const struct {
    double tiefe, y1, z1, y2, z2;
  } faelle[] = {
      {-10, 200, 410, 390, 410},                       // above the crown: the crown level
      {100, 200 + 100 / 35.0, 310, 390, 310},          // from the back face
      {355, 300, 55, 390, 55},                         // from the heel top
      {400, 210, 60, 390, 50},                         // the heel top itself
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.tiefe);
    double sy[2], sz[2];
    Backfill_Level_Segment(n, y, z, sy, sz, f.tiefe);
    EXPECT_NEAR(f.y1, sy[0], 1e-9);
    EXPECT_NEAR(f.z1, sz[0], 1e-9);
    EXPECT_NEAR(f.y2, sy[1], 1e-9);
    EXPECT_NEAR(f.z2, sz[1], 1e-9);
    Backfill_Level_Segment(-n, y, z, sy, sz, f.tiefe);
    EXPECT_NEAR(f.y1, sy[1], 1e-9);
    EXPECT_NEAR(f.y2, sy[0], 1e-9);
  }
}

TEST_F(Segmente, FrontSoilLevel) {
  // Three vertices: ground 5 above the toe's front top, the toe's top rising
  // 10 over 100.
  const double y3[3] = {0, 0, 50}, z3[3] = {50, 55, 55};
  double sy[2], sz[2];
  Front_Soil_Level_Segment(3, y3, z3, 410, sy, sz, 357);
  EXPECT_NEAR(30.0, sy[0], 1e-9);
  EXPECT_NEAR(53.0, sz[0], 1e-9);
  EXPECT_NEAR(0.0, sy[1], 1e-9);
  EXPECT_NEAR(53.0, sz[1], 1e-9);
  // Four vertices: the ground on the stem's front face.
  const double y4[4] = {0, 0, 100 + 150 / 35.0, 100}, z4[4] = {50, 210, 210, 60};
  Front_Soil_Level_Segment(-4, y4, z4, 410, sy, sz, 300);
  EXPECT_NEAR(0.0, sy[0], 1e-9);
  EXPECT_NEAR(100 + 50 / 35.0, sy[1], 1e-9);
  EXPECT_NEAR(110.0, sz[1], 1e-9);
}

TEST(ErddruckOrdinaten, ScalingMultipliesTheEightOrdinatesOnly) {
  Erddruck_Abschnitt a[2];
  std::memset(a, 0, sizeof a);
  for (Erddruck_Abschnitt& s : a)
    for (auto o : ERDDRUCK_ORDINATEN) s.*o = 2.0;
  Scale_Erddruck_Ordinaten(1.5, 2, a);
  Scale_Erddruck_Ordinaten(2.0, 2, a);  // a second scaling multiplies again
  for (const Erddruck_Abschnitt& s : a)
    for (int k = 0; k < ERDDRUCK_ORDINATEN_ANZAHL; ++k) EXPECT_DOUBLE_EQ(k >= 14 ? 6.0 : 2.0, s.*ERDDRUCK_ORDINATEN[k]) << k;
  Scale_Erddruck_Ordinaten(10.0, 0, a);
  EXPECT_DOUBLE_EQ(6.0, a[0].e_h_oben);
}

TEST(ErddruckOrdinaten, DiagramResultants) {
  Erddruck_Abschnitt a[2];
  std::memset(a, 0, sizeof a);
  // A triangle from 0 at the top to 10 at 2 m: 10 kN/m at 2/3 of the depth;
  // the vertical diagram 0 to 5: 5 kN/m.
  a[0].z_unten = 2.0;
  a[0].e_h_unten = 10.0;
  a[0].e_v_unten = 5.0;
  double eh, ev, r = 7, zh;
  Erddruck_Diagramm_Resultierende(&eh, &ev, &r, &zh, 1, a);
  EXPECT_NEAR(10.0, eh, 1e-9);
  EXPECT_NEAR(4.0 / 3.0, zh, 1e-9);
  EXPECT_NEAR(5.0, ev, 1e-9);
  EXPECT_EQ(0.0, r);
  // Two sections of a uniform 4 over 0..1..3 m: a rectangle of 12 at 1.5.
  a[0] = a[1] = Erddruck_Abschnitt{};
  a[0].z_unten = a[1].z_oben = 1.0;
  a[1].z_unten = 3.0;
  for (Erddruck_Abschnitt& s : a) s.e_h_oben = s.e_h_unten = 4.0;
  Erddruck_Diagramm_Resultierende(&eh, &ev, &r, &zh, 2, a);
  EXPECT_NEAR(12.0, eh, 1e-9);
  EXPECT_NEAR(1.5, zh, 1e-9);
  EXPECT_NEAR(0.0, ev, 1e-9);
}

}  // namespace
