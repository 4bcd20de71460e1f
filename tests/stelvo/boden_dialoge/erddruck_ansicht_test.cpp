// The earth-pressure lists in the list viewer (headless), each page saved
// as a PNG in the build tree's "boden-screens": a diagram and a report.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/widgets/oli_view.h"
#include "platform/window/headless.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_notes.h"
#include "support/headless_screen.h"
#include "tests/stelvo/boden/erddruck_diagramm_fixture.h"
#include "tests/stelvo/boden/erddruck_herleitung_fixture.h"

namespace {

using bodentest::Bodengewicht;
using bodentest::Diagramm;
using bodentest::Herleitung;
using bodentest::Profil;
using bodentest::Verteilung;

// Runs the whole path from result records to pixels: the fixture's records are plotted into a list
// file, the file is parsed once on its own, then the viewer draws it and the picture is checked
// for content.
TEST_F(Diagramm, DiagramIsShownInTheListViewer) {
  // Passive pressure with a kink, a jump and a governing minimum on the left;
  // a net pressure changing sign with circled signs on the right of a second
  // axis; the level marks of a two-layer profile with water.
  Erddruck_Ergebnis &r = Neu(0, 0);
  // Three sections on the left and none on the right, matching the three rows written below.
  Init_Erddruck_Ergebnis(&r, 3, 0);
  // Each row is top level, bottom level, pressure at the top, pressure at the bottom. The kink is
  // at 1.5, where both rows give 30 but the slope drops from 20 to 10 per unit of depth; the jump
  // is at 3, from 45 to 60.
  const double werte[3][4] = {{0, 1.5, 0, 30}, {1.5, 3, 30, 45}, {3, 5, 60, 80}};
  for (int i = 0; i < 3; ++i) {
    Erddruck_Abschnitt &a = r.abschnitte_links[i];
    a.z_oben = werte[i][0], a.z_unten = werte[i][1], a.e_h_oben = werte[i][2], a.e_h_unten = werte[i][3];
  }
  r.abschnitte_links[0].mindesterddruck = 1;
  std::snprintf(r.symbol_links, sizeof r.symbol_links, "%s", "e");
  std::snprintf(r.index_links, sizeof r.index_links, "%s", "ph");
  Erddruck_Ergebnis &s = Neu(0, 0);
  Init_Erddruck_Ergebnis(&s, 0, 2);
  s.abschnitte_rechts[0].z_oben = 0, s.abschnitte_rechts[0].z_unten = 3;
  // Linear from -10 to 20 over a depth of 3, so the sign changes at depth 1, inside the section
  // and not at its edge.
  s.abschnitte_rechts[0].e_h_oben = -10, s.abschnitte_rechts[0].e_h_unten = 20;
  s.abschnitte_rechts[1].z_oben = 3, s.abschnitte_rechts[1].z_unten = 5;
  s.abschnitte_rechts[1].e_h_oben = 20, s.abschnitte_rechts[1].e_h_unten = 25;
  s.vorzeichen = 2;
  std::snprintf(s.symbol_rechts, sizeof s.symbol_rechts, "%s", "e");
  std::snprintf(s.index_rechts, sizeof s.index_rechts, "%s", "net");
  Profil pr;
  einst.bildbreite = 14;
  einst.bildhoehe = 9;

  zktest::open_headless_screen();
  // mkdtemp overwrites the six X in place, so this must be a writable array and not a pointer to a
  // literal.
  char dir[] = "/tmp/erddruck_diagrammXXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string list = std::string(dir) + "/diagramm.oli";
  FILE *f = std::fopen(list.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  Oli_Text(f, "%s", "Erddruck vor der Wand");
  EXPECT_EQ(Plot_Erddruck_Diagramm(f, einst, &pr.p, n(), rec.data()), 0);
  // Closing flushes the buffered text; the list is read back by path next and could otherwise be
  // cut short.
  std::fclose(f);
  const oliview::Document doc = oliview::read_list(list, "");
  ASSERT_TRUE(doc.readable);
  const std::string png = zktest::screenshot_path("boden-screens", "erddruck_diagramm.png");
  std::string error;
  // The steps are queued before the viewer starts: it takes the picture first, then Esc ends the
  // viewer so that the call below returns.
  ASSERT_TRUE(zw::load_script_text("screenshot \"" + png + "\"\nkey Esc\n", &error)) << error;
  EXPECT_EQ(Quick_OLI_View("", list.c_str()), 0);
  // A missing or nearly blank picture fails here, even if the viewer returned 0.
  EXPECT_GT(zktest::dark_pixels(png), 2000u);
  std::filesystem::remove_all(dir);
  zktest::close_headless_screen();
}

TEST_F(Herleitung, ReportIsShownInTheListViewer) {
  zktest::open_headless_screen();
  char dir[] = "/tmp/herleitung_viewXXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string list = std::string(dir) + "/herleitung.oli";
  FILE *s = std::fopen(list.c_str(), "wb");
  ASSERT_NE(s, nullptr);
  Verteilung v;
  Bodengewicht(v);
  // Marks the third section as governed by the minimum pressure, so v needs at least three
  // sections from the call above.
  v.a[2].mindesterddruck = 1;
  profil.aktivanteil = 1.0;
  Print_Erddruck_Herleitung(s, 'a', &profil, &vorgaben, v.n(), v.a.data(), 0, 0, nullptr, HERLEITUNG_BODENGEWICHT,
                            0x40000000, 0x2);
  // Appends to the same stream after the derivation, so it has to run before the file is closed.
  Oli_Literature_Print(s);
  std::fclose(s);
  const oliview::Document doc = oliview::read_list(list, "");
  ASSERT_TRUE(doc.readable);
  const std::string png = zktest::screenshot_path("boden-screens", "herleitung.png");
  std::string error;
  ASSERT_TRUE(zw::load_script_text("screenshot \"" + png + "\"\nkey Esc\n", &error)) << error;
  EXPECT_EQ(Quick_OLI_View("", list.c_str()), 0);
  EXPECT_GT(zktest::dark_pixels(png), 1000u);
  std::filesystem::remove_all(dir);
  zktest::close_headless_screen();
}

}  // namespace
