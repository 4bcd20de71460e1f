// The search for the worst arrangement of the helping parts against trying
// every arrangement: ratios of the forms the checks have (the eccentricity
// V/|M|, sliding on the characteristic normal force, a bearing capacity
// R/N whose effective width and inclination make it rise and fall with V, a
// settlement and tilt that grow with V and |M|), parts that help and parts
// that hurt, design and characteristic effects in different proportions.
#include "stelvo/wall/anordnung_suche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The parts of a wall: vertical ones (V and its moment about the base's
// centre, b = 4 m) and horizontal ones (H and its moment at a height);
// each part's characteristic effect is its design effect over its factor
// (1.5 for the two parts of the leading action, 1.05 for the accompanying
// ones). Random signs make some parts help and some hurt each ratio.
std::vector<Anteil_Wirkung> Teile(int m, std::uint32_t saat) {
  std::vector<Anteil_Wirkung> w;
  std::uint32_t x = saat;
  const auto zufall = [&x](double lo, double hi) {
    x = x * 1664525u + 1013904223u;
    return lo + (hi - lo) * ((x >> 8) & 0xFFFF) / 65535.0;
  };
  for (int j = 0; j < m; ++j) {
    const double f = j < 2 ? 1.5 : 1.05;
    Anteil_Wirkung a{};
    if (j % 2 == 0) {
      const double v = zufall(5.0, 60.0) * (zufall(0.0, 1.0) < 0.3 ? -1.0 : 1.0);
      const double hebel = zufall(-1.9, 1.9);
      a.d[0] = v, a.d[2] = v * hebel;
    } else {
      const double h = zufall(3.0, 25.0) * (zufall(0.0, 1.0) < 0.4 ? 1.0 : -1.0);
      const double hoehe = zufall(0.2, 4.0);
      a.d[1] = h, a.d[2] = -h * hoehe;
    }
    for (int c = 0; c < 3; ++c) a.k[c] = a.d[c] / f;
    w.push_back(a);
  }
  return w;
}

constexpr double B = 4.0;

// The ratios, each with the loads the wall has with every part kept.
struct Pruefung {
  const char* name;
  double (*quote)(const Sohlfugen_Last&, const Sohlfugen_Last&);
};

double Wirksame_Breite(double V, double M) { return V > 0.0 ? B - 2.0 * std::fabs(M) / V : 0.0; }

const Pruefung PRUEFUNGEN[] = {
    {"Ausmitte", [](const Sohlfugen_Last& s, const Sohlfugen_Last&) {
       return s.V > 0.0 ? B / 3.0 / std::max(std::fabs(s.M_x) / s.V, 1e-9) : 0.0;
     }},
    // Friction on the characteristic normal force, cohesion on the
    // effective width of the characteristic loads, against the design thrust.
    {"Gleiten", [](const Sohlfugen_Last& s, const Sohlfugen_Last& k) {
       const double r = std::max(0.0, k.V) * 0.5 + 5.0 * std::max(0.0, Wirksame_Breite(k.V, k.M_x));
       return s.H_y < 0.0 ? r / -s.H_y : 50.0;
     }},
    // Resistance from the characteristic loads (effective width squared,
    // an inclination factor), the design normal force below.
    {"Grundbruch", [](const Sohlfugen_Last& s, const Sohlfugen_Last& k) {
       const double b = Wirksame_Breite(k.V, k.M_x);
       if (b <= 0.0 || s.V <= 0.0) return 0.0;
       const double i = std::pow(std::max(0.0, 1.0 - std::fabs(k.H_y) / k.V), 2.0);
       return (60.0 * b * b + 300.0 * b) * i / 1.4 / s.V;
     }},
    // Settlement V and tilt |M| of the design loads against limits.
    {"Setzung", [](const Sohlfugen_Last& s, const Sohlfugen_Last&) {
       return 1.0 / std::max({std::max(s.V, 1e-9) / 400.0, std::fabs(s.M_x) / 150.0});
     }},
};

Sohlfugen_Last Mit(double V, double H, double M) {
  Sohlfugen_Last s{};
  s.V = V, s.H_y = H, s.M_x = M;
  return s;
}

}  // namespace

// 7, 9 and 12 parts of five walls each under every ratio: the search finds
// the ratio of trying all 2^m arrangements, an arrangement that has it, and
// computes far fewer ratios than 2^m.
TEST(AnordnungSuche, FindsTheWorstOfEveryArrangement) {
  long gesucht = 0, alle = 0;
  int innen = 0;  // worsts that neither keep nor leave out every part
  for (const Pruefung& p : PRUEFUNGEN)
    for (int m : {7, 9, 12})
      for (std::uint32_t saat = 1; saat <= 5; ++saat) {
        SCOPED_TRACE(std::string(p.name) + " m " + std::to_string(m) + " saat " + std::to_string(saat));
        const std::vector<Anteil_Wirkung> w = Teile(m, saat * 7919u + static_cast<std::uint32_t>(m));
        const Sohlfugen_Last mit = Mit(380.0, -70.0, 40.0), mit_char = Mit(290.0, -50.0, 30.0);
        const Anordnung_Bewertung quote = p.quote;
        const Anordnung_Ergebnis a = Schlechteste_Anordnung_Alle(mit, mit_char, w, quote);
        const Anordnung_Ergebnis s = Schlechteste_Anordnung(mit, mit_char, w, quote);
        EXPECT_NEAR(s.quote, a.quote, 1e-12);
        Sohlfugen_Last l, lk;
        Anordnung_Lasten(mit, mit_char, w, s.ohne, &l, &lk);
        EXPECT_NEAR(p.quote(l, lk), s.quote, 1e-12);
        gesucht += s.bewertungen, alle += a.bewertungen;
        const long aus = std::count(a.ohne.begin(), a.ohne.end(), 1);
        innen += aus > 0 && aus < m;
      }
  EXPECT_GT(innen, 20);
  EXPECT_LT(gesucht * 4, alle) << gesucht << " of " << alle;
}

// Nothing worse than every part kept: none is left out, and so with no parts.
TEST(AnordnungSuche, KeepsEveryPartWhereNothingIsWorse) {
  const Anordnung_Bewertung fest = [](const Sohlfugen_Last&, const Sohlfugen_Last&) { return 1.0; };
  const Anordnung_Ergebnis r = Schlechteste_Anordnung(Mit(100, 0, 0), Mit(100, 0, 0), Teile(9, 3), fest);
  EXPECT_EQ(r.ohne, Anordnung(9, 0));
  EXPECT_EQ(r.quote, 1.0);
  const Anordnung_Ergebnis leer = Schlechteste_Anordnung(Mit(100, 0, 0), Mit(100, 0, 0), {}, fest);
  EXPECT_TRUE(leer.ohne.empty());
  EXPECT_EQ(leer.bewertungen, 1);
}
