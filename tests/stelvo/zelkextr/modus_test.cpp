// Calculation modes against the parabola-rectangle diagram worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "stelvo/zelkextr/xmasque_bau.h"
#include "stelvo/zelkextr/xmasque_modus.h"
#include "stelvo/zelkextr/xmasque_prepare.h"
#include "tests/stelvo/zelkextr/bau.h"

namespace {

// Rectangle b = 0.30, h = 0.50 with its corner at (Y0, Z0), so that the
// reference point (the centroid) lies away from the origin; one bar
// As = 10 cm2 at 0.05 above the bottom (d = 0.45). Concrete "B25"
// (fcd = 17500 kN/m2, parabola to -2, limit -3.5 per mille, no tension),
// steel "BSt 500 SA" (fyd = 500000 kN/m2 from 2.5 per mille).
constexpr double Y0 = 1.0, Z0 = 2.0, B = 0.30, H = 0.50, D = 0.45, AS = 0.001;
constexpr double FCD = 17500.0, FYD = 500000.0;
constexpr double YS = Y0 + B / 2, ZS = Z0 + H / 2;

// Parabola-rectangle block with the edge strain ec (per mille, ec >= 2) over
// the depth x: fullness alpha and distance ka of the force from the edge over
// x, integrated by hand (sigma/fcd = e - e^2/4 up to e = 2, then 1).
struct Block {
  double alpha, ka;
};
Block Parabel_Rechteck(double ec) {
  const double a = std::fmin(2.0 / ec, 1.0);  // parabola part over x
  // With u the distance from the neutral axis over x and e = ec*u:
  const double F = ec * a * a / 2 - ec * ec * a * a * a / 12 + (1 - a);
  const double S = ec * a * a * a / 3 - ec * ec * a * a * a * a / 16 + (1 - a * a) / 2;
  return {F, 1.0 - S / F};
}

struct Rechteckquerschnitt {
  Querschnitt* qs;
  Rechteckquerschnitt() {
    const double y[] = {Y0, Y0 + B, Y0 + B, Y0}, z[] = {Z0, Z0, Z0 + H, Z0 + H};
    const double sy[] = {YS}, sz[] = {Z0 + H - D}, a[] = {AS};
    qs = Build_Querschnitt(1, 4, y, z, 1, sy, sz, a, Find_Standard_Spannungsdehnungslinie("B25"),
                           Find_Standard_Spannungsdehnungslinie("BSt 500 SA"));
  }
  ~Rechteckquerschnitt() {
    // Leaves the module as it starts: no section, forces about the reference point.
    Aktuell(1);
    Clear_Aktueller_Querschnitt();
    Destroy_Querschnitt(qs);
  }
  // koordinaten: 0 forces about the origin, 1 about the reference point.
  void Aktuell(int koordinaten) { Set_Aktueller_Querschnitt(nullptr, nullptr, nullptr, qs, koordinaten, 1); }
};

bool Alles_Null(const Querschnitt_Ergebnis& r) {
  static const Querschnitt_Ergebnis null{};
  return std::memcmp(&r, &null, sizeof r) == 0;
}

// Compression at the top edge, tension in the bar: strains ec (< 0) and es.
struct Handrechnung {
  double x, C, T, zc;  // depth, compression force (< 0), bar force, z of C
  Handrechnung(double ec, double es) {
    x = -ec / (es - ec) * D;
    const Block b = Parabel_Rechteck(-ec);
    C = -b.alpha * B * x * FCD;
    const double sigma_s = std::fmin(es / 2.5, 1.0) * FYD;
    T = AS * sigma_s;
    zc = Z0 + H - b.ka * x;
  }
  double N() const { return C + T; }
  double My_ref() const { return C * (zc - ZS) + T * (Z0 + H - D - ZS); }  // about the reference point
};

TEST(Modus, HandblockStimmtMitDerNorm) {
  // The published values of the full block at -3.5 per mille: 17/21 and 0.416.
  const Block b = Parabel_Rechteck(3.5);
  EXPECT_NEAR(b.alpha, 17.0 / 21.0, 1e-12);
  EXPECT_NEAR(b.ka, 0.416, 5e-4);
}

TEST(Modus, Hebelarm) {
  Rechteckquerschnitt r;
  r.Aktuell(0);
  // Growing strain towards -z: the top edge at -3.5, the bar at 5 per mille.
  const Modus_Eingabe e{{-90.0, -3.5, 5.0, 0.0, 0.0, 0.0}};
  Querschnitt_Ergebnis out;
  ASSERT_EQ(Calc_Querschnitt_Modus(5, &e, &out), 1);
  const Handrechnung h(-3.5, 5.0);
  EXPECT_NEAR(out.R_N, h.T, 1e-6 * h.T);                   // tension force
  EXPECT_NEAR(out.R_Mz, Z0 + H - D, 1e-9);                 // its z
  EXPECT_NEAR(out.lambda, h.C, 1e-6 * std::fabs(h.C));     // compression force
  EXPECT_NEAR(out.winkel, h.zc, 1e-6);                     // its z
  const double z = D - Parabel_Rechteck(3.5).ka * h.x;
  EXPECT_NEAR(out.nl_winkel, z, 1e-6);  // lever arm d - 0.416 x
  EXPECT_NEAR(out.nl_y, h.x, 1e-6);     // compression depth
  EXPECT_NEAR(out.nl_z, D, 1e-9);       // effective depth
  EXPECT_EQ(out.arbeit, 0.0);
  EXPECT_EQ(out.eps_s_min, 0.0);
  EXPECT_EQ(out.eps_c_min, 0.0);
  EXPECT_EQ(out.eps_c_max, 0.0);
}

TEST(Modus, ZweiDehnungenAnDenGewaehltenFasern) {
  Rechteckquerschnitt r;
  r.Aktuell(0);
  struct Fall {
    double viertes, eps_b;
  } faelle[] = {{0.0, 5.0}, {1.0, 1.0}};
  for (const Fall& f : faelle) {
    const Modus_Eingabe e{{-90.0, -3.5, f.eps_b, f.viertes, 0.0, 0.0}};
    Querschnitt_Ergebnis out;
    ASSERT_EQ(Calc_Querschnitt_Modus(1, &e, &out), 1) << f.viertes;
    EXPECT_NEAR(out.eps_c_min, -3.5, 1e-9);
    if (f.viertes == 1.0) {
      EXPECT_NEAR(out.eps_c_max, f.eps_b, 1e-9);  // the bottom edge
      EXPECT_NEAR(out.eps_s_max, -3.5 + 4.5 / 5.0 * (f.eps_b + 3.5), 1e-9);
    } else {
      EXPECT_NEAR(out.eps_s_max, f.eps_b, 1e-9);  // the bar
      const Handrechnung h(-3.5, f.eps_b);
      EXPECT_NEAR(out.R_N, h.N(), 1e-6 * std::fabs(h.C));
      EXPECT_NEAR(out.R_My, h.My_ref(), 1e-6 * std::fabs(h.C));
      EXPECT_NEAR(out.R_Mz, 0.0, 1e-6);
      EXPECT_NEAR(out.nl_winkel, 0.0, 1e-9);
      EXPECT_NEAR(out.nl_z, Z0 + H - h.x, 1e-9);
      // Points: the four corners in order, then the bar.
      EXPECT_NEAR(out.eps[0], f.eps_b + (f.eps_b + 3.5) / D * (H - D), 1e-9);
      EXPECT_NEAR(out.eps[2], -3.5, 1e-9);
      EXPECT_NEAR(out.sigma[2], -FCD, 1e-6);
      EXPECT_NEAR(out.eps[4], f.eps_b, 1e-9);
      EXPECT_NEAR(out.sigma[4], FYD, 1e-6);
      EXPECT_EQ(out.eps[5], 0.0);
    }
    EXPECT_NEAR(out.winkel, -90.0, 1e-9);
    EXPECT_NEAR(out.ys, YS, 1e-12);
    EXPECT_NEAR(out.zs, ZS, 1e-12);
  }
}

TEST(Modus, SchnittgroessenInBeidenKoordinatenarten) {
  // Forces of the plane with -2 at the top edge and 2 per mille in the bar.
  const Handrechnung h(-2.0, 2.0);
  for (int koordinaten : {0, 1}) {
    Rechteckquerschnitt r;
    r.Aktuell(koordinaten);
    const double My = koordinaten ? h.My_ref() : h.My_ref() + ZS * h.N();
    const double Mz = koordinaten ? 0.0 : -YS * h.N();
    const Modus_Eingabe e{{h.N(), My, Mz, 0.0, 0.0, 0.0}};
    Querschnitt_Ergebnis out;
    ASSERT_EQ(Calc_Querschnitt_Modus(2, &e, &out), 1) << koordinaten;
    EXPECT_NEAR(out.N, h.N(), 1e-9);
    EXPECT_NEAR(out.My, h.My_ref(), 1e-6);
    EXPECT_NEAR(out.Mz, 0.0, 1e-6);
    EXPECT_NEAR(out.eps_c_min, -2.0, 1e-4);
    EXPECT_NEAR(out.eps_s_max, 2.0, 1e-4);
    EXPECT_NEAR(out.R_N, h.N(), 1e-4 * std::fabs(h.C));
    EXPECT_NEAR(out.R_My, h.My_ref(), 1e-4 * std::fabs(h.C));
    EXPECT_EQ(out.lambda, 0.0);
  }
}

TEST(Modus, Traglast) {
  // Bending alone: the bar yields, the concrete fails at -3.5 per mille.
  const Block b = Parabel_Rechteck(3.5);
  const double T = AS * FYD, x = T / (b.alpha * B * FCD), Mu = T * (D - b.ka * x);
  ASSERT_GT(3.5 * (D - x) / x, 2.5);
  Rechteckquerschnitt r;
  r.Aktuell(0);
  const double M = -100.0;  // compression at the top
  const Modus_Eingabe e{{0.0, M, 0.0, 0.0, 0.0, 0.0}};
  Querschnitt_Ergebnis out;
  ASSERT_EQ(Calc_Querschnitt_Modus(3, &e, &out), 1);
  EXPECT_NEAR(out.lambda, Mu / 100.0, 1e-4 * Mu / 100.0);
  EXPECT_NEAR(out.R_N, 0.0, 1e-3);
  EXPECT_NEAR(out.R_My, M, 1e-3);
  EXPECT_NEAR(out.eps_c_min, -3.5, 1e-4);
  EXPECT_NEAR(out.eps_s_max, 3.5 * (D - x) / x, 1e-3);
}

TEST(Modus, UnbekannteModiUndKeinQuerschnitt) {
  Rechteckquerschnitt r;
  const Modus_Eingabe e{{-90.0, -3.5, 5.0, 0.0, 0.0, 0.0}};
  Querschnitt_Ergebnis out;
  Clear_Aktueller_Querschnitt();
  EXPECT_EQ(Calc_Querschnitt_Modus(1, &e, &out), 0);
  EXPECT_TRUE(Alles_Null(out));
  r.Aktuell(0);
  for (int modus : {0, 6, -1}) {
    std::memset(&out, 0x5a, sizeof out);
    EXPECT_EQ(Calc_Querschnitt_Modus(modus, &e, &out), 0) << modus;
    EXPECT_TRUE(Alles_Null(out)) << modus;
  }
  // A compression far beyond what the section carries: mode 2 fails with a zero record.
  const Modus_Eingabe zuviel{{-10.0 * FCD * B * H, 0.0, 0.0, 0.0, 0.0, 0.0}};
  std::memset(&out, 0x5a, sizeof out);
  EXPECT_EQ(Calc_Querschnitt_Modus(2, &zuviel, &out), 0);
  EXPECT_TRUE(Alles_Null(out));
}

TEST(Modus, KreisGibtZweiunddreissigPunkte) {
  Bau bau;
  Spannungsdehnungslinie* l = bau.Linie("B25");
  bau.Rechteck(l, 0.0, 0.0, 1.0, 1.0);
  bau.Kreisflaeche(l, 3.0, 0.0, 0.5);
  const Dehnungsebene e{0.0, 0.0, 1.0, 0.0};  // strain = y
  Querschnitt_Ergebnis out{};
  ASSERT_EQ(Fill_Punktspannungen(bau.qs, &e, &out), 1);
  const double d = 2 * std::numbers::pi / 32, r = 0.5 * std::sqrt(d / std::sin(d));
  for (int i = 0; i < 32; ++i) EXPECT_NEAR(out.eps[4 + i], 3.0 + r * std::cos(i * d), 1e-12) << i;
  EXPECT_EQ(out.eps[36], 0.0);
}

TEST(Modus, HoechstensZweihundertsechsundfuenfzigPunkte) {
  constexpr int n = 300;
  std::vector<double> y(n), z(n);
  for (int i = 0; i < n; ++i) {
    y[i] = std::cos(2 * std::numbers::pi * i / n);
    z[i] = std::sin(2 * std::numbers::pi * i / n);
  }
  Querschnitt* qs = Build_Querschnitt(1, n, y.data(), z.data(), 0, nullptr, nullptr, nullptr,
                                      Find_Standard_Spannungsdehnungslinie("B25"), nullptr);
  ASSERT_NE(qs, nullptr);
  const Dehnungsebene e{0.0, 0.0, 1.0, 0.0};
  Querschnitt_Ergebnis out{};
  EXPECT_EQ(Fill_Punktspannungen(qs, &e, &out), 1);
  EXPECT_NEAR(out.eps[255], y[255], 1e-12);
  EXPECT_EQ(out.reserve[0], 0);
  EXPECT_EQ(out.reserve[1], 0);
  Destroy_Querschnitt(qs);
}

TEST(Modus, Extremfasern) {
  Bau bau;
  Spannungsdehnungslinie* b = bau.Linie("B25");
  Spannungsdehnungslinie* s = bau.Linie("BSt 500 SA");
  Querschnitt_Ergebnis out{};
  const Dehnungsebene y_dehnung{0.0, 0.0, 1.0, 0.0};  // strain = y
  ASSERT_EQ(Find_Extremfasern(bau.qs, &y_dehnung, &out), 1);  // no groups
  EXPECT_EQ(out.arbeit, 1e10);
  EXPECT_EQ(out.eps_s_min, 1e10);
  EXPECT_EQ(out.eps_c_min, 0.0);
  EXPECT_EQ(out.eps_c_max, 0.0);
  bau.Rechteck(b, -1.0, 0.0, 1.0, 1.0);
  bau.Staebe(s, {{0.5, 0.2, 1e-4}, {0.8, 0.3, 1e-4}});
  struct Fall {
    double eps0;
    double p1y, p1z, p2y, p2z;
  } faelle[] = {
      {0.0, -1.0, 0.0, 0.8, 0.3},    // both in their zones
      {2.0, 0.0, 0.0, 0.8, 0.3},     // all in tension: only the largest
      {-2.0, -1.0, 0.0, 0.0, 0.0},   // all compressed: only the smallest
  };
  for (const Fall& f : faelle) {
    const Dehnungsebene e{0.0, f.eps0, 1.0, 0.0};
    out.arbeit = out.eps_s_min = out.eps_c_min = out.eps_c_max = 7.0;
    ASSERT_EQ(Find_Extremfasern(bau.qs, &e, &out), 1);
    EXPECT_EQ(out.arbeit, f.p1y) << f.eps0;
    EXPECT_EQ(out.eps_s_min, f.p1z) << f.eps0;
    EXPECT_EQ(out.eps_c_min, f.p2y) << f.eps0;
    EXPECT_EQ(out.eps_c_max, f.p2z) << f.eps0;
  }
}

}  // namespace
