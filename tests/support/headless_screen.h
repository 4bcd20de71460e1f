// A headless screen for tests that drive dialogs and viewers through the
// window library's script. Every test of a program that includes this header
// fails when a sheet it showed has a control covering another control or a
// text (the layout check of the property sheets).
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window/zelkwin.h"

namespace zktest {

// Fails the test that just ran for each layout fault of its sheets.
class LayoutCheck : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { zw::clear_layout_overlaps(); }
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const auto& line : zw::layout_overlaps()) ADD_FAILURE() << "sheet layout: " << line;
    zw::clear_layout_overlaps();
  }
};
inline const bool kLayoutCheckInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new LayoutCheck);
  return true;
}();

// Thrown by a failing script step instead of ending the test program.
struct ScriptFailed : std::runtime_error {
  int code;
  ScriptFailed(int c, const std::string& m) : std::runtime_error("script failure " + std::to_string(c) + ": " + m), code(c) {}
};

// Opens the screen headless at the given size with no script, events or
// trace left over; a failing script step throws ScriptFailed.
inline void open_headless_screen(const char* size = "860x635") {
  ::setenv("QMU_SCREEN", size, 1);
  ::unsetenv("ZK_WINDOW_SCRIPT");
  zw::set_front_end("headless");
  zw::clear_script();
  zw::clear_events();
  zw::clear_trace();
  zw::set_failure_handler([](int code, const std::string& m) { throw ScriptFailed(code, m); });
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_RFont();
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

inline void close_headless_screen() {
  zw::set_failure_handler(nullptr);
  zw::clear_script();
  Exit_Grafik_Mode();
}

// Loads a script (UTF-8 text) for the waits to come.
inline void load_script(const std::string& text) {
  std::string err;
  ASSERT_TRUE(zw::load_script_text(text, &err)) << err;
}

// A fresh path for a screenshot in the build directory's folder `folder`.
inline std::string screenshot_path(const std::string& folder, const std::string& name) {
  std::string dir = std::string(ZK_BINARY_DIR) + "/" + folder;
  ::mkdir(dir.c_str(), 0755);
  std::string path = dir + "/" + name;
  std::remove(path.c_str());
  return path;
}

// Dark pixels of a saved screen (lines and texts on the white page).
inline size_t dark_pixels(const std::string& path) {
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  EXPECT_TRUE(zw::read_png(path, w, h, rgb)) << path;
  size_t n = 0;
  for (unsigned c : rgb) n += c == 0;
  return n;
}

}  // namespace zktest
