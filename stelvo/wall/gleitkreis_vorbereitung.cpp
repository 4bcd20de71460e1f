// Run data of the slope-failure check (see gleitkreis_vorbereitung.h).
#include "stelvo/wall/gleitkreis_vorbereitung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/core/alloc.h"
#include "stelvo/wall/wall_outline.h"
#include "stelvo/geometry/intersect.h"
#include "stelvo/wall/boesch_daten.h"
#include "stelvo/wall/lamellen.h"

namespace {

// One tolerance serves for both units: it is compared with centimetres in the wall frame and with
// metres in the slip-circle frame.
constexpr double EPS = 1e-5;
constexpr double WEIT = 100000.0;  // the far end of a load without extent, cm

// The wall as the one structure body of the run; its points are renewed by
// every preparation.
BOESCH_KOERPER wand_koerper{23.0, 0, nullptr, nullptr};

// The vectors are longer than their polygons; only the first n_erde or n_luft points count, so
// loops must never run to the vector size.
struct Rahmen {
  double wy[8], wz[8];              // outline, cm
  std::vector<double> ey, ez;       // earth-side polygon, cm
  std::vector<double> ay, az;       // air-side polygon, cm
  int n_erde = 0, n_luft = 0;
};

// Draws the outline first, because both terrain polygons are built from its points. The start
// abscissa shifts the whole frame.
void Build_Frame(WSM_Projekt* p, double start, Rahmen* r) {
  const WSM_Geometrie& g = p->Geometrie;
  Calc_Wall_Outline(start, r->wy, r->wz, g);
  // The terrain routines write through bare pointers and are told no capacity, so the room is
  // reserved beforehand: two points per berm and eight more, 14 for three berms. A negative berm
  // count is taken as none.
  const int platz = 2 * std::max(0, p->Anzahl_Bermen) + 8;
  r->ey.assign(platz, 0.0);
  r->ez.assign(platz, 0.0);
  r->ay.assign(platz, 0.0);
  r->az.assign(platz, 0.0);
  Calc_Earthside_Terrain(&r->n_erde, r->ey.data(), r->ez.data(), r->wy, r->wz, p->Anzahl_Flaechenlasten,
                         p->Flaechenlasten, p->Anzahl_Bermen, p->Bermen, g.d13, g.d12, 50.0);
  Calc_Airside_Terrain(&r->n_luft, r->ay.data(), r->az.data(), r->wy, r->wz, p->Anzahl_Flaechenlasten,
                       p->Flaechenlasten, g.d17);
}

double* Doubles(int n) {
  return static_cast<double*>(Alloc_Block(nullptr, n * static_cast<int>(sizeof(double)), 1));
}

}  // namespace

// Collects the segments in local vectors first, since their number is known only at the end, then
// copies them into four parallel arrays of the load: start y, start z, end y, end z. The arrays
// belong to the load and are replaced by each call.
void Calc_Linienlast_Segmente(WSM_Projekt* p, WSM_Flaechenlast* l, double start) {
  // The old arrays and their count go before anything else, so the early return for a load without
  // segments leaves an empty load and not the previous result.
  for (double*& a : l->Abgeleitet) Free_And_Null(&a);
  l->Anzahl_Abgeleitet = 0;
  Rahmen r;
  Build_Frame(p, start, &r);
  const double* wy = r.wy;
  const double* wz = r.wz;
  std::vector<double> sy, sz, ey, ez;
  auto segment = [&](double y1, double z1, double y2, double z2) {
    sy.push_back(y1), sz.push_back(z1), ey.push_back(y2), ez.push_back(z2);
  };
  // The last four points of the earth-side polygon are not part of the surface. With fewer than
  // five points the index is negative and a load behind the wall gets no segment.
  const int letzter = r.n_erde - 5;  // the last point of the terrain surface
  if (l->Ort <= 0) {
    // Over its extent in front of the stem's face: beyond the toe's end on
    // the ground in front, over the toe on the toe where that stands out of
    // the ground; one segment where both lie alike.
    const double boden = r.n_luft > 2 ? r.az[2] : r.az[std::min(1, std::max(0, r.n_luft - 1))];
    const double sporn = wy[2] - wy[1];
    // The stretches are distances from the stem's face at wy[2], counted towards smaller y. That
    // is why they are subtracted below and why the far end, bis, becomes the start of a segment.
    const Vorlast_Strecke vor = Front_Load_Stretch(*l, sporn, WEIT);
    const Vorlast_Strecke auf = Front_Load_Stretch(*l, 0.0, sporn);
    const double z = std::max(wz[2], boden);
    // The exact comparison holds because std::max returns one of its two arguments unchanged. With
    // the toe's top at 50 and the ground at 60, z is 60 and both stretches merge into one segment;
    // with the ground at 40 they stay apart at 40 and 50.
    if (!vor.Leer() && !auf.Leer() && z == boden) {
      segment(wy[2] - vor.bis, z, wy[2] - auf.von, z);
    } else {
      if (!vor.Leer()) segment(wy[2] - vor.bis, boden, wy[2] - vor.von, boden);
      if (!auf.Leer()) segment(wy[2] - auf.bis, z, wy[2] - auf.von, z);
    }
  } else if (letzter >= 0) {
    const int bezug = Terrain_Load_Reference(l->Ort, p->Anzahl_Bermen);
    const double ry = r.ey[bezug];
    const double rz = r.ez[bezug];
    const double ys = l->ya + ry;
    const bool breite = l->Laenge_gegeben != 0;
    // A load without a given length ends at the last surface point when it follows the terrain;
    // the horizontal branch below uses WEIT instead.
    const double ye = breite ? ys + l->l : r.ey[letzter];
    const bool eben = p->Anzahl_Bermen < 1 && std::fabs(p->Geometrie.d12) < EPS;
    // Only a load at the surface of uneven ground has to be broken up. A buried load, or one on
    // level ground, is a single horizontal segment.
    if (std::fabs(l->Tiefe) < EPS && !eben) {
      // The load follows the terrain surface from y_s to y_e.
      auto gelaende = [&](double y) {
        // Linear interpolation between neighbouring points: from (0, 0) to (200, 100), y = 50
        // gives 25. The last condition skips vertical steps, which would divide by zero.
        for (int i = 0; i < letzter; ++i)
          if (r.ey[i] <= y && y <= r.ey[i + 1] && r.ey[i + 1] > r.ey[i])
            return r.ez[i] + (r.ez[i + 1] - r.ez[i]) * (y - r.ey[i]) / (r.ey[i + 1] - r.ey[i]);
        // Outside the surface the level of the nearer end point is kept.
        return y < r.ey[0] ? r.ez[0] : r.ez[letzter];
      };
      // The walk carries the start of the open segment in y0 and z0 and closes it at each terrain
      // point inside the load. With points at 0, 200 and 500, a load from 50 to 300 gives 50 to
      // 200 and 200 to 300.
      double y0 = ys, z0 = gelaende(ys);
      for (int j = 0; j <= letzter; ++j) {
        // Points at or before the open start would give segments without length or running
        // backwards.
        if (r.ey[j] <= y0 + EPS) continue;
        // Stopping short of the load's end leaves the last piece to the lines after the loop,
        // which interpolate its end level.
        if (r.ey[j] >= ye - EPS) break;
        segment(y0, z0, r.ey[j], r.ez[j]);
        y0 = r.ey[j];
        z0 = r.ez[j];
      }
      // The load is cut off at the last surface point. One that starts beyond it has y_ende below
      // y0 and adds nothing.
      const double y_ende = std::min(ye, r.ey[letzter]);
      if (y_ende > y0 + EPS) segment(y0, z0, y_ende, gelaende(y_ende));
    } else {
      // The depth counts down from the level of the reference point, not from the terrain above
      // each point of the load.
      const double z = rz - l->Tiefe;
      segment(ys, z, breite ? ye : WEIT, z);
    }
  }
  const int n = static_cast<int>(sy.size());
  if (n < 1) return;
  std::vector<double>* quellen[4] = {&sy, &sz, &ey, &ez};
  for (int k = 0; k < 4; ++k) {
    l->Abgeleitet[k] = Doubles(n);
    std::copy(quellen[k]->begin(), quellen[k]->end(), l->Abgeleitet[k]);
  }
  // The count is set last, when all four arrays are filled to that length.
  l->Anzahl_Abgeleitet = n;
}

namespace {

// Wall frame (cm, z up) to the slip-circle frame (m, z down, origin P4).
struct Transform {
  // Outline point 4 in cm. With P4 at (100, 400), the point (150, 350) becomes (0.5, 0.5): half a
  // metre behind it and half a metre below.
  double y4, z4;
  double y(double v) const { return (v - y4) * 0.01; }
  double z(double v) const { return (z4 - v) * 0.01; }
};

// Releases the layer's former points first, so the layer must have been initialised. Both vectors
// must have the same length, as the count is taken from y alone.
void Set_Boundary(Gleitkreis_Schicht& s, const std::vector<double>& y, const std::vector<double>& z) {
  Free_Gleitkreis_Schicht_Punkte(&s);
  s.n = static_cast<int>(y.size());
  s.y = Doubles(s.n);
  s.z = Doubles(s.n);
  std::copy(y.begin(), y.end(), s.y);
  std::copy(z.begin(), z.end(), s.z);
}

// Partial factors of situation s (1 to 4) by the geotechnical code.
struct Faktoren {
  double eta_erf, gamma_phi, gamma_c, permanent, variabel;
};

// The situation must lie between 1 and 4, as it indexes the tables directly. Code 0 works with a
// global safety and leaves the partial factors at 1; the other codes leave eta_erf at 1 and take
// partial factors. Values that are not positive become 1 at the end.
Faktoren Factors_Of(const WSM_Projekt* p, int s) {
  Faktoren f{1.0, 1.0, 1.0, 1.0, 1.0};
  if (p->Grundbaunorm == 0) {
    const double eta[4] = {1.4, 1.3, 1.2, 2.0};
    f.eta_erf = eta[s - 1];
  } else if (p->Grundbaunorm == 1) {
    // DIN 1054:2005 knows the load cases LF 1 to LF 3 only.
    const int lf = std::min(s, 3) - 1;
    // Situation 4 reads the same column as situation 3. With the default tables both get 1.10 for
    // gamma_phi and gamma_c, against 1.25 in situation 1.
    f.gamma_phi = p->Widerstandsbeiwerte_2005[7][lf];
    f.gamma_c = p->Widerstandsbeiwerte_2005[8][lf];
    f.permanent = p->Einwirkungsbeiwerte_2005[9][lf];
    f.variabel = p->Einwirkungsbeiwerte_2005[10][lf];
  } else {
    const Teilsicherheitsbeiwerte_Satz& t = p->Teilsicherheitsbeiwerte;
    // The table is flat, with TSB_SITUATIONEN entries to a row; the first term selects the row, s
    // - 1 the situation in it.
    f.gamma_phi = t.Gamma_Widerstand[2 * TSB_SITUATIONEN + s - 1];
    f.gamma_c = t.Gamma_Widerstand[3 * TSB_SITUATIONEN + s - 1];
    f.permanent = t.Gamma_Einwirkung[7 * TSB_SITUATIONEN + s - 1];
    f.variabel = t.Gamma_Einwirkung[8 * TSB_SITUATIONEN + s - 1];
  }
  // A factor the project leaves at 0 (never set) would divide by zero.
  for (double* x : {&f.gamma_phi, &f.gamma_c, &f.permanent, &f.variabel})
    if (!(*x > 0)) *x = 1.0;
  return f;
}

void Name_Of(const WSM_Projekt* p, int s, Gleitkreis_Kombination* k) {
  const char* bs[4] = {"BS-P", "BS-T", "BS-A", "BS-E"};
  if (p->Grundbaunorm == 0)
    std::snprintf(k->name, sizeof k->name, "LF%d", s);
  else
    std::snprintf(k->name, sizeof k->name, "%s", bs[s - 1]);
}

// The load factors permanent and variabel are not passed on, because the loads are already
// multiplied by them when the combination's lists are built. Applying them again later would count
// them twice.
void Set_Factors(Gleitkreis_Kombination* k, const Faktoren& f) {
  k->eta_erf = f.eta_erf;
  k->gamma_phi = f.gamma_phi;
  k->gamma_c = f.gamma_c;
  k->gamma_a = k->gamma_m = 1.0;
}

}  // namespace

// Each layer's and combination's inner arrays are released before the block that holds their
// pointers. Pointers are tested and counts reset, so a second call finds nothing left to do.
void Free_Gleitkreis_Berechnung(WSM_Projekt* p) {
  WSM_Gleitkreis_Lauf& l = p->Gleitkreis_Lauf;
  for (int i = 0; l.schichten && i < l.anzahl_schichten; ++i) Free_Gleitkreis_Schicht_Punkte(&l.schichten[i]);
  Free_And_Null(&l.schichten);
  for (int i = 0; l.kombinationen && i < l.anzahl_kombinationen; ++i)
    Free_Gleitkreis_Kombination_Lasten(&l.kombinationen[i]);
  Free_And_Null(&l.kombinationen);
  l.anzahl_schichten = l.anzahl_kombinationen = 0;
  Free_And_Null(&l.wasser_y);
  Free_And_Null(&l.wasser_z);
  l.anzahl_wasserlinie = 0;
  Free_Gleitkreis_Schicht_Punkte(&l.alte_oberkante);
  l.alte_oberkante.n = 0;
  // The wall body is one object for the whole program, so preparing or releasing any project also
  // drops the outline set up for another.
  Free_Boesch_Koerper_Punkte(&wand_koerper);
  wand_koerper.n = 0;
}

void Prepare_Gleitkreis_Berechnung(WSM_Projekt* p) {
  // The old blocks must go while the run record still holds the pointers and counts that lead to
  // them.
  Free_Gleitkreis_Berechnung(p);
  WSM_Gleitkreis_Lauf& l = p->Gleitkreis_Lauf;
  WSM_Gleitkreis_Vorgaben& v = p->Gleitkreis;
  const WSM_Geometrie& g = p->Geometrie;
  Init_Gleitkreis_Lauf(&l);
  Init_Boesch_Koerper(&wand_koerper);

  // Decides how the verdict is read: code 0 gives a safety, the other codes its reciprocal as a
  // utilisation.
  l.ergebnisart = p->Grundbaunorm != 0 ? 1 : 0;
  l.iteration = 1;
  l.eta_start = 1.0;
  l.erdwiderstand_austritt = 1;
  l.porenwasserdruck = (v.Gleitkreis_Optionen >> 1) & 1;
  l.keil_y = -1000.0;
  l.lamellen_min = 10;
  l.lamellen_breite_max = v.Lamellenbreite_max * 0.01;
  l.gleiche_breiten = 0;
  l.bezugspunkt_modus = 1;
  l.raster_art = 1;
  l.raster_y1 = v.y_von * 0.01;
  l.raster_z1 = v.z_von * 0.01;
  l.raster_y2 = v.y_bis * 0.01;
  l.raster_z2 = v.z_bis * 0.01;
  l.raster_ny = v.Raster_y;
  l.raster_nz = v.Raster_z;
  l.radius_regel = v.Radiusvariation;
  l.radius_schritt = v.dr_min * 0.01;
  l.liste_alle_kreise = (p->Ausgabe_Ergebnisse >> 12) & 1;
  l.plot_sicherheit = 1;
  l.liste_detailliert = (p->Ausgabe_Ergebnisse >> 11) & 1;
  l.schalter_1 = 1;
  l.schalter_2 = (p->Ausgabe_Ergebnisse >> 11) & 1;
  l.tabelle_momente = 1;

  Rahmen r;
  Build_Frame(p, 0.0, &r);
  // Taking the wall drawn from 0 with P4 as origin makes py[4] and pz[4] zero.
  const Transform t{r.wy[4], r.wz[4]};
  double py[8], pz[8];
  for (int i = 0; i < 8; ++i) py[i] = t.y(r.wy[i]), pz[i] = t.z(r.wz[i]);

  // Radius point 1 from its rule, written back into the settings.
  if (v.Z1_Quelle == 1 || v.Z1_Quelle == 2) {
    // Rule 1 takes outline point 0 and rule 2 point 7. The result is stored in cm like an entered
    // value, so the conversion below treats both alike; for any other rule the entered point
    // stays.
    const int k = v.Z1_Quelle == 1 ? 0 : 7;
    v.Z1_y = py[k] * 100.0;
    v.Z1_z = pz[k] * 100.0;
  }
  l.p1_y = v.Z1_y * 0.01;
  l.p1_z = v.Z1_z * 0.01;
  l.p2_y = v.Z2_y * 0.01;
  l.p2_z = v.Z2_z * 0.01;

  // The wall body.
  wand_koerper.gamma = p->Materialwichte;
  wand_koerper.n = 8;
  wand_koerper.y = Doubles(8);
  wand_koerper.z = Doubles(8);
  std::copy(py, py + 8, wand_koerper.y);
  std::copy(pz, pz + 8, wand_koerper.z);
  l.anzahl_koerper = 1;
  // The run only points to the body of this file; its points are released through wand_koerper,
  // not through the run.
  l.koerper = &wand_koerper;

  // Ground-water line: level D16 at the front face, D15 at the back face.
  std::vector<double> wy, wz;
  if (std::fabs(g.d15 - g.d16) >= EPS) {
    // The levels are scaled but not shifted by the transform: they already count downwards from
    // P4.
    const double vorn = g.d16 * 0.01, hinten = g.d15 * 0.01;
    double y2 = py[2], y5 = py[4], zz;
    // Cuts the horizontal line at the front level with the face through points 2 and 3; the next
    // call does the same at the back with points 4 and 5.
    Line_Intersection_Slope(py[2], pz[2], py[3], pz[3], 0.0, vorn, 1.0, vorn, &y2, &zz);
    Line_Intersection_Slope(py[4], pz[4], py[5], pz[5], 0.0, hinten, 1.0, hinten, &y5, &zz);
    // Level for 1 m on either side and straight between the two faces.
    wy = {y2 - 1.0, y2, y5, y5 + 1.0};
    wz = {vorn, vorn, hinten, hinten};
  } else {
    wy = {py[4], py[4] + 5.0};
    wz = {g.d15 * 0.01, g.d15 * 0.01};
  }
  l.anzahl_wasserlinie = static_cast<int>(wy.size());
  l.wasser_y = Doubles(l.anzahl_wasserlinie);
  l.wasser_z = Doubles(l.anzahl_wasserlinie);
  std::copy(wy.begin(), wy.end(), l.wasser_y);
  std::copy(wz.begin(), wz.end(), l.wasser_z);
  l.wasserstand_links = wz.front();
  l.wasserstand_rechts = wz.back();

  // Soil layers: layer 0 is bounded by the ground surface, layer i by the
  // lower boundary of project layer i - 1.
  const int n_sch = std::max(0, p->Anzahl_Bodenschichten);
  std::vector<double> ay(r.n_luft), az(r.n_luft);
  for (int i = 0; i < r.n_luft; ++i) ay[i] = t.y(r.ay[i]), az[i] = t.z(r.az[i]);
  // A short air-side polygon falls back to its second point and then to outline point 0, so the
  // boundaries below have a start in front of the wall.
  const double a2y = r.n_luft > 2 ? ay[2] : (r.n_luft > 1 ? ay[1] : py[0]);
  const double a2z = r.n_luft > 2 ? az[2] : (r.n_luft > 1 ? az[1] : pz[0]);
  const double a3z = r.n_luft > 3 ? az[3] : pz[0];
  l.anzahl_schichten = n_sch;
  l.schichten = nullptr;
  if (n_sch > 0) {
    l.schichten = static_cast<Gleitkreis_Schicht*>(
        Alloc_Block(nullptr, n_sch * static_cast<int>(sizeof(Gleitkreis_Schicht)), 1));
    for (int i = 0; i < n_sch; ++i) {
      Gleitkreis_Schicht& s = l.schichten[i];
      const WSM_Bodenschicht& b = p->Bodenschichten[i];
      // Must come before Set_Boundary, which releases whatever points the layer holds.
      Init_Gleitkreis_Schicht(&s);
      std::snprintf(s.name, sizeof s.name, "%s", b.Name);
      s.gamma = b.Gamma;
      s.gamma_auftrieb = b.Gamma_Auftrieb;
      s.phi = b.Phi;
      s.c = b.Kohaesion;
      s.vorbelastung = 0.0;
      // Every boundary starts in front of the wall and runs towards the earth side; the two
      // branches below add the part behind it.
      std::vector<double> by = {a2y, py[3]}, bz = {a2z, a3z};
      if (i == 0) {
        const int letzter = r.n_erde - 5;
        for (int k = 0; k <= letzter; ++k) by.push_back(t.y(r.ey[k])), bz.push_back(t.z(r.ez[k]));
        // The surface goes on 100 m along its last slope.
        const size_t e = by.size() - 1;
        const double dy = by[e] - by[e - 1];
        // The vectors already hold two points here, so e - 1 exists. Last points (5, 0) and (15,
        // -1) give a slope of -0.1, which moves the end to (115, -11).
        const double steigung = std::fabs(dy) > EPS ? (bz[e] - bz[e - 1]) / dy : 0.0;
        by[e] += 100.0;
        bz[e] += steigung * 100.0;
      } else {
        double ly[2], lz[2];
        Calc_Depth_Line(r.n_erde, r.ey.data(), r.ez.data(), ly, lz, p->Bodenschichten[i - 1].Unterkante);
        const double y1 = t.y(ly[0]), z1 = t.z(lz[0]), y2 = t.y(ly[1]), z2 = t.z(lz[1]);
        // z grows downwards, so a smaller value means the layer above ends higher than the ground
        // in front. The boundary then joins that ground; otherwise it passes below the wall as one
        // horizontal line at z2.
        if (p->Bodenschichten[i - 1].Unterkante * 0.01 < a2z) {
          by.push_back(y1), bz.push_back(z1);
          by.push_back(y2), bz.push_back(z2);
        } else {
          by = {a2y, y2};
          bz = {z2, z2};
        }
        s.schraffur = -1;
      }
      Set_Boundary(s, by, bz);
    }
  }

  // One combination per design situation with loads.
  std::vector<Gleitkreis_Kombination> kombis;
  for (int s = 1; s <= 4; ++s) {
    const Faktoren f = Factors_Of(p, s);
    Gleitkreis_Kombination k;
    Init_Gleitkreis_Kombination(&k);
    std::vector<Gleitkreis_Flaechenlast> fl;
    std::vector<Gleitkreis_Linienlast> ll;
    for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i) {
      WSM_Flaechenlast& q = p->Flaechenlasten[i];
      // Bits 1 to 4 select the situations, bit 0 is a separate flag handed on below. The default
      // value 2 thus puts a load in situation 1 only.
      if (!((q.Lastoptionen >> s) & 1)) continue;
      // Refreshes the arrays in the project's own load, for every situation the load belongs to.
      Calc_Linienlast_Segmente(p, &q, 0.0);
      for (int j = 0; j < q.Anzahl_Abgeleitet; ++j) {
        const int staendig = q.Lasttyp == 0;
        // The segments come in cm with z up. Adding py[0] and subtracting from pz[0] matches the
        // transform for a wall whose outline point 0 lies at the origin.
        fl.push_back({staendig, q.Lastoptionen & 1, q.q * (staendig ? f.permanent : f.variabel),
                      q.Abgeleitet[0][j] * 0.01 + py[0], q.Abgeleitet[2][j] * 0.01 + py[0],
                      pz[0] - q.Abgeleitet[1][j] * 0.01, pz[0] - q.Abgeleitet[3][j] * 0.01});
      }
    }
    for (int i = 0; i < p->Anzahl_Linienlasten; ++i) {
      const WSM_Linienlast& q = p->Linienlasten[i];
      if (!((q.Lastoptionen >> s) & 1)) continue;
      const int staendig = q.Lasttyp == 0;
      const double faktor = staendig ? f.permanent : f.variabel;
      // Line loads act midway between outline points 3 and 4, with force and moment multiplied by
      // the same factor.
      ll.push_back({staendig, q.Pz * faktor, q.Py * faktor, q.M * faktor, 0.5 * (py[3] + py[4]), q.z * 0.01});
    }
    if (fl.empty() && ll.empty()) continue;
    Name_Of(p, s, &k);
    Set_Factors(&k, f);
    k.anzahl_flaechenlasten = static_cast<int>(fl.size());
    Alloc_Gleitkreis_Flaechenlasten(k.anzahl_flaechenlasten, &k.flaechenlasten);
    std::copy(fl.begin(), fl.end(), k.flaechenlasten ? k.flaechenlasten : fl.data());
    k.anzahl_linienlasten = static_cast<int>(ll.size());
    Alloc_Gleitkreis_Linienlasten(k.anzahl_linienlasten, &k.linienlasten);
    std::copy(ll.begin(), ll.end(), k.linienlasten ? k.linienlasten : ll.data());
    kombis.push_back(k);
  }
  if (kombis.empty()) {
    // Without loads: one combination of the first design situation, named
    // as the code names its situations.
    Gleitkreis_Kombination k;
    Init_Gleitkreis_Kombination(&k);
    Name_Of(p, 1, &k);
    // The factors are needed even without loads, since the soil strength and the required safety
    // depend on them.
    Set_Factors(&k, Factors_Of(p, 1));
    kombis.push_back(k);
  }
  l.anzahl_kombinationen = static_cast<int>(kombis.size());
  l.kombinationen = static_cast<Gleitkreis_Kombination*>(
      Alloc_Block(nullptr, l.anzahl_kombinationen * static_cast<int>(sizeof(Gleitkreis_Kombination)), 1));
  Check_Alloc_Or_Exit(l.kombinationen);
  // The load lists made above pass to the run with the copied pointers; Free_Gleitkreis_Berechnung
  // releases them.
  std::copy(kombis.begin(), kombis.end(), l.kombinationen);
}
