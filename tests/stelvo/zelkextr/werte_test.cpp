// Section values against values worked by hand: rectangles, a T-section, a
// polygon with an eccentric hole, a circle with a hole, turned rectangles,
// the levels, the selection mask, It and the mean line pre-strain.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_werte.h"
#include "tests/stelvo/zelkextr/bau.h"

namespace {

constexpr double PI = std::numbers::pi;

// Moments of a rectangle [y1, y2] x [z1, z2] about the origin, by hand.
struct Momente {
  double A, Sy, Sz, Iyy, Izz, Iyz;  // Sy = int z, Sz = int y
  Momente operator-(const Momente& o) const {
    return {A - o.A, Sy - o.Sy, Sz - o.Sz, Iyy - o.Iyy, Izz - o.Izz, Iyz - o.Iyz};
  }
  Momente operator+(const Momente& o) const {
    return {A + o.A, Sy + o.Sy, Sz + o.Sz, Iyy + o.Iyy, Izz + o.Izz, Iyz + o.Iyz};
  }
};
Momente Rechteck(double y1, double z1, double y2, double z2) {
  const double b = y2 - y1, h = z2 - z1;
  return {b * h,
          b * (z2 * z2 - z1 * z1) / 2,
          h * (y2 * y2 - y1 * y1) / 2,
          b * (z2 * z2 * z2 - z1 * z1 * z1) / 3,
          h * (y2 * y2 * y2 - y1 * y1 * y1) / 3,
          (y2 * y2 - y1 * y1) * (z2 * z2 - z1 * z1) / 4};
}

// The expected record: centroid, and the principal values from Mohr's circle.
Querschnittswerte Erwartet(const Momente& m) {
  Querschnittswerte w{};
  w.A = m.A;
  w.ys = m.Sz / m.A;
  w.zs = m.Sy / m.A;
  w.Iyy = m.Iyy;
  w.Izz = m.Izz;
  w.Iyz = m.Iyz;
  const double Iy = m.Iyy - m.A * w.zs * w.zs, Iz = m.Izz - m.A * w.ys * w.ys, Iyz = m.Iyz - m.A * w.ys * w.zs;
  const double mitte = (Iy + Iz) / 2, radius = std::hypot((Iy - Iz) / 2, Iyz);
  w.phi = std::fabs(Iyz) < 1e-14 ? 0.0 : 0.5 * std::atan(-2 * Iyz / (Iy - Iz));  // within 45 degrees of y
  // I1 = int z'^2 dA about the axis at phi, z' = z cos phi - y sin phi.
  const double c = std::cos(w.phi), s = std::sin(w.phi);
  w.I1 = Iy * c * c + Iz * s * s - Iyz * 2 * s * c;
  w.I2 = 2 * mitte - w.I1;
  EXPECT_NEAR(std::fabs(w.I1 - mitte), radius, 1e-12 * radius + 1e-15);
  return w;
}

void Vergleiche(const Querschnittswerte& ist, const Querschnittswerte& soll) {
  const double* a = &ist.A;
  const double* b = &soll.A;
  const char* namen[] = {"A", "ys", "zs", "Iyy", "Izz", "Iyz", "I1", "I2", "phi", "It"};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(a[i], b[i], 1e-12 * (std::fabs(b[i]) + 1e-3)) << namen[i];
}

TEST(Querschnittswerte, WorkedByHand) {
  struct Fall {
    const char* name;
    void (*bau)(Bau&, Spannungsdehnungslinie*);
    Momente m;
  } faelle[] = {
      {"centred rectangle", [](Bau& b, Spannungsdehnungslinie* l) { b.Rechteck(l, -0.15, -0.25, 0.15, 0.25); },
       Rechteck(-0.15, -0.25, 0.15, 0.25)},
      // Flange 1.0 x 0.2 on a web 0.3 x 0.6, one outline.
      {"T-section",
       [](Bau& b, Spannungsdehnungslinie* l) {
         b.Polygon(l, {{-0.15, 0}, {0.15, 0}, {0.15, 0.6}, {0.5, 0.6}, {0.5, 0.8}, {-0.5, 0.8}, {-0.5, 0.6},
                       {-0.15, 0.6}});
       },
       Rechteck(-0.15, 0, 0.15, 0.6) + Rechteck(-0.5, 0.6, 0.5, 0.8)},
      // Outer loop counter-clockwise, the hole clockwise in the same group.
      {"eccentric hole",
       [](Bau& b, Spannungsdehnungslinie* l) {
         Querschnittsgruppe* g = b.Rechteck(l, 0, 0, 4, 2);
         b.Schleife(g, {{1, 0.25}, {1, 1.0}, {2, 1.0}, {2, 0.25}});
       },
       Rechteck(0, 0, 4, 2) - Rechteck(1, 0.25, 2, 1.0)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Bau b;
    f.bau(b, b.Linie("B25"));
    Querschnittswerte w;
    ASSERT_EQ(Calc_Querschnittswerte(b.qs, QS_ALLE, 0, &w), 1);
    Vergleiche(w, Erwartet(f.m));
  }
}

TEST(Querschnittswerte, CircleWithConcentricHole) {
  Bau b;
  Spannungsdehnungslinie* l = b.Linie("B25");
  b.Kreisflaeche(l, 1.0, 2.0, 0.5);
  b.Kreisflaeche(l, 1.0, 2.0, -0.3);
  const double A = PI * (0.25 - 0.09), I = PI * (0.0625 - 0.0081) / 4;
  Querschnittswerte w;
  ASSERT_EQ(Calc_Querschnittswerte(b.qs, QS_ALLE, 2, &w), 1);
  Vergleiche(w, Querschnittswerte{A, 1.0, 2.0, I + 4 * A, I + A, 2 * A, I, I, 0.0, 0.0});
}

TEST(Querschnittswerte, TurnedRectangles) {
  // Width 1 along y and height 2 along z, turned about its centre (3, 1).
  for (auto [grad, I1, I2, phi] : {std::tuple{30.0, 2.0 / 3, 1.0 / 6, PI / 6}, {60.0, 1.0 / 6, 2.0 / 3, -PI / 6}}) {
    SCOPED_TRACE(grad);
    const double c = std::cos(grad * PI / 180), s = std::sin(grad * PI / 180);
    auto ecke = [&](double u, double v) { return std::pair{3 + c * u - s * v, 1 + s * u + c * v}; };
    Bau b;
    b.Polygon(b.Linie("B25"), {ecke(-0.5, -1), ecke(0.5, -1), ecke(0.5, 1), ecke(-0.5, 1)});
    Querschnittswerte w;
    ASSERT_EQ(Calc_Querschnittswerte(b.qs, QS_ALLE, 2, &w), 1);
    EXPECT_NEAR(w.A, 2.0, 1e-12);
    EXPECT_NEAR(w.ys, 3.0, 1e-12);
    EXPECT_NEAR(w.zs, 1.0, 1e-12);
    EXPECT_NEAR(w.I1, I1, 1e-12);
    EXPECT_NEAR(w.I2, I2, 1e-12);
    EXPECT_NEAR(w.phi, phi, 1e-12);
  }
}

TEST(Querschnittswerte, LevelsMaskAndIt) {
  Bau b;
  Querschnittsgruppe* beton = b.Rechteck(b.Linie("B25"), 0, 0, 1, 2);
  Querschnittsgruppe* stahl = b.Staebe(b.Linie("BSt 500 SA"), {{0.5, 0.1, 0.01}});
  Set_Kontext_Flags(KONTEXT_GRUPPEN_VORDEHNUNG);
  const Vordehnungsebene v{1.0, 2.0, 0.5, VORDEHNUNG_AKTIV};
  Set_Gruppe_Vordehnung(beton, &v);
  // int (1 + 2y + z/2)^2 dA over [0,1] x [0,2] = 2 + 8/3 + 2/3 + 4 + 2 + 2.
  const double It = 10.0 + 10.0 / 3.0;
  const Momente m = Rechteck(0, 0, 1, 2);
  Querschnittswerte w;
  ASSERT_EQ(Calc_Querschnittswerte(b.qs, QS_BETON, 1, &w), 1);
  Vergleiche(w, Querschnittswerte{2.0, 0.5, 1.0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_EQ(Calc_Querschnittswerte(b.qs, QS_BETON, 2, &w), 1);
  Querschnittswerte soll = Erwartet(m);
  Vergleiche(w, soll);
  ASSERT_EQ(Calc_Querschnittswerte(b.qs, QS_BETON, 3, &w), 1);
  soll.It = It;
  Vergleiche(w, soll);
  // The same It with the reference system moved and turned.
  Set_Bezugssystem(b.qs, 0.3, -0.2, 0.4, 0);
  ASSERT_EQ(Calc_Querschnittswerte(b.qs, QS_BETON, 0, &w), 1);
  EXPECT_NEAR(w.It, It, 1e-12 * It);
  EXPECT_NEAR(w.A, 2.0, 1e-12);
  Set_Bezugssystem(b.qs, 0, 0, 0, 0);

  // Fixed steel only, and masks that select nothing.
  ASSERT_EQ(Calc_Querschnittswerte(b.qs, QS_BEWEHRUNG_FEST, 0, &w), 1);
  EXPECT_NEAR(w.A, 0.01, 1e-15);
  EXPECT_NEAR(w.Izz, 0.0025, 1e-15);
  for (int maske : {0, QS_BEWEHRUNG_VARIABEL, QS_SONSTIGE}) {
    SCOPED_TRACE(maske);
    ASSERT_EQ(Calc_Querschnittswerte(b.qs, maske, 0, &w), 1);
    Vergleiche(w, Querschnittswerte{});
  }
  const Gruppen_Variabel null{0, 0.0};
  Gruppen_Variabel alt;
  Swap_Gruppen_Variabel(&alt, stahl, &null);  // a factor of 0 skips the group
  ASSERT_EQ(Calc_Querschnittswerte(b.qs, QS_BEWEHRUNG_FEST, 0, &w), 1);
  EXPECT_EQ(w.A, 0.0);
  // An unknown kind fails; the output is still completed.
  stahl->art = 7;
  Swap_Gruppen_Variabel(&alt, stahl, &alt);
  EXPECT_EQ(Calc_Querschnittswerte(b.qs, QS_ALLE, 1, &w), 0);
  EXPECT_NEAR(w.A, 2.0, 1e-12);
  stahl->art = Punktgruppe;
  EXPECT_EQ(Calc_Querschnittswerte(nullptr, QS_ALLE, 1, &w), 0);
  EXPECT_EQ(Calc_Querschnittswerte(b.qs, QS_ALLE, 1, nullptr), 0);
}

TEST(Querschnittswerte, MeanLinePreStrain) {
  Bau b;
  Spannungsdehnungslinie* l = b.Linie("B25");
  Gesetzwerte werte = l->werte;
  werte.epsV = 1.0;
  werte.kappaV = 0.5;
  Set_Spannungsdehnungslinie_Werte(b.qs, l, &werte);
  b.Rechteck(l, 0, 0, 1, 2);
  b.Staebe(b.Linie("BSt 500 SA"), {{0.5, 0.5, 0.0}});  // no area, no pre-strain: weight 0
  // Stress 1 + 0.5 y over [0,1] x [0,2]: Sn = 2.5, Sy = int (1 + y/2) z = 2.5,
  // Sz = -int (1 + y/2) y = -4/3; the weight W = 2.
  Dehnungsebene e;
  ASSERT_EQ(Calc_Mittlere_Vordehnung(b.qs, QS_ALLE, &e), 1);
  EXPECT_NEAR(e.eps0, 1.25, 1e-12);
  EXPECT_NEAR(e.kappa, std::hypot(1.25, 2.0 / 3.0), 1e-12);
  EXPECT_NEAR(e.alpha, std::atan2(1.25, 2.0 / 3.0), 1e-12);
  EXPECT_EQ(e.t, 0.0);
  ASSERT_EQ(Calc_Mittlere_Vordehnung(b.qs, QS_BEWEHRUNG_VARIABEL, &e), 1);
  EXPECT_EQ(e.eps0, 0.0);
  EXPECT_EQ(e.kappa, 0.0);
  EXPECT_EQ(Calc_Mittlere_Vordehnung(nullptr, QS_ALLE, &e), 0);
}

}  // namespace
