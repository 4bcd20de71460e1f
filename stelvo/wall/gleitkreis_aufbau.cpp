// Working state of the slip-circle module (see gleitkreis_aufbau.h).
#include "stelvo/wall/gleitkreis_aufbau.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "stelvo/boden/bemessungswinkel.h"
#include "stelvo/boden/erddruck_records.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/sorting.h"
#include "stelvo/geometry/intersect.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/wall/boesch_daten.h"
#include "stelvo/wall/lamellen.h"
#include "stelvo/wall/nullfeld.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double RAND = 1000.0;  // lines are extended to y = -RAND and +RAND
constexpr double WASSER_GAMMA = 10.0;

// A line ordered by y and extended to both ends with its end levels; the
// count is n + 2 (the arrays are allocated here).
void Extend_Line(int n, const double* y, const double* z, double** oy, double** oz) {
  std::vector<int> order(n);
  Index_Sort_Ascending(y, order.data(), n);
  *oy = Nullfeld<double>(n + 2);
  *oz = Nullfeld<double>(n + 2);
  for (int i = 0; i < n; ++i) {
    (*oy)[i + 1] = y[order[i]];
    (*oz)[i + 1] = z[order[i]];
  }
  (*oy)[0] = -RAND;
  (*oz)[0] = z[order[0]];
  (*oy)[n + 1] = RAND;
  (*oz)[n + 1] = z[order[n - 1]];
}

// The layer boundary ordered and extended; a vertical step runs from the
// deeper point to the higher one.
void Extend_Boundary(Gleitkreis_Schicht* s) {
  if (s->n < 1) return;
  double *y = nullptr, *z = nullptr;
  Extend_Line(s->n, s->y, s->z, &y, &z);
  const int n = s->n + 2;
  for (int i = 0; i + 1 < n; ++i)
    if (Round_To_Decimals(y[i + 1] - y[i], 3) == 0 && Round_To_Decimals(z[i + 1] - z[i], 3) > 0)
      Swap_Doubles(&z[i], &z[i + 1]);
  Free_Gleitkreis_Schicht_Punkte(s);
  s->y = y;
  s->z = z;
  s->n = n;
}

// Copy of a layer record that keeps the destination's name.
void Copy_Layer_Keep_Name(Gleitkreis_Schicht* ziel, const Gleitkreis_Schicht* quelle) {
  char name[GLEITKREIS_NAME];
  std::memcpy(name, ziel->name, sizeof name);
  Copy_Gleitkreis_Schicht(ziel, quelle);
  std::memcpy(ziel->name, name, sizeof name);
}

void Build_Layers(const WSM_Gleitkreis_Lauf* lauf) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  Init_Gleitkreis_Schicht(&z.Alte_Gelaendeoberkante);
  std::snprintf(z.Alte_Gelaendeoberkante.name, GLEITKREIS_NAME, "Schicht %d", 0);
  Copy_Layer_Keep_Name(&z.Alte_Gelaendeoberkante, &lauf->alte_oberkante);

  z.Anzahl_Schichten = std::max(0, lauf->anzahl_schichten);
  Alloc_Gleitkreis_Schichten(z.Anzahl_Schichten, &z.Schichten);
  for (int i = 0; i < z.Anzahl_Schichten; ++i) {
    Gleitkreis_Schicht& s = z.Schichten[i];
    Copy_Layer_Keep_Name(&s, &lauf->schichten[i]);
    // Pore-water mode weighs the soil below the water line saturated.
    if (z.Mit_Porenwasserdruck)
      s.gamma_auftrieb = static_cast<float>(s.gamma_auftrieb + WASSER_GAMMA);
    Extend_Boundary(&s);
  }
}

void Build_Structures(const WSM_Gleitkreis_Lauf* lauf) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  z.Anzahl_Baukoerper = std::max(0, lauf->anzahl_koerper);
  z.Baukoerper = nullptr;
  if (z.Anzahl_Baukoerper < 1) return;
  Alloc_Boesch_Koerper(z.Anzahl_Baukoerper, &z.Baukoerper);
  for (int k = 0; k < z.Anzahl_Baukoerper; ++k) {
    BOESCH_KOERPER& b = z.Baukoerper[k];
    Copy_Boesch_Koerper(&b, &lauf->koerper[k]);
    Orient_Polygon_Ccw(b.n, b.y, b.z);
  }
}

// The level that separates the left from the right free-water level: the
// highest structure vertex when slices are cut at characteristic points,
// replaced by the terrain's highest point when that lies higher.
void Find_Highest_Point(const WSM_Gleitkreis_Lauf* lauf) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  double hoehe = RAND;
  z.Hoechster_Punkt_y = 0.0;
  if (z.Anzahl_Baukoerper > 0 && lauf->gleiche_breiten == 0)
    for (int k = 0; k < z.Anzahl_Baukoerper; ++k)
      for (int i = 0; i < z.Baukoerper[k].n; ++i)
        if (z.Baukoerper[k].z[i] < hoehe) {
          hoehe = z.Baukoerper[k].z[i];
          z.Hoechster_Punkt_y = z.Baukoerper[k].y[i];
        }
  if (z.Anzahl_Schichten < 1 || z.Schichten[0].n < 1) return;
  const Gleitkreis_Schicht& t = z.Schichten[0];
  const int i = Index_Of_Extreme(t.n, t.z, 0);
  if (t.z[i] < hoehe) z.Hoechster_Punkt_y = t.y[i];
}

void Build_Anchors(const WSM_Gleitkreis_Lauf* lauf) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  z.Anzahl_Anker = std::max(0, lauf->anzahl_anker);
  z.Anker = nullptr;
  if (z.Anzahl_Anker > 0) Alloc_Boesch_Anker(z.Anzahl_Anker, &z.Anker);
  for (int i = 0; i < z.Anzahl_Anker; ++i) Copy_Boesch_Anker(&z.Anker[i], &lauf->anker[i]);
  z.Anker_Werte = Nullfeld<Gleitkreis_Anker_Werte>(z.Anzahl_Anker);
}

void Build_Water(const WSM_Gleitkreis_Lauf* lauf) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  z.Anzahl_Wasserlinie = 0;
  z.Wasserlinie_y = z.Wasserlinie_z = nullptr;
  if (lauf->anzahl_wasserlinie > 0) {
    Extend_Line(lauf->anzahl_wasserlinie, lauf->wasser_y, lauf->wasser_z, &z.Wasserlinie_y,
                &z.Wasserlinie_z);
    z.Anzahl_Wasserlinie = lauf->anzahl_wasserlinie + 2;
  }
  z.Anzahl_Potentiallinien = 0;
  z.Potential_y = nullptr;
  for (double*& p : z.Potential_z) p = nullptr;
  const int n = lauf->anzahl_potentiallinien;
  if (n > 0) {
    // The three level lines share the order of the y values.
    std::vector<int> order(n);
    Index_Sort_Ascending(lauf->potential[0], order.data(), n);
    z.Potential_y = Nullfeld<double>(n + 2);
    for (int i = 0; i < n; ++i) z.Potential_y[i + 1] = lauf->potential[0][order[i]];
    z.Potential_y[0] = -RAND;
    z.Potential_y[n + 1] = RAND;
    for (int k = 0; k < 3; ++k) {
      double* p = z.Potential_z[k] = Nullfeld<double>(n + 2);
      for (int i = 0; i < n; ++i) p[i + 1] = lauf->potential[k + 1][order[i]];
      p[0] = p[1];
      p[n + 1] = p[n];
    }
    z.Anzahl_Potentiallinien = n + 2;
  }
  z.Wasserstand_Links = lauf->wasserstand_links;
  z.Wasserstand_Rechts = lauf->wasserstand_rechts;
}

// First intersection of the line through (y1, z1) and (y2, z2) with a
// polyline; `none` when it misses it.
double Level_On_Line(int n, const double* py, const double* pz, const double* ly, const double* lz,
                     double none) {
  if (n < 2) return none;
  double oy[12], oz[12];
  if (Polyline_Line_Intersections(n, py, pz, 0, ly, lz, oy, oz) < 1) return none;
  return oz[0];
}

// gamma' of the working layer as the input gave it.
double Input_Gamma_Buoyant(const Gleitkreis_Schicht& s) {
  const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  return z.Mit_Porenwasserdruck ? static_cast<float>(s.gamma_auftrieb - WASSER_GAMMA)
                                : s.gamma_auftrieb;
}

// The passive profile of a pile: one layer per soil layer on the line of
// the pile, depths counted from the terrain on that line.
void Build_Pile_Profile(BOESCH_PFAHL& p, Erddruck_Profil* profil, Erddruck_Vorgaben* vorgaben) {
  const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  const int n = z.Anzahl_Schichten;
  const double ly[2] = {p.y_kopf, p.y_fuss}, lz[2] = {p.z_kopf, p.z_fuss};
  std::vector<double> level(n + 1, GLEITKREIS_KEIN_NIVEAU);
  for (int j = 0; j < n; ++j)
    level[j] = Level_On_Line(z.Schichten[j].n, z.Schichten[j].y, z.Schichten[j].z, ly, lz,
                             GLEITKREIS_KEIN_NIVEAU);
  const double z0 = level[0];
  Create_Erddruck_Profil(profil, 0, 0, n, nullptr);
  Init_Erddruck_Vorgaben(vorgaben, nullptr);
  vorgaben->z_kopf = 0.0;
  vorgaben->z_fuss = p.z_fuss - z0;
  p.neigung = 90.0 - Line_Angle(p.y_kopf, p.z_kopf, p.y_fuss, p.z_fuss) * 180.0 / PI;
  for (int j = 0; j < n; ++j) {
    Erddruck_Schicht& e = profil->schichten[j];
    const Gleitkreis_Schicht& s = z.Schichten[j];
    e.dicke = level[j + 1] - level[j];
    e.phi = s.phi;
    e.gamma = s.gamma;
    e.gamma_auftrieb = Input_Gamma_Buoyant(s);
    e.kohaesion = s.c;
    e.delta_vorgabe = 0.0;
    e.alpha = p.neigung;
    e.k_vorgabe = -1.0;
    e.k0_vorgabe = 0.0;
  }
  // The water level as a depth in the profile's frame (from the terrain).
  const double w =
      Level_On_Line(z.Anzahl_Wasserlinie, z.Wasserlinie_y, z.Wasserlinie_z, ly, lz, GLEITKREIS_KEIN_NIVEAU);
  profil->z_wasser = w < GLEITKREIS_KEIN_NIVEAU ? w - z0 : GLEITKREIS_KEIN_NIVEAU;
}

void Build_Piles(const WSM_Gleitkreis_Lauf* lauf) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  const int n = z.Anzahl_Pfaehle = std::max(0, lauf->anzahl_pfaehle);
  z.Pfaehle = nullptr;
  if (n > 0) Alloc_Boesch_Pfahl(n, &z.Pfaehle);
  z.Pfahl_Profile = Nullfeld<Erddruck_Profil>(n);
  z.Pfahl_Vorgaben = Nullfeld<Erddruck_Vorgaben>(n);
  z.Pfahl_Werte = Nullfeld<Gleitkreis_Pfahl_Werte>(n);
  for (int i = 0; i < n; ++i) {
    BOESCH_PFAHL& p = z.Pfaehle[i];
    Copy_Boesch_Pfahl(&p, &lauf->pfaehle[i]);
    if (Round_To_Decimals(p.b_eff, 2) <= 0) p.b_eff = static_cast<float>(std::min(3.0 * p.d, p.abstand));
    if (Round_To_Decimals(p.u, 2) <= 0) p.u = PI * p.d;
    Build_Pile_Profile(p, &z.Pfahl_Profile[i], &z.Pfahl_Vorgaben[i]);
  }
}

// The exit wedge's profile: friction reduced by the first combination's
// factor, no cohesion; thicknesses follow each circle.
void Build_Wedge(const WSM_Gleitkreis_Lauf* lauf, const Gleitkreis_Kombination* kombination) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  z.Erdwiderstand_Austritt = lauf->erdwiderstand_austritt;
  z.Erdwiderstand_Profil = Erddruck_Profil{};
  z.Anzahl_Erdwiderstand_Abschnitte = 0;
  z.Erdwiderstand_Abschnitte = nullptr;
  if (!z.Erdwiderstand_Austritt) return;
  const double gamma_phi = kombination ? kombination->gamma_phi : 1.0;
  Create_Erddruck_Profil(&z.Erdwiderstand_Profil, 0, 0, z.Anzahl_Schichten, nullptr);
  for (int j = 0; j < z.Anzahl_Schichten; ++j) {
    Erddruck_Schicht& e = z.Erdwiderstand_Profil.schichten[j];
    const Gleitkreis_Schicht& s = z.Schichten[j];
    e.phi = Bemessungs_Reibungswinkel(s.phi, gamma_phi);
    e.gamma = s.gamma;
    e.gamma_auftrieb = Input_Gamma_Buoyant(s);
    e.kohaesion = 0.0;
    e.delta_vorgabe = 0.0;
    e.k_vorgabe = 0.0;
    e.k0_vorgabe = 0.0;
  }
}

}  // namespace

void Build_Gleitkreis_Zustand(const WSM_Gleitkreis_Lauf* lauf,
                              const Gleitkreis_Kombination* kombination) {
  Free_Gleitkreis_Zustand();
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  z.Mit_Porenwasserdruck = lauf->porenwasserdruck;
  z.Mit_Alter_Gelaendeoberkante = lauf->alte_gelaendeoberkante;
  Build_Layers(lauf);
  Build_Structures(lauf);
  Find_Highest_Point(lauf);
  Build_Anchors(lauf);
  Build_Water(lauf);
  Build_Piles(lauf);
  // The scratch buffers depend on layers, structures and water levels.
  Size_Gleitkreis_Puffer();
  // Slices of equal width ignore the structure abscissae.
  if (lauf->gleiche_breiten) z.Baukoerper_y.clear();
  Build_Wedge(lauf, kombination);
  z.Aufgebaut = 1;
}

void Free_Gleitkreis_Zustand() {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  if (!z.Aufgebaut) return;
  Free_Gleitkreis_Schicht_Punkte(&z.Alte_Gelaendeoberkante);
  z.Alte_Gelaendeoberkante.n = 0;
  for (int i = 0; i < z.Anzahl_Schichten; ++i) Free_Gleitkreis_Schicht_Punkte(&z.Schichten[i]);
  Free_And_Null(&z.Schichten);
  z.Anzahl_Schichten = 0;
  for (int k = 0; k < z.Anzahl_Baukoerper; ++k) Free_Boesch_Koerper_Punkte(&z.Baukoerper[k]);
  Free_And_Null(&z.Baukoerper);
  z.Anzahl_Baukoerper = 0;
  Free_And_Null(&z.Anker);
  Free_And_Null(&z.Anker_Werte);
  z.Anzahl_Anker = 0;
  for (int i = 0; i < z.Anzahl_Pfaehle; ++i) {
    Free_Erddruck_Profil(&z.Pfahl_Profile[i]);
    Free_Erddruck_Vorgaben(&z.Pfahl_Vorgaben[i], nullptr);
  }
  Free_And_Null(&z.Pfaehle);
  Free_And_Null(&z.Pfahl_Profile);
  Free_And_Null(&z.Pfahl_Vorgaben);
  Free_And_Null(&z.Pfahl_Werte);
  z.Anzahl_Pfaehle = 0;
  Free_And_Null(&z.Wasserlinie_y);
  Free_And_Null(&z.Wasserlinie_z);
  z.Anzahl_Wasserlinie = 0;
  Free_And_Null(&z.Potential_y);
  for (double*& p : z.Potential_z) Free_And_Null(&p);
  z.Anzahl_Potentiallinien = 0;
  if (z.Erdwiderstand_Austritt) Free_Erddruck_Profil(&z.Erdwiderstand_Profil);
  for (int i = 0; i < z.Anzahl_Erdwiderstand_Abschnitte; ++i)
    Free_Erddruck_Abschnitt(&z.Erdwiderstand_Abschnitte[i]);
  Free_And_Null(&z.Erdwiderstand_Abschnitte);
  z.Anzahl_Erdwiderstand_Abschnitte = 0;
  Free_Gleitkreis_Puffer();
  z.Aufgebaut = 0;
}
