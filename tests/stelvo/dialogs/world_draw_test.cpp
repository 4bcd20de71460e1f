// Immediate drawing in world coordinates, checked on the framebuffer: the
// transform and its one-pointer forms, the line rules by thickness and
// style, dots, circles, bands, fill patterns, the exclusive-or animation,
// bit arrays and text widths.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/world_draw.h"
#include "stelvo/dialogs/world_screen.h"
#include "stelvo/screens/screen_helpers.h"
#include "support/headless_screen.h"

namespace {

using WorldDraw = WorldScreenTest;

TEST_F(WorldDraw, TransformInverseAndOnePointerForms) {
  const double pi = std::acos(-1.0);
  // px = sx (c (x - x0) + s (y - y0)), py = sy (c (y - y0) - s (x - x0)), by hand.
  const struct {
    double x0, y0, angle, sx, sy, x, y, px, py;
  } cases[] = {
      {0, 0, 0, 1, 1, 3.5, -2, 3.5, -2},  // unchanged
      {0, 0, 0, 1, -2, 0, 3, 0, -6},      // world y upwards
      {1, 2, pi / 2, 1, 1, 1, 3, 1, 0},   // turned a quarter
      {10, 0, 0, 3, 0.5, 12, 4, 6, 2},
  };
  for (const auto& c : cases) {
    Set_World_Transform(c.x0, c.y0, c.angle, c.sx, c.sy);
    double x = c.x, y = c.y;
    World_To_Pixel(&x, &y);
    EXPECT_NEAR(x, c.px, 1e-12) << c.x << "," << c.y;
    EXPECT_NEAR(y, c.py, 1e-12);
    Pixel_To_World(&x, &y);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
  Set_World_Transform(50, 60, pi / 3, 3, -2);
  double len = 5;
  World_To_Pixel(&len, nullptr);  // a length: scaled only
  EXPECT_EQ(len, 15);
  len = 5;
  World_To_Pixel(nullptr, &len);
  EXPECT_EQ(len, -10);
  EXPECT_EQ(Get_World_Scale_X(), 3);
  EXPECT_EQ(Get_World_Scale_Y(), -2);
  Set_World_Transform(0, 0, pi / 6, 2, 2);
  EXPECT_NEAR(World_Pixel_Distance(0, 0, 3, 4), 10, 1e-12);
}

TEST_F(WorldDraw, LinesByThicknessAndStyle) {
  // Rounded half away from zero: (0.4, 0.5) -> (100, 101), (10.5, -0.5) -> (111, 100).
  Draw_World_Line(0.4, 0.5, 10.5, -0.5);
  EXPECT_TRUE(lit(100, 101));
  EXPECT_TRUE(lit(111, 100));
  EXPECT_FALSE(lit(112, 100));

  Set_Line_Thickness(0);  // no line, but a dot of one pixel
  Draw_World_Line(0, 20, 40, 20);
  EXPECT_EQ(lit_in_row(120, 90, 150), 0);
  Draw_World_Dot(5.9, 20.9);
  EXPECT_TRUE(lit(105, 120));  // truncated

  // Thickness 2, dashed: two dashed lines one pixel apart (rows +1 and 0).
  Set_Line_Thickness(2);
  Set_Line_Style(2);
  Draw_World_Line(0, 40, 60, 40);
  const int row0 = lit_in_row(140, 100, 160), row1 = lit_in_row(141, 100, 160);
  EXPECT_GT(row0, 0);
  EXPECT_LT(row0, 61);  // dashed: gaps
  EXPECT_EQ(row1, row0);
  EXPECT_EQ(lit_in_row(139, 100, 160), 0);
  EXPECT_EQ(lit_in_row(142, 100, 160), 0);
  EXPECT_EQ(Get_Line_Style(), 2);

  // Thickness 4 with the same style: the library's thick (solid) line.
  Set_Line_Thickness(4);
  Draw_World_Line(0, 60, 60, 60);
  EXPECT_EQ(lit_in_row(160, 105, 155), 51);
  EXPECT_GE(lit(130, 158) + lit(130, 159) + lit(130, 161) + lit(130, 162), 2);

  // Right to left with thickness 3: X2 - X1 < Y2 - Y1, copies shifted in x
  // and so one upon another in the same row.
  Set_Line_Thickness(3);
  Draw_World_Line(60, 80, 0, 80);
  EXPECT_GT(lit_in_row(180, 99, 161), 0);
  EXPECT_EQ(lit_in_row(179, 90, 170), 0);
  EXPECT_EQ(lit_in_row(181, 90, 170), 0);
}

TEST_F(WorldDraw, DotsCirclesRectanglesAndBands) {
  Set_Line_Thickness(5);  // r = 3: a filled 72-gon
  Draw_World_Dot(0, 0);
  EXPECT_TRUE(lit(102, 100));
  EXPECT_FALSE(lit(105, 100));

  Fill_World_Circle(50, 0, 10);
  EXPECT_TRUE(lit(150, 100));
  EXPECT_TRUE(lit(158, 100));
  EXPECT_FALSE(lit(150, 112));
  Set_Line_Thickness(1);
  Draw_World_Circle(100, 0, 10);
  EXPECT_TRUE(lit(210, 100));
  EXPECT_TRUE(lit(200, 110));
  EXPECT_FALSE(lit(200, 100));  // only the outline

  Fill_World_Rect_Centred(0, 50, 10, 6);  // (95, 147)-(105, 153)
  EXPECT_TRUE(lit(95, 147));
  EXPECT_TRUE(lit(105, 153));
  EXPECT_FALSE(lit(106, 150));
  int colour = 0;
  pxQFgc(&colour);
  Clear_World_Rect(-2, 49, 2, 51);  // in the window background, colour -1
  int r = 0, g = 0, b = 0;
  pxQCR(GetQMUColor(-1), &r, &g, &b);
  pxFlsh();
  EXPECT_EQ(zw::frame_pixels()[static_cast<size_t>(150 * NPIXEL_X + 100)],
            static_cast<unsigned>(r << 16 | g << 8 | b));
  int after = 0;
  pxQFgc(&after);
  EXPECT_EQ(after, colour);
  EXPECT_TRUE(lit(95, 150));
  Draw_World_Rect_Centred(50, 50, 10, 10);
  EXPECT_TRUE(lit(145, 150));
  EXPECT_FALSE(lit(150, 150));

  // A vertical band of width 10: corners at x +-5, no division by zero.
  Fill_World_Band(100, 40, 100, 80, 10, nullptr);
  EXPECT_TRUE(lit(196, 160));
  EXPECT_TRUE(lit(204, 160));
  EXPECT_FALSE(lit(207, 160));
  // A horizontal band: corners at y +-4.
  Fill_World_Band(150, 60, 190, 60, 8, nullptr);
  EXPECT_TRUE(lit(270, 163));
  EXPECT_FALSE(lit(270, 166));

  const double xs[3] = {0, 20, 0}, ys[3] = {100, 100, 120};
  Fill_World_Polygon(3, xs, ys);
  EXPECT_TRUE(lit(103, 203));
  EXPECT_FALSE(lit(118, 218));
  Draw_World_Polygon(3, xs, ys);
  Draw_World_Polygon(0, xs, ys);
}

TEST_F(WorldDraw, FillPatterns) {
  // Dots: 0x5555 on even rows, most significant bit left: odd x on even y.
  Set_Fill_Pattern_Dots();
  pxRect(0, 0, 31, 31);
  EXPECT_TRUE(lit(1, 0));
  EXPECT_FALSE(lit(0, 0));
  EXPECT_FALSE(lit(1, 1));
  pxSFA(0);
  Set_Fill_Pattern_Columns();  // 0x1111: every fourth pixel, from x = 3
  pxRect(40, 0, 71, 15);
  EXPECT_TRUE(lit(51, 5));
  EXPECT_FALSE(lit(50, 5));
  pxSFA(0);
  Set_Fill_Pattern_Scales();  // row 0: 0x0810 sets x = 4 and x = 11
  pxRect(80, 0, 95, 15);
  EXPECT_TRUE(lit(84, 0));
  EXPECT_TRUE(lit(91, 0));
  EXPECT_FALSE(lit(85, 0));
  EXPECT_TRUE(lit(80, 2));  // row 2: 0x9189
  pxSFA(0);
  // A band with a pattern switches back to plain filling afterwards.
  const unsigned short stripes[16] = {0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0,
                                      0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0};
  Fill_World_Band(100, 100, 140, 100, 8, stripes);  // pixels y 196..204
  EXPECT_TRUE(lit(220, 198));
  EXPECT_FALSE(lit(220, 199));
  pxRect(300, 300, 310, 310);
  EXPECT_TRUE(lit(305, 305));
  EXPECT_TRUE(lit(305, 306));
}

TEST_F(WorldDraw, AnimationLeavesTheScreenAsItWas) {
  Fill_World_Rect(0, 0, 50, 50);
  pxFgc(Nearest_RGB_Color(255, 0, 0));
  pxFlsh();
  const std::vector<unsigned> before = zw::frame_pixels();
  Animate_Popup_Frame(100, 100, 200, 200, 40, 60, 300, 93);
  Animate_Popup_Frame(10, 10, 20, 20, 10, 10, 20, 20);  // the same outline seven times
  pxFlsh();
  EXPECT_EQ(zw::frame_pixels(), before);
  int colour = 0;
  pxQFgc(&colour);
  EXPECT_EQ(colour, Nearest_RGB_Color(255, 0, 0));
  EXPECT_EQ(pxQBop(), 0);
}

TEST(WorldDrawing, BitArraysAndTextWidths) {
  const struct {
    int bits;
    bool block;
  } cases[] = {{9, true}, {8, true}, {0, false}};
  for (const auto& c : cases) {
    Bit_Array a{-1, -1, -1, nullptr};
    EXPECT_EQ(Init_Bit_Array(&a, c.bits, 77), 0);
    EXPECT_EQ(a.count, c.bits);
    EXPECT_EQ(a.value, 77);
    EXPECT_EQ(a.spare, 0);
    EXPECT_EQ(a.bits != nullptr, c.block);
    for (int i = 0; i < (c.bits + 7) / 8; ++i) EXPECT_EQ(a.bits[i], 0);
    Free_And_Null(&a.bits);
  }

  zktest::open_headless_screen();
  Pop_RFont(0x1000);
  const int plain = Text_Pixel_Width("Wandhöhe");
  Push_RFont();
  EXPECT_EQ(Text_Draw_Width("Wandhöhe", 0x1000), plain + 3);
  EXPECT_EQ(Text_Draw_Width("Wandhöhe", 0x11000), plain + 5);
  zktest::close_headless_screen();
}

}  // namespace
