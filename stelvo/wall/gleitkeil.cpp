// Slip surface of the heel wedge (see gleitkeil.h).
#include "stelvo/wall/gleitkeil.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/angles.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/geometry/geotools.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/wall_outline.h"

namespace {

// Intersection of the lines through (a1, a2) and (b1, b2), given as (y, d).
void Schnitt(double ya1, double da1, double ya2, double da2, double yb1, double db1, double yb2, double db2,
             double* y, double* d) {
  const double ay[2] = {ya1, ya2}, ad[2] = {da1, da2}, by[2] = {yb1, yb2}, bd[2] = {db1, db2};
  Line_Intersection_Param(y, d, ay, ad, by, bd);
}

// Where the wall (back face, or heel top below the back face's foot) meets
// the level t; outline in the crown frame.
void Wandpunkt(const double* y, const double* d, double t, double* wy) {
  double wd = t;
  *wy = y[4];
  // Depths grow downwards, so this holds for a level at or above the foot P5 of the back face.
  if (d[5] >= t)
    Schnitt(0.0, t, 100.0, t, y[4], d[4], y[5], d[5], wy, &wd);
  else
    Schnitt(0.0, t, 100.0, t, y[5], d[5], y[6], d[6], wy, &wd);
}

}  // namespace

// Walks from the deepest layer up, carrying the current point (cy, cd): where the line leaves one
// layer is where it enters the next. Unterkante must be a depth below the crown in cm, as it is
// compared directly with the outline.
void Calc_Gleitkeil_Geometrie(WSM_Projekt* p, WSM_Bodenschicht* layers, int n, int mode) {
  const WSM_Geometrie& g = p->Geometrie;
  Wand_Arbeitswerte& w = p->Arbeitswerte;
  double y[8], d[8];
  Calc_Wall_Outline(0.0, y, d, g);
  const double y4 = y[4], z4 = d[4];
  Rotate_Points_From_Frame(y, d, 8, -y4, -z4, 0.0, 1.0);
  for (double& v : d) v = -v;

  double cy = y[6], cd = d[6];  // current point: top of the heel end
  w.Gleitfuge_y = cy;
  w.Gleitfuge_t = cd;
  const double unterste_ferse = std::max(d[5], d[6]);
  int oberste = n;  // the topmost layer visited
  for (int i = n - 1; i >= 0; --i) {
    oberste = i;
    WSM_Bodenschicht& s = layers[i];
    Schicht_Arbeitswerte& a = s.Arbeitswerte;
    const double b = s.Unterkante, t = b - s.Dicke;
    // True for the layer that holds the current point; the 0.01 lets small gaps between layers
    // pass.
    if (b >= cd - 0.01 && cd > t && cd <= unterste_ferse) {
      const double theta = Calc_Gleitflaechenwinkel(1, 0.0, g.d12, g.d12, s.Phi);
      // With Phi 30 and a theta of 60 the angle is 60 degrees, so the line rises 173 cm over 100
      // cm.
      a.Gleit_Winkel = 90.0 + s.Phi - theta;
      // The slip line rises towards the stem.
      const double sy = cy - 100.0, sd = cd - 100.0 * std::tan(Deg_To_Rad(a.Gleit_Winkel));
      Wandpunkt(y, d, t, &a.Wandpunkt_y);
      a.Wandpunkt_t = t;
      double gd = t;
      a.Gleitpunkt_y = cy;
      Schnitt(0.0, t, 100.0, t, cy, cd, sy, sd, &a.Gleitpunkt_y, &gd);
      a.Gleitpunkt_t = t;
      // The line would leave this layer inside the wall, so it ends on the back face instead and
      // the layers above stay unvisited.
      if (a.Wandpunkt_y >= a.Gleitpunkt_y) {
        double ey = y[4], ed = d[4];
        Schnitt(cy, cd, sy, sd, y[4], d[4], y[5], d[5], &ey, &ed);
        w.Gleitfuge_y = a.Gleitpunkt_y = a.Wandpunkt_y = ey;
        w.Gleitfuge_t = a.Gleitpunkt_t = a.Wandpunkt_t = ed;
        break;
      }
      w.Gleitfuge_y = a.Gleitpunkt_y;
      w.Gleitfuge_t = t;
      cy = a.Gleitpunkt_y;
      cd = t;
    } else if (cd < b) {
      // The layer lies wholly below the current point, so its points are just the heel end and the
      // back face's foot.
      a.Gleitpunkt_y = y[6];
      a.Wandpunkt_y = y[5];
      a.Gleitpunkt_t = a.Wandpunkt_t = t;
    } else {
      // Above a gap cd stays put, so the higher layers land here too, with both points on the
      // wall.
      Wandpunkt(y, d, t, &a.Wandpunkt_y);
      a.Gleitpunkt_y = a.Wandpunkt_y;
      a.Gleitpunkt_t = a.Wandpunkt_t = t;
    }
  }
  // Without a heel there is no wedge, and the end point falls back to P4.
  if (std::fabs(y[6] - y[5]) < 1e-5) {
    w.Gleitfuge_y = y[4];
    w.Gleitfuge_t = d[4];
  }

  if (mode != GLEITKEIL_WAND_TIEFE && mode != GLEITKEIL_WAND_HOEHE) return;
  const double vorzeichen = mode == GLEITKEIL_WAND_HOEHE ? -1.0 : 1.0;
  // Starts at oberste because layers above a break hold no new values to convert.
  for (int i = oberste; i < n; ++i) {
    Schicht_Arbeitswerte& a = layers[i].Arbeitswerte;
    a.Gleitpunkt_y -= y[0];
    a.Wandpunkt_y -= y[0];
    // With d[0] = 300, a depth of 100 becomes -200, or 200 as a height.
    a.Gleitpunkt_t = vorzeichen * (a.Gleitpunkt_t - d[0]);
    a.Wandpunkt_t = vorzeichen * (a.Wandpunkt_t - d[0]);
  }
  if (mode == GLEITKEIL_WAND_TIEFE) {
    w.Gleitfuge_y -= y[0];
    w.Gleitfuge_t -= d[0];
  } else {
    w.Gleitfuge_t = -w.Gleitfuge_t;
  }
}
