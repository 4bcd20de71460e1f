/*
 * Draws status text, resets buttons and shows a text file as a table on a headless screen, then
 * checks frame pixels, control fields or a screenshot. The fixture opens the screen before each
 * test and closes it afterwards, so colours and sheets set up in one test are not meant to serve
 * another. Where a call waits for a key, a script loaded beforehand supplies it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "kestravo/core/screen_text.h"
#include "platform/runtime/crt.h"
#include "platform/window/sheet_internal.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

class ScreenText : public ::testing::Test {
 protected:
  void SetUp() override { zktest::open_headless_screen(); }
  void TearDown() override { zktest::close_headless_screen(); }
  // The frame is stored row by row, NPIXEL_X values to a row. A value is 0xRRGGBB: the background
  // set below as 10, 200, 30 reads 0x0AC81E.
  static unsigned pixel(int x, int y) { return zw::frame_pixels()[size_t(y) * size_t(NPIXEL_X) + size_t(x)]; }
};

TEST_F(ScreenText, StatusTextDrawsFrameBackgroundAndTextAndKeepsColourAndViewport) {
  pxSCR(20, 10, 200, 30);  // background
  pxSCR(21, 200, 0, 0);    // text
  pxFgc(5);
  pxView(0, 0, 400, 300);
  // Colour 7 and the 400 wide viewport are the state that drawStatusText has to put back after its
  // own drawing.
  pxFgc(7);
  drawStatusText(100, 100, 300, 120, "Status: 12 Elemente", 144, 1, 0, 21, 20);
  int colour, v[4];
  pxQFgc(&colour);
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  EXPECT_EQ(colour, 7);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[2], 400);
  // The inner rectangle starts 1 pixel inside a frame of style 1: the
  // background fills (101, 101) but not the frame corner.
  EXPECT_EQ(pixel(101, 119), 0x0AC81Eu);
  EXPECT_NE(pixel(100, 100), 0x0AC81Eu);
  // Only a minimum of text-coloured pixels is asked for, so the check does not depend on the exact
  // shape of the glyphs.
  size_t red = 0;
  for (int y = 101; y < 120; ++y)
    for (int x = 101; x < 300; ++x) red += pixel(x, y) == 0xC80000u;
  EXPECT_GT(red, 20u);  // the text
  // Text colour -10000 draws no text; background -10000 keeps what was there.
  drawStatusText(100, 200, 300, 220, "x", 144, 0, -1, noColour, 20);
  // With frame style 0 the background reaches both edges, so columns 100 and 300 are included.
  for (int x = 100; x <= 300; ++x) ASSERT_EQ(pixel(x, 210), 0x0AC81Eu);
  drawStatusText(100, 200, 300, 220, nullptr, 144, 3, -1, 21, noColour);
  EXPECT_EQ(pixel(150, 210), 0x0AC81Eu);
  const std::string png = zktest::screenshot_path("kestravo_print", "status_text.png");
  ASSERT_TRUE(zw::save_screenshot(png));
  EXPECT_GT(Text_Pixel_Width("Status"), Text_Pixel_Width("S"));
  EXPECT_EQ(Text_Pixel_Width(nullptr), 0);
}

TEST_F(ScreenText, ButtonResetFlattensStopsRepeatsSnapsAndSetsTheTip) {
  Define_Prop_Sheet(100, 100, 400, 300, 0, 0, "Druckliste", 10, 0);
  const int plain = Add_Single_Button_to_PS(120, 140, 1, 41, " Neu ", nullptr, 0);
  const int snapped = Add_Single_Button_to_PS(220, 140, 1, 42, " Alt ", nullptr, 0);
  Activate_Prop_Sheet();
  // The second argument decides about snapping: 0 leaves snap empty, 1 fills it. A null tip gives
  // an empty comment.
  Reset_Button_State(plain, 0, nullptr);
  Reset_Button_State(snapped, 1, "Element entfernen");
  const zw::Control* a = zw::find_control(plain);
  const zw::Control* b = zw::find_control(snapped);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(a->flat);
  EXPECT_EQ(a->action_state, 0);
  EXPECT_TRUE(a->snap.empty());
  EXPECT_EQ(a->comment, "");
  EXPECT_TRUE(b->flat);
  EXPECT_EQ(b->action_state, 0);
  EXPECT_FALSE(b->snap.empty());
  EXPECT_EQ(b->comment, "Element entfernen");
  Undefine_Prop_Sheet();
}

TEST_F(ScreenText, TextFileShownAsTable) {
  const std::string path = rt::run_temp_dir() + "/QTLB_TABLE.TMP";
  // The stream is a temporary that closes at the end of the statement, so the whole text is on
  // disk before it is read.
  std::ofstream(path) << "#SHOWTABLE\n0 1 0\n Lastfall 3\n1 0 -1 -1\n Nr  Text\n 1   Eigengewicht\n"
                         " 2   Erddruck\n#END_OF_TEXT\n";
  const std::string png = zktest::screenshot_path("kestravo_print", "text_file_table.png");
  // The script must be loaded before the call, which waits for a key while the table is shown: the
  // screenshot is taken first, then Enter ends the wait.
  zktest::load_script("screenshot \"" + png + "\"\nkey Enter\n");
  EXPECT_TRUE(showTextFileAsTable(path.c_str(), "Informationen"));
  EXPECT_GT(zktest::dark_pixels(png), 0u);
  // No file, or a file without a table: nothing is shown (no wait is taken).
  EXPECT_FALSE(showTextFileAsTable((path + ".none").c_str(), "x"));
  std::ofstream(path) << "kein Tabellenblock\n";
  EXPECT_FALSE(showTextFileAsTable(path.c_str(), "x"));
  EXPECT_FALSE(showTextFileAsTable(nullptr, "x"));
  std::remove(path.c_str());
}

}  // namespace
}  // namespace kestravo
