#include "kestravo/app/floating_positions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "platform/window/movewin.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

// A layout with round numbers: the floating-window area (100, 40)-(700, 500),
// the picture from x 132, the screen from x 0.
class FloatingPositions : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = screenLayout;
    screenLayout.screenRect = PixelRect(0, 0, 799, 599);
    screenLayout.pictureRect = PixelRect(132, 38, 780, 580);
    screenLayout.floatingBase = PixelRect(100, 40, 700, 500);
    resetMoveWinPositions();
  }
  void TearDown() override {
    screenLayout = saved;
    resetMoveWinPositions();
  }
  static bool read(const std::string& text) {
    FILE* f = ::fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    const bool ok = readMoveWinPositions(f);
    std::fclose(f);
    return ok;
  }
  static std::string written(bool* ok = nullptr) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = ::open_memstream(&buffer, &size);
    const bool result = writeMoveWinPositions(f);
    std::fclose(f);
    std::string out(buffer, size);
    std::free(buffer);
    if (ok) *ok = result;
    return out;
  }
  ScreenLayout saved;
};

using Point = std::pair<int, int>;
Point pt(const geometry::PixelPoint& p) { return {p.x, p.y}; }

TEST_F(FloatingPositions, SessionRecordDecidesWhereWindowsOpen) {
  // Default place: right of the ruler's left band, x = 132 + 16 + 2 = 150,
  // y = 40 + 50 x slot; slots go 1, 2, ...
  // in the order of first placement (window 0 holds slot 0).
  struct Case {
    const char* name;
    const char* record;
    int index, width, height;
    Point want;
    int wasOpen;
  };
  const Case cases[] = {
      {"empty record", "0 -1 -1 -1 0\n", 2, 147, 100, {150, 90}, 0},
      {"index 12 skipped, reading goes on", "0 12 5 5 1\n0 3 300 200 1\n0 -1 -1 -1 0\n", 3, 139, 100, {300, 200}, 1},
      {"four numbers end the reading", "0 3 300 200\n0 4 310 210 1\n0 -1 -1 -1 0\n", 4, 163, 100, {150, 90}, 0},
      {"stored as iconised", "0 5 300 200 0\n0 -1 -1 -1 0\n", 5, 163, 100, {150, 90}, 0},
      {"negative index ends the reading", "0 -2 1 1 1\n0 6 300 200 1\n", 6, 163, 100, {150, 90}, 0},
      {"no stored place, first slot", "0 3 300 200 1\n0 -1 -1 -1 0\n", 8, 214, 181, {150, 90}, 0},
      // 700 wide on an area from x 100 to 700: its right edge onto 700, so
      // x = 700 + 1 - 700 = 1, beyond the area's left edge.
      {"wider than the area", "0 8 300 200 1\n0 -1 -1 -1 0\n", 8, 700, 181, {1, 200}, 1},
      // 600 high on an area from y 40 to 500: y = 500 + 1 - 600 = -99.
      {"higher than the area", "0 8 300 200 1\n0 -1 -1 -1 0\n", 8, 214, 600, {300, -99}, 1},
      // right edge 650 + 100 - 1 > 700: x = 601; lower edge 480 + 50 - 1 > 500: y = 451.
      {"pushed back into the area", "0 2 650 480 1\n0 -1 -1 -1 0\n", 2, 100, 50, {601, 451}, 1},
      // left of the area and above it: onto its edges.
      {"pulled into the area", "0 2 20 10 1\n0 -1 -1 -1 0\n", 2, 100, 50, {100, 40}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetMoveWinPositions();
    ASSERT_TRUE(read(c.record));
    EXPECT_TRUE(sessionPositionsValid());
    EXPECT_EQ(moveWinWasOpen(c.index), c.wasOpen);
    EXPECT_EQ(pt(placeMoveWin(c.index, c.width, c.height)), c.want);
  }
  EXPECT_FALSE(readMoveWinPositions(nullptr));
}

TEST_F(FloatingPositions, SlotsFollowTheOrderOfFirstUse) {
  // Icons at (0 + 1, 40 + 4 + 30 x slot); indices outside 0 .. 8 share slot 9.
  EXPECT_EQ(pt(moveWinIconPosition(0)), Point(1, 44));
  EXPECT_EQ(pt(moveWinIconPosition(6)), Point(1, 74));
  EXPECT_EQ(pt(placeMoveWin(2, 147, 130)), Point(150, 140));
  EXPECT_EQ(pt(moveWinIconPosition(2)), Point(1, 104));
  EXPECT_EQ(pt(placeMoveWin(6, 163, 80)), Point(150, 90));
  EXPECT_EQ(pt(moveWinIconPosition(12)), Point(1, 314));
  EXPECT_EQ(pt(moveWinIconPosition(-3)), Point(1, 314));
  EXPECT_EQ(pt(placeMoveWin(12, 50, 50)), Point(150, 451));  // slot 9: y 490, lower edge onto 500
  EXPECT_EQ(pt(placeMoveWin(-1, 50, 50)), Point(150, 451));
  EXPECT_FALSE(saveMoveWinState(-1));
}

// The places belong to the run that read them: a run made meanwhile has no
// session places and gives its slots from 1 again, and the first run finds
// its places and slots as it left them.
TEST_F(FloatingPositions, PlacesBelongToTheRunThatReadThem) {
  ASSERT_TRUE(read("0 3 400 300 1\n0 -1 -1 -1 0\n"));
  EXPECT_EQ(pt(placeMoveWin(6, 120, 60)), Point(150, 90));  // slot 1: y 40 + 50
  {
    ViewerSession next;
    EXPECT_FALSE(sessionPositionsValid());
    EXPECT_EQ(moveWinWasOpen(3), 0);
    EXPECT_EQ(pt(placeMoveWin(3, 120, 60)), Point(150, 90));  // its own slot 1, the default place
  }
  EXPECT_TRUE(sessionPositionsValid());
  EXPECT_EQ(moveWinWasOpen(3), 1);
  EXPECT_EQ(pt(placeMoveWin(3, 120, 60)), Point(400, 300));
  EXPECT_EQ(pt(moveWinIconPosition(3)), Point(1, 104));  // slot 2: y 40 + 4 + 60
}

TEST_F(FloatingPositions, WritingWithoutWindowsGivesTheEndLineOnly) {
  bool ok = false;
  EXPECT_EQ(written(&ok), "0 -1 -1 -1 0\n");
  EXPECT_TRUE(ok);
  EXPECT_FALSE(writeMoveWinPositions(nullptr));
  EXPECT_FALSE(saveMoveWinState(3));
}

// Windows built by the library: their build callback asks for the place.
void buildAt(int handle, int index) {
  const geometry::PixelPoint p = placeMoveWin(index, 120, 60);
  Set_Move_Win_Start_Position(handle, p.x, p.y, p.x + 119, p.y + 59);
}
const MOVE_WIN_FCT builders[] = {[](int h) { buildAt(h, 3); }, [](int h) { buildAt(h, 5); },
                                 [](int h) { buildAt(h, 8); }};

TEST_F(FloatingPositions, LinesWrittenAreReadBackAndGovernTheNextRun) {
  zktest::open_headless_screen();
  zw::reset_move_wins();
  const PixelRect& f = screenLayout.floatingBase;
  Set_Move_Win_Screen_Base(f.x0, f.y0, f.x1, f.y1);
  ASSERT_TRUE(read("0 3 400 300 1\n0 5 200 100 1\n0 -1 -1 -1 0\n"));
  const int indices[] = {3, 5, 8};
  int handles[3];
  for (int i = 0; i < 3; ++i) {
    handles[i] = Define_Move_Win(0, nullptr, nullptr);
    setMoveWinHandle(indices[i], handles[i]);
    const geometry::PixelPoint icon = moveWinIconPosition(indices[i]);
    Set_Move_Win_Panel_Control(handles[i], icon.x, icon.y, builders[i], nullptr);
  }
  const int previousAnimation = Set_Move_Win_Animation(1);
  showOpenMoveWins();
  EXPECT_EQ(Set_Move_Win_Animation(previousAnimation), 1);  // the setting came back
  EXPECT_TRUE(zw::move_win_visible(handles[0]));
  EXPECT_TRUE(zw::move_win_visible(handles[1]));
  EXPECT_TRUE(Move_Win_Is_Icon(handles[2]));  // not open in the session
  endSessionPositions();
  EXPECT_FALSE(sessionPositionsValid());
  Iconify_Move_Win(handles[0]);

  bool ok = false;
  const std::string lines = written(&ok);
  EXPECT_TRUE(ok);
  // The view panel never opened: the library reports its frame as (0, 0).
  EXPECT_EQ(lines, "0 3 400 300 0\n0 5 200 100 1\n0 8 0 0 0\n0 -1 -1 -1 0\n");

  // The next run: the iconised window opens at its default place (slot 2,
  // after the shown window took slot 1), the shown one where it stood.
  resetMoveWinPositions();
  ASSERT_TRUE(read(lines));
  EXPECT_EQ(moveWinWasOpen(3), 0);
  EXPECT_EQ(moveWinWasOpen(5), 1);
  EXPECT_EQ(pt(placeMoveWin(5, 120, 60)), Point(200, 100));
  EXPECT_EQ(pt(placeMoveWin(3, 120, 60)), Point(150, 140));

  // Once the session positions end, the states saved at removal govern.
  for (int i = 0; i < 3; ++i) setMoveWinHandle(indices[i], handles[i]);
  saveAllMoveWinStates();
  endSessionPositions();
  EXPECT_EQ(moveWinWasOpen(3), 0);
  EXPECT_EQ(moveWinWasOpen(5), 1);
  EXPECT_EQ(pt(placeMoveWin(5, 120, 60)), Point(200, 100));
  setMoveWinHandle(5, -1);
  EXPECT_FALSE(saveMoveWinState(5));
  zw::reset_move_wins();
  zktest::close_headless_screen();
}

}  // namespace
}  // namespace kestravo
