// The wall's calculations on the example wall read through the project
// reader: its earth-pressure sets pinned by golden files, and its
// slip-circle search listing on several threads as on one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "bench/gleitkreis_beispielwand.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/wall/erddruck_innen.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "support/scratch_file.h"
#include "tests/stelvo/app/erddruck_dump.h"
#include "tests/stelvo/wall/gleitkreis_faeden.h"

namespace {

// The example wall, built and released repeatedly: the same set every time.
TEST(ErddruckAussen, ExampleWallGolden) {
  const std::string d = Example_Wall_Dump(&WSM_Projekt::Erddruck_Lastfaelle_Aussen,
                                          [](WSM_Projekt* p, Erddruck_Lastfaelle* s) { return Calc_Erddruck_Lastfaelle_Standsicherheit(p, s, 0); });
  EXPECT_GOLDEN_IN("wall", "erddruck_aussen_wand1.txt", d);
}

// The example wall, built and released repeatedly: the same set every time.
// Each fresh build clears the main screen's "input changed" flag.
TEST(ErddruckInnen, ExampleWallGolden) {
  Hauptschirm_Zustand_Global().Eingabe_Geaendert = 1;
  const std::string d = Example_Wall_Dump(&WSM_Projekt::Erddruck_Lastfaelle_Innen,
                                          [](WSM_Projekt* p, Erddruck_Lastfaelle* s) { return Calc_Erddruck_Lastfaelle_Bemessung(p, s); });
  EXPECT_EQ(0, Hauptschirm_Zustand_Global().Eingabe_Geaendert);
  EXPECT_GOLDEN_IN("wall", "erddruck_innen_wand1.txt", d);
}

TEST(GleitkreisParallel, ExampleWallSearchListsAsOnOneThread) {
  zktest::open_headless_screen();
  const zktest::Scratch_Dir scratch("gleitkreis");
  const std::string& dir = scratch.path();
  WSM_Projekt* p = gleitkreis_bench::Beispielwand_Laden(ZK_SOURCE_DIR, dir + "/WAND1");
  ASSERT_NE(p, nullptr);
  gleitkreis_test::Vergleichen(&p->Gleitkreis_Lauf, "Beispielwand");
  gleitkreis_bench::Beispielwand_Freigeben(p);
  zktest::close_headless_screen();
}

}  // namespace
