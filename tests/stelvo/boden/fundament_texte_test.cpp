// The foundation module's unreached list writers: the passive earth pressure
// text per edition and method, the base pressures with tension cut-off in
// corner and summary form, the soil-profile plots, and the system stiffness
// against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "stelvo/boden/eps0sig0.h"
#include "stelvo/boden/erddruck_diagramm.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/boden/fundament_texte.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliplot.h"
#include "support/golden.h"
#include "tests/stelvo/boden/nachweis_fixture.h"

namespace {

class FundamentTexte : public zktest::Nachweis_Fixture {
 protected:
  void TearDown() override {
    Set_Erddruck_Normjahr(2011);
    Oli_Graf_Reset_State();
    Reset_Erddruck_Diagramm_Zustand();
    Nachweis_Fixture::TearDown();
  }
  // A polygon of n corners on the unit circle about the origin.
  void Polygon(int n) {
    d.grundriss = n;
    d.x = static_cast<double *>(Alloc_Block(d.x, n * static_cast<int>(sizeof(double)), 1));
    d.y = static_cast<double *>(Alloc_Block(d.y, n * static_cast<int>(sizeof(double)), 1));
    for (int i = 0; i < n; ++i) d.x[i] = std::cos(2 * M_PI * i / n), d.y[i] = std::sin(2 * M_PI * i / n);
    d.uebernommen = 0;
  }
};

TEST_F(FundamentTexte, PassiveEarthPressureTextPerEditionAndMethod) {
  Eine_Schicht();
  d.grenzwinkel = 30.0;
  d.wandreibung_verhaeltnis = 2.0 / 3.0;
  d.wandreibung_klasse = 2;
  d.kohaesion_ein = 1;
  d.kohaesion_anteil = 50;
  for (int jahr : {2011, 2021}) {
    Set_Erddruck_Normjahr(jahr);
    std::string alle;
    for (int verfahren : {1, 2, 0}) {
      d.erdwiderstand_verfahren = verfahren;
      d.norm = verfahren == 0 ? 0 : 2;
      Reset();
      alle += zktest::capture([&](FILE *s) { EXPECT_EQ(Print_Erdwiderstand_Fundament(s, 2, &d, 1), 0); });
    }
    const std::string name = jahr < 2021 ? "erdwiderstand_text_vor_2021.oli" : "erdwiderstand_text_2021.oli";
    EXPECT_GOLDEN_IN("boden", name, alle);
  }
}

TEST_F(FundamentTexte, WallFrictionShareNamedAsAFractionOfPhi) {
  const struct {
    double r;
    const char *text;
  } faelle[] = {{0.0004, "= 0 angenommen"},
                {1.0 / 3.0, "= 1/3\316/.\316r\332 angenommen"},
                {0.6667, "= 2/3\316/.\316r\332 angenommen"},
                {1.0, "= \332 angenommen"},
                {0.5, "= 0.50\316/.\316r\332 angenommen"}};
  Eine_Schicht();
  d.erdwiderstand_verfahren = 1;
  for (const auto &f : faelle) {
    d.wandreibung_verhaeltnis = f.r;
    Reset();
    const std::string l = zktest::capture([&](FILE *s) { Print_Erdwiderstand_Fundament(s, 2, &d, 1); });
    EXPECT_NE(l.find(f.text), std::string::npos) << f.r;
  }
}

// Loads about the centre: V and the moments of a resultant at (e_x, e_y)
// in the solver's signs (M_x = V e_y, M_y = -V e_x).
Sohlfugen_Last Last(double V, double e_x, double e_y) {
  Sohlfugen_Last l{};
  l.V = V, l.M_x = V * e_y, l.M_y = -V * e_x;
  return l;
}

TEST_F(FundamentTexte, BasePressureCornerAndSummaryForms) {
  Sohldruck_Optionen o{1e4, 1e4, 0.0, 1, nullptr, 0};
  // Rectangle 2 x 1: centric 100 kN gives 50 everywhere; e_x = 0.2 gives
  // 20 and 80; e_x = 0.5 lifts two corners and gives 400/3; a pull cannot
  // be carried (n.e.).
  Rechteck(2.0, 1.0);
  Reset();
  const std::vector<Sohlfugen_Last> lasten = {Last(100, 0, 0), Last(100, 0.2, 0), Last(100, 0.5, 0),
                                              Last(-100, 0, 0)};
  o.x_stuetze = 0.5, o.y_stuetze = 0.0;
  EXPECT_GOLDEN_IN("boden", "sohldruck_rechteck_ecken.oli", zktest::capture([&](FILE *s) {
                     EXPECT_EQ(Print_Sohldruck(s, 2, &d, 4, lasten.data(), &o, 1), 0);
                   }));
  // Strip 2 wide under the code of 1976: the extremes of its 1 m piece.
  Free_Fundament_Daten(&d);
  Default_Fundament_Daten(&d);
  d.y[0] = 2.0;
  d.norm = 0;
  Reset();
  o.x_stuetze = o.y_stuetze = 1e4;
  o.zeilenstart = 3;
  Sohlfugen_Last mit_hx = Last(100, 0.0, 0.5);
  mit_hx.H_x = 50.0, mit_hx.M_y = 999.0;  // ignored for the strip
  const std::vector<Sohlfugen_Last> streifen = {Last(100, 0, 0), mit_hx};
  EXPECT_GOLDEN_IN("boden", "sohldruck_streifen.oli", zktest::capture([&](FILE *s) {
                     Print_Sohldruck(s, 2, &d, 2, streifen.data(), &o, 1);
                   }));
}

// The computation alone on the rectangle 2 x 1 (b_x = 2) of the forms above.
// sigma(x) = V / A + V e_x x / I_y with A = 2 and I_y = 1 * 2^3 / 12 = 2/3:
//   e_x = 0:   50 everywhere;
//   e_x = 0.2: 50 + 30 x, so 20 and 80 at the corners, 65 under the column
//              at x = 0.5;
//   e_x = 0.5: the resultant at the third point a = 0.5 from the edge: a
//              triangle over 3a = 1.5, 2 V / (3a * b_y) = 400/3 at its edge;
//   V < 0:     no pressure can carry it.
TEST_F(FundamentTexte, BasePressuresComputedAlone) {
  Rechteck(2.0, 1.0);
  Reset();
  Prepare_Fundament_Daten(&d, 1, 1);
  Sohldruck_Optionen o{0.5, 0.0, 0.0, 1, nullptr, 0};
  const std::vector<Sohlfugen_Last> lasten = {Last(100, 0, 0), Last(100, 0.2, 0), Last(100, 0.5, 0),
                                              Last(-100, 0, 0)};
  const Sohldruck_Werte w = Rechne_Sohldruck(4, lasten.data(), o);
  ASSERT_EQ(w.ecken, 4);
  EXPECT_TRUE(w.stuetze);
  EXPECT_FALSE(w.summe);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(w.ecke[k][0], 50.0, 1e-9) << k;
  EXPECT_NEAR(w.sp[0], 50.0, 1e-9);
  // The solver iterates the pressure plane to a tolerance.
  EXPECT_NEAR(w.min[1], 20.0, 1e-4);
  EXPECT_NEAR(w.max[1], 80.0, 1e-4);
  EXPECT_NEAR(w.st[1], 65.0, 1e-4);
  EXPECT_NEAR(w.min[2], 0.0, 1e-4);
  EXPECT_NEAR(w.max[2], 400.0 / 3.0, 1e-3);
  EXPECT_EQ(w.max[3], OLI_NOT_DETERMINED);
  EXPECT_EQ(w.ecke[0][3], OLI_NOT_DETERMINED);
  // A circle has no corners: nothing is computed.
  d.grundriss = GRUNDRISS_KREIS;
  d.uebernommen = 0;
  Prepare_Fundament_Daten(&d, 1, 1);
  EXPECT_EQ(Rechne_Sohldruck(4, lasten.data(), o).n, 0);
}

TEST_F(FundamentTexte, PolygonFormByCornerCountAndNothingForACircle) {
  Sohldruck_Optionen o{1e4, 1e4, 0.0, 1, nullptr, 1};
  const Sohlfugen_Last l = Last(100, 0, 0);
  struct Fall {
    int ecken;
    bool summe;
  } faelle[] = {{8, false}, {9, true}};
  for (const Fall &f : faelle) {
    Polygon(f.ecken);
    const std::string t = zktest::capture([&](FILE *s) { Print_Sohldruck(s, 2, &d, 1, &l, &o, 1); });
    // The corner columns, or none and the extremes.
    EXPECT_EQ(t.find("\314\316\\1\316r") == std::string::npos, f.summe) << f.ecken;
    EXPECT_EQ(t.find("\314\316\\8\316r") != std::string::npos, !f.summe) << f.ecken;
  }
  d.grundriss = GRUNDRISS_KREIS;
  d.uebernommen = 0;
  EXPECT_EQ(zktest::capture([&](FILE *s) { Print_Sohldruck(s, 2, &d, 1, &l, &o, 1); }), "#ZMARGINS 1 0 0\n#ZFLAGS 0x380\n");
}

std::vector<Fundament_Schicht> Schichten() {
  std::vector<Fundament_Schicht> s(3);
  const struct {
    const char *name;
    double dicke, phi, c;
  } w[] = {{"Auffüllung", 1.0, 30.0, 0.0}, {"Lehm", 2.5, 25.0, 10.0}, {"Kies", 4.0, 35.0, 0.0}};
  for (int i = 0; i < 3; ++i) {
    Init_Fundament_Schicht(&s[i]);
    std::strcpy(s[i].name, w[i].name);
    s[i].dicke = w[i].dicke, s[i].phi = w[i].phi, s[i].kohaesion = w[i].c;
  }
  return s;
}

TEST_F(FundamentTexte, SoilProfilePlots) {
  const std::vector<Fundament_Schicht> s = Schichten();
  EXPECT_GOLDEN_IN("boden", "bodenprofil_grundwasser.oli", zktest::capture([&](FILE *l) {
                     Plot_Bodenprofil(l, 3, s.data(), 2.0, 2.5, 1.0, 5.0, 6.5);
                   }));
  EXPECT_GOLDEN_IN("boden", "bodenprofil_fest_ohne_wasser.oli", zktest::capture([&](FILE *l) {
                     Plot_Bodenprofil_Fest(l, 3, s.data(), 99.0, 2.5, 1.0, 5.0, 6.5);
                   }));
  // Water at the plot depth draws none; a first layer reaching below the
  // plot depth is the only band.
  const std::string tief = zktest::capture([&](FILE *l) { Plot_Bodenprofil(l, 3, s.data(), 5.0, 2.5, 1.0, 5.0, 6.5); });
  const std::string flach = zktest::capture([&](FILE *l) { Plot_Bodenprofil(l, 3, s.data(), 2.0, 2.5, 1.0, 0.8, 6.5); });
  EXPECT_EQ(tief.find("Lehm") != std::string::npos, true);
  EXPECT_EQ(flach.find("Lehm"), std::string::npos);
  EXPECT_NE(flach.find("Auff"), std::string::npos);
}

TEST_F(FundamentTexte, SystemStiffnessAgainstHandValues) {
  // E d^3 = 3e7 * 0.5^3 = 3.75e6; 12 E_s L^3 with E_s = 20000.
  Steife_Schichten({{1.0, 20.0, 20000.0}});
  d.e_modul = 3e7, d.dicke = 0.5, d.einbindetiefe = 1.0;
  struct Fall {
    const char *name;
    int grundriss;
    double x, y, K_x, K_y;
  } faelle[] = {
      {"strip b = 2", GRUNDRISS_STREIFEN, 0.0, 2.0, 0.0, 3.75e6 / (12 * 20000.0 * 8)},
      {"rectangle 2 x 4", GRUNDRISS_RECHTECK, 2.0, 4.0, 3.75e6 / (12 * 20000.0 * 8), 3.75e6 / (12 * 20000.0 * 64)},
      {"circle r = 1", GRUNDRISS_KREIS, 1.0, 0.0, 3.75e6 / (12 * 20000.0 * 8), 3.75e6 / (12 * 20000.0 * 8)},
  };
  for (const Fall &f : faelle) {
    SCOPED_TRACE(f.name);
    if (f.grundriss == GRUNDRISS_RECHTECK) Rechteck(f.x, f.y);
    d.grundriss = f.grundriss;
    if (f.x > 0.0) d.x[0] = f.x;
    if (f.y > 0.0) d.y[0] = f.y;
    d.uebernommen = 0;
    double K_x = -1, K_y = -1;
    EXPECT_EQ(Calc_Systemsteifigkeit(nullptr, &d, 1, &K_x, &K_y), 0);
    EXPECT_NEAR(K_x, f.K_x, 1e-9);
    EXPECT_NEAR(K_y, f.K_y, 1e-9);
  }
  // Two layers: the strip of width 1 below 0.5 m takes 0.5 m of 10000 and
  // 1.5 m of 30000 over its 2 m: the mean 25000.
  Free_Fundament_Daten(&d);
  Default_Fundament_Daten(&d);
  Steife_Schichten({{1.0, 20.0, 10000.0}, {5.0, 20.0, 30000.0}});
  d.y[0] = 1.0, d.e_modul = 3e7, d.dicke = 0.5, d.einbindetiefe = 0.5;
  double K_x, K_y;
  Calc_Systemsteifigkeit(nullptr, &d, 1, &K_x, &K_y);
  EXPECT_NEAR(K_y, 3.75e6 / (12 * 25000.0), 1e-6);
  // No soil stiffness: unbounded.
  Steife_Schichten({{1.0, 20.0, 0.0}});
  Calc_Systemsteifigkeit(nullptr, &d, 1, &K_x, &K_y);
  EXPECT_EQ(K_y, 1e100);
}

}  // namespace
