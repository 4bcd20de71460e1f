// The parts the programs' view areas share: the style a font value asks
// for, the tooltip kept inside the screen and taken away again, and the
// scrollable area whose sliders take their width off the visible part.
#include "platform/window/view_parts.h"

#include <gtest/gtest.h>

#include "window_fixture.h"

namespace {

TEST(ViewTextStyle, ShadowWinsOverLightShadowAndLightShadowOverBold) {
  const struct {
    int font, style;
  } cases[] = {
      {0x1000, 0},
      {0x1000 | VIEW_STYLE_BOLD, 1},
      {0x1000 | VIEW_STYLE_SHADOW, 2},
      {0x1000 | VIEW_STYLE_LIGHT_SHADOW, 3},
      {0x1000 | VIEW_STYLE_BOLD | VIEW_STYLE_LIGHT_SHADOW, 3},
      {0x1000 | VIEW_STYLE_BITS, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(View_Text_Style(c.font), c.style) << std::hex << c.font;
}

class TooltipTest : public WindowTest {};

// On the 200 x 120 screen a tooltip asked for at the bottom-right corner is
// moved so that its frame ends 9 pixels inside: right edge at x 191, bottom
// at y 111; hiding it gives back the white screen.
TEST_F(TooltipTest, StaysNinePixelsInsideTheScreenAndLeavesNoTrace) {
  M_XPOS = 190, M_YPOS = 110;
  Show_Tooltip("ab\ncd");
  EXPECT_EQ(at(191, 111), 0x000000u);  // the frame's corner
  EXPECT_EQ(at(192, 111), 0xFFFFFFu);  // outside it
  EXPECT_EQ(at(191, 112), 0xFFFFFFu);
  EXPECT_GT(inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
  Hide_Tooltip();
  EXPECT_EQ(inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
}

class ViewScrollFrameTest : public SheetScreenTest {
 protected:
  ViewScrollFrameTest() : SheetScreenTest(15) {}
  static void draw(int, int, int, int, int, int, int, void*) {}
};

TEST_F(ViewScrollFrameTest, SlidersTakeTheirWidthOffTheVisiblePart) {
  Define_Prop_Sheet(10, 10, 400, 300, 1, 0, "Bereiche", 20, 1);
  const View_Scroll_Frame both = Add_View_Scroll_Frame(20, 40, 200, 200, 1, 1, draw, nullptr);
  EXPECT_EQ(both.x1, 200 - 17);
  EXPECT_EQ(both.y1, 200 - 17);
  EXPECT_NE(both.handle, 0);
  EXPECT_NE(both.vslider, 0);
  EXPECT_NE(both.hslider, 0);
  const View_Scroll_Frame none = Add_View_Scroll_Frame(220, 40, 380, 200, 0, 0, draw, nullptr);
  EXPECT_EQ(none.x1, 380);
  EXPECT_EQ(none.y1, 200);
  EXPECT_EQ(none.vslider, 0);
  EXPECT_EQ(none.hslider, 0);
  Undefine_Prop_Sheet();
}

}  // namespace
