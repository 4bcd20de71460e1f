// The colours and shadow the program sets for its sheets and calculator, and
// the status strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/internal.h"
#include "platform/window/message.h"
#include "platform/window/png.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_internal.h"
#include "platform/window/zelkwin.h"
#include "window_fixture.h"

namespace {

class SheetLookTest : public SheetScreenTest {
 protected:
  SheetLookTest() : SheetScreenTest(15) {}
  void SetUp() override {
    SheetScreenTest::SetUp();
    // Palette entries no desktop colour uses, so each one is seen only where set.
    pxSCR(40, 10, 200, 30);   // 0x0AC81E
    pxSCR(41, 200, 20, 140);  // 0xC8148C
    pxSCR(42, 30, 60, 220);   // 0x1E3CDC
    pxSCR(43, 90, 40, 10);    // 0x5A280A
    pxSCR(44, 250, 0, 0);     // 0xFA0000
  }
  void TearDown() override {
    zw::reset_calculator_look();
    SheetScreenTest::TearDown();
  }
  static unsigned at(int x, int y) { return zw::frame_pixels()[static_cast<size_t>(y) * NPIXEL_X + x]; }
  static int count(const std::vector<unsigned>& px, int width, int x0, int y0, int x1, int y1, unsigned rgb) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += px[static_cast<size_t>(y) * width + x] == rgb;
    return n;
  }
  static int count(int x0, int y0, int x1, int y1, unsigned rgb) {
    return count(zw::frame_pixels(), NPIXEL_X, x0, y0, x1, y1, rgb);
  }
  static void sheet_with_field(char* buffer) {
    Define_Prop_Sheet(100, 100, 299, 251, 0, 0, "Farben", 4, 0);
    Add_Text_to_PS(120, 140, 1, 1, 12, buffer);
    Activate_Prop_Sheet();
  }
};

TEST_F(SheetLookTest, SetColoursShowInFaceTitleBarAndEditField) {
  char buffer[20] = "abc";
  sheet_with_field(buffer);
  unsigned white = 0xFFFFFF;
  // Unset, none of the test colours appear.
  for (unsigned rgb : {0x0AC81Eu, 0xC8148Cu, 0x1E3CDCu}) EXPECT_EQ(count(100, 100, 299, 251, rgb), 0);
  Undefine_Prop_Sheet();

  // face 40, title text white, edit background 41, title bar 42
  Set_Prop_Sheet_Colours(40, -2, -3, -4, -9, -15, 1, 41, -9, -10, -6, -11, 42, -7);
  pxSCR(1, 255, 255, 255);
  sheet_with_field(buffer);
  EXPECT_TRUE(zw::save_screenshot(out_dir() + "/sheet_colours.png"));
  EXPECT_EQ(at(290, 240), 0x0AC81Eu);  // face, lower right inside the bevel
  EXPECT_EQ(at(295, 106), 0x1E3CDCu);  // title bar, right of the title
  EXPECT_GT(count(100, 100, 299, 251, 0x0AC81E), 20000);
  EXPECT_GT(count(120, 140, 299, 170, 0xC8148C), 12 * 7 * 10);  // the field, at least its characters wide
  EXPECT_GT(count(100, 103, 299, 122, white), 10);                // title text
  Undefine_Prop_Sheet();
  EXPECT_EQ(count(100, 100, 299, 251, 0x0AC81E), 0);
}

TEST_F(SheetLookTest, ShadowIsDrawnBesideTheSheetAndRestoredWithIt) {
  // Something under the coming shadow that must come back.
  pxFgc(44);
  pxRect(290, 240, 320, 270);
  std::vector<unsigned> before = zw::frame_pixels();

  struct Case {
    int density;
    int dots;  // of the 4 x 16 block right of the sheet: density * 16 / 100 thresholds (+1 for 0) of 16 set
  } cases[] = {{100, 64}, {28, 20}, {50, 32}, {0, 0}};
  for (const auto& c : cases) {
    Set_Prop_Sheet_Shadow(7, 7, 43, c.density);
    char buffer[20] = "";
    sheet_with_field(buffer);
    EXPECT_EQ(count(300, 112, 303, 127, 0x5A280A), c.dots) << c.density;
    // Nothing above the shifted top nor left of the shifted left edge.
    EXPECT_EQ(count(300, 100, 306, 106, 0x5A280A), 0) << c.density;
    EXPECT_EQ(count(100, 252, 106, 258, 0x5A280A), 0) << c.density;
    if (c.density == 100) {
      EXPECT_EQ(at(306, 258), 0x5A280Au);  // the shifted lower right corner
      EXPECT_EQ(at(307, 258), before[258 * NPIXEL_X + 307]);
      EXPECT_TRUE(zw::save_screenshot(out_dir() + "/sheet_shadow.png"));
    }
    Undefine_Prop_Sheet();
    EXPECT_TRUE(zw::frame_pixels() == before) << c.density;
  }
}

TEST_F(SheetLookTest, CalculatorUsesItsOwnColoursAndShadowThenGivesTheSheetsBack) {
  Set_Calculator_Colours(40, -15, -2, -3, 41, -4, 42, -9);
  Set_Calculator_Shadow(7, 7, 43, 100);
  Set_Calculator_Position(50, 50);
  std::string shot = out_dir() + "/calculator_colours.png";
  script("sheet \"Rechner\"\nscreenshot \"" + shot + "\"\nbutton 2\n");
  double value = 1;
  EXPECT_EQ(Run_Calculator(&value), 0);
  int w = 0, h = 0;
  std::vector<unsigned> px;
  ASSERT_TRUE(zw::read_png(shot, w, h, px));
  // the 260 x 200 calculator at (50, 50) and its shadow
  EXPECT_GT(count(px, w, 50, 50, 309, 249, 0x0AC81E), 10000);
  EXPECT_GT(count(px, w, 50, 50, 309, 249, 0x1E3CDC), 1000);
  EXPECT_GT(count(px, w, 50, 50, 309, 249, 0xC8148C), 200);
  EXPECT_EQ(count(px, w, 310, 57, 316, 256, 0x5A280A), 7 * 200);
  EXPECT_EQ(count(50, 50, 316, 256, 0x5A280A), 0);  // restored
  // A sheet afterwards has the sheets' own look.
  char buffer[20] = "";
  sheet_with_field(buffer);
  EXPECT_EQ(count(100, 100, 310, 260, 0x0AC81E), 0);
  EXPECT_EQ(count(100, 100, 310, 260, 0x5A280A), 0);
  Undefine_Prop_Sheet();
}

TEST_F(SheetLookTest, StatusTextShowsInAStripAtTheBottomUntilAnEmptyText) {
  pxFgc(44);
  pxRect(0, 470, 639, 479);  // the program's bottom rows
  std::vector<unsigned> before = zw::frame_pixels();
  auto dark = [] {
    int n = 0;
    for (int y = NPIXEL_Y - 17; y < NPIXEL_Y; ++y)
      for (int x = 0; x < 200; ++x) {
        unsigned p = at(x, y);
        n += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255) < 150;
      }
    return n;
  };
  PrintMessage("Querschnitt pruefen");
  EXPECT_EQ(zw::status_line(), "Querschnitt pruefen");
  int long_text = dark();
  EXPECT_GT(long_text, 40);
  EXPECT_EQ(count(0, 462, 639, 479, 0xFA0000), 0);  // covered
  EXPECT_GT(count(0, 0, 639, 461, 0xFFFFFF), 600 * 400);  // the rest untouched
  EXPECT_TRUE(zw::save_screenshot(out_dir() + "/status_strip.png"));
  // Descenders end inside the strip, above the screen's last rows.
  PrintMessage("gjpqy");
  for (int y = NPIXEL_Y - 2; y < NPIXEL_Y; ++y)
    for (int x = 0; x < 200; ++x) ASSERT_EQ(at(x, y), at(NPIXEL_X - 1, y)) << x << "," << y;
  PrintMessage("x");
  int one_char = dark();
  EXPECT_GT(one_char, 0);
  EXPECT_LT(one_char * 5, long_text);  // the longer text is gone
  PrintMessage("");
  EXPECT_TRUE(zw::frame_pixels() == before);
}

// A button whose face was snapped from a picture under it shows the picture
// while active and, while inactive, each pixel halfway to the sheet's face:
// red (250, 0, 0) over the face (10, 200, 30) gives (130, 100, 15).
TEST_F(SheetLookTest, InactiveSnappedButtonShowsItsPictureFaded) {
  Set_Prop_Sheet_Colours(40, -2, -3, -4, -9, -15, 1, 41, -9, -10, -6, -11, 42, -7);
  Define_Prop_Sheet(100, 100, 299, 251, 0, 0, "Bild", 4, 0);
  pxFgc(44);
  pxRect(150, 150, 179, 179);
  static const PS_RASTER face = {30, 30, 4, nullptr, -1};
  const int button = Add_Single_Button_to_PS(150, 150, 1, 7, nullptr, &face, 0);
  Snap_Colored_Layout_of_Single_Button(button);
  Activate_Prop_Sheet();
  EXPECT_EQ(at(165, 165), 0xFA0000u);
  Change_Activity_PS(button, -1);
  EXPECT_EQ(at(165, 165), 0x82640Fu);
  Change_Activity_PS(button, 1);
  EXPECT_EQ(at(165, 165), 0xFA0000u);
  Undefine_Prop_Sheet();
}

}  // namespace
