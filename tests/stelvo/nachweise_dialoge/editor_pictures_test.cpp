// The check editor's pictures as the program directory holds them: each
// has the size the editor lays its buttons out by, what lies outside the
// buttons' faces is transparent where a page clear would leave it on the
// screen, and the tree pictures are colour-indexed within their colour sets.
#include "stelvo/nachweise_dialoge/editor_pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/window/bitmap.h"

namespace {

constexpr unsigned SILVER = 0xC0C0C0;

zw::Picture Read(const char* name) {
  zw::Picture p;
  EXPECT_TRUE(zw::read_bmp(std::string(ZK_SOURCE_DIR) + "/data/program/" + name, p)) << name;
  return p;
}

bool Silver(const zw::Picture& p, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (p.at(x, y) != SILVER) return false;
  return true;
}

// Eleven faces of 32 x 30 at a step of 37: 10 * 37 + 32 = 402 wide. The
// combination page's picture spans (557, 182) to (600, 430): 44 x 249.
TEST(EditorPictures, SizesMatchTheLayout) {
  struct Case {
    const char* file;
    int width, height;
  };
  const Case cases[] = {{NCHW_BAR_PICTURE, 402, 30},
                        {NCHW_LKOM_PICTURE, 44, 249},
                        {NCHW_RULE_PICTURE, 240, 80},
                        {NCHW_INFO_PICTURE, 32, 32}};
  for (const Case& c : cases) {
    const zw::Picture p = Read(c.file);
    EXPECT_EQ(p.width, c.width) << c.file;
    EXPECT_EQ(p.height, c.height) << c.file;
  }
}

TEST(EditorPictures, OnlyTheFacesArePainted) {
  // Between the bar's faces the strip is transparent.
  const zw::Picture bar = Read(NCHW_BAR_PICTURE);
  ASSERT_EQ(bar.width, 402);
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(Silver(bar, 37 * k + 32, 0, 37 * k + 36, 29)) << k;
  // The page clear reaches row 424 of the page (242 of the picture): the
  // rows below it hold nothing that would stay behind on other pages.
  const zw::Picture lkom = Read(NCHW_LKOM_PICTURE);
  ASSERT_EQ(lkom.height, 249);
  EXPECT_TRUE(Silver(lkom, 0, 243, 43, 248));
  // The generation page's panel leaves its corners to the page.
  const zw::Picture rule = Read(NCHW_RULE_PICTURE);
  ASSERT_EQ(rule.width, 240);
  EXPECT_TRUE(Silver(rule, 0, 0, 239, 3));
  // The information mark's corners are transparent cyan.
  const zw::Picture info = Read(NCHW_INFO_PICTURE);
  ASSERT_EQ(info.width, 32);
  for (int corner : {0, 31}) EXPECT_EQ(info.at(corner, corner), 0x00FFFFu) << corner;
}

// Colour sets 1 to 4 have 5, 6, 6 and 7 entries; the transparent one is
// the fourth of set 1 and the fifth of the others.
TEST(EditorPictures, TreePicturesUseTheirColourSets) {
  struct Case {
    const char* file;
    int entries, transparent;
  };
  const Case cases[] = {
      {"nchwbaum0.bmp", 5, 3}, {"nchwbaum1.bmp", 6, 4}, {"nchwbaum2.bmp", 6, 4}, {"nchwbaum3.bmp", 7, 4}};
  for (const Case& c : cases) {
    const zw::Picture p = Read(c.file);
    ASSERT_EQ(p.width, 20) << c.file;
    ASSERT_EQ(p.height, 14) << c.file;
    ASSERT_EQ(p.index.size(), 20u * 14u) << c.file;
    int clear = 0, highest = 0;
    for (unsigned char i : p.index) {
      clear += i == c.transparent;
      highest = i > highest ? i : highest;
    }
    EXPECT_LT(highest, c.entries) << c.file;
    EXPECT_GT(clear, 0) << c.file;
  }
}

}  // namespace
