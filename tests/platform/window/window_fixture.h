// A headless screen of a small size for each test, with fresh state.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/window/zelkwin.h"

struct ScriptFailed : std::runtime_error {
  int code;
  ScriptFailed(int c, const std::string& m) : std::runtime_error(m), code(c) {}
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* screen = std::getenv("QMU_SCREEN");
    had_screen_ = screen != nullptr;
    if (screen) old_screen_ = screen;
    setenv("QMU_SCREEN", "200x120", 1);
    unsetenv("ZK_WINDOW_SCRIPT");
    zw::set_front_end("headless");
    zw::clear_script();
    zw::clear_events();
    zw::clear_trace();
    zw::set_failure_handler([](int code, const std::string& m) { throw ScriptFailed(code, m); });
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_RFont();
    Set_RFont(0x1000);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxSBop(0);
    pxSLn(0);
    pxSFA(0);
    pxBgc(15);
    pxCls();
    pxFgc(0);
  }
  void TearDown() override {
    zw::set_failure_handler(nullptr);
    zw::clear_script();
    Exit_Grafik_Mode();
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
