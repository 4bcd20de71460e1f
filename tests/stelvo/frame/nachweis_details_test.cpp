// Detail lists of the external-stability checks: file names by check type,
// include lines, the rows of the section-force table of a combination and
// of the characteristic loads, and the governing-combination file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "stelvo/core/prefix.h"
#include "stelvo/frame/nachweis_details.h"
#include "stelvo/frame/schnittkraft_tabelle.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/wall/check_entries.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "tests/stelvo/wall/test_projekt.h"
#include "tests/support/scratch_file.h"
#include "tests/support/golden.h"

namespace {

TEST(NachweisDetails, FileNamesByCheckType) {
  const std::pair<int, const char*> cases[] = {
      {401, "nw_regefallbemessung.oli"},  {431, "nw_regefallbemessung.oli"}, {460, "nw_regefallbemessung.oli"},
      {402, "nw_kippen_gesamtlast.oli"},  {470, "nw_kippen_gesamtlast.oli"}, {403, "nw_kippen_staendig.oli"},
      {471, "nw_kippen_staendig.oli"},    {434, "nw_gleiten.oli"},           {452, "nw_grundbruch.oli"},
      {436, "nw_setzung.oli"},            {472, "nw_setzung.oli"},           {430, "nw_kippen.oli"},
      {450, "nw_kippen.oli"},             {473, "nw_verschiebung_einfach.oli"},
      {407, "nw_unbekannt.oli"},          {474, "nw_unbekannt.oli"},         {400, "nw_unbekannt.oli"},
      {0, "nw_unbekannt.oli"}};
  for (const auto& [typ, name] : cases) EXPECT_STREQ(Nachweis_Detail_Datei(typ), name) << typ;
  // Within one geotechnical code every check type has its own file.
  const std::vector<std::vector<int>> codes = {{401, 402, 403, 404, 405, 406},
                                               {430, 431, 432, 433, 434, 435, 436},
                                               {450, 451, 452, 460, 470, 471, 472, 473}};
  for (const auto& code : codes) {
    std::set<std::string> names;
    for (int t : code) names.insert(Nachweis_Detail_Datei(t));
    EXPECT_EQ(names.size(), code.size());
  }
}

TEST(NachweisDetails, IncludeLines) {
  EXPECT_EQ(zktest::capture([](FILE* f) { Include_NW_Gleiten(f); }), "#INCLUDE\n%PROJ%nw_gleiten.oli\n");
  EXPECT_EQ(zktest::capture([](FILE* f) { Include_NW_Verschiebung_Einfach(f); }),
            "#INCLUDE\n%PROJ%nw_verschiebung_einfach.oli\n");
  Include_NW_Kippen(nullptr);  // nothing, no crash
}

// A wall with hand-set working values: its own weight and uplift, one berm
// wedge, a dry soil body on the heel, a terrain load (split when
// unfavourable), a stem load and two earth-side earth-pressure cases.
struct Details : ::testing::Test {
  Test_Projekt p;
  Erddruck_Lastfaelle e{};
  double b2 = 0.0;
  std::int32_t keys[4] = {1, 2, 101, 201};
  double faktoren[4] = {1.35, 1.0, 1.5, 1.2};
  Lastkollektiv_Satz lk{};

  void SetUp() override {
    const WSM_Geometrie& g = p->Geometrie;
    b2 = (g.d7 + g.d8 + g.d9 + g.d10 + g.d11) / 2.0;
    p->Momentenbezugspunkt = 1;
    p->Materialwichte = 25.0;
    Wand_Arbeitswerte& w = p->Arbeitswerte;
    w.Wand_G = 100.0, w.Wand_x = 150.0, w.Wand_z = -200.0, w.Wand_A = 4.0;
    w.Auftrieb_G = -20.0, w.Auftrieb_x = 160.0, w.Auftrieb_z = 0.0, w.Auftrieb_A = 2.0;
    w.Wasser_Sohle = {-30.0, 180.0, 0.0, 3.0}, w.Wasser_Auflast = {10.0, 220.0, -55.0, 1.0};
    w.Gelaende_G = 0.0;
    p.Berme(100.0, 100.0, 50.0);
    double* k = p->Bermen[0].Arbeitswerte;
    k[KEIL_G] = 12.0, k[KEIL_X] = 300.0, k[KEIL_Z] = -400.0, k[KEIL_A] = 0.6;
    p->Bermen[0].Wichte = 20.0;
    Schicht_Arbeitswerte& s = p->Bodenschichten[0].Arbeitswerte;
    s = {};
    s.Erd_G_trocken = 50.0, s.Erd_A_trocken = 2.5, s.Erd_x_trocken = 250.0, s.Erd_z_trocken = -150.0;
    std::snprintf(p->Bodenschichten[0].Name, sizeof p->Bodenschichten[0].Name, "Sand");
    WSM_Flaechenlast& a = p.Last(1, 0.0, 300.0, 1);
    a.Lastoptionen = 1;
    a.Arbeitswerte[LAST_P] = 30.0, a.Arbeitswerte[LAST_X] = 280.0, a.Arbeitswerte[LAST_Z] = -350.0;
    a.Arbeitswerte[LAST_B] = 300.0;
    Resize_Linienlasten(1, &p->Linienlasten);
    p->Anzahl_Linienlasten = 1;
    WSM_Linienlast& l = p->Linienlasten[0];
    Init_Linienlast(&l);
    std::snprintf(l.Name, sizeof l.Name, "Anprall");
    l.Py = 5.0, l.Pz = 8.0, l.M = 3.0, l.Angriff_y = 100.0, l.Angriff_z = -250.0;
    Create_Erddruck_Lastfaelle_Seite(&e, 1, 2);
    e.eh_erde[0] = -40.0, e.ev_erde[0] = 10.0, e.y_erde[0] = 320.0, e.z_erde[0] = -120.0;
    e.eh_erde[1] = -60.0, e.ev_erde[1] = 15.0, e.y_erde[1] = 330.0, e.z_erde[1] = -130.0;
    lk.lastfall = keys;
    lk.faktor = faktoren;
    lk.anzahl = 4;
  }
  void TearDown() override { Free_Erddruck_Lastfaelle(&e); }
};

TEST_F(Details, RowsOfAGoverningCombination) {
  // A combination lists the split terrain load where it keeps its weight on
  // the heel, and leaves it out where its record leaves that weight out.
  const auto rows = Schnittkraft_Zeilen(p.get(), &lk, &e, 1);
  struct Expected {
    int art;
    const char *typ, *name;
    double y, z, v, h, m;
  };
  const double y_wand = 150.0 - b2, y_sohle = 180.0 - b2, y_auflast = 220.0 - b2;
  const double y_berm = 300.0 - b2, y_erd = 250.0 - b2;
  const double y_last = 280.0 - b2, y_stiel = 100.0 - b2, y_e = 330.0 - b2;
  const Expected expected[] = {
      {1, "Wand", "Winkelstützwand", y_wand, -200.0, 135.0, OLI_MISSING, 135.0 * y_wand * 0.01},
      // The uplift in its two parts, each where it acts.
      {2, "Wasser", "Wasserdruck Sohle", y_sohle, 0.0, -40.5, OLI_MISSING, -40.5 * y_sohle * 0.01},
      {2, "Wasser", "Wasserauflast", y_auflast, -55.0, 13.5, OLI_MISSING, 13.5 * y_auflast * 0.01},
      {4, "Boden", "Berme B1", y_berm, -400.0, 12.0, OLI_MISSING, 12.0 * y_berm * 0.01},
      {5, "Boden", "Sand, erdseitig", y_erd, -150.0, 50.0, OLI_MISSING, 50.0 * y_erd * 0.01},
      {6, "Auflast", "Last 1", y_last, -350.0, 45.0, -3.0, (30.0 * y_last + 2.0 * -350.0) * 0.01 * 1.5},
      {7, "Wandlast", "Anprall", y_stiel, -250.0, 9.6, 6.0, ((8.0 * y_stiel - 5.0 * -250.0) * 0.01 + 3.0) * 1.2},
      {9, "Erddruck", "erdseitig", y_e, -130.0, 15.0, -60.0, (y_e * 15.0 + 60.0 * -130.0) * 0.01},
  };
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const Schnittkraft_Zeile& r = rows[i];
    const Expected& x = expected[i];
    EXPECT_EQ(r.art, x.art);
    EXPECT_STREQ(r.typ, x.typ);
    EXPECT_STREQ(r.name, x.name);
    EXPECT_NEAR(r.y, x.y, 1e-9);
    EXPECT_NEAR(r.z, x.z, 1e-9);
    EXPECT_NEAR(r.v, x.v, 1e-9);
    EXPECT_EQ(r.h == OLI_MISSING, x.h == OLI_MISSING);
    if (x.h != OLI_MISSING) {
      EXPECT_NEAR(r.h, x.h, 1e-9);
    }
    EXPECT_NEAR(r.m, x.m, 1e-9);
  }
  // Unit weights and sizes are never factored.
  EXPECT_DOUBLE_EQ(rows[0].g, 25.0);
  EXPECT_DOUBLE_EQ(rows[1].g, 10.0);
  EXPECT_DOUBLE_EQ(rows[1].a, 3.0);
  EXPECT_DOUBLE_EQ(rows[2].a, 1.0);
  EXPECT_DOUBLE_EQ(rows[5].a, 3.0);
  EXPECT_DOUBLE_EQ(rows[5].g, 10.0);
  EXPECT_DOUBLE_EQ(rows[6].g, 3.0);
  EXPECT_EQ(rows[6].a, OLI_MISSING);

  lk.ohne_fersenanteil = 1;
  const auto gleiten = Schnittkraft_Zeilen(p.get(), &lk, &e, 1);
  EXPECT_EQ(gleiten.size(), rows.size() - 1);
  for (const auto& r : gleiten) EXPECT_NE(r.art, 6);
}

// A soil body is named by its layer without the blanks that pad the name,
// and by its side written out; a long name, or the number of an unnamed
// layer, gives way so that the side fits the 20 characters of the column,
// cut alike on both sides so that the two rows name one layer.
TEST_F(Details, SoilBodiesNameTheirSideInFull) {
  Schicht_Arbeitswerte& s = p->Bodenschichten[0].Arbeitswerte;
  s.Luft_G_trocken = 10.0, s.Luft_x_trocken = 20.0, s.Luft_z_trocken = -30.0;
  struct Fall {
    const char *schicht, *luft, *erde;
  } faelle[] = {
      {"Sand      ", "Sand, luftseitig", "Sand, erdseitig"},
      {"Schluffiger Feinsand", "Schluffi, luftseitig", "Schluffi, erdseitig"},
      {"Kies mit Sand", "Kies mit, luftseitig", "Kies mit, erdseitig"},
      {"   ", "Sch. 1, luftseitig", "Sch. 1, erdseitig"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.schicht);
    std::snprintf(p->Bodenschichten[0].Name, sizeof p->Bodenschichten[0].Name, "%s", f.schicht);
    std::vector<std::string> namen;
    for (const auto& r : Schnittkraft_Zeilen(p.get(), nullptr, &e, 0))
      if (r.art == 5) namen.push_back(r.name);
    EXPECT_EQ(namen, (std::vector<std::string>{f.luft, f.erde}));
  }
}

TEST_F(Details, RowsFollowTheLoadCasesOfTheCombination) {
  // Without load case 1 the table starts with the soil; without 101 and
  // 201 neither load is listed.
  std::int32_t only_soil[] = {2};
  double one[] = {1.0};
  Lastkollektiv_Satz soil{};
  soil.lastfall = only_soil, soil.faktor = one, soil.anzahl = 1;
  const auto rows = Schnittkraft_Zeilen(p.get(), &soil, &e, 0);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().art, 4);
  for (const auto& r : rows) EXPECT_TRUE(r.art == 4 || r.art == 5 || r.art == 9) << r.art;
  // The characteristic table lists every row with the last case per side.
  const auto chars = Schnittkraft_Zeilen(p.get(), nullptr, &e, 0);
  EXPECT_EQ(chars.size(), 8u);  // the split terrain load is listed too
  EXPECT_DOUBLE_EQ(chars.back().h, -60.0);
  EXPECT_DOUBLE_EQ(chars.front().v, 100.0);
  // Reference point A leaves y as stored; B moves it by the base width.
  p->Momentenbezugspunkt = 0;
  EXPECT_DOUBLE_EQ(Schnittkraft_Zeilen(p.get(), nullptr, &e, 0).front().y, 150.0);
  p->Momentenbezugspunkt = 2;
  EXPECT_DOUBLE_EQ(Schnittkraft_Zeilen(p.get(), nullptr, &e, 0).front().y, 150.0 - 2 * b2);
}

// The characteristic table with an earth resistance in front: its sums hold
// what every check takes in full, V = 100 - 20 + 12 + 50 + 30 + 8 + 15 = 195
// and H = -2 + 5 - 60 = -57; the earth resistance (V -20.36, H 37.83) stands
// below the table, named and outside the sums, which would otherwise read
// 174.64 and -19.17.
TEST_F(Details, CharacteristicTableListsTheEarthResistanceApart) {
  Create_Erddruck_Lastfaelle_Seite(&e, 0, 1);
  e.eh_luft[0] = 37.83, e.ev_luft[0] = -20.36, e.y_luft[0] = 0.0, e.z_luft[0] = -50.0;
  const std::string l = zktest::capture([&](FILE* f) { Print_Schnittkraft_Tabelle_Charakteristisch(f, p.get(), &e); });
  EXPECT_NE(l.find("195.00"), std::string::npos);
  EXPECT_NE(l.find("-57.00"), std::string::npos);
  EXPECT_EQ(l.find("174.64"), std::string::npos);
  // Per metre of wall, as every force of the external stability.
  const size_t note = l.find("Erdwiderstand luftseitig: V = -20.36 kN/m, H = 37.83 kN/m, M = ");
  ASSERT_NE(note, std::string::npos);
  EXPECT_EQ(l.find("37.83"), l.find("37.83", note));  // not a row of the table
  EXPECT_GT(note, l.find("195.00"));
  EXPECT_NE(l.find("nicht in den Summen", note), std::string::npos);
}

TEST_F(Details, GoverningListFile) {
  const zktest::Scratch_Dir ordner;
  const std::string& dir = ordner.path();
  const std::string saved = Get_Project_Prefix();
  Set_Project_Prefix((dir + "/WAND").c_str());
  const std::string path = dir + "/WANDnw_gleiten.oli";
  auto read = [&] {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  Oli_Legend_Reset();
  p->Passiv_Optionen = 1;
  lk.ohne_fersenanteil = 1;  // sliding found the split load worse without its weight on the heel
  ASSERT_EQ(Write_Governing_Lastkollektiv_List(404, 1, p.get(), &e, 0, &lk, 0), 1);
  std::string text = read();
  EXPECT_NE(text.find("#ZFLAGS"), std::string::npos);
  EXPECT_NE(text.find("Maßgebendes Lastkollektiv: "), std::string::npos);
  EXPECT_NE(text.find(" LK 2\n"), std::string::npos);  // sliding has one table: no note on its factors
  EXPECT_NE(text.find("für passiven (luftseitigen) Erddruck = "), std::string::npos);
  EXPECT_NE(text.find("Mittelpunkt der Sohlfuge"), std::string::npos);
  EXPECT_NE(text.find("Winkelstützwand"), std::string::npos);
  EXPECT_EQ(text.find("Last 1 "), std::string::npos);  // not in the table
  EXPECT_NE(text.find("LK 2 ohne den Anteil auf der Ferse\316_ von Lf101 (Last 1) - ohne ihn ist das Gleiten"),
            std::string::npos);
  // H: 1.2 * 5 - 60 < 0: the active side pushes; no error line.
  EXPECT_EQ(text.find("Fehler!"), std::string::npos);
  // A passive air side larger than the active pressure is a resistance the
  // check limits, no error.
  Create_Erddruck_Lastfaelle_Seite(&e, 0, 2);
  e.eh_luft[1] = 80.0;
  p->Passiv_Optionen = 0;
  lk.ohne_fersenanteil = 1;  // sliding found the split load worse without its weight on the heel
  ASSERT_EQ(Write_Governing_Lastkollektiv_List(404, 1, p.get(), &e, 0, &lk, 0), 1);
  text = read();
  EXPECT_EQ(text.find("Fehler!"), std::string::npos);
  EXPECT_EQ(text.find("Abminderungsfaktor"), std::string::npos);
  // A link planted under the list's name is replaced by the list; the file
  // it points at stays as it was.
  const std::string target = dir + "/fremd.txt";
  std::ofstream(target) << "fremd";
  ::unlink(path.c_str());
  ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
  lk.ohne_fersenanteil = 1;  // sliding found the split load worse without its weight on the heel
  ASSERT_EQ(Write_Governing_Lastkollektiv_List(404, 1, p.get(), &e, 0, &lk, 0), 1);
  EXPECT_NE(read().find("Maßgebendes Lastkollektiv: "), std::string::npos);
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "fremd");
  // A file that cannot be created: 0.
  Set_Project_Prefix((dir + "/missing/WAND").c_str());
  EXPECT_EQ(Write_Governing_Lastkollektiv_List(404, 1, p.get(), &e, 0, &lk, 0), 0);
  // A prefix of 242 characters leaves room for 18 of the 27 characters of
  // "nw_verschiebung_einfach.oli": 0, and nothing is written under the name
  // cut to 260 characters (a file already there keeps its content).
  const std::string lang = dir + "/" + std::string(242 - dir.size() - 1, 'W');
  ASSERT_EQ(lang.size(), 242u);
  const std::string cut = lang + std::string("nw_verschiebung_einfach.oli").substr(0, 18);
  ASSERT_EQ(cut.size(), 260u);
  std::ofstream(cut) << "alt";
  Set_Project_Prefix(lang.c_str());
  EXPECT_EQ(Write_Governing_Lastkollektiv_List(473, 1, p.get(), &e, 0, &lk, 0), 0);
  std::ifstream old(cut);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "alt");
  ::unlink(cut.c_str());
  Set_Project_Prefix(saved.c_str());
}

}  // namespace
