// The axis triad and the hover box drawn headless (picture_fixture.h). The
// triad's pixels are worked out by hand from its figure: in the plan and in
// the standard views the figure lies in the screen's plane as drawn (u to
// the right, v up), scaled by k = 0.02 x (box size - 2).
#include "kestravo/view/screen_furniture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/feview/frame_nodes.h"
#include "picture_fixture.h"

namespace {

using geometry::Vector3D;
using view::ScenePrimitive;
using viewtest::background;

class AxisTriad : public viewtest::PictureTest {
 protected:
  void SetUp() override {
    viewtest::PictureTest::SetUp();
    // The picture of the ruler: pixel rectangle (30, 30)-(290, 210) widened
    // by the margin pair to (0, 0)-(320, 240); the box stands at left 20,
    // bottom 220.
    view.scene->viewport.setMargins({-30, -30}, {30, 30});
    view.scene->setPixelRect({30, 30}, {290, 210});
  }

  // Whether the frame got shows the letter at the pixel as the library draws it
  // alone in the colour (compared in a box around it that holds no other
  // drawing); the screen is cleared on the way.
  static bool letterAt(const std::vector<unsigned>& got, int x, int y, const char* letter, int colour) {
    clear();
    pxFgc(colour);
    Pop_RFont(1);
    pxText(x, y, letter, 1);
    Push_RFont();
    const std::vector<unsigned> want = frame();
    for (int py = y - 16; py <= y + 4; ++py)
      for (int px = x - 3; px <= x + 14; ++px)
        if (got[size_t(py) * NPIXEL_X + px] != want[size_t(py) * NPIXEL_X + px]) return false;
    return true;
  }
  // The bounds of the figure's fill and outline pixels.
  static std::vector<int> figureBounds(int outline, int fill) {
    int x0 = NPIXEL_X, y0 = NPIXEL_Y, x1 = -1, y1 = -1;
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = 0; x < NPIXEL_X; ++x)
        if (at(x, y) == rgb(outline) || at(x, y) == rgb(fill)) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    return {x0, y0, x1, y1};
  }
};

// Sizes 60 and 40: the box's inner left edge is x 21 and its inner bottom
// row 219 (the picture's corner (0, 240) moved by 20 and 1).
// For 60: inner box (21, 161)-(79, 219), k = 0.02 x 58 = 1.16, centre
// (50, 190); a point lands on (50 + 1.16 u, 190 - 1.16 v) rounded. The
// leftmost is the v arrow's head (u = -8: 40.72 -> 41), the lowest the u
// arrow's head (v = -8: 199.28 -> 199), so the figure moves by (-20, 20):
// origin (30, 210), u tip (104.52 -> 105) to (85, 210), v tip (135.48 -> 135)
// to (30, 155). Letters 9 pixels beyond the tips, then (-3, +4): (91, 214)
// and (27, 150).
// For 40: inner box (21, 181)-(59, 219), k = 0.76, centre (40, 200):
// u = -8 -> 33.92 -> 34, v = -8 -> 206.08 -> 206: moved by (-13, 13);
// origin (27, 213), u tip (75.72 -> 76) to (63, 213), v tip (164.28 -> 164)
// to (27, 177); letters at (69, 217) and (24, 172).
// The standard views turn the figure's plane into the screen's as the plan
// does, so all 40-pixel cases share the pixels.
TEST_F(AxisTriad, BoxOfEachSizeAtItsCornerWithTheLettersOfTheMode) {
  struct Case {
    int mode, rotationOf, flags;
    int size;
    const char *u, *v;
  } cases[] = {
      {0, 0, 0, 60, "X", "Y"},      {0, 0, 0x2000, 40, "X", "Y"}, {3, 3, 0x2000, 40, "X", "Z"},
      {4, 4, 0x2000, 40, "Y", "Z"},
      {1, 3, 0x2000, 40, "X", "Z"},  // a free mode counts as 3 in the fixed frame (here with the front's rotation)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " flags " << c.flags);
    const bool large = c.size == 60;
    const int ox = large ? 30 : 27, oy = large ? 210 : 213;  // origin
    const int ux = large ? 85 : 63, vy = large ? 155 : 177;   // tips
    clear();
    system.projectionMode = c.rotationOf;
    view.applyProjectionMode();
    system.projectionMode = c.mode;
    system.projectionFlags = c.flags;
    view::drawAxisTriad(&view, 0);
    if (c.mode == 3) save("axis_triad_front.png");
    if (large) save("axis_triad_plan.png");
    // Touching the inner box's left and bottom edges, reaching the tips.
    EXPECT_EQ(figureBounds(MENUE_CI, MENUE_SUN_CI), std::vector<int>({21, vy, ux, 219}));
    EXPECT_EQ(at(ux, oy), rgb(MENUE_CI));
    EXPECT_EQ(at(ox, vy), rgb(MENUE_CI));
    EXPECT_EQ(at(ox, oy), rgb(MENUE_SUN_CI));
    EXPECT_EQ(at(ox + 15, oy), rgb(MENUE_SUN_CI));
    EXPECT_EQ(at(ox, oy - 15), rgb(MENUE_SUN_CI));
    const std::vector<unsigned> drawn = frame();
    EXPECT_TRUE(letterAt(drawn, large ? 91 : 69, large ? 214 : 217, c.u, MENUE_SHAD_CI));
    EXPECT_TRUE(letterAt(drawn, large ? 27 : 24, large ? 150 : 172, c.v, MENUE_SHAD_CI));
  }
}

// The icon form: outline and letters in the current colour, no fill.
TEST_F(AxisTriad, IconFormIsTheOutlineInTheCurrentColour) {
  system.projectionMode = 0;
  view.applyProjectionMode();  // the fixed frame: 40 pixels
  pxFgc(RED_CI);
  view::drawAxisTriad(&view, 1);
  save("axis_triad_icon.png");
  EXPECT_EQ(count(MENUE_CI) + count(MENUE_SUN_CI) + count(MENUE_SHAD_CI), 0);
  EXPECT_EQ(figureBounds(RED_CI, RED_CI)[0], 21);
  EXPECT_EQ(at(63, 213), rgb(RED_CI));
  EXPECT_EQ(at(27, 177), rgb(RED_CI));
  EXPECT_EQ(at(27, 213), rgb(background));
  EXPECT_EQ(count(RED_CI, 0, 0, 319, 150), 0);
  const std::vector<unsigned> drawn = frame();
  EXPECT_TRUE(letterAt(drawn, 69, 217, "X", RED_CI));
  EXPECT_TRUE(letterAt(drawn, 24, 172, "Y", RED_CI));
  EXPECT_FALSE(letterAt(drawn, 69, 217, "Y", RED_CI));  // the comparison tells letters apart

  clear();
  view::drawAxisTriad(nullptr, 0);
  EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y);
}

class HoverBox : public viewtest::PictureTest {
 protected:
  void SetUp() override {
    viewtest::PictureTest::SetUp();
    for (int i = 0; i < 12; ++i) nodes.emplace_back(i + 1, Vector3D{float(i), 0, 0}, nullptr);
    for (auto& n : nodes) objects.push_back(&n);
    Pop_RFont(0);
    h = RFONT_HEIGHT;
    w = RFONT_WIDTH + RFONT_SPACE;  // the pitch of a character
    Push_RFont();
    for (int i = 0; i < 12; ++i) {
      char buffer[50];
      names.push_back(objects[size_t(i)]->displayName(buffer, 50));
    }
  }
  void TearDown() override {
    view::showInfoTable(0, 0, nullptr, 0);
    viewtest::PictureTest::TearDown();
  }
  static int longest(const std::vector<std::string>& names, int n) {
    size_t l = 0;
    for (int i = 0; i < n; ++i) l = std::max(l, names[size_t(i)].size());
    return int(l);
  }

  std::vector<feview::ROFA2DNode> nodes;
  std::vector<geometry::Geometric*> objects;
  std::vector<std::string> names;
  int h = 0, w = 0;
};

// The box opens away from the picture's centre (159.5, 119.5): 4 pixels
// right of and below the mouse in the upper left quarter, to the left and
// above it in the lower right one; its size W x H from the metrics of font
// 0; the next call puts the screen back.
TEST_F(HoverBox, PlacedInEachQuadrantSizedByTheFont) {
  const int n = 3;
  const int width = w * longest(names, n) + 6, height = h * n + 6;
  struct Case {
    int x, y, left, top;
  } cases[] = {
      {60, 50, 64, 54},
      {250, 50, 250 - 4 - width, 54},
      {60, 180, 64, 180 - 4 - height},
      {250, 180, 250 - 4 - width, 180 - 4 - height},
  };
  const std::vector<unsigned> empty = frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mouse " << c.x << ' ' << c.y);
    view::showInfoTable(c.x, c.y, objects.data(), n);
    const int right = c.left + width - 1, bottom = c.top + height - 1;
    EXPECT_EQ(count(BLACK_CI, c.left, c.top, right, c.top), width);
    EXPECT_EQ(count(BLACK_CI, c.left, bottom, right, bottom), width);
    EXPECT_EQ(count(BLACK_CI, c.left, c.top, c.left, bottom), height);
    EXPECT_EQ(count(BLACK_CI, right, c.top, right, bottom), height);
    EXPECT_EQ(at(c.left + 1, c.top + 1), rgb(YELLOW_CI));
    EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y - width * height);
    // The names on the box's middle column, one row of the font each, as
    // the library draws them on the box.
    const std::vector<unsigned> got = frame();
    clear();
    pxFgc(YELLOW_CI);
    pxRect(c.left, c.top, right, bottom);
    pxFgc(BLACK_CI);
    pxFrame(c.left, c.top, right, bottom);
    pxView(c.left, c.top, right, bottom);
    Pop_RFont(0);
    const int x = (c.left + right) / 2;
    for (int i = 0; i < n; ++i) {
      const int y = c.top + (h + 1) / 2 + 3 + i * h;
      pxBTxt(x, y, x, y, names[size_t(i)].c_str(), -1, 210);
    }
    Push_RFont();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_TRUE(got == frame());
    // The reference lies where the box was: the next call puts the screen
    // under the box back over it.
    if (c.x == 250 && c.y == 180) save("hover_box.png");
  }
  view::showInfoTable(0, 0, nullptr, 0);
  EXPECT_TRUE(empty == frame());
}

// Twelve objects show the first ten: the box is ten rows high. A call with
// no objects restores the screen and draws nothing; so does count 0.
TEST_F(HoverBox, LongListIsCutToTenAndRestored) {
  const std::vector<unsigned> empty = frame();
  view::showInfoTable(60, 40, objects.data(), 12);
  const int width = w * longest(names, 10) + 6, height = h * 10 + 6;
  EXPECT_EQ(count(BLACK_CI, 64, 44, 64, 239), height);
  EXPECT_EQ(count(BLACK_CI, 64, 44, 319, 44), width);
  EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y - width * height);
  view::showInfoTable(70, 40, objects.data(), 0);
  EXPECT_TRUE(empty == frame());
  view::showInfoTable(70, 40, objects.data(), 2);
  view::showInfoTable(200, 200, nullptr, 5);
  EXPECT_TRUE(empty == frame());
}

}  // namespace
