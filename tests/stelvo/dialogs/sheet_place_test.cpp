// Where movable sheets reopen: the first opening at the screen centre, a
// place too near the edge shifted onto the screen, and the remembered centre
// following the shown sheet and the user's move.
#include "stelvo/dialogs/sheet_place.h"

#include <gtest/gtest.h>

#include "platform/window/sheet.h"
#include "support/headless_screen.h"

namespace {

class SheetPlaceTest : public ::testing::Test {
 protected:
  // 860 x 635 pixels: the sheets fit into x 0..859, y 0..634.
  static void SetUpTestSuite() { zktest::open_headless_screen("860x635"); }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override { Set_Prop_Sheet_Screen_Base(0, 0, 859, 634); }
};

TEST_F(SheetPlaceTest, CornersAroundThePlaceKeptOnTheScreen) {
  struct Case {
    Sheet_Place place;
    int width, height;
    int x0, y0, x1, y1;
  };
  const Case cases[] = {
      // Never closed: centred on (430, 317).
      {{}, 300, 200, 280, 217, 579, 416},
      // Odd size: the centre falls on the left/upper half's last pixel.
      {{200, 150}, 101, 51, 150, 125, 250, 175},
      // Past the right and lower edges: moved back by 90 and 65 pixels.
      {{800, 600}, 300, 200, 560, 435, 859, 634},
      // Past the left and upper edges: moved to the corner.
      {{100, 50}, 300, 200, 0, 0, 299, 199},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "place " << c.place.cx << "," << c.place.cy);
    int x0 = -9, y0 = -9, x1 = -9, y1 = -9;
    Place_Sheet(c.place, c.width, c.height, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, c.x0);
    EXPECT_EQ(y0, c.y0);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(y1, c.y1);
  }
}

TEST_F(SheetPlaceTest, RememberedCentreIsTheShownSheetMovedByTheUser) {
  // Asked at (800, 600), shown at (560, 435): the place follows the shown
  // sheet, so a move of (-10, -5) lands at its centre (710, 535) moved.
  Sheet_Place place{800, 600};
  int x0, y0, x1, y1;
  Place_Sheet(place, 300, 200, &x0, &y0, &x1, &y1);
  Remember_Sheet_Place(&place, x0, y0, 300, 200, -10, -5);
  EXPECT_EQ(place.cx, 700);
  EXPECT_EQ(place.cy, 530);
  // Reopened there, the sheet's corner is the shown one moved by the user.
  Place_Sheet(place, 300, 200, &x0, &y0, &x1, &y1);
  EXPECT_EQ(x0, 550);
  EXPECT_EQ(y0, 430);
}

}  // namespace
