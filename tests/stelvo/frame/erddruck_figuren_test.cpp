// Earth-pressure figures: the scale of an ordinate diagram, its drawn
// width, and the strip that moves to the right column and to a new page
// when many load cases do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/widgets/oli_view.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/alloc.h"
#include "stelvo/frame/erddruck_tabellen.h"
#include "stelvo/frame/erddruck_figuren.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "tests/stelvo/wall/test_projekt.h"
#include "tests/support/golden.h"
#include "tests/support/headless_screen.h"
#include "tests/support/pdf_tools.h"

namespace {

TEST(ErddruckFiguren, OrdinateScale) {
  struct Case {
    std::vector<double> values;
    double top, bottom, scale;
    std::vector<double> after;  // the values afterwards
  };
  const Case cases[] = {
      {{0, 10, 22}, 400, 0, 4.98 / 22, {0, 10, 22}},
      {{-5, 15}, 400, 0, 4.98 / 20, {-5, 15}},        // the span includes both signs
      {{5, 15}, 400, 0, 4.98 / 15, {5, 15}},          // and 0
      {{-8, -8, -8}, 400, 0, 4.98 / 8, {0, -8, 0}},   // equal and negative: from -8 to 0
      {{3, 3}, 400, 0, 4.98 / 3, {0, 0}},
      {{0, 0}, 400, 0, 1.0, {0, 0}},                  // no span
      {{1, 2}, 10.0, 10.05, 0.0, {1, 2}},             // depth range below 0.1
      {{1}, 400, 0, 0.0, {1}},                        // a single value
      {std::vector<double>(501, 1.0), 400, 0, 0.0, std::vector<double>(501, 1.0)},
  };
  for (const Case& c : cases) {
    std::vector<double> v = c.values;
    EXPECT_NEAR(Ordinate_Scale(v, c.top, c.bottom), c.scale, 1e-12) << c.values.size();
    EXPECT_EQ(v, c.after);
  }
  // The diagram's own scale is its width over the span.
  EXPECT_NEAR(Draw_Ordinate_Figure({400, 200, 0}, {0, 10, 22}, 1.0, 6.5, 0, 400, "x", 1), 5.5 / 22, 1e-12);
  EXPECT_EQ(Draw_Ordinate_Figure({400, 200}, {0, 10}, 1.0, 1.005, 0, 400, "x", 1), 0.0);
}

class Figuren : public ::testing::Test {
 protected:
  Test_Projekt p;
  Erddruck_Lastfaelle set{};
  void SetUp() override {
    Oli_Reset_Writer_State();
    Oli_Graf_Reset_State();
    Set_Figure_Placement(0);
    p->Ausgabe_Ergebnisse = 0x3;
    p->Erddruck_Einstellungen_Arbeit.z_fuss = 4.0;
  }
  void TearDown() override { Free_Erddruck_Lastfaelle(&set); }
  // n earth-side cases, each a triangle 0 .. 4 m with e_h growing with k.
  void Erdseite(int n) {
    Create_Erddruck_Lastfaelle_Seite(&set, 1, n);
    for (int k = 0; k < n; ++k) {
      auto* a = static_cast<Erddruck_Abschnitt*>(Alloc_Block(nullptr, sizeof(Erddruck_Abschnitt), 1));
      Init_Erddruck_Abschnitte(1, a);
      a->z_oben = 0.0, a->z_unten = 4.0, a->e_h_oben = 0.0, a->e_h_unten = 10.0 * (k + 1);
      set.abschnitte_erde[k] = a;
      set.anzahl_abschnitte_erde[k] = 1;
      std::snprintf(set.namen_erde[k], ERDDRUCK_LASTFALL_NAME, "Fall %d", k + 1);
    }
  }
  static size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(Figuren, FewCasesFitOneBlock) {
  Erdseite(2);
  const std::string out = zktest::capture([&](FILE* f) { Draw_Earth_Pressure_Figures(f, p.get(), &set, 1); });
  EXPECT_EQ(Count(out, "#SHOWGRAFIC"), 1u) << out;
  EXPECT_EQ(Count(out, "#NEWPAGE"), 0u);
  EXPECT_EQ(Figure_Placement(), 0);
  // Both diagrams are named with their side, the value scale of the larger
  // one reaches 20, and each peak (the triangles' 10 and 20 kN/m2 at 4 m)
  // carries its value. The wall sketch has its title. No line runs across
  // the whole strip (0 to 18 cm) through the titles and depth values.
  EXPECT_NE(out.find("\xAE" "Fall 1 (erdseitig)\xAF"), std::string::npos);
  EXPECT_NE(out.find("\xAE" "Fall 2 (erdseitig)\xAF"), std::string::npos);
  EXPECT_NE(out.find("\xAE" "20\xAF"), std::string::npos) << out;
  EXPECT_EQ(Count(out, "\xAE" "10.00\xAF"), 1u);
  EXPECT_EQ(Count(out, "\xAE" "20.00\xAF"), 1u);
  EXPECT_EQ(Count(out, "\xAE" "Wand und Bodenk\x94rper\xAF"), 1u);
  for (size_t at = out.find("\n 1  "); at != std::string::npos; at = out.find("\n 1  ", at + 1)) {
    double a = 0, b = 0, c = 0, d = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + at, "\n 1  %lf %lf %lf %lf", &a, &b, &c, &d), 4);
    EXPECT_FALSE(std::fabs(b - d) > 17.9) << out.substr(at, 60);
  }
  // Every text of the turned strips reads upright on the page: its
  // direction record (14) holds 0 degrees.
  size_t texte = 0;
  for (size_t at = out.find("\n 14 "); at != std::string::npos; at = out.find("\n 14 ", at + 1), ++texte)
    EXPECT_NEAR(std::fmod(std::strtod(out.c_str() + at + 5, nullptr) + 360.0, 360.0), 0.0, 1e-6)
        << out.substr(at, 60);
  EXPECT_GE(texte, 3u);
  // Each diagram: its title with the units, its depths 0.00 and 4.00 m.
  EXPECT_EQ(Count(out, "\xAE" "e [kN/m\xFD], z [m]\xAF"), 2u) << out;
  EXPECT_EQ(Count(out, "\xAE" "0.00\xAF"), 2u);
  EXPECT_EQ(Count(out, "\xAE" "4.00\xAF"), 2u);
  // One value axis a diagram, left of the depth range on the page (the
  // strip's ordinate 6.7 + 0.3 is the page's abscissa -7), each over its own
  // diagram only; the title of each stands above its axis and below the
  // next diagram, inside the block (19.4 cm long).
  std::vector<std::pair<double, double>> achsen;
  std::vector<double> titel;
  for (size_t at = out.find("\n 1  -7.000000 "); at != std::string::npos; at = out.find("\n 1  -7.000000 ", at + 1)) {
    double y0 = 0, x1 = 0, y1 = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + at, "\n 1  -7.000000 %lf %lf %lf", &y0, &x1, &y1), 3);
    if (x1 == -7.0 && y1 - y0 > 0.5) achsen.emplace_back(y0, y1);
  }
  for (size_t at = out.find("\xAE" "Fall "); at != std::string::npos; at = out.find("\xAE" "Fall ", at + 1)) {
    const size_t zeile = out.rfind("\n 10 ", at);
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + zeile, "\n 10 %lf %lf", &x, &y), 2);
    titel.push_back(y);
  }
  ASSERT_EQ(achsen.size(), 2u) << out;
  ASSERT_EQ(titel.size(), 2u);
  EXPECT_LT(achsen[0].second + 0.1, achsen[1].first);  // apart
  EXPECT_GT(titel[0], achsen[0].second);
  EXPECT_LT(titel[0] + 0.3, achsen[1].first);
  EXPECT_GT(titel[1], achsen[1].second);
  EXPECT_LT(titel[1] + 0.3, 19.4);
  // Without the output bits only the wall is drawn.
  p->Ausgabe_Ergebnisse = 0;
  const std::string bare = zktest::capture([&](FILE* f) { Draw_Earth_Pressure_Figures(f, p.get(), &set, 1); });
  EXPECT_EQ(bare.find("Fall 1"), std::string::npos);
  EXPECT_EQ(Count(bare, "#SHOWGRAFIC"), 1u);
}

// The figure "Wand und Bodenk\x94rper" draws the soil body in both lists: the
// backfill above the heel is a polygon of the soil's pattern (2) before
// the wall's (19), for the design's figures as for the external
// stability's.
TEST_F(Figuren, TheWallFigureDrawsTheSoilBody) {
  Erdseite(1);
  for (int aussen : {1, 0}) {
    Set_Figure_Placement(0);
    const std::string out =
        zktest::capture([&](FILE* f) { Draw_Earth_Pressure_Figures(f, p.get(), &set, aussen); });
    const size_t boden = out.find(" 20  2\n"), wand = out.find(" 20  19\n");
    ASSERT_NE(wand, std::string::npos) << aussen;
    EXPECT_LT(boden, wand) << aussen;
  }
}

// A peak that is a plateau (the water's pressure, constant below its
// depth) carries its value once, at its first point; a negative one too.
TEST_F(Figuren, APlateauPeakCarriesItsValueOnce) {
  Oli_Graf_Captions leer{};
  const std::string out = zktest::capture([&](FILE* f) {
    Oli_Graf_Open(f, 0.0, 0.0, 19.4, 8.0, 1.0, 0.0, &leer);
    Draw_Ordinate_Figure({400, 300, 200, 0}, {0, -10, -10, -10}, 1.0, 6.0, 0, 400, "Wasser", 0);
    std::fputs(" -1\n", f);
  });
  EXPECT_EQ(Count(out, "\xAE" "-10.00\xAF"), 1u) << out;
}

TEST_F(Figuren, ManyCasesMoveToTheRightColumnThenToANewPage) {
  // The last case spans 5 cm, the k-th 5k/n cm but at least 2.5 cm, plus
  // 2 cm gaps: twelve cases need about 63 cm of strip after the wall, two
  // columns of a page and both of another.
  Erdseite(12);
  const std::string out = zktest::capture([&](FILE* f) { Draw_Earth_Pressure_Figures(f, p.get(), &set, 1); });
  EXPECT_GE(Count(out, "#SHOWGRAFIC"), 3u) << out;
  EXPECT_EQ(Count(out, "#NEWPAGE"), 2u);
  const size_t right = out.find("#ZMARGINS 1 10.2");
  EXPECT_NE(right, std::string::npos) << out;
  EXPECT_LT(right, out.find("#NEWPAGE"));
  for (int k = 1; k <= 12; ++k)
    EXPECT_NE(out.find("\xAE" "Fall " + std::to_string(k) + " (erdseitig)\xAF"), std::string::npos) << k;
}

// A 6 m wall's earth side as the external stability has it: the soil's own
// weight up to 22.2 kN/m2, a surcharge with a peak, a strip load of only
// 1.12 kN/m2 from 2 to 5.5 m and the water's excess pressure down to -10.
// Printed, each diagram is readable at its own size: the strip's is at
// least 2.5 cm wide (its title stands that and the 2 cm between diagrams,
// at 0.85 in the right column, above the surcharge's), and no text on the
// page touches another (the font boxes' leading, a fifth of their height
// above and below, left aside): the ticks of the small diagram take a
// coarser step instead of 0.0 / 0.5 / 1.0 piled up, and the water's -10.00
// stands apart from the depth 2.00 below it.
TEST_F(Figuren, EachDiagramIsReadableAtItsOwnSizeAndNoTextTouchesAnother) {
  struct Abschnitt {
    double z_oben, z_unten, e_oben, e_unten;
  };
  const struct {
    const char* name;
    std::vector<Abschnitt> abschnitte;
  } faelle[] = {
      {"Eigengewicht", {{0, 2, 0, 11.1}, {2, 5.5, 11.1, 20.9}, {5.5, 6, 20.9, 22.2}}},
      {"\x9A" "berlagerung", {{0, 1, 1.0, 6.82}, {1, 2, 6.82, 2.5}, {2, 5.5, 2.5, 12.0}, {5.5, 6, 12.0, 13.32}}},
      {"Streifen", {{0, 2, 0, 1.12}, {2, 5.5, 1.12, 1.12}, {5.5, 6, 1.12, 0}}},
      {"Wasser\x81" "berdruck", {{0, 1, 0, 0}, {1, 2, 0, -10}, {2, 5.5, -10, -10}, {5.5, 6, -10, -10}}},
  };
  Create_Erddruck_Lastfaelle_Seite(&set, 1, 4);
  for (int k = 0; k < 4; ++k) {
    const auto& f = faelle[k];
    const int m = static_cast<int>(f.abschnitte.size());
    auto* a = static_cast<Erddruck_Abschnitt*>(Alloc_Block(nullptr, static_cast<int>(sizeof(Erddruck_Abschnitt)) * m, 1));
    Init_Erddruck_Abschnitte(m, a);
    for (int i = 0; i < m; ++i)
      a[i].z_oben = f.abschnitte[i].z_oben, a[i].z_unten = f.abschnitte[i].z_unten,
      a[i].e_h_oben = f.abschnitte[i].e_oben, a[i].e_h_unten = f.abschnitte[i].e_unten;
    set.abschnitte_erde[k] = a;
    set.anzahl_abschnitte_erde[k] = m;
    std::snprintf(set.namen_erde[k], ERDDRUCK_LASTFALL_NAME, "%s", f.name);
  }
  p->Erddruck_Einstellungen_Arbeit.z_fuss = 6.0;
  char dir[] = "/tmp/ep_readableXXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  ::setenv("ZK_OLI_SYMBOLS", (std::string(ZK_SOURCE_DIR) + "/data/program/symbols").c_str(), 1);
  const std::string list = std::string(dir) + "/erddruck.oli", base = std::string(dir) + "/WAND1";
  FILE* s = std::fopen(list.c_str(), "wb");
  ASSERT_NE(s, nullptr);
  Draw_Earth_Pressure_Figures(s, p.get(), &set, 1);
  Oli_Graf_Stream_Closed(s);
  Oli_Text(s, "Folgetext");
  std::fclose(s);
  ASSERT_EQ(Quick_OLI_Print(base.c_str(), list.c_str()), 0);
  const std::string pdf = base + "_erddruck.pdf";
  const int seiten = zktest::pdf_pages(pdf);
  ASSERT_GE(seiten, 1);
  std::vector<std::vector<zktest::PdfWord>> woerter;
  for (int k = 1; k <= seiten; ++k) woerter.push_back(zktest::pdf_words(pdf, k));
  ::unsetenv("ZK_OLI_SYMBOLS");
  std::filesystem::remove_all(dir);
  // The strip's diagram follows the surcharge's up its column: their
  // titles stand the strip's width and the gap apart.
  bool beide = false;
  for (const auto& w : woerter) {
    const zktest::PdfWord* streifen = nullptr;
    const zktest::PdfWord* davor = nullptr;
    for (const zktest::PdfWord& a : w)
      if (a.text == "Streifen") streifen = &a;
    for (const zktest::PdfWord& a : w)
      if (streifen && a.text == "\xC3\x9C" "berlagerung" && std::fabs(a.x0 - streifen->x0) < 2.0) davor = &a;
    if (streifen && davor) {
      beide = true;
      const double massstab = streifen->x0 > 250.0 ? 0.85 : 1.0;  // the right column's
      EXPECT_GE(davor->y0 - streifen->y0, (2.5 + 2.0) * massstab / 2.54 * 72.0 - 0.5);
    }
    for (size_t i = 0; i < w.size(); ++i)
      for (size_t j = i + 1; j < w.size(); ++j) {
        const zktest::PdfWord &a = w[i], &b = w[j];
        const double ra = 0.2 * (a.y1 - a.y0), rb = 0.2 * (b.y1 - b.y0);
        const bool touching = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 + ra < b.y1 - rb && b.y0 + rb < a.y1 - ra;
        EXPECT_FALSE(touching) << a.text << " (" << a.x0 << ", " << a.y0 << ") and " << b.text << " (" << b.x0
                               << ", " << b.y0 << ")";
      }
  }
  EXPECT_TRUE(beide);
  // The list goes on below the figures of its last page, whose right
  // column holds the last diagram: below both columns (the page's foot
  // line left aside).
  const std::vector<zktest::PdfWord>& letzte = woerter.back();
  const auto folge = std::find_if(letzte.begin(), letzte.end(), [](const zktest::PdfWord& w) { return w.text == "Folgetext"; });
  ASSERT_NE(folge, letzte.end());
  for (const zktest::PdfWord& w : letzte) {
    if (&w == &*folge || w.y1 >= 780.0) continue;
    EXPECT_LT(w.y1, folge->y0 + 1.0) << w.text << " " << w.y0;
  }
}

// Tables and figures of three earth-side cases and a passive air side in the
// list viewer; the page is saved as a PNG to be looked at.
TEST_F(Figuren, TablesAndFiguresInTheViewer) {
  Erdseite(3);
  Create_Erddruck_Lastfaelle_Seite(&set, 0, 1);
  auto* a = static_cast<Erddruck_Abschnitt*>(Alloc_Block(nullptr, sizeof(Erddruck_Abschnitt), 1));
  Init_Erddruck_Abschnitte(1, a);
  a->z_oben = 3.0, a->z_unten = 4.0, a->e_h_oben = -5.0, a->e_h_unten = -25.0;
  set.abschnitte_luft[0] = a;
  set.anzahl_abschnitte_luft[0] = 1;
  std::snprintf(set.namen_luft[0], ERDDRUCK_LASTFALL_NAME, "passiv");
  zktest::open_headless_screen();
  char dir[] = "/tmp/ep_figuresXXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string list = std::string(dir) + "/erddruck.oli";
  FILE* s = std::fopen(list.c_str(), "wb");
  ASSERT_NE(s, nullptr);
  Oli_Init_Headings(3, 2, 1);
  // The figures first, so that the screenshot of the first page shows them.
  Draw_Earth_Pressure_Figures(s, p.get(), &set, 1);
  Print_Earth_Pressure_Tables(s, p.get(), &set, 1);
  Oli_Graf_Stream_Closed(s);
  std::fclose(s);
  const oliview::Document doc = oliview::read_list(list, "");
  EXPECT_TRUE(doc.readable);
  const std::string png = zktest::screenshot_path("frame-screens", "earth_pressure_figures.png");
  std::string error;
  ASSERT_TRUE(zw::load_script_text("screenshot \"" + png + "\"\nkey Esc\n", &error)) << error;
  EXPECT_EQ(Quick_OLI_View("", list.c_str()), 0);
  EXPECT_GT(zktest::dark_pixels(png), 1000u);
  zktest::close_headless_screen();
  std::filesystem::remove_all(dir);
}

}  // namespace
