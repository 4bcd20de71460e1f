// Lists with graphic blocks shown in the list viewer (headless), each page
// saved as a PNG in the build tree's "lists2-screens" to be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/widgets/oli_view.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/prefix.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "support/headless_screen.h"

namespace {

std::string shot(const std::string& name) { return zktest::screenshot_path("lists2-screens", name); }

class PlotView : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Oli_Graf_Reset_State();
  }
  void TearDown() override {
    Oli_Graf_Reset_State();
    zktest::close_headless_screen();
  }
  static void script(const std::string& text) { zktest::load_script(text); }
  // Dark pixels of a saved screen (lines and texts on the white page).
  static size_t ink(const std::string& path) { return zktest::dark_pixels(path); }
};

TEST_F(PlotView, SystemSketchListIsShown) {
  const std::string list = std::string(ZK_FIXTURES) + "/lists2/system_sketch.oli";
  oliview::Document doc = oliview::read_list(list, "");
  ASSERT_TRUE(doc.readable);
  int graphics = 0;
  for (const auto& b : doc.blocks)
    if (b.kind == oliview::BlockKind::Graphic) {
      ++graphics;
      EXPECT_TRUE(b.graphic.window_ok);
      EXPECT_EQ(b.graphic.captions_top, std::vector<std::string>{"Wand 1"});
      EXPECT_EQ(b.graphic.captions_bottom, std::vector<std::string>{"M 1:50"});
      EXPECT_GT(b.graphic.records.size(), 300u);
    }
  EXPECT_EQ(graphics, 1);
  const std::string png = shot("system_sketch.png");
  script("screenshot \"" + png + "\"\nkey Esc\n");
  EXPECT_EQ(Quick_OLI_View("", list.c_str()), 0);
  EXPECT_GT(ink(png), 1000u);
}

}  // namespace
