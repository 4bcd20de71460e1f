// Fonts: measures, styles, alignment, symbol bytes, and a legible test screen.
#include <cmath>
#include <cstdio>

#include "window_fixture.h"

using TextTest = WindowTest;

TEST_F(TextTest, WidthGrowsWithTheTextAndBoldIsWider) {
  Set_RFont(0x1000);
  // Length -1 measures the whole string; a count of 0 or more limits it, as the call with 4 below
  // shows.
  int w1 = pxTextWidth("Wand", -1);
  int w2 = pxTextWidth("Wandhöhe", -1);
  EXPECT_GT(w1, 10);
  EXPECT_GT(w2, w1);
  // The first four bytes of "Wandhöhe" are plain "Wand", so the cut falls before the umlaut and
  // the widths must match exactly.
  EXPECT_EQ(pxTextWidth("Wandhöhe", 4), w1) << "length counts bytes";
  Set_RFont(0x11000);
  EXPECT_GT(pxTextWidth("Wandhöhe", -1), w2);
  // Font 0: cells of 8 pixels, a run of n characters is 8n - 3 wide.
  Set_RFont(0);
  // Five cells of 8 less the 3 not counted after the last character: 5 * 8 - 3 = 37.
  EXPECT_EQ(pxTextWidth("12345", -1), 37);
  EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, 8);
  int e[4];
  pxQTxX("abc", -1, e);
  // The extent query must agree with pxTextWidth: 3 * 8 - 3 = 21.
  EXPECT_EQ(e[1] - e[0], 21);
  EXPECT_LT(e[2], 0);
  EXPECT_GT(RFONT_HEIGHT, 8);
}

TEST_F(TextTest, FontStackPopsAndPushes) {
  Set_RFont(0x1000);
  int normal = RFONT_HEIGHT;
  // Pop_RFont saves the current font and selects the new one; Push_RFont goes back. The stack here
  // grows 0x1000, 0x1005 with 0 selected, then unwinds in reverse.
  Pop_RFont(0x1005);
  EXPECT_GT(RFONT_HEIGHT, normal);
  Pop_RFont(0);
  EXPECT_EQ(Current_RFont(), 0);
  Push_RFont();
  EXPECT_EQ(Current_RFont(), 0x1005);
  Push_RFont();
  EXPECT_EQ(RFONT_HEIGHT, normal);
  Push_RFont();  // an unpaired call keeps the font
  EXPECT_EQ(Current_RFont(), 0x1000);
  int h = 0, w = 0;
  EXPECT_GE(Nearest_RFont(14, &h, &w), 0);
  EXPECT_LE(std::abs(h - 14), 3);
  EXPECT_LT(Nearest_RFont(1, &h, &w), 0) << "no font that small";
}

TEST_F(TextTest, AlignmentCodesPlaceTheTextInTheBox) {
  Set_RFont(0x1000);
  const char* t = "Mitte";
  int w = pxTextWidth(t, -1);
  // Finds the outermost non-white columns over the full screen width, so ink outside the box
  // counts too. Nothing is cleared between the three texts, so each needs rows of its own. Without
  // ink the result is 10000 and -1, which fails the checks.
  auto ink_columns = [&](int y0, int y1, int& first, int& last) {
    first = 10000, last = -1;
    for (int y = y0; y <= y1; ++y)
      for (int x = 0; x < NPIXEL_X; ++x)
        if (at(x, y) != 0xFFFFFF) first = std::min(first, x), last = std::max(last, x);
  };
  int first, last;
  // In these codes 4 puts the text right, 2 centres it and neither leaves it left; 16 is in all
  // three sums and goes with the vertical middle.
  pxBTxt(20, 0, 180, 29, t, -1, 192 + 4 + 16);  // right, middle
  ink_columns(0, 29, first, last);
  EXPECT_NEAR(last, 180, 2);
  EXPECT_NEAR(first, 180 - w, 3);
  pxBTxt(20, 40, 180, 69, t, -1, 192 + 2 + 16);  // centre
  ink_columns(40, 69, first, last);
  // The box runs from 20 to 180, so its centre is column 100.
  EXPECT_NEAR((first + last) / 2.0, 100, 3);
  pxBTxt(20, 80, 180, 109, t, -1, 144);  // 144: left, middle
  ink_columns(80, 109, first, last);
  EXPECT_NEAR(first, 20, 2);
  int top = 1000, bottom = -1;
  for (int y = 80; y <= 109; ++y)
    for (int x = 0; x < NPIXEL_X; ++x)
      if (at(x, y) != 0xFFFFFF) top = std::min(top, y), bottom = std::max(bottom, y);
  // Rows 80 to 109 have their middle at 94.5. A missing text would give (1000 - 1) / 2 = 499.5 and
  // fail.
  EXPECT_NEAR((top + bottom) / 2.0, 94.5, 4);
}

TEST_F(TextTest, TurnedTextRunsUpwards) {
  pxCls();
  // Adding 256 to the centred code 210 turns the text; the box is the single point 100, 60.
  pxBTxt(100, 60, 100, 60, "Senkrecht", -1, 256 + 192 + 2 + 16);
  int minx = 1000, maxx = -1, miny = 1000, maxy = -1;
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 0; x < NPIXEL_X; ++x)
      if (at(x, y) != 0xFFFFFF) minx = std::min(minx, x), maxx = std::max(maxx, x), miny = std::min(miny, y),
                                maxy = std::max(maxy, y);
  EXPECT_GT(maxy - miny, 2 * (maxx - minx)) << "taller than wide";
  pxCls();
  pxChH(20);
  pxOrnt(0, 0);
  int x[4], y[4];
  pxQGTX("Text", -1, x, y);
  int wide = x[1] - x[0];
  EXPECT_GT(wide, 20);
  pxExpF(0.5);
  pxQGTX("Text", -1, x, y);
  EXPECT_LT(x[1] - x[0], wide);
  // The expansion goes back to 1 first, because the turned text is compared with the unexpanded
  // width.
  pxExpF(1);
  pxOrnt(M_PI / 2, 0);
  pxQGTX("Text", -1, x, y);
  EXPECT_NEAR(x[1] - x[0], 0, 1);
  // Rows count downwards, so an upward run has its end at the smaller y and y[0] - y[1] is
  // positive.
  EXPECT_NEAR(y[0] - y[1], wide, 1) << "turned text goes up the screen";
  zw::reset_text_style();
}

TEST_F(TextTest, TextCentredOnAnAnchorPoint) {
  // Gives the middle of the ink's bounding box, not its centre of mass, and returns the number of
  // ink pixels. It scans the whole screen, so earlier drawings must be cleared first.
  auto ink_centre = [&](double& cx, double& cy) {
    long n = 0, sx = 0, sy = 0;
    int minx = 1000, maxx = -1, miny = 1000, maxy = -1;
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = 0; x < NPIXEL_X; ++x)
        if (at(x, y) != 0xFFFFFF) {
          ++n, sx += x, sy += y;
          minx = std::min(minx, x), maxx = std::max(maxx, x), miny = std::min(miny, y), maxy = std::max(maxy, y);
        }
    cx = (minx + maxx) / 2.0;
    cy = (miny + maxy) / 2.0;
    return n;
  };
  double cx, cy;
  // Vector text with the anchor pixel given twice and code 0xD2 (centre, middle).
  pxChH(12);
  pxExpF(0.7);
  pxSpac(0.1);
  pxOrnt(0, 0);
  pxGBTt(100, 60, 100, 60, "HHHH", -1, 0xD2);
  ASSERT_GT(ink_centre(cx, cy), 20);
  EXPECT_NEAR(cx, 100, 2);
  EXPECT_NEAR(cy, 60, 2);
  pxCls();
  pxOrnt(M_PI / 2, 0);  // turned, still centred on the anchor
  pxGBTt(100, 60, 100, 60, "HHHH", -1, 0xD2);
  ink_centre(cx, cy);
  EXPECT_NEAR(cx, 100, 2);
  EXPECT_NEAR(cy, 60, 2);
  zw::reset_text_style();
  // A label on its box: the box colour around the text, the text colour on it.
  pxCls();
  Draw_Aligned_Text(100, 60, "A", 10, 12, 0x100d2);
  // Whether the middle pixel shows text or box depends on the glyph's shape, so either colour
  // passes.
  EXPECT_EQ(at(100, 60) == 0xFF0000u || at(100, 60) == 0x00FF00u, true);
  ink_centre(cx, cy);
  EXPECT_NEAR(cx, 100, 2);
  EXPECT_NEAR(cy, 60, 2);
}

TEST_F(TextTest, SymbolBytesShowTheirSigns) {
  struct Case {
    unsigned char byte;
    char32_t shown;
  } cases[] = {{0xBA, char32_t(0x3B1)}, {0xBD, char32_t(0x3B4)}, {0xC0, char32_t(0x3B3)}, {0xDA, char32_t(0x3C6)}, {0xEC, char32_t(0x221E)}, {0xF2, char32_t(0x2265)},
               {0xF3, char32_t(0x2264)}, {0xFD, char32_t(0xB2)}, {0xFA, char32_t(0xB3)}, {0x8C, char32_t(0x2205)}, {0x89, char32_t(0x2030)}, {0xCB, char32_t(0x3C1)},
               {0x84, char32_t(0xE4)}, {0x94, char32_t(0xF6)}, {0x81, char32_t(0xFC)}, {0xE1, char32_t(0xDF)}, {0x8E, char32_t(0xC4)}, {'A', char32_t('A')}};
  for (auto& c : cases) EXPECT_EQ(zw::glyph_code_point(c.byte), c.shown) << std::hex << int(c.byte);
  zw::set_code_page(zw::TextCodePage::Cp437);
  EXPECT_EQ(zw::glyph_code_point(0xE6), char32_t(0xB5));
  EXPECT_EQ(zw::glyph_code_point(0xE5), char32_t(0x3C3));
  EXPECT_EQ(zw::glyph_code_point(0x84), char32_t(0xE4));
  // The code page outlasts the calls above, so it is set back before anything else is drawn.
  zw::set_code_page(zw::TextCodePage::Cp850);
  // A symbol byte draws ink (a glyph, not an empty box).
  pxText(10, 30, "\xEC", 1); /* infinity */
  EXPECT_GT(inked(5, 10, 30, 35), 5);
}

// Writes the test screen of all fonts; a person checks it is legible.
TEST_F(TextTest, FontScreenPng) {
  // The size is taken from QMU_SCREEN when the graphics mode starts, so the screen is closed and
  // opened again. View and background are then set anew; the fixture's TearDown restores the
  // variable.
  setenv("QMU_SCREEN", "640x420", 1);
  Exit_Grafik_Mode();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxBgc(15);
  pxCls();
  const int fonts[] = {0, 1, 2, 3, 0x1000, 0x1002, 0x1003, 0x1006, 0x11000, 0x21000, 0x41000};
  int y = 4;
  for (int f : fonts) {
    Set_RFont(f);
    char label[16];
    std::snprintf(label, sizeof label, "%#x:", f);
    pxFgc(0);
    // y is the top of the row and the text is placed near its bottom; RFONT_HEIGHT follows the
    // font just selected, so rows grow with it.
    pxText(4, y + RFONT_HEIGHT - 3, label, -1);
    pxFgc(f == 0x41000 ? 9 : 0);
    pxText(70, y + RFONT_HEIGHT - 3, "Äußere Wandhöhe ÖÜäöü \xBA\xBD\xC0\xDA \xEC \xF2 \xF3 m\xFD m\xFA \x8C \x89", -1);
    y += RFONT_HEIGHT + 4;
  }
  pxChH(16);
  pxFgc(12);
  pxOrnt(0.3, 0);
  pxGTxt(60, y + 40, "Vektortext \xBA=30\xF8", -1);
  zw::reset_text_style();
  std::string path = std::string(ZK_BINARY_DIR) + "/win1_fonts.png";
  ASSERT_TRUE(zw::save_screenshot(path));
  int w, h;
  std::vector<unsigned> back;
  ASSERT_TRUE(zw::read_png(path, w, h, back));
  // PNG is lossless, so the pixels read back must equal the frame exactly.
  EXPECT_EQ(back, pixels());
}
