// The internal-stability list of the example wall shown by the interactive
// run in the list viewer; a screenshot of its first page.
#include <gtest/gtest.h>

#include <string>

#include "stelvo/frame/innere_liste_fixture.h"
#include "tests/support/frame_screens.h"
#include "tests/support/headless_screen.h"

namespace {

using InnereListe = innere_liste_test::Beispiel_Bemessung;

TEST_F(InnereListe, InteractiveRunShowsTheList) {
  Laden(3);
  p->Ausgabe_Ergebnisse = 0;
  zktest::open_headless_screen();
  const std::string png = zktest::screenshot_path("frame-screens", "internal_stability_list.png");
  zktest::load_script("screenshot \"" + png + "\"\nkey Esc\n");
  EXPECT_NE(Schreiben(1).find("1. Innere Standsicherheit"), std::string::npos);
  EXPECT_GT(zktest::dark_pixels(png), 1000u);
  zktest::close_headless_screen();
}

}  // namespace
