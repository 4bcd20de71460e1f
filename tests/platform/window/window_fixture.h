// A headless screen of a small size for each test, with fresh state.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/window/zelkwin.h"
#include "support/headless_screen.h"

using zktest::ScriptFailed;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* screen = std::getenv("QMU_SCREEN");
    had_screen_ = screen != nullptr;
    if (screen) old_screen_ = screen;
    zktest::open_headless_screen("200x120");
    Set_RFont(0x1000);
    pxSBop(0);
    pxSLn(0);
    pxSFA(0);
    pxBgc(15);
    pxCls();
    pxFgc(0);
  }
  void TearDown() override {
    zktest::close_headless_screen();
    // Other test suites of this program see the environment they had.
    if (had_screen_)
      setenv("QMU_SCREEN", old_screen_.c_str(), 1);
    else
      unsetenv("QMU_SCREEN");
  }
  bool had_screen_ = false;
  std::string old_screen_;
  static unsigned at(int x, int y) { return pixels()[static_cast<size_t>(y) * NPIXEL_X + x]; }
  static const std::vector<unsigned>& pixels() { return zw::frame_pixels(); }
  // Number of pixels in the rectangle that are not white.
  static int inked(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += at(x, y) != 0xFFFFFF;
    return n;
  }
};

// A headless 640 x 480 screen for the sheet tests: fresh script, events,
// trace and sheets; a failing script throws ScriptFailed; the screen starts
// filled with `background`.
class SheetScreenTest : public ::testing::Test {
 protected:
  explicit SheetScreenTest(int background) : background_(background) {}
  void SetUp() override {
    zw::reset_sheets();
    zktest::open_headless_screen("640x480");
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    M_LEFT = M_RIGHT = 0;
    pxFgc(background_);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Prop_Sheets();
  }
  void TearDown() override {
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  void script(const std::string& text) { zktest::load_script(text); }
  // Where the tests write their screenshots.
  static std::string out_dir() { return ZK_BINARY_DIR; }
  int background_;
};
