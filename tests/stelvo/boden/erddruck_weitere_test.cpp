// Derived distributions: minimum and governing earth pressure, the
// distribution with the minimum pressure and its kept list, compaction
// values and pressure, redistribution figures, the component store with its
// labels, difference and vertical sum of two lists and the ordinate at a
// depth, against values worked by hand (delta 0 and a vertical wall, so
// K_a = tan^2(45 - phi/2) and K_0 = 1 - sin phi).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stelvo/boden/erddruck_ergebnis.h"
#include "stelvo/boden/erddruck_komponenten.h"
#include "stelvo/boden/erddruck_mindest.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/boden/erddruck_umlagerung.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "support/golden.h"

namespace {

const double KA30 = 1.0 / 3.0;
// The minimum pressure is expected with this coefficient although the layers in these tests have
// phi 30.
const double KA40 = 0.21744283205399248;  // tan^2(25 deg)
const double K0_40 = 1.0 - 0.6427876096865394;

struct Schicht_Def {
  double dicke, phi, gamma, kohaesion;
};

// Builds a profile from the layer table and places the wall foot at its lower end. The profile is
// released with the object, while the result lists belong to Liste or to the component store.
struct Boden {
  Erddruck_Profil profil{};
  Erddruck_Vorgaben vorgaben{};
  explicit Boden(const std::vector<Schicht_Def> &schichten, double m = 1.0) {
    // The standard year is set outside the profile, so it is fixed here for each test and does not
    // depend on what ran before.
    Set_Erddruck_Normjahr(0);
    Create_Erddruck_Profil(&profil, 0, 0, static_cast<int>(schichten.size()), nullptr);
    double h = 0;
    for (size_t i = 0; i < schichten.size(); ++i) {
      Erddruck_Schicht &s = profil.schichten[i];
      s.dicke = schichten[i].dicke;
      s.phi = schichten[i].phi;
      // Both unit weights get the same value, so the hand calculation needs only one gamma per
      // layer.
      s.gamma = s.gamma_auftrieb = schichten[i].gamma;
      s.kohaesion = schichten[i].kohaesion;
      s.delta_vorgabe = 0.0;
      h += s.dicke;
    }
    profil.aktivanteil = m;
    Init_Erddruck_Vorgaben(&vorgaben, nullptr);
    // The foot is the sum of the thicknesses, so every layer lies fully within the wall height.
    vorgaben.z_fuss = h;
  }
  ~Boden() { Free_Erddruck_Profil(&profil); }
};

// A caller's list: released at the end of the test.
struct Liste {
  // The calculations return the count separately from the array, so a test must store it in n. The
  // release loop depends on n matching a.
  int n = 0;
  Erddruck_Abschnitt *a = nullptr;
  ~Liste() { Leeren(); }
  // Must run before a list is filled again with a different count, since the sections are released
  // by the old n.
  void Leeren() {
    for (int i = 0; i < n; ++i) Free_Erddruck_Abschnitt(&a[i]);
    Free_And_Null(&a);
    n = 0;
  }
  // Appends one section and initialises only that one, keeping the earlier ones. The returned
  // reference holds only until the next call, because the block may move when it grows.
  Erddruck_Abschnitt &Neu(double zo, double zu, double eho, double ehu) {
    n = n + 1;
    a = static_cast<Erddruck_Abschnitt *>(Alloc_Block(a, n * static_cast<int>(sizeof(Erddruck_Abschnitt)), 0));
    Init_Erddruck_Abschnitte(1, &a[n - 1]);
    a[n - 1].z_oben = zo;
    a[n - 1].z_unten = zu;
    a[n - 1].e_h_oben = eho;
    a[n - 1].e_h_unten = ehu;
    return a[n - 1];
  }
};

// e_h of the list at depth z, from the section below it (or the last one).
double Eh_Bei(const Liste &l, double z) {
  double oben = 0, unten = 0;
  Get_Erddruck_Ordinate(l.n, l.a, z, &oben, &unten);
  return unten;
}

}  // namespace

TEST(ErddruckMindest, MinimumPressureIgnoresCohesionAndIsScaledAtTheEnd) {
  // The cohesion of 15 would lower a normal active pressure; here it must have no effect. The
  // lower ordinate is 0.2174 * 20 * 4 = 17.40, and 26.09 with the factor 1.5.
  Boden b({{4, 30, 20, 15}});
  Liste l;
  l.n = Calc_Mindesterddruck_Verteilung(&b.profil, &b.vorgaben, &l.a);
  ASSERT_EQ(l.n, 1);
  EXPECT_NEAR(l.a[0].k_cal, KA40, 1e-9);
  EXPECT_EQ(l.a[0].k_min, l.a[0].k_cal);
  EXPECT_NEAR(l.a[0].e_h_oben, 0.0, 1e-9);
  EXPECT_NEAR(l.a[0].e_h_unten, KA40 * 80, 1e-9);
  l.Leeren();
  b.vorgaben.faktor = 1.5;
  l.n = Calc_Mindesterddruck_Verteilung(&b.profil, &b.vorgaben, &l.a);
  ASSERT_EQ(l.n, 1);
  EXPECT_NEAR(l.a[0].e_h_unten, 1.5 * KA40 * 80, 1e-9);
  EXPECT_EQ(l.a[0].faktor, 1.5);
  EXPECT_EQ(b.profil.schichten[0].kohaesion, 15.0);  // the caller's profile stays
}

// A cohesive layer whose active pressure is all tension takes the minimum
// pressure; the sand below keeps its normal pressure, which is larger.
TEST(ErddruckMindest, GoverningPressurePerLayer) {
  // In the upper layer the normal active pressure at 2 m is 40 / 3 - 2 * 20 * sqrt(1 / 3) = -9.8,
  // so it is tension over the full depth. In the sand below, 1 / 3 exceeds the minimum coefficient
  // 0.217.
  Boden b({{2, 30, 20, 20}, {2, 30, 20, 0}});
  Liste l;
  l.n = Calc_Erddruck_Massgebend(&b.profil, &b.vorgaben, 1, 0, &l.a);
  ASSERT_GE(l.n, 2);
  EXPECT_NEAR(Eh_Bei(l, 0.0), 0.0, 1e-9);
  EXPECT_NEAR(Eh_Bei(l, 1.0), KA40 * 20, 1e-9);
  // On the boundary the helper returns the ordinate of the sand, 13.33. The section above ends at
  // 0.217 * 40 = 8.70.
  EXPECT_NEAR(Eh_Bei(l, 2.0), KA30 * 40, 1e-9);
  EXPECT_NEAR(Eh_Bei(l, 3.0), KA30 * 60, 1e-9);
  // 0.5 * 2 * 40 KA40 + 2 * (40 + 80) / 2 / 3
  EXPECT_NEAR(Calc_Erddruck_Horizontalkraft(l.n, l.a), 40 * KA40 + 40, 1e-9);
  // The sections carry coefficients from both candidates whichever one governs; only the
  // mindesterddruck mark tells which pressure was taken. The small tolerance keeps a section
  // ending exactly at the boundary in the upper layer.
  for (int i = 0; i < l.n; ++i) {
    const bool oben = l.a[i].z_unten <= 2.0 + 1e-9;
    EXPECT_EQ(l.a[i].mindesterddruck, oben ? 1 : 0) << i;
    EXPECT_NEAR(l.a[i].k_cal, KA30, 1e-9) << i;  // from the normal candidate
    EXPECT_NEAR(l.a[i].k_min, KA40, 1e-9) << i;  // from the minimum candidate
  }
  // The kept list is filled by Calc_Erddruck_Mindest, and this calculation leaves it empty. A null
  // pointer asks for the count alone.
  EXPECT_EQ(Get_Mindesterddruck_Anteile(nullptr), 0);

  // Without the minimum candidate the tension-free candidate has no force in
  // the cohesive layer and the normal one is negative: no sections there.
  l.Leeren();
  l.n = Calc_Erddruck_Massgebend(&b.profil, &b.vorgaben, 0, 0, &l.a);
  ASSERT_GE(l.n, 1);
  // What remains starts at the sand: the cohesive layer is left out and not filled with zero
  // sections.
  for (int i = 0; i < l.n; ++i) EXPECT_GE(l.a[i].z_oben, 2.0 - 1e-9) << i;
}

TEST(ErddruckMindest, WithMinimumPressureKeepsTheGoverningParts) {
  // The same ground as in the previous test, so the minimum pressure governs in the upper 2 m and
  // the kept parts must end there.
  Boden b({{2, 30, 20, 20}, {2, 30, 20, 0}});
  Liste l;
  l.n = Calc_Erddruck_Mindest(&b.profil, &b.vorgaben, 1, 0, &l.a);
  ASSERT_GE(l.n, 2);
  // The pointer leads into a list kept between calls. It is not released through Liste but by
  // Free_Mindesterddruck_Anteile.
  const Erddruck_Abschnitt *teile = nullptr;
  const int k = Get_Mindesterddruck_Anteile(&teile);
  ASSERT_GT(k, 0);
  for (int i = 0; i < k; ++i) EXPECT_LE(teile[i].z_unten, 2.0 + 1e-9) << i;
  // The cohesive layer alone would give negative ordinates; with the minimum pressure none may
  // remain.
  for (int i = 0; i < l.n; ++i) EXPECT_GE(l.a[i].e_h_oben, -1e-9) << i;
  l.Leeren();
  // A run without the minimum pressure must also clear the parts kept by the run before it.
  l.n = Calc_Erddruck_Mindest(&b.profil, &b.vorgaben, 0, 0, &l.a);
  EXPECT_EQ(Get_Mindesterddruck_Anteile(&teile), 0);
  Free_Mindesterddruck_Anteile();
}

TEST(ErddruckMindest, CompactionValues) {
  Erddruck_Verdichtung v;
  Init_Erddruck_Verdichtung(&v);
  // The last three columns are the expected pressure, depth and limit. With ein 0 they depend on
  // the share: 0.5 gives 25 and 2.0, 0.2 gives -1 for both, and a share of 1 gives -1 for the
  // limit. The factor 1.0 in the last row goes with the limit 40 instead of 35.
  struct Fall {
    int ein;
    double faktor, m, e, t, grenz;
  } faelle[] = {
      {0, 1.5, 0.5, 25.0, 2.0, 35.0}, {0, 1.5, 0.2, -1.0, -1.0, 35.0}, {0, 1.5, 1.0, 25.0, 2.0, -1.0},
      {1, 1.5, 0.5, 15.0, 2.0, 15.0}, {2, 1.5, 0.5, 30.0, 1.5, 20.0},  {0, 1.0, 0.25, -1.0, -1.0, 40.0},
  };
  for (const Fall &f : faelle) {
    v.ein = f.ein;
    v.faktor = f.faktor;
    // The entered values are the same in every row, and only ein 2 may return them. The rows with
    // 0 and 1 thus show that entered values are ignored there.
    v.e_verdichtung = 30.0;
    v.tiefe = 1.5;
    v.e_grenz = 20.0;
    double e = 0, t = 0, g = 0;
    Get_Verdichtung_Werte(f.m, &v, &e, &t, &g);
    EXPECT_EQ(e, f.e) << f.ein << " " << f.m;
    EXPECT_EQ(t, f.t) << f.ein << " " << f.m;
    EXPECT_EQ(g, f.grenz) << f.ein << " " << f.m;
  }
  Get_Verdichtung_Werte(0.5, &v, nullptr, nullptr, nullptr);  // null outputs allowed
}

// Sand phi 30, gamma 20, active share 1, compaction pressure 25 down to 2 m:
// the passive pressure reaches 25 at t = 25 / (3 * 20); the increase is the
// compaction pressure less the earth pressure 20 z / 3 down to 2 m.
TEST(ErddruckMindest, CompactionPressureOfTheActiveShare) {
  Boden b({{5, 30, 20, 0}});
  // The kept list outlives a test, so it is emptied before this calculation.
  Free_Mindesterddruck_Anteile();
  Liste l;
  l.n = Calc_Verdichtungserddruck(&b.profil, &b.vorgaben, 1.0, 25.0, 2.0, -1.0, 0, &l.a);
  ASSERT_GT(l.n, 0);
  // At t = 0.417 the increase is 25 - 2.78 = 22.22, the largest value. Above it the increase grows
  // linearly from 0, because the passive pressure limits the total.
  const double t = 25.0 / 60.0;
  EXPECT_NEAR(Eh_Bei(l, 0.0), 0.0, 1e-6);
  EXPECT_NEAR(Eh_Bei(l, t), 25.0 - 20 * t / 3, 1e-6);
  EXPECT_NEAR(Eh_Bei(l, 1.0), 25.0 - 20.0 / 3, 1e-6);
  double E_h = 0, E_v = 0, x_v = 0, z_h = 0;
  Calc_Erddruck_Resultierende(&E_h, &E_v, &x_v, &z_h, l.n, l.a);
  const double e_t = 25.0 - 20 * t / 3, e_2 = 25.0 - 40.0 / 3;
  // A triangle down to t and a trapezoid from t to 2 m: 4.63 + 26.83 = 31.46.
  EXPECT_NEAR(E_h, 0.5 * t * e_t + (2 - t) * (e_t + e_2) / 2, 1e-6);
  // The wall reaches 5 m, but the increase has to stop at the compaction depth.
  for (int i = 0; i < l.n; ++i) EXPECT_LE(l.a[i].z_unten, 2.0 + 1e-9) << i;
}

// ---- redistribution ----------------------------------------------------------

namespace {
// Triangle 0..4 m: e_h 0 -> 40 (E_h 80), e_v 0 -> 10 (E_v 20).
void Dreieck(Liste &l) {
  // The reference from Neu is used at once, before another section could move the list. The angle
  // of 30 does not match e_v / e_h = 0.25, so results that compute friction from delta can be told
  // from those that keep e_v.
  Erddruck_Abschnitt &s = l.Neu(0, 4, 0, 40);
  s.e_v_unten = 10;
  s.e_a_unten = 40;
  s.delta = 30;
}
}  // namespace

TEST(ErddruckUmlagerung, ActiveFiguresCarryTheForces) {
  Liste in;
  Dreieck(in);
  // Two depths and two ordinates stand for each section. Figures 2 and 3 spread 80 over 4 m, which
  // gives 20. Figure 1 rises over the upper half and then stays constant: 0.5 * 2 * p + 2 * p =
  // 80, so p = 80 / 3. Figures 0 and 7 keep the triangle.
  struct Fall {
    int figur;
    std::vector<double> z, e_h;  // section tops and bottoms in order
  } faelle[] = {
      {2, {0, 4}, {20, 20}},
      {3, {0, 4}, {20, 20}},
      {1, {0, 2, 2, 4}, {0, 80.0 / 3, 80.0 / 3, 80.0 / 3}},
      {0, {0, 4}, {0, 40}},
      {7, {0, 4}, {0, 40}},
  };
  for (const Fall &f : faelle) {
    Liste out;
    out.n = Calc_Erddruck_Umlagerung(1, f.figur, in.n, in.a, &out.a);
    // Checked before the loop, which reads two table entries per section.
    ASSERT_EQ(2 * out.n, static_cast<int>(f.z.size())) << f.figur;
    for (int i = 0; i < out.n; ++i) {
      EXPECT_NEAR(out.a[i].z_oben, f.z[2 * i], 1e-12) << f.figur;
      EXPECT_NEAR(out.a[i].z_unten, f.z[2 * i + 1], 1e-12) << f.figur;
      EXPECT_NEAR(out.a[i].e_h_oben, f.e_h[2 * i], 1e-9) << f.figur;
      EXPECT_NEAR(out.a[i].e_h_unten, f.e_h[2 * i + 1], 1e-9) << f.figur;
      EXPECT_EQ(out.a[i].mindesterddruck, 0);
    }
    // Whatever the shape, the active side must keep both the horizontal force of 80 and the
    // vertical force of 20.
    EXPECT_NEAR(Calc_Erddruck_Horizontalkraft(out.n, out.a), 80.0, 1e-9) << f.figur;
    EXPECT_NEAR(Calc_Erddruck_Vertikalkraft(out.n, out.a), 20.0, 1e-9) << f.figur;
  }
}

TEST(ErddruckUmlagerung, PassiveFiguresWithTheirFactorsAndWallFriction) {
  Liste in;
  Dreieck(in);
  Liste out;
  // Figure 3: nothing, and an array held by out is released.
  out.n = Calc_Erddruck_Umlagerung(1, 2, in.n, in.a, &out.a);
  ASSERT_NE(out.a, nullptr);
  out.Leeren();
  out.n = Calc_Erddruck_Umlagerung(1, 2, in.n, in.a, &out.a);
  // The count goes into n while out.n still holds the old one. Since the array is gone after the
  // call, out.n has to be cleared by hand before the list is used or released again.
  const int n = Calc_Erddruck_Umlagerung(0, 3, in.n, in.a, &out.a);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(out.a, nullptr);
  out.n = 0;

  // Figure 2: eleven points, ordinates 1.55 o + 1 from 0; factor 0 by default.
  out.n = Calc_Erddruck_Umlagerung(0, 2, in.n, in.a, &out.a);
  ASSERT_EQ(out.n, 10);
  for (int i = 0; i < out.n; ++i) EXPECT_EQ(out.a[i].e_h_unten, 0.0);
  out.Leeren();
  // The default factor makes every ordinate 0, which would hide the shape, so the variant with an
  // explicit factor of 1 is used to check it.
  out.n = Calc_Erddruck_Umlagerung_Faktor(0, 2, in.n, in.a, 1.0, &out.a);
  ASSERT_EQ(out.n, 10);
  EXPECT_NEAR(out.a[0].z_unten, 0.4, 1e-12);
  // The ordinates run 1, 2.55, 4.9525 and so on up to (1.55^10 - 1) / 0.55 = 143.71 at the foot.
  // Ratios are compared because the list itself is scaled to the force of 80.
  EXPECT_NEAR(out.a[0].e_h_unten / out.a[9].e_h_unten, 1.0 / 143.71240890994335, 1e-12);
  EXPECT_NEAR(out.a[1].e_h_unten / out.a[0].e_h_unten, 2.55, 1e-12);
  EXPECT_NEAR(Calc_Erddruck_Horizontalkraft(out.n, out.a), 80.0, 1e-9);
  // Its wall friction is the largest |delta| (30 deg): E_v = -0.5 * 4 * 40 tan 30.
  EXPECT_NEAR(Calc_Erddruck_Vertikalkraft(out.n, out.a), -80.0 * std::tan(30 * M_PI / 180), 1e-9);
  out.Leeren();

  // Figure 0 (and any other): a peak at mid-depth with factor 0.5 and wall
  // friction 0.75 * 30 deg.
  out.n = Calc_Erddruck_Umlagerung(0, 0, in.n, in.a, &out.a);
  ASSERT_EQ(out.n, 2);
  // Half the force, 40, under a triangle with a base of 4 m gives a peak of 20.
  EXPECT_NEAR(out.a[0].e_h_unten, 80.0 * 0.5 / 2, 1e-9);
  EXPECT_NEAR(out.a[1].e_h_unten, 0.0, 1e-12);
  // The angle is 22.5 degrees, so the vertical peak is -20 * tan 22.5 = -8.28.
  EXPECT_NEAR(out.a[0].e_v_unten, -80.0 * std::tan(22.5 * M_PI / 180) * 0.5 / 2, 1e-9);
  out.Leeren();
  // Figure 1: triangle growing downwards, factor 1, wall friction kept.
  out.n = Calc_Erddruck_Umlagerung(0, 1, in.n, in.a, &out.a);
  ASSERT_EQ(out.n, 1);
  EXPECT_NEAR(out.a[0].e_h_unten, 40.0, 1e-9);
  EXPECT_NEAR(out.a[0].e_v_unten, 10.0, 1e-9);
}

TEST(ErddruckUmlagerung, EmptyListOrNoDepthRangeGivesNothing) {
  Liste leer, flach, out;
  // The section has pressure but no height, which gives the force no depth to be spread over.
  flach.Neu(2, 2, 5, 5);
  EXPECT_EQ(Calc_Erddruck_Umlagerung(1, 0, 0, nullptr, &out.a), 0);
  EXPECT_EQ(out.a, nullptr);
  EXPECT_EQ(Calc_Erddruck_Umlagerung_Faktor(0, 0, flach.n, flach.a, 1.0, &out.a), 0);
  EXPECT_EQ(out.a, nullptr);
}

// ---- difference, vertical sum, ordinate ----------------------------------------

TEST(ErddruckListen, DifferenceSplitsAtTheSignChange) {
  // The lists overlap only from 1 to 2. The result is cut at every edge of either list, and a list
  // counts as zero outside its own sections.
  Liste a, b;
  a.Neu(0, 2, 0, 20);
  b.Neu(1, 3, 10, 10);
  int n = 0;
  Erddruck_Abschnitt *d = nullptr;
  Calc_Erddruck_Differenz(a.n, a.a, b.n, b.a, &n, &d);
  // 0..1: 0 -> 10; 1..2: 10 - 10 -> 20 - 10; 2..3: -10
  ASSERT_EQ(n, 3);
  const double erwartet[3][4] = {{0, 1, 0, 10}, {1, 2, 0, 10}, {2, 3, -10, -10}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(d[i].z_oben, erwartet[i][0], 1e-12);
    EXPECT_NEAR(d[i].z_unten, erwartet[i][1], 1e-12);
    EXPECT_NEAR(d[i].e_h_oben, erwartet[i][2], 1e-12);
    EXPECT_NEAR(d[i].e_h_unten, erwartet[i][3], 1e-12);
  }
  // The point of action belongs to the difference: a triangle over 0 to 1 acts at 2 / 3.
  EXPECT_NEAR(d[0].z_resultierende, 2.0 / 3, 1e-12);
  Free_And_Null(&d);

  Liste c;
  // The ordinate goes from -10 to 10 over 2 m, so the cut lies at 1. Both sides of the cut must be
  // exactly 0, so that no section contains a change of sign.
  c.Neu(0, 2, -10, 10);
  Calc_Erddruck_Differenz(c.n, c.a, 0, nullptr, &n, &d);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(d[0].z_unten, 1.0, 1e-12);
  EXPECT_EQ(d[0].e_h_unten, 0.0);
  EXPECT_EQ(d[1].e_h_oben, 0.0);
  EXPECT_NEAR(d[1].e_h_unten, 10.0, 1e-12);
  Free_And_Null(&d);

  // Equal lists still give one section with zero ordinates; only two empty lists give none.
  Calc_Erddruck_Differenz(a.n, a.a, a.n, a.a, &n, &d);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(d[0].e_h_oben, 0.0);
  EXPECT_EQ(d[0].e_h_unten, 0.0);
  Free_And_Null(&d);

  d = reinterpret_cast<Erddruck_Abschnitt *>(&n);  // not read: set to null
  Calc_Erddruck_Differenz(0, nullptr, 0, nullptr, &n, &d);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(d, nullptr);
}

TEST(ErddruckListen, VerticalSum) {
  // At 1 m the first list has reached 2 and the second has returned to 0. The sum therefore runs
  // from -6 to 2 and crosses zero at 6 / 8 = 0.75.
  Liste a, b;
  a.Neu(0, 2, 7, 7).e_v_unten = 4;
  b.Neu(0, 1, 0, 0).e_v_oben = -6;
  int n = 0;
  Erddruck_Abschnitt *s = nullptr;
  Calc_Erddruck_Summe_Vertikal(a.n, a.a, b.n, b.a, &n, &s);
  // 0..1: (0 - 6) -> (2 + 0): split at 0.75; 1..2: 2 -> 4
  ASSERT_EQ(n, 3);
  EXPECT_NEAR(s[0].e_v_oben, -6, 1e-12);
  EXPECT_NEAR(s[0].z_unten, 0.75, 1e-12);
  EXPECT_NEAR(s[1].e_v_unten, 2, 1e-12);
  EXPECT_NEAR(s[2].e_v_oben, 2, 1e-12);
  EXPECT_NEAR(s[2].e_v_unten, 4, 1e-12);
  // The first list has e_h 7 at this depth, which must not be carried into the vertical sum.
  EXPECT_EQ(s[2].e_h_oben, 0.0);  // only the e_v pair is set
  Free_And_Null(&s);
  Calc_Erddruck_Summe_Vertikal(0, nullptr, 0, nullptr, &n, &s);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(s, nullptr);
}

TEST(ErddruckListen, OrdinateAtABoundaryAndInsideASection) {
  Liste l;
  l.Neu(0, 2, 0, 20);
  l.Neu(2, 4, 30, 40);
  // On the boundary at 2 the two sides differ, 20 above and 30 below. At 4 there is nothing below,
  // so the lower value is 0, and at 5 both are 0.
  struct Fall {
    double z, ueber, unter;
  } faelle[] = {{2, 20, 30}, {1, 10, 10}, {3, 35, 35}, {0, 0, 0}, {4, 40, 0}, {5, 0, 0}};
  for (const Fall &f : faelle) {
    // Both outputs start at -1, so depths outside the list must be written as 0 and not just left
    // alone.
    double o = -1, u = -1;
    Get_Erddruck_Ordinate(l.n, l.a, f.z, &o, &u);
    EXPECT_NEAR(o, f.ueber, 1e-12) << f.z;
    EXPECT_NEAR(u, f.unter, 1e-12) << f.z;
  }
}

// ---- components --------------------------------------------------------------

namespace {
// The tests number the components from 1, while the store counts from 0; the shift is made here
// and in Index. Direct calls use the store's count, so component 7 is index 6.
int Anzahl(int k, int rechts = 1) { return Get_Komponente_Anzahl(rechts, k - 1, nullptr); }
std::string Index(int k, int rechts = 1) {
  const Erddruck_Ergebnis *e = Get_Komponente(k - 1);
  // A component without a record gives a text of its own, so a missing record fails the comparison
  // and no null pointer is read.
  return e ? (rechts ? e->index_rechts : e->index_links) : "(leer)";
}
}  // namespace

TEST(ErddruckKomponenten, FullActiveShare) {
  Boden b({{4, 30, 20, 0}});
  const Erddruck_Abschnitt *out = nullptr;
  // The result points into the component store, so it is declared const and not released by the
  // test. Free_Erddruck_Komponenten ends its use.
  const int n = Calc_Erddruck_Komponenten(1, 0, &b.profil, &b.vorgaben, nullptr, nullptr, &out);
  ASSERT_GT(n, 0);
  EXPECT_EQ(Get_Komponenten_Art(), 1);
  EXPECT_EQ(Anzahl(4), 0);
  EXPECT_EQ(Anzahl(6), 0);
  EXPECT_EQ(Anzahl(2), 0);  // no cohesion
  EXPECT_EQ(Anzahl(8), 0);
  EXPECT_EQ(Anzahl(9), 0);
  // Component 4 has no record at all here, which is different from a record with an empty list.
  EXPECT_EQ(Get_Komponente(3), nullptr);
  EXPECT_EQ(Anzahl(1, 0), 0);  // the left-hand lists stay empty
  const Erddruck_Abschnitt *c7 = nullptr;
  const int n7 = Get_Komponente_Anzahl(1, 6, &c7);
  // Without redistribution or compaction, the returned list has to match component 7, with 80 / 3
  // = 26.67 at the foot.
  ASSERT_EQ(n7, n);
  EXPECT_NEAR(c7[n7 - 1].e_h_unten, KA30 * 80, 1e-9);
  EXPECT_NEAR(out[n - 1].e_h_unten, KA30 * 80, 1e-9);
  // Indices just outside the store give 0 or null, so a caller may probe them.
  EXPECT_EQ(Get_Komponente_Anzahl(1, 10, nullptr), 0);
  EXPECT_EQ(Get_Komponente(-1), nullptr);
  // Labels are set on every record, also on empty ones.
  EXPECT_EQ(Index(1), "agh");
  EXPECT_EQ(Index(7), "gh");
  EXPECT_EQ(Index(10), "h,Res");
  EXPECT_STREQ(Get_Komponente(9)->text_rechts, "resultierender horiz. Erddruck");
  EXPECT_STREQ(Get_Komponente(0)->text_rechts, "horiz. aktiver Erddruck infolge Bodengewicht");
  Free_Erddruck_Komponenten();
}

TEST(ErddruckKomponenten, AtRestOnlyLeavesActiveComponentsEmpty) {
  // With an active share of 0 only the pressure at rest remains, with K_0 = 1 - sin 30 = 0.5 and
  // therefore 40 at the foot.
  Boden b({{4, 30, 20, 0}}, 0.0);
  Erddruck_Umlagerung u;
  Init_Erddruck_Umlagerung(&u);
  u.ein = 2;
  const Erddruck_Abschnitt *out = nullptr;
  const int n = Calc_Erddruck_Komponenten(1, 0, &b.profil, &b.vorgaben, nullptr, &u, &out);
  ASSERT_GT(n, 0);
  EXPECT_EQ(Get_Komponenten_Art(), 2);
  EXPECT_EQ(Anzahl(1), 0);
  EXPECT_EQ(Anzahl(5), 0);
  EXPECT_EQ(Anzahl(8), 0);  // the redistribution is not used
  EXPECT_GT(Anzahl(4), 0);
  EXPECT_EQ(Anzahl(6), 0);
  EXPECT_NEAR(out[n - 1].e_h_unten, 0.5 * 80, 1e-9);
  Free_Erddruck_Komponenten();
}

// Share 0.6: e_h = (0.6 / 3 + 0.4 * 0.5) sigma; the share subscripts print
// their percent sign after the list writer's second pass.
TEST(ErddruckKomponenten, ShareBetweenWithRedistributionCompactionAndLegend) {
  // The list writer and the legend keep state between calls. It is reset before this test, and the
  // legend again at its end, so that the output does not depend on other tests.
  Oli_Reset_Writer_State();
  Oli_Legend_Reset_State();
  Boden b({{4, 30, 20, 0}}, 0.6);
  Erddruck_Umlagerung u;
  Init_Erddruck_Umlagerung(&u);
  u.ein = 2;  // a rectangle on the active side
  Erddruck_Verdichtung v;
  Init_Erddruck_Verdichtung(&v);
  v.ein = 1;
  const Erddruck_Abschnitt *out = nullptr;
  const int n = Calc_Erddruck_Komponenten(1, 0, &b.profil, &b.vorgaben, &v, &u, &out);
  ASSERT_GT(n, 0);
  EXPECT_EQ(Get_Komponenten_Art(), 1);
  const Erddruck_Abschnitt *c7 = nullptr;
  const int n7 = Get_Komponente_Anzahl(1, 6, &c7);
  ASSERT_GT(n7, 0);
  // The combined coefficient is 0.6 / 3 + 0.4 * 0.5 = 0.4, which gives 32 at 4 m and a force of
  // 64.
  EXPECT_NEAR(c7[n7 - 1].e_h_unten, 0.4 * 80, 1e-9);
  EXPECT_NEAR(Calc_Erddruck_Horizontalkraft(n7, c7), 0.4 * 80 * 2, 1e-9);
  const Erddruck_Abschnitt *c8 = nullptr;
  ASSERT_EQ(Get_Komponente_Anzahl(1, 7, &c8), 1);
  // The rectangle spreads the force of 64 over 4 m, which gives 16.
  EXPECT_NEAR(c8[0].e_h_oben, 0.4 * 80 * 2 / 4, 1e-9);
  const Erddruck_Abschnitt *c5 = nullptr;
  const int n5 = Get_Komponente_Anzahl(1, 4, &c5);
  ASSERT_GT(n5, 0);
  EXPECT_NEAR(c5[n5 - 1].e_h_unten, 0.6 * 80 / 3, 1e-9);
  EXPECT_GT(Anzahl(6), 0);
  EXPECT_GT(Anzahl(9), 0);  // compaction 15 kN/m2 down to 2 m exceeds the pressure near the top
  EXPECT_EQ(n, 1 + Anzahl(9));  // appended behind the redistributed list, not superposed
  // The percent sign is stored doubled and comes out single in the legend below.
  EXPECT_EQ(Index(5), "agh,60%%");
  EXPECT_EQ(Index(6), "0gh,40%%");
  EXPECT_EQ(Index(8), "agh,Uml");
  // The literal is split because e is a hex digit and would otherwise become part of the escape.
  EXPECT_STREQ(Get_Komponente(8)->symbol_rechts, "\xA3" "e");

  // Components 5 and 6 are separate records in the store, but the legend takes one array, so they
  // are copied side by side.
  const Erddruck_Ergebnis *r[2] = {Get_Komponente(4), Get_Komponente(5)};
  Erddruck_Ergebnis kopie[2];
  for (int i = 0; i < 2; ++i) {
    // Each copy is initialised before it is filled, and later released on its own, apart from the
    // store.
    Init_Erddruck_Ergebnis(&kopie[i], 0, 0);
    Copy_Erddruck_Ergebnis(&kopie[i], r[i]);
  }
  const std::string legende = zktest::capture([&](FILE *f) { Print_Erddruck_Legende(f, 1, 2, kopie); });
  EXPECT_NE(legende.find("e\xCE\\" "agh,60%\xCEr\xCEthoriz. Erddruck (Anteil aktiver Erddruck)"), std::string::npos);
  EXPECT_NE(legende.find("e\xCE\\" "0gh,40%\xCEr\xCEthoriz. Erddruck (Anteil Ruhedruck)"), std::string::npos);
  for (auto &e : kopie) Free_Erddruck_Ergebnis(&e);
  Free_Erddruck_Komponenten();
  Free_Mindesterddruck_Anteile();
  Oli_Legend_Reset_State();
}

TEST(ErddruckKomponenten, PassiveSideWithCohesion) {
  Boden b({{3, 30, 20, 10}});
  const Erddruck_Abschnitt *out = nullptr;
  const int n = Calc_Erddruck_Komponenten(0, 0, &b.profil, &b.vorgaben, nullptr, nullptr, &out);
  ASSERT_GT(n, 0);
  EXPECT_EQ(Get_Komponenten_Art(), 3);
  // The passive side fills the left-hand lists and leaves the right-hand ones empty, the reverse
  // of the active side.
  EXPECT_EQ(Anzahl(1, 1), 0);
  EXPECT_GT(Anzahl(1, 0), 0);
  EXPECT_GT(Anzahl(2, 0), 0);
  EXPECT_GT(Anzahl(3, 0), 0);
  EXPECT_EQ(Get_Komponente(1)->ordinate, 6);
  EXPECT_EQ(Get_Komponente(0)->ordinate, 7);
  EXPECT_STREQ(Get_Komponente(0)->text_links, "horiz. Erdwiderstand infolge Bodengewicht (ohne Koh\x84sion)");
  EXPECT_EQ(Index(3, 0), "p,g+c,h");
  EXPECT_EQ(Get_Komponente(3), nullptr);  // no at-rest component on the passive side
  const Erddruck_Abschnitt *c1 = nullptr;
  const int n1 = Get_Komponente_Anzahl(0, 0, &c1);
  EXPECT_NEAR(Calc_Erddruck_Horizontalkraft(n, out), Calc_Erddruck_Horizontalkraft(n1, c1), 1e-9);
  Free_Erddruck_Komponenten();
}
