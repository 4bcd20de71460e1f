// The application catalogue on a fixture EXEC tree, and the sheet
// "Darstellungsoptionen" driven by script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "stelvo/nad/app_catalogue.h"
#include "stelvo/nad_dialoge/app_options.h"
#include "support/annex_fixture.h"
#include "support/core_screens.h"
#include "support/headless_screen.h"

namespace {

class AppCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::use_annex_fixture();
    ::setenv("EXEC", ZK_FIXTURES "/nad/exec", 1);
    Reset_Application_Catalogue();
  }
  void TearDown() override {
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
    ::unsetenv("EXEC");
    Reset_Application_Catalogue();
  }
  static void Running(const char* number) { ::setenv("QMU_CUROB_APPLICATION_NUMBER", number, 1); }
};

std::string Entries() {
  std::string all;
  for (int i = 0; i < App_Catalogue_Count(); ++i) {
    const App_Catalogue_Entry* e = App_Catalogue_At(i);
    all += std::to_string(e->application_number) + " " + e->name + " (" + e->service + ") " +
           std::to_string(e->block_mask) + (e->word_list ? " words" : "") + "\n";
  }
  return all;
}

}  // namespace

TEST_F(AppCatalogue, ReadsTheDefinitionFilesOfEveryProgramDirectory) {
  Running("42");
  EXPECT_EQ(Get_Current_Application(), 42);
  // Directories in case-blind order: PROGA, progb, PROGC; files without a
  // number or without "#NADS" are skipped.
  EXPECT_EQ(Entries(),
            "42 WINKEL (Wand) 5\n"
            "42 DOPPELT (Bauteil) 3\n"
            "43 PROGB (Br\x81" "cke) 10 words\n"
            "45 KLEIN (Bauteil) 1\n"
            "45 GROSS (Bauteil) 1\n");
  // 42: the first file with the number wins; mask 5 without part strings.
  EXPECT_EQ(App_Block_Mask(), 5);
  EXPECT_EQ(Show_All_NAD_Rules(), 0);
  EXPECT_EQ(Get_App_NADS_Flag(), 0);
  EXPECT_EQ(Is_NAD_Part_Shown(2, 7), 1);
  EXPECT_EQ(Is_NAD_Part_Shown(3, 0), 1);
}

TEST_F(AppCatalogue, PartStringsSwitchSections) {
  Running("43");
  Read_Application_Catalogue();
  EXPECT_EQ(App_Block_Mask(), 10);
  EXPECT_EQ(Get_App_NADS_Flag(), 1);
  struct Fall {
    int part, position, shown;
  };
  const Fall faelle[] = {{3, 0, 1}, {3, 1, 0}, {3, 2, 1}, {3, 3, 0}, {1, 0, 1}, {1, 1, 0}, {0, 0, 1}, {10, 5, 1}};
  for (const Fall& f : faelle) EXPECT_EQ(Is_NAD_Part_Shown(f.part, f.position), f.shown) << f.part << " " << f.position;
}

TEST_F(AppCatalogue, AnUnknownProgramOrNoExecShowsEverything) {
  Running("45");
  Read_Application_Catalogue();
  EXPECT_STREQ(App_Catalogue_At(3)->name, "KLEIN");
  EXPECT_EQ(Get_Current_Application(), 45);
  Reset_Application_Catalogue();
  Running("77");
  EXPECT_EQ(Get_Current_Application(), 0);
  EXPECT_EQ(App_Block_Mask(), kAppMaskAll);
  EXPECT_EQ(Show_All_NAD_Rules(), 1);
  EXPECT_EQ(Get_App_NADS_Flag(), 1);
  Reset_Application_Catalogue();
  ::unsetenv("EXEC");
  Read_Application_Catalogue();
  EXPECT_EQ(App_Catalogue_Count(), 0);
  EXPECT_EQ(Is_NAD_Part_Shown(3, 1), 1);
  ::setenv("EXEC", ZK_FIXTURES "/nad/exec", 1);
  Read_Application_Catalogue();  // tried again
  EXPECT_EQ(App_Catalogue_Count(), 5);
}

// The sheet is centred on the 860 x 635 screen: 5 entries give a height of
// 220, corners (271, 207)-(589, 426); the list starts at (281, 246), the
// bar at (281, 398).
TEST_F(AppCatalogue, DisplayOptionsSheetByScript) {
  Running("77");
  zktest::open_headless_screen();
  Init_Prop_Sheets();
  Read_Application_Catalogue();
  // "Darstellung optimieren für", then the entry 43 (index 2), then "ok".
  zktest::load_script("click 316 284\nclick 336 341\nscreenshot " +
                      zktest::screenshot_path("nad", "darstellungsoptionen.png") + "\nclick 560 405\n");
  EXPECT_EQ(Edit_Display_Options(), 1);
  EXPECT_EQ(Get_Current_Application(), 43);
  EXPECT_EQ(App_Block_Mask(), 10);
  EXPECT_EQ(Show_All_NAD_Rules(), 0);
  EXPECT_EQ(Is_NAD_Part_Shown(3, 1), 0);
  // Choices followed by "abbrechen" keep mask, number and the switch.
  zktest::load_script("click 316 266\nclick 290 405\n");
  EXPECT_EQ(Edit_Display_Options(), 0);
  EXPECT_EQ(Get_Current_Application(), 43);
  EXPECT_EQ(App_Block_Mask(), 10);
  // "alle Regeln darstellen" and ok.
  zktest::load_script("click 316 266\nclick 560 405\n");
  EXPECT_EQ(Edit_Display_Options(), 1);
  EXPECT_EQ(Get_Current_Application(), 0);
  EXPECT_EQ(App_Block_Mask(), kAppMaskAll);
  EXPECT_EQ(Show_All_NAD_Rules(), 1);
  EXPECT_EQ(zw::peek_step(), nullptr);
  zktest::close_headless_screen();
}
