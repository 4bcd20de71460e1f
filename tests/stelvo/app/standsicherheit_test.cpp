// End to end: the example wall under the three geotechnical codes. Its
// characteristic loads and external earth pressures are computed, each check
// type of the code gets its combinations (beispielwand.h), and the checks run
// with the real foundation checks in the order of the list writer.
// The list of each code is pinned by a golden file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/gleitkreis_beispielwand.h"
#include "stelvo/wall/gleitkreis_aufbau.h"
#include "stelvo/wall/gleitkreis_suche.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/wall_outline.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/core/prefix.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/nachweis_ausgabe.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/nachweis_lauf.h"
#include "stelvo/wall/nachweis_vorbereitung.h"
#include "stelvo/wall/schnittgroessen.h"
#include "tests/support/beispielwand.h"
#include "tests/support/golden.h"
#include "tests/support/headless_screen.h"
#include "tests/support/scratch_file.h"

namespace {

using beispielwand::REIHENFOLGE;

std::string Liste_Der_Norm(int norm, const std::string& dir) {
  WSM_Projekt* p = new WSM_Projekt;
  std::string liste;
  if (beispielwand::Laden(p, norm, dir)) {
    p->Ausgabe_Ergebnisse &= ~(1 << 4);  // the checks' load tables are not asked for
    zktest::Scratch_File datei;
    Oli_Init_Headings(3, 2, 1);  // each code's list numbers its headings afresh
    for (int typ : REIHENFOLGE[norm])
      if (Get_Nachweis_Eintrag(p, typ)->anzahl > 0) Run_Standsicherheit_Nachweis(datei.fp, typ, p);
    liste = datei.contents();
    // Bit 4 clear: every listed check leaves its empty marker file.
    for (int typ : REIHENFOLGE[norm])
      EXPECT_TRUE(Prefixed_File_Exists(("NW" + std::to_string(typ) + ".tmp").c_str())) << typ;
    for (int typ : REIHENFOLGE[norm]) Free_Nachweis_Ergebnis(p, typ);
    Free_Fundament_Daten(&p->Fundament);
  } else {
    ADD_FAILURE() << "example wall not read";
  }
  Free_Projekt(p);
  delete p;
  return liste;
}

}  // namespace

TEST(Standsicherheit, ExampleWallPerCode) {
  Install_Fundament_Pruefungen(nullptr);
  Install_Nachweis_Ausgabe_Aufzeichnung();
  for (int norm = 0; norm < 3; ++norm) {
    const zktest::Scratch_Dir scratch("standsich");
    const std::string& dir = scratch.path();
    const std::string liste = Liste_Der_Norm(norm, dir);
    EXPECT_FALSE(liste.empty());
    EXPECT_GOLDEN_IN("wall", "standsicherheit_norm" + std::to_string(norm) + ".oli", liste);
  }
}

// The example wall on cohesive soil (phi 25, c 10, 19 kN/m3): the active
// pressure K_a 19 z - 2 c sqrt(K_a) stays below the minimum earth pressure
// over most of the wall, so the minimum governs. Sliding's permanent
// combination factors wall, soil and water alike by 1.35, and the earth
// pressure (minimum included) grows in proportion to the stresses: the design
// horizontal force is exactly 1.35 times the characteristic one.
TEST(Standsicherheit, CohesiveSoilDesignEarthPressureIsTheFactorTimesTheCharacteristic) {
  Install_Fundament_Pruefungen(nullptr);
  Install_Nachweis_Ausgabe_Aufzeichnung();
  const zktest::Scratch_Dir scratch("standsich");
  const std::string& dir = scratch.path();
  WSM_Projekt* p = new WSM_Projekt;
  ASSERT_TRUE(beispielwand::Laden(p, 2, dir));
  WSM_Bodenschicht& s = p->Bodenschichten[0];
  s.Vorgaben = 0;  // coefficients computed
  s.Phi = 25.0;
  s.Kohaesion = 10.0;
  Free_Erddruck_Lastfaelle(&p->Erddruck_Lastfaelle_Aussen);
  Calc_Erddruck_Lastfaelle_Standsicherheit(p, &p->Erddruck_Lastfaelle_Aussen, 0);
  Run_Standsicherheit_Nachweis(nullptr, NW_2010_GLEITEN, p);
  const Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, NW_2010_GLEITEN);
  ASSERT_LT(e->sohllasten_char[0].H_y, -1.0);
  EXPECT_NEAR(1.35 * e->sohllasten_char[0].H_y, e->sohllasten[0].H_y, 1e-9);
  for (int typ : REIHENFOLGE[2]) Free_Nachweis_Ergebnis(p, typ);
  Free_Fundament_Daten(&p->Fundament);
  Free_Projekt(p);
  delete p;
}

// A variable load of 10 kN/m2 behind the wall head, unbounded, in the second
// combination of every check with 1.5. Not split, its part on the heel
// enters the vertical force of sliding, where it helps, and that check names
// it with the words "Lastbild nicht geteilt"; split, it leaves it (its earth
// pressure stays) and nothing is named. Bearing capacity, where the weight
// raises the design force, takes it either way and names nothing. The
// heel behind the stem's back face is 10 + 180 = 190 cm long: 19 kN/m on
// it, 28.5 kN/m with 1.5.
TEST(Standsicherheit, UnsplitVariableLoadOnTheHeelIsNamedWhereItHelps) {
  Install_Fundament_Pruefungen(nullptr);
  Install_Nachweis_Ausgabe_Aufzeichnung();
  double v_ungeteilt = 0, v_geteilt = 0;
  for (int teilen : {0, 1}) {
    SCOPED_TRACE(teilen);
    const zktest::Scratch_Dir scratch("standsich");
    const std::string& dir = scratch.path();
    WSM_Projekt* p = new WSM_Projekt;
    ASSERT_TRUE(beispielwand::Laden(p, 2, dir, [teilen](WSM_Projekt* q) {
      q->Anzahl_Flaechenlasten = 1;
      Resize_Flaechenlasten(1, &q->Flaechenlasten);
      WSM_Flaechenlast& l = q->Flaechenlasten[0];
      Init_Flaechenlast(&l);
      std::snprintf(l.Name, LAST_NAME, "Verkehr");
      l.Lasttyp = 1, l.Ort = 1, l.ya = 0, l.l = -1, l.q = 10, l.b = -1;
      l.Lastoptionen = 2 | teilen;
    }));
    EXPECT_NEAR(p->Flaechenlasten[0].Arbeitswerte[LAST_P], 19.0, 1e-9);
    zktest::Scratch_File datei;
    for (int typ : {NW_2010_GLEITEN, NW_2010_GRUNDBRUCH, NW_2010_KIPPEN}) {
      Oli_Init_Headings(3, 2, 1);
      const long vor = std::ftell(datei.fp);
      Run_Standsicherheit_Nachweis(datei.fp, typ, p);
      const std::string teil = datei.contents().substr(static_cast<size_t>(vor));
      const bool genannt = teil.find("Lastbild nicht geteilt") != std::string::npos;
      EXPECT_EQ(genannt, !teilen && typ == NW_2010_GLEITEN) << typ;
      if (genannt) {
        EXPECT_NE(teil.find("Lf101 (Verkehr)"), std::string::npos) << typ;
      }
    }
    (teilen ? v_geteilt : v_ungeteilt) = Get_Nachweis_Eintrag(p, NW_2010_GLEITEN)->sohllasten[1].V;
    for (int typ : REIHENFOLGE[2]) Free_Nachweis_Ergebnis(p, typ);
    Free_Fundament_Daten(&p->Fundament);
    Free_Projekt(p);
    delete p;
  }
  EXPECT_NEAR(v_ungeteilt - v_geteilt, 28.5, 1e-9);
}

namespace {

// The example wall with soil in front up to the top of the toe's end face
// (d17 = 360 - 50 = 310 cm: 0.50 m over the base's underside there), whose
// earth resistance every check takes in situation 0, under DIN EN 1997-1,
// sliding with the reduction factor 0.5, the others with 1.0; its layer
// (phi 30°) takes a wall friction of 15° on the air side.
// A load q = 50 kN/m2 in front of the wall of type `lasttyp` (0 permanent,
// 1 variable; -1 none) starts ya in front of the stem's face; the toe is
// d7 = 100 cm long.
struct Vorn {
  int lasttyp = -1;
  double ya = 0.0;
  double q = 50.0;
};

void Vorn_Setzen(WSM_Projekt* q, const Vorn& v) {
  q->Passiv_Optionen = 1 | 1 << 1;
  q->Geometrie.d17 = 310.0;
  q->f_red_Gleiten = 0.5;
  q->f_red_Ausmitte = q->f_red_Kippen = q->f_red_Regelfall = q->f_red_Grundbruch = q->f_red_Setzung = 1.0;
  // Its coefficient computed for a given wall friction of 15°, so that the
  // earth resistance has a vertical part.
  WSM_Bodenschicht& b = q->Bodenschichten[0];
  b.Vorgaben = (b.Vorgaben & ~(1 << 5)) | 1 << 6;
  b.Delta_p = 15.0;
  if (v.lasttyp < 0) return;
  const int n = q->Anzahl_Flaechenlasten + 1;
  Resize_Flaechenlasten(n, &q->Flaechenlasten);
  q->Anzahl_Flaechenlasten = n;
  WSM_Flaechenlast& l = q->Flaechenlasten[n - 1];
  Init_Flaechenlast(&l);
  std::snprintf(l.Name, LAST_NAME, "Vorn");
  l.Lasttyp = v.lasttyp, l.Ort = 0, l.ya = v.ya, l.l = -1, l.b = -1, l.q = v.q;
}

// What the checks of one wall give: per check type its ratios and entry.
struct Lauf_Vorn {
  WSM_Projekt* p = new WSM_Projekt;
  zktest::Scratch_Dir scratch{"standsich"};
  explicit Lauf_Vorn(const Vorn& v) {
    Install_Fundament_Pruefungen(nullptr);
    Install_Nachweis_Ausgabe_Aufzeichnung();
    EXPECT_TRUE(beispielwand::Laden(p, 2, scratch.path(), [&v](WSM_Projekt* q) { Vorn_Setzen(q, v); }));
    for (int typ : REIHENFOLGE[2]) Run_Standsicherheit_Nachweis(nullptr, typ, p);
  }
  ~Lauf_Vorn() {
    beispielwand::Freigeben(p);
    delete p;
  }
  const Nachweis_Eintrag& E(int typ) { return *Get_Nachweis_Eintrag(p, typ); }
};

}  // namespace

// The earth resistance is a resistance: sliding takes it as
// f_red (E_p,k + E_p,k,q) / gamma_R,e, where E_p,k,q, the part of a load
// in front, counts at its characteristic value when the load is permanent
// and not at all when it is variable. The combination factor 1.5 the
// example's second combination gives every load on the terrain never
// scales it. Bearing capacity takes the same characteristic resistance in
// its design and characteristic pass (with the share the thrust asks for),
// and a variable load in front reaches its normal force only with its
// weight on the toe: 1.5 * 50 * 1.00 = 75 kN/m, nothing through the
// vertical part of an earth resistance (base pressure, factor 1.0: 50 kN/m).
// Here E_p,k = 4.795 kN/m and E_p,k,q = 89.58 kN/m (K_pq = 89.58 / (50 *
// 0.50) = 3.58 for phi 30°, delta 15°): sliding's e_p,d is 0.5 (4.795 +
// 89.58) / 1.4 = 33.71 kN/m when the load is permanent and 0.5 * 4.795 / 1.4
// = 1.71 when it is variable (not 0.5 (4.795 + 1.5 * 89.58) / 1.4 = 49.70).
TEST(Standsicherheit, EarthResistanceOfALoadInFrontTakesNoActionFactor) {
  Lauf_Vorn ohne({});
  const double v_ohne = ohne.E(NW_2010_GRUNDBRUCH).sohllasten[1].V;
  for (int lasttyp : {0, 1}) {
    SCOPED_TRACE(lasttyp);
    Lauf_Vorn l({lasttyp, 0.0});
    const Erddruck_Lastfaelle& c = l.p->Erddruck_Lastfaelle_Aussen;  // the characteristic cases
    ASSERT_EQ(c.n_luft, 3);
    const double e_boden = c.eh_luft[0], e_last = c.eh_luft[1];
    ASSERT_GT(e_boden, 1.0);
    ASSERT_GT(e_last, 1.0);
    const Nachweis_Eintrag& g = l.E(NW_2010_GLEITEN);
    const double f_red = l.p->f_red_Gleiten, gamma = g.gamma_erdwiderstand[1];
    ASSERT_GT(gamma, 1.0);
    EXPECT_NEAR(g.sohllasten[0].H_luft, f_red * e_boden / gamma, 1e-6);
    EXPECT_NEAR(g.sohllasten[1].H_luft, f_red * (e_boden + (lasttyp == 0 ? e_last : 0.0)) / gamma, 1e-6);

    const Nachweis_Eintrag& b = l.E(NW_2010_GRUNDBRUCH);
    EXPECT_NEAR(b.erddruck.eh_luft[1], b.erddruck_char.eh_luft[1], 1e-9);
    EXPECT_NEAR(b.erddruck.ev_luft[1], b.erddruck_char.ev_luft[1], 1e-9);
    EXPECT_GT(std::fabs(c.ev_luft[1]), 1.0);
    if (lasttyp == 1) {
      EXPECT_NEAR(b.sohllasten[1].V - v_ohne, 1.5 * 50.0 * 1.0, 1e-6);
      // The base-pressure check (factors 1.0): the weight 50 kN/m alone.
      EXPECT_NEAR(l.E(NW_2010_REGELFALL).sohllasten[1].V - ohne.E(NW_2010_REGELFALL).sohllasten[1].V, 50.0, 1e-6);
    }
    // The list of bearing capacity (every combination listed) names the
    // variable load whose earth resistance the second leaves out.
    zktest::Scratch_File datei;
    Oli_Init_Headings(3, 2, 1);
    Run_Standsicherheit_Nachweis(datei.fp, NW_2010_GRUNDBRUCH, l.p);
    const std::string liste = datei.contents();
    EXPECT_EQ(liste.find("LK 2 ohne den Erdwiderstand") != std::string::npos, lasttyp == 1);
    EXPECT_EQ(liste.find("von Lf101 (Vorn) vor dem Sporn") != std::string::npos, lasttyp == 1);
  }
}

namespace {

// The governing value of the example's slip-circle search (its grid of
// bench/gleitkreis_beispielwand.h) on the wall of Vorn_Setzen.
double Gleitkreis_Bester(const Vorn& v, const std::string& dir) {
  auto* p = new WSM_Projekt;
  std::memset(p, 0, sizeof *p);
  FILE* f = std::fopen((std::string(ZK_SOURCE_DIR) + "/examples/WAND1_00.INP").c_str(), "rb");
  EXPECT_NE(f, nullptr);
  if (!f) return 0.0;
  EXPECT_EQ(Read_Projekt_INP(f, p), 0);
  std::fclose(f);
  Set_Project_Prefix((dir + "/WAND1").c_str());
  Vorn_Setzen(p, v);
  gleitkreis_bench::Beispielwand_Suche(p);
  Prepare_Gleitkreis_Berechnung(p);
  const Gleitkreis_Suche s = Rechne_Gleitkreise(&p->Gleitkreis_Lauf);
  Free_Gleitkreis_Zustand();
  gleitkreis_bench::Beispielwand_Freigeben(p);
  return s.bester;
}

}  // namespace

// A load acts where it lies: 50 m in front of the wall it lies outside the
// earth resistance's wedge (0.50 m / tan 30° = 0.87 m beyond the toe's end)
// and outside every circle of the search, so no check and no slip circle
// differs from the wall without it; at the toe it acts.
TEST(Standsicherheit, ALoadFarInFrontChangesNoCheck) {
  Lauf_Vorn ohne({}), fern({0, 5000.0}), nah({0, 0.0});
  for (int typ : REIHENFOLGE[2]) {
    SCOPED_TRACE(typ);
    ASSERT_EQ(ohne.E(typ).anzahl, fern.E(typ).anzahl);
    for (int k = 0; k < ohne.E(typ).anzahl; ++k) EXPECT_NEAR(ohne.E(typ).ergebnis[k], fern.E(typ).ergebnis[k], 1e-9) << k;
  }
  EXPECT_NE(ohne.E(NW_2010_GLEITEN).ergebnis[1], nah.E(NW_2010_GLEITEN).ergebnis[1]);
  EXPECT_NE(ohne.E(NW_2010_KIPPEN).ergebnis[1], nah.E(NW_2010_KIPPEN).ergebnis[1]);

  // The search's ground in front reaches 5 m beyond a load's start, so the
  // slip circle compares with the same ground unloaded (q = 0 there).
  zktest::open_headless_screen();
  const zktest::Scratch_Dir scratch("gleitkreis");
  const double kreis_ohne = Gleitkreis_Bester({0, 5000.0, 0.0}, scratch.path());
  EXPECT_LT(kreis_ohne, 1e9);
  EXPECT_DOUBLE_EQ(Gleitkreis_Bester({0, 5000.0}, scratch.path()), kreis_ohne);
  EXPECT_DOUBLE_EQ(Gleitkreis_Bester({1, 5000.0}, scratch.path()), kreis_ohne);
  EXPECT_NE(Gleitkreis_Bester({0, 0.0}, scratch.path()), Gleitkreis_Bester({0, 0.0, 0.0}, scratch.path()));
  zktest::close_headless_screen();
}

// A load partly over the toe presses on the toe with what lies over it; the
// earth resistance on the toe's end takes what lies beyond. The toe is 1.00 m
// long; 0.50 m of soil (phi 30°) in front of its end.
// - ya = 40 cm: 0.60 m over the toe: 50 * 0.60 = 30 kN/m, centred 0.30 m
//   behind the toe's end; its earth resistance is that of a load from the
//   toe's end, as at ya = 0 (and at ya = 100, which leaves the toe bare).
// - beyond the toe's end, a = ya - 1.00 m, the load presses from the depth
//   a tan phi down to the base, uniformly: a = 0.30 m from 0.1732 m, a = 0.60 m
//   from 0.3464 m; E_q(0.30) / E_q(0.60) = (0.50 - 0.1732) / (0.50 - 0.3464)
//   = 2.1279.
// - ya = 190 cm, a = 0.90 m > 0.50 / tan 30° = 0.866 m: beyond the wedge,
//   nothing.
TEST(Standsicherheit, ALoadPartlyInFrontActsWithWhatLiesWhere) {
  auto lauf = [](double ya, double* last_p, double* last_x, double* e_q) {
    const zktest::Scratch_Dir scratch("standsich");
    WSM_Projekt* p = new WSM_Projekt;
    ASSERT_TRUE(beispielwand::Laden(p, 2, scratch.path(), [ya](WSM_Projekt* q) { Vorn_Setzen(q, {0, ya}); }));
    const WSM_Flaechenlast& l = p->Flaechenlasten[p->Anzahl_Flaechenlasten - 1];
    *last_p = l.Arbeitswerte[LAST_P];
    double wy[8], wz[8];
    Calc_Wall_Outline(0.0, wy, wz, p->Geometrie);
    *last_x = l.Arbeitswerte[LAST_X] - wy[1];
    const Erddruck_Lastfaelle& c = p->Erddruck_Lastfaelle_Aussen;
    *e_q = c.n_luft == 3 ? c.eh_luft[1] : -1.0;
    beispielwand::Freigeben(p);
    delete p;
  };
  double p0, x0, e0, p40, x40, e40, p100, x100, e100, p130, x130, e130, p160, x160, e160, p190, x190, e190;
  lauf(0.0, &p0, &x0, &e0);
  lauf(40.0, &p40, &x40, &e40);
  lauf(100.0, &p100, &x100, &e100);
  lauf(130.0, &p130, &x130, &e130);
  lauf(160.0, &p160, &x160, &e160);
  lauf(190.0, &p190, &x190, &e190);
  EXPECT_NEAR(p0, 50.0, 1e-9);
  EXPECT_NEAR(p40, 30.0, 1e-9);
  EXPECT_NEAR(x40, 30.0, 1e-9);
  EXPECT_EQ(p100, 0.0);
  EXPECT_EQ(p190, 0.0);
  ASSERT_GT(e0, 1.0);
  EXPECT_NEAR(e40, e0, 1e-9);
  EXPECT_NEAR(e100, e0, 1e-9);
  const double t = std::tan(30.0 * M_PI / 180.0);
  ASSERT_GT(e160, 1.0);
  EXPECT_NEAR(e130 / e160, (0.50 - 0.30 * t) / (0.50 - 0.60 * t), 1e-3);
  EXPECT_NEAR(e190, 0.0, 1e-9);
}
