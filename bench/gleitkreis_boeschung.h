// The homogeneous slope of the slip-circle benchmark and its grid of trial
// circles, shared by the benchmark program and the regression test of the
// circle values: one layer (gamma 20, phi 30, c 5) under the terrain
// (0, 0) (10, 0) (20, -5) (40, -5), z downward; slices of equal width, at
// least 10, at most 5 m wide; one combination with all factors 1; Bishop's
// iteration from 1.5.
#pragma once

#include <vector>

#include "stelvo/wall/boesch_daten.h"
#include "stelvo/wall/gleitkreis_auswertung.h"
#include "stelvo/wall/gleitkreis_aufbau.h"
#include "stelvo/wall/gleitkreis_parallel.h"
#include "stelvo/wall/gleitkreis_zustand.h"

namespace gleitkreis_bench {

// A plain run: result kind 0, Bishop's iteration from 1.5, neither exit
// wedge nor pore-water pressure, no least body, slices of equal width, at
// least `lamellen_min` and at most `breite_max` wide.
inline void Lauf_Einfach(WSM_Gleitkreis_Lauf* lauf, int lamellen_min, double breite_max) {
  Init_Gleitkreis_Lauf(lauf);
  lauf->ergebnisart = 0;
  lauf->iteration = 1;
  lauf->eta_start = 1.5;
  lauf->erdwiderstand_austritt = 0;
  lauf->porenwasserdruck = 0;
  lauf->koerper_breite_min = lauf->koerper_tiefe_min = 0.0;
  lauf->gleiche_breiten = 1;
  lauf->lamellen_min = lamellen_min;
  lauf->lamellen_breite_max = breite_max;
}

// A layer with its soil values on the boundary (y, z), which it points into.
inline void Schicht_Setzen(Gleitkreis_Schicht* s, double gamma, double gamma_w, double phi, double c,
                           double grenzwinkel, std::vector<double>& y, std::vector<double>& z) {
  s->gamma = gamma;
  s->gamma_auftrieb = gamma_w;
  s->phi = phi;
  s->c = c;
  s->grenzwinkel = grenzwinkel;
  s->n = static_cast<int>(y.size());
  s->y = y.data();
  s->z = z.data();
}

// A run on the slope; the arrays the run points into live here.
struct Boeschung {
  WSM_Gleitkreis_Lauf lauf{};
  std::vector<double> gy{0, 10, 20, 40}, gz{0, 0, -5, -5};
  Gleitkreis_Schicht schicht{};
  Gleitkreis_Kombination kombination{};

  Boeschung() {
    Lauf_Einfach(&lauf, 10, 5.0);
    Schicht_Setzen(&schicht, 20.0, 10.0, 30.0, 5.0, 85.0, gy, gz);
    lauf.anzahl_schichten = 1;
    lauf.schichten = &schicht;
    Init_Gleitkreis_Kombination(&kombination);
    lauf.anzahl_kombinationen = 1;
    lauf.kombinationen = &kombination;
  }
  ~Boeschung() { Free_Gleitkreis_Schicht_Punkte(&lauf.alte_oberkante); }
  Boeschung(const Boeschung&) = delete;
  Boeschung& operator=(const Boeschung&) = delete;
};

// Centres y1 ... y2 by z1 ... z2 and radii r1 ... r2, n values each; the
// centres row by row (z outer), each centre's radii innermost.
struct Raster {
  double y1, y2, z1, z2, r1, r2;
  int n;
  long Anzahl() const { return static_cast<long>(n) * n * n; }
  double Wert(double a, double b, int i) const { return n > 1 ? a + i * (b - a) / (n - 1) : a; }
};

// The grid of the benchmark: 30 x 30 centres, 30 radii (27,000 circles).
inline constexpr Raster RASTER{6, 24, -20, -2, 3, 30, 30};

// Evaluates combination `kombination` for every circle of the grid as one
// run (the state is built with the first circle and released after the
// last) and hands each circle to f(k, y, z, r, wert) in grid order.
template <class F>
void Auswerten(const WSM_Gleitkreis_Lauf* lauf, int kombination, const Raster& g, F f) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  z.Erste_Auswertung = 1;
  z.Letzte_Auswertung = 0;
  long k = 0;
  for (int j = 0; j < g.n; ++j)
    for (int i = 0; i < g.n; ++i)
      for (int m = 0; m < g.n; ++m, ++k) {
        const double y = g.Wert(g.y1, g.y2, i), zm = g.Wert(g.z1, g.z2, j), r = g.Wert(g.r1, g.r2, m);
        f(k, y, zm, r, Calc_Gleitkreis(lauf, kombination, y, zm, r, nullptr, nullptr));
      }
  Free_Gleitkreis_Zustand();
}

// The same on `faeden` threads, one centre with its radii a task: f is
// called from every thread, each circle once, for its own k.
template <class F>
void Auswerten_Parallel(const WSM_Gleitkreis_Lauf* lauf, int kombination, const Raster& g, int faeden, F f) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  z.Erste_Auswertung = 1;
  z.Letzte_Auswertung = 0;
  const long zentren = static_cast<long>(g.n) * g.n;
  Gleitkreis_Parallel(
      zentren, faeden,
      [&](long zentrum) {
        const int j = static_cast<int>(zentrum / g.n), i = static_cast<int>(zentrum % g.n);
        const double y = g.Wert(g.y1, g.y2, i), zm = g.Wert(g.z1, g.z2, j);
        for (int m = 0; m < g.n; ++m) {
          const double r = g.Wert(g.r1, g.r2, m);
          f(zentrum * g.n + m, y, zm, r, Calc_Gleitkreis(lauf, kombination, y, zm, r, nullptr, nullptr));
        }
      },
      [](long) {});
  Free_Gleitkreis_Zustand();
}

}  // namespace gleitkreis_bench
