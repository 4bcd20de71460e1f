// The operations the load-structure editor installs for the hand-over.
#include "stelvo/loadeditor/load_structure_module.h"

#include <gtest/gtest.h>

#include "load_test_support.h"
#include "stelvo/loadeditor/load_section.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/zelkextr/check_module.h"
#include "support/headless_screen.h"

TEST(LoadStructureModule, InstalledOperationsReadFlattenWriteAndFree) {
  zktest::open_headless_screen();
  loadtest::Reset_Load_Structure();
  const Load_Structure_Ops* previous = Get_Load_Structure_Module();
  Install_Load_Structure_Module();
  const Load_Structure_Ops* ops = Get_Load_Structure_Module();
  ASSERT_NE(ops->read_einwirk, nullptr);
  ASSERT_NE(ops->build_flat_tables, nullptr);
  ASSERT_NE(ops->write_einwirk, nullptr);
  ASSERT_NE(ops->free_structure, nullptr);

  FILE* f = loadtest::Stream_Of(loadtest::Read_Fixture("handover_layout.txt"));
  EXPECT_EQ(ops->read_einwirk(f), 1);
  std::fclose(f);
  ops->build_flat_tables(0);
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  EXPECT_EQ(t->n_actions, 2);
  EXPECT_EQ(t->n_folders, 1);
  EXPECT_EQ(t->n_cases, 3);
  EXPECT_EQ(t->n_imperfections, 2);
  EXPECT_EQ(t->cases[2].group_code, 11);  // in the alternative folder

  f = std::tmpfile();
  EXPECT_EQ(ops->write_einwirk(f), 1);
  EXPECT_NE(loadtest::Stream_Bytes(f).find("\xAE" "Verkehr rechts          \xAF"), std::string::npos);
  std::fclose(f);
  ops->free_structure();
  EXPECT_EQ(Get_Load_Structure()->lastfaelle.count, 0);

  Install_Load_Structure_Module(previous);
  Init_Flat_Einwirkungen(0);
  Init_Flat_Lastfallordner(0);
  Init_Flat_Lastfaelle(0);
  Init_Flat_Imperfektionen(0);
  zktest::close_headless_screen();
}
