// Wall outline and terrain polygons, checked against coordinates worked out
// by hand from the wall dimensions.
#include "stelvo/wall/wall_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stelvo/wall/gr_dat01.h"

namespace {

const double TAN30 = std::tan(30.0 * 3.14159265358979323846 / 180.0);

WSM_Geometrie Standardwand() { return {50, 10, 350, 50, 10, 0, 100, 10, 50, 10, 180, 0, 0, 19, 100, 100, 360}; }

struct Punkt {
  double y, z;
};

void Erwarte_Punkte(const std::vector<Punkt>& soll, int n, const double* y, const double* z) {
  ASSERT_EQ(static_cast<int>(soll.size()), n);
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(soll[i].y, y[i], 1e-4) << "point " << i;
    EXPECT_NEAR(soll[i].z, z[i], 1e-4) << "point " << i;
  }
}

WSM_Berme Berme(double breite, double lauf, double hoehe) {
  WSM_Berme b{};
  b.Bermenbreite = breite;
  b.Boeschungsbreite = lauf;
  b.Boeschungshoehe = hoehe;
  return b;
}

WSM_Flaechenlast Last(int ort, double abstand, double breite) {
  WSM_Flaechenlast l{};
  l.Ort = ort;
  l.ya = abstand;
  l.l = breite;
  l.Laenge_gegeben = breite >= 0.0;
  return l;
}

class Umriss : public ::testing::Test {
 protected:
  void Bauen(double y0) { Calc_Wall_Outline(y0, wy, wz, g); }
  WSM_Geometrie g = Standardwand();
  double wy[8], wz[8];
  double y[40], z[40];
  int n = 0;
};

TEST_F(Umriss, DefaultWallCornersInOrder) {
  Bauen(40.0);
  Erwarte_Punkte({{40, 0}, {40, 50}, {140, 60}, {150, 410}, {200, 410}, {210, 60}, {390, 50}, {390, 0}}, 8, wy,
                 wz);
  g.d6 = 20.0;  // a drop at the heel end lowers only P7
  Bauen(0.0);
  EXPECT_DOUBLE_EQ(350.0, wy[7]);
  EXPECT_DOUBLE_EQ(-20.0, wz[7]);
}

TEST_F(Umriss, EarthsideEndsWithoutBerms) {
  Bauen(40.0);
  // Level terrain: at least 50 beyond the heel end; closed along the base.
  Calc_Earthside_Terrain(&n, y, z, wy, wz, 0, nullptr, 0, nullptr, 0.0, 0.0, 50.0);
  Erwarte_Punkte({{200, 410}, {440, 410}, {440, 0}, {390, 0}, {390, 50}, {210, 60}}, n, y, z);
  // A 30 degree slope from the crown: 240 out, 240 tan 30 up.
  Calc_Earthside_Terrain(&n, y, z, wy, wz, 0, nullptr, 0, nullptr, 0.0, 30.0, 50.0);
  Erwarte_Punkte({{200, 410}, {440, 410 + 240 * TAN30}, {440, 0}, {390, 0}, {390, 50}, {210, 60}}, n, y, z);
  // A level strip of 100 first; its foot lies 50 before the heel end, so the
  // slope ends 50 beyond the heel end.
  Calc_Earthside_Terrain(&n, y, z, wy, wz, 0, nullptr, 0, nullptr, 100.0, 30.0, 50.0);
  Erwarte_Punkte({{200, 410}, {300, 410}, {440, 410 + 140 * TAN30}, {440, 0}, {390, 0}, {390, 50}, {210, 60}}, n,
                 y, z);
  // The strip reaching past the heel end: the slope ends 50 beyond its foot.
  Calc_Earthside_Terrain(&n, y, z, wy, wz, 0, nullptr, 0, nullptr, 300.0, 30.0, 50.0);
  EXPECT_EQ(7, n);
  EXPECT_NEAR(550.0, y[2], 1e-9);
  EXPECT_NEAR(410 + 50 * TAN30, z[2], 1e-9);
}

TEST_F(Umriss, EarthsideWithBermsSlopeAndLoads) {
  Bauen(0.0);
  const WSM_Berme b[2] = {Berme(100, 60, 30), Berme(40, 80, 40)};
  const WSM_Flaechenlast l[4] = {
      Last(2, 10, -1),   // on the first berm's top, unbounded: 320 + 10 + 500
      Last(0, 20, 30),   // in front of the wall: no effect behind it
      Last(1, 100, 200),  // from the crown: 460
      Last(4, 20, 400),  // beyond the last berm: from its top (440, 480), to 860
  };
  // The final slope from (490, 480) runs on at 30 degrees to the farthest
  // load edge: 370 out, 370 tan 30 up.
  Calc_Earthside_Terrain(&n, y, z, wy, wz, 4, l, 2, b, 50.0, 30.0, 50.0);
  Erwarte_Punkte({{160, 410},
                  {260, 410},
                  {320, 440},
                  {360, 440},
                  {440, 480},
                  {490, 480},
                  {860, 480 + 370 * TAN30},
                  {860, 0},
                  {350, 0},
                  {350, 50},
                  {170, 60}},
                 n, y, z);
  // Level end: berms, then one point, 2c + 6 points.
  Calc_Earthside_Terrain(&n, y, z, wy, wz, 0, nullptr, 2, b, 50.0, 0.0, 50.0);
  EXPECT_EQ(10, n);
  EXPECT_DOUBLE_EQ(490.0, y[5]);  // 440 + 50, beyond the heel end + 50
  EXPECT_DOUBLE_EQ(480.0, z[5]);
}

TEST_F(Umriss, LoadBeyondTheEndKeepsTheSlopeAngle) {
  Bauen(40.0);
  // 15 degree slope from the crown's back corner (200, 410); an unbounded
  // load from the crown reaches 200 + 0 + 500 = 700, so the slope ends there
  // at 410 + 500 tan 15 = 543.9746 (its own end lay at 440).
  const WSM_Flaechenlast l[1] = {Last(1, 0, -1)};
  Calc_Earthside_Terrain(&n, y, z, wy, wz, 1, l, 0, nullptr, 0.0, 15.0, 50.0);
  Erwarte_Punkte({{200, 410}, {700, 543.9745962}, {700, 0}, {390, 0}, {390, 50}, {210, 60}}, n, y, z);
  // A level end stays level.
  Calc_Earthside_Terrain(&n, y, z, wy, wz, 1, l, 0, nullptr, 0.0, 0.0, 50.0);
  Erwarte_Punkte({{200, 410}, {700, 410}, {700, 0}, {390, 0}, {390, 50}, {210, 60}}, n, y, z);
}

TEST(Lastbezug, PointOfEveryReference) {
  struct Fall {
    int ort, bermen, punkt;
  } faelle[] = {
      {0, 2, -1}, {-1, 0, -1},          // in front of the wall
      {1, 0, 0},  {1, 3, 0},            // the crown's back corner
      {2, 3, 2},  {4, 3, 6},            // the tops of berms 1 and 3
      {5, 3, 6},  {9, 1, 2},  {3, 0, 0},  // beyond the last berm: its top, P4 without berms
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(f.punkt, Terrain_Load_Reference(f.ort, f.bermen)) << f.ort << " " << f.bermen;
  WSM_Flaechenlast l{};
  l.l = 120.0;
  EXPECT_EQ(120.0, Terrain_Load_Width(l));
  l.l = -1.0;
  EXPECT_EQ(500.0, Terrain_Load_Width(l));
}

TEST_F(Umriss, AirsideByGroundLevel) {
  Bauen(0.0);
  const WSM_Flaechenlast l[2] = {Last(0, 100, 60), Last(1, 0, 900)};  // front load reaches to 100 - 160
  struct Fall {
    double t;
    std::vector<Punkt> soll;
  } faelle[] = {
      {410, {{0, 0}, {-60, 0}}},                                                  // ground at the base
      {360, {{0, 0}, {-60, 0}, {-60, 50}, {0, 50}}},                              // at the toe's top edge
      {355, {{0, 0}, {-60, 0}, {-60, 55}, {50, 55}, {0, 50}}},                    // on the toe's top
      {350, {{0, 0}, {-60, 0}, {-60, 60}, {100, 60}, {0, 50}}},                   // at the stem's foot
      {200, {{0, 0}, {-60, 0}, {-60, 210}, {100 + 10 * 150 / 350.0, 210}, {100, 60}, {0, 50}}},  // on the stem
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.t);
    Calc_Airside_Terrain(&n, y, z, wy, wz, 2, l, f.t);
    Erwarte_Punkte(f.soll, n, y, z);
  }
  Calc_Airside_Terrain(&n, y, z, wy, wz, 0, nullptr, 360);
  EXPECT_DOUBLE_EQ(-50.0, y[1]);  // without front loads 50 in front of the toe
  const WSM_Flaechenlast offen[1] = {Last(0, 30, -1)};  // unbounded: 100 - 30 - 500
  Calc_Airside_Terrain(&n, y, z, wy, wz, 1, offen, 360);
  EXPECT_DOUBLE_EQ(-430.0, y[1]);
  // The same load on the earth side's terrain end: left of it, no effect.
  Calc_Earthside_Terrain(&n, y, z, wy, wz, 1, offen, 0, nullptr, 0.0, 0.0, 50.0);
  EXPECT_DOUBLE_EQ(400.0, y[1]);
}

TEST_F(Umriss, EarthsideDepthLineMeetsTheRightFace) {
  Bauen(40.0);
  Calc_Earthside_Terrain(&n, y, z, wy, wz, 0, nullptr, 0, nullptr, 0.0, 0.0, 50.0);
  struct Fall {
    double tiefe, y_nah, z;
  } faelle[] = {
      {100, 200 + 10 * 100 / 350.0, 310},  // back face
      {355, 300, 55},                      // heel top
      {360, 390, 50},                      // heel top at the heel end's top
      {380, 390, 30},                      // heel end face
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.tiefe);
    double ly[2], lz[2];
    Calc_Depth_Line(n, y, z, ly, lz, f.tiefe);
    Erwarte_Punkte({{f.y_nah, f.z}, {440, f.z}}, 2, ly, lz);
  }
  double py[6], pz[6];
  int m = 0;
  Calc_Depth_Polygon(n, y, z, &m, py, pz, 100);
  Erwarte_Punkte({{200 + 10 * 100 / 350.0, 310}, {440, 310}, {440, 0}, {390, 0}, {390, 50}, {210, 60}}, m, py, pz);
}

TEST_F(Umriss, AirsideDepthLineAndPolygon) {
  Bauen(0.0);
  double ay[6], az[6];
  int m = 0;
  Calc_Airside_Terrain(&m, ay, az, wy, wz, 0, nullptr, 200);
  ASSERT_EQ(6, m);
  struct Fall {
    double tiefe, y_nah;
  } faelle[] = {{300, 100 + 10 * 50 / 350.0}, {355, 50}, {380, 0}};  // stem face, toe top, toe edge
  double ly[2], lz[2];
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.tiefe);
    EXPECT_EQ(1, Calc_Airside_Depth_Line(410, m, ay, az, wy, wz, ly, lz, f.tiefe));
    Erwarte_Punkte({{f.y_nah, 410 - f.tiefe}, {-50, 410 - f.tiefe}}, 2, ly, lz);
  }
  Calc_Airside_Depth_Line(410, -m, ay, az, wy, wz, ly, lz, 380);
  Erwarte_Punkte({{-50, 30}, {0, 30}}, 2, ly, lz);

  double py[6], pz[6];
  int k = 0;
  Calc_Airside_Depth_Polygon(410, m, ay, az, wy, wz, &k, py, pz, 380);
  Erwarte_Punkte({{0, 30}, {-50, 30}, {-50, 0}, {0, 0}, {0, 50}, {100, 60}}, k, py, pz);
  Calc_Airside_Terrain(&m, ay, az, wy, wz, 0, nullptr, 380);  // ground on the toe's front edge
  Calc_Airside_Depth_Polygon(410, m, ay, az, wy, wz, &k, py, pz, 400);
  Erwarte_Punkte({{0, 10}, {-50, 10}, {-50, 0}, {0, 0}}, k, py, pz);
}

TEST_F(Umriss, BackfillCutAtAVertical) {
  Bauen(40.0);
  const WSM_Berme b[1] = {Berme(100, 60, 30)};
  struct Fall {
    int bermen;
    double e, beta, yc;
    std::vector<Punkt> soll;
  } faelle[] = {
      // over the heel: berm, then level to the cut
      {1, 0, 0, 390, {{200, 410}, {300, 410}, {360, 440}, {390, 440}, {390, 50}, {210, 60}}},
      // the cut inside the berm's slope: height interpolated there
      {1, 0, 0, 330, {{200, 410}, {300, 410}, {330, 425}, {390, 50}, {210, 60}}},
      // the cut inside the berm's level part
      {1, 0, 30, 250, {{200, 410}, {250, 410}, {390, 50}, {210, 60}}},
      // level strip and slope to the cut
      {0, 50, 30, 390, {{200, 410}, {250, 410}, {390, 410 + 140 * TAN30}, {390, 50}, {210, 60}}},
      // slope straight from the crown
      {0, 0, 30, 390, {{200, 410}, {390, 410 + 190 * TAN30}, {390, 50}, {210, 60}}},
      // a strip reaching the cut: level, and no point within 0.1 of it
      {0, 250, 30, 390, {{200, 410}, {390, 410}, {390, 50}, {210, 60}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.yc);
    Calc_Backfill_Polygon_To(&n, y, z, wy, wz, f.bermen, b, f.e, f.beta, f.yc);
    Erwarte_Punkte(f.soll, n, y, z);
  }
  Calc_Backfill_Polygon_Over_Heel(&n, y, z, wy, wz, 1, b, 0, 0);
  Erwarte_Punkte(faelle[0].soll, n, y, z);
}

}  // namespace
