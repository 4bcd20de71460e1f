// Earth pressure of surcharges: the band of strip, block and narrow-strip
// loads with their shapes and limits, clipping to the wall, redistribution,
// horizontal loads (also without vertical load), and the per-layer sections
// with their coefficients, against values worked from the stated equations.
#include "stelvo/boden/erddruck_auflast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/runtime/angles.h"
#include "probekeil.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/core/alloc.h"

namespace {

// phi 30, delta 20, alpha 0, beta 0, worked by hand from the equations:
constexpr double KAGH = 0.27938363767335755;   // plane slip surface, active
constexpr double KAHH60 = 0.47709444706933557;  // cos 20 sin 30 / cos 10 (slip plane 60)
constexpr double KH60 = 0.8263518223330698;     // cos 20 cos 30 / cos 10
constexpr double TAN20 = 0.36397023426620234;
constexpr double TAN30 = 0.57735026918962573;
constexpr double TAN60 = 1.7320508075688772;

// One surcharge on a profile of the given layer thicknesses (phi 30), wall
// from 0 to z_fuss; slip planes without wall friction (60 degrees active).
struct Lastfall {
  Erddruck_Profil profil{};
  Erddruck_Vorgaben vorgaben{};
  Erddruck_Abschnitt *a = nullptr;
  int n = 0;
  Lastfall(double x_anfang, double x_ende, double q, std::vector<double> dicken = {4, 6}, double z_fuss = 10) {
    Create_Erddruck_Profil(&profil, 1, 0, static_cast<int>(dicken.size()), nullptr);
    for (size_t i = 0; i < dicken.size(); ++i) profil.schichten[i].dicke = dicken[i];
    profil.gleitflaeche_ohne_delta = 1;
    Erddruck_Auflast &s = profil.auflasten[0];
    s.x_anfang = x_anfang;
    s.x_ende = x_ende;
    s.wert_4 = q;
    Init_Erddruck_Vorgaben(&vorgaben, nullptr);
    vorgaben.z_fuss = z_fuss;
  }
  Erddruck_Auflast &S() { return profil.auflasten[0]; }
  int Rechne(int side = 1) {
    Freigeben();
    n = Calc_Erddruck_Auflast(side, 0, &profil, &vorgaben, &a);
    return n;
  }
  double Flaeche(double Erddruck_Abschnitt::*o, double Erddruck_Abschnitt::*u) const {
    double f = 0.0;
    for (int i = 0; i < n; ++i) f += (a[i].*o + a[i].*u) / 2.0 * (a[i].z_unten - a[i].z_oben);
    return f;
  }
  void Alles_Endlich() const {
    for (int i = 0; i < n; ++i)
      for (double Erddruck_Abschnitt::*o : ERDDRUCK_ORDINATEN) EXPECT_TRUE(std::isfinite(a[i].*o)) << i;
  }
  void Lueckenlos() const {
    for (int i = 1; i < n; ++i) EXPECT_DOUBLE_EQ(a[i - 1].z_unten, a[i].z_oben) << i;
  }
  void Freigeben() {
    for (int i = 0; i < n; ++i) Free_Erddruck_Abschnitt(&a[i]);
    Free_And_Null(&a);
    n = 0;
  }
  ~Lastfall() {
    Freigeben();
    Free_Erddruck_Profil(&profil);
  }
};

}  // namespace

TEST(ErddruckAuflast, LoadsWithoutEffect) {
  struct Fall {
    const char *name;
    double x_a, x_e, q, H;
    int art;
    double z_last;
  };
  const Fall faelle[] = {
      {"no load at all", 1, 3, 0, 0, 0, 0},
      {"vanishing load", 1, 3, 0.004, -5, 0, 0},
      {"strip without width", 2, 2, 10, 0, 0, 0},
      {"far edge before near edge", 3, 2, 10, 0, 0, 0},
      {"level below the wall foot", -1, -1, 10, 0, -1, 12},
  };
  for (const Fall &f : faelle) {
    Lastfall l(f.x_a, f.x_e, f.q);
    l.S().wert_5 = f.H;
    l.S().art = f.art;
    l.S().z_last = f.z_last;
    l.a = static_cast<Erddruck_Abschnitt *>(Alloc_Block(nullptr, static_cast<int>(sizeof(Erddruck_Abschnitt)), 1));
    EXPECT_EQ(0, Calc_Erddruck_Auflast(1, 0, &l.profil, &l.vorgaben, &l.a)) << f.name;
    EXPECT_EQ(nullptr, l.a) << f.name;
  }
  Lastfall l(1, 3, 10);
  EXPECT_EQ(0, Calc_Erddruck_Auflast(1, 1, &l.profil, &l.vorgaben, &l.a));  // no such surcharge
}

TEST(ErddruckAuflast, WideStripFromTheWall) {
  // 0..100 m on the level surface, shape 0: from the profile top (mode 1)
  // the full load down to the wall foot; kind 1 with the limit coefficient.
  Lastfall l(0, 100, 10, {10});
  l.profil.gleitflaeche_ohne_delta = 0;
  ASSERT_EQ(1, l.Rechne());
  const Erddruck_Abschnitt &s = l.a[0];
  EXPECT_EQ(0, s.schicht);
  EXPECT_EQ(0.0, s.z_oben);
  EXPECT_EQ(10.0, s.z_unten);
  EXPECT_DOUBLE_EQ(10.0, s.sigma_oben);
  EXPECT_DOUBLE_EQ(10.0, s.sigma_b_unten);
  EXPECT_DOUBLE_EQ(KAGH, s.k_q_grenz);
  EXPECT_DOUBLE_EQ(KAGH, s.k_q_cal);
  EXPECT_DOUBLE_EQ(KAGH, s.k_q_0);  // at-rest 0.5 bounded by the limit
  EXPECT_DOUBLE_EQ(10.0 * KAGH, s.e_q_oben);
  EXPECT_DOUBLE_EQ(10.0 * KAGH, s.e_h_unten);
  EXPECT_DOUBLE_EQ(10.0 * KAGH * TAN20, s.e_v_oben);
  EXPECT_EQ(0.0, s.e_hl_oben);
  EXPECT_EQ(1.0, s.l_g_oben);
  EXPECT_EQ(0.0, s.l_c_oben);
  EXPECT_EQ(-1e100, s.e_schmal_g);
  EXPECT_DOUBLE_EQ(5.0, s.z_resultierende);
  EXPECT_EQ(20.0, s.delta);
  // Texts 0 and 1: the soil-weight and at-rest equations moved into the
  // surcharge slots.
  ASSERT_NE(nullptr, s.quellen[0]);
  EXPECT_NE(nullptr, std::strstr(s.quellen[0], "Gl.(7)"));
  ASSERT_NE(nullptr, s.quellen[1]);
  EXPECT_NE(nullptr, std::strstr(s.quellen[1], "Gl.(52)"));
  EXPECT_EQ(0, Get_Auflast_Blocklast());

  // Narrow pressure areas 0.5 m wide at 1.5 m clear spacing, per metre: the
  // plane value p (K' a + K b) with K' = 1/3 (no wall friction) is larger
  // and replaces e_q; everything divided by a + b = 2.
  l.vorgaben.breite = 0.5;
  l.vorgaben.lichter_abstand = 1.5;
  ASSERT_EQ(1, l.Rechne());
  EXPECT_NEAR(3.198459094183394, l.a[0].e_q_oben, 1e-14);
  EXPECT_NEAR(3.198459094183394, l.a[0].e_h_unten, 1e-14);
  EXPECT_NEAR(0.2542183201352894, l.a[0].e_qv_unten, 1e-14);
  EXPECT_NEAR(0.0737386051171909, l.a[0].e_schmal_g, 1e-15);
  EXPECT_EQ(1.0, l.a[0].l_g_unten);
}

TEST(ErddruckAuflast, StripWithWallFrictionOnTheSlipPlane) {
  // The default slip plane takes the wall friction (delta 20, phi 30): its
  // angle and the force factor of the wedge come from the trial wedge.
  // Strip 1..3 m, q 10, shape 1: uniform from the near phi line (tan 30) to
  // the far slip-plane line (3 tan theta); kind 3 with the coefficient of
  // the wedge on that plane. The force is flat at its maximum, so the
  // wedge's angle is known to about 1e-7 degrees: hence the tolerance.
  const probekeil::Keil keil{0, 0, 20, 30};
  double theta = 0.0;
  probekeil::Maximum(keil, 1, 0, &theta);
  const double K = probekeil::Faktor(keil, theta);
  const double z1 = TAN30, z4 = 3 * std::tan(Deg_To_Rad(theta)), e = 10.0 * 2 / (z4 - z1);
  Lastfall l(1, 3, 10, {10});
  l.profil.gleitflaeche_ohne_delta = 0;
  l.S().lastbild = 1;
  ASSERT_EQ(1, l.Rechne());
  EXPECT_NEAR(55.983967, theta, 1e-6);  // below the 60 degrees without wall friction
  EXPECT_NEAR(z1, l.a[0].z_oben, 1e-6);
  EXPECT_NEAR(z4, l.a[0].z_unten, 1e-6);
  EXPECT_NEAR(e, l.a[0].sigma_oben, 1e-6);
  EXPECT_NEAR(K, l.a[0].k_q_grenz, 1e-6);
  EXPECT_NEAR(K, l.a[0].k_q_cal, 1e-6);
  EXPECT_NEAR(e * K, l.a[0].e_h_unten, 1e-6);
  EXPECT_NEAR(10.0 * 2 * K, Calc_Erddruck_Horizontalkraft(l.n, l.a), 1e-6);  // the strip's load times K
  EXPECT_NEAR(e * K * TAN20, l.a[0].e_v_oben, 1e-6);
}

TEST(ErddruckAuflast, ShapeSixAcrossTheWallFoot) {
  // The band 0..4 tan 60 reaches below the foot at 5 m: the shape-6 flag,
  // no bound of the at-rest coefficient; from the wall (x_anfang 0) the band
  // becomes shape 0 with kind 2.
  Lastfall l(0, 4, 10, {10}, 5);
  l.S().lastbild = 6;
  ASSERT_EQ(2, l.Rechne());
  EXPECT_EQ(1, Get_Auflast_Lastbild6());
  EXPECT_EQ(0, Get_Auflast_Blocklast());
  EXPECT_EQ(0.0, l.a[0].z_oben);
  EXPECT_NEAR(4 * TAN30, l.a[0].z_unten, 1e-12);
  EXPECT_EQ(5.0, l.a[1].z_unten);
  EXPECT_DOUBLE_EQ(10.0, l.a[0].sigma_oben);
  EXPECT_NEAR(10.0 * (4 * TAN60 - 5) / (4 * TAN60 - 4 * TAN30), l.a[1].sigma_unten, 1e-12);
  EXPECT_NEAR(KAGH, l.a[0].k_q_grenz, 1e-15);
  EXPECT_NEAR(0.5, l.a[0].k_q_0, 1e-15);
  EXPECT_EQ(1, l.profil.k0_begrenzen);  // the caller's profile is not changed
  EXPECT_EQ(6, l.S().lastbild);

  // At a distance it keeps its trapezoid (1 + t) e .. (1 - t) e, t = 1/4.
  Lastfall d(1, 4, 10, {10}, 5);
  d.S().lastbild = 6;
  ASSERT_EQ(1, d.Rechne());
  EXPECT_EQ(1, Get_Auflast_Lastbild6());
  const double z1 = TAN30, z4 = 4 * TAN60, e = 10.0 * 3 / (z4 - z1);
  EXPECT_NEAR(1.25 * e, d.a[0].sigma_oben, 1e-12);
  EXPECT_NEAR(1.25 * e - 0.5 * e * (5 - z1) / (z4 - z1), d.a[0].sigma_unten, 1e-12);
}

TEST(ErddruckAuflast, BlockLoadTriangleAndFactorLimit) {
  // Block 2 m wide from 1 to 3 m: q 40 becomes 40 * 2 / 8 = 10; lines at
  // 30 (phi) and 60 degrees give z1 = tan 30, z2 = z3 = tan 60, z4 = 3 tan 60;
  // the band is a triangle of peak 2 q b / (z4 - z1).
  Lastfall l(1, 3, 40, {10});
  l.S().breite = 2;
  ASSERT_EQ(2, l.Rechne());
  EXPECT_EQ(1, Get_Auflast_Blocklast());
  EXPECT_NEAR(8.0, Calc_Blocklast_Verteilungslaenge(3, 2), 1e-12);
  EXPECT_NEAR(10.0, Calc_Blocklast_Intensitaet(40, 3, 2), 1e-12);
  const double z1 = TAN30, z2 = TAN60, z4 = 3 * TAN60, spitze = 2 * 10 * 2 / (z4 - z1);
  l.Lueckenlos();
  EXPECT_NEAR(z1, l.a[0].z_oben, 1e-12);
  EXPECT_NEAR(z2, l.a[0].z_unten, 1e-12);
  EXPECT_NEAR(z4, l.a[1].z_unten, 1e-12);
  EXPECT_NEAR(0.0, l.a[0].sigma_oben, 1e-12);
  EXPECT_NEAR(spitze, l.a[0].sigma_unten, 1e-12);
  EXPECT_NEAR(0.0, l.a[1].sigma_unten, 1e-12);
  // Active, shape 0, at a distance with the block state: kind 3.
  EXPECT_NEAR(KAHH60, l.a[1].k_q_grenz, 1e-15);
  EXPECT_NEAR(KAHH60, l.a[1].k_q_cal, 1e-15);
  EXPECT_NEAR(spitze * KAHH60, l.a[0].e_h_unten, 1e-12);
  EXPECT_STREQ("Abschn. 6.4.3, Gl.(61)", l.a[0].quellen[1]);
  EXPECT_STREQ("DIN 4085: Baugrund, Berechnung des Erddrucks, Mai 2011", l.a[0].quellen[6]);
  EXPECT_NE(nullptr, std::strstr(l.a[0].quellen[0], "Gl.(23)"));  // KaHh kept in slot 5
  EXPECT_NEAR(10 * 2 * KAHH60, l.Flaeche(&Erddruck_Abschnitt::e_h_oben, &Erddruck_Abschnitt::e_h_unten), 1e-12);

  // A factor of 10 is limited to the spread length 8; surcharge ordinates stay.
  l.vorgaben.faktor = 10;
  ASSERT_EQ(2, l.Rechne());
  EXPECT_NEAR(8 * spitze * KAHH60, l.a[0].e_h_unten, 1e-11);
  EXPECT_NEAR(spitze * KAHH60, l.a[0].e_q_unten, 1e-12);
  EXPECT_NEAR(8.0, l.a[0].faktor, 1e-12);
}

// The horizontal force of a load on the wall by a plane trial wedge from the
// foot of a vertical wall of height H under level ground, without soil
// weight (the load's share is largest then): the largest over all slip
// planes of the load the wedge carries times the wedge's force factor. A
// strip carries q over its part between x_a and x_e that lies on the wedge;
// a block of width B along the wall spreads at the angle w, so that the
// wedge carries q B / (B + 2 x tan w) over that part, x being where the
// wedge's loaded part ends (B < 0: a strip).
double Keilkraft(const probekeil::Keil &k, double H, double q, double x_a, double x_e, double B = -1,
                 double w = 45) {
  double best = 0.0;
  for (double t = k.phi + 0.005; t < 89.99; t += 0.005) {
    const double L = H / std::tan(probekeil::Rad(t));
    const double x = x_e < 0.0 || L < x_e ? L : x_e;
    if (x <= x_a) continue;
    const double last = B < 0.0 ? q * (x - x_a) : q * B * (x - x_a) / (B + 2.0 * x * std::tan(probekeil::Rad(w)));
    const double e = last * probekeil::Faktor(k, t);
    if (e > best) best = e;
  }
  return best;
}

TEST(ErddruckAuflast, TrapezoidAndRectangleCarryTheSameResultant) {
  // The shape chooses how a load's pressure is spread over its band, never
  // how much there is: shape 0 (trapezoid) and shape 1 (rectangle) give the
  // same force on the wall, the load's q b (spread q' b for a block) times
  // the coefficient of a load at a distance, for the part of the uniform
  // band from the near phi line to the far slip-plane line that lies on the
  // wall (theta 60: z1 = x_a tan 30, z4 = x_e tan 60).
  struct Fall {
    const char *name;
    double x_a, x_e, q, breite, z_fuss, E;
  };
  auto teil = [](double x_a, double x_e, double H) {
    const double z1 = x_a * TAN30, z4 = x_e * TAN60;
    return (std::min(z4, H) - z1) / (z4 - z1);
  };
  const Fall faelle[] = {
      {"strip within the wall", 1, 3, 10, -1, 10, KAHH60 * 10 * 2},
      {"strip from the wall beyond the slip plane from the foot", 0, 8, 10, -1, 10,
       KAHH60 * 10 * 8 * teil(0, 8, 10)},
      {"strip at a distance beyond it", 0.5, 8, 10, -1, 10, KAHH60 * 10 * 7.5 * teil(0.5, 8, 10)},
      {"block within the wall", 1, 3, 40, 2, 10, KAHH60 * 40 * 2 / 8 * 2},
  };
  for (const Fall &f : faelle) {
    for (int bild : {0, 1}) {
      SCOPED_TRACE(testing::Message() << f.name << ", shape " << bild);
      Lastfall l(f.x_a, f.x_e, f.q, {10}, f.z_fuss);
      l.S().lastbild = bild;
      l.S().breite = f.breite;
      ASSERT_LE(1, l.Rechne());
      l.Lueckenlos();
      EXPECT_NEAR(f.E, Calc_Erddruck_Horizontalkraft(l.n, l.a), 1e-9);
      EXPECT_NEAR(KAHH60, l.a[0].k_q_cal, 1e-12);
    }
  }

  // With the slip plane that takes the wall friction, a strip from the wall
  // that covers the whole slip wedge acts as a uniform surcharge: both shapes
  // give K q H of the trial wedge (q 100, H 3.6 m: 100.58 kN/m).
  const probekeil::Keil keil{0, 0, 20, 30};
  const double K = probekeil::Maximum(keil, 0.0, 1.0);
  for (int bild : {0, 1}) {
    Lastfall l(0, 3.478, 100, {10}, 3.6);
    l.profil.gleitflaeche_ohne_delta = 0;
    l.S().lastbild = bild;
    ASSERT_LE(1, l.Rechne()) << bild;
    EXPECT_NEAR(K * 100 * 3.6, Calc_Erddruck_Horizontalkraft(l.n, l.a), 1e-4) << bild;
  }
}

TEST(ErddruckAuflast, LoadsBeyondTheSlipPlaneFromTheFootStillPress) {
  // Wall foot at 10 m: the slip plane from the foot (theta with the wall
  // friction, about 56 degrees) meets the ground near 6.75 m, the phi line
  // from the foot at 17.3 m. A load whose near edge lies between them still
  // loads the lower wall: the band runs from the near phi line down. Strips
  // and blocks follow one band rule: never below the trial wedge, a larger
  // loaded area never less, a very wide block tends to the strip, a long
  // strip to the unbounded one.
  const probekeil::Keil keil{0, 0, 20, 30};
  double theta = 0.0;
  probekeil::Maximum(keil, 0.0, 1.0, &theta);
  const double K = probekeil::Faktor(keil, theta), Ka = K / std::tan(Deg_To_Rad(theta));
  auto E = [](double x_a, double x_e, double breite, double winkel = 45) {
    Lastfall l(x_a, x_e, 20, {10}, 10);
    l.profil.gleitflaeche_ohne_delta = 0;
    l.S().lastbild = 1;
    l.S().breite = breite;
    l.S().ausbreitungswinkel = winkel;
    l.Rechne();
    return Calc_Erddruck_Horizontalkraft(l.n, l.a);
  };
  for (double x_a : {3.0, 4.0, 6.0, 8.0, 12.0}) {
    SCOPED_TRACE(testing::Message() << "near edge " << x_a);
    // Unbounded strip: K_a q from the near phi line to the foot.
    const double streifen = E(x_a, -1, -1);
    EXPECT_NEAR(Ka * 20 * (10 - x_a * TAN30), streifen, 1e-6);
    EXPECT_GE(streifen, Keilkraft(keil, 10, 20, x_a, -1));
    // A strip 1000 m long falls short of it by x_a (1 - tan 30 / tan theta)
    // in 1000 m, under 1 %.
    EXPECT_NEAR(streifen, E(x_a, x_a + 1000, -1), 1e-2 * streifen);
    // Blocks: never below the wedge, growing with their width and length,
    // tending to the strip.
    double vorher = 0.0;
    for (double breite : {1.0, 10.0, 100.0, 1000.0, 1e7}) {
      const double block = E(x_a, -1, breite);
      EXPECT_GE(block, Keilkraft(keil, 10, 20, x_a, -1, breite)) << breite;
      EXPECT_GT(block, vorher) << breite;
      EXPECT_LE(block, streifen * (1 + 1e-9)) << breite;
      vorher = block;
    }
    EXPECT_NEAR(streifen, vorher, 5e-3 * streifen);
    vorher = 0.0;
    for (double laenge : {0.5, 1.0, 2.0, 5.0, 10.0, 50.0, 200.0}) {
      const double block = E(x_a, x_a + laenge, 5.0);
      EXPECT_GE(block, vorher - 1e-9) << laenge;
      vorher = block;
    }
    EXPECT_NEAR(E(x_a, -1, 5.0), vorher, 1e-2 * vorher);
  }
  // Beyond the phi line from the foot nothing reaches the wall.
  EXPECT_EQ(0.0, E(18, -1, -1));
  EXPECT_EQ(0.0, E(18, -1, 5));
}

TEST(ErddruckAuflast, BlockSpreadsNoFurtherThanTheSlipPlaneFromTheFoot) {
  // Block 1 m wide, q 100, from 0.5 m on, wall foot at 10 m, theta 60: it
  // spreads as far as its far edge, but not beyond x_g = 10 / tan 60 where
  // the slip plane from the foot meets the ground, q' = 100 / (2 x + 1) with
  // x = min(x_e, x_g). Then it is the strip of that intensity: the uniform
  // band from z1 = 0.5 tan 30 to z4 = x_e tan 60 carries KaHh q' (x_e - 0.5),
  // of which the part above the foot acts; without far edge the uniform
  // surcharge K q' from z1 to the foot.
  const double x_g = 10.0 / TAN60, z1 = 0.5 * TAN30;
  auto hand = [&](double x_e) {
    if (x_e < 0) return KAGH * 100.0 / (2.0 * x_g + 1.0) * (10.0 - z1);
    const double q = 100.0 / (2.0 * std::min(x_e, x_g) + 1.0), z4 = x_e * TAN60;
    return KAHH60 * q * (x_e - 0.5) * (z4 <= 10.0 ? 1.0 : (10.0 - z1) / (z4 - z1));
  };
  const double fern[] = {1.5, 3.0, 5.0, x_g, 6.0, 8.0, 10.0, 50.0, -1.0};
  double vorher = 0.0;
  for (double x_e : fern) {
    Lastfall l(0.5, x_e, 100, {10});
    l.S().breite = 1.0;
    ASSERT_LE(1, l.Rechne()) << x_e;
    const double e = Calc_Erddruck_Horizontalkraft(l.n, l.a);
    EXPECT_NEAR(hand(x_e), e, 1e-6) << x_e;
    EXPECT_GE(e, vorher - 1e-9) << x_e;
    vorher = e;
  }
  // 11.93 kN/m to 1.5 m, 17.04 to 3 m, 20.05 to the slip plane, 26.6 without end.
  EXPECT_NEAR(11.93, hand(1.5), 5e-3);
  EXPECT_NEAR(17.04, hand(3.0), 5e-3);
  EXPECT_NEAR(20.05, hand(x_g), 5e-3);
}

TEST(ErddruckAuflast, BlockSpreadsAtItsOwnAngle) {
  // Block 2 m wide from 1 to 3 m, q 40: at 30 degrees it spreads over
  // 2 + 2 * 3 tan 30 = 5.4641 m, q' = 80 / 5.4641 = 14.641, E = KaHh q' 2;
  // at 45 degrees over 8 m (q' 10). An angle outside 0..90 spreads at 45.
  struct Fall {
    double winkel, laenge;
  };
  const Fall faelle[] = {{30, 2 + 6 * TAN30}, {45, 8}, {0, 8}, {90, 8}, {-5, 8}};
  for (const Fall &f : faelle) {
    SCOPED_TRACE(f.winkel);
    EXPECT_NEAR(f.laenge, Calc_Blocklast_Verteilungslaenge(3, 2, f.winkel), 1e-12);
    EXPECT_NEAR(40 * 2 / f.laenge, Calc_Blocklast_Intensitaet(40, 3, 2, f.winkel), 1e-12);
    Lastfall l(1, 3, 40, {10});
    l.S().breite = 2;
    l.S().ausbreitungswinkel = f.winkel;
    ASSERT_EQ(2, l.Rechne());
    EXPECT_NEAR(KAHH60 * 80 / f.laenge * 2, Calc_Erddruck_Horizontalkraft(l.n, l.a), 1e-9);
  }
}

TEST(ErddruckAuflast, ShapesOfTheBand) {
  // Loads reaching the wall (mode 1, z1 = 0); the far theta line from
  // x_e = 4 / tan 60 meets the wall at 4 m, so that z4 = 1.5 * 4 = 6 for
  // shapes other than 1, 4 and 5; b = x_e + 1.
  const double xe = 4.0 / TAN60, b = xe + 1.0;
  struct Fall {
    const char *name;
    int bild;
    double z1, z4, e_oben, e_unten;
  };
  const Fall faelle[] = {
      {"8 triangle", 8, 0, 6, 2 * 10 * b / 6, 0},
      {"7 uniform", 7, 0, 6, 10 * b / 6, 10 * b / 6},
      {"6 trapezoid", 6, 0, 6, (1 - 1 / xe) * 10 * b / 6, (1 + 1 / xe) * 10 * b / 6},
      {"4 factors", 4, 0, 4, 0.5 * 10, 2.0 * 10},
      {"1 uniform to the theta line", 1, 0, 4, 10 * b / 4, 10 * b / 4},
  };
  for (const Fall &f : faelle) {
    Lastfall l(-1, xe, 10);
    l.S().lastbild = f.bild;
    l.S().zusatz_1 = 0.5;
    l.S().zusatz_2 = 2.0;
    ASSERT_LE(1, l.Rechne()) << f.name;
    l.Lueckenlos();
    EXPECT_NEAR(f.z1, l.a[0].z_oben, 1e-12) << f.name;
    EXPECT_NEAR(f.z4, l.a[l.n - 1].z_unten, 1e-12) << f.name;
    EXPECT_NEAR(f.e_oben, l.a[0].sigma_oben, 1e-12) << f.name;
    EXPECT_NEAR(f.e_unten, l.a[l.n - 1].sigma_unten, 1e-12) << f.name;
    EXPECT_NEAR(f.e_oben * KAHH60, l.a[0].e_q_oben, 1e-12) << f.name;  // kind 3 for shapes other than 0
  }

  // Shape 8 with the wall head at 2 m: the band starts there with the
  // interpolated ordinate.
  Lastfall l(-1, xe, 10);
  l.S().lastbild = 8;
  l.vorgaben.z_kopf = 2;
  ASSERT_LE(1, l.Rechne());
  EXPECT_EQ(2.0, l.a[0].z_oben);
  EXPECT_NEAR(2 * 10 * b / 6 * (1 - 2.0 / 6), l.a[0].sigma_oben, 1e-12);
}

TEST(ErddruckAuflast, UnboundedStripIsAUniformSurchargeWhateverItsShape) {
  // No far edge (x_ende negative, or a strip longer than 99 m): the band has
  // no height to spread q b over, so every shape acts as the uniform
  // surcharge K q from the wall head to the foot: 10 * 0.27938 = 2.7938.
  struct Fall {
    int bild;
    double x_ende;
  };
  const Fall faelle[] = {{1, -1}, {5, -1}, {6, -1}, {7, -1}, {8, -1}, {1, 100}, {0, -1}};
  for (const Fall &f : faelle) {
    SCOPED_TRACE(testing::Message() << "shape " << f.bild << ", far edge " << f.x_ende);
    Lastfall l(0, f.x_ende, 10, {10});
    l.profil.gleitflaeche_ohne_delta = 0;
    l.S().lastbild = f.bild;
    ASSERT_EQ(1, l.Rechne());
    EXPECT_EQ(0.0, l.a[0].z_oben);
    EXPECT_EQ(10.0, l.a[0].z_unten);
    EXPECT_DOUBLE_EQ(10.0, l.a[0].sigma_oben);
    EXPECT_DOUBLE_EQ(10.0, l.a[0].sigma_unten);
    EXPECT_NEAR(2.7938363767335755, l.a[0].e_h_oben, 1e-12);
    EXPECT_NEAR(2.7938363767335755, l.a[0].e_h_unten, 1e-12);
  }
}

TEST(ErddruckAuflast, LoadedLevelAndNarrowStrip) {
  // A level at 3 m loaded from the wall to infinity: from 3 m down.
  Lastfall l(-1, -1, 10);
  l.S().art = -1;
  l.S().z_last = 3;
  ASSERT_EQ(2, l.Rechne());
  EXPECT_NEAR(3.0, l.a[0].z_oben, 1e-12);
  EXPECT_EQ(4.0, l.a[0].z_unten);
  EXPECT_EQ(10.0, l.a[1].z_unten);
  EXPECT_DOUBLE_EQ(10.0, l.a[1].sigma_oben);

  // A level that meets a wall leaning back by 45 degrees at x = 3 only
  // beyond the load's far edge at 2 m: no effect.
  Lastfall hinten(0.5, 2, 10);
  hinten.S().art = -1;
  hinten.S().z_last = 3;
  hinten.profil.schichten[0].alpha = -45;
  hinten.profil.schichten[1].alpha = -45;
  EXPECT_EQ(0, hinten.Rechne());

  // A narrow strip 1.0..1.2 m: its theta line (near) lies below the far phi
  // line, so the band becomes the triangle z1..z2..z4 (block state).
  Lastfall s(1.0, 1.2, 10);
  ASSERT_EQ(2, s.Rechne());
  EXPECT_EQ(1, Get_Auflast_Blocklast());
  const double z1 = TAN30, z2 = TAN60, z4 = 1.2 * TAN60;
  EXPECT_NEAR(z2, s.a[0].z_unten, 1e-12);
  EXPECT_NEAR(z4, s.a[1].z_unten, 1e-12);
  EXPECT_NEAR(2 * 10 * 0.2 / (z4 - z1), s.a[0].sigma_unten, 1e-12);
}

TEST(ErddruckAuflast, RedistributionKeepsTheArea) {
  // A strip 1..4 m over two layers (phi 30 and 35): parts rising, level and
  // falling; redistributed into a trapezoid of the same area.
  Lastfall l(1, 4, 10, {2, 8});
  l.profil.schichten[1].phi = 35;
  l.S().wert_5 = 6;
  ASSERT_LE(3, l.Rechne());
  const double F_h = l.Flaeche(&Erddruck_Abschnitt::e_h_oben, &Erddruck_Abschnitt::e_h_unten);
  const double F_q = l.Flaeche(&Erddruck_Abschnitt::e_q_oben, &Erddruck_Abschnitt::e_q_unten);
  const double F_hl = l.Flaeche(&Erddruck_Abschnitt::e_hl_oben, &Erddruck_Abschnitt::e_hl_unten);
  const int n = l.n;
  const double z1 = l.a[0].z_oben, z4 = l.a[n - 1].z_unten;

  l.S().aktiv = 0;
  ASSERT_EQ(n, l.Rechne());
  EXPECT_NEAR(F_h, l.Flaeche(&Erddruck_Abschnitt::e_h_oben, &Erddruck_Abschnitt::e_h_unten), 1e-12);
  EXPECT_NEAR(F_q, l.Flaeche(&Erddruck_Abschnitt::e_q_oben, &Erddruck_Abschnitt::e_q_unten), 1e-12);
  EXPECT_NEAR(F_hl, l.Flaeche(&Erddruck_Abschnitt::e_hl_oben, &Erddruck_Abschnitt::e_hl_unten), 1e-12);
  EXPECT_EQ(z1, l.a[0].z_oben);
  EXPECT_NEAR(0.0, l.a[0].e_h_oben, 1e-12);
  EXPECT_NEAR(0.0, l.a[n - 1].e_h_unten, 1e-12);
  // The plateau and the straight flanks: e_h / (z - z1) constant on the rise.
  const double steigung = l.a[0].e_h_unten / (l.a[0].z_unten - z1);
  EXPECT_GT(steigung, 0.0);
  // Vertical ordinates follow the new horizontal ones with tan(0 - delta)
  // of the section's layer (delta 20 and 70/3): e_v = e_h tan delta where the
  // horizontal load has a vertical share.
  for (int i = 0; i < n; ++i) {
    const double T = std::tan(Deg_To_Rad(l.a[i].delta));
    EXPECT_NEAR(2.0 / 3.0 * (l.a[i].schicht == 0 ? 30.0 : 35.0), l.a[i].delta, 1e-12) << i;
    EXPECT_NEAR(l.a[i].e_h_oben * T, l.a[i].e_v_oben, 1e-12) << i;
    EXPECT_NEAR(l.a[i].e_q_unten * T, l.a[i].e_qv_unten, 1e-12) << i;
    EXPECT_NEAR(l.a[i].e_hl_unten * T, l.a[i].e_hlv_unten, 1e-12) << i;
    EXPECT_NEAR(l.a[i].e_q_oben + l.a[i].e_hl_oben, l.a[i].e_h_oben, 1e-12) << i;
  }
  double plateau = 0.0;
  int im_plateau = 0;
  for (int i = 0; i < n; ++i)
    if (std::fabs(l.a[i].e_h_oben - l.a[i].e_h_unten) < 1e-12 && l.a[i].e_h_oben > 0) {
      plateau = l.a[i].e_h_oben;
      ++im_plateau;
    }
  // Sections 1.732..2 and 2..2.375 (the far phi line through both layers).
  EXPECT_EQ(2, im_plateau);
  // The rise z1..z2 (tan 30 .. tan 60) reaches the plateau at z2, and the
  // fall ends at 0 at z4.
  EXPECT_NEAR(TAN60, l.a[0].z_unten, 1e-12);
  EXPECT_NEAR(plateau / (TAN60 - TAN30), steigung, 1e-9);
  const Erddruck_Abschnitt &letzte = l.a[n - 1];
  EXPECT_NEAR(plateau, letzte.e_h_oben, 1e-12);  // the fall starts at z3 with the plateau
  EXPECT_EQ(z4, letzte.z_unten);
}

TEST(ErddruckAuflast, HorizontalForceWithoutVerticalLoad) {
  // q = 0 with a horizontal force: distributed with the band's own shape,
  // never divided by zero. Uniform band over z1..z4: H / (z4 - z1), the
  // horizontal force H KH in total.
  Lastfall l(1, 3, 0);
  l.S().wert_5 = 20;
  l.S().lastbild = 1;
  ASSERT_LE(1, l.Rechne());
  l.Alles_Endlich();
  const double z1 = TAN30, z4 = 3 * TAN60;
  EXPECT_NEAR(z1, l.a[0].z_oben, 1e-12);
  EXPECT_NEAR(20.0 / (z4 - z1), l.a[0].h_oben, 1e-12);
  EXPECT_EQ(0.0, l.a[0].e_q_oben);
  EXPECT_NEAR(KH60, l.a[0].k_hl_grenz, 1e-15);
  EXPECT_NEAR(KH60, l.a[0].k_hl_0, 1e-15);  // at-rest bounded by the limit
  EXPECT_NEAR(20.0 * KH60, Calc_Erddruck_Horizontalkraft(l.n, l.a), 1e-12);
  EXPECT_NEAR(l.a[0].e_hl_oben * TAN20, l.a[0].e_hlv_oben, 1e-12);
  EXPECT_NE(nullptr, std::strstr(l.a[0].quellen[3], "Gl.(17)"));

  // A block of width 0: q becomes 0, the triangle carries H.
  Lastfall b(1, 3, 30, {10});
  b.S().breite = 0;
  b.S().wert_5 = 20;
  ASSERT_EQ(2, b.Rechne());
  b.Alles_Endlich();
  EXPECT_EQ(0.0, b.a[0].e_q_unten);
  EXPECT_NEAR(2.0 * 20.0 / (z4 - z1), b.a[0].h_unten, 1e-12);
  EXPECT_NEAR(20.0 * KH60, Calc_Erddruck_Horizontalkraft(b.n, b.a), 1e-12);

  // A strip over the whole surface has no width: H cannot be spread and
  // is left out with a message; the vertical load stays.
  Lastfall u(-1, -1, 10, {10});
  u.S().wert_5 = 20;
  ASSERT_EQ(1, u.Rechne());
  u.Alles_Endlich();
  EXPECT_EQ(0.0, u.a[0].e_hl_oben);
  EXPECT_DOUBLE_EQ(10.0, u.a[0].sigma_unten);
}

TEST(ErddruckAuflast, ShapeFiveAndPassiveSide) {
  Lastfall l(1, 3, 10);
  l.S().lastbild = 5;
  l.S().wert_5 = 4;
  ASSERT_LE(1, l.Rechne());
  for (int i = 0; i < l.n; ++i) {
    EXPECT_EQ(1.0, l.a[i].k_hl_cal);
    EXPECT_EQ(1.0, l.a[i].k_hl_grenz);
    EXPECT_EQ(1.0, l.a[i].k_hl_0);
    EXPECT_EQ(0.0, l.a[i].e_hlv_oben);
    EXPECT_DOUBLE_EQ(l.a[i].h_oben, l.a[i].e_hl_oben);
    EXPECT_STREQ("Bild 2", l.a[i].quellen[3]);
  }
  EXPECT_NEAR(4.0, l.Flaeche(&Erddruck_Abschnitt::e_hl_oben, &Erddruck_Abschnitt::e_hl_unten), 1e-12);

  // Passive side: kind 5, the curved slip-surface coefficient for surcharge.
  Lastfall p(0, 100, 10, {10});
  ASSERT_EQ(1, p.Rechne(0));
  EXPECT_NEAR(Calc_Kpph_Gekruemmt(0, 0, 20, 30), p.a[0].k_q_grenz, 1e-15);
  EXPECT_NEAR(10.0 * p.a[0].k_q_cal, p.a[0].e_q_oben, 1e-12);
  EXPECT_NEAR(-10.0 * p.a[0].k_q_cal * std::tan(Deg_To_Rad(20)), p.a[0].e_qv_oben, 1e-12);
}

TEST(ErddruckAuflast, SectionsPerLayer) {
  // Three layers of 2 m (phi 30, 35, 25); a range 1..5 m in one call.
  Erddruck_Profil pr{};
  Create_Erddruck_Profil(&pr, 0, 0, 3, nullptr);
  const double phis[3] = {30, 35, 25};
  for (int i = 0; i < 3; ++i) {
    pr.schichten[i].dicke = 2;
    pr.schichten[i].phi = phis[i];
  }
  pr.gleitflaeche_ohne_delta = 1;
  Erddruck_Vorgaben v;
  Init_Erddruck_Vorgaben(&v, nullptr);
  v.z_fuss = 6;
  Prepare_Erddruck_Modul(&pr, &v, 10);
  Erddruck_Modul *M = Get_Erddruck_Modul();
  Calc_Erddruck_Ordinaten(1, &M->profil, &M->vorgaben);
  Erddruck_Abschnitt A[12];
  Init_Erddruck_Abschnitte(12, A);

  // Wholly above the top or below the foot: nothing.
  EXPECT_EQ(0, Calc_Auflast_Abschnitte(1, 0, 1, -3, -1, 10, 10, 0, 0, 0, 2, 3, M->profil.schichten, 0, A));
  EXPECT_EQ(0, Calc_Auflast_Abschnitte(1, 0, 1, 6, 9, 10, 10, 0, 0, 0, 2, 3, M->profil.schichten, 0, A));

  // Load shape 1 on the active side: kind 3 for all three layers, p linear
  // from 10 at 1 m to 50 at 5 m, horizontal stress 2 throughout.
  ASSERT_EQ(3, Calc_Auflast_Abschnitte(1, 0, 1, 1, 5, 10, 50, 2, 2, 0, 2, 3, M->profil.schichten, 0, A));
  const double oben[3] = {1, 2, 4}, unten[3] = {2, 4, 5};
  for (int i = 0; i < 3; ++i) {
    const double phi = phis[i], d = 2.0 / 3.0 * phi, th = 45 + phi / 2;
    auto cosd = [](double x) { return std::cos(Deg_To_Rad(x)); };
    const double kahh = cosd(d) * std::sin(Deg_To_Rad(th - phi)) / cosd(th - d - phi);
    const double kh = cosd(d) * cosd(th - phi) / cosd(-d + th - phi);
    EXPECT_EQ(i, A[i].schicht);
    EXPECT_EQ(oben[i], A[i].z_oben);
    EXPECT_EQ(unten[i], A[i].z_unten);
    EXPECT_DOUBLE_EQ(10 * oben[i], A[i].sigma_oben);
    EXPECT_DOUBLE_EQ(10 * unten[i], A[i].sigma_unten);
    EXPECT_DOUBLE_EQ(2.0, A[i].h_unten);
    EXPECT_NEAR(kahh, A[i].k_q_grenz, 1e-14) << i;
    EXPECT_NEAR(kahh, A[i].k_q_0, 1e-14) << i;  // bounded at-rest value
    EXPECT_NEAR(kh, A[i].k_hl_grenz, 1e-14) << i;
    EXPECT_NEAR(10 * unten[i] * kahh + 2 * kh, A[i].e_h_unten, 1e-12) << i;
    EXPECT_NEAR(-(10 * unten[i] * kahh + 2 * kh) * std::tan(Deg_To_Rad(-d)), A[i].e_v_unten, 1e-12) << i;
  }
  for (auto &s : A) Free_Erddruck_Abschnitt(&s);
  Init_Erddruck_Abschnitte(12, A);

  // Kind 2 with and without the bound of the at-rest coefficient.
  ASSERT_EQ(1, Calc_Auflast_Abschnitte(1, 2, 1, 0, 1, 10, 10, 0, 0, 0, 1, 3, M->profil.schichten, 0, A));
  EXPECT_NEAR(KAGH, A[0].k_q_grenz, 1e-15);
  EXPECT_NEAR(KAGH, A[0].k_q_0, 1e-15);
  M->profil.k0_begrenzen = 0;
  ASSERT_EQ(2, Calc_Auflast_Abschnitte(1, 2, 1, 0, 1, 10, 10, 0, 0, 0, 1, 3, M->profil.schichten, 1, A));
  EXPECT_NEAR(0.5, A[1].k_q_0, 1e-15);  // 1 - sin 30
  EXPECT_NEAR(KAGH, A[1].k_q_cal, 1e-15);

  // A range without length: the common value of equal ends; different ends
  // give an unbounded stress signed by the depth, whichever end is larger.
  ASSERT_EQ(4, Calc_Auflast_Abschnitte(1, 2, 1, 1, 1, 10, 10, 0, 0, 0, 1, 3, M->profil.schichten, 3, A));
  EXPECT_EQ(10.0, A[3].sigma_oben);
  EXPECT_EQ(10.0, A[3].sigma_unten);
  ASSERT_EQ(5, Calc_Auflast_Abschnitte(1, 2, 1, 1, 1, 10, 5, 0, 0, 0, 1, 3, M->profil.schichten, 4, A));
  EXPECT_EQ(1e100, A[4].sigma_oben);
  EXPECT_EQ(1e100, A[4].sigma_unten);

  // Kind 3 takes the at-rest ratio of the surcharge coefficients as it
  // stands, even where the at-rest value lies below the limit value (wall
  // inclined by 20 degrees under ground rising at phi): only the mixed
  // coefficient sees the raised at-rest value.
  M->profil.schichten[0].alpha = 20;
  ASSERT_EQ(3, Calc_Auflast_Abschnitte(1, 3, 1, 0, 1, 10, 10, 0, 0, 30, 1, 3, M->profil.schichten, 2, A));
  const double k0ph = Calc_K0ph(0, 20, 30, 20, 30), kaph = Calc_Kaph(0, 20, 30, 20, 30);
  ASSERT_LT(k0ph, kaph);
  EXPECT_NEAR(k0ph * A[2].k_q_grenz / kaph, A[2].k_q_0, 1e-14);
  EXPECT_NEAR(A[2].k_q_grenz, A[2].k_q_cal, 1e-14);
  EXPECT_STREQ("Abschn. 6.4.3, Gl.(61)", A[2].quellen[1]);
  for (auto &s : A) Free_Erddruck_Abschnitt(&s);
  Release_Erddruck_Modul();
  Free_Erddruck_Profil(&pr);
}
