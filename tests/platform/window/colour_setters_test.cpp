// The colours the programs hand to the library, checked on the pixels: the
// busy button while its press is being worked on, the floating windows and
// their icons, the pop-up menus; and headless pauses, which pass at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/window/internal.h"
#include "platform/window/menu.h"
#include "platform/window/movewin.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_internal.h"
#include "platform/window/zelkwin.h"
#include "window_fixture.h"

namespace {

// Palette entries of their own, so that a pixel tells which setting drew it.
enum : int { FACE = 40, LIGHT, LINE, BUTTON, SHADOW, TEXT, MARK };
const unsigned RGB[] = {0x906040, 0xF0C080, 0x201008, 0xB08050, 0x604020, 0x0000A0, 0x00C0C0};

class ColourSetters : public SheetScreenTest {
 protected:
  ColourSetters() : SheetScreenTest(15) {}
  void SetUp() override {
    SheetScreenTest::SetUp();
    zw::reset_move_wins();
    for (int i = 0; i < 7; ++i) pxSCR(FACE + i, (RGB[i] >> 16) & 255, (RGB[i] >> 8) & 255, RGB[i] & 255);
  }
  void TearDown() override {
    zw::reset_move_wins();
    Set_Menue_Colours(-1, -15, -2, -3, -1000, -1000);  // the library's own
    SheetScreenTest::TearDown();
  }
  static unsigned at(const std::vector<unsigned>& px, int x, int y) {
    return px[static_cast<size_t>(y) * NPIXEL_X + x] & 0xFFFFFF;
  }
  static unsigned at(int x, int y) { return at(zw::frame_pixels(), x, y); }
  static std::vector<unsigned> png(const std::string& path) {
    int w = 0, h = 0;
    std::vector<unsigned> rgb;
    EXPECT_TRUE(zw::read_png(path, w, h, rgb)) << path;
    return rgb;
  }
};

TEST_F(ColourSetters, BusyButtonShowsTheBusyColoursUntilTheSheetWaitsAgain) {
  Set_Busy_Button_Colours(FACE, LIGHT, LINE, BUTTON, SHADOW, TEXT, MARK);
  Define_Prop_Sheet(100, 100, 400, 250, 0, 0, "Rechnen", 10, 0);
  const int busy = Add_Busy_Button_to_PS(150, 150, 1, 7, "Berechnen");
  Add_Single_Button_to_PS(300, 150, 1, 8, "Ende", nullptr, 0);
  Activate_Prop_Sheet();
  zw::Control* c = zw::find_control(busy);
  ASSERT_NE(c, nullptr);
  const int x0 = c->x0, y0 = c->y0, x1 = c->x1, y1 = c->y1;
  const unsigned normal = at(x0 + 3, y0 + 3);
  const std::string again = out_dir() + "/busy_button_again.png", shot = out_dir() + "/busy_button.png";
  script("button 7\nscreenshot " + again + "\nbutton 8\n");
  ASSERT_EQ(Edit_Prop_Sheet(), 7);
  ASSERT_TRUE(zw::save_screenshot(shot));
  // While the program works on the press: face, frame line, sunken edges
  // and the striped mark in the colours handed over.
  EXPECT_EQ(at(x0 + 3, y0 + 3), RGB[0]);
  EXPECT_EQ(at(x0, y0), RGB[2]);
  EXPECT_EQ(at(x0 + 1, y0 + 1), RGB[4]);
  EXPECT_EQ(at(x1 - 1, y1 - 1), RGB[1]);
  EXPECT_EQ(at(x0 + 2, y1 - 3), RGB[6]);
  EXPECT_EQ(at(x0 + 6, y1 - 3), RGB[3]);
  int text = 0;
  for (int y = y0 + 2; y < y1 - 6; ++y)
    for (int x = x0 + 2; x < x1 - 2; ++x) text += at(x, y) == RGB[5];
  EXPECT_GT(text, 10) << "the caption in the text colour";
  // The next wait shows the normal face again.
  ASSERT_EQ(Edit_Prop_Sheet(), 8);
  EXPECT_EQ(at(png(again), x0 + 3, y0 + 3), normal);
  EXPECT_NE(normal, RGB[0]);
  Undefine_Prop_Sheet();
}

TEST_F(ColourSetters, FloatingWindowsAndTheirIconsTakeTheirColours) {
  static const unsigned char icon[60] = {0xFF, 0xFF, 0xF0};
  Set_Move_Win_Colours(FACE, LIGHT, LINE);
  const int h = Define_Move_Win(0, icon, icon);
  Set_Move_Win_Panel_Control(h, 10, 400, [](int handle) { Set_Move_Win_Start_Position(handle, 300, 100, 420, 190); },
                             nullptr);
  // The icon at (10, 400), 22 pixels square, a raised edge inside.
  EXPECT_EQ(at(20, 418), RGB[0]);
  EXPECT_EQ(at(10, 410), RGB[1]);
  EXPECT_EQ(at(31, 410), RGB[2]);
  Show_Move_Win(h);
  ASSERT_TRUE(zw::save_screenshot(out_dir() + "/movewin_colours.png"));
  EXPECT_EQ(at(300, 150), RGB[2]) << "frame line";
  EXPECT_EQ(at(301, 150), RGB[1]) << "light edge";
  EXPECT_EQ(at(419, 150), RGB[2]) << "dark edge";
  EXPECT_EQ(at(360, 170), RGB[0]) << "face";
  Undefined_Move_Win(h);
}

TEST_F(ColourSetters, PopupMenusTakeTheirColours) {
  Set_Menue_Colours(FACE, SHADOW, LIGHT, LINE, TEXT, MARK);
  MEN_TEXT_t entries[2] = {{"Erste Zeile", 1, nullptr, nullptr, nullptr, nullptr},
                           {"Zweite Zeile", 1, nullptr, nullptr, nullptr, nullptr}};
  MENUE_t menu = {2, 12, 0, 0, 0, entries};
  M_XPOS = 100;
  M_YPOS = 100;
  const std::string shot = out_dir() + "/menu_colours.png";
  // The mouse on the second entry: it is highlighted.
  script("move 150 130\nscreenshot " + shot + "\nmenu\n");
  EXPECT_EQ(Menue_Manager(&menu), 0);
  const std::vector<unsigned> px = png(shot);
  ASSERT_FALSE(px.empty());
  EXPECT_EQ(at(px, 100, 100), RGB[4]) << "frame in the shadow colour";
  EXPECT_EQ(at(px, 101, 110), RGB[1]) << "light edge";
  EXPECT_EQ(at(px, 102, 104), RGB[0]) << "face";
  int hot = 0, hot_text = 0;
  for (int y = 100; y < 150; ++y)
    for (int x = 100; x < 250; ++x) hot += at(px, x, y) == RGB[6], hot_text += at(px, x, y) == RGB[5];
  EXPECT_GT(hot, 100) << "the entry under the mouse on the button colour";
  EXPECT_GT(hot_text, 10) << "its text in the white colour";
}

TEST_F(ColourSetters, HeadlessPausesPassAtOnceAndAreTraced) {
  zw::clear_trace();
  int ticks = 0;
  const int ticker = zw::add_ticker(100, [&] { ++ticks; });
  const long long t0 = zw::now_ms();
  Wait_Seconds(3.0);
  VUZSleep(2000);
  EXPECT_LT(zw::now_ms() - t0, 1000) << "a headless pause spends no wall time";
  zw::remove_ticker(ticker);
  EXPECT_GE(ticks, 1) << "tickers see the pause pass";
  std::vector<std::string> sleeps;
  for (const auto& line : zw::trace_lines())
    if (line.rfind("sleep", 0) == 0) sleeps.push_back(line);
  EXPECT_EQ(sleeps, (std::vector<std::string>{"sleep 3000", "sleep 2000"}));
}

}  // namespace
