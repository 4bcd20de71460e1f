// A fixture for tests that drive view areas on a sheet through the headless
// script: the screen, one sheet and one area, and clicks on it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "support/headless_screen.h"

class AreaSheetTest : public ::testing::Test {
 protected:
  // The screen, a sheet (0, 0)-(sheet_x1, sheet_y1) and a view area on it.
  void Open(const char* title, int sheet_x1, int sheet_y1, int x0, int y0, int x1, int y1, int hslider,
            int vslider) {
    zktest::open_headless_screen();
    Define_Prop_Sheet(0, 0, sheet_x1, sheet_y1, 0, 0, title, 10, 0);
    area_ = Define_Scrollable_View_Area(x0, y0, x1, y1, hslider, vslider);
  }
  void TearDown() override {
    Release_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    zktest::close_headless_screen();
  }
  // Loads the script and takes its first step, a press, as the sheet would.
  static void Press(const std::string& script) {
    zktest::load_script(script);
    GetQMUMessage(QMU_EV_LEFT_DOWN, nullptr);
  }
  // One event round on the area after the press; the script must be used up.
  int Click(const std::string& script) {
    Press(script);
    const int r = Handle_View_Area_Event(area_);
    EXPECT_EQ(zw::peek_step(), nullptr) << script;
    return r;
  }
  static std::string click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "press " + at + "release " + at;
  }
  int area_ = -1;
};

// The headless screen for the suite and a fresh area made current for each
// test, without a sheet: for operations that only add elements.
class CurrentAreaTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zktest::open_headless_screen(); }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override {
    area_ = Reserve_Scrollable_View_Area();
    Sheet_Select_Area(area_);
  }
  void TearDown() override { Release_Scrollable_View_Area(area_); }
  const View_Area_Element* last() { return Get_View_Area(area_)->last; }
  int area_ = -1;
};
