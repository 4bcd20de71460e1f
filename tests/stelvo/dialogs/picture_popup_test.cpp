// The picture pop-ups driven by the headless script: the chosen item, -1 for
// a click beside the items or outside, the mouse put back where it was left,
// and the faces the buttons take from the picture strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/window/bitmap.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/png.h"
#include "stelvo/dialogs/picture_popup.h"
#include "support/headless_screen.h"

namespace {

constexpr unsigned ITEM_COLOURS[3] = {0xE04040, 0x40A040, 0x4040E0};

// A strip of three 30 x 24 items, 5 pixels apart, on the transparent grey.
// Each test writes its own copy: ctest runs the tests as parallel processes,
// and one test's set-up must not replace the strip another is reading.
std::string strip() {
  zw::Picture p;
  p.width = 3 * 35 - 5, p.height = 24;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) p.rgb.push_back(x % 35 < 30 ? ITEM_COLOURS[x / 35] : 0xC0C0C0);
  const std::string path = zktest::screenshot_path(
      "picture_popup", std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_strip.bmp");
  EXPECT_TRUE(zw::write_bmp(path, p));
  zw::clear_picture_cache();
  return path;
}

unsigned pixel(const std::string& png, int x, int y) {
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  EXPECT_TRUE(zw::read_png(png, w, h, rgb)) << png;
  return rgb.empty() ? 0xDEADBEEF : rgb[static_cast<size_t>(y) * w + x] & 0xFFFFFF;
}

class PicturePopup : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zktest::open_headless_screen(); }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override {
    file_ = strip();
    popup_ = {400, 300, 200, 150, "Lage", 30, 24, 3, tips_, file_.c_str()};
  }
  int Run(int (*run)(const Picture_Popup*), const std::string& script) {
    zktest::load_script(script);
    const int r = run(&popup_);
    EXPECT_EQ(zw::peek_step(), nullptr) << script;
    return r;
  }
  const char* tips_[3] = {"links", "mittig", "rechts"};
  std::string file_;
  Picture_Popup popup_;
};

TEST_F(PicturePopup, ChoiceReturnsTheItemOrMinusOneAndRemembersTheMouse) {
  const std::string shot = zktest::screenshot_path("picture_popup", "choice.png");
  // First opening: the mouse on the middle of the first item.
  ASSERT_EQ(Run(Run_Picture_Choice_Popup, "screenshot " + shot + "\nbutton 2\n"), 2);
  // Items from x 200 + 8, 35 apart, under the title (font height + 12).
  Pop_RFont(0);
  const int fh = RFONT_HEIGHT;
  Push_RFont();
  const int items_y = 150 + fh + 12;
  EXPECT_EQ(M_XPOS, 208 + 15);
  EXPECT_EQ(M_YPOS, items_y + 12);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pixel(shot, 208 + 35 * i + 15, items_y + 12), ITEM_COLOURS[i]) << i;

  // A click between two items, then one outside the pop-up.
  EXPECT_EQ(Run(Run_Picture_Choice_Popup, "click " + std::to_string(208 + 32) + " " + std::to_string(items_y + 5) +
                                              "\n"),
            -1);
  EXPECT_EQ(Run(Run_Picture_Choice_Popup, "click 5 5\n"), -1);
  // The mouse was left at (5, 5), 195 left of and 145 above the pop-up: the
  // next opening, 100 further right, puts it there again relative to it.
  popup_.left = 300;
  ASSERT_EQ(Run(Run_Picture_Choice_Popup, "button 3\n"), 3);
  EXPECT_EQ(M_XPOS, 300 - 195);
  EXPECT_EQ(M_YPOS, 5);
}

TEST_F(PicturePopup, ListShowsARowPerItemAndReturnsTheChosenOne) {
  const std::string shot = zktest::screenshot_path("picture_popup", "list.png");
  ASSERT_EQ(Run(Run_Picture_List_Popup, "screenshot " + shot + "\nbutton 3\n"), 3);
  EXPECT_GT(zktest::dark_pixels(shot), 0u);
  EXPECT_EQ(Run(Run_Picture_List_Popup, "click 5 5\n"), -1);
  popup_.count = 0;
  EXPECT_EQ(Run(Run_Picture_List_Popup, "click 5 5\n"), -1);
}

}  // namespace
