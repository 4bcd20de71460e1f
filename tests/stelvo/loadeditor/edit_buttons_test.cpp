// The load-editor and check-editor buttons drawn on a headless screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/loadeditor/edit_buttons.h"
#include "support/core_screens.h"
#include "support/headless_screen.h"

namespace {

unsigned Rgb(int index) {
  int r, g, b;
  pxQCR(index, &r, &g, &b);
  return static_cast<unsigned>(r << 16 | g << 8 | b);
}

// Pixels of a colour in a rectangle of the screen.
int Count(unsigned rgb, int x0, int y0, int x1, int y1) {
  const std::vector<unsigned>& frame = zw::frame_pixels();
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += frame[static_cast<size_t>(y) * NPIXEL_X + x] == rgb;
  return n;
}

TEST(EditButtons, ColourSetsAreMadeOnceFromTheirColours) {
  zktest::open_headless_screen();
  struct Case {
    const int* (*make)();
    std::vector<std::vector<int>> rgb;  // the colours asked for
  } cases[] = {
      {Make_Einwirkung_Colours,
       {{0, 0, 0}, {192, 192, 192}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {0, 0, 255}, {255, 255, 255}}},
      {Make_Nachweis_Colours,
       {{0, 0, 0}, {32, 128, 0}, {128, 128, 128}, {224, 224, 224}, {176, 176, 176}, {255, 251, 240}, {255, 0, 0},
        {0, 255, 0}}},
  };
  for (const Case& c : cases) {
    const int* table = c.make();
    EXPECT_EQ(c.make(), table);
    for (size_t i = 0; i < c.rgb.size(); ++i) {
      int r, g, b;
      pxQCR(table[i], &r, &g, &b);
      // The nearest colour of the palette: close in every channel.
      EXPECT_LE(std::abs(r - c.rgb[i][0]) + std::abs(g - c.rgb[i][1]) + std::abs(b - c.rgb[i][2]), 48) << i;
    }
  }
  zktest::close_headless_screen();
}

TEST(EditButtons, BothButtonsShowTheirPictureAndTooltipAndReport) {
  zktest::open_headless_screen();
  Define_Prop_Sheet(100, 100, 300, 220, 0, 0, "Bearbeiten", 5, 0);
  const int loads = Add_Einwirkungen_Button(120, 130, 44, 36, 1, 21);
  const int checks = Add_Nachweise_Button(200, 130, 44, 36, 1, 22);
  EXPECT_GT(loads, 0);
  EXPECT_GT(checks, 0);
  Activate_Prop_Sheet();
  // The load arrow is blue, the check's cross red; each only on its button.
  const unsigned blue = Rgb(Make_Einwirkung_Colours()[5]);
  const unsigned red = Rgb(Make_Nachweis_Colours()[6]);
  EXPECT_GT(Count(blue, 120, 130, 163, 165), 5);
  EXPECT_EQ(Count(blue, 200, 130, 243, 165), 0);
  EXPECT_GT(Count(red, 200, 130, 243, 165), 5);
  EXPECT_EQ(Count(red, 120, 130, 163, 165), 0);
  EXPECT_TRUE(zw::save_screenshot(zktest::screenshot_path("zelkextr", "bearbeiten_knoepfe.png")));
  zw::clear_trace();
  zktest::load_script("move 140 150\nmove 220 150\nclick 220 150\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 22);
  // The trace is UTF-8 and shows a line break as " | ".
  std::string tips;
  for (const auto& l : zw::trace_lines())
    if (l.rfind("tooltip", 0) == 0) tips += l + "|";
  EXPECT_NE(tips.find("tooltip Einwirkungen und | Lastf"), std::string::npos) << tips;
  EXPECT_NE(tips.find("tooltip Nachweise und Last- | kombinationen bearbeiten"), std::string::npos) << tips;
  // The faces survive the redraw after the press.
  EXPECT_GT(Count(blue, 120, 130, 163, 165), 5);
  Undefine_Prop_Sheet();
  zktest::close_headless_screen();
}

}  // namespace
