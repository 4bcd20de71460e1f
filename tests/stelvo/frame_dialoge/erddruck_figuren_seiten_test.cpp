// Earth-pressure figures printed and in the list viewer: each diagram
// readable at its own size with no text touching another, the list going on
// below the figures, and tables and figures shown in the viewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/widgets/oli_view.h"
#include "platform/window/zelkwin.h"
#include "stelvo/frame/erddruck_figuren_fixture.h"
#include "stelvo/frame/erddruck_tabellen.h"
#include "tests/support/scratch_file.h"
#include "tests/support/headless_screen.h"
#include "tests/support/pdf_tools.h"

namespace {

using namespace erddruck_figuren_test;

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
  const zktest::Scratch_Dir ordner;
  const std::string& dir = ordner.path();
  ::setenv("ZK_OLI_SYMBOLS", (std::string(ZK_SOURCE_DIR) + "/data/program/symbols").c_str(), 1);
  const std::string list = dir + "/erddruck.oli", base = dir + "/WAND1";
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
  const zktest::Scratch_Dir ordner;
  const std::string& dir = ordner.path();
  const std::string list = dir + "/erddruck.oli";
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
}

}  // namespace
