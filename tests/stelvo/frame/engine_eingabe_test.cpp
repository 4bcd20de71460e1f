// The engine input written from a hand-built wall, frame and check list:
// every sub-block's count against its records, load values worked out by
// hand, the member lines, the checks section and the files beside it, and
// each failure.
#include "stelvo/frame/engine_eingabe.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/paths.h"
#include "stelvo/frame/detailpunkte.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/core/prefix.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/frame/frame_model.h"
#include "stelvo/frame/rahmen_lauf_daten.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/schnittgroessen.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/lk_generator.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "projekt_ordner.h"
#include "support/golden.h"

namespace {

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string z;
  while (std::getline(in, z)) out.push_back(z);
  return out;
}

std::string F(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%lf", v);
  return b;
}

// The records of a load-picture sub-block: the header " n / name" and the
// lines up to the next header.
struct Teilblock {
  int anzahl = -1;
  std::vector<std::string> saetze;
};

Teilblock Block(const std::vector<std::string>& z, const std::string& name) {
  Teilblock t;
  size_t i = 0;
  while (i < z.size() && z[i] != "LOADPICTURES") ++i;
  for (; i < z.size(); ++i) {
    const size_t p = z[i].find(" / " + name);
    if (p == std::string::npos || p + 3 + name.size() != z[i].size()) continue;
    t.anzahl = std::stoi(z[i]);
    for (size_t k = i + 1; k < z.size() && !z[k].empty() && z[k].find(" / ") == std::string::npos; ++k)
      t.saetze.push_back(z[k]);
    break;
  }
  return t;
}

const char* const kTeilbloecke[] = {"Knotenlasten", "Stabeinzellasten", "Stabeinzelmomente", "Dreieckslasten (rechts)",
                                    "Dreieckslasten (links)", "Gleichstreckenlasten", "Trapezlasten", "Eigengewicht",
                                    "Temperatur", "St\xFCtzensenkungen"};

class EngineEingabe : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_.Prefix();
    Init_Projekt(&p);
    // Toe 100, vertical stem 350 high (10 batter on both faces, crown 50),
    // heel 180; ground water 100 below the crown on both sides.
    p.Geometrie = {50, 10, 350, 50, 10, 0, 100, 10, 50, 10, 180, 0, 0, 19, 100, 100, 360};
    p.Anzahl_Bodenschichten = 0;  // no earth pressure: every other load can be worked out by hand
    p.Stbem_Wand = Create_Stbem_Data();
    p.Stbem_Sohlplatte = Create_Stbem_Data();
    Lasten();
    Clear_Detailnachweispunkte();
    Bauen();
    Nachweisliste();
  }
  void TearDown() override {
    Free_Nachweisgruppe(lauf.nachweise);
    lauf.nachweise = nullptr;
    Free_Stbem_Data(p.Stbem_Wand);
    Free_Stbem_Data(p.Stbem_Sohlplatte);
    for (std::int32_t code : {41, 42}) Create_Bemessung_Ergebnis(&p, code, 0);
    Free_Projekt_Listen(&p);
  }

  // One stem load, two terrain loads (one on the heel side with a load on
  // the base slab, one in front without), the wall analysis's loads on the
  // base slab and one berm.
  void Lasten() {
    p.Anzahl_Linienlasten = Resize_Linienlasten(1, &p.Linienlasten);
    Init_Linienlast(&p.Linienlasten[0]);
    p.Linienlasten[0].Py = 10.0;
    p.Linienlasten[0].Pz = 20.0;
    p.Linienlasten[0].M = 5.0;
    p.Linienlasten[0].z = 50.0;
    p.Anzahl_Flaechenlasten = Resize_Flaechenlasten(2, &p.Flaechenlasten);
    for (int i = 0; i < 2; ++i) Init_Flaechenlast(&p.Flaechenlasten[i]);
    p.Flaechenlasten[0].Ort = 1;
    p.Flaechenlasten[0].q = 10.0;
    p.Flaechenlasten[0].Arbeitswerte[LAST_P] = 12.0;
    p.Flaechenlasten[0].Arbeitswerte[LAST_B] = 120.0;
    p.Flaechenlasten[0].Arbeitswerte[LAST_X] = 290.0;  // over the heel's last 1.2 m (it ends at y 350)
    p.Flaechenlasten[1].Ort = 0;
    p.Flaechenlasten[1].q = 7.0;
    Wand_Arbeitswerte& w = p.Arbeitswerte;
    w.Ferse_q_links = 15.0;
    w.Ferse_q_rechts = 25.0;
    w.Gelaende_x0 = 0.5;
    w.Gelaende_x1 = 1.5;
    w.Gelaende_q = 8.0;
    p.Anzahl_Bermen = Resize_Bermen(1, &p.Bermen);
    Init_Berme(&p.Bermen[0]);
    double* k = p.Bermen[0].Arbeitswerte;
    k[KEIL_X0] = 0.2;
    k[KEIL_X1] = 0.6;
    k[KEIL_X2] = 1.8;
    k[KEIL_Q] = 12.0;
  }

  // The run's frame of the project as it stands, without tension-spring
  // cut-off unless `zugfedern`; the check list stays.
  void Bauen(int zugfedern = 0) {
    Nachweisgruppe* liste = lauf.nachweise;
    lauf = Init_Rahmen_Lauf(&p);
    lauf.zugfedern = zugfedern;
    lauf.nachweise = liste;
    Prepare_Frame_Model(lauf);
  }

  Lastkollektiv* Kombination(LastkollektivGruppe* g, int flags) {
    Lastkollektiv* lk = Create_Lastkollektiv(flags, Count_Default_Gruppe_Lastkollektive(g, g->generator) + 1, 0, "");
    EXPECT_EQ(Add_Generated_Lastkollektiv(g, lk), 1);
    return lk;
  }

  LastkollektivGruppe* Gruppe(Nachweis* n, int id, const char* name) {
    LastkollektivGruppe* g = Create_LastkollektivGruppe(0, id, 0, name, LKGEN_DEFAULT, nullptr);
    EXPECT_EQ(Append_LastkollektivGruppe(n, g), 1);
    return g;
  }

  // Checks 41 (two groups: "standard" with two combinations, an unnamed one
  // of situation 1 with one), 451 (geotechnical, left out) and 42 (one);
  // load pictures 1 to 4, with their factors in the project's entries.
  void Nachweisliste() {
    Nachweisgruppe* liste = Create_Nachweisgruppe();
    NachweisData* daten = Create_Nachweis_Data(41, 10, 10, nullptr);
    for (int i = 0; i < 10; ++i) daten->ints[i] = i + 1;
    Nachweis* n41 = Create_Nachweis(0x10000007, 41, 1, "DIN EN 1992-1-1 Bemessung", 41, daten);
    Append_Nachweis(liste, n41);
    LastkollektivGruppe* g = Gruppe(n41, 1, "standard");
    Kombination(g, COMBI_TYPE6);
    Kombination(g, 0);
    Kombination(Gruppe(n41, 2 + 65536, nullptr), COMBI_TYPE6 | COMBI_TYPE7);
    Nachweis* n451 = Create_Nachweis(0x10000007, 101, 2, "DIN EN 1997 Gleiten ULS", 451, nullptr);
    Append_Nachweis(liste, n451);
    Kombination(Gruppe(n451, 3, "BS-P"), 0);
    Nachweis* n42 = Create_Nachweis(0x10000007, 42, 3, "DIN EN 1992-1-1 Rissnachweis", 42, nullptr);
    Append_Nachweis(liste, n42);
    Kombination(Gruppe(n42, 4, "standard"), COMBI_TYPE7);
    lauf.nachweise = liste;

    Create_Bemessung_Ergebnis(&p, 41, 3);
    Create_Bemessung_Ergebnis(&p, 42, 1);
    // Picture c: self weight 1.35 (c = 1, 3, 4) or 1.0 (c = 2); soil weight
    // 1.2 (c = 1, 3, 4) or 1.0; terrain load 0 and the stem load 1.5 in
    // pictures 1 and 2 only; terrain load 1 in all.
    for (int c = 1; c <= 4; ++c) {
      const std::int32_t code = c <= 3 ? 41 : 42, k = c <= 3 ? c - 1 : 0;
      Add_Lastfall_Bemessung_Lastkollektiv(code, &p, 0, k, c - 1, 3, c == 2 ? 1.0 : 1.35, nullptr, 1, nullptr);
      Add_Lastfall_Bemessung_Lastkollektiv(code, &p, 0, k, c - 1, 3, c == 2 ? 1.0 : 1.2, nullptr, 2, nullptr);
      Add_Lastfall_Bemessung_Lastkollektiv(code, &p, 0, k, c - 1, 1, 1.0, &p.Flaechenlasten[1], 102, nullptr);
      if (c > 2) continue;
      Add_Lastfall_Bemessung_Lastkollektiv(code, &p, 0, k, c - 1, 1, 1.5, &p.Flaechenlasten[0], 101, nullptr);
      Add_Lastfall_Bemessung_Lastkollektiv(code, &p, 0, k, c - 1, 2, 1.5, &p.Linienlasten[0], 201, nullptr);
    }
  }

  std::string Eingabe() { return zktest::read_file(dir_ + "/WAND1.EIN"); }

  zktest::Projekt_Ordner ordner_;
  const std::string& dir_ = ordner_.dir;
  WSM_Projekt p;
  Rahmen_Lauf lauf;
};

// Each sub-block's header count equals its records.
void Erwarte_Zaehlungen(const std::vector<std::string>& z) {
  for (const char* name : kTeilbloecke) {
    Teilblock t = Block(z, name);
    EXPECT_EQ(t.anzahl, static_cast<int>(t.saetze.size())) << name;
  }
}

bool Enthaelt(const std::vector<std::string>& saetze, const std::string& satz) {
  for (const std::string& s : saetze)
    if (s == satz) return true;
  return false;
}

}  // namespace

TEST_F(EngineEingabe, LoadPicturesOfAVerticalStem) {
  ASSERT_EQ(Write_Frame_Engine_Input(lauf), 1) << Frame_Engine_Input_Error();
  const std::string text = Eingabe();
  const auto z = Zeilen(text);
  Erwarte_Zaehlungen(z);
  const double L3 = std::hypot(100.0, 5.0) * 0.01, L6 = std::hypot(180.0, 5.0) * 0.01;

  // Stem load at 3.5 - 0.5 m: V along the stem, H across it, the moment negated.
  Teilblock einzel = Block(z, "Stabeinzellasten");
  EXPECT_EQ(einzel.saetze, (std::vector<std::string>{" 1 2 'W' 3.000000 30.000000 /", " 1 2 'G' 3.000000 15.000000 /",
                                                      " 2 2 'W' 3.000000 30.000000 /", " 2 2 'G' 3.000000 15.000000 /"}));
  EXPECT_EQ(Block(z, "Stabeinzelmomente").saetze,
            (std::vector<std::string>{" 1 2 3.000000 -7.500000 /", " 2 2 3.000000 -7.500000 /"}));
  // The slab under the stem, 60 cm thick at both faces: 0.01 x 25 x f x 60;
  // the stiff bars are level, so the weight is all across.
  Teilblock gleich = Block(z, "Gleichstreckenlasten");
  ASSERT_EQ(gleich.anzahl, 8);
  EXPECT_EQ(gleich.saetze[0], " 1 4 'G' " + F(0.01 * 25 * 1.35 * 60) + " /");
  EXPECT_EQ(gleich.saetze[3], " 2 5 'G' " + F(0.01 * 25 * 1.0 * 60) + " /");
  // Self weight of stem, toe and heel: 25 x f, on the sloping heel times
  // its horizontal length per metre of bar (1.80 / L6), so that it weighs
  // its 1.80 m of slab.
  Teilblock eigen = Block(z, "Eigengewicht");
  ASSERT_EQ(eigen.anzahl, 12);
  EXPECT_EQ(eigen.saetze[0], " 1 2 " + F(33.75) + " /");
  EXPECT_EQ(eigen.saetze[5], " 2 6 " + F(25.0 * 1.8 / L6) + " /");

  Teilblock trapez = Block(z, "Trapezlasten");
  // Per picture: the ground water (both levels 1.0 m below the crown, at z
  // 310 cm) on the toe's top, on the stem's two battered faces, on the
  // heel's top and under the four base bars, heel soil, two berm records,
  // the soil wedge; the terrain load on the heel in 1 and 2. Toe and heel
  // slope (their axes drop 5 cm over 100 and 180 cm), so every weight on
  // them is written across and along: one record more each.
  EXPECT_EQ(trapez.anzahl, 4 * 20 + 2 * 2);
  const auto& t = trapez.saetze;
  // The toe's axis runs from (0, -0.25) to (1.0, -0.30) m (z down: it rises
  // towards the stem), the heel's from (1.7, -0.30) to (3.5, -0.25): a
  // downward weight q per horizontal metre is, per metre of bar, q 100 / L
  // across and +q 5 / L along ('W', towards the start node) on the toe, q
  // 180 / L across and -q 5 / L along on the heel (L in cm), each times the
  // horizontal length per metre of bar (100 / L, 180 / L), so that the bar
  // carries q over its horizontal length.
  const double quer3 = 1e4 / (1e4 * L3 * L3), laengs3 = 500.0 / (1e4 * L3 * L3);
  const double quer6 = 180.0 * 180.0 / (1e4 * L6 * L6), laengs6 = -5.0 * 180.0 / (1e4 * L6 * L6);
  // Horizontal distances from the stem's back face (P5) lie along the heel's
  // axis in proportion: abscissa = distance x L6 / 1.80.
  const double k6 = L6 / 1.8;
  // Terrain load 0 (factor 1.5) over the last 1.2 m of the heel (0.6 ... 1.8 m from P5).
  EXPECT_TRUE(Enthaelt(t, " 1 6 'G' " + F(0.6 * k6) + " " + F(15 * quer6) + " " + F(1.2 * k6) + " " + F(15 * quer6) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 1 6 'W' " + F(0.6 * k6) + " " + F(15 * laengs6) + " " + F(1.2 * k6) + " " + F(15 * laengs6) + " /"));
  // The water with the self-weight factor 1.35 of picture 3, where it
  // acts: under the base 31 kN/m2 upward everywhere (3.1 m of water on both
  // sides); on the toe's top from 26 at its front edge (z 50) to 25 at the
  // stem (z 60), on the heel's top from 25 at the stem to 26 at its end;
  // on each battered face (10 cm over 3.5 m) from 25 at the stem's foot to
  // 0 at the level 2.5 m up, per metre of height 25 x 10 / 350.
  const double f = 1.35, v = f * 25.0 * 10.0 / 350.0;
  EXPECT_EQ(std::count(t.begin(), t.end(), " 3 2 'W' 0.000000 " + F(v) + " 2.500000 0.000000 /"), 2);
  EXPECT_TRUE(Enthaelt(t, " 3 3 'G' 0.000000 " + F(-31 * f * quer3) + " " + F(L3) + " " + F(-31 * f * quer3) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 3 3 'W' 0.000000 " + F(-31 * f * laengs3) + " " + F(L3) + " " + F(-31 * f * laengs3) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 3 3 'G' 0.000000 " + F(26 * f * quer3) + " " + F(L3) + " " + F(25 * f * quer3) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 3 4 'G' 0.000000 " + F(-31 * f) + " 0.350000 " + F(-31 * f) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 3 5 'G' 0.000000 " + F(-31 * f) + " 0.350000 " + F(-31 * f) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 3 6 'G' 0.000000 " + F(-31 * f * quer6) + " " + F(L6) + " " + F(-31 * f * quer6) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 3 6 'G' 0.000000 " + F(25 * f * quer6) + " " + F(L6) + " " + F(26 * f * quer6) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 3 6 'W' 0.000000 " + F(25 * f * laengs6) + " " + F(L6) + " " + F(26 * f * laengs6) + " /"));
  // Soil on the heel with the soil-weight factor 1.2 (1.0 in picture 2).
  EXPECT_TRUE(Enthaelt(t, " 3 6 'G' 0.000000 " + F(18 * quer6) + " " + F(L6) + " " + F(30 * quer6) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 3 6 'W' 0.000000 " + F(18 * laengs6) + " " + F(L6) + " " + F(30 * laengs6) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 2 6 'G' 0.000000 " + F(15 * quer6) + " " + F(L6) + " " + F(25 * quer6) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 3 6 'G' " + F(0.2 * k6) + " 0.000000 " + F(0.4 * k6) + " " + F(14.4 * quer6) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 3 6 'G' " + F(0.6 * k6) + " " + F(14.4 * quer6) + " " + F(1.2 * k6) + " " + F(14.4 * quer6) + " /"));
  EXPECT_TRUE(Enthaelt(t, " 3 6 'G' " + F(0.5 * k6) + " 0.000000 " + F(1.0 * k6) + " " + F(9.6 * quer6) + " /"));
  // The support settlements' header carries the u-umlaut as the byte 0xFC.
  EXPECT_NE(text.find(" 0 / St\xFCtzensenkungen\n"), std::string::npos);
}

TEST_F(EngineEingabe, InclinedStemTakesLineLoadsByComponents) {
  p.Geometrie.d8 = 0.0;  // the back batter alone: the stem leans towards the air side
  p.Geometrie.d10 = 20.0;
  Bauen();
  ASSERT_EQ(Write_Frame_Engine_Input(lauf), 1) << Frame_Engine_Input_Error();
  const auto z = Zeilen(Eingabe());
  Erwarte_Zaehlungen(z);
  // Stem axis from (135, -60) to (125, -410) cm: 0.1 m back over 3.5 m.
  const double l = std::hypot(0.1, 3.5), c = 3.5 / l, s = 0.1 / l;
  const double a = l - 0.5;
  EXPECT_EQ(Block(z, "Stabeinzellasten").saetze[0],
            " 1 2 'G' " + F(a) + " " + F(1.5 * (10 * c - 20 * s)) + " /");
  EXPECT_EQ(Block(z, "Stabeinzellasten").saetze[1],
            " 1 2 'W' " + F(a) + " " + F(1.5 * (20 * c + 10 * s)) + " /");
  EXPECT_EQ(Block(z, "Stabeinzellasten").anzahl, 4);
}

TEST_F(EngineEingabe, FrameMemberOptionsAndChecks) {
  p.Berechnungsschalter = 1;
  Bauen(1);
  ASSERT_EQ(Write_Frame_Engine_Input(lauf), 1) << Frame_Engine_Input_Error();
  const std::string text = Eingabe();
  EXPECT_EQ(text.compare(0, 24, "\nPROG-ID\n 7Q-ROFA\n V1.0\n"), 0);
  EXPECT_NE(text.find("\nGLOBALS\n 0 20 0.001000 0.100000 /\n\nNODES\n7 /\n"), std::string::npos);
  EXPECT_NE(text.find("\nGROUPS /\n2 /\n1 2 2 'Wand                     ' /\n1 /\n2 /\n"
                      "2 4 2 'Fundament                ' /\n3 /\n4 /\n5 /\n6 /\n"),
            std::string::npos);
  EXPECT_NE(text.find("\nIMPERFEKTIONEN\n 0 /\n\n"), std::string::npos);
  // Tension cut-off asked for and bedded bars with it.
  EXPECT_NE(text.find("\nITERA /\n 20 0.001000 0.100000 10.000000 0 0 1 /\n"), std::string::npos);
  // Three concrete bars with their member lines in the long layout, three stiff ones without.
  size_t lang = 0, starr = 0;
  for (size_t i = 0; (i = text.find("  2 20 0\n", i)) != std::string::npos; ++i) ++lang;
  for (size_t i = 0; (i = text.find("\n  0 0 0\n  0 0\n", i)) != std::string::npos; ++i) ++starr;
  EXPECT_EQ(lang, 3u);
  EXPECT_EQ(starr, 3u);
  size_t zeilen = 0;
  for (size_t i = 0; (i = text.find("\n   70 116\n", i)) != std::string::npos; ++i) ++zeilen;
  EXPECT_EQ(zeilen, 3u);
  EXPECT_NE(text.find("\nEINWIRK\n 1 /\n 1 1 0 1 'Lastkombinationen' /\n\nLOADCASES\n 4 /\n"
                      " 1 0 1 2 'Bemessung LK 1' 0 /\n"),
            std::string::npos);
  // Picture numbers run on over checks and groups; the geotechnical check is
  // left out. Each picture is named, here and under LOADCASES, by its check
  // and its row in the check's factorisation protocol: the design's three
  // combinations (both groups), then the crack check's one.
  const char* nachweise =
      "\n#NACHWEISE\n"
      " 41 41 0 0 3 'DIN EN 1992-1-1 Bemessung' 2 /\n /\n 1 2 3 4 5 6 7 8 9 10 /\n"
      "1 0 0 'standard' /\n2 /\n"
      "    1 256 1 'Bemessung LK 1' /\n        1 1.000000 1.000000 /\n"
      "    2 0 1 'Bemessung LK 2' /\n        2 1.000000 1.000000 /\n"
      "2 0 0 ' ' /\n1 /\n"
      "    3 768 1 'Bemessung LK 3' /\n        3 1.000000 1.000000 /\n"
      "    2 2 /\n    3 2 /\n    6 2 /\n"
      " 42 42 0 0 3 'DIN EN 1992-1-1 Rissnachweis' 1 /\n /\n 0 0 0 0 0 0 0 0 0 0 /\n"
      "4 0 0 'standard' /\n1 /\n"
      "    4 512 1 'Rissnachweis LK 1' /\n        4 1.000000 1.000000 /\n"
      "    2 2 /\n    3 2 /\n    6 2 /\n"
      " 0 /\n";
  ASSERT_GE(text.size(), std::strlen(nachweise));
  EXPECT_EQ(zktest::visible(text.substr(text.size() - std::strlen(nachweise))), zktest::visible(nachweise));
  // The second engine file is empty.
  EXPECT_TRUE(rt::file_exists((dir_ + "/WAND1BRESKA.EIN").c_str()));
  EXPECT_EQ(zktest::read_file(dir_ + "/WAND1BRESKA.EIN"), "");
  // The print selection made from the templates offers, not chosen, each
  // load picture whose records (in every sub-block) repeat an earlier
  // picture's, and the combination group 4 of the crack-width check, which
  // the engine does not design; the design check's groups 1 and 2 stay
  // with the templates' choice.
  const auto z = Zeilen(text);
  std::vector<std::string> je_bild(5);
  for (const char* name : kTeilbloecke) {
    for (const std::string& satz : Block(z, name).saetze) {
      std::istringstream in(satz);
      size_t bild = 0;
      in >> bild;
      ASSERT_TRUE(bild >= 1 && bild <= 4) << satz;
      std::string rest;
      std::getline(in, rest);
      je_bild[bild] += rest + "\n";
    }
    for (std::string& t : je_bild) t += "|";
  }
  const char* const namen[] = {"", "Bemessung LK 1", "Bemessung LK 2", "Bemessung LK 3", "Rissnachweis LK 1"};
  std::string posten;
  int anzahl = 0;
  for (int c = 2; c <= 4; ++c)
    for (int frueher = 1; frueher < c; ++frueher)
      if (je_bild[c] == je_bild[frueher]) {
        posten += std::to_string(c) + " " + std::to_string(c) + " 1 2 " + std::to_string(c) + " \xAE" + namen[c] +
                  " wie Lastbild " + std::to_string(frueher) + "\xAF 0 0\n";
        ++anzahl;
        break;
      }
  posten += "4 4 1 7 4 \xAE" "Extremwerte: DIN EN 1992-1-1 Rissnachweis: standard\xAF 0 0\n";
  ++anzahl;
  EXPECT_EQ(zktest::visible(zktest::read_file(dir_ + "/WAND1L000.PSL")),
            zktest::visible(std::to_string(anzahl) + " 0\n" + posten));
  const std::string wahlen = zktest::read_file(dir_ + "/WAND1S000.PSL");
  const std::string vorlage = zktest::read_file(ZK_SOURCE_DIR "/data/program/AAAAS080.PSL");
  ASSERT_GE(wahlen.size(), vorlage.size());
  EXPECT_EQ(wahlen.substr(wahlen.size() - vorlage.size()), vorlage);
  EXPECT_NE(wahlen.find("0 7 4 7252 0x2 0\n"), std::string::npos);
}

TEST_F(EngineEingabe, WithoutCombinationsEveryCountIsZero) {
  Free_Nachweisgruppe(lauf.nachweise);
  lauf.nachweise = Create_Nachweisgruppe();
  ASSERT_EQ(Write_Frame_Engine_Input(lauf), 1) << Frame_Engine_Input_Error();
  const std::string text = Eingabe();
  const auto z = Zeilen(text);
  for (const char* name : kTeilbloecke) {
    Teilblock t = Block(z, name);
    EXPECT_EQ(t.anzahl, 0) << name;
    EXPECT_TRUE(t.saetze.empty()) << name;
  }
  EXPECT_NE(text.find("\nLOADCASES\n 0 /\n\n#NACHWEISE\n 0 /\n"), std::string::npos);
}

// Every failure answers 0 and leaves the input of the last run as it was
// (the input is written beside it): none at first, then the last whole one.
TEST_F(EngineEingabe, FailuresAnswerZero) {
  {  // no check list: no combinations, no input
    Nachweisgruppe* liste = lauf.nachweise;
    lauf.nachweise = nullptr;
    EXPECT_EQ(Write_Frame_Engine_Input(lauf), 0);
    lauf.nachweise = liste;
    EXPECT_NE(::access((dir_ + "/WAND1.EIN").c_str(), F_OK), 0);
  }
  ASSERT_EQ(Write_Frame_Engine_Input(lauf), 1);
  const std::string last = Eingabe();
  ASSERT_NE(last.find("EINWIRK"), std::string::npos);
  {  // no check list
    Nachweisgruppe* liste = lauf.nachweise;
    lauf.nachweise = nullptr;
    EXPECT_EQ(Write_Frame_Engine_Input(lauf), 0);
    lauf.nachweise = liste;
    EXPECT_EQ(Eingabe(), last);
  }
  {  // a concrete bar without options
    STBEM_DATA* wand = p.Stbem_Wand;
    p.Stbem_Wand = nullptr;
    EXPECT_EQ(Write_Frame_Engine_Input(lauf), 0);
    p.Stbem_Wand = wand;
    EXPECT_EQ(Eingabe(), last);
  }
  {  // the disk full (a file-size limit below the input)
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = last.size() / 2;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int written = Write_Frame_Engine_Input(lauf);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    EXPECT_EQ(written, 0);
    EXPECT_STREQ(Frame_Engine_Input_Error(), "Die Eingabedatei der Berechnung kann nicht geschrieben werden.");
    EXPECT_EQ(Eingabe(), last);
    EXPECT_TRUE(rt::list_dir(dir_, "*.new").empty());
  }
  {  // no templates in the program directory
    ordner_.Programmpfad(dir_);
    EXPECT_EQ(Write_Frame_Engine_Input(lauf), 0);
    EXPECT_STRNE(Frame_Engine_Input_Error(), "");
    ordner_.Programmpfad(std::string(ZK_SOURCE_DIR) + "/data/program");
  }
  {  // the file cannot be created
    Set_Project_Prefix((dir_ + "/fehlt/WAND1").c_str());
    EXPECT_EQ(Write_Frame_Engine_Input(lauf), 0);
    Set_Project_Prefix((dir_ + "/WAND1").c_str());
  }
  {  // no project
    WSM_Projekt* projekt = lauf.projekt;
    lauf.projekt = nullptr;
    EXPECT_EQ(Write_Frame_Engine_Input(lauf), 0);
    lauf.projekt = projekt;
  }
  {  // a run whose frame was not built: the frame of an earlier run is not taken
    Rahmen_Lauf ohne_rahmen = Init_Rahmen_Lauf(&p);
    ohne_rahmen.nachweise = lauf.nachweise;
    EXPECT_EQ(Write_Frame_Engine_Input(ohne_rahmen), 0);
    EXPECT_STREQ(Frame_Engine_Input_Error(), "Das Rahmenmodell der Wand ist nicht aufgebaut.");
    EXPECT_EQ(Eingabe(), last);
  }
  EXPECT_EQ(Write_Frame_Engine_Input(lauf), 1);
}

// Links planted under the inputs' names are replaced by the inputs; the
// files they point at stay as they were.
TEST_F(EngineEingabe, PlantedLinksAreNotWrittenThrough) {
  const std::string target = dir_ + "/fremd.txt";
  std::ofstream(target) << "fremd";
  for (const char* name : {"/WAND1.EIN", "/WAND1BRESKA.EIN"})
    ASSERT_EQ(::symlink(target.c_str(), (dir_ + name).c_str()), 0) << name;
  ASSERT_EQ(Write_Frame_Engine_Input(lauf), 1) << Frame_Engine_Input_Error();
  EXPECT_EQ(zktest::read_file(target), "fremd");
  EXPECT_NE(Eingabe().find("EINWIRK"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::lstat((dir_ + "/WAND1BRESKA.EIN").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_size, 0);
}

namespace {

// The example wall as read from its project file, with two combinations of
// one check whose factors the wall analysis turns into earth pressures.
class EngineEingabeBeispiel : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_.Prefix();
    std::memset(&p, 0, sizeof p);
    ASSERT_EQ(Load_Projekt_INP(&p, ZK_SOURCE_DIR "/examples/WAND1"), 0);
    Clear_Detailnachweispunkte();
  }
  void TearDown() override {
    Free_Nachweisgruppe(lauf.nachweise);
    lauf.nachweise = nullptr;
    Create_Bemessung_Ergebnis(&p, 41, 0);
    Free_Projekt(&p);
  }

  // Combination 1 with every load (self weight and soil 1.35, the others
  // 1.5), combination 2 with self weight and soil 1.0.
  std::string Geschrieben() {
    Kombinationen(2);
    EXPECT_EQ(Write_Frame_Engine_Input(lauf), 1) << Frame_Engine_Input_Error();
    const std::string text = zktest::read_file(dir_ + "/WAND1.EIN");
    Erwarte_Zaehlungen(Zeilen(text));
    return text;
  }
  // `anzahl` combinations of one check, every odd one (from 1) as
  // combination 1 above, every even one as combination 2.
  void Kombinationen(int anzahl) {
    Calc_Charakteristische_Schnittgroessen(&p, 1);
    lauf = Init_Rahmen_Lauf(&p);
    lauf.zugfedern = 0;
    Prepare_Frame_Model(lauf);
    Nachweisgruppe* liste = Create_Nachweisgruppe();
    Nachweis* n = Create_Nachweis(0x10000007, 41, 1, "DIN EN 1992-1-1 Bemessung", 41, nullptr);
    Append_Nachweis(liste, n);
    LastkollektivGruppe* g = Create_LastkollektivGruppe(0, 1, 0, "standard", LKGEN_DEFAULT, nullptr);
    Append_LastkollektivGruppe(n, g);
    for (int k = 1; k <= anzahl; ++k) Add_Generated_Lastkollektiv(g, Create_Lastkollektiv(0, k, 0, ""));
    lauf.nachweise = liste;
    Create_Bemessung_Ergebnis(&p, 41, anzahl);
    for (int k = 0; k < anzahl; ++k) {
      const double f = k % 2 == 0 ? 1.35 : 1.0;
      Add_Lastfall_Bemessung_Lastkollektiv(41, &p, 0, k, k, 3, f, nullptr, 1, nullptr);
      Add_Lastfall_Bemessung_Lastkollektiv(41, &p, 0, k, k, 4, f, nullptr, 2, nullptr);
      if (k % 2) continue;
      for (int i = 0; i < p.Anzahl_Flaechenlasten; ++i)
        Add_Lastfall_Bemessung_Lastkollektiv(41, &p, 0, k, k, 1, 1.5, &p.Flaechenlasten[i], 101 + i, nullptr);
      for (int i = 0; i < p.Anzahl_Linienlasten; ++i)
        Add_Lastfall_Bemessung_Lastkollektiv(41, &p, 0, k, k, 2, 1.5, &p.Linienlasten[i], 201 + i, nullptr);
    }
  }

  zktest::Projekt_Ordner ordner_;
  const std::string& dir_ = ordner_.dir;
  WSM_Projekt p;
  Rahmen_Lauf lauf;
};

}  // namespace

TEST_F(EngineEingabeBeispiel, ExampleWall) { EXPECT_GOLDEN_IN("frame", "beispiel.EIN", Geschrieben()); }

// The engine takes 10000 load pictures, 100000 load records and 1000 detail
// points. Each combination of the example writes 23 load records (18
// trapezoidal, 2 uniform, 3 self weight; beispiel.EIN: the weights on the
// sloping base bars write their shares across and along the bar, the ground
// water presses under the base, on the toe's and the heel's tops and on the
// stem's two battered faces), so 4348
// of them give 100004 records. Beyond a limit nothing is written and the cause is named;
// at the limits the input is written.
TEST_F(EngineEingabeBeispiel, CountsBeyondTheEnginesLimitsAreRefusedBeforeWriting) {
  struct Fall {
    int kombinationen, punkte;
    const char* ursache;  // "" : written
  };
  const Fall faelle[] = {
      {10001, 0, "10001 Lastkombinationen; die Rechnung nimmt höchstens 10000."},
      {4348, 0, "100004 Stablasten; die Rechnung nimmt höchstens 100000."},
      {2, 1001, "1001 Detailnachweispunkte definiert; die Rechnung nimmt höchstens 1000."},
      {4347, 1000, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.kombinationen);
    std::remove((dir_ + "/WAND1.EIN").c_str());
    Clear_Detailnachweispunkte();
    Detailnachweispunkt punkt{0, 0, 0, 0.5, {}};
    for (int i = 0; i < f.punkte; ++i) ASSERT_EQ(Add_Detailnachweispunkt(2, &punkt), 0);
    Kombinationen(f.kombinationen);
    EXPECT_EQ(Write_Frame_Engine_Input(lauf), *f.ursache ? 0 : 1);
    const std::string fehler = Frame_Engine_Input_Error();
    if (*f.ursache) {
      EXPECT_NE(fehler.find(f.ursache), std::string::npos) << fehler;
      EXPECT_FALSE(rt::file_exists((dir_ + "/WAND1.EIN").c_str()));
    } else {
      EXPECT_EQ(fehler, "");
    }
    Free_Nachweisgruppe(lauf.nachweise);
    lauf.nachweise = nullptr;
  }
  Clear_Detailnachweispunkte();
}

TEST_F(EngineEingabeBeispiel, WithoutToeAndHeel) {
  p.Geometrie.d7 = 0.0;
  p.Geometrie.d11 = 0.0;
  EXPECT_GOLDEN_IN("frame", "ohne_sporn_ferse.EIN", Geschrieben());
}

// Leaning stem, a load on the stem, one on the terrain behind the wall, a
// berm; the ground water stands 100 below the crown, above the stem's foot.
TEST_F(EngineEingabeBeispiel, InclinedStemWithLoadsBermAndWater) {
  p.Geometrie.d8 = 0.0;
  p.Geometrie.d10 = 20.0;
  p.Geometrie.d15 = 100.0;
  p.Anzahl_Linienlasten = Resize_Linienlasten(1, &p.Linienlasten);
  Init_Linienlast(&p.Linienlasten[0]);
  std::snprintf(p.Linienlasten[0].Name, LAST_NAME, "Anprall");
  p.Linienlasten[0].Py = 10.0;
  p.Linienlasten[0].Pz = 20.0;
  p.Linienlasten[0].M = 5.0;
  p.Linienlasten[0].z = 50.0;
  p.Anzahl_Flaechenlasten = Resize_Flaechenlasten(1, &p.Flaechenlasten);
  WSM_Flaechenlast& l = p.Flaechenlasten[0];
  Init_Flaechenlast(&l);
  std::snprintf(l.Name, LAST_NAME, "Verkehr");
  l.Ort = 1;
  l.ya = 50.0;
  l.l = 100.0;
  l.Laenge_gegeben = 1;
  l.q = 10.0;
  p.Anzahl_Bermen = Resize_Bermen(1, &p.Bermen);
  Init_Berme(&p.Bermen[0]);
  p.Bermen[0].Bermenbreite = 50.0;
  p.Bermen[0].Boeschungsbreite = 100.0;
  p.Bermen[0].Boeschungshoehe = 50.0;
  EXPECT_GOLDEN_IN("frame", "geneigt_lasten.EIN", Geschrieben());
}
