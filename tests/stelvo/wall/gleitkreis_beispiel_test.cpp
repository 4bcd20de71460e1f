// End to end: the slope-failure check of the example wall, prepared from its
// project and searched as the external-stability list runs it; the list
// section is pinned by a golden file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/gleitkreis_beispielwand.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/app/projekt_datei.h"
#include "stelvo/core/prefix.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/gleitkreis_suche.h"
#include "stelvo/wall/gleitkreis_vorbereitung.h"
#include "tests/support/golden.h"
#include "tests/support/headless_screen.h"
#include "tests/support/scratch_file.h"

namespace {

TEST(GleitkreisBeispiel, ExampleWallSlopeFailureCheck) {
  zktest::open_headless_screen();
  Oli_Reset_Writer_State();  // headings numbered from the start
  Oli_Graf_Reset_State();
  char vorlage[] = "/tmp/gleitkreisXXXXXX";
  const std::string dir = mkdtemp(vorlage);
  WSM_Projekt* p = new WSM_Projekt;
  std::memset(p, 0, sizeof *p);
  FILE* f = std::fopen((std::string(ZK_SOURCE_DIR) + "/examples/WAND1_00.INP").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Read_Projekt_INP(f, p), 0);
  std::fclose(f);
  Set_Project_Prefix((dir + "/WAND1").c_str());
  gleitkreis_bench::Beispielwand_Suche(p);
  Prepare_Gleitkreis_Berechnung(p);
  zktest::Scratch_File datei;
  EXPECT_GE(Calc_Gleitkreise(datei.fp, 1, 2, &p->Gleitkreis_Lauf), -1);
  const std::string liste = datei.contents();
  for (const char* teil : {"#SHOWGRAFIC\n", "Rechenwerte der Lamellen aus Eigenlast", "Maßgebende Gleitkreise"})
    EXPECT_NE(liste.find(teil), std::string::npos) << teil;
  EXPECT_GOLDEN_IN("wall", "gleitkreis_wand1.oli", liste);
  Free_Gleitkreis_Berechnung(p);
  Free_Projekt(p);
  delete p;
  std::system(("rm -rf " + dir).c_str());
  zktest::close_headless_screen();
}

}  // namespace
