// The user-comment dialog driven through the headless window script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/window/draw.h"
#include "platform/window/help.h"
#include "platform/window/png.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/desktop_tools.h"
#include "support/headless_screen.h"

namespace {

// On the 860 x 635 screen the dialog spans (130, 117)-(729, 516); its view
// area starts at (135, 151): the editor covers (140, 211)-(719, 506), the
// buttons stand at y 166..202 from x 604 (cancel), 644 (help), 684 (confirm).
constexpr const char* kInEditor = "click 300 300\n";
constexpr const char* kCancel = "click 620 185\n";
constexpr const char* kHelp = "click 660 185\n";
constexpr const char* kConfirm = "click 700 185\n";

class UserCommentDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    // Earlier tests may leave a screen of another size, its sheets and its
    // sheet area behind.
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    zktest::open_headless_screen();
    Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxCls();
    ASSERT_EQ(NPIXEL_X, 860);
    ASSERT_EQ(NPIXEL_Y, 635);
  }
  void TearDown() override { zktest::close_headless_screen(); }
};

TEST_F(UserCommentDialog, TypedCommentIsStoredOnConfirm) {
  const std::string shot = zktest::screenshot_path("user_comment", "dialog.png");
  // The first click outside the editor ends the editing; the second presses.
  zktest::load_script(std::string(kInEditor) + "type \"Wand mit Sporn\"\nkey Enter\ntype \"zweite Zeile\"\n" +
                      "screenshot \"" + shot + "\"\n" + kConfirm + kConfirm);
  char* comment = User_Comment_Dialog(nullptr, "Anmerkungen");
  ASSERT_NE(comment, nullptr);
  EXPECT_STREQ(comment, "Wand mit Sporn\nzweite Zeile\n");
  EXPECT_EQ(zw::peek_step(), nullptr);

  // Editing again appends after the stored text; the old text is replaced.
  zktest::load_script(std::string(kInEditor) + "key End\nkey Down\ntype \"!\"\n" + kConfirm + kConfirm);
  comment = User_Comment_Dialog(comment, "Anmerkungen");
  EXPECT_STREQ(comment, "Wand mit Sporn\nzweite Zeile!\n");
  Free_And_Null(&comment);
}

TEST_F(UserCommentDialog, CancelAndCloseBoxKeepTheComment) {
  char* comment = Dup_String("alt");
  zktest::load_script(std::string(kInEditor) + "type \"neu\"\n" + kCancel + kCancel);
  EXPECT_EQ(User_Comment_Dialog(comment, "Anmerkungen"), comment);
  EXPECT_STREQ(comment, "alt");
  // The close box of the window, once the editing has ended.
  zktest::load_script(std::string(kInEditor) + "type \"neu\"\nclick 400 185\nclose\n");
  EXPECT_EQ(User_Comment_Dialog(comment, "Anmerkungen"), comment);
  EXPECT_STREQ(comment, "alt");
  Free_And_Null(&comment);
}

TEST_F(UserCommentDialog, HelpButtonShowsTheTopicAndTheDialogGoesOn) {
  const std::string shot = zktest::screenshot_path("user_comment", "tooltip.png");
  // Resting on the help button shows its tooltip below the mouse, which
  // goes again when the mouse leaves.
  zktest::load_script("move 660 185\nscreenshot \"" + shot + "\"\nmove 400 185\n" + kHelp + kInEditor +
                      "type \"x\"\n" + kConfirm + kConfirm);
  char* comment = User_Comment_Dialog(nullptr, "Anmerkungen");
  int w = 0, h = 0;
  std::vector<unsigned> png;
  ASSERT_TRUE(zw::read_png(shot, w, h, png)) << shot;
  ASSERT_EQ(w, 860);
  EXPECT_EQ(png[static_cast<size_t>(185 + 20) * w + 660], 0u);       // the tooltip's frame (black)
  EXPECT_EQ(png[static_cast<size_t>(185 + 21) * w + 661], 0xFFFFFFu);  // and its white inside
  EXPECT_EQ(zw::last_help_key(), "USER_COMMENT");
  EXPECT_STREQ(comment, "x\n");
  Free_And_Null(&comment);
}

}  // namespace
