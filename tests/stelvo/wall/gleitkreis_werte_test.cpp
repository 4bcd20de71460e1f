// Every circle's value over two grids against the values captured once from
// the plain evaluation into tests/fixtures/wall/gleitkreis_werte.txt, so that
// a faster evaluation must give the same doubles, bit for bit: per circle
// eta (result kind 0), R/E (kind 1), "-" for a circle that is not sensible,
// the slice count and a hash of the slices of both kinds. The grids: the
// benchmark's 27,000 circles on the homogeneous slope, and 1,000 circles on
// a two-layer slope with ground water, free water at the toe, two anchors,
// an exit wedge and surcharges, with and without pore-water pressure, for a
// combination without and one with partial factors.
// With ZK_GOLDEN_DUMP=dir the values computed are written to
// dir/gleitkreis_werte.txt.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/gleitkreis_boeschung.h"
#include "stelvo/geometry/polygon.h"
#include "support/golden.h"

namespace {

using gleitkreis_bench::Raster;

constexpr double PI = 3.14159265358979323846;

std::uint64_t Hash(std::uint64_t h, const void* p, size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
  return h;
}

std::string Wert_Text(double w) {
  if (w >= GLEITKREIS_NICHT_SINNVOLL) return "-";
  char t[40];
  std::snprintf(t, sizeof t, "%.17g", w);
  return t;
}

// One line per circle of the grid: both result kinds of combination c.
std::string Werte(WSM_Gleitkreis_Lauf* lauf, int c, const Raster& g) {
  const size_t n = g.Anzahl();
  std::vector<double> wert[2] = {std::vector<double>(n), std::vector<double>(n)};
  std::vector<int> lamellen(n, 0);
  std::vector<std::uint64_t> hash(n, 14695981039346656037ULL);
  for (int art : {0, 1}) {
    lauf->ergebnisart = art;
    gleitkreis_bench::Auswerten(lauf, c, g, [&](long k, double, double, double, double w) {
      wert[art][k] = w;
      if (w >= GLEITKREIS_NICHT_SINNVOLL) return;
      const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
      lamellen[k] = z.Anzahl_Lamellen;
      hash[k] = Hash(hash[k], z.Lamellen, sizeof(Lamelle) * z.Anzahl_Lamellen);
    });
  }
  std::string s;
  for (size_t k = 0; k < n; ++k) {
    char t[40];
    std::snprintf(t, sizeof t, " %d %016llx\n", lamellen[k], static_cast<unsigned long long>(hash[k]));
    s += Wert_Text(wert[0][k]) + " " + Wert_Text(wert[1][k]) + t;
  }
  return s;
}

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

constexpr Raster ZWEISCHICHTIG{6, 24, -18, -4, 4, 26, 10};

std::string Alle_Werte() {
  std::string s = "# Boeschung, 30 x 30 x 30\n";
  {
    gleitkreis_bench::Boeschung b;
    s += Werte(&b.lauf, 0, gleitkreis_bench::RASTER);
  }
  for (int poren : {0, 1}) {
    for (int c : {0, 1}) {
      Zweischichtig b;
      b.lauf.porenwasserdruck = poren;
      s += "# Zweischichtig, Porenwasserdruck " + std::to_string(poren) + ", LK " + std::to_string(c + 1) +
           "\n";
      s += Werte(&b.lauf, c, ZWEISCHICHTIG);
    }
  }
  return s;
}

std::vector<std::string> Zeilen(const std::string& s) {
  std::vector<std::string> z;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) z.push_back(l);
  return z;
}

TEST(GleitkreisWerte, EveryCircleKeepsItsCapturedValue) {
  const std::string ist = Alle_Werte();
  zktest::dump_actual("gleitkreis_werte.txt", ist);
  const std::vector<std::string> a = Zeilen(ist), e = Zeilen(zktest::fixture("wall", "gleitkreis_werte.txt"));
  ASSERT_EQ(a.size(), e.size());
  std::string abschnitt;
  int falsch = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (e[i][0] == '#') abschnitt = e[i];
    if (a[i] == e[i]) continue;
    if (++falsch <= 10) ADD_FAILURE() << abschnitt << ", line " << i + 1 << ": " << a[i] << " expected " << e[i];
  }
  EXPECT_EQ(falsch, 0);
}

}  // namespace
