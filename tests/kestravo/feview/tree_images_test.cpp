/*
 * Tests the symbols of the tree view: how they get their colours, how their layers are built, and
 * that they can be drawn and saved as a screenshot. The pictures are shared by all views; their
 * colour entries start at -1 and are filled once from the window library's colour variables. The
 * first test therefore has to run before anything else in the process fills them, and its values
 * remain in the pictures for the tests that follow.
 */
#include "kestravo/feview/tree_images.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/widgets/views.h"
#include "support/headless_screen.h"

namespace feview {
namespace {

std::vector<int32_t> coloursOf(int n) {
  const TreeViewPicture* p = treeImagePicture(n);
  return std::vector<int32_t>(p->layer_colours, p->layer_colours + p->layer_count);
}

// The window library's colour indices as the test sets them.
enum : int32_t { bg = 9, yellow = 14, white = 15, black = 0, grey = 8, blue = 1 };

TEST(TreeImages, ColoursComeFromTheFirstRegistration) {
  for (int n = 0; n < treeImagePictureCount; ++n)
    for (int32_t c : coloursOf(n)) EXPECT_EQ(c, -1) << n;
  EXPECT_EQ(treeImagePicture(13), nullptr);
  EXPECT_EQ(treeImagePicture(-1), nullptr);

  struct Keep {
    // The colour variables are global. The destructor puts the saved ones back even when the
    // ASSERT below leaves the test early.
    int values[6] = {EDIT_BG_CI, YELLOW_CI, WHITE_CI, BLACK_CI, MGREY_CI, BLUE_CI};
    ~Keep() {
      EDIT_BG_CI = values[0], YELLOW_CI = values[1], WHITE_CI = values[2];
      BLACK_CI = values[3], MGREY_CI = values[4], BLUE_CI = values[5];
    }
  } keep;
  EDIT_BG_CI = bg;
  YELLOW_CI = yellow;
  WHITE_CI = white;
  BLACK_CI = black;
  MGREY_CI = grey;
  BLUE_CI = blue;
  TreeView* view = newTreeView();
  registerTreeImages(view);
  ASSERT_EQ(view->pictures.size(), 13u);
  for (int n = 0; n < treeImagePictureCount; ++n) EXPECT_EQ(view->pictures[n], treeImagePicture(n));

  // Several entries stay -1 after registration, so a remaining -1 does not mean that the colours
  // were never filled.
  const std::vector<std::vector<int32_t>> expected = {
      {bg, yellow, white, black},
      {bg, yellow, white, black},
      {bg, white, black},
      {grey, bg, -1, white, black},
      {grey, bg, -1, yellow, black},
      {grey, bg, -1, white, black},
      {grey, bg, -1, yellow, black},
      {blue, grey, bg, -1, white, black},
      {blue, grey, bg, -1, yellow, black},
      {grey, bg, -1, black},
      {grey, bg, -1, white, black},
      {blue, -1, black},
      {blue, bg, -1, black},
  };
  for (int n = 0; n < treeImagePictureCount; ++n) EXPECT_EQ(coloursOf(n), expected[n]) << n;

  // Colours changed later do not reach the pictures.
  EDIT_BG_CI = 15;
  YELLOW_CI = 3;
  initTreeImageColours();
  TreeView* second = newTreeView();
  registerTreeImages(second);
  for (int n = 0; n < treeImagePictureCount; ++n) EXPECT_EQ(coloursOf(n), expected[n]) << n;
  deleteTreeView(view);
  deleteTreeView(second);
}

TEST(TreeImages, LayerStructure) {
  std::set<const TreeViewBitmap*> bitmaps;
  for (int n = 0; n < treeImagePictureCount; ++n) {
    const TreeViewPicture* p = treeImagePicture(n);
    EXPECT_GE(p->layer_count, 3);
    EXPECT_LE(p->layer_count, 6);
    EXPECT_EQ(p->rgb, nullptr);
    for (int i = 0; i < p->layer_count; ++i) {
      const TreeViewBitmap* b = p->layers[i];
      EXPECT_EQ(b->width, 20);
      EXPECT_EQ(b->height, 14);
      EXPECT_EQ(b->bytes_per_row, 3);
      // 14 rows of 3 bytes make the 42 bytes looked at here. Three bytes hold 24 pixels, so the
      // low four bits of each third byte lie past the width of 20.
      int set = 0;
      for (int k = 0; k < 42; ++k) set += b->rows[k] != 0;
      EXPECT_GT(set, 0) << n << "/" << i;
      for (int y = 0; y < 14; ++y) EXPECT_EQ(b->rows[y * 3 + 2] & 0x0F, 0) << "beyond 20 pixels";
      bitmaps.insert(b);
    }
  }
  // The pictures have 59 layers together. The pairs 3/4, 5/6 and 7/8 share 5 + 5 + 6 = 16 bitmaps,
  // which leaves 43.
  EXPECT_EQ(bitmaps.size(), 43u);
  // The pairs share their layers; pictures 0 and 1 share their colours.
  for (int n : {3, 5, 7}) EXPECT_EQ(treeImagePicture(n)->layers, treeImagePicture(n + 1)->layers) << n;
  EXPECT_EQ(treeImagePicture(0)->layer_colours, treeImagePicture(1)->layer_colours);
  EXPECT_NE(treeImagePicture(0)->layers, treeImagePicture(1)->layers);
}

TEST(TreeImages, PicturesOnTheScreen) {
  zktest::open_headless_screen();
  initTreeImageColours();
  pxSCR(9, 200, 200, 170);  // the program's picture background
  pxFgc(WHITE_CI);
  pxRect(0, 0, 300, 40);
  // A step of 22 leaves two pixels between pictures; the last has x = 15 + 22 * 12 = 279, within
  // the strip of 300.
  for (int n = 0; n < treeImagePictureCount; ++n) Draw_TreeViewImage(treeImagePicture(n), 15 + 22 * n, 20, RED_CI);
  const std::string png = zktest::screenshot_path("kestravo_feview", "tree_images.png");
  EXPECT_TRUE(zw::save_screenshot(png));
  zktest::close_headless_screen();
}

}  // namespace
}  // namespace feview
