// A fixture for tests of immediate drawing in world coordinates: the
// headless screen, cleared black with white drawing, world (0, 0) at pixel
// (100, 100), and the framebuffer's pixels.
#pragma once

#include <gtest/gtest.h>

#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "stelvo/dialogs/world_draw.h"
#include "support/headless_screen.h"

class WorldScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zktest::open_headless_screen(); }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override {
    pxBgc(Nearest_RGB_Color(0, 0, 0));
    pxCls();
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    Set_World_Transform(-100, -100, 0, 1, 1);  // world (0, 0) at pixel (100, 100)
    Set_Line_Thickness(1);
    Set_Line_Style(0);
  }
  void TearDown() override {
    Set_World_Transform(0, 0, 0, 1, 1);
    Set_Line_Thickness(1);
    Set_Line_Style(0);
    pxSFA(0);
  }
  static unsigned pixel(int x, int y) {
    pxFlsh();
    return zw::frame_pixels()[static_cast<size_t>(y * NPIXEL_X + x)];
  }
  static bool lit(int x, int y) { return pixel(x, y) != 0; }
  static int lit_in_row(int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += lit(x, y);
    return n;
  }
};
