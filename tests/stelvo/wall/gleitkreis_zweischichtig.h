// The two-layer slope of the slip-circle tests: the benchmark's terrain over
// a second layer, ground water, free water at the toe, two anchors, an exit
// wedge and surcharges in two combinations, and its grid of trial circles.
#pragma once

#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/gleitkreis_boeschung.h"
#include "stelvo/geometry/polygon.h"

namespace gleitkreis_test {

// The two-layer slope: the benchmark's terrain over a second layer whose
// top falls from z = 2 under the toe to z = -1 under the plain.
struct Zweischichtig : gleitkreis_bench::Boeschung {
  std::vector<double> uy{0, 20, 40}, uz{2, -1, -1};
  std::vector<double> wy{0, 15, 40}, wz{1, -1, -2};
  Gleitkreis_Schicht schichten[2];
  BOESCH_ANKER anker[2];
  Gleitkreis_Kombination komb[2];
  Gleitkreis_Flaechenlast flaechen[2];
  Gleitkreis_Linienlast linien[2];

  Zweischichtig() {
    lauf.gleiche_breiten = 0;  // slices cut at the layer, water and terrain points
    lauf.erdwiderstand_austritt = 1;
    schichten[0] = schicht;
    schichten[1] = schicht;
    gleitkreis_bench::Schicht_Setzen(&schichten[1], 19.0, 9.0, 25.0, 12.0, 70.0, uy, uz);
    lauf.anzahl_schichten = 2;
    lauf.schichten = schichten;
    lauf.anzahl_wasserlinie = static_cast<int>(wy.size());
    lauf.wasser_y = wy.data();
    lauf.wasser_z = wz.data();
    lauf.wasserstand_links = -0.5;  // half a metre of free water at the toe
    constexpr double PI = 3.14159265358979323846;
    const double a[2][4] = {{14, -2, 26, 1}, {17, -3.5, 30, -0.5}};
    for (int i = 0; i < 2; ++i) {
      BOESCH_ANKER& k = anker[i];
      Init_Boesch_Anker(&k);
      k.y_kopf = a[i][0], k.z_kopf = a[i][1], k.y_ende = a[i][2], k.z_ende = a[i][3];
      k.laenge = std::hypot(k.y_ende - k.y_kopf, k.z_ende - k.z_kopf);
      k.psi = Line_Angle(k.y_kopf, k.z_kopf, k.y_ende, k.z_ende) * 180.0 / PI;
      k.l0 = 4.0 + i;
      k.abstand = 2.0;
      k.f_a = 150.0;
      k.f_a0k = 100.0;
      k.f_artk = 300.0;
    }
    lauf.anzahl_anker = 2;
    lauf.anker = anker;
    // LK 1: all factors 1, a permanent strip on the plain and a variable
    // point load with a horizontal part; LK 2: partial factors, a variable
    // strip dropped as a whole when favourable and a permanent load with a
    // moment on the slope.
    for (int c = 0; c < 2; ++c) {
      Init_Gleitkreis_Kombination(&komb[c]);
      std::snprintf(komb[c].name, sizeof komb[c].name, "LK %d", c + 1);
      komb[c].anzahl_flaechenlasten = komb[c].anzahl_linienlasten = 1;
      komb[c].flaechenlasten = &flaechen[c];
      komb[c].linienlasten = &linien[c];
    }
    flaechen[0] = {1, 1, 15.0, 22, 30, -5, -5};
    linien[0] = {0, 50.0, 5.0, 0.0, 25, -5};
    komb[1].gamma_phi = komb[1].gamma_c = 1.25;
    komb[1].gamma_a = 1.1;
    komb[1].gamma_m = 1.15;
    flaechen[1] = {0, 0, 10.0, 21, 35, -5, -5};
    linien[1] = {1, 30.0, 0.0, 5.0, 12, -1};
    lauf.anzahl_kombinationen = 2;
    lauf.kombinationen = komb;
  }
};

inline constexpr gleitkreis_bench::Raster ZWEISCHICHTIG{6, 24, -18, -4, 4, 26, 10};

}  // namespace gleitkreis_test
