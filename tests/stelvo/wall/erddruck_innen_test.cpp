// Earth-pressure load cases of the internal stability: case counts and names,
// the profile records handed to the library, pressures against the classical
// coefficients worked by hand, the trapezoidal redistribution and the sets of
// the reinforced-concrete combinations.
#include "stelvo/wall/erddruck_innen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/wall/wall_outline.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/wall/gleitkeil.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/test_projekt.h"

namespace {

constexpr double PI = 3.14159265358979323846;
double Rad(double grad) { return grad * PI / 180.0; }

struct Projekt : Test_Projekt {
  Projekt() {
    (*this)->f_red_Bemessung = 1.0;
    (*this)->Bodenschichten[0].Vorgaben = 0;  // coefficients computed by the library
  }
  ~Projekt() override { Reset_Bemessung_Eintraege(get()); }
  Erddruck_Lastfaelle& Set() { return (*this)->Erddruck_Lastfaelle_Innen; }
  Erddruck_Lastfaelle& Rechnen() {
    Free_Erddruck_Lastfaelle(&Set());
    EXPECT_EQ(0, Calc_Erddruck_Lastfaelle_Bemessung(get(), &Set()));
    return Set();
  }
  // Dry cohesionless backfill of 18 kN/m3 with the friction angle, no water,
  // level ground, vertical back face, full active pressure.
  void Trocken(double phi) {
    WSM_Projekt* p = get();
    p->Geometrie.d10 = 0.0;
    p->Geometrie.d15 = p->Geometrie.d16 = 2000.0;
    p->Bodenschichten[0].Phi = phi;
    p->Bodenschichten[0].Gamma = 18.0;
    p->Erddruckansatz_innen = 1;
  }
};

// Starts of a fresh build of the load cases, as the main screen hears of them.
int g_neu = 0;
void Neu_Gezaehlt() { ++g_neu; }

std::vector<std::string> Namen(char** namen, int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.emplace_back(namen[i]);
  return v;
}

TEST(ErddruckInnen, CaseCountsAndNames) {
  using V = std::vector<std::string>;
  struct Fall {
    const char* was;
    void (*setup)(Projekt&);
    V erde, luft;
  };
  const Fall faelle[] = {
      {"default", [](Projekt&) {}, {"Eigengewicht"}, {"Eigengewicht"}},
      {"water above the foot",
       [](Projekt& p) { p->Geometrie.d16 = 300.0; },
       {"Eigengewicht", "Wasserüberdruck", "Überlagerung"},
       {"Eigengewicht"}},
      {"both water levels below the foot",
       [](Projekt& p) {
         p->Geometrie.d15 = 500.0;
         p->Geometrie.d16 = 600.0;
       },
       {"Eigengewicht"},
       {"Eigengewicht"}},
      // Wholly above the heel: no external case, but it loads the stem.
      {"load on the heel",
       [](Projekt& p) { p.Last(1, 20, 50, 1); },
       {"Eigengewicht", "Last 1", "Überlagerung"},
       {"Eigengewicht"}},
      {"load in front",
       [](Projekt& p) { p.Last(0, 20, 50, 1); },
       {"Eigengewicht"},
       {"Eigengewicht", "Last 1", "Überlagerung"}},
      {"redistribution",
       [](Projekt& p) { p->Erddruck_Optionen = 1; },
       {"Eigengewicht umgelagert nach DIN 4085:1987-02"},
       {"Eigengewicht"}},
      {"ground in front at the stem's top", [](Projekt& p) { p->Geometrie.d17 = 350.0; }, {"Eigengewicht"}, {}},
      {"ground in front below the stem", [](Projekt& p) { p->Geometrie.d17 = 360.0; }, {"Eigengewicht"}, {}},
      {"earth resistance off", [](Projekt& p) { p->Passiv_Optionen = 0; }, {"Eigengewicht"}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Projekt p;
    p->Geometrie.d17 = 200.0;  // the stem is 350 high
    f.setup(p);
    Set_Erddruck_Lastfaelle_Neu_Hook(Neu_Gezaehlt);
    g_neu = 0;
    Erddruck_Lastfaelle& s = p.Rechnen();
    Set_Erddruck_Lastfaelle_Neu_Hook(nullptr);
    EXPECT_EQ(1, g_neu);
    EXPECT_EQ(f.erde, Namen(s.namen_erde, s.n_erde));
    EXPECT_EQ(f.luft, Namen(s.namen_luft, s.n_luft));
  }
}

// Active pressure on a vertical stem of 3 m under level ground, dry sand of
// 18 kN/m3 and 30 degrees: K_ah = tan^2(30) = 1/3 on a smooth face, and by
// Coulomb cos^2(phi) / (1 + sqrt(sin(phi + d) sin(phi) / cos(d)))^2 = 0.27938
// with d = 20 on a rough one. E_h = 0.5 * 18 * 3^2 * K_ah, at 2/3 of the height.
TEST(ErddruckInnen, ActivePressureAgainstTheClassicalCoefficients) {
  const double phi = Rad(30.0), d = Rad(20.0);
  const double k_coulomb =
      std::pow(std::cos(phi), 2) / std::pow(1.0 + std::sqrt(std::sin(phi + d) * std::sin(phi) / std::cos(d)), 2);
  struct Fall {
    int wand;
    double k_ah, tan_delta;
  } faelle[] = {{4, 1.0 / 3.0, 0.0}, {1, k_coulomb, std::tan(d)}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wand);
    Projekt p;
    p.Trocken(30.0);
    p->Wandbeschaffenheit = f.wand;
    p->Geometrie.d3 = 300.0;
    Erddruck_Lastfaelle& s = p.Rechnen();
    ASSERT_EQ(1, s.n_erde);
    EXPECT_NEAR(3.0, p->Erddruck_Einstellungen.z_fuss, 1e-12);
    const double e_h = 0.5 * 18.0 * 9.0 * f.k_ah;
    EXPECT_NEAR(-e_h, s.eh_erde[0], 2e-3 * e_h);
    EXPECT_NEAR(e_h * f.tan_delta, s.ev_erde[0], 2e-3 * e_h);
    EXPECT_NEAR(200.0 - p.Z(4), s.z_erde[0], 0.5);
  }
}

// Cohesive backfill (phi 25, c 10 kN/m2, 18 kN/m3) on a smooth vertical
// stem: the active pressure e_a = 18 z K_a - 10 K_ch with K_a = tan^2(32.5)
// = 0.40586 and K_ch = 2 tan(32.5) = 1.27412 is suction down to 1.744 m.
// The stem is designed for at least the minimum earth pressure of DIN 4085,
// e_min = 18 z K_min with K_min = tan^2(45 - 40/2) = 0.21744 (phi 40), which
// governs down to 12.741 / (7.30553 - 3.91392) = 3.757 m. A 3 m stem takes
// e_min alone: E_h = 3.91392 * 9 / 2 = 17.613 kN/m at 2 m. A 6 m stem takes
// e_min above 3.757 m and e_a below it: 3.91392 * 3.757^2 / 2 = 27.62 plus
// 7.30553 / 2 * (36 - 3.757^2) - 12.741 * (6 - 3.757) = 51.37, 78.99 kN/m.
TEST(ErddruckInnen, CohesiveSoilTakesAtLeastTheMinimumEarthPressure) {
  const double k_a = std::pow(std::tan(Rad(32.5)), 2), k_ch = 2.0 * std::tan(Rad(32.5));
  const double k_min = std::pow(std::tan(Rad(25.0)), 2);
  const double a = 18.0 * k_a, b = 10.0 * k_ch, m = 18.0 * k_min;
  const double t = b / (a - m);  // where the active pressure overtakes the minimum
  struct Fall {
    double hoehe, e_h, z_s;
  } faelle[] = {
      {3.0, m * 9.0 / 2.0, 2.0},
      {6.0, m * t * t / 2.0 + a / 2.0 * (36.0 - t * t) - b * (6.0 - t),
       (m * t * t * t / 3.0 + a / 3.0 * (216.0 - t * t * t) - b / 2.0 * (36.0 - t * t)) /
           (m * t * t / 2.0 + a / 2.0 * (36.0 - t * t) - b * (6.0 - t))},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hoehe);
    Projekt p;
    p.Trocken(25.0);
    p->Bodenschichten[0].Kohaesion = 10.0;
    p->Wandbeschaffenheit = 4;
    p->Erddruck_Optionen &= ~2;  // the minimum coefficient after DIN 4085, not a given one
    p->Geometrie.d3 = f.hoehe * 100.0;
    Erddruck_Lastfaelle& s = p.Rechnen();
    ASSERT_EQ(1, s.n_erde);
    EXPECT_NEAR(-f.e_h, s.eh_erde[0], 2e-3 * f.e_h);
    EXPECT_NEAR(f.z_s * 100.0 - p.Z(4), s.z_erde[0], 0.5);
    for (int i = 0; i < s.anzahl_abschnitte_erde[0]; ++i) {
      const Erddruck_Abschnitt& x = s.abschnitte_erde[0][i];
      EXPECT_GE(x.e_h_oben, -1e-9) << i;
      EXPECT_GE(x.e_h_unten, -1e-9) << i;
    }
  }
}

TEST(ErddruckInnen, MixedPressureBoundsOnlyTheActiveShare) {
  // 0.5 E_a + 0.5 E_0 on a cohesive soil (phi 20, c 20, 18 kN/m3, smooth
  // wall, 6 m): the minimum earth pressure (K_min = tan^2 25) bounds the
  // active share before it is mixed, e = 0.5 K_0 g z + 0.5 max(K_a g z -
  // K_c c, K_min g z) with K_a = tan^2 35, K_c = 2 tan 35, K_0 = 1 - sin 20;
  // its force by Simpson's rule. The suction of the active share never
  // survives inside the mix.
  const double k_a = std::pow(std::tan(Rad(35.0)), 2), k_c = 2.0 * std::tan(Rad(35.0));
  const double k_0 = 1.0 - std::sin(Rad(20.0)), k_min = std::pow(std::tan(Rad(25.0)), 2);
  auto e = [&](double z) { return 0.5 * k_0 * 18 * z + 0.5 * std::max(k_a * 18 * z - k_c * 20, k_min * 18 * z); };
  const int n = 6000;
  double E = e(0.0) + e(6.0);
  for (int i = 1; i < n; ++i) E += (i % 2 ? 4.0 : 2.0) * e(i * 6.0 / n);
  E *= 6.0 / n / 3.0;
  Projekt p;
  p.Trocken(20.0);
  p->Bodenschichten[0].Kohaesion = 20.0;
  p->Wandbeschaffenheit = 4;
  p->Erddruck_Optionen &= ~2;  // the minimum coefficient after DIN 4085
  p->Erddruckansatz_innen = 3;
  p->Geometrie.d3 = 600.0;
  Erddruck_Lastfaelle& s = p.Rechnen();
  ASSERT_EQ(1, s.n_erde);
  EXPECT_NEAR(-E, s.eh_erde[0], 2e-3 * E);
}

// The stem is loaded over its back face, from the crest down to the heel's
// top: d1 + d2 + d3 - d4 - d5, which is d3 only where the toe's top and the
// heel's top meet the stem at one level. Dry sand of 18 kN/m3 and 30 degrees
// on a smooth vertical face: E_h = 0.5 * 18 * h^2 / 3 = 3 h^2 kN/m, at 2/3 h
// below the crest. The earth resistance in front stays on the front face,
// down to d3 below the crest (the ground in front 1 m above the toe's top).
TEST(ErddruckInnen, TheStemsBackFaceReachesDownToTheHeelsTop) {
  struct Fall {
    const char* was;
    double d1, d2, d3, d4, d5, d6;
    double h;  // back face, m
  } faelle[] = {{"level tops", 50, 10, 350, 50, 10, 0, 3.50},
                {"toe's top 120, heel's top 80", 110, 10, 480, 70, 10, 0, 5.20},
                {"d2 25, d5 5", 50, 25, 350, 50, 5, 0, 3.70},
                {"d5 30, d6 20", 50, 10, 350, 50, 30, 20, 3.30}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Projekt p;
    p.Trocken(30.0);
    p->Wandbeschaffenheit = 4;
    WSM_Geometrie& g = p->Geometrie;
    g.d1 = f.d1, g.d2 = f.d2, g.d3 = f.d3, g.d4 = f.d4, g.d5 = f.d5, g.d6 = f.d6;
    g.d17 = f.d3 - 100.0;
    Erddruck_Lastfaelle& s = p.Rechnen();
    ASSERT_EQ(1, s.n_erde);
    EXPECT_NEAR(f.h, p->Erddruck_Einstellungen.z_fuss, 1e-12);
    const double e_h = 3.0 * f.h * f.h;
    EXPECT_NEAR(-e_h, s.eh_erde[0], 2e-3 * e_h);
    EXPECT_NEAR(200.0 / 3.0 * f.h - p.Z(4), s.z_erde[0], 0.5);
    ASSERT_EQ(1, s.n_luft);
    ASSERT_GT(s.anzahl_abschnitte_luft[0], 0);
    EXPECT_NEAR(f.d3 * 0.01, s.abschnitte_luft[0][s.anzahl_abschnitte_luft[0] - 1].z_unten, 1e-9);
  }
  // The back face's batter counts over the back face's height: 20 cm over
  // 5.20 m.
  Projekt p;
  WSM_Geometrie& g = p->Geometrie;
  g.d1 = 110, g.d3 = 480, g.d4 = 70, g.d10 = 20;
  Erddruck_Lastfaelle& s = p.Rechnen();
  ASSERT_GE(s.profile_erde[0].anzahl_schichten, 1);
  EXPECT_NEAR(-std::atan2(20.0, 520.0) * 180.0 / PI, s.profile_erde[0].schichten[0].alpha, 1e-9);
}

// Earth resistance in front of the stem from 1 m to 3 m below the crown, smooth
// face: K_ph = tan^2(60) = 3 (the method's tables give it to 0.5 %); with the
// design reduction 0.5 on the unit weight E_ph = 0.5 * 9 * 2^2 * 3 = 54 kN/m,
// acting at 2/3 of the 2 m below the ground.
TEST(ErddruckInnen, EarthResistanceAgainstRankine) {
  Projekt p;
  p.Trocken(30.0);
  p->Wandbeschaffenheit = 4;
  p->Passiv_Verfahren = 0;
  p->f_red_Bemessung = 0.5;
  p->Geometrie.d3 = 300.0;
  p->Geometrie.d17 = 100.0;
  Erddruck_Lastfaelle& s = p.Rechnen();
  ASSERT_EQ(1, s.n_luft);
  const Erddruck_Profil& pr = s.profile_luft[0];
  ASSERT_EQ(1, pr.anzahl_schichten);
  EXPECT_NEAR(9.0, pr.schichten[0].dicke, 1e-12);  // from the ground down to the layer's bottom
  EXPECT_NEAR(9.0, pr.schichten[0].gamma, 1e-12);
  EXPECT_NEAR(1.0, pr.z_oben, 1e-12);
  const double e_p = 0.5 * 9.0 * 4.0 * 3.0;
  EXPECT_NEAR(e_p, s.eh_luft[0], 5e-3 * e_p);
  EXPECT_NEAR((p.Y(2) + p.Y(3)) * 0.5, s.y_luft[0], 1e-9);
  EXPECT_NEAR(100.0 + 200.0 * 2.0 / 3.0 - p.Z(4), s.z_luft[0], 0.5);
}

// The redistributed case: one section from the top to the bottom of the stem,
// the bottom ordinate twice the top one, the same area as the distribution
// (27 kN/m on a smooth face: e = 6 at the top, 12 at the bottom).
TEST(ErddruckInnen, TrapezoidalRedistributionKeepsTheArea) {
  Projekt p;
  p.Trocken(30.0);
  p->Wandbeschaffenheit = 4;
  p->Geometrie.d3 = 300.0;
  p->Erddruck_Optionen = 1;
  Erddruck_Lastfaelle& s = p.Rechnen();
  ASSERT_EQ(1, s.anzahl_abschnitte_erde[0]);
  const Erddruck_Abschnitt& a = s.abschnitte_erde[0][0];
  EXPECT_NEAR(0.0, a.z_oben, 1e-9);
  EXPECT_NEAR(3.0, a.z_unten, 1e-9);
  EXPECT_NEAR(6.0, a.e_h_oben, 0.02);
  EXPECT_DOUBLE_EQ(2.0 * a.e_h_oben, a.e_h_unten);
  EXPECT_NEAR(-27.0, s.eh_erde[0], 0.05);
}

TEST(ErddruckInnen, RedistributionOfNothingChangesNothing) {
  std::int32_t n = 0;
  Erddruck_Abschnitt* a = nullptr;
  Umlagern_Trapezfoermig(&a, &n);
  EXPECT_EQ(0, n);
  Erddruck_Abschnitt b[2];
  Init_Erddruck_Abschnitte(2, b);
  b[0].z_oben = b[0].z_unten = b[1].z_oben = b[1].z_unten = 1.0;
  b[0].e_h_oben = 5.0;
  Erddruck_Abschnitt* c = b;
  n = 2;
  Umlagern_Trapezfoermig(&c, &n);  // summed height 0
  EXPECT_EQ(2, n);
  EXPECT_EQ(5.0, b[0].e_h_oben);
}

// Terrain records from the crown on, layer rows and settings on a wall with a
// batter, one berm and a slope behind it.
TEST(ErddruckInnen, ProfileRecordsOfTheEarthSide) {
  Projekt p;
  p.Berme(100, 200, 100);
  p->Geometrie.d12 = 20.0;
  p->Geometrie.d13 = 150.0;
  p->Geometrie.d10 = 20.0;
  p->Geometrie.d3 = 300.0;
  p->Wandbeschaffenheit = 3;
  p->Erddruckansatz_innen = 6;
  p->Faktor_F_innen = 0.4;
  Resize_Bodenschichten(2, &p->Bodenschichten);
  p->Anzahl_Bodenschichten = 2;
  Init_Bodenschicht(&p->Bodenschichten[1]);
  p->Bodenschichten[0].Unterkante = p->Bodenschichten[0].Dicke = 200.0;
  p->Bodenschichten[1].Unterkante = 1000.0;
  p->Bodenschichten[1].Dicke = 800.0;
  p->Bodenschichten[1].Vorgaben = 1;  // given wall friction
  p->Bodenschichten[1].Delta_a = 12.0;
  p->Bodenschichten[1].Phi = 35.0;
  Erddruck_Lastfaelle& s = p.Rechnen();
  const Erddruck_Profil& pr = s.profile_erde[0];
  ASSERT_EQ(2, pr.anzahl_gelaende);
  const double berme[5] = {1.0, 2.0, 1.0, 30.0, 19.0};
  const double hang[5] = {1.5, 100.0, 100.0 * std::tan(Rad(20.0)), 30.0, 19.0};
  for (int i = 0; i < 2; ++i) {
    const Erddruck_Gelaendeabschnitt& g = pr.gelaende[i];
    const double* soll = i == 0 ? berme : hang;
    EXPECT_NEAR(soll[0], g.berme, 1e-12);
    EXPECT_NEAR(soll[1], g.boeschung_breite, 1e-12);
    EXPECT_NEAR(soll[2], g.boeschung_hoehe, 1e-9);
    EXPECT_EQ(soll[3], g.phi_boeschung);
    EXPECT_EQ(soll[4], g.gamma_boeschung);
  }
  ASSERT_EQ(2, pr.anzahl_schichten);
  const double alpha = -std::atan2(20.0, 300.0) * 180.0 / PI;
  const double dicke[2] = {2.0, 8.0}, phi[2] = {30.0, 35.0}, delta[2] = {-1.0, 12.0};
  for (int i = 0; i < 2; ++i) {
    const Erddruck_Schicht& l = pr.schichten[i];
    EXPECT_NEAR(dicke[i], l.dicke, 1e-12);
    EXPECT_NEAR(alpha, l.alpha, 1e-9);
    EXPECT_NEAR(1.0 / 3.0, l.delta_a_phi, 1e-12);
    EXPECT_EQ(delta[i], l.delta_vorgabe);
    EXPECT_EQ(phi[i], l.phi);
    EXPECT_EQ(-1.0, l.k_vorgabe);
  }
  EXPECT_NEAR(0.4, pr.aktivanteil, 1e-12);
  EXPECT_NEAR(1.0, pr.z_wasser, 1e-12);  // D15 below the crown
  EXPECT_EQ(-1.0, pr.tiefe_min_zusatz);  // no compaction
  EXPECT_EQ(0.0, pr.e_min_grenze);
  EXPECT_NEAR(3.0, p->Erddruck_Einstellungen.z_fuss, 1e-12);
}

// A load without width from the crown's back corner over a berm (flat 1 m,
// slope 2 m rising 1 m) and a slope of 20 degrees starting 1.5 m behind it:
// one record per terrain piece, level at its start, the last one running on
// along the slope to 100 m behind the crown.
TEST(ErddruckInnen, SurchargeAlongTheTerrain) {
  Projekt p;
  p.Berme(100, 200, 100);
  p->Geometrie.d12 = 20.0;
  p->Geometrie.d13 = 150.0;
  p.Last(1, 0, 0, 0);
  Erddruck_Lastfaelle& s = p.Rechnen();
  ASSERT_EQ(3, s.n_erde);
  const Erddruck_Profil& pr = s.profile_erde[1];
  ASSERT_EQ(4, pr.anzahl_auflasten);
  const double t = std::tan(Rad(20.0));
  struct Soll {
    double x0, x1, tiefe, gefaelle;
  } soll[4] = {{0.0, 1.0, 0.0, 0.0}, {1.0, 3.0, 0.0, -1.0}, {3.0, 4.5, -1.0, 0.0}, {4.5, 100.0, -1.0, -95.5 * t}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Erddruck_Auflast& a = pr.auflasten[i];
    EXPECT_NEAR(soll[i].x0, a.x_anfang, 1e-9);
    EXPECT_NEAR(soll[i].x1, a.x_ende, 1e-9);
    EXPECT_NEAR(soll[i].tiefe, a.z_last, 1e-9);
    EXPECT_NEAR(soll[i].gefaelle, a.wert_2, 1e-9);
    EXPECT_EQ(i == 3 ? 20.0 : 0.0, a.wert_3);
    EXPECT_EQ(i == 3 ? 1 : 0, a.beiwert_art);
    EXPECT_EQ(10.0, a.wert_4);
  }
}

// Level strips from the crown's back corner, at a depth; a compaction load
// carries its load and width into the profile instead of its records.
TEST(ErddruckInnen, LevelStripsAndCompaction) {
  Projekt p;
  WSM_Flaechenlast& a = p.Last(1, 50, 100, 1);
  a.Tiefe = 40.0;
  WSM_Flaechenlast& v = p.Last(1, 0, 150, 1);
  v.Lasttyp = 3;
  v.q = 12.0;
  p.Last(1, 80, 0, 0);
  Erddruck_Lastfaelle& s = p.Rechnen();
  ASSERT_EQ(5, s.n_erde);
  const Erddruck_Auflast& l = s.profile_erde[1].auflasten[0];
  EXPECT_NEAR(0.5, l.x_anfang, 1e-12);
  EXPECT_NEAR(1.5, l.x_ende, 1e-12);
  EXPECT_NEAR(0.4, l.z_last, 1e-12);
  EXPECT_EQ(0, l.beiwert_art);
  const Erddruck_Profil& c = s.profile_erde[2];
  ASSERT_EQ(1, c.anzahl_auflasten);
  EXPECT_EQ(0.0, c.auflasten[0].wert_4);
  EXPECT_EQ(12.0, c.e_min_grenze);
  EXPECT_NEAR(1.5, c.tiefe_min_zusatz, 1e-12);
  const Erddruck_Auflast& u = s.profile_erde[3].auflasten[0];
  EXPECT_NEAR(0.8, u.x_anfang, 1e-12);
  EXPECT_EQ(-1.0, u.x_ende);
  EXPECT_EQ(1, u.beiwert_art);
  EXPECT_EQ(3, s.profile_erde[4].anzahl_auflasten);  // the superposition holds all three
  EXPECT_EQ(12.0, s.profile_erde[4].e_min_grenze);
}

// Two combinations of the design kind: factored self weight and load; the
// earth resistance is on in the first design situation only.
TEST(ErddruckInnen, CombinationSets) {
  Projekt p;
  p.Trocken(30.0);
  p->Passiv_Optionen = 1 | 2;
  p->Geometrie.d17 = 200.0;
  p.Last(1, 0, 0, 0);
  Erddruck_Lastfaelle& c = p.Rechnen();
  ASSERT_EQ(3, c.n_erde);
  const double eh_g = c.eh_erde[0], eh_q = c.eh_erde[1];
  Create_Bemessung_Ergebnis(p.get(), BM_EC2_BEMESSUNG, 2);
  Create_Bemessung_Ergebnis(p.get(), BM_VERFORMUNG, 1);
  Bemessung_Eintrag* e = Get_Bemessung_Eintrag(p.get(), BM_EC2_BEMESSUNG);
  for (int i = 0; i < 2; ++i) {
    Lastkollektiv_Satz& lk = e->lastkollektive[i];
    Append_Lastkollektiv(&lk, LF_EIGENGEWICHT_BODEN, 1.35, 1.0);
    Append_Lastkollektiv(&lk, LF_LINIENLAST_BASIS, i == 0 ? 1.5 : 0.0, 0.0);
    lk.situation = i;
  }
  Bemessung_Eintrag* v = Get_Bemessung_Eintrag(p.get(), BM_VERFORMUNG);
  Append_Lastkollektiv(&v->lastkollektive[0], LF_EIGENGEWICHT_BODEN, 1.0, 1.0);
  v->lastkollektive[0].situation = 0;
  Calc_Bemessung_Lastkollektive(p.get());

  const Erddruck_Lastfaelle& s = e->erddruck;
  ASSERT_EQ(2, s.n_erde);
  ASSERT_EQ(2, s.n_luft);
  EXPECT_EQ((std::vector<std::string>{"Lfk 0", "Lfk 1"}), Namen(s.namen_erde, 2));
  EXPECT_STREQ("Lfk 0", s.namen_luft[0]);
  EXPECT_NEAR(1.35 * eh_g + 1.5 * eh_q, s.eh_erde[0], 1e-6 * std::fabs(eh_g));
  EXPECT_NEAR(1.35 * eh_g, s.eh_erde[1], 1e-6 * std::fabs(eh_g));
  // The design factor scales the vertical stress with the pressure: at the
  // foot of the 3.5 m stem 1.35 * 18 * 3.5 = 85.05 kN/m2.
  ASSERT_GT(s.anzahl_abschnitte_erde[1], 0);
  EXPECT_NEAR(85.05, s.abschnitte_erde[1][s.anzahl_abschnitte_erde[1] - 1].sigma_unten, 1e-9);
  EXPECT_GT(s.eh_luft[0], 0.0);
  EXPECT_EQ(0, s.anzahl_abschnitte_luft[1]);  // earth resistance off in situation 1
  EXPECT_EQ(0.0, s.eh_luft[1]);
  EXPECT_NEAR(eh_g, v->erddruck.eh_erde[0], 1e-9 * std::fabs(eh_g));
  // A kind without combinations keeps an empty set.
  EXPECT_EQ(0, Get_Bemessung_Eintrag(p.get(), BM_DIN1045_BEMESSUNG)->erddruck.n_erde);
}

TEST(ErddruckInnen, CaseIndexOutsideTheSeriesChangesNothing) {
  Projekt p;
  Erddruck_Lastfaelle& s = p.Rechnen();
  const int key = LF_EIGENGEWICHT_BODEN;
  const double f = 1.0;
  EXPECT_EQ(1, Calc_Erddruck_Erdseite_Bemessung(p.get(), 1, &key, &f, 1, &s));
  EXPECT_EQ(1, Calc_Erddruck_Luftseite_Bemessung(p.get(), -1, &key, &f, 1, &s));
  EXPECT_EQ(1, s.n_erde);
}

// The slip surface from the library's layer boundaries equals the one built
// on the project's layers directly when the boundaries are those layers (one
// soil split at the heel's top, level ground); a given profile is released.
TEST(ErddruckInnen, SlipSurfaceFromTheProfilesLayerBoundaries) {
  Projekt p;
  p->Bodenschichten[0].Phi = 32.5;
  Calc_Gleitkeil_Geometrie(p.get(), p->Bodenschichten, 1, GLEITKEIL_KRONE);
  const double y = p->Arbeitswerte.Gleitfuge_y, t = p->Arbeitswerte.Gleitfuge_t;
  ASSERT_GT(y, 0.0);
  p->Arbeitswerte.Gleitfuge_y = p->Arbeitswerte.Gleitfuge_t = -1.0;
  Calc_Gleitkeil_Aus_Profil(p.get(), nullptr);
  EXPECT_NEAR(y, p->Arbeitswerte.Gleitfuge_y, 1e-6);
  EXPECT_NEAR(t, p->Arbeitswerte.Gleitfuge_t, 1e-6);

  Erddruck_Profil pr{};
  Build_Erdseite_Profil_Lotrecht(p.get(), &pr);
  EXPECT_EQ(2, pr.anzahl_schichten);  // split at the heel's top
  EXPECT_EQ(0, pr.anzahl_auflasten);
  p->Arbeitswerte.Gleitfuge_y = -1.0;
  Calc_Gleitkeil_Aus_Profil(p.get(), &pr);
  EXPECT_NEAR(y, p->Arbeitswerte.Gleitfuge_y, 1e-6);
  EXPECT_EQ(nullptr, pr.schichten);
}

}  // namespace
