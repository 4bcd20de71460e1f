// Slices of a slip circle (see lamellen.h).
#include "stelvo/wall/lamellen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "stelvo/boden/bemessungswinkel.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/sorting.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/geometry/circle_frame.h"
#include "stelvo/geometry/intersect.h"
#include "stelvo/geometry/polyops.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double WASSER_GAMMA = 10.0;
// The geometry library writes at most 11 points into a fixed buffer.
constexpr int SCHNITT_PUFFER = 12;

Gleitkreis_Zustand& Z() { return Gleitkreis_Zustand_Global(); }

double Rad(double deg) { return deg * PI / 180.0; }

// First intersection of the vertical at y with the polyline; `none` when the
// vertical misses it.
double Level_On_Vertical(int n, const double* py, const double* pz, double y, double none) {
  if (n < 2) return none;
  const double lx[2] = {y, y}, lz[2] = {0.0, 1.0};
  double ox[SCHNITT_PUFFER], oz[SCHNITT_PUFFER];
  if (Polyline_Line_Intersections(n, py, pz, 0, lx, lz, ox, oz) < 1) return none;
  return oz[0];
}

// A boundary of rising abscissae and levels well above z = 1000, its ends
// not beyond the closing points (-1000, 1000) and (1000, 1000): its closed
// area is simple and, on every vertical strictly between its ends, exactly
// the stretch from the boundary's one level down to z = 1000.
bool Boundary_Is_Graph(int n, const double* y, const double* z) {
  if (n < 2 || !(y[0] >= -1000.0) || !(y[n - 1] <= 1000.0)) return false;
  for (int i = 0; i < n; ++i) {
    if (!(z[i] < GLEITKREIS_NIVEAU_GRENZE)) return false;
    if (i > 0 && !(y[i] > y[i - 1])) return false;
  }
  return true;
}

}  // namespace

Gleitkreis_Zustand gleitkreis_detail::zustand{};
thread_local constinit Gleitkreis_Zustand* gleitkreis_detail::aktiv = &gleitkreis_detail::zustand;

// ---- layer records ----------------------------------------------------------

void Init_Gleitkreis_Schicht(Gleitkreis_Schicht* s) {
  std::memset(s->name, 0, sizeof s->name);
  s->gamma = 20.0;
  s->gamma_auftrieb = 10.0;
  s->phi = 27.0;
  s->c = 0.0;
  s->vorbelastung = 0.0;
  s->grenzwinkel = 85.0;
  s->n = 2;
  s->y = static_cast<double*>(Alloc_Block(nullptr, 2 * sizeof(double), 1));
  s->z = static_cast<double*>(Alloc_Block(nullptr, 2 * sizeof(double), 1));
  s->y[0] = 0.0;
  s->y[1] = 1.0;
  s->z[0] = s->z[1] = 0.0;
  s->schraffur = s->index_2 = s->farbe = -1;
}

void Alloc_Gleitkreis_Schichten(int n, Gleitkreis_Schicht** schichten) {
  *schichten = nullptr;
  if (n < 1) return;
  auto* a = static_cast<Gleitkreis_Schicht*>(
      Alloc_Block(nullptr, n * static_cast<int>(sizeof(Gleitkreis_Schicht)), 1));
  for (int i = 0; i < n; ++i) {
    Init_Gleitkreis_Schicht(&a[i]);
    std::snprintf(a[i].name, sizeof a[i].name, "Schicht %d", i);
  }
  *schichten = a;
}

// ---- run buffers ------------------------------------------------------------

void Size_Gleitkreis_Puffer() {
  Gleitkreis_Zustand& z = Z();
  const int layers = std::max(0, z.Anzahl_Schichten);
  z.Niveaus.assign(layers + 1, GLEITKREIS_KEIN_NIVEAU);
  z.Grenz_Niveaus.assign(layers, Vertical_Levels{});
  z.Flaechen_y.assign(layers, {});
  z.Flaechen_z.assign(layers, {});
  z.Flaechen_Max.assign(layers, {});
  z.Flaechen_Unter.assign(layers, {0.0, 0.0});
  for (int i = 0; i < layers; ++i) {
    const Gleitkreis_Schicht& s = z.Schichten[i];
    Prepare_Vertical_Levels(s.n, s.y, s.z, &z.Grenz_Niveaus[i]);
    if (s.n < 1) continue;
    z.Flaechen_y[i].assign(s.y, s.y + s.n);
    z.Flaechen_z[i].assign(s.z, s.z + s.n);
    z.Flaechen_y[i].insert(z.Flaechen_y[i].end(), {1000.0, -1000.0});
    z.Flaechen_z[i].insert(z.Flaechen_z[i].end(), {1000.0, 1000.0});
    const int m = s.n + 2;
    z.Flaechen_Max[i] = {z.Flaechen_y[i][Index_Of_Extreme(m, z.Flaechen_y[i].data(), 1)],
                         z.Flaechen_z[i][Index_Of_Extreme(m, z.Flaechen_z[i].data(), 1)]};
    if (Boundary_Is_Graph(s.n, s.y, s.z)) z.Flaechen_Unter[i] = {s.y[0], s.y[s.n - 1]};
  }

  // Distinct structure abscissae, equal within 0.01.
  z.Baukoerper_y.clear();
  for (int k = 0; k < z.Anzahl_Baukoerper; ++k)
    for (int i = 0; i < z.Baukoerper[k].n; ++i) z.Baukoerper_y.push_back(z.Baukoerper[k].y[i]);
  std::sort(z.Baukoerper_y.begin(), z.Baukoerper_y.end());
  z.Baukoerper_y.erase(std::unique(z.Baukoerper_y.begin(), z.Baukoerper_y.end(),
                                   [](double a, double b) { return b - a < 0.01; }),
                       z.Baukoerper_y.end());

  // Terrain points where the free-water levels meet it: the first at the
  // left level, the last at the right level.
  z.Wasser_Grenzen.clear();
  if (layers > 0) {
    const Gleitkreis_Schicht& t = z.Schichten[0];
    const double levels[2] = {z.Wasserstand_Links, z.Wasserstand_Rechts};
    for (int k = 0; k < 2; ++k) {
      if (levels[k] >= GLEITKREIS_KEIN_NIVEAU) continue;
      const double lx[2] = {0.0, 1.0}, lz[2] = {levels[k], levels[k]};
      double *ox = nullptr, *oz = nullptr;
      const int n = Polyline_Line_Intersections_Alloc(t.n, t.y, t.z, 0, lx, lz, &ox, &oz);
      if (n > 0) z.Wasser_Grenzen.push_back(k == 0 ? ox[0] : ox[n - 1]);
      Free_And_Null(&ox);
      Free_And_Null(&oz);
    }
  }

  // The terrain for the ends of each circle: at most two crossings a segment.
  const Gleitkreis_Schicht* gelaende = layers > 0 ? &z.Schichten[0] : nullptr;
  Prepare_Circle_Lines(gelaende ? gelaende->n : 0, gelaende ? gelaende->y : nullptr,
                       gelaende ? gelaende->z : nullptr, &z.Gelaende_Linien);
  const size_t schnitte = 2 * std::max<size_t>(1, z.Gelaende_Linien.x.size());
  z.Gelaende_Schnitt_y.assign(schnitte, 0.0);
  z.Gelaende_Schnitt_z.assign(schnitte, 0.0);
  // Every slot starts with an angle truly taken (that of sine 0).
  const double a0 = std::asin(0.0);
  z.Winkel_Tafel.assign(size_t{1} << GLEITKREIS_WINKEL_BITS,
                        {std::bit_cast<std::uint64_t>(0.0), a0, std::sin(a0), std::cos(a0)});

  // Candidates: water points, terrain vertices, structure abscissae and the
  // first 10 circle intersections of every lower boundary.
  const int terrain = layers > 0 ? z.Schichten[0].n : 0;
  z.Grenzen.assign(2 + terrain + z.Baukoerper_y.size() + 10 * std::max(0, layers - 1), 0.0);
  z.Erdwiderstand_Schichten.assign(layers, Erddruck_Schicht{});
  z.Meldung_Lamellenzahl = 1;
}

void Free_Gleitkreis_Puffer() {
  Gleitkreis_Zustand& z = Z();
  z.Niveaus = {};
  z.Grenz_Niveaus = {};
  z.Flaechen_y = {};
  z.Flaechen_z = {};
  z.Flaechen_Max = {};
  z.Flaechen_Unter = {};
  z.Schicht_Phi_d = {};
  z.Phi_d_Schicht_Phi = {};
  z.Schicht_Tan_Phi_d = {};
  z.Schicht_C_d = {};
  z.Grenzen = {};
  z.Wasser_Grenzen = {};
  z.Baukoerper_y = {};
  z.Erdwiderstand_Schichten = {};
  z.Gelaende_Linien = {};
  z.Gelaende_Schnitt_y = {};
  z.Gelaende_Schnitt_z = {};
  z.Winkel_Tafel = {};
}

void Melde_Lamellenzahl() {
  Gleitkreis_Zustand& z = Z();
  if (!z.Meldung_Lamellenzahl) return;
  z.Meldung_Lamellenzahl = 0;
  if (z.Meldung_Sammeln) {
    z.Meldung_Gesammelt = 1;
    return;
  }
  Send_Hinweis(-1,
               "Die zulässige Lamellenbreite kann nicht eingehalten werden,\n"
               "weil die maximale Lamellenanzahl von %d erreicht wurde.",
               LAMELLEN_MAX);
}

// ---- helpers on the working state ------------------------------------------

namespace {

// Schicht_An_Punkt; with levels (the Niveaus of the vertical at y) a point at
// or below a layer's level within its graph range is in that layer without
// the polygon test: the level is the boundary's, so the point lies inside
// the area or within rounding of its edge, where the test's tolerance takes
// it in as well.
int Layer_At(double y, double zp, const double* levels) {
  Gleitkreis_Zustand& z = Z();
  for (int i = std::min<int>(z.Anzahl_Schichten, z.Flaechen_y.size()) - 1; i >= 0; --i) {
    const std::vector<double>& fy = z.Flaechen_y[i];
    if (fy.empty()) continue;
    const std::array<double, 2>& g = z.Flaechen_Unter[i];
    if (levels && y > g[0] && y < g[1] && zp >= levels[i] && zp <= GLEITKREIS_NIVEAU_GRENZE) return i;
    const int n = static_cast<int>(fy.size());
    if (Point_In_Or_On_Polygon_Max(n, fy.data(), z.Flaechen_z[i].data(), z.Flaechen_Max[i][0],
                                   z.Flaechen_Max[i][1], y, zp))
      return i;
  }
  return -1;
}

}  // namespace

int Schicht_An_Punkt(double y, double zp) { return Layer_At(y, zp, nullptr); }

namespace {

// Level of layer i's boundary on the vertical at y; none: 1000.
double Boundary_Level(const Gleitkreis_Zustand& z, int i, double y) {
  double level;
  return First_Vertical_Level(z.Grenz_Niveaus[i], y, &level) ? level : GLEITKREIS_KEIN_NIVEAU;
}

// Fill_Niveaus at y where the terrain level, the first boundary's, is known
// from Gelaende_Und_Gleitflaeche_An at the same y.
void Fill_Niveaus_Unter(double y, double gelaende) {
  Gleitkreis_Zustand& z = Z();
  if (z.Anzahl_Schichten > 0) z.Niveaus[0] = gelaende;
  for (int i = 1; i < z.Anzahl_Schichten; ++i) z.Niveaus[i] = Boundary_Level(z, i, y);
  z.Niveaus[std::max(0, z.Anzahl_Schichten)] = GLEITKREIS_KEIN_NIVEAU;
}

}  // namespace

void Fill_Niveaus(double y) {
  const Gleitkreis_Zustand& z = Z();
  Fill_Niveaus_Unter(y, z.Anzahl_Schichten > 0 ? Boundary_Level(z, 0, y) : 0.0);
}

namespace {

// Overlap of [a1, a2] and [b1, b2], each pair taken in ascending order.
double Overlap(double a1, double a2, double b1, double b2) {
  if (a1 > a2) std::swap(a1, a2);
  if (b1 > b2) std::swap(b1, b2);
  return std::max(0.0, std::min(a2, b2) - std::max(a1, b1));
}

}  // namespace

double Mittlerer_Reibungswinkel(double z1, double z2) {
  const Gleitkreis_Zustand& z = Z();
  double sum = 0.0, weight = 0.0;
  for (int i = 0; i < z.Anzahl_Schichten; ++i) {
    const double o = Overlap(z1, z2, z.Niveaus[i], z.Niveaus[i + 1]);
    sum += o * z.Schichten[i].phi;
    weight += o;
  }
  return weight > 0.0 ? sum / weight : 0.0;
}

namespace {

// Gelaende_Und_Gleitflaeche_An with the circle prepared for verticals.
void Terrain_And_Surface(const Circle_Verticals& k, double y, double* z_t, double* z_s) {
  *z_t = Boundary_Level(Z(), 0, y);
  double ox[2], oz[2];
  const int n = Circle_Verticals_Intersections(k, y, ox, oz);
  double s = *z_t;
  if (n == 1) s = oz[0];
  if (n == 2) s = std::max(oz[0], oz[1]);
  *z_s = std::max(s, *z_t);
}

Circle_Verticals Circle_Of_State() {
  const Gleitkreis_Zustand& z = Z();
  return Prepare_Circle_Verticals(z.Mittelpunkt_y, z.Mittelpunkt_z, z.Radius);
}

}  // namespace

void Gelaende_Und_Gleitflaeche_An(double y, double* z_t, double* z_s) {
  Terrain_And_Surface(Circle_Of_State(), y, z_t, z_s);
}

double Wasserstand_An(double y) {
  const Gleitkreis_Zustand& z = Z();
  if (z.Anzahl_Wasserlinie < 1) return GLEITKREIS_KEIN_NIVEAU;
  return Level_On_Vertical(z.Anzahl_Wasserlinie, z.Wasserlinie_y, z.Wasserlinie_z, y,
                           GLEITKREIS_KEIN_NIVEAU);
}

double Bodengewicht_Saeule(double y, double z_oben, double z_unten) {
  const Gleitkreis_Zustand& z = Z();
  const double w = Wasserstand_An(y);
  double g = 0.0;
  for (int i = 0; i < z.Anzahl_Schichten; ++i) {
    double a = z.Niveaus[i], b = z.Niveaus[i + 1];
    if (a > b) std::swap(a, b);
    const double top = std::max(a, std::min(z_oben, z_unten));
    const double bottom = std::min(b, std::max(z_oben, z_unten));
    if (bottom <= top) continue;
    // The part below the water level weighs gamma', the rest gamma.
    const double below = std::max(0.0, bottom - std::max(top, w));
    g += below * z.Schichten[i].gamma_auftrieb + (bottom - top - below) * z.Schichten[i].gamma;
  }
  return g;
}

double Alte_Gelaendehoehe_An(double y) {
  const Gleitkreis_Zustand& z = Z();
  const Gleitkreis_Schicht& a = z.Alte_Gelaendeoberkante;
  if (a.n < 1) {
    double t, s;
    Gelaende_Und_Gleitflaeche_An(y, &t, &s);
    return t;
  }
  return Level_On_Vertical(a.n, a.y, a.z, y, GLEITKREIS_KEIN_NIVEAU);
}

// ---- Calc_Lamellen ------------------------------------------------------------

namespace {

int Circle_Cuts_Structure() {
  const Gleitkreis_Zustand& z = Z();
  for (int k = 0; k < z.Anzahl_Baukoerper; ++k) {
    const BOESCH_KOERPER& b = z.Baukoerper[k];
    for (int i = 0; i < b.n; ++i) {
      const int j = (i + 1) % b.n;
      const double sy[2] = {b.y[i], b.y[j]}, sz[2] = {b.z[i], b.z[j]};
      double oy[2], oz[2];
      if (Segment_Circle_Intersections(z.Mittelpunkt_y, z.Mittelpunkt_z, z.Radius, sy, sz, 1, oy,
                                       oz) > 0)
        return 1;
    }
  }
  return 0;
}

struct Ends {
  double exit_y, exit_z, entry_y, entry_z;
  double first_found_y;  // first intersection in the order of the terrain
};

// The ends of the sliding body on the terrain; 0 when there is none.
int Find_Ends(double terrain_at_centre, Ends* e) {
  Gleitkreis_Zustand& z = Z();
  const int n = Circle_Lines_Intersections(z.Gelaende_Linien, z.Mittelpunkt_y, z.Mittelpunkt_z, z.Radius,
                                           z.Gelaende_Schnitt_y.data(), z.Gelaende_Schnitt_z.data());
  if (n < 2) return 0;
  const double* sy = z.Gelaende_Schnitt_y.data();
  const double* sz = z.Gelaende_Schnitt_z.data();
  e->first_found_y = sy[0];
  if (n == 2) {
    const int lo = sy[0] <= sy[1] ? 0 : 1;
    e->exit_y = sy[lo];
    e->exit_z = sz[lo];
    e->entry_y = sy[1 - lo];
    e->entry_z = sz[1 - lo];
  } else {
    std::vector<int> order(n);
    Index_Sort_Ascending(sy, order.data(), n);
    e->exit_y = sy[order[0]];
    e->exit_z = sz[order[0]];
    e->entry_y = sy[order[n - 1]];
    e->entry_z = sz[order[n - 1]];
    if (terrain_at_centre > z.Mittelpunkt_z) {
      // A stretch of terrain between two crossings lying outside the circle
      // cuts the body there: the exit end moves past it.
      for (int i = 0; i + 2 < n; ++i) {
        const double ym = 0.5 * (sy[i] + sy[i + 1]);
        double zt, zs;
        Gelaende_Und_Gleitflaeche_An(ym, &zt, &zs);
        if (Point_Circle_Test(z.Mittelpunkt_y, z.Mittelpunkt_z, z.Radius, ym, zt) == 0) {
          e->exit_y = sy[i + 1];
          e->exit_z = sz[i + 1];
        }
      }
      // With structures the body starts before and ends behind them.
      if (!z.Baukoerper_y.empty()) {
        const double ymin = z.Baukoerper_y.front(), ymax = z.Baukoerper_y.back();
        int best_exit = -1, best_entry = -1;
        for (int k = 1; k + 1 < n; ++k) {
          const int i = order[k];
          if (sy[i] < ymin && (best_exit < 0 || sy[i] > sy[best_exit])) best_exit = i;
          if (sy[i] > ymax && (best_entry < 0 || sy[i] < sy[best_entry])) best_entry = i;
        }
        if (best_exit >= 0) {
          e->exit_y = sy[best_exit];
          e->exit_z = sz[best_exit];
        }
        if (best_entry >= 0) {
          e->entry_y = sy[best_entry];
          e->entry_z = sz[best_entry];
        }
      }
    }
  }
  if (e->entry_z < z.Mittelpunkt_z) e->entry_y = z.Mittelpunkt_y + z.Radius;
  return 1;
}

// The passive wedge at the exit end, when the entry end is the higher one.
void Cut_Wedge(double keil_y, Ends* e) {
  Gleitkreis_Zustand& z = Z();
  if (!Rounds_Below_Zero(e->entry_z - e->exit_z, 4)) return;
  if (!z.Erdwiderstand_Austritt) return;
  double phi_m = z.Schichten[0].phi;
  double y_ep = 0.0, zt = 0.0, zs = 0.0;
  int found = 0;
  for (int pass = 1; pass <= 100; ++pass) {
    y_ep = keil_y > -1000.0 ? keil_y : z.Mittelpunkt_y + z.Radius * std::sin(Rad(phi_m / 2 - 45));
    if (!z.Baukoerper_y.empty()) y_ep = std::min(y_ep, z.Baukoerper_y.front());
    if (!(y_ep > e->first_found_y)) break;
    Gelaende_Und_Gleitflaeche_An(y_ep, &zt, &zs);
    found = 1;
    z.Erdwiderstand_Hoehe = zs - zt;
    if (pass == 100) break;
    Fill_Niveaus_Unter(y_ep, zt);
    const double phi_neu = Mittlerer_Reibungswinkel(zt, zs);
    const double diff = std::fabs(phi_neu - phi_m);
    phi_m = phi_neu;
    if (diff <= 0.5) break;
  }
  if (!found) return;
  if (!(z.Erdwiderstand_Hoehe > 0.01)) {
    // No wedge: its layers, water and terrain level were not taken for
    // this circle, so none may be worked out from those of an earlier one.
    z.Erdwiderstand_Hoehe = 0.0;
    return;
  }
  z.Erdwiderstand_y = y_ep;
  z.Erdwiderstand_Gelaende_z = zt;
  z.Erdwiderstand_Gleitflaeche_z = zs;
  const double w = Wasserstand_An(y_ep);
  const double h = z.Erdwiderstand_Hoehe;
  const double hu = zs - w, ho = zt - w;
  z.Erdwiderstand_Wasserstand = w;
  z.Erdwiderstand_Wasserhoehe_unten = hu;
  z.Erdwiderstand_Wasserhoehe_oben = ho;
  if (z.Mit_Porenwasserdruck && hu > 0) {
    double force, lever;
    if (ho <= 0) {
      force = 0.5 * WASSER_GAMMA * hu * hu;
      lever = (zs - z.Mittelpunkt_z) - hu / 3.0;
    } else {
      const double d = h * 0.5 * (hu - ho);
      force = 0.5 * WASSER_GAMMA * h * (hu + ho);
      lever = (zt - z.Mittelpunkt_z) + (ho * h * 0.5 + d * (2.0 / 3.0)) * h / (d + ho * h);
    }
    z.Erdwiderstand_Wassermoment = force * lever;
  }
  Fill_Niveaus(y_ep);
  for (int i = 0; i < z.Anzahl_Schichten; ++i)
    z.Erdwiderstand_Schichten[i].dicke = z.Niveaus[i + 1] - z.Niveaus[i];
  z.Erdwiderstand_Grundwasser = w - zt;
  if (e->exit_y < y_ep) e->exit_y = y_ep;
}

// Sorted candidate boundaries strictly inside the body; their count.
int Collect_Boundaries(double exit_y, double entry_y) {
  Gleitkreis_Zustand& z = Z();
  int n = 0;
  const int cap = static_cast<int>(z.Grenzen.size());
  auto add = [&](double y) {
    if (y > exit_y + 0.01 && y < entry_y - 0.01 && n < cap) z.Grenzen[n++] = y;
  };
  for (double y : z.Wasser_Grenzen) add(y);
  const Gleitkreis_Schicht& t = z.Schichten[0];
  for (int i = 0; i < t.n; ++i) add(t.y[i]);
  for (double y : z.Baukoerper_y) add(y);
  for (int k = 1; k < z.Anzahl_Schichten; ++k) {
    const Gleitkreis_Schicht& s = z.Schichten[k];
    double oy[SCHNITT_PUFFER], oz[SCHNITT_PUFFER];
    const int m = Polyline_Circle_Intersections(s.n, s.y, s.z, 0, z.Mittelpunkt_y,
                                                z.Mittelpunkt_z, z.Radius, oy, oz);
    for (int i = 0; i < std::min(m, 10); ++i) add(oy[i]);
  }
  Sort_Doubles(n, z.Grenzen.data(), 1);
  return n;
}

// Only the edges: the slice loop of Calc_Lamellen fills every other value
// (clearing 41 doubles per slice costs more than the rest of the cutting).
void Add_Slice(double y_l, double y_r) {
  Gleitkreis_Zustand& z = Z();
  Lamelle& l = z.Lamellen[z.Anzahl_Lamellen++];
  l.y[0] = l.y[3] = y_l;
  l.y[1] = l.y[2] = y_r;
  l.b = y_r - y_l;
}

void Cut_Equal(double exit_y, double entry_y, double w) {
  const double v = Round_To_Decimals((entry_y - exit_y) / w, 3);
  const int n = v > 199 ? LAMELLEN_MAX : static_cast<int>(v + 1);
  const double b = (entry_y - exit_y) / n;
  for (int i = 0; i < n; ++i) Add_Slice(exit_y + i * b, i + 1 == n ? entry_y : exit_y + (i + 1) * b);
}

void Cut_At_Boundaries(double exit_y, double entry_y, double w) {
  Gleitkreis_Zustand& z = Z();
  const int nb = Collect_Boundaries(exit_y, entry_y);
  int next = 0;
  double y0 = exit_y, y = exit_y + w;
  for (;;) {
    double end = y;
    if (next < nb) {
      const double b = z.Grenzen[next];
      if (Round_To_Decimals(y, 2) < b) {
        if (Round_To_Decimals(y0 + 1.5 * w, 2) >= b) end = y0 + 0.5 * w;
      } else {
        end = b;
        ++next;
        if (b - y0 < 0.01) {
          y0 = b;
          y = b + w;
          continue;
        }
      }
    }
    int last = end > entry_y - 0.01;
    if (!last && z.Anzahl_Lamellen == LAMELLEN_MAX - 1) {
      // The last slice the array holds takes the rest of the body.
      Melde_Lamellenzahl();
      last = 1;
    }
    if (last) end = entry_y;
    Add_Slice(y0, end);
    if (last) return;
    y0 = end;
    y = y0 + w;
  }
}

// After the slice loop stopped at slice i: every value not yet worked out
// reads zero, the edges and widths and slice i's heights stay.
void Clear_Unfilled(int i) {
  Gleitkreis_Zustand& z = Z();
  for (int j = i; j < z.Anzahl_Lamellen; ++j) {
    const Lamelle& l = z.Lamellen[j];
    Lamelle k{};
    std::copy_n(l.y, 4, k.y);
    k.b = l.b;
    if (j == i) {
      std::copy_n(l.z, 4, k.z);
      k.y_m = l.y_m;
      k.z_tm = l.z_tm;
      k.z_sm = l.z_sm;
      k.h_m = l.h_m;
    }
    z.Lamellen[j] = k;
  }
}

// Terrain and slip surface at every slice's edges and centre; the first
// slice thinner than 0.001 m at its centre, or the slice count. The lookups
// do not depend on each other: taken in sweeps, their square roots overlap.
// Flattened (the terrain levels and circle crossings inlined), so that the
// lookups of a sweep are scheduled together rather than call by call.
[[gnu::flatten]] int Slice_Edges_And_Centres(const Circle_Verticals& kreis) {
  Gleitkreis_Zustand& z = Z();
  const int n = z.Anzahl_Lamellen;
  Lamelle* s = z.Lamellen;
  if (n < 1) return 0;
  Terrain_And_Surface(kreis, s[0].y[0], &s[0].z[0], &s[0].z[3]);
  for (int i = 0; i < n; ++i) Terrain_And_Surface(kreis, s[i].y[1], &s[i].z[1], &s[i].z[2]);
  for (int i = 0; i < n; ++i) {
    Lamelle& l = s[i];
    if (i > 0) {
      l.z[0] = s[i - 1].z[1];
      l.z[3] = s[i - 1].z[2];
    }
    l.y_m = 0.5 * (l.y[0] + l.y[1]);
    Terrain_And_Surface(kreis, l.y_m, &l.z_tm, &l.z_sm);
    l.h_m = l.z_sm - l.z_tm;
  }
  for (int i = 0; i < n; ++i)
    if (s[i].h_m < 0.001) return i;
  return n;
}

// Centroid of the slice's area with its terrain and slip surface; flattened
// as the sweeps are.
[[gnu::flatten]] void Slice_Centroid(const Circle_Verticals& kreis, Lamelle& l) {
  const double h1 = l.z[3] - l.z[0], h2 = l.z[2] - l.z[1];
  const double h_min = std::min(h1, h2);
  const double t = l.b * 0.5 * std::fabs(h2 - h1);
  const double e = h2 > h1 ? l.b * 0.6666666667 : l.b * 0.3333333333;
  l.y_s = ((e + l.y[0]) * t + l.y_m * h_min * l.b) / (h_min * l.b + t);
  Terrain_And_Surface(kreis, l.y_s, &l.z_ts, &l.z_ss);
  l.h_s = l.z_ss - l.z_ts;
}

// The deepest point of the body so far (kept by the caller in locals, not
// in the state, so that the comparisons do not wait for stores) and the
// slice's reference point.
void Slice_Reference(Lamelle& l, int modus, double* tief_y, double* tief_z) {
  const double deep_y[3] = {l.y[0], l.y[1], l.y_s}, deep_z[3] = {l.z[3], l.z[2], l.z_ss};
  for (int k = 0; k < 3; ++k)
    if (deep_z[k] > *tief_z) {
      *tief_z = deep_z[k];
      *tief_y = deep_y[k];
    }

  const double h1 = l.z[3] - l.z[0], h2 = l.z[2] - l.z[1];
  const int wedge = Rounds_To_Zero(h1, 3) || Rounds_To_Zero(h2, 3);
  const int centroid = modus == 2 || (modus == 1 && wedge);
  l.y_b = centroid ? l.y_s : l.y_m;
  l.z_tb = centroid ? l.z_ts : l.z_tm;
  l.z_sb = centroid ? l.z_ss : l.z_sm;
  l.h_b = l.z_sb - l.z_tb;
}

// The area between terrain and slip surface over the slice, by Simpson's
// rule over eight strips (the terrain is straight within a slice, the circle
// smooth).
double Slice_Area(const Circle_Verticals& kreis, const Lamelle& l) {
  constexpr int STREIFEN = 8;
  double summe = 0.0;
  for (int k = 0; k <= STREIFEN; ++k) {
    double zt, zs;
    Terrain_And_Surface(kreis, l.y[0] + l.b * k / STREIFEN, &zt, &zs);
    summe += std::max(0.0, zs - zt) * (k == 0 || k == STREIFEN ? 1 : k % 2 ? 4 : 2);
  }
  return summe * l.b / (3.0 * STREIFEN);
}

// Weight of the slice: soil column, structures in it and their uplift. A
// wedge-shaped slice referred to its centroid weighs its true area: the
// column at the centroid of a triangle is two thirds of its height, which
// times the width would overstate the area by a third.
void Slice_Weight(const Circle_Verticals& kreis, Lamelle& l) {
  Gleitkreis_Zustand& z = Z();
  Fill_Niveaus_Unter(l.y_b, l.z_tb);
  l.g = Bodengewicht_Saeule(l.y_b, l.z_tb, l.z_sb) * l.b;
  const double h1 = l.z[3] - l.z[0], h2 = l.z[2] - l.z[1];
  const bool keil = Rounds_To_Zero(h1, 3) || Rounds_To_Zero(h2, 3);
  if (keil && l.y_b != l.y_m && l.h_b > 0.001) l.g *= Slice_Area(kreis, l) / (l.h_b * l.b);
  l.g_bk = l.w_sohle = 0.0;
  if (z.Anzahl_Baukoerper < 1) return;
  // The structure replaces the soil of the centre's column.
  Fill_Niveaus_Unter(l.y_m, l.z_tm);
  const double w_m = 0.5 * (Wasserstand_An(l.y[0]) + Wasserstand_An(l.y[1]));
  for (int k = 0; k < z.Anzahl_Baukoerper; ++k) {
    const BOESCH_KOERPER& bk = z.Baukoerper[k];
    double oy[SCHNITT_PUFFER], oz[SCHNITT_PUFFER];
    const int m = Polyline_Segment_Intersections(bk.n, bk.y, bk.z, 1, l.y_m, -1000.0, l.y_m,
                                                 l.z_sm, oy, oz);
    if (m < 1) continue;
    Sort_Doubles(m, oz, 1);
    for (int i = 0; i < m; i += 2) {
      const double za = oz[i], zb = i + 1 < m ? oz[i + 1] : l.z_sm;
      l.h_b -= zb - l.z_tm;
      l.g_bk = bk.gamma * l.b * (zb - za);
      l.g += l.g_bk - Bodengewicht_Saeule(l.y_m, za, zb) * l.b;
      // Without pore pressures soil below the water weighs gamma': the
      // structure likewise loses the water it displaces, the part of it
      // below the water level. Water standing above the structure adds no
      // weight in this form, so it adds no uplift either. With pore
      // pressures the soil weighs gamma_r and the water standing on the
      // terrain loads it (Slice_Pore_Pressure): the part of the structure
      // above the terrain stands in that water and loses what it displaces,
      // the part below the terrain takes its uplift from the pore pressure
      // at the slip surface.
      const double unten = z.Mit_Porenwasserdruck ? std::min(zb, l.z_tm) : zb;
      const double w_sohle = std::max(0.0, WASSER_GAMMA * l.b * (unten - std::max(za, w_m)));
      l.w_sohle = w_sohle;
      l.g -= w_sohle;
      if (w_sohle > 0.001) z.Mit_Auftrieb = 1;
    }
  }
}

// Each layer's design friction angle and its tangent, and its design
// cohesion, for the circle's factors, taken once per circle rather than
// once per slice.
void Design_Soil_Values() {
  Gleitkreis_Zustand& z = Z();
  const size_t n = std::max(0, z.Anzahl_Schichten);
  z.Schicht_C_d.resize(n);
  for (size_t k = 0; k < n; ++k) z.Schicht_C_d[k] = z.Schichten[k].c / z.Gamma_c;
  // Circles after the first of a combination find them taken (the same
  // bits: a zero's sign carries over into the angles).
  auto same = [](double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  };
  bool gleich = z.Phi_d_Schicht_Phi.size() == n && same(z.Phi_d_Gamma_Phi, z.Gamma_Phi);
  for (size_t k = 0; gleich && k < n; ++k) gleich = same(z.Phi_d_Schicht_Phi[k], z.Schichten[k].phi);
  if (gleich) return;
  z.Phi_d_Gamma_Phi = z.Gamma_Phi;
  z.Phi_d_Schicht_Phi.resize(n);
  z.Schicht_Phi_d.resize(n);
  z.Schicht_Tan_Phi_d.resize(n);
  for (size_t k = 0; k < n; ++k) {
    z.Phi_d_Schicht_Phi[k] = z.Schichten[k].phi;
    z.Schicht_Phi_d[k] = Bemessungs_Reibungswinkel(z.Schichten[k].phi, z.Gamma_Phi);
    z.Schicht_Tan_Phi_d[k] = std::tan(Rad(z.Schicht_Phi_d[k]));
  }
}

// The slot of the angle table for the sine of a base inclination.
size_t Angle_Slot(std::uint64_t bits) {
  return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ULL) >> (64 - GLEITKREIS_WINKEL_BITS));
}

// Base inclination of the first n slices with its sine and cosine. Circles
// of the same height and radius whose ends lie on level terrain are shifted
// copies of each other: their slices meet the same sines (the same bits),
// so each angle is first looked up in the table of the angles last taken;
// the others are taken in loops of their own, so that the calls of one
// slice overlap those of the next.
void Slice_Angles(int n) {
  Gleitkreis_Zustand& z = Z();
  Gleitkreis_Zustand::Winkel& w = z.Lamellen_Winkel;
  Gleitkreis_Winkel* tafel = z.Winkel_Tafel.data();
  double x[LAMELLEN_MAX];
  int neu[LAMELLEN_MAX], m = 0;
  // The sines first, their slots asked for from memory while the next are taken.
  for (int i = 0; i < n; ++i) {
    x[i] = std::clamp((z.Lamellen[i].y_b - z.Mittelpunkt_y) / z.Radius, -1.0, 1.0);
    __builtin_prefetch(&tafel[Angle_Slot(std::bit_cast<std::uint64_t>(x[i]))]);
  }
  for (int i = 0; i < n; ++i) {
    Lamelle& l = z.Lamellen[i];
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x[i]);
    const Gleitkreis_Winkel& t = tafel[Angle_Slot(bits)];
    if (t.sinus_bits == bits) {
      l.alpha = t.alpha;
      w.sin_alpha[i] = t.sin_alpha;
      w.cos_alpha[i] = t.cos_alpha;
    } else {
      neu[m++] = i;
    }
  }
  for (int k = 0; k < m; ++k) z.Lamellen[neu[k]].alpha = std::asin(x[neu[k]]);
  for (int k = 0; k < m; ++k) {
    const int i = neu[k];
    const double a = z.Lamellen[i].alpha;
    w.sin_alpha[i] = std::sin(a);
    w.cos_alpha[i] = std::cos(a);
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x[i]);
    tafel[Angle_Slot(bits)] = {bits, a, w.sin_alpha[i], w.cos_alpha[i]};
  }
}

// Design soil values and preconsolidation.
void Slice_Soil(Lamelle& l, double* tan_phi) {
  Gleitkreis_Zustand& z = Z();
  // Slice_Weight left the levels of the vertical at y_b when no structure
  // made it take those of the centre.
  const int k = Layer_At(l.y_b, l.z_sb, z.Anzahl_Baukoerper < 1 ? z.Niveaus.data() : nullptr);
  const Gleitkreis_Schicht* s = k >= 0 ? &z.Schichten[k] : nullptr;
  l.phi_d = s ? z.Schicht_Phi_d[k] : 0.0;
  *tan_phi = s ? z.Schicht_Tan_Phi_d[k] : std::tan(Rad(0.0));
  l.c_d = s ? z.Schicht_C_d[k] : 0.0;
  if (!z.Mit_Alter_Gelaendeoberkante) {
    l.dh_gok = l.dh_gok_w = 0.0;
    l.q_konsol = s ? s->vorbelastung * l.b : 0.0;
    return;
  }
  l.dh_gok = std::max(0.0, l.z_tb - Alte_Gelaendehoehe_An(l.y_b));
  const double frei = l.y_b <= z.Hoechster_Punkt_y ? z.Wasserstand_Links : z.Wasserstand_Rechts;
  const double d = std::max(0.0, l.z_tb - frei);
  l.dh_gok_w = std::min(d, l.dh_gok);
  const Gleitkreis_Schicht& a = z.Alte_Gelaendeoberkante;
  l.q_konsol = (l.dh_gok_w * a.gamma_auftrieb + (l.dh_gok - l.dh_gok_w) * a.gamma) * l.b;
}

double Potential_Level(double y, int line) {
  const Gleitkreis_Zustand& z = Z();
  return Level_On_Vertical(z.Anzahl_Potentiallinien, z.Potential_y, z.Potential_z[line], y,
                           GLEITKREIS_KEIN_NIVEAU);
}

void Slice_Pore_Pressure(Lamelle& l) {
  Gleitkreis_Zustand& z = Z();
  l.u = l.w_oberfl = 0.0;
  if (!z.Mit_Porenwasserdruck) return;
  const double w = Wasserstand_An(l.y_b);
  double level = w;
  if (z.Anzahl_Potentiallinien > 0) {
    const double z1 = Potential_Level(l.y_b, 0), z2 = Potential_Level(l.y_b, 1),
                 z3 = Potential_Level(l.y_b, 2);
    level = z1;
    if (z2 < l.z_sb && l.z_sb <= z3) {
      if (z2 != z3)
        level = z1 + (w - z1) / (z2 - z3) * (l.z_sb - z3);
      else
        level = z1 == w ? w : (l.z_sb >= 0 ? UNBEGRENZT : -UNBEGRENZT);
    }
  }
  // Free water standing on the terrain is hydrostatic below it: the pore
  // pressure follows the level up to the free water's surface, and that
  // water loads the slice (its moment is the surface water's). A head
  // above the terrain without free water there (a confined level) stays
  // capped at the terrain.
  const double frei = std::max(0.0, l.z_tb - w);
  const double head = std::min(std::max(0.0, l.z_sb - level), l.z_sb - l.z_tb + frei);
  l.u = WASSER_GAMMA * head;
  l.w_oberfl = WASSER_GAMMA * l.b * frei;
  if (l.u > 0) z.Mit_Porendruck = 1;
}

void Mean_Friction_Along_Circle() {
  Gleitkreis_Zustand& z = Z();
  double phi = z.Schichten[0].phi;
  for (int pass = 1; pass <= 100; ++pass) {
    const double s = z.Radius * std::sin(Rad(phi));
    z.Grenzabstand = s;
    double sum = 0.0;
    for (int k = 0; k <= 4; ++k) {
      const double y = z.Mittelpunkt_y + k * s / 4.0;
      double zt, zs;
      Gelaende_Und_Gleitflaeche_An(y, &zt, &zs);
      Fill_Niveaus_Unter(y, zt);
      sum += Mittlerer_Reibungswinkel(zt, zs);
    }
    const double neu = sum * 0.2;
    if (std::fabs(neu - phi) <= 0.5) {
      phi = neu;
      break;
    }
    if (pass < 100) phi = neu;
  }
  z.Reibungswinkel_Kreis = phi;
}

// Reference point, weight, soil values and pore pressure of the first n
// slices, and the deepest point of the body.
[[gnu::flatten]] void Slice_Bodies(const Circle_Verticals& kreis, int n, int modus) {
  Gleitkreis_Zustand& z = Z();
  double tief_y = z.Tiefster_Punkt_y, tief_z = z.Tiefster_Punkt_z;
  for (int i = 0; i < n; ++i) {
    Lamelle& l = z.Lamellen[i];
    Slice_Reference(l, modus, &tief_y, &tief_z);
    Slice_Weight(kreis, l);
    Slice_Soil(l, &z.Lamellen_Winkel.tan_phi[i]);
    Slice_Pore_Pressure(l);
    // Bishop terms and surcharges are filled by the safety iteration.
    l.q = l.q_a = l.q_r = 0.0;
    l.g_sin_alpha = l.qa_sin_alpha = l.g_tan_phi_k = l.t_q = l.c_b_k = l.u_b_tan_phi_k = 0.0;
  }
  z.Tiefster_Punkt_y = tief_y;
  z.Tiefster_Punkt_z = tief_z;
}

}  // namespace

int Calc_Lamellen(int lamellen_min, int gleiche_breiten, int bezugspunkt_modus, double keil_y,
                  double breite_max, double koerper_breite_min, double koerper_tiefe_min) {
  Gleitkreis_Zustand& z = Z();
  z.Anzahl_Lamellen = 0;
  z.Reibung_Offen = 0;
  // Each circle starts without an exit wedge: neither its height nor its
  // water moment may carry over from the circle before.
  z.Erdwiderstand_Hoehe = 0.0;
  z.Erdwiderstand_Wassermoment = 0.0;
  z.Erdwiderstand_y = -1000.0;
  if (z.Anzahl_Schichten < 1) return LAMELLEN_KEIN_KOERPER;
  if (Circle_Cuts_Structure()) return LAMELLEN_BAUWERK;
  double zt_m, zs_m;
  Gelaende_Und_Gleitflaeche_An(z.Mittelpunkt_y, &zt_m, &zs_m);
  if (zt_m < z.Mittelpunkt_z) return LAMELLEN_KEIN_KOERPER;
  Ends e{};
  if (!Find_Ends(zt_m, &e)) return LAMELLEN_KEIN_KOERPER;
  Cut_Wedge(keil_y, &e);
  z.Austritt_y = e.exit_y;
  z.Eintritt_y = e.entry_y;

  const double length = e.entry_y - e.exit_y;
  const double w = std::min(breite_max, length / std::max(3, lamellen_min));
  if (!(w > 0)) return LAMELLEN_KEIN_KOERPER;
  if (gleiche_breiten)
    Cut_Equal(e.exit_y, e.entry_y, w);
  else
    Cut_At_Boundaries(e.exit_y, e.entry_y, w);

  z.Mit_Auftrieb = z.Mit_Porendruck = z.Mit_Oberflaechenwasser = 0;
  z.Tiefster_Punkt_y = e.exit_y;
  z.Tiefster_Punkt_z = -UNBEGRENZT;
  Design_Soil_Values();
  const Circle_Verticals kreis = Circle_Of_State();
  const int n = z.Anzahl_Lamellen;
  // Slices before the first thin one are worked out whole; the thin one
  // keeps its edges and centre, the ones after it only their edges.
  const int duenn = Slice_Edges_And_Centres(kreis);
  double h_max = 0.0, breite = 0.0;
  for (int i = 0; i < duenn; ++i) {
    Lamelle& l = z.Lamellen[i];
    breite += l.b;
    h_max = std::max(h_max, l.h_m);
    Slice_Centroid(kreis, l);
  }
  Slice_Bodies(kreis, duenn, bezugspunkt_modus);
  Slice_Angles(duenn);
  if (duenn < n) {
    Clear_Unfilled(duenn);
    return LAMELLEN_DUENN;
  }
  z.Reibung_Offen = 1;
  if (h_max < koerper_tiefe_min) return LAMELLEN_FLACH;
  if (breite < koerper_breite_min) return LAMELLEN_BAUWERK;
  return LAMELLEN_OK;
}

void Calc_Reibung_Kreis() {
  Gleitkreis_Zustand& z = Z();
  if (!z.Reibung_Offen) return;
  Mean_Friction_Along_Circle();
  z.Reibung_Offen = 0;
}
