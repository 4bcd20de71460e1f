// The icon bar driven through the headless script: the item states as the
// colours of a test bitmap whose four state pictures are solid colours at
// the positions of the print-list manager's bar, the tip box and the sub-bar.
#include "kestravo/print/icon_bar.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "kestravo/core/clock.h"
#include "platform/fonts/font.h"
#include "platform/window/bitmap.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/png.h"
#include "platform/window/screen.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

constexpr unsigned kNormal = 0xC80000, kHighlighted = 0x00C800, kDisabled = 0x0000C8, kChosen = 0xC8C800;

class IconBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    char pattern[] = "/tmp/zk_iconbar_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // The four state pictures of the six items where the manager's bar
    // expects them: x 48, 66, 84, 102 and y 42 + 18 k, 17 x 17 each.
    zw::Picture p;
    p.width = 130;
    p.height = 160;
    p.rgb.assign(size_t(p.width * p.height), 0xC0C0C0);
    const unsigned colours[4] = {kNormal, kHighlighted, kDisabled, kChosen};
    for (int k = 0; k < 6; ++k)
      for (int s = 0; s < 4; ++s)
        for (int y = 0; y < 17; ++y)
          for (int x = 0; x < 17; ++x) p.rgb[size_t((42 + 18 * k + y) * p.width + 48 + 18 * s + x)] = colours[s];
    bitmap_ = dir_ + "/bar.bmp";
    ASSERT_TRUE(zw::write_bmp(bitmap_, p));
    zw::clear_picture_cache();
    std::copy(printListMoveBar().items, printListMoveBar().items + 6, items_);
    bar_ = printListMoveBar();
    bar_.items = items_;
    bar_.bitmap = bitmap_.c_str();
    bar_.x1 = 100;
    bar_.y1 = 100;
    bar_.x2 = 116;
    bar_.y2 = 279;
  }
  void TearDown() override {
    showIconBarTip(nullptr);
    showSubBar(nullptr);
    zktest::close_headless_screen();
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  static unsigned pixel(int x, int y) { return zw::frame_pixels()[size_t(y * NPIXEL_X + x)] & 0xFFFFFF; }
  static unsigned pngPixel(const std::string& path, int x, int y) {
    int w = 0, h = 0;
    std::vector<unsigned> rgb;
    EXPECT_TRUE(zw::read_png(path, w, h, rgb));
    return rgb.empty() ? 0 : rgb[size_t(y * w + x)] & 0xFFFFFF;
  }
  // The colour at the middle of item k of the bar.
  unsigned itemColour(int k) const { return pixel(bar_.x1 + 8, bar_.y1 + items_[k].dy + 8); }
  static void mouseAt(int x, int y) {
    zw::push_event({zw::EventType::MouseMove, x, y});
    Get_Mouse_Event();
  }
  int run(int x, int y, const std::string& script) {
    mouseAt(x, y);
    zktest::load_script(script);
    return runIconBar(bar_);
  }

  std::string dir_, bitmap_;
  IconBarItem items_[6];
  IconBar bar_;
};

TEST_F(IconBarTest, TheManagersBarHasSixItemsWithTheirCodesAndTips) {
  const IconBar& bar = printListMoveBar();
  ASSERT_EQ(bar.count, 6);
  EXPECT_STREQ(bar.bitmap, "druliman.bmp");
  const int dy[6] = {0, 21, 42, 121, 142, 163};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(bar.items[k].code, k + 1);
    EXPECT_EQ(bar.items[k].dy, dy[k]);
    EXPECT_EQ(bar.items[k].chosenY, 42 + 18 * k);
  }
  EXPECT_STREQ(bar.items[4].tip, "Sprung nach unten");
  // Drawn in state 1 from the pictures at x 48.
  drawIconBar(bar_);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(itemColour(k), kNormal) << k;
}

TEST_F(IconBarTest, AClickReturnsTheCodeAfterTheRelease) {
  const std::string during = zktest::screenshot_path("icon-bar", "pressed.png");
  const std::string resting = zktest::screenshot_path("icon-bar", "tip.png");
  drawIconBar(bar_);
  // Into item 1, rest (the tip shows), press, release.
  const int code = run(108, 108,
                       "move 109 130\ntick\nscreenshot \"" + resting + "\"\npress 109 130\nscreenshot \"" + during +
                           "\"\nrelease 109 130\n");
  EXPECT_EQ(code, 2);
  EXPECT_EQ(pngPixel(resting, 108, 129), kHighlighted);
  // The tip box below the mouse: white inside a black border.
  EXPECT_EQ(pngPixel(resting, 111, 152), 0xFFFFFFu);
  EXPECT_EQ(pngPixel(during, 108, 129), kChosen);
  EXPECT_EQ(itemColour(1), kNormal);
  EXPECT_FALSE(iconBarScreen().tipShown);
  EXPECT_NE(pixel(111, 152), 0xFFFFFFu);  // the screen under the tip is back
}

TEST_F(IconBarTest, RunsThatChooseNothing) {
  const struct {
    const char* what;
    const char* script;
    int enabled2;  // enabled value of item 2
  } cases[] = {
      // through item 1, into the gap between items 2 and 3, out of the bar
      {"leaving", "move 109 130\nmove 109 200\nmove 300 300\n", 1},
      {"click between items", "move 109 200\npress 109 200\nrelease 109 200\n", 1},
      {"disabled item", "move 108 150\ntick\npress 108 150\nrelease 108 150\n", 0},
      // the outermost ring of item 0 (x 100) does not enter it
      {"outer ring", "move 100 108\npress 100 108\nrelease 100 108\n", 1},
  };
  for (const auto& c : cases) {
    items_[2].enabled = c.enabled2;
    drawIconBar(bar_);
    EXPECT_EQ(run(108, 200, c.script), 0) << c.what;
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(itemColour(k), k == 2 && c.enabled2 == 0 ? kDisabled : kNormal) << c.what << " item " << k;
    EXPECT_FALSE(iconBarScreen().tipShown) << c.what;
  }
}

TEST_F(IconBarTest, LeavingAnItemNeedsLeavingItsOuterRing) {
  drawIconBar(bar_);
  // Entered inside, then on the ring (x 100, y 116): still item 0.
  EXPECT_EQ(run(108, 108, "move 109 109\nmove 100 116\npress 100 116\nrelease 100 116\n"), 1);
}

TEST_F(IconBarTest, TipBoxesAtTheScreenEdgesAndOfSeveralLines) {
  IconBarItem item;
  item.tip = "erste Zeile\nzweite\ndritte";
  Pop_RFont(4096);
  const int fontHeight = RFONT_HEIGHT;
  int extent[4] = {0, 0, 0, 0};
  pxQTxX("erste Zeile", extent);
  Push_RFont();
  const int width = extent[1] - extent[0] + 10;
  const int height = 3 * fontHeight + 5;

  mouseAt(200, 100);
  showIconBarTip(&item);
  const IconBarScreen& s = iconBarScreen();
  EXPECT_EQ(s.tipX1, 200);
  EXPECT_EQ(s.tipY1, 120);
  EXPECT_EQ(s.tipX2 - s.tipX1, width);
  EXPECT_EQ(s.tipY2 - s.tipY1, height);

  mouseAt(NPIXEL_X - 10, NPIXEL_Y - 10);
  showIconBarTip(&item);
  EXPECT_EQ(s.tipX2, NPIXEL_X - 5);
  EXPECT_EQ(s.tipX1, NPIXEL_X - 5 - width);
  EXPECT_EQ(s.tipY2, NPIXEL_Y - 5);
  EXPECT_EQ(s.tipY1, NPIXEL_Y - 5 - height);
  EXPECT_EQ(pixel(s.tipX1, s.tipY1 + 3), 0u);  // black border

  item.tip = nullptr;
  showIconBarTip(&item);
  EXPECT_FALSE(s.tipShown);
}

class SubBarTest : public IconBarTest {
 protected:
  void SetUp() override {
    IconBarTest::SetUp();
    // A bar across: item 0 at (100, 100) opens a sub-bar below it, whose
    // item (code 11) lies at (102, 130).
    sub_ = bar_;
    sub_.count = 1;
    sub_.items = &subItem_;
    subItem_ = items_[5];
    subItem_.dx = 2;
    subItem_.dy = 5;
    subItem_.code = 11;
    sub_.x1 = 100;
    sub_.y1 = 125;
    sub_.x2 = 120;
    sub_.y2 = 190;
    items_[0].subBar = &sub_;
    bar_.y2 = 120;
    bar_.x2 = 200;
    bar_.count = 1;
    zw::register_verb("probe", [this](const zw::ScriptStep&, const std::string&) {
      probes_.push_back(iconBarScreen().subBarShown);
      return true;
    });
    zw::register_verb("advance", [](const zw::ScriptStep& step, const std::string&) {
      advanceClockForTest(std::stoll(step.args.at(0)));
      return true;
    });
  }
  IconBar sub_;
  IconBarItem subItem_;
  std::vector<bool> probes_;
};

TEST_F(SubBarTest, AChoiceInTheSubBarIsReturned) {
  drawIconBar(bar_);
  const std::string open = zktest::screenshot_path("icon-bar", "sub_bar.png");
  EXPECT_EQ(run(108, 108,
                "move 109 109\ntick\nscreenshot \"" + open +
                    "\"\nmove 110 135\nmove 110 138\npress 110 138\nrelease 110 138\n"),
            11);
  EXPECT_EQ(pngPixel(open, 110, 138), kNormal);  // the sub-bar's item drawn
  EXPECT_FALSE(iconBarScreen().subBarShown);
  EXPECT_EQ(itemColour(0), kNormal);
  EXPECT_FALSE(iconBarScreen().tipShown);  // an item with a sub-bar shows no tip
}

TEST_F(SubBarTest, TheSubBarStaysOpenForASecondBesideTheItem) {
  drawIconBar(bar_);
  // Beside the item, below it and within the sub-bar's width: open until
  // the deadline; moving up closes at once.
  EXPECT_EQ(run(108, 108, "move 109 109\ntick\nmove 105 118\ntick\nprobe\nadvance 1100\ntick\nprobe\nmove 300 300\n"),
            0);
  EXPECT_EQ(probes_, (std::vector<bool>{true, false}));
  probes_.clear();
  EXPECT_EQ(run(108, 108, "move 109 109\ntick\nmove 105 118\nprobe\nmove 117 105\nprobe\nmove 300 300\n"), 0);
  EXPECT_EQ(probes_, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace kestravo
