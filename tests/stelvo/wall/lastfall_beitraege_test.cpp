// Contributions of the load cases to the check entries, the reinforced-
// concrete combinations and their member loads, and the factor lookups.
#include "stelvo/wall/lastfall_beitraege.h"

#include <gtest/gtest.h>

#include <cstring>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/boden/flgr_kippen.h"
#include "stelvo/boden/fundament_daten.h"
#include "stelvo/wall/erddruck_geometrie.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/nachweis_vorbereitung.h"
#include "stelvo/wall/nullfeld.h"
#include "stelvo/wall/test_projekt.h"

namespace {

// A wall of 200 cm base width (b/2 = 100 cm) with known weights: the wall
// 100 kN/m at 80 cm and its uplift -20 kN/m at 100 cm; the soil 50 kN/m at
// 150 cm, one berm wedge 10 kN/m at 160 cm, one wet layer body 4 kN/m at
// 170 cm; one terrain load of 20 kN/m at 20 cm and one stem load.
struct Projekt : Test_Projekt {
  Projekt() {
    WSM_Geometrie& g = p->Geometrie;
    g.d7 = 50, g.d8 = 30, g.d9 = 40, g.d10 = 80, g.d11 = 0;
    Wand_Arbeitswerte& w = p->Arbeitswerte;
    w.Wand_G = 100, w.Wand_x = 80, w.Auftrieb_G = -20, w.Auftrieb_x = 100;
    w.Gelaende_G = 50, w.Gelaende_x = 150;
    Berme(100, 100, 50);
    p->Bermen[0].Arbeitswerte[KEIL_G] = 10, p->Bermen[0].Arbeitswerte[KEIL_X] = 160;
    Berme(100, 100, 50);  // a wedge below the threshold adds nothing
    p->Bermen[1].Arbeitswerte[KEIL_G] = 5e-6, p->Bermen[1].Arbeitswerte[KEIL_X] = 1e9;
    p->Anzahl_Bodenschichten = 1;
    Resize_Bodenschichten(1, &p->Bodenschichten);
    Init_Bodenschicht(&p->Bodenschichten[0]);
    p->Bodenschichten[0].Arbeitswerte.Erd_G_nass = 4, p->Bodenschichten[0].Arbeitswerte.Erd_x_nass = 170;
    WSM_Flaechenlast& l = Last(1, 0, 0, 0);
    l.Arbeitswerte[LAST_P] = 20, l.Arbeitswerte[LAST_X] = 20;
    p->Anzahl_Linienlasten = 1;
    Resize_Linienlasten(1, &p->Linienlasten);
    Init_Linienlast(&p->Linienlasten[0]);
    WSM_Linienlast& s = p->Linienlasten[0];
    s.Py = 5, s.Pz = 10, s.M = 3, s.Angriff_y = 60, s.Angriff_z = -250;
  }
  ~Projekt() override {
    for (const Nachweis_Eintrag& e : p->Nachweise) Free_Nachweis_Ergebnis(p.get(), e.typ);
    Reset_Bemessung_Eintraege(p.get());
  }
  const void* Gelaendelast() { return &p->Flaechenlasten[0]; }
  const void* Stiellast() { return &p->Linienlasten[0]; }
  int Add(int typ, int k, int art, double f1, double f2, int key, int situation = 0) {
    const void* last = art == LFA_LINIENLAST ? Gelaendelast() : art == LFA_FLAECHENLAST ? Stiellast() : nullptr;
    return Add_Lastfall_Nachweis_Lastkollektiv(typ, p.get(), situation, k, 0, 0, art, f1, f2, last, key, this);
  }
};

// By hand, about the base centre at 100 cm (M = G * 0.01 * (x - 100)):
// wall 100 * -0.2 = -20, uplift 0; soil 50 * 0.5 = 25, wedge 10 * 0.6 = 6,
// layer 4 * 0.7 = 2.8; terrain load 20 * -0.8 = -16; stem load
// ((60 - 100) * 10 - 5 * -250) * 0.01 + 3 = 11.5 with H 5.
TEST(LastfallBeitrag, EachKindAboutTheBaseCentre) {
  Projekt p;
  const struct {
    int art, typ;
    double V, H, M;
  } faelle[] = {
      {LFA_EIGENGEWICHT_WAND, 404, 80.0, 0.0, -20.0},
      {LFA_EIGENGEWICHT_BODEN, 404, 64.0, 0.0, 33.8},
      {LFA_LINIENLAST, 404, 20.0, 0.0, -16.0},
      {LFA_FLAECHENLAST, 404, 10.0, 5.0, 11.5},
      {LFA_WASSERDRUCK, 404, 0.0, 0.0, 0.0},
      {9, 404, 0.0, 0.0, 0.0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.art);
    Sohlfugen_Last s{};
    s.H_luft = 7.0;
    const void* last = f.art == LFA_LINIENLAST ? p.Gelaendelast() : p.Stiellast();
    Add_Lastfall_Sohlfugen_Last(f.typ, &s, f.art, p.get(), 1.5, last);
    Add_Lastfall_Sohlfugen_Last(f.typ, &s, f.art, p.get(), 0.5, last);  // adds, never replaces
    EXPECT_NEAR(2.0 * f.V, s.V, 1e-9);
    EXPECT_NEAR(2.0 * f.H, s.H_y, 1e-9);
    EXPECT_NEAR(2.0 * f.M, s.M_x, 1e-9);
    EXPECT_EQ(7.0, s.H_luft);
    EXPECT_EQ(0.0, s.H_x);
    EXPECT_EQ(0.0, s.M_y);
  }
}

// A split load's weight on the heel is in the base loads of every check of
// those loads (the check then also tries its combinations without it and
// keeps the worse); only overturning, which factors that weight row by
// row, leaves it out of them.
TEST(LastfallBeitrag, SplitTerrainLoadIsInTheBaseLoadsOfEveryCheckButOverturning) {
  Projekt p;
  p->Flaechenlasten[0].Lastoptionen |= 1;
  for (int typ : {401, 406, 431, 436, 402, 404, 405, 434, 435, 451, 452, 460, 473, 430, 450}) {
    SCOPED_TRACE(typ);
    Sohlfugen_Last s{};
    Add_Lastfall_Sohlfugen_Last(typ, &s, LFA_LINIENLAST, p.get(), 1.0, p.Gelaendelast());
    const bool zaehlt = typ != 430 && typ != 450;
    EXPECT_EQ(zaehlt ? 20.0 : 0.0, s.V);
  }
  // A permanent load is never split: the flag a file may bring with it
  // leaves its 20 kN/m in every check.
  p->Flaechenlasten[0].Lasttyp = 0;
  for (int typ : {401, 402, 404, 405, 434, 451, 460, 473}) {
    SCOPED_TRACE(typ);
    Sohlfugen_Last s{};
    Add_Lastfall_Sohlfugen_Last(typ, &s, LFA_LINIENLAST, p.get(), 1.0, p.Gelaendelast());
    EXPECT_EQ(20.0, s.V);
  }
}

TEST(LastfallBeitrag, SlidingCombinationUnderTheOldCode) {
  Projekt p;
  p->Grundbaunorm = 0;
  Create_Nachweis_Ergebnis(p.get(), 404, 2);
  // The self weight with its design factors in either order, then a load case
  // switched off by its second factor.
  EXPECT_EQ(1, p.Add(404, 1, LFA_EIGENGEWICHT_BODEN, 1.35, 1.0, LF_EIGENGEWICHT_BODEN, 1));
  EXPECT_EQ(1, p.Add(404, 1, LFA_EIGENGEWICHT_WAND, 1.0, 1.35, LF_EIGENGEWICHT_WAND, 1));
  EXPECT_EQ(1, p.Add(404, 1, LFA_FLAECHENLAST, 1.35, 0.0, LF_FLAECHENLAST_BASIS, 1));
  const Nachweis_Eintrag& e = *Get_Nachweis_Eintrag(p.get(), 404);
  EXPECT_NEAR(1.35 * 144.0, e.sohllasten[1].V, 1e-9);
  EXPECT_NEAR(1.35 * 13.8, e.sohllasten[1].M_x, 1e-9);
  EXPECT_EQ(0.0, e.sohllasten[1].H_y);
  EXPECT_NEAR(144.0, e.sohllasten_char[1].V, 1e-9);
  EXPECT_NEAR(13.8, e.sohllasten_char[1].M_x, 1e-9);
  EXPECT_EQ(0.0, e.sohllasten_char[1].H_y);
  EXPECT_EQ(0.0, e.sohllasten[0].V);  // the other combination is untouched
  const Lastkollektiv_Satz& lk = e.lastkollektive[1];
  ASSERT_EQ(3, lk.anzahl);
  EXPECT_EQ(1, lk.situation);
  EXPECT_EQ(&p, lk.kombination);
  const int keys[] = {2, 1, 201};
  const double f[] = {1.35, 1.35, 0.0}, f_char[] = {1.0, 1.0, 0.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(keys[i], lk.lastfall[i]);
    EXPECT_NEAR(f[i], lk.faktor[i], 1e-12);
    EXPECT_EQ(f_char[i], lk.faktor_char[i]);
  }
  // LF 2 of DIN 1054:1976.
  const Globalsicherheiten& g = e.sicherheiten[1];
  EXPECT_EQ(1.5, g.eta_1);
  EXPECT_EQ(1.15, g.eta_2);
  EXPECT_EQ(1.5, g.eta_3);
  EXPECT_EQ(1.35, g.eta_4);
  EXPECT_EQ(1.1, g.eta_5);
  EXPECT_EQ(1.0, e.gamma_einwirkung[1]);
  EXPECT_EQ(1.0, e.gamma_erdwiderstand[1]);
  EXPECT_EQ(1.0, e.gamma_gleiten[1]);
  // Outside the entry, and a type without one: nothing stored.
  EXPECT_EQ(0, p.Add(404, 2, LFA_EIGENGEWICHT_WAND, 1.0, 1.0, 1));
  EXPECT_EQ(0, p.Add(404, -1, LFA_EIGENGEWICHT_WAND, 1.0, 1.0, 1));
  EXPECT_EQ(0, p.Add(408, 0, LFA_EIGENGEWICHT_WAND, 1.0, 1.0, 1));
  EXPECT_EQ(0, e.lastkollektive[0].anzahl);
  EXPECT_EQ(0.0, e.sohllasten[0].V);
}

TEST(LastfallBeitrag, PartialFactorsByCodeAndType) {
  Projekt p;
  // Distinct values in every slot that could be read by mistake.
  for (int r = 0; r < 13; ++r)
    for (int l = 0; l < 3; ++l) p->Einwirkungsbeiwerte_2005[r][l] = 10 + r + 0.1 * l;
  for (int r = 0; r < 12; ++r)
    for (int l = 0; l < 3; ++l) p->Widerstandsbeiwerte_2005[r][l] = 20 + r + 0.1 * l;
  for (int i = 0; i < TSB_EINWIRKUNG_ZEILEN * 4; ++i) p->Teilsicherheitsbeiwerte.Gamma_Einwirkung[i] = 100 + i;
  for (int i = 0; i < TSB_WIDERSTAND_ZEILEN * 4; ++i) p->Teilsicherheitsbeiwerte.Gamma_Widerstand[i] = 200 + i;
  const struct {
    int norm, typ;
    double einwirkung, zweiter, dritter;  // action; earth resistance or bearing; sliding
  } faelle[] = {
      // DIN 1054:2005 LF 2: action triple 2, resistance triples 1 and 2.
      {1, 434, 11.1, 20.1, 21.1},
      {1, 435, 11.1, 20.1, 0.0},
      // DIN 1054:2010 BS-T: action row 4, resistance rows 5 and 6.
      {2, 451, 113, 217, 221},
      {2, 473, 113, 217, 221},
      {2, 452, 113, 217, 0.0},
      {2, 460, 113, 217, 0.0},
      {0, 404, 1.0, 1.0, 1.0},
      {0, 405, 1.0, 1.0, 0.0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.typ);
    p->Grundbaunorm = f.norm;
    Create_Nachweis_Ergebnis(p.get(), f.typ, 1);
    ASSERT_EQ(1, p.Add(f.typ, 0, LFA_EIGENGEWICHT_WAND, 1.0, 1.0, 1, 1));
    const Nachweis_Eintrag& e = *Get_Nachweis_Eintrag(p.get(), f.typ);
    EXPECT_EQ(f.einwirkung, e.gamma_einwirkung[0]);
    if (Ist_Gleiten(f.typ)) {
      EXPECT_EQ(f.zweiter, e.gamma_erdwiderstand[0]);
      EXPECT_EQ(f.dritter, e.gamma_gleiten[0]);
    } else {
      EXPECT_EQ(f.zweiter, e.gamma_grundbruch[0]);
    }
    EXPECT_EQ(f.norm == 0 ? 1.5 : 1.0, e.sicherheiten[0].eta_1);  // LF 2
  }
}

TEST(LastfallBeitrag, OverturningFactorsByLoadCaseSlot) {
  Projekt p;
  // Slots: 0 wall, 1 soil, 2 water (none here), 2 terrain load 0, 3 stem
  // load 0; then the rows of their own: 4 the soil's earth pressure, 5 the
  // uplift, 6 the water pressure, 7 the terrain load's earth pressure, 8 the
  // earth resistance in front of the toe.
  Create_Nachweis_Ergebnis(p.get(), 430, 2);
  Create_Nachweis_Ergebnis(p.get(), 450, 2);
  const Kippen_Optionen& o = p->Nachweisoptionen.kippen;
  ASSERT_EQ(9, o.m);
  ASSERT_EQ(2, o.n);
  p->Einwirkungsbeiwerte_2005[1][1] = 1.05;  // G,dst of DIN 1054:2005 in LF 2
  p.Add(430, 1, LFA_EIGENGEWICHT_WAND, 1.1, 0.9, 1, 1);
  p.Add(430, 1, LFA_EIGENGEWICHT_BODEN, 1.2, 0.8, 2, 1);
  p.Add(430, 1, LFA_LINIENLAST, 1.5, 0.0, 101, 1);
  p.Add(450, 1, LFA_FLAECHENLAST, 1.3, 0.7, 201, 1);
  // Without its slot the water pressure, and a load index outside the lists,
  // overwrite no other load case's factors (combination 0 stays clear).
  p.Add(430, 0, LFA_WASSERDRUCK, 9.0, 9.0, 3);
  p.Add(430, 0, LFA_LINIENLAST, 9.0, 9.0, 102);
  p.Add(430, 0, LFA_FLAECHENLAST, 9.0, 9.0, 200);
  // The weights keep the combination's factors; earth pressure and uplift
  // take G,dst = 1.05 where they overturn and the factors of their load
  // cases where they hold (soil 0.96, wall 0.99); the load's earth pressure
  // takes the load's factors. Both loads are variable (type 1): where they
  // would hold, their factor is 0. The earth resistance only holds, with the
  // soil's factor.
  const double F[] = {1.1, 1.2, 1.5, 1.3, 1.0, 1.0, 0.0, 1.5, 0.0}, G[] = {0.9, 0.8, 0.0, 0.7, 1.05, 1.05, 0.0, 0.0, 0.0};
  const double stb[] = {0.99, 0.96, 0.0, 0.0, 0.96, 0.99, 0.0, 0.0, 0.96};
  for (int j = 0; j < 9; ++j) {
    EXPECT_EQ(F[j], o.F[9 + j]) << j;
    EXPECT_EQ(G[j], o.G[9 + j]) << j;
    EXPECT_NEAR(stb[j], o.F_stb[9 + j], 1e-12) << j;
    EXPECT_EQ(0.0, o.F[j]) << j;  // combination 0 untouched
  }
  // DIN EN 1997-1 takes G,dst from the EQU row of its factor set (BS-A: 1.1).
  p->Teilsicherheitsbeiwerte.Gamma_Einwirkung[2] = 1.1;
  p.Add(450, 1, LFA_EIGENGEWICHT_BODEN, 0.9, 1.0, 2, 2);
  EXPECT_EQ(0.9, o.F[9 + 1] * o.G[9 + 1]);
  EXPECT_EQ(1.1, o.F[9 + 4] * o.G[9 + 4]);
  // A load case that does not act leaves its pushing part without factor.
  p.Add(450, 1, LFA_EIGENGEWICHT_WAND, 1.0, 0.0, 1, 2);
  EXPECT_EQ(0.0, o.F[9 + 5] * o.G[9 + 5]);
  // Both checks sum their base loads (the details cap the earth resistance
  // at their thrust, the stem loads' included): the 2010 combination has
  // the soil with 0.9 and the stem load (Py 5, Pz 10) with 1.3 x 0.7.
  EXPECT_NEAR(1.1 * 0.9 * 80.0 + 1.2 * 0.8 * 64.0, Get_Nachweis_Eintrag(p.get(), 430)->sohllasten[1].V, 1e-9);
  EXPECT_NEAR(0.9 * 64.0 + 1.3 * 0.7 * 10.0, Get_Nachweis_Eintrag(p.get(), 450)->sohllasten[1].V, 1e-9);
  EXPECT_NEAR(1.3 * 0.7 * 5.0, Get_Nachweis_Eintrag(p.get(), 450)->sohllasten[1].H_y, 1e-9);
  EXPECT_EQ(3, Get_Nachweis_Eintrag(p.get(), 450)->lastkollektive[1].anzahl);
  EXPECT_EQ(3, Get_Nachweis_Eintrag(p.get(), 430)->lastkollektive[0].anzahl);
}

// Overturning of the wall above (base 2 m, the toe 1 m before the centre)
// under an earth pressure of 30 kN/m acting 1 m above the base, the weights
// with 0.9 and G,dst = 1.1. About the toe:
//   destabilising: uplift 20 * 1 + earth pressure 30 * 1 = 50, times 1.1 = 55
//   stabilising:   wall 100 * 1 - 20 = 80, soil 64 * 1 + 33.8 = 97.8, times 0.9 = 160.02
//   mu = 55 / 160.02 = 0.343707 (about the heel the earth pressure holds
//   with the soil's 0.9: 22 / (135.18 + 27) = 0.1357)
// Netted against the weights of their load cases, the earth pressure and the
// uplift would leave no destabilising moment at all.
TEST(LastfallBeitrag, OverturningSeesEarthPressureAndUplift) {
  Projekt p;
  Erddruck_Lastfaelle& a = p->Erddruck_Lastfaelle_Aussen;
  Create_Erddruck_Lastfaelle(&a, 1);
  std::strcpy(a.namen_erde[0], "Eigengewicht");
  a.anzahl_abschnitte_erde[0] = 1;  // a count only: the table reads the resultants
  a.eh_erde[0] = -30.0, a.ev_erde[0] = 0.0, a.y_erde[0] = 0.0, a.z_erde[0] = -100.0;
  p->Teilsicherheitsbeiwerte.Gamma_Einwirkung[0] = 1.1;  // G,dst of EQU in BS-P
  Create_Nachweis_Ergebnis(p.get(), 450, 1);
  p.Add(450, 0, LFA_EIGENGEWICHT_WAND, 1.0, 0.9, 1);
  p.Add(450, 0, LFA_EIGENGEWICHT_BODEN, 1.0, 0.9, 2);
  Prepare_Kippen_Momente(p.get());
  Fundament_Daten d{};
  Default_Fundament_Daten(&d);
  d.y[0] = 2.0;
  double ergebnis = 0.0;
  EXPECT_NEAR(160.02 / 55.0, Nachweis_Kippen(nullptr, 2, &d, 1, nullptr, nullptr, &p->Nachweisoptionen.kippen, 1,
                                             &ergebnis), 1e-9);
  EXPECT_NEAR(160.02 / 55.0, ergebnis, 1e-9);
  // Pushing towards the heel the earth pressure stabilises about the toe and
  // takes the soil's 0.9 there: toe 22 / (160.02 + 27) = 0.1176; about the
  // heel it overturns and takes G,dst: (22 + 1.1 * 30) / (108 + 27.18) =
  // 55 / 135.18 = 0.406865, which governs.
  a.eh_erde[0] = 30.0;
  Prepare_Kippen_Momente(p.get());
  const Kippen_Optionen& o = p->Nachweisoptionen.kippen;
  const int e = Kipp_Zeile_Erddruck(p.get());
  EXPECT_NEAR(1.1, o.F[e] * o.G[e], 1e-12);
  EXPECT_NEAR(0.9, o.F_stb[e], 1e-12);
  EXPECT_NEAR(135.18 / 55.0, Nachweis_Kippen(nullptr, 2, &d, 1, nullptr, nullptr, &p->Nachweisoptionen.kippen, 1,
                                             &ergebnis), 1e-9);
  Free_Fundament_Daten(&d);
  a.anzahl_abschnitte_erde[0] = 0;
  Free_Erddruck_Lastfaelle(&a);
}

// The same wall with its terrain load of 20 kN/m wholly on the heel (10 cm
// long behind the wall head: it presses nothing onto the back face) at
// 180 cm, 1.8 m from the toe. About the toe it holds with 20 * 1.8 = 36:
//   permanent, with the combination's 0.95: 160.02 + 0.95 * 36 = 194.22
//   variable, 1.5 in the combination: it never holds, 160.02 as without it
// against the destabilising 55 (about the heel it holds too, and the toe
// governs throughout).
TEST(LastfallBeitrag, OverturningTakesAHeelLoadPermanentWithItsFactorAndVariableNever) {
  Projekt p;
  WSM_Flaechenlast& l = p->Flaechenlasten[0];
  l.Laenge_gegeben = 1, l.l = 10;
  l.Arbeitswerte[LAST_X] = 180;
  ASSERT_FALSE(Is_Linienlast_Wirksam(p.get(), 0));
  Erddruck_Lastfaelle& a = p->Erddruck_Lastfaelle_Aussen;
  Create_Erddruck_Lastfaelle(&a, 1);
  std::strcpy(a.namen_erde[0], "Eigengewicht");
  a.anzahl_abschnitte_erde[0] = 1;
  a.eh_erde[0] = -30.0, a.ev_erde[0] = 0.0, a.y_erde[0] = 0.0, a.z_erde[0] = -100.0;
  p->Teilsicherheitsbeiwerte.Gamma_Einwirkung[0] = 1.1;
  Create_Nachweis_Ergebnis(p.get(), 450, 1);
  p.Add(450, 0, LFA_EIGENGEWICHT_WAND, 1.0, 0.9, 1);
  p.Add(450, 0, LFA_EIGENGEWICHT_BODEN, 1.0, 0.9, 2);
  Fundament_Daten d{};
  Default_Fundament_Daten(&d);
  d.y[0] = 2.0;
  struct Fall {
    int lasttyp;
    double f1, f2, stabil;
  } faelle[] = {{0, 1.0, 0.95, 194.22}, {1, 1.5, 1.0, 160.02}, {1, 1.0, 0.0, 160.02}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.lasttyp << " " << f.f1 * f.f2);
    l.Lasttyp = f.lasttyp;
    p.Add(450, 0, LFA_LINIENLAST, f.f1, f.f2, 101);
    Prepare_Kippen_Momente(p.get());
    EXPECT_NEAR(20.0, p->Nachweisoptionen.kippen.zeilen[2].V, 1e-12);  // the load's own row
    double ergebnis = 0.0;
    EXPECT_NEAR(f.stabil / 55.0, Nachweis_Kippen(nullptr, 2, &d, 1, nullptr, nullptr, &p->Nachweisoptionen.kippen,
                                                 1, &ergebnis), 1e-9);
  }
  Free_Fundament_Daten(&d);
  a.anzahl_abschnitte_erde[0] = 0;
  Free_Erddruck_Lastfaelle(&a);
}

// Two RC kinds that both hold the number 9: the search order takes Fb 102
// (61) before DIN EN 1992-1 (41).
struct Bemessung : Projekt {
  Bemessung() {
    Create_Bemessung_Ergebnis(get(), 41, 1);
    Create_Bemessung_Ergebnis(get(), 61, 2);
    for (int code : {41, 61})
      for (int k = 0; k < (code == 41 ? 1 : 2); ++k)
        Add_Lastfall_Bemessung_Lastkollektiv(code, get(), 2, k, code == 41 ? 9 : 7 + 2 * k, 0, 1.35, nullptr, 1,
                                             nullptr);
    Erddruck_Lastfaelle& s = Get_Bemessung_Eintrag(get(), 61)->erddruck;
    s.anzahl_abschnitte_erde[1] = 2, s.anzahl_abschnitte_luft[1] = 1;
    s.abschnitte_erde[1] = Nullfeld<Erddruck_Abschnitt>(2);
    s.abschnitte_luft[1] = Nullfeld<Erddruck_Abschnitt>(1);
    for (Erddruck_Abschnitt* a : {&s.abschnitte_erde[1][1], &s.abschnitte_luft[1][0]}) {
      a->z_oben = -0.5, a->z_unten = -1.5;
      a->e_h_oben = 2.0, a->e_h_unten = 3.0, a->e_v_oben = 0.5, a->e_v_unten = 1.0;
    }
  }
};

TEST(BemessungLastfall, RecordsAndSearchesTheRunningNumber) {
  Bemessung p;
  const Bemessung_Eintrag& e = *Get_Bemessung_Eintrag(p.get(), 61);
  EXPECT_EQ(9, e.nummer[1]);
  EXPECT_EQ(2, e.lastkollektive[1].situation);
  EXPECT_EQ(1.35, e.lastkollektive[1].faktor[0]);
  EXPECT_EQ(0.0, e.lastkollektive[1].faktor_char[0]);
  // A combination takes as many load cases as it has: the key list grows
  // past its first room of 100 and keeps every key in order.
  const int n = 2 * LASTKOLLEKTIV_LASTFAELLE + 5;
  for (int i = 1; i < n; ++i)
    EXPECT_EQ(1, Add_Lastfall_Bemessung_Lastkollektiv(61, p.get(), 2, 0, 7, 0, 1.0 + i, nullptr, 300 + i, nullptr));
  ASSERT_EQ(n, e.lastkollektive[0].anzahl);
  for (int i = 1; i < n; ++i) {
    EXPECT_EQ(300 + i, e.lastkollektive[0].lastfall[i]);
    EXPECT_EQ(1.0 + i, e.lastkollektive[0].faktor[i]);
  }
  EXPECT_EQ(1, e.lastkollektive[1].anzahl);
  EXPECT_EQ(0, Add_Lastfall_Bemessung_Lastkollektiv(5, p.get(), 0, 0, 1, 0, 1.0, nullptr, 1, nullptr));
  EXPECT_EQ(0, Add_Lastfall_Bemessung_Lastkollektiv(61, p.get(), 0, 2, 1, 0, 1.0, nullptr, 1, nullptr));

  Bemessung_Eintrag* gefunden = nullptr;
  int index = 5;
  EXPECT_EQ(2, Find_Bemessung_Lastfall_Erdseite(p.get(), 9, &gefunden, &index));
  EXPECT_EQ(&e, gefunden);
  EXPECT_EQ(1, index);
  EXPECT_EQ(1, Find_Bemessung_Lastfall_Luftseite(p.get(), 9, &gefunden, &index));
  EXPECT_EQ(0, Find_Bemessung_Lastfall_Erdseite(p.get(), 7, &gefunden, &index));
  EXPECT_EQ(&e, gefunden);
  EXPECT_EQ(0, index);
  EXPECT_EQ(0, Find_Bemessung_Lastfall_Erdseite(p.get(), 8, &gefunden, &index));
  EXPECT_EQ(nullptr, gefunden);
  EXPECT_EQ(-1, index);
}

// Section 1 of combination 1 (z -0.5 to -1.5; e_h 2 -> 3, e_v 0.5 -> 1 per
// unit of depth) on a member of extents a = 30, b = 40 (l = 50, s = 1.25):
// start 50 - 1.25 * 1.5 = 48.125, length 1.25. By equilibrium: per unit of
// member length the section's force is (|b| / l) (-e_h, e_v) = 0.8 (-e_h,
// e_v) on the earth side (towards the air side, e_v downward); across the
// member is its part along the normal (-b, a) / l = (-0.8, 0.6), along it
// ('W', towards the start) minus its part along (a, b) / l = (0.6, 0.8).
// At the start (e_h 3, e_v 1): (-2.4, 0.8): across 1.92 + 0.48 = 2.4,
// along -(-1.44 + 0.64) = 0.8; at the end (2, 0.5): (-1.6, 0.4): 1.28 +
// 0.24 = 1.52 and -(-0.96 + 0.32) = 0.64. The air side pushes the other way
// horizontally, e_v still downward: (2.4, 0.8) gives -1.92 + 0.48 = -1.44
// and -(1.44 + 0.64) = -2.08, (1.6, 0.4) gives -1.04 and -1.28.
TEST(BemessungLastfall, SectionAsTrapezoidalMemberLoad) {
  Bemessung p;
  const Bemessung_Eintrag* e = Get_Bemessung_Eintrag(p.get(), 61);
  Stab_Trapezlast r{};
  ASSERT_EQ(1, Set_Stablast_Erdseite(&r, e, 1, 1, 30.0, 40.0));
  EXPECT_EQ(2, r.art);
  EXPECT_NEAR(48.125, r.start, 1e-12);
  EXPECT_NEAR(1.25, r.laenge, 1e-12);
  EXPECT_NEAR(2.4, r.q1, 1e-12);
  EXPECT_NEAR(0.8, r.p1, 1e-12);
  EXPECT_NEAR(1.52, r.q2, 1e-12);
  EXPECT_NEAR(0.64, r.p2, 1e-12);
  Stab_Trapezlast l{};
  ASSERT_EQ(1, Set_Stablast_Luftseite(&l, e, 1, 0, 30.0, 40.0));
  EXPECT_NEAR(48.125, l.start, 1e-12);
  EXPECT_NEAR(1.25, l.laenge, 1e-12);
  EXPECT_NEAR(-1.44, l.q1, 1e-12);
  EXPECT_NEAR(-2.08, l.p1, 1e-12);
  EXPECT_NEAR(-1.04, l.q2, 1e-12);
  EXPECT_NEAR(-1.28, l.p2, 1e-12);
  // A horizontal member: the earth side leaves the record, the air side turns it.
  Stab_Trapezlast h = r;
  EXPECT_EQ(1, Set_Stablast_Erdseite(&h, e, 1, 1, 30.0, 0.0));
  EXPECT_EQ(r.q1, h.q1);
  EXPECT_EQ(r.p2, h.p2);
  EXPECT_EQ(1, Set_Stablast_Luftseite(&h, e, 1, 0, 30.0, 0.0));
  EXPECT_EQ(-r.q1, h.q1);
  EXPECT_EQ(-r.q2, h.q2);
  EXPECT_EQ(-r.p1, h.p1);
  EXPECT_EQ(-r.p2, h.p2);
  EXPECT_EQ(r.start, h.start);
  // No entry, no sections on that side, no such section.
  EXPECT_EQ(0, Set_Stablast_Erdseite(&h, nullptr, 1, 0, 30.0, 40.0));
  EXPECT_EQ(0, Set_Stablast_Erdseite(&h, e, 0, 0, 30.0, 40.0));
  EXPECT_EQ(0, Set_Stablast_Luftseite(&h, e, 1, 1, 30.0, 40.0));
  EXPECT_EQ(0, Set_Stablast_Erdseite(&h, e, 2, 0, 30.0, 40.0));
}

// A vertical member of length 4 (a = 0, b = 4: s = 1; normal (-1, 0), so
// q = e_h, and 'W' points up, so p = -v): a section from 3 to 5 below the
// top reaches 1 below the member's start and is cut there, its ordinates
// taken on its line: e_h 3 -> 1 gives 2 at the start, v 2 -> 0 gives p = -1.
// A section wholly below the member gives no load; the air side turns the
// horizontal part of the cut load, its vertical part stays.
TEST(BemessungLastfall, SectionBelowTheMemberStartIsCutToTheMember) {
  Bemessung p;
  Bemessung_Eintrag* e = Get_Bemessung_Eintrag(p.get(), 61);
  Erddruck_Abschnitt& erde = e->erddruck.abschnitte_erde[1][1];
  Erddruck_Abschnitt& luft = e->erddruck.abschnitte_luft[1][0];
  for (Erddruck_Abschnitt* a : {&erde, &luft}) {
    a->z_oben = -3.0, a->z_unten = -5.0;
    a->e_h_oben = 1.0, a->e_h_unten = 3.0, a->e_v_oben = 0.0, a->e_v_unten = 2.0;
  }
  Stab_Trapezlast r{};
  ASSERT_EQ(1, Set_Stablast_Erdseite(&r, e, 1, 1, 0.0, 4.0));
  EXPECT_NEAR(0.0, r.start, 1e-12);
  EXPECT_NEAR(1.0, r.laenge, 1e-12);
  EXPECT_NEAR(2.0, r.q1, 1e-12);
  EXPECT_NEAR(1.0, r.q2, 1e-12);
  EXPECT_NEAR(-1.0, r.p1, 1e-12);
  EXPECT_NEAR(0.0, r.p2, 1e-12);
  // The part cut off rests on the member of length 1 below, whose end lies
  // at the first member's start (4 below the top): e_h 3 -> 2 and p -2 -> -1
  // over its whole length, so that both members carry the section's area 4.
  Stab_Trapezlast u{};
  ASSERT_EQ(1, Set_Stablast_Erdseite(&u, e, 1, 1, 0.0, 1.0, -4.0));
  EXPECT_NEAR(0.0, u.start, 1e-12);
  EXPECT_NEAR(1.0, u.laenge, 1e-12);
  EXPECT_NEAR(3.0, u.q1, 1e-12);
  EXPECT_NEAR(2.0, u.q2, 1e-12);
  EXPECT_NEAR(-2.0, u.p1, 1e-12);
  EXPECT_NEAR(-1.0, u.p2, 1e-12);
  EXPECT_NEAR(4.0, (r.q1 + r.q2) / 2 * r.laenge + (u.q1 + u.q2) / 2 * u.laenge, 1e-12);
  Stab_Trapezlast l{};
  ASSERT_EQ(1, Set_Stablast_Luftseite(&l, e, 1, 0, 0.0, 4.0));
  EXPECT_NEAR(0.0, l.start, 1e-12);
  EXPECT_NEAR(1.0, l.laenge, 1e-12);
  EXPECT_NEAR(-2.0, l.q1, 1e-12);
  EXPECT_NEAR(-1.0, l.p1, 1e-12);
  for (Erddruck_Abschnitt* a : {&erde, &luft}) a->z_oben = -4.5;
  EXPECT_EQ(0, Set_Stablast_Erdseite(&r, e, 1, 1, 0.0, 4.0));
  EXPECT_EQ(0, Set_Stablast_Luftseite(&l, e, 1, 0, 0.0, 4.0));
}

// A negative ordinate keeps its direction (the net water pressure where the
// water stands higher in front pushes the wall towards the soil): on a
// vertical member of length 4 (a = 0, q = e_h, p = -v) a section over the
// whole member from -5 at the top to 15 at the foot gives q 15 -> -5 and
// p -3 -> 1, the air side q turned. On a member leaning by a = 3 over b = 4
// (l = 5, normal (-0.8, 0.6), 0.8 of the depth per unit of length) the
// force (-15, 3) at the foot gives 0.8 (12 + 1.8) = 11.04 across it, (5, -1)
// at the top 0.8 (-4 - 0.6) = -3.68.
TEST(BemessungLastfall, NegativeOrdinatesKeepTheirDirection) {
  Bemessung p;
  Bemessung_Eintrag* e = Get_Bemessung_Eintrag(p.get(), 61);
  Erddruck_Abschnitt& erde = e->erddruck.abschnitte_erde[1][1];
  Erddruck_Abschnitt& luft = e->erddruck.abschnitte_luft[1][0];
  for (Erddruck_Abschnitt* a : {&erde, &luft}) {
    a->z_oben = 0.0, a->z_unten = -4.0;
    a->e_h_oben = -5.0, a->e_h_unten = 15.0, a->e_v_oben = -1.0, a->e_v_unten = 3.0;
  }
  Stab_Trapezlast r{};
  ASSERT_EQ(1, Set_Stablast_Erdseite(&r, e, 1, 1, 0.0, 4.0));
  EXPECT_NEAR(0.0, r.start, 1e-12);
  EXPECT_NEAR(4.0, r.laenge, 1e-12);
  EXPECT_NEAR(15.0, r.q1, 1e-12);
  EXPECT_NEAR(-5.0, r.q2, 1e-12);
  EXPECT_NEAR(-3.0, r.p1, 1e-12);
  EXPECT_NEAR(1.0, r.p2, 1e-12);
  Stab_Trapezlast l{};
  ASSERT_EQ(1, Set_Stablast_Luftseite(&l, e, 1, 0, 0.0, 4.0));
  EXPECT_NEAR(-15.0, l.q1, 1e-12);
  EXPECT_NEAR(5.0, l.q2, 1e-12);
  ASSERT_EQ(1, Set_Stablast_Erdseite(&r, e, 1, 1, 3.0, 4.0));
  EXPECT_NEAR(11.04, r.q1, 1e-12);
  EXPECT_NEAR(-3.68, r.q2, 1e-12);
}

// Area load i (on the terrain) has the key 101 + i, line load i (on the
// stem) 201 + i: each lookup finds its own load's factor.
TEST(Faktor, AreaAndLineLoadsEachTheirOwnKeyLastEntryCounts) {
  const int keys[] = {1, 101, 2, 101, 3, 202};
  const double f[] = {1.35, 1.5, 1.0, 0.9, 1.1, 0.7};
  double x = -1.0;
  EXPECT_EQ(1, Get_Faktor_Eigengewicht(keys, f, 6, &x));
  EXPECT_EQ(1.35, x);
  EXPECT_EQ(1, Get_Faktor_Bodengewicht(keys, f, 6, &x));
  EXPECT_EQ(1.0, x);
  EXPECT_EQ(1, Get_Faktor_Lastfall_3(keys, f, 6, &x));
  EXPECT_EQ(1.1, x);
  EXPECT_EQ(1, Get_Faktor_Flaechenlast(0, keys, f, 6, &x));
  EXPECT_EQ(0.9, x);
  EXPECT_EQ(1, Get_Faktor_Linienlast(1, keys, f, 6, &x));
  EXPECT_EQ(0.7, x);
  x = -1.0;
  EXPECT_EQ(0, Get_Faktor_Linienlast(0, keys, f, 6, &x));
  EXPECT_EQ(0.0, x);
  x = -1.0;
  EXPECT_EQ(0, Get_Faktor_Flaechenlast(0, keys, f, 0, &x));
  EXPECT_EQ(0.0, x);
  EXPECT_EQ(0, Get_Faktor_Eigengewicht(keys, f, -3, &x));

  Lastkollektiv_Satz lk{};
  Append_Lastkollektiv(&lk, 101, 1.5, 1.0);
  Append_Lastkollektiv(&lk, 1, 1.35, 1.0);
  Append_Lastkollektiv(&lk, 203, 0.8, 1.0);
  Append_Lastkollektiv(&lk, 1, 9.0, 1.0);
  lk.anzahl = 3;  // the fourth lies beyond the count: not read
  EXPECT_EQ(1, Get_Faktor_Eigengewicht_LK(&lk, &x));
  EXPECT_EQ(1.35, x);
  EXPECT_EQ(1, Get_Faktor_Flaechenlast_LK(0, &lk, &x));
  EXPECT_EQ(1.5, x);
  EXPECT_EQ(1, Get_Faktor_Linienlast_LK(2, &lk, &x));
  EXPECT_EQ(0.8, x);
  EXPECT_EQ(0, Get_Faktor_Linienlast_LK(0, &lk, &x));
  Free_Lastkollektive(&lk, 1);
}

TEST(Abminderung, PassiveReductionPerCheckKind) {
  Test_Projekt p;
  p->f_red_Gleiten = 0.1, p->f_red_Ausmitte = 0.2, p->f_red_Kippen = 0.3;
  p->f_red_Regelfall = 0.4, p->f_red_Grundbruch = 0.5, p->f_red_Setzung = 0.6;
  const struct {
    int typ;
    double f;
  } faelle[] = {{404, 0.1}, {434, 0.1}, {451, 0.1}, {402, 0.2}, {403, 0.2}, {432, 0.2}, {433, 0.2}, {470, 0.2},
                {471, 0.2}, {430, 0.3}, {450, 0.3}, {401, 0.4}, {431, 0.4}, {405, 0.5}, {435, 0.5}, {452, 0.5},
                {406, 0.6}, {436, 0.6}, {472, 0.6}, {473, 0.0}, {460, 1.0}, {408, 1.0}};
  for (const auto& f : faelle) EXPECT_EQ(f.f, Get_Nachweis_Abminderung_Erdwiderstand(p.get(), f.typ)) << f.typ;
}

}  // namespace
