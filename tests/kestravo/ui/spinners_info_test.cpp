// Busy spinners and info fields on a headless screen.
#include <gtest/gtest.h>

#include <string>

#include "kestravo/core/clock.h"
#include "kestravo/ui/info_fields.h"
#include "kestravo/ui/spinners.h"
#include "support/headless_screen.h"

namespace {

class SpinnerScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("400x300");
    pxSCR(30, 250, 0, 0);  // moving dot
    pxSCR(31, 0, 0, 250);  // centre dot
    pxFgc(15);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    ui::initSpinnerColours(0, 0, 0, 0, 0, 30, 31);
    ui::setSpinnerInterval(0.2);
  }
  void TearDown() override {
    for (int n = 0; n < ui::spinnerCount; ++n) ui::setSpinnerHidden(n, 0);
    zktest::close_headless_screen();
  }
  static unsigned pixel(int x, int y) { return zw::frame_pixels()[size_t(y) * size_t(NPIXEL_X) + size_t(x)]; }
  static unsigned rgbOf(int index) {
    int r, g, b;
    pxQCR(index, &r, &g, &b);
    return unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b);
  }
  // The centre pixel of the dot mask at (x, y) (row 2 is full).
  static bool dotAt(int x, int y, int colour) { return pixel(x, y) == rgbOf(colour) && pixel(x - 2, y) == rgbOf(colour); }
  static void tick() { kestravo::advanceClockForTest(201); }
};

TEST_F(SpinnerScreen, SmallestSizeKeepsTheDotOnTheCentreAndLargerCirclesSixPixels) {
  ui::placeSpinner(1, 50, 50, 3);
  ui::startSpinner(1, 0, 3);
  EXPECT_EQ(ui::spinner(1).halfSize, 2);
  EXPECT_FLOAT_EQ(ui::spinner(1).radius, 0.001f);
  EXPECT_TRUE(dotAt(51, 51, 30)) << "the moving dot lies on the centre";
  tick();
  ui::stepSpinner(1);
  EXPECT_EQ(ui::spinner(1).phase, 1);
  EXPECT_TRUE(dotAt(51, 51, 30));

  // Size 21: half side 10, radius 1.001, centre (110, 110).
  ui::placeSpinner(2, 100, 100, 21);
  EXPECT_EQ(pixel(100, 105), rgbOf(GetQMUColor(-2))) << "left edge light";
  EXPECT_EQ(pixel(120, 105), rgbOf(GetQMUColor(-3))) << "right edge dark";
  ui::startSpinner(2, 0, 21);
  EXPECT_EQ(ui::spinner(2).state, ui::SPINNER_RUNNING);
  EXPECT_FLOAT_EQ(ui::spinner(2).radius, 1.001f);
  EXPECT_TRUE(dotAt(110, 110, 31)) << "centre dot";
  EXPECT_TRUE(dotAt(110, 104, 30)) << "phase 0: six pixels above the centre";
  // Phase 3 lies six pixels right; the old place is erased in the face colour.
  for (int k = 0; k < 3; ++k) {
    tick();
    ui::stepSpinner(2);
  }
  EXPECT_TRUE(dotAt(116, 110, 30));
  EXPECT_EQ(pixel(110, 104), rgbOf(GetQMUColor(-4)));
  // Before the interval has passed nothing moves.
  ui::stepSpinner(2);
  EXPECT_EQ(ui::spinner(2).phase, 3);
  for (int k = 3; k < 12; ++k) {
    tick();
    ui::stepSpinner(2);
  }
  EXPECT_EQ(ui::spinner(2).phase, 0) << "twelve steps make a full turn";
  EXPECT_TRUE(dotAt(110, 104, 30));

  ui::stopSpinner(2);
  EXPECT_EQ(ui::spinner(2).state, ui::SPINNER_STOPPED);
  EXPECT_EQ(pixel(110, 110), rgbOf(GetQMUColor(-6)));
  EXPECT_EQ(pixel(100, 105), rgbOf(GetQMUColor(-3))) << "left edge dark when stopped";
  tick();
  ui::stepSpinner(2);
  EXPECT_EQ(pixel(110, 104), rgbOf(GetQMUColor(-6))) << "a stopped spinner does not move";
}

TEST_F(SpinnerScreen, HiddenSpinnerIgnoresPlaceStepAndStopUntilStarted) {
  ui::placeSpinner(3, 200, 200, 21);
  ui::startSpinner(3, 7, 21);
  ui::setSpinnerHidden(3, 1);
  ui::setSpinnerHidden(-1, 1);  // no slot: nothing is written before the slots
  ui::setSpinnerHidden(7, 1);
  EXPECT_EQ(ui::spinner(0).hidden, 0);
  const std::vector<unsigned> before = zw::frame_pixels();
  ui::placeSpinner(3, 20, 20, 21);
  tick();
  ui::stepSpinner(3);
  ui::stopSpinner(3);
  EXPECT_EQ(zw::frame_pixels(), before);
  EXPECT_EQ(ui::spinner(3).x, 210);
  EXPECT_EQ(ui::spinner(3).phase, 0);
  EXPECT_EQ(ui::spinner(3).state, ui::SPINNER_RUNNING);
  ui::startSpinner(3, 0, 21);
  EXPECT_EQ(ui::spinner(3).hidden, 0);
  tick();
  ui::stepSpinner(3);
  EXPECT_EQ(ui::spinner(3).phase, 1);
}

TEST_F(SpinnerScreen, InfoFieldsWithAndWithoutTextAndTheirList) {
  pxSCR(40, 255, 255, 200);  // background
  pxSCR(41, 0, 0, 0);        // text
  ui::ViewInfoRowList list;
  ui::ViewInfoRow a, b;
  // Corners given in any order are kept normalised.
  EXPECT_EQ(list.addNew(a, 300, 40, 20, 20, 4098, 1, 41, 40), 0);
  EXPECT_EQ(a.rect.x0, 20);
  EXPECT_EQ(a.rect.y1, 40);
  EXPECT_EQ(a.rect.empty, 0);
  EXPECT_EQ(list.addNew(b, 20, 60, 300, 80, 4096, 1, 41, 40), 1);
  a.drawText("Lastfall 3");
  b.drawText(nullptr);
  const std::string png = zktest::screenshot_path("kestravo_ui", "info_fields.png");
  ASSERT_TRUE(zw::save_screenshot(png));
  // Inside the frames: the text in one field, only background in the other.
  int textA = 0, textB = 0;
  for (int y = 22; y < 39; ++y)
    for (int x = 22; x < 299; ++x) {
      textA += pixel(x, y) != rgbOf(40);
      textB += pixel(x, y + 40) != rgbOf(40);
    }
  EXPECT_GT(textA, 20);
  EXPECT_EQ(textB, 0) << "a null text leaves frame and background";
  EXPECT_EQ(pixel(150, 70), rgbOf(40));

  b.move(10, 10, 5, 5);
  EXPECT_EQ(b.rect.x0, 5);
  EXPECT_EQ(b.rect.x1, 10);

  // The list grows by 10; addAll makes room for exactly what it adds.
  ui::ViewInfoRow more[12];
  for (int k = 0; k < 9; ++k) list.add(&more[k]);
  EXPECT_EQ(list.count, 11);
  EXPECT_EQ(list.rows.count(), 20);
  ui::ViewInfoRow* const three[] = {&more[9], &more[10], &more[11]};
  list.addAll(three, 3);
  EXPECT_EQ(list.count, 14);
  EXPECT_EQ(list.rows.count(), 14);
  EXPECT_EQ(list.field(13), &more[11]);
  EXPECT_EQ(list.field(14), nullptr);
}

}  // namespace
