// The system listing: the scale search, the whole list file of the example
// and the default wall pinned by golden files (read against the plot's rules
// by hand), the plot's switches, the failure to create the file, and the
// list handed to the viewer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/boden/boden_farbe.h"
#include "stelvo/core/prefix.h"
#include "stelvo/frame/frame_screens.h"
#include "stelvo/frame/system_liste.h"
#include "stelvo/frame/system_liste_fixture.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "tests/support/golden.h"
#include "tests/support/recorded_screens.h"

namespace {

using namespace system_liste_test;

constexpr double PI_3 = 3.14159265358979323846 / 3;

TEST(System_Massstab, ErsterPassenderEintrag) {
  struct Fall {
    double breite, hoehe;
    int lasten;
    double d;
  } faelle[] = {
      {450, 410, 0, 40},         // default wall: 450/30 = 15 > 14.7, 450/40 = 11.25
      {450, 410, 7, 50},         // 9 cm high: 410/40 = 10.25 > 9, 410/50 = 8.2
      {14.7, 16, 0, 1},          // exactly the page
      {14.8, 1, 0, 2},
      {147, 16, 0, 10},
      {1470001, 10, 0, 10000},   // fits nowhere: the last entry
      // More than 8 loads stack closer: the wall keeps 16 - 8 = 8 cm, where
      // 16 loads left it none and 99 loads drew it at 1:10000, blank.
      {100, 100, 16, 15},        // 100/10 = 10 > 8, 100/15 = 6.67
      {450, 410, 99, 60},        // 410/50 = 8.2 > 8, 410/60 = 6.83
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.d, System_Plot_Massstab(f.breite, f.hoehe, f.lasten)) << f.breite;
  // The loads' step: 0.6 cm while n loads fit min(n, 8) cm, then 8 cm / n.
  const struct {
    int lasten;
    double schritt;
  } schritte[] = {{0, 0.6}, {1, 0.6}, {13, 0.6}, {14, 8.0 / 14}, {99, 8.0 / 99}};
  for (const auto& s : schritte) EXPECT_DOUBLE_EQ(System_Plot_Stapel_Schritt(s.lasten), s.schritt) << s.lasten;
}

// The lists the viewer was asked to show: prefix and file.
std::vector<std::string> g_gezeigt;
int Gezeigt(const char* prefix, const char* file) {
  g_gezeigt.push_back(std::string(prefix) + " " + file);
  return 0;
}

// The interactive run hands the written list to the installed viewer; a
// print run does not, and without a viewer the list is only written.
TEST_F(System, ShownOnlyThroughTheInstalledViewer) {
  Beispiel();
  const Frame_Screen_Hooks vorher = Frame_Screens();
  Set_Frame_Screen_Hooks(Frame_Screen_Hooks{});
  EXPECT_EQ(Show_System_Listing(&p, 1), 0);
  EXPECT_TRUE(std::filesystem::exists(dir + "/WAND1_sys.oli"));
  Frame_Screen_Hooks merken = {};
  merken.list_view = Gezeigt;
  Set_Frame_Screen_Hooks(merken);
  g_gezeigt.clear();
  EXPECT_EQ(Show_System_Listing(&p, 0), 0);
  EXPECT_EQ(Show_System_Listing(&p, 1), 0);
  Set_Frame_Screen_Hooks(vorher);
  EXPECT_EQ(g_gezeigt, std::vector<std::string>{dir + "/WAND1 " + dir + "/WAND1_sys.oli"});
}

TEST_F(System, BeispielwandGolden) {
  Beispiel();
  EXPECT_GOLDEN_IN("frame", "system_wand1.oli", Liste());
}

TEST_F(System, StandardwandGolden) {
  Init_Projekt(&p);
  EXPECT_GOLDEN_IN("frame", "system_standard.oli", Liste());
}

}  // namespace

namespace {

// The plot part of a list file (from the graphic block to its end record).
std::string Plot_Teil(const std::string& s) {
  const size_t a = s.find("#SHOWGRAFIC"), b = s.find("\n -1\n", a);
  return a == std::string::npos || b == std::string::npos ? "" : s.substr(a, b - a);
}

TEST_F(System, SchalterDerZeichnung) {
  Beispiel();
  Mit_Bermen_Und_Lasten(p);
  // A second layer below the crown's berm level: its boundary at 150 cm.
  Resize_Bodenschichten(2, &p.Bodenschichten);
  p.Bodenschichten[1] = p.Bodenschichten[0];
  p.Bodenschichten[0].Unterkante = 150, p.Bodenschichten[0].Dicke = 150;
  p.Anzahl_Bodenschichten = 2;
  struct Fall {
    int nummern, koten, flaechen, linien;
    std::vector<const char*> da, weg;
  } faelle[] = {
      {0, 0, 1, 1, {"\256+200\257", "\256A\257", "\256B\257"},
       {"\256B1\257", "\256" "1\257", "\256" "2\257", "\256+0\257", "\256-100\257", "\256+150\257", "\256+360\257",
        "kN/m\375\257", "kN/m\257"}},
      {1, 1, 3, 3,
       {"\256B1\257", "\256" "1\257", "\256" "2\257", "\256+0\257", "\256-100\257", "\256+150\257", "\256+360\257",
        "\25610.00 kN/m\375\257", "\2565.00 kN/m\375\257", "\25610.00 kN/m\257", "\25620.00 kN/m\257",
        "\2565.00 kNm/m\257", "MomPf-"},
       {}},
      {0, 0, 0, 0, {"\256+200\257"}, {"\256" "5.00 kN/m\375\257", "MomPf"}},
  };
  for (const Fall& f : faelle) {
    p.Ausgabe_Schichtnummern = f.nummern, p.Ausgabe_Hoehenkoten = f.koten;
    p.Ausgabe_Flaechenlasten = f.flaechen, p.Ausgabe_Linienlasten = f.linien;
    const std::string s = Plot_Teil(Liste());
    ASSERT_FALSE(s.empty());
    for (const char* t : f.da) EXPECT_TRUE(Hat(s, t)) << f.nummern << f.koten << " " << zktest::visible(t);
    for (const char* t : f.weg) EXPECT_FALSE(Hat(s, t)) << f.nummern << f.koten << " " << zktest::visible(t);
  }
}

// The scale in the plot's heading.
double Massstab(const std::string& s) {
  const size_t i = s.find("Ma\341stab 1:");  // CP850 sharp s
  return i == std::string::npos ? 0 : std::atof(s.c_str() + i + 10);
}

std::string Spitze(double y, double z, double d) {
  char t[80];
  std::snprintf(t, sizeof t, " 18 3 %lf %lf ", y / d, z / d);
  return t;
}

TEST_F(System, LastOhneSituationWirdUebersprungen) {
  Beispiel();
  Mit_Bermen_Und_Lasten(p);
  // By hand: berm level from the crown's back corner (200, 360) to (300, 360),
  // its slope to (450, 460); the load on it starts 50 further on the level
  // (500, 460) and is stacked above the crown's load by 0.6 d when that is
  // drawn.
  std::string s = Liste();
  double d = Massstab(s);
  ASSERT_GT(d, 0);
  EXPECT_TRUE(Hat(s, Spitze(500, 460 + 0.6 * d, d))) << d;
  EXPECT_TRUE(Hat(s, "\25610.00 kN/m\375\257"));
  p.Flaechenlasten[0].Lastoptionen = 1;  // divisible, but in no situation
  s = Liste();
  d = Massstab(s);
  EXPECT_FALSE(Hat(s, "\25610.00 kN/m\375\257"));
  EXPECT_TRUE(Hat(s, Spitze(500, 460, d))) << d;
  // A load with a depth is drawn level, at its base height minus the depth.
  p.Flaechenlasten[1].Tiefe = 40;
  s = Liste();
  d = Massstab(s);
  EXPECT_TRUE(Hat(s, Spitze(500, 420, d))) << d;
}

// The plot's window in paper cm (left, right, bottom, top), as the graphic
// block's record after its captions gives it.
std::vector<double> Fenster(const std::string& plot) {
  const size_t a = plot.find("\n-1\n", plot.find("#SHOWGRAFIC"));
  std::vector<double> w(4, 0.0);
  if (a == std::string::npos || std::sscanf(plot.c_str() + a + 4, "%lf %lf %lf %lf", &w[0], &w[1], &w[2], &w[3]) != 4)
    ADD_FAILURE() << "no window";
  return w;
}

// A line load at the stem head (level d1 + d2 + d3 = 50 + 10 + 300 = 360 cm
// in the example, here with its ground level behind the wall: no berm, no
// rising end, no area load) is drawn whole inside the plot's window, as
// every load that acts: Pz = 200 kN/m points down on the head from a tail
// 1.3 + 0.132 cm above it, its label 0.18 cm high above the tail (paper cm,
// 1.612 cm in all); Py = 200 kN/m ends at the head with its tail 1.432 cm to the
// left and its label "200.00 kN/m" left of that, 11 characters at 0.85 of
// 0.18 cm each (1.683 cm).
TEST_F(System, LinienlastenLiegenImFenster) {
  struct Fall {
    double py, pz;
  } faelle[] = {{0, 200}, {200, 0}};
  for (const Fall& c : faelle) {
    Beispiel();
    p.Anzahl_Bermen = 0, p.Anzahl_Flaechenlasten = 0;
    p.Geometrie.d12 = 0;
    Resize_Linienlasten(1, &p.Linienlasten);
    p.Anzahl_Linienlasten = 1;
    Init_Linienlast(&p.Linienlasten[0]);
    p.Linienlasten[0].Py = c.py, p.Linienlasten[0].Pz = c.pz, p.Linienlasten[0].Lastoptionen = 2;
    p.Ausgabe_Linienlasten = 3;
    const std::string liste = Liste(), s = Plot_Teil(liste);
    // The list kept to be looked at in print.
    std::ofstream(std::string(ZK_BINARY_DIR) + (c.pz != 0 ? "/linienlast_pz_sys.oli" : "/linienlast_py_sys.oli"),
                  std::ios::binary) << liste;
    const double d = Massstab(liste);
    ASSERT_GT(d, 0);
    EXPECT_TRUE(Hat(s, "\256200.00 kN/m\257"));
    const std::vector<double> w = Fenster(s);
    // The arrow's tip, the head's point: the first corner of the arrow
    // head drawn before the label.
    const size_t at = s.rfind("\n 18 3 ", s.find("\256200.00 kN/m\257"));
    ASSERT_NE(at, std::string::npos);
    double y = 0, z = 0;
    ASSERT_EQ(std::sscanf(s.c_str() + at, "\n 18 3 %lf %lf", &y, &z), 2);
    EXPECT_NEAR(z, 360 / d, 1e-6);
    if (c.pz != 0) {
      EXPECT_GE(w[3], 360 / d + 1.612) << d;
    } else {
      EXPECT_LE(w[0], y - 1.432 - 1.683) << d;
    }
  }
}

// A strip on the crown starting 50 cm behind its back corner (y 200, level
// 360 in the example) reaches as far as its length says; a block load's
// width (along the wall) changes nothing across it, and a strip without a
// length runs to the end of the terrain. The arrow tips of the load stand at
// the crown's level, the first at the near end, the last at the far end.
TEST_F(System, EinStreifenEndetNachSeinerLaenge) {
  struct Fall {
    int laenge_gegeben;
    double l;
    int block;
    double b;
    double fern;  // cm; 0: beyond the far end of a bounded strip
  } faelle[] = {
      {1, 100, 0, -1, 350},  // 200 + 50 + 100
      {1, 100, 1, 30, 350},  // the block width 30 is not the length
      {0, -1, 1, 30, 0},     // no length: to the terrain's end
  };
  for (const Fall& c : faelle) {
    Beispiel();
    p.Ausgabe_Hoehenkoten = 0;
    Resize_Flaechenlasten(1, &p.Flaechenlasten);
    p.Anzahl_Flaechenlasten = 1;
    Init_Flaechenlast(&p.Flaechenlasten[0]);
    WSM_Flaechenlast& a = p.Flaechenlasten[0];
    a.Ort = 1, a.ya = 50, a.q = 5, a.Lastoptionen = 2, p.Ausgabe_Flaechenlasten = 1;
    a.Laenge_gegeben = c.laenge_gegeben, a.l = c.l, a.Blocklast_gegeben = c.block, a.b = c.b;
    const std::string liste = Liste(), s = Plot_Teil(liste);
    const double d = Massstab(liste);
    ASSERT_GT(d, 0);
    double nah = 1e9, fern = -1e9;
    for (size_t at = s.find("\n 18 3 "); at != std::string::npos; at = s.find("\n 18 3 ", at + 1)) {
      double y = 0, z = 0, y2 = 0, z2 = 0, y3 = 0, z3 = 0;
      ASSERT_EQ(std::sscanf(s.c_str() + at, "\n 18 3 %lf %lf %lf %lf %lf %lf", &y, &z, &y2, &z2, &y3, &z3), 6);
      // A downward arrow: its two other corners level above its tip.
      const bool abwaerts = std::fabs(z2 - z3) < 1e-9 && z2 > z;
      if (abwaerts && std::fabs(z * d - 360) < 1e-3) nah = std::min(nah, y * d), fern = std::max(fern, y * d);
    }
    EXPECT_NEAR(nah, 250, 1e-3) << c.l << " " << c.b;
    if (c.fern > 0)
      EXPECT_NEAR(fern, c.fern, 1e-3) << c.l << " " << c.b;
    else
      EXPECT_GT(fern, 400) << c.b;  // the terrain reaches beyond the heel's end (390)
    Free_Projekt(&p);
    std::memset(&p, 0, sizeof p);
  }
}

TEST_F(System, WasserUndVersion) {
  Beispiel();
  // Unequal tables (200 behind, 100 in front): both marks.
  std::string s = Plot_Teil(Liste());
  EXPECT_TRUE(Hat(s, "\256+200\257"));
  EXPECT_TRUE(Hat(s, "\256+100\257"));
  p.Geometrie.d16 = 200;
  s = Plot_Teil(Liste());
  EXPECT_EQ(1, Anzahl(s, "\256+200\257"));
  // The version text of the program directory, when there is one.
  const std::string exec = dir + "/exec";
  std::filesystem::create_directories(exec + "/7Q-STELV");
  FILE* v = std::fopen((exec + "/7Q-STELV/VERSION").c_str(), "w");
  ASSERT_NE(v, nullptr);
  std::fputs("STELVO Version 7.3.1\n", v);
  std::fclose(v);
  EXPECT_FALSE(Hat(Liste(), "STELVO Version 7.3.1"));
  ::setenv("EXEC", exec.c_str(), 1);
  const std::string mit = Liste();
  ::unsetenv("EXEC");
  EXPECT_TRUE(Hat(mit, "STELVO Version 7.3.1"));
  EXPECT_LT(mit.find("Systemplot"), mit.find("STELVO Version 7.3.1"));
  EXPECT_LT(mit.find("STELVO Version 7.3.1"), mit.find("#SHOWGRAFIC"));
}

// The labels of the area loads in the plot: the box drawn behind each (record
// 24, corners in list centimetres) and the label text after it.
struct Beschriftung {
  double x1, y1, x2, y2;
  std::string text;
};
std::vector<Beschriftung> Flaechenlast_Beschriftungen(const std::string& plot) {
  std::vector<Beschriftung> b;
  std::vector<std::string> z;
  for (size_t a = 0, e; a < plot.size(); a = e + 1) {
    e = plot.find('\n', a);
    if (e == std::string::npos) e = plot.size();
    z.push_back(plot.substr(a, e - a));
  }
  for (size_t i = 0; i + 2 < z.size(); ++i) {
    Beschriftung k{};
    if (std::sscanf(z[i].c_str(), " 24 %lf %lf %lf %lf", &k.x1, &k.y1, &k.x2, &k.y2) != 4) continue;
    for (size_t j = i + 1; j <= i + 2; ++j) {
      const size_t t = z[j].find('\256');
      if (z[j].rfind(" 10 ", 0) != 0 || t == std::string::npos || !Hat(z[j], "kN/m\375")) continue;
      k.text = z[j].substr(t + 1, z[j].size() - t - 2);
      if (k.x1 > k.x2) std::swap(k.x1, k.x2);
      if (k.y1 > k.y2) std::swap(k.y1, k.y2);
      b.push_back(k);
    }
  }
  return b;
}

// The example wall with a berm and two area loads, each running over two
// terrain segments (crest and slope of the berm, berm and final slope): each
// load is labelled once, and no two label boxes overlap.
TEST_F(System, LastbeschriftungenUeberdeckenSichNicht) {
  Beispiel();
  Mit_Bermen_Und_Lasten(p);
  const std::vector<Beschriftung> b = Flaechenlast_Beschriftungen(Plot_Teil(Liste()));
  ASSERT_GE(b.size(), 2u);
  EXPECT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].text, "10.00 kN/m\375");
  EXPECT_EQ(b[1].text, "5.00 kN/m\375");
  for (size_t i = 0; i < b.size(); ++i)
    for (size_t j = i + 1; j < b.size(); ++j)
      EXPECT_TRUE(b[i].x2 <= b[j].x1 || b[j].x2 <= b[i].x1 || b[i].y2 <= b[j].y1 || b[j].y2 <= b[i].y1)
          << zktest::visible(b[i].text) << " / " << zktest::visible(b[j].text);
}

// The paper rectangles (list centimetres) of the level and water marks: the
// values ("+250", records 3 and, written left of a triangle, 10 right-aligned)
// at a width of 0.85 of their height a character (the rendered digits take
// about 0.78), the triangles (record 18 with three corners) and the short
// bars under a water mark (lines of at most 0.33 cm).
struct Rechteck {
  double x0, y0, x1, y1;
  std::string was;
};
std::vector<Rechteck> Marken_Rechtecke(const std::string& plot, std::vector<Rechteck>* symbole) {
  std::vector<Rechteck> texte;
  double h = 0.0;
  size_t a = 0;
  for (size_t e; a < plot.size(); a = e + 1) {
    e = plot.find('\n', a);
    if (e == std::string::npos) e = plot.size();
    const std::string z = plot.substr(a, e - a);
    double x, y, x2, y2, x3, y3;
    int code;
    const size_t t = z.find('\256');
    const std::string text = t == std::string::npos ? "" : z.substr(t + 1, z.size() - t - 2);
    const bool kote = text.size() > 1 && (text[0] == '+' || text[0] == '-') &&
                      text.find_first_not_of("0123456789", 1) == std::string::npos;
    if (std::sscanf(z.c_str(), " 13 %lf", &x) == 1 && z.rfind(" 13 ", 0) == 0) h = x;
    if (kote && std::sscanf(z.c_str(), " 3 %lf %lf", &x, &y) == 2 && z.rfind(" 3 ", 0) == 0)
      texte.push_back({x, y, x + 0.85 * h * text.size(), y + h, text});
    if (kote && std::sscanf(z.c_str(), " 10 %lf %lf %lf %lf %d", &x, &y, &x2, &y2, &code) == 5 && z.rfind(" 10 ", 0) == 0)
      texte.push_back({x - 0.85 * h * text.size(), y, x, y + h, text});
    if (std::sscanf(z.c_str(), " 18 3 %lf %lf %lf %lf %lf %lf", &x, &y, &x2, &y2, &x3, &y3) == 6)
      symbole->push_back({std::min({x, x2, x3}), std::min({y, y2, y3}), std::max({x, x2, x3}), std::max({y, y2, y3}),
                          "triangle"});
    if (std::sscanf(z.c_str(), " 1 %lf %lf %lf %lf", &x, &y, &x2, &y2) == 4 && y == y2 && std::fabs(x2 - x) <= 0.33)
      symbole->push_back({std::min(x, x2), y, std::max(x, x2), y, "bar"});
  }
  return texte;
}
bool Decken(const Rechteck& a, const Rechteck& b) { return a.x1 > b.x0 && b.x1 > a.x0 && a.y1 >= b.y0 && b.y1 >= a.y0; }

// The example as its script leaves it (a berm, a layer boundary at 250, the
// water behind the wall at 200, plot 1:100): the water mark "+200" and the
// level "+250" stand half a centimetre apart, so the level's value goes left
// of its triangle. No value covers another value, a triangle or a water bar.
TEST_F(System, HoehenmarkenUeberdeckenSichNicht) {
  FILE* f = std::fopen(ZK_FIXTURES "/frame/wand1_nach_skript_00.INP", "rb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Read_Projekt_INP(f, &p), 0);
  std::fclose(f);
  const std::string liste = Liste();
  EXPECT_EQ(Massstab(liste), 100);
  std::vector<Rechteck> symbole;
  const std::vector<Rechteck> texte = Marken_Rechtecke(Plot_Teil(liste), &symbole);
  std::vector<std::string> namen;
  for (const Rechteck& r : texte) namen.push_back(zktest::visible(r.was));
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{"+0", "+100", "+200", "+250", "+320", "+360"}));
  for (size_t i = 0; i < texte.size(); ++i) {
    for (size_t j = i + 1; j < texte.size(); ++j)
      EXPECT_FALSE(Decken(texte[i], texte[j])) << zktest::visible(texte[i].was) << " / " << zktest::visible(texte[j].was);
    for (const Rechteck& s : symbole)
      EXPECT_FALSE(Decken(texte[i], s)) << zktest::visible(texte[i].was) << " / " << s.was << " at " << s.x0 << " " << s.y0;
  }
}

// With inclined slip planes the wedge line is drawn from the heel end's top
// (390, 50) at 45 + phi/2 = 60 degrees (phi 30, level terrain) up to the
// crown level 360, which it reaches at y = 390 - 310 / tan 60 = 211.02, just
// behind the stem's back corner (200): one more line, at 1:40.
TEST_F(System, GeneigteGleitflaeche) {
  Beispiel();
  const std::string ohne = Plot_Teil(Liste());
  p.Gleitflaechen_Aussen = 1;
  const std::string mit = Plot_Teil(Liste());
  EXPECT_EQ(Anzahl(ohne, "\n 1  ") + 1, Anzahl(mit, "\n 1  "));
  char linie[100];
  std::snprintf(linie, sizeof linie, "\n 1  %lf %lf %lf %lf\n", (390 - 310 / std::tan(PI_3)) / 40, 9.0, 9.75, 1.25);
  EXPECT_TRUE(Hat(mit, linie)) << linie;
  EXPECT_FALSE(Hat(ohne, linie));
}

TEST_F(System, DateiNichtAnlegbar) {
  Init_Projekt(&p);
  zktest::Recorded_Screens screens;
  Set_Project_Prefix((dir + "/fehlt/WAND1").c_str());
  EXPECT_EQ(Show_System_Listing(&p, 1), 1);
  EXPECT_EQ(screens.last_status(), "Fehler! Druckdatei " + dir + "/fehlt/WAND1_sys.oli kann nicht angelegt werden");
}

}  // namespace
