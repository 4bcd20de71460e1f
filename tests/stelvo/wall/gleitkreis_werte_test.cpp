// Every circle's value over two grids against the values captured once from
// the plain evaluation into tests/fixtures/wall/gleitkreis_werte.txt, so that
// a faster evaluation must give the same doubles, bit for bit: per circle
// eta (result kind 0), R/E (kind 1), "-" for a circle that is not sensible,
// the slice count and a hash of the slices of both kinds. The grids: the
// benchmark's 27,000 circles on the homogeneous slope, and 1,000 circles on
// a two-layer slope with ground water, free water at the toe, two anchors,
// an exit wedge and surcharges, with and without pore-water pressure, for a
// combination without and one with partial factors.
// The same lines computed on four threads match those of one.
// With ZK_GOLDEN_DUMP=dir the values computed are written to
// dir/gleitkreis_werte.txt.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/gleitkreis_boeschung.h"
#include "support/golden.h"
#include "tests/stelvo/wall/gleitkreis_zweischichtig.h"

namespace {

using gleitkreis_bench::Raster;
using gleitkreis_test::Zweischichtig;
using gleitkreis_test::ZWEISCHICHTIG;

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

// One line per circle of the grid: both result kinds of combination c, on
// one thread in grid order, or (faeden > 1) on that many threads.
std::string Werte(WSM_Gleitkreis_Lauf* lauf, int c, const Raster& g, int faeden = 1) {
  const size_t n = g.Anzahl();
  std::vector<double> wert[2] = {std::vector<double>(n), std::vector<double>(n)};
  std::vector<int> lamellen(n, 0);
  std::vector<std::uint64_t> hash(n, 14695981039346656037ULL);
  for (int art : {0, 1}) {
    lauf->ergebnisart = art;
    // Called on the thread that evaluated the circle: its state holds the slices.
    auto f = [&](long k, double, double, double, double w) {
      wert[art][k] = w;
      if (w >= GLEITKREIS_NICHT_SINNVOLL) return;
      const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
      lamellen[k] = z.Anzahl_Lamellen;
      hash[k] = Hash(hash[k], z.Lamellen, sizeof(Lamelle) * z.Anzahl_Lamellen);
    };
    if (faeden > 1)
      gleitkreis_bench::Auswerten_Parallel(lauf, c, g, faeden, f);
    else
      gleitkreis_bench::Auswerten(lauf, c, g, f);
  }
  std::string s;
  for (size_t k = 0; k < n; ++k) {
    char t[40];
    std::snprintf(t, sizeof t, " %d %016llx\n", lamellen[k], static_cast<unsigned long long>(hash[k]));
    s += Wert_Text(wert[0][k]) + " " + Wert_Text(wert[1][k]) + t;
  }
  return s;
}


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

// Lines that differ between two runs (at most 10 shown).
int Abweichungen(const std::string& a, const std::string& b, const char* fall) {
  const std::vector<std::string> x = Zeilen(a), y = Zeilen(b);
  EXPECT_EQ(x.size(), y.size()) << fall;
  int falsch = 0;
  for (size_t i = 0; i < std::min(x.size(), y.size()); ++i)
    if (x[i] != y[i] && ++falsch <= 10) ADD_FAILURE() << fall << ", circle " << i << ": " << x[i] << " vs " << y[i];
  return falsch;
}

// On four threads every circle keeps the value, verdict and slices it has on
// one thread, whichever thread and state evaluated the circles before it:
// the slope's grid, and the two-layer slope with its exit wedge, with and
// without pore-water pressure, for both combinations.
TEST(GleitkreisWerte, FourThreadsGiveEveryCircleTheValueOfOne) {
  {
    gleitkreis_bench::Boeschung b;
    EXPECT_EQ(Abweichungen(Werte(&b.lauf, 0, gleitkreis_bench::RASTER, 4),
                           Werte(&b.lauf, 0, gleitkreis_bench::RASTER, 1), "Boeschung"),
              0);
  }
  for (int poren : {0, 1})
    for (int c : {0, 1}) {
      Zweischichtig b;
      b.lauf.porenwasserdruck = poren;
      const std::string fall = "Zweischichtig, Porenwasserdruck " + std::to_string(poren) + ", LK " +
                               std::to_string(c + 1);
      EXPECT_EQ(Abweichungen(Werte(&b.lauf, c, ZWEISCHICHTIG, 4), Werte(&b.lauf, c, ZWEISCHICHTIG, 1),
                             fall.c_str()),
                0);
    }
}

// A circle that leaves a wedge only 5 mm high at its exit end (centre
// (10, z), radius 10, the wedge's vertical at y = 5 where the circle lies
// 5 mm under the plain) has no wedge: its value is the same first in a run
// and after a circle with a wedge 1.66 m high (centre (10, -7)), and the
// same as without the exit wedge at all.
TEST(GleitkreisWerte, AWedgeOfMillimetresTakesNothingFromTheCircleBefore) {
  const double zm = 0.005 - 10.0 * std::sqrt(0.75);
  auto wert = [&](bool davor, int austritt) {
    gleitkreis_bench::Boeschung b;
    b.lauf.erdwiderstand_austritt = austritt;
    Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
    z.Erste_Auswertung = 1;
    z.Letzte_Auswertung = 0;
    if (davor) {
      Calc_Gleitkreis(&b.lauf, 0, 10.0, -7.0, 10.0, nullptr, nullptr);
      EXPECT_NEAR(z.Erdwiderstand_Hoehe, 10.0 * std::sqrt(0.75) - 7.0, 1e-9);
    }
    const double w = Calc_Gleitkreis(&b.lauf, 0, 10.0, zm, 10.0, nullptr, nullptr);
    EXPECT_EQ(z.Erdwiderstand_Hoehe, 0.0);
    Free_Gleitkreis_Zustand();
    return w;
  };
  const double allein = wert(false, 1);
  ASSERT_LT(allein, GLEITKREIS_NICHT_SINNVOLL);
  EXPECT_EQ(Wert_Text(wert(true, 1)), Wert_Text(allein));
  EXPECT_EQ(Wert_Text(wert(false, 0)), Wert_Text(allein));
}

}  // namespace
