// The slip-circle lists as the list viewer lays them out and shows them: a
// circle's heading on the page of its picture wherever the listing starts,
// and the picture of the listed slices on the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/widgets/oli_view.h"
#include "stelvo/lists/ioliwrt.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "tests/stelvo/wall/gleitkreis_bild_fixture.h"
#include "tests/stelvo/wall/gleitkreis_lauf_fixture.h"

namespace {

// Wherever the listing of a circle starts on a page, its heading stands on
// the page of its picture: lines of text in front of it move the heading
// down the first page line by line until it and the picture pass onto the
// second page together.
TEST_F(Gleitkreis_Lauf_Fixture, HeadingStaysWithItsPicture) {
  lauf.plot_breite = 8.5;
  int gebrochen = 0;
  for (int zeilen = 30; zeilen <= 75; ++zeilen) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < zeilen; ++i) Oli_Text(f, "Zeile %d", i + 1);
    Binden();
    Z().Erste_Auswertung = 1;
    Z().Letzter_Kreis_r = -1.0;
    Kreis_Listen(f, 0, MY, MZ, R, &komb[0]);
    const oliview::Document doc = oliview::read_list_text(Lies(f), "");
    std::fclose(f);
    const oliview::Layout lay = oliview::layout(doc);
    int kopf = -1, bild = -1;
    for (size_t s = 0; s < lay.pages.size(); ++s)
      for (const oliview::Item& it : lay.pages[s].items) {
        const bool text = it.kind == oliview::ItemKind::Text;
        if (kopf < 0 && text && oliview::plain_text(it.text).find("LK 1") != std::string::npos)
          kopf = static_cast<int>(s);
        if (bild < 0 && it.kind == oliview::ItemKind::Graphic) bild = static_cast<int>(s);
      }
    ASSERT_GE(kopf, 0) << zeilen;
    ASSERT_GE(bild, 0) << zeilen;
    EXPECT_EQ(kopf, bild) << zeilen << " lines in front";
    gebrochen += bild > 0;
  }
  // The range of lines reaches beyond the first page.
  EXPECT_GT(gebrochen, 0);
  EXPECT_LT(gebrochen, 46);
}

// The list viewer shows the picture; the page is saved for a look.
TEST_F(Bild, ShownInTheListViewer) {
  const std::string list = zktest::out_dir() + "/gleitkreis_bild.oli";
  FILE* f = std::fopen(list.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Write_Lamellen_Tabellen(f, 0, 1, 8.5), 0);
  std::fclose(f);
  oliview::Document doc = oliview::read_list(list, "");
  ASSERT_TRUE(doc.readable);
  int grafiken = 0;
  for (const auto& b : doc.blocks)
    if (b.kind == oliview::BlockKind::Graphic) {
      ++grafiken;
      EXPECT_TRUE(b.graphic.window_ok);
    }
  EXPECT_EQ(grafiken, 1);
  zktest::open_headless_screen();
  const std::string png = zktest::screenshot_path("wall-screens", "gleitkreis_bild.png");
  zktest::load_script("screenshot \"" + png + "\"\nkey Esc\n");
  EXPECT_EQ(Quick_OLI_View("", list.c_str()), 0);
  EXPECT_GT(zktest::dark_pixels(png), 1000u);
  zktest::close_headless_screen();
}

}  // namespace
