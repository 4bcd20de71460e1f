// Characteristic section forces of the wall (see schnittgroessen.h).
//
// Frame: cm, y from the toe's front edge (y = 0) towards the heel, z upwards
// from the toe's underside; depths below the crown. Areas go to the record in
// m2, every stored centroid height negated.
#include "stelvo/wall/schnittgroessen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "stelvo/boden/auftrieb.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/sorting.h"
#include "stelvo/wall/wall_outline.h"
#include "stelvo/geometry/geotools.h"
#include "stelvo/wall/bodenkoerper.h"
#include "stelvo/wall/gleitkeil.h"
#include "stelvo/wall/polygon_clip.h"
#include "stelvo/wall/wasser_auftrieb.h"

namespace {

constexpr double EPS = 1e-5;
constexpr double MIN_LAENGE = 0.1;  // a part of the wall exists when longer
constexpr double CM2_IN_M2 = 0.0001;
constexpr int KAPAZITAET = 20;  // points of a body with the crossings of one cut

bool Null(double v) { return std::fabs(v) < EPS; }

// A small polygon in the frame of the wall.
struct Koerper {
  double y[KAPAZITAET], z[KAPAZITAET];
  int n = 0;
  void Punkt(double py, double pz) {
    // A point equal to its predecessor adds nothing to the outline.
    if (n > 0 && Null(py - y[n - 1]) && Null(pz - z[n - 1])) return;
    y[n] = py;
    z[n] = pz;
    ++n;
  }
};

struct Flaeche {
  double A = 0.0, x = 0.0, z = 0.0;  // cm2 and the centroid
};

Flaeche Flaeche_Von(const double* y, const double* z, int n) {
  Flaeche f;
  Polygon_Area_Centroid(y, z, n, &f.x, &f.z, &f.A);
  return f;
}

// The first piece of a cut below the line when it has at least `mindest`
// points (the pieces below come first, with negative counts).
bool Teil_Unten(int teile, const int* counts, const int* indices, const double* y, const double* z, int mindest,
                Flaeche* f) {
  if (teile <= 0 || counts[0] > -mindest) return false;
  const int n = -counts[0];
  double py[KAPAZITAET], pz[KAPAZITAET];
  for (int i = 0; i < n && i < KAPAZITAET; ++i) {
    py[i] = y[indices[i]];
    pz[i] = z[indices[i]];
  }
  *f = Flaeche_Von(py, pz, std::min(n, KAPAZITAET));
  return true;
}

// The part of the body below the line through (y0, z0) and (y1, z1): by the
// cut of the plane geometry or by the half-plane clip.
bool Unter_Linie(const Koerper& k, double y0, double z0, double y1, double z1, bool clip, Flaeche* f) {
  double y[KAPAZITAET], z[KAPAZITAET];
  std::copy(k.y, k.y + k.n, y);
  std::copy(k.z, k.z + k.n, z);
  double ly[2] = {y0, y1}, lz[2] = {z0, z1};
  int teile = 0, counts[KAPAZITAET], indices[2 * KAPAZITAET];
  if (clip)
    Clip_Polygon_By_Halfplane(k.n, KAPAZITAET, y, z, ly, lz, &teile, counts, indices);
  else
    Split_Polygon_By_Line(k.n, KAPAZITAET, y, z, ly, lz, &teile, counts, indices);
  return Teil_Unten(teile, counts, indices, y, z, 3, f);
}

// Moment sums are 32-bit whole numbers, cut toward zero after each addition.
void Moment_Addieren(std::int32_t* summe, double gewicht, double x) {
  *summe = static_cast<std::int32_t>(*summe + gewicht * x);
}

// Height of the polyline (by, bz) between points a and b at abscissa y.
double Hoehe_Auf(const double* by, const double* bz, int a, int b, double y) {
  const double dy = by[b] - by[a];
  if (Null(dy)) return bz[b];
  return bz[a] + (y - by[a]) * (bz[b] - bz[a]) / dy;
}

struct Rechnung {
  WSM_Projekt* p;
  const WSM_Geometrie& g;
  double wy[8], wz[8];
  bool geneigt;
  bool ferse;  // the heel exists
  std::vector<double> by, bz;  // backfill polygon, later the terrain polygon
  int m = 0;
  int f = 0;  // points of the front soil polygon
  double fy[4], fz[4];
  double W_e = 0.0, W_a = 0.0;
  std::int32_t M_e = 0, M_a = 0;

  Rechnung(WSM_Projekt* proj, int mode)
      : p(proj), g(proj->Geometrie),
        by(2 * std::max(proj->Anzahl_Bermen, 0) + 8), bz(2 * std::max(proj->Anzahl_Bermen, 0) + 8) {
    Calc_Wall_Outline(0.0, wy, wz, g);
    geneigt = mode == 0 && (p->Gleitflaechen_Aussen & 1);
    ferse = wy[6] - wy[5] > MIN_LAENGE;
  }

  double Z4() const { return wz[4]; }

  void Vorderboden() {
    const double zg = wz[4] - wz[0] - g.d17;
    f = 0;
    if (zg <= -wz[1]) return;
    f = Calc_Toe_Soil_Polygon(wy, wz, zg, fy, fz);
  }

  void Hinterfuellung(double* yc) {
    const Wand_Arbeitswerte& w = p->Arbeitswerte;
    if (geneigt) {
      *yc = w.Gleitfuge_t <= 0.01 ? wy[4] + w.Gleitfuge_y : wy[4];
      Calc_Backfill_Polygon_To(&m, by.data(), bz.data(), wy, wz, p->Anzahl_Bermen, p->Bermen, g.d13, g.d12, *yc);
      if (w.Gleitfuge_t > 0.1) {
        by[0] = wy[4] + w.Gleitfuge_y;
        bz[0] = wz[4] - w.Gleitfuge_t;
      }
    } else {
      *yc = wy[6];
      Calc_Backfill_Polygon_Over_Heel(&m, by.data(), bz.data(), wy, wz, p->Anzahl_Bermen, p->Bermen, g.d13, g.d12);
    }
  }

  void Wand() {
    Wand_Arbeitswerte& w = p->Arbeitswerte;
    const Flaeche a = Flaeche_Von(wy, wz, 8);
    w.Wand_x = a.x;
    w.Wand_z = -a.z;
    w.Wand_A = a.A * CM2_IN_M2;
    w.Wand_G = w.Wand_A * p->Materialwichte;
  }

  // The ground water's vertical force on the outline, each side's water from
  // its own level (see wasser_auftrieb.h); stored as an upward "weight" of
  // area A = V / 10 at the abscissa of its line of action, on the base; and
  // its two parts, lifting and pressing down, each at its own resultant.
  void Auftrieb() {
    Wand_Arbeitswerte& w = p->Arbeitswerte;
    w.Auftrieb_G = w.Auftrieb_A = 0.0;
    const std::vector<Wasser_Stueck> druecke = Wasser_Druecke_Der_Wand(wy, wz, g);
    Wasser_Setzen(&w.Wasser_Sohle, Wasser_Summe(druecke, -1));
    Wasser_Setzen(&w.Wasser_Auflast, Wasser_Summe(druecke, 1));
    const Wasser_Auftrieb a = Wasser_Summe(druecke);
    if (std::fabs(a.V) < EPS) return;
    w.Auftrieb_x = a.M / a.V;
    const double y = std::clamp(w.Auftrieb_x, wy[0], wy[7]);
    w.Auftrieb_z = -Hoehe_Auf(wy, wz, 0, 7, y);
    w.Auftrieb_A = a.V / WICHTE_WASSER;
    w.Auftrieb_G = -a.V;
  }

  static void Wasser_Setzen(Wasser_Koerper* k, const Wasser_Auftrieb& a) {
    *k = {};
    if (std::fabs(a.V) < EPS) return;
    *k = {-a.V, a.M / a.V, -a.Mz / a.V, std::fabs(a.V) / WICHTE_WASSER};
  }

  void Bermenkeile(double yc) {
    Wand_Arbeitswerte& w = p->Arbeitswerte;
    for (int k = 0; k < p->Anzahl_Bermen; ++k) p->Bermen[k].Arbeitswerte[KEIL_G] = p->Bermen[k].Arbeitswerte[KEIL_A] = 0.0;
    w.Gelaende_x0 = w.Gelaende_x1 = w.Gelaende_q = 0.0;
    if (m < 5 || !ferse) return;
    const double xe = geneigt ? yc : wy[6];
    for (int k = 0; k < p->Anzahl_Bermen; ++k) {
      const int i = 2 * k + 1;
      double* a = p->Bermen[k].Arbeitswerte;
      for (int j = KEIL_X0; j <= KEIL_Q; ++j) a[j] = 0.0;
      Koerper keil;
      keil.Punkt(by[i], bz[i]);
      keil.Punkt(by[i + 1], bz[i + 1]);
      if (i < m - 4) keil.Punkt(xe, bz[i + 1]);
      keil.Punkt(xe, bz[i]);
      const Flaeche fl = Flaeche_Von(keil.y, keil.z, keil.n);
      a[KEIL_X] = fl.x;
      a[KEIL_Z] = -fl.z;
      a[KEIL_A] = fl.A * CM2_IN_M2;
      a[KEIL_G] = a[KEIL_A] * p->Bermen[k].Wichte;
      a[KEIL_X0] = (by[i] - wy[5]) * 0.01;
      a[KEIL_X1] = (by[i + 1] - wy[5]) * 0.01;
      a[KEIL_X2] = (xe - wy[5]) * 0.01;
      a[KEIL_Q] = p->Bermen[k].Wichte * (bz[i + 1] - bz[i]) * 0.01;
      if (i + 2 >= m - 3) break;
    }
  }

  void Gelaendekeil() {
    Wand_Arbeitswerte& w = p->Arbeitswerte;
    w.Gelaende_A = w.Gelaende_G = 0.0;
    // With berms the first points are theirs: their wedges are the berms'.
    if (!ferse || Null(g.d12) || p->Anzahl_Bermen > 0) return;
    int a;
    if (m == 4 && !Null(bz[1] - bz[0]))
      a = 0;
    else if (m == 5 && !Null(bz[2] - bz[1]))
      a = 1;
    else
      return;
    const double ty[3] = {by[a], by[a + 1], by[a + 2]}, tz[3] = {bz[a], bz[a + 1], bz[a]};
    const Flaeche fl = Flaeche_Von(ty, tz, 3);
    w.Gelaende_x = fl.x;
    w.Gelaende_z = -fl.z;
    w.Gelaende_A = fl.A * CM2_IN_M2;
    w.Gelaende_G = w.Gelaende_A * g.d14;
    w.Gelaende_x0 = (ty[0] - wy[5]) * 0.01;
    w.Gelaende_x1 = (ty[1] - wy[5]) * 0.01;
    w.Gelaende_q = g.d14 * (tz[1] - tz[0]) * 0.01;
  }

  // What stays dry of a body once its submerged part is cut off: area and
  // centroid of the rest (the whole minus the part), so that the dry weight
  // acts where the dry soil lies.
  static void Trocken_Rest(double* A, double* x, double* z, double A_nass, double x_nass, double z_nass) {
    const double rest = *A - A_nass;
    if (rest > 0) {
      *x = (*A * *x - A_nass * x_nass) / rest;
      *z = (*A * *z - A_nass * z_nass) / rest;
    }
    *A = rest;
  }

  // The project layer's dry (nass false) or submerged soil on the heel.
  void Erd_Setzen(Schicht_Arbeitswerte& s, bool nass, const Flaeche& fl, double gewicht) {
    double& A = nass ? s.Erd_A_nass : s.Erd_A_trocken;
    double& G = nass ? s.Erd_G_nass : s.Erd_G_trocken;
    double& x = nass ? s.Erd_x_nass : s.Erd_x_trocken;
    double& z = nass ? s.Erd_z_nass : s.Erd_z_trocken;
    A = fl.A * CM2_IN_M2;
    G = gewicht;
    x = fl.x;
    z = -fl.z;
  }

  void Erde_Lotrecht() {
    const double t_ferse = wz[4] - wz[6], t_p5 = wz[4] - wz[5];
    for (int i = 0; i < p->Anzahl_Bodenschichten; ++i) {
      Schicht_Arbeitswerte& s = p->Bodenschichten[i].Arbeitswerte;
      s.Erd_A_trocken = s.Erd_G_trocken = s.Erd_A_nass = s.Erd_G_nass = 0.0;
    }
    if (!ferse || wz[6] - wz[7] <= MIN_LAENGE) return;
    for (int i = 0; i < p->Anzahl_Bodenschichten; ++i) {
      const WSM_Bodenschicht& b = p->Bodenschichten[i];
      Schicht_Arbeitswerte& s = p->Bodenschichten[i].Arbeitswerte;
      const double t1 = b.Unterkante - b.Dicke, t2 = b.Unterkante;
      if (!((t1 >= 0.0 && t1 < t_ferse) || (t2 >= 0.0 && t2 <= t_ferse))) continue;
      double oy[2], oz[2], uy[2], uz[2];
      Backfill_Level_Segment(m, by.data(), bz.data(), oy, oz, t1);
      Backfill_Level_Segment(-m, by.data(), bz.data(), uy, uz, t2);
      Koerper k;
      k.Punkt(oy[0], oz[0]);
      k.Punkt(oy[1], oz[1]);
      k.Punkt(uy[0], uz[0]);
      k.Punkt(uy[1], uz[1]);
      if (t1 < t_p5 && t_p5 < t2 && t2 < t_ferse) k.Punkt(wy[5], wz[5]);
      const Flaeche ganz = Flaeche_Von(k.y, k.z, k.n);
      Erd_Setzen(s, false, ganz, 0.0);
      if (g.d15 >= std::min(t_ferse, t2)) {
        s.Erd_G_trocken = s.Erd_A_trocken * b.Gamma;
      } else if (g.d15 <= std::max(t1, 0.0)) {
        Erd_Setzen(s, true, ganz, s.Erd_A_trocken * b.Gamma_Auftrieb);
        s.Erd_A_trocken = s.Erd_G_trocken = 0.0;
      } else {
        Flaeche nass;
        const double zw = wz[4] - g.d15;
        if (Unter_Linie(k, wy[0], zw + 0.000001, wy[7], zw - 0.000001, false, &nass)) {
          Erd_Setzen(s, true, nass, nass.A * CM2_IN_M2 * b.Gamma_Auftrieb);
          Trocken_Rest(&s.Erd_A_trocken, &s.Erd_x_trocken, &s.Erd_z_trocken, s.Erd_A_nass, s.Erd_x_nass,
                       s.Erd_z_nass);
          s.Erd_G_trocken = s.Erd_A_trocken * b.Gamma;
        }
      }
      W_e += s.Erd_G_trocken + s.Erd_G_nass;
      Moment_Addieren(&M_e, s.Erd_G_trocken, s.Erd_x_trocken);
      Moment_Addieren(&M_e, s.Erd_G_nass, s.Erd_x_nass);
    }
  }

  void Erde_Geneigt() {
    for (int i = 0; i < p->Anzahl_Bodenschichten; ++i) {
      Schicht_Arbeitswerte& s = p->Bodenschichten[i].Arbeitswerte;
      s.Erd_A_trocken = s.Erd_G_trocken = s.Erd_x_trocken = s.Erd_z_trocken = 0.0;
      s.Luft_G_trocken = s.Luft_A_trocken = s.Luft_x_trocken = s.Luft_z_trocken = 0.0;
      s.Erd_A_nass = s.Erd_G_nass = s.Erd_x_nass = s.Erd_z_nass = 0.0;
      s.Luft_G_nass = s.Luft_A_nass = s.Luft_x_nass = s.Luft_z_nass = 0.0;
    }
    const double t_ferse = wz[4] - wz[6], t_p5 = wz[4] - wz[5];
    WSM_Bodenschicht* kopien = nullptr;
    int n = Copy_Aktive_Bodenschichten(&kopien, p);
    const double gt = p->Arbeitswerte.Gleitfuge_t;
    if (gt > 0.0) kopien = Split_Bodenschichten_At(kopien, &n, gt);
    if (g.d15 < t_ferse) {
      kopien = Split_Bodenschichten_At(kopien, &n, g.d15);
      if (!Null(g.d16 - g.d15) && g.d16 < t_ferse) kopien = Split_Bodenschichten_At(kopien, &n, g.d16);
    }
    if (!Null(wz[6] - wz[5])) kopien = Split_Bodenschichten_At(kopien, &n, t_p5);
    kopien = Split_Bodenschichten_At(kopien, &n, t_ferse);
    Calc_Gleitkeil_Geometrie(p, kopien, n, GLEITKEIL_WAND_TIEFE);
    const double t_ende = p->Arbeitswerte.Gleitfuge_t + wz[4];  // depth of the slip surface's end

    for (int i = 0; ferse && wz[6] - wz[7] > MIN_LAENGE && i < n; ++i) {
      const WSM_Bodenschicht& c = kopien[i];
      const double t = c.Unterkante - c.Dicke, b = c.Unterkante;
      // A copy that ends at or above the slip surface's end holds no soil of
      // the wedge; one below the heel's end stands beside the heel.
      if (b < t_ende + EPS || t >= t_ferse - EPS) continue;
      const Schicht_Arbeitswerte& a = c.Arbeitswerte;
      // The bottom: the next copy's top points, or the heel's top where the
      // layers end above the heel's end.
      double sy = wy[6], sz = wz[6], my = wy[5], mz = wz[5];
      if (i + 1 < n) {
        sy = kopien[i + 1].Arbeitswerte.Gleitpunkt_y;
        sz = -kopien[i + 1].Arbeitswerte.Gleitpunkt_t;
        my = kopien[i + 1].Arbeitswerte.Wandpunkt_y;
        mz = -kopien[i + 1].Arbeitswerte.Wandpunkt_t;
      }
      Koerper k;
      k.Punkt(a.Gleitpunkt_y, -a.Gleitpunkt_t);
      const bool zwischen_p5_p6 = (Null(t - t_p5) && Null(b - t_ferse)) || (Null(t - t_ferse) && Null(b - t_p5));
      if (Null(a.Gleitpunkt_y - a.Wandpunkt_y)) {
        k.Punkt(sy, sz);
        k.Punkt(my, mz);
      } else if (zwischen_p5_p6) {
        // The soil between the slip line rising from the heel's end and the
        // sloping heel top.
        k.Punkt(wy[6], wz[6]);
        k.Punkt(a.Wandpunkt_y, -a.Wandpunkt_t);
      } else {
        k.Punkt(a.Wandpunkt_y, -a.Wandpunkt_t);
        k.Punkt(my, mz);
        k.Punkt(sy, sz);
      }
      const Flaeche fl = Flaeche_Von(k.y, k.z, k.n);
      const bool nass = b > g.d15 + EPS;
      const double gewicht = fl.A * CM2_IN_M2 * (nass ? c.Gamma_Auftrieb : c.Gamma);
      Schicht_Arbeitswerte& s = p->Bodenschichten[c.Nummer].Arbeitswerte;
      double& A = nass ? s.Erd_A_nass : s.Erd_A_trocken;
      double& G = nass ? s.Erd_G_nass : s.Erd_G_trocken;
      double& x = nass ? s.Erd_x_nass : s.Erd_x_trocken;
      double& z = nass ? s.Erd_z_nass : s.Erd_z_trocken;
      const double A_neu = A + fl.A * CM2_IN_M2;
      if (A_neu > 0.0) {
        x = (x * A + fl.x * fl.A * CM2_IN_M2) / A_neu;
        z = (z * A - fl.z * fl.A * CM2_IN_M2) / A_neu;
      }
      A = A_neu;
      G += gewicht;
      W_e += gewicht;
      Moment_Addieren(&M_e, gewicht, fl.x);
    }
    QMUFree(QMU_TAG, kopien);
  }

  // Where the level at depth t meets the toe's top or the front face.
  void Vorne_Wandpunkt(double t, double* y, double* z) {
    double y2[2], z2[2];
    const double level = wz[4] - t;
    if (f == 4 && level <= wz[2]) {
      const double ty[3] = {wy[1], fy[1], wy[2]}, tz[3] = {wz[1], fz[1], wz[2]};
      Front_Soil_Level_Segment(3, ty, tz, wz[4], y2, z2, t);
    } else {
      Front_Soil_Level_Segment(f, fy, fz, wz[4], y2, z2, t);
    }
    *y = y2[0];
    *z = z2[0];
  }

  void Luftseite() {
    const double t_toe = g.d2 + g.d3;  // depth of the toe's top at its front edge
    for (int i = 0; i < p->Anzahl_Bodenschichten; ++i) {
      Schicht_Arbeitswerte& s = p->Bodenschichten[i].Arbeitswerte;
      s.Luft_A_trocken = s.Luft_G_trocken = s.Luft_A_nass = s.Luft_G_nass = 0.0;
    }
    if (!(wz[1] - wz[0] > MIN_LAENGE && g.d17 < t_toe) || f == 0) return;
    for (int i = 0; i < p->Anzahl_Bodenschichten; ++i) {
      const WSM_Bodenschicht& b = p->Bodenschichten[i];
      Schicht_Arbeitswerte& s = p->Bodenschichten[i].Arbeitswerte;
      const double t1 = b.Unterkante - b.Dicke, t2 = b.Unterkante;
      // A layer reaching from above the ground down to the toe's top holds the
      // whole front soil, also when it ends exactly there.
      if (!((g.d17 <= t1 && t1 < t_toe) || (g.d17 < t2 && t2 < t_toe) || (t1 <= g.d17 && t2 >= t_toe))) continue;
      Koerper k;
      const double o = std::max(t1, g.d17), u = std::min(t2, t_toe);
      if (t1 <= g.d17 && t2 >= t_toe) {
        for (int j = 0; j < f; ++j) k.Punkt(fy[j], fz[j]);
      } else {
        double y, z;
        Vorne_Wandpunkt(o, &y, &z);
        k.Punkt(y, z);
        k.Punkt(wy[1], wz[4] - o);
        k.Punkt(wy[1], wz[4] - u);
        Vorne_Wandpunkt(u, &y, &z);
        k.Punkt(y, z);
        if (wz[4] - u < wz[2] && wz[2] < wz[4] - o) k.Punkt(wy[2], wz[2]);
      }
      const Flaeche ganz = Flaeche_Von(k.y, k.z, k.n);
      s.Luft_A_trocken = ganz.A * CM2_IN_M2;
      s.Luft_x_trocken = ganz.x;
      s.Luft_z_trocken = -ganz.z;
      // The water over the toe presses on the concrete within the uplift.
      const double gamma_nass = b.Gamma_Auftrieb;
      if (u <= g.d16 || g.d16 >= wz[3] - wz[1]) {
        s.Luft_G_trocken = s.Luft_A_trocken * b.Gamma;
      } else if (o < g.d16 && g.d16 > g.d17) {
        Flaeche nass;
        const double zw = wz[4] - g.d16;
        if (Unter_Linie(k, wy[0], zw, wy[7], zw, true, &nass)) {
          s.Luft_x_nass = nass.x;
          s.Luft_z_nass = -nass.z;
          s.Luft_A_nass = nass.A * CM2_IN_M2;
          Trocken_Rest(&s.Luft_A_trocken, &s.Luft_x_trocken, &s.Luft_z_trocken, s.Luft_A_nass, s.Luft_x_nass,
                       s.Luft_z_nass);
          s.Luft_G_trocken = s.Luft_A_trocken * b.Gamma;
          s.Luft_G_nass = s.Luft_A_nass * gamma_nass;
        }
      } else {
        s.Luft_x_nass = s.Luft_x_trocken;
        s.Luft_z_nass = s.Luft_z_trocken;
        s.Luft_A_nass = s.Luft_A_trocken;
        s.Luft_A_trocken = s.Luft_G_trocken = 0.0;
        s.Luft_G_nass = s.Luft_A_nass * gamma_nass;
      }
      W_a += s.Luft_G_trocken + s.Luft_G_nass;
      Moment_Addieren(&M_a, s.Luft_G_trocken, s.Luft_x_trocken);
      Moment_Addieren(&M_a, s.Luft_G_nass, s.Luft_x_nass);
    }
  }

  void Trapeze() {
    Wand_Arbeitswerte& w = p->Arbeitswerte;
    w.Ferse_q_links = w.Ferse_q_rechts = w.Sporn_q_links = w.Sporn_q_rechts = 0.0;
    if (wy[6] - wy[5] > MIN_LAENGE && !Null(W_e))
      Trapezoid_Ordinates(&w.Ferse_q_links, &w.Ferse_q_rechts, W_e, (M_e / W_e + wy[1] - wy[5]) * 0.01,
                          (wy[6] - wy[5]) * 0.01);
    if (wy[2] - wy[1] > MIN_LAENGE && !Null(W_a))
      Trapezoid_Ordinates(&w.Sporn_q_links, &w.Sporn_q_rechts, W_a, M_a / (100.0 * W_a), (wy[2] - wy[1]) * 0.01);
  }

  // Right end of the loaded stretch behind the wall.
  double Lastgrenze() {
    if (!geneigt) return wy[6];
    Calc_Gleitkeil_Geometrie(p, p->Bodenschichten, p->Anzahl_Bodenschichten, GLEITKEIL_WAND_TIEFE);
    const Wand_Arbeitswerte& w = p->Arbeitswerte;
    return -w.Gleitfuge_t >= wz[4] - EPS ? w.Gleitfuge_y : wy[4];
  }

  // The terrain segment j (r <= j < last) holding abscissa y; -1 when none.
  int Segment_Bei(int r, int letzter, double y) {
    for (int j = r; j < letzter; ++j)
      if (by[j] - EPS <= y && y <= by[j + 1] + EPS) return j;
    return -1;
  }

  void Gelaendelasten() {
    by.resize(2 * std::max(p->Anzahl_Bermen, 0) + 8);
    bz.resize(by.size());
    Calc_Earthside_Terrain(&m, by.data(), bz.data(), wy, wz, p->Anzahl_Flaechenlasten, p->Flaechenlasten,
                           p->Anzahl_Bermen, p->Bermen, g.d13, g.d12, 50.0);
    const int letzter = m - 5;  // last point of the terrain surface
    bool grenze_da = false;
    double yh = 0.0;
    for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i) {
      WSM_Flaechenlast& l = p->Flaechenlasten[i];
      double* r = l.Arbeitswerte;
      r[LAST_X] = r[LAST_Z] = r[LAST_P] = r[LAST_B] = 0.0;
      if (l.Ort <= 0) {
        // In front of the wall the load presses on the toe with what of it
        // lies over the toe.
        const Vorlast_Strecke s = Front_Load_Stretch(l, 0.0, wy[2] - wy[1]);
        if (s.bis - s.von > MIN_LAENGE) {
          r[LAST_X] = wy[2] - (s.von + s.bis) / 2.0;
          r[LAST_B] = s.bis - s.von;
          r[LAST_Z] = g.d17 - wz[3];
          r[LAST_P] = r[LAST_B] * 0.01 * l.q;
        }
        continue;
      }
      const int ref = 2 * (l.Ort - 1);
      if (!ferse || ref > letzter) continue;
      const bool begrenzt = l.Laenge_gegeben != 0;
      const double ya = by[ref] + l.ya;
      const double yb = begrenzt ? ya + l.l : -1.0;
      double za = bz[ref], zb = bz[ref];
      if (!Null(l.Tiefe) || (p->Anzahl_Bermen == 0 && Null(g.d12))) {
        za = zb = bz[ref] - l.Tiefe;
      } else {
        // A start in front of its reference lies on the segment holding it,
        // searched from the crown's back corner.
        int j = Segment_Bei(ref, letzter, ya);
        if (j < 0) j = Segment_Bei(0, letzter, ya);
        if (j >= 0) {
          za = Hoehe_Auf(by.data(), bz.data(), j, j + 1, ya);
        } else if (ya > by[letzter]) {
          za = bz[letzter];
        }
        if (begrenzt) {
          if (j >= 0 && yb > by[j + 1]) {
            for (int q = j + 1; q <= letzter && by[q] < yb; ++q) za = bz[q];
          }
          const int e = Segment_Bei(std::max(j, 0), letzter, yb);
          zb = yb > by[letzter] ? bz[letzter] : e >= 0 ? Hoehe_Auf(by.data(), bz.data(), e, e + 1, yb) : za;
        }
      }
      if (!grenze_da) {
        yh = Lastgrenze();
        grenze_da = true;
      }
      if (yh > ya) {
        const double ende = (!begrenzt || yb > yh) ? yh : yb;
        r[LAST_X] = (ya + ende) / 2.0;
        r[LAST_B] = ende - ya;
        r[LAST_Z] = -(za + zb) / 2.0;
        r[LAST_P] = r[LAST_B] * l.q * 0.01;
      }
    }
  }

  void Wandlasten() {
    const double ay[2] = {(wy[3] + wy[4]) / 2.0, (wy[2] + wy[5]) / 2.0};
    const double az[2] = {(wz[3] + wz[4]) / 2.0, (wz[2] + wz[5]) / 2.0};
    for (int i = 0; i < p->Anzahl_Linienlasten; ++i) {
      WSM_Linienlast& l = p->Linienlasten[i];
      if (Null(l.Py) && Null(l.Pz) && Null(l.M)) continue;
      const double h = wz[3] - l.z;
      const double hy[2] = {wy[0], wy[7]}, hz[2] = {h, h};
      double y = ay[0], z = h;
      Line_Intersection_Param(&y, &z, hy, hz, ay, az);
      l.Angriff_y = y;
      l.Angriff_z = -z;
    }
  }
};

}  // namespace

void Calc_Charakteristische_Schnittgroessen(WSM_Projekt* p, int mode) {
  Rechnung r(p, mode);
  r.Vorderboden();
  double yc = 0.0;
  r.Hinterfuellung(&yc);
  r.Wand();
  r.Auftrieb();
  r.Bermenkeile(yc);
  r.Gelaendekeil();
  if (r.geneigt)
    r.Erde_Geneigt();
  else
    r.Erde_Lotrecht();
  r.Luftseite();
  r.Trapeze();
  r.Gelaendelasten();
  r.Wandlasten();
  Calc_Gleitkeil_Geometrie(p, p->Bodenschichten, p->Anzahl_Bodenschichten, GLEITKEIL_KRONE);
}
