// Drawing primitives, palette and saved rectangles, checked pixel by pixel.
#include <vector>

#include "window_fixture.h"

using DrawTest = WindowTest;

TEST_F(DrawTest, FilledRectangleIsInclusiveAndClipsAtTheViewport) {
  pxView(10, 10, 29, 19);
  pxFgc(12);  // red in the start palette
  pxRect(0, 0, 100, 15);
  EXPECT_EQ(at(10, 10), 0xFF0000u);
  EXPECT_EQ(at(29, 15), 0xFF0000u);
  EXPECT_EQ(at(30, 15), 0xFFFFFFu) << "right of the viewport";
  EXPECT_EQ(at(9, 12), 0xFFFFFFu) << "left of the viewport";
  EXPECT_EQ(at(15, 16), 0xFFFFFFu) << "below the rectangle";
  int x0, y0, x1, y1;
  pxQVwp(&x0, &y0, &x1, &y1);
  EXPECT_EQ((std::vector<int>{x0, y0, x1, y1}), (std::vector<int>{10, 10, 29, 19}));
  // A viewport beyond the screen is put onto it; pxCls clears only the viewport.
  pxView(-50, -50, 5000, 5000);
  pxQVwp(&x0, &y0, &x1, &y1);
  EXPECT_EQ((std::vector<int>{x0, y0, x1, y1}), (std::vector<int>{0, 0, NPIXEL_X - 1, NPIXEL_Y - 1}));
  pxView(0, 0, 4, 4);
  pxBgc(9);
  pxCls();
  EXPECT_EQ(at(4, 4), 0x0000FFu);
  EXPECT_EQ(at(5, 4), 0xFFFFFFu);
}

TEST_F(DrawTest, LinesClipAndStyleAndThickness) {
  pxView(0, 0, 49, 49);
  pxLine(-20, 5, 199, 5);
  EXPECT_EQ(inked(0, 5, 49, 5), 50);
  EXPECT_EQ(inked(50, 5, 199, 5), 0);
  pxSLn(2);  // dashed: gaps along the line
  pxLine(0, 10, 49, 10);
  int dashed = inked(0, 10, 49, 10);
  EXPECT_GT(dashed, 20);
  EXPECT_LT(dashed, 50);
  pxSLn(0);
  pxTkLn(5, 20, 40, 20, 5);
  EXPECT_EQ(inked(20, 16, 20, 24), 5) << "five pixels across a 5-wide horizontal line";
}

TEST_F(DrawTest, ExclusiveOrTwiceRestoresTheScreen) {
  pxFgc(12);
  pxRect(20, 20, 60, 60);
  pxFgc(9);
  pxTri(0, 0, 100, 10, 30, 90);
  std::vector<unsigned> before = pixels();
  pxSBop(3);
  pxFgc(2);
  for (int pass = 0; pass < 2; ++pass) {
    pxLine(5, 5, 150, 90);
    pxRect(10, 30, 80, 50);
    pxTkLn(0, 100, 190, 20, 4);
    int xs[5] = {10, 90, 120, 60, 5}, ys[5] = {10, 5, 80, 110, 70};
    pxFill(5, xs, ys);
    pxArc(30, 20, 100, 60, 130, 60, 100, 40);
    pxText(20, 40, "Rubber band", -1);
    if (pass == 0) {
      EXPECT_NE(pixels(), before);
    }
  }
  pxSBop(0);
  EXPECT_EQ(pixels(), before);
}

TEST_F(DrawTest, FillPatternStaysUntilSwitchedOff) {
  unsigned short stripes[16];
  for (int i = 0; i < 16; ++i) stripes[i] = 0xAAAA;  // every other column
  pxSUFA(stripes);
  pxRect(0, 0, 15, 3);
  EXPECT_EQ(at(0, 0), 0u);
  EXPECT_EQ(at(1, 0), 0xFFFFFFu);
  pxRect(20, 0, 35, 3);  // still patterned
  EXPECT_EQ(inked(20, 0, 35, 0), 8);
  pxSFA(0);
  pxRect(40, 0, 55, 3);
  EXPECT_EQ(inked(40, 0, 55, 0), 16);
}

TEST_F(DrawTest, PolygonAndMask) {
  int xs[4] = {10, 30, 30, 10}, ys[4] = {10, 10, 20, 20};
  pxFill(4, xs, ys);
  EXPECT_EQ(inked(10, 10, 30, 20), 21 * 11) << "corners included";
  EXPECT_EQ(inked(0, 0, 199, 9), 0);
  // Three bytes a row, most significant bit left; only x0..x1 drawn.
  const unsigned char bits[] = {0x80, 0x00, 0x01, 0xFF, 0xFF, 0xFF};
  pxMask(50, 50, 69, 51, bits, 3, 12);
  EXPECT_EQ(at(50, 50), 0xFF0000u);
  EXPECT_EQ(at(51, 50), 0xFFFFFFu);
  EXPECT_EQ(inked(50, 51, 80, 51), 20) << "columns beyond x1 are cut";
}

TEST_F(DrawTest, ColourMaskPlanesAroundTheReferencePoint) {
  const int colours[2] = {12, 9};
  const unsigned short bits[4] = {0x8000, 0x0000,   // plane 1: top left pixel
                                  0x0000, 0x0001};  // plane 2: bottom, sixteenth column
  COLOR_MASK mask{2, 2, 1, 1, colours, bits};
  Draw_Color_Mask(50, 50, &mask);
  EXPECT_EQ(at(49, 49), 0xFF0000u);
  EXPECT_EQ(at(64, 50), 0x0000FFu);
  EXPECT_EQ(inked(40, 40, 80, 60), 2);
}

TEST_F(DrawTest, ContourBandsColourByValue) {
  const float limits[2] = {0.0f, 10.0f};
  const short colours[3] = {9, 10, 12};  // blue below 0, green 0..10, red above
  pxSCnt(1, 2, limits, 3, colours, 0);
  EXPECT_EQ(pxQCnt(1, -5), 9);
  EXPECT_EQ(pxQCnt(1, 5), 10);
  EXPECT_EQ(pxQCnt(1, 10), 12);
  // First limit and step: limits -10, 0, 10.
  const float pair[2] = {-10.0f, 10.0f};
  const short four[4] = {1, 2, 3, 4};
  pxSCnt(2, 3, pair, 4, four, 0x100);
  EXPECT_EQ(pxQCnt(2, -11), 1);
  EXPECT_EQ(pxQCnt(2, -5), 2);
  EXPECT_EQ(pxQCnt(2, 50), 4);
  // A triangle from -20 (left) to 20 (right): blue at the left, red at the right.
  pxCnt3(0, 0, -20, 100, 0, 20, 0, 40, -20, 1);
  EXPECT_EQ(at(1, 1), 0x0000FFu);
  EXPECT_EQ(at(95, 1), 0xFF0000u);
  EXPECT_EQ(at(60, 1), 0x00FF00u);
}

TEST_F(DrawTest, PaletteNearestColoursAndDesktopColours) {
  pxSCR(40, 10, 20, 30);
  int r, g, b;
  pxQCR(40, &r, &g, &b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(Nearest_RGB_Color(10, 20, 30), 40) << "an exact entry";
  int fresh = Nearest_Color_Index(255, 251, 240);
  EXPECT_GE(fresh, 16);
  EXPECT_LE(fresh, 199);
  pxQCR(fresh, &r, &g, &b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 251, 240})) << "a free entry takes the exact colour";
  EXPECT_EQ(Nearest_RGB_Color(255, 251, 240), fresh);
  // Full palette: the nearest defined entry.
  for (int i = 16; i < 200; ++i) pxSCR(i, 0, 0, 0);
  EXPECT_EQ(Nearest_RGB_Color(250, 5, 5), 12) << "red of the start palette";
  // Desktop colours from the user settings.
  // A program's colour roles point at its own entries; the start palette
  // back, white is white again, not the start colour of the program's index.
  WHITE_CI = 1;
  GREEN_CI = 13;
  zw::reset_palette();
  EXPECT_EQ(zw::colour_rgb(WHITE_CI), 0xFFFFFFu);
  EXPECT_EQ(zw::colour_rgb(GREEN_CI), 0x00FF00u);
  setenv("MENUE.CI", "12 34 56", 1);
  zw::reset_palette();
  unsetenv("MENUE.CI");
  int bg = GetQMUColor(-1);
  pxQCR(bg, &r, &g, &b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{12, 34, 56}));
  EXPECT_EQ(GetQMUColor(5), 5);
  pxFgc(-1);  // negative codes draw the desktop colour
  pxDot(3, 3);
  EXPECT_EQ(at(3, 3), 0x0C2238u);
}

TEST_F(DrawTest, SavedRectanglesPutThePixelsBack) {
  pxFgc(12);
  pxRect(0, 0, 40, 40);
  std::vector<unsigned> before = pixels();
  // Caller-owned buffer.
  std::vector<unsigned char> buffer(static_cast<size_t>(pxQSvR(10, 10, 30, 25)));
  pxSvRc(10, 10, 30, 25, buffer.data());
  pxFgc(9);
  pxRect(0, 0, 60, 60);
  pxStRc(buffer.data());
  EXPECT_EQ(at(10, 10), 0xFF0000u);
  EXPECT_EQ(at(30, 25), 0xFF0000u);
  EXPECT_EQ(at(31, 25), 0x0000FFu);
  // Library-owned, nested.
  pxFgc(12);
  pxRect(0, 0, 60, 60);
  before = pixels();
  Save_Screen_Rectangle(5, 5, 50, 50);
  pxFgc(10);
  pxRect(5, 5, 50, 50);
  Save_Screen_Rectangle(10, 10, 20, 20);
  pxFgc(14);
  pxRect(10, 10, 20, 20);
  EXPECT_EQ(Restore_Screen_Rectangle(10, 10, 20, 20), 0);
  EXPECT_EQ(at(15, 15), 0x00FF00u);
  EXPECT_EQ(Restore_Screen_Rectangle(5, 5, 50, 50), 0);
  EXPECT_EQ(pixels(), before);
  EXPECT_EQ(Restore_Screen_Rectangle(5, 5, 50, 50), -1) << "nothing saved any more";
}

TEST_F(DrawTest, WindowPlacementGivesTheNextScreenItsSize) {
  int x, y, w, h, state;
  ASSERT_EQ(QMUGetCreateWindowPos(&x, &y, &w, &h, &state), 0);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 120);
  QMUSetCreateWindowPos(30, 40, 320, 240, 0);
  Exit_Grafik_Mode();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  EXPECT_EQ(NPIXEL_X, 320);
  EXPECT_EQ(NPIXEL_Y, 240);
  ASSERT_EQ(QMUGetCreateWindowPos(&x, &y, &w, &h, &state), 0);
  EXPECT_EQ((std::vector<int>{x, y, w, h, state}), (std::vector<int>{30, 40, 320, 240, 0}));
  QMUSetCreateWindowPos(0, 0, 0, 0, 0);  // no size: the desktop's size again
  Exit_Grafik_Mode();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  EXPECT_EQ(NPIXEL_X, 200);
  EXPECT_GT(Available_Extended_Memory(), 1000000ul);
}
