// The external-stability list of the example wall printed and shown: the
// tables go on below the earth-pressure figures on their last printed page,
// and the interactive run shows the list in the viewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/widgets/oli_view.h"
#include "platform/window/zelkwin.h"
#include "stelvo/frame/aeussere_liste_fixture.h"
#include "tests/support/beispielwand.h"
#include "tests/support/frame_screens.h"
#include "tests/support/headless_screen.h"
#include "tests/support/pdf_tools.h"

namespace {

using AeussereListe = aeussere_liste_test::Beispiel_Liste;

// The example's three earth-side figures take a page and part of the next:
// printed, the tables go on below the last figure on its page instead of
// leaving the rest of it empty, and no text of theirs stands on a figure.
TEST_F(AeussereListe, TheTablesFollowTheFiguresOnTheirLastPage) {
  ASSERT_TRUE(beispielwand::Laden(p, 2, dir));
  p->Ausgabe_Ergebnisse = 0xF;
  Oli_Init_Headings(3, 2, 1);
  ASSERT_EQ(Write_External_Stability_List(p, 1), 0);
  ::setenv("ZK_OLI_SYMBOLS", ZK_SOURCE_DIR "/data/program/symbols", 1);
  ASSERT_EQ(Quick_OLI_Print((dir + "/WAND1").c_str(), (dir + "/WAND1_ash.oli").c_str()), 0);
  ::unsetenv("ZK_OLI_SYMBOLS");
  std::string pdf;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".pdf") pdf = e.path().string();
  ASSERT_FALSE(pdf.empty());
  // The last page with a figure's title, and on it the lowest depth value
  // (the depths stand under each diagram) and the tables' first heading.
  int seite = 0;
  for (int k = 1; k <= 4; ++k)
    for (const zktest::PdfWord& w : zktest::pdf_words(pdf, k))
      if (w.text == "(erdseitig)") seite = k;
  ASSERT_GT(seite, 1);
  double tiefen = -1, tabellen = -1;
  for (const zktest::PdfWord& w : zktest::pdf_words(pdf, seite)) {
    if (w.text == "3.60" || w.text == "0.00") tiefen = std::max(tiefen, w.y1);
    if (w.text == "Erdseitige" && tabellen < 0) tabellen = w.y0;
  }
  ASSERT_GT(tiefen, 0);
  EXPECT_GT(tabellen, tiefen) << "page " << seite;
}

// The interactive run shows the list; a screenshot of its first page.
TEST_F(AeussereListe, InteractiveRunShowsTheList) {
  ASSERT_TRUE(beispielwand::Laden(p, 2, dir));
  p->Ausgabe_Ergebnisse = 0x7;
  zktest::open_headless_screen();
  const std::string png = zktest::screenshot_path("frame-screens", "external_stability_list.png");
  std::string error;
  ASSERT_TRUE(zw::load_script_text("screenshot \"" + png + "\"\nkey Esc\n", &error)) << error;
  ASSERT_EQ(Write_External_Stability_List(p, 0), 0);
  EXPECT_GT(zktest::dark_pixels(png), 1000u);
  zktest::close_headless_screen();
}

}  // namespace
