// Drawing in a sketch's own units: the transform and its inverse, the
// rounding of end points, the drawing switch, underlined and boxed labels
// and the polygon element that must not drift between drawings.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/headless.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_transform.h"
#include "stelvo/dialogs/area_sheet.h"
#include "support/headless_screen.h"

namespace {

// The transform and the switch are put back after each test.
class ViewTransform : public CurrentAreaTest {
 protected:
  void TearDown() override {
    Set_View_Transform(0, 0, 0, 1.0);
    Sheet_Set_Drawing(1);
    CurrentAreaTest::TearDown();
  }
};

TEST_F(ViewTransform, ForwardAndInverseByHand) {
  const double pi = std::acos(-1.0);
  // Expected: u = x s - ox, v = y s - oy; X = cos u + sin v, Y = -sin u + cos v.
  const struct {
    double ox, oy, angle, scale, x, y, X, Y;
  } cases[] = {
      {0, 0, 0, 1, 3, 4, 3, 4},
      {0, 0, pi / 2, 1, 1, 0, 0, -1},
      {0, 0, pi / 2, 1, 0, 1, 1, 0},
      {10, -5, 0, 2, 3, 4, -4, 13},
      {10, 0, pi, 0.5, 4, 2, 8, -1},
  };
  for (const auto& c : cases) {
    Set_View_Transform(c.ox, c.oy, c.angle, c.scale);
    double x = c.x, y = c.y;
    View_To_Screen(&x, &y);
    EXPECT_NEAR(x, c.X, 1e-12) << c.x << "," << c.y;
    EXPECT_NEAR(y, c.Y, 1e-12);
    Screen_To_View(&x, &y);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
    EXPECT_EQ(View_Scale(), c.scale);
  }
  Set_View_Transform(1, 2, pi / 3, 2.5);
  EXPECT_NEAR(View_Length(0, 0, 3, 4), 12.5, 1e-12);  // 5 times the scale
  Set_View_Transform(0, 0, 0, 0);  // no inverse: the point stays
  double x = 7, y = 8;
  Screen_To_View(&x, &y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
}

TEST_F(ViewTransform, LinesRoundHalfAwayAndObeyTheSwitchBoxesDoNot) {
  Sheet_View_Line(10.5, 20.4, -0.5, 3);
  const View_Area_Element* e = last();
  ASSERT_EQ(e->kind, VIEW_ELEM_LINE);
  EXPECT_EQ(e->x0, 11);
  EXPECT_EQ(e->y0, 20);
  EXPECT_EQ(e->x1, -1);
  EXPECT_EQ(e->y1, 3);

  Sheet_Set_Drawing(0);
  Sheet_View_Line(0, 0, 5, 5);
  Sheet_View_Frame(0, 0, 5, 5);
  EXPECT_EQ(last(), e);
  Sheet_View_Box(40, 50, 20, 10);  // corners in any order
  ASSERT_EQ(last()->kind, VIEW_ELEM_BOX);
  EXPECT_EQ(last()->x0, 20);
  EXPECT_EQ(last()->y0, 10);
  EXPECT_EQ(last()->x1, 40);
  EXPECT_EQ(last()->y1, 50);
  EXPECT_EQ(last()->colour, Sheet_Get_Fill_Colour());
  const int w = Sheet_Label_Width("Sporn", Sheet_Get_Font());
  EXPECT_EQ(Sheet_Underlined_Label(30, 80, "Sporn", nullptr), w + 4);
  EXPECT_EQ(last()->kind, VIEW_ELEM_TEXT);  // the label without its line
  Sheet_Set_Drawing(1);

  const View_Area_Element* before = last();
  EXPECT_EQ(Sheet_Underlined_Label(30, 110, "Sporn", nullptr), w + 4);
  ASSERT_EQ(before->next->kind, VIEW_ELEM_LINE);
  EXPECT_EQ(before->next->x0, 28);
  EXPECT_EQ(before->next->x1, 30 + w + 2);
  EXPECT_EQ(before->next->y0, 113);
  before = last();
  EXPECT_EQ(Sheet_Boxed_Label(30, 140, "Sporn", nullptr), w + 6);
  ASSERT_EQ(before->next->kind, VIEW_ELEM_BOX);
  EXPECT_EQ(before->next->x0, 27);
  EXPECT_EQ(before->next->y0, 128);
  EXPECT_EQ(before->next->x1, 33 + w);
  EXPECT_EQ(before->next->y1, 145);

  // A frame: four lines round the rectangle, in order.
  before = last();
  Sheet_View_Frame(0, 0, 10, 20);
  const int want[4][4] = {{0, 0, 10, 0}, {10, 0, 10, 20}, {10, 20, 0, 20}, {0, 20, 0, 0}};
  const View_Area_Element* line = before->next;
  for (const auto& wl : want) {
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x0, wl[0]);
    EXPECT_EQ(line->y0, wl[1]);
    EXPECT_EQ(line->x1, wl[2]);
    EXPECT_EQ(line->y1, wl[3]);
    line = line->next;
  }
  Sheet_Select_Area(-1);
  EXPECT_EQ(Sheet_Underlined_Label(30, 80, "Sporn", nullptr), 0);
  EXPECT_EQ(Sheet_Boxed_Label(30, 80, "Sporn", nullptr), 0);
}

TEST_F(ViewTransform, PolygonIsFilledWhereTheElementIsAndDoesNotDrift) {
  pxBgc(Nearest_RGB_Color(0, 0, 0));
  pxCls();
  Sheet_Set_Fill_Colour(Nearest_RGB_Color(255, 255, 255));
  const int xs[4] = {0, 20, 20, 0}, ys[4] = {0, 0, 20, 20};
  Set_View_Polygon(4, xs, ys);
  auto pixel = [](int x, int y) { return zw::frame_pixels()[static_cast<size_t>(y * NPIXEL_X + x)]; };
  for (int round = 0; round < 2; ++round) {  // a repaint draws it at the same place
    Draw_Shifted_Polygon(100, 100, 130, 100, nullptr);
    pxFlsh();
    EXPECT_EQ(pixel(110, 110), 0xFFFFFFu) << round;
    EXPECT_EQ(pixel(210, 210), 0u) << round;
  }
  View_Polygon own = {4, xs, ys};
  Draw_Shifted_Polygon(200, 200, 200, 200, &own);
  pxFlsh();
  EXPECT_EQ(pixel(210, 210), 0xFFFFFFu);
  EXPECT_EQ(xs[1], 20);
  EXPECT_EQ(ys[2], 20);
}

}  // namespace
