// Strain-plane records: polar and Cartesian forms, sums, moves to local axes,
// the groups' pre-strain planes, the strain and stress at a point, the range
// of a group and the component weights.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque.h"
#include "stelvo/zelkextr/xmasque_ebene.h"
#include "stelvo/zelkextr/xmasque_gesetz.h"
#include "stelvo/zelkextr/xmasque_prepare.h"

namespace {

// Checks the plane calculations against results worked out by hand, mostly from small numbers that
// can be followed on paper. A polar plane holds the gradient's angle, the strain at the origin,
// the gradient and t. Where the form or the axes change, planes are compared through the strain
// they give at a point, which must stay the same. The context word, the pre-strain scaling and the
// component weights live outside the records and outlast a call, so a test that depends on one
// sets it first. Outputs are often filled beforehand to show what a call writes.
constexpr double PI = std::numbers::pi;

// Reference strain, kept apart from the tested functions. It equals eps0 + ky * y + kz * z with ky
// = kappa * cos(alpha) and kz = kappa * sin(alpha), so two planes can be compared even if their
// angles differ by a full turn.
double Dehnung(const Dehnungsebene& e, double y, double z) {
  return e.eps0 + e.kappa * (y * std::cos(e.alpha) + z * std::sin(e.alpha));
}

TEST(Ebene, PolarAndCartesianForms) {
  Dehnungsebene e{};
  Dehnungsebene_Kartesisch k{0.5, 0, -1, 0.25};
  ASSERT_EQ(Kartesisch_To_Dehnungsebene(&k, &e), 1);
  // The gradient (0, -1) has the angle -pi / 2 by atan2; this conversion brings it into [0, 2 pi),
  // hence 3 pi / 2.
  EXPECT_DOUBLE_EQ(e.alpha, 3 * PI / 2);
  EXPECT_EQ(e.kappa, 1.0);
  EXPECT_EQ(e.eps0, 0.5);
  EXPECT_EQ(e.t, 0.25);
  k = Dehnungsebene_Kartesisch{0.5, 0, 0, 0.25};
  // A zero gradient has no direction, so the angle is fixed at 0 and does not keep the 3 pi / 2
  // from the call before.
  Kartesisch_To_Dehnungsebene(&k, &e);
  EXPECT_EQ(e.alpha, 0.0);
  EXPECT_EQ(e.kappa, 0.0);
  // 3-4-5: k = 5 in the second quadrant, and back.
  k = Dehnungsebene_Kartesisch{1, -3, 4, 2};
  Kartesisch_To_Dehnungsebene(&k, &e);
  EXPECT_DOUBLE_EQ(e.kappa, 5.0);
  // About 2.214. A plain atan(kz / ky) would give -0.927, which is the opposite direction.
  EXPECT_DOUBLE_EQ(e.alpha, PI - std::atan(4.0 / 3.0));
  Dehnungsebene_Kartesisch r{};
  ASSERT_EQ(Dehnungsebene_To_Kartesisch(&e, &r), 1);
  // ky and kz come back through cosine and sine and need a tolerance; eps0 and t must come back
  // exactly.
  EXPECT_NEAR(r.ky, -3, 1e-14);
  EXPECT_NEAR(r.kz, 4, 1e-14);
  EXPECT_EQ(r.eps0, 1.0);
  EXPECT_EQ(r.t, 2.0);
  EXPECT_EQ(Kartesisch_To_Dehnungsebene(&k, nullptr), 0);
  EXPECT_EQ(Dehnungsebene_To_Kartesisch(nullptr, &r), 0);
}

TEST(Ebene, SumOfTwoPlanes) {
  Dehnungsebene out{};
  const Dehnungsebene a{0, 0.1, 1, 0.5}, gegen{PI, 0.2, 1, 0.25};
  ASSERT_EQ(Add_Dehnungsebenen(&a, &gegen, &out), 1);
  // The angle is not checked here: with the gradient cancelled up to rounding it carries no
  // meaning.
  EXPECT_NEAR(out.kappa, 0, 1e-15);  // opposite gradients cancel
  EXPECT_DOUBLE_EQ(out.eps0, 0.3);
  EXPECT_EQ(out.t, 0.75);
  const Dehnungsebene b{3 * PI / 2, 0, 2, 0};
  Add_Dehnungsebenen(&a, &b, &out);
  // The gradients (1, 0) and (0, -2) add up to (1, -2), which gives the angle -1.107 and the
  // length sqrt(5).
  EXPECT_NEAR(out.alpha, std::atan2(-2.0, 1.0), 1e-15);  // negative, not brought into [0, 2 pi)
  EXPECT_NEAR(out.kappa, std::sqrt(5.0), 1e-15);
  // A missing plane counts as zero; the angle comes back in (-pi, pi].
  Add_Dehnungsebenen(nullptr, &b, &out);
  EXPECT_NEAR(out.alpha, -PI / 2, 1e-15);
  EXPECT_EQ(out.kappa, 2.0);
  Add_Dehnungsebenen(nullptr, nullptr, &out);
  EXPECT_EQ(out.alpha, 0.0);
  EXPECT_EQ(out.kappa, 0.0);
  EXPECT_EQ(Add_Dehnungsebenen(&a, &b, nullptr), 0);
  // The strain of the sum is the sum of the strains.
  const Dehnungsebene c{0.4, -0.3, 0.7, 0}, d{2.1, 0.2, 1.3, 0};
  Add_Dehnungsebenen(&c, &d, &out);
  EXPECT_NEAR(Dehnung(out, 0.8, -1.7), Dehnung(c, 0.8, -1.7) + Dehnung(d, 0.8, -1.7), 1e-14);
}

TEST(Ebene, PreStrainPlaneAsAStrainPlane) {
  // Filled with ones so that a field the call leaves unwritten would show.
  Dehnungsebene out{1, 1, 1, 1};
  const Vordehnungsebene v{0.1, 0, 0.5, VORDEHNUNG_AKTIV};
  // Scaling by minus zero can leave a gradient of negative zeros, for which atan2 returns -pi; the
  // expected angle is nevertheless 0.
  ASSERT_EQ(Vordehnung_To_Dehnungsebene(&v, 0.0, &out), 1);
  EXPECT_EQ(out.alpha, 0.0);
  EXPECT_EQ(out.eps0, 0.0);
  EXPECT_EQ(out.kappa, 0.0);
  EXPECT_EQ(out.t, 0.0);
  // -2 * (0.1, 0, 0.5): e0 -0.2, gradient (0, -1) points to 3 pi / 2.
  Vordehnung_To_Dehnungsebene(&v, 2.0, &out);
  EXPECT_DOUBLE_EQ(out.eps0, -0.2);
  EXPECT_DOUBLE_EQ(out.kappa, 1.0);
  EXPECT_DOUBLE_EQ(out.alpha, 3 * PI / 2);
  EXPECT_EQ(Vordehnung_To_Dehnungsebene(nullptr, 1, &out), 0);
}

TEST(Ebene, LocalAxesAndBack) {
  const Dehnungsebene e{0.3, 0.1, 0.5, 0.7};
  const double y0 = 1, z0 = 2, phi = 0.4;
  Dehnungsebene lokal{};
  ASSERT_EQ(Dehnungsebene_To_Local(&e, y0, z0, phi, &lokal, 0), 1);
  // The new eps0 is the strain of the old plane at the new origin (1, 2), about 0.873.
  EXPECT_NEAR(lokal.eps0, 0.1 + 0.5 * (std::cos(0.3) + 2 * std::sin(0.3)), 1e-15);
  // The angle is only turned by -phi, 0.3 - 0.4, and not brought into [0, 2 pi). A shift and a
  // turn leave the gradient's length alone.
  EXPECT_NEAR(lokal.alpha, -0.1, 1e-15);
  EXPECT_EQ(lokal.kappa, 0.5);
  EXPECT_EQ(lokal.t, 0.7);
  // The local plane gives the same strain at a point's local coordinates.
  const double y = -0.6, z = 2.9;
  // The origin is subtracted before the turn; the other order would give the coordinates of
  // another point.
  const double yl = std::cos(phi) * (y - y0) + std::sin(phi) * (z - z0);
  const double zl = std::cos(phi) * (z - z0) - std::sin(phi) * (y - y0);
  EXPECT_NEAR(Dehnung(lokal, yl, zl), Dehnung(e, y, z), 1e-14);
  // Flag bit 0 moves it back, here in place.
  const Bezugssystem s{y0, z0, phi};
  // Input and output are the same record, so the strain at the old origin must be found from the
  // angle and eps0 before either is overwritten.
  ASSERT_EQ(Dehnungsebene_To_Local_Ref(&lokal, &s, &lokal, 1), 1);
  EXPECT_NEAR(lokal.eps0, e.eps0, 1e-14);
  EXPECT_NEAR(lokal.alpha, e.alpha, 1e-15);
  EXPECT_EQ(lokal.kappa, e.kappa);
  EXPECT_EQ(Dehnungsebene_To_Local_Ref(&e, nullptr, &lokal, 0), 0);
  EXPECT_EQ(Dehnungsebene_To_Local(&e, 0, 0, 0, nullptr, 0), 0);
}

// A plane is active only if its own flag is set, the context allows it and at least one of its
// values is not zero; each condition is broken once below.
TEST(Ebene, GroupPreStrainValueAndActivity) {
  Reset_Ebene_Schalter();  // the start state: context word 0
  const Vordehnungsebene v{0.1, 0.2, -0.3, VORDEHNUNG_AKTIV};
  EXPECT_EQ(Is_Vordehnung_Aktiv(&v), 0);  // the context does not allow it
  EXPECT_EQ(Calc_Vordehnung(&v, 1, 1), 0.0);
  Set_Kontext_Flags(KONTEXT_GRUPPEN_VORDEHNUNG);
  EXPECT_EQ(Is_Vordehnung_Aktiv(&v), 1);
  // Gives -0.3, from eps0 + ky * y + kz * z at the point (1, 2).
  EXPECT_DOUBLE_EQ(Calc_Vordehnung(&v, 1, 2), 0.1 + 0.2 - 0.6);
  const Vordehnungsebene null{0, 0, 0, VORDEHNUNG_AKTIV}, aus{0.1, 0.2, -0.3, 0};
  EXPECT_EQ(Is_Vordehnung_Aktiv(&null), 0);
  EXPECT_EQ(Calc_Vordehnung(&null, 1, 1), 0.0);
  EXPECT_EQ(Is_Vordehnung_Aktiv(&aus), 0);
  EXPECT_EQ(Is_Vordehnung_Aktiv(nullptr), 0);

  // The group keeps only an active plane.
  Querschnittsknoten* k = Create_Querschnittsknoten(1, 0, 0);
  Spannungsdehnungslinie* l = Clone_Spannungsdehnungslinie(Find_Standard_Spannungsdehnungslinie("B25"));
  Querschnittsgruppe* g = Create_Querschnittskreis(1, l, k, 1);
  Set_Gruppe_Vordehnung(g, &v);
  EXPECT_EQ(g->vordehnung.ky, 0.2);
  EXPECT_EQ(g->vordehnung.flags, VORDEHNUNG_AKTIV);
  // Storing an inactive plane clears the earlier one instead of leaving it in place.
  Set_Gruppe_Vordehnung(g, &aus);
  EXPECT_EQ(g->vordehnung.eps0, 0.0);
  Set_Gruppe_Vordehnung(g, &v);
  // The same plane that was accepted a line earlier now counts as inactive, because activity is
  // judged when the plane is stored.
  Set_Kontext_Flags(0);
  Set_Gruppe_Vordehnung(g, &v);
  EXPECT_EQ(g->vordehnung.eps0, 0.0);
  // The group refers to the line and the node, so it goes first; both are still the test's to
  // free.
  Free_Querschnittsgruppe(g);
  Free_Spannungsdehnungslinie(l);
  Free_Querschnittsknoten(k);
}

TEST(Ebene, StrainAndStressAtAPoint) {
  Spannungsdehnungslinie* l = Clone_Spannungsdehnungslinie(Find_Standard_Spannungsdehnungslinie("B25"));
  l->werte.epsV = -0.5;
  // Run after epsV is changed, so that the line is prepared with the value the calculation is to
  // use.
  Prepare_Spannungsdehnungslinie(l, nullptr);
  Querschnittsknoten* k = Create_Querschnittsknoten(1, 0, 0);
  Querschnittsgruppe* g = Create_Querschnittskreis(1, l, k, 1);
  // The group's plane is used with t whatever its flag and the context say.
  g->vordehnung = Vordehnungsebene{0.2, 0.1, 0, 0};
  Set_Kontext_Flags(0);
  // The scaling acts on the line's own epsV; the group's plane is multiplied by the strain plane's
  // t instead.
  Set_Vordehnungs_Skalierung(2.0);
  const Dehnungsebene e{0, -0.5, 0.2, 1};
  double eps = 0, sigma = 0;
  // -0.5 + 0.2 * 1, plus 2 * (-0.5), minus 1 * (0.2 + 0.1 * 1) = -1.6;
  // B25 at -1.6: 17500 * (1 - 0.2^2) = 16800.
  ASSERT_EQ(Calc_Spannung_Punkt(nullptr, g, &e, 1, 0.5, &eps, &sigma), 1);
  EXPECT_NEAR(eps, -1.6, 1e-15);
  EXPECT_NEAR(sigma, -16800, 1e-9);
  Set_Vordehnungs_Skalierung(1.0);
  // Strain output alone; a missing plane counts as zero.
  eps = 9;
  // Without a plane t is zero too, so the group's pre-strain drops out and only 1 * (-0.5) from
  // the line is left.
  Calc_Spannung_Punkt(nullptr, g, nullptr, 1, 0.5, &eps, nullptr);
  EXPECT_NEAR(eps, -0.5, 1e-15);
  // A strain above the last bound gives no stress.
  l->segmentzahl = 1;  // only the plateau up to -2 remains
  // The strain is still -1.6, which gave -16800 before, but now lies above the only remaining
  // bound of -2.
  Calc_Spannung_Punkt(nullptr, g, &e, 1, 0.5, &eps, &sigma);
  EXPECT_EQ(sigma, 0.0);
  // Without a group: the plane alone and no stress.
  sigma = 5;
  Calc_Spannung_Punkt(nullptr, nullptr, &e, 1, 0.5, &eps, &sigma);
  EXPECT_NEAR(eps, -0.3, 1e-15);
  // The 5 is overwritten: a missing group means a stress of zero, not an untouched output.
  EXPECT_EQ(sigma, 0.0);
  EXPECT_EQ(Calc_Spannung_Punkt(nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr), 1);
  Free_Querschnittsgruppe(g);
  Free_Spannungsdehnungslinie(l);
  Free_Querschnittsknoten(k);
}

TEST(Ebene, RangeOfAGroupPerKind) {
  Querschnitt* qs = Create_Querschnitt(1, 0);
  Spannungsdehnungslinie* l = Clone_Spannungsdehnungslinie(Find_Standard_Spannungsdehnungslinie("B25"));
  Add_Spannungsdehnungslinie(qs, l);
  Querschnittsknoten* k[4];
  // With the origin at 1 these become -2, 2, -0.5 and 6, the numbers behind the ranges below.
  const double y[4] = {-1, 3, 0.5, 7};
  for (int i = 0; i < 4; ++i) {
    k[i] = Create_Querschnittsknoten(i + 1, y[i], i);
    Add_Querschnittsknoten(qs, k[i]);
  }
  Querschnittskante* e1 = Create_Querschnittskante(1, k[0], k[1], 0);
  Querschnittskante* e2 = Create_Querschnittskante(2, k[1], k[2], 0.3);
  Add_Querschnittskante(qs, e1);
  Add_Querschnittskante(qs, e2);
  Set_Bezugssystem(qs, 1, 0, 0, 0);  // yT = y - 1
  // Ranges are taken from the transformed coordinates, so this must follow the nodes and the
  // reference system.
  Apply_Bezugssystem(qs);

  Querschnittsgruppe* punkte = Create_Punktgruppe(1, l);
  Querschnittsgruppe* flaeche = Create_Flaeche(2, l);
  Querschnittsgruppe* linien = Create_Liniengruppe(3, l);
  Querschnittsgruppe* kreis = Create_Querschnittskreis(4, l, k[3], 0);
  for (Querschnittsgruppe* g : {punkte, flaeche, linien, kreis}) Add_Querschnittsgruppe(qs, g);

  double lo = 99, hi = 99;
  // Empty member lists give 0 and write nothing.
  EXPECT_EQ(Calc_Gruppe_Bereich(punkte, &lo, &hi), 0);
  EXPECT_EQ(Calc_Gruppe_Bereich(flaeche, &lo, &hi), 0);
  EXPECT_EQ(Calc_Gruppe_Bereich(linien, &lo, &hi), 0);
  EXPECT_EQ(lo, 99.0);

  Add_Gruppe_Punkt(punkte, k[2], 1);
  Add_Gruppe_Punkt(punkte, k[1], 1);
  EXPECT_EQ(Calc_Gruppe_Bereich(punkte, &lo, &hi), 1);
  EXPECT_EQ(lo, -0.5);
  EXPECT_EQ(hi, 2.0);
  Add_Gruppe_Kante(flaeche, e2);
  Add_Gruppe_Kante(flaeche, e1);
  Calc_Gruppe_Bereich(flaeche, &lo, &hi);
  EXPECT_EQ(lo, -2.0);
  EXPECT_EQ(hi, 2.0);
  Add_Gruppe_Linie(linien, e2, 0.1);
  // Both limits are those of the edge's end nodes; neither its 0.3 nor the 0.1 given here widens
  // the range.
  Calc_Gruppe_Bereich(linien, &lo, &hi);
  EXPECT_EQ(lo, -0.5);
  EXPECT_EQ(hi, 2.0);
  // A circle: centre -/+ radius; radius 0 is a point, a hole gives 0.
  EXPECT_EQ(Calc_Gruppe_Bereich(kreis, &lo, &hi), 1);
  EXPECT_EQ(lo, 6.0);
  EXPECT_EQ(hi, 6.0);
  Set_Querschnittskreis_Radius(kreis, 1.5);
  Calc_Gruppe_Bereich(kreis, &lo, &hi);
  EXPECT_EQ(lo, 4.5);
  EXPECT_EQ(hi, 7.5);
  Set_Querschnittskreis_Radius(kreis, -2);
  lo = hi = 99;
  EXPECT_EQ(Calc_Gruppe_Bereich(kreis, &lo, &hi), 0);
  EXPECT_EQ(lo, 99.0);
  // An unknown kind has no range.
  punkte->art = 7;
  EXPECT_EQ(Calc_Gruppe_Bereich(punkte, &lo, &hi), 0);
  // The real kind is put back before the section and its groups are destroyed.
  punkte->art = Punktgruppe;
  EXPECT_EQ(Calc_Gruppe_Bereich(nullptr, &lo, &hi), 0);
  Destroy_Querschnitt(qs);
}

TEST(Ebene, ComponentWeights) {
  Querschnitt_Schnittgroessen out{7, 7, 7, 7};
  Set_Komponenten_Gewichte(nullptr);
  EXPECT_EQ(Get_Komponenten_Gewichte(&out), nullptr);
  EXPECT_EQ(out.N, 1.0);
  EXPECT_EQ(out.My, 1.0);
  EXPECT_EQ(out.Mz, 1.0);
  EXPECT_EQ(out.T, 1.0);

  const Querschnitt_Schnittgroessen w{2, 3, 4, 5};
  EXPECT_EQ(Set_Komponenten_Gewichte(&w), 1);
  // With weights set, the caller's record is filled and returned; without weights it was filled
  // with ones and null came back, so the return value tells the two apart.
  EXPECT_EQ(Get_Komponenten_Gewichte(&out), &out);
  EXPECT_EQ(out.Mz, 4.0);
  const Querschnitt_Schnittgroessen* eigen = Get_Komponenten_Gewichte(nullptr);
  ASSERT_NE(eigen, nullptr);
  EXPECT_EQ(eigen->T, 5.0);
  Querschnitt_Schnittgroessen r{1, 1, -1, 0.5};
  EXPECT_EQ(Apply_Komponenten_Gewichte(&r), 1);
  EXPECT_EQ(r.N, 2.0);
  EXPECT_EQ(r.My, 3.0);
  EXPECT_EQ(r.Mz, -4.0);
  EXPECT_EQ(r.T, 2.5);
  Set_Komponenten_Gewichte(nullptr);
  Apply_Komponenten_Gewichte(&r);
  // Still 2 and not 4: once the weights are cleared, applying them leaves the record as it is.
  EXPECT_EQ(r.N, 2.0);
  EXPECT_EQ(Get_Komponenten_Gewichte(nullptr), nullptr);
  EXPECT_EQ(Apply_Komponenten_Gewichte(nullptr), 0);
  EXPECT_EQ(Mul_Komponenten(&r, nullptr), 0);
}

TEST(Ebene, SumsOfResultRecords) {
  const Querschnitt_Schnittgroessen a{1, 2, 3, 4}, b{10, 20, 30, 40};
  Querschnitt_Schnittgroessen out{};
  Add_Schnittgroessen(&a, &b, &out);
  EXPECT_EQ(out.N, 11.0);
  EXPECT_EQ(out.T, 44.0);
  Add_Schnittgroessen(nullptr, &b, &out);
  EXPECT_EQ(out.My, 20.0);
  Add_Schnittgroessen(nullptr, nullptr, &out);
  EXPECT_EQ(out.Mz, 0.0);
  EXPECT_EQ(Add_Schnittgroessen(&a, &b, nullptr), 0);

  Querschnitt_Tangente ta{}, tb{}, to{};
  ta.R = a;
  tb.R = b;
  ta.D[3][2] = 1.5;
  tb.D[3][2] = 2;
  tb.D[0][1] = -1;
  Add_Tangente(&ta, &tb, &to);
  EXPECT_EQ(to.R.N, 11.0);
  EXPECT_EQ(to.D[3][2], 3.5);
  EXPECT_EQ(to.D[0][1], -1.0);
  Add_Tangente(&ta, nullptr, &to);
  EXPECT_EQ(to.D[3][2], 1.5);
  // The -1 of the previous sum must be gone, since the output is overwritten and not added to.
  EXPECT_EQ(to.D[0][1], 0.0);
  EXPECT_EQ(Add_Tangente(nullptr, nullptr, nullptr), 0);
  // Four resultants and a 4 by 4 matrix make 20 doubles, with no padding between or after them.
  static_assert(sizeof(Querschnitt_Tangente) == 20 * sizeof(double));
}

}  // namespace
