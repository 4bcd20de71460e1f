// The material safety-factor table of the list and the data-set entry of
// the option record.
#include "stelvo/design_dialoge/stbem_sicherheitsbeiwerte.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/window/sheet.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/dialogs/psc_file.h"
#include "support/golden.h"
#include "support/headless_screen.h"

// Persistent and transient 1.5 / 1.15, fatigue and earthquake 1.0 / 1.0,
// accidental 1.3 / 1.0 (EN 1992-1-1, table 2.1N, with the accidental
// concrete factor of the German annex); the expected file is written by
// hand from the table layout.
TEST(StbemSicherheitsbeiwerte, TableAsPinned) {
  const double beton[4] = {1.5, 1.0, 1.0, 1.3}, stahl[4] = {1.15, 1.0, 1.0, 1.0};
  int ergebnis = -1;
  const std::string text = zktest::capture([&](FILE* f) { ergebnis = Print_Stbem_Material_Factors(f, beton, stahl); });
  EXPECT_GE(ergebnis, 0);
  EXPECT_EQ(text, zktest::fixture("design", "materialbeiwerte.oli"));
}

// The one value line: each factor in a field of five characters, one of 10
// or more widens its column and shifts the rest.
TEST(StbemSicherheitsbeiwerte, ValueLine) {
  struct Fall {
    double c0;
    const char* zeile;
  };
  const Fall faelle[] = {
      {1.5, "      1.50  1.15       1.00  1.00       1.00  1.00       1.00  1.00  \n"},
      {10.0, "     10.00  1.15       1.00  1.00       1.00  1.00       1.00  1.00  \n"},
      {123.456, "     123.46  1.15       1.00  1.00       1.00  1.00       1.00  1.00  \n"},
  };
  for (const Fall& f : faelle) {
    const double beton[4] = {f.c0, 1.0, 1.0, 1.0}, stahl[4] = {1.15, 1.0, 1.0, 1.0};
    const std::string text = zktest::capture([&](FILE* d) { Print_Stbem_Material_Factors(d, beton, stahl); });
    const size_t ende = text.rfind("#END_OF_TEXT");
    const size_t anfang = text.rfind('\n', ende - 2) + 1;
    EXPECT_EQ(text.substr(anfang, ende - anfang), f.zeile);
    EXPECT_EQ(text.find("#SHOWTABLE"), 0u);
  }
}

// The data-set entry opens the dialog of the option record; saving there
// writes the working copy as a data set of the record kind.
TEST(StbemDatensaetze, EntryOpensTheDatasetsOfTheRecordKind) {
  char verzeichnis[] = "/tmp/stbem_saetze_XXXXXX";
  ASSERT_NE(mkdtemp(verzeichnis), nullptr);
  ::setenv("DRAM", verzeichnis, 1);
  ::setenv("QMU_CUROB_PROGRAMSTRING", "STELVO", 1);
  ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
  zktest::open_headless_screen();
  Init_Prop_Sheets();
  STBEM_DATA* r = Create_Stbem_Data();
  r->axis_dist_o = 7.5;
  Load_Stbem_Working_Copy(r, 3);
  zktest::load_script("sheet \"Bemessungsangaben für Stäbe\"\nset 5 \"Wand\"\nbutton 11\n");
  EXPECT_EQ(Edit_Stbem_Datasets(3), 0);
  EXPECT_EQ(zw::peek_step(), nullptr);
  zktest::close_headless_screen();
  const std::string pfad = std::string(verzeichnis) + "/STELVO.PSC";
  const auto eintraege = Read_PSC_Entries(pfad.c_str(), "STBEM_DATA");
  ASSERT_EQ(eintraege.size(), 1u);
  EXPECT_STREQ(eintraege[0].name, "Wand");
  Stbem_Working_Copy.w.axis_dist_o = 0.0;
  std::int32_t sk = 3;
  ASSERT_EQ(Read_PSC_Dataset(pfad.c_str(), eintraege, 0, Read_Stbem_Dataset, &sk), 1);
  EXPECT_EQ(Stbem_Working_Copy.w.axis_dist_o, 7.5);
  Free_Stbem_Data(r);
  std::remove(pfad.c_str());
  rmdir(verzeichnis);
  ::unsetenv("DRAM");
  ::unsetenv("QMU_CUROB_PROGRAMSTRING");
}
