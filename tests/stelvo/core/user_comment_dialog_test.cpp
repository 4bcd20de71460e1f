// The user-comment dialog driven through the headless window script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "platform/window/draw.h"
#include "platform/window/help.h"
#include "platform/window/png.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/desktop_tools.h"
#include "stelvo/dialogs/user_comment_dialog.h"
#include "support/headless_screen.h"

namespace {

// On the 860 x 635 screen the dialog is 585 pixels wide and spans
// (138, 117)-(722, 516); its view area starts at (143, 151): the editor
// covers (148, 211)-(712, 506), the buttons stand at y 166..202 from x 597
// (cancel), 637 (help), 677 (confirm).
constexpr const char* kInEditor = "click 300 300\n";
constexpr const char* kCancel = "click 620 185\n";
constexpr const char* kHelp = "click 660 185\n";
constexpr const char* kConfirm = "click 700 185\n";

class UserCommentDialog : public ::testing::Test {
 protected:
  void SetUp() override { Open("860x635"); }
  void Open(const char* size) {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    // Earlier tests may leave a screen of another size, its sheets and its
    // sheet area behind.
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    zktest::open_headless_screen(size);
    Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxCls();
  }
  void TearDown() override { zktest::close_headless_screen(); }
};

// Width and height of what is not white on a screenshot.
std::pair<int, int> Drawn_Extent(const std::string& path) {
  int w = 0, h = 0;
  std::vector<unsigned> png;
  if (!zw::read_png(path, w, h, png)) return {0, 0};
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (png[static_cast<size_t>(y) * w + x] != 0xFFFFFFu) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  return {x1 - x0 + 1, y1 - y0 + 1};
}

TEST_F(UserCommentDialog, TypedCommentIsStoredOnConfirm) {
  const std::string shot = zktest::screenshot_path("user_comment", "dialog.png");
  // The first click outside the editor ends the editing; the second presses.
  zktest::load_script(std::string(kInEditor) + "type \"Wand mit Sporn\"\nkey Enter\ntype \"zweite Zeile\"\n" +
                      "screenshot \"" + shot + "\"\n" + kConfirm + kConfirm);
  char* comment = User_Comment_Dialog(nullptr, "Anmerkungen");
  ASSERT_NE(comment, nullptr);
  EXPECT_EQ(Drawn_Extent(shot), std::make_pair(585, 400));  // at most the screen height - 50 wide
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

TEST_F(UserCommentDialog, NarrowScreensGetANarrowerDialog) {
  const struct {
    const char* screen;
    int width;
  } cases[] = {{"800x600", 550}, {"600x700", 550}, {"1000x800", 600}};
  for (const auto& c : cases) {
    zktest::close_headless_screen();
    Open(c.screen);
    const std::string shot = zktest::screenshot_path("user_comment", std::string("size") + c.screen + ".png");
    zktest::load_script("screenshot \"" + shot + "\"\nclose\n");
    EXPECT_EQ(User_Comment_Dialog(nullptr, "Anmerkungen"), nullptr);
    EXPECT_EQ(Drawn_Extent(shot), std::make_pair(c.width, 400)) << c.screen;
  }
}

}  // namespace
