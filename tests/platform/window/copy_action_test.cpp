// The named-set dialog over a key file, and the slide control, driven by the
// headless script.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/desktop/keyfile.h"
#include "platform/runtime/crt.h"
#include "window_fixture.h"

namespace {

class CopyActionTest : public SheetScreenTest {
 protected:
  CopyActionTest() : SheetScreenTest(GetQMUColor(-1)) {}
  void SetUp() override {
    SheetScreenTest::SetUp();
    std::remove(path_.c_str());
    archive_ = QMUKeyFileOpen(path_.c_str());
    ASSERT_GE(archive_, 0);
    store(1000, "Beta");
    store(1000, "Alpha");
    store(1001, "Fremd");  // another key type: never listed
  }
  void TearDown() override {
    QMUKeyFileClose(archive_);
    std::remove(path_.c_str());
    SheetScreenTest::TearDown();
  }
  void store(int type, const char* key) {
    QMU_KEYDATA c;
    ASSERT_EQ(QMUKeyFileNew(archive_, type, key, &c), 0);
    ASSERT_EQ(QMUKeyFileWrite(&c, "x", 1), 1);
  }
  int run(const std::string& steps, char* name) {
    script(steps);
    return Edit_CopyAction_of_PS(archive_, 1000, name, "KESTRAVO");
  }
  std::string path_ = rt::make_temp_file(rt::run_temp_dir(), "archive", ".KEY");
  int archive_ = -1;
};

// Controls of the dialog by id: 1 list, 2 name, 3 save, 4 load, 5 cancel.
TEST_F(CopyActionTest, SaveUnderANewNameLoadAStoredOneOrCancel) {
  char name[COPY_ACTION_NAME_SIZE] = "";
  const std::string shot = zktest::screenshot_path("window-screens", "copy_action.png");
  EXPECT_EQ(run("sheet \"Einstellungen\"\nscreenshot " + shot + "\nset 2 Neu\nbutton 3\n", name), 1);
  EXPECT_STREQ(name, "Neu");
  EXPECT_GT(zktest::dark_pixels(shot), 0u);

  // Entries in key order: picking the second puts its name into the field.
  EXPECT_EQ(run("set 1 1\nbutton 4\n", name), 2);
  EXPECT_STREQ(name, "Beta");

  // A typed name that is not stored does not load; cancel keeps the buffer.
  EXPECT_EQ(run("set 2 Gamma\nbutton 4\nbutton 5\n", name), 0);
  EXPECT_STREQ(name, "Beta");
  // Saving needs a name.
  EXPECT_EQ(run("set 2 \"\"\nbutton 3\nbutton 5\n", name), 0);
}

TEST_F(CopyActionTest, ListsOnlyTheNamesOfItsKeyType) {
  char name[COPY_ACTION_NAME_SIZE] = "";
  EXPECT_THROW(run("set 1 \"Fremd\"\n", name), ScriptFailed);
  zw::reset_sheets();
  EXPECT_THROW(run("set 1 2\n", name), ScriptFailed) << "two names of type 1000";
  zw::reset_sheets();
  EXPECT_EQ(run("set 1 \"Alpha\"\nbutton 4\n", name), 2);
  EXPECT_STREQ(name, "Alpha");
}

TEST_F(CopyActionTest, ANameIsCutToSixtyThreeBytes) {
  char name[COPY_ACTION_NAME_SIZE + 8];
  std::memset(name, 'Z', sizeof name);
  name[COPY_ACTION_NAME_SIZE - 1] = '\0';
  EXPECT_EQ(run("set 2 " + std::string(80, 'N') + "\nbutton 3\n", name), 1);
  EXPECT_EQ(std::string(name), std::string(63, 'N'));
  EXPECT_EQ(name[COPY_ACTION_NAME_SIZE], 'Z') << "nothing written past the 64 bytes";
  EXPECT_EQ(Edit_CopyAction_of_PS(-1, 1000, name, "KESTRAVO"), 0);
}

using SlideTest = CopyActionTest;

TEST_F(SlideTest, ScriptAndClickWriteTheValueInItsRange) {
  int value = 10;
  Define_Prop_Sheet(100, 100, 400, 200, 1, 0, "Regler", 2, 0);
  const int slide = Add_Slide_Control_to_PS(120, 140, 1, 7, 200, 0, 100, &value);
  ASSERT_NE(slide, 0);
  Activate_Prop_Sheet();
  script("set 7 35\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_EQ(value, 35);
  script("set 7 101\n");
  EXPECT_THROW(Edit_Prop_Sheet(), ScriptFailed);
  EXPECT_EQ(value, 35);
  // The track runs from 126 to 313 inside the control (120 .. 319): its
  // middle stands for 50, its right end for 100.
  script("click 220 148\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_EQ(value, 50);
  script("click 318 148\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_EQ(value, 100);
  Undefine_Prop_Sheet();
}

}  // namespace
