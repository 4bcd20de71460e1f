// Earth-pressure load cases of the external stability: case counts and names,
// the profile records handed to the library (worked out by hand from the wall
// dimensions), and the conversion of the library's resultants.
#include "stelvo/wall/erddruck_aussen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/boden/erddruck_resultierende.h"
#include "stelvo/wall/wall_outline.h"
#include "stelvo/wall/erddruck_geometrie.h"
#include "stelvo/wall/test_projekt.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// A project whose external set is released with it.
struct Projekt : Test_Projekt {
  ~Projekt() override { Free_Erddruck_Lastfaelle(&(*this)->Erddruck_Lastfaelle_Aussen); }
  Erddruck_Lastfaelle& Set() { return (*this)->Erddruck_Lastfaelle_Aussen; }
  Erddruck_Lastfaelle& Rechnen() {
    Free_Erddruck_Lastfaelle(&Set());
    EXPECT_EQ(0, Calc_Erddruck_Lastfaelle_Standsicherheit(get(), &Set(), 0));
    return Set();
  }
};

std::vector<std::string> Namen(char** namen, int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.emplace_back(namen[i]);
  return v;
}

// Default wall: d1 + d2 + d3 = 410, toe 100, back batter 10, heel 180, one
// layer to 1000, both water levels at 100, ground in front at 360.
TEST(ErddruckAussen, CaseCountsAndNames) {
  struct Fall {
    const char* was;
    double d15, d16, d17;
    int passiv;
    int last_ort;  // -1 none
    double last_ya, last_l;
    std::vector<std::string> erde, luft;
  };
  const std::string ue = "\x9A" "berlagerung", wue = "Wasser\x81" "berdruck";  // CP850 umlauts
  const std::vector<Fall> faelle = {
      {"no loads, equal levels", 100, 100, 360, 1, -1, 0, 0, {"Eigengewicht"}, {"Eigengewicht"}},
      {"levels differ, one above the foot", 100, 300, 360, 1, -1, 0, 0, {"Eigengewicht", wue, ue}, {"Eigengewicht"}},
      {"levels differ, both below the foot", 420, 500, 360, 1, -1, 0, 0, {"Eigengewicht"}, {"Eigengewicht"}},
      {"load wholly above the heel", 100, 100, 360, 1, 1, 50, 100, {"Eigengewicht"}, {"Eigengewicht"}},
      {"load reaching beyond the heel", 100, 100, 360, 1, 1, 150, 100, {"Eigengewicht", "Last 1", ue}, {"Eigengewicht"}},
      {"load in front of the wall", 100, 100, 360, 1, 0, 20, 50, {"Eigengewicht"}, {"Eigengewicht", "Last 1", ue}},
      {"earth resistance off", 100, 100, 360, 0, -1, 0, 0, {"Eigengewicht"}, {}},
      {"ground in front at the crown height", 100, 100, 410, 1, -1, 0, 0, {"Eigengewicht"}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Projekt p;
    p->Geometrie.d15 = f.d15;
    p->Geometrie.d16 = f.d16;
    p->Geometrie.d17 = f.d17;
    p->Passiv_Optionen = f.passiv;
    if (f.last_ort >= 0) p.Last(f.last_ort, f.last_ya, f.last_l, 1);
    Erddruck_Lastfaelle& s = p.Rechnen();
    EXPECT_EQ(f.erde, Namen(s.namen_erde, s.n_erde));
    EXPECT_EQ(f.luft, Namen(s.namen_luft, s.n_luft));
  }
}

TEST(ErddruckAussen, SuperpositionHoldsEveryCasesKeys) {
  Projekt p;
  p->Geometrie.d16 = 300.0;
  p.Last(1, 150, 100, 1);
  Erddruck_Lastfaelle& s = p.Rechnen();
  ASSERT_EQ(4, s.n_erde);
  // The superposition's profile carries the load; its force is the sum of
  // the single cases' (no minimum pressure governs with these values).
  EXPECT_EQ(1, s.profile_erde[3].anzahl_auflasten);
  EXPECT_EQ(0, s.profile_erde[0].anzahl_auflasten);
  EXPECT_NEAR(s.eh_erde[0] + s.eh_erde[1] + s.eh_erde[2], s.eh_erde[3], 1e-6);
  // A case index beyond the series changes nothing.
  const int key = LF_EIGENGEWICHT_BODEN;
  const double f = 1.0;
  double h = -7.0;
  EXPECT_EQ(1, Calc_Erddruck_Erdseite_Standsicherheit(p.get(), 4, &key, &f, 1, &s, &h));
  EXPECT_EQ(-7.0, h);
}

// The terrain records behind the section line at the heel end (190 cm behind
// the crown's back corner) with one berm.
TEST(ErddruckAussen, TerrainWalkAlongOneBerm) {
  struct Fall {
    const char* was;
    double a, w, r, d12, d13;
    std::vector<std::vector<double>> records;  // laenge, breite, hoehe (m)
    double h_g;
  };
  const double t20 = 100.0 * std::tan(20.0 * PI / 180.0);
  const std::vector<Fall> faelle = {
      {"line in the flat stretch", 250, 100, 50, 0, 0, {{0.6, 1.0, 0.5}}, 0.0},
      {"line on the slope", 150, 100, 50, 0, 0, {{0.0, 0.6, 0.3}}, 20.0},
      {"berm before the line", 100, 50, 50, 0, 0, {}, 50.0},
      {"berm before the line, slope behind", 100, 50, 50, 20, 100, {{0.6, 100.0, t20}}, 50.0},
      {"line in the flat stretch, slope behind", 250, 100, 50, 20, 30, {{0.6, 1.0, 0.5}, {0.3, 100.0, t20}}, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Projekt p;
    p.Berme(f.a, f.w, f.r);
    p->Geometrie.d12 = f.d12;
    p->Geometrie.d13 = f.d13;
    Erddruck_Lastfaelle& s = p.Rechnen();
    const Erddruck_Profil& pr = s.profile_erde[0];
    ASSERT_EQ(static_cast<int>(f.records.size()), pr.anzahl_gelaende);
    for (int i = 0; i < pr.anzahl_gelaende; ++i) {
      EXPECT_NEAR(f.records[i][0], pr.gelaende[i].berme, 1e-9);
      EXPECT_NEAR(f.records[i][1], pr.gelaende[i].boeschung_breite, 1e-9);
      EXPECT_NEAR(f.records[i][2], pr.gelaende[i].boeschung_hoehe, 1e-9);
      EXPECT_EQ(30.0, pr.gelaende[i].phi_boeschung);  // the first soil layer's
      EXPECT_EQ(19.0, pr.gelaende[i].gamma_boeschung);
    }
    EXPECT_NEAR(-f.h_g, p->Arbeitswerte.Gelaende_Versatz, 1e-9);
    EXPECT_NEAR((100.0 + f.h_g) * 0.01, pr.z_wasser, 1e-9);
    // The first layer starts at the terrain.
    EXPECT_NEAR((p->Bodenschichten[0].Dicke > 0 ? p.Z(4) - p.Z(6) + f.h_g : 0) * 0.01, pr.schichten[0].dicke, 1e-9);
  }
}

TEST(ErddruckAussen, TerrainSlopeStartingBeforeTheHeelEndSetsItsHeight) {
  Projekt p;
  p->Geometrie.d12 = 20.0;
  p->Geometrie.d13 = 90.0;  // the slope starts 100 cm before the heel end
  p.Rechnen();
  EXPECT_NEAR(-100.0 * std::tan(20.0 * PI / 180.0), p->Arbeitswerte.Gelaende_Versatz, 1e-6);
  EXPECT_NEAR(0.0, p.Set().profile_erde[0].gelaende[0].berme, 1e-12);
}

// Ground sloping at 15 degrees from the crown: at the heel end, 190 cm out,
// it stands 190 tan 15 = 50.91 cm above the crown. An unbounded load from the
// crown reaches past the terrain's end; the ground runs on at its angle, so
// neither that height nor the soil's own earth pressure changes.
TEST(ErddruckAussen, LoadPastTheTerrainEndKeepsTheSlope) {
  Projekt p;
  p->Geometrie.d12 = 15.0;
  const Erddruck_Lastfaelle& ohne = p.Rechnen();
  EXPECT_NEAR(-50.91034657, p->Arbeitswerte.Gelaende_Versatz, 1e-6);
  const double eh = ohne.eh_erde[0];
  p.Last(1, 0, 0, 0).H = 0.0;
  const Erddruck_Lastfaelle& mit = p.Rechnen();
  ASSERT_EQ(3, mit.n_erde);
  EXPECT_NEAR(-50.91034657, p->Arbeitswerte.Gelaende_Versatz, 1e-6);
  EXPECT_NEAR(eh, mit.eh_erde[0], 1e-9);
}

TEST(ErddruckAussen, InclinedSlipSurfaceMovesTheSectionLine) {
  Projekt p;
  p.Berme(400, 100, 50);
  p->Gleitflaechen_Aussen = 1;
  p.Rechnen();
  const double gy = p->Arbeitswerte.Gleitfuge_y;
  ASSERT_GT(gy, 0.0);
  ASSERT_LT(gy, 190.0);
  EXPECT_NEAR((400.0 - gy) * 0.01, p.Set().profile_erde[0].gelaende[0].berme, 1e-9);
}

// Layer table of the earth side: one project layer split at the heel's top.
TEST(ErddruckAussen, LayerWallFrictionAndInclinationRows) {
  Projekt p;
  p->Geometrie.d12 = 10.0;
  p->Geometrie.d13 = 1000.0;
  p->Wandbeschaffenheit = 3;
  p->Bodenschichten[0].Vorgaben = 0;  // nothing given
  p.Rechnen();
  const double t_ferse = p.Z(4) - p.Z(6);
  const Erddruck_Profil& v = p.Set().profile_erde[0];
  ASSERT_EQ(2, v.anzahl_schichten);
  EXPECT_NEAR(t_ferse * 0.01, v.schichten[0].dicke, 1e-9);
  EXPECT_EQ(1.0, v.schichten[0].delta_a_phi);  // soil above the heel
  EXPECT_EQ(10.0, v.schichten[0].delta_vorgabe);
  EXPECT_NEAR((1000.0 - t_ferse) * 0.01, v.schichten[1].dicke, 1e-9);
  EXPECT_NEAR(1.0 / 3.0, v.schichten[1].delta_a_phi, 1e-12);  // beside the heel end
  EXPECT_EQ(-1.0, v.schichten[1].delta_vorgabe);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(0.0, v.schichten[i].alpha);
    EXPECT_EQ(-1.0, v.schichten[i].k_vorgabe);
    EXPECT_EQ(9.0, v.schichten[i].gamma_auftrieb);
  }

  // Given values replace the table's.
  p->Bodenschichten[0].Vorgaben = 1 | 2 | 4;
  p->Bodenschichten[0].Delta_a = 12.0;
  p->Bodenschichten[0].K_agh = 0.4;
  p->Bodenschichten[0].K_ch = 1.1;
  p.Rechnen();
  for (int i = 0; i < 2; ++i) {
    const Erddruck_Schicht& s = p.Set().profile_erde[0].schichten[i];
    EXPECT_EQ(12.0, s.delta_vorgabe);
    EXPECT_EQ(0.4, s.k_vorgabe);
    EXPECT_EQ(0.4, s.k0_vorgabe);
    EXPECT_EQ(1.1, s.kc_vorgabe);
  }

  // Inclined slip surfaces: against the stem above the slip surface's end,
  // in the wedge below it, beside the heel end. A short heel lets the slip
  // surface meet the stem.
  p->Bodenschichten[0].Vorgaben = 0;
  p->Gleitflaechen_Aussen = 1;
  p->Geometrie.d11 = 100.0;
  p.Rechnen();
  const Erddruck_Profil& g = p.Set().profile_erde[0];
  const double t_gleit = p->Arbeitswerte.Gleitfuge_t;
  ASSERT_GT(t_gleit, 0.0);
  ASSERT_LT(t_gleit, t_ferse);
  ASSERT_EQ(3, g.anzahl_schichten);
  EXPECT_NEAR(t_gleit * 0.01, g.schichten[0].dicke, 1e-9);
  EXPECT_NEAR(p->Abgeleitet.Wandneigung_alpha, g.schichten[0].alpha, 1e-12);
  EXPECT_NEAR(1.0 / 3.0, g.schichten[0].delta_a_phi, 1e-12);
  EXPECT_EQ(30.0, g.schichten[1].delta_vorgabe);
  EXPECT_EQ(1.0, g.schichten[1].delta_a_phi);
  EXPECT_NEAR(p->Bodenschichten[0].Arbeitswerte.Gleit_Winkel - 90.0, g.schichten[1].alpha, 1e-9);
  EXPECT_EQ(0.0, g.schichten[2].alpha);
  EXPECT_EQ(-1.0, g.schichten[2].delta_vorgabe);
}

// Air side: the layer is split at the toe's top (350 below the crown) when the
// ground lies above it; the lower part gets the roughness ratio.
TEST(ErddruckAussen, AirSideSplitAtTheToeWithEachRoughness) {
  struct Fall {
    int rauigkeit;
    double phi, ratio;
  };
  const std::vector<Fall> faelle = {{1, 35, 1.0},         {2, 35, 27.5 / 35}, {2, 30, 27.5 / 30},
                                    {3, 35, 0.5},         {4, 35, 0.0},       {0, 35, 0.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.rauigkeit);
    Projekt p;
    p->Geometrie.d17 = 300.0;
    p->Wandbeschaffenheit = f.rauigkeit;
    p->Bodenschichten[0].Phi = f.phi;
    p->Bodenschichten[0].Vorgaben = 0;
    p.Rechnen();
    const double d_t = p.Z(4) - p.Z(1);
    ASSERT_EQ(1, p.Set().n_luft);
    const Erddruck_Profil& v = p.Set().profile_luft[0];
    ASSERT_EQ(2, v.anzahl_schichten);
    EXPECT_NEAR((d_t - 300.0) * 0.01, v.schichten[0].dicke, 1e-9);
    EXPECT_EQ(0.0, v.schichten[0].delta_p_phi);
    EXPECT_EQ(0.0, v.schichten[0].delta_vorgabe);
    EXPECT_NEAR((1000.0 - d_t) * 0.01, v.schichten[1].dicke, 1e-9);
    EXPECT_NEAR(f.ratio, v.schichten[1].delta_p_phi, 1e-12);
    EXPECT_EQ(-1.0, v.schichten[1].delta_vorgabe);
    EXPECT_EQ(0.0, v.schichten[1].kohaesion);
    EXPECT_NEAR(3.0, v.z_oben, 1e-12);
    EXPECT_NEAR(1.0, v.z_wasser, 1e-12);
    // Reference height: the full wall height whatever the drop at the heel.
    EXPECT_NEAR(4.1, p->Erddruck_Einstellungen_Arbeit.z_fuss, 1e-12);
  }
  // Ground below the toe's top: one record from the ground down.
  Projekt p;
  p.Rechnen();
  const Erddruck_Profil& v = p.Set().profile_luft[0];
  ASSERT_EQ(1, v.anzahl_schichten);
  EXPECT_NEAR((1000.0 - 360.0) * 0.01, v.schichten[0].dicke, 1e-9);
  EXPECT_EQ(0.0, v.schichten[0].delta_p_phi);
}

TEST(ErddruckAussen, AirSideReferenceHeightWithADropAtTheHeel) {
  Projekt p;
  p->Geometrie.d6 = 30.0;
  p.Rechnen();
  EXPECT_NEAR(4.1, p->Erddruck_Einstellungen_Arbeit.z_fuss, 1e-12);
}

TEST(ErddruckAussen, SurchargesOnLevelGroundAndInFront) {
  Projekt p;
  WSM_Flaechenlast& a = p.Last(1, 150, 100, 1);
  a.Erddruckform = 2;
  a.Schichtregel = 1;
  a.Blocklast_gegeben = 1;
  a.b = 300.0;
  p.Last(1, 250, 0, 0).Tiefe = 40.0;
  // In front: 20 cm beyond the toe's end, ya from the stem's face.
  WSM_Flaechenlast& vorne = p.Last(0, p.Y(2) - p.Y(1) + 20, 50, 0);
  vorne.Tiefe = 10.0;
  p->Ausbreitungswinkel_Blocklast = 30.0;
  Erddruck_Lastfaelle& s = p.Rechnen();
  ASSERT_EQ(4, s.n_erde);
  const Erddruck_Auflast& l = s.profile_erde[1].auflasten[0];
  EXPECT_NEAR(0.0, l.x_anfang, 1e-12);  // starts before the section line
  EXPECT_NEAR(0.6, l.x_ende, 1e-12);
  EXPECT_EQ(3.0, l.breite);
  EXPECT_EQ(30.0, l.ausbreitungswinkel);
  EXPECT_EQ(-1, l.art);
  EXPECT_NEAR(0.0, l.z_last, 1e-12);
  EXPECT_EQ(0.0, l.wert_2);
  EXPECT_EQ(10.0, l.wert_4);
  EXPECT_EQ(2.0, l.wert_5);
  EXPECT_EQ(0, l.beiwert_art);
  EXPECT_EQ(1, l.lastbild);  // rectangle
  EXPECT_EQ(1, l.aktiv);
  const Erddruck_Auflast& u = s.profile_erde[2].auflasten[0];
  EXPECT_NEAR(0.6, u.x_anfang, 1e-12);
  EXPECT_EQ(-1.0, u.x_ende);
  EXPECT_EQ(1, u.beiwert_art);  // runs on without end
  EXPECT_NEAR(0.4, u.z_last, 1e-12);
  EXPECT_EQ(-1.0, u.breite);

  ASSERT_EQ(3, s.n_luft);  // self weight, the front load, superposition
  const Erddruck_Auflast& f = s.profile_luft[1].auflasten[0];
  EXPECT_NEAR(0.2, f.x_anfang, 1e-12);
  EXPECT_NEAR(-0.01, f.x_ende, 1e-12);
  // On the ground there, d17 = 360 cm below the crown.
  EXPECT_NEAR((360.0 + 10.0) * 0.01, f.z_last, 1e-9);
  EXPECT_EQ(0, s.profile_luft[0].anzahl_auflasten);
}

// A block 1 m along the wall, q 100, 50 cm behind the crown, presses the more
// the further it reaches away from the wall, up to the slip plane from the
// wall foot; beyond it as much as the block without end.
TEST(ErddruckAussen, LongerBlockNeverPressesLess) {
  auto E_q = [](double l, int laenge) {
    Projekt p;
    WSM_Flaechenlast& a = p.Last(1, 50, l, laenge);
    a.Blocklast_gegeben = 1;
    a.b = 100.0;
    a.q = 100.0;
    a.H = 0.0;
    Erddruck_Lastfaelle& s = p.Rechnen();
    EXPECT_EQ(3, s.n_erde) << l;  // the load reaches past the section line
    return s.n_erde == 3 ? std::fabs(s.eh_erde[1]) : 0.0;
  };
  const double ohne_ende = E_q(-1.0, 0);
  EXPECT_GT(ohne_ende, 1.0);
  double vorher = 0.0;
  for (double l : {200.0, 250.0, 300.0, 400.0, 1000.0, 5000.0}) {
    const double e = E_q(l, 1);
    EXPECT_GE(e, vorher - 1e-9) << l;
    EXPECT_LE(e, ohne_ende + 1e-9) << l;
    vorher = e;
  }
  EXPECT_NEAR(ohne_ende, vorher, 1e-9);
}

// A load without width standing on the crown, on a berm slope that the section
// line cuts (slope from 100 to 300 cm behind the crown, rising 100 cm).
TEST(ErddruckAussen, SurchargeAlongTheBermSlope) {
  Projekt p;
  p.Berme(100, 200, 100);
  p.Last(1, 0, 0, 0);
  Erddruck_Lastfaelle& s = p.Rechnen();
  ASSERT_EQ(3, s.n_erde);
  const Erddruck_Profil& v = s.profile_erde[1];
  ASSERT_EQ(2, v.anzahl_auflasten);
  EXPECT_NEAR(-45.0, p->Arbeitswerte.Gelaende_Versatz, 1e-9);
  const Erddruck_Auflast& a = v.auflasten[0];
  EXPECT_NEAR(0.0, a.x_anfang, 1e-9);
  EXPECT_NEAR(1.1, a.x_ende, 1e-9);
  EXPECT_NEAR(0.0, a.z_last, 1e-9);
  EXPECT_NEAR(-0.55, a.wert_2, 1e-9);
  EXPECT_NEAR(std::atan(0.5) * 180.0 / PI, a.wert_3, 1e-9);
  const Erddruck_Auflast& b = v.auflasten[1];  // the level end runs on unbounded
  EXPECT_NEAR(1.1, b.x_anfang, 1e-9);
  EXPECT_EQ(-1.0, b.x_ende);
  EXPECT_EQ(1, b.beiwert_art);
  EXPECT_NEAR(-0.55, b.z_last, 1e-9);
  EXPECT_EQ(0.0, b.wert_2);

  // With a terrain slope behind, the last piece is stretched instead.
  p->Geometrie.d12 = 20.0;
  p->Flaechenlasten[0].Lasttyp = 3;  // compaction: no vertical load in the records
  p.Rechnen();
  const Erddruck_Profil& w = p.Set().profile_erde[1];
  ASSERT_EQ(2, w.anzahl_auflasten);  // the berm slope, then the terrain slope
  const Erddruck_Auflast& c = w.auflasten[1];
  EXPECT_NEAR(1.1, c.x_anfang, 1e-9);
  // A piece of length l and drop d becomes one of length 1001 l and drop 1000 d.
  const double t = std::tan(20.0 * PI / 180.0);
  EXPECT_NEAR(-t * 1000.0 / 1001.0, c.wert_2 / (c.x_ende - c.x_anfang), 1e-9);
  EXPECT_EQ(0, c.beiwert_art);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(0.0, w.auflasten[i].wert_4);
  // The profile carries the compaction load and its width (0 without width)
  // as the minimum-pressure bound and its depth; a case without one has none.
  EXPECT_EQ(10.0, w.e_min_grenze);
  EXPECT_EQ(0.0, w.tiefe_min_zusatz);
  EXPECT_EQ(0.0, p.Set().profile_erde[0].e_min_grenze);
  EXPECT_EQ(-1.0, p.Set().profile_erde[0].tiefe_min_zusatz);
  EXPECT_EQ(-1.0, p.Set().profile_luft[0].tiefe_min_zusatz);
}


// Every stored resultant is the library's resultant of the case's sections,
// converted into the wall frame.
TEST(ErddruckAussen, ResultantsAreTheLibrarysConverted) {
  Projekt p;
  p.Berme(150, 100, 50);  // terrain 20 cm above the crown at the section line
  p->Geometrie.d16 = 300.0;
  p.Last(1, 150, 100, 1);
  p.Last(0, 20, 50, 1);
  Erddruck_Lastfaelle& s = p.Rechnen();
  ASSERT_EQ(4, s.n_erde);
  ASSERT_EQ(3, s.n_luft);
  const double h_g = 20.0;
  ASSERT_NEAR(-h_g, p->Arbeitswerte.Gelaende_Versatz, 1e-9);
  for (int k = 0; k < s.n_erde; ++k) {
    SCOPED_TRACE(k);
    ASSERT_GT(s.anzahl_abschnitte_erde[k], 0);
    double eh = 0, ev = 0, y = 0, z = 0;
    Calc_Erddruck_Resultierende(&eh, &ev, &y, &z, s.anzahl_abschnitte_erde[k], s.abschnitte_erde[k]);
    EXPECT_GT(eh, 0.0);
    EXPECT_DOUBLE_EQ(-eh, s.eh_erde[k]);
    EXPECT_DOUBLE_EQ(ev, s.ev_erde[k]);
    EXPECT_NEAR(z * 100.0 - p.Z(4) - h_g, s.z_erde[k], 1e-9);
    EXPECT_NEAR(y * 100.0 + p.Y(7) - p.Y(1), s.y_erde[k], 1e-9);
  }
  for (int k = 0; k < s.n_luft; ++k) {
    SCOPED_TRACE(k);
    double eh = 0, ev = 0, y = 0, z = 0;
    Calc_Erddruck_Resultierende(&eh, &ev, &y, &z, s.anzahl_abschnitte_luft[k], s.abschnitte_luft[k]);
    if (k == 0) {
      EXPECT_GT(eh, 0.0);
    }
    EXPECT_DOUBLE_EQ(eh, s.eh_luft[k]);
    EXPECT_DOUBLE_EQ(ev, s.ev_luft[k]);
    EXPECT_NEAR(z * 100.0 - p.Z(4) - h_g, s.z_luft[k], 1e-9);
    EXPECT_EQ(0.0, s.y_luft[k]);
  }
  // The air side starts at the ground in front, h_G + d17 below the profile top.
  EXPECT_NEAR((h_g + 360.0) * 0.01, s.profile_luft[0].z_oben, 1e-12);
}

// The earth resistance of a design situation is divided by its factor for the
// codes 1 and 2 only; characteristic cases never.
TEST(ErddruckAussen, AirSidePartialResistanceFactor) {
  struct Fall {
    int norm, situation;
    double teiler;
  };
  const std::vector<Fall> faelle = {{0, 1, 1.0}, {1, -1, 1.0}, {1, 1, 1.3}, {2, -1, 1.0}, {2, 3, 1.4}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.norm * 10 + f.situation);
    Projekt p;
    p->Grundbaunorm = f.norm;
    p->Widerstandsbeiwerte_2005[0][1] = 1.3;
    p->Teilsicherheitsbeiwerte.Gamma_Widerstand[4 * 4 + 3] = 1.4;
    Erddruck_Lastfaelle& s = p.Rechnen();
    ASSERT_EQ(1, s.n_luft);
    const double charakteristisch = Calc_Erddruck_Horizontalkraft(s.anzahl_abschnitte_luft[0], s.abschnitte_luft[0]);
    ASSERT_GT(charakteristisch, 0.0);
    const int key = LF_EIGENGEWICHT_BODEN;
    const double faktor = 5.0;  // the self weight's factor is not applied on the air side
    EXPECT_EQ(0, Calc_Erddruck_Luftseite_Standsicherheit(p.get(), 0, &key, &faktor, 1, f.situation, &s, 0.0, 1.0));
    EXPECT_NEAR(charakteristisch / f.teiler,
                Calc_Erddruck_Horizontalkraft(s.anzahl_abschnitte_luft[0], s.abschnitte_luft[0]), 1e-9);
  }
}

// Cohesive dry backfill (phi 30, c 40, 20 kN/m3) behind a smooth wall of
// 4.1 m: the active pressure 20 z / 3 - 2 * 40 / sqrt(3) stays negative down
// to the foot, so the given minimum coefficient 0.25 governs throughout:
// e = 0.25 * 20 z = 5 z, E_h = 0.5 * 5 * 4.1^2 = 42.025 kN/m. Under the
// design factor 1.35 the stresses grow with the soil weight, so the design
// pressure is 1.35 * 42.025 = 56.73375 kN/m, not the characteristic minimum.
TEST(ErddruckAussen, DesignFactorScalesTheMinimumEarthPressure) {
  Projekt p;
  p->Geometrie.d15 = p->Geometrie.d16 = 2000.0;
  p->Wandbeschaffenheit = 4;
  p->Erddruck_Optionen = 2;  // given minimum coefficient
  p->Mindesterddruckbeiwert = 0.25;
  WSM_Bodenschicht& b = p->Bodenschichten[0];
  b.Vorgaben = 0;
  b.Gamma = 20.0;
  b.Kohaesion = 40.0;
  Erddruck_Lastfaelle& s = p.Rechnen();
  ASSERT_EQ(1, s.n_erde);
  EXPECT_NEAR(-42.025, s.eh_erde[0], 1e-6);
  const int key = LF_EIGENGEWICHT_BODEN;
  const double faktor = 1.35;
  double h_g = 0.0;
  ASSERT_EQ(0, Calc_Erddruck_Erdseite_Standsicherheit(p.get(), 0, &key, &faktor, 1, &s, &h_g));
  EXPECT_NEAR(56.73375, Calc_Erddruck_Horizontalkraft(s.anzahl_abschnitte_erde[0], s.abschnitte_erde[0]), 1e-6);
}

TEST(ErddruckAussen, SeepageAfterBentHansen) {
  Projekt p;
  p->Geometrie.d16 = 300.0;
  p->Grundwasser_Optionen = 2;
  Erddruck_Lastfaelle& s = p.Rechnen();
  double i_e = 0, i_l = 0;
  Calc_Stroemungsgefaelle(p.get(), &i_e, &i_l);
  ASSERT_GT(i_e, 0.0);
  EXPECT_NEAR(10.0 * (1.0 - i_e), p->Arbeitswerte.Wasserwichte_Erde, 1e-12);
  EXPECT_NEAR(10.0 * (1.0 - i_l), p->Arbeitswerte.Wasserwichte_Luft, 1e-12);
  EXPECT_NEAR(9.0 + 10.0 * i_e, s.profile_erde[0].schichten[0].gamma_auftrieb, 1e-12);
  EXPECT_NEAR(9.0 + 10.0 * i_l, s.profile_luft[0].schichten[0].gamma_auftrieb, 1e-12);
  // Without the option the water keeps its unit weight.
  p->Grundwasser_Optionen = 0;
  p.Rechnen();
  EXPECT_EQ(10.0, p->Arbeitswerte.Wasserwichte_Erde);
  EXPECT_EQ(9.0, p.Set().profile_erde[0].schichten[0].gamma_auftrieb);
}

TEST(ErddruckAussen, CaseWithoutKeysHasNoSections) {
  Projekt p;
  Erddruck_Lastfaelle& s = p.Rechnen();
  const int key = 999;
  const double f = 1.0;
  double h = 0.0;
  EXPECT_EQ(0, Calc_Erddruck_Erdseite_Standsicherheit(p.get(), 0, &key, &f, 1, &s, &h));
  EXPECT_EQ(0, s.anzahl_abschnitte_erde[0]);
  EXPECT_EQ(nullptr, s.abschnitte_erde[0]);
}

}  // namespace

namespace {

// The horizontal earth pressure of the load case of a strip (ya 50, l 347.8,
// q 100) behind the default wall, in the pressure form given.
double Streifen_E(int form, int block) {
  Projekt p;
  p->Geometrie.d15 = p->Geometrie.d16 = 2000.0;  // no water
  WSM_Flaechenlast& a = p.Last(1, 50, 347.8, 1);
  a.q = 100.0;
  a.H = 0.0;
  a.Erddruckform = form;
  a.Blocklast_gegeben = block;
  a.b = 100.0;
  Erddruck_Lastfaelle& s = p.Rechnen();
  EXPECT_EQ(3, s.n_erde);
  return s.n_erde == 3 ? std::fabs(s.eh_erde[1]) : 0.0;
}

}  // namespace

TEST(ErddruckAussen, PressureFormsCarryTheSameResultant) {
  // "Trapez" (1) and "Rechteck" (2) spread a load differently over its band
  // but carry the same force, for a strip and for a block.
  for (int block : {0, 1}) {
    const double trapez = Streifen_E(1, block), rechteck = Streifen_E(2, block);
    EXPECT_GT(rechteck, 1.0) << block;
    EXPECT_NEAR(rechteck, trapez, 1e-3 * rechteck) << block;
    std::printf("block %d: Trapez %.2f, Rechteck %.2f kN/m\n", block, trapez, rechteck);
  }
}
