// Superposition of earth-pressure distributions: union of depths,
// interpolated sums, governing coefficients with their citations, water into
// the earth pressure, and the minimum earth pressure with its split and its
// second list; gathering and scaling of lists.
#include "stelvo/boden/erddruck_summe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/runtime/angles.h"
#include "stelvo/boden/erddruck_auflast.h"
#include "stelvo/boden/erddruck_beiwerte.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/boden/erddruck_wasser.h"
#include "stelvo/core/alloc.h"

namespace {

// Active coefficient of the minimum earth pressure for a layer with phi 30
// and delta 2/3 phi, carried over to phi 40 (delta 80/3), worked from the
// plane slip-surface equation.
constexpr double K_MIN = 0.17859087471788634;
constexpr double TAN20 = 0.36397023426620234;

Erddruck_Abschnitt Abschnitt(double zo, double zu, double eho, double ehu) {
  Erddruck_Abschnitt a;
  Init_Erddruck_Abschnitte(1, &a);
  a.z_oben = zo;
  a.z_unten = zu;
  a.e_h_oben = eho;
  a.e_h_unten = ehu;
  return a;
}

// A list owned by the test: appends through the library, frees its texts.
struct Liste {
  Erddruck_Abschnitt *a = nullptr;
  int n = 0;
  Erddruck_Abschnitt *b = nullptr;  // second list
  int m = 0;
  void Dazu(std::vector<Erddruck_Abschnitt> v) {
    n = Append_Erddruck_Abschnitte(n, &a, static_cast<int>(v.size()), v.data());
    for (Erddruck_Abschnitt &s : v) Free_Erddruck_Abschnitt(&s);
  }
  int Summe(int mindest, const Erddruck_Profil *p, bool zweite = false) {
    n = Sum_Erddruck_Verteilungen(mindest, p, nullptr, n, &a, zweite ? &m : nullptr, zweite ? &b : nullptr);
    return n;
  }
  ~Liste() {
    for (int i = 0; i < n; ++i) Free_Erddruck_Abschnitt(&a[i]);
    Free_And_Null(&a);
    Free_And_Null(&b);
  }
};

struct Profil {
  Erddruck_Profil p{};
  Profil() {
    Create_Erddruck_Profil(&p, 0, 0, 1, nullptr);
    p.schichten[0].dicke = 10.0;  // phi 30, delta 2/3 phi, alpha 0
  }
  ~Profil() { Free_Erddruck_Profil(&p); }
};

}  // namespace

TEST(ErddruckSumme, UnionOfDepthsAndInterpolatedSums) {
  Profil pr;
  Liste l;
  l.Dazu({Abschnitt(0, 2, 0, 10), Abschnitt(2, 5, 10, 25)});
  l.Dazu({Abschnitt(0, 5, 5, 15)});
  l.Dazu({Abschnitt(2.000001, 2.000001, 99, 99)});  // no height: ignored
  ASSERT_EQ(2, l.Summe(0, &pr.p));
  EXPECT_EQ(0.0, l.a[0].z_oben);
  EXPECT_EQ(2.0, l.a[0].z_unten);
  EXPECT_EQ(5.0, l.a[1].z_unten);
  EXPECT_DOUBLE_EQ(5.0, l.a[0].e_h_oben);
  EXPECT_DOUBLE_EQ(10.0 + 9.0, l.a[0].e_h_unten);  // 5 + 10 * 2/5 interpolated at 2
  EXPECT_DOUBLE_EQ(19.0, l.a[1].e_h_oben);
  EXPECT_DOUBLE_EQ(40.0, l.a[1].e_h_unten);
  EXPECT_DOUBLE_EQ(Calc_Trapez_Schwerpunkt(2, 5, 19, 40), l.a[1].z_resultierende);
}

TEST(ErddruckSumme, NearDepthsMergeAndUncoveredRangesStayInitial) {
  Profil pr;
  Liste l;
  l.Dazu({Abschnitt(1.0, 2.0, 1, 1), Abschnitt(2.000001, 4.0, 2, 2)});
  // Depths 0 (the default cut depths), 1, 2, 4.
  ASSERT_EQ(3, l.Summe(0, &pr.p));
  EXPECT_EQ(0.0, l.a[0].z_oben);
  EXPECT_EQ(1.0, l.a[0].z_unten);
  EXPECT_EQ(-1, l.a[0].schicht);
  EXPECT_EQ(0.0, l.a[0].e_h_oben);
  EXPECT_EQ(-1.0, l.a[0].k_min);
  EXPECT_EQ(2.0, l.a[1].z_unten);
  EXPECT_EQ(2.0, l.a[2].z_oben);
  EXPECT_DOUBLE_EQ(2.0, l.a[2].e_h_oben);

  Liste leer;
  EXPECT_EQ(0, leer.Summe(0, &pr.p));
}

TEST(ErddruckSumme, GoverningCoefficientsCitationsAndFlags) {
  Profil pr;
  pr.p.aktivanteil = 0.5;
  Erddruck_Abschnitt a = Abschnitt(0, 4, 1, 1), b = Abschnitt(0, 4, 2, 2), c = Abschnitt(0, 2, 0, 0);
  a.k_grenz = 0.3;
  a.k_0 = 0.04;
  a.quellen[0] = Dup_String("Gl. A");
  a.quellen[5] = Dup_String("Quelle A");
  a.quellen[1] = Dup_String("Gl. A0");
  a.schicht = 3;
  a.alpha = -10;
  a.mindesterddruck = 1;
  a.e_w_oben = 0;
  a.e_w_unten = 40;
  a.e_wv_unten = 4;
  b.k_grenz = 0.5;
  b.k_0 = 0.045;  // larger, but not above 0.05: no citation
  b.quellen[0] = Dup_String("Gl. B");
  b.quellen[5] = Dup_String("Quelle B");
  b.quellen[1] = Dup_String("Gl. B0");
  b.schicht = -5;
  b.alpha = 10;  // equal magnitude: the later input's
  c.k_c = 0.2;
  c.quellen[4] = Dup_String("Gl. C");
  c.mindesterddruck = 1;
  Liste l;
  l.Dazu({a, b, c});
  ASSERT_EQ(2, l.Summe(0, &pr.p));
  const Erddruck_Abschnitt &s0 = l.a[0], &s1 = l.a[1];
  EXPECT_EQ(0.5, s0.k_grenz);
  EXPECT_STREQ("Gl. B", s0.quellen[0]);
  EXPECT_STREQ("Quelle B", s0.quellen[5]);
  EXPECT_EQ(0.045, s0.k_0);
  EXPECT_EQ(nullptr, s0.quellen[1]);  // a's 0.04 and b's 0.045 are too small to cite
  EXPECT_EQ(0.2, s0.k_c);
  EXPECT_STREQ("Gl. C", s0.quellen[4]);
  EXPECT_EQ(nullptr, s1.quellen[4]);
  EXPECT_EQ(10.0, s0.alpha);
  EXPECT_EQ(-1, s0.schicht);  // the last input merged decides
  EXPECT_DOUBLE_EQ(0.5 * 0.045 + 0.5 * 0.5, s0.k_cal);
  EXPECT_EQ(0, s0.mindesterddruck);  // three inputs overlap 0..2
  EXPECT_EQ(0, s1.mindesterddruck);
  // Water goes into the earth pressure: 3 + water 0..40 interpolated at 2.
  EXPECT_DOUBLE_EQ(3.0, s0.e_h_oben);
  EXPECT_DOUBLE_EQ(23.0, s0.e_h_unten);
  EXPECT_DOUBLE_EQ(43.0, s1.e_h_unten);
  EXPECT_DOUBLE_EQ(4.0, s1.e_v_unten);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(0.0, l.a[i].e_w_oben);
    EXPECT_EQ(0.0, l.a[i].e_w_unten);
    EXPECT_EQ(0.0, l.a[i].e_wv_unten);
  }

  Liste einzeln;
  Erddruck_Abschnitt d = Abschnitt(0, 4, 1, 1);
  d.mindesterddruck = 1;
  einzeln.Dazu({d});
  ASSERT_EQ(1, einzeln.Summe(0, &pr.p));
  EXPECT_EQ(1, einzeln.a[0].mindesterddruck);
  Clear_Mindesterddruck(einzeln.n, einzeln.a);
  EXPECT_EQ(0, einzeln.a[0].mindesterddruck);
}

TEST(ErddruckSumme, AppendAndMultiply) {
  Liste l;
  Erddruck_Abschnitt a = Abschnitt(0, 1, 2, 4);
  a.sigma_oben = 10;
  a.h_oben = 5;
  a.k_cal = 0.3;
  a.e_w_unten = 8;
  a.quellen[2] = Dup_String("Gl.");
  l.n = Append_Erddruck_Abschnitte(0, &l.a, 1, &a);
  l.n = Append_Erddruck_Abschnitte_Faktor(l.n, &l.a, 1, &a, 2.0);
  l.n = Append_Erddruck_Abschnitte_Faktor(l.n, &l.a, 1, &a, 1.0004);  // 1 at 3 decimals
  Free_Erddruck_Abschnitt(&a);
  ASSERT_EQ(3, l.n);
  EXPECT_STREQ("Gl.", l.a[1].quellen[2]);
  EXPECT_NE(l.a[0].quellen[2], l.a[1].quellen[2]);
  EXPECT_EQ(4.0, l.a[0].e_h_unten);
  EXPECT_EQ(8.0, l.a[1].e_h_unten);
  EXPECT_EQ(20.0, l.a[1].sigma_oben);
  EXPECT_EQ(16.0, l.a[1].e_w_unten);
  EXPECT_EQ(5.0, l.a[1].h_oben);  // not scaled
  EXPECT_EQ(0.3, l.a[1].k_cal);
  EXPECT_EQ(4.0, l.a[2].e_h_unten);
  Erddruck_Abschnitt *leer = nullptr;
  EXPECT_EQ(0, Append_Erddruck_Abschnitte(0, &leer, 0, nullptr));
  EXPECT_EQ(nullptr, leer);
}

TEST(ErddruckSumme, MinimumEarthPressureRaisesAndSplits) {
  Profil pr;
  // e_h 10 constant against e_min = K_MIN * sigma with sigma 0..80 over 0..4:
  // the lines cross at 10 / (20 K_MIN).
  Erddruck_Abschnitt a = Abschnitt(0, 4, 10, 10);
  a.sigma_oben = 0;
  a.sigma_unten = 80;
  a.e_c_oben = a.e_c_unten = -2;
  Liste l;
  l.Dazu({a});
  ASSERT_EQ(2, l.Summe(1, &pr.p, true));
  const double zc = 10.0 / (20.0 * K_MIN);
  const Erddruck_Abschnitt &o = l.a[0], &u = l.a[1];
  EXPECT_DOUBLE_EQ(K_MIN, o.k_min);
  EXPECT_DOUBLE_EQ(zc, o.z_unten);
  EXPECT_DOUBLE_EQ(zc, u.z_oben);
  EXPECT_DOUBLE_EQ(10.0, o.e_h_oben);
  EXPECT_NEAR(10.0, o.e_h_unten, 1e-12);
  EXPECT_NEAR(10.0, u.e_h_oben, 1e-12);
  EXPECT_DOUBLE_EQ(80.0 * K_MIN, u.e_h_unten);
  EXPECT_DOUBLE_EQ(20.0 * zc, u.sigma_oben);  // interpolated at the crossing
  EXPECT_EQ(0.0, o.e_c_oben);
  EXPECT_EQ(0.0, o.e_c_unten);
  EXPECT_EQ(-2.0, u.e_c_unten);
  EXPECT_DOUBLE_EQ(10.0 * TAN20, o.e_v_oben);  // -e_h tan(0 - 20)
  EXPECT_DOUBLE_EQ(80.0 * K_MIN * TAN20, u.e_v_unten);
  // The second list holds the excess below the crossing.
  ASSERT_EQ(1, l.m);
  EXPECT_NEAR(zc, l.b[0].z_oben, 1e-12);
  EXPECT_EQ(4.0, l.b[0].z_unten);
  EXPECT_EQ(0.0, l.b[0].e_h_oben);
  EXPECT_DOUBLE_EQ(80.0 * K_MIN - 10.0, l.b[0].e_h_unten);
  EXPECT_DOUBLE_EQ((80.0 * K_MIN - 10.0) * TAN20, l.b[0].e_v_unten);
  EXPECT_EQ(K_MIN, l.b[0].k_cal);
}

TEST(ErddruckSumme, MinimumEarthPressureCases) {
  struct Fall {
    const char *name;
    double eh_o, eh_u, ec;
    double k_vorgabe, grenze, zusatz, rampe;
    double erw_o, erw_u, erw_ec;
  };
  const double em_u = 40.0 * K_MIN;  // sigma 0..40 over 0..4
  const Fall faelle[] = {
      // e_h parallel to e_min and below it: raised at both ends, e_c kept.
      {"parallel below", -3, em_u - 3, -1, -1, 0, 0, 0, 0, em_u, -1},
      {"parallel above", 3, em_u + 3, -1, -1, 0, 0, 0, 3, em_u + 3, -1},
      // Crossing below the bottom: e_h governs, e_c set to 0.
      {"crossing below", 20, 10, -1, -1, 0, 0, 0, 20, 10, 0},
      {"given coefficient", 0, 0, 0, 0.5, 0, 0, 0, 0, 20, 0},
      // Lower bound applies without a depth limit (zusatz negative).
      {"lower bound", 0, 0, 0, 0.5, 12, -1, 0, 12, 20, 0},
      // A ramp down to 8 m scales both ends: 0 at the top, 4/8 at the bottom.
      {"ramp", 0, 0, 0, 0.5, 0, 0, 8, 0, 10, 0},
  };
  for (const Fall &f : faelle) {
    Profil pr;
    pr.p.k_min_vorgabe = f.k_vorgabe;
    pr.p.e_min_grenze = f.grenze;
    pr.p.tiefe_min_zusatz = f.zusatz;
    pr.p.tiefe_min_rampe = f.rampe;
    Erddruck_Abschnitt a = Abschnitt(0, 4, f.eh_o, f.eh_u);
    a.sigma_unten = 40;
    a.e_c_oben = a.e_c_unten = f.ec;
    Liste l;
    l.Dazu({a});
    l.Summe(1, &pr.p);
    ASSERT_LE(1, l.n) << f.name;
    // The ramp depth adds an empty section 4..8 below.
    ASSERT_EQ(f.rampe > 4 ? 2 : 1, l.n) << f.name;
    const Erddruck_Abschnitt &s = l.a[0];
    const Erddruck_Abschnitt &t = l.a[0];
    EXPECT_NEAR(f.erw_o, s.e_h_oben, 1e-12) << f.name;
    EXPECT_NEAR(f.erw_u, t.e_h_unten, 1e-12) << f.name;
    EXPECT_EQ(f.erw_ec, s.e_c_oben) << f.name;
    for (int k = 0; k < l.n; ++k) {
      EXPECT_TRUE(std::isfinite(l.a[k].e_h_oben) && std::isfinite(l.a[k].e_v_unten)) << f.name;
      EXPECT_NEAR(l.a[k].e_h_unten * TAN20, l.a[k].e_v_unten, 1e-12) << f.name;
    }
  }
}

TEST(ErddruckSumme, LoadCaseOfSoilSurchargeAndWater) {
  // Soil weight, a strip 1..3 m with a horizontal force and the net water
  // pressure of one load case, superposed: forces add up, the point of
  // action is the force-weighted mean of the three.
  Erddruck_Profil p{};
  Create_Erddruck_Profil(&p, 1, 0, 2, nullptr);
  p.schichten[0].dicke = 3;
  p.schichten[1].dicke = 5;
  p.schichten[1].phi = 32.5;
  p.z_wasser = 4;
  p.auflasten[0].x_anfang = 1;
  p.auflasten[0].x_ende = 3;
  p.auflasten[0].wert_4 = 15;
  p.auflasten[0].wert_5 = 5;
  Erddruck_Vorgaben v;
  Init_Erddruck_Vorgaben(&v, nullptr);
  v.z_fuss = 6;

  Erddruck_Abschnitt *g = nullptr, *q = nullptr, *w = nullptr;
  const int ng = Calc_Erddruck_Verteilung(1, &p, &v, &g);
  const int nq = Calc_Erddruck_Auflast(1, 0, &p, &v, &q);
  const int nw = Calc_Wasserueberdruck(&p, &v, 4, 5.5, 10, 10, &w);
  ASSERT_GT(ng, 0);
  ASSERT_GT(nq, 0);
  ASSERT_EQ(2, nw);
  double E[3], Z[3], V[3], x;
  Calc_Erddruck_Resultierende(&E[0], &V[0], &x, &Z[0], ng, g);
  Calc_Erddruck_Resultierende(&E[1], &V[1], &x, &Z[1], nq, q);
  V[2] = 0;
  Calc_Wasserdruck_Resultierende(&E[2], &Z[2], nw, w);
  EXPECT_DOUBLE_EQ(10 * 1.5 * 1.5 / 2 + 15 * 0.5, E[2]);

  Liste l;
  l.n = Append_Erddruck_Abschnitte(0, &l.a, ng, g);
  l.n = Append_Erddruck_Abschnitte(l.n, &l.a, nq, q);
  l.n = Append_Erddruck_Abschnitte(l.n, &l.a, nw, w);
  ASSERT_EQ(ng + nq + nw, l.n);
  ASSERT_LT(0, l.Summe(0, &p, true));
  EXPECT_EQ(0, l.m);  // no second list without the minimum earth pressure
  double Eh = 0, Ev = 0, zh = 0;
  Calc_Erddruck_Resultierende(&Eh, &Ev, &x, &zh, l.n, l.a);
  EXPECT_NEAR(E[0] + E[1] + E[2], Eh, 1e-10);
  EXPECT_NEAR(V[0] + V[1], Ev, 1e-10);
  EXPECT_NEAR((E[0] * Z[0] + E[1] * Z[1] + E[2] * Z[2]) / (E[0] + E[1] + E[2]), zh, 1e-10);
  for (int i = 1; i < l.n; ++i) EXPECT_EQ(l.a[i - 1].z_unten, l.a[i].z_oben);

  for (Erddruck_Abschnitt **a : {&g, &q, &w}) {
    const int n = a == &g ? ng : (a == &q ? nq : nw);
    for (int i = 0; i < n; ++i) Free_Erddruck_Abschnitt(&(*a)[i]);
    Free_And_Null(a);
  }
  Free_Erddruck_Profil(&p);
}

TEST(ErddruckSumme, MinimumBoundsTheActiveShareBeforeMixing) {
  // 0.5 E_a + 0.5 E_0 in a cohesive soil (phi 20, c 20, gamma 20, no wall
  // friction, vertical wall, level ground, 6 m): the minimum earth pressure
  // (K_min at phi 40 without wall friction, tan^2 25) bounds the active share
  // before it is mixed, so no suction of the active share survives inside the
  // mix: e = 0.5 K_0 sigma + 0.5 max(K_a sigma - K_c c, K_min sigma), with
  // K_a = tan^2 35, K_c = 2 tan 35, K_0 = 1 - sin 20.
  const double t35 = std::tan(Deg_To_Rad(35.0)), t25 = std::tan(Deg_To_Rad(25.0));
  const double Ka = t35 * t35, Kc = 2.0 * t35, K0 = 1.0 - std::sin(Deg_To_Rad(20.0)), Kmin = t25 * t25;
  auto soll = [&](double z) {
    const double s = 20.0 * z;
    return 0.5 * K0 * s + 0.5 * std::max(Ka * s - Kc * 20.0, Kmin * s);
  };
  // The same mixed ordinate with the old order, minimum after the mix.
  auto danach = [&](double z) {
    const double s = 20.0 * z;
    return std::max(0.5 * K0 * s + 0.5 * (Ka * s - Kc * 20.0), Kmin * s);
  };
  // Forces by Simpson's rule on 6000 strips (the kinks fall between nodes
  // closely enough for 1e-4).
  auto kraft = [](auto f) {
    const int n = 6000;
    const double h = 6.0 / n;
    double e = f(0.0) + f(6.0);
    for (int i = 1; i < n; ++i) e += (i % 2 ? 4.0 : 2.0) * f(i * h);
    return e * h / 3.0;
  };

  Erddruck_Profil p{};
  Create_Erddruck_Profil(&p, 0, 0, 1, nullptr);
  p.schichten[0].dicke = 6;
  p.schichten[0].phi = 20;
  p.schichten[0].gamma = 20;
  p.schichten[0].kohaesion = 20;
  p.schichten[0].delta_vorgabe = 0;
  p.aktivanteil = 0.5;
  p.c_faktor_aktiv = 1.0;
  p.k_min_vorgabe = -1.0;
  p.z_wasser = 100;
  Erddruck_Vorgaben v;
  Init_Erddruck_Vorgaben(&v, nullptr);
  v.z_fuss = 6;
  Liste l;
  l.n = Calc_Erddruck_Verteilung(1, &p, &v, &l.a);
  ASSERT_GT(l.n, 0);
  EXPECT_NEAR(Ka, l.a[0].k_grenz, 1e-12);
  EXPECT_NEAR(K0, l.a[0].k_0, 1e-12);
  ASSERT_LT(0, l.Summe(1, &p));
  for (int i = 0; i < l.n; ++i) {
    EXPECT_NEAR(soll(l.a[i].z_oben), l.a[i].e_h_oben, 1e-9) << i;
    EXPECT_NEAR(soll(l.a[i].z_unten), l.a[i].e_h_unten, 1e-9) << i;
  }
  const double E = kraft(soll);
  EXPECT_NEAR(E, Calc_Erddruck_Horizontalkraft(l.n, l.a), 1e-4);
  EXPECT_GT(E, kraft(danach) + 5.0);  // the old order lost more than 5 kN/m here

  // Pure active pressure: the minimum as before, K_min sigma.
  p.aktivanteil = 1.0;
  Liste a;
  a.n = Calc_Erddruck_Verteilung(1, &p, &v, &a.a);
  ASSERT_LT(0, a.Summe(1, &p));
  EXPECT_NEAR(kraft([&](double z) { return std::max(Ka * 20 * z - Kc * 20, Kmin * 20 * z); }),
              Calc_Erddruck_Horizontalkraft(a.n, a.a), 1e-4);
  Free_Erddruck_Profil(&p);
}
