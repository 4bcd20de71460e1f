// Annotations in world coordinates: arrow heads, the dimension's lines and
// text anchors in both directions and from pixels, the dimension texts to
// the half centimetre, the anchor codes of boxed texts, the cell bars and
// what lands on the screen (checked on the framebuffer and saved as PNG).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "stelvo/dialogs/screen_text.h"
#include "stelvo/dialogs/world_annotate.h"
#include "stelvo/dialogs/world_draw.h"
#include "stelvo/dialogs/world_screen.h"
#include "stelvo/screens/screen_helpers.h"
#include "support/headless_screen.h"

namespace {

class WorldAnnotate : public WorldScreenTest {
 protected:
  static int lit_in(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) n += lit_in_row(y, x0, x1);
    return n;
  }
};

TEST_F(WorldAnnotate, ArrowHeadsAreLimitedByTheArrowsLength) {
  const struct {
    double x1, y1, x2, y2, L, W;
    double hx[3], hy[3];
  } cases[] = {
      {0, 0, 100, 0, 10, 6, {100, 90, 90}, {0, -3, 3}},
      {0, 0, 5, 0, 10, 8, {5, 0, 0}, {0, -2.5, 2.5}},  // head as long and as wide as the arrow
      // Along (0.6, 0.8): back point (24, 32), across it (-0.8, 0.6) times 3.
      {0, 0, 30, 40, 10, 6, {30, 26.4, 21.6}, {40, 30.2, 33.8}},
  };
  for (const auto& c : cases) {
    double hx[3], hy[3];
    World_Arrow_Head(c.x1, c.y1, c.x2, c.y2, c.L, c.W, hx, hy);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(hx[i], c.hx[i], 1e-9) << c.x2 << " point " << i;
      EXPECT_NEAR(hy[i], c.hy[i], 1e-9) << c.x2 << " point " << i;
    }
  }
  // A filled head fills its triangle, an open one only its two sides.
  Draw_World_Arrow(0, 0, 100, 0, 20, 16, 1);
  EXPECT_NE(pixel(188, 103), 0u);  // half width there: 8 * 12 / 20 = 4.8
  Draw_World_Arrow(0, 50, 100, 50, 20, 16, 0);
  EXPECT_EQ(pixel(188, 153), 0u);  // between the sides (y 145.2 and 154.8)
  EXPECT_NE(pixel(200, 150), 0u);
}

TEST_F(WorldAnnotate, DimensionGeometryBothDirectionsAndFromPixels) {
  const struct {
    double x0, y0, s;
    int mode;
    double x1, y1, x2, y2, e;
    int lines[3][4];
    int tx, ty;
  } cases[] = {
      {0, 0, 1, 2, 0, 0, 100, 0, 20, {{-5, 0, 105, 0}, {0, -5, 0, 20}, {100, -5, 100, 20}}, 50, 10},
      {0, 0, 1, 2, 100, 0, 0, 0, 20, {{105, 0, -5, 0}, {100, 5, 100, -20}, {0, 5, 0, -20}}, 50, -10},
      // Origin (-100, -50), scale 2: pixel y 60 is world -20; x world 0 and 50 at pixels 200 and 300;
      // the line runs 5 pixels past them.
      {-100, -50, 2, 0, 0, 60, 50, 60, 20, {{195, 60, 305, 60}, {200, 55, 200, 80}, {300, 55, 300, 80}}, 250, 70},
      {-100, -50, 2, 1, 200, -20, 300, -20, 20, {{195, 60, 305, 60}, {200, 55, 200, 80}, {300, 55, 300, 80}}, 250, 70},
  };
  for (const auto& c : cases) {
    Set_World_Transform(c.x0, c.y0, 0, c.s, c.s);
    Dimension_Layout d;
    Layout_Dimension(c.mode, c.x1, c.y1, c.x2, c.y2, 0, c.e, &d);
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < 4; ++i) EXPECT_EQ(d.lines[k][i], c.lines[k][i]) << "mode " << c.mode << " line " << k;
    EXPECT_EQ(d.text_x, c.tx);
    EXPECT_EQ(d.text_y, c.ty);
  }
  // The raised text sits half the text width left of the middle and half the
  // extension above the text line; for the reversed line on the other side.
  Set_World_Transform(0, 0, 0, 1, 1);
  Dimension_Layout d;
  Layout_Dimension(2, 0, 0, 100, 0, 30, 20, &d);
  EXPECT_EQ(d.raised_x, 35);
  EXPECT_EQ(d.raised_y, 20);
  EXPECT_NEAR(d.orientation, std::acos(-1.0), 1e-12);
  Layout_Dimension(2, 100, 0, 0, 0, 30, 20, &d);
  EXPECT_EQ(d.raised_x, 65);
  EXPECT_EQ(d.raised_y, -20);
}

TEST_F(WorldAnnotate, DimensionTextsToTheHalfCentimetre) {
  const struct {
    double length;
    int drawn;
    const char* text;
    const char* raised;
  } cases[] = {
      {0.245, 1, "24", "5"},  {0.248, 1, "25", ""},  {0.242, 1, "24", ""},  {0.5, 1, "50", ""},
      {0.995, 1, "99", "5"},  {0.9999, 1, "1.00", ""}, {2.245, 1, "2.24", "5"}, {2.248, 1, "2.25", ""},
      {2.242, 1, "2.24", ""}, {0.01, 1, "1", ""},    {0.0099, 1, "1", ""},   {0.0094, 0, "", ""},
      {0.009, 0, "", ""},
  };
  for (const auto& c : cases) {
    char text[16] = "x", raised[2] = "x";
    EXPECT_EQ(Dimension_Value_Texts(c.length, text, raised), c.drawn) << c.length;
    EXPECT_STREQ(text, c.text) << c.length;
    EXPECT_STREQ(raised, c.raised) << c.length;
  }
  // Nothing at all below 0.01 m, not even the lines.
  Set_World_Transform(-1, -1, 0, 100, 100);  // metres: 100 pixels a metre, (0, 0) at pixel (100, 100)
  Draw_Dimension_Value(2, 0, 0, 0.009, 0, 20);
  EXPECT_EQ(lit_in(80, 60, 130, 140), 0);
  Draw_Dimension_Value(2, 0, 0, 2.245, 0, 20);
  EXPECT_NE(pixel(150, 100), 0u);  // the dimension line
  EXPECT_NE(pixel(100, 110), 0u);  // the first extension line
  const std::string shot = zktest::screenshot_path("world_annotate", "dimensions.png");
  // Given from right to left the text turns upright (orientation pi - pi) with
  // the raised 5 after it.
  Draw_Dimension_Value(2, 0.245, 1.5, 0, 1.5, 30);
  Draw_Dimension_Value(2, 3.0, 1.0, 3.0, 0, 40);
  Draw_Dimension_Value(2, 6.005, 2.5, 0, 2.5, 30);
  ASSERT_TRUE(zw::save_screenshot(shot));
  EXPECT_GT(lit_in(100, 100, 340, 100), 200);
}

TEST_F(WorldAnnotate, BoxedAnchorsRightTextsAxisCrossAndCellBars) {
  const struct {
    int h, v, code;
  } anchors[] = {{0, 1, 0xCC}, {0, 4, 0xCA}, {0, 0, 0xC9}, {4, 1, 0xD4}, {4, 4, 0xD2},
                 {4, 7, 0xD1}, {2, 1, 0xE4}, {2, 4, 0xE2}, {2, 2, 0xE1}};
  for (const auto& a : anchors) EXPECT_EQ(Boxed_Text_Anchor(a.h, a.v), a.code) << a.h << "," << a.v;

  // A right-aligned text ends at the point; the left text starts there.
  Draw_World_Text_Right(200, 0, "Wand", 4096);
  const int w = Text_Pixel_Width_Font("Wand", 4096);
  EXPECT_GT(lit_in(300 - w, 88, 300, 102), 0);
  EXPECT_EQ(lit_in(305, 80, 340, 110), 0);
  EXPECT_EQ(lit_in(290 - w, 80, 296 - w, 110), 0);
  Draw_World_Text_Plain(0, 100, "x", 4096);
  EXPECT_GT(lit_in(100, 188, 110, 202), 0);
  EXPECT_EQ(lit_in(88, 180, 98, 205), 0);

  // The axis cross: arrows from (0, 0) to (40, 0) and (0, 40) at scale 1.
  pxCls();
  Draw_Axis_Cross(0, 200, "x", "z", 40, 40, 0, 1);
  EXPECT_NE(pixel(120, 300), 0u);
  EXPECT_NE(pixel(100, 320), 0u);
  EXPECT_NE(pixel(137, 301), 0u);  // inside the filled head

  // 2.9 cells of 8 pixels from x - 1 reach x + 23, from 10 above to 3 below the base line.
  pxCls();
  const int red = Nearest_RGB_Color(255, 0, 0);
  Fill_Cell_Bar(100, 100, 2.9, red);
  EXPECT_EQ(pixel(99, 103), 0xFF0000u);
  EXPECT_NE(pixel(123, 90), 0u);
  EXPECT_EQ(pixel(124, 95), 0u);
  EXPECT_EQ(pixel(98, 95), 0u);
  int fg = 0;
  pxQFgc(&fg);
  EXPECT_EQ(fg, red);
  pxFgc(Nearest_RGB_Color(0, 0, 255));
  Draw_Bar_Frame(100, 100, 11);
  pxQFgc(&fg);
  EXPECT_EQ(fg, Nearest_RGB_Color(0, 0, 255));
  // The desktop background covers the red bar and eleven cells.
  const unsigned red_rgb = 0xFF0000u;
  EXPECT_NE(pixel(110, 95), red_rgb);
  EXPECT_EQ(pixel(188, 95), pixel(110, 95));
  EXPECT_EQ(pixel(189, 95), 0u);
}

}  // namespace
