// The selection sheet and the warning on a missing annex, driven by script.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_catalogue_internal.h"
#include "stelvo/nad_dialoge/nad_select.h"
#include "stelvo/screens/screen_helpers.h"
#include "support/annex_fixture.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

// The sheet lies centred on the 860 x 635 screen at (285, 173); its list
// starts at screen (297, 233) with 25 pixels a row, the bar at (297, 208).
std::string Row(int i) { return "click 400 " + std::to_string(233 + 5 + 25 * i + 10) + "\n"; }

class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/nad_sel_XXXXXX";
    dram_ = ::mkdtemp(pattern);
    ::mkdir((dram_ + "/NADS").c_str(), 0700);
    Put(1, "\x99sterreich", 1);
    Put(2, "Ein sehr langer Name eines Anwendungsdokuments", 3);
    ::setenv("DRAM", dram_.c_str(), 1);
    ::setenv("DATA", ZK_SOURCE_DIR "/data/program", 1);
    ::setenv("EXEC", ZK_BINARY_DIR "/bin", 1);
    zktest::open_headless_screen();
    Init_Prop_Sheets();
    // The catalogue opens the sheets of this library.
    Register_NAD_Screens();
    Activate_NAD("Deutschland");
  }
  void TearDown() override {
    EXPECT_EQ(zw::peek_step(), nullptr) << "script not used up";
    zktest::close_headless_screen();
    rt::remove_tree(dram_);
    ::unsetenv("EXEC");
    ::unsetenv("VIMERAND_SAVE_AS");
    ::unsetenv("ZK_WINDOW_SCRIPT_VIMERAND");
    ::unsetenv("ZK_WINDOW_TRACE");
    zktest::use_annex_fixture();
    Activate_NAD("Deutschland");
  }
  void Put(int k, const char* name, int number) {
    std::FILE* f = std::fopen((dram_ + "/NADS/" + std::to_string(k) + ".NAD").c_str(), "w");
    std::fprintf(f, "NAD/Version 1\n\n %d \xAE%s\xAF 0\n", number, name);
    std::fclose(f);
  }
  std::string dram_;
};

}  // namespace

TEST_F(Selection, AnotherEntryThenOkLoadsIt) {
  zktest::load_script(Row(2) + "screenshot " + zktest::screenshot_path("nad", "auswahl.png") + "\nbutton 2\n");
  EXPECT_EQ(Select_NAD(), 1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "\x99sterreich");
  EXPECT_EQ(Get_Active_NAD_Number(), 1);
  EXPECT_EQ(Active_NAD_Record()->user_set, 1);
}

TEST_F(Selection, BreakRestoresTheAnnexAndStillReloadsIt) {
  Activate_NAD("\x99sterreich");
  Active_NAD_Record()->ec2.alpha_cc = 0.3;
  zktest::load_script(Row(0) + "button 3\n");
  EXPECT_EQ(Select_NAD(), 1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "\x99sterreich");
  EXPECT_DOUBLE_EQ(Get_NAD_EC2()->alpha_cc, 1.0);  // reloaded from its file
}

TEST_F(Selection, TheEditButtonRunsTheEditorWhoseNewSetThenShows) {
  // A name far beyond the list's width: the copy keeps it whole, in its file
  // and in its snow and wind entry.
  const std::string name = "Kopie des deutschen Anhangs mit den Werten der Ausgabe vom Dezember";
  ::setenv("VIMERAND_SAVE_AS", name.c_str(), 1);
  // The editor shows the annex, where its file lies and the saved copy in a
  // window, which its own script looks at and closes.
  const std::string png = zktest::screenshot_path("nad", "editor.png");
  const std::string editor_script = dram_ + "/editor.script", editor_trace = dram_ + "/editor.trace";
  std::FILE* f = std::fopen(editor_script.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fprintf(f, "screenshot %s\nanswer ok \"Die Datei liegt in\"\n", png.c_str());
  std::fclose(f);
  ::setenv("ZK_WINDOW_SCRIPT_VIMERAND", editor_script.c_str(), 1);
  ::setenv("ZK_WINDOW_TRACE", editor_trace.c_str(), 1);
  // The edit button of the bar, then the new fifth row, then OK.
  zktest::load_script("click 547 215\n" + Row(4) + "button 2\n");
  EXPECT_EQ(Select_NAD(), 1);
  ::unsetenv("ZK_WINDOW_TRACE");
  EXPECT_TRUE(rt::file_exists(png.c_str()));
  const std::string shown = zktest::read_file(editor_trace);
  EXPECT_NE(shown.find("answer ok"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Gespeichert als Benutzersatz 3"), std::string::npos) << shown;
  EXPECT_NE(shown.find(dram_ + "/NADS/3.NAD"), std::string::npos) << shown;
  EXPECT_EQ(Get_Active_NAD_Name(), name);
  EXPECT_EQ(Get_NAD_Header_Flag(), 1);  // a copy of the German annex
  EXPECT_DOUBLE_EQ(Get_NAD_EC2()->alpha_cc, 0.85);
  EXPECT_EQ(zktest::read_file(dram_ + "/WUSL-NADs.def").rfind("#NAD\n" + name + "\n2\n", 0), 0u);
  // A name of 100 characters is refused: no set is added.
  ::setenv("VIMERAND_SAVE_AS", std::string(100, 'x').c_str(), 1);
  zktest::load_script("click 547 215\nbutton 2\n");
  EXPECT_EQ(Select_NAD(), 1);
  EXPECT_EQ(Get_Active_NAD_Name(), name);
  EXPECT_FALSE(rt::file_exists((dram_ + "/NADS/4.NAD").c_str()));
}

TEST_F(Selection, ALongNameIsShortenedToFitTheList) {
  const std::string name = "Ein sehr langer Name eines Anwendungsdokuments";
  const std::string shown = Shortened_NAD_Name(name.c_str());
  ASSERT_GT(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  const std::string prefix = shown.substr(0, shown.size() - 3);
  EXPECT_EQ(name.compare(0, prefix.size(), prefix), 0);
  EXPECT_LE(Text_Pixel_Width_Font(shown.c_str(), 4096 | 0x10000), 180);
  EXPECT_GT(Text_Pixel_Width_Font((name.substr(0, prefix.size() + 1) + "...").c_str(), 4096 | 0x10000), 180);
  EXPECT_EQ(Shortened_NAD_Name("Deutschland"), "Deutschland");
}

// The warning sheet lies at (280, 205); its picture button at (529, 372).
TEST_F(Selection, AnUnknownNameWarnsAndOffersTheSelection) {
  zktest::load_script("screenshot " + zktest::screenshot_path("nad", "warnung.png") + "\nbutton 2\n");
  EXPECT_EQ(Activate_NAD("Atlantis"), 0);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  zktest::load_script("click 539 379\n" + Row(2) + "button 2\n");
  EXPECT_EQ(Activate_NAD("Atlantis"), 1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "\x99sterreich");
}
