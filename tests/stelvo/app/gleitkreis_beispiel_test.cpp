// End to end: the slope-failure check of the example wall, prepared from its
// project and searched as the external-stability list runs it; the list
// section is pinned by a golden file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "bench/gleitkreis_beispielwand.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/gleitkreis_suche.h"
#include "tests/support/golden.h"
#include "tests/support/headless_screen.h"
#include "tests/support/scratch_file.h"
#include "support/core_screens.h"

namespace {

TEST(GleitkreisBeispiel, ExampleWallSlopeFailureCheck) {
  zktest::open_headless_screen();
  Oli_Reset_Writer_State();  // headings numbered from the start
  Oli_Graf_Reset_State();
  const zktest::Scratch_Dir scratch("gleitkreis");
  const std::string& dir = scratch.path();
  WSM_Projekt* p = gleitkreis_bench::Beispielwand_Laden(ZK_SOURCE_DIR, dir + "/WAND1");
  ASSERT_NE(p, nullptr);
  zktest::Scratch_File datei;
  EXPECT_GE(Calc_Gleitkreise(datei.fp, 1, 2, &p->Gleitkreis_Lauf), -1);
  const std::string liste = datei.contents();
  for (const char* teil : {"#SHOWGRAFIC\n", "Rechenwerte der Lamellen aus Eigenlast", "Maßgebende Gleitkreise"})
    EXPECT_NE(liste.find(teil), std::string::npos) << teil;
  // A grid centre without a circle ("n.e." in the radius column) shows no
  // ratio beside it.
  int ohne_kreis = 0;
  for (size_t at = liste.find("n.e."); at != std::string::npos; at = liste.find("n.e.", at + 1)) {
    const std::string rest = liste.substr(at + 4, liste.find('\n', at) - at - 4);
    EXPECT_EQ(rest.find_first_of("0123456789"), std::string::npos) << rest;
    ++ohne_kreis;
  }
  EXPECT_GT(ohne_kreis, 0);
  EXPECT_GOLDEN_IN("wall", "gleitkreis_wand1.oli", liste);
  gleitkreis_bench::Beispielwand_Freigeben(p);
  zktest::close_headless_screen();
}

}  // namespace
