// The slip-circle search on several threads against the same search on one.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/gleitkreis_parallel.h"
#include "stelvo/wall/gleitkreis_suche.h"
#include "tests/support/scratch_file.h"

namespace gleitkreis_test {

// The list of the search and its result on `faeden` threads.
inline std::string Liste(WSM_Gleitkreis_Lauf* lauf, int faeden, int* ergebnis) {
  Set_Gleitkreis_Faeden(faeden);
  Oli_Reset_Writer_State();
  Oli_Graf_Reset_State();
  zktest::Scratch_File datei;
  *ergebnis = Calc_Gleitkreise(datei.fp, 1, 2, lauf);
  Set_Gleitkreis_Faeden(0);
  return datei.contents();
}

// The search of `lauf` on four threads and on one: the same list and result.
inline void Vergleichen(WSM_Gleitkreis_Lauf* lauf, const char* fall) {
  int eins = 0, vier = 0;
  const std::string a = Liste(lauf, 1, &eins), b = Liste(lauf, 4, &vier);
  EXPECT_NE(a.find("Maßgebende Gleitkreise"), std::string::npos) << fall;
  EXPECT_NE(a.find("Berechnete Gleitkreise"), std::string::npos) << fall;
  EXPECT_TRUE(a == b) << fall;
  EXPECT_EQ(eins, vier) << fall;
}

}  // namespace gleitkreis_test
