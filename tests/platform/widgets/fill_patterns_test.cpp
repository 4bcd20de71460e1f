// The list viewer's fill patterns: all 64 tell apart at a glance, repeat
// without a seam, and leave room to read a label over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/fill_patterns.h"
#include "platform/window/zelkwin.h"
#include "support/headless_screen.h"

namespace {

using oliview::fill_pattern_bit;
using oliview::kFillPatterns;

// Two patterns look alike when one is the other shifted.
bool shifted_alike(int a, int b) {
  for (int dy = 0; dy < 16; ++dy)
    for (int dx = 0; dx < 16; ++dx) {
      bool same = true;
      for (int y = 0; y < 16 && same; ++y)
        for (int x = 0; x < 16 && same; ++x) same = fill_pattern_bit(a, x + dx, y + dy) == fill_pattern_bit(b, x, y);
      if (same) return true;
    }
  return false;
}

TEST(FillPatterns, EveryPairDiffersAndNoneIsTooDenseOrEmpty) {
  for (int a = 1; a <= kFillPatterns; ++a) {
    int ink = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) ink += fill_pattern_bit(a, x, y);
    EXPECT_GE(ink, 4) << "pattern " << a;
    EXPECT_LE(ink, 256 * 30 / 100) << "pattern " << a << " hides a label over it";
    for (int b = a + 1; b <= kFillPatterns; ++b) EXPECT_FALSE(shifted_alike(a, b)) << a << " and " << b;
  }
}

TEST(FillPatterns, TilesRepeatWithoutASeam) {
  // The pattern is one function of the pixel: across a tile border it goes on
  // as inside the tile, so the 16 x 16 tile meets its neighbours seamlessly.
  for (int n = 1; n <= kFillPatterns; ++n)
    for (int y = -20; y < 40; ++y)
      for (int x = -20; x < 40; ++x) {
        ASSERT_EQ(fill_pattern_bit(n, x, y), fill_pattern_bit(n, x + 16, y)) << n << " at " << x << "," << y;
        ASSERT_EQ(fill_pattern_bit(n, x, y), fill_pattern_bit(n, x, y + 16)) << n << " at " << x << "," << y;
      }
  EXPECT_EQ(fill_pattern_bit(65, 3, 5), fill_pattern_bit(1, 3, 5));  // numbers beyond 64 wrap
}

TEST(FillPatterns, LegendDrawsEveryPatternAsItsTile) {
  zktest::open_headless_screen("640x480");
  pxBgc(15);
  pxCls();
  // The legend: 64 swatches of 48 x 32 pixels, eight to a row.
  for (int n = 1; n <= kFillPatterns; ++n) {
    unsigned short rows[16];
    oliview::fill_pattern_tile(n, rows);
    int x0 = 20 + ((n - 1) % 8) * 64, y0 = 20 + ((n - 1) / 8) * 48;
    pxSUFA(rows);
    pxSFA(1);
    pxFgc(0);
    pxRect(x0, y0, x0 + 47, y0 + 31);
    pxSFA(0);
    pxFrame(x0, y0, x0 + 47, y0 + 31);
    for (int y = y0 + 1; y < y0 + 31; ++y)
      for (int x = x0 + 1; x < x0 + 47; ++x)
        ASSERT_EQ(zw::frame_pixels()[static_cast<size_t>(y) * NPIXEL_X + x] == 0u, fill_pattern_bit(n, x, y))
            << "pattern " << n << " at " << x << "," << y;
  }
  EXPECT_TRUE(zw::save_screenshot(zktest::screenshot_path("widgets-screens", "fill_patterns.png")));
  zktest::close_headless_screen();
}

}  // namespace
