// Outline and terrain polygons of the wall (see wall_outline.h).
#include "stelvo/wall/wall_outline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/runtime/angles.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/geometry/geotools.h"
#include "stelvo/wall/gr_dat01.h"

namespace {

// Turns the wall's dimensions into the corners P0 to P7 and builds on them the closed polygons of
// the ground behind, above and in front of the wall. Calc_Wall_Outline has to run first, since the
// terrain polygons start from its corners. The terrain polygons then feed the depth functions,
// which depend on their point order: on the earth side the closing points are read from the end of
// the list, on the air side the point count tells which face the ground meets. Nothing is kept
// between calls.
constexpr double EPS = 1e-5;
constexpr double UNBEGRENZTE_BREITE = 500.0;  // width taken for a load without extent

// Where the horizontal from (y_start, h) towards y_start + dy meets the line
// through points a and b; 1 found, 0 parallel, -1 coincident (point untouched).
int Horizontal_Meets(double y_start, double dy, double h, double ya, double za, double yb, double zb,
                     double* y, double* z) {
  const double hy[2] = {y_start, y_start + dy}, hz[2] = {h, h};
  const double ly[2] = {ya, yb}, lz[2] = {za, zb};
  return Line_Intersection_Param(y, z, hy, hz, ly, lz);
}

// The far edge of a load on the terrain, by its reference: in front of the
// wall from `vorne`, else from its reference point of the terrain.
double Lastende(const WSM_Flaechenlast& l, double vorne, const double* ty, int anzahl_bermen) {
  const int k = Terrain_Load_Reference(l.Ort, anzahl_bermen);
  if (k < 0) return vorne - l.ya - Terrain_Load_Width(l);
  return ty[k] + l.ya + Terrain_Load_Width(l);
}

// Walks the berms from point 0 = P4; the index of the last point written.
int Bermen_Punkte(double* y, double* z, const double wy[8], const double wz[8], int anzahl_bermen,
                  const WSM_Berme* bermen) {
  y[0] = wy[4];
  z[0] = wz[4];
  int k = 0;
  for (int i = 0; i < anzahl_bermen; ++i) {
    // Berm i ends its level at point 2i + 1 and its slope at 2i + 2, so two berms return 4.
    // Terrain_Load_Reference relies on this numbering.
    y[k + 1] = y[k] + bermen[i].Bermenbreite;
    z[k + 1] = z[k];
    y[k + 2] = y[k + 1] + bermen[i].Boeschungsbreite;
    z[k + 2] = z[k + 1] + bermen[i].Boeschungshoehe;
    k += 2;
  }
  return k;
}

}  // namespace

int Terrain_Load_Reference(int ort, int anzahl_bermen) {
  if (ort <= 0) return -1;
  // Reference 3 with one berm left gives min(4, 2) = 2, the top of that berm. The clamp keeps the
  // index on a point that Bermen_Punkte has written.
  return std::min(2 * ort - 2, 2 * std::max(anzahl_bermen, 0));
}

double Terrain_Load_Width(const WSM_Flaechenlast& l) { return l.l < 0.0 ? UNBEGRENZTE_BREITE : l.l; }

Vorlast_Strecke Front_Load_Stretch(const WSM_Flaechenlast& l, double von, double bis) {
  const double anfang = std::max(l.ya, 0.0);
  const double ende = l.Laenge_gegeben ? anfang + l.l : UNBEGRENZT;
  // For the stretch 0 to 80, a load from 50 over 100 gives 50 to 80. One that starts at 120 gives
  // 120 to 80, which Leer reports as empty, so no separate test is needed.
  return {std::max(anfang, von), std::min(ende, bis)};
}

void Calc_Wall_Outline(double y0, double y[8], double z[8], const WSM_Geometrie& g) {
  y[0] = y0;
  z[0] = 0.0;
  y[1] = y0;
  z[1] = g.d1;
  y[2] = y[1] + g.d7;
  z[2] = z[1] + g.d2;
  y[3] = y[2] + g.d8;
  z[3] = z[2] + g.d3;
  y[4] = y[3] + g.d9;
  z[4] = z[3];
  y[5] = y[4] + g.d10;
  z[5] = g.d4 + g.d5;
  y[6] = y[5] + g.d11;
  z[6] = g.d4;
  y[7] = y[6];
  z[7] = -g.d6;
}

void Calc_Earthside_Terrain(int* count, double* y, double* z, const double wy[8], const double wz[8],
                            int anzahl_lasten, const WSM_Flaechenlast* lasten, int anzahl_bermen,
                            const WSM_Berme* bermen, double e, double beta, double g) {
  int k = Bermen_Punkte(y, z, wy, wz, anzahl_bermen, bermen);
  if (std::fabs(beta) < EPS) {
    y[k + 1] = std::max(y[k] + g, wy[7] + g);
    z[k + 1] = z[k];
    ++k;
  } else {
    if (std::fabs(e) >= EPS) {
      y[k + 1] = y[k] + e;
      z[k + 1] = z[k];
      ++k;
    }
    // Unlike the level end above, a slope whose run g already passes the heel end is not carried a
    // further g beyond it: with heel end 200, g 100 and foot 150 the slope ends at 250, a level at
    // 300.
    const double ye = y[k] + g >= wy[7] ? y[k] + g : wy[7] + g;
    y[k + 1] = ye;
    z[k + 1] = z[k] + (ye - y[k]) * std::tan(Deg_To_Rad(beta));
    ++k;
  }
  // Loads reaching further carry the ground on along its last segment, so
  // that a slope keeps its angle (a level end stays level).
  double ende = y[k];
  for (int i = 0; i < anzahl_lasten; ++i) ende = std::max(ende, Lastende(lasten[i], wy[1], y, anzahl_bermen));
  if (ende > y[k]) {
    const double lauf = y[k] - y[k - 1];
    // The height changes before the abscissa because it needs the old end. A last segment from
    // (300, 400) to (400, 450) carried on to 500 rises by 100 * 50 / 100 to 500. A segment without
    // run has no slope to follow and keeps its height.
    if (std::fabs(lauf) >= EPS) z[k] += (ende - y[k]) * (z[k] - z[k - 1]) / lauf;
    y[k] = ende;
  }
  // The four closing points must stay last and in this order: Calc_Depth_Line and
  // Calc_Depth_Polygon find them as n - 4 to n - 1.
  y[k + 1] = y[k];
  z[k + 1] = wz[7];
  for (int j = 0; j < 3; ++j) {
    y[k + 2 + j] = wy[7 - j];
    z[k + 2 + j] = wz[7 - j];
  }
  *count = k + 5;
}

void Calc_Airside_Terrain(int* count, double* y, double* z, const double wy[8], const double wz[8],
                          int anzahl_lasten, const WSM_Flaechenlast* lasten, double t) {
  double y1 = wy[0] - 50.0;
  for (int i = 0; i < anzahl_lasten; ++i)
    if (lasten[i].Ort <= 0) y1 = std::min(y1, wy[2] - lasten[i].ya - Terrain_Load_Width(lasten[i]));
  const double a = wz[4] - wz[0] - t;
  y[0] = wy[0];
  z[0] = wz[0];
  y[1] = y1;
  z[1] = wz[0];
  if (a <= -wz[0]) {
    y[2] = y[1];
    z[2] = z[1];
    y[3] = y[0];
    z[3] = z[0];
    *count = 2;
    return;
  }
  y[2] = y1;
  z[2] = a;
  if (a <= wz[1]) {
    y[3] = wy[1];
    z[3] = a;
    *count = 4;
  } else if (a <= wz[2]) {
    // The level lies above P1 and not above P2 here, so the toe's top rises and cannot be parallel
    // to the horizontal.
    Horizontal_Meets(y1, 100.0, a, wy[1], wz[1], wy[2], wz[2], &y[3], &z[3]);
    y[4] = wy[1];
    z[4] = wz[1];
    *count = 5;
  } else {
    Horizontal_Meets(y1, 100.0, a, wy[2], wz[2], wy[3], wz[3], &y[3], &z[3]);
    y[4] = wy[2];
    z[4] = wz[2];
    y[5] = wy[1];
    z[5] = wz[1];
    *count = 6;
  }
}

void Calc_Depth_Line(int n, const double* ty, const double* tz, double y[2], double z[2], double depth) {
  const double h = tz[0] - depth;
  const double fern = ty[n - 4];
  // The wall face that the level meets: back face, heel top or heel end face.
  int a = 0, b = n - 1;
  if (h < tz[n - 1]) {
    a = n - 2;
    b = h >= tz[n - 2] ? n - 1 : n - 3;
  }
  y[0] = ty[a];
  z[0] = h;
  Horizontal_Meets(fern, -100.0, h, ty[a], tz[a], ty[b], tz[b], &y[0], &z[0]);
  y[1] = fern;
  z[1] = h;
}

void Calc_Depth_Polygon(int n, const double* ty, const double* tz, int* count, double y[6], double z[6],
                        double depth) {
  Calc_Depth_Line(n, ty, tz, y, z, depth);
  for (int j = 0; j < 4; ++j) {
    y[2 + j] = ty[n - 4 + j];
    z[2 + j] = tz[n - 4 + j];
  }
  *count = 6;
}

int Calc_Airside_Depth_Line(double a, int m, const double* ay, const double* az, const double wy[8],
                            const double wz[8], double y[2], double z[2], double depth) {
  const double h = a - depth;
  const int am = std::abs(m);
  // Front face that the level meets, as a pair of outline corners.
  int p = 2, q = 3;
  if (am == 6) {
    // In a 6-point polygon az[5] and az[4] are the heights of P1 and P2, so the tests step from
    // the toe's front to its top and otherwise leave the stem's front face.
    if (az[5] >= h) {
      p = 0;
      q = 1;
    } else if (az[4] >= h) {
      p = 1;
      q = 2;
    }
  } else if (am == 4) {
    p = 0;
    q = 1;
  }
  y[0] = wy[p];
  z[0] = h;
  const int r = Horizontal_Meets(ay[1], 100.0, h, wy[p], wz[p], wy[q], wz[q], &y[0], &z[0]);
  y[1] = ay[1];
  z[1] = h;
  if (m < 0) {
    std::swap(y[0], y[1]);
    std::swap(z[0], z[1]);
  }
  return r;
}

void Calc_Airside_Depth_Polygon(double a, int m, const double* ay, const double* az, const double wy[8],
                                const double wz[8], int* count, double y[6], double z[6], double depth) {
  const int am = std::abs(m);
  // Passing am instead of m keeps the near end first; swapped points would make the polygon cross
  // itself.
  Calc_Airside_Depth_Line(a, am, ay, az, wy, wz, y, z, depth);
  y[2] = ay[1];
  z[2] = az[1];
  y[3] = ay[0];
  z[3] = az[0];
  *count = 4;
  if (am == 6 || am == 5) {
    const int first = am - 1;  // points 5 and 4, or 4 and 3
    y[4] = ay[first];
    z[4] = az[first];
    y[5] = ay[first - 1];
    z[5] = az[first - 1];
    *count = 6;
  }
}

void Calc_Backfill_Polygon_To(int* count, double* y, double* z, const double wy[8], const double wz[8],
                              int anzahl_bermen, const WSM_Berme* bermen, double e, double beta, double yc) {
  y[0] = wy[4];
  z[0] = wz[4];
  int k = 0;
  for (int i = 0; i < anzahl_bermen; ++i) {
    const WSM_Berme& b = bermen[i];
    y[k + 1] = y[k] + b.Bermenbreite;
    z[k + 1] = z[k];
    ++k;
    if (y[k] >= yc) {
      y[k] = yc;
      break;
    }
    y[k + 1] = y[k] + b.Boeschungsbreite;
    z[k + 1] = z[k] + b.Boeschungshoehe;
    // The break above leaves y[k] < yc, so reaching yc means that the slope has a width and the
    // division is defined. From (100, 300) with width 100 and height 50, a cut at 150 lies at 300
    // + 50 * 50 / 100 = 325.
    if (y[k + 1] >= yc) {
      // The cut inside the slope: the height there, from the slope's foot.
      z[k + 1] = z[k] + (yc - y[k]) * b.Boeschungshoehe / b.Boeschungsbreite;
      y[k + 1] = yc;
      ++k;
      break;
    }
    ++k;
  }
  const double yl = y[k], zl = z[k];
  // A strip that ends within 0.1 of yc, or beyond it, leaves no room for the slope, so the ground
  // runs level to yc. After a cut in the berm loop yl is already yc and no point is added.
  if (std::fabs(beta) < EPS || yl + e >= yc - 0.1) {
    if (yl < yc - 0.1) {
      ++k;
      y[k] = yc;
      z[k] = zl;
    }
  } else {
    if (std::fabs(e) >= EPS) {
      ++k;
      y[k] = yl + e;
      z[k] = zl;
    }
    y[k + 1] = yc;
    z[k + 1] = z[k] + (yc - y[k]) * std::tan(Deg_To_Rad(beta));
    ++k;
  }
  y[k + 1] = wy[6];
  z[k + 1] = wz[6];
  y[k + 2] = wy[5];
  z[k + 2] = wz[5];
  *count = k + 3;
}

void Calc_Backfill_Polygon_Over_Heel(int* count, double* y, double* z, const double wy[8],
                                     const double wz[8], int anzahl_bermen, const WSM_Berme* bermen,
                                     double e, double beta) {
  Calc_Backfill_Polygon_To(count, y, z, wy, wz, anzahl_bermen, bermen, e, beta, wy[7]);
}

int Calc_Toe_Soil_Polygon(const double wy[8], const double wz[8], double level, double y[4], double z[4]) {
  y[0] = wy[1];
  z[0] = wz[1];
  y[1] = wy[1];
  z[1] = level;
  const double hy[2] = {wy[1], wy[1] + 100.0}, hz[2] = {level, level};
  const int a = level <= wz[2] ? 1 : 2;
  const double ly[2] = {wy[a], wy[a + 1]}, lz[2] = {wz[a], wz[a + 1]};
  // Preset for a level that coincides with a flat toe top: the point then stays at P1 and the
  // three points enclose no area.
  y[2] = wy[a];
  z[2] = level;
  Line_Intersection_Param(&y[2], &z[2], hy, hz, ly, lz);
  if (a == 1) return 3;
  y[3] = wy[2];
  z[3] = wz[2];
  return 4;
}
