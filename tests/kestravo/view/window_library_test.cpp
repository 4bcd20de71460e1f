// The window library as the views call it: every call with the arguments
// the callers pass (this file compiles only when each exists in that form),
// and the behaviours the callers rely on.
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "kestravo/view/window_library.h"
#include "platform/window/headless.h"
#include "support/headless_screen.h"

namespace {

// Compiles only when `f` can be taken as a function of exactly type F. The
// address is not compared: under the sanitizers a function's address is no
// constant expression.
template <class F>
constexpr bool offers(F*) {
  return true;
}

// Drawing, text, fonts, viewport, saved rectangles and symbols.
static_assert(offers<void(int)>(&pxFgc) && offers<void(int*)>(&pxQFgc));
static_assert(offers<void(int, int, int, int)>(&pxLine) && offers<void(int, int, int, int, int)>(&pxTkLn));
static_assert(offers<void(int)>(&pxSLn));
static_assert(offers<void(int, int, int, int)>(&pxRect) && offers<void(int, int, int, int, int, int)>(&pxTri));
static_assert(offers<void(int, const int*, const int*)>(&pxFill));
static_assert(offers<void(int, int, int)>(&pxScan) && offers<void(int, int)>(&pxDot));
static_assert(offers<void(int, int, float, int, int, float, int, int, float, int)>(&pxCnt3));
static_assert(offers<void(int, int, const char*, int)>(&pxText) && offers<void(int, int, const char*, int)>(&pxGTxt));
static_assert(offers<void(int, int, int, int, const char*, int, int)>(&pxBTxt));
static_assert(offers<void(int, int, int, int, const char*, int, int)>(&pxGBTt));
static_assert(offers<void(double)>(&pxChH) && offers<void(double)>(&pxExpF) && offers<void(double, double)>(&pxOrnt));
static_assert(offers<void(int)>(&Set_RFont) && offers<void(int)>(&Pop_RFont) && offers<void()>(&Push_RFont));
static_assert(offers<int(int, int*, int*)>(&Nearest_RFont));
static_assert(offers<void(int, int, int, int)>(&pxView) && offers<void(int*, int*, int*, int*)>(&pxQVwp));
static_assert(offers<int(int, int, int, int)>(&Save_Screen_Rectangle));
static_assert(offers<int(int, int, int, int)>(&Restore_Screen_Rectangle));
static_assert(offers<void(int, int)>(&Draw_Node_Symbol));
static_assert(offers<void(int, int, int, int, int, int)>(&Draw_Aligned_Integer));
static_assert(offers<void(int, int, const char*, int, int, int)>(&Draw_Aligned_Text));
static_assert(offers<void(int, int, const COLOR_MASK*)>(&Draw_Color_Mask));
static_assert(offers<char*(double, int, int, int, int, char*)>(&formatNumber));
static_assert(offers<bool(const char*)>(&StringIsSpace));
// The view's mouse, cursor, ruler, floating-window and buffering calls.
static_assert(offers<void(int, const int*, const int*)>(&pxTriEx));
static_assert(offers<void()>(&Draw_Lineal) && offers<void(int*, int*, int*, int*)>(&Get_Lineal_Viewport));
static_assert(offers<void()>(&msHdCu) && offers<void()>(&msShCu) && offers<void(int, int)>(&msStCu));
static_assert(offers<void(int)>(&SetCrossCursorColor) && offers<void(int)>(&SetCrossCursorActivity));
static_assert(offers<void(int, int, int, int)>(&SetCrossCursorRectangle));
static_assert(offers<void()>(&Get_Mouse_Event));
static_assert(offers<void()>(&Push_Mouse_Move_Restriction));
static_assert(offers<void(int, int, int, int)>(&Pop_Mouse_Move_Restriction));
static_assert(offers<int(int, int, int*, int*)>(&Rubber_Rectangle));
static_assert(offers<void(int, int, int, int)>(&Hide_Move_Wins_by_Rectangle));
static_assert(offers<void()>(&Repair_Destroyed_Move_Wins));
static_assert(offers<int(int)>(&pxBuff) && offers<void()>(&pxFlsh));
static_assert(offers<int()>(&pxGetFlags) && offers<void(int)>(&pxSetFlags));

// The variables: font metrics, screen size, colour indices, mouse position,
// busy function.
template <class T, class... V>
constexpr bool allOf(V&...) {
  return (std::is_same_v<V, T> && ...);
}
static_assert(allOf<int>(RFONT_HEIGHT, RFONT_WIDTH, RFONT_SPACE, NPIXEL_X, NPIXEL_Y, M_XPOS, M_YPOS));
static_assert(allOf<int>(BLACK_CI, WHITE_CI, LGREY_CI, MGREY_CI, DGREY_CI, RED_CI, BLUE_CI, YELLOW_CI, MENUE_CI,
                         MENUE_SUN_CI, MENUE_SHAD_CI));
static_assert(std::is_same_v<decltype(IsBusyFct), void (*)()>);

class WindowLibrary : public ::testing::Test {
 protected:
  void SetUp() override { zktest::open_headless_screen("200x120"); }
  void TearDown() override { zktest::close_headless_screen(); }
  static unsigned at(int x, int y) { return zw::frame_pixels()[size_t(y) * NPIXEL_X + x]; }
};

TEST_F(WindowLibrary, NearestFontIsNegativeBelowEveryFont) {
  int height = -7, width = -7;
  EXPECT_LT(Nearest_RFont(1, &height, &width), 0);
  EXPECT_LT(Nearest_RFont(0, &height, &width), 0);
  // A height that some font has: that font, with its metrics.
  Set_RFont(0x1000);
  const int normal = RFONT_HEIGHT;
  const int font = Nearest_RFont(normal, &height, &width);
  ASSERT_GE(font, 0);
  Set_RFont(font);
  EXPECT_EQ(height, normal);
  EXPECT_EQ(RFONT_HEIGHT, normal);
  EXPECT_GT(width, 0);
}

TEST_F(WindowLibrary, BufferingAnswersThePreviousState) {
  const int start = pxBuff(-1);
  EXPECT_EQ(pxBuff(-1), 0);  // already off
  EXPECT_EQ(pxBuff(start), 0);
  EXPECT_EQ(pxBuff(-1), start);
  pxBuff(start);
}

TEST_F(WindowLibrary, ViewportReadsBack) {
  pxFgc(WHITE_CI);
  pxRect(0, 0, 199, 119);
  pxView(10, 20, 110, 90);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  pxQVwp(&x0, &y0, &x1, &y1);
  EXPECT_EQ(std::vector<int>({x0, y0, x1, y1}), std::vector<int>({10, 20, 110, 90}));
  // Drawing clips at it.
  pxFgc(BLACK_CI);
  pxRect(0, 0, 199, 119);
  EXPECT_EQ(at(9, 50), zw::colour_rgb(WHITE_CI));
  EXPECT_EQ(at(10, 50), zw::colour_rgb(BLACK_CI));
}

TEST_F(WindowLibrary, PoppedFontHoldsUntilThePairedPush) {
  Set_RFont(0x1000);
  const int normalHeight = RFONT_HEIGHT;
  Pop_RFont(0x1005);
  const int largeHeight = RFONT_HEIGHT;
  EXPECT_GT(largeHeight, normalHeight);
  Pop_RFont(0x1002);
  EXPECT_EQ(Current_RFont(), 0x1002);
  Push_RFont();
  EXPECT_EQ(Current_RFont(), 0x1005);
  EXPECT_EQ(RFONT_HEIGHT, largeHeight);
  Push_RFont();
  EXPECT_EQ(Current_RFont(), 0x1000);
  EXPECT_EQ(RFONT_HEIGHT, normalHeight);
}

TEST_F(WindowLibrary, SavedRectangleComesBack) {
  pxFgc(WHITE_CI);
  pxRect(0, 0, 199, 119);
  pxFgc(RED_CI);
  pxLine(20, 20, 60, 50);
  const std::vector<unsigned> before = zw::frame_pixels();
  ASSERT_EQ(Save_Screen_Rectangle(10, 10, 70, 60), 0);
  pxFgc(BLUE_CI);
  pxRect(0, 0, 199, 119);
  ASSERT_EQ(Restore_Screen_Rectangle(10, 10, 70, 60), 0);
  for (int y = 10; y <= 60; ++y)
    for (int x = 10; x <= 70; ++x) ASSERT_EQ(at(x, y), before[size_t(y) * NPIXEL_X + x]) << x << ", " << y;
  EXPECT_EQ(at(71, 30), zw::colour_rgb(BLUE_CI));  // outside the box: as drawn last
  // Each save comes back once.
  EXPECT_EQ(Restore_Screen_Rectangle(10, 10, 70, 60), -1);
}

}  // namespace
